// Picture buttons of the toolkit.
#include "widgets/palettes.h"

#include <cstring>

#include "base/memory.h"

namespace {

// Builds button sheets, lets the user pick once and returns the choice. Row and column palettes
// share _Run_Palette, which lays out the sheet, adds buttons with one blank face, draws a single
// picture strip over them, edits the sheet and takes everything down again. The pointer position
// is kept per form between calls. Beside this stand a zoom animation, helpers that allocate and
// free blank faces, and a button with a built-in raster.
const unsigned char _EYE_ROWS[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // rows 1, 2
    0x00, 0x3F, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xF0, 0x00, 0x00, // 3, 4
    0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, // 5, 6
    0x00, 0x00, 0x03, 0x00, 0x00, 0x01, 0xFF, 0x83, 0xC0, 0x00, // 7, 8
    0x03, 0x00, 0x00, 0xF0, 0x00, 0x06, 0xFF, 0x80, 0x38, 0x00, // 9, 10
    0x07, 0xEF, 0xE0, 0x00, 0x00, 0x07, 0xEF, 0xF8, 0x00, 0x00, // 11, 12
    0x03, 0xAD, 0xCC, 0x00, 0x00, 0x01, 0x8F, 0xC6, 0x00, 0x00, // 13, 14
    0x00, 0xC7, 0x83, 0x00, 0x00, 0x00, 0x30, 0x01, 0x80, 0x00, // 15, 16
    0x00, 0x0F, 0x00, 0x40, 0x00, 0x00, 0x00, 0xFF, 0xC0, 0x00, // 17, 18
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 19, 20
};

// A row of 35 pixels needs (35 + 7) / 8 = 5 bytes, so 20 rows take the table's 100 bytes; size and
// table must change together.
const Button_Face_Raster _EYE = {35, 20, 5, _EYE_ROWS, 0};

// Pointer position relative to the sheet when the last palette of each form closed.
struct Pointer {
    int x, y;
};
// Offsets (0, 0) count as no stored position, and the pointer is then placed by the button size
// instead.
Pointer _last_pointer[2];

enum { ROW_FORM = 0, COLUMN_FORM = 1 };

int _Text_Width(const char *text) {
    int left = 0, right = 0;
    pxQTxX(text ? text : "", -1, &left, &right);
    return right - left;
}

// The sheet with its title, buttons, strip and escape area is built, edited once and
// discarded.
int _Run_Palette(const Button_Palette_Request &r, int form) {
    const int n = r.n > 0 ? r.n : 0;
    // Text widths depend on the selected font, so it is chosen before measuring. The row form
    // gives it back after the title, the column form only at the end because it still draws the
    // tooltips.
    Pop_RFont(0);
    const int H = RFONT_HEIGHT;
    const int t = _Text_Width(r.title);
    int W, height, first_x, title_x, base_x;
    if (form == ROW_FORM) {
        // Four buttons of width 30 take 4 * 30 + 3 * 5 = 135. A title of 200 widens the sheet to
        // 216 and the buttons are centred from 40; a title up to 151 leaves the sheet at 151 and
        // is centred itself.
        const int B = n * r.w + 5 * (n - 1);
        if (t > B + 16) {
            W = t + 16;
            base_x = (W - B) / 2;
            first_x = base_x - 1;
            title_x = 8;
        } else {
            W = B + 16;
            first_x = 7;
            base_x = 8;
            title_x = (W - t) / 2;
        }
        height = H + r.h + 20;
    } else {
        W = t > r.w + 16 ? t + 16 : r.w + 16;
        for (int i = 0; i < n; i++) {
            // The 21 pixels are 8 at either edge and 5 between tooltip and button.
            const int need = r.w + _Text_Width(r.tooltips ? r.tooltips[i] : "") + 21;
            if (need > W)
                W = need;
        }
        height = H + n * (r.h + 5) + 15;
        first_x = W - r.w - 8;
        base_x = 8;
        title_x = 8;
    }
    int x1 = r.x, y1 = r.y, x2 = r.x + W, y2 = r.y + height;
    // The check gets the corners by address and may move the sheet, so everything after it is
    // placed from x1 and y1, not from the request.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Animate_Zoom_Rectangle(r.origin_x, r.origin_y, r.origin_x + W / 2, r.origin_y + height / 2, x1,
                           y1, x2, y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    pxFgc(BLACK_CI);
    if (form == ROW_FORM) {
        pxText(x1 + title_x, y1 + H + 6, r.title ? r.title : "", -1);
        pxText(x1 + title_x - 1, y1 + H + 6, r.title ? r.title : "", -1);
        Push_RFont();
    } else {
        pxText(x1 + 8, y1 + H + 6, r.title ? r.title : "", -1);
        pxText(x1 + 9, y1 + H + 6, r.title ? r.title : "", -1);
    }
    Button_Face_Raster face;
    Init_Blank_Button_Face(&face, r.w, r.h);
    int *buttons =
        n ? (int *)Mem_Calloc(__FILE__, __LINE__, "palette buttons", (size_t)n, sizeof(int))
          : nullptr;
    if (n && !buttons)
        Exit_Out_Of_Memory();
    for (int i = 0; i < n; i++) {
        int bx, by;
        if (form == ROW_FORM) {
            bx = x1 + first_x + i * (r.w + 5);
            by = y1 + H + 12;
        } else {
            bx = x1 + first_x;
            by = y1 + H + 12 + i * (r.h + 5);
        }
        buttons[i] = Add_Single_Button_to_PS(bx, by, 1, i + 1, 0, &face, 0);
        Change_Action_State_PS(buttons[i], 0);
        Reset_Button_Frame(buttons[i]);
        const char *tip = r.tooltips ? r.tooltips[i] : "";
        Set_Comment_to_Button_PS(buttons[i], tip);
        if (form == COLUMN_FORM)
            pxText(x1 + 8, by + 1 + (r.h + H) / 2, tip, -1);
    }
    // The strip has the same pitch as the buttons, r.w + 5 across or r.h + 5 down, so picture i
    // lands on button i. It is drawn after the blank faces and before the snapshots, which would
    // otherwise lack the pictures.
    if (form == ROW_FORM)
        pxDrawTransparentDIB(r.bitmap, x1 + first_x + 1, y1 + H + 13,
                             x1 + first_x + n * (r.w + 5) + 1, y1 + H + 13 + r.h, 201, -1, 192, 192,
                             192);
    else
        pxDrawTransparentDIB(r.bitmap, x1 + W - r.w - 7, y1 + H + 13, x1 + W - 7,
                             y1 + H + 13 + n * (r.h + 5), 201, -1, 192, 192, 192);
    for (int i = 0; i < n; i++)
        Snap_Colored_Layout_of_Single_Button(buttons[i]);
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    Pointer &last = _last_pointer[form];
    if (last.x == 0 && last.y == 0)
        msStCu(x1 + r.w / 2 + base_x, y1 + r.h / 2 + H + 12);
    else
        msStCu(x1 + last.x, y1 + last.y);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    const int result = Edit_Prop_Sheet();
    GetYRDMessage(YRD_LEFT_UP, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my, nullptr);
    last.x = mx - x1;
    last.y = my - y1;
    Undefine_Prop_Sheet();
    if (form == COLUMN_FORM)
        Push_RFont();
    if (buttons)
        Mem_Free(__FILE__, __LINE__, "palette buttons", buttons);
    // The buttons were given the address of face, so it is freed only after the sheet is gone.
    Free_Blank_Button_Face(&face);
    // Buttons report 1 to n in their order; n + 1 is turned into -1 and other results pass
    // unchanged.
    return result == n + 1 ? -1 : result;
}

void _Frame_Sides(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

int Init_Blank_Button_Face(Button_Face_Raster *face, int width, int height) {
    // One zeroed row serves the whole face, as bytes_per_row 0 keeps every row on the same bytes.
    // A width of 0 still allocates 1 byte.
    size_t bytes = width > 0 ? (size_t)(width + 7) / 8 : 1;
    unsigned char *row = (unsigned char *)Mem_Calloc(__FILE__, __LINE__, "button face", bytes, 1);
    if (!row)
        Exit_Out_Of_Memory();
    face->width = width;
    face->height = height;
    face->bytes_per_row = 0;
    face->bits = row;
    face->reserved = 0;
    return 0;
}

// Clearing bits lets a second call return early. Only faces from Init_Blank_Button_Face belong
// here, since the built-in raster is not allocated.
void Free_Blank_Button_Face(Button_Face_Raster *face) {
    if (!face || !face->bits)
        return;
    Mem_Free(__FILE__, __LINE__, "button face", (void *)face->bits);
    face->bits = nullptr;
}

void Animate_Zoom_Rectangle(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2) {
    int colour = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    for (int k = 0; k <= 6; ++k) {
        // The factor lies just above 1/6, so a path from 100 to 160 is cut to 110, 120 and so on
        // up to exactly 160 instead of ending one short.
        double t = k * 0.16666667;
        int a = (int)(a1 + t * (a2 - a1)), b = (int)(b1 + t * (b2 - b1));
        int c = (int)(c1 + t * (c2 - c1)), d = (int)(d1 + t * (d2 - d1));
        _Frame_Sides(a, b, c, d);
        pxFlsh();
        YRDSleep(10);
        // Drawn again in XOR, the frame is gone.
        _Frame_Sides(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(0);
}

int Add_Visual_Check_Button(int x, int y, int event) {
    int button = Add_Single_Button_to_PS(x, y, 1, event, 0, &_EYE, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

const Button_Face_Raster *Visual_Check_Eye_Raster(void) {
    return &_EYE;
}

int Run_Button_Row_Palette(Button_Palette_Request request) {
    return _Run_Palette(request, ROW_FORM);
}

int Run_Button_Column_Palette(Button_Palette_Request request) {
    return _Run_Palette(request, COLUMN_FORM);
}

void Reset_Button_Palettes(void) {
    _last_pointer[ROW_FORM] = {0, 0};
    _last_pointer[COLUMN_FORM] = {0, 0};
}
