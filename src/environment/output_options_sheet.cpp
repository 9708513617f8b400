// The print-control sheet "Ausdrucksteuerung" and the editing of the preliminary remarks.
#include "environment/output_options_sheet.h"

#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/small_services.h"
#include "environment/output_options_internal.h"
#include "environment/user_remarks.h"
#include "oli/output_options.h"
#include "platform/ruvowin.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

Output_Sheet_State Output_Sheet = {0, 1, 1.0, 0, -1, -1};

namespace {

enum { Area_Event = 1, Ok_Event = 8, Break_Event = 9 };
// Remark lines longer than this are broken once at a blank.
constexpr int Remark_Line_Width = 110;
// Shorter results of the editor leave no remarks.
constexpr size_t Shortest_Remarks = 5;

const int Caption_Font = Sheet_Style_A;
// The pages' body font; the sheet is wide enough, and the number fields stand far enough
// right, that every label ends before the field beside it.
const int Item_Font = Sheet_Style_C;
// Half the sheet's width, and the right end of the caption boxes.
constexpr int Half_Width = 235, Caption_Right = 430;

// The fields' formats: "%5.1f" and "%4.0f", widened to the value they show.
enum { Scale_Width = 5, Scale_Decimals = 1, Combination_Width = 4 };

// The drawing scale and the detailed combination's number within what the reader of the
// position takes: a value beyond it would leave a position that cannot be opened again. A
// typed value held so is told, and the field shows what it holds whole at once.
void _Hold_Graphics_Scale(const Number_Field_Edit *edit) {
    Hold_Typed_Value(edit->number, 0.0, output_options_graphics_scale_max, edit->name, nullptr, 0,
                     edit->refused);
    Fit_Number_Field_To_Value(edit->number, Scale_Width, Scale_Decimals, 0);
}

void _Clamp_Combination_Number(int, double *value) {
    Hold_In_Range(value, 1.0, output_options_combination_max);
}

void _Hold_Combination_Number(const Number_Field_Edit *edit) {
    Hold_Typed_Value(edit->number, 1.0, output_options_combination_max, edit->name, nullptr, 0,
                     edit->refused);
    Fit_Number_Field_To_Value(edit->number, Combination_Width, 0, 0);
}

// Breaks each line that ends with a line feed and is too long at its last blank within the
// width; the rest of a broken line and the last line stay as they are.
void _Break_Long_Lines(char *text) {
    char *line = text;
    while (char *end = strchr(line, '\n')) {
        if (end - line > Remark_Line_Width) {
            for (char *c = line + Remark_Line_Width - 1; c >= line; c--)
                if (*c == ' ') {
                    *c = '\n';
                    break;
                }
        }
        line = end + 1;
    }
}

int _Count_Lines(const char *text) {
    int lines = 0;
    for (; text && *text; text++)
        lines += *text == '\n';
    return lines;
}

void _Caption_Box(int slot, int y, const char *caption) {
    Add_Box_to_View_Area(slot, 10, y, Caption_Right, y + 20, Nearest_RGB_Color(203, 248, 235));
    Add_Text_to_View_Area(slot, 35, y + 15, caption, Caption_Font, BLACK_CI, 0);
}

// The remarks button: its picture, the label and a region that sets the request flag.
void _Remarks_Button(int slot, int x, int y) {
    Add_Bitmap_to_View_Area(slot, "act_but.bmp", x - 20, y - 9, x - 7, y + 4,
                            Nearest_RGB_Color(255, 255, 255));
    static const char label[] = "Vorbemerkungen";
    Add_Text_to_View_Area(slot, x, y, label, Item_Font, BLACK_CI, 0);
    Add_Hot_Spot_to_View_Area(slot, x - 20, y - 9, x + 8 * (int)strlen(label), y + 4, 1,
                              &Output_Sheet.remarks_requested);
    Set_Last_Hot_Spot_Mode(slot, 18);
}

} // namespace

void _Tolerance_Field_Changed(const Number_Field_Edit *edit) {
    Hold_Typed_Value(edit->number, 0.0, 10.0, edit->name, "%", 1, edit->refused);
}

