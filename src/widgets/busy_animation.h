// The busy animation of the wait box: twelve frames of "Anima2.bmp" in an 84 x 84 box, drawn
// by a thread of its own every 100 ms until it is stopped. The stop joins the thread, so the
// box is restored when it returns.
#pragma once

// Starts the animation with the box's top left at (x, y); a negative x or y centres it.
// A second start while it runs does nothing.
void Start_Busy_Animation(int x, int y);
// Stops it at once (the pause between frames ends) and waits until the box is restored;
// without a running animation it returns at once.
void Stop_Busy_Animation(void);
// 1 while started and not stopped; the position of the box.
int Is_Busy_Animation_Running(int *x, int *y);

// Test support: called from the animation thread after every frame with the count of
// frames drawn so far (nullptr: none).
typedef void (*Busy_Animation_Hook)(int frames);
void Set_Busy_Animation_Hook(Busy_Animation_Hook hook);
// Stops a running animation and forgets position and hook.
void Reset_Busy_Animation(void);
