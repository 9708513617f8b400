// Test support: a view area's items as text, one line each (kind, position, text, bound
// value, enable entry, colour), for the golden files of the parameter sheets.
#pragma once
#include <cstdio>
#include <string>

#include "widgets/view_area.h"
#include "widgets/view_internal.h"

// Follows the list from area->first through next, so the lines come out in list order and a
// changed item order changes the dump. A slot without an area gives a line of its own, which keeps
// it apart from an area without items, whose dump is empty.
inline std::string Dump_View_Area(int slot) {
    // Indexed by item->kind, so the order has to follow the KIND_ values; kind 0 and anything from
    // 20 up print as "?".
    static const char *const kinds[] = {"?",      "text",   "line",  "bitmap", "painter",
                                        "mask",   "turned", "check", "radio",  "choice",
                                        "number", "box",    "hot",   "marker", "tree",
                                        "field",  "drop",   "list",  "button", "multiline"};
    std::string out;
    Scrollable_View_Area *area = _View_Area_Slot(slot);
    if (!area)
        return "<no area>\n";
    char line[512];
    for (View_Item *item = area->first; item; item = item->next) {
        const char *kind = item->kind < sizeof kinds / sizeof kinds[0] ? kinds[item->kind] : "?";
        snprintf(line, sizeof line, "%-7s %4d %4d", kind, item->x, item->y);
        out += line;
        if (item->kind == KIND_LINE || item->kind == KIND_BOX || item->kind == KIND_BITMAP ||
            item->kind == KIND_HOT_SPOT || item->kind == KIND_PAINTER) {
            // The minus here separates the two pairs of numbers and is not a sign.
            snprintf(line, sizeof line, " -%4d %4d", item->style_or_x2, item->y2_or_turn);
            out += line;
        }
        if (item->text) {
            // Appended directly, because a text may be longer than the 512 bytes of line.
            out += " \"";
            out += item->text;
            out += "\"";
        }
        if (item->kind == KIND_NUMBER && item->number) {
            snprintf(line, sizeof line, " value %.4f", *item->number);
            out += line;
        }
        if ((item->kind == KIND_CHECK || item->kind == KIND_RADIO) && item->value) {
            snprintf(line, sizeof line, " value %d", *item->value);
            out += line;
            if (item->kind == KIND_RADIO) {
                snprintf(line, sizeof line, " sets %d", item->aux);
                out += line;
            }
        }
        // enabled is a pointer: a target of 0 prints "enable 0", while a null pointer prints
        // nothing.
        if (item->enabled) {
            snprintf(line, sizeof line, " enable %d", *item->enabled);
            out += line;
        }
        snprintf(line, sizeof line, " colour %d\n", item->colour);
        out += line;
    }
    return out;
}
