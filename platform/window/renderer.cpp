// Renderer of the pixel calls on a cairo image surface.
//
// Rectangles and lines cover exactly the pixels their corners name (both corners included),
// drawn without antialiasing. Texts of the raster fonts are drawn in DejaVu Sans, 11 pixels
// for the normal fonts and 7 for the small one; a text that would be wider than the font's
// fixed-pitch extent (8 pixels a character less 3, 6 less 2 for the small font: what pxQTxX
// measures and the pages are laid out by) is squeezed across to it, so no text takes more
// room than the program gave it. The fonts are loaded by path through FreeType, without
// fontconfig. The texts drawn are kept with their boxes (Renderer_Shown_Texts), so a check
// can see that none overlaps another or runs out of its field.
#include "platform/window/renderer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/ruvowin.h"

static const char32_t screen_glyphs[256] = {
    0x0000, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x0020, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x2225, 0x22A5, 0x21D2, 0x2030, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8,
    0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x0394, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x03B8, 0x2592, 0x03A3, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x03B1, 0x03B2, 0x255D, 0x00A2, 0x03B5, 0x2510,
    0x03B3, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x03BC, 0x03BD, 0x255A, 0x2554, 0x2569, 0x2566,
    0x03C3, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x03C4, 0x00CE,
    0x00CF, 0x2518, 0x03B8, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x03B1, 0x00DF, 0x00D4, 0x00D2,
    0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x221E, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2265, 0x2264, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B3, 0x00B9,
    0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char32_t Screen_Glyph(unsigned char byte) {
    return screen_glyphs[byte];
}

namespace {

struct Mark_Box {
    int x1, y1, x2, y2;
};

struct Saved_Rect {
    int x1, y1, x2, y2;
    std::vector<uint32_t> pixels;
    std::vector<Shown_Text> texts; // the shown texts inside it when it was saved
    std::vector<Shown_Line> lines; // and the lines
    std::vector<Covered_Text> covered;
    std::vector<Mark_Box> marks;
};

struct Renderer {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    int width = 0, height = 0;
    int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;
    std::map<std::string, Bitmap_Image> bitmaps;
    std::map<int, Saved_Rect> saved;
    int next_saved = 0;
    std::vector<Shown_Text> texts;
    std::vector<Shown_Line> lines;
    int drawn = 0; // texts and lines drawn so far: their order
    // The run of flat lines of one colour on adjacent rows being drawn: a filled polygon's
    // scanlines, an area, not lines (from the third row on).
    int run_colour = 0, run_y = 0, run_x1 = 0, run_x2 = -1, run_rows = 0, run_kept = 0;
    std::vector<Covered_Text> covered;
    std::vector<Mark_Box> marks; // masks drawn, which a later text must not lie over
};

Renderer renderer;

// The two faces, loaded at the first open and kept for the process. cairo keeps a face in its
// caches after its last destroy, and finds it again by the FreeType face's address: faces freed
// at a close and loaded anew at the next open (often at each other's addresses) were taken for
// the old ones, with their sizes and glyphs, and a text's width depended on what was drawn
// before.
struct Fonts {
    FT_Library library = nullptr;
    FT_Face mono = nullptr, sans = nullptr;
    cairo_font_face_t *mono_face = nullptr, *sans_face = nullptr;
};

Fonts fonts;

} // namespace

static const char *const mono_font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
static const char *const sans_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A face missing at an open is looked for again at the next.
static void _Load_Fonts(void) {
    Fonts &f = fonts;
    if (!f.library && FT_Init_FreeType(&f.library) != 0) {
        f.library = nullptr;
        return;
    }
    if (!f.mono) {
        if (FT_New_Face(f.library, mono_font, 0, &f.mono) == 0)
            f.mono_face = cairo_ft_font_face_create_for_ft_face(f.mono, 0);
        else
            f.mono = nullptr;
    }
    if (!f.sans) {
        if (FT_New_Face(f.library, sans_font, 0, &f.sans) == 0)
            f.sans_face = cairo_ft_font_face_create_for_ft_face(f.sans, 0);
        else
            f.sans = nullptr;
    }
}

int Open_Pixel_Renderer(int width, int height) {
    Close_Pixel_Renderer();
    Renderer &r = renderer;
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(r.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(r.surface);
        r.surface = nullptr;
        return 1;
    }
    r.cr = cairo_create(r.surface);
    cairo_set_antialias(r.cr, CAIRO_ANTIALIAS_NONE);
    r.width = width;
    r.height = height;
    r.cx1 = r.cy1 = 0;
    r.cx2 = width - 1;
    r.cy2 = height - 1;
    cairo_set_source_rgb(r.cr, 1, 1, 1);
    cairo_paint(r.cr);
    _Load_Fonts();
    return 0;
}

void Close_Pixel_Renderer(void) {
    Renderer &r = renderer;
    if (r.cr)
        cairo_destroy(r.cr);
    if (r.surface)
        cairo_surface_destroy(r.surface);
    renderer = Renderer();
}

cairo_surface_t *Renderer_Surface(void) {
    return renderer.surface;
}

// Direct pixel access: the callers flush cairo's drawing before and mark the surface dirty
// after.
static uint32_t *_Row(int y) {
    unsigned char *data = cairo_image_surface_get_data(renderer.surface);
    int stride = cairo_image_surface_get_stride(renderer.surface);
    return (uint32_t *)(data + (size_t)y * (size_t)stride);
}

// Surface pixels are 0x00RRGGBB; colours are red + 256 green + 65536 blue.
static uint32_t _To_Surface(int colour) {
    uint32_t r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
    return r << 16 | g << 8 | b;
}

static int _From_Surface(uint32_t p) {
    return (int)(((p >> 16) & 255) | (p & 0xFF00) | ((p & 255) << 16));
}

int Renderer_Pixel(int x, int y) {
    if (!renderer.surface || x < 0 || y < 0 || x >= renderer.width || y >= renderer.height)
        return -1;
    cairo_surface_flush(renderer.surface);
    return _From_Surface(_Row(y)[x] & 0xFFFFFF);
}

static void _Source(int colour) {
    cairo_set_source_rgb(renderer.cr, (colour & 255) / 255.0, ((colour >> 8) & 255) / 255.0,
                         ((colour >> 16) & 255) / 255.0);
}

// The busy animation draws from a second thread: every drawing into the canvas holds the
// platform's drawing lock.
namespace {
struct Canvas_Hold {
    Canvas_Hold() { Lock_Platform_Drawing(); }
    ~Canvas_Hold() { Unlock_Platform_Drawing(); }
    Canvas_Hold(const Canvas_Hold &) = delete;
    Canvas_Hold &operator=(const Canvas_Hold &) = delete;
};
} // namespace

static void _Cover_Texts(int x1, int y1, int x2, int y2, const char *by);
static bool _Inside_Saved(int x1, int y1, int x2, int y2);

void Render_Set_Clip(int x1, int y1, int x2, int y2) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.cr)
        return;
    r.cx1 = x1 > 0 ? x1 : 0;
    r.cy1 = y1 > 0 ? y1 : 0;
    r.cx2 = x2 < r.width - 1 ? x2 : r.width - 1;
    r.cy2 = y2 < r.height - 1 ? y2 : r.height - 1;
    cairo_reset_clip(r.cr);
    cairo_rectangle(r.cr, r.cx1, r.cy1, r.cx2 - r.cx1 + 1 > 0 ? r.cx2 - r.cx1 + 1 : 0,
                    r.cy2 - r.cy1 + 1 > 0 ? r.cy2 - r.cy1 + 1 : 0);
    cairo_clip(r.cr);
}

