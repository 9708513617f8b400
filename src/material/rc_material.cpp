// The reinforced-concrete material set: life cycle, check, preparation of the
// derived values and the temporary form of a set for a deformation analysis.
#include "material/rc_material.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "material/nad_designations.h"
#include "material/nad_en1992.h"
#include "material/nad_record.h"
#include "material/rc_material_internal.h"

// The order of the tests decides when several flags are set: code 0 overrides them all, and the EN
// 1992 flags go before oenorm. The set must not be null.
int _RC_Type_Of(const RC_Material_Set *set) {
    if (set->code == 0)
        return RC_TYPE_DIN1045_88;
    if (set->ec2 || set->ec2_bridge)
        return RC_TYPE_EN1992;
    if (set->oenorm)
        return RC_TYPE_OENORM;
    return RC_TYPE_DIN1045_1;
}

static void _Copy_Name(char *dst, const char *src) {
    // strncpy writes no final zero when the source has 23 characters or more, so the last of the
    // 24 bytes is set by hand.
    std::strncpy(dst, src, 23);
    dst[23] = '\0';
}

// Header values and entries become zero; counts, arrays and the block stay.
void Reset_RC_Material_Set(RC_Material_Set *set) {
    if (!set)
        return;
    set->code = set->newer_edition = set->oenorm = set->ec2 = set->ec2_bridge = 0;
    set->gfk_mode = set->option_1 = set->option_2 = 0;
    set->gamma_c = set->gamma_s = 0.0;
    set->option_3 = 0;
    set->value_1 = 0.0;
    set->nonlinear = 0;
    set->xi_lim = 0.0;
    // Relies on the counts matching the arrays. Whoever changes a count has to change the array
    // with it before calling this.
    if (set->concretes)
        std::memset(set->concretes, 0, sizeof(RC_Concrete) * set->concrete_count);
    if (set->steels)
        std::memset(set->steels, 0, sizeof(RC_Steel) * set->steel_count);
}

void Free_RC_Material_Set(RC_Material_Set *set) {
    if (!set)
        return;
    Mem_Free(__FILE__, __LINE__, "null", set->concretes);
    Mem_Free(__FILE__, __LINE__, "null", set->steels);
    Mem_Free(__FILE__, __LINE__, "null", set->ec2_block);
    // The pointers and counts are cleared so that a later Free or Resize does not release the same
    // memory again or index into it.
    set->concretes = nullptr;
    set->steels = nullptr;
    set->ec2_block = nullptr;
    set->concrete_count = set->steel_count = 0;
}

// For a record in undefined state: no arrays, no counts, then reset.
void Clear_RC_Material_Set(RC_Material_Set *set) {
    if (!set)
        return;
    // Frees nothing, since the pointers of an undefined record are meaningless; a filled set would
    // lose its memory here. The pointers are cleared before the reset, which would otherwise write
    // through them.
    set->concrete_count = set->steel_count = 0;
    set->concretes = nullptr;
    set->steels = nullptr;
    set->ec2_block = nullptr;
    Reset_RC_Material_Set(set);
}

// New arrays of the given sizes and a fresh EN 1992 block with the defaults of
// standard 1; the set is reset. A failed allocation leaves an empty set.
int Resize_RC_Material_Set(RC_Material_Set *set, int concrete_count, int steel_count) {
    if (!set || concrete_count < 0 || steel_count < 0)
        return 1;
    // The old arrays go before the new ones are requested, so a failed allocation also loses the
    // former contents. Negative counts are refused earlier and leave the set as it was. The set
    // must have been cleared once before its first resize.
    Free_RC_Material_Set(set);
    if (concrete_count > 0)
        set->concretes = static_cast<RC_Concrete *>(
            Mem_Calloc(__FILE__, __LINE__, "null", concrete_count, sizeof(RC_Concrete)));
    if (steel_count > 0)
        set->steels = static_cast<RC_Steel *>(
            Mem_Calloc(__FILE__, __LINE__, "null", steel_count, sizeof(RC_Steel)));
    set->ec2_block = static_cast<EC2_Parameters *>(
        Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(EC2_Parameters)));
    // An array of size zero is not requested, so its null pointer is no failure. The block is
    // needed even without concretes and steels.
    if ((concrete_count > 0 && !set->concretes) || (steel_count > 0 && !set->steels) ||
        !set->ec2_block) {
        Free_RC_Material_Set(set);
        Reset_RC_Material_Set(set);
        return 1;
    }
    // The counts are entered once all memory is there and before the reset, which uses them to
    // zero the arrays.
    set->concrete_count = concrete_count;
    set->steel_count = steel_count;
    Init_EC2_Parameters_For_Standard(1, set->ec2_block);
    Reset_RC_Material_Set(set);
    return 0;
}

