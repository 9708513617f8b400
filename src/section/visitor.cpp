// Walk of the result tree of the outline path (section root, parts, line
// records, shear lines) through a table of functions, and the recursive sums
// of the members' integrals into their groups.
#include <cmath>

#include "section/dwqb_internal.h"

// Gives access to the result tree held in DWQB_State, walks it for callers and sums it from the
// bottom up. The walks call whichever functions the visitor table has set and end at the first one
// that returns 0. Of the two sums, _Sum_Group_Integrals clears a group before adding, whereas
// _Sum_Group_Warping_Integrals only adds, so it relies on the clearing done by the former.
DWQB_Group_Result *Get_DWQB_Result_Root(void) {
    return DWQB_State.root;
}

DWQB_Group_Result *Get_DWQB_Line_Index(void) {
    return DWQB_State.line_index;
}

// Lets Visit_DWQB_Model skip the parts when no function would be called for them; the kinds of the
// parts are then not checked either.
static int Has_Part_Slots(const DWQB_Visitor *v) {
    return v->visit_part_begin || v->visit_line || v->visit_shear_line || v->visit_part_end;
}

// One part: begin, lines, shear lines, end. 0 when a function stopped the walk.
static int Visit_Part(DWQB_Group_Result *part, const DWQB_Visitor *v, int *end_result) {
    // If this function stops the walk, visit_part_end is not called for the part.
    if (v->visit_part_begin && !v->visit_part_begin(part, v->part_ctx))
        return 0;
    if (v->visit_line && part->members) {
        for (int i = 0; i < part->n_members; i++) {
            void *member = part->members[i];
            if (!member)
                continue;
            int kind = DWQB_Result_Kind(member);
            // A nested group has no line record, so the function receives a null line and must go
            // by the kind. The walk does not descend into that group.
            DWQB_Line *line =
                kind == DWQB_RESULT_GROUP ? nullptr : ((DWQB_Line_Result *)member)->line;
            if (!v->visit_line(line, kind, v->line_ctx))
                return 0;
        }
    }
    if (v->visit_shear_line && part->shear) {
        for (int i = 0; i < part->n_shear; i++)
            if (!v->visit_shear_line(&part->shear[i], v->shear_ctx))
                return 0;
    }
    if (v->visit_part_end) {
        int r = v->visit_part_end(part, v->part_ctx);
        // Stored before the test below, so the caller also receives a 0 that stops the walk.
        if (end_result)
            *end_result = r;
        if (!r)
            return 0;
    }
    return 1;
}

// Returns 1 only if the whole walk ran through. After a stop visit_section_end is not called, so a
// visitor cannot rely on it for releasing what it holds.
int Visit_DWQB_Model(const DWQB_Visitor *v) {
    DWQB_Group_Result *root = DWQB_State.root;
    if (!v || !root || root->kind != DWQB_RESULT_GROUP)
        return 0;
    if (v->visit_section_begin && !v->visit_section_begin(root, v->section_ctx))
        return 0;
    if (Has_Part_Slots(v) && root->members && root->n_members > 0) {
        for (int i = 0; i < root->n_members; i++) {
            DWQB_Group_Result *part = (DWQB_Group_Result *)root->members[i];
            // A null or wrongly typed part ends the walk here, after the parts before it have
            // already been visited.
            if (!part || part->kind != DWQB_RESULT_GROUP)
                return 0;
            if (!Visit_Part(part, v, nullptr))
                return 0;
        }
    }
    if (v->visit_section_end)
        return v->visit_section_end(root, v->section_ctx) ? 1 : 0;
    return 1;
}

// Visits a single group without the section functions. The result 0 stands for bad input as well
// as for a stopped walk.
int Visit_DWQB_Group(DWQB_Group_Result *group, const DWQB_Visitor *v) {
    if (!v || !group || group->kind != DWQB_RESULT_GROUP)
        return 0;
    return Visit_Part(group, v, nullptr);
}

// The two record types are told apart by kind before the cast. The pointer leads into the member
// itself, not to a copy.
static double *Integrals_Of(void *member) {
    if (DWQB_Result_Kind(member) == DWQB_RESULT_GROUP)
        return ((DWQB_Group_Result *)member)->integrals;
    return ((DWQB_Line_Result *)member)->integrals;
}

// Returns the kind of the last member that is not null, 0 for a null or empty group, and the
// record's own kind if it is no group.
int _Sum_Group_Integrals(DWQB_Group_Result *g) {
    if (!g || g->kind != DWQB_RESULT_GROUP)
        return g ? g->kind : 0;
    double *sum = g->integrals;
    for (int k = 0; k < DWQB_INTEGRALS; k++)
        sum[k] = 0;
    int kind = 0;
    // Until a member has set the extremes, they hold the cleared zeros. Comparing with those would
    // turn a range of 5 to 8 into 0 to 8.
    bool first = true;
    for (int i = 0; g->members && i < g->n_members; i++) {
        void *member = g->members[i];
        if (!member)
            continue;
        kind = DWQB_Result_Kind(member);
        // The nested group must be summed first, since its integrals are read just below.
        if (kind == DWQB_RESULT_GROUP)
            _Sum_Group_Integrals((DWQB_Group_Result *)member);
        const double *m = Integrals_Of(member);
        // Lines of this kind stay out of these sums and out of the extremes, but do count in the
        // other ranges.
        if (kind != DWQB_RESULT_LINE_KIND1)
            for (int k = DWQB_I_A; k <= DWQB_I_ZZZ; k++)
                sum[k] += m[k];
        for (int k = DWQB_I_C_A; k <= DWQB_I_C_ZZZ; k++)
            sum[k] += m[k];
        sum[DWQB_I_IT_OPEN] += m[DWQB_I_IT_OPEN];
        for (int k = DWQB_I_IT_FILLETS; k <= DWQB_I_PERIM_INNER; k++)
            sum[k] += m[k];
        if (kind != DWQB_RESULT_LINE_KIND1) {
            // Minimum and maximum lie side by side, hence the step of 2. Members with 2 to 5 and
            // -1 to 4 give -1 to 5. The order of the index enum must keep these pairs.
            for (int k = DWQB_I_Y_MIN; k <= DWQB_I_T_MIN; k += 2) {
                if (first) {
                    sum[k] = m[k];
                    sum[k + 1] = m[k + 1];
                } else {
                    sum[k] = fmin(sum[k], m[k]);
                    sum[k + 1] = fmax(sum[k + 1], m[k + 1]);
                }
            }
            first = false;
        }
    }
    return kind;
}

// Adds onto what the group holds, so a second run without clearing counts its line members twice.
int _Sum_Group_Warping_Integrals(DWQB_Group_Result *g) {
    if (!g || g->kind != DWQB_RESULT_GROUP)
        return g ? g->kind : 0;
    int kind = 0;
    for (int i = 0; g->members && i < g->n_members; i++) {
        void *member = g->members[i];
        if (!member)
            continue;
        kind = DWQB_Result_Kind(member);
        if (kind == DWQB_RESULT_GROUP)
            _Sum_Group_Warping_Integrals((DWQB_Group_Result *)member);
        const double *m = Integrals_Of(member);
        for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++)
            g->integrals[k] += m[k];
    }
    return kind;
}