void Render_Rect(int x1, int y1, int x2, int y2, int colour) {
    Canvas_Hold hold;
    if (!renderer.cr)
        return;
    int lx = x1 < x2 ? x1 : x2, ly = y1 < y2 ? y1 : y2;
    _Source(colour);
    cairo_rectangle(renderer.cr, lx, ly, (x1 < x2 ? x2 - x1 : x1 - x2) + 1,
                    (y1 < y2 ? y2 - y1 : y1 - y2) + 1);
    cairo_fill(renderer.cr);
    _Cover_Texts(lx, ly, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1, "fill");
}

static void _Put(int x, int y, uint32_t pixel) {
    Renderer &r = renderer;
    if (x >= r.cx1 && x <= r.cx2 && y >= r.cy1 && y <= r.cy2)
        _Row(y)[x] = pixel;
}

// Whether the k-th pixel of a line in the pattern is drawn: 0 solid, 1 every second pixel (the
// dotted lines), 2 long dashes, 3 short dashes, 4 the hidden edges' dashes, 5 dash and dot,
// other patterns even dashes.
static bool _Pattern_On(int pattern, int k) {
    switch (pattern) {
    case 0:
        return true;
    case 1:
        return k % 2 == 0;
    case 2:
        return k % 9 < 6;
    case 3:
        return k % 4 < 2;
    case 4:
        return k % 6 < 3;
    case 5: {
        int m = k % 14;
        return m < 8 || m == 10;
    }
    default:
        return k % 8 < 4;
    }
}

