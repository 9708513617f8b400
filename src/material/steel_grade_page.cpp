// Steel-grade page. The choice lists are refilled on every call, so their colours follow the
// editable argument of the latest build; a grade id the list does not offer (a stainless
// steel of the EC table) is set to 0 by the choice field.
#include "material/steel_grade_page.h"

#include <cstring>

#include "material/alu_grades.h"
#include "material/ec3_grades.h"
#include "material/steel_material.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Builds the page top down: _Fill_List fills the choice list for the material's kind, the heading
// rows offer grade, own-values switch and name, and with own values on the strength and option
// rows follow, each moving *y on. Input items get pointers into the caller's Steel_Material, so
// the record has to stay in place while they are in use. Sheet fields added through _Entry supply
// the enabled states those items share. The lists and this switch are file-wide state, so a later
// build for the same kind rewrites the list an earlier one handed out. The switch is read during
// the build, which is why the band variant sets it around the call.
int Steel_Grade_Band_Switch = 0;

// The 11 library entries are grades 0 to 10, the same range the material reader accepts for that
// kind.
enum {
    _EC_ENTRIES = EC3_STRUCTURAL_GRADE_COUNT,
    _TABLE_ENTRIES = 11,
    _ALU_ENTRIES = ALU_GRADE_ROWS
};

// The list entries point into these buffers instead of holding the text, so the buffers are static
// and outlive the call that fills them.
static char _ec_names[_EC_ENTRIES][16];
static char _table_names[_TABLE_ENTRIES][17];
static char _alu_names[_ALU_ENTRIES][21];
static Drop_Down_Entry _ec_list[_EC_ENTRIES], _table_list[_TABLE_ENTRIES], _alu_list[_ALU_ENTRIES];

void Reset_Steel_Grade_Page(void) {
    Steel_Grade_Band_Switch = 0;
    memset(_ec_names, 0, sizeof _ec_names);
    memset(_table_names, 0, sizeof _table_names);
    memset(_alu_names, 0, sizeof _alu_names);
    memset(_ec_list, 0, sizeof _ec_list);
    memset(_table_list, 0, sizeof _table_list);
    memset(_alu_list, 0, sizeof _alu_list);
}

// The field is cleared first and at most size - 1 bytes are copied, so the result is terminated
// even when the name is cut: a 16-byte field keeps 15 characters. A null name leaves an empty
// string.
static void _Copy_Name(char *field, size_t size, const char *name) {
    memset(field, 0, size);
    if (name)
        memcpy(field, name, strnlen(name, size - 1));
}

// One colour per product-standard group of the EC grades.
static int _EC_Brown(int id) {
    // The groups alternate along the list: 0 to 3 green, 4 to 7 brown, 8 to 11 green, 12 to 14
    // brown, 15 to 17 green, 18 to 21 brown, the rest green.
    return (id >= 4 && id <= 7) || (id >= 12 && id <= 14) || (id >= 18 && id <= 21);
}

