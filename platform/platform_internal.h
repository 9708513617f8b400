// Shared inside the platform layer only: the call recorder, injected failures and the
// event-script queues the stand-ins draw their answers from.
#pragma once
#include <string>

// Recording.
void Record_Platform_Call(const char *name, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Records a call without arguments.
void Record_Platform_Name(const char *name);
// Quotes a text for a record: "text" with \ and " escaped, or null.
std::string Quote_Platform_Text(const char *text);

// Injected failures: non-zero (and one failure used up) when the call is to fail.
int Take_Platform_Failure(const char *name);

// Event script.
// Next scripted sheet event; 0 with *event unchanged when none is queued.
int Take_Scripted_Event(int *event);
// Next scripted answer; 0 with *yes unchanged when none is queued.
int Take_Scripted_Answer(int *yes);
// Next scripted file choice; 0 when none is queued, else 1 with *path set ("" = cancelled).
int Take_Scripted_File(std::string *path);

// Message log (YRD_MESSAGE_LOG, or stderr): appends the text as it is.
void Append_Message_Log(const std::string &text);

// Frame: runs the close callback; 0 when none is set, else 1 with *result its answer.
int Run_Frame_Close_Function(int *result);

// Parts of Reset_Platform_State kept by the stand-in files.
void _Reset_Env_State(void);
void _Reset_Gui_State(void);
void _Reset_Message_State(void);
void _Reset_Oli_State(void);
