// Section values of a profile: the model of its type in the engine (mm here, cm there), the
// engine's values scaled back and moved into the profile's frame, and the rolled profiles'
// torsion constant raised for the fillets the thin-walled model under-counts.
#include "profile/profile_section_values.h"

#include <cmath>
#include <cstring>

#include "profile/member_section.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "profile/profile_record.h"
#include "profile/profile_values.h"
#include "section/dwqb_model.h"
#include "section/dwqb_plastic.h"
#include "section/dwqb_results.h"
#include "section/dwqb_switches.h"

static int Plastic_Moduli_Flag = 0;

void Set_Plastic_Moduli_Flag(int on) {
    Plastic_Moduli_Flag = on;
}

int Get_Plastic_Moduli_Flag(void) {
    return Plastic_Moduli_Flag;
}

static void _Clear_Values(Profile_Record *r) {
    r->A = r->y_s = r->z_s = r->y_M = r->z_M = 0.0;
    r->I_y = r->I_z = r->I_yz = r->I_T = r->I_w = r->alpha = 0.0;
    r->W_pl_y = r->W_pl_z = 0.0;
}

static double _Zero_Small(double v) {
    return fabs(v) < 0.001 ? 0.0 : v;
}

static int _Is_I_Like(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

// Holes or joints in plate 0 (the single plate of a flat bar).
static int _Plate_Has_Gaps(const Stiffener_Layout *layouts, const Plate_Holes *holes) {
    const int n = layouts ? layouts->count : 0;
    if (n < 0)
        return 0;
    if (n > 0)
        return 1;
    return holes && holes->diameter[0] > 0.001;
}

static int _Points_Result(int result, int n, const Section_Stress_Point *points) {
    if (!points)
        return result;
    for (int i = 0; i < n && i < SECTION_MAX_POINTS; i++)
        if (points[i].id >= 0 && points[i].line_id == 0)
            return 1;
    return result;
}

// ---- Memory of whole profiles' values ----
//
// A joint check prepares the same few profiles again for every load combination, and each
// preparation rebuilt the section model and searched the plastic moduli anew. While the memory
// is on, a whole profile (no holes, stiffeners or stress points) whose model fields, plastic
// switch and engine switches equal those of a stored one gets the stored values and result.
// Those are all the computation reads: the engine is cleared before the model is built, and the
// plastic moduli's material is a fixed table row. A hit leaves the engine and the member check's
// stored key as they were: both still describe the section built last.

namespace {

enum { MEMORY_SLOTS = 16 };

struct Values_Memory_Slot {
    Profile_Record key; // the record as it came in (only the model fields are compared)
    int plastic;
    int full_values, flag0_values; // the engine's switches
    int result;
    double A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha, W_pl_y, W_pl_z;
};

struct Values_Memory {
    int allowed = 1; // tests: 0 keeps it off whatever the runs ask for
    unsigned hits = 0;
    int on;
    int used;
    int next; // slot replaced next once all are used
    Values_Memory_Slot slot[MEMORY_SLOTS];
};

Values_Memory memory;

// Bitwise, so that -0.0 and 0.0 stay apart and no value is taken for another.
bool Same_Bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field the model and the values' conversion read. The record's other fields do not
// enter: the derived ones (shear areas, perimeter, symmetry) are set after the values and
// still hold an earlier preparation's numbers, and the name and the kind (other than inert,
// never kept) describe where the profile came from, not its section.
bool Same_Model_Fields(const Profile_Record *a, const Profile_Record *b) {
    const double da[] = {a->h,    a->t_w,  a->b_fo, a->t_fo, a->b_fu, a->t_fu,
                         a->b_uo, a->b_uu, a->r,    a->r2,   a->a_o,  a->a_u};
    const double db[] = {b->h,    b->t_w,  b->b_fo, b->t_fo, b->b_fu, b->t_fu,
                         b->b_uo, b->b_uu, b->r,    b->r2,   b->a_o,  b->a_u};
    for (size_t i = 0; i < sizeof da / sizeof da[0]; i++)
        if (!Same_Bits(da[i], db[i]))
            return false;
    return (a->kind == PROFILE_KIND_INERT) == (b->kind == PROFILE_KIND_INERT) &&
           a->type == b->type && a->rolled == b->rolled && a->butt_o == b->butt_o &&
           a->butt_u == b->butt_u;
}

void Store_Values(Values_Memory_Slot *m, const Profile_Record *r) {
    m->A = r->A;
    m->y_s = r->y_s;
    m->z_s = r->z_s;
    m->y_M = r->y_M;
    m->z_M = r->z_M;
    m->I_y = r->I_y;
    m->I_z = r->I_z;
    m->I_yz = r->I_yz;
    m->I_T = r->I_T;
    m->I_w = r->I_w;
    m->alpha = r->alpha;
    m->W_pl_y = r->W_pl_y;
    m->W_pl_z = r->W_pl_z;
}

void Give_Values(const Values_Memory_Slot *m, Profile_Record *r) {
    r->A = m->A;
    r->y_s = m->y_s;
    r->z_s = m->z_s;
    r->y_M = m->y_M;
    r->z_M = m->z_M;
    r->I_y = m->I_y;
    r->I_z = m->I_z;
    r->I_yz = m->I_yz;
    r->I_T = m->I_T;
    r->I_w = m->I_w;
    r->alpha = m->alpha;
    r->W_pl_y = m->W_pl_y;
    r->W_pl_z = m->W_pl_z;
}

const Values_Memory_Slot *Find_Values(const Profile_Record *r, int plastic) {
    for (int i = 0; i < memory.used; i++) {
        const Values_Memory_Slot &m = memory.slot[i];
        if (m.plastic == plastic && m.full_values == DWQB_Full_Values_Switch &&
            m.flag0_values == DWQB_Flag0_Values_Switch && Same_Model_Fields(&m.key, r))
            return &m;
    }
    return nullptr;
}

} // namespace

void Set_Profile_Values_Memory(int on) {
    // Switched on again while on, it keeps what it holds: a caller may hold it over a longer
    // stretch than the joint check that switches it on for itself.
    if (on && memory.on)
        return;
    const int allowed = memory.allowed;
    const unsigned hits = memory.hits;
    memory = Values_Memory{};
    memory.allowed = allowed;
    memory.hits = hits;
    memory.on = on && allowed ? 1 : 0;
}

void Allow_Profile_Values_Memory(int allowed) {
    Set_Profile_Values_Memory(0);
    memory.allowed = allowed ? 1 : 0;
}

unsigned Get_Profile_Values_Memory_Hits(void) {
    return memory.hits;
}

void Reset_Profile_Section_Values(void) {
    Plastic_Moduli_Flag = 0;
    Allow_Profile_Values_Memory(1);
    memory.hits = 0;
}

int Get_Profile_Values_Memory_Size(void) {
    return memory.used;
}

static int _Calc_Values(Profile_Record *r, const Stiffener_Layout *layouts,
                        const Plate_Holes *holes, int mirror, int n_points,
                        Section_Stress_Point *points);

int Calc_Profile_Section_Values(Profile_Record *r, const Stiffener_Layout *layouts,
                                const Plate_Holes *holes, int mirror, int n_points,
                                Section_Stress_Point *points) {
    if (!r || !memory.on || layouts || holes || mirror || points || r->kind == PROFILE_KIND_INERT)
        return _Calc_Values(r, layouts, holes, mirror, n_points, points);
    const int plastic = Plastic_Moduli_Flag;
    if (const Values_Memory_Slot *m = Find_Values(r, plastic)) {
        memory.hits++;
        Give_Values(m, r);
        return m->result;
    }
    Values_Memory_Slot slot;
    slot.key = *r;
    slot.plastic = plastic;
    slot.full_values = DWQB_Full_Values_Switch;
    slot.flag0_values = DWQB_Flag0_Values_Switch;
    slot.result = _Calc_Values(r, nullptr, nullptr, 0, 0, nullptr);
    Store_Values(&slot, r);
    int at = memory.used;
    if (memory.used < MEMORY_SLOTS) {
        memory.used++;
    } else {
        at = memory.next;
        memory.next = (memory.next + 1) % MEMORY_SLOTS;
    }
    memory.slot[at] = slot;
    return slot.result;
}

static int _Calc_Values(Profile_Record *r, const Stiffener_Layout *layouts,
                        const Plate_Holes *holes, int mirror, int n_points,
                        Section_Stress_Point *points) {
    if (!r)
        return 1;
    if (!points)
        n_points = 0;
    _Clear_Values(r);
    if (r->kind != PROFILE_KIND_INERT) {
        Reset_DWQB_Section();
        Build_Profile_Model(r, layouts, holes, mirror, n_points, points);
        // The values include the fillets whatever other sections asked for before.
        DWQB_Definition.flags |= DWQB_DEF_OUTLINE_PATH;
    }
    int result = Recalc_DWQB_Section();
    const int plastic = Plastic_Moduli_Flag;
    if (r->type == 1 || r->type == 2) {
        if (r->type == 1) {
            double h = r->h, t = r->t_w;
            r->A = h * t;
            r->z_s = h / 2;
            r->y_s = -t / 2;
            r->I_y = t * h * h * h / 12;
            r->I_z = h * t * t * t / 12;
            r->I_T = Calc_Rect_Torsion_Constant(t, h, nullptr);
            if (plastic) {
                r->W_pl_y = t * h * h / 4;
                r->W_pl_z = h * t * t / 4;
            }
        } else {
            double rr = r->h / 2;
            r->A = M_PI * rr * rr;
            r->z_s = rr;
            r->y_s = -rr;
            r->I_y = r->I_z = M_PI * rr * rr * rr * rr / 4;
            r->I_T = M_PI * rr * rr * rr * rr / 2;
            if (plastic)
                r->W_pl_y = r->W_pl_z = 4 * rr * rr * rr / 3;
        }
        r->I_w = 0.0;
        // A flat bar with holes or stiffener joints is a net section: the model's values hold.
        if (n_points <= 0 && !(r->type == 1 && _Plate_Has_Gaps(layouts, holes)))
            return result;
    }
    const double *v = DWQB_Values.value;
    if (v[DWQB_V_A] < 0.001) {
        _Clear_Values(r);
        return _Points_Result(1, n_points, points);
    }
    if (result != 0) {
        _Clear_Values(r);
        return _Points_Result(result, n_points, points);
    }
    r->A = v[DWQB_V_A] * 100;
    r->y_s = v[DWQB_V_YC] * 10;
    r->z_s = v[DWQB_V_ZC] * 10;
    r->y_M = (v[DWQB_V_YM] - v[DWQB_V_YC]) * 10;
    r->z_M = (v[DWQB_V_ZM] - v[DWQB_V_ZC]) * 10;
    r->I_y = v[DWQB_V_IY] * 10000;
    r->I_z = v[DWQB_V_IZ] * 10000;
    r->I_yz = v[DWQB_V_IYZ] * 10000;
    r->I_T = v[DWQB_V_IT] * 10000;
    r->I_w = v[DWQB_V_IW] * 1000000;
    r->alpha = v[DWQB_V_PHI] * 57.29577951308232;
    r->W_pl_y = r->W_pl_z = 0.0;

    // Into the profile's frame: y from the left outer edge.
    const int type = r->type;
    if (type == 1)
        r->y_s -= r->t_w / 2;
    else if (type == 2 || type == 9) {
        r->y_s = -r->h / 2;
        r->z_s = r->h / 2;
    } else if (type == 3)
        r->y_s = mirror ? -r->b_fo / 2 - r->y_s : r->y_s - r->b_fo / 2;
    else if (_Is_I_Like(type))
        r->y_s -= fmax(r->b_fo, r->b_fu) / 2;
    else if (type == 6 || type == 11 || type == 12 || type == 14 || type == 15)
        r->y_s -= r->b_fo / 2;
    else if (type == 8)
        r->y_s -= r->b_fo / 2;
    else if (type == 16)
        r->y_s -= fmax(2 * r->b_uo + r->b_fo, 2 * r->b_uu + r->b_fu) / 2;

    if (r->rolled) {
        if (type == 3 && r->r > fmax(r->t_w, r->t_fo))
            r->I_T *= 0.99;
        else if (_Is_I_Like(type) && r->r > fmax(r->t_w, fmax(r->t_fo, r->t_fu)))
            r->I_T *= 1.3;
        else if ((type == 6 || type == 11 || type == 12 || type == 14 || type == 15) &&
                 r->r > fmax(r->t_w, r->t_fo))
            r->I_T *= 1.12;
    }
    double *small[] = {&r->A,  &r->y_s, &r->z_s, &r->I_y,   &r->I_z, &r->I_yz,
                       &r->I_T, &r->I_w, &r->alpha, &r->y_M, &r->z_M};
    for (double *x : small)
        *x = _Zero_Small(*x);

    if (plastic) {
        double W_y, W_z = 0.0;
        if (!Calc_DWQB_Plastic_Moduli(&W_y, plastic == PLASTIC_MODULUS_Y_ONLY ? nullptr : &W_z)) {
            result = 1;
        } else {
            r->W_pl_y = _Zero_Small(W_y * 1000);
            r->W_pl_z = _Zero_Small(fabs(W_z) * 1000);
        }
    }
    return _Points_Result(result, n_points, points);
}

int Update_Profile_Section_Values(Profile_Record *r, const Stiffener_Layout *layouts,
                                  const Plate_Holes *holes, int mirror, int n_points,
                                  Section_Stress_Point *points) {
    if (!r)
        return 1;
    if (r->kind == PROFILE_KIND_INERT)
        return 0;
    return Calc_Profile_Section_Values(r, layouts, holes, mirror, n_points, points);
}

int Write_Profile_Section_Values(Member_Section_Record *sec, Profile_Record *r, FILE *out,
                                 int mode, int plastic) {
    if (!sec || !r)
        return 1;
    int prepared = Prepare_Profile(r, nullptr, 0, "");
    if (prepared)
        return prepared;
    const double y_s_gross = r->y_s;
    if (r->kind != PROFILE_KIND_INERT &&
        Calc_Profile_Section_Values(r, sec->layout, sec->holes, sec->mirror, 0, nullptr)) {
        if (out)
            Write_Oli_Text(out, "%sQuerschnittswerte nicht ermittelbar %s\n", Oli_Line_Prefix,
                           Get_Red_Exclamation_Mark());
        return 1;
    }
    if (!out || mode <= 0)
        return 0;
    Write_Oli_Text(out, "%s", Oli_Line_Prefix);
    if (mode == 1)
        Write_Oli_Text(out, "Querschnittswerte: ");
    else
        Write_Oli_Text(out, "╬_Querschnittswerte\n%s", Oli_Line_Prefix);
    Write_Oli_Text(out,
                   "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf "
                   "mm, I╬\\z╬r = %.2lf cm╬/4╬r\n",
                   r->A * 0.01, r->z_s, r->I_y * 0.0001, r->y_s - y_s_gross, r->I_z * 0.0001);
    if (plastic && (r->W_pl_y > 0.1 || r->W_pl_z > 0.1))
        Write_Oli_Text(out, "%sW╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n",
                       Oli_Line_Prefix, r->W_pl_y * 0.001, r->W_pl_z * 0.001);
    return 0;
}
