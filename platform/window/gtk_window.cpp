// The window presenter on GTK 3, on the program's one thread: waits for input pump GTK's
// main context. The locale stays "C" (gtk_disable_setlocale), so numbers keep their decimal
// point. Texts handed to GTK (the title) are converted from code page 850 to UTF-8.
#include "platform/window/gtk_window.h"

#include "platform/ruvowin.h"

#include <gtk/gtk.h>
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/presenter.h"
#include "platform/window/page_viewer.h"
#include "platform/window/renderer.h"

namespace {

struct Window_State {
    GtkWidget *window = nullptr;
    GtkWidget *canvas = nullptr;
    int mapped = 0;
    int buffered = 0;
    std::deque<Input_Event> events;
};

Window_State win;

} // namespace

static std::string _Convert(const char *text, const char *to, const char *from) {
    std::string out;
    if (!text)
        return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1)
        return text;
    std::string in = text;
    std::vector<char> buffer(in.size() * 4 + 8);
    char *src = in.data(), *dst = buffer.data();
    size_t left = in.size(), room = buffer.size();
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    return std::string(buffer.data(), (size_t)(dst - buffer.data()));
}

static gboolean _On_Draw(GtkWidget *, cairo_t *cr, gpointer) {
    // The animation thread may be drawing into the surface.
    Lock_Platform_Drawing();
    cairo_surface_t *surface = Renderer_Surface();
    if (surface) {
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
    }
    Unlock_Platform_Drawing();
    return TRUE;
}

static gboolean _On_Map(GtkWidget *, GdkEvent *, gpointer) {
    win.mapped = 1;
    return FALSE;
}

// The user closes the frame: the close callback decides (its question waits in a box inside
// this handler); a closed frame ends the run as one left without saving. A second close while
// the question is up is ignored.
static gboolean _On_Delete(GtkWidget *, GdkEvent *, gpointer) {
    static int asking = 0;
    if (asking)
        return TRUE;
    int answer = 1;
    asking = 1;
    int ran = Run_Frame_Close_Function(&answer);
    asking = 0;
    if (ran) {
        char line[64];
        snprintf(line, sizeof line, "CLOSE = %d\n", answer);
        Append_Message_Log(line);
    }
    if (!answer)
        return TRUE;
    Append_Message_Log("END window closed, left without saving\n");
    exit(0);
}

static void _Push(int kind, int x, int y, int value) {
    Input_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.value = value;
    e.reported = 0;
    win.events.push_back(e);
}

static gboolean _On_Button(GtkWidget *, GdkEventButton *event, gpointer) {
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE)
        return TRUE;
    int x = (int)event->x, y = (int)event->y;
    _Push(INPUT_MOVE, x, y, 0);
    int down = event->type == GDK_BUTTON_PRESS;
    if (event->button == 1)
        _Push(down ? INPUT_PRESS : INPUT_RELEASE, x, y, 0);
    else if (event->button == 3)
        _Push(down ? INPUT_RPRESS : INPUT_RRELEASE, x, y, 0);
    return TRUE;
}

static gboolean _On_Motion(GtkWidget *, GdkEventMotion *event, gpointer) {
    _Push(INPUT_MOVE, (int)event->x, (int)event->y, 0);
    return TRUE;
}

static gboolean _On_Leave(GtkWidget *, GdkEventCrossing *, gpointer) {
    _Push(INPUT_LEAVE, -1, -1, 0);
    return TRUE;
}

static gboolean _On_Scroll(GtkWidget *, GdkEventScroll *event, gpointer) {
    if (event->direction == GDK_SCROLL_UP)
        _Push(INPUT_WHEEL, 0, 0, 1);
    else if (event->direction == GDK_SCROLL_DOWN)
        _Push(INPUT_WHEEL, 0, 0, -1);
    return TRUE;
}

