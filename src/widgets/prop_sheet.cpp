// Property sheets of the page layer and their stack.
#include "widgets/prop_sheet.h"

#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "platform/ruvowin.h"
#include "widgets/hover_buttons.h"
#include "widgets/message.h"
#include "widgets/page.h"
#include "widgets/page_colour.h"
#include "widgets/page_units.h"
#include "widgets/view_area.h"
#include "widgets/view_draw.h"
#include "widgets/view_edit.h"

// Per page of an open sheet: its area, escape area, table and register member.
struct Sheet_Page_Slots {
    // area, escape and table are -1 for a page that is hidden or has no draw callback; code that
    // walks the pages tests for this.
    int area, escape, table, table_flag, member;
};

// One open sheet. A callback may run another sheet, which gets the next level, and the page
// functions act on the topmost one. descriptor and pages are borrowed and must outlive the level;
// slots belongs to the level and is freed in _End_Level.
struct Sheet_Level {
    Prop_Sheet_Descriptor *descriptor;
    Prop_Sheet_Page *pages;
    // current is the page wanted and shown the page last drawn, -1 before the first drawing. The
    // loops find a page change by comparing the two.
    int count, current, shown;
    Sheet_Page_Slots *slots;
    // -1 for a sheet without tabs.
    int reg;
    int x, y, right, bottom;
    int dx, dy; // bound by Prop_Sheet_Displacement: the address stays while the level is open
};

// A fixed array, so that the addresses of dx and dy handed to the toolkit and the hover areas stay
// valid while levels are added.
static Sheet_Level levels[SHEET_STACK_LEVELS];
static int level_count = 0;
static int centre_x = 0, centre_y = 0, centre_set = 0;
static int origin_x = 0, origin_y = 0;
// Set from callbacks and acted on by the loop in _Run_Sheet, not at the moment of the call.
static int confirm_request = 0, cancel_request = 0, redraw_request = 0;
static int move_to_button = 1;
static int tabbed_centre_x = 0, tabbed_centre_y = 0, tabbed_centre_set = 0;
// Kept by nesting depth, not by sheet: tabbed sheets opened at the same depth share one remembered
// page.
static int tabbed_last_page[SHEET_STACK_LEVELS];
static Prop_Sheet_Descriptor tabbed_descriptors[SHEET_STACK_LEVELS];

void Reset_Prop_Sheets(void) {
    // The slots are freed before the memset wipes the pointers to them.
    for (int i = 0; i < level_count; i++)
        Mem_Free(__FILE__, __LINE__, "sheet pages", levels[i].slots);
    memset(levels, 0, sizeof levels);
    level_count = 0;
    centre_x = centre_y = centre_set = 0;
    origin_x = origin_y = 0;
    confirm_request = cancel_request = redraw_request = 0;
    move_to_button = 1;
    tabbed_centre_x = tabbed_centre_y = tabbed_centre_set = 0;
    memset(tabbed_last_page, 0, sizeof tabbed_last_page);
}

Prop_Sheet_Descriptor *Init_Prop_Sheet_Descriptor(Prop_Sheet_Descriptor *d) {
    if (!d)
        return d;
    memset(d, 0, sizeof *d);
    d->control_reserve = 40;
    d->page_height = 150;
    d->page_width = 200;
    d->top_inset = d->bottom_inset = d->left_inset = d->right_inset = 8;
    // 0 would be a valid page and a valid event, so -1 has to stand for none in these two fields.
    d->last_page = -1;
    d->preset_event = -1;
    return d;
}

void Init_Prop_Sheet_Pages(int count, Prop_Sheet_Page *pages) {
    for (int i = 0; pages && i < count; i++) {
        Prop_Sheet_Page *p = &pages[i];
        memset(p, 0, sizeof *p);
        // States in use: 1 enabled, 0 disabled, -2 hidden.
        p->state = 1;
        p->caption_colour = -9;
        p->disabled_caption_colour = -6;
        // -1 lets the page fill the whole page area; a smaller rectangle needs an offset of 0 or
        // more together with a positive size.
        p->x = p->y = p->width = p->height = -1;
        p->saved_scroll_x = p->saved_scroll_y = -1;
        p->table_width = -1;
        p->table_left = 30;
        p->table_top = 10;
    }
}

static Sheet_Level *_Top(void) {
    return level_count > 0 ? &levels[level_count - 1] : nullptr;
}

int Get_Sheet_Level(void) {
    return level_count;
}

void Set_Page_State(int page, int state) {
    Sheet_Level *l = _Top();
    if (l && page >= 0 && page < l->count)
        l->pages[page].state = state;
}

// -2 is the answer for a hidden page and also for a page number outside the sheet or when no sheet
// is open.
int Get_Page_State(int page) {
    Sheet_Level *l = _Top();
    return l && page >= 0 && page < l->count ? l->pages[page].state : -2;
}

int Get_Current_Sheet_Page(void) {
    Sheet_Level *l = _Top();
    return l ? l->current : -1;
}