// Lines pixel by pixel (Bresenham): both ends included, drawn in the pattern.
void Render_Line(int x1, int y1, int x2, int y2, int colour, int dotted) {
    Canvas_Hold hold;
    if (!renderer.surface)
        return;
    cairo_surface_flush(renderer.surface);
    Renderer &r = renderer;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const bool run = y1 == y2 && r.run_rows > 0 && colour == r.run_colour &&
                     std::abs(y1 - r.run_y) == 1 && left <= r.run_x2 && right >= r.run_x1;
    r.run_rows = y1 != y2 ? 0 : run ? r.run_rows + 1 : 1;
    if (r.run_rows <= 1)
        r.run_kept = 0;
    r.run_colour = colour, r.run_y = y1, r.run_x1 = left, r.run_x2 = right;
    if (r.run_rows >= 3) {
        // A filled area: the rows kept as lines before go too.
        r.lines.resize(r.lines.size() - (size_t)r.run_kept);
        r.run_kept = 0;
    } else if (right >= r.cx1 && left <= r.cx2 && std::max(y1, y2) >= r.cy1 &&
               std::min(y1, y2) <= r.cy2) {
        r.lines.push_back({x1, y1, x2, y2, r.cx1, r.cy1, r.cx2, r.cy2, ++r.drawn,
                           _Inside_Saved(left, std::min(y1, y2), right, std::max(y1, y2))});
        r.run_kept += r.run_rows > 0;
    }
    uint32_t pixel = _To_Surface(colour);
    int dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y1 - y2 : y2 - y1;
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (int k = 0;; k++) {
        if (_Pattern_On(dotted, k))
            _Put(x1, y1, pixel);
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
    cairo_surface_mark_dirty(renderer.surface);
}

double Renderer_Font_Size(int font) {
    return (font & 0xFFFF) == 4098 ? 7.0 : 11.0;
}

// The extent the program lays a text out by: fixed-pitch cells less the last space.
static int _Pitch_Width(int count, int font) {
    int small = (font & 0xFFFF) == 4098;
    return count > 0 ? count * (small ? 6 : 8) - (small ? 2 : 3) : 0;
}

namespace {
struct Ink {
    int byte_index;           // the glyph's byte in the text
    double x1, y1, x2, y2;    // its ink from the origin, squeezed
};
struct Laid_Out {
    std::vector<cairo_glyph_t> glyphs;
    std::vector<Ink> ink;
    double width = 0;   // drawn width
    double squeeze = 1; // across
};
} // namespace

static void _Set_Text_Font(cairo_t *cr, int font) {
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr, fonts.sans_face);
    cairo_set_font_size(cr, Renderer_Font_Size(font));
}

// The glyphs of the text along the baseline from 0 and how much they are squeezed.
static Laid_Out _Lay_Out(const char *text, int n, int font) {
    Renderer &r = renderer;
    Laid_Out out;
    if (!r.cr || !fonts.sans_face || !text)
        return out;
    cairo_save(r.cr);
    _Set_Text_Font(r.cr, font);
    double x = 0;
    for (int i = 0; i < n; i++) {
        char32_t code = Screen_Glyph((unsigned char)text[i]);
        FT_UInt index = FT_Get_Char_Index(fonts.sans, code <= 0x20 ? 0x20 : code);
        cairo_glyph_t glyph = {index, x, 0.0};
        cairo_text_extents_t extents;
        cairo_glyph_extents(r.cr, &glyph, 1, &extents);
        if (code > 0x20 && index != 0) {
            out.glyphs.push_back(glyph);
            if (extents.width > 0 && extents.height > 0)
                out.ink.push_back({i, x + extents.x_bearing, extents.y_bearing,
                                   x + extents.x_bearing + extents.width,
                                   extents.y_bearing + extents.height});
        }
        x += extents.x_advance;
    }
    cairo_restore(r.cr);
    int pitch = _Pitch_Width(n, font);
    out.width = x;
    if (x > pitch && pitch > 0) {
        out.squeeze = pitch / x;
        out.width = pitch;
        for (Ink &ink : out.ink) {
            ink.x1 *= out.squeeze;
            ink.x2 *= out.squeeze;
        }
    }
    return out;
}

