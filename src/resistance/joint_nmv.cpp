// N-M-V interaction of a joint side: records, the linear programme and its reading.
//
// The programme's variables are the force of every active tension row, of every active
// compression row and the shear force of every active bolt row, bounded by their resistances.
// Its rows are the group limits, the bolt-row interaction F_v/F_v,Rd + F_t/(1.4 F_t,Rd) <= 1,
// equilibrium with the forces on the load ray, and optionally the linear distribution of the
// bolt-row forces about a rotation centre. The objective is the projection of the internal
// forces on the load direction, so that its optimum is the load factor.
#include "resistance/joint_nmv.h"

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstring>

#include "base/base_helpers.h"
#include "base/memory.h"

#include <lpsolve/lp_lib.h>

namespace {

const double DEFAULT_STIFFNESS = 100000.0;
const double NO_SCALE_U = 1e10;

size_t Round_Up(size_t n) {
    return (n + 7u) & ~static_cast<size_t>(7u);
}

int Count(int n) {
    return n < 0 ? 0 : n;
}

// 1/x, or 0 where x is zero, negative or so small that the inverse is not finite.
double Safe_Inverse(double x) {
    if (!(x > 0.0))
        return 0.0;
    double r = 1.0 / x;
    return std::isfinite(r) ? r : 0.0;
}

void Set_Model_Defaults(NMV_Model *m) {
    m->mode = 0;
    for (int i = 0; i < m->n_tension_rows; ++i) {
        m->tension_rows[i] = NMV_Row{0.0, 0.0, 0.0, DEFAULT_STIFFNESS, 0};
    }
    for (int i = 0; i < m->n_compression_rows; ++i) {
        m->compression_rows[i] = NMV_Row{0.0, 0.0, 0.0, DEFAULT_STIFFNESS, 0};
    }
    for (int i = 0; i < m->n_tension_groups; ++i)
        m->tension_groups[i] = NMV_Group{0.0, 0, 0, 0};
    for (int i = 0; i < m->n_compression_groups; ++i) {
        m->compression_groups[i] = NMV_Group{0.0, 0, 0, 0};
    }
    Clear_NMV_Loads(m);
    m->tension_factor = 1.0 / 1.4;
    m->shear_factor = 1.0;
    m->tolerance = 1e-6;
    m->lin_row = 0;
    m->lin_z0 = 0.0;
    m->axis_dir = 1;
    m->axis_z = 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Model and result records

NMV_Model *New_NMV_Model(int n_tension_rows, int n_compression_rows, int n_tension_groups,
                         int n_compression_groups) {
    int nt = Count(n_tension_rows), nc = Count(n_compression_rows);
    int gt = Count(n_tension_groups), gc = Count(n_compression_groups);
    size_t head = Round_Up(sizeof(NMV_Model));
    size_t size =
        head + (size_t)(nt + nc) * sizeof(NMV_Row) + (size_t)(gt + gc) * sizeof(NMV_Group);
    auto *bytes = static_cast<unsigned char *>(Mem_Malloc(__FILE__, __LINE__, "joint_nmv", size));
    if (!bytes)
        return nullptr;
    std::memset(bytes, 0, size);
    auto *m = reinterpret_cast<NMV_Model *>(bytes);
    m->n_tension_rows = nt;
    m->n_compression_rows = nc;
    m->n_tension_groups = gt;
    m->n_compression_groups = gc;
    m->tension_rows = reinterpret_cast<NMV_Row *>(bytes + head);
    m->compression_rows = m->tension_rows + nt;
    m->tension_groups = reinterpret_cast<NMV_Group *>(m->compression_rows + nc);
    m->compression_groups = m->tension_groups + gt;
    Set_Model_Defaults(m);
    return m;
}

void Reset_NMV_Model(NMV_Model *model) {
    if (model)
        Set_Model_Defaults(model);
}

NMV_Model *Clear_NMV_Loads(NMV_Model *model) {
    if (model) {
        model->dN = model->dM = model->dV = 0.0;
        model->N0 = model->M0 = model->V0 = 0.0;
    }
    return model;
}

void Free_NMV_Model(NMV_Model *model) {
    if (model)
        Mem_Free(__FILE__, __LINE__, "joint_nmv", model);
}

NMV_Result *New_NMV_Result(int n_tension_rows, int n_compression_rows, int n_tension_groups,
                           int n_compression_groups) {
    size_t nt = (size_t)Count(n_tension_rows), nc = (size_t)Count(n_compression_rows);
    size_t gt = (size_t)Count(n_tension_groups), gc = (size_t)Count(n_compression_groups);
    size_t head = Round_Up(sizeof(NMV_Result));
    size_t n_doubles = 6 * nt + 2 * nc + gt + gc; // Ft V U_t U_v U_nmv + spare, Fc U_c, U_tg, U_cg
    size_t n_ints = 3 * nt + nc + gt + gc;
    size_t size = head + n_doubles * sizeof(double) + n_ints * sizeof(int32_t);
    auto *bytes = static_cast<unsigned char *>(Mem_Malloc(__FILE__, __LINE__, "joint_nmv", size));
    if (!bytes)
        return nullptr;
    std::memset(bytes, 0, size);
    auto *r = reinterpret_cast<NMV_Result *>(bytes);
    r->n_tension_rows = (int32_t)nt;
    r->n_compression_rows = (int32_t)nc;
    r->n_tension_groups = (int32_t)gt;
    r->n_compression_groups = (int32_t)gc;
    auto *d = reinterpret_cast<double *>(bytes + head);
    r->Ft = d;
    d += nt;
    r->V = d;
    d += nt;
    r->U_t = d;
    d += nt;
    r->U_v = d;
    d += nt;
    r->U_nmv = d;
    d += 2 * nt;
    r->Fc = d;
    d += nc;
    r->U_c = d;
    d += nc;
    r->U_tg = d;
    d += gt;
    r->U_cg = d;
    d += gc;
    auto *f = reinterpret_cast<int32_t *>(d);
    r->tension_flags = f;
    f += nt;
    r->shear_flags = f;
    f += nt;
    r->interaction_flags = f;
    f += nt;
    r->compression_flags = f;
    f += nc;
    r->tension_group_flags = f;
    f += gt;
    r->compression_group_flags = f;
    Reset_NMV_Result(r);
    return r;
}

void Reset_NMV_Result(NMV_Result *r) {
    if (!r)
        return;
    int nt = r->n_tension_rows, nc = r->n_compression_rows;
    int gt = r->n_tension_groups, gc = r->n_compression_groups;
    for (int i = 0; i < nt; ++i) {
        r->Ft[i] = r->V[i] = r->U_t[i] = r->U_v[i] = r->U_nmv[i] = 0.0;
        r->tension_flags[i] = r->shear_flags[i] = r->interaction_flags[i] = 0;
    }
    for (int i = 0; i < nc; ++i) {
        r->Fc[i] = r->U_c[i] = 0.0;
        r->compression_flags[i] = 0;
    }
    for (int i = 0; i < gt; ++i) {
        r->U_tg[i] = 0.0;
        r->tension_group_flags[i] = 0;
    }
    for (int i = 0; i < gc; ++i) {
        r->U_cg[i] = 0.0;
        r->compression_group_flags[i] = 0;
    }
    r->mode = 0;
    r->status = NMV_STATUS_SOLVED;
    r->active_tension = nt;
    r->active_compression = nc;
    r->active_shear = nt;
    r->active_tension_groups = gt;
    r->active_compression_groups = gc;
    r->active_interaction = nt;
    r->axis_dir = 1;
    r->axis_z = 0.0;
    r->N_lim = r->M_lim = r->V_lim = 0.0;
    r->dN = r->dM = r->dV = r->N0 = r->M0 = r->V0 = 0.0;
    r->V_zug = r->V_max = r->V_min = 0.0;
    r->eq_N = r->eq_M = r->eq_V = 0.0;
    r->Ft_sum = r->Fc_sum = 0.0;
    r->z_t = r->z_c = r->z = 0.0;
    r->U = 0.0;
    r->scale = 0.0;
}

void Free_NMV_Result(NMV_Result *result) {
    if (result)
        Mem_Free(__FILE__, __LINE__, "joint_nmv", result);
}

// ---------------------------------------------------------------------------------------------
// Elastic neutral axis

namespace {

int Position_Sign(double z, double a) {
    return z > a ? 1 : (z < a ? -1 : 0);
}
int Sign_Plus(double v) {
    return v >= 0.0 ? 1 : -1;
}

struct Axis_Trial {
    double m;    // candidate axis
    int s;       // direction at the trial axis
    int misfits; // rows on another side of m than of the trial axis
};

Axis_Trial Evaluate_Axis(const NMV_Model *model, double a, double N, double M) {
    Axis_Trial t{0.0, Sign_Plus(M - a * N), 0};
    double A = 0.0, B = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const NMV_Row *rows = pass == 0 ? model->tension_rows : model->compression_rows;
        int n = pass == 0 ? model->n_tension_rows : model->n_compression_rows;
        int wanted = pass == 0 ? 1 : -1;
        for (int i = 0; i < n; ++i) {
            const NMV_Row &row = rows[i];
            if ((row.flags & NMV_INACTIVE) || row.z == a)
                continue;
            int side = row.z > a ? t.s : -t.s;
            if (side != wanted)
                continue;
            double k = row.stiffness;
            A += row.z * k * (M - N * row.z);
            B += k * (M - N * row.z);
        }
    }
    if (std::fabs(B) > 1e-10 * std::fabs(A)) {
        t.m = A / B;
    } else {
        t.m = B >= 0.0 ? 1e10 : -1e10;
    }
    if (!std::isfinite(t.m))
        t.m = t.m > 0.0 ? 1e10 : -1e10;
    for (int pass = 0; pass < 2; ++pass) {
        const NMV_Row *rows = pass == 0 ? model->tension_rows : model->compression_rows;
        int n = pass == 0 ? model->n_tension_rows : model->n_compression_rows;
        for (int i = 0; i < n; ++i) {
            if (rows[i].flags & NMV_INACTIVE)
                continue;
            if (Position_Sign(rows[i].z, a) != Position_Sign(rows[i].z, t.m))
                ++t.misfits;
        }
    }
    return t;
}

} // namespace

int jointNMV_Neutral_Axis_Elastic(const NMV_Model *model, double eps, double *position,
                                  int *direction, int *diagnostic) {
    if (!model)
        return 0;
    double N = model->dN * 1e-6 + model->N0;
    double M = model->dM * 1e-6 + model->M0;
    double best = 0.0;
    int best_dir = 1;
    int best_misfits = model->n_tension_rows + model->n_compression_rows + 1;
    int repeats = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const NMV_Row *rows = pass == 0 ? model->tension_rows : model->compression_rows;
        int n = pass == 0 ? model->n_tension_rows : model->n_compression_rows;
        for (int i = 0; i < n; ++i) {
            if (rows[i].flags & NMV_INACTIVE)
                continue;
            for (int k = 0; k < 2; ++k) {
                double a = k == 0 ? rows[i].z - eps : rows[i].z + eps;
                Axis_Trial t = Evaluate_Axis(model, a, N, M);
                if (t.misfits < best_misfits) {
                    best = t.m;
                    best_dir = t.s;
                    best_misfits = t.misfits;
                    repeats = 0;
                } else if (t.misfits == best_misfits && std::fabs(t.m - best) > 1e-6) {
                    ++repeats;
                    int s_b = Sign_Plus(M - best * N);
                    int s_m = Sign_Plus(M - t.m * N);
                    bool outward = (t.s > 0 && t.m < best) || (t.s < 0 && t.m > best);
                    if (t.s == s_m) {
                        bool replace = s_b != best_dir || outward;
                        if (s_b != t.s)
                            repeats = 0;
                        if (replace) {
                            best = t.m;
                            best_dir = t.s;
                        }
                    } else if (s_b != best_dir && outward) {
                        best = t.m;
                        best_dir = t.s;
                    }
                }
            }
        }
    }
    int flags = 0;
    if (best_misfits > 0 || repeats > 0) {
        // A trace for whoever runs the program from a terminal; the list does not show it.
        std::printf("jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, "
                    "h = %.4f, dir = %d, wrong = %d, same = %d\n",
                    model->M0, model->N0, model->dM, model->dN, best, best_dir, best_misfits,
                    repeats);
        if (best_misfits > 0)
            flags |= 1;
        if (repeats > 0)
            flags |= 2;
    }
    if (position)
        *position = best;
    if (direction)
        *direction = best_dir;
    if (diagnostic)
        *diagnostic = flags;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The solve

namespace {

bool Finite_Row(const NMV_Row &r) {
    return std::isfinite(r.resistance) && std::isfinite(r.shear_resistance) && std::isfinite(r.z) &&
           std::isfinite(r.stiffness);
}

// A non-finite number anywhere the solve reads would come back as NaN in the result.
bool Finite_Model(const NMV_Model *m) {
    const double values[] = {
        m->dN,           m->dM,        m->dV,     m->N0,    m->M0, m->V0, m->tension_factor,
        m->shear_factor, m->tolerance, m->lin_z0, m->axis_z};
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    for (int i = 0; i < m->n_tension_rows; ++i) {
        if (!Finite_Row(m->tension_rows[i]))
            return false;
    }
    for (int i = 0; i < m->n_compression_rows; ++i) {
        if (!Finite_Row(m->compression_rows[i]))
            return false;
    }
    for (int i = 0; i < m->n_tension_groups; ++i) {
        if (!std::isfinite(m->tension_groups[i].resistance))
            return false;
    }
    for (int i = 0; i < m->n_compression_groups; ++i) {
        if (!std::isfinite(m->compression_groups[i].resistance))
            return false;
    }
    return true;
}

// The part of a group's row range that names existing rows; empty when first > last.
void Group_Range(const NMV_Group &g, int n_rows, int *first, int *last) {
    *first = g.first_row < 0 ? 0 : g.first_row;
    *last = g.last_row >= n_rows ? n_rows - 1 : g.last_row;
}

int Map_Solve_Answer(int answer) {
    switch (answer) {
    case OPTIMAL:
        return NMV_STATUS_SOLVED;
    case NOMEMORY:
        return NMV_STATUS_NO_MEMORY;
    case INFEASIBLE:
        return NMV_STATUS_INFEASIBLE;
    case UNBOUNDED:
        return NMV_STATUS_UNBOUNDED;
    case DEGENERATE:
        return NMV_STATUS_DEGENERATE;
    case NUMFAILURE:
    case ACCURACYERROR:
        return NMV_STATUS_NUMERICAL;
    default:
        return NMV_STATUS_SOLVER_CALL;
    }
}

// Which rows are constrained by the linearisation: active tension rows other than the
// reference row on the rotation centre's side of it or level with it.
bool Is_Linearised_Row(const NMV_Model *m, const NMV_Result *r, int i, double t, double z_ref) {
    if (i == m->lin_row || (r->tension_flags[i] & NMV_INACTIVE))
        return false;
    double z = m->tension_rows[i].z;
    return t >= 0.0 ? z >= z_ref : z <= z_ref;
}

struct Lp_Work {
    lprec *lp = nullptr;
    void *buffer = nullptr;
    ~Lp_Work() {
        if (lp)
            delete_lp(lp);
        if (buffer)
            Mem_Free(__FILE__, __LINE__, "joint_nmv", buffer);
    }
};

int Fail(NMV_Result *r, int status) {
    r->status = status;
    return 0;
}

} // namespace

int Solve_NMV_Interaction(const NMV_Model *model, NMV_Result *result) {
    if (!result)
        return 0;
    Reset_NMV_Result(result);
    NMV_Result *r = result;
    if (!model || model->n_tension_rows != r->n_tension_rows ||
        model->n_compression_rows != r->n_compression_rows ||
        model->n_tension_groups != r->n_tension_groups ||
        model->n_compression_groups != r->n_compression_groups || !Finite_Model(model)) {
        return Fail(r, NMV_STATUS_INVALID);
    }
    const int nt = model->n_tension_rows, nc = model->n_compression_rows;
    const int gt = model->n_tension_groups, gc = model->n_compression_groups;
    if (nt == 0 && nc == 0)
        return 1;

    // Forces: the programme is built for a non-negative shear direction.
    r->dN = model->dN;
    r->dM = model->dM;
    r->dV = model->dV;
    r->N0 = model->N0;
    r->M0 = model->M0;
    r->V0 = model->V0;
    const double sigma = model->dV < 0.0 ? -1.0 : 1.0;
    const double dV = sigma * model->dV;
    const double V0 = sigma * model->V0;
    const double dN = model->dN, dM = model->dM;
    const double tol = model->tolerance > 0.0 ? model->tolerance : 0.0;

    int mode = model->mode;
    bool n_zero = std::fabs(dN) <= tol, m_zero = std::fabs(dM) <= tol;
    if (n_zero && m_zero)
        mode |= NMV_NO_NM;
    else if (n_zero)
        mode |= NMV_DN_ZERO;
    else if (m_zero)
        mode |= NMV_DM_ZERO;
    if (std::fabs(dV) <= tol)
        mode |= NMV_DV_ZERO | NMV_NO_V;
    if (mode & (NMV_NO_NM | NMV_NO_V))
        mode |= NMV_NO_INTERACTION;

    bool lin = (mode & NMV_LINEARISE) && model->lin_row >= 0 && model->lin_row < nt;
    double z_ref = 0.0, t = 0.0, K_ref = DEFAULT_STIFFNESS;
    const double z0 = model->lin_z0;
    if (lin) {
        z_ref = model->tension_rows[model->lin_row].z;
        t = z0 - z_ref;
        K_ref = model->tension_rows[model->lin_row].stiffness;
    } else {
        mode &= ~(NMV_LINEARISE | NMV_LIN_STIFFNESS);
    }
    r->mode = mode;
    if ((mode & NMV_NO_NM) && (mode & NMV_NO_V))
        return 1;

    // Neutral axis.
    bool axis = (mode & NMV_AXIS) != 0;
    if (!axis) {
        mode &= ~(NMV_AXIS | NMV_AXIS_AUTO);
    } else if (mode & NMV_AXIS_AUTO) {
        int dir = 1;
        jointNMV_Neutral_Axis_Elastic(model, 1e-6, &r->axis_z, &dir, nullptr);
        r->axis_dir = dir;
    } else {
        r->axis_dir = model->axis_dir;
        r->axis_z = model->axis_z;
    }
    auto side_of = [&](double z) {
        return z > r->axis_z ? r->axis_dir : (z < r->axis_z ? -r->axis_dir : 0);
    };

    // Tension rows: which parts take part.
    for (int i = 0; i < nt; ++i) {
        const NMV_Row &row = model->tension_rows[i];
        int &tf = r->tension_flags[i];
        int &sf = r->shear_flags[i];
        auto tension_off = [&] {
            tf |= NMV_INACTIVE;
            if (row.flags & NMV_SHEAR_WITH_TENSION) {
                tf |= NMV_SHEAR_WITH_TENSION;
                sf |= NMV_INACTIVE;
            }
        };
        if (row.flags & NMV_INACTIVE) {
            tf = NMV_INACTIVE | NMV_SHEAR_WITH_TENSION;
            sf = NMV_INACTIVE;
        } else {
            if (lin && i != model->lin_row) {
                bool kept = t < 0.0 ? row.z > z0 : row.z < z0;
                if (!kept)
                    tension_off();
            }
            if (axis && !(tf & NMV_INACTIVE) && side_of(row.z) != 1)
                tension_off();
        }
        if (row.resistance <= 0.0)
            tf |= NMV_INACTIVE;
        if (row.shear_resistance <= 0.0) {
            tf |= NMV_SHEAR_WITH_TENSION;
            sf |= NMV_INACTIVE;
        }
    }
    for (int i = 0; i < nc; ++i) {
        const NMV_Row &row = model->compression_rows[i];
        bool off = (row.flags & NMV_INACTIVE) || row.resistance <= 0.0;
        if (axis && side_of(row.z) != -1)
            off = true;
        if (off)
            r->compression_flags[i] = NMV_INACTIVE;
    }

    // Groups: a group without resistance takes its rows' N-M parts out.
    for (int kind = 0; kind < 2; ++kind) {
        const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
        int n = kind == 0 ? gt : gc;
        int n_rows = kind == 0 ? nt : nc;
        int32_t *gflags = kind == 0 ? r->tension_group_flags : r->compression_group_flags;
        int32_t *rflags = kind == 0 ? r->tension_flags : r->compression_flags;
        for (int g = 0; g < n; ++g) {
            const NMV_Group &grp = groups[g];
            if ((grp.flags & NMV_INACTIVE) || grp.first_row > grp.last_row) {
                gflags[g] = NMV_INACTIVE;
            } else if (grp.resistance <= 0.0) {
                gflags[g] = NMV_INACTIVE;
                int first, last;
                Group_Range(grp, n_rows, &first, &last);
                for (int i = first; i <= last; ++i)
                    rflags[i] |= NMV_INACTIVE;
            }
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
        int n = kind == 0 ? gt : gc;
        int n_rows = kind == 0 ? nt : nc;
        int32_t *gflags = kind == 0 ? r->tension_group_flags : r->compression_group_flags;
        const int32_t *rflags = kind == 0 ? r->tension_flags : r->compression_flags;
        for (int g = 0; g < n; ++g) {
            if (gflags[g] & NMV_INACTIVE)
                continue;
            int first, last;
            Group_Range(groups[g], n_rows, &first, &last);
            bool any = false;
            for (int i = first; i <= last; ++i)
                any = any || !(rflags[i] & NMV_INACTIVE);
            if (!any)
                gflags[g] = NMV_INACTIVE;
        }
    }

    // Counts.
    r->active_tension = r->active_shear = r->active_interaction = 0;
    r->active_compression = r->active_tension_groups = r->active_compression_groups = 0;
    for (int i = 0; i < nt; ++i) {
        bool t_on = !(r->tension_flags[i] & NMV_INACTIVE);
        bool v_on = !(r->shear_flags[i] & NMV_INACTIVE);
        r->active_tension += t_on;
        r->active_shear += v_on;
        if (t_on && v_on)
            ++r->active_interaction;
        else
            r->interaction_flags[i] = NMV_INACTIVE;
    }
    for (int i = 0; i < nc; ++i)
        r->active_compression += !(r->compression_flags[i] & NMV_INACTIVE);
    for (int g = 0; g < gt; ++g)
        r->active_tension_groups += !(r->tension_group_flags[g] & NMV_INACTIVE);
    for (int g = 0; g < gc; ++g) {
        r->active_compression_groups += !(r->compression_group_flags[g] & NMV_INACTIVE);
    }

    // Linearisation rows; without any the linearisation is dropped.
    int n_lin = 0;
    if (lin && !(r->tension_flags[model->lin_row] & NMV_INACTIVE)) {
        for (int i = 0; i < nt; ++i)
            n_lin += Is_Linearised_Row(model, r, i, t, z_ref);
    }
    if (n_lin == 0) {
        lin = false;
        mode &= ~(NMV_LINEARISE | NMV_LIN_STIFFNESS);
    }

    if (r->active_tension + r->active_compression == 0)
        mode |= NMV_NO_NM;
    if (r->active_shear == 0)
        mode |= NMV_NO_V;
    if ((mode & (NMV_NO_NM | NMV_NO_V)) || r->active_interaction == 0)
        mode |= NMV_NO_INTERACTION;
    r->mode = mode;
    const bool has_nm = !(mode & NMV_NO_NM), has_v = !(mode & NMV_NO_V);
    const bool has_interaction = !(mode & NMV_NO_INTERACTION);
    if (!has_nm && !has_v)
        return 1;
    if (!has_nm && n_lin > 0) {
        n_lin = 0;
        r->mode = mode &= ~(NMV_LINEARISE | NMV_LIN_STIFFNESS);
    }

    // Columns: tension, compression, shear, each in row order; 0 means no column.
    int n_cols = 0;
    int n_components = has_nm ? (has_v ? 3 : 2) : 1;
    int largest_group = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
        int n = kind == 0 ? gt : gc;
        int n_rows = kind == 0 ? nt : nc;
        for (int g = 0; g < n; ++g) {
            int first, last;
            Group_Range(groups[g], n_rows, &first, &last);
            if (last - first + 1 > largest_group)
                largest_group = last - first + 1;
        }
    }
    size_t n_index = (size_t)(2 * nt + nc); // tension and shear columns, compression columns
    size_t n_coef = (size_t)(nt + nc + nt) + 1;
    size_t n_colno = (size_t)largest_group + 2;
    Lp_Work work;
    work.buffer = Mem_Malloc(__FILE__, __LINE__, "joint_nmv",
                             n_coef * sizeof(double) + (n_colno + n_index) * sizeof(int));
    if (!work.buffer)
        return Fail(r, NMV_STATUS_NO_MEMORY);
    double *coef = static_cast<double *>(work.buffer);
    int *colno = reinterpret_cast<int *>(coef + n_coef);
    int *tcol = colno + n_colno;
    int *vcol = tcol + nt;
    int *ccol = vcol + nt;
    for (int i = 0; i < nt; ++i) {
        tcol[i] = has_nm && !(r->tension_flags[i] & NMV_INACTIVE) ? ++n_cols : 0;
    }
    for (int i = 0; i < nc; ++i) {
        ccol[i] = has_nm && !(r->compression_flags[i] & NMV_INACTIVE) ? ++n_cols : 0;
    }
    for (int i = 0; i < nt; ++i) {
        vcol[i] = has_v && !(r->shear_flags[i] & NMV_INACTIVE) ? ++n_cols : 0;
    }
    double z_max = 0.001;
    for (int i = 0; i < nt; ++i) {
        if (!(model->tension_rows[i].flags & NMV_INACTIVE)) {
            z_max = std::fmax(z_max, std::fabs(model->tension_rows[i].z));
        }
    }
    for (int i = 0; i < nc; ++i) {
        if (!(model->compression_rows[i].flags & NMV_INACTIVE)) {
            z_max = std::fmax(z_max, std::fabs(model->compression_rows[i].z));
        }
    }

    work.lp = make_lp(0, n_cols);
    if (!work.lp)
        return Fail(r, NMV_STATUS_NO_MEMORY);
    lprec *lp = work.lp;
    set_maxim(lp);
    set_verbose(lp, CRITICAL);
    for (int i = 0; i < nt; ++i) {
        if (tcol[i] && !set_upbo(lp, tcol[i], model->tension_rows[i].resistance)) {
            return Fail(r, NMV_STATUS_SOLVER_CALL);
        }
    }
    for (int i = 0; i < nc; ++i) {
        if (ccol[i] && !set_upbo(lp, ccol[i], model->compression_rows[i].resistance)) {
            return Fail(r, NMV_STATUS_SOLVER_CALL);
        }
    }
    for (int i = 0; i < nt; ++i) {
        if (vcol[i] && !set_upbo(lp, vcol[i], model->tension_rows[i].shear_resistance)) {
            return Fail(r, NMV_STATUS_SOLVER_CALL);
        }
    }
    if (!set_add_rowmode(lp, TRUE))
        return Fail(r, NMV_STATUS_SOLVER_CALL);

    // Objective: the projection of (N, M, V) on the load direction, normalised.
    const double oN = has_nm && !(mode & NMV_DN_ZERO) ? dN : 0.0;
    const double oM = has_nm && !(mode & NMV_DM_ZERO) ? dM : 0.0;
    const double oV = has_v ? dV : 0.0;
    const double w = Safe_Inverse(oN * oN + oM * oM + oV * oV);
    auto clear_coef = [&] {
        for (size_t k = 0; k < n_coef; ++k)
            coef[k] = 0.0;
    };
    clear_coef();
    for (int i = 0; i < nt; ++i) {
        if (tcol[i])
            coef[tcol[i]] = w * (oN + oM * model->tension_rows[i].z);
        if (vcol[i])
            coef[vcol[i]] = w * oV;
    }
    for (int i = 0; i < nc; ++i) {
        if (ccol[i])
            coef[ccol[i]] = -w * (oN + oM * model->compression_rows[i].z);
    }
    if (!set_obj_fn(lp, coef))
        return Fail(r, NMV_STATUS_SOLVER_CALL);
    int n_rows = has_interaction ? r->active_interaction : 0;
    if (has_nm)
        n_rows += r->active_tension_groups + r->active_compression_groups;
    n_rows += n_components - 1 + n_lin;
    if (!resize_lp(lp, n_rows, get_Ncolumns(lp)))
        return Fail(r, NMV_STATUS_SOLVER_CALL);

    // Group limits.
    if (has_nm) {
        for (int kind = 0; kind < 2; ++kind) {
            const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
            int n = kind == 0 ? gt : gc;
            int n_rows_k = kind == 0 ? nt : nc;
            const int32_t *gflags = kind == 0 ? r->tension_group_flags : r->compression_group_flags;
            const int *cols = kind == 0 ? tcol : ccol;
            for (int g = 0; g < n; ++g) {
                if (gflags[g] & NMV_INACTIVE)
                    continue;
                int first, last, count = 0;
                Group_Range(groups[g], n_rows_k, &first, &last);
                for (int i = first; i <= last; ++i) {
                    if (!cols[i])
                        continue;
                    coef[count] = 1.0;
                    colno[count++] = cols[i];
                }
                if (!add_constraintex(lp, count, coef, colno, LE, groups[g].resistance)) {
                    return Fail(r, NMV_STATUS_SOLVER_CALL);
                }
            }
        }
    }
    // Bolt-row interaction of tension and shear.
    if (has_interaction) {
        for (int i = 0; i < nt; ++i) {
            if (!tcol[i] || !vcol[i])
                continue;
            const NMV_Row &row = model->tension_rows[i];
            coef[0] = model->tension_factor / row.resistance;
            colno[0] = tcol[i];
            coef[1] = model->shear_factor / row.shear_resistance;
            colno[1] = vcol[i];
            if (!add_constraintex(lp, 2, coef, colno, LE, 1.0)) {
                return Fail(r, NMV_STATUS_SOLVER_CALL);
            }
        }
    }
    // Equilibrium on the load ray: a zero component is held at its constant value, the others
    // stay proportional to the load direction.
    auto add_dense = [&](double ct, double ct_z, double cc, double cc_z, double cv, int type,
                         double rhs) {
        clear_coef();
        for (int i = 0; i < nt; ++i) {
            if (tcol[i])
                coef[tcol[i]] = ct + ct_z * model->tension_rows[i].z;
            if (vcol[i])
                coef[vcol[i]] = cv;
        }
        for (int i = 0; i < nc; ++i) {
            if (ccol[i])
                coef[ccol[i]] = cc + cc_z * model->compression_rows[i].z;
        }
        return add_constraint(lp, coef, type, rhs) != 0;
    };
    if (has_nm) {
        bool ok = true;
        if (mode & NMV_DN_ZERO)
            ok = ok && add_dense(1.0, 0.0, -1.0, 0.0, 0.0, EQ, model->N0);
        if (mode & NMV_DM_ZERO)
            ok = ok && add_dense(0.0, 1.0, 0.0, -1.0, 0.0, EQ, model->M0);
        if (!(mode & (NMV_DN_ZERO | NMV_DM_ZERO))) {
            double s = Safe_Inverse(std::sqrt((dN * z_max) * (dN * z_max) + dM * dM));
            ok = ok && add_dense(s * dM, -s * dN, -s * dM, s * dN, 0.0, EQ,
                                 s * (dM * model->N0 - dN * model->M0));
        }
        if (has_v && !(mode & NMV_DN_ZERO)) {
            double s = Safe_Inverse(std::sqrt(dN * dN + dV * dV));
            ok = ok &&
                 add_dense(s * dV, 0.0, -s * dV, 0.0, -s * dN, EQ, s * (dV * model->N0 - dN * V0));
        } else if (has_v && !(mode & NMV_DM_ZERO)) {
            double s = Safe_Inverse(std::sqrt((dV * z_max) * (dV * z_max) + dM * dM));
            ok = ok &&
                 add_dense(0.0, s * dV, 0.0, -s * dV, -s * dM, EQ, s * (dV * model->M0 - dM * V0));
        }
        if (!ok)
            return Fail(r, NMV_STATUS_SOLVER_CALL);
    }
    // Linear distribution of the bolt-row forces about the rotation centre.
    const bool lin_k = (mode & NMV_LIN_STIFFNESS) != 0;
    if (n_lin > 0) {
        double h0 = std::fabs(z0 - z_ref);
        for (int i = 0; i < nt; ++i) {
            if (!Is_Linearised_Row(model, r, i, t, z_ref))
                continue;
            double hi = std::fabs(z0 - model->tension_rows[i].z);
            double Ki = model->tension_rows[i].stiffness;
            coef[0] = lin_k ? h0 * K_ref : h0;
            colno[0] = tcol[i];
            coef[1] = lin_k ? -hi * Ki : -hi;
            colno[1] = tcol[model->lin_row];
            if (!add_constraintex(lp, 2, coef, colno, LE, 0.0)) {
                return Fail(r, NMV_STATUS_SOLVER_CALL);
            }
        }
    }
    if (!set_add_rowmode(lp, FALSE))
        return Fail(r, NMV_STATUS_SOLVER_CALL);

    int status = Map_Solve_Answer(solve(lp));
    if (status != NMV_STATUS_SOLVED)
        return Fail(r, status);
    double scale = get_objective(lp);
    if (!get_variables(lp, coef) || !std::isfinite(scale))
        return Fail(r, NMV_STATUS_SOLVER_CALL);
    const double *x = coef; // column c at x[c - 1]

    // Reading the answer.
    const double ct = model->tension_factor;
    const double gv = model->shear_factor > 0.0 ? 1.0 / model->shear_factor : 0.0;
    const double U = std::fabs(scale) > 1.0 / NO_SCALE_U ? 1.0 / scale : NO_SCALE_U;
    if (has_nm) {
        double sum_zt = 0.0, sum_zc = 0.0;
        for (int i = 0; i < nt; ++i) {
            const NMV_Row &row = model->tension_rows[i];
            double R = row.resistance, Rv = row.shear_resistance;
            if (tcol[i]) {
                double Ft = x[tcol[i] - 1];
                r->Ft[i] = Ft;
                if (R != 0.0)
                    r->U_t[i] = Ft / R;
                r->N_lim += Ft;
                r->M_lim += row.z * Ft;
                if (gv > 0.0) {
                    r->V_zug += (1.0 - ct * r->U_t[i]) * gv * Rv;
                    r->V_max += (1.0 - U * ct * r->U_t[i]) * gv * Rv;
                } else {
                    r->V_zug += Rv;
                    r->V_max += Rv;
                }
                r->V_min += Ft > tol ? Rv * (1.0 - ct) : Rv;
                r->Ft_sum += Ft;
                sum_zt += row.z * Ft;
            } else if (vcol[i]) {
                r->V_zug += Rv;
                r->V_max += Rv;
                r->V_min += Rv;
            }
        }
        for (int i = 0; i < nc; ++i) {
            if (!ccol[i])
                continue;
            const NMV_Row &row = model->compression_rows[i];
            double Fc = x[ccol[i] - 1];
            r->Fc[i] = Fc;
            if (row.resistance != 0.0)
                r->U_c[i] = Fc / row.resistance;
            r->N_lim -= Fc;
            r->M_lim -= row.z * Fc;
            r->Fc_sum += Fc;
            sum_zc += row.z * Fc;
        }
        if (r->Ft_sum != 0.0)
            r->z_t = sum_zt / r->Ft_sum;
        if (r->Fc_sum != 0.0)
            r->z_c = sum_zc / r->Fc_sum;
        r->z = r->Ft_sum != 0.0 && r->Fc_sum != 0.0 ? r->z_t - r->z_c : 0.0;
        r->eq_N = r->N_lim - model->N0 - scale * model->dN;
        r->eq_M = r->M_lim - model->M0 - scale * model->dM;
    } else {
        for (int i = 0; i < nt; ++i) {
            const NMV_Row &row = model->tension_rows[i];
            if (row.flags & (NMV_INACTIVE | NMV_SHEAR_WITH_TENSION))
                continue;
            r->V_zug += row.shear_resistance;
            r->V_max += row.shear_resistance;
            r->V_min += row.shear_resistance;
        }
    }
    if (has_v) {
        for (int i = 0; i < nt; ++i) {
            if (!vcol[i])
                continue;
            const NMV_Row &row = model->tension_rows[i];
            double xv = x[vcol[i] - 1];
            r->V[i] = sigma * xv;
            if (row.shear_resistance != 0.0)
                r->U_v[i] = xv / row.shear_resistance;
            r->U_nmv[i] = r->U_v[i];
            if (has_interaction && tcol[i]) {
                r->U_nmv[i] = model->shear_factor * r->U_v[i];
                if (row.resistance != 0.0)
                    r->U_nmv[i] += r->Ft[i] * ct / row.resistance;
            }
            r->V_lim += r->V[i];
        }
    }
    if (has_v)
        r->eq_V = r->V_lim - model->V0 - scale * model->dV;
    if (has_nm) {
        for (int kind = 0; kind < 2; ++kind) {
            const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
            int n = kind == 0 ? gt : gc;
            int n_rows_k = kind == 0 ? nt : nc;
            const int32_t *gflags = kind == 0 ? r->tension_group_flags : r->compression_group_flags;
            const double *F = kind == 0 ? r->Ft : r->Fc;
            double *Ug = kind == 0 ? r->U_tg : r->U_cg;
            for (int g = 0; g < n; ++g) {
                if ((gflags[g] & NMV_INACTIVE) || groups[g].resistance == 0.0)
                    continue;
                int first, last;
                double sum = 0.0;
                Group_Range(groups[g], n_rows_k, &first, &last);
                for (int i = first; i <= last; ++i)
                    sum += F[i];
                Ug[g] = sum / groups[g].resistance;
            }
        }
    }
    r->scale = scale;
    r->U = U;
    r->status = NMV_STATUS_SOLVED;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Axis helpers

int Calc_NMV_Axis_Sums(const NMV_Model *model, double x, int a, double *sum_kzz, double *sum_kz_z,
                       double *ratio) {
    if (!model)
        return 1;
    double s1 = 0.0, s2 = 0.0, s0 = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        const NMV_Row *rows = pass == 0 ? model->tension_rows : model->compression_rows;
        int n = pass == 0 ? model->n_tension_rows : model->n_compression_rows;
        int wanted = pass == 0 ? 1 : -1;
        for (int i = 0; i < n; ++i) {
            const NMV_Row &row = rows[i];
            if ((row.flags & NMV_INACTIVE) || row.z == x)
                continue;
            int side = row.z > x ? a : -a;
            if (side != wanted)
                continue;
            double k = row.stiffness, d = row.z - x;
            s1 += k * d * d;
            s2 += k * row.z * d;
            s0 += k * d;
        }
    }
    if (sum_kzz)
        *sum_kzz = s1;
    if (sum_kz_z)
        *sum_kz_z = s2;
    if (ratio)
        *ratio = s1 != 0.0 ? -s0 / s1 : (s0 > 0.0 ? -1e10 : 1e10);
    return 0;
}

int Get_NMV_Side_Sign(double a, int kind, double c, double d) {
    if (a == c)
        return 0;
    double whole = std::trunc(d);
    if (!(std::fabs(whole) < 2147483647.0))
        whole = whole > 0.0 ? 2147483647.0 : -2147483647.0;
    int v = (int)whole;
    if (a < c)
        v = -v;
    if (kind == 2)
        v = -v;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Ring of polygon points

namespace {
const int32_t RING_GROWTH = 20;
const int32_t FINAL_EDGE = 0x1; // the edge to the next point is a part of the polygon
} // namespace

int Insert_NMV_Limit_Point(NMV_Limit_Ring *ring, const NMV_Result *result, int after) {
    if (!ring || !result)
        return 0;
    if (ring->live > 0 &&
        (after < 0 || after >= ring->capacity || (ring->entries[after].flags & NMV_VACANT_ENTRY))) {
        return 0;
    }
    if (ring->first_free < 0) {
        int32_t old = ring->capacity;
        void *grown = Mem_Realloc(__FILE__, __LINE__, "joint_nmv", ring->entries,
                                  (size_t)(old + RING_GROWTH) * sizeof(NMV_Limit_Entry));
        if (!grown)
            return 0;
        ring->entries = static_cast<NMV_Limit_Entry *>(grown);
        ring->capacity = old + RING_GROWTH;
        for (int32_t k = old; k < ring->capacity; ++k) {
            ring->entries[k] = NMV_Limit_Entry{
                0.0, 0.0, 0.0, NMV_VACANT_ENTRY, -1, k + 1 < ring->capacity ? k + 1 : -1};
        }
        ring->first_free = old;
    }
    int32_t e = ring->first_free;
    NMV_Limit_Entry &n = ring->entries[e];
    ring->first_free = n.next;
    n.N = result->N_lim;
    n.M = result->M_lim;
    n.V_zug = result->V_zug;
    n.flags = 0;
    if (ring->live == 0) {
        n.prev = n.next = e;
        ring->first = e;
    } else {
        NMV_Limit_Entry &p = ring->entries[after];
        n.prev = after;
        n.next = p.next;
        ring->entries[p.next].prev = e;
        p.next = e;
    }
    ++ring->live;
    return e + 1;
}

int Remove_NMV_Limit_Point(NMV_Limit_Ring *ring, int entry) {
    if (!ring || ring->live <= 0 || entry < 0 || entry >= ring->capacity)
        return 0;
    NMV_Limit_Entry &e = ring->entries[entry];
    if (e.flags & NMV_VACANT_ENTRY)
        return 0;
    if (--ring->live == 0) {
        ring->first = -1;
    } else {
        ring->entries[e.prev].next = e.next;
        ring->entries[e.next].prev = e.prev;
        if (ring->first == entry)
            ring->first = e.next;
    }
    e.flags = NMV_VACANT_ENTRY;
    e.prev = -1;
    e.next = ring->first_free;
    ring->first_free = entry;
    return 1;
}

void Free_NMV_Limit_Ring(NMV_Limit_Ring *ring) {
    if (!ring)
        return;
    if (ring->entries)
        Mem_Free(__FILE__, __LINE__, "joint_nmv", ring->entries);
    *ring = NMV_Limit_Ring{nullptr, 0, 0, -1, -1};
}

// ---------------------------------------------------------------------------------------------
// Interaction polygon

namespace {

// The point on the boundary in the direction (dN, dM); false on a failed solve.
bool Solve_Direction(NMV_Model *model, NMV_Result *result, double dN, double dM) {
    model->mode = 0;
    model->dV = 0.0;
    model->dN = dN;
    model->dM = dM;
    return Solve_NMV_Interaction(model, result) != 0;
}

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// q lies on the line through p and r within eps (relative to the two edge lengths).
bool On_Line(const NMV_Limit_Entry &p, double qN, double qM, const NMV_Limit_Entry &r, double eps) {
    double ax = qN - p.N, ay = qM - p.M, bx = r.N - p.N, by = r.M - p.M;
    double c = Cross(ax, ay, bx, by);
    return std::fabs(c) <= eps * std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
}

// Where along the edge p-q the ray towards the meeting point of the neighbouring edges' lines
// crosses it, 0.1 to 0.9; 0.5 when the lines do not meet ahead of the edge.
double Edge_Weight(const NMV_Limit_Entry &before, const NMV_Limit_Entry &p,
                   const NMV_Limit_Entry &q, const NMV_Limit_Entry &after) {
    double d1x = p.N - before.N, d1y = p.M - before.M; // line through before and p
    double d2x = q.N - after.N, d2y = q.M - after.M;   // line through after and q
    double den = Cross(d1x, d1y, d2x, d2y);
    if (den == 0.0)
        return 0.5;
    double s = Cross(q.N - p.N, q.M - p.M, d2x, d2y) / den;
    if (!(s > 0.0))
        return 0.5;
    double X = p.N + s * d1x, Y = p.M + s * d1y;
    double cp = Cross(p.N, p.M, X, Y), cq = Cross(q.N, q.M, X, Y);
    if (cp == cq)
        return 0.5;
    double w = cp / (cp - cq);
    if (!std::isfinite(w) || !(w > 0.0) || !(w < 1.0))
        return 0.5;
    return std::fmin(0.9, std::fmax(0.1, w));
}

} // namespace

NMV_Limits *Calc_NMV_Interaction_Limits(NMV_Model *model, NMV_Result *result, int axes_only,
                                        double tolerance) {
    if (!model || !result)
        return nullptr;
    const double eps = tolerance > 1e-6 ? tolerance : 1e-6;
    const int g = 10 * (model->n_tension_rows + model->n_compression_rows +
                        model->n_tension_groups + model->n_compression_groups) +
                  40;
    NMV_Limit_Ring ring{nullptr, 0, 0, -1, -1};
    static const double axes[4][2] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
    int last = -1;
    for (const auto &dir : axes) {
        if (!Solve_Direction(model, result, dir[0], dir[1])) {
            Free_NMV_Limit_Ring(&ring);
            return nullptr;
        }
        int e = Insert_NMV_Limit_Point(&ring, result, last);
        if (!e) {
            Free_NMV_Limit_Ring(&ring);
            return nullptr;
        }
        last = e - 1;
    }
    double max_abs_N = 0.0, max_abs_M = 0.0;
    for (int e = ring.first, k = 0; k < ring.live; ++k, e = ring.entries[e].next) {
        max_abs_N = std::fmax(max_abs_N, std::fabs(ring.entries[e].N));
        max_abs_M = std::fmax(max_abs_M, std::fabs(ring.entries[e].M));
    }

    for (int pass = 0; !axes_only && pass < g + 10 && ring.live < g; ++pass) {
        bool inserted = false;
        int e = ring.first;
        for (int visited = 0, n = ring.live; visited < n && ring.live >= 3; ++visited) {
            NMV_Limit_Entry *E = ring.entries;
            int prev = E[e].prev, next = E[e].next;
            if (On_Line(E[prev], E[e].N, E[e].M, E[next], eps)) {
                Remove_NMV_Limit_Point(&ring, e);
                E[prev].flags |= FINAL_EDGE;
                e = next;
                continue;
            }
            if (!(E[e].flags & FINAL_EDGE)) {
                double w = 0.5;
                if (ring.live >= 5)
                    w = Edge_Weight(E[prev], E[e], E[next], E[E[next].next]);
                double dN = (1.0 - w) * E[e].N + w * E[next].N;
                double dM = (1.0 - w) * E[e].M + w * E[next].M;
                if (!Solve_Direction(model, result, dN, dM)) {
                    Free_NMV_Limit_Ring(&ring);
                    return nullptr;
                }
                if (On_Line(E[e], result->N_lim, result->M_lim, E[next], eps)) {
                    E[e].flags |= FINAL_EDGE;
                } else {
                    if (!Insert_NMV_Limit_Point(&ring, result, e)) {
                        Free_NMV_Limit_Ring(&ring);
                        return nullptr;
                    }
                    inserted = true;
                    if (ring.live >= g)
                        break;
                }
            }
            e = next; // a point inserted behind e waits for the next pass
        }
        if (!inserted)
            break;
    }

    // Points that repeat their predecessor.
    for (int k = 0, n = ring.live, e = ring.first; k < n && ring.live > 1; ++k) {
        int next = ring.entries[e].next;
        const NMV_Limit_Entry &p = ring.entries[ring.entries[e].prev];
        const NMV_Limit_Entry &q = ring.entries[e];
        if (std::fabs(q.N - p.N) <= eps * max_abs_N && std::fabs(q.M - p.M) <= eps * max_abs_M) {
            Remove_NMV_Limit_Point(&ring, e);
        }
        e = next;
    }

    size_t head = Round_Up(sizeof(NMV_Limits));
    auto *bytes = static_cast<unsigned char *>(
        Mem_Malloc(__FILE__, __LINE__, "joint_nmv", head + (size_t)ring.live * 3 * sizeof(double)));
    if (!bytes) {
        Free_NMV_Limit_Ring(&ring);
        return nullptr;
    }
    auto *limits = reinterpret_cast<NMV_Limits *>(bytes);
    limits->count = ring.live;
    limits->points = reinterpret_cast<double(*)[3]>(bytes + head);
    limits->max_N = limits->min_N = limits->max_M = limits->min_M = 0.0;
    limits->max_V_zug = limits->min_V_zug = 0.0;
    for (int k = 0, e = ring.first; k < ring.live; ++k, e = ring.entries[e].next) {
        const NMV_Limit_Entry &p = ring.entries[e];
        limits->points[k][0] = p.N;
        limits->points[k][1] = p.M;
        limits->points[k][2] = p.V_zug;
        if (k == 0 || p.N > limits->max_N)
            limits->max_N = p.N;
        if (k == 0 || p.N < limits->min_N)
            limits->min_N = p.N;
        if (k == 0 || p.M > limits->max_M)
            limits->max_M = p.M;
        if (k == 0 || p.M < limits->min_M)
            limits->min_M = p.M;
        if (k == 0 || p.V_zug > limits->max_V_zug)
            limits->max_V_zug = p.V_zug;
        if (k == 0 || p.V_zug < limits->min_V_zug)
            limits->min_V_zug = p.V_zug;
    }
    Free_NMV_Limit_Ring(&ring);
    return limits;
}

NMV_Limits *Calc_NMV_Limits_Refined(NMV_Model *model, NMV_Result *result, double tolerance) {
    return Calc_NMV_Interaction_Limits(model, result, 0, tolerance);
}

NMV_Limits *Calc_NMV_Limits_Axes(NMV_Model *model, NMV_Result *result, double tolerance) {
    return Calc_NMV_Interaction_Limits(model, result, 1, tolerance);
}

void Free_NMV_Limits(NMV_Limits *limits) {
    if (limits)
        Mem_Free(__FILE__, __LINE__, "joint_nmv", limits);
}

// ---------------------------------------------------------------------------------------------
// Governing components and printers

namespace {

// Appends to a bounded text; false once the text had to be cut.
bool Append(char *buffer, int size, int *used, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
bool Append(char *buffer, int size, int *used, const char *format, ...) {
    if (*used >= size - 1 && size > 0) {
        buffer[size - 1] = '\0';
        return false;
    }
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer + *used, (size_t)(size - *used), format, args);
    va_end(args);
    if (n < 0)
        return false;
    if (*used + n >= size) {
        *used = size - 1;
        return false;
    }
    *used += n;
    return true;
}

} // namespace

int Format_NMV_Variable_Name(const NMV_Model *model, const NMV_Result *result, int first,
                             char *buffer, int size, double tolerance) {
    if (!buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    if (!model || !result)
        return 0;
    const double eps = tolerance > 1e-6 ? tolerance : 1e-6;
    const int mode = result->mode;
    const bool has_nm = !(mode & NMV_NO_NM);
    int used = 0;
    bool whole = true;
    auto sep = [&] { return used > 0 ? " " : ""; };
    int nt = result->n_tension_rows < model->n_tension_rows ? result->n_tension_rows
                                                            : model->n_tension_rows;
    int nc = result->n_compression_rows < model->n_compression_rows ? result->n_compression_rows
                                                                    : model->n_compression_rows;
    if (has_nm) {
        for (int i = 0; i < nt && whole; ++i) {
            if (result->tension_flags[i] & NMV_INACTIVE)
                continue;
            if (result->U_t[i] >= 1.0 - eps)
                whole = Append(buffer, size, &used, "%sT%d", sep(), i + first);
            else if (result->U_t[i] <= eps)
                whole = Append(buffer, size, &used, "%s-T%d", sep(), i + first);
        }
        for (int i = 0; i < nc && whole; ++i) {
            if (result->compression_flags[i] & NMV_INACTIVE)
                continue;
            if (result->U_c[i] >= 1.0 - eps)
                whole = Append(buffer, size, &used, "%sC%d", sep(), i + first);
            else if (result->U_c[i] <= eps)
                whole = Append(buffer, size, &used, "%s-C%d", sep(), i + first);
        }
    }
    if (!(mode & NMV_NO_INTERACTION)) {
        for (int i = 0; i < nt && whole; ++i) {
            if (result->interaction_flags[i] & NMV_INACTIVE)
                continue;
            if (result->U_nmv[i] >= 1.0 - eps)
                whole = Append(buffer, size, &used, "%sI%d", sep(), i + first);
        }
    }
    if (has_nm) {
        for (int kind = 0; kind < 2; ++kind) {
            const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
            int n = kind == 0 ? model->n_tension_groups : model->n_compression_groups;
            int nr = kind == 0 ? result->n_tension_groups : result->n_compression_groups;
            if (nr < n)
                n = nr;
            const int32_t *flags =
                kind == 0 ? result->tension_group_flags : result->compression_group_flags;
            const double *U = kind == 0 ? result->U_tg : result->U_cg;
            for (int g = 0; g < n && whole; ++g) {
                if ((flags[g] & NMV_INACTIVE) || U[g] < 1.0 - eps)
                    continue;
                whole = Append(buffer, size, &used, kind == 0 ? "%sTG%d-%d" : "%sCG%d-%d", sep(),
                               groups[g].first_row + first, groups[g].last_row + first);
            }
        }
        if ((mode & NMV_LINEARISE) && model->lin_row >= 0 && model->lin_row < nt) {
            double z0 = model->lin_z0, z_ref = model->tension_rows[model->lin_row].z;
            double t = z0 - z_ref, h0 = std::fabs(t);
            const bool lin_k = (mode & NMV_LIN_STIFFNESS) != 0;
            double K_ref = model->tension_rows[model->lin_row].stiffness;
            double F_ref = result->Ft[model->lin_row];
            for (int i = 0; i < nt && whole; ++i) {
                if (!Is_Linearised_Row(model, result, i, t, z_ref))
                    continue;
                double hi = std::fabs(z0 - model->tension_rows[i].z);
                double Ki = model->tension_rows[i].stiffness;
                double lhs = lin_k ? h0 * K_ref * result->Ft[i] : h0 * result->Ft[i];
                double rhs = lin_k ? hi * Ki * F_ref : hi * F_ref;
                if (lhs >= rhs - eps * std::fmax(1.0, std::fabs(rhs))) {
                    whole = Append(buffer, size, &used, "%sL%d", sep(), i + first);
                }
            }
        }
    }
    return whole ? 0 : 1;
}

int Get_NMV_Variable_Name(const NMV_Model *model, const NMV_Result *result, int first, char *buffer,
                          int size, double tolerance) {
    if (!buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    if (!result)
        return 0;
    return Format_NMV_Variable_Name(model, result, first, buffer, size, tolerance);
}

void Print_NMV_Result(FILE *f, const char *title, const NMV_Model *model, const NMV_Result *r) {
    if (!f || !model || !r)
        return;
    Print_To_Optional_File(f, "\n");
    if (title)
        Print_To_Optional_File(f, "\n %s", title);
    Print_To_Optional_File(f, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n",
                           r->N0, r->M0, r->V0);
    Print_To_Optional_File(f, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n",
                           r->dN, r->dM, r->dV);
    if (r->status != NMV_STATUS_SOLVED) {
        Print_To_Optional_File(f, "*** Fehler %d ***\n", r->status);
        return;
    }
    Print_To_Optional_File(f, " Ausnutzung: U = %.4f\n", r->U);
    Print_To_Optional_File(f, " Laststeigerungsfaktor: scale = %.4f\n", r->scale);
    Print_To_Optional_File(f,
                           " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f, Vzug = %.4f, "
                           "Vmax = %.4f, Vmin = %.4f\n",
                           r->N_lim, r->M_lim, r->V_lim, r->V_zug, r->V_max, r->V_min);
    Print_To_Optional_File(f, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r->Ft_sum, r->z_t);
    Print_To_Optional_File(f, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r->Fc_sum, r->z_c);
    Print_To_Optional_File(f, " Hebelarm: z = %.4f\n", r->z);
    Print_To_Optional_File(f, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r->eq_N, r->eq_M,
                           r->eq_V);
    const int mode = r->mode;
    if (mode & NMV_AXIS) {
        Print_To_Optional_File(f, " neutrale Achse: z = %.4f, dir = %d%s\n", r->axis_z, r->axis_dir,
                               (mode & NMV_AXIS_AUTO) ? " (automatisch)" : "");
    }
    int nt = r->n_tension_rows < model->n_tension_rows ? r->n_tension_rows : model->n_tension_rows;
    int nc = r->n_compression_rows < model->n_compression_rows ? r->n_compression_rows
                                                               : model->n_compression_rows;
    if (mode & NMV_NO_NM) {
        Print_To_Optional_File(f, " *** keine N/M-Ergebnisse ***\n");
    } else {
        for (int i = 0; i < nt; ++i) {
            const NMV_Row &row = model->tension_rows[i];
            if (r->tension_flags[i] & NMV_INACTIVE) {
                Print_To_Optional_File(f, " Zug[%d]: FtR = %.4f, z = %.4f *** inaktiv ***\n", i,
                                       row.resistance, row.z);
            } else {
                Print_To_Optional_File(f, " Zug[%d]: Ft = %.4f, FtR = %.4f, z = %.4f, U = %.4f\n",
                                       i, r->Ft[i], row.resistance, row.z, r->U_t[i]);
            }
        }
        for (int i = 0; i < nc; ++i) {
            const NMV_Row &row = model->compression_rows[i];
            if (r->compression_flags[i] & NMV_INACTIVE) {
                Print_To_Optional_File(f, " Druck[%d]: FcR = %.4f, z = %.4f *** inaktiv ***\n", i,
                                       row.resistance, row.z);
            } else {
                Print_To_Optional_File(f, " Druck[%d]: Fc = %.4f, FcR = %.4f, z = %.4f, U = %.4f\n",
                                       i, r->Fc[i], row.resistance, row.z, r->U_c[i]);
            }
        }
    }
    if (mode & NMV_NO_V) {
        Print_To_Optional_File(f, " *** keine V-Ergebnisse ***\n");
    } else {
        for (int i = 0; i < nt; ++i) {
            const NMV_Row &row = model->tension_rows[i];
            if (r->shear_flags[i] & NMV_INACTIVE) {
                Print_To_Optional_File(f, " Schub[%d]: FvR = %.4f *** inaktiv ***\n", i,
                                       row.shear_resistance);
            } else {
                Print_To_Optional_File(f,
                                       " Schub[%d]: V = %.4f, FvR = %.4f, U = %.4f, UNMV = %.4f\n",
                                       i, r->V[i], row.shear_resistance, r->U_v[i], r->U_nmv[i]);
            }
        }
    }
    if (mode & NMV_NO_NM)
        return;
    for (int kind = 0; kind < 2; ++kind) {
        const NMV_Group *groups = kind == 0 ? model->tension_groups : model->compression_groups;
        int n = kind == 0 ? model->n_tension_groups : model->n_compression_groups;
        int nr = kind == 0 ? r->n_tension_groups : r->n_compression_groups;
        if (nr < n)
            n = nr;
        const int32_t *flags = kind == 0 ? r->tension_group_flags : r->compression_group_flags;
        const double *U = kind == 0 ? r->U_tg : r->U_cg;
        const char *name = kind == 0 ? "Zuggruppe" : "Druckgruppe";
        for (int g = 0; g < n; ++g) {
            const NMV_Group &grp = groups[g];
            if (flags[g] & NMV_INACTIVE) {
                Print_To_Optional_File(f, " %s[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n",
                                       name, g, grp.first_row, grp.last_row, grp.resistance);
            } else {
                Print_To_Optional_File(f, " %s[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", name, g,
                                       grp.first_row, grp.last_row, grp.resistance, U[g]);
            }
        }
    }
    if ((mode & NMV_LINEARISE) && model->lin_row >= 0 && model->lin_row < nt) {
        const int ref = model->lin_row;
        double z0 = model->lin_z0, z_ref = model->tension_rows[ref].z;
        double t = z0 - z_ref, h0 = std::fabs(t);
        double K_ref = model->tension_rows[ref].stiffness;
        Print_To_Optional_File(f, " Linearisierung: von Zug[%d] nach z0 = %.4f\n", ref, z0);
        for (int i = 0; i < nt; ++i) {
            if (!Is_Linearised_Row(model, r, i, t, z_ref))
                continue;
            double hi = std::fabs(z0 - model->tension_rows[i].z);
            double Ki = model->tension_rows[i].stiffness;
            if (mode & NMV_LIN_STIFFNESS) {
                double v = r->Ft[i] * h0 * K_ref - r->Ft[ref] * hi * Ki;
                Print_To_Optional_File(f,
                                       " Linear[%d]: Ft * h0 * K0,ini - Ft[%d] * h * Kini = %.4f * "
                                       "%.4f * %.4f - %.4f * %.4f * %.4f = %.4f <= 0.0\n",
                                       i, ref, r->Ft[i], h0, K_ref, r->Ft[ref], hi, Ki, v);
            } else {
                double v = r->Ft[i] * h0 - r->Ft[ref] * hi;
                Print_To_Optional_File(f,
                                       " Linear[%d]: Ft * h0 - Ft[%d] * h = %.4f * %.4f - %.4f * "
                                       "%.4f = %.4f",
                                       i, ref, r->Ft[i], h0, r->Ft[ref], hi, v);
                Print_To_Optional_File(f, "%s",
                                       v <= 1e-6 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n");
            }
        }
    }
}

void Print_NMV_Interaction(FILE *f, const char *title, const NMV_Limits *limits, int first) {
    if (!f || !limits)
        return;
    if (title)
        Print_To_Optional_File(f, "\n %s M/N-Interaktion:\n", title);
    else
        Print_To_Optional_File(f, "\n M/N-Interaktion:\n");
    Print_To_Optional_File(f, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", limits->min_N,
                           limits->min_M, limits->min_V_zug);
    Print_To_Optional_File(f, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", limits->max_N,
                           limits->max_M, limits->max_V_zug);
    for (int k = 0; k < limits->count; ++k) {
        Print_To_Optional_File(f, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", k + first,
                               limits->points[k][0], limits->points[k][1], limits->points[k][2]);
    }
}

void Print_NMV_Interaction_Limits(FILE *f, const char *title, const NMV_Limits *limits,
                                  NMV_Model *model, NMV_Result *result, int first) {
    if (!f || !limits || !model || !result)
        return;
    if (title)
        Print_To_Optional_File(f, "\n %s M/N-Interaktion-Limits:\n", title);
    else
        Print_To_Optional_File(f, "\n M/N-Interaktion-Limits:\n");
    for (int k = 0; k < limits->count; ++k) {
        int j = k + 1 < limits->count ? k + 1 : 0;
        Print_To_Optional_File(f, " %3d-%3d: ", k + first, j + first);
        if (Solve_Direction(model, result, limits->points[k][0] + limits->points[j][0],
                            limits->points[k][1] + limits->points[j][1])) {
            char names[200];
            Get_NMV_Variable_Name(model, result, first, names, (int)sizeof names, 1e-4);
            Print_To_Optional_File(f, "%s", names);
        } else {
            Print_To_Optional_File(f, "*** Fehler %d ***", result->status);
        }
        Print_To_Optional_File(f, "\n");
    }
}