void Select_Sheet_Page(int page) {
    Sheet_Level *l = _Top();
    if (!l || page < 0 || page >= l->count || page == l->current)
        return;
    int old = l->current;
    // current already holds the new page while page_change runs; a nonzero answer puts the old
    // page and its tab back. The drawing follows in the sheet's loop, which puts the change to
    // page_change again before it draws.
    l->current = page;
    if (l->reg >= 0)
        Set_Selected_Register_Member(l->slots[page].member);
    if (l->descriptor->page_change && l->descriptor->page_change(old, page)) {
        l->current = old;
        if (l->reg >= 0)
            Set_Selected_Register_Member(l->slots[old].member);
    }
}

void Set_Page_Table_Flag(int page, int flag) {
    Sheet_Level *l = _Top();
    if (l && page >= 0 && page < l->count)
        l->slots[page].table_flag = flag;
}

void Get_Sheet_Origin(int *x, int *y) {
    if (x)
        *x = origin_x;
    if (y)
        *y = origin_y;
}

// Takes effect once the current event has been handled. If a confirm is requested as well, the
// cancel wins.
void Request_Sheet_Cancel(void) {
    cancel_request = 1;
}

void Request_Sheet_Confirm(void) {
    confirm_request = 1;
}

void Request_Page_Redraw(void) {
    redraw_request = 1;
}

void Set_Move_To_Button(int value) {
    move_to_button = value;
}

void Enable_Move_To_Button(void) {
    move_to_button = 1;
}

void Disable_Move_To_Button(void) {
    move_to_button = 0;
}

// Write-back.

static int _Leave_Checks(const Sheet_Level *l) {
    // Stops at the first nonzero answer, so later pages are not asked. Hidden pages are asked too
    // and get -1 as their table.
    for (int p = 0; p < l->count; p++)
        if (l->pages[p].leave_check) {
            int answer = l->pages[p].leave_check(l->slots[p].table);
            if (answer)
                return answer;
        }
    return 0;
}

// The level's proxies are dropped too: an int proxy must never outlive the ints it was bound
// to, and a rebuilt page registers its fields anew.
int Commit_Sheet_Level_Values(int level_index) {
    if (level_index < 0 || level_index >= level_count)
        return 0;
    // Levels are counted from 0 in this array but from 1 in the unit registry: index 0 is unit
    // level 1.
    Commit_Unit_Level(level_index + 1, 1);
    return _Leave_Checks(&levels[level_index]);
}

int Commit_Sheet_Values(void) {
    if (level_count == 0)
        return 0;
    // The 0 keeps the proxies, as the sheets stay open. The leave checks then run from the topmost
    // sheet down, and the first refusal ends them.
    Commit_Unit_Level(level_count, 0);
    for (int k = level_count - 1; k >= 0; k--) {
        int answer = _Leave_Checks(&levels[k]);
        if (answer)
            return answer;
    }
    return 0;
}

// Building.

static int _Round_Div(int a, int b) {
    // Truncates toward zero: a width of 401 gives 200.
    return a / b;
}

static int _Has_Button_Band(int kind) {
    return kind != 2 && kind != 4 && kind != 8;
}

static int _Is_Whole_Window(int kind) {
    return kind == 4 || kind == 8;
}

// Geometry worked out by _Define and used by the steps after it. hx and bx are filled in by
// _Buttons and later bound the status text.
struct Sheet_Build {
    int x, y, right, bottom, title_band, button_band, m, tab_band, tab_height;
    int default_button, hx, bx;
};

static void _Define(const Prop_Sheet_Descriptor *d, int count, int one_page, Sheet_Build *b) {
    int kind = d->kind;
    // Grows by 5 for each page: three pages with the reserve of 40 give 155, a single page 145.
    int size = one_page ? d->control_reserve + 105 : 5 * count + d->control_reserve + 100;
    b->title_band = _Is_Whole_Window(kind) ? 0 : 33;
    b->button_band = _Has_Button_Band(kind) ? 27 : 0;
    b->tab_height = d->tab_height < 1 ? 30 : d->tab_height;
    b->m = count > 1 ? 10 : 0;
    b->tab_band = count > 1 ? b->tab_height + 10 : 0;
    if (_Is_Whole_Window(kind)) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (kind == 8)
            YRDSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        b->x = 0;
        b->y = 0;
        b->right = NPIXEL_X - 1;
        b->bottom = NPIXEL_Y - 1;
        // Applies to the next sheet defined, so it has to come before Define_Prop_Sheet.
        Set_NoFrameFlag_to_Next_PropSheet();
        if (kind == 8) {
            pxBgc(MENUE_CI);
            pxCls();
        }
        Define_Prop_Sheet(0, 0, b->right, b->bottom, 0, 0, "", size, 1);
        return;
    }
    int m2 = 2 * b->m, l = d->left_inset, r = d->right_inset, t = d->top_inset,
        bo = d->bottom_inset;
    int pw = d->page_width, ph = d->page_height;
    int width, height;
    // Just the page shrinks on a small screen; insets and bands keep their size. A 200 x 150 page
    // with default insets and a button band gives a sheet of 8 + 200 + 8 = 216 by 33 + 8 + 150 + 8
    // + 27 = 226.
    if (one_page) {
        int wmax = NPIXEL_X - l - r - 15;
        int hmax = NPIXEL_Y - (b->title_band + t + bo + b->button_band + 30);
        width = l + (pw < wmax ? pw : wmax) + r;
        height = b->title_band + t + (ph < hmax ? ph : hmax) + bo + b->button_band;
    } else {
        int wmax = NPIXEL_X - (m2 + l + r + 15);
        int hmax = NPIXEL_Y - (m2 + b->tab_height + b->title_band + t + bo + b->button_band + 30);
        width = l + ((pw < wmax ? pw : wmax) + m2) + r;
        // With tabs the same page needs 33 + 8 + 40 + 150 + 10 + 8 + 27 = 276 rows. _Page_Area
        // takes off the same bands and arrives at 150 again, so a change here needs the matching
        // change there.
        height =
            b->title_band + t + b->tab_band + (ph < hmax ? ph : hmax) + b->m + bo + b->button_band;
    }
    b->x = centre_x - _Round_Div(width, 2);
    b->y = centre_y - _Round_Div(height, 2);
    b->right = b->x + width - 1;
    b->bottom = b->y + height - 1;
    // May move the corners. The later steps read them from b, so this has to happen before
    // anything is placed.
    Check_Prop_Sheet_Frames(&b->x, &b->y, &b->right, &b->bottom);
    Define_Prop_Sheet(b->x, b->y, b->right, b->bottom, 1, 0, d->title, size, 1);
}

