// Environment GUI library: the calls the program makes on the desktop environment's GUI
// library, done here headless. Environment values come from YRD_ variables, directory
// search and processes from POSIX, message boxes go to a message log, and answers come
// from an event script (docs/platform.md). Every call is also recorded (recording.h).
#pragma once
#include <cstddef>

// Environment and current object.
// Value of the process environment variable, or nullptr when it is unset.
const char *YRDGetEnv(const char *name);
// Private data directory of the current object, from YRD_PRIVAT_DATAPATH; nullptr when unset or
// empty.
const char *CurOb_Privat_Datapath(void);
// Number of the running program of the family, from YRD_APPLICATION_NUMBER; 0 when unset.
int CurOb_Application_Number(void);
// Basic name of the current object, from YRD_BASICNAME; nullptr when unset.
const char *CurOb_Basicname(void);

// Reads the user setting key from YRD_USER_<key> into buf of size bytes; non-zero when found
// and it fits (a value that would be cut gives 0 and an empty buf).
int YRDGetUserString(const char *key, char *buf, int size);
// Further current-object texts, each from YRD_<NAME> (FILERNAME, SUFFIXNAME, PROGRAMNAME,
// PROGRAMSTRING, VERSIONSTRING); nullptr when unset or empty.
const char *CurOb_Filername(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);
// Identifier of the current object, from YRD_OBJECT_ID; 0 when unset.
int CurOb_Object_Id(void);

// Frame.
// Sets the frame window's title (recorded only).
void YRDSetFrameTitle(const char *title);
// Function the frame calls when the user closes the window (0: stay open, non-zero: closed).
typedef int (*YRD_Close_Fct)(void);
// Stores the close callback; it runs when a run without further events closes the frame
// (see Edit_Prop_Sheet) and in tests through Simulate_Frame_Close (recording.h).
void YRDSetCloseFct(YRD_Close_Fct fn);

// Stdio table.
// Stores the program's stdio function table, after which YRD_STDIO_FCT points to it; returns 1.
int YRDSetStdioFctPtr(const void *table);
// The table handed to YRDSetStdioFctPtr; nullptr before.
extern const void *YRD_STDIO_FCT;

// Files.
// Copies the bytes of from into to (replacing it); non-zero on success; the flag is ignored.
int YRDCopyFile(const char *from, const char *to, int flag);
// Removes the file; non-zero on success.
int YRDRemoveFile(const char *name);

// Directory search. The record's first field points to the found name (no directory part).
struct DOS_Find_Record {
    const char *name; // the found name, valid until the next call on the record
    void *impl;       // search state owned by the search calls
};
// Starts a search for regular files matching "dir/glob" (* and ?, case-insensitive, "*.*"
// matches every name); 0 when one was found.
int DOSFindFirstFile(const char *pattern, DOS_Find_Record *rec);
// Same for sub-directories (never . or ..).
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *rec);
// Moves to the next match; 0 while one was found.
int DOSFindNext(DOS_Find_Record *rec);
// Ends the search; safe after any first call (also a failed one) and when called twice.
void DOSFindClose(DOS_Find_Record *rec);

// Processes.
// Starts path with the argument vector (posix_spawn, never a shell). Mode 0 waits and returns
// the exit status, mode 1 returns 0 at once, mode 2 returns the process id; -1 on failure.
int YRDSpawnv(int mode, const char *path, const char *const argv[]);
// Sleeps for ms milliseconds.
void YRDSleep(int ms);

