// The page only binds fields; the page state is stored by the caller (or by the preview on
// each repaint), which derives the dependent values and runs the data check.
#include "pages/joint_parameter_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pages/joint_page_state.h"
#include "pages/joint_pages_internal.h"
#include "pages/joint_pictures.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_items.h"

// _Joint_Number_Row reads this at each call, so a page build sets it for its own rows and puts the
// previous colour back at the end.
int Joint_Unit_Colour = 0;

static Drop_Down_Entry Bolts_Entries[2], Method_Entries[3], Layer_Entries[4], Slip_Entries[4];
// Layer_Entries points into these buffers, so they must live as long as the tables.
static char Layer_Texts[4][8];
static int Drop_Downs_Built = 0;
const Drop_Down_Entry *Joint_Bolts_Per_Row_Entries = Bolts_Entries;
const Drop_Down_Entry *Joint_Method_Entries = Method_Entries;
const Drop_Down_Entry *Joint_Layer_Entries = Layer_Entries;
const Drop_Down_Entry *Joint_Slip_Class_Entries = Slip_Entries;

// Clearing the flag makes the next page build fill the tables again, with the screen colours of
// that moment.
void Reset_Joint_Parameter_Page(void) {
    Drop_Downs_Built = 0;
    memset(Bolts_Entries, 0, sizeof Bolts_Entries);
    memset(Method_Entries, 0, sizeof Method_Entries);
    memset(Layer_Entries, 0, sizeof Layer_Entries);
    memset(Slip_Entries, 0, sizeof Slip_Entries);
    memset(Layer_Texts, 0, sizeof Layer_Texts);
    Joint_Unit_Colour = 0;
}

void _Build_Joint_Drop_Downs(void) {
    if (Drop_Downs_Built)
        return;
    const Screen_Colour_Set &c = Screen_Colours;
    // The entry order is the stored index: four_bolts = 1 selects "4".
    Bolts_Entries[0] = {c.black, "2"};
    Bolts_Entries[1] = {c.red, "4"};
    Method_Entries[0] = {c.black, "AIF-Bericht"};
    Method_Entries[1] = {c.black, "Dissertation"};
    Method_Entries[2] = {c.black, "Lehrbuch"};
    for (int i = 0; i < 4; i++) {
        // The 0.1 does not alter the text, since the format rounds to whole millimetres: 5.1
        // prints as 5, padded to two characters, and 10.1 as 10.
        snprintf(Layer_Texts[i], sizeof Layer_Texts[i], "%2.0f", Joint_Layer_Thickness[i] + 0.1);
        Layer_Entries[i] = {c.black, Layer_Texts[i]};
    }
    static const char *const slip[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; i++)
        Slip_Entries[i] = {c.black, slip[i]};
    Drop_Downs_Built = 1;
}

// Each call takes a new slot, so controls that are enabled together share one returned pointer.
// The captions and hints read the same slot for their colour.
int *_Joint_Entry(const Joint_Page_Context &c, int condition) {
    return &Sheet_Fields
                .state[Add_Sheet_Field(c.editable && condition ? Field_Enabled : Field_Disabled)];
}

int _Joint_Caption_Colour(const int *entry) {
    return entry && *entry ? Screen_Colours.black : Screen_Colours.grey;
}

void _Joint_Text(const Joint_Page_Context &c, int x, int y, const char *text, int font,
                 int colour) {
    Add_Text_to_View_Area(c.area, x, y, text, font, colour, 0);
}

// The row is laid out at the incoming *y, which moves on by one line at the end. Callers that
// place something beside or below the row must therefore save y first.
void _Joint_Number_Row(const Joint_Page_Context &c, int *y, int caption_x, const char *caption,
                       const char *symbol, const char *sub, double *value, const char *format,
                       const char *unit, void (*check)(int, double *), int *entry) {
    const int colour = _Joint_Caption_Colour(entry);
    if (caption && *caption)
        _Joint_Text(c, caption_x, *y, caption, JP_NORMAL, colour);
    if (symbol && *symbol)
        _Joint_Text(c, c.sym, *y, symbol, JP_NORMAL, colour);
    // The subscript sits 2 px lower and 7 px to the right per symbol character: after a
    // one-character symbol it starts at c.sym + 7. A null symbol counts as empty, so strlen never
    // sees null.
    if (sub && *sub)
        _Joint_Text(c, c.sym + 7 * (int)strlen(symbol ? symbol : ""), *y + 2, sub, JP_SMALL,
                    colour);
    Add_Float_Field_to_View_Area(c.area, c.val, *y, value, format, JP_NORMAL, colour, entry);
    // Applies to the field added last, so it must come straight after the number field.
    if (check)
        Set_Last_Field_Callback(c.area, check);
    if (unit)
        _Joint_Text(c, c.unit, *y, unit, JP_NORMAL, Joint_Unit_Colour);
    *y += c.line;
}

