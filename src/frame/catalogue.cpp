// Catalogue of typified end-plate connections.
#include "frame/catalogue.h"
#include "base/small_services.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/number_words.h"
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
// A sound file was read since the start (or the last reset): a read up to one entry that the
// file lacks holds no entry, and the catalogue still answers that it lacks it.
static bool catalogue_held = false;

// Ids found by the last search, in catalogue order, then 0 in every further slot.
static int hit_list[CATALOGUE_HIT_SLOTS];

// Path buffers hold 260 characters and the terminator.
enum { PATH_SIZE = 261 };

// Why the last read refused the file, in English and in German; empty after a sound one.
static Read_Reason Failure;
// Why the last read found no file to read: the errno of its open, -1 without a data folder.
static int open_error = 0;
// The last read failed (a missing file too).
static bool read_failed = false;

const char *Get_Catalogue_Read_Failure(void) {
    return Failure.english;
}

void Get_Catalogue_Read_Reason(char *reason, size_t size) {
    if (!reason || size == 0)
        return;
    reason[0] = '\0';
    if (!read_failed)
        return;
    if (!Failure.german[0]) {
        if (open_error == ENOENT)
            snprintf(reason, size, "die Datei EC3_TypV.dat fehlt");
        else if (open_error == -1)
            snprintf(reason, size, "kein Verzeichnis der privaten Daten gesetzt");
        else if (open_error != 0)
            snprintf(reason, size, "EC3_TypV.dat: %s", OS_German_Error_Text(open_error));
        return;
    }
    snprintf(reason, size, "%s", Failure.german);
}

int Get_Catalogue_State(void) {
    if (catalogue_held)
        return CATALOGUE_HELD;
    return read_failed ? CATALOGUE_UNREADABLE : CATALOGUE_NOT_READ;
}

// The largest dimension an entry may give: ten metres, far beyond any end plate.
static const double DIMENSION_MAX = 10000.0;

// Why a word is refused, in both languages.
struct Why {
    const char *english, *german;
};

// The reason of a refusal: the line (from 1), the field and its word as written, and why, in
// both languages.
static int _Refuse(int line, Field_Name field, const char *word, Why why) {
    if (*word) {
        snprintf(Failure.english, sizeof Failure.english, "line %d, %s: \"%s\" %s", line,
                 field.english, word, why.english);
        snprintf(Failure.german, sizeof Failure.german, "Zeile %d, %s: \"%s\" %s", line,
                 field.german, word, why.german);
    } else {
        snprintf(Failure.english, sizeof Failure.english, "line %d, %s %s", line, field.english,
                 why.english);
        snprintf(Failure.german, sizeof Failure.german, "Zeile %d, %s %s", line, field.german,
                 why.german);
    }
    return 1;
}

static const Why Missing = {"is missing", "fehlt"};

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
static int _Take_Whole(const Word_Reader *r, Field_Name field, long long low, long long high,
                       long long *value) {
    char text[24];
    if (r->cut || !Parse_Whole_Word(r->word, r->length, value))
        return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text),
                       {"is not a whole number", "ist keine ganze Zahl"});
    if (*value < low || *value > high) {
        char english[80], german[80];
        snprintf(english, sizeof english, "is not within %lld to %lld", low, high);
        snprintf(german, sizeof german, "liegt nicht zwischen %lld und %lld", low, high);
        return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text), {english, german});
    }
    return 0;
}

// The next word as one whole number within [low, high]; 0 when read.
static int _Read_Whole(Word_Reader *r, Field_Name field, long long low, long long high,
                       long long *value) {
    if (!_Next_Word(r))
        return _Refuse(r->word_line, field, "", Missing);
    return _Take_Whole(r, field, low, high, value);
}

// The fields of an entry after its id, in file order.
static const Field_Name Word_Fields[3] = {
    {"profile", "Trägerprofil"}, {"type", "Anschlusstyp"}, {"bolt size", "Schraubengröße"}};
