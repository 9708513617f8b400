// Inside the control-word files: the block reader on an open stream, with names.
#pragma once
#include <cstdio>

// Reads block letter from the stream's position: record k's n values to values[k * stride],
// its name to names[k * name_size] (names may be null). The number of records, at most
// limit - 1; 0 for n outside 1 to 20, stride below n or limit below 2.
int _Read_Control_Word_Stream(FILE *stream, double *values, int n, int stride, int limit,
                              char *names, int name_size, char letter);
