// Cover-plate splice section of the joint-parameter page and its plate and bolt-group blocks.
#include <cstdio>

#include "pages/fastener_page.h"
#include "pages/joint_page_state.h"
#include "pages/joint_pages_internal.h"
#include "pages/joint_parameter_page.h"
#include "pages/plate_pages.h"
#include "profile/profile_record.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Each call adds a new sheet field and returns the address of its state. Items given the same
// address are enabled and disabled together, and the caller can read the state back through it.
static int *_Entry(int state) {
    return &Sheet_Fields.state[Add_Sheet_Field(state ? Field_Enabled : Field_Disabled)];
}

// Takes the colour from the state itself, so that text and field cannot disagree about being
// enabled.
static int _Colour(const int *entry) {
    return *entry ? Screen_Colours.black : Screen_Colours.grey;
}

// A count or distance of a bolt-group block: symbol at sx, subscript beside it, field at fx.
static void _Value(int area, int sx, int fx, int y, const char *symbol, const char *sub,
                   double *value, const char *format, int *entry, int checked) {
    const int colour = _Colour(entry);
    Add_Text_to_View_Area(area, sx, y, symbol, JP_NORMAL, colour, 0);
    Add_Text_to_View_Area(area, sx + 7, y + 2, sub, JP_SMALL, colour, 0);
    Add_Float_Field_to_View_Area(area, fx, y, value, format, JP_NORMAL, colour, entry);
    // The callback goes to the field added last, so nothing may be added between the field and
    // this call.
    if (checked)
        Set_Last_Field_Callback(area, Clamp_Non_Negative);
}

// Builds one bolt group from *y downwards and leaves *y below it. Index 0 is the upper flange, 1
// the web and 2 the lower flange; group 0 is left, 1 right. A null pointer or an index out of
// range adds nothing and leaves *y as it was.
void Build_Splice_Bolt_Block(Splice_Plate_Set *set, int index, int group, int area, int x, int *y,
                             int line, int small, int, int enabled, int common_fastener,
                             int extended) {
    if (!set || !y || index < 0 || index > 2 || group < 0 || group > 1)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    Splice_Bolt_Group *b = group == 0 ? &set->left_bolts : &set->right_bolts;
    // The two row counts are edited as doubles in the page state, not in the bolt group, because
    // the float field needs a double to write to.
    double *rows = Joint_Pages.splice_rows[index][group];
    int *e = _Entry(enabled && set->has_outer_plate);
    const int w0 = 110;
    // Both buttons write the same variable: 1 puts the thread in the shear plane, 0 the shank.
    Add_Radio_Button_to_View_Area(area, x + 20, *y, "Gewinde ........", JP_NORMAL, _Colour(e), 1,
                                  &b->thread_in_shear_plane, e);
    Add_Radio_Button_to_View_Area(area, x + 130, *y, "Schaft liegt in der Scherfuge", JP_NORMAL,
                                  _Colour(e), 0, &b->thread_in_shear_plane, e);
    *y += small;
    if (!common_fastener) {
        // The fastener rows move *y on by themselves; the green line is then drawn 5 px above the
        // new position to close them off.
        Edit_Fastener_Page(&b->fastener, area, x, y, line, small, 0, 1, 6, extended);
        Add_Line_to_View_Area(area, x + 10, *y - 5, x + 320, *y - 5, sc.green);
    }
    // Two columns of symbol and field: with w0 = 110 the symbols stand at x + 80 and x + 220, the
    // fields at x + 110 and x + 250.
    const int sx = x + w0 - 30, fx = x + w0, sx2 = x + w0 + 110, fx2 = x + w0 + 140;
    const int colour = _Colour(e);
    // "Anzahl" with the two counts and their small titles.
    Add_Text_to_View_Area(area, x, *y, "Anzahl", JP_NORMAL, colour, 0);
    _Value(area, sx, fx, *y, "n", "r1", &rows[0], "%6.0f", e, 1);
    _Value(area, sx2, fx2, *y, "n", "r2", &rows[1], "%6.0f", e, 1);
    Add_Text_to_View_Area(area, x, *y + 14, "Schraubenreihen", JP_SMALL, colour, 0);
    // On the web the two counts run horizontally and vertically; on a flange one title spans both
    // columns, as the rows count per beam and flange side.
    if (index == 1) {
        Add_Text_to_View_Area(area, sx, *y + 14, "horizontal", JP_SMALL, sc.green, 0);
        Add_Text_to_View_Area(area, sx + 140, *y + 14, "vertikal", JP_SMALL, sc.green, 0);
    } else {
        Add_Text_to_View_Area(area, sx, *y + 14, "Schraubenreihen je Träger und Flanschseite",
                              JP_SMALL, sc.green, 0);
    }
    *y += line + 8;
    Add_Text_to_View_Area(area, x, *y, "Randabstand", JP_NORMAL, colour, 0);
    _Value(area, sx, fx, *y, "e", "1", &b->e1, "%6.1f", e, 1);
    _Value(area, sx2, fx2, *y, "e", "2", &b->e2, "%6.1f", e, 1);
    *y += line;
    Add_Text_to_View_Area(area, x, *y, "Zwischen-", JP_NORMAL, colour, 0);
    // A spacing needs at least two rows. The counts are doubles, so 1.1 separates 1.0 from 2.0
    // without an exact comparison. The line is used up even when both fields are left out, which
    // keeps the rows below in place.
    if (rows[0] > 1.1)
        _Value(area, sx, fx, *y, "p", "1", &b->p1, "%6.1f", e, 1);
    if (rows[1] > 1.1)
        _Value(area, sx2, fx2, *y, "p", "2", &b->p2, "%6.1f", e, 1);
    *y += line;
    // The centre and beam-edge distances are shown for information: their shared state is
    // disabled, so they appear grey and take no input.
    int *off = _Entry(0);
    Add_Text_to_View_Area(area, x, *y, "Mitte", JP_NORMAL, colour, 0);
    _Value(area, sx, fx, *y, "w", "1", &set->w1, "%6.1f", off, 0);
    // The web has no second centre distance; its second edge distance, e22, is shown below, which
    // a flange shows only with inner plates.
    if (index != 1 && set->has_outer_plate)
        _Value(area, sx2, fx2, *y, "w", "2", &set->w2, "%6.1f", off, 0);
    *y += line;
    Add_Text_to_View_Area(area, x, *y, "Trägerrand", JP_NORMAL, colour, 0);
    _Value(area, sx, fx, *y, "e", "11", &b->e11, "%6.1f", off, 0);
    if (index == 1 || set->has_inner_plates)
        _Value(area, sx2, fx2, *y, "e", "22", &b->e22, "%6.1f", off, 0);
    // The button stands one line below the edge row, which is why the web moves *y on by two lines
    // and a flange by one. Each group has its own request variable.
    if (index == 1)
        Add_Action_Button(area, x + w0 + 95, *y + line, &Joint_Pages.even_request[group],
                          "Schrauben gleichmäßig", 0);
    *y += line + (index == 1 ? line : 0);
}

