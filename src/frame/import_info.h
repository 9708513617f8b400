// The import-information file "<component path stem>.EXP": lines about the component that
// exported imported internal forces; the load import appends to it, shows it, and removes it
// with the forces.
#pragma once
#include <cstdio>

// The base name between the stem and ".EXP": empty in this program.
const char *Get_Import_Info_Base_Name(void);
// The file opened for reading, or null.
FILE *Open_Import_Info_File(void);
// delete_it: removes the file and gives null; else opens it for reading (read 1) or
// appending (read 0).
FILE *Access_Import_Info_File(int delete_it, int read);
// Lines of the file; 0 when it is missing.
int Count_Import_Info_Lines(void);
// Draw callback of the info box: heading and the file's lines; *y moves below the last one
// and is returned.
int Draw_Import_Info(int area, int x, int *y, void *context);
