// Catalogue of typified end-plate connections.
#include "frame/catalogue.h"
#include "base/small_services.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/number_words.h"
#include "base/numeric.h"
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
// The last read failed (a missing file too).
static bool read_failed = false;

const char *Get_Catalogue_Read_Failure(void) {
    return Read_Failure;
}

int Get_Catalogue_State(void) {
    if (catalogue_count > 0)
        return CATALOGUE_HELD;
    return read_failed ? CATALOGUE_UNREADABLE : CATALOGUE_NOT_READ;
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

// The file's words, one after the other: values are separated by white space, and line
// breaks (LF or CR LF) are free. A DOS end-of-file byte (Ctrl-Z) ends the text as the end of
// the file does.
namespace {

enum { Word_Max = 400, End_Of_Text = 0x1A };

struct Word_Reader {
    FILE *file = nullptr;
    int line = 1;              // the line the reader stands on (from 1)
    int word_line = 1;         // the line of the last word read
    char word[Word_Max + 1];   // the last word, cut to Word_Max characters
    size_t length = 0;         // its characters as stored
    bool cut = false;          // longer than Word_Max
};

inline bool _Blank(int c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The next word; false at the end of the text (word_line then names the last line with a
// word, where the missing value belonged).
bool _Next_Word(Word_Reader *r) {
    int c;
    for (c = getc_unlocked(r->file); _Blank(c); c = getc_unlocked(r->file))
        if (c == '\n')
            r->line++;
    r->length = 0;
    r->cut = false;
    if (c == EOF || c == End_Of_Text)
        return false;
    r->word_line = r->line;
    for (; c != EOF && c != End_Of_Text && !_Blank(c); c = getc_unlocked(r->file)) {
        if (r->length < Word_Max)
            r->word[r->length++] = (char)c;
        else
            r->cut = true;
    }
    r->word[r->length] = '\0';
    if (c == '\n')
        r->line++;
    else if (c == End_Of_Text)
        ungetc(c, r->file); // the text ends here for the next word too
    return true;
}

// The word as written for a reason: cut to 23 bytes with "...".
const char *_As_Written(const Word_Reader *r, char *text, size_t size) {
    if (!r->cut && r->length < size) {
        memcpy(text, r->word, r->length + 1);
    } else {
        const size_t kept = size - 4 < r->length ? size - 4 : r->length;
        memcpy(text, r->word, kept);
        strcpy(text + kept, "...");
    }
    return text;
}

} // namespace

// The word just read as one whole number within [low, high]; 0 when it is one.
static int _Take_Whole(const Word_Reader *r, const char *field, long long low, long long high,
                       long long *value) {
    char text[24];
    if (r->cut || !Parse_Whole_Word(r->word, r->length, value))
        return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text),
                       "is not a whole number");
    if (*value < low || *value > high) {
        char why[80];
        snprintf(why, sizeof why, "is not within %lld to %lld", low, high);
        return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text), why);
    }
    return 0;
}

// The next word as one whole number within [low, high]; 0 when read.
static int _Read_Whole(Word_Reader *r, const char *field, long long low, long long high,
                       long long *value) {
    if (!_Next_Word(r))
        return _Refuse(r->word_line, field, "", "is missing");
    return _Take_Whole(r, field, low, high, value);
}

// The fields of an entry after its id, in file order.
static const char *const Word_Fields[3] = {"profile", "type", "bolt size"};
static const char *const Dimension_Fields[14] = {"t_p", "b_p",  "h_p", "e_1", "p_11",
                                                 "p_12", "e_1n", "u_1", "u_1n", "w",
                                                 "p_2", "e_2",  "a_w", "a_f"};

// Reads one entry's 18 words, wherever the lines break (its id is the word just read): the
// id, the three words, each
// filling no more than its field, and the fourteen dimensions in mm, each a finite number
// above 0 (p_12, p_2, u_1 and u_1n from 0) up to DIMENSION_MAX. 0 when sound; else 1 with
// the reason, which names the line of the word (of the last word when the file ends).
static int _Read_Catalogue_Entry(Word_Reader *r, Catalogue_Entry *entry) {
    long long id;
    if (_Take_Whole(r, "id", 1, INT_MAX, &id))
        return 1;
    entry->id = (int)id;
    char *words[3] = {entry->profile_name, entry->connection_type, entry->bolt_size};
    const size_t sizes[3] = {sizeof entry->profile_name, sizeof entry->connection_type,
                             sizeof entry->bolt_size};
    for (int i = 0; i < 3; i++) {
        if (!_Next_Word(r))
            return _Refuse(r->word_line, Word_Fields[i], "", "is missing");
        if (r->cut || r->length >= sizes[i]) {
            char why[80];
            snprintf(why, sizeof why, "is longer than %d characters", (int)sizes[i] - 1);
            return _Refuse(r->word_line, Word_Fields[i], "...", why);
        }
        memcpy(words[i], r->word, r->length + 1);
    }
    double *dimensions[14] = {&entry->t_p,  &entry->b_p, &entry->h_p,  &entry->e_1, &entry->p_11,
                              &entry->p_12, &entry->e_1n, &entry->u_1, &entry->u_1n, &entry->w,
                              &entry->p_2,  &entry->e_2, &entry->a_w,  &entry->a_f};
    for (int i = 0; i < 14; i++) {
        char text[24];
        // A pitch of an absent row or bolt, and the projection of a flush plate, are 0.
        const bool absent_allowed = dimensions[i] == &entry->p_12 || dimensions[i] == &entry->p_2 ||
                                    dimensions[i] == &entry->u_1 || dimensions[i] == &entry->u_1n;
        if (!_Next_Word(r))
            return _Refuse(r->word_line, Dimension_Fields[i], "", "is missing");
        if (r->cut || !Parse_Decimal_Word(r->word, r->length, dimensions[i]))
            return _Refuse(r->word_line, Dimension_Fields[i], _As_Written(r, text, sizeof text),
                           "is not a finite number");
        const double value = *dimensions[i];
        if (!(absent_allowed ? value >= 0.0 : value > 0.0) || value > DIMENSION_MAX) {
            char why[80];
            snprintf(why, sizeof why, "is not a length %s 0 up to %.0f mm",
                     absent_allowed ? "from" : "above", DIMENSION_MAX);
            return _Refuse(r->word_line, Dimension_Fields[i], _As_Written(r, text, sizeof text),
                           why);
        }
    }
    return 0;
}