// Builds the plates of one splice location, then its bolt groups and pictures, and moves *y past
// them. Without an outer plate only the check box appears and *y grows by small alone.
void Build_Splice_Plate_Block(Splice_Plate_Set *set, int index, int area, int x, int *y, int line,
                              int small, int right, int enabled, int common_material,
                              int common_fastener, int extended) {
    if (!set || !y || index < 0 || index > 2)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    const int web = index == 1;
    int *same = index == 0   ? &Joint_Pages.same_bolts[0]
                : index == 1 ? &Joint_Pages.same_bolts[1]
                             : &Joint_Pages.same_bolts[2];
    int *e = _Entry(enabled);
    // Keeps the height of the first check box, since the inner plate's box is placed beside it
    // after *y has moved on.
    const int first_y = *y;
    Set_Plate_Label_Mode(0);
    Add_Check_Box_to_View_Area(area, x, *y, web ? "Laschen beidseitig" : "Außenlasche", JP_BOLD,
                               sc.green, &set->has_outer_plate, e);
    *y += small;
    if (set->has_outer_plate) {
        int *plates = _Entry(enabled && set->has_outer_plate);
        // 0x70 asks for length, breadth and thickness; 0x71 adds the material rows, which a common
        // material makes needless.
        const int flags = common_material ? 0x70 : 0x71;
        // The label mode is global and sets Plate_Label_Width, so it has to be chosen before the
        // plate rows and before the filler row that reads the width: 80 px here.
        Set_Plate_Label_Mode(1);
        int left_y = *y;
        Edit_Plate_Page(&set->outer_plate, area, x, &left_y, line, 8, 0, *plates, _Colour(plates),
                        flags, web ? "lw" : "la");
        int *off = _Entry(0);
        // A filler row appears only above 0.1 mm and is read-only; the block grows by one line for
        // it.
        if (Joint_Pages.filler_outer[index] > 0.1) {
            Add_Text_to_View_Area(area, x, left_y, "Futter", JP_NORMAL, _Colour(plates), 0);
            _Value(area, x + Plate_Label_Width - 30, x + Plate_Label_Width, left_y, "t",
                   web ? "flw" : "fla", &Joint_Pages.filler_outer[index], "%6.1f", off, 0);
            left_y += line;
        }
        int block_end = left_y;
        if (web) {
            Add_Check_Box_to_View_Area(area, x, left_y, "Laschenkanten ggf. profilfolgend abgefast",
                                       JP_NORMAL, _Colour(plates), &set->chamfered_edges, plates);
            block_end = left_y + small;
        } else {
            Add_Check_Box_to_View_Area(area, x + 220, first_y, "Innenlasche", JP_BOLD, sc.green,
                                       &set->has_inner_plates, e);
            if (set->has_inner_plates) {
                // Symbols only, 30 px wide, because the inner plate shares the width with the
                // outer one. 0x60 asks for breadth and thickness, without length or material.
                Set_Plate_Label_Mode(2);
                int right_y = *y;
                Edit_Plate_Page(&set->inner_plate, area, x + 200, &right_y, line, 8, 0, *plates,
                                _Colour(plates), 0x60, "li");
                if (Joint_Pages.filler_inner[index] > 0.1) {
                    _Value(area, x + 200, x + 200 + Plate_Label_Width, right_y, "t", "fli",
                           &Joint_Pages.filler_inner[index], "%6.1f", off, 0);
                    right_y += line;
                }
                // The block ends at the lower of the two columns: with the left at 200 and the
                // right at 225, the bolts start at 225.
                if (right_y > block_end)
                    block_end = right_y;
            }
            // Chamfered edges are offered for the web alone, so a flange clears the flag.
            set->chamfered_edges = 0;
        }
        *y = block_end;
        // Back to the wide labels, as the mode would otherwise carry over to the next plate rows
        // on the page.
        Set_Plate_Label_Mode(0);
        // Stays enabled even when the block is not, so the right-hand bolts can still be shown or
        // hidden.
        int *always = _Entry(1);
        Add_Text_to_View_Area(area, x, *y, "Schrauben links", JP_BOLD, sc.green, 0);
        Add_Check_Box_to_View_Area(area, x + 150, *y, "= rechts", *same ? JP_BOLD : JP_NORMAL,
                                   sc.black, same, always);
        *y += small;
        Build_Splice_Bolt_Block(set, index, 0, area, x, y, line, small, right, enabled,
                                common_fastener, extended);
        // The right group is left out of the page while it equals the left; its stored values are
        // not touched here.
        if (!*same) {
            Add_Text_to_View_Area(area, x, *y, "Schrauben  rechts", JP_BOLD, sc.green, 0);
            *y += small;
            Build_Splice_Bolt_Block(set, index, 1, area, x, y, line, small, right, enabled,
                                    common_fastener, extended);
        }
        // The picture starts 10 px higher and leaves 15 px below, so *y grows by 114 for the web
        // and by 119 for a flange. The inner plate's picture is only 83 px high and never decides
        // the height.
        const int top = *y - 10;
        if (web) {
            Add_Bitmap_to_View_Area(area, "lasche3.bmp", x, top, x + 167, top + 109, sc.white);
            *y = top + 109 + 15;
        } else {
            Add_Bitmap_to_View_Area(area, "lasche1.bmp", x, top, x + 160, top + 114, sc.white);
            if (set->has_inner_plates)
                Add_Bitmap_to_View_Area(area, "lasche2.bmp", x + 175, top, x + 335, top + 83,
                                        sc.white);
            *y = top + 114 + 15;
        }
    }
    Add_Sheet_Field(enabled ? Field_Enabled : Field_Disabled);
}

