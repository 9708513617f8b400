/*
 * Lays out the input page of a connection with bolts, rivets or a pin and paints its section to
 * scale. The builder places the fastener and the plates on top, then the parameters on the left
 * and tension, pin requirements, utilisation and preview on the right. The fastener kind decides
 * which rows exist, while the chosen categories mostly decide which of them are enabled. Some
 * choices live in the record and others in Bolted_Page_State, which the painter stores into the
 * record before checking and loads again before returning. The preview height left by the painter
 * enters the page's end.
 */
#include "pages/bolted_connection_page.h"

#include "base/run_mode.h"
#include "fastener/bolted_connection.h"
#include "pages/fastener_page.h"
#include "pages/fastener_preview.h"
#include "pages/page_states.h"
#include "pages/plate_pages.h"
#include "pages/single_check_pages.h"
#include "platform/ruvowin.h"
#include "screen/pixel_primitives.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Static, so that the lists handed to the drop-downs outlive the build call.
static Drop_Down_Entry _shear[4], _tension[3], _friction[4];

// Adds a new field state on each call and returns its address in the shared array. Widgets given
// the same pointer switch together, so a group with its own condition needs its own call.
static int *_Entry(int on) {
    return &Sheet_Fields.state[Add_Sheet_Field(on ? Field_Enabled : Field_Disabled)];
}

namespace {

// One row of the lower left part: label, symbol with subscript, number field, unit.
struct Rows {
    int slot, x;
    // Offsets from x for the left column. A row with other positions uses a changed copy, so the
    // defaults stay valid for the rows after it.
    int symbol_x = 250, sub_x = 258, field_x = 310, unit_x = 375;
    // Adds one complete row at height y and binds its field directly to *value. The callback is
    // set right after the field because that call names no field. The enabled pointer controls the
    // input only; the matching grey has to come in through colour.
    void Row(int y, int label_x, const char *label, const char *symbol, const char *sub,
             double *value, const char *format, View_Change_Fct check, const char *unit,
             int colour, int unit_colour, int *enabled) const {
        // A null label leaves the space free for callers that have already written their own text
        // there.
        if (label)
            Add_Text_to_View_Area(slot, x + label_x, y, label, Sheet_Style_C, colour, 0);
        Add_Text_to_View_Area(slot, x + symbol_x, y, symbol, Sheet_Style_C, colour, 0);
        Add_Text_to_View_Area(slot, x + sub_x, y + 2, sub, Sheet_Style_D, colour, 0);
        Add_Float_Field_to_View_Area(slot, x + field_x, y, value, format, Sheet_Style_C, colour,
                                     enabled);
        Set_Last_Field_Callback(slot, check);
        Add_Text_to_View_Area(slot, x + unit_x, y, unit, Sheet_Style_C, unit_colour, 0);
    }
};

} // namespace

// Refilled at each build so that the entries take the current screen colours. Entry 0 of the shear
// and tension lists is the red "--" for no category, which is why the page tests for a category
// above 0. The friction list has no such entry: its index 0 is class A.
static void _Fill_Lists(void) {
    const Screen_Colour_Set &sc = Screen_Colours;
    const char *shear[4] = {"--", " A", " B", " C"};
    for (int i = 0; i < 4; i++)
        _shear[i] = {i ? sc.black : sc.red, shear[i]};
    const char *tension[3] = {"--", " D", " E"};
    for (int i = 0; i < 3; i++)
        _tension[i] = {i ? sc.black : sc.red, tension[i]};
    const char *friction[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; i++)
        _friction[i] = {sc.black, friction[i]};
}