// Keys as the program knows them: code-page-850 characters, control codes, 256 + scan code.
static int _Key_Code(GdkEventKey *event) {
    int control = (event->state & GDK_CONTROL_MASK) != 0;
    switch (event->keyval) {
    case GDK_KEY_Escape:
        return 27;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        return 13;
    case GDK_KEY_Tab:
        return 9;
    case GDK_KEY_BackSpace:
        return 8;
    case GDK_KEY_Up:
        return 328;
    case GDK_KEY_Down:
        return 336;
    case GDK_KEY_Left:
        return 331;
    case GDK_KEY_Right:
        return 333;
    case GDK_KEY_Home:
        return control ? 375 : 327;
    case GDK_KEY_End:
        return control ? 373 : 335;
    case GDK_KEY_Page_Up:
        return 329;
    case GDK_KEY_Page_Down:
        return 337;
    case GDK_KEY_Delete:
        return 339;
    case GDK_KEY_F1:
        return 315;
    default:
        break;
    }
    guint32 code = gdk_keyval_to_unicode(event->keyval);
    if (control && code >= 'a' && code <= 'z')
        return (int)(code - 'a' + 1);
    if (code < 32)
        return -1;
    char utf8[8] = {0};
    g_unichar_to_utf8(code, utf8);
    std::string cp850 = _Convert(utf8, "CP850//IGNORE", "UTF-8");
    return cp850.size() == 1 ? (unsigned char)cp850[0] : -1;
}

static gboolean _On_Key(GtkWidget *, GdkEventKey *event, gpointer) {
    int code = _Key_Code(event);
    if (code >= 0)
        _Push(INPUT_KEY, 0, 0, code);
    return TRUE;
}

static void _Pump(void) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

static void _Refresh(void) {
    if (win.canvas && !win.buffered)
        gtk_widget_queue_draw(win.canvas);
}

static int _Open(int width, int height, const char *title) {
    gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr))
        return 1;
    if (Open_Pixel_Renderer(width, height) != 0)
        return 1;
    win.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(win.window), _Convert(title, "UTF-8", "CP850").c_str());
    gtk_window_set_resizable(GTK_WINDOW(win.window), FALSE);
    win.canvas = gtk_drawing_area_new();
    gtk_widget_set_size_request(win.canvas, width, height);
    gtk_widget_set_can_focus(win.canvas, TRUE);
    gtk_widget_add_events(win.canvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                          GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                          GDK_KEY_PRESS_MASK | GDK_LEAVE_NOTIFY_MASK |
                                          GDK_STRUCTURE_MASK);
    gtk_container_add(GTK_CONTAINER(win.window), win.canvas);
    g_signal_connect(win.window, "delete-event", G_CALLBACK(_On_Delete), nullptr);
    g_signal_connect(win.canvas, "draw", G_CALLBACK(_On_Draw), nullptr);
    g_signal_connect(win.canvas, "map-event", G_CALLBACK(_On_Map), nullptr);
    g_signal_connect(win.canvas, "button-press-event", G_CALLBACK(_On_Button), nullptr);
    g_signal_connect(win.canvas, "button-release-event", G_CALLBACK(_On_Button), nullptr);
    g_signal_connect(win.canvas, "motion-notify-event", G_CALLBACK(_On_Motion), nullptr);
    g_signal_connect(win.canvas, "leave-notify-event", G_CALLBACK(_On_Leave), nullptr);
    g_signal_connect(win.canvas, "scroll-event", G_CALLBACK(_On_Scroll), nullptr);
    g_signal_connect(win.canvas, "key-press-event", G_CALLBACK(_On_Key), nullptr);
    gtk_widget_show_all(win.window);
    gtk_widget_grab_focus(win.canvas);
    // Mapped before the first drawing, so that a screenshot can read it back.
    for (int i = 0; i < 5000 && !win.mapped; i++) {
        _Pump();
        g_usleep(1000);
    }
    _Pump();
    return win.mapped ? 0 : 1;
}

static void _Close(void) {
    if (win.window)
        gtk_widget_destroy(win.window);
    _Pump();
    Close_Pixel_Renderer();
    win = Window_State();
}

static void _Set_Title(const char *title) {
    if (win.window)
        gtk_window_set_title(GTK_WINDOW(win.window), _Convert(title, "UTF-8", "CP850").c_str());
}

static int _Next_Input(Input_Event *event, int timeout_ms) {
    _Refresh();
    gint64 end = g_get_monotonic_time() + (gint64)timeout_ms * 1000;
    for (;;) {
        _Pump();
        if (!win.events.empty()) {
            *event = win.events.front();
            win.events.pop_front();
            return 1;
        }
        if (g_get_monotonic_time() >= end)
            return 0;
        g_usleep(2000);
    }
}

