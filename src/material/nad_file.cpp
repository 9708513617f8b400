// National-annex files.
#include "material/nad_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "base/number_words.h"
#include "base/numeric.h"
#include "base/safe_save.h"
#include "base/small_services.h"
#include "base/text_stream.h"
#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "material/nad_section_out.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

static const char *const Markers[6] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// Writes one block's section content (after its marker line); the result of its writer,
// negative when a write failed.
static int _Write_Section(FILE *f, int i, const NAD_Record *r) {
    switch (i) {
    case 0:
        return Write_EC0_Section(f, &r->ec0);
    case 1:
        return Write_EC2_Parameters(f, &r->ec2) == 0 ? 0 : -1;
    case 2:
        return Write_EC3_Parameters(f, &r->ec3);
    case 3:
        return Write_EC5_Parameters(f, &r->ec5);
    case 4:
        return Write_EC6_Parameters(f, &r->ec6);
    default:
        return Write_EC9_Parameters(f, &r->ec9);
    }
}

// Writes the whole set: version line, header, and one section per block in the
// order EN 1990, 1992, 1993, 1995, 1996, 1999. 0 on success.
int Write_NAD_File(FILE *f, const NAD_Record *r) {
    if (!f || !r)
        return 1;
    int n = fprintf(f, "NAD/Version 1\n\n");
    if (n >= 0)
        n = fprintf(f, " %d «%s» %d\n", r->number, r->name, r->variant);
    for (int i = 0; i < 6 && n >= 0; i++) {
        n = fprintf(f, "\n\n%s\n", Markers[i]);
        if (n >= 0)
            n = _Write_Section(f, i, r);
    }
    if (n < 0 || ferror(f))
        return 1;
    return 0;
}

// Whether every number of the blocks a set file carries is finite: fscanf takes "nan",
// "inf" and numbers beyond a double's range, and one such partial factor would turn
// every resistance computed with it into nonsense.
static bool _Blocks_Finite(const NAD_Record *r) {
    const EC0_Parameters &ec0 = r->ec0;
    const double *x = &ec0.gamma_persistent[0][0];
    size_t n =
        (sizeof(EC0_Parameters) - offsetof(EC0_Parameters, gamma_persistent)) / sizeof(double);
    for (size_t i = 0; i < n; i++)
        if (!std::isfinite(x[i]))
            return false;
    const EC2_Parameters &ec2 = r->ec2;
    x = ec2.c_min_dur;
    n = (offsetof(EC2_Parameters, r_inf) + sizeof ec2.r_inf - offsetof(EC2_Parameters, c_min_dur)) /
        sizeof(double);
    for (size_t i = 0; i < n; i++)
        if (!std::isfinite(x[i]))
            return false;
    const EC3_1_Parameters &a = r->ec3.ec3_1;
    const EC3_8_Parameters &b = r->ec3.ec3_8;
    const EC5_Parameters &t = r->ec5;
    for (size_t i = 0; i < 5; i++)
        for (size_t j = 0; j < 3; j++)
            if (!std::isfinite(t.k_mod[i][j]))
                return false;
    const EC6_Parameters &m = r->ec6;
    const EC9_Parameters &u = r->ec9;
    return All_Finite({ec2.extra_value_1, ec2.extra_value_2, a.gamma_M0, a.gamma_M1, a.gamma_M2,
                       a.gamma_M0_acc, a.gamma_M1_acc}) &&
           All_Finite(
               {a.gamma_M2_acc, a.gamma_M_fi, a.lambda_LT_0, a.beta, a.f, a.k_c, b.gamma_M3}) &&
           All_Finite({b.gamma_M4, b.gamma_M5, b.gamma_M6_ser, b.gamma_M7, b.gamma_M3_ser, b.eta,
                       b.gamma_Mf_dt_low}) &&
           All_Finite({b.gamma_Mf_sl_low, b.gamma_Mf_dt_high, b.gamma_Mf_sl_high, b.gamma_M_ser}) &&
           All_Finite({t.gamma_M_lvl, t.gamma_M_particle, t.gamma_M_hard_fibre,
                       t.gamma_M_medium_fibre, t.gamma_M_mdf, t.gamma_M_soft_fibre,
                       t.gamma_M_connections}) &&
           All_Finite({t.gamma_M_nail_plates, t.gamma_M_steel, t.gamma_M_gypsum, t.gamma_M_solid,
                       t.gamma_M_glulam, t.gamma_M_acc, t.gamma_M_fire}) &&
           All_Finite({t.k_def[0], t.k_def[1], t.k_def[2], t.w_inst_limit, t.w_inst_limit_cant,
                       t.w_fin_limit, t.w_fin_limit_cant}) &&
           All_Finite({t.w_net_fin_limit, t.w_net_fin_limit_cant, t.k_cr_solid, t.k_cr_other,
                       t.k_shape_factor, t.k_shape_max, t.nci_633_factor}) &&
           All_Finite({t.gamma_M_clt}) &&
           All_Finite({m.gamma_M, m.gamma_M_acc, m.gamma_M_seis, m.gamma_M_ser, u.gamma_M0,
                       u.gamma_M1, u.gamma_M2}) &&
           All_Finite({u.gamma_Mp, u.gamma_Mw, u.gamma_Ms_ser, u.gamma_Ms_ult, u.gamma_Ma,
                       u.gamma_Mp_ser, u.C});
}

// The material partial factors of the metal blocks must lie within
// [PARTIAL_FACTOR_MIN, PARTIAL_FACTOR_MAX]: a finite 0 gave "M_y,max = inf kNm" and
// "max U = -nan", a tiny one resistances without bound. Every annex value of EN 1993 and
// EN 1999 lies within 1.0 .. 3.0 (the adhesive joints' gamma_Ma is the 3.0); of EN 1992
// the concrete's persistent gamma_c, which the base plate's concrete takes, is checked
// too (its accidental and serviceability factors may lawfully be 1.0 or less).
static const double PARTIAL_FACTOR_MIN = 1.0, PARTIAL_FACTOR_MAX = 3.0;

