// Welds of a beam end. The eight lines of an I section (outer and inner flange welds of both
// flanges, the web welds) form the line cross-section of the weld-group check; its slots 0 to 7
// carry the line numbers 1, 2, 4, 8, 6, 3, 5, 7. An inclined flange pushes part of its force
// along the connection plane; those deviation forces are checked per flange on their own.
#include "jointcheck/beam_end_welds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "component/result_memory.h"
#include "fastener/weld.h"
#include "fastener/weld_connection.h"
#include "fastener/weld_group.h"
#include "jointcheck/flange_forces.h"
#include "material/partial_factors.h"
#include "material/steel_plate.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "profile/profile_section_values.h"
#include "base/record_bytes.h"

namespace {

// Slots of the weld group holding the lines 1, 2, 4, 8, 6, 3, 5, 7.
enum {
    LINE_1 = 0,
    LINE_2 = 1,
    LINE_4 = 2,
    LINE_8 = 3,
    LINE_6 = 4,
    LINE_3 = 5,
    LINE_5 = 6,
    LINE_7 = 7
};

// The record holds no weld-group switch: the construction limits and the effective-length rule
// are always applied.
int Weld_Group_Option(const Joint_Record *) {
    return 1;
}
// Nor a limit thickness of the frame-corner butt weld (0: not limited).
double Corner_Butt_Weld_Limit(const Joint_Record *) {
    return 0.0;
}

void Fold_Weld_Utilisation(double *U_sb, double u) {
    if (u < -0.001 || (*U_sb >= -0.001 && u > *U_sb))
        *U_sb = u;
}

void Write_Legend(const Side_Result *r, const char *label, FILE *list) {
    const double a_t = r->welds[0].a, a_w = r->welds[1].a, a_c = r->welds[2].a;
    const int kind = 2;
    const double at = 35.0;
    Set_Oli_Tab_Stops(2, &kind, &at, 1);
    Set_Oli_Text_Style(3);
    if (a_t > 0.1)
        Write_Oli_Text(list,
                       "%sNaht 1:  %sflansch mit Zug außen ╬tNähte 2,3:  %sflansch mit Zug innen\n",
                       Oli_Line_Prefix, label, label);
    if (a_w > 0.1) {
        if (a_t > 0.1 || a_c > 0.1)
            Write_Oli_Text(list, " ╬t");
        else
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
        Write_Oli_Text(list, "Nähte 4,5:  %ssteg beidseitig\n", label);
    }
    if (a_c > 0.1)
        Write_Oli_Text(
            list, "%sNaht 8:  %sflansch mit Druck außen ╬tNähte 6,7:  %sflansch mit Druck innen\n",
            Oli_Line_Prefix, label, label);
    Set_Oli_Text_Style(4);
}

// Deviation forces by the directional method: each inclined flange weld as a weld connection.
// Returns 1 when a flange was verified.
int Check_Deviation_Directional(const Joint_Record *joint, int side, const Side_Result *r,
                                const Steel_Plate *part, double f, FILE *list, int detail,
                                double *U_sb) {
    const Beam_Side_Data *bs = &joint->geometry.side[side];
    const Profile_Record *section = &r->member.joint_profile;
    const Beam_Member_Data *m = &r->member;
    int verified = 0;
    for (int flange = 0; flange < 2; flange++) {
        const Weld *w = &r->welds[flange == 0 ? 0 : 2];
        const double V = flange == 0 ? r->V_bt : r->V_bc;
        if (!(w->a > 0.1 && std::fabs(w->theta - 90.0) > 0.1 && std::fabs(V) > 0.001))
            continue;
        Weld_Connection k;
        Init_Weld_Connection(&k);
        Set_Default_Weld(&k.weld);
        Copy_Weld(w, &k.weld);
        const int butt = w->kind == WELD_BUTT && w->full_penetration;
        if (!butt)
            k.weld.kind = WELD_FILLET;
        const double t_f = flange == 0 ? section->t_fo : section->t_fu;
        const double alpha = (flange == 0 ? m->alpha_b : m->alpha_v) * 0.017453292519943295;
        const double b_f = flange == 0 ? section->b_fo : section->b_fu;
        Init_Steel_Plate(&k.plate_1);
        Copy_Steel_Material(&section->material, &k.plate_1.material);
        k.plate_1.t = t_f * std::cos(alpha);
        k.plate_1.b = b_f;
        Init_Steel_Plate(&k.plate_2);
        if (bs->connection_type == CONNECTION_WELDED &&
            joint->geometry.kind != JOINT_KIND_BEAM_SPLICE)
            Copy_Steel_Plate(part, &k.plate_2);
        else if (bs->connection_type == CONNECTION_WELDED)
            Copy_Steel_Plate(&k.plate_1, &k.plate_2);
        else if (bs->connection_type == CONNECTION_END_PLATE)
            Copy_Steel_Plate(&bs->end_plate, &k.plate_2);
        const double c_f = w->l_w;
        k.weld.l_w = butt ? b_f / 2.0 : (b_f + 2.0 * c_f) / 2.0;
        const double force = flange == 0 ? r->N_bt : (1.0 - f) * r->N_bc;
        k.load_kind = WELD_LOAD_FORCES;
        k.N_Ed = force;
        k.method = WELD_DIRECTIONAL;
        k.checks = 1;
        Partial_Factors factors = joint->factors;
        k.factors = &factors;
        if (list) {
            Write_Oli_Text(list, "%s", Oli_Line_Prefix);
            if (detail >= 1)
                Write_Oli_Text(list, "╬_");
            Write_Oli_Text(list,
                           flange == 0 ? "Schweißnähte Zugflansch" : "Schweißnähte Druckflansch");
            if (detail == 0) {
                Write_Oli_Text(list, ":  ");
            } else {
                Write_Oli_Text(list, "\n");
                const double indent = Get_Oli_Left_Indent();
                if (detail >= 2)
                    Set_Oli_Left_Indent(indent + 0.3);
                if (flange == 0)
                    Write_Oli_Text(list, "%sZugkraft N╬\\b,t╬r = %.1lf kN\n", Oli_Line_Prefix,
                                   force * 0.001);
                else
                    Write_Oli_Text(list, "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n", Oli_Line_Prefix,
                                   force * 0.001);
                if (detail >= 2) {
                    if (butt)
                        Write_Oli_Text(list, "%sdurchgeschweißte Stumpfnaht\n", Oli_Line_Prefix);
                    else
                        Write_Oli_Text(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n",
                                       Oli_Line_Prefix, k.weld.a);
                    Write_Oli_Text(list, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r", Oli_Line_Prefix);
                    if (!butt)
                        Write_Oli_Text(list, " + 2%sc╬\\f╬r", Oli_Multiplication_Dot);
                    Write_Oli_Text(list, ")/2 = %.1lf mm,  Flanschwinkel ┌ = %.1lf°\n", k.weld.l_w,
                                   w->theta);
                    Set_Oli_Left_Indent(indent);
                }
            }
        }
        Check_Weld_Connection(&k, list, std::max(detail - 1, 0), 0, "");
        double u = k.U_max;
        if (!std::isfinite(u) || u >= 999.0)
            u = -1.0;
        Fold_Weld_Utilisation(U_sb, u);
        verified = 1;
    }
    return verified;
}

// Deviation forces by the simplified method against basic component 19 of the flange's zone.
int Check_Deviation_Simplified(const Joint_Record *joint, int side, const Side_Result *r, double f,
                               FILE *list, int detail, double *U_sb) {
    const Joint_Geometry *g = &joint->geometry;
    int verified = 0;
    for (int flange = 0; flange < 2; flange++) {
        const double V = flange == 0 ? r->V_bt : r->V_bc;
        if (!(std::fabs(V) >= 0.001))
            continue;
        const double F_Ed = flange == 0 ? r->N_bt : (1.0 - f) * r->N_bc;
        const int zone = flange == 0 ? 1 : 2;
        const double F_Rd = Select_Governing_Flange_Resistance(19, zone, g, side, r, nullptr, 0);
        if (!(F_Ed > 0.001 && F_Rd > 0.001))
            continue;
        double u = F_Ed / F_Rd;
        if (u > 1.0 && u < 1.001)
            u = 1.0;
        Fold_Weld_Utilisation(U_sb, u);
        verified = 1;
        if (!list)
            continue;
        Write_Oli_Text(list, "%s%s", Oli_Line_Prefix,
                       flange == 0 ? "Zugflansch: " : "Druckflansch: ");
        if (detail >= 1) {
            Select_Governing_Flange_Resistance(19, zone, g, side, r, list, 0);
            Write_Oli_Text(list, ",  ");
            Write_Oli_Text(list, "F╬\\%sEd╬r", "");
            if (detail >= 2)
                Write_Oli_Text(list, flange == 0 ? " = N╬\\b,t╬r" : " = N╬\\b,c╬r");
            Write_Oli_Text(list, " = %.2lf kN\n%s", (flange == 0 ? r->N_bt : r->N_bc) * 0.001,
                           Oli_Line_Prefix);
        }
        Write_Oli_Text(
            list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U╬\\w,f╬r = %.3lf  %s  1  %s\n",
            F_Ed * 0.001, Get_Comparison_Sign(F_Ed, F_Rd), F_Rd * 0.001, u,
            Get_Comparison_Sign(u, 1.0), u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    }
    return verified;
}

// The weld group of a side before its forces: lines, throats, lengths, the plate and the
// profile prepared for it. 0, or 1 when the welds of a welded splice broke their limits (the
// side is then marked as not verifiable; the limits' lines are in the list).
int Set_Up_Weld_Group(const Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                      Weld_Group_Check *out) {
    Weld_Group_Check &group = *out;
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    Side_Result *r = &result->side[side];
    const Profile_Record *section = &r->member.joint_profile;
    const int connection = bs->connection_type;
    const double a_t = r->welds[0].a, a_w = r->welds[1].a, a_c = r->welds[2].a;

    Init_Weld_Group_Check(&group);
    group.check_mode = joint->checks_active ? 1 : 0;
    group.gamma_M2 = joint->factors.gamma_M2;
    group.directional = joint->weld_component == 1 ? 0 : 1;
    Copy_Profile_Record(section, &group.profile);
    const int lines[8] = {1, 2, 4, 8, 6, 3, 5, 7};
    for (int i = 0; i < 8; i++)
        group.numbers[i] = lines[i];
    group.a[LINE_1] = group.a[LINE_2] = group.a[LINE_3] = a_t;
    group.a[LINE_4] = group.a[LINE_5] = a_w;
    group.a[LINE_8] = group.a[LINE_6] = group.a[LINE_7] = a_c;
    group.kind = WELD_FILLET;

    double s_o = 0.0, s_u = 0.0, r2 = 0.0;
    Get_Profile_Weld_Legs(section, &s_o, &s_u, &r2);
    double bound = 1e30; // width of the part the flanges are welded to
    int first_flag = !Weld_Group_Option(joint), second_flag = !Weld_Group_Option(joint);
    const double t_limit = Corner_Butt_Weld_Limit(joint);

    if (connection == CONNECTION_WELDED && g->kind != JOINT_KIND_BEAM_SPLICE) {
        const Profile_Record *column = &g->column.profile;
        Init_Steel_Plate(&group.plate);
        Copy_Steel_Material(&column->material, &group.plate.material);
        group.plate.t = column->t_fu;
        group.plate.b = column->b_fo;
        Prepare_Steel_Plate(&group.plate, nullptr, 0, 0, "");
        bound = column->b_fo;
        group.theta = 90.0;
        if (g->kind == JOINT_KIND_FRAME_CORNER &&
            (g->corner_variant == 1 || g->corner_variant == 2)) {
            const Profile_Record *own = g->corner_variant == 1 ? section : column;
            if (!r->mirrored) {
                double t = own->t_fo;
                if (t_limit > 0.001 && t_limit < t)
                    t = t_limit;
                group.a[LINE_1] = t;
                group.a[LINE_2] = group.a[LINE_3] = 0.0;
            } else {
                double t = own->t_fu;
                if (t_limit > 0.001 && t_limit < t)
                    t = t_limit;
                group.a[LINE_8] = t;
                group.a[LINE_6] = group.a[LINE_7] = 0.0;
            }
            first_flag = second_flag = 1;
        }
    } else if (connection == CONNECTION_WELDED) {
        // Welded splice: the other beam, or the intermediate plate between the two.
        Init_Steel_Plate(&group.plate);
        Copy_Steel_Material(&section->material, &group.plate.material);
        group.plate.t = std::max({section->t_w, section->t_fo, section->t_fu});
        Prepare_Steel_Plate(&group.plate, nullptr, 0, 0, "");
        first_flag = 1;
        if (g->intermediate_plate.t > 0.1) {
            Copy_Steel_Plate(&g->intermediate_plate, &group.plate);
            group.profile.b_fo = std::min(group.profile.b_fo, g->intermediate_plate.b);
            group.profile.b_fu = std::min(group.profile.b_fu, g->intermediate_plate.b);
            group.profile.kind = 0;
            Prepare_Profile(&group.profile, nullptr, 0, "");
            group.theta = 90.0;
        } else {
            group.kind = WELD_BUTT;
            group.theta = 0.0;
            const int sub_kind = bs->weld_sides;
            if (sub_kind == 1) {
                group.a[LINE_2] = group.a[LINE_3] = group.a[LINE_6] = group.a[LINE_7] = 0.0;
                group.a[LINE_4] = group.a[LINE_5] = a_w / 2.0;
            } else if (sub_kind == 0) {
                group.a[LINE_2] = group.a[LINE_3] = group.a[LINE_6] = group.a[LINE_7] = 0.0;
            } else if (Weld_Group_Option(joint)) {
                Weld welds[3];
                for (int k = 0; k < 3; k++)
                    Copy_Weld(&r->welds[k], &welds[k]);
                const double t[3] = {section->t_fo, section->t_w, section->t_fu};
                const char *names[3] = {"Nähte 1,2,3: ", "Nähte 4,5: ", "Nähte 6,7,8: "};
                int failed = 0;
                for (int k = 0; k < 3; k++)
                    if (welds[k].a > 0.1 && Check_Weld_Limits(&welds[k], group.plate.t, t[k], 0, 0,
                                                              list, 0, names[k], 1))
                        failed = 1;
                if (failed) {
                    if (list)
                        Add_Oli_Vertical_Space(0.3);
                    return 1;
                }
            }
        }
    } else if (connection == CONNECTION_END_PLATE) {
        Copy_Steel_Plate(&bs->end_plate, &group.plate);
        group.profile.b_fo = std::min(group.profile.b_fo, bs->end_plate.b);
        group.profile.b_fu = std::min(group.profile.b_fu, bs->end_plate.b);
        group.profile.kind = 0;
        Prepare_Profile(&group.profile, nullptr, 0, "");
        group.theta = 90.0;
    } else {
        group.theta = 90.0;
    }
    group.no_limits = first_flag;
    group.no_effective_length = second_flag;

    // Lengths of the flange lines, bounded by the part's width.
    const Profile_Record *p = &group.profile;
    group.lengths[LINE_1] = std::min(p->b_fo, bound);
    group.lengths[LINE_2] = group.lengths[LINE_3] =
        (std::min(p->b_fo - 2.0 * r2, bound) - p->t_w) / 2.0 - s_o;
    group.lengths[LINE_8] = std::min(p->b_fu, bound);
    group.lengths[LINE_6] = group.lengths[LINE_7] =
        (std::min(p->b_fu - 2.0 * r2, bound) - p->t_w) / 2.0 - s_u;
    for (int i = 0; i < 8; i++)
        if (group.lengths[i] <= 0.1 && i != LINE_4 && i != LINE_5)
            group.a[i] = 0.0; // nothing left of the line to weld
    return 0;
}

// Only the welds of a welded splice without an intermediate plate, welded on both sides,
// write their limits into the list while the group is set up.
bool Set_Up_Writes(const Joint_Record *joint, int side) {
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    return bs->connection_type == CONNECTION_WELDED && g->kind == JOINT_KIND_BEAM_SPLICE &&
           !(g->intermediate_plate.t > 0.1) && bs->weld_sides != 0 && bs->weld_sides != 1 &&
           Weld_Group_Option(joint);
}

// The set-up of a side's weld group depends on the joint record, the side's section, its
// throats and its mirroring, not on the forces: a run keeps the groups it has set up. The
// stored inputs are everything Set_Up_Weld_Group reads (the profile's and plates'
// preparation also reads the plastic-moduli switch, and the catalogue, materials and national
// annex, which stay for a run: the component result memory's switch and epoch bound it).
struct Set_Up_Entry {
    Profile_Record section, column;
    Steel_Plate intermediate_plate, end_plate;
    double a[3], gamma_M2;
    int mirrored, connection, weld_sides, kind, corner_variant, checks_active, weld_component,
        plastic;
    Weld_Group_Check group;
    // The mark of the group's lines the weld-group check kept (0 for none), for the contact
    // share and the level it was checked with.
    unsigned weld_mark;
    double mark_share;
    int mark_level;
};

struct Set_Up_Memory : Run_Memory_Slots {
    enum { SLOTS = 8 };
    Set_Up_Entry entry[SLOTS];
};

Set_Up_Memory set_up_memory;

bool Same_Set_Up(const Set_Up_Entry &e, const Joint_Record *joint, int side, const Side_Result *r,
                 int plastic) {
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    const double a[3] = {r->welds[0].a, r->welds[1].a, r->welds[2].a};
    return e.plastic == plastic && e.mirrored == r->mirrored &&
           std::memcmp(e.a, a, sizeof a) == 0 && e.connection == bs->connection_type && e.weld_sides == bs->weld_sides &&
           e.kind == g->kind && e.corner_variant == g->corner_variant &&
           e.checks_active == joint->checks_active && e.weld_component == joint->weld_component &&
           std::memcmp(&e.gamma_M2, &joint->factors.gamma_M2, sizeof e.gamma_M2) == 0 &&
           std::memcmp(&e.section, &r->member.joint_profile, sizeof e.section) == 0 &&
           std::memcmp(&e.column, &g->column.profile, sizeof e.column) == 0 &&
           std::memcmp(&e.intermediate_plate, &g->intermediate_plate,
                       sizeof e.intermediate_plate) == 0 &&
           std::memcmp(&e.end_plate, &bs->end_plate, sizeof e.end_plate) == 0;
}

// The side's group as the run's memory keeps it, null when it has not kept it (or keeps
// none: with a list, for a set-up that writes, while the memory is off).
Set_Up_Entry *Kept_Set_Up(const Joint_Record *joint, int side, const Load_Case_Result *result,
                          FILE *list) {
    Set_Up_Memory &m = set_up_memory;
    if (list || Set_Up_Writes(joint, side) || !m.Usable())
        return nullptr;
    const Side_Result *r = &result->side[side];
    const int plastic = Get_Plastic_Moduli_Flag();
    for (int i = 0; i < m.used; i++)
        if (Same_Set_Up(m.entry[i], joint, side, r, plastic))
            return &m.entry[i];
    return nullptr;
}

// The side's group set up, from its kept set-up where there is one (see Kept_Set_Up), else
// afresh and then kept where the memory keeps it; *entry gets the kept set-up or null.
int Remembered_Set_Up(const Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                      Set_Up_Entry *kept, Weld_Group_Check *group, Set_Up_Entry **entry) {
    *entry = kept;
    if (kept) {
        // The lines' extreme stresses, the results of a group in line mode, are neither
        // written nor read by a group that checks its welds: they stay uncopied.
        const size_t read =
            kept->group.check_mode >= 0 ? offsetof(Weld_Group_Check, sigma_max) : sizeof *group;
        Copy_Record_Bytes(group, &kept->group, read);
        return 0;
    }
    Set_Up_Memory &m = set_up_memory;
    if (list || Set_Up_Writes(joint, side) || !m.Usable())
        return Set_Up_Weld_Group(joint, side, result, list, group);
    const Side_Result *r = &result->side[side];
    const int plastic = Get_Plastic_Moduli_Flag();
    if (Set_Up_Weld_Group(joint, side, result, list, group))
        return 1;
    const int at = m.Take_Slot(Set_Up_Memory::SLOTS);
    Set_Up_Entry &e = m.entry[at];
    const Joint_Geometry *g = &joint->geometry;
    const Beam_Side_Data *bs = &g->side[side];
    std::memcpy(static_cast<void *>(&e.section), &r->member.joint_profile, sizeof e.section);
    std::memcpy(static_cast<void *>(&e.column), &g->column.profile, sizeof e.column);
    std::memcpy(static_cast<void *>(&e.intermediate_plate), &g->intermediate_plate,
                sizeof e.intermediate_plate);
    std::memcpy(static_cast<void *>(&e.end_plate), &bs->end_plate, sizeof e.end_plate);
    for (int k = 0; k < 3; k++)
        e.a[k] = r->welds[k].a;
    std::memcpy(&e.gamma_M2, &joint->factors.gamma_M2, sizeof e.gamma_M2);
    e.mirrored = r->mirrored;
    e.connection = bs->connection_type;
    e.weld_sides = bs->weld_sides;
    e.kind = g->kind;
    e.corner_variant = g->corner_variant;
    e.checks_active = joint->checks_active;
    e.weld_component = joint->weld_component;
    e.plastic = plastic;
    std::memcpy(static_cast<void *>(&e.group), group, sizeof *group);
    e.weld_mark = 0;
    *entry = &e;
    return 0;
}

} // namespace

int Check_Beam_End_Welds(const Joint_Record *joint, int side, Load_Case_Result *result,
                         const char *label, FILE *list, int detail, int sketch) {
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    detail = std::clamp(detail, 0, 2);
    label = label ? label : "Träger";
    const Beam_Side_Data *bs = &joint->geometry.side[side];
    Side_Result *r = &result->side[side];
    int status = 0;

    if (list && detail >= 1)
        Write_Legend(r, label, list);

    const double f = std::clamp(bs->side_value_5, 0.0, 0.75);
    // A kept set-up checked before with this contact share at this level: its group's record
    // before the forces is the one its lines were kept for, which the weld-group check takes
    // by their mark, without a copy of the group.
    Set_Up_Entry *kept = Kept_Set_Up(joint, side, result, list);
    int quiet = -1;
    double U_max = 0.0;
    if (kept && kept->weld_mark && kept->mark_level == detail &&
        std::memcmp(&kept->mark_share, &f, sizeof f) == 0) {
        double forces[6];
        for (int i = 0; i < 6; i++)
            forces[i] = kept->group.forces[i];
        forces[WG_N] = -r->N_d;
        forces[WG_M_Y] = -r->M_d;
        forces[WG_V_Z] = r->V_d;
        quiet = Check_Marked_Weld_Group_Quietly(kept->weld_mark, detail, 0, forces, &U_max);
    }
    Weld_Group_Check group;
    const Steel_Plate *plate = nullptr;
    if (quiet >= 0) {
        status = quiet;
        plate = &kept->group.plate;
    } else {
        Set_Up_Entry *entry = nullptr;
        if (Remembered_Set_Up(joint, side, result, list, kept, &group, &entry)) {
            r->U_sb = -1.0;
            Fold_Governing_Value(&r->U, r->U_sb);
            Fold_Governing_Value(&result->U_max, r->U);
            return 1;
        }
        group.contact_share = f;
        group.forces[WG_N] = -r->N_d;
        group.forces[WG_M_Y] = -r->M_d;
        group.forces[WG_V_Z] = r->V_d;
        if (Check_Weld_Group(&group, list, detail, 0, sketch, 0))
            status = 1;
        if (entry) {
            entry->weld_mark = Last_Kept_Weld_Group_Mark();
            entry->mark_share = f;
            entry->mark_level = detail;
        }
        U_max = group.U_max;
        plate = &group.plate;
    }
    double U_sb = std::isfinite(U_max) ? U_max : -1.0;

    if (std::fabs(r->V_bt) > 0.001 || std::fabs(r->V_bc) > 0.001) {
        int verified;
        if (joint->weld_component == 1) {
            if (list && detail >= 1)
                Write_Oli_Text(list,
                               "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n",
                               Oli_Line_Prefix);
            verified = Check_Deviation_Simplified(joint, side, r, f, list, detail, &U_sb);
        } else {
            if (list && detail >= 1)
                Write_Oli_Text(list,
                               "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n",
                               Oli_Line_Prefix);
            verified =
                Check_Deviation_Directional(joint, side, r, plate, f, list, detail, &U_sb);
        }
        if (!verified && list)
            Write_Oli_Text(list,
                           "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
    }
    r->U_sb = U_sb;
    if (U_sb < -0.001)
        status = 1;
    Fold_Governing_Value(&r->U, U_sb);
    Fold_Governing_Value(&result->U_max, r->U);
    return status;
}
