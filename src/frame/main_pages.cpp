// Main window pages: editor fields, the edit applied after every event and the five pages.
#include "frame/main_pages.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/run_mode.h"
#include "base/small_services.h"
#include "environment/force_selection.h"
#include "frame/computation.h"
#include "frame/connection_selection.h"
#include "frame/joint_mapping.h"
#include "frame/page_items.h"
#include "frame/picture_model.h"
#include "frame/program.h"
#include "frame/transfer_export.h"
#include "joint/load_pages.h"
#include "jointcheck/joint_checks.h"
#include "oli/result_marks.h"
#include "platform/ruvowin.h"
#include "profile/profile_dialog.h"
#include "screen/joint_preview.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

int Connection_Choice = 0, Bolt_Choice = 0, Steel_Choice = 0;
int Export_Request = 0, Import_Request = 0;
int Component_Import_Request = 0, Text_Import_Request = 0, Delete_Table_Request = 0;

namespace {

enum { NORMAL = Sheet_Style_C, BOLD = Sheet_Style_B };

Drop_Down_Entry connection_choices[2], steel_choices[2], bolt_choices[2];

// Picture state: the joint record of the preview and the preview's last result.
Joint_Record picture_joint;
int picture_result = 0;
bool picture_started = false;

// Force-selection tool asked once per run: -1 not asked yet.
int force_tool = -1;

// Four bolts a row at a column were refused in a box since they were chosen: said once.
bool four_bolt_refused = false;

// Page 1's column dialog shows both flanges: the position was read with unequal ones, which
// the form with one flange for both would make equal without an edit.
int column_full_fields = 0;

// What a page shows where the computation gave no value.
const char not_computed[] = "nicht berechnet";

void _Fill_Editor_Choices(void) {
    int black = Screen_Colours.black;
    connection_choices[0] = Drop_Down_Entry{black, "Trägerstoß      "};
    connection_choices[1] = Drop_Down_Entry{black, "Träger-Stütze"};
    steel_choices[0] = Drop_Down_Entry{black, "S 235"};
    steel_choices[1] = Drop_Down_Entry{black, "S 355"};
    bolt_choices[0] = Drop_Down_Entry{black, "8.8 "};
    bolt_choices[1] = Drop_Down_Entry{black, "10.9"};
}

// The kind of joint the connection drop-down names.
int _Kind_Of_Choice(void) {
    return Connection_Choice == 0 ? JOINT_BEAM_SPLICE : JOINT_BEAM_TO_COLUMN;
}

void _Editor_Rows(int area, int x, int *y, int *enabled) {
    const struct {
        const char *label;
        Drop_Down_Entry *entries;
        int *value;
    } rows[] = {{"Verbindung", connection_choices, &Connection_Choice},
                {"Stahlfestigkeit", steel_choices, &Steel_Choice},
                {"Schraubenfestigkeit", bolt_choices, &Bolt_Choice}};
    // The drop-downs stand clear of the longest label, "Schraubenfestigkeit".
    for (const auto &row : rows) {
        Add_Text_to_View_Area(area, x + 30, *y, row.label, NORMAL, Screen_Colours.black, 0);
        Add_Drop_Down_to_View_Area(area, x + 190, *y, row.entries, NORMAL, 16, 2, row.value,
                                   enabled);
        *y += 22;
    }
}

void _Separator(int area, int x1, int x2, int y) {
    Add_Line_to_View_Area(area, x1, y, x2, y, Screen_Colours.grey);
}

// One result value: "%.0lf%%" of 100 u right-aligned at 392 and its bar at 400; a u that
// is no number is shown as not determined. A value that was not computed gets no bar: a bar
// would read as a utilisation. The leading blank gives the value one character's room more,
// which its digits and the per-cent sign need in the body font not to be squeezed.
void _Utilisation_Row(int area, int y, double u, bool computed) {
    if (!computed) {
        Add_Text_to_View_Area(area, 400, y, not_computed, NORMAL, BLACK_CI, 0);
        return;
    }
    if (!std::isfinite(u))
        u = -1.0;
    char text[32];
    snprintf(text, sizeof text, " %.0lf%%", u * 100.0);
    Add_Text_to_View_Area(area, 392, y, text, NORMAL, BLACK_CI, 1);
    Draw_Utilisation_Bar(area, 400, y, u);
}

// The refusal of four bolts a row at a column, with the two ways out.
void _Show_Four_Bolt_Refusal(const Typified_Connection *record) {
    char title[48];
    snprintf(title, sizeof title, "Anschlusstyp %.*s", (int)sizeof record->entry.connection_type,
             record->entry.connection_type);
    Init_Message();
    Set_Message_Title(title);
    Fill_Message("4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                 "nachgewiesen werden!");
    Fill_Message("Der Anschluss wird so nicht berechnet. Bitte wählen Sie den Typ IH1.1 oder");
    Fill_Message("IH3.1, oder als Verbindung den Trägerstoß.");
    Draw_Message();
}

// A text in lines of at most the width from x to right, broken at blanks, each 17 pixels below
// the row before; *row ends at the last.
void _Wrapped_Text(int area, int x, int right, int *row, const char *text, int colour) {
    std::string line;
    auto put = [&] {
        *row += 17;
        Add_Text_to_View_Area(area, x, *row, line.c_str(), NORMAL, colour, 0);
        line.clear();
    };
    for (const char *at = text; *at;) {
        const char *end = strchr(at, ' ');
        if (!end)
            end = at + strlen(at);
        std::string word(at, (size_t)(end - at));
        std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Get_Text_Pixel_Width_In_Font(longer.c_str(), NORMAL) > right - x)
            put();
        line = line.empty() ? word : line + " " + word;
        at = *end ? end + 1 : end;
    }
    if (!line.empty())
        put();
}

void _Stiffness_And_Rotation(int area, int y, double stiffness, double rotation) {
    char text[48];
    if (stiffness > 0.001) {
        snprintf(text, sizeof text, "%.0lf", stiffness >= 1e20 ? 0.0 : stiffness * 1e-6);
        Add_Text_to_View_Area(area, 570, y, text, NORMAL, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 620, y, "kNm/rad", NORMAL, BLACK_CI, 0);
        snprintf(text, sizeof text, "%.3lf°", rotation * 57.29577951308232);
        Add_Text_to_View_Area(area, 690, y, text, NORMAL, BLACK_CI, 0);
    } else {
        Add_Text_to_View_Area(area, 570, y, "---", NORMAL, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 690, y, "---", NORMAL, BLACK_CI, 0);
    }
}

} // namespace

