// Start-and-wait of the environment's tools. The tool is started without waiting; its
// window, found by title, tells when the user is done. A tool that does not start is no
// tool that was closed: the caller gets 0 and no answer file is read.
#include "environment/tool_start.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"

// Titles are stored in code page 1252 (ö 0xF6, ß 0xDF); the literal is split after the
// escapes, which would otherwise swallow the letters behind them.
const Tool_Entry Force_Selection_Tool = {"YRD - Schnittgr\xF6\xDF"
                                         "enauswahl",
                                         26,
                                         "schnittgroessenauswahl",
                                         "Bitte wählen Sie Schnittgrößen aus",
                                         -110,
                                         {"Das YRD-Werkzeug zur Auswahl von Schnittgrößen-",
                                          "sätzen ist bereits aktiv. Bitte schließen Sie",
                                          "das Fenster und versuchen es erneut."}};

// The 20 is the whole byte length of the title, 6 for "YRD - " and 14 for the word behind it, so
// title and number have to change together.
const Tool_Entry Component_Selection_Tool = {"YRD - Bauteilauswahl",
                                             20,
                                             "bauteilauswahl",
                                             "Bitte wählen Sie ein Bauteil aus",
                                             -110,
                                             {"Das YRD-Werkzeug zur Auswahl von Bauteilen",
                                              "ist bereits aktiv. Bitte schließen Sie",
                                              "das Fenster und versuchen es erneut."}};

// With -130 the wait text starts at the left edge of the wait box, 20 pixels further left than for
// the other two tools; it is the longest of the three texts.
const Tool_Entry Plan_Editing_Tool = {"YRD - Planbearbeitung",
                                      21,
                                      "planbearbeitung",
                                      "Warte auf Ende des Planerstellungsmoduls",
                                      -130,
                                      {"Das YRD-Werkzeug zur Planbearbeitung",
                                       "ist bereits aktiv. Bitte schließen Sie",
                                       "das Fenster und versuchen es erneut."}};

const char *const Picture_Viewer_Program = "bildbetrachter";
static const char *const _viewer_name = "Bildbetrachter";

// Process id of the viewer started last, kept between calls so that a running one is found again;
// negative means there is none.
static int _viewer_pid = -1;

// snprintf returns the length the full path would need, so n >= 260 means it was cut; 259
// characters is the longest path accepted. A cut path is emptied, so that no caller opens a wrong
// file.
static int _Join_Path(const char *dir, const char *name, char *path) {
    if (!dir || !*dir || !name)
        return 0;
    int n = snprintf(path, TOOL_PATH_SIZE, "%s%c%s", dir, OS_PATH_SEPARATOR, name);
    if (n < 0 || n >= TOOL_PATH_SIZE) {
        path[0] = '\0';
        return 0;
    }
    return 1;
}

int Get_Tool_Program_Path(const char *name, char *path) {
    // _Join_Path returns early on a missing directory or name without touching path, so it is
    // emptied here first.
    path[0] = '\0';
    return _Join_Path(YRDGetEnv("EXEC"), name, path);
}

int Get_Temp_File_Path(const char *name, char *path) {
    path[0] = '\0';
    return _Join_Path(YRDGetEnv("TEMP"), name, path);
}

int Is_Tool_Installed(const Tool_Entry *tool) {
    char path[TOOL_PATH_SIZE];
    // The order of the && terms matters: the tool is tested before its program name is read, and
    // path is looked at only once it was formed.
    return tool && Get_Tool_Program_Path(tool->program, path) && _access(path, 1) == 0 ? 1 : 0;
}

static void _Show_Message(const char *title, const char *const *lines, int n) {
    Init_Message();
    Set_Message_Title(title);
    for (int i = 0; i < n; i++)
        Fill_Message(lines[i]);
    Draw_Message();
}

static void _Square_Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Square k of the wait box: fill, then outline.
static void _Square(int cx, int cy, int k, int fill, int outline) {
    // Squares are 15 pixels wide at a pitch of 23: k = 0 spans cx - 110 to cx - 95, k = 9 spans cx
    // + 97 to cx + 112, all inside the box of cx - 130 to cx + 130.
    int x1 = cx - 110 + 23 * k, x2 = cx - 95 + 23 * k;
    pxFgc(fill);
    pxRect(x1, cy, x2, cy + 15);
    pxFgc(outline);
    _Square_Outline(x1, cy, x2, cy + 15);
}