// Message boxes: appended to the message log; answers come from the event script.
// Starts a new message box (empty title, no lines).
void Init_Message(void);
// Sets the title of the box being built.
void Set_Message_Title(const char *title);
// Adds one line to the box being built.
void Fill_Message(const char *line);
// Sets the symbol the box being built shows beside its lines; the three further values are
// passed on as the caller gives them (headless: recorded only, the log shows no symbol).
void Set_Message_Symbol(int symbol, int value1, int value2, int value3);
// Shows the box (writes it to the message log) as confirmed with OK; in a real window it is
// drawn and, once the event script is used up, waits for OK.
void Draw_Message(void);
// Asks the box being built as a question; non-zero for yes. The answer comes from the event
// script; without one it is no headless and while the script still has input, and the user's
// (Ja or Nein) in a real window. Ja has the focus first.
int Answer_is_Yes(void);
// Same; the argument names the button focused first (non-zero Ja, 0 Nein).
int Answer_is_Yes(int preselect);
// Shows one text as a message box, as Draw_Message; "\n" breaks lines. The box has no
// title: the program shows its one-text boxes with a title instead (Show_Titled_Box,
// base/message_sink.h).
void PrintMessage(const char *text);

// Periodic callback of the property sheets.
typedef void (*PS_Call_Sometimes_Fct)(void);
// Registers the function the sheets call now and then while they wait (nullptr: none).
void Set_CallSometimesFunc_to_PS(PS_Call_Sometimes_Fct fn);
// The registered function (stand-in only, for tests).
PS_Call_Sometimes_Fct Get_CallSometimesFunc_of_PS(void);

// Window. Headless: nothing is shown; the window is 1024 x 768 pixels.
// Width and height of the window in pixels; 0 until Init_Grafik_Mode.
extern int NPIXEL_X, NPIXEL_Y;
// Opens the window: sets NPIXEL_X and NPIXEL_Y.
void Init_Grafik_Mode(void);
// Closes the window.
void Exit_Grafik_Mode(void);
// Loads the raster fonts (recorded only).
void Init_RFont(void);
// Keeps the mouse inside the rectangle (recorded only).
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Puts the mouse at a window position (recorded only).
void Init_Mouse_Position(int x, int y);

// Drawing (recorded only). Colours are palette indexes; here an index is the packed RGB
// value red + 256 green + 65536 blue.
// Sets the drawing colour.
void pxFgc(int colour);
// Fills the rectangle with the drawing colour.
void pxRect(int x1, int y1, int x2, int y2);
// Draws the first n characters of text (all when n < 0) with its baseline at y.
void pxText(int x, int y, const char *text, int n);
// Draws a bitmap file into the rectangle; the colour (r, g, b) stays transparent.
void pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag,
                          int r, int g, int b);
// Draws the part of a bitmap file between the source corners (sx1, sy1) and (sx2, sy2)
// (inclusive; -1 for sx2 or sy2: the bitmap's edge) into the rectangle, unscaled from its top
// left and clipped to it; (r, g, b) stays transparent.
void pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int flag, int r, int g, int b);

// Clip rectangle of all drawing (the whole window at start) and its query.
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2);
// The drawing colour in force (also -2, -3, -15: theme colours of the frame).
int pxQFgc(void);
// Line from corner to corner, dotted after pxSULn, solid after pxSLn(0).
void pxLine(int x1, int y1, int x2, int y2);
void pxSULn(int pattern);
void pxSLn(int style);
// Text placed in the box (x1, y1)-(x2, y2): turn 0, 256, 512 or 1024 for 0, 90, 180, 270
// degrees (the text starts at x1, y1 with its baseline there); other flag bits centre it.
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int flags);
// Left and right coordinate of the first n characters of text in the font in force.
void pxQTxX(const char *text, int n, int *left, int *right);
// Sets the pixels of bits (rows of bytes_per_row bytes, bit 7 of the first byte leftmost) in
// the rectangle in the drawing colour.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row);
// Off-screen drawing: -1 starts it, any other value shows what was drawn and ends it; returns
// the state in force before (-1 or 0).
int pxBuff(int state);
// Shows what was drawn (a flush).
void pxFlush(void);
// A sunken or raised frame of the given style around the rectangle.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
// Saves the pixels under a rectangle; the handle for Restore_Screen_Rectangle (0: none).
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
// Puts the saved pixels back and forgets them; 0 does nothing.
void Restore_Screen_Rectangle(int handle);