// Why the last set read was refused; empty after a sound one. The path of the last Load_NAD;
// empty when none could be formed.
static NAD_Read_Failure_Texts Failure;
static char Load_Path[NAD_PATH_SIZE];

const NAD_Read_Failure_Texts *Get_NAD_Read_Failure_Texts(void) {
    return &Failure;
}

const char *Get_NAD_Read_Failure(void) {
    return Failure.english;
}

static void _Clear_Failure(void) {
    Failure.english[0] = Failure.german[0] = Failure.list[0] = '\0';
    Failure.open_error = 0;
}

// One reason in its three forms; a German text without mark-up serves the list too.
static void _Fail(const char *english, const char *german, const char *list = nullptr) {
    snprintf(Failure.english, sizeof Failure.english, "%s", english);
    snprintf(Failure.german, sizeof Failure.german, "%s", german);
    snprintf(Failure.list, sizeof Failure.list, "%s", list ? list : german);
}

static bool _Partial_Factors_Sane(const NAD_Record *r) {
    const EC3_1_Parameters &a = r->ec3.ec3_1;
    const EC3_8_Parameters &b = r->ec3.ec3_8;
    const EC9_Parameters &u = r->ec9;
    const EC2_Parameters &c = r->ec2;
    // The standard, the subscript of gamma, and what tells factors of one subscript apart.
    const struct {
        const char *standard, *subscript, *english, *german;
        double value;
    } factors[] = {
        {"EN 1993", "M0", "", "", a.gamma_M0},
        {"EN 1993", "M1", "", "", a.gamma_M1},
        {"EN 1993", "M2", "", "", a.gamma_M2},
        {"EN 1993", "M0", " (accidental)", " (außergewöhnlich)", a.gamma_M0_acc},
        {"EN 1993", "M1", " (accidental)", " (außergewöhnlich)", a.gamma_M1_acc},
        {"EN 1993", "M2", " (accidental)", " (außergewöhnlich)", a.gamma_M2_acc},
        {"EN 1993", "M,fi", "", "", a.gamma_M_fi},
        {"EN 1993", "M3", "", "", b.gamma_M3},
        {"EN 1993", "M4", "", "", b.gamma_M4},
        {"EN 1993", "M5", "", "", b.gamma_M5},
        {"EN 1993", "M6,ser", "", "", b.gamma_M6_ser},
        {"EN 1993", "M7", "", "", b.gamma_M7},
        {"EN 1993", "M3,ser", "", "", b.gamma_M3_ser},
        {"EN 1993", "Mf", " (damage tolerant, low)", " (Schadenstoleranz, geringe Folgen)",
         b.gamma_Mf_dt_low},
        {"EN 1993", "Mf", " (safe life, low)", " (Sicherheit, geringe Folgen)", b.gamma_Mf_sl_low},
        {"EN 1993", "Mf", " (damage tolerant, high)", " (Schadenstoleranz, hohe Folgen)",
         b.gamma_Mf_dt_high},
        {"EN 1993", "Mf", " (safe life, high)", " (Sicherheit, hohe Folgen)", b.gamma_Mf_sl_high},
        {"EN 1993", "M,ser", "", "", b.gamma_M_ser},
        {"EN 1999", "M0", "", "", u.gamma_M0},
        {"EN 1999", "M1", "", "", u.gamma_M1},
        {"EN 1999", "M2", "", "", u.gamma_M2},
        {"EN 1999", "Mp", "", "", u.gamma_Mp},
        {"EN 1999", "Mw", "", "", u.gamma_Mw},
        {"EN 1999", "Ms,ser", "", "", u.gamma_Ms_ser},
        {"EN 1999", "Ms,ult", "", "", u.gamma_Ms_ult},
        {"EN 1999", "Ma", "", "", u.gamma_Ma},
        {"EN 1999", "Mp,ser", "", "", u.gamma_Mp_ser},
        {"EN 1992", "c", "", "", c.gamma_c[0]},
    };
    for (const auto &f : factors)
        if (!(f.value >= PARTIAL_FACTOR_MIN && f.value <= PARTIAL_FACTOR_MAX)) {
            char english[200], german[200], list[240];
            snprintf(english, sizeof english, "%s gamma_%s%s = %g is not within %.1f to %.1f",
                     f.standard, f.subscript, f.english, f.value, PARTIAL_FACTOR_MIN,
                     PARTIAL_FACTOR_MAX);
            snprintf(german, sizeof german,
                     "%s: gamma_%s%s = %g liegt nicht zwischen %.1f und %.1f", f.standard,
                     f.subscript, f.german, f.value, PARTIAL_FACTOR_MIN, PARTIAL_FACTOR_MAX);
            // The list font draws this byte as gamma.
            snprintf(list, sizeof list, "%s: └╬\\%s╬r%s = %g liegt nicht zwischen %.1f und %.1f",
                     f.standard, f.subscript, f.german, f.value, PARTIAL_FACTOR_MIN,
                     PARTIAL_FACTOR_MAX);
            _Fail(english, german, list);
            return false;
        }
    return true;
}

