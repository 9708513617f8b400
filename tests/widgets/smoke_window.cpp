// Smoke program of the toolkit: the main window's sheet with one item of each of the 19
// kinds bound to variables and, on the second tab, a table grid of load combinations,
// driven by the event script (tests/widgets/data/smoke.events) headless or in a real
// window; it prints the variables and the load table read back when "Ende" is pressed. At the
// end it shows a message box, a PrintMessage text and two questions.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/text_stream.h"
#include "drawing/component_sketch.h"
#include "environment/force_selection.h"
#include "environment/user_remarks.h"
#include "joint/joint_example.h"
#include "joint/load_table.h"
#include "material/nad_designations.h"
#include "material/nad_en1992_sheet.h"
#include "pages/column_page.h"
#include "pages/joint_page_state.h"
#include "pages/joint_parameter_page.h"
#include "material/steel_material.h"
#include "oli/version_text.h"
#include "pages/base_plate_page.h"
#include "pages/bolted_connection_page.h"
#include "pages/page_states.h"
#include "pages/single_check_record.h"
#include "material/steel_grade_page.h"
#include "pages/tstub_page.h"
#include "pages/weld_connection_page.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "platform/window/gtk_window.h"
#include "resistance/component_method.h"
#include "widgets/screen_colours.h"
#include "material/concrete_grades.h"
#include "widgets/grade_lists.h"
#include "widgets/hints_page.h"
#include "widgets/hover_buttons.h"
#include "widgets/icon_bar.h"
#include "material/material_pages.h"
#include "widgets/message.h"
#include "widgets/message_window.h"
#include "widgets/page.h"
#include "widgets/page_units.h"
#include "widgets/progress.h"
#include "widgets/prop_sheet.h"
#include "widgets/table_grid.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"
#include "widgets/world_draw.h"

