// BMP reading. Every size in the header is checked against the bytes there are before a
// pixel is read: a bad or cut file gives no picture rather than reading outside it.
#include "platform/bitmap.h"
#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

// Turns BMP bytes into packed pixel rows and finds the file a bitmap name stands for.
// Read_BMP_File loads a whole file and passes it to Read_BMP_Bytes, which settles palette and row
// sizes before it allocates pixels; both empty the image first, so a failure leaves no old
// picture. The name searches try exact spelling before ignoring case, and a list's picture falls
// back on the general search.
static uint32_t _U16(const unsigned char *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

static uint32_t _U32(const unsigned char *p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

int Read_BMP_Bytes(const unsigned char *data, size_t size, Bitmap_Image *image) {
    if (!image)
        return 1;
    image->width = image->height = 0;
    image->pixels.clear();
    // 26 bytes are the 14-byte file header plus the smallest info header of 12, enough for every
    // field read up to the 40-byte test.
    if (!data || size < 26 || data[0] != 'B' || data[1] != 'M')
        return 1;
    uint32_t offset = _U32(data + 10);
    uint32_t header = _U32(data + 14);
    // Summed in 64 bits, since a header size near the 32-bit limit would wrap and pass.
    if (header < 12 || 14 + (uint64_t)header > size)
        return 1;
    int64_t width, height;
    uint32_t bits, compression = 0, colours = 0;
    if (header == 12) {
        width = _U16(data + 18);
        height = (int16_t)_U16(data + 20);
        bits = _U16(data + 24);
    } else {
        if (header < 40)
            return 1;
        width = (int32_t)_U32(data + 18);
        height = (int32_t)_U32(data + 22);
        bits = _U16(data + 28);
        compression = _U32(data + 30);
        colours = _U32(data + 46);
    }
    // A negative height marks rows stored top down. In 64 bits even the lowest 32-bit value can be
    // negated.
    int top_down = height < 0;
    if (top_down)
        height = -height;
    if (width <= 0 || height <= 0 || width > BITMAP_MAX_SIDE || height > BITMAP_MAX_SIDE)
        return 1;
    // Uncompressed only (3: bit fields of 32-bit pixels read as plain BGRX).
    if (!(compression == 0 || (compression == 3 && bits == 32)))
        return 1;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return 1;
    uint32_t palette[256] = {0};
    if (bits <= 8) {
        uint32_t most = 1u << bits;
        // Zero stands for a full palette; a larger count is cut so that the loop below stays
        // within the 256 entries.
        if (colours == 0 || colours > most)
            colours = most;
        // The 12-byte header goes with three-byte palette entries, the longer ones with four.
        size_t entry = header == 12 ? 3 : 4;
        uint64_t start = 14 + (uint64_t)header;
        if (start + colours * entry > size)
            return 1;
        for (uint32_t i = 0; i < colours; i++) {
            const unsigned char *p = data + start + i * entry;
            palette[i] = p[2] | (uint32_t)p[1] << 8 | (uint32_t)p[0] << 16;
        }
    }
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so
    // 12 bytes.
    uint64_t row_bytes = ((uint64_t)width * bits + 31) / 32 * 4;
    // The offset is tested first, because size - offset would wrap if it lay past the end.
    if (offset > size || row_bytes * (uint64_t)height > size - offset)
        return 1;
    image->width = (int)width;
    image->height = (int)height;
    image->pixels.assign((size_t)width * (size_t)height, 0);
    for (int64_t r = 0; r < height; r++) {
        const unsigned char *row = data + offset + row_bytes * (uint64_t)r;
        int64_t y = top_down ? r : height - 1 - r;
        uint32_t *out = &image->pixels[(size_t)(y * width)];
        for (int64_t x = 0; x < width; x++) {
            uint32_t c;
            if (bits == 24 || bits == 32) {
                const unsigned char *p = row + x * (bits / 8);
                c = p[2] | (uint32_t)p[1] << 8 | (uint32_t)p[0] << 16;
            } else {
                uint64_t bit = (uint64_t)x * bits;
                unsigned byte = row[bit / 8];
                // The leftmost pixel sits in the highest bits: with 4 bits, x = 0 shifts by 4 and
                // x = 1 by 0.
                unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past a shortened palette becomes black.
                c = index < colours ? palette[index] : 0;
            }
            out[x] = c;
        }
    }
    return 0;
}

int Read_BMP_File(const char *path, Bitmap_Image *image) {
    if (image) {
        image->width = image->height = 0;
        image->pixels.clear();
    }
    if (!path || !image)
        return 1;
    FILE *file = OS_Open_Regular_File(path);
    if (!file)
        return 1;
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t n;
    // Larger than any picture of the largest side could be: not a bitmap of ours.
    const size_t limit = (size_t)BITMAP_MAX_SIDE * BITMAP_MAX_SIDE * 4 + 4096;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
        // Tested after each chunk, so memory exceeds the limit by one buffer at most.
        if (bytes.size() > limit) {
            fclose(file);
            return 1;
        }
    }
    fclose(file);
    return Read_BMP_Bytes(bytes.data(), bytes.size(), image);
}

static int _Is_File(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file of folder whose name is name in any case ("textbuttonbg.bmp"); "" when none.
static std::string _Find_Ignoring_Case(const std::string &folder, const char *name) {
    DIR *d = opendir(folder.c_str());
    if (!d)
        return "";
    std::string found;
    while (struct dirent *entry = readdir(d))
        if (strcasecmp(entry->d_name, name) == 0 && _Is_File(folder + "/" + entry->d_name)) {
            found = folder + "/" + entry->d_name;
            break;
        }
    closedir(d);
    return found;
}

std::string Find_Bitmap_File(const char *name) {
    if (!name || !*name)
        return "";
    std::string relative = name;
    for (char &c : relative)
        if (c == '\\')
            c = '/';
    // No part may climb out of the folders searched.
    size_t start = 0;
    // Whole parts are compared, so "a..b" passes and "a/../b" does not. A trailing slash leaves an
    // empty last part at start == size, which compare still accepts.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        if (relative.compare(start, end - start, "..") == 0)
            return "";
        start = end + 1;
    }
    // An absolute path is taken as it stands or not at all; the folders are not searched for it.
    if (relative[0] == '/')
        return _Is_File(relative) ? relative : "";
    std::vector<std::string> folders;
    const char *dir = getenv("YRD_BITMAP_DIR");
    // A set YRD_BITMAP_DIR replaces the EXEC folder rather than preceding it.
    if (dir && *dir) {
        folders.push_back(dir);
    } else {
        const char *exec = getenv("EXEC");
        if (exec && *exec)
            folders.push_back(std::string(exec) + "/bitmaps");
    }
    const char *privat = getenv("YRD_PRIVAT_DATAPATH");
    if (privat && *privat)
        folders.push_back(privat);
    const char *data = getenv("DATA");
    if (data && *data)
        folders.push_back(data);
    // All folders are tried for the exact name first, so an exact match in the last one beats a
    // differently spelt one in the first.
    for (const std::string &folder : folders) {
        std::string path = folder + "/" + relative;
        if (_Is_File(path))
            return path;
    }
    // The environment's names are found regardless of case ("textbuttonbg.bmp").
    if (relative.find('/') != std::string::npos)
        return "";
    for (const std::string &folder : folders) {
        std::string found = _Find_Ignoring_Case(folder, relative.c_str());
        if (!found.empty())
            return found;
    }
    return "";
}

std::string Find_List_Picture_File(const char *name, const char *list_folder) {
    if (!name || !*name || strpbrk(name, "/\\") || strcmp(name, ".") == 0 ||
        strcmp(name, "..") == 0)
        return "";
    if (list_folder && *list_folder) {
        const std::string folder = list_folder;
        if (_Is_File(folder + "/" + name))
            return folder + "/" + name;
        std::string found = _Find_Ignoring_Case(folder, name);
        if (!found.empty())
            return found;
    }
    // With separators already refused, the name cannot be taken as an absolute path there.
    return Find_Bitmap_File(name);
}