void _Take_Combination_Detail(const Output_Options *o) {
    if (o->combination_detail < 0) {
        Output_Sheet.combination_choice = 2;
        Output_Sheet.combination_number = -o->combination_detail;
    } else {
        Output_Sheet.combination_choice = o->combination_detail == 0 ? 0 : 1;
    }
    if (Output_Sheet.combination_number < 0.1)
        Output_Sheet.combination_number = 1;
}

void _Store_Combination_Detail(Output_Options *o) {
    switch (Output_Sheet.combination_choice) {
    case 1:
        o->combination_detail = 1;
        break;
    case 2: {
        // Held to the reader's range before the conversion, which stays within int.
        double number = Output_Sheet.combination_number;
        _Clamp_Combination_Number(0, &number);
        o->combination_detail = -(int)(number + 0.1);
        break;
    }
    default:
        o->combination_detail = 0;
        break;
    }
}

int Edit_Output_Remarks(Output_Options *o) {
    if (!o)
        return 0;
    int ran = 0;
    if (Output_Sheet.remarks_requested) {
        _Store_Combination_Detail(o);
        char *copy = nullptr;
        if (o->remarks && *o->remarks)
            copy = (char *)Require_Block(Mem_Strdup(__FILE__, __LINE__, "remarks", o->remarks));
        Mem_Free(__FILE__, __LINE__, "remarks", o->remarks);
        o->remarks = nullptr;
        char *result = Edit_User_Remarks(copy, "Vorbemerkungen");
        if (result && strlen(result) >= Shortest_Remarks)
            o->remarks = result;
        else
            Mem_Free(__FILE__, __LINE__, "remarks", result);
        _Take_Combination_Detail(o);
        Output_Sheet.remarks_requested = 0;
        ran = 1;
    }
    if (o->remarks)
        _Break_Long_Lines(o->remarks);
    Output_Sheet.remark_lines = _Count_Lines(o->remarks);
    return ran;
}

void _Build_Output_Options_Page(int slot, Output_Options *o) {
    Clear_View_Area(slot);
    _Caption_Box(slot, 5, "Eingabeprotokoll");
    Add_Box_to_View_Area(slot, 30, 33, 50, 52, Nearest_RGB_Color(255, 255, 196));
    _Remarks_Button(slot, 55, 47);
    char lines[32];
    snprintf(lines, sizeof lines, "(%d Zeilen)", Output_Sheet.remark_lines);
    Add_Text_to_View_Area(slot, 175, 47, lines, Item_Font, BLACK_CI, 0);

    Add_Check_Box_to_View_Area(slot, 55, 69, "Grafik", Item_Font, BLACK_CI, &o->print_graphics,
                               nullptr);
    if (o->print_graphics) {
        Add_Text_to_View_Area(slot, 110, 69, "im Maßstab  1 :", Item_Font, BLACK_CI, 0);
        char format[16];
        Whole_Value_Format(format, sizeof format, Scale_Width, Scale_Decimals, o->graphics_scale,
                           0);
        Add_Float_Field_to_View_Area(slot, 240, 69, &o->graphics_scale, format, Item_Font, BLACK_CI,
                                     nullptr);
        Set_Last_Field_Check(slot, _Hold_Graphics_Scale, "Maßstab");
    }
    struct Switch {
        const char *label;
        int *value;
    };
    const Switch input[] = {{"Eingabeparameter", &o->print_input_parameters},
                            {"Materialsicherheitsbeiwerte", &o->print_safety_factors},
                            {"zusätzliche Informationen", &o->print_additional_info},
                            {"Parameter des nationalen Anhangs", &o->print_annex_parameters},
                            {"Vorschriften", &o->print_regulations}};
    int y = 91;
    for (const Switch &s : input) {
        Add_Check_Box_to_View_Area(slot, 55, y, s.label, Item_Font, BLACK_CI, s.value, nullptr);
        y += 22;
    }

    _Caption_Box(slot, 196, "Ergebnisse");
    struct Choice {
        const char *label;
        int value;
    };
    const Choice detail[] = {
        {"ausführlich", 2}, {"standard", 1}, {"minimal", 0}, {"tabellarisch", 3}};
    y = 238;
    for (const Choice &c : detail) {
        Add_Radio_Button_to_View_Area(slot, 55, y, c.label, Item_Font, BLACK_CI, c.value,
                                      &o->result_detail, nullptr);
        y += 18;
    }
    if (o->result_detail == 3) {
        const Choice combination[] = {{"maßgebende Lastkombination detailliert", 1},
                                      {"Lastkombination detailliert: Nr.", 2},
                                      {"keine detaillierte Ausgabe", 0}};
        for (const Choice &c : combination) {
            Add_Radio_Button_to_View_Area(slot, 75, y, c.label, Item_Font, BLACK_CI, c.value,
                                          &Output_Sheet.combination_choice, nullptr);
            if (c.value == 2 && Output_Sheet.combination_choice == 2) {
                char format[16];
                Whole_Value_Format(format, sizeof format, Combination_Width, 0,
                                   Output_Sheet.combination_number, 0);
                Add_Float_Field_to_View_Area(slot, 340, y, &Output_Sheet.combination_number, format,
                                             Item_Font, BLACK_CI, nullptr);
                Set_Last_Field_Check(slot, _Hold_Combination_Number, "Nummer der Lastkombination");
            }
            y += 18;
        }
    }
    Add_Radio_Button_to_View_Area(slot, 55, y, "maßgebende Lastkombination", Item_Font, BLACK_CI, 4,
                                  &o->result_detail, nullptr);
    y += 26;

    const Switch results[] = {{"Bemessungsgrößen", &o->print_design_values},
                              {"Zwischenergebnisse", &o->print_intermediate_results},
                              {"Erläuterungsskizzen", &o->print_sketches},
                              {"Abschnittsnummerierung unterdrücken", &o->suppress_numbering}};
    for (const Switch &s : results) {
        Add_Check_Box_to_View_Area(slot, 55, y, s.label, Item_Font, BLACK_CI, s.value, nullptr);
        y += 22;
    }
    y += 8;
    Add_Text_to_View_Area(slot, 35, y, "Toleranz im Endergebnis", Item_Font, BLACK_CI, 0);
    Add_Float_Field_to_View_Area(slot, 230, y, &o->result_tolerance, "%4.1f", Item_Font, BLACK_CI,
                                 nullptr);
    Set_Last_Field_Check(slot, _Tolerance_Field_Changed, "Toleranz im Endergebnis");
    // With a character's room more: in the room of one character the sign would be squeezed.
    Add_Text_to_View_Area(slot, 275, y, "% ", Item_Font, BLACK_CI, 0);
    Show_View_Area(slot);
}

