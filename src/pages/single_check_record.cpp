/*
 * Keeps four steel checks in one record, stores it as text and computes the checks into one
 * combined report. Reading initialises the record first, so defaults stand until stored values
 * replace them. A run refreshes the shared safety factors, then takes the checks in a fixed order:
 * link the sub-record, print its heading, sketch and input if there is a list, compute it, and
 * fold its utilisation into the record's maximum. Linked sub-records point at the factors inside
 * the record, so a record that is copied or moved must be linked again.
 */
#include "pages/single_check_record.h"

#include "base/memory.h"
#include "environment/user_remarks.h"
#include "material/ec3_parameter_print.h"
#include "material/nad_designations.h"
#include "material/nad_en1992_print.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "sketch/bolt_connection_sketch.h"
#include "sketch/tstub_sketches.h"
#include "sketch/weld_sketches.h"

namespace {

// The source and the annex switch are set before the refresh, so that it works with both.
void Set_Annex_Factors(Partial_Factors *p) {
    p->source = PARTIAL_FACTORS_STEEL;
    p->use_nad = 1;
    Refresh_Partial_Factors(p);
}

// The example values with which a first run opens the record.
void Set_New_Record_Values(Single_Check_Record *r) {
    // Replaces the 0 from the initialiser: a first run opens with design loads.
    r->loads = 1;
    Reset_Steel_Material(&r->material);

    Bolted_Connection *b = &r->bolted;
    Set_Default_Fastener(&b->fastener);
    b->plate_1.t = 10.0;
    b->plate_2.t = 16.0;
    b->e_11 = b->e_12 = 50.0;
    b->e_2 = 40.0;
    b->p_1 = 70.0;
    b->p_2 = 80.0;
    // The category follows the hv flag, so the default fastener has to be set first: hv gives E,
    // anything else D.
    b->tension_category = b->fastener.hv ? TENSION_CATEGORY_E : TENSION_CATEGORY_D;

    Weld_Connection *w = &r->weld;
    Set_Default_Weld(&w->weld);
    w->sides = 0;
    w->plate_1.t = 10.0;
    w->plate_2.t = 16.0;
    w->method = WELD_DIRECTIONAL | WELD_ECCENTRIC_ONE_SIDED;

    Tstub *t = &r->tstub;
    t->single_row = 1;
    t->inner_row = 1;
    t->e = 50.0;
    t->m = 30.0;
    t->e1 = 60.0;
    t->flange_plate.t = 20.0;
    Set_Default_Fastener(&t->fastener);

    Tstub_Compression *c = &r->compression;
    c->plate.t = 20.0;
    c->plate.b = 250.0;
    c->plate.l = 400.0;
    c->c_1 = 40.0;
    c->c_2 = 0.0;
    c->t_s = 10.0;
    c->b_s = 250.0;
}

// Init leaves a material's strengths at 0 until it is prepared for its grade, which the reader
// does: prepared here too, a new record computes with S235 and reads back as it was written.
void Prepare_Materials(Single_Check_Record *r) {
    // Ten materials: the common one, the fastener and two plates of the bolted connection, the two
    // weld plates, the flange, stiffener and fastener of the tension T-stub, and the compression
    // plate. A material added to a sub-record needs an entry here, or a new record keeps its
    // strengths at 0.
    Steel_Material *const materials[] = {
        &r->material,           &r->bolted.fastener.material, &r->bolted.plate_1.material,
        &r->bolted.plate_2.material, &r->weld.plate_1.material,  &r->weld.plate_2.material,
        &r->tstub.flange_plate.material, &r->tstub.stiffener_plate.material,
        &r->tstub.fastener.material, &r->compression.plate.material};
    for (Steel_Material *m : materials)
        Prepare_Steel_Material(m, 0.0, nullptr, 0, nullptr);
}

// Links both T-stubs at once, whichever of them is about to be checked; with both switched on a
// run simply repeats it with the same values.
void Link_Tstubs(Single_Check_Record *r) {
    Link_Tstub_Subrecord(&r->tstub, &r->factors, r->material_given, r->loads);
    Link_Tstub_Compression_Subrecord(&r->compression, &r->factors, r->material_given, r->loads);
}

// The spacing call takes no list, so the test here keeps a run without a report from touching the
// output.
void Space(FILE *list) {
    if (list)
        Add_Oli_Vertical_Space(0.3);
}

// The open paragraph is closed first so that the heading starts on its own; the reserve, in
// centimetres, keeps it together with the lines that follow.
void Heading(FILE *list, int level, float reserve, const char *text) {
    Close_Oli_Paragraph(list);
    OLI_reserveSpaceCM(list, reserve);
    Write_Chapter_Heading_Marked(list, level, 0, "%s", text);
}

// The values index failed[] and the error lines and give the order in which a run takes the
// checks, so CHECK_COUNT has to stay last and a new check needs a case in each switch below, where
// default means compression.
enum { CHECK_BOLTED, CHECK_WELD, CHECK_TSTUB, CHECK_COMPRESSION, CHECK_COUNT };

const char *Check_Heading(const Single_Check_Record *r, int check) {
    switch (check) {
    case CHECK_BOLTED:
        switch (r->bolted.fastener.kind) {
        case FASTENER_RIVET: return "Nietverbindung";
        case FASTENER_PIN: return "Bolzenverbindung";
        default: return "Schraubenverbindung";
        }
    case CHECK_WELD: return "Schweißverbindung";
    case CHECK_TSTUB: return "T-Stummel mit Zugbeanspruchung";
    default: return "T-Stummel mit Druckbeanspruchung";
    }
}

// Selects the factor rows to print: a fixed bit for the weld, another for both T-stubs, and for
// the bolted connection a mask that depends on its fastener and shear category.
unsigned Factor_Mask(const Single_Check_Record *r, int check) {
    switch (check) {
    case CHECK_BOLTED: return Bolted_Connection_Factor_Mask(&r->bolted);
    case CHECK_WELD: return 2;
    default: return 4;
    }
}

void Draw_Sketch(Single_Check_Record *r, int check, FILE *list) {
    double scale = r->options.graphics_scale;
    switch (check) {
    case CHECK_BOLTED: Draw_Bolt_Connection_Sketch(&r->bolted, list, scale); break;
    case CHECK_WELD: Draw_Weld_Connection_Sketch(&r->weld, list, scale); break;
    case CHECK_TSTUB:
        // The tension T-stub gets two sketches, which differ in the last argument only.
        Draw_Tstub_Tension_Sketch(&r->tstub, list, scale, 1);
        Draw_Tstub_Tension_Sketch(&r->tstub, list, scale, 0);
        break;
    default: Draw_Tstub_Compression_Sketch(&r->compression, list, scale); break;
    }
}

void Print_Input(Single_Check_Record *r, int check, FILE *list) {
    int detail = r->options.print_additional_info;
    switch (check) {
    case CHECK_BOLTED: Print_Bolted_Connection_Input(&r->bolted, list, detail); break;
    case CHECK_WELD: Print_Weld_Connection_Input(&r->weld, list, detail); break;
    case CHECK_TSTUB: Print_Tstub_Input(&r->tstub, list, detail); break;
    default: Print_Tstub_Compression_Input(&r->compression, list, detail); break;
    }
}

// Settles b_p, e_min and m_resistance in the sub-record first and leaves the resistance to the
// last call, whose result it returns.
int Compute_Tstub(Tstub *t, FILE *list, int detail) {
    if (t->bolts_per_row == 4) {
        // Stays -1 unless method 1 is chosen and the T-stub is either an extension (0) or an inner
        // row next to a stiffener, where alternative_method decides. An inner row away from a
        // stiffener therefore keeps -1.
        int variant = -1;
        if (t->four_bolt_method == 1) {
            if (t->kind == TSTUB_EXTENSION)
                variant = 0;
            else if (t->inner_row && t->next_to_stiffener)
                variant = t->alternative_method;
        }
        Print_Four_Bolt_Row_Header(t->four_bolt_method, variant, list, detail);
    }
    // The extension's b_p is the end plate's breadth, which the page enters as the flange
    // plate's length; the page sets it only for four bolts per row.
    if (t->kind == TSTUB_EXTENSION)
        t->b_p = t->flange_plate.l;
    // With a given effective length the entered e and m are used unchanged. Otherwise the length,
    // the edge distance and m are calculated. Both branches have to set e_min and m_resistance
    // before the resistance is computed.
    if (t->leff_given) {
        t->e_min = t->e;
        t->m_resistance = t->m;
        if (list && detail > 1) {
            Write_Oli_Text(list,
                           "%sminimaler Abstand der Schraubenachse vom Flanschrand "
                           "e╬\\min╬r = e = %.1lf mm\n",
                           "", t->e);
            Add_Oli_Vertical_Space(0.3);
        }
    } else {
        // One row or none counts as a single row; the flag has to be set before the effective
        // length is calculated.
        if (t->n_rows <= 1)
            t->single_row = 1;
        Calc_Tstub_Leff(t, t->kind, t->fastener.d_p, list, detail, 0);
        t->e_min = Calc_Tstub_e_min(t->kind, t->flange_plate.b, 0.0, t->e, t->e1, list, detail);
        t->m_resistance = Calc_Tstub_m(t->kind, t->flange_plate.b, t->t_w, 0.0, t->e, t->m, t->m,
                                       list, detail);
    }
    return Calc_Tstub_Resistance(t, list, detail, 0);
}


double Check_Utilisation(const Single_Check_Record *r, int check) {
    switch (check) {
    case CHECK_BOLTED: return r->bolted.results.U_max;
    case CHECK_WELD: return r->weld.U_max;
    case CHECK_TSTUB: return r->tstub.U_max;
    default: return r->compression.U_max;
    }
}

int Is_Check_On(const Single_Check_Record *r, int check) {
    switch (check) {
    case CHECK_BOLTED: return r->bolted_on;
    case CHECK_WELD: return r->weld_on;
    case CHECK_TSTUB: return r->tstub_on;
    default: return r->compression_on;
    }
}

} // namespace

