// Number and int fields with unit factors, proxies and limits.
#include "widgets/page_units.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "platform/ruvowin.h"
#include "widgets/dialog_helpers.h"
#include "widgets/message.h"
#include "widgets/page.h"
#include "widgets/page_colour.h"
#include "widgets/view_items.h"

// Binds page fields to the caller's variables while a sheet level is open and writes the edited
// numbers back when Commit_Unit_Level ends that level. Doubles are scaled in place and remembered
// with their factor; ints are edited through a double kept here. Both tables work as stacks with a
// count per level: the current level owns the last entries, so inner levels must be committed
// before outer ones. Bound variables have to stay alive until then.
static Unit_Factor_Entry factors[PAGE_REGISTRY_CAPACITY];
static int factor_total = 0;
static int factor_level_count[PAGE_SHEET_LEVELS + 1];
static Int_Proxy_Entry proxies[PAGE_REGISTRY_CAPACITY];
static int proxy_total = 0;
static int proxy_level_count[PAGE_SHEET_LEVELS + 1];
// The view area is given the addresses of these flags, so they are static and not locals of the
// functions that add fields.
static int field_enabled = 1, field_disabled = 0;

void Reset_Page_Units(void) {
    factor_total = 0;
    proxy_total = 0;
    memset(factor_level_count, 0, sizeof factor_level_count);
    memset(proxy_level_count, 0, sizeof proxy_level_count);
    field_enabled = 1;
    field_disabled = 0;
}

// Levels outside the range share slot 0, which keeps the count arrays within bounds.
static int _Level(void) {
    int level = Get_Page_Sheet_Level();
    return level >= 1 && level <= PAGE_SHEET_LEVELS ? level : 0;
}

