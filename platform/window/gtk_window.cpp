// The window presenter on GTK 3, on the program's one thread: waits for input pump GTK's
// main context. The locale stays "C" (gtk_disable_setlocale), so numbers keep their decimal
// point. Texts handed to GTK (the title) are converted from code page 850 to UTF-8.
#include "platform/window/gtk_window.h"

#include "platform/ruvowin.h"

#include <gtk/gtk.h>
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/presenter.h"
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
// text the picture shows, "x1 y1 x2 y2 clip-x1 clip-y1 clip-x2 clip-y2 font cut text" (the text in
// UTF-8 as the screen shows it), for the check that no two texts overlap.
static void _Write_Shown_Texts(const char *file) {
    const char *wanted = getenv("YRD_TEXT_EXTENTS");
    if (!wanted || !*wanted)
        return;
    std::string name = std::string(file) + ".texts";
    FILE *out = fopen(name.c_str(), "w");
    if (!out)
        return;
    for (const Shown_Text &t : Renderer_Shown_Texts()) {
        std::string utf8;
        for (unsigned char byte : t.text) {
            char code[8] = {0};
            g_unichar_to_utf8((gunichar)Screen_Glyph(byte), code);
            utf8 += byte < 0x20 ? " " : code;
        }
        fprintf(out, "%d %d %d %d %d %d %d %d %d %d %s\n", t.x1, t.y1, t.x2, t.y2, t.clip_x1,
                t.clip_y1, t.clip_x2, t.clip_y2, t.font & 0xFFFF, t.cut, utf8.c_str());
    }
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
};

void Install_GTK_Window_Presenter(void) {
    Install_Window_Presenter(&gtk_presenter);
}

const Window_Presenter *Window_Module_Presenter(void) {
    return &gtk_presenter;
}
