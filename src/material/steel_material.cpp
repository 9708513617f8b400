#include "material/steel_material.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/message_sink.h"
#include "base/numeric.h"
#include "base/text_stream.h"
#include "material/alu_grades.h"
#include "material/ec3_grades.h"
#include "material/nad_record.h"
#include "material/steel_grades.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"

// Shear modulus from E with nu = 0.3: G = E / 2.6.
static const double kShearFactor = 0.3846153846153846;

// The failed checks: the line of the output list and the short text of the
// message box. Every check compares a value with 1 or with another strength.
enum _Check {
    CHECK_FY,          // f_y < 1
    CHECK_FU_BELOW_FY, // f_u < f_y - 0.001
    CHECK_FO,          // f_o < 1
    CHECK_FU_BELOW_FO, // f_u < f_o - 1
    CHECK_E            // E < 1
};

struct _Check_Text {
    const char *list_format; // line prefix, part prefix, value, limit, not-ok mark
    const char *box_format;  // part prefix, value, limit
};

static const _Check_Text kCheckTexts[] = {
    {"%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n",
     "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"},
    {"%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n",
     "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"},
    {"%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n",
     "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"},
    {"%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n",
     "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"},
    {"%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n", "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"},
};

// Writes the check's line into the list and shows its message box, as asked.
static void _Report_Check(_Check check, FILE *list, int show_messages, const char *prefix,
                          double value, double limit) {
    const _Check_Text &text = kCheckTexts[check];
    if (list)
        Write_Oli_Text(list, text.list_format, Oli_Line_Prefix, prefix, value, limit,
                       Get_Not_Ok_Mark());
    if (show_messages) {
        char box[512];
        std::snprintf(box, sizeof box, text.box_format, prefix, value, limit);
        Show_Titled_Box("Material", box);
    }
}

// Pads the name with blanks to its full length (it may be unterminated when an
// owner filled all 26 bytes; the last byte is always made the terminator).
static void _Pad_Name(char *name) {
    size_t n = strnlen(name, STEEL_MATERIAL_NAME_LENGTH);
    std::memset(name + n, ' ', STEEL_MATERIAL_NAME_LENGTH - n);
    name[STEEL_MATERIAL_NAME_LENGTH] = '\0';
}

namespace {

void Set_Fresh_Steel_Material(Steel_Material *m) {
    std::memset(static_cast<void *>(m), 0, sizeof *m);
    m->kind = MATERIAL_KIND_EC3;
    std::memset(m->name, ' ', STEEL_MATERIAL_NAME_LENGTH);
    m->name[STEEL_MATERIAL_NAME_LENGTH] = '\0';
    m->beta_w = 0.8;
    m->E = 210000.0;
    m->alpha_T = 1.2;
    m->nu = 0.3;
    m->G = 210000.0 / 2.6;
}

Steel_Material Fresh_Material; // built once, padding cleared

} // namespace

// Every component record initialises a few materials per combination: a fresh record is
// copied from one built once, bytes and padding alike.
int Init_Steel_Material(Steel_Material *m) {
    if (!m)
        return 0;
    static const bool built = (Set_Fresh_Steel_Material(&Fresh_Material), true);
    (void)built;
    std::memcpy(static_cast<void *>(m), &Fresh_Material, sizeof *m);
    return 0;
}

void Reset_Steel_Material(Steel_Material *m) {
    if (!m)
        return;
    Init_Steel_Material(m);
    Prepare_Steel_Material(m, 0.0, nullptr, 0, nullptr);
}

void Copy_Steel_Material(const Steel_Material *src, Steel_Material *dst) {
    if (!dst)
        return;
    if (src == dst)
        return;
    if (!src) {
        Init_Steel_Material(dst);
        return;
    }
    // Byte for byte, padding included: records filled from equal materials stay equal keys of
    // the component result memories.
    std::memcpy(static_cast<void *>(dst), src, sizeof *dst);
}

