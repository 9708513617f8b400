// User remarks. A line is cut where the text first grows wider than the wrap width, after
// the last blank before that place, or hard at it inside a long word. Every line takes at
// least one character (a width below the first character's would loop forever otherwise),
// and no line is longer than the 310 characters of the line buffer.
#include "environment/user_remarks.h"

#include <cstring>

#include "base/memory.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "widgets/text_block.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

// Wraps text to a pixel width, for the output list or for a view area, and runs the sheet in which
// the user edits it. _Next_Line measures one line and tells where the text goes on; the list
// writer and the view-area writer both loop over it until the text is used up. Widths depend on
// the raster font in force, so the font has to be chosen before wrapping. The wrap width is shared
// state: the two remarks printers set their own value and leave it in force for later calls. The
// line buffer holds 310 characters plus a line feed and the terminator.
enum { _LINE_LIMIT = 310, _LINE_BUFFER = 312 };

static int _wrap_width = 600;
// The sheet's centre, kept from one opening to the next; negative means it is still to be taken
// from the screen size.
static int _centre_x = -1, _centre_y = -1;
// Colour indices looked up at the first opening of the sheet; -1 makes the next opening look them
// up again.
static int _background = -1, _white = -1;

void Set_Wrap_Width(int pixels) {
    _wrap_width = pixels;
}

int Get_Wrap_Width(void) {
    return _wrap_width;
}

void Reset_User_Remarks(void) {
    _wrap_width = 600;
    _centre_x = _centre_y = -1;
    _background = _white = -1;
}

// Width is the distance between the left and right extents of the first n characters. The zero
// case serves _Next_Line, which begins measuring with no characters.
static int _Width(const char *text, int n) {
    if (n <= 0)
        return 0;
    int left = 0, right = 0;
    pxQTxX(text, n, &left, &right);
    return right - left;
}

// The next line of text at the width: its length, and where the text goes on (a line feed
// right behind the line is passed over).
static int _Next_Line(const char *text, int width, const char **rest) {
    // The text must not be empty or begin with a line feed; both callers handle these cases
    // before. The loop looks one character ahead for the end or a line feed, so a returned line
    // holds no line feed.
    int k = 0, length = -1, limited = 0;
    while (_Width(text, k) <= width) {
        if (text[k + 1] == '\0' || text[k + 1] == '\n') {
            length = k + 1;
            break;
        }
        if (k + 1 >= _LINE_LIMIT) {
            limited = 1; // as wide as the line buffer allows: cut as at the width
            k = _LINE_LIMIT;
            break;
        }
        k++;
    }
    if (length < 0) {
        int blank = 0;
        // Looks backwards for a blank, which stays at the end of the line. If "one two three"
        // first gets too wide at k = 9, the blank at 7 gives length 8, and the next line starts
        // with "three". At the buffer limit the search starts one place lower, or a blank at 310
        // would give 311 characters. A blank at index 0 is not counted.
        for (int i = limited ? k - 1 : k; i >= 1 && !blank; i--)
            if (text[i] == ' ')
                blank = i;
        length = blank ? blank + 1 : k;
    }
    if (length < 1)
        length = 1;
    if (length > _LINE_LIMIT)
        length = _LINE_LIMIT;
    const char *next = text + length;
    if (*next == '\n')
        next++;
    *rest = next;
    return length;
}

int Write_Wrapped_Text(FILE *list, const char *text) {
    if (!list || !text)
        return 0;
    int result = 0;
    while (*text) {
        // The feed that ends a line is already passed over by _Next_Line, so a feed found here
        // stands for an empty line: "a\n\nb" gives "a", a line with one blank, and "b".
        if (*text == '\n') {
            if (Write_Oli_Text(list, " \n"))
                result = -1;
            text++;
            continue;
        }
        const char *rest;
        int length = _Next_Line(text, _wrap_width, &rest);
        char line[_LINE_BUFFER];
        memcpy(line, text, (size_t)length);
        line[length] = '\0';
        if (line[length - 1] != '\n') {
            line[length] = '\n';
            line[length + 1] = '\0';
        }
        // The line goes in as an argument and not as the format, since the user's text may contain
        // percent signs. A failed write is remembered, but the remaining lines are still written.
        if (Write_Oli_Text(list, "%s", strcmp(line, "\n") == 0 ? " \n" : line))
            result = -1;
        text = rest;
    }
    return result;
}

