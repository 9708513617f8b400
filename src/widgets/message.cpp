// Message router and message lists.
//
// Design notes. All state is process-wide and belongs to the GUI thread.
// A message is formatted once, into a block of the tracked allocation, and
// from then on handled as plain text: it is never used as a format again, so
// a percent sign in a file name or a stored entry is printed as it stands.
//
// A message text may begin with any number of two-character prefixes, a caret
// and a letter ("^b" bold, "^p" font toggle, "^2" half line height). The
// console and the message box drop them; the message window, which turns them
// into a font style, comes with the page toolkit.
//
// Memory: the router's own blocks come from the tracked layer, which ends the
// program through Exit_Out_Of_Memory and so through this router again. When
// the router is entered while it is itself taking memory, that memory has run
// out: the program ends at once with status 0 and without the message, as
// reporting it would need the very memory that is missing.
#include "widgets/message.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/message_sink.h"
#include "base/run_mode.h"
#include "oli/literature.h"
#include "platform/ruvowin.h"
#include "widgets/message_internal.h"
#include "widgets/page.h"

// Size of one list entry: the text, a line feed and the terminator, so an
// entry holds at most 498 characters of the message.
static constexpr int ENTRY_SIZE = 500;
static constexpr int ENTRY_TEXT_LENGTH = ENTRY_SIZE - 2;
// Size of a list title: at most 199 characters.
static constexpr int TITLE_SIZE = 200;
// Slots added each time a list is full.
static constexpr int LIST_GROWTH = 10;

struct Message_List {
    int closed = 1;                        // 1 closed, 0 open
    char title[TITLE_SIZE] = {};           // window title of the list
    int count = 0;                         // entries in use
    int capacity = 0;                      // entry slots allocated
    char (*entries)[ENTRY_SIZE] = nullptr; // tracked block of capacity slots
    int symbol = -1;                       // message-box symbol, used when above 0
};

static int Messages_On = 1;
static int Message_Mode = MESSAGE_MODE_BOX;
// Set when a message window is registered: messages in modes 0 and 4 then
// switch the mode to the console for good.
static void *Console_Fallback = nullptr;
static Message_List Message_Lists[MESSAGE_LIST_COUNT];
static int Current_List = 0;
// Where the message window draws its next line (pixels).
static int Window_Text_X = 15;
static int Window_Text_Y = 20;
// Set while the router takes memory of the tracked layer.
static int Taking_Memory = 0;

static void _Reset_Window_Text_Position(void) {
    Window_Text_X = 15;
    Window_Text_Y = 20;
}

void _Get_Window_Text_Position(int *x, int *y) {
    *x = Window_Text_X;
    *y = Window_Text_Y;
}

void _Set_Window_Text_Position(int x, int y) {
    Window_Text_X = x;
    Window_Text_Y = y;
}

// Takes (or, with old, grows) a tracked block. A failure never returns here:
// the tracked layer reports through Route_Message, which finds Taking_Memory
// set and ends the program.
static void *_Take_Router_Memory(void *old, size_t size) {
    if (Taking_Memory)
        exit(0);
    Taking_Memory = 1;
    void *block = old ? Realloc_Tracked(old, size, 0) : Calloc_Tracked(size);
    Taking_Memory = 0;
    if (block == nullptr)
        exit(0);
    return block;
}

// Formats into a fresh tracked block of MESSAGE_TEXT_LENGTH + 1 bytes; longer
// messages are cut. The caller gives the block back with Free_Double_Array.
static char *_Format_Message(const char *format, va_list arguments) {
    char *block = static_cast<char *>(_Take_Router_Memory(nullptr, MESSAGE_TEXT_LENGTH + 1));
    vsnprintf(block, MESSAGE_TEXT_LENGTH + 1, format, arguments);
    return block;
}

