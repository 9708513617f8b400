// Computation of a position: the list frame, the catalogue connection mapped onto the
// joint model, the joint checks with the position's load combinations (or two unit
// combinations for the resistances alone), and their results kept in the record.
#include "frame/computation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/run_mode.h"
#include "environment/user_remarks.h"
#include "frame/computation_internal.h"
#include "frame/joint_mapping.h"
#include "frame/stored_connection.h"
#include "joint/joint_check.h"
#include "joint/load_case_result.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/joint_checks.h"

#include "fastener/fastener.h"
#include "material/ec3_grades.h"
#include "material/nad_designations.h"
#include "material/nad_fallback.h"
#include "material/nad_record.h"
#include "oli/headings.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/text_format.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_print.h"
#include "profile/profile_section_values.h"
#include "profile/profile_table.h"

// The grade's name from the EC grade table, without its filling blanks.
static void _Steel_Name(int grade, char *name, size_t size) {
    name[0] = '\0';
    if (grade < 0 || grade >= EC3_GRADE_COUNT)
        return;
    snprintf(name, size, "%s", EC3_Grade_Table[grade].name);
    Trim_Blanks(name);
}

static bool _Nonzero(double value) {
    return std::fabs(value) > 0.001;
}

// The array of the load kind, the texts that belong to it.
struct Load_Kind_Texts {
    const char *symbol_picture;
    const char *heading;
    const char *moment_label, *shear_label;   // one combination per line
    const char *moment_symbol, *shear_symbol; // table caption
    const char *moment_head, *shear_head;     // table head row
    const char *sign_rule;
};

static const Load_Kind_Texts Face_System_Texts = {
    "schnittgr_ec3",
    "%sSchnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n",
    "╬tM╬\\b,Ed╬r = %.2lf kNm  ",
    "╬tV╬\\b,Ed╬r = %.2lf kN  ",
    "M╬\\b1,Ed╬r",
    "V╬\\b1,Ed╬r",
    "    M╬\\b1,Ed╬r",
    "    V╬\\b1,Ed╬r",
    "Vorzeichenregel des EC 3-1-8"};

static const Load_Kind_Texts Node_Texts = {"schnittgr_statik_1",
                                           "%sSchnittgrößen im Schnittpunkt der Systemachsen:\n",
                                           "╬tM╬\\j,b,Ed╬r = %.2lf kNm  ",
                                           "╬tV╬\\j,b,Ed╬r = %.2lf kN  ",
                                           "M╬\\j,b1,Ed╬r",
                                           "V╬\\j,b1,Ed╬r",
                                           "  M╬\\j,b1,Ed╬r",
                                           "  V╬\\j,b1,Ed╬r",
                                           "Vorzeichenregel der Statik"};

static const Load_Kind_Texts Face_EC3_Texts = {
    "schnittgr_ec3",
    "%sSchnittgrößen im Anschnitt der Verbindung (EC3-KoS):\n",
    "╬tM╬\\d╬r = %.2lf kNm  ",
    "╬tV╬\\d╬r = %.2lf kN  ",
    "M╬\\d1╬r",
    "V╬\\d1╬r",
    "      M╬\\d1╬r ",
    "      V╬\\d1╬r ",
    "Vorzeichenregel des EC 3-1-8"};

static const Load_Kind_Texts Face_System_Static_Texts = {
    "schnittgr_statik_2",
    "%sSchnittgrößen im Anschnitt der Verbindung:\n",
    "╬tM╬\\b,Ed╬r = %.2lf kNm  ",
    "╬tV╬\\b,Ed╬r = %.2lf kN  ",
    "M╬\\b1,Ed╬r",
    "V╬\\b1,Ed╬r",
    "    M╬\\b1,Ed╬r",
    "    V╬\\b1,Ed╬r",
    "Vorzeichenregel der Statik"};

// Null for a kind without forces.
static const Load_Kind_Texts *_Kind_Texts(int kind) {
    switch (kind) {
    case LOAD_KIND_FACE_SYSTEM:
        return &Face_System_Texts;
    case LOAD_KIND_NODE:
        return &Node_Texts;
    case LOAD_KIND_FACE_EC3:
        return &Face_EC3_Texts;
    case LOAD_KIND_FACE_SYSTEM_STATIC:
        return &Face_System_Static_Texts;
    default:
        return nullptr;
    }
}

