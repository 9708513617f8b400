// Reinforcements hidden without the extended settings take their derived values (0), so a
// hidden dimension never reaches the computation.
#include "pages/column_page.h"

#include <algorithm>
#include <cstdio>

#include "joint/joint_record.h"
#include "pages/joint_page_state.h"
#include "pages/joint_pages_internal.h"
#include "pages/joint_pictures.h"
#include "pages/plate_pages.h"
#include "profile/profile_dialog.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

namespace {

// Lists of selectable profile types for Edit_Profile_Dialog, each closed by -1. A beam gets this
// list too while the extended settings are off, so both lists must keep their terminator.
const int Column_Types[] = {4, 5, 7, 10, 13, -1};
const int All_Beam_Types[] = {0, 255, -1};

// Layout context of one page build: the view area, the two line steps and the editable flag,
// reduced to 0 or 1 by the builders. The helpers are const; what changes is the view area, the
// sheet field list and the y passed by pointer.
struct Block {
    int area, line, small, editable;
    // Each call registers a new sheet field and returns the address of its state, so call it once
    // per group and share the pointer among the check box, its rows and Colour(). The field is
    // enabled only if the page is editable and the condition is nonzero.
    int *Entry(int condition) const {
        return &Sheet_Fields
                    .state[Add_Sheet_Field(editable && condition ? Field_Enabled : Field_Disabled)];
    }
    // Reads the state at build time: text added with this colour is grey exactly when its field
    // was disabled on creation.
    int Colour(const int *entry) const {
        return *entry ? Screen_Colours.black : Screen_Colours.grey;
    }
    void Text(int x, int y, const char *text, int font, int colour) const {
        Add_Text_to_View_Area(area, x, y, text, font, colour, 0);
    }
    // A weld or cutout row: caption, symbol with subscript, field, unit; a caption below.
    void Row(int x, int *y, const char *caption, const char *symbol, const char *sub, double *value,
             int *entry, const char *note) const {
        // Caption, symbol, subscript, value and note all take their colour from the same entry, so
        // a disabled row is grey throughout; only the unit keeps the environment colour.
        const int colour = Colour(entry);
        // A row without a caption continues the row above, as with the web weld under the flange
        // weld of the stiffeners.
        if (caption)
            Text(x, *y, caption, JP_NORMAL, colour);
        Text(x + 150, *y, symbol, JP_NORMAL, colour);
        Text(x + 157, *y + 2, sub, JP_SMALL, colour);
        Add_Float_Field_to_View_Area(area, x + 190, *y, value, "%6.1f", JP_NORMAL, colour, entry);
        // Has to follow the float field directly, because the callback is attached to the field
        // added last. It keeps negative dimensions out of the record, where 0 already has a
        // meaning of its own.
        Set_Last_Field_Callback(area, Clamp_Non_Negative);
        Text(x + 255, *y, "mm", JP_NORMAL, Screen_Colours.environment);
        // The note sits 12 below the row's start and costs 6 extra, so a row with a note advances
        // y by line + 6 and one without by line alone.
        if (note)
            Text(x + 150, *y + 12, note, JP_SMALL, colour);
        *y += line + (note ? 6 : 0);
    }
    // The subscript is a separate small text 2 lower, placed sub_dx to the right. The hint strings
    // carry blanks after the symbol to leave room for it, so changing those blanks means changing
    // sub_dx as well. A null sub draws the text alone.
    void Hint(int x, int y, const char *text, const char *sub, int sub_dx) const {
        Text(x, y, text, JP_SMALL, Screen_Colours.blue);
        if (sub)
            Text(x + sub_dx, y + 2, sub, JP_SMALL, Screen_Colours.blue);
    }
    // Moves y by 14 only if the hint is really drawn. With the extended settings on, or hints
    // switched off, the following rows close up without a gap.
    void Extended_Hint(int x, int *y, int extended) const {
        if (extended || !Joint_Pages.hint_on)
            return;
        Text(x, *y, "Für weitere Einstellungen Button (s. Register 1) aktivieren", JP_SMALL,
             Joint_Pages.hint_colour);
        *y += 14;
    }
    // "c    = 0:  1.5x" followed by the rolled or welded wording.
    void Cutout_Hint(int x, int y, int rolled) const {
        // With rolled set this yields "c    = 0:  1.5xRundungsradius", otherwise
        // "1.5xNahtschenkel" at the end. Both stay well below the 64 characters of the buffer.
        char text[64];
        snprintf(text, sizeof text, "c    = 0:  %.1lfx%s", 1.5,
                 rolled ? "Rundungsradius" : "Nahtschenkel");
        Hint(x, y, text, "st", 7);
    }
    // The meaning of a weld thickness of 0 is the same in both wordings: no verification. Only the
    // explanation of the other values changes, when the dimension check is on and the plate
    // thickness is below 0.1, that is practically not entered.
    void Weld_Hint(int x, int y, int check, double t) const {
        if (check && t < 0.1)
            Text(x, y, "as = 0: kein Nachweis, sonst as = ts (durchgeschweißt)", JP_SMALL,
                 Screen_Colours.blue);
        else
            Text(x, y, "a  = 0: kein Nachweis, a  \xF2 t : durchgeschweißt", JP_SMALL,
                 Screen_Colours.blue);
    }
};

} // namespace

