// Private operations of the message router and its message window.
#pragma once

// The list's entries and title as stored; null / 0 for a list that is not open.
int _Message_List_Entry_Count(int number);
char *_Message_List_Entry(int number, int index);
const char *_Message_List_Title(int number);
int _Is_Message_List_Open(int number);
int _Current_Message_List(void);
// Where the message window draws its next line.
void _Get_Window_Text_Position(int *x, int *y);
void _Set_Window_Text_Position(int x, int y);

// The message window (display mode 4): the sheet's result.
int _Run_Message_Window(int number);
// One message line drawn onto the page at (x, y), its mark-up groups as colours and shading.
void _Draw_Message_Line(int x, int y, const char *text);
