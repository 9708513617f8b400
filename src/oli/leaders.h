// Leader texts and hatched strips: a note on a horizontal shelf with a leader
// line from the point it refers to (optionally with a small filled flag), and
// a strip of given width beside a line, filled in the output list and hatched
// at 45 degrees in the plot file.
#pragma once

// Leader texts: (x1, y1) the point referred to, (x2, y2) the start of the
// shelf; th the text height (cm). The text is formatted printf-style into 255
// characters and then written as it stands.
void Print_Leader_Text(double x1, double y1, double x2, double y2, double th, const char *format,
                       ...) __attribute__((format(printf, 6, 7)));
void Print_Flagged_Leader_Text(double x1, double y1, double x2, double y2, int no_flag, double th,
                               const char *format, ...) __attribute__((format(printf, 7, 8)));

// A strip of width w beside the line; side 0 to 3 chooses where (for a
// horizontal line 1 and 3 above, 0 and 2 below; for a vertical one 1 and 2
// right, 0 and 3 left). Another side or a width of 0 draws no hatch lines.
void Draw_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side);
