// Catalogue of typified end-plate connections.
#include "frame/catalogue.h"
#include "base/small_services.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/text_stream.h"
#include "oli/result_marks.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

// The catalogue as last read completely: entries in file order. An array is
// only ever replaced by a complete new one, so a damaged file never leaves a
// half-read catalogue behind.
static Catalogue_Entry *catalogue = nullptr;
static int catalogue_count = 0;

// Ids found by the last search, in catalogue order, then 0 in every further slot.
static int hit_list[CATALOGUE_HIT_SLOTS];

// Path buffers hold 260 characters and the terminator.
enum { PATH_SIZE = 261 };

// Reads one word into a field of the given size. A word that would fill the whole
// field leaves no room for the terminator: it is a read error, never silently cut.
static int _Read_Word(FILE *file, char *field, size_t size) {
    return Read_Bounded_Word(file, field, (int)size) != WORD_READ;
}

// Values read in order, each as fscanf "%lf" reads it; false at the first one missing.
static bool _Read_Values(FILE *file, std::initializer_list<double *> values) {
    for (double *value : values)
        if (!Read_Scanf_Double(file, value))
            return false;
    return true;
}

// Reads one entry; 0 when every value was there. The numbers are read as fscanf reads them,
// by the stream's own number reader (the catalogue's 250 entries are most of a one-position
// run's reading).
static int _Read_Catalogue_Entry(FILE *file, Catalogue_Entry *entry) {
    if (!Read_Scanf_Int(file, &entry->id))
        return 1;
    if (_Read_Word(file, entry->profile_name, sizeof entry->profile_name) ||
        _Read_Word(file, entry->connection_type, sizeof entry->connection_type) ||
        _Read_Word(file, entry->bolt_size, sizeof entry->bolt_size))
        return 1;
    if (!_Read_Values(file, {&entry->t_p, &entry->b_p, &entry->h_p, &entry->e_1, &entry->p_11,
                             &entry->p_12, &entry->e_1n, &entry->u_1, &entry->u_1n, &entry->w,
                             &entry->p_2, &entry->e_2, &entry->a_w, &entry->a_f}))
        return 1;
    // A dimension that is no finite number makes the entry unreadable, not a joint.
    if (!All_Finite({entry->t_p, entry->b_p, entry->h_p, entry->e_1, entry->p_11, entry->p_12,
                     entry->e_1n, entry->u_1, entry->u_1n, entry->w, entry->p_2, entry->e_2,
                     entry->a_w, entry->a_f}))
        return 1;
    return 0;
}

// The file holds the number of entries and then the entries, every value one
// whitespace-separated item. A missing file, a missing or non-positive count
// or a short entry keeps the catalogue read before (or none). The caller tells
// the user; this reader shows nothing.
int Read_Connection_Catalogue(void) {
    const char *directory = CurOb_Privat_Datapath();
    if (!directory)
        return 1;
    char path[PATH_SIZE];
    if (Join_Path(path, sizeof path, directory, "EC3_TypV.dat") != 0)
        return 1;

    FILE *file = OS_Open_Regular_File(path);
    if (!file)
        return 1;
    int count = 0;
    if (!Read_Scanf_Int(file, &count) || count <= 0) {
        fclose(file);
        return 1;
    }

    // The array grows with the entries actually read: a damaged count larger
    // than the file makes a short read (the previous catalogue stays), not a
    // request for memory the file never needed.
    Catalogue_Entry *entries = nullptr;
    int capacity = 0;
    for (int i = 0; i < count; i++) {
        if (i == capacity) {
            int grown = capacity < count - 256 ? capacity + 256 : count;
            entries = (Catalogue_Entry *)Require_Block(Mem_Realloc(
                __FILE__, __LINE__, "catalogue", entries, (size_t)grown * sizeof(Catalogue_Entry)));
            memset(entries + capacity, 0, (size_t)(grown - capacity) * sizeof(Catalogue_Entry));
            capacity = grown;
        }
        if (_Read_Catalogue_Entry(file, &entries[i])) {
            Mem_Free(__FILE__, __LINE__, "catalogue", entries);
            fclose(file);
            return 1;
        }
    }
    fclose(file);

    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = entries;
    catalogue_count = count;
    for (int i = 0; i < count; i++) {
        Upper_Case_String(catalogue[i].profile_name);
        Upper_Case_String(catalogue[i].connection_type);
        Upper_Case_String(catalogue[i].bolt_size);
    }
    return 0;
}

void Clear_Catalogue_Entry(Catalogue_Entry *entry) {
    if (entry)
        memset(entry, 0, sizeof *entry);
}

// The entry's id picks the catalogue entry; everything else of the entry is
// replaced. Without a match the entry keeps only its id.
int Copy_Catalogue_Entry_By_Id(Catalogue_Entry *entry) {
    if (!entry)
        return 1;
    int id = entry->id;
    Clear_Catalogue_Entry(entry);
    if (id == 0)
        return 1;
    entry->id = id;
    for (int i = 0; i < catalogue_count; i++) {
        if (catalogue[i].id == id) {
            *entry = catalogue[i];
            return 0;
        }
    }
    return 1;
}

static bool _Same_Text(const char *a, const char *b, size_t size) {
    return strncmp(a, b, size) == 0;
}

// Whether an entry differs from the pattern in the text the criterion names.
static bool _Differs(const Catalogue_Entry *entry, const Catalogue_Entry *pattern, int criterion) {
    if (criterion == CATALOGUE_MATCH_TYPE)
        return !_Same_Text(entry->connection_type, pattern->connection_type,
                           sizeof pattern->connection_type);
    return !_Same_Text(entry->bolt_size, pattern->bolt_size, sizeof pattern->bolt_size);
}

// Collects the entries of the pattern's profile (at most the first 100 in
// catalogue order), then drops every collected id whose entry differs from the
// pattern in type or bolt size, as the flags ask, and closes the gaps.
int *Find_Catalogue_Entries(const Catalogue_Entry *pattern, int flags) {
    memset(hit_list, 0, sizeof hit_list);
    if (!pattern)
        return nullptr;

    int hits = 0;
    for (int i = 0; i < catalogue_count && hits < CATALOGUE_HIT_SLOTS; i++) {
        if (_Same_Text(catalogue[i].profile_name, pattern->profile_name,
                       sizeof pattern->profile_name))
            hit_list[hits++] = catalogue[i].id;
    }

    const int criteria[] = {CATALOGUE_MATCH_TYPE, CATALOGUE_MATCH_BOLT};
    for (int criterion : criteria) {
        if (!(flags & criterion))
            continue;
        for (int slot = 0; slot < hits; slot++) {
            for (int i = 0; hit_list[slot] != 0 && i < catalogue_count; i++) {
                if (catalogue[i].id == hit_list[slot] &&
                    _Differs(&catalogue[i], pattern, criterion))
                    hit_list[slot] = 0;
            }
        }
    }

    int kept = 0;
    for (int slot = 0; slot < hits; slot++) {
        if (hit_list[slot] != 0)
            hit_list[kept++] = hit_list[slot];
    }
    for (int slot = kept; slot < hits; slot++)
        hit_list[slot] = 0;
    return hit_list[0] > 0 ? hit_list : nullptr;
}

// Test support: no catalogue read and no search made, as at program start.
void Reset_Catalogue(void) {
    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = nullptr;
    catalogue_count = 0;
    memset(hit_list, 0, sizeof hit_list);
}