static int _Alu_Brown(int id) {
    // Pairs of first and last id, both inclusive; a single id is written as a pair of equal
    // numbers. Id 45 lies between {39, 44} and {47, 50}, so it matches no pair and stays green.
    static const int brown[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50},
                                   {54, 54}, {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
    for (const auto &range : brown)
        if (id >= range[0] && id <= range[1])
            return 1;
    return 0;
}

// The list of the kind and its length; 0 for a kind without list.
static int _Fill_List(int kind, int editable, const Drop_Down_Entry **list) {
    const Screen_Colour_Set &c = Screen_Colours;
    if (kind == MATERIAL_KIND_EC3) {
        for (int i = 0; i < _EC_ENTRIES; i++) {
            _Copy_Name(_ec_names[i], sizeof _ec_names[i], EC3_Grade_Table[i].name);
            _ec_list[i] = {editable ? (_EC_Brown(i) ? c.brown : c.green) : c.silver, _ec_names[i]};
        }
        *list = _ec_list;
        return _EC_ENTRIES;
    }
    if (kind == MATERIAL_KIND_LIBRARY) {
        for (int i = 0; i < _TABLE_ENTRIES; i++) {
            // The names lie in rows of four: entry 6 is row 1, column 2, and the last entry, 10,
            // is row 2, column 2.
            _Copy_Name(_table_names[i], sizeof _table_names[i], Grade_Name_Matrix[i / 4][i % 4]);
            // Red marks grades 3 and 7, which _Derive_Library in steel_material.cpp replaces with
            // the grade before them, 2 and 6, when the material is prepared without own values.
            int colour = i == 3 || i == 7 ? c.red : i >= 4 && i <= 6 ? c.brown : c.green;
            _table_list[i] = {editable ? colour : c.silver, _table_names[i]};
        }
        *list = _table_list;
        return _TABLE_ENTRIES;
    }
    if (kind == MATERIAL_KIND_ALUMINIUM) {
        for (int i = 0; i < _ALU_ENTRIES; i++) {
            _Copy_Name(_alu_names[i], sizeof _alu_names[i], Get_Alu_Grade_Name(i));
            _alu_list[i] = {editable ? (_Alu_Brown(i) ? c.brown : c.green) : c.silver,
                            _alu_names[i]};
        }
        *list = _alu_list;
        return _ALU_ENTRIES;
    }
    // *list is left untouched here, so the caller must test the count before using it.
    return 0;
}

// The page's number fields within what the material's reader takes: a value beyond it would
// leave a file that cannot be opened again.
static void _Clamp_Strength(int, double *value) {
    Hold_In_Range(value, 0.0, Steel_Strength_Max);
}

static void _Clamp_Modulus(int, double *value) {
    Hold_In_Range(value, 0.0, Steel_Modulus_Max);
}

static void _Clamp_Alpha_T(int, double *value) {
    Hold_In_Range(value, 0.0, Steel_Alpha_T_Max);
}

// Adds one sheet field and returns the address of its state, which the items take as their enabled
// flag. Items given the same address are enabled and disabled together.
static int *_Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state)];
}

struct _Row_Style {
    int slot, x, text, unit, editable;
    int *enabled;
};

// A strength row: label, symbol with subscript, number field and unit.
static void _Strength_Row(const _Row_Style &s, int y, const char *label, const char *subscript,
                          double *value, int field_colour) {
    Add_Text_to_View_Area(s.slot, s.x + 20, y, label, Sheet_Style_C, s.text, 0);
    Add_Text_to_View_Area(s.slot, s.x + 145, y, "f", Sheet_Style_C, s.text, 0);
    Add_Text_to_View_Area(s.slot, s.x + 151, y + 2, subscript, Sheet_Style_D, s.text, 0);
    Add_Float_Field_to_View_Area(s.slot, s.x + 180, y, value, "%6.1f", Sheet_Style_C, field_colour,
                                 s.enabled);
    // The callback goes to the field added last, so this call must directly follow the one that
    // adds the number field.
    Set_Last_Field_Callback(s.slot, _Clamp_Strength);
    Add_Text_to_View_Area(s.slot, s.x + 245, y, "N/mm\xFD", Sheet_Style_C, s.unit, 0);
}

// The tensile strength drawn red while the yield strength exceeds it.
static int _Tensile_Colour(const _Row_Style &s, double fy, double fu) {
    // The tolerance of 0.001 is the one Prepare_Steel_Material uses for steel, so equal strengths
    // stay in the normal colour, while 360 against 355 turns red.
    return fy > fu + 0.001 ? Screen_Colours.red : s.text;
}