static const char *const Dimension_Fields[14] = {"t_p", "b_p",  "h_p", "e_1", "p_11",
                                                 "p_12", "e_1n", "u_1", "u_1n", "w",
                                                 "p_2", "e_2",  "a_w", "a_f"};
static const Field_Name Id_Field = {"id", "laufende Nr."};

// Reads one entry's 18 words, wherever the lines break (its id is the word just read): the
// id, the three words, each
// filling no more than its field, and the fourteen dimensions in mm, each a finite number
// above 0 (p_12, p_2, u_1 and u_1n from 0) up to DIMENSION_MAX. 0 when sound; else 1 with
// the reason, which names the line of the word (of the last word when the file ends).
static int _Read_Catalogue_Entry(Word_Reader *r, Catalogue_Entry *entry) {
    long long id;
    if (_Take_Whole(r, Id_Field, 1, INT_MAX, &id))
        return 1;
    entry->id = (int)id;
    char *words[3] = {entry->profile_name, entry->connection_type, entry->bolt_size};
    const size_t sizes[3] = {sizeof entry->profile_name, sizeof entry->connection_type,
                             sizeof entry->bolt_size};
    for (int i = 0; i < 3; i++) {
        if (!_Next_Word(r))
            return _Refuse(r->word_line, Word_Fields[i], "", Missing);
        if (r->cut || r->length >= sizes[i]) {
            char english[80], german[80], text[24];
            snprintf(english, sizeof english, "is longer than %d characters", (int)sizes[i] - 1);
            snprintf(german, sizeof german, "ist länger als %d Zeichen", (int)sizes[i] - 1);
            return _Refuse(r->word_line, Word_Fields[i], _As_Written(r, text, sizeof text),
                           {english, german});
        }
        memcpy(words[i], r->word, r->length + 1);
    }
    double *dimensions[14] = {&entry->t_p,  &entry->b_p, &entry->h_p,  &entry->e_1, &entry->p_11,
                              &entry->p_12, &entry->e_1n, &entry->u_1, &entry->u_1n, &entry->w,
                              &entry->p_2,  &entry->e_2, &entry->a_w,  &entry->a_f};
    for (int i = 0; i < 14; i++) {
        char text[24];
        const Field_Name field = {Dimension_Fields[i], Dimension_Fields[i]};
        // A pitch of an absent row or bolt, and the projection of a flush plate, are 0.
        const bool absent_allowed = dimensions[i] == &entry->p_12 || dimensions[i] == &entry->p_2 ||
                                    dimensions[i] == &entry->u_1 || dimensions[i] == &entry->u_1n;
        if (!_Next_Word(r))
            return _Refuse(r->word_line, field, "", Missing);
        if (r->cut || !Parse_Decimal_Word(r->word, r->length, dimensions[i]))
            return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text),
                           {"is not a finite number", "ist keine endliche Zahl"});
        const double value = *dimensions[i];
        if (!(absent_allowed ? value >= 0.0 : value > 0.0) || value > DIMENSION_MAX) {
            char english[80], german[80];
            snprintf(english, sizeof english, "is not a length %s 0 up to %.0f mm",
                     absent_allowed ? "from" : "above", DIMENSION_MAX);
            snprintf(german, sizeof german, "ist keine Länge %s 0 bis %.0f mm",
                     absent_allowed ? "von" : "über", DIMENSION_MAX);
            return _Refuse(r->word_line, field, _As_Written(r, text, sizeof text),
                           {english, german});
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

// The first entry, in file order, whose id an entry before it has already: its index, and
// the earlier one's in earlier; -1 when every id is the only one of its value. Ids below
// Small_Ids are marked in a bit set (a catalogue's are); larger ones are sorted.
enum { Small_Ids = 1 << 16 };

static int _First_Repeated_Id(const int *ids, int count, int *earlier) {
    uint64_t seen[Small_Ids / 64];
    memset(seen, 0, sizeof seen);
    int repeated = -1, large = 0;
    for (int i = 0; i < count; i++) {
        const unsigned id = (unsigned)ids[i];
        if (id >= Small_Ids) {
            large++;
            continue;
        }
        uint64_t &word = seen[id / 64];
        const uint64_t bit = (uint64_t)1 << (id % 64);
        if ((word & bit) && repeated < 0)
            repeated = i;
        word |= bit;
    }
    if (large > 1) {
        // Each large id with its index, by id and then by index: the second of a run of one
        // id is that id's first repetition.
        long long *keys = (long long *)Require_Block(
            Mem_Malloc(__FILE__, __LINE__, "catalogue", (size_t)large * sizeof(long long)));
        int n = 0;
        for (int i = 0; i < count; i++)
            if ((unsigned)ids[i] >= Small_Ids)
                keys[n++] = (long long)ids[i] << 32 | i;
        std::sort(keys, keys + n);
        for (int k = 1; k < n; k++) {
            const int index = (int)(keys[k] & 0xffffffff);
            if (keys[k] >> 32 == keys[k - 1] >> 32 && (repeated < 0 || index < repeated) &&
                (k < 2 || keys[k - 2] >> 32 != keys[k] >> 32))
                repeated = index;
        }
        Mem_Free(__FILE__, __LINE__, "catalogue", keys);
    }
    if (repeated >= 0) {
        *earlier = 0;
        while (ids[*earlier] != ids[repeated])
            ++*earlier;
    }
    return repeated;
}

// Reads the count's entries one after the other, their names in capitals; what follows is
// not read. 0 with the entries when all of them are sound and no id stands twice: a second
// entry of one id would be taken for the first wherever an id picks the entry.
static int _Read_Entries(Word_Reader *r, int count, Catalogue_Entry **read) {
    // The arrays grow with the entries actually read: a damaged count larger
    // than the file makes a short read (the previous catalogue stays), not a
    // request for memory the file never needed.
    Catalogue_Entry *entries = nullptr;
    int *ids = nullptr, *lines = nullptr;
    int capacity = 0, failed = 0, n = 0;
    for (; n < count && !failed; n++) {
        if (n == capacity) {
            int grown = capacity < count - 256 ? capacity + 256 : count;
            entries = (Catalogue_Entry *)Require_Block(Mem_Realloc(
                __FILE__, __LINE__, "catalogue", entries, (size_t)grown * sizeof(Catalogue_Entry)));
            memset(entries + capacity, 0, (size_t)(grown - capacity) * sizeof(Catalogue_Entry));
            ids = (int *)Require_Block(
                Mem_Realloc(__FILE__, __LINE__, "catalogue", ids, (size_t)grown * sizeof(int)));
            lines = (int *)Require_Block(
                Mem_Realloc(__FILE__, __LINE__, "catalogue", lines, (size_t)grown * sizeof(int)));
            capacity = grown;
        }
        // An entry that is not even begun: the file is shorter than its count.
        if (!_Next_Word(r)) {
            snprintf(Failure.english, sizeof Failure.english,
                     "the file ends after %d of its %d entries", n, count);
            snprintf(Failure.german, sizeof Failure.german,
                     "die Datei endet nach %d ihrer %d Einträge", n, count);
            failed = 1;
            break;
        }
        lines[n] = r->word_line;
        failed = _Read_Catalogue_Entry(r, &entries[n]);
        if (failed)
            break;
        ids[n] = entries[n].id;
        Upper_Case_String(entries[n].profile_name);
        Upper_Case_String(entries[n].connection_type);
        Upper_Case_String(entries[n].bolt_size);
    }
    int earlier = 0;
    const int repeated = failed ? -1 : _First_Repeated_Id(ids, n, &earlier);
    if (repeated >= 0) {
        char word[16], english[48], german[64];
        snprintf(word, sizeof word, "%d", ids[repeated]);
        snprintf(english, sizeof english, "is the id of line %d already", lines[earlier]);
        snprintf(german, sizeof german, "ist schon die laufende Nr. der Zeile %d", lines[earlier]);
        failed = _Refuse(lines[repeated], Id_Field, word, {english, german});
    }
    Mem_Free(__FILE__, __LINE__, "catalogue", ids);
    Mem_Free(__FILE__, __LINE__, "catalogue", lines);
    if (failed) {
        Mem_Free(__FILE__, __LINE__, "catalogue", entries);
        return 1;
    }
    *read = entries;
    return 0;
}

// The tight scan of a read up to one entry. A refresh compares one entry, but a damage
// anywhere in the file must stop it as it stops the whole read, and taking 250 entries
// apart cost more than the rest of the refresh's reading. So the text is read whole into
// memory and run through a state machine, two bytes a step, that checks every entry's form
// as the catalogue is written: an id of one to nine digits without a leading 0, names that
// fit their fields, and dimensions of up to four digits (below ten metres) with up to three
// decimals after a point, above 0 where 0 is not allowed. Only the entry sought is then
// taken apart as words. Whatever the scan is not sure of (another form of a number, a
// repeated id, a damage, a file too short) is left to the word reader of the whole file,
// which gives the same result and reason as a whole read: the scan never takes a file that
// reader refuses, and refuses none that it takes.
namespace {

// A larger file is read as words only.
enum { Scan_Max = 1 << 20 };

// The classes of the bytes: blanks as _Blank has them, '0', the other digits, the point,
// anything else, and a NUL (a name holding one would be compared only up to it; one more
// ends the text in memory).
constexpr int C_Blank = 0, C_Zero = 1, C_Digit = 2, C_Point = 3, C_Other = 4, C_Nul = 5,
              Class_Count = 6;

constexpr int _Class_Of(unsigned c) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f')
        return C_Blank;
    if (c == '0')
        return C_Zero;
    if (c >= '1' && c <= '9')
        return C_Digit;
    return c == '.' ? C_Point : c == 0 ? C_Nul : C_Other;
}

// The states. Between two entries (and after the count); the id's digits; the blanks after
// the word of field f (0 the id, 1 to 3 the names, 4 to 17 the dimensions: after the last,
// between two entries); a name's characters; a dimension's: up to four digits before the
// point, the point, up to three after it, each remembering whether a digit above 0 came.
// Then what the steps cannot go on with: a form the scan is not sure of, a character that
// may begin the next entry, a NUL, and (for two bytes a step) either of them.
constexpr int S_Between = 0;
constexpr int S_Id = 1;    // + digits - 1, up to 9 digits
constexpr int S_Gap = 10;  // + f for f = 0 .. 16
constexpr int S_Name = 27; // profile 27 .. 65, type 66 .. 70, bolt size 71 .. 75
constexpr int S_Dim = 76;  // + (f - 4) * 16 + the form within the word
constexpr int State_Count = 300;
constexpr int S_Unsure = State_Count, S_Entry = State_Count + 1, S_Nul = State_Count + 2,
              S_Single = State_Count + 3;
constexpr int Name_Start[4] = {0, 27, 66, 71};
constexpr int Name_Max[4] = {0, 39, 5, 5};
// Within a dimension: digits before the point (1 to 4), the point, digits after it (1 to 3).
constexpr int _Int(int digits, int above_0) {
    return (digits - 1) * 2 + above_0;
}
constexpr int _Point(int above_0) {
    return 8 + above_0;
}
constexpr int _Frac(int digits, int above_0) {
    return 10 + (digits - 1) * 2 + above_0;
}
// Dimensions that may be 0, by their place: p_12, u_1, u_1n and p_2.
constexpr bool _Zero_Allowed(int f) {
    return f - 4 == 5 || f - 4 == 7 || f - 4 == 8 || f - 4 == 10;
}
constexpr int _Gap(int f) {
    return f == 17 ? S_Between : S_Gap + f;
}

// The first state of field f's word on a byte of its class.
constexpr int _Word_Start(int f, int c) {
    if (f <= 3)
        return Name_Start[f];
    const int base = S_Dim + (f - 4) * 16;
    return c == C_Zero ? base + _Int(1, 0) : c == C_Digit ? base + _Int(1, 1) : S_Unsure;
}

constexpr int _Step(int s, int c) {
    if (c == C_Nul)
        return S_Nul;
    if (s == S_Between)
        return c == C_Blank ? S_Between : S_Entry;
    if (s < S_Gap) {
        if (c == C_Blank)
            return _Gap(0);
        return (c == C_Zero || c == C_Digit) && s < S_Id + 8 ? s + 1 : S_Unsure;
    }
    if (s < S_Name) {
        const int f = s - S_Gap;
        return c == C_Blank ? s : _Word_Start(f + 1, c);
    }
    if (s < S_Dim) {
        const int f = s < Name_Start[2] ? 1 : s < Name_Start[3] ? 2 : 3;
        if (c == C_Blank)
            return _Gap(f);
        return s - Name_Start[f] + 1 < Name_Max[f] ? s + 1 : S_Unsure;
    }
    const int f = 4 + (s - S_Dim) / 16, form = (s - S_Dim) % 16, base = s - form;
    const int above_0 = form & 1;
    const int end = above_0 || _Zero_Allowed(f) ? _Gap(f) : S_Unsure;
    if (form < 8) {
        const int digits = form / 2 + 1;
        if (c == C_Blank)
            return end;
        if (c == C_Point)
            return base + _Point(above_0);
        if (c == C_Other || digits == 4)
            return S_Unsure;
        return base + _Int(digits + 1, above_0 | (c == C_Digit));
    }
    if (form < 10)
        return c == C_Zero || c == C_Digit ? base + _Frac(1, above_0 | (c == C_Digit)) : S_Unsure;
    const int digits = (form - 10) / 2 + 1;
    if (c == C_Blank)
        return end;
    if ((c != C_Zero && c != C_Digit) || digits == 3)
        return S_Unsure;
    return base + _Frac(digits + 1, above_0 | (c == C_Digit));
}

// Two bytes a step: the pair's class (the first byte's times Class_Count plus the second's)
// for the two bytes read as one little-endian number, and the state after the pair times
// Pair_Count, or S_Single times it where a byte of the pair stops the steps.
constexpr int Pair_Count = Class_Count * Class_Count;
constexpr unsigned Pair_Stop = S_Single * Pair_Count;
static_assert(std::endian::native == std::endian::little, "two bytes read as one number");

struct Scan_Tables {
    unsigned char byte_class[256];
    unsigned char pair_class[65536];
    unsigned short step[State_Count][Class_Count];
    unsigned short pair_step[State_Count * Pair_Count];
    constexpr Scan_Tables() : byte_class(), pair_class(), step(), pair_step() {
        for (int b = 0; b < 256; b++)
            byte_class[b] = (unsigned char)_Class_Of((unsigned)b);
        for (int w = 0; w < 65536; w++)
            pair_class[w] =
                (unsigned char)(byte_class[w & 0xff] * Class_Count + byte_class[w >> 8]);
        for (int s = 0; s < State_Count; s++)
            for (int c = 0; c < Class_Count; c++)
                step[s][c] = (unsigned short)_Step(s, c);
        for (int s = 0; s < State_Count; s++)
            for (int first = 0; first < Class_Count; first++)
                for (int second = 0; second < Class_Count; second++) {
                    const int middle = step[s][first];
                    const int after = middle < State_Count ? step[middle][second] : S_Single;
                    pair_step[s * Pair_Count + first * Class_Count + second] =
                        (unsigned short)((after < State_Count ? after : S_Single) * Pair_Count);
                }
    }
};
constexpr Scan_Tables Tables;

// A whole number of one to nine digits without a leading 0 (so 1 up to 999999999), ending
// the word; p passes it. False for anything else.
inline bool _Scan_Whole(const unsigned char *&p, const unsigned char *end, unsigned *value) {
    const unsigned char *start = p;
    unsigned v = 0;
    while (Tables.byte_class[*p] == C_Digit || Tables.byte_class[*p] == C_Zero)
        v = v * 10 + (unsigned)(*p++ - '0');
    *value = v;
    return p - start >= 1 && p - start <= 9 && *start != '0' &&
           (Tables.byte_class[*p] == C_Blank || p == end);
}

struct Scan_Result {
    bool sure;      // every entry is sound and every id the only one of its value
    long sought_at; // the offset of the first entry sought, -1 when there is none
};

// The pair's class of the two bytes at p.
inline unsigned _Pair_At(const unsigned char *p) {
    uint16_t pair;
    memcpy(&pair, p, 2);
    return Tables.pair_class[pair];
}

// Steps two bytes a time from p in state (times Pair_Count) until a pair stops them: the
// pair's place, state holding the state before it. Four steps a turn: the text ends in two
// 0, which stop them.
const unsigned char *_Run_Pairs(const unsigned char *p, unsigned *state) {
    unsigned s = *state;
    for (;;) {
        const unsigned a = Tables.pair_step[s + _Pair_At(p)];
        if (a >= Pair_Stop)
            return *state = s, p;
        const unsigned b = Tables.pair_step[a + _Pair_At(p + 2)];
        if (b >= Pair_Stop)
            return *state = a, p + 2;
        const unsigned c = Tables.pair_step[b + _Pair_At(p + 4)];
        if (c >= Pair_Stop)
            return *state = b, p + 4;
        const unsigned d = Tables.pair_step[c + _Pair_At(p + 6)];
        if (d >= Pair_Stop)
            return *state = c, p + 6;
        s = d;
        p += 8;
    }
}

// Runs the steps over the entries after the count, from p; the offsets of the entries'
// first bytes in starts. The number of entries when all count of them are sound, else -1.
int _Scan_Steps(const unsigned char *text, const unsigned char *p, const unsigned char *end,
                int count, int *starts) {
    unsigned s = S_Between * Pair_Count;
    int n = 0;
    for (;;) {
        p = _Run_Pairs(p, &s);
        // A byte of the pair stops the steps: the two one at a time.
        unsigned state = s / Pair_Count;
        for (int k = 0; k < 2; k++, p++) {
            const int c = Tables.byte_class[*p];
            const unsigned after = Tables.step[state][c];
            if (after == S_Unsure)
                return -1;
            if (after == S_Nul) // the end when the last entry is whole there
                return p == end && n == count && Tables.step[state][C_Blank] == S_Between ? n : -1;
            if (after == S_Entry) {
                if (n == count) // what follows the last entry is not read
                    return n;
                if (c != C_Digit)
                    return -1;
                starts[n++] = (int)(p - text);
                state = S_Id;
                continue;
            }
            state = after;
        }
        s = state * Pair_Count;
    }
}

// Scans text (size bytes, two 0 after them) as count entries.
Scan_Result _Scan_Entries(const unsigned char *text, size_t size, const Catalogue_Entry *sought) {
    Scan_Result result = {false, -1};
    const unsigned char *p = text, *end = text + size;
    unsigned count = 0;
    while (Tables.byte_class[*p] == C_Blank)
        p++;
    if (!_Scan_Whole(p, end, &count))
        return result;
    // An entry takes 36 bytes at least (18 words and their blanks): more entries than that
    // are a file shorter than its count.
    if (count > size / 36 + 1)
        return result;
    int *starts = (int *)Require_Block(
        Mem_Malloc(__FILE__, __LINE__, "catalogue", (size_t)count * 2 * sizeof(int)));
    int *ids = starts + count;
    const int n = _Scan_Steps(text, p, end, (int)count, starts);
    for (int i = 0; i < n; i++) {
        unsigned id = 0;
        for (const unsigned char *q = text + starts[i]; *q >= '0' && *q <= '9'; q++)
            id = id * 10 + (unsigned)(*q - '0');
        ids[i] = (int)id;
    }
    int earlier = 0;
    result.sure = n == (int)count && _First_Repeated_Id(ids, n, &earlier) < 0;
    for (int i = 0; result.sure && i < n && result.sought_at < 0; i++) {
        if (sought->id != 0) {
            if (ids[i] == sought->id)
                result.sought_at = starts[i];
            continue;
        }
        // The designation as the reader compares it, in capitals.
        const char *names[3] = {sought->profile_name, sought->connection_type, sought->bolt_size};
        const size_t sizes[3] = {sizeof sought->profile_name, sizeof sought->connection_type,
                                 sizeof sought->bolt_size};
        const unsigned char *q = text + starts[i];
        bool same = true;
        for (int k = 0; k < 3 && same; k++) {
            while (Tables.byte_class[*q] != C_Blank)
                q++;
            while (Tables.byte_class[*q] == C_Blank)
                q++;
            const size_t length = strnlen(names[k], sizes[k]);
            for (size_t j = 0; j < length && same; j++)
                same = toupper(q[j]) == (unsigned char)names[k][j];
            same = same && Tables.byte_class[q[length]] == C_Blank;
        }
        if (same)
            result.sought_at = starts[i];
    }
    Mem_Free(__FILE__, __LINE__, "catalogue", starts);
    return result;
}

// The file's text in memory with two 0 after it, up to a DOS end-of-file byte; its size in
// size. Null when it is larger than Scan_Max or cannot be read so.
unsigned char *_Read_Text(FILE *file, size_t *size) {
    size_t capacity = 32768, length = 0;
    unsigned char *text = nullptr;
    for (;;) {
        text = (unsigned char *)Require_Block(
            Mem_Realloc(__FILE__, __LINE__, "catalogue", text, capacity + 2));
        length += fread(text + length, 1, capacity - length, file);
        if (length < capacity || capacity >= Scan_Max)
            break;
        capacity *= 2;
    }
    if (length == capacity || ferror(file)) {
        Mem_Free(__FILE__, __LINE__, "catalogue", text);
        return nullptr;
    }
    if (const void *stop = memchr(text, End_Of_Text, length))
        length = (size_t)((const unsigned char *)stop - text);
    text[length] = text[length + 1] = '\0';
    *size = length;
    return text;
}

// The read up to one entry by the scan: 0 with the entry sought (none when the file lacks
// it) when the scan is sure of the whole file, else 1.
int _Scan_For(FILE *file, const Catalogue_Entry *sought, Catalogue_Entry **read, int *read_count) {
    size_t size = 0;
    unsigned char *text = _Read_Text(file, &size);
    if (!text)
        return 1;
    const Scan_Result scan = _Scan_Entries(text, size, sought);
    Mem_Free(__FILE__, __LINE__, "catalogue", text);
    if (!scan.sure)
        return 1;
    if (scan.sought_at < 0) {
        *read = nullptr;
        *read_count = 0;
        return 0;
    }
    Catalogue_Entry *entry = (Catalogue_Entry *)Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "catalogue", 1, sizeof(Catalogue_Entry)));
    Word_Reader reader;
    reader.file = file;
    bool taken = fseek(file, scan.sought_at, SEEK_SET) == 0 && _Next_Word(&reader) &&
                 _Read_Catalogue_Entry(&reader, entry) == 0;
    if (taken) {
        Upper_Case_String(entry->profile_name);
        Upper_Case_String(entry->connection_type);
        Upper_Case_String(entry->bolt_size);
        taken = _Is_Sought(entry, sought);
    }
    // The scan and the words disagree only when the file changed between them: it is read
    // again as words.
    if (!taken) {
        Clear_Read_Reason(&Failure);
        Mem_Free(__FILE__, __LINE__, "catalogue", entry);
        return 1;
    }
    *read = entry;
    *read_count = 1;
    return 0;
}

} // namespace

