// Environment GUI library: the calls the program makes on the desktop environment's GUI
// library, done here headless. Environment values come from YRD_ variables, directory
// search and processes from POSIX, message boxes go to a message log, and answers come
// from an event script (docs/platform.md). Every call is also recorded (recording.h).
#pragma once
#include <cstddef>

// Environment and current object.
// Value of the process environment variable, or nullptr when it is unset.
const char *YRDGetEnv(const char *name);
// Private data directory of the current object, from YRD_PRIVAT_DATAPATH; nullptr when unset or empty.
const char *CurOb_Privat_Datapath(void);
// Number of the running program of the family, from YRD_APPLICATION_NUMBER; 0 when unset.
int CurOb_Application_Number(void);
// Basic name of the current object, from YRD_BASICNAME; nullptr when unset.
const char *CurOb_Basicname(void);

// Frame.
// Function the frame calls when the user closes the window (0: stay open, non-zero: closed).
typedef int (*YRD_Close_Fct)(void);
// Stores the close callback; here only Simulate_Frame_Close (recording.h) runs it.
void YRDSetCloseFct(YRD_Close_Fct fn);

// Stdio table.
// Stores the program's stdio function table, after which YRD_STDIO_FCT points to it; returns 1.
int YRDSetStdioFctPtr(const void *table);
// The table handed to YRDSetStdioFctPtr; nullptr before.
extern const void *YRD_STDIO_FCT;

// Files.
// Copies the bytes of from into to (replacing it); non-zero on success; the flag is ignored.
int YRDCopyFile(const char *from, const char *to, int flag);
// Removes the file; non-zero on success.
int YRDRemoveFile(const char *name);

// Directory search. The record's first field points to the found name (no directory part).
struct DOS_Find_Record {
    const char *name; // the found name, valid until the next call on the record
    void *impl;       // search state owned by the search calls
};
// Starts a search for regular files matching "dir/glob" (* and ?, case-insensitive, "*.*"
// matches every name); 0 when one was found.
int DOSFindFirstFile(const char *pattern, DOS_Find_Record *rec);
// Same for sub-directories (never . or ..).
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *rec);
// Moves to the next match; 0 while one was found.
int DOSFindNext(DOS_Find_Record *rec);
// Ends the search; safe on any record, also after a failed first call or twice.
void DOSFindClose(DOS_Find_Record *rec);

// Processes.
// Starts path with the argument vector (posix_spawn, never a shell). Mode 0 waits and returns
// the exit status, mode 1 returns 0 at once, mode 2 returns the process id; -1 on failure.
int YRDSpawnv(int mode, const char *path, const char *const argv[]);
// Sleeps for ms milliseconds.
void YRDSleep(int ms);

// Message boxes: appended to the message log; answers come from the event script.
// Starts a new message box (empty title, no lines).
void Init_Message(void);
// Sets the title of the box being built.
void Set_Message_Title(const char *title);
// Adds one line to the box being built.
void Fill_Message(const char *line);
// Shows the box (writes it to the message log) as if confirmed with OK.
void Draw_Message(void);
// Asks the box being built as a question; non-zero for yes (scripted; default no).
int Answer_is_Yes(void);
// Same; the argument names the preselected button and is only recorded here.
int Answer_is_Yes(int preselect);
// Shows one text as a message box; "\n" breaks lines.
void PrintMessage(const char *text);

// Periodic callback of the property sheets.
typedef void (*PS_Call_Sometimes_Fct)(void);
// Registers the function the sheets call now and then while they wait (nullptr: none).
void Set_CallSometimesFunc_to_PS(PS_Call_Sometimes_Fct fn);
// The registered function (stand-in only, for tests).
PS_Call_Sometimes_Fct Get_CallSometimesFunc_of_PS(void);

// Number formatting.
// Writes value right-aligned into field (width characters + terminator) with decimals places;
// flags 16: whole values without decimals, 256: no trailing zeros, 512: no padding blanks.
char *formatNumber(double value, int flags, int width, int unused, int decimals, char *field);
