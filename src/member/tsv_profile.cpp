// Partial-internal-forces check of a profile: the plate model of a catalogue profile or a
// parametrised shape is kept in the member check's record under a packed key, with the
// two plastic shape factors the method gives; the check itself runs the method on that
// model with the engine's current section values.
#include "member/tsv_profile.h"

#include <cmath>
#include <cstring>

#include "material/steel_grades.h"
#include "member/check_section_build.h"
#include "member/check_selection.h"
#include "model/check_records.h"
#include "profile/profile_table.h"
#include "section/dwqb_model.h"

// Reduces a profile to at most two flange plates and one web, or to a ring, rectangle or disc, and
// stores these dimensions with a packed key in the check record. The resistance call clears the
// record, picks the model from the catalogue or the parameters, writes the key, builds the section
// and then runs the method once per axis for the two shape factors. The check call unpacks the
// same record and adds the section values held in the shared DWQB state, so the section of that
// profile has to be the current one. The applicability functions answer from type and options
// alone and write nothing.
enum { OPTION_ORIENTATION = 0x1, OPTION_EQUIVALENT_PLATES = 0x2 };

// Model dimensions in the check record.
enum {
    // The first fourteen entries must keep the order of the pointer list in Calc_TSV_I_Section,
    // which copies them by index. The two shape factors follow and are not copied there.
    D_Y0,
    D_Z0,
    D_YO,
    D_ZO,
    D_YW,
    D_ZW,
    D_YU,
    D_ZU,
    D_BO,
    D_TO,
    D_HS,
    D_TS,
    D_BU,
    D_TU,
    D_ALPHA_Y,
    D_ALPHA_Z,
};

// A leading minus marks a profile that is turned by 90 degrees.
static bool Is_Turned(const char *text) {
    return text && text[0] == '-';
}

