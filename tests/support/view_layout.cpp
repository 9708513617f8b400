/*
 * Turns the linked items of a view area into screen rectangles and finds the pairs that cover each
 * other. View_Item_Boxes measures each text or printed number in its font and adds fixed offsets
 * for the item's kind; Overlapping_Items then needs only the finished boxes. The offsets repeat
 * what the toolkit draws and must change with it.
 */
#include "tests/support/view_layout.h"

#include <algorithm>
#include <cstdio>

#include "base/small_services.h"
#include "widgets/screen_colours.h"
#include "widgets/view_internal.h"

namespace test_layout {

std::vector<Item_Box> View_Item_Boxes(int area) {
    std::vector<Item_Box> boxes;
    // y is the baseline: a text 40 pixels wide at (100, 50) gives 100, 42 to 139, 52 in the normal
    // font. Only the low 16 bits of the font decide whether it is the small one.
    auto text_box = [&](int x, int y, const char *text, int font, const std::string &what) {
        const bool small = (font & 0xFFFF) == (Sheet_Style_D & 0xFFFF);
        const int width = Get_Text_Pixel_Width_In_Font(text, font);
        if (width > 0)
            boxes.push_back(
                {x, y - (small ? 5 : 8), x + width - 1, y + (small ? 1 : 2), what, font});
    };
    const Scrollable_View_Area *slot = _View_Area_Slot(area);
    for (const View_Item *i = slot ? slot->first : nullptr; i; i = i->next) {
        switch (i->kind) {
        case KIND_TEXT:
            if (i->text && i->text[0])
                text_box(i->x, i->y, i->text, i->font, std::string("text \"") + i->text + "\"");
            break;
        case KIND_NUMBER: {
            char printed[64];
            // The item's text is the printf format of its number; a field without a number is
            // measured as 0.
            snprintf(printed, sizeof printed, i->text, i->number ? *i->number : 0.0);
            int w = Get_Text_Pixel_Width_In_Font(printed, i->font);
            // An odd width is rounded up, 35 to 36, before the frame is added.
            w += w % 2;
            boxes.push_back({i->x - 7, i->y - 13, i->x + w + 7, i->y + 5,
                             std::string("field \"") + printed + "\"", i->font});
            break;
        }
        case KIND_DROP_DOWN: {
            int w = i->aux + i->aux % 2;
            boxes.push_back({i->x - 7, i->y - 13, i->x + w + 25, i->y + 5, "drop-down", -1});
            break;
        }
        case KIND_CHECK:
        case KIND_RADIO:
            boxes.push_back({i->x - 20, i->y - 10, i->x - 8, i->y + 2, "mark", -1});
            if (i->text && i->text[0])
                text_box(i->x, i->y, i->text, i->font, std::string("label \"") + i->text + "\"");
            break;
        case KIND_PAINTER:
            // For a painter these two members hold the right and bottom edges.
            boxes.push_back({i->x, i->y, i->style_or_x2, i->y2_or_turn, "picture", -1});
            break;
        default:
            break;
        }
    }
    return boxes;
}

std::vector<std::string> Overlapping_Items(const std::vector<Item_Box> &boxes) {
    std::vector<std::string> found;
    for (size_t a = 0; a < boxes.size(); a++)
        for (size_t b = a + 1; b < boxes.size(); b++) {
            const Item_Box &p = boxes[a], &q = boxes[b];
            // Corners are inclusive, so boxes ending and starting at x 10 give 0 and pass; an end
            // at 10 and a start at 9 give 1 and count if y overlaps too.
            if (std::min(p.x2, q.x2) - std::max(p.x1, q.x1) >= 1 &&
                std::min(p.y2, q.y2) - std::max(p.y1, q.y1) >= 1)
                found.push_back(p.what + " and " + q.what);
        }
    return found;
}

} // namespace test_layout