static void _Register(Sheet_Level *l, const Sheet_Build *b) {
    const Prop_Sheet_Descriptor *d = l->descriptor;
    int rx1 = b->x + d->left_inset, rx2 = b->right - d->right_inset;
    int ry1 = b->y + b->title_band + d->top_inset, ry2 = ry1 + b->tab_height;
    int old = pxQFgc();
    pxFgc(GetYRDColor(-1));
    pxRect(rx1, ry1, rx2, ry2);
    pxFgc(old);
    // Hidden pages take no room in the tab band, so the width is shared among the others.
    int visible = 0;
    for (int p = 0; p < l->count; p++)
        if (l->pages[p].state != -2)
            visible++;
    // One pixel is left between tabs: 300 pixels and 3 visible pages give 99, so the tabs begin at
    // 0, 100 and 200. The last one is stretched to the right edge below to take up the remainder.
    int tab_width =
        d->tab_width >= 1 ? d->tab_width : (visible > 0 ? (rx2 - rx1) / visible - 1 : rx2 - rx1);
    l->reg = Add_Register_to_PS(rx1, ry1, rx2, ry2, b->tab_height);
    if (d->header_picture[0])
        pxDrawTransparentDIB(d->header_picture, rx1, ry1, rx2, ry2, 0, 0, 192, 192, 192);
    int k = 0;
    for (int p = 0; p < l->count; p++) {
        const Prop_Sheet_Page &page = l->pages[p];
        if (page.state == -2) {
            // A hidden page still gets a member, with an empty extent, so that member numbers and
            // the events 1000 + p stay in step with the page index.
            l->slots[p].member = Add_Member_to_Register(l->reg, 0, -1, 0, 1000 + p);
            continue;
        }
        int tx1 = rx1 + k * (tab_width + 1);
        int tx2 = tx1 + tab_width;
        if (k == visible - 1 && d->tab_width < 1)
            tx2 = rx2;
        // With a header picture no captions are drawn, as they would be written across it.
        if (!d->header_picture[0]) {
            int colour = page.state == 0 ? page.disabled_caption_colour : page.caption_colour;
            if (page.upper_caption[0]) {
                Draw_Font_Text(tx1 + 8, ry2 - 18, page.upper_caption, 4098, colour);
                Draw_Font_Text(tx1 + 8, ry2 - 6, page.caption, 4096, colour);
            } else {
                Draw_Font_Text(tx1 + 8, ry2 - 10, page.caption, 4096, colour);
            }
        }
        l->slots[p].member = Add_Member_to_Register(l->reg, tx1, tx2, 0, 1000 + p);
        k++;
    }
}