int Copy_RC_Material_Set(const RC_Material_Set *source, RC_Material_Set *destination) {
    // A copy onto itself is refused because the resize would free the source.
    if (!source || !destination || source == destination)
        return 1;
    if (Resize_RC_Material_Set(destination, source->concrete_count, source->steel_count))
        return 1;
    // The assignment of the whole record overwrites the destination's pointers with the source's.
    // They are kept here and put back afterwards; otherwise both sets would own the same arrays
    // and free them twice.
    RC_Concrete *concretes = destination->concretes;
    RC_Steel *steels = destination->steels;
    EC2_Parameters *block = destination->ec2_block;
    *destination = *source;
    destination->concretes = concretes;
    destination->steels = steels;
    destination->ec2_block = block;
    if (source->concrete_count > 0)
        std::memcpy(concretes, source->concretes, sizeof(RC_Concrete) * source->concrete_count);
    if (source->steel_count > 0)
        std::memcpy(steels, source->steels, sizeof(RC_Steel) * source->steel_count);
    // If the source has no block, the destination keeps the defaults it got from the resize.
    if (source->ec2_block)
        Copy_EC2_Parameters(block, source->ec2_block);
    return 0;
}

void Copy_RC_Steel(const RC_Steel *source, RC_Steel *destination) {
    if (source && destination)
        *destination = *source;
}

// kind 0: the first concrete from f_ck (a), the design strength (b), the strain
// pair (c, d), n (e), E_cm (g) and f_ctm (h). kind 1: the steel of that index from
// f_yk (a), f_tk (b), eps_uk (d) and E_s (e).
void Set_RC_Material_Values(RC_Material_Set *set, int kind, int index, double a, double b, double c,
                            double d, double e, double g, double h) {
    if (!set)
        return;
    if (kind == 0) {
        if (set->concrete_count < 1 || !set->concretes)
            return;
        RC_Concrete &con = set->concretes[0];
        con.f_ck = a;
        // The design strength is stored as its ratio to f_ck: 25.5 for an f_ck of 30 gives 0.85.
        // Preparation multiplies by it and then divides by gamma_c, so b is meant before that
        // factor. A zero f_ck gives 0 instead of a division by zero.
        con.alpha_cc = a != 0.0 ? b / a : 0.0;
        con.eps_a = c;
        con.eps_b = d;
        con.n = e;
        con.E_cm = g;
        con.f_ctm = h;
        // Zero marks f_cd and f_cm as not given, so that the preparation of a free class works
        // them out.
        con.f_cd = 0.0;
        con.f_cm = 0.0;
    } else if (kind == 1) {
        if (index < 0 || index >= set->steel_count || !set->steels)
            return;
        RC_Steel &st = set->steels[index];
        // For a steel, c, g and h are not used. The yield value fills both f_y0 and f_yk, and the
        // design values wait for the preparation.
        st.f_y0 = st.f_yk = a;
        st.f_tk = b;
        st.eps_uk = d;
        st.E_s = e;
        st.f_yd = st.f_td = 0.0;
    }
}

