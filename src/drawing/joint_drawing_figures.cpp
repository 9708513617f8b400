// Figures of the elevation: the column strip, the beam end with its flanges, outline and
// profile name, the end plate with its welds, the separation layer, backing plates and
// bolts of an end-plate side, and the connection label.
#include <cmath>
#include <cstring>

#include "base/base_helpers.h"
#include "drawing/joint_drawing.h"
#include "drawing/joint_drawing_internal.h"
#include "fastener/fastener.h"
#include "joint/joint_side_geometry.h"
#include "joint/joint_side_plates.h"
#include "material/ec3_grades.h"
#include "oli/dimensions.h"
#include "oli/graphic_block.h"
#include "oli/lines.h"
#include "oli/plot_file.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/sketch_primitives.h"
#include "oli/texts.h"
#include "sketch/sketch_symbols.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Half_Pi = 1.5707963267948966;
constexpr double Three_Half_Pi = 4.71238898038469;
constexpr double Tenth_Pi = 0.3141592653589793;

// The pair number counts from 1, so pair 1 is the table's first entry; there is no range check.
void _Fill(int pair) {
    Set_Sketch_Colour(Joint_Drawing_Style[pair - 1].slot);
    Set_Fill_Pattern(Joint_Drawing_Style[pair - 1].fill_pattern);
}

// Fills without drawing an outline, so callers add their edges afterwards, on top of the fill. n
// may be at most 12, the size of the local arrays. The pair's colour and pattern stay set on
// return, which is why text and dimensions set colour 0 again first.
void _Poly(int pair, int n, const double (*P)[2]) {
    double x[12], y[12];
    for (int i = 0; i < n; i++) {
        x[i] = P[i][0];
        y[i] = P[i][1];
    }
    _Fill(pair);
    Draw_Filled_Polygon(n, x, y);
}

void _Line(const double *a, const double *b, int slot, int width) {
    Draw_Sketch_Line(a[0], a[1], b[0], b[1], slot, width);
}

// A trimmed copy of a profile's name; empty for a parametrised profile.
void _Profile_Name(const Profile_Record *p, char *name, size_t size) {
    name[0] = 0;
    if (p->kind != PROFILE_KIND_CATALOGUE)
        return;
    // The precision stops the read at the end of the field, so a name that fills it without a
    // terminating zero is still copied correctly.
    snprintf(name, size, "%.*s", (int)sizeof p->name, p->name);
    Trim_Blanks(name);
}

} // namespace

// Does nothing while no sketch is open. A negative layer keeps the current layer and changes the
// pen alone.
void _Sketch_Pen(Drawing_Geometry *geo, int layer, int pen) {
    if (!geo->sketch_open)
        return;
    if (layer >= 0)
        Set_Plot_Layer(layer);
    Set_Plot_Pen(pen);
}