static double _Round_Half_Away(double v) {
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// Searches only the tail that belongs to the current level: with 5 entries, 2 of them from this
// level, it starts at index 3.
static Unit_Factor_Entry *_Find_Factor(const double *value) {
    for (int i = factor_total - factor_level_count[_Level()]; i < factor_total; i++)
        if (factors[i].value == value)
            return &factors[i];
    return nullptr;
}

static Int_Proxy_Entry *_Find_Proxy(const int *value, int any_level) {
    int from = any_level ? 0 : proxy_total - proxy_level_count[_Level()];
    for (int i = from; i < proxy_total; i++)
        if (proxies[i].value == value)
            return &proxies[i];
    return nullptr;
}

// Colour and enable flag of a field by its state: -1 read-only in a lighter colour on a light
// grey box, 1 editable, anything else disabled grey.
static int _Field_Colour(int state, int x, int y, int chars) {
    int area = Get_Page_Area();
    if (state == -1) {
        int fill = Set_Page_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
        Add_Box_to_View_Area(area, x, y + 5, x + chars * 8 + 14, y - 13, fill);
        return Lighten_Colour(Get_Page_Text_Colour(), 40);
    }
    if (state == 1)
        return Get_Page_Text_Colour();
    return Nearest_RGB_Color(198, 195, 198);
}

static int _Finish(int x, int y, int chars, int state) {
    int width = chars * 8 + 15;
    Set_Last_Page_Item(x, x + width, y - 13, y + 5, state);
    return width;
}

int Add_Number_Field(int x, int y, double *value, double factor, int chars, int decimals,
                     const int *state) {
    if (Get_Page_Area() < 0 || chars < 1 || !value)
        return 0;
    int shown_state = state ? *state : 0;
    // A field added again on the same level finds its entry, so the double is multiplied only
    // once. A stored 0.25 with factor 100 becomes 25 in place, and the commit divides it back.
    // Factor 1 needs no entry.
    if (factor != 1.0 && !_Find_Factor(value)) {
        if (factor_total < PAGE_REGISTRY_CAPACITY) {
            factors[factor_total++] = {value, factor};
            factor_level_count[_Level()]++;
            *value *= factor;
        } else {
            // Nothing would divide the value back: show the stored value, not editable.
            Report_Error_Message("Zu viele Zahlenfelder mit Einheiten auf einer Seite");
            shown_state = -1;
        }
    }
    int colour = _Field_Colour(shown_state, x, y, chars);
    char format[32];
    // With 8 characters and 2 decimals the format becomes %8.2f.
    snprintf(format, sizeof format, "%%%d.%df", chars, decimals < 0 ? 0 : decimals);
    Add_Float_Field_to_View_Area(Get_Page_Area(), x + 7, y, value, format,
                                 Get_Page_Font() & 0x70000, colour,
                                 shown_state == 1 ? &field_enabled : &field_disabled);
    return _Finish(x, y, chars, shown_state);
}

int Add_Plain_Number_Field(int x, int y, double *value, int chars, int decimals, const int *state) {
    return Add_Number_Field(x, y, value, 1.0, chars, decimals, state);
}

// The colour matters for states 1 and -1 only, the latter in a lighter shade; disabled fields keep
// their grey.
int Add_Coloured_Number_Field(int x, int y, double *value, int chars, int decimals, int colour,
                              const int *state) {
    int old = Get_Page_Text_Colour();
    Set_Page_Text_Colour(colour);
    int width = Add_Plain_Number_Field(x, y, value, chars, decimals, state);
    Set_Page_Text_Colour(old);
    return width;
}

static int _Unit_After(int x, int y, int width, const char *unit, const int *state) {
    // The unit starts 3 pixels after the field: a width of 63 and a unit 12 wide put it at x + 66
    // and return 78.
    if (unit && *unit)
        width += 3 + Add_Page_Text(x + width + 3, y, unit, state);
    return width;
}

int Add_Captioned_Number_Field(int x, int y, const char *caption, double *value, int chars,
                               int decimals, const char *unit, const int *state) {
    int width = 0;
    if (caption && *caption)
        width = Add_Page_Text(x, y, caption, state) + 3;
    width += Add_Number_Field(x + width, y, value, 1.0, chars, decimals, state);
    return _Unit_After(x, y, width, unit, state);
}

int Add_Symbol_Number_Field(int x, int y, const char *symbol, const char *index, double *value,
                            double factor, int chars, int decimals, const char *unit,
                            const int *state) {
    int width = Add_Symbol_Text(x, y, symbol, index, state) + 3;
    width += Add_Number_Field(x + width, y, value, factor, chars, decimals, state);
    return _Unit_After(x, y, width, unit, state);
}

int Add_Limited_Number_Field(int x, int y, double *value, double factor, int chars, int decimals,
                             double minimum, double maximum, const char *name, const int *state) {
    int width = Add_Number_Field(x, y, value, factor, chars, decimals, state);
    if (!value)
        return width;
    int d = decimals < 0 ? 0 : decimals;
    if (name) {
        // The limits are compared with the displayed number, after the unit factor. The difference
        // is rounded to the shown decimals, so 20.004 against a maximum of 20 with 2 decimals
        // gives no hint, though it is still clamped below.
        if (Round_To_Decimals(*value - maximum, d) > 0.0)
            Report_Field_Limit(name, nullptr, maximum, d, 1);
        else if (Round_To_Decimals(*value - minimum, d) < 0.0)
            Report_Field_Limit(name, nullptr, minimum, d, 0);
    }
    *value = std::fmin(std::fmax(*value, minimum), maximum);
    return width;
}

// The proxy of the int, registered on the current level; null when the registry is full.
static Int_Proxy_Entry *_Proxy_Of(int *value, int *existed) {
    Int_Proxy_Entry *entry = _Find_Proxy(value, 0);
    *existed = entry != nullptr;
    if (entry)
        return entry;
    if (proxy_total >= PAGE_REGISTRY_CAPACITY) {
        Report_Error_Message("Zu viele ganzzahlige Felder auf einer Seite");
        return nullptr;
    }
    // An int converts to double exactly, so an unedited field writes the same number back.
    proxies[proxy_total] = {value, (double)*value};
    proxy_level_count[_Level()]++;
    return &proxies[proxy_total++];
}

static int _Int_Field(int x, int y, int *value, int chars, const int *state, int limited,
                      int minimum, int maximum) {
    if (Get_Page_Area() < 0 || chars < 1 || !value)
        return 0;
    int existed = 0;
    Int_Proxy_Entry *entry = _Proxy_Of(value, &existed);
    int shown_state = state ? *state : 0;
    if (!entry) {
        // Without a proxy the stored int is shown as it is, read-only.
        int colour = _Field_Colour(-1, x, y, chars);
        char text[64];
        snprintf(text, sizeof text, "%*d", chars, *value);
        Add_Text_to_View_Area(Get_Page_Area(), x + 7, y, text, Get_Page_Font() & 0x70000, colour,
                              0);
        return _Finish(x, y, chars, -1);
    }
    // Repeated calls carry the edited proxy into the int, so the caller sees it before the level
    // ends. This comes before the limits: a typed 15 with maximum 10 puts 15 into the int now and
    // 10 at the next call or commit if nothing more is typed. A limited int seen for the first
    // time is left alone until then.
    if (!limited || existed)
        *value = (int)_Round_Half_Away(entry->proxy);
    if (limited) {
        if (entry->proxy < minimum)
            entry->proxy = minimum;
        if (entry->proxy > maximum)
            entry->proxy = maximum;
    }
    int colour = _Field_Colour(shown_state, x, y, chars);
    char format[32];
    snprintf(format, sizeof format, "%%%d.0f", chars);
    Add_Float_Field_to_View_Area(Get_Page_Area(), x + 7, y, &entry->proxy, format,
                                 Get_Page_Font() & 0x70000, colour,
                                 shown_state == 1 ? &field_enabled : &field_disabled);
    return _Finish(x, y, chars, shown_state);
}

int Add_Int_Field(int x, int y, int *value, int chars, const int *state) {
    return _Int_Field(x, y, value, chars, state, 0, 0, 0);
}

int Add_Limited_Int_Field(int x, int y, int *value, int chars, int minimum, int maximum,
                          const int *state) {
    return _Int_Field(x, y, value, chars, state, 1, minimum, maximum);
}

int Add_State_Check_Box(int x, int y, const char *caption, int *value, int *state) {
    int area = Get_Page_Area();
    if (area < 0)
        return 0;
    const char *shown = caption ? caption : "";
    int s = state ? *state : 0;
    int colour = s == 1 || s == -1 ? Get_Page_Text_Colour() : Nearest_RGB_Color(198, 195, 198);
    // The white box below changes the page fill colour, which is why the old one is kept here and
    // set again at the end.
    int fill = Get_Page_Fill_Colour();
    if (fill == Nearest_Color_Index(255, 251, 240) && (s == 1 || s == -1))
        Add_Box_to_View_Area(area, x, y, x + 10, y - 10, Set_Page_Fill_Colour(WHITE_CI));
    int font = Get_Page_Font() | (value && *value && s != 0 ? 0x10000 : 0);
    Add_Check_Box_to_View_Area(area, x + 20, y, shown, font, colour, value,
                               s == 1 ? &field_enabled : &field_disabled);
    if (s == -1)
        Add_Text_to_View_Area(area, x + 20, y, shown, font, colour, 0);
    Set_Page_Fill_Colour(fill);
    // The width is taken in the page font without the bit added for a checked box, so neighbouring
    // items do not shift when it is toggled.
    return *shown ? Get_Text_Width_In_Font(shown, Get_Page_Font()) + 20 : 13;
}

// Looks through all levels and compares addresses, so p is read only when it is registered.
int Get_Registered_Int(const int *p) {
    Int_Proxy_Entry *entry = _Find_Proxy(p, 1);
    return entry ? *p : -99999999;
}

// Changing the int alone would not last, since the next field call or commit overwrites it from
// the proxy.
void Set_Registered_Int(int *p, int value) {
    Int_Proxy_Entry *entry = _Find_Proxy(p, 1);
    if (!entry)
        return;
    *p = value;
    entry->proxy = value;
}

void Commit_Unit_Level(int level, int drop_ints) {
    if (level < 0 || level > PAGE_SHEET_LEVELS)
        return;
    int n = factor_level_count[level];
    for (int i = factor_total - n; i < factor_total; i++)
        if (factors[i].factor != 0.0)
            *factors[i].value /= factors[i].factor;
    // With its entry gone, a double added again is scaled afresh from the stored value; a leftover
    // entry would suppress that multiplication.
    factor_total -= n;
    factor_level_count[level] = 0;
    n = proxy_level_count[level];
    for (int i = proxy_total - n; i < proxy_total; i++)
        *proxies[i].value = (int)_Round_Half_Away(proxies[i].proxy);
    // Ints that are kept stay bound to their proxies, so a later commit of this level writes them
    // again.
    if (drop_ints) {
        proxy_total -= n;
        proxy_level_count[level] = 0;
    }
}

int Get_Unit_Factor_Count(void) {
    return factor_total;
}

int Get_Int_Proxy_Count(void) {
    return proxy_total;
}