static int _Nothing_To_Print(const char *text) {
    return !text || !*text || strcmp(text, " ") == 0 || strcmp(text, "\n") == 0;
}

// Wrapped in the list's raster font as one block paragraph.
static int _Print_Paragraph(FILE *list, const char *text) {
    // The font is set before the text is wrapped, because _Width measures in it; Push_RFont closes
    // the pair after the paragraph is written.
    Pop_RFont(4096);
    Reset_Oli_Paragraph_Format();
    int result = Write_Wrapped_Text(list, text);
    Set_Oli_Block_Flag();
    if (Close_Oli_Paragraph(list))
        result = -1;
    Push_RFont();
    return result;
}

// Both variants start after the paragraph in progress: the list directives must not land
// inside it.
int Write_User_Remarks_With_Logo(FILE *list, const char *text) {
    if (!list || _Nothing_To_Print(text))
        return 0;
    Close_Oli_Paragraph(list);
    int result = 0;
    OLI_setFlags(list, 16777216);
    OLI_setFlags(list, 134217728);
    OLI_setFlags(list, 512);
    // The height is stored before the logo and restored after it, so that the text starts beside
    // the logo and not below it.
    OLI_storeYPosition(list, 1);
    static const char *const logo[] = {"#SHOWGRAFIC\n", "0 0 0\n", "0 0 0\n", "-1\n",
                                       "0.0 1.2 1.2 0.0\n"};
    for (const char *line : logo)
        if (fputs(line, list) < 0)
            result = -1;
    // The doubled percent signs reach the file as single ones: %FONT%.
    if (fprintf(list, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n") < 0 || fputs("-1\n", list) < 0)
        result = -1;
    // The changed margins hold for the remarks only; the paragraph is closed inside
    // _Print_Paragraph before they are popped.
    OLI_pushMargins(list);
    OLI_setMarginsCM(list, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(list, 1);
    _wrap_width = 600;
    if (_Print_Paragraph(list, text))
        result = -1;
    OLI_popMargins(list, 1048576);
    OLI_setYPositionCM(list, 4, 0.0f);
    OLI_setFlags(list, 33554432);
    return result;
}

int Write_User_Remarks(FILE *list, const char *text) {
    if (!list || _Nothing_To_Print(text))
        return 0;
    Close_Oli_Paragraph(list);
    int result = 0;
    OLI_setFlags(list, 16777216);
    OLI_setFlags(list, 134217728);
    OLI_setFlags(list, 512);
    // 75 pixels more than beside the logo, where the margins are changed to make room.
    _wrap_width = 675;
    if (_Print_Paragraph(list, text))
        result = -1;
    OLI_setFlags(list, 33554432);
    return result;
}

int Write_Output_Remarks(FILE *list, const char *remarks) {
    if (!list || !remarks || !*remarks)
        return 0;
    // Starting with the heading's result keeps its failure in the return value, even if the
    // remarks themselves are written.
    int result = Write_Oli_Text(list, "╬HVorbemerkungen\n");
    if (Write_Wrapped_Text(list, remarks))
        result = -1;
    Add_Oli_Vertical_Space(0.3);
    return result;
}

void Add_Wrapped_Text_to_View_Area(int slot, int x, int *y, int width, const char *text, int font,
                                   int colour, int step) {
    if (!y || !text)
        return;
    Pop_RFont(font);
    while (*text) {
        int length = 0;
        const char *rest = text + 1;
        // A line feed at this place leaves length 0: no item is added, but *y still moves by step,
        // so empty lines keep their height. On return *y stands one step below the last line.
        if (*text != '\n')
            length = _Next_Line(text, width, &rest);
        if (length > 0) {
            char line[_LINE_BUFFER];
            memcpy(line, text, (size_t)length);
            line[length] = '\0';
            Add_Text_to_View_Area(slot, x, *y, line, font, colour, 0);
        }
        *y += step;
        text = rest;
    }
    Push_RFont();
}

// The caller must go on with the returned pointer, since text is freed when the user confirms. All
// editing happens in a separate buffer, so cancelling needs no undoing.
char *Edit_User_Remarks(char *text, const char *title) {
    pxBuff(-1);
    if (_background == -1) {
        _background = Nearest_RGB_Color(255, 251, 240);
        _white = Nearest_RGB_Color(255, 255, 255);
    }
    if (_centre_x < 0) {
        _centre_x = NPIXEL_X / 2;
        _centre_y = NPIXEL_Y / 2;
    }
    // At most 600 pixels, and at least 50 less than both screen dimensions: a 640 x 480 screen
    // gives 590 first, then 430.
    int width = NPIXEL_X > 649 ? 600 : NPIXEL_X - 50;
    if (width >= NPIXEL_Y - 49)
        width = NPIXEL_Y - 50;
    int left = _centre_x - width / 2, right = _centre_x + width - width / 2 - 1;
    int top = _centre_y - 200, bottom = _centre_y + 199;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    // The frame check gets the corners by address and may change them, so the centre is worked out
    // again from the result and the next opening uses the corrected place.
    _centre_x = left + width / 2;
    _centre_y = top + 200;

    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 10, 1);
    int escape = Add_Escape_Area_to_PS(left + 5, top + 34, right - 5, bottom - 5, 1, 1);
    int slot = Create_Scrollable_View_Area(left + 5, top + 34, right - 5, bottom - 5, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Set_Windows_Break_Button(2);

    int length = text ? (int)strlen(text) : 0;
    // Room to grow: four times the text, but not below 5000. A length of 100 gives 5000, one of
    // 2000 gives 8000.
    int capacity = 4 * length > 5000 ? 4 * length : 5000;
    char *buffer = Copy_Text_Block(text, capacity);
    if (!buffer)
        Exit_Out_Of_Memory();
    Activate_Prop_Sheet();
    int w = 0, h = 0, pressed = 0;
    Get_View_Area_Size(slot, &w, &h);
    Clear_View_Area(slot);
    Add_Bitmap_to_View_Area(slot, "UComment.bmp", 14, 5, 75, 70, _background);
    static const char *const lines[] = {"Geben Sie hier ihre Anmerkungen ein.",
                                        "Diese werden an geeigneter Stelle",
                                        "in der Druckliste ausgegeben."};
    for (int i = 0; i < 3; i++)
        Add_Text_to_View_Area(slot, 85, 20 + 15 * i, lines[i], 266243, BLACK_CI, 0);
    static const char *const tips[] = {"abbrechen", "Hilfe", "bestätigen"};
    // The last but two argument, i + 1, is what the loop below finds in pressed: 1 cancels, 2
    // shows the help, 3 confirms. The three images lie 36 pixels apart in one bitmap.
    for (int i = 0; i < 3; i++)
        Add_Bitmap_Button_to_View_Area(slot, w - 120 + 40 * i, 15, 36, 36, "Glory3.bmp", 36 * i,
                                       _background, 0, tips[i], i + 1, &pressed, nullptr);
    Add_Multiline_Field_to_View_Area(slot, 5, 60, w - 5, h - 5, buffer, capacity, BLACK_CI, _white,
                                     1, nullptr);
    Show_View_Area(slot);
    pxBuff(0); // the sheet drawn off-screen appears at once

    char *result = text;
    for (;;) {
        if (Edit_Prop_Sheet() == 2)
            break;
        if (!Edit_View_Area(slot))
            continue;
        // Cleared before acting, so that the loop, which goes on after the help, does not handle
        // the same press twice.
        int action = pressed;
        pressed = 0;
        if (action == 2) {
            Helpview("USER_COMMENT");
        } else if (action == 3) {
            // The copy is made before the old text is freed, so a failure loses nothing. The
            // buffer itself cannot be returned, as it is released below by Free_Text_Block, while
            // the text is freed with Mem_Free.
            char *copy = Mem_Strdup(__FILE__, __LINE__, "remarks", buffer);
            if (copy) {
                if (text)
                    Mem_Free(__FILE__, __LINE__, "remarks", text);
                result = copy;
            }
            break;
        } else if (action == 1) {
            break;
        }
    }
    Free_Text_Block(buffer);
    Release_View_Area(slot);
    Undefine_Prop_Sheet();
    return result;
}
