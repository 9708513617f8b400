// Output-list library: the printed length of marked-up texts.
#include "platform/ruvogrft.h"
#include "platform/platform_internal.h"

// MT_String_Length: the length of the text as printed, which is the length of the text with
// its mark-up stripped. The byte 0xCE and the byte after it print nothing; 0xCE '{' starts a
// group that prints nothing up to and including its '}', but a line feed inside the group
// ends it and is counted. An escape or an open group at the very end ends the text.
int MT_String_Length(const char *text)
{
    Record_Platform_Call("MT_String_Length", "%s", Quote_Platform_Text(text).c_str());
    if (!text)
        return 0;
    int length = 0;
    const unsigned char *p = (const unsigned char *)text;
    while (*p) {
        if (*p != 0xCE) {
            length++;
            p++;
            continue;
        }
        if (p[1] == 0)
            break;
        if (p[1] != '{') {
            p += 2;
            continue;
        }
        p += 2;
        while (*p && *p != '}' && *p != '\n')
            p++;
        if (*p == '}')
            p++;
    }
    return length;
}
