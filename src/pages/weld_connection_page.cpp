/*
 * Lays out the input page for a weld between two plates and paints the scaled picture of that
 * weld. The builder runs two columns with a y of their own, left for the weld and its loads, right
 * for the plates and the preview, and takes the larger y wherever a part ends. Which rows appear
 * follows from the weld kind, the sides, the method and the load form in the record at the time of
 * the build. The painter gets the same record, takes it out of page form for the input check and
 * the drawing, and puts it back before it returns. Both meet in Single_Check_Preview_Height, which
 * the painter sets and the builder uses to place what follows the preview.
 */
#include "pages/weld_connection_page.h"

#include <cmath>

#include "base/run_mode.h"
#include "fastener/weld_connection.h"
#include "pages/page_states.h"
#include "pages/plate_pages.h"
#include "pages/single_check_pages.h"
#include "pages/weld_page.h"
#include "pages/weld_pictures.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Adds a new entry to Sheet_Fields and returns the address of its state. Controls given the same
// address are enabled or disabled together, so a control that must differ from its neighbours
// needs an entry of its own.
static int *_Entry(int on) {
    return &Sheet_Fields.state[Add_Sheet_Field(on ? Field_Enabled : Field_Disabled)];
}

namespace {

// A load row: label at x + 20, symbol at x + 280, subscript, field "%8.2f" at x + 320, unit at
// x + 401, and an optional note 12 px lower.
struct Load_Rows {
    int slot, x, text, unit;
    // Draws one row and leaves y to the caller. sub_x counts from x and not from the symbol: 290
    // puts the subscript 10 px right of the symbol at 280. A null label, check or note leaves that
    // part out.
    void Row(int y, const char *label, const char *symbol, const char *sub, int sub_x,
             double *value, View_Change_Fct check, const char *unit_text, const char *note,
             int *enabled) const {
        if (label)
            Add_Text_to_View_Area(slot, x + 20, y, label, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + 280, y, symbol, Sheet_Style_C, text, 0);
        Add_Text_to_View_Area(slot, x + sub_x, y + 2, sub, Sheet_Style_D, text, 0);
        Add_Float_Field_to_View_Area(slot, x + 320, y, value, "%8.2f", Sheet_Style_C, text,
                                     enabled);
        // The callback goes to the field added last, so this must follow the float field before
        // another field is added.
        if (check)
            Set_Last_Field_Callback(slot, check);
        Add_Text_to_View_Area(slot, x + 401, y, unit_text, Sheet_Style_C, unit, 0);
        if (note)
            Add_Text_to_View_Area(slot, x + 20, y + 12, note, Sheet_Style_D, text, 0);
    }
};

} // namespace