// Draws the column as a strip from its end line down to H. The height y_e of the end at the
// connection face is found first, from the corner form and connection kind, then the slope of the
// end line across the column depth. Fills come before lines, because a later fill would cover
// them.
void _Draw_Column(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg, x_j = ref->x_j, H = geo->H, h_c = geo->h_c;
    double y_e;
    // In these forms the column ends under the beam, so the end starts at the beam's lower face.
    // An end plate between them adds its thickness measured vertically, t_p / cos of the beam
    // angle; F23 adds its plate further down with the angle of its own cut.
    if (geo->F22 || geo->F23 || geo->F32) {
        y_e = d->e_top + d->h_j;
        if ((geo->F22 || geo->F32) && d->cs == CONNECTION_END_PLATE)
            y_e += d->t_p / d->c_b;
    } else if (geo->F21) {
        y_e = d->e_top;
        if (d->cs == CONNECTION_WELDED && d->t_A > 0.1)
            y_e += d->t_A / d->c_b;
        if (d->cs == CONNECTION_END_PLATE && d->t_hp > 0.1)
            y_e += d->t_hp / d->c_b;
        if (d->cs <= CONNECTION_END_PLATE && d->h_po > 0.1)
            y_e -= d->h_po;
        // An angle standing on the flange raises the column end by its leg, as the plate overhang
        // does for an end plate.
        if (d->cs == CONNECTION_FLANGE_CLEATS)
            y_e -= d->b_a;
    } else if (d->e_1 <= 0.001) {
        // Without an end distance the column runs through to the top of the drawing.
        y_e = 0.0;
    } else if (d->cs == CONNECTION_WELDED) {
        y_e = d->e_top - d->e_1;
    } else {
        double dd = 0.0;
        if (d->cs == CONNECTION_END_PLATE && d->h_po > 0.1)
            dd = d->h_po;
        else if (d->cs == CONNECTION_FLANGE_CLEATS)
            dd = d->b_a;
        // For bolted kinds e_1 counts from the first bolt row, not from the beam's top. With e_top
        // 200, overhang 60 and e_o 40 the row lies at 180, and e_1 100 puts the column end at 80.
        y_e = d->e_top - d->e_1 + d->e_o - dd;
    }
    bool incl = d->inclined && (geo->F21 || geo->F22 || geo->F32);
    double slope = 0.0; // y change of the end line per mm towards the far face
    bool square = true;
    if (incl) {
        // The beam rises outwards, so its line falls when carried on across the column: a slope of
        // 0.1 over a depth of 300 puts the far end 30 mm lower.
        slope = d->t_b;
        square = false;
    } else if (geo->F31) {
        slope = std::tan(sg * Calc_Joint_Inclination_Angle(geo->g, 0));
        square = false;
    } else if (geo->F23) {
        double ca = std::cos(d->a_d);
        if (!_Divisor_Ok(ca))
            return; // an upright plate end has no drawable column end
        y_e += d->t_p / ca;
        slope = -std::tan(d->a_d);
        square = false;
    }
    // Corner order used below: face at the end line, face at H, far face at H, far face at the end
    // line.
    double y_e2 = y_e + slope * h_c;
    double P[4][2] = {{x_j, y_e}, {x_j, H}, {x_j - sg * h_c, H}, {x_j - sg * h_c, y_e2}};
    _Poly(7, 4, P);
    _Sketch_Pen(geo, -1, 6);
    if (geo->sketch_open)
        Set_Plot_Linetype(3);
    _Line(P[1], P[2], 5, 1);
    _Line(P[0], P[3], 5, 1);
    _Sketch_Pen(geo, -1, 2);
    if (geo->sketch_open)
        Set_Plot_Linetype(0);
    // Flanges: the first flange lies at the smaller x for both sides.
    double t_ff = ref->s == 0 ? geo->t_fcu : geo->t_fc;
    // The far flange is the other of the two, so t_ff and t_fr swap together with the side.
    double t_fr = ref->s == 0 ? geo->t_fc : geo->t_fcu;
    double xf = x_j - sg * t_ff, xr = x_j - sg * (h_c - t_fr);
    // The end line's height at the inner faces of both flanges, so that sloping flange ends follow
    // the same line as the strip.
    double yf = y_e + slope * t_ff, yr = y_e + slope * (h_c - t_fr);
    _Fill(6);
    if (square) {
        Draw_Rectangle(P[0][0], P[0][1], xf, H);
        Draw_Rectangle(P[2][0], P[2][1], xr, y_e2);
    } else {
        double F1[4][2] = {{x_j, y_e}, {x_j, H}, {xf, H}, {xf, yf}};
        double F2[4][2] = {{xr, yr}, {xr, H}, {x_j - sg * h_c, H}, {x_j - sg * h_c, y_e2}};
        _Poly(6, 4, F1);
        _Poly(6, 4, F2);
    }
    _Sketch_Pen(geo, 0, 2);
    _Line(P[0], P[1], 0, 2);
    _Line(P[2], P[3], 0, 2);
    // A solid line goes over the thin one where the column really ends; a column running through
    // keeps just the thin line.
    if (geo->F21 || geo->F22 || geo->F23 || geo->F31 || d->e_1 > 0.1)
        _Line(P[0], P[3], 0, 2);
    char name[PROFILE_NAME_SIZE + 1];
    _Profile_Name(&geo->g->column.profile, name, sizeof name);
    Set_Sketch_Colour(0);
    // A parametrised profile has no name and gets no text. With two haunches in F32 the name is
    // written level at the foot, inside the far flange, instead of upright beside the column.
    if (name[0]) {
        if (geo->F32 && d->haunch && d->haunch2)
            Print_Aligned_Text(x_j - sg * h_c + geo->t_fc + 0.1 * geo->r, H, 2, 3, "%s", name);
        else
            Draw_Vertical_Text_Centred(x_j - sg * h_c - sg * 0.15 * geo->r, H - 0.5 * geo->r, name);
    }
    Draw_Sketch_Line(xf, yf, xf, H, 0, 2);
    Draw_Sketch_Line(xr, yr, xr, H, 0, 2);
}