// Builds the section of one beam: profile on the left, reinforcements in the middle, scaled
// preview on the right. The three columns start at the same y and grow independently; *y finally
// receives the lowest end. Besides adding widgets it changes the record, because options and
// dimensions that are not offered are reset on the way.
void Build_Beam_Page(Joint_Geometry *g, int side, int area, int x, int *y, int line, int small,
                     int right, int editable, int frame_corner, int mode, int extended,
                     int profile_mode) {
    // Leaves before any field or widget is added and with *y unchanged. The range check protects
    // the two-element side arrays indexed just below.
    if (!g || !y || side < 0 || side > 1)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    Block b{area, line, small, editable ? 1 : 0};
    Beam_Side_Data *s = &g->side[side];
    Beam_Member_Data &m = s->member;
    Joint_Side_Page_State &ps = Joint_Pages.side[side];
    const int K = g->kind, V = g->corner_variant;
    // With one steel for the whole joint the profile dialog gets 0 instead of 7, and the plate
    // flags below lose their lowest bit.
    const int common = g->print_uniform_steel;
    const int start = *y;
    // The side is named only where right and left can be told apart; in the other joints the
    // heading is just "Träger".
    const int named = K == JOINT_KIND_BEAM_TO_COLUMN || (K == JOINT_KIND_CORNER_HEAD && V == 1);
    const char *side_name = side == 0 ? "Träger rechts" : "Träger links";

    Set_Plate_Label_Mode(0);
    int left_y = start;
    b.Text(x, left_y, named ? side_name : "Träger", JP_BOLD, sc.black);
    left_y += line;
    if (!extended && m.profile.kind == 0)
        b.Extended_Hint(x, &left_y, extended);
    int *profile_entry = b.Entry(1);
    // The extended settings widen the choice of profile types for the beam; the column page passes
    // Column_Types in either case.
    Edit_Profile_Dialog(&m.profile, area, x, &left_y, line, small, right, *profile_entry,
                        extended ? All_Beam_Types : Column_Types, common ? 0 : 7, profile_mode,
                        extended, 26, 0, nullptr);
    int end = left_y;

    // Mode 2 shows the profile alone. The reinforcement options are then neither offered nor
    // reset, and the section ends below the profile dialog.
    if (mode != 2) {
        const int mx = x + 340;
        int my = start;
        b.Text(x + 320, my, K != JOINT_KIND_BEAM_TO_COLUMN ? "Träger / Anschluss" : side_name,
               JP_BOLD, sc.black);
        my += line;

        // Web plates on the beam exist only for frame corners. In the other case the switch is
        // cleared, so that a choice made earlier under another joint type does not stay active
        // unseen.
        if (frame_corner) {
            int *on = b.Entry(1);
            Add_Check_Box_to_View_Area(area, mx, my,
                                       "Verstärkung des Trägerprofils durch Stegbleche", JP_BOLD,
                                       b.Colour(on), &ps.web_plates_on, on);
            my += small;
            if (ps.web_plates_on) {
                b.Text(mx + 20, my, "nur bei Variante 2 / T-Anschluss", JP_SMALL,
                       *on ? sc.blue : sc.grey);
                my += 14;
                b.Extended_Hint(mx, &my, extended);
                Add_Radio_Button_to_View_Area(area, x + 360, my, "ein Stegblech", JP_NORMAL,
                                              b.Colour(on), 1, &ps.web_plate_count, on);
                Add_Radio_Button_to_View_Area(area, x + 490, my, "zwei Stegbleche", JP_NORMAL,
                                              b.Colour(on), 2, &ps.web_plate_count, on);
                my += small;
                int flags;
                // The flags choose the rows of the plate dialog: 0x20 goes with the width b and
                // 0x10 with the length l, as the hints below show. For a frame corner with
                // extended settings the length is offered only while the stiffeners are off: 0x50
                // without them, 0x40 with them.
                if (!extended)
                    flags = K == JOINT_KIND_FRAME_CORNER ? 0x40 : (common ? 0x40 : 0x41);
                else if (K == JOINT_KIND_FRAME_CORNER)
                    flags = ps.stiffeners_on ? 0x40 : 0x50;
                else
                    flags = common ? 0x70 : 0x71;
                // Edit_Plate_Page advances my, so the start is kept to place the hints beside the
                // rows afterwards.
                const int rows_y = my;
                Edit_Plate_Page(&m.web_plate, area, mx, &my, line, 8, 0, *on, b.Colour(on), flags,
                                "s");
                if (*on) {
                    b.Hint(x + 543, rows_y + 12, "t   = 0:  Stegdicke", "s", 5);
                    if (flags & 0x20)
                        b.Hint(x + 543, rows_y + line + 12, "b   = 0:  Steghöhe", "s", 5);
                    if (flags & 0x10)
                        b.Hint(x + 543, rows_y + 2 * line + 12, "l   = 0:  Stützenhöhe", "s", 5);
                }
                // Without the extended settings neither 0x10 nor 0x20 is set, so both dimensions
                // have no row and return to 0, which stands for web height and column height.
                if (!extended)
                    m.web_plate.b = m.web_plate.l = 0.0;
                // The weld hint goes under the row just added, hence the remembered y and the
                // extra 6 after it.
                const int weld_y = my;
                b.Row(mx, &my, "Schweißnahtdicke", "a", "s", &m.a_s, on, nullptr);
                b.Weld_Hint(mx, weld_y + 12, g->dimension_check, m.web_plate.t);
                my += 6;
                if (named)
                    Add_Box_to_View_Area(area, x + 335, my - 12, x + 655, my + 5, sc.faint_red);
                // The flag belongs to the joint, not to this beam: the column section and the
                // other beam switch the same value, and it also selects the wording of the weld
                // hint.
                Add_Check_Box_to_View_Area(area, x + 360, my, "Kontrolle der Abmessungen",
                                           JP_NORMAL, b.Colour(on), &g->dimension_check, on);
                my += small;
            }
        } else {
            ps.web_plates_on = 0;
        }

        int *st = b.Entry(1);
        Add_Check_Box_to_View_Area(area, mx, my, "Verstärkung des Trägerprofils durch Stegsteifen",
                                   JP_BOLD, b.Colour(st), &ps.stiffeners_on, st);
        my += small;
        b.Text(
            mx + 20, my,
            frame_corner
                ? "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2 / T-Anschluss"
                : "nur bei Vouten",
            JP_SMALL, *st ? sc.blue : sc.grey);
        my += 14;
        b.Extended_Hint(mx, &my, extended);
        if (ps.stiffeners_on) {
            const int rows_y = my;
            // All four flag values keep 0x40. The extended settings add 0x30 for width and length,
            // and the lowest bit drops out with a uniform steel: 0x71 becomes 0x70, 0x41 becomes
            // 0x40.
            Edit_Plate_Page(&m.stiffener, area, mx, &my, line, 8, 0, *st, b.Colour(st),
                            extended ? (common ? 0x70 : 0x71) : (common ? 0x40 : 0x41), "st");
            if (extended) {
                b.Hint(x + 543, rows_y + line + 12, "b    = 0:  Flanschrand - Steg", "st", 5);
                b.Hint(x + 543, rows_y + 2 * line + 12, "l    = 0:  Flansch - Flansch", "st", 5);
                const int cut_y = my;
                b.Row(mx, &my, "Aussparung", "c", "st", &m.c_st, st, nullptr);
                // The wording follows the column's construction, as on the column page.
                b.Cutout_Hint(mx, cut_y + 12, g->column.profile.rolled);
                b.Text(mx, cut_y + 12, "an den Steifen", JP_SMALL, b.Colour(st));
                my += 6;
            } else {
                // Cutout, width and length have no rows in this branch, so values left from an
                // extended session are put back to 0.
                m.c_st = 0.0;
                m.stiffener.b = m.stiffener.l = 0.0;
            }
            b.Row(mx, &my, "Schweißnahtdicke", "a", "st,f", &m.a_st_f, st, "am Trägerflansch");
            b.Row(mx, &my, nullptr, "a", "st,w", &m.a_st_w, st, "am Trägersteg");
        }
        ps.stiffener_second_kind = 0;

        // A beam splice has no column to brace the beam against, so the rib is switched off here
        // instead of being offered.
        if (K == JOINT_KIND_BEAM_SPLICE) {
            s->rib = 0;
        } else {
            int *rib = b.Entry(1);
            Add_Check_Box_to_View_Area(area, mx, my,
                                       K == JOINT_KIND_CORNER_HEAD
                                           ? "Verstärkung der Verbindung durch eine Dreieckrippe"
                                           : "Verstärkung der Verbindung durch Dreieckrippen",
                                       JP_BOLD, b.Colour(rib), &s->rib, rib);
            my += small;
            if (s->rib) {
                b.Text(mx + 20, my,
                       (!frame_corner || K == JOINT_KIND_CORNER_HEAD)
                           ? "nicht bei geneigten oder gevouteten Anschlüssen"
                           : "nur bei Variante 1, nicht geneigt oder gevoutet",
                       JP_SMALL, *rib ? sc.blue : sc.grey);
                my += 14;
                b.Extended_Hint(mx, &my, extended);
                const int rows_y = my;
                // Unlike the other plates, the rib shows width and length even without the
                // extended settings. That is why the branch below resets only the cutout c_R and
                // leaves the plate's dimensions alone.
                Edit_Plate_Page(&s->rib_plate, area, mx, &my, line, 8, 0, *rib, b.Colour(rib),
                                common ? 0x70 : 0x71, "R");
                if (*rib)
                    b.Hint(x + 543, rows_y + line + 12, "b    = 0:  wie Länge", "R", 5);
                if (extended) {
                    const int cut_y = my;
                    b.Row(mx, &my, "Aussparung", "c", "R", &s->c_R, rib, nullptr);
                    char text[64];
                    // The rib hint names the weld leg in each case and does not depend on a rolled
                    // profile, so it is composed here and not by Cutout_Hint.
                    snprintf(text, sizeof text, "c    = 0:  %.1lfxNahtschenkel", 1.5);
                    b.Hint(mx + 150, cut_y + 12, text, "R", 7);
                    b.Text(mx, cut_y + 12, "an den Rippen", JP_SMALL, b.Colour(rib));
                    my += 6;
                } else {
                    s->c_R = 0.0;
                }
                b.Row(mx, &my, "Schweißnahtdicke", "a", "R", &s->a_R, rib, nullptr);
            }
        }

        const int one_beam = g->sides != JOINT_SIDE_BOTH;
        // Intermediate stiffeners are placed relative to the upper column stiffeners and take
        // missing dimensions from them. They are offered only while those are on, the column has
        // no web plates and a single beam is connected; otherwise the option is cleared.
        if ((K == JOINT_KIND_BEAM_TO_COLUMN || K == JOINT_KIND_FRAME_CORNER) &&
            Joint_Pages.column_stiffeners_on && !Joint_Pages.column_web_plates_on && one_beam) {
            int *is = b.Entry(1);
            Add_Check_Box_to_View_Area(area, mx, my,
                                       "Verstärkung der Verbindung durch Zwischensteifen", JP_BOLD,
                                       b.Colour(is), &s->intermediate_stiffeners, is);
            my += small;
            if (s->intermediate_stiffeners) {
                b.Text(mx + 20, my,
                       frame_corner ? "nur bei Variante 1" : "nur beim Träger-Stützenanschluss",
                       JP_SMALL, *is ? sc.blue : sc.grey);
                my += 14;
                b.Extended_Hint(mx, &my, extended);
                b.Row(mx, &my, "Abstand", "d", "st,z", &s->d_st_z, is,
                      "von den oberen Stützensteifen");
                if (extended) {
                    const int ty = my;
                    b.Row(mx, &my, "Blechdicke", "t", "st,z", &s->t_st_z, is, nullptr);
                    b.Hint(x + 543, ty + 12, "t       = 0:  wie Stützensteifen", "st,z", 5);
                } else {
                    // 0 means the thickness of the column stiffeners, the value that applies while
                    // the row is hidden.
                    s->t_st_z = 0.0;
                }
                const int ly = my;
                b.Row(mx, &my, "Blechlänge", "l", "st,z", &s->l_st_z, is, nullptr);
                b.Hint(x + 543, ly + 12, "l       = 0:  wie Stützensteifen", "st,z", 5);
                // Two further hint lines follow the length row, at 12 and 24. The second has gaps
                // for two subscripts, which Hint cannot set, so "f" and "w" are added by hand at
                // offsets 44 and 60, and my moves on by 14.
                b.Hint(x + 543, ly + 24, "b, c, a  , a    s. Stützensteifen", nullptr, 0);
                b.Text(x + 543 + 44, ly + 26, "f", JP_SMALL, sc.blue);
                b.Text(x + 543 + 60, ly + 26, "w", JP_SMALL, sc.blue);
                my += 14;
            }
        } else {
            s->intermediate_stiffeners = 0;
        }
        end = std::max(end, my);

        int ry = start;
        b.Text(x + 700, ry, K == JOINT_KIND_BEAM_TO_COLUMN ? side_name : "Träger", JP_BOLD,
               sc.black);
        ry += line;
        // The preview is a square: it runs from x + 700 to x + right - 40, which is right - 740
        // wide. With right = 1100 that gives 360 in both directions.
        const int size = right - 740;
        Add_Painter_to_View_Area(area, x + 700, ry, x + right - 40, ry + size, s,
                                 Paint_Beam_Profile);
        end = std::max(end, ry + size);
        // The separators come last because their length depends on the tallest of the three
        // columns. They stop one line above the end.
        Add_Line_to_View_Area(area, x + 300, start, x + 300, end - line, sc.grey);
        Add_Line_to_View_Area(area, x + 680, start, x + 680, end - line, sc.grey);
    }
    Add_Sheet_Field(editable ? Field_Enabled : Field_Disabled);
    *y = end;
}

