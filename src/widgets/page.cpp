// The page layer's drawing state, texts, links, symbols and fields.
#include "widgets/page.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/small_services.h"
#include "platform/ruvowin.h"
#include "widgets/hover_buttons.h"
#include "widgets/view_items.h"

// Adds texts, links, symbols and fields to the current view area, reading the area, font and
// colours from one static record. Begin_Page prepares that record for an area and must run before
// anything is added; the adding functions then return the pixel width used, so a caller can place
// the next item to the right. The public ones add nothing while the page area is negative, and the
// underscore versions leave that test to their caller. Hover areas and density ranges sit in fixed
// tables: the first keeps a handler running while it has entries, the second is stacked by sheet
// level.
static const Page_State kFreshPage = {-1, 4096, 0, 0, -1, 0, 0, nullptr, nullptr};
static Page_State page = kFreshPage;
static Last_Page_Item last_item = {0, 0, 0, 0, 0};
static Hover_Area hover_areas[HOVER_AREA_CAPACITY];
static int hover_count = 0;
static int sheet_level = 0;

// Enable flags that fields bind to: editable or not.
static int field_enabled = 1, field_disabled = 0;

// The address in value is the key: entries are matched by pointer, not by the number stored there,
// so two fields with equal numbers keep separate ranges.
struct Range_Entry {
    double *value;
    double minimum, maximum;
};
// Used as a stack: the entries of the current sheet level are the last ones, and range_level_count
// tells how many belong to each level. Slot 0 counts entries added at a level outside 1 to
// PAGE_SHEET_LEVELS.
static Range_Entry ranges[PAGE_REGISTRY_CAPACITY];
static int range_total = 0;
static int range_level_count[PAGE_SHEET_LEVELS + 1];

// The tables themselves are not wiped; with their counts at zero no lookup reaches the old
// entries.
void Reset_Page_State(void) {
    page = kFreshPage;
    last_item = {0, 0, 0, 0, 0};
    hover_count = 0;
    sheet_level = 0;
    range_total = 0;
    memset(range_level_count, 0, sizeof range_level_count);
    field_enabled = 1;
    field_disabled = 0;
}

int Get_Page_Sheet_Level(void) {
    return sheet_level;
}

// Only switches the level that later range lookups use. Entries of the level being left stay until
// Drop_Range_Registry_Level is called for it.
void _Set_Page_Sheet_Level(int level) {
    sheet_level = level;
}

void Restore_Page_State_Record(const Page_State *state) {
    if (state)
        page = *state;
}

void Begin_Page(int area) {
    _Clear_Hover_Tables();
    // Font and colours start afresh for each page, so settings made for the previous page do not
    // carry over.
    page.font = 4096;
    page.page_area = area;
    page.text_colour = Nearest_Color_Index(0, 0, 0);
    page.fill_colour = Nearest_Color_Index(255, 255, 255);
    // These offsets stay only if no hover area is registered for this page; a match below replaces
    // them with the area's top left corner.
    page.offset_x = -1000;
    page.offset_y = -1000;
    // The loop does not stop at a match, so if a page area is registered twice the latest entry
    // wins. Without a match the escape area and displacement pointers keep their former values.
    for (int i = 0; i < hover_count; i++) {
        const Hover_Area &h = hover_areas[i];
        if (h.page_area != area)
            continue;
        page.escape_area = h.escape_area;
        page.offset_x = h.x1;
        page.offset_y = h.y1;
        page.displacement_x = h.displacement_x;
        page.displacement_y = h.displacement_y;
    }
}

// Returns the live record, not a copy. A caller that wants to restore it later must copy the
// structure first, or Restore_Page_State_Record would only assign the record to itself.
const Page_State *Get_Page_State_Record(void) {
    return &page;
}

int Get_Page_Area(void) {
    return page.page_area;
}

int Set_Page_Font(int font) {
    return page.font = font;
}

int Get_Page_Font(void) {
    return page.font;
}

int Set_Page_Text_Colour(int colour) {
    return page.text_colour = colour;
}

int Get_Page_Text_Colour(void) {
    return page.text_colour;
}

int Set_Page_Fill_Colour(int colour) {
    return page.fill_colour = colour;
}

int Get_Page_Fill_Colour(void) {
    return page.fill_colour;
}

const Last_Page_Item *Get_Last_Page_Item(void) {
    return &last_item;
}

// Both x values come before both y values, unlike the x1, y1, x2, y2 order of Register_Hover_Area.
void Set_Last_Page_Item(int x1, int x2, int y1, int y2, int state) {
    last_item = {x1, x2, y1, y2, state};
}

