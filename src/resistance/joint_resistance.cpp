// Assembly of the joint resistance of one side and load case. The two component flags are
// results of this call alone: they start at 0 and go to the side checks in the side's result
// block, so a side where no component applies never inherits another side's verdict.
#include "resistance/joint_resistance.h"
#include "joint/joint_options.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "component/web_rules.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"
#include "resistance/assembly_internal.h"
#include "resistance/component_method.h"
#include "resistance/kept_setups.h"
#include "resistance/lever_arm.h"
#include "resistance/nmv_setup.h"

namespace {

constexpr int listing_order[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

constexpr int Bit(int n) {
    return 1 << (n - 1);
}

constexpr int Bits(std::initializer_list<int> numbers) {
    int set = 0;
    for (int n : numbers)
        set |= 1 << (n - 1);
    return set;
}

// The components a kind of connection offers, as a set.
int Offered_Set(int connection, int splice) {
    constexpr int welded_splice = Bits({19});
    constexpr int welded = Bits({1, 2, 3, 4, 7, 19, 20});
    constexpr int end_plate = Bits({1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 19, 20});
    constexpr int end_plate_splice = Bits({5, 7, 8, 10, 11, 12, 15, 19, 20});
    constexpr int cleats = Bits({1, 2, 3, 4, 6, 10, 11, 12});
    if (connection == CONNECTION_WELDED)
        return splice ? welded_splice : welded;
    if (connection == CONNECTION_END_PLATE)
        return splice ? end_plate_splice : end_plate;
    if (connection == CONNECTION_FLANGE_CLEATS)
        return cleats;
    return 0;
}

void Close_Chapter(FILE *list) {
    Close_Oli_Paragraph(list);
    OLI_setBookmark(list, 17, nullptr);
}

void Write_Distances(const Row_Assembly_Options *o, const Side_Result *s, double z, FILE *list) {
    const char *prefix = Oli_Line_Prefix;
    if (o->connection_type == CONNECTION_WELDED) {
        Write_Oli_Text(list, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", prefix, z);
    } else if (o->connection_type == CONNECTION_FLANGE_CLEATS) {
        Write_Oli_Text(list, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n", prefix,
                       z);
    } else {
        const int n = Rows_In_Tension_Count(o->n_rows);
        Write_Oli_Text(list, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", prefix,
                       n > 1 ? "n" : "");
        const double indent = Get_Oli_Left_Indent();
        if (n >= 4) {
            Write_Oli_Text(list, "\n");
            Set_Oli_Left_Indent(indent + 0.3);
        }
        for (int r = 0; r < n; r++) {
            if (r == 0)
                Write_Oli_Text(list, "%s", n < 4 ? " " : prefix);
            else if (r % 7 == 0)
                Write_Oli_Text(list, "\n%s", prefix);
            else
                Write_Oli_Text(list, ",  ");
            Write_Oli_Text(list, "h╬\\%d╬r = %.1lf mm", r + 1, s->h_r[r]);
        }
        Write_Oli_Text(list, "\n");
        if (n >= 4)
            Set_Oli_Left_Indent(indent);
    }
    Add_Oli_Vertical_Space(0.3);
}

} // namespace

void Get_Row_Assembly_Options(const Joint_Record *joint, int side, const Side_Result *s, int level,
                              int print_components, Row_Assembly_Options *o) {
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    Init_Row_Assembly_Options(o);
    o->output_level = level;
    o->print_components = print_components;
    o->calc_mode = joint->manual_components == 1 ? 1 : 0;
    o->beam_splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    o->connection_type = bs->connection_type;
    o->n_rows = g->tension_bolts_elastic ? s->n_rows_t : s->n_rows_tension;
    o->n_bolt_rows = bs->bolt_rows;
    o->bolts_per_row = bs->bolts_per_row;
    o->shear_bolts_per_row = bs->bolts_per_row;
    // Rows that yield together as a group limit each other (EN 1993-1-8 6.2.7.2(8)) in every
    // joint: "alle Schraubenreihen einzeln betrachten" says which rows carry tension and
    // shear (the data check's row counts), not that groups are left out; the joint pages
    // set it together with the automatic groups. Without automatic groups the components
    // form one group per side of the flagged rows (group mode 0); with them, the reference
    // to all groups (2) takes each group of the components' lists, and the governing group
    // (0) the one group again. The switch stays for the row tests (row_resistance.h).
    o->groups_considered = 1;
    o->group_mode = g->automatic_groups ? g->group_reference : 0;
    o->limit_by_bolts = g->limit_bolt_resistance;
    o->simplified_shear = 0;
    o->shear_check = joint->bolts_shear_bearing;
    o->end_plate_shear = g->end_plate_shear_check;
    o->weld_method = joint->weld_component == 1 ? 1 : 0;
    o->haunched = s->member.haunched;
    o->mnv_path = bs->connection_type == CONNECTION_END_PLATE && g->mnv_interaction;
}

int Calc_Joint_Resistance(Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                          int level, int sketch, int print_components, int message) {
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    Side_Result *s = &result->side[side];
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    const char *prefix = Oli_Line_Prefix;
    const int connection = bs->connection_type;
    const int splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    const int printing = print_components && list;
    FILE *component_list = printing ? list : nullptr;

    // 1. Set-up quantities of the component method.
    s->beta_j = 0.0;
    s->sigma_com_Ed_column = s->V_Ed_interaction = s->sigma_com_Ed_beam = 0.0;
    s->beam_section_class = s->stiffeners_effective = s->beam_web_plate_flag = 0;
    // The two flags belong to this side and load case: a value left by another side would
    // decide this side's texts of a compression or tension joint.
    s->any_component_flag = 0;
    s->moment_component_flag = 0;

    // 2. Calculation mode 2 and above: the joint is not verified by basic components.
    if (joint->manual_components >= 2)
        return 0;

    // Chapter of the basic components.
    if (printing) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 4.0f);
        Write_Chapter_Heading_Marked(list, Chapter_Level, 16, "Grundkomponenten");
        Add_Oli_Vertical_Space(0.3);
        Close_Oli_Paragraph(list);
        double spacing = 0.0;
        if (connection == CONNECTION_WELDED)
            spacing = splice ? 20.0 : 24.0;
        else if (connection == CONNECTION_END_PLATE)
            spacing = splice ? 20.0 : 16.0;
        else if (connection == CONNECTION_FLANGE_CLEATS)
            spacing = 24.0;
        if (spacing > 0.0)
            Set_Oli_Tab_Spacing(2, spacing);
    }