int Build_Bolted_Connection_Page(Bolted_Connection *c, int slot, int x, int *y, int step,
                                 int small_step, int right, int editable) {
    // Without a record the cursor is returned unchanged, and without a cursor the result is 0.
    if (!c || !y)
        return y ? *y : 0;
    const Screen_Colour_Set &sc = Screen_Colours;
    Bolted_Connection_Page_State &s = Bolted_Page_State;
    const int y0 = *y;
    const int kind = c->fastener.kind;
    const int pin = kind == FASTENER_PIN, rivet = kind == FASTENER_RIVET;
    const int loads = c->forces_given != 0;
    // Black only if the page is editable and the row applies. It is the counterpart of
    // _Entry(editable && on); both need the same condition, or a field would look enabled and
    // refuse input, or the reverse.
    auto colour = [&](int on) { return editable && on ? sc.black : sc.grey; };
    const int text = colour(1), unit = editable ? sc.grey_160 : sc.grey;
    _Fill_Lists();

    // Upper left: the fastener.
    int left_y = y0;
    // Left and right columns advance their own cursors from y0, and the longer one later sets
    // where the lower part begins.
    Edit_Fastener_Page(&c->fastener, slot, x, &left_y, step, small_step, 0, editable, 0, 1);

    // Upper right: the connected plates.
    int plate_flags = 0x44 | (c->print_material_bands ? 0 : PLATE_PAGE_MATERIAL);
    // The returned width also positions the packing thickness further down, at x + 492 + w.
    int w = Set_Plate_Label_Mode(0);
    int right_y = y0;
    Add_Text_to_View_Area(slot, x + 492, right_y, "Anschlussbleche", Sheet_Style_B, text, 0);
    right_y += step;
    int *entry = _Entry(editable);
    // The longer label of an eye bar gets 90 pixels before the plate fields, the label of a plate
    // 60.
    int plate_x = pin ? x + 582 : x + 552;
    Add_Text_to_View_Area(slot, x + 492, right_y, pin ? "Augenstab 1:" : "Blech 1:",
                          Sheet_Style_C, text, 0);
    // Only a pin connection can leave out plate 1, whereas plate 2 has this box for any fastener
    // kind. Both ticks go to the page state, not to the record.
    if (pin)
        Add_Check_Box_to_View_Area(slot, x + 824, right_y, "ohne Nachweis", Sheet_Style_C, text,
                                   &s.eye_bar_1_unchecked, entry);
    Edit_Plate_Page(&c->plate_1, slot, plate_x, &right_y, step, 8, 0, editable, text,
                    plate_flags, "1");
    right_y += 5;
    Add_Text_to_View_Area(slot, x + 492, right_y, pin ? "Augenstab 2:" : "Blech 2:",
                          Sheet_Style_C, text, 0);
    entry = _Entry(editable);
    Add_Check_Box_to_View_Area(slot, x + 824, right_y, "ohne Nachweis", Sheet_Style_C, text,
                               &s.plate_2_unchecked, entry);
    Edit_Plate_Page(&c->plate_2, slot, plate_x, &right_y, step, 8, 0, editable, text,
                    plate_flags, "2");
    if (!pin) {
        right_y += 5;
        entry = _Entry(editable);
        Add_Check_Box_to_View_Area(slot, x + 512, right_y, "Futterblech", Sheet_Style_C, text,
                                   &c->packing, entry);
        // Unticking the box hides the thickness but does not clear it, so the old value returns
        // with the next tick; the preview counts it as 0 meanwhile.
        if (c->packing) {
            Add_Text_to_View_Area(slot, x + 587, right_y, "mit", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 492 + w + 30, right_y, "t", Sheet_Style_C, text, 0);
            Add_Text_to_View_Area(slot, x + 492 + w + 38, right_y + 2, "p", Sheet_Style_D, text,
                                  0);
            Add_Float_Field_to_View_Area(slot, x + 492 + w + 60, right_y, &c->t_p, "%6.1f",
                                         Sheet_Style_C, text, entry);
            Set_Last_Field_Callback(slot, Clamp_Non_Negative);
            Add_Text_to_View_Area(slot, x + 492 + w + 125, right_y, "mm", Sheet_Style_C, unit, 0);
        }
        // The line is used up whether or not the thickness is shown, so ticking the box does not
        // move what follows.
        right_y += step;
    }

    // Lower part.
    int lower = left_y > right_y ? left_y : right_y;
    Add_Line_to_View_Area(slot, x + 472, y0 - step, x + 472, lower - step, sc.grey);
    Add_Line_to_View_Area(slot, x, lower, right - 10, lower, sc.grey);
    lower += step;
    // Kept as the common top of both lower columns, since the left cursor moves on before the
    // right column is built.
    const int parameters_y = lower;
    Add_Text_to_View_Area(slot, x, lower, "Nachweisparameter", Sheet_Style_B, text, 0);
    left_y = lower + step;
    Rows rows{slot, x};
    // The category as it stands at the start of this build. The rows below follow a new choice in
    // the drop-down only when the page is built again.
    const int category = c->shear_category;
    if (pin) {
        entry = _Entry(editable);
        rows.Row(left_y, 0, "Lochspiel zw. den Anschlussblechen", "\xA3t", "", &c->gap_c, "%6.1f",
                 Clamp_Non_Negative, "mm", text, unit, entry);
        left_y += step;
        if (c->geometry_type > 0) {
            entry = _Entry(editable);
            Add_Text_to_View_Area(slot, x, left_y, "Abstand der Bolzenachse", Sheet_Style_C, text,
                                  0);
            Add_Text_to_View_Area(slot, x + 155, left_y, "vom Zugrand", Sheet_Style_C, text, 0);
            rows.Row(left_y, 0, nullptr, "e", "1", &c->e_11, "%6.1f", Clamp_Non_Negative, "mm",
                     text, unit, entry);
            // The pin page asks for one end distance and uses it for both eye bars. The copy is
            // made while building, so a newly entered e_11 reaches e_12 at the next build, and
            // even a page that is not editable writes to the record here.
            c->e_12 = c->e_11;
            left_y += step;
            Add_Text_to_View_Area(slot, x + 155, left_y, "zum seitl. Rand", Sheet_Style_C, text,
                                  0);
            rows.Row(left_y, 0, nullptr, "e", "2", &c->e_2, "%6.1f", Clamp_Non_Negative, "mm",
                     text, unit, entry);
            left_y += step;
        }
        if (loads) {
            Add_Text_to_View_Area(slot, x, left_y, "Belastung je Bolzen", Sheet_Style_B, text, 0);
            left_y += step;
            entry = _Entry(editable);
            rows.Row(left_y, 0, "Zugkraft im GZT", "F", "Ed", &c->F_v_Ed, "%6.1f",
                     Take_Absolute_Value, "kN", text, unit, entry);
            left_y += step;
            int replaceable = c->fastener.pin_replaceable != 0;
            // The serviceability force applies only to a replaceable pin. Otherwise the row stays
            // in place in grey, so the layout does not jump.
            entry = _Entry(editable && replaceable);
            rows.Row(left_y, 0, "Zugkraft im GZG", "F", "Ed,ser", &c->F_v_Ed_ser, "%6.1f",
                     Take_Absolute_Value, "kN", colour(replaceable), unit, entry);
            left_y += step;
        }
    } else {
        entry = _Entry(editable);
        // Both buttons write to c->n, the first the value 1 and the second 2; the preview draws
        // the second outer plate for 2.
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "einschnittiger Anschluss",
                                      Sheet_Style_C, text, 1, &c->n, entry);
        left_y += small_step;
        Add_Radio_Button_to_View_Area(slot, x + 20, left_y, "zweischnittiger Anschluss",
                                      Sheet_Style_C, text, 2, &c->n, entry);
        left_y += step;
        entry = _Entry(editable);
        Add_Text_to_View_Area(slot, x, left_y, "Kategorie der Scherverbindungen", Sheet_Style_C,
                              text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 310, left_y, _shear, Sheet_Style_C, 4, 4,
                                   &c->shear_category, entry);
        left_y += step;
        // The shear failure modes; the page offers no switch of its own for them.
        c->check_shear = c->check_bearing = c->check_slip = c->check_net_section = 1;
        // Any category above 0 counts as sheared and enables the shear plane, spacing and shear
        // force inputs.
        const int sheared = category > 0;
        // Rivets and injection bolts do not get this choice; for them the stored
        // thread_in_shear_plane is left as it is.
        if (kind == FASTENER_BOLT) {
            entry = _Entry(editable && sheared);
            Add_Radio_Button_to_View_Area(slot, x + 40, left_y, "Gewinde liegt in der Scherfuge",
                                          Sheet_Style_C, colour(sheared), 1,
                                          &s.thread_in_shear_plane, entry);
            left_y += small_step;
            Add_Radio_Button_to_View_Area(slot, x + 40, left_y, "Schaft liegt in der Scherfuge",
                                          Sheet_Style_C, colour(sheared), 0,
                                          &s.thread_in_shear_plane, entry);
            left_y += step;
        }
        entry = _Entry(editable && sheared);
        int spacing = editable && sheared ? sc.brown : sc.grey;
        Add_Text_to_View_Area(slot, x + 20, left_y, "In Kraftrichtung:", Sheet_Style_C, spacing,
                              0);
        left_y += step;
        // The pointers lead straight into the record, so the fields edit the distances themselves.
        // The first list runs in the direction of the force, the second across it.
        struct Spacing {
            const char *label, *symbol, *sub;
            double *value;
        } along[] = {{"Randabstand (Blech 1)", "e", "1,1", &c->e_11},
                     {"Randabstand (Blech 2)", "e", "1,2", &c->e_12},
                     {"Lochabstand", "p", "1", &c->p_1}},
          across[] = {{"Randabstand", "e", "2", &c->e_2}, {"Lochabstand", "p", "2", &c->p_2}};
        for (const Spacing &r : along) {
            rows.Row(left_y, 40, r.label, r.symbol, r.sub, r.value, "%6.1f", Clamp_Non_Negative,
                     "mm", spacing, unit, entry);
            left_y += step;
        }
        Add_Text_to_View_Area(slot, x + 20, left_y, "Quer zur Kraftrichtung:", Sheet_Style_C,
                              spacing, 0);
        left_y += step;
        for (const Spacing &r : across) {
            rows.Row(left_y, 40, r.label, r.symbol, r.sub, r.value, "%6.1f", Clamp_Non_Negative,
                     "mm", spacing, unit, entry);
            left_y += step;
        }
        // The box can be ticked only in single shear with a category chosen and no spacing p_1.
        // With n = 1 and p_1 = 0 it is enabled, with p_1 = 70 it turns grey. Disabling does not
        // remove a tick already set.
        int one_row = sheared && c->n == 1 && c->p_1 < 0.001;
        entry = _Entry(editable && one_row);
        Add_Check_Box_to_View_Area(
            slot, x + 40, left_y,
            "einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung",
            Sheet_Style_C, colour(one_row), &s.single_row, entry);
        left_y += step;
        if (!rivet) {
            // The slip class needs category B or C, the net area just below only C. Rivets skip
            // both rows entirely.
            int slip = category == SHEAR_CATEGORY_B || category == SHEAR_CATEGORY_C;
            entry = _Entry(editable && slip);
            Add_Text_to_View_Area(slot, x + 20, left_y, "Gleitflächenklasse", Sheet_Style_C,
                                  colour(slip), 0);
            Add_Drop_Down_to_View_Area(slot, x + 310, left_y, _friction, Sheet_Style_C, 4, 4,
                                       &c->slip_class, entry);
            left_y += step;
            int net = category == SHEAR_CATEGORY_C;
            entry = _Entry(editable && net);
            // A copy, because the force rows further down still need the normal offsets. The field
            // starts 16 pixels further left to hold the wider "%8.3f" number, while the unit stays
            // in its column.
            Rows wide = rows;
            wide.sub_x = 260;
            wide.field_x = 294;
            wide.Row(left_y, 20, "Nettoquerschnitt im kritischen Schnitt", "A", "net", &c->A_net,
                     "%8.3f", Clamp_Non_Negative, "cm\xFD", colour(net), unit, entry);
            left_y += step;
        }
        entry = _Entry(editable && sheared);
        Add_Check_Box_to_View_Area(slot, x + 40, left_y, "Loch-/Randabstände nicht überprüfen",
                                   Sheet_Style_C, sc.black, &c->no_spacing_check, entry);
        left_y += step;
        if (loads) {
            Add_Text_to_View_Area(slot, x, left_y,
                                  rivet ? "Belastung je Niet" : "Belastung je Schraube",
                                  Sheet_Style_B, text, 0);
            left_y += step;
            // The on member ties each force to its category: F_v_Ed to any category, F_v_Ed_ser to
            // B and the sum to C. For category C the first and third rows are enabled and the
            // second is grey. The sum's longer symbol pushes its subscript from 258 to 270.
            struct Force {
                const char *label, *symbol, *sub;
                double *value;
                int on;
                int symbol_x, sub_x;
            } forces[] = {
                {"Abscherkraft im GZT", "F", "v,Ed", &c->F_v_Ed, sheared, 250, 258},
                {"Abscherkraft im GZG", "F", "v,Ed,ser", &c->F_v_Ed_ser,
                 category == SHEAR_CATEGORY_B, 250, 258},
                {"Summe aller Abscherkräfte", "\xB2 F", "v,Ed", &c->sum_F_v_Ed,
                 category == SHEAR_CATEGORY_C, 250, 270},
            };
            for (const Force &f : forces) {
                entry = _Entry(editable && f.on);
                Rows r = rows;
                r.symbol_x = f.symbol_x;
                r.sub_x = f.sub_x;
                r.Row(left_y, 0, f.label, f.symbol, f.sub, f.value, "%6.1f", Take_Absolute_Value,
                      "kN", colour(f.on), unit, entry);
                left_y += step;
            }
        }
    }

    // Right column below the parameters' heading.
    right_y = parameters_y + step;
    // An injection bolt matches neither this branch nor the pin's, so its right column goes
    // straight on to the utilisation and the preview.
    if (kind == FASTENER_BOLT || rivet) {
        entry = _Entry(editable);
        Add_Text_to_View_Area(slot, x + 492, right_y, "Kategorie der Zugverbindungen",
                              Sheet_Style_C, text, 0);
        Add_Drop_Down_to_View_Area(slot, x + 802, right_y, _tension, Sheet_Style_C, 4, 3,
                                   &c->tension_category, entry);
        right_y += step;
        // Set by building the page, not by an input; the tension category alone is left to the
        // user.
        c->check_punching = c->check_tension = 1;
        if (loads) {
            Add_Text_to_View_Area(slot, x + 492, right_y,
                                  rivet ? "Belastung je Niet" : "Belastung je Schraube",
                                  Sheet_Style_B, text, 0);
            right_y += step;
            // The values fill the members in order: symbol at 742, subscript at 750, field at 802
            // and unit at 867. A new member placed between them in Rows would shift these
            // positions.
            Rows r{slot, x, 742, 750, 802, 867};
            int tension = c->tension_category > 0;
            entry = _Entry(editable && tension);
            r.Row(right_y, 492, "Zugkraft", "F", "t,Ed", &c->F_t_Ed, "%6.1f", Take_Absolute_Value,
                  "kN", colour(tension), unit, entry);
            right_y += step;
            // The serviceability tension needs both a tension category and shear category B; with
            // either missing the row is grey.
            int serviceability = tension && category == SHEAR_CATEGORY_B;
            entry = _Entry(editable && serviceability);
            r.Row(right_y, 492, "Zugkraft im GZG", "F", "t,Ed,ser", &c->F_t_Ed_ser, "%6.1f",
                  Take_Absolute_Value, "kN", colour(serviceability), unit, entry);
            right_y += step;
        }
        if (kind == FASTENER_BOLT) {
            // Block tearing and the angle connected by one leg need areas this page does
            // not ask for.
            c->check_block_tearing = 0;
            c->check_angle = 0;
            Add_Line_to_View_Area(slot, x + 492, right_y, right - 10, right_y, sc.grey);
            right_y += step;
        }
    } else if (pin) {
        entry = _Entry(editable);
        Add_Check_Box_to_View_Area(slot, x + 512, right_y,
                                   "Geometrische Anforderungen an die Augenstäbe", Sheet_Style_C,
                                   text, &s.requirements_on, entry);
        right_y += step;
        // The two options exist only while the box above is ticked, so the right column grows by
        // small_step + step. The chosen option stays in the page state when they are hidden.
        if (s.requirements_on) {
            Add_Radio_Button_to_View_Area(
                slot, x + 532, right_y, "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben",
                Sheet_Style_C, text, 1, &s.requirement_option, entry);
            right_y += small_step;
            Add_Radio_Button_to_View_Area(slot, x + 532, right_y,
                                          "Möglichkeit B: Geometrie ist vorgegeben", Sheet_Style_C,
                                          text, 2, &s.requirement_option, entry);
            right_y += step;
        }
        Add_Line_to_View_Area(slot, x + 492, right_y, right - 10, right_y, sc.grey);
        right_y += step;
    }
    if (editable && loads) {
        Add_Max_Utilisation_Line(slot, x + 492, x + 742, x + 752, x + 802, right_y,
                                 &c->results.U_max);
        right_y += step;
        // Compares with the whole mask, so the warning appears only if all bits of
        // BOLTED_GEOMETRY_FAILED are set.
        if ((c->status & BOLTED_GEOMETRY_FAILED) == BOLTED_GEOMETRY_FAILED) {
            Add_Text_to_View_Area(slot, x + 742, right_y, "Geometrie !!", Sheet_Style_B, sc.red,
                                  0);
            right_y += step;
        }
        Add_Line_to_View_Area(slot, x + 492, right_y, right - 10, right_y, sc.grey);
        right_y += step;
    }
    Add_Painter_to_View_Area(slot, x + 492, right_y, right - 10, right_y + 200, c,
                             Paint_Bolted_Connection_Preview);
    // Uses the height the painter last recorded, not the 200 pixels offered to it. After a paint
    // that stopped without a drawing this can be 0, and the left column then usually decides the
    // end.
    int end = right_y + Single_Check_Preview_Height + step;
    if (left_y > end)
        end = left_y;
    Add_Line_to_View_Area(slot, x + 472, parameters_y, x + 472, end - step, sc.grey);
    _Entry(editable);
    *y = end;
    return end;
}

