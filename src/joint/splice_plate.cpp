/*
 * Sets up, copies, compares and stores the plate set of one splice position. Init_Splice_Plate_Set
 * builds on Clear_Splice_Plate_Set, and each operation on a set hands its two bolt groups to a
 * helper for one group. Writer and reader have to keep the same field order, with the file version
 * deciding which late fields are present. The derived distances (face offsets, w1, w2, e11, e22)
 * are copied but not stored as text, so after reading they have to be derived again.
 */
#include "joint/splice_plate.h"

#include <cmath>

// An empty plate of the default steel, as the text form gives it back.
static void _Init_Plate(Steel_Plate *p) {
    Init_Steel_Plate(p);
    Reset_Steel_Material(&p->material);
}

// Zero counts mark the group as empty, and Check_Splice_Plate_Widths then derives nothing for the
// set.
static void _Clear_Bolt_Group(Splice_Bolt_Group *g) {
    g->row_count = 0;
    g->bolts_per_row = 0;
    g->thread_in_shear_plane = 0;
    Init_Fastener(&g->fastener);
    Reset_Steel_Material(&g->fastener.material);
    g->e1 = g->p1 = g->e2 = g->p2 = 0.0;
    g->e11 = g->e22 = 0.0;
}

void Clear_Splice_Plate_Set(Splice_Plate_Set *set) {
    if (!set)
        return;
    set->has_outer_plate = 0;
    set->has_inner_plates = 0;
    _Init_Plate(&set->outer_plate);
    _Init_Plate(&set->inner_plate);
    _Clear_Bolt_Group(&set->left_bolts);
    _Clear_Bolt_Group(&set->right_bolts);
    set->chamfered_edges = 0;
    set->face_offset_outer = set->face_offset_inner = 0.0;
    set->w1 = set->w2 = 0.0;
}

void Init_Splice_Plate_Set(Splice_Plate_Set *set, int kind) {
    if (!set)
        return;
    Clear_Splice_Plate_Set(set);
    const bool web = kind == SPLICE_WEB;
    set->has_outer_plate = 1;
    // Set for a web splice as well; Check_Splice_Plate_Widths switches the inner plates off when
    // it handles a web.
    set->has_inner_plates = 1;
    set->outer_plate.t = 8.0;
    set->outer_plate.b = web ? 190.0 : 260.0;
    set->outer_plate.l = 400.0;
    set->inner_plate.t = 8.0;
    set->inner_plate.b = 100.0;
    set->inner_plate.l = 400.0;
    Splice_Bolt_Group *groups[2] = {&set->left_bolts, &set->right_bolts};
    for (Splice_Bolt_Group *g : groups) {
        // The numbers fit the plates above. Along the beam each group takes 30 + 2 * 60 = 150 mm,
        // leaving 100 of the 400 mm between the groups. Across it, a web row needs 30 + 2 * 65 +
        // 30 = 190 mm, the full plate width, while the single flange bolt at 50 mm sits in the
        // middle of the 100 mm inner plate.
        g->row_count = 3;
        g->bolts_per_row = web ? 3 : 1;
        g->thread_in_shear_plane = 0;
        g->e1 = 30.0;
        g->p1 = 60.0;
        g->e2 = web ? 30.0 : 50.0;
        g->p2 = web ? 65.0 : 0.0;
        Set_Default_Fastener(&g->fastener);
        Reset_Steel_Material(&g->fastener.material);
    }
}

// Copies field by field, so a new field has to be added here as well as in the comparison and, if
// it is an input, in the text form.
void Copy_Splice_Bolt_Group(const Splice_Bolt_Group *source, Splice_Bolt_Group *target) {
    if (!source || !target || source == target)
        return;
    target->row_count = source->row_count;
    target->bolts_per_row = source->bolts_per_row;
    target->thread_in_shear_plane = source->thread_in_shear_plane;
    Copy_Fastener(&source->fastener, &target->fastener);
    target->e1 = source->e1;
    target->p1 = source->p1;
    target->e2 = source->e2;
    target->p2 = source->p2;
    target->e11 = source->e11;
    target->e22 = source->e22;
}

void Copy_Splice_Plate_Set(const Splice_Plate_Set *source, Splice_Plate_Set *target) {
    if (!source || !target || source == target)
        return;
    target->has_outer_plate = source->has_outer_plate;
    target->has_inner_plates = source->has_inner_plates;
    Copy_Steel_Plate(&source->outer_plate, &target->outer_plate);
    Copy_Steel_Plate(&source->inner_plate, &target->inner_plate);
    Copy_Splice_Bolt_Group(&source->left_bolts, &target->left_bolts);
    Copy_Splice_Bolt_Group(&source->right_bolts, &target->right_bolts);
    target->chamfered_edges = source->chamfered_edges;
    target->face_offset_outer = source->face_offset_outer;
    target->face_offset_inner = source->face_offset_inner;
    target->w1 = source->w1;
    target->w2 = source->w2;
}

