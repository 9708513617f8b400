// Standard designations, literature lines and version text.
#include "material/nad_designations.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "oli/version_text.h"

namespace {

// Turns the number of a standard, 0 to 32, into its designation or its literature lines, and reads
// the version text of a program from disk. Both lookups work on constant tables and follow the
// edition selector; the literature also follows the prestandard selector and the active national
// annex, so these must be set before the call. Results lie in static buffers that the next call of
// the same function overwrites, so a caller that needs two results at once has to copy the first.
struct Designation {
    const char *long_form; // null: the number has no designation
    const char *short_form;
    const char *edition_new; // edition selector 0
    const char *edition_old; // edition selector 1
};

// The row position is the standard's number, so a row can't be moved or removed without
// renumbering the ones after it. The size 33 goes with the upper limit 32 tested in both lookup
// functions; a longer table needs all three changed. The two edition columns differ only for 2, 5,
// 6 and 7; the older edition of number 1 is handled in Get_Standard_Designation instead.
const Designation Designations[33] = {
    /*  0 */ {"DIN 1045", "DIN 1045", "7.88", "7.88"},
    /*  1 */ {"DIN 1045-1", "DIN 1045-1", "8.08", "8.08"},
    /*  2 */ {"DIN-Fachbericht 102", "DIN-Fb 102", "3.09", "3.03"},
    /*  3 */ {"ÖNORM B 4700", "ÖN B 4700", "6.01", "6.01"},
    /*  4 */ {"DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", "1.11"},
    /*  5 */ {"DIN-Fachbericht 101", "DIN-Fb 101", "3.09", "3.03"},
    /*  6 */ {"DIN-Fachbericht 103", "DIN-Fb 103", "3.09", "3.03"},
    /*  7 */ {"DIN-Fachbericht 104", "DIN-Fb 104", "3.09", "3.03"},
    /*  8 */ {"DIN 1055-100", "DIN 1055-100", "3.01", "3.01"},
    /*  9 */ {"DIN 1053-100", "DIN 1053-100", "9.07", "9.07"},
    /* 10 */ {"DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", "12.10"},
    /* 11 */ {"DIN EN 1990 (EC 0)", "EC 0", "12.10", "12.10"},
    /* 12 */ {"DIN EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", "12.10"},
    /* 13 */ {"DIN EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10", "12.10"},
    /* 14 */ {nullptr, nullptr, nullptr, nullptr},
    /* 15 */ {nullptr, nullptr, nullptr, nullptr},
    /* 16 */ {"DIN 18800", "DIN 18800", "11.08", "11.08"},
    /* 17 */ {nullptr, nullptr, nullptr, nullptr},
    /* 18 */ {nullptr, nullptr, nullptr, nullptr},
    /* 19 */ {nullptr, nullptr, nullptr, nullptr},
    /* 20 */ {nullptr, nullptr, nullptr, nullptr},
    /* 21 */ {"DIN EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10", "12.10"},
    /* 22 */ {"DIN EN 1996-1-1 (EC 6)", "EC 6", "2.13", "2.13"},
    /* 23 */ {"DIN EN 1991 (EC 1)", "EC 1", "12.10", "12.10"},
    /* 24 */ {"DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19", "10.19"},
    /* 25 */ {"DIN 18800", "DIN 18800", "11.08", "11.08"},
    /* 26 */ {"DIN EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10", "12.10"},
    /* 27 */ {"DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", "12.10"},
    /* 28 */ {nullptr, nullptr, nullptr, nullptr},
    /* 29 */ {"DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", "3.14"},
    /* 30 */ {nullptr, nullptr, nullptr, nullptr},
    /* 31 */ {"DIN EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", "12.10"},
    /* 32 */ {"DIN EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", "12.10"},
};

// One literature line; lines marked national are printed only under "Deutschland".
struct Literature_Line {
    int national;
    const char *text;
};

// Refers to a constant line array without owning it; the count has to match the array, which the
// LIT macro ensures.
struct Literature_Entry {
    int number;
    int selector; // -1 any; else the edition (1) or prestandard (10) selector value it needs
    const Literature_Line *lines;
    int count;
};

// The commentary of DIN 1045 is credited to its editors as a group: the entry
// carries no personal names.
const Literature_Line Lit_0[] = {
    {0, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"},
    {0, "DAfStb-Autorenteam: Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"},
    {0, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"},
};
// Used whenever the edition selector is not 1, because the entry for the older edition is then
// skipped.
const Literature_Line Lit_1_New[] = {
    {0, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
        "Konstruktion,"},
    {0, "  Ausgabe August 2008"},
    {0, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag "
        "GmbH, 2010"},
};
// Stands before Lit_1_New in the entry table and wins while the edition selector is 1, which is
// also the start value.
const Literature_Line Lit_1_Old[] = {
    {0, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
        "Konstruktion,"},
    {0, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005"},
    {0, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag "
        "GmbH, 2003"},
    {0, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
};
const Literature_Line Lit_2[] = {
    {0, "DIN-Fachbericht 102: Betonbrücken, März 2009"},
};
const Literature_Line Lit_3[] = {
    {0, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive "
        "Durchbildung."},
    {0, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"},
};
// Under "Deutschland" this gives four lines, under another annex name the first three. A line
// beginning with two spaces continues the one above it.
const Literature_Line Lit_4[] = {
    {0, "DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
        "Spannbetonbauteilen -"},
    {0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {0, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {1, "DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe April 2013"},
};
const Literature_Line Lit_5[] = {
    {0, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"},
};
const Literature_Line Lit_8[] = {
    {0, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {0, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März "
        "2001"},
};
const Literature_Line Lit_9[] = {
    {0, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
        "Sicherheitskonzepts,"},
    {0, "  Ausgabe September 2007"},
};
const Literature_Line Lit_10[] = {
    {0, "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
        "Spannbetontragwerken -"},
    {0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {0, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {1, "DIN EN 1992-1-2/NA, Nationaler Anhang zur DIN EN 1992-1-2, Ausgabe Dezember 2010"},
};
// Replaces Lit_10 while the prestandard selector is non-zero.
const Literature_Line Lit_10_Pre[] = {
    {0, "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und "
        "Spannbetontragwerken -"},
    {0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {0, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
    {1,
     "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"},
};
const Literature_Line Lit_11[] = {
    {0, "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {0, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {1, "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010"},
};
// The line for A1 is not marked national, so it is printed under every annex; only the NA line
// depends on "Deutschland".
const Literature_Line Lit_12[] = {
    {0, "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"},
    {0, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {0, "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014"},
    {1, "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018"},
};
const Literature_Line Lit_13[] = {
    {0, "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {0, "  Teil 1-8: Bemessung von Anschlüssen;"},
    {0, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {1, "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010"},
};
// Numbers 14, 15, 17 to 20, 28 and 30 have literature although their designation is empty, so an
// empty designation does not mean that there are no lines to print.
const Literature_Line Lit_14[] = {
    {0, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
};
const Literature_Line Lit_15[] = {
    {0, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
};
const Literature_Line Lit_16[] = {
    {0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {0, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"},
    {0, "  Ausgabe November 2008"},
    {0,
     "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"},
};
const Literature_Line Lit_17[] = {
    {0, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"},
    {0, "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe "
        "Oktober 1996"},
};
const Literature_Line Lit_18[] = {
    {0,
     "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {0, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"},
};
// The longest entry: six lines under "Deutschland", otherwise three. The continuation line of DIN
// 1052-10 must carry the national mark as well, or it would be printed without the line it
// continues.
const Literature_Line Lit_19[] = {
    {0, "DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {0, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"},
    {0, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {1, "DIN EN 1995-1-1/NA, Nationaler Anhang zur DIN EN 1995-1-1, Ausgabe Dezember 2010"},
    {1, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"},
    {1, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"},
};
const Literature_Line Lit_20[] = {
    {0, "DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"},
    {0, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {1, "DIN EN 1995-1-2/NA, Nationaler Anhang zur DIN EN 1995-1-2, Ausgabe Dezember 2010"},
};
const Literature_Line Lit_21[] = {
    {0, "DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
        "Spannbetontragwerken -"},
    {0, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"},
    {0, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {1, "DIN EN 1992-2/NA, Nationaler Anhang zur DIN EN 1992-2, Ausgabe April 2013"},
};
const Literature_Line Lit_22[] = {
    {0, "DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {0, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"},
    {0, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {1, "DIN EN 1996-1-1/NA, Nationaler Anhang zur DIN EN 1996-1-1, Ausgabe Dezember 2019"},
};
const Literature_Line Lit_23[] = {
    {0, "DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {0, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {1, "DIN EN 1991/NA, Nationaler Anhang zur DIN EN 1991, Ausgabe Dezember 2010"},
};
// Each line is copied into a buffer of 110 bytes, so text beyond 109 bytes is cut. The limit
// counts bytes, and an umlaut takes two of them in UTF-8; the first line here is close to it.
const Literature_Line Lit_24[] = {
    {0, "DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: "
        "Plattenförmige Bauteile;"},
    {0, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {1, "DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Dezember 2010"},
};
// Numbers 16 and 25 share the same designation, but 25 lists part 1 only.
const Literature_Line Lit_25[] = {
    {0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
};
const Literature_Line Lit_26[] = {
    {0, "DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: "
        "Ermüdung;"},
    {0, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
    {1, "DIN EN 1993-1-9/NA, Nationaler Anhang zur DIN EN 1993-1-9, Ausgabe Dezember 2010"},
};
const Literature_Line Lit_27[] = {
    {0,
     "DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {0, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {1, "DIN EN 1993-6/NA, Nationaler Anhang zur DIN EN 1993-6, Ausgabe Dezember 2010"},
};
const Literature_Line Lit_28[] = {
    {0, "DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {0, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {0, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {1, "DIN EN 1991-3/NA, Nationaler Anhang zur DIN EN 1991-3, Ausgabe Dezember 2010"},
};
// Both annex lines are marked, so the amendments to the annex disappear together with it under
// another annex.
const Literature_Line Lit_29[] = {
    {0, "DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {0, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {0, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"},
    {1, "DIN EN 1999-1-1/NA, Nationaler Anhang zur DIN EN 1999-1-1, Ausgabe Mai 2013"},
    {1, "DIN EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"},
};
const Literature_Line Lit_30[] = {
    {0, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"},
    {0, "  Ausgabe Dezember 2017"},
};
const Literature_Line Lit_31[] = {
    {0, "DIN EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: "
        "Allgemeine Regeln -"},
    {0,
     "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"},
    {1, "DIN EN 1993-1-2/NA, Nationaler Anhang zur DIN EN 1993-1-2, Ausgabe Dezember 2010"},
};
const Literature_Line Lit_32[] = {
    {0, "DIN EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine "
        "Einwirkungen -"},
    {0, "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
    {1, "DIN EN 1991-1-2/NA, Nationaler Anhang zur DIN EN 1991-1-2, Ausgabe September 2015"},
};

// Takes the line count from the array itself, so adding a line to a table needs no other change.
// The argument must be the array; with a pointer, sizeof would give a wrong count.
#define LIT(n, sel, table)                                                                         \
    { n, sel, table, (int)(sizeof(table) / sizeof(table[0])) }

// Entries with a selector come before the entry of the same number without one.
const Literature_Entry Literature[] = {
    LIT(0, -1, Lit_0),   LIT(1, 1, Lit_1_Old),    LIT(1, -1, Lit_1_New), LIT(2, -1, Lit_2),
    LIT(3, -1, Lit_3),   LIT(4, -1, Lit_4),       LIT(5, -1, Lit_5),     LIT(8, -1, Lit_8),
    LIT(9, -1, Lit_9),   LIT(10, 10, Lit_10_Pre), LIT(10, -1, Lit_10),   LIT(11, -1, Lit_11),
    LIT(12, -1, Lit_12), LIT(13, -1, Lit_13),     LIT(14, -1, Lit_14),   LIT(15, -1, Lit_15),
    LIT(16, -1, Lit_16), LIT(17, -1, Lit_17),     LIT(18, -1, Lit_18),   LIT(19, -1, Lit_19),
    LIT(20, -1, Lit_20), LIT(21, -1, Lit_21),     LIT(22, -1, Lit_22),   LIT(23, -1, Lit_23),
    LIT(24, -1, Lit_24), LIT(25, -1, Lit_25),     LIT(26, -1, Lit_26),   LIT(27, -1, Lit_27),
    LIT(28, -1, Lit_28), LIT(29, -1, Lit_29),     LIT(30, -1, Lit_30),   LIT(31, -1, Lit_31),
    LIT(32, -1, Lit_32),
};

#undef LIT

// Starts with the older edition: without a call of the setter, number 2 is given as 3.03 and
// number 1 as 7.01.
int Edition_Selector = 1;
// Zero selects the regular entry of number 10; any other value selects the prestandard.
int Prestandard_Selector = 0;

// One buffer for each kind of result, shared by all callers in the process and without locking, so
// concurrent calls would overwrite each other's text.
char Designation_Buffer[64];
char Literature_Buffers[10][110];
char Version_Buffer[256];

} // namespace

// Stores the value unchecked. The tables know 0 for the newer and 1 for the older edition; the
// change takes effect at the next lookup, and texts already returned stay as they are.
void Set_Standard_Edition_Selector(int value) {
    Edition_Selector = value;
}
int Get_Standard_Edition_Selector(void) {
    return Edition_Selector;
}

// Affects only the literature of number 10; its designation does not look at this selector.
void Set_EN_1992_1_2_Prestandard(int value) {
    Prestandard_Selector = value;
}
int Get_EN_1992_1_2_Prestandard(void) {
    return Prestandard_Selector;
}

// The designation of a standard in the long or short form, with the edition put
// into the closing parenthesis of the form or appended in parentheses. The older
// DIN 1045-1 carries its correction in the long form. Numbers without a form
// give the empty text.
const char *Get_Standard_Designation(int number, int with_edition, int short_form) {
    // Cleared first so that an unknown number returns an empty text and never a null pointer or
    // the result of the previous call.
    Designation_Buffer[0] = '\0';
    // The range test has to come before the table access. Testing the long form is enough, since
    // the rows without one have no short form either.
    if (number < 0 || number > 32 || !Designations[number].long_form)
        return Designation_Buffer;
    const Designation &d = Designations[number];
    const char *form = short_form ? d.short_form : d.long_form;
    if (!with_edition) {
        snprintf(Designation_Buffer, sizeof Designation_Buffer, "%s", form);
        return Designation_Buffer;
    }
    // The table holds 8.08 in both edition columns of number 1, so without this branch the older
    // edition would be labelled 8.08 too.
    if (number == 1 && Edition_Selector == 1) {
        snprintf(Designation_Buffer, sizeof Designation_Buffer, "%s",
                 short_form ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
        return Designation_Buffer;
    }
    // Number 2 gives "DIN-Fachbericht 102 (3.09)" with selector 0 and "DIN-Fachbericht 102 (3.03)"
    // with selector 1.
    const char *edition = Edition_Selector == 0 ? d.edition_new : d.edition_old;
    size_t n = strlen(form);
    // A form that ends in a parenthesis loses it and gets it back after the edition: number 4
    // becomes "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)" in the long form, while its short form "EC
    // 2" becomes "EC 2 (1.11)". The length test keeps an empty form from being read at index -1.
    if (n > 0 && form[n - 1] == ')')
        snprintf(Designation_Buffer, sizeof Designation_Buffer, "%.*s, %s)", (int)(n - 1), form,
                 edition);
    else
        snprintf(Designation_Buffer, sizeof Designation_Buffer, "%s (%s)", form, edition);
    return Designation_Buffer;
}

// Fills the ten line pointers (all pointing to cleared buffers) with the lines of
// the standard's literature entry; the national-annex lines only while the active
// annex is exactly "Deutschland". Numbers 6 and 7 have no entry (0 lines); a
// number outside the table gives one empty line.
int Get_Standard_Literature(int number, const char *lines[10]) {
    // All ten buffers are cleared before anything else, so pointers beyond the returned count lead
    // to empty texts and not to lines of an earlier call. A null lines array is accepted; the
    // count is still worked out.
    for (int i = 0; i < 10; i++) {
        Literature_Buffers[i][0] = '\0';
        if (lines)
            lines[i] = Literature_Buffers[i];
    }
    // The count 1 covers the cleared first buffer. It differs from the 0 returned for a number
    // within the range that has no entry.
    if (number < 0 || number > 32)
        return 1;

    // The first entry that fits wins, so an entry with a selector must stand before the general
    // one of its number; behind it, it would never be reached.
    const Literature_Entry *entry = nullptr;
    for (const Literature_Entry &e : Literature) {
        if (e.number != number)
            continue;
        // With the selector at 0, number 1 passes over Lit_1_Old here and goes on to Lit_1_New.
        if (e.selector == 1 && Edition_Selector != 1)
            continue;
        if (e.selector == 10 && Prestandard_Selector == 0)
            continue;
        entry = &e;
        break;
    }
    if (!entry)
        return 0;

    // The annex name is asked for only if the entry has a national line, and only once per call.
    // An entry without such lines is therefore independent of the active annex.
    int german = 0;
    for (int i = 0; i < entry->count; i++)
        if (entry->lines[i].national) {
            // The comparison is exact, so a different spelling or an added suffix suppresses the
            // national lines.
            german = strcmp(Get_Active_NAD_Name(), "Deutschland") == 0;
            break;
        }
    int count = 0;
    // The limit of ten protects the buffers and the caller's array if an entry ever grows beyond
    // them; the longest one has six lines now.
    for (int i = 0; i < entry->count && count < 10; i++) {
        // A skipped line does not advance count, so the kept lines follow each other without a gap
        // and the result is the number of lines actually written.
        if (entry->lines[i].national && !german)
            continue;
        // The text passes through "%s" so that a percent sign in it would be copied and not taken
        // as a format.
        snprintf(Literature_Buffers[count], sizeof Literature_Buffers[count], "%s",
                 entry->lines[i].text);
        count++;
    }
    return count;
}

// The version text of a program of the family: the first line of
// %EXEC%/<directory>/VERSION without its line end; every later line holding a
// '<' puts the two characters after it over the text's last two (the last such
// line wins). A text shorter than two characters, or a '<' not followed by two
// characters on its line, is left as it is rather than written before the buffer. A file
// that is there but cannot be opened or read gives no text, and its path and errno in failure.
static const char *_Version_Unread(const char *path, int error, Version_File_Failure *failure) {
    // The record is optional. The error number comes in as an argument, so later library calls
    // can't change it before it is stored.
    if (failure) {
        snprintf(failure->path, sizeof failure->path, "%s", path);
        failure->error = error;
    }
    // Always null, so that the caller can record the failure and leave in one return statement.
    return nullptr;
}

// A null result has two meanings: with failure untouched there is no version to read, with failure
// filled the file could not be opened or read. The caller should clear the record beforehand to
// tell them apart. An empty file is no failure and gives an empty text, not null.
const char *Read_Version_File(const char *directory, Version_File_Failure *failure) {
    const char *exec = getenv("EXEC");
    // Without the EXEC variable or a directory no path can be formed; this counts as no version
    // and leaves failure untouched.
    if (!exec || !directory)
        return nullptr;
    char path[NAD_PATH_SIZE];
    if (_NAD_Join_Path(path, exec, directory, "VERSION") != 0)
        return nullptr;
    // Library functions do not reset errno on success, so an old value could otherwise turn a
    // missing file into a reported failure below.
    errno = 0;
    FILE *file = _NAD_Open_File(path, "r");
    // A missing file (ENOENT), or a failed open that set no errno, is the quiet case; any other
    // error, such as a denied permission, is recorded with the path.
    if (!file)
        return errno == 0 || errno == ENOENT ? nullptr : _Version_Unread(path, errno, failure);

    Version_Buffer[0] = '\0';
    if (fgets(Version_Buffer, sizeof Version_Buffer, file))
        _NAD_Strip_Line_End(Version_Buffer);
    else
        Version_Buffer[0] = '\0';
    // fgets returns null both at the end of the file and on a read error; only ferror tells an
    // empty file from an unreadable one.
    if (ferror(file)) {
        // Saved before fclose, which may change errno. EIO stands in when errno is 0, so that a
        // recorded failure never carries the number 0.
        const int error = errno ? errno : EIO;
        fclose(file);
        return _Version_Unread(path, error, failure);
    }

    char line[256];
    // Reading goes on to the end of the file, since a later mark replaces an earlier one. With the
    // text "V 12.00", a line "<07" gives "V 12.07", and a further line "<09" gives "V 12.09".
    while (fgets(line, sizeof line, file)) {
        // Only the first '<' of a line counts; a second one is ignored even if the first has no
        // two characters after it.
        const char *mark = strchr(line, '<');
        if (!mark)
            continue;
        // The second character is read only if the first is not the terminator; otherwise the
        // access would go past the end of the string.
        char a = mark[1], b = a ? mark[2] : '\0';
        // Line ends count as missing characters: "<7" followed by a newline is skipped, so no
        // newline gets into the text.
        if (a == '\0' || a == '\n' || a == '\r' || b == '\0' || b == '\n' || b == '\r')
            continue;
        size_t n = strlen(Version_Buffer);
        // n is unsigned, so n - 2 would wrap round to a huge index for a text of 0 or 1
        // characters.
        if (n < 2)
            continue;
        // Overwrites in place: the length and the terminator stay the same, so n needs no
        // adjustment.
        Version_Buffer[n - 2] = a;
        Version_Buffer[n - 1] = b;
    }
    fclose(file);
    return Version_Buffer;
}

// Test support: the selectors as at program start.
void Reset_Standard_Designations(void) {
    // Must match the initial values at the definitions. The text buffers are left alone, as each
    // lookup clears or rewrites its own.
    Edition_Selector = 1;
    Prestandard_Selector = 0;
}