// Brings the rule-set flags, the factors, the classes, the densities and the
// steel grades into the ranges of the rule set. Lightweight concrete follows
// from the density where the rule set allows it (not with the newer editions of
// the German standards, not for bridges).
static void _Check_Concrete(RC_Material_Set *set, RC_Concrete &con) {
    if (con.class_index < 0)
        con.class_index = 0;
    // Here strength factor and density are fixed, so whatever the user gave for them is replaced.
    if (set->code == 0) {
        if (con.class_index > 4)
            con.class_index = 1;
        con.lightweight = 0;
        con.rho = 2200.0;
        con.alpha_cc = 1.0;
    } else if (set->oenorm) {
        if (con.class_index > RC_FREE_CLASS)
            con.class_index = 22;
        // Classes 14 to 19 are not accepted with this rule set and become class 29. The range test
        // comes first, so a number that is too high ends at 22.
        if (con.class_index >= 14 && con.class_index <= 19)
            con.class_index = 29;
        con.lightweight = 0;
        con.rho = 2200.0;
        con.alpha_cc = 1.0;
    } else {
        if (con.class_index > RC_FREE_CLASS) {
            con.class_index = 7;
            con.rho = 2200.0;
        }
        // The steps below depend on their order. A density of 700 becomes 800 and lightweight;
        // 1800 makes the concrete lightweight even without the flag; 2150 with the flag is lowered
        // to 2000; 2100 without it is raised to 2200 as normal concrete.
        if (con.rho > 2200.0) {
            con.rho = 2200.0;
            con.lightweight = 0;
        }
        if (!set->newer_edition && !set->ec2_bridge) {
            if (con.rho < 800.0) {
                con.rho = 800.0;
                con.lightweight = 1;
            }
            if (con.lightweight && con.rho > 2000.0)
                con.rho = 2000.0;
            if (con.rho <= 2000.0) {
                con.lightweight = 1;
            } else {
                con.lightweight = 0;
                con.rho = 2200.0;
            }
        } else {
            con.lightweight = 0;
            con.rho = 2200.0;
        }
        // A factor below 0.001 counts as not given. Preparation updates the block before this
        // check, so the default comes from the current annex. The lightweight flag must be settled
        // by now, because it chooses between the two EN 1992 factors.
        if (con.alpha_cc < 0.001) {
            const EC2_Parameters *block = set->ec2_block;
            if (set->ec2 && block)
                con.alpha_cc = con.lightweight ? block->alpha_lcc : block->alpha_cc;
            else if (set->ec2_bridge && block)
                con.alpha_cc = block->alpha_cc_bridge;
            else
                con.alpha_cc = 0.85;
        }
    }
    if (con.n < 1.0)
        con.n = 1.0;
}

static void _Check_Steel(RC_Material_Set *set, RC_Steel &st) {
    // These rules have three grades; a number outside goes to the nearest end, whereas the other
    // rule sets replace one that is too high by a default grade.
    if (set->code == 0) {
        if (st.grade_index < 0)
            st.grade_index = 0;
        if (st.grade_index > 2)
            st.grade_index = 2;
        return;
    }
    if (st.grade_index < 0)
        st.grade_index = 0;
    if (!set->oenorm) {
        if (st.grade_index >= 14)
            st.grade_index = 3;
    } else {
        if (st.grade_index > RC_FREE_GRADE)
            st.grade_index = 12;
        if (st.grade_index == RC_GRADE_LATTICE)
            st.grade_index = 11;
    }
    // One bar of this grade changes the mode and gamma_s of the whole set, so the other steels are
    // divided by 2.0 as well. All steels must therefore be checked before the first one is
    // prepared. A mode already above 1 keeps the gamma_s given.
    if (st.grade_index == RC_GRADE_COMBAR && set->gfk_mode <= 1) {
        set->gfk_mode = 2;
        set->gamma_s = 2.0;
    }
}

// Corrects the set in place and returns 0 in each case, so the result says nothing about whether
// values were changed. The flags and factors come before the entries, whose checks depend on them.
int Check_RC_Material_Set(RC_Material_Set *set) {
    if (!set)
        return 0;
    if (set->code && set->newer_edition)
        Set_Standard_Edition_Selector(0);
    if (set->code < 0)
        set->code = 0;
    if (set->code > 1)
        set->code = 1;
    if (set->code) {
        const EC2_Parameters *block = (set->ec2 || set->ec2_bridge) ? set->ec2_block : nullptr;
        // Factors below 0.001 count as not given and take the serviceability value of the block,
        // or 1.0 where no EN 1992 flag is set or no block exists. This also keeps the later
        // divisions away from zero.
        if (set->gamma_c < 0.001)
            set->gamma_c = block ? block->gamma_c_sls : 1.0;
        if (set->gamma_s < 0.001)
            set->gamma_s = block ? block->gamma_s_sls : 1.0;
    } else {
        // The flags of the newer rule sets are erased, so that the branches that follow see a
        // plain code 0.
        set->newer_edition = set->oenorm = set->ec2 = set->ec2_bridge = 0;
        set->gamma_c = set->gamma_s = 1.0;
    }
    // The pointer is tested as well, because a count may still stand without its array;
    // preparation corrects such counts after this check.
    for (int i = 0; i < set->concrete_count && set->concretes; i++)
        _Check_Concrete(set, set->concretes[i]);
    for (int i = 0; i < set->steel_count && set->steels; i++)
        _Check_Steel(set, set->steels[i]);
    return 0;
}