// With YRD_TEXT_EXTENTS set, a screenshot is followed by "<file>.texts": one line for each
// text the picture shows, "x1 y1 x2 y2 clip-x1 clip-y1 clip-x2 clip-y2 font cut order text" (the
// text in UTF-8 as the screen shows it, order when it was drawn among texts and lines), for the
// check that no two texts overlap; then one line for each text a picture or control lies
// over, "covered x1 y1 x2 y2 by-x1 by-y1 by-x2 by-y2 what text" (what: fill, picture or mark);
// then one for each line the picture shows, "line x1 y1 x2 y2 clip-x1 clip-y1 clip-x2 clip-y2
// order over" (over 1: drawn in a box over the window), for the check that no line runs
// through a text but its own.
static std::string _Screen_Utf8(const std::string &text) {
    std::string utf8;
    for (unsigned char byte : text) {
        char code[8] = {0};
        g_unichar_to_utf8((gunichar)Screen_Glyph(byte), code);
        utf8 += byte < 0x20 ? " " : code;
    }
    return utf8;
}

static void _Write_Shown_Texts(const char *file) {
    const char *wanted = getenv("YRD_TEXT_EXTENTS");
    if (!wanted || !*wanted)
        return;
    std::string name = std::string(file) + ".texts";
    FILE *out = fopen(name.c_str(), "w");
    if (!out)
        return;
    for (const Shown_Text &t : Renderer_Shown_Texts())
        fprintf(out, "%d %d %d %d %d %d %d %d %d %d %d %s\n", t.x1, t.y1, t.x2, t.y2, t.clip_x1,
                t.clip_y1, t.clip_x2, t.clip_y2, t.font & 0xFFFF, t.cut, t.order,
                _Screen_Utf8(t.text).c_str());
    for (const Covered_Text &c : Renderer_Covered_Texts())
        fprintf(out, "covered %d %d %d %d %d %d %d %d %s %s\n", c.text.x1, c.text.y1, c.text.x2,
                c.text.y2, c.x1, c.y1, c.x2, c.y2, c.by, _Screen_Utf8(c.text.text).c_str());
    for (const Shown_Line &l : Renderer_Shown_Lines())
        fprintf(out, "line %d %d %d %d %d %d %d %d %d %d\n", l.x1, l.y1, l.x2, l.y2, l.clip_x1,
                l.clip_y1, l.clip_x2, l.clip_y2, l.order, l.over);
    fclose(out);
}

// The window's pixels as the screen shows them, read back through GDK.
static int _Screenshot(const char *file) {
    if (!win.canvas || !win.mapped)
        return 1;
    gtk_widget_queue_draw(win.canvas);
    for (int i = 0; i < 20; i++) {
        _Pump();
        g_usleep(5000);
    }
    GdkWindow *gdk = gtk_widget_get_window(win.canvas);
    if (!gdk)
        return 1;
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_window(gdk, 0, 0, gdk_window_get_width(gdk),
                                                   gdk_window_get_height(gdk));
    if (!pixbuf)
        return 1;
    gboolean saved = gdk_pixbuf_save(pixbuf, file, "png", nullptr, nullptr);
    g_object_unref(pixbuf);
    if (saved)
        _Write_Shown_Texts(file);
    return saved ? 0 : 1;
}

static void _Buffer(int on) {
    win.buffered = on;
    _Refresh();
}

static void _Flush(void) {
    _Refresh();
    _Pump();
}

static int _Choose_File(const char *title, const char *dir, int writing, char *path, int size) {
    if (!win.window || !path || size < 1)
        return 1;
    GtkWidget *dialog = gtk_file_chooser_dialog_new(
        _Convert(title ? title : "", "UTF-8", "CP850").c_str(), GTK_WINDOW(win.window),
        writing ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Abbrechen",
        GTK_RESPONSE_CANCEL,
        writing ? "_Speichern"
                : "_\xc3\x96"
                  "ffnen" /* UTF-8 */,
        GTK_RESPONSE_ACCEPT, nullptr);
    if (dir && *dir)
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), dir);
    int result = 1;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        char *chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        if (chosen && strlen(chosen) < (size_t)size) {
            memcpy(path, chosen, strlen(chosen) + 1);
            result = 0;
        }
        g_free(chosen);
    }
    gtk_widget_destroy(dialog);
    _Pump();
    return result;
}

