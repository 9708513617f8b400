// Material parameter pages. A free-definition sheet nests inside the sheet that shows the
// grade field: the link's click ends that sheet's event, the page is rebuilt, and the rebuild
// opens the inner sheet before it draws anything.
#include "material/material_pages.h"

#include <cstdio>
#include <cstring>

#include "material/concrete_grades.h"
#include "platform/ruvowin.h"
#include "widgets/grade_lists.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/prop_sheet.h"
#include "widgets/view_items.h"

namespace {

// The value the link is created with and the one the next page build looks for in clicked.
const int LINK_CLICKED = 1;
const char *const ALPHA = "\xBA", *const EPSILON = "\xBE", *const PER_MILLE = "\x89";
const char *const DENSITY_UNIT = "kg/m\xFA";

// Enable flags of the two field groups: captions grey and fields locked while 0.
int concrete_enabled = 1, steel_enabled = 1;

// What passes from one page build to the next: the link gets the address of clicked, so it must
// outlive the page that shows it. record is set only while the definition sheet runs and is null
// otherwise.
struct Link_State {
    int clicked;
    void *record;
};
Link_State concrete_link = {0, nullptr}, steel_link = {0, nullptr};

// Descriptor and page of one sheet, kept between openings. ready tells whether the two have had
// their one-time initialisation.
struct Sheet_Setup {
    int ready;
    Prop_Sheet_Descriptor descriptor;
    Prop_Sheet_Page page;
};
Sheet_Setup concrete_sheet, steel_sheet;

// Initialises the set-up on first use only, then writes the texts, size and callback again at each
// opening. snprintf cuts a text that is too long for its field instead of running over it.
void _Prepare(Sheet_Setup *s, const char *title, const char *caption, int height, int width,
              Page_Draw_Fct draw) {
    if (!s->ready) {
        Init_Prop_Sheet_Descriptor(&s->descriptor);
        Init_Prop_Sheet_Pages(1, &s->page);
        s->ready = 1;
    }
    snprintf(s->page.caption, sizeof s->page.caption, "%s", caption);
    s->page.draw = draw;
    snprintf(s->descriptor.title, sizeof s->descriptor.title, "%s", title);
    s->descriptor.page_height = height;
    s->descriptor.page_width = width;
}

// A number field at x + 75 with its caption symbol at x and its unit 3 pixels behind it.
void _Row(int x, int y, const char *symbol, const char *index, double *value, double factor,
          int decimals, const char *unit, const int *state) {
    // The shown number is the stored one times factor: an f_ck of 25000 kN/m² with 0.001 appears
    // as 25.00 MN/m².
    Add_Symbol_Text(x, y, symbol, index, state);
    // The unit is placed by the right edge of the last page item, so nothing may be added between
    // this field and its unit.
    Add_Number_Field(x + 75, y, value, factor, 8, decimals, state);
    if (unit)
        Add_Page_Text(Get_Last_Page_Item()->x2 + 3, y, unit, state);
}

int _Blue_Link(int x, int y, const char *text, int *clicked, const int *state) {
    // The text colour is page-wide state. It goes back to black below, or the texts added after
    // the link would be blue too.
    Set_Page_Text_Colour(Nearest_Color_Index(0, 0, 255));
    const int width = Add_Page_Link(x, y, text, LINK_CLICKED, clicked, state);
    Set_Page_Text_Colour(BLACK_CI);
    return width;
}

void _Alpha_Row(int x, int y, Concrete_Grade *record) {
    _Row(x, y, ALPHA, "c", &record->alpha, 1.0, 3, nullptr, &concrete_enabled);
}

} // namespace

