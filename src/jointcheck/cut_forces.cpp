// Forces at the cuts of one joint side. The load table states the forces in one of four
// ways (node forces, forces at the connection related to the system axes in two sign
// rules, forces perpendicular to the connection plane); all end in EN 1993-1-8 signs at the
// connection plane of a right-hand model. Shear forces of the opposite beam and of the lower
// column are carried with the opposite sign until the end, where they are turned back.
#include "jointcheck/cut_forces.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/run_memory.h"
#include "joint/joint_side_geometry.h"
#include "jointcheck/calc_model.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "resistance/zero_angle_trig.h"

// Shared result record: Calc_Forces_At_Cut writes it, Keep_Cut_Forces copies it and
// Take_Kept_Cut_Forces can put the copy back. The calculation does not clear it first, so a caller
// that wants zeros in members left unwritten has to call Reset_Cut_Forces before it. On an early
// return that is the whole record; on a side without a second cut it is N_vd, M_vd and V_vd.
Cut_Forces Cut_Forces_Result;

// Member by member: cleared whole, the record took a string instruction whose start costs more
// than the stores.
void Clear_Cut_Forces(Cut_Forces *forces) {
    // Stops the build when Cut_Forces changes size, because a member added there would stay
    // uncleared by the assignments below.
    static_assert(sizeof(Cut_Forces) == 18 * sizeof(double), "every member cleared below");
    if (!forces)
        return;
    forces->N_d = forces->M_d = forces->V_d = 0.0;
    forces->N_d2 = forces->M_d2 = forces->V_d2 = 0.0;
    forces->N_c = forces->M_c = forces->V_c = 0.0;
    forces->N_c2 = forces->M_c2 = forces->V_c2 = 0.0;
    forces->N_vd = forces->M_vd = forces->V_vd = 0.0;
    forces->M_b = forces->M_b2 = 0.0;
    forces->alpha_2 = 0.0;
}

namespace {

// What the kept forces were computed from besides what the caller vouches for: the call's
// arguments, the run, and the lower column's values the computation reads (compared bit for bit).
struct Kept_Key {
    const Joint_Record *joint;
    unsigned epoch;
    int32_t lc, side, variant;
    double column_h, column_z_s, d_st, stiffener_level;
};

// A single slot: the forces together with the key they were computed under. key and forces mean
// something only while held is true.
struct Kept_Forces {
    bool held = false;
    Kept_Key key;
    Cut_Forces forces;
};

Kept_Forces kept;
// Counts the successful takes over the whole process; Reset_Cut_Forces leaves it alone.
unsigned taken_count = 0;

void Fill_Kept_Key(const Joint_Record *joint, int lc, int side, int variant, Kept_Key *key) {
    // Zeroing the bytes first gives any padding a fixed value, which the memcmp in
    // Take_Kept_Cut_Forces relies on. The load values are not part of the key, so a copy must not
    // be taken after the load table has changed.
    std::memset(static_cast<void *>(key), 0, sizeof *key);
    const Column_Data *c = &joint->geometry.column;
    key->joint = joint;
    key->epoch = Component_Result_Memory_Epoch();
    key->lc = lc;
    key->side = side;
    key->variant = variant;
    key->column_h = c->profile.h;
    key->column_z_s = c->profile.z_s;
    key->d_st = c->d_st;
    key->stiffener_level = c->stiffener_level;
}

} // namespace

// Drops the kept copy as well: a reset between keeping and taking makes the take return 0, and the
// forces have to be computed again.
void Reset_Cut_Forces(void) {
    Clear_Cut_Forces(&Cut_Forces_Result);
    kept.held = false;
}

// Has to run after Calc_Forces_At_Cut with the same arguments, since it copies whatever
// Cut_Forces_Result holds now and the calculation itself empties the slot. The old copy is gone
// even when joint is null or the result memory is off.
void Keep_Cut_Forces(const Joint_Record *joint, int lc, int side, int variant) {
    kept.held = false;
    if (!joint || !Component_Result_Memory_On())
        return;
    Fill_Kept_Key(joint, lc, side, variant, &kept.key);
    kept.forces = Cut_Forces_Result;
    kept.held = true;
}

// Returns 1 after overwriting Cut_Forces_Result with the kept copy, and 0 with the record
// untouched. The slot is emptied before the key is compared, so a take with the wrong side or load
// case uses it up and a second, matching take also returns 0.
int Take_Kept_Cut_Forces(const Joint_Record *joint, int lc, int side, int variant) {
    if (!kept.held)
        return 0;
    kept.held = false;
    if (!joint || !Component_Result_Memory_On())
        return 0;
    Kept_Key key;
    Fill_Kept_Key(joint, lc, side, variant, &key);
    // Comparing bits errs towards computing again: 0.0 and -0.0 count as different here.
    if (std::memcmp(&key, &kept.key, sizeof key) != 0)
        return 0;
    Cut_Forces_Result = kept.forces;
    taken_count++;
    return 1;
}

unsigned Kept_Cut_Forces_Taken(void) {
    return taken_count;
}

