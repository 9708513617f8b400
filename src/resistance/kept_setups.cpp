#include "resistance/kept_setups.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "base/run_memory.h"
#include "profile/profile_section_values.h"

// Why these inputs are the key. The set-ups of components 1 to 5, 7, 8 and 10 to 12 read, without
// a list, the joint's record before its load table (factors, materials, fasteners, switches,
// geometry; see Joint_Pieces), its print options, and of the side's result the prepared block
// (orientation, load state, member, plate offsets, rows, welds, row counts and levels), its status
// flags and the values named in the table below (the shared quantities they take, the values of the
// components they build on); besides, the values they write (ranges each set-up alone writes)
// and the plastic-moduli switch. Their components' calculations read their records and the
// tables a run keeps (the national annex, the catalogue, the records' defaults). The outcome is
// the set-up's return value, the ranges it writes (all its writes; they must be all zero
// before, as a combination's fresh result has them, else the set-up runs), the status flags and
// the plastic-moduli switch after it. Equal bytes of all inputs give the same outcome; the
// joint and the block are compared once per side and combination, at the first kept set-up
// after the joint resistance opens the side's components (the set-ups and the shared
// quantities between them write neither); so are the written ranges tested for zero, which
// then hold for each set-up until it runs, as long as no set-up but the kept ones does (each
// writes its own ranges alone, the shared quantities lie outside them). A range one kept
// set-up reads from another's is known by the stamp of the outcome given for that other one,
// or compared. Failed set-ups are not kept.

