// Plot file: head, tables, setters and the comparison functions of the point
// lists. The entities are written by the drawing primitives.
#include "oli/plot_file.h"

#include <cstdarg>

#include "base/base_helpers.h"
#include "base/numeric.h"
#include "base/transform.h"
#include "oli/graphic_block.h"

// Writes the head, tables and end mark of a plot's text file and keeps the current pen, filling,
// line type and font in the shared Plot_Writer state. An open call stores the stream and unit
// factor there, finds the extents of the turned window, writes the head and then starts the entity
// section. The colour count in the same state sizes the standard tables and limits the pen and
// filling setters, so it has to be set before a standard plot is opened. Ending a plot clears the
// stream, and the comparison functions use none of this state.
static const char *const FONT_SIZES[6] = {"0.18", "0.20", "0.35", "0.50", "0.70", "1.0 "};
static const double FONT_HEIGHTS[6] = {1.8, 2.0, 3.5, 5.0, 7.0, 10.0};
static const int FONT_FLAGS[6] = {0, 0, 1, 0, 1, 1};

// Extremes of the window turned by the rotation (model units).
struct _Plot_Window {
    double x_min, y_min, x_max, y_max;
};

// Turns all four corners, because after a rotation any of them can hold an extreme. A 1 by 1
// window given an eighth of a turn, for example, spans about 1.414 in both directions. The corners
// may be passed in either order, as the extremes are searched for afterwards.
static _Plot_Window _Turned_Window(double x1, double y1, double x2, double y2, double rotation) {
    double cx[4] = {x1, x2, x1, x2};
    double cy[4] = {y1, y1, y2, y2};
    Transform_Points_To_Frame(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
    _Plot_Window w;
    w.x_min = cx[Find_Extreme_Index(4, cx, 0)];
    w.x_max = cx[Find_Extreme_Index(4, cx, 1)];
    w.y_min = cy[Find_Extreme_Index(4, cy, 0)];
    w.y_max = cy[Find_Extreme_Index(4, cy, 1)];
    return w;
}

static void _Write_Coordinates_And_Layers(FILE *f, const _Plot_Window &w, double unit) {
    Print_To_Optional_File(f, "-coordinates 1\n");
    // The scale is 100 / unit, so a unit factor of 2 gives "1:50". The last offsets move the
    // window's lower left corner to the origin: x_min = -2 with factor 2 gives an offset of 4.
    Print_To_Optional_File(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / unit,
                           100.0 / unit, -w.x_min * unit, -w.y_min * unit);
    Print_To_Optional_File(f, "-layers 5\n"
                              " 0 «Folie 1» 1 1 «Schnitt»\n"
                              " 1 «Folie 2» 1 1 «Bewehrung»\n"
                              " 2 «Folie 3» 1 1 «Vermaßung»\n"
                              " 3 «Folie 4» 1 1 «Schraffur»\n"
                              " 4 «Folie 5» 1 1 «Texte»\n");
    Print_To_Optional_File(f, "*EOT\n\n");
}

// Pen numbers run in blocks of seven per colour, so colour 2 has pens 14 to 20. The fillings
// tables compute pen numbers from the same rule, so the order and number of widths cannot change
// here alone.
static void _Write_Pens(FILE *f, int colour) {
    static const char *const widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                          "0.750000", "1.000000", "0.020000"};
    for (int k = 0; k < 7; k++)
        Print_To_Optional_File(f, " %d  %s %d\n", 7 * colour + k, widths[k], colour);
}

