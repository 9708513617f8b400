// Sections of the joint-parameter page below the connection kind: welded connection, end
// plate, flange cleats, welds, bolts, bolt rows and the check options. Options hidden without
// the extended settings take the fixed values the computation expects.
#include <cstdio>
#include <cstring>

#include "pages/fastener_page.h"
#include "pages/joint_page_state.h"
#include "pages/joint_pages_internal.h"
#include "pages/plate_pages.h"
#include "pages/weld_page.h"
#include "profile/profile_dialog.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Clears bit 0 of the plate editor flags when the material is common to the joint, so 0x61 becomes
// 0x60 and 0x67 becomes 0x66; the other bits pass through.
static int _Flags(int flags, int common_material) {
    return common_material ? flags & ~1 : flags;
}

// Adds a band from 11 above to 6 below the row position, so it has to be called before the row
// advances y.
static void _Pink(const Joint_Page_Context &c, int x, int y) {
    Add_Box_to_View_Area(c.area, x - 5, y - 11, x + 400, y + 6, Screen_Colours.faint_red);
}

// Moves y on by the small step. A caller that wants to put text beside the check box must save y
// before the call.
static void _Check(const Joint_Page_Context &c, int x, int *y, const char *label, int *value,
                   int *entry, int pink) {
    if (pink)
        _Pink(c, x, *y);
    Add_Check_Box_to_View_Area(c.area, x, *y, label, JP_NORMAL, _Joint_Caption_Colour(entry), value,
                               entry);
    *y += c.small;
}

// Adds the row for the distance to the free column edge, used by both the welded and the bolted
// page with a different caption. When both sides are present, the field of side 1 is passed as not
// editable; the row itself still appears.
void _Build_E1_Row(Joint_Page_Context &c, int *y, const char *caption) {
    Beam_Side_Data *s = c.s;
    int *e = _Joint_Entry(c, !(c.side == 1 && c.g->sides == JOINT_SIDE_BOTH));
    // The number row moves y on, so the hints below it are placed from the saved position.
    const int row_y = *y;
    _Joint_Number_Row(c, y, c.x + 20, caption, "e'", "1", &s->e_1_column, "%6.1f", "mm",
                      Clamp_Non_Negative, e);
    _Joint_Hint(c, c.x + 20, row_y, "zum freien Rand der Stütze", e);
    _Joint_Hint(c, c.x + 20, row_y + 10, "(e'  = 0: kein freier Stützenrand)", e);
    // Sets the subscript 1 into the gap that the hint text leaves after e'. The three small lines
    // reach lower than the row step, hence the extra 20 afterwards.
    _Joint_Text(c, c.x + 29, row_y + 24, "1", JP_SMALL,
                *e ? Screen_Colours.blue : Screen_Colours.grey);
    *y += 20;
}

