// Per load case every side gets its own beam member copy and bolt-row geometry. A side whose
// moment at the cut is negative is computed on the mirrored model: the beam turned upside
// down, its flange welds crosswise and its bolt rows counted from the other edge, so that
// every later step sees tension at the top.
#include "jointcheck/side_preparation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "component/result_memory.h"
#include "fastener/weld.h"
#include "joint/joint_prepare.h"
#include "joint/joint_side_geometry.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/cut_forces.h"

namespace {

constexpr double deg = M_PI / 180.0;

// Bolt-row geometry of an end-plate side in one orientation.
struct Row_Geometry {
    double h_po, h_pu, e_o, e_u;
    double pitch[SIDE_RESULT_ROWS];
    double h[SIDE_RESULT_ROWS];
    double dist[SIDE_RESULT_ROWS];
    int bolts[SIDE_RESULT_ROWS];
    int inner[SIDE_RESULT_ROWS];
    int n_tension, n_shear, n_lever;
};

void Build_Row_Geometry(const Joint_Record *joint, const Beam_Side_Data *bs, bool reversed,
                        Row_Geometry *o) {
    *o = Row_Geometry{};
    const int n = std::clamp(bs->bolt_rows, 0, (int)SIDE_RESULT_ROWS);
    const Profile_Record *j = &bs->member.joint_profile;
    o->h_po = reversed ? bs->h_p_u : bs->h_p_o;
    o->h_pu = reversed ? bs->h_p_o : bs->h_p_u;
    o->e_o = reversed ? bs->e_u : bs->e_o;
    o->e_u = reversed ? bs->e_o : bs->e_u;
    for (int i = 0; i < n; i++) {
        const int k = reversed ? n - 1 - i : i;
        o->bolts[i] = bs->bolts_in_row[k] > 0 ? bs->bolts_in_row[k] : bs->bolts_per_row;
        o->inner[i] = bs->bolt_kind[k] == 1 ? 1 : 0; // kind 1: the inner pair of a row
        if (i + 1 < n)
            o->pitch[i] = Get_Row_Pitch_As_Built(bs, reversed, i);
    }
    // Lever arms from the centre of the compression flange of this orientation.
    const double t_c = reversed ? j->t_fo : j->t_fu;
    double h = j->h + o->h_po - o->e_o - Calc_Half_Flange_Thickness(t_c, o->h_pu);
    double dist = o->e_o;
    int A = 0, B = 0;
    const int configured = reversed ? bs->tension_rows_bottom : bs->tension_rows_top;
    for (int i = 0; i < n; i++) {
        if (i > 0) {
            h -= o->pitch[i - 1];
            dist += o->pitch[i - 1];
        }
        o->h[i] = h;
        o->dist[i] = dist;
        if (std::fabs(h) > 0.001) {
            A++;
            if (i < configured)
                B++;
        }
    }
    const bool elastic = Joint_Elastic_Tension_Zone(joint);
    o->n_tension = elastic && A > 0 ? (B > 0 ? B : 1) : B;
    o->n_shear = elastic ? n : (reversed ? bs->shear_rows_bottom : bs->shear_rows_top);
    o->n_lever = A;
}

void Store_Row_Geometry(const Row_Geometry &o, Side_Result *r) {
    r->flange_offset_top = o.h_po;
    r->flange_offset_bottom = o.h_pu;
    r->edge_dist_top = o.e_o;
    r->edge_dist_bottom = o.e_u;
    // Whole rows at once: the same values, bit for bit, as row by row.
    static_assert(sizeof r->row_pitch == sizeof o.pitch && sizeof r->h_r == sizeof o.h &&
                  sizeof r->row_dist == sizeof o.dist && sizeof r->row_bolts == sizeof o.bolts &&
                  sizeof r->row_bolts_shear == sizeof o.bolts &&
                  sizeof r->row_inner == sizeof o.inner);
    std::memcpy(r->row_pitch, o.pitch, sizeof r->row_pitch);
    std::memcpy(r->h_r, o.h, sizeof r->h_r);
    std::memcpy(r->row_dist, o.dist, sizeof r->row_dist);
    std::memcpy(r->row_bolts, o.bolts, sizeof r->row_bolts);
    std::memcpy(r->row_bolts_shear, o.bolts, sizeof r->row_bolts_shear);
    std::memcpy(r->row_inner, o.inner, sizeof r->row_inner);
    r->n_rows_tension = o.n_tension;
    r->n_shear_rows = o.n_shear;
    r->n_rows_t = o.n_lever;
    r->n_rows_active = 0;
}

// A fillet weld given by its throat a or by its leg s = a * sqrt(2) gets the other value, so
// that whichever of the two a later step reads is set. A value up to 0.001 mm is not given.
void Complete_Fillet_Weld_Pair(double *throat, double *leg) {
    if (*throat > 0.001 && *leg <= 0.001)
        *leg = *throat * 1.4142135623730951;
    else if (*leg > 0.001 && *throat <= 0.001)
        *throat = *leg * 0.7071067811865475;
}

// Turns the member copy upside down (step 6 of the preparation).
void Turn_Member(const Joint_Geometry *g, const Beam_Side_Data *bs, Side_Result *r) {
    Beam_Member_Data *m = &r->member;
    Profile_Record *p = &m->profile;
    const bool one_sided_haunch = m->haunched && !m->double_sided_haunch;
    if (one_sided_haunch) {
        // The haunch flange becomes the top flange of the turned beam.
        std::swap(p->b_fo, m->b_f_v);
        std::swap(p->t_fo, m->t_f_v);
        std::swap(p->a_o, m->a_v);
        // The flange weld in the haunch's place may be known by its throat or, rolled, by
        // its root radius alone; the haunch checks read the throat.
        Complete_Fillet_Weld_Pair(&m->a_v, &m->r_v);
    } else {
        std::swap(p->b_fo, p->b_fu);
        std::swap(p->t_fo, p->t_fu);
        std::swap(p->a_o, p->a_u);
        std::swap(p->butt_o, p->butt_u);
    }
    const double a_1 = m->alpha_b, a_2 = m->alpha_v; // input angles
    if (!m->double_sided_haunch) {
        m->alpha_b = -a_2;
        m->alpha_v = -a_1;
    }
    if (m->inclined || one_sided_haunch) {
        const double h = p->h;
        p->h = h * std::cos((a_2 - a_1) * deg);
        m->L_v -= h * std::sin(a_1 * deg);
    }
    if (m->stiffeners) {
        const double l = m->stiffener.l;
        m->stiffeners = l < 0.1 || l > p->h - p->t_fo - p->t_fu - 0.1 ? 1 : 0;
    }
    // Welded frame corner with the column at the beam's end: turned over, the beam web is
    // stiffened in line with the column flange by the column's stiffener, over the clear web.
    const Column_Data *col = &g->column;
    if (g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
        bs->connection_type == CONNECTION_WELDED && col->profile.type != 0 &&
        col->stiffeners >= 1) {
        m->stiffeners = 1;
        Copy_Steel_Plate(&col->stiffener, &m->stiffener);
        m->stiffener.l = p->h - p->t_fo - p->t_fu;
    }
    Beam_Side_Data work = *bs;
    work.member = *m;
    Prepare_Member_Data(&work, 0, 0, nullptr, nullptr, 0, 0);
    *m = work.member;
}

void Prepare_Welds(const Joint_Record *joint, const Beam_Side_Data *bs, Side_Result *r) {
    const Beam_Member_Data *in = &bs->member;
    const bool welded_splice =
        joint->geometry.kind == JOINT_KIND_BEAM_SPLICE && bs->connection_type == CONNECTION_WELDED;
    if (r->mirrored) {
        r->welds[0] = bs->bottom_weld;
        r->welds[2] = bs->top_weld;
        if (!welded_splice) {
            const double a_1 = in->alpha_b, a_2 = in->alpha_v;
            double tension = in->inclined ? 90.0 - a_1 : 90.0;
            double compression = in->inclined ? 90.0 + a_1 : 90.0;
            if (in->haunched && in->double_sided_haunch)
                tension += a_1 - a_2;
            if (in->haunched)
                compression += a_2 - a_1;
            r->welds[0].theta = r->welds[0].a <= 0.1 ? 90.0 : tension;
            r->welds[2].theta = r->welds[2].a <= 0.1 ? 90.0 : compression;
        }
    } else {
        r->welds[0] = bs->top_weld;
        r->welds[2] = bs->bottom_weld;
    }
    r->welds[1] = bs->web_weld;
    // Welds through the thickness on both faces carry the plates they join.
    if (welded_splice && bs->weld_sides == 1) {
        const Profile_Record *p = &r->member.profile;
        r->welds[0].a = p->t_fo;
        r->welds[1].a = p->t_w;
        r->welds[2].a = p->t_fu;
    }
    for (Weld &w : r->welds)
        Check_Weld_Limits(&w, 0.0, 0.0, 1, 0, nullptr, 0, "", 0);
}

// What stays the same for every load case of a side: the row geometry in both orders, the
// turned member and the checked welds of either orientation, prepared once.
struct Side_Cache {
    bool rows_built = false;
    Row_Geometry rows[2];
    bool turned_built = false;
    Beam_Member_Data turned;
    bool welds_built[2] = {false, false};
    Weld welds[2][3];
};

// Everything the orientation-independent preparation reads of the joint besides the forces:
// the side's whole record and the joint's values the turned member, the welds and the rows
// depend on. The checks and preparations behind them read nothing else but the tables a run
// keeps (the national annex and the profile catalogue).
struct Side_Key {
    Beam_Side_Data side;
    Steel_Plate column_stiffener;
    int32_t kind, corner_variant, column_type, column_stiffeners, elastic;
};

void Fill_Side_Key(const Joint_Record *joint, int s, Side_Key *key) {
    std::memset(static_cast<void *>(key), 0, sizeof *key);
    const Joint_Geometry *g = &joint->geometry;
    std::memcpy(static_cast<void *>(&key->side), &g->side[s], sizeof key->side);
    std::memcpy(static_cast<void *>(&key->column_stiffener), &g->column.stiffener,
                sizeof key->column_stiffener);
    key->kind = g->kind;
    key->corner_variant = g->corner_variant;
    key->column_type = g->column.profile.type;
    key->column_stiffeners = g->column.stiffeners;
    key->elastic = Joint_Elastic_Tension_Zone(joint);
}

// The run's memory of prepared sides: every combination of a run prepares its sides again
// from the same records, of the joint and of a second model. Kept while the component result
// memory is on (one run on the refresh road) and keyed by the whole input, so that a record
// changed within the run is prepared afresh.
struct Side_Memory : Run_Memory_Slots {
    enum { SLOTS = 4 };
    Side_Key key[SLOTS];
    Side_Cache cache[SLOTS];

