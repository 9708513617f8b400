// The busy animation under ThreadSanitizer (built and run by scripts/test, not by CMake): the
// GUI thread draws and reads the call log while the animation's thread draws its frames;
// three start-stop rounds, each stopped after two frames counted by the hook.
#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/busy_animation.h"

static std::atomic<int> frames_seen{0};

static void Count_Frame(int frames) {
    frames_seen.store(frames);
}

int main() {
    // The frames are counted from the call log, which a program keeps only when asked.
    Keep_Platform_Calls(1);
    Init_Grafik_Mode();
    for (int round = 0; round < 3; ++round) {
        frames_seen.store(0);
        Set_Busy_Animation_Hook(Count_Frame);
        Start_Busy_Animation(-1, -1);
        while (frames_seen.load() < 2) {
            pxFgc(round);
            pxRect(0, 0, 5, 5);
            (void)Platform_Calls();
            std::this_thread::yield();
        }
        Stop_Busy_Animation();
    }
    Reset_Busy_Animation();
    int frames = Count_Platform_Calls("pxDrawPartialTransparentDIB");
    printf("busy animation under ThreadSanitizer: %d frames\n", frames);
    return frames >= 6 ? 0 : 1;
}