namespace {

// Moves a point beyond the break line back onto it along the slope t.
void _Cut_Point(const Drawing_Side *d, const Side_Refs *ref, double *P, double t) {
    if (!d->cut || ref->sg * (P[0] - ref->x_cut) <= 0)
        return;
    // The y shift uses the old x, so it must come before x is set. With sg 1, the break at 500,
    // slope 0.1 and a point at (600, 200), the result is (500, 210).
    P[1] += ref->sg * (P[0] - ref->x_cut) * t;
    P[0] = ref->x_cut;
}

// Both points at or beyond the break line: their line is not drawn.
bool _Cut_Away(const Drawing_Side *d, const Side_Refs *ref, const double *a, const double *b) {
    // The small tolerance counts points that _Cut_Point has just put on the break line as beyond
    // it, so a piece that collapsed onto the break gets no edge there.
    return d->cut && ref->sg * (a[0] - ref->x_cut) >= -0.001 &&
           ref->sg * (b[0] - ref->x_cut) >= -0.001;
}

// Switching on takes pen 6 and linetype 3; switching off returns to pen 2 and the solid line.
// Whoever switches it on has to see that it is switched off again.
void _Hidden_Pen(Drawing_Geometry *geo, bool on) {
    if (!geo->sketch_open)
        return;
    Set_Plot_Pen(on ? 6 : 2);
    Set_Plot_Linetype(on ? 3 : 0);
}

// The haunch body where the haunch meets the connection face.
void _Draw_Haunch_Body(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg, r = geo->r;
    // Sine of the angle between the haunch's underside and the beam. The flange points divide by
    // it, so a haunch parallel to the beam is not drawn.
    double sigma = std::sin(d->a_v - d->a_b);
    if (!d->haunch_drawn || (geo->F22 && d->cs != CONNECTION_END_PLATE) || !_Divisor_Ok(d->c_v) ||
        !_Divisor_Ok(sigma))
        return;
    double(*P)[2] = ref->P;
    double x_f = ref->x_j + sg * ref->w_j / 2;
    if (d->cs == CONNECTION_END_PLATE && !geo->F22)
        x_f += sg * d->t_p;
    if (d->cs == CONNECTION_FLANGE_CLEATS)
        x_f += sg * d->g_a;
    // P[1] is the beam's lower edge at the face, P[2] the haunch's lower corner below it. With a
    // second haunch above, the beam itself sits h_v lower, as in _Beam_End_Corners, and the haunch
    // moves with it.
    double h_b = Calc_Inclined_Section_Height(d->data);
    P[1][0] = x_f;
    P[1][1] = ref->y_t + h_b;
    if (d->cs == CONNECTION_END_PLATE && geo->F22)
        P[1][1] += d->t_p / d->c_b;
    else if (d->haunch2)
        P[1][1] += d->h_v;
    P[2][0] = P[1][0];
    P[2][1] = P[1][1] + d->h_v;
    // The tip is stored twice. Uncut, the body is a triangle; at a break P[3] slides back along
    // the underside and P[0] along the beam, and the two then span the cut edge of a four-sided
    // body.
    P[0][0] = P[3][0] = P[1][0] + sg * d->L_v;
    P[0][1] = P[3][1] = P[1][1] - d->L_v * d->t_b;
    bool flange = d->t_fv > 0.001;
    if (flange) {
        // P[4] is where the flange's inner face meets the beam's lower edge, t_fv / sigma back
        // from the tip; P[5] is the same face at the connection, t_fv / cos(a_v) above P[2]. For
        // 10 mm at 30 degrees under a level beam that is 20 and 11.5 mm. Both must be taken from
        // the tip before it is cut.
        P[4][0] = P[3][0] - sg * d->t_fv * d->c_b / sigma;
        P[4][1] = P[3][1] + d->t_fv * d->s_b / sigma;
        P[5][0] = P[1][0];
        P[5][1] = P[2][1] - d->t_fv / d->c_v;
    }
    _Cut_Point(d, ref, P[3], d->t_v);
    _Cut_Point(d, ref, P[0], d->t_b);
    if (flange) {
        _Cut_Point(d, ref, P[4], d->t_v);
        _Cut_Point(d, ref, P[5], d->t_v);
    }
    _Poly(7, 4, P);
    if (flange) {
        double F[4][2] = {
            {P[2][0], P[2][1]}, {P[3][0], P[3][1]}, {P[4][0], P[4][1]}, {P[5][0], P[5][1]}};
        _Poly(6, 4, F);
        _Line(P[4], P[5], 0, 2);
    }
    _Line(P[1], P[2], 0, 2);
    _Line(P[2], P[3], 0, 2);
    _Hidden_Pen(geo, true);
    _Line(P[3], P[0], 5, 1);
    // The height from tip to lower corner is dimensioned just for an uncut haunch, because at a
    // break the tip is not in the drawing.
    if (!d->cut) {
        Set_Sketch_Colour(0);
        Draw_Dimension(P[3][0] + sg * 0.6 * r, P[3][1], P[3][0] + sg * 0.6 * r, P[2][1], 0.1, 0);
    }
    if (d->haunch2) {
        // The second half against the other flange, x values kept.
        P[1][1] = ref->y_t + d->h_v;
        // y_t is now the upper haunch's outer corner at the face, and the beam's upper edge starts
        // h_v below it.
        P[2][1] = ref->y_t;
        P[0][1] = P[3][1] = P[1][1] + d->t_b * d->L_v;
        double T[3][2] = {{P[0][0], P[0][1]}, {P[1][0], P[1][1]}, {P[2][0], P[2][1]}};
        _Poly(7, 3, T);
        if (flange) {
            double c = std::cos(d->a_v - d->a_b), s2 = std::sin(d->a_b - d->a_v);
            bool welded = d->data->member.profile.rolled == 0;
            if ((welded && _Divisor_Ok(c)) || (!welded && _Divisor_Ok(s2))) {
                P[4][1] = welded ? P[3][1] + d->t_fv * d->c_b / c : P[3][1] + d->t_fv * d->s_b / s2;
                P[5][1] = P[2][1] + d->t_fv / d->c_v;
                _Cut_Point(d, ref, P[4], d->t_v);
                _Cut_Point(d, ref, P[5], d->t_v);
                double F[4][2] = {
                    {P[2][0], P[2][1]}, {P[3][0], P[3][1]}, {P[4][0], P[4][1]}, {P[5][0], P[5][1]}};
                _Poly(6, 4, F);
                _Line(P[4], P[5], 0, 2);
            }
        }
        _Line(P[1], P[2], 0, 2);
        _Line(P[2], P[3], 0, 2);
        _Hidden_Pen(geo, true);
        _Line(P[3], P[0], 5, 1);
    }
}

} // namespace

