// Files for the fuzz targets whose reader opens by name: one private temporary folder per
// process, removed at exit, and the input bytes written as a file in it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// In the temporary folder (TMPDIR, else /tmp).
inline const std::string &Fuzz_Folder(void) {
    // The names outlive the string: the removal at exit runs after static destructors.
    static char pattern[4096];
    static const char *made = nullptr;
    static const std::string folder = [] {
        const char *tmp = getenv("TMPDIR");
        snprintf(pattern, sizeof pattern, "%s/stahl_fuzz_XXXXXX", tmp && *tmp ? tmp : "/tmp");
        made = mkdtemp(pattern);
        if (!made) {
            snprintf(pattern, sizeof pattern, "/tmp/stahl_fuzz_XXXXXX");
            made = mkdtemp(pattern);
        }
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

// A stream that takes every write and keeps nothing: what a target prints is run through
// without a file or a device to hold it.
inline FILE *Discarding_Stream(void) {
    cookie_io_functions_t io = {};
    io.write = [](void *, const char *, size_t size) -> ssize_t { return (ssize_t)size; };
    return fopencookie(nullptr, "w", io);
}

// The bytes as the whole file at path; aborts when it cannot be written (a full disk
// must not pass for a reader that survived).
inline void Fuzz_Write_File(const std::string &path, const uint8_t *data, size_t size) {
    FILE *file = fopen(path.c_str(), "wb");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0)
        abort();
}
