// Weld page. Like the fastener page it writes the fields a mode does not offer (kind, length,
// full-length flag, angle, penetration) while it is built.
#include "pages/weld_page.h"

#include "fastener/weld.h"
#include "pages/page_states.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

namespace {

// Adds a field entry with the given state and returns the address of that state; controls that
// hold the same address change together.
int *Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state)];
}

// Adapts the throat check to the callback form of the view fields, whose first argument is not
// needed. Angle_Check does the same for the angle.
void Throat_Check(int, double *value) {
    Take_Throat_Absolute_Value(value);
}

void Angle_Check(int, double *value) {
    Check_Opening_Angle(value);
}

// Column layout shared by the number rows: S, F and U are the offsets of symbol, field and unit
// from x, followed by the two text colours.
struct Row_Ctx {
    int slot, x, S, F, U, text, unit;
};

// Adds one row without advancing y, which is left to the caller. sub_dx counts from the symbol. A
// null label leaves the left column empty, and a null check leaves the field without a callback.
void Number_Row(const Row_Ctx &c, int y, const char *label, const char *symbol, int sub_dx,
                const char *sub, double *value, const char *format, View_Change_Fct check,
                const char *unit, int *enabled) {
    if (label)
        Add_Text_to_View_Area(c.slot, c.x, y, label, Sheet_Style_C, c.text, 0);
    Add_Text_to_View_Area(c.slot, c.x + c.S, y, symbol, Sheet_Style_C, c.text, 0);
    Add_Text_to_View_Area(c.slot, c.x + c.S + sub_dx, y + 2, sub, Sheet_Style_D, c.text, 0);
    Add_Float_Field_to_View_Area(c.slot, c.x + c.F, y, value, format, Sheet_Style_C, c.text,
                                 enabled);
    if (check)
        Set_Last_Field_Callback(c.slot, check);
    Add_Text_to_View_Area(c.slot, c.x + c.U, y, unit, Sheet_Style_C, c.unit, 0);
}

} // namespace

