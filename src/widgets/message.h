// Message router: one process-wide router through which code reports errors,
// warnings, hints and messages without knowing where they end up (console,
// a collecting message list, nowhere, or a message box).
// Collected messages wait in ten numbered message lists until they are shown.
#pragma once
#include <cstdio>

// Longest message text after formatting, in characters.
constexpr int MESSAGE_TEXT_LENGTH = 500;
// Number of message lists (numbered 0 to 9).
constexpr int MESSAGE_LIST_COUNT = 10;

// Message_Mode values: where a routed message goes. Any other value, 0
// included, shows it in a message box titled by the report's kind ("Fehler", "Warnung",
// "Hinweis"), "Meldung" for a plain message.
constexpr int MESSAGE_MODE_BOX = 0;
constexpr int MESSAGE_MODE_CONSOLE = 1;
constexpr int MESSAGE_MODE_COLLECT = 2;
constexpr int MESSAGE_MODE_DISCARD = 3;
constexpr int MESSAGE_MODE_WINDOW = 4;

// Mode and switch.
void Enable_Messages(void);
void Disable_Messages(void);
int Are_Messages_Enabled(void);
int Set_Message_Mode(int mode);
int Get_Message_Mode(void);
void *Set_Message_Console_Fallback(void *pointer);

// Routing.
void Route_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Route_Message_With_Mode(int mode, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
int Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Errors, warnings and hints: a negative mode routes in the current mode.
int Route_Error_Message(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Route_Warning_Message(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Route_Hint_Message(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Report_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Report_Warning_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Report_Hint_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Message lists.
int Open_Message_List(void);
int Select_Message_List(int number);
int Set_Message_List_Title(int number, const char *title);
int Set_Message_List_Symbol(int number, int symbol);
int Get_Message_List_Count(int number);
int Get_Current_Message_Count(void);
void Close_Message_List(int number);

// Showing a list.
int Show_Message_List(int number, int display_mode);
int Show_Current_Message_List(int display_mode);
int _Show_Message_List_As(int number, int display_mode);

// Output list: the current list as a framed note block (note list 4).
void Write_Message_List_Note(FILE *file);

// Test support: the router and its lists as at program start.
void Reset_Message_Router(void);

// Start-up: makes the router the message sink of the layers below the toolkit
// (base/message_sink.h), so that they report through it without calling it. main and the
// tests' fresh-process set-up call it.
void Register_Message_Router(void);

// Message box of an input check, titled "Eingabeprüfung" (base/message_sink.h), nothing
// while the program runs its refresh (the output-list lines stay).
void Show_Box_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
