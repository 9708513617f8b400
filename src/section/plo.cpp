// Plastic limit state by strain iteration. The shear ratio u_i of every partial section at
// the given forces reduces its yield strength to f_y sqrt(1 - (x u_i)^2) for a trial shear
// load factor x; the limit-state search of the mask gives the load factor f_sigma(x) of the
// normal-stress actions on that reduced section. The plastic load factor is the x with
// x = f_sigma(x), found by bracketing, Brent's zeroin and bisection. The engine's mode word,
// the mask's law options and the resultant factors are restored on every return.
#include "section/plo.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "section/dwqb_internal.h"
#include "section/dwqb_plastic.h"
#include "section/dwqb_switches.h"
#include "section/mask_laws.h"
#include "section/mask_limit.h"
#include "section/mask_state.h"
#include "section/mask_values.h"
#include "section/tsg_tree.h"

// Finds how far a set of section forces can be raised before the thin-walled section reaches its
// plastic limit, and returns the load factors, limit strains and limit forces. Calc_DWQB_PLO turns
// the forces, builds the table of shear utilisations once and hands both to Search_Shear_Factor.
// Every trial of the search goes through Search::E or E_From to Calc_PLO_Normal_Load_Factor, which
// writes reduced strengths into the mask before it looks for the limit. Trials therefore overwrite
// one another's material laws, and the mask is reduced once more for the accepted factor before
// results are read from it. The group list must be sorted before the table is built, because
// entries are later paired with groups by index.
static const double ZERO_LOAD_FACTOR = 1e6;

static Cross_Section_Mask *Material_Mask(const PLO_Material *m) {
    const double params[5] = {m->f_y, m->E, m->eps_u, m->hardening, m->extension};
    return Get_DWQB_Strain_Iteration_Mask(params);
}

Cross_Section_Mask *Get_DWQB_PLO_TSG_Querschnitt(const PLO_Material *material,
                                                 const TSG_Stress_Table *table, double x) {
    // Without a material there is no mask; without a table the mask goes back with neither its
    // strengths reduced nor its law options changed here.
    Cross_Section_Mask *mask = material ? Material_Mask(material) : nullptr;
    if (!mask || !table)
        return mask;
    const double eps_u = material->eps_u > 0.0 ? material->eps_u : 150.0;
    // 1 kN/cm^2 is 10 MN/m^2, so f_y = 23.5 becomes 235.
    const double E = 10.0 * material->E, f = 10.0 * material->f_y;
    // The slope is a fraction of the secant through the limit strain in per mille: f = 235 and
    // eps_u = 150 give 1566.7, and hardening = 0.01 makes that 15.67 MN/m^2.
    const double h = material->hardening * (f * 1000.0 / eps_u);
    for (int i = 0; i < table->count; i++) {
        const TSG_Group_Result &entry = table->entries[i];
        Stress_Strain_Line *line = Find_Mask_Material_By_Number(mask, entry.number);
        // A table entry without a line in the mask is reported and skipped; the remaining lines
        // are still reduced and the call does not fail for it.
        if (!line) {
            fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n",
                    entry.number);
            continue;
        }
        // Utilisation grows in proportion to the load: U = 0.4 at x = 1.5 gives r = 0.6, the root
        // below is 0.8 and a strength of 235 drops to 188.
        double r = x * entry.U;
        if (r < 0.0)
            r = 0.0;
        // The cap keeps the root off zero and off negative arguments. At the cap 1 - r^2 is about
        // 1e-6, so a fully sheared line keeps roughly a thousandth of its strength.
        if (r > 0.9999995)
            r = 0.9999995;
        Stress_Strain_Parameters p;
        // A partly reduced section would overstate the resistance: none instead.
        if (!Make_Bilinear_Steel_Parameters(E, f * std::sqrt(1.0 - r * r), eps_u, h, &p) ||
            !Set_Stress_Strain_Parameters(mask, line, &p))
            return nullptr;
    }
    // The options are read first so that the bits not concerned here, such as the warping bit set
    // by Calc_DWQB_PLO, pass through unchanged. The extension bit is also cleared explicitly, or
    // an earlier setting would stay in force.
    Law_Options options = {};
    Get_Mask_Law_Options(mask, &options);
    if (material->extension > 0.0) {
        options.options |= LAW_EXTEND;
        options.value = material->extension;
    } else {
        options.options &= ~(unsigned)LAW_EXTEND;
    }
    Set_Mask_Law_Options(mask, &options);
    return mask;
}

