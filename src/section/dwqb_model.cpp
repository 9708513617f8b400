// The thin-walled section model: node and line lists with free lists, the
// section definition, the section key and the provider hook.
//
// Records are recycled through the free lists and never returned to the heap
// (until the engine reset of the tests), so rebuilding a section of a size
// seen before takes no allocation.
#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "section/dwqb_internal.h"
#include "section/dwqb_switches.h"
#include "section/line_geometry.h"

// Zero at start-up, so the lists are empty, no blocks are held and no provider is registered until
// the first call. The functions below work on these three shared objects without locking, so one
// section is held at a time.
DWQB_Model DWQB_State;
DWQB_Section_Definition DWQB_Definition;
DWQB_Section_Values DWQB_Values;

static int allocation_calls = 0;
static int allocation_fail_at = 0;

// Calls are counted before the failure test, so a failed call counts too. After
// _DWQB_Fail_Allocation(2) the first call lowers the counter to 1 and goes through, the second
// lowers it to 0 and returns null, and the third finds 0 and goes through again. An injected
// failure leaves the passed block untouched and still owned by the caller.
void *_DWQB_Realloc(void *block, size_t size) {
    allocation_calls++;
    if (allocation_fail_at > 0 && --allocation_fail_at == 0)
        return nullptr;
    return Mem_Realloc(__FILE__, __LINE__, "dwqb", block, size);
}

void _DWQB_Free(void *block) {
    if (block)
        Mem_Free(__FILE__, __LINE__, "dwqb", block);
}

int _DWQB_Allocation_Calls(void) {
    return allocation_calls;
}

void _DWQB_Fail_Allocation(int n) {
    allocation_fail_at = n > 0 ? n : 0;
}

// Zeroing first ends the name after its single blank. The header entries start at -1, not 0.
static void Reset_Definition(void) {
    memset(&DWQB_Definition, 0, sizeof DWQB_Definition);
    DWQB_Definition.name[0] = ' ';
    for (int i = 0; i < 3; i++)
        DWQB_Definition.header[i] = -1;
}

void Reset_DWQB_Engine(void) {
    DWQB_Model *m = &DWQB_State;
    // The registered table may belong to a finished test: forget it unasked.
    m->provider = nullptr;
    // With the handle dropped here, Clear_DWQB_Model has nothing to release through the forgotten
    // table.
    m->provider_handle = nullptr;
    // Moves the live nodes and lines to the free lists, so the two loops below reach them as well
    // as the records already free.
    Clear_DWQB_Model();
    for (DWQB_Node *n = m->node_free; n;) {
        DWQB_Node *next = n->next;
        _DWQB_Free(n);
        n = next;
    }
    for (DWQB_Line *l = m->line_free; l;) {
        DWQB_Line *next = l->next;
        _DWQB_Free(l);
        l = next;
    }
    _DWQB_Free(m->result_block);
    _DWQB_Free(m->shear_lines);
    _DWQB_Free(m->cells);
    _Free_Centre_Line_Buffers();
    // Must follow the frees: the model holds the only pointers to these blocks.
    memset(m, 0, sizeof *m);
    Reset_Definition();
    memset(&DWQB_Values, 0, sizeof DWQB_Values);
    allocation_calls = 0;
    allocation_fail_at = 0;
    Allow_DWQB_Arc_Memory(1);
}

// Unlike the engine reset, this keeps the allocated blocks, the free lists and the registered
// provider table for the next section.
DWQB_Section_Values *Reset_DWQB_Section(void) {
    Clear_DWQB_Model();
    Reset_Definition();
    memset(&DWQB_Values, 0, sizeof DWQB_Values);
    return &DWQB_Values;
}

static void Push_Free_Node(DWQB_Node *n) {
    n->prev = nullptr;
    n->next = DWQB_State.node_free;
    DWQB_State.node_free = n;
}

// Leaves the node's own links as they were. Push_Free_Node overwrites them, so the unlinking has
// to come first.
static void Unlink_Node(DWQB_Node *n) {
    DWQB_Model *m = &DWQB_State;
    if (n->prev)
        n->prev->next = n->next;
    else
        m->node_head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        m->node_tail = n->prev;
}