static const Load_Record *_Active_Array(const Load_Table *table) {
    if (table->kind == LOAD_KIND_NODE)
        return table->node_loads;
    if (table->kind == LOAD_KIND_FACE_EC3)
        return table->face_loads_ec3;
    return table->face_loads_system;
}

// REQUIRES: size of at least 1.
static void _Trimmed_Name(const Load_Record *record, char *name, size_t size) {
    size_t length = strnlen(record->name, sizeof record->name);
    if (length > size - 1)
        length = size - 1;
    memcpy(name, record->name, length);
    name[length] = '\0';
    Trim_Blanks(name);
}

// Up to four combinations, one line each: number, name (in grey, written straight
// into the list) and the beam's bending moment and shear force.
static void _Print_Combination_Lines(FILE *list, const Typified_Connection *record,
                                     const Load_Kind_Texts *texts) {
    const char *P = Oli_Line_Prefix;
    const Load_Record *array = _Active_Array(&record->loads);
    const double tabs[] = {5.0, 14.0, 23.0};
    Set_Oli_Tab_Stops(2, nullptr, tabs, 3);
    for (int i = 0; i < record->loads.count; ++i) {
        const Load_Record &combination = array[i];
        char name[sizeof combination.name + 1];
        _Trimmed_Name(&combination, name, sizeof name);
        Write_Oli_Text(list, "%sLk %d", P, i + 1);
        if (record->options.result_detail != 3 && name[0]) {
            Print_List_Text(list, ": ╬t%s\n", Get_Grey_Text(name));
            fputs(P, list);
        } else {
            Write_Oli_Text(list, ":");
        }
        double M = combination.values[M_b1];
        double V = combination.values[V_b1];
        bool any = false;
        for (double value : combination.values)
            any = any || _Nonzero(value);
        if (any && (_Nonzero(M) || _Nonzero(V))) {
            Write_Oli_Text(list, " ");
            if (_Nonzero(M))
                Write_Oli_Text(list, texts->moment_label, M * 1e-6);
            if (_Nonzero(V))
                Write_Oli_Text(list, texts->shear_label, V * 1e-3);
        }
        Write_Oli_Text(list, "\n");
    }
}

// Five combinations or more: a table with a column for the moment and one for the
// shear force, each left out when all its values are 0.001 (kNm or kN) or less.
static void _Print_Combination_Table(FILE *list, const Typified_Connection *record,
                                     const Load_Kind_Texts *texts) {
    const Load_Record *array = _Active_Array(&record->loads);
    int count = record->loads.count;
    bool moment = false, shear = false;
    for (int i = 0; i < count; ++i) {
        moment = moment || std::fabs(array[i].values[M_b1]) * 1e-6 > 0.001;
        shear = shear || std::fabs(array[i].values[V_b1]) * 1e-3 > 0.001;
    }
    int columns = (moment ? 1 : 0) + (shear ? 1 : 0);

    Close_Oli_Paragraph(list);
    OLI_setFlags(list, 640);
    End_Oli_Paragraph_Before_Block(list);
    Print_List_Text(list, "#SHOWTABLE\n0 0 %d\n", columns > 0 ? 1 : 0);
    if (columns > 0) {
        fputs(" ", list);
        if (moment)
            fputs(texts->moment_symbol, list);
        if (moment && shear)
            fputs(",", list);
        if (shear)
            fputs(texts->shear_symbol, list);
        Print_List_Text(list, ": Schnittgrößen nach der %s\n", texts->sign_rule);
    }
    Print_List_Text(list, "1 1 -1 -1 3\n4.4 4.6 %.1lf\n", 4.5 + 10.0 * columns);
    Print_List_Text(list, " Lk  %s%s\n", moment ? texts->moment_head : "", shear ? texts->shear_head : "");
    Print_List_Text(list, " --  %s%s\n", moment ? "     kNm  " : "", shear ? "     kN   " : "");
    for (int i = 0; i < count; ++i) {
        Print_List_Text(list, " %-4d", i + 1);
        double values[2] = {array[i].values[M_b1] * 1e-6, array[i].values[V_b1] * 1e-3};
        bool present[2] = {moment, shear};
        for (int c = 0; c < 2; ++c) {
            if (!present[c])
                continue;
            if (std::fabs(values[c]) > 0.001)
                Print_List_Text(list, "%9.2lf ", values[c]);
            else
                fputs("     ---  ", list);
        }
        char name[sizeof array[i].name + 1];
        _Trimmed_Name(&array[i], name, sizeof name);
        if (name[0])
            Print_List_Text(list, "  %s", name);
        fputs("\n", list);
    }
    fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5);
    OLI_setFlags(list, 896);
}

