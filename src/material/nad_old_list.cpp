// Old national-annex list and its load-factor block.
#include "material/nad_old_list.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "base/text_stream.h"
#include "material/nad_en1990.h"
#include "material/nad_internal.h"

// Keeps one process-wide doubly linked list of annex entries, each with its own EN 1992, EN 1993,
// EN 1995 and load-factor values. An entry is appended with defaults first, and file values are
// then read over them, so whatever a file omits keeps its default. A position's local definitions
// are appended as a temporary last entry and dropped again when an earlier entry matches. Load the
// list before reading local definitions, since they are compared only with entries already there.
// Freeing the list invalidates every entry pointer handed out.
#define NAD_MODULE "material/nad_old_list"

static Old_NAD_List List = {nullptr, nullptr, 0, nullptr, 0};

const Old_NAD_List *Get_Old_NAD_List(void) {
    return &List;
}

void Set_Old_Load_Factor_Defaults(Old_Load_Factors *b) {
    if (!b)
        return;
    EC0_Parameters d;
    Set_EC0_Defaults(&d);
    // Each copy takes 7 pairs (14 doubles), so the source arrays must have the same pair layout.
    memcpy(b->gamma[0], d.gamma_persistent, sizeof b->gamma[0]);
    memcpy(b->gamma[1], d.gamma_accidental, sizeof b->gamma[1]);
    memcpy(b->gamma[2], d.gamma_seismic, sizeof b->gamma[2]);
    memcpy(b->gamma[3], d.gamma_sls, sizeof b->gamma[3]);
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 3; j++)
            b->psi[i][j] = d.psi_building[i][j];
}

// Values that fail to convert keep their contents; the result is the count of
// the last triple read.
int Read_Old_Load_Factors(FILE *f, Old_Load_Factors *b) {
    if (!f || !b)
        return 0;
    int version = 0;
    if (fscanf(f, "%d", &version) != 1)
        version = 0;
    // A missing or non-positive version means only the persistent group is stored; the other three
    // keep what the caller put there. Version 1 reads 4 x 7 pairs, then 12 triples: 56 + 36 = 92
    // numbers.
    int groups = version > 0 ? 4 : 1;
    for (int g = 0; g < groups; g++)
        for (int i = 0; i < 7; i++)
            if (fscanf(f, "%lf%lf", &b->gamma[g][i][0], &b->gamma[g][i][1]) == EOF)
                break;
    int n = 0;
    for (int i = 0; i < 12; i++)
        n = fscanf(f, "%lf%lf%lf", &b->psi[i][0], &b->psi[i][1], &b->psi[i][2]);
    return n;
}

static void _Set_Entry_Blocks(Old_NAD_Entry *e) {
    Init_EC2_Parameters(&e->ec2);
    Init_EC3_Parameters(&e->ec3);
    Init_EC5_Parameters(&e->ec5);
}

Old_NAD_Entry *New_Old_NAD_Entry(void) {
    Old_NAD_Entry *e = (Old_NAD_Entry *)Mem_Calloc(NAD_MODULE, __LINE__, "null", 1, sizeof *e);
    if (!e)
        return nullptr;
    // Linking relies on zeroed memory: next is already null for the new tail.
    e->previous = List.last;
    if (List.last)
        List.last->next = e;
    else
        List.first = e;
    List.last = e;
    List.count++;
    // These are the built-in entry's values; callers overwrite number, origin and name for other
    // kinds of entry.
    e->number = 19;
    e->origin = 1;
    snprintf(e->name, sizeof e->name, "%s", "EC-Standardparameter");
    _Set_Entry_Blocks(e);
    Set_Old_Load_Factor_Defaults(&e->load_factors);
    List.current = e;
    return e;
}

// Leaves List.current alone, so the caller must point it elsewhere when it refers to the removed
// entry.
static void _Unlink_Last(void) {
    Old_NAD_Entry *e = List.last;
    if (!e)
        return;
    List.last = e->previous;
    if (List.last)
        List.last->next = nullptr;
    else
        List.first = nullptr;
    List.count--;
    Mem_Free(NAD_MODULE, __LINE__, "null", e);
}

void Free_Old_NAD_List(void) {
    while (List.last)
        _Unlink_Last();
    List.current = nullptr;
    List.loaded = 0;
}