// Hover areas. The hover handler follows the pointer over them between events.

static void _Hover_Handler(void) {
    Track_Page_Hover();
}

// Returns the new entry's index, or -1 when the table is full. The index holds only until an
// earlier entry is removed, because removal moves the later ones down. The displacement pointers
// are stored as given, so their targets must outlive the entry.
int Register_Hover_Area(int escape_area, int page_area, int x1, int y1, int x2, int y2,
                        int *displacement_x, int *displacement_y) {
    if (hover_count >= HOVER_AREA_CAPACITY)
        return -1;
    hover_areas[hover_count] = {escape_area,    page_area,     x1, y1, x2, y2,
                                displacement_x, displacement_y};
    // The handler is switched on with the first area only; Unregister_Hover_Area switches it off
    // when the last one goes.
    if (hover_count++ == 0) {
        Define_Call_Allways_Function(_Hover_Handler);
        Activate_Call_Allways_Function(1);
    }
    _Hover_Areas_Changed(hover_count);
    return hover_count - 1;
}

// The page state must not keep an ended sheet's escape area or displacement: the hover
// handler would read them after the sheet has gone.
void Unregister_Hover_Area(int page_area) {
    for (int i = 0; i < hover_count;) {
        Hover_Area &h = hover_areas[i];
        if (h.page_area != page_area) {
            i++;
            continue;
        }
        // These tests must come before the memmove: h refers to the table slot, which holds the
        // following entry once the table has closed up.
        if (page.escape_area == h.escape_area)
            page.escape_area = -1;
        if (page.displacement_x == h.displacement_x)
            page.displacement_x = nullptr;
        if (page.displacement_y == h.displacement_y)
            page.displacement_y = nullptr;
        // Closes the gap and leaves i alone, since the next entry now stands in slot i and has yet
        // to be tested.
        memmove(&hover_areas[i], &hover_areas[i + 1],
                sizeof(Hover_Area) * (size_t)(hover_count - i - 1));
        if (--hover_count == 0)
            Activate_Call_Allways_Function(0);
        _Hover_Areas_Changed(hover_count);
    }
}

int Get_Hover_Area_Count(void) {
    return hover_count;
}

// The pointer leads into the table, so after an area is unregistered it may show another entry.
const Hover_Area *Get_Hover_Area(int index) {
    return index >= 0 && index < hover_count ? &hover_areas[index] : nullptr;
}

// Measurement.

static int _Width_Of_Part(const unsigned char *from, size_t n) {
    // Copies the part because the width function takes a zero-terminated string and the part is
    // usually followed by more text. Only the first 511 bytes are measured.
    if (n == 0)
        return 0;
    char part[512];
    if (n >= sizeof part)
        n = sizeof part - 1;
    memcpy(part, from, n);
    part[n] = 0;
    return Get_Text_Pixel_Width(part);
}

// Groups between two 0xCE bytes print only part of their content: command C the text after
// its first blank, command B the text after the command byte. Never reads past the end.
int Get_Marked_Text_Width(const char *text) {
    if (!text)
        return 0;
    // Unsigned bytes are needed for the comparison with 0xCE. Example: in "ab", CE, "C1 xy", CE,
    // "?cd" the opening mark is at 2 and the closing one at 8. "ab" counts, then "xy" after the
    // blank at 5; scanning resumes at 10, so "?" is skipped and "cd" counts.
    const unsigned char *s = (const unsigned char *)text;
    size_t length = strlen(text), at = 0;
    int sum = 0;
    while (at < length) {
        const unsigned char *open = (const unsigned char *)memchr(s + at, 0xCE, length - at);
        if (!open) {
            sum += _Width_Of_Part(s + at, length - at);
            break;
        }
        size_t o = (size_t)(open - s);
        sum += _Width_Of_Part(s + at, o - at);
        size_t content = o + 1; // the command byte
        const unsigned char *close =
            content < length ? (const unsigned char *)memchr(s + content, 0xCE, length - content)
                             : nullptr;
        // An unclosed group runs to the end of the text; its content is still measured, then the
        // loop ends.
        size_t end = close ? (size_t)(close - s) : length;
        if (content < end) {
            unsigned char command = s[content];
            if (command == 'C' || command == 'c') {
                const unsigned char *blank =
                    (const unsigned char *)memchr(s + content + 1, ' ', end - content - 1);
                // A blank that is the group's last byte has nothing after it to print, so the
                // group adds no width.
                if (blank && (size_t)(blank - s) + 1 < end)
                    sum += _Width_Of_Part(blank + 1, end - (size_t)(blank - s) - 1);
            } else if ((command == 'B' || command == 'b') && end - content - 1 >= 2) {
                sum += _Width_Of_Part(s + content + 1, end - content - 1);
            }
        }
        if (!close)
            break;
        // Scanning resumes two bytes after the closing byte when two follow it.
        if (length - end - 1 >= 2)
            at = end + 2;
        else
            break;
    }
    return sum;
}

