// Table-grid column commands: the column menu, the two sorts and the series fill.
//
// The commands take no arguments: while the menu runs, the grid and column whose button was
// clicked are the command target. The fill sheet remembers where the user left it for the
// rest of the run.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/table_grid.h"
#include "widgets/table_grid_internal.h"

namespace {

Table_Grid *target_grid = nullptr;
Table_Grid_Column *target_column = nullptr;

// Centre of the fill sheet on the screen; unset until the first fill.
bool centre_set = false;
int centre_x = 0, centre_y = 0;

char hint[] = " ";
Menue_Entry sort_entries[] = {
    {"aufsteigend", 1, nullptr, hint, 0, Sort_Table_Column_Smallest_First},
    {"absteigend", 1, nullptr, hint, 0, Sort_Table_Column_Largest_First},
};
Menue_Record sort_menu = {2, 11, 1, 0, 1, sort_entries};
Menue_Entry column_entries[] = {
    {"Spalte sortieren", 0, &sort_menu, hint, 0, nullptr},
    {"Spalte belegen", 0, nullptr, hint, 0, Fill_Table_Column},
};
Menue_Record column_menu = {2, 16, 1, 0, 1, column_entries};

double _Value(const Table_Grid_Row *row, int offset) {
    double value;
    memcpy(&value, (const char *)row->record + offset, sizeof value);
    return value;
}

void _Set_Value(Table_Grid_Row *row, int offset, double value) {
    memcpy((char *)row->record + offset, &value, sizeof value);
}

// Exchanges the contents of q and s whenever they are out of order; equal values are never
// exchanged. The rows keep their places and record pointers.
void _Sort(bool largest_first) {
    Table_Grid *g = target_grid;
    Table_Grid_Column *c = target_column;
    if (!g || !c || g->record_size <= 0)
        return;
    void *buffer = Mem_Malloc(__FILE__, __LINE__, "grid sort", (size_t)g->record_size);
    if (!buffer)
        return;
    size_t size = (size_t)g->record_size;
    for (Table_Grid_Row *q = g->first; q; q = q->next) {
        for (Table_Grid_Row *s = q->next; s; s = s->next) {
            double vq = _Value(q, c->value_offset), vs = _Value(s, c->value_offset);
            if (largest_first ? vq < vs : vq > vs) {
                memcpy(buffer, q->record, size);
                memcpy(q->record, s->record, size);
                memcpy(s->record, buffer, size);
            }
        }
    }
    Mem_Free(__FILE__, __LINE__, "grid sort", buffer);
}

} // namespace

void _Run_Table_Grid_Column_Menu(Table_Grid *grid, Table_Grid_Column *column) {
    target_grid = grid;
    target_column = column;
    column_entries[0].enabled = column->sortable ? 1 : 0;
    column_entries[1].enabled = column->fillable ? 1 : 0;
    Menue_Manager(&column_menu);
    target_grid = nullptr;
    target_column = nullptr;
}

void Sort_Table_Column_Smallest_First(void) {
    _Sort(false);
}

void Sort_Table_Column_Largest_First(void) {
    _Sort(true);
}

// Writes start + k * increment into the column: over all rows (choice 1), or over the rows
// numbered first to last (from 1; choice 2). The row numbers the user typed are compared as
// doubles and never converted, so a huge or not-a-number entry fills nothing.
static void _Fill_Series(Table_Grid *g, const Table_Grid_Column *c, int choice, double first,
                         double last, double start, double increment) {
    if (choice != 2) {
        int k = 0;
        for (Table_Grid_Row *row = g->first; row; row = row->next, k++)
            _Set_Value(row, c->value_offset, start + k * increment);
        return;
    }
    if (std::isnan(first) || std::isnan(last))
        return;
    Table_Grid_Row *row = g->first;
    double i = 1.0;
    while (row && first > i) {
        row = row->next;
        i += 1.0;
    }
    for (int k = 0; row && i + k <= last; k++, row = row->next)
        _Set_Value(row, c->value_offset, start + k * increment);
}

void Fill_Table_Column(void) {
    Table_Grid *g = target_grid;
    Table_Grid_Column *c = target_column;
    if (!g || !c)
        return;
    if (!centre_set) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_set = true;
    }
    int left = centre_x - 163, top = centre_y - 119, right = centre_x + 163,
        bottom = centre_y + 119;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = left + 163;
    centre_y = top + 119;
    int buffered = pxBuff(-1);

    int black = Nearest_Color_Index(0, 0, 0);
    int choice = 1;
    double first = 1.0, last = 1000.0, start = 1.0, increment = 0.0;
    char one[64];
    snprintf(one, sizeof one, c->format, 1.0);
    int w = (int)strlen(one);

    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Tabellenspalte belegen", 11, 1);
    Draw_Funny_Text_to_PS(21, 60, "anwenden auf", 4096, 2);
    int whole = Add_Alternativ_Button_to_PS(110, 50, 1, &choice, 3, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(whole, 128, 61, "gesamte Spalte", 4096, black);
    int range = Add_Alternativ_Button_to_PS(110, 67, 2, &choice, 3, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(range, 128, 78, "Zeilenausschnitt", 4096, black);
    Draw_Funny_Text_to_PS(21, 104, "erste Zeile", 4096, 2);
    int first_field = Add_Float_to_PS(90, 91, &first, 5, "%5.0f", 0, 4);
    Draw_Funny_Text_to_PS(168, 104, "letzte Zeile", 4096, 2);
    int last_field = Add_Float_to_PS(237, 91, &last, 5, "%5.0f", 0, 5);
    Draw_Funny_Text_to_PS(21, 141, "Startwert", 4096, 2);
    Draw_Funny_Text_to_PS(22, 153, "(für erste Zeile)", 4098, 2);
    Add_Float_to_PS(197, 133, &start, w, c->format, 1, 0);
    Draw_Funny_Text_to_PS(21, 173, "Inkrement", 4096, 2);
    Draw_Funny_Text_to_PS(22, 185, "(Zuwachs für jede weitere Zeile)", 4098, 2);
    Add_Float_to_PS(197, 165, &increment, w, c->format, 1, 0);
    Add_Single_Button_to_PS(19, 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(152, 210, "");
    Add_Single_Button_to_PS(285, 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    msStCu(left + 27, top + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(buffered);

    int event;
    do {
        event = Edit_Prop_Sheet();
        if (event == 3) {
            Change_Activity_PS(first_field, choice == 2 ? 1 : -1);
            Change_Activity_PS(last_field, choice == 2 ? 1 : -1);
        }
        if ((event == 3 || event == 4) && first > last) {
            last = first;
            Change_Activity_PS(last_field, 1);
        } else if (event == 5 && first > last) {
            first = last;
            Change_Activity_PS(first_field, 1);
        }
    } while (event != 1 && event != 2);

    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    if (event == 1)
        _Fill_Series(g, c, choice, first, last, start, increment);
}

void _Reset_Table_Grid_Commands(void) {
    target_grid = nullptr;
    target_column = nullptr;
    centre_set = false;
    centre_x = centre_y = 0;
}