// The list viewer: a window of its own over the program's, the outline on the left, the page
// on the right, buttons for what the keys do. It is modal: the program waits until it is
// closed, and the program's window takes no input meanwhile.
namespace {

struct Viewer {
    GtkWidget *window = nullptr, *canvas = nullptr, *scroller = nullptr, *label = nullptr;
    GtkWidget *tree = nullptr;      // the outline
    std::vector<std::string> paths; // of each mark's row in the outline
    bool following = false;         // the outline's marking follows the page (no jump)
    const Page_Book *book = nullptr;
    Page_View view;
    bool closed = false, drawn = false;
    double scroll_to = -1; // points from the page's top, taken when the canvas has its size
};

} // namespace

static std::string _Utf8(const char *cp850) {
    return _Convert(cp850, "UTF-8", "CP850");
}

static int _Viewer_Width(Viewer *v) {
    int width = gtk_widget_get_allocated_width(v->scroller);
    return width > 2 * View_Margin + 40 ? width - 2 : 600;
}

// The canvas to the page's size at the zoom, the page number in the bar, the page drawn anew.
static void _Viewer_Update(Viewer *v) {
    int width, height;
    Page_View_Canvas(v->view, &width, &height);
    gtk_widget_set_size_request(v->canvas, width, height);
    std::string text =
        "Seite " + std::to_string(v->view.page) + " von " + std::to_string(v->view.pages);
    gtk_label_set_text(GTK_LABEL(v->label), text.c_str());
    gtk_widget_queue_draw(v->canvas);
}

static void _Viewer_Scroll(Viewer *v, double y) {
    GtkAdjustment *a = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(v->scroller));
    gtk_adjustment_set_value(a, y);
}

// The outline marks the chapter of the page shown, not the entry chosen last.
static void _Viewer_Follow_Outline(Viewer *v) {
    GtkTreeSelection *selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(v->tree));
    int entry = Page_View_Outline_Entry(v->book, v->view.page);
    v->following = true;
    if (entry < 0 || (size_t)entry >= v->paths.size()) {
        gtk_tree_selection_unselect_all(selection);
    } else {
        GtkTreePath *path = gtk_tree_path_new_from_string(v->paths[(size_t)entry].c_str());
        gtk_tree_selection_select_path(selection, path);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(v->tree), path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
    }
    v->following = false;
}

static void _Viewer_Act(Viewer *v, int action) {
    if (action & View_Close) {
        v->closed = true;
        return;
    }
    if (action)
        _Viewer_Update(v);
    if (action & View_Turned) {
        v->scroll_to = 0; // again when the canvas takes a new size
        _Viewer_Scroll(v, 0);
        _Viewer_Follow_Outline(v);
    }
}

// Only the part to be drawn, drawn anew at the zoom.
static gboolean _Viewer_Draw(GtkWidget *widget, cairo_t *cr, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Draw_Page_View_Part(v->view, v->book, cr, gtk_widget_get_allocated_width(widget),
                        gtk_widget_get_allocated_height(widget), (int)std::floor(x1),
                        (int)std::floor(y1), (int)std::ceil(x2), (int)std::ceil(y2),
                        gtk_widget_get_scale_factor(widget));
    v->drawn = true;
    return TRUE;
}

// When the canvas has its new size: the position asked for (a page's top, a chapter).
static void _Viewer_Canvas_Sized(GtkWidget *, GdkRectangle *, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    if (v->scroll_to < 0)
        return;
    _Viewer_Scroll(v, v->scroll_to * v->view.zoom);
    v->scroll_to = -1;
}

// The width followed: a wider window gives a larger page.
static void _Viewer_Resized(GtkWidget *, GdkRectangle *, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    if (!v->view.fit_width)
        return;
    double before = v->view.zoom;
    Page_View_Fit_Width(&v->view, _Viewer_Width(v));
    if (std::fabs(v->view.zoom - before) > 1e-3)
        _Viewer_Update(v);
}

static gboolean _Viewer_Key(GtkWidget *, GdkEventKey *event, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    int action = Page_View_Key(&v->view, event->keyval, _Viewer_Width(v));
    _Viewer_Act(v, action);
    return action != View_Nothing;
}

