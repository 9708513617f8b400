// The window presenter of the program lives in a shared module beside the program's own file:
// a refresh, which never opens a window, then never loads the toolkit and its libraries.
// The module is looked up only in the program's folder (from /proc/self/exe), under the one
// fixed name the program gives, never on a path from the environment or the input.
#include "platform/bitmap.h"
#include "platform/module_file.h"
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/ruvowin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

static const char *_module_name = nullptr;

// The platform calls the module makes (platform/window/host_symbols.list exports them):
// referenced here so that the program links them in although it does not call them itself.
__attribute__((used)) static const void *const _module_calls[] = {
    (const void *)&Append_Message_Log,       (const void *)&Lock_Platform_Drawing,
    (const void *)&Unlock_Platform_Drawing,  (const void *)&Run_Frame_Close_Function,
    (const void *)&Find_Bitmap_File,         (const void *)&Read_BMP_File,
    (const void *)&Install_Window_Presenter,
};

void Install_Window_Module(const char *name) {
    // A bare file name only: the folder is always the program's own.
    _module_name = name && *name && !strchr(name, '/') ? name : nullptr;
}

// The folder of the running program's file, with its closing '/'; "" when unknown.
static std::string _Program_Folder(void) {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0 || (size_t)n >= sizeof path - 1)
        return "";
    path[n] = 0;
    char *slash = strrchr(path, '/');
    if (!slash)
        return "";
    return std::string(path, (size_t)(slash - path + 1));
}

const Window_Presenter *_Load_Window_Module(int wanted) {
    static const Window_Presenter *loaded = nullptr;
    if (loaded || !_module_name)
        return loaded;
    const std::string folder = _Program_Folder();
    if (folder.empty())
        return nullptr;
    const std::string file = folder + _module_name;
    // Kept loaded to the end: a toolkit is not made to be unloaded. A damaged module is
    // told like a missing one, and the run goes on headless.
    std::string why;
    void *module = Open_Module_File(file.c_str(), &why);
    if (!module) {
        if (wanted)
            fprintf(stderr, "YRD_GUI=window: %s\n", why.c_str());
        return nullptr;
    }
    auto entry = (const Window_Presenter *(*)(void))dlsym(module, "Window_Module_Presenter");
    if (!entry) {
        if (wanted)
            fprintf(stderr, "YRD_GUI=window: %s\n", dlerror());
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

void _Reset_Window_Module(void) {
    _module_name = nullptr;
}
