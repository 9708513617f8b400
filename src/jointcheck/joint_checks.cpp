// Joint check driver.
//
// One run: normalise the caller's record, copy it into the calculation copy, echo the input,
// stop at faulty input, then per load combination and present side the design forces, the
// section at the cut, the joint resistance, the side checks and the stiffness (or the
// cover-plate splice checks); the results table, the final result, the hand-back and the
// closing chapters. Frame corners and T-joints describe their calculation model; some run a
// second model beside the joint's own (frame_corner_model).
#include "joint/joint_options.h"
#include "jointcheck/joint_checks.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "base/run_mode.h"
#include "component/result_memory.h"
#include "drawing/joint_drawing.h"
#include "fastener/fastener.h"
#include "joint/joint_check.h"
#include "joint/joint_load_print.h"
#include "joint/joint_prepare.h"
#include "joint/joint_print.h"
#include "joint/joint_side_geometry.h"
#include "joint/load_table.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/design_forces.h"
#include "jointcheck/frame_corner_model.h"
#include "jointcheck/intermediate_plate.h"
#include "jointcheck/joint_checks_internal.h"
#include "jointcheck/result_tables.h"
#include "jointcheck/section_at_cut.h"
#include "jointcheck/side_checks.h"
#include "jointcheck/side_preparation.h"
#include "jointcheck/splice_check.h"
#include "jointcheck/splice_table.h"
#include "material/ec3_parameter_print.h"
#include "material/material_print.h"
#include "material/nad_designations.h"
#include "material/nad_fallback.h"
#include "material/partial_factors.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "profile/profile_section_values.h"
#include "profile/profile_table.h"
#include "resistance/component_method.h"
#include "resistance/joint_resistance.h"
#include "resistance/joint_stiffness.h"

