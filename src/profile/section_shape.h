// Section shapes of the engine library: the cross-section of a member for the section
// engine and the member check, as a catalogue name, a parametrised shape of 13 classes
// (tapered or not) or a user section of the cross-section program; ten generic dimensions
// common to all classes, the change of class through the 13 series lists, the text form,
// and the description a shape gives the member check's section builder.
#pragma once
#include <cstdint>
#include <cstdio>

struct Imported_Section;

enum {
    SHAPE_DIMENSIONS = 10,
    SHAPE_NAME_SIZE = 36,
    SHAPE_CLASS_IMPORTED = 999,
    SHAPE_MANAGER_POSITION = 65536,
    SHAPE_SERIES_COUNT = 13,
    CHECK_DESCRIPTION_NAME_SIZE = 40
};

struct Section_Shape {
    int32_t shape_class; // 0..12, or 999 for an imported section
    int32_t grade;
    int32_t tag;
    // The ten integers.
    int32_t parametrised;
    int32_t series;
    int32_t series_position; // 65536: chosen in the profile manager
    int32_t tapered;
    int32_t wall_index;
    int32_t table_record; // look-up result of the name
    int32_t reserved_10;
    int32_t turned;
    int32_t reserved_12;
    int32_t reserved_13;
    double carried[SHAPE_DIMENSIONS];
    double start[SHAPE_DIMENSIONS]; // D0..D9 at the start of the member, cm
    double end[SHAPE_DIMENSIONS];   // at the end
    char name[SHAPE_NAME_SIZE];
    Imported_Section *import; // class 999: one counted reference
};

// G0 height, G1 flange width, G2 web thickness, G3 flange thickness, G4/G5 top/bottom
// flange width, G6/G7 top/bottom overhang, G8/G9 top/bottom flange thickness (cm).
struct Generic_Section_Dimensions {
    double g[SHAPE_DIMENSIONS];
};

// The 13 series lists of catalogue names (1-based series number).
int Get_Profile_Series_Count(int series);
const char *Get_Profile_Series_Name(int series, int position);

int Init_Section_Shape(Section_Shape *shape);
int Set_Section_Shape_From_Name(Section_Shape *shape, int grade, int tag, const char *name);
int Set_Section_Shape_Parametric(Section_Shape *shape, int grade, int tag, int shape_class,
                                 int tapered, const Generic_Section_Dimensions *start_set,
                                 const Generic_Section_Dimensions *end_set);
int Set_Section_Shape_Imported(Section_Shape *shape, int grade, int tag, Imported_Section *section);
int Copy_Section_Shape(Section_Shape *to, const Section_Shape *from);
int Copy_Section_Shape_At_Position(Section_Shape *to, const Section_Shape *from, double x);
Imported_Section *Release_Section_Shape(Section_Shape *shape);
int Check_Section_Shape(Section_Shape *shape);
int Derive_Section_Shape(Section_Shape *shape);
int Get_Generic_Dimensions(const Section_Shape *shape, Generic_Section_Dimensions *start_set,
                           Generic_Section_Dimensions *end_set);
int Set_Generic_Dimensions(Section_Shape *shape, const Generic_Section_Dimensions *start_set,
                           const Generic_Section_Dimensions *end_set);
int Cut_Section_Shape_Taper(Section_Shape *shape, double a, double b);
int Change_Section_Shape_Type(int new_class, Section_Shape *shape);
int Get_Flat_Bar_Dimensions(const Section_Shape *shape, double x, double *width, double *thickness);
// Text form: 1 on success, 0 on failure.
int Read_Section_Shape(FILE *file, Section_Shape *shape);
int Write_Section_Shape(FILE *file, const Section_Shape *shape);
// Lets the user edit the shape's section in the cross-section program; 1 for class 999.
int Edit_Imported_Section(Section_Shape *shape);

// Check-section description: key record (seven 32-bit words: grade in word 1, table record
// in word 3, kind code in word 5, 0 in word 6), slots 20..27 and the name text (at least
// 40 bytes). 1 when made.
int Fill_Check_Section_Description(const Section_Shape *shape, int32_t *key, float *slots, double x,
                                   char *name);
int Get_Section_At_Position(const Section_Shape *shape, double x, int32_t *key, float *slots,
                            char *name);