// The limit result of a section without normal-stress actions.
static void Zero_Load_Result(const double *load, Mask_Limit_Result *limit) {
    *limit = Mask_Limit_Result{};
    limit->forces = Mask_Resultants{load[0], load[1], load[2], load[3]};
    // Nothing bounds the factor of a zero load, so a large finite number stands for it and later
    // comparisons and reciprocals still work.
    limit->load_factor = ZERO_LOAD_FACTOR;
    limit->utilisation = 1.0;
}

// Picks N, M_y, M_z and B out of the eight turned forces and changes cm to m: 2500 kNcm become 25
// kNm, and 10000 kNcm^2 become 1 kNm^2. Without warping the bimoment is left out of the
// equilibrium.
static void Mask_Load(const double *turned, int with_warping, double *load) {
    load[0] = turned[0];
    load[1] = turned[4] * 0.01;
    load[2] = turned[5] * 0.01;
    load[3] = with_warping ? turned[7] * 0.0001 : 0.0;
}

// The sum of squares mixes kN, kNm and kNm^2; the bound corresponds to a magnitude of 1e-6.
static bool Is_Zero_Load(const double *load) {
    return load[0] * load[0] + load[1] * load[1] + load[2] * load[2] + load[3] * load[3] < 1e-12;
}

// Reduces the mask for x, then searches the limit of the normal stresses on it. A return of 0
// means that the mask could not be reduced or the search failed; in the first case *flags has not
// been written.
int Calc_PLO_Normal_Load_Factor(const double *turned, const PLO_Material *material,
                                const Mask_Search_Options *search, double x, int with_warping,
                                const TSG_Stress_Table *table, double target,
                                Mask_Limit_Result *limit, int search_flags, uint32_t *flags) {
    Cross_Section_Mask *mask = Get_DWQB_PLO_TSG_Querschnitt(material, table, x);
    if (!mask)
        return 0;
    *flags = 0;
    double load[4];
    Mask_Load(turned, with_warping, load);
    // A zero load has no direction in which to search, so the result is set directly. Its flags
    // combine PLO_VALID, PLO_NO_NORMAL and PLO_FOUND; a normal success below lacks PLO_NO_NORMAL.
    if (Is_Zero_Load(load)) {
        Zero_Load_Result(load, limit);
        *flags |= 0x1001001;
        return 1;
    }
    if (!Calc_Mask_Limit_Load_Factor(mask, load, 1.0, search, limit, search_flags, target))
        return 0;
    *flags |= 0x1000001;
    return 1;
}

namespace {

// Limit state and flags of one trial, kept together so that an accepted x is returned with the
// plane and forces that were computed for it.
struct Evaluation {
    Mask_Limit_Result limit;
    uint32_t flags;
};

// Holds what stays the same from trial to trial, so that x is the one variable. The pointers are
// borrowed from Calc_DWQB_PLO and must outlive the search. flags_B is flags_E plus the bit 1, used
// when the limit already carries a start plane.
struct Search {
    const double *turned;
    const PLO_Material *material;
    const TSG_Stress_Table *table;
    Mask_Search_Options options;
    int with_warping;
    int flags_E, flags_B;
    double target;

