// Record, copy and text form of the equivalent T-stub in tension.
#include <cstring>

#include "component/tstub.h"
#include "oli/result_marks.h"

// Sets, copies, stores and reloads the T-stub record, and ties it to the check that owns it.
// Resetting restores the row layout and distances, and initialising builds on that and adds
// plates, fastener, forces and switches. Copying initialises the target first. The text form is a
// fixed sequence of numbers without names, so writing and reading must keep the same order, and
// two version numbers tell the reader which fields a stored record has. Factors and print switches
// are not stored and have to be linked afterwards.
void Reset_Tstub(Tstub *t) {
    if (!t)
        return;
    t->bolts_per_row = 0;
    t->n_rows = 1;
    t->single_row = t->inner_row = t->next_to_stiffener = t->stiffened_extension = 0;
    t->leff_given = 0;
    t->four_bolt_method = 2;
    t->distance_check = 1;
    t->e = t->p = t->m = t->m2 = t->e1 = t->m_x = t->w = t->b_p = t->w2 = t->b_st = t->a_st = 0.0;
    t->l_eff_1 = t->l_eff_2 = 0.0;
}

// Reset_Tstub supplies the layout part and can also be used alone, as it leaves plates, fastener
// and row forces untouched.
void Init_Tstub(Tstub *t) {
    if (!t)
        return;
    Reset_Tstub(t);
    Init_Steel_Plate(&t->flange_plate);
    Init_Steel_Plate(&t->stiffener_plate);
    t->t_bp = 0.0;
    Init_Fastener(&t->fastener);
    for (double &force : t->row_forces)
        force = 0.0;
    t->backing_plates = t->kind = t->stiffener_moments = t->welds_ignored = 0;
    t->alternative_method = t->half_tstub = t->one_bolt_extension = 0;
    t->material_print = t->forces_switch = t->summary_switch = 0;
    t->partial_factors = nullptr;
    t->t_c = t->t_w = t->e_min = t->m_resistance = 0.0;
    t->ultimate_option = 0;
    t->weld_method = 1;
}

// dst is initialised before src is read, so the two must be different records. A null src leaves
// dst with its defaults. The owner's factors and print switches are not taken over:
// partial_factors is null afterwards, and Link_Tstub_Subrecord has to be called for the copy.
void Copy_Tstub(const Tstub *src, Tstub *dst) {
    if (!dst)
        return;
    Init_Tstub(dst);
    if (!src)
        return;
    dst->bolts_per_row = src->bolts_per_row;
    dst->n_rows = src->n_rows;
    dst->single_row = src->single_row;
    dst->inner_row = src->inner_row;
    dst->next_to_stiffener = src->next_to_stiffener;
    dst->stiffened_extension = src->stiffened_extension;
    dst->e = src->e;
    dst->p = src->p;
    dst->m = src->m;
    dst->m2 = src->m2;
    dst->e1 = src->e1;
    dst->m_x = src->m_x;
    dst->w = src->w;
    dst->b_p = src->b_p;
    dst->w2 = src->w2;
    dst->b_st = src->b_st;
    dst->a_st = src->a_st;
    dst->four_bolt_method = src->four_bolt_method;
    dst->leff_given = src->leff_given;
    dst->distance_check = src->distance_check;
    Copy_Steel_Plate(&src->flange_plate, &dst->flange_plate);
    Copy_Steel_Plate(&src->stiffener_plate, &dst->stiffener_plate);
    dst->t_bp = src->t_bp;
    Copy_Fastener(&src->fastener, &dst->fastener);
    dst->backing_plates = src->backing_plates;
    dst->kind = src->kind;
    for (int i = 0; i < TSTUB_MAX_ROWS; ++i)
        dst->row_forces[i] = src->row_forces[i];
    dst->stiffener_moments = src->stiffener_moments;
    dst->t_c = src->t_c;
    dst->t_w = src->t_w;
    dst->welds_ignored = src->welds_ignored;
    dst->alternative_method = src->alternative_method;
    dst->half_tstub = src->half_tstub;
    dst->one_bolt_extension = src->one_bolt_extension;
}