static void _Page_Area(Sheet_Level *l, int p, const Sheet_Build *b, int one_page) {
    const Prop_Sheet_Descriptor *d = l->descriptor;
    Prop_Sheet_Page &page = l->pages[p];
    Sheet_Page_Slots &s = l->slots[p];
    // Set before the early return, so that a page without an area can be told apart later.
    s.area = s.escape = s.table = -1;
    s.table_flag = 1;
    if (page.state == -2 || !page.draw)
        return;
    int x1 = b->x + b->m + d->left_inset, x2 = b->right - b->m - d->right_inset;
    int y1 = b->y + b->title_band + d->top_inset + b->tab_band;
    int y2 = b->bottom - b->m - d->bottom_inset - b->button_band;
    if (page.x >= 0 && page.width > 0) {
        x1 += page.x;
        // The page's own rectangle may make the area smaller but never carries it past the sheet's
        // page area.
        if (x1 + page.width < x2)
            x2 = x1 + page.width;
    }
    if (page.y >= 0 && page.height > 0) {
        y1 += page.y;
        if (y1 + page.height < y2)
            y2 = y1 + page.height;
    }
    // Clicks in this area end the edit with 2000 + p. The 17 pixels of a slider are left out of
    // it, while the view area below includes them.
    s.escape = Add_Escape_Area_to_PS(x1, y1, x2 - (page.vertical_slider ? 17 : 0),
                                     y2 - (page.horizontal_slider ? 17 : 0), 0, 2000 + p);
    Set_Escape_Area_to_MouseMoveEvent(s.escape, 1);
    s.area =
        Create_Scrollable_View_Area(x1, y1, x2, y2, page.horizontal_slider, page.vertical_slider);
    // _End_Level tests the same kinds before it unregisters; the two conditions must stay alike.
    if (d->kind != 1 && d->kind != 3)
        Register_Hover_Area(s.escape, s.area, x1, y1, x2, y2, &l->dx, &l->dy);
    // Without a table width of its own, the grid runs to 10 pixels before the area's right edge,
    // or before the slider: an area 300 wide with a slider gives 273.
    int right_x = page.table_width >= 1 ? page.table_left + page.table_width
                                        : x2 - x1 - 10 - (page.vertical_slider ? 17 : 0);
    if (one_page && page.table_width < 1)
        right_x = x2 - x1 - 10 - (page.vertical_slider ? 17 : 0);
    s.table = Create_Table_Grid(s.area, page.table_top, page.table_left, right_x, 20,
                                page.table_record_size, page.table_cells);
}