// Both beams I-like: flange plates, the "Steglaschen" heading and the web-centred wording.
static int _Both_I_Like(const Joint_Geometry *g) {
    return Is_Profile_Type_In_Group(4, g->side[0].member.profile.type) &&
           Is_Profile_Type_In_Group(4, g->side[1].member.profile.type);
}

// Used with index 0 for the upper and 2 for the lower flange; only the upper one offers the box
// that makes both equal. Its fields are enabled only for a cover-plate connection on an editable
// page.
static void _Flange_Block(Joint_Page_Context &c, int *y, int index) {
    Joint_Geometry *g = c.g;
    Add_Box_to_View_Area(c.area, c.x - 5, *y - 12, c.x + 380, *y + 5, Screen_Colours.peach);
    _Joint_Text(c, c.x, *y, index == 0 ? "Gurtlaschen oben" : "Gurtlaschen unten", JP_BOLD,
                Screen_Colours.black);
    if (index == 0) {
        int *always = &Sheet_Fields.state[Add_Sheet_Field(Field_Enabled)];
        Add_Check_Box_to_View_Area(c.area, c.x + 150, *y, "= unten",
                                   Joint_Pages.bottom_as_top ? JP_BOLD : JP_NORMAL,
                                   Screen_Colours.black, &Joint_Pages.bottom_as_top, always);
    }
    *y += c.line;
    Build_Splice_Plate_Block(&g->splice[index], index, c.area, c.x, y, c.line, c.small, c.right,
                             c.editable && c.s->connection_type == CONNECTION_COVER_PLATES,
                             c.common_material, c.common_fastener, c.extended);
}

