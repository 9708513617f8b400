// Items of a scrollable view area: constructors, setters of the last item, markers and
// freeing.
#include "widgets/view_items.h"

#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "base/small_services.h"
#include "platform/ruvowin.h"
#include "widgets/view_internal.h"

// Builds and frees the items of a view area, a singly linked list kept in the area's slot record.
// An add function appends a zeroed item, fills in the fields its kind uses and enlarges the
// content size to cover it; the setters then refine whatever item was added last, so they must
// follow their add call directly. Labels, file names and formats are copied and belong to the
// item, while bound variables, edit buffers, images, masks and entry tables stay the caller's and
// must outlive it. Drawing and editing later walk the same list in the order of adding.
static char *_Copy_Text(const char *text) {
    if (!text)
        return nullptr;
    return (char *)Require_Block(Mem_Strdup(__FILE__, __LINE__, "view item", text));
}

// The content size only grows here. Deleting items does not shrink it again, so the scroll range
// keeps covering the largest extent reached.
static void _Grow(Scrollable_View_Area *area, int w, int h) {
    if (w > area->content_width)
        area->content_width = w;
    if (h > area->content_height)
        area->content_height = h;
}

static int _Max(int a, int b) {
    return a > b ? a : b;
}

// A new zeroed item of the kind appended to the slot's list; null for a slot not in use.
static View_Item *_Append(int slot, unsigned kind, Scrollable_View_Area **area_out) {
    // Reserved slots are accepted as well, so an area can be filled before it has its library
    // handle.
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return nullptr;
    // Zeroing matters: a null enabled pointer means always enabled, and null callbacks, texts and
    // targets are tested for before use elsewhere.
    View_Item *item = (View_Item *)Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "view item", 1, sizeof(View_Item)));
    item->kind = kind;
    // An empty list has a null last, and then first must be set as well; both ends have to stay in
    // step for the setters and for deleting.
    if (area->last)
        area->last->next = item;
    else
        area->first = item;
    area->last = item;
    *area_out = area;
    return item;
}

// The last item when it is of one of the kinds; else null.
static View_Item *_Last_Of(int slot, unsigned a, unsigned b = 0, unsigned c = 0, unsigned d = 0,
                           unsigned e = 0) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area || !area->last)
        return nullptr;
    // Unused kind arguments are 0, which matches no item because the kinds start at 1.
    unsigned k = area->last->kind;
    return k == a || k == b || k == c || k == d || k == e ? area->last : nullptr;
}

// Font flags of texts: shaded styles win over bold.
static int _Text_Style(int font) {
    if (font & VIEW_FONT_SHADED)
        return 2;
    if (font & VIEW_FONT_LIGHT)
        return 3;
    return font & VIEW_FONT_BOLD ? 1 : 0;
}

// Strips the style flags, leaving the raster font number that the width measurement and the item's
// font field need.
static int _Font_Number(int font) {
    return font & ~(VIEW_FONT_BOLD | VIEW_FONT_SHADED | VIEW_FONT_LIGHT);
}

void Add_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                           int alignment) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_TEXT, &area);
    if (!item)
        return;
    item->font = _Font_Number(font);
    item->style_or_x2 = _Text_Style(font);
    item->colour = colour;
    item->text = _Copy_Text(text);
    int width = Get_Text_Pixel_Width_In_Font(text, item->font);
    // With alignment 1 the given x is the right end of the text. The item always stores the left
    // end: x = 200 with a 60 pixel wide text is kept as 140, and the content then reaches to 210.
    if (alignment == 1)
        x -= width;
    item->x = x;
    item->y = y;
    _Grow(area, x + width + 10, y + 10);
}

void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                                   int angle) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_TURNED, &area);
    if (!item)
        return;
    item->font = _Font_Number(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = colour;
    item->text = _Copy_Text(text);
    item->x = x;
    item->y = y;
    // The angle is stored as a turn code; an angle other than 90, 180 or 270 gives 0, an unturned
    // text.
    item->y2_or_turn = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    int width = Get_Text_Pixel_Width_In_Font(text, item->font);
    // Only an unturned text extends right of x and only one turned by 270 extends below y, so the
    // other two turns need no more than the margin around the anchor point.
    if (angle == 90 || angle == 180)
        _Grow(area, x + 10, y + 10);
    else if (angle == 270)
        _Grow(area, x + 10, y + width + 10);
    else
        _Grow(area, x + width + 10, y + 10);
}

