// Colour and font helpers of the page layer.
#include "widgets/page_colour.h"

#include <cmath>
#include <cstring>

#include "base/small_services.h"
#include "platform/ruvowin.h"

// Provides colour arithmetic, text drawing and field rectangles that leave the page record alone,
// and a three-step ruler that ties x positions to colours. The ruler's base and step are shared:
// Get_Level_Position turns a level into a position, and the colour getters turn a position back
// into a level's colour. Two colour sets, normal and dark, are filled on first use.
static double ruler_base = 10.0, ruler_step = 20.0;
// A -1 in a set's first entry means not yet filled, so -1 cannot be kept as a level 0 colour: the
// next access would refill both sets.
static int level_colours[2][3] = {{-1, -1, -1}, {-1, -1, -1}};

void Reset_Page_Colours(void) {
    Reset_Level_Ruler();
    for (auto &set : level_colours)
        for (int &c : set)
            c = -1;
}

static int _Round_Half_Away(double v) {
    return (int)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// Hue, saturation and lightness after Fishkin; the lightness scaled, then back to RGB.
void Adjust_RGB_Lightness(int *r, int *g, int *b, int percent) {
    double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    // M and m are exact copies of components, which is why the equality tests below are reliable.
    double M = std::fmax(R, std::fmax(G, B)), m = std::fmin(R, std::fmin(G, B));
    double L = (M + m) / 2.0, H = 0.0, S = 0.0;
    if (L > 0.0) {
        double d = M - m;
        // Greys have no spread, so they keep hue and saturation 0, and the divisions by d are
        // avoided.
        if (d > 0.0) {
            S = L <= 0.5 ? d / (M + m) : d / (2.0 - M - m);
            double rc = (M - R) / d, gc = (M - G) / d, bc = (M - B) / d, h;
            if (R == M)
                h = G == m ? 5.0 + bc : 1.0 - gc;
            else if (G == M)
                h = B == m ? 1.0 + rc : 3.0 - bc;
            else
                h = R == m ? 3.0 + gc : 5.0 - rc;
            H = h / 6.0;
        }
    }
    // The lightness is scaled, not shifted, so black stays black. At 20 percent, 200, 100, 100
    // goes from lightness 0.588 to 0.706 and comes out as 216, 144, 144.
    L *= 1.0 + percent * 0.01;
    double v = L <= 0.5 ? L * (1.0 + S) : L + S - L * S;
    double out[3] = {0.0, 0.0, 0.0};
    if (v > 0.0) {
        double mm = 2.0 * L - v, sv = (v - mm) / v, h = 6.0 * H;
        // A red whose green and blue are equal comes out of the hue rule as a full turn
        // (H = 1): that is sextant 0 again, not a seventh sextant, which would turn it magenta.
        if (h >= 6.0)
            h -= 6.0;
        int k = (int)h;
        double f = h - k, vsf = v * sv * f, mid1 = mm + vsf, mid2 = v - vsf;
        switch (k) {
        case 0:
            out[0] = v, out[1] = mid1, out[2] = mm;
            break;
        case 1:
            out[0] = mid2, out[1] = v, out[2] = mm;
            break;
        case 2:
            out[0] = mm, out[1] = v, out[2] = mid1;
            break;
        case 3:
            out[0] = mm, out[1] = mid2, out[2] = v;
            break;
        case 4:
            out[0] = mid1, out[1] = mm, out[2] = v;
            break;
        default:
            out[0] = v, out[1] = mm, out[2] = mid2;
            break;
        }
    }
    *r = _Round_Half_Away(out[0] * 255.0);
    *g = _Round_Half_Away(out[1] * 255.0);
    *b = _Round_Half_Away(out[2] * 255.0);
}

// Components beyond 0..255 are left to the nearest-colour search, which clamps them.
int Lighten_Colour(int colour, int percent) {
    // Works from the colour index's RGB values and returns an index again, so the result is the
    // nearest available colour, not the exact one.
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Adjust_RGB_Lightness(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

void Draw_Font_Text(int x, int y, const char *text, int font, int colour) {
    // The previous colour and font are both put back, so a caller's drawing settings survive the
    // call.
    int old = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    const char *shown = text ? text : "";
    pxText(x, y, shown, (int)strlen(shown));
    Push_RFont();
    pxFgc(old);
}

// State 0 is drawn in black, not in the library's colour -1: that is the page colour, on
// which Clear_Text_Field_Area has just cleared the field, so the text would not show.
void Draw_State_Text(int x, int y, const char *text, int font, int state) {
    // Any state other than -1 and 0 takes the last colour.
    int colour = state == -1 ? -6 : state == 0 ? BLACK_CI : -9;
    Draw_Font_Text(x, y, text, font, colour);
}

// The width is n cells of 8 pixels, and n may be fractional: 12.5 gives 100. The caller sets the
// colour first.
static void _Field_Rectangle(int x, int y, double n) {
    pxRect(x - 1, y + 3, x + (int)(8.0 * n), y - 10);
}

void Clear_Text_Field_Area(int x, int y, double n) {
    int old = pxQFgc();
    pxFgc(GetYRDColor(-1));
    _Field_Rectangle(x, y, n);
    pxFgc(old);
}

// Leaves colour as the current drawing colour, whereas Clear_Text_Field_Area restores the old one.
void Mark_Text_Field_Area(int x, int y, double n, int colour) {
    pxFgc(colour);
    _Field_Rectangle(x, y, n);
}

// Only the bold bit is removed and allowed for; other style bits go on to the measurement. A width
// of 40 gives 43, or 45 in bold, and an empty text still gets the 3 pixels.
int Get_Text_Box_Width(const char *text, int font) {
    int extra = 0;
    if (font & 0x10000) {
        font &= ~0x10000;
        extra = 2;
    }
    return Get_Text_Pixel_Width_In_Font(text, font) + 3 + extra;
}

void Reset_Level_Ruler(void) {
    ruler_base = 10.0;
    ruler_step = 20.0;
}

void Set_Level_Ruler_Base(double value) {
    ruler_base = value;
}

void Set_Level_Ruler_Step(double value) {
    ruler_step = value;
}

// With the starting base 10 and step 20, levels 0, 1 and 2 stand at 10, 30 and 50.
int Get_Level_Position(int level) {
    return (int)(level * ruler_step + ruler_base);
}

void Init_Level_Colours(void) {
    level_colours[0][0] = BLACK_CI;
    level_colours[0][1] = Nearest_Color_Index(132, 97, 66);
    level_colours[0][2] = Nearest_Color_Index(64, 128, 192);
    level_colours[1][0] = BLACK_CI;
    level_colours[1][1] = Nearest_Color_Index(100, 72, 49);
    level_colours[1][2] = Nearest_Color_Index(0, 0, 150);
}

static void _Set_Level(int set, int level, int colour) {
    // The defaults must be in place before a colour is stored; otherwise the first read would fill
    // the set and overwrite it.
    if (level_colours[set][0] == -1)
        Init_Level_Colours();
    if (level < 0)
        return;
    // Levels above 2 share the third colour, so setting level 5 also changes level 2.
    level_colours[set][level > 2 ? 2 : level] = colour;
}

void Set_Level_Colour(int level, int colour) {
    _Set_Level(0, level, colour);
}

void Set_Dark_Level_Colour(int level, int colour) {
    _Set_Level(1, level, colour);
}

static int _Get_Level(int set, int position) {
    if (level_colours[set][0] == -1)
        Init_Level_Colours();
    // Tested from the deepest level outwards. With base 10 and step 20, positions from 50 take the
    // third colour, 30 to 49 the second, and anything less the first, even left of the base.
    if (position >= ruler_base + 2.0 * ruler_step)
        return level_colours[set][2];
    if (position >= ruler_base + ruler_step)
        return level_colours[set][1];
    return level_colours[set][0];
}

int Get_Level_Colour(int position) {
    return _Get_Level(0, position);
}

int Get_Dark_Level_Colour(int position) {
    return _Get_Level(1, position);
}
