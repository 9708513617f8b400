// Fuzz target: any bytes as a window file of the tool windows' folder (YRD_WINDOW_DIR), which
// FindYRDWindow reads to tell whether a tool's window is open; asked for titles the bytes
// begin with and for fixed ones, with counts beyond the title's length.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "fuzz_files.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const std::string folder = [] {
        std::string windows = Fuzz_Folder() + "/windows";
        mkdir(windows.c_str(), 0700);
        setenv("YRD_WINDOW_DIR", windows.c_str(), 1);
        return windows;
    }();
    Fuzz_Write_File(folder + "/window", data, size);
    std::string text(reinterpret_cast<const char *>(data), size);
    const std::string head = text.substr(0, text.find('\0'));
    const char *titles[] = {head.c_str(), "Schnittgrößenauswahl", "", "\n"};
    for (const char *title : titles)
        for (int n : {0, 1, 16, 511, 512, 4096})
            FindYRDWindow(title, n);
    Clear_Platform_Calls();
    return 0;
}
