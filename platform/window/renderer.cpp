// Renderer of the pixel calls on a cairo image surface.
//
// Rectangles and lines cover exactly the pixels their corners name (both corners included),
// drawn without antialiasing. Every character takes one cell of the font's metric (8 pixels
// for the normal fonts, 6 for the small one), so what pxQTxX measures is what is drawn.
// The fonts are loaded by path through FreeType, without fontconfig.
#include "platform/window/renderer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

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
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x03A3, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x03B1, 0x03B2, 0x255D, 0x00A2, 0x03B5, 0x2510,
    0x03B3, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566,
    0x03C3, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x03C4, 0x00CE,
    0x00CF, 0x2518, 0x03B8, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2,
    0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x221E, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2265, 0x2264, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B3, 0x00B9,
    0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char32_t Screen_Glyph(unsigned char byte) {
    return screen_glyphs[byte];
}

namespace {

struct Saved_Rect {
    int x1, y1, x2, y2;
    std::vector<uint32_t> pixels;
};

struct Renderer {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    int width = 0, height = 0;
    int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;
    FT_Library library = nullptr;
    FT_Face mono = nullptr, sans = nullptr;
    cairo_font_face_t *mono_face = nullptr, *sans_face = nullptr;
    std::map<std::string, Bitmap_Image> bitmaps;
    std::map<int, Saved_Rect> saved;
    int next_saved = 0;
};

Renderer renderer;

} // namespace

static const char *const mono_font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
static const char *const sans_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

static void _Load_Fonts(void) {
    Renderer &r = renderer;
    if (FT_Init_FreeType(&r.library) != 0) {
        r.library = nullptr;
        return;
    }
    if (FT_New_Face(r.library, mono_font, 0, &r.mono) == 0)
        r.mono_face = cairo_ft_font_face_create_for_ft_face(r.mono, 0);
    else
        r.mono = nullptr;
    if (FT_New_Face(r.library, sans_font, 0, &r.sans) == 0)
        r.sans_face = cairo_ft_font_face_create_for_ft_face(r.sans, 0);
    else
        r.sans = nullptr;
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
    // The cairo faces hold the FreeType faces: the faces go first, then the library.
    if (r.mono_face)
        cairo_font_face_destroy(r.mono_face);
    if (r.sans_face)
        cairo_font_face_destroy(r.sans_face);
    if (r.mono)
        FT_Done_Face(r.mono);
    if (r.sans)
        FT_Done_Face(r.sans);
    if (r.library)
        FT_Done_FreeType(r.library);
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
}

static void _Put(int x, int y, uint32_t pixel) {
    Renderer &r = renderer;
    if (x >= r.cx1 && x <= r.cx2 && y >= r.cy1 && y <= r.cy2)
        _Row(y)[x] = pixel;
}

// Lines pixel by pixel (Bresenham): both ends included, every second pixel when dotted.
void Render_Line(int x1, int y1, int x2, int y2, int colour, int dotted) {
    Canvas_Hold hold;
    if (!renderer.surface)
        return;
    cairo_surface_flush(renderer.surface);
    uint32_t pixel = _To_Surface(colour);
    int dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y1 - y2 : y2 - y1;
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (int k = 0;; k++) {
        if (!dotted || k % 2 == 0)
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

void Render_Text(int x, int y, const char *text, int n, int font, int colour, int turn) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.cr || !text || !r.mono_face)
        return;
    int number = font & 0xFFFF;
    int cell = number == 4098 ? 6 : 8;
    double size = number == 4098 ? 9.0 : 12.0;
    int length = (int)strlen(text);
    if (n < 0 || n > length)
        n = length;
    cairo_save(r.cr);
    cairo_translate(r.cr, x, y);
    if (turn == 256)
        cairo_rotate(r.cr, -1.5707963267948966);
    else if (turn == 512)
        cairo_rotate(r.cr, 3.141592653589793);
    else if (turn == 1024)
        cairo_rotate(r.cr, 1.5707963267948966);
    _Source(colour);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(r.cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(r.cr, size);
    for (int i = 0; i < n; i++) {
        char32_t code = Screen_Glyph((unsigned char)text[i]);
        if (code <= 0x20)
            continue;
        FT_Face face = r.mono;
        cairo_font_face_t *cface = r.mono_face;
        FT_UInt index = FT_Get_Char_Index(r.mono, code);
        if (index == 0 && r.sans) {
            // The parallel sign is missing from the monospaced face.
            face = r.sans;
            cface = r.sans_face;
            index = FT_Get_Char_Index(r.sans, code);
        }
        if (index == 0)
            continue;
        (void)face;
        cairo_set_font_face(r.cr, cface);
        cairo_glyph_t glyph = {index, (double)(i * cell), 0.0};
        cairo_show_glyphs(r.cr, &glyph, 1);
    }
    cairo_restore(r.cr);
}

// Graphic text in cells of the monospaced face, scaled to the asked height and expansion.
void Render_Graphic_Text(int x, int y, const char *text, int n, double height, double expansion,
                         double spacing, double angle, int colour) {
    Canvas_Hold hold;
    Renderer &r = renderer;
    if (!r.cr || !text || !r.mono_face || height <= 0)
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
    cairo_set_font_face(r.cr, r.mono_face);
    cairo_set_font_size(r.cr, height);
    for (int i = 0; i < n; i++) {
        char32_t code = Screen_Glyph((unsigned char)text[i]);
        if (code <= 0x20)
            continue;
        FT_UInt index = FT_Get_Char_Index(r.mono, code);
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
    for (int row = 0; row < height; row++)
        for (int col = 0; col < width; col++)
            if (bits[row * bytes_per_row + col / 8] & (0x80 >> (col % 8)))
                _Put(x1 + col, y1 + row, pixel);
    cairo_surface_mark_dirty(renderer.surface);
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
                     {}};
    cairo_surface_flush(r.surface);
    for (int y = saved.y1; y <= saved.y2; y++)
        for (int x = saved.x1; x <= saved.x2; x++)
            saved.pixels.push_back(_Row(y)[x]);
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
    r.saved.erase(found);
}
