// Multi-line text fields: layout, drawing, caret and selection, and the editing loop.
//
// The line table holds one pointer per line start; its final entry points at the text's
// terminating zero. Drawing rebuilds it each time, so the table, caret and selection are
// valid only while the field is being edited. The caller's buffer holds the text at every
// moment.
#include "widgets/multiline_field.h"

#include <cstring>

#include "base/memory.h"
#include "base/small_services.h"
#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

// Edits text in place in the caller's buffer. Drawing wraps the text into the line table, and the
// caret, the mouse and the scrolling code read that table, so after a change to the text a redraw
// must come before anything that asks for a line. _Edit_Multiline_Field runs the session: it takes
// text and colours from the item, sends keys to _Key, mouse presses to the caret and drag code and
// wheel turns to scrolling, until a click outside the field ends it. Caret, selection ends and
// line starts are pointers into the same buffer, and the selection end is exclusive.
static const int LINE_HEIGHT = 14;

// The field being edited: text measuring uses its font and the special character goes
// into it.
static Multiline_Edit_State *edited = nullptr;

void Reset_Multiline_Fields(void) {
    edited = nullptr;
}

// The state borrows the buffer and does not own it. The buffer needs capacity + 1 bytes, since
// capacity counts characters without the terminating zero. The line table stays empty until the
// first drawing fills it.
Multiline_Edit_State *New_Multiline_Edit_State(char *buffer, int capacity) {
    Multiline_Edit_State *state = (Multiline_Edit_State *)Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "multiline", 1, sizeof(Multiline_Edit_State)));
    state->line_slots = 50;
    state->lines =
        (char **)Require_Block(Mem_Calloc(__FILE__, __LINE__, "multiline", 50, sizeof(char *)));
    state->length = (int)strlen(buffer);
    state->capacity = capacity;
    state->font = 4099;
    state->text = buffer;
    state->caret = buffer;
    return state;
}

void Free_Multiline_Edit_State(Multiline_Edit_State *state) {
    if (!state)
        return;
    // Drops the file-level pointer too, or text measuring and the special character would use
    // freed memory.
    if (edited == state)
        edited = nullptr;
    Mem_Free(__FILE__, __LINE__, "multiline", state->lines);
    Mem_Free(__FILE__, __LINE__, "multiline", state);
}

// Width of n characters: 8n - 3 when the field being edited has font 0, else the library's.
static int _Multiline_Text_Width(const char *text, int n) {
    if (n <= 0)
        return 0;
    // Font 0 is worked out without the library: five characters are 37 wide. With any other font
    // the library measures, so the field's font has to be selected before this is called.
    if (edited && edited->font == 0)
        return 8 * n - 3;
    int left = 0, right = 0;
    pxQTxX(text, n, &left, &right);
    return right - left;
}

// The last character of the text; the text start for an empty text.
static char *_Last_Char(const Multiline_Edit_State *s) {
    return s->text + (s->length > 0 ? s->length - 1 : 0);
}

static void _Add_Line(Multiline_Edit_State *s, char *start) {
    if (s->line_count >= s->line_slots) {
        // The table grows fourfold, from 50 to 200 to 800 entries; the starts found so far are
        // copied before the old block goes.
        int slots = s->line_slots * 4;
        char **lines = (char **)Require_Block(
            Mem_Calloc(__FILE__, __LINE__, "multiline", (size_t)slots, sizeof(char *)));
        memcpy(lines, s->lines, sizeof(char *) * (size_t)s->line_count);
        Mem_Free(__FILE__, __LINE__, "multiline", s->lines);
        s->lines = lines;
        s->line_slots = slots;
    }
    s->lines[s->line_count++] = start;
}