int Renderer_Text_Width(const char *text, int n, int font) {
    Canvas_Hold hold;
    int length = text ? (int)strlen(text) : 0;
    if (n < 0 || n > length)
        n = length;
    return (int)std::ceil(_Lay_Out(text, n, font).width - 1e-9);
}

// The box of a text drawn at (x, y) turned by turn, from the capitals' top to the descenders'
// bottom.
static Shown_Text _Box_Of(int x, int y, int width, int font, int turn) {
    double size = Renderer_Font_Size(font);
    int up = (int)std::lround(0.76 * size), down = (int)std::lround(0.24 * size);
    Shown_Text box{};
    int along = width > 0 ? width - 1 : 0;
    if (turn == 256) { // upwards
        box = {x - up, y - along, x + down - 1, y, 0, 0, 0, 0, font, 0, ""};
    } else if (turn == 512) { // upside down
        box = {x - along, y - down + 1, x, y + up, 0, 0, 0, 0, font, 0, ""};
    } else if (turn == 1024) { // downwards
        box = {x - down + 1, y, x + up, y + along, 0, 0, 0, 0, font, 0, ""};
    } else {
        box = {x, y - up, x + along, y + down - 1, 0, 0, 0, 0, font, 0, ""};
    }
    return box;
}

static bool _Centre_Inside(const Shown_Text &t, int x1, int y1, int x2, int y2) {
    int cx = (t.x1 + t.x2) / 2, cy = (t.y1 + t.y2) / 2;
    return cx >= x1 && cx <= x2 && cy >= y1 && cy <= y2;
}

static bool _Line_Inside(const Shown_Line &l, int x1, int y1, int x2, int y2) {
    return std::min(l.x1, l.x2) >= x1 && std::max(l.x1, l.x2) <= x2 && std::min(l.y1, l.y2) >= y1 &&
           std::max(l.y1, l.y2) <= y2;
}

static bool _Mark_Centre_Inside(const Mark_Box &m, int x1, int y1, int x2, int y2) {
    int cx = (m.x1 + m.x2) / 2, cy = (m.y1 + m.y2) / 2;
    return cx >= x1 && cx <= x2 && cy >= y1 && cy <= y2;
}

// Ink that only touches (one pixel row or column) does not count as lying over.
static bool _Overlap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    return std::min(ax2, bx2) - std::max(ax1, bx1) >= 1 &&
           std::min(ay2, by2) - std::max(ay1, by1) >= 1;
}

// Whether a drawing's box lies over the part of a text its clip lets show.
static bool _Over_Shown_Part(const Shown_Text &t, int x1, int y1, int x2, int y2) {
    return _Overlap(std::max(t.x1, t.clip_x1), std::max(t.y1, t.clip_y1), std::min(t.x2, t.clip_x2),
                    std::min(t.y2, t.clip_y2), x1, y1, x2, y2);
}

// A drawing inside a rectangle whose pixels were saved and not yet put back is a box over
// the window: what it hides comes back.
static bool _Inside_Saved(int x1, int y1, int x2, int y2) {
    for (const auto &entry : renderer.saved) {
        const Saved_Rect &s = entry.second;
        if (x1 >= s.x1 && y1 >= s.y1 && x2 <= s.x2 && y2 <= s.y2)
            return true;
    }
    return false;
}

