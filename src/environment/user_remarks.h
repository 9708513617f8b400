// The user's remarks: the sheet in which they are edited, the writer that wraps them into
// output-list lines of a pixel width, the two printing variants (with and without the
// remarks logo), the print of the position's preliminary remarks at the head of the list and
// the same wrapping into text items of a view area.
#pragma once
#include <cstdio>

// Shows the remarks sheet; on confirmation a new copy of the edited text (the old one is
// freed), otherwise the text unchanged. A copy that cannot be made keeps the old text.
char *Edit_User_Remarks(char *text, const char *title);

// Writes the text as list lines wrapped at the wrap width (pixels in the raster font in
// force); 0, or -1 when a line could not be written.
int Write_Wrapped_Text(FILE *list, const char *text);
// The remarks beside the remarks logo (wrap width 600), or without it (675); nothing for a
// null or empty text, one blank or one line feed.
int Write_User_Remarks_With_Logo(FILE *list, const char *text);
int Write_User_Remarks(FILE *list, const char *text);
// The position's preliminary remarks (its output options' remarks) at the head of the list,
// under the heading "Vorbemerkungen", wrapped at the wrap width; nothing for null or empty
// remarks.
int Write_Output_Remarks(FILE *list, const char *remarks);
// The text as text items of a view area, one per wrapped line at (x, *y), *y growing by step
// per line.
void Add_Wrapped_Text_to_View_Area(int slot, int x, int *y, int width, const char *text, int font,
                                   int colour, int step);

// The wrap width in pixels (600 at start).
void Set_Wrap_Width(int pixels);
int Get_Wrap_Width(void);

// Wrap width, the sheet's centre and colours as at program start.
void Reset_User_Remarks(void);
