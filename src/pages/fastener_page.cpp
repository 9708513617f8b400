// Fastener page. The page writes some fields while it is built (forced kind, width, slip,
// fitted bolt, hole type, countersinking, clamped class), so building it is part of editing.
#include "pages/fastener_page.h"

#include <cstdio>
#include <cstring>

#include "fastener/fastener.h"
#include "fastener/fastener_prepare.h"
#include "material/nad_record.h"
#include "material/steel_grade_page.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Builds the input page for a fastener (bolt, injection bolt, rivet or pin) and converts its
// values between stored units and page units. Fastener_To_Page_Units comes before editing and
// Fastener_From_Page_Units after it, which also hands the result to Prepare_Fastener. In between,
// Edit_Fastener_Page refills the shared drop-down lists and lays out rows from top to bottom; the
// widgets get pointers straight into the fastener. Each choice decides which later rows appear, so
// the order of the blocks matters. The slot length is the one edited value held outside the
// fastener, in Page_Slot_Length.
double Page_Slot_Length = 0.0;

// The lists live at file level because the drop-downs are given pointers to them. The rivet and
// pin lists hold two named steels and a third entry, "Stahlsorte", that opens the steel grade
// rows.
static Drop_Down_Entry _kinds[4], _sizes[BOLT_SIZE_COUNT], _grades[BOLT_GRADE_COUNT], _rivets[3],
    _pins[3];
static char _pin_names[2][32];
// The texts the list entries point to: the text services answer in one static buffer each,
// which the next call overwrites (every entry would show the last size or class).
static char _size_texts[BOLT_SIZE_COUNT][16], _grade_texts[BOLT_GRADE_COUNT][16],
    _rivet_names[2][32];

// Clears the slot length, the lists and their text buffers together, since the entries point into
// those buffers. The entries hold null texts until Fill_Lists runs again.
void Reset_Fastener_Page(void) {
    Page_Slot_Length = 0.0;
    memset(_kinds, 0, sizeof _kinds);
    memset(_sizes, 0, sizeof _sizes);
    memset(_grades, 0, sizeof _grades);
    memset(_rivets, 0, sizeof _rivets);
    memset(_pins, 0, sizeof _pins);
    memset(_pin_names, 0, sizeof _pin_names);
    memset(_size_texts, 0, sizeof _size_texts);
    memset(_grade_texts, 0, sizeof _grade_texts);
    memset(_rivet_names, 0, sizeof _rivet_names);
}

// Must run once per edit and be paired with Fastener_From_Page_Units, because the factors are
// applied in place: a second call would scale the values again. A null fastener is handed back
// unchanged.
Fastener *Fastener_To_Page_Units(Fastener *f) {
    if (!f)
        return f;
    // With own dimensions the size drop-down is disabled, so its index is taken from the derived
    // size. The way back does not undo this.
    if (f->non_standard)
        f->size_index = f->derived_size_index;
    if (f->user_strengths)
        f->grade_index = f->derived_grade_index;
    // The page shows areas in cm² and the preload in kN, so a stored 314 mm² becomes 3.14 and
    // 172000 N becomes 172.
    f->A *= 0.01;
    f->A_s *= 0.01;
    f->F_pC_given *= 0.001;
    // For slots the page shows the whole hole length instead of the allowance: d = 20, delta_d = 2
    // and an allowance of 4 give 26. For the other hole types Page_Slot_Length keeps its old
    // value.
    if (f->hole_type > 1)
        Page_Slot_Length = f->hole_allowance + f->d + f->delta_d;
    return f;
}

// Reverses the scaling in place and returns the result of Prepare_Fastener, or 1 for a null
// fastener. The conversion has to come first so that Prepare_Fastener gets stored units.
int Fastener_From_Page_Units(Fastener *f) {
    if (!f)
        return 1;
    f->A *= 100.0;
    f->A_s *= 100.0;
    f->F_pC_given *= 1000.0;
    // With d + delta_d = 22, a typed length of 26 gives back the allowance 4, while 20 would give
    // -2 and is stored as 0.
    if (f->hole_type > 1) {
        // A length left from another fastener, never set (a hole just switched to a slot) or
        // typed short would give a negative clearance.
        double clearance = Page_Slot_Length - (f->d + f->delta_d);
        f->hole_allowance = clearance > 0.0 ? clearance : 0.0;
    }
    return Prepare_Fastener(f, nullptr, 0);
}

