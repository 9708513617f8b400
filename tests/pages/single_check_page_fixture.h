// Test support of the single-connection pages: the example record (the negative version),
// a view area to build pages into, finding items, and a readable dump of a page's items and
// of a preview's drawing calls for the golden files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "component/tstub.h"
#include "pages/single_check_record.h"
#include "../support/test_files.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace single_check_pages_test {

inline std::string Colour_Name(int colour) {
    const Screen_Colour_Set &c = Screen_Colours;
    struct Name {
        int value;
        const char *name;
    } names[] = {{c.black, "black"},       {c.grey, "grey"},   {c.grey_160, "grey160"},
                 {c.silver, "silver"},     {c.brown, "brown"}, {c.blue, "blue"},
                 {c.red, "red"},           {c.white, "white"}, {c.light_grey, "lightgrey"},
                 {c.pale_blue, "paleblue"}};
    for (const Name &n : names)
        if (n.value == colour)
            return n.name;
    return std::to_string(colour);
}

// One line per item: kind, position, text or format, colour, and what it is bound to.
inline std::string Dump_View_Items(int slot) {
    std::string out;
    char line[512];
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return out;
    for (View_Item *i = area->first; i; i = i->next) {
        const char *text = i->text ? i->text : "";
        int enabled = i->enabled ? *i->enabled : 1;
        switch (i->kind) {
        case KIND_TEXT:
            snprintf(line, sizeof line, "text %d %d font %d%s %s \"%s\"\n", i->x, i->y, i->font,
                     i->style_or_x2 ? " bold" : "", Colour_Name(i->colour).c_str(), text);
            break;
        case KIND_LINE:
            snprintf(line, sizeof line, "line %d %d %d %d %s\n", i->x, i->y, i->style_or_x2,
                     i->y2_or_turn, Colour_Name(i->colour).c_str());
            break;
        case KIND_PAINTER:
            snprintf(line, sizeof line, "painter %d %d %d %d\n", i->x, i->y, i->style_or_x2,
                     i->y2_or_turn);
            break;
        case KIND_BITMAP:
            snprintf(line, sizeof line, "bitmap %d %d %d %d \"%s\"\n", i->x, i->y,
                     i->style_or_x2, i->y2_or_turn, text);
            break;
        case KIND_CHECK:
            snprintf(line, sizeof line, "check %d %d %s \"%s\" value %d enabled %d\n", i->x, i->y,
                     Colour_Name(i->colour).c_str(), text, i->value ? *i->value : -99, enabled);
            break;
        case KIND_RADIO:
            snprintf(line, sizeof line, "radio %d %d %s \"%s\" button %d value %d enabled %d\n",
                     i->x, i->y, Colour_Name(i->colour).c_str(), text, i->aux,
                     i->value ? *i->value : -99, enabled);
            break;
        case KIND_NUMBER:
            snprintf(line, sizeof line, "number %d %d \"%s\" %s value %.4f enabled %d%s\n", i->x,
                     i->y, text, Colour_Name(i->colour).c_str(), i->number ? *i->number : -99.0,
                     enabled, i->on_change ? " checked" : "");
            break;
        case KIND_DROP_DOWN:
            snprintf(line, sizeof line, "dropdown %d %d width %d entries %d value %d enabled %d\n",
                     i->x, i->y, i->colour, i->extra, i->value ? *i->value : -99, enabled);
            break;
        default:
            snprintf(line, sizeof line, "item %u %d %d \"%s\"\n", i->kind, i->x, i->y, text);
            break;
        }
        out += line;
    }
    return out;
}

// The drawing calls since the last clear, one per line.
inline std::string Draw_Log(void) {
    std::string out;
    for (const std::string &s : Platform_Calls())
        out += s + "\n";
    return out;
}

// The preview's drawing calls against the golden log; regenerating also saves the picture
// (build/<name>.ppm) for the review.
inline void Expect_Preview_Golden(const std::string &name) {
    test_files::Expect_Golden(name, Draw_Log());
    const char *regen = getenv("STAHL_REGEN_GOLDEN");
    if (regen && std::string(regen) == "1") {
        const std::string image = std::string(STAHL_SOURCE_DIR) + "/build/" + name + ".ppm";
        EXPECT_EQ(Write_Window_Image(image.c_str()), 0);
    }
}

// White over the review picture's top left, then an empty call log.
inline void Clean_Canvas(void) {
    pxFgc(Screen_Colours.white);
    int xs[4] = {0, 1000, 1000, 0}, ys[4] = {0, 0, 700, 700};
    pxFill(4, xs, ys);
    Clear_Platform_Calls();
}

inline bool Called(const std::string &call) {
    for (const std::string &s : Platform_Calls())
        if (s == call)
            return true;
    return false;
}

inline bool Called_Starting(const std::string &start) {
    for (const std::string &s : Platform_Calls())
        if (s.rfind(start, 0) == 0)
            return true;
    return false;
}

// The example record (negative version) linked as the single checks link it, and a view
// area of 1000 x 700 to build pages into.
struct Single_Check_Page : ::testing::Test {
    Single_Check_Record record{};
    int slot = -1;
    void SetUp() override {
        Init_Screen_Colours();
        FILE *f = fmemopen(const_cast<char *>(" -1\n"), 4, "r");
        ASSERT_EQ(Read_Single_Check_Record(f, &record), 0);
        fclose(f);
        Link_Connection_Sheet_Data(&record);
        Link_Weld_Connection_Subrecord(&record);
        Link_Tstub_Subrecord(&record.tstub, &record.factors, record.material_given, record.loads);
        Link_Tstub_Compression_Subrecord(&record.compression, &record.factors,
                                         record.material_given, record.loads);
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 1000, 700, 0, 1);
        Clear_Platform_Calls();
    }
    void TearDown() override {
        Release_View_Area(slot);
        Free_Single_Check_Record(&record);
    }
    void Clear() {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
    }
    View_Item *Find(const char *text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->text && strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    View_Item *Field(const double *bound) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == KIND_NUMBER && item->number == bound)
                return item;
        return nullptr;
    }
    // Enable state of the field bound to the number or the int.
    int Enabled(const void *bound) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if ((item->number == bound || item->value == bound) && item->enabled)
                return *item->enabled;
        return -1;
    }
};

} // namespace single_check_pages_test