// What a drawing covers of the shown lines: a horizontal or vertical line keeps what lies
// outside it, a slanted one goes when both its ends lie under it.
static void _Cover_Lines(int x1, int y1, int x2, int y2) {
    Renderer &r = renderer;
    auto under = [&](int x, int y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
    std::vector<Shown_Line> kept;
    for (const Shown_Line &l : r.lines) {
        const int lx1 = std::min(l.x1, l.x2), lx2 = std::max(l.x1, l.x2);
        const int ly1 = std::min(l.y1, l.y2), ly2 = std::max(l.y1, l.y2);
        if (lx2 < x1 || lx1 > x2 || ly2 < y1 || ly1 > y2) {
            kept.push_back(l);
        } else if (ly1 == ly2 || lx1 == lx2) {
            const bool across = ly1 == ly2;
            const int from = across ? lx1 : ly1, to = across ? lx2 : ly2;
            const int lo = across ? x1 : y1, hi = across ? x2 : y2;
            auto part = [&](int a, int b) {
                Shown_Line p = l;
                if (across)
                    p.x1 = a, p.x2 = b, p.y1 = p.y2 = ly1;
                else
                    p.y1 = a, p.y2 = b, p.x1 = p.x2 = lx1;
                kept.push_back(p);
            };
            if (from < lo)
                part(from, lo - 1);
            if (to > hi)
                part(hi + 1, to);
        } else if (!(under(l.x1, l.y1) && under(l.x2, l.y2))) {
            kept.push_back(l);
        }
    }
    r.lines.swap(kept);
}

// What a drawing covers of the shown texts (within the clip): a text covered in the middle
// goes; one whose left or right end is covered over its whole height keeps the rest. A
// drawing that fills its whole clip clears it; any other, unless inside saved pixels, is
// noted as lying over the texts it touches.
static void _Cover_Texts(int x1, int y1, int x2, int y2, const char *by) {
    Renderer &r = renderer;
    const bool clear = x1 <= r.cx1 && y1 <= r.cy1 && x2 >= r.cx2 && y2 >= r.cy2;
    x1 = std::max(x1, r.cx1);
    y1 = std::max(y1, r.cy1);
    x2 = std::min(x2, r.cx2);
    y2 = std::min(y2, r.cy2);
    if (x1 > x2 || y1 > y2)
        return;
    const bool noted = !clear && !_Inside_Saved(x1, y1, x2, y2);
    _Cover_Lines(x1, y1, x2, y2);
    r.marks.erase(std::remove_if(r.marks.begin(), r.marks.end(),
                                 [&](const Mark_Box &m) {
                                     return _Mark_Centre_Inside(m, x1, y1, x2, y2);
                                 }),
                  r.marks.end());
    if (clear)
        r.covered.erase(std::remove_if(r.covered.begin(), r.covered.end(),
                                       [&](const Covered_Text &c) {
                                           return _Centre_Inside(c.text, x1, y1, x2, y2);
                                       }),
                        r.covered.end());
    std::vector<Shown_Text> kept;
    for (Shown_Text t : r.texts) {
        bool touched = t.x2 >= x1 && t.x1 <= x2 && t.y2 >= y1 && t.y1 <= y2;
        if (!touched) {
            kept.push_back(t);
            continue;
        }
        if (noted && _Over_Shown_Part(t, x1, y1, x2, y2))
            r.covered.push_back({t, x1, y1, x2, y2, by});
        if (_Centre_Inside(t, x1, y1, x2, y2))
            continue;
        if (y1 <= t.y1 && y2 >= t.y2) {
            int before = t.x2 - t.x1;
            if (x1 <= t.x1)
                t.x1 = x2 + 1;
            else if (x2 >= t.x2)
                t.x2 = x1 - 1;
            // Covered by a later drawing of its own field (the same clip): it is cut there.
            bool same_field = t.clip_x1 == r.cx1 && t.clip_y1 == r.cy1 && t.clip_x2 == r.cx2 &&
                              t.clip_y2 == r.cy2;
            if (same_field)
                t.cut += before - (t.x2 - t.x1);
        }
        kept.push_back(t);
    }
    r.texts.swap(kept);
}

std::vector<Shown_Text> Renderer_Shown_Texts(void) {
    Canvas_Hold hold;
    return renderer.texts;
}

std::vector<Shown_Line> Renderer_Shown_Lines(void) {
    Canvas_Hold hold;
    return renderer.lines;
}

std::vector<Covered_Text> Renderer_Covered_Texts(void) {
    Canvas_Hold hold;
    return renderer.covered;
}

void Render_Text(int x, int y, const char *text, int n, int font, int colour, int turn) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.cr || !text || !fonts.sans_face)
        return;
    int length = (int)strlen(text);
    if (n < 0 || n > length)
        n = length;
    Laid_Out laid = _Lay_Out(text, n, font);
    cairo_save(r.cr);
    cairo_translate(r.cr, x, y);
    if (turn == 256)
        cairo_rotate(r.cr, -1.5707963267948966);
    else if (turn == 512)
        cairo_rotate(r.cr, 3.141592653589793);
    else if (turn == 1024)
        cairo_rotate(r.cr, 1.5707963267948966);
    cairo_scale(r.cr, laid.squeeze, 1.0);
    _Source(colour);
    _Set_Text_Font(r.cr, font);
    if (!laid.glyphs.empty())
        cairo_show_glyphs(r.cr, laid.glyphs.data(), (int)laid.glyphs.size());
    cairo_restore(r.cr);
    // What the window shows is kept by words: the inked runs between gaps of two or more
    // blanks (a subscript written into such a gap is a text of its own), each with its ink's
    // box; turned texts as a whole.
    std::vector<Shown_Text> runs;
    auto add = [&](Shown_Text box, int from, int to) {
        box.clip_x1 = r.cx1;
        box.clip_y1 = r.cy1;
        box.clip_x2 = r.cx2;
        box.clip_y2 = r.cy2;
        box.text.assign(text + from, (size_t)(to - from + 1));
        runs.push_back(box);
    };
    if (turn != 0) {
        int width = (int)std::ceil(laid.width - 1e-9);
        if (width > 0)
            add(_Box_Of(x, y, width, font, turn), 0, n - 1);
    } else {
        for (size_t i = 0; i < laid.ink.size();) {
            size_t j = i;
            while (j + 1 < laid.ink.size()) {
                int gap = laid.ink[j + 1].byte_index - laid.ink[j].byte_index - 1;
                if (gap >= 2)
                    break;
                j++;
            }
            double x1 = laid.ink[i].x1, x2 = laid.ink[i].x2, y1 = laid.ink[i].y1,
                   y2 = laid.ink[i].y2;
            for (size_t k = i; k <= j; k++) {
                x1 = std::min(x1, laid.ink[k].x1);
                x2 = std::max(x2, laid.ink[k].x2);
                y1 = std::min(y1, laid.ink[k].y1);
                y2 = std::max(y2, laid.ink[k].y2);
            }
            Shown_Text box{};
            box.x1 = x + (int)std::floor(x1);
            box.x2 = x + (int)std::ceil(x2) - 1;
            box.y1 = y + (int)std::floor(y1);
            box.y2 = y + (int)std::ceil(y2) - 1;
            box.font = font;
            add(box, laid.ink[i].byte_index, laid.ink[j].byte_index);
            i = j + 1;
        }
    }
    const int order = ++r.drawn;
    for (Shown_Text &shown : runs)
        shown.order = order;
    // A text drawn over a mark (an arrow, a check mark) lies over a control.
    for (const Shown_Text &shown : runs)
        for (const Mark_Box &m : r.marks)
            if (_Over_Shown_Part(shown, m.x1, m.y1, m.x2, m.y2) &&
                !_Inside_Saved(shown.x1, shown.y1, shown.x2, shown.y2))
                r.covered.push_back({shown, m.x1, m.y1, m.x2, m.y2, "mark"});
    // A text drawn again where it stands replaces itself.
    for (const Shown_Text &shown : runs) {
        r.texts.erase(std::remove_if(r.texts.begin(), r.texts.end(),
                                     [&](const Shown_Text &t) {
                                         return t.x1 == shown.x1 && t.y1 == shown.y1 &&
                                                t.text == shown.text;
                                     }),
                      r.texts.end());
        r.texts.push_back(shown);
    }
}

