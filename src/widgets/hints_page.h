// The program-hints page: how many of the program's four optional hints the user switched
// off, a button that switches them all on again, and a framed explanation.
#pragma once

// One flag per hint: 1 shown, 0 switched off.
struct Program_Hint_Flags {
    int shown[4];
};

void Draw_Program_Hints_Page(int area, Program_Hint_Flags *hints, int page_width);
// The button's request, read and cleared by the next build (tests and callers may look).
int Get_Hint_Reactivation_Request(void);
void Set_Hints_Page_Enabled(int flag);

// Test support: no request, the page enabled.
void Reset_Hints_Page(void);
