// Profile sketch request; the drawing itself comes with the section outlines.
#include "sketch/profile_sketch.h"

#include <cstring>

void Clear_Profile_Sketch_Request(Profile_Sketch_Request *request) {
    if (request)
        memset(request, 0, sizeof *request);
}

double Draw_Sketch_Profile(const Profile_Sketch_Request *request, FILE *list, int flags,
                           int axes_mode, int dimensions) {
    (void)request;
    (void)list;
    (void)flags;
    (void)axes_mode;
    (void)dimensions;
    return 0.0;
}
