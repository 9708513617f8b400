// The list viewer's view of its pages, apart from the toolkit: the page shown, the zoom, what
// a key does to them, and the drawing of the page onto the viewer's canvas.
#pragma once
#include <cairo.h>

#include "platform/presenter.h"

struct Page_View {
    int pages = 1;
    int page = 1;                                   // from 1
    double zoom = 1;                                // canvas pixels per point
    bool fit_width = true;                          // the zoom follows the width of the view
    double page_width = 595.3, page_height = 841.9; // points
};

// Grey around the page on the canvas, in pixels.
const int View_Margin = 12;
const double View_Zoom_Step = 1.25, View_Zoom_Min = 0.2, View_Zoom_Max = 5.0;

// What a key asks of the window besides the new state.
enum View_Action {
    View_Nothing = 0, // not a key of the viewer
    View_Redraw = 1,  // the same page (zoomed)
    View_Turned = 2,  // another page: shown from its top
    View_Close = 4,
};

// A view of the book's pages, fitting a canvas width pixels wide.
Page_View Start_Page_View(const Page_Book *book, int width);
// A GDK key value: next and previous page (Page Down, Page Up), first and last (Home, End),
// zoom in and out (+, -), fit the width (b), close (Escape). The action, or View_Nothing.
int Page_View_Key(Page_View *view, unsigned key, int width);
// Goes to the page (kept within the book); View_Turned when it changed, else View_Nothing.
int Page_View_Go_To(Page_View *view, int page);
// Zooms by factor, within the limits; the width is no longer followed.
void Page_View_Zoom(Page_View *view, double factor);
// The zoom at which the page fills a view width pixels wide (from now on followed).
void Page_View_Fit_Width(Page_View *view, int width);
// The canvas the page needs at the zoom, with its margins.
void Page_View_Canvas(const Page_View &view, int *width, int *height);
// Draws the canvas (width x height pixels): grey, the page centred across with its shadow.
void Draw_Page_View(const Page_View &view, const Page_Book *book, cairo_t *cr, int width,
                    int height);
// The part (x1, y1)-(x2, y2) of that canvas (x2, y2 excluded) drawn anew at the zoom into an
// image of its pixels (scale device pixels a pixel), then put onto cr at that place: a window's
// surface may turn a page's recording into a picture of its own size before scaling it, which
// softens every text.
void Draw_Page_View_Part(const Page_View &view, const Page_Book *book, cairo_t *cr, int width,
                         int height, int x1, int y1, int x2, int y2, int scale);
// The outline entry of the page: the last mark on it or before it (marks in the order of the
// list), -1 when none is.
int Page_View_Outline_Entry(const Page_Book *book, int page);
