// Profile derivation.
//
// Steps: early exits; the catalogue name; tests and corrections by type (fields the
// type does not use are set whatever the outcome); weld minimum; one weld size for the
// types with one; hot-formed flag; section values (closed form over the values of the
// thin-walled model); the material. A second derivation of a record that passed finds
// nothing to correct and gives the same values.
#include "profile/profile_prepare.h"

#include <cmath>
#include <cstring>

#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_section_values.h"
#include "profile/profile_values.h"

static const double MISSING = 0.001; // a dimension below this counts as missing
static const double MIN_THROAT = 3.0;

static bool _Missing(double value) {
    return value < MISSING;
}

static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// The error into the list and, on request, into a message box.
static int _Report_Error(const char *what, FILE *out, int show, const char *prefix) {
    Write_Oli_Text(out, "%s%s%s %s\n", Oli_Line_Prefix, prefix, what, Get_Red_Exclamation_Mark());
    if (show) {
        char text[400];
        snprintf(text, sizeof text, "%s%s", prefix, what);
        PrintMessage(text);
    }
    return 1;
}

// Trough: the foot at most one height wider than the flange, and the flange at least
// as wide as the two webs need directly under it.
static void _Correct_Trough(Profile_Record *rec) {
    if (rec->b_fu - rec->b_fo > rec->h)
        rec->b_fu = rec->b_fo + rec->h;
    for (int step = 0; step < 100; ++step) {
        double theta = Calc_Web_Inclination(rec);
        double w = 2.0 * (rec->t_w / std::cos(theta) - rec->t_fo * std::tan(theta));
        if (!std::isfinite(w) || !(rec->b_fo < w - 0.001))
            break;
        rec->b_fo = w;
        if (w > rec->b_fu)
            rec->b_fu = w;
    }
}

static void _No_Welds(Profile_Record *rec) {
    rec->butt_o = rec->butt_u = 0;
    rec->a_o = rec->a_u = rec->r = rec->r2 = 0.0;
}

// Corrections and fields set whatever the outcome; true when the dimensions describe a
// section of the type.
static bool _Check_Type(Profile_Record *rec) {
    switch (rec->type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        if (rec->b_fo < rec->t_w)
            rec->b_fo = rec->t_w;
        if (rec->b_fu < rec->t_w)
            rec->b_fu = rec->t_w;
        if (_Missing(rec->t_fo))
            rec->t_fo = rec->t_fu;
        if (_Missing(rec->t_fu))
            rec->t_fu = rec->t_fo;
        rec->r2 = 0.0;
        return !(_Missing(rec->t_fo) && _Missing(rec->t_fu)) && !_Missing(rec->b_fo) &&
               !_Missing(rec->b_fu) && !_Missing(rec->t_w) && !(rec->t_fo + rec->t_fu > rec->h);
    case 11:
    case 15:
        if (rec->b_fo < rec->t_w)
            rec->b_fo = rec->t_w;
        if (_Missing(rec->r2))
            rec->r2 = 0.0;
        rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->t_fo) && !_Missing(rec->b_fo) && !_Missing(rec->t_w) &&
               !(rec->h < rec->t_fo);
    case 3:
        rec->butt_o = rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->t_fo) && !(rec->b_fo < rec->t_w) && !_Missing(rec->t_w) &&
               !(rec->h < rec->t_fo);
    case 6:
    case 12:
    case 14:
        rec->butt_o = rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->t_fo) && !(rec->t_w > rec->b_fo) && !_Missing(rec->t_w) &&
               !(2.0 * rec->t_fo > rec->h);
    case 9:
        rec->rolled = 1;
        rec->a_o = rec->a_u = rec->r2 = 0.0;
        rec->butt_o = rec->butt_u = 0;
        rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->t_w) && !(rec->h < 2.0 * rec->t_w);
    case 8:
        rec->b_fu = rec->b_fo;
        rec->t_fu = rec->t_fo;
        rec->butt_o = rec->butt_u = 0;
        rec->a_u = rec->a_o;
        return !_Missing(rec->t_w) && !_Missing(rec->b_fo) && !_Missing(rec->t_fo) &&
               !_Missing(rec->h);
    case 1:
        rec->rolled = 1;
        _No_Welds(rec);
        rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->t_w) && !_Missing(rec->h);
    case 2:
        rec->rolled = 1;
        _No_Welds(rec);
        rec->t_w = rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Missing(rec->h);
    case 16:
        if (rec->b_fo < 2.0 * rec->t_w)
            rec->b_fo = 2.0 * rec->t_w;
        if (rec->b_fu < 2.0 * rec->t_w)
            rec->b_fu = 2.0 * rec->t_w;
        if (_Missing(rec->t_fo))
            rec->t_fo = rec->t_fu;
        if (_Missing(rec->t_fu))
            rec->t_fu = rec->t_fo;
        rec->rolled = 0;
        _No_Welds(rec);
        return !(rec->b_uo > rec->b_fo / 2.0) && !(rec->b_uu > rec->b_fu / 2.0) &&
               !(3.0 * std::fabs(rec->b_fo - rec->b_fu) > rec->h) && !_Missing(rec->t_fo) &&
               !_Missing(rec->b_fo) && !_Missing(rec->t_fu) && !_Missing(rec->b_fu) &&
               !_Missing(rec->t_w) && !(rec->t_fo + rec->t_fu > rec->h);
    case 17:
        _Correct_Trough(rec);
        rec->rolled = 0;
        _No_Welds(rec);
        return !_Missing(rec->b_fo) && !_Missing(rec->t_fo) && !_Missing(rec->b_fu) &&
               !_Missing(rec->t_w) && !(rec->h < rec->t_fo);
    default:
        return false;
    }
}

