/*
 * Builds and releases the check data a host member refers to, and keeps one process-wide hook with
 * three integer tables. Creation asks the caller's descriptor function for the extra count, then
 * lays out values, options and extras in a second allocation beside the record. The getters read
 * through the host's reference and accept a null host or an empty reference. Hook and tables share
 * one static state without locking, which is cleared together.
 */
#include "member/check_data.h"
#include "base/memory.h"
#include <cstring>

static struct {
    Section_Check_Hook hook;
    int32_t table_a[16];
    int32_t table_b[16];
    int32_t table_c[13];
} Section_Check_Hook_State;

Member_Check_Data *Create_Member_Check_Data(int kind, int n_values, int n_options,
                                            Member_Check_Descriptor_Function descriptor) {
    const Member_Check_Descriptor *desc = descriptor ? descriptor(kind) : nullptr;
    int n_extras = (desc && desc->n_extras >= 0) ? desc->n_extras : 0;
    Member_Check_Data *data = static_cast<Member_Check_Data *>(
        Mem_Malloc(__FILE__, __LINE__, "check data", sizeof(Member_Check_Data)));
    if (!data)
        return nullptr;
    // Negative counts become 0 before the casts below, where size_t would turn them into huge
    // sizes.
    if (n_values < 0)
        n_values = 0;
    if (n_options < 0)
        n_options = 0;
    // Doubles come first so that they sit at the aligned block start. With 3 values, 2 options and
    // 1 extra the block has 24 + 12 = 36 bytes: options start at byte 24, extras at 32.
    size_t bytes = 8 * static_cast<size_t>(n_values) +
                   4 * (static_cast<size_t>(n_options) + static_cast<size_t>(n_extras));
    // One byte at least, so an empty block is still a block the record owns.
    char *block =
        static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "check data block", bytes ? bytes : 1));
    if (!block) {
        Mem_Free(__FILE__, __LINE__, "check data", data);
        return nullptr;
    }
    memset(block, 0, bytes ? bytes : 1);
    data->kind = kind;
    data->n_values = n_values;
    data->values = reinterpret_cast<double *>(block);
    data->n_options = n_options;
    data->options = reinterpret_cast<int32_t *>(block + 8 * static_cast<size_t>(n_values));
    data->extras = data->options + n_options;
    // Borrowed, not copied: the descriptor must outlive the record, and Free_Member_Check_Data
    // leaves it alone.
    data->descriptor = desc;
    data->reserved = 0;
    return data;
}

void Free_Member_Check_Data(Member_Check_Data *data) {
    if (!data)
        return;
    // values is the block's start, so this one call also releases options and extras; it must stay
    // unchanged after creation.
    if (data->values)
        Mem_Free(__FILE__, __LINE__, "check data block", data->values);
    Mem_Free(__FILE__, __LINE__, "check data", data);
}

Member_Check_Data *Get_Host_Check_Data(const Host_Member_Record *host) {
    return host ? host->check_data : nullptr;
}

const void *Get_Host_Check_Descriptor(const Host_Member_Record *host) {
    Member_Check_Data *data = Get_Host_Check_Data(host);
    return data ? data->descriptor : nullptr;
}

int Get_Host_Check_Kind(const Host_Member_Record *host) {
    Member_Check_Data *data = Get_Host_Check_Data(host);
    return data ? data->kind : 0;
}

double *Scale_Eight_Doubles(double *record, double factor) {
    if (!record)
        return nullptr;
    for (int i = 0; i < 8; ++i)
        record[i] *= factor;
    return record;
}

void Set_Section_Check_Hook(Section_Check_Hook hook) {
    Section_Check_Hook_State.hook = hook;
}

int Call_Section_Check_Hook(void *host, Section_Shape *section, Section_Check_Values *values,
                            Check_Name_Record *name) {
    if (!Section_Check_Hook_State.hook)
        return 0;
    return Section_Check_Hook_State.hook(host, section, values, name);
}

void Clear_Section_Check_Tables(void) {
    Section_Check_Hook_State.hook = nullptr;
    memset(Section_Check_Hook_State.table_a, 0, sizeof Section_Check_Hook_State.table_a);
    memset(Section_Check_Hook_State.table_b, 0, sizeof Section_Check_Hook_State.table_b);
    memset(Section_Check_Hook_State.table_c, 0, sizeof Section_Check_Hook_State.table_c);
}

// Hands out the live storage, so writes through the pointer last until Clear_Section_Check_Tables
// zeroes them in place.
int32_t *Get_Section_Check_Table(int table) {
    switch (table) {
    case 0:
        return Section_Check_Hook_State.table_a;
    case 1:
        return Section_Check_Hook_State.table_b;
    case 2:
        return Section_Check_Hook_State.table_c;
    default:
        return nullptr;
    }
}
