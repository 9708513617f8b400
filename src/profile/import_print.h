// Print and picture of imported sections: the "Sonderquerschnitt" of the output list as
// plate drawing with node and line tables, as true outline with section values, or as the
// values of a thick-walled section; the print marks; the picture in a window rectangle.
#pragma once
#include <cstdio>

struct Imported_Section;

// Options: 1 outline form, 2 shear centre and further values, 4 no heading lines,
// 8 dimension lines in mm.
enum {
    IMPORT_PRINT_OUTLINE = 1,
    IMPORT_PRINT_MORE = 2,
    IMPORT_PRINT_NO_HEADING = 4,
    IMPORT_PRINT_MM = 8
};

void Print_Imported_Section(FILE *stream, const Imported_Section *section, int options);
void Print_Thin_Walled_Import(FILE *stream, const Imported_Section *section, int options);
void Print_Import_Plain(FILE *stream, const Imported_Section *section);
void Print_Import_With_Outline(FILE *stream, const Imported_Section *section, int options);
void Print_Thick_Walled_Import(FILE *stream, const Imported_Section *section);
void Print_Marked_Imports(FILE *stream, int options);
void Print_Marked_Imports_Plain(FILE *stream);
void Clear_Import_Print_Marks(void);
void Mark_Import_For_Print(Imported_Section *section);
void Set_Import_Print_Scale(int factor);
void Draw_Imported_Section_Picture(const Imported_Section *section, int x0, int y0, int x1, int y1,
                                   int margin, int kind_filter);

// Back to the state of a fresh process: the scale 1710. Test fixtures call it.
void Reset_Import_Print(void);