namespace {

const double Rad_To_Deg = 57.29577951308232;

int Side_Present(const Joint_Geometry *g, int side) {
    return side == 0 ? g->sides != 1 : g->sides != 0;
}

int Is_Cover_Plate_Splice(const Joint_Geometry *g) {
    return g->kind == JOINT_KIND_BEAM_SPLICE &&
           g->side[0].connection_type == CONNECTION_COVER_PLATES;
}

// Chapter headings: level 1 restarts the counter and leaves it at 2; the current level is
// used and raised by one.
void Prepare_Heading(FILE *list, float reserve) {
    Close_Oli_Paragraph(list);
    OLI_reserveSpaceCM(list, reserve);
}

void Heading_Level_1(FILE *list, const char *text) {
    Prepare_Heading(list, 3.0f);
    Chapter_Level = 1;
    Write_Chapter_Heading(list, 1, "%s", text);
    Chapter_Level = 2;
    Add_Oli_Vertical_Space(0.3);
}

// A load name is user input: it goes in as an argument only, a line end as a blank.
void Clean_Load_Name(const char *name, char *out, size_t size) {
    size_t i = 0;
    for (; i + 1 < size && name[i]; i++)
        out[i] = (name[i] == '\n' || name[i] == '\r') ? ' ' : name[i];
    out[i] = '\0';
    Trim_Blanks(out);
}

void Write_Load_Case_Heading(FILE *list, const Joint_Record *copy, int lc, const char *suffix) {
    char name[sizeof(Load_Record::name) + 1] = "";
    const Load_Record *loads = Load_Array_In_Force(&copy->loads);
    if (loads)
        Clean_Load_Name(loads[lc].name, name, sizeof name);
    Prepare_Heading(list, 3.0f);
    Chapter_Level = 1;
    if (name[0])
        Write_Chapter_Heading_Marked(list, 1, 16, "Lk %d%s: %s", lc + 1, suffix,
                                     Get_Grey_Text(name));
    else
        Write_Chapter_Heading_Marked(list, 1, 16, "Lk %d%s", lc + 1, suffix);
    Chapter_Level = 2;
    Add_Oli_Vertical_Space(0.3);
}

// State of one run.
struct Run_State {
    Joint_Record *record; // the caller's
    Joint_Record *copy;
    FILE *list;
    int detail;
    int checks_active;
    int resistance_checks, partial_forces; // as after the preparation
    int load_failed;
    char failed_text[64];
    int first_failed;
    int input_rejected;
    int sketch, print_components, variant;
    double drawing_scale; // stored scale of the later drawings, 1:n as n
    Corner_Model corner;
    int second_model; // 1 built, -1 its data refused, 0 none
    int work_cleared; // the work record was cleared whole in this run, with these sides
};

// A: the caller's record and the calculation copy.
void Prepare_Records(Run_State *st) {
    Joint_Record *r = st->record;
    Joint_Geometry *rg = &r->geometry;
    Ec3_Condition_Flag = 0;
    if ((rg->kind == JOINT_KIND_BEAM_SPLICE &&
         rg->side[0].connection_type != CONNECTION_COVER_PLATES) ||
        rg->kind == JOINT_KIND_FRAME_CORNER ||
        (rg->kind == JOINT_KIND_CORNER_HEAD && rg->corner_variant != 1))
        r->uniform_fastener = 1;
    Normalize_Joint_Record(r);
    if (rg->kind == JOINT_KIND_FRAME_CORNER)
        r->column_web_panel = 1;
    else
        r->buckling_check = 0;
    Check_Joint_Data(rg, rg->kind == JOINT_KIND_FRAME_CORNER && rg->corner_variant == 2, nullptr, 0,
                     0);

    // The caller is handed the calculation copy's results array at the end: one array only.
    Free_Load_Case_Results(r);
    if (r->loads.count < 1)
        r->loads.count = 1;
    Reset_Joint_Result_Fields(r);
    Copy_Joint_Record_For_Checks(r, &Joint_Check_Copy);
    Joint_Record *c = &Joint_Check_Copy;
    Joint_Geometry *g = &c->geometry;
    st->copy = c;

    // Forces of member ends the joint does not have.
    bool clear[4] = {false, false, false, false};
    if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        clear[1] = clear[2] = clear[3] = true;
    } else if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        if (g->sides == 0)
            clear[1] = true;
        if (g->sides == 1)
            clear[0] = true;
        if (g->sides != 2 && Joint_Ignores_Upper_Column(c))
            clear[3] = true;
    }
    Load_Record *arrays[3] = {c->loads.face_loads_system, c->loads.node_loads,
                              c->loads.face_loads_ec3};
    for (Load_Record *a : arrays)
        for (int i = 0; a && i < c->loads.count; i++)
            for (int group = 0; group < 4; group++)
                if (clear[group])
                    for (int k = 0; k < 3; k++)
                        a[i].values[3 * group + k] = 0.0;
    Set_Corner_Model(c, &st->corner);
    Clear_Corner_Loads(c, &st->corner);

    if (g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        g->t_pz = 0.0;
        g->head_plate_effective = 0;
        if (g->column.stiffeners > 1 && g->column.web_plates > 0)
            g->column.stiffeners = 1;
        if (g->sides == 2)
            c->switch_27 = 1;
        for (int s = 0; s < 2; s++) {
            Beam_Side_Data *b = &g->side[s];
            if (b->connection_type == CONNECTION_FLANGE_CLEATS || b->member.haunched ||
                b->member.inclined)
                b->rib = 0;
            if (!(g->column.stiffeners > 0 && g->column.web_plates == 0 && g->sides != 2))
                b->intermediate_stiffeners = 0;
        }
    } else if (g->kind == JOINT_KIND_BEAM_SPLICE) {
        g->t_pz = 0.0;
        g->head_plate_effective = 0;
        c->switch_27 = 1;
        // A splice's beams carry no haunch connected on both sides and no web plates of their
        // own: the calculation takes the bare web.
        for (Beam_Side_Data &b : g->side) {
            b.member.double_sided_haunch = 0;
            b.member.web_plates = 0;
            b.rib = 0;
            b.packing = 0;
            b.intermediate_stiffeners = 0;
        }
    }
    if (c->factors.use_nad)
        Refresh_Partial_Factors(&c->factors);

    const int mode = Joint_Calculation_Mode(c);
    int active = 0;
    for (int s = 0; s < 2; s++) {
        if (!Side_Present(g, s))
            continue;
        const int kind = g->side[s].connection_type;
        const int wants =
            Joint_Verifies_Load_Cases(c) &&
            (Joint_Checks_Section_At_Cut(c) ||
             (c->weld_check && (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE)) ||
             c->stiffener_check || c->buckling_check || kind == CONNECTION_COVER_PLATES ||
             c->shear_field_check ||
             (mode != 2 && (Joint_Checks_Resistances(c) || c->partial_forces)));
        if (wants)
            active = 1;
    }
    c->checks_active = active;
    st->checks_active = active;
    int welded_splice = 0;
    for (int s = 0; s < 2; s++)
        if (Side_Present(g, s) && g->side[s].connection_type == CONNECTION_WELDED)
            welded_splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    if (mode >= 2 || welded_splice)
        c->switch_16 = 0;
    int loaded = 0;
    for (int i = 0; i < c->loads.count; i++)
        if (Is_Load_Record_Nonzero(&c->loads, i))
            loaded++;
    c->loaded_case_count = loaded;
    st->resistance_checks = Joint_Checks_Resistances(c);
    st->partial_forces = c->partial_forces;
}