// Builds the welded connection in up to three parts, depending on the kind: the butt weld or
// intermediate plate, the tension plate of a frame corner, and the end-plate splice of corner
// variant 1. The weld choice is read again by _Build_Weld_Section, which leaves out its rows for a
// full-penetration splice.
void _Build_Welded_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
    const int K = g->kind, V = g->corner_variant;
    if (K == JOINT_KIND_BEAM_TO_COLUMN && c.extended)
        _Build_E1_Row(c, y, "Abstand der Trägeroberkante");

    const int welded = s->connection_type == CONNECTION_WELDED;
    // The choice can be edited just for a welded beam splice or corner variant 3; the same flag
    // drives the caption colour of these rows.
    int *kind = _Joint_Entry(
        c, welded && (K == JOINT_KIND_BEAM_SPLICE || (K == JOINT_KIND_FRAME_CORNER && V == 3)));
    const int colour = _Joint_Caption_Colour(kind);
    if (K == JOINT_KIND_BEAM_SPLICE) {
        // The three radio buttons share ps.weld_choice: 1 is the full-penetration butt weld, 0 the
        // partial one and 2 the intermediate plate with fillet welds.
        Add_Radio_Button_to_View_Area(c.area, c.x + 40, *y, "voll durchgeschweißte Stumpfnaht",
                                      JP_NORMAL, colour, 1, &ps.weld_choice, kind);
        *y += c.small;
        Add_Radio_Button_to_View_Area(c.area, c.x + 40, *y, "nicht durchgeschweißte Stumpfnaht",
                                      JP_NORMAL, colour, 0, &ps.weld_choice, kind);
        *y += c.small;
        // The one-sided flange option belongs to the partial butt weld. Its value in ps.hy is kept
        // while the row is hidden.
        if (ps.weld_choice == 0) {
            Add_Check_Box_to_View_Area(c.area, c.x + 60, *y, "an den Flanschen einseitig (HY-Naht)",
                                       JP_NORMAL, colour, &ps.hy, kind);
            *y += c.small;
        }
        Add_Radio_Button_to_View_Area(c.area, c.x + 40, *y, "Zwischenblech mit Kehlnähten",
                                      JP_NORMAL, colour, 2, &ps.weld_choice, kind);
        *y += c.small;
    } else if (K == JOINT_KIND_FRAME_CORNER && V == 3) {
        _Joint_Text(c, c.x + 40, *y, "Zwischenblech mit Kehlnähten", JP_NORMAL, colour);
        // Corner variant 3 offers no choice, so the value is forced to 2; this also opens the
        // plate rows below.
        ps.weld_choice = 2;
        *y += c.line;
    }
    // The kind is tested again because weld_choice may still hold 2 from a beam splice after the
    // joint kind was changed.
    if (ps.weld_choice == 2 &&
        (K == JOINT_KIND_BEAM_SPLICE || (K == JOINT_KIND_FRAME_CORNER && V == 3))) {
        Edit_Plate_Page(&g->intermediate_plate, c.area, c.x + 40, y, c.line, 8, 0, *kind, colour,
                        0x40, "zw");
        _Joint_Number_Row(c, y, c.x + 40, "Überstandshöhe oben", "h", "zw,o", &g->h_zw_o, "%6.1f",
                          "mm", Clamp_Non_Negative, kind);
        _Joint_Number_Row(c, y, c.x + 40, "Überstandshöhe unten", "h", "zw,u", &g->h_zw_u, "%6.1f",
                          "mm", Clamp_Non_Negative, kind);
    }

    // Variants other than 3 have a tension plate. Its rows can be edited only while the connection
    // is welded.
    if (K == JOINT_KIND_FRAME_CORNER && V != 3) {
        int *tension = _Joint_Entry(c, welded);
        const int t_colour = _Joint_Caption_Colour(tension);
        _Joint_Text(c, c.x + 20, *y, "Zugblech:", JP_NORMAL, t_colour);
        *y += c.small;
        if (!c.extended) {
            _Joint_Extended_Hint(c, c.x + 20, y);
            // Zero stands for the flange thickness and the flange width, as the hints of the
            // extended form say. Leaving the extended settings therefore discards plate sizes
            // entered earlier.
            g->tension_plate.t = 0.0;
            g->tension_plate.b = 0.0;
        } else {
            // Start of the plate rows, kept so that the hints can stand beside them: the thickness
            // hint at the first row, the width hint one line step lower.
            const int rows_y = *y;
            Edit_Plate_Page(&g->tension_plate, c.area, c.x + 20, y, c.line, 8, 0, *tension,
                            t_colour, _Flags(0x61, c.common_material), "z");
            if (*tension) {
                // In variant 2 the plate takes its default size from the column flange and is
                // welded to the beam; in the other variants it is the other way round.
                const char *of = V == 2 ? "der Stütze" : "des Trägers";
                _Joint_Text(c, c.x + 223, rows_y + 12, "t   = 0:  Flanschdicke", JP_SMALL,
                            Screen_Colours.blue);
                _Joint_Text(c, c.x + 223, rows_y + 21, of, JP_SMALL, Screen_Colours.blue);
                _Joint_Text(c, c.x + 223, rows_y + c.line + 12, "b   = 0:  Flanschbreite", JP_SMALL,
                            Screen_Colours.blue);
                _Joint_Text(c, c.x + 223, rows_y + c.line + 21, of, JP_SMALL, Screen_Colours.blue);
            }
        }
        int row_y = *y;
        _Joint_Number_Row(c, y, c.x + 20, "Schweißnähte", "a", "z,f", &g->a_z_f, "%6.1f", "mm",
                          Clamp_Non_Negative, tension);
        _Joint_Hint(c, c.x + 40, row_y,
                    V == 2 ? "zwischen Zugblech und Träger" : "zwischen Zugblech und Stütze",
                    tension);
        *y += 6;
        _Joint_Number_Row(c, y, c.x + 20, "", "a", "z,w", &g->a_z_w, "%6.1f", "mm",
                          Clamp_Non_Negative, tension);
    }

    // The end-plate splice exists for variant 1 alone. Its check box does not depend on the
    // connection type, and its caption turns bold while the splice is switched on.
    if (K == JOINT_KIND_FRAME_CORNER && V == 1) {
        int *splice = _Joint_Entry(c, 1);
        Add_Check_Box_to_View_Area(c.area, c.x + 20, *y, "Stirnblechstoß",
                                   ps.end_plate_splice ? JP_BOLD : JP_NORMAL,
                                   _Joint_Caption_Colour(splice), &ps.end_plate_splice, splice);
        if (ps.end_plate_splice) {
            // With a haunch the position is shown but not editable. It is held in ps.L_v, and a
            // change runs through On_Haunch_Length_Changed.
            int *at = _Joint_Entry(c, !ps.haunched);
            // The row gets a copy of y, so the position stands on the line of the check box and y
            // advances just once, by the small step after it.
            int row_y = *y;
            _Joint_Text(c, c.x + 160, row_y, "bei", JP_NORMAL, _Joint_Caption_Colour(at));
            _Joint_Number_Row(c, &row_y, c.x + 160, "", "L", "p", &ps.L_v, "%6.1f", "mm",
                              On_Haunch_Length_Changed, at);
        }
        *y += c.small;
        if (ps.end_plate_splice) {
            // The splice has its own plate, bolt distances and welds in the beam member, separate
            // from the end plate and bolt rows of the side.
            Beam_Member_Data &m = s->member;
            int *e = _Joint_Entry(c, 1);
            Edit_Plate_Page(&m.splice_plate, c.area, c.x + 40, y, c.line, 8, 0, *e,
                            _Joint_Caption_Colour(e), _Flags(0x41, c.common_material), "p");
            int row_y = *y;
            _Joint_Number_Row(c, y, c.x + 40, "Schraubenabstand", "e", "2", &m.splice_e_2, "%6.1f",
                              "mm", Clamp_Non_Negative, e);
            _Joint_Hint(c, c.x + 40, row_y, "zum seitl. Rand des Stirnblechs", e);
            *y += 6;
            row_y = *y;
            _Joint_Number_Row(c, y, c.x + 40, "Schraubenabstand (Endreihe)", "e", "o",
                              &m.splice_e_o, "%6.1f", "mm", Clamp_Non_Negative, e);
            _Joint_Hint(c, c.x + 40, row_y, "zum oberen Rand des Stirnblechs (Trägers)", e);
            *y += 6;
            row_y = *y;
            _Joint_Number_Row(c, y, c.x + 40, "Abstand", "p", "1-2", &m.splice_p, "%6.1f", "mm",
                              Clamp_Non_Negative, e);
            _Joint_Hint(c, c.x + 40, row_y, "der Schraubenreihen voneinander", e);
            *y += 6;
            // The short form of the check block sits between the bolt distances and the welds of
            // the splice. It treats the joint as an end plate even though the side itself is
            // welded.
            _Build_Check_Block(c, y, 1);
            // The three weld sizes share one array: index 0 is the top flange, 1 the web and 2 the
            // bottom flange.
            _Joint_Number_Row(c, y, c.x + 40, "Schweißnaht Flansch oben", "a", "1",
                              &m.splice_values[0], "%6.1f", "mm", Clamp_Non_Negative, e);
            _Joint_Number_Row(c, y, c.x + 40, "Schweißnaht Steg", "a", "2", &m.splice_values[1],
                              "%6.1f", "mm", Clamp_Non_Negative, e);
            _Joint_Number_Row(c, y, c.x + 40, "Schweißnaht Flansch unten", "a", "3",
                              &m.splice_values[2], "%6.1f", "mm", Clamp_Non_Negative, e);
        }
    }
}