// The height is the same with and without a record, so the layout below does not depend on it.
// Rows stand 23 pixels apart, apart from the larger step to the modulus.
int Draw_Concrete_Parameter_Page(int area, int x, int y, Concrete_Grade *record) {
    if (!record)
        return 183;
    const int *state = &concrete_enabled;
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                            Nearest_Color_Index(239, 253, 238));
    Add_Page_Text(x, y + 57, "Rohdichte", state);
    Add_Density_Field(x + 75, y + 57, &record->rho, state);
    Add_Page_Text(Get_Last_Page_Item()->x2 + 3, y + 57, DENSITY_UNIT, state);
    _Row(x, y + 80, ALPHA, "c", &record->alpha, 1.0, 3, nullptr, state);
    _Row(x, y + 103, "f", "ck", &record->f_ck, 0.001, 2, "MN/m²", state);
    // Strains are stored negative (compression) and shown as positive per mille.
    Add_Symbol_Text(x, y + 126, EPSILON, "c2", state);
    Add_Page_Text(x + 65, y + 126, "-", state);
    Add_Page_Text(x + 68, y + 126, "-", state);
    Add_Number_Field(x + 75, y + 126, &record->eps_c2, -1000.0, 8, 3, state);
    Add_Page_Text(Get_Last_Page_Item()->x2 + 3, y + 126, PER_MILLE, state);
    Add_Symbol_Text(x, y + 149, EPSILON, "c2u", state);
    Add_Page_Text(x + 65, y + 149, "-", state);
    Add_Page_Text(x + 68, y + 149, "-", state);
    Add_Number_Field(x + 75, y + 149, &record->eps_c2u, -1000.0, 8, 3, state);
    Add_Page_Text(Get_Last_Page_Item()->x2 + 3, y + 149, PER_MILLE, state);
    _Row(x, y + 172, "n", "c", &record->n, 1.0, 2, nullptr, state);
    // Passed by address like the enable flags, hence static: the pointer stays valid after this
    // function returns.
    static const int read_only = -1;
    // With marker set the modulus is calculated, so its field takes the read-only state in place
    // of the group's flag. The choice is made while the page is built; a changed marker shows in
    // this field at the next build.
    const int *E_state = record->marker ? &read_only : state;
    Add_Symbol_Text(x, y + 207, "E", "cm", state);
    // This field has to be added before the calculation below, which relies on both values already
    // being in MN/m²: a strength of 25 is passed on as 25000 and the result is scaled back by
    // 0.001.
    Add_Number_Field(x + 75, y + 207, &record->E_cm, 0.001, 8, 1, E_state);
    // The modulus follows the strength shown while it is found automatically; both fields
    // hold MN/m2 now.
    if (record->marker)
        record->E_cm = Calc_Concrete_E_cm(record->f_ck * 1000.0) * 0.001;
    const int unit_x = Get_Last_Page_Item()->x2 + 3;
    const int unit_width = Add_Page_Text(unit_x, y + 207, "MN/m²", state);
    // The box follows the group's flag and not E_state, so it can still be cleared while the
    // modulus field is locked.
    Add_State_Check_Box(unit_x + unit_width + 15, y + 207, "E-Modul automatisch ermitteln",
                        &record->marker, &concrete_enabled);
    return 183;
}

// The first row lies 23 pixels below y, which leaves the line at y itself free for the grade
// drop-down when the page is drawn inline.
int Draw_Rebar_Parameter_Page(int area, int x, int y, Reinforcing_Steel *record) {
    if (!record)
        return 107;
    const int *state = &steel_enabled;
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                            Nearest_Color_Index(239, 253, 238));
    _Row(x, y + 23, "f", "yk", &record->f_yk, 0.001, 2, "MN/m²", state);
    _Row(x, y + 46, "f", "tk", &record->f_tk, 0.001, 2, "MN/m²", state);
    // Unlike the concrete strains this one is stored positive, so the factor is +1000: 0.025
    // appears as 25.000.
    _Row(x, y + 69, EPSILON, "su", &record->eps_su, 1000.0, 3, PER_MILLE, state);
    _Row(x, y + 92, "E", "s", &record->E_s, 0.001, 1, "MN/m²", state);
    return 107;
}

void Draw_Concrete_Sheet_Page(int area, int table) {
    (void)table;
    // The callback's parameters carry no record, so it comes through the link state.
    if (concrete_link.record)
        Draw_Concrete_Parameter_Page(area, 20, 0, (Concrete_Grade *)concrete_link.record);
}

void Draw_Rebar_Sheet_Page(int area, int table) {
    (void)table;
    if (steel_link.record)
        Draw_Rebar_Parameter_Page(area, 20, 15, (Reinforcing_Steel *)steel_link.record);
}

int Edit_Free_Concrete(Concrete_Grade *record) {
    if (!record)
        return 0;
    // Kept before the sheet starts from C25/30: a cancel gives the user's values back.
    Concrete_Grade saved;
    memcpy(&saved, record, sizeof saved);
    // Each opening starts from the defaults, also when the record already holds values confirmed
    // earlier.
    Init_Concrete_Grade(record, 3, 0, 2200);
    // Must be set before the sheet runs, as its page callback draws from it. It is cleared right
    // after, so no later draw reaches a record that belongs to the caller.
    concrete_link.record = record;
    _Prepare(&concrete_sheet, "Freie Definition des Betons", "Betonparameter", 220, 440,
             Draw_Concrete_Sheet_Page);
    const int result = Run_Property_Sheet(&concrete_sheet.descriptor, &concrete_sheet.page);
    concrete_link.record = nullptr;
    // Zero and negative results both count as a cancel and come back as 0.
    if (result > 0)
        return result;
    memcpy(record, &saved, sizeof saved);
    return 0;
}