// B: the input echo. Returns 1 when the parameter echo found faulty data.
int Echo_Input(Run_State *st) {
    FILE *list = st->list;
    Joint_Record *c = st->copy;
    Joint_Geometry *g = &c->geometry;
    const Output_Options *o = &c->options;
    int faulty = 0;
    OLI_setFlags(list, 0x380);
    if (o->print_input_parameters || o->print_safety_factors)
        Heading_Level_1(list, "Eingabeprotokoll");
    if (o->print_graphics) {
        // Only the first drawing goes into the sketch file; its scale is kept for the
        // drawings that follow, or the larger whole scale of the two sides.
        const double first = Draw_Fitted_Joint_Sketch(c, g->sides, o->graphics_scale,
                                                      c->loads.kind, list, st->detail, 1);
        st->drawing_scale = 0.1 * first;
        if (g->sides == 2) {
            Write_Oli_Text(list, "%s╬HAnschluss rechts\n", Oli_Line_Prefix);
            const double right = std::trunc(Draw_Fitted_Joint_Sketch(
                c, 0, o->graphics_scale, c->loads.kind, list, st->detail, 0));
            Write_Oli_Text(list, "%s╬HAnschluss links\n", Oli_Line_Prefix);
            const double left = std::trunc(Draw_Fitted_Joint_Sketch(
                c, 1, o->graphics_scale, c->loads.kind, list, st->detail, 0));
            st->drawing_scale = 0.1 * std::fmax(right, left);
        }
    }
    if (g->sides == 2 && g->kind == JOINT_KIND_BEAM_TO_COLUMN) {
        Write_Oli_Text(list,
                       "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen "
                       "jede Anschlussseite unabhängig von der\n",
                       Oli_Line_Prefix);
        Write_Oli_Text(list, "%sanderen untersucht. ", Oli_Line_Prefix);
        if (std::fabs(g->side_offset) > 0.1)
            Write_Oli_Text(list,
                           "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm.",
                           g->side_offset);
        const double e = Calc_Inclined_Joint_Offset(g);
        if (std::fabs(e) > 0.1) {
            const double h =
                std::fmax(g->side[0].member.joint_profile.h, g->side[1].member.joint_profile.h);
            Write_Oli_Text(list, "\n%s", Oli_Line_Prefix);
            if (std::fabs(e) < 0.1 * h) {
                Write_Oli_Text(list,
                               "Der Versatz der Systemlinien der Träger (rechts-links) "
                               "beträgt ú = %.1lf mm.",
                               e);
            } else {
                char text[64];
                snprintf(text, sizeof text, "ú = %.1lf mm != 0", std::fabs(e));
                Write_Oli_Text(list,
                               "Die Systemlinien der Träger treffen sich nicht in einem Punkt "
                               "(%s).  %s",
                               Get_Red_Emphasised_Text(text), Get_Ec3_Condition_Mark());
                Ec3_Condition_Flag = 1;
            }
        }
        Write_Oli_Text(list, "\n");
        Add_Oli_Vertical_Space(0.3);
    }
    if (o->print_input_parameters) {
        if (c->uniform_steel) {
            Write_Oli_Text(list, "%s╬HStahlsorte\n", Oli_Line_Prefix);
            Print_Material_Thickness_Bands(&c->steel, list, 6, o->print_additional_info, "");
        }
        if (c->uniform_fastener && Is_Cover_Plate_Splice(g)) {
            Write_Oli_Text(list, "%s╬HSchrauben\n", Oli_Line_Prefix);
            Print_Fastener(&c->fastener, -1, 2, list, o->print_additional_info);
        }
        if (Print_Joint_Parameters(g, list, o->print_additional_info))
            faulty = 1;
        Print_Load_Table(c, list, st->detail);
    }
    if (o->print_safety_factors) {
        unsigned selection = 0x20D;
        int welded = 0;
        for (int s = 0; s < 2; s++)
            if (Side_Present(g, s) && g->side[s].connection_type == CONNECTION_WELDED)
                welded = 1;
        if (Is_Cover_Plate_Splice(g))
            selection = g->side[1].connection_type == CONNECTION_WELDED ? 6 : 5;
        else if (welded)
            selection = 14;
        Write_Oli_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n", Oli_Line_Prefix);
        Print_Partial_Factors(&c->factors, list, selection);
    }
    if (o->print_input_parameters || o->print_safety_factors || o->print_design_values ||
        st->detail >= 1) {
        if (o->print_input_parameters || o->print_safety_factors)
            Add_Oli_Vertical_Space(0.3);
        // The joint notes say nothing in this program.
        Add_Oli_Vertical_Space(0.3);
        Chapter_Level--;
    }
    return faulty;
}

// Asks the processor to fetch the cache lines of size bytes at data, to be read (write 0) or
// written (1); no effect on any value.
template <int write> void Prefetch_Bytes(const void *data, size_t size) {
    const char *bytes = static_cast<const char *>(data);
    for (size_t at = 0; at < size; at += 64)
        __builtin_prefetch(bytes + at, write);
    __builtin_prefetch(bytes + size - 1, write);
}

void Note_Failed_Case(Run_State *st, int lc) {
    if (st->first_failed < 0)
        st->first_failed = lc;
    Append_Failed_Case(st->failed_text, lc);
}

// The lower column as side s computes on it: the joint's own for the right side, turned over
// for the left one (flanges swapped, prepared again).
void Set_Side_Column(Run_State *st, Joint_Record *c, int s) {
    Joint_Geometry *g = &c->geometry;
    if (g->kind == JOINT_KIND_BEAM_SPLICE || g->sides == 0)
        return;
    Profile_Record *column = &g->column.profile;
    Copy_Profile_Record(&st->record->geometry.column.profile, column);
    if (s == 1) {
        std::swap(column->b_fo, column->b_fu);
        std::swap(column->t_fo, column->t_fu);
        std::swap(column->a_o, column->a_u);
        Prepare_Profile(column, nullptr, 0, "");
    }
}

// Each side of load case lc prepared on the column it computes on: its orientation follows
// from the moment at the cut, which the column's centroid enters when the forces are given at
// the node, so it must see the column its design forces see, whatever side came before.
void Prepare_Sides(Run_State *st, Joint_Record *c, int lc, Load_Case_Result *result) {
    const int sides = c->geometry.sides;
    for (int s = sides == JOINT_SIDE_LEFT ? 1 : 0; s <= (sides == JOINT_SIDE_RIGHT ? 0 : 1); s++) {
        Set_Side_Column(st, c, s);
        Prepare_One_Side_Load_Case(c, s, lc, result);
    }
}