// y is the row's own position, saved before the row advanced it. The callers in this file then add
// 6 or 8 px so that the next row clears the small text.
void _Joint_Hint(const Joint_Page_Context &c, int x, int y, const char *text, const int *entry) {
    _Joint_Text(c, x, y + 12, text, JP_SMALL,
                entry && *entry ? Screen_Colours.blue : Screen_Colours.grey);
}

// y moves only if the hint is written, so a suppressed hint leaves no gap.
void _Joint_Extended_Hint(const Joint_Page_Context &c, int x, int *y) {
    if (c.extended || !Joint_Pages.hint_on)
        return;
    _Joint_Text(c, x, *y, "Für weitere Einstellungen Button (s. Register 1) aktivieren", JP_SMALL,
                Joint_Pages.hint_colour);
    *y += 14;
}

// All four column positions move by the same amount, which keeps symbol, value and unit aligned.
// With x = 10 the narrow layout starts at 30 and the second column at 470, a shift of 440. Once
// moved, further calls do nothing, so callers need not track whether it has happened.
void _Joint_Second_Column(Joint_Page_Context &c, int *y) {
    if (!c.narrow || c.second_used)
        return;
    c.second_used = 1;
    c.second_y = *y; // the first column's end
    const int shift = c.second_x - c.x;
    c.x += shift, c.sym += shift, c.val += shift, c.unit += shift;
    *y = c.second_y_start;
}

// Spans 11 px above to 6 px below the text row. Callers add it before the controls of that row.
static void _Pink_Box(const Joint_Page_Context &c, int x, int y, int width) {
    Add_Box_to_View_Area(c.area, x - 5, y - 11, x + width, y + 6, Screen_Colours.faint_red);
}