// Picks fy/fu of the band of t from the record's own band values.
void Set_Steel_Material_For_Thickness(const Steel_Material *src, Steel_Material *dst, double t) {
    if (!dst)
        return;
    Copy_Steel_Material(src, dst);
    if (t < 40.001) {
        dst->fy = dst->fy_40;
        dst->fu = dst->fu_40;
    } else if (t < 80.001) {
        dst->fy = dst->fy_80;
        dst->fu = dst->fu_80;
    } else {
        dst->fy = dst->fy_over_80;
        dst->fu = dst->fu_over_80;
    }
}

static bool _Differ(double a, double b) {
    return std::fabs(a - b) > 0.01;
}

// Name and ec_grade are not compared: they follow from the rest.
int Compare_Steel_Material(const Steel_Material *a, const Steel_Material *b) {
    if (!a || !b)
        return 0;
    if (a->user_values != b->user_values || a->grade != b->grade || a->kind != b->kind)
        return 0;
    if (a->user_values) {
        if (_Differ(a->fy_40, b->fy_40) || _Differ(a->fu_40, b->fu_40) ||
            _Differ(a->fy_80, b->fy_80) || _Differ(a->fu_80, b->fu_80) ||
            _Differ(a->fy_over_80, b->fy_over_80) || _Differ(a->fu_over_80, b->fu_over_80) ||
            _Differ(a->E, b->E) || _Differ(a->beta_w, b->beta_w))
            return 0;
    }
    if (_Differ(a->fy, b->fy) || _Differ(a->fu, b->fu) || _Differ(a->nu, b->nu) ||
        _Differ(a->G, b->G) || _Differ(a->alpha_T, b->alpha_T))
        return 0;
    return 1;
}

// Kind 0 without user values: everything from the EC3 table. The table has no
// t > 80 mm column, so the 40-80 mm values also serve the thickest band. Under
// a national annex with its own rules the S420, S450 and S460 steels take the
// annex's weld correlation factors.
static int _Derive_EC3(Steel_Material *m, double t_eff) {
    int result = 0;
    if (m->grade < 0) {
        m->grade = 0;
        m->beta_w = 0.8;
        result = 1;
    }
    if (m->grade < EC3_STRUCTURAL_GRADE_COUNT) {
        const EC3_Grade &g = EC3_Grade_Table[m->grade];
        m->beta_w = g.beta_w;
        m->fy_40 = g.fy_40;
        m->fu_40 = g.fu_40;
        m->fy_80 = m->fy_over_80 = g.fy_80;
        m->fu_80 = m->fu_over_80 = g.fu_80;
        m->fy = t_eff < 40.001 ? g.fy_40 : g.fy_80;
        m->fu = t_eff < 40.001 ? g.fu_40 : g.fu_80;
        m->E = 210000.0;
    }
    m->alpha_T = 1.2;
    if (Get_EC3_Parameters()->variant != 0) {
        if (Is_Grade_S420(m->grade))
            m->beta_w = 0.88;
        else if (Is_Grade_S450_S460(m->grade))
            m->beta_w = 0.85;
    }
    return result;
}

// Kind 1 without user values: the old-standard table of the grade library, with
// its own thickness limit and weld factor. S450, S460 N/NL and S460 M/ML are not
// in that table and take the neighbouring grade.
static int _Derive_Library(Steel_Material *m, double t_eff) {
    int result = 0;
    if (m->grade < 0) {
        m->grade = 0;
        result = 1;
    }
    if (m->grade == 3 || m->grade == 7 || m->grade == 11)
        m->grade--;
    if (m->grade <= 10) {
        int id = Map_EC_Grade_To_Grade_Id(m->grade);
        const Steel_Grade *row = Get_Steel_Grade(id);
        m->fy = Get_Steel_Grade_fy(id, t_eff);
        m->fy_40 = Get_Steel_Grade_fy(id, 1.0);
        m->fy_80 = Get_Steel_Grade_fy(id, 41.0);
        m->fy_over_80 = Get_Steel_Grade_fy(id, 81.0);
        m->fu = m->fu_40 = m->fu_80 = m->fu_over_80 = row->f_u;
        m->beta_w = row->weld_factor;
    }
    m->E = 210000.0;
    m->alpha_T = 1.2;
    return result;
}

