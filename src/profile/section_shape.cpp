// Section shape record: setters, copies, generic dimensions, taper, change of class,
// flat bars, text form and the edit of an imported section.
#include "profile/section_shape.h"

#include <cctype>
#include <cstring>

#include "base/text_stream.h"
#include "profile/profile_table.h"
#include "profile/section_import.h"

// Holds a member's cross-section as one record and converts it between forms. The ten generic
// dimensions are the common language: Get_Generic_Dimensions maps a class's D values, or the table
// values of a name, to G0..G9, and Set_Generic_Dimensions maps them back for the class the shape
// has by then. A change of class is thus a read, a switch and a write. Imported sections are
// shared by count: code that stores the pointer adds a reference, and the setters give the old one
// back before clearing, so they need a shape that was initialised before.
static const double Default_Set[SHAPE_DIMENSIONS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};

// Overwrites the record without reading it, so a counted section must be given back before the
// call. start and end stay zero until dimensions are set.
static void _Clear(Section_Shape *s, int grade, int tag) {
    memset(s, 0, sizeof *s);
    s->shape_class = 0;
    s->grade = grade;
    s->tag = tag;
    s->series = 5;
    s->series_position = 32;
    s->table_record = 311;
    s->reserved_13 = 7319;
    s->carried[0] = 180.0;
    s->carried[1] = 1.0;
    strcpy(s->name, "IPE300");
    s->import = nullptr;
}

// Lowers the count but leaves the pointer in place; in the setters _Clear nulls it right
// afterwards.
static void _Drop_Reference(Section_Shape *s) {
    Add_Imported_Section_Refs(s->import, -1);
}

// Takes raw storage: no old field is read, so no reference is given back.
int Init_Section_Shape(Section_Shape *shape) {
    if (!shape)
        return 0;
    _Clear(shape, 5, 110);
    return 1;
}

// name must not point into shape itself, because _Clear writes over shape->name before it is
// copied. A null name leaves IPE300 with all dimensions zero.
int Set_Section_Shape_From_Name(Section_Shape *shape, int grade, int tag, const char *name) {
    if (!shape)
        return 0;
    _Drop_Reference(shape);
    _Clear(shape, grade, tag);
    if (name) {
        // 35 characters and the terminator fill the 36 bytes; a longer name is cut, and the
        // look-up sees the cut name.
        snprintf(shape->name, sizeof shape->name, "%.35s", name);
        Derive_Section_Shape(shape);
    }
    return 1;
}

int Set_Section_Shape_Parametric(Section_Shape *shape, int grade, int tag, int shape_class,
                                 int tapered, const Generic_Section_Dimensions *start_set,
                                 const Generic_Section_Dimensions *end_set) {
    if (!shape)
        return 0;
    _Drop_Reference(shape);
    _Clear(shape, grade, tag);
    // Class and flags come before the dimensions, because Set_Generic_Dimensions reads them to
    // pick its mapping and to decide whether end may differ from start.
    shape->shape_class = shape_class;
    shape->parametrised = 1;
    shape->tapered = tapered ? 1 : 0;
    if (start_set && end_set)
        Set_Generic_Dimensions(shape, start_set, end_set);
    return 1;
}

int Set_Section_Shape_Imported(Section_Shape *shape, int grade, int tag,
                               Imported_Section *section) {
    if (!shape)
        return 0;
    _Drop_Reference(shape);
    _Clear(shape, grade, tag);
    shape->shape_class = SHAPE_CLASS_IMPORTED;
    shape->import = Add_Imported_Section_Refs(section, 1);
    return 1;
}

int Copy_Section_Shape(Section_Shape *to, const Section_Shape *from) {
    if (!to || !from)
        return 0;
    // A copy onto itself must not count its one holder twice. Otherwise both shapes share the
    // section, each with its own reference.
    if (to != from) {
        *to = *from;
        Add_Imported_Section_Refs(to->import, 1);
    }
    return 1;
}

