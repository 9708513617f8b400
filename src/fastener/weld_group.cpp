// Weld group record, the weld lines each profile type offers, the example group, the
// check of one weld of the group, and the build of the line cross-section.
//
// Coordinates: y' runs horizontally from the profile's centroid towards its left
// reference edge (which lies at y' = -y_s), z' downwards from the top edge. Every line is
// kept with its middle relative to the centroid and its two end points.
#include <cmath>
#include <cstring>

#include "fastener/weld.h"
#include "fastener/weld_connection.h"
#include "fastener/weld_group_internal.h"
#include "material/partial_factors.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_prepare.h"

// These types share the first block of _Get_Weld_Slot, with separate lines for an upper and a
// lower flange. A type added here gets all fourteen slots.
static bool _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

static bool _Is_Tee(int type) {
    return type == 11 || type == 15;
}

// Used only to leave the length uncapped in Limit_Weld_Line_Lengths. _Get_Weld_Slot lists types 2
// and 9 itself, so both places have to agree.
static bool _Is_Round(int type) {
    return type == 2 || type == 9;
}

int Init_Weld_Group_Check(Weld_Group_Check *g) {
    if (!g)
        return 0;
    // Clearing comes first because the plate and profile initialisers and theta then set values
    // that a later memset would wipe out.
    memset(g, 0, sizeof *g);
    Init_Steel_Plate(&g->plate);
    Init_Profile_Record(&g->profile);
    g->theta = 90.0;
    return 0;
}

// Returns 1 for a null record, otherwise the result of the plate preparation.
int Init_Weld_Group_Check_Example(Weld_Group_Check *g) {
    if (!g)
        return 1;
    Init_Weld_Group_Check(g);
    double factors[9];
    Get_Partial_Factors(0, factors);
    g->gamma_M2 = factors[2];
    g->check_mode = 1;
    g->directional = 1;
    g->all_round = 1;
    Profile_Record *p = &g->profile;
    p->kind = PROFILE_KIND_CATALOGUE;
    p->type = 5;
    Profile_Handle handle;
    p->pm_available = Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, "HE400A");
    Fill_Profile_From_Catalogue(&handle, p);
    // The profile has to be filled and prepared before the standard lines are asked for, since
    // their lengths are computed from its dimensions.
    Prepare_Profile(p, nullptr, 0, "");
    g->plate.material.grade = 0;
    g->plate.t = 24.0;
    int result = Prepare_Steel_Plate(&g->plate, nullptr, 0, 0x41, "");
    // Slots 5, 6 and 7 keep throat 0 from the initialisation; they are the mirror partners of
    // slots 1, 2 and 4.
    g->a[0] = g->a[1] = g->a[3] = g->a[4] = 10.0;
    g->a[2] = 5.0;
    // The example is printed: it carries the standard numbers.
    double lengths[WELD_GROUP_SLOTS];
    // Only the numbers are kept in the group; the lengths go to a local array and are dropped.
    Get_Standard_Weld_Lines(p, lengths, g->numbers);
    g->forces[WG_N] = -1190000.0;
    // Moments are in N mm here: the single weld check multiplies by 0.001, so 225000000 becomes
    // 225000 N m.
    g->forces[WG_M_Y] = 225000000.0;
    g->forces[WG_M_Z] = -26000000.0;
    g->forces[WG_V_Y] = -180000.0;
    g->forces[WG_V_Z] = 370000.0;
    return result;
}

// Gives the slot that a mirrored line repeats. The relation runs one way: 5 gives 1, but 1 gives
// -1, as does any slot that is not a mirrored one.
int _Weld_Mirror_Slot(int slot) {
    switch (slot) {
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 4;
    case 10:
        return 8;
    case 11:
        return 9;
    default:
        return -1;
    }
}

// One slot: standard number, default length, throat part, thicknesses and orientation.
static _Weld_Slot _Slot(int number, double length, int part, double t_part, int vertical, int tip,
                        int web) {
    _Weld_Slot s;
    s.used = 1;
    s.number = number;
    s.length = length;
    s.part = part;
    s.t_part = t_part;
    // The thickness for the check equals that of the part unless the caller overrides it, as types
    // 1 and 2 do.
    s.t_check = t_part;
    s.vertical = vertical;
    s.tip = tip;
    s.web = web;
    return s;
}