// The switches of the EN 1993 block take the values of their lists only: the three flags of
// EN 1993-1-1 6.3.2 0 or 1, the note by which EN 1993-1-5 takes shear lag 2 or 3.
static bool _EC3_Switches_Sane(const NAD_Record *r) {
    const EC3_1_Parameters &a = r->ec3.ec3_1;
    const struct {
        const char *name;
        int value, low, high;
    } switches[] = {
        {"modification of chi_LT", a.modification_general, 0, 1},
        {"f given", a.f_given, 0, 1},
        {"k_c from Table 6.6", a.k_c_from_table, 0, 1},
        {"shear-lag note", r->ec3.ec3_8.shear_lag_note, 2, 3},
    };
    for (const auto &s : switches)
        if (s.value < s.low || s.value > s.high) {
            char english[200], german[200];
            snprintf(english, sizeof english, "EN 1993 %s = %d is not %d or %d", s.name, s.value,
                     s.low, s.high);
            snprintf(german, sizeof german, "EN 1993: %s = %d ist nicht %d oder %d", s.name,
                     s.value, s.low, s.high);
            _Fail(english, german);
            return false;
        }
    return true;
}

// Where a number that is not finite stands in the blocks: its line (from 1) and its word as
// written (cut to fit, with "..."), or 0. The words after the header are read as the block
// readers read numbers, so "nan", "inf" and 1e999 are found; the header's name is not looked at.
static int _Non_Finite_Word(FILE *f, char *word, size_t size) {
    rewind(f);
    char *text = nullptr;
    size_t capacity = 0;
    int line = 0, found = 0;
    bool blocks = false;
    while (!found && getline(&text, &capacity, f) != -1) {
        line++;
        blocks = blocks || text[0] == '#';
        for (char *p = text; blocks && *p && !found;) {
            while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
                p++;
            char *start = p;
            while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
                p++;
            char *end = start;
            const double value = p > start ? strtod(start, &end) : 0.0;
            if (end > start && !std::isfinite(value)) {
                const int length = (int)(p - start), room = (int)size - 4;
                snprintf(word, size, "%.*s%s", length <= room ? length : room, start,
                         length <= room ? "" : "...");
                found = line;
            }
        }
    }
    free(text);
    return found;
}

static void _Fail_Not_Finite(FILE *f) {
    char word[24], english[200], german[200];
    const int line = _Non_Finite_Word(f, word, sizeof word);
    if (line == 0) {
        _Fail("a value is not a finite number", "ein Wert ist keine endliche Zahl");
        return;
    }
    snprintf(english, sizeof english, "line %d: %s is not a finite number", line, word);
    snprintf(german, sizeof german, "Zeile %d: %s ist keine endliche Zahl", line, word);
    _Fail(english, german);
}

// The file's text as lines of words, split once for every section: a word is a run of
// characters other than white space (isspace, so a CR of a Windows line end is none).
namespace {

struct File_Word {
    const char *text;
    int length;
};

struct File_Line {
    int number;     // from 1
    long end;       // offset after the line's line feed
    int first;      // index of its first word
    int count;      // its words
    bool marker;    // begins with '#'
};

struct File_Text {
    std::string bytes;
    std::vector<File_Word> words;
    std::vector<File_Line> lines;
};

// The characters a word's scan stops at, looked up (a set file is split byte by byte): white
// space as the readers take it, a NUL (the text's end, or a NUL in the file, then looked at
// again) and the upper half, where isspace decides.
struct Word_Stops {
    bool stop[256] = {};
    constexpr Word_Stops() {
        for (unsigned char c : {' ', '\n', '\t', '\r', '\v', '\f', '\0'})
            stop[c] = true;
        for (int c = 0x80; c < 256; c++)
            stop[c] = true;
    }
};
constexpr Word_Stops Word_Stop_Table;

inline bool _Space(unsigned char c) {
    return c < 0x80 ? c != 0 && Word_Stop_Table.stop[c] : isspace(c) != 0;
}

// The whole file from its start (the stream's place is not kept).
void _Split_File(FILE *f, File_Text *t) {
    rewind(f);
    char buffer[8192];
    size_t got;
    t->bytes.reserve(sizeof buffer);
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0)
        t->bytes.append(buffer, got);
    clearerr(f);
    const char *p = t->bytes.data(), *end = p + t->bytes.size();
    // Room for the words and lines of a set as its writer writes it (about 6 and 17
    // characters each), so that neither grows while the file is split.
    t->words.reserve(t->bytes.size() / 4);
    t->lines.reserve(t->bytes.size() / 12);
    int number = 0;
    while (p < end) {
        File_Line line{++number, 0, (int)t->words.size(), 0, *p == '#'};
        const char *feed = (const char *)memchr(p, '\n', (size_t)(end - p));
        const char *stop = feed ? feed : end;
        while (p < stop) {
            if (_Space((unsigned char)*p)) {
                p++;
                continue;
            }
            // The line ends at its line feed, the text at its NUL: the scan stops there.
            const char *start = p;
            for (;;) {
                while (!Word_Stop_Table.stop[(unsigned char)*p])
                    p++;
                if (p >= stop || _Space((unsigned char)*p))
                    break;
                p++; // a NUL or a character of the upper half within the word
            }
            t->words.push_back({start, (int)(p - start)});
            line.count++;
        }
        if (p < end)
            p++; // the line feed
        line.end = (long)(p - t->bytes.data());
        t->lines.push_back(line);
    }
}

} // namespace

// Where each section begins: the offset after the first line of the file that begins with
// its marker, as a search from the top (Find_Keyword_Line) finds it, or -1 without one, and
// the index of that marker line.
static void _Find_Section_Starts(const File_Text &t, long starts[6], int lines[6]) {
    for (int i = 0; i < 6; i++)
        starts[i] = -1, lines[i] = -1;
    for (size_t k = 0; k < t.lines.size(); k++) {
        const File_Line &line = t.lines[k];
        if (!line.marker)
            continue;
        const long begin = k == 0 ? 0 : t.lines[k - 1].end;
        for (int i = 0; i < 6; i++) {
            const size_t n = strlen(Markers[i]);
            if (starts[i] < 0 && line.end - begin >= (long)n &&
                memcmp(t.bytes.data() + begin, Markers[i], n) == 0) {
                starts[i] = line.end;
                lines[i] = (int)k;
            }
        }
    }
}

