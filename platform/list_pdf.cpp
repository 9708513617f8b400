#include "platform/list_pdf.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/module_file.h"
#include "platform/presenter.h"
#include "platform/safe_save.h"

// The safe-save calls the layout module makes to save the PDF (platform/layout/
// host_symbols.list exports them): referenced here so that the program links them in.
__attribute__((used)) static const void *const _layout_module_calls[] = {
    (const void *)&Begin_Safe_Save,  (const void *)&Finish_Safe_Save,
    (const void *)&Cancel_Safe_Save, (const void *)&Safe_Save_Reason,
    (const void *)&Remove_Stale_Safe_Saves,
};

namespace {

using Save_Pdf_Entry = int (*)(const char *, const char *, char *, size_t, char *, size_t, int *,
                               int *);
using Open_Book_Entry = int (*)(const char *, int, Page_Book *, char *, size_t);
using Close_Book_Entry = void (*)(Page_Book *);

struct Layout_Module {
    Save_Pdf_Entry save_pdf = nullptr;
    Open_Book_Entry open_book = nullptr;
    Close_Book_Entry close_book = nullptr;
};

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

// Null with *error, and *german in German, when the module is missing or damaged or one of
// its entries is missing. Kept loaded to the end of the process, like every library cairo
// loads.
const Layout_Module *Load_Module(std::string *error, std::string *german) {
    static Layout_Module module;
    if (module.save_pdf)
        return &module;
    const std::string file = Program_Folder() + "stahl_ec3_layout.so";
    void *handle = Open_Module_File(file.c_str(), error, german);
    if (!handle)
        return nullptr;
    Layout_Module found;
    found.save_pdf = (Save_Pdf_Entry)dlsym(handle, "Layout_Module_Save_Pdf");
    found.open_book = (Open_Book_Entry)dlsym(handle, "Layout_Module_Open_Book");
    found.close_book = (Close_Book_Entry)dlsym(handle, "Layout_Module_Close_Book");
    if (!found.save_pdf || !found.open_book || !found.close_book) {
        *error = "the layout module lacks an entry";
        *german = file + ": dem Modul fehlt ein Einsprungpunkt des Layouts";
        return nullptr;
    }
    module = found;
    return &module;
}

} // namespace

int Write_List_Pdf(const char *list_path, const char *pdf_path, std::string *pdf_written,
                   std::string *error, int *system_error, int *folder_error,
                   std::string *module_german) {
    std::string why, german;
    const Layout_Module *module = Load_Module(&why, &german);
    char written[PATH_MAX] = "", message[512] = "";
    int status = -1, system = module ? 0 : ELIBACC, folder = 0;
    if (module) {
        status = module->save_pdf(list_path, pdf_path, written, sizeof written, message,
                                  sizeof message, &system, &folder);
        why = message;
    }
    if (pdf_written)
        *pdf_written = written;
    if (error)
        *error = status == 0 ? "" : why;
    if (system_error)
        *system_error = status == 0 ? 0 : system;
    if (folder_error)
        *folder_error = status == 0 ? folder : 0;
    if (module_german)
        *module_german = german;
    return status == 0 ? 0 : -1;
}

int Open_List_Book(const char *list_path, int kept, Page_Book *book, std::string *error,
                   std::string *module_german) {
    std::string why, german;
    const Layout_Module *module = Load_Module(&why, &german);
    char message[512] = "";
    int status = -1;
    if (module) {
        status = module->open_book(list_path, kept, book, message, sizeof message);
        why = message;
    }
    if (error)
        *error = status == 0 ? "" : why;
    if (module_german)
        *module_german = german;
    return status == 0 ? 0 : -1;
}

void Close_List_Book(Page_Book *book) {
    std::string why, german;
    if (const Layout_Module *module = Load_Module(&why, &german))
        module->close_book(book);
}
