// Fuzz target of the number readers the input files' tables are read with: any bytes, read
// number by number both by them and by fscanf itself on a second stream over the same bytes;
// the results, the values' bits, the place each stream stands at and its end-of-file mark
// must agree, for doubles and for ints.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/text_stream.h"

namespace {

template <typename T> int Read_Ours(FILE *stream, T *value) {
    if constexpr (sizeof(T) == sizeof(double))
        return Read_Scanf_Double(stream, value);
    else
        return Read_Scanf_Int(stream, value);
}

template <typename T> void Compare(const uint8_t *data, size_t size, const char *format) {
    FILE *ours = fmemopen(const_cast<uint8_t *>(data), size, "r");
    FILE *library = fmemopen(const_cast<uint8_t *>(data), size, "r");
    for (int i = 0; ours && library && i < 64; i++) {
        T a = T(7), b = T(7);
        const int read = Read_Ours(ours, &a);
        const int expected = fscanf(library, format, &b) == 1 ? 1 : 0;
        if (read != expected || memcmp(&a, &b, sizeof a) != 0 || ftell(ours) != ftell(library) ||
            !feof(ours) != !feof(library))
            __builtin_trap();
        if (!read)
            break;
    }
    if (ours)
        fclose(ours);
    if (library)
        fclose(library);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Compare<double>(data, size, "%lf");
    Compare<int>(data, size, "%d");
    return 0;
}
