// Profile hand-over to the section engine.
#include "member/profile_handover.h"

#include <cmath>
#include <cstring>

#include "material/ec3_grades.h"
#include "material/steel_grades.h"
#include "material/steel_material.h"
#include "member/check_section_build.h"
#include "oli/result_marks.h"
#include "profile/profile_record.h"
#include "profile/section_import.h"
#include "profile/section_shape.h"
#include "section/check_section_tables.h"
#include "section/section_cache.h"

enum { EC_USER_FLAGS = 0x18000, TABLE_USER_FLAGS = 0x8000 };

static Section_Shape _shape;
static int _shape_ready;
static int _ec_user_id = -1;    // 101 once registered
static int _table_user_id = -1; // 100 once registered
// The profile handed over last: handing the very same profile over again may serve the
// section the builder still holds.
static Profile_Record _last;
static int _last_variant;
static int _last_valid;

// The hand-over last built its section (1) and the engine's generation right after it: while
// that number stays, the engine still holds the section of that hand-over.
static int _handed_built;
static unsigned _handed_generation;
static bool _last_no_nan; // every value of _last equal to itself
// Counts the writes of _last: while it stays, _last holds the bytes it held.
static uint64_t _last_stamp;

// Exact equality of every value, unlike Compare_Profile_Record's tolerance: a profile that
// differs in any digit is new and must never be served from the cache. Equal: the values'
// == (what the section cache asks), or the same bits besides (a repeated hand-over).
struct _Equal_Values {
    bool operator()(double a, double b) const { return a == b; }
};

struct _Equal_Bits {
    bool operator()(double a, double b) const {
        uint64_t x, y;
        memcpy(&x, &a, sizeof x);
        memcpy(&y, &b, sizeof y);
        return x == y && !std::isnan(a);
    }
};

template <class Equal>
static inline bool _Same_Material(const Steel_Material &a, const Steel_Material &b, Equal eq) {
    return a.grade == b.grade && strncmp(a.name, b.name, sizeof a.name) == 0 &&
           a.user_values == b.user_values && eq(a.fy_40, b.fy_40) && eq(a.fu_40, b.fu_40) &&
           eq(a.fy_80, b.fy_80) && eq(a.fu_80, b.fu_80) && eq(a.fy_over_80, b.fy_over_80) &&
           eq(a.fu_over_80, b.fu_over_80) && eq(a.E, b.E) && eq(a.beta_w, b.beta_w) &&
           a.ec_grade == b.ec_grade && a.kind == b.kind && eq(a.fy, b.fy) && eq(a.fu, b.fu) &&
           eq(a.G, b.G) && eq(a.nu, b.nu) && eq(a.alpha_T, b.alpha_T);
}

template <class Equal>
static inline bool _Same_Profile(const Profile_Record &a, const Profile_Record &b, Equal eq) {
    // A new field must be added to the comparison (and the size here) before it can go stale.
    static_assert(sizeof(Profile_Record) == 480 && sizeof(Steel_Material) == 152,
                  "Profile_Record or Steel_Material changed: extend _Same_Profile");
    const double Profile_Record::*const values[] = {
        &Profile_Record::h,     &Profile_Record::t_w,   &Profile_Record::b_fo,
        &Profile_Record::t_fo,  &Profile_Record::b_fu,  &Profile_Record::t_fu,
        &Profile_Record::b_uo,  &Profile_Record::b_uu,  &Profile_Record::r,
        &Profile_Record::r2,    &Profile_Record::a_o,   &Profile_Record::a_u,
        &Profile_Record::d_w,   &Profile_Record::c_fo,  &Profile_Record::c_fu,
        &Profile_Record::A_vy,  &Profile_Record::A_vz,  &Profile_Record::A,
        &Profile_Record::U,     &Profile_Record::y_s,   &Profile_Record::z_s,
        &Profile_Record::y_M,   &Profile_Record::z_M,   &Profile_Record::I_y,
        &Profile_Record::I_z,   &Profile_Record::I_yz,  &Profile_Record::I_T,
        &Profile_Record::I_w,   &Profile_Record::alpha, &Profile_Record::W_pl_y,
        &Profile_Record::W_pl_z};
    for (auto v : values)
        if (!eq(a.*v, b.*v))
            return false;
    return a.kind == b.kind && a.type == b.type && a.rolled == b.rolled && a.butt_o == b.butt_o &&
           a.butt_u == b.butt_u && a.hot_formed == b.hot_formed && a.symmetric == b.symmetric &&
           a.pm_available == b.pm_available && strncmp(a.name, b.name, sizeof a.name) == 0 &&
           _Same_Material(a.material, b.material, eq);
}