_Weld_Slot _Get_Weld_Slot(const Profile_Record *p, int slot, double s_o, double s_u, double r2,
                          double t_plate) {
    _Weld_Slot none{};
    int type = p->type;
    double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
    double dw = p->d_w, cfo = p->c_fo, cfu = p->c_fu;
    (void)s_u;
    if (_Is_I_Like(type) || _Is_Tee(type)) {
        bool tee = _Is_Tee(type);
        switch (slot) {
        case 0:
            return _Slot(1, bo, 0, to, 0, 0, 0);
        case 12:
            // Half the flange width, with number 0. Get_Standard_Weld_Lines skips such lines, so
            // they appear in neither its lengths nor its numbers.
            return _Slot(0, bo / 2.0, 0, to, 0, 0, 0);
        case 1:
            // r2 is taken off both lines that meet at the flange tip, here and in slot 8: c_fo =
            // 130 with r2 = 5 leaves 125.
            return _Slot(2, cfo - r2, 0, to, 0, 0, 0);
        case 5:
            return _Slot(3, cfo - r2, 0, to, 0, 0, 0);
        case 8:
            return _Slot(tee ? 6 : 9, to - r2, 0, to, 1, 1, 0);
        case 10:
            return _Slot(tee ? 7 : 10, to - r2, 0, to, 1, 1, 0);
        case 2:
            return _Slot(4, dw, 2, tw, 1, 0, 1);
        case 6:
            return _Slot(5, dw, 2, tw, 1, 0, 1);
        default:
            break;
        }
        if (tee)
            return slot == 9 ? _Slot(8, tw, 2, tw, 0, 1, 0) : none;
        switch (slot) {
        case 3:
            return _Slot(8, bu, 3, tu, 0, 0, 0);
        case 13:
            return _Slot(0, bu / 2.0, 3, tu, 0, 0, 0);
        case 4:
            return _Slot(6, cfu - r2, 3, tu, 0, 0, 0);
        case 7:
            return _Slot(7, cfu - r2, 3, tu, 0, 0, 0);
        case 9:
            return _Slot(11, tu - r2, 3, tu, 1, 1, 0);
        case 11:
            return _Slot(12, tu - r2, 3, tu, 1, 1, 0);
        default:
            return none;
        }
    }
    switch (type) {
    case 6:
    case 12:
        switch (slot) {
        case 0:
            return _Slot(1, bo, 0, to, 0, 0, 0);
        case 1:
            return _Slot(2, cfo - r2, 0, to, 0, 0, 0);
        case 8:
            return _Slot(7, to - r2, 0, to, 1, 1, 0);
        case 2:
            return _Slot(3, h, 2, tw, 1, 0, 1);
        case 6:
            return _Slot(4, dw, 2, tw, 1, 0, 1);
        case 3:
            return _Slot(6, bo, 3, to, 0, 0, 0);
        case 4:
            return _Slot(5, cfo - r2, 3, to, 0, 0, 0);
        case 9:
            return _Slot(8, to - r2, 3, to, 1, 1, 0);
        default:
            return none;
        }
    case 3:
        switch (slot) {
        case 2:
            return _Slot(1, h, 2, tw, 1, 0, 1);
        case 6:
            return _Slot(2, dw - r2, 2, tw, 1, 0, 1);
        case 1:
            return _Slot(3, cfo - r2, 0, to, 0, 0, 0);
        case 0:
            return _Slot(4, bo, 0, to, 0, 0, 0);
        case 8:
            return _Slot(5, to - r2, 0, to, 1, 1, 0);
        case 9:
            return _Slot(6, tw - r2, 2, tw, 0, 1, 0);
        default:
            return none;
        }
    case 14:
        switch (slot) {
        case 0:
            // The width of one flange when b_fo spans both and they overlap by the web: 150 and 10
            // give 80, and 80 + 80 - 10 = 150.
            return _Slot(1, (bo + tw) / 2.0, 0, to, 0, 0, 0);
        case 1:
            return _Slot(2, cfo - r2, 0, to, 0, 0, 0);
        case 8:
            return _Slot(7, to - r2, 0, to, 1, 1, 0);
        case 2:
            return _Slot(3, h - to - s_o, 2, tw, 1, 0, 1);
        case 6:
            return _Slot(4, h - to - s_o, 2, tw, 1, 0, 1);
        case 3:
            return _Slot(6, (bo + tw) / 2.0, 3, to, 0, 0, 0);
        case 4:
            return _Slot(5, cfo - r2, 3, to, 0, 0, 0);
        case 9:
            return _Slot(8, to - r2, 3, to, 1, 1, 0);
        default:
            return none;
        }
    case 1: {
        _Weld_Slot s = none;
        if (slot == 0 || slot == 3)
            s = _Slot(slot == 0 ? 1 : 4, tw, slot, t_plate, 0, 0, 0);
        else if (slot == 1 || slot == 2)
            s = _Slot(slot + 1, h, 2, t_plate, 1, 0, 1);
        // The part thickness is the caller's t_plate, but the check uses the smaller side of the
        // section.
        if (s.used)
            s.t_check = std::fmin(h, tw);
        return s;
    }
    case 8:
        // Only the straight part between the corners counts, so s_o comes off at both ends: b_fo =
        // 100 with s_o = 10 gives 80.
        if (slot == 0 || slot == 3)
            return _Slot(slot == 0 ? 1 : 4, bo - 2.0 * s_o, slot, to, 0, 0, 0);
        if (slot == 1 || slot == 2)
            return _Slot(slot + 1, h - 2.0 * s_o, 2, tw, 1, 0, 1);
        return none;
    case 2:
    case 9:
        if (slot == 0) {
            // One closed line around the circumference, with h as the diameter.
            _Weld_Slot s = _Slot(1, M_PI * h, 0, type == 2 ? t_plate : tw, 0, 0, 0);
            s.t_check = type == 2 ? h : tw;
            return s;
        }
        return none;
    default:
        return none;
    }
}

