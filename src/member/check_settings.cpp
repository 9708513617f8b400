// Settings, grade look-ups, buckling curves and the check mask of the member check.
#include "member/check_settings.h"

#include <cmath>
#include <cstring>

#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "member/check_data.h"
#include "member/member_check.h"
#include "section/section_cache.h"
#include "model/check_records.h"
#include "profile/profile_table.h"

// Keeps the process-wide settings of the member check and turns materials, profiles and option
// words into the grade values, buckling curves and bit masks the check works with. Each setter
// stores a file-static value and returns the previous one, so a caller can put it back. The
// selector functions pack a check object's kind and options into one or two integers;
// Get_Section_Check_Mask reads these with the request and the value words and yields the proofs to
// make. A one-entry memory, switched by Keep_Check_Mask_Memory, answers a repeated request without
// computing it again.
static int _build_mode = SECTION_BUILD_MODE_AUTO;
static int _keep_results = 0;
// Callers reach the two slots through Get_Kept_Check_Results. Reset_Check_Settings only nulls the
// pointers and does not free what they point to.
static void *_kept_results[2] = {nullptr, nullptr};
static int _symbol_flag = 0;
static double _alu_C = 1.2;

int Set_Section_Build_Mode(int mode) {
    int old = _build_mode;
    // Setting the mode already in force leaves the section cache filled; a real change empties it,
    // since cached sections were built under the old mode.
    if (mode != old) {
        _build_mode = mode;
        Invalidate_Section_Cache();
    }
    return old;
}

int Get_Section_Build_Mode(void) {
    return _build_mode;
}

// An explicit mode wins whatever the section. Under AUTO a plane check gives 4; a spatial one
// gives 7 for section type 12 and 1 for other types.
int Resolve_Section_Build_Mode(int section_type, int spatial) {
    if (_build_mode != SECTION_BUILD_MODE_AUTO)
        return _build_mode;
    if (!spatial)
        return 4;
    return section_type == 12 ? 7 : 1;
}

int Set_Keep_Check_Results(int flag) {
    int old = _keep_results;
    // Switching off does not clear the slots: they are merely hidden and show up again, with the
    // old pointers, once the flag is set.
    _keep_results = flag ? 1 : 0;
    return old;
}

int Get_Keep_Check_Results(void) {
    return _keep_results;
}

// Hands out the array itself, so a caller can fill the slots in place. It is null while keeping is
// off and must be tested first.
void **Get_Kept_Check_Results(void) {
    return _keep_results ? _kept_results : nullptr;
}

int Set_Check_Symbol_Flag(int value) {
    int old = _symbol_flag;
    _symbol_flag = value;
    return old;
}

int Get_Check_Symbol_Flag(void) {
    return _symbol_flag;
}

double Set_Alu_Constant_C(double value) {
    double old = _alu_C;
    // Zero, a negative value and NaN all fail the comparison and bring back the default 1.2.
    _alu_C = value > 0 ? value : 1.2;
    return old;
}

double Get_Alu_Constant_C(void) {
    return _alu_C;
}

// The low 16 bits hold the grade id and bit 16 marks kind 1: id 12 gives 0x1000C for kind 1 and
// plain 12 for other kinds.
int Make_Grade_Key_From_Kind(int kind, int grade_id) {
    int key = grade_id & 0xFFFF;
    if (kind == 1)
        key |= 0x10000;
    return key;
}

// Without a material the result is 235. Kind 2 goes to the aluminium table, which takes no
// thickness; other kinds go to the steel table.
double Get_Grade_fy(const Member_Material_Record *m, int key, double t) {
    if (!m)
        return 235;
    if (m->kind == 2)
        return Get_Alu_Grade_f_o(key);
    return Get_Steel_Grade_fy(key, t);
}

double Get_Grade_E(const Member_Material_Record *m, int key, double *G) {
    // Preset before the null test, so that a missing material also leaves a shear modulus behind.
    if (G)
        *G = 81000;
    if (!m)
        return 210000;
    if (m->kind == 2)
        return Get_Alu_Grade_E(key, G);
    return Get_Steel_Grade_E(key, G);
}

const char *Get_Grade_Name(const Member_Material_Record *m, int key) {
    if (!m)
        return "?????";
    if (m->kind == 2)
        return Get_Alu_Grade_Name(key);
    return Get_Steel_Grade_Name(key);
}

// The values are the return codes promised in the header, so their order must stay; -1 stands for
// no curve.
enum { CURVE_A0 = 0, CURVE_A, CURVE_B, CURVE_C, CURVE_D };