// Runs down the page from the gap and alignment rows to the flange and web plates. Flange blocks
// and the web heading need two I-like beams; the web plate block is built for other profiles too.
void _Build_Splice_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    // Set before a flange block is built, because _Flange_Block tests the connection type.
    c.s->connection_type = CONNECTION_COVER_PLATES;
    const int both = _Both_I_Like(g);
    int *e = _Joint_Entry(c, 1);
    _Joint_Number_Row(c, y, c.x, "Spalt zwischen den Trägern", "s", "", &g->delta_s, "%6.1f", "mm",
                      Clamp_Non_Negative, e);
    int *contact = _Joint_Entry(c, c.s->member.profile.type != 1);
    Add_Check_Box_to_View_Area(c.area, c.x + 20, *y, "Druckkraftübertragung über Kontakt",
                               JP_NORMAL, _Joint_Caption_Colour(contact), &g->contact_compression,
                               contact);
    *y += c.small;
    Add_Check_Box_to_View_Area(c.area, c.x, *y, "Träger mittig bzgl. der Systemlinie", JP_NORMAL,
                               _Joint_Caption_Colour(e), &g->beam_centred, e);
    *y += c.small;
    if (!g->beam_centred)
        _Joint_Number_Row(c, y, c.x, "Versatz OK Träger links - rechts", "\xA3z", "",
                          &Joint_Pages.delta_z, "%6.1f", "mm", nullptr, e);
    *y += 5;
    if (both)
        _Flange_Block(c, y, 0);
    // A narrow page has one column: both flanges come first, then the second column's content,
    // then the web. On a wide page the lower flange follows the web at the end.
    if (c.narrow) {
        if (both && !Joint_Pages.bottom_as_top)
            _Flange_Block(c, y, 2);
        _Joint_Second_Column(c, y);
    }
    if (both) {
        Add_Box_to_View_Area(c.area, c.x - 5, *y - 12, c.x + 380, *y + 5, Screen_Colours.peach);
        _Joint_Text(c, c.x, *y, "Steglaschen", JP_BOLD, Screen_Colours.black);
        *y += c.line;
    }
    // The position of the web plates can be chosen only when there are some. The three buttons
    // share one variable with the values 1, 2 and 0.
    if (g->splice[1].has_outer_plate) {
        int *always = &Sheet_Fields.state[Add_Sheet_Field(Field_Enabled)];
        const int colour = Screen_Colours.black;
        Add_Radio_Button_to_View_Area(c.area, c.x + 20, *y, "Laschen mittig bzgl. der Systemlinie",
                                      JP_NORMAL, colour, 1, &g->cover_plate_position, always);
        *y += c.small;
        Add_Radio_Button_to_View_Area(c.area, c.x + 20, *y,
                                      both ? "Laschen mittig bzgl. des Stegs"
                                           : "Laschen mittig bzgl. des Trägers",
                                      JP_NORMAL, colour, 2, &g->cover_plate_position, always);
        *y += c.small;
        Add_Radio_Button_to_View_Area(c.area, c.x + 20, *y, "Laschenabstand", JP_NORMAL, colour, 0,
                                      &g->cover_plate_position, always);
        // The distance belongs to the third button and is active only while that one, value 0, is
        // selected.
        int *distance = _Joint_Entry(c, g->cover_plate_position == 0);
        _Joint_Text(c, c.x + 130, *y, "OK Träger links", JP_NORMAL,
                    _Joint_Caption_Colour(distance));
        // The row gets a copy of the height, so it stands beside the third button and *y moves on
        // once, by the line below.
        int row_y = *y;
        _Joint_Number_Row(c, &row_y, c.x + 130, "", "\xA3z", "lw", &Joint_Pages.delta_z_lw, "%6.1f",
                          "mm", nullptr, distance);
        *y += c.line;
    }
    Build_Splice_Plate_Block(&g->splice[1], 1, c.area, c.x, y, c.line, c.small, c.right, c.editable,
                             c.common_material, c.common_fastener, c.extended);
    if (!c.narrow && both && !Joint_Pages.bottom_as_top)
        _Flange_Block(c, y, 2);
}