void Load_Editor_Fields(Typified_Connection *record) {
    if (!record)
        return;
    Connection_Choice = record->kind == JOINT_BEAM_TO_COLUMN ? 1 : 0;
    Bolt_Choice = record->bolt_class == 6 ? 1 : 0; // 5 = 8.8, 6 = 10.9
    Steel_Choice = record->steel_grade == 2 ? 1 : 0;
    Decode_Connection_Designation(&record->entry);
}

void Store_Editor_Fields(Typified_Connection *record) {
    if (!record)
        return;
    record->kind = _Kind_Of_Choice();
    record->bolt_class = Bolt_Choice + 5;
    record->steel_grade = Steel_Choice == 1 ? 2 : 0;
    Load_Selected_Catalogue_Entry(&record->entry);
    Apply_Load_Tables(&record->loads);
    Remove_Empty_Load_Records(&record->loads);
}

void Apply_Page_Edit(Typified_Connection *record) {
    if (Import_Request == 1)
        Show_No_Import_Notice();
    Import_Request = 0;
    if (Export_Request == 1) {
        Export_Request = 0;
        Export_Connection_Data();
    }
    Export_Request = 0;
    if (!record)
        return;
    // The drop-down names the kind before the record takes it at the next store: a splice
    // chosen now must lose the load kind of beam-to-column joints now.
    record->kind = _Kind_Of_Choice();
    if (record->kind == JOINT_BEAM_SPLICE && record->loads.kind == LOAD_KIND_FACE_SYSTEM_STATIC)
        record->loads.kind = LOAD_KIND_NODE;
    Update_Connection_Selection(&record->entry);
    // Four bolts a row at a column are refused when they are chosen (or when a position so
    // chosen is opened), once; the computations after it do not repeat it.
    const bool refused = Is_Four_Bolt_Column_Joint(record);
    if (refused && !four_bolt_refused && !Refresh_Mode)
        _Show_Four_Bolt_Refusal(record);
    four_bolt_refused = refused;
}