// Writes two paragraphs of two and three lines, 18 apart, and moves y past both. With step = 20, y
// grows by 38 and then by 56, 94 in total. Returns the new y; a null y draws nothing and returns
// 0.
int Add_Four_Bolt_Row_Note(int slot, int x, int *y, int step, int colour) {
    if (!y)
        return 0;
    Add_Text_to_View_Area(slot, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit",
                          Sheet_Style_C, colour, 0);
    Add_Text_to_View_Area(slot, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.",
                          Sheet_Style_C, colour, 0);
    *y += step + 18;
    Add_Text_to_View_Area(slot, x, *y,
                          "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen",
                          Sheet_Style_C, colour, 0);
    Add_Text_to_View_Area(slot, x, *y + 18,
                          "Veröffentlichungen und wird unter Beachtung der jeweiligen", Sheet_Style_C,
                          colour, 0);
    Add_Text_to_View_Area(slot, x, *y + 36, "Randbedingungen durchgeführt.", Sheet_Style_C, colour,
                          0);
    *y += step + 36;
    return *y;
}

namespace {

// Registers a new field state and returns its address, so that widgets can share one enabled state
// through the pointer. Each call adds another state.
int *Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state)];
}

// Values that stay the same for all rows of one page build. The enabled pointer is the default
// state for rows that bring none of their own.
struct Ctx {
    int slot, x, text, unit, editable;
    int *enabled;
};

// A number row: label, symbol with subscript, field and unit.
void Number_Row(const Ctx &c, int y, int label_x, const char *label, int sym_x,
                const char *symbol, int sub_x, const char *sub, int field_x, double *value,
                const char *format, int unit_x, const char *unit, View_Change_Fct check,
                int *enabled) {
    // Rows without a label, such as the countersink depths, pass null and start with the symbol.
    if (label)
        Add_Text_to_View_Area(c.slot, c.x + label_x, y, label, Sheet_Style_C, c.text, 0);
    Add_Text_to_View_Area(c.slot, c.x + sym_x, y, symbol, Sheet_Style_C, c.text, 0);
    // The subscript sits 2 lower and in the smaller style; an empty text keeps the row layout for
    // symbols without one.
    Add_Text_to_View_Area(c.slot, c.x + sub_x, y + 2, sub, Sheet_Style_D, c.text, 0);
    Add_Float_Field_to_View_Area(c.slot, c.x + field_x, y, value, format, Sheet_Style_C, c.text,
                                 enabled ? enabled : c.enabled);
    // The callback goes to the field added last, so this call must directly follow the float
    // field, with no other field between them.
    Set_Last_Field_Callback(c.slot, check);
    Add_Text_to_View_Area(c.slot, c.x + unit_x, y, unit, Sheet_Style_C, c.unit, 0);
}

// Decides whether the bolt counts as HV. Own strengths are judged by f_ub alone, with a margin of
// 0.1 so that 700 does not qualify and 800 does; otherwise the chosen class decides, and index 9
// is the stainless class the notes call A80.
int High_Strength(const Fastener *f) {
    if (f->user_strengths)
        return f->f_ub > 700.1;
    return f->grade_index == BOLT_GRADE_8_8 || f->grade_index == BOLT_GRADE_10_9 ||
           f->grade_index == 9;
}

// Own strengths override the class: a stainless index left in grade_index does not count once
// user_strengths is set.
int Stainless_Class(const Fastener *f) {
    return !f->user_strengths && f->grade_index >= BOLT_GRADE_FIRST_STAINLESS;
}

