// Test support of the fastener tests: every test starts from a fresh process state
// (annex, refresh mode, paragraph writer, platform call log) and can capture what a
// print writes into an output list.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/run_mode.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

class Fastener_Fixture : public ::testing::Test {
  protected:
    void SetUp() override { Reset_State(); }
    void TearDown() override { Reset_State(); }

    static void Reset_State() {
        Reset_NAD_State();
        Refresh_Mode = 0;
        Ec3_Condition_Flag = 0;
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        Clear_Platform_Calls();
    }

    // The annex variant as the EN 1993 block reports it (non-zero: German annex).
    static void Set_Annex_Variant(int variant) { Get_EC3_Parameters()->variant = variant; }

    // Everything the calls write into a fresh list, the last paragraph closed.
    static std::string Listed(const std::function<void(FILE *)> &prints) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            prints(list);
            Close_Oli_Paragraph(list);
        });
    }

    static int Boxes() { return (int)test_files::Shown_Message_Boxes().size(); }
};

inline bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}
