/*
 * Lays out two input blocks on a view area: the dimensions and material of a plate, and a table of
 * partial factors. Both place their rows downwards through the caller's *y, so the next block can
 * continue below. Fields receive the addresses of the record's own members and a state entry from
 * _Entry that enables or disables them. Label mode and width are shared globals, so
 * Set_Plate_Label_Mode has to run before Edit_Plate_Page for its choice to show.
 */
#include "pages/plate_pages.h"

#include "base/application_numbers.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"
#include "material/steel_grade_page.h"
#include "platform/ruvowin.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

int Plate_Label_Mode = 0;
int Plate_Label_Width = 110;

void Reset_Plate_Pages(void) {
    Plate_Label_Mode = 0;
    Plate_Label_Width = 110;
}

// Selects long labels, short labels or none, with a matching offset from x to the value field. A
// mode other than 1 or 2 becomes 0, which keeps the index into a row's two labels in range.
int Set_Plate_Label_Mode(int mode) {
    if (mode == 1) {
        Plate_Label_Mode = 1;
        Plate_Label_Width = 80;
    } else if (mode == 2) {
        Plate_Label_Mode = 2;
        Plate_Label_Width = 30;
    } else {
        Plate_Label_Mode = 0;
        Plate_Label_Width = 110;
    }
    return Plate_Label_Width;
}

// Each call adds a new entry, so this is no plain lookup. Callers keep the pointer when several
// fields are to share one state.
static int *_Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state)];
}

// Returns the y below the last row. With flags 0 or a null plate nothing is added and y stays as
// it was; a null y gives 0.
int Edit_Plate_Page(Steel_Plate *plate, int slot, int x, int *y, int step, int gap, int spare,
                    int editable, int colour, int flags, const char *subscript) {
    if (!plate || !y)
        return y ? *y : 0;
    if (!flags)
        return *y;
    const Screen_Colour_Set &c = Screen_Colours;
    int *enabled = _Entry(editable ? Field_Enabled : Field_Disabled);
    int text = editable ? colour : c.silver, unit = editable ? c.grey_160 : c.silver;
    int w = Plate_Label_Width;
    struct Row {
        int flag;
        const char *labels[2];
        const char *symbol;
        int sub_x;
        double *value;
    } rows[] = {
        {PLATE_PAGE_T, {"Blechdicke", "Dicke"}, "t", 24, &plate->t},
        {PLATE_PAGE_B, {"Blechbreite", "Breite"}, "b", 22, &plate->b},
        {PLATE_PAGE_L, {"Blechlänge", "Länge"}, "l", 26, &plate->l},
    };
    for (const Row &r : rows) {
        if (!(flags & r.flag))
            continue;
        if (Plate_Label_Mode < 2)
            Add_Text_to_View_Area(slot, x, *y, r.labels[Plate_Label_Mode], Sheet_Style_C, text, 0);
        // Symbol, subscript and field are placed relative to w: in mode 0 with x = 10, the t
        // stands at 90, its subscript at 96 and the field at 120.
        Add_Text_to_View_Area(slot, x + w - 30, *y, r.symbol, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + w - r.sub_x, *y + 2, subscript ? subscript : "",
                              Sheet_Style_D, text, 0);
        Add_Float_Field_to_View_Area(slot, x + w, *y, r.value, "%6.1f", Sheet_Style_C, text,
                                     enabled);
        Set_Last_Field_Callback(slot, Clamp_Non_Negative);
        Add_Text_to_View_Area(slot, x + w + 65, *y, "mm", Sheet_Style_C, unit, 0);
        *y += step;
    }
    if (flags & PLATE_PAGE_MATERIAL)
        Edit_Steel_Grade_Page(&plate->material, slot, x, y, step, gap, spare, editable, colour,
                              flags);
    _Entry(editable ? Field_Enabled : Field_Disabled);
    return *y;
}