// Catalogue profile: the model of its family; 0 when the method does not apply.
static int Catalogue_Model(const char *text, const Section_Selection *sel, int options, float *d) {
    // The first four characters are a prefix that holds the turn mark; the profile name starts at
    // the fifth.
    if (!text || strlen(text) < 4)
        return 0;
    const char *name = text + 4;
    const bool turned = Is_Turned(text), orient = options & OPTION_ORIENTATION;
    const int family = Get_Profile_Family(name);
    float c[PROFILE_TABLE_VALUES] = {};
    char code[16] = {};
    switch (family) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
        break;
    default:
        return 0;
    }
    // With the orientation option a turned T, an upright U and families 5 and 6 are refused;
    // family 4 is refused without it. Is_TSV_Applicable repeats these rules for the catalogue, so
    // change both together.
    if ((family == 2 && turned && orient) || (family == 3 && !turned && orient) ||
        (family == 4 && !orient) || ((family == 5 || family == 6) && orient))
        return 0;
    // The record found by name must be the selected one, otherwise the dimensions would belong to
    // another profile.
    if (Lookup_Profile_Values(name, c, code) != sel->source_code)
        return 0;
    const float h = c[0], b = c[1], tw = c[2], tf = c[3];
    switch (family) {
    case 1: {
        // Lying on its side, the two flanges act as one upright web of thickness 2 tf and height
        // b, and the web becomes a plate across its middle, at z = 0.
        if (turned && orient) {
            d[D_BU] = h - tf;
            d[D_TU] = tw;
            d[D_TS] = 2 * tf;
            d[D_HS] = b;
            return TSV_KIND_T;
        }
        const float A = c[4], W_y = c[16], W_z = c[21], r = c[25];
        // Replaces the rolled shape with its fillets by three rectangles that keep A, W_y and W_z
        // of the catalogue. The fillet areas are counted with the web, and the flanges alone
        // supply W_z.
        if ((options & OPTION_EQUIVALENT_PLATES) && A > 0 && W_y > 0 && W_z > 0 && r >= 0) {
            const float A_F = 2 * b * tf - (tw + 2 * r) * tf, A_W = A - A_F;
            const float W_W = W_y - (h - tf) * b * tf + (h - 1.5f * tf) * (2 * r + tw) * tf / 2;
            // Values that leave no positive web share fall through to the nominal plates below.
            if (A_W > 0 && A_W < A && W_W > 0 && W_W < W_y) {
                // A rectangle has W = A h / 4, so h = 4 W / A. W_W = 300 and A_W = 40 give a
                // height of 30 and a thickness of 1.333, and 1.333 * 900 / 4 is 300 again. The
                // height must be set first, as the next line divides by it.
                d[D_HS] = 4 * W_W / A_W;
                d[D_TS] = A_W / d[D_HS];
                d[D_BO] = d[D_BU] = 4 * W_z / A_F;
                d[D_TO] = d[D_TU] = A_F / (2 * d[D_BO]);
                // Lever arm at which the flange area supplies the part of W_y that the web does
                // not.
                d[D_ZU] = (W_y - W_W) / A_F;
                d[D_ZO] = -d[D_ZU];
                return TSV_KIND_I;
            }
        }
        // Here the web runs between the flange centre lines: h = 30 and tf = 1 give flanges at
        // -14.5 and 14.5 and a web height of 29.
        d[D_ZO] = -(h - tf) / 2;
        d[D_ZU] = (h - tf) / 2;
        d[D_BO] = d[D_BU] = b;
        d[D_TO] = d[D_TU] = tf;
        d[D_TS] = tw;
        d[D_HS] = h - tf;
        return TSV_KIND_I;
    }
    case 2:
        // z counts from mid-height. h = 20 and tf = 2 put the flange at -9 and the web centre at
        // 1, so the web of 18 spans -8 to 10.
        d[D_ZO] = (tf - h) / 2;
        d[D_ZW] = tf / 2;
        d[D_BO] = b;
        d[D_TO] = tf;
        d[D_TS] = tw;
        d[D_HS] = h - tf;
        return TSV_KIND_T;
    case 3:
        // The two flanges together form the web, and the profile's own web becomes a plate at one
        // end of it, cut to the clear height between the flanges.
        if (turned && orient) {
            d[D_TU] = tw;
            d[D_BU] = h - 2 * tf;
            d[D_ZU] = (b - tw) / 2;
            d[D_TS] = 2 * tf;
            d[D_HS] = b;
            return TSV_KIND_T;
        }
        d[D_ZO] = -(h - tf) / 2;
        d[D_ZU] = (h - tf) / 2;
        d[D_YW] = (b - tw) / 2;
        d[D_BO] = d[D_BU] = b;
        d[D_TO] = d[D_TU] = tf;
        d[D_TS] = tw;
        d[D_HS] = h - 2 * tf;
        return TSV_KIND_I;
    case 4: {
        // Turning swaps the sides and their thicknesses together. For 20 x 10 with c[2] = 0.5 and
        // c[3] = 0.8, turned gives A = 10, B = 20, t1 = 0.5 and t2 = 0.8.
        const float A = turned ? c[1] : c[0], B = turned ? c[0] : c[1];
        const float t1 = turned ? c[2] : c[3], t2 = turned ? c[3] : c[2];
        d[D_ZO] = -(A - t1) / 2;
        d[D_ZU] = (A - t1) / 2;
        d[D_TO] = d[D_TU] = t1;
        d[D_BO] = d[D_BU] = B;
        // Both side walls are merged into one web of double thickness, since the model has a
        // single web.
        d[D_TS] = 2 * t2;
        d[D_HS] = A - 2 * t1;
        return TSV_KIND_I;
    }
    case 5:
        d[D_ZU] = (h - tf) / 2;
        d[D_YW] = (b - tw) / 2;
        d[D_ZW] = -tf / 2;
        d[D_TU] = tf;
        d[D_BU] = b;
        d[D_TS] = tw;
        d[D_HS] = h - tf;
        return TSV_KIND_T;
    case 6:
        d[D_YO] = (b - tw / 2) / 2;
        d[D_YU] = -d[D_YO];
        d[D_ZO] = -(h - tf) / 2;
        d[D_ZU] = (h - tf) / 2;
        d[D_TO] = d[D_TU] = tf;
        d[D_BO] = d[D_BU] = (b + tw) / 2;
        d[D_TS] = tw;
        d[D_HS] = h - 2 * tf;
        return TSV_KIND_I;
    case 7:
        d[D_HS] = c[0];
        d[D_TS] = c[2];
        return TSV_KIND_RING;
    case 11:
        d[D_HS] = turned ? c[1] : c[0];
        d[D_TS] = turned ? c[0] : c[1];
        return TSV_KIND_RECTANGLE;
    default: // 12
        d[D_HS] = c[0];
        // A solid round is given as a wall as thick as its radius.
        d[D_TS] = c[0] / 2;
        return TSV_KIND_DISC;
    }
}

