// Picture buttons of the toolkit.
#include "widgets/palettes.h"

#include <cstring>

#include "base/memory.h"

namespace {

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

const Button_Face_Raster _EYE = {35, 20, 5, _EYE_ROWS, 0};

void _Frame_Sides(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

int Init_Blank_Button_Face(Button_Face_Raster *face, int width, int height) {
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