// Adds the buttons the kind calls for and returns the one the pointer is to start on, or -1 for
// the kinds without buttons.
static int _Buttons(const Prop_Sheet_Descriptor *d, Sheet_Build *b) {
    int kind = d->kind, row = b->bottom - 29;
    int centre = (b->x + b->right) / 2;
    // With a status text the help button moves next to the cancel button, which frees the middle
    // for the text.
    b->hx = d->status_text ? b->x + d->left_inset + 32 : centre - 23;
    b->bx = b->right - d->right_inset - 23;
    switch (kind) {
    case 1:
    case 3:
        b->bx = centre;
        // The single button of kind 1 sends 100, as the cancel button does; that of kind 3 sends
        // 200, as the OK button does.
        return Add_Text_Button_to_PS(centre - 50, row, "Weiter      ", kind == 1 ? 100 : 200);
    case 8:
        b->bx = centre;
        return Add_Text_Button_to_PS(centre - 50, b->bottom - 37, "Weiter      ", 200);
    case 2:
    case 4:
        return -1;
    case 6: {
        int ok = Add_Single_Button_to_PS(b->bx, row, 0, 200, 0, SYMBOLIC_OK_RASTER, 0);
        Set_Comment_to_Button_PS(ok, "bestätigen");
        return ok;
    }
    default:
        break;
    }
    int cancel =
        Add_Single_Button_to_PS(b->x + d->left_inset - 3, row, 0, 100, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    if (d->help_topic[0]) {
        int help = Add_Help_to_PS(b->hx, row, d->help_topic);
        Set_Comment_to_Button_PS(help, "Hilfe");
    }
    if (kind == 7)
        return cancel;
    int ok = Add_Single_Button_to_PS(b->bx, row, 0, 200, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    // Kind 5 starts the pointer on OK; the others that get here start it on cancel.
    return kind == 5 ? ok : cancel;
}

static int _First_Enabled(const Sheet_Level *l) {
    for (int p = 0; p < l->count; p++)
        if (l->pages[p].state == 1)
            return p;
    // With no enabled page the answer is page 0, so callers still get a valid index.
    return 0;
}

// Only the page shown takes clicks: the areas of the others lie on the same place.
static void _Deactivate_Other_Pages(Sheet_Level *l, int shown) {
    for (int p = 0; p < l->count; p++)
        if (p != shown && l->slots[p].area >= 0) {
            Set_View_Area_Activity(l->slots[p].area, 0);
            Change_Activity_PS(l->slots[p].escape, 0);
        }
}

static void _Draw_Page(Sheet_Level *l) {
    int p = l->current;
    Sheet_Page_Slots &s = l->slots[p];
    Prop_Sheet_Page &page = l->pages[p];
    // Returns without touching shown; the callers set it themselves if it is still -1.
    if (s.area < 0 || s.escape < 0 || s.table < 0)
        return;
    // A pending redraw request leads to one more pass. The limit of two keeps a draw callback that
    // asks for a redraw each time from looping forever.
    for (int pass = 0; pass < 2; pass++) {
        Clear_View_Area(s.area);
        Begin_Page(s.area);
        page.draw(s.area, s.table);
        // The draw callback can switch the grid off for its page through Set_Page_Table_Flag.
        if (s.table_flag)
            Build_Table_Grid_Items(s.table);
        // The position was saved when the sheet last closed. It is applied once and then set to
        // -1, so later drawings do not scroll by it again.
        if (page.saved_scroll_x > 0 || page.saved_scroll_y > 0) {
            int dx = page.saved_scroll_x > 0 ? page.saved_scroll_x : 0;
            int dy = page.saved_scroll_y > 0 ? page.saved_scroll_y : 0;
            Scroll_View_Area_By(s.area, &dx, &dy);
        }
        page.saved_scroll_x = page.saved_scroll_y = -1;
        Set_View_Area_Activity(s.area, 1);
        Show_View_Area(s.area);
        Change_Activity_PS(s.escape, 1);
        l->shown = p;
        if (!redraw_request)
            break;
        redraw_request = 0;
    }
}

static void _End_Level(Sheet_Level *l) {
    const Prop_Sheet_Descriptor *d = l->descriptor;
    // Confirmed or cancelled, the level's registry entries end with it.
    Commit_Unit_Level(level_count, 1);
    Drop_Range_Registry_Level(level_count);
    for (int p = 0; p < l->count; p++) {
        Sheet_Page_Slots &s = l->slots[p];
        if (s.area < 0)
            continue;
        // The scroll position is read while the area still exists. It goes into the caller's page
        // record, where the next opening finds it.
        Inquire_View_Area_Scroll(s.area, &l->pages[p].saved_scroll_x, &l->pages[p].saved_scroll_y);
        Free_Table_Grids_Of_Area(s.area);
        if (d->kind != 1 && d->kind != 3)
            Unregister_Hover_Area(s.area);
        Release_View_Area(s.area);
    }
    // Runs while the level is still the topmost one, so the page functions still refer to this
    // sheet.
    if (d->on_end)
        d->on_end();
    l->descriptor->last_page = l->shown;
    Undefine_Prop_Sheet();
    Mem_Free(__FILE__, __LINE__, "sheet pages", l->slots);
    memset(l, 0, sizeof *l);
    level_count--;
    _Set_Page_Sheet_Level(level_count);
    // Keeps the loop of the sheet beneath from taking a request made in this one as its own.
    confirm_request = cancel_request = 0;
}

static int _Run_Sheet(Prop_Sheet_Descriptor *d, int count, Prop_Sheet_Page *pages,
                      int one_page) {
    // 0 stands for a cancelled sheet and also for one that could not be opened; 1 means confirmed.
    if (!d || !pages || count < 1)
        return 0;
    if (level_count >= SHEET_STACK_LEVELS) {
        Report_Error_Message("Zu viele geschachtelte Dialoge");
        return 0;
    }
    // A tooltip or hover image still shown goes before the new sheet covers the screen.
    Track_Page_Hover();
    if (!centre_set) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_set = 1;
    }
    int buffer_mode = pxBuff(-1);
    Sheet_Build b{};
    // The level is pushed after the sheet is defined; from then on the page functions refer to the
    // new sheet.
    _Define(d, count, one_page, &b);
    Sheet_Level *l = &levels[level_count++];
    memset(l, 0, sizeof *l);
    _Set_Page_Sheet_Level(level_count);
    l->descriptor = d;
    l->pages = pages;
    l->count = count;
    l->reg = -1;
    l->x = b.x;
    l->y = b.y;
    l->right = b.right;
    l->bottom = b.bottom;
    l->slots = (Sheet_Page_Slots *)Mem_Calloc(__FILE__, __LINE__, "sheet pages", (size_t)count,
                                              sizeof(Sheet_Page_Slots));
    if (!l->slots)
        Exit_Out_Of_Memory();
    if (count > 1)
        _Register(l, &b);
    for (int p = 0; p < count; p++)
        _Page_Area(l, p, &b, one_page);
    int default_button = _Buttons(d, &b);
    if (d->after_build)
        d->after_build(b.x, b.y, b.right, b.bottom);
    // table_setup is called for pages without an area as well and gets -1 as the table there.
    for (int p = 0; p < count; p++)
        if (pages[p].table_setup)
            pages[p].table_setup(l->slots[p].table);
    if (move_to_button && default_button >= 0)
        Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    // Hands over the addresses of dx and dy, which are added below wherever a position on the
    // sheet is needed after it may have been moved.
    Prop_Sheet_Displacement(&l->dx, &l->dy);

    int first = _Is_Whole_Window(d->kind) ? 0 : d->last_page < 0 ? 0 : d->last_page;
    // The descriptor may remember a page from a run with more pages.
    if (first >= count)
        first = count - 1;
    // A remembered page that is hidden (or disabled) opens the first enabled one.
    if (pages[first].state != 1)
        first = _First_Enabled(l);
    l->current = first;
    // -1 makes the first pass draw the page without asking page_change.
    l->shown = -1;
    if (l->reg >= 0)
        Set_Selected_Register_Member(l->slots[first].member);
    _Deactivate_Other_Pages(l, first);

    int result = -1;
    while (result < 0) {
        // Requests count for one pass; what was set earlier is dropped here.
        confirm_request = cancel_request = 0;
        if (d->status_text) {
            char text[200] = "";
            d->status_text(text);
            // Ends the text inside the buffer whatever the callback wrote last; the callback has
            // 200 bytes, terminator included.
            text[sizeof text - 1] = 0;
            Draw_Captioned_Area(b.hx + l->dx + 30, b.bottom + l->dy - 26, b.bx + l->dx - 20,
                                b.bottom + l->dy - 9, text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        if (default_button >= 0)
            Change_Activity_PS(default_button, 1);
        int mode = pxBuff(-1);
        // Runs before the comparison below, so a page selected in it is drawn in the same pass.
        if (d->before_edit)
            d->before_edit(l->current);
        if (l->shown >= 0 && l->current != l->shown) {
            Sheet_Page_Slots &old = l->slots[l->shown];
            if (old.area >= 0) {
                Set_View_Area_Activity(old.area, 0);
                Change_Activity_PS(old.escape, 0);
            }
            // A nonzero answer returns to the page shown. Its area has just been switched off;
            // _Draw_Page switches it on again.
            if (d->page_change && d->page_change(l->shown, l->current)) {
                l->current = l->shown;
                if (l->reg >= 0)
                    Set_Selected_Register_Member(l->slots[l->current].member);
            }
        }
        // A callback may have disabled or hidden the current page; the first enabled one takes its
        // place.
        if (count > 1 && l->pages[l->current].state != 1) {
            l->current = _First_Enabled(l);
            if (l->reg >= 0)
                Set_Selected_Register_Member(l->slots[l->current].member);
        }
        _Draw_Page(l);
        // A page without a view area is not drawn. Counting it as shown lets a later change away
        // from it be noticed.
        if (l->shown < 0)
            l->shown = l->current;
        pxBuff(mode);
        int event;
        // A preset event stands in for one edit. It is cleared before it is handled, so the next
        // pass waits for the user.
        if (d->preset_event >= 0) {
            event = d->preset_event;
            d->preset_event = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        // Updated before on_event, so that callbacks asking for the origin get the place the sheet
        // was moved to.
        origin_x = b.x + l->dx;
        origin_y = b.y + l->dy;
        int path = 0; // 1 cancel, 2 confirm
        if (event == SHEET_EVENT_CANCEL) {
            path = 1;
        } else if (event == SHEET_EVENT_CONFIRM) {
            path = 2;
        } else {
            int handled = 0;
            if (d->on_event) {
                // The hover handler stays off while the caller's callback runs.
                Set_Hover_Tracking(0);
                handled = d->on_event(event);
                Set_Hover_Tracking(1);
            }
            // A nonzero answer from on_event replaces the built-in handling of tabs and pages.
            // Event 1002 selects the third page, 2002 is a click into its area.
            if (!handled && event >= 1000 && event <= 1999 && count > 1) {
                int p = event - 1000;
                // Tabs of pages that are hidden or not there are ignored.
                if (p < count && l->pages[p].state != -2)
                    Select_Sheet_Page(p);
            } else if (!handled && event >= 2000 && event <= 2999) {
                int p = event - 2000;
                if (p < count && l->slots[p].area >= 0) {
                    // The grid gets the click first; the view area edits its own fields if no cell
                    // was hit.
                    if (Edit_Table_Grid(l->slots[p].table) == TABLE_GRID_MISSED)
                        Edit_View_Area(l->slots[p].area);
                }
            }
            if (cancel_request)
                path = 1;
            else if (confirm_request)
                path = 2;
        }
        if (path == 1) {
            centre_x += l->dx;
            centre_y += l->dy;
            if (!(d->cancel_check && d->cancel_check()))
                result = 0;
        } else if (path == 2) {
            centre_x += l->dx;
            centre_y += l->dy;
            // The values are written back and the leave checks passed before confirm_check is
            // asked, so it sees the new values. A refusal at any of these steps leaves the sheet
            // open, and the next pass builds the page again.
            if (!Commit_Sheet_Level_Values(level_count - 1) &&
                !(d->confirm_check && d->confirm_check()))
                result = 1;
        }
    }
    _End_Level(l);
    return result;
}

// A sheet may open while a page is being built (a link's sheet): its pages begin their own
// page state, so the runner hands back the one it found, and the outer page goes on.
static int _Run(Prop_Sheet_Descriptor *d, int count, Prop_Sheet_Page *pages, int one_page) {
    Page_State found = *Get_Page_State_Record();
    int result = _Run_Sheet(d, count, pages, one_page);
    Restore_Page_State_Record(&found);
    return result;
}

int Run_Multi_Page_Sheet(Prop_Sheet_Descriptor *descriptor, int count, Prop_Sheet_Page *pages) {
    return _Run(descriptor, count, pages, 0);
}

int Run_Property_Sheet(Prop_Sheet_Descriptor *descriptor, Prop_Sheet_Page *pages) {
    return _Run(descriptor, 1, pages, 1);
}

// The compact tabbed sheet.

static int _Run_Tabbed(int page_height, int page_width, const char *title, int count,
                       Prop_Sheet_Page *pages, Tabbed_Status_Fct status_text,
                       const char *help_topic);

int Run_Tabbed_Sheet(int page_height, int page_width, const char *title, int count,
                     Prop_Sheet_Page *pages, Tabbed_Status_Fct status_text,
                     const char *help_topic) {
    Page_State found = *Get_Page_State_Record();
    int result = _Run_Tabbed(page_height, page_width, title, count, pages, status_text,
                             help_topic);
    Restore_Page_State_Record(&found);
    return result;
}

static int _Run_Tabbed(int page_height, int page_width, const char *title, int count,
                       Prop_Sheet_Page *pages, Tabbed_Status_Fct status_text,
                       const char *help_topic) {
    if (!pages || count < 1)
        return 0;
    if (level_count >= SHEET_STACK_LEVELS) {
        Report_Error_Message("Zu viele geschachtelte Dialoge");
        return 0;
    }
    if (!tabbed_centre_set) {
        tabbed_centre_x = NPIXEL_X / 2;
        tabbed_centre_y = NPIXEL_Y / 2;
        tabbed_centre_set = 1;
    }
    int several = count > 1;
    // Sheets with one page use tighter margins and no tab band; the areas below are computed from
    // the same figures.
    int g = several ? 10 : 7, title_band = several ? 40 : 35, tab_band = several ? 30 : 0;
    int bottom_band = several ? 35 : 30, inset = several ? 20 : 14, extra = several ? 40 : 7;
    int w = page_width < NPIXEL_X - 50 ? page_width : NPIXEL_X - 50;
    if (!several)
        w += 6;
    // Two pages or more, each 200 x 150: 240 wide and 40 + 150 + 10 + 40 + 35 = 275 high. Less the
    // insets of 20 on either side, and 80 above and 45 below, the area is 200 x 150 again.
    int width = w + 4 * g;
    int hmax = NPIXEL_Y - (title_band + bottom_band + tab_band + 45);
    int height = extra + (page_height < hmax ? page_height : hmax) + g + title_band + bottom_band;
    int x1 = tabbed_centre_x - width / 2, y1 = tabbed_centre_y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 140, 1);

    int depth = level_count;
    // The level keeps a pointer to its descriptor, so each nesting depth has its own static one; a
    // nested tabbed sheet would otherwise overwrite that of the sheet beneath. It is set up anew
    // here, and the page to open comes from tabbed_last_page.
    Prop_Sheet_Descriptor *d = Init_Prop_Sheet_Descriptor(&tabbed_descriptors[depth]);
    snprintf(d->title, sizeof d->title, "%s", title ? title : "");
    Sheet_Level *l = &levels[level_count++];
    memset(l, 0, sizeof *l);
    _Set_Page_Sheet_Level(level_count);
    l->descriptor = d;
    l->pages = pages;
    l->count = count;
    l->reg = -1;
    l->slots = (Sheet_Page_Slots *)Mem_Calloc(__FILE__, __LINE__, "sheet pages", (size_t)count,
                                              sizeof(Sheet_Page_Slots));
    if (!l->slots)
        Exit_Out_Of_Memory();
    // The page states as the tabs last showed them. The loop compares them with the pages to
    // notice changes made by callbacks.
    int *states = (int *)Mem_Calloc(__FILE__, __LINE__, "sheet pages", (size_t)count, sizeof(int));
    if (!states)
        Exit_Out_Of_Memory();
    // Leaves one pixel between tabs: w = 200, g = 10 and 3 pages give (220 - 3 + 1) / 3 = 72, so
    // the tabs begin 73 pixels apart and the last one runs on to the right margin.
    int tab_width = (w + 2 * g - count + 1) / count;
    int band_top = y1 + title_band, band_bottom = band_top + 30;
    // Draws the captions except that of page skip; -1 leaves none out. The loop repeats this on
    // each pass, because the colour follows the page's state.
    auto captions = [&](int skip) {
        for (int p = 0; p < count; p++) {
            if (p == skip)
                continue;
            const Prop_Sheet_Page &page = pages[p];
            int colour = page.state == 0 ? page.disabled_caption_colour : page.caption_colour;
            int tx = x1 + g + p * (tab_width + 1) + 8;
            if (page.upper_caption[0]) {
                Draw_Font_Text(tx, band_bottom - 18, page.upper_caption, 4098, colour);
                Draw_Font_Text(tx, band_bottom - 6, page.caption, 4096, colour);
            } else {
                Draw_Font_Text(tx, band_bottom - 10, page.caption, 4096, colour);
            }
        }
    };
    if (several) {
        int old = pxQFgc();
        pxFgc(GetYRDColor(-1));
        pxRect(x1 + g, band_top, x2 - g, band_bottom);
        pxFgc(old);
        captions(-1);
        l->reg = Add_Register_to_PS(x1 + g, band_top, x2 - g, y2 - bottom_band, 30);
        for (int p = 0; p < count; p++) {
            int tx1 = x1 + g + p * (tab_width + 1);
            int tx2 = p == count - 1 ? x2 - g : tx1 + tab_width;
            l->slots[p].member =
                Add_Member_to_Register(l->reg, tx1, tx2, pages[p].state == 0 ? -1 : 1, 1000 + p);
            states[p] = pages[p].state;
        }
    }
    // The remembered page may come from another sheet of this depth with more pages, so it is
    // limited to the pages there are.
    int first = several ? tabbed_last_page[depth] : 0;
    if (first >= count)
        first = count - 1;
    if (first < 0)
        first = 0;
    l->current = first;
    if (l->reg >= 0)
        Set_Selected_Register_Member(l->slots[first].member);
    for (int p = 0; p < count; p++) {
        Prop_Sheet_Page &page = pages[p];
        Sheet_Page_Slots &s = l->slots[p];
        s.area = s.escape = s.table = -1;
        s.table_flag = 1;
        if (page.state == -2 || !page.draw)
            continue;
        int ax1 = x1 + inset, ax2 = x2 - inset;
        int ay1 = y1 + title_band + tab_band + g, ay2 = y2 - bottom_band - g;
        if (page.x >= 0 && page.width > 0) {
            ax1 += page.x;
            if (ax1 + page.width < ax2)
                ax2 = ax1 + page.width;
        }
        if (page.y >= 0 && page.height > 0) {
            ay1 += page.y;
            if (ay1 + page.height < ay2)
                ay2 = ay1 + page.height;
        }
        s.escape = Add_Escape_Area_to_PS(ax1, ay1, ax2 - (page.vertical_slider ? 17 : 0),
                                         ay2 - (page.horizontal_slider ? 17 : 0), 0, 2000 + p);
        Set_Escape_Area_to_MouseMoveEvent(s.escape, 1);
        s.area = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, page.horizontal_slider,
                                             page.vertical_slider);
        // The addresses of dx and dy are registered before Prop_Sheet_Displacement binds them;
        // this works because the level stays in place in its array.
        Register_Hover_Area(s.escape, s.area, ax1, ay1, ax2, ay2, &l->dx, &l->dy);
        int right_x = page.table_width >= 1 ? page.table_left + page.table_width
                                            : ax2 - ax1 - 10 - (page.vertical_slider ? 17 : 0);
        s.table = Create_Table_Grid(s.area, page.table_top, page.table_left, right_x, 20,
                                    page.table_record_size, page.table_cells);
    }
    int row = y2 - 29;
    // The buttons here send 1 for cancel and 2 for confirm, not the 100 and 200 of the other
    // sheets; the loop below tests for these numbers.
    int cancel = Add_Single_Button_to_PS(x1 + g - 3, row, 0, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int hx = status_text ? x1 + g + 30 : (x1 + x2) / 2;
    int help = Add_Help_to_PS(hx, row, help_topic ? help_topic : "");
    Set_Comment_to_Button_PS(help, "Hilfe");
    int ok = Add_Single_Button_to_PS(x2 - g - 20, row, 0, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    for (int p = 0; p < count; p++)
        if (pages[p].table_setup)
            pages[p].table_setup(l->slots[p].table);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&l->dx, &l->dy);
    l->shown = -1;
    _Deactivate_Other_Pages(l, l->current);

    int result = -1;
    while (result < 0) {
        if (status_text) {
            char text[200] = "";
            status_text(0, 0, 0, text);
            text[sizeof text - 1] = 0;
            Draw_Captioned_Area(hx + 30 + l->dx, y2 - 26 + l->dy, x2 - g - 40 + l->dx,
                                y2 - 9 + l->dy, text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        if (several) {
            // A page that has become disabled gives way to its left neighbour, page 0 to page 1,
            // which exists because there are several pages. One step is made per pass.
            if (pages[l->current].state == 0)
                l->current = l->current == 0 ? 1 : l->current - 1;
            for (int p = 0; p < count; p++)
                if (pages[p].state != states[p]) {
                    Change_Activity_PS(l->slots[p].member, pages[p].state == 0 ? -1 : 1);
                    states[p] = pages[p].state;
                }
            if (l->reg >= 0)
                Set_Selected_Register_Member(l->slots[l->current].member);
            captions(l->current);
        }
        if (l->shown >= 0 && l->shown != l->current && l->slots[l->shown].area >= 0) {
            Set_View_Area_Activity(l->slots[l->shown].area, 0);
            Change_Activity_PS(l->slots[l->shown].escape, 0);
        }
        _Draw_Page(l);
        if (l->shown < 0)
            l->shown = l->current;
        int changed = 0;
        // The draw callback may have changed a state. The pass then starts over without waiting
        // for input, so that tabs and captions match before the user can act.
        for (int p = 0; several && p < count; p++)
            changed |= pages[p].state != states[p];
        if (changed)
            continue;
        int event = Edit_Prop_Sheet();
        origin_x = x1 + l->dx;
        origin_y = y1 + l->dy;
        // Only a cancelled sheet hands the place it was moved to on to the next one; a
        // confirmed sheet leaves the remembered centre where it was.
        if (event == 1) {
            tabbed_centre_x += l->dx;
            tabbed_centre_y += l->dy;
            result = 0;
        } else if (event == 2) {
            // A refused leave check keeps the sheet open; the fields are registered again when the
            // next pass draws the page.
            if (!Commit_Sheet_Level_Values(level_count - 1))
                result = 1;
        } else if (event >= 1000 && event <= 1999 && several) {
            int p = event - 1000;
            // Tabs of pages that are disabled or not there are ignored.
            if (p < count && pages[p].state == 1)
                l->current = p;
        } else if (event >= 2000 && event <= 2999) {
            int p = event - 2000;
            if (p < count && l->slots[p].area >= 0 &&
                Edit_Table_Grid(l->slots[p].table) == TABLE_GRID_MISSED)
                Edit_View_Area(l->slots[p].area);
        }
    }
    // Read before _End_Level, which zeroes the level.
    tabbed_last_page[depth] = l->current;
    Mem_Free(__FILE__, __LINE__, "sheet pages", states);
    // Confirmed or cancelled, no proxy outlives the sheet (the ints are rounded first).
    _End_Level(l);
    return result;
}