static const char *_Skip_Prefixes(const char *text) {
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

// One line on the standard output. A text that already ends in a line feed
// (a stored list entry) gets no second one, so every message stays one line.
static void _Write_Console_Line(const char *text) {
    text = _Skip_Prefixes(text);
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\n')
        length--;
    fwrite(text, 1, length, stdout);
    fputc('\n', stdout);
}

// Adds the text to the current list unless the list is closed or an entry
// already begins with it. Texts of up to 2 characters are never merged.
// Texts longer than an entry holds are cut to ENTRY_TEXT_LENGTH before the
// comparison, so a repeated long message is merged like a short one.
static void _Collect_Text(const char *text) {
    Message_List *list = &Message_Lists[Current_List];
    if (list->closed)
        return;
    size_t length = strnlen(text, ENTRY_TEXT_LENGTH);
    if (length > 2) {
        for (int i = 0; i < list->count; i++)
            if (strncmp(list->entries[i], text, length) == 0)
                return;
    }
    if (list->count >= list->capacity) {
        int capacity = list->capacity + LIST_GROWTH;
        list->entries = static_cast<char(*)[ENTRY_SIZE]>(
            _Take_Router_Memory(list->entries, static_cast<size_t>(capacity) * ENTRY_SIZE));
        list->capacity = capacity;
    }
    char *entry = list->entries[list->count];
    memcpy(entry, text, length);
    entry[length] = '\n';
    entry[length + 1] = '\0';
    list->count++;
}

// Mode 4: one line of the message window, its prefixes turned into the font, then the next
// line 16 pixels lower (8 after "^2").
static void _Draw_Window_Text(const char *text) {
    char line[MESSAGE_TEXT_LENGTH + 2];
    snprintf(line, sizeof line, "%s", text);
    size_t length = strlen(line);
    if (length > 0 && line[length - 1] == '\n')
        line[length - 1] = '\0';
    int style = 0x1000, step = 16;
    const char *at = line;
    while (at[0] == '^' && at[1] != '\0') {
        if (at[1] == 'b')
            style |= 0x10000;
        else if (at[1] == 'p')
            style ^= 0x1000;
        else if (at[1] == '2')
            step = 8;
        at += 2;
    }
    Set_Page_Font(style);
    _Draw_Message_Line(Window_Text_X, Window_Text_Y, at);
    Window_Text_Y += step;
}

// The title of a routed text's box: the kind its report word names ("^bFEHLER: ..."), a
// plain message where it names none.
static const char *_Box_Title(const char *text) {
    static const char *const Titles[][2] = {
        {"FEHLER: ", "Fehler"}, {"WARNUNG: ", "Warnung"}, {"HINWEIS: ", "Hinweis"}};
    for (const auto &title : Titles)
        if (strncmp(text, title[0], strlen(title[0])) == 0)
            return title[1];
    return "Meldung";
}

// Sends one formatted text where Message_Mode says.
static void _Route_Text(const char *text) {
    if (Console_Fallback != nullptr &&
        (Message_Mode == MESSAGE_MODE_BOX || Message_Mode == MESSAGE_MODE_WINDOW))
        Message_Mode = MESSAGE_MODE_CONSOLE;
    switch (Message_Mode) {
    case MESSAGE_MODE_CONSOLE:
        _Write_Console_Line(text);
        break;
    case MESSAGE_MODE_COLLECT:
        _Collect_Text(text);
        break;
    case MESSAGE_MODE_DISCARD:
        break;
    case MESSAGE_MODE_WINDOW:
        _Draw_Window_Text(text);
        break;
    default:
        Show_Titled_Box(_Box_Title(_Skip_Prefixes(text)), _Skip_Prefixes(text));
        break;
    }
}

// Routes an already formatted text under the given mode for this one
// message, then restores the previous mode.
static void _Route_Text_With_Mode(int mode, const char *text) {
    int previous = Message_Mode;
    Set_Message_Mode(mode);
    _Route_Text(text);
    Set_Message_Mode(previous);
}

void Enable_Messages(void) {
    Messages_On = 1;
}

void Disable_Messages(void) {
    Messages_On = 0;
}

int Are_Messages_Enabled(void) {
    return Messages_On;
}

int Set_Message_Mode(int mode) {
    Message_Mode = mode;
    if (mode == MESSAGE_MODE_WINDOW)
        _Reset_Window_Text_Position();
    return mode;
}

int Get_Message_Mode(void) {
    return Message_Mode;
}

void *Set_Message_Console_Fallback(void *pointer) {
    Console_Fallback = pointer;
    return pointer;
}

// Nothing happens while messages are off or for an empty (or missing) format.
void Route_Message(const char *format, ...) {
    if (!Messages_On || format == nullptr || format[0] == '\0')
        return;
    va_list arguments;
    va_start(arguments, format);
    char *text = _Format_Message(format, arguments);
    va_end(arguments);
    _Route_Text(text);
    Free_Double_Array(&text);
}

// 1 when the message was routed, 0 while messages are off or for an empty format.
int Route_Message_With_Mode(int mode, const char *format, ...) {
    if (!Messages_On || format == nullptr || format[0] == '\0')
        return 0;
    va_list arguments;
    va_start(arguments, format);
    char *text = _Format_Message(format, arguments);
    va_end(arguments);
    _Route_Text_With_Mode(mode, text);
    Free_Double_Array(&text);
    return 1;
}

int Collect_Message(const char *format, ...) {
    if (!Messages_On || format == nullptr || format[0] == '\0')
        return 0;
    va_list arguments;
    va_start(arguments, format);
    char *text = _Format_Message(format, arguments);
    va_end(arguments);
    _Route_Text_With_Mode(MESSAGE_MODE_COLLECT, text);
    Free_Double_Array(&text);
    return 1;
}

// Formats the caller's message and wraps it as "^b<word>: <message><end>"; a
// negative mode routes in the current mode. The message is cut so that the
// whole composition stays within MESSAGE_TEXT_LENGTH with its end mark kept.
static int _Route_Report(int mode, const char *word, const char *end, const char *format,
                         va_list arguments) {
    if (!Messages_On)
        return 0;
    char message[MESSAGE_TEXT_LENGTH + 1];
    vsnprintf(message, sizeof message, format, arguments);
    char composed[MESSAGE_TEXT_LENGTH + 1];
    int room = MESSAGE_TEXT_LENGTH - static_cast<int>(strlen("^b: ") + strlen(word) + strlen(end));
    snprintf(composed, sizeof composed, "^b%s: %.*s%s", word, room, message, end);
    if (mode < 0)
        Route_Message("%s", composed);
    else
        Route_Message_With_Mode(mode, "%s", composed);
    return 1;
}

int Route_Error_Message(int mode, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(mode, "FEHLER", "!", format, arguments);
    va_end(arguments);
    return result;
}

int Route_Warning_Message(int mode, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(mode, "WARNUNG", "!", format, arguments);
    va_end(arguments);
    return result;
}

int Route_Hint_Message(int mode, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(mode, "HINWEIS", ".", format, arguments);
    va_end(arguments);
    return result;
}

int Report_Error_Message(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(-1, "FEHLER", "!", format, arguments);
    va_end(arguments);
    return result;
}

int Report_Warning_Message(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(-1, "WARNUNG", "!", format, arguments);
    va_end(arguments);
    return result;
}

int Report_Hint_Message(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = _Route_Report(-1, "HINWEIS", ".", format, arguments);
    va_end(arguments);
    return result;
}

// Opens the lowest-numbered closed list and makes it current; -1 when all
// ten are open.
int Open_Message_List(void) {
    for (int number = 0; number < MESSAGE_LIST_COUNT; number++) {
        Message_List *list = &Message_Lists[number];
        if (!list->closed)
            continue;
        list->closed = 0;
        list->count = 0;
        list->capacity = 0;
        list->symbol = -1;
        Current_List = number;
        return number;
    }
    return -1;
}

// 2 for a number outside 0 to 9, 1 for a list that is not open, else 0.
static int _Check_List_Number(int number) {
    if (number < 0 || number >= MESSAGE_LIST_COUNT)
        return 2;
    if (Message_Lists[number].closed)
        return 1;
    return 0;
}

int Select_Message_List(int number) {
    int result = _Check_List_Number(number);
    if (result == 0)
        Current_List = number;
    return result;
}

// Copies at most TITLE_SIZE - 1 characters of the title.
int Set_Message_List_Title(int number, const char *title) {
    int result = _Check_List_Number(number);
    if (result == 0)
        snprintf(Message_Lists[number].title, TITLE_SIZE, "%s", title);
    return result;
}

// The symbol is kept also for a closed list (Open_Message_List resets it);
// 2 for a number outside 0 to 9, else 0.
int Set_Message_List_Symbol(int number, int symbol) {
    if (number < 0 || number >= MESSAGE_LIST_COUNT)
        return 2;
    Message_Lists[number].symbol = symbol;
    return 0;
}

int Get_Message_List_Count(int number) {
    if (_Check_List_Number(number) != 0)
        return 0;
    return Message_Lists[number].count;
}

int Get_Current_Message_Count(void) {
    return Get_Message_List_Count(Current_List);
}

// Empties the title, gives the entries back and closes the list.
void Close_Message_List(int number) {
    if (_Check_List_Number(number) != 0)
        return;
    Message_List *list = &Message_Lists[number];
    list->title[0] = '\0';
    if (list->capacity > 0)
        Free_Double_Array(&list->entries);
    list->entries = nullptr;
    list->count = 0;
    list->capacity = 0;
    list->closed = 1;
}

int _Message_List_Entry_Count(int number) {
    return _Is_Message_List_Open(number) ? Message_Lists[number].count : 0;
}

char *_Message_List_Entry(int number, int index) {
    if (!_Is_Message_List_Open(number) || index < 0 || index >= Message_Lists[number].count)
        return nullptr;
    return Message_Lists[number].entries[index];
}

const char *_Message_List_Title(int number) {
    return _Is_Message_List_Open(number) ? Message_Lists[number].title : "";
}

int _Is_Message_List_Open(int number) {
    return number >= 0 && number < MESSAGE_LIST_COUNT && !Message_Lists[number].closed;
}

int _Current_Message_List(void) {
    return Current_List;
}

int Show_Message_List(int number, int display_mode) {
    if (!Messages_On || _Check_List_Number(number) != 0)
        return 0;
    return _Show_Message_List_As(number, display_mode);
}

int Show_Current_Message_List(int display_mode) {
    return Show_Message_List(Current_List, display_mode);
}

// Shows an open list. Message_Mode becomes the display mode and stays so.
// Display mode 1 routes every entry again (so to the console); any mode but
// 1 and 4 shows all entries as the lines of one message box under the list's title
// ("Meldungen" for a list without one), each entry losing its line feed in the list
// itself, with the list's symbol when that is above 0. Display
// mode 4 shows the message window and gives its result. Other displays give 0.
int _Show_Message_List_As(int number, int display_mode) {
    if (number < 0 || number >= MESSAGE_LIST_COUNT)
        return 0;
    Message_List *list = &Message_Lists[number];
    Set_Message_Mode(display_mode);
    if (display_mode == MESSAGE_MODE_WINDOW)
        return _Run_Message_Window(number);
    if (display_mode == MESSAGE_MODE_CONSOLE) {
        for (int i = 0; i < list->count; i++)
            Route_Message("%s", list->entries[i]);
        return 0;
    }
    Init_Message();
    Set_Message_Title(list->title[0] ? list->title : "Meldungen");
    for (int i = 0; i < list->count; i++) {
        char *entry = list->entries[i];
        size_t length = strlen(entry);
        if (length > 0 && entry[length - 1] == '\n')
            entry[length - 1] = '\0';
        Fill_Message(_Skip_Prefixes(entry));
    }
    if (list->symbol > 0)
        Set_Message_Symbol(list->symbol, 1, 0, 0);
    Draw_Message();
    return 0;
}

// Note lines: a line holds 299 characters and a note at most 99 lines.
static constexpr int NOTE_LINE_LENGTH = 299;
static constexpr int NOTE_LINES = 99;
static constexpr int NOTE_BLOCK = 4;

// Writes the current list into the output list as a framed note, one entry a line in bold
// ("╬b"). An entry is text, never a format. One longer than a note line goes on over
// further lines (each bold again, never split between ╬ and its letter); when the entries
// need more than the note's lines, its last line says "...".
void Write_Message_List_Note(FILE *file) {
    Begin_Note_Block(NOTE_BLOCK);
    const Message_List *list = &Message_Lists[Current_List];
    const int piece_length = NOTE_LINE_LENGTH - 2;
    int lines = 0;
    bool cut = false;
    for (int i = 0; !list->closed && i < list->count && !cut; i++) {
        const char *entry = list->entries[i];
        size_t length = strlen(entry);
        if (length > 0 && entry[length - 1] == '\n')
            length--;
        size_t done = 0;
        do {
            size_t n = length - done < (size_t)piece_length ? length - done : (size_t)piece_length;
            if (done + n < length && n > 1 && (unsigned char)entry[done + n - 1] == 0xCE)
                n--;
            if (lines == NOTE_LINES - 1 && done + n < length) {
                cut = true;
                break;
            }
            char line[NOTE_LINE_LENGTH + 1];
            snprintf(line, sizeof line, "╬b%.*s", (int)n, entry + done);
            if (lines == NOTE_LINES - 1 && i + 1 < list->count) {
                cut = true;
                break;
            }
            Add_Note_Line(NOTE_BLOCK, "%s", line);
            lines++;
            done += n;
        } while (done < length);
    }
    if (cut)
        Add_Note_Line(NOTE_BLOCK, "%s", "...");
    Write_Framed_Note_Block(file, NOTE_BLOCK, -1.0);
}

// Test support: every list closed and emptied, messages on, box mode, no console
// fallback, as at program start.
void Reset_Message_Router(void) {
    for (int i = 0; i < MESSAGE_LIST_COUNT; i++) {
        Close_Message_List(i);
        Message_Lists[i].symbol = -1;
    }
    Messages_On = 1;
    Message_Mode = MESSAGE_MODE_BOX;
    Console_Fallback = nullptr;
    Current_List = 0;
    _Reset_Window_Text_Position();
    Taking_Memory = 0;
}

// The sink's texts are formatted already: each is routed as it stands.
static void _Sink_Route(const char *text) {
    Route_Message("%s", text);
}

static int _Sink_Route_With_Mode(int mode, const char *text) {
    return Route_Message_With_Mode(mode, "%s", text);
}

static int _Sink_Report_Error(const char *text) {
    return Report_Error_Message("%s", text);
}

static const Message_Sink Router_Sink = {_Sink_Route, _Sink_Route_With_Mode, Set_Message_Mode,
                                         _Sink_Report_Error};

void Register_Message_Router(void) {
    Set_Message_Sink(&Router_Sink);
}

// The box texts of the input checks are short; a stack buffer keeps the check
// free of the router's tracked memory.
void Show_Box_Message(const char *format, ...) {
    if (Refresh_Mode)
        return;
    char text[MESSAGE_TEXT_LENGTH + 1];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Show_Titled_Box("Eingabeprüfung", text);
}
