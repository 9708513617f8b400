// Internal operations of the joint drawing: the derived geometry that every figure reads,
// the per-side references of the drawing loop and the figures of the elevation.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/joint_drawing_details.h"
#include "joint/joint_record.h"
#include "platform/drawing_labels.h"

struct Graphic_Block_Value;

struct Drawing_Side {
    const Beam_Side_Data *data;
    bool drawn;
    int cs;
    double h, h_j, t_wj, b_fj, t_fj, b_fuj, t_fuj, t_fo, t_fu;
    bool inclined;
    double a_b, t_b, c_b, s_b, a_v, t_v, c_v;
    bool haunch, haunch2, haunch_drawn, end_plate_in_beam, cut, stiff, rib;
    double L_v, t_fv, h_v;
    double t_p, b_p, l_p, h_po, h_pu, a_fo, a_fu, a_w, e_1, e_o, layer, G;
    double a_d, b_a, g_a, b_R, l_R;
    double t_A, a_A1, a_A2, t_B, a_B, a_B2, l_D, t_hp;
    double b_pA, b_pB; // plate A's and plate B's breadth
    int D_count;
    double l_s, e_top, e_bot, h_sec, H_s, w, w_s, R_s, q, t_s;
    double x_part; // the part of w before l_s is added (frame-corner forms)
    double r_b, r_n, k, m, t_w1, t_w2, r_w;
};

struct Drawing_Geometry {
    const Joint_Record *joint;
    const Joint_Geometry *g;
    int kind, sub, sides, selection;
    bool F21, F22, F23, F31, F32, column, cover_splice, same_profiles, symmetric;
    double h_c, t_wc, b_fc, t_fc, b_fcu, t_fcu, z_c;
    double t_o1, t_i1, l_o1, l_w, t_o3, l_o3, d_1, d_3;
    double d_cg, t_stack, l_max, delta_s, gap, g_o, g_u, dz_T, h_1;
    double W, H, R, b_A, b_B, x_0, x_A, X_r;
    Drawing_Side side[2];
    // Drawing state of the call.
    double r;
    FILE *stream;
    bool sketch_open;
    int detail, load_kind;
    bool scale_given; // a scale above 0.1 was asked for: the views under it keep it
    // Cover-plate splice levels: the second beam's top face lies d_2 farther from the stack's
    // top than the first beam's; the web plates' centre lies z_W below the second beam's top
    // face; chain_W: the web bolts get a pitch chain (flat bars without flange plates).
    double d_2, z_W;
    bool chain_W;
};

// References of one beam end being drawn.
struct Side_Refs {
    int s;     // the side whose data is drawn
    double sg; // +1 right-hand, -1 left-hand beam end
    double x_j, w_j, y_t, x_cut;
    double P[12][2]; // working points; P0..P3 the beam-end quadrilateral
};

// Derivation; returns 0, 1 when a drawn profile cannot be drawn as a joint (profile_side
// then names the side whose beam profile the list shows instead), 2 when there is nothing
// to draw (a drawn beam inclined within 0.06 degrees of upright).
int _Derive_Joint_Drawing(const Joint_Record *joint, int selection, Drawing_Geometry *geo,
                          int *profile_side);
bool _Side_Is_Drawn(const Joint_Geometry *g, int selection, int s);
// A divisor at or below 0.001 in magnitude: the figure that needs it is skipped.
inline bool _Divisor_Ok(double v) {
    return v > 0.001 || v < -0.001;
}