// Kind 2 without user values: f_o and f_u of the alloy for every band.
static void _Derive_Aluminium(Steel_Material *m) {
    const Alu_Grade *row = Get_Alu_Grade(m->grade);
    m->fy = m->fy_40 = m->fy_80 = m->fy_over_80 = row->f_o;
    m->fu = m->fu_40 = m->fu_80 = m->fu_over_80 = row->f_u;
    m->beta_w = 0.0;
    m->E = 70000.0;
    m->alpha_T = 2.3;
}

// The EC grade index 0..25 whose tabulated yield strength is nearest to fy, in
// the column of the thickness band; the lowest index wins a tie.
static int _Nearest_EC_Grade(double fy, double t_eff) {
    int best = 0;
    double best_distance = 0.0;
    for (int i = 0; i < EC3_STRUCTURAL_GRADE_COUNT; i++) {
        const EC3_Grade &g = EC3_Grade_Table[i];
        double distance = std::fabs((t_eff < 40.001 ? g.fy_40 : g.fy_80) - fy);
        if (i == 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

// Preparation for a part of thickness t. Without user values the strengths come
// from the tables of the kind; with user values they are only checked and the
// band of t is picked. Kind 0 has tabulated values up to 80 mm only: above
// 80.1 mm the thickness is kept (so user values pick their t > 80 mm band) and,
// without user values, the user is told to check the values.
//
// A tabulated strength may be zero (the cold-formed hollow sections above 40 mm,
// the stainless steels, library grades beyond the mapping). It is kept, but
// reported through the f_y check, so that no resistance is computed from a zero
// strength unnoticed.
int Prepare_Steel_Material(Steel_Material *m, double t, FILE *list, int show_messages,
                           const char *prefix) {
    if (!m)
        return 0;
    if (!prefix)
        prefix = "";
    int result = 0;
    double t_eff = t < 80.0 ? t : 80.0;
    if (m->kind == MATERIAL_KIND_EC3 && t > 80.1) {
        t_eff = t;
        if (!m->user_values && show_messages) {
            char box[512];
            std::snprintf(box, sizeof box,
                          "%sStahldicke t = %.1lf mm > 80 mm: Materialparameter überprüfen "
                          "(ggf. vorgeben)",
                          prefix, t);
            Show_Titled_Box("Material", box);
        }
    }
    bool known_kind = m->kind == MATERIAL_KIND_EC3 || m->kind == MATERIAL_KIND_LIBRARY ||
                      m->kind == MATERIAL_KIND_ALUMINIUM;
    bool ec_grade_set = false;
    if (!m->user_values) {
        if (m->kind == MATERIAL_KIND_EC3)
            result |= _Derive_EC3(m, t_eff);
        else if (m->kind == MATERIAL_KIND_LIBRARY)
            result |= _Derive_Library(m, t_eff);
        else if (m->kind == MATERIAL_KIND_ALUMINIUM)
            _Derive_Aluminium(m);
        if ((m->kind == MATERIAL_KIND_EC3 || m->kind == MATERIAL_KIND_LIBRARY) && m->fy < 1.0) {
            _Report_Check(CHECK_FY, list, show_messages, prefix, m->fy, 1.0);
            result = 1;
        }
    } else {
        if (m->kind == MATERIAL_KIND_ALUMINIUM) {
            m->fy = m->fy_40;
            m->fu = m->fu_40;
            if (m->fy < 1.0) {
                _Report_Check(CHECK_FO, list, show_messages, prefix, m->fy, 1.0);
                result = 1;
            } else if (m->fu < m->fy - 1.0) {
                _Report_Check(CHECK_FU_BELOW_FO, list, show_messages, prefix, m->fu, m->fy);
                result = 1;
            } else if (m->fu < m->fy) {
                m->fu = m->fy;
            }
        } else {
            if (m->grade > 25 || t_eff < 40.001) {
                m->fy = m->fy_40;
                m->fu = m->fu_40;
            } else if (t_eff < 80.001) {
                m->fy = m->fy_80;
                m->fu = m->fu_80;
            } else {
                m->fy = m->fy_over_80;
                m->fu = m->fu_over_80;
            }
            if (m->fy < 1.0) {
                _Report_Check(CHECK_FY, list, show_messages, prefix, m->fy, 1.0);
                result = 1;
            }
            if (m->fu < m->fy - 0.001) {
                _Report_Check(CHECK_FU_BELOW_FY, list, show_messages, prefix, m->fu, m->fy);
                result = 1;
            } else if (m->fu < m->fy) {
                m->fu = m->fy;
            }
            if (m->grade <= 25) {
                m->ec_grade = _Nearest_EC_Grade(m->fy, t_eff);
                ec_grade_set = true;
            }
        }
        if (m->E < 1.0) {
            _Report_Check(CHECK_E, list, show_messages, prefix, m->E, 1.0);
            result = 1;
        }
    }
    if (known_kind) {
        m->nu = 0.3;
        m->G = m->E * kShearFactor;
    }
    if (!ec_grade_set)
        m->ec_grade = m->grade;
    _Pad_Name(m->name);
    return result;
}

// Version 2: the version; grade, user flag, two zeros (the single strengths of
// version 0) and beta_w; E, nu, G, alpha_T; the six band strengths; the name as
// one word with '~' for every blank. kind, ec_grade, fy and fu are not stored.
// The name is written padded to its full length, so that an empty name still
// gives a word the reader finds.
int Write_Steel_Material(FILE *f, const Steel_Material *m) {
    if (!f || !m)
        return 1;
    char name[STEEL_MATERIAL_NAME_LENGTH + 1];
    std::memcpy(name, m->name, sizeof name);
    _Pad_Name(name);
    for (char *p = name; *p; p++)
        if (*p == ' ')
            *p = '~';
    if (std::fprintf(f, " %d\n", STEEL_MATERIAL_VERSION) < 0)
        return 1;
    if (std::fprintf(f, " %d %d %lf %lf %lf", m->grade, m->user_values, 0.0, 0.0, m->beta_w) < 0)
        return 1;
    if (std::fprintf(f, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0)
        return 1;
    if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", m->fy_40, m->fu_40, m->fy_80, m->fu_80,
                     m->fy_over_80, m->fu_over_80) < 0)
        return 1;
    if (std::fprintf(f, " %s\n", name) < 0)
        return 1;
    return 0;
}

// Ranges of the stored values, to which the material page's fields hold what a user types:
// strengths and E (typed in fields of six and eight places, 9999.9 and 999999.9 N/mm²),
// beta_w to 0..1, alpha_T (in 1e-5 per K, a field of six places); Poisson's
// ratio of any material lies below 0.5, and G = E / (2 (1 + nu)) below E. A value beyond
// them is no material, only a damaged file, and would reach every resistance of the part.
static const double Strength_Max = Steel_Strength_Max, Modulus_Max = Steel_Modulus_Max,
                    Alpha_T_Max = Steel_Alpha_T_Max;

// The grade names an entry of the kind's list (the owner sets the kind before reading).
static long long _Grade_Max(int kind) {
    switch (kind) {
    case MATERIAL_KIND_EC3:
        return EC3_GRADE_COUNT - 1;
    case MATERIAL_KIND_LIBRARY:
        return 10;
    default:
        return INT_MAX; // alloy ids of the aluminium library
    }
}

// Reads versions 0 to 2. Version 0 held one pair of strengths for every band;
// from version 2 on the name follows, a word of at most 25 characters (a longer
// word is a read error). The owner has set kind before; the record is prepared
// for thickness 0 afterwards, silently, and the owner prepares it again for the
// part's thickness. Every number is one whole word within its range; the current
// version's lines hold exactly their fields (an older one is read value by value).
int Read_Steel_Material_Reporting(FILE *f, Steel_Material *m, Read_Reason *reason) {
    Clear_Read_Reason(reason);
    if (!f || !m)
        return 1;
    int version = 0;
    const Field_Name version_field = {"material version", "Version des Werkstoffs"};
    if (Read_Whole_In(f, FIELD_LINE_START, version_field, 0, INT_MAX, &version, reason))
        return 1;
    if (!Check_File_Version(version, STEEL_MATERIAL_VERSION, 0)) {
        Newer_Version_Reason(reason, version_field, std::to_string(version).c_str(),
                             (int)STEEL_MATERIAL_VERSION);
        return 1;
    }
    if (Read_Line_End_After(f, version_field, reason))
        return 1;
    const bool lines = version == STEEL_MATERIAL_VERSION;
    const int on_line = lines ? FIELD_ON_LINE : FIELD_ANYWHERE;
    double fy = 0.0, fu = 0.0;
    if (Read_Whole_In(f, lines ? FIELD_LINE_START : FIELD_ANYWHERE, {"steel grade", "Stahlsorte"},
                      0, _Grade_Max(m->kind), &m->grade, reason) ||
        Read_Whole_In(f, on_line, {"user values flag", "Kennung der Benutzerwerte"}, 0, 1,
                      &m->user_values, reason) ||
        Read_Decimal_In(f, on_line, {"f_y", "f_y"}, 0.0, Strength_Max, &fy, reason) ||
        Read_Decimal_In(f, on_line, {"f_u", "f_u"}, 0.0, Strength_Max, &fu, reason) ||
        Read_Decimal_In(f, on_line, {"beta_w", "beta_w"}, 0.0, 1.0, &m->beta_w, reason) ||
        Read_Decimal_In(f, on_line, {"E", "E"}, 0.0, Modulus_Max, &m->E, reason) ||
        Read_Decimal_In(f, on_line, {"nu", "nu"}, 0.0, 0.5, &m->nu, reason) ||
        Read_Decimal_In(f, on_line, {"G", "G"}, 0.0, Modulus_Max, &m->G, reason) ||
        Read_Decimal_In(f, on_line, {"alpha_T", "alpha_T"}, 0.0, Alpha_T_Max, &m->alpha_T, reason))
        return 1;
    if (version < 1) {
        m->fy_40 = m->fy_80 = m->fy_over_80 = fy;
        m->fu_40 = m->fu_80 = m->fu_over_80 = fu;
    } else {
        double *bands[] = {&m->fy_40, &m->fu_40,      &m->fy_80,
                           &m->fu_80, &m->fy_over_80, &m->fu_over_80};
        static const char *const names[] = {"f_y,40", "f_u,40",  "f_y,80",
                                            "f_u,80", "f_y,>80", "f_u,>80"};
        for (int i = 0; i < 6; i++)
            if (Read_Decimal_In(f, on_line, {names[i], names[i]}, 0.0, Strength_Max, bands[i],
                                reason))
                return 1;
    }
    if (lines && Read_Line_End_After(f, {"f_u,>80", "f_u,>80"}, reason))
        return 1;
    if (version >= 2) {
        char word[STEEL_MATERIAL_NAME_LENGTH + 1];
        const Field_Name name_field = {"material name", "Werkstoffname"};
        if (Read_Word_In(f, FIELD_LINE_START, name_field, word, sizeof word, reason) ||
            Read_Line_End_After(f, name_field, reason))
            return 1;
        for (char *p = word; *p; p++)
            if (*p == '~')
                *p = ' ';
        std::memset(m->name, 0, sizeof m->name);
        std::memcpy(m->name, word, std::strlen(word));
    }
    Prepare_Steel_Material(m, 0.0, nullptr, 0, nullptr);
    return 0;
}

int Read_Steel_Material(FILE *f, Steel_Material *m) {
    return Read_Steel_Material_Reporting(f, m, nullptr);
}