// Derived values of one concrete entry.
static void _Prepare_Concrete(const RC_Material_Set *set, int type, RC_Concrete &con) {
    bool newer = set->code != 0;
    // The class number selects one of three ways: a class of the old table, a class of the newer
    // table, or otherwise the free class. The first two overwrite what the entry held, the third
    // fills gaps.
    if (const RC_Old_Class_Row *old = _RC_Old_Class(con.class_index)) {
        _Copy_Name(con.name, Get_RC_Concrete_Name(con.class_index));
        con.f_ck = Get_RC_Class_Strength(newer, con.class_index);
        // With a newer rule set, 25 with alpha_cc 0.85 and gamma_c 1.5 gives 14.17; otherwise the
        // table's calculated strength is taken without a factor.
        con.f_cd = newer ? con.alpha_cc * con.f_ck / set->gamma_c : old->beta_R;
        con.lightweight = 0;
        // Strains are in per mille and negative in compression, here as in the other branches.
        con.eps_a = -2.0;
        con.eps_b = -3.5;
        con.n = 2.0;
        con.rho = 2200.0;
        con.eta_1 = 1.0;
        con.E_cm = old->E_b;
        con.f_cm = Calc_RC_f_cm(type, con.f_ck, con.rho);
        if (newer) {
            con.f_ctm = Calc_RC_f_ctm(type, con.class_index, con.f_ck, con.rho, con.f_ctm);
            con.f_ctk = 0.7 * con.f_ctm;
        } else {
            // For f_ck 25 this is 0.25 * 8.55 = 2.14, and both tensile values are the same.
            con.f_ctm = con.f_ctk = 0.25 * std::pow(con.f_ck, 2.0 / 3.0);
        }
    } else if (const RC_Class_Row *row = _RC_Class(con.class_index)) {
        // The flag is settled before the name, since a lightweight concrete has its own name where
        // the table gives one.
        bool lightweight_allowed = !set->oenorm && !set->newer_edition;
        if (!lightweight_allowed)
            con.lightweight = 0;
        const char *light_name = _RC_Lightweight_Name(con.class_index);
        _Copy_Name(con.name, con.lightweight && light_name ? light_name
                                                           : Get_RC_Concrete_Name(con.class_index));
        con.f_ck = row->f_ck;
        con.f_cd = con.alpha_cc * con.f_ck / set->gamma_c;
        // Returns the strain at peak stress and sets the ultimate strain through the pointer, so
        // both come from the same law.
        con.eps_a = Calc_RC_Eps_c2(type, con.class_index, con.f_ck, con.rho, &con.eps_b);
        con.n = Calc_RC_n(type, con.class_index, con.f_ck);
        // A density of 1600 gives 0.4 + 0.6 * 1600 / 2200 = 0.84.
        con.eta_1 = con.lightweight ? 0.4 + 0.6 * con.rho / 2200.0 : 1.0;
        con.E_cm = Calc_RC_E_cm(type, con.class_index, con.f_ck, con.rho, nullptr);
        con.f_cm = Calc_RC_f_cm(type, con.f_ck, con.rho);
        con.f_ctm = Calc_RC_f_ctm(type, con.class_index, con.f_ck, con.rho, con.f_ctm);
        con.f_ctk = 0.7 * con.f_ctm;
    } else {
        // The free class keeps every value the user gave.
        _Copy_Name(con.name, Get_RC_Concrete_Name(RC_FREE_CLASS));
        // Values below 0.001 count as not given and are calculated. A value present stays, so an
        // f_cd calculated once does not follow a later change of gamma_c unless it is set to zero
        // first.
        if (con.E_cm < 0.001)
            con.E_cm = Calc_RC_E_cm(type, con.class_index, con.f_ck, con.rho, nullptr);
        if (con.f_ctm < 0.001)
            con.f_ctm = Calc_RC_f_ctm(type, con.class_index, con.f_ck, con.rho, con.f_ctm);
        if (con.f_cm < 0.001)
            con.f_cm = Calc_RC_f_cm(type, con.f_ck, con.rho);
        if (con.n < 0.001)
            con.n = Calc_RC_n(type, con.class_index, con.f_ck);
        if (con.f_cd < 0.001)
            con.f_cd = con.alpha_cc * con.f_ck / set->gamma_c;
    }
}

