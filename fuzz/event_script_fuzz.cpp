// Fuzz target of the event-script lines: any bytes, split into lines and queued as the
// script reader queues them; then the queued input is taken by the waits until it is used up.
#include <cstdint>
#include <string>

#include "platform/platform_internal.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The script queue, the input and the message log are all the waits touch; the
    // whole platform reset would also repaint the review canvas, by far the dearest part.
    Reset_Platform_Script();
    Clear_Platform_Calls();
    _Reset_Input_State();
    _Reset_Message_State();
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        Push_Scripted_Line(text.substr(start, end - start).c_str());
        start = end + 1;
    }
    for (int i = 0; i < 64; i++) {
        if (hitkey() >= 0)
            getkey();
        else
            GetYRDMessage(YRD_LEFT_DOWN | YRD_LEFT_UP | YRD_MOVE | YRD_KEY, nullptr);
    }
    return 0;
}