    // 3. The component bit set follows this load case's member copy.
    const int haunch = s->member.haunched, inclined = s->member.inclined;
    const int one_sided_mirrored = s->mirrored && !s->member.double_sided_haunch;
    int &set = joint->component_set;
    if (haunch) {
        set |= Bit(19);
        if (joint->manual_components == 1 && one_sided_mirrored) {
            if (set & Bit(20))
                set = (set & ~Bit(20)) | Bit(19) | Bit(7);
            else if (set & Bit(7))
                set = (set & ~Bit(7)) | Bit(19) | Bit(20);
        }
    } else if (inclined) {
        set |= Bit(19);
    } else {
        set &= ~Bit(19);
    }

    // 4. Choice by joint type.
    int selected = Select_Basic_Components(joint, side, component_list, level);
    if (selected) {
        if (printing)
            Close_Chapter(list);
        return selected;
    }

    // 5. The components to compute.
    const int bolted = connection >= CONNECTION_END_PLATE;
    const int compression_joint_without_tension =
        bolted && s->load_state == 1 && s->n_rows_tension == 0;
    const int resistance_checks = Joint_Checks_Resistances(joint),
              lever_arm_z_eq = Joint_Lever_Arm_From_Z_eq(joint);
    const int weld_method = joint->weld_component == 1;
    // The components in question as a set: those the connection offers, less those the joint's
    // switches and this load case's member leave out; a compression joint without tension rows
    // computes none of the tension zone.
    int candidates = 0;
    if (resistance_checks || joint->partial_forces || lever_arm_z_eq) {
        candidates = Offered_Set(connection, splice) & ~Bit(9);
        if (joint->manual_components == 1)
            candidates &= set;
        else if (!joint->column_web_panel)
            candidates &= ~Bit(1);
        if (connection == CONNECTION_WELDED && g->column.stiffeners >= 1)
            candidates &= ~Bit(4);
        candidates &= haunch && !one_sided_mirrored ? ~Bit(7) : ~Bit(20);
        if (!bs->thermal_layer)
            candidates &= ~Bit(15);
        if (!((haunch || inclined) && weld_method && !joint->weld_component_off))
            candidates &= ~Bit(19);
        if (!(joint->bolts_shear_bearing && bolted))
            candidates &= ~(Bit(11) | Bit(12));
    }
    if (candidates) {
        s->moment_component_flag = compression_joint_without_tension ? 0 : 1;
        s->any_component_flag = 1;
    }
    if (compression_joint_without_tension)
        candidates &= ~Bits({3, 4, 5, 6, 8, 10});
    int chosen[16];
    int count = 0;
    // Unrolled, the bits are constants.
#pragma GCC unroll 16
    for (const int n : listing_order)
        if (candidates & Bit(n))
            chosen[count++] = n;
    if (printing && level >= 1 &&
        ((s->load_state == 2 && !s->any_component_flag) ||
         (s->load_state == 1 && !s->moment_component_flag))) {
        Write_Oli_Text(list, "%s", prefix);
        Write_Oli_Text(list, "Normalkraftanschluss (%s):", s->load_state == 1 ? "Druck" : "Zug");
        for (int i = 0; i < count; i++)
            Write_Oli_Text(list, "%s %d", i ? "," : "", chosen[i]);
        Write_Oli_Text(list, count ? "\n" : " --\n");
        Add_Oli_Vertical_Space(0.3);
    }

