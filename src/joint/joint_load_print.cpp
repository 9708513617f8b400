/*
 * Writes a joint's load combinations as formatted text into the output list. The public entry
 * drops empty input, picks the index of the first beam, prints sketch and heading, and hands over
 * to a line form for up to four combinations or to a table for more. Both forms read the record
 * array in force and treat its values as four groups of normal force, moment and shear: two beams,
 * then two columns. The kind of the load table selects the labels in both.
 */
#include "joint/joint_load_print.h"

#include <cmath>
#include <cstring>

#include "joint/load_case_result.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

namespace {

constexpr double Zero = 0.001;

bool _Two_Sided(const Joint_Geometry *g) {
    return g->kind == JOINT_KIND_BEAM_TO_COLUMN && g->sides == JOINT_SIDE_BOTH;
}

// A name without its outer blanks.
void _Trimmed(const char *name, char *out, size_t size) {
    // The scan stops at the field size, so a name that fills its field without a terminator is not
    // read past its end. A name of blanks ends with start == end and gives an empty string. The
    // output size must be at least 1, because size - 1 is unsigned.
    size_t start = 0, end = strnlen(name, sizeof(Load_Record::name));
    while (start < end && name[start] == ' ')
        start++;
    while (end > start && name[end - 1] == ' ')
        end--;
    size_t n = end - start < size - 1 ? end - start : size - 1;
    std::memcpy(out, name + start, n);
    out[n] = '\0';
}

double _Utilisation(const Joint_Record *j, int i) {
    return j->results ? j->results[i].U_max : 0.0;
}

// The index counts N, M, V in turn, so remainder 1 is a moment. Forces go from N to kN and moments
// from Nmm to kNm: 85000 at index 3 becomes 85.0, and 125000000 at index 4 becomes 125.0.
double _Shown(int index, double value) {
    const int in_group = index % 3;
    return in_group == 1 ? value * 0.000001 : value * 0.001;
}

// The vertical position is saved before the picture and restored after it, so the following text
// runs beside it instead of below. The margins must go back to 0, or that text would be shifted
// too.
void _Symbol(FILE *list, const char *name, double width, double height, double margin) {
    Close_Oli_Paragraph(list);
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, (float)margin, 0.0f);
    Write_Font_Symbol_Graphic(list, name, width, height);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
}

// The picture name is put together from joint kind, sides and sign rule: a two-sided
// beam-to-column joint with loads.kind 1 gives kos_lasten1b_1. A splice has an empty infix and
// still gets a picture; a joint kind not handled here leaves the null pointer and prints none.
void _Line_Symbol(const Joint_Record *j, FILE *list) {
    const Joint_Geometry *g = &j->geometry;
    const char *infix = nullptr;
    double w = 3.0, m = 14.0;
    const bool left = g->sides == JOINT_SIDE_LEFT;
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        infix = g->sides == JOINT_SIDE_BOTH ? "1b" : left ? "1a" : "1";
        if (g->sides == JOINT_SIDE_BOTH) {
            w = 4.0;
            m = 13.0;
        }
    } else if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        infix = "";
    } else if (g->kind == JOINT_KIND_FRAME_CORNER) {
        if (g->corner_variant == 3) {
            infix = left ? "3a" : "3";
        } else {
            infix = left ? "2a" : "2";
            w = 4.0;
            m = 13.0;
        }
    } else if (g->kind == JOINT_KIND_CORNER_HEAD) {
        infix = "2";
        w = 4.0;
        m = 13.0;
    }
    if (!infix)
        return;
    const int kind = j->loads.kind;
    const int rule = (kind == 1 || kind == 4) ? 1 : 0;
    char name[40];
    std::snprintf(name, sizeof name, "kos_lasten%s_%d", infix, rule);
    _Symbol(list, name, w, 2.5, m);
}