// The sections whose values the computation takes: EN 1992 (the concrete under a
// compressed T-stub or base plate), EN 1993 (every steel check) and EN 1999 (the factors of
// an aluminium part). A set without one of them would be computed with the built-in values
// of that block under the set's name. The other sections are carried and printed only.
static const bool Section_Needed[6] = {false, true, true, false, false, true};

// The lines with words of the section whose marker line has index marker, up to the next
// line that begins with '#' or the end of the file (to_end).
static std::vector<const File_Line *> _Section_Lines(const File_Text &t, int marker,
                                                     bool *to_end) {
    std::vector<const File_Line *> lines;
    *to_end = true;
    for (size_t k = (size_t)marker + 1; k < t.lines.size(); k++) {
        if (t.lines[k].marker) {
            *to_end = false;
            break;
        }
        if (t.lines[k].count > 0)
            lines.push_back(&t.lines[k]);
    }
    return lines;
}

// The section as the block's writer writes the values read, in the layout of version (of
// version_2 for the second record of EN 1993).
static void _Written_Words(int i, const NAD_Record *r, int version, int version_2,
                           Section_Words *words) {
    Section_Out out;
    out.words = words;
    out.version = version;
    out.version_2 = version_2;
    switch (i) {
    case 0:
        Write_EC0_Section_To(&out, &r->ec0);
        break;
    case 1:
        Write_EC2_Section_To(&out, &r->ec2);
        break;
    case 2:
        Write_EC3_Section_To(&out, &r->ec3);
        break;
    case 3:
        Write_EC5_Section_To(&out, &r->ec5);
        break;
    case 4:
        Write_EC6_Section_To(&out, &r->ec6);
        break;
    default:
        Write_EC9_Section_To(&out, &r->ec9);
        break;
    }
}

// The version of the EN 1993 section's second record: the first word after its title line.
static int _EC3_8_Version(const File_Text &t, const std::vector<const File_Line *> &lines) {
    for (size_t k = 0; k + 1 < lines.size(); k++) {
        const File_Word &w = t.words[(size_t)lines[k]->first];
        if (w.length == 5 && memcmp(w.text, "EC3-8", 5) == 0) {
            const File_Word &n = t.words[(size_t)lines[k + 1]->first];
            long long v;
            return Parse_Whole_Word(n.text, (size_t)n.length, &v) && v >= 0 &&
                           v < EC3_PARAMETERS_VERSION
                       ? (int)v
                       : SECTION_CURRENT;
        }
    }
    return SECTION_CURRENT;
}

static std::string _Word_Text(const File_Word &w) {
    return std::string(w.text, (size_t)w.length);
}

// The version a section carries where its writer writes it: EN 1990 after the 40 lines of
// the building values, EN 1992 on line 8, the others first (EN 1993 after its title line). SECTION_CURRENT when the section is of the current
// version (or no version can be told there: the check of the current layout then names
// what stands wrong); an older version, or SECTION_NO_VERSION for an EN 1990 section of the
// oldest form (its 40 lines, nothing after them).
static int _Section_Version(int i, const File_Text &t,
                            const std::vector<const File_Line *> &lines) {
    auto version_at = [&](size_t line, long long *value) {
        if (line >= lines.size())
            return false;
        const File_Word &w = t.words[(size_t)lines[line]->first];
        return Parse_Whole_Word(w.text, (size_t)w.length, value);
    };
    long long v;
    switch (i) {
    case 0: {
        enum { Version_Line = 4 * EC0_BUILDING_ROWS + EC0_PSI_BUILDING_ROWS };
        if (lines.size() == Version_Line)
            return SECTION_NO_VERSION;
        return version_at(Version_Line, &v) && v >= 0 && v < EC0_PARAMETERS_VERSION
                   ? (int)v
                   : SECTION_CURRENT;
    }
    case 1:
        return version_at(7, &v) && v >= 0 && v < EC2_PARAMETERS_VERSION ? (int)v
                                                                           : SECTION_CURRENT;
    case 2: // the first record's version; the second's is _EC3_8_Version
        return version_at(1, &v) && v >= 0 && v < EC3_PARAMETERS_VERSION ? (int)v
                                                                           : SECTION_CURRENT;
    case 3:
        return version_at(0, &v) && v >= 0 && v < EC5_PARAMETERS_VERSION ? (int)v
                                                                           : SECTION_CURRENT;
    case 4:
        return version_at(0, &v) && v >= 0 && v < EC6_PARAMETERS_VERSION ? (int)v
                                                                           : SECTION_CURRENT;
    default:
        return version_at(0, &v) && v >= 0 && v < EC9_PARAMETERS_VERSION ? (int)v
                                                                           : SECTION_CURRENT;
    }
}

// A word as written for a reason: cut to fit, with "...".
static std::string _As_Written(const std::string &word) {
    return word.size() <= 24 ? word : word.substr(0, 21) + "...";
}

static void _Fail_At(int line, size_t position, const std::string &word, const char *english,
                     const char *german) {
    char e[200], g[200];
    const std::string text = _As_Written(word);
    snprintf(e, sizeof e, "line %d, number %zu: \"%s\" %s", line, position + 1, text.c_str(),
             english);
    snprintf(g, sizeof g, "Zeile %d, Zahl %zu: \"%s\" %s", line, position + 1, text.c_str(),
             german);
    _Fail(e, g);
}

static void _Fail_Section(int i, const char *english, const char *german) {
    char e[200], g[200];
    snprintf(e, sizeof e, english, Markers[i]);
    snprintf(g, sizeof g, german, Markers[i]);
    _Fail(e, g);
}