// Sets the beam's four corners in ref->P: upper and lower at the connection, then lower and upper
// at the outer end. F22 and F32 also store the lower face corner in P[4]. Returns true if a
// packing plate fills a cover-plate step; packing is written in that case alone and holds two
// opposite corners.
bool _Beam_End_Corners(const Drawing_Geometry *geo, Side_Refs *ref, double packing[4]) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg;
    double(*P)[2] = ref->P;
    bool packed = false;
    double x_f = ref->x_j + sg * ref->w_j / 2;
    // Where the beam stops at the connection face, its end stands back by what lies between: the
    // end plate, the angle's gap or half the splice gap.
    if (!geo->F23 && !geo->F32 && !geo->F22) {
        if (d->cs == CONNECTION_END_PLATE)
            x_f += sg * d->t_p;
        else if (d->cs == CONNECTION_FLANGE_CLEATS)
            x_f += sg * d->g_a;
        else if (d->cs == CONNECTION_COVER_PLATES)
            x_f += sg * geo->delta_s / 2;
    }
    P[0][0] = x_f;
    P[0][1] = ref->y_t;
    if (d->cs == CONNECTION_COVER_PLATES) {
        if (geo->t_o1 > 0.001) {
            // y_t is the top of the outer plate here, so the beam starts below it. The sign of d_1
            // tells which beam is packed: positive the right one, negative the left one.
            P[0][1] = ref->y_t + geo->t_o1;
            double d_1 = geo->d_1;
            if ((sg > 0 && d_1 > 0.001) || (sg < 0 && d_1 < -0.001)) {
                packing[0] = P[0][0];
                packing[1] = P[0][1];
                // The packing reaches from the beam's end to the end of the outer plate. With a
                // gap of 10 and a plate length of 400, measured from the joint's centre, it runs
                // from 5 to 200 mm, |d_1| thick.
                packing[2] = P[0][0] - sg * geo->delta_s / 2 + sg * geo->l_o1 / 2;
                packing[3] = P[0][1] + std::fabs(d_1);
                packed = true;
                P[0][1] += std::fabs(d_1);
            }
        } else if (sg > 0) {
            P[0][1] = ref->y_t + geo->d_cg;
        }
        P[1][0] = P[0][0];
        P[1][1] = P[0][1] + (sg > 0 ? geo->h_1 : d->h);
    } else {
        if (d->haunch_drawn && d->haunch2)
            P[0][1] += d->h_v;
        double h_b = Calc_Inclined_Section_Height(d->data);
        P[1][0] = P[0][0];
        P[1][1] = P[0][1] + h_b;
    }
    // A plain stub ends in an upright line after l_s. With a haunch or a splice inside the beam,
    // the stub goes half a beam height past L_v and ends square to the axis: h 300 and L_v 500
    // give 650 mm. The break line may shorten that.
    if (!d->haunch_drawn && !d->end_plate_in_beam) {
        P[2][0] = P[1][0] + sg * d->l_s;
        P[2][1] = P[1][1] - d->t_b * d->l_s;
        P[3][0] = P[2][0];
        P[3][1] = P[0][1] - d->t_b * d->l_s;
    } else {
        double u = d->h / 2 + d->L_v;
        P[2][0] = P[1][0] + sg * u;
        P[2][1] = P[1][1] - u * d->t_b;
        P[3][0] = P[2][0] - sg * d->h * d->s_b;
        P[3][1] = P[2][1] - d->h * d->c_b;
        _Cut_Point(d, ref, P[2], d->t_b);
        _Cut_Point(d, ref, P[3], d->t_b);
    }
    if (!geo->F22 && !geo->F32) {
        if (geo->F23) {
            // The cosine equals sin(a_d + a_b), the angle between beam and diagonal cut. The upper
            // corner moves across the column and the lower one outwards, each keeping to the
            // beam's slope, so the end becomes a mitre. If the divisor is unusable the end stays
            // upright.
            double c = std::cos(Half_Pi - d->a_d - d->a_b);
            if (_Divisor_Ok(c)) {
                double dd = d->t_p / c * d->c_b;
                P[0][0] += sg * (-geo->h_c + dd);
                P[0][1] += (geo->h_c - dd) * d->t_b;
                P[1][0] += sg * dd;
                P[1][1] -= dd * d->t_b;
            }
        }
    } else {
        // Keeps the lower corner at the face before P[1] is moved across the column;
        // _Draw_Beam_End places a label by it. _Draw_Beam_Flanges later reuses P[4] for the lower
        // flange.
        P[4][0] = P[1][0];
        P[4][1] = P[1][1];
        if (geo->F22 && d->cs == CONNECTION_WELDED && d->t_A > 0.1) {
            // The beam runs across the column and stops t_A before its far face; both corners
            // follow the beam's slope.
            P[0][0] = P[1][0] = ref->x_j + sg * (d->t_A - geo->h_c);
            P[0][1] += (geo->h_c - d->t_A) * d->t_b;
            P[1][1] += (geo->h_c - d->t_A) * d->t_b;
        } else if (geo->F22) {
            double q = sg > 0 ? d->s_b * d->t_p + geo->h_c + d->h_po * d->c_b
                              : 2 * d->s_b * d->t_p + geo->h_c + d->h_po * d->c_b;
            // Along the beam: the left-hand end's y follows its x, the plate counted twice.
            P[1][0] -= sg * q;
            P[1][1] += d->t_b * geo->h_c + (sg > 0 ? 1 : 2) * d->s_b * d->t_p * d->t_b +
                       d->h_po * d->s_b;
            // The upper corner lies h from the lower one at right angles to the axis, so this end
            // is square to the beam.
            P[0][0] = P[1][0] - sg * d->h * d->s_b;
            P[0][1] = P[1][1] - d->h * d->c_b;
        } else {
            // In F32 the beam passes over the column and goes on for l_s on the other side. Its
            // end there is upright, so the height is h / cos of the beam angle, or h if that
            // cannot be divided.
            P[1][0] -= sg * (geo->h_c + d->l_s);
            P[1][1] += d->t_b * (geo->h_c + d->l_s);
            P[0][0] = P[1][0];
            P[0][1] = P[1][1] - (_Divisor_Ok(d->c_b) ? d->h / d->c_b : d->h);
        }
    }
    return packed;
}