void Clear_DWQB_Model(void) {
    DWQB_Model *m = &DWQB_State;
    m->status = DWQB_OK;
    if (m->line_head && m->line_tail) {
        // Splices the whole list in front of the free list in one step. Old prev links stay in the
        // records, which does no harm because a record is zeroed when it is taken again.
        m->line_tail->next = m->line_free;
        m->line_free = m->line_head;
    } else {
        // A list without tail: take the lines one by one, freeing nodes left
        // without lines on the way.
        while (m->line_head) {
            DWQB_Line *l = m->line_head;
            DWQB_Node *ends[2] = {l->start, l->end};
            for (DWQB_Node *n : ends) {
                // A line with both ends at one node was counted twice when added, and is taken off
                // twice here.
                if (n && --n->line_count == 0) {
                    Unlink_Node(n);
                    Push_Free_Node(n);
                }
            }
            m->line_head = l->next;
            l->prev = nullptr;
            l->next = m->line_free;
            m->line_free = l;
        }
    }
    m->line_head = m->line_tail = nullptr;
    if (m->node_head && m->node_tail) {
        m->node_tail->next = m->node_free;
        m->node_free = m->node_head;
    } else {
        while (m->node_head) {
            DWQB_Node *n = m->node_head;
            // The head moves on first, since Push_Free_Node overwrites the next link.
            m->node_head = n->next;
            Push_Free_Node(n);
        }
    }
    m->node_head = m->node_tail = nullptr;
    m->last_found = nullptr;
    m->last_found_id = 0;
    _Delete_DWQB_Masks();
    if (m->provider_handle && m->provider && m->provider->release)
        m->provider->release(m->provider_handle, m->provider->user);
    m->provider_handle = nullptr;
    // The provider key is kept. With no handle and no failure recorded, the next request creates a
    // new handle even for the same key.
    m->provider_failed = 0;
    // The result block stays allocated. Only the pointers to the old section's results are
    // dropped, so they cannot be taken for those of the next one.
    m->root = m->line_index = nullptr;
    m->section_rec = m->principal_rec = m->shear_centre_rec = nullptr;
}

// Nodes are appended at the tail, so the list keeps the order of adding, which
// Fill_DWQB_Section_Definition turns into indices. A recycled record is zeroed only after its next
// link has been read.
DWQB_Node *Add_DWQB_Node(int id, double y, double z) {
    DWQB_Model *m = &DWQB_State;
    DWQB_Node *n = m->node_free;
    if (n)
        m->node_free = n->next;
    else
        n = (DWQB_Node *)_DWQB_Realloc(nullptr, sizeof *n);
    if (!n)
        Exit_Out_Of_Memory();
    memset(n, 0, sizeof *n);
    n->id = id;
    n->y = y;
    n->z = z;
    n->prev = m->node_tail;
    if (m->node_tail)
        m->node_tail->next = n;
    else
        m->node_head = n;
    m->node_tail = n;
    return n;
}

// Needs both end nodes, and the sagitta and end thicknesses already stored in the line.
void _Set_Model_Line_Geometry(DWQB_Line *l) {
    Set_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, l->geometry.sagitta,
                      l->t_start, l->t_end, 0.001, &l->geometry);
}

DWQB_Line *Add_DWQB_Line(int id, int kind, int start_id, int end_id, const Line_Plate_Data *plate) {
    DWQB_Model *m = &DWQB_State;
    DWQB_Line *l = m->line_free;
    if (l)
        m->line_free = l->next;
    else
        l = (DWQB_Line *)_DWQB_Realloc(nullptr, sizeof *l);
    if (!l)
        Exit_Out_Of_Memory();
    memset(l, 0, sizeof *l);
    l->prev = m->line_tail;
    if (m->line_tail)
        m->line_tail->next = l;
    else
        m->line_head = l;
    m->line_tail = l;

    l->id = id;
    l->kind = kind;
    for (int i = 0; i < 10; i++) {
        DWQB_Outline_Segment *s = &l->segments[i];
        s->flags = DWQB_SEG_UNSET;
        s->s_from = -1;
        s->s_to = 1;
        s->v_from = -1;
        s->v_to = -1;
    }
    // These two values remain in a line with an unknown end node, for which no geometry is
    // computed.
    l->geometry.cos_chord = 1;
    l->geometry.tolerance = 0.001;
    // Without plate data all thicknesses, radii, rotations and the sagitta are zero.
    Line_Plate_Data p = {};
    if (plate)
        p = *plate;
    l->t_start = p.t_start;
    l->t_end = p.t_end;
    l->geometry.sagitta = p.sagitta;
    l->rot_start = p.rot_start;
    l->rot_end = p.rot_end;
    l->r_left_start = p.r_left_start;
    l->r_right_start = p.r_right_start;
    l->r_left_end = p.r_left_end;
    l->r_right_end = p.r_right_end;
    // Thicknesses 0.010 and 0.014 give 0.012.
    l->mean_thickness = (p.t_start + p.t_end) / 2;

    for (DWQB_Node *n = m->node_head; n; n = n->next) {
        if (n->id == start_id) {
            l->start = n;
            n->line_count++;
        }
        if (n->id == end_id) {
            l->end = n;
            n->line_count++;
        }
    }
    // A line with an unknown node stays in the list with a null end. The status then holds until
    // the model is cleared, even if later lines are complete.
    if (l->start && l->end)
        _Set_Model_Line_Geometry(l);
    else
        m->status = DWQB_UNKNOWN_NODE;
    return l;
}