// The style bits are removed before measuring and replaced by a fixed allowance. A measured width
// of 40 gives 43 plain and 45 with any style bit; an empty or null text gives 0 or 2. Pop_RFont
// and Push_RFont must stay paired around the measurement.
int Get_Text_Width_In_Font(const char *text, int font) {
    Pop_RFont(font & ~0x70000);
    int w = Get_Marked_Text_Width(text);
    Push_RFont();
    int styled = (font & 0x70000) != 0;
    if (w > 0)
        return w + 3 + (styled ? 2 : 0);
    return styled ? 2 : 0;
}

// Texts.

static int _Grey(void) {
    return Nearest_RGB_Color(198, 195, 198);
}

// Only a state that points to 0 turns the text grey; null counts as enabled here, while
// _Field_Colour treats null as grey.
static int _Text_Colour(const int *state) {
    return state && *state == 0 ? _Grey() : page.text_colour;
}

// Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
static int _Round_Half_Away(double v) {
    return (int)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// Relies on the caller having checked the page area. A null text is added as an empty one, and the
// page's style bits count in the returned width.
int _Add_Page_Text(int x, int y, const char *text, const int *state) {
    const char *shown = text ? text : "";
    Add_Text_to_View_Area(page.page_area, x, y, shown, page.font, _Text_Colour(state), 0);
    return Get_Text_Width_In_Font(shown, page.font);
}

int Add_Page_Text(int x, int y, const char *text, const int *state) {
    if (page.page_area < 0)
        return 0;
    return _Add_Page_Text(x, y, text, state);
}

// The formatted text is cut at 255 characters. No state can be given, so it takes the page's text
// colour.
int Add_Page_Text_Printf(int x, int y, const char *format, ...) {
    if (page.page_area < 0)
        return 0;
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return _Add_Page_Text(x, y, text, nullptr);
}

// Turns an anchor point into the text's start. With h_align 1, x is the right edge; with 4 it is
// the centre, so width 41 at x 100 starts at 100 - 21 = 79; other values leave x as the left edge.
// A v_align of 0 or 4 lowers y by 9 or 5.
static void _Align(int *x, int *y, int width, int v_align, int h_align) {
    if (h_align == 1)
        *x -= width;
    else if (h_align == 4)
        *x -= _Round_Half_Away(width / 2.0);
    if (v_align == 0)
        *y += 9;
    else if (v_align == 4)
        *y += 5;
}

int Add_Aligned_Page_Text(int x, int y, const char *text, int v_align, int h_align,
                          const int *state) {
    if (page.page_area < 0)
        return 0;
    // The width must be known before _Align can move x, so the text is measured once here and
    // again when it is added.
    int width = Get_Text_Width_In_Font(text, page.font);
    _Align(&x, &y, width, v_align, h_align);
    return _Add_Page_Text(x, y, text, state);
}

int Add_Centred_Page_Text(int y, const char *text, const int *state) {
    if (page.page_area < 0)
        return 0;
    int x1 = 0, x2 = 0;
    // Takes the edges of the last registered area of this page; with none, both stay 0 and the
    // text is centred on x 0. Edges 0 and 400 with a width of 61 start the text at 200 - 31 = 169.
    for (int i = 0; i < hover_count; i++)
        if (hover_areas[i].page_area == page.page_area) {
            x1 = hover_areas[i].x1;
            x2 = hover_areas[i].x2;
        }
    int width = Get_Text_Width_In_Font(text, page.font);
    return _Add_Page_Text((x1 + x2) / 2 - _Round_Half_Away(width / 2.0), y, text, state);
}

int Add_Centred_Page_Label(int y, const char *text, const int *state) {
    return Add_Centred_Page_Text(y, text, state);
}

// Expects a font without style bits and adds the styled allowance itself, 3 + 2 pixels, or 2 for
// an empty text.
static int _Styled_Width(const char *text, int font) {
    Pop_RFont(font);
    int w = Get_Marked_Text_Width(text);
    Push_RFont();
    return w > 0 ? w + 5 : 2;
}

// The shading bit 0x20000 is added for this text only; page.font is unchanged. The bits are taken
// off again for measuring, as _Styled_Width requires.
static int _Add_Shaded(int x, int y, const char *text, const int *state) {
    const char *shown = text ? text : "";
    Add_Text_to_View_Area(page.page_area, x, y, shown, page.font | 0x20000, _Text_Colour(state), 0);
    return _Styled_Width(shown, page.font & ~0x70000);
}

int Add_Shaded_Page_Text(int x, int y, const char *text, const int *state) {
    if (page.page_area < 0)
        return 0;
    return _Add_Shaded(x, y, text, state);
}

int Add_Shaded_Page_Text_Printf(int x, int y, const char *format, ...) {
    if (page.page_area < 0)
        return 0;
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return _Add_Shaded(x, y, text, nullptr);
}

int Add_Small_Page_Text(int x, int y, const char *text, const int *state) {
    if (page.page_area < 0)
        return 0;
    const char *shown = text ? text : "";
    Add_Text_to_View_Area(page.page_area, x, y, shown, page.font | 2, _Text_Colour(state), 0);
    // Stripping the style bits keeps the 2-pixel style allowance out of the returned width, even
    // when the page font has a style.
    return Get_Text_Width_In_Font(shown, (page.font & ~0x70000) | 2);
}

int Add_Small_Bold_Page_Text(int x, int y, const char *text, const int *state) {
    if (page.page_area < 0)
        return 0;
    const char *shown = text ? text : "";
    Add_Text_to_View_Area(page.page_area, x, y, shown, page.font | 0x10002, _Text_Colour(state), 0);
    return _Styled_Width(shown, (page.font & ~0x70000) | 2);
}

int _Add_Page_Link(int x, int y, const char *text, int value, int *variable, const int *state) {
    int width = _Add_Page_Text(x, y, text, state);
    // A hot spot needs a state that is present and not 0. With a null state the text has its
    // normal colour but cannot be clicked.
    if (state && *state != 0) {
        Add_Hot_Spot_to_View_Area(page.page_area, x, y - 10, x + width, y, value, variable);
        // Applies to the hot spot added last, so it must directly follow the call that adds it.
        Set_Last_Hot_Spot_Mode(page.page_area, 18);
    }
    return width;
}

int Add_Page_Link(int x, int y, const char *text, int value, int *variable, const int *state) {
    if (page.page_area < 0)
        return 0;
    return _Add_Page_Link(x, y, text, value, variable, state);
}

// The bare width, without the 3-pixel gap or the style allowance; callers add those themselves.
static int _Measure(const char *text, int font) {
    Pop_RFont(font);
    int w = Get_Marked_Text_Width(text);
    Push_RFont();
    return w;
}

// Of the page font only the bold bit matters: the symbol is set in 4096 and the index in 4098, one
// pixel lower. With measured widths 10 and 6, plain, r is 13, the index starts at x + 14 and the
// result is 23; in bold r is 15 and the result 27.
int _Add_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state) {
    int bold = (page.font & 0x10000) != 0, b = bold ? 2 : 0;
    int colour = _Text_Colour(state);
    const char *sym = symbol ? symbol : "";
    int s = _Measure(sym, 4096);
    Add_Text_to_View_Area(page.page_area, x, y, sym, bold ? 0x11000 : 4096, colour, 0);
    int r = s > 0 ? b + s + 3 : b;
    if (!index || !*index)
        return r;
    int m = _Measure(index, 4098);
    Add_Text_to_View_Area(page.page_area, x + r + 1, y + 1, index, bold ? 0x11002 : 4098, colour,
                          0);
    return m > 0 ? r + b + m + 4 : r + b + 1;
}