    bool E(double x, Evaluation *e) {
        e->limit = Mask_Limit_Result{};
        return Calc_PLO_Normal_Load_Factor(turned, material, &options, x, with_warping, table,
                                           target, &e->limit, flags_E, &e->flags) != 0;
    }
    // Brent step: from a start plane between the two ends, else a full evaluation.
    bool E_From(double x, const Polar_Strain_Plane &start, Evaluation *e) {
        e->limit = Mask_Limit_Result{};
        e->limit.plane = start;
        if (Calc_PLO_Normal_Load_Factor(turned, material, &options, x, with_warping, table, target,
                                        &e->limit, flags_B, &e->flags))
            return true;
        // A start plane that leads nowhere costs one more evaluation but does not end the search.
        return E(x, e);
    }
};

// x is the shear load factor and accepted the evaluation that goes with it. With no_shear, x is
// merely a large placeholder and must not be used to reduce strengths; not_iterated means that x =
// f_sigma(x) was not solved.
struct Outcome {
    double x;
    Evaluation accepted;
    bool no_shear, not_iterated;
};

// Blends the components eps0, ky, kz and w rather than the polar values, because angles do not
// average across the wrap: directions of 170 and -170 degrees would meet at 0 instead of 180. t =
// 0 gives lo and t = 1 gives hi.
Polar_Strain_Plane Interpolated_Plane(const Polar_Strain_Plane &lo, const Polar_Strain_Plane &hi,
                                      double t) {
    Strain_Plane a, b, c;
    Polar_To_Strain_Plane(&lo, &a);
    Polar_To_Strain_Plane(&hi, &b);
    c.eps0 = (1.0 - t) * a.eps0 + t * b.eps0;
    c.ky = (1.0 - t) * a.ky + t * b.ky;
    c.kz = (1.0 - t) * a.kz + t * b.kz;
    c.w = (1.0 - t) * a.w + t * b.w;
    Polar_Strain_Plane p;
    Strain_Plane_To_Polar(&c, &p);
    return p;
}

// The shear load factor; false when an evaluation the search cannot do without fails.
bool Search_Shear_Factor(Search &s, double u, double tol, bool shortcut, Outcome *out) {
    // Serves as step tolerance for x and as the bound below which shear counts as absent. It is
    // taken before tol is scaled further down, so it stays at 1e-5 for tol = 0.001.
    const double tol_s = 0.01 * tol;
    out->no_shear = out->not_iterated = false;
    Evaluation e;
    // The shortcut tries a single evaluation; if that fails or cannot carry the full load, the
    // iteration below runs as usual.
    if (shortcut) {
        if (u < tol_s) {
            if (s.E(0.0, &e)) {
                out->x = 100.0 / tol;
                out->accepted = e;
                out->accepted.flags |= 0x2000;
                out->no_shear = out->not_iterated = true;
                return true;
            }
        } else {
            // At 1/u the most stressed partial section is used up by shear. Above one, a smaller
            // factor leaves strength for the normal stresses: u = 0.25 gives 4, then 1 + (2 - 1) *
            // 0.5 = 1.5.
            double x0 = 1.0 / u;
            if (x0 > 1.0)
                x0 = 1.0 + (std::sqrt(x0) - 1.0) * 0.5;
            if (s.E(x0, &e) && e.limit.load_factor >= 1.0) {
                out->not_iterated = true;
                // Without normal-stress actions shear alone sets the limit, so the full 1/u is
                // returned instead of the lowered trial value.
                out->x = (e.flags & 0x1000) ? 1.0 / u : x0;
                out->accepted = e;
                return true;
            }
        }
    }
    Evaluation lo;
    // x = 0 gives the unreduced section, whose factor f0 is the starting point for the cases and
    // the bracket below.
    if (!s.E(0.0, &lo))
        return false;
    const double f0 = lo.limit.load_factor;
    // Normal stresses are absent, or so small that their factor exceeds 1e5 for tol = 0.001. Shear
    // then decides with 1/u; if it is negligible too, the result carries both "no" flags.
    if ((lo.flags & 0x1000) || f0 > 100.0 / tol) {
        out->accepted = lo;
        if (u >= tol_s) {
            out->x = 1.0 / u;
            out->accepted.flags |= 0x1000;
        } else {
            out->x = 100.0 / tol;
            out->accepted.flags |= 0x3000;
            out->no_shear = true;
        }
        return true;
    }
    // With negligible shear the placeholder is large, so the smaller of the two factors in
    // Calc_DWQB_PLO normally comes from the normal stresses.
    if (u < tol_s) {
        out->x = 100.0 / tol;
        out->accepted = lo;
        out->accepted.flags |= 0x2000;
        out->no_shear = true;
        return true;
    }

    // Bracket g(x) = x - f_sigma(x).
    double x_lo = 0.0, g_lo = -f0, x_hi = 0.0;
    // Gives the upper end a usable plane until a trial with g > 0 replaces it.
    Evaluation hi = lo;
    // Starts at f0, but no nearer than ten percent to 1/u, where the reduced strength vanishes: u
    // = 0.3 and f0 = 2 start at 2, u = 0.5 and f0 = 4 at 1.8.
    double x1 = 0.9 / u < f0 ? 0.9 / u : f0;
    // Makes the tolerance relative for factors above one; a start at 5 widens 0.001 to 0.005.
    if (x1 > 1.0)
        tol *= x1;
    bool bracketed = false;
    double g1 = g_lo;
    for (int k = 0; k < 30; k++) {
        if (!s.E(x1, &e))
            return false;
        g1 = x1 - e.limit.load_factor;
        if (std::fabs(g1) <= tol) {
            out->x = x1;
            out->accepted = e;
            return true;
        }
        // The section still carries more than x1, so x1 becomes the lower end.
        if (g1 < 0.0) {
            x_lo = x1;
            g_lo = g1;
            lo = e;
            // Almost no distance to 1/u is left, so shear itself is the limit. x1 is accepted
            // although f_sigma is still larger.
            if (1.0 / u - x1 <= tol) {
                out->x = x1;
                out->accepted = e;
                return true;
            }
            // Covers nine tenths of the remaining distance without reaching 1/u: for u = 0.5 the
            // trials run 1.8, 1.98, 1.998.
            x1 = x1 + 0.9 * (1.0 / u - x1);
        } else {
            x_hi = x1;
            hi = e;
            bracketed = true;
            break;
        }
    }
    if (!bracketed)
        x_hi = x1;

    // Zeroin needs ends of opposite sign; otherwise the bisection below takes over directly.
    if (!((g_lo > 0.0 && g1 > 0.0) || (g_lo < 0.0 && g1 < 0.0))) {
        // Brent's zeroin between the ends.
        double a = x_lo, fa = g_lo, b = x_hi, fb = g1, c = b, fc = fb;
        double d = b - a, ee = d;
        bool converged = false;
        for (int step = 0; step < 30; step++) {
            if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
                c = a;
                fc = fa;
                d = ee = b - a;
            }
            // Swaps the points so that b has the smaller residual; the interpolation and the
            // convergence test rely on it.
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b;
                b = c;
                c = a;
                fa = fb;
                fb = fc;
                fc = fa;
            }
            const double step_tol = 2.0 * 1e-12 * std::fabs(b) + 0.5 * tol_s;
            const double xm = 0.5 * (c - b);
            // Either a small residual or a short remaining interval is enough.
            if (std::fabs(fb) <= tol || std::fabs(xm) <= step_tol) {
                converged = true;
                break;
            }
            // Interpolation is tried only if the earlier step was long enough and the last one
            // reduced the residual; otherwise the interval is halved.
            if (std::fabs(ee) >= step_tol && std::fabs(fa) > std::fabs(fb)) {
                double sr = fb / fa, p, q;
                // Two distinct points allow a secant step, three an inverse quadratic one.
                if (a == c) {
                    p = 2.0 * xm * sr;
                    q = 1.0 - sr;
                } else {
                    const double qq = fa / fc, r = fb / fc;
                    p = sr * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                    q = (qq - 1.0) * (r - 1.0) * (sr - 1.0);
                }
                if (p > 0.0)
                    q = -q;
                else
                    p = -p;
                sr = ee;
                ee = d;
                // p / q is taken if it stays within three quarters of the way to c and is shorter
                // than half the step before last. This prevents slow creeping by falling back to
                // halving.
                if (2.0 * p < 3.0 * xm * q - std::fabs(step_tol * q) &&
                    p < std::fabs(0.5 * sr * q)) {
                    d = p / q;
                } else {
                    d = xm;
                    ee = d;
                }
            } else {
                d = xm;
                ee = d;
            }
            a = b;
            fa = fb;
            // Moves by at least step_tol towards c, so that b cannot stall next to the root.
            b += std::fabs(d) > step_tol ? d : (xm > 0.0 ? step_tol : -step_tol);
            // The position of b in the kept bracket weights the start plane: ends 1 and 2 with b =
            // 1.25 give t = 0.25.
            const double t = x_hi > x_lo ? (b - x_lo) / (x_hi - x_lo) : 0.5;
            const Polar_Strain_Plane start = Interpolated_Plane(lo.limit.plane, hi.limit.plane, t);
            // A failed evaluation ends zeroin but not the search; the bracket narrowed so far
            // passes to the bisection.
            if (!s.E_From(b, start, &e))
                break;
            fb = b - e.limit.load_factor;
            // Besides Brent's own points, a bracket with its complete evaluations is kept. A trial
            // outside it is ignored, so the ends can only move inwards.
            if (x_lo < b && b < x_hi) {
                if (fb <= 0.0) {
                    x_lo = b;
                    lo = e;
                } else {
                    x_hi = b;
                    hi = e;
                }
            }
        }
        if (converged) {
            // b alone has no stored evaluation. It is returned through the bracket end that
            // coincides with it, and if neither does, bisection continues.
            if (std::fabs(x_lo - b) <= tol_s) {
                out->x = x_lo;
                out->accepted = lo;
                return true;
            }
            if (std::fabs(x_hi - b) <= tol_s) {
                out->x = x_hi;
                out->accepted = hi;
                return true;
            }
        }
    }

    // Bisection.
    while (x_hi - x_lo > tol) {
        // Each halving keeps g <= 0 at x_lo and g > 0 at x_hi. There is no further method to fall
        // back on, so a failed evaluation ends the search.
        const double x = 0.5 * (x_lo + x_hi);
        if (!s.E(x, &e))
            return false;
        const double g = x - e.limit.load_factor;
        if (std::fabs(g) <= tol) {
            out->x = x;
            out->accepted = e;
            return true;
        }
        if (g <= 0.0) {
            x_lo = x;
            lo = e;
        } else {
            x_hi = x;
            hi = e;
        }
    }
    // The lower end is returned because there x <= f_sigma(x): the section reduced for x_lo still
    // carries that load.
    out->x = x_lo;
    out->accepted = lo;
    return true;
}

