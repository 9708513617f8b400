/*
 * Turns stored joint input into consistent data for the calculation, working in place. Members and
 * columns first go through profile preparation; then switches that do not fit the profile are
 * cleared, plates and welds are completed, and for members a separate section at the joint is
 * derived. Processing goes on after a failed step, so later findings are reported as well. On
 * record level, options first return to standard values when advanced settings are off; then
 * common steel and fasteners are spread over the parts, which depends on the dimensions set
 * before.
 */
#include "joint/joint_prepare.h"

#include <algorithm>
#include <cmath>

#include "fastener/fastener_prepare.h"
#include "joint/component_rules.h"
#include "joint/joint_side_geometry.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "widgets/message.h"

namespace {

constexpr double Least_Weld = 3.0;

// Profile types that may carry stiffeners and web plates; the callers switch these off for any
// other type.
bool _Is_Double_T(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// Effective welds below 3 mm are raised; 0 (not given) stays.
void _Least_Weld(double *a, FILE *list, const char *prefix, const char *symbol) {
    if (*a > 0.01 && *a < Least_Weld) {
        *a = Least_Weld;
        if (list)
            Write_Oli_Text(list,
                           "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf "
                           "mm gesetzt.\n",
                           Oli_Line_Prefix, prefix, symbol, Least_Weld, symbol, Least_Weld);
    }
}

// Supplementary web plate of a member or the column: least weld, material for the plate's
// thickness over the straight web depth, then its construction rules. The rules count as a
// failure only when the dimension check is on; at level 2 every rule is listed.
int _Prepare_Web_Plate(Steel_Plate *plate, double *a_s, const Profile_Record *p,
                       int dimension_check, FILE *list, int level, int messages) {
    int result = 0;
    _Least_Weld(a_s, list, "Stegblech: ", "s");
    plate->b = 0.0;
    // A working copy takes the default thickness and the straight web depth, so the steel is
    // prepared with real dimensions while the stored plate keeps its own thickness. The prepared
    // material alone is copied back. The weld must be raised before this, because it enters the
    // web depth.
    Steel_Plate work;
    Init_Steel_Plate(&work);
    Copy_Steel_Plate(plate, &work);
    if (work.t < 0.1)
        work.t = p->t_w;
    work.b = Calc_Straight_Web_Depth(p, *a_s, work.t);
    if (Prepare_Steel_Plate(&work, list, messages, 97, "Stegblech: ") != 0)
        result = 1;
    Copy_Steel_Material(&work.material, &plate->material);
    if (Check_Web_Plate(plate, *a_s, p->t_w, p->d_w, &p->material, 0.0, 0.0, 0.0,
                        dimension_check ? 1 : 0, list, messages, level >= 2 ? 1 : 0) != 0)
        result = 1;
    return result;
}

// Length of a stiffener between the flanges, with its full-depth flag.
int _Stiffener_Length(Steel_Plate *s, double d, double c) {
    // A length above d, or within c of it, is stretched to d and flagged as full depth. With d =
    // 244 and c = 20, a length of 230 exceeds 224.001 and becomes 244 with flag 1, while 200 stays
    // with flag 0. A length of 0 or less stands for full depth and is left as it is.
    if (s->l > 0.1) {
        if (s->l > d || s->l > d - c + 0.001)
            s->l = d;
        if (2.0 * c > s->l)
            s->l = 0.0;
        return s->l > d - 0.1;
    }
    return s->l <= 0.0 ? 1 : 0;
}

} // namespace

// Prepares one beam side, or a column treated as a member when column_mode comes with a column
// profile. Haunch input is settled first, using the prepared profile; stiffeners, web plate and
// splice plate follow with the restored one; the joint section comes last because it needs the
// final haunch values. The result is 1 after a failed step and 0 for a null side.
int Prepare_Member_Data(Beam_Side_Data *side, int web_plate_argument, int column_mode,
                        const Profile_Record *column_profile, FILE *list, int web_plate_level,
                        int messages) {
    if (!side)
        return 0;
    Beam_Member_Data *m = &side->member;
    int result = 0;
    m->inclined = std::fabs(m->alpha_b) > 0.1;
    m->haunched = std::fabs(m->alpha_v - m->alpha_b) > 0.1;
    if (column_mode && column_profile)
        Copy_Profile_Record(column_profile, &m->profile);
    // Keeps the profile as it was before preparation. The copy must come after the column profile
    // is taken over, or column mode would later bring back the wrong profile.
    Profile_Record kept;
    Init_Profile_Record(&kept);
    Copy_Profile_Record(&m->profile, &kept);
    const char *member_prefix = column_mode ? "Stütze: " : "Träger: ";
    if (Prepare_Profile(&m->profile, list, messages, member_prefix) != 0)
        result = 1;
    const Profile_Record *p = &m->profile;
    if (!_Is_Double_T(p->type)) {
        m->stiffeners = 0;
        m->web_plates = 0;
        m->haunched = 0;
        m->inclined = 0;
        m->alpha_v = m->alpha_b;
        if (m->L_v < 0.001)
            m->double_sided_haunch = 0;
    } else if (m->L_v < 0.001) {
        m->alpha_v = m->alpha_b;
        m->double_sided_haunch = 0;
        m->haunched = 0;
    } else if (m->haunched) {
        // The haunched flag already means a difference of more than 0.1 degrees in size, so a
        // value below 0.001 is a negative one: alpha_v 5 and alpha_b 10 give -5. The haunch is
        // then dropped, which does not count as a failure.
        const double diff = m->alpha_v - m->alpha_b;
        if (diff < 0.001) {
            if (messages)
                Show_Box_Message("Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = "
                                 "%.1lf < 0)\nDie Voute wird ignoriert!",
                                 m->alpha_v, m->alpha_b, diff);
            if (list)
                Write_Oli_Text(list,
                               "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf "
                               "= %.1lf < 0)  ê  Die Voute wird ignoriert %s\n",
                               Oli_Line_Prefix, member_prefix, m->alpha_v, m->alpha_b, diff,
                               Get_Blue_Exclamation_Mark());
            m->double_sided_haunch = 0;
            m->haunched = 0;
            m->alpha_v = m->alpha_b;
        } else {
            if (m->double_sided_haunch && m->inclined)
                m->double_sided_haunch = 0;
            // On a rolled member, missing haunch dimensions come from the web and the lower
            // flange, and entered ones stay. On a welded member they are overwritten at each call,
            // weld and radius included, so entered values have no effect there.
            if (p->rolled) {
                if (m->t_w_v < 0.1)
                    m->t_w_v = p->t_w;
                if (m->b_f_v < 0.1)
                    m->b_f_v = p->b_fu;
                if (m->t_f_v < 0.1)
                    m->t_f_v = p->t_fu;
            } else {
                m->rolled_haunch = 0;
                m->t_w_v = p->t_w;
                m->b_f_v = p->b_fu;
                m->t_f_v = p->t_fu;
                m->a_v = p->a_u;
                m->r_v = p->r;
            }
            // These comparisons need the list: without it neither the texts are written nor
            // Ec3_Condition_Flag is set. A haunch on both sides is measured against the larger of
            // the two flanges. The findings do not change the result.
            if (list) {
                const char *whose = column_mode ? "Stützen" : "Träger";
                const double t = m->double_sided_haunch ? std::max(p->t_fu, p->t_fo) : p->t_fu;
                const double b = m->double_sided_haunch ? std::max(p->b_fu, p->b_fo) : p->b_fu;
                if (t - 0.001 > m->t_f_v) {
                    Write_Oli_Text(list,
                                   "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < %sflanschdicke "
                                   "t╬\\f,b╬r = %.1lf mm  %s\n",
                                   Oli_Line_Prefix, m->t_f_v, whose, t, Get_Ec3_Condition_Mark());
                    Ec3_Condition_Flag = 1;
                }
                if (b - 0.001 > m->b_f_v) {
                    Write_Oli_Text(list,
                                   "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < %sflanschbreite "
                                   "b╬\\f,b╬r = %.1lf mm  %s\n",
                                   Oli_Line_Prefix, m->b_f_v, whose, b, Get_Ec3_Condition_Mark());
                    Ec3_Condition_Flag = 1;
                }
                if (p->t_w - 0.001 > m->t_w_v) {
                    Write_Oli_Text(list,
                                   "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < %sstegdicke "
                                   "t╬\\w,b╬r = %.1lf mm  %s\n",
                                   Oli_Line_Prefix, m->t_w_v, whose, p->t_w,
                                   Get_Ec3_Condition_Mark());
                    Ec3_Condition_Flag = 1;
                }
                if (diff > 45.001) {
                    Write_Oli_Text(list,
                                   "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°  "
                                   "%s\n",
                                   Oli_Line_Prefix, diff, Get_Ec3_Condition_Mark());
                    Ec3_Condition_Flag = 1;
                }
            }
        }
    }
    m->diagonal.b = 0.0;
    m->diagonal.l = 0.0;
    // Undoes the changes of Prepare_Profile in the stored member profile. p points to that same
    // record, so everything from here on, the joint section too, starts from the profile as it
    // came in.
    Copy_Profile_Record(&kept, &m->profile);
    p = &m->profile;
    if (m->stiffeners >= 1) {
        const double d = p->h - p->t_fo - p->t_fu;
        m->full_depth_stiffener = _Stiffener_Length(&m->stiffener, d, m->c_st);
        const double limit = Calc_Clear_Web_Offset(p);
        if (m->stiffener.b > 0.1 && m->stiffener.b > limit) {
            m->stiffener.b = limit;
            if (messages)
                Show_Box_Message("%s", "Träger: Breite der Stegsteife geändert\n");
        }
        if (Prepare_Steel_Plate(&m->stiffener, list, messages, 65, "Trägerrippe: ") != 0)
            result = 1;
        _Least_Weld(&m->a_st_f, list, "Trägerrippe: ", "st,f");
        _Least_Weld(&m->a_st_w, list, "Trägerrippe: ", "st,w");
        // Value 2 adds diagonals to the stiffeners. They take the stiffener's steel after it was
        // prepared, and their width and length were cleared above so that old values do not carry
        // over.
        if (m->stiffeners == 2) {
            Copy_Steel_Material(&m->stiffener.material, &m->diagonal.material);
            if (Prepare_Steel_Plate(&m->diagonal, list, messages, 65,
                                    "Diagonalsteifen (Träger): ") != 0)
                result = 1;
        }
    }
    if (m->web_plates >= 1 && _Prepare_Web_Plate(&m->web_plate, &m->a_s, p, web_plate_argument,
                                                 list, web_plate_level, messages) != 0)
        result = 1;
    if (m->end_plate_splice) {
        m->splice_plate.b = std::max(p->b_fo, p->b_fu);
        m->splice_plate.l = p->h;
        if (Prepare_Steel_Plate(&m->splice_plate, list, messages, 113,
                                "Stirnblech im Träger: ") != 0)
            result = 1;
        // The bolt row at splice_e_o + splice_p has to lie inside the plate, whose length was just
        // set to the profile height. With a height of 300, 50 + 200 passes, while 50 + 250 lands
        // on the edge, exceeds 299.999 and fails.
        if (m->splice_e_o + m->splice_p > m->splice_plate.l - 0.001) {
            if (list)
                Write_Oli_Text(list, "%sEine Schraubenreihe befindet sich außerhalb des "
                                     "Stirnblechs!\n",
                               Oli_Line_Prefix);
            if (messages)
                Show_Box_Message("%s", "Schraubenreihe außerhalb des Stirnblechs!");
            result = 1;
        }
    }
    // A haunch on one side turns the section to the mean of both angles, so 0 and 10 degrees give
    // 5. A haunch on both sides leaves the member's own angle.
    if (m->double_sided_haunch)
        m->section_angle = m->alpha_b;
    else if (std::fabs(m->alpha_v - m->alpha_b) > 0.1 && m->L_v > 0.1)
        m->section_angle = (m->alpha_v + m->alpha_b) / 2.0;
    else
        m->section_angle = m->alpha_b;
    Profile_Record *j = &m->joint_profile;
    Copy_Profile_Record(p, j);
    const bool haunched = m->haunched && !column_mode;
    if (m->inclined || haunched) {
        // An inclined member is cut obliquely, so its height and flange thicknesses grow by 1 /
        // cos: a height of 270 at 10 degrees becomes about 274.2. Widths and web thickness do not
        // change.
        if (m->inclined) {
            const double c = std::cos(m->alpha_b * M_PI / 180.0);
            j->kind = PROFILE_KIND_PARAMETRISED;
            j->h /= c;
            j->t_fo /= c;
            j->t_fu /= c;
        }
        if (haunched) {
            j->kind = PROFILE_KIND_PARAMETRISED;
            // The haunch adds its height once, or twice when it is on both sides, and its flange
            // replaces the lower one. The flange thickness is divided by the cosine of alpha_v, so
            // 14 at 30 degrees gives about 16.2; this overwrites the value from the inclination
            // step. The web takes the thinner of the two thicknesses.
            const double h_v = Calc_Haunch_Height(m->L_v, m->alpha_b, m->alpha_v, nullptr);
            const double c_v = std::cos(m->alpha_v * M_PI / 180.0);
            // For a rolled haunch the radius divided by the square root of 2 serves as weld size:
            // 21 gives about 14.8.
            const double weld = m->rolled_haunch ? m->r_v * 0.7071067811865475 : m->a_v;
            j->h += m->double_sided_haunch ? 2.0 * h_v : h_v;
            j->b_fu = m->b_f_v;
            j->t_fu = m->t_f_v / c_v;
            j->t_w = std::min(j->t_w, m->t_w_v);
            if (m->double_sided_haunch) {
                j->b_fo = m->b_f_v;
                j->t_fo = m->t_f_v / c_v;
                j->a_o = weld;
                j->a_u = weld;
            } else if (!p->rolled) {
                j->a_u = weld;
            }
        }
        if (Prepare_Profile(j, list, messages, "Träger: ") != 0)
            result = 1;
    }
    return result;
}

// Column counterpart of the member preparation, without haunch and joint section. Unlike there,
// the prepared profile stays in place.
int Prepare_Column_Data(Column_Data *c, int web_plate_argument, FILE *list, int web_plate_level,
                        int messages) {
    if (!c)
        return 0;
    int result = 0;
    if (Prepare_Profile(&c->profile, list, messages, "Stütze: ") != 0)
        result = 1;
    const Profile_Record *p = &c->profile;
    // Derived values are cleared before the profile type is tested, so a column that returns early
    // carries none from a previous call.
    c->full_depth_stiffener = 0;
    c->diagonal_marker = 0;
    c->alpha_d = 0.0;
    c->diagonal.b = 0.0;
    c->diagonal.l = 0.0;
    if (!_Is_Double_T(p->type)) {
        c->web_plates = 0;
        c->stiffeners_at_all_flanges = 0;
        c->stiffeners = 0;
        return result;
    }
    if (c->stiffeners >= 1) {
        const double d = p->h - p->t_fo - p->t_fu;
        c->full_depth_stiffener = _Stiffener_Length(&c->stiffener, d, c->c_st);
        const double limit = Calc_Clear_Web_Offset(p);
        if (c->stiffener.b > 0.1 && c->stiffener.b > limit) {
            c->stiffener.b = limit;
            if (messages)
                Show_Box_Message("%s", "Stütze: Breite der Stegsteife geändert\n");
        }
        if (Prepare_Steel_Plate(&c->stiffener, list, messages, 65, "Stegsteifen: ") != 0)
            result = 1;
        _Least_Weld(&c->a_st_f, list, "Stegsteifen: ", "st,f");
        _Least_Weld(&c->a_st_w, list, "Stegsteifen: ", "st,w");
        if (c->stiffeners == 2) {
            Copy_Steel_Material(&c->stiffener.material, &c->diagonal.material);
            if (Prepare_Steel_Plate(&c->diagonal, list, messages, 65, "Diagonalsteifen: ") != 0)
                result = 1;
        }
    }
    if (c->web_plates >= 1 && _Prepare_Web_Plate(&c->web_plate, &c->a_s, p, web_plate_argument,
                                                 list, web_plate_level, messages) != 0)
        result = 1;
    return result;
}

// Gives the parts the common steel for their own thickness and the common fastener, each if the
// record asks for it. The return value is the uniform_fastener switch and says nothing about
// success.
int Prepare_Joint_Materials(Joint_Record *r) {
    if (!r)
        return 0;
    Joint_Geometry *g = &r->geometry;
    Refresh_Partial_Factors(&r->factors);
    const bool right = g->sides != JOINT_SIDE_LEFT;
    const bool left = g->sides != JOINT_SIDE_RIGHT;
    if (r->uniform_steel) {
        const Steel_Material *steel = &r->steel;
        Prepare_Steel_Material(&r->steel, 0.0, nullptr, 0, nullptr);
        auto plate = [steel](Steel_Plate *pl, double t) {
            Set_Steel_Material_For_Thickness(steel, &pl->material, t);
        };
        Column_Data *c = &g->column;
        Set_Steel_Material_For_Thickness(steel, &c->profile.material,
                                         Get_Profile_Max_Thickness(&c->profile));
        plate(&c->web_plate, c->web_plate.t < 0.001 ? c->profile.t_w : c->web_plate.t);
        plate(&c->stiffener, c->stiffener.t);
        plate(&c->diagonal, c->diagonal.t);
        for (int i : {0, 2}) {
            Splice_Plate_Set *set = &g->splice[i];
            // Outer and inner plates of one set share the steel values of the thicker plate: 20
            // and 25 both get those for 25. Inner plates that are switched off do not count.
            double t = set->outer_plate.t;
            if (set->has_inner_plates)
                t = std::max(t, set->inner_plate.t);
            plate(&set->outer_plate, t);
            plate(&set->inner_plate, t);
        }
        plate(&g->splice[1].outer_plate, g->splice[1].outer_plate.t);
        for (int i = 0; i < 2; i++) {
            if ((i == 0 && !right) || (i == 1 && !left))
                continue;
            Beam_Side_Data *s = &g->side[i];
            Beam_Member_Data *m = &s->member;
            Set_Steel_Material_For_Thickness(steel, &m->profile.material,
                                             Get_Profile_Max_Thickness(&m->profile));
            plate(&m->web_plate, m->web_plate.t);
            plate(&m->stiffener, m->stiffener.t);
            plate(&m->diagonal, m->diagonal.t);
            plate(&m->splice_plate, m->splice_plate.t);
            plate(&s->packing_plate, s->packing_plate.t);
            plate(&s->end_plate, s->end_plate.t);
            Set_Steel_Material_For_Thickness(steel, &s->cleat_angle.material,
                                             Get_Profile_Max_Thickness(&s->cleat_angle));
            plate(&s->rib_plate, s->rib_plate.t);
        }
        // Without a thickness the upper flange of side[0] is used; this takes effect after
        // Normalize_Joint_Record has set the thickness to 0.
        plate(&g->tension_plate, g->tension_plate.t < 0.001 ? g->side[0].member.profile.t_fo
                                                            : g->tension_plate.t);
        plate(&g->intermediate_plate, g->intermediate_plate.t);
    }
    if (r->uniform_fastener) {
        // The common fastener must be prepared before it is copied, since the sides and splice
        // sets receive its finished values. The splice sets get it regardless of the sides in use.
        Prepare_Fastener(&r->fastener, nullptr, 0);
        if (right)
            Copy_Fastener(&r->fastener, &g->side[0].fastener);
        if (left)
            Copy_Fastener(&r->fastener, &g->side[1].fastener);
        for (Splice_Plate_Set &set : g->splice) {
            Copy_Fastener(&r->fastener, &set.left_bolts.fastener);
            Copy_Fastener(&r->fastener, &set.right_bolts.fastener);
        }
    }
    g->print_uniform_steel = r->uniform_steel;
    g->print_uniform_fastener = r->uniform_fastener;
    return r->uniform_fastener;
}

// With advanced settings off, the options below go back to fixed values whatever was stored; with
// them on, the record keeps its options. Materials are refreshed in both cases.
void Normalize_Joint_Record(Joint_Record *r) {
    if (!r)
        return;
    Joint_Geometry *g = &r->geometry;
    if (r->advanced_settings == 0) {
        r->factors.use_nad = 1;
        r->switch_8 = 1;
        r->bolts_shear_bearing = 1;
        r->column_web_panel = 1;
        r->haunch_check = 1;
        r->partial_forces = 0;
        // Chosen components fall back to the choice by joint type, while 2, no components, is
        // kept.
        if (r->manual_components == 1)
            r->manual_components = 0;
        if (r->switch_11)
            r->switch_23 = 1;
        r->switch_27 = 0;
        r->weld_component_off = 0;
        Sync_Profile_Dimensions(&g->column.profile);
        g->all_rows_individually = 1;
        g->tension_bolts_elastic = 0;
        g->automatic_groups = 1;
        g->limit_bolt_resistance = 0;
        g->tstub_alternative = 1;
        g->tstub_corresponding_row = 1;
        g->bolt_arrangement_check = g->bolt_arrangement_check > 0 ? 1 : 0;
        g->shear_all_rows = 0;
        g->no_block_tearing = 0;
        g->end_plate_shear_check = 1;
        g->group_reference = 2;
        Fastener *f = &r->fastener;
        // User strengths count as high strength above 700.1, so 800 sets hv and 700 does not;
        // otherwise the grade index decides. This has to happen before the fastener is copied to
        // the sides at the end.
        const bool high_strength = f->user_strengths
                                       ? f->f_ub > 700.1
                                       : (f->grade_index == 5 || f->grade_index == 6 ||
                                          f->grade_index == 9);
        f->hv = high_strength ? 1 : 0;
        f->slip_resistant = 0;
        for (int i = 0; i < 2; i++) {
            if ((i == 0 && g->sides == JOINT_SIDE_LEFT) ||
                (i == 1 && g->sides == JOINT_SIDE_RIGHT))
                continue;
            Beam_Side_Data *s = &g->side[i];
            Sync_Profile_Dimensions(&s->member.profile);
            s->e_1_column = 0.0;
            s->member.web_plate.b = s->member.web_plate.l = 0.0;
            s->member.c_st = 0.0;
            s->member.stiffener.b = s->member.stiffener.l = 0.0;
            const double d = Get_Bolt_Diameter(s->fastener.size_index, s->fastener.d,
                                               s->fastener.fitted);
            s->packing_plate.b = s->packing_plate.l = 4.0 * d;
            s->c_R = 0.0;
        }
        g->tension_plate.t = g->tension_plate.b = g->tension_plate.l = 0.0;
        g->intermediate_plate.b = g->intermediate_plate.l = 0.0;
        g->column.web_plate.b = g->column.web_plate.l = 0.0;
        g->column.c_st = 0.0;
        g->column.stiffener.b = g->column.stiffener.l = 0.0;
    }
    // Comes last, since it picks steel values by thicknesses changed above and copies the fastener
    // whose flags were set above.
    Prepare_Joint_Materials(r);
}