// Frame-corner variant, inclination, haunch and head plate of a welded or end-plate side.
static void _Geometry_Block(Joint_Page_Context &c, int *y) {
    const Screen_Colour_Set &sc = Screen_Colours;
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
    // Read once: the radio buttons below bind to corner_variant, while the layout of this build
    // follows V.
    const int K = g->kind, V = g->corner_variant;
    if (K == JOINT_KIND_FRAME_CORNER || K == JOINT_KIND_CORNER_HEAD) {
        int *e = _Joint_Entry(c, 1);
        const int colour = _Joint_Caption_Colour(e);
        _Pink_Box(c, c.x, *y, 400);
        Add_Radio_Button_to_View_Area(c.area, c.x, *y,
                                      "Variante 1: vertikale Träger-Stütze-Verbindung", JP_NORMAL,
                                      colour, 1, &g->corner_variant, e);
        *y += c.small;
        _Pink_Box(c, c.x, *y, 400);
        Add_Radio_Button_to_View_Area(c.area, c.x, *y,
                                      "Variante 2: horizontale Träger-Stütze-Verbindung", JP_NORMAL,
                                      colour, 2, &g->corner_variant, e);
        *y += c.small;
        // Variant 3 exists for the frame corner alone. Variant 2 adds a note on what top and
        // bottom mean, which swaps with the side.
        if (K == JOINT_KIND_FRAME_CORNER) {
            if (V == 2) {
                _Pink_Box(c, c.x, *y, 400);
                _Joint_Text(
                    c, c.x + 20, *y,
                    c.side == 0
                        ? "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"
                        : "Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
                    JP_SMALL, sc.blue);
                *y += c.small;
            }
            _Pink_Box(c, c.x, *y, 400);
            Add_Radio_Button_to_View_Area(c.area, c.x, *y,
                                          "Variante 3: diagonale Träger-Stütze-Verbindung",
                                          JP_NORMAL, colour, 3, &g->corner_variant, e);
            *y += c.small;
        }
        *y += 5;
    }

    int *incl = _Joint_Entry(c, s->connection_type <= 1);
    Add_Check_Box_to_View_Area(c.area, c.x, *y, "Trägerneigung", JP_NORMAL,
                               _Joint_Caption_Colour(incl), &ps.inclined, incl);
    *y += c.small;
    if (ps.inclined) {
        int *e = _Joint_Entry(c, s->connection_type <= 1);
        // Saved because the number row advances y, while the range hint belongs to this row.
        const int row_y = *y;
        // Only the frame corner limits the angle here; for the other kinds no check is attached.
        _Joint_Number_Row(c, y, c.x + 20, "", "\xBA", "b", &ps.alpha_b, "%6.2f", "\xF8",
                          K == JOINT_KIND_FRAME_CORNER ? Clamp_Beam_Inclination : nullptr, e);
        if (K == JOINT_KIND_FRAME_CORNER && (V == 2 || V == 3)) {
            _Joint_Text(c, c.x + 20, row_y + 14, "0\xF8 \xF3 \xBA  \xF3 60\xF8", JP_SMALL,
                        *e ? sc.blue : sc.grey);
            _Joint_Text(c, c.x + 40, row_y + 16, "b", JP_SMALL, *e ? sc.blue : sc.grey);
            *y += 6;
        }
    }

    // These variants have no haunch. Clearing the tick, rather than just hiding it, makes the next
    // store set the haunch angle equal to the beam's.
    if (K == JOINT_KIND_FRAME_CORNER &&
        (V == 3 || (V == 2 && s->connection_type == CONNECTION_WELDED))) {
        ps.haunched = 0;
    } else {
        // Always enabled, also on a page that is not editable.
        int *always = &Sheet_Fields.state[Add_Sheet_Field(Field_Enabled)];
        Add_Check_Box_to_View_Area(c.area, c.x, *y, "Voute", JP_NORMAL, Screen_Colours.black,
                                   &ps.haunched, always);
        // Offered for a horizontal beam at a column. Hiding the box leaves its stored value alone.
        if (ps.haunched && K == JOINT_KIND_BEAM_TO_COLUMN && !ps.inclined) {
            int *both = &Sheet_Fields.state[Add_Sheet_Field(Field_Enabled)];
            Add_Check_Box_to_View_Area(c.area, c.x + 100, *y, "beidseitig", JP_NORMAL,
                                       Screen_Colours.black, &ps.haunch_both_sides, both);
        }
        *y += c.small;
        if (ps.haunched) {
            int *e = _Joint_Entry(c, s->connection_type <= 1 && ps.haunched);
            int row_y = *y;
            // Length, height and angle are tied together: editing the length or the angle
            // recalculates the height, and editing the height recalculates the angle. The hints
            // under the rows tell the user which value will move.
            _Joint_Number_Row(c, y, c.x + 20, "Länge der Voute", "L", "v", &ps.L_v, "%6.1f", "mm",
                              On_Haunch_Length_Changed, e);
            _Joint_Hint(c, c.x + 40, row_y, "->  Änderung der Voutenhöhe", e);
            *y += 8;
            row_y = *y;
            _Joint_Number_Row(c, y, c.x + 20, "Höhe der Voute am Anschnitt", "h", "v", &ps.h_v,
                              "%6.1f", "mm", On_Haunch_Height_Changed, e);
            _Joint_Hint(c, c.x + 40, row_y, "->  Änderung des Neigungswinkels", e);
            *y += 8;
            row_y = *y;
            _Joint_Text(c, c.x + 20, row_y, "Neigungswinkel", JP_NORMAL, _Joint_Caption_Colour(e));
            // With an inclined beam the caption compares the two angles. Its subscripts are
            // separate small texts at fixed offsets, set into the gaps left in the caption string.
            if (ps.inclined) {
                _Joint_Text(c, c.x + 145, row_y, "(\xBA  \xF2 \xBA )", JP_NORMAL,
                            _Joint_Caption_Colour(e));
                _Joint_Text(c, c.x + 158, row_y + 2, "v", JP_SMALL, _Joint_Caption_Colour(e));
                _Joint_Text(c, c.x + 185, row_y + 2, "b", JP_SMALL, _Joint_Caption_Colour(e));
            } else {
                _Joint_Text(c, c.x + 145, row_y, "der Voute", JP_NORMAL, _Joint_Caption_Colour(e));
            }
            // The caption was written by hand above, so the row itself gets an empty one and adds
            // just symbol, field and unit on the same line.
            _Joint_Number_Row(c, y, c.x + 20, "", "\xBA", "v", &ps.alpha_v, "%6.2f", "\xF8",
                              On_Haunch_Angle_Changed, e);
            _Joint_Hint(c, c.x + 40, row_y, "->  Änderung der Voutenhöhe", e);
            *y += 8;
            // A rolled beam profile asks for the haunch's own plate dimensions; for a welded one
            // these rows are left out.
            if (s->member.profile.rolled) {
                Beam_Member_Data &m = s->member;
                _Joint_Number_Row(c, y, c.x + 20, "Stegblechdicke", "t", "w,v", &m.t_w_v, "%6.1f",
                                  "mm", Clamp_Non_Negative, e);
                _Joint_Number_Row(c, y, c.x + 20, "Flanschbreite", "b", "f,v", &m.b_f_v, "%6.1f",
                                  "mm", Clamp_Non_Negative, e);
                _Joint_Number_Row(c, y, c.x + 20, "Flanschdicke", "t", "f,v", &m.t_f_v, "%6.1f",
                                  "mm", Clamp_Non_Negative, e);
                Add_Radio_Button_to_View_Area(c.area, c.x + 40, *y, "gewalztes Voutenprofil",
                                              JP_NORMAL, _Joint_Caption_Colour(e), 1,
                                              &m.rolled_haunch, e);
                *y += c.small;
                // The choice decides which transition value is asked for: a radius for a rolled
                // haunch, a weld thickness for a welded one.
                if (m.rolled_haunch == 1)
                    _Joint_Number_Row(c, y, c.x + 60, "Ausrundungsradius", "r", "v", &m.r_v,
                                      "%6.1f", "mm", Clamp_Non_Negative, e);
                Add_Radio_Button_to_View_Area(c.area, c.x + 40, *y, "geschweißtes Voutenprofil",
                                              JP_NORMAL, _Joint_Caption_Colour(e), 0,
                                              &m.rolled_haunch, e);
                *y += c.small;
                if (m.rolled_haunch == 0)
                    _Joint_Number_Row(c, y, c.x + 60, "Schweißnahtdicke", "a", "v", &m.a_v, "%6.1f",
                                      "mm", Clamp_Non_Negative, e);
            }
        }
    }

    // The head plate belongs to end-plate joints: variants 1 and 2 of the frame corner, and
    // variant 1 of the corner with a head.
    if (s->connection_type == CONNECTION_END_PLATE &&
        ((K == JOINT_KIND_FRAME_CORNER && (V == 1 || V == 2)) ||
         (K == JOINT_KIND_CORNER_HEAD && V == 1))) {
        if (K == JOINT_KIND_CORNER_HEAD)
            _Pink_Box(c, c.x, *y, 400);
        int *e = _Joint_Entry(c, 1);
        Add_Check_Box_to_View_Area(c.area, c.x, *y, "Kopfplatte", JP_NORMAL,
                                   _Joint_Caption_Colour(e), &Joint_Pages.head_plate_on, e);
        if (Joint_Pages.head_plate_on) {
            // A copy of y puts the thickness on the check box's line; the shared y then advances
            // once for both.
            int row_y = *y;
            _Joint_Number_Row(c, &row_y, c.x, "", "t", "pk", &g->t_pz, "%6.1f", "mm",
                              Clamp_Non_Negative, e);
        }
        *y += c.small;
        if (V == 1 && Joint_Pages.head_plate_on) {
            // The plate can count as effective only with a real thickness, above 0.1 mm. The weld
            // rows below share this entry and are greyed out together with the box.
            int *effective = _Joint_Entry(c, g->t_pz > 0.1);
            Add_Check_Box_to_View_Area(c.area, c.x + 20, *y, "statisch wirksam (keine Zugsteifen)",
                                       JP_NORMAL, _Joint_Caption_Colour(effective),
                                       &g->head_plate_effective, effective);
            *y += c.small;
            if (g->head_plate_effective) {
                int row_y = *y;
                _Joint_Number_Row(c, y, c.x + 40, "Schweißnahtdicke", "a", "k,f", &g->a_z_f,
                                  "%6.1f", "mm", Clamp_Non_Negative, effective);
                _Joint_Hint(c, c.x + 40, row_y, "am Flansch", effective);
                *y += 6;
                row_y = *y;
                _Joint_Number_Row(c, y, c.x + 40, "", "a", "k,w", &g->a_z_w, "%6.1f", "mm",
                                  Clamp_Non_Negative, effective);
                _Joint_Hint(c, c.x + 40, row_y, "am Steg", effective);
                *y += 6;
            }
        }
    }
}