// x is the fraction along the member and is not clamped, so values outside 0 to 1 extrapolate.
// From 20 to 30 at x = 0.25 the result is 0.75 * 20 + 0.25 * 30 = 22.5.
static void _Interpolate(const Section_Shape *s, double x, double *out) {
    for (int k = 0; k < SHAPE_DIMENSIONS; ++k)
        out[k] = (1 - x) * s->start[k] + x * s->end[k];
}

int Copy_Section_Shape_At_Position(Section_Shape *to, const Section_Shape *from, double x) {
    if (!to || !from)
        return 0;
    Section_Shape copy = *from;
    if (copy.tapered) {
        _Interpolate(from, x, copy.start);
        // The tapered flag stays set, but with equal ends a later interpolation gives these same
        // values at any x.
        memcpy(copy.end, copy.start, sizeof copy.end);
    } else {
        memcpy(copy.end, copy.start, sizeof copy.end);
    }
    *to = copy;
    Add_Imported_Section_Refs(to->import, 1);
    return 1;
}

Imported_Section *Release_Section_Shape(Section_Shape *shape) {
    if (!shape)
        return nullptr;
    _Drop_Reference(shape);
    return shape->import;
}

int Check_Section_Shape(Section_Shape *shape) {
    if (!shape)
        return 0;
    // Neither kind takes its dimensions from the profile table, so there is nothing to look up
    // again.
    if (shape->parametrised || shape->shape_class == SHAPE_CLASS_IMPORTED)
        return 1;
    return Derive_Section_Shape(shape);
}

// For a catalogue shape, renews table_record and the D values from the name. An unknown name still
// returns 1: the dimensions then come from Default_Set, giving D0 = 20, D1 = 10, D5 = 1 and D6 =
// 1.
int Derive_Section_Shape(Section_Shape *shape) {
    if (!shape)
        return 0;
    float values[PROFILE_TABLE_VALUES];
    char code[16];
    shape->table_record = Lookup_Profile_Values(shape->name, values, code);
    Generic_Section_Dimensions s, e;
    // Not an idle round trip: for a catalogue name the first call reads the table, and the second
    // stores the result in start and end.
    Get_Generic_Dimensions(shape, &s, &e);
    Set_Generic_Dimensions(shape, &s, &e);
    return 1;
}

// One set of generic dimensions from one set of dimensions of a parametrised class.
static void _Generic_From(int c, const double *D, double *G) {
    switch (c) {
    case 7: {
        // This class keeps its values in reverse, flange thickness in D0 and height in D3. It
        // stores no bottom width, so G5 is taken as twice the overhang D4.
        const double g[] = {D[3], D[2], D[1], D[0], D[2], 2 * D[4], D[4], D[4], D[0], D[0]};
        memcpy(G, g, sizeof g);
        break;
    }
    case 8: {
        const double g[] = {D[0], D[1], D[3], D[4], D[1], D[2], D[6], D[7], D[4], D[5]};
        memcpy(G, g, sizeof g);
        break;
    }
    case 9: {
        const double g[] = {D[0], D[1], D[2], D[3], D[1], 2 * D[6], D[5], D[6], D[3], D[4]};
        memcpy(G, g, sizeof g);
        break;
    }
    case 10: {
        // Only D0 and D1 are real dimensions here. The bottom width and overhangs are proportions
        // of D0, so that a change to a flanged class finds nonzero values: D0 = 20 gives G5 = 8
        // and G6 = G7 = 4.
        const double g[] = {D[0],       D[0],       D[1],       D[1], D[0],
                            0.4 * D[0], 0.2 * D[0], 0.2 * D[0], D[1], D[1]};
        memcpy(G, g, sizeof g);
        break;
    }
    case 11: {
        // All ten values scale from the one thickness D0: 1 gives a height and width of 10. The
        // way back reads G2, which is D0 unchanged.
        const double g[] = {10 * D[0], 10 * D[0], D[0],     D[0], 10 * D[0],
                            4 * D[0],  2 * D[0],  2 * D[0], D[0], D[0]};
        memcpy(G, g, sizeof g);
        break;
    }
    case 12: {
        // The overhangs are not stored for this class and are taken as a fifth of D1. D3 takes no
        // part in either direction.
        const double g[] = {D[0], D[1], D[6], D[5], D[1], D[2], 0.2 * D[1], 0.2 * D[1], D[5], D[4]};
        memcpy(G, g, sizeof g);
        break;
    }
    default: { // 0 to 6
        // One thickness, D5, serves both flanges, and the bottom width is derived: D1 = 10 gives
        // G5 = 4 and G6 = G7 = 2.
        const double g[] = {D[0],       D[1],       D[6],       D[5], D[1],
                            0.4 * D[1], 0.2 * D[1], 0.2 * D[1], D[5], D[5]};
        memcpy(G, g, sizeof g);
        break;
    }
    }
}

