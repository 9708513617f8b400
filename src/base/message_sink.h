// Message sink: how the foundation and the output-list writer tell the user something (an
// allocation failure before the end, a data file of a newer version, an unreadable backup, a
// table or graphic that cannot be written) without knowing the layer that shows it. The
// widget toolkit's message router registers itself at start-up (Register_Message_Router,
// called by main and by the tests' fresh-process set-up); these layers never call it
// directly. Without a registered sink a text goes to a message box titled "Meldung".
#pragma once

// The calls of a sink, each on a formatted text that is shown as it stands.
struct Message_Sink {
    // Shows the text where the current mode says.
    void (*route)(const char *text);
    // Shows it in the given mode for this text only; 1 when shown, 0 while messages are off.
    int (*route_with_mode)(int mode, const char *text);
    // Sets the mode of the later texts; returns it.
    int (*set_mode)(int mode);
    // Shows it as an error in the current mode; 1 when shown, 0 while messages are off.
    int (*report_error)(const char *text);
};

// Registers the sink (held, not copied); nullptr: none.
void Set_Message_Sink(const Message_Sink *sink);
const Message_Sink *Get_Message_Sink(void);

void Sink_Message(const char *text);
int Sink_Message_With_Mode(int mode, const char *text);
int Set_Sink_Message_Mode(int mode);
int Sink_Error_Message(const char *text);

// A message box with its title: the text's lines ("\n" breaks them, as the GUI library's
// one-text box breaks them) under the title, with OK. Every box the program shows has a
// title that says what it speaks of; the one-text box of the GUI library has none.
void Show_Titled_Box(const char *title, const char *text);