// The environment draws the picture file (".RPC") with its top left corner at (x, y).
void Draw_RPC_File(const char *file, int x, int y);

// Colours.
// Palette index of the colour nearest to (r, g, b): the packed RGB value.
int Nearest_Color_Index(int r, int g, int b);
// Same as Nearest_Color_Index.
int Nearest_RGB_Color(int r, int g, int b);
// Colour of a system element (negative codes, -1 the page colour): light grey for every code.
int GetYRDColor(int code);
// Red, green and blue of a colour index.
void pxQCR(int colour, int *r, int *g, int *b);
// Palette indexes the program reads and sets: white, black and the button face.
extern int WHITE_CI, BLACK_CI, BUTTON_CI;

// Raster fonts: fixed pitch. One metric table serves every font (style bits above the font
// number keep it): font 0, 4096 and 4099 a cell of 8 pixels (5 glyph, 3 space) and a height
// of 14; 4098 (small) a cell of 6 (4 and 2) and 10; n characters measure n cells less one
// space (0 for none).
// Selects a raster font, keeping the one in use for Push_RFont.
void Pop_RFont(int font);
// Returns to the font in use before the matching Pop_RFont.
void Push_RFont(void);
// Selects a raster font without keeping the former one.
void Set_RFont(int font);
// Metrics of the font in force.
extern int RFONT_HEIGHT, RFONT_WIDTH, RFONT_SPACE;

// Property sheets. Headless: a sheet keeps its controls; Edit_Prop_Sheet takes its events
// from the event script (docs/platform.md). Sheets nest: the newest defined one is edited.
// Face picture of a button: monochrome rows, bit 7 of the first byte leftmost.
struct Button_Face_Raster {
    int width, height;         // pixels
    int bytes_per_row;         // 0: the one row given serves every row
    const unsigned char *bits; // the rows
    int reserved;              // 0
};
// The library's faces of the break (cancel) and OK buttons.
extern Button_Face_Raster *const SYMBOLIC_BREAK_RASTER;
extern Button_Face_Raster *const SYMBOLIC_OK_RASTER;
// The library's face of a "more" button (a further choice beside the list of a sheet).
extern Button_Face_Raster *const SYMBOLIC_MORE_RASTER;
// Starts and ends the sheet system, once per run.
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
// The next sheet has no frame.
void Set_NoFrameFlag_to_Next_PropSheet(void);
// Sets the screen rectangle sheets are placed in.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Moves a sheet rectangle onto the window where it sticks out (a too large one to 0, 0).
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
// Starts a new sheet with up to controls controls; 0 (-1 when no sheet system is running).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int flags, const char *title,
                      int controls, int mode);
// Adds a register (a strip of tabs) of tab height height; its handle.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height);
// Adds a tab from x1 to x2 to the register; selecting it ends the edit with id. Its handle.
int Add_Member_to_Register(int reg, int x1, int x2, int mode, int id);
// Marks the register member (a handle from Add_Member_to_Register) as the selected tab.
void Set_Selected_Register_Member(int member);
// Adds an area whose click ends the edit with id; its handle.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int id);
// Lets the escape area also end the edit on mouse moves (on non-zero).
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// Adds a push button ending the edit with id; face SYMBOLIC_BREAK_RASTER makes it the break
// button. Its handle.
int Add_Single_Button_to_PS(int x, int y, int mode, int id, int flags,
                            const Button_Face_Raster *face, int extra);
