// Profile picture: one member cross-section drawn in window pixels from a request (window or
// scale, colours, turn, mirror flags, stiffeners and web plates), with its root and toe radii,
// the weld marks of welded sections and optionally its centroidal axes.
#pragma once

struct Profile_Record;
struct Steel_Plate;

struct Profile_Picture {
    int left, top, right, bottom; // window, pixels; with a given scale (left, top) is the reference
    double scale;                 // pixels per mm; below 0.001 the picture fits the window
    int fill_colour;              // section area, -1 none
    int line_thickness;           // outline width; from 3 drawn on the offset contour
    int line_colour;              // -1 none
    int background_colour;        // holes; -1 the environment colour
    int mirror_vertically;        // flag
    int mirror_horizontally;      // flag
    int show_axes;                // centroidal axes, "S" and "M"
    Profile_Record *profile;      // the section; its derived values are brought up to date
    int web_plate_count;          // <= 0 none, 1 left web face, >= 2 both faces
    Steel_Plate *web_plate;       // thickness and breadth
    double web_plate_weld;        // throat of the web plates' fillet welds, mm
    int stiffener_count;          // > 0 a stiffener pair
    Steel_Plate *stiffener_plate; // breadth (outstand) and length
    double stiffener_snipe;       // mm: > 0.001 that size, within +-0.001 derived, else none
    int stiffener_at_top;         // a shortened stiffener hangs from the top flange
    double angle;                 // turn of the picture, degrees counter-clockwise
};

enum { PROFILE_PICTURE_LEG_NUMBERS = 1, PROFILE_PICTURE_NO_INNER_CONTOUR = 2 };

void Init_Profile_Picture(Profile_Picture *request);
// Draws the section; a profile that cannot be prepared, a type without a picture or an
// automatic extent below 1 mm draws nothing. The foreground colour is restored.
void Draw_Profile_Picture(Profile_Picture *request, int flags);