namespace {

constexpr std::size_t Joint_Bytes = offsetof(Joint_Record, loads);
constexpr std::size_t Geometry_At = offsetof(Joint_Record, geometry);
constexpr std::size_t Sides_At = Geometry_At + offsetof(Joint_Geometry, side);
constexpr std::size_t Side_Bytes = sizeof(Beam_Side_Data);
constexpr std::size_t After_Sides = Geometry_At + offsetof(Joint_Geometry, intermediate_plate);
constexpr std::size_t Splices_At = Geometry_At + offsetof(Joint_Geometry, splice);
constexpr std::size_t After_Splices = Geometry_At + offsetof(Joint_Geometry, delta_s);
static_assert(Sides_At + 2 * Side_Bytes <= After_Sides && After_Sides <= Splices_At &&
                  Splices_At < After_Splices && After_Splices < Joint_Bytes,
              "the joint's record in another order");

// The bytes of the joint's record the kept set-ups of a side read: all before the load table
// but the plates of a cover-plate splice (no kept set-up reads them) and the other side's beam
// (read only on a beam splice, whose end plate bears on the other side's).
struct Joint_Piece {
    std::size_t from, to;
};

void Joint_Pieces(const Joint_Record *joint, int side, Joint_Piece piece[4]) {
    piece[0] = {0, Sides_At}; // factors, materials, switches, the geometry's head, the column
    if (joint->geometry.kind == JOINT_KIND_BEAM_SPLICE)
        piece[1] = {Sides_At, Sides_At + 2 * Side_Bytes};
    else
        piece[1] = {Sides_At + side * Side_Bytes, Sides_At + (side + 1) * Side_Bytes};
    piece[2] = {After_Sides, Splices_At};
    piece[3] = {After_Splices, Joint_Bytes};
}

// The side result's prepared block: from the orientation to the row levels.
constexpr std::size_t Block_From = offsetof(Side_Result, mirrored);
constexpr std::size_t Block_To = offsetof(Side_Result, U_sigma_b);

struct Side_Inputs {
    std::uint64_t id;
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
    std::uint64_t id = 0; // 0: the inputs not yet compared (or the memory off)
    // The side's written ranges were all zero when its inputs were compared, and no set-up but
    // the kept ones has run since; bit k of written: kept set-up k has run or been given.
    bool zero = false;
    unsigned written = 0;
    // Per kept set-up: the stamp of the outcome given (or kept) for it, whose written bytes
    // the side's range holds while no set-up but the kept ones runs; 0: none.
    std::uint64_t given[10] = {};
    // The memory switch's epoch at the opening: a memory of that epoch is usable while the side
    // is open (the switch is set between runs only, never within the joint resistance).
    unsigned epoch = 0;
};

// A range of the side's result.
struct Result_Range {
    std::size_t from, to;
    constexpr std::size_t Size() const { return to - from; }
};

#define RANGE(first, next)                                                                         \
    Result_Range {                                                                                 \
        offsetof(Side_Result, first), offsetof(Side_Result, next)                                  \
    }
#define VALUE(field)                                                                               \
    Result_Range {                                                                                 \
        offsetof(Side_Result, field), offsetof(Side_Result, field) + sizeof(Side_Result::field)    \
    }

// What a kept set-up writes into the side's result (all its writes, a range each set-up alone
// writes), and what it reads of it besides the prepared block and the status flags: the
// shared quantities it takes, the values of the components it builds on. from: the component
// whose written range is in[from_in] (0: none).
struct Kept_Setup {
    int n;
    Result_Range out[2];
    Result_Range in[2];
    int from = 0, from_in = 0;
};

constexpr Kept_Setup kept_setups[] = {
    {1, {VALUE(V_wp_Rd), {}}, {VALUE(stiffeners_effective), {}}},
    {2, {RANGE(F_c_wc_Rd, F_t_wc_Rd), {}}, {RANGE(beta_j, F_t_Rd_welded), {}}},
    {3,
     {RANGE(F_t_wc_Rd, F_t_fc_Rd), {}},
     {RANGE(beta_j, F_t_Rd_welded), RANGE(F_t_fc_Rd, F_t_ep_Rd)},
     4,
     1},
    {4, {RANGE(F_t_fc_Rd, F_t_ep_Rd), {}}, {VALUE(stiffeners_effective), {}}},
    {5, {RANGE(F_t_ep_Rd, F_t_cleat_Rd), {}}, {{}, {}}},
    {7, {RANGE(F_c_fb_Rd, F_t_wb_Rd), VALUE(F_c_v_Rd)}, {RANGE(beta_j, F_t_Rd_welded), {}}},
    {8, {RANGE(F_t_wb_Rd, F_plate_t_Rd), {}}, {RANGE(F_t_ep_Rd, F_t_cleat_Rd), {}}, 5, 0},
    {10, {VALUE(F_t_Rd_bolts), {}}, {{}, {}}},
    {11, {VALUE(F_v_Rd_bolts), {}}, {{}, {}}},
    {12, {RANGE(F_b_Rd_column_row, F_c_e_Rd), {}}, {{}, {}}},
};

// The spans of the side's result that hold every range a kept set-up writes.
constexpr Result_Range written_spans[] = {RANGE(V_wp_Rd, F_c_e_Rd), VALUE(F_c_v_Rd)};
// The quantities the driver computes for the components between their set-ups.
constexpr Result_Range shared_quantities = RANGE(beta_j, F_t_Rd_welded);

#undef RANGE
#undef VALUE

constexpr int Kept_Count = sizeof kept_setups / sizeof kept_setups[0];

constexpr int Highest_Component = 20;

// The index in kept_setups of each component, -1 for a component not kept.
struct Kept_Indices {
    int of[Highest_Component + 1];
    constexpr Kept_Indices() : of{} {
        for (int &i : of)
            i = -1;
        for (int i = 0; i < Kept_Count; i++)
            of[kept_setups[i].n] = i;
    }
};
constexpr Kept_Indices kept_indices;

constexpr bool Indices_Fit(void) {
    for (int i = 0; i < Kept_Count; i++)
        if (kept_setups[i].n < 1 || kept_setups[i].n > Highest_Component ||
            Kept_Indices().of[kept_setups[i].n] != i)
            return false;
    return Kept_Count <= 32;
}
static_assert(Indices_Fit(), "a component kept twice, or beyond the index");

int Kept_Index(int n) {
    return n >= 0 && n <= Highest_Component ? kept_indices.of[n] : -1;
}

constexpr bool Ranges_Equal(const Result_Range &a, const Result_Range &b) {
    return a.from == b.from && a.to == b.to;
}

// A source writes one range: the one its reader reads.
constexpr bool Sources_Fit(void) {
    for (int i = 0; i < Kept_Count; i++) {
        const Kept_Setup &t = kept_setups[i];
        if (!t.from)
            continue;
        if (t.from < 0 || t.from > Highest_Component || t.from_in < 0 || t.from_in > 1)
            return false;
        const int source = Kept_Indices().of[t.from];
        if (source < 0 || kept_setups[source].out[1].Size() != 0 ||
            !Ranges_Equal(kept_setups[source].out[0], t.in[t.from_in]))
            return false;
    }
    return true;
}
static_assert(Sources_Fit(), "a kept set-up's source does not write the range it reads");

// The bytes an outcome holds: the values read (as the set-up found them) and the values
// written, one range after the other.
constexpr std::size_t Outcome_Bytes = 4096;

constexpr std::size_t Data_Size(const Kept_Setup &t) {
    return t.in[0].Size() + t.in[1].Size() + t.out[0].Size() + t.out[1].Size();
}

constexpr bool Ranges_Fit(void) {
    for (const Kept_Setup &t : kept_setups)
        if (Data_Size(t) > Outcome_Bytes)
            return false;
    return true;
}
static_assert(Ranges_Fit(), "the ranges of a kept set-up are larger than an outcome holds");

// The largest range a set-up writes.
constexpr std::size_t Largest_Range = 2048;

constexpr bool Outputs_Fit(void) {
    for (const Kept_Setup &t : kept_setups)
        if (t.out[0].Size() > Largest_Range || t.out[1].Size() > Largest_Range)
            return false;
    return true;
}
static_assert(Outputs_Fit(), "a range a kept set-up writes is larger than the zero block");

constexpr std::size_t Zero_Block = 4096;

constexpr bool Within_Spans(const Result_Range &r) {
    if (r.Size() == 0)
        return true;
    for (const Result_Range &span : written_spans)
        if (span.from <= r.from && r.to <= span.to)
            return true;
    return false;
}

constexpr bool Spans_Fit(void) {
    for (const Result_Range &span : written_spans)
        if (span.Size() > Zero_Block || span.Size() == 0)
            return false;
    for (const Kept_Setup &t : kept_setups)
        if (!Within_Spans(t.out[0]) || !Within_Spans(t.out[1]))
            return false;
    return Largest_Range <= Zero_Block;
}
static_assert(Spans_Fit(), "the spans miss a range a kept set-up writes, or are too large");

constexpr bool Overlap(const Result_Range &a, const Result_Range &b) {
    return a.Size() && b.Size() && a.from < b.to && b.from < a.to;
}

// No kept set-up writes another's range, and the shared quantities computed between the set-ups
// lie outside the spans: the set-ups' ranges are written by their own set-ups alone.
constexpr bool Ranges_Apart(void) {
    for (int i = 0; i < Kept_Count; i++)
        for (int j = 0; j < Kept_Count; j++)
            for (const Result_Range &a : kept_setups[i].out)
                for (const Result_Range &b : kept_setups[j].out)
                    if (i != j && Overlap(a, b))
                        return false;
    for (const Result_Range &span : written_spans)
        if (Overlap(span, shared_quantities))
            return false;
    return true;
}
static_assert(Ranges_Apart(), "kept set-ups write into each other's ranges");

struct Outcome_Key {
    std::uint64_t id;
    int level, plastic, flags_before; // with id and the values read: the key
    int status, flags_after, plastic_after;
    std::uint64_t stamp; // the outcome's own, never given twice in a process
    // The stamp of the source's outcome whose written bytes the range read from it held; 0:
    // none (the range is compared).
    std::uint64_t source;
};

// The keys of the slots together, their bytes apart: a search reads the keys alone.
struct Outcome_Memory : Run_Memory_Slots {
    enum { SLOTS = 4 };
    Outcome_Key key[SLOTS];
    int last = 0;
    unsigned char data[SLOTS][Outcome_Bytes];
};

// The slots of both sides, about 470 kB, taken from the system at the first run that keeps a
// set-up: among the program's zero-initialised data they pushed the list writer's buffers off
// the huge pages that back its first part. Zero bytes are their initial state (no slot used, no
// epoch), so the fresh memory is not written before use. Kept for the process.
struct Kept_Memory {
    Input_Memory inputs[2];
    Outcome_Memory outcomes[2][Kept_Count];
};
// Zero-initialised data: its pages come from the system as zeros when first touched. From the
// heap, which keeps what the run gave back, it would be cleared byte by byte.
Kept_Memory kept_memory_storage;
Kept_Memory *kept_memory = nullptr;

Kept_Memory *Memory(void) {
    if (!kept_memory)
        kept_memory = &kept_memory_storage;
    return kept_memory;
}

Open_Side open_side;
static_assert(sizeof open_side.given / sizeof open_side.given[0] == Kept_Count,
              "one stamp per kept set-up");
std::uint64_t last_id = 0;    // ids are never given twice in a process
std::uint64_t last_stamp = 0; // nor stamps
int checking = 0;
unsigned hits = 0, differences = 0;

const unsigned char zeros[Zero_Block] = {};

bool All_Zero(const unsigned char *p, std::size_t size) {
    return size == 0 || std::memcmp(p, zeros, size) == 0;
}

bool Same_Bytes(const unsigned char *a, const unsigned char *b, std::size_t size) {
    return size == 0 || std::memcmp(a, b, size) == 0;
}

void Copy_Bytes(unsigned char *to, const unsigned char *from, std::size_t size) {
    if (size)
        std::memcpy(to, from, size);
}

bool Same_Inputs(const Side_Inputs &s, const Joint_Record *joint, int side,
                 const unsigned char *block) {
    if (std::memcmp(s.block, block, sizeof s.block) != 0 ||
        std::memcmp(s.options, &joint->options, sizeof s.options) != 0)
        return false;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(joint);
    // The first piece holds the kind of joint, which chooses the second one.
    Joint_Piece piece[4];
    Joint_Pieces(joint, side, piece);
    for (const Joint_Piece &p : piece)
        if (std::memcmp(s.joint + p.from, bytes + p.from, p.to - p.from) != 0)
            return false;
    return true;
}

// The set-up computed afresh on a copy of the result, compared with the outcome given again.
void Compare_With_Computed(const _Component_Call *c, int (*setup)(const _Component_Call *),
                           const Outcome_Key &kept, const Load_Case_Result &before) {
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
    // A closed side is in its initial state: only an open one is written, End and a Begin
    // that does not open leave it so.
    if (open_side.open)
        open_side = Open_Side{};
    if (!joint || !result || side < 0 || side > 1 || !Component_Result_Memory_On())
        return;
    open_side.joint = joint;
    open_side.result = result;
    open_side.side = side;
    open_side.open = true;
    open_side.epoch = Component_Result_Memory_Epoch();
}

namespace {

// The id of the open side's inputs, compared (or kept) at the first set-up that asks for it: the
// set-ups and the shared quantities between them write neither the joint nor the block.
std::uint64_t Find_Inputs_Id(void) {
    const int side = open_side.side;
    const Joint_Record *joint = open_side.joint;
    Kept_Memory *memory = Memory();
    if (!memory)
        return 0;
    Input_Memory *m = &memory->inputs[side];
    if (!m->Usable())
        return 0;
    const unsigned char *block =
        reinterpret_cast<const unsigned char *>(&open_side.result->side[side]) + Block_From;
    int i = m->last < m->used ? m->last : 0;
    for (int tried = 0; tried < m->used; tried++, i = i + 1 < m->used ? i + 1 : 0)
        if (Same_Inputs(m->slot[i], joint, side, block)) {
            m->last = i;
            return m->slot[i].id;
        }
    const int at = m->Take_Slot(Input_Memory::SLOTS);
    Side_Inputs *s = &m->slot[at];
    std::memcpy(s->joint, joint, sizeof s->joint);
    std::memcpy(s->options, &joint->options, sizeof s->options);
    std::memcpy(s->block, block, sizeof s->block);
    s->id = ++last_id;
    m->last = at;
    return s->id;
}

// The id as above; with it, whether the ranges the kept set-ups write are all zero then, once
// for all of them.
std::uint64_t Open_Inputs_Id(void) {
    if (open_side.id)
        return open_side.id;
    open_side.id = Find_Inputs_Id();
    if (open_side.id) {
        const unsigned char *result =
            reinterpret_cast<const unsigned char *>(&open_side.result->side[open_side.side]);
        open_side.zero = true;
        for (const Result_Range &span : written_spans)
            open_side.zero = open_side.zero && All_Zero(result + span.from, span.Size());
    }
    return open_side.id;
}

// A set-up that is not kept runs while the side is open: it may write anywhere in the side's
// result, so nothing is known of its ranges any more.
void Note_Other_Setup(void) {
    open_side.zero = false;
    for (std::uint64_t &g : open_side.given)
        g = 0;
}

// Kept set-up k has run, or been given the outcome stamp (0: run without being kept).
void Note_Kept_Setup(int k, std::uint64_t stamp) {
    open_side.written |= 1u << k;
    open_side.given[k] = stamp;
}

int Run_Unkept(int k, const _Component_Call *c, int (*setup)(const _Component_Call *)) {
    const int status = setup(c);
    Note_Kept_Setup(k, 0);
    return status;
}

} // namespace

void End_Kept_Setups(void) {
    open_side = Open_Side{};
}

namespace {

// The kept set-up k of an open side: its ranges known when compiled, so that the small ones are
// compared and copied in place.
template <int k>
int Run_Kept(const _Component_Call *c, int (*setup)(const _Component_Call *)) {
    constexpr const Kept_Setup &t = kept_setups[k];
    unsigned char *result = reinterpret_cast<unsigned char *>(c->sr);
    const std::uint64_t id = Open_Inputs_Id();
    if (!id)
        return Run_Unkept(k, c, setup);
    // The written ranges: all zero at the comparison of the inputs and not written since, or
    // all zero now.
    if (!(open_side.zero && !(open_side.written & 1u << k)) &&
        (!All_Zero(result + t.out[0].from, t.out[0].Size()) ||
         !All_Zero(result + t.out[1].from, t.out[1].Size())))
        return Run_Unkept(k, c, setup);
    Outcome_Memory *m = &kept_memory->outcomes[c->side][k]; // made for the id
    if (m->epoch != open_side.epoch && !m->Usable())
        return Run_Unkept(k, c, setup);
    const int plastic = Get_Plastic_Moduli_Flag();
    const int flags = c->sr->status_flags;
    // A range read from the source's written one holds the outcome given for the source.
    constexpr int from = t.from ? kept_indices.of[t.from] : -1;
    const std::uint64_t source = from >= 0 ? open_side.given[from] : 0;
    int i = m->last < m->used ? m->last : 0;
    for (int tried = 0; tried < m->used; tried++, i = i + 1 < m->used ? i + 1 : 0) {
        const Outcome_Key &o = m->key[i];
        if (o.id != id || o.level != c->level || o.plastic != plastic || o.flags_before != flags)
            continue;
        const unsigned char *data = m->data[i];
        const bool same_source = source && o.source == source;
        if ((!(same_source && t.from_in == 0) &&
             !Same_Bytes(data, result + t.in[0].from, t.in[0].Size())) ||
            (!(same_source && t.from_in == 1) &&
             !Same_Bytes(data + t.in[0].Size(), result + t.in[1].from, t.in[1].Size())))
            continue;
        data += t.in[0].Size() + t.in[1].Size();
        m->last = i;
        std::unique_ptr<Load_Case_Result> before;
        if (checking)
            before = std::make_unique<Load_Case_Result>(*c->result);
        Copy_Bytes(result + t.out[0].from, data, t.out[0].Size());
        Copy_Bytes(result + t.out[1].from, data + t.out[0].Size(), t.out[1].Size());
        c->sr->status_flags = o.flags_after;
        if (plastic != o.plastic_after)
            Set_Plastic_Moduli_Flag(o.plastic_after);
        Note_Kept_Setup(k, o.stamp);
        hits++;
        if (checking)
            Compare_With_Computed(c, setup, o, *before);
        return o.status;
    }
    unsigned char read[Outcome_Bytes]; // the values read, before the set-up writes any
    Copy_Bytes(read, result + t.in[0].from, t.in[0].Size());
    Copy_Bytes(read + t.in[0].Size(), result + t.in[1].from, t.in[1].Size());
    const int status = Run_Unkept(k, c, setup);
    if (status != 0)
        return status;
    const int at = m->Take_Slot(Outcome_Memory::SLOTS);
    Outcome_Key *o = &m->key[at];
    o->id = id;
    o->level = c->level;
    o->plastic = plastic;
    o->flags_before = flags;
    o->status = status;
    o->flags_after = c->sr->status_flags;
    o->plastic_after = Get_Plastic_Moduli_Flag();
    o->stamp = ++last_stamp;
    o->source = source;
    unsigned char *data = m->data[at];
    const std::size_t in = t.in[0].Size() + t.in[1].Size();
    Copy_Bytes(data, read, in);
    Copy_Bytes(data + in, result + t.out[0].from, t.out[0].Size());
    Copy_Bytes(data + in + t.out[0].Size(), result + t.out[1].from, t.out[1].Size());
    m->last = at;
    Note_Kept_Setup(k, o->stamp);
    return status;
}

template <int... k>
constexpr std::array<int (*)(const _Component_Call *, int (*)(const _Component_Call *)),
                     sizeof...(k)>
Kept_Runs(std::integer_sequence<int, k...>) {
    return {Run_Kept<k>...};
}

constexpr auto kept_runs = Kept_Runs(std::make_integer_sequence<int, Kept_Count>());

} // namespace

int Run_Kept_Setup(int n, const _Component_Call *c, int (*setup)(const _Component_Call *)) {
    if (!open_side.open)
        return setup(c);
    const int k = Kept_Index(n);
    if (k < 0 || c->list || c->joint != open_side.joint || c->result != open_side.result ||
        c->side != open_side.side) {
        Note_Other_Setup();
        return setup(c);
    }
    return kept_runs[k](c, setup);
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