int Build_Weld_Connection_Page(Weld_Connection *k, int slot, int x, int *y, int step,
                               int small_step, int right, int editable) {
    // Without a record nothing is built and the caller's y comes back unchanged; without y the
    // result is 0.
    if (!k || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    Weld_Connection_Page_State &s = Weld_Page_State;
    const int y0 = *y;
    const int text = editable ? sc.black : sc.grey, unit = editable ? sc.grey_160 : sc.grey;
    const int loads = k->checks != 0;

    // Upper left: the weld and its sides.
    int left_y = y0;
    // Mode 0 is the fullest form of the weld page, with the choice among four weld kinds. It moves
    // left_y below its last row, so the side buttons follow directly.
    Edit_Weld_Page(&k->weld, slot, x, &left_y, step, small_step, 0, editable, 0);
    const int kind = k->weld.kind;
    const int fillet_or_butt = kind == WELD_FILLET || kind == WELD_BUTT;
    int *entry;
    // A side can be chosen for fillet and butt welds. The stored values are 1 for left, 2 for
    // right and 0 for both sides; the load rows and the preview test these numbers.
    if (fillet_or_butt) {
        entry = _Entry(editable);
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "einseitige Schweißnaht links",
                                      Sheet_Style_C, text, 1, &k->sides, entry);
        Add_Radio_Button_to_View_Area(slot, x + 220, left_y, "einseitige Schweißnaht rechts",
                                      Sheet_Style_C, text, 2, &k->sides, entry);
        left_y += small_step;
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "beidseitige Schweißnaht",
                                      Sheet_Style_C, text, 0, &k->sides, entry);
        left_y += step;
    }

    // Upper right: the plates.
    int plate_flags = 0x42 | (k->print_material_bands ? 0 : PLATE_PAGE_MATERIAL);
    // The returned offset w places the symbol, field and unit of the packing thickness further
    // down, so that row moves with the plate label mode.
    int w = Set_Plate_Label_Mode(0);
    int right_y = y0;
    Add_Text_to_View_Area(slot, x + 492, right_y, "Anschlussbleche", Sheet_Style_B, text, 0);
    right_y += step;
    Add_Text_to_View_Area(slot, x + 492, right_y, "Blech 1:", Sheet_Style_C, text, 0);
    Edit_Plate_Page(&k->plate_1, slot, x + 552, &right_y, step, 8, 0, editable, text,
                    plate_flags, "1");
    // Slot and plug welds get by with the thickness of plate 1 on this page; plate 2 appears for
    // fillet and butt welds, and the packing plate for fillet welds alone.
    if (fillet_or_butt) {
        right_y += 5;
        Add_Text_to_View_Area(slot, x + 492, right_y, "Blech 2:", Sheet_Style_C, text, 0);
        Edit_Plate_Page(&k->plate_2, slot, x + 552, &right_y, step, 8, 0, editable, text,
                        plate_flags, "2");
        if (kind == WELD_FILLET) {
            right_y += 5;
            entry = _Entry(editable);
            Add_Check_Box_to_View_Area(slot, x + 512, right_y, "Futterblech", Sheet_Style_C, text,
                                       &k->packing, entry);
            if (k->packing) {
                Add_Text_to_View_Area(slot, x + 587, right_y, "mit", Sheet_Style_C, text, 0);
                Add_Text_to_View_Area(slot, x + 492 + w + 30, right_y, "t", Sheet_Style_C, text,
                                      0);
                Add_Text_to_View_Area(slot, x + 492 + w + 38, right_y + 2, "p", Sheet_Style_D,
                                      text, 0);
                Add_Float_Field_to_View_Area(slot, x + 492 + w + 60, right_y, &k->t_p, "%6.1f",
                                             Sheet_Style_C, text, entry);
                Set_Last_Field_Callback(slot, Clamp_Non_Negative);
                Add_Text_to_View_Area(slot, x + 492 + w + 125, right_y, "mm", Sheet_Style_C, unit,
                                      0);
            }
            // The packing row holds a field when the box is set: the next part goes below it.
            right_y += step;
        }
    }

    // Lower part.
    int lower = left_y > right_y ? left_y : right_y;
    // The upper separator can be drawn only now, because its lower end depends on the longer of
    // the two columns.
    Add_Line_to_View_Area(slot, x + 472, y0 - step, x + 472, lower - step, sc.grey);
    Add_Line_to_View_Area(slot, x, lower, right - 10, lower, sc.grey);
    lower += step;
    const int parameters_y = lower;
    Add_Text_to_View_Area(slot, x, lower, "Nachweisparameter", Sheet_Style_B, text, 0);
    left_y = lower + step;
    // A plug weld has no choice of method, so without loads there is nothing to enter here. With
    // loads it takes the other branch, where its load form is fixed.
    if (kind == WELD_PLUG && !loads) {
        Add_Text_to_View_Area(slot, x, left_y, "keine Parameter erforderlich", Sheet_Style_C, text,
                              0);
        left_y += step;
    } else {
        if (fillet_or_butt || kind == WELD_SLOT) {
            entry = _Entry(editable);
            Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "Richtungsbezogenes Verfahren",
                                          Sheet_Style_C, text, 1, &s.directional, entry);
            left_y += small_step;
            Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "Vereinfachtes Verfahren",
                                          Sheet_Style_C, text, 0, &s.directional, entry);
            left_y += step;
        }
        // Stresses can be entered with the directional method only. When the simplified method is
        // chosen while stresses are selected, the load form falls back to forces in the weld root,
        // so that one of the offered buttons is still set. This must happen before the load rows
        // below test load_kind.
        if (!s.directional && k->load_kind == WELD_LOAD_STRESSES)
            k->load_kind = WELD_LOAD_PER_LENGTH;
        // Plug welds know only the forces in the plate. This comes after the fallback above and
        // overrides it.
        if (kind == WELD_PLUG)
            k->load_kind = WELD_LOAD_FORCES;
    }
    if (loads) {
        const int two_sided = k->sides == 0;
        // Without a total weld length the root forces are entered per unit length in kN/cm; with a
        // length they are whole forces in kN. The unit and the note beside the field both follow
        // from this flag.
        const int per_length = Weld_Page_Total_Length(k) <= 0.0;
        const char *root_unit = per_length ? "kN/cm" : "kN";
        Load_Rows rows{slot, x, text, unit};
        left_y += 5;
        // This entry serves the force fields and is enabled only while this load form is chosen.
        // The radio button gets a separate entry that depends on editable alone, otherwise the
        // user could not switch back to this form.
        entry = _Entry(editable && k->load_kind == WELD_LOAD_FORCES);
        if (kind == WELD_PLUG)
            Add_Text_to_View_Area(slot, x, left_y, "Bemessungsschnittgrößen im Anschlussblech 2",
                                  Sheet_Style_C, text, 0);
        else
            Add_Radio_Button_to_View_Area(slot, x + 20, left_y,
                                          "Bemessungsschnittgrößen im Anschlussblech 2",
                                          Sheet_Style_C, text, WELD_LOAD_FORCES, &k->load_kind,
                                          _Entry(editable));
        left_y += step;
        if (k->load_kind == WELD_LOAD_FORCES) {
            // Forces in the plate must be spread over the weld length, so a length under 0.1 mm
            // brings a red notice that no check is made. The gaps in the text leave room for the
            // subscript, which is a separate item 2 px lower.
            if (k->weld.l_w < 0.1 && fillet_or_butt) {
                Add_Text_to_View_Area(slot, x + 20, left_y,
                                      "Schweißnahtlänge l  = 0  \x88  kein Nachweis !!",
                                      Sheet_Style_C, sc.red, 0);
                Add_Text_to_View_Area(slot, x + 132, left_y + 2, "w", Sheet_Style_D, sc.red, 0);
                left_y += step;
            }
            // One-sided welds only. Eccentricity is offered with the directional method. The note
            // about checking one side shows with the simplified method, or while the eccentricity
            // box is clear; in the second case it moves down one small step to stand below the
            // box.
            if (fillet_or_butt && k->sides > 0) {
                left_y += small_step;
                if (s.directional) {
                    Add_Check_Box_to_View_Area(
                        slot, x + 40, left_y,
                        "Zusatzspannungen aus Lastexzentrizität berücksichtigen", Sheet_Style_C,
                        text, &s.eccentricity, entry);
                }
                if (!s.eccentricity || !s.directional) {
                    if (s.directional)
                        left_y += small_step;
                    Add_Text_to_View_Area(
                        slot, x + 20, left_y,
                        "beidseitige Schweißnaht, Nachweisführung nur für eine Seite",
                        Sheet_Style_C, editable ? sc.brown : sc.grey, 0);
                }
                left_y += step;
            }
            // Each line of the table gives one input row, and all five share the entry made above.
            // The values are pointers into the record, so the fields edit it directly.
            struct Force {
                const char *label, *symbol, *sub, *unit;
                double *value;
            } forces[] = {
                {"Normalkraft", "N", "Ed", "kN", &k->N_Ed},
                {"Biegemoment senkrecht zur Nahtachse", "M", "\x87,Ed", "kNm", &k->M_s_Ed},
                {"Querkraft parallel zur Nahtachse", "V", "\x86,Ed", "kN", &k->V_p_Ed},
                {"Biegemoment parallel zur Nahtachse", "M", "\x86,Ed", "kNm", &k->M_p_Ed},
                {"Querkraft senkrecht zur Nahtachse", "V", "\x87,Ed", "kN", &k->V_s_Ed},
            };
            for (const Force &f : forces) {
                rows.Row(left_y, f.label, f.symbol, f.sub, 290, f.value, nullptr, f.unit, nullptr,
                         entry);
                left_y += step;
            }
        }
        if (kind != WELD_PLUG) {
            // Forces in the weld root.
            entry = _Entry(editable && k->load_kind == WELD_LOAD_PER_LENGTH);
            Add_Radio_Button_to_View_Area(slot, x + 20, left_y,
                                          s.directional ? "Bemessungskräfte in der Nahtwurzel"
                                                        : "Bemessungskraft in der Nahtwurzel",
                                          Sheet_Style_C, sc.black, WELD_LOAD_PER_LENGTH,
                                          &k->load_kind, _Entry(editable));
            // With both sides welded, the value entered is the total for the two seams, which this
            // small addition to the button text says. Its x depends on the method because the
            // button text is longer in the plural.
            if (two_sided)
                Add_Text_to_View_Area(slot, x + (s.directional ? 240 : 230), left_y + 2,
                                      "(gesamt)", Sheet_Style_D, text, 0);
            const char *length_note = !per_length ? nullptr
                                      : two_sided ? "bezogen auf die gesamte wirksame Nahtlänge"
                                                  : "bezogen auf die wirksame Nahtlänge";
            // Three cases: the simplified method takes one resultant force, placed on the line of
            // the radio button, which serves as its label; the directional method takes three
            // components on lines of their own; and when another load form is chosen, just the
            // button remains and the next one moves up to a small step below.
            if (k->load_kind == WELD_LOAD_PER_LENGTH && !s.directional) {
                rows.Row(left_y, nullptr, "F", "w,Ed", 288, &k->F_w_Ed_given, Take_Absolute_Value,
                         root_unit, length_note, entry);
                left_y += step;
            } else if (k->load_kind == WELD_LOAD_PER_LENGTH) {
                left_y += step;
                // The force is split by direction to the weld axis and by whether it acts normal
                // to the weld face or within it. Two rows have the same label, so the note under
                // each is what tells them apart.
                struct Root {
                    const char *label, *symbol, *sub, *note;
                    double *value;
                } roots[] = {
                    {"Kraft senkrecht zur Nahtachse", "F(\xCC )", "\x87",
                     "senkrecht zur Nahtfläche", &k->F_sigma_perp},
                    {"Kraft senkrecht zur Nahtachse", "F(\xD6 )", "\x87", "in der Nahtfläche",
                     &k->F_tau_perp},
                    {"Kraft parallel zur Nahtachse", "F(\xD6 )", "\x86", "in der Nahtfläche",
                     &k->F_tau_par},
                };
                for (const Root &r : roots) {
                    rows.Row(left_y, r.label, r.symbol, r.sub, 299, r.value, nullptr, root_unit,
                             nullptr, entry);
                    Add_Text_to_View_Area(slot, x + 20, left_y + 12, r.note, Sheet_Style_D, text,
                                          0);
                    left_y += step;
                }
            } else {
                left_y += small_step;
            }
            // The stress form belongs to the directional method, in line with the fallback of
            // load_kind above.
            if (s.directional) {
                int stresses = k->load_kind == WELD_LOAD_STRESSES;
                entry = _Entry(editable && stresses);
                Add_Radio_Button_to_View_Area(slot, x + 20, left_y,
                                              "Bemessungsspannungen in der Nahtebene",
                                              Sheet_Style_C, sc.black, WELD_LOAD_STRESSES,
                                              &k->load_kind, _Entry(editable));
                if (two_sided)
                    Add_Text_to_View_Area(slot, x + 270, left_y + 2, "(gesamt)", Sheet_Style_D,
                                          text, 0);
                // Stresses are already related to the weld area, so an entered weld length has no
                // effect on them; the note says so when there is one. Slot welds have no such
                // length row.
                if (stresses && kind != WELD_SLOT && k->weld.l_w > 0.1) {
                    int note = editable ? sc.blue : sc.grey;
                    Add_Text_to_View_Area(slot, x + 20, left_y + 12, "l    nicht relevant",
                                          Sheet_Style_D, note, 0);
                    Add_Text_to_View_Area(slot, x + 23, left_y + 14, "w", Sheet_Style_D, note, 0);
                }
                left_y += step;
                if (stresses) {
                    struct Stress {
                        const char *label, *symbol, *sub, *note;
                        double *value;
                    } rows_2[] = {
                        {"Spannung senkrecht zur Nahtachse", "\xCC", "\x87,Ed",
                         "senkrecht zur Nahtfläche", &k->sigma_perp},
                        {"Spannung senkrecht zur Nahtachse", "\xD6", "\x87,Ed",
                         "in der Nahtfläche", &k->tau_perp},
                        {"Spannung parallel zur Nahtachse", "\xD6", "\x86,Ed", "in der Nahtfläche",
                         &k->tau_par},
                    };
                    for (const Stress &r : rows_2) {
                        rows.Row(left_y, r.label, r.symbol, r.sub, 290, r.value, nullptr,
                                 "kN/cm\xFD", r.note, entry);
                        // The stress rows stand 5 px closer than others, and the 5 px added after
                        // the loop give the last one its full step. With a step of 25 the three
                        // rows take 3 * 20 + 5 = 65 px.
                        left_y += step - 5;
                    }
                    left_y += 5;
                }
            }
        }
        // The utilisation limit is left out of a page that cannot be edited.
        if (editable) {
            Add_Line_to_View_Area(slot, x, left_y, x + 462, left_y, sc.grey);
            left_y += step;
            Add_Max_Utilisation_Line(slot, x, x + 280, x + 290, x + 330, left_y, &k->U_max);
            left_y += step;
        }
    }

    // Right column: the preview, and the internal forces' picture.
    Add_Painter_to_View_Area(slot, x + 492, parameters_y, right - 10, parameters_y + 200, k,
                             Paint_Weld_Connection_Preview);
    // The painter was given 200 px, but the column goes on below the height the painter reports,
    // which can be smaller because it shrinks its frame to the picture. For failing input the
    // height is 0.
    right_y = parameters_y + Single_Check_Preview_Height;
    // The picture explains the five internal forces, so it appears only while these are the chosen
    // input. It is 150 px high, and right_y advances by the same amount.
    if (fillet_or_butt && loads && k->load_kind == WELD_LOAD_FORCES) {
        Add_Bitmap_to_View_Area(slot, "schweisslast.bmp", x + 647, right_y - 10, x + 937,
                                right_y + 140, sc.white);
        right_y += 150;
    }
    right_y += step;
    // The page ends below the longer column; the lower separator and the returned y both use this
    // value.
    int end = left_y > right_y ? left_y : right_y;
    Add_Line_to_View_Area(slot, x + 472, parameters_y, x + 472, end - step, sc.grey);
    _Entry(editable);
    *y = end;
    return end;
}

