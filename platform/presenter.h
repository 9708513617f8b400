// The window presenter: what the core of the GUI stand-in hands to a real window when one is
// open. The core keeps every state (clip, colour, font, areas, the input queue) and records
// every call; a presenter draws the pixel calls and brings real input. Without one installed,
// or when Init_Grafik_Mode chooses headless, the core runs alone.
#pragma once
#include "platform/platform_internal.h"

// A laid-out list as the viewer gets it: its pages, drawn by the program on request, and its
// outline.
struct Page_Book_Mark {
    int level;         // 0 the position, 1 its chapters, 2 their sections
    const char *title; // UTF-8
    int page;          // from 1
    double y;          // points from the page's top edge
};
struct Page_Book {
    int pages;
    double width, height; // a page in points
    // Draws page (from 1) onto cairo, a cairo_t, from its origin at its current transform.
    void (*draw)(const void *data, int page, void *cairo);
    const void *data;
    int marks;
    const Page_Book_Mark *mark;
    // 0: shown until drawn, then closed without waiting (an event script is still running).
    int wait;
};

struct Window_Presenter {
    // Opens the window of width x height pixels; 0 when it is shown.
    int (*open)(int width, int height, const char *title);
    void (*close)(void);
    // Title in code page 850.
    void (*set_title)(const char *title);
    // Pumps the window; 1 with the next real input event, 0 when none came within timeout_ms.
    int (*next_input)(Input_Event *event, int timeout_ms);
    // Writes the window's pixels as a PNG; 0 on success.
    int (*screenshot)(const char *file);
    // Drawing, in window pixels, already clipped by the core's clip rectangle (x1..x2, y1..y2
    // inclusive); colours are packed RGB.
    void (*set_clip)(int x1, int y1, int x2, int y2);
    void (*rect)(int x1, int y1, int x2, int y2, int colour);
    // dotted: 0 solid, 1 every second pixel, 2 to 5 the dash patterns of pxSLn.
    void (*line)(int x1, int y1, int x2, int y2, int colour, int dotted);
    void (*text)(int x, int y, const char *text, int n, int font, int colour, int turn);
    void (*mask)(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
                 int colour);
    void (*bitmap)(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                   int y2, int transparent);
    // Off-screen drawing: begin (1) or show (0).
    void (*buffer)(int on);
    int (*save_rect)(int x1, int y1, int x2, int y2);
    void (*restore_rect)(int handle);
    void (*flush)(void);
    // Graphic text: the baseline starts at (x, y) and runs at angle (radians, counter-clockwise
    // on the screen); characters height pixels high, 0.6 x height x expansion wide, spacing x
    // height apart. Null: graphic texts are left out.
    void (*graphic_text)(int x, int y, const char *text, int n, double height, double expansion,
                         double spacing, double angle, int colour);
    // A file chooser: title and start directory in code page 850, writing (non-zero) or
    // reading; 0 with the chosen path in path (size bytes), 1 when cancelled or too long.
    // Null: no chooser, the dialog counts as cancelled.
    int (*choose_file)(const char *title, const char *dir, int writing, char *path, int size);
    // Width in pixels of n bytes of text as text() draws them in the font. Null: the fonts'
    // fixed pitch.
    int (*text_width)(const char *text, int n, int font);
    // A window of its own showing the pages (page by page, zoom, the outline), titled in code
    // page 850; returns when the user has closed it. Null: no viewer.
    void (*view_pages)(const char *title, const Page_Book *book);
};

// Width of n bytes of text in the font as the presenter draws it (the fixed pitch without
// one): what boxes and buttons drawn for the library centre their labels by.
int Presenter_Text_Width(const Window_Presenter *presenter, const char *text, int n, int font);

// Installs the presenter the next Init_Grafik_Mode may choose (YRD_GUI); nullptr: none.
void Install_Window_Presenter(const Window_Presenter *presenter);
// The presenter in use after Init_Grafik_Mode; nullptr headless.
const Window_Presenter *Active_Window_Presenter(void);

// Makes the presenter of the shared module name (a bare file name, looked up in the folder of
// the program's own file) available to Init_Grafik_Mode when no presenter is installed. The
// module is loaded only when Init_Grafik_Mode would open a window; when it cannot be loaded the
// program runs headless, saying why on standard error when YRD_GUI=window.
void Install_Window_Module(const char *name);
// What a window module exports: its presenter.
extern "C" const Window_Presenter *Window_Module_Presenter(void);
