// Factor table headers.
#include "widgets/factor_head.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/page.h"
#include "widgets/page_frame.h"

// Lays out the columns of a factor table side by side and draws their symbols, units, underline
// and legend onto the page. A list is initialised once, takes its columns one after another and is
// then drawn; it owns its column array until it is freed. Column positions are stored relative to
// the table, so one list can be drawn at different places. Both head functions share one drawing
// routine, which works through the page's current font and colour, and each kind of output passes
// its own enable flag along.
static int head_enabled = 1, table_head_enabled = 1, legend_enabled = 1;

void Reset_Factor_Heads(void) {
    head_enabled = table_head_enabled = legend_enabled = 1;
}

// Placeholder columns stand 68 apart, which is the default width 63 plus the gap 5.
static void _Default_Column(Factor_Column *c, int k) {
    memset(c, 0, sizeof *c);
    strcpy(c->title, "Welcher Faktor ?");
    strcpy(c->symbol, "???");
    strcpy(c->unit, "???");
    c->x = k * 68;
    c->extra = 6;
    c->width = 63;
    c->gap = 5;
}

static void _List_Defaults(Factor_Column_List *list) {
    list->first = 0;
    list->left = 0;
    const int settings[5] = {0, 1, 1, 0, 0};
    memcpy(list->settings, settings, sizeof settings);
    list->count = 0;
    list->underline_end = -1;
}

// The pointer in columns must be null or a block from Mem_Realloc, since it is resized here. The
// new address goes back only through that pointer; list->columns changes only when the caller
// passes its address. Every entry is reset, including those already filled.
void Init_Factor_Columns(Factor_Column_List *list, int capacity, Factor_Column **columns) {
    if (!list || !columns)
        return;
    _List_Defaults(list);
    if (capacity < 1)
        capacity = 1;
    Factor_Column *grown = (Factor_Column *)Mem_Realloc(
        __FILE__, __LINE__, "factor columns", *columns, sizeof(Factor_Column) * (size_t)capacity);
    if (!grown)
        Exit_Out_Of_Memory();
    for (int k = 0; k < capacity; k++)
        _Default_Column(&grown[k], k);
    *columns = grown;
    list->capacity = capacity;
}

void Init_Factor_Column_List(Factor_Column_List *list, int capacity) {
    if (!list)
        return;
    // The old pointer is dropped without being freed, so a list that still owns columns must go
    // through Free_Factor_Column_List first.
    list->columns = nullptr;
    Init_Factor_Columns(list, capacity, &list->columns);
}

void Free_Factor_Column_List(Factor_Column_List *list) {
    if (!list)
        return;
    list->count = 0;
    list->capacity = 0;
    Mem_Free(__FILE__, __LINE__, "factor columns", list->columns);
    list->columns = nullptr;
}

int Factor_Table_Width(const Factor_Column_List *list) {
    int width = list->left + 8;
    for (int i = 0; i < list->count; i++)
        width += list->columns[i].width + list->columns[i].gap;
    return width;
}

static void _Copy(char *to, const char *from, size_t n) {
    snprintf(to, n + 1, "%s", from ? from : "");
}

// A full list grows: appending is never refused.
void Add_Factor_Column(Factor_Column_List *list, const char *title, const char *symbol,
                       const char *index, const char *unit, int extra, int width, int gap) {
    if (!list)
        return;
    if (list->count >= list->capacity) {
        // A freed list has capacity 0 and a null array, so it can be appended to again and starts
        // with 8 places; a full list of 8 grows to 16.
        int capacity = list->capacity < 4 ? 8 : 2 * list->capacity;
        Factor_Column *grown =
            (Factor_Column *)Mem_Realloc(__FILE__, __LINE__, "factor columns", list->columns,
                                         sizeof(Factor_Column) * (size_t)capacity);
        if (!grown)
            Exit_Out_Of_Memory();
        for (int k = list->capacity; k < capacity; k++)
            _Default_Column(&grown[k], k);
        list->columns = grown;
        list->capacity = capacity;
    }
    Factor_Column *c = &list->columns[list->count];
    _Copy(c->title, title, 100);
    _Copy(c->symbol, symbol, 50);
    _Copy(c->index, index, 10);
    _Copy(c->unit, unit, 20);
    c->extra = extra;
    c->width = width;
    c->gap = gap;
    // The width is taken before count goes up, so it covers only the earlier columns. With left 0
    // and columns of width 63 and gap 5, the first stands at 8 and the second at 76.
    c->x = Factor_Table_Width(list);
    list->count++;
}