// Rectangle items grow to their larger corner plus 10.
static View_Item *_Add_Rectangle(int slot, unsigned kind, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, kind, &area);
    if (!item)
        return nullptr;
    // The corners are kept as given, not sorted, so a line keeps its direction; only the growth
    // below looks for the larger one.
    item->x = x1;
    item->y = y1;
    item->style_or_x2 = x2;
    item->y2_or_turn = y2;
    _Grow(area, _Max(x1, x2) + 10, _Max(y1, y2) + 10);
    return item;
}

void Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
    if (View_Item *item = _Add_Rectangle(slot, KIND_LINE, x1, y1, x2, y2))
        item->colour = colour;
}

void Add_Bitmap_to_View_Area(int slot, const char *file, int x1, int y1, int x2, int y2,
                             int transparent) {
    if (View_Item *item = _Add_Rectangle(slot, KIND_BITMAP, x1, y1, x2, y2)) {
        item->colour = transparent;
        item->text = _Copy_Text(file);
    }
}

void Pin_Last_View_Bitmap(int slot) {
    if (View_Item *item = _Last_Of(slot, KIND_BITMAP))
        item->aux = 1;
}

void Add_TreeView_Image_to_View_Area(int slot, const TreeView_Image *image, int x1, int y1, int x2,
                                     int y2, int colour) {
    if (View_Item *item = _Add_Rectangle(slot, KIND_TREE_IMAGE, x1, y1, x2, y2)) {
        item->colour = colour;
        // The image is not copied and is not released with the item.
        item->data2 = image;
    }
}

void Add_Painter_to_View_Area(int slot, int x1, int y1, int x2, int y2, const void *data,
                              View_Painter painter) {
    if (View_Item *item = _Add_Rectangle(slot, KIND_PAINTER, x1, y1, x2, y2)) {
        item->data = data;
        item->painter = painter;
    }
}

// Hands the painter's data over to the last item; 1 means the item now owns it and releases it
// with Mem_Free, so it must be a block of that allocator. On 0 the ownership has not changed: the
// slot is not in use, the last item is no painter, or its data was already given.
int Give_Last_Painter_Data(int slot) {
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    View_Item *item = area ? area->last : nullptr;
    if (!item || item->kind != KIND_PAINTER || item->extra)
        return 0;
    item->extra = 1;
    return 1;
}

void Add_Mask_to_View_Area(int slot, int x, int y, const View_Mask *mask, int colour) {
    if (!mask)
        return;
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_MASK, &area);
    if (!item)
        return;
    item->x = x;
    item->y = y;
    // The second corner is inclusive: a mask 16 wide at x = 100 ends at 115, and the content grows
    // to 125, the corner plus 10.
    item->style_or_x2 = x + mask->width - 1;
    item->y2_or_turn = y + mask->height - 1;
    item->colour = colour;
    item->data = mask;
    _Grow(area, _Max(x + 10, x + mask->width + 9), _Max(y + 10, y + mask->height + 9));
}

void Add_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_BOX, &area);
    if (!item)
        return;
    item->x = x1;
    item->y = y1;
    item->style_or_x2 = x2;
    item->y2_or_turn = y2;
    item->colour = colour;
    // Unlike the other rectangles a box adds no margin, so a box can border the content exactly.
    _Grow(area, _Max(x1, x2), _Max(y1, y2));
}

// Shared by check boxes and radio buttons: x and y are the left end and baseline of the label, and
// the symbol lies to the left of x, where the click test also reaches.
static View_Item *_Add_Labelled(int slot, unsigned kind, int x, int y, const char *label, int font,
                                int colour) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, kind, &area);
    if (!item)
        return nullptr;
    item->x = x;
    item->y = y;
    item->font = _Font_Number(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = colour;
    item->text = _Copy_Text(label);
    _Grow(area, x + Get_Text_Pixel_Width_In_Font(label, item->font) + 10, y + 10);
    return item;
}

void Add_Check_Box_to_View_Area(int slot, int x, int y, const char *label, int font, int colour,
                                int *value, int *enabled) {
    if (View_Item *item = _Add_Labelled(slot, KIND_CHECK, x, y, label, font, colour)) {
        item->value = value;
        item->enabled = enabled;
    }
}

void Add_Radio_Button_to_View_Area(int slot, int x, int y, const char *label, int font, int colour,
                                   int button_value, int *variable, int *enabled) {
    if (View_Item *item = _Add_Labelled(slot, KIND_RADIO, x, y, label, font, colour)) {
        // Radio buttons of a group share one variable; a click stores this value in it, whichever
        // button was set before.
        item->aux = button_value;
        item->value = variable;
        item->enabled = enabled;
    }
}