int Edit_Output_Options(Output_Options *o) {
    if (!o)
        return 0;
    if (Output_Sheet.centre_x < 0) {
        Output_Sheet.centre_x = NPIXEL_X / 2;
        Output_Sheet.centre_y = NPIXEL_Y / 2;
    }
    int left = Output_Sheet.centre_x - Half_Width, right = Output_Sheet.centre_x + Half_Width - 1;
    int top = Output_Sheet.centre_y - 292, bottom = Output_Sheet.centre_y + 292;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Ausdrucksteuerung", 20, 1);
    int cancel = Add_Single_Button_to_PS(left + 14, bottom - 29, 1, Break_Event, 0,
                                         SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 29, "kq540_ausdruck");
    Add_Single_Button_to_PS(right - 40, bottom - 29, 1, Ok_Event, 0, SYMBOLIC_OK_RASTER, 0);
    int slot = Create_Scrollable_View_Area(left + 10, top + 42, right - 10, bottom - 45, 0, 1);
    int escape = Add_Escape_Area_to_PS(left + 10, top + 42, right - 30, bottom - 45, 1, Area_Event);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();

    Output_Sheet.remarks_requested = 0;
    _Take_Combination_Detail(o);
    for (;;) {
        // The remarks edited where asked for, and their lines counted, before the page is
        // drawn: its first drawing shows their count too.
        Edit_Output_Remarks(o);
        _Build_Output_Options_Page(slot, o);
        int event = Edit_Prop_Sheet();
        if (event == Area_Event)
            Edit_View_Area(slot);
        else if (event == Ok_Event || event == Break_Event || event < 0)
            break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Output_Sheet.centre_x = (left + right + 1) / 2 + dx;
    Output_Sheet.centre_y = (top + bottom) / 2 + dy;
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
    _Store_Combination_Detail(o);
    return 0;
}

void Reset_Output_Options_Sheet(void) {
    Output_Sheet = Output_Sheet_State{0, 1, 1.0, 0, -1, -1};
}