// The standard head and tables. Writing the tables restarts the point and
// entity numbering.
static void _Write_Head(FILE *f, const char *title, const _Plot_Window &w, double unit) {
    Plot_Writer_State *s = Plot_Writer;
    int n = s->plot_colour_count;
    Print_To_Optional_File(f, "ruvo-Vistrel (1.0)A\n%s\n%lf %lf\n0\n\n", title,
                           unit * (w.x_max - w.x_min), unit * (w.y_max - w.y_min));
    Print_To_Optional_File(f, "*TABLES\n");
    Print_To_Optional_File(f,
                           "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n"
                           " 4  255 101 255\n 5  255 255 0\n",
                           n);
    // Colours 1 to 5 are fixed; those above are greys in steps of 20, so colour 6 is 20 20 20 and
    // colour 7 is 40 40 40.
    for (int c = 6; c <= n; c++) {
        int grey = 20 * (c - 5);
        Print_To_Optional_File(f, "%d  %d %d %d\n", c, grey, grey, grey);
    }
    // Colour 0 gets pens as well, hence n + 1 blocks of seven: with n = 7 there are 56 pens,
    // numbered 0 to 55.
    Print_To_Optional_File(f, "-pens %d\n", 7 * n + 7);
    for (int c = 0; c <= n; c++)
        _Write_Pens(f, c);
    Print_To_Optional_File(f, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                              " 3 1 0 1.0 2.0\n");
    Print_To_Optional_File(f, "-fonts 12\n");
    // Each size gives two neighbouring fonts, the even number normal and the odd one kursiv. Font
    // 5 is size index 2, "0.35", kursiv, with height 3.5.
    for (int i = 0; i < 12; i++) {
        int size = i / 2;
        int kursiv = i % 2;
        Print_To_Optional_File(f, " %d « %s  %s  » 0 %d %f 0.700000 3.000000 %s 1\n", i,
                               FONT_SIZES[size], kursiv ? "kursiv" : "normal", FONT_FLAGS[size],
                               FONT_HEIGHTS[size], kursiv ? "15.000000" : "0.000000");
    }
    // Three fillings per colour, colour 0 included. The first two are drawn with the colour's last
    // pen (7c + 6), the third with its first (7c).
    Print_To_Optional_File(f, "-fillings %d\n", 3 * n + 3);
    for (int c = 0; c <= n; c++) {
        Print_To_Optional_File(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        Print_To_Optional_File(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n",
                               3 * c + 1, 7 * c + 6, 7 * c + 6);
        Print_To_Optional_File(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    _Write_Coordinates_And_Layers(f, w, unit);
    s->plot_point_counter = 1;
    s->plot_entity_counter = 1;
}

// The grey variant of the tables (five grey colours, a hairline pen, five
// line types, solid fillings).
static void _Write_Grey_Head(FILE *f, const char *title, const _Plot_Window &w, double unit) {
    Plot_Writer_State *s = Plot_Writer;
    // Matches the five colours written below, so that the pen limit fits this table. The value
    // stays after the plot ends, and a standard head written later uses it unless it is set again.
    s->plot_colour_count = 5;
    int n = s->plot_colour_count;
    Print_To_Optional_File(f, "ruvo-Vistrel (1.0)A\n%s\n%lf %lf\n0\n\n", title,
                           unit * (w.x_max - w.x_min), unit * (w.y_max - w.y_min));
    Print_To_Optional_File(f, "*TABLES\n");
    Print_To_Optional_File(f, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                              " 4  198 198 198\n 5  230 230 230\n");
    // With n = 5 this announces 43 pens: 0 to 41 from the loop and the hairline pen 42 after it.
    Print_To_Optional_File(f, "-pens %d\n", 7 * n + 8);
    for (int c = 0; c <= n; c++)
        _Write_Pens(f, c);
    Print_To_Optional_File(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    Print_To_Optional_File(f, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                              "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    Print_To_Optional_File(f, "-fonts 12\n");
    for (int i = 0; i < 12; i++) {
        int size = i / 2;
        int kursiv = i % 2;
        const char *name = (i == 11) ? "1.00" : FONT_SIZES[size];
        Print_To_Optional_File(f, " %2d « %s  %s  » 0 %d %9f 0.700000 3.000000 %s 1\n", i, name,
                               kursiv ? "kursiv" : "normal", FONT_FLAGS[size], FONT_HEIGHTS[size],
                               kursiv ? "15.000000" : "0.000000");
    }
    // Eight fillings: 0 to 5 from the loop, each using its colour's 0.35 pen (7j + 2), then 6 and
    // 7.
    Print_To_Optional_File(f, "-fillings %d\n", n + 3);
    for (int j = 0; j <= n; j++)
        Print_To_Optional_File(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
    Print_To_Optional_File(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    Print_To_Optional_File(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    _Write_Coordinates_And_Layers(f, w, unit);
    s->plot_point_counter = 1;
    s->plot_entity_counter = 1;
}

// Has to follow the tables, since it selects entries from them. Coordinate system and layer are
// written to the file, while the four setters only reset the state.
static void _Begin_Entities(FILE *f) {
    Print_To_Optional_File(f, "*ENTITIES\n");
    Print_To_Optional_File(f, "-setcoorsys 0\n");
    Print_To_Optional_File(f, "-setlayer %d\n", 0);
    Set_Plot_Linetype(0);
    Set_Plot_Font(0);
    Set_Plot_Pen(0);
    Set_Plot_Filling(0);
}

static int _Open(FILE *stream, double x1, double y1, double x2, double y2, double unit_factor,
                 double rotation, int grey, const char *title_format, va_list args) {
    char title[256];
    // Formatted before the stream is tested because the length is also the result without a
    // stream. vsnprintf returns the uncut length, so a title of 300 characters is reported as 255.
    int length = vsnprintf(title, sizeof title, title_format, args);
    // Replaces the stored pointer without closing the stream it held, so a previous plot has to be
    // ended first.
    Plot_Writer->plot = stream;
    Plot_Writer->plot_unit_factor = unit_factor;
    if (!stream)
        return length < 255 ? length : 255;
    _Plot_Window w = _Turned_Window(x1, y1, x2, y2, rotation);
    if (grey)
        _Write_Grey_Head(stream, title, w, unit_factor);
    else
        _Write_Head(stream, title, w, unit_factor);
    _Begin_Entities(stream);
    return 0;
}

// Starts a plot on the caller's open stream: the title (cut to 255
// characters), head and tables, "*ENTITIES", coordinate system 0, layer 0,
// and line type, font, pen and filling 0. Without a stream only the state is
// set and the title length is returned.
int Open_Plot_File(FILE *stream, double x1, double y1, double x2, double y2, double unit_factor,
                   double rotation, const char *title_format, ...) {
    va_list args;
    va_start(args, title_format);
    int result = _Open(stream, x1, y1, x2, y2, unit_factor, rotation, 0, title_format, args);
    va_end(args);
    return result;
}

// Works as Open_Plot_File with the grey tables. Without a stream no head is written, and the
// colour count keeps its old value.
int Open_Plot_File_Grey(FILE *stream, double x1, double y1, double x2, double y2,
                        double unit_factor, double rotation, const char *title_format, ...) {
    va_list args;
    va_start(args, title_format);
    int result = _Open(stream, x1, y1, x2, y2, unit_factor, rotation, 1, title_format, args);
    va_end(args);
    return result;
}

// As Open_Plot_File with the head and tables written by the caller's head
// writer; the counters restart only when that writer restarts them.
int Open_Plot_File_With_Head(FILE *stream, double x1, double y1, double x2, double y2,
                             double unit_factor, double rotation, void *head_argument,
                             Plot_Head_Writer head_writer) {
    Plot_Writer->plot = stream;
    Plot_Writer->plot_unit_factor = unit_factor;
    if (!stream)
        return 0;
    _Plot_Window w = _Turned_Window(x1, y1, x2, y2, rotation);
    // Without a head writer the file starts directly with the entity section. The colour count is
    // not touched here, so a writer with its own pen table must suit the limits the setters derive
    // from that count.
    if (head_writer)
        head_writer(stream, head_argument, -w.x_min, -w.y_min, unit_factor * (w.x_max - w.x_min),
                    unit_factor * (w.y_max - w.y_min));
    _Begin_Entities(stream);
    return 0;
}

// Writes the end, closes the stream and clears it; 0 without a plot file.
int Close_Plot_File(void) {
    // Taken before End_Plot_File, which clears the stored pointer.
    FILE *plot = Plot_Writer->plot;
    End_Plot_File();
    return plot ? fclose(plot) : 0;
}

// Writes the end and clears the stream without closing it; 0 unless the stream is in error.
int End_Plot_File(void) {
    FILE *plot = Plot_Writer->plot;
    if (!plot)
        return 0;
    Print_To_Optional_File(plot, "*EOI\n\n");
    Plot_Writer->plot = nullptr;
    // The error flag also covers earlier failed writes. Text may still be buffered at this point,
    // so the caller has to check its own fclose too.
    return ferror(plot) ? 1 : 0;
}

// With 7 colours the last pen is 55: pen 60 becomes 55 and pen -3 becomes 0.
void Set_Plot_Pen(int pen) {
    int last = 7 * Plot_Writer->plot_colour_count + 6;
    Plot_Writer->plot_pen = pen < 0 ? 0 : (pen > last ? last : pen);
}

// Unlike the other setters, a negative number is kept as -1 instead of becoming entry 0. With 7
// colours the upper limit is 23.
void Set_Plot_Filling(int filling) {
    int last = 3 * Plot_Writer->plot_colour_count + 2;
    Plot_Writer->plot_filling = filling < 0 ? -1 : (filling > last ? last : filling);
}

void Set_Plot_Linetype(int linetype) {
    Plot_Writer->plot_linetype = linetype < 0 ? 0 : (linetype > 3 ? 3 : linetype);
}

// Writes the change straight to the plot and keeps no current layer in the state. The limit 4 is
// the last of the five layers in the tables.
void Set_Plot_Layer(int layer) {
    int clamped = layer < 0 ? 0 : (layer > 4 ? 4 : layer);
    Print_To_Optional_File(Plot_Writer->plot, "-setlayer %d\n", clamped);
}

void Set_Plot_Font(int font) {
    Plot_Writer->plot_font = font < 0 ? 0 : (font > 11 ? 11 : font);
}

// Compares instead of returning a difference, which as an int would turn 0.5 into 0. A NaN
// compares equal to everything, which is no consistent order for qsort, so lists must not contain
// one.
static int _Compare(double a, double b) {
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    return 0;
}

// Swapping the arguments reverses the order: for 5 and 2 it compares 2 with 5 and returns -1,
// which puts 5 first.
int Compare_Double_Descending(const void *a, const void *b) {
    return _Compare(*(const double *)b, *(const double *)a);
}

int Compare_Double_Ascending(const void *a, const void *b) {
    return _Compare(*(const double *)a, *(const double *)b);
}

// Each list element must begin with two doubles. Only the second is compared, so elements that
// share it end up in no particular order under qsort.
int Compare_Second_Descending(const void *a, const void *b) {
    return _Compare(((const double *)b)[1], ((const double *)a)[1]);
}

int Compare_Second_Ascending(const void *a, const void *b) {
    return _Compare(((const double *)a)[1], ((const double *)b)[1]);
}
