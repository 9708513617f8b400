// Face list of an extruded section. Section lengths are scaled by 0.01 into the view's
// units; every edge is written as its straight chord.
#include "profile/section_solid.h"

#include <cmath>

#include "profile/section_regions.h"

namespace {

// Borrowed pointers, valid for one Write_Section_Solid call: the axis ends and three direction
// vectors of three components each, nothing copied.
struct Frame {
    const double *p0, *p1, *ex, *ey, *ez;
};

// Places section point (y, z) at axis point P. The 0.01 scales the section offsets alone, so P
// must already be in view units: y = 150 along a unit ey moves the point by 1.5.
void Point(const Frame &f, const double *P, double y, double z, double *out) {
    for (int i = 0; i < 3; ++i)
        out[i] = P[i] + 0.01 * (y * f.ey[i] + z * f.ez[i]);
}

void Vertex(FILE *s, int mark, const double *v, const double *n) {
    fprintf(s, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", mark, v[0], v[1], v[2], n[0], n[1], n[2]);
}

// Unit normal (dz, -dy) of the loop edge from point m to the next; 0 for a zero-length edge.
bool Edge_Normal(int region, int loop, int m, double *ny, double *nz) {
    // The count lets the last point's edge wrap round: in a loop of 4, point 3 runs back to point
    // 0.
    int n = Get_Region_Loop_Point_Count(region, loop);
    double y0, z0, y1, z1;
    Get_Region_Loop_Point(region, loop, m, &y0, &z0, nullptr);
    Get_Region_Loop_Point(region, loop, (m + 1) % n, &y1, &z1, nullptr);
    double dy = y1 - y0, dz = z1 - z0, L = hypot(dy, dz);
    // Guards the division below. An edge from (0, 0) to (3, 4) has L = 5 and gives the normal
    // (0.8, -0.6).
    if (!(L > 0)) {
        *ny = *nz = 0;
        return false;
    }
    *ny = dz / L;
    *nz = -dy / L;
    return true;
}

void Side_Faces(FILE *s, const Frame &f, int colour, int region, int loop) {
    int n = Get_Region_Loop_Point_Count(region, loop);
    const double zero[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        double ya, za, yb, zb, ny, nz;
        Get_Region_Loop_Point(region, loop, i, &ya, &za, nullptr);
        Get_Region_Loop_Point(region, loop, (i + 1) % n, &yb, &zb, nullptr);
        // The result is not needed: a zero-length edge still writes its face, with a zero normal,
        // so a loop gives as many faces as points.
        Edge_Normal(region, loop, i, &ny, &nz);
        double normal[3], v[3];
        for (int k = 0; k < 3; ++k)
            normal[k] = 0.01 * (ny * f.ey[k] + nz * f.ez[k]);
        fprintf(s, "4 %d 1\n", colour);
        fprintf(s, "%.5f %.5f %.5f\n", normal[0], normal[1], normal[2]);
        // The corners go a, b at p0, then b, a at p1. Swapping the last two would make the
        // quadrilateral cross itself.
        Point(f, f.p0, ya, za, v);
        Vertex(s, 0, v, zero);
        Point(f, f.p0, yb, zb, v);
        Vertex(s, 0, v, zero);
        Point(f, f.p1, yb, zb, v);
        Vertex(s, 0, v, zero);
        Point(f, f.p1, ya, za, v);
        Vertex(s, 0, v, zero);
    }
}

// One cap at P with the axis sign: -1 at the start, +1 at the end.
void Cap(FILE *s, const Frame &f, int colour, int region, const double *P, double sign) {
    int h = Get_Region_Hole_Count(region), S = 0;
    for (int k = 0; k <= h; ++k)
        S += Get_Region_Loop_Point_Count(region, k);
    // The announced count must match the vertices written below. With holes the outer loop gets
    // one closing vertex and each hole two extra: 4 outer points and one hole of 4 give 5 + 6 =
    // 11, which is 8 + 2 + 1.
    fprintf(s, "%d %d 0\n", h == 0 ? S : S + 2 * h + 1, colour);
    fprintf(s, "%.5f %.5f %.5f\n", sign * 0.01 * f.ex[0], sign * 0.01 * f.ex[1],
            sign * 0.01 * f.ex[2]);
    const double zero[3] = {0, 0, 0};
    double outer_y = 0, outer_z = 0;
    Get_Region_Loop_Point(region, 0, 0, &outer_y, &outer_z, nullptr);
    for (int k = 0; k <= h; ++k) {
        int n = Get_Region_Loop_Point_Count(region, k);
        for (int m = 0; m < n; ++m) {
            double y, z, ny, nz, v[3], normal[3];
            Get_Region_Loop_Point(region, k, m, &y, &z, nullptr);
            bool edge = Edge_Normal(region, k, m, &ny, &nz);
            // Axis and edge direction are mixed; the root of 2 brings the sum back to length 0.01
            // for perpendicular unit directions.
            for (int i = 0; i < 3; ++i)
                normal[i] = edge ? 0.01 * (sign * f.ex[i] + ny * f.ey[i] + nz * f.ez[i]) / sqrt(2.0)
                                 : sign * 0.01 * f.ex[i];
            Point(f, P, y, z, v);
            Vertex(s, k > 0 && m == 0 ? 999 : 1, v, normal);
        }
        // With holes, each loop is closed by repeating its first point, and a hole then returns to
        // the outer loop's first point, where every bridge starts.
        if (h > 0) {
            double y, z, v[3];
            Get_Region_Loop_Point(region, k, 0, &y, &z, nullptr);
            Point(f, P, y, z, v);
            Vertex(s, 0, v, zero);
            if (k > 0) {
                Point(f, P, outer_y, outer_z, v);
                Vertex(s, 999, v, zero);
            }
        }
    }
}

} // namespace

void Write_Section_Solid(const Profile_Outline *outline, FILE *stream, int colour, int mode,
                         const double *p0, const double *p1, const double *frame) {
    if (outline) {
        Free_Section_Regions();
        Make_Section_Regions(outline, mode);
    }
    int regions = Get_Section_Region_Count();
    if (stream && p0 && p1 && frame && regions > 0) {
        Frame f{p0, p1, frame, frame + 3, frame + 6};
        for (int r = 0; r < regions; ++r)
            for (int k = 0; k <= Get_Region_Hole_Count(r); ++k)
                Side_Faces(stream, f, colour, r, k);
        for (int r = 0; r < regions; ++r)
            Cap(stream, f, colour, r, p0, -1);
        for (int r = 0; r < regions; ++r)
            Cap(stream, f, colour, r, p1, 1);
    }
    // Freed even when nothing was written, so a second call without an outline finds no regions
    // unless they are made again.
    Free_Section_Regions();
}