// Refills every list at each build, because the colours depend on editable, the flags, the
// fastener kind and the EC3 variant.
void Fill_Lists(const Fastener *f, int editable, int flags) {
    const Screen_Colour_Set &c = Screen_Colours;
    int on = editable ? c.black : c.silver;
    for (int i = 0; i < 4; i++)
        _kinds[i] = {on, Fastener_Kind_Names[i]};
    for (int i = 0; i < BOLT_SIZE_COUNT; i++) {
        snprintf(_size_texts[i], sizeof _size_texts[i], "%s", Get_Bolt_Size_Text(i));
        _sizes[i] = {editable ? (i == 7 ? c.grey : c.black) : c.silver, _size_texts[i]};
    }
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    // A missing parameter set counts as no variant, so no class is greyed for that reason.
    int variant = ec3 && ec3->variant;
    for (int i = 0; i < BOLT_GRADE_COUNT; i++) {
        int colour;
        // The order of the tests matters. A locked page is silver throughout; next, pages for
        // preloaded bolts and injection bolts leave only 8.8 and 10.9 black, which also overrides
        // the brown of the stainless classes; the variant is looked at last.
        if (!editable)
            colour = c.silver;
        else if ((flags & FASTENER_PAGE_PRELOADED_ONLY) || f->kind == FASTENER_INJECTION_BOLT)
            colour = i == BOLT_GRADE_8_8 || i == BOLT_GRADE_10_9 ? c.black : c.grey;
        else if (i >= BOLT_GRADE_FIRST_STAINLESS)
            colour = c.brown;
        else if (variant && (i == 1 || i == 3 || i == 4))
            colour = c.grey;
        else
            colour = c.black;
        snprintf(_grade_texts[i], sizeof _grade_texts[i], "%s", Get_Bolt_Grade_Text(i));
        _grades[i] = {colour, _grade_texts[i]};
    }
    for (int i = 0; i < 2; i++) {
        snprintf(_rivet_names[i], sizeof _rivet_names[i], "%s", Get_Rivet_Steel_Name(i));
        _rivets[i] = {on, _rivet_names[i]};
    }
    _rivets[2] = {on, "Stahlsorte"};
    for (int i = 0; i < 2; i++) {
        const char *name = Get_Pin_Steel_Name(i);
        // strncpy does not terminate a text that fills the buffer, so the buffer is cleared and
        // one byte is left over. A null name becomes an empty entry.
        memset(_pin_names[i], 0, sizeof _pin_names[i]);
        strncpy(_pin_names[i], name ? name : "", sizeof _pin_names[i] - 1);
        _pins[i] = {on, _pin_names[i]};
    }
    _pins[2] = {editable ? c.black : c.black, "Stahlsorte"};
}

} // namespace