// The generic set of a catalogue name; 0 when the name is not found.
static int _Generic_From_Name(const Section_Shape *s, double *G) {
    float v[PROFILE_TABLE_VALUES];
    char code[16];
    if (Lookup_Profile_Values(s->name, v, code) < 1)
        return 0;
    const double V0 = v[0], V1 = v[1], V2 = v[2], V3 = v[3];
    const double g[] = {V0, V1, V2, V3, V1, V1, 2 * V2, 2 * V2, V3, V3};
    memcpy(G, g, sizeof g);
    int first = toupper((unsigned char)s->name[0]);
    if (first == 'Z') {
        G[1] = G[4] = G[5] = (V1 + V2) / 2;
    } else if (first == 'F') {
        G[1] = V2;
        G[4] = G[5] = V2;
        // Turning exchanges height and web thickness, and the overhangs follow the new web. V0 =
        // 10 and V1 = 2 give G0 = 2, G2 = 10 and overhangs of 20.
        if (s->turned) {
            G[0] = V1;
            G[2] = V0;
            G[6] = G[7] = 2 * V0;
        } else {
            G[2] = V1;
            G[6] = G[7] = 2 * V1;
        }
    }
    return 1;
}

// Either output may be null. A result of 1 means that there was a shape, not that its name was
// found.
int Get_Generic_Dimensions(const Section_Shape *shape, Generic_Section_Dimensions *start_set,
                           Generic_Section_Dimensions *end_set) {
    if (!shape)
        return 0;
    Generic_Section_Dimensions s, e;
    // A parametrised class out of range has to be caught here; _Generic_From would take it through
    // its default branch as one of classes 0 to 6.
    bool fallback = shape->shape_class == SHAPE_CLASS_IMPORTED ||
                    (shape->parametrised && (shape->shape_class < 0 || shape->shape_class > 12));
    if (!fallback && !shape->parametrised)
        fallback = !_Generic_From_Name(shape, s.g);
    if (fallback) {
        memcpy(s.g, Default_Set, sizeof s.g);
        e = s;
    } else if (!shape->parametrised) {
        e = s;
    } else {
        _Generic_From(shape->shape_class, shape->start, s.g);
        if (shape->tapered)
            _Generic_From(shape->shape_class, shape->end, e.g);
        else
            e = s;
    }
    if (start_set)
        *start_set = s;
    if (end_set)
        *end_set = e;
    return 1;
}