// The images are borrowed, not copied. Freeing the item releases its label only.
void Set_Last_Choice_Images(int slot, const TreeView_Image *set, const TreeView_Image *clear) {
    if (View_Item *item = _Last_Of(slot, KIND_CHECK, KIND_RADIO)) {
        item->data = set;
        item->data2 = clear;
    }
}

void Add_Choice_Text_to_View_Area(int slot, int x, int y, const char *text, int font, int colour,
                                  int alignment, int highlight, int value, int *variable) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_CHOICE, &area);
    if (!item)
        return;
    item->font = _Font_Number(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = colour;
    item->extra = highlight;
    // A click on the area first sets the variables of all choice texts to 0 and then stores this
    // value for the text that was hit, so a value of 0 cannot be told from no choice.
    item->data2_value = value;
    item->target = variable;
    item->text = _Copy_Text(text);
    int width = Get_Text_Pixel_Width_In_Font(text, item->font);
    if (alignment == 1)
        x -= width;
    item->x = x;
    item->y = y;
    _Grow(area, x + width + 10, y + 10);
}

void Add_Hot_Spot_to_View_Area(int slot, int x1, int y1, int x2, int y2, int value, int *variable) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_HOT_SPOT, &area);
    if (!item)
        return;
    item->x = x1;
    item->y = y1;
    item->style_or_x2 = x2;
    item->y2_or_turn = y2;
    item->data2_value = value;
    item->target = variable;
    _Grow(area, x2 + 10, y2 + 10);
}

// A hot spot gets hover treatment only when it has a cursor shape or a tooltip; with neither,
// mouse tracking passes over it and it just reacts to clicks.
void Set_Last_Hot_Spot_Mode(int slot, int cursor) {
    if (View_Item *item = _Last_Of(slot, KIND_HOT_SPOT))
        item->aux = cursor;
}

void Set_Last_Hot_Spot_Tooltip(int slot, const char *text, int font, int colour, int alignment) {
    View_Item *item = _Last_Of(slot, KIND_HOT_SPOT);
    if (!item)
        return;
    // An earlier tooltip is released first, so the function may be called again for the same item.
    Mem_Free(__FILE__, __LINE__, "view item", item->text);
    item->text = _Copy_Text(text);
    item->font = _Font_Number(font);
    item->colour = colour;
    // Bit 1 marks bold and bit 16 marks alignment 1; a bold tooltip with alignment 1 gives 17.
    item->extra = (font & VIEW_FONT_BOLD ? 1 : 0) | (alignment == 1 ? 16 : 0);
}

// Number and text fields drop the flags and 0x1000 from the font number.
static int _Field_Font(int font) {
    return _Font_Number(font) & ~0x1000;
}

void Add_Float_Field_to_View_Area(int slot, int x, int y, double *value, const char *format,
                                  int font, int colour, int *enabled) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_NUMBER, &area);
    if (!item)
        return;
    item->x = x;
    item->y = y;
    item->font = _Field_Font(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = colour;
    item->number = value;
    item->enabled = enabled;
    // The format is used with exactly one double, here as well as when the field is measured for a
    // click, so it must contain one floating-point conversion and no other.
    item->text = _Copy_Text(format ? format : "%g");
    char printed[64];
    snprintf(printed, sizeof printed, item->text, 0.0);
    // The field's length in characters is that of a printed zero: "%6.2f" gives "  0.00", so 6.
    // The print is cut to the array, which keeps the length at 63 or less.
    item->aux = (int)strlen(printed);
    if (value)
        snprintf(printed, sizeof printed, item->text, *value);
    // A longer value is cut to the field length before measuring: with 6 characters, 12345.67
    // counts as "12345.". Without a bound value the printed zero is measured.
    printed[item->aux < (int)sizeof printed ? item->aux : (int)sizeof printed - 1] = 0;
    _Grow(area, x + Get_Text_Pixel_Width_In_Font(printed, item->font) + 10, y + 10);
}

