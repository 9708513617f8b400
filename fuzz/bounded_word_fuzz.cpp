// Fuzz target of the bounded word reader: any bytes, read word by word into fields of a
// few widths; a word never overruns its field and the reader always ends.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/text_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *stream = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!stream)
        return 0;
    static const int widths[] = {1, 2, 7, 40, 300};
    char field[300];
    for (int i = 0;; i++) {
        int width = widths[i % 5];
        int result = Read_Bounded_Word(stream, field, width);
        if (result == WORD_NONE)
            break;
        if (strlen(field) >= (size_t)width)
            __builtin_trap();
    }
    fclose(stream);
    return 0;
}