static gboolean _Viewer_Delete(GtkWidget *, GdkEvent *, gpointer data) {
    static_cast<Viewer *>(data)->closed = true;
    return TRUE;
}

static void _Viewer_Button(GtkWidget *button, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    unsigned key = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(button), "key"));
    _Viewer_Act(v, Page_View_Key(&v->view, key, _Viewer_Width(v)));
}

// An outline entry chosen: its page, scrolled to where its heading stands.
static void _Viewer_Outline(GtkTreeSelection *selection, gpointer data) {
    Viewer *v = static_cast<Viewer *>(data);
    GtkTreeModel *model;
    GtkTreeIter iter;
    if (v->following || !gtk_tree_selection_get_selected(selection, &model, &iter))
        return;
    int index = -1;
    gtk_tree_model_get(model, &iter, 1, &index, -1);
    if (index < 0 || index >= v->book->marks)
        return;
    const Page_Book_Mark &mark = v->book->mark[index];
    Page_View_Go_To(&v->view, mark.page);
    v->scroll_to = std::max(0.0, mark.y - 10);
    _Viewer_Update(v);
    _Viewer_Scroll(v, v->scroll_to * v->view.zoom); // the canvas keeps its size
}

// A button of the bar doing what its key does; at_end: at the bar's right end.
static void _Viewer_Tool(Viewer *v, GtkWidget *bar, const char *label, unsigned key,
                         bool at_end = false) {
    GtkWidget *button = gtk_button_new_with_label(_Utf8(label).c_str());
    gtk_widget_set_can_focus(button, FALSE);
    g_object_set_data(G_OBJECT(button), "key", GUINT_TO_POINTER(key));
    g_signal_connect(button, "clicked", G_CALLBACK(_Viewer_Button), v);
    if (at_end)
        gtk_box_pack_end(GTK_BOX(bar), button, FALSE, FALSE, 0);
    else
        gtk_box_pack_start(GTK_BOX(bar), button, FALSE, FALSE, 0);
}

// Each entry on one line, shortened with "..." where the pane ends; its tooltip gives it whole.
static GtkWidget *_Viewer_Outline_Tree(Viewer *v) {
    GtkTreeStore *store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING);
    std::vector<GtkTreeIter> parents;
    for (int i = 0; i < v->book->marks; i++) {
        const Page_Book_Mark &mark = v->book->mark[i];
        size_t level = (size_t)std::max(0, mark.level);
        if (parents.size() > level)
            parents.resize(level);
        GtkTreeIter iter;
        gtk_tree_store_append(store, &iter, parents.empty() ? nullptr : &parents.back());
        const char *title = mark.title ? mark.title : "";
        gchar *tip = g_markup_escape_text(title, -1); // the tooltip column is mark-up
        gtk_tree_store_set(store, &iter, 0, title, 1, i, 2, tip, -1);
        g_free(tip);
        parents.push_back(iter);
        gchar *path = gtk_tree_model_get_string_from_iter(GTK_TREE_MODEL(store), &iter);
        v->paths.push_back(path ? path : "");
        g_free(path);
    }
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    v->tree = tree;
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), FALSE);
    GtkCellRenderer *cell = gtk_cell_renderer_text_new();
    g_object_set(cell, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
    GtkTreeViewColumn *column =
        gtk_tree_view_column_new_with_attributes("", cell, "text", 0, nullptr);
    gtk_tree_view_column_set_expand(column, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree), column);
    gtk_tree_view_set_tooltip_column(GTK_TREE_VIEW(tree), 2);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    gtk_widget_set_can_focus(tree, FALSE);
    g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), "changed",
                     G_CALLBACK(_Viewer_Outline), v);
    return tree;
}