// Start of the line after the one beginning at r, wrapped at wrap pixels.
static char *_Next_Line(char *r, int wrap) {
    // r must not be at the terminating zero. These three tests settle empty and one-character
    // lines, so the loop below can start with r[1] known to be an ordinary character.
    if (r[0] == '\n')
        return r + 1;
    if (r[1] == '\n')
        return r + 2;
    if (r[1] == 0)
        return r + 1;
    for (int o = 1;; o++) {
        if (_Multiline_Text_Width(r, o) > wrap) {
            // Breaks after the last blank at or before the overflow, and that blank stays on the
            // upper line. A blank at r[0] is not considered. With font 0 and a wrap of 100, 13
            // characters measure 101: a blank at index 9 starts the next line at index 10.
            for (int k = o; k >= 1; k--)
                if (r[k] == ' ')
                    return r + k + 1;
            // No blank to break at: the line is cut after o characters. As o is at least 1, the
            // layout moves forward even in a very narrow field.
            return r + o;
        }
        // Looks one character ahead, so the loop never steps onto a newline or past the
        // terminating zero. The newline belongs to the line it ends.
        if (r[o + 1] == '\n')
            return r + o + 2;
        if (r[o + 1] == 0)
            return r + o + 1;
    }
}

static void _Layout(Multiline_Edit_State *s, int x1, int x2) {
    s->line_count = 0;
    char *r = s->text;
    while (*r) {
        _Add_Line(s, r);
        // The 20 pixels taken off leave room for the margin of 7 and for the character that
        // overflowed: a field 120 wide wraps at 100.
        r = _Next_Line(r, x2 - x1 - 20);
    }
    // The end entry gives the last line a following start to measure against. Thus line_count is
    // one more than the lines drawn, and an empty text has just this entry.
    _Add_Line(s, r);
}

// Characters of line i as drawn: without its final newline.
static int _Line_Chars(const Multiline_Edit_State *s, int i) {
    if (i >= s->line_count - 1)
        return 0;
    int n = (int)(s->lines[i + 1] - s->lines[i]);
    if (n > 0 && s->lines[i][n - 1] == '\n')
        n--;
    return n;
}

// The first line shown sits 16 below the top edge, the third one 44 below it.
static int _Baseline(const Multiline_Edit_State *s, int line) {
    return s->y1 + 16 + (line - s->first) * LINE_HEIGHT;
}

static int _Selection_Colour(void) {
    return Nearest_RGB_Color(153, 180, 209);
}

void Draw_Multiline_Field(View_Item *item, int x1, int y1, int x2, int y2) {
    Multiline_Edit_State *s = item ? item->edit_state : nullptr;
    if (!s)
        return;
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // Clips to the overlap of the current view and the inside of the frame, so a partly covered
    // field does not draw over its surroundings. The old view is restored at the end.
    int vx1 = x1 + 1 > cx1 ? x1 + 1 : cx1, vy1 = y1 + 1 > cy1 ? y1 + 1 : cy1;
    int vx2 = x2 - 1 < cx2 ? x2 - 1 : cx2, vy2 = y2 - 1 < cy2 ? y2 - 1 : cy2;
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(item->extra);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // The rectangle is remembered because _Redraw, the caret and the mouse code work from these
    // fields.
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    // This is the distance from the first to the last line shown, not their number: a height of
    // 100 gives 78 / 14 = 5, and six lines are drawn.
    s->visible = (y2 - y1 - 22) / LINE_HEIGHT;
    Pop_RFont(s->font);
    _Layout(s, x1, x2);
    for (int i = s->first; i <= s->first + s->visible && i < s->line_count - 1; i++) {
        char *start = s->lines[i];
        int n = _Line_Chars(s, i);
        int base = _Baseline(s, i);
        char *end = start + n;
        // end + 1 makes the line's newline count as part of it. The highlight is painted before
        // the text, which would otherwise be covered.
        if (s->selection_start != s->selection_end && s->selection_start < end + 1 &&
            s->selection_end > start) {
            char *a = s->selection_start > start ? s->selection_start : start;
            char *b = s->selection_end < end ? s->selection_end : end;
            pxFgc(_Selection_Colour());
            pxRect(x1 + 7 + _Multiline_Text_Width(start, (int)(a - start)) + 1, base - 10,
                   x1 + 7 + _Multiline_Text_Width(start, (int)(b - start)) + 1, base + 2);
        }
        pxFgc(item->colour);
        pxText(x1 + 7, base, start, n);
    }
    // The field was just painted over, so the caret is no longer on the screen.
    s->caret_x = 0;
    Push_RFont();
    pxView(cx1, cy1, cx2, cy2);
}