int Add_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state) {
    if (page.page_area < 0)
        return 0;
    return _Add_Symbol_Text(x, y, symbol, index, state);
}

int Add_Bold_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *state) {
    if (page.page_area < 0)
        return 0;
    int font = page.font;
    // _Add_Symbol_Text reads boldness from page.font, so the bit is set there for the call and the
    // old font put back afterwards.
    page.font |= 0x10000;
    int width = _Add_Symbol_Text(x, y, symbol, index, state);
    page.font = font;
    return width;
}

// Keeps all style bits of the page font, not just bold. The whole width is worked out first
// because alignment shifts the symbol and index together; widths 10 and 6 give 13 + 1 + 9 = 23
// plain.
int _Add_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int v_align,
                             int h_align, const int *state) {
    int style = page.font & 0x70000;
    int symbol_font = 4096 | style, index_font = 4098 | style;
    const char *sym = symbol ? symbol : "";
    int measured = _Measure(sym, 4096);
    int f = measured > 0 ? measured + (style ? 5 : 3) : (style ? 2 : 0);
    int has_index = index && *index;
    int width = has_index ? f + 1 + Get_Text_Width_In_Font(index, index_font) : f;
    _Align(&x, &y, width, v_align, h_align);
    int colour = _Text_Colour(state);
    Add_Text_to_View_Area(page.page_area, x, y, sym, symbol_font, colour, 0);
    if (has_index)
        Add_Text_to_View_Area(page.page_area, x + f + 1, y + 1, index, index_font, colour, 0);
    return width;
}

