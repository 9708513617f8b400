#include "platform/list_pdf.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

using Write_Pdf_Entry = int (*)(const char *, const char *, char *, size_t, char *, size_t);

// The folder of the running program's file, with its closing '/'; "" when unknown. The
// module is looked up there only, under its one fixed name, never on a path from outside.
std::string Program_Folder(void) {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0 || (size_t)n >= sizeof path - 1)
        return "";
    path[n] = 0;
    const char *slash = strrchr(path, '/');
    return slash ? std::string(path, (size_t)(slash - path + 1)) : "";
}

// Kept loaded to the end of the process, like every library cairo loads.
Write_Pdf_Entry Load_Entry(std::string *error) {
    static Write_Pdf_Entry entry = nullptr;
    if (entry)
        return entry;
    const std::string file = Program_Folder() + "stahl_ec3_layout.so";
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char *why = dlerror();
        *error = why ? why : "the layout module cannot be loaded";
        return nullptr;
    }
    entry = (Write_Pdf_Entry)dlsym(module, "Layout_Module_Write_Pdf");
    if (!entry)
        *error = "the layout module has no entry Layout_Module_Write_Pdf";
    return entry;
}

} // namespace

int Write_List_Pdf(const char *list_path, const char *pdf_path, std::string *pdf_written,
                   std::string *error) {
    std::string why;
    Write_Pdf_Entry entry = Load_Entry(&why);
    char written[PATH_MAX] = "", message[512] = "";
    int status = entry ? entry(list_path, pdf_path, written, sizeof written, message,
                               sizeof message)
                       : -1;
    if (entry)
        why = message;
    if (pdf_written)
        *pdf_written = written;
    if (error)
        *error = status == 0 ? "" : why;
    return status == 0 ? 0 : -1;
}
