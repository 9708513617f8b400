// Component files: the environment names every file of a position after one path
// stem (the component id) plus a suffix of its own. This module keeps that stem,
// joins suffixes to it within the 260-character path limit and opens, tests,
// removes, copies, renames and deletes files named that way; beside it stand
// unique temporary files and four readers of numbers from text files.
#pragma once
#include <cstdio>

// Longest path the module forms, without the terminator.
enum { Component_Path_Max = 260 };

// Paths in general, split and joined at the platform's separator.
int Join_Path(char *out, int size, const char *directory, const char *name);
const char *Path_File_Name(const char *path);
int Path_Directory(char *out, int size, const char *path);

// Component path.
const char *Set_Component_Path(const char *id);
const char *Get_Component_Path(void);
const char *Get_Component_Directory(void);

// The program's directory (EXEC) as the program's entry keeps it at start, for the tools
// started from it: 0, or 1 when it is too long (over 287 characters), nothing kept. Empty
// until kept.
int Set_Program_Directory(const char *directory);
const char *Get_Program_Directory(void);

// Names joined from the stem and a suffix (a null suffix stands for the stem alone).
char *Build_Component_File_Name(char *dst, const char *suffix, int size);
char *Get_Component_File_Name(const char *suffix);

// A file name in a directory of the environment (DATA, EXEC): dir, '/', name, at most
// size - 1 and at most 260 characters; null (dst empty) when dir is missing or empty or the
// name would be cut.
char *Join_Path_Name(char *dst, int size, const char *dir, const char *name);

// Files named after the component.
FILE *Open_Component_File(const char *suffix, const char *mode);
int Component_File_Exists(const char *suffix);
int Remove_Component_File(const char *suffix);
int Copy_Component_File(const char *from_suffix, const char *to_suffix, int flag);
int Rename_Component_File(const char *old_suffix, const char *new_suffix);
int Delete_Component_Files(const char *pattern);

// Temporary files.
char *Make_Temp_File_Name(char *dst);
FILE *Open_Temp_File(const char *mode);
int Close_Temp_File(FILE *stream);

// Numbers from text files.
int Read_Double_Line(FILE *file, double *values, int n);
int Read_Int_Line(FILE *file, int *values, int n);
int Scan_Doubles(FILE *file, double *values, int n);
int Scan_Ints(FILE *file, int *values, int n);

// Test support: stem, program directory and temporary files as at program start (open ones
// closed and removed).
void Reset_Component_Files(void);