int Add_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int v_align,
                            int h_align, const int *state) {
    if (page.page_area < 0)
        return 0;
    return _Add_Aligned_Symbol_Text(x, y, symbol, index, v_align, h_align, state);
}

int Add_Symbol_With_Exponent(int x, int y, const char *symbol, const char *index,
                             const char *exponent, const int *state) {
    if (page.page_area < 0)
        return 0;
    int bold = (page.font & 0x10000) != 0, b = bold ? 2 : 0;
    int colour = _Text_Colour(state);
    const char *sym = symbol ? symbol : "";
    int s = _Measure(sym, 4096);
    Add_Text_to_View_Area(page.page_area, x, y, sym, bold ? 0x11000 : 4096, colour, 0);
    int r = s > 0 ? b + s + 3 : b;
    int i = bold ? 0x11002 : 4098;
    // Becomes 1 when there is an index and pulls the exponent one pixel back to the left. With
    // plain widths 10, 6 and 5, r grows from 13 to 23, the exponent starts at x + 22 and the
    // result is 23 + 8 - 1 = 30.
    int k = 0;
    if (index && *index) {
        Add_Text_to_View_Area(page.page_area, x + r + 1, y + 1, index, i, colour, 0);
        r += Get_Text_Width_In_Font(index, i) + 1;
        k = 1;
    }
    if (!exponent || !*exponent)
        return r;
    Add_Text_to_View_Area(page.page_area, x + r - k, y - 5, exponent, i, colour, 0);
    int e = _Measure(exponent, 4098);
    return r + b + (e > 0 ? e + 3 : 0) - k;
}

// Fields.

static int *_Enable_Of(const int *state) {
    return state && *state == 1 ? &field_enabled : &field_disabled;
}

// State -1 keeps the normal text colour although _Enable_Of makes the field read-only; 0 and null
// are grey.
static int _Field_Colour(const int *state) {
    return state && (*state == 1 || *state == -1) ? page.text_colour : _Grey();
}

int Add_Page_Text_Field(int x, int y, char *buffer, int reserved, const int *state) {
    (void)reserved;
    if (page.page_area < 0 || !buffer)
        return 0;
    Add_Text_Field_to_View_Area(page.page_area, x + 7, y, buffer, 0, _Field_Colour(state),
                                _Enable_Of(state));
    Pop_RFont(0);
    int w = Get_Marked_Text_Width(buffer);
    Push_RFont();
    // The width follows the buffer's present content: 80 measured pixels give 96, an empty buffer
    // 13. The rectangle recorded below uses the same width.
    int width = w > 0 ? w + 16 : 13;
    last_item.x1 = x;
    last_item.x2 = x + width;
    last_item.y1 = y - 13;
    last_item.y2 = y + 5;
    return width;
}

// Longest padded field; _Pad sizes its work buffer by it, so its callers must reject greater
// lengths.
enum { PAGE_TEXT_FIELD_MAX = 266 };

// Builds a format such as "%-5.5s", which both fills with blanks and cuts: "abc" becomes "abc" and
// two blanks. The result goes through a second array because snprintf must not read and write the
// same buffer. The caller's buffer needs length + 1 bytes.
static void _Pad(char *buffer, int length) {
    char format[32];
    snprintf(format, sizeof format, "%%-%d.%ds", length, length);
    char padded[PAGE_TEXT_FIELD_MAX + 1];
    snprintf(padded, sizeof padded, format, buffer);
    memcpy(buffer, padded, (size_t)length + 1);
}