// Halves to the nearest whole number, with ties away from zero: 63 gives 32 and -63 gives -32.
static int _Half(double v) {
    return (int)(v < 0 ? v / 2.0 - 0.5 : v / 2.0 + 0.5);
}

static void _Centred(int centre, int y, const char *symbol, const char *index, int *enabled) {
    if (index && *index) {
        Add_Aligned_Symbol_Text(centre, y, symbol, index, 2, 4, enabled);
        return;
    }
    int font = Get_Page_Font();
    Pop_RFont(font & ~0x70000);
    int w = Get_Marked_Text_Width(symbol);
    Push_RFont();
    // The allowance depends on the page font's 0x70000 bits, which were masked out for measuring.
    // A measured width of 20 becomes 25 in the symbol row, so the text starts 13 left of the
    // centre.
    w += (font & 0x70000) ? 5 : 3;
    Add_Page_Text(centre - _Half(w), y, symbol, enabled);
}

static void _Head(int x, int y, int count, const Factor_Column *columns, int symbol_rise,
                  int with_units, int underline_to, int *enabled) {
    Set_Page_Font(4096 | 0x10000);
    Set_Page_Text_Colour(BLACK_CI);
    for (int i = 0; i < count; i++) {
        const Factor_Column &c = columns[i];
        _Centred(x + c.x + _Half(c.width), y - symbol_rise, c.symbol, c.index, enabled);
    }
    if (with_units) {
        Set_Page_Font(4096);
        Set_Page_Text_Colour(Nearest_RGB_Color(160, 160, 164));
        for (int i = 0; i < count; i++) {
            const Factor_Column &c = columns[i];
            _Centred(x + c.x + _Half(c.width), y - 15, c.unit, "", enabled);
        }
    }
    Set_Page_Text_Colour(BLACK_CI);
    Set_Frame_Line_Drawing(1);
    Draw_Frame_Line(x, y - 9, underline_to, y - 9);
}

// An empty header (count below 1) draws nothing.
void Draw_Factor_Columns_Head(int x, int y, int reserved, int count, const Factor_Column *columns) {
    (void)reserved;
    if (count < 1 || !columns)
        return;
    const Factor_Column &last = columns[count - 1];
    _Head(x, y, count, columns, 31, 1, x + last.x + last.width + last.gap, &head_enabled);
}

void Draw_Factor_Table_Head(int x, int y, const Factor_Column_List *list) {
    if (!list)
        return;
    int font = Get_Page_Font(), colour = Get_Page_Text_Colour();
    int units = 0;
    for (int i = 0; i < list->count; i++)
        if (list->columns[i].unit[0])
            units = 1;
    int end = x + Factor_Table_Width(list);
    if (list->underline_end > 0 && list->underline_end > end)
        end = list->underline_end;
    // The end was computed from the unshifted x, so this moves the columns and the start of the
    // underline 4 to the left but leaves its right end in place.
    x -= 4;
    _Head(x, y, list->count, list->columns, units ? 31 : 16, units, end, &table_head_enabled);
    Set_Page_Font(font);
    Set_Page_Text_Colour(colour);
}

// Returns the y below the last legend row.
int Draw_Factor_Table_Legend(int x, int y, int count, const Factor_Column *columns) {
    Set_Page_Font(4096);
    Set_Page_Text_Colour(Nearest_RGB_Color(128, 128, 128));
    int symbol_width = 50;
    for (int i = 0; columns && i < count; i++) {
        const Factor_Column &c = columns[i];
        if (!c.title[0])
            continue;
        // Estimates 8 per symbol character, 6 per index character and 5 of spacing; the widest
        // row, at least 50, sets where all titles start.
        int w = 8 * (int)strlen(c.symbol) + 6 * (int)strlen(c.index) + 5;
        if (w > symbol_width)
            symbol_width = w;
    }
    for (int i = 0; columns && i < count; i++) {
        const Factor_Column &c = columns[i];
        if (!c.title[0])
            continue;
        Add_Symbol_Text(x, y, c.symbol, c.index, &legend_enabled);
        Add_Page_Text(x + symbol_width, y, c.title, &legend_enabled);
        y += 18;
    }
    return y;
}
