// Fuzz target of the modules' check: any bytes as a module file, checked but never loaded
// (bytes that pass are no module the program built). A file that passes holds its headers
// and segments within its size.
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_files.h"
#include "platform/module_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string file = Fuzz_Folder() + "/module.so";
    Fuzz_Write_File(file, data, size);
    std::string why, german;
    if (Check_Module_File(file.c_str(), &why, &german) == 0) {
        ElfW(Ehdr) header;
        if (size < sizeof header)
            __builtin_trap();
        memcpy(&header, data, sizeof header);
        if (header.e_phoff + (uint64_t)header.e_phnum * sizeof(ElfW(Phdr)) > size)
            __builtin_trap();
    } else if (why.empty() || german.empty()) {
        __builtin_trap(); // a refusal always says why, in both languages
    }
    return 0;
}
