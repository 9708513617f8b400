// Text blocks: free texts of several lines stored in the system's text files as a length
// line "TXB<n>" and chunks of at most 100 characters between « and », each line break
// written as the byte 0x01 so that a chunk never spans a line of the file. Beside them the
// reader of one «» string of up to 255 characters.
#pragma once
#include <cstdio>

// Longest «» string Read_Long_Quoted_String stores; its buffer holds one byte more.
constexpr int LONG_QUOTED_STRING_LENGTH = 255;

// Write and read.
int Write_Text_Block(FILE *file, const char *text);
char *Read_Text_Block(FILE *file);

// Copy, size and free. Texts are allocated through the Mem_ wrappers and owned by the caller.
char *Copy_Text_Block(const char *text, int n);
int Get_Text_Block_Size(const char *text);
char *Free_Text_Block(char *text);

// Long «» strings and white space.
int Read_Long_Quoted_String(FILE *file, char *buffer);
int Skip_White_Space(FILE *file);