// Preview.

static void _Slot_Shape(int x_c, int y_c, int q, int d, int fill) {
    const int black = Screen_Colours.black;
    if (d < 1)
        return;
    Fill_Pixel_Rectangle(x_c - q / 2, y_c - d / 2, x_c + q / 2, y_c + d / 2, fill);
    Draw_Pixel_Circle_Segment(x_c - q / 2, y_c, d / 2, 270.0, 180.0, fill, 1);
    Draw_Pixel_Circle_Segment(x_c + q / 2, y_c, d / 2, 90.0, 180.0, fill, 1);
    Draw_Pixel_Line(x_c - q / 2, y_c - d / 2, x_c + q / 2, y_c - d / 2, black, 1);
    Draw_Pixel_Line(x_c - q / 2, y_c + d / 2, x_c + q / 2, y_c + d / 2, black, 1);
}

// A plate of the plan outlined in black but for one dashed edge (left or right).
static void _Plan_Plate(int x1, int y1, int x2, int y2, int fill, int dashed_left) {
    const int black = Screen_Colours.black;
    Fill_Pixel_Rectangle(x1, y1, x2, y2, fill);
    Draw_Pixel_Line(x1, y1, x2, y1, black, 1);
    Draw_Pixel_Line(x1, y2, x2, y2, black, 1);
    pxFgc(black);
    int dashed = dashed_left ? x1 : x2, solid = dashed_left ? x2 : x1;
    Draw_Pixel_Line(solid, y1, solid, y2, black, 1);
    // The dashed edge needs the line style set directly; it goes back to 0 afterwards, or later
    // lines would be dashed too.
    pxSLn(3);
    pxLine(dashed, y1, dashed, y2);
    pxSLn(0);
}

