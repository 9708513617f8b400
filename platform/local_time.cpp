// Local time through localtime_r, unless a test fixed it.
#include "platform/local_time.h"

#include <cstring>
#include <ctime>
#include <sys/time.h>

namespace {
// Alone decides whether fixed_time is used, so even an all-zero time can be fixed.
bool fixed_set = false;
SYSTEMTIME fixed_time;
} // namespace

void GetLocalTime(SYSTEMTIME *time) {
    if (!time)
        return;
    if (fixed_set) {
        *time = fixed_time;
        return;
    }
    struct timeval now;
    // One reading gives seconds and microseconds, so the milliseconds belong to the same second.
    gettimeofday(&now, nullptr);
    time_t seconds = now.tv_sec;
    struct tm parts;
    memset(&parts, 0, sizeof parts);
    localtime_r(&seconds, &parts);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
    time->wYear = (unsigned short)(parts.tm_year + 1900);
    time->wMonth = (unsigned short)(parts.tm_mon + 1);
    time->wDayOfWeek = (unsigned short)parts.tm_wday;
    time->wDay = (unsigned short)parts.tm_mday;
    time->wHour = (unsigned short)parts.tm_hour;
    time->wMinute = (unsigned short)parts.tm_min;
    time->wSecond = (unsigned short)parts.tm_sec;
    // Cut off, not rounded: 999999 microseconds give 999, never 1000.
    time->wMilliseconds = (unsigned short)(now.tv_usec / 1000);
}

void Fix_Local_Time(const SYSTEMTIME *time) {
    // Null only drops the flag; the old fixed_time stays, unread.
    fixed_set = time != nullptr;
    if (time)
        fixed_time = *time;
}

void Reset_Local_Time(void) {
    fixed_set = false;
    memset(&fixed_time, 0, sizeof fixed_time);
}