static int _Caret_Line(const Multiline_Edit_State *s) {
    int line = 0;
    // Line starts ascend, so the last start at or before the caret wins. A caret exactly at a wrap
    // point therefore belongs to the lower line.
    for (int i = 0; i < s->line_count; i++)
        if (s->lines[i] <= s->caret)
            line = i;
    return line;
}

// The caret's screen x on its line.
static int _Caret_X(const Multiline_Edit_State *s, int line) {
    char *start = s->lines[line];
    int x = s->x1 + 7;
    // Past the line start the caret stands 2 pixels clear of the character before it. Mouse
    // placement and vertical moves add the same 2, and the three must agree.
    if (s->caret != start)
        x += _Multiline_Text_Width(start, (int)(s->caret - start)) + 2;
    return x;
}

static void _Caret_Line_In(Multiline_Edit_State *s, int colour) {
    // Before the first layout there is no line to place the caret on.
    if (s->line_count == 0)
        return;
    int line = _Caret_Line(s);
    if (line < s->first || line > s->first + s->visible)
        return;
    int x = _Caret_X(s, line), base = _Baseline(s, line);
    pxFgc(colour);
    pxLine(x, base - 10, x, base + 4);
    // Drawing in the background colour is how the caret is erased; a caret_x of 0 records that it
    // is not shown.
    s->caret_x = colour == s->background ? 0 : x;
    s->caret_y = base;
}

void Draw_Multiline_Caret(Multiline_Edit_State *s) {
    _Caret_Line_In(s, Nearest_RGB_Color(0, 0, 255));
}

// The place to erase is worked out from the present caret, not from caret_x. Call this before
// moving the caret, or follow it with a redraw that paints over the old mark.
static void _Hide_Multiline_Caret(Multiline_Edit_State *s) {
    _Caret_Line_In(s, s->background);
    s->caret_x = 0;
}

static void _Redraw(Multiline_Edit_State *s) {
    Draw_Multiline_Field(s->item, s->x1, s->y1, s->x2, s->y2);
}

static void _Keep_Multiline_Caret_Visible(Multiline_Edit_State *s) {
    int line = _Caret_Line(s), first = s->first;
    if (line < s->first)
        s->first = line;
    else if (line > s->first + s->visible)
        s->first = line - s->visible;
    if (s->first != first)
        _Redraw(s);
}

// No bars where they would divide by nothing: count below 2, capacity below 1.
static void _Draw_Multiline_Scroll_Mark(Multiline_Edit_State *s) {
    // The bottom bar shows how full the buffer is: 50 of 200 characters in a field 107 wide make a
    // bar 25 long.
    if (s->capacity >= 1) {
        pxFgc(Nearest_RGB_Color(255, 140, 140));
        pxRect(s->x1 + 2, s->y2 - 3,
               s->x1 + 2 + (int)((double)s->length / s->capacity * (s->x2 - s->x1 - 7)), s->y2 - 2);
    }
    if (s->visible < s->line_count && s->line_count >= 2) {
        // The right-hand bar shows which part of the text is in view: with 20 lines, first 10,
        // visible 5 and a span of 200 it runs from 100 to 160.
        double span = s->y2 - s->y1 - 4, n = s->line_count - 1;
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(s->x2 - 3, s->y1 + 2 + (int)(s->first / n * span), s->x2 - 2,
               s->y1 + 2 + (int)((s->first + s->visible + 1) / n * span));
    }
}

// The caret can go no further than in front of the last character, for example index 2 in "abc";
// in an empty text it stays at the start.
static void _Clamp_Caret(Multiline_Edit_State *s) {
    if (s->caret < s->text)
        s->caret = s->text;
    if (s->caret > _Last_Char(s))
        s->caret = _Last_Char(s);
}

