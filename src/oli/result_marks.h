// Result marks of the output list: the coloured "ok" / "nicht ok !!" marks, limit signs and
// verdicts that checks write into their result texts, the coloured status lines, the version
// check every record reader calls, and the small string functions with which records store
// texts that hold blanks. Every mark is a static text valid until the next call of the same
// function.
#pragma once
#include <cstdio>

// Shared state.
extern const char *Oli_Line_Prefix; // every status line begins with it; the empty text
extern const char *Oli_Multiplication_Dot; // the raised dot between two factors of a formula
extern int Ec3_Condition_Flag;      // set by checks when an EN 1993-1-8 recommendation is not kept
void Set_Plain_Result_Marks(int plain);

// Colour groups (number 1) and the reset group (number 768).
const char *Get_Grey_Colour_Mark(void);
const char *Get_Violet_Colour_Mark(void);
const char *Get_Blue_Colour_Mark(void);
const char *Get_Red_Colour_Mark(void);
const char *Get_Colour_Reset_Mark(void);

// Marks (the empty text while plain marks are switched on).
const char *Get_Ok_Mark(void);
const char *Get_Not_Ok_Mark(void);
const char *Get_Ec3_Condition_Mark(void);
const char *Get_Red_Exclamation_Mark(void);
const char *Get_Blue_Exclamation_Mark(void);

// Coloured texts of at most 200 characters (a longer one gives the "nicht ok" mark).
const char *Get_Red_Emphasised_Text(const char *text);
const char *Get_Violet_Text(const char *text);
const char *Get_Grey_Text(const char *text);

// Limit signs with a tolerance of 0.001, and verdicts.
const char *Get_Upper_Limit_Sign(double value, double limit);
const char *Get_Lower_Limit_Sign(double value, double limit);
const char *Get_Check_Passed_Text(void);
const char *Get_Check_Failed_Text(void);
// "Der Nachweis konnte nicht erbracht werden", plain: the status line's words.
const char *Get_Check_Impossible_Text(void);

// Status lines: one line through the paragraph writer; 0 and nothing written for a null list.
int Write_Check_Impossible_Line(FILE *list, const char *reference);
int Write_Calculation_Error_Line(FILE *list, const char *what);
int Write_Red_Warning_Line(FILE *list, const char *text);
int Write_Ec3_Condition_Warning(FILE *list);
int Write_Not_Calculated_Line(FILE *list, const char *what);
int Write_Data_Check_Error_Line(FILE *list, const char *what);
int Write_Violet_Note_Line(FILE *list, const char *text);
int Write_Ok_Line(FILE *list, const char *text);
// The library's two fixed numbers 18 and 24 (nothing in the program reads them).
void Get_Result_Mark_Numbers(double *first, double *second);

// Version check of stored records: kind 0 input file, 2 silent, other import file.
// 1 when the found version is not newer than the program's, else 0 (after the message).
int Check_File_Version(int found_version, int program_version, int kind);

// Stored texts (changed in place).
int Tilde_To_Blank(char *text);
int Blank_To_Tilde(char *text);
int Trim_Blanks(char *text);
int Remove_All_Blanks(char *text);
void Pad_With_Blanks(char *text, int size);
void Upper_Case_String(char *text);

// Test support: prefix, condition flag and mark switch as at program start.
void Reset_Result_Marks(void);