// Returns 0 on success and 1 on a null argument or a failed write, in which case a partial record
// may remain in the file. The layout is that of the current versions, so a new field needs a
// higher version number and a matching branch in Read_Tstub.
int Write_Tstub(FILE *file, const Tstub *t) {
    if (!file || !t)
        return 1;
    if (fprintf(file, " %d\n", TSTUB_VERSION) < 0 ||
        fprintf(file, " %d\n", TSTUB_ROW_GROUP_VERSION) < 0 ||
        fprintf(file, " %d %d %d\n", t->leff_given, t->inner_row, t->next_to_stiffener) < 0 ||
        fprintf(file, " %lf %lf", t->l_eff_1, t->l_eff_2) < 0 ||
        fprintf(file, " %lf %lf %d %lf %lf %lf %lf %lf\n", t->e, t->e1, t->n_rows, t->p, t->m,
                t->b_p, t->m2, t->m_x) < 0 ||
        fprintf(file, " %d", t->single_row) < 0 ||
        fprintf(file, " %d %lf %lf %lf", t->bolts_per_row, t->w2, t->b_st, t->a_st) < 0 ||
        fprintf(file, " %d", t->four_bolt_method) < 0 || fprintf(file, " %lf", t->w) < 0 ||
        fprintf(file, " %d\n", t->stiffened_extension) < 0)
        return 1;
    if (Write_Steel_Plate(file, &t->flange_plate))
        return 1;
    // The backing plate takes the form of a complete plate record, of which the thickness alone
    // carries data; Read_Tstub takes just this value back.
    Steel_Plate backing;
    Init_Steel_Plate(&backing);
    backing.t = t->t_bp;
    if (Write_Steel_Plate(file, &backing) || Write_Fastener(file, &t->fastener))
        return 1;
    if (fprintf(file, " %d %d %lf", t->kind, t->alternative_method, t->row_forces[0]) < 0)
        return 1;
    // The first force has been written already, whatever n_rows is. The others follow up to the
    // array size, so a count that is too large does not read past row_forces.
    int rows = t->n_rows > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : t->n_rows;
    for (int i = 1; i < rows; ++i)
        if (fprintf(file, " %lf", t->row_forces[i]) < 0)
            return 1;
    if (fprintf(file, "\n") < 0 || fprintf(file, " %d", t->backing_plates) < 0 ||
        fprintf(file, " %lf\n", t->t_c) < 0)
        return 1;
    if (Write_Steel_Plate(file, &t->stiffener_plate))
        return 1;
    if (fprintf(file, " %lf %d %d %d %d\n", t->t_w, t->stiffener_moments, t->welds_ignored,
                t->half_tstub, t->one_bolt_extension) < 0)
        return 1;
    return 0;
}

