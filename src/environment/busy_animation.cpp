// Stand-in of the busy animation: records only.
#include "environment/busy_animation.h"

// Keeps a started flag and the last start position. Stopping clears only the flag, so the position
// can still be read afterwards.
static int running = 0, at_x = 0, at_y = 0;

void Reset_Busy_Animation(void) {
    running = at_x = at_y = 0;
}

void Start_Busy_Animation(int x, int y) {
    running = 1;
    at_x = x;
    at_y = y;
}

void Stop_Busy_Animation(void) {
    running = 0;
}

int Is_Busy_Animation_Running(int *x, int *y) {
    if (x)
        *x = at_x;
    if (y)
        *y = at_y;
    return running;
}
