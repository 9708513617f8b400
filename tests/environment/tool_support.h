// Fake tools of the environment for the tests: small shell programs written into a
// temporary EXEC directory (run with an argument vector, never through a shell string), the
// window files by which a tool shows its window, and the records of the call log.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "tests/support/test_files.h"

namespace tool_support {

// EXEC, TEMP and the window folder in one temporary directory.
struct Tool_Environment {
    test_files::Temp_Directory dir;
    std::string exec, temp, windows;
    Tool_Environment() {
        exec = dir.File("exec");
        temp = dir.File("temp");
        windows = dir.File("windows");
        test_files::Make_Directories(exec);
        test_files::Make_Directories(temp);
        test_files::Make_Directories(windows);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        setenv("YRD_WINDOW_DIR", windows.c_str(), 1);
    }
    // A program of the EXEC directory: a shell script of the given body.
    void Program(const std::string &name, const std::string &body, unsigned mode = 0755) {
        std::string path = exec + "/" + name;
        test_files::Write_File(path, "#!/bin/sh\n" + body);
        chmod(path.c_str(), mode);
    }
    // A tool that shows its window (title in the window folder) for a while, doing body in
    // between; $W is its window file.
    void Tool(const std::string &name, const std::string &title, const std::string &body) {
        Program(name, "W=\"" + windows + "/" + name + "\"\nprintf '%s\\n' '" + title +
                          "' > \"$W.tmp\" && mv \"$W.tmp\" \"$W\"\n" + body +
                          "\nsleep 0.3\nrm -f \"$W\"\n");
    }
};

// The records of the call log whose call is name.
inline std::vector<std::string> Calls_Of(const char *name) {
    std::vector<std::string> found;
    std::string prefix = std::string(name) + "(";
    for (const std::string &record : Platform_Calls())
        if (record.compare(0, prefix.size(), prefix) == 0)
            found.push_back(record);
    return found;
}

} // namespace tool_support