// Whether word is a number as a whole: a whole one (an optional sign and digits) when whole,
// else what strtod takes, finite; its value into value.
static bool _Number_Word(const std::string &word, bool whole, double *value) {
    const char *text = word.c_str(), *digits = text + (text[0] == '+' || text[0] == '-');
    if (whole && (!*digits || strspn(digits, "0123456789") != strlen(digits)))
        return false;
    char *end = nullptr;
    *value = strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(*value);
}

// One word of a section against the word the writer writes in its place: a title word must
// be the same; a number of the writer's "%d" must be a whole number of the same value, one of
// its "%lf" or "%.2f" a number that the writer writes as it (the values read are the values
// written, so a word that was read as something else, or cut short, is found).
static bool _Word_Sound(const std::string &word, const std::string &written, int line,
                        size_t position) {
    double expected;
    if (!_Number_Word(written, false, &expected)) {
        if (word == written)
            return true;
        char e[200], g[200];
        snprintf(e, sizeof e, "stands where \"%s\" belongs", written.c_str());
        snprintf(g, sizeof g, "steht, wo \"%s\" hingehört", written.c_str());
        _Fail_At(line, position, word, e, g);
        return false;
    }
    const size_t point = written.find('.');
    const bool whole = point == std::string::npos;
    double value;
    if (!_Number_Word(word, whole, &value)) {
        if (whole)
            _Fail_At(line, position, word, "is not a whole number", "ist keine ganze Zahl");
        else
            _Fail_At(line, position, word, "is not a number", "ist keine Zahl");
        return false;
    }
    // Half a unit of the writer's last digit, and a little for the rounding of a tie.
    const double half = whole ? 0.0 : 0.5 * pow(10.0, -(double)(written.size() - point - 1));
    if (fabs(value - expected) > half * (1.0 + 1e-9) + 1e-12 * fabs(expected)) {
        _Fail_At(line, position, word, "is beyond what its field holds",
                 "liegt außerhalb dessen, was sein Feld fasst");
        return false;
    }
    return true;
}

// The text the writer writes for a word, for a reason and for the comparison of a word that
// is not the value read.
static std::string _Written_Text(const Section_Word &w) {
    char text[400];
    switch (w.kind) {
    case Section_Word::Title:
        return std::string(w.text, (size_t)w.length);
    case Section_Word::Whole:
        snprintf(text, sizeof text, "%.0f", w.value);
        return text;
    default:
        snprintf(text, sizeof text, "%.*f", w.places, w.value);
        return text;
    }
}

// One word of the file against the word the writer writes in its place (_Word_Sound): a word
// that is the value read, as a number of the writer's form, is sound without printing it.
// values false: an older version's layout, whose form alone is compared (the reader of an
// older version may change a value it read).
static bool _Word_Matches(const File_Word &word, const Section_Word &written, int line,
                          size_t position, bool values) {
    switch (written.kind) {
    case Section_Word::Any:
        return true;
    case Section_Word::Title:
        if (word.length == written.length && memcmp(word.text, written.text, (size_t)word.length) == 0)
            return true;
        break;
    case Section_Word::Whole: {
        long long value;
        if (Parse_Whole_Word(word.text, (size_t)word.length, &value) &&
            (!values || (double)value == written.value))
            return true;
        break;
    }
    case Section_Word::Decimal: {
        double value;
        if ((Parse_Plain_Decimal(word.text, (size_t)word.length, &value) ||
             Parse_Decimal_Word(word.text, (size_t)word.length, &value)) &&
            (!values || value == written.value))
            return true;
        break;
    }
    }
    if (!values && written.kind != Section_Word::Title) {
        // The form only: the messages of _Word_Sound for a word of no number's form.
        const std::string text = _Word_Text(word);
        if (written.kind == Section_Word::Whole)
            _Fail_At(line, position, text, "is not a whole number", "ist keine ganze Zahl");
        else
            _Fail_At(line, position, text, "is not a number", "ist keine Zahl");
        return false;
    }
    return _Word_Sound(_Word_Text(word), _Written_Text(written), line, position);
}

// Whether the section's lines stand as the writer writes them, word for word: no word
// missing, none left over, each one a number as a whole of the writer's form (and, when
// values, the value read). The reason of a refusal names the line, the word's place on it
// and the word as written; a section cut short by the end of the file, the section.
static bool _Lines_Sound(int i, const File_Text &t, const std::vector<const File_Line *> &lines,
                         bool to_end, const Section_Words &written, bool values, bool failed) {
    const size_t written_lines = written.line_starts.size();
    auto written_count = [&](size_t k) {
        const size_t end =
            k + 1 < written_lines ? (size_t)written.line_starts[k + 1] : written.words.size();
        return end - (size_t)written.line_starts[k];
    };
    for (size_t k = 0; k < lines.size() && k < written_lines; k++) {
        const File_Line &line = *lines[k];
        const size_t a = (size_t)line.count, b = written_count(k);
        const File_Word *words = &t.words[(size_t)line.first];
        const Section_Word *expected = &written.words[(size_t)written.line_starts[k]];
        for (size_t j = 0; j < a && j < b; j++)
            if (!_Word_Matches(words[j], expected[j], line.number, j, values))
                return false;
        if (a > b) {
            _Fail_At(line.number, b, _Word_Text(words[b]), "is left over", "ist überzählig");
            return false;
        }
        if (a < b && !(to_end && k + 1 == lines.size())) {
            char e[200], g[200];
            snprintf(e, sizeof e, "line %d: number %zu of %zu is missing", line.number, a + 1, b);
            snprintf(g, sizeof g, "Zeile %d: die Zahl %zu von %zu fehlt", line.number, a + 1, b);
            _Fail(e, g);
            return false;
        }
    }
    if (lines.size() > written_lines) {
        const File_Line &extra = *lines[written_lines];
        _Fail_At(extra.number, 0, _Word_Text(t.words[(size_t)extra.first]), "is left over",
                 "ist überzählig");
        return false;
    }
    if (failed || lines.size() < written_lines ||
        (!lines.empty() && (size_t)lines.back()->count < written_count(lines.size() - 1))) {
        _Fail_Section(i, "the section %s ends before its last value",
                      "der Abschnitt %s endet vor seinem letzten Wert");
        return false;
    }
    return true;
}