int Select_Buckling_Curve(int turned, int grade_key, int family, double h_b, double t,
                          int count) {
    const int g = grade_key & 0xFFFF;
    // The mask drops the kind bit 0x10000, so both key forms of ids 12 and 13 are recognised.
    const int s460 = g == 12 || g == 13;
    // Without a catalogue count only family, turned and t decide; h_b and the grade have no
    // influence. Family 6 has no curve here, though it has one below.
    if (count <= 0) {
        switch (family) {
        case 1:
        case 2:
            // The extra 0.001 keeps a computed thickness of 40 mm on the 40 mm side: t = 40 gives
            // b, t = 41 gives c.
            if (!turned)
                return t <= 40.001 ? CURVE_B : CURVE_C;
            return t <= 40.001 ? CURVE_C : CURVE_D;
        case 3:
        case 4:
        case 7:
        case 11:
        case 12:
            return CURVE_C;
        case 5:
            return CURVE_B;
        default:
            return -1;
        }
    }
    switch (family) {
    case 1:
        // A ratio of 1.2 still belongs to the lower branch. With h_b = 2, t = 10 and an ordinary
        // grade the result is a, or b when turned; ids 12 and 13 give a0 either way.
        if (h_b > 1.201) {
            if (t <= 40.001)
                return s460 ? CURVE_A0 : (turned ? CURVE_B : CURVE_A);
            if (t <= 100.001)
                return s460 ? CURVE_A : (turned ? CURVE_C : CURVE_B);
            return -1;
        }
        if (t <= 100.001)
            return s460 ? CURVE_A : (turned ? CURVE_C : CURVE_B);
        return s460 ? CURVE_C : CURVE_D;
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12:
        return CURVE_C;
    case 5:
        return CURVE_B;
    default:
        return -1;
    }
}

// The option record is the check object's option integers; a kind whose selector does not
// depend on it may come without (pair forms: as a count of 0).
static int _Selector(const Member_Check_Data *d) {
    if (!d)
        return 0;
    // A null record counts as length 0 whatever n_options says, so the length tests below also
    // guard the reads.
    const int n = d->options ? d->n_options : 0;
    const int32_t *o = d->options;
    int s;
    switch (d->kind) {
    case 211:
    case 261: {
        const int base = d->kind == 211 ? 1 : 2;
        // For these two kinds bit 16 follows the first option: kind 261 gives 0x10002 when it is
        // set and 2 when not. The kinds below carry the bit unconditionally.
        s = o && n >= 1 && o[0] ? 0x10000 | base : base;
        break;
    }
    case 212:
    case 213:
    case 214:
        s = 0x10001;
        break;
    case 262:
    case 264:
        s = 0x10002;
        break;
    default:
        return 0;
    }
    // Bit 17 later suppresses the section proofs and bit 18 the flexural buckling proofs. Kind 212
    // with options {0, 1, 1} gives 0x70001.
    if (o && n > 1 && o[1])
        s |= 0x20000;
    if (o && n > 2 && o[2])
        s |= 0x40000;
    return s;
}

int Get_Check_Code_Selector(const Member_Check_Data *data) {
    return _Selector(data);
}

int Get_Member_Check_Code_Selector(const Host_Member_Record *host) {
    return _Selector(Get_Host_Check_Data(host));
}

void Get_Check_Code_Selector_Pair(const Member_Check_Data *data, int32_t pair[2]) {
    pair[0] = _Selector(data);
    // Kinds 212 and 214 share the same first integer; this second one tells them apart and enables
    // mask bit 0x400.
    pair[1] = data && data->kind == 214 ? 0x10000 : 0;
}

void Get_Member_Check_Code_Selector_Pair(const Host_Member_Record *host, int32_t pair[2]) {
    Get_Check_Code_Selector_Pair(Get_Host_Check_Data(host), pair);
}

// What a run asks again and again, kept while the run switches it on and forgotten at a new
// epoch: the family of the profile name asked last and the mask of the request asked last.
// Both read the catalogue, which stays within a run.
namespace {

// The two entries have separate valid flags. The mask entry must hold each input
// _Compute_Section_Check_Mask depends on; a new input there needs a field here, a comparison and a
// store, or a stale mask is returned.
struct Check_Memory {
    int on = 0;
    unsigned epoch = 0;
    int family_valid = 0;
    char family_name[64] = {};
    int family = 0;
    int mask_valid = 0;
    int32_t s0 = 0, s1 = 0, type = 0, count = 0, interaction = 0;
    int spatial = 0, name_given = 0;
    float words[4] = {};
    int32_t tsv_key = 0;
    char name[64] = {};
    int mask = 0;
};

Check_Memory _memory;

// A name the memory can hold. A held name is shorter than 64 characters and padded with
// zeros, so a name that compares equal to it within 64 characters is the same name.
bool _Fits(const char *name) {
    return strnlen(name, 64) < 64;
}

// The caller must have checked _Fits first; 64 or more characters would overrun the field or leave
// it without padding.
void _Copy_Name(char *to, const char *name) {
    memset(to, 0, 64);
    memcpy(to, name, strlen(name));
}

} // namespace

