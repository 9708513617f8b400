// Check-section description of a section shape: the key record, slots and name the member
// check's section builder reads.
#include <cstring>

#include "profile/section_import.h"
#include "profile/section_shape.h"

// Describes a shape at the fraction x along the member as key words, float slots and a name. The
// key is first set to a neutral state with kind -1, then one of three branches completes it:
// imported sections and catalogue shapes are identified by a name text, parametrised shapes by a
// kind code and dimensions from slot 20 on. A result of 0 can therefore leave a partly filled key.
enum { KEY_GRADE = 1, KEY_TABLE_RECORD = 3, KEY_KIND = 5, KEY_AFTER_KIND = 6 };

int Fill_Check_Section_Description(const Section_Shape *shape, int32_t *key, float *slots, double x,
                                   char *name) {
    if (!shape || !key || !slots || !name)
        return 0;
    double D[SHAPE_DIMENSIONS];
    // x is not clamped, and it has no effect on an untapered shape.
    for (int k = 0; k < SHAPE_DIMENSIONS; ++k)
        D[k] = shape->tapered ? (1 - x) * shape->start[k] + x * shape->end[k] : shape->start[k];
    key[KEY_AFTER_KIND] = 0;
    key[KEY_TABLE_RECORD] = 0;
    key[KEY_KIND] = -1;
    key[KEY_GRADE] = shape->grade;
    if (shape->shape_class == SHAPE_CLASS_IMPORTED) {
        // Index numbers start at 1; without one there is no name to refer to.
        int position = Get_Imported_Section_Index(shape->import);
        if (position < 1)
            return 0;
        // Position 12 gives four blanks and #Q000012.
        snprintf(name, CHECK_DESCRIPTION_NAME_SIZE, "    #Q%06d", position);
        key[KEY_KIND] = 99;
        return 1;
    }
    if (shape->parametrised) {
        float *F = slots + 20;
        switch (shape->shape_class) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            // Indexed by class, and not in the same order: class 1 becomes kind 4, class 3 becomes
            // kind 2.
            const int kinds[] = {1, 4, 3, 2, 5, 6};
            key[KEY_KIND] = kinds[shape->shape_class];
            F[0] = (float)D[0], F[1] = (float)D[1], F[2] = (float)D[6], F[3] = (float)D[5];
            break;
        }
        case 6:
            key[KEY_KIND] = 7;
            // F[1] is not written and keeps the caller's value.
            F[0] = (float)D[0], F[2] = (float)D[5];
            break;
        case 7:
            key[KEY_KIND] = 8;
            F[0] = (float)D[2], F[1] = (float)D[0], F[2] = (float)D[4], F[3] = 0;
            // F[6] takes twice the web thickness in classes 7, 8 and 9, although each keeps it in
            // a different D slot.
            F[4] = (float)D[2], F[5] = (float)D[0], F[6] = (float)(2 * D[1]), F[7] = (float)D[3];
            break;
        case 8:
            key[KEY_KIND] = 9;
            F[0] = (float)D[2], F[1] = (float)D[5], F[2] = (float)D[6], F[3] = (float)D[7];
            F[4] = (float)D[1], F[5] = (float)D[4], F[6] = (float)(2 * D[3]), F[7] = (float)D[0];
            break;
        case 9:
            key[KEY_KIND] = 10;
            F[0] = (float)D[1], F[1] = (float)D[4], F[2] = (float)D[5], F[3] = (float)D[6];
            F[4] = (float)D[1], F[5] = (float)D[3], F[6] = (float)(2 * D[2]), F[7] = (float)D[0];
            break;
        case 10:
            key[KEY_KIND] = 11;
            F[0] = (float)D[0], F[1] = (float)D[1];
            break;
        case 11:
            key[KEY_KIND] = 12;
            F[0] = (float)D[0], F[1] = 0;
            break;
        case 12:
            key[KEY_KIND] = 13;
            F[0] = (float)D[0], F[1] = (float)D[5], F[2] = (float)D[4], F[3] = (float)D[6];
            F[4] = (float)D[1], F[5] = (float)D[2];
            break;
        default:
            return 0;
        }
        return 1;
    }
    // Sign, three blanks and the name padded to 35 make 39 characters, which with the terminator
    // fill the 40 bytes exactly.
    snprintf(name, CHECK_DESCRIPTION_NAME_SIZE, "%c   %-35.35s", shape->turned ? '-' : ' ',
             shape->name);
    // Taken as stored, so the shape must have been derived from its present name beforehand.
    key[KEY_TABLE_RECORD] = shape->table_record;
    key[KEY_KIND] = 0;
    return 1;
}

int Get_Section_At_Position(const Section_Shape *shape, double x, int32_t *key, float *slots,
                            char *name) {
    return Fill_Check_Section_Description(shape, key, slots, x, name);
}