// Derived values of one steel entry.
static void _Prepare_Steel(const RC_Material_Set *set, RC_Steel &st) {
    st.after_f_tk = 0.0;
    const RC_Grade_Row *row = _RC_Grade(st.grade_index);
    // The first three grades have no hardening: the tensile strength equals the yield strength,
    // and modulus and ultimate strain are fixed.
    if (row && st.grade_index <= 2) {
        _Copy_Name(st.name, row->name);
        st.f_y0 = st.f_yk = st.f_tk = row->f_yk;
        st.f_yd = st.f_td = row->f_yk / set->gamma_s;
        st.E_s = 210000.0;
        st.eps_uk = 5.0;
        return;
    }
    if (row) {
        _Copy_Name(st.name, row->name);
        st.f_y0 = st.f_yk = row->f_yk;
        st.f_yd = st.f_yk / set->gamma_s;
        st.E_s = row->E_s;
        // The two special grades are tested before the range below 11, so their own strains and
        // strengths win whatever their index is.
        if (st.grade_index == RC_GRADE_COMBAR) {
            st.f_tk = st.f_yk;
            // The ultimate strain is the one reached at the design stress, so this material has no
            // yield plateau.
            st.eps_uk = st.f_yd * 1000.0 / st.E_s;
        } else if (st.grade_index == RC_GRADE_LATTICE) {
            st.f_tk = st.f_yk;
            st.eps_uk = 25.0;
        } else if (st.grade_index < 11) {
            st.eps_uk = 25.0;
            // A yield strength of 500 gives 525.
            st.f_tk = 1.05 * st.f_yk;
        } else {
            st.eps_uk = row->eps_uk;
            st.f_tk = row->tk_ratio * st.f_yk;
        }
        st.f_td = st.f_tk / set->gamma_s;
        return;
    }
    _Copy_Name(st.name, " frei");
    if (st.E_s < 0.001)
        st.E_s = 200000.0;
    if (st.f_y0 > st.f_yk)
        st.f_y0 = st.f_yk;
    if (st.f_tk < 0.001)
        st.f_tk = st.f_yk;
    // eps_ud still holds the value from the user or from an earlier preparation, because the
    // strain limits are worked out after the steels.
    if (st.eps_uk < st.eps_ud)
        st.eps_uk = st.eps_ud;
    st.f_yd = st.f_yk / set->gamma_s;
    st.f_td = st.f_tk / set->gamma_s;
}

// Design strain of the steel and the compression-zone limit. A given limit x/d
// fixes the steel strain at which the concrete reaches eps_cu2; without one the
// steel is designed to its yield strain. The result is 1 when a steel's design
// strain had to be limited to its ultimate strain by more than 0.001.
static int _Prepare_Strain_Limits(RC_Material_Set *set) {
    int result = 0;
    if (set->code == 0) {
        // Fixed by this rule set, which knows no given limit x/d.
        for (int i = 0; i < set->steel_count; i++)
            set->steels[i].eps_ud = 3.0;
        set->xi_lim = 0.0;
        return 0;
    }
    // The first concrete stands for the whole set. Without a concrete this is 0, and so is a steel
    // strain derived from a given limit.
    double eps_cu2 = set->concrete_count > 0 ? set->concretes[0].eps_b : 0.0;
    for (int i = 0; i < set->steel_count; i++) {
        RC_Steel &st = set->steels[i];
        // Without a limit, f_yd 435 and E_s 200000 give 2.175 per mille. A limit of 0.45 with
        // eps_cu2 at -3.5 gives (1 - 2.222) * -3.5 = 4.28. A limit near 1 leaves no steel strain.
        if (set->xi_lim < 0.001)
            st.eps_ud = st.f_yd * 1000.0 / st.E_s;
        else if (set->xi_lim > 0.999)
            st.eps_ud = 0.0;
        else
            st.eps_ud = (1.0 - 1.0 / set->xi_lim) * eps_cu2;
        if (st.eps_ud > st.eps_uk) {
            // The tolerance keeps mere rounding from being reported; the strain is limited either
            // way.
            if (st.eps_ud > st.eps_uk + 0.001)
                result = 1;
            st.eps_ud = st.eps_uk;
        }
    }
    if (set->concrete_count > 0 && set->steel_count > 0) {
        const RC_Steel &first = set->steels[0];
        // Works the limit out from the first steel when none was given or the steel strain was cut
        // back: -3.5 / (-3.5 - 2.175) = 0.617. The exact comparison works because the cut assigns
        // eps_uk itself. The result stays in the set, so a later preparation treats it as given.
        if (set->xi_lim < 0.001 || first.eps_uk == first.eps_ud) {
            double eps_b = set->concretes[0].eps_b;
            set->xi_lim = eps_b / (eps_b - first.eps_ud);
        }
    }
    if (set->xi_lim > 0.999)
        set->xi_lim = 1.0;
    return result;
}