void _Draw_Beam_End(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg, r = geo->r;
    double(*P)[2] = ref->P;
    // Must run before the corners are computed, because the haunch uses ref->P for its own points.
    // The corners left there afterwards are what the flanges, outline and name are drawn from.
    _Draw_Haunch_Body(geo, ref);
    double packing[4];
    if (_Beam_End_Corners(geo, ref, packing))
        Draw_Sketch_Rectangle(packing[0], packing[1], packing[2], packing[3], 15, 26, 1, 2);
    _Poly(7, 4, P);
    _Hidden_Pen(geo, true);
    // The haunch body can return with the hidden pen still on; this brings back pen 2 and the
    // solid line for what follows.
    _Hidden_Pen(geo, false);
    if (geo->F22 && sg > 0 && geo->detail >= 2) {
        Set_Sketch_Colour(6);
        Print_Aligned_Text(P[1][0] + 0.1 * r, geo->H, 2, 3, "oben");
        Set_Sketch_Colour(4);
        Print_Aligned_Text(P[4][0] - geo->t_fcu - 0.1 * r, geo->H, 2, 1, "unten");
        Set_Sketch_Colour(0);
    }
    double t_k = geo->g->t_pz;
    if (geo->F22 && d->cs == CONNECTION_END_PLATE && t_k > 0.1) {
        double Q[4][2];
        // Outside the beam's end on either hand: the offsets along x take the side sign.
        Q[0][0] = P[0][0] + sg * d->t_fo / 2 * d->s_b;
        // The plate closing the beam's end reaches from mid-thickness of one flange to
        // mid-thickness of the other: a beam 300 high with 20 mm flanges gets 280 mm. Q[1] and
        // Q[2] lie t_k further out, away from the beam.
        Q[0][1] = P[0][1] + d->t_fo / 2 * d->c_b;
        Q[1][0] = Q[0][0] - sg * t_k * d->c_b;
        Q[1][1] = Q[0][1] + t_k * d->s_b;
        Q[3][0] = P[1][0] - sg * d->t_fu / 2 * d->s_b;
        Q[3][1] = P[1][1] - d->t_fu / 2 * d->c_b;
        Q[2][0] = Q[3][0] - sg * t_k * d->c_b;
        Q[2][1] = Q[3][1] + t_k * d->s_b;
        _Poly(5, 4, Q);
        if (sg > 0) {
            double x[4] = {Q[0][0], Q[1][0], Q[2][0], Q[3][0]};
            double y[4] = {Q[0][1], Q[1][1], Q[2][1], Q[3][1]};
            Set_Sketch_Colour(0);
            Draw_Polyline(4, x, y);
        } else {
            _Hidden_Pen(geo, true);
            _Line(Q[0], Q[1], 0, 2);
            _Line(Q[1], Q[2], 0, 2);
            _Line(Q[2], Q[3], 0, 2);
            _Line(Q[3], Q[0], 0, 1);
            _Hidden_Pen(geo, false);
        }
    }
}

// Works from the corners of _Beam_End_Corners and draws each flange as a four-sided strip inside
// the beam's edge. If there is a lower flange, its outer edge is left in P[4] and P[5], which
// _Draw_Beam_Outline_And_Name reads, so that method has to follow this one.
void _Draw_Beam_Flanges(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg;
    double(*P)[2] = ref->P;
    bool slanted = d->haunch_drawn || d->end_plate_in_beam;
    bool welded = d->data->member.profile.rolled == 0;
    // In a welded section the lower flange begins at the haunch's tip; a rolled one keeps its
    // flange along the whole haunch.
    bool haunch_end = d->haunch_drawn && welded && (!geo->F22 || sg < 0);
    bool right = sg > 0;
    if (!_Divisor_Ok(d->c_b))
        return;
    if (d->t_fo > 0.001) {
        double Q[4][2] = {{P[0][0], P[0][1]}, {0, 0}, {0, 0}, {P[3][0], P[3][1]}};
        if ((geo->F22 || geo->F32) && (d->t_A <= 0.1 || d->cs != CONNECTION_WELDED) &&
            (!geo->F32 || !right)) {
            // The inner corner depends on the end's cut: at right angles to the axis here, along
            // the mitre for F23, and vertically below otherwise. In the upright case a 10 mm
            // flange at 30 degrees measures 11.5 mm.
            Q[1][0] = P[0][0] + d->t_fo * sg * d->s_b;
            Q[1][1] = P[0][1] + d->t_fo * d->c_b;
        } else if (!geo->F22 && !geo->F32 && geo->F23 &&
                   _Divisor_Ok(std::cos(Half_Pi - d->a_d - d->a_b))) {
            // Horizontal run of the mitre through the flange: 10 mm for a 10 mm flange, a level
            // beam and a 45 degree cut.
            double dd = d->t_fo / std::cos(Half_Pi - d->a_d - d->a_b) * std::cos(d->a_d);
            Q[1][0] = P[0][0] + sg * dd;
            Q[1][1] = P[0][1] + d->t_fo - dd * d->t_b;
        } else {
            Q[1][0] = P[0][0];
            Q[1][1] = P[0][1] + d->t_fo / d->c_b;
        }
        if (slanted) {
            Q[2][0] = P[3][0] + d->t_fo * sg * d->s_b;
            Q[2][1] = P[3][1] + d->t_fo * d->c_b;
            if (right)
                _Cut_Point(d, ref, Q[2], d->t_b);
        } else {
            Q[2][0] = P[3][0];
            Q[2][1] = P[3][1] + d->t_fj;
        }
        _Poly(6, 4, Q);
        _Line(Q[1], Q[2], 0, 2);
        if (right)
            _Line(Q[0], Q[1], geo->F32 ? 6 : 0, geo->F32 ? 1 : 2);
    }
    if (d->t_fu > 0.001) {
        double Q[4][2] = {{P[1][0], P[1][1]}, {P[2][0], P[2][1]}, {0, 0}, {0, 0}};
        if (slanted) {
            if (haunch_end) {
                // Moves the start of the flange along the beam's lower edge to the haunch's tip,
                // before the break is applied and before Q[3] is derived from it.
                Q[0][0] = P[1][0] + sg * d->L_v;
                Q[0][1] = P[1][1] - d->L_v * d->t_b;
            }
            if (right) {
                _Cut_Point(d, ref, Q[0], d->t_b);
                _Cut_Point(d, ref, Q[1], d->t_b);
            }
            Q[2][0] = Q[1][0] - d->t_fu * sg * d->s_b;
            Q[2][1] = Q[1][1] - d->t_fu * d->c_b;
            if (d->haunch_drawn && geo->F22) {
                Q[3][0] = Q[0][0] - d->t_fu * sg * d->s_b;
                Q[3][1] = Q[0][1] - d->t_fu * d->c_b;
            } else {
                Q[3][0] = Q[0][0];
                Q[3][1] = Q[0][1] - d->t_fu / d->c_b;
            }
            if (right) {
                _Cut_Point(d, ref, Q[2], d->t_b);
                _Cut_Point(d, ref, Q[3], d->t_b);
            }
        } else {
            Q[2][0] = P[2][0];
            Q[2][1] = P[2][1] - (right ? d->t_fuj : d->t_fu / d->c_b);
            if (geo->F32) {
                Q[3][0] = P[1][0];
                Q[3][1] = P[1][1] - d->t_fu / d->c_b;
            } else if (geo->F22) {
                Q[3][0] = P[1][0] - d->t_fu * sg * d->s_b;
                Q[3][1] = P[1][1] - d->t_fu * d->c_b;
            } else if (geo->F23 && _Divisor_Ok(std::cos(Half_Pi - d->a_d - d->a_b))) {
                double dd = d->t_fu / std::cos(Half_Pi - d->a_d - d->a_b) * std::cos(d->a_d);
                Q[3][0] = P[1][0] - sg * dd;
                Q[3][1] = P[1][1] - d->t_fu + dd * d->t_b;
            } else {
                Q[3][0] = P[1][0];
                Q[3][1] = P[1][1] - d->t_fuj;
            }
        }
        _Poly(6, 4, Q);
        if (right) {
            if (!_Cut_Away(d, ref, Q[2], Q[3]))
                _Line(Q[2], Q[3], 0, 2);
            _Line(Q[0], Q[3], geo->F32 ? 6 : 0, geo->F32 ? 1 : 2);
        } else if (!geo->F32) {
            _Line(Q[2], Q[3], 0, 2);
        } else {
            _Line(Q[0], Q[3], 0, 2);
        }
        // Outline along the second flange from the haunch end.
        ref->P[4][0] = Q[0][0];
        ref->P[4][1] = Q[0][1];
        ref->P[5][0] = Q[1][0];
        ref->P[5][1] = Q[1][1];
    }
    double sv = std::sin(d->a_v - d->a_b), cv = std::cos(d->a_v - d->a_b);
    if (haunch_end && _Divisor_Ok(sv) && _Divisor_Ok(cv) && _Divisor_Ok(d->c_v)) {
        double T[3][2];
        // Carries the haunch flange at full thickness past the beam's lower edge, up to the
        // vertical through the tip. T[1] lies t_fv / cos(a_v) above the tip, T[2] t_fv / sv back
        // along the edge, and their join continues the flange's inner face.
        T[0][0] = P[1][0] + sg * d->L_v;
        T[0][1] = P[1][1] - d->L_v * d->t_b;
        T[1][0] = T[0][0];
        T[1][1] = T[0][1] - d->t_fv / d->c_v;
        T[2][0] = T[0][0] - sg * d->t_fv * d->c_b / sv;
        T[2][1] = T[0][1] + d->t_fv * d->s_b / sv;
        for (auto &t : T)
            _Cut_Point(d, ref, t, d->t_b);
        _Poly(6, 3, T);
        if (!_Cut_Away(d, ref, T[1], T[2]))
            _Line(T[1], T[2], 0, 2);
    }
}