// Adds the help button for the help key; its handle.
int Add_Help_to_PS(int x, int y, const char *key);
// Adds a fixed text; its handle.
int Add_Text_to_PS(int x, int y, const char *text);
// Appends a line in the colour index to a string-list control (recorded only).
void Fill_Stringlist_of_PS(int list, int colour, const char *text);
// Gives a button its tooltip.
void Set_Comment_to_Button_PS(int button, const char *text);
// Puts the mouse on a button, dx, dy pixels into it (recorded only).
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
// Number fields edit in the automatic mode (on non-zero).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// Switches a control on (1) or off (0 or -1).
void Change_Activity_PS(int handle, int state);
// Shows the sheet being built.
void Activate_Prop_Sheet(void);
// Displacement of the sheet by the user in pixels: always 0, 0 here.
void Prop_Sheet_Displacement(int *dx, int *dy);
// Runs the newest sheet until an event; the identifier of the control that ended it, -1
// without a sheet. With no scripted event left: the break button's identifier, or, on a
// sheet without one, the frame is closed and the process ends with status 0.
int Edit_Prop_Sheet(void);
// Discards the newest sheet.
void Undefine_Prop_Sheet(void);

// Help, list viewer and printer (recorded only).
// Names the help file.
void Init_Helpview(const char *dir, const char *file);
// Shows a help topic.
void Helpview(const char *topic);
// Shows or prints a written output list.
void Quick_OLI_View(const char *component, const char *list);
void Quick_OLI_Print(const char *component, const char *list);

// File selection dialog.
struct YRD_File_Dialog {
    const char *title;   // dialog title
    const char *dir;     // start directory
    const char *filter;  // filter description, e.g. "alle Dateien (*.*)"
    const char *pattern; // filter pattern, e.g. "*.*"
    char *name;          // receives the chosen path (caller's buffer)
    int size;            // bytes of name
    int flags;           // dialog flags (8196 writing, 4105 reading)
};
// Prepares the dialog record; the texts and the buffer stay the caller's.
void InitYRDGetFileNameEx(YRD_File_Dialog *dialog, const char *title, const char *dir,
                          const char *filter, const char *pattern, char *name, int size, int flags);
// Runs the dialog: 0 when a file was chosen (its path in name), non-zero when cancelled.
// Scripted; without a script the dialog is cancelled.
int YRDGetFileNameEx(YRD_File_Dialog *dialog);

// Number formatting.
// Writes value right-aligned into field (width characters + terminator) with decimals places;
// flags 16: whole values without decimals, 256: no trailing zeros, 512: no padding blanks.
char *formatNumber(double value, int flags, int width, int unused, int decimals, char *field);

// Scrollable areas of a sheet. The library keeps the content size and the scroll offsets,
// clamped to 0 .. content - visible; it calls the draw callback with (handle, scroll x,
// scroll y, x1, y1, x2, y2 of the area on the screen, user) when the area is switched on with
// Change_Activity_PS(area, 1) (at once) and whenever it must be painted.
typedef void (*PS_Scroll_Draw_Fct)(int handle, int sx, int sy, int x1, int y1, int x2, int y2,
                                   void *user);
// Adds an area (sheet coordinates) to the newest sheet; its handle, -1 without a sheet.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int flags, int step_x,
                              int step_y, PS_Scroll_Draw_Fct draw, void *user, int frame);
// Sliders of an area; their handles.
int Add_VSlider_to_Scrollable_Area(int area, int width, int step, int colour, int flags);
int Add_HSlider_to_Scrollable_Area(int area, int width, int step, int colour, int flags);
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
// Content size of the area (the offsets are clamped again).
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// Scroll offsets (clamped) and their query.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
// Frame around the area on (non-zero).
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// New screen rectangle of the area with its sliders.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                                int d);
// Displacement of the sheet: sheet coordinates plus it give screen pixels (0, 0 here).
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);