    // The cache for the key's side, an empty one when the key is new; null while the memory
    // is off.
    Side_Cache *Find(const Joint_Record *joint, int s) {
        if (!Usable())
            return nullptr;
        for (int i = 0; i < used; i++)
            if (Same_Key(key[i], joint, s))
                return &cache[i];
        const int at = Take_Slot(SLOTS);
        Fill_Side_Key(joint, s, &key[at]);
        cache[at] = Side_Cache{};
        return &cache[at];
    }

    // The key of side s compared with a stored one field by field, without building it.
    static bool Same_Key(const Side_Key &k, const Joint_Record *joint, int s) {
        const Joint_Geometry *g = &joint->geometry;
        return k.kind == g->kind && k.corner_variant == g->corner_variant &&
               k.column_type == g->column.profile.type &&
               k.column_stiffeners == g->column.stiffeners &&
               k.elastic == Joint_Elastic_Tension_Zone(joint) &&
               std::memcmp(&k.column_stiffener, &g->column.stiffener, sizeof k.column_stiffener) ==
                   0 &&
               std::memcmp(&k.side, &g->side[s], sizeof k.side) == 0;
    }
};

Side_Memory side_memory;

void Prepare_Case(Joint_Record *joint, int s, int lc, Load_Case_Result *result, Side_Cache *cache) {
    Joint_Geometry *g = &joint->geometry;
    const bool cover_splice =
        g->kind == JOINT_KIND_BEAM_SPLICE && g->side[0].connection_type == CONNECTION_COVER_PLATES;
    const bool splice = g->kind == JOINT_KIND_BEAM_SPLICE;
    const Beam_Side_Data *bs = &g->side[s];
    const int connection = bs->connection_type;
    const bool end_plate = connection == CONNECTION_END_PLATE;
    Side_Result *r = &result->side[s];
    Beam_Member_Data *m = &r->member;
    // 1, 2. A fresh member copy and the switch words. The copy is made once the orientation is
    // known: a turned member kept from an earlier combination replaces it whole.
    r->mirrored = 0;
    r->rib_flag = bs->rib && connection != CONNECTION_FLANGE_CLEATS && !bs->member.haunched &&
                          !bs->member.inclined
                      ? 1
                      : 0;
    const bool corner_v1_welded = g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
                                  connection == CONNECTION_WELDED && g->column.profile.type != 0;
    auto fresh_member = [&]() {
        r->member = bs->member;
        if (!m->haunched || corner_v1_welded)
            m->stiffeners = 0;
    };
    // 3. A cover-plate splice needs only the two member copies.
    if (cover_splice) {
        fresh_member();
        result->side[1].member = g->side[1].member;
        r->row_offset = 0.0;
        return;
    }
    // 4, 5. Orientation from the moment at the cut.
    Clear_Cut_Forces(&Cut_Forces_Result);
    Calc_Forces_At_Cut(joint, lc, s, nullptr, 0, 0, 0, g->corner_variant);
    // The driver computes this side's design forces next. Where no other forces are computed in
    // between (one side alone), nothing they depend on changes until then but the lower column's
    // profile, which the driver copies afresh for the side and the kept forces' key holds.
    Keep_Cut_Forces(joint, lc, s, g->corner_variant);
    double M = Cut_Forces_Result.M_d, N = Cut_Forces_Result.N_d;
    if (std::fabs(M) < 0.01)
        M = 0.0;
    if (std::fabs(N) < 0.01)
        N = 0.0;
    if (end_plate && std::fabs(M) < 0.001 && std::fabs(N) > 0.001) {
        // Pure axial force: bolts above the centroid load the lower part more.
        const Profile_Record *p = &bs->member.profile;
        const double e = p->z_s - p->h + p->t_fu / 2.0 + Calc_Row_Weighted_Distance(g, s, nullptr);
        M = std::fabs(e) < 0.001 || e < 0.0 ? 1.0 : -1.0;
    }
    if (M < -0.001) {
        if (cache && cache->turned_built) {
            *m = cache->turned;
        } else {
            fresh_member();
            Turn_Member(g, bs, r);
            if (cache) {
                cache->turned = *m;
                cache->turned_built = true;
            }
        }
        if (g->kind == JOINT_KIND_FRAME_CORNER || g->kind == JOINT_KIND_CORNER_HEAD)
            r->rib_flag = 0;
        r->mirrored = 1;
    } else {
        fresh_member();
    }
    // 6 to 8. Welds and the row offset.
    if (connection == CONNECTION_WELDED || end_plate) {
        const int o = r->mirrored ? 1 : 0;
        if (cache && cache->welds_built[o]) {
            std::memcpy(static_cast<void *>(r->welds), cache->welds[o], sizeof r->welds);
        } else {
            Prepare_Welds(joint, bs, r);
            if (cache) {
                std::memcpy(static_cast<void *>(cache->welds[o]), r->welds, sizeof r->welds);
                cache->welds_built[o] = true;
            }
        }
    }
    r->row_offset = splice || r->mirrored ? 0.0 : bs->e_1_column;
    // 9. Orientation-dependent values of the connection.
    if (connection == CONNECTION_WELDED) {
        r->welded_flange_values[0] = r->mirrored ? g->h_zw_u : g->h_zw_o;
        r->welded_flange_values[1] = r->mirrored ? g->h_zw_o : g->h_zw_u;
    } else if (end_plate) {
        Side_Cache local;
        Side_Cache *c = cache ? cache : &local;
        if (!c->rows_built) {
            Build_Row_Geometry(joint, bs, false, &c->rows[0]);
            Build_Row_Geometry(joint, bs, true, &c->rows[1]);
            c->rows_built = true;
        }
        Store_Row_Geometry(c->rows[r->mirrored ? 1 : 0], r);
    } else if (connection == CONNECTION_FLANGE_CLEATS) {
        const Profile_Record *angle = &bs->cleat_angle;
        const double a = angle->h, a_h = angle->b_fo;
        const double e = bs->e_o, t = m->joint_profile.t_fo;
        r->edge_dist_top = bs->e_o;
        r->edge_dist_bottom = bs->e_t;
        double lever = std::max(0.0, 2.0 * (a - e) + t);
        if (lever < 0.001)
            lever = 0.0;
        double e_c = a_h * 0.5 - e + t + a;
        if (e_c < 0.001)
            e_c = 0.0;
        r->row_dist[0] = lever;
        r->h_r[0] = e_c;
        r->n_rows_tension = r->n_rows_t = e_c > 0.001 ? 1 : 0;
        r->n_shear_rows = bs->bolt_rows;
        r->row_bolts[0] = r->row_bolts_shear[0] = bs->bolts_per_row;
        r->row_inner[0] = bs->bolt_kind[0] == 1 ? 1 : 0;
        r->n_rows_active = 0;
    }
}

} // namespace