// One set of dimensions of class c from one generic set; unset dimensions stay.
static void _Dimensions_From(int c, const double *G, double *D) {
    // The inverse of _Generic_From for the values a class stores. Derived ones such as G5 of class
    // 7 are dropped, so D to G and back keeps the class's own values, while G to D and back can
    // alter the set.
    switch (c) {
    case 7:
        D[0] = G[3], D[1] = G[2], D[2] = G[1], D[3] = G[0], D[4] = G[6];
        break;
    case 8:
        D[0] = G[0], D[1] = G[4], D[2] = G[5], D[3] = G[2], D[4] = G[8], D[5] = G[9], D[6] = G[6],
        D[7] = G[7];
        break;
    case 9:
        D[0] = G[0], D[1] = G[4], D[2] = G[2], D[3] = G[8], D[4] = G[9], D[5] = G[6], D[6] = G[7];
        break;
    case 10:
        D[0] = G[0], D[1] = G[2];
        break;
    case 11:
        D[0] = G[2];
        break;
    case 12:
        D[0] = G[0], D[1] = G[4], D[2] = G[5], D[4] = G[9], D[5] = G[8], D[6] = G[2];
        break;
    default: // 0 to 6
        D[0] = G[0], D[1] = G[1], D[5] = G[3], D[6] = G[2];
        break;
    }
}

int Set_Generic_Dimensions(Section_Shape *shape, const Generic_Section_Dimensions *start_set,
                           const Generic_Section_Dimensions *end_set) {
    if (!shape || !start_set || !end_set)
        return 0;
    int c = shape->shape_class;
    // Catalogue shapes and classes out of range use the mapping of class 0 and ignore end_set.
    if (!shape->parametrised || c < 0 || c > 12) {
        _Dimensions_From(0, start_set->g, shape->start);
        memcpy(shape->end, shape->start, sizeof shape->end);
        return 1;
    }
    _Dimensions_From(c, start_set->g, shape->start);
    // Class 6 gets equal ends even when the tapered flag is set.
    if (shape->tapered && c != 6)
        _Dimensions_From(c, end_set->g, shape->end);
    else
        memcpy(shape->end, shape->start, sizeof shape->end);
    return 1;
}

// Narrows the shape to the part of the member between the fractions a and b. A value running from
// 20 to 40 with a = 0.25 and b = 0.75 ends up running from 25 to 35.
int Cut_Section_Shape_Taper(Section_Shape *shape, double a, double b) {
    if (!shape)
        return 0;
    if (!shape->tapered)
        return 1;
    const double tol = 1e-6;
    // An end within 1e-6 of the member's own end keeps its stored values exactly instead of being
    // recomputed.
    bool at_start = a <= tol && a >= -tol, at_end = b - 1 <= tol && b - 1 >= -tol;
    if (at_start && at_end)
        return 1;
    double s[SHAPE_DIMENSIONS], e[SHAPE_DIMENSIONS];
    // Both new ends are weighted from the old pair, so that pair is saved before start changes.
    memcpy(s, shape->start, sizeof s);
    memcpy(e, shape->end, sizeof e);
    for (int k = 0; k < SHAPE_DIMENSIONS; ++k) {
        if (!at_start)
            shape->start[k] = (1 - a) * s[k] + a * e[k];
        if (!at_end)
            shape->end[k] = (1 - b) * s[k] + b * e[k];
    }
    return 1;
}

static int _Clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

// A catalogue shape that stays one: D0, D1, D5, D6 from the start set, end = start.
static void _Catalogue_Dimensions(Section_Shape *s, const Generic_Section_Dimensions *G) {
    _Dimensions_From(0, G->g, s->start);
    memcpy(s->end, s->start, sizeof s->end);
}

static void _Make_Parametric(Section_Shape *s, int c, const Generic_Section_Dimensions *G,
                             const Generic_Section_Dimensions *E) {
    s->parametrised = 1;
    s->shape_class = c;
    Set_Generic_Dimensions(s, G, E);
}