// A set for a nonlinear analysis works with the mean strengths: both factors
// become F and the characteristic values are scaled by F/gamma.
static void _Prepare_Nonlinear(RC_Material_Set *set, int type) {
    double F = set->gfk_mode ? 1.1 : 1.3;
    // Both ratios are taken before the factors are overwritten. With gamma_c 1.5 and F 1.3 an f_ck
    // of 30 becomes 26.
    double r_c = F / set->gamma_c;
    double r_s = F / set->gamma_s;
    set->gamma_c = set->gamma_s = F;
    for (int i = 0; i < set->concrete_count; i++) {
        RC_Concrete &con = set->concretes[i];
        con.f_ck *= r_c;
        // Must follow the scaling of f_ck, on which the strains of the nonlinear law depend.
        con.eps_a = Calc_RC_Eps_c1(type, con.class_index, con.f_ck, con.rho, &con.eps_b);
        con.f_ctm *= r_c;
        con.f_cm *= r_c;
        con.E_cm *= r_c;
        // The design strength does not change: 0.85 * 26 / 1.3 is 17, as is 0.85 * 30 / 1.5.
        con.f_cd = con.alpha_cc * con.f_ck / F;
    }
    for (int i = 0; i < set->steel_count; i++) {
        RC_Steel &st = set->steels[i];
        st.f_yk *= r_s;
        st.f_tk *= r_s;
        st.f_yd = st.f_yk / F;
        st.f_td = st.f_tk / F;
    }
}

// The steps build on each other: the block supplies defaults to the check, the check settles the
// factors by which the entries are divided, and the strain limits need the finished entries. The
// result is that of the strain limits, 1 when a steel strain was cut back.
int Prepare_RC_Material_Set(RC_Material_Set *set, int take_nad) {
    if (!set)
        return 0;
    int type = _RC_Type_Of(set);
    if (set->ec2_block) {
        if (set->ec2 || set->ec2_bridge) {
            // With take_nad 0 the set keeps the annex values it was stored with. Otherwise the
            // active annex is copied in, or the German one when none is active.
            if (take_nad) {
                const EC2_Parameters *active = Get_EC2_Parameters();
                if (active)
                    Copy_EC2_Parameters(set->ec2_block, active);
                else
                    Load_Deutschland_EC2_Parameters(set->ec2_block);
            }
        } else {
            // The other rule sets do not follow the annex, so values left in the block from an
            // earlier choice are replaced by the defaults.
            Init_EC2_Parameters_For_Standard(1, set->ec2_block);
        }
    }
    Check_RC_Material_Set(set);
    // A set without arrays has no entries.
    if (!set->concretes)
        set->concrete_count = 0;
    if (!set->steels)
        set->steel_count = 0;
    for (int i = 0; i < set->concrete_count; i++)
        _Prepare_Concrete(set, type, set->concretes[i]);
    for (int i = 0; i < set->steel_count; i++)
        _Prepare_Steel(set, set->steels[i]);
    int result = _Prepare_Strain_Limits(set);
    // Comes last, because it scales what the steps above have written. Factors of about 1, as for
    // serviceability, are left alone.
    if (set->code != 0 && set->nonlinear && set->gamma_c > 1.01)
        _Prepare_Nonlinear(set, type);
    return result;
}

// The values a deformation analysis changes, kept between Save and Restore.
struct _Saved_Steel {
    int grade_index;
    double f_yk, f_y0, f_tk, eps_ud, eps_uk, E_s, after_f_tk;
};

// There is one store for the program. A second Save before the Restore overwrites the values of
// the first, so the two calls must come in pairs and for the same set.
static struct {
    int filled;
    int capacity;         // steels the array holds
    _Saved_Steel *steels; // taken on first use, grown when a set has more steels
    int class_index, nonlinear_law;
    double f_ck, alpha_cc, eps_a, eps_b, n, E_cm, rho, f_ctm, f_cm;
    double gamma_c, gamma_s;
} _store = {};