void Keep_Check_Mask_Memory(int on, unsigned epoch) {
    // The epoch is compared even when the memory is being switched off. Within one epoch the
    // entries survive switching off and on.
    if (epoch != _memory.epoch) {
        _memory.epoch = epoch;
        _memory.family_valid = _memory.mask_valid = 0;
    }
    _memory.on = on ? 1 : 0;
}

int Get_Check_Profile_Family(const char *name) {
    if (!name)
        return 0;
    Check_Memory &m = _memory;
    if (!m.on)
        return Get_Profile_Family(name);
    if (m.family_valid && strncmp(m.family_name, name, sizeof m.family_name) == 0)
        return m.family;
    // A name of 64 or more characters is answered but not kept, which leaves the entry empty.
    m.family_valid = 0;
    const int family = Get_Profile_Family(name);
    if (_Fits(name)) {
        m.family = family;
        _Copy_Name(m.family_name, name);
        m.family_valid = 1;
    }
    return family;
}

// One float carries two 16-bit words. The Eurocode selectors read the upper half, others the
// lower: 327683 is 5 * 65536 + 3 and gives 5 or 3.
static int _Word(float w, int eurocode) {
    int v = (int)lroundf(w);
    return eurocode ? (v >> 16) & 0xFFFF : v & 0xFFFF;
}

static int _Compute_Section_Check_Mask(const int32_t *selector, const int32_t *request,
                                       const char *name, const Section_Check_Values *values,
                                       int spatial);

int Get_Section_Check_Mask(const int32_t *selector, const int32_t *request, const char *name,
                           const Section_Check_Values *values, int spatial) {
    if (!request || !values)
        return 0;
    Check_Memory &m = _memory;
    if (!m.on)
        return _Compute_Section_Check_Mask(selector, request, name, values, spatial);
    const int32_t s0 = selector ? selector[0] : 0, s1 = selector ? selector[1] : 0;
    const float words[4] = {values->method_word, values->class_word, values->stress_word,
                            values->limit_word};
    // The words are compared bit by bit, so a NaN matches itself. name_given separates a null name
    // from an empty one.
    if (m.mask_valid && m.s0 == s0 && m.s1 == s1 && m.type == request[REQUEST_TYPE] &&
        m.count == request[REQUEST_COUNT] && m.interaction == request[REQUEST_INTERACTION] &&
        m.spatial == spatial && m.tsv_key == values->tsv.key &&
        memcmp(m.words, words, sizeof words) == 0 && m.name_given == (name != nullptr) &&
        (!name || strncmp(m.name, name, sizeof m.name) == 0))
        return m.mask;
    m.mask_valid = 0;
    const int mask = _Compute_Section_Check_Mask(selector, request, name, values, spatial);
    if (name && !_Fits(name))
        return mask;
    m.mask = mask;
    m.s0 = s0, m.s1 = s1;
    m.type = request[REQUEST_TYPE];
    m.count = request[REQUEST_COUNT];
    m.interaction = request[REQUEST_INTERACTION];
    m.spatial = spatial;
    m.tsv_key = values->tsv.key;
    memcpy(m.words, words, sizeof words);
    m.name_given = name != nullptr;
    if (name)
        _Copy_Name(m.name, name);
    // Set last, when the mask and its whole key are stored.
    m.mask_valid = 1;
    return m.mask;
}

