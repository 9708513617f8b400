// Choice lists of concrete and reinforcing-steel grades for the material pages: per entry
// the text, its colour, a flag word and the grade identifier the material records take.
// Separators ("-------") divide the groups and never stay selected; "frei" is the free
// definition.
#pragma once

struct Concrete_Grade;
struct Reinforcing_Steel;

// Entry flag bits.
enum {
    GRADE_SUPERSEDED_CONCRETE = 1,
    GRADE_LIGHTWEIGHT = 2,
    GRADE_FREE_CONCRETE = 4,
    GRADE_SUPERSEDED_STEEL = 0x10,
    GRADE_FREE_STEEL = 32,
    GRADE_SEPARATOR = 0x1000
};

struct Grade_Choice_List {
    int mode;       // mode of creation (0: short list)
    int alpha_flag; // concrete: bit 3 of the creation flags (offer alpha_c)
    int count;
    int text_width; // bytes of one text slot, terminator included: 9 concrete, 13 steel
    char *texts;    // count slots of text_width bytes
    int *colours;
    int *flags;
    int *ids; // -1 for a separator
};

// Concrete list: flags bit 0 the superseded B grades, bit 1 lightweight classes, bit 2
// "frei", bit 3 the alpha flag; mode 0 holds the superseded grades only.
Grade_Choice_List *Create_Concrete_Grade_List(int mode, int flags);
// Reinforcing-steel list: mode 0 the three superseded grades, else all eight entries
// (mode 2 names the current grades "B500A"/"B500B").
Grade_Choice_List *Create_Rebar_Grade_List(int mode);
void Free_Grade_Choice_List(Grade_Choice_List *list);
// Text of entry i ("" out of range).
const char *Grade_Choice_Text(const Grade_Choice_List *list, int index);
// Index of the first entry of the id whose flags share a bit with mask (any when 0); 0 when none.
int Find_Grade_Choice_Index(const Grade_Choice_List *list, int id, int mask);
// Id and flags of an entry, a separator read as the entry above it; (-1, 0) out of range.
void Get_Grade_Choice_Entry(const Grade_Choice_List *list, int index, int *id, int *flags);
// Moves a bound index off a separator to the entry above (never below 0).
void Skip_Grade_Choice_Separator(const Grade_Choice_List *list, int *index);

// 0: "frei" shows the parameters on the page; non-zero: a link to a parameter sheet.
void Set_Material_Sheet_Mode(int mode);
int Get_Material_Sheet_Mode(void);
void Reset_Grade_Lists(void);

// Drop-down fields on the current page; state -1 read-only (light text on a grey box), 1
// editable, any other greyed (null counts as 1). The width used in pixels; 0 without a page.
int Add_Choice_Drop_Down(int x, int y, const char *texts, const int *colours, int stride,
                         int count, int *index, const int *state);
// Over a grade list, after moving *index off a separator.
int Add_Grade_List_Drop_Down(int x, int y, const Grade_Choice_List *list, int *index,
                             const int *state);
// Caption "Betongüte" / "Stahlgüte" at (x, y) and the list's editable drop-down at x + 75;
// area and record are not used (the fields of material/material_pages.h take the same
// arguments and add the free definitions). Return 0.
int Add_Concrete_Grade_Choice(int area, int x, int y, Concrete_Grade *record,
                              const Grade_Choice_List *list, int *index);
int Add_Rebar_Grade_Choice(int area, int x, int y, Reinforcing_Steel *record,
                           const Grade_Choice_List *list, int *index);
// The grade fields with their captions and free definitions: material/material_pages.h.