void _Draw_Beam_Outline_And_Name(Drawing_Geometry *geo, Side_Refs *ref, bool write_name) {
    const Drawing_Side *d = &geo->side[ref->s];
    double(*P)[2] = ref->P;
    bool welded = d->data->member.profile.rolled == 0;
    bool haunch_end = d->haunch_drawn && welded && (!geo->F22 || ref->sg < 0) &&
                      d->cs != CONNECTION_COVER_PLATES && d->t_fu > 0.001;
    // Along a welded beam's haunch the lower edge is inside the steel, so the outline starts at
    // the tip stored in P[4]. The test includes t_fu, since without a lower flange those points
    // were not set.
    if (haunch_end) {
        if (ref->sg < 0 || !_Cut_Away(d, ref, P[5], P[4]))
            _Line(P[5], P[4], 0, 2);
    } else {
        _Line(P[2], P[1], 0, 2);
    }
    _Line(P[0], P[3], 0, 2);
    // The line at the connection is thin in F32, where the beam passes over the column. The outer
    // end, where the stub is cut off, is thin as well.
    if (geo->column && !geo->F23) {
        _Line(P[0], P[1], geo->F32 ? 5 : 0, geo->F32 ? 1 : 2);
        _Line(P[2], P[3], 5, 1);
    } else if ((d->cs == CONNECTION_COVER_PLATES && geo->delta_s > 0.001) ||
               geo->kind == JOINT_KIND_BEAM_SPLICE ||
               (d->cs == CONNECTION_WELDED && geo->gap > 0.1 && geo->F23)) {
        _Line(P[0], P[1], 0, 2);
    }
    if (write_name)
        _Draw_Beam_Name(geo, ref);
}

void _Draw_Beam_Name(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Profile_Record *p = &d->data->member.profile;
    // In a cover-plate splice the right half is the beam of side 1, whichever side's data is being
    // drawn.
    if (d->cs == CONNECTION_COVER_PLATES && ref->sg > 0)
        p = &geo->g->side[1].member.profile;
    char name[PROFILE_NAME_SIZE + 1];
    _Profile_Name(p, name, sizeof name);
    if (!name[0])
        return;
    Set_Sketch_Colour(0);
    Print_Aligned_Text(ref->P[3][0], ref->P[3][1], 2, ref->sg > 0 ? 1 : 3, "%s", name);
}