namespace {

// The items hold the addresses of these members and write the user's input straight into them, so
// the struct lives at file scope and outlasts the sheet. The initial values are what the first tab
// shows at the start; variant = 1 selects the radio button whose value is 1.
struct Values {
    int stiffener = 0;
    int variant = 1;
    int row = 0;
    int spot = 0;
    int grade = 0;
    int picture = 0;
    int button = 0;
    double thickness = 10.0;
    // Ten characters padded with blanks plus the terminator; the field edits this buffer in place,
    // so a longer default would need a larger array.
    char profile[11] = "IPE 300   ";
    char remarks[200] = "";
};

Values values;

const unsigned char mask_bits[] = {0xF0, 0x0F, 0xF0, 0x0F, 0x0F, 0xF0, 0x0F, 0xF0};
const View_Mask mask = {16, 4, 2, mask_bits};
const unsigned char tree_bits[] = {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
const int tree_palette[] = {0x0000FF};
const TreeView_Image tree = {8, 8, 1, tree_palette, tree_bits};
// values.grade is an index into this array, and main uses it to print the text, so the order here
// decides what a stored grade means.
Drop_Down_Entry grades[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};

// Paints both diagonals of the rectangle it is given. The data pointer is ignored; Build_Page
// passes nullptr for it.
void Painter(int x1, int y1, int x2, int y2, const void *) {
    pxFgc(Nearest_RGB_Color(40, 140, 255));
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

// Fills the first tab. main calls it again on every turn of its loop after clearing the area, so
// the page keeps no state of its own: what must survive a rebuild has to live in values.
void Build_Page(int page) {
    int black = Nearest_RGB_Color(0, 0, 0);
    Add_Text_to_View_Area(page, 20, 25, "Werkzeugkasten", 4096 | 0x10000, black, 0);
    Add_Line_to_View_Area(page, 20, 32, 700, 32, black);
    Add_Box_to_View_Area(page, 720, 20, 760, 40, Nearest_RGB_Color(230, 0, 0));
    Add_Mask_to_View_Area(page, 780, 24, &mask, black);
    Add_Rotated_Text_to_View_Area(page, 820, 120, "gedreht", 4096, black, 90);
    Add_Painter_to_View_Area(page, 840, 20, 880, 60, nullptr, Painter);
    Add_TreeView_Image_to_View_Area(page, &tree, 890, 20, 910, 40, -1);
    Add_Bitmap_to_View_Area(page, "Buttons.bmp", 720, 230, 761, 266,
                            Nearest_Color_Index(192, 192, 192));
    Add_Check_Box_to_View_Area(page, 40, 60, "Steife", 4096, black, &values.stiffener, nullptr);
    // Both radio buttons share the target values.variant and differ in their value, 1 or 2; that
    // shared address is what makes them one group.
    Add_Radio_Button_to_View_Area(page, 40, 90, "Variante 1", 4096, black, 1, &values.variant,
                                  nullptr);
    Add_Radio_Button_to_View_Area(page, 160, 90, "Variante 2", 4096, black, 2, &values.variant,
                                  nullptr);
    Add_Choice_Text_to_View_Area(page, 40, 250, "Zeile", 4096, black, 0,
                                 Nearest_RGB_Color(153, 180, 209), 3, &values.row);
    Add_Hot_Spot_to_View_Area(page, 600, 240, 640, 260, 5, &values.spot);
    Add_View_Marker(page, 1);
    Add_Bitmap_Button_to_View_Area(page, 520, 230, 42, 37, "Buttons.bmp", 51,
                                   Nearest_Color_Index(192, 192, 192), 0, "Knopf", 9,
                                   &values.button, nullptr);
    Add_List_Box_to_View_Area(page, 40, 280, "Buttons.bmp", 42, 37, 4, 0, &values.picture, nullptr);
    Add_Float_Field_to_View_Area(page, 40, 130, &values.thickness, "%8.2f", 4096, black, nullptr);
    Add_Text_Field_to_View_Area(page, 40, 160, values.profile, 4096, black, nullptr);
    Add_Drop_Down_to_View_Area(page, 40, 190, grades, 4096, 8, 4, &values.grade, nullptr);
    // The limit 199 is one less than the size of values.remarks, which leaves room for the
    // terminator. Change the two together.
    Add_Multiline_Field_to_View_Area(page, 300, 60, 700, 200, values.remarks, 199, black,
                                     Nearest_RGB_Color(255, 255, 255), 1, nullptr);
}

// The load grid: a name and the forces at beam 1 of each combination, a column button over N
// that sorts and fills.
enum { GRID_TOP = 60, GRID_LEFT = 40, GRID_RIGHT = 560, GRID_ROW = 22 };

// Called by the grid with the position and the record of a row. The fields are bound to the record
// itself, so an edit lands in the row at once and needs no copying back; in return the items are
// valid just as long as that record exists.
void Load_Cells(int, int area, int x, int y, void *record) {
    Load_Record *r = static_cast<Load_Record *>(record);
    int black = Nearest_RGB_Color(0, 0, 0);
    Add_Text_Field_to_View_Area(area, x + 50, y + 16, r->name, 4096, black, nullptr);
    Add_Float_Field_to_View_Area(area, x + 170, y + 16, &r->values[N_b1], "%9.1f", 4096, black,
                                 nullptr);
    Add_Float_Field_to_View_Area(area, x + 270, y + 16, &r->values[V_b1], "%9.1f", 4096, black,
                                 nullptr);
    Add_Float_Field_to_View_Area(area, x + 370, y + 16, &r->values[M_b1], "%9.1f", 4096, black,
                                 nullptr);
}

// Sets up the grid once for the whole run and returns its id. It places no items: that is left to
// Build_Table_Grid_Items, which Build_Grid_Page calls after each clearing of the area.
int Create_Load_Grid(int page) {
    int grid = Create_Table_Grid(page, GRID_TOP, GRID_LEFT, GRID_RIGHT, GRID_ROW,
                                 sizeof(Load_Record), Load_Cells);
    Load_Record empty{};
    // The template's name is twelve blanks, not an empty text, so a row made by the append button
    // has a name of the same width as "LK 1" below, which is padded with eight blanks.
    snprintf(empty.name, sizeof empty.name, "%-12s", "");
    Set_Table_Grid_Template_Row(grid, &empty);
    Set_Table_Grid_Button(grid, TABLE_GRID_ROW_NUMBER, -3, 10);
    Set_Table_Grid_Button(grid, TABLE_GRID_DELETE, 0, -2);
    Set_Table_Grid_Button(grid, TABLE_GRID_DUPLICATE, 19, -2);
    Set_Table_Grid_Button(grid, TABLE_GRID_APPEND, 3, -2);
    Set_Table_Grid_Max_Rows(grid, 10000);
    // The grid knows a row just as a block of bytes, so the column is given as the byte offset of
    // a double: the start of values plus N_b1 times eight. A wrong offset would sort and fill
    // another field without any compile error.
    Add_Table_Grid_Column(grid, GRID_LEFT + 195, GRID_TOP - 14, 0,
                          TABLE_GRID_SORTABLE | TABLE_GRID_FILLABLE, "%9.1f",
                          offsetof(Load_Record, values) + N_b1 * sizeof(double));
    // One row from the start, so the table is not empty when the second tab is first opened.
    Load_Record first{};
    snprintf(first.name, sizeof first.name, "%-12s", "LK 1");
    Append_Table_Grid_Row(grid, &first);
    return grid;
}

// The headings take their positions from the same GRID_ constants as the grid, so moving the grid
// moves them too: N stands at x 40 + 210 = 250 with its baseline at 60 - 10 = 50. The grid must
// have been created for this same area.
void Build_Grid_Page(int page, int grid) {
    int black = Nearest_RGB_Color(0, 0, 0);
    Add_Text_to_View_Area(page, 20, 25, "Lastfälle", 4096 | 0x10000, black, 0);
    Add_Text_to_View_Area(page, GRID_LEFT + 210, GRID_TOP - 10, "N", 4096, black, 0);
    Add_Text_to_View_Area(page, GRID_LEFT + 310, GRID_TOP - 10, "V", 4096, black, 0);
    Add_Text_to_View_Area(page, GRID_LEFT + 410, GRID_TOP - 10, "M", 4096, black, 0);
    Build_Table_Grid_Items(grid);
}

// Prints the count, then one line a row; an empty table gives the count line alone. The quotes
// round the name make its padding blanks visible in the output.
void Print_Loads(const char *what, const Load_Table *table) {
    printf("%s %d\n", what, table->count);
    for (int k = 0; k < table->count; k++) {
        const Load_Record &r = table->face_loads_system[k];
        printf("  \"%s\" N %.1f V %.1f M %.1f\n", r.name, r.values[N_b1], r.values[V_b1],
               r.values[M_b1]);
    }
}

// Writes the grid's rows as a load table and reads the file back. The reader takes no axial
// force of beam 1 from a file, so N is checked in the rows as written.
void Print_Load_Grid(int grid) {
    Load_Table table{};
    // The table is sized from the row count before the copy, because the loop below fills
    // face_loads_system by index without a check of its own.
    Resize_Load_Table(&table, Count_Table_Grid_Rows(grid), LOAD_KIND_FACE_SYSTEM);
    int i = 0;
    // The walk keeps its position inside the grid, since Next_Table_Grid_Row takes nothing but the
    // id. Another walk over the same grid within the loop would upset this one.
    for (void *r = First_Table_Grid_Row(grid); r; r = Next_Table_Grid_Row(grid))
        table.face_loads_system[i++] = *static_cast<Load_Record *>(r);
    // Opened with "w+" because one stream is written and then read back; the mode also empties the
    // file of an earlier run.
    FILE *file = fopen("grid-loads.txt", "w+");
    Load_Table back{};
    if (file && Write_Load_Table(file, &table) == 0) {
        Print_Loads("loads written", &table);
        // C requires a repositioning between writing and reading on the same stream, and the
        // reader has to start at the first byte anyway.
        rewind(file);
        if (Read_Load_Table(file, &back) == 0)
            Print_Loads("loads read", &back);
    }
    // Reached on all paths, so the stream is also closed when writing or reading failed.
    if (file)
        fclose(file);
    // Both tables are released whether or not the file could be used. back is zero-initialised, so
    // its pointers have a defined value even if nothing was read into it.
    for (Load_Table *t : {&table, &back}) {
        Mem_Free(__FILE__, __LINE__, "smoke", t->face_loads_system);
        Mem_Free(__FILE__, __LINE__, "smoke", t->node_loads);
        Mem_Free(__FILE__, __LINE__, "smoke", t->face_loads_ec3);
    }
}

// The page layer: a hint the user ticks off, then a two-page sheet in engineering units whose
// second page switches the hint on again.
struct Page_Run {
    // Kept in kN/m2 throughout; the field on the page converts for display, and the printed result
    // is again in kN/m2.
    double yield = 235000.0; // kN/m2
    double slenderness = 80.0;
    int bolts = 4;
    // One flag shared by address by all the texts and fields of Draw_Units_Page.
    int on = 1;
    Program_Hint_Flags hints = {{1, 1, 1, 1}};
} page_run;

// The draw callback has no parameter for user data, so the page reaches its variables through
// page_run. The calls below name no area either; they rely on the page the sheet runner has made
// current.
void Draw_Units_Page(int area, int table) {
    (void)area;
    (void)table;
    Add_Page_Text(10, 30, "Streckgrenze", &page_run.on);
    // The factor 0.001 turns the stored 235000 kN/m2 into 235.00 MN/m² on the page. An entry goes
    // the other way: 355 typed is 355000 stored.
    Add_Number_Field(120, 30, &page_run.yield, 0.001, 8, 2, &page_run.on);
    Add_Page_Text(210, 30, "MN/m²", &page_run.on);
    Add_Page_Text(10, 60, "Schlankheit", &page_run.on);
    // The variable starts at 80.0, above the upper limit 75.0 given here, so the slenderness
    // printed after the sheet depends on how the limit is applied.
    Add_Limited_Number_Field(120, 60, &page_run.slenderness, 1.0, 8, 2, 0.0, 75.0, "Schlankheit",
                             &page_run.on);
    Add_Page_Text(10, 90, "Schrauben", &page_run.on);
    Add_Int_Field(120, 90, &page_run.bolts, 4, &page_run.on);
}

// The page works on page_run.hints by address, so a tick changes the very flags that
// Run_Page_Layer prints after the sheet.
void Draw_Hints_Page(int area, int table) {
    (void)table;
    Draw_Program_Hints_Page(area, &page_run.hints, 400);
}

void Run_Page_Layer(void) {
    // The hint is asked between opening and closing the message list, as its text is collected
    // there. Its answer has to be stored before the sheet runs, because the second page displays
    // the flags.
    int number = Open_Message_List();
    Set_Message_List_Title(number, "Programmhinweis");
    // The text is passed as an argument of "%s", so a percent sign in it could not be taken for a
    // conversion.
    Collect_Message("%s", "----------------------------------------");
    page_run.hints.shown[0] = Show_Hint();
    Close_Message_List(number);
    Set_Message_Mode(MESSAGE_MODE_BOX);
    Prop_Sheet_Descriptor d;
    // The descriptor and the pages below are uninitialised locals. Each is initialised first and
    // then given its own fields; in the reverse order the defaults would overwrite them.
    Init_Prop_Sheet_Descriptor(&d);
    snprintf(d.title, sizeof d.title, "Anschluss");
    d.page_width = 400;
    d.page_height = 200;
    Prop_Sheet_Page pages[2];
    Init_Prop_Sheet_Pages(2, pages);
    snprintf(pages[0].caption, sizeof pages[0].caption, "Werte");
    snprintf(pages[1].caption, sizeof pages[1].caption, "Hinweise");
    pages[0].draw = Draw_Units_Page;
    pages[1].draw = Draw_Hints_Page;
    // The draw callbacks run inside this call. The values are printed whatever it returns, so the
    // output also shows what an unconfirmed sheet leaves behind.
    int confirmed = Run_Multi_Page_Sheet(&d, 2, pages);
    printf("sheet %d\nyield %.1f\nslenderness %.2f\nbolts %d\nhint %d\n", confirmed, page_run.yield,
           page_run.slenderness, page_run.bolts, page_run.hints.shown[0]);
}

// The remarks sheet with a text of two lines, confirmed; then a steel-grade page with the
// three thickness bands on a sheet of its own, left with Esc.
void Run_Remarks_And_Grade_Page(void) {
    // The text is a heap copy, not the literal, because the editor gets a char pointer and may
    // return another block than the one it was given.
    char *remarks = Mem_Strdup(__FILE__, __LINE__, "smoke",
                               "Biegesteifer Stoß des Dachriegels, Achse 3.\n"
                               "Die Schrauben werden planmäßig vorgespannt.\n");
    // From here on just the returned pointer counts: it is the one printed and freed, and the one
    // passed in must not be used again.
    remarks = Edit_User_Remarks(remarks, "Vorbemerkungen");
    printf("remarks sheet \"%s\"\n", remarks);
    Mem_Free(__FILE__, __LINE__, "smoke", remarks);

    Init_Screen_Colours();
    Define_Prop_Sheet(100, 80, 520, 460, 1, 0, "Stahlsorte", 10, 1);
    // The 2 given here is the code the loop below waits for. The escape area has code 1 as its
    // last argument, so the two can be told apart in the result of Edit_Prop_Sheet.
    Set_Windows_Break_Button(2);
    int escape = Add_Escape_Area_to_PS(105, 114, 498, 455, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Create_Scrollable_View_Area(105, 114, 515, 455, 0, 1);
    Activate_Prop_Sheet();
    Steel_Material m;
    // Defaults first, then the fields of the example. The bands fall with the thickness: fy is
    // 355, 335 and 315, fu is 490, 470 and 450.
    Init_Steel_Material(&m);
    m.kind = MATERIAL_KIND_EC3;
    m.grade = 2;
    m.user_values = 1;
    m.fy_40 = 355, m.fu_40 = 490, m.fy_80 = 335, m.fu_80 = 470, m.fy_over_80 = 315;
    m.fu_over_80 = 450, m.E = 210000, m.beta_w = 0.9, m.alpha_T = 1.2;
    // Passed by address as the running height of the page. It enters as 10, and the value the page
    // leaves in it goes into the printed line.
    int y = 10;
    Clear_View_Area(area);
    Edit_Steel_Grade_Page_With_Bands(&m, area, 10, &y, 22, 8, 0, 1, Screen_Colours.black, 0x86);
    Show_View_Area(area);
    // Code 2 ends the sheet; any other event is offered to the view area. The page is built once
    // and not renewed after an edit, unlike in Run_Joint_Sheet.
    while (Edit_Prop_Sheet() != 2)
        Edit_View_Area(area);
    printf("grade page %d, bands %.1f %.1f %.1f\n", y, m.fy_40, m.fy_80, m.fy_over_80);
    // The area belongs to the sheet on which it was created, so it goes before the sheet does.
    Release_View_Area(area);
    Undefine_Prop_Sheet();
}

// The material page: a concrete grade field whose "frei" links to the free-definition sheet.
struct Material_Run {
    Concrete_Grade concrete;
    // Owned by Run_Material_And_Drawing, which creates it before the sheet opens and frees it
    // afterwards; the draw callback merely borrows it.
    Grade_Choice_List *list = nullptr;
    int index = 0;
} material_run;

void Draw_Material_Page(int area, int table) {
    (void)table;
    Add_Concrete_Grade_Field(area, 20, 40, &material_run.concrete, material_run.list,
                             &material_run.index);
}

// A member of 1.25 m at 400 pixels a metre, its length dimension below it and an axis cross.
void Member_Painter(int x1, int y1, int x2, int y2, const void *) {
    (void)x2;
    (void)y2;
    // World (0, 0) at the pixel (x1 + 50, y1 + 80), y up.
    Set_View_Transform(-(x1 + 50) / 400.0, (y1 + 80) / 400.0, 0.0, 400.0, -400.0);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    // At 400 pixels a metre the far end of the member lies at x1 + 50 + 500 = x1 + 550, within the
    // width of 600 that Draw_Member_Page gives the painter. A longer member needs a smaller scale.
    Fill_World_Band(0.0, 0.0, 1.25, 0.0, 0.03, nullptr);
    Draw_World_Circle(0.0, 0.0, 0.02);
    Draw_World_Circle(1.25, 0.0, 0.02);
    // With y pointing up, -0.1 is below the member: it maps to the pixel row y1 + 80 + 40 = y1 +
    // 120.
    Draw_Length_Dimension(2, 0.0, -0.1, 1.25, -0.1, 0.08);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    Draw_Axis_Cross(-0.05, -0.25, "x", "z", 40.0, 40.0, 0.0, 400.0);
    // The transform is set without naming an area, so it is shared state; left in place it would
    // also apply to whatever is drawn next in world coordinates.
    Reset_View_Transform();
}

void Draw_Member_Page(int area, int table) {
    (void)table;
    Add_Painter_to_View_Area(area, 0, 0, 600, 200, nullptr, Member_Painter);
}

// Runs a sheet with a single page and prints its result after name. Note the order of the sizes,
// height before width. draw receives no user data, so the callers put what the page edits into
// file-scope variables first.
void Run_One_Page_Sheet(const char *title, const char *caption, int height, int width,
                        Page_Draw_Fct draw, const char *name) {
    Prop_Sheet_Descriptor d;
    Init_Prop_Sheet_Descriptor(&d);
    snprintf(d.title, sizeof d.title, "%s", title);
    d.page_height = height;
    d.page_width = width;
    Prop_Sheet_Page page;
    Init_Prop_Sheet_Pages(1, &page);
    snprintf(page.caption, sizeof page.caption, "%s", caption);
    page.draw = draw;
    printf("%s %d\n", name, Run_Property_Sheet(&d, &page));
}

// The user picks "frei", follows the link and defines C30/37 by its strength; a member with
// its dimension; the wait box with its animation until a key.
void Run_Material_And_Drawing(void) {
    Init_Concrete_Grade(&material_run.concrete, 3, 0, 2200);
    // Must exist before the sheet runs, as Draw_Material_Page hands this pointer to the grade
    // field.
    material_run.list = Create_Concrete_Grade_List(1, 7);
    Set_Material_Sheet_Mode(1);
    Run_One_Page_Sheet("Baustoffe", "Beton", 200, 400, Draw_Material_Page, "materials");
    // Printed before the list is freed, because the text is looked up in the list by the index
    // that the field has stored.
    printf("concrete %s f_ck %.1f E_cm %.0f\n",
           Grade_Choice_Text(material_run.list, material_run.index), material_run.concrete.f_ck,
           material_run.concrete.E_cm);
    Free_Grade_Choice_List(material_run.list);
    Run_One_Page_Sheet("Stab", "Geometrie", 200, 600, Draw_Member_Page, "drawing");
    Show_Wait_Box("Nachweise werden geführt");
    // Polls until a key message arrives. The key itself is fetched by getkey in the line after the
    // loop, while the box is still open.
    while (GetYRDMessage(YRD_KEY, nullptr) != YRD_KEY) {
    }
    printf("wait box key %d\n", getkey());
    Close_Wait_Box();
}

// The joint library's single connection checks on the example record: each of the four pages
// with its preview in a sheet of its own, a picture, then Esc.
Single_Check_Record single_checks{};

// Adapter for the page builder: the draw callback has no parameter for a record, so the one in
// single_checks is used. y is local, so each drawing starts again at height 10, and the final
// height is dropped.
void Draw_Bolted_Page(int area, int) {
    int y = 10;
    Build_Bolted_Connection_Page(&single_checks.bolted, area, 10, &y, 22, 16, 990, 1);
}

void Draw_Weld_Connection_Page(int area, int) {
    int y = 10;
    Build_Weld_Connection_Page(&single_checks.weld, area, 10, &y, 22, 16, 990, 1);
}

void Draw_Tstub_Page(int area, int) {
    int y = 10;
    Build_Tstub_Page(&single_checks.tstub, area, 10, &y, 22, 16, 990, 1);
}

// The base plate is edited on the compression sub-record, the counterpart of the tstub sub-record
// used for tension.
void Draw_Base_Plate_Page(int area, int) {
    int y = 10;
    Build_Base_Plate_Page(&single_checks.compression, area, 10, &y, 22, 16, 990, 1);
}

void Run_Single_Check_Pages(void) {
    Init_Screen_Colours();
    // The record is read from a four-character text in memory: a blank, -1 and a newline. The
    // length leaves out the terminator, and the const_cast does no harm because mode "r" does not
    // write to the buffer.
    FILE *f = fmemopen(const_cast<char *>(" -1\n"), 4, "r");
    Read_Single_Check_Record(f, &single_checks);
    fclose(f);
    Single_Check_Record &r = single_checks;
    // Linking follows the reading and precedes the first page. The sub-records are given the
    // address of the factors in this record, so the record must stay where it is while they are in
    // use.
    Link_Connection_Sheet_Data(&r);
    Link_Weld_Connection_Subrecord(&r);
    Link_Tstub_Subrecord(&r.tstub, &r.factors, r.material_given, r.loads);
    Link_Tstub_Compression_Subrecord(&r.compression, &r.factors, r.material_given, r.loads);
    // The same bracket holds for all four checks: load the page state from the sub-record, run the
    // sheet, store the state back. Without the store the record would not take over what the page
    // state holds.
    Load_Bolted_Connection_Page_State(&r.bolted);
    Run_One_Page_Sheet("Einzelnachweise", "Schraubenverbindung", 720, 1000, Draw_Bolted_Page,
                       "bolted connection");
    Store_Bolted_Connection_Page_State(&r.bolted);
    Load_Weld_Connection_Page_State(&r.weld);
    Run_One_Page_Sheet("Einzelnachweise", "Schweißverbindung", 720, 1000,
                       Draw_Weld_Connection_Page, "weld connection");
    Store_Weld_Connection_Page_State(&r.weld);
    Load_Tstub_Page_State(&r.tstub);
    Run_One_Page_Sheet("Einzelnachweise", "T-Stummel Zug", 720, 1000, Draw_Tstub_Page,
                       "tstub");
    Store_Tstub_Page_State(&r.tstub);
    Load_Base_Plate_Page_State(&r.compression);
    Run_One_Page_Sheet("Einzelnachweise", "T-Stummel Druck", 720, 1000, Draw_Base_Plate_Page,
                       "base plate");
    Store_Base_Plate_Page_State(&r.compression);
    // Comes last, as the four pages work on parts of this one record.
    Free_Single_Check_Record(&r);
}

// The example joint's column page, then side 0's joint-parameter page (wide, with its live
// preview: "Voute" is switched on and alpha_v typed as 100), then the EN 1992 sheet; each on
// a sheet of its own, left with Esc.
enum { JOINT_COLUMN_PAGE, JOINT_PARAMETER_PAGE };
Joint_Record joint_run{};

// Builds the whole page from the current data, for the first display as well as after an edit.
// Clearing comes first, since otherwise the new items would be added to the old ones.
void Build_Joint_Sheet_Page(int area, int which) {
    Clear_View_Area(area);
    int y = 20;
    if (which == JOINT_COLUMN_PAGE)
        Build_Column_Page(&joint_run.geometry, area, 30, &y, 22, 16, 970, 1, 0, 0, 1);
    else
        Build_Joint_Parameter_Page(&joint_run.geometry, 0, area, 30, &y, 22, 16, 990, 1, 0, 0, 1,
                                   0);
    Show_View_Area(area);
}

// Opens a sheet for the page chosen by which, edits it until code 2 arrives and prints how many
// edits changed a value. That count is part of the output, so a scripted entry that is not taken
// shows up there.
void Run_Joint_Sheet(const char *title, int which) {
    Define_Prop_Sheet(5, 5, 1018, 762, 1, 0, title, 10, 1);
    Set_Windows_Break_Button(2);
    int escape = Add_Escape_Area_to_PS(10, 40, 1012, 756, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Create_Scrollable_View_Area(10, 40, 1012, 756, 0, 1);
    Activate_Prop_Sheet();
    Build_Joint_Sheet_Page(area, which);
    int edits = 0;
    while (Edit_Prop_Sheet() != 2) {
        // A nonzero result means a value has changed; clicks that change nothing do not rebuild
        // the page.
        if (Edit_View_Area(area)) {
            edits++;
            Build_Joint_Sheet_Page(area, which); // a changed value can change the rows
        }
    }
    printf("%s edits %d\n", title, edits);
    Release_View_Area(area);
    Undefine_Prop_Sheet();
}

void Run_Joint_Pages(void) {
    Init_Screen_Colours();
    Init_Joint(&joint_run);
    Set_Example_Joint(&joint_run);
    Joint_Geometry *g = &joint_run.geometry;
    // The page state is loaded once for both sheets and stored once after them, so the parameter
    // sheet starts from what the column sheet has left.
    Load_Joint_Page_State(g);
    Run_Joint_Sheet("Stütze", JOINT_COLUMN_PAGE);
    Run_Joint_Sheet("Anschlussparameter", JOINT_PARAMETER_PAGE);
    // Stored before the line below is printed, because alpha_v and L_v are read from the geometry
    // while the haunch switch comes from the page state. The result of the store is printed as
    // check.
    const int check = Store_Joint_Page_State(g);
    printf("joint haunch %d alpha_v %.2f L_v %.1f check %d\n", Joint_Pages.side[0].haunched,
           g->side[0].member.alpha_v, g->side[0].member.L_v, check);
    Show_EC2_Parameter_Sheet(1);
    printf("EN 1992 sheet shown\n");
    Release_Joint(&joint_run);
}

// The message boxes and questions of the program, each shown once: the script answers the
// questions and pictures each box while it shows.
void Run_Message_Boxes(void) {
    // Init_Message starts each box afresh and Fill_Message then adds one line a call; without it
    // the lines of the previous box could remain. PrintMessage instead takes the whole text, with
    // newlines between its lines.
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    PrintMessage("*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
                 "Querkräfte\njetzt alleine von den Stegnähten übernommen");
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    printf("close question %d\n", Answer_is_Yes(1));
    Init_Message();
    Fill_Message("Soll die temporäre Sicherung anstelle der");
    Fill_Message("älteren regulären Sicherung geladen werden?");
    printf("backup question %d\n", Answer_is_Yes(0));
}

} // namespace

int main(void) {
    // The router, the hooks and the window presenter are installed before the graphics mode is
    // started, so that they are in place when the first window and the first sheet need them.
    Register_Message_Router();
    Set_Version_Text_Reader(Read_Version_File);
    Set_Component_Sketch_Drawer(Draw_Component_Sketch);
    Set_Selection_Tool_Check(Has_Force_Selection_Tool);
    Install_GTK_Window_Presenter();
    Set_GUI_Stdio_Table();
    Start_Sheet_Input_Services();
    Init_RFont();
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    int W = NPIXEL_X, H = NPIXEL_Y;
    YRDSetFrameTitle("Werkzeugkasten: Prüfung");
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
    Init_Mouse_Position(W / 2, H / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
    // Applies to the next sheet defined, so no other sheet may be defined between this line and
    // the next.
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
    pxFgc(GetYRDColor(-1));
    pxRect(0, 0, W - 1, H - 1);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    // The last argument of each tab is the event code that Edit_Prop_Sheet returns for it. The
    // loop below acts on 10001 and 10002; with the other two the page shown stays as it is.
    int strip = Add_Register_to_PS(4, 6, W - 6, H - 6, 50);
    int first = Add_Member_to_Register(strip, 4, 74, 1, 10001);
    Add_Member_to_Register(strip, 75, 145, 1, 10002);
    Add_Member_to_Register(strip, 146, 216, 1, 10004);
    Add_Member_to_Register(strip, 217, 287, 1, 10005);
    Set_Selected_Register_Member(first);
    // The same rectangle is used for the bar and for its escape area, whose code is 1. Change both
    // together, or clicks would miss the icons.
    Main_Icon_Bar.x1 = W - 321;
    Main_Icon_Bar.x2 = W - 6;
    int bar_area = Add_Escape_Area_to_PS(W - 321, 3, W - 6, 42, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(bar_area, 1);
    int page_escape = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, 100);
    int page = Create_Scrollable_View_Area(9, 55, W - 14, H - 14, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(page_escape, 1);
    Set_View_Area_Activity(page, 0);
    // Created outside the loop, because the grid holds the rows: the items are rebuilt on each
    // turn, the data are not.
    int grid = Create_Load_Grid(page);
    // Matches the tab selected above with Set_Selected_Register_Member.
    int shown = 10001;
    Activate_Prop_Sheet();
    // One turn draws the bar and the page, waits for one event and handles it. Rebuilding each
    // time makes changed values and rows appear without further bookkeeping. The loop ends when
    // the icon bar returns 7.
    for (int code = 0; code != 7;) {
        Draw_Icon_Bar(&Main_Icon_Bar);
        Set_View_Area_Activity(page, 1);
        Clear_View_Area(page);
        if (shown == 10002)
            Build_Grid_Page(page, grid);
        else
            Build_Page(page);
        Change_Activity_PS(page_escape, 1);
        Show_View_Area(page);
        int event = Edit_Prop_Sheet();
        // On the second tab the grid is tried first, and the view area gets the event if the grid
        // returns 0. On the first tab the short circuit skips the grid, whose items are not on the
        // page then.
        if (event == 100 && (shown != 10002 || Edit_Table_Grid(grid) == 0))
            Edit_View_Area(page);
        else if (event == 1)
            code = Run_Icon_Bar(&Main_Icon_Bar);
        else if (event == 10001 || event == 10002)
            shown = event;
    }
    printf("stiffener %d\nvariant %d\nrow %d\nspot %d\nbutton %d\npicture %d\n", values.stiffener,
           values.variant, values.row, values.spot, values.button, values.picture);
    printf("thickness %.2f\nprofile \"%s\"\ngrade %d %s\nremarks \"%s\"\n", values.thickness,
           values.profile, values.grade, grades[values.grade].text, values.remarks);
    // Needs the grid's rows, so it has to run before Free_Table_Grid below.
    Print_Load_Grid(grid);
    Run_Page_Layer();
    Run_Remarks_And_Grade_Page();
    Run_Material_And_Drawing();
    Run_Single_Check_Pages();
    Run_Joint_Pages();
    Run_Message_Boxes();
    // Taken down in the reverse order of the set-up: the grid, the areas, the main sheet, then the
    // graphics mode.
    Free_Table_Grid(grid);
    Release_All_View_Areas();
    Undefine_Prop_Sheet();
    Exit_Grafik_Mode();
    return 0;
}
