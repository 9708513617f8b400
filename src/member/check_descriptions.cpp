// Descriptions of a host's member check. Every line starts with a blank and the two-blank
// line prefix; Greek letters are the output font's single bytes.
#include "member/check_descriptions.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/text_stream.h"
#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "member/check_data.h"
#include "member/check_section_build.h"
#include "member/check_selection.h"
#include "member/check_settings.h"
#include "member/member_check.h"
#include "model/check_records.h"
#include "profile/section_shape.h"
#include "section/dwqb_model.h"
#include "section/line_tsv.h"

namespace {

// The three handles are shared by the whole process. The writers print to the first and hand the
// other two to the section builder, so a host sets them before it calls a writer. Without a
// description stream the sections are still built, but nothing is printed.
FILE *_stream = nullptr;
FILE *_section_file = nullptr;
FILE *_messages = nullptr;

const char *const P = "  "; // line prefix
// The letters go into the texts as %s arguments. Inside a format text a hexadecimal escape would
// take in a following hex digit, so the byte C1 followed by the letter a would be read as one
// longer escape.
const char *const GAMMA = "\xC0", *const ETA = "\xC1", *const ZETA = "\xD3", *const ALPHA = "\xBA",
                  *const BETA = "\xBB", *const SIGMA = "\xCC", *const TAU = "\xD6";

int _Print(const char *format, ...) __attribute__((format(printf, 1, 2)));
int _Print(const char *format, ...) {
    if (!_stream)
        return 0;
    va_list ap;
    va_start(ap, format);
    const int n = vfprintf(_stream, format, ap);
    va_end(ap);
    return n;
}

// The host's section at mid-length: key record, values with their dimension slots, name.
struct Section_View {
    int32_t request[CHECK_REQUEST_WORDS];
    Section_Check_Values values;
    char name[48];
};

// The view holds its own copy of the values, so it stays usable when the caller's record changes.
// The type starts at -1, the code of a section given only by its values. The copy comes before the
// look-up gets the slots, because a later copy would overwrite anything the look-up puts there.
// Without a shape the result is false.
bool _View(const Section_Shape *shape, const Section_Check_Values *values, Section_View *v) {
    memset(v, 0, sizeof *v);
    v->request[0] = -1;
    v->request[REQUEST_TYPE] = -1;
    if (values)
        v->values = *values;
    return shape && Get_Section_At_Position(shape, 0.5, v->request, v->values.slot, v->name);
}

// Asks the hook for the host's section.
bool _Hook_View(void *host, Section_View *v) {
    // The records are static and so are cleared on each call; a field the hook leaves alone would
    // otherwise still hold the previous member's value. Two threads must not run the writers at
    // the same time.
    static Section_Shape shape;
    static Section_Check_Values values;
    static Check_Name_Record name;
    Init_Section_Shape(&shape);
    memset(&values, 0, sizeof values);
    memset(&name, 0, sizeof name);
    if (!Call_Section_Check_Hook(host, &shape, &values, &name)) {
        // The callers pass static views, so a refused call empties the view instead of leaving the
        // last member's section in it.
        memset(v, 0, sizeof *v);
        return false;
    }
    return _View(&shape, &values, v);
}

// Builds the check section; its result (> 0 a failure).
int _Build(Section_View *v, int spatial) {
    // A section with a negative type has no shape to build and is printed straight from its slots,
    // so it counts as a success. The builder keeps its tables while the key stays the same, which
    // lets a writer call this twice for one section at little cost.
    const int type = v->request[REQUEST_TYPE];
    if (type < 0)
        return 0;
    return Prepare_Check_Section(v->request, v->name, v->values.slot,
                                 Resolve_Section_Build_Mode(type, spatial), _section_file,
                                 _messages);
}

// The build comes first because DWQB_Values belongs to the section built last. The factor 10 turns
// centimetres into millimetres, so 1.5 gives 15. A section given by its values, or one that cannot
// be built, yields 0.
double _T_Max(Section_View *v, int spatial) {
    if (v->request[REQUEST_TYPE] < 0 || _Build(v, spatial) > 0)
        return 0;
    return 10 * DWQB_Values.value[DWQB_V_T_MAX];
}

const char *_Code_Text(int code) {
    switch (code) {
    case 1:
        return " (EN 1993)";
    case 2:
        return " (EN 1999)";
    case 0:
        return " (DIN 18800)";
    default:
        // The text is split because two question marks before a closing parenthesis form a
        // trigraph, which older language standards replace by a square bracket.
        return " ("
               "?????"
               ")";
    }
}

struct Material {
    int code, key;
    double f_y;
    const char *grade_name;
};

// The low 16 bits of the first selector word are the code; Write_Check_Method reads switches from
// the higher bits. Code 1 adds 0x10000 to the grade key, so grade 5 becomes 0x10005 there and
// stays 5 for the other codes. The thickness t is in millimetres and enters only the steel
// strength, so it must be known before this call.
Material _Material(const int32_t *selector, const Section_View *v, double t) {
    Material m;
    m.code = selector ? selector[0] & 0xFFFF : 1;
    m.key = (v->request[REQUEST_GRADE] & 0xFFFF) | (m.code == 1 ? 0x10000 : 0);
    // Without a selector the strength is a fixed 235 and the grade is shown as unknown, while the
    // code stays 1.
    if (!selector) {
        m.f_y = 235;
        m.grade_name = "?????";
    } else if (m.code == 2) {
        m.f_y = Get_Alu_Grade_f_o(m.key);
        m.grade_name = Get_Alu_Grade_Name(m.key);
    } else {
        // A code other than 0, 1 and 2 still gets a steel strength, but its grade is shown as
        // unknown.
        m.f_y = Get_Steel_Grade_fy(m.key, t);
        m.grade_name = m.code == 0 || m.code == 1 ? Get_Steel_Grade_Name(m.key) : "?????";
    }
    if (!m.grade_name)
        m.grade_name = "?????";
    return m;
}

const char *_Type_Name(int type) {
    static const char *const names[15] = {"",
                                          "I-Querschnitt",
                                          "T-Querschnitt",
                                          "U-Querschnitt",
                                          "M-Querschnitt",
                                          "L-Querschnitt",
                                          "Z-Querschnitt",
                                          "Rohr",
                                          "doppeltsymm. Kasten",
                                          "Pi-Querschnitt",
                                          "einfachsymm. Kasten",
                                          "Flacheisen",
                                          "Rundstahl",
                                          "allg. I-Querschnitt",
                                          "gedrehter I-Querschnitt"};
    // Entry 0 is a filler that lets the type code index the table directly. User sections (99) and
    // other codes outside 1 to 14 give the placeholder.
    return type >= 1 && type <= 14 ? names[type] : "?????";
}

// Turns the internal type code into the number printed for the user, which differs between spatial
// and plane checks. The spatial numbers only exchange three codes: 11 prints as 12, 12 as 13 and
// 13 as 11.
int _Type_Number(int type, int spatial) {
    if (spatial) {
        if (type == 12)
            return 13;
        if (type == 13)
            return 11;
        if (type == 11)
            return 12;
        return type;
    }
    // Several types share a plane number, for example 2 and 4 both print 2, so the type cannot be
    // recovered from the printed number. The type name is printed beside it.
    static const int plane[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
    return type >= 1 && type <= 14 ? plane[type] : type;
}

// Open sections store h, b, t_w, t_f (the order their models read); the line names them
// h, s, b, t. The tube's wall is the third field, as the shape's description stores it.
int _Dimension_Line(int type, const float *d) {
    const double s_box = d[1] / 2; // two webs share the stored thickness
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14:
        return _Print("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1],
                      d[3]);
    case 7:
        // The outer diameter is stored but radii are printed: a diameter of 20 with a wall of 1
        // gives 10.0 and 9.0.
        return _Print("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", d[0] / 2, d[0] / 2 - d[2]);
    case 8:
        return _Print("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm",
                      d[0], s_box, d[2], d[3], d[4]);
    case 9:
    case 10:
        _Print("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = "
               "%.1f cm",
               d[0], s_box, d[2], d[3], d[4]);
        // The remaining dimensions go on a second line. The line break stands in front because the
        // caller ends the last dimension line itself.
        if (type == 9)
            return _Print("\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm", P,
                          d[5], d[6], d[7]);
        return _Print("\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm", P, d[5], d[6]);
    case 11:
        return _Print("h = %.1f cm,  b = %.1f cm", d[0], d[1]);
    case 12:
        return _Print("d = %.1f cm", d[0]);
    case 13:
        return _Print("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  "
                      "b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm",
                      d[0], d[1], d[2], d[3], d[4], d[5]);
    default:
        return _Print("?????");
    }
}

// The section part of the description on a view whose section is built.
int _Describe(Section_View *v, int spatial) {
    // The order of the tests matters. A negative type and the user section come before the
    // catalogue count, and the count comes before the type code, so a catalogue profile is shown
    // by its name even if a type code is set. The negative type ends its own line and returns; the
    // other branches leave the line open for the common line end.
    const int type = v->request[REQUEST_TYPE];
    const int count = v->request[REQUEST_COUNT];
    const float *slot = v->values.slot;
    int n = _Print(" %s", P);
    if (type < 0) {
        // These slots are in square and cubic metres: 0.005 prints as 50.0 cm2, and a modulus of
        // -0.0002 as 200.0 cm3, since moduli are shown without their sign.
        return _Print("Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  "
                      "W╬\\u╬r = %.1f cm╬/3╬r\n",
                      slot[20] * 1e4, fabs(slot[22] * 1e6), fabs(slot[23] * 1e6));
    }
    if (type == 99) {
        // The builder reads this name from the section file, so it belongs to this section only
        // after its build.
        n = _Print("Benutzerdefinierter Querschnitt aus Q9-PROFA: %s", DWQB_Definition.name);
    } else if (count > 0) {
        char profile[36];
        // The profile name starts at the fifth character, and a minus in the first one marks a
        // turned profile. The test keeps an empty record from being read behind its end.
        Copy_String_Bounded(v->name[0] ? v->name + 4 : "", profile, sizeof profile, 3);
        const bool turned = v->name[0] == '-';
        n = _Print("Profil %s", profile);
        if (spatial) {
            if (turned)
                n = _Print(" (90° gedreht)");
        } else {
            // In a plane check the turn is expressed as a change of the bending axis, not as a
            // rotation.
            n = _Print(", Biegung um die %s-Achse", turned ? "z" : "y");
        }
    } else if (type > 0) {
        n = _Print(spatial ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d",
                   _Type_Number(type, spatial));
        _Print(":  %s", _Type_Name(type));
        _Print("\n %sQuerschnittsgeometrie:  ", P);
        n = _Dimension_Line(type, slot + CHECK_VALUE_FIRST);
    }
    n = _Print("\n");
    if (type == 0)
        return n;
    // These are the shared results of the last build, so no other section may be built between the
    // build and these prints.
    const double *val = DWQB_Values.value;
    _Print(" %sQuerschnittswerte:  ", P);
    if (!spatial)
        return _Print("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", val[DWQB_V_A], val[DWQB_V_IY]);
    n = _Print("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = "
               "%.1f cm╬/4╬r\n",
               val[DWQB_V_A], val[DWQB_V_IY], val[DWQB_V_IZ], val[DWQB_V_IYZ]);
    // The angle is in radians and 0.001 is about 0.06 degrees. Below it the principal axes
    // practically coincide with the section's own axes, and the line would repeat the values
    // above.
    if (fabs(val[DWQB_V_PHI]) > 0.001)
        n = _Print(" %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f "
                   "cm╬/4╬r,  %s = %.2f °\n",
                   P, ETA, val[DWQB_V_I1], ZETA, val[DWQB_V_I2], ALPHA,
                   val[DWQB_V_PHI] * 57.29577951308232);
    return _Print(" %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f "
                  "cm╬/6╬r\n",
                  P, val[DWQB_V_IT], val[DWQB_V_IW]);
}

void _Fire_Line(const Section_View *v, double f_y) {
    const double k = v->values.k_y_theta;
    _Print(" %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * "
           "%.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r",
           P, v->values.fire_temperature, f_y, k, f_y * k);
}

} // namespace

