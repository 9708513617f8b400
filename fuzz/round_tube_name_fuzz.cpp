// Fuzz target: any bytes as the older profile table %DATA%/PROFIL, searched for round-tube
// names by Find_Round_Tube_Name (records from byte 143,040 on). The input's first two bytes
// choose the diameter and wall indices besides a few fixed ones; the table is what follows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "fuzz_files.h"
#include "platform/recording.h"
#include "profile/profile_table.h"

static const long TUBE_OFFSET = 143040; // the first tube record of the table

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The tube records start deep in the file: the bytes after the two index bytes are put
    // there, behind a zero filling written once, so that short inputs reach the tube records.
    static const std::string path = [] {
        setenv("DATA", Fuzz_Folder().c_str(), 1);
        std::string name = Fuzz_Folder() + "/PROFIL";
        std::string filling(TUBE_OFFSET, '\0');
        Fuzz_Write_File(name, reinterpret_cast<const uint8_t *>(filling.data()), filling.size());
        return name;
    }();
    if (size < 2)
        return 0;
    const int diameter = data[0] % (ROUND_TUBE_DIAMETERS + 2) - 1; // -1 .. 55: one beyond each end
    const int wall = data[1] % 40 - 1;
    int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0 || ftruncate(fd, TUBE_OFFSET) != 0 ||
        pwrite(fd, data + 2, size - 2, TUBE_OFFSET) != (ssize_t)(size - 2) || close(fd) != 0)
        abort();
    const int pairs[][2] = {{diameter, wall}, {0, 0}, {10, 5}, {54, 37}};
    for (const auto &p : pairs) {
        char name[40];
        memset(name, 'x', sizeof name);
        Find_Round_Tube_Name(p[0], p[1], name);
        if (!memchr(name, '\0', 16))
            __builtin_trap(); // a name is at most 15 characters
    }
    Clear_Platform_Calls();
    return 0;
}
