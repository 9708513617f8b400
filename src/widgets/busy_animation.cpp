// The busy animation: a thread draws the frames; the GUI thread starts and stops it.
#include "widgets/busy_animation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ruvowin.h"

namespace {

struct Busy_State {
    std::thread thread;
    std::atomic<int> running{0};
    std::mutex pause_lock;
    std::condition_variable pause;
    int x = 0, y = 0;
    std::atomic<Busy_Animation_Hook> hook{nullptr};
};

Busy_State busy;

void _Run_Busy_Animation(int x, int y) {
    Lock_Platform_Drawing();
    int saved = Save_Screen_Rectangle(x, y, x + 83, y + 83);
    Unlock_Platform_Drawing();
    int frames = 0;
    while (busy.running.load()) {
        for (int k = 0; k < 12 && busy.running.load(); ++k) {
            // One frame is one unit of drawing: the GUI thread never sees half of it.
            Lock_Platform_Drawing();
            int former = pxBuff(-1);
            Restore_Screen_Rectangle(saved);
            saved = Save_Screen_Rectangle(x, y, x + 83, y + 83);
            pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, 84 + 85 * k, 84, x, y,
                                        x + 83, y + 83, 0, 0, 255, 255, 0);
            pxBuff(former);
            pxFlsh();
            Unlock_Platform_Drawing();
            ++frames;
            Busy_Animation_Hook hook = busy.hook.load();
            if (hook)
                hook(frames);
            // A real pause (the virtual clock of a headless run would not pass), which the
            // stop ends at once.
            std::unique_lock<std::mutex> hold(busy.pause_lock);
            busy.pause.wait_for(hold, std::chrono::milliseconds(100),
                                [] { return !busy.running.load(); });
        }
    }
    Lock_Platform_Drawing();
    Restore_Screen_Rectangle(saved);
    pxFlsh();
    Unlock_Platform_Drawing();
}

} // namespace

void Start_Busy_Animation(int x, int y) {
    if (busy.thread.joinable())
        return;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    busy.x = x;
    busy.y = y;
    busy.running.store(1);
    busy.thread = std::thread(_Run_Busy_Animation, x, y);
}

void Stop_Busy_Animation(void) {
    if (!busy.thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> hold(busy.pause_lock);
        busy.running.store(0);
    }
    busy.pause.notify_all();
    busy.thread.join();
}

int Is_Busy_Animation_Running(int *x, int *y) {
    if (x)
        *x = busy.x;
    if (y)
        *y = busy.y;
    return busy.running.load();
}

void Set_Busy_Animation_Hook(Busy_Animation_Hook hook) {
    busy.hook.store(hook);
}

void Reset_Busy_Animation(void) {
    Stop_Busy_Animation();
    busy.x = busy.y = 0;
    busy.hook.store(nullptr);
}