// Whether section i, read into r by its reader (failed: the reader's result), stands whole in
// the file. Its version is taken where its writer writes it. A section of the current
// version must stand line by line as the writer writes the values read (those its reader
// read, when it could not read to the end). A section of an older version (either record of EN 1993)
// must stand line by line as that version's writer wrote it, each word of its form (its
// reader may change a value it read).
static bool _Section_Sound(const File_Text &t, int i, int marker_line, const NAD_Record *r,
                           bool failed) {
    bool to_end;
    const std::vector<const File_Line *> lines = _Section_Lines(t, marker_line, &to_end);
    const int version = _Section_Version(i, t, lines);
    const int version_2 = i != 2 ? SECTION_CURRENT : _EC3_8_Version(t, lines);
    const bool current = version == SECTION_CURRENT && version_2 == SECTION_CURRENT;
    Section_Words written;
    size_t file_words = 0;
    for (const File_Line *line : lines)
        file_words += (size_t)line->count;
    written.words.reserve(file_words + 16);
    written.line_starts.reserve(lines.size() + 4);
    _Written_Words(i, r, version, version_2, &written);
    return _Lines_Sound(i, t, lines, to_end, written, current, failed);
}

// One number of the header as a whole word within the range of an int: 1 when read, else 0
// with the reason (what, as the reason names it, in English and German).
static int _Read_Header_Number(FILE *f, int *value, const char *english, const char *german) {
    long long read;
    char text[28];
    const int got = Read_Whole_Number(f, &read, text, sizeof text);
    if (got == NUMBER_READ && read >= -INT_MAX && read <= INT_MAX) {
        *value = (int)read;
        return 1;
    }
    char e[200], g[200];
    if (got == NUMBER_READ) {
        snprintf(e, sizeof e, "the header's %s %s is not within %d to %d", english, text,
                 -INT_MAX, INT_MAX);
        snprintf(g, sizeof g, "%s %s im Kopf liegt nicht zwischen %d und %d", german, text,
                 -INT_MAX, INT_MAX);
    } else {
        snprintf(e, sizeof e, "the header's %s cannot be read", english);
        snprintf(g, sizeof g, "%s im Kopf ist nicht lesbar", german);
    }
    _Fail(e, g);
    return 0;
}

// Reads a set: 1 when the version line was recognised (any version number is
// read as version 1) and the set is sound, 0 otherwise. The header is taken only whole: its
// numbers as whole words within an int, a name that fits the record's name field, nothing
// after the variant on its line. Sections are found from the top of the file, so they may
// stand in any order. The sections the computation takes values from must be there; every
// section that is there must be read whole: in the writer's version it stands line by line
// as the writer writes the values read, in an older version (told where its writer writes
// the version) as that version's writer wrote it. A set holding a number that is not finite, or a
// partial factor outside its range, is damaged too. A damaged set is a read error: the
// record stays as it was.
int Read_NAD_File(FILE *f, NAD_Record *r) {
    _Clear_Failure();
    if (!f || !r)
        return 0;
    static const char Version_Line[] = "NAD/Version";
    char start[sizeof Version_Line] = "";
    int version;
    if (fread(start, 1, sizeof Version_Line - 1, f) != sizeof Version_Line - 1 ||
        memcmp(start, Version_Line, sizeof Version_Line - 1) != 0 ||
        !_Read_Header_Number(f, &version, "", "")) {
        _Fail("the first line is not \"NAD/Version <n>\"",
              "die erste Zeile ist nicht \"NAD/Version <n>\"");
        return 0;
    }
    int number, variant;
    char name[100];
    if (!_Read_Header_Number(f, &number, "number", "die Nummer"))
        return 0;
    int length = Read_Quoted_String(f, name);
    if (length >= (int)sizeof r->name) {
        char english[200], german[200];
        snprintf(english, sizeof english, "the header's name is longer than %d characters",
                 (int)sizeof r->name - 1);
        snprintf(german, sizeof german, "der Name im Kopf ist länger als %d Zeichen",
                 (int)sizeof r->name - 1);
        _Fail(english, german);
        return 0;
    }
    if (!_Read_Header_Number(f, &variant, "variant", "die Variante"))
        return 0;
    char rest[28];
    if (Read_Line_End(f, rest, sizeof rest)) {
        char english[200], german[200];
        snprintf(english, sizeof english, "the header holds \"%s\" after its variant", rest);
        snprintf(german, sizeof german, "der Kopf hat \"%s\" nach seiner Variante", rest);
        _Fail(english, german);
        return 0;
    }

    // Read into a copy: only a sound set replaces what the record holds. The EN 1991
    // tables are not in the file, so the copy shares the record's tables unchanged.
    NAD_Record *read = (NAD_Record *)Mem_Malloc(__FILE__, __LINE__, "NAD", sizeof *read);
    if (!read)
        Exit_Out_Of_Memory();
    *read = *r;
    read->number = number;
    memcpy(read->name, name, (size_t)length + 1);
    read->variant = variant;

    long starts[6];
    int marker_lines[6];
    bool failed[6] = {};
    File_Text text;
    _Split_File(f, &text);
    _Find_Section_Starts(text, starts, marker_lines);
    for (int i = 0; i < 6; i++) {
        if (starts[i] < 0 || fseek(f, starts[i], SEEK_SET) != 0)
            continue;
        switch (i) {
        case 0: // its reader tells no failure: the check of its lines does
            Read_EC0_Section(f, &read->ec0, 1);
            break;
        case 1:
            failed[i] = Read_EC2_Parameters(f, &read->ec2) != 0;
            break;
        case 2:
            failed[i] = Read_EC3_Parameters(f, &read->ec3, 1) != 0;
            break;
        case 3:
            failed[i] = Read_EC5_Parameters(f, &read->ec5, 1) != 0;
            break;
        case 4:
            failed[i] = Read_EC6_Parameters(f, &read->ec6) != 0;
            break;
        case 5:
            failed[i] = Read_EC9_Parameters(f, &read->ec9) != 0;
            break;
        }
    }
    bool sound = _Blocks_Finite(read);
    if (!sound)
        _Fail_Not_Finite(f);
    for (int i = 0; i < 6 && sound; i++) {
        if (starts[i] >= 0)
            sound = _Section_Sound(text, i, marker_lines[i], read, failed[i]);
        else if (Section_Needed[i]) {
            _Fail_Section(i, "the section %s is missing", "der Abschnitt %s fehlt");
            sound = false;
        }
    }
    if (sound)
        sound = _Partial_Factors_Sane(read) && _EC3_Switches_Sane(read);
    if (sound)
        *r = *read;
    Mem_Free(__FILE__, __LINE__, "NAD", read);
    return sound ? 1 : 0;
}

