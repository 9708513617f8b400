// Concrete and reinforcing-steel choice of a page with the parameters of a freely defined
// material: the grade drop-down and, for "frei", either the parameter fields inline below it
// or a blue link to a one-page sheet "Freie Definition des Betons" / "... des Stahls". The
// records hold kN/m2 and plain strains; the pages show MN/m2 and per mille.
#pragma once

struct Concrete_Grade;
struct Reinforcing_Steel;
struct Grade_Choice_List;

// The parameter pages at (x, y) of the current page; the height used (183 and 107).
int Draw_Concrete_Parameter_Page(int area, int x, int y, Concrete_Grade *record);
int Draw_Rebar_Parameter_Page(int area, int x, int y, Reinforcing_Steel *record);
// Page callbacks of the two sheets: the page of the record the link state holds (nothing
// without one).
void Draw_Concrete_Sheet_Page(int area, int table);
void Draw_Rebar_Sheet_Page(int area, int table);

// The free-definition sheet on a record, which starts from C25/30 (BSt 500 (A)); non-zero
// when confirmed. Cancelled: 0, and the record is as it was before the sheet opened.
int Edit_Free_Concrete(Concrete_Grade *record);
int Edit_Free_Rebar_Steel(Reinforcing_Steel *record);

// Caption, drop-down and what the chosen entry needs below it; the height added below the
// drop-down line. A clicked link opens its sheet on the record before anything is drawn.
int Add_Concrete_Grade_Field(int area, int x, int y, Concrete_Grade *record,
                             const Grade_Choice_List *list, int *index);
int Add_Concrete_Grade_Details(int area, int x, int y, Concrete_Grade *record,
                               const Grade_Choice_List *list, int *index);
int Add_Rebar_Grade_Field(int area, int x, int y, Reinforcing_Steel *record,
                          const Grade_Choice_List *list, int *index);

// Test support: link states, sheet set-ups and enable flags as at program start.
void Reset_Material_Pages(void);
