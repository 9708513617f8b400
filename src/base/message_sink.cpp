// Message sink: the registered sink, or a message box.
#include "base/message_sink.h"

#include <string>

#include "platform/ruvowin.h"

// Only the pointer is kept, so the sink must stay alive until another one or nullptr replaces it.
static const Message_Sink *Registered_Sink = nullptr;

void Show_Titled_Box(const char *title, const char *text) {
    Init_Message();
    Set_Message_Title(title ? title : "");
    const std::string all = text ? text : "";
    size_t start = 0;
    // A final line break adds no empty line: "a\n\nb" fills "a", "" and "b", but "a\n" leaves
    // start at 2, the size, and fills only "a". A null or empty text fills nothing, yet the box is
    // still drawn.
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        Fill_Message(all.substr(start, end - start).c_str());
        start = end + 1;
    }
    Draw_Message();
}

// Without a sink (a program that registers none) a text is a plain message.
static void _Show_Plain(const char *text) {
    Show_Titled_Box("Meldung", text);
}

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
        _Show_Plain(text);
}

int Sink_Message_With_Mode(int mode, const char *text) {
    if (Registered_Sink)
        return Registered_Sink->route_with_mode(mode, text);
    // The mode has no effect here, since the box knows no modes.
    _Show_Plain(text);
    return 1;
}

// Without a sink the mode is handed back but not stored, so a sink registered later does not learn
// of it.
int Set_Sink_Message_Mode(int mode) {
    return Registered_Sink ? Registered_Sink->set_mode(mode) : mode;
}

int Sink_Error_Message(const char *text) {
    if (Registered_Sink)
        return Registered_Sink->report_error(text);
    _Show_Plain(text);
    return 1;
}