// Lays the page out from top to bottom: title, geometry, connection type with its sections, welds,
// bolts, column web panel and preview. The running yy is passed through each section. With a null
// record or y, or a side other than 0 and 1, nothing is built and *y stays as it was.
void Build_Joint_Parameter_Page(Joint_Geometry *g, int side, int area, int x, int *y, int line,
                                int small, int right, int editable, int restricted, int mode,
                                int extended, int narrow) {
    if (!g || !y || side < 0 || side > 1)
        return;
    _Build_Joint_Drop_Downs();
    const Screen_Colour_Set &sc = Screen_Colours;
    const int previous_unit_colour = Joint_Unit_Colour;
    Joint_Unit_Colour = sc.environment;
    // Must be set before any field is used, because the haunch and layer callbacks find their side
    // through it.
    Joint_Pages.current_side = side;
    Joint_Pages.hint_colour = sc.grey;

    // Zero initialisation matters: second_used starts at 0, so the narrow layout can still move to
    // its second column.
    Joint_Page_Context c{};
    c.g = g;
    c.s = &g->side[side];
    c.side = side;
    c.area = area;
    c.line = line;
    c.small = small;
    c.right = right;
    c.editable = editable ? 1 : 0;
    c.restricted = restricted;
    c.mode = mode;
    c.extended = extended;
    c.narrow = narrow;
    c.common_material = g->print_uniform_steel;
    c.common_fastener = g->print_uniform_fastener;
    // The narrow layout is indented by 20 px, while second_x is measured from the given x, not
    // from the indented one.
    c.x = narrow ? x + 20 : x;
    c.second_x = x + 460;
    const int column_width = narrow ? 400 : 435;
    c.sym = c.x + (mode == 3 ? 220 : 245);
    c.val = c.x + (mode == 3 ? 250 : 280);
    c.unit = c.x + (mode == 3 ? 315 : 345);
    const int start_y = *y;
    c.second_y_start = start_y;
    // Roughly the width left beside the input column, so the preview comes out nearly square:
    // right = 1000 and x = 10 give a height of 520 for a width of 530.
    const int preview_height = right - 2 * x - 460;
    if (!narrow)
        Calc_Profile_Picture_Scale(g, preview_height - 20, preview_height - 20);

    int yy = start_y;
    if (mode != 3) {
        const int K = g->kind;
        const char *title = (K == JOINT_KIND_BEAM_TO_COLUMN || K == JOINT_KIND_CORNER_HEAD)
                                ? (side == 0 ? "Anschluss rechts" : "Anschluss links")
                                : "Anschlussparameter";
        // With beams on both sides, each side's page offers to copy from the opposite one: the
        // right page raises copy_from_left, the left page copy_from_right.
        if (g->sides == JOINT_SIDE_BOTH) {
            Add_Box_to_View_Area(area, c.x + 110, yy - 12, c.x + 205, yy + 6, sc.pale_yellow);
            Add_Action_Button(area, c.x + 140, yy,
                              side == 0 ? &Joint_Pages.copy_from_left
                                        : &Joint_Pages.copy_from_right,
                              side == 0 ? "wie links" : "wie rechts", 0);
        }
        _Joint_Text(c, c.x, yy, title, JP_BOLD, sc.black);
        Add_Text_to_View_Area(area, c.x + column_width, yy, "[Längen in mm]", JP_NORMAL, sc.grey,
                              1);
        yy += line;
        if (g->sides == JOINT_SIDE_BOTH) {
            yy += 5;
            int *e = _Joint_Entry(c, 1);
            _Pink_Box(c, c.x, yy, 400);
            _Joint_Number_Row(c, &yy, c.x, "Versatz OK Träger rechts - links", "\xA3v", "",
                              &g->side_offset, "%6.1f", "mm", nullptr, e);
            yy += 5;
        }
    }

    Beam_Side_Data *s = c.s;
    if (s->connection_type == CONNECTION_WELDED || s->connection_type == CONNECTION_END_PLATE)
        _Geometry_Block(c, &yy);
    yy += 5;

    // Modes 2 and 3 dictate the connection type and write it into the record. The radio buttons
    // are left out for them, and the sections below follow the forced type.
    if (mode == 2)
        s->connection_type = CONNECTION_END_PLATE;
    if (mode == 3)
        s->connection_type = CONNECTION_COVER_PLATES;
    int *kind_entry = _Joint_Entry(c, 1);
    // Each type's section comes directly under its own radio button, so the chosen one opens in
    // place between the others.
    if (mode != 2 && mode != 3) {
        Add_Radio_Button_to_View_Area(area, c.x, yy, "geschweißter Anschluss", JP_BOLD,
                                      _Joint_Caption_Colour(kind_entry), CONNECTION_WELDED,
                                      &s->connection_type, kind_entry);
        yy += small;
        if (s->connection_type == CONNECTION_WELDED)
            _Build_Welded_Section(c, &yy);
    }
    if (mode == 2) {
        _Joint_Text(c, c.x, yy, "Stirnblech", JP_BOLD, sc.black);
        yy += line;
    } else if (mode != 3) {
        Add_Radio_Button_to_View_Area(area, c.x, yy, "geschraubter Stirnblechanschluss", JP_BOLD,
                                      _Joint_Caption_Colour(kind_entry), CONNECTION_END_PLATE,
                                      &s->connection_type, kind_entry);
        yy += small;
    }
    if (s->connection_type == CONNECTION_END_PLATE)
        _Build_End_Plate_Section(c, &yy);
    if (!restricted && mode != 2 && mode != 3) {
        // Cleats connect a beam to a column, so for other kinds the button is shown but disabled.
        // A restricted page omits it entirely.
        int *cleats = _Joint_Entry(c, g->kind == JOINT_KIND_BEAM_TO_COLUMN);
        Add_Radio_Button_to_View_Area(area, c.x, yy, "geschraubter Flanschwinkelanschluss", JP_BOLD,
                                      _Joint_Caption_Colour(cleats), CONNECTION_FLANGE_CLEATS,
                                      &s->connection_type, cleats);
        yy += small;
        if (s->connection_type == CONNECTION_FLANGE_CLEATS)
            _Build_Flange_Cleat_Section(c, &yy);
    }
    if (mode == 3)
        _Build_Splice_Section(c, &yy);
    if (s->connection_type == CONNECTION_WELDED || s->connection_type == CONNECTION_END_PLATE)
        _Build_Weld_Section(c, &yy);
    if (s->connection_type == CONNECTION_END_PLATE ||
        s->connection_type == CONNECTION_FLANGE_CLEATS) {
        // A haunch already fills much of the first column, so all bolt data go to the second one.
        // Without it the move happens after the bolt section, and just the rows follow there. In
        // the wide layout both calls do nothing.
        if (Joint_Pages.side[side].haunched)
            _Joint_Second_Column(c, &yy);
        _Build_Bolt_Section(c, &yy);
        _Joint_Second_Column(c, &yy);
        _Build_Bolt_Row_Section(c, &yy);
        if (mode != 2)
            _Build_Check_Block(c, &yy, 0);
    }

    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        yy += 10;
        int *e = _Joint_Entry(c, 1);
        _Joint_Text(c, c.x, yy, "Stützenstegfeld", JP_BOLD, sc.black);
        yy += line;
        // The hint below is placed by hand because its symbol needs a subscript of its own, set 11
        // px in and 2 px lower.
        const int row_y = yy;
        _Joint_Number_Row(c, &yy, c.x, "Übertragungsparameter", "\xBB", "j", &s->beta_j, "%6.2f",
                          nullptr, Clamp_Non_Negative, e);
        _Joint_Text(c, c.x, row_y + 12, "(\xBB  = 0: automatisch)", JP_SMALL,
                    *e ? sc.blue : sc.grey);
        _Joint_Text(c, c.x + 11, row_y + 14, "j", JP_SMALL, *e ? sc.blue : sc.grey);
        yy += 6;
    }

    int end = yy;
    // yy now belongs to the second column and second_y holds the end of the first; the page must
    // reach past the longer of the two.
    if (c.second_used)
        end = std::max(end, c.second_y);
    // The narrow layout uses this space for its second column, so it gets no preview.
    if (!narrow) {
        int scroll_x = 0, scroll_y = 0;
        Inquire_View_Area_Scroll(area, &scroll_x, &scroll_y);
        // The scroll offset at build time enters the painter's rectangle, so the area has to be
        // queried before the painter is added.
        const int top = start_y + scroll_y;
        Add_Joint_Preview_Painter(area, x + 450, top, right - 10, top + preview_height, g);
        Joint_Pages.preview_side = side;
        Joint_Pages.preview_mode = 0;
        // Joint_Pages.preview_height is kept in the page state and is separate from the local
        // preview_height that sized the rectangle. It keeps following content below the picture
        // even if the inputs end higher up.
        end = std::max(end, start_y + Joint_Pages.preview_height);
    }
    Add_Line_to_View_Area(area, right - 20, end, right - 10, end, sc.light_grey);
    Add_Sheet_Field(c.editable);
    // Restored so that a page built around this one continues with its own unit colour.
    Joint_Unit_Colour = previous_unit_colour;
    *y = end;
}