// Labels of the line form: [kind group][group][value].
const char *_Line_Label(int kind, int group, int value) {
    // Each text is a printf format. Group 0 takes the beam index and the value, the other groups
    // the value alone, and _Write_Value passes its arguments to match. Keep this placeholder
    // pattern when labels change.
    static const char *const face[4][3] = {
        {"N╬\\b%s,Ed╬r = %.2lf kN  ", "M╬\\b%s,Ed╬r = %.2lf kNm  ", "V╬\\b%s,Ed╬r = %.2lf kN  "},
        {"N╬\\b2,Ed╬r = %.2lf kN  ", "M╬\\b2,Ed╬r = %.2lf kNm  ", "V╬\\b2,Ed╬r = %.2lf kN  "},
        {"N╬\\c1,Ed╬r = %.2lf kN  ", "M╬\\c1,Ed╬r = %.2lf kNm  ", "V╬\\c1,Ed╬r = %.2lf kN  "},
        {"N╬\\c2,Ed╬r = %.2lf kN  ", "M╬\\c2,Ed╬r = %.2lf kNm  ", "V╬\\c2,Ed╬r = %.2lf kN  "}};
    static const char *const node[4][3] = {
        {"N╬\\j,b%s,Ed╬r = %.2lf kN  ", "M╬\\j,b%s,Ed╬r = %.2lf kNm  ",
         "V╬\\j,b%s,Ed╬r = %.2lf kN  "},
        {"N╬\\j,b2,Ed╬r = %.2lf kN  ", "M╬\\j,b2,Ed╬r = %.2lf kNm  ",
         "V╬\\j,b2,Ed╬r = %.2lf kN  "},
        {"N╬\\j,c1,Ed╬r = %.2lf kN  ", "M╬\\j,c1,Ed╬r = %.2lf kNm  ",
         "V╬\\j,c1,Ed╬r = %.2lf kN  "},
        {"N╬\\j,c2,Ed╬r = %.2lf kN  ", "M╬\\j,c2,Ed╬r = %.2lf kNm  ",
         "V╬\\j,c2,Ed╬r = %.2lf kN  "}};
    static const char *const ec3[4][3] = {
        {"N╬\\d%s╬r = %.2lf kN  ", "M╬\\d%s╬r = %.2lf kNm  ", "V╬\\d%s╬r = %.2lf kN  "},
        {"N╬\\d2╬r = %.2lf kN   ", "M╬\\d2╬r = %.2lf kNm  ", "V╬\\d2╬r = %.2lf kN   "},
        {"N╬\\c1╬r = %.2lf kN  ", "M╬\\c1╬r = %.2lf kNm  ", "V╬\\c1╬r = %.2lf kN  "},
        {"N╬\\c2╬r = %.2lf kN  ", "M╬\\c2╬r = %.2lf kNm  ", "V╬\\c2╬r = %.2lf kN  "}};
    if (kind == 1)
        return node[group][value];
    if (kind == 2)
        return ec3[group][value];
    return face[group][value];
}

void _Write_Value(FILE *list, int kind, int group, int value, const char *index, double v) {
    const char *label = _Line_Label(kind, group, value);
    if (group == 0)
        Write_Oli_Text(list, label, index, v);
    else
        Write_Oli_Text(list, label, v);
}

