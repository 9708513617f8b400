// Sketch frame: scale choice, block, pen state and the closing note.
#include "drawing/sketch_frame.h"

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/lines.h"
#include "oli/paragraph.h"
#include "oli/sketch_palette.h"
#include "oli/texts.h"
#include "platform/ruvogrft.h"

// Fits a sketch into a limited sheet area, opens its graphic block and closes it again. Opening
// derives one factor f in sheet cm per model mm, turns the cm margins into model units with its
// inverse, and leaves the sheet size and the open flag here. Closing takes the flag back and uses
// the size to decide on the note and to place it, so these values describe one sketch at a time.
static double Frame_Width, Frame_Height;
static int Frame_Open;

double Begin_Sketch_At_Scale(double w1, double w2, double h, double side_band, double top_band,
                             double right_band, double bottom_band, double scale, FILE *stream) {
    double w = w1 + w2;
    // The negated comparisons also send NaN sizes down this path.
    if (!(h >= 0.001) || !(w >= 0.001)) {
        // An empty drawing opens no block: whatever the caller still draws must not land
        // among the list's paragraphs through the previous sketch's stream.
        Plot_Writer->block = nullptr;
        Frame_Open = 0;
        return scale;
    }
    // The 0.4 is the 0.2 cm margin on both sides, which the block corners below add again in model
    // units.
    double fixed_x = right_band + 0.4 + 2.0 * side_band;
    double fixed_y = top_band + 0.4 + bottom_band;
    double f = 0.0;
    int label = 0;
    if (scale > 0.001) {
        // Sheet cm per model mm for 1:n: a scale of 10 gives 0.01, so 1000 mm take 10 cm.
        f = 0.1 / scale;
        // A sketch that fills the box exactly keeps its scale: 0.1 / n is not exact in
        // binary, so the sum may end a rounding step beyond the limit.
        const double slack = 1e-9;
        label = f * w + fixed_x <= 16.0 + slack && f * h + fixed_y <= 5.0 + slack;
    }
    if (!label)
        f = Choose_Drawing_Scale(w, h, 16.0 - 0.4 - 2.0 * side_band - right_band,
                                 5.0 - 0.4 - top_band - bottom_band, 1);
    Frame_Width = fixed_x + f * w;
    Frame_Height = fixed_y + f * h;
    double r = 1.0 / f;
    double right = w + (right_band + 0.2 + 2.0 * side_band) * r;
    double bottom = -(bottom_band + 0.2) * r;
    Open_Graphic_Block(stream, -0.2 * r, h + (top_band + 0.2) * r, right, bottom, f, f, 0.0,
                       nullptr);
    Frame_Open = 1;
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " 8 %d\n", 6);
    Print_To_Optional_File(Plot_Writer->block, " 7 %d\n", 9);
    Print_To_Optional_File(Plot_Writer->block, " 4 %d\n", 1);
    Print_To_Optional_File(Plot_Writer->block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_Style(8);
    Set_Sketch_Colour(0);
    // Only the caller's own scale is labelled: f = 0.01 gives r = 100 and the text "M 1:10.0".
    if (label)
        Print_Aligned_Text(right, bottom, 0, 1, "M 1:%.1lf", 0.1 * r);
    return r;
}

void End_Sketch_With_Note(FILE *stream) {
    if (!Frame_Open)
        return;
    // Cleared at once, so a second End without a Begin returns above.
    Frame_Open = 0;
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
    Set_List_Y_Position_CM(stream, 1, -0.5f);
    if (Frame_Width < 10.0 && Frame_Width > 0.1 && Frame_Height > 0.1) {
        // The list position is kept across the note, so that what follows does not depend on
        // whether a note was written.
        Store_List_Y_Position(stream, 1);
        Set_List_Y_Position_CM(stream, 1, (float)-Frame_Height);
        OLI_setMarginsCM(stream, 1, (float)(Frame_Width + 0.5), 0.0f);
        Set_Oli_Text_Style(3);
        Write_Oli_Text(stream, "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich\n");
        Write_Oli_Text(stream, "angegeben. Die Geometrie des Anschlusses ist nur angedeutet.\n");
        Close_Oli_Paragraph(stream);
        Set_Oli_Text_Style(4);
        Restore_List_Y_Position(stream, 1);
        OLI_setMarginsCM(stream, 1, -8.0f, 0.0f);
    }
}

int Sketch_Frame_Is_Open(void) {
    return Frame_Open;
}

void Get_Sketch_Frame_Size(double *width, double *height) {
    if (width)
        *width = Frame_Width;
    if (height)
        *height = Frame_Height;
}

void Reset_Sketch_Frame(void) {
    Frame_Width = Frame_Height = 0.0;
    Frame_Open = 0;
}