// Builds the end-plate rows and, for a beam splice, the thermal layer. Length and inclination of
// the plate are shown from the page state without being computed here.
void _Build_End_Plate_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
    const Screen_Colour_Set &sc = Screen_Colours;
    const int K = g->kind;
    if (c.mode != 2) {
        // For the two corner kinds the heading starts at the left margin, otherwise it is indented
        // by 20. Mode 2 has no heading, as the plate is then the one possible connection.
        const int head_x =
            (K == JOINT_KIND_FRAME_CORNER || K == JOINT_KIND_CORNER_HEAD) ? c.x : c.x + 20;
        _Joint_Text(c, head_x, *y, "Stirnblech", JP_BOLD, sc.black);
        *y += c.line;
    }
    const int x = c.x + 20;
    int *e = _Joint_Entry(c, s->connection_type == CONNECTION_END_PLATE);
    Edit_Plate_Page(&s->end_plate, c.area, x, y, c.line, 8, 0, *e, _Joint_Caption_Colour(e),
                    _Flags(0x67, c.common_material), "p");
    // The overhang rows pass no clamp callback, unlike the other lengths, so a negative entry is
    // not set to zero by the row.
    _Joint_Number_Row(c, y, x, "Überstandshöhe oben", "h", "p,o", &s->h_p_o, "%6.1f", "mm", nullptr,
                      e);
    _Joint_Number_Row(c, y, x, "Überstandshöhe unten", "h", "p,u", &s->h_p_u, "%6.1f", "mm",
                      nullptr, e);
    // A flag of 0 makes the field display-only; the blue colour marks such shown values here and
    // in the layer rows below.
    int *off = _Joint_Entry(c, 0);
    _Joint_Text(c, x, *y, "Länge des Stirnblechs", JP_NORMAL, sc.blue);
    _Joint_Text(c, c.sym, *y, "l", JP_NORMAL, sc.blue);
    _Joint_Text(c, c.sym + 7, *y + 2, "p", JP_SMALL, sc.blue);
    Add_Float_Field_to_View_Area(c.area, c.val, *y, &ps.l_p, "%6.1f", JP_NORMAL, sc.blue, off);
    _Joint_Text(c, c.unit, *y, "mm", JP_NORMAL, Joint_Unit_Colour);
    *y += c.line;
    if (K == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3) {
        int *off2 = _Joint_Entry(c, 0);
        _Joint_Text(c, x, *y, "Neigungswinkel des Stirnblechs", JP_NORMAL, sc.blue);
        _Joint_Text(c, c.sym, *y, "\xBA", JP_NORMAL, sc.blue);
        _Joint_Text(c, c.sym + 7, *y + 2, "p", JP_SMALL, sc.blue);
        Add_Float_Field_to_View_Area(c.area, c.val, *y, &ps.alpha_p, "%6.2f", JP_NORMAL, sc.blue,
                                     off2);
        _Joint_Text(c, c.unit, *y, "\xF8", JP_NORMAL, Joint_Unit_Colour);
        *y += c.line;
    }

    // Every kind but the beam splice clears the layer, so that one chosen earlier does not stay in
    // the joint after a change of kind.
    if (K != JOINT_KIND_BEAM_SPLICE) {
        s->thermal_layer = 0;
        return;
    }
    int *layer = _Joint_Entry(c, 1);
    // In mode 2 a heading replaces the check box, so the layer cannot be switched here and its
    // rows follow the value already in s->thermal_layer.
    if (c.mode == 2) {
        *y += 5;
        _Joint_Text(c, x, *y, "thermische Trennschicht", JP_BOLD, sc.black);
        *y += c.line;
    } else {
        Add_Check_Box_to_View_Area(c.area, x, *y, "thermische Trennschicht", JP_NORMAL,
                                   _Joint_Caption_Colour(layer), &s->thermal_layer, layer);
        *y += c.small;
    }
    if (!s->thermal_layer)
        return;
    const int lx = x + 20;
    _Joint_Text(c, lx, *y, "Schichtdicke", JP_NORMAL, _Joint_Caption_Colour(layer));
    _Joint_Text(c, c.sym, *y, "t", JP_NORMAL, _Joint_Caption_Colour(layer));
    _Joint_Text(c, c.sym + 7, *y + 2, "e", JP_SMALL, _Joint_Caption_Colour(layer));
    // The drop-down works on an index in the page state, not on the thickness itself. The callback
    // that follows attaches to the field added last, so no other field may come between the two
    // calls.
    Add_Drop_Down_to_View_Area(c.area, c.val, *y, Joint_Layer_Entries, JP_NORMAL, 2, 4,
                               &ps.layer_index, layer);
    // Only a pick replaces the stored thickness (a thickness off the list stays until then).
    Set_Last_Field_Callback(c.area, On_Layer_Thickness_Picked);
    _Joint_Text(c, c.unit, *y, "mm", JP_NORMAL, Joint_Unit_Colour);
    *y += c.line;
    _Joint_Number_Row(c, y, lx, "allseitiger Randabstand", "ü", "e", &s->u_e, "%6.1f", "mm",
                      Clamp_Non_Negative, layer);
    // Length and width of the layer are display fields: the first pass shows l, the second b, both
    // from s->layer_plate.
    int *shown = _Joint_Entry(c, 0);
    for (int k = 0; k < 2; k++) {
        _Joint_Text(c, lx, *y, k ? "Schichtbreite" : "Schichtlänge", JP_NORMAL, sc.blue);
        _Joint_Text(c, c.sym, *y, k ? "b" : "l", JP_NORMAL, sc.blue);
        _Joint_Text(c, c.sym + 7, *y + 2, "e", JP_SMALL, sc.blue);
        Add_Float_Field_to_View_Area(c.area, c.val, *y, k ? &s->layer_plate.b : &s->layer_plate.l,
                                     "%6.1f", JP_NORMAL, sc.blue, shown);
        _Joint_Text(c, c.unit, *y, "mm", JP_NORMAL, Joint_Unit_Colour);
        *y += c.line;
    }
    // The layer's material factor is fixed at 1.0; the layer value the family's program fixes
    // at 0 beside it has no field in this record.
    s->gamma_e = 1.0;
    // The preload row appears for hv bolts that are not slip-resistant; in other cases F_p_C keeps
    // its value unseen.
    if (s->fastener.hv && !s->fastener.slip_resistant) {
        int *preload = _Joint_Entry(c, s->layer_bolt_forces == 1);
        _Joint_Number_Row(c, y, lx, "Vorspannkraft je Schraube", "F", "p,C", &s->F_p_C, "%6.1f",
                          "kN", Clamp_Non_Negative, preload);
    }
    s->layer_bolt_forces = 1;
}