void _Line_Form(const Joint_Record *j, FILE *list, int detail, const char *index) {
    const Load_Table *t = &j->loads;
    const Joint_Geometry *g = &j->geometry;
    const Load_Record *records = Load_Array_In_Force(t);
    const int kind = t->kind;
    Set_Oli_Tab_Spacing(2, 5.0);
    for (int i = 0; i < t->count; i++) {
        Write_Oli_Text(list, "%sLk %d", "", i + 1);
        char name[sizeof(Load_Record::name)];
        _Trimmed(records ? records[i].name : "", name, sizeof name);
        if (detail == 3 || name[0] == '\0') {
            Write_Oli_Text(list, "%s", ":");
        } else {
            fprintf(list, ": ╬t%s\n", Get_Grey_Text(name));
            Write_Oli_Text(list, "%s", "");
        }
        // The null test must come first, since the values are read from the array below. An
        // all-zero combination keeps its numbered line and gets no value groups.
        if (!records || !Is_Load_Record_Nonzero(t, i)) {
            Write_Oli_Text(list, "%s", "\n");
            continue;
        }
        const double *v = records[i].values;
        // Values lie as N, M, V per group, so 3 * group + k finds them: group 2 with k = 1 is
        // entry 7, the moment of the lower column. A group without a value above the threshold
        // gets no line.
        for (int group = 0; group < 4; group++) {
            bool any = false;
            for (int k = 0; k < 3; k++)
                any = any || std::fabs(v[3 * group + k]) > Zero;
            if (!any)
                continue;
            Write_Oli_Text(list, "%s", " ╬t");
            for (int k = 0; k < 3; k++)
                if (std::fabs(v[3 * group + k]) > Zero)
                    _Write_Value(list, kind, group, k, index,
                                 _Shown(3 * group + k, v[3 * group + k]));
            if (group == 0) {
                // The index starts with 1 for two-sided joints and corner heads, where the right
                // beam has to be named. An empty index yields its terminator here, so reading
                // index[0] is valid.
                const bool one = index[0] == '1';
                if (kind == 1) {
                    if (one) {
                        Write_Oli_Text(list, "%s", "(rechts)");
                    } else {
                        const double u = _Utilisation(j, i);
                        if (j->results && u > Zero)
                            Write_Oli_Text(list, "U = %.3lf", u);
                    }
                } else if (kind == 2) {
                    if (_Two_Sided(g))
                        Write_Oli_Text(list, "%s", "(rechts)");
                } else if (one) {
                    Write_Oli_Text(list, "%s", "(rechts)");
                }
                Write_Oli_Text(list, "%s", "\n");
            } else if (group == 1) {
                Write_Oli_Text(list, "%s\n", index[0] == '1' ? "(links)" : "(Kragarm)");
            } else {
                Write_Oli_Text(list, "%s", group == 2 ? "(unten)\n" : "(oben)\n");
            }
        }
        // For a frame corner with forces at the axis intersection and no lower column forces
        // given, these are derived from the two beam groups and marked as calculated. They are
        // printed but not stored.
        if (kind == 1 && g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant != 3 &&
            std::fabs(v[N_c1]) <= Zero && std::fabs(v[M_c1]) <= Zero &&
            std::fabs(v[V_c1]) <= Zero) {
            const int used = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
            const double a = g->side[used].member.alpha_b * M_PI / 180.0;
            const double s = std::sin(a), c = std::cos(a);
            double f[3];
            // The beam forces are turned by the beam slope into the column's directions, and the
            // difference of the two groups is the column force. On the left the moment and the
            // cosine terms change sign. With a level right beam sine is 0 and cosine 1: V_b1 =
            // 50000 and V_b2 = 0 give f[0] = -50000, printed as N = -50.00 kN.
            if (g->sides == JOINT_SIDE_LEFT) {
                f[0] = s * v[N_b1] + c * v[V_b1] - (s * v[N_b2] + c * v[V_b2]);
                f[1] = v[M_b2] - v[M_b1];
                f[2] = c * (v[N_b2] - v[N_b1]) + s * v[V_b1] - s * v[V_b2];
            } else {
                f[0] = s * v[N_b1] + c * v[V_b2] - (s * v[N_b2] + c * v[V_b1]);
                f[1] = v[M_b1] - v[M_b2];
                f[2] = c * v[N_b1] + s * v[V_b1] - (c * v[N_b2] + s * v[V_b2]);
            }
            if (std::fabs(f[0]) > Zero || std::fabs(f[1]) > Zero || std::fabs(f[2]) > Zero) {
                Write_Oli_Text(list, "%s", " ╬t");
                for (int k = 0; k < 3; k++)
                    if (std::fabs(f[k]) > Zero)
                        _Write_Value(list, kind, 2, k, index, _Shown(k, f[k]));
                Write_Oli_Text(list, "%s", "(berechnet)\n");
            }
        }
    }
}

