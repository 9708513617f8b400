// Private to the joint preview's files (src/screen/joint_preview*.cpp): the model's extents,
// the values of the joint the drawings share, the pixel frame of a side with its primitives,
// and the drawings each file gives the entry or another file. Not for use outside them.
#pragma once

#include "screen/pixel_primitives.h"

struct Beam_Side_Data;
struct Fastener;
struct Joint_Geometry;
struct Profile_Record;
struct Splice_Plate_Set;

namespace joint_preview {

const double Sqrt2 = 1.4142135623730951;

// Extents of one side and of the whole model (mm).
struct Preview_Model {
    double W[2], T[2], B[2], L[2], G[2], E[2];
    double Wm, Hm, xo;
};

// Values of a cover-plate splice shared by its sections: the sets' plate thicknesses, their
// packings split into the positive part (at the second beam) and the negative one's magnitude
// (at the first beam), both beams and the second beam's offsets.
struct Cover_Splice {
    const Splice_Plate_Set *top, *web, *bottom;
    const Profile_Record *b1, *b2;
    double t_o, t_oi, t_u, t_ui; // outer and inner plate thicknesses (0 absent)
    double f_o, f_oi, f_u, f_ui; // positive packings
    double n_o, n_oi, n_u, n_ui; // negative packings, magnitudes
    double z_0;                  // second beam's top edge below the first beam's
    double z_w;                  // web plate's centre below the second beam's top edge
    double gap;                  // between the beam ends
};

// The joint library's kinds: frame corners 2/1-2/3 and corner heads 3/1-3/2.
struct Kinds {
    int k21, k22, k23, k31, k32;
    int library() const { return k21 || k22 || k23 || k31 || k32; }
    int over_column() const { return k22 || k32; } // the beam runs over the column
};

// The slopes and switches of a side's beam.
struct Side_Shape {
    double a_b, a_v;            // inclination (0 unless inclined) and haunch angle, radians
    double sin_b, cos_b, tan_b; // of a_b
    int haunch;                 // the haunch is drawn
    int both;                   // on both flanges
    int form;                   // haunch cut from a rolled section: its flange ends along the beam
    int ribs;                   // triangular ribs at the beam end are drawn
    double h_v, L_v, t_fv;      // haunch height, length and flange thickness, mm
};

// A frame corner's haunch hangs under the plate below the beam, at the column's face: the
// joint's forces are taken on its flange's centre line, which meets the face at this depth
// below the beam's top edge and rises along the haunch (the slope) until it meets the
// beam's own axis. Lines and points both take it, so each point sits on its line.
struct Haunch_Line {
    double depth, slope;
};

// Pixel frame of one drawn side.
struct Side_Frame {
    int k;      // side 0 or 1
    int dir;    // +1 side 0 (beam to the right of its reference face), -1 side 1
    int x_ref;  // the column face on the beam's side, or the beam end's reference face
    int y_ref;  // the beam's top edge
    int bottom; // the picture's lower edge, 10 pixels above the box's bottom
    int both;   // both sides of a two-sided joint are drawn
    double s;   // pixels per mm
    double T;   // extent above the beam's top edge, mm
    double L;   // drawn stub length, mm
};

inline int RP(const Side_Frame &f, double length) {
    return Round_To_Pixel(f.s * length);
}

// Bolt sizes of a side in pixels, halves of the scale taken before rounding.
struct Bolt_Pixels {
    int r, e, k, m, w1, w2, wh;
};

// Values of the joint (joint_preview.cpp).
double Section_Depth(const Beam_Side_Data *side);
const Profile_Record *Section(const Beam_Side_Data *side);
int Is_Cover_Plate_Splice(const Joint_Geometry *g);
Cover_Splice Cover_Splice_Of(const Joint_Geometry *g);
double Plate_Above_Beam(const Beam_Side_Data *side);
Kinds Kinds_Of(const Joint_Geometry *g);
double Cut_Angle(const Beam_Side_Data *side);
double Cut_Plate_Thickness(const Joint_Geometry *g, const Beam_Side_Data *side);
Side_Shape Shape_Of(const Beam_Side_Data *side, Kinds q = Kinds{});
Haunch_Line Corner_Haunch_Line(const Beam_Side_Data *side, const Side_Shape &h);
double Plate_A_Thickness(const Joint_Geometry *g, int k);
int Has_Plate_Pair(const Joint_Geometry *g, const Beam_Side_Data *side);

// Pixel primitives on the point arrays (joint_preview.cpp).
void Preview_Weld(int x, int y, int leg, double start, double span, int dir);
void Preview_Quad(int i, int fill, int edges);
void Set_Point(int i, int x, int y);
Bolt_Pixels Bolt_Pixels_Of(const Fastener *b, double s);
int Row_Count(const Beam_Side_Data *side);

// Extents (joint_preview_extents.cpp).
void Side_Extents(const Joint_Geometry *g, int k, Preview_Model *m);
void End_View_Extents(const Joint_Geometry *g, Preview_Model *m);

// The column (joint_preview_column.cpp).
void Draw_Preview_Column(const Joint_Geometry *g, const Side_Frame &f, int body);
void Draw_Preview_Corner_Column_Plates(const Joint_Geometry *g, const Side_Frame &f);

// The beam (joint_preview_beam.cpp).
void Draw_Preview_Beam(const Joint_Geometry *g, const Side_Frame &f, double L);

// End plates (joint_preview_end_plate.cpp).
void Draw_Preview_End_Plate(const Joint_Geometry *g, const Side_Frame &f);

// Frame corners and corner heads (joint_preview_corner.cpp).
void Draw_Preview_Cross_Plate(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Cross_Plate_Bolts(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Cut_Bolts(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Cut_Plate(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Cut_Lines(const Joint_Geometry *g, const Side_Frame &f, double L);
void Draw_Preview_Beam_Web_Plate(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Plate_Pair(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Welded_Corner(const Joint_Geometry *g, const Side_Frame &f);

// Splices (joint_preview_splice.cpp).
void Draw_Preview_Cover_Splice(const Joint_Geometry *g, const Side_Frame &f);
void Draw_Preview_Welded_Splice(const Joint_Geometry *g, const Side_Frame &f);
void End_View_Cover_Splice(Joint_Geometry *g, int x_c, int y_t, double s, int x1, int y2,
                           int x_joint);

// Flange angles (joint_preview_cleats.cpp).
void Draw_Preview_Flange_Angles(Joint_Geometry *g, const Side_Frame &f);
void End_View_Flange_Angles(Joint_Geometry *g, int k, int x_c, int y_t, double s);

// System lines, points and marks (joint_preview_marks.cpp).
void Draw_Preview_System_Lines(const Joint_Geometry *g, const Side_Frame &f, int y2);
void Draw_Preview_System_Points(const Joint_Geometry *g, const Side_Frame &f);
// A mark's label that does not fit between its ends goes beyond one: with outside, beyond
// the horizontal mark's start (the outer end of a chain); with beyond -1 above a vertical
// mark, with 1 below it. Else it stands between the ends, where its own ticks cross it.
void Horizontal_Mark(int x, int r, int v, int dir, const char *label, int outside = 0);
int Vertical_Mark(int c, int y, int v, const char *label, int beyond = 0);
void Draw_Preview_Marks(const Joint_Geometry *g, const Side_Frame &f, const Preview_Model &m,
                        int x1);

// End views (joint_preview_end_view.cpp).
void Draw_Preview_End_View(Joint_Geometry *g, int k, const Preview_Model &m, double s, int x1,
                           int y1, int y2);

} // namespace joint_preview