static void _View_Pages(const char *title, const Page_Book *book) {
    if (!win.window || !book || book->pages < 1)
        return;
    Viewer v;
    v.book = book;
    v.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(v.window), _Utf8(title ? title : "").c_str());
    gtk_window_set_transient_for(GTK_WINDOW(v.window), GTK_WINDOW(win.window));
    gtk_window_set_modal(GTK_WINDOW(v.window), TRUE);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(v.window), TRUE);
    int height = 900;
    GdkWindow *shown = gtk_widget_get_window(win.window);
    GdkMonitor *monitor =
        shown ? gdk_display_get_monitor_at_window(gtk_widget_get_display(win.window), shown)
              : nullptr;
    if (monitor) {
        GdkRectangle area;
        gdk_monitor_get_workarea(monitor, &area);
        height = std::clamp(area.height - 60, 400, height);
    }
    gtk_window_set_default_size(GTK_WINDOW(v.window), 1000, height);

    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget *bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    gtk_container_set_border_width(GTK_CONTAINER(bar), 4);
    _Viewer_Tool(&v, bar, "vorige Seite", GDK_KEY_Page_Up);
    _Viewer_Tool(&v, bar, "nächste Seite", GDK_KEY_Page_Down);
    v.label = gtk_label_new("");
    gtk_widget_set_margin_start(v.label, 8);
    gtk_widget_set_margin_end(v.label, 8);
    gtk_box_pack_start(GTK_BOX(bar), v.label, FALSE, FALSE, 0);
    _Viewer_Tool(&v, bar, "-", GDK_KEY_minus);
    _Viewer_Tool(&v, bar, "+", GDK_KEY_plus);
    _Viewer_Tool(&v, bar, "Seitenbreite", GDK_KEY_b);
    _Viewer_Tool(&v, bar, "schließen", GDK_KEY_Escape, true);
    gtk_box_pack_start(GTK_BOX(box), bar, FALSE, FALSE, 0);

    GtkWidget *paned = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    GtkWidget *outline = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_widget_set_size_request(outline, 220, -1);
    // The entries are shortened to the pane rather than scrolled sideways.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(outline), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(outline), _Viewer_Outline_Tree(&v));
    gtk_paned_pack1(GTK_PANED(paned), outline, FALSE, TRUE);
    v.scroller = gtk_scrolled_window_new(nullptr, nullptr);
    v.canvas = gtk_drawing_area_new();
    gtk_container_add(GTK_CONTAINER(v.scroller), v.canvas);
    gtk_paned_pack2(GTK_PANED(paned), v.scroller, TRUE, TRUE);
    gtk_paned_set_position(GTK_PANED(paned), 240);
    gtk_box_pack_start(GTK_BOX(box), paned, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(v.window), box);

    v.view = Start_Page_View(book, 1000 - 240 - 2);
    g_signal_connect(v.window, "delete-event", G_CALLBACK(_Viewer_Delete), &v);
    g_signal_connect(v.window, "key-press-event", G_CALLBACK(_Viewer_Key), &v);
    g_signal_connect(v.canvas, "draw", G_CALLBACK(_Viewer_Draw), &v);
    g_signal_connect(v.canvas, "size-allocate", G_CALLBACK(_Viewer_Canvas_Sized), &v);
    g_signal_connect(v.scroller, "size-allocate", G_CALLBACK(_Viewer_Resized), &v);
    _Viewer_Update(&v);
    _Viewer_Follow_Outline(&v);
    gtk_widget_show_all(v.window);
    if (!book->wait) {
        // A running event script: the viewer is seen drawn once, then gives way to it.
        for (int i = 0; i < 2000 && !v.drawn; i++) {
            _Pump();
            g_usleep(1000);
        }
        v.closed = true;
    }
    while (!v.closed)
        g_main_context_iteration(nullptr, TRUE);
    gtk_widget_destroy(v.window);
    _Pump();
    // Input the program's window got before the viewer took over is left to it; what came
    // while the viewer was open was the viewer's.
}

static const Window_Presenter gtk_presenter = {
    _Open,
    _Close,
    _Set_Title,
    _Next_Input,
    _Screenshot,
    Render_Set_Clip,
    Render_Rect,
    Render_Line,
    Render_Text,
    Render_Mask,
    Render_Bitmap,
    _Buffer,
    Render_Save_Rect,
    Render_Restore_Rect,
    _Flush,
    Render_Graphic_Text,
    _Choose_File,
    Renderer_Text_Width,
    _View_Pages,
};

void Install_GTK_Window_Presenter(void) {
    Install_Window_Presenter(&gtk_presenter);
}

const Window_Presenter *Window_Module_Presenter(void) {
    return &gtk_presenter;
}