// The sign-convention picture on the right, the heading, then lines or a table.
static void _Print_Load_Combinations(FILE *list, const Typified_Connection *record) {
    const Load_Kind_Texts *texts = _Kind_Texts(record->loads.kind);
    if (!texts)
        return;
    Close_Oli_Paragraph(list);
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 14.0f, 0.0f);
    Write_Font_Symbol_Graphic(list, texts->symbol_picture, 3.5, 3.5);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    Write_Oli_Text(list, texts->heading, Oli_Line_Prefix);
    if (record->loads.count <= 4)
        _Print_Combination_Lines(list, record, texts);
    else
        _Print_Combination_Table(list, record, texts);
}

static bool _Has_Load_Combinations(const Typified_Connection *record) {
    const Load_Table &loads = record->loads;
    if (loads.kind == LOAD_KIND_RESISTANCES_ONLY || loads.count < 1)
        return false;
    return loads.count > 1 || Is_Load_Record_Nonzero(&loads, 0);
}

// The connection's parameters: kind, steel and bolts, the catalogue entry, the
// column and the load combinations.
static void _Print_Parameters(FILE *list, Typified_Connection *record,
                              const Catalogue_Entry *computed) {
    const char *P = Oli_Line_Prefix;
    const Catalogue_Entry &e = record->entry;
    // The plate as computed: h_p, e_1n and w are the joint model's own, whatever is stored.
    const Catalogue_Entry &c = computed ? *computed : e;
    char steel[EC3_GRADE_NAME_SIZE + 1];
    _Steel_Name(record->steel_grade, steel, sizeof steel);
    Write_Oli_Text(list, "%s%s,  Stahlgüte %s,  Festigkeitsklasse der Schrauben %.1lf\n", P,
                   record->kind == JOINT_BEAM_TO_COLUMN ? "Träger-Stützenverbindung" : "Trägerstoß",
                   steel, Get_Bolt_Grade_Value(record->bolt_class, 0.0));
    const double tabs[] = {4.0, 13.0};
    Set_Oli_Tab_Stops(2, nullptr, tabs, 2);
    Write_Oli_Text(list, "%s%3d: ╬tTrägerprofil %s,  Anschlusstyp %s,  Schraubengröße %s\n", P,
                   e.id, e.profile_name, e.connection_type, e.bolt_size);
    Write_Oli_Text(list,
                   "%s ╬tStirnplatte: ╬tt╬\\p╬r = %.0lf mm,  b╬\\p╬r = %.0lf mm,  h╬\\p╬r = %.0lf "
                   "mm",
                   P, c.t_p, c.b_p, c.h_p);
    Write_Oli_Text(list, ",  e╬\\1╬r = %.0lf mm,  p╬\\1,1╬r = %.0lf mm", c.e_1, c.p_11);
    if (c.p_12 > 0.001)
        Write_Oli_Text(list, ",  p╬\\1,2╬r = %.0lf mm", c.p_12);
    Write_Oli_Text(list, ",  e╬\\1n╬r = %.0lf mm\n", c.e_1n);
    Write_Oli_Text(list, "%s ╬t ╬tu╬\\1╬r = %.0lf mm,  u╬\\1n╬r = %.0lf mm,  w = %.0lf mm", P,
                   c.u_1, c.u_1n, c.w);
    if (c.p_2 > 0.001)
        Write_Oli_Text(list, ",  p╬\\2╬r = %.0lf mm", c.p_2);
    Write_Oli_Text(list, ",  e╬\\2╬r = %.0lf mm\n", c.e_2);
    Write_Oli_Text(list, "%s     ╬tKehlnähte: ╬ta╬\\w╬r = %.0lf mm,  a╬\\f╬r = %.0lf mm\n", P,
                   c.a_w, c.a_f);
    if (record->kind == JOINT_BEAM_TO_COLUMN) {
        Write_Oli_Text(list, "%sStütze: ", P);
        Print_Profile_Parameters(&record->column, list, 0, 0, 0);
        if (record->column_stiffeners)
            Write_Oli_Text(list, "%shorizontale Stegsteifen\n", P);
    }
    // The reader's fallback for a load kind it does not know is told, not hidden.
    if (record->load_kind_fallback)
        Write_Oli_Text(list,
                       "%sDie Schnittgrößenart 0 der Eingabedatei wird als Schnittgrößen im "
                       "Anschnitt der Verbindung (EC3-KoS) gerechnet.\n",
                       P);
    if (_Has_Load_Combinations(record))
        _Print_Load_Combinations(list, record);
    Add_Oli_Vertical_Space(0.3);
}

