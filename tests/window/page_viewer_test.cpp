// The list viewer without its window: what each key does to the page and the zoom, and the
// page drawn onto the canvas (an image surface) at the zoom, centred on grey.
#include "platform/window/page_viewer.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/layout/page_render.h"

namespace {

const int View_Width = 760;

TEST(Page_Viewer, KeysTurnPagesAndZoom) {
    Page_Book book = {12, 595.3, 841.9, nullptr, nullptr, 0, nullptr, 1};
    const double fit = (View_Width - 2 * View_Margin) / 595.3;
    struct Case {
        const char *what;
        int page;    // before
        double zoom; // before; 0: fitting the width
        unsigned key;
        int action;
        int page_after;
        double zoom_after; // 0: fitting the width
    } cases[] = {
        {"next", 3, 0, GDK_KEY_Page_Down, View_Turned | View_Redraw, 4, 0},
        {"next on the keypad", 3, 0, GDK_KEY_KP_Page_Down, View_Turned | View_Redraw, 4, 0},
        {"previous", 3, 0, GDK_KEY_Page_Up, View_Turned | View_Redraw, 2, 0},
        {"no page after the last", 12, 0, GDK_KEY_Page_Down, View_Redraw, 12, 0},
        {"no page before the first", 1, 0, GDK_KEY_Page_Up, View_Redraw, 1, 0},
        {"first", 7, 0, GDK_KEY_Home, View_Turned | View_Redraw, 1, 0},
        {"last", 7, 0, GDK_KEY_End, View_Turned | View_Redraw, 12, 0},
        {"zoom in", 5, 1.0, GDK_KEY_plus, View_Redraw, 5, 1.25},
        {"zoom in on the keypad", 5, 1.0, GDK_KEY_KP_Add, View_Redraw, 5, 1.25},
        {"zoom out", 5, 1.0, GDK_KEY_minus, View_Redraw, 5, 0.8},
        {"zoom in stops at the largest", 5, 4.5, GDK_KEY_plus, View_Redraw, 5, 5.0},
        {"zoom out stops at the smallest", 5, 0.22, GDK_KEY_minus, View_Redraw, 5, 0.2},
        {"fit the width again", 5, 2.0, GDK_KEY_b, View_Redraw, 5, 0},
        {"close", 5, 1.0, GDK_KEY_Escape, View_Close, 5, 1.0},
        {"a key of no use", 5, 1.0, GDK_KEY_x, View_Nothing, 5, 1.0},
        {"scrolling is the window's", 5, 1.0, GDK_KEY_Down, View_Nothing, 5, 1.0},
    };
    for (const Case &c : cases) {
        Page_View view = Start_Page_View(&book, View_Width);
        EXPECT_EQ(view.pages, 12);
        EXPECT_NEAR(view.zoom, fit, 1e-9);
        view.page = c.page;
        if (c.zoom > 0) {
            view.zoom = c.zoom;
            view.fit_width = false;
        }
        EXPECT_EQ(Page_View_Key(&view, c.key, View_Width), c.action) << c.what;
        EXPECT_EQ(view.page, c.page_after) << c.what;
        EXPECT_NEAR(view.zoom, c.zoom_after > 0 ? c.zoom_after : fit, 1e-9) << c.what;
        EXPECT_EQ(view.fit_width, c.zoom_after == 0) << c.what;
    }
}

TEST(Page_Viewer, OutlineAndCanvasFollowThePage) {
    Page_Book book = {3, 595.3, 841.9, nullptr, nullptr, 0, nullptr, 1};
    Page_View view = Start_Page_View(&book, View_Width);
    EXPECT_EQ(Page_View_Go_To(&view, 3), View_Turned);
    EXPECT_EQ(Page_View_Go_To(&view, 3), View_Nothing);
    EXPECT_EQ(Page_View_Go_To(&view, 9), View_Nothing); // beyond the last: the last
    EXPECT_EQ(view.page, 3);
    EXPECT_EQ(Page_View_Go_To(&view, 0), View_Turned);
    EXPECT_EQ(view.page, 1);
    int width, height;
    Page_View_Canvas(view, &width, &height);
    EXPECT_EQ(width, View_Width);
    EXPECT_EQ(height, int(std::ceil(841.9 * view.zoom)) + 2 * View_Margin);
}

struct Image {
    cairo_surface_t *surface;
    explicit Image(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
    ~Image() { cairo_surface_destroy(surface); }
    unsigned Pixel(int x, int y) const {
        cairo_surface_flush(surface);
        const unsigned char *row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
    }
    // Pixels of the rectangle not white, or darker than dark grey.
    int Inked(int x1, int y1, int x2, int y2, bool dark = false) const {
        int n = 0;
        for (int y = y1; y < y2; y++)
            for (int x = x1; x < x2; x++) {
                unsigned p = Pixel(x, y);
                int grey = int((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3;
                n += dark ? grey < 64 : p != 0xFFFFFF;
            }
        return n;
    }
};

void Draw_List_Page(const void *data, int page, void *cairo) {
    auto *pages =
        const_cast<oli_layout::List_Pages *>(static_cast<const oli_layout::List_Pages *>(data));
    pages->draw(page, static_cast<cairo_t *>(cairo));
}

// A page of a real list on the canvas: white where the page is, its texts and drawing inside
// the margins the layout keeps, grey around, and twice the ink when zoomed to twice the size.
TEST(Page_Viewer, DrawsThePageAtTheZoom) {
    oli_layout::List_Pages pages;
    ASSERT_EQ(oli_layout::Layout_List_Pages(std::string(STAHL_SOURCE_DIR) +
                                                "/tests/frame/data/example_resistances.oli",
                                            &pages, nullptr),
              0);
    Page_Book book = {pages.count(),
                      oli_layout::Page_Width_Points,
                      oli_layout::Page_Height_Points,
                      Draw_List_Page,
                      &pages,
                      0,
                      nullptr,
                      1};
    Page_View view = Start_Page_View(&book, View_Width);
    int width, height;
    Page_View_Canvas(view, &width, &height);
    Image canvas(width, height);
    cairo_t *cr = cairo_create(canvas.surface);
    Draw_Page_View(view, &book, cr, width, height);
    cairo_destroy(cr);
    const int m = View_Margin;
    const double cm = view.zoom * 72 / 2.54; // pixels of a centimetre
    unsigned grey = canvas.Pixel(m / 2, m / 2);
    EXPECT_NE(grey, 0xFFFFFFu);
    EXPECT_EQ(canvas.Pixel(width - m / 2, height / 2), grey);
    EXPECT_EQ(canvas.Pixel(m + 2, m + 2), 0xFFFFFFu); // the page's corner
    // Left of the text area (2.5 cm) and below it (28.2 cm) the page stays white.
    EXPECT_EQ(canvas.Inked(m + 1, m + 1, m + int(2.3 * cm), height - m - 1), 0);
    EXPECT_EQ(canvas.Inked(m + 1, m + int(28.5 * cm), width - m - 1, height - m - 1), 0);
    int inked = canvas.Inked(m, m, width - m, height - m);
    EXPECT_GT(inked, 2000);
    EXPECT_LT(inked, (width - 2 * m) * (height - 2 * m) / 4);

    Page_View_Zoom(&view, 2.0);
    int width2, height2;
    Page_View_Canvas(view, &width2, &height2);
    Image zoomed(width2, height2);
    cr = cairo_create(zoomed.surface);
    Draw_Page_View(view, &book, cr, width2, height2);
    cairo_destroy(cr);
    // Drawn anew at the zoom, not enlarged: the ink grows with the area, and a larger share
    // of it is solid (an enlarged picture would only spread its grey edges).
    int inked2 = zoomed.Inked(m, m, width2 - m, height2 - m);
    EXPECT_GT(inked2, 2.5 * inked);
    EXPECT_LT(inked2, 4.5 * inked);
    double solid = double(canvas.Inked(m, m, width - m, height - m, true)) / inked;
    double solid2 = double(zoomed.Inked(m, m, width2 - m, height2 - m, true)) / inked2;
    EXPECT_GT(solid2, 1.2 * solid);
}

// Paging marks the outline entry of the page shown: the last mark on it or before it.
TEST(Page_Viewer, OutlineEntryOfThePage) {
    const Page_Book_Mark marks[] = {{0, "Pos", 1, 0},
                                    {1, "1. Lk 1", 1, 300},
                                    {2, "1.1.", 2, 50},
                                    {2, "1.2.", 2, 400},
                                    {1, "2. Lk 2", 5, 80}};
    Page_Book book = {7, 595.3, 841.9, nullptr, nullptr, 5, marks, 1};
    struct Case {
        int page, entry;
    } cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {7, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(Page_View_Outline_Entry(&book, c.page), c.entry) << c.page;
    const Page_Book_Mark late[] = {{1, "later", 3, 0}};
    Page_Book later = {4, 595.3, 841.9, nullptr, nullptr, 1, late, 1};
    EXPECT_EQ(Page_View_Outline_Entry(&later, 2), -1); // before the first mark
    Page_Book none = {4, 595.3, 841.9, nullptr, nullptr, 0, nullptr, 1};
    EXPECT_EQ(Page_View_Outline_Entry(&none, 2), -1);
}

// A part of the canvas drawn anew at the zoom lands where the whole canvas has it, pixel for
// pixel, and at twice the device pixels it shows the same part twice as fine.
TEST(Page_Viewer, PartOfTheCanvasAsTheWholeHasIt) {
    oli_layout::List_Pages pages;
    ASSERT_EQ(oli_layout::Layout_List_Pages(std::string(STAHL_SOURCE_DIR) +
                                                "/tests/frame/data/example_resistances.oli",
                                            &pages, nullptr),
              0);
    Page_Book book = {pages.count(),
                      oli_layout::Page_Width_Points,
                      oli_layout::Page_Height_Points,
                      Draw_List_Page,
                      &pages,
                      0,
                      nullptr,
                      1};
    Page_View view = Start_Page_View(&book, View_Width);
    Page_View_Zoom(&view, 1.7);
    int width, height;
    Page_View_Canvas(view, &width, &height);
    Image whole(width, height);
    cairo_t *cr = cairo_create(whole.surface);
    Draw_Page_View(view, &book, cr, width, height);
    cairo_destroy(cr);
    // A part around the heading, the rest of the target left black.
    const int x1 = 90, y1 = 120, x2 = 610, y2 = 330;
    Image part(width, height);
    cr = cairo_create(part.surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Draw_Page_View_Part(view, &book, cr, width, height, x1, y1, x2, y2, 1);
    cairo_destroy(cr);
    int differing = 0, outside = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            bool in = x >= x1 && x < x2 && y >= y1 && y < y2;
            if (in)
                differing += part.Pixel(x, y) != whole.Pixel(x, y);
            else
                outside += part.Pixel(x, y) != 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(whole.Inked(x1, y1, x2, y2), 1000); // the part holds text

    // Twice the device pixels: the same part at twice the resolution, as sharp.
    Image fine(2 * width, 2 * height);
    cairo_surface_set_device_scale(fine.surface, 2, 2);
    cr = cairo_create(fine.surface);
    Draw_Page_View_Part(view, &book, cr, width, height, x1, y1, x2, y2, 2);
    cairo_destroy(cr);
    int inked = whole.Inked(x1, y1, x2, y2), inked2 = fine.Inked(2 * x1, 2 * y1, 2 * x2, 2 * y2);
    EXPECT_GT(inked2, 3 * inked);
    EXPECT_LT(inked2, 5 * inked);
    // Nothing drawn for a part outside the canvas.
    Image empty(50, 50);
    cr = cairo_create(empty.surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Draw_Page_View_Part(view, &book, cr, width, height, width, 0, width + 50, 50, 1);
    cairo_destroy(cr);
    EXPECT_EQ(empty.Inked(0, 0, 50, 50), 0);
}

} // namespace