// D.3 for one load case on model c (the calculation copy, or the second model of a frame
// corner with joint_kind 0) into its work record result, from its prepared sides on; stream
// null computes silently. Returns 1 when the case failed.
int Run_Model_Sides(Run_State *st, Joint_Record *c, int joint_kind, int lc,
                    Load_Case_Result *result, FILE *stream, int detail) {
    Joint_Geometry *g = &c->geometry;
    const int two_sides = g->sides == 2;
    int failed = 0;

    for (int s = 0; s < 2; s++) {
        if (!Side_Present(g, s))
            continue;
        if (two_sides && stream) {
            Prepare_Heading(stream, 3.0f);
            Write_Chapter_Heading_Marked(stream, Chapter_Level, 16, "Anschluss %s",
                                         s == 0 ? "rechts" : "links");
            Chapter_Level++;
            Add_Oli_Vertical_Space(0.3);
        }
        Set_Side_Column(st, c, s);
        if (Is_Cover_Plate_Splice(g)) {
            c->switch_12 = st->resistance_checks;
            c->partial_forces = st->partial_forces;
            int side_failed = 0;
            if (c->loaded_case_count >= 1 &&
                Calc_Design_Forces(c, result, lc, s, stream, detail, st->sketch,
                                   st->print_components, st->variant)) {
                Write_Calculation_Error_Line(stream, "der Bemessungsgrößen");
                Add_Oli_Vertical_Space(0.3);
                failed = side_failed = 1;
            }
            // One splice joins both beams: it is checked once per load case.
            const int first_side = g->sides == 1 ? 1 : 0;
            if (!side_failed && s == first_side && st->checks_active) {
                if (c->loaded_case_count >= 1) {
                    if (Check_Splice_Plates(c, detail == 3 ? -1 : lc, result, stream, 0))
                        failed = 1;
                } else {
                    if (stream)
                        Write_Oli_Text(stream,
                                       "%skeine Belastung vorhanden  ê  Nachweise werden nicht "
                                       "geführt %s\n",
                                       Oli_Line_Prefix, Get_Blue_Exclamation_Mark());
                    else
                        Check_Splice_Plates(c, lc, result, nullptr, 0);
                }
            }
        } else {
            // Its lines only: without a list the selection has nothing to show, and its
            // verdict is not asked for here.
            if (stream)
                Select_Basic_Components(c, s, stream, 0);
            c->switch_12 = st->resistance_checks;
            c->partial_forces = st->partial_forces;
            int resistance_failed = 0;
            if (c->loaded_case_count >= 1) {
                if (Calc_Design_Forces(c, result, lc, s, stream, detail, st->sketch,
                                       st->print_components, st->variant)) {
                    Write_Calculation_Error_Line(stream, "der Bemessungsgrößen");
                    if (stream)
                        Add_Oli_Vertical_Space(0.3);
                    failed = 1;
                    goto side_end;
                }
                if (Joint_Checks_Section_At_Cut(c) &&
                    Check_Section_At_Cut(c, s, result, stream, detail))
                    failed = 1;
            }
            resistance_failed = Calc_Joint_Resistance(c, s, result, stream, detail, st->sketch,
                                                      st->print_components, 0);
            if (resistance_failed) {
                if (st->checks_active) {
                    result->U_max = -1.0;
                    result->side[s].U = -1.0;
                }
                failed = 1;
            } else {
                const int stiffness = Joint_Lever_Arm_From_Z_eq(c) &&
                                      Joint_Calculation_Mode(c) < 2 &&
                                      !(g->kind == JOINT_KIND_BEAM_SPLICE &&
                                        g->side[s].connection_type == CONNECTION_WELDED);
                if (st->checks_active && Run_Side_Checks(c, s, result, joint_kind, nullptr, stream,
                                                         detail, st->sketch)) {
                    failed = 1;
                    if (!stiffness)
                        goto side_end;
                }
                if (stiffness) {
                    if (stream) {
                        Prepare_Heading(stream, 3.0f);
                        Write_Chapter_Heading(stream, Chapter_Level, "Rotationssteifigkeit");
                        Add_Oli_Vertical_Space(0.3);
                    }
                    if (Calc_Rotational_Stiffness(c, s, result, stream, detail))
                        failed = 1;
                }
            }
        }
    side_end:
        if (two_sides && stream) {
            Close_Oli_Paragraph(stream);
            OLI_setBookmark(stream, 17, nullptr);
            Chapter_Level--;
        }
    }
    return failed;
}

void Open_Model_Chapter(FILE *stream, const char *heading) {
    if (!stream || !heading)
        return;
    Prepare_Heading(stream, 3.0f);
    Write_Chapter_Heading_Marked(stream, Chapter_Level, 16, "%s", heading);
    Chapter_Level++;
    Add_Oli_Vertical_Space(0.3);
}

void Close_Model_Chapter(FILE *stream, const char *heading) {
    if (!stream || !heading)
        return;
    Close_Oli_Paragraph(stream);
    OLI_setBookmark(stream, 17, nullptr);
    Chapter_Level--;
}