// A parametrised shape stays parametrised. A catalogue shape moves to a series list of the new
// class, while classes 7, 8, 9, 11 and 12 have no list here and make it parametrised.
int Change_Section_Shape_Type(int new_class, Section_Shape *shape) {
    if (!shape)
        return 0;
    Generic_Section_Dimensions G, E;
    // Read before the class changes, because the same slot differs between classes: D0 is the
    // height in class 8 but the flange thickness in class 7.
    Get_Generic_Dimensions(shape, &G, &E);
    if (new_class == SHAPE_CLASS_IMPORTED) {
        shape->shape_class = new_class;
        return 1;
    }
    if (shape->parametrised) {
        if (new_class == 6)
            shape->tapered = 0;
        shape->shape_class = new_class;
        Set_Generic_Dimensions(shape, &G, &E);
        return 1;
    }
    int series = 0;
    switch (new_class) {
    case 0: {
        // A series that already belongs to this class is kept, otherwise 5 is used: 9 stays 9, and
        // 8 becomes 5.
        const int keep[] = {3, 4, 5, 7, 9, 12};
        series = 5;
        for (int k : keep)
            if (shape->series == k)
                series = k;
        break;
    }
    case 1:
        series = 8;
        break;
    case 2:
        series = shape->series == 11 ? 11 : 2;
        break;
    case 3:
        series = shape->series == 1 || shape->series == 10 ? shape->series : 10;
        break;
    case 4:
        series = 6;
        break;
    case 5:
        series = 13;
        break;
    case 6:
        if (shape->series_position == SHAPE_MANAGER_POSITION) {
            shape->series = 4096;
            shape->tapered = 0;
        } else {
            char name[64];
            // A tube is named by two indices, for diameter and wall. The position may come from
            // another list, so it is cut to this one's range.
            Find_Round_Tube_Name(_Clamp(shape->series_position, 0, ROUND_TUBE_DIAMETERS - 1),
                                 _Clamp(shape->wall_index, 0, 37), name);
            snprintf(shape->name, sizeof shape->name, "%.35s", name);
        }
        shape->shape_class = 6;
        _Catalogue_Dimensions(shape, &G);
        return 1;
    case 10:
        if (shape->series_position == SHAPE_MANAGER_POSITION) {
            shape->series = 4097;
            shape->tapered = 0;
            shape->shape_class = 10;
            _Catalogue_Dimensions(shape, &G);
        } else {
            shape->tapered = 0;
            _Make_Parametric(shape, 10, &G, &G);
        }
        return 1;
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
        _Make_Parametric(shape, new_class, &G, &E);
        return 1;
    default:
        shape->shape_class = new_class;
        _Catalogue_Dimensions(shape, &G);
        return 1;
    }
    if (shape->series_position != SHAPE_MANAGER_POSITION) {
        // The position carries over to the new list, cut to its last entry: 32 in a list of 20
        // names becomes 19.
        int position = _Clamp(shape->series_position, 0, Get_Profile_Series_Count(series) - 1);
        shape->series_position = position;
        snprintf(shape->name, sizeof shape->name, "%s", Get_Profile_Series_Name(series, position));
    }
    shape->series = series;
    shape->shape_class = new_class;
    shape->tapered = 0;
    // These are still the old shape's dimensions under the new name, and table_record is unchanged
    // too; Derive_Section_Shape brings both in line with the name.
    _Catalogue_Dimensions(shape, &G);
    return 1;
}

int Get_Flat_Bar_Dimensions(const Section_Shape *shape, double x, double *width,
                            double *thickness) {
    double w = 0, t = 0;
    int result = 0;
    if (shape && shape->parametrised && shape->shape_class == 10) {
        double D[SHAPE_DIMENSIONS];
        if (shape->tapered)
            _Interpolate(shape, x, D);
        else
            memcpy(D, shape->start, sizeof D);
        w = D[0];
        t = D[1];
        result = 1;
    } else if (shape && !shape->parametrised && shape->shape_class != SHAPE_CLASS_IMPORTED &&
               Get_Profile_Shape_Class(shape->name) == 10) {
        float v[PROFILE_TABLE_VALUES];
        char code[16];
        // The table values count only when a fresh look-up agrees with the stored record;
        // otherwise both outputs are zero and the result is 0.
        if (Lookup_Profile_Values(shape->name, v, code) == shape->table_record) {
            w = shape->turned ? v[1] : v[0];
            t = shape->turned ? v[0] : v[1];
            result = 1;
        }
    }
    if (width)
        *width = w;
    if (thickness)
        *thickness = t;
    return result;
}