// Builds the rows of the flange cleats: the angle profile, its length and the gap to the column
// flange. The bolts of both legs are entered in _Build_Bolt_Row_Section.
void _Build_Flange_Cleat_Section(Joint_Page_Context &c, int *y) {
    Beam_Side_Data *s = c.s;
    _Joint_Text(c, c.x + 20, *y, "Flanschwinkel", JP_BOLD, Screen_Colours.black);
    *y += c.line;
    _Joint_Extended_Hint(c, c.x + 20, y);
    int *e = _Joint_Entry(c, s->connection_type == CONNECTION_FLANGE_CLEATS);
    // The list limits the profile dialog to type 3; -1 ends it.
    static const int cleat_types[] = {3, -1};
    Edit_Profile_Dialog(&s->cleat_angle, c.area, c.x + 20, y, c.line, c.small, c.right, *e,
                        cleat_types, c.common_material ? 0 : 5, 2, c.extended, 28, 0, nullptr);
    _Joint_Number_Row(c, y, c.x + 20, "Länge der Flanschwinkel", "b", "a", &s->b_a, "%6.1f", "mm",
                      Clamp_Non_Negative, e);
    const int row_y = *y;
    _Joint_Number_Row(c, y, c.x + 20, "Spalt", "g", "a", &s->g_a, "%6.1f", "mm", Clamp_Non_Negative,
                      e);
    _Joint_Hint(c, c.x + 40, row_y, "zw. Stützenflansch und Träger", e);
    *y += 6;
}

