// Test support of the page-layer tests: a sheet with one page area begun, and a readable dump
// of an area's items (kind, position, text, colour, binding, enable).
#pragma once
#include <cstdio>
#include <string>

#include "tests/widgets/widget_fixture.h"
#include "widgets/page.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace page_test {

struct Page : widget_test::Sheet {
    int area = -1;
    void SetUp() override {
        widget_test::Sheet::SetUp();
        area = Create_Scrollable_View_Area(100, 100, 700, 500, 0, 0);
        Begin_Page(area);
    }
    View_Item *Last() { return _View_Area_Slot(area)->last; }
    int Count() {
        int n = 0;
        for (View_Item *i = _View_Area_Slot(area)->first; i; i = i->next)
            n++;
        return n;
    }
};

// One line per item; bound variables are named through the caller's table of names.
inline std::string Dump_Items(int slot, const void *const *bound = nullptr,
                              const char *const *names = nullptr, int n = 0) {
    auto name_of = [&](const void *p) -> std::string {
        if (!p)
            return "-";
        for (int i = 0; i < n; i++)
            if (bound[i] == p)
                return names[i];
        return "other";
    };
    std::string out;
    for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next) {
        char line[400];
        const void *binding = i->number  ? (const void *)i->number
                              : i->value ? (const void *)i->value
                                         : (const void *)i->text;
        if (i->kind != KIND_TEXT_FIELD)
            binding = i->number ? (const void *)i->number : (const void *)i->value;
        snprintf(line, sizeof line,
                 "%u (%d, %d)-(%d, %d) \"%s\" font %d colour %06x %s enable %s\n", i->kind, i->x,
                 i->y, i->style_or_x2, i->y2_or_turn, i->text ? i->text : "", i->font,
                 (unsigned)i->colour & 0xFFFFFF, name_of(binding).c_str(),
                 i->enabled ? (*i->enabled ? "1" : "0") : "-");
        out += line;
    }
    return out;
}

} // namespace page_test
