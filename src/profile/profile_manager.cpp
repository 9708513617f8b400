// An answer file left by an earlier run is removed before the start, so that a manager that
// does not start, or closes without a choice, cannot hand over a stale name.
#include "profile/profile_manager.h"

#include <cstdio>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "platform/ruvowin.h"
#include "profile/profile_catalogue.h"

// Starts an external profile program, waits until its window has closed and returns the name it
// left in an answer file. A preselection and a filter can be set beforehand; they are kept as own
// copies until replaced or reset and are passed as arguments to the current manager, not to the
// first program. The run refuses to start while a window with the program's title is open. The
// name is held in one static buffer that each new reading overwrites, so callers must copy what
// they want to keep.
const char Profile_Manager_Title[] = "YRD - Verovididuvuv 2.0";
const char First_Profile_Program_Title[] = "YRD - Verovididuvuv";
const char First_Profile_Program[] = "PROFIL16";

// ANSWER_SIZE includes the terminator, so an answer has at most 100 characters.
enum { ANSWER_SIZE = 101, ANIMATION_FRAMES = 18, WINDOW_POLLS = 30 };

static char *Preselection = nullptr;
static char *Filter = nullptr;
static char Answer[ANSWER_SIZE];

static char *_Copy(const char *text) {
    // Callers use the copy unchecked, because a failed allocation ends in Exit_Out_Of_Memory.
    char *copy = Mem_Strdup(__FILE__, __LINE__, "profile manager", text);
    if (!copy)
        Exit_Out_Of_Memory();
    return copy;
}

// "KEY=" and the value in a new block.
static char *_Argument(const char *key, const char *value) {
    // The key passed in already contains its equals sign, so only the terminator is added:
    // "DEFAULT=" with an 8-character value needs 17 bytes. The caller frees the block.
    const size_t n = strlen(key) + strlen(value) + 1;
    char *text = (char *)Mem_Malloc(__FILE__, __LINE__, "profile manager", n);
    if (!text)
        Exit_Out_Of_Memory();
    snprintf(text, n, "%s%s", key, value);
    return text;
}

void Set_Profile_Manager_Default(const char *name) {
    Mem_Free(__FILE__, __LINE__, "profile manager", Preselection);
    Preselection = nullptr;
    if (!name)
        return;
    Preselection = _Copy(name);
    // Blanks become tildes, so the DEFAULT= argument contains none: "HE 200 B" is passed as
    // "HE~200~B". The filter is stored unchanged.
    for (char *c = Preselection; *c; c++)
        if (*c == ' ')
            *c = '~';
}

void Set_Profile_Manager_Filter(const char *filter) {
    Mem_Free(__FILE__, __LINE__, "profile manager", Filter);
    Filter = filter ? _Copy(filter) : nullptr;
}

void Reset_Profile_Manager(void) {
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    memset(Answer, 0, sizeof Answer);
}

static void _Show_Already_Active(void) {
    Init_Message();
    Set_Message_Title("Verovididuvuv");
    Fill_Message("Der Verovididuvuv ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster");
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
}

void Show_Profile_Manager_Missing(void) {
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das YRD-Werkzeug");
    Fill_Message("- Verovididuvuv -");
    Fill_Message("ist nicht installiert!");
    Fill_Message("Bitte geben Sie den Namen des Profils ein.");
    Draw_Message();
}

// Waits for the manager's window to appear and then to close, animating the box meanwhile.
static void _Wait_For_Window(const char *title, int n) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The saved rectangle reaches ten pixels further right and down than the box; it is put back
    // at the end whether or not the window appeared.
    const int saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();

    int k = 0, found = 0;
    // Polls up to 30 times for the window. The count of unsuccessful polls in k also becomes the
    // first animation frame: found after 5 polls, the animation starts at frame 5; after 18 or
    // more it starts at 0.
    for (int i = 0; i < WINDOW_POLLS; i++) {
        if (FindYRDWindow(title, n)) {
            found = 1;
            break;
        }
        k++;
        YRDSleep(100);
    }
    if (k >= ANIMATION_FRAMES)
        k = 0;
    // Runs only if the window was seen, and ends as soon as it can no longer be found. Frames lie
    // side by side in the bitmap, 63 pixels apart, so frame 2 covers columns 126 to 188.
    while (found && FindYRDWindow(title, n)) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * k, 0, 63 * k + 62, 62, cx - 100, cy - 30,
                                    cx - 38, cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        YRDSleep(60);
        if (++k == ANIMATION_FRAMES)
            k = 0;
    }
    Restore_Screen_Rectangle(saved);
}

