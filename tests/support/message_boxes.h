// The message boxes a test made the program show, read from the platform's call log: each box
// as its title and lines, "Querschnitt|Stütze: Fehler bei der Profilauswahl". A box without a
// title begins with "|" (the GUI library's one-text box has none).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/recording.h"

namespace test_files {

// The boxes shown or asked since the log was last cleared, oldest first.
inline std::vector<std::string> Shown_Message_Boxes() {
    std::vector<std::string> boxes;
    std::string title, lines;
    bool open = false;
    auto quoted = [](const std::string &call, size_t name) {
        return call.substr(name + 2, call.size() - name - 4);
    };
    for (const std::string &call : Platform_Calls()) {
        if (call == "Init_Message()") {
            title.clear();
            lines.clear();
            open = true;
        } else if (open && call.rfind("Set_Message_Title(\"", 0) == 0) {
            title = quoted(call, strlen("Set_Message_Title"));
        } else if (open && call.rfind("Fill_Message(\"", 0) == 0) {
            lines += "|" + quoted(call, strlen("Fill_Message"));
        } else if (open && (call == "Draw_Message()" || call == "Show_Message()" ||
                            call.rfind("Answer_is_Yes(", 0) == 0)) {
            boxes.push_back(title + lines);
            open = false;
        } else if (call.rfind("PrintMessage(\"", 0) == 0) {
            boxes.push_back("|" + quoted(call, strlen("PrintMessage")));
        }
    }
    return boxes;
}

// The last box shown, "" when none was.
inline std::string Last_Message_Box() {
    const std::vector<std::string> boxes = Shown_Message_Boxes();
    return boxes.empty() ? std::string() : boxes.back();
}

// The last box shown under the title, "" when none was.
inline std::string Last_Message_Box(const std::string &title) {
    const std::vector<std::string> boxes = Shown_Message_Boxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (box->rfind(title + "|", 0) == 0 || *box == title)
            return *box;
    return std::string();
}

} // namespace test_files
