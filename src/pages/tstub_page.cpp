/*
 * Builds the input page for checking a T-stub in bending under bolt tension, and paints a scaled
 * section of it beside the inputs. The builder runs top to bottom, each part moving a y position
 * for the next, and the choices already made decide which rows appear. Its fields are given
 * pointers into the record or the shared Tstub_State, so both must outlive the page. The painter
 * stores the page state into the record, checks the input, draws, then loads the state back. The
 * two halves also share Single_Check_Preview_Height, which the painter sets and the builder uses
 * to place what follows the preview.
 */
#include "pages/tstub_page.h"

#include <cstdio>

#include "base/run_mode.h"
#include "component/tstub.h"
#include "pages/base_plate_page.h"
#include "pages/fastener_page.h"
#include "pages/fastener_preview.h"
#include "pages/page_states.h"
#include "pages/plate_pages.h"
#include "pages/single_check_pages.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Static, so the entries handed to the drop-downs remain in place after the builder returns. They
// are refilled on each build, which picks up the current screen colours. A selection is an index,
// not the text shown: entry 1 of _four reads "4", so four bolts means s.four_bolts == 1.
static Drop_Down_Entry _four[2], _methods[3], _procedures[2];

// Adds a new sheet field in the enabled or disabled state and returns the address of that state.
// Fields that are given the same address share one state.
static int *_Entry(int on) {
    return &Sheet_Fields.state[Add_Sheet_Field(on ? Field_Enabled : Field_Disabled)];
}

namespace {

// A row of the check parameters: label at x, symbol at x + 190, subscript, field "%6.1f" at
// x + 220, "mm" at x + 285, and a note 12 px lower.
struct Rows {
    // text is the colour of labels and values, unit that of "mm"; enabled is the state from _Entry
    // that the rows built through one Rows value have in common.
    int slot, x, text, unit;
    int *enabled;
    void Row(int y, const char *label, const char *symbol, const char *sub, int sub_x,
             double *value, const char *note) const {
        if (label)
            Add_Text_to_View_Area(slot, x, y, label, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + 190, y, symbol, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + sub_x, y + 2, sub, Sheet_Style_D, text, 0);
        Add_Float_Field_to_View_Area(slot, x + 220, y, value, "%6.1f", Sheet_Style_C, text,
                                     enabled);
        // The callback goes to the field added last, so this must come after the float field and
        // before another field is added.
        Set_Last_Field_Callback(slot, Clamp_Non_Negative);
        Add_Text_to_View_Area(slot, x + 285, y, "mm", Sheet_Style_C, unit, 0);
        // The note may be null: the m2 row has none when the lengths are given, four bolts are set
        // and the kind is TSTUB_EXTENSION.
        if (note)
            Add_Text_to_View_Area(slot, x, y + 12, note, Sheet_Style_D, text, 0);
    }
};

} // namespace