// The frame of the list: heading, literature, notes, parameters, remarks.
void _Print_List_Frame(FILE *list, Typified_Connection *record, const Catalogue_Entry *computed) {
    const char *P = Oli_Line_Prefix;
    const Catalogue_Entry &e = record->entry;
    Set_Bookmark_Depth(2);
    OLI_setFlags(list, 896);
    Write_Oli_Text(list, "╬HTypisierter IH-Anschluss\n");
    Write_Oli_Text(list, "Momententragfähiger IH-Anschluss");
    Write_Oli_Text(list, "  ╬S%s, NA: %s", Get_Standard_Designation(13, 1, 1),
                   Get_Active_NAD_Title());
    Write_Oli_Text(list, "\n");
    // The name above is the chosen set's even when its values were not used.
    Write_NAD_Fallback_Note(list);
    Add_Oli_Vertical_Space(0.3);

    Write_Oli_Text(list,
                   "%sDer Anschlusstyp sowie die Abmessungen des Trägers, der Schrauben, der "
                   "Stirnplatte, der Schweißnähte\n",
                   P);
    // Stored values that are not the entry's are not claimed for the literature.
    const int standing = Get_Stored_Connection_Standing(&e);
    if (standing == STORED_AS_LISTED)
        Write_Oli_Text(list, "%sund das Material sind der folgenden Literatur entnommen:\n", P);
    else if (standing == STORED_DIFFERS)
        Write_Oli_Text(list,
                       "%sund das Material sind der folgenden Literatur entnommen, bis auf die "
                       "unten rot genannten Werte:\n",
                       P);
    else
        Write_Oli_Text(list,
                       "%sund das Material sind gespeichert; ob sie der folgenden Literatur "
                       "entnommen sind, lässt sich nicht prüfen:\n",
                       P);
    Write_Oli_Text(list,
                   "%s'Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8, Stahlbau "
                   "Verlags- und Service GmbH, Ausgabe 2013'\n",
                   P);

    if (e.id > 0)
        Write_Oli_Text(list,
                       "%sHierzu sind die laufende Nr. sowie die zugehörigen Parameter "
                       "protokolliert.\n",
                       P);
    // Values that are not the catalogue's entry are not the literature's: said at once.
    Write_Stored_Connection_Note(list, &e, computed);
    if (record->mirrored)
        Write_Oli_Text(list, "%sDer Anschluss ist gegenüber der Literaturvorlage gespiegelt.\n", P);
    if (record->kind == JOINT_BEAM_TO_COLUMN) {
        Write_Oli_Text(list, "%sDie Stütze ist unabhängig von der Literatur gewählt", P);
        if (record->column_stiffeners)
            Write_Oli_Text(list, ", die Stegsteifen sind durchlaufend ausgeführt");
        Write_Oli_Text(list, ".\n");
    }
    char type_digit = e.connection_type[0] && e.connection_type[1] ? e.connection_type[2] : '\0';
    if (type_digit == '2' || type_digit == '4')
        Write_Oli_Text(list,
                       "%sIH2-/IH4-Anschlüsse werden nach dem AIF-Forschungsbericht Nr. 15059 "
                       "bemessen.\n",
                       P);
    Add_Oli_Vertical_Space(0.3);

    if (e.id > 0)
        _Print_Parameters(list, record, computed);
    Write_Output_Remarks(list, record->options.remarks);
    Close_Oli_Paragraph(list);
}

