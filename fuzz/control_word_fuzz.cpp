// Fuzz target of the control-word block reader: any bytes as a file, read with and without
// names into arrays of the limit's size; no value or name lands outside its record, names
// stay terminated and the reader always ends.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "widgets/control_word_file.h"
#include "widgets/control_word_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    enum { Limit = 8, Name_Size = 9 };
    double values[Limit * 4];
    char names[Limit * Name_Size];
    double x[Limit], y[Limit], z[Limit];
    const int n = 1 + data[0] % 4;
    FILE *stream = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!stream)
        return 0;
    memset(names, 'q', sizeof names);
    int records = _Read_Control_Word_Stream(stream, values, n, 4, Limit, names, Name_Size, 'S');
    if (records < 0 || records > Limit - 1)
        __builtin_trap();
    for (int k = 0; k < records; k++)
        if (!memchr(names + k * Name_Size, '\0', Name_Size))
            __builtin_trap();
    rewind(stream);
    int count = -1;
    Read_Control_Word_Block(stream, x, y, z, n, &count, Limit, 'S');
    if (count < 0 || count > Limit - 1)
        __builtin_trap();
    fclose(stream);
    return 0;
}