// A utilisation of -1 marks a result that was not computed; the other fields are zero.
void Clear_Result(PLO_Result *r) {
    *r = PLO_Result{};
    r->U = -1.0;
}

} // namespace

void Free_PLO_Line_Results(PLO_Line_Result_List *list) {
    if (!list)
        return;
    Mem_Free(__FILE__, __LINE__, "line results", list->entries);
    Mem_Free(__FILE__, __LINE__, "line results", list);
}

// The first entry wins if a number occurs twice. The pointer leads into the list and ends with it,
// or when the entries are reallocated.
const PLO_Line_Result *Find_PLO_Line_Result(const PLO_Line_Result_List *list, int number) {
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count; i++)
        if (list->entries[i].number == number)
            return &list->entries[i];
    return nullptr;
}

// Fills the caller's list from the groups and their table entries; false on lack of memory.
static bool Fill_Line_Results(PLO_Line_Result_List **list, const TSG_Group_List *groups,
                              const TSG_Stress_Table *table) {
    // Reuses the caller's list and enlarges it only when needed. A new list is stored in *list at
    // once, so the caller can free it even if the entries cannot be allocated.
    PLO_Line_Result_List *l = *list;
    if (!l) {
        l = (PLO_Line_Result_List *)Mem_Calloc(__FILE__, __LINE__, "line results", 1, sizeof *l);
        if (!l)
            return false;
        *list = l;
    }
    if (l->capacity < groups->count) {
        void *grown = Mem_Realloc(__FILE__, __LINE__, "line results", l->entries,
                                  (size_t)groups->count * sizeof(PLO_Line_Result));
        if (!grown)
            return false;
        l->entries = (PLO_Line_Result *)grown;
        l->capacity = groups->count;
    }
    // Group i belongs to table entry i, which holds because the table was built from this same
    // sorted list.
    for (int i = 0; i < groups->count; i++) {
        PLO_Line_Result &e = l->entries[i];
        e.number = groups->items[i].number;
        e.kind = groups->items[i].kind;
        e.stress = table->entries[i];
        e.weight = groups->items[i].weight;
    }
    l->count = groups->count;
    return true;
}