    // 6. Nothing to compute.
    if (count == 0) {
        if (printing) {
            if (level >= 2) {
                Write_Oli_Text(list, "%sEs werden keine Grundkomponenten berechnet %s\n", prefix,
                               Get_Blue_Exclamation_Mark());
                Add_Oli_Vertical_Space(0.3);
            }
            Close_Chapter(list);
        }
        return 0;
    }

    // 7. The components, in list order.
    char failed[64] = "";
    if (printing)
        Chapter_Level++;
    // A run of one combination has no later one to give a kept set-up to.
    if (!component_list && joint->loads.count > 1)
        Begin_Kept_Setups(joint, side, result);
    for (int i = 0; i < count; i++) {
        if (Calc_Basic_Components(chosen[i], joint, side, result, component_list, level, sketch) ==
            0)
            continue;
        const size_t used = std::strlen(failed);
        if (used < 50)
            std::snprintf(failed + used, sizeof failed - used, "%s %d", used ? "," : "", chosen[i]);
        else if (used < 55 && !std::strstr(failed, " ..."))
            std::snprintf(failed + used, sizeof failed - used, " ...");
    }
    End_Kept_Setups();
    if (printing)
        Chapter_Level--;

    // 8. Failed components.
    if (failed[0]) {
        char what[96], line[128];
        std::snprintf(what, sizeof what, "der Grundkomponente(n)%s", failed);
        std::snprintf(line, sizeof line, "Fehler bei Berechnung %s.", what);
        Write_Calculation_Error_Line(list, what);
        if (list)
            Add_Oli_Vertical_Space(0.3);
        if (message) {
            Init_Message();
            Set_Message_Title("Grundkomponenten");
            Fill_Message(line);
            if (!print_components) {
                Fill_Message("*****");
                Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung");
                Fill_Message("des Schalters 'Zwischenergebnisse'");
                Fill_Message("im Modus 'standard' oder 'ausführlich'");
                Fill_Message("in den Druckeinstellungen.");
            }
            Draw_Message();
        }
        if (printing)
            Close_Chapter(list);
        return 1;
    }

    // 9. Components that left no result.
    if (list) {
        int written = 0;
        for (int i = 0; i < count; i++)
            if (!Component_Computed(s, chosen[i])) {
                Write_Oli_Text(list, "%sGrundkomponente %d wurde nicht berechnet %s\n", prefix,
                               chosen[i], Get_Red_Exclamation_Mark());
                written = 1;
            }
        if (written)
            Add_Oli_Vertical_Space(0.3);
    }
    if (printing)
        Close_Chapter(list);

    Row_Assembly_Options o;
    Get_Row_Assembly_Options(joint, side, s, level, print_components, &o);

    // 10. Without resistance checks only the shear resistances of the partial-forces check.
    if (!resistance_checks) {
        if (joint->partial_forces)
            Calc_Joint_Shear_Resistances(&o, joint, side, s, 1, list);
        if (list)
            Close_Chapter(list);
        return 0;
    }