int Build_System_Page(int area, int x, int y, int right, int bottom) {
    (void)bottom;
    Typified_Connection *record = Get_Position_Record();
    int W = right - x;
    _Fill_Editor_Choices();
    Mark_Splice_Only_Types(_Kind_Of_Choice() == JOINT_BEAM_TO_COLUMN);
    // In the body font the label needs room left of the page's slider.
    Add_Text_to_View_Area(area, right - 105, y + 12, "Q9-TV817", NORMAL, Screen_Colours.grey, 0);
    Reset_Sheet_Field_Table();
    int slot = Add_Sheet_Field(Field_Enabled);
    int *enabled = &Sheet_Fields.state[slot];
    int row = y + 50;
    _Editor_Rows(area, x, &row, enabled);

    int bx = x + 30 + (W - 40) / 2;
    Add_Box_to_View_Area(area, bx - 5, y + 36, bx + 170, y + 55, Nearest_RGB_Color(255, 255, 196));
    Add_Action_Button(area, bx + 20, y + 50, &Export_Request, "Daten exportieren", 0);
    Add_Check_Box_to_View_Area(area, bx, y + 50 + 44, "Anschluss gespiegelt", NORMAL,
                               Screen_Colours.black, &record->mirrored, enabled);
    int below = row > y + 50 + 44 + 22 ? row : y + 50 + 44 + 22;
    below += 5;
    _Separator(area, 10, W - 50, below);
    int yy = below + 27;
    bool column_joint = _Kind_Of_Choice() == JOINT_BEAM_TO_COLUMN;
    if (column_joint) {
        Add_Text_to_View_Area(area, x + 30, yy, "Träger:", BOLD, Screen_Colours.black, 0);
        yy += 22;
    }
    Draw_Catalogue_Table(area, x + 30, &yy, 22, 18, W - 40, 1);
    yy += 5;
    _Separator(area, 10, W - 50, yy);
    // The picture stands below the catalogue table, right of the column's part: beside the
    // table's heading it would hide the table's values.
    const int picture_top = yy + 10;
    yy += 27;
    if (column_joint) {
        Add_Text_to_View_Area(area, x + 30, yy, "Stütze:", BOLD, Screen_Colours.black, 0);
        yy += 22;
        // The profile dialog's own name field sets the dimensions with the name.
        static const int column_types[] = {4, 5, 7, 10, 13, -1};
        int dialog_slot = Add_Sheet_Field(Field_Enabled);
        Edit_Profile_Dialog(&record->column, area, x + 30, &yy, 22, 18, W - 40,
                            Sheet_Fields.state[dialog_slot], column_types, 0, 0, column_full_fields,
                            28, 0, nullptr);
        int stiffener_slot = Add_Sheet_Field(Field_Enabled);
        Add_Check_Box_to_View_Area(area, x + 50, yy, "Verstärkung des Profils durch Stegsteifen",
                                   NORMAL, Screen_Colours.black, &record->column_stiffeners,
                                   &Sheet_Fields.state[stiffener_slot]);
        yy += 22;
    }
    int h = W > 700 ? 300 : W - 400;
    if (h > 0 && W - 50 > x + 390)
        Add_Painter_to_View_Area(area, x + 390, picture_top, W - 50, picture_top + h, record,
                                 Draw_Connection_Picture);
    return yy > picture_top + h ? yy : picture_top + h;
}

