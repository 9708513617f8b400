#include "resistance/kept_setups.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "base/run_memory.h"
#include "profile/profile_section_values.h"

// Why these inputs are the key. The set-ups of components 1, 4, 5, 10, 11 and 12 read, without
// a list, the joint's record before its load table (factors, materials, fasteners, switches,
// geometry), its print options, and of the side's result the prepared block (orientation, load
// state, member, plate offsets, rows, welds, row counts and levels) and the stiffener flag;
// besides, the side result's values they write and its status flags, and the plastic-moduli
// switch. Their components' calculations read their records and the tables a run keeps (the
// national annex, the catalogue, the records' defaults). The outcome is the set-up's return
// value, the values it writes into the side's result (a range of it, all its writes; the range
// must be all zero before, as a combination's fresh result has it, else the set-up runs), the
// status flags and the plastic-moduli switch after it. Equal bytes of all inputs give the same
// outcome; the joint and the block are compared once per side and combination, when the joint
// resistance opens the side's components. Failed set-ups are not kept.

namespace {

constexpr std::size_t Joint_Bytes = offsetof(Joint_Record, loads);
constexpr std::size_t Block_From = offsetof(Side_Result, mirrored);
constexpr std::size_t Block_To = offsetof(Side_Result, U_sigma_b);

struct Side_Inputs {
    unsigned id;
    unsigned char joint[Joint_Bytes];
    unsigned char options[sizeof(Output_Options)];
    unsigned char block[Block_To - Block_From];
};

struct Input_Memory : Run_Memory_Slots {
    enum { SLOTS = 4 };
    Side_Inputs slot[SLOTS];
    int last = 0;
};

struct Open_Side {
    const Joint_Record *joint = nullptr;
    const Load_Case_Result *result = nullptr;
    int side = -1;
    bool open = false;
    unsigned id = 0; // 0: the inputs not yet compared (or the memory off)
};

// The values a set-up writes into the side's result: one range of it.
struct Output_Range {
    std::size_t from, to;
};

constexpr int Kept_Numbers[] = {1, 4, 5, 10, 11, 12};
constexpr int Kept_Count = sizeof Kept_Numbers / sizeof Kept_Numbers[0];

int Kept_Index(int n) {
    for (int i = 0; i < Kept_Count; i++)
        if (Kept_Numbers[i] == n)
            return i;
    return -1;
}

Output_Range Range_Of(int n) {
    switch (n) {
    case 1:
        return {offsetof(Side_Result, V_wp_Rd), offsetof(Side_Result, V_wp_Rd) + sizeof(double)};
    case 4:
        return {offsetof(Side_Result, F_t_fc_Rd), offsetof(Side_Result, F_t_ep_Rd)};
    case 5:
        return {offsetof(Side_Result, F_t_ep_Rd), offsetof(Side_Result, F_t_cleat_Rd)};
    case 10:
        return {offsetof(Side_Result, F_t_Rd_bolts),
                offsetof(Side_Result, F_t_Rd_bolts) + sizeof(double)};
    case 11:
        return {offsetof(Side_Result, F_v_Rd_bolts),
                offsetof(Side_Result, F_v_Rd_bolts) + sizeof(double)};
    case 12:
        return {offsetof(Side_Result, F_b_Rd_column_row), offsetof(Side_Result, F_c_e_Rd)};
    default:
        return {0, 0};
    }
}

constexpr std::size_t Largest_Range = offsetof(Side_Result, F_t_cleat_Rd) -
                                      offsetof(Side_Result, F_t_ep_Rd); // component 5's

struct Outcome {
    unsigned id;
    int level, plastic, stiffeners, flags_before; // with id: the key
    int status, flags_after, plastic_after;
    unsigned char values[Largest_Range];
};

struct Outcome_Memory : Run_Memory_Slots {
    enum { SLOTS = 4 };
    Outcome slot[SLOTS];
    int last = 0;
};

Input_Memory inputs[2];
Outcome_Memory outcomes[2][Kept_Count];
Open_Side open_side;
unsigned last_id = 0;
int checking = 0;
unsigned hits = 0, differences = 0;

const unsigned char zeros[Largest_Range] = {};

bool All_Zero(const unsigned char *p, std::size_t size) {
    return std::memcmp(p, zeros, size) == 0;
}

bool Same_Inputs(const Side_Inputs &s, const Joint_Record *joint, const unsigned char *block) {
    return std::memcmp(s.block, block, sizeof s.block) == 0 &&
           std::memcmp(s.options, &joint->options, sizeof s.options) == 0 &&
           std::memcmp(s.joint, joint, sizeof s.joint) == 0;
}

// The set-up computed afresh on a copy of the result, compared with the outcome given again.
void Compare_With_Computed(const _Component_Call *c, int (*setup)(const _Component_Call *),
                           const Outcome &kept, const Load_Case_Result &before) {
    auto copy = std::make_unique<Load_Case_Result>(before);
    _Component_Call again = *c;
    again.result = copy.get();
    again.sr = &copy->side[c->side];
    Set_Plastic_Moduli_Flag(kept.plastic);
    const int status = setup(&again);
    const int plastic = Get_Plastic_Moduli_Flag();
    Set_Plastic_Moduli_Flag(kept.plastic_after);
    if (status != kept.status || plastic != kept.plastic_after ||
        std::memcmp(static_cast<const void *>(copy.get()), static_cast<const void *>(c->result),
                    sizeof *copy) != 0)
        differences++;
}

} // namespace