static int _Compute_Section_Check_Mask(const int32_t *selector, const int32_t *request,
                                       const char *name, const Section_Check_Values *values,
                                       int spatial) {
    const int type = request[REQUEST_TYPE];
    // Type 99 is treated as having no catalogue profile: the family stays 0 and step 8 looks at
    // the type itself.
    const int count = type == 99 ? 0 : request[REQUEST_COUNT];
    const int s0 = selector ? selector[0] : 0, s1 = selector ? selector[1] : 0;
    const int code = s0 & 0xFFFF;
    const int ec = code == 1 || code == 2;
    const int o1 = _Word(values->method_word, ec), o2 = _Word(values->class_word, ec);
    const int o3 = _Word(values->stress_word, ec), o4 = _Word(values->limit_word, ec);
    // M40 is the set of stress proofs a rejected method falls back to, M30 removes that set, and
    // M28 removes it together with 0x100000. For code 1 the set is the single bit 0x10, for other
    // codes bits 2 to 9.
    const int M30 = code == 1 ? ~0x10 : ~0x3FC;
    const int M28 = code == 1 ? ~0x100010 : ~0x1003FC;
    const int M40 = code == 1 ? 0x10 : 0x3FC;
    const int f17 = s0 & 0x20000, f18 = s0 & 0x40000, s16 = s1 & 0x10000;
    int mask = 0;
    // Skips the first four characters of the name record. Testing them one after another stops at
    // the terminator, so a shorter name gives an empty string instead of a read past its end.
    const char *profile_name = name && name[0] ? (name[1] && name[2] && name[3] ? name + 4 : "") : "";
    // A negative type can get only bit 0x4 of the section proofs. The spatial case goes on to step
    // 9, the plane case ends here.
    if (type < 0) {
        mask = !f17 && (o3 & 0x5) ? 4 : 0;
        if (!spatial)
            return mask;
    } else if (!f17) {
        // The method word holds one value, so at most one of these bits is set; a value such as 2
        // sets none.
        if (o1 == 1)
            mask |= 0x1;
        else if (o1 == 3)
            mask |= 0x100000;
        else if (o1 == 4)
            mask |= 0x400000;
        else if (o1 == 5)
            mask |= 0x1000000;
        if (o2)
            mask |= 0x1000;
        if (o3 & 1)
            mask |= 0x4;
        if (o3 & 2)
            mask |= 0x8;
        if (o3 & 4)
            mask |= 0x10;
        if (o4 & 1)
            mask |= 0x20;
        if (o4 & 2)
            mask |= 0x40;
        if (o4 & 4)
            mask |= 0x80;
        if ((o4 & 0x2000) && s16)
            mask |= 0x400;
        // 5. The interaction only in the plane mode with a known condition.
        if (mask & 0x1) {
            // Traced for code 1 with mask 0x11: in the plane mode with condition 2 the result is
            // 0x1, the interaction replacing the stress proof. In the spatial mode it is 0x10, the
            // fallback.
            const int cond = request[REQUEST_INTERACTION];
            if (cond >= 1 && cond <= 5 && !spatial) {
                mask &= M28;
            } else {
                mask &= ~0x1;
                mask |= M40;
            }
        }
        // 6. The plastic methods need the section's plate model.
        const int kind_code = values->tsv.key;
        const int flagged = (kind_code & 0x1000000) != 0, k = kind_code & 0xF;
        const int keep = o4 & 0x1000 ? 0x200000 : 0;
        // This method also asks for one of five section kinds. For code 1, mask 0x100004 and
        // option 0x1000, key 0x1000002 gives 0x300004; without the flag the mask falls back to
        // 0x14.
        if (mask & 0x100000) {
            if (flagged && (k == 1 || k == 2 || k == 3 || k == 14 || k == 15)) {
                mask = (mask & M30) | 0x100000 | keep;
            } else {
                mask = (mask & ~0x100000) | M40;
            }
            mask &= ~0x1;
        }
        if (mask & 0x400000) {
            mask = flagged ? ((mask & M30) | 0x400000 | keep) : ((mask & ~0x400000) | M40);
            mask &= ~0x1;
        }
        if (mask & 0x1000000) {
            mask = flagged ? ((mask & M30) | 0x1000000 | keep) : ((mask & ~0x1000000) | M40);
            mask &= ~0x1;
        }
        // 7. DIN options.
        const int family = count > 0 ? Get_Check_Profile_Family(profile_name) : 0;
        // Any of bits 5 to 7 brings in bits 2, 3, 4, 8 and 9 as well. 0x80 survives only for a
        // catalogue profile of family 1: 0x3FC becomes 0x37C for family 5.
        if (mask & 0xE0) {
            mask |= 0x31C;
            if (!(count > 0 && family == 1))
                mask &= ~0x80;
        }
        // 8. No c/t classification of solid bars.
        const int shape = count > 0 ? family : type;
        if (shape == 11 || shape == 12)
            mask &= ~0x1000;
    }
    // 9. Flexural buckling.
    if (code == 1 && !f18) {
        if (!spatial || !(s0 & 0x10000)) {
            if (o4 & 0x200)
                mask |= 0x20000;
        }
        if (!(s0 & 0x10000) && (o4 & 0x100))
            mask |= 0x10000;
        if (o4 & 0x400)
            mask |= 0x40000;
    }
    return mask;
}

void Reset_Check_Settings(void) {
    // A fresh object also switches the memory off and takes the epoch back to 0.
    _memory = Check_Memory{};
    _build_mode = SECTION_BUILD_MODE_AUTO;
    _keep_results = 0;
    _kept_results[0] = _kept_results[1] = nullptr;
    _symbol_flag = 0;
    _alu_C = 1.2;
}
