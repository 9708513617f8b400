// Message router: one process-wide router through which code reports errors,
// warnings, hints and messages without knowing where they end up (console,
// a collecting message list, nowhere, or the GUI library's message box).
#pragma once

// Mode and switch.
void Enable_Messages(void);
void Disable_Messages(void);
int  Set_Message_Mode(int mode);
int  Get_Message_Mode(void);
void *Set_Message_Console_Fallback(void *pointer);

// Routing.
void Route_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int  Route_Message_With_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Report_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