// Parametrised shape: the model of its type; 0 when the method does not apply.
static int Parametric_Model(int type, const float *p, int options, float *d) {
    const bool orient = options & OPTION_ORIENTATION;
    switch (type) {
    case 1:
    case 3:
    case 4:
        if (type == 4 && !orient)
            return 0;
        d[D_ZO] = -(p[0] - p[3]) / 2;
        d[D_ZU] = (p[0] - p[3]) / 2;
        d[D_BO] = d[D_BU] = p[1];
        d[D_TO] = d[D_TU] = p[3];
        // Type 4 has two webs, which the model takes as one of double thickness.
        d[D_TS] = type == 4 ? 2 * p[2] : p[2];
        d[D_HS] = p[0] - 2 * p[3];
        if (type == 3)
            d[D_YW] = (p[1] - p[2]) / 2;
        return TSV_KIND_I;
    case 2:
        d[D_ZO] = (p[3] - p[0]) / 2;
        d[D_ZW] = p[3] / 2;
        d[D_TO] = p[3];
        d[D_BO] = p[1];
        d[D_TS] = p[2];
        d[D_HS] = p[0] - p[3];
        return TSV_KIND_T;
    case 5:
        if (orient)
            return 0;
        d[D_ZU] = (p[0] - p[3]) / 2;
        d[D_YW] = (p[1] - p[2]) / 2;
        d[D_ZW] = -p[3] / 2;
        d[D_TU] = p[3];
        d[D_BU] = p[1];
        d[D_TS] = p[2];
        d[D_HS] = p[0] - p[3];
        return TSV_KIND_T;
    case 6: {
        if (orient)
            return 0;
        const float q = 2 * p[1] - p[3];
        d[D_YO] = q / 4;
        d[D_YU] = -q / 4;
        d[D_ZO] = -(p[0] - p[3]) / 2;
        d[D_ZU] = (p[0] - p[3]) / 2;
        d[D_TO] = d[D_TU] = p[3];
        d[D_BO] = d[D_BU] = q / 2;
        d[D_TS] = p[2];
        d[D_HS] = p[0] - 2 * p[3];
        return TSV_KIND_I;
    }
    case 7:
        d[D_HS] = p[0];
        d[D_TS] = p[2];
        return TSV_KIND_RING;
    case 8:
    case 9:
        if (!orient)
            return 0;
        // z counts from mid-height, with the web centred between the inner flange faces. p[7] =
        // 50, p[5] = 2 and p[1] = 4 give flanges at -24 and 23 and a web of 44 centred at -1.
        d[D_ZU] = (p[7] - p[1]) / 2;
        d[D_ZO] = (p[5] - p[7]) / 2;
        d[D_ZW] = (p[5] - p[1]) / 2;
        d[D_TU] = p[1];
        // Type 9 has two separate bottom flanges of width p[0], taken together as one plate.
        d[D_BU] = type == 9 ? 2 * p[0] : p[0];
        d[D_TO] = p[5];
        d[D_BO] = p[4];
        d[D_TS] = p[6];
        d[D_HS] = p[7] - p[1] - p[5];
        return TSV_KIND_I;
    case 10:
        if (!orient)
            return 0;
        d[D_TO] = p[5];
        // The lower plate lies p[3] above the web ends, so the web runs on past it: p[7] = 50,
        // p[5] = 2 and p[3] = 5 put the plate at 20 while the web of 48 ends at 25.
        d[D_ZU] = p[7] / 2 - p[3];
        d[D_ZO] = (p[5] - p[7]) / 2;
        d[D_ZW] = p[5] / 2;
        d[D_TU] = p[1];
        // Clear width between the webs; p[6] is the thickness of both, so half of it is one web.
        d[D_BU] = p[4] - 2 * p[2] - p[6] / 2;
        d[D_BO] = p[4];
        d[D_TS] = p[6];
        d[D_HS] = p[7] - p[5];
        return TSV_KIND_I;
    case 11:
        d[D_HS] = p[0];
        d[D_TS] = p[1];
        return TSV_KIND_RECTANGLE;
    case 12:
        d[D_HS] = p[0];
        // Wall thickness from the outer and inner diameter; an inner diameter of 0 gives the
        // radius.
        d[D_TS] = (p[0] - p[2]) / 2;
        return TSV_KIND_DISC;
    case 13:
        d[D_BU] = p[5];
        d[D_ZU] = (p[0] - p[2]) / 2;
        d[D_ZO] = (p[1] - p[0]) / 2;
        d[D_ZW] = (p[1] - p[2]) / 2;
        d[D_TU] = p[2];
        d[D_TO] = p[1];
        d[D_BO] = p[4];
        d[D_TS] = p[3];
        d[D_HS] = p[0] - p[2] - p[1];
        return TSV_KIND_I;
    case 14:
        if (!orient)
            return 0;
        d[D_TU] = p[2];
        d[D_BU] = p[0] - 2 * p[3];
        d[D_TS] = 2 * p[3];
        d[D_HS] = p[1];
        return TSV_KIND_T;
    default:
        return 0;
    }
}