void Set_Check_Description_Stream(FILE *stream) {
    _stream = stream;
}

FILE *Get_Check_Description_Stream(void) {
    return _stream;
}

// Only sections of type 99 read this file; without it their build fails with 99.
void Set_Check_Description_Section_File(FILE *file) {
    _section_file = file;
}

void Set_Check_Description_Messages(FILE *messages) {
    _messages = messages;
}

// Takes the shape and values from its arguments and not from the hook. A section that cannot be
// taken at mid-length gives 1.
int Write_Check_Section_Description(const int32_t *selector, void *host, const Section_Shape *shape,
                                    const Section_Check_Values *values,
                                    const Check_Name_Record *name, int spatial) {
    (void)selector;
    (void)host;
    (void)name;
    static Section_View v;
    if (!_View(shape, values, &v))
        return 1;
    const int built = _Build(&v, spatial);
    if (built > 0)
        return built;
    return _Describe(&v, spatial);
}

// The steps depend on each other: the check mask needs the view, the largest thickness needs the
// built section, and the strength needs that thickness. A failed build drops the section lines
// only; the material line and the interaction or plate values still appear.
int Write_Check_Material(const int32_t *selector, void *host, int spatial) {
    static Section_View v;
    if (!_Hook_View(host, &v))
        return 0;
    const int mask = Get_Section_Check_Mask(selector, v.request, v.name, &v.values, spatial);
    const double t_max = _T_Max(&v, spatial);
    const Material m = _Material(selector, &v, t_max);
    int n = _Print(" %sMaterial%s", P, _Code_Text(m.code));
    n = _Print(":  %s %s,  t╬\\max╬r = %.0f mm", m.code == 2 ? "Aluminium" : "Stahl",
               m.code >= 0 && m.code <= 2 ? m.grade_name : "?????", t_max);
    // In a fire check the strength gets a line of its own with its reduction; otherwise it is
    // appended to the material line.
    if (mask & 0x400) {
        _Print("\n");
        _Fire_Line(&v, m.f_y);
    } else {
        _Print(",  f╬\\y,k╬r = %.0f MN/m╬/2╬r", m.f_y);
    }
    n = _Print("\n");
    const int built = _Build(&v, spatial);
    if (built <= 0)
        n = _Describe(&v, spatial);
    // The first slots hold the interaction values in metres and kilonewtons, and their meaning
    // changes with the condition. Slot 3, for instance, is a modulus in m3 for condition 1 and a
    // length in m for condition 2, so each case applies its own factors.
    const float *c = v.values.slot;
    if (mask & 0x1) {
        const int cond = v.request[REQUEST_INTERACTION];
        _Print(" %sInteraktionsbedingung %d:", P, cond);
        switch (cond) {
        case 1:
            _Print("  Biegung um y-Achse - doppeltsymmetrische I-Profile");
            _Print("\n %sInteraktionswerte:  ", P);
            _Print("A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r",
                   c[0] * 1e4, c[1] * 100, c[2] * 100, c[3] * 1e6);
            break;
        case 2:
            _Print("  Biegung um y-Achse - einfachsymmetrisch");
            _Print("\n %sInteraktionswerte:  ", P);
            _Print("A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  "
                   "h╬\\S╬r = %.1f cm",
                   c[0] * 1e4, c[1] * 1e4, c[2] * 1e4, c[3] * 100);
            break;
        case 3:
            _Print("  Biegung um y-Achse - doppeltsymmetrisch");
            _Print("\n %sInteraktionswerte:  ", P);
            _Print("A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", c[0] * 1e4,
                   c[1] * 1e4, c[2] * 100);
            break;
        case 4:
            _Print("  Biegung um z-Achse - doppeltsymmetrisch");
            _Print("\n %sInteraktionswerte:  ", P);
            _Print("A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", c[0] * 1e4,
                   c[1] * 1e4, c[2] * 100);
            break;
        case 5:
            _Print("  Biegung um y- und z-Achse - Kreisring");
            _Print("\n %sInteraktionswerte:  ", P);
            _Print("d╬\\M╬r = %.1f cm,  t = %.1f cm", c[0] * 100, c[1] * 100);
            break;
        default:
            break;
        }
        // Slot 4 is the strength for whichever condition was printed, in kN/m2: 213600 prints as
        // 213.6. The return after it means that the plate data below are left out when interaction
        // values are shown.
        _Print(",  %s╬\\S╬r = %.1f MN/m╬/2╬r", BETA, c[4] * 0.001);
        return _Print("\n");
    }
    if (mask & 0x100000) {
        const TSV_Check_Record &t = v.values.tsv;
        // The low four bits of the key choose the shape: 2 or 3 plates, 14 a ring or round bar, 15
        // a flat and 1 a tube. Other kinds get only the shape factors.
        const int kind = t.key & 0xF;
        if (kind == 2 || kind == 3) {
            _Print(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, "
                   "Hauptachsendrehwinkel %s = %.2f °:\n",
                   P, kind, ALPHA, DWQB_Values.value[DWQB_V_PHI] * 57.29577951308232);
            // Centres stand in pairs at 2 to 7 and sizes in pairs at 8 to 13, in the order upper
            // plate, web, lower plate. A plate without width or thickness is absent and skipped.
            // Positions are printed from the web centre: an upper plate at y = 3 with the web at 1
            // gives 2.00.
            const float *d = t.dims;
            if (d[8] > 0 && d[9] > 0)
                _Print(" %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = "
                       "%.2f cm\n",
                       P, d[8], d[9], d[2] - d[4], d[3] - d[5]);
            if (d[10] > 0 && d[11] > 0)
                _Print(" %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", P, d[10], d[11]);
            if (d[12] > 0 && d[13] > 0)
                _Print(" %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = "
                       "%.2f cm\n",
                       P, d[12], d[13], d[6] - d[4], d[7] - d[5]);
        } else if (kind == 14) {
            // A wall of 0 stands for a solid bar and is taken as half the diameter. The inner
            // diameter is tested against a relative bound, 0.0001 cm for a diameter of 10 cm, so
            // that rounding does not turn a solid bar into a ring.
            const double d = t.p[0], wall = t.p[1] > 0 ? t.p[1] : d / 2;
            if (d - 2 * wall < d * 0.00001)
                _Print(" %sRundstahl-Querschnitt:  d = %.2f cm\n", P, d);
            else
                _Print(" %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", P, d,
                       d - 2 * wall);
        } else if (kind == 15) {
            _Print(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", P, t.p[0], t.p[1]);
        } else if (kind == 1) {
            _Print(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", P, t.p[0], t.p[1]);
        }
        if (spatial)
            return _Print(
                " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", P,
                ALPHA, ETA, t.dims[14], ALPHA, ZETA, t.dims[15]);
        return _Print(" %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", P, ALPHA, t.dims[14]);
    }
    return n;
}

// Covers tubes and round bars (types 7 and 12) only; other sections write nothing and return 0. No
// section is built here, because the diameter comes from the view, in centimetres, and is printed
// in millimetres.
int Write_Check_Material_Short(const int32_t *selector, void *host) {
    static Section_View v;
    if (!_Hook_View(host, &v))
        return 0;
    const int type = v.request[REQUEST_TYPE];
    if (type != 7 && type != 12)
        return 0;
    const double d = v.values.slot[CHECK_VALUE_FIRST] * 10;
    const Material m = _Material(selector, &v, d);
    _Print(" %sMaterial%s", P, _Code_Text(selector ? m.code : 1));
    return _Print(":  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n",
                  m.code == 2 ? "Aluminium" : "Stahl", m.grade_name, d, m.f_y);
}

// Describes the proof first and the buckling lengths after it; bits 0x20000 and 0x40000 of the
// selector each switch one part off. The plastic variants are tested in a fixed order and the
// first one whose mask bit is set is printed. If none is set, the proof is described as elastic.
int Write_Check_Method(void *host, const Member_Check_Data *check, double unused_1, double unused_2,
                       double unused_3, int spatial) {
    (void)unused_1;
    (void)unused_2;
    (void)unused_3;
    int32_t selector[2];
    Get_Check_Code_Selector_Pair(check, selector);
    const int code = selector[0] & 0xFFFF;
    // Without check values the factor is 1. For kind 214 a positive third value takes the place of
    // the first.
    double gamma_M = check && check->values && check->n_values > 0 ? check->values[0] : 1.0;
    if (check && check->kind == 214 && check->n_values > 2 && check->values[2] > 0)
        gamma_M = check->values[2];
    static Section_View v;
    if (!_Hook_View(host, &v))
        return 0;
    const int mask = Get_Section_Check_Mask(selector, v.request, v.name, &v.values, spatial);
    const double t_max = _T_Max(&v, spatial);
    const Material m = _Material(selector, &v, t_max);
    const bool eurocode = code == 1 || code == 2;
    int n = 0;
    double k = 1;
    // The fire factor is printed and then carried into the design strengths below; outside a fire
    // check it stays 1.
    if (mask & 0x400) {
        _Fire_Line(&v, m.f_y);
        n = _Print("\n");
        k = v.values.k_y_theta;
    }
    // A strength of 235 with a factor of 1.1 gives 213.64, and divided by the root of three
    // 123.34. A partial factor of 0 or less gives 0 for both instead of a division by zero.
    const double f_yd = gamma_M > 0 ? m.f_y * k / gamma_M : 0, tau_Rd = f_yd / sqrt(3.0);
    const Section_Check_Values &val = v.values;
    auto strength = [&]() {
        _Print(" %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n",
               P, GAMMA, gamma_M, f_yd, TAU, tau_Rd);
    };
    // The printed factor is the plastic shape factor divided by 1.25 and at least 1: a shape
    // factor of 1.5 gives 1.2, one of 1.14 gives 1.0. At 1.25 both branches meet, so there is no
    // jump.
    auto limit_755 = [&]() {
        if (mask & 0x200000) {
            _Print(eurocode ? " %s Keine Begrenzung der Grenzbiegemomente.\n"
                            : " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
                   P);
            return;
        }
        const double a_y = val.tsv.dims[14], a_z = val.tsv.dims[15];
        _Print(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", P);
        _Print("  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", GAMMA, ETA,
               a_y > 1.25 ? 0.8 * a_y : 1.0, GAMMA, ZETA, a_z > 1.25 ? 0.8 * a_z : 1.0);
    };
    if (!(selector[0] & 0x20000)) {
        if (mask & 0x1) {
            _Print(eurocode ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                            : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                   P, v.request[REQUEST_INTERACTION]);
            n = _Print(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", GAMMA, gamma_M, BETA,
                       gamma_M > 0 ? val.slot[4] / gamma_M * 0.001 : 0);
        } else if (mask & 0x400000) {
            _Print(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", P);
            // The option is a bit set held in a float, so it is rounded to an integer before a bit
            // can be tested.
            if ((int)lroundf(val.plo_options[0]) & 0x2)
                _Print(", ohne Iteration der Schubausnutzung");
            else
                _Print(", Iteration der Schubausnutzung (tol = %.3g)", val.plo_tolerance);
            _Print(":\n");
            strength();
            limit_755();
        } else if (mask & 0x1000000) {
            _Print(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren\n",
                   P);
            strength();
            limit_755();
            // The table writer gets the stream itself and does not go through _Print, so the null
            // test has to stand here.
            if (_stream)
                Write_Section_Line_Table(_stream, 0, P);
        } else if (mask & 0x100000) {
            const int key = val.tsv.key;
            // The key bits above the shape tell about redistribution: 0x13 is three plates with
            // it, 0x03 three plates without.
            _Print(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s\n", P,
                   ((key >> 4) & 0xFFFFF) == 1 ? " mit Umlagerung" : " ohne Umlagerung");
            strength();
            limit_755();
            // Limit forces of the plates in kN and m: strengths in kN/m2.
            const double s = f_yd * 1000, t_R = tau_Rd * 1000;
            const int kind = key & 0xF;
            const float *d = val.tsv.dims;
            if (kind == 2 || kind == 3) {
                const double b[3] = {d[8] * 0.01, d[10] * 0.01, d[12] * 0.01};
                const double t[3] = {d[9] * 0.01, d[11] * 0.01, d[13] * 0.01};
                double sum = 0;
                // The term b * t^3 measures a plate's torsional stiffness, and its share of the
                // sum is printed as the last ratio. Plates of 20 x 1 and 10 x 2 have terms of 20
                // and 80, hence 0.20 and 0.80.
                for (int i = 0; i < 3; i++)
                    sum += b[i] * t[i] * t[i] * t[i];
                _Print(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", P);
                static const char *const fmt[3] = {
                    " %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  "
                    "M╬\\pl,o╬r = %.2f,  I╬\\T,o╬r/I╬\\T╬r = %.2f",
                    " %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  "
                    "M╬\\pl,s╬r = %.2f,  I╬\\T,s╬r/I╬\\T╬r = %.2f",
                    " %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  "
                    "M╬\\pl,u╬r = %.2f,  I╬\\T,u╬r/I╬\\T╬r = %.2f"};
                const double e[3] = {(d[2] - d[4]) * 0.01, 0, (d[6] - d[4]) * 0.01};
                for (int i = 0; i < 3; i++) {
                    const double A = b[i] * t[i], N_pl = s * A;
                    // The torsional limit is the shear strength times t^2 * (2b - t) / 4, which is
                    // 9.75e-6 m3 for a plate of 20 x 1 cm. The bending limit N * b / 4 is the one
                    // in the plate's own plane.
                    _Print(fmt[i], P, t_R * A, t_R * (2 * b[i] - t[i]) / 4 * t[i] * t[i], N_pl,
                           N_pl * b[i] / 4, sum > 0 ? b[i] * t[i] * t[i] * t[i] / sum : 0);
                    // The flange's sideways offset from the web is given relative to half its
                    // width: 2.5 cm on a width of 20 cm prints 0.25. The web is the reference and
                    // has no such value.
                    if (i != 1)
                        _Print(",  %s╬\\%s╬r = %.2f", "\xBE", i == 0 ? "o" : "u",
                               b[i] > 0 ? 2 * e[i] / b[i] : 0);
                    _Print("\n");
                }
            } else if (kind == 15) {
                const double h = val.tsv.p[0] * 0.01, bb = val.tsv.p[1] * 0.01;
                // The torsion term needs the thin side squared whichever way the flat stands, so
                // the sides are ordered for it. The two bending moments keep h and b.
                const double hi = fmax(h, bb), lo = fmin(h, bb);
                _Print(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
                       "M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n",
                       P, t_R * h * bb, t_R * (2 * hi - lo) / 4 * lo * lo, s * h * bb,
                       s * bb * h * h / 4, s * h * bb * bb / 4);
            } else if (kind == 1 || kind == 14) {
                // The factor 0.005 halves the diameter and turns centimetres into metres. A
                // missing wall means a solid bar, and a wall thicker than the radius is held at an
                // inner radius of 0. A solid bar of 10 cm has a3 = 1.25e-4, so its moment is the
                // strength times 1.667e-4 m3, the same as d^3 / 6.
                const double r_a = val.tsv.p[0] * 0.005;
                const double wall = val.tsv.p[1] > 0 ? val.tsv.p[1] * 0.01 : r_a;
                const double r_i = fmax(0, r_a - wall);
                const double a2 = r_a * r_a - r_i * r_i, a3 = r_a * r_a * r_a - r_i * r_i * r_i;
                _Print(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
                       "M╬\\pl╬r = %.2f kNm\n",
                       P, 2 * t_R * a2, t_R * 2 * M_PI / 3 * a3, s * M_PI * a2, s * 4.0 / 3 * a3);
            }
        } else {
            if (code == 1)
                _Print(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", P, GAMMA,
                       gamma_M);
            else if (code == 2)
                _Print(
                    " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f",
                    P, GAMMA, gamma_M, Get_Alu_Constant_C());
            else
                _Print(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", P, GAMMA, gamma_M);
            if (mask & 0x31C) {
                _Print(",  Ausnutzung aus ");
                const char *sep = "";
                if (mask & 0x4)
                    _Print("%s%s", sep, SIGMA), sep = ", ";
                if (mask & 0x8)
                    _Print("%s%s", sep, TAU), sep = ", ";
                if (mask & 0x10)
                    _Print("%s%s╬\\v╬r", sep, SIGMA);
            }
            if (mask & 0xE0) {
                _Print("\n %sÖrtlich begrenzte Plastizierung nach ", P);
                const char *sep = "";
                if (mask & 0x20)
                    _Print("%sEl. 747", sep), sep = ", ";
                if (mask & 0x40)
                    _Print("%sEl. 749", sep), sep = ", ";
                if (mask & 0x80)
                    _Print("%sEl. 750", sep);
            }
            n = _Print("\n");
        }
        n = _Print(" %s%sGrenzwerte grenz (%s)\n", P, mask & 0x1000 ? "" : "keine ",
                   eurocode || (Get_Check_Symbol_Flag() & 1) ? "c/t" : "b/t");
    }
    if (!(selector[0] & 0x40000)) {
        for (int axis = 0; axis < 2; axis++) {
            // These bits belong to the check mask, not to the selector, although 0x20000 occurs in
            // both with different meanings.
            if (!(mask & (axis == 0 ? 0x10000 : 0x20000)))
                continue;
            if (spatial)
                _Print(" %sKnicken um die %s-Achse", P, axis == 0 ? ETA : ZETA);
            else
                _Print(axis == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus",
                       P);
            // The length is stored in metres: a factor of 0.7 on 5 m prints 0.70 * 500 cm = 350
            // cm.
            const double beta = val.buckling_factor[axis], L = val.buckling_length[axis] * 100;
            n = _Print(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", BETA, beta, L,
                       beta * L);
        }
    }
    return n;
}

int Get_Stored_Elastic_Check_Bits(const Section_Check_Values *values, int eurocode) {
    if (!values)
        return 0;
    // The words are whole numbers held in floats, which are exact up to 2^24, and must be rounded
    // before they are split. 196609 is 0x30001: its upper half 3 gives 0x4 and 0x8, its lower half
    // 1 gives 0x4 alone.
    auto half = [&](float w) {
        const long v = lroundf(w);
        return (int)(eurocode ? (v >> 16) & 0xFFFF : v & 0xFFFF);
    };
    const int stress = half(values->stress_word), limit = half(values->limit_word);
    int bits = 0;
    if (stress & 1)
        bits |= 0x4;
    if (stress & 2)
        bits |= 0x8;
    if (stress & 4)
        bits |= 0x10;
    if (limit & 0x7)
        bits |= 0x31C;
    return bits;
}

// Takes the stresses from the stored option words and not from the check mask, and builds no
// section. When the hook refuses, the headline is still written, without the list of stresses.
int Write_Elastic_Check_Headline(void *host, const Member_Check_Data *check) {
    if (!check)
        return 0;
    const bool eurocode = check->kind >= 211 && check->kind <= 214;
    const double gamma_M = check->values && check->n_values > 0 ? check->values[0] : 1.0;
    static Section_View v;
    const bool have = _Hook_View(host, &v);
    const int bits = have ? Get_Stored_Elastic_Check_Bits(&v.values, eurocode) : 0;
    _Print(eurocode ? " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"
                    : " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f",
           P, GAMMA, gamma_M);
    if (bits & 0x31C) {
        _Print(",  Ausnutzung aus ");
        // The separator is empty for the first entry and a comma afterwards, so the list comes out
        // right whichever of the stresses is missing.
        const char *sep = "";
        if (bits & 0x4)
            _Print("%s%s", sep, SIGMA), sep = ", ";
        if (bits & 0x8)
            _Print("%s%s", sep, TAU), sep = ", ";
        if (bits & 0x10)
            _Print("%s%s╬\\v╬r", sep, SIGMA);
    }
    return _Print("\n");
}

// The streams are only forgotten here, not closed; whoever opened them still has to do that.
void Reset_Check_Descriptions(void) {
    _stream = nullptr;
    _section_file = nullptr;
    _messages = nullptr;
}