int *Edit_Steel_Grade_Page(Steel_Material *m, int slot, int x, int *y, int step, int gap, int,
                           int editable, int colour, int flags) {
    if (!m || !y)
        return y;
    const Screen_Colour_Set &c = Screen_Colours;
    int kind = m->kind;
    const Drop_Down_Entry *list = nullptr;
    int count = _Fill_List(kind, editable, &list);
    int steel = kind == MATERIAL_KIND_EC3 || kind == MATERIAL_KIND_LIBRARY;

    _Entry(editable ? Field_Enabled : Field_Disabled);
    Add_Text_to_View_Area(slot, x, *y, kind == MATERIAL_KIND_ALUMINIUM ? "Legierung" : "Stahlsorte",
                          Sheet_Style_C, editable ? colour : c.silver, 0);
    // With own values on, the grade stays visible but cannot be changed. The check box below has
    // its own state, which does not depend on user_values, so the user can switch back.
    int *choice = _Entry(editable && !m->user_values ? Field_Enabled : Field_Disabled);
    if (count)
        Add_Drop_Down_to_View_Area(slot, x + 80, *y, list, Sheet_Style_B,
                                   kind == MATERIAL_KIND_ALUMINIUM ? 16 : 12, count, &m->grade,
                                   choice);
    int *own = _Entry(editable ? Field_Enabled : Field_Disabled);
    int k = editable ? colour : c.silver, u = editable ? c.grey_160 : c.silver;
    Add_Check_Box_to_View_Area(slot, x + (kind == MATERIAL_KIND_ALUMINIUM ? 265 : 242), *y,
                               "Vorgabe", Sheet_Style_C, k, &m->user_values, own);
    *y += step;
    Add_Text_to_View_Area(slot, x, *y, "Kennung", Sheet_Style_C, k, 0);
    Add_Text_Field_to_View_Area(slot, x + 80, *y, m->name, Sheet_Style_C, k, own);
    Limit_Last_Text_Field_Width(slot, 25);
    *y += step;

    if (m->user_values) {
        _Row_Style s = {slot, x,        editable ? colour : c.grey,
                        u,    editable, _Entry(editable ? Field_Enabled : Field_Disabled)};
        // Bands are offered only up to grade 25, because Prepare_Steel_Material takes fy_40 and
        // fu_40 for higher grades whatever the thickness, and the other two pairs would have no
        // effect.
        if (steel && Steel_Grade_Band_Switch && m->grade <= 25) {
            static const char *const fy_sub[] = {"y,40", "y,80", "y,\xEC"};
            static const char *const fu_sub[] = {"u,40", "u,80", "u,\xEC"};
            static const char *const notes[] = {"für Blechdicke max t \xF3 40 mm",
                                                "für Blechdicke 40 mm < max t \xF3 80 mm",
                                                "für Blechdicke max t > 80 mm"};
            double *fy[] = {&m->fy_40, &m->fy_80, &m->fy_over_80};
            double *fu[] = {&m->fu_40, &m->fu_80, &m->fu_over_80};
            // With step 20 and gap 10, a band starting at y = 100 has its rows at 100 and 120 and
            // its note at 132; the next band starts at 142.
            for (int band = 0; band < 3; band++) {
                _Strength_Row(s, *y, "char. Streckgrenze", fy_sub[band], fy[band], s.text);
                _Strength_Row(s, *y + step, "char. Zugfestigkeit", fu_sub[band], fu[band],
                              _Tensile_Colour(s, *fy[band], *fu[band]));
                Add_Text_to_View_Area(slot, x + 20, *y + step + 12, notes[band], Sheet_Style_D,
                                      *s.enabled ? c.blue : s.text, 0);
                *y += step + 12 + gap;
            }
        } else {
            int tensile = _Tensile_Colour(s, m->fy, m->fu);
            if (kind == MATERIAL_KIND_ALUMINIUM)
                _Strength_Row(s, *y, "0,2%-Dehngrenze", "o", &m->fy_40, s.text);
            else
                _Strength_Row(s, *y, "char. Streckgrenze", "y", &m->fy_40, s.text);
            _Strength_Row(s, *y + step, "char. Zugfestigkeit", "u", &m->fu_40, tensile);
            // The fields edit only the first band's pair. Copying it to the other bands and to fy
            // and fu makes the strength independent of thickness, and overwrites band values
            // entered before.
            m->fy_80 = m->fy_over_80 = m->fy = m->fy_40;
            m->fu_80 = m->fu_over_80 = m->fu = m->fu_40;
            *y += 2 * step;
        }
        if (flags & STEEL_PAGE_E) {
            Add_Text_to_View_Area(slot, x + 20, *y, "E-Modul", Sheet_Style_C, s.text, 0);
            Add_Text_to_View_Area(slot, x + 145, *y, "E", Sheet_Style_C, s.text, 0);
            Add_Text_to_View_Area(slot, x + 153, *y + 2, "", Sheet_Style_D, s.text, 0);
            Add_Float_Field_to_View_Area(slot, x + 164, *y, &m->E, "%8.1f", Sheet_Style_C, s.text,
                                         s.enabled);
            Set_Last_Field_Callback(slot, _Clamp_Modulus);
            Add_Text_to_View_Area(slot, x + 245, *y, "N/mm\xFD", Sheet_Style_C, u, 0);
            *y += step;
        }
        if (flags & STEEL_PAGE_BETA_W) {
            Add_Text_to_View_Area(slot, x + 20, *y, "Korrelationsbeiwert", Sheet_Style_C, s.text,
                                  0);
            Add_Text_to_View_Area(slot, x + 145, *y, "\xBB", Sheet_Style_C, s.text, 0);
            Add_Text_to_View_Area(slot, x + 153, *y + 2, "w", Sheet_Style_D, s.text, 0);
            Add_Float_Field_to_View_Area(slot, x + 180, *y, &m->beta_w, "%6.2f", Sheet_Style_C,
                                         s.text, s.enabled);
            // Keeps the factor within 0 to 1, the range the material reader accepts.
            Set_Last_Field_Callback(slot, Clamp_To_Unit_Range);
            Add_Text_to_View_Area(slot, x + 245, *y, "", Sheet_Style_C, u, 0);
            *y += step;
        }
        if (flags & STEEL_PAGE_ALPHA_T) {
            Add_Text_to_View_Area(slot, x + 20, *y, "Temperaturkoeffizient", Sheet_Style_C, s.text,
                                  0);
            Add_Text_to_View_Area(slot, x + 155, *y, "\xBA", Sheet_Style_C, s.text, 0);
            Add_Text_to_View_Area(slot, x + 163, *y + 2, "T", Sheet_Style_D, s.text, 0);
            Add_Float_Field_to_View_Area(slot, x + 180, *y, &m->alpha_T, "%6.2f", Sheet_Style_C,
                                         s.text, s.enabled);
            Set_Last_Field_Callback(slot, _Clamp_Alpha_T);
            // The value is held in units of 1e-5 per K, so 1.2 stands for 0.000012. The blanks
            // after the 10 leave room for the exponent, which the next call draws smaller and 6
            // higher.
            Add_Text_to_View_Area(slot, x + 245, *y, "10   1/K", Sheet_Style_C, u, 0);
            Add_Text_to_View_Area(slot, x + 258, *y - 6, "-5", Sheet_Style_D, u, 0);
            *y += step;
        }
    }
    // Called for the sheet field it adds after the rows; the returned address is not needed.
    _Entry(editable ? Field_Enabled : Field_Disabled);
    return y;
}

int *Edit_Steel_Grade_Page_With_Bands(Steel_Material *material, int slot, int x, int *y, int step,
                                      int gap, int spare, int editable, int colour, int flags) {
    // The previous value is put back after the build instead of 0, so a caller that had switched
    // the bands on itself keeps its setting.
    int saved = Steel_Grade_Band_Switch;
    Steel_Grade_Band_Switch = 1;
    int *result =
        Edit_Steel_Grade_Page(material, slot, x, y, step, gap, spare, editable, colour, flags);
    Steel_Grade_Band_Switch = saved;
    return result;
}