// Input. One queue holds the event script's identifiers and input lines (docs/platform.md);
// the window's real input follows once the script is used up.
// Message bits of GetYRDMessage.
enum {
    YRD_LEFT_UP = 0x1,
    YRD_LEFT_DOWN = 0x2,
    YRD_RIGHT_DOWN = 0x8,
    YRD_MOVE = 0x20,
    YRD_WHEEL = 0x4000,
    YRD_KEY = 0x10000,
    YRD_LEFT_WINDOW = 0x80000,
    YRD_TIMER_TICK = 0x40000000
};
// A message buffer: int 6 is the timer interval in ms (<= 0: 100 ms while YRDSetTimer is on).
enum { YRD_MESSAGE_INTS = 16 };
void InitYRDMessage(int *buffer);
// Waits for an event whose bit is in mask (0: any) and returns that bit; other events are
// taken and applied on the way (a key outside the mask is dropped). A key is not taken: it
// stays for getkey. buffer may be null.
int GetYRDMessage(int mask, int *buffer);
// Mouse state, rewritten by every event and by Get_Mouse_Event: buttons (1 down), the wheel
// count of the last event (signed) and the pointer in window pixels.
extern int M_LEFT, M_RIGHT, M_SCROLL, M_XPOS, M_YPOS;
void Get_Mouse_Event(void);
// The key heading the queue (-1: none); getkey takes a key, waiting for one. Keys are
// code-page-850 characters, control codes, or 256 plus a scan code.
int hitkey(void);
int getkey(void);
// 1 while the keyboard is captured and the mouse is to be ignored; 0 here.
int getkeymask(void);
void setMouseCursor(int shape);
// Moves the pointer.
void msStCu(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Confines the pointer to the rectangle until Push_Mouse_Move_Restriction.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
// Mouse-wheel messages on (non-zero).
void Set_MouseWheel_Activity(int on);
// Timer messages on (non-zero); the former setting.
int YRDSetTimer(int on);
// Sleeps s seconds (the virtual clock headless).
void Wait_Seconds(double s);

// Field editors. The old text starts selected; Enter and Tab end with non-zero, Up, Down,
// Esc (old value back) and a click with 0; LAST_SHEET_EDIT_KEY holds the ending key (0: a
// click). A click in the window that ends the edit is given back (button up, its press next in
// the queue), so that it also does what it clicks. The field at (x, y) is the box's top left
// corner.
int Short_Edit_Float(int x, int y, const char *format, double *value);
// What the edit of a number did with the text typed: refused non-zero when the text reads as no
// number ("", "1,5", "nan") and left the value as it was, text that text; refused 0 when it
// took its text or was left with Esc.
struct Float_Edit_Text {
    int refused;
    char text[65];
};
// The same edit, telling what it did with the text in *typed (null: not told).
int Short_Edit_Float(int x, int y, const char *format, double *value, Float_Edit_Text *typed);
// Edits text in place, showing visible characters and taking at most max(visible, the
// scroll-mode maximum) characters; the buffer must hold that many plus one.
int Short_Edit_Text(int x, int y, char *text, int visible, int flags);
// Maximum length of the next Short_Edit_Text (0 or less: the visible characters).
void Set_Short_Edit_Text_Scrollmode(int max);
extern int LAST_SHEET_EDIT_KEY;

// Pop-up menus: a record of count entries, the longest entry text, the values 1, 0, 1 and the
// entries (text, enabled flag, submenu or null, hint text, 0, command or null).
struct Menue_Record;
struct Menue_Entry {
    const char *text;
    int enabled;
    Menue_Record *submenu;
    const char *hint;
    int reserved;
    void (*command)(void);
};
struct Menue_Record {
    int count;
    int longest;
    int v1, v2, v3;
    Menue_Entry *entries;
};
// Runs the menu at the pointer; the chosen command runs. 1 when a command ran, else 0.
// Headless the choice comes from the script's "menu" lines (none: nothing chosen).
int Menue_Manager(Menue_Record *menu);
// The special character the user picks (script "char" lines); negative: none.
int Get_UserSelected_SpecialCharacter(void);

// Clipboard text (code page 850): copies at most size - 1 bytes and a terminator into buf;
// the byte count.
int YRDGetClipboardText(char *buf, int size);
void YRDSetClipboardText(const char *text);

// World drawing of the toolkit: dots, thick lines, user fill patterns, raster operation and
// graphic text (turnable, scaled). Headless they are recorded; a window shows dots and thick
// lines (as thin lines), the rest is recorded only.
// One pixel in the drawing colour.
void pxDot(int x, int y);
// A line of width pixels; the ends are cut square (no joins between successive lines).
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Sets a user fill pattern for pxFill: 16 rows, the low 16 bits of each the row's pixels.
void pxSUFA(const int *rows);
// Fill attribute: 0 ends a pattern fill (solid fills again).
void pxSFA(int attribute);
// Raster operation of lines: 3 XOR, 0 copy.
void pxSBop(int operation);
// Graphic text: character height in pixels, width expansion, spacing between characters (a
// fraction of the height) and orientation (radians of the baseline, and the slant).
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angle, double slant);
// Extent of the first n characters of text (all when n < 0) in the graphic text settings, unturned:
// each character is 0.6 height x expansion wide plus spacing x height between characters.
void pxQGTX(const char *text, int n, double *left, double *bottom, double *right, double *top);
// Graphic text placed at the box (x1, y1)-(x2, y2) by the placement code (0xC0 plus
// horizontal 0x08 left, 0x10 centre, 0x20 right, plus vertical 0x01 baseline, 0x02 centre,
// 0x04 top).
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int n, int code);

