// The written list shown and printed. The list layout lays it out: the preview shows its pages
// in the window presenter's viewer, printing hands its PDF (beside the list) to the system's
// print spooler, or names the PDF when there is none. Without a window both only write the
// PDF: a run without a user neither opens windows nor prints.
#include "platform/platform_internal.h"
#include "platform/presenter.h"
#include "platform/ruvowin.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/list_pdf.h"

extern "C" char **environ;

static void _Box(const char *title, const std::vector<std::string> &lines) {
    Init_Message();
    Set_Message_Title(title);
    for (const std::string &line : lines)
        Fill_Message(line.c_str());
    Draw_Message();
}

static double _Now(void) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs a program looked up on PATH with the argument vector, in the "C" locale (its answers
// are read); its standard output goes to out. The exit status, or -1 when it could not be
// started, was ended by a signal, or had to be ended after seconds.
static int _Run(const std::vector<std::string> &arguments, std::string *out, double seconds) {
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char **v = environ; *v; ++v)
        if (strncmp(*v, "LC_ALL=", 7) != 0 && strncmp(*v, "LANGUAGE=", 9) != 0)
            variables.push_back(*v);
    variables.push_back("LC_ALL=C");
    std::vector<char *> envp;
    for (std::string &v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    fflush(nullptr);
    pid_t pid;
    int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (started != 0) {
        close(pipe_ends[0]);
        return -1;
    }
    double end = _Now() + seconds;
    bool open = true, exited = false, late = false;
    int status = 0;
    for (;;) {
        if (open) {
            pollfd p = {pipe_ends[0], POLLIN, 0};
            if (poll(&p, 1, 50) > 0) {
                char buffer[1024];
                ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
                if (n > 0 && out && out->size() < 65536)
                    out->append(buffer, size_t(n));
                open = n > 0 || (n < 0 && errno == EINTR);
            }
        } else if (!exited) {
            usleep(10000);
        }
        if (!exited && waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            // What a program it started may keep open is read only a little longer.
            end = std::min(end, _Now() + 0.5);
        }
        if (exited && !open)
            break;
        if (_Now() > end) {
            if (!exited) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                late = true;
            }
            break;
        }
    }
    close(pipe_ends[0]);
    // 127: the program could not be run (what a late-reporting start leaves).
    if (late || !WIFEXITED(status) || WEXITSTATUS(status) == 127)
        return -1;
    return WEXITSTATUS(status);
}

static bool _On_Path(const char *program) {
    const char *path = getenv("PATH");
    std::string folders = path ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string folder = folders.substr(start, end - start);
        std::string file = (folder.empty() ? "." : folder) + "/" + program;
        struct stat st;
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// A spooler takes the print when it names a default destination, or when lp is there and
// the scheduler answers (lp then finds the destination itself, or says why not).
static bool _Spooler_Configured(void) {
    std::string answer;
    if (_Run({"lpstat", "-d"}, &answer, 10) == 0 &&
        answer.find("system default destination:") != std::string::npos)
        return true;
    if (!_On_Path("lp"))
        return false;
    answer.clear();
    return _Run({"lpstat", "-r"}, &answer, 10) == 0 &&
           answer.find("scheduler is running") != std::string::npos;
}

// A box's lines: the head, the file it names and why.
static std::vector<std::string> _Lines(const char *head, const std::string &file,
                                       const std::vector<std::string> &why) {
    std::vector<std::string> lines = {head, file};
    lines.insert(lines.end(), why.begin(), why.end());
    return lines;
}

// Why a list was not laid out, in German (the layout's own reasons too). A missing or damaged
// layout module is named with the module and what is wrong with it, on a line of its own, so
// that the user knows which file to put back.
static std::vector<std::string> _Layout_Reason(int system_error, const std::string &error,
                                               const std::string &module_german) {
    if (!module_german.empty())
        return {OS_German_Error_Text(ELIBACC), module_german};
    return {List_Layout_German_Reason(system_error, error)};
}

// A PDF written whose folder's names could not be written to disk.
static void _Unsynced_Pdf_Box(const char *title, const std::string &pdf) {
    const size_t slash = pdf.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : pdf.substr(0, slash);
    _Box(title, {"Die PDF-Datei ist geschrieben, aber der Ordner", folder,
                 "konnte nicht auf den Datenträger geschrieben werden;",
                 "nach einem Absturz kann die ältere PDF-Datei zurückkehren."});
}

static std::string _File_Name(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pages the viewer keeps in memory at most (about half a megabyte each).
static const int Viewer_Pages_Kept = 40;

void Quick_OLI_View(const char *component, const char *list) {
    Record_Platform_Call("Quick_OLI_View", "%s, %s", Quote_Platform_Text(component).c_str(),
                         Quote_Platform_Text(list).c_str());
    const std::string path = list ? list : "";
    const Window_Presenter *w = Active_Window_Presenter();
    std::string error;
    std::string module_german;
    if (!w || !w->view_pages) {
        std::string pdf;
        int system_error = 0, folder_error = 0;
        int written = Write_List_Pdf(path.c_str(), nullptr, &pdf, &error, &system_error,
                                     &folder_error, &module_german);
        if (!w)
            return;
        if (written != 0) {
            _Box("Vorschau", _Lines("Die Liste kann nicht angezeigt werden:", path,
                                    _Layout_Reason(system_error, error, module_german)));
            return;
        }
        if (folder_error)
            _Unsynced_Pdf_Box("Vorschau", pdf);
        _Box("Vorschau", {"Die Liste wurde als PDF geschrieben:", pdf});
        return;
    }
    Page_Book book = {};
    if (Open_List_Book(path.c_str(), Viewer_Pages_Kept, &book, &error, &module_german) != 0) {
        _Box("Vorschau", _Lines("Die Liste kann nicht angezeigt werden:", path,
                                _Layout_Reason(0, error, module_german)));
        return;
    }
    book.wait = !Event_Script_Running();
    std::string title = "Vorschau - " + _File_Name(path);
    w->view_pages(title.c_str(), &book);
    Close_List_Book(&book);
}

void Quick_OLI_Print(const char *component, const char *list) {
    Record_Platform_Call("Quick_OLI_Print", "%s, %s", Quote_Platform_Text(component).c_str(),
                         Quote_Platform_Text(list).c_str());
    const std::string path = list ? list : "";
    std::string pdf, error, module_german;
    int system_error = 0, folder_error = 0;
    int written = Write_List_Pdf(path.c_str(), nullptr, &pdf, &error, &system_error, &folder_error,
                                 &module_german);
    if (!Active_Window_Presenter())
        return;
    if (written != 0) {
        // Without the module no PDF was named: the list is.
        _Box("drucken",
             _Lines("Die Liste kann nicht als PDF geschrieben werden:", pdf.empty() ? path : pdf,
                    _Layout_Reason(system_error, error, module_german)));
        return;
    }
    if (folder_error)
        _Unsynced_Pdf_Box("drucken", pdf);
    if (!_Spooler_Configured()) {
        _Box("drucken", {"Die Liste wurde als PDF geschrieben:", pdf});
        return;
    }
    // A name beginning with '-' would be taken for an option.
    std::string file = pdf[0] == '-' ? "./" + pdf : pdf;
    int status = _Run({"lp", file}, nullptr, 60);
    if (status == 0)
        return;
    std::string why = status < 0 ? "lp konnte nicht ausgeführt werden."
                                 : "lp endete mit dem Status " + std::to_string(status) + ".";
    _Box("drucken", {"Die Liste konnte nicht gedruckt werden:", pdf, why});
}