// The second model of a frame corner for one load case (in a work record of its own), the
// intermediate plate between the two models and the fold into the joint's work record first.
// Returns 1 when the case failed.
int Run_Second_Model(Run_State *st, int lc, Load_Case_Result *first, FILE *stream, int detail) {
    Joint_Record *second = &Joint_Check_Copy_Second;
    if (st->second_model < 0) {
        // Refused data: this model cannot be computed, and so neither can the joint.
        Load_Case_Result refused = {};
        refused.U_max = -1.0;
        Fold_Second_Model(st->copy, first, &refused);
        return 1;
    }
    Load_Case_Result *work = &Joint_Check_Work_Second;
    *work = Load_Case_Result{};
    Prepare_Sides(st, second, lc, work);
    const char *heading = Get_Second_Model_Heading(st->copy, &st->corner);
    Open_Model_Chapter(stream, heading);
    int failed = Run_Model_Sides(st, second, 0, lc, work, stream, detail);
    Close_Model_Chapter(stream, heading);
    if (st->corner.local_loads && st->checks_active && second->loaded_case_count >= 1)
        Check_Local_Loads(st->copy, first, work, stream, detail);
    Fold_Second_Model(st->copy, first, work);
    if (work->U_max < -0.001)
        failed = 1;
    if (second->results)
        Summarise_Load_Case(work, &second->results[lc], Splice_Results_Of(second, lc));
    return failed;
}

// D.3 to D.5 for one load case, from the case's prepared sides on; stream null computes
// silently.
// The work record made fresh for a combination. A beam joined to a column on one side alone,
// without a second model: every step writes into the block of that side only, so the other
// block stays as the run's first combination cleared it, and only the side's own block and the
// totals are cleared again. Of the side's block the member copy is left: the side's preparation
// assigns it whole, in either orientation, before any step reads it; and of an end-plate side
// the rows' geometry, welds and switch words after it as well, but for the welded flanges' values.
void Clear_Work_Record(Run_State *st, Load_Case_Result *result) {
    const Joint_Geometry *g = &st->copy->geometry;
    const int one_side = g->kind == JOINT_KIND_BEAM_TO_COLUMN && st->second_model == 0 &&
                         (g->sides == JOINT_SIDE_RIGHT || g->sides == JOINT_SIDE_LEFT);
    if (!one_side || st->work_cleared != 1 + g->sides) {
        *result = Load_Case_Result{};
        st->work_cleared = 1 + g->sides;
        return;
    }
    const int s = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
    char *block = reinterpret_cast<char *>(&result->side[s]);
    constexpr size_t member_from = offsetof(Side_Result, member);
    constexpr size_t member_to = member_from + sizeof(Beam_Member_Data);
    // The end plate's part, from the member on: member, flange offsets and edge distances, rows,
    // row offset, welds, rib and row counts, lever arms and distances of the rows, one after
    // the other without a gap.
    constexpr size_t rows_to = offsetof(Side_Result, row_dist) + sizeof(Side_Result::row_dist);
#define FIELD(f) {offsetof(Side_Result, f), sizeof(Side_Result::f)}
    constexpr size_t part[][2] = {
        FIELD(member),           FIELD(flange_offset_top),    FIELD(flange_offset_bottom),
        FIELD(edge_dist_top),    FIELD(edge_dist_bottom),     FIELD(row_pitch),
        FIELD(row_offset),       FIELD(welded_flange_values), FIELD(row_bolts_shear),
        FIELD(row_bolts),        FIELD(row_inner),            FIELD(welds),
        FIELD(rib_flag),         FIELD(n_rows_tension),       FIELD(n_shear_rows),
        FIELD(n_rows_t),         FIELD(h_r),                  FIELD(row_dist)};
#undef FIELD
    static_assert(
        [&] {
            for (size_t i = 1; i < sizeof part / sizeof part[0]; i++)
                if (part[i][0] != part[i - 1][0] + part[i - 1][1])
                    return false;
            return part[0][0] == member_from && part[17][0] + part[17][1] == rows_to;
        }(),
        "the end plate's part lies in one piece");
    const size_t kept_to =
        g->side[s].connection_type == CONNECTION_END_PLATE ? rows_to : member_to;
    std::memset(block, 0, member_from);
    if (kept_to == rows_to)
        std::memset(block + offsetof(Side_Result, welded_flange_values), 0,
                    sizeof(Side_Result::welded_flange_values));
    std::memset(block + kept_to, 0, sizeof(Side_Result) - kept_to);
    result->U_max = 0.0;
    result->flags = 0;
}

void Run_Load_Case(Run_State *st, int lc, FILE *stream, int detail) {
    Joint_Record *c = st->copy;
    Load_Case_Result *result = &Joint_Check_Work;
    Clear_Work_Record(st, result);
    Prepare_Sides(st, c, lc, result);
    const char *own = Get_First_Model_Heading(&st->corner);
    Open_Model_Chapter(stream, own);
    int failed = Run_Model_Sides(st, c, st->record->geometry.kind, lc, result, stream, detail);
    Close_Model_Chapter(stream, own);
    if (st->second_model != 0 && Run_Second_Model(st, lc, result, stream, detail))
        failed = 1;
    if (failed) {
        Note_Failed_Case(st, lc);
        st->load_failed = 1;
    }
    // A case printed in detail after the hand-back is computed again only for the list.
    if (c->results) {
        Summarise_Load_Case(result, &c->results[lc], Splice_Results_Of(c, lc));
        c->results[lc].failed = failed;
    }
    if (stream) {
        Close_Oli_Paragraph(stream);
        OLI_setBookmark(stream, 17, nullptr);
        Chapter_Level--;
        OLI_setBookmark(stream, 20, nullptr);
    }
}