void Write_Single_Check_Result(const Single_Check_Record *r, FILE *list, const int failed[4]) {
    static const char *const error_lines[CHECK_COUNT] = {
        "%sFehler - Schraubenverbindung %s\n", "%sFehler - Schweißverbindung %s\n",
        "%sFehler - T-Stummel unter Zugbelastung %s\n",
        "%sFehler - T-Stummel unter Druckbelastung %s\n"};
    Heading(list, 1, 3.0f, "Ergebnis");
    Space(list);
    double u = r->U_max;
    // Leaves out a maximum of 0, a negative one that marks a check that could not be computed, and
    // 999.999 or more, which Run_Single_Checks counts as not computable too.
    if (u > 0.001 && u < 999.999) {
        Write_Oli_Text(list, "%s╬HMaximale Ausnutzung:  ", "");
        Write_Oli_Text(list, "U╬\\max╬r╬H = %.3lf  %s  1  %s", u, Get_Upper_Limit_Sign(u, 1.0),
                       u > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
        Write_Oli_Text(list, "\n");
    }
    int any_error = 0;
    // The array follows the CHECK_ order, as do the error lines. One entry is enough to turn the
    // verdict below negative, however small the maximum is.
    for (int i = 0; i < CHECK_COUNT; i++)
        if (failed[i]) {
            Write_Oli_Text(list, error_lines[i], "", Get_Red_Exclamation_Mark());
            any_error = 1;
        }
    double tolerance = r->options.result_tolerance;
    // With a tolerance of 3 the limit is 1.03: 1.02 passes with the tolerance named in the line,
    // 1.04 fails. Up to 1.0 the positive verdict is printed only when result_detail is above 0.
    if (any_error || u < -0.001 || u > 1.0 + tolerance / 100.0)
        Write_Oli_Text(list, "%s╬B%s\n", "", "Tragfähigkeit nicht gewährleistet !!");
    else if (u > 1.0)
        Write_Oli_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", "", "Nachweis erbracht", tolerance);
    else if (r->options.result_detail > 0)
        Write_Oli_Text(list, "%s╬B%s\n", "", "Nachweis erbracht");
    Space(list);
}

namespace {

void Write_Four_Bolt_Source(const Tstub *t, FILE *list) {
    // An unknown method returns at once, so that no blank line or space is left without a source
    // above it.
    switch (t->four_bolt_method) {
    case 0:
        Write_Oli_Text(list, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für "
                             "geschraubte, momententragfähige Kopfplattenverbindungen\n",
                       "");
        Write_Oli_Text(list, "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der "
                             "prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n",
                       "");
        break;
    case 1:
        Write_Oli_Text(list, "%sTragverhalten geschraubter, momententragfähiger "
                             "Stirnplattenverbindungen\n",
                       "");
        Write_Oli_Text(list,
                       "%s  mit 4 Schrauben in jeder Schraubenreihe, Dissertation, TU Dortmund, "
                       "2008\n",
                       "");
        break;
    case 2:
        Write_Oli_Text(list,
                       "%sStahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014\n", "");
        break;
    default: return;
    }
    Write_Oli_Text(list, "\n");
    Add_Oli_Vertical_Space(0.3);
}

void Write_Literature(const Single_Check_Record *r, FILE *list) {
    Heading(list, 1, 3.0f, "Vorschriften");
    Space(list);
    // The groups are printed in this order; group 4 is left out unless the T-stub in compression
    // is switched on.
    const int groups[] = {11, 4, 12, 13};
    for (int group : groups) {
        if (group == 4 && !r->compression_on)
            continue;
        // Emptied for each group, so no pointer of the group before is left over; the loop below
        // stops at ten lines even if the returned count is higher.
        const char *lines[10] = {};
        int n = Get_Standard_Literature(group, lines);
        for (int i = 0; i < n && i < 10; i++)
            if (lines[i])
                Write_Oli_Text(list, "%s%s\n", "", lines[i]);
        if (n > 0)
            Add_Oli_Vertical_Space(0.3);
    }
    if (r->tstub_on && r->tstub.bolts_per_row == 4)
        Write_Four_Bolt_Source(&r->tstub, list);
}

} // namespace

unsigned Bolted_Connection_Factor_Mask(const Bolted_Connection *c) {
    // Only shear categories B and C add a bit. An injection bolt in category C gives 0x20 | 0x100
    // = 0x120, an ordinary bolt outside B and C gives 0x1. Rivets and pins return their bit
    // without the category.
    unsigned category = 0;
    if (c->shear_category == SHEAR_CATEGORY_B)
        category = 0x80;
    else if (c->shear_category == SHEAR_CATEGORY_C)
        category = 0x100;
    switch (c->fastener.kind) {
    case FASTENER_RIVET: return 0x10;
    case FASTENER_PIN: return 0x40;
    case FASTENER_INJECTION_BOLT: return 0x20 | category;
    default: return 0x1 | category;
    }
}

// All four checks start switched on but without loads, and the common material applies. Reading
// uses this state as its base; 1 is returned only for a null record.
int Init_Single_Check_Record(Single_Check_Record *r) {
    if (!r)
        return 1;
    Init_Partial_Factors(&r->factors);
    Set_Annex_Factors(&r->factors);
    r->material_given = 1;
    Init_Steel_Material(&r->material);
    r->kept = 0;
    r->loads = 0;
    r->bolted_on = r->weld_on = r->tstub_on = r->compression_on = 1;
    Init_Bolted_Connection(&r->bolted);
    Init_Weld_Connection(&r->weld);
    Init_Tstub(&r->tstub);
    // The T-stub reader sets this for every stored T-stub; a new record computes as it will
    // after saving and reading.
    r->tstub.welds_ignored = 1;
    Init_Tstub_Compression(&r->compression);
    r->U_max = 0.0;
    // Has to follow the initialisers of all sub-records, which set up the materials prepared here.
    Prepare_Materials(r);
    Init_Output_Options(&r->options);
    return 0;
}

// Releases the remarks text only; the record itself stays with the caller. Clearing the pointer
// keeps a second call from releasing the same text again.
void Free_Single_Check_Record(Single_Check_Record *r) {
    if (!r)
        return;
    Mem_Free(__FILE__, __LINE__, "remarks", r->options.remarks);
    r->options.remarks = nullptr;
}

// The order of version, switches and sub-records is the one Read_Single_Check_Record expects, so a
// change here needs the same change there. The first failure ends the writing with 1 and leaves in
// the file what was already written.
int Write_Single_Check_Record(FILE *file, const Single_Check_Record *r) {
    if (!file || !r)
        return 1;
    if (fprintf(file, " %d\n", SINGLE_CHECK_RECORD_VERSION) < 0)
        return 1;
    // The four check switches come first, then kept, loads and material_given; this is not the
    // order of the struct.
    if (fprintf(file, " %d %d %d %d %d %d %d\n", r->bolted_on, r->weld_on, r->tstub_on,
                r->compression_on, r->kept, r->loads, r->material_given) < 0)
        return 1;
    if (Write_Partial_Factors(file, &r->factors) || Write_Steel_Material(file, &r->material) ||
        Write_Bolted_Connection(file, &r->bolted) || Write_Weld_Connection(file, &r->weld) ||
        Write_Tstub(file, &r->tstub) || Write_Tstub_Compression(file, &r->compression) ||
        Write_Output_Options(file, &r->options))
        return 1;
    return 0;
}

// The record is initialised before the file is looked at, so a missing file or version returns 1
// with a complete default record. If a sub-record fails, those before it keep their stored values
// and those after it their defaults.
int Read_Single_Check_Record(FILE *file, Single_Check_Record *r) {
    if (!r)
        return 1;
    Init_Single_Check_Record(r);
    int version = 0;
    if (!file || fscanf(file, " %d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, SINGLE_CHECK_RECORD_VERSION, 0))
        return 1;
    if (version < 0) {
        Init_Single_Check_Record(r);
        Set_New_Record_Values(r);
        // Setting the example values resets the common material and the fasteners after the
        // initialiser had prepared them, so the preparation is repeated.
        Prepare_Materials(r);
        return 0;
    }
    // All seven numbers are read before one is stored: a line that breaks off after the third
    // leaves the default switches whole.
    int v[7];
    for (int &x : v)
        if (fscanf(file, " %d", &x) != 1)
            return 1;
    r->bolted_on = v[0];
    r->weld_on = v[1];
    r->tstub_on = v[2];
    r->compression_on = v[3];
    r->kept = v[4];
    r->loads = v[5];
    r->material_given = v[6];
    if (Read_Partial_Factors(file, &r->factors) || Read_Steel_Material(file, &r->material) ||
        Read_Bolted_Connection(file, &r->bolted, 0) || Read_Weld_Connection(file, &r->weld) ||
        Read_Tstub(file, &r->tstub) || Read_Tstub_Compression(file, &r->compression) ||
        Read_Output_Options(file, &r->options))
        return 1;
    return 0;
}

// Passes the factors by pointer but copies the common material, so a refresh of the factors
// reaches the connection at once, while a new common material needs another call.
// Run_Single_Checks makes this call before each bolted check.
void Link_Connection_Sheet_Data(Single_Check_Record *r) {
    if (!r)
        return;
    Bolted_Connection *c = &r->bolted;
    c->factors = &r->factors;
    c->print_material_bands = r->material_given;
    c->forces_given = r->loads;
    c->summary = 1;
    c->tension_rupture = 0;
    // The page shows no plate materials then: the common one applies.
    if (r->material_given) {
        // Overwrites the plates' own materials: clearing material_given later does not bring them
        // back. The fastener keeps its own material.
        Copy_Steel_Material(&r->material, &c->plate_1.material);
        Copy_Steel_Material(&r->material, &c->plate_2.material);
    }
}

// The weld counterpart of Link_Connection_Sheet_Data, with the same pointer and copy rules; here
// the loads flag decides about the checks.
void Link_Weld_Connection_Subrecord(Single_Check_Record *r) {
    if (!r)
        return;
    Weld_Connection *k = &r->weld;
    k->factors = &r->factors;
    k->print_material_bands = r->material_given;
    k->checks = r->loads;
    k->summary = 1;
    if (r->material_given) {
        Copy_Steel_Material(&r->material, &k->plate_1.material);
        Copy_Steel_Material(&r->material, &k->plate_2.material);
    }
}

// The same pass serves both uses: without a list it only computes, with one it prints each check
// around its computation. Either way it changes the record, which receives the links, the results
// and U_max.
int Run_Single_Checks(Single_Check_Record *r, FILE *list) {
    if (!r)
        return 1;
    r->U_max = 0.0;
    if (list)
        OLI_setFlags(list, 896);
    // Done once before the loop, since linking gives the sub-records a pointer to these same
    // factors.
    Refresh_Partial_Factors(&r->factors);
    if (list)
        Write_Output_Remarks(list, r->options.remarks);
    const Output_Options &o = r->options;
    int result = 0;
    int failed[CHECK_COUNT] = {};
    int checks_on = 0;
    for (int check = 0; check < CHECK_COUNT; check++) {
        if (!Is_Check_On(r, check))
            continue;
        checks_on++;
        // Linking comes before the printing, so that the sketch and the input already show the
        // common material and the current switches.
        switch (check) {
        case CHECK_BOLTED: Link_Connection_Sheet_Data(r); break;
        case CHECK_WELD: Link_Weld_Connection_Subrecord(r); break;
        default: Link_Tstubs(r); break;
        }
        if (list) {
            Close_Oli_Paragraph(list);
            OLI_reserveSpaceCM(list, o.print_graphics ? 10.0f : 3.0f);
            Write_Chapter_Heading_Marked(list, 1, 0, "%s", Check_Heading(r, check));
            Write_Oli_Text(list, " ╬S%s, NA: %s\n", Get_Standard_Designation(13, 1, 1),
                           Get_Active_NAD_Title());
            Space(list);
            if (o.print_input_parameters || o.print_safety_factors) {
                Heading(list, 2, 3.0f, "Eingabeprotokoll");
                Space(list);
                if (o.print_graphics)
                    Draw_Sketch(r, check, list);
                if (o.print_input_parameters)
                    Print_Input(r, check, list);
                if (o.print_safety_factors) {
                    Write_Oli_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n", "");
                    // Raised by 0.3 for the factor rows and taken back by the same amount after
                    // them; the two calls belong together.
                    Set_Oli_Left_Indent(Get_Oli_Left_Indent() + 0.3);
                    Print_Partial_Factors(&r->factors, list, Factor_Mask(r, check));
                    Set_Oli_Left_Indent(Get_Oli_Left_Indent() - 0.3);
                }
            }
            Heading(list, 2, 3.0f, "Tragfähigkeit");
            Space(list);
        }
        int detail = o.result_detail;
        switch (check) {
        case CHECK_BOLTED: result = Check_Bolted_Connection(&r->bolted, list, detail); break;
        case CHECK_WELD: result = Check_Weld_Connection(&r->weld, list, detail, 1, ""); break;
        case CHECK_TSTUB: result = Compute_Tstub(&r->tstub, list, detail); break;
        default:
            result = Calc_Tstub_Compression_Resistance(&r->compression, list, detail);
            break;
        }
        // An error is a check that could not be computed; an utilisation above 1 is judged
        // with the tolerance in the result.
        double u = Check_Utilisation(r, check);
        // Both ends mark a check without a usable value, a negative result as well as 999.999 and
        // above. An utilisation of 1.2 is not a failure here.
        failed[check] = u < -0.001 || u >= 999.999;
        // Once negative, the maximum stays negative: results of 0.8, -1.0 and 0.9 give 0.8, then
        // -1.0, and the last one no longer counts. Without a failure it is the largest value.
        if (r->U_max > -0.001 && (u < -0.001 || u > r->U_max))
            r->U_max = u;
        Space(list);
    }
    if (list) {
        // With a single check the summary would only repeat that check's own result, and without
        // loads there is no utilisation to judge.
        if (r->loads && checks_on >= 2)
            Write_Single_Check_Result(r, list, failed);
        if (o.print_annex_parameters) {
            Heading(list, 1, 3.0f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
            Print_EC3_1_Parameters(list);
            // The T-stub in compression bears on concrete: its EN 1992 values too.
            if (Is_Check_On(r, CHECK_COMPRESSION))
                Print_EC2_Parameters(list);
        }
        if (o.print_regulations)
            Write_Literature(r, list);
        Close_Oli_Paragraph(list);
        Close_Oli_Paragraph(list);
        Reset_Oli_Paragraph_Format();
    }
    return result;
}