// Whether a read entry is the one sought: its id when the sought one has an id, else its
// designation as Find_Catalogue_Id compares it.
static bool _Is_Sought(const Catalogue_Entry *entry, const Catalogue_Entry *sought) {
    if (sought->id != 0)
        return entry->id == sought->id;
    return strncmp(entry->profile_name, sought->profile_name, sizeof entry->profile_name) == 0 &&
           strncmp(entry->connection_type, sought->connection_type,
                   sizeof entry->connection_type) == 0 &&
           strncmp(entry->bolt_size, sought->bolt_size, sizeof entry->bolt_size) == 0;
}

// Reads the count's entries one after the other, up to the one sought when there is one (the
// last read), their names in capitals; what follows is not read. 0 with the entries and their
// number when all of them are sound.
static int _Read_Entries(Word_Reader *r, int count, const Catalogue_Entry *sought,
                         Catalogue_Entry **read, int *read_count) {
    // The array grows with the entries actually read: a damaged count larger
    // than the file makes a short read (the previous catalogue stays), not a
    // request for memory the file never needed.
    Catalogue_Entry *entries = nullptr;
    int capacity = 0, failed = 0, n = 0;
    for (; n < count && !failed; n++) {
        if (n == capacity) {
            // Where one entry is sought, the first ones are read in a small block: the
            // entries of a refresh are mostly near the top.
            const int step = sought && capacity == 0 ? 16 : 256;
            int grown = capacity < count - step ? capacity + step : count;
            entries = (Catalogue_Entry *)Require_Block(Mem_Realloc(
                __FILE__, __LINE__, "catalogue", entries, (size_t)grown * sizeof(Catalogue_Entry)));
            memset(entries + capacity, 0, (size_t)(grown - capacity) * sizeof(Catalogue_Entry));
            capacity = grown;
        }
        // An entry that is not even begun: the file is shorter than its count.
        if (!_Next_Word(r)) {
            snprintf(Read_Failure, sizeof Read_Failure, "the file ends after %d of its %d entries",
                     n, count);
            failed = 1;
            break;
        }
        failed = _Read_Catalogue_Entry(r, &entries[n]);
        if (failed)
            break;
        Upper_Case_String(entries[n].profile_name);
        Upper_Case_String(entries[n].connection_type);
        Upper_Case_String(entries[n].bolt_size);
        if (sought && _Is_Sought(&entries[n], sought)) {
            n++;
            break;
        }
    }
    if (failed) {
        Mem_Free(__FILE__, __LINE__, "catalogue", entries);
        return 1;
    }
    *read = entries;
    *read_count = n;
    return 0;
}

// The file holds the number of entries and then the entries, each of 18 words, read as
// values separated by white space wherever the lines break; anything after the last entry
// is not read, nor anything after the entry sought (null: none sought). A missing file, a
// count that is not a whole number above 0, or an entry read that is not whole or holds a
// value outside its field keeps the catalogue read before (or none), with the reason. The
// caller tells the user; this reader shows nothing.
static int _Read_Catalogue_File(const Catalogue_Entry *sought) {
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
    Word_Reader reader;
    reader.file = file;
    long long count = 0;
    int read_count = 0;
    Catalogue_Entry *entries = nullptr;
    int failed = _Read_Whole(&reader, "count", 1, INT_MAX, &count);
    if (!failed)
        failed = _Read_Entries(&reader, (int)count, sought, &entries, &read_count);
    fclose(file);
    if (failed)
        return 1;

    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = entries;
    catalogue_count = read_count;
    return 0;
}

int Read_Connection_Catalogue(void) {
    const int failed = _Read_Catalogue_File(nullptr);
    read_failed = failed != 0;
    return failed;
}

int Read_Connection_Catalogue_Until(const Catalogue_Entry *sought) {
    if (!sought)
        return Read_Connection_Catalogue();
    const int failed = _Read_Catalogue_File(sought);
    read_failed = failed != 0;
    return failed;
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

int Find_Catalogue_Id(const Catalogue_Entry *pattern) {
    for (int i = 0; pattern && i < catalogue_count; i++) {
        const Catalogue_Entry &e = catalogue[i];
        if (_Same_Text(e.profile_name, pattern->profile_name, sizeof e.profile_name) &&
            _Same_Text(e.connection_type, pattern->connection_type, sizeof e.connection_type) &&
            _Same_Text(e.bolt_size, pattern->bolt_size, sizeof e.bolt_size))
            return e.id;
    }
    return 0;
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
    read_failed = false;
    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = nullptr;
    catalogue_count = 0;
    memset(hit_list, 0, sizeof hit_list);
}