void Prepare_Side_Load_Case(Joint_Record *joint, int lc, Load_Case_Result *result) {
    if (!joint || !result || lc < 0 || lc >= joint->loads.count)
        return;
    const int sides = joint->geometry.sides;
    for (int s = sides == JOINT_SIDE_LEFT ? 1 : 0; s <= (sides == JOINT_SIDE_RIGHT ? 0 : 1); s++)
        Prepare_Case(joint, s, lc, result, side_memory.Find(joint, s));
}

void Prepare_One_Side_Load_Case(Joint_Record *joint, int s, int lc, Load_Case_Result *result) {
    if (!joint || !result || s < 0 || s > 1 || lc < 0 || lc >= joint->loads.count)
        return;
    Prepare_Case(joint, s, lc, result, side_memory.Find(joint, s));
}

int Prepare_Side_Load_Cases(Joint_Record *joint, Load_Case_Result *results) {
    if (!joint || !results)
        return 0;
    const int sides = joint->geometry.sides;
    for (int s = sides == JOINT_SIDE_LEFT ? 1 : 0; s <= (sides == JOINT_SIDE_RIGHT ? 0 : 1); s++) {
        Side_Cache cache;
        for (int lc = 0; lc < joint->loads.count; lc++)
            Prepare_Case(joint, s, lc, &results[lc], &cache);
    }
    return 0;
}
