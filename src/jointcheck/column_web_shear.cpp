// V_c,w,Ed = (M_d - M_d2)/z - (V_c1 - V_c2)/2. The formula text names the symbols the joint
// uses; the value always comes from the same two terms.
#include "jointcheck/column_web_shear.h"

#include <cmath>

#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/lever_arm.h"

namespace {

// The shear force with the end-plate lever arm given, or computed when end_plate_z is null.
double Column_Web_Shear_Force(const Joint_Geometry *g, int side, const Load_Case_Result *result,
                              FILE *list, int detail, const double *end_plate_z) {
    // A missing geometry or result, or a side other than 0 and 1, gives 0, the same value as a
    // panel without shear, so the caller cannot tell the two apart.
    if (!g || !result || side < 0 || side > 1)
        return 0.0;
    const Side_Result *r = &result->side[side];
    const int connection = g->side[side].connection_type;
    double z;
    if (connection == CONNECTION_END_PLATE)
        z = end_plate_z ? *end_plate_z
                        : Calc_Lever_Arm_By_Joint_Type(g, side, r, nullptr, nullptr, nullptr, 0);
    else
        z = Calc_Inner_Lever_Arm(&r->member.joint_profile, 0.0, 0.0, nullptr, nullptr, nullptr, 0);
    // A lever arm of 0.001 mm or less drops the moment term instead of dividing by it, and the
    // column shears alone remain. With M_d = 100 kNm, M_d2 = 0, z = 400 mm, V_c = 20 kN and V_c2 =
    // 0 the result is 250 - 10 = 240 kN.
    const int with_z = z > 0.001;
    const double moment_term = with_z ? (r->M_d - r->M_d2) / z : 0.0;
    double V = moment_term + 0.5 * (r->V_c2 - r->V_c);
    // NaN needs the explicit test because its comparison with 0.001 is false; an infinite force
    // becomes 0 as well.
    if (!std::isfinite(V) || std::fabs(V) < 0.001)
        return 0.0;
    if (!list || detail < 1)
        return V;

    const char *term, *shear;
    // The choice below affects the printed symbols alone: V is computed from both moments and both
    // column shears, even where the text shows a single M_d or V_c.
    if (g->kind == JOINT_KIND_FRAME_CORNER) {
        term = g->corner_variant == 3 ? "M╬\\d╬r/z - " : "(M╬\\d1╬r-M╬\\d2╬r)/z - ";
        shear = " = %sV╬\\c╬r/2";
    } else {
        term = g->sides == JOINT_SIDE_BOTH ? "(M╬\\d1╬r-M╬\\d2╬r)/z - " : "M╬\\d╬r/z - ";
        shear = " = %s(V╬\\c1╬r-V╬\\c2╬r)/2";
    }
    Write_Oli_Text(list, "%sV╬\\c,w,Ed╬r", Oli_Line_Prefix);
    Write_Oli_Text(list, shear, with_z ? term : "-");
    Write_Oli_Text(list, " = %.2lf kN", V * 0.001);
    if (with_z) {
        if (detail >= 2) {
            Write_Oli_Text(list, "\n%s", Oli_Line_Prefix);
            Write_Oli_Text(list, "z");
            if (connection > 0) {
                // The index on z follows load_state; states other than 0 and 1 print a plain z.
                if (r->load_state == 0)
                    Write_Oli_Text(list, " = z╬\\eq╬r");
                else if (r->load_state == 1)
                    Write_Oli_Text(list, " = z╬\\b╬r");
            }
        } else {
            Write_Oli_Text(list, ",  ");
            Write_Oli_Text(list, "z");
        }
        Write_Oli_Text(list, " = %.1lf mm", z);
    }
    Write_Oli_Text(list, "\n");
    return V;
}

} // namespace

double Calc_Column_Web_Shear_Force(const Joint_Geometry *g, int side,
                                   const Load_Case_Result *result, FILE *list, int detail) {
    return Column_Web_Shear_Force(g, side, result, list, detail, nullptr);
}

double Calc_Column_Web_Shear_Force_Given_Lever_Arm(const Joint_Geometry *g, int side,
                                                   const Load_Case_Result *result,
                                                   double end_plate_z) {
    return Column_Web_Shear_Force(g, side, result, nullptr, 0, &end_plate_z);
}
