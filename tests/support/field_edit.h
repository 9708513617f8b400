// What the window shows of a number field's edit, read from the recorded platform calls: the
// text the field draws first after its editor closed, and the hint boxes (title and lines).
#pragma once
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace test_field_edit {

// The text of the first drawing at the place of the field the first edit opened (the editor
// opens 8 pixels left of the field's text and 14 above its baseline); "(not drawn)" without one.
inline std::string Drawn_After_The_Edit(const std::vector<std::string> &calls) {
    size_t i = 0;
    int x = 0, y = 0;
    for (; i < calls.size(); i++)
        if (sscanf(calls[i].c_str(), "Short_Edit_Float(%d, %d,", &x, &y) == 2)
            break;
    char place[48];
    snprintf(place, sizeof place, "pxText(%d, %d, \"", x + 8, y + 14);
    for (; i < calls.size(); i++)
        if (calls[i].rfind(place, 0) == 0)
            return calls[i].substr(strlen(place), calls[i].rfind('"') - strlen(place));
    return "(not drawn)";
}

// The boxes' titles and lines as recorded: "Set_Message_Title(\"...\")", "Fill_Message(\"...\")".
inline std::vector<std::string> Box_Texts(const std::vector<std::string> &calls) {
    std::vector<std::string> texts;
    for (const std::string &call : calls)
        if (call.rfind("Set_Message_Title(", 0) == 0 || call.rfind("Fill_Message(", 0) == 0)
            texts.push_back(call);
    return texts;
}

} // namespace test_field_edit
