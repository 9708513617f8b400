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
#include <initializer_list>
#include <string>

#include "base/message_sink.h"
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

// The error into the list and, on request, into a message box titled as the section's
// errors are.
static int _Report_Error(const char *what, FILE *out, int show, const char *prefix) {
    Write_Oli_Text(out, "%s%s%s %s\n", Oli_Line_Prefix, prefix, what, Get_Red_Exclamation_Mark());
    if (show) {
        char text[400];
        snprintf(text, sizeof text, "%s%s", prefix, what);
        Show_Titled_Box("Querschnitt", text);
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

namespace {

// A dimension of the record, named as the dialog shows it: a letter and its subscript.
enum Dimension { DIM_H, DIM_T_W, DIM_B_FO, DIM_T_FO, DIM_B_FU, DIM_T_FU, DIM_B_UO, DIM_B_UU };

struct Symbol {
    const char *letter, *sub;
};

double _Value(const Profile_Record *rec, Dimension d) {
    switch (d) {
    case DIM_H:
        return rec->h;
    case DIM_T_W:
        return rec->t_w;
    case DIM_B_FO:
        return rec->b_fo;
    case DIM_T_FO:
        return rec->t_fo;
    case DIM_B_FU:
        return rec->b_fu;
    case DIM_T_FU:
        return rec->t_fu;
    case DIM_B_UO:
        return rec->b_uo;
    default:
        return rec->b_uu;
    }
}

// Flanges the dialog shows as one (equal widths and thicknesses) are named without "o"/"u".
bool _Equal_Flanges(const Profile_Record *rec) {
    return rec->b_fo == rec->b_fu && rec->t_fo == rec->t_fu && rec->b_uo == rec->b_uu;
}

Symbol _Symbol(const Profile_Record *rec, Dimension d) {
    const bool one = _Equal_Flanges(rec);
    const bool two_flanges = _Is_I_Like(rec->type) || rec->type == 16;
    switch (rec->type) {
    case 3: // angle: the legs
        return d == DIM_H      ? Symbol{"l", "1"}
               : d == DIM_T_W  ? Symbol{"t", rec->t_w == rec->t_fo ? "" : "1"}
               : d == DIM_B_FO ? Symbol{"l", "2"}
                               : Symbol{"t", "2"};
    case 6:
    case 12:
        if (d == DIM_B_FO)
            return {"l", ""};
        break;
    case 14:
    case 8:
        if (d == DIM_B_FO)
            return {"b", ""};
        break;
    case 9:
        return d == DIM_H ? Symbol{"d", ""} : Symbol{"t", ""};
    case 1:
        return d == DIM_H ? Symbol{"h", ""} : Symbol{"t", ""};
    case 2:
        return {"d", ""};
    case 17:
        if (d == DIM_B_FU)
            return {"b", ""};
        break;
    default:
        break;
    }
    switch (d) {
    case DIM_H:
        return {"h", ""};
    case DIM_T_W:
        return {"t", "w"};
    case DIM_B_FO:
        return {"b", one || !two_flanges ? "f" : "fo"};
    case DIM_T_FO:
        return {"t", one || !two_flanges ? "f" : "fo"};
    case DIM_B_FU:
        return {"b", one ? "f" : "fu"};
    case DIM_T_FU:
        return {"t", one ? "f" : "fu"};
    case DIM_B_UO:
        return {"b", one ? "ü" : "üo"};
    default:
        return {"b", one ? "ü" : "üu"};
    }
}

// Why the dimensions describe no section of the type, with the values: in a box as plain
// text (a subscript follows its letter, as in "tf"), in the list with the subscript marked.
struct Reason {
    std::string box, list;
    const Profile_Record *rec;

    Reason &Text(const char *text) {
        box += text;
        list += text;
        return *this;
    }
    Reason &Name(Dimension d) {
        Symbol s = _Symbol(rec, d);
        box += s.letter;
        box += s.sub;
        list += s.letter;
        if (*s.sub)
            list += std::string("╬\\") + s.sub + "╬r";
        return *this;
    }
    // mm with the decimals it has, up to three.
    Reason &Millimetres(double value) {
        char number[64];
        snprintf(number, sizeof number, "%.3f", value);
        char *end = number + strlen(number);
        while (end > number && end[-1] == '0')
            *--end = '\0';
        if (end > number && end[-1] == '.')
            *--end = '\0';
        if (strcmp(number, "-0") == 0)
            strcpy(number, "0");
        return Text(number).Text(" mm");
    }
    // "<d> = <value> mm (fehlt)".
    bool Missing(Dimension d) {
        if (!_Missing(_Value(rec, d)))
            return false;
        Name(d).Text(" = ").Millimetres(_Value(rec, d)).Text(" (fehlt)");
        return true;
    }
};

// The dimensions missing among those given, the first one named; true when one is.
bool _Any_Missing(Reason *why, std::initializer_list<Dimension> dimensions) {
    for (Dimension d : dimensions)
        if (why->Missing(d))
            return true;
    return false;
}

// "<a> = <value> mm > <b> = <value> mm" when a > b, or "... > <b>/2 = ..." when a > b/2.
bool _Exceeds(Reason *why, Dimension a, Dimension b, bool half) {
    const double left = _Value(why->rec, a), right = _Value(why->rec, b) / (half ? 2.0 : 1.0);
    if (!(left > right))
        return false;
    why->Name(a).Text(" = ").Millimetres(left).Text(" > ").Name(b);
    why->Text(half ? "/2 = " : " = ").Millimetres(right);
    return true;
}

// Both flanges' thicknesses against the height: "tf > h/2" where they are equal.
bool _Flanges_Exceed_Height(Reason *why) {
    const Profile_Record *rec = why->rec;
    if (!(rec->t_fo + rec->t_fu > rec->h))
        return false;
    if (rec->t_fo == rec->t_fu)
        return _Exceeds(why, DIM_T_FO, DIM_H, true);
    why->Name(DIM_T_FO).Text(" + ").Name(DIM_T_FU).Text(" = ").Millimetres(rec->t_fo + rec->t_fu);
    why->Text(" > ").Name(DIM_H).Text(" = ").Millimetres(rec->h);
    return true;
}

} // namespace

// The section's error with the rule it breaks: into the list, and on request into a box
// titled with what it is about.
static int _Report_Section_Error(const Reason &why, FILE *out, int show, const char *prefix) {
    static const char *const What = "Fehler bei der Querschnittsbeschreibung";
    Write_Oli_Text(out, "%s%s%s: %s %s\n", Oli_Line_Prefix, prefix, What, why.list.c_str(),
                   Get_Red_Exclamation_Mark());
    if (show) {
        char text[400];
        snprintf(text, sizeof text, "%s%s:", prefix, What);
        Init_Message();
        Set_Message_Title("Querschnitt");
        Fill_Message(text);
        Fill_Message(why.box.c_str());
        Draw_Message();
    }
    return 1;
}

// Corrections and fields set whatever the outcome; true when the dimensions describe a
// section of the type, else false with the rule broken in *why.
static bool _Check_Type(Profile_Record *rec, Reason *why) {
    why->rec = rec;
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
        return !_Any_Missing(why, {DIM_T_FO, DIM_B_FO, DIM_B_FU, DIM_T_W}) &&
               !_Flanges_Exceed_Height(why);
    case 11:
    case 15:
        if (rec->b_fo < rec->t_w)
            rec->b_fo = rec->t_w;
        if (_Missing(rec->r2))
            rec->r2 = 0.0;
        rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        return !_Any_Missing(why, {DIM_T_FO, DIM_B_FO, DIM_T_W}) &&
               !_Exceeds(why, DIM_T_FO, DIM_H, false);
    case 3:
        rec->butt_o = rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        if (_Any_Missing(why, {DIM_T_FO, DIM_T_W}))
            return false;
        if (rec->b_fo < rec->t_w) {
            why->Name(DIM_B_FO).Text(" = ").Millimetres(rec->b_fo).Text(" < ").Name(DIM_T_W);
            why->Text(" = ").Millimetres(rec->t_w);
            return false;
        }
        return !_Exceeds(why, DIM_T_FO, DIM_H, false);
    case 6:
    case 12:
    case 14:
        rec->butt_o = rec->butt_u = 0;
        rec->b_fu = rec->t_fu = 0.0;
        return !_Any_Missing(why, {DIM_T_FO, DIM_T_W}) &&
               !_Exceeds(why, DIM_T_W, DIM_B_FO, false) && !_Exceeds(why, DIM_T_FO, DIM_H, true);
    case 9:
        rec->rolled = 1;
        rec->a_o = rec->a_u = rec->r2 = 0.0;
        rec->butt_o = rec->butt_u = 0;
        rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Any_Missing(why, {DIM_T_W}) && !_Exceeds(why, DIM_T_W, DIM_H, true);
    case 8:
        rec->b_fu = rec->b_fo;
        rec->t_fu = rec->t_fo;
        rec->butt_o = rec->butt_u = 0;
        rec->a_u = rec->a_o;
        return !_Any_Missing(why, {DIM_T_W, DIM_B_FO, DIM_T_FO, DIM_H});
    case 1:
        rec->rolled = 1;
        _No_Welds(rec);
        rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Any_Missing(why, {DIM_T_W, DIM_H});
    case 2:
        rec->rolled = 1;
        _No_Welds(rec);
        rec->t_w = rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        return !_Any_Missing(why, {DIM_H});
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
        if (_Exceeds(why, DIM_B_UO, DIM_B_FO, true) || _Exceeds(why, DIM_B_UU, DIM_B_FU, true))
            return false;
        if (3.0 * std::fabs(rec->b_fo - rec->b_fu) > rec->h) {
            why->Text("3·|").Name(DIM_B_FO).Text(" - ").Name(DIM_B_FU).Text("| = ");
            why->Millimetres(3.0 * std::fabs(rec->b_fo - rec->b_fu)).Text(" > ").Name(DIM_H);
            why->Text(" = ").Millimetres(rec->h);
            return false;
        }
        return !_Any_Missing(why, {DIM_T_FO, DIM_B_FO, DIM_T_FU, DIM_B_FU, DIM_T_W}) &&
               !_Flanges_Exceed_Height(why);
    case 17:
        _Correct_Trough(rec);
        rec->rolled = 0;
        _No_Welds(rec);
        return !_Any_Missing(why, {DIM_B_FO, DIM_T_FO, DIM_B_FU, DIM_T_W}) &&
               !_Exceeds(why, DIM_T_FO, DIM_H, false);
    default: {
        char text[80];
        snprintf(text, sizeof text, "unbekannter Profiltyp %d", rec->type);
        why->Text(text);
        return false;
    }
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
    Reason why{};
    if (!_Check_Type(rec, &why))
        return _Report_Section_Error(why, out, show, prefix);
    _Weld_Minimum(rec, out, prefix);
    if (!_Is_I_Like(rec->type) && rec->type != 16)
        rec->a_u = rec->a_o;
    _Hot_Formed(rec);
    _Section_Values(rec, out);
    double t = Get_Profile_Max_Thickness(rec);
    return Prepare_Steel_Material(&rec->material, t, out, show, prefix) ? 1 : 0;
}