// Both arrays are optional and are cleared even when the profile is rejected with -1. The result
// is the highest numbered slot plus one, not a count: type 3 has six lines but returns 10.
int Get_Standard_Weld_Lines(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS],
                            int numbers[WELD_GROUP_SLOTS]) {
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
        if (lengths)
            lengths[i] = 0.0;
        if (numbers)
            numbers[i] = 0;
    }
    if (!profile || profile->type < 1 || profile->type > 15)
        return -1;
    double s_o, s_u, r2;
    Get_Profile_Weld_Legs(profile, &s_o, &s_u, &r2);
    int spanned = 0;
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
        // The plate thickness can be 0 because it only enters the thicknesses, which are not used
        // here.
        _Weld_Slot s = _Get_Weld_Slot(profile, i, s_o, s_u, r2, 0.0);
        if (!s.used || s.number == 0)
            continue;
        if (lengths)
            lengths[i] = s.length;
        if (numbers)
            numbers[i] = s.number;
        spanned = i + 1;
    }
    return spanned;
}

int Limit_Weld_Line_Lengths(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS]) {
    if (!profile)
        return 0;
    int type = profile->type;
    if (type < 1 || type > 15 || _Is_Round(type) || !lengths)
        return type;
    double standard[WELD_GROUP_SLOTS];
    Get_Standard_Weld_Lines(profile, standard, nullptr);
    // Slots without a standard length keep the given value, including the half-width slots 12 and
    // 13; shorter lengths are left alone.
    for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
        if (standard[i] > 0.0 && lengths[i] > standard[i])
            lengths[i] = standard[i];
    return type;
}

// The connection stores the pointer to factors, so that record must outlive it. gamma_M2 is set
// after the initialisation, which would otherwise replace it.
void _Init_Group_Weld_Connection(const Weld_Group_Check *g, Weld_Connection *k,
                                 Partial_Factors *factors) {
    Init_Partial_Factors(factors);
    factors->gamma_M2 = g->gamma_M2;
    Init_Weld_Connection(k);
    k->weld.kind = g->kind;
    k->weld.theta = g->theta;
    k->weld.full_penetration = g->full_penetration;
    k->weld.full_length = !g->end_craters;
    k->factors = factors;
    k->checks = 1;
    k->sides = 1;
}

// The meaning of value depends on the method: the weld length when directional, otherwise the
// resultant stress in the weld. Without a part material, plate 1 keeps the one from its
// initialisation.
int Check_Weld_Group_Single_Weld(Weld_Group_Check *g, double a, double t_part, double value,
                                 const Steel_Material *part, FILE *list, int level) {
    if (!g)
        return 0;
    Partial_Factors factors;
    Weld_Connection k;
    _Init_Group_Weld_Connection(g, &k, &factors);
    k.weld.a = a;
    if (part)
        Set_Steel_Material_For_Thickness(part, &k.plate_1.material, t_part);
    k.plate_1.t = t_part;
    Copy_Steel_Plate(&g->plate, &k.plate_2);
    k.method = WELD_NO_CONSTRUCTION_RULES;
    if (g->directional) {
        // The weld joins the part along its length: N across it, M_y about its axis.
        k.method |= WELD_DIRECTIONAL;
        k.load_kind = WELD_LOAD_FORCES;
        k.weld.l_w = value;
        k.N_Ed = g->forces[WG_N];
        k.M_p_Ed = 0.001 * g->forces[WG_M_Y];
        k.V_p_Ed = g->forces[WG_V_Z];
        k.V_s_Ed = g->forces[WG_V_Y];
    } else {
        k.load_kind = WELD_LOAD_STRESSES;
        k.sigma_w_Ed_given = value;
    }
    int failed = Check_Weld_Connection(&k, list, level, 0, "");
    // Keeps the largest utilisation over successive calls, so it must be reset before a new run. A
    // weld that is not computable has -1 and does not raise it; only the return value reports that
    // case.
    if (k.U_max > g->U_max)
        g->U_max = k.U_max;
    return failed;
}