// The entry sought alone of the entries read (none when they lack it); the rest are freed.
static void _Keep_Sought(const Catalogue_Entry *sought, Catalogue_Entry **entries, int *count) {
    int found = 0;
    while (found < *count && !_Is_Sought(&(*entries)[found], sought))
        found++;
    if (found == *count) {
        Mem_Free(__FILE__, __LINE__, "catalogue", *entries);
        *entries = nullptr;
        *count = 0;
        return;
    }
    (*entries)[0] = (*entries)[found];
    *entries = (Catalogue_Entry *)Require_Block(
        Mem_Realloc(__FILE__, __LINE__, "catalogue", *entries, sizeof(Catalogue_Entry)));
    *count = 1;
}

// The file holds the number of entries and then the entries, each of 18 words, read as
// values separated by white space wherever the lines break; anything after the last entry
// is not read. A missing file, a count that is not a whole number above 0, an entry that is
// not whole or holds a value outside its field, or an id given twice keeps the catalogue
// read before (or none), with the reason. With an entry sought (null: none), the whole file
// is checked as well, but only that entry is held. The caller tells the user; this reader
// shows nothing.
static int _Read_Catalogue_File(const Catalogue_Entry *sought) {
    Clear_Read_Reason(&Failure);
    open_error = -1;
    const char *directory = CurOb_Privat_Datapath();
    if (!directory)
        return 1;
    char path[PATH_SIZE];
    open_error = ENAMETOOLONG;
    if (Join_Path(path, sizeof path, directory, "EC3_TypV.dat") != 0)
        return 1;

    errno = 0;
    FILE *file = OS_Open_Regular_File(path);
    open_error = file ? 0 : errno;
    if (!file)
        return 1;
    int read_count = 0;
    Catalogue_Entry *entries = nullptr;
    int failed = sought ? _Scan_For(file, sought, &entries, &read_count) : 1;
    if (failed) {
        rewind(file);
        Word_Reader reader;
        reader.file = file;
        long long count = 0;
        failed = _Read_Whole(&reader, {"count", "Anzahl"}, 1, INT_MAX, &count);
        if (!failed)
            failed = _Read_Entries(&reader, (int)count, &entries);
        if (!failed) {
            read_count = (int)count;
            if (sought)
                _Keep_Sought(sought, &entries, &read_count);
        }
    }
    fclose(file);
    if (failed)
        return 1;

    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = entries;
    catalogue_count = read_count;
    catalogue_held = true;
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

// Whether two name fields of size bytes hold the same text, letter for letter: the entries
// hold their names in capitals, and a pattern in other letters is not theirs.
static bool _Equal_Letter_For_Letter(const char *a, const char *b, size_t size) {
    return strncmp(a, b, size) == 0;
}

// Whether an entry differs from the pattern in the text the criterion names.
static bool _Differs(const Catalogue_Entry *entry, const Catalogue_Entry *pattern, int criterion) {
    if (criterion == CATALOGUE_MATCH_TYPE)
        return !_Equal_Letter_For_Letter(entry->connection_type, pattern->connection_type,
                                         sizeof pattern->connection_type);
    return !_Equal_Letter_For_Letter(entry->bolt_size, pattern->bolt_size,
                                     sizeof pattern->bolt_size);
}

int Find_Catalogue_Id(const Catalogue_Entry *pattern) {
    for (int i = 0; pattern && i < catalogue_count; i++) {
        const Catalogue_Entry &e = catalogue[i];
        if (_Equal_Letter_For_Letter(e.profile_name, pattern->profile_name,
                                     sizeof e.profile_name) &&
            _Equal_Letter_For_Letter(e.connection_type, pattern->connection_type,
                                     sizeof e.connection_type) &&
            _Equal_Letter_For_Letter(e.bolt_size, pattern->bolt_size, sizeof e.bolt_size))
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
        if (_Equal_Letter_For_Letter(catalogue[i].profile_name, pattern->profile_name,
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
    Clear_Read_Reason(&Failure);
    open_error = 0;
    read_failed = false;
    Mem_Free(__FILE__, __LINE__, "catalogue", catalogue);
    catalogue = nullptr;
    catalogue_count = 0;
    catalogue_held = false;
    memset(hit_list, 0, sizeof hit_list);
}
