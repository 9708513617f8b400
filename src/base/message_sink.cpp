// Message sink: the registered sink, or the GUI library's message box.
#include "base/message_sink.h"

#include "platform/ruvowin.h"

static const Message_Sink *Registered_Sink = nullptr;

void Set_Message_Sink(const Message_Sink *sink) {
    Registered_Sink = sink;
}

const Message_Sink *Get_Message_Sink(void) {
    return Registered_Sink;
}

void Sink_Message(const char *text) {
    if (Registered_Sink)
        Registered_Sink->route(text);
    else
        PrintMessage(text);
}

int Sink_Message_With_Mode(int mode, const char *text) {
    if (Registered_Sink)
        return Registered_Sink->route_with_mode(mode, text);
    PrintMessage(text);
    return 1;
}

int Set_Sink_Message_Mode(int mode) {
    return Registered_Sink ? Registered_Sink->set_mode(mode) : mode;
}

int Sink_Error_Message(const char *text) {
    if (Registered_Sink)
        return Registered_Sink->report_error(text);
    PrintMessage(text);
    return 1;
}