void Add_Text_Field_to_View_Area(int slot, int x, int y, char *buffer, int font, int colour,
                                 int *enabled) {
    if (!buffer)
        return;
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_TEXT_FIELD, &area);
    if (!item)
        return;
    item->x = x;
    item->y = y;
    item->font = _Field_Font(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = colour;
    // The caller's buffer itself becomes the text: editing writes into it, and freeing the item
    // leaves it alone.
    item->text = buffer;
    item->enabled = enabled;
    // The length of the text at this moment becomes the maximum length for editing, so the caller
    // fills the buffer to the full field width beforehand, for example with blanks. A buffer
    // holding 20 characters allows 20, and the editor writes back 21 bytes with the terminator.
    item->aux = (int)strlen(buffer);
    item->y2_or_turn = item->aux;
    _Grow(area, x + Get_Text_Pixel_Width_In_Font(buffer, item->font) + 10, y + 10);
}

void Limit_Last_Text_Field_Width(int slot, int visible) {
    // The visible width never exceeds the maximum length. When it is smaller, the field editor
    // switches to scrolling within the text.
    if (View_Item *item = _Last_Of(slot, KIND_TEXT_FIELD))
        item->y2_or_turn = visible < item->aux ? visible : item->aux;
}

void Set_Last_Field_Disabled_Text(int slot, const char *text) {
    if (View_Item *item = _Last_Of(slot, KIND_NUMBER, KIND_TEXT_FIELD)) {
        Mem_Free(__FILE__, __LINE__, "view item", item->second_text);
        item->second_text = _Copy_Text(text);
    }
}

void Add_Drop_Down_to_View_Area(int slot, int x, int y, const Drop_Down_Entry *entries, int font,
                                int width, int count, int *value, int *enabled) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_DROP_DOWN, &area);
    if (!item)
        return;
    // An index outside the entries is corrected in the caller's variable at once, not only on
    // display: with 5 entries, 5 or -1 becomes 0.
    if (value && (*value < 0 || *value >= count))
        *value = 0;
    item->x = x;
    item->y = y;
    item->font = _Font_Number(font);
    item->style_or_x2 = font & VIEW_FONT_BOLD ? 1 : 0;
    item->colour = width;
    item->extra = count;
    item->value = value;
    item->enabled = enabled;
    // The entry table is kept by pointer. The cast only drops const because the target field is
    // shared with the kinds that store an int through it.
    item->target = (void *)entries;
    Pop_RFont(0);
    // The pixel width is the character count times the cell width plus gap of the font in force
    // between the two font calls: 10 characters of 8 + 1 pixels give 90. The RFONT values must
    // therefore be read before Push_RFont.
    item->aux = width * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    _Grow(area, x + item->aux + 10, y + 10);
}

void Add_List_Box_to_View_Area(int slot, int x, int y, const char *file, int picture_width,
                               int picture_height, int count, int kept, int *value, int *enabled) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_LIST_BOX, &area);
    if (!item)
        return;
    if (value && (*value < 0 || *value >= count))
        *value = 0;
    item->x = x;
    item->y = y;
    item->text = _Copy_Text(file);
    // These two hold the picture's size, not a second corner as in rectangle items; the click test
    // adds them to the item's position.
    item->style_or_x2 = picture_width;
    item->y2_or_turn = picture_height;
    item->extra = count;
    item->aux = kept;
    item->value = value;
    item->enabled = enabled;
    // The clickable box reaches 20 pixels right of the picture and 5 below it, so this leaves 11
    // pixels beyond it on both sides.
    _Grow(area, x + picture_width + 31, y + picture_height + 16);
}

void Add_Bitmap_Button_to_View_Area(int slot, int x, int y, int w, int h, const char *file,
                                    int row_top, int transparent, int cursor, const char *tooltip,
                                    int value, int *variable, int *enabled) {
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_BUTTON, &area);
    if (!item)
        return;
    item->x = x;
    item->y = y;
    // Drawing recovers the size as corner minus position and uses the width to step through the
    // button's images, which lie side by side in the bitmap: with w = 24, the pressed image,
    // column 3, starts at 72.
    item->style_or_x2 = x + w;
    item->y2_or_turn = y + h;
    item->text = _Copy_Text(file);
    item->aux = row_top;
    item->extra = transparent;
    item->colour = cursor;
    item->second_text = _Copy_Text(tooltip);
    // A button draws no text of its own, so the font field carries the value that a press stores
    // in the variable.
    item->font = value;
    item->value = variable;
    item->enabled = enabled;
    _Grow(area, x + w, y + h);
}