DWQB_Line *Add_DWQB_Line_Uniform(int id, int start_id, int end_id, double t) {
    Line_Plate_Data p = {};
    p.t_start = p.t_end = t;
    return Add_DWQB_Line(id, 0, start_id, end_id, &p);
}

int Get_DWQB_Status(void) {
    return DWQB_State.status;
}

DWQB_Node *Get_DWQB_First_Node(void) {
    return DWQB_State.node_head;
}

DWQB_Line *Get_DWQB_First_Line(void) {
    return DWQB_State.line_head;
}

// Returns 1 when a table is too small, else 0. Exactly DWQB_MAX_DEF nodes still fit, and one more
// ends the function before the lines, leaving n_lines at 0. Nodes go first because the line tables
// use the indices set here.
int Fill_DWQB_Section_Definition(void) {
    DWQB_Section_Definition *d = &DWQB_Definition;
    d->n_lines = 0;
    d->n_nodes = 0;
    int k = 0;
    for (DWQB_Node *n = DWQB_State.node_head; n; n = n->next, k++) {
        n->index = k;
        if (k >= DWQB_MAX_DEF) {
            d->n_nodes = DWQB_MAX_DEF;
            return 1;
        }
        d->node_id[k] = n->id;
        d->node_y[k] = (float)n->y;
        d->node_z[k] = (float)n->z;
    }
    d->n_nodes = k;
    k = 0;
    for (DWQB_Line *l = DWQB_State.line_head; l; l = l->next, k++) {
        // The tables hold 100 lines: a 101st is counted, never written.
        if (k >= DWQB_MAX_DEF) {
            d->n_lines = DWQB_MAX_DEF;
            return 1;
        }
        d->line_id[k] = l->id;
        d->line_start[k] = l->start ? l->start->index : -1;
        d->line_end[k] = l->end ? l->end->index : -1;
        d->line_t[k] = (float)l->mean_thickness;
    }
    d->n_lines = k;
    return 0;
}

// Remembers the last hit, so repeated queries for one line skip the search. The pointer is tested
// as well as the id, because a cleared cache holds id 0, which could be a real id. A miss leaves
// the cache alone.
DWQB_Line *Find_DWQB_Line(int id) {
    DWQB_Model *m = &DWQB_State;
    if (m->last_found && m->last_found_id == id)
        return m->last_found;
    for (DWQB_Line *l = m->line_head; l; l = l->next) {
        if (l->id == id) {
            m->last_found = l;
            m->last_found_id = id;
            return l;
        }
    }
    return nullptr;
}

DWQB_Outline_Segment *Find_DWQB_Line_Outline(int id) {
    DWQB_Line *l = Find_DWQB_Line(id);
    return l ? l->segments : nullptr;
}

int Get_DWQB_Line_Kind(const DWQB_Line *line) {
    return line ? line->kind : 0;
}

// Key head: everything up to and including the data length.
static const size_t KEY_HEAD = offsetof(DWQB_Section_Key, data_length) + sizeof(int32_t);