// Draws the plate from h_po above the beam's top over its length l_p, then the flange and web
// welds on its beam-side face X. Each flange has an outer weld, whose form depends on the
// overhang, and an inner one.
void _Draw_End_Plate(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    double sg = ref->sg, r = geo->r;
    double x_f = ref->x_j + sg * ref->w_j / 2;
    double y0 = ref->y_t - d->h_po;
    _Sketch_Pen(geo, sg > 0 ? -1 : 0, 3);
    double P[4][2] = {
        {x_f, y0}, {x_f + sg * d->t_p, y0}, {x_f + sg * d->t_p, y0 + d->l_p}, {x_f, y0 + d->l_p}};
    _Poly(4, 4, P);
    for (int i = 0; i < 4; i++)
        _Line(P[i], P[(i + 1) % 4], 0, 2);
    _Sketch_Pen(geo, 1, 1);
    double X = x_f + sg * d->t_p;
    double y_t = ref->y_t, y_jh = ref->y_t + d->h_j;
    // A rolled beam's root radii lie between its web and flanges, not at the plate: its
    // flange welds have the whole overhang for their outer roots.
    double w_1 = 0, w_2 = 0;
    const Profile_Record *section = &d->data->member.joint_profile;
    if (!section->rolled)
        Get_Profile_Weld_Legs(section, &w_1, &w_2, nullptr);
    // Marks and labels of the right plate, mirrored for the left one.
    auto mark = [&](double x, double y, double L, double phi, double omega) {
        if (sg > 0)
            Draw_Sketch_Triangle_Mark(x, y, L, phi, omega, 2, 1, 0);
        else
            Draw_Sketch_Triangle_Mark(x, y, L, Pi - phi, -omega, 2, 1, 0);
    };
    auto label = [&](double x, double y, double dx, double dy, double a, int code) {
        // Swaps the label codes 0 with 1 and 2 with 3 for the left plate, while dx is reversed by
        // the side sign.
        static const int mirror[4] = {1, 0, 3, 2};
        Draw_Fillet_Weld_Section(x + sg * dx, y + dy, a, sg > 0 ? code : mirror[code], r, -1, 1, 0);
    };
    double phi1 = d->a_b, d1 = d->t_fj;
    if (d->haunch_drawn && d->haunch2 && _Divisor_Ok(d->c_v)) {
        // With an upper haunch the edge at the plate is the haunch flange, falling outwards from
        // y_t, so the welds take its angle and its vertical thickness.
        phi1 = -d->a_v;
        d1 = d->t_fv / d->c_v;
    }
    double phi2 = d->a_b, d2 = d->t_fuj;
    if (d->haunch_drawn && _Divisor_Ok(d->c_v)) {
        phi2 = d->a_v;
        d2 = d->t_fv / d->c_v;
    }
    double a_1 = d->a_fo, a_2 = d->a_fu;
    if (a_1 >= 0.001) {
        // The overhang must hold the weld's leg for an ordinary outer fillet. An upper haunch
        // steeper than 18 degrees is left out of this case.
        bool case_B =
            w_1 <= d->h_po + 0.001 && !(d->haunch_drawn && d->haunch2 && d->a_v > Tenth_Pi);
        if (case_B) {
            // om is the angle between flange and plate, and L the leg that gives the throat a_1 in
            // it: a throat of 5 needs 7.07 mm at 90 degrees and 6.10 mm at 70.
            double om = Half_Pi - phi1, L = a_1 / std::cos(om / 2);
            mark(X, y_t, L, phi1, om);
            label(X, y_t, L / 2, -L / 2, a_1, 0);
        } else if (d->h_po > -0.001) {
            // With too little overhang the mark turns into the flange from its outer edge, using
            // a_1 itself as its side.
            mark(X, y_t, a_1, Three_Half_Pi, phi1 + Half_Pi);
            label(X, y_t, 0, 0, a_1, 0);
        } else {
            // The plate ends below the beam's top, so the weld sits on the plate's end.
            double Y = y_t - d->h_po;
            mark(X, Y, a_1, Half_Pi, Half_Pi);
            label(X, Y, 0, 0, a_1, 0);
        }
        // The inner weld needs the plate to reach past the flange's inner face; a plate shorter
        // than that has nothing to weld to there.
        if (d->h_po > -d1) {
            double om = phi1 + Half_Pi, L = a_1 / std::cos(om / 2), Y = y_t + d1;
            mark(X, Y, L, Three_Half_Pi, om);
            label(X, Y, L / 2, L / 2, a_1, 3);
        }
    }
    if (a_2 >= 0.001) {
        // The lower flange follows the same three cases turned upside down, with h_pu as overhang
        // and a single haunch being enough for the steepness test.
        bool case_B = w_2 <= d->h_pu + 0.001 && !(d->a_v > Tenth_Pi && d->haunch_drawn);
        if (case_B) {
            double om = phi2 + Half_Pi, L = a_2 / std::cos(om / 2);
            mark(X, y_jh, L, Three_Half_Pi, om);
            label(X, y_jh, L / 2, L / 2, a_2, 3);
        } else if (d->h_pu > -0.001) {
            mark(X, y_jh, a_2, phi2, Half_Pi - phi2);
            label(X, y_jh, 0, 0, a_2, 3);
        } else {
            double Y = y_jh + d->h_pu;
            mark(X, Y, a_2, -Half_Pi, -Half_Pi);
            label(X, Y, 0, 0, a_2, 3);
        }
        if (d->h_pu > -d2) {
            double om = Half_Pi - phi2, L = a_2 / std::cos(om / 2), Y = y_jh - d2;
            mark(X, Y, L, phi2, om);
            label(X, Y, L / 2, -L / 2, a_2, 0);
        }
    }
    // Half the section height measured vertically along the plate, which puts the label at the
    // middle of a sloping web.
    if (_Divisor_Ok(d->c_b))
        Draw_Double_Fillet_Weld_Section(X, y_t + (d->h / 2) / d->c_b, d->a_w, sg > 0 ? 3 : 2, r, -1,
                                        1, 0);
}

