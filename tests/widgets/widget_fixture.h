// Test support of the widget tests: a window and one sheet to put areas on, scripted input,
// and a look at the recorded pixel calls.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace widget_test {

struct Sheet : ::testing::Test {
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
    }
};

// Queues input lines ("click 10 20", "key Enter", ...).
inline void Queue(std::initializer_list<const char *> lines) {
    for (const char *line : lines)
        EXPECT_EQ(Push_Scripted_Line(line), 0) << line;
}

// Records of one call name, in order.
inline std::vector<std::string> Calls_Of(const char *name) {
    std::vector<std::string> found;
    std::string prefix = std::string(name) + "(";
    for (const std::string &record : Platform_Calls())
        if (record.compare(0, prefix.size(), prefix) == 0)
            found.push_back(record);
    return found;
}

// 1 when a record equal to call was made.
inline bool Called(const std::string &call) {
    for (const std::string &record : Platform_Calls())
        if (record == call)
            return true;
    return false;
}

} // namespace widget_test
