// Choice lists of concrete and reinforcing-steel grades.
#include "widgets/grade_lists.h"

#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/page.h"
#include "widgets/page_colour.h"
#include "widgets/view_items.h"

namespace {

// Builds the lists behind the drop-downs that choose a concrete or steel grade, and draws such
// drop-downs on the current page. A list is created with a fixed number of slots, filled in
// display order and released with Free_Grade_Choice_List. The user's selection is an index into
// the list; Find_Grade_Choice_Index turns a stored id into that index and Get_Grade_Choice_Entry
// turns it back. A drawn drop-down keeps pointers into the list's texts, so the list has to
// outlive the page items made from it.
int material_sheet_mode = 0;

const char *const _SUPERSEDED[5] = {"B15", "B25", "B35", "B45", "B55"};
const char *const _NORMAL[15] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                 "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                 "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const char *const _LIGHTWEIGHT[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                      "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                      "LC50/55", "LC55/60", "LC60/66"};
const char *const _SEPARATOR = "-------";

void *_Alloc(size_t bytes) {
    void *block = Mem_Calloc(__FILE__, __LINE__, "grade list", bytes, 1);
    if (!block)
        Exit_Out_Of_Memory();
    return block;
}

// The slot count is a fixed capacity that the list does not record, so the creator must reserve
// room for the longest combination it can add. count is not set here; it relies on _Alloc handing
// out zeroed memory.
Grade_Choice_List *_New_List(int mode, int slots, int text_width) {
    Grade_Choice_List *list = (Grade_Choice_List *)_Alloc(sizeof(Grade_Choice_List));
    list->mode = mode;
    list->text_width = text_width;
    list->texts = (char *)_Alloc((size_t)slots * (size_t)text_width);
    list->colours = (int *)_Alloc(sizeof(int) * (size_t)slots);
    list->flags = (int *)_Alloc(sizeof(int) * (size_t)slots);
    list->ids = (int *)_Alloc(sizeof(int) * (size_t)slots);
    // 0 is a real id (B15 or BSt 220/340), so unused slots get -1, the same id that separators
    // carry.
    for (int i = 0; i < slots; ++i)
        list->ids[i] = -1;
    return list;
}

// Appends at count without checking the capacity. An entry beyond the slots given to _New_List
// would write past all four arrays.
void _Add(Grade_Choice_List *list, const char *text, int id, int flags, int colour) {
    int i = list->count++;
    char *slot = list->texts + (size_t)i * (size_t)list->text_width;
    strncpy(slot, text, (size_t)list->text_width - 1);
    // strncpy leaves no terminator when it cuts a text, so the last byte is set by hand.
    // "C100/115" has 8 characters and just fits the 9-byte concrete slot.
    slot[list->text_width - 1] = 0;
    list->ids[i] = id;
    list->flags[i] = flags;
    list->colours[i] = colour;
}

int _Green(void) {
    return Nearest_Color_Index(0, 164, 0);
}

int _Orange(void) {
    return Nearest_Color_Index(234, 164, 0);
}

int _Blue(void) {
    return Nearest_Color_Index(0, 0, 255);
}

} // namespace

Grade_Choice_List *Create_Concrete_Grade_List(int mode, int flags) {
    // 35 is the full set: 5 superseded, 15 normal and 11 lightweight grades, "frei" and 3
    // separators. A new grade needs this number raised with it.
    Grade_Choice_List *list = _New_List(mode, mode ? 35 : 5, 9);
    list->alpha_flag = (flags >> 3) & 1;
    if (flags & 1)
        for (int i = 0; i < 5; ++i)
            _Add(list, _SUPERSEDED[i], i, GRADE_SUPERSEDED_CONCRETE, _Green());
    // The short list ends here, so bits 1 and 2 have no effect in mode 0; without bit 0 it is
    // empty.
    if (!mode)
        return list;
    if (flags & 1)
        _Add(list, _SEPARATOR, -1, GRADE_SEPARATOR, _Orange());
    // Normal grades get ids 5 to 19 and flag word 0. Find_Grade_Choice_Index can therefore reach
    // them only with mask 0.
    for (int i = 0; i < 15; ++i)
        _Add(list, _NORMAL[i], 5 + i, 0, BLACK_CI);
    if (flags & 2) {
        _Add(list, _SEPARATOR, -1, GRADE_SEPARATOR, _Orange());
        int brown = Nearest_Color_Index(155, 126, 66);
        // These ids, 5 to 15, repeat those of the normal grades; only the flag tells them apart.
        // Id 5 with mask 0 finds C12/15, with GRADE_LIGHTWEIGHT it finds LC12/13.
        for (int i = 0; i < 11; ++i)
            _Add(list, _LIGHTWEIGHT[i], 5 + i, GRADE_LIGHTWEIGHT, brown);
    }
    if (flags & 4) {
        _Add(list, _SEPARATOR, -1, GRADE_SEPARATOR, _Orange());
        _Add(list, "frei", 20, GRADE_FREE_CONCRETE, _Blue());
    }
    return list;
}

Grade_Choice_List *Create_Rebar_Grade_List(int mode) {
    // 8 slots hold 3 superseded grades, 2 current ones, "frei" and 2 separators; mode 0 uses only
    // the first 3.
    Grade_Choice_List *list = _New_List(mode, 8, 13);
    _Add(list, "BSt 220/340", 0, GRADE_SUPERSEDED_STEEL, _Green());
    _Add(list, "BSt 420 S", 1, GRADE_SUPERSEDED_STEEL, _Green());
    _Add(list, "BSt 500 S", 2, GRADE_SUPERSEDED_STEEL, _Green());
    if (!mode)
        return list;
    _Add(list, _SEPARATOR, -1, GRADE_SEPARATOR, _Orange());
    _Add(list, mode == 2 ? "B500A" : "BSt 500 (A)", 3, 0, BLACK_CI);
    _Add(list, mode == 2 ? "B500B" : "BSt 500 (B)", 4, 0, BLACK_CI);
    _Add(list, _SEPARATOR, -1, GRADE_SEPARATOR, _Orange());
    _Add(list, "frei", 5, GRADE_FREE_STEEL, _Blue());
    return list;
}

void Free_Grade_Choice_List(Grade_Choice_List *list) {
    if (!list)
        return;
    // The arrays go first because their addresses are read from the list itself.
    Mem_Free(__FILE__, __LINE__, "grade list", list->texts);
    Mem_Free(__FILE__, __LINE__, "grade list", list->colours);
    Mem_Free(__FILE__, __LINE__, "grade list", list->flags);
    Mem_Free(__FILE__, __LINE__, "grade list", list->ids);
    Mem_Free(__FILE__, __LINE__, "grade list", list);
}

const char *Grade_Choice_Text(const Grade_Choice_List *list, int index) {
    if (!list || index < 0 || index >= list->count)
        return "";
    return list->texts + (size_t)index * (size_t)list->text_width;
}

// A result of 0 can mean the first entry or no match at all, also for a null list. A caller that
// has to know compares the entry's id afterwards.
int Find_Grade_Choice_Index(const Grade_Choice_List *list, int id, int mask) {
    for (int i = 0; list && i < list->count; ++i)
        if (list->ids[i] == id && (!mask || (list->flags[i] & mask)))
            return i;
    return 0;
}

void Skip_Grade_Choice_Separator(const Grade_Choice_List *list, int *index) {
    if (!list || !index)
        return;
    // With all groups present the separators stand at 5, 21 and 33, so an index of 21 becomes 20,
    // C100/115. The range test comes before the flag is read, and an index outside the list is
    // left as it is.
    while (*index > 0 && *index < list->count && (list->flags[*index] & GRADE_SEPARATOR))
        --*index;
}

void Get_Grade_Choice_Entry(const Grade_Choice_List *list, int index, int *id, int *flags) {
    if (id)
        *id = -1;
    if (flags)
        *flags = 0;
    // A negative index would read before the arrays: empty, as beyond the count.
    if (!list || index < 0 || index >= list->count)
        return;
    // index is a parameter, so this moves only the local copy and the caller's selection stays
    // where it was.
    Skip_Grade_Choice_Separator(list, &index);
    if (id)
        *id = list->ids[index];
    if (flags)
        *flags = list->flags[index];
}

void Set_Material_Sheet_Mode(int mode) {
    material_sheet_mode = mode;
}

int Get_Material_Sheet_Mode(void) {
    return material_sheet_mode;
}

void Reset_Grade_Lists(void) {
    material_sheet_mode = 0;
}

// Drop-down fields.

// The pair table of a drop-down lives as long as the page's items: an empty painter item
// owns it and frees it with itself.
static void _No_Paint(int, int, int, int, const void *) {}

// The drop-down receives the address of one of these, not a value, so they have static storage and
// stay valid after the call returns.
static const int _EDITABLE = 1, _FIXED = 0;

int Add_Choice_Drop_Down(int x, int y, const char *texts, const int *colours, int stride,
                         int count, int *index, const int *state) {
    int s = state ? *state : 1;
    int colour;
    const int *edit;
    if (s == -1) {
        colour = Lighten_Colour(Get_Page_Text_Colour(), 40);
        edit = &_FIXED;
    } else if (s == 1) {
        colour = Get_Page_Text_Colour();
        edit = &_EDITABLE;
    } else {
        colour = Nearest_Color_Index(198, 195, 198);
        edit = &_FIXED;
    }
    int area = Get_Page_Area();
    // Nothing is drawn and no page item is recorded in this case. A stride below 2 could not hold
    // a character and its terminator.
    if (area < 0 || count < 1 || stride < 2 || !texts)
        return 0;
    Drop_Down_Entry *table = (Drop_Down_Entry *)Mem_Calloc(__FILE__, __LINE__, "drop-down",
                                                           (size_t)count, sizeof(Drop_Down_Entry));
    if (!table)
        Exit_Out_Of_Memory();
    int font = Get_Page_Font();
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char *text = texts + (size_t)i * (size_t)stride;
        // Only the address is stored, so the caller's text block must stay in place as long as the
        // table does.
        table[i].text = text;
        table[i].colour = colours ? colours[i] : colour;
        // The text's own pixel width; the margins follow (a text-width call would add the
        // 3 of a non-empty text a second time).
        Pop_RFont(font & ~0x70000);
        int w = Get_Marked_Text_Width(text);
        Push_RFont();
        // The text is measured without the style bits 0x70000; when one of them is set, 2 pixels
        // are added instead.
        if (font & 0x70000)
            w += 2;
        if (*text)
            w += 3;
        if (w > widest)
            widest = w;
    }
    // The field width is cut down to whole units of 8 pixels. A widest text of 70 gives size 8 and
    // a field of 8 * 8 + 33 = 97 pixels.
    int size = widest / 8;
    int width = size * 8 + 33;
    if (s == -1) {
        // The read-only box covers the whole field, as the number fields' boxes do.
        int former = Get_Page_Fill_Colour();
        Set_Page_Fill_Colour(Nearest_Color_Index(220, 220, 220));
        Add_Box_to_View_Area(area, x, y - 13, x + width, y + 5, Get_Page_Fill_Colour());
        Set_Page_Fill_Colour(former);
    }
    Add_Drop_Down_to_View_Area(area, x + 7, y, table, font, size, count, index, (int *)edit);
    // The painter must be added directly before the hand-over below, which acts on the last
    // painter of the area.
    Add_Painter_to_View_Area(area, x, y, x, y, table, _No_Paint);
    // After a successful hand-over the painter item frees the table; freeing it here too would
    // release it twice.
    if (!Give_Last_Painter_Data(area))
        Mem_Free(__FILE__, __LINE__, "drop-down", table);
    Set_Last_Page_Item(x, x + width, y - 13, y + 5, s);
    return width;
}

int Add_Grade_List_Drop_Down(int x, int y, const Grade_Choice_List *list, int *index,
                             const int *state) {
    if (!list)
        return 0;
    // This writes to the caller's selection before the drop-down is built, even if no field is
    // drawn afterwards.
    Skip_Grade_Choice_Separator(list, index);
    return Add_Choice_Drop_Down(x, y, list->texts, list->colours, list->text_width, list->count,
                                index, state);
}

// Shared by both grade fields. The flag is static because its address is passed on with the page
// items.
static int _Grade_Choice(int x, int y, const char *caption, const Grade_Choice_List *list,
                         int *index) {
    static const int kOn = 1;
    Add_Page_Text(x, y, caption, &kOn);
    Add_Grade_List_Drop_Down(x + 75, y, list, index, &kOn);
    return 0;
}

int Add_Concrete_Grade_Choice(int, int x, int y, Concrete_Grade *, const Grade_Choice_List *list,
                              int *index) {
    return _Grade_Choice(x, y, "Betongüte", list, index);
}

int Add_Rebar_Grade_Choice(int, int x, int y, Reinforcing_Steel *, const Grade_Choice_List *list,
                           int *index) {
    return _Grade_Choice(x, y, "Stahlgüte", list, index);
}
