// Modal property sheets of the page layer: one page, or pages behind a register of tabs.
// Each open sheet is a level of a process-wide stack (at most 16); the number fields of its
// pages register their unit factors and int proxies on that level, and the level writes them
// back when the sheet is confirmed or ends. Callbacks draw the pages and may check them.
#pragma once

#include "widgets/table_grid.h"

typedef void (*Sheet_Status_Fct)(char *text); // fills up to 200 bytes
typedef void (*Sheet_After_Build_Fct)(int x1, int y1, int x2, int y2);
typedef int (*Sheet_Event_Fct)(int event);
typedef int (*Sheet_Check_Fct)(void);
typedef int (*Sheet_Page_Change_Fct)(int shown, int next);
typedef void (*Sheet_Before_Edit_Fct)(int page);
typedef void (*Sheet_End_Fct)(void);
typedef void (*Page_Table_Setup_Fct)(int table);
typedef void (*Page_Draw_Fct)(int area, int table);
typedef int (*Page_Leave_Fct)(int table);

struct Prop_Sheet_Descriptor {
    int kind;
    int control_reserve;
    char title[100];
    int page_height, page_width;
    int top_inset, bottom_inset, left_inset, right_inset;
    int tab_height, tab_width;
    char header_picture[100];
    char help_topic[52];
    Sheet_Status_Fct status_text;
    Sheet_After_Build_Fct after_build;
    Sheet_Event_Fct on_event;
    Sheet_Check_Fct confirm_check;
    Sheet_Check_Fct cancel_check;
    Sheet_Page_Change_Fct page_change;
    Sheet_Before_Edit_Fct before_edit;
    Sheet_End_Fct on_end;
    int last_page;
    int preset_event;
};

struct Prop_Sheet_Page {
    int state; // 1 enabled, 0 disabled, -2 hidden
    char upper_caption[50];
    char caption[50];
    int caption_colour, disabled_caption_colour;
    int x, y, width, height;
    int horizontal_slider, vertical_slider;
    int saved_scroll_x, saved_scroll_y;
    int table_record_size, table_width, table_left, table_top;
    Table_Grid_Cell_Fct table_cells;
    Page_Table_Setup_Fct table_setup;
    Page_Draw_Fct draw;
    Page_Leave_Fct leave_check;
};

enum { SHEET_STACK_LEVELS = 16, SHEET_EVENT_CANCEL = 100, SHEET_EVENT_CONFIRM = 200 };

Prop_Sheet_Descriptor *Init_Prop_Sheet_Descriptor(Prop_Sheet_Descriptor *descriptor);
void Init_Prop_Sheet_Pages(int count, Prop_Sheet_Page *pages);

// 1 confirmed, 0 cancelled (or nothing to run).
int Run_Multi_Page_Sheet(Prop_Sheet_Descriptor *descriptor, int count, Prop_Sheet_Page *pages);
int Run_Property_Sheet(Prop_Sheet_Descriptor *descriptor, Prop_Sheet_Page *pages);
// The compact form: fixed buttons (events 1 cancel, 2 confirm), its own remembered centre.
typedef void (*Tabbed_Status_Fct)(int, int, int, char *text); // fills up to 200 bytes
int Run_Tabbed_Sheet(int page_height, int page_width, const char *title, int count,
                     Prop_Sheet_Page *pages, Tabbed_Status_Fct status_text, const char *help_topic);

// The innermost sheet.
void Set_Page_State(int page, int state);
int Get_Page_State(int page);
void Select_Sheet_Page(int page);
int Get_Current_Sheet_Page(void);
void Set_Page_Table_Flag(int page, int flag);
void Get_Sheet_Origin(int *x, int *y);
void Request_Sheet_Cancel(void);
void Request_Sheet_Confirm(void);
void Request_Page_Redraw(void);
void Set_Move_To_Button(int value);
void Enable_Move_To_Button(void);
void Disable_Move_To_Button(void);
int Get_Sheet_Level(void);

// Write-back of the values and the pages' leave checks (0: all pages may be left).
int Commit_Sheet_Values(void);
int Commit_Sheet_Level_Values(int level_index);

// Test support: no sheet open, the centre and settings as at program start.
void Reset_Prop_Sheets(void);
