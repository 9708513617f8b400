// The joint checks never compute on the caller's record: they copy it into a static
// calculation copy. Each load combination is computed in one work record, and what later steps
// read of it goes into the copy's summaries array, which the caller is handed at the end.
#include "jointcheck/calc_model.h"

#include <initializer_list>

#include "base/memory.h"
#include "fastener/fastener.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "oli/output_options.h"

// Storage and lifecycle of the records a joint check works on. Copy_Joint_Record_For_Checks fills
// a target with the caller's input and finishes by allocating zeroed result arrays sized by its
// load table. Once the checks have filled these, Hand_Back_Joint_Results copies the governing
// values to the caller and moves the arrays over instead of duplicating them. Reset_Calc_Model
// empties both static copies and the work record. The three records are shared globals, so two
// computations using the same one would overwrite each other.
Joint_Record Joint_Check_Copy;
Joint_Record Joint_Check_Copy_Second;
Load_Case_Result Joint_Check_Work;

void Free_Load_Case_Results(Joint_Record *record) {
    if (!record)
        return;
    Mem_Free(__FILE__, __LINE__, "load case results", record->results);
    Mem_Free(__FILE__, __LINE__, "load case results", record->splice_results);
    // Cleared so that a later call does not free the same blocks again, and so that
    // Splice_Results_Of returns null afterwards.
    record->results = nullptr;
    record->splice_results = nullptr;
}

// Each load case owns two neighbouring entries: lc 3 yields the address of entry 6, with entry 7
// behind it. lc is not checked and must lie between 0 and loads.count - 1. The result is null for
// a joint that is not a beam splice.
Splice_Result *Splice_Results_Of(const Joint_Record *record, int lc) {
    return record->splice_results ? &record->splice_results[2 * (size_t)lc] : nullptr;
}

void Reset_Joint_Result_Fields(Joint_Record *record) {
    // Case indices start at 0, so -1 marks that no case governs yet.
    record->governing_case = -1;
    record->check_failed = 0;
    record->checks_active = 0;
    record->loaded_case_count = 0;
    record->U_gov = 0.0;
    for (int s = 0; s < 2; s++) {
        record->S_j_min[s] = 0.0;
        record->S_j_ini_at_min[s] = 0.0;
        record->phi_j_at_min[s] = 0.0;
    }
}

// Invalidates pointers to the record's earlier results. An empty load table is raised to one case
// in the record itself, so there is at least one summary.
Load_Case_Summary *Renew_Load_Case_Results(Joint_Record *record) {
    Free_Load_Case_Results(record);
    if (record->loads.count < 1)
        record->loads.count = 1;
    record->results = static_cast<Load_Case_Summary *>(
        Check_Allocation(Mem_Calloc(__FILE__, __LINE__, "load case results",
                                    (size_t)record->loads.count, sizeof(Load_Case_Summary))));
    // Other joint kinds keep the null pointer that Free_Load_Case_Results left.
    if (record->geometry.kind == JOINT_KIND_BEAM_SPLICE)
        record->splice_results = static_cast<Splice_Result *>(
            Check_Allocation(Mem_Calloc(__FILE__, __LINE__, "load case results",
                                        2 * (size_t)record->loads.count, sizeof(Splice_Result))));
    Reset_Joint_Result_Fields(record);
    return record->results;
}

Load_Case_Summary *Copy_Joint_Record_For_Checks(const Joint_Record *source, Joint_Record *target) {
    // With a null source or a copy onto itself nothing is renewed: the target's existing results
    // come back, not zeroed ones.
    if (!source || !target || source == target)
        return target ? target->results : nullptr;
    // Comes first, so that fields not copied below hold their initial values.
    Init_Joint(target);
    target->advanced_settings = source->advanced_settings;
    Copy_Partial_Factors(&source->factors, &target->factors);
    target->uniform_steel = source->uniform_steel;
    Copy_Steel_Material(&source->steel, &target->steel);
    target->uniform_fastener = source->uniform_fastener;
    Copy_Fastener(&source->fastener, &target->fastener);
    // The component set and the option words behind it, up to the example marker.
    target->component_set = source->component_set;
    target->switch_8 = source->switch_8;
    target->switch_9 = source->switch_9;
    target->switch_10 = source->switch_10;
    target->switch_11 = source->switch_11;
    target->switch_12 = source->switch_12;
    target->weld_check = source->weld_check;
    target->bolts_shear_bearing = source->bolts_shear_bearing;
    target->partial_forces = source->partial_forces;
    target->switch_16 = source->switch_16;
    target->haunch_check = source->haunch_check;
    target->stiffener_check = source->stiffener_check;
    target->buckling_check = source->buckling_check;
    target->switch_20 = source->switch_20;
    target->shear_field_check = source->shear_field_check;
    target->column_web_panel = source->column_web_panel;
    target->switch_23 = source->switch_23;
    target->weld_component = source->weld_component;
    target->weld_component_off = source->weld_component_off;
    target->manual_components = source->manual_components;
    target->switch_27 = source->switch_27;
    target->switch_28 = source->switch_28;
    Copy_Joint_Geometry(&source->geometry, &target->geometry);
    Copy_Load_Table(&source->loads, &target->loads);
    Copy_Output_Options(&source->options, &target->options);
    // Must follow the geometry and load table copies, since the joint kind and the case count
    // decide what is allocated.
    return Renew_Load_Case_Results(target);
}

void Hand_Back_Joint_Results(Joint_Record *copy, Joint_Record *caller) {
    if (!copy || !caller || copy == caller)
        return;
    caller->governing_case = copy->governing_case;
    caller->check_failed = copy->check_failed;
    caller->U_gov = copy->U_gov;
    for (int s = 0; s < 2; s++) {
        caller->S_j_min[s] = copy->S_j_min[s];
        caller->S_j_ini_at_min[s] = copy->S_j_ini_at_min[s];
        caller->phi_j_at_min[s] = copy->phi_j_at_min[s];
    }
    // Without result arrays the caller keeps its own, though the governing values above have
    // already been replaced.
    if (!copy->results)
        return;
    Free_Load_Case_Results(caller);
    caller->results = copy->results;
    caller->splice_results = copy->splice_results;
    // Ownership has passed to the caller; a pointer left here would let the next renewal or reset
    // of the copy free the caller's arrays.
    copy->results = nullptr;
    copy->splice_results = nullptr;
}

// The resistance checks by components (row 12) switched on or off for a computation.
void Set_Joint_Component_Method(Joint_Record *joint, int on) {
    joint->switch_12 = on ? 1 : 0;
}
int Joint_Elastic_Tension_Zone(const Joint_Record *joint) {
    return joint->geometry.tension_bolts_elastic != 0;
}

// The same offset the splice checks use: top-edge offset plus the difference of the centroids.
double Get_Splice_Offset(const Joint_Geometry *g) {
    // With a height offset of 10 and centroids at 150 (side 0) and 200 (side 1) this gives 10 +
    // 150 - 200 = -40; the sign depends on the side order.
    return g->height_offset + g->side[0].member.profile.z_s - g->side[1].member.profile.z_s;
}

// Pointers still held into the copies' results dangle after this; arrays already handed back are
// unaffected.
void Reset_Calc_Model(void) {
    Joint_Check_Work = Load_Case_Result{};
    for (Joint_Record *r : {&Joint_Check_Copy, &Joint_Check_Copy_Second}) {
        Free_Load_Case_Results(r);
        Release_Joint(r);
        Reset_Joint_Result_Fields(r);
    }
}
