// The busy animation's thread: its frames, the stop that ends the pause at once and joins,
// and the box restored when the stop returns.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/busy_animation.h"

namespace {

// Guards frames_seen while the animation's thread runs. The tests read it without the lock only
// after Stop_Busy_Animation has joined that thread.
std::mutex frames_lock;
std::condition_variable frames_changed;
int frames_seen = 0;

// Runs on the animation's thread and wakes Wait_For_Frames after the new count is stored.
void Count_Frame(int frames) {
    std::lock_guard<std::mutex> hold(frames_lock);
    frames_seen = frames;
    frames_changed.notify_all();
}

struct Busy : ::testing::Test {
    void SetUp() override {
        Init_Grafik_Mode();
        frames_seen = 0;
        Set_Busy_Animation_Hook(Count_Frame);
        // Cleared last, so that the calls of the set-up are not in the log; the test of a stop
        // without a run expects it empty.
        Clear_Platform_Calls();
    }
    // Also runs when an ASSERT leaves a test before its stop, so no animation is carried into the
    // next test.
    void TearDown() override { Reset_Busy_Animation(); }
    // Waits for the animation's frame count by the hook, not by a fixed sleep.
    bool Wait_For_Frames(int n) {
        std::unique_lock<std::mutex> hold(frames_lock);
        // The condition is checked before waiting, so frames already counted are not missed. After
        // 20 seconds without enough frames the result is false and the test fails instead of
        // hanging.
        return frames_changed.wait_for(hold, std::chrono::seconds(20),
                                       [n] { return frames_seen >= n; });
    }
};

std::vector<std::string> Calls_Of(const std::vector<std::string> &calls, const char *name) {
    std::vector<std::string> found;
    // The bracket belongs to the prefix, so a call whose name merely begins with this name is not
    // taken.
    std::string prefix = std::string(name) + "(";
    for (const std::string &record : calls)
        if (record.compare(0, prefix.size(), prefix) == 0)
            found.push_back(record);
    return found;
}

TEST_F(Busy, Centred_Frames_And_Box_Restored_When_Stop_Returns) {
    // Here -1, -1 asks for the centred place; the second start below passes a real position, which
    // must not move the box.
    Start_Busy_Animation(-1, -1);
    int x = 0, y = 0;
    EXPECT_EQ(Is_Busy_Animation_Running(&x, &y), 1);
    EXPECT_EQ(x, 471);
    EXPECT_EQ(y, 343);
    Start_Busy_Animation(10, 10); // a second start does nothing
    Is_Busy_Animation_Running(&x, &y);
    EXPECT_EQ(x, 471);
    ASSERT_TRUE(Wait_For_Frames(2));
    auto start = std::chrono::steady_clock::now();
    Stop_Busy_Animation();
    // The stop ends the frame pause at once instead of sleeping.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    EXPECT_EQ(Is_Busy_Animation_Running(nullptr, nullptr), 0);
    // Copied after the stop, so the log holds the whole run, including the restored box.
    std::vector<std::string> calls = Platform_Calls();
    auto frames = Calls_Of(calls, "pxDrawPartialTransparentDIB");
    ASSERT_GE(frames.size(), 2u);
    // The picture's columns 1 to 84 go to 471 to 554, both ends included, so 84 pixels land
    // unscaled. The next frame starts 85 columns further on, at 86.
    EXPECT_EQ(frames[0], "pxDrawPartialTransparentDIB(\"Anima2.bmp\", 1, 1, 84, 84, 471, 343, "
                         "554, 426, 0, 0, 255, 255, 0)");
    EXPECT_EQ(frames[1], "pxDrawPartialTransparentDIB(\"Anima2.bmp\", 86, 1, 169, 84, 471, 343, "
                         "554, 426, 0, 0, 255, 255, 0)");
    // The box is put back after the last frame, and shown; nothing drawn after the stop.
    size_t restored = calls.size(), last_frame = 0;
    // Keeps the last index of each call. restored starts at calls.size(), which stands for "not
    // found" and fails the ASSERT_LT below.
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].rfind("Restore_Screen_Rectangle(", 0) == 0)
            restored = i;
        if (calls[i].rfind("pxDrawPartialTransparentDIB(", 0) == 0)
            last_frame = i;
    }
    ASSERT_LT(restored, calls.size());
    EXPECT_GT(restored, last_frame);
    EXPECT_EQ(calls.back(), "pxFlush()");
    int frames_at_stop = frames_seen;
    Clear_Platform_Calls();
    // A thread still drawing would fill the cleared log or raise the count during this wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(Platform_Calls().empty());
    EXPECT_EQ(frames_seen, frames_at_stop);
}

TEST_F(Busy, Stop_Without_Run_Returns_At_Once) {
    auto start = std::chrono::steady_clock::now();
    Stop_Busy_Animation();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_TRUE(Platform_Calls().empty());
}

TEST_F(Busy, Frames_Follow_The_Strip_And_Restart_After_Twelve) {
    Start_Busy_Animation(100, 200);
    // Thirteen frames are needed to see index 12, the first after the strip's end; more may be
    // drawn before the stop, hence the ASSERT_GE.
    ASSERT_TRUE(Wait_For_Frames(13));
    Stop_Busy_Animation();
    auto frames = Calls_Of(Platform_Calls(), "pxDrawPartialTransparentDIB");
    ASSERT_GE(frames.size(), 13u);
    // The twelfth frame starts at column 1 + 11 * 85 = 936 and ends at 936 + 83 = 1019.
    EXPECT_EQ(frames[11], "pxDrawPartialTransparentDIB(\"Anima2.bmp\", 936, 1, 1019, 84, 100, "
                          "200, 183, 283, 0, 0, 255, 255, 0)");
    EXPECT_EQ(frames[12], frames[0]);
}

} // namespace