int Build_Connection_Page(int area, int x, int y, int right, int bottom) {
    (void)bottom;
    Typified_Connection *record = Get_Position_Record();
    int W = right - x;
    _Fill_Editor_Choices();
    Mark_Splice_Only_Types(_Kind_Of_Choice() == JOINT_BEAM_TO_COLUMN);
    Reset_Sheet_Field_Table();
    int slot = Add_Sheet_Field(Field_Disabled);
    int *off = &Sheet_Fields.state[slot];
    int row = y + 50;
    _Editor_Rows(area, x, &row, off);
    if (_Kind_Of_Choice() == JOINT_BEAM_TO_COLUMN) {
        int cx = x + 30 + (W - 40) / 2;
        Add_Text_to_View_Area(area, cx, y + 50, "Stützenprofil", NORMAL, Screen_Colours.black, 0);
        if (record->column.kind == PROFILE_KIND_CATALOGUE)
            Add_Text_Field_to_View_Area(area, cx + 100, y + 50, record->column.name, NORMAL,
                                        Screen_Colours.black, off);
        else
            Add_Text_to_View_Area(area, cx + 100, y + 50, "parametrisiertes Stützenprofil", NORMAL,
                                  Screen_Colours.black, 0);
        if (record->column_stiffeners) {
            Add_Check_Box_to_View_Area(area, cx + 20, y + 72, "", NORMAL, Screen_Colours.black,
                                       &record->column_stiffeners, off);
            Add_Text_to_View_Area(area, cx + 20, y + 72,
                                  "Verstärkung des Profils durch Stegsteifen", NORMAL,
                                  Screen_Colours.black, 0);
        }
    }
    row += 5;
    _Separator(area, 10, W - 50, row);
    row += 27;
    Add_Text_to_View_Area(area, x + 30, row, "Rotationssteifigkeit und Tragfähigkeiten:", BOLD,
                          Screen_Colours.black, 0);
    row += 22;
    Draw_Stiffness_Resistance_Table(record, area, x + 30, &row, 22);
    return row;
}

int Build_Empty_Page(int, int, int y, int, int) {
    return y;
}

