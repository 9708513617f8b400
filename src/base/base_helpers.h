// Base routines shared by the output-list writers: formatted output into a
// stream that may be absent, a switchable debug output and run-time
// measurement, German number words and enumerations for list texts, a trailing
// date field, line replacement in text files, and the stack of the property
// sheets' periodic callbacks.
#pragma once
#include <cstdarg>
#include <cstdio>

#include "platform/ruvowin.h"

// Optional and debug output.
int   Print_To_Optional_File(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// A stream whose records a writer above keeps as values instead of text: Print_To_Optional_File
// hands put the format and the arguments of each print into it. One at a time; a null stream
// ends it.
using Optional_File_Values = int (*)(const char *format, va_list args);
void  Set_Optional_File_Values(FILE *stream, Optional_File_Values put);
void *Set_Debug_Output(void *value);
int   Debug_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Run-time measurement (timer indexes 0 to 99).
void Set_Timing(int on);
void Start_Timer(unsigned index);
void Stop_Timer(unsigned index, const char *label);

// German number words (code page 850, static texts overwritten by the next call).
const char *German_Word_Below_20(int n, int with_s);
const char *German_Tens_Word(int n);
const char *German_Word_Below_100(int n, int with_s);
const char *German_Word_Below_1000(int n, int with_s);
const char *German_Word_Below_Million(int n);
const char *German_Word_Below_Billion(int n);
const char *German_Number_Words(unsigned n);
const char *German_Number_Words_Capital(unsigned n);
const char *Get_German_Count_Word(int n);

// Enumeration text ("1, 2 und 3"), one per process.
void        Clear_List_Text(void);
void        Add_List_Item(const char *text);
void        Add_List_Number(int n);
void        Add_Last_List_Item(const char *text);
void        Add_Last_List_Number(int n);
const char *Get_List_Text(void);
const char *Build_Number_Ranges(int n, const int *values);

// Trailing date field ("Stand 21.07.2023").
void Parse_Date_Tail(const char *text, int *first, int *second, char *tail);
int  Compare_Date_Tails(const char *text1, const char *text2);

// Text files.
int Replace_In_Text_File(const char *name, const char *pattern, const char *replacement);

// Periodic callbacks of nested property sheets.
void Push_Call_Sometimes(PS_Call_Sometimes_Fct fn);
void Pop_Call_Sometimes(void);
void Suspend_Call_Sometimes(void);
void Resume_Call_Sometimes(void);
void Clear_Call_Sometimes(void);

// Small routines.
int Trim_Trailing_Blanks(char *text);
int Printed_String_Length(const char *text);
int Cross_Section_Program_Installed(void);

// Test support: every switch, list, callback stack and probe as at program start.
void Reset_Base_Helpers(void);
