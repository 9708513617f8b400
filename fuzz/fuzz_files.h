// Files for the fuzz targets whose reader opens by name: one private temporary folder per
// process, removed at exit, and the input bytes written as a file in it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string &Fuzz_Folder(void) {
    // The name outlives the string: the removal at exit runs after static destructors.
    static char name[] = "/tmp/stahl_fuzz_XXXXXX";
    static const std::string folder = [] {
        if (!mkdtemp(name))
            abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(name, ignored);
        });
        return std::string(name);
    }();
    return folder;
}

// The bytes as the whole file at path; aborts when it cannot be written (a full /tmp
// must not pass for a reader that survived).
inline void Fuzz_Write_File(const std::string &path, const uint8_t *data, size_t size) {
    FILE *file = fopen(path.c_str(), "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
}
