// Fuzz target of the BMP reader: any bytes; a picture read has as many pixels as its sides
// say, and nothing is read outside the bytes.
#include <cstdint>

#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Bitmap_Image image;
    if (Read_BMP_Bytes(data, size, &image) == 0 &&
        image.pixels.size() != (size_t)image.width * (size_t)image.height)
        __builtin_trap();
    return 0;
}