namespace {

constexpr double deg = M_PI / 180.0;

// The limit applies to the raw value in N or Nmm, not to the printed one: a force of 2 N passes
// and appears as 0.00 kN.
bool Nonzero(double x) {
    return std::fabs(x) > 0.001;
}

// Forces of one member end: N, M, V.
struct End_Forces {
    double N, M, V;
};

// Labels of one member end in one label family; the value follows as %.2lf.
struct End_Labels {
    const char *N, *M, *V;
};

// Both label families follow the order in which the ends arrays are built: own beam, opposite
// beam, lower column, upper column. Changing the order in one place mislabels the printed forces.
const End_Labels node_labels[4] = {
    {"N╬\\j,b,Ed╬r = %.2lf kN", "M╬\\j,b,Ed╬r = %.2lf kNm", "V╬\\j,b,Ed╬r = %.2lf kN"},
    {"N╬\\j,b2,Ed╬r = %.2lf kN", "M╬\\j,b2,Ed╬r = %.2lf kNm", "V╬\\j,b2,Ed╬r = %.2lf kN"},
    {"N╬\\j,c,Ed╬r = %.2lf kN", "M╬\\j,c,Ed╬r = %.2lf kNm", "V╬\\j,c,Ed╬r = %.2lf kN"},
    {"N╬\\j,c2,Ed╬r = %.2lf kN", "M╬\\j,c2,Ed╬r = %.2lf kNm", "V╬\\j,c2,Ed╬r = %.2lf kN"}};
const End_Labels member_labels[4] = {
    {"N╬\\b,Ed╬r = %.2lf kN", "M╬\\b,Ed╬r = %.2lf kNm", "V╬\\b,Ed╬r = %.2lf kN"},
    {"N╬\\b2,Ed╬r = %.2lf kN", "M╬\\b2,Ed╬r = %.2lf kNm", "V╬\\b2,Ed╬r = %.2lf kN"},
    {"N╬\\c,Ed╬r = %.2lf kN", "M╬\\c,Ed╬r = %.2lf kNm", "V╬\\c,Ed╬r = %.2lf kN"},
    {"N╬\\c2,Ed╬r = %.2lf kN", "M╬\\c2,Ed╬r = %.2lf kNm", "V╬\\c2,Ed╬r = %.2lf kN"}};

// Design labels: own beam, opposite beam, lower column, upper column, second cut.
const End_Labels design_labels_[5] = {
    {"N╬\\d╬r = %.2lf kN", "M╬\\d╬r = %.2lf kNm", "V╬\\d╬r = %.2lf kN"},
    {"N╬\\d2╬r = %.2lf kN", "M╬\\d2╬r = %.2lf kNm", "V╬\\d2╬r = %.2lf kN"},
    {"N╬\\c╬r = %.2lf kN", "M╬\\c╬r = %.2lf kNm", "V╬\\c╬r = %.2lf kN"},
    {"N╬\\c2╬r = %.2lf kN", "M╬\\c2╬r = %.2lf kNm", "V╬\\c2╬r = %.2lf kN"},
    {"N╬\\v,d╬r = %.2lf kN", "M╬\\v,d╬r = %.2lf kNm", "V╬\\v,d╬r = %.2lf kN"}};

// Writes the values of several member ends: ",  " between values of a line, a new line after
// a member end once the line holds two values; only values above 0.001 appear.
void Write_Value_Block(FILE *list, const End_Forces *ends, const End_Labels *const *labels,
                       int count) {
    if (!list)
        return;
    int on_line = 0;
    bool any = false;
    for (int e = 0; e < count; e++) {
        // The forces come in N and Nmm and are printed in kN and kNm, so 92500000 Nmm appears as
        // 92.50. The test for zero below uses the unscaled values.
        const double values[3] = {ends[e].N * 0.001, ends[e].M * 1e-6, ends[e].V * 0.001};
        const double raw[3] = {ends[e].N, ends[e].M, ends[e].V};
        const char *formats[3] = {labels[e]->N, labels[e]->M, labels[e]->V};
        for (int k = 0; k < 3; k++) {
            if (!Nonzero(raw[k]))
                continue;
            if (on_line == 0)
                Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            Write_Oli_Text(list, "%s", on_line ? ",  " : "");
            Write_Oli_Text(list, formats[k], values[k]);
            on_line++;
            any = true;
        }
        // The break is decided after a complete member end, so a line can hold more than two
        // values: an end with N alone followed by one with N, M and V puts four on one line. The
        // last end gets no break here, its new line is written after the loop.
        if (on_line >= 2 && e + 1 < count) {
            Write_Oli_Text(list, "\n");
            on_line = 0;
        }
    }
    if (any && on_line > 0)
        Write_Oli_Text(list, "\n");
}

// A transformation block: heading, then the four member ends in one label family.
void Write_Transformation(FILE *list, const char *heading, const End_Forces ends[4],
                          const End_Labels family[4]) {
    if (!list)
        return;
    const double indent = Get_Oli_Left_Indent();
    // heading serves as the format string and has to contain exactly one %s, which takes the line
    // prefix.
    Write_Oli_Text(list, heading, Oli_Line_Prefix);
    Set_Oli_Left_Indent(indent + 0.3);
    const End_Labels *labels[4] = {&family[0], &family[1], &family[2], &family[3]};
    Write_Value_Block(list, ends, labels, 4);
    Set_Oli_Left_Indent(indent);
}

bool Any(const End_Forces &e) {
    return Nonzero(e.N) || Nonzero(e.M) || Nonzero(e.V);
}

// a_b is the slope of the beam axis, a that of the connection section and a_v that of the haunch,
// with delta = a - a_b and d_av = a_v - a_b. a_2 and delta_2 are a and delta for the opposite
// beam.
struct Side_Angles {
    double a_b, a, a_v, delta, d_av; // radians
    double a_2, delta_2;
};

// The tolerance is 0.001 degrees, so the radians are converted back before the comparison.
bool Zero_Deg(double rad) {
    return std::fabs(rad / deg) <= 0.001;
}

// Prints one of three forms: section angle zero, haunch and beam slope equal, or the three angles
// apart. The differences of angles are of interest for a side with a second cut, hence the tests
// of cut. Nothing is computed here: the mean of two slopes is formula text, and the number behind
// it is the section angle handed in.
void Write_Angle_Lines(FILE *list, const Side_Angles &w, bool cut, bool kinds_014, bool partial,
                       int detail, bool two_sided, const Beam_Member_Data *opp, double a_b2,
                       double a_v2) {
    const int kinds[1] = {2};
    const double stops[1] = {13.0};
    Set_Oli_Tab_Stops(2, kinds, stops, 1);
    const char *p = Oli_Line_Prefix;
    if (Zero_Deg(w.a)) {
        Write_Oli_Text(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = ", p);
        if (Zero_Deg(w.a_v))
            Write_Oli_Text(list, "║╬\\v╬r = ");
        if (cut && kinds_014 && Zero_Deg(w.delta))
            Write_Oli_Text(list, "ú║ = ");
        if (cut && partial && Zero_Deg(w.d_av))
            Write_Oli_Text(list, "ú║╬\\v╬r = ");
        Write_Oli_Text(list, "0°");
        if (!Zero_Deg(w.a_v))
            Write_Oli_Text(list, ",  ║╬\\v╬r = %.2lf°", w.a_v / deg);
        if (cut && kinds_014 && !Zero_Deg(w.delta))
            Write_Oli_Text(list, ",  ú║ = ║-║╬\\b╬r = %.2lf°", w.delta / deg);
        if (cut && partial && !Zero_Deg(w.d_av))
            Write_Oli_Text(list, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°", w.d_av / deg);
    } else if (Zero_Deg(w.d_av)) {
        Write_Oli_Text(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°", p, w.a / deg);
        if (detail >= 2 && cut && (kinds_014 || partial)) {
            Write_Oli_Text(list, ",  ");
            if (kinds_014)
                Write_Oli_Text(list, "ú║ = ");
            if (partial)
                Write_Oli_Text(list, "ú║╬\\v╬r = ");
            Write_Oli_Text(list, "0°");
        }
    } else {
        Write_Oli_Text(list,
                       "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = "
                       "(║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°",
                       p, w.a_b / deg, w.a_v / deg, w.a / deg);
        if (cut && kinds_014)
            Write_Oli_Text(list, ",  ú║ = ║-║╬\\b╬r = %.2lf°", w.delta / deg);
        if (cut && partial)
            Write_Oli_Text(list, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°", w.d_av / deg);
    }
    Write_Oli_Text(list, "\n");
    // The opposite beam gets its own line only in a two-sided joint and with a slope that differs
    // from 0 by more than 0.001 degrees.
    if (two_sided && opp && !Zero_Deg(w.a_2)) {
        if (std::fabs(a_v2 - a_b2) <= 0.001 * deg) {
            Write_Oli_Text(list, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°", p, w.a_2 / deg);
        } else {
            Write_Oli_Text(list,
                           "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = "
                           "(║╬\\b2╬r+║╬\\v2╬r)/2 = %.2lf°",
                           p, a_b2 / deg, a_v2 / deg, w.a_2 / deg);
            if (cut && kinds_014)
                Write_Oli_Text(list, ",  ú║╬\\2╬r = ║╬\\2╬r-║╬\\b2╬r = %.2lf°", w.delta_2 / deg);
        }
        Write_Oli_Text(list, "\n");
    }
    Clear_Oli_Tab_Stops();
}

} // namespace

// Works in a fixed sequence: angles, flags, distances, mirroring of the left side, change of sign
// rule, transfer to the connection plane, rotation perpendicular to it, second cut, column
// equilibrium. The text output sits between these steps and shows the values as they stand there,
// so moving a step changes the list. Results go to Cut_Forces_Result in N, Nmm and radians. They
// do not depend on list, detail, sketch or intermediate, and list may be null.
void Calc_Forces_At_Cut(const Joint_Record *joint, int lc, int side, FILE *list, int detail,
                        int sketch, int intermediate, int variant) {
    Cut_Forces &out = Cut_Forces_Result;
    // Starting a calculation invalidates the kept copy, even when one of the checks below returns
    // early.
    kept.held = false;
    if (!joint || side < 0 || side > 1)
        return;
    const Joint_Geometry *g = &joint->geometry;
    const Load_Table *loads = &joint->loads;
    const int kind = loads->kind;
    if (lc < 0 || lc >= loads->count)
        return;
    // The two kinds related to the system axes share one table and differ in the sign rule applied
    // further down. A kind not listed here leaves rec null, as does a table that is absent.
    const Load_Record *rec = nullptr;
    if (kind == LOAD_KIND_NODE)
        rec = loads->node_loads;
    else if (kind == LOAD_KIND_FACE_SYSTEM || kind == LOAD_KIND_FACE_SYSTEM_STATIC)
        rec = loads->face_loads_system;
    else if (kind == LOAD_KIND_FACE_EC3)
        rec = loads->face_loads_ec3;
    if (!rec)
        return; // no forces: every result stays 0
    rec += lc;
    const double *v = rec->values;

    const Beam_Side_Data *bs = &g->side[side];
    const Beam_Side_Data *os = &g->side[1 - side];
    const Beam_Member_Data *m = &bs->member;
    const bool two_sided = g->sides == JOINT_SIDE_BOTH;
    const bool splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    const bool end_plate = bs->connection_type == CONNECTION_END_PLATE;
    // True for the three kinds whose forces still have to be rotated perpendicular to the
    // connection plane in step 6; forces given perpendicular to it take step 7 instead.
    const bool kinds_014 = kind != LOAD_KIND_FACE_EC3;
    const bool partial = joint->partial_forces != 0;

    // 1. Angles.
    Side_Angles w{};
    // The stored angles are in degrees and count only with their flag. Without inclined the beam
    // slope is 0; without haunched the haunch takes over the beam slope, which makes d_av 0.
    w.a_b = m->inclined ? m->alpha_b * deg : 0.0;
    w.a = m->section_angle * deg;
    w.delta = w.a - w.a_b;
    const bool haunch = m->haunched != 0;
    w.a_v = haunch ? m->alpha_v * deg : w.a_b;
    w.d_av = w.a_v - w.a_b;
    double a_b2 = 0.0, a_v2 = 0.0;
    if (two_sided) {
        const Beam_Member_Data *om = &os->member;
        w.a_2 = om->section_angle * deg;
        a_b2 = om->inclined ? om->alpha_b * deg : 0.0;
        a_v2 = om->haunched ? om->alpha_v * deg : a_b2;
        w.delta_2 = w.a_2 - a_b2;
    } else {
        // Without an opposite beam the own section angle with its sign turned takes that place; it
        // still enters alpha_2 and e7.
        w.a_2 = -w.a;
        w.delta_2 = 0.0;
    }
    out.alpha_2 = w.a_2;

    // 2. Flags of the side.
    const bool haunch_check = haunch && joint->haunch_check;
    const bool end_plate_splice_in_beam = bs->connection_type == CONNECTION_WELDED &&
                                          g->kind == JOINT_KIND_FRAME_CORNER && variant == 1 &&
                                          m->end_plate_splice;
    // A second cut has one of three causes: the haunch check, the stiffener check on a haunched
    // beam with at least one stiffener, or an end-plate splice in the beam of a welded frame
    // corner in variant 1. The flag decides whether e4 and the forces N_vd, M_vd and V_vd are
    // computed.
    const bool cut = haunch_check || (joint->stiffener_check && haunch && m->stiffeners >= 1) ||
                     end_plate_splice_in_beam;
    const bool two_beam_T = g->kind == JOINT_KIND_CORNER_HEAD && variant == 1;
    const bool inclined_axis = loads->unhaunched_axis && haunch_check;
    const double t_p = end_plate ? bs->end_plate.t : 0.0;

    // 3. Distances.
    double e1 = 0, e2 = 0, e3 = 0, e5 = 0, e6 = 0, e7 = 0, f = 0;
    const double d_own = Get_Joint_Side_Length(bs, 0);
    if (!splice) {
        const Column_Data *c = &g->column;
        // e1 and e5 divide the column depth at its system line; e3 is a height at the connection
        // plane and e2 the same height carried along the slope to the system line. On side 0 with
        // h = 300, z_s = 150, d_st = 400, stiffener_level = 0, d_own = 200, a 20 mm end plate and
        // a = 10 degrees, e1 is 150, e3 is 200 - 3.5 = 196.5 and e2 is 196.5 - 26.4 = 170.0 mm.
        e1 = c->profile.h - c->profile.z_s;
        e5 = c->profile.z_s;
        e6 = c->d_st;
        e3 = e6 + c->stiffener_level - d_own;
        if (side == 1)
            e3 -= g->side_offset;
        if (end_plate)
            e3 -= t_p * Tan_Of_Angle(w.a);
        e2 = e3 - e1 * Tan_Of_Angle(w.a);
        f = Calc_Inclined_Joint_Offset(g);
        // The left side is computed as a mirrored right side, so the offset between the two joints
        // changes its sign.
        if (side == 1)
            f = -f;
        e7 = e5 * Tan_Of_Angle(w.a_2) + e2 - f;
    }
    double e4 = 0.0;
    const double s_delta = Sin_Of_Angle(w.a - w.a_b);
    // The two flange thicknesses shift the cut along the beam. With a_b = 0, a = 10 and a_v = 20
    // degrees, t_f_v = 12, t_fu = 10 and L_v = 800 the shift is (12 - 9.397) / 0.3473 = 7.5, so e4
    // = 792.5 mm. When section and beam slope coincide the divisor vanishes and the branch below
    // takes plain L_v.
    if (haunch_check && std::fabs(s_delta) > 1e-12)
        e4 = m->L_v -
             (m->t_f_v * Cos_Of_Angle(w.a_b) - m->profile.t_fu * Cos_Of_Angle(w.a_v)) / (2.0 * s_delta);
    else if (cut)
        e4 = m->L_v;
    // e4 counts from the connection plane, which lies one plate thickness outside the beam end.
    if (end_plate && cut)
        e4 += t_p;
    // Has to follow the column distances: e2 and e3 are finished by now and do not see the new e1,
    // while the moment transfer and the column equilibrium below do. In a splice e1 is 0 up to
    // here and stays 0 without a layer or intermediate plate, so the own moment is then not
    // shifted.
    if (end_plate && bs->thermal_layer)
        e1 = bs->layer_plate.t / 2.0;
    else if (splice && bs->connection_type == CONNECTION_WELDED && g->intermediate_plate.t > 0.1)
        e1 = g->intermediate_plate.t / 2.0;

    // Output, items 1 to 4.
    const double indent0 = list ? Get_Oli_Left_Indent() : 0.0;
    // Intermediate blocks need a list, detail 2 and the caller's request together; the steps below
    // test this one flag before building their print copies.
    const bool blocks = list && detail >= 2 && intermediate;
    if (list && detail >= 2) {
        const int kinds[1] = {2};
        const double stops[1] = {23.0};
        Set_Oli_Tab_Stops(2, kinds, stops, 1);
        Set_Oli_Text_Style(3);
        if (kind == LOAD_KIND_NODE) {
            Write_Oli_Text(list,
                           "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft "
                           "bedeutet ╬_Zug╬r, ein positives Moment erzeugt ╬_unten╬r Zug\n",
                           Oli_Line_Prefix);
            Write_Oli_Text(list, "%s ê Transformation nach EC3: ╬t", Oli_Line_Prefix);
        } else {
            Write_Oli_Text(list, "%sVorzeichendefinition des EC3: ╬t", Oli_Line_Prefix);
        }
        Write_Oli_Text(list, "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives "
                             "Moment erzeugt ╬_oben╬r Zug\n");
        Set_Oli_Text_Style(4);
        Clear_Oli_Tab_Stops();
        Add_Oli_Vertical_Space(0.3);
    }
    if (list && detail >= 1)
        Write_Angle_Lines(list, w, cut, kinds_014, partial, detail, two_sided, &os->member, a_b2,
                          a_v2);
    if (list && sketch) {
        Write_Oli_Text(list, "%sAbstände:", Oli_Line_Prefix);
        if (splice) {
            if (cut)
                Write_Oli_Text(list, "  e╬\\4╬r = %.1lf mm", e4);
        } else {
            Write_Oli_Text(list, "  e╬\\1╬r = %.1lf mm", e1);
            Write_Oli_Text(list, ",  e╬\\3╬r = %.1lf mm", e3);
            Write_Oli_Text(list, ",  e╬\\2╬r = %.1lf mm", e2);
            if (two_sided) {
                Write_Oli_Text(list, ",  e╬\\5╬r = %.1lf mm", e5);
                Write_Oli_Text(list, ",  e╬\\7╬r = %.1lf mm", e7);
            }
            if (!two_sided || !cut)
                Write_Oli_Text(list, ",  e╬\\6╬r = %.1lf mm", e6);
            if (cut) {
                Write_Oli_Text(list, ",");
                Write_Oli_Text(list, "  e╬\\4╬r = %.1lf mm", e4);
            }
        }
        Write_Oli_Text(list, "\n");
        if (!(splice && Zero_Deg(w.a) && !cut))
            Add_Oli_Vertical_Space(0.3);
    }

    // Member ends: own beam, opposite beam, lower column, upper column.
    End_Forces own{}, opp{}, c1{}, c2{};
    if (kind == LOAD_KIND_NODE) {
        // b is indexed by the physical side, 0 right and 1 left, until own and opp are assigned
        // below; b[side] is therefore the beam being computed.
        End_Forces b[2] = {{v[N_b1], v[M_b1], v[V_b1]}, {v[N_b2], v[M_b2], v[V_b2]}};
        c1 = {v[N_c1], v[M_c1], v[V_c1]};
        c2 = {v[N_c2], v[M_c2], v[V_c2]};
        // 4.1 Node forces related to the axis of the beam without haunch.
        if (inclined_axis) {
            // Rotates N and V by delta from the beam axis to the section direction, then adds the
            // moment of the rotated forces over the height dz. The rotated values are held in
            // locals because both formulas need the old N and V. With both angles 0, N = 100 kN
            // and dz = 50 mm, M changes by -5 kNm.
            auto turn = [](End_Forces &e, double delta, double alpha, double dz) {
                const double N = e.N * Cos_Of_Angle(delta) - e.V * Sin_Of_Angle(delta);
                const double V = e.N * Sin_Of_Angle(delta) + e.V * Cos_Of_Angle(delta);
                e.M += (V * Sin_Of_Angle(alpha) - N * Cos_Of_Angle(alpha)) * dz;
                e.N = N;
                e.V = V;
            };
            // Height between the axis of the beam without haunch and the reference line of the
            // whole section; z_s is divided by the cosine to measure it vertically. With a level
            // section, a side length of 600 and z_s = 200 mm, dz is 400 mm. The opposite beam uses
            // e5 in place of e1.
            const double dz = d_own + e1 * Tan_Of_Angle(w.a) - m->profile.z_s / Cos_Of_Angle(w.a_b);
            turn(b[side], w.delta, w.a, dz);
            double dz2 = 0.0;
            if (two_sided) {
                const Beam_Member_Data *om = &os->member;
                dz2 = e5 * Tan_Of_Angle(w.a_2) + Get_Joint_Side_Length(os, 0) -
                      om->profile.z_s / Cos_Of_Angle(a_b2);
                turn(b[1 - side], w.delta_2, w.a_2, dz2);
            }
            if (blocks) {
                const double indent = Get_Oli_Left_Indent();
                Write_Oli_Text(list, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n",
                               Oli_Line_Prefix);
                Set_Oli_Left_Indent(indent + 0.3);
                // Printed by physical side, right beam first, whichever side is being computed. dz
                // belongs to the computed side and dz2 to the other one, hence the selection by
                // side below.
                const End_Labels *l1[1] = {&node_labels[0]};
                Write_Value_Block(list, &b[0], l1, 1);
                Write_Oli_Text(list, "%s  (úz = %.1lf mm)\n", Oli_Line_Prefix,
                               side == 0 ? dz : dz2);
                if (two_sided) {
                    const End_Labels *l2[1] = {&node_labels[1]};
                    Write_Value_Block(list, &b[1], l2, 1);
                    Write_Oli_Text(list, "%s  (úz = %.1lf mm)\n", Oli_Line_Prefix,
                                   side == 1 ? dz : dz2);
                }
                Set_Oli_Left_Indent(indent);
            }
        }
        own = b[0];
        opp = b[1];
        // 4.2 The left side onto the right-hand model.
        if (side == 1) {
            // Mirroring about the column swaps the beams. Their shear forces change sign while N
            // and M stay; in the column M and V change sign and N stays. All later steps can then
            // treat the side as a right-hand one.
            own = {b[1].N, b[1].M, -b[1].V};
            opp = {b[0].N, b[0].M, -b[0].V};
            c1.M = -c1.M;
            c1.V = -c1.V;
            c2.M = -c2.M;
            c2.V = -c2.V;
            if (blocks) {
                const End_Forces ends[4] = {own, opp, c1, c2};
                Write_Transformation(
                    list,
                    "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                    ends, node_labels);
            }
        }
        // 4.3 Sign rule of the structural analysis into that of EN 1993-1-8.
        for (End_Forces *e : {&own, &opp, &c1, &c2}) {
            // Tension positive becomes compression positive, and tension at the bottom becomes
            // tension at the top, so N and M turn while V keeps its sign.
            e->N = -e->N;
            e->M = -e->M;
        }
        if (blocks) {
            // ends is a copy for the list. The shear of the opposite beam and of the lower column
            // is turned in the copy alone, because the steps below expect the carried sign in opp
            // and c1.
            End_Forces ends[4] = {own, opp, c1, c2};
            ends[1].V = -ends[1].V;
            ends[2].V = -ends[2].V;
            Write_Transformation(list, "%sTransformation Statik-KoS -> EC3-KoS\n", ends,
                                 node_labels);
        }
        // Taken before the transfer in step 4.5, so for node forces these two hold the moments at
        // the node. The transfer then moves own.M: 100 kNm with V = 50 kN, e1 = 150 mm and a level
        // section becomes 100 - 7.5 = 92.5 kNm.
        out.M_b = own.M;
        out.M_b2 = opp.M;
        // 4.5 From the node to the connection planes.
        own.M -= e1 * own.V / Cos_Of_Angle(w.a);
        opp.M += e5 * opp.V / Cos_Of_Angle(w.a);
        // The column cuts lie on either side of the node: the lower shear acts over e2, the upper
        // one over e2 - f - e6, which is negative when the upper cut lies above the node.
        c1.M += c1.V * e2;
        c2.M += (e2 - f - e6) * c2.V;
        if (blocks) {
            End_Forces ends[4] = {own, opp, c1, c2};
            ends[1].V = -ends[1].V;
            ends[2].V = -ends[2].V;
            Write_Transformation(list, "%sTransformation Knotengrößen -> Anschlussgrößen\n", ends,
                                 member_labels);
        }
    } else if (kinds_014) {
        own = {v[N_b1], v[M_b1], v[V_b1]};
        opp = {v[N_b2], v[M_b2], v[V_b2]};
        c1 = {v[N_c1], v[M_c1], v[V_c1]};
        c2 = {v[N_c2], v[M_c2], v[V_c2]};
        if (side == 1) {
            // Under the static sign rule a beam shear changes sign when the side is mirrored.
            // Under the other rule the shear of each beam is already related to its own
            // connection, so the swap alone is enough. The column is mirrored the same way for
            // both.
            const double sign = kind == LOAD_KIND_FACE_SYSTEM_STATIC ? -1.0 : 1.0;
            own = {v[N_b2], v[M_b2], sign * v[V_b2]};
            opp = {v[N_b1], v[M_b1], sign * v[V_b1]};
            c1.M = -c1.M;
            c1.V = -c1.V;
            c2.M = -c2.M;
            c2.V = -c2.V;
            if (blocks) {
                const End_Forces ends[4] = {own, opp, c1, c2};
                Write_Transformation(
                    list,
                    "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                    ends, member_labels);
            }
        }
        // Both rules meet here in the carried signs. The first already has N and M as required and
        // needs the two shear forces turned; the static one has the shear forces as required and
        // needs N and M turned.
        if (kind == LOAD_KIND_FACE_SYSTEM) {
            c1.V = -c1.V;
            opp.V = -opp.V;
        } else {
            for (End_Forces *e : {&own, &opp, &c1, &c2}) {
                e->N = -e->N;
                e->M = -e->M;
            }
            if (blocks) {
                End_Forces ends[4] = {own, opp, c1, c2};
                ends[1].V = -ends[1].V;
                ends[2].V = -ends[2].V;
                Write_Transformation(list, "%sTransformation Statik-KoS -> EC3-KoS\n", ends,
                                     member_labels);
            }
        }
        // For these kinds the moments are given at the connection, so no transfer from the node
        // takes place and M_b equals the later M_d.
        out.M_b = own.M;
        out.M_b2 = opp.M;
    }

    // A rotation by the section angle; the moments and the column forces pass through unchanged.
    // With N = 100 kN, V = 50 kN and a = 10 degrees, N_d = 98.48 - 8.68 = 89.80 kN and V_d = 17.36
    // + 49.24 = 66.61 kN.
    if (kinds_014) {
        // 6. Connection forces into design forces perpendicular to the connection planes.
        out.N_d = own.N * Cos_Of_Angle(w.a) - own.V * Sin_Of_Angle(w.a);
        out.V_d = own.N * Sin_Of_Angle(w.a) + own.V * Cos_Of_Angle(w.a);
        out.M_d = own.M;
        // The sine terms have the opposite signs of those for the own beam, because opp.V carries
        // the turned sign.
        out.N_d2 = opp.V * Sin_Of_Angle(w.a_2) + opp.N * Cos_Of_Angle(w.a_2);
        out.V_d2 = opp.V * Cos_Of_Angle(w.a_2) - opp.N * Sin_Of_Angle(w.a_2);
        out.M_d2 = opp.M;
        out.N_c = c1.N;
        out.M_c = c1.M;
        out.V_c = c1.V;
        out.N_c2 = c2.N;
        out.M_c2 = c2.M;
        out.V_c2 = c2.V;
        if (blocks) {
            const End_Forces ends[4] = {{out.N_d, out.M_d, out.V_d},
                                        {out.N_d2, out.M_d2, -out.V_d2},
                                        {out.N_c, out.M_c, -out.V_c},
                                        {out.N_c2, out.M_c2, out.V_c2}};
            Write_Transformation(list, "%sTransformation Anschlussgrößen -> Bemessungsgrößen\n",
                                 ends, design_labels_);
        }
    } else {
        // 7. Forces perpendicular to the connection plane.
        const int own_b = side == 0 ? 0 : 3, opp_b = side == 0 ? 3 : 0;
        // In this kind the record starts with two triples N, M, V, the right beam at index 0 and
        // the left beam at index 3. own_b and opp_b select the triples of the computed side and of
        // the other one.
        out.N_d = v[own_b];
        out.M_d = v[own_b + 1];
        out.V_d = v[own_b + 2];
        out.N_d2 = v[opp_b];
        out.M_d2 = v[opp_b + 1];
        // Turned so that this kind reaches step 10 with the same carried sign as the others; step
        // 10 turns it back, and V_d2 ends with the sign it has in the table.
        out.V_d2 = -v[opp_b + 2];
        out.M_b = v[own_b + 1];
        out.M_b2 = v[opp_b + 1];
        out.N_c = v[N_c1];
        out.N_c2 = v[N_c2];
        if (side == 0) {
            out.M_c = v[M_c1];
            out.V_c = -v[V_c1];
            out.M_c2 = v[M_c2];
            out.V_c2 = v[V_c2];
        } else {
            // The mirrored column changes the sign of M and V. For V_c this meets the carried sign
            // and the two cancel, which is why it is copied as it stands. The beam values need no
            // mirroring, as they refer to their own connection planes.
            out.M_c = -v[M_c1];
            out.V_c = v[V_c1];
            out.M_c2 = -v[M_c2];
            out.V_c2 = -v[V_c2];
            if (blocks) {
                const End_Forces ends[4] = {{out.N_d, out.M_d, out.V_d},
                                            {out.N_d2, out.M_d2, -out.V_d2},
                                            {out.N_c, out.M_c, -out.V_c},
                                            {out.N_c2, out.M_c2, out.V_c2}};
                Write_Transformation(
                    list,
                    "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                    ends, design_labels_);
            }
        }
    }

    // 8. Second cut of the beam: haunch cut or end-plate splice.
    if (cut) {
        // Rotates the design forces back into the direction of the beam axis and moves the moment
        // by e4. With both angles 0, M_d = 100 kNm, V_d = 50 kN and e4 = 800 mm, M_vd = 100 - 40 =
        // 60 kNm. Runs before step 10, though it reads no value that step changes.
        out.N_vd = out.N_d * Cos_Of_Angle(w.a_b) + out.V_d * Sin_Of_Angle(w.a_b);
        out.V_vd = out.V_d * Cos_Of_Angle(w.a_b) - out.N_d * Sin_Of_Angle(w.a_b);
        out.M_vd = out.M_d + (out.N_d * Tan_Of_Angle(w.a) - out.V_d) * e4;
    }

    // 10. From here on the opposite beam's and the lower column's shear carry the printed sign.
    out.V_c = -out.V_c;
    // The equilibrium formulas of step 9 and the list below are written for this sign. Code that
    // needs the carried sign has to stand above these two lines, and callers receive the
    // turned-back values.
    out.V_d2 = -out.V_d2;

    // 9.1 decides whether the record's lower-column values count at all.
    const bool corner_lower =
        g->kind == JOINT_KIND_FRAME_CORNER || (two_beam_T && Joint_Uses_Equilibrium(joint));

    // Output item 6: the forces perpendicular to the connection planes.
    if (list && bs->connection_type != CONNECTION_COVER_PLATES) {
        const End_Forces d = {out.N_d, out.M_d, out.V_d};
        const End_Forces vd = {out.N_vd, out.M_vd, out.V_vd};
        const End_Forces d2 = {out.N_d2, out.M_d2, out.V_d2};
        const End_Forces cl = {out.N_c, out.M_c, out.V_c};
        const End_Forces cu = {out.N_c2, out.M_c2, out.V_c2};
        if (Any(d) || Any(vd) || Any(d2) || Any(cu)) {
            const double indent = Get_Oli_Left_Indent();
            if (detail >= 1)
                Write_Oli_Text(list, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n",
                               Oli_Line_Prefix);
            if (detail >= 2)
                Set_Oli_Left_Indent(indent + 0.3);
            // The computed beam is labelled right and the other left on either side, since the
            // forces already belong to the right-hand model. labels is an index into
            // design_labels_, where the second cut stands last. A lower column that step 9
            // replaces is left out here and printed there with its computed values.
            struct Cut_Line {
                bool show;
                const char *heading;
                const char *suffix;
                End_Forces forces;
                int labels;
            } lines[5] = {
                {Any(d), "Anschnitt Träger", two_sided ? " (rechts)" : "", d, 0},
                {Any(vd),
                 end_plate_splice_in_beam ? "Stirnblechstoß (Träger)" : "Anschnitt Voute-Träger",
                 "", vd, 4},
                {Any(d2), "Anschnitt Träger", two_sided ? " (links)" : "", d2, 1},
                {Any(cl) && !corner_lower, "Anschnitt Stütze (unten)", "", cl, 2},
                {Any(cu), "Anschnitt Stütze (oben)", "", cu, 3}};
            for (const Cut_Line &l : lines) {
                if (!l.show)
                    continue;
                if (detail >= 1)
                    Write_Oli_Text(list, "%s%s%s\n", Oli_Line_Prefix, l.heading, l.suffix);
                const End_Labels *labels[1] = {&design_labels_[l.labels]};
                Write_Value_Block(list, &l.forces, labels, 1);
            }
            Set_Oli_Left_Indent(indent);
        }
    }

    // 9. Column cuts by equilibrium (printed signs).
    if (corner_lower) {
        // The beam shear becomes the column's normal force and the beam's normal force its shear;
        // the table values for the lower column are overwritten. With V_d = 50 kN, N_d = 20 kN,
        // M_d = 92.5 kNm, e1 = 150 and e3 = 200 mm, M_c = 7.5 + 92.5 - 4 = 96 kNm.
        out.N_c = out.V_d;
        out.V_c = out.N_d;
        out.M_c = e1 * out.V_d + out.M_d - e3 * out.N_d;
        // The third member of the node depends on variant: an opposite beam adds its forces over
        // e5 and e7, an upper column adds its own over e6. In other variants of the frame corner
        // the computed beam alone is in balance with the lower column.
        if ((g->kind == JOINT_KIND_FRAME_CORNER && variant == 1) || two_beam_T) {
            out.N_c += out.V_d2;
            out.V_c -= out.N_d2;
            out.M_c += -out.M_d2 - out.V_d2 * e5 + out.N_d2 * e7;
        } else if (g->kind == JOINT_KIND_FRAME_CORNER && variant == 2) {
            out.N_c += out.N_c2;
            out.V_c -= out.V_c2;
            out.M_c += out.V_c2 * e6 + out.M_c2;
        }
        const End_Forces cl = {out.N_c, out.M_c, out.V_c};
        if (list && Any(cl)) {
            const double indent = Get_Oli_Left_Indent();
            if (detail >= 1)
                Write_Oli_Text(list, "%sAnschnitt Stütze (unten, berechnet)\n", Oli_Line_Prefix);
            if (detail >= 2)
                Set_Oli_Left_Indent(indent + 0.3);
            const End_Labels *labels[1] = {&design_labels_[2]};
            Write_Value_Block(list, &cl, labels, 1);
            Set_Oli_Left_Indent(indent);
        }
    } else if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && !two_sided &&
               Joint_Uses_Equilibrium(joint)) {
        // Solves the same balance for the upper column, with the lower one taken from the table.
        // For N_c = 300, V_d = 50, V_c = 5, N_d = 20 kN, M_c = 110, M_d = 92.5 kNm, e1 = 150, e3 =
        // 200, e6 = 400 mm and no opposite forces: N_c2 = 250 kN, V_c2 = 15 kN and M_c2 = 110 + 2
        // - 92.5 - 7.5 - 4 = 8 kNm.
        out.N_c2 = out.N_c - out.V_d - out.V_d2;
        out.V_c2 = out.N_d - out.V_c - out.N_d2;
        out.M_c2 = out.M_c + out.V_c * e6 - out.M_d - out.V_d * e1 - out.N_d * (e6 - e3) +
                   out.M_d2 + out.V_d2 * e5 + out.N_d2 * (e6 - e7);
        const End_Forces cu = {out.N_c2, out.M_c2, out.V_c2};
        if (list && detail >= 1 && Any(cu)) {
            const double indent = Get_Oli_Left_Indent();
            const char *p = Oli_Line_Prefix, *dot = Oli_Multiplication_Dot;
            Write_Oli_Text(list, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n", p);
            if (detail >= 2)
                Set_Oli_Left_Indent(indent + 0.3);
            if (Nonzero(out.N_c2)) {
                Write_Oli_Text(list, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r", p);
                // Opposite-beam terms of 0.1 N or less are dropped from the formula text to keep
                // it short; the computed value contains them all the same.
                if (std::fabs(out.V_d2) > 0.1)
                    Write_Oli_Text(list, " - V╬\\d2╬r");
                Write_Oli_Text(list, " = %.2lf kN\n", out.N_c2 * 0.001);
            }
            if (Nonzero(out.V_c2)) {
                Write_Oli_Text(list, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r", p);
                if (std::fabs(out.N_d2) > 0.1)
                    Write_Oli_Text(list, " - N╬\\d2╬r");
                Write_Oli_Text(list, " = %.2lf kN\n", out.V_c2 * 0.001);
            }
            if (Nonzero(out.M_c2)) {
                Write_Oli_Text(list,
                               "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - "
                               "V╬\\d╬r%se╬\\1╬r - N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)",
                               p, dot, dot, dot);
                if (std::fabs(out.M_d2) > 0.1 || std::fabs(out.V_d2) > 0.1 ||
                    std::fabs(out.N_d2) > 0.1)
                    Write_Oli_Text(list,
                                   " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)",
                                   dot, dot);
                Write_Oli_Text(list, " = %.2lf kNm\n", out.M_c2 * 1e-6);
            }
            Set_Oli_Left_Indent(indent);
        }
    }
    // Puts back the indent found on entry, so the caller's following lines are not shifted by the
    // blocks above.
    if (list)
        Set_Oli_Left_Indent(indent0);
}

// Prints a record in the signs it holds, without turning any shear force; a record filled by
// Calc_Forces_At_Cut already has the printed signs. The second cut follows directly after the own
// beam, so its label set, the last of design_labels_, is picked out of sequence.
void Write_Cut_Force_Values(FILE *list, const Cut_Forces *f) {
    if (!list || !f)
        return;
    const End_Forces ends[5] = {{f->N_d, f->M_d, f->V_d},
                                {f->N_vd, f->M_vd, f->V_vd},
                                {f->N_d2, f->M_d2, f->V_d2},
                                {f->N_c, f->M_c, f->V_c},
                                {f->N_c2, f->M_c2, f->V_c2}};
    const End_Labels *labels[5] = {&design_labels_[0], &design_labels_[4], &design_labels_[1],
                                   &design_labels_[2], &design_labels_[3]};
    Write_Value_Block(list, ends, labels, 5);
}