// Turns the set into its form for a deformation analysis with the factors
// gamma_c' and gamma_s' (situation 1: the serviceability factors): the first
// concrete becomes a free class with the stress-strain law of the rule set,
// reduced for creep and shrinkage. Restore_RC_Material_Set undoes it. Returns 0
// when the store cannot be allocated.
int Save_RC_Material_Values(RC_Material_Set *set, double gamma_c, double gamma_s, int situation) {
    if (!set)
        return 0;
    if (set->steel_count > _store.capacity) {
        // The result goes into its own variable, so a failed request leaves the present array in
        // place. Nothing in the set has been changed by then.
        void *grown = Mem_Realloc(__FILE__, __LINE__, "null", _store.steels,
                                  sizeof(_Saved_Steel) * set->steel_count);
        if (!grown)
            return 0;
        _store.steels = static_cast<_Saved_Steel *>(grown);
        _store.capacity = set->steel_count;
    }
    int type = _RC_Type_Of(set);
    // Of the concretes only the first is stored and converted; the others stay as they are.
    RC_Concrete *con = set->concrete_count > 0 && set->concretes ? &set->concretes[0] : nullptr;
    if (con) {
        _store.class_index = con->class_index;
        _store.f_ck = con->f_ck;
        _store.nonlinear_law = con->nonlinear_law;
        _store.alpha_cc = con->alpha_cc;
        _store.eps_a = con->eps_a;
        _store.eps_b = con->eps_b;
        _store.n = con->n;
        _store.E_cm = con->E_cm;
        _store.rho = con->rho;
        _store.f_ctm = con->f_ctm;
        _store.f_cm = con->f_cm;
    }
    _store.gamma_c = set->gamma_c;
    for (int i = 0; i < set->steel_count; i++) {
        const RC_Steel &st = set->steels[i];
        _store.steels[i] = {st.grade_index, st.f_yk,   st.f_y0, st.f_tk,
                            st.eps_ud,      st.eps_uk, st.E_s,  st.after_f_tk};
    }
    _store.gamma_s = set->gamma_s;
    // Set once all values are stored and before the set is changed, so a Restore finds a complete
    // copy.
    _store.filled = 1;

    if (situation == 1) {
        // In this situation the factors passed by the caller are ignored: they come from the
        // block, or are 1.0 for the other rule sets.
        if (type != RC_TYPE_DIN1045_88 && (set->ec2 || set->ec2_bridge) && set->ec2_block) {
            gamma_c = set->ec2_block->gamma_c_sls;
            gamma_s = set->ec2_block->gamma_s_sls;
        } else {
            gamma_c = gamma_s = 1.0;
        }
        if (con)
            con->alpha_cc = 1.0;
    }
    // Steels of an EN 1992 set keep the values from the preparation. For the others the design
    // values are formed again with the new gamma_s.
    if (type != RC_TYPE_EN1992) {
        for (int i = 0; i < set->steel_count; i++) {
            RC_Steel &st = set->steels[i];
            st.f_yd = st.f_yk / gamma_s;
            // The tensile strength has to change before f_td is formed below: 500 becomes 540.
            if (st.grade_index == RC_GRADE_B500B) {
                st.eps_uk = 50.0;
                st.f_tk = 1.08 * st.f_yk;
            }
            st.f_td = st.f_tk / gamma_s;
            st.eps_ud = st.f_yd * 1000.0 / st.E_s;
        }
    }
    if (con) {
        // The table class is remembered for the strain functions further down. The free class
        // makes a later preparation keep the values calculated here instead of taking them from
        // the table.
        int table_class = con->class_index;
        con->class_index = RC_FREE_CLASS;
        con->f_ctm /= gamma_c;
        if (type == RC_TYPE_OENORM) {
            con->f_cd = con->alpha_cc * con->f_ck / gamma_c;
            double E;
            // value_1 is the ratio of the steel modulus to that of the concrete. With E_s 200000,
            // value_1 10 and gamma_c 1 the modulus is 20000, and an f_cd of 20 is reached at a
            // strain of -1.0.
            if (set->value_1 > 0.001 && set->steel_count > 0) {
                E = set->steels[0].E_s / (set->value_1 * gamma_c);
                con->eps_a = -1000.0 * con->f_cd / E;
                // Both strains are negative, so the smaller one is the larger compression: the
                // peak may not lie beyond the ultimate strain.
                if (con->eps_a < con->eps_b)
                    con->eps_a = con->eps_b;
            } else {
                // Without the ratio it goes the other way round: the law gives the strain and the
                // modulus follows, for example 20 at -1.75 gives 11429.
                con->eps_a = Calc_RC_Eps_c3(type, table_class, con->f_ck, con->rho, &con->eps_b);
                E = -1000.0 * con->f_cd / con->eps_a;
            }
            con->E_cm = E;
            con->n = 1.0;
            con->nonlinear_law = 0;
        } else if (type == RC_TYPE_DIN1045_1) {
            // This rule set works with the mean strength f_cm and without alpha_cc, unlike the
            // other two.
            con->f_cd = con->f_cm / gamma_c;
            con->E_cm /= gamma_c;
            // A concrete that was free already keeps the strains and the n the user gave. For the
            // others n now holds the factor k of the curve, which nonlinear_law 1 goes with.
            if (table_class < RC_FREE_CLASS) {
                con->eps_a = Calc_RC_Eps_c1(type, table_class, con->f_ck, con->rho, &con->eps_b);
                con->n = Calc_RC_k(type, con->f_cd, con->E_cm, con->eps_a);
            }
            con->nonlinear_law = 1;
        } else {
            con->f_cd = con->alpha_cc * con->f_ck / gamma_c;
            con->E_cm /= gamma_c;
            con->nonlinear_law = 0;
        }
        // Creep stretches the curve along the strain axis and leaves the strength alone: with phi
        // 2 a strain of -2.0 becomes -6.0 and a modulus of 30000 becomes 10000.
        if (con->phi > 0.001) {
            con->eps_a *= 1.0 + con->phi;
            con->eps_b *= 1.0 + con->phi;
            con->E_cm /= 1.0 + con->phi;
        }
        // Shrinkage is added after creep so that phi does not enlarge it: -0.3 turns -6.0 into
        // -6.3.
        if (con->eps_cs < -0.001) {
            con->eps_a += con->eps_cs;
            con->eps_b += con->eps_cs;
        }
    }
    // Written into the set at the end; until here the local values count, which may differ from
    // those passed in.
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
}

