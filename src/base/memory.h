// Allocation: the five wrappers every module allocates through, and the older
// tracked layer (live-block count, surcharge, orderly end when memory runs out)
// used by the output-list writers, the numeric routines and the data files.
#pragma once
#include <cstddef>

// Wrappers: the source path, line and tag are accepted and ignored.
void  Mem_Free(const char *src, int line, const char *tag, void *block);
void *Mem_Realloc(const char *src, int line, const char *tag, void *block, size_t size);
void *Mem_Malloc(const char *src, int line, const char *tag, size_t size);
void *Mem_Calloc(const char *src, int line, const char *tag, size_t count, size_t size);
char *Mem_Strdup(const char *src, int line, const char *tag, const char *text);

// Tracked layer: end of the program.
[[noreturn]] void Exit_Out_Of_Memory(void);
void *Check_Allocation(void *block);

// Tracked layer: count and surcharge.
void Reset_Allocation_Count(void);
int  Get_Allocation_Count(void);
int  Set_Allocation_Surcharge(int bytes);
// Test support: count and surcharge as at program start.
void Reset_Allocation_State(void);

// Tracked layer: blocks.
void    *Realloc_Tracked(void *old, size_t size, int zero);
void    *Calloc_Tracked(size_t size);
double **Alloc_Double_Matrix(double **old, size_t rows, size_t cols);
char    *Strdup_Tracked(const char *text);
double  *Store_Double_Array(int n, double **array, const double *values);
int      Free_Double_Array(void *array_address);