// The joint record of the computation, initialised anew by every call.
static Joint_Record Position_Joint;

// The smaller of the joint's two shear resistances; one that was not computed (0) does
// not count.
static double _Joint_Shear_Resistance(const Side_Summary *side) {
    const double a = side->V_j_Rd, b = side->V_pl_Rd;
    if (a > 0.001 && b > 0.001)
        return std::min(a, b);
    return a > 0.001 ? a : b;
}

void _Take_Joint_Results(Typified_Connection *record, const Joint_Record *joint) {
    record->failure_flag = joint->check_failed ? 1 : 0;
    if (!joint->results)
        return;
    if (!joint->switch_8) {
        const Side_Summary *first = &joint->results[0].side[0];
        record->S_j_ini = first->S_j_ini * 1e-9;
        record->M_j1_Rd = first->M_j_Rd * 1e-6;
        record->V_j_Rd = _Joint_Shear_Resistance(first) * 1e-3;
        record->M_c_Rd = first->M_c_Rd * 1e-6;
        if (joint->loads.count > 1)
            record->M_j2_Rd = joint->results[1].side[0].M_j_Rd * 1e-6;
        return;
    }
    record->governing_utilisation = joint->U_gov;
    record->governing_stiffness = joint->S_j_min[0];
    record->governing_rotation = joint->phi_j_at_min[0];
    record->governing_combination = joint->governing_case;
    const int count = std::min(record->result_count, joint->loads.count);
    for (int i = 0; i < count; ++i) {
        const Side_Summary *s = &joint->results[i].side[0];
        Combination_Result *r = &record->results[i];
        r->u_beam_section = s->U_sigma_b;
        r->u_beam_ct = s->U_ct_b;
        r->u_column_section = s->U_sigma_c;
        r->u_column_ct = s->U_ct_c;
        r->u_beam_beside_haunch = s->U_sigma_v;
        r->u_beam_beside_haunch_ct = s->U_ct_v;
        r->M_j_Rd = s->M_j_Rd;
        r->V_j_Rd = _Joint_Shear_Resistance(s);
        r->M_c_Rd = s->M_c_Rd;
        r->u_bending = s->U_MNV;
        r->u_bolt_shear = s->U_v;
        r->u_bearing = s->U_v2;
        r->u_column_web_panel = s->U_wp;
        r->u_beam_web_shear = s->U_pl;
        r->u_beam_welds = s->U_sb;
        r->u_web_stiffeners = s->U_ss;
        r->u_partial_forces = s->U_Gk;
        r->u_plate_buckling = s->U_sc;
        r->u_shear_panel = s->U_sw;
        r->u_end_plate_joint = s->U_second;
        r->u_joint_components = s->U;
        r->S_j = s->S_j;
        r->rotation = s->phi_j;
        r->failed = joint->results[i].failed ? 1 : 0;
    }
}

// The final result's chapter heading, computed or not.
static void _Open_Final_Result(FILE *list) {
    Close_Oli_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0f);
    Write_Chapter_Heading_Marked(list, 1, 0, "Endergebnis");
    Add_Oli_Vertical_Space(0.3);
}