// Blocks until the tool's window is gone. Only the window title links this code to the running
// tool; the result of the start is tested for failure and not kept. Slot 0 of argv must be left
// free by the caller, since it is overwritten.
int Run_Tool_And_Wait(const Tool_Entry *tool, const char **argv) {
    if (!tool || !argv)
        return 0;
    int black = Nearest_RGB_Color(0, 0, 0);
    int white = Nearest_RGB_Color(255, 255, 255);
    int blue = Nearest_RGB_Color(0, 128, 255);
    // Tested before the start, because the wait below could not tell a second window with the same
    // title from the first.
    if (FindYRDWindow(tool->title, tool->compared)) {
        _Show_Message("Werkzeug bereits aktiv", tool->refusal, 3);
        return 0;
    }
    char path[TOOL_PATH_SIZE];
    if (!Get_Tool_Program_Path(tool->program, path))
        return 0;
    argv[0] = path;
    // Writes out the buffers of all open streams, so that the tool does not find files with their
    // last part still held in this process.
    _flushall();
    int started = YRDSpawnv(1, path, argv);
    argv[0] = nullptr; // the path lives here only
    if (started < 0)
        return 0;

    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The saved rectangle has the same corners as the box painted next; a larger box would leave
    // traces after the restore at the end.
    int saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    _Square_Outline(cx - 130, cy - 30, cx + 130, cy + 30);
    Pop_RFont(4096);
    int length = (int)strlen(tool->wait_text);
    pxText(cx + tool->wait_x, cy - 10, tool->wait_text, length);
    // The second drawing, one pixel to the right, makes the text look bold.
    pxText(cx + tool->wait_x + 1, cy - 10, tool->wait_text, length);
    Push_RFont();
    pxFgc(blue);
    for (int k = 0; k < 10; k++)
        _Square_Outline(cx - 110 + 23 * k, cy, cx - 95 + 23 * k, cy + 15);
    setMouseCursor(6);

    // Gives the window up to 30 x 100 ms, about 3 seconds, to appear. Without this the loop below
    // would find no window right after the start and end at once.
    for (int i = 0; i < 30; i++) {
        if (FindYRDWindow(tool->title, tool->compared))
            break;
        YRDSleep(100);
    }
    int k = 0;
    // Each turn empties square k and fills the next one, so one filled square runs through the ten
    // and starts again at 0 after 9.
    while (FindYRDWindow(tool->title, tool->compared)) {
        _Square(cx, cy, k, white, blue);
        k = k == 9 ? 0 : k + 1;
        _Square(cx, cy, k, blue, black);
        pxFlsh();
        YRDSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(saved);
    return 1;
}

int Run_Plan_Editor(const char *file, const char *second) {
    // Slot 0 is filled by Run_Tool_And_Wait. A null second ends the vector right behind file, so
    // the tool gets one argument less.
    const char *argv[] = {nullptr, file, second, nullptr};
    return Run_Tool_And_Wait(&Plan_Editing_Tool, argv);
}

int Hand_Over_To_Plan_Editor(const char *file) {
    return Run_Plan_Editor(file, nullptr);
}

int Show_Picture_In_Viewer(const char *file) {
    // Any answer but 1 counts as a viewer still running, and its window is shown instead of
    // starting another; file is used only for a new start.
    if (_viewer_pid >= 0 && CheckYRDProcess(_viewer_pid, nullptr) != 1)
        return ShowYRDProcessWindow(_viewer_pid, 4);
    char path[TOOL_PATH_SIZE];
    if (!Get_Tool_Program_Path(Picture_Viewer_Program, path)) {
        const char *lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        _Show_Message("Installationsfehler", lines, 2);
        return 0;
    }
    if (_access(path, 1) != 0) {
        char name[64];
        snprintf(name, sizeof name, "- %s -", _viewer_name);
        const char *lines[] = {"Das YRD-Werkzeug", name, "ist nicht installiert!"};
        _Show_Message("Installationsproblem", lines, 3);
        return 0;
    }
    const char *argv[] = {path, file, nullptr};
    // A failed start stores -1, the same value as no viewer, so the next call tries to start it
    // again.
    _viewer_pid = YRDSpawnv(2, path, argv);
    return _viewer_pid;
}

// Only forgets the process id; a viewer that is still open keeps running.
void Reset_Tool_Start(void) {
    _viewer_pid = -1;
}
