/*
 * Keeps the state of a paged document view (page, zoom, fit to width) and paints it with cairo,
 * without calling GTK itself. A view starts in Start_Page_View; after that Page_View_Key turns key
 * values into changes of it and returns action flags, from which the caller decides what to
 * redraw, scroll or close. Page_View_Canvas and Draw_Page_View share the same margin and zoom, so
 * the size asked for and the page painted agree. The book is only read, and its own draw callback
 * paints the page's content.
 */
#include "platform/window/page_viewer.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>

Page_View Start_Page_View(const Page_Book *book, int width) {
    Page_View view;
    if (book) {
        view.pages = std::max(1, book->pages);
        // A size of 1 or less leaves the view's default page size in place, which keeps a zero
        // width out of the division in Page_View_Fit_Width.
        if (book->width > 1 && book->height > 1) {
            view.page_width = book->width;
            view.page_height = book->height;
        }
    }
    Page_View_Fit_Width(&view, width);
    return view;
}

int Page_View_Go_To(Page_View *view, int page) {
    // The clamp needs pages to be at least 1, which Start_Page_View sees to for a book without
    // pages.
    page = std::clamp(page, 1, view->pages);
    if (page == view->page)
        return View_Nothing;
    view->page = page;
    return View_Turned;
}

void Page_View_Zoom(Page_View *view, double factor) {
    view->zoom = std::clamp(view->zoom * factor, View_Zoom_Min, View_Zoom_Max);
    // A zoom chosen by hand ends the fitting, so a later resize of the window leaves it alone.
    view->fit_width = false;
}

void Page_View_Fit_Width(Page_View *view, int width) {
    double fit = double(width - 2 * View_Margin) / view->page_width;
    view->zoom = std::clamp(fit, View_Zoom_Min, View_Zoom_Max);
    view->fit_width = true;
}

int Page_View_Key(Page_View *view, unsigned key, int width) {
    switch (key) {
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
        // Redraw is set even where the clamp kept the page, as on the last one; only View_Turned
        // tells that the page changed.
        return Page_View_Go_To(view, view->page + 1) | View_Redraw;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
        return Page_View_Go_To(view, view->page - 1) | View_Redraw;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
        return Page_View_Go_To(view, 1) | View_Redraw;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
        return Page_View_Go_To(view, view->pages) | View_Redraw;
    case GDK_KEY_plus:
    case GDK_KEY_KP_Add:
        Page_View_Zoom(view, View_Zoom_Step);
        return View_Redraw;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract:
        Page_View_Zoom(view, 1 / View_Zoom_Step);
        return View_Redraw;
    case GDK_KEY_b:
    case GDK_KEY_B:
        Page_View_Fit_Width(view, width);
        return View_Redraw;
    case GDK_KEY_Escape:
        return View_Close;
    default:
        return View_Nothing;
    }
}

void Page_View_Canvas(const Page_View &view, int *width, int *height) {
    *width = int(std::ceil(view.page_width * view.zoom)) + 2 * View_Margin;
    *height = int(std::ceil(view.page_height * view.zoom)) + 2 * View_Margin;
}

void Draw_Page_View(const Page_View &view, const Page_Book *book, cairo_t *cr, int width,
                    int height) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    double w = view.page_width * view.zoom, h = view.page_height * view.zoom;
    // A page narrower than the canvas is centred, a wider one starts at the margin: width 1000 and
    // w 600 give x 200, if the margin is no larger.
    double x = std::max(double(View_Margin), std::floor((width - w) / 2));
    double y = View_Margin;
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_rectangle(cr, x + 3, y + 3, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    if (book && book->draw && view.page >= 1 && view.page <= book->pages) {
        cairo_translate(cr, x, y);
        // The callback draws in the page's own units from its top left corner; the restore below
        // undoes shift and scale.
        cairo_scale(cr, view.zoom, view.zoom);
        book->draw(book->data, view.page, cr);
    }
    cairo_restore(cr);
}

void Draw_Page_View_Part(const Page_View &view, const Page_Book *book, cairo_t *cr, int width,
                         int height, int x1, int y1, int x2, int y2, int scale) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width);
    y2 = std::min(y2, height);
    scale = std::max(scale, 1);
    if (x2 <= x1 || y2 <= y1)
        return;
    // The image holds device pixels: 200 units across at scale 2 make 400 pixels, while the device
    // scale lets the drawing go on in canvas units.
    cairo_surface_t *image =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, (x2 - x1) * scale, (y2 - y1) * scale);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_set_device_scale(image, scale, scale);
        cairo_t *part = cairo_create(image);
        cairo_translate(part, -x1, -y1);
        // Takes the whole canvas's size, not the part's, or the page would be centred differently
        // in each part.
        Draw_Page_View(view, book, part, width, height);
        cairo_destroy(part);
        cairo_save(cr);
        cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
        cairo_clip(cr);
        cairo_set_source_surface(cr, image, x1, y1);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(image);
}

// The last mark in list order that starts on or before the page: with marks on pages 1, 3, 3 and
// 7, page 5 gives index 2. Without a book or such a mark it is -1.
int Page_View_Outline_Entry(const Page_Book *book, int page) {
    int entry = -1;
    for (int i = 0; book && i < book->marks; i++)
        if (book->mark[i].page <= page)
            entry = i;
    return entry;
}