// Lays out the whole page from *y downwards, leaves *y at the next free row and also returns it.
// step is a full row and half a tighter one; spare is only passed on to the steel grade rows.
// Without a fastener nothing is drawn and y stays as it is; without y the result is 0.
int Edit_Fastener_Page(Fastener *f, int slot, int x, int *y, int step, int half, int spare,
                       int editable, int flags, int preload_choices) {
    if (!f || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    const int start = *y;
    Fill_Lists(f, editable, flags);
    Ctx c = {slot, x, editable ? sc.black : sc.silver, editable ? sc.grey_160 : sc.silver,
             editable, Entry(editable ? Field_Enabled : Field_Disabled)};
    // Either flag limits the page to plain bolts: the kind is forced and its drop-down left out.
    // The same value later moves the second column and suppresses the hole choice unless
    // FASTENER_PAGE_HOLE_CHOICE is set.
    const int bolts_only = flags & (FASTENER_PAGE_NO_NUT_COUNTERSINK | FASTENER_PAGE_NO_COUNTERSUNK);
    if (bolts_only) {
        f->kind = FASTENER_BOLT;
    } else {
        Add_Text_to_View_Area(slot, x, *y, "Verbindungsmittel", Sheet_Style_B, c.text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 135, *y, _kinds, Sheet_Style_B, 14, 4, &f->kind,
                                   c.enabled);
        *y += step;
    }

    // Rivets and pins share material_index, the material record and d0_rivet_pin, so switching
    // between the two kinds keeps these values.
    if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN) {
        int pin = f->kind == FASTENER_PIN;
        Add_Text_to_View_Area(slot, x, *y, pin ? "Bolzenwerkstoff" : "Nietwerkstoff",
                              Sheet_Style_C, c.text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 135, *y, pin ? _pins : _rivets, Sheet_Style_B,
                                   pin ? 22 : 7, 3, &f->material_index, c.enabled);
        if (f->material_index == 0 || f->material_index == 1)
            Add_Text_to_View_Area(slot, x + (pin ? 355 : 225), *y, "s. NA-DE", Sheet_Style_C,
                                  c.text, 0);
        *y += step;
        // The third entry stands for a freely chosen steel. The steel grade page gets the y
        // pointer itself, not its value, so it can move the rows that follow.
        if (f->material_index == 2)
            Edit_Steel_Grade_Page(&f->material, slot, x + 135, y, step, half, spare, editable,
                                  sc.black, 0);
        if (pin) {
            Number_Row(c, *y, 0, "Bolzendurchmesser", 155, "d", 163, "", 215, &f->pin_d, "%6.1f",
                       280, "mm", Clamp_Non_Negative, nullptr);
            *y += step;
            Number_Row(c, *y, 0, "Bolzenlochdurchmesser", 155, "d", 163, "0", 215,
                       &f->d0_rivet_pin, "%6.1f", 280, "mm", Clamp_Non_Negative, nullptr);
            *y += step;
            Add_Check_Box_to_View_Area(slot, x + 20, *y, "Bolzen austauschbar", Sheet_Style_C,
                                       c.text, &f->pin_replaceable, c.enabled);
            *y += step;
        } else {
            Number_Row(c, *y, 0, "Nietlochdurchmesser", 155, "d", 163, "0", 215,
                       &f->d0_rivet_pin, "%6.1f", 280, "mm", Clamp_Non_Negative, nullptr);
            *y += step;
        }
    } else {
        // Bolt or injection bolt.
        if (!(flags & FASTENER_PAGE_NO_SIZE)) {
            Add_Text_to_View_Area(slot, x, *y, "Schraubengröße", Sheet_Style_C, c.text, 0);
            // The size drop-down is locked while own dimensions are in use. The "Vorgabe" box
            // keeps the page's default state, so the user can switch back.
            int *choice = Entry(editable && !f->non_standard ? Field_Enabled : Field_Disabled);
            Add_Drop_Down_to_View_Area(slot, x + 135, *y, _sizes, Sheet_Style_B, 3,
                                       BOLT_SIZE_COUNT, &f->size_index, choice);
            Add_Check_Box_to_View_Area(slot, x + 225, *y, "Vorgabe", Sheet_Style_C, c.text,
                                       &f->non_standard, c.enabled);
            *y += step;
            if (f->non_standard) {
                // The nominal clearance is locked for an oversized hole, whose clearance is
                // entered further down as hole_allowance.
                int *hole = Entry(editable && f->hole_type != 1 ? Field_Enabled : Field_Disabled);
                // One row per dimension, in page order. A null enabled pointer makes Number_Row
                // fall back to the page's default state; only the clearance has its own.
                struct Own {
                    const char *label, *symbol, *sub;
                    double *value;
                    const char *format, *unit;
                    int *enabled;
                } rows[] = {
                    {"Schaftdurchmesser", "d", "", &f->d, "%6.1f", "mm", nullptr},
                    {"Nennlochspiel", "\xA3" "d", "", &f->delta_d, "%6.1f", "mm", hole},
                    {"Bruttofläche (Schaft)", "A", "", &f->A, "%6.3f", "cm\xFD", nullptr},
                    {"Spannungsfläche", "A", "s", &f->A_s, "%6.3f", "cm\xFD", nullptr},
                    {"Schraubenkopf-Schlüsselweite", "d", "s", &f->d_s, "%6.2f", "mm", nullptr},
                    {"Schraubenkopf-Eckenmaß", "d", "e", &f->d_e, "%6.2f", "mm", nullptr},
                    {"Schraubenkopfhöhe", "t", "k", &f->t_k, "%6.1f", "mm", nullptr},
                    {"Höhe der Mutter", "t", "m", &f->t_m, "%6.1f", "mm", nullptr},
                    {"Unterlegscheibe-Durchmesser", "d", "p", &f->d_p, "%6.1f", "mm", nullptr},
                    {"Unterlegscheibe-Blechdicke", "t", "p", &f->t_p, "%6.1f", "mm", nullptr},
                };
                for (const Own &r : rows) {
                    // The subscript moves 2 to the left after a "t", which is narrower than "d" or
                    // "A".
                    int sub_x = r.symbol[0] == 't' ? 211 : 213;
                    Number_Row(c, *y, 20, r.label, 205, r.symbol, sub_x, r.sub, 240, r.value,
                               r.format, 305, r.unit, Clamp_Non_Negative, r.enabled);
                    *y += step;
                }
                Add_Text_to_View_Area(slot, x + 20, *y, "Unterlegscheibe", Sheet_Style_C, c.text,
                                      0);
                // The two buttons write 1 or 2 into washers, the number of sides with a washer.
                Add_Radio_Button_to_View_Area(slot, x + 190, *y, "einseitig", Sheet_Style_C,
                                              c.text, 1, &f->washers, c.enabled);
                Add_Radio_Button_to_View_Area(slot, x + 270, *y, "beidseitig", Sheet_Style_C,
                                              c.text, 2, &f->washers, c.enabled);
                *y += step;
            }
        }
        // Class.
        Add_Text_to_View_Area(slot, x, *y, "Festigkeitsklasse", Sheet_Style_C, c.text, 0);
        int *class_choice = Entry(editable && !f->user_strengths ? Field_Enabled : Field_Disabled);
        // With FASTENER_PAGE_UP_TO_10_9 the list is cut to its first seven entries, indices 0 to
        // 6. Those above 6 are the ones marked "Edelstahl" below.
        Add_Drop_Down_to_View_Area(slot, x + 135, *y, _grades, Sheet_Style_B, 3,
                                   flags & FASTENER_PAGE_UP_TO_10_9 ? 7 : BOLT_GRADE_COUNT,
                                   &f->grade_index, class_choice);
        Add_Check_Box_to_View_Area(slot, x + 225, *y, "Vorgabe", Sheet_Style_C, c.text,
                                   &f->user_strengths, c.enabled);
        if (f->grade_index > 6)
            Add_Text_to_View_Area(slot, x + 295, *y, "Edelstahl", Sheet_Style_D, sc.brown, 0);
        *y += step;
        if (f->user_strengths) {
            // On pages for preloaded bolts, own strengths that are too low are raised before their
            // fields are added. Each value is tested separately: 500 and 750 become 640 and 750,
            // while 240 and 400 become 640 and 800.
            if (flags & FASTENER_PAGE_PRELOADED_ONLY) {
                if (f->f_yb < 540.1)
                    f->f_yb = 640.0;
                if (f->f_ub < 700.1)
                    f->f_ub = 800.0;
            }
            Number_Row(c, *y, 20, "char. Streckgrenze", 145, "f", 151, "yb", 180, &f->f_yb,
                       "%6.1f", 245, "N/mm\xFD", Take_Absolute_Value, nullptr);
            *y += step;
            Number_Row(c, *y, 20, "char. Zugfestigkeit", 145, "f", 151, "ub", 180, &f->f_ub,
                       "%6.1f", 245, "N/mm\xFD", Take_Absolute_Value, nullptr);
            *y += step;
            if (f->kind == FASTENER_BOLT && (flags & FASTENER_PAGE_ELONGATION)) {
                Number_Row(c, *y, 20, "Bruchdehnung", 145, "\xBE", 151, "ub", 180,
                           &f->elongation, "%6.1f", 245, "%", Clamp_Non_Negative, nullptr);
                *y += step;
            }
        } else if (flags & FASTENER_PAGE_PRELOADED_ONLY) {
            // Holds the class between 8.8 and 10.9. This relies on the grade indices rising from
            // BOLT_GRADE_8_8 to BOLT_GRADE_10_9, with the stainless classes above them.
            if (f->grade_index < BOLT_GRADE_8_8)
                f->grade_index = BOLT_GRADE_8_8;
            else if (f->grade_index > BOLT_GRADE_10_9)
                f->grade_index = BOLT_GRADE_10_9;
        }
        if (f->kind == FASTENER_INJECTION_BOLT) {
            Number_Row(c, *y, 0, "Festigkeit des Injektionsharzes", 205, "f", 211, "b,resin", 260,
                       &f->f_b_resin, "%6.1f", 325, "N/mm\xFD", Take_Absolute_Value, nullptr);
            *y += step;
        }
        // Width across flats and preload.
        int high = High_Strength(f);
        int X = bolts_only ? 190 : 225;
        if (f->kind == FASTENER_BOLT && f->size_index < BOLT_SIZE_COUNT) {
            int note_colour = editable ? sc.blue : sc.silver;
            if (preload_choices) {
                // Remembers how far down the notes of the right column reach; the rows on the left
                // may end higher up.
                int lowest = *y;
                // Fitted bolts are ruled out by the flag, by own dimensions and by stainless
                // classes. The flag also decides below how much room the notes get.
                int no_fitted = (flags & FASTENER_PAGE_NO_FITTED) || f->non_standard ||
                                Stainless_Class(f);
                // The first four sizes have no choice of width across flats. hv is cleared so that
                // a value from a larger size does not remain, and no row is used.
                if (f->size_index < 4 || (flags & FASTENER_PAGE_NO_WIDTH_CHOICE)) {
                    f->hv = 0;
                } else {
                    // A preloaded-only page sets the large width itself and shows no buttons, but
                    // the notes below still appear.
                    if (flags & FASTENER_PAGE_PRELOADED_ONLY)
                        f->hv = 1;
                    else {
                        Add_Radio_Button_to_View_Area(slot, x + 20, *y, "normale Schlüsselweite",
                                                      Sheet_Style_C, c.text, 0, &f->hv,
                                                      c.enabled);
                        Add_Radio_Button_to_View_Area(slot, x + X, *y, "große Schlüsselweite",
                                                      Sheet_Style_C, c.text, 1, &f->hv,
                                                      c.enabled);
                    }
                    if (!f->hv) {
                        // The note hangs 14 below the row. If the fitted bolt box follows, 12 more
                        // are added so that it clears the note; with step = 20 the next row is 32
                        // lower instead of 20.
                        Add_Text_to_View_Area(slot, x + 20, *y + 14, "nicht vorgespannt",
                                              Sheet_Style_D, note_colour, 0);
                        *y += no_fitted ? step : step + 12;
                    } else {
                        if (high) {
                            const char *note = f->user_strengths
                                                   ? "f     > 700 N/mm\xFD: HV-Schraube"
                                               : f->grade_index == 9
                                                   ? "Edelstahl A80: HV-Schraube"
                                                   : "FK 8.8 oder 10.9: HV-Schraube";
                            Add_Text_to_View_Area(slot, x + X - 20, *y + 14, note, Sheet_Style_D,
                                                  note_colour, 0);
                            // The gap after "f" in the note leaves room for this subscript, which
                            // is drawn separately 4 to the right and 2 lower.
                            if (f->user_strengths)
                                Add_Text_to_View_Area(slot, x + X - 16, *y + 16, "ub",
                                                      Sheet_Style_D, note_colour, 0);
                            // The third line on the preload appears only for a normal hole without
                            // countersinking, and only then does lowest have to move down.
                            if (f->hole_type == 0 && !f->countersunk) {
                                int full = f->slip_resistant && !(flags & FASTENER_PAGE_NO_SLIP);
                                Add_Text_to_View_Area(
                                    slot, x + X - 20, *y + 26,
                                    full ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt",
                                    Sheet_Style_D, note_colour, 0);
                                lowest = *y + 26;
                            }
                        } else if (!(flags & FASTENER_PAGE_PRELOADED_ONLY)) {
                            Add_Text_to_View_Area(slot, x + X, *y + 14, "vorgespannt",
                                                  Sheet_Style_D, note_colour, 0);
                        }
                        *y += step;
                    }
                }
                if (no_fitted) {
                    f->fitted = 0;
                } else {
                    Add_Check_Box_to_View_Area(slot, x + 20, *y, "Passschraube", Sheet_Style_C,
                                               c.text, &f->fitted, c.enabled);
                    *y += step;
                }
                // Slip resistance needs the large width and a high-strength class that is not
                // stainless; index 9 passes High_Strength but is excluded here. In every other
                // case the choice is cleared, so a tick cannot stay set while its box is hidden.
                if (f->hv && !(flags & FASTENER_PAGE_NO_SLIP) && high && !Stainless_Class(f)) {
                    Add_Check_Box_to_View_Area(slot, x + 20, *y, "gleitfeste Verbindung",
                                               Sheet_Style_C, c.text, &f->slip_resistant,
                                               c.enabled);
                    if (f->slip_resistant) {
                        *y += (flags & FASTENER_PAGE_NO_FITTED) || f->non_standard ? step : half;
                        // Entered in kN and scaled back by Fastener_From_Page_Units. Zero is a
                        // valid entry and stands for full preload, as the note below it says.
                        Number_Row(c, *y, 20, "Vorspannkraft je Schraube", 190, "F", 198, "p,C",
                                   225, &f->F_pC_given, "%6.1f", 290, "kN", Clamp_Non_Negative,
                                   nullptr);
                        Add_Text_to_View_Area(slot, x + 205, *y + 14, "= 0: volle Vorspannung",
                                              Sheet_Style_D, sc.blue, 0);
                    }
                    *y += step;
                } else {
                    f->slip_resistant = 0;
                }
                // With step = 20 and neither a fitted nor a slip row, y has moved by 20 while the
                // lowest note is at 26, so y is raised to 26.
                if (*y < lowest)
                    *y = lowest;
            } else {
                // Without preload choices the user is not asked: hv follows from the class, unless
                // the flag rules out the width choice.
                if (high && !(flags & FASTENER_PAGE_NO_WIDTH_CHOICE)) {
                    const char *note = f->user_strengths ? "f     > 700 N/mm\xFD: HV-Schraube"
                                       : f->grade_index == 9 ? "Edelstahl A80: HV-Schraube"
                                                            : "FK 8.8 oder 10.9: HV-Schraube";
                    int nx = f->user_strengths ? 175 : 130;
                    // y already stands on the next row, so the note is placed back into the gap
                    // under the previous one: with step = 20 and half = 12 it sits 8 above y. The
                    // half row added afterwards makes room for it.
                    Add_Text_to_View_Area(slot, x + nx, *y - step + half, note, Sheet_Style_D,
                                          sc.blue, 0);
                    if (f->user_strengths)
                        Add_Text_to_View_Area(slot, x + 179, *y - step + half + 2, "ub",
                                              Sheet_Style_D, sc.blue, 0);
                    f->hv = 1;
                    *y += half;
                } else {
                    f->hv = 0;
                }
                // Neither box is shown on this path, so both choices are cleared.
                f->slip_resistant = 0;
                f->fitted = 0;
            }
        }
        // Hole.
        int hole_choice = ((flags & FASTENER_PAGE_HOLE_CHOICE) || !bolts_only) && !f->fitted &&
                          !f->countersunk;
        // Fitted and countersunk bolts get no choice of hole and fall back to type 0 in the else
        // branch.
        if (hole_choice) {
            Add_Radio_Button_to_View_Area(slot, x + 20, *y, "normales Lochspiel", Sheet_Style_C,
                                          c.text, 0, &f->hole_type, c.enabled);
            Add_Radio_Button_to_View_Area(slot, x + 225, *y, "übergroßes Loch", Sheet_Style_C,
                                          c.text, 1, &f->hole_type, c.enabled);
            // Slots are offered for plain bolts only; an injection bolt has just the normal and
            // the oversized hole.
            if (f->kind == FASTENER_BOLT) {
                *y += half;
                // Types 2 and 3 are labelled differently in the two cases: short slots relative to
                // the force direction if slip resistant, otherwise horizontal and vertical slots.
                // Types 4 and 5, the long slots, exist only for slip-resistant joints.
                if (f->slip_resistant) {
                    Add_Radio_Button_to_View_Area(slot, x + 20, *y,
                                                  "kurzes Langloch \x87 Kraftrichtung.",
                                                  Sheet_Style_C, c.text, 2, &f->hole_type,
                                                  c.enabled);
                    Add_Radio_Button_to_View_Area(slot, x + 225, *y,
                                                  "kurzes Langloch \x86 Kraftrichtung.",
                                                  Sheet_Style_C, c.text, 3, &f->hole_type,
                                                  c.enabled);
                    *y += half;
                    Add_Radio_Button_to_View_Area(slot, x + 20, *y,
                                                  "großes Langloch \x87 Kraftrichtung.",
                                                  Sheet_Style_C, c.text, 4, &f->hole_type,
                                                  c.enabled);
                    Add_Radio_Button_to_View_Area(slot, x + 225, *y,
                                                  "großes Langloch \x86 Kraftrichtung.",
                                                  Sheet_Style_C, c.text, 5, &f->hole_type,
                                                  c.enabled);
                } else {
                    Add_Radio_Button_to_View_Area(slot, x + 20, *y, "Langloch horizontal",
                                                  Sheet_Style_C, c.text, 2, &f->hole_type,
                                                  c.enabled);
                    Add_Radio_Button_to_View_Area(slot, x + 225, *y, "Langloch vertikal",
                                                  Sheet_Style_C, c.text, 3, &f->hole_type,
                                                  c.enabled);
                }
            }
            *y += step;
            // An oversized hole edits hole_allowance directly. A slot edits the full length in
            // Page_Slot_Length, and the allowance follows only when Fastener_From_Page_Units runs.
            if (f->hole_type == 1) {
                Number_Row(c, *y, 0, "großes Lochspiel", 129, "\xA3" "d", 145, "groß", 180,
                           &f->hole_allowance, "%6.1f", 245, "mm", Clamp_Non_Negative, nullptr);
                *y += step;
            } else if (f->hole_type > 1) {
                Number_Row(c, *y, 0, "Lochlänge", 129, "d", 137, "lang", 180, &Page_Slot_Length,
                           "%6.1f", 245, "mm", Clamp_Non_Negative, nullptr);
                *y += step;
            }
            *y += 5;
        } else {
            f->hole_type = 0;
        }
        // Countersinking.
        if (flags & FASTENER_PAGE_NO_COUNTERSUNK)
            f->countersunk = 0;
        // Countersinking is offered for plain bolts up to class index 6, so not for the stainless
        // classes.
        if (f->kind == FASTENER_BOLT && f->grade_index <= 6 &&
            !(flags & FASTENER_PAGE_NO_COUNTERSUNK)) {
            Add_Check_Box_to_View_Area(slot, x + 20, *y, "Senkschraube", Sheet_Style_C, c.text,
                                       &f->countersunk, c.enabled);
            if (f->countersunk) {
                Number_Row(c, *y, 0, nullptr, 105, "t", 111, "k,s", 140, &f->t_ks, "%5.1f", 195,
                           "mm", Clamp_Non_Negative, nullptr);
                Add_Text_to_View_Area(slot, x + 105, *y + 14, "Senkung des Kopfes", Sheet_Style_D,
                                      sc.brown, 0);
                // Without a countersunk nut its depth is set to zero instead of only hiding the
                // field, so an earlier entry does not stay in the fastener.
                if (flags & FASTENER_PAGE_NO_NUT_COUNTERSINK) {
                    f->t_ms = 0.0;
                } else {
                    Number_Row(c, *y, 0, nullptr, 225, "t", 231, "m,s", 260, &f->t_ms, "%5.1f",
                               315, "mm", Clamp_Non_Negative, nullptr);
                    Add_Text_to_View_Area(slot, x + 225, *y + 14, "Senkung der Mutter",
                                          Sheet_Style_D, sc.brown, 0);
                }
                *y += 14;
            }
            *y += step;
        }
    }
    // The page must not end above the point where it began, or the caller's next rows would run
    // into earlier ones.
    if (*y < start)
        *y = start;
    Entry(editable ? Field_Enabled : Field_Disabled);
    return *y;
}