static bool _Near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; }

// Returns 1 for equal, the reverse of strcmp, and 0 if either pointer is null, even if both are.
// As e11 and e22 take part, a group with derived distances can differ from one with the same input
// but none derived yet.
int Compare_Splice_Bolt_Group(const Splice_Bolt_Group *a, const Splice_Bolt_Group *b) {
    if (!a || !b)
        return 0;
    return a->row_count == b->row_count && a->bolts_per_row == b->bolts_per_row &&
           a->thread_in_shear_plane == b->thread_in_shear_plane &&
           Compare_Fastener(&a->fastener, &b->fastener) && _Near(a->e1, b->e1) &&
           _Near(a->p1, b->p1) && _Near(a->e2, b->e2) && _Near(a->p2, b->p2) &&
           _Near(a->e11, b->e11) && _Near(a->e22, b->e22);
}

// Face offsets, w1 and w2 are left out, but e11 and e22 still count through the group comparison.
int Compare_Splice_Plate_Set(const Splice_Plate_Set *a, const Splice_Plate_Set *b) {
    if (!a || !b)
        return 0;
    return a->has_outer_plate == b->has_outer_plate &&
           a->has_inner_plates == b->has_inner_plates &&
           Compare_Steel_Plate(&a->outer_plate, &b->outer_plate) &&
           Compare_Steel_Plate(&a->inner_plate, &b->inner_plate) &&
           Compare_Splice_Bolt_Group(&a->left_bolts, &b->left_bolts) &&
           Compare_Splice_Bolt_Group(&a->right_bolts, &b->right_bolts) &&
           a->chamfered_edges == b->chamfered_edges;
}

static int _Write_Group(FILE *file, const Splice_Bolt_Group *g) {
    if (Write_Fastener(file, &g->fastener) != 0)
        return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf\n", g->row_count, g->bolts_per_row, g->e1, g->p1,
                g->e2, g->p2) < 0)
        return 1;
    // Written last and without condition, so the file has to be read back as version 32 or later;
    // an older number would leave this value to be taken for the next field.
    return fprintf(file, " %d\n", g->thread_in_shear_plane) < 0;
}

int Write_Splice_Plate_Set(FILE *file, const Splice_Plate_Set *set) {
    if (!file || !set)
        return 1;
    if (fprintf(file, " %d %d\n", set->has_outer_plate, set->has_inner_plates) < 0)
        return 1;
    if (Write_Steel_Plate(file, &set->outer_plate) != 0 ||
        Write_Steel_Plate(file, &set->inner_plate) != 0)
        return 1;
    if (_Write_Group(file, &set->left_bolts) != 0 || _Write_Group(file, &set->right_bolts) != 0)
        return 1;
    return fprintf(file, " %d\n", set->chamfered_edges) < 0;
}

static int _Read_Group(FILE *file, Splice_Bolt_Group *g, int version) {
    if (Read_Fastener(file, &g->fastener) != 0)
        return 1;
    if (fscanf(file, "%d%d%lf%lf%lf%lf", &g->row_count, &g->bolts_per_row, &g->e1, &g->p1,
               &g->e2, &g->p2) != 6)
        return 1;
    // Files up to version 31 lack this flag, and the group keeps the value it had; the caller
    // should therefore initialise the set before reading.
    if (version > 31 && fscanf(file, "%d", &g->thread_in_shear_plane) != 1)
        return 1;
    return 0;
}

// On a failure the fields read so far stay in the set, so a result of 1 means its contents are a
// mixture and not to be used.
int Read_Splice_Plate_Set(FILE *file, Splice_Plate_Set *set, int version) {
    if (!file || !set)
        return 1;
    if (fscanf(file, "%d%d", &set->has_outer_plate, &set->has_inner_plates) != 2)
        return 1;
    if (Read_Steel_Plate(file, &set->outer_plate) != 0 ||
        Read_Steel_Plate(file, &set->inner_plate) != 0)
        return 1;
    if (_Read_Group(file, &set->left_bolts, version) != 0 ||
        _Read_Group(file, &set->right_bolts, version) != 0)
        return 1;
    // This flag came earlier than the thread flag of the groups: a version 30 file holds this one
    // but not the other, and before 30 both are absent.
    if (version >= 30 && fscanf(file, "%d", &set->chamfered_edges) != 1)
        return 1;
    return 0;
}