int Restore_RC_Material_Set(RC_Material_Set *set) {
    // With nothing stored this also returns 1, so the result does not tell whether values were put
    // back.
    if (!set || !_store.filled)
        return 1;
    if (set->concrete_count > 0 && set->concretes) {
        RC_Concrete &con = set->concretes[0];
        con.class_index = _store.class_index;
        con.f_ck = _store.f_ck;
        con.nonlinear_law = _store.nonlinear_law;
        con.alpha_cc = _store.alpha_cc;
        con.eps_a = _store.eps_a;
        con.eps_b = _store.eps_b;
        con.n = _store.n;
        con.E_cm = _store.E_cm;
        con.rho = _store.rho;
        con.f_ctm = _store.f_ctm;
        con.f_cm = _store.f_cm;
    }
    set->gamma_c = _store.gamma_c;
    // The set may hold more steels now than when it was saved; those beyond the array are left as
    // they are.
    int count = set->steel_count < _store.capacity ? set->steel_count : _store.capacity;
    for (int i = 0; i < count; i++) {
        RC_Steel &st = set->steels[i];
        const _Saved_Steel &kept = _store.steels[i];
        st.grade_index = kept.grade_index;
        st.f_yk = kept.f_yk;
        st.f_y0 = kept.f_y0;
        st.f_tk = kept.f_tk;
        st.eps_ud = kept.eps_ud;
        st.eps_uk = kept.eps_uk;
        st.E_s = kept.E_s;
        st.after_f_tk = kept.after_f_tk;
    }
    set->gamma_s = _store.gamma_s;
    // The steel design values are not in the store and are formed again here, which needs the
    // restored strengths and gamma_s. With 0 the set's own block is kept rather than the active
    // annex.
    Prepare_RC_Material_Set(set, 0);
    Mem_Free(__FILE__, __LINE__, "null", _store.steels);
    // Pointer and capacity are cleared together, because Save compares the capacity to decide
    // whether it must allocate. With filled at 0 a second Restore changes nothing.
    _store.steels = nullptr;
    _store.capacity = 0;
    _store.filled = 0;
    return 1;
}

// Test support: nothing kept for a restore, as at program start.
void Reset_RC_Material_Store(void) {
    Mem_Free(__FILE__, __LINE__, "null", _store.steels);
    // Clears the capacity along with the freed pointer, so the next Save allocates again.
    _store = {};
}
