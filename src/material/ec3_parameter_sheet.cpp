/*
 * Builds an editable page of the EN 1993 parameters in a view area, one collapsible section per
 * standard. Edit_EC3_Parameter_Page clears the area, refreshes the row flags shared with the list
 * output, and lets the two sheet functions add their sections from top to bottom. The running y is
 * passed from one drawing function to the next, each returning the position below what it drew.
 * Fields and buttons receive addresses inside the caller's record, so the record has to outlive
 * the displayed page. Section states and enable flags are static because the widgets are given
 * their addresses too.
 */
#include "material/ec3_parameter_sheet.h"

#include "material/ec3_parameter_print.h"
#include "material/nad_en1993.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

namespace {

// Row is the height of one sheet line; code that places its own widgets on a line must add it to y
// itself.
enum { Text_Style = 0x1000, Head_Style = 0x11000, Index_Style = 0x1002, Row = 18 };
enum { Sections = 6 };

// Indexed by the number passed to _Section: 0 is EN 1993-1-1, 1 is 1-2, 2 is 1-8, 3 is 1-5, 4 is
// 1-9 and 5 is EN 1993-6. A new section needs its own index and a larger Sections, or two sections
// would fold together.
int open_flags[Sections] = {1, 1, 1, 1, 1, 1};
// One switch for the whole page, set by Edit_EC3_Parameter_Page; with several areas, the last call
// decides for all of them.
int sheet_editable = 0;
// Fields that are editable only under a switch of the record: their own enable entries.
int f_enabled = 0, k_c_enabled = 0, k_c_choice_enabled = 0;

int _Row_Colour(void) {
    return Nearest_RGB_Color(234, 255, 251);
}

// Reads the flags as last decided and does not refresh them, so Set_EC3_Print_Rows has to run
// before a sheet function is called directly.
int R(int k) {
    return Get_EC3_Print_Row(k);
}

// Draws the title bar and, if the section is open, the column heads. The sign of the result
// carries the state: from y = 20 an open section returns 66, where its first row starts, and a
// collapsed one returns -44. This works because page positions are positive. Pass the result
// through _Open before using it as a position.
int _Section(int area, int y, int index, const char *title) {
    Add_Box_to_View_Area(area, 4, y, 382, y + 19, Nearest_RGB_Color(205, 254, 244));
    // The title's check box works on the open flag itself. It is given no enable flag, whereas the
    // parameter widgets are tied to sheet_editable or a flag derived from it.
    Add_Check_Box_to_View_Area(area, 10, y + 14, title, Head_Style, BLACK_CI, &open_flags[index],
                               nullptr);
    y += 24;
    if (!open_flags[index])
        return -y;
    Add_Text_to_View_Area(area, 10, y + 13, "Kapitel", Head_Style, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 67, y + 13, "Parameter", Head_Style, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 206, y + 13, "Erläuterung", Head_Style, BLACK_CI, 0);
    Add_Line_to_View_Area(area, 4, y + 18, 382, y + 18, BLACK_CI);
    return y + 22;
}

// The y after a section: a collapsed one gives its bar's bottom (negative from _Section).
bool _Open(int *y) {
    // Restores the sign in place, so the caller can go on with y in either case: -44 becomes 44
    // and the next section follows directly below the bar.
    if (*y < 0) {
        *y = -*y;
        return false;
    }
    return true;
}

} // namespace