int Build_Internal_Forces_Page(int area, int x, int y, int right, int bottom) {
    (void)right;
    (void)bottom;
    Typified_Connection *record = Get_Position_Record();
    if (force_tool < 0)
        force_tool = Has_Force_Selection_Tool() ? 1 : 0;
    Reset_Sheet_Field_Table();
    int slot = Add_Sheet_Field(Field_Enabled);
    int *enabled = &Sheet_Fields.state[slot];
    int *kind = &record->loads.kind;
    bool splice = _Kind_Of_Choice() == JOINT_BEAM_SPLICE;
    int row = y + 20;
    auto radio = [&](int value, const char *label) {
        Add_Radio_Button_to_View_Area(area, x + 30, row, label, *kind == value ? BOLD : NORMAL,
                                      Screen_Colours.black, value, kind, enabled);
    };
    const char *statics_note = "Vorzeichendefinition der Statik (positive Normalkraft bedeutet "
                               "Zug, positives Biegemoment erzeugt unten Zug)";
    radio(LOAD_KIND_NODE, "Schnittgrößen im Schnittpunkt der Systemachsen");
    Add_Text_to_View_Area(area, x + 320, row, "(Statik-KoS)", NORMAL, Screen_Colours.black, 0);
    // The sign notes in the body font, each on a line of its own (the small font is too small
    // to read); in it the splice's shear note leaves no room beside it for its exception.
    if (*kind == LOAD_KIND_NODE) {
        row += 14;
        Add_Text_to_View_Area(area, x + 30, row, statics_note, NORMAL, Screen_Colours.brown, 0);
        if (splice) {
            row += 14;
            Add_Text_to_View_Area(
                area, x + 30, row,
                "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren",
                NORMAL, Screen_Colours.red, 0);
            row += 14;
            Add_Text_to_View_Area(area, x + 30, row, "(nicht beim ruvo-Schnittgrößenimport)",
                                  NORMAL, Screen_Colours.orange, 0);
        }
    }
    if (!splice && force_tool) {
        row += 18;
        radio(LOAD_KIND_FACE_SYSTEM_STATIC,
              "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen");
        Add_Text_to_View_Area(area, x + 467, row, "(Statik-KoS)", NORMAL, Screen_Colours.black, 0);
        if (*kind == LOAD_KIND_FACE_SYSTEM_STATIC) {
            row += 14;
            Add_Text_to_View_Area(area, x + 30, row, statics_note, NORMAL, Screen_Colours.brown, 0);
        }
    }
    row += 18;
    radio(LOAD_KIND_FACE_EC3,
          "Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene");
    Add_Text_to_View_Area(area, x + 467, row, "(EC3-KoS)", NORMAL, Screen_Colours.black, 0);
    if (*kind == LOAD_KIND_FACE_EC3) {
        row += 14;
        Add_Text_to_View_Area(area, x + 30, row,
                              "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet "
                              "Druck, positives Biegemoment erzeugt oben Zug)",
                              NORMAL, Screen_Colours.brown, 0);
    }
    row += 18;
    radio(LOAD_KIND_RESISTANCES_ONLY, "keine Schnittgrößen, nur Tragfähigkeiten ermitteln");
    row += 30;
    if (*kind == LOAD_KIND_RESISTANCES_ONLY) {
        Component_Import_Request = 0;
        Text_Import_Request = 0;
        return row;
    }
    if (force_tool) {
        if (*kind == LOAD_KIND_NODE || *kind == LOAD_KIND_FACE_SYSTEM_STATIC) {
            Add_Text_to_View_Area(area, x + 10, row, "Schnittgrößen aus       Bauteil importieren",
                                  NORMAL, Screen_Colours.black, 0);
            Add_Bitmap_to_View_Area(area, "SniQ9.bmp", x + 120, row - 14, x + 175, row + 4,
                                    Nearest_RGB_Color(255, 255, 255));
            Add_Bitmap_Button_to_View_Area(area, x + 255, row - 20, 51, 33, "SniGrImportButton.bmp",
                                           0, Nearest_RGB_Color(198, 222, 228), 18,
                                           Get_Force_Import_Sources_Text(), 1,
                                           &Component_Import_Request, enabled);
        } else {
            Component_Import_Request = 0;
        }
        Add_Text_to_View_Area(area, x + 370, row, "Schnittgrößen aus Text-Datei einlesen", NORMAL,
                              Screen_Colours.black, 0);
        Add_Bitmap_Button_to_View_Area(area, x + 605, row - 20, 51, 36, "SniGrImportButton.bmp", 76,
                                       Nearest_RGB_Color(198, 222, 228), 18,
                                       "Schnittgrößen\naus Text-Datei\neinlesen", 1,
                                       &Text_Import_Request, enabled);
        Add_Text_to_View_Area(area, x + 710, row, "Tabelle löschen", NORMAL, Screen_Colours.black,
                              0);
        Add_Bitmap_Button_to_View_Area(area, x + 810, row - 20, 51, 36, "SniGrImportButton.bmp", 36,
                                       Nearest_RGB_Color(198, 222, 228), 18, "Tabelle löschen", 1,
                                       &Delete_Table_Request, enabled);
    } else {
        Component_Import_Request = 0;
        Text_Import_Request = 0;
        Add_Box_to_View_Area(area, x + 400, row - 14, x + 525, row + 5,
                             Nearest_RGB_Color(255, 255, 196));
        Add_Action_Button(area, x + 425, row, &Delete_Table_Request, "Tabelle löschen", 0);
    }
    // The grid of the load kind in force; its edits reach the record in Store_Editor_Fields.
    Load_Table &loads = record->loads;
    Load_Table_Layout layout = Typified_Load_Table_Layout(splice ? 1 : 0);
    int table_x = x + 10;
    if (loads.kind == LOAD_KIND_NODE) {
        Build_Node_Load_Table_Page(&loads, &layout, area, table_x, row);
        Activate_Node_Load_Table();
    } else if (loads.kind == LOAD_KIND_FACE_EC3) {
        Build_Member_Load_Table_Page(&loads, &layout, area, table_x, row);
        Activate_Member_Load_Table();
    } else {
        int system_axes = loads.kind == LOAD_KIND_FACE_SYSTEM_STATIC ? 1 : 0;
        Build_Joint_Load_Table_Page(&loads, &layout, system_axes, area, table_x, row);
        Activate_Joint_Load_Table(system_axes);
    }
    return row + 30;
}