void Write_Standard_Lines(FILE *list, int number) {
    const char *lines[10];
    const int count = Get_Standard_Literature(number, lines);
    for (int i = 0; i < count && i < 10; i++)
        Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, lines[i]);
    Add_Oli_Vertical_Space(0.3);
}

// H.1 and H.2: national-annex parameters, standards and literature.
void Write_Closing_Chapters(Run_State *st) {
    const Joint_Record *c = st->copy;
    const Joint_Geometry *g = &c->geometry;
    FILE *list = st->list;
    const int corner_buckling = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant != 3;
    if (c->options.print_annex_parameters) {
        Heading_Level_1(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Print_EC3_1_Parameters(list);
        if (corner_buckling)
            Print_EC3_1_5_Parameters(list);
    }
    if (!c->options.print_regulations)
        return;
    Heading_Level_1(list, "Vorschriften");
    Write_Standard_Lines(list, 11);
    Write_Standard_Lines(list, 12);
    Write_Standard_Lines(list, 13);
    if (corner_buckling)
        Write_Standard_Lines(list, 24);

    int four_bolts = 0, layer_splice = 0, end_plate = 0;
    for (int s = 0; s < 2; s++) {
        if (!Side_Present(g, s) || g->side[s].connection_type != CONNECTION_END_PLATE)
            continue;
        end_plate = 1;
        if (g->side[s].bolts_per_row == 4)
            four_bolts = 1;
        if (g->kind == JOINT_KIND_BEAM_SPLICE && g->side[s].thermal_layer)
            layer_splice = 1;
    }
    const char *p = Oli_Line_Prefix;
    if (four_bolts) {
        switch (g->end_plate_method) {
        case 0:
            Write_Oli_Text(list,
                           "%sSchlussbericht: Entwicklung eines Bemessungsmodells für "
                           "geschraubte, momententragfähige Kopfplattenverbindungen\n",
                           p);
            Write_Oli_Text(list,
                           "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der "
                           "prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n",
                           p);
            break;
        case 1:
            Write_Oli_Text(list,
                           "%sZum Tragverhalten von geschraubten momententragfähigen "
                           "Stirnplattenanschlüssen\n",
                           p);
            Write_Oli_Text(list,
                           "%s  mit 4 Schrauben in jeder Schraubenreihe, Dissertation, "
                           "TU Dortmund, 2008\n",
                           p);
            break;
        case 2:
            Write_Oli_Text(list,
                           "%sStahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, "
                           "2014\n",
                           p);
            break;
        default:
            break;
        }
        Add_Oli_Vertical_Space(0.3);
    }
    if (layer_splice) {
        Write_Oli_Text(list,
                       "%sDruckschrift Kerncompactlager, Calenberg Ingenieure GmbH, "
                       "Salzhemmendorf\n",
                       p);
        Add_Oli_Vertical_Space(0.3);
    }
    Write_Oli_Text(list, "%sTypisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8,\n", p);
    Write_Oli_Text(list,
                   "%s  IH - Momententragfähige Stirnplattenanschlüsse, Stahlbau Verlags- und "
                   "Service GmbH, Ausgabe 2013\n",
                   p);
    Add_Oli_Vertical_Space(0.3);
    if (g->kind == JOINT_KIND_BEAM_SPLICE && end_plate && g->mnv_interaction) {
        Write_Oli_Text(list, "%sDesign of Joints in Steel and Composite Structures,\n", p);
        Write_Oli_Text(list,
                       "%s  ECCS - European Convention for Contructional Steelwork, Verlag "
                       "Ernst und Sohn, 2016\n",
                       p);
    }
    Add_Oli_Vertical_Space(0.3);
}

// H.3: the load case shown in detail after the table, or -1.
int Detailed_Load_Case(const Joint_Record *c) {
    const int detail = c->options.result_detail;
    const int code = c->options.combination_detail;
    int lc = -1;
    if ((detail == 3 || detail == 5) && code < 0)
        lc = -code - 1;
    else if ((detail == 3 && code >= 1) || detail == 4)
        lc = c->governing_case > 0 ? c->governing_case - 1 : -1;
    if (lc < 0 || lc >= c->loads.count)
        return -1;
    return lc;
}

} // namespace

// F.2: the governing utilisation over the load cases. Where one could not be computed the
// position is not verified, and no maximum of the others is given as if it were.
void _Find_Governing(Joint_Record *c) {
    c->governing_case = -1;
    c->U_gov = 0.0;
    if (c->check_failed)
        return;
    double running = 0.0;
    for (int lc = 0; lc < c->loads.count; lc++) {
        const Load_Case_Summary *r = &c->results[lc];
        bool stop = false;
        for (int s = 0; s < 2 && !stop; s++) {
            const Side_Summary *side = &r->side[s];
            const double values[4] = {side->U, side->U_second, side->U_local, side->U_splice};
            for (double v : values) {
                if (v < -0.001) {
                    running = v;
                    c->governing_case = lc + 1;
                    stop = true;
                    break;
                }
                if (v > running) {
                    running = v;
                    c->governing_case = lc + 1;
                }
            }
        }
        if (running < -0.001)
            break;
    }
    c->U_gov = running;
}

