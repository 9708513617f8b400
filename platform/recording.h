// Recording fake, test side: every stand-in call of the platform layer appends a record
// "Name(arg, arg, ...)" to an in-memory call log. Tests read and clear the log and queue
// the answers the stand-ins give next (sheet events, yes/no answers, chosen files) or make
// single calls fail.
#pragma once
#include <functional>
#include <string>
#include <vector>

// Call log.
// Switches the log on (non-zero) or off (its records go). Off in a fresh process, where
// nothing reads it; the test support switches it on before every test.
void Keep_Platform_Calls(int on);
// A copy of the records since the last clear, oldest first (the log keeps at most the newest
// 100000); safe while the busy animation's thread draws.
std::vector<std::string> Platform_Calls(void);
// Empties the call log.
void Clear_Platform_Calls(void);
// Number of records whose call name is name.
int Count_Platform_Calls(const char *name);
// The newest record of the call name, or "" when there is none.
std::string Last_Platform_Call(const char *name);

// Scripted answers (queued behind what the event script still holds).
// The identifier the next Edit_Prop_Sheet returns.
void Push_Scripted_Event(int event);
// The answer of the next Answer_is_Yes (non-zero: yes).
void Push_Scripted_Answer(int yes);
// The file the next YRDGetFileNameEx chooses (nullptr: cancelled).
void Push_Scripted_File(const char *path);
// Queues one line as if it stood in the event script ("click 10 20", "key Esc", "menu
// Sonderzeichen", ...); 0 when understood.
int Push_Scripted_Line(const char *line);
// Forgets every queued event, answer and file, and reads the event script again on next use.
void Reset_Platform_Script(void);
// Every stand-in as at program start: the script and failures forgotten, the call log
// empty, no sheets, close callback or stdio table, no message box being built, the
// window closed with its default colours and the default table colours, no areas, an empty
// input queue with the mouse at rest at (-1, -1), the virtual clock at 0, the timer off.
void Reset_Platform_State(void);

// Injected failures: the next count calls of the named stand-in fail
// (supported: "YRDCopyFile", "YRDRemoveFile", "YRDSpawnv", "GetTempFileNameA", "DeleteFileA";
// with EIO the kernel calls of a safe save's copy of a file's extended attributes,
// "listxattr" and "getxattr" on its old file; with EACCES, as in a folder the process may not
// write, the making of a safe save's working file, "make working file").
void Fail_Next_Platform_Calls(const char *name, int count);
// Runs hook once, at the next call of the named stand-in, just before the call does its work
// (supported: "make working file", the making of a safe save's working file in the folder
// the save holds, and "make working file <prefix>" for the working files of one name only,
// ".POS1_01.OLI.stahl-save-"; "listxattr", each listing of an old file's extended attributes
// by a safe save, its size asked and then its names read): another process acting at that
// moment (a link swapped, an attribute set). An
// empty hook, or a new one, takes the last one of the name away.
void Hook_Next_Platform_Call(const char *name, std::function<void()> hook);

// Review image of the screen pictures: while the canvas is switched on, every drawing call but
// texts paints into a 1024 x 768 RGB canvas (white when switched on and after
// Reset_Platform_State; a negative colour paints nothing).
// Switches the canvas on (non-zero: allocated, white) or off (freed). Off in a fresh process,
// where nothing reads it; the test support switches it on before every test.
void Keep_Review_Canvas(int on);
// Saves the canvas as a binary PPM. 0 on success; 1 also when the canvas is off.
int Write_Window_Image(const char *path);

// Window close.
// Runs the callback given to YRDSetCloseFct as the frame would on closing; returns its
// result, or -1 when none is set.
int Simulate_Frame_Close(void);

// ---- Tool windows ---------------------------------------------------------------------------
// The answer (non-zero: open) of the next FindYRDWindow, queued before it looks at the window
// files; count answers of the same value.
void Push_Scripted_Window(int open, int count = 1);