int Draw_EC3_Sheet_Row(int area, int y, const char *chapter, const char *parameter,
                       const char *explanation, double *value, const char *format) {
    // The two coloured bands lie behind chapter and explanation; the parameter column between x =
    // 62 and 202 stays unpainted for symbols and fields. They are drawn even if every text is
    // null, which lets callers use an empty row as background for their own widgets.
    int colour = _Row_Colour();
    Add_Box_to_View_Area(area, 4, y, 62, y + Row - 1, colour);
    Add_Box_to_View_Area(area, 202, y, 382, y + Row - 1, colour);
    if (chapter)
        Add_Text_to_View_Area(area, 10, y + 13, chapter, Text_Style, BLACK_CI, 0);
    if (parameter)
        Add_Text_to_View_Area(area, 67, y + 13, parameter, Text_Style, BLACK_CI, 0);
    if (explanation)
        Add_Text_to_View_Area(area, 206, y + 13, explanation, Text_Style, BLACK_CI, 0);
    // A null value means a text row. Otherwise the field gets the address of the number, with
    // "%5.2f" if no format is given, and follows the page's common edit switch.
    if (value)
        Add_Float_Field_to_View_Area(area, 136, y, value, format ? format : "%5.2f", Text_Style,
                                     BLACK_CI, &sheet_editable);
    // The bands end at y + 17, so consecutive rows touch without overlapping.
    return y + Row;
}

int Draw_EC3_8_Sheet_Row(int area, int y, const char *subscript, double *value,
                         const char *explanation) {
    // The subscript is added after the row and two units lower than its text, 8 units right of the
    // symbol. Keeping next apart from y leaves the row's own y available for it.
    int next = Draw_EC3_Sheet_Row(area, y, nullptr, "\xC0", explanation, value, "%5.2f");
    Add_Text_to_View_Area(area, 75, y + 15, subscript, Index_Style, BLACK_CI, 0);
    return next;
}