void _Draw_Column(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Beam_End(Drawing_Geometry *geo, Side_Refs *ref);
// The beam end's corners (P0..P3, P4 too in the frame-corner forms) as _Draw_Beam_End draws
// them, nothing drawn; true with the packing under a cover plate's upper plate (x0, y0, x1,
// y1) where the side has one.
bool _Beam_End_Corners(const Drawing_Geometry *geo, Side_Refs *ref, double packing[4]);
void _Draw_Beam_Flanges(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Beam_Outline_And_Name(Drawing_Geometry *geo, Side_Refs *ref, bool write_name);
void _Draw_Beam_Name(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_End_Plate(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Layer_And_Bolts(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Connection_Label(Drawing_Geometry *geo, Side_Refs *ref);
void _Sketch_Pen(Drawing_Geometry *geo, int layer, int pen);

// Column reinforcements: the web plate, then the plates across the column and the stiffeners.
void _Draw_Column_Plates(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Plates_Across_Column(Drawing_Geometry *geo, Side_Refs *ref);

// Dimensions and labels of a side; the web-plate label line is shared with the frame corners.
void _Draw_Dimensions_And_Labels(Drawing_Geometry *geo, Side_Refs *ref);
void _Format_Web_Plate_Label(char *text, size_t size, int count, double t);
void _Draw_Web_Plate_Label(Drawing_Geometry *geo, int count, double t);

// The section view beside the elevation, and the views under it after the elevation.
void _Draw_Section_View(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Views_After_Elevation(Drawing_Geometry *geo, int s);
// The most views a side's row under the elevation holds.
constexpr int Row_View_Count = 11;
// The frames of the views of side s under the elevation at r_g (0: each at a scale of its
// own), in the order they are written; how many. The views draw in these frames.
int _Views_Row_Frames(const Drawing_Geometry *geo, int s, double r_g,
                      View_Frame frames[Row_View_Count]);
// How wide the widest row of views under the elevation is at the scale 1:n (cm): the farthest
// reach of their frames; 0 without views.
double _Views_Width_At(const Drawing_Geometry *geo, double n);

// How the labels of a drawing's graphic block read (joint_drawing_reading.cpp): of its labels
// (a text drawn twice at one place counted once), those with a line of another figure through
// their ink, the pairs covering or touching one another, and those the placer could not keep
// within the drawing's space and the page's text width (or that reach into the page's margin
// left of the block). Of the texts of a figure (a number read with its raised decimal as one),
// those standing nearer another figure's lines than their own, within a character of their
// ink, and the welds' throats more than 3 mm from their mark's lines without a leader.
// A drawing block's first records, after it is opened: the pens, the solid line, the dimension
// style and the colour every view of the joint drawing starts from.
void _Begin_Block_Records(void);

struct Drawing_Reading {
    int labels = 0, crossed = 0, covering = 0, outside = 0;
    int nearer_other = 0, off_figure = 0;
    // Of the dimensions' numbers, those farther than half a centimetre from their dimension's
    // line without a leader; texts of no figure (a member's name) set that far from the lines
    // they were written at, without a leader; leaders across another dimension's line or
    // through another text; raised decimals apart from their numbers.
    int number_off = 0, name_away = 0, leader_across = 0, decimal_apart = 0;
    // Labels a line of their own figure strikes through (a weld mark's symbol through its
    // throat's digits); leaders crossing another leader, a weld mark's strokes (another
    // figure's with a text) or a part (a plate, a flange: drawn lines of no label at two
    // places); dimensions' numbers led so far over other spans' extension lines that they read
    // as another span's.
    int struck = 0, leader_crossing = 0, leader_far = 0;
    // Dimensions' numbers set unled over another span and not over their own (read as that
    // span's, oli_layout::Over_Other_Span); other texts of a figure (a weld's throat) nearer a
    // dimension's lines than their own figure's, within a character (read among that
    // dimension's texts, oli_layout::Among_Dimension_Lines).
    int other_span = 0, among_dimension = 0;
    // 1 where its figure's texts crowd a figure smaller than they are (their ink together
    // larger than the box round its drawn parts).
    int crowded = 0;
    // Whether the page sets it at its scale with its ink (its lines and its labels as placed)
    // within the text width: its window no wider than that, nothing reaching beyond its right.
    bool within_text = false;
    // Stopped at a group of labels that keeps it from reading: crossed counts those placed
    // until then; nothing else is counted, and no placed labels are given.
    bool cut = false;
    // How far its labels and lines reach above its window's top (cm), as the page measures it
    // to set the block's top; 0 where cut.
    double above = 0;
    // Cut before its labels were placed: wider than the text width, or its lines reaching
    // beyond it, it is not within the text wherever they stand.
    bool beyond_text = false;
};
// The views set beside a block before it, in its frame where the page places its labels (its
// window's top left corner at the position the row began at): their labels' boxes, and their
// lines with their labels' leaders.
struct Views_Before {
    std::vector<oli_layout::Page_Box> labels;
    std::vector<oli_layout::Drawing_Segment> lines;
};
// The block as written (its records up to its end record, as a list's reader gets them), its
// window at the left edge of a text page_width cm wide, left_room cm of the page's text left of
// it (a view indented by its margin); placed: its labels' space and boxes as placed, where
// asked for. until_unread: the placing stops at the first group of labels that keeps the block
// from reading (see _Reads), the reading cut short then. beside: the lines of the views set
// beside it after it, where it stands to them: they move none of its labels (the page places
// them first), but a label they run through is crossed. lines_out: the block's own lines and
// its labels' leaders, where asked for. before: the views set beside it before it, where it
// stands to them as the page places its labels (see Views_Before): their labels and lines
// keep its labels off as the page's do, and count against them. beyond_text_ends: a block
// that cannot be within the text width is cut before its labels are placed (beyond_text).
Drawing_Reading _Read_Drawing_Block(const Graphic_Block_Value &block, double page_width,
                                    oli_layout::Painted_Drawing *placed = nullptr,
                                    double left_room = 0, bool until_unread = false,
                                    const std::vector<oli_layout::Drawing_Segment> *beside = nullptr,
                                    std::vector<oli_layout::Drawing_Segment> *lines_out = nullptr,
                                    const Views_Before *before = nullptr,
                                    bool beyond_text_ends = false);
// Whether a drawing's (or a block's) labels read: none crossed by another figure's line or
// struck through by its own figure's, covering another or outside, none off its figure or away
// from where it was written without a leader, no leader across another dimension's line or
// through another text, crossing another leader or a drawn line of no dimension, or leading a
// number as far as another span, no raised decimal apart from its number; and not cut short.
bool _Reads(const Drawing_Reading &reading);
// The counts of the blocks' readings, summed, as words ("labels 63 crossed 0 ...") into text.
void _Print_Reading_Counts(const std::vector<Drawing_Reading> &blocks, char *text, size_t size);
// The end-plate splice view at r_g (0: at a scale of its own), used cm from the margin.
void _Draw_End_Plate_Splice_View(const Drawing_Geometry *geo, int s, double r_g, double used);
// One view per splice position of a cover-plate side, side by side from the margin used.
void _Draw_Splice_Position_Views(Drawing_Geometry *geo, int s, double used);
// Their frames at r_g (0: at a scale of their own), the first used cm from the margin; how
// many (none for a side without cover plates).
int _Splice_Position_Frames(const Drawing_Geometry *geo, int s, double r_g, double used,
                            View_Frame frames[3]);

// Joint lines: system lines, section axes and the marks of the internal forces.
void _Draw_System_Lines(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Section_Axes(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Force_Reference(Drawing_Geometry *geo, Side_Refs *ref);

// Cover-plate splice at the beam end: packing plates of the flange-face steps, flange bands.
void _Draw_Cover_Splice_Packings(Drawing_Geometry *geo, Side_Refs *ref);
// The splice levels d_2, z_W and chain_W, once per drawing.
void _Derive_Splice_Levels(Drawing_Geometry *geo);
// The splice plates, packings in the gap and bolts over the joint.
void _Draw_Cover_Splice(Drawing_Geometry *geo, Side_Refs *ref);
// A splice bolt's measures: the fastener's own, else its size's (washer under the head only
// with two washers).
struct Splice_Bolt_Measures {
    double d, d_e, d_w, t_k, t_m, t_w;
    bool washer_under_head;
};
Splice_Bolt_Measures _Splice_Bolt_Measures(const Splice_Bolt_Group *group);
// The splice's cross-sections beside the elevation: «Träger links» (only when the two halves
// differ) and «Träger rechts» one shift further right.
void _Draw_Splice_Sections(Drawing_Geometry *geo, Side_Refs *ref);
// Transverse stiffeners of a beam end (F22, F32 or at the end of a drawn haunch); after
// _Draw_Beam_End, whose corner P1 the haunch-end stiffener starts from.
void _Draw_Beam_Stiffeners(Drawing_Geometry *geo, Side_Refs *ref);
// The end-plate splice in a welded F21 beam at the haunch's end; moves P0, P1 to its far face.
void _Draw_End_Plate_Splice(Drawing_Geometry *geo, Side_Refs *ref);
// Haunch triangles of an F32 column part, triangular ribs at the connection face.
void _Draw_Haunch_Triangles(Drawing_Geometry *geo, Side_Refs *ref);
// Vertical chain of the flange thicknesses and the clear web of a welded splice side.
void _Draw_Welded_Dimension_Chain(Drawing_Geometry *geo, Side_Refs *ref);
// Welded connection of a side: intermediate plate, weld marks and throat labels.
void _Draw_Welded_Connection(Drawing_Geometry *geo, Side_Refs *ref);
// The welds of a beam on the face it is welded to, cut across: x_c the web's axis, y_0 and y_t
// the outer faces of the first and second flange of the profile the welds stand on. The
// "Details" view draws them labelled, the section view as bare seams; the rules below are
// the view's own.
struct Weld_Scheme {
    double x_c, y_0, y_t, r;
    double h, t_1, t_2, t_w, r_1, r_2; // the profile (h, t_1, t_2 along the face)
    double a_1, a_2, a_w;
    double a_b, a_v, gamma; // radians; gamma only with F23
    bool F23, haunch, haunch2, weld_size;
    double t_wv, t_fv, n_v, h_v, H_s, T_2; // haunch; H_s, T_2: the side's own section
    double W_1, W_2, L_w;                  // flange-weld widths, fixed web-weld length (or 0)
    bool labels;                           // weld sections beside the welds
    bool outer_1_off, outer_2_off;         // outer flange welds left out
    double e_1;                            // > 0.1: the column's end limits the outer weld
    double room_1, room_2;                 // projections beyond the faces that take the legs
    bool room_2_strict;                    // a leg beyond room_2 is not drawn at all
    bool inner_needs_room;                 // inner welds only where the plate passes the flange
    bool steep_inside;                     // a steep haunch's outer weld inside the flange
    bool web_haunch2;                      // the web welds reach over a haunch on both sides
    double plate_length;                   // > 0: the plate below y_0 ends there
    double pair_3_min;                     // shortest haunch-web weld drawn
};
void _Draw_Weld_Scheme(const Weld_Scheme *w);

// Frame corners: the beam's web plates in the corner panel (F22, F32), the end plates of
// F22/F32 and F23 with their weld roots (also F23's welded side with a gap), their bolts.
void _Draw_Frame_Corner_Web_Plates(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Frame_Corner_End_Plate(Drawing_Geometry *geo, Side_Refs *ref);
void _Draw_Frame_Corner_Bolts(Drawing_Geometry *geo, Side_Refs *ref);

// Flange angles at both flanges and the names of the upper angle's legs.
void _Draw_Flange_Angles(Drawing_Geometry *geo, Side_Refs *ref);