// 1/U of the method under one moment that reaches f_y in the extreme fibre; 0 when the
// run gives no utilisation.
static float Shape_Factor(const Section_Selection *sel, TSV_Check_Record *check, const char *text,
                          double f_y, double M_y, double M_z) {
    // The other forces stay 0, so the utilisation comes from the one moment alone.
    TSV_Forces forces = {};
    forces.M_y = M_y;
    forces.M_z = M_z;
    TSV_Material material = {f_y, f_y};
    TSV_Result result;
    // The moment is the elastic limit, so the reciprocal tells how far the method goes beyond it:
    // U = 0.667 gives 1.5. The test for U > 0 also prevents a division by zero.
    if (Calc_TSV_I_Section(&forces, &material, sel, check, text, &result) &&
        (result.flags & TSV_PARTIAL_FORCES) && result.U > 0.0)
        return (float)(1.0 / result.U);
    return 0.0f;
}

// Returns 2 when the method does not apply and 3 once a model is stored. The pointers sel and
// check are used untested; Check_TSV_Resistance_With_Options tests them first.
int Calc_TSV_Resistance(int tag, const Section_Selection *sel, TSV_Check_Record *check,
                        const char *text, int options) {
    float *d = Get_TSV_Profile_Dims(sel, check);
    // Key and dimensions are cleared before anything can return, so a refused profile does not
    // keep the model of the one before it.
    Set_TSV_Profile_Key(sel, check, 0);
    for (int i = 0; i < 16; ++i)
        d[i] = 0.0f;
    if (sel->type == 99)
        return 2;
    const int kind = sel->source_code > 0 ? Catalogue_Model(text, sel, options, d)
                                          : Parametric_Model(sel->type, check->p, options, d);
    if (kind == 0) {
        for (int i = 0; i < 16; ++i)
            d[i] = 0.0f;
        return 2;
    }
    // The reference point starts at the web centre, which the model functions leave in D_YW and
    // D_ZW.
    d[D_Y0] = d[D_YW];
    d[D_Z0] = d[D_ZW];
    // Bits 0 to 3 hold the kind, bits 4 to 23 the tag, and bit 24 is set for a stored model: kind
    // 1 with tag 5 gives 0x1000051. It has to be written before the shape factors, whose runs read
    // the kind back from it.
    Set_TSV_Profile_Key(sel, check, kind | ((tag << 4) & 0xFFFFF0) | 0x1000000);
    // The request: grade, catalogue record and type code in the key's words 1, 3 and 5.
    const int32_t key[CHECK_KEY_WORDS] = {0, sel->grade_id, 0, sel->source_code, 0, sel->type, 0};
    // The builder reads the parametric dimensions from its value block at slot 20.
    float values[CHECK_SLOT_COUNT] = {};
    for (int i = 0; i < 8; ++i)
        values[CHECK_VALUE_FIRST + i] = check->p[i];
    // A positive result ends the work with the model kept and both shape factors still 0.
    if (Build_Check_Section(nullptr, key, text, values, 1, nullptr, nullptr) > 0)
        return 3;

    // Shared state: it must be read after the build above, and no other section may be built
    // before the two runs below, which read it again.
    const double *v = DWQB_Values.value;
    const int grade = Make_Grade_Key(nullptr, sel->grade_id);
    // The thickness goes in times 10 and the strength comes out times 0.1: a thickness of 2 is
    // looked up as 20, and a strength of 235 becomes 23.5.
    const double f_y = 0.1 * Get_Steel_Grade_fy(grade, 10.0 * v[DWQB_V_T_MAX]);
    // The smaller modulus belongs to the fibre that yields first: 200 and -150 give 150, so f_y *
    // W_1 just reaches f_y there.
    const double W_1 = std::fmin(std::fabs(v[DWQB_V_W1_MAX]), std::fabs(v[DWQB_V_W1_MIN]));
    const double W_2 = std::fmin(std::fabs(v[DWQB_V_W2_MAX]), std::fabs(v[DWQB_V_W2_MIN]));
    d[D_ALPHA_Y] = Shape_Factor(sel, check, text, f_y, f_y * W_1, 0.0);
    d[D_ALPHA_Z] = Shape_Factor(sel, check, text, f_y, 0.0, f_y * W_2);
    return 3;
}

