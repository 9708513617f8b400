#include "base/message_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording.h"
#include "tests/support/message_boxes.h"

namespace {

// What the recording sink was given, one line per call.
std::vector<std::string> sunk;

void Record_Route(const char *text) {
    sunk.push_back(std::string("route ") + text);
}
int Record_Route_With_Mode(int mode, const char *text) {
    sunk.push_back("mode " + std::to_string(mode) + " " + text);
    return 7;
}
int Record_Set_Mode(int mode) {
    sunk.push_back("set " + std::to_string(mode));
    return mode + 100;
}
int Record_Error(const char *text) {
    sunk.push_back(std::string("error ") + text);
    return 9;
}
const Message_Sink Recording_Sink = {Record_Route, Record_Route_With_Mode, Record_Set_Mode,
                                     Record_Error};

} // namespace

// Each call reaches its own entry of the registered sink with the text as it stands (a
// percent sign is no format here), and the sink's results come back.
TEST(Message_Sink, Calls_Reach_The_Registered_Sink_In_Order) {
    sunk.clear();
    Set_Message_Sink(&Recording_Sink);
    EXPECT_EQ(Get_Message_Sink(), &Recording_Sink);
    Clear_Platform_Calls();
    Sink_Message("100 % belegt");
    EXPECT_EQ(Sink_Message_With_Mode(3, "Datei %s"), 7);
    EXPECT_EQ(Set_Sink_Message_Mode(0), 100);
    EXPECT_EQ(Sink_Error_Message("nicht lesbar"), 9);
    EXPECT_EQ(sunk, (std::vector<std::string>{"route 100 % belegt", "mode 3 Datei %s", "set 0",
                                              "error nicht lesbar"}));
    // Nothing went past the sink to the message box.
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 0);
}

// Without a sink (a program that registers none) every text still reaches the user, in a
// message box titled as a plain message, and the mode call changes nothing.
TEST(Message_Sink, Without_A_Sink_Texts_Go_To_The_Message_Box) {
    Set_Message_Sink(nullptr);
    Clear_Platform_Calls();
    Sink_Message("eins");
    EXPECT_EQ(Sink_Message_With_Mode(2, "zwei"), 1);
    EXPECT_EQ(Set_Sink_Message_Mode(2), 2);
    EXPECT_EQ(Sink_Error_Message("drei"), 1);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 3);
    EXPECT_EQ(test_files::Shown_Message_Boxes(),
              (std::vector<std::string>{"Meldung|eins", "Meldung|zwei", "Meldung|drei"}));
}