// Graphic text in cells of the monospaced face, scaled to the asked height and expansion.
void Render_Graphic_Text(int x, int y, const char *text, int n, double height, double expansion,
                         double spacing, double angle, int colour) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.cr || !text || !fonts.mono_face || height <= 0)
        return;
    int length = (int)strlen(text);
    if (n < 0 || n > length)
        n = length;
    const double exp = expansion > 0 ? expansion : 1.0;
    const double cell = 0.6 * height + spacing * height / exp;
    cairo_save(r.cr);
    cairo_translate(r.cr, x, y);
    cairo_rotate(r.cr, -angle);
    cairo_scale(r.cr, exp, 1.0);
    _Source(colour);
    cairo_set_font_face(r.cr, fonts.mono_face);
    cairo_set_font_size(r.cr, height);
    for (int i = 0; i < n; i++) {
        char32_t code = Screen_Glyph((unsigned char)text[i]);
        if (code <= 0x20)
            continue;
        FT_UInt index = FT_Get_Char_Index(fonts.mono, code);
        if (index == 0)
            continue;
        cairo_glyph_t glyph = {index, i * cell, 0.0};
        cairo_show_glyphs(r.cr, &glyph, 1);
    }
    cairo_restore(r.cr);
    cairo_surface_mark_dirty(r.surface);
}

