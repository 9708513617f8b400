// Fuzz target of the event-script file: any bytes split into lines by the script reader (lines
// of any length, an overlong one skipped whole) and queued; then the queued input is taken by
// the waits until it is used up.
#include <cstdint>
#include <cstdio>

#include "platform/platform_internal.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Reset_Platform_Script();
    Clear_Platform_Calls();
    _Reset_Input_State();
    _Reset_Message_State();
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    _Read_Event_Script(file, "fuzz");
    fclose(file);
    for (int i = 0; i < 64; i++) {
        if (hitkey() >= 0)
            getkey();
        else
            GetYRDMessage(YRD_LEFT_DOWN | YRD_LEFT_UP | YRD_MOVE | YRD_KEY, nullptr);
    }
    return 0;
}