static void _Place_Caret_at_Mouse(Multiline_Edit_State *s) {
    Get_Mouse_Event();
    // The division truncates toward zero: the top margin belongs to the first line shown; only
    // a mouse dragged 7 pixels or more above the field reaches the hidden line above.
    int line = (M_YPOS - s->y1 - 7) / LINE_HEIGHT + s->first;
    if (line < 0)
        line = 0;
    if (line > s->line_count - 1)
        line = s->line_count - 1;
    // The end entry has no characters of its own, so a mouse below the text goes to the last
    // character.
    if (line == s->line_count - 1) {
        s->caret = _Last_Char(s);
        return;
    }
    char *start = s->lines[line];
    int n = (int)(s->lines[line + 1] - start);
    int mx = M_XPOS - s->x1 - 7;
    int pos = 0;
    // Finds the character under the mouse, then takes whichever of its two edges is nearer. With
    // font 0 the edges lie at 7, 15 and 23: a mouse at 12 stops at position 1 and moves on to 2,
    // while one at 10 stays at 1.
    while (pos < n - 1 && mx >= _Multiline_Text_Width(start, pos + 1) + 2)
        pos++;
    if (pos < n - 1) {
        int left = pos ? _Multiline_Text_Width(start, pos) + 2 : 0;
        int right = _Multiline_Text_Width(start, pos + 1) + 2;
        if (right - mx < mx - left)
            pos++;
    }
    // n - 1 is the line's final newline or blank. Going past it would put the caret at the start
    // of the next line.
    s->caret = start + (pos < n - 1 ? pos : (n > 0 ? n - 1 : 0));
    _Clamp_Caret(s);
}

static void _Clear_Multiline_Selection(Multiline_Edit_State *s) {
    s->selection_start = s->selection_end = nullptr;
    _Hide_Multiline_Caret(s);
    _Redraw(s);
    Draw_Multiline_Caret(s);
}

// Moves by columns first, then by lines, and drops the selection. The redraw removes the highlight
// and brings the line table up to date before the lines are counted.
static void _Move_Multiline_Caret(Multiline_Edit_State *s, int columns, int lines) {
    s->selection_start = s->selection_end = nullptr;
    _Hide_Multiline_Caret(s);
    _Redraw(s);
    s->caret += columns;
    _Clamp_Caret(s);
    if (lines != 0) {
        int i = _Caret_Line(s);
        // Upwards from the first line and downwards from the last one the caret stays put.
        // line_count - 2 is the last real line, as the end entry follows it.
        if (!((lines < 0 && i == 0) || (lines > 0 && i >= s->line_count - 2))) {
            // d is the caret's distance from the line start in pixels, and the target line is
            // walked until that distance is reached. With font 0, column 4 has d = 31 and lands in
            // column 4 again; with proportional fonts the column may differ.
            int d = s->caret == s->lines[i]
                        ? 0
                        : _Multiline_Text_Width(s->lines[i], (int)(s->caret - s->lines[i])) + 2;
            // A page move can aim beyond the text, so the target is held within the table.
            int target = i + lines;
            if (target < 0)
                target = 0;
            if (target > s->line_count - 1)
                target = s->line_count - 1;
            char *p = s->lines[target];
            char *next = target + 1 < s->line_count ? s->lines[target + 1] : nullptr;
            while (*p && *p != '\n' && p != next &&
                   _Multiline_Text_Width(s->lines[target], (int)(p - s->lines[target])) + 2 < d)
                p++;
            s->caret = p;
        }
    }
    _Clamp_Caret(s);
    _Keep_Multiline_Caret_Visible(s);
    Draw_Multiline_Caret(s);
}

void Insert_Multiline_Char(int character, Multiline_Edit_State *s) {
    if (!s)
        return;
    // The selection goes first, so typing over one works even when the buffer is full.
    if (s->selection_start != s->selection_end)
        Delete_Multiline_Selection(s);
    if (s->length >= s->capacity)
        return;
    size_t offset = (size_t)(s->caret - s->text);
    // The + 1 takes the terminating zero along: with length 5 and the caret at 2, four bytes move.
    // Nothing is redrawn here, so the caller must refresh before using the line table.
    memmove(s->caret + 1, s->caret, (size_t)s->length - offset + 1);
    *s->caret = (char)(character == 13 ? 10 : character);
    s->caret++;
    s->length++;
}