// Works in four steps: check the input, find the width W and height H of the picture in mm, derive
// one scale for both directions, and draw the section or, for slot and plug welds, the plan. The
// const is cast away because the record leaves page form for the duration. Every return after the
// Store call must therefore be preceded by the matching Load call.
void Paint_Weld_Connection_Preview(int x1, int y1, int x2, int y2, const void *record) {
    Weld_Connection *k = (Weld_Connection *)record;
    if (!k)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    Store_Weld_Connection_Page_State(k);
    int saved_refresh = Refresh_Mode;
    Refresh_Mode = 1; // the checks show no message boxes
    Check_Weld_Connection_Input(k, nullptr, 0, 0);
    int failed = Check_Weld_Connection_Input(k, nullptr, 0, 0);
    Refresh_Mode = saved_refresh;
    // Cleared before the first possible exit, so a preview that is not drawn to scale reports no
    // height.
    Single_Check_Preview_Height = 0;
    if (failed) {
        Draw_Preview_Input_Error(x1, y1);
        Load_Weld_Connection_Page_State(k);
        return;
    }
    const Weld &w = k->weld;
    double angle = w.theta;
    double q = angle * 0.017453292519943295;
    double cosine = cos(q / 2.0);
    // kk turns the throat into the leg length of a fillet weld: at 90 degrees it is 1 / cos 45 =
    // 1.414, so a = 5 mm gives a leg of 7.07 mm. The test keeps the division away from a zero
    // cosine.
    double kk = cosine != 0.0 ? 1.0 / cosine : 0.0;
    // A weld on the right sees the supplementary angle between the plates: an opening angle of 60
    // degrees on the left is 120 on the right, and kk grows from 1.155 to 2.
    if (k->sides == 2) {
        q = M_PI - q;
        cosine = cos(q / 2.0);
        kk = cosine != 0.0 ? 1.0 / cosine : 0.0;
    }
    double t_1 = k->plate_1.t, t_2 = k->plate_2.t;
    double t_p = w.kind == WELD_FILLET && k->packing ? k->t_p : 0.0;
    double W = 0.0, H = 0.0, depth = 0.0, leg = 0.0, shift = 0.0, u = 0.0;
    int in_line = 0, plate_2_thinner = 0;
    // A butt weld with an angle of practically zero joins two plates in line. The thinner plate
    // sets the depth of a full-penetration weld, the thicker one the picture: t_1 = 10 and t_2 = 8
    // give depth 8, H = 10 and W = 30. Equal plates count as plate 2 being thinner.
    if (w.kind == WELD_BUTT && angle < 0.001) {
        in_line = 1;
        plate_2_thinner = t_2 <= t_1;
        double t_min = plate_2_thinner ? t_2 : t_1, t_max = plate_2_thinner ? t_1 : t_2;
        depth = w.full_penetration ? t_min : w.a;
        H = t_max;
        W = 3.0 * t_max;
    } else if (w.kind == WELD_BUTT || w.kind == WELD_FILLET) {
        if (w.kind == WELD_BUTT) {
            depth = w.full_penetration ? t_2 : w.a;
        } else {
            depth = w.a;
            leg = kk * w.a;
        }
        // v is the height the weld reaches up plate 2, compared here with the packing. Example at
        // 90 degrees with a = 5, t_1 = 10, t_2 = 8 and t_p = 10: v = 7.07 is less than 10, so
        // shift = 10, u = max(8.49, 15) + 10 = 25, H = 45 and W = 58.
        double v = sin(q) * depth * kk;
        // A weld that does not reach over the packing plate is drawn lifted onto it.
        shift = v < t_p - 0.001 ? 2.0 * depth : 0.0;
        u = fmax(1.2 * leg, 1.5 * t_1) + shift;
        H = t_1 + t_p + u;
        W = 2.0 * u + t_2;
    } else {
        // Slot and plug welds are shown in plan, sized from the hole: d = 20 and l = 60 give H =
        // 40 and W = 120.
        H = 2.0 * w.d;
        W = w.l + 3.0 * w.d;
    }
    // Written as a negated test so that a W or H that is not a number is turned away as well. The
    // frame must exceed the two 10 px margins, or the scale would be zero or negative.
    if (!(W >= 1.0 && H >= 1.0) || x2 - x1 <= 20 || y2 - y1 <= 20) {
        Load_Weld_Connection_Page_State(k);
        return;
    }
    double s_x = (x2 - x1 - 20) / W, s_y = (y2 - y1 - 20) / H;
    // The smaller scale fits both directions, and the frame then shrinks in the other one. For 320
    // x 200 px with W = 58 and H = 45 the scales are 5.17 and 4, so s = 4 and the frame becomes 58
    // * 4 + 20 = 252 px wide.
    double s = s_x < s_y ? s_x : s_y;
    if (s_y <= s_x)
        x2 = (int)(W * s + x1 + 20);
    else
        y2 = (int)(H * s + y1 + 20);
    Single_Check_Preview_Height = y2 - y1;
    Draw_Pixel_Box(x1, y1, x2, y2, -1, 1, sc.environment);
    auto px = [s](double v) { return Round_To_Pixel(v * s); };
    const int x_c = (x1 + x2) / 2;
    if (in_line) {
        int T1 = px(t_1), T2 = px(t_2), half = px(1.5 * (t_1 > t_2 ? t_1 : t_2));
        int base = y2 - 10;
        Draw_Weld_Preview(x_c, base, T1, half, T2, half, 0, 1, 2, 0.0, 1, 1, 1);
        // The weld's y starts at the thickness of the thinner plate above the base and comes down
        // by the weld depth. With full penetration both are equal, so it lies on the base line.
        Draw_Butt_Weld_Preview(x_c, base - (plate_2_thinner ? T2 : T1) + px(depth), 0, px(depth),
                               0, 0.0, k->sides, w.kind, w.full_penetration, 1, 1);
    } else if (w.kind == WELD_FILLET || w.kind == WELD_BUTT) {
        int T1 = px(t_1), T2 = px(t_2), TP = px(t_p);
        // Plate 1 lies at the bottom, above the margin, so base is its upper face. The packing
        // thickness TP is counted up from there, and plate 2 takes the height left to the upper
        // margin.
        int base = y2 - T1 - 10;
        // Same supplementary angle as in the size calculation above; the two must agree or the
        // weld would not fit its frame. A zero angle is drawn as an upright plate.
        double theta = k->sides == 2 ? 180.0 - angle : angle;
        if (theta < 0.001)
            theta = 90.0;
        Draw_Weld_Preview(x_c, base, T1, px(W), T2, base - TP - (y1 + 10), TP, 1, 2, theta, 1, 0, 0);
        Draw_Butt_Weld_Preview(x_c, base - TP, T2, px(depth), px(leg), theta, k->sides, w.kind,
                               w.full_penetration, 1, 1);
    } else {
        // l is the overall length of the hole, so the centres of its round ends are Q = L - D
        // apart. A length below the diameter gives Q = 0 and a round hole.
        int y_c = (y1 + y2) / 2, D = px(w.d), L = px(w.l), Q = L - D;
        if (Q < 0)
            Q = 0;
        _Plan_Plate(x_c - Q / 2 - 3 * D / 2, y_c - D, x_c + Q / 2 + D, y_c + D, sc.pale_blue, 1);
        // Drawn second, this plate covers the first one and carries the label "Blech 1". The hole
        // comes after both, since each plate is filled completely.
        _Plan_Plate(x_c - Q / 2 - D, y_c - 3 * D / 4, x_c + Q / 2 + 3 * D / 2, y_c + 3 * D / 4,
                    sc.light_blue, 0);
        _Slot_Shape(x_c, y_c, Q, D, sc.pale_green);
        if (w.kind == WELD_SLOT) {
            // The fillet weld of a slot runs round the inside of the hole with a leg of 1.414 * a,
            // 7.07 mm for a = 5. An inner slot with the same Q in the colour of the plate below
            // leaves a ring of even width. If the legs meet, the inner diameter falls below 1 and
            // the hole stays filled with weld.
            int inset = px(1.4142135623730951 * w.a);
            _Slot_Shape(x_c, y_c, Q, D - 2 * inset, sc.pale_blue);
            Draw_Marked_Distance(x_c + 15, y_c - D / 2, x_c + 15, y_c - D / 2 + inset, nullptr, 1);
            pxText(x_c + 19, y_c - D / 2 + inset / 2 + 3, "a", -1);
        }
        Draw_Marked_Distance(x_c, y_c - D / 2, x_c, y_c + D / 2, nullptr, 1);
        pxText(x_c + 4, y_c + 3 + D / 4, "d", -1);
        Draw_Marked_Distance(x_c - L / 2, y_c, x_c + L / 2, y_c, nullptr, 0);
        pxText(x_c - L / 4, y_c - 2, "l", -1);
        pxText(x_c + Q / 2 + 3 * D / 4, y_c + 3, "Blech 1", -1);
    }
    Load_Weld_Connection_Page_State(k);
}