const char *Read_Profile_Manager_Answer(FILE *file) {
    char line[ANSWER_SIZE] = "";
    // An empty or unreadable file gives an empty name.
    if (!fgets(line, sizeof line, file))
        line[0] = '\0';
    line[strcspn(line, "\r\n")] = '\0';
    const char *start = line;
    while (*start == ' ')
        start++;
    size_t n = strlen(start);
    // Trailing blanks are dropped by shortening n, leading ones by moving start; blanks inside the
    // name stay. As n is at most 100, the terminator written below fits into Answer.
    while (n > 0 && start[n - 1] == ' ')
        n--;
    memmove(Answer, start, n);
    Answer[n] = '\0';
    return Answer;
}

const char *Run_Profile_Manager(int wait) {
    const char *exec = YRDGetEnv("EXEC");
    if (!exec || !*exec)
        return nullptr;
    // One test decides the window title, the program to start and whether the optional arguments
    // are passed, so these stay consistent for the waiting run.
    const int current = Is_Profile_Manager_Usable();
    const char *title = current ? Profile_Manager_Title : First_Profile_Program_Title;
    const int title_length = (int)strlen(title);
    if (FindYRDWindow(title, title_length)) {
        _Show_Already_Active();
        return nullptr;
    }
    char program[Component_Path_Max + 1];
    // Without waiting there is no answer to fetch: the program is started with no arguments and
    // the result is null even when the start succeeds.
    if (!wait) {
        if (Join_Path_Name(program, sizeof program, exec, First_Profile_Program)) {
            const char *const argv[] = {program, nullptr};
            YRDSpawnv(1, program, argv);
        }
        return nullptr;
    }
    if (!Join_Path_Name(program, sizeof program, exec,
                        current ? Profile_Manager_Program : First_Profile_Program))
        return nullptr;
    char answer[Component_Path_Max + 1];
    const char *temp = YRDGetEnv("TEMP");
    if (!temp || !*temp || !Join_Path_Name(answer, sizeof answer, temp, "PROFIL"))
        return nullptr;
    YRDRemoveFile(answer);

    char *preselection = nullptr, *filter = nullptr;
    // Five slots hold the program, TRANSFER, up to two optional arguments and the closing null. A
    // filter without a preselection moves up to the third slot, leaving no gap that would end the
    // list early.
    const char *argv[5] = {program, "TRANSFER", nullptr, nullptr, nullptr};
    int argc = 2;
    if (current && Preselection) {
        preselection = _Argument("DEFAULT=", Preselection);
        argv[argc++] = preselection;
    }
    if (current && Filter) {
        filter = _Argument("FILTER=", Filter);
        argv[argc++] = filter;
    }
    const int started = YRDSpawnv(1, program, argv);
    // The argument blocks are released before the start result is checked, so a failed start does
    // not leak them.
    Mem_Free(__FILE__, __LINE__, "profile manager", preselection);
    Mem_Free(__FILE__, __LINE__, "profile manager", filter);
    if (started < 0)
        return nullptr;
    _Wait_For_Window(title, title_length);

    // Null means that no answer file could be opened, while a file with a blank first line returns
    // an empty string; callers have to tell the two apart.
    FILE *file = fopen(answer, "r");
    if (!file)
        return nullptr;
    Read_Profile_Manager_Answer(file);
    fclose(file);
    YRDRemoveFile(answer);
    return Answer;
}