void Delete_Multiline_Selection(Multiline_Edit_State *s) {
    if (!s || s->selection_start == s->selection_end || !s->selection_start)
        return;
    char *a = s->selection_start, *b = s->selection_end;
    size_t rest = strlen(b);
    size_t removed = (size_t)(b - a);
    memmove(a, b, rest + 1);
    // Clears what the shift left behind: removing "bc" from "abcdef" gives "adef", and the two
    // bytes after its terminating zero are set to 0.
    memset(a + rest + 1, 0, removed);
    s->caret = a;
    s->selection_start = s->selection_end = nullptr;
    s->length = (int)strlen(s->text);
    // The redraw has to come first: the old line starts no longer fit the shortened text, and the
    // scroll check reads them.
    _Redraw(s);
    _Keep_Multiline_Caret_Visible(s);
}

static void _Copy_Selection_to_Clipboard(const char *start, const char *end) {
    // end is exclusive; an empty or missing selection leaves the clipboard as it was.
    if (!start || end <= start)
        return;
    size_t n = (size_t)(end - start);
    char *copy = (char *)Mem_Malloc(__FILE__, __LINE__, "clipboard", n + 1);
    if (!copy)
        return;
    memcpy(copy, start, n);
    copy[n] = 0;
    YRDSetClipboardText(copy);
    Mem_Free(__FILE__, __LINE__, "clipboard", copy);
}

// Called from the menu without arguments, so the field is found through edited. A negative choice
// inserts nothing.
void Insert_Special_Char(void) {
    int c = Get_UserSelected_SpecialCharacter();
    if (c >= 0 && edited)
        Insert_Multiline_Char(c, edited);
}

static void _Paste(Multiline_Edit_State *s) {
    if (s->selection_start != s->selection_end)
        Delete_Multiline_Selection(s);
    char *paste = (char *)Mem_Malloc(__FILE__, __LINE__, "paste", 5001);
    if (!paste)
        return; // the paste is skipped
    int n = YRDGetClipboardText(paste, 5001);
    // Characters go in one by one under the rules for typing, carriage returns becoming newlines;
    // whatever no longer fits the capacity is dropped.
    for (int i = 0; i < n && s->length < s->capacity; i++)
        Insert_Multiline_Char((unsigned char)paste[i], s);
    Mem_Free(__FILE__, __LINE__, "paste", paste);
}

// The order matters: the redraw rebuilds the line table that the scroll check reads, and the caret
// is drawn last because both may paint over it.
static void _Refresh(Multiline_Edit_State *s) {
    _Hide_Multiline_Caret(s);
    _Redraw(s);
    _Keep_Multiline_Caret_Visible(s);
    Draw_Multiline_Caret(s);
}

static int _Has_Selection(const Multiline_Edit_State *s) {
    return s->selection_start && s->selection_start != s->selection_end;
}

