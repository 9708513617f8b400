// Headers of factor tables: per column a symbol with its index centred over the column, a
// grey unit line below it and an underline across the table, and a legend explaining each
// symbol by its title. Columns are appended to a list that places them side by side.
#pragma once

struct Factor_Column {
    char title[101];
    char symbol[51];
    char index[11];
    char unit[21];
    int x;     // left edge relative to the table's x
    int extra; // kept with the column
    int width, gap;
};

struct Factor_Column_List {
    int first;
    int left;
    int settings[5];
    int count;
    int capacity;
    Factor_Column *columns;
    int underline_end; // -1: none
};

void Init_Factor_Columns(Factor_Column_List *list, int capacity, Factor_Column **columns);
void Init_Factor_Column_List(Factor_Column_List *list, int capacity);
void Free_Factor_Column_List(Factor_Column_List *list);
int Factor_Table_Width(const Factor_Column_List *list);
void Add_Factor_Column(Factor_Column_List *list, const char *title, const char *symbol,
                       const char *index, const char *unit, int extra, int width, int gap);
void Draw_Factor_Columns_Head(int x, int y, int reserved, int count, const Factor_Column *columns);
void Draw_Factor_Table_Head(int x, int y, const Factor_Column_List *list);
int Draw_Factor_Table_Legend(int x, int y, int count, const Factor_Column *columns);

// Test support: the enable flags as at program start.
void Reset_Factor_Heads(void);