// Fields missing from older versions mostly keep the value they have in *t, so the record should
// be initialised before the call. Values are stored as they are read, and after a return of 1 the
// record may be partly overwritten.
int Read_Tstub(FILE *file, Tstub *t) {
    if (!file || !t)
        return 1;
    int version = 0, group = 0;
    if (fscanf(file, "%d", &version) != 1 || !Check_File_Version(version, TSTUB_VERSION, 0))
        return 1;
    if (version <= 0)
        return 0; // nothing more stored: the record keeps its values
    if (fscanf(file, "%d", &group) != 1 || !Check_File_Version(group, TSTUB_ROW_GROUP_VERSION, 0))
        return 1;
    // Read into a local first, so that a count out of range never reaches the record, where it
    // would serve as a loop limit.
    int n_rows = 0;
    if (fscanf(file, "%d%d%d", &t->leff_given, &t->inner_row, &t->next_to_stiffener) != 3 ||
        fscanf(file, "%lf%lf", &t->l_eff_1, &t->l_eff_2) != 2 ||
        fscanf(file, "%lf%lf%d%lf%lf%lf%lf%lf", &t->e, &t->e1, &n_rows, &t->p, &t->m, &t->b_p,
               &t->m2, &t->m_x) != 8)
        return 1;
    // The row forces fill an array of TSTUB_MAX_ROWS: any other count is a broken file.
    if (n_rows < 1 || n_rows > TSTUB_MAX_ROWS)
        return 1;
    t->n_rows = n_rows;
    // Each step of the group version added fields at this place. A record of group version 2, for
    // example, has single_row, bolts_per_row, w2, b_st and a_st, but no four_bolt_method.
    if (group >= 1 && fscanf(file, "%d", &t->single_row) != 1)
        return 1;
    if (group >= 2 && (fscanf(file, "%d%lf", &t->bolts_per_row, &t->w2) != 2 ||
                       fscanf(file, "%lf%lf", &t->b_st, &t->a_st) != 2))
        return 1;
    if (group >= 3 && fscanf(file, "%d", &t->four_bolt_method) != 1)
        return 1;
    if (group >= 4 && fscanf(file, "%lf", &t->w) != 1)
        return 1;
    if (group >= 5 && fscanf(file, "%d", &t->stiffened_extension) != 1)
        return 1;
    if (Read_Steel_Plate(file, &t->flange_plate))
        return 1;
    Steel_Plate backing;
    Init_Steel_Plate(&backing);
    if (Read_Steel_Plate(file, &backing))
        return 1;
    t->t_bp = backing.t;
    if (Read_Fastener(file, &t->fastener))
        return 1;
    if (fscanf(file, "%d%d%lf", &t->kind, &t->alternative_method, &t->row_forces[0]) != 3)
        return 1;
    if (version >= 1)
        for (int i = 1; i < t->n_rows; ++i)
            if (fscanf(file, "%lf", &t->row_forces[i]) != 1)
                return 1;
    // Up to version 2 there was no flag for backing plates, so it follows from the thickness: more
    // than 0.1 mm means that they are present.
    if (version <= 1) {
        // Older files kept the flange length in the breadth.
        t->flange_plate.l = t->flange_plate.b;
        t->flange_plate.b = 0.0;
        t->backing_plates = t->t_bp > 0.1 ? 1 : 0;
    } else if (version == 2) {
        t->backing_plates = t->t_bp > 0.1 ? 1 : 0;
    } else if (fscanf(file, "%d", &t->backing_plates) != 1) {
        return 1;
    }
    // A missing counter plate thickness becomes 0.0, which stands for the flange thickness.
    if (version >= 4) {
        if (fscanf(file, "%lf", &t->t_c) != 1)
            return 1;
    } else {
        t->t_c = 0.0;
    }
    // Before version 5 no stiffener plate was stored; a fresh one gets its length from b_st.
    if (version <= 4) {
        Init_Steel_Plate(&t->stiffener_plate);
        t->stiffener_plate.l = t->b_st;
        t->stiffener_moments = 0;
    } else if (Read_Steel_Plate(file, &t->stiffener_plate) ||
               fscanf(file, "%lf%d", &t->t_w, &t->stiffener_moments) != 2) {
        return 1;
    }
    // The number has to be read even though the flag is set again below, since the fields after it
    // would otherwise be shifted by one.
    if (version >= 6 && fscanf(file, "%d", &t->welds_ignored) != 1)
        return 1;
    if (version >= 7 && fscanf(file, "%d", &t->half_tstub) != 1)
        return 1;
    if (version >= 8 && fscanf(file, "%d", &t->one_bolt_extension) != 1)
        return 1;
    // A T-stub from a file is computed without its weld check until the flag is cleared.
    t->welds_ignored = 1;
    return 0;
}

// To be called after copying, because Copy_Tstub clears these fields. The factors are kept as a
// pointer, so the owner must outlive the T-stub or link it again.
void Link_Tstub_Subrecord(Tstub *t, const Partial_Factors *owner_factors, int print_switch,
                          int forces_switch) {
    if (!t)
        return;
    t->material_print = print_switch;
    t->forces_switch = forces_switch;
    t->summary_switch = 1;
    t->partial_factors = owner_factors;
    t->ultimate_option = 0;
    t->weld_method = 1;
}

// The half T-stub option takes effect only with given effective lengths or for the extension; for
// other rows a set flag is ignored.
int Is_Tstub_Option_Active(const Tstub *t) {
    if (!t || !t->half_tstub)
        return 0;
    return t->leff_given || t->kind == TSTUB_EXTENSION ? 1 : 0;
}