void Render_Mask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
                 int colour) {
    Canvas_Hold hold;
    if (!renderer.surface || !bits || bytes_per_row <= 0)
        return;
    cairo_surface_flush(renderer.surface);
    uint32_t pixel = _To_Surface(colour);
    int width = x2 - x1 + 1, height = y2 - y1 + 1;
    if (width > bytes_per_row * 8)
        width = bytes_per_row * 8;
    int inked_x1 = x2, inked_y1 = y2, inked_x2 = x1 - 1, inked_y2 = y1 - 1;
    for (int row = 0; row < height; row++)
        for (int col = 0; col < width; col++)
            if (bits[row * bytes_per_row + col / 8] & (0x80 >> (col % 8))) {
                _Put(x1 + col, y1 + row, pixel);
                inked_x1 = std::min(inked_x1, x1 + col);
                inked_y1 = std::min(inked_y1, y1 + row);
                inked_x2 = std::max(inked_x2, x1 + col);
                inked_y2 = std::max(inked_y2, y1 + row);
            }
    cairo_surface_mark_dirty(renderer.surface);
    Renderer &r = renderer;
    Mark_Box mark{std::max(inked_x1, r.cx1), std::max(inked_y1, r.cy1),
                  std::min(inked_x2, r.cx2), std::min(inked_y2, r.cy2)};
    if (mark.x1 > mark.x2 || mark.y1 > mark.y2)
        return;
    // Over a text the mark lies over it (the text stays readable around it and stays shown).
    if (!_Inside_Saved(mark.x1, mark.y1, mark.x2, mark.y2))
        for (const Shown_Text &t : r.texts)
            if (_Over_Shown_Part(t, mark.x1, mark.y1, mark.x2, mark.y2))
                r.covered.push_back({t, mark.x1, mark.y1, mark.x2, mark.y2, "mark"});
    r.marks.erase(std::remove_if(r.marks.begin(), r.marks.end(),
                                 [&](const Mark_Box &m) {
                                     return m.x1 == mark.x1 && m.y1 == mark.y1 &&
                                            m.x2 == mark.x2 && m.y2 == mark.y2;
                                 }),
                  r.marks.end());
    r.marks.push_back(mark);
}

static const Bitmap_Image *_Bitmap(const char *file) {
    std::string path = Find_Bitmap_File(file);
    auto found = renderer.bitmaps.find(path);
    if (found != renderer.bitmaps.end())
        return &found->second;
    Bitmap_Image image;
    if (path.empty() || Read_BMP_File(path.c_str(), &image) != 0)
        image = Bitmap_Image{}; // a bad bitmap draws nothing
    return &(renderer.bitmaps[path] = image);
}