// Lays out the page from *y downwards, leaves the y below the longer column in *y and returns the
// same value. Building also writes to the record: b_p, the stiffener length, e1 and m_x are set
// here when the current choices leave no field of their own for them.
int Build_Tstub_Page(Tstub *t, int slot, int x, int *y, int step, int small_step, int right,
                     int editable) {
    // Without a record nothing is added and *y stays as it was; without y the result is 0.
    if (!t || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    Tstub_Page_State &s = Tstub_State;
    const int y0 = *y;
    const int text = editable ? sc.black : sc.grey, unit = editable ? sc.grey_160 : sc.grey;
    const int loads = t->forces_switch != 0;
    _four[0] = {sc.black, "2"};
    _four[1] = {sc.red, "4"};
    _methods[0] = {sc.black, "AIF-Bericht"};
    _methods[1] = {sc.black, "Diss. TUD"};
    _methods[2] = {sc.black, "Stb.Prax."};
    _procedures[0] = {sc.black, "1"};
    _procedures[1] = {sc.black, "2"};
    // The page state decides the layout here, while the painter reads bolts_per_row from the
    // record after storing the state into it.
    const int four = s.four_bolts == 1;

    // Upper left: the bolts.
    int left_y = y0;
    // Moves left_y below the fastener inputs; right_y starts again from y0, so the two upper
    // columns grow independently.
    Edit_Fastener_Page(&t->fastener, slot, x, &left_y, step, small_step, 0, editable, 0x86, 1);

    // Upper right: the flange plate, backing plates or the tension stiffener.
    int right_y = y0;
    Add_Text_to_View_Area(slot, x + 492, right_y, "T-Stummelflansch", Sheet_Style_B, text, 0);
    Add_Text_to_View_Area(slot, x + 602, right_y,
                          t->kind == TSTUB_COLUMN_FLANGE ? "(Stützenflansch)" : "(Stirnblech)",
                          Sheet_Style_C, text, 0);
    right_y += step;
    // The flange and the separate stiffener plate use the same material flag, so setting
    // material_print removes the material input from both.
    int material = t->material_print ? 0 : PLATE_PAGE_MATERIAL;
    int flange_flags = PLATE_PAGE_T | material;
    // The flange length is asked for on the extended part, and for four bolts with method index 1,
    // "Diss. TUD".
    if (t->kind == TSTUB_EXTENSION || (four && t->four_bolt_method == 1))
        flange_flags |= PLATE_PAGE_L;
    Edit_Plate_Page(&t->flange_plate, slot, x + 492, &right_y, step, 8, 0, editable, text,
                    flange_flags, "f");
    // w shifts the backing plate row below. The field sits at w + 60 and its unit at w + 125, the
    // same 65 px distance as in Rows, where they are at 220 and 285.
    int w = Set_Plate_Label_Mode(0);
    int *entry;
    // Backing plates are offered for two bolts per row on a column flange; with four bolts the
    // tension stiffener takes this place.
    if (!four && t->kind == TSTUB_COLUMN_FLANGE) {
        right_y += 5;
        entry = _Entry(editable);
        Add_Check_Box_to_View_Area(slot, x + 512, right_y, "Verstärkung", Sheet_Style_C, text,
                                   &t->backing_plates, entry);
        if (t->backing_plates) {
            Add_Text_to_View_Area(slot, x + 587, right_y, "mit", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 492 + w + 30, right_y, "t", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 492 + w + 38, right_y + 2, "p", Sheet_Style_D, text,
                                  0);
            Add_Float_Field_to_View_Area(slot, x + 492 + w + 60, right_y, &t->t_bp, "%6.1f",
                                         Sheet_Style_C, text, entry);
            Set_Last_Field_Callback(slot, Clamp_Non_Negative);
            Add_Text_to_View_Area(slot, x + 492 + w + 125, right_y, "mm", Sheet_Style_C, unit, 0);
        }
        // The row holds a field when the box is set: the next part goes below it.
        right_y += step;
    }
    if (four) {
        right_y += 5;
        Add_Text_to_View_Area(slot, x + 492, right_y, "Zugsteife", Sheet_Style_B, text, 0);
        if (t->kind == TSTUB_COLUMN_FLANGE) {
            right_y += step;
            Edit_Plate_Page(&t->stiffener_plate, slot, x + 492, &right_y, step, 8, 0, editable,
                            text, PLATE_PAGE_T, "st");
            // On a column flange the stiffener has no length field, so it takes the flange length,
            // and b_p follows. In the other branch the length is entered and b_p is copied from
            // it.
            t->stiffener_plate.l = t->flange_plate.l;
            t->b_p = t->flange_plate.l;
        } else {
            Add_Text_to_View_Area(slot, x + 552, right_y, "(Trägerzugflansch)", Sheet_Style_C,
                                  text, 0);
            right_y += step;
            Edit_Plate_Page(&t->stiffener_plate, slot, x + 492, &right_y, step, 8, 0, editable,
                            text, PLATE_PAGE_T | PLATE_PAGE_L | material, "st");
            t->b_p = t->stiffener_plate.l;
        }
    }

    // Lower part.
    int lower = left_y;
    // The lower part begins below the taller of the two upper columns, so neither can run into it.
    if (y0 > lower)
        lower = y0;
    if (right_y > lower)
        lower = right_y;
    Add_Line_to_View_Area(slot, x + 472, y0 - step, x + 472, lower - step, sc.grey);
    Add_Line_to_View_Area(slot, x, lower, right - 10, lower, sc.grey);
    lower += step;
    // Kept so that the right column can start level with this heading after the left column has
    // been built.
    const int parameters_y = lower;
    Add_Text_to_View_Area(slot, x, lower, "Nachweisparameter", Sheet_Style_B, text, 0);
    left_y = lower + step;
    entry = _Entry(editable);
    Rows rows{slot, x, text, unit, entry};
    Add_Check_Box_to_View_Area(slot, x + 20, left_y, "Vorgabe der wirksamen Längen",
                               Sheet_Style_C, text, &t->leff_given, entry);
    left_y += step;
    // rows is a floating-point field value, and the 0.1 stops a value just under a whole number
    // from being cut down: 1.99999 + 0.1 gives 2, not 1.
    int row_count = (int)(s.rows + 0.1);
    int load_rows = row_count;
    const int kind = t->kind;
    bool one_row_part = false; // given lengths or the extended part: one row, no row rows
    // Given lengths replace the choice of kind and of the row count, and one force row is enough.
    // kind keeps its earlier value, though, and still selects rows and notes further down.
    if (t->leff_given) {
        struct Given {
            const char *label, *sub;
            double *value;
        } given[] = {{"für Modus 1", "eff,1", &t->l_eff_1}, {"für Modus 2", "eff,2", &t->l_eff_2}};
        for (const Given &g : given) {
            Add_Text_to_View_Area(slot, x + 20, left_y, g.label, Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 160, left_y, "\xB2 l", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 178, left_y + 2, g.sub, Sheet_Style_D, text, 0);
            Add_Float_Field_to_View_Area(slot, x + 220, left_y, g.value, "%6.1f", Sheet_Style_C,
                                         text, entry);
            Set_Last_Field_Callback(slot, Clamp_Non_Negative);
            Add_Text_to_View_Area(slot, x + 285, left_y, "mm", Sheet_Style_C, unit, 0);
            left_y += step;
        }
        left_y += 12;
        load_rows = 1;
        one_row_part = true;
    } else {
        const char *beside = "eine (innere) Schraubenreihe neben dem Trägerzugflansch";
        // The extra box needs four bolts, an inner row and a neighbouring stiffener or beam
        // flange. Both kinds that offer it edit the same stiffener_moments, and as kind has one
        // value, it is built at most once.
        const int ih2 = four && t->inner_row && t->next_to_stiffener;
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "Tragfähigkeit des Stützenflanschs",
                                      Sheet_Style_C, text, TSTUB_COLUMN_FLANGE, &t->kind, entry);
        if (kind == TSTUB_COLUMN_FLANGE) {
            left_y += small_step;
            Add_Check_Box_to_View_Area(slot, x + 40, left_y,
                                       "eine Schraubenreihe neben einer Steife", Sheet_Style_C,
                                       editable ? sc.black : sc.grey, &t->next_to_stiffener,
                                       entry);
            if (ih2) {
                left_y += small_step;
                Add_Check_Box_to_View_Area(slot, x + 40, left_y, "IH2-Anschluss (ohne Überstand)",
                                           Sheet_Style_C, text, &t->stiffener_moments, entry);
            }
        }
        left_y += step;
        Add_Radio_Button_to_View_Area(
            slot, x + 20, left_y, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen",
            Sheet_Style_C, text, TSTUB_END_PLATE, &t->kind, entry);
        if (kind == TSTUB_END_PLATE) {
            // With several rows the position beside the beam flange is a plain note; with a single
            // row it is a choice, and just for an inner one. An outer single row shows neither.
            if (s.rows >= 1.1) {
                Add_Text_to_View_Area(slot, x + 20, left_y + 12, beside, Sheet_Style_D, text, 0);
            } else if (t->inner_row) {
                left_y += small_step;
                Add_Check_Box_to_View_Area(slot, x + 40, left_y, beside, Sheet_Style_C, text,
                                           &t->next_to_stiffener, entry);
            }
            if (ih2) {
                left_y += small_step;
                Add_Check_Box_to_View_Area(slot, x + 40, left_y, "IH2-Anschluss (ohne Überstand)",
                                           Sheet_Style_C, text, &t->stiffener_moments, entry);
            }
        }
        left_y += step;
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y,
                                      "Tragfähigkeit des Stirnblechs - überstehender Teil",
                                      Sheet_Style_C, text, TSTUB_EXTENSION, &t->kind, entry);
        if (kind == TSTUB_EXTENSION) {
            Add_Text_to_View_Area(slot, x + 20, left_y + 12,
                                  "nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch",
                                  Sheet_Style_D, text, 0);
            left_y += step;
            // The extended part holds exactly one bolt row, so the count field is left out. s.rows
            // keeps its value for when another kind is selected, which is why load_rows is set
            // separately.
            load_rows = 1;
            one_row_part = true;
        } else {
            left_y += step;
            Add_Text_to_View_Area(slot, x, left_y, "Anzahl der Schraubenreihen", Sheet_Style_C,
                                  text, 0);
            Add_Text_to_View_Area(slot, x + 190, left_y, "n", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 198, left_y + 2, "b", Sheet_Style_D, text, 0);
            Add_Float_Field_to_View_Area(slot, x + 220, left_y, &s.rows, "%6.0f", Sheet_Style_C,
                                         text, entry);
            Set_Last_Field_Callback(slot, Clamp_Bolt_Row_Count);
            Add_Text_to_View_Area(slot, x + 285, left_y,
                                  s.rows < 1.1 ? "= 1: Schraubenreihe einzeln"
                                               : "> 1: Schraubengruppe",
                                  Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x, left_y + 12, "2 Schrauben je Reihe", Sheet_Style_D,
                                  text, 0);
            // A single row must be marked as inner (1) or outer (0). From two rows on, that choice
            // gives way to the single_row box.
            if (row_count < 2) {
                Add_Radio_Button_to_View_Area(slot, x + 40, left_y + 22, "innere Schraubenreihe",
                                              Sheet_Style_C, text, 1, &t->inner_row, entry);
                Add_Radio_Button_to_View_Area(slot, x + 40, left_y + 22 + small_step,
                                              "äußere Schraubenreihe", Sheet_Style_C, text, 0,
                                              &t->inner_row, entry);
                left_y += 22 + small_step;
            } else {
                Add_Check_Box_to_View_Area(slot, x + 210, left_y + 22,
                                           "l     für: Schraubenreihe einzeln betrachtet",
                                           Sheet_Style_C, sc.black, &t->single_row, entry);
                // Drawn into the gap left in the label above, 2 px lower, so that "l" gets its
                // subscript. Changing the label's spacing or x means moving this text too.
                Add_Text_to_View_Area(slot, x + 214, left_y + 24, "eff", Sheet_Style_D, sc.black,
                                      0);
                left_y += 24;
            }
            left_y += step;
        }
    }
    // A row count of 0 still leaves one force row: (int)(0 + 0.1) is 0 and is raised to 1 here.
    // The upper limit is applied in the force loop.
    if (load_rows < 1)
        load_rows = 1;

    // Step 12 on: bolts per row, distances, procedure.
    Add_Text_to_View_Area(slot, x, left_y, "Anzahl Schrauben je Reihe", Sheet_Style_C, text, 0);
    Add_Drop_Down_to_View_Area(slot, x + 242, left_y, _four, Sheet_Style_C, 1, 2, &s.four_bolts,
                               entry);
    left_y += step;
    if (four) {
        Add_Text_to_View_Area(slot, x, left_y, "Berechnungsmethode", Sheet_Style_C, text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 178, left_y, _methods, Sheet_Style_C, 9, 3,
                                   &t->four_bolt_method, entry);
        left_y += step;
        // Repeats the copy made beside the stiffener inputs, so that b_p equals the stiffener
        // length for every kind before the distances are laid out.
        if (kind == TSTUB_COLUMN_FLANGE)
            t->stiffener_plate.l = t->flange_plate.l;
        t->b_p = t->stiffener_plate.l;
        rows.Row(left_y, "Abstand", "w", "", 198, &t->w2, "der äußeren von der inneren Schraube");
        left_y += step;
    }
    const char *e_note = t->leff_given              ? "zum Flanschrand"
                         : kind == TSTUB_COLUMN_FLANGE ? "zum Flanschrand der Stütze"
                                                       : "zum seitl. Rand des Stirnblechs";
    rows.Row(left_y, "Schraubenabstand", "e", "", 198, &t->e, e_note);
    left_y += step;
    // The distance m to the web is left out for the extended part, which uses m_x to the beam
    // flange instead. With given lengths m is shown whatever the kind.
    if (!(kind == TSTUB_EXTENSION && !t->leff_given)) {
        const char *m_note = t->leff_given              ? "zum Steganschnitt"
                             : kind == TSTUB_COLUMN_FLANGE ? "zum Steg der Stütze"
                                                           : "zum Steg des Trägers";
        rows.Row(left_y, "Schraubenabstand", "m", "", 198, &t->m, m_note);
        left_y += step;
        // m2 is needed for four bolts, or when the lengths are calculated and the row lies next to
        // a stiffener or flange. Being inside the m block, it is also left out for an extended
        // part with calculated lengths.
        if (four || (!t->leff_given && t->next_to_stiffener)) {
            const char *m2_note = kind == TSTUB_COLUMN_FLANGE ? "zur nächsten Stegsteife"
                                  : kind == TSTUB_END_PLATE   ? "zum Flansch des Trägers"
                                                              : nullptr;
            rows.Row(left_y, "Schraubenabstand", "m", "2", 200, &t->m2, m2_note);
            left_y += step;
        }
    }
    if (!t->leff_given) {
        if (kind == TSTUB_END_PLATE && row_count < 2) {
            // A single row between the beam flanges has no end distance fields, so both values are
            // cleared; otherwise figures entered for another kind would stay in the record unseen.
            t->e1 = 0.0;
            t->m_x = 0.0;
        } else {
            rows.Row(left_y, "Schraubenabstand (Endreihe)", "e", "1", 198, &t->e1,
                     kind == TSTUB_COLUMN_FLANGE ? "zum freien Ende des Stützenflanschs"
                                                 : "zum freien Ende des Anschlussblechs");
            left_y += step;
            if (kind == TSTUB_COLUMN_FLANGE) {
                // The second note needs a row of its own.
                Add_Text_to_View_Area(slot, x, left_y + 2, "e1 = 0: kein freies Ende vorhanden",
                                      Sheet_Style_D, text, 0);
                left_y += 12;
            }
            if (kind == TSTUB_EXTENSION) {
                rows.Row(left_y, "Schraubenabstand", "m", "1", 198, &t->m_x,
                         "zum Flansch des Trägers");
                left_y += step;
            } else {
                // m_x belongs to the extended part alone, so it is reset once another kind is
                // shown. With given lengths this whole block is skipped and e1 and m_x keep their
                // values.
                t->m_x = 0.0;
            }
        }
        // The pitch needs two rows. For the extended part row_count may still be 2 or more from an
        // earlier choice, and one_row_part keeps the field away.
        if (!one_row_part && row_count >= 2) {
            rows.Row(left_y, "Schraubenabstand", "p", "", 198, &t->p, "zwischen den Reihen");
            left_y += step;
        }
    }
    if (four) {
        if (kind == TSTUB_EXTENSION)
            rows.Row(left_y, "Schweißnahtdicke", "a", "st", 198, &t->a_st, "am Trägerzugflansch");
        else
            rows.Row(left_y, "Dicke", "t", "w", 196, &t->t_w, "des T-Stummelstegs");
        left_y += step;
    }
    // For four bolts the procedure can be chosen with method index 1 alone; for two bolts it is
    // always offered.
    if (!four || t->four_bolt_method == 1) {
        Add_Text_to_View_Area(slot, x, left_y, "Verfahren", Sheet_Style_C, text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 220, left_y, _procedures, Sheet_Style_C, 2, 2,
                                   &t->alternative_method, entry);
        Add_Text_to_View_Area(slot, x + 285, left_y,
                              t->alternative_method ? "= 2: alternativ" : "= 1: standard",
                              Sheet_Style_C, text, 0);
        left_y += step;
    }
    if (t->leff_given || kind == TSTUB_EXTENSION) {
        Add_Check_Box_to_View_Area(slot, x + 20, left_y,
                                   "Berechnung als L-Stummel (reduzierter T-Stummel)",
                                   Sheet_Style_C, text, &t->half_tstub, entry);
        left_y += step;
    }
    if (kind == TSTUB_EXTENSION && !four && loads) {
        Add_Check_Box_to_View_Area(slot, x + 20, left_y,
                                   "Nachweis für nur eine Schraube im Überstand", Sheet_Style_C,
                                   text, &t->one_bolt_extension, entry);
        left_y += step;
    }

    // Right column: loads, preview, notes.
    right_y = parameters_y;
    if (loads) {
        Add_Text_to_View_Area(slot, x + 492, right_y, "Belastung", Sheet_Style_B, text, 0);
        right_y += step;
        int *forces = _Entry(editable);
        // Rows are numbered from 1 on screen and from 0 in row_forces. The second condition keeps
        // a larger row count from reaching beyond TSTUB_MAX_ROWS.
        for (int i = 1; i <= load_rows && i <= TSTUB_MAX_ROWS; i++) {
            Add_Text_to_View_Area(slot, x + 492, right_y, "Bemessungswert der Zugkraft",
                                  Sheet_Style_C, text, 0);
            if (load_rows != 1) {
                char row[32];
                snprintf(row, sizeof row, "in Reihe %d", i);
                Add_Text_to_View_Area(slot, x + 669, right_y, row, Sheet_Style_C, text, 0);
            }
            Add_Text_to_View_Area(slot, x + 742, right_y, "F", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 750, right_y + 2, "t,Ed", Sheet_Style_D, text, 0);
            Add_Float_Field_to_View_Area(slot, x + 792, right_y, &t->row_forces[i - 1], "%6.1f",
                                         Sheet_Style_C, text, forces);
            // Forces pass through Take_Absolute_Value, unlike the dimensions, which get
            // Clamp_Non_Negative.
            Set_Last_Field_Callback(slot, Take_Absolute_Value);
            Add_Text_to_View_Area(slot, x + 857, right_y, "kN", Sheet_Style_C, unit, 0);
            Add_Text_to_View_Area(slot, x + 492, right_y + 12, "je Schraube", Sheet_Style_D, text,
                                  0);
            right_y += step;
        }
        if (editable) {
            Add_Line_to_View_Area(slot, x + 742, right_y + 5, x + 877, right_y + 5, text);
            right_y += step;
            Add_Max_Utilisation_Line(slot, x + 492, x + 742, x + 752, x + 792, right_y,
                                     &t->U_max);
            right_y += step;
        }
        Add_Line_to_View_Area(slot, x + 492, right_y, right - 10, right_y, sc.grey);
        right_y += step;
    }
    Add_Painter_to_View_Area(slot, x + 492, right_y, right - 10, right_y + 200, t,
                             Paint_Tstub_Preview);
    // The height comes from the painter, which shrinks its frame to fit the drawing and leaves 0
    // when the input fails. The 200 px passed above is the largest height, not the space reserved.
    right_y += Single_Check_Preview_Height + step;
    if (t->U_max > 0.01) {
        static const char *const notes[] = {
            "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung",
            "- eines Stützenflanschs mit Biegebeanspruchung",
            "- eines Stirnblechs mit Biegebeanspruchung",
            "- eines Flanschwinkels mit Biegebeanspruchung",
            "- einer Fußplatte mit Biegebeanspruchung aus Zug"};
        int note_y = right_y;
        for (int i = 0; i < 5; i++) {
            Add_Text_to_View_Area(slot, x + 492, note_y, notes[i], Sheet_Style_D, sc.blue, 0);
            // The heading line is followed by 14 px and the others by 12, so note_y ends 62 px
            // down. Taking 12 off returns to the last line, at 50, before a full step is added.
            note_y += i == 0 ? 14 : 12;
        }
        right_y = note_y - 12 + step;
        if (four)
            Add_Four_Bolt_Row_Note(slot, x + 492, &right_y, step, sc.blue);
    }
    // Whichever column is longer sets the end of the page and of the dividing line.
    int end = left_y > right_y ? left_y : right_y;
    Add_Line_to_View_Area(slot, x + 472, parameters_y, x + 472, end - step, sc.grey);
    _Entry(editable);
    *y = end;
    return end;
}