void Begin_Kept_Setups(const Joint_Record *joint, int side, const Load_Case_Result *result) {
    open_side = Open_Side{};
    if (!joint || !result || side < 0 || side > 1)
        return;
    open_side.joint = joint;
    open_side.result = result;
    open_side.side = side;
    open_side.open = true;
}

namespace {

// The id of the open side's inputs, compared (or kept) at the first set-up that asks for it: the
// set-ups and the shared quantities between them write neither the joint nor the block.
unsigned Open_Inputs_Id(void) {
    if (open_side.id)
        return open_side.id;
    const int side = open_side.side;
    const Joint_Record *joint = open_side.joint;
    Input_Memory *m = &inputs[side];
    if (!m->Usable())
        return 0;
    const unsigned char *block =
        reinterpret_cast<const unsigned char *>(&open_side.result->side[side]) + Block_From;
    int i = m->last < m->used ? m->last : 0;
    for (int tried = 0; tried < m->used; tried++, i = i + 1 < m->used ? i + 1 : 0)
        if (Same_Inputs(m->slot[i], joint, block)) {
            m->last = i;
            return open_side.id = m->slot[i].id;
        }
    const int at = m->Take_Slot(Input_Memory::SLOTS);
    Side_Inputs *s = &m->slot[at];
    std::memcpy(s->joint, joint, sizeof s->joint);
    std::memcpy(s->options, &joint->options, sizeof s->options);
    std::memcpy(s->block, block, sizeof s->block);
    if (++last_id == 0) // after four thousand million inputs: no outcome may keep an old id
        last_id = 1;
    s->id = last_id;
    m->last = at;
    return open_side.id = s->id;
}

} // namespace

void End_Kept_Setups(void) {
    open_side = Open_Side{};
}

int Is_Kept_Setup(int n, const _Component_Call *c) {
    return open_side.open && !c->list && c->joint == open_side.joint &&
           c->result == open_side.result && c->side == open_side.side && Kept_Index(n) >= 0;
}

int Run_Kept_Setup(int n, const _Component_Call *c, int (*setup)(const _Component_Call *)) {
    const int k = Kept_Index(n);
    const Output_Range range = Range_Of(n);
    unsigned char *values = reinterpret_cast<unsigned char *>(c->sr) + range.from;
    const std::size_t size = range.to - range.from;
    Outcome_Memory *m = k >= 0 ? &outcomes[c->side][k] : nullptr;
    if (!m || !All_Zero(values, size))
        return setup(c);
    const unsigned id = Open_Inputs_Id();
    if (!id || !m->Usable())
        return setup(c);
    const int plastic = Get_Plastic_Moduli_Flag();
    const int stiffeners = c->sr->stiffeners_effective, flags = c->sr->status_flags;
    int i = m->last < m->used ? m->last : 0;
    for (int tried = 0; tried < m->used; tried++, i = i + 1 < m->used ? i + 1 : 0) {
        const Outcome &o = m->slot[i];
        if (o.id != id || o.level != c->level || o.plastic != plastic ||
            o.stiffeners != stiffeners || o.flags_before != flags)
            continue;
        m->last = i;
        std::unique_ptr<Load_Case_Result> before;
        if (checking)
            before = std::make_unique<Load_Case_Result>(*c->result);
        std::memcpy(values, o.values, size);
        c->sr->status_flags = o.flags_after;
        if (plastic != o.plastic_after)
            Set_Plastic_Moduli_Flag(o.plastic_after);
        hits++;
        if (checking)
            Compare_With_Computed(c, setup, o, *before);
        return o.status;
    }
    const int status = setup(c);
    if (status != 0)
        return status;
    const int at = m->Take_Slot(Outcome_Memory::SLOTS);
    Outcome *o = &m->slot[at];
    o->id = id;
    o->level = c->level;
    o->plastic = plastic;
    o->stiffeners = stiffeners;
    o->flags_before = flags;
    o->status = status;
    o->flags_after = c->sr->status_flags;
    o->plastic_after = Get_Plastic_Moduli_Flag();
    std::memcpy(o->values, values, size);
    m->last = at;
    return status;
}

void Reset_Kept_Setups(void) {
    End_Kept_Setups();
    Check_Kept_Setups(0);
}

void Check_Kept_Setups(int on) {
    checking = on ? 1 : 0;
    hits = differences = 0;
}

unsigned Kept_Setup_Hits(void) {
    return hits;
}

unsigned Kept_Setup_Differences(void) {
    return differences;
}