// Adds the three welds between beam and joint, then the contact share and the weld check. A
// full-penetration beam splice has no fillet sizes to enter, so the section vanishes there,
// heading included.
void _Build_Weld_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    const int K = g->kind, V = g->corner_variant;
    // The weld choice counts only together with kind and connection type, because the page state
    // may keep a 1 from an earlier setting.
    if (K == JOINT_KIND_BEAM_SPLICE && s->connection_type == CONNECTION_WELDED &&
        Joint_Pages.side[c.side].weld_choice == 1)
        return;
    *y += 10;
    _Joint_Text(c, c.x, *y, "Schweißnähte", JP_BOLD, Screen_Colours.black);
    *y += c.line;
    int *e = _Joint_Entry(c, 1);
    const char *captions[3] = {"Trägerflansch oben", "Trägersteg", "Trägerflansch unten"};
    // In variant 2 the welds run around the column section, so the captions name its flanges. Left
    // and right swap with the side, while the records stay the same: on side 0 top_weld is the
    // left column flange, on side 1 the right one.
    if ((K == JOINT_KIND_FRAME_CORNER || K == JOINT_KIND_CORNER_HEAD) && V == 2) {
        captions[0] = c.side == 0 ? "Stützenflansch links" : "Stützenflansch rechts";
        captions[1] = "Stützensteg";
        captions[2] = c.side == 0 ? "Stützenflansch rechts" : "Stützenflansch links";
    }
    Weld *welds[3] = {&s->top_weld, &s->web_weld, &s->bottom_weld};
    // The caption leaves y alone and Edit_Weld_Page advances it, which puts caption and editor on
    // the same line.
    for (int i = 0; i < 3; i++) {
        _Joint_Text(c, c.x + 20, *y, captions[i], JP_NORMAL, _Joint_Caption_Colour(e));
        Edit_Weld_Page(welds[i], c.area, c.val - 20, y, c.line, c.small, 0, *e, -1);
    }
    if (c.mode != 2) {
        Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
        Add_Float_Field_to_View_Area(c.area, c.x + 25, *y, &ps.contact_percent, "%3.0f", JP_NORMAL,
                                     _Joint_Caption_Colour(e), e);
        // Binds to the field added just before, so it must follow the percentage field directly.
        Set_Last_Field_Callback(c.area, Clamp_Contact_Share);
        _Joint_Text(c, c.x + 60, *y, "% der Druckspannung über Kontakt abtragen", JP_NORMAL,
                    _Joint_Caption_Colour(e));
        _Joint_Text(c, c.x + 60, *y + 12, "gilt auch für Schweißnähte an Drucksteifen", JP_SMALL,
                    Screen_Colours.brown);
        *y += c.line + 8;
        _Check(c, c.x, y, "Schweißnähte überprüfen", &g->weld_check, e, 1);
    }
    // In the narrow layout a welded side changes to the second column after its welds. The bolted
    // connections do not break at this point.
    if (c.narrow && s->connection_type == CONNECTION_WELDED)
        _Joint_Second_Column(c, y);
}

// Builds the fastener, the slip class, the position of the shear plane and the packing plate. The
// fastener editor is left out when one fastener is common to the joint, but the slip class of the
// side still has to be offered.
void _Build_Bolt_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    *y += 10;
    _Joint_Text(c, c.x, *y, "Schrauben", JP_BOLD, Screen_Colours.black);
    *y += c.line;
    _Joint_Extended_Hint(c, c.x, y);
    int last_line = *y;
    if (!c.common_fastener) {
        int fy = *y;
        Edit_Fastener_Page(&s->fastener, c.area, c.x + 20, &fy, c.line, c.small, 0, 1, 2,
                           c.extended);
        // The editor leaves fy one line below its last row. With fy at 300 and a line step of 20
        // the slip class goes to 280, beside that last row.
        last_line = fy - c.line;
        *y = fy;
    }
    // The class matters for slip-resistant bolts alone. Without the extended settings it falls
    // back to index 0; for other bolts the stored index stays as it is.
    if (s->fastener.slip_resistant) {
        if (!c.extended) {
            s->slip_class = 0;
        } else {
            int *always = _Joint_Entry(c, 1);
            int lx = c.x + 20 + 200 + 40, ly = last_line;
            // With a common fastener there is no editor row to stand beside, so the slip class
            // opens a line of its own, starts further left and advances y.
            if (c.common_fastener) {
                ly = *y;
                _Joint_Text(c, c.x + 20, ly, "gleitfest,", JP_NORMAL, Screen_Colours.black);
                lx = c.x + 20 + 76;
                *y += c.line;
            }
            _Joint_Text(c, lx, ly, "Gleitflächenklasse", JP_NORMAL, Screen_Colours.black);
            Add_Drop_Down_to_View_Area(c.area, lx + 110, ly, Joint_Slip_Class_Entries, JP_NORMAL, 2,
                                       4, &s->slip_class, always);
        }
    }
    Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
    int *e = _Joint_Entry(c, 1);
    // Both buttons write the same value: 1 puts the thread into the shear plane, 0 the shank.
    Add_Radio_Button_to_View_Area(c.area, c.x + 20, *y, "Gewinde liegt in der Scherfuge", JP_NORMAL,
                                  _Joint_Caption_Colour(e), 1, &ps.thread_in_shear_plane, e);
    *y += c.small;
    Add_Radio_Button_to_View_Area(c.area, c.x + 20, *y, "Schaft liegt in der Scherfuge", JP_NORMAL,
                                  _Joint_Caption_Colour(e), 0, &ps.thread_in_shear_plane, e);
    *y += c.small;
    // A beam splice and corner variant 3 get no packing-plate rows; s->packing is left untouched
    // for them.
    if (g->kind != JOINT_KIND_BEAM_SPLICE &&
        !(g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 3)) {
        Add_Check_Box_to_View_Area(c.area, c.x, *y, "Futterblech (Flanschverstärkung)", JP_BOLD,
                                   _Joint_Caption_Colour(e), &s->packing, e);
        *y += c.small;
        if (s->packing) {
            int *plate = _Joint_Entry(c, s->packing);
            if (c.restricted && g->kind == JOINT_KIND_FRAME_CORNER) {
                _Joint_Text(c, c.x + 20, *y, "nur bei Variante 1  /  Variante 2", JP_SMALL,
                            *plate ? Screen_Colours.blue : Screen_Colours.grey);
                *y += 14;
            }
            _Joint_Extended_Hint(c, c.x + 20, y);
            // Bit 0 is dropped for a common material, the same rule as in _Flags. The extended
            // settings add 0x30 to the remaining flags.
            Edit_Plate_Page(&s->packing_plate, c.area, c.x + 20, y, c.line, 8, 0, *plate,
                            _Joint_Caption_Colour(plate),
                            c.extended ? (c.common_material ? 0x70 : 0x71)
                                       : (c.common_material ? 0x40 : 0x41),
                            "bp");
        }
    }
}