// Unscaled from the target's top left, clipped to the target and the clip rectangle; -1 for
// the second source corner means the bitmap's edge; a negative transparent colour draws every
// pixel.
void Render_Bitmap(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                   int y2, int transparent) {
    Canvas_Hold hold;
    if (!renderer.surface)
        return;
    const Bitmap_Image *image = _Bitmap(file);
    if (image->width == 0)
        return;
    if (sx2 < 0 || sx2 >= image->width)
        sx2 = image->width - 1;
    if (sy2 < 0 || sy2 >= image->height)
        sy2 = image->height - 1;
    if (sx1 < 0)
        sx1 = 0;
    if (sy1 < 0)
        sy1 = 0;
    cairo_surface_flush(renderer.surface);
    uint32_t clear = (uint32_t)transparent & 0xFFFFFF;
    for (int y = sy1; y <= sy2; y++) {
        int ty = y1 + (y - sy1);
        if (ty > y2)
            break;
        for (int x = sx1; x <= sx2; x++) {
            int tx = x1 + (x - sx1);
            if (tx > x2)
                break;
            uint32_t c = image->pixels[(size_t)y * image->width + x];
            if (transparent < 0 || c != clear)
                _Put(tx, ty, _To_Surface((int)c));
        }
    }
    cairo_surface_mark_dirty(renderer.surface);
    // An opaque picture covers the texts under it.
    if (transparent < 0)
        _Cover_Texts(x1, y1, std::min(x2, x1 + (sx2 - sx1)), std::min(y2, y1 + (sy2 - sy1)),
                     "picture");
}

int Render_Save_Rect(int x1, int y1, int x2, int y2) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.surface)
        return 0;
    Saved_Rect saved{x1 > 0 ? x1 : 0,
                     y1 > 0 ? y1 : 0,
                     x2 < r.width - 1 ? x2 : r.width - 1,
                     y2 < r.height - 1 ? y2 : r.height - 1,
                     {},
                     {},
                     {},
                     {},
                     {}};
    cairo_surface_flush(r.surface);
    for (int y = saved.y1; y <= saved.y2; y++)
        for (int x = saved.x1; x <= saved.x2; x++)
            saved.pixels.push_back(_Row(y)[x]);
    for (const Shown_Text &t : r.texts)
        if (_Centre_Inside(t, saved.x1, saved.y1, saved.x2, saved.y2))
            saved.texts.push_back(t);
    for (const Shown_Line &l : r.lines)
        if (_Line_Inside(l, saved.x1, saved.y1, saved.x2, saved.y2))
            saved.lines.push_back(l);
    for (const Covered_Text &c : r.covered)
        if (_Centre_Inside(c.text, saved.x1, saved.y1, saved.x2, saved.y2))
            saved.covered.push_back(c);
    for (const Mark_Box &m : r.marks)
        if (_Mark_Centre_Inside(m, saved.x1, saved.y1, saved.x2, saved.y2))
            saved.marks.push_back(m);
    r.saved[++r.next_saved] = saved;
    return r.next_saved;
}

void Render_Restore_Rect(int handle) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    auto found = r.saved.find(handle);
    if (!r.surface || found == r.saved.end())
        return;
    const Saved_Rect &s = found->second;
    cairo_surface_flush(r.surface);
    size_t i = 0;
    for (int y = s.y1; y <= s.y2; y++)
        for (int x = s.x1; x <= s.x2; x++)
            _Row(y)[x] = s.pixels[i++];
    cairo_surface_mark_dirty(r.surface);
    r.texts.erase(std::remove_if(r.texts.begin(), r.texts.end(),
                                 [&](const Shown_Text &t) {
                                     return _Centre_Inside(t, s.x1, s.y1, s.x2, s.y2);
                                 }),
                  r.texts.end());
    r.texts.insert(r.texts.end(), s.texts.begin(), s.texts.end());
    r.lines.erase(std::remove_if(r.lines.begin(), r.lines.end(),
                                 [&](const Shown_Line &l) {
                                     return _Line_Inside(l, s.x1, s.y1, s.x2, s.y2);
                                 }),
                  r.lines.end());
    r.lines.insert(r.lines.end(), s.lines.begin(), s.lines.end());
    r.covered.erase(std::remove_if(r.covered.begin(), r.covered.end(),
                                   [&](const Covered_Text &c) {
                                       return _Centre_Inside(c.text, s.x1, s.y1, s.x2, s.y2);
                                   }),
                    r.covered.end());
    r.covered.insert(r.covered.end(), s.covered.begin(), s.covered.end());
    r.marks.erase(std::remove_if(r.marks.begin(), r.marks.end(),
                                 [&](const Mark_Box &m) {
                                     return _Mark_Centre_Inside(m, s.x1, s.y1, s.x2, s.y2);
                                 }),
                  r.marks.end());
    r.marks.insert(r.marks.end(), s.marks.begin(), s.marks.end());
    r.saved.erase(found);
}