// Sheet buttons and boxes of the toolkit's palettes and screen effects (recorded only).
// Takes the frame off a picture button.
void Reset_Button_Frame(int button);
// Sets how a button reacts when pressed (0: it only ends the edit).
void Change_Action_State_PS(int button, int state);
// Captures the coloured face drawn over a button as its face.
void Snap_Colored_Layout_of_Single_Button(int button);
// A click outside the sheet's controls ends the edit with id.
void Set_ClickOutsideEvent_to_PS(int id);
// The key (a code as getkey gives it) pressed while the newest sheet runs ends its edit with id
// (the window's Esc and Enter stay the break and OK buttons').
void Set_Key_Event_to_PS(int key, int id);
// A raised sheet-coloured box with a frame.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Draws a bitmap file into the rectangle, unscaled from its top left and clipped to it.
void pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flag);

// Drawing from a second thread: the lock the off-screen state, saved rectangles, bitmaps and
// flushes take; a thread holds it around a unit of drawing (recursive).
void Lock_Platform_Drawing(void);
void Unlock_Platform_Drawing(void);

// Mouse pointer shown (0) or hidden (-1) (recorded only).
void msVisi(int state);

// Button palettes: the pointer's state as the palette reads it when it closes.
// Pointer position in window pixels and the buttons held (1 left, 2 right); each may be null.
void msStat(int *x, int *y, int *buttons);

// Section sketches and the wait box of the cross-section program (recorded only).
// Fills the polygon of n window points (xs[i], ys[i]) with the drawing colour.
void pxFill(int n, const int *xs, const int *ys);
// Ruler along the edges of a drawing: its type, colours, viewport, the four conversions
// between model values and pixels, and the drawing itself.
typedef int (*Lineal_To_Pixel_Fct)(float value);
typedef float (*Lineal_From_Pixel_Fct)(int pixel);
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int colour1, int colour2, int mode);
void Set_Lineal_Viewport(int kind, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(Lineal_To_Pixel_Fct across_to_x, Lineal_To_Pixel_Fct height_to_y,
                          Lineal_From_Pixel_Fct x_to_across, Lineal_From_Pixel_Fct y_to_height);
void Draw_Lineal(void);
// Shows the message box being built without waiting, and removes it again.
void Show_Message(void);
void Quit_Message(void);

// Fill-sheet controls. Positions are relative to the newest sheet's top left corner.
// Face of the radio buttons.
extern Button_Face_Raster *const RADIO_BUTTON_LAYOUT;
// Adds a radio button of the value; buttons of one identifier form a group. A click sets
// *variable to value and ends the edit with id. Its handle.
int Add_Alternativ_Button_to_PS(int x, int y, int value, int *variable, int id,
                                const Button_Face_Raster *layout);
// Draws a text beside the button (baseline at y) in the font and colour; a click on it
// counts as one on the button. The button's handle.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int font,
                                               int colour);