// The path of a set: the user's %DRAM%/NADS/<n>.NAD, or for n = 0 the built-in
// %DATA%/NAD/<local name>.NAD. Non-zero when the directory is not set or the
// path would be cut.
static int _Set_Path(int file_number, const char *local_name, char *path) {
    char leaf[NAD_PATH_SIZE];
    if (file_number != 0) {
        const char *dram = YRDGetEnv("DRAM");
        return !dram || _NAD_Format_Path(leaf, "%d.NAD", file_number) != 0 ||
               _NAD_Join_Path(path, dram, "NADS", leaf) != 0;
    }
    const char *data = YRDGetEnv("DATA");
    return !data || !local_name || _NAD_Format_Path(leaf, "%s.NAD", local_name) != 0 ||
           _NAD_Join_Path(path, data, "NAD", leaf) != 0;
}

// The last set read sound: its file's bytes, the record it was read onto and the record
// the reading left. The reading is a function of these two alone, and it passes the EN 1991
// tables through unchanged (they are not in the file), so the same bytes read onto a record
// equal in every other block give the same record without reading them again: a refresh
// activates its set twice, once when the position's first material asks for it and once for
// the annex its file names. Equality is byte for byte; any difference reads the file.
enum { NAD_MEMORY_BYTES = 8192 };
static struct {
    bool kept;
    size_t size;
    char bytes[NAD_MEMORY_BYTES];
    NAD_Record before, after;
} Read_Memory;

void _Forget_NAD_Read_Memory(void) {
    Read_Memory.kept = false;
    _Clear_Failure();
    Load_Path[0] = '\0';
}

// The record's bytes before and after its EN 1991 tables.
static const size_t Tables_Start = offsetof(NAD_Record, ec1),
                    Tables_End = offsetof(NAD_Record, ec1) + sizeof(EC1_Tables);

static bool _Same_Blocks(const NAD_Record *a, const NAD_Record *b) {
    const char *x = (const char *)a, *y = (const char *)b;
    return memcmp(x, y, Tables_Start) == 0 &&
           memcmp(x + Tables_End, y + Tables_End, sizeof(NAD_Record) - Tables_End) == 0;
}

static void _Copy_Blocks(NAD_Record *to, const NAD_Record *from) {
    memcpy((char *)to, (const char *)from, Tables_Start);
    memcpy((char *)to + Tables_End, (const char *)from + Tables_End,
           sizeof(NAD_Record) - Tables_End);
}

// Read_NAD_File through the memory. A file too large for it is read every time.
static int _Read_NAD_File_Remembered(FILE *f, NAD_Record *r) {
    char incoming[NAD_MEMORY_BYTES];
    size_t size = fread(incoming, 1, sizeof incoming, f);
    bool fits = size < sizeof incoming && !ferror(f);
    rewind(f);
    if (fits && Read_Memory.kept && size == Read_Memory.size &&
        memcmp(incoming, Read_Memory.bytes, size) == 0 && _Same_Blocks(r, &Read_Memory.before)) {
        _Clear_Failure();
        _Copy_Blocks(r, &Read_Memory.after);
        return 1;
    }
    Read_Memory.kept = false;
    if (fits) {
        memcpy(Read_Memory.bytes, incoming, size);
        Read_Memory.size = size;
        memcpy(&Read_Memory.before, r, sizeof *r);
    }
    int result = Read_NAD_File(f, r);
    if (fits && result == 1) {
        memcpy(&Read_Memory.after, r, sizeof *r);
        Read_Memory.kept = true;
    }
    return result;
}

const char *Get_NAD_Load_Path(void) {
    return Load_Path;
}

int Load_NAD(int file_number, const char *local_name, NAD_Record *r) {
    _Clear_Failure();
    Load_Path[0] = '\0';
    if (!r)
        return 0;
    char path[NAD_PATH_SIZE];
    if (_Set_Path(file_number, local_name, path) != 0)
        return 0;
    snprintf(Load_Path, sizeof Load_Path, "%s", path);
    errno = 0;
    FILE *f = _NAD_Open_File(path, "r");
    if (!f) {
        // A missing set is as much a set not used as a damaged one: the defaults stay.
        const int error = errno ? errno : ENOENT;
        char english[sizeof Failure.english];
        snprintf(english, sizeof english, "the file cannot be read (%s)",
                 OS_Read_Error_Text(error));
        _Fail(english, OS_German_Error_Text(error));
        Failure.open_error = error;
        return 0;
    }
    // A damaged set leaves its reason for the activation, which tells the user.
    if (!_Read_NAD_File_Remembered(f, r)) {
        fclose(f);
        return 0;
    }
    r->user_flag = file_number > 0 ? 1 : 0;
    Load_EC1_Values(file_number > 0, r->name, &r->ec1);
    Apply_EC1_Variant(&r->ec1, r->variant);
    Set_EC2_Variant(&r->ec2, r->variant);
    Set_EC3_Variant(&r->ec3, r->variant);
    Set_EC5_Variant(&r->ec5, r->variant);
    Set_EC6_Variant(&r->ec6, r->variant);
    Set_EC9_Variant(&r->ec9, r->variant);
    fclose(f);
    return 1;
}