bool Same_Profile_Bits(const Profile_Record *a, const Profile_Record *b) {
    return a && b && _Same_Profile(*a, *b, _Equal_Bits());
}

// Without a NaN in a, equal bytes are the same profile to the bit (a difference in padding
// merely answers no).
bool Same_Profile_Bytes(const Profile_Record *a, bool a_without_nan, const Profile_Record *b) {
    return a_without_nan && memcmp(a, b, sizeof *a) == 0;
}

int Get_Profile_Grade_Id(const Steel_Material *m) {
    if (!m)
        return -1;
    if (m->kind == MATERIAL_KIND_EC3) {
        if (m->user_values || m->grade == 26)
            return _ec_user_id < 0 ? -1 : _ec_user_id | EC_USER_FLAGS;
        int id = Map_EC_Grade_To_Grade_Id(m->grade);
        return id < 0 ? -1 : id | STEEL_GRADE_EC_TABLE;
    }
    if (m->kind == MATERIAL_KIND_LIBRARY) {
        if (m->user_values)
            return _table_user_id < 0 ? -1 : _table_user_id | TABLE_USER_FLAGS;
        int id = Map_EC_Grade_To_Grade_Id(m->grade);
        return id < 0 ? -1 : id;
    }
    return -1;
}

static Steel_Grade _New_Row(int id) {
    Steel_Grade row{};
    row.id = id;
    row.name = "frei";
    row.t_lim = 40;
    row.t_max = 80;
    return row;
}

static void _Register_User_Grade(const Steel_Material *m) {
    Steel_Grade row{};
    if (m->kind == MATERIAL_KIND_LIBRARY) {
        if (_table_user_id < 0) {
            _table_user_id = 100;
            row = _New_Row(100 | TABLE_USER_FLAGS);
        } else {
            row = *Get_Steel_Grade(_table_user_id | TABLE_USER_FLAGS);
        }
    } else if (m->kind == MATERIAL_KIND_EC3) {
        if (_ec_user_id < 0) {
            _ec_user_id = 101;
            row = _New_Row(101 | EC_USER_FLAGS);
        } else {
            row = *Get_Steel_Grade(_ec_user_id | EC_USER_FLAGS);
        }
    } else {
        row = *Get_Steel_Grade(_ec_user_id | EC_USER_FLAGS);
    }
    row.E = m->E;
    row.G = m->G;
    row.nu = m->nu;
    row.alpha_T = m->alpha_T * 0.00001;
    row.fy_1 = row.fy_2 = m->fy;
    row.f_u = m->fu;
    row.weld_factor = m->beta_w;
    Add_User_Steel_Grade(&row);
}

