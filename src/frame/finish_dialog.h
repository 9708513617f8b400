// The modal dialogs of the program: the finish dialog asked when the user ends the editing,
// and the info or question box whose content a callback draws.
#pragma once

// Forms of the finish dialog.
enum { FINISH_TWO_CHOICES = 0, FINISH_THREE_CHOICES = 1 };
// Results: 1 save and leave, 0 leave without saving, 2 save without computing (three-choice
// form only), -1 back to editing.
enum { FINISH_BACK = -1, FINISH_NO_SAVE = 0, FINISH_SAVE = 1, FINISH_SAVE_NO_COMPUTE = 2 };

// "BEARBEITUNG BEENDEN" in this program's two-choice form.
int Show_Finish_Dialog(void);
int Show_Finish_Dialog(int form);

// Draws the box's content into area from (x, *y), moving *y down; returns the new *y.
typedef int (*Info_Box_Draw_Fct)(int area, int x, int *y, void *context);
// kind < 0: "Info" with the break button only; 0 and 1: "Nachfrage" with OK (kind 1 puts the
// cursor on OK). 1 when OK was pressed, 0 when the box was broken off.
int Show_Info_Box(int kind, int width, int height, const char *help_key, void *context,
                  Info_Box_Draw_Fct draw);

// Test support: the remembered dialog centres as at program start.
void Reset_Finish_Dialog(void);