int Edit_EC3_1_Sheet(int area, EC3_Parameters *record, int y) {
    EC3_1_Parameters *p = &record->ec3_1;
    // Rows 0 and 5 share one section, so its bar appears if either is on. With rows 0 and 4 only,
    // an open section starting at y = 20 has nine rows: 66 + 9 * 18 + 6 = 234 is where the next
    // one begins.
    if (R(0) || R(5)) {
        y = _Section(area, y, 0, "EN 1993-1-1 (Eurocode 3, Grundnorm)");
        if (_Open(&y)) {
            if (R(0)) {
                y = Draw_EC3_Sheet_Row(area, y, "6.1", nullptr, "Allgemeines", nullptr, nullptr);
                // Without row 2 the design situation is spelled out, which takes two rows because
                // the text is split to fit the narrow parameter column.
                if (R(2)) {
                    y = Draw_EC3_Sheet_Row(area, y, "(1)", nullptr, "Teilsicherheitsbeiwerte für",
                                           nullptr, nullptr);
                } else {
                    y = Draw_EC3_Sheet_Row(area, y, "(1)", "ständige und vorüber-",
                                           "Teilsicherheitsbeiwerte für", nullptr, nullptr);
                    y = Draw_EC3_Sheet_Row(area, y, nullptr, "gehende Situation", nullptr, nullptr,
                                           nullptr);
                }
                y = Draw_EC3_8_Sheet_Row(area, y, "M0", &p->gamma_M0, "Baustahl");
                y = Draw_EC3_8_Sheet_Row(area, y, "M1", &p->gamma_M1, nullptr);
                if (R(1)) {
                    y = Draw_EC3_8_Sheet_Row(area, y, "M2", &p->gamma_M2, nullptr);
                    // Nested in row 1, as in the list output, because these lines explain
                    // gamma_M2.
                    if (R(2)) {
                        y = Draw_EC3_Sheet_Row(area, y, nullptr, nullptr,
                                               "Beanspruchbarkeit von Schraube,", nullptr, nullptr);
                        y = Draw_EC3_Sheet_Row(area, y, nullptr, nullptr,
                                               "Schweißnaht, Blech auf Lochleibung", nullptr,
                                               nullptr);
                    }
                }
                if (R(4)) {
                    y = Draw_EC3_Sheet_Row(area, y, nullptr, "außergewöhnliche", nullptr, nullptr,
                                           nullptr);
                    y = Draw_EC3_Sheet_Row(area, y, nullptr, "Situation", nullptr, nullptr,
                                           nullptr);
                    // Same subscripts as above but different fields: the _acc members hold the
                    // accidental situation and are edited independently.
                    y = Draw_EC3_8_Sheet_Row(area, y, "M0", &p->gamma_M0_acc, nullptr);
                    y = Draw_EC3_8_Sheet_Row(area, y, "M1", &p->gamma_M1_acc, nullptr);
                    if (R(1))
                        y = Draw_EC3_8_Sheet_Row(area, y, "M2", &p->gamma_M2_acc, nullptr);
                }
            }
            if (R(5)) {
                y = Draw_EC3_Sheet_Row(area, y, "6.3.2.2", nullptr, "Biegedrillknicken", nullptr,
                                       nullptr);
                // The returned position is dropped on purpose: the check box and its subscript
                // still have to go on this row, and y moves on only afterwards.
                Draw_EC3_Sheet_Row(area, y, "(2)", nullptr, nullptr, nullptr, nullptr);
                // The run of blanks in the label leaves room for the subscript "LT", which is
                // drawn separately at x = 107.
                Add_Check_Box_to_View_Area(area, 67, y + 13, "von \xBC      ansetzen", Text_Style,
                                           BLACK_CI, &p->modification_general, &sheet_editable);
                Add_Text_to_View_Area(area, 107, y + 15, "LT", Index_Style, BLACK_CI, 0);
                y += Row;
                y = Draw_EC3_Sheet_Row(area, y, "6.3.2.3", nullptr,
                                       "Biegedrillknicken gewalzter oder", nullptr, nullptr);
                y = Draw_EC3_Sheet_Row(area, y, nullptr, nullptr,
                                       "gleichartig geschweißter Querschnitte", nullptr, nullptr);
                // Draw_EC3_Sheet_Row has already moved y on when the subscript is added, so the
                // row's own position is kept here.
                int y0 = y;
                y = Draw_EC3_Sheet_Row(area, y, "(1)", "\xC5", "Schlankheitsgrad Gl. (6.57)",
                                       &p->lambda_LT_0, "%5.2f");
                Add_Text_to_View_Area(area, 75, y0 + 15, "LT,0", Index_Style, BLACK_CI, 0);
                y = Draw_EC3_Sheet_Row(area, y, nullptr, "\xBB", "Korrekturfaktor Gl. (6.57)",
                                       &p->beta, "%5.2f");
                // f, when given, makes k_c irrelevant: its choice is off then.
                f_enabled = sheet_editable && p->f_given;
                k_c_choice_enabled = sheet_editable && !p->f_given;
                k_c_enabled = k_c_choice_enabled && !p->k_c_from_table;
                Draw_EC3_Sheet_Row(area, y, "(2)", nullptr, nullptr, nullptr, nullptr);
                Add_Check_Box_to_View_Area(area, 67, y + 13, "Faktor f vorgeben", Text_Style,
                                           BLACK_CI, &p->f_given, &sheet_editable);
                Add_Float_Field_to_View_Area(area, 206, y, &p->f, "%5.3f", Text_Style, BLACK_CI,
                                             &f_enabled);
                y += Row;
                Draw_EC3_Sheet_Row(area, y, nullptr, "Korrekturbeiwert k", nullptr, nullptr,
                                   nullptr);
                // Belongs to the "k" that ends the label, hence the position far to the right at x
                // = 211.
                Add_Text_to_View_Area(area, 211, y + 15, "c", Index_Style, BLACK_CI, 0);
                y += Row;
                Draw_EC3_Sheet_Row(area, y, nullptr, nullptr, nullptr, nullptr, nullptr);
                // This button and the one below share k_c_from_table, standing for 1 and 0. Both
                // hang on k_c_choice_enabled rather than on k_c_enabled; otherwise choosing the
                // table would lock the way back to a given k_c.
                Add_Radio_Button_to_View_Area(area, 67, y + 13, "aus Tabelle 6.6", Text_Style,
                                              BLACK_CI, 1, &p->k_c_from_table, &k_c_choice_enabled);
                y += Row;
                Draw_EC3_Sheet_Row(area, y, nullptr, nullptr, nullptr, nullptr, nullptr);
                Add_Radio_Button_to_View_Area(area, 67, y + 13, "k   vorgeben", Text_Style,
                                              BLACK_CI, 0, &p->k_c_from_table, &k_c_choice_enabled);
                Add_Float_Field_to_View_Area(area, 206, y, &p->k_c, "%5.3f", Text_Style, BLACK_CI,
                                             &k_c_enabled);
                y += Row;
            }
            // The gap is added only below an open section; collapsed bars follow each other
            // without it.
            y += 6;
        }
    }
    if (R(9)) {
        y = _Section(area, y, 1, "EN 1993-1-2 (Eurocode 3, Brandfall)");
        if (_Open(&y)) {
            y = Draw_EC3_Sheet_Row(area, y, "2.3", nullptr, "Mechanisches Verhalten", nullptr,
                                   nullptr);
            int y0 = y;
            y = Draw_EC3_8_Sheet_Row(area, y, "M,fi", &p->gamma_M_fi,
                                     "Materialsicherheit (Brandfall)");
            // Draw_EC3_8_Sheet_Row passes no chapter, so the paragraph number is added to the
            // finished row at its saved position.
            Add_Text_to_View_Area(area, 10, y0 + 13, "(1)", Text_Style, BLACK_CI, 0);
            y += 6;
        }
    }
    return y;
}

