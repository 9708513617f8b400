// Material collected while a computation writes its text and printed later as a block of its
// own: the literature list ("Literatur und Normen:"), the symbol list, and eleven note blocks
// (plain, bullets, numbered, warnings or framed). Beside them small graphic blocks with a
// symbol of the list font and the mark-up commands that draw a line or rectangle in the text.
#pragma once
#include <cstdio>

// Literature list: up to 20 entries of 200 characters, numbered from 1.
void Clear_Literature_List(void);
int Add_Literature_Entry(const char *text);
void Write_Literature_List(FILE *list);

// Symbol list: up to 75 symbols, each registered once.
void Clear_Symbol_List(void);
int Count_Symbols(void);
void Save_Symbol_Count(void);
void Restore_Symbol_Count(void);
void Drop_Symbols(int n);
int Register_Symbol(const char *symbol, const char *description_format, ...)
    __attribute__((format(printf, 2, 3)));
int Register_Symbol_Number(const char *symbol_format, const char *description, int n);
int Register_Symbol_Literature(const char *symbol, const char *description_format,
                               const char *literature);
int Register_Symbol_Literature_Number(const char *symbol_format, const char *description_format,
                                      int n, const char *literature);
void Write_Symbol_Text(FILE *list);
void Write_Symbol_Columns(FILE *list);

// Note blocks 0 to 10: begun, filled, then written (which ends them).
void Begin_Note_Block(int block);
void Begin_Note_Block_2(int block, double position_1, double position_2);
void Begin_Note_Block_3(int block, double position_1, double position_2, double position_3);
int Is_Note_Block_Active(int block);
void Add_Note_Line(int block, const char *format, ...) __attribute__((format(printf, 2, 3)));
const char *Get_Note_Line(int block, int line);
int Count_Note_Lines(int block);
void Write_Note_Block(int block, int style, FILE *list);
void Write_Framed_Note_Block(FILE *list, int block, double width_cm);
void Write_Framed_Note_Lines(FILE *list, int block, double width_cm);

// Symbols of the list font as small graphic blocks.
void Set_Font_Symbol_Prefix(const char *prefix);
void Draw_Font_Symbol(FILE *list, double width_cm, double height_cm, const char *name);
void Draw_Framed_Font_Symbol(FILE *list, double width_cm, double height_cm, const char *name);

// Drawing commands inside the text (values in parts of the line, -1 the current position).
void Markup_Line(FILE *list, double x1, double y1, double x2, double y2);
void Markup_Line_From_Here(FILE *list, double value);
void Markup_Double_Line(FILE *list, double value);
void Markup_Rectangle(FILE *list, int flag, int number, double x1, double y1, double x2, double y2);
void Markup_Rectangle_Here(FILE *list, int flag, int number);

// Test support: the lists and note blocks as at program start.
void Reset_Literature(void);