    // 11. Joint resistance.
    int result_code = 0;
    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, Chapter_Level, "Anschlusstragfähigkeit");
        Add_Oli_Vertical_Space(0.3);
        if (level >= 1 && s->beta_j > 0.1) {
            Write_Oli_Text(list, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n", prefix, s->beta_j);
            Add_Oli_Vertical_Space(0.3);
        }
    }
    Chapter_Level++;

    if (g->kind != JOINT_KIND_BEAM_SPLICE && g->column.web_plates >= 1) {
        const Profile_Record *column = &g->column.profile;
        if (Check_Web_Plate(&g->column.web_plate, g->column.a_s, column->t_w, column->d_w,
                            &joint->steel, s->b_eff_t_wc, s->b_eff_c_wc, 0.0, 0, list, 0, 0)) {
            Write_Oli_Text(list, "%s╬HFehler in den Abmessungen des Stegblechs %s\n", prefix,
                           Get_Red_Exclamation_Mark());
            if (list) {
                Add_Oli_Vertical_Space(0.3);
                Close_Chapter(list);
            }
            Chapter_Level--;
            return 1;
        }
    }

    const double z = Calc_Lever_Arm_By_Joint_Type(g, side, s, nullptr, nullptr, nullptr, 0);
    o.lever_arm = z;
    const int compression_only = s->load_state == 1 && !s->moment_component_flag;
    const int n_tension = Rows_In_Tension_Count(o.n_rows);
    const int end_plate = connection == CONNECTION_END_PLATE;
    if (!(end_plate && n_tension == 0 && !compression_only)) {
        if (list) {
            const char *heading = nullptr;
            const int axial_only = compression_only || (s->load_state == 2 && z < 0.001);
            if (compression_only)
                heading = "Drucktragfähigkeit";
            else if (s->load_state == 2 && z < 0.001)
                heading = "Zugtragfähigkeit";
            else if (!o.mnv_path)
                heading = s->load_state == 1   ? "Biege-/Drucktragfähigkeit"
                          : s->load_state == 2 ? "Biege-/Zugtragfähigkeit"
                                               : "Biegetragfähigkeit";
            if (heading) {
                Write_Chapter_Heading(list, Chapter_Level, "%s", heading);
                if (level >= 1)
                    Add_Oli_Vertical_Space(0.3);
            }
            if (level >= 1 && !axial_only)
                Write_Distances(&o, s, z, list);
        }
        if (end_plate) {
            int rows_in_tension = 0, governing = 0;
            if (o.mnv_path && Calc_NMV_Distribution(&o, s, list) != 0) {
                // Without the interaction for this side and load case; the failure stands.
                o.mnv_path = 0;
                result_code = 1;
            }
            if (!o.mnv_path) {
                rows_in_tension = Calc_Bolt_Row_Resistances(&o, s, list, &governing);
                if (rows_in_tension)
                    Print_Bolt_Row_List(&o, s, governing, list);
                Calc_End_Plate_Moment_Resistance(&o, s, rows_in_tension, list);
            }
        } else if (connection == CONNECTION_WELDED) {
            Calc_Welded_Joint_Resistance(&o, s, list);
        } else if (connection == CONNECTION_FLANGE_CLEATS) {
            Calc_Flange_Cleat_Resistance(&o, s, list);
        }
    }

    // 12. Shear.
    const int mnv_done = o.mnv_path;
    if (o.shear_check && bolted && (Component_Computed(s, 11) || Component_Computed(s, 12))) {
        if (list && !mnv_done) {
            Close_Oli_Paragraph(list);
        }
        if (Calc_Bolt_Shear_Resistances(&o, joint, side, s, list))
            result_code = 1;
    }
    Calc_Joint_Shear_Resistances(&o, joint, side, s, 0, list);
    if (!mnv_done)
        Print_Resistance_Summary(s, level, list);

    // 13. End.
    if (result_code) {
        Write_Calculation_Error_Line(list, "der Biegetragfähigkeit");
        if (list)
            Add_Oli_Vertical_Space(0.3);
    }
    if (list)
        Close_Chapter(list);
    Chapter_Level--;
    return result_code;
}
