// The line cross-section of a weld group: each present weld line with its construction
// checks, its position and end points, and the section values summed from the lines.
#include <cmath>

#include "fastener/fastener_internal.h"
#include "fastener/weld.h"
#include "fastener/weld_group_internal.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

static bool _Is_Tee(int type) {
    return type == 11 || type == 15;
}

// The centroid is given from the edge y = 0 and the top z' = 0, with the profile extending to
// negative y, so y_s is negative. A type 8 section with b_fo 100 and h 200 gives y_s = -50 and z_s
// = 100. Types without a case keep the values of the record.
void _Get_Weld_Group_Centroid(const Profile_Record *p, double *y_s, double *z_s) {
    double ys = p->y_s, zs = p->z_s;
    switch (p->type) {
    case 1:
        ys = -p->t_w / 2.0;
        zs = p->h / 2.0;
        break;
    case 2:
    case 9:
        ys = -p->h / 2.0;
        zs = p->h / 2.0;
        break;
    case 8:
        ys = -p->b_fo / 2.0;
        zs = p->h / 2.0;
        break;
    case 11:
    case 15:
        ys = -p->b_fo / 2.0;
        break;
    default:
        // The wider flange sets the origin: b_fo 300 over b_fu 200 gives -150, which lies on the
        // web axis.
        if (_Is_I_Like(p->type))
            ys = -std::fmax(p->b_fo, p->b_fu) / 2.0;
    }
    *y_s = ys;
    *z_s = zs;
}