// ---------------------------------------------------------------- text form

int Write_Section_Shape(FILE *file, const Section_Shape *shape) {
    if (!file || !shape)
        return 0;
    if (fprintf(file, "%d %d %d\n", shape->shape_class, shape->grade, shape->tag) < 0)
        return 0;
    // Walks the ten consecutive fields from parametrised to reserved_13 as an array. Their order
    // in the struct is therefore the file format, and Read_Section_Shape relies on it too.
    const int32_t *ints = &shape->parametrised;
    for (int k = 0; k < 10; ++k)
        if (fprintf(file, " %d", ints[k]) < 0)
            return 0;
    if (fprintf(file, "\n") < 0)
        return 0;
    const double *sets[3] = {shape->carried, shape->start, shape->end};
    for (const double *set : sets) {
        for (int k = 0; k < SHAPE_DIMENSIONS; ++k)
            if (fprintf(file, " %lf", set[k]) < 0)
                return 0;
        if (fprintf(file, "\n") < 0)
            return 0;
    }
    if (Write_Quoted_String(file, shape->name) != 0 || fprintf(file, "\n") < 0)
        return 0;
    if (fprintf(file, "%d\n", Get_Imported_Section_Index(shape->import)) < 0)
        return 0;
    return 1;
}

int Read_Section_Shape(FILE *file, Section_Shape *shape) {
    if (!file || !shape)
        return 0;
    // Filled locally first, so a failed read leaves the caller's shape untouched.
    Section_Shape s;
    memset(&s, 0, sizeof s);
    if (fscanf(file, " %d%d%d", &s.shape_class, &s.grade, &s.tag) != 3)
        return 0;
    int32_t *ints = &s.parametrised;
    for (int k = 0; k < 10; ++k)
        if (fscanf(file, " %d", &ints[k]) != 1)
            return 0;
    double *sets[3] = {s.carried, s.start, s.end};
    for (double *set : sets)
        for (int k = 0; k < SHAPE_DIMENSIONS; ++k)
            if (fscanf(file, " %lf", &set[k]) != 1)
                return 0;
    char name[128];
    if (Read_Quoted_String(file, name) < 1)
        return 0;
    snprintf(s.name, sizeof s.name, "%.35s", name);
    int position;
    if (fscanf(file, " %d", &position) != 1)
        return 0;
    s.import = position != 0 ? Get_Imported_Section(position) : nullptr;
    // An index that finds no section fails the read for class 999 alone; other classes load with a
    // null import.
    if (s.shape_class == SHAPE_CLASS_IMPORTED && position != 0 && !s.import)
        return 0;
    // Counted after the last way to fail, so a rejected record leaves no reference behind.
    Add_Imported_Section_Refs(s.import, 1);
    *shape = s;
    return 1;
}

// ---------------------------------------------------------------- edit

int Edit_Imported_Section(Section_Shape *shape) {
    if (!shape || shape->shape_class != SHAPE_CLASS_IMPORTED)
        return 0;
    Imported_Section *copy = nullptr;
    // The program gets a duplicate, so other shapes sharing the section keep theirs. If
    // duplication fails, nothing is edited and the result is still 1.
    if (shape->import && !(copy = Duplicate_Imported_Section(shape->import)))
        return 1;
    Imported_Section *merged = Merge_Imported_Section(Run_Section_Program(1, copy));
    // Without an answer (program missing) the shape keeps its section.
    if (merged && merged != shape->import) {
        Add_Imported_Section_Refs(merged, 1);
        Add_Imported_Section_Refs(shape->import, -1);
        shape->import = merged;
    }
    // Both calls follow the exchange of references and also run when the section stayed the same.
    Purge_Imported_Sections();
    Write_Exchange_File();
    return 1;
}