static void _Key(Multiline_Edit_State *s, int key) {
    switch (key) {
    case 1:
        s->selection_start = s->text;
        // The end is exclusive, so the last character, which the caret cannot pass either, is not
        // part of the selection.
        s->selection_end = _Last_Char(s);
        s->caret = s->selection_end;
        break;
    case 3:
        if (_Has_Selection(s))
            _Copy_Selection_to_Clipboard(s->selection_start, s->selection_end);
        // Copying changes neither text nor selection, so the refresh below is not needed. The
        // caret moves also return early, because they do their own redrawing.
        return;
    case 22:
        _Paste(s);
        break;
    case 24:
        if (_Has_Selection(s)) {
            _Copy_Selection_to_Clipboard(s->selection_start, s->selection_end);
            Delete_Multiline_Selection(s);
        }
        break;
    case 331:
        _Move_Multiline_Caret(s, -1, 0);
        return;
    case 333:
        _Move_Multiline_Caret(s, 1, 0);
        return;
    case 328:
        _Move_Multiline_Caret(s, 0, -1);
        return;
    case 336:
        _Move_Multiline_Caret(s, 0, 1);
        return;
    case 329:
        _Move_Multiline_Caret(s, 0, -s->visible);
        return;
    case 337:
        _Move_Multiline_Caret(s, 0, s->visible);
        return;
    case 327:
    case 335: {
        s->selection_start = s->selection_end = nullptr;
        int line = _Caret_Line(s);
        // The line's end is the position before its final newline or blank; one further would
        // already be the next line.
        if (key == 327)
            s->caret = s->lines[line];
        else if (line + 1 < s->line_count)
            s->caret = s->lines[line + 1] - 1;
        _Clamp_Caret(s);
        break;
    }
    case 375:
    case 373:
        s->selection_start = s->selection_end = nullptr;
        s->caret = key == 375 ? s->text : _Last_Char(s);
        break;
    case 8:
        if (_Has_Selection(s)) {
            Delete_Multiline_Selection(s);
        } else if (s->caret > s->text) {
            // Closes the gap with the terminating zero included: in "abc" with the caret at 2, two
            // bytes move and "ac" remains.
            memmove(s->caret - 1, s->caret, strlen(s->caret) + 1);
            s->caret--;
            s->length--;
        }
        break;
    case 339:
        if (_Has_Selection(s)) {
            // Without a selection the character at the caret goes, but never the last one of the
            // text.
            Delete_Multiline_Selection(s);
        } else if (s->caret < _Last_Char(s)) {
            memmove(s->caret, s->caret + 1, strlen(s->caret + 1) + 1);
            s->length--;
        }
        break;
    default:
        // Other key codes insert nothing and only cause the refresh.
        if (key == 13 || (key >= 32 && key <= 255))
            Insert_Multiline_Char(key, s);
        break;
    }
    _Refresh(s);
}

static int _Inside(const Multiline_Edit_State *s) {
    return M_XPOS >= s->x1 && M_XPOS <= s->x2 && M_YPOS >= s->y1 && M_YPOS <= s->y2;
}

// Button held after a click in the field: scrolling at the edges and a selection from the
// anchor to the mouse.
static void _Drag_Selection(Multiline_Edit_State *s) {
    // The anchor can be kept as a pointer because the text does not change during a drag.
    char *anchor = s->caret;
    int start_x = M_XPOS, start_y = M_YPOS, moved = 0;
    int buffer[YRD_MESSAGE_INTS];
    InitYRDMessage(buffer);
    buffer[6] = 50;
    // Timer ticks are waited for as well, so scrolling goes on while the mouse rests at an edge.
    while (GetYRDMessage(YRD_TIMER_TICK | YRD_LEFT_UP | YRD_MOVE, buffer) != YRD_LEFT_UP) {
        // Movement of up to 5 pixels still counts as a plain click, so a shaky hand selects
        // nothing.
        if (!moved && (M_XPOS - start_x > 5 || start_x - M_XPOS > 5 || M_YPOS - start_y > 5 ||
                       start_y - M_YPOS > 5))
            moved = 1;
        if (!moved)
            continue;
        // Stops once the last real line is in view: ten lines give line_count 11, and with visible
        // 5 first goes no higher than 4. Scrolling comes before the caret is placed, as the mouse
        // position is read relative to first.
        if (M_YPOS >= s->y2 && s->first + s->visible < s->line_count - 2) {
            s->first++;
            _Redraw(s);
            YRDSleep(50);
        } else if (M_YPOS <= s->y1 && s->first > 0) {
            s->first--;
            _Redraw(s);
            YRDSleep(50);
        }
        _Place_Caret_at_Mouse(s);
        if (s->caret != anchor) {
            // The ends are stored in text order whichever way the mouse went; drawing, copying and
            // deleting rely on that.
            s->selection_start = s->caret < anchor ? s->caret : anchor;
            s->selection_end = s->caret < anchor ? anchor : s->caret;
            _Redraw(s);
        }
        Draw_Multiline_Caret(s);
    }
    if (!_Has_Selection(s))
        _Clear_Multiline_Selection(s);
}