// Writes the set through a safe save, so that a failed write never leaves a
// half-written file. 1 on success.
static int _Write_NAD_File_Safely(const char *path, const NAD_Record *r) {
    char resolved[NAD_PATH_SIZE];
    if (_NAD_Resolve_Path(path, resolved) != 0)
        return 0;
    _NAD_Forget_Found_Names();
    Safe_Save save;
    FILE *f = Begin_Safe_Save(&save, resolved);
    if (!f)
        return 0;
    if (Write_NAD_File(f, r) != 0)
        save.failed = 1;
    return Finish_Safe_Save(&save) == 0;
}

static int _Ensure_Directory(const char *path) {
    if (_NAD_Is_Directory(path))
        return 1;
    _NAD_Forget_Found_Names();
    OS_Make_Directory(path);
    return _NAD_Is_Directory(path);
}

// Saves the record as the user's set <n>, or deletes that file for a null record.
// 1 on success.
int Save_NAD(int file_number, const NAD_Record *r) {
    if (file_number <= 0)
        return 0;
    char path[NAD_PATH_SIZE];
    if (_Set_Path(file_number, nullptr, path) != 0)
        return 0;
    if (!r) {
        char resolved[NAD_PATH_SIZE];
        _NAD_Forget_Found_Names();
        return _NAD_Resolve_Path(path, resolved) == 0 && remove(resolved) == 0;
    }
    char directory[NAD_PATH_SIZE];
    if (_NAD_Join(directory, YRDGetEnv("DRAM"), "NADS") != 0 || !_Ensure_Directory(directory))
        return 0;
    return _Write_NAD_File_Safely(path, r);
}

// Writes the active set to <stem>_EC2.NAD. 1 on success.
int Export_Active_NAD(const char *path_stem) {
    if (!path_stem)
        return 0;
    Ensure_Active_NAD();
    char path[NAD_PATH_SIZE];
    if (_NAD_Format_Path(path, "%s_EC2.NAD", path_stem) != 0)
        return 0;
    return _Write_NAD_File_Safely(path, Get_NAD_Record());
}

// Converts the old list %DRAM%/NADs-EC2.DEF once into numbered files in
// %DRAM%/NADS; the existence of that directory is the sign that it has been done.
// Each converted set starts from the defaults of every block, so that the blocks
// the old list does not carry (EN 1996, EN 1999) hold their recommended values.
// An entry whose name does not fit a set's name is not converted.
int Safeguard_Proper_Version(void) {
    const char *dram = YRDGetEnv("DRAM");
    char directory[NAD_PATH_SIZE], list_path[NAD_PATH_SIZE];
    if (!dram || _NAD_Join(directory, dram, "NADS") != 0 ||
        _NAD_Join(list_path, dram, "NADs-EC2.DEF") != 0) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return 1;
    }
    if (_NAD_Is_Directory(directory))
        return 0;
    _NAD_Forget_Found_Names();
    if (OS_Make_Directory(directory) != 0) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return 2;
    }
    if (!_NAD_Is_Directory(directory)) {
        printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return 3;
    }
    FILE *list = _NAD_Open_File(list_path, "r");
    if (!list)
        return 0;

    static NAD_Record conversion;
    int k = 1;
    char line[300];
    while (_NAD_Read_Line(list, line, sizeof line)) {
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        Init_NAD_Record(&conversion);
        char name[100], word[24];
        long long number;
        if (Read_Whole_Number(list, &number, word, sizeof word) != NUMBER_READ ||
            number < -INT_MAX || number > INT_MAX)
            continue;
        conversion.number = (int)number;
        int length = Read_Quoted_String(list, name);
        if (length >= (int)sizeof conversion.name)
            continue;
        memcpy(conversion.name, name, (size_t)length + 1);
        Read_EC2_Parameters(list, &conversion.ec2);
        Read_EC3_Parameters(list, &conversion.ec3, 0);
        Read_EC5_Parameters(list, &conversion.ec5, 0);
        Read_EC0_Section(list, &conversion.ec0, 0);
        conversion.variant = 0;
        char path[NAD_PATH_SIZE];
        char leaf[NAD_PATH_SIZE];
        if (_NAD_Format_Path(leaf, "%d.NAD", k) != 0 || _NAD_Join(path, directory, leaf) != 0)
            break;
        if (_Write_NAD_File_Safely(path, &conversion))
            k++;
    }
    fclose(list);
    return 0;
}

int Find_Section_Line(FILE *f, const char *key, const char *stop_key, int *out) {
    if (!f || !key)
        return 0;
    long start = ftell(f);
    size_t k = strlen(key);
    size_t s = stop_key ? strlen(stop_key) : 0;
    char line[300];
    while (_NAD_Read_Line(f, line, sizeof line)) {
        if (strncmp(line, key, k) == 0) {
            int value;
            if (out && sscanf(line + k, "%d", &value) == 1)
                *out = value;
            return 1;
        }
        if (stop_key && strncmp(line, stop_key, s) == 0) {
            fseek(f, start, SEEK_SET);
            return 2;
        }
        if (strlen(line) > 1)
            _NAD_Trace("***** Spooling *****: %s", line);
    }
    clearerr(f);
    fseek(f, start, SEEK_SET);
    return 0;
}
