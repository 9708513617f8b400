// Choosing the active national annex: the selection sheet "Nationale Anwendungsdokumente"
// with its list of sets and their flags, the start of the environment's annex editor, the
// warning sheet when a position names a set that no longer exists, and the flag pictures.
#pragma once

// The selection sheet; activates the chosen set and returns Activate_NAD's result.
int Edit_NAD_Selection(void);
// The entry of the main window's icon bar.
int Run_NAD_Selection(void);

// Fills the list area of the selection sheet (takes over a pending click first).
void Paint_NAD_List(int slot);
// Painter of a list entry: the flag of the set number data points to, at (x1, y1).
void Draw_List_Flag(int x1, int y1, int x2, int y2, const void *data);
// The active set's flag with its top left corner at (x, y).
void Draw_Active_NAD_Flag(int x, int y);
// Flag number of %DATA%\NAD\EuroFlags.bmp into the rectangle; unknown numbers draw the
// neutral flag.
void Draw_NAD_Flag(int x0, int y0, int x1, int y1, int style, int number);

// The warning that the requested set is missing and active is used; the result of the
// selection sheet when the user opens it from there, else 0.
int Show_Missing_NAD_Warning(const char *requested, const char *active);

// Program of the environment that edits the user's sets, in the EXEC directory.
extern const char NAD_Editor_Program[];

// Test support: both sheets' places, the colours and the pending choice as at start.
void Reset_NAD_Selection(void);
