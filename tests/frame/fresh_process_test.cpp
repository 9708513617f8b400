// The reset every test starts with: state left behind by one test is gone for the next.
#include "tests/support/fresh_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/run_mode.h"
#include "frame/catalogue.h"
#include "oli/headings.h"
#include "oli/list_file.h"
#include "platform/recording.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "tests/frame/frame_fixture.h"
#include "widgets/message.h"

namespace {

using frame_test::Frame_Test;
using Fresh_Process = Frame_Test;

TEST_F(Fresh_Process, ResetUndoesWhatATestLeaves) {
    // What the tests named in the bug reports left behind, and a few more.
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    Oli_Layout.right_margin = 1.5f;
    Init_Oli_Table_Colours();
    int changed[OLI_TABLE_COLOUR_COUNT];
    getOLITableColours(changed);
    Set_Message_Mode(MESSAGE_MODE_CONSOLE);
    Push_Scripted_Answer(1);
    Refresh_Mode = 1;
    Init_Grafik_Mode();

    test_support::Reset_Process_State();

    Catalogue_Entry entry = {};
    entry.id = 433;
    EXPECT_NE(Copy_Catalogue_Entry_By_Id(&entry), 0); // no catalogue any more
    EXPECT_EQ(Oli_Layout.right_margin, 0.0f);
    int fresh[OLI_TABLE_COLOUR_COUNT];
    getOLITableColours(fresh);
    EXPECT_NE(fresh[0], changed[0]);
    Init_Oli_Table_Colours(); // the once-per-run colours are set again
    getOLITableColours(fresh);
    EXPECT_EQ(fresh[0], changed[0]);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_BOX);
    Init_Message();
    EXPECT_EQ(Answer_is_Yes(), 0); // the queued answer is gone
    EXPECT_EQ(Refresh_Mode, 0);
    EXPECT_EQ(NPIXEL_X, 0);
}

} // namespace