// Adds a number field of width characters showing *value in format; a click on an active
// field edits the value with the field editor and, for a non-zero id, ends the edit with
// id. Change_Activity_PS switches it on (1) or off and grey (-1). Its handle.
int Add_Float_to_PS(int x, int y, double *value, int width, const char *format, int active, int id);
// Draws a text (baseline at y) in the font; the style is only recorded here.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style);
// Adds step buttons right of a number field (a handle of Add_Float_to_PS): a click moves the
// value by step up or down within minimum .. maximum and ends the edit with the field's
// identifier. The up button's handle, -1 for an unknown field or a bad range.
int Add_SingleStep_to_Float(int field, double minimum, double maximum, double step);
// Draws a rule from corner to corner: style 0 sunken (dark over light), else one dark line.
void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int style);

// Second page layer: sheet sizes, clearing, text buttons and control states.
// The window's size limits (recorded only).
void YRDSetMinMaxSize(int min_x, int min_y, int max_x, int max_y);
// Background colour for pxCls, and the menu background colour index.
void pxBgc(int colour);
extern int MENUE_CI;
// Fills the whole window with the background colour.
void pxCls(void);
// Adds a push button showing a text (8 pixels a character, 21 high) ending the edit with id.
int Add_Text_Button_to_PS(int x, int y, const char *text, int id);
// 1 when the control (a handle) is on, 0 when off, -1 when there is no such control.
int ActivState_of_Button_PS(int handle);
// Shows what was drawn, as pxFlush.
void pxFlsh(void);
// The function the library calls between events (the call-always function), and its switch.
typedef void (*YRD_Call_Allways_Fct)(void);
void Define_Call_Allways_Function(YRD_Call_Allways_Fct fn);
void Activate_Call_Allways_Function(int on);

// ---- Tools of the environment: their windows and processes --------------------------------
// A tool's window counts as open while a file in YRD_WINDOW_DIR (default "yrd-windows" in
// TEMP) has a first line beginning with the first n bytes of title (code page 1252); a tool
// writes that file when its window opens and removes it on closing. Scripted answers
// (Push_Scripted_Window, recording.h) come first. Non-zero when open.
int FindYRDWindow(const char *title, int n);
// 1 once the process (an id of YRDSpawnv mode 2) has ended, its exit status in *status
// (may be null; -1 when unknown); 0 while it runs.
int CheckYRDProcess(int pid, int *status);
// Brings the process's window to the front (recorded only); 1.
int ShowYRDProcessWindow(int pid, int mode);
// The pointer shape last set by setMouseCursor (0 at start).
int currentMouseCursor(void);
// The close button of the newest sheet's window ends its edit with id: it is the sheet's break
// button (Esc, and the answer when no event is left).
void Set_Windows_Break_Button(int id);
// The window's OK of the newest sheet, for a sheet without an OK button of its own: Enter
// ends its edit with id.
void Set_Windows_OK_Button(int id);

// ---- Screen pictures: pixel calls of the profile picture and the joint preview -------------
// Recorded like the drawing calls above (every argument; texts as their first n bytes).
// Stores the colour last given to pxFgc (black at start, negative values included).
void pxQFgc(int *colour);
// Filled triangle in the drawing colour.
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
// Thin circle outline of the radius in the drawing colour.
void pxCrcl(int x, int y, int radius);
// The first n characters of text at the point, placed by the flags.
void pxRTxt(int x, int y, const char *text, int n, int flags);
// Selects the font of the following pxText calls.
void pxSFnt(int font);
