// Renderer of the pixel calls: draws them into a cairo image surface of the window's size,
// pixel for pixel as the calls' rectangles say (no antialiasing), texts in the proportional
// DejaVu Sans loaded through FreeType, bitmaps from BMP files unscaled.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

// Opens the renderer on a new surface filled white; 0 on success (also when the fonts are
// missing: texts are then left out). The fonts are loaded at the first open and kept for the
// process, through every close.
int Open_Pixel_Renderer(int width, int height);
void Close_Pixel_Renderer(void);
// The surface drawn into; null when closed.
cairo_surface_t *Renderer_Surface(void);
// Packed RGB of a pixel (red + 256 green + 65536 blue); -1 outside.
int Renderer_Pixel(int x, int y);

// The drawing slots of the window presenter.
void Render_Set_Clip(int x1, int y1, int x2, int y2);
void Render_Rect(int x1, int y1, int x2, int y2, int colour);
void Render_Line(int x1, int y1, int x2, int y2, int colour, int dotted);
void Render_Text(int x, int y, const char *text, int n, int font, int colour, int turn);
void Render_Graphic_Text(int x, int y, const char *text, int n, double height, double expansion,
                         double spacing, double angle, int colour);
void Render_Mask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
                 int colour);
void Render_Bitmap(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                   int y2, int transparent);
int Render_Save_Rect(int x1, int y1, int x2, int y2);
void Render_Restore_Rect(int handle);

// The code point a code-page-850 screen byte is drawn as.
char32_t Screen_Glyph(unsigned char byte);

// Width in pixels of the first n bytes of text (all when n < 0) as Render_Text draws them in
// the font: DejaVu Sans at its size, squeezed across to the font's fixed-pitch extent (what
// pxQTxX measures) when it would be wider; 0 without the face.
int Renderer_Text_Width(const char *text, int n, int font);
// The pixel size DejaVu Sans is drawn at for a raster font.
double Renderer_Font_Size(int font);

// A text the window shows: its box (inclusive window pixels, from the top of the capitals to
// the bottom of the descenders, across its drawn width) and the clip it was drawn under.
// Texts covered since by a filled rectangle or a bitmap, or by pixels put back, are dropped;
// a text whose end a later filled rectangle covers keeps the rest.
struct Shown_Text {
    int x1, y1, x2, y2;
    int clip_x1, clip_y1, clip_x2, clip_y2;
    int font;
    int cut;          // pixels of it a later drawing of the same clip covered
    std::string text; // code page 850
    int order = 0;    // when it was drawn among the texts and lines (counted from 1)
};
std::vector<Shown_Text> Renderer_Shown_Texts(void);
// A line the window shows, as drawn (both ends included) under its clip, and when among the
// texts and lines; for the check that no line runs through a text but its own (a dimension's
// or a leader drawn just before its label). A filled rectangle or an opaque bitmap over it
// hides what it covers of it (a horizontal or vertical line keeps the rest).
struct Shown_Line {
    int x1, y1, x2, y2;
    int clip_x1, clip_y1, clip_x2, clip_y2;
    int order;
    int over; // drawn inside saved pixels: a box over the window, over the texts before it
};
std::vector<Shown_Line> Renderer_Shown_Lines(void);

// A text that a picture or a control lies over: a filled rectangle, an opaque bitmap or a
// mask (the marks of check boxes, radio buttons and drop-downs) drawn over it afterwards, or
// a mask it was drawn over. Drawings that clear their whole clip (a page drawn anew), and
// those inside a saved rectangle (a box or sheet over the window, whose pixels come back),
// hide texts without covering them. Kept until a clear or the saved pixels put back go over
// it, so that a check can fail on a value hidden under a picture.
struct Covered_Text {
    Shown_Text text;
    int x1, y1, x2, y2; // the box of what lies over it
    const char *by;     // "fill", "picture" or "mark"
};
std::vector<Covered_Text> Renderer_Covered_Texts(void);