static void _Weld_Minimum(Profile_Record *rec, FILE *out, const char *prefix) {
    if (rec->rolled != 0 || rec->type == 1 || rec->type == 2 || rec->type == 9)
        return;
    if (rec->butt_o) {
        rec->a_o = rec->t_w / 2.0;
    } else if (rec->a_o > 0.01 && rec->a_o < MIN_THROAT) {
        rec->a_o = MIN_THROAT;
        Write_Oli_Text(out,
                       "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm "
                       "gesetzt.\n",
                       Oli_Line_Prefix, prefix, MIN_THROAT, MIN_THROAT);
    }
    if (rec->butt_u) {
        rec->a_u = rec->t_w / 2.0;
    } else if (rec->a_u > 0.01 && rec->a_u < MIN_THROAT) {
        rec->a_u = MIN_THROAT;
        Write_Oli_Text(out,
                       "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm "
                       "gesetzt\n",
                       Oli_Line_Prefix, prefix, MIN_THROAT, MIN_THROAT);
    }
}

// Catalogue tubes end in "(w)" (hot-formed) or "(k)" (cold-formed).
static void _Hot_Formed(Profile_Record *rec) {
    if (rec->type != 8 && rec->type != 9) {
        rec->hot_formed = 0;
        return;
    }
    if (rec->kind != PROFILE_KIND_CATALOGUE)
        return;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, rec->name, sizeof name);
    name[sizeof name - 1] = '\0';
    Remove_All_Blanks(name);
    size_t n = strlen(name);
    rec->hot_formed = n >= 2 && name[n - 2] == 'k' ? 0 : 1;
}

static void _Section_Values(Profile_Record *rec, FILE *out) {
    rec->d_w = Calc_Profile_Web_Depth(rec);
    rec->c_fo = Calc_Profile_Flange_Outstand(rec, 1);
    rec->c_fu = Calc_Profile_Flange_Outstand(rec, 0);
    (void)out;
    Update_Profile_Section_Values(rec, nullptr, nullptr, 0, 0, nullptr);
    rec->A = Calc_Profile_Area(rec);
    rec->U = Calc_Profile_Perimeter(rec);
    rec->A_vz = Calc_Profile_Shear_Area_z(rec);
    rec->A_vy = Calc_Profile_Shear_Area_y(rec);
    double value;
    if (Calc_Profile_Centroid_z(rec, &value))
        rec->z_s = value;
    if (Calc_Profile_Centroid_y(rec, &value))
        rec->y_s = value;
    rec->I_y = Calc_Profile_I_y(rec);
    rec->I_z = Calc_Profile_I_z(rec);
    rec->I_yz = Calc_Profile_I_yz(rec);
    rec->symmetric = std::fabs(rec->t_fo - rec->t_fu) < 0.01 &&
                     std::fabs(rec->b_fo - rec->b_fu) < 0.01 &&
                     std::fabs(rec->a_o - rec->a_u) < 0.01;
    rec->I_w = 0.0;
}

int Prepare_Profile(Profile_Record *rec, FILE *out, int show, const char *prefix) {
    if (!rec || rec->kind == PROFILE_KIND_INERT || rec->type == 0)
        return 0;
    if (!prefix)
        prefix = "";
    if (rec->kind == PROFILE_KIND_CATALOGUE) {
        rec->name[PROFILE_NAME_SIZE - 1] = '\0';
        Normalize_Profile_Name(rec->name);
        char bare[PROFILE_NAME_SIZE];
        memcpy(bare, rec->name, sizeof bare);
        Remove_All_Blanks(bare);
        if (strlen(bare) < 3)
            return _Report_Error("Fehler bei der Profilauswahl", out, show, prefix);
    }
    if (rec->type < 1 || rec->type > 17 || !_Check_Type(rec))
        return _Report_Error("Fehler bei der Querschnittsbeschreibung", out, show, prefix);
    _Weld_Minimum(rec, out, prefix);
    if (!_Is_I_Like(rec->type) && rec->type != 16)
        rec->a_u = rec->a_o;
    _Hot_Formed(rec);
    _Section_Values(rec, out);
    double t = Get_Profile_Max_Thickness(rec);
    return Prepare_Steel_Material(&rec->material, t, out, show, prefix) ? 1 : 0;
}