// F.3: the smallest secant stiffness per side. A case without stiffness (skipped, or no
// moment) has no meaningful S_j and is passed over; a stiffness that cannot be computed
// (-1) wins and stays.
void _Find_Minimum_Stiffness(Joint_Record *c) {
    for (int s = 0; s < 2; s++) {
        double minimum = 0.0, initial = 0.0, phi = 0.0;
        bool found = false;
        for (int lc = 0; lc < c->loads.count; lc++) {
            const Side_Summary *r = &c->results[lc].side[s];
            if (r->S_j < -0.001) {
                minimum = r->S_j;
                initial = r->S_j_ini;
                phi = r->phi_j;
                break;
            }
            if (r->S_j > 0.001 && (!found || r->S_j < minimum)) {
                minimum = r->S_j;
                initial = r->S_j_ini;
                phi = r->phi_j;
                found = true;
            }
        }
        c->S_j_min[s] = minimum;
        c->S_j_ini_at_min[s] = initial;
        c->phi_j_at_min[s] = phi;
    }
}

// F: "Endergebnis".
void _Write_Final_Result(Joint_Record *c, FILE *list, int detail, const char *failed_text,
                         int first_failed) {
    if (c->loaded_case_count == 0) {
        c->governing_case = 1;
        return;
    }
    if (list)
        Heading_Level_1(list, "Endergebnis");
    _Find_Governing(c);
    _Find_Minimum_Stiffness(c);
    if (list) {
        Print_Stiffness_Table(c, list);
        const char *prefix = detail >= 1 ? "╬H" : "";
        const int stiffness = Joint_Calculation_Mode(c) < 2 && Joint_Lever_Arm_From_Z_eq(c);
        Set_Oli_Tab_Spacing(2, stiffness ? 28 : 12);
        if (c->U_gov > 0.001) {
            Write_Oli_Text(list, "%s%sMaximale Ausnutzung", Oli_Line_Prefix, prefix);
            if (c->loads.count >= 2 && c->governing_case > 0)
                Write_Oli_Text(list, " [Lk %d]", c->governing_case);
            Write_Oli_Text(list, ":╬r ╬tmax U = %.3lf  %s  1  %s\n", c->U_gov,
                           Get_Comparison_Sign((float)c->U_gov, 1.0f),
                           c->U_gov <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
        } else if (c->U_gov < -0.1) {
            Write_Calculation_Error_Line(list, "der maximalen Ausnutzung");
        }
        if (stiffness)
            for (int s = 0; s < 2; s++) {
                if (c->geometry.sides == (s == 0 ? 1 : 0))
                    continue;
                const char *suffix =
                    c->geometry.sides == 2 ? (s == 0 ? " (rechts)" : " (links)") : "";
                if (c->S_j_min[s] > 1e19) {
                    Write_Oli_Text(list, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n",
                                   Oli_Line_Prefix, prefix, suffix);
                } else if (c->S_j_min[s] > 0.001) {
                    Write_Oli_Text(list, "%s%sMinimale Rotationssteifigkeit%s", Oli_Line_Prefix,
                                   prefix, suffix);
                    Write_Oli_Text(list, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad", c->S_j_min[s] * 1e-9);
                    if (c->S_j_ini_at_min[s] > 0.001)
                        Write_Oli_Text(list, ",  S╬\\j,ini╬r = %.1lf MNm/rad",
                                       c->S_j_ini_at_min[s] * 1e-9);
                    if (c->phi_j_at_min[s] > 1e-8)
                        Write_Oli_Text(list, ",  ┌╬\\j╬r = %.3lf°",
                                       c->phi_j_at_min[s] * 57.29577951308232);
                    Write_Oli_Text(list, "\n");
                } else if (c->S_j_min[s] < -0.1) {
                    Write_Calculation_Error_Line(list, "der minimalen Rotationssteifigkeit");
                }
            }
        const double t = c->options.result_tolerance;
        if (c->U_gov > 1.0 || c->U_gov < -0.001 || c->check_failed) {
            Add_Oli_Vertical_Space(0.3);
            if (!c->check_failed && c->U_gov > 1.0 && c->U_gov < 1.0 + t / 100.0)
                Write_Oli_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", Oli_Line_Prefix,
                               Get_Check_Passed_Text(), t);
            else
                Write_Oli_Text(list, "%s╬B%s\n", Oli_Line_Prefix, Get_Check_Failed_Text());
        } else if (detail >= 1) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%s╬B%s\n", Oli_Line_Prefix, Get_Check_Passed_Text());
        }
        // The verdict holds for other values than the annex the list names.
        Write_NAD_Fallback_Note(list);
        // A check whose profile the table could not give said only that it could not be made.
        Write_Profile_Table_Failure(list);
        Write_Ec3_Condition_Warning(list);
        if (c->check_failed) {
            Add_Oli_Vertical_Space(0.3);
            // The text starts with the blank before the first number; the line has its own.
            Write_Check_Impossible_Line(list,
                                        failed_text[0] == ' ' ? failed_text + 1 : failed_text);
        }
    }
    if (c->check_failed)
        c->governing_case = first_failed + 1;
}

void Append_Failed_Case(char text[64], int lc) {
    const size_t length = strlen(text);
    if (length < 50)
        snprintf(text + length, 64 - length, "%s Lk %d", length ? "," : "", lc + 1);
    else if (length <= 54 && !strstr(text, " ..."))
        snprintf(text + length, 64 - length, " ...");
}

static void _Run_Checks(Joint_Record *record, FILE *list);