int Add_Padded_Page_Text_Field(int x, int y, char *buffer, int length, const int *state) {
    if (!buffer || length < 0 || length > PAGE_TEXT_FIELD_MAX)
        return 0;
    _Pad(buffer, length);
    return Add_Page_Text_Field(x, y, buffer, 0, state);
}

// The buffer holds length + 1 bytes: it is padded to length only, and the field shows at
// most visible characters of it.
int Add_Limited_Page_Text_Field(int x, int y, char *buffer, int length, int visible,
                                const int *state) {
    if (buffer && length >= 0 && length <= PAGE_TEXT_FIELD_MAX) {
        Add_Padded_Page_Text_Field(x, y, buffer, length, state);
        // The limit works on the field added last, so it has to follow the call above, which adds
        // one only when there is a page area.
        if (page.page_area >= 0)
            Limit_Last_Text_Field_Width(page.page_area, visible < length ? visible : length);
    }
    // Computed from visible alone and returned even when no field was added: 10 characters give
    // 99.
    return visible * 8 + 19;
}

int Add_Page_Radio_Choice(int x, int y, const char *label, int value, int *variable, int *state) {
    if (page.page_area < 0)
        return 0;
    const char *shown = label ? label : "";
    int on = variable && *variable == value && state && *state != 0;
    int font = on ? page.font | 0x10000 : page.font;
    Add_Radio_Button_to_View_Area(page.page_area, x + 20, y, shown, font, _Text_Colour(state),
                                  value, variable, state);
    // Measured in the page font, not the bold one used for the chosen button, so the width stays
    // the same when the choice changes.
    int width = *shown ? Get_Text_Width_In_Font(shown, page.font) + 20 : 13;
    last_item = {x, x + width, y - 13, y + 5, state ? *state : 0};
    return width;
}

// Texts lie stride bytes apart in one block. The widest is rounded down to a multiple of 8 before
// 33 is added: 61 gives 56 + 33 = 89. A null block or a count of 0 gives 33.
int Get_Choice_Field_Width(const char *texts, int stride, int count, int font) {
    int widest = 0;
    for (int i = 0; texts && i < count; i++) {
        int w = Get_Text_Width_In_Font(texts + (long)i * stride, font);
        if (w > widest)
            widest = w;
    }
    return (widest / 8) * 8 + 33;
}

// Range registry.

static int _Level_Index(void) {
    return sheet_level >= 1 && sheet_level <= PAGE_SHEET_LEVELS ? sheet_level : 0;
}

// Searches only the current level's entries at the end of the table, so a number registered by an
// outer sheet is not found here.
static Range_Entry *_Find_Range(const double *value) {
    int n = range_level_count[_Level_Index()];
    for (int i = range_total - n; i < range_total; i++)
        if (ranges[i].value == value)
            return &ranges[i];
    return nullptr;
}

int Add_Density_Field(int x, int y, double *value, const int *state) {
    if (page.page_area >= 0 && value) {
        Add_Float_Field_to_View_Area(page.page_area, x + 7, y, value, "%8.1f", page.font & 0x70000,
                                     _Text_Colour(state), const_cast<int *>(state));
        // A number already registered at this level is not entered twice, which keeps the level's
        // count equal to its entries when a page is built again.
        if (!_Find_Range(value) && range_total < PAGE_REGISTRY_CAPACITY) {
            ranges[range_total++] = {value, 500.0, 2200.0};
            range_level_count[_Level_Index()]++;
        }
        Set_Last_Field_Callback(page.page_area, Clamp_Range_Field_Value);
    }
    return 79;
}

void Clamp_Range_Field_Value(int value, double *number) {
    (void)value;
    // Looks in the level that is current when the callback runs, so that must still be the level
    // at which the field was added. A number without an entry is left as it is; for a density, 450
    // becomes 500 and 2300 becomes 2200.
    Range_Entry *entry = number ? _Find_Range(number) : nullptr;
    if (!entry)
        return;
    if (*number < entry->minimum)
        *number = entry->minimum;
    else if (*number > entry->maximum)
        *number = entry->maximum;
}

void Drop_Range_Registry_Level(int level) {
    if (level < 0 || level > PAGE_SHEET_LEVELS)
        return;
    // Entries are taken off the end of the table, so inner levels must be dropped before outer
    // ones. With 3 entries at level 1 and 2 at level 2, dropping level 2 leaves the first 3, which
    // are level 1's.
    range_total -= range_level_count[level];
    if (range_total < 0)
        range_total = 0;
    range_level_count[level] = 0;
}

int Get_Range_Registry_Count(void) {
    return range_total;
}
