// Views under the elevation: for the one beam side drawn alone, the large joint details
// side by side at the list's left margin.
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_details.h"
#include "drawing/joint_drawing_internal.h"

void _Draw_Views_After_Elevation(Drawing_Geometry *geo, int s) {
    if (!geo->stream || geo->selection == JOINT_SIDE_BOTH)
        return;
    int sides = geo->sides;
    bool runs = s == 0 ? sides == JOINT_SIDE_RIGHT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_RIGHT)
                       : sides == JOINT_SIDE_LEFT ||
                             (sides == JOINT_SIDE_BOTH && geo->selection == JOINT_SIDE_LEFT);
    if (!runs || geo->detail < 1)
        return;
    double r_g = geo->scale_given ? geo->r : 0.0;
    int code = geo->detail == 1 ? 6 : 14;
    if ((geo->kind == JOINT_KIND_FRAME_CORNER || geo->kind == JOINT_KIND_CORNER_HEAD) &&
        geo->sub == 2)
        code = 18;
    else if (geo->F23)
        code = 22;
    Draw_Sketch_Joint_Details(Joint_Drawing_Style[3].slot, Joint_Drawing_Style[3].fill_pattern,
                              geo->g, 0.0, 0.0, r_g, s, nullptr, geo->stream, code, 0);
}