// Preview.

void Draw_Plate_Beside_Hole(int axis_x, int top_y, int hole_width, int height, int left_extent,
                            int right_extent, int colour) {
    // Draws the plate as two boxes with the hole left open between them, then puts the previous
    // foreground colour back. With axis_x 100, hole_width 20 and extents 30 and 40, they span 70
    // to 90 and 110 to 140. The extents count from the axis, not from the hole's edge.
    if (height <= 0)
        return;
    int saved;
    pxQFgc(&saved);
    const int black = Screen_Colours.black;
    Draw_Pixel_Box(axis_x - left_extent, top_y, axis_x - hole_width / 2, top_y + height, colour, 1,
                   black);
    Draw_Pixel_Box(axis_x + hole_width / 2, top_y, axis_x + right_extent, top_y + height, colour,
                   1, black);
    pxFgc(saved);
}

// Draws the section into the given frame, reducing the frame to the drawing's proportions. The
// const is cast away because storing and loading the page state take the record as writable.
void Paint_Tstub_Preview(int x1, int y1, int x2, int y2, const void *record) {
    Tstub *t = (Tstub *)record;
    if (!t)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    // From here on each way out must pass through Load_Tstub_Page_State, as the early returns
    // below do.
    Store_Tstub_Page_State(t);
    int saved_refresh = Refresh_Mode;
    Refresh_Mode = 1; // the checks show no message boxes
    Check_Tstub_Input(t, nullptr, 0, 0);
    int failed = Check_Tstub_Input(t, nullptr, 0, 0);
    // Restored before the result is looked at, so the early return cannot leave the mode switched
    // on.
    Refresh_Mode = saved_refresh;
    // Cleared first, so that the early returns leave a height of 0 and the page reserves no room
    // for a missing drawing.
    Single_Check_Preview_Height = 0;
    if (failed) {
        Draw_Preview_Input_Error(x1, y1);
        Load_Tstub_Page_State(t);
        return;
    }
    const Fastener &f = t->fastener;
    const int four = t->bolts_per_row == 4, kind = t->kind;
    double t_f = t->flange_plate.t;
    // The fillet size is for the drawing: the smaller of t_f / 3 and m / 6. For t_f = 15 and m =
    // 36 that is 5 rather than 6, and the web thickness h becomes 2 * (15 - 5) = 20.
    double r = t_f / 3.0 < t->m / 6.0 ? t_f / 3.0 : t->m / 6.0;
    double h = 2.0 * (t_f - r);
    double e = t->e, m = t->m, w = four ? t->w2 : 0.0;
    double t_bp = kind == TSTUB_COLUMN_FLANGE && t->backing_plates ? t->t_bp : 0.0;
    // The extended part is drawn from e1 and m_x, and w = 0 gives two bolt axes even with four
    // bolts per row. The estimated h gives way to an entered thickness above 0.1, here and in the
    // branch below.
    if (kind == TSTUB_EXTENSION) {
        e = t->e1;
        m = t->m_x;
        w = 0.0;
        if (four && t->stiffener_plate.t > 0.1)
            h = t->stiffener_plate.t;
    } else if (four && t->t_w > 0.1) {
        h = t->t_w;
    }
    double g = (f.hole_type == HOLE_OVERSIZE ? f.hole_allowance : f.delta_d) + f.d / 2.0;
    // Half the width runs from the edge over e, w, m and 0.8 r to the web face. With e = 40, m =
    // 36, w = 0, r = 5 and h = 20, W is 2 * (4 + 0 + 40 + 36) + 20 = 180.
    double W = 2.0 * (0.8 * r + w + e + m) + h;
    double H = 2.0 * (f.t_p + f.t_k + t_bp) + t_f;
    // Written as a negated test so that a NaN is turned away too. The frame must exceed the 25 px
    // margin, or the scale would be zero or negative.
    if (!(W >= 1.0 && H >= 1.0) || x2 - x1 <= 25 || y2 - y1 <= 25) {
        Load_Tstub_Page_State(t);
        return;
    }
    // The tighter direction sets the scale and the frame shrinks in the other. A 385 by 200 px
    // frame with W = 180 and H = 49 gives 360 / 180 = 2 against 175 / 49 = 3.57, so s = 2 and the
    // height drops to 25 + 98 = 123 px.
    double s_x = (x2 - x1 - 25) / W, s_y = (y2 - y1 - 25) / H;
    double s = s_x < s_y ? s_x : s_y;
    if (s_y <= s_x)
        x2 = (int)(x1 + 25 + W * s);
    else
        y2 = (int)(y1 + 25 + H * s);
    Single_Check_Preview_Height = y2 - y1;
    auto px = [s](double v) { return Round_To_Pixel(v * s); };
    int E = px(e), M = px(m), Wd = px(w), TF = px(t_f), TBP = px(t_bp), WW = px(W), R = px(r);
    int HH = px(H), G = px(g);
    // The flange in the middle of the height: the nuts below it stay inside the frame.
    int y_b = y1 + 10 + HH - px(f.t_p + f.t_k + t_bp), y_t = y_b - TF;
    int x_c = x1 + 15 + WW / 2, x_L = x_c - WW / 2, x_R = x_c + WW / 2;
    // Two or four axes, filled from left to right. The flange loop and the inner pair rely on that
    // order: the inner axes are 0 and 1 of two, or 1 and 2 of four.
    int axes[4], n = 0;
    axes[n++] = x_L + E;
    if (Wd > 0)
        axes[n++] = x_L + E + Wd;
    if (Wd > 0)
        axes[n++] = x_R - E - Wd;
    axes[n++] = x_R - E;
    const int inner_left = axes[n / 2 - 1], inner_right = axes[n / 2];
    Draw_Pixel_Box(x1, y1, x2, y2, -1, 1, sc.environment);

    // Flange between the bolt gaps.
    int from = x_L;
    // n gaps leave n + 1 pieces, the last one ending at x_R. A piece is skipped when neighbouring
    // gaps meet or overlap.
    for (int i = 0; i <= n; i++) {
        int to = i < n ? axes[i] - G : x_R;
        if (to > from)
            Draw_Pixel_Box(from, y_t, to, y_b, sc.light_blue, 1, sc.black);
        if (i < n)
            from = axes[i] + G;
    }
    // Web with root fillets (rolled) or welds (welded), its faces 4/5 r beyond m.
    int web_left = inner_left + M + 4 * R / 5, web_right = inner_right - M - 4 * R / 5;
    int top = y1 + 10;
    if (kind == TSTUB_COLUMN_FLANGE) {
        Fill_Pixel_Rectangle(web_left, top, web_right, y_t, sc.light_blue);
        Draw_Pixel_Fillet(web_left, y_t, R, 1, sc.light_blue, -1);
        Draw_Pixel_Fillet(web_right, y_t, R, 0, sc.light_blue, -1);
    } else {
        Draw_Fillet_Weld_Triangle(web_left, y_t, R, 1, sc.light_blue);
        Draw_Fillet_Weld_Triangle(web_right, y_t, R, 0, sc.light_blue);
        Fill_Pixel_Rectangle(web_left, top, web_right, y_t, sc.pale_blue);
    }
    // The outlines come after the fills, which would otherwise cover them.
    int back = R / 5;
    Draw_Pixel_Line(web_left, top, web_left, y_t - back, sc.black, 1);
    Draw_Pixel_Line(web_right, top, web_right, y_t - back, sc.black, 1);
    Draw_Pixel_Line(inner_left + G, y_t, web_left - R - back, y_t, sc.black, 1);
    Draw_Pixel_Line(web_right + R + back, y_t, inner_right - G, y_t, sc.black, 1);

    for (int i = 0; i < n; i++)
        Draw_Fastener_Preview_At(axes[i], y_b - TBP, s, &f, TF, 0, TBP, 0);
    if (TBP > 0) {
        int to_web = M + 4 * R / 5;
        // Each piece reaches from its axis to the plate edge (E), halfway to the next bolt (Wd /
        // 2) or to the web face (to_web). The hole width 2 * G repeats the gap left in the flange.
        if (Wd > 0) {
            Draw_Plate_Beside_Hole(axes[0], y_t - TBP, 2 * G, TBP, E, Wd / 2, sc.pale_orange);
            Draw_Plate_Beside_Hole(axes[1], y_t - TBP, 2 * G, TBP, Wd / 2, to_web, sc.pale_orange);
            Draw_Plate_Beside_Hole(axes[2], y_t - TBP, 2 * G, TBP, to_web, Wd / 2, sc.pale_orange);
            Draw_Plate_Beside_Hole(axes[3], y_t - TBP, 2 * G, TBP, Wd / 2, E, sc.pale_orange);
        } else {
            Draw_Plate_Beside_Hole(axes[0], y_t - TBP, 2 * G, TBP, E, to_web, sc.pale_orange);
            Draw_Plate_Beside_Hole(axes[1], y_t - TBP, 2 * G, TBP, to_web, E, sc.pale_orange);
        }
    }

    pxFgc(sc.black);
    // This setting is for the lines leading up to the dimension chain; it goes back to 0 before
    // the distances are drawn.
    pxSLn(3);
    pxLine(x_L, y2, x_L, y1 + 20);
    for (int i = 0; i < n; i++)
        pxLine(axes[i], y_b + 5, axes[i], y1 + 20);
    pxLine(inner_left + M, y_t - 5, inner_left + M, y1 + 20);
    pxSLn(0);
    const int chain = y1 + 20;
    if (kind == TSTUB_EXTENSION) {
        Draw_Marked_Distance(x_L, chain, axes[0], chain, "e1", 0);
        Draw_Marked_Distance(inner_left, chain, inner_left + M, chain, "m1", 0);
        Draw_Marked_Distance(web_left, chain, web_right, chain, "tst", 0);
    } else {
        Draw_Marked_Distance(x_L, chain, axes[0], chain, "e", 0);
        if (Wd > 0)
            Draw_Marked_Distance(axes[0], chain, axes[1], chain, "w", 0);
        Draw_Marked_Distance(inner_left, chain, inner_left + M, chain, "m", 0);
        // With two bolts the web thickness is just an estimate for the drawing, so it gets no
        // dimension.
        if (four)
            Draw_Marked_Distance(web_left, chain, web_right, chain, "tw", 0);
    }
    Draw_Marked_Distance(x1 + 25, y_t, x1 + 25, y_b, "tf", 1);
    if (TBP > 0)
        Draw_Marked_Distance(x1 + 25, y_t - TBP, x1 + 25, y_t, "tp", 1);
    Load_Tstub_Page_State(t);
}
