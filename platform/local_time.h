// Local calendar time of the machine, as the program reads it for protocols. Tests fix the
// time so that protocol lines come out the same on every run.
#pragma once

struct SYSTEMTIME {
    unsigned short wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

// The local time now, or the fixed time while one is set.
void GetLocalTime(SYSTEMTIME *time);

// Test side: every later GetLocalTime answers time (null: the clock again).
void Fix_Local_Time(const SYSTEMTIME *time);
// The clock again, as at program start.
void Reset_Local_Time(void);