namespace {

// With non-zero page flags, a row appears when its bits share at least one with them: 0x20 brings
// up M2 (0x73) and M4 (0x20) and no other.
struct Factor_Row {
    const char *short_label;
    const char *long_label;
    const char *leader;
    const char *subscript;
    unsigned bits;
};

// The order must match the value list in Factor_Value, which is read by row index. The null short
// label leaves the M5 row without label text unless style is above 0.
const Factor_Row factor_rows[] = {
    {"Querschnitte", "Beanspruchbarkeit von Querschnitten", ". . . . . . . . . . . . .", "M0",
     0x154},
    {"Stabilität", "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, "M1", 0x8},
    {"Verbindungsmittel", "Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .", "M2",
     0x73},
    {"Schrauben (Kat. C)", "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr,
     "M3", 0x100},
    {"Schrauben (Kat. B)", "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr,
     "M3,ser", 0x80},
    {"Injektionsschrauben", "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr,
     "M4", 0x20},
    {"Bolzen", "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", "M6,ser", 0x40},
    {nullptr, "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .", "M5", 0x1000},
    {"Vorspannung", "Vorspannung hochfester Schrauben", ". . . . . . . . . . . . . . .", "M7",
     0x200},
    {"Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", "M,ser", 0x400},
    {"Brandfall", "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "M,fi", 0x800},
};

double *Factor_Value(Partial_Factors *p, int row) {
    double *const values[] = {&p->gamma_M0,     &p->gamma_M1, &p->gamma_M2,     &p->gamma_M3,
                              &p->gamma_M3_ser, &p->gamma_M4, &p->gamma_M6_ser, &p->gamma_M5,
                              &p->gamma_M7,     &p->gamma_M_ser, &p->gamma_M_fi};
    return values[row];
}

} // namespace

// A style above 0 uses the long labels and dotted leaders, other styles the short labels. The
// result is the y pointer itself, not a coordinate, and nothing is added if factors or y is null.
int *Edit_Partial_Factors_Page(Partial_Factors *factors, int slot, int x, int *y, int step, int,
                               int, int editable, unsigned flags, int style) {
    if (!factors || !y)
        return y;
    const Screen_Colour_Set &c = Screen_Colours;
    int S, F, U;
    if (style == 0) {
        S = 165, F = 200, U = 265;
    } else if (flags == 0) {
        S = style < 0 ? 350 : 335, F = 385, U = 450;
    } else {
        // Flags that touch 0x128 move symbol, field and trailing text 25 to the right. For style 1
        // and flags 0x80, S is 325 - 15 = 310 while F stays at 360.
        if (!(flags & 0x128))
            S = 325, F = 360, U = 425;
        else
            S = 350, F = 385, U = 450;
        if (style > 0 && (flags & 0x480))
            S -= 15;
    }
    int *entry_1 = _Entry(editable ? Field_Enabled : Field_Disabled);
    int head = editable ? c.black : c.silver;
    Add_Text_to_View_Area(slot, x, *y, "Materialsicherheit", Sheet_Style_B, c.black, 0);
    int shift = 0;
    if (CurOb_Application_Number() == Connection_Program_Application_Number) {
        Add_Text_to_View_Area(slot, x + 106, *y, "für Anschlüsse", Sheet_Style_B, c.black, 0);
        shift = 92;
    }
    Add_Text_to_View_Area(slot, x + 110 + shift, *y, "(", Sheet_Style_C, head, 0);
    Add_Check_Box_to_View_Area(slot, x + 137 + shift, *y, "genormt)", Sheet_Style_C, head,
                               &factors->use_nad, entry_1);
    *y += step + (style == 0 ? 5 : 0);
    // The factors are open for input only while use_nad is off. The check box has its own entry,
    // so it remains usable when the factors are locked.
    int *entry_2 = _Entry(editable && !factors->use_nad ? Field_Enabled : Field_Disabled);
    int colour = !*entry_2 && style != 0 ? c.blue : c.black;
    for (int i = 0; i < (int)(sizeof factor_rows / sizeof factor_rows[0]); i++) {
        const Factor_Row &r = factor_rows[i];
        // Flags 0 stands for the full table without the M5 row, the one whose bits are 0x1000.
        bool shown = flags == 0 ? r.bits != 0x1000 : (flags & r.bits) != 0;
        if (!shown)
            continue;
        const char *label = style > 0 ? r.long_label : r.short_label;
        if (label)
            Add_Text_to_View_Area(slot, x, *y, label, Sheet_Style_C, colour, 0);
        if (style > 0 && r.leader)
            Add_Text_to_View_Area(slot, x + S - 10, *y, r.leader, Sheet_Style_C, c.grey, 1);
        Add_Text_to_View_Area(slot, x + S, *y, "\xC0", Sheet_Style_C, colour, 0);
        Add_Text_to_View_Area(slot, x + S + 8, *y + 2, r.subscript, Sheet_Style_D, colour, 0);
        Add_Float_Field_to_View_Area(slot, x + F, *y, Factor_Value(factors, i), "%6.2f",
                                     Sheet_Style_C, colour, entry_2);
        Set_Last_Field_Callback(slot, Clamp_Non_Negative);
        Add_Text_to_View_Area(slot, x + U, *y, "", Sheet_Style_C, colour, 0);
        *y += step;
    }
    // The last entry added follows editable again, whatever use_nad did to entry_2.
    _Entry(editable ? Field_Enabled : Field_Disabled);
    return y;
}
