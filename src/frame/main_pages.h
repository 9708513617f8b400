// The five pages of the main window built from the position record, the three editor fields
// between the record and the drop-downs, the request flags of the page items and the edit
// applied to the record after every event.
#pragma once
#include "frame/position.h"

// Editor fields: indices of the connection, bolt and steel drop-downs.
extern int Connection_Choice, Bolt_Choice, Steel_Choice;
// Request flags of the page items.
extern int Export_Request, Import_Request;
extern int Component_Import_Request, Text_Import_Request, Delete_Table_Request;

void Load_Editor_Fields(Typified_Connection *record);
// The form of page 1's column dialog for the position as it was read: both flanges (plates,
// welds) when they differ, else one for both, which the dialog copies to the other.
void Choose_Column_Dialog_Form(const Typified_Connection *record);
void Store_Editor_Fields(Typified_Connection *record);
void Apply_Page_Edit(Typified_Connection *record);

// Page builders: (page area, x, y, right edge, bottom edge) -> the last y used.
int Build_System_Page(int area, int x, int y, int right, int bottom);
int Build_Connection_Page(int area, int x, int y, int right, int bottom);
int Build_Empty_Page(int area, int x, int y, int right, int bottom);
int Build_Internal_Forces_Page(int area, int x, int y, int right, int bottom);
int Build_Results_Page(int area, int x, int y, int right, int bottom);

// Painter of page 1's picture; data is the position record.
void Draw_Connection_Picture(int left, int top, int right, int bottom, const void *data);

// Test support: editor fields, requests and the picture state as at program start.
void Reset_Main_Pages(void);