// The three parameter blocks and the optional load-factor block of one entry.
static void _Read_Entry_Body(FILE *f, Old_NAD_Entry *e) {
    _Set_Entry_Blocks(e);
    Read_EC2_Parameters(f, &e->ec2);
    Read_EC3_Parameters(f, &e->ec3, 0);
    Read_EC5_Parameters(f, &e->ec5, 0);
    char word[100];
    // The load factors are not reset here; without the keyword they keep the defaults set when the
    // entry was created.
    if (_NAD_Read_Word(f, word, sizeof word) && strcmp(word, "Lastfaktoren") == 0)
        Read_Old_Load_Factors(f, &e->load_factors);
}

// Builds the list once: the built-in first entry, then every "#NAD" entry of the
// list file. The entry numbered 18 (the German annex) becomes current.
Old_NAD_Entry *Load_Old_NAD_List(void) {
    Old_NAD_Entry *builtin = New_Old_NAD_Entry();
    if (builtin)
        builtin->origin = 0;
    const char *dram = getenv("DRAM");
    char path[NAD_PATH_SIZE];
    FILE *f = nullptr;
    // With DRAM unset, a path that would be cut or a file that does not open, the list holds just
    // the built-in entry.
    if (dram && _NAD_Join(path, dram, "NADs-EC2.DEF") == 0)
        f = _NAD_Open_File(path, "r");
    if (f) {
        char line[200];
        // After an entry, the next read yields the remainder of its last line, which is skipped
        // like other lines without the mark.
        while (_NAD_Read_Line(f, line, sizeof line)) {
            if (strncmp(line, "#NAD", 4) != 0)
                continue;
            Old_NAD_Entry *e = New_Old_NAD_Entry();
            if (!e)
                break;
            if (fscanf(f, " %d", &e->number) != 1)
                e->number = 0;
            char name[100];
            Read_Quoted_String(f, name);
            snprintf(e->name, sizeof e->name, "%.25s", name);
            _Read_Entry_Body(f, e);
        }
        fclose(f);
    }
    // The first entry is the fallback when no entry has number 18; with duplicates the earliest
    // wins.
    List.current = List.first;
    for (Old_NAD_Entry *e = List.first; e; e = e->next)
        if (e->number == 18) {
            List.current = e;
            break;
        }
    List.loaded = 1;
    return List.first;
}

static int _Load_Factors_Equal(const Old_Load_Factors *a, const Old_Load_Factors *b) {
    const double *x = &a->gamma[0][0][0], *y = &b->gamma[0][0][0];
    // Walks the whole struct as 92 consecutive doubles, which holds only while it contains nothing
    // but doubles.
    for (size_t i = 0; i < sizeof(Old_Load_Factors) / sizeof(double); i++)
        if (_NAD_Differs(x[i], y[i]))
            return 0;
    return 1;
}

static int _Matches(const Old_NAD_Entry *a, const Old_NAD_Entry *b) {
    if (Compare_EC2_Parameters(&a->ec2, &b->ec2) == 0 &&
        Compare_EC3_Parameters(&a->ec3, &b->ec3) == 0 &&
        Compare_EC5_Parameters(&a->ec5, &b->ec5) == 0 &&
        _Load_Factors_Equal(&a->load_factors, &b->load_factors))
        return 1;
    // A non-zero variant on both sides in the same block is enough, even if the values differ: EC2
    // variants 1 and 2 match.
    return (a->ec2.variant && b->ec2.variant) || (a->ec3.variant && b->ec3.variant) ||
           (a->ec5.variant && b->ec5.variant);
}

// Reads the body of a position's "ACTIV_NAD_EC2" section as "lokale Definitionen"
// and makes the first listed annex that matches it current; without a match the
// local definitions stay in the list as the current entry.
int Read_Old_Local_NAD(FILE *f) {
    Old_NAD_Entry *e = New_Old_NAD_Entry();
    if (!e)
        return 1;
    e->number = 17;
    e->origin = 2;
    snprintf(e->name, sizeof e->name, "%s", "lokale Definitionen");
    if (f)
        _Read_Entry_Body(f, e);
    List.current = e;
    for (Old_NAD_Entry *c = List.first; c; c = c->next) {
        // The new entry is itself in the list and would match itself, so it is passed over.
        if (c == e || !_Matches(e, c))
            continue;
        List.current = c;
        // Removes exactly the local entry, because it was appended last and nothing was added
        // since. Current has already moved to the match, so it does not dangle.
        _Unlink_Last();
        break;
    }
    return 1;
}