void _Table_Form(const Joint_Record *j, FILE *list, const char *index) {
    const Load_Table *t = &j->loads;
    const Joint_Geometry *g = &j->geometry;
    const Load_Record *records = Load_Array_In_Force(t);
    const int kind = t->kind;
    // One combination with a value above the threshold is enough to open a column for all of them,
    // so the whole table is scanned before any output starts.
    bool shown[LOAD_VALUE_COUNT] = {};
    bool u_shown = false;
    for (int i = 0; i < t->count; i++) {
        for (int k = 0; k < LOAD_VALUE_COUNT; k++)
            if (records && std::fabs(_Shown(k, records[i].values[k])) > Zero)
                shown[k] = true;
        if (_Utilisation(j, i) > Zero && j->results)
            u_shown = true;
    }
    // Unless the joint is a two-sided beam-to-column joint, columns that do not apply are removed
    // even when values are stored for them. A frame corner whose corner_variant is not 3 keeps
    // moment and shear of the second group.
    if (!_Two_Sided(g)) {
        const bool corner = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant != 3;
        if (corner) {
            shown[N_b2] = false;
        } else {
            shown[N_b2] = shown[M_b2] = shown[V_b2] = false;
        }
        shown[N_c2] = shown[M_c2] = shown[V_c2] = false;
    }
    int columns = u_shown ? 1 : 0;
    for (bool s : shown)
        columns += s ? 1 : 0;
    const char *symbol = kind == 1 ? "schweissnaht_1" : kind == 2 ? "schweissnaht_3"
                                                                   : "schweissnaht_2";
    _Symbol(list, symbol, 3.5, 3.5, 14.0);
    OLI_setFlags(list, 0x280);
    OLI_setBookmark(list, 14, nullptr);
    const bool beam_1 = shown[N_b1] || shown[M_b1] || shown[V_b1];
    End_Oli_Paragraph_Before_Block(list);
    // The third number is 1 exactly when the caption line is written below, so both must hang on
    // the same flag.
    fprintf(list, "#SHOWTABLE\n0 0 %d\n", beam_1 ? 1 : 0);
    static const char *const letters = "NMV";
    if (beam_1) {
        fprintf(list, " ");
        const char *sep = "";
        for (int k = 0; k < LOAD_VALUE_COUNT; k++) {
            if (!shown[k])
                continue;
            const int group = k / 3;
            const char letter = letters[k % 3];
            fprintf(list, "%s", sep);
            sep = ",";
            const char *groups_face[4] = {"b%s,Ed", "b2,Ed", "c1,Ed", "c2,Ed"};
            const char *groups_node[4] = {"j,b%s,Ed", "j,b2,Ed", "j,c1,Ed", "j,c2,Ed"};
            const char *groups_ec3[4] = {"d%s", "d2", "c1", "c2"};
            const char *sub = kind == 1 ? groups_node[group]
                              : kind == 2 ? groups_ec3[group]
                                          : groups_face[group];
            char text[32];
            // The first text of each set alone holds %s; for the others snprintf ignores the
            // surplus argument.
            std::snprintf(text, sizeof text, sub, index);
            fprintf(list, "%c╬\\%s╬r", letter, text);
        }
        fprintf(list, ": Schnittgrößen nach der %s\n",
                (kind == 1 || kind == 4) ? "Vorzeichenregel der Statik"
                                         : "Vorzeichenregel des EC 3-1-8");
    }
    fprintf(list, "1 1 -1 -1 8");
    if (columns > 9 || t->count > 20)
        fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // Right ends of the column groups, counted in table columns. Each column is ten characters
    // wide after an offset of 4.5, and a group without columns repeats the previous end. With N,
    // M, V of the first beam, N of the lower column and U, the counts 3, 3, 4, 4, 4, 5 give 34.5,
    // 34.5, 44.5, 44.5, 44.5, 54.5.
    int ends[6];
    int n = 0;
    for (int group = 0; group < 4; group++) {
        for (int k = 0; k < 3; k++)
            n += shown[3 * group + k] ? 1 : 0;
        ends[group] = n;
    }
    ends[4] = ends[3];
    ends[5] = n + (u_shown ? 1 : 0);
    fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 10.0 * ends[0] + 4.5,
            10.0 * ends[1] + 4.5, 10.0 * ends[2] + 4.5, 10.0 * ends[3] + 4.5,
            10.0 * ends[4] + 4.5, 10.0 * ends[5] + 4.5);
    fprintf(list, " Lk  ");
    const bool one = index[0] == '1';
    for (int k = 0; k < LOAD_VALUE_COUNT; k++) {
        if (!shown[k])
            continue;
        const int group = k / 3;
        const char letter = letters[k % 3];
        // Each heading cell fills ten visible characters, not counting the ╬ marks, to stand above
        // its ten-character values: two blanks, the letter and j,b1,Ed make 2 + 1 + 7. The padding
        // therefore differs between the label sets and between the numbered and the plain form.
        if (kind == 1) {
            static const char *const sub[4] = {nullptr, "j,b2,Ed", "j,c1,Ed", "j,c2,Ed"};
            if (group == 0)
                fprintf(list, one ? "  %c╬\\j,b1,Ed╬r" : "  %c╬\\j,b,Ed╬r ", letter);
            else
                fprintf(list, "  %c╬\\%s╬r", letter, sub[group]);
        } else if (kind == 2) {
            static const char *const sub[4] = {nullptr, "d2", "c1", "c2"};
            if (group == 0)
                fprintf(list, one ? "      %c╬\\d1╬r " : "      %c╬\\d╬r  ", letter);
            else
                fprintf(list, "      %c╬\\%s╬r ", letter, sub[group]);
        } else {
            static const char *const sub[4] = {nullptr, "b2,Ed", "c1,Ed", "c2,Ed"};
            if (group == 0)
                fprintf(list, one ? "    %c╬\\b1,Ed╬r" : "    %c╬\\b,Ed╬r ", letter);
            else
                fprintf(list, "    %c╬\\%s╬r", letter, sub[group]);
        }
    }
    if (u_shown)
        fprintf(list, "     U    ");
    fprintf(list, "\n --  ");
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
        if (shown[k])
            fprintf(list, "%s", k % 3 == 1 ? "     kNm  " : "     kN   ");
    if (u_shown)
        fprintf(list, "          ");
    fprintf(list, "\n");
    for (int i = 0; i < t->count; i++) {
        fprintf(list, " %-4d", i + 1);
        for (int k = 0; k < LOAD_VALUE_COUNT; k++) {
            if (!shown[k])
                continue;
            // Without records the row consists of dashes. Dashes and numbers both take ten
            // characters, so the columns stay aligned while a number fits into nine.
            const double v = records ? _Shown(k, records[i].values[k]) : 0.0;
            if (std::fabs(v) <= Zero)
                fprintf(list, "     ---  ");
            else
                fprintf(list, "%9.2lf ", v);
        }
        if (u_shown) {
            const double u = _Utilisation(j, i);
            if (u <= Zero)
                fprintf(list, "     ---  ");
            else
                fprintf(list, "%9.3lf ", u);
        }
        char name[sizeof(Load_Record::name)];
        _Trimmed(records ? records[i].name : "", name, sizeof name);
        if (name[0])
            fprintf(list, "  %s", name);
        fprintf(list, "\n");
    }
    fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, 0x380);
    Write_Oli_Text(list, "%s", " \n");
    Add_Oli_Vertical_Space(-0.3);
}

} // namespace

