// Error and note lines shared by the fastener and weld checks.
#include "fastener/fastener_internal.h"

#include <cmath>

#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Both outputs are optional, yet the result is 1 even when neither is written, so a silent run
// still counts the error.
int _Fastener_Error_Box(FILE *list, int show_box, const char *list_text, const char *box_text) {
    if (list)
        Write_Oli_Text(list, "%s%s %s\n", Oli_Line_Prefix, list_text, Get_Red_Exclamation_Mark());
    if (show_box)
        Show_Box_Message("%s", box_text);
    return 1;
}

int _Fastener_Error(FILE *list, int show_box, const char *text) {
    return _Fastener_Error_Box(list, show_box, text, text);
}

void _Fastener_Note(FILE *list, const char *text) {
    if (list)
        Write_Oli_Text(list, "%s%s %s\n", Oli_Line_Prefix, text, Get_Blue_Exclamation_Mark());
}

// Negative factors count as missing too, while 0.001 itself passes.
int _Factor_Missing(double gamma) {
    return gamma < 0.001;
}

// Without the rounding, repeated shifts such as +0.3 and -0.3 could leave a binary remainder in
// the indent.
void _Shift_Oli_Indent(double cm) {
    double indent = Get_Oli_Left_Indent() + cm;
    Set_Oli_Left_Indent(std::round(indent * 1000.0) / 1000.0);
}
