// Catalogue of typified end-plate connections.
#include "frame/catalogue.h"
#include "base/small_services.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Why the last read refused the file; empty after a sound one.
static char Read_Failure[200];

const char *Get_Catalogue_Read_Failure(void) {
    return Read_Failure;
}

// The largest dimension an entry may give: ten metres, far beyond any end plate.
static const double DIMENSION_MAX = 10000.0;

// The reason of a refusal: the line (from 1), the field and its word as written.
static int _Refuse(int line, const char *field, const char *word, const char *why) {
    if (*word)
        snprintf(Read_Failure, sizeof Read_Failure, "line %d, %s: \"%s\" %s", line, field, word,
                 why);
    else
        snprintf(Read_Failure, sizeof Read_Failure, "line %d, %s %s", line, field, why);
    return 1;
}

// One whole number of a line within [low, high]; 0 when read.
static int _Read_Whole(FILE *text, int line, const char *field, long long low, long long high,
                       long long *value) {
    char word[24];
    switch (Read_Whole_Number(text, value, word, sizeof word)) {
    case NUMBER_NONE:
        return _Refuse(line, field, "", "is missing");
    case NUMBER_MALFORMED:
        return _Refuse(line, field, word, "is not a whole number");
    default:
        break;
    }
    if (*value < low || *value > high) {
        char why[80];
        snprintf(why, sizeof why, "is not within %lld to %lld", low, high);
        return _Refuse(line, field, word, why);
    }
    return 0;
}

// The fields of an entry's line after its id, in file order.
static const char *const Word_Fields[3] = {"profile", "type", "bolt size"};
static const char *const Dimension_Fields[14] = {"t_p", "b_p",  "h_p", "e_1", "p_11",
                                                 "p_12", "e_1n", "u_1", "u_1n", "w",
                                                 "p_2", "e_2",  "a_w", "a_f"};

// Reads one entry from its line (a stream over the line's text, line its number): the id, the
// three words, each filling no more than its field, and the fourteen dimensions in mm, each a
// finite number above 0 (p_12, p_2, u_1 and u_1n from 0) up to DIMENSION_MAX, with nothing
// after them. 0 when sound; else 1 with the reason.
static int _Read_Catalogue_Entry(FILE *text, int line, Catalogue_Entry *entry) {
    long long id;
    if (_Read_Whole(text, line, "id", 1, INT_MAX, &id))
        return 1;
    entry->id = (int)id;
    char *words[3] = {entry->profile_name, entry->connection_type, entry->bolt_size};
    const int sizes[3] = {(int)sizeof entry->profile_name, (int)sizeof entry->connection_type,
                          (int)sizeof entry->bolt_size};
    for (int i = 0; i < 3; i++) {
        const int got = Read_Bounded_Word(text, words[i], sizes[i]);
        if (got == WORD_NONE)
            return _Refuse(line, Word_Fields[i], "", "is missing");
        if (got == WORD_TOO_LONG) {
            char why[80];
            snprintf(why, sizeof why, "is longer than %d characters", sizes[i] - 1);
            return _Refuse(line, Word_Fields[i], "...", why);
        }
    }
    double *dimensions[14] = {&entry->t_p,  &entry->b_p, &entry->h_p,  &entry->e_1, &entry->p_11,
                              &entry->p_12, &entry->e_1n, &entry->u_1, &entry->u_1n, &entry->w,
                              &entry->p_2,  &entry->e_2, &entry->a_w,  &entry->a_f};
    for (int i = 0; i < 14; i++) {
        char word[24];
        // A pitch of an absent row or bolt, and the projection of a flush plate, are 0.
        const bool absent_allowed = dimensions[i] == &entry->p_12 || dimensions[i] == &entry->p_2 ||
                                    dimensions[i] == &entry->u_1 || dimensions[i] == &entry->u_1n;
        switch (Read_Decimal_Number(text, dimensions[i], word, sizeof word)) {
        case NUMBER_NONE:
            return _Refuse(line, Dimension_Fields[i], "", "is missing");
        case NUMBER_MALFORMED:
            return _Refuse(line, Dimension_Fields[i], word, "is not a finite number");
        default:
            break;
        }
        const double value = *dimensions[i];
        if (!(absent_allowed ? value >= 0.0 : value > 0.0) || value > DIMENSION_MAX) {
            char why[80];
            snprintf(why, sizeof why, "is not a length %s 0 up to %.0f mm",
                     absent_allowed ? "from" : "above", DIMENSION_MAX);
            return _Refuse(line, Dimension_Fields[i], word, why);
        }
    }
    char rest[24];
    if (Read_Line_End(text, rest, sizeof rest))
        return _Refuse(line, "after a_f", rest, "is left over");
    return 0;
}