// The mode decides what is offered. Negative: just the throat of a fillet weld, without label. 0:
// four kinds with all their values. 1: a fixed fillet weld. 2: fillet or butt weld with length and
// angle. 3: the same choice without length, at 90 degrees. 4: like 3, but butt welds have partial
// penetration only. r is the pitch of the radio buttons, step that of the other rows.
int Edit_Weld_Page(Weld *w, int slot, int x, int *y, int step, int r, int, int editable,
                   int mode) {
    if (!w || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    const bool compact = mode < 0;
    if (compact || mode == 1)
        w->kind = WELD_FILLET;
    if (mode >= 2 && w->kind != WELD_FILLET && w->kind != WELD_BUTT)
        w->kind = WELD_FILLET;
    // With the penetration flag cleared here, the throat further down becomes an input field
    // instead of a text.
    if (mode == 4 && w->kind == WELD_BUTT)
        w->full_penetration = 0;
    Row_Ctx c = {slot, x, 125, 150, 215, editable ? sc.black : sc.silver,
                 editable ? sc.grey_160 : sc.silver};
    // The longer labels of a plug weld push the three columns 40 px to the right.
    if (w->kind == WELD_PLUG)
        c.S = 165, c.F = 190, c.U = 255;
    // In the compact form the field itself stands at x and the symbol 25 px to its left, so the
    // caller must leave that room.
    if (compact)
        c.S = -25, c.F = 0, c.U = 65;
    int *enabled = Entry(editable ? Field_Enabled : Field_Disabled);
    const bool butt = w->kind == WELD_BUTT;

    if (mode == 0) {
        Add_Radio_Button_to_View_Area(slot, x + 20, *y, "Kehlnaht", Sheet_Style_C, c.text,
                                      WELD_FILLET, &w->kind, enabled);
        Add_Radio_Button_to_View_Area(slot, x + 20, *y + r, "Schlitznaht", Sheet_Style_C, c.text,
                                      WELD_SLOT, &w->kind, enabled);
        Add_Radio_Button_to_View_Area(slot, x + 20, *y + 2 * r, "Stumpfnaht", Sheet_Style_C,
                                      c.text, WELD_BUTT, &w->kind, enabled);
        // The plug button follows the butt weld button. With a butt weld selected, the two
        // penetration choices take one row more, so it moves from 3 * r to 4 * r.
        int plug_y = *y + 3 * r;
        if (butt) {
            int *penetration = Entry(editable ? Field_Enabled : Field_Disabled);
            Add_Radio_Button_to_View_Area(slot, x + 115, *y + 2 * r, "durchgeschweißt",
                                          Sheet_Style_C, c.text, 1, &w->full_penetration,
                                          penetration);
            Add_Radio_Button_to_View_Area(slot, x + 115, *y + 3 * r, "nicht durchgeschweißt",
                                          Sheet_Style_C, c.text, 0, &w->full_penetration,
                                          penetration);
            plug_y = *y + 4 * r;
        }
        int *plug = Entry(editable ? Field_Enabled : Field_Disabled);
        Add_Radio_Button_to_View_Area(slot, x + 20, plug_y, "Lochschweißung", Sheet_Style_C,
                                      c.text, WELD_PLUG, &w->kind, plug);
        *y = plug_y + step;
        if (w->kind == WELD_SLOT || w->kind == WELD_PLUG) {
            Number_Row(c, *y, "Lochdurchmesser", "d", 8, "", &w->d, "%6.1f", Clamp_Non_Negative,
                       "mm", enabled);
            *y += step;
            Number_Row(c, *y, "Lochlänge", "l", 8, "", &w->l, "%6.1f", Clamp_Non_Negative, "mm",
                       enabled);
            *y += step;
        }
    } else if (mode >= 2) {
        Add_Radio_Button_to_View_Area(slot, x + 20, *y, "Kehlnaht", Sheet_Style_C, c.text,
                                      WELD_FILLET, &w->kind, enabled);
        Add_Radio_Button_to_View_Area(slot, x + 20, *y + r, "Stumpfnaht", Sheet_Style_C, c.text,
                                      WELD_BUTT, &w->kind, enabled);
        // The rows used here must match the advance of y: three with the penetration choice, two
        // otherwise. Mode 4 names the partial penetration as plain text beside the button.
        if (butt && mode != 4) {
            Add_Radio_Button_to_View_Area(slot, x + 115, *y + r, "durchgeschweißt",
                                          Sheet_Style_C, c.text, 1, &w->full_penetration,
                                          enabled);
            Add_Radio_Button_to_View_Area(slot, x + 115, *y + 2 * r, "nicht durchgeschweißt",
                                          Sheet_Style_C, c.text, 0, &w->full_penetration,
                                          enabled);
            *y += 3 * r;
        } else {
            if (butt)
                Add_Text_to_View_Area(slot, x + 86, *y + r, ", nicht durchgeschweißt",
                                      Sheet_Style_C, c.text, 0);
            *y += 2 * r;
        }
    }

    const bool fillet_or_butt = w->kind == WELD_FILLET || w->kind == WELD_BUTT;
    // A length that is not offered is set to 0 in the record, so a value from an earlier mode
    // cannot linger. Slot and plug welds keep theirs, as neither branch applies to them.
    if (fillet_or_butt && (mode == 0 || mode == 2)) {
        Number_Row(c, *y, "Schweißnahtlänge", "l", 4, "w", &w->l_w, "%6.1f", Clamp_Non_Negative,
                   "mm", enabled);
        *y += step;
    } else if (fillet_or_butt) {
        w->l_w = 0.0;
    }
    if (mode == 0 && w->kind == WELD_FILLET) {
        Add_Check_Box_to_View_Area(slot, x + 20, *y, "Schweißnaht voll ausgeführt", Sheet_Style_C,
                                   c.text, &w->full_length, enabled);
        // The formula is put together from a text with gaps and two smaller subscripts placed into
        // them, so the offsets depend on the wording.
        Add_Text_to_View_Area(slot, x + 190, *y, "(l     = l  )", Sheet_Style_C, c.text, 0);
        Add_Text_to_View_Area(slot, x + 200, *y + 2, "eff", Sheet_Style_D, c.text, 0);
        Add_Text_to_View_Area(slot, x + 234, *y + 2, "w", Sheet_Style_D, c.text, 0);
        *y += step;
    } else if (fillet_or_butt) {
        // Without the check box a fillet or butt weld counts as made over its full length.
        w->full_length = 1;
    }

    int *throat = Entry(editable ? Field_Enabled : Field_Disabled);
    // The throat of a full-penetration butt weld follows from the plates, so it is shown as a
    // formula and not entered. Mode 3 leaves even that out and returns early, which is why it sets
    // the angle itself.
    if (w->kind == WELD_BUTT && w->full_penetration) {
        if (mode == 3) {
            w->theta = 90.0;
            Entry(editable ? Field_Enabled : Field_Disabled);
            return *y;
        }
        Add_Text_to_View_Area(slot, x, *y, "wirksame Nahtdicke", Sheet_Style_C, c.text, 0);
        // An angled plate 2 is welded through its own thickness; at 0 degrees the plates lie in
        // line and the thinner one governs.
        if (w->theta >= 0.1) {
            Add_Text_to_View_Area(slot, x + c.S, *y, "a = t", Sheet_Style_C, c.text, 0);
            Add_Text_to_View_Area(slot, x + c.S + 29, *y + 2, "2", Sheet_Style_D, c.text, 0);
        } else {
            Add_Text_to_View_Area(slot, x + c.S, *y, "a = min(t  ,t  )", Sheet_Style_C, c.text, 0);
            Add_Text_to_View_Area(slot, x + c.S + 53, *y + 2, "1", Sheet_Style_D, c.text, 0);
            Add_Text_to_View_Area(slot, x + c.S + 68, *y + 2, "2", Sheet_Style_D, c.text, 0);
        }
        *y += step;
    } else {
        const char *label = compact ? nullptr
                            : w->kind == WELD_PLUG ? "Dicke der Lochschweißung"
                                                   : "wirksame Nahtdicke";
        // The throat check is attached for fillet welds only; other kinds take the number without
        // a callback.
        Number_Row(c, *y, label, "a", 8, "", &w->a, "%6.1f",
                   w->kind == WELD_FILLET ? Throat_Check : nullptr, "mm", throat);
        *y += step;
    }
    // The penetration depth shares the entry of the throat, so both are enabled together.
    if (mode == 0 && w->kind == WELD_FILLET) {
        Number_Row(c, *y, "Einbrandtiefe", "e", 8, "", &w->e, "%6.1f", Clamp_Non_Negative, "mm",
                   throat);
        Add_Text_to_View_Area(slot, x + c.U + 30, *y, "\xF3 e", Sheet_Style_C, c.text, 0);
        Add_Text_to_View_Area(slot, x + c.U + 49, *y + 2, "max", Sheet_Style_D, c.text, 0);
        *y += step;
    }
    // Modes without an angle row write 90 degrees into the record. In the others fillet and butt
    // welds get the field, while slot and plug welds keep the stored angle untouched.
    if (compact || mode == 1 || mode == 3 || mode == 4) {
        w->theta = 90.0;
    } else if (fillet_or_butt) {
        int *angle = Entry(editable ? Field_Enabled : Field_Disabled);
        Number_Row(c, *y, "Öffnungswinkel", "\xDA", 8, "", &w->theta, "%6.0f", Angle_Check,
                   "\xF8", angle);
        // Tells the user that an angle of 0 stands for plates welded end to end, the case in which
        // the throat text above changes to the smaller thickness.
        if (w->kind == WELD_BUTT)
            Add_Text_to_View_Area(slot, x + c.U + 30, *y, "\xDA = 0\xF8: geschweißter Stoß",
                                  Sheet_Style_C, sc.brown, 0);
        *y += step;
    }
    Entry(editable ? Field_Enabled : Field_Disabled);
    return *y;
}