int Edit_EC3_8_Sheet(int area, EC3_Parameters *record, int y) {
    EC3_8_Parameters *p = &record->ec3_8;
    // The joints section needs rows 0, 2 and 3 together. Of the fixed sets 0x0F meets this, while
    // 0x47 lacks row 3. Open, it takes 46 + 8 * 18 + 6 = 196 units of height.
    if (R(0) && R(2) && R(3)) {
        y = _Section(area, y, 2, "EN 1993-1-8 (Eurocode 3, Anschlüsse)");
        if (_Open(&y)) {
            y = Draw_EC3_Sheet_Row(area, y, "2.2", nullptr, "Allgemeine Anforderungen", nullptr,
                                   nullptr);
            y = Draw_EC3_Sheet_Row(area, y, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse",
                                   nullptr, nullptr);
            y = Draw_EC3_8_Sheet_Row(area, y, "M3", &p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
            y = Draw_EC3_8_Sheet_Row(area, y, "M3,ser", &p->gamma_M3_ser,
                                     "Gleitfestigkeit (Kat.B, GZG)");
            y = Draw_EC3_8_Sheet_Row(area, y, "M4", &p->gamma_M4, "Injektionsschrauben");
            y = Draw_EC3_8_Sheet_Row(area, y, "M6,ser", &p->gamma_M6_ser, "Bolzen (GZG)");
            y = Draw_EC3_8_Sheet_Row(area, y, "M7", &p->gamma_M7,
                                     "Vorspannung hochfester Schrauben");
            y = Draw_EC3_8_Sheet_Row(area, y, "M5", &p->gamma_M5, "Hohlprofile in Fachwerken");
            y += 6;
        }
    }
    if (R(6)) {
        y = _Section(area, y, 3, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)");
        if (_Open(&y)) {
            y = Draw_EC3_Sheet_Row(area, y, "3.3", nullptr, "Schubverzerrungen", nullptr, nullptr);
            Draw_EC3_Sheet_Row(area, y, "(1)", "Anmerk.", "Anmerkungen", nullptr, nullptr);
            // Both buttons write the note's number itself, 2 or 3, into shear_lag_note; the list
            // output prints that number as it stands.
            Add_Radio_Button_to_View_Area(area, 130, y + 13, "2", Text_Style, BLACK_CI, 2,
                                          &p->shear_lag_note, &sheet_editable);
            Add_Radio_Button_to_View_Area(area, 165, y + 13, "3", Text_Style, BLACK_CI, 3,
                                          &p->shear_lag_note, &sheet_editable);
            y += Row;
            y = Draw_EC3_Sheet_Row(area, y, "5.1", nullptr, "Schubbeulen", nullptr, nullptr);
            y = Draw_EC3_Sheet_Row(area, y, "(2)", "\xC1", "Beiwert", &p->eta, "%5.2f");
            y += 6;
        }
    }
    if (R(7)) {
        y = _Section(area, y, 4, "EN 1993-1-9 (Eurocode 3, Ermüdung)");
        if (_Open(&y)) {
            y = Draw_EC3_Sheet_Row(area, y, "3", nullptr, "Bemessungskonzepte", nullptr, nullptr);
            y = Draw_EC3_Sheet_Row(area, y, "(7)", nullptr, "Teilsicherheitsbeiwerte für", nullptr,
                                   nullptr);
            // The blanks inside these two texts place the headings over the low and high fields at
            // x = 76 and x = 136, so moving the fields means adjusting the strings.
            y = Draw_EC3_Sheet_Row(area, y, nullptr, "     Schadensfolgen       ",
                                   "die Ermüdungsfestigkeit", nullptr, nullptr);
            y = Draw_EC3_Sheet_Row(area, y, nullptr, "  niedrig             hoch", nullptr, nullptr,
                                   nullptr);
            // Rebuilt on every call because it holds addresses inside the current record; as a
            // static array it would go on pointing into the first one.
            struct Pair {
                const char *text;
                double *low, *high;
            } rows[] = {
                {"Schadenstoleranz", &p->gamma_Mf_dt_low, &p->gamma_Mf_dt_high},
                {"Versagen ohne Vorankündigung", &p->gamma_Mf_sl_low, &p->gamma_Mf_sl_high}};
            for (const Pair &r : rows) {
                // Two fields share this row, which Draw_EC3_Sheet_Row cannot do, so it draws only
                // background and text and y is advanced by hand.
                Draw_EC3_Sheet_Row(area, y, nullptr, nullptr, r.text, nullptr, nullptr);
                Add_Float_Field_to_View_Area(area, 76, y, r.low, "%5.2f", Text_Style, BLACK_CI,
                                             &sheet_editable);
                Add_Float_Field_to_View_Area(area, 136, y, r.high, "%5.2f", Text_Style, BLACK_CI,
                                             &sheet_editable);
                y += Row;
            }
            y += 6;
        }
    }
    if (R(8)) {
        y = _Section(area, y, 5, "EN 1993-6 (Eurocode 3, Kranbahnen)");
        if (_Open(&y)) {
            y = Draw_EC3_Sheet_Row(area, y, "7.5", nullptr, "Elastisches Verhalten", nullptr,
                                   nullptr);
            int y0 = y;
            y = Draw_EC3_8_Sheet_Row(area, y, "M,ser", &p->gamma_M_ser, "Materialsicherheit (GZG)");
            Add_Text_to_View_Area(area, 10, y0 + 13, "(1)", Text_Style, BLACK_CI, 0);
            y += 6;
        }
    }
    return y;
}

void Edit_EC3_Parameter_Page(int area, EC3_Parameters *record, int editable) {
    // Clearing comes before the null check, so a missing record leaves an emptied area rather than
    // fields tied to an earlier record.
    Clear_View_Area(area);
    if (!record)
        return;
    // Must precede the sheet functions, which choose their sections and rows by these flags.
    Set_EC3_Print_Rows();
    // Set before drawing because the flags for f and k_c are derived from it in Edit_EC3_1_Sheet.
    sheet_editable = editable != 0;
    // The second sheet starts where the first one ended. If no section of the first is due, y
    // comes back as 20 and the second begins at the top.
    int y = Edit_EC3_1_Sheet(area, record, 20);
    Edit_EC3_8_Sheet(area, record, y);
    Show_View_Area(area);
}

// Opens all sections and locks editing. The row flags belong to the list output and have their own
// reset, Reset_EC3_Print_Rows.
void Reset_EC3_Parameter_Sheet(void) {
    for (int &open : open_flags)
        open = 1;
    sheet_editable = f_enabled = k_c_enabled = k_c_choice_enabled = 0;
}