int Check_TSV_Resistance_With_Options(int tag, const Section_Selection *sel,
                                      TSV_Check_Record *check, const char *text, int options) {
    if (!sel || !check || !text)
        return 2;
    return Calc_TSV_Resistance(tag, sel, check, text, options);
}

int Check_TSV_Resistance(int tag, const Section_Selection *sel, TSV_Check_Record *check,
                         const char *text) {
    // Options 0 means no orientation rules and nominal plates instead of equivalent ones.
    return Check_TSV_Resistance_With_Options(tag, sel, check, text, 0);
}

int Calc_TSV_I_Section(const TSV_Forces *forces, const TSV_Material *material,
                       const Section_Selection *sel, TSV_Check_Record *check, const char *,
                       TSV_Result *result) {
    // Every member is set below (the record has no padding), so it is not cleared first.
    static_assert(sizeof(TSV_Section) == 2 * sizeof(int32_t) + 19 * sizeof(double),
                  "the members set below are the whole record");
    TSV_Section s;
    // Without a record s stays unset and the solver gets a null section instead.
    if (check) {
        const int32_t key = Get_TSV_Profile_Key(sel, check);
        const float *d = Get_TSV_Profile_Dims(sel, check);
        const double *v = DWQB_Values.value;
        // Reverses the packing done in Calc_TSV_Resistance; bit 24 is masked off.
        s.tag = (key >> 4) & 0xFFFFF;
        s.kind = key & 0xF;
        s.alpha = v[DWQB_V_PHI];
        s.y_S = v[DWQB_V_YC];
        s.z_S = v[DWQB_V_ZC];
        s.y_M = v[DWQB_V_YM];
        s.z_M = v[DWQB_V_ZM];
        double *model[14] = {&s.y_0, &s.z_0, &s.y_o, &s.z_o, &s.y_w, &s.z_w, &s.y_u,
                             &s.z_u, &s.b_o, &s.t_o, &s.h_s, &s.t_s, &s.b_u, &s.t_u};
        // Widens the stored floats to double; the list above follows the order of the D_ indices.
        for (int i = 0; i < 14; ++i)
            *model[i] = d[i];
    }
    return Solve_TSV(forces, material, check ? &s : nullptr, result);
}

// Whether the method applies; the builder's own rules differ for types 2 and 6 under the
// orientation option.
int Is_TSV_Applicable(const Section_Selection *sel, const TSV_Check_Record *check, const char *text,
                      int options) {
    if (!sel || !check || !text || sel->type == 99)
        return 0;
    const bool orient = options & OPTION_ORIENTATION;
    if (sel->source_code > 0) {
        const bool turned = Is_Turned(text);
        // A text shorter than the prefix counts as family 0 and is refused, as in Catalogue_Model.
        switch (strlen(text) >= 4 ? Get_Profile_Family(text + 4) : 0) {
        case 1:
        case 7:
        case 11:
        case 12:
            return 1;
        case 2:
            return !(turned && orient);
        case 3:
            return !(!turned && orient);
        case 4:
            return orient;
        case 5:
        case 6:
            return !orient;
        default:
            return 0;
        }
    }
    // Parametrised types have a numbering of their own: type 11 is a rectangle and 12 a disc as in
    // the catalogue, but 8, 9, 10, 13 and 14 exist here alone.
    switch (sel->type) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
        return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14:
        return orient;
    case 2:
    case 5:
        return !orient;
    default:
        return 0;
    }
}

int Is_TSV_Applicable_Plain(const Section_Selection *sel, const TSV_Check_Record *check,
                            const char *text) {
    return Is_TSV_Applicable(sel, check, text, 0);
}