// A null key sorts before any other, and two null keys are equal. The order is bytewise: fit for
// equality and for a consistent sorting, but not numeric.
int Compare_DWQB_Section_Key(const DWQB_Section_Key *a, const DWQB_Section_Key *b) {
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    int c = memcmp(a, b, KEY_HEAD);
    if (c != 0 || a->data_length <= 0)
        return c;
    if (!a->data || !b->data)
        return a->data ? 1 : (b->data ? -1 : 0);
    // Equal heads include equal data lengths, so the length of a serves for both.
    return memcmp(a->data, b->data, (size_t)a->data_length);
}

// The target keeps its own data block and grows it only when needed: with capacity 64, a source of
// 100 bytes reallocates to 100, and a later one of 80 reuses that block. Returns 0 on a null key
// or failed allocation.
int Copy_DWQB_Section_Key(DWQB_Section_Key *to, const DWQB_Section_Key *from) {
    if (!to || !from)
        return 0;
    memcpy(to, from, KEY_HEAD);
    if (from->data_length > 0) {
        if (to->capacity < from->data_length || !to->data) {
            void *grown = _DWQB_Realloc(to->data, (size_t)from->data_length);
            if (!grown) {
                // The head is already overwritten, so the length is set to 0 to keep it from
                // promising data that was not copied. The old block stays with the target.
                to->data_length = 0;
                return 0;
            }
            to->data = (unsigned char *)grown;
            to->capacity = from->data_length;
        }
        if (from->data)
            memcpy(to->data, from->data, (size_t)from->data_length);
        else
            memset(to->data, 0, (size_t)from->data_length);
    }
    return 1;
}

// Frees the data block only; the key record stays with the caller.
void Free_DWQB_Section_Key(DWQB_Section_Key *key) {
    if (key && key->data)
        _DWQB_Free(key->data);
}

DWQB_Provider_Ops *Set_DWQB_Provider_Ops(DWQB_Provider_Ops *ops) {
    DWQB_Provider_Ops *old = DWQB_State.provider;
    DWQB_State.provider = ops;
    return old;
}

DWQB_Provider_Ops *Get_DWQB_Provider_Ops(void) {
    return DWQB_State.provider;
}

static int Provider_Active(void) {
    return DWQB_Full_Values_Switch || (DWQB_Definition.flags & DWQB_DEF_OUTLINE_PATH);
}

static void *Request_Provider_Handle(const double *key) {
    DWQB_Model *m = &DWQB_State;
    // Failure is assumed first, so a missing table, a missing create function and a null result
    // are all recorded alike.
    m->provider_failed = 1;
    void *h = nullptr;
    if (m->provider && m->provider->create)
        h = m->provider->create(key, m->provider->user);
    if (h)
        m->provider_failed = 0;
    m->provider_handle = h;
    return h;
}

// Keys within 1e-8 count as the same: after 2.0, a key of 2.000000001 returns the held handle,
// while 2.001 releases it and creates another. A failure is remembered for its key, so create is
// not called again until the key changes or the model is cleared. The model owns the handle.
void *Get_DWQB_Provider_Handle(const double *key) {
    DWQB_Model *m = &DWQB_State;
    if (!key || !Provider_Active())
        return nullptr;
    if (fabs(*key - m->provider_key) > 1e-8) {
        if (m->provider_handle && m->provider && m->provider->release)
            m->provider->release(m->provider_handle, m->provider->user);
        m->provider_handle = nullptr;
        m->provider_key = *key;
        return Request_Provider_Handle(key);
    }
    if (m->provider_failed)
        return nullptr;
    if (m->provider_handle)
        return m->provider_handle;
    // Reached when the key matches but nothing was tried yet, as after a clear, or for a first key
    // of 0, which equals the initial stored key.
    return Request_Provider_Handle(key);
}

// Only reports the held handle and never creates one.
void *Get_DWQB_Current_Provider_Handle(void) {
    DWQB_Model *m = &DWQB_State;
    if (m->provider_failed || !Provider_Active())
        return nullptr;
    return m->provider_handle;
}

// Returns 0 when no call function is registered, which a caller cannot tell from a 0 returned by
// the provider itself.
int Call_DWQB_Provider(void *a1, void *a2, void *a3, void *a4, void *a5, void *a6) {
    DWQB_Provider_Ops *ops = DWQB_State.provider;
    if (!ops || !ops->call)
        return 0;
    return ops->call(a1, a2, a3, a4, a5, a6, ops->user);
}
