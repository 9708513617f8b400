// The busy animation of the wait box. Until the screen effects are built this stand-in only
// records that the animation was started (where) and stopped; it runs no thread.
#pragma once

void Start_Busy_Animation(int x, int y);
void Stop_Busy_Animation(void);
// 1 while started and not stopped; the position of the last start.
int Is_Busy_Animation_Running(int *x, int *y);

// Test support: not running.
void Reset_Busy_Animation(void);