void _Write_Final_Result(FILE *list, const Typified_Connection *record) {
    if (!list)
        return;
    const char *P = Oli_Line_Prefix;
    _Open_Final_Result(list);
    const double tabs[] = {22.0, 27.0};
    Set_Oli_Tab_Stops(2, nullptr, tabs, 2);
    const char *H = record->options.result_detail > 0 ? "╬H" : "";
    if (record->S_j_ini > 0.001) {
        Write_Oli_Text(list, "%s%sAnfangssteifigkeit:╬r ╬t", P, H);
        Write_Oli_Text(list, "S╬\\j,ini╬r ╬t= %.1lf MNm/rad\n", record->S_j_ini);
    }
    if (record->M_j1_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sMomententragfähigkeit (M+):╬r ╬t", P, H);
        Write_Oli_Text(list, "M╬\\j1,Rd╬r ╬t= %.1lf kNm\n", record->M_j1_Rd);
    }
    if (record->M_j2_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sMomententragfähigkeit (M-):╬r ╬t", P, H);
        Write_Oli_Text(list, "M╬\\j2,Rd╬r ╬t= %.1lf kNm\n", record->M_j2_Rd);
    }
    if (record->V_j_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sQuerkrafttragfähigkeit:╬r ╬t", P, H);
        Write_Oli_Text(list, "V╬\\j,Rd╬r ╬t= %.1lf kN\n", record->V_j_Rd);
    }
    if (record->M_c_Rd > 0.001) {
        Write_Oli_Text(list, "%s%sMomententragfähigkeit╬\n", P, H);
        Write_Oli_Text(list, "%s%sdes Trägerquerschnitts:╬r ╬t", P, H);
        Write_Oli_Text(list, "M╬\\c,Rd╬r ╬t= %.1lf kNm\n", record->M_c_Rd);
    }
    Write_NAD_Fallback_Note(list);
    // A profile the table could not give at one of its opens: the checks that needed it said
    // only that they could not be made.
    Write_Profile_Table_Failure(list);
    Add_Oli_Vertical_Space(0.3);
    Close_Oli_Paragraph(list);
}

const char *Get_Not_Computed_Verdict(void) {
    return "Nicht nachgewiesen: der Anschluss wurde nicht berechnet";
}

// The final result of a list whose connection was not computed: nothing is verified, said
// where the verdict of a computed list stands, in red, with the reason.
static void _Write_Not_Computed_Result(FILE *list, const char *reason) {
    if (!list)
        return;
    const char *P = Oli_Line_Prefix;
    _Open_Final_Result(list);
    Write_Oli_Text(list, "%s╬B%s\n", P, Get_Red_Emphasised_Text(Get_Not_Computed_Verdict()));
    Write_Oli_Text(list, "%s%s%s%s\n", P, Get_Red_Colour_Mark(), reason, Get_Colour_Reset_Mark());
    Add_Oli_Vertical_Space(0.3);
    Close_Oli_Paragraph(list);
}

// Why a connection with a catalogue entry was not computed: the joint was not mapped or its
// data check refused it.
static void _Refusal_Reason(const Typified_Connection *record, bool mapped, char *reason,
                            size_t size) {
    const Catalogue_Entry &e = record->entry;
    if (Is_Four_Bolt_Column_Joint(record))
        snprintf(reason, size,
                 "Der Anschlusstyp %s (4 Schrauben je Reihe) kann nicht als "
                 "Träger-Stützenverbindung ausgeführt werden, nur als Trägerstoß.",
                 e.connection_type);
    else if (!mapped)
        snprintf(reason, size, "Anschlusstyp %s mit Schraubengröße %s ist unbekannt.",
                 e.connection_type, e.bolt_size);
    else if (*Get_Profile_Table_Failure())
        snprintf(reason, size, "Das Trägerprofil %s kann nicht gelesen werden (Profiltabelle %s).",
                 e.profile_name, Get_Profile_Table_Failure());
    else if (!Is_Profile_Table_Available())
        snprintf(reason, size,
                 "Das Trägerprofil %s kann nicht gelesen werden (Profiltabelle fehlt).",
                 e.profile_name);
    else
        snprintf(reason, size,
                 "Die Daten des Anschlusses wurden bei der Prüfung abgewiesen (s. oben).");
}