// Builds the bolt rows in two forms. An end plate gets the row count, the pitches and the grouping
// options; the cleats get the rows of the leg on the beam flange. The distances e2 and eo between
// them are common to both, with other hints. Counts are kept as floating-point numbers in the page
// state, which explains the tolerances below.
void _Build_Bolt_Row_Section(Joint_Page_Context &c, int *y) {
    Joint_Geometry *g = c.g;
    Beam_Side_Data *s = c.s;
    Joint_Side_Page_State &ps = Joint_Pages.side[c.side];
    const Screen_Colour_Set &sc = Screen_Colours;
    const int end_plate = s->connection_type == CONNECTION_END_PLATE;
    *y += 10;
    _Joint_Text(c, c.x, *y, "Schraubenreihen", JP_BOLD, sc.black);
    *y += c.line;
    _Joint_Extended_Hint(c, c.x, y);
    int *e = _Joint_Entry(c, 1);
    const int x = c.x + 20;
    // Position of the arrangement caption, set just for a beam splice with four bolts. Every other
    // path clears four_bolts, so the connecting line further down cannot be drawn from -1.
    int arrangement_y = -1;
    if (end_plate) {
        _Joint_Number_Row(c, y, x, "Anzahl der Schraubenreihen", "n", "", &ps.n, "%6.0f", "",
                          Clamp_At_Least_One, e);
        if (g->kind == JOINT_KIND_BEAM_SPLICE) {
            _Joint_Text(c, x, *y, "Anzahl Schrauben je Reihe", JP_NORMAL, _Joint_Caption_Colour(e));
            _Joint_Text(c, x + 150, *y, "(maximal)", JP_SMALL, _Joint_Caption_Colour(e));
            // The drop-down stores an index that also serves as a flag: nonzero opens the method,
            // the second bolt distance and the arrangement lists.
            Add_Drop_Down_to_View_Area(c.area, c.val, *y, Joint_Bolts_Per_Row_Entries, JP_NORMAL, 1,
                                       2, &ps.four_bolts, e);
            if (ps.four_bolts) {
                arrangement_y = *y;
                _Joint_Text(c, c.unit, *y, "Anordnung", JP_SMALL, sc.blue);
            }
            *y += c.line;
            if (ps.four_bolts) {
                _Joint_Text(c, x, *y, "Berechnungsmethode für Gk 5", JP_NORMAL,
                            _Joint_Caption_Colour(e));
                // The method is stored in the joint and not in the side, so a change applies to
                // both sides.
                Add_Drop_Down_to_View_Area(c.area, c.val - 60, *y, Joint_Method_Entries, JP_NORMAL,
                                           9, 3, &g->end_plate_method, e);
                *y += c.line;
                const int row_y = *y;
                _Joint_Number_Row(c, y, x, "Schraubenabstand", "w", "2", &s->w_2, "%6.1f", "mm",
                                  Clamp_Non_Negative, e);
                _Joint_Hint(c, x + 20, row_y, "zwischen Außen- und Innenschraube", e);
                *y += 6;
            }
        } else {
            ps.four_bolts = 0;
        }
    } else {
        // Cleats have no four-bolt rows; clearing the flag drops a choice left from an end plate.
        ps.four_bolts = 0;
    }
    const int cleats = s->connection_type == CONNECTION_FLANGE_CLEATS;
    int row_y = *y;
    _Joint_Number_Row(c, y, x, "Schraubenabstand", "e", "2", &s->e_2, "%6.1f", "mm",
                      Clamp_Non_Negative, e);
    _Joint_Hint(c, x + 20, row_y,
                cleats ? "zum seitl. Rand des Winkelprofils" : "zum seitl. Rand des Stirnblechs",
                e);
    *y += 6;
    row_y = *y;
    const int four = end_plate && ps.four_bolts;
    // With four bolts the unit is omitted, because the arrangement list of the row takes its place
    // in the unit column.
    _Joint_Number_Row(c, y, x, "Schraubenabstand (Endreihe)", "e", "o", &s->e_o, "%6.1f",
                      four ? nullptr : "mm", Clamp_Non_Negative, e);
    _Joint_Hint(
        c, x + 20, row_y,
        cleats ? "zum freien Rand des Winkelschenkels 2" : "zum oberen Rand des Stirnblechs", e);
    if (four) {
        // Links the arrangement caption with the first list box by a vertical line, 17 to the
        // right of the unit column, from just below the caption to just above the box.
        Add_Line_to_View_Area(c.area, c.unit + 17, arrangement_y + 4, c.unit + 17, row_y - 8,
                              sc.light_blue);
        // Entry 0 belongs to the first bolt row, which has no pitch above it; the loop below adds
        // the lists of the following rows.
        Add_List_Box_to_View_Area(c.area, c.unit, row_y - 4, "NSRI_list.bmp", 35, 13, 3, 0,
                                  &ps.row_codes[0], e);
    }
    *y += 6;
    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN && c.extended)
        _Build_E1_Row(c, y, "Schraubenabstand (Endreihe)");

    if (end_plate) {
        // The 0.1 guards against truncation: a count held as 2.9999 still becomes 3.
        const int n = (int)(ps.n + 0.1);
        if (n > 1) {
            _Joint_Text(c, x, *y, "Abstand von oben", JP_NORMAL, _Joint_Caption_Colour(e));
            _Joint_Text(c, x, *y + 10, "der Schraubenreihen voneinander", JP_SMALL,
                        *e ? sc.blue : sc.grey);
            // The side holds 20 rows (19 pitches); a larger n is refused by the data check.
            const int rows = n < JOINT_MAX_BOLT_ROWS ? n : (int)JOINT_MAX_BOLT_ROWS;
            // Pass i handles the pitch between rows i and i + 1. With n = 4 the labels are 1-2,
            // 2-3 and 3-4, the values go to p[0] to p[2], and the lists use row_codes[1] to
            // row_codes[3], which belong to the lower row of each pair.
            for (int i = 1; i < rows; i++) {
                char sub[16];
                snprintf(sub, sizeof sub, "%d-%d", i, i + 1);
                const int py = *y;
                _Joint_Number_Row(c, y, x, "", "p", sub, &s->p[i - 1], "%6.1f",
                                  four ? nullptr : "mm", Clamp_Non_Negative, e);
                if (four)
                    Add_List_Box_to_View_Area(c.area, c.unit, py - 4, "NSRI_list.bmp", 35, 13, 3, 0,
                                              &ps.row_codes[i], e);
            }
            // A single pitch row is too short for the two-line caption beside it; from three bolt
            // rows on the second pitch row gives the room.
            if (n == 2)
                *y += 8;
        }
        // These values are written on each build without the extended settings, so choices made
        // earlier in the extended form are overwritten and not just hidden.
        if (!c.extended) {
            g->all_rows_individually = 1;
            g->tension_bolts_elastic = 0;
            g->automatic_groups = 1;
            g->group_reference = 1;
        } else {
            _Check(c, c.x, y, "alle Schraubenreihen einzeln betrachten", &g->all_rows_individually,
                   e, 1);
            // The elastic distribution presupposes rows treated individually and is not offered in
            // mode 2. Otherwise it is reset, so no hidden choice stays active.
            if (g->all_rows_individually && c.mode != 2) {
                _Check(c, c.x + 40, y, "Zug-Schrauben aus elast. Spannungsverteilung",
                       &g->tension_bolts_elastic, e, 1);
                _Joint_Text(c, c.x + 60, *y - 4, "nur bei der Komponentenmethode nach EC 3",
                            JP_SMALL, *e ? sc.blue : sc.grey);
                *y += 8;
            } else {
                g->tension_bolts_elastic = 0;
            }
            _Check(c, c.x, y, "Schraubengruppen automatisch bilden", &g->automatic_groups, e, 1);
            if (g->automatic_groups) {
                _Joint_Text(c, c.x + 20, *y, "Berücksichtigung", JP_NORMAL,
                            _Joint_Caption_Colour(e));
                // The two buttons share one value: 0 takes the governing group, 2 takes all
                // groups.
                Add_Radio_Button_to_View_Area(c.area, c.x + 130, *y, "der maßgeb.", JP_NORMAL,
                                              _Joint_Caption_Colour(e), 0, &g->group_reference, e);
                Add_Radio_Button_to_View_Area(c.area, c.x + 230, *y, "aller", JP_NORMAL,
                                              _Joint_Caption_Colour(e), 2, &g->group_reference, e);
                _Joint_Text(c, c.x + 290, *y, "Gruppe(n)", JP_NORMAL, _Joint_Caption_Colour(e));
                *y += c.small;
            }
            struct Count {
                const char *caption, *sub, *hint;
                double *value;
            };
            // Which counts appear depends on both options. Rows not treated individually need four
            // counts, for tension and shear at top and bottom; individual rows without automatic
            // groups need the two group sizes; individual rows with automatic groups need none.
            if (!g->all_rows_individually) {
                const Count counts[4] = {
                    {"Schraubenreihen für Zug oben", "zo", "gezählt vom Zugrand", &ps.n_zo},
                    {"Schraubenreihen f. Abscheren", "qo", "gezählt vom Druckrand", &ps.n_qo},
                    {"Schraubenreihen für Zug unten", "zu", "gezählt vom Zugrand", &ps.n_zu},
                    {"Schraubenreihen f. Abscheren", "qu", "gezählt vom Druckrand", &ps.n_qu}};
                for (const Count &k : counts) {
                    const int ky = *y;
                    _Joint_Number_Row(c, y, x, k.caption, "n", k.sub, k.value, "%6.0f", "",
                                      Clamp_Non_Negative, e);
                    _Joint_Hint(c, x + 20, ky, k.hint, e);
                    *y += 6;
                }
            } else if (!g->automatic_groups) {
                // The group sizes use the same fields n_zo and n_zu as the tension counts above,
                // so a value entered in one form shows up in the other.
                const Count counts[2] = {
                    {"Schraubenreihen einer Gruppe oben", "zo", "gezählt vom Zugrand", &ps.n_zo},
                    {"Schraubenreihen einer Gruppe unten", "zu", "gezählt vom Zugrand", &ps.n_zu}};
                for (const Count &k : counts) {
                    const int ky = *y;
                    _Joint_Number_Row(c, y, x, k.caption, "n", k.sub, k.value, "%6.0f", "",
                                      Clamp_Non_Negative, e);
                    _Joint_Hint(c, x + 20, ky, k.hint, e);
                    *y += 6;
                }
            }
        }
    } else {
        row_y = *y;
        _Joint_Number_Row(c, y, x, "Anzahl der Schraubenreihen", "n", "t", &ps.n_t, "%6.0f", "",
                          Clamp_Non_Negative, e);
        _Joint_Hint(c, x + 20, row_y, "Winkelschenkel 1 am Trägerflansch", e);
        *y += 6;
        // The end distance needs at least one row, the pitch further down at least two. With n_t =
        // 1 the first test holds and the second, against 1.1, does not; with n_t = 0 both rows are
        // hidden and their values kept.
        if (ps.n_t > 0.1) {
            row_y = *y;
            _Joint_Number_Row(c, y, x, "Schraubenabstand (Endreihe)", "e", "t", &s->e_t, "%6.1f",
                              "mm", Clamp_Non_Negative, e);
            _Joint_Hint(c, x + 20, row_y, "zum freien Rand des Winkelschenkels 1", e);
            *y += 6;
        }
        if (ps.n_t > 1.1) {
            row_y = *y;
            _Joint_Number_Row(c, y, x, "Schraubenabstand", "p", "t", &s->p_t, "%6.1f", "mm",
                              Clamp_Non_Negative, e);
            _Joint_Hint(c, x + 20, row_y, "Winkelschenkel 1 am Trägerflansch", e);
            *y += 6;
        }
    }
}

