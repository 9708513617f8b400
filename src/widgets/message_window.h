// The message window: a small sheet showing a message list line by line with its styles and
// colours, with a forward button and, for hints, the check box with which the user switches
// the hint off; and the list asked as a yes/no question in the library's message box.
#pragma once

int Set_Message_Window_Colour(int colour);
// 1 when the hint may be shown again (box left clear), 0 when the user ticked it.
int Show_Hint(void);
// 1 when the box of the caption was ticked.
int Ask_Message_Check_Box(const char *caption);
int Ask_Yes_No(void);
int Ask_Yes_No_0(void);
void _Paint_Message_Window(int area, int table);
// Width of the page the last window was given.
int Get_Message_Window_Width(void);
int Get_Message_Window_Height(void);

// Test support: the window's state as at program start.
void Reset_Message_Window(void);