// Why no catalogue connection is there to compute: nothing chosen, a designation the catalogue
// holds under another id (no id stored), one it cannot be asked about, or one it lacks.
static void _No_Entry_Reason(const Typified_Connection *record, char *reason, size_t size) {
    const Catalogue_Entry &e = record->entry;
    const int listed = Find_Catalogue_Id(&e);
    if (!e.profile_name[0])
        snprintf(reason, size,
                 "Es ist kein Anschluss aus dem Katalog der typisierten Anschlüsse "
                 "gewählt.");
    else if (listed > 0)
        snprintf(reason, size,
                 "Es ist kein Anschluss aus dem Katalog der typisierten Anschlüsse gewählt "
                 "(laufende Nr. 0), obwohl der Katalog das Trägerprofil %s, den Anschlusstyp %s "
                 "und die Schraubengröße %s als Eintrag %d enthält.",
                 e.profile_name, e.connection_type, e.bolt_size, listed);
    else if (Get_Catalogue_State() == CATALOGUE_UNREADABLE) {
        // Why, as the other lines name it: a missing file told from a damaged line.
        char why[240];
        Get_Catalogue_Read_Reason(why, sizeof why);
        snprintf(reason, size,
                 "Für das Trägerprofil %s, den Anschlusstyp %s und die Schraubengröße %s ist "
                 "kein Eintrag gewählt: der Katalog der typisierten Anschlüsse kann nicht "
                 "gelesen werden%s%s%s.",
                 e.profile_name, e.connection_type, e.bolt_size, why[0] ? " (" : "", why,
                 why[0] ? ")" : "");
    } else {
        snprintf(reason, size,
                 "Der Katalog der typisierten Anschlüsse enthält für das Trägerprofil %s, den "
                 "Anschlusstyp %s und die Schraubengröße %s keinen Eintrag.",
                 e.profile_name, e.connection_type, e.bolt_size);
    }
}

// Two unit combinations at the connection face: the joint's resistances for a positive
// and a negative bending moment with a small shear force.
static void _Set_Unit_Combinations(Joint_Record *joint) {
    Resize_Load_Table(&joint->loads, 2, LOAD_KIND_FACE_EC3);
    const char *names[2] = {"pos. Biegemoment", "neg. Biegemoment"};
    const double moments[2] = {10000.0, -10000.0};
    for (int i = 0; i < 2; ++i) {
        Load_Record *combination = &joint->loads.face_loads_ec3[i];
        memset(combination->values, 0, sizeof combination->values);
        snprintf(combination->name, sizeof combination->name, "%s", names[i]);
        combination->values[M_b1] = moments[i];
        combination->values[V_b1] = 10.0;
    }
}

// The loads the joint's checks take: two unit combinations where only its resistances are
// asked for, else the connection's table in force.
static void _Set_Checked_Loads(Typified_Connection *record, Joint_Record *joint) {
    const bool resistances_only = record->loads.kind == LOAD_KIND_RESISTANCES_ONLY;
    if (resistances_only) {
        _Set_Unit_Combinations(joint);
        joint->switch_8 = 0;
        joint->options.print_design_values = 0;
        if (record->options.result_detail == 3)
            joint->options.result_detail = 0;
        record->used_load_combinations = 0;
    } else {
        // The array in force alone: the checks copy the joint once more, and two more
        // arrays in each copy were most of a long run's fresh memory.
        Copy_Load_Table_In_Force(&record->loads, &joint->loads);
        record->used_load_combinations = 1;
    }
}

const Joint_Record *Get_Drawn_Joint(Typified_Connection *record) {
    if (!record || record->entry.id == 0)
        return nullptr;
    Joint_Record *joint = &Position_Joint;
    Free_Load_Case_Results(joint);
    Init_Joint(joint);
    if (Map_Connection_To_Joint(record, joint, 0) != 0)
        return nullptr;
    _Set_Checked_Loads(record, joint);
    return Prepare_Joint_Check_Copy(joint);
}