// The next line of the file into *line (getline's buffer), its line end dropped; false at
// the end of the file.
static bool _Next_Line(FILE *file, char **line, size_t *capacity) {
    ssize_t got = getline(line, capacity, file);
    if (got < 0)
        return false;
    while (got > 0 && ((*line)[got - 1] == '\n' || (*line)[got - 1] == '\r'))
        (*line)[--got] = '\0';
    return true;
}

// Reads the lines of the file after the count: one entry a line, each of the count entries
// whole (blank lines are passed over); nothing but blank lines after the last. 0 with
// entries and their number when sound.
static int _Read_Entries(FILE *file, int count, Catalogue_Entry **read) {
    // The array grows with the entries actually read: a damaged count larger
    // than the file makes a short read (the previous catalogue stays), not a
    // request for memory the file never needed.
    Catalogue_Entry *entries = nullptr;
    int capacity = 0, n = 0, line = 1, failed = 0;
    char *text = nullptr;
    size_t text_capacity = 0;
    while (!failed && _Next_Line(file, &text, &text_capacity)) {
        line++;
        if (strspn(text, " \t\v\f") == strlen(text))
            continue;
        if (n == count) {
            failed = _Refuse(line, "after the last entry", text, "is left over");
            break;
        }
        if (n == capacity) {
            int grown = capacity < count - 256 ? capacity + 256 : count;
            entries = (Catalogue_Entry *)Require_Block(Mem_Realloc(
                __FILE__, __LINE__, "catalogue", entries, (size_t)grown * sizeof(Catalogue_Entry)));
            memset(entries + capacity, 0, (size_t)(grown - capacity) * sizeof(Catalogue_Entry));
            capacity = grown;
        }
        FILE *entry_text = fmemopen(text, strlen(text), "r");
        if (!entry_text)
            Exit_Out_Of_Memory();
        failed = _Read_Catalogue_Entry(entry_text, line, &entries[n++]);
        fclose(entry_text);
    }
    free(text);
    if (!failed && n < count) {
        snprintf(Read_Failure, sizeof Read_Failure, "the file ends after %d of its %d entries", n,
                 count);
        failed = 1;
    }
    if (failed) {
        Mem_Free(__FILE__, __LINE__, "catalogue", entries);
        return 1;
    }
    *read = entries;
    return 0;
}

// The file holds the number of entries on its first line and then one entry a line. A
// missing file, a count that is not a whole number above 0, or a line that does not hold
// one whole entry with nothing after it keeps the catalogue read before (or none), with
// the reason. The caller tells the user; this reader shows nothing.
int Read_Connection_Catalogue(void) {
    Read_Failure[0] = '\0';
    const char *directory = CurOb_Privat_Datapath();
    if (!directory)
        return 1;
    char path[PATH_SIZE];
    if (Join_Path(path, sizeof path, directory, "EC3_TypV.dat") != 0)
        return 1;

    FILE *file = OS_Open_Regular_File(path);
    if (!file)
        return 1;
    long long count = 0;
    char rest[24];
    Catalogue_Entry *entries = nullptr;
    int failed = _Read_Whole(file, 1, "count", 1, INT_MAX, &count);
    if (!failed && Read_Line_End(file, rest, sizeof rest))
        failed = _Refuse(1, "after the count", rest, "is left over");
    if (!failed) {
        getc(file); // the line feed after the count
        failed = _Read_Entries(file, (int)count, &entries);
    }
    fclose(file);
    if (failed)
        return 1;

    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = entries;
    catalogue_count = (int)count;
    for (int i = 0; i < catalogue_count; i++) {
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
    Read_Failure[0] = '\0';
    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = nullptr;
    catalogue_count = 0;
    memset(hit_list, 0, sizeof hit_list);
}