void Run_Joint_Checks(Joint_Record *record, FILE *list) {
    // Every load combination prepares the same few profiles and component defaults again:
    // they are kept for the run.
    Set_Profile_Values_Memory(1);
    Set_Component_Defaults_Memory(1);
    // The components computed without a list recur from one combination to the next with
    // equal records: they are kept for the run. Only on the refresh road, where no
    // calculation shows a message box, so that a hit never leaves out a box the calculation
    // would have shown.
    Set_Component_Result_Memory(Refresh_Mode);
    _Run_Checks(record, list);
    Set_Component_Result_Memory(0);
    Set_Component_Defaults_Memory(0);
    Set_Profile_Values_Memory(0);
}

const Joint_Record *Prepare_Joint_Check_Copy(Joint_Record *record) {
    if (!record)
        return nullptr;
    Run_State st = {};
    st.record = record;
    st.first_failed = -1;
    Prepare_Records(&st);
    return st.copy;
}

static void _Run_Checks(Joint_Record *record, FILE *list) {
    if (!record)
        return;
    Run_State st = {};
    st.record = record;
    st.list = list;
    st.first_failed = -1;
    Prepare_Records(&st);
    Joint_Record *c = st.copy;
    Joint_Geometry *g = &c->geometry;
    st.detail = c->options.result_detail;
    st.sketch = c->options.print_sketches;
    st.print_components = c->options.print_intermediate_results;
    st.variant = record->geometry.corner_variant;

    int faulty = 0;
    if (list)
        faulty = Echo_Input(&st);

    // C: the input check, with message boxes only where a window can answer them.
    const int level = (st.detail == 3 || st.detail == 4) ? 1 : st.detail == 5 ? 2 : st.detail;
    if (Check_Joint_Data(g, 0, list, level, !Refresh_Mode) || faulty) {
        if (list) {
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list,
                           "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt "
                           "!!%s\n",
                           Oli_Line_Prefix, Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
            Add_Oli_Vertical_Space(0.3);
        }
        c->check_failed = 1;
        st.input_rejected = 1;
    } else {
        // D: the load cases.
        if (st.corner.second != CORNER_SECOND_NONE)
            st.second_model = Build_Second_Model(c, &st.corner, &Joint_Check_Copy_Second) ? -1 : 1;
        Write_Calculation_Model(c, &st.corner,
                                st.second_model > 0 ? &Joint_Check_Copy_Second : nullptr, list,
                                &st.drawing_scale);
        if (list && st.second_model < 0) {
            Write_Oli_Text(list,
                           "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt "
                           "!!%s\n",
                           Oli_Line_Prefix, Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
            Add_Oli_Vertical_Space(0.3);
        }
        FILE *stream = st.detail >= 3 ? nullptr : list;
        const Load_Record *in_force = Load_Array_In_Force(&c->loads);
        for (int lc = 0; lc < c->loads.count; lc++) {
            // The next combination's forces and summary are fetched while this one is computed:
            // reached first when their turn comes, they came from memory at every combination
            // of a long run.
            if (lc + 1 < c->loads.count) {
                if (in_force)
                    Prefetch_Bytes<0>(&in_force[lc + 1], sizeof *in_force);
                if (c->results)
                    Prefetch_Bytes<1>(&c->results[lc + 1], sizeof *c->results);
            }
            if (lc > 0 && c->loads.count >= 2 && !Is_Load_Record_Nonzero(&c->loads, lc))
                continue;
            if (stream) {
                OLI_setBookmark(stream, 19, nullptr);
                Write_Load_Case_Heading(stream, c, lc, "");
            }
            Run_Load_Case(&st, lc, stream, st.detail);
        }
        if (st.load_failed)
            c->check_failed = 1;
        if (st.second_model > 0 && st.corner.second == CORNER_SECOND_COLUMN) {
            Take_Over_Column_Sections(c, &Joint_Check_Copy_Second);
            Take_Over_Column_Stiffness(c, &Joint_Check_Copy_Second);
        }
    }

    // E: the results table.
    if (st.detail == 3 && list) {
        Heading_Level_1(list, "Ergebnistabelle");
        if (Is_Cover_Plate_Splice(g))
            Print_Splice_Utilisation_Table(c, list);
        else
            Print_Utilisation_Table(c, list, nullptr);
        if (st.second_model > 0)
            Print_Utilisation_Table(&Joint_Check_Copy_Second, list,
                                    Get_Second_Model_Heading(c, &st.corner));
    }

    if (st.checks_active)
        _Write_Final_Result(c, list, st.detail, st.failed_text, st.first_failed);

    // G: the hand-back.
    Hand_Back_Joint_Results(c, record);
    if (!list)
        return;

    Write_Closing_Chapters(&st);
    const int detailed = st.input_rejected ? -1 : Detailed_Load_Case(c);
    if (detailed >= 0 && st.detail >= 3) {
        OLI_setBookmark(list, 19, nullptr);
        Write_Load_Case_Heading(list, c, detailed,
                                c->options.combination_detail >= 1 ? " (maßgebend)" : "");
        // The case in detail is computed afresh from its prepared sides: a second pass over the
        // loop's results would take the shear check's refinement decision from utilisations of
        // the first pass and print values other than the table's.
        Run_Load_Case(&st, detailed, list, st.detail == 5 ? 2 : 1);
    }
    Close_Oli_Paragraph(list);
    Reset_Oli_Paragraph_Format();
}