void Add_Multiline_Field_to_View_Area(int slot, int x1, int y1, int x2, int y2, char *buffer,
                                      int capacity, int text_colour, int background, int frame,
                                      int *enabled) {
    if (!buffer)
        return;
    Scrollable_View_Area *area;
    View_Item *item = _Append(slot, KIND_MULTILINE, &area);
    if (!item)
        return;
    item->x = x1;
    item->y = y1;
    item->style_or_x2 = x2;
    item->y2_or_turn = y2;
    item->text = buffer;
    item->colour = text_colour;
    item->extra = background;
    item->aux = frame;
    item->enabled = enabled;
    // The edit state belongs to the item and is released with it, whereas the buffer remains the
    // caller's.
    item->edit_state = New_Multiline_Edit_State(buffer, capacity);
    _Grow(area, x2 + 4, y2 + 4);
}

void Set_Last_Multiline_Field_Font(int slot, int font) {
    // The font is kept in the edit state, not in the item's own font field.
    if (View_Item *item = _Last_Of(slot, KIND_MULTILINE))
        item->edit_state->font = font;
}

void Set_Last_Field_Callback(int slot, View_Change_Fct function) {
    if (View_Item *item =
            _Last_Of(slot, KIND_CHECK, KIND_RADIO, KIND_NUMBER, KIND_DROP_DOWN, KIND_LIST_BOX))
        item->on_change = function;
}

void Set_Last_Field_Check(int slot, View_Number_Check check, const char *name) {
    if (View_Item *item = _Last_Of(slot, KIND_NUMBER)) {
        item->number_check = check;
        Mem_Free(__FILE__, __LINE__, "view item", item->field_name);
        // Without a name the check function receives a null name.
        item->field_name = name ? _Copy_Text(name) : nullptr;
    }
}

// A marker is an invisible item that records a place in the list. It leaves the content size
// alone.
void Add_View_Marker(int slot, int key) {
    Scrollable_View_Area *area;
    if (View_Item *item = _Append(slot, KIND_MARKER, &area))
        item->aux = key;
}

// Removes the first marker with this key and everything added after it, so the tail of an area can
// be rebuilt while the head stays. If the key is not found, nothing changes.
void Delete_View_Items_From_Marker(int slot, int key) {
    Scrollable_View_Area *area = _View_Area_Slot(slot, 1);
    if (!area)
        return;
    View_Item *before = nullptr, *item = area->first;
    while (item && !(item->kind == KIND_MARKER && item->aux == key)) {
        before = item;
        item = item->next;
    }
    if (!item)
        return;
    while (item) {
        // The successor is read before the item is freed, as the link lies in the freed block.
        View_Item *next = item->next;
        _Free_View_Item(item);
        item = next;
    }
    if (before)
        before->next = nullptr;
    else
        area->first = nullptr;
    // The item before the marker becomes the last one, or null when the marker headed the list, so
    // that the next append links correctly.
    area->last = before;
    // Tells a running edit or mouse tracking that its item pointers may be stale; they compare
    // this count after callbacks and waits and then stop using the list.
    area->generation++;
}

// Does not unlink the item: the caller must repair the list itself. A new kind that owns memory
// needs its own case here, since the default releases only the record.
void _Free_View_Item(View_Item *item) {
    switch (item->kind) {
    case KIND_NUMBER:
        Mem_Free(__FILE__, __LINE__, "view item", item->field_name);
        // Number fields own a disabled text and a format as well, in the same two fields as a
        // button's tooltip and file name.
        [[fallthrough]];
    case KIND_BUTTON:
        Mem_Free(__FILE__, __LINE__, "view item", item->second_text);
        Mem_Free(__FILE__, __LINE__, "view item", item->text);
        break;
    case KIND_TEXT_FIELD:
        // Only the disabled text is released, because the text field points to the caller's
        // buffer.
        Mem_Free(__FILE__, __LINE__, "view item", item->second_text);
        break;
    case KIND_MULTILINE:
        Free_Multiline_Edit_State(item->edit_state);
        break;
    case KIND_TEXT:
    case KIND_BITMAP:
    case KIND_TURNED:
    case KIND_CHECK:
    case KIND_RADIO:
    case KIND_CHOICE:
    case KIND_HOT_SPOT:
    case KIND_LIST_BOX:
        Mem_Free(__FILE__, __LINE__, "view item", item->text);
        break;
    case KIND_PAINTER:
        if (item->extra) // data given to the item
            Mem_Free(__FILE__, __LINE__, "view item", const_cast<void *>(item->data));
        break;
    default:
        break;
    }
    Mem_Free(__FILE__, __LINE__, "view item", item);
}
