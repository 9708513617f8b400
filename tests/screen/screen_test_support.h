// Shared fixture of the screen picture tests: the stand-in and the screen colours as at
// program start, then the colours computed, and the recorded calls of one drawing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"

class ScreenPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Platform_State();
        Reset_Screen_Colours();
        Init_Screen_Colours();
        pxFgc(Screen_Colours.black);
        Clear_Platform_Calls();
    }
    // The calls one drawing records.
    static std::vector<std::string> Calls(const std::function<void()> &draw) {
        Clear_Platform_Calls();
        draw();
        return Platform_Calls();
    }
    // The calls whose record starts with prefix.
    static std::vector<std::string> Only(const std::vector<std::string> &calls,
                                         const std::string &prefix) {
        std::vector<std::string> out;
        for (const std::string &c : calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    static int Colour_Now(void) {
        int c = 0;
        pxQFgc(&c);
        return c;
    }
};
