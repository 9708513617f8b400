// The parameter sheet of the EN 1993 block: one collapsible section per standard
// (EN 1993-1-1, -1-2, -1-8, -1-5, -1-9, -6), each with the rows the running application
// shows (the rows of the EN 1993 tables).
#pragma once

struct EC3_Parameters;

// Builds the sheet on the view area from 20 pixels below its top; the fields write into the
// record and are editable only with editable set.
void Edit_EC3_Parameter_Page(int area, EC3_Parameters *record, int editable);
// The two halves: the EN 1993-1-1/-1-2 sections and the EN 1993-1-8/-1-5/-1-9/-6 sections,
// from y; the y below them.
int Edit_EC3_1_Sheet(int area, EC3_Parameters *record, int y);
int Edit_EC3_8_Sheet(int area, EC3_Parameters *record, int y);
// One row: the boxes under the chapter and explanation columns, the chapter, parameter and
// explanation texts, and with a value its field at x 136; the y of the next row.
int Draw_EC3_Sheet_Row(int area, int y, const char *chapter, const char *parameter,
                       const char *explanation, double *value, const char *format);
// A partial-factor row: gamma with its subscript, the field and the explanation.
int Draw_EC3_8_Sheet_Row(int area, int y, const char *subscript, double *value,
                         const char *explanation);

// Test support: every section open, as at program start.
void Reset_EC3_Parameter_Sheet(void);
