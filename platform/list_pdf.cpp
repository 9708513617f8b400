#include "platform/list_pdf.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/files.h"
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

/*
 * The layout's own reasons are English sentences of a few forms: the reader's "line <n>:
 * <what>" for a damaged list, "cannot lay out the pages", "the PDF <file> would replace the
 * list itself", "cannot read <list>" and "cannot write <pdf>: <the drawing library's status>".
 * Each has its German here; the list's line is the one detail kept.
 */
std::string List_Layout_German_Reason(int system_error, const std::string &error) {
    if (system_error)
        return OS_German_Error_Text(system_error);
    auto starts = [&error](const char *head) { return error.rfind(head, 0) == 0; };
    if (starts("line ")) {
        const size_t digits = error.find_first_not_of("0123456789", 5);
        if (digits != std::string::npos && digits > 5 && error.compare(digits, 1, ":") == 0)
            return "die Liste ist beschädigt (Zeile " + error.substr(5, digits - 5) + ")";
        return "die Liste ist beschädigt";
    }
    if (starts("cannot lay out the pages"))
        return "die Seiten können nicht gesetzt werden";
    if (starts("the PDF ") && error.find(" would replace the list itself") != std::string::npos)
        return "die PDF-Datei ist die Liste selbst unter einem anderen Namen";
    if (starts("cannot read "))
        return "die Liste kann nicht gelesen werden";
    if (starts("cannot write "))
        return "die PDF-Datei kann nicht geschrieben werden (Fehler der Grafikbibliothek)";
    return "Fehler des Layouts der Liste";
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