// Preview.

namespace {

// A plate from xa to xb between ya and yb, cut open around the fastener axes.
void Plate_With_Holes(int xa, int xb, int ya, int yb, const int *axes, int n, int half, int fill) {
    // Each hole closes the piece to its left and the final pass closes the one up to xb. From 0 to
    // 100 with axes 30 and 70 and half = 5, the pieces are 0 to 25, 35 to 65 and 75 to 100. The
    // axes have to be in ascending order, as from only moves on to the hole just passed.
    int from = xa;
    for (int i = 0; i <= n; i++) {
        int to = i < n ? axes[i] - half : xb;
        // A hole wholly outside the plate must not move the start of the next piece. For a plate
        // from 50 and an axis at 30 with half = 5, the hole ends at 35 and is passed over.
        if (i < n && (axes[i] + half <= xa || axes[i] - half >= xb))
            continue;
        // Nothing is drawn when a hole cuts the plate's edge or touches the hole before it, since
        // the piece between them has no width.
        if (to > from)
            Draw_Pixel_Box(from, ya, to < xb ? to : xb, yb, fill, 1, Screen_Colours.black);
        if (i < n)
            from = axes[i] + half;
    }
}

} // namespace

void Paint_Bolted_Connection_Preview(int x1, int y1, int x2, int y2, const void *record) {
    Bolted_Connection *c = (Bolted_Connection *)record;
    if (!c)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    const Bolted_Connection_Page_State &state = Bolted_Page_State;
    // Store and Load enclose the check and the drawing. An early return added after this line
    // needs the Load too, or the record stays in the stored form.
    Store_Bolted_Connection_Page_State(c);
    int saved_refresh = Refresh_Mode;
    Refresh_Mode = 1; // the checks show no message boxes
    Check_Bolted_Connection_Input(c, nullptr, 0);
    // Only the result of this second run decides whether the preview is drawn.
    int failed = Check_Bolted_Connection_Input(c, nullptr, 0);
    Refresh_Mode = saved_refresh;
    Single_Check_Preview_Height = 0;
    if (failed) {
        Draw_Preview_Input_Error(x1, y1);
        Load_Bolted_Connection_Page_State(c);
        return;
    }
    const Fastener &f = c->fastener;
    const int kind = f.kind, pin = kind == FASTENER_PIN, rivet = kind == FASTENER_RIVET;
    const int double_shear = c->n == 2;
    double t_1 = c->plate_1.t, t_2 = c->plate_2.t, t_p = c->packing ? c->t_p : 0.0;
    // A distance not entered is drawn as two fastener diameters, 40 for d = 20. These are local
    // values; the record keeps its zero.
    double e_11 = c->e_11 < 0.001 ? 2.0 * f.d : c->e_11;
    double e_12 = c->e_12 < 0.001 ? 2.0 * f.d : c->e_12;
    double p_1 = c->p_1 < 0.001 ? e_11 + e_12 : c->p_1;
    double gap = c->gap_c, W = 0.0, H = 0.0, above = 0.0, hole = 0.0;
    // In double shear the layers above the reference line are plate 1, the packing and a second
    // outer plate, for example 10 + 2 + 8 = 20.
    double t_stack = double_shear ? t_1 + t_2 + t_p : t_1;
    double e_1 = e_11;
    if (pin) {
        if (c->geometry_type <= 0)
            e_1 = 1.5 * f.d0_rivet_pin;
        double k = 0.15 * f.pin_d;
        // The height runs from pin end to pin end, and above is the part down to the underside of
        // eye bar 1. With pin_d = 40, t_2 = 10, gap = 1 and t_1 = 20, k is 6, H is 94 and above is
        // 57; the remaining 37 hold the lower gap, the lower layer, half the pin diameter and k.
        W = 2.0 * (1.5 * e_1 + 3.0 * gap + t_1);
        H = 2.0 * (t_2 + gap) + 2.0 * k + f.pin_d + t_1;
        above = k + f.pin_d / 2.0 + t_2 + gap + t_1;
        hole = f.d0_rivet_pin;
        e_12 = e_1;
    } else {
        double t_o = t_2 + t_p;
        if (rivet) {
            double k = 0.2 * f.d0_rivet_pin;
            H = t_stack + t_o + 2.0 * k + f.d0_rivet_pin;
            above = k + f.d0_rivet_pin / 2.0 + t_stack;
            hole = f.d0_rivet_pin;
        } else {
            double k = 0.15 * f.d;
            // f.t_p belongs to the fastener and is not the packing thickness t_p. It counts twice
            // in the height, once above and once below the plates, while t_p joins the stack above
            // only in double shear.
            H = t_p + t_stack + f.t_m + 0.5 * f.t_k + t_2 + f.t_k + 2.0 * f.t_p + k;
            above = f.t_k + f.t_p + t_stack;
            hole = f.d + f.delta_d;
        }
        // One fastener (no spacing given) is drawn alone: the stand-in spacing would only
        // widen plate 1 on one side.
        W = 1.5 * (e_11 + e_12) + (c->p_1 > 0.1 ? p_1 : 0.0);
    }
    // Written as a negation so that a NaN size also ends here. The preview height is still 0, so
    // the page reserves no space.
    if (!(W >= 1.0 && H >= 1.0) || x2 - x1 <= 20 || y2 - y1 <= 20) {
        Load_Bolted_Connection_Page_State(c);
        return;
    }
    // The smaller scale fits both directions inside a margin of 10 pixels per side, and the box
    // then shrinks in the direction with room to spare. A 420 x 200 box with W = 190 and H = 60
    // gives 2.11 and 3.0; the width governs and the height becomes 146.
    double s_x = (x2 - x1 - 20) / W, s_y = (y2 - y1 - 20) / H;
    double s = s_x < s_y ? s_x : s_y;
    if (s_y <= s_x)
        x2 = (int)(x1 + 20 + W * s);
    else
        y2 = (int)(y1 + 20 + H * s);
    Single_Check_Preview_Height = y2 - y1;
    Draw_Pixel_Box(x1, y1, x2, y2, -1, 1, sc.environment);

    auto px = [s](double v) { return Round_To_Pixel(v * s); };
    int T1 = px(t_1), T2 = px(t_2), TP = px(t_p), G = px(gap), half = px(hole) / 2;
    int x_L = x1 + 10, x_R = x_L + px(W);
    // The underside of plate 1 is the reference line: the layers are stacked upwards and downwards
    // from it.
    int y_ref = y1 + 10 + px(above);
    int plate_1 = pin && state.eye_bar_1_unchecked ? sc.light_grey : sc.pale_blue;
    int plate_2 = state.plate_2_unchecked ? sc.light_grey : sc.pale_blue;
    int axes[2], n = 1;
    // Adds the rounded layers instead of rounding t_stack, so that the fastener meets the edges of
    // the plates as drawn.
    int T1_stack = double_shear && !pin ? T1 + T2 + TP : T1;
    int top = 0, bottom = 0;
    if (pin) {
        axes[0] = (x_L + x_R) / 2;
        int e = px(e_1);
        // Eye bar 1 between the two layers of eye bar 2.
        Plate_With_Holes(axes[0] - e, x_R, y_ref - T1, y_ref, axes, 1, half, plate_1);
        top = y_ref - T1 - G - T2;
        bottom = y_ref + G + T2;
        Plate_With_Holes(x_L, axes[0] + e, top, top + T2, axes, 1, half, plate_2);
        Plate_With_Holes(x_L, axes[0] + e, y_ref + G, bottom, axes, 1, half, plate_2);
        Draw_Marked_Distance(x_L + 12, top, x_L + 12, top + T2, "t2", 1);
        Draw_Marked_Distance(x_R - 24, y_ref - T1, x_R - 24, y_ref, "t1", 1);
        if (G >= 1) {
            Draw_Marked_Distance(x_L + 12, y_ref, x_L + 12, y_ref + G, nullptr, 1);
            pxText(x_L + 16, y_ref + G / 2 + 3, "\xA3t", -1);
        }
    } else {
        // Plate 2 reaches the left edge and plate 1 the right one, like a lap joint cut off on
        // both sides. With e_11 = 40, e_12 = 30 and p_1 = 70 the axes lie at 55 and 125, plate 1
        // starts at 15 and plate 2 ends at 155 of W = 175, before scaling.
        int a_1 = x_L + px(0.5 * e_12 + e_11);
        axes[0] = a_1;
        if (c->p_1 > 0.1) {
            axes[1] = a_1 + px(p_1);
            n = 2;
        }
        int plate_1_left = a_1 - px(e_11), plate_2_right = axes[n - 1] + px(e_12);
        top = y_ref - T1_stack;
        if (double_shear) {
            // The second outer plate and its packing above plate 1.
            Plate_With_Holes(x_L, plate_2_right, top, top + T2, axes, n, half, plate_2);
            if (TP > 0)
                Plate_With_Holes(x_L, plate_2_right, top + T2, top + T2 + TP, axes, n, half,
                                 sc.beige);
        }
        Plate_With_Holes(plate_1_left, x_R, y_ref - T1, y_ref, axes, n, half, plate_1);
        if (TP > 0)
            Plate_With_Holes(x_L, plate_2_right, y_ref, y_ref + TP, axes, n, half, sc.beige);
        bottom = y_ref + TP + T2;
        Plate_With_Holes(x_L, plate_2_right, y_ref + TP, bottom, axes, n, half, plate_2);
        // The space between shank and hole wall is filled on both sides. It comes after the plates
        // and before the fasteners, which are drawn over it.
        if (kind == FASTENER_INJECTION_BOLT) {
            int d_half = px(f.d) / 2;
            for (int i = 0; i < n; i++) {
                Fill_Pixel_Rectangle(axes[i] - half, top, axes[i] - d_half, bottom, sc.pale_orange);
                Fill_Pixel_Rectangle(axes[i] + d_half, top, axes[i] + half, bottom, sc.pale_orange);
            }
        }
        Draw_Marked_Distance(x_R - 24, y_ref - T1, x_R - 24, y_ref, "t1", 1);
        Draw_Marked_Distance(x_L + 12, y_ref + TP, x_L + 12, bottom, "t2", 1);
        if (double_shear)
            Draw_Marked_Distance(x_L + 12, top, x_L + 12, top + T2, "t2", 1);
        if (TP > 0)
            Draw_Marked_Distance(x_L + 24, y_ref, x_L + 24, y_ref + TP, "tp", 1);
    }
    for (int i = 0; i < n; i++)
        Draw_Fastener_Preview_At(axes[i], y_ref, s, &f, T1_stack, T2, TP, G);
    pxFgc(sc.black);
    pxSLn(3);
    for (int i = 0; i < n; i++)
        pxLine(axes[i], top + 5, axes[i], bottom - 5);
    pxSLn(0);
    if (pin) {
        int e = px(e_1);
        // The end distance is dimensioned only if the page asked for it; otherwise 1.5 hole
        // diameters were assumed just for the drawing.
        if (c->geometry_type > 0 && e >= 1)
            Draw_Marked_Distance(axes[0] - e, y_ref - T1 / 2, axes[0], y_ref - T1 / 2, "e1", 0);
        if (2 * half >= 1)
            Draw_Marked_Distance(axes[0] - half, top - 6, axes[0] + half, top - 6, "d0", 0);
    } else {
        // Dimensions lie at mid-thickness of the plate they belong to: e_11 in plate 1, e_12 and
        // the spacing in the lower plate 2.
        int mid_1 = y_ref - T1 / 2, mid_2 = y_ref + TP + T2 / 2;
        int e11 = px(e_11), e12 = px(e_12);
        if (e11 >= 1)
            Draw_Marked_Distance(axes[0] - e11, mid_1, axes[0], mid_1, "e1", 0);
        if (e12 >= 1)
            Draw_Marked_Distance(axes[n - 1], mid_2, axes[n - 1] + e12, mid_2, "e2", 0);
        if (n == 2 && axes[1] - axes[0] >= 1)
            Draw_Marked_Distance(axes[0], mid_2, axes[1], mid_2, "p1", 0);
    }
    Load_Bolted_Connection_Page_State(c);
}