// Builds the column section, if the joint has a column, and below it one section per connected
// beam. The order matters: the beam sections read the column's stiffener and web plate switches
// and the hint colour set here.
void Build_Column_Page(Joint_Geometry *g, int area, int x, int *y, int line, int small, int right,
                       int editable, int frame_corner, int beam_mode, int extended) {
    if (!g || !y)
        return;
    const Screen_Colour_Set &sc = Screen_Colours;
    Block b{area, line, small, editable ? 1 : 0};
    Column_Data &col = g->column;
    const int K = g->kind;
    const int common = g->print_uniform_steel;
    // Extended_Hint draws in this colour, also when called from Build_Beam_Page, which does not
    // set it itself.
    Joint_Pages.hint_colour = sc.grey;
    // One scale is computed from the whole joint before the painters are added. The size passed is
    // 20 smaller than the preview square, for example 340 for a square of 360.
    Calc_Profile_Picture_Scale(g, right - 760, right - 760);
    // Without a column section the first beam therefore starts at the top of the page.
    int end = *y;

    if (K != JOINT_KIND_BEAM_SPLICE) {
        const int start = *y;
        int left_y = start;
        b.Text(x, left_y, "Stütze", JP_BOLD, sc.black);
        left_y += line;
        if (!extended && col.profile.kind == 0)
            b.Extended_Hint(x, &left_y, extended);
        int *profile_entry = b.Entry(1);
        Edit_Profile_Dialog(&col.profile, area, x, &left_y, line, small, right, *profile_entry,
                            Column_Types, common ? 0 : 7, 0, extended, 26, 0, nullptr);

        const int mx = x + 340;
        int my = start;
        b.Text(x + 320, my, "Stütze", JP_BOLD, sc.black);
        my += line;
        int *wp = b.Entry(1);
        Add_Check_Box_to_View_Area(area, mx, my, "Verstärkung des Stützenprofils durch Stegbleche",
                                   JP_BOLD, b.Colour(wp), &Joint_Pages.column_web_plates_on, wp);
        my += small;
        if (Joint_Pages.column_web_plates_on) {
            if (frame_corner) {
                b.Text(mx + 20, my, "nur bei Variante 1", JP_SMALL, *wp ? sc.blue : sc.grey);
                my += 14;
            }
            b.Extended_Hint(mx, &my, extended);
            // The condition already holds inside this branch, so the radio buttons are enabled
            // exactly when the page is editable.
            int *count = b.Entry(Joint_Pages.column_web_plates_on);
            Add_Radio_Button_to_View_Area(area, x + 360, my, "ein Stegblech", JP_NORMAL,
                                          b.Colour(count), 1, &Joint_Pages.column_web_plate_count,
                                          count);
            Add_Radio_Button_to_View_Area(area, x + 490, my, "zwei Stegbleche", JP_NORMAL,
                                          b.Colour(count), 2, &Joint_Pages.column_web_plate_count,
                                          count);
            my += small;
            // Each bit is added at most once. A beam-to-column joint with separate steels,
            // extended settings and no column stiffeners gives 0x40 + 1 + 0x10 = 0x51; with
            // stiffeners on, the length row disappears and 0x41 remains.
            int flags = 0x40;
            if (!frame_corner && !common)
                flags += 1;
            if (extended && !Joint_Pages.column_stiffeners_on)
                flags += 0x10;
            const int rows_y = my;
            Edit_Plate_Page(&col.web_plate, area, mx, &my, line, 8, 0, *wp, b.Colour(wp), flags,
                            "s");
            if (*wp) {
                b.Hint(x + 543, rows_y + 12, "t   = 0:  Stegdicke", "s", 5);
                // The width is never offered for this plate, so the length is the second row and
                // its hint sits one line down.
                if (flags & 0x10)
                    b.Hint(x + 543, rows_y + line + 12, "l   = 0:  Trägerhöhe", "s", 5);
            }
            if (!extended)
                col.web_plate.b = col.web_plate.l = 0.0;
            const int weld_y = my;
            b.Row(mx, &my, "Schweißnahtdicke", "a", "s", &col.a_s, wp, nullptr);
            b.Weld_Hint(mx, weld_y + 12, g->dimension_check, col.web_plate.t);
            my += 6;
            Add_Check_Box_to_View_Area(area, x + 360, my, "Kontrolle der Abmessungen", JP_NORMAL,
                                       b.Colour(wp), &g->dimension_check, wp);
            my += small;
        }

        int *st = b.Entry(1);
        Add_Check_Box_to_View_Area(area, mx, my, "Verstärkung des Stützenprofils durch Stegsteifen",
                                   JP_BOLD, b.Colour(st), &Joint_Pages.column_stiffeners_on, st);
        my += small;
        if (Joint_Pages.column_stiffeners_on) {
            if (frame_corner) {
                b.Text(mx + 20, my, "nur bei Variante 1", JP_SMALL, *st ? sc.blue : sc.grey);
                my += 14;
            }
            b.Extended_Hint(mx, &my, extended);
            const int rows_y = my;
            // Three layouts: thickness only, thickness with width, or all dimensions. Whatever has
            // no row is set to 0 in the same branch, so flags and resets must be changed together.
            if (!extended) {
                Edit_Plate_Page(&col.stiffener, area, mx, &my, line, 8, 0, *st, b.Colour(st),
                                common ? 0x40 : 0x41, "st");
                col.stiffener.l = col.stiffener.b = 0.0;
                // For a frame corner or beams on both sides the length is not a choice: it stays
                // 0, meaning from flange to flange.
                col.c_st = 0.0;
            } else if (K == JOINT_KIND_FRAME_CORNER || g->sides == JOINT_SIDE_BOTH) {
                Edit_Plate_Page(&col.stiffener, area, mx, &my, line, 8, 0, *st, b.Colour(st),
                                common ? 0x60 : 0x61, "st");
                b.Hint(x + 543, rows_y + line + 12, "b    = 0:  Flanschrand - Steg", "st", 5);
                col.stiffener.l = 0.0;
            } else {
                Edit_Plate_Page(&col.stiffener, area, mx, &my, line, 8, 0, *st, b.Colour(st),
                                common ? 0x70 : 0x71, "st");
                b.Hint(x + 543, rows_y + line + 12, "b    = 0:  Flanschrand - Steg", "st", 5);
                b.Hint(x + 543, rows_y + 2 * line + 12, "l    = 0:  Flansch - Flansch", "st", 5);
            }
            // The basic layout has already set c_st to 0 above, so no reset is needed here.
            if (extended) {
                const int cut_y = my;
                b.Row(mx, &my, "Aussparung", "c", "st", &col.c_st, st, nullptr);
                b.Cutout_Hint(mx + 150, cut_y + 12, col.profile.rolled);
                b.Text(mx, cut_y + 12, "an den Steifen", JP_SMALL, b.Colour(st));
                my += 6;
            }
            b.Row(mx, &my, "Schweißnahtdicke", "a", "st,f", &col.a_st_f, st, "am Stützenflansch");
            b.Row(mx, &my, nullptr, "a", "st,w", &col.a_st_w, st, "am Stützensteg");
        }
        // Diagonal stiffeners supplement the cross stiffeners of a frame corner and are excluded
        // by web plates. When one of these conditions fails the switch is cleared, so it cannot
        // outlast the stiffeners it depends on.
        if (frame_corner && K == JOINT_KIND_FRAME_CORNER && Joint_Pages.column_stiffeners_on &&
            !Joint_Pages.column_web_plates_on) {
            int *dg = b.Entry(1);
            Add_Check_Box_to_View_Area(area, x + 360, my, "Diagonalsteifen", JP_NORMAL,
                                       b.Colour(dg), &Joint_Pages.column_diagonal, dg);
            my += small;
            if (Joint_Pages.column_diagonal) {
                b.Text(x + 380, my, "nur bei Variante 1", JP_SMALL, *dg ? sc.blue : sc.grey);
                my += 14;
                int *rows = b.Entry(Joint_Pages.column_diagonal);
                const int rows_y = my;
                // Only the thickness is entered; width, cutout and welds follow the cross
                // stiffeners, as the hint beside the row says.
                Edit_Plate_Page(&col.diagonal, area, mx, &my, line, 8, 0, *rows, b.Colour(rows),
                                0x40, "dg");
                if (*rows) {
                    b.Hint(x + 543, rows_y + 12, "b, c, a  , a    s. Quersteifen", nullptr, 0);
                    b.Text(x + 543 + 44, rows_y + 14, "f", JP_SMALL, sc.blue);
                    b.Text(x + 543 + 60, rows_y + 14, "w", JP_SMALL, sc.blue);
                }
            }
        } else {
            Joint_Pages.column_diagonal = 0;
        }
        // Only with beams on both sides can there be flanges of two beams to stiffen, so the box
        // is limited to that arrangement.
        if (g->sides == JOINT_SIDE_BOTH) {
            int *all = b.Entry(1);
            Add_Check_Box_to_View_Area(area, x + 360, my, "Stegsteifen in Höhe aller Flansche",
                                       JP_NORMAL, b.Colour(all), &col.stiffeners_at_all_flanges,
                                       all);
            my += small;
        }

        int ry = start;
        b.Text(x + 700, ry, "Stütze", JP_BOLD, sc.black);
        ry += line;
        const int size = right - 740;
        Add_Painter_to_View_Area(area, x + 700, ry, x + 700 + size, ry + size, &col,
                                 Paint_Column_Profile);
        end = std::max({left_y, my, ry + size});
        Add_Line_to_View_Area(area, x + 300, start, x + 300, end - line, sc.grey);
        Add_Line_to_View_Area(area, x + 680, start, x + 680, end - line, sc.grey);
    }

    // The beam sections are collected first and built afterwards, so the joint type decides only
    // here which sides appear and whether a separator precedes them. Two entries suffice, one per
    // side.
    struct Beam {
        int side, line_before;
    } beams[2];
    int count = 0;
    const int arrangement = g->sides;
    if (K == JOINT_KIND_BEAM_SPLICE) {
        // The splice shows one beam, side 0, and needs no separator because nothing stands above
        // it.
        beams[count++] = {0, 0};
    } else if (K == JOINT_KIND_CORNER_HEAD && g->corner_variant == 2) {
        // This variant shows side 0 whatever arrangement is stored in the record.
        beams[count++] = {0, 1};
    } else {
        // Two independent tests, so an arrangement with both sides passes each of them and lists
        // the right beam before the left.
        if (arrangement == JOINT_SIDE_RIGHT || arrangement == JOINT_SIDE_BOTH)
            beams[count++] = {0, 1};
        if (arrangement == JOINT_SIDE_LEFT || arrangement == JOINT_SIDE_BOTH)
            beams[count++] = {1, 1};
    }
    for (int i = 0; i < count; i++) {
        if (beams[i].line_before) {
            Add_Line_to_View_Area(area, x, end, right - 10, end, sc.grey);
            end += line;
        }
        // end is passed by address and moves down with each section, so the second beam starts
        // below the first. The last argument is the profile mode, 1 for side 0 and 3 for side 1;
        // the column uses 0.
        Build_Beam_Page(g, beams[i].side, area, x, &end, line, small, right, editable, frame_corner,
                        beam_mode, extended, beams[i].side == 0 ? 1 : 3);
    }
    Add_Sheet_Field(editable ? Field_Enabled : Field_Disabled);
    *y = end;
}