// Build order of the slots of a type.
static const int I_Order[] = {0, 12, 1, 5, 8, 10, 2, 6, 3, 13, 4, 7, 9, 11};
// A slot missing from an order is never visited, so its record stays zero and _Weld_Slot_Of_Number
// does not find it.
static const int Tee_Order[] = {0, 12, 1, 5, 8, 10, 2, 6, 9};
static const int Other_Order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Middle (y, z') and end points of a line of length l in a slot.
static void _Place_Line(const Weld_Group_Check *g, const _Weld_Group_Work *w, int slot,
                        _Weld_Line *L) {
    const Profile_Record *p = &g->profile;
    double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
    double dw = p->d_w, cfo = p->c_fo, ys = w->y_s, so = w->s_o, su = w->s_u, r2 = w->r2;
    double l = L->l, y = 0.0, zp = 0.0;
    int type = w->type;
    bool split = g->mode == WELD_GROUP_SPLIT;
    if (_Is_I_Like(type) || _Is_Tee(type)) {
        // With y_s from _Get_Weld_Group_Centroid this is 0 for I-like and tee sections, so the
        // positions below are in effect counted from the web axis.
        double y0 = (_Is_Tee(type) ? bo / 2.0 : std::fmax(bo, bu) / 2.0) + ys;
        // In line mode a fully penetrating butt weld is placed at mid-thickness of flange and web;
        // otherwise the lines lie on the faces of the plates.
        bool mid_lines = w->line_mode && g->kind == WELD_BUTT && g->full_penetration;
        switch (slot) {
        case 0:
        case 3:
            zp = slot == 0 ? (mid_lines ? to / 2.0 : 0.0) : (mid_lines ? h - tu / 2.0 : h);
            // With the split, l is already the half length, so this half runs from the web axis to
            // +l and its partner in slot 12 or 13 from the axis to -l.
            y = split ? l / 2.0 - y0 : -y0;
            break;
        case 12:
        case 13:
            zp = slot == 12 ? (mid_lines ? to / 2.0 : 0.0) : (mid_lines ? h - tu / 2.0 : h);
            y = -y0 - l / 2.0;
            break;
        case 1:
            zp = to;
            // The inner end stays fixed at the end of the web fillet, and a shorter length is
            // taken off at the outer end. With t_w 11, s_o 27 and l 100 the middle lies at 5.5 +
            // 27 + 50 = 82.5 mm.
            y = tw / 2.0 + so - y0 + l / 2.0;
            break;
        case 5:
            zp = to;
            y = -(tw / 2.0 + so) - y0 - l / 2.0;
            break;
        case 4:
            zp = h - tu;
            y = tw / 2.0 + su - y0 + l / 2.0;
            break;
        case 7:
            zp = h - tu;
            y = -(tw / 2.0 + su) - y0 - l / 2.0;
            break;
        case 8:
            y = -y0 + bo / 2.0;
            zp = l / 2.0;
            break;
        case 10:
            y = -y0 - bo / 2.0;
            zp = l / 2.0;
            break;
        case 9:
            // Slot 9 has two meanings: the end face of the web for a tee, the tip of the lower
            // flange for an I-like section.
            if (_Is_Tee(type)) {
                y = -y0;
                zp = h;
            } else {
                y = -y0 + bu / 2.0;
                zp = h - l / 2.0;
            }
            break;
        case 11:
            y = -y0 - bu / 2.0;
            zp = h - l / 2.0;
            break;
        case 2:
        case 6:
            y = mid_lines ? -y0 : (slot == 2 ? tw / 2.0 - y0 : -(tw / 2.0 + y0));
            zp = to + so + dw / 2.0;
            break;
        default:
            break;
        }
    } else if (type == 6 || type == 12) {
        switch (slot) {
        case 0:
        case 3:
            y = -(bo / 2.0 + ys);
            zp = slot == 0 ? 0.0 : h;
            break;
        case 1:
        case 4:
            // Middle of the stretch between r2 and c_fo, both measured from the flange tip at
            // -b_fo. With c_fo 60, r2 5 and b_fo 80 it lies 47.5 mm from the edge y = 0.
            y = (cfo + r2) / 2.0 - bo - ys;
            zp = slot == 1 ? to : h - to;
            break;
        case 8:
            y = -ys - bo;
            zp = l / 2.0;
            break;
        case 9:
            y = -ys - bo;
            zp = h - l / 2.0;
            break;
        case 2:
            y = -ys;
            zp = h / 2.0;
            break;
        case 6:
            y = -(ys + tw);
            zp = to + so + dw / 2.0;
            break;
        default:
            break;
        }
    } else if (type == 3) {
        switch (slot) {
        case 2:
            y = -ys;
            zp = h / 2.0;
            break;
        case 6:
            y = -(ys + tw);
            zp = (dw + r2) / 2.0;
            break;
        case 1:
            y = (cfo + r2) / 2.0 - bo - ys;
            zp = h - to;
            break;
        case 0:
            y = -(bo / 2.0 + ys);
            zp = h;
            break;
        case 8:
            y = -ys - bo;
            zp = h - l / 2.0;
            break;
        case 9:
            y = (r2 - tw) / 2.0 - ys;
            zp = 0.0;
            break;
        default:
            break;
        }
    } else if (type == 14) {
        // The top flange runs from the web to the left edge, the bottom flange to the right.
        switch (slot) {
        case 0:
            // Here b_fo spans both flanges, with the web in its middle. For b_fo 100 and t_w 10
            // the top flange covers 0 to -55, middle -27.5, and the bottom flange in slot 3 covers
            // -45 to -100, middle -72.5.
            y = -ys - (bo + tw) / 4.0;
            zp = 0.0;
            break;
        case 1:
            y = -((cfo + r2) / 2.0 + ys);
            zp = to;
            break;
        case 8:
            y = -ys;
            zp = l / 2.0;
            break;
        case 2:
            y = tw / 2.0 - ys - bo / 2.0;
            // This web face starts below the top flange and its rounding and runs to the bottom
            // edge; the opposite face in slot 6 runs from the top edge to just above the bottom
            // flange.
            zp = (to + so + h) / 2.0;
            break;
        case 6:
            y = -(bo / 2.0 + tw / 2.0 + ys);
            zp = (h - to - so) / 2.0;
            break;
        case 3:
            y = -ys - (3.0 * bo - tw) / 4.0;
            zp = h;
            break;
        case 4:
            y = -ys - bo + (cfo + r2) / 2.0;
            zp = h - to;
            break;
        case 9:
            y = -ys - bo;
            zp = h - l / 2.0;
            break;
        default:
            break;
        }
    } else if (type == 1) {
        double t = tw;
        if (slot == 0 || slot == 3) {
            y = -(t / 2.0 + ys);
            zp = slot == 0 ? 0.0 : h;
        } else {
            y = slot == 1 ? -ys : -(t + ys);
            zp = h / 2.0;
        }
    } else if (type == 8) {
        if (slot == 0 || slot == 3) {
            y = -(bo / 2.0 + ys);
            zp = slot == 0 ? 0.0 : h;
        } else {
            y = slot == 1 ? -ys : -(bo + ys);
            zp = h / 2.0;
        }
    }
    L->y = y;
    // L->z is relative to the profile's centroid, but the point depths pz below stay measured from
    // the top edge. Whoever combines the two must subtract z_s as well, as the stress calculation
    // does.
    L->z = zp - w->z_s;
    // A negative pz marks an empty point. Straight lines fill points 0 and 1 only; the points of a
    // round weld are set later by _Round_Points.
    for (int k = 0; k < WELD_LINE_POINTS; ++k) {
        L->py[k] = 0.0;
        L->pz[k] = -1.0;
    }
    if (L->slot.vertical) {
        L->py[0] = L->py[1] = y;
        // A given length longer than the face can put an end outside the profile; Check_Weld_Group
        // afterwards pulls depths within 0.1 mm back to the edge and empties those further out.
        L->pz[0] = zp - l / 2.0;
        L->pz[1] = zp + l / 2.0;
    } else {
        L->py[0] = y + l / 2.0;
        L->py[1] = y - l / 2.0;
        L->pz[0] = L->pz[1] = zp;
    }
}

// Expects a zeroed work record with type, leg sizes, centroid, line mode and symmetry already set,
// since the sums are only added to. Returns 1 when a line violates the construction limits; the
// remaining lines are still built, so their messages appear too.
int _Build_Weld_Group(Weld_Group_Check *g, _Weld_Group_Work *w, FILE *list, int level,
                      int limits_report) {
    const Profile_Record *p = &g->profile;
    int type = w->type;
    const int *order = Other_Order;
    int count = (int)(sizeof Other_Order / sizeof *Other_Order);
    if (_Is_I_Like(type)) {
        order = I_Order;
        count = (int)(sizeof I_Order / sizeof *I_Order);
    } else if (_Is_Tee(type)) {
        order = Tee_Order;
        count = (int)(sizeof Tee_Order / sizeof *Tee_Order);
    }
    Weld weld;
    Init_Weld(&weld);
    weld.kind = g->kind;
    weld.theta = g->theta;
    weld.full_penetration = g->full_penetration;
    weld.full_length = !g->end_craters;
    bool hollow = type == 8 || type == 9;
    bool split = g->mode == WELD_GROUP_SPLIT;
    bool reported = list && limits_report && level >= 1 && !g->no_limits;
    int failed = 0;
    w->a_min = 0.0;
    for (int n = 0; n < count; ++n) {
        int slot = order[n];
        _Weld_Line *L = &w->line[slot];
        _Weld_Slot s = _Get_Weld_Slot(p, slot, w->s_o, w->s_u, w->r2, g->plate.t);
        // Stored before any of the exits below, so that a weld that is not present can still be
        // found by its number.
        L->slot = s;
        if (!s.used)
            continue;
        // The halves of mode 2 belong to the outer flange welds in slots 0 and 3.
        bool half = slot == 12 || slot == 13;
        // Each half takes throat and length from the entry of its outer flange weld, unless the
        // weld runs all round; entries 12 and 13 of the given lengths are not read.
        int own = half ? (slot == 12 ? 0 : 3) : slot;
        bool outer = own == 0 || own == 3;
        if (half && !split)
            continue;
        if (s.tip && (!g->all_round || g->no_tips))
            continue;
        // Only the pair of lines along the longer side of a flat bar remains: with h 200 and t_w
        // 10 slots 0 and 3 are dropped, with h not above t_w slots 1 and 2.
        if (type == 1 && g->no_tips) {
            bool edge = slot == 0 || slot == 3;
            if ((edge && p->h - 0.001 > p->t_w) || (!edge && p->h - 0.001 < p->t_w))
                continue;
        }
        double a = g->all_round ? g->a[s.part] : g->a[own];
        if (!(a > 0.1))
            continue;
        weld.a = a;
        char label[40] = ""; // list text only: the limit checks below show no boxes
        if (list)
            snprintf(label, sizeof label, "%s %d: ", w->word, g->numbers[slot]);
        // Mirrored lines are built and summed like their partners; only their output is
        // suppressed.
        bool mirror = w->symmetric && (slot == 5 || slot == 6 || slot == 7);
        bool checked =
            !g->no_limits && !s.tip &&
            (!g->all_round || slot == 0 || slot == 12 || slot == 2 || slot == 3 || slot == 13);
        bool writes = !mirror;
        if (reported && checked && writes) {
            Close_Oli_Paragraph(list);
            OLI_storeYPosition(list, 1);
            Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, label);
            Close_Oli_Paragraph(list);
            OLI_restoreYPosition(list, 1);
            _Shift_Oli_Indent(1.3);
        }
        const char *prefix = reported ? "" : label;
        bool line_failed = false;
        if (checked &&
            Check_Weld_Limits(&weld, g->plate.t, s.t_check, s.web ? 1 : 0, hollow ? 1 : 0,
                              writes ? list : nullptr, 0, prefix, limits_report))
            line_failed = true;
        // Length: the profile's face unless given; the halves of mode 2 take half of it.
        double l = s.length;
        if (type == 8 && g->all_round)
            l = (s.vertical ? p->h : p->b_fo) - M_PI / 4.0 * w->s_o;
        // Doubled because the halving below applies to both halves, so the default comes back to
        // s.length. A given length replaces it as the length of the whole flange weld: 300 mm
        // leaves 150 mm for each half.
        if (half)
            l = 2.0 * s.length;
        if (!g->all_round && g->lengths[own] > 0.1)
            l = g->lengths[own];
        if (split && outer && (_Is_I_Like(type) || _Is_Tee(type)))
            l /= 2.0;
        if (!g->all_round) {
            // One throat is lost at each free end, and a half has only one, as it continues at the
            // web axis. With a 5, a 300 mm weld keeps 290 mm, either whole or as two halves of 145
            // mm.
            if (g->kind == WELD_FILLET && g->end_craters)
                l -= split && outer ? a : 2.0 * a;
            // A line failing this rule is dropped without setting failed, so the group is checked
            // with the remaining lines.
            if (!g->no_effective_length && l > 0.001 &&
                Check_Weld_Effective_Length(g->kind, g->full_penetration, a, l,
                                            level >= 1 && writes ? list : nullptr, prefix,
                                            limits_report))
                l = 0.0;
        }
        if (reported && checked && writes)
            _Shift_Oli_Indent(-1.3);
        if (line_failed) {
            failed = 1;
            l = 0.0;
        }
        if (!(l > 0.001))
            continue;
        // _Place_Line reads the slot and l from the line, so both must be set before the call.
        L->present = 1;
        L->a = a;
        L->l = l;
        L->A = l * a;
        _Place_Line(g, w, slot, L);
        // A round weld is not summed as a straight line; the caller sets its section values from
        // the ring formulas.
        if (!w->round) {
            // A line of 100 mm with a 5 has 416667 mm^4 about its strong axis and 1042 mm^4 about
            // the weak one; the small value counts in line mode only.
            double own_big = l * l * l * a / 12.0, own_small = l * a * a * a / 12.0;
            if (s.vertical) {
                L->I_y0 = own_big;
                L->I_z0 = w->line_mode ? own_small : 0.0;
            } else {
                L->I_z0 = own_big;
                L->I_y0 = w->line_mode ? own_small : 0.0;
            }
            L->I_yz0 = 0.0;
            w->A += L->A;
            if (!s.tip) {
                // Conventional shear areas: horizontal lines carry V_y and vertical web lines V_z,
                // while tips and other vertical lines count for neither.
                if (!s.vertical)
                    w->A_wy += L->A;
                else if (s.web)
                    w->A_wz += L->A;
            }
            // All sums refer to the profile's centroid; the caller derives the line section's own
            // centroid from S/A and then shifts the moments of area.
            w->S_y += L->A * L->z;
            w->S_z += L->A * L->y;
            w->I_y += L->A * L->z * L->z + L->I_y0;
            w->I_z += L->A * L->y * L->y + L->I_z0;
            w->I_yz += L->A * L->y * L->z;
        }
        // The smallest throat of the lines present, from which the caller forms the torsion
        // modulus of the closed ring.
        if (w->a_min <= 0.0 || a < w->a_min)
            w->a_min = a;
    }
    return failed;
}

// Finds used slots whether or not their weld is present, so callers must test present themselves.
// If a number occurs twice the lower slot wins; -1 means no used slot has it.
int _Weld_Slot_Of_Number(const Weld_Group_Check *g, const _Weld_Group_Work *w, int number) {
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
        if (w->line[i].slot.used && g->numbers[i] == number)
            return i;
    return -1;
}