// Same sequence as for concrete, but with its own link state and sheet set-up, so the two
// materials do not disturb each other.
int Edit_Free_Rebar_Steel(Reinforcing_Steel *record) {
    if (!record)
        return 0;
    Reinforcing_Steel saved;
    memcpy(&saved, record, sizeof saved);
    Init_Reinforcing_Steel(record, 0);
    steel_link.record = record;
    _Prepare(&steel_sheet, "Freie Definition des Stahls", "Stahlparameter", 170, 470,
             Draw_Rebar_Sheet_Page);
    const int result = Run_Property_Sheet(&steel_sheet.descriptor, &steel_sheet.page);
    steel_link.record = nullptr;
    if (result > 0)
        return result;
    memcpy(record, &saved, sizeof saved);
    return 0;
}

int Add_Concrete_Grade_Field(int area, int x, int y, Concrete_Grade *record,
                             const Grade_Choice_List *list, int *index) {
    Add_Page_Text(x, y, "Betongüte", &concrete_enabled);
    return Add_Concrete_Grade_Details(area, x + 75, y, record, list, index);
}

int Add_Concrete_Grade_Details(int area, int x, int y, Concrete_Grade *record,
                               const Grade_Choice_List *list, int *index) {
    // The sheet may change the record, so it runs before any field is built from it.
    if (concrete_link.clicked == LINK_CLICKED)
        Edit_Free_Concrete(record);
    // Cleared at every build, so one click opens the sheet once and not again at each rebuild.
    concrete_link.clicked = 0;
    Add_Grade_List_Drop_Down(x, y, list, index, &concrete_enabled);
    // These start values match none of the branches below. Without an index the lookup is made
    // with -1.
    int id = -1, flags = 0;
    Get_Grade_Choice_Entry(list, index ? *index : -1, &id, &flags);
    if (id == 20) {
        // In mode 0 the parameters stand inline. The density row of that page is at its y + 57, so
        // the shift of -34 puts it 23 pixels below the drop-down; x - 75 goes back from the field
        // column to the caption column.
        if (Get_Material_Sheet_Mode() == 0)
            return Draw_Concrete_Parameter_Page(area, x - 75, y - 34, record);
        _Blue_Link(x - 75, y + 23, "-> Betonparameter definieren", &concrete_link.clicked,
                   &concrete_enabled);
        return 23;
    }
    if (!record)
        return 0;
    const int alpha = list && list->alpha_flag;
    // The density takes the first line below the drop-down and moves alpha to the second, hence
    // the heights 23 and 46.
    if (flags & GRADE_LIGHTWEIGHT) {
        Add_Page_Text(x - 75, y + 23, "Rohdichte", &concrete_enabled);
        Add_Density_Field(x, y + 23, &record->rho, &concrete_enabled);
        Add_Page_Text(Get_Last_Page_Item()->x2 + 3, y + 23, DENSITY_UNIT, &concrete_enabled);
        if (!alpha)
            return 23;
        _Alpha_Row(x - 75, y + 46, record);
        return 46;
    }
    if (!alpha)
        return 0;
    _Alpha_Row(x - 75, y + 23, record);
    return 23;
}

int Add_Rebar_Grade_Field(int area, int x, int y, Reinforcing_Steel *record,
                          const Grade_Choice_List *list, int *index) {
    if (steel_link.clicked == LINK_CLICKED)
        Edit_Free_Rebar_Steel(record);
    steel_link.clicked = 0;
    Set_Page_Text_Colour(BLACK_CI);
    const int font = Get_Page_Font();
    // The extra font bit is meant for the caption alone; the saved font is put back before the
    // drop-down is added.
    Set_Page_Font(font | 0x20000);
    Add_Page_Text(x, y, "Stahlgüte", &steel_enabled);
    Set_Page_Font(font);
    Add_Grade_List_Drop_Down(x + 75, y, list, index, &steel_enabled);
    int id = -1, flags = 0;
    Get_Grade_Choice_Entry(list, index ? *index : -1, &id, &flags);
    if (id != 5)
        return 0;
    // No shift in y here, as the rebar page leaves its first line free for the drop-down.
    if (Get_Material_Sheet_Mode() == 0)
        return Draw_Rebar_Parameter_Page(area, x, y, record);
    _Blue_Link(x, y + 23, "-> Stahlparameter definieren", &steel_link.clicked, &steel_enabled);
    return 23;
}

void Reset_Material_Pages(void) {
    concrete_enabled = steel_enabled = 1;
    concrete_link = {0, nullptr};
    steel_link = {0, nullptr};
    // With ready at 0 the next _Prepare initialises descriptor and page from scratch.
    concrete_sheet.ready = steel_sheet.ready = 0;
}
