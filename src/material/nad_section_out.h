// Where a block's writer writes its section of a national-annex file: the file itself, or
// the words it would write, each with its kind and value, line by line. The reader of a set
// compares the file's words with these (material/nad_file) without printing a number: the
// words of a sound set are the values read, and a word that differs is printed only then.
#pragma once
#include <cstdio>
#include <vector>

// One word the writer writes: a title word as it stands, a whole number ("%d", and "%.0f"
// whose text has no point), a decimal with its places ("%lf" 6), or, in the layout of an
// older version, any word (positions an older writer filled with no number of the block).
struct Section_Word {
    enum Kind { Title, Whole, Decimal, Any } kind;
    int places;       // of a decimal
    double value;     // of a number
    const char *text; // of a title word (not ended), length bytes
    int length;
};

// A section as words: each line the index of its first word; lines without a word are left
// out.
struct Section_Words {
    std::vector<Section_Word> words;
    std::vector<int> line_starts;
    bool line_open = false;
};

// The layout of the current version, and (EN 1990) of the oldest sections, which carry no
// version at all.
enum { SECTION_CURRENT = -1, SECTION_NO_VERSION = -2 };

// file: written there; else words: collected there. version: the version whose layout the
// writer gives (a file is always written in the current one); version_2 that of the second
// record of a section of two (EN 1993-1-8).
struct Section_Out {
    FILE *file = nullptr;
    Section_Words *words = nullptr;
    int version = SECTION_CURRENT;
    int version_2 = SECTION_CURRENT;
};

// The block writers' sections (the block's FILE writers write through these).
struct EC0_Parameters;
struct EC2_Parameters;
struct EC3_Parameters;
struct EC5_Parameters;
struct EC6_Parameters;
struct EC9_Parameters;
int Write_EC0_Section_To(Section_Out *out, const EC0_Parameters *block);
int Write_EC2_Section_To(Section_Out *out, const EC2_Parameters *block);
int Write_EC3_Section_To(Section_Out *out, const EC3_Parameters *block);
int Write_EC5_Section_To(Section_Out *out, const EC5_Parameters *block);
int Write_EC6_Section_To(Section_Out *out, const EC6_Parameters *block);
int Write_EC9_Section_To(Section_Out *out, const EC9_Parameters *block);

// fprintf into the section; the writers' formats use "%d", "%f", "%lf", "%.<n>f", "%s" and
// literal words, blanks and line feeds. The result of fprintf, 0 when collecting words.
int Section_Printf(Section_Out *out, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Any word at this place (collecting only; an older version's layout).
void Section_Any_Word(Section_Out *out);
