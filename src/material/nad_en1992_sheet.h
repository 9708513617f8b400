// The edit panel of an EN 1992 parameter block: three collapsible panels (EN 1992-1-1,
// EN 1992-1-2, EN 1992-2) of rows with clause, parameter and explanation, the number fields
// and radio buttons bound to the block. The relevance flags of the EN 1992 print choose the
// groups; the block's switches and variant choose each row's form when it is built.
#pragma once

struct EC2_Parameters;

// Builds the panel on the view area; 0.
int Edit_EC2_Parameters(int area, EC2_Parameters *block, int editable);
// One row: background boxes (x 4-56 and 200-382, from y - 5 to y + height) when height is not
// 0, then the clause at x 10, the symbol at x 67 and the explanation at x 206; y + height.
int Add_EC2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font);

// The panel of the active set's block on a sheet of its own ("Nationaler Anhang: EN 1992"),
// for the screenshot harness: the panel is rebuilt after every action on it (the layout
// follows the switches) until the sheet's window is closed; 0.
int Show_EC2_Parameter_Sheet(int editable);

// Test support: all panels open, as at program start.
void Reset_EC2_Sheet(void);