static Menue_Entry special_entry[] = {{"Sonderzeichen", 1, nullptr, " ", 0, Insert_Special_Char}};
static Menue_Record special_menu = {1, 13, 1, 0, 1, special_entry};

void _Edit_Multiline_Field(View_Item *item, int ax1, int ay1, int ax2, int ay2, int fx1, int fy1,
                           int fx2, int fy2) {
    Multiline_Edit_State *s = item->edit_state;
    if (!s)
        return;
    int cx1, cy1, cx2, cy2;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // Drawing is limited to the overlap of the two rectangles; the field keeps its full
    // coordinates even when only part of it can be seen.
    pxView(fx1 > ax1 ? fx1 : ax1, fy1 > ay1 ? fy1 : ay1, fx2 < ax2 ? fx2 : ax2,
           fy2 < ay2 ? fy2 : ay2);
    s->x1 = fx1;
    s->y1 = fy1;
    s->x2 = fx2;
    s->y2 = fy2;
    s->background = item->extra;
    s->colour = item->colour;
    // Text and length are taken afresh from the item, since the buffer may have changed since the
    // last session.
    s->text = item->text;
    s->length = (int)strlen(s->text);
    s->item = item;
    s->selection_start = s->selection_end = nullptr;
    // Must be set before the first drawing, because text measuring looks here for the font.
    edited = s;
    Pop_RFont(s->font);
    _Redraw(s);
    // The click that opened the field also places the caret. That needs the line table which the
    // redraw above has just built.
    _Place_Caret_at_Mouse(s);
    Draw_Multiline_Caret(s);
    _Draw_Multiline_Scroll_Mark(s);
    // The click's release; with the button up already no event is waited for.
    Get_Mouse_Event();
    if (M_LEFT)
        GetYRDMessage(YRD_LEFT_UP, nullptr);
    for (;;) {
        // A key already waiting is handled at once; only without one does the loop wait for an
        // event.
        int bit =
            hitkey() >= 0
                ? YRD_KEY
                : GetYRDMessage(YRD_KEY | YRD_WHEEL | YRD_RIGHT_DOWN | YRD_LEFT_DOWN, nullptr);
        if (bit == YRD_WHEEL) {
            if (M_SCROLL < 0 && s->first + s->visible < s->line_count - 2) {
                s->first++;
                _Redraw(s);
                // The caret moves along with the page. Left behind above the first line, it would
                // make the scroll check turn the page back.
                _Move_Multiline_Caret(s, 0, 1);
            } else if (M_SCROLL > 0 && s->first > 0) {
                s->first--;
                _Redraw(s);
                _Move_Multiline_Caret(s, 0, -1);
            }
            // Cleared so that the same turn of the wheel is not acted on again.
            M_SCROLL = 0;
        } else if (bit == YRD_LEFT_DOWN) {
            // A press outside the field is the only way out of the loop.
            if (!_Inside(s))
                break;
            _Hide_Multiline_Caret(s);
            _Place_Caret_at_Mouse(s);
            s->selection_start = s->selection_end = nullptr;
            _Redraw(s);
            Draw_Multiline_Caret(s);
            _Drag_Selection(s);
        } else if (bit == YRD_RIGHT_DOWN) {
            Menue_Manager(&special_menu);
            _Refresh(s);
        } else if (bit == YRD_KEY) {
            _Key(s, getkey());
        }
        // Redraws paint over the bars, so they are drawn again after each event.
        _Draw_Multiline_Scroll_Mark(s);
    }
    _Hide_Multiline_Caret(s);
    // Outside editing the field shows its text from the first line, without caret or selection.
    s->first = 0;
    s->selection_start = s->selection_end = nullptr;
    _Redraw(s);
    Push_RFont();
    pxView(cx1, cy1, cx2, cy2);
    // Comes last, because hiding the caret and the final redraw still measure with this field's
    // font.
    edited = nullptr;
}