// Takes *lines over and nulls it at once, so a failing return leaves the caller no list to free.
// After success the mask keeps the strengths of the accepted factor; the closing restore covers
// mode, options and resultant factors but not the material laws.
int Calc_DWQB_PLO(const PLO_Forces *forces, const PLO_Material *material,
                  const PLO_Options *options, PLO_Result *result, PLO_Line_Result_List **lines) {
    PLO_Line_Result_List *list = lines ? *lines : nullptr;
    if (lines)
        *lines = nullptr;
    if (!result || !forces || !material) {
        if (result)
            Clear_Result(result);
        Free_PLO_Line_Results(list);
        return 0;
    }
    Clear_Result(result);
    Cross_Section_Mask *mask = Material_Mask(material);
    if (!mask) {
        Free_PLO_Line_Results(list);
        return 0;
    }
    const unsigned saved_mode = Get_Mask_Mode();
    TSG_Group_List *groups = nullptr;
    TSG_Stress_Table *table = nullptr;
    // Mode, options and factors are still untouched here, so this return has nothing to restore.
    if (!Build_DWQB_TSG_Group_Array(&groups, 0) || !Sort_DWQB_TSG_Group_Array(groups)) {
        Free_DWQB_TSG_Group_Array(groups);
        Free_PLO_Line_Results(list);
        return 0;
    }
    Law_Options saved_options = {};
    Get_Mask_Law_Options(mask, &saved_options);
    result->flags |= PLO_RAN;
    const double *v = DWQB_Values.value;
    PLO_Options o = {0,     v[DWQB_V_PHI], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_YM], v[DWQB_V_ZM],
                     0.001, 100.0,         0.0};
    if (options)
        o = *options;

    // Warping equilibrium only where warping matters against St. Venant torsion.
    const bool no_warping = (o.flags & PLO_NO_WARPING) ||
                            (!(o.flags & PLO_FORCE_WARPING) &&
                             v[DWQB_V_IW] <= o.L * o.L * v[DWQB_V_IT] * 4.1666666666666667e-7);
    // In the test above PLO_NO_WARPING wins if both flags are set. With L = 100 the bound is I_w =
    // 0.0041667 I_T, and equality counts as no warping.
    Law_Options law = saved_options;
    double saved_factors_buffer[4];
    // The returned pointer is what goes back at the end, and the buffer has to live until then.
    const double *saved_factors = Get_Resultant_Factors(saved_factors_buffer);
    Search s = {};
    unsigned mode = saved_mode;
    // Law option, mode bit and fourth resultant factor must agree on warping. The factors are
    // changed in this branch alone, hence their conditional restore at the end.
    if (no_warping) {
        law.options &= ~(unsigned)LAW_WARPING;
        const double factors[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Resultant_Factors(factors);
        mode &= ~(unsigned)MASK_MODE_WARPING;
        s.flags_E = 0;
        s.flags_B = 1;
    } else {
        law.options |= LAW_WARPING;
        mode |= MASK_MODE_WARPING;
        s.flags_E = 4;
        s.flags_B = 5;
    }
    s.with_warping = !no_warping;
    Set_Mask_Mode(mode);
    Set_Mask_Law_Options(mask, &law);

    // Mask_Load reads this array by position: N at 0, M_y at 4, M_z at 5 and B at 7.
    double turned[8] = {forces->N,   forces->V_y, forces->V_z, forces->T,
                        forces->M_y, forces->M_z, forces->T_w, forces->B};
    if (o.alpha != 0.0) {
        const double c = std::cos(o.alpha), sn = std::sin(o.alpha);
        turned[1] = forces->V_y * c - forces->V_z * sn;
        turned[2] = forces->V_z * c + forces->V_y * sn;
        turned[4] = forces->M_y * c - forces->M_z * sn;
        turned[5] = forces->M_y * sn + forces->M_z * c;
    }
    // Moves N to the reference point, after the turn, so y_ref and z_ref count along the turned
    // axes. N = 100 kN at z_ref = 2 cm adds 200 kNcm to M_y.
    turned[4] += forces->N * o.z_ref;
    turned[5] -= forces->N * o.y_ref;

    int ok = 0;
    Outcome out = {};
    Cross_Section_Mask *final_mask = nullptr;
    // The floor keeps 100 / tol finite for a zero or negative tolerance.
    double tol = o.tolerance > 1e-6 ? o.tolerance : 1e-6;
    if (Build_TSG_Stress_Table(turned, groups, material->f_y, &table, 0, 0)) {
        s.turned = turned;
        s.material = material;
        s.table = table;
        s.options = Mask_Search_Options{0.0001, 100};
        s.target = material->target;
        const double u = table->u_max;
        // The last trial need not be the accepted one, so the mask is reduced again. Without shear
        // x is a placeholder, and 0 keeps the full strength.
        if (Search_Shear_Factor(s, u, tol, (o.flags & PLO_SHEAR_SHORTCUT) != 0, &out))
            final_mask = Get_DWQB_PLO_TSG_Querschnitt(material, table, out.no_shear ? 0.0 : out.x);
    }
    if (final_mask) {
        Clear_Result(result);
        result->flags = out.accepted.flags | PLO_RAN;
        result->f_tau = out.x;
        result->f_sigma = out.accepted.limit.load_factor;
        // The smaller factor governs: 1.25 for shear and 1.30 for normal stresses give f_pl = 1.25
        // and U = 0.8.
        result->f_pl = result->f_tau < result->f_sigma ? result->f_tau : result->f_sigma;
        result->U = result->f_pl > 0.0 ? 1.0 / result->f_pl : 1e6;
        if (no_warping)
            result->flags |= PLO_WARPING_NOT_ITERATED | PLO_RAN;
        // Without iteration the two factors do not agree, so their utilisations are combined: 0.5
        // for shear and 0.8 for normal stresses give sqrt(0.25 + 0.64 * 0.75) = 0.854. Once one of
        // them reaches 1, the larger counts. U is then no longer 1 / f_pl.
        if (out.not_iterated) {
            const double U_tau = result->f_tau > 0.0 ? 1.0 / result->f_tau : 1e6;
            double U_sigma = result->f_sigma > 0.0 ? 1.0 / result->f_sigma : 1e6;
            if (U_tau < 1.0 && U_sigma < 1.0)
                U_sigma = std::sqrt(U_tau * U_tau + U_sigma * U_sigma * (1.0 - U_tau * U_tau));
            result->U = U_tau > U_sigma ? U_tau : U_sigma;
            result->flags |= PLO_SHEAR_NOT_ITERATED;
        }
        if (!(result->flags & PLO_NO_NORMAL)) {
            result->plane = out.accepted.limit.plane;
            double zero[3] = {0.0, 0.0, 0.0};
            Calc_Plane_Zero_Line(final_mask, &result->plane, zero);
            result->zero_angle = zero[0];
            result->zero_y = 100.0 * zero[1];
            result->zero_z = 100.0 * zero[2];
            Mask_Resultants r = out.accepted.limit.forces;
            if (no_warping) {
                // The limit plane's resultants with the warping of the section.
                Law_Options with = law;
                with.options |= LAW_WARPING;
                // Mode, options and factors change together for this one evaluation and then
                // return to the no-warping set. The resulting bimoment is what the report compares
                // with the applied one.
                Set_Mask_Mode(mode | MASK_MODE_WARPING);
                Set_Mask_Law_Options(final_mask, &with);
                Set_Resultant_Factors(nullptr);
                Calc_Mask_Resultants(final_mask, &result->plane, 1.0, &r);
                const double factors[4] = {1.0, 1.0, 1.0, 0.0};
                Set_Resultant_Factors(factors);
                Set_Mask_Law_Options(final_mask, &law);
                Set_Mask_Mode(mode);
            }
            result->N_pl = r.N;
            // Undoes the transformation of the input in reverse order: first the shift to the
            // reference point, then the turn by alpha. The factor 100 leads back to kNcm.
            double My = 100.0 * r.My - o.z_ref * r.N, Mz = o.y_ref * r.N + 100.0 * r.Mz;
            if (o.alpha != 0.0) {
                const double c = std::cos(o.alpha), sn = std::sin(o.alpha);
                const double y = My * c + Mz * sn, z = -My * sn + Mz * c;
                My = y;
                Mz = z;
            }
            result->M_y_pl = My;
            result->M_z_pl = Mz;
            result->B_pl = 10000.0 * r.B;
        }
        // Without shear f_tau is a placeholder, and multiplying by it would give meaningless
        // forces; the fields stay zero.
        if (!out.no_shear) {
            result->V_y_f = forces->V_y * result->f_tau;
            result->V_z_f = forces->V_z * result->f_tau;
            result->T_f = forces->T * result->f_tau;
            result->T_w_f = forces->T_w * result->f_tau;
        }
        ok = 1;
        if (lines) {
            if (Fill_Line_Results(&list, groups, table)) {
                *lines = list;
                // The caller owns the list now; the null keeps the clean-up below from freeing it.
                list = nullptr;
            } else {
                // A lack of memory for the lines fails the call although the result is already
                // filled.
                ok = 0;
            }
        }
    }

    // Reached by success and by a failed table or search alike, so the settings changed above do
    // not leak into later calculations.
    Set_Mask_Mode(saved_mode);
    Set_Mask_Law_Options(mask, &saved_options);
    if (no_warping)
        Set_Resultant_Factors(saved_factors);
    Free_DWQB_TSG_Group_Array(groups);
    Free_TSG_Stress_Table(table);
    Free_PLO_Line_Results(list);
    return ok;
}

// Runs the same calculation with flags and tolerance from the check record. Without a record the
// options equal the defaults that Calc_DWQB_PLO would choose itself.
int Calc_DWQB_PLO_For_Check(const PLO_Forces *forces, const PLO_Material *material,
                            const Check_Section_Descriptor *, PLO_Check_Record *check, const void *,
                            PLO_Result *result, PLO_Line_Result_List **lines) {
    const double *v = DWQB_Values.value;
    PLO_Options o = {0,     v[DWQB_V_PHI], v[DWQB_V_YC], v[DWQB_V_ZC], v[DWQB_V_YM], v[DWQB_V_ZM],
                     0.001, 100.0,         0.0};
    if (check) {
        o.flags = Get_PLO_Profile_Key(nullptr, check);
        o.tolerance = Get_PLO_Profile_Dims(nullptr, check)->tolerance;
    }
    return Calc_DWQB_PLO(forces, material, &o, result, lines);
}