void Calc_Typified_Connection(Typified_Connection *record, FILE *list) {
    if (!record)
        return;
    Clear_Typified_Connection_Results(record);
    Joint_Record *joint = &Position_Joint;
    Free_Load_Case_Results(joint);
    Init_Joint(joint);
    char *reason = record->not_computed_reason;
    const size_t reason_size = sizeof record->not_computed_reason;
    // The list names the profile table's failures of this computation's opens.
    Forget_Profile_Table_Failure();
    if (record->entry.id == 0) {
        // Nothing to compute is nothing verified: the list and the position say so.
        record->failure_flag = 1;
        _No_Entry_Reason(record, reason, reason_size);
        if (list) {
            _Print_List_Frame(list, record, nullptr);
            _Write_Not_Computed_Result(list, reason);
        }
        return;
    }

    // The mapping and its data check prepare the profiles that the joint checks prepare
    // again: their section values are kept from here on (the checks' own end empties it).
    Set_Profile_Values_Memory(1);
    // No message box in the refresh: its findings go to the list below. Four bolts a row at a
    // column were refused in a box when they were chosen; every computation since (each page
    // change, each list) would refuse them again.
    const int r =
        Map_Connection_To_Joint(record, joint, !Refresh_Mode && !Is_Four_Bolt_Column_Joint(record));
    // The frame follows the mapping: its plate is the one computed with (the joint model
    // derives h_p, e_1n and w), and a joint refused computes nothing.
    if (list) {
        Catalogue_Entry computed;
        if (r == 0)
            Get_Computed_Connection(record, joint, &computed);
        _Print_List_Frame(list, record, r == 0 ? &computed : nullptr);
    }
    if (r != 0) {
        // The data check reported to nobody; with a list its findings are written once more.
        // A type or bolt size outside the tables left the joint unmapped: nothing to check.
        const bool mapped = Get_Connection_Type_Rows(record->entry.connection_type) > 0 &&
                            Get_Connection_Bolt_Size_Index(record->entry.bolt_size) >= 0;
        // Without any profile table the beam is not found, and the data check would
        // blame its type; the list says what is missing instead, or which of its opens found
        // a table that cannot be read (the test of the table opens it once more).
        const bool missing =
            mapped && !*Get_Profile_Table_Failure() && !Is_Profile_Table_Available();
        if (list && mapped && *Get_Profile_Table_Failure())
            Write_Oli_Text(list,
                           "%sDie Profiltabelle kann nicht gelesen werden (%s): das Trägerprofil "
                           "%s kann nicht gelesen werden!%s\n",
                           Oli_Line_Prefix, Get_Profile_Table_Failure(), record->entry.profile_name,
                           Get_Red_Exclamation_Mark());
        else if (list && missing)
            Write_Oli_Text(list,
                           "%sDie Profiltabelle fehlt (DATA nicht gesetzt oder PROFIL nicht "
                           "lesbar): das Trägerprofil %s kann nicht gelesen werden!%s\n",
                           Oli_Line_Prefix, record->entry.profile_name,
                           Get_Red_Exclamation_Mark());
        else if (list && mapped)
            Check_Joint_Data(&joint->geometry, 0, list, 0, 0);
        // The window says it too, in one box in place of the data check's findings.
        if (!Refresh_Mode && mapped && *Get_Profile_Table_Failure()) {
            char beam[sizeof record->entry.profile_name + 20];
            snprintf(beam, sizeof beam, "das Trägerprofil %s", record->entry.profile_name);
            Show_Profile_Table_Failure(beam, "Eine Berechnung ist nicht möglich!");
        }
        _Refusal_Reason(record, mapped, reason, reason_size);
        if (list)
            _Write_Not_Computed_Result(list, reason);
        record->failure_flag = 1;
        Set_Profile_Values_Memory(0);
        return;
    }

    _Set_Checked_Loads(record, joint);
    Run_Joint_Checks(joint, list);
    record->checks_run = 1;
    Set_Profile_Values_Memory(0);
    _Take_Joint_Results(record, joint);
    if (list)
        Close_Oli_Paragraph(list);
    if (list && !joint->switch_8)
        _Write_Final_Result(list, record);
}

void Reset_Computation(void) {
    Free_Load_Case_Results(&Position_Joint);
    Release_Joint(&Position_Joint);
    memset(&Position_Joint, 0, sizeof Position_Joint);
}

const Joint_Record *_Get_Computation_Joint(void) {
    return &Position_Joint;
}