int Build_Results_Page(int area, int x, int y, int right, int bottom) {
    (void)x;
    (void)y;
    (void)right;
    (void)bottom;
    const Typified_Connection *record = Get_Position_Record();
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 370, 50, "Ausnutzung", BOLD, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 570, 50, "Steifigkeit", BOLD, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 690, 50, "Verdrehung", BOLD, BLACK_CI, 0);
    Add_Line_to_View_Area(area, 120, 60, 770, 60, BLACK_CI);
    int row = 80;
    int count = record->results ? record->result_count : 0;
    // Utilisations of the combinations exist only when the checks ran on them (not for a
    // refused or missing connection, nor for the resistances alone).
    const bool computed = record->checks_run && record->used_load_combinations;
    bool any_shown = false;
    for (int i = 0; i < count; i++) {
        const Combination_Result &r = record->results[i];
        char text[48];
        snprintf(text, sizeof text, "Lastkombination %d", i + 1);
        Add_Text_to_View_Area(area, 120, row, text, NORMAL, BLACK_CI, 0);
        const double governing[] = {r.u_beam_section, r.u_column_section, r.u_beam_beside_haunch,
                                    r.u_end_plate_joint, r.u_joint_components};
        double U = -1.0;
        // A combination the checks could not compute verifies nothing, whatever values it has.
        bool shown = !r.failed;
        for (double u : governing) {
            if (!(u > -0.1))
                shown = false;
            else if (u > U)
                U = u;
        }
        if (!shown || !computed) {
            shown = false;
            U = -1.0;
        }
        any_shown = any_shown || shown;
        _Utilisation_Row(area, row, U, shown);
        _Stiffness_And_Rotation(area, row, r.S_j, r.rotation);
        if (shown && U > 0.01) {
            const struct {
                const char *label;
                double u, ct;
            } checks[] = {
                {"Querschnitt Stütze", r.u_column_section, r.u_column_ct},
                {"Querschnitt Träger", r.u_beam_section, r.u_beam_ct},
                {"Querschnitt Träger ohne Voute", r.u_beam_beside_haunch,
                 r.u_beam_beside_haunch_ct},
                {"Biegung", r.u_bending, -1.0},
                {"Abscheren/Lochleibung",
                 r.u_bolt_shear > r.u_bearing ? r.u_bolt_shear : r.u_bearing, -1.0},
                {"Schub Trägersteg", r.u_beam_web_shear, -1.0},
                {"Stützenstegfeld", r.u_column_web_panel, -1.0},
                {"Teilschnittgrößen", r.u_partial_forces, -1.0},
                {"Schweißnähte am Träger", r.u_beam_welds, -1.0},
                {"Stegsteifen", r.u_web_stiffeners, -1.0},
                {"Schubfeldnachweis", r.u_shear_panel, -1.0},
                {"Beulnachweis", r.u_plate_buckling, -1.0},
                {"Stirnblechstoß", r.u_end_plate_joint, -1.0},
            };
            for (const auto &check : checks) {
                if (!(check.u > 0.01))
                    continue;
                row += 17;
                Add_Text_to_View_Area(area, 130, row, check.label, NORMAL, BLACK_CI, 0);
                _Utilisation_Row(area, row, check.u, true);
                if (check.ct > 0.01) {
                    row += 17;
                    Add_Text_to_View_Area(area, 150, row, "c/t-Verhältnis", NORMAL, BLACK_CI, 0);
                    _Utilisation_Row(area, row, check.ct, true);
                }
            }
        }
        row += 20;
    }
    Add_Line_to_View_Area(area, 120, row - 10, 770, row - 10, BLACK_CI);
    row += 10;
    Add_Text_to_View_Area(area, 120, row, "Gesamt", BOLD, BLACK_CI, 0);
    // With a combination not computed the position is not verified: the list's final result
    // gives no maximum then, and neither does the page.
    char failed[64] = "";
    for (int i = 0; i < count; i++)
        if (record->results[i].failed)
            Append_Failed_Case(failed, i);
    const bool any_failed = failed[0] != 0;
    double governing = record->governing_utilisation;
    _Utilisation_Row(area, row, governing, any_shown && !any_failed);
    if (record->governing_stiffness > 0.001)
        _Stiffness_And_Rotation(area, row, record->governing_stiffness, record->governing_rotation);
    if (!record->checks_run && record->not_computed_reason[0]) {
        // No connection computed: the list's words, and why.
        char verdict[96];
        snprintf(verdict, sizeof verdict, "%s !!", Get_Not_Computed_Verdict());
        Add_Text_to_View_Area(area, 120, row + 70, verdict, BOLD, Screen_Colours.red, 0);
        row += 70;
        _Wrapped_Text(area, 120, 770, &row, record->not_computed_reason, Screen_Colours.red);
        return row;
    }
    double limit = 1.0 + record->options.result_tolerance / 100.0;
    // A governing value that is no number proves nothing: it counts as not verified.
    if (!std::isfinite(governing) || governing < -0.001 || governing > limit ||
        record->failure_flag) {
        Add_Text_to_View_Area(area, 120, row + 70,
                              "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", BOLD,
                              Screen_Colours.red, 0);
        row += 70;
    }
    // The combinations that could not be computed, named as the list names them.
    if (any_failed) {
        char text[128];
        snprintf(text, sizeof text, "%s, s.%s !!", Get_Check_Impossible_Text(), failed);
        row += 20;
        Add_Text_to_View_Area(area, 120, row, text, NORMAL, Screen_Colours.red, 0);
    }
    return row;
}