// Generic dimensions (cm) and shape class of a parametrised profile; 0 for a type outside
// 1..17.
static int _Parametric_Shape(const Profile_Record *r, int variant, int *shape_class,
                             Generic_Section_Dimensions *G) {
    memset(G, 0, sizeof *G);
    double *g = G->g;
    const double h = 0.1 * r->h, tw = 0.1 * r->t_w, bo = 0.1 * r->b_fo, to = 0.1 * r->t_fo;
    const double bu = 0.1 * r->b_fu, tu = 0.1 * r->t_fu, uo = 0.1 * r->b_uo;
    switch (r->type) {
    case 1:
        if (variant == 2) {
            *shape_class = 1, g[0] = h, g[1] = tw, g[2] = tw / 2, g[3] = 0.001;
        } else if (variant == 3) {
            *shape_class = 1, g[0] = h, g[1] = tw, g[2] = 0.001, g[3] = h / 2;
        } else {
            *shape_class = 10, g[0] = h, g[2] = tw;
        }
        return 1;
    case 2:
        *shape_class = 11, g[2] = h;
        return 1;
    case 3:
        *shape_class = 4, g[0] = h, g[1] = bo, g[2] = tw, g[3] = to;
        return 1;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        if (r->b_fo == r->b_fu && r->t_fo == r->t_fu) {
            *shape_class = 0, g[0] = h, g[1] = bu, g[2] = tw, g[3] = to;
        } else {
            *shape_class = 12, g[0] = h, g[2] = tw, g[4] = bo, g[5] = bu, g[8] = to, g[9] = tu;
        }
        return 1;
    case 6:
    case 12:
        *shape_class = 2, g[0] = h, g[1] = bo, g[2] = tw, g[3] = to;
        return 1;
    case 8:
        *shape_class = 1, g[0] = h, g[1] = bo, g[2] = tw, g[3] = to;
        return 1;
    case 9:
        *shape_class = 6, g[0] = h, g[1] = h, g[2] = tw, g[3] = tw;
        return 1;
    case 11:
    case 15:
        *shape_class = 3, g[0] = h, g[1] = bo, g[2] = tw, g[3] = to;
        return 1;
    case 14:
        *shape_class = 5, g[0] = h, g[1] = (bo + tw) / 2, g[2] = tw, g[3] = to;
        return 1;
    case 16:
        *shape_class = 9, g[0] = h, g[2] = tw, g[4] = bo, g[5] = bu, g[6] = uo, g[7] = 0, g[8] = to,
        g[9] = tu;
        return 1;
    case 17: // a channel on its back: the flange is the web
        *shape_class = 2, g[0] = bo, g[1] = h, g[2] = to, g[3] = tw;
        return 1;
    default:
        return 0;
    }
}

// The builder with the exchange file open for an imported section.
static int _Build(const double *offset, const int32_t *key, const float *slots, const char *name,
                  int mode) {
    FILE *exchange = key[CHECK_KEY_TYPE] == 99 ? Open_Exchange_File("r") : nullptr;
    int result = Build_Check_Section(offset, key, name, slots, mode, exchange, nullptr);
    if (exchange)
        fclose(exchange);
    return result <= 0 ? 1 : 0;
}

int Build_Check_Section_From_Shape(const Section_Shape *shape, double x, const double *offset,
                                   int mode) {
    int32_t key[CHECK_KEY_WORDS] = {0, 0, 0, 0, 0, 0, 0};
    float slots[CHECK_SLOT_COUNT] = {};
    char name[CHECK_DESCRIPTION_NAME_SIZE] = "";
    if (!Fill_Check_Section_Description(shape, key, slots, x, name))
        return 0;
    return _Build(offset, key, slots, name, mode);
}

int Build_Check_Section_From_Description(const double *offset, const int32_t *key,
                                         const float *slots, const char *name, int mode) {
    if (!key || !slots || !name)
        return 0;
    return _Build(offset, key, slots, name, mode);
}

// What every hand-over sets before its shape: the profile's own steel grade when it has one,
// and the value options of the member check.
static void _Set_Handover_Grade_And_Options(const Steel_Material *m) {
    if (m->user_values ||
        ((m->kind == MATERIAL_KIND_EC3 || m->kind == MATERIAL_KIND_LIBRARY) && m->grade == 26))
        _Register_User_Grade(m);
    Check_Section_Value_Options = 0x1E01E;
}

