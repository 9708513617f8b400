// Files for the fuzz targets whose reader opens by name: one private temporary folder per
// process, removed at exit, and the input bytes written as a file in it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// In memory where the system has /dev/shm (the safe save's flush to disk costs nothing
// there), else in /tmp.
inline const std::string &Fuzz_Folder(void) {
    // The names outlive the string: the removal at exit runs after static destructors.
    static char in_memory[] = "/dev/shm/stahl_fuzz_XXXXXX";
    static char on_disk[] = "/tmp/stahl_fuzz_XXXXXX";
    static const char *made = nullptr;
    static const std::string folder = [] {
        made = mkdtemp(in_memory);
        if (!made)
            made = mkdtemp(on_disk);
        if (!made)
            abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::string(made);
    }();
    return folder;
}

// The bytes as the whole file at path; aborts when it cannot be written (a full disk
// must not pass for a reader that survived).
inline void Fuzz_Write_File(const std::string &path, const uint8_t *data, size_t size) {
    FILE *file = fopen(path.c_str(), "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
}