void Draw_Connection_Picture(int left, int top, int right, int bottom, const void *data) {
    Typified_Connection *record = (Typified_Connection *)data;
    if (!picture_started) {
        picture_started = true;
        picture_result = 0;
    }
    if (!record)
        return;
    Store_Editor_Fields(record);
    Release_Joint(&picture_joint);
    memset(&picture_joint, 0, sizeof picture_joint);
    Map_Connection_To_Picture_Model(record, &picture_joint, 0);
    Preview_Mirrored_Flag = record->mirrored;
    Prepare_Joint_Preview(0, 0);
    // Fields stand beside the picture's frame: it is kept within the frame it draws.
    picture_result = Draw_Joint_Preview_In_Frame(left, top, right, bottom, &picture_joint.geometry);
}

void Choose_Column_Dialog_Form(const Typified_Connection *record) {
    column_full_fields = record && Profile_Needs_Full_Fields(&record->column);
}

void Reset_Main_Pages(void) {
    column_full_fields = 0;
    Connection_Choice = Bolt_Choice = Steel_Choice = 0;
    Export_Request = Import_Request = 0;
    Component_Import_Request = Text_Import_Request = Delete_Table_Request = 0;
    Release_Joint(&picture_joint);
    memset(&picture_joint, 0, sizeof picture_joint);
    picture_result = 0;
    picture_started = false;
    force_tool = -1;
    four_bolt_refused = false;
    for (Drop_Down_Entry *table : {connection_choices, steel_choices, bolt_choices})
        for (int i = 0; i < 2; i++)
            table[i] = Drop_Down_Entry{0, nullptr};
}
