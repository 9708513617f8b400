// Bitmap files of the pixel drawing calls: uncompressed BMP (1, 4, 8, 24 or 32 bits a pixel),
// read into packed RGB rows, and the search of a bitmap name in the environment's folders.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Bitmap_Image {
    int width, height;
    std::vector<uint32_t> pixels; // red + 256 green + 65536 blue, rows top down
};

// Largest width and height read.
enum { BITMAP_MAX_SIDE = 8192 };

// Reads a BMP held in memory; 0 on success. A header that does not match the bytes (sizes,
// offsets, palette, compression) or a side above BITMAP_MAX_SIDE gives non-zero and an empty
// image.
int Read_BMP_Bytes(const unsigned char *data, size_t size, Bitmap_Image *image);
// Reads a BMP file; 0 on success.
int Read_BMP_File(const char *path, Bitmap_Image *image);

// The file of a bitmap name: looked up in YRD_BITMAP_DIR (default $EXEC/bitmaps), then in the
// current object's private data directory, then in DATA; "\" is read as "/". A name holding a
// ".." part is refused. "" when it is found nowhere.
std::string Find_Bitmap_File(const char *name);

// The file of a picture an output list names (a list may come from anywhere): a plain file
// name only, without a folder part ("/" or "\") and not "." or "..", looked up in the list's
// folder (null or "" for none; an exact name first, else one in another case), then among the
// program's bitmaps (Find_Bitmap_File). "" when the name is refused or found nowhere.
std::string Find_List_Picture_File(const char *name, const char *list_folder);