// Draws the separation layer first, so that a welded side with a layer still shows it, and then
// the bolts. F22, F23 and F32 hand their bolts over to _Draw_Frame_Corner_Bolts.
void _Draw_Layer_And_Bolts(Drawing_Geometry *geo, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[ref->s];
    const Beam_Side_Data *b = d->data;
    double x_j = ref->x_j, w_j = ref->w_j;
    if (w_j > 0.1) {
        double Y1 = ref->y_t - d->h_po + b->u_e;
        double l_e = b->layer_plate.l;
        double P[4][2] = {{x_j - w_j / 2, Y1},
                          {x_j + w_j / 2, Y1},
                          {x_j + w_j / 2, Y1 + l_e},
                          {x_j - w_j / 2, Y1 + l_e}};
        _Poly(1, 4, P);
        for (int i = 0; i < 4; i++)
            _Line(P[i], P[(i + 1) % 4], 0, 2);
    }
    if (d->cs == CONNECTION_WELDED)
        return;
    _Sketch_Pen(geo, 1, 1);
    if (geo->F22 || geo->F32 || geo->F23) {
        _Draw_Frame_Corner_Bolts(geo, ref);
        return;
    }
    // The column flange the bolts pass through, chosen by side as for the near flange in
    // _Draw_Column.
    double t_c = ref->s == 0 ? geo->t_fcu : geo->t_fc;
    double t_bp = b->packing ? b->packing_plate.t : 0.0;
    double l_bp = b->packing ? b->packing_plate.l : 0.0;
    double Y = ref->y_t - d->h_po + d->e_o;
    // A row count above the limit is cut off, so the loop stays within the rows the joint can
    // hold.
    int rows = b->bolt_rows < JOINT_MAX_BOLT_ROWS ? b->bolt_rows : JOINT_MAX_BOLT_ROWS;
    for (int i = 0; i < rows; i++) {
        // A row without bolts draws nothing but still adds its pitch to Y, which keeps the rows
        // after it in place.
        if (b->bolts_in_row[i] >= 1) {
            if (ref->s == 0) {
                // X0 is the back of the column flange and X1 the back of the backing plate. With
                // x_j 0, layer 20, flange 15, backing plate 10 and end plate 20 they are -25 and
                // -35, and the bolt runs from 30 to -35. The other side mirrors this, again
                // passing the larger x first.
                double X0 = x_j - w_j / 2 - t_c, X1 = X0 - t_bp;
                if (t_bp > 0.1)
                    Draw_Sketch_Rectangle(X0, Y - l_bp / 2, X1, Y + l_bp / 2, 2, 59, 1, 0);
                Draw_Bolt_Side_View(x_j + w_j / 2 + d->t_p, Y, X1, Y, d->r_b, d->r_n, d->k, d->m,
                                    d->t_w1, d->t_w2, d->r_w, 0, 10, 59, 1);
            } else {
                double X0 = x_j + w_j / 2 + t_c, X1 = X0 + t_bp;
                if (t_bp > 0.1)
                    Draw_Sketch_Rectangle(X0, Y - l_bp / 2, X1, Y + l_bp / 2, 2, 59, 1, 0);
                Draw_Bolt_Side_View(X1, Y, x_j - w_j / 2 - d->t_p, Y, d->r_b, d->r_n, d->k, d->m,
                                    d->t_w1, d->t_w2, d->r_w, 2, 10, 59, 1);
            }
        }
        Y += b->p[i];
    }
}

// Writes steel grade, bolt size and bolt grade as one comma-separated text, and just when a single
// side is selected.
void _Draw_Connection_Label(Drawing_Geometry *geo, Side_Refs *ref) {
    if (geo->selection == JOINT_SIDE_BOTH)
        return;
    const Joint_Record *j = geo->joint;
    const Drawing_Side *d = &geo->side[ref->s];
    const Fastener *f = &d->data->fastener;
    int kind = d->cs;
    // A non-standard fastener has no size text to show, and in a cover-plate splice one bolt text
    // is valid only if all groups share the fastener.
    bool bolts = kind >= 1 && f->non_standard == 0 &&
                 (kind != CONNECTION_COVER_PLATES || j->uniform_fastener);
    if (!j->uniform_steel && !bolts)
        return;
    Set_Sketch_Colour(0);
    FILE *block = Plot_Writer->block;
    Print_To_Optional_File(block, " 7 %d\n", 7);
    char text[96] = "";
    if (j->uniform_steel)
        snprintf(text, sizeof text, "%s", Get_EC_Grade_Name(j->steel.user_values, j->steel.grade));
    if (bolts) {
        // The length is measured again before each addition, because the return value of snprintf
        // could exceed the buffer after a truncation. The comma is left out when nothing stands
        // before it.
        size_t n = strlen(text);
        snprintf(text + n, sizeof text - n, "%s%s", n ? "," : "",
                 Get_Bolt_Size_Text(f->size_index));
        // With strengths entered by the user the grade is omitted, and the mark for preloadable
        // bolts goes with it.
        if (!f->user_strengths) {
            n = strlen(text);
            snprintf(text + n, sizeof text - n, "%s%s%s", n ? "," : "",
                     Get_Bolt_Grade_Text(f->grade_index), f->preloadable ? "(HV)" : "");
        }
    }
    double r = geo->r, H = geo->H;
    if (kind == CONNECTION_COVER_PLATES)
        Print_Aligned_Text(ref->x_j, H + 1.2 * r, 0, 4, "%s", text);
    else if (geo->kind == JOINT_KIND_BEAM_SPLICE)
        Print_Aligned_Text(ref->x_j, H + 1.2 * r, 2, 4, "%s", text);
    else if (geo->selection == 0)
        // The lift flag counts as set: the label stands below the beam unless a haunch is there.
        Print_Aligned_Text(ref->x_j + 0.2 * r, H + (d->haunch ? 0.0 : 1.2 * r), 2, 3, "%s", text);
    else
        Print_Aligned_Text(ref->x_j - 0.2 * r, H + (d->haunch ? 0.0 : 1.2 * r), 2, 1, "%s", text);
    // Puts back the value 9 that the label had changed to 7, as the other labels do; the early
    // returns above come before the change, so none leaves it behind.
    Print_To_Optional_File(block, " 7 %d\n", 9);
}