// Builds the check options for three cases: end plate, flange cleats, and the short form inside
// the end-plate splice of a welded corner. The short form is indented by 40, has no coloured band
// and leaves out the options that concern the full end plate.
void _Build_Check_Block(Joint_Page_Context &c, int *y, int short_form) {
    Joint_Geometry *g = c.g;
    const Screen_Colour_Set &sc = Screen_Colours;
    // The short form counts as an end plate whatever the connection type says; otherwise a welded
    // side would get the option for the angle leg.
    const int end_plate = c.s->connection_type == CONNECTION_END_PLATE || short_form;
    const int pink = !short_form;
    const int x = short_form ? c.x + 40 : c.x;
    int *e = _Joint_Entry(c, 1);
    _Check(c, x, y, "Schraubenabstände überprüfen", &Joint_Pages.spacing_check, e, pink);
    if (!c.extended) {
        // Without the extended settings the lateral check has no box of its own and follows the
        // spacing check, on or off.
        Joint_Pages.tstub_lateral_check = Joint_Pages.spacing_check;
        if (short_form) {
            _Check(c, x, y, "T-Stummel: Schweißnähte berücksichtigen", &g->tstub_welds, e, pink);
            // The short form fixes this one option. The full end plate below also fixes the
            // corresponding row, the end-plate shear check and block tearing, which the short form
            // leaves as they are.
            g->tstub_alternative = 1;
        } else if (end_plate) {
            _Check(c, x, y, "T-Stummel: Schweißnähte berücksichtigen", &g->tstub_welds, e, pink);
            g->tstub_corresponding_row = 1;
            g->tstub_alternative = 1;
            g->end_plate_shear_check = 0;
            g->no_block_tearing = 0;
        } else {
            _Check(c, x, y, "Biegung des Winkelschenkels berücksichtigen", &g->angle_leg_bending, e,
                   pink);
        }
        return;
    }
    // The lateral check is subordinate to the spacing check: it is offered while that is on and
    // cleared once it is off, so it cannot remain active unseen.
    if (Joint_Pages.spacing_check)
        _Check(c, x + 40, y, "T-Stummel: seitl. Abstände kontrollieren",
               &Joint_Pages.tstub_lateral_check, e, pink);
    else
        Joint_Pages.tstub_lateral_check = 0;
    // Cleats have the bending of the angle leg as their single further option; the T-stub options
    // below apply to end plates.
    if (!end_plate) {
        _Check(c, x, y, "Biegung des Winkelschenkels berücksichtigen", &g->angle_leg_bending, e,
               pink);
        return;
    }
    // _Check moves y on, so the row position is saved for the warning that stands beside the check
    // box while the limit is switched on.
    const int limit_y = *y;
    _Check(c, x, y, "Schraubentragfähigkeit beschränken", &g->limit_bolt_resistance, e, pink);
    if (g->limit_bolt_resistance)
        _Joint_Text(c, x + 240, limit_y, "nicht EC 3-konform !", JP_SMALL, sc.red);
    _Check(c, x, y, "T-Stummel: Schweißnähte berücksichtigen", &g->tstub_welds, e, pink);
    _Check(c, x, y, "T-Stummel: alternatives Verfahren", &g->tstub_alternative, e, pink);
    // The rest deals with bolt rows in the overhang, block tearing and shear of the plate. The
    // short form ends before it and does not change those values.
    if (short_form)
        return;
    const int row_y = *y;
    _Check(c, x, y, "T-Stummel: wenn Schraubenreihe im Überstand,", &g->tstub_corresponding_row, e,
           pink);
    // Second line of the caption above, drawn as plain text because a check box takes one line. It
    // needs the additional small step that follows.
    _Joint_Text(c, x + 20, *y - 2, "auf korrespondierende Reihe prüfen", JP_NORMAL,
                _Joint_Caption_Colour(e));
    // Here the mark appears when the option is off, the reverse of the bolt limit above, whose
    // warning appears when it is on.
    if (!g->tstub_corresponding_row)
        _Joint_Text(c, x + 300, row_y, "!!", JP_BOLD, sc.red);
    *y += c.small;
    _Check(c, x, y, "Blockversagen nicht untersuchen", &g->no_block_tearing, e, pink);
    _Check(c, x, y, "Schubnachweis des Stirnblechs", &g->end_plate_shear_check, e, pink);
}
