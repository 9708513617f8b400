// Multi-line text fields: a free text of many lines in a caller's buffer, wrapped at blanks
// to the field's width, scrolled by lines and edited with a caret, mouse selection, cursor
// keys, the clipboard and a special-character picker. A newline byte ends a line; a typed or
// pasted carriage return is stored as a newline.
#pragma once

struct View_Item;

struct Multiline_Edit_State {
    int line_slots;         // capacity of the line table
    int line_count;         // entries in use, the final one at the text's terminating zero
    int caret_x, caret_y;   // caret as drawn (caret x 0: none shown)
    int x1, y1, x2, y2;     // field's screen rectangle while edited
    int font;               // raster font (4099 at creation)
    int background, colour; // copied from the item on entering the editor
    int capacity;           // most characters (the buffer holds one more)
    int length;             // characters now
    int visible;            // (y2 - y1 - 22) / 14, set by every drawing
    int first;              // first line shown
    char **lines;           // line starts into the text
    char *caret;            // the caret stands before this character
    char *text;             // the caller's buffer
    char *selection_start, *selection_end; // selected: start up to, not including, end
    View_Item *item;                       // the item being edited
};

// A state for buffer (capacity characters plus the terminator), and freeing it.
Multiline_Edit_State *New_Multiline_Edit_State(char *buffer, int capacity);
void Free_Multiline_Edit_State(Multiline_Edit_State *state);

// Lays out and draws a kind-19 item over the screen rectangle.
void Draw_Multiline_Field(View_Item *item, int x1, int y1, int x2, int y2);

// Editing steps of the field being edited.
void Draw_Multiline_Caret(Multiline_Edit_State *state);
void Insert_Multiline_Char(int character, Multiline_Edit_State *state);
void Delete_Multiline_Selection(Multiline_Edit_State *state);
// The context menu's action: the picked special character inserted as typed.
void Insert_Special_Char(void);

// No field being edited.
void Reset_Multiline_Fields(void);