Section_Shape *Set_Section_Engine_Profile(const Profile_Record *rec, int variant) {
    if (!rec)
        return nullptr;
    const Steel_Material *m = &rec->material;
    _Set_Handover_Grade_And_Options(m);
    if (!_shape_ready) {
        Init_Section_Shape(&_shape);
        _shape_ready = 1;
    } else if (!_last_valid || _last_variant != variant ||
               !_Same_Profile(_last, *rec, _Equal_Values())) {
        Invalidate_Section_Cache();
    }
    memcpy(&_last, rec, sizeof _last); // every byte, for Same_Profile_Bytes
    ++_last_stamp;
    _last_variant = variant;
    _last_valid = 1;
    _last_no_nan = Same_Profile_Bits(&_last, &_last);
    _handed_built = 0;
    int grade = Get_Profile_Grade_Id(m);
    if (rec->kind == PROFILE_KIND_CATALOGUE) {
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", rec->name);
        Trim_Blanks(name);
        Set_Section_Shape_From_Name(&_shape, grade, 100, name);
    } else if (rec->kind == PROFILE_KIND_PARAMETRISED) {
        int shape_class = 0;
        Generic_Section_Dimensions G;
        if (!_Parametric_Shape(rec, variant, &shape_class, &G))
            return nullptr;
        Set_Section_Shape_Parametric(&_shape, grade, 100, shape_class, 0, &G, &G);
    }
    _handed_built = Build_Check_Section_From_Shape(&_shape, 0.5, nullptr, 2);
    _handed_generation = Section_Cache_Generation();
    return _handed_built ? &_shape : nullptr;
}

bool Handed_Over_Profile_Is(const Profile_Record *rec, uint64_t *stamp) {
    if (!rec || !_last_valid || !Same_Profile_Bytes(&_last, _last_no_nan, rec))
        return false;
    if (stamp)
        *stamp = _last_stamp;
    return true;
}

Section_Shape *Repeat_Section_Engine_Profile(const Profile_Record *rec, int variant,
                                             uint64_t known_stamp) {
    // The full hand-over would find the profile unchanged (no invalidation), fill the shape with
    // what it holds and find the builder's stored key to be the shape's (no rebuild).
    if (!rec || !_shape_ready || !_last_valid || !_handed_built || _last_variant != variant ||
        _handed_generation != Section_Cache_Generation() || Check_Tables.section_kind == 0)
        return nullptr;
    // Under an unchanged stamp _last holds the bytes rec was shown to hold.
    const bool known = known_stamp != 0 && known_stamp == _last_stamp && _last_no_nan;
    if (!known && !Same_Profile_Bytes(&_last, _last_no_nan, rec))
        return nullptr;
    _Set_Handover_Grade_And_Options(&rec->material);
    // What the builder sets when it finds its section unchanged.
    Check_Tables.section_kind = 2;
    return &_shape;
}

int Calc_Profile_Engine_Values(const Profile_Record *rec, double f1, double f2, double f3,
                               double f4, double f5, double f6, double f7, double f8, double *out1,
                               double *out2, double *out3, double *out4) {
    double *outs[4] = {out1, out2, out3, out4};
    for (double *o : outs)
        if (o)
            *o = 0;
    const double f[8] = {f1, f2, f3, f4, f5, f6, f7, f8};
    bool any = false;
    for (double v : f)
        any = any || std::fabs(v) >= 0.001;
    if (!any)
        return 0;
    if (!Set_Section_Engine_Profile(rec, 0))
        return 1;
    Calc_Check_Point_Stresses(f1, f4, f5, f6 * 100, f2 * 100, f3 * 100, f7 * 100, f8 * 10000);
    if (out1)
        *out1 = Check_Tables.extreme_value[1] * 10;
    if (out2)
        *out2 = Check_Tables.extreme_value[0] * 10;
    if (out3)
        *out3 = Check_Tables.extreme_value[3] * 10;
    if (out4)
        *out4 = Check_Tables.sigma[0];
    return 0;
}

// The import list is reset on its own (every record freed), so the shape's reference is
// forgotten, not released.
void Reset_Profile_Handover(void) {
    memset(&_shape, 0, sizeof _shape);
    _shape_ready = 0;
    _ec_user_id = -1;
    _table_user_id = -1;
    memset(&_last, 0, sizeof _last);
    ++_last_stamp;
    _last_variant = 0;
    _last_valid = 0;
    _handed_built = 0;
    _handed_generation = 0;
    _last_no_nan = false;
}