void Print_Load_Table(const Joint_Record *j, FILE *list, int detail) {
    if (!list || !j)
        return;
    const Load_Table *t = &j->loads;
    if (t->count < 1)
        return;
    if (t->count == 1 && !Is_Load_Record_Nonzero(t, 0))
        return;
    const Joint_Geometry *g = &j->geometry;
    // The first beam is called b1 for these joints and plain b elsewhere. The printing functions
    // also test this string to decide on their side notes.
    const char *index =
        (_Two_Sided(g) || g->kind == JOINT_KIND_CORNER_HEAD) ? "1" : "";
    if (j->options.print_sketches && (t->count <= 4 || !_Two_Sided(g)))
        _Line_Symbol(j, list);
    // A kind other than 0, 1, 2 and 4 prints its values without a heading.
    switch (t->kind) {
    case 1:
        Write_Oli_Text(list, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen%s\n", "",
                       t->unhaunched_axis ? " bezogen auf die ungevoutete Trägerachse" : "");
        break;
    case 0:
    case 4:
        Write_Oli_Text(list, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die "
                             "Systemachsen\n",
                       "");
        break;
    case 2:
        Write_Oli_Text(list, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur "
                             "Anschlussebene\n",
                       "");
        break;
    default:
        break;
    }
    if (t->count <= 4)
        _Line_Form(j, list, detail, index);
    else
        _Table_Form(j, list, index);
}
