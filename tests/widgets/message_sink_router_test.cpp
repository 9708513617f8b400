#include <gtest/gtest.h>

#include <string>

#include "base/message_sink.h"
#include "widgets/message.h"
#include "widgets/message_internal.h"

// The router registered at start-up (the fresh process does as main does) takes the
// foundation's texts: as they stand (a percent sign stays), an error wrapped as its own
// errors are, a mode for one text only or kept for the texts after it.
TEST(Message_Sink_Router, The_Registered_Router_Takes_The_Sinks_Texts) {
    Register_Message_Router();
    int list = Open_Message_List();
    Select_Message_List(list);
    Set_Sink_Message_Mode(MESSAGE_MODE_COLLECT);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_COLLECT);
    Sink_Message("100 % belegt");
    EXPECT_EQ(Sink_Error_Message("Datensatz nicht lesbar"), 1);
    EXPECT_EQ(Sink_Message_With_Mode(MESSAGE_MODE_DISCARD, "verworfen"), 1);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_MODE_COLLECT);
    ASSERT_EQ(_Message_List_Entry_Count(list), 2);
    EXPECT_STREQ(_Message_List_Entry(list, 0), "100 % belegt\n");
    EXPECT_STREQ(_Message_List_Entry(list, 1), "^bFEHLER: Datensatz nicht lesbar!\n");
    // Messages off: the router shows nothing and says so.
    Disable_Messages();
    EXPECT_EQ(Sink_Message_With_Mode(MESSAGE_MODE_COLLECT, "still"), 0);
    EXPECT_EQ(Sink_Error_Message("still"), 0);
    EXPECT_EQ(_Message_List_Entry_Count(list), 2);
}
