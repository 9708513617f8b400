// Catalogue of typified connections: reading, keeping the previous catalogue on a damaged
// file, lookups by id and by designation.
#include "frame/catalogue.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One entry line with the dimensions base + 0 .. base + 13 in file order.
std::string Entry_Text(int id, const char *name, const char *type, const char *bolt, int base = 1) {
    std::string text = std::to_string(id) + " " + name + " " + type + " " + bolt;
    for (int i = 0; i < 14; i++) {
        text += ' ';
        text += std::to_string(base + i);
    }
    return text + "\n";
}

// A private data directory under /tmp that the environment variable points at.
class Catalogue_File : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        directory = temp.Path();
        setenv("YRD_PRIVAT_DATAPATH", directory.c_str(), 1);
    }
    void TearDown() override { unsetenv("YRD_PRIVAT_DATAPATH"); }
    std::string Path() const { return directory + "/EC3_TypV.dat"; }
    void Write(const std::string &content) const { test_files::Write_File(Path(), content); }
    // Writes and reads a catalogue of the given entries.
    void Load(const std::string &entries, int count) {
        Write(std::to_string(count) + "\n" + entries);
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
    }
    static Catalogue_Entry Pattern(const char *name, const char *type = "", const char *bolt = "") {
        Catalogue_Entry pattern;
        Clear_Catalogue_Entry(&pattern);
        snprintf(pattern.profile_name, sizeof pattern.profile_name, "%s", name);
        snprintf(pattern.connection_type, sizeof pattern.connection_type, "%s", type);
        snprintf(pattern.bolt_size, sizeof pattern.bolt_size, "%s", bolt);
        return pattern;
    }
    static std::vector<int> Hits(const int *list) {
        std::vector<int> ids;
        for (int i = 0; list && i < CATALOGUE_HIT_SLOTS && list[i]; i++)
            ids.push_back(list[i]);
        return ids;
    }
    test_files::Temp_Directory temp;
    std::string directory;
};

TEST_F(Catalogue_File, Entry_Groups_Land_In_Their_Fields_And_Texts_Are_Upper_Cased) {
    Load("7 ipe300 ih3.1 m20 20 150 380 30 85 200 65.5 65 15 80 0 35 4 6\n", 1);

    Catalogue_Entry entry;
    Clear_Catalogue_Entry(&entry);
    entry.id = 7;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
    EXPECT_EQ(entry.id, 7);
    EXPECT_STREQ(entry.profile_name, "IPE300");
    EXPECT_STREQ(entry.connection_type, "IH3.1");
    EXPECT_STREQ(entry.bolt_size, "M20");
    const double expected[14] = {20, 150, 380, 30, 85, 200, 65.5, 65, 15, 80, 0, 35, 4, 6};
    const double got[14] = {entry.t_p,  entry.b_p,  entry.h_p, entry.e_1,  entry.p_11,
                            entry.p_12, entry.e_1n, entry.u_1, entry.u_1n, entry.w,
                            entry.p_2,  entry.e_2,  entry.a_w, entry.a_f};
    for (int i = 0; i < 14; i++)
        EXPECT_EQ(got[i], expected[i]) << "dimension " << i;

    // A lower-case name in the file is found by the upper-case pattern.
    Catalogue_Entry pattern = Pattern("IPE300", "IH3.1", "M20");
    EXPECT_EQ(Hits(Find_Catalogue_Entries(&pattern, 3)), std::vector<int>{7});
}

// Every form of a decimal number is read to the same value: signs, a point without digits
// before or after it, exponents, tabs and Windows line ends, a 17-digit value, blank lines
// between the entries.
TEST_F(Catalogue_File, Numbers_In_Every_Form_Are_Read_As_Written) {
    Load("+12\tipe300 ih3.1 m20 2.0e1 +150 .5e3 30. +5 0.1 65.25 6.5E1 1.5e-1 80 0.000 "
         "3.5000000000000001 4 6\r\n\n \r\n",
         1);
    Catalogue_Entry entry;
    Clear_Catalogue_Entry(&entry);
    entry.id = 12;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
    const double expected[14] = {20, 150, 500, 30, 5, 0.1, 65.25, 65, 0.15, 80, 0, 3.5, 4, 6};
    const double got[14] = {entry.t_p,  entry.b_p,  entry.h_p, entry.e_1,  entry.p_11,
                            entry.p_12, entry.e_1n, entry.u_1, entry.u_1n, entry.w,
                            entry.p_2,  entry.e_2,  entry.a_w, entry.a_f};
    for (int i = 0; i < 14; i++)
        EXPECT_EQ(got[i], expected[i]) << "dimension " << i;
}

// A file that cannot be read completely leaves the catalogue read before in use.
TEST_F(Catalogue_File, Damaged_File_Keeps_The_Previous_Catalogue) {
    const std::string long_name(40, 'X'); // one character more than the field holds
    struct Case {
        const char *what;
        std::string content; // empty: no file at all
    } cases[] = {
        {"no file", ""},
        {"no count", "zwei\n"},
        {"count 0", "0\n" + Entry_Text(2, "HEA300", "IH1.1", "M24")},
        {"negative count", "-3\n" + Entry_Text(2, "HEA300", "IH1.1", "M24")},
        {"count larger than the entries",
         "3\n" + Entry_Text(2, "HEA300", "IH1.1", "M24") + Entry_Text(3, "HEA300", "IH3.1", "M24")},
        // A damaged count asked for memory the file never needed.
        {"count far beyond the file", "2147483647\n" + Entry_Text(2, "HEA300", "IH1.1", "M24")},
        {"entry ends in its last group", "1\n2 HEA300 IH1.1 M24 1 2 3 4 5 6 7 8 9 10 11 12 13\n"},
        {"word in a dimension group", "1\n2 HEA300 IH1.1 M24 1 2 3 4 5 x 7 8 9 10 11 12 13 14\n"},
        {"profile name of 40 characters", "1\n" + Entry_Text(2, long_name.c_str(), "IH1.1", "M24")},
        {"type of 6 characters", "1\n" + Entry_Text(2, "HEA300", "IH1.1x", "M24")},
        {"bolt size of 6 characters", "1\n" + Entry_Text(2, "HEA300", "IH1.1", "M24xyz")},
        // A dimension that is no finite number would reach the joint's resistances.
        {"plate thickness not a number",
         "1\n2 HEA300 IH1.1 M24 nan 2 3 4 5 6 7 8 9 10 11 12 13 14\n"},
        {"infinite weld throat", "1\n2 HEA300 IH1.1 M24 1 2 3 4 5 6 7 8 9 10 11 12 13 inf\n"},
        {"gauge beyond a double", "1\n2 HEA300 IH1.1 M24 1 2 3 4 5 6 7 8 9 1e999 11 12 13 14\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Load(Entry_Text(1, "IPE200", "IH1.1", "M16", 100), 1);
        unlink(Path().c_str());
        if (!c.content.empty())
            Write(c.content);
        EXPECT_EQ(Read_Connection_Catalogue(), 1);

        Catalogue_Entry entry;
        Clear_Catalogue_Entry(&entry);
        entry.id = 1;
        EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
        EXPECT_STREQ(entry.profile_name, "IPE200");
        EXPECT_EQ(entry.a_f, 113);
        entry.id = 2;
        EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 1);
    }
}

// Every entry is whole, every number one whole word in its range: an entry with a word
// missing, a number glued to a letter, a dimension of 0, below 0 or beyond ten metres (a column
// height of 1e300 gave inf and nan in the list), an id that is no whole number within an int is
// refused with its line, its field and its word as written (a word's own line when the entry runs
// over several); the catalogue read before stays. A file that is missing has no reason. The German
// reason of the list is written whole from the same values (it was the English one with its phrases
// replaced, and a word too long for its field was quoted as "...").
TEST_F(Catalogue_File, Misshapen_Entry_Is_Refused_By_Line_Field_And_Word) {
    const std::string entry2 = Entry_Text(2, "HEA300", "IH1.1", "M24");
    struct Case {
        const char *what;
        std::string content, reason, german;
    } cases[] = {
        {"no file", "", "", "die Datei EC3_TypV.dat fehlt"},
        {"a word glued to the last number",
         "1\n5 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4 6x\n",
         "line 2, a_f: \"6x\" is not a finite number",
         "Zeile 2, a_f: \"6x\" ist keine endliche Zahl"},
        {"a number missing", "1\n5 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4\n",
         "line 2, a_f is missing", "Zeile 2, a_f fehlt"},
        {"a word glued to a number on a later line of the entry",
         "1\n5 IPE300 IH3.1 M20 20 150 380\n30 85 200 65 65\n15 80 0 35x 4 6\n",
         "line 4, e_2: \"35x\" is not a finite number",
         "Zeile 4, e_2: \"35x\" ist keine endliche Zahl"},
        {"the file ends inside an entry spread over lines", "1\n5 IPE300 IH3.1 M20\n20 150 380\n\n",
         "line 3, e_1 is missing", "Zeile 3, e_1 fehlt"},
        {"a column height of 1e300",
         "1\n5 IPE300 IH3.1 M20 20 150 1e300 30 85 200 65 65 15 80 0 35 4 6\n",
         "line 2, h_p: \"1e300\" is not a length above 0 up to 10000 mm",
         "Zeile 2, h_p: \"1e300\" ist keine Länge über 0 bis 10000 mm"},
        {"a plate thickness of 0",
         "1\n5 IPE300 IH3.1 M20 0 150 380 30 85 200 65 65 15 80 0 35 4 6\n",
         "line 2, t_p: \"0\" is not a length above 0 up to 10000 mm",
         "Zeile 2, t_p: \"0\" ist keine Länge über 0 bis 10000 mm"},
        {"a pitch below 0", "1\n5 IPE300 IH3.1 M20 20 150 380 30 85 -1 65 65 15 80 0 35 4 6\n",
         "line 2, p_12: \"-1\" is not a length from 0 up to 10000 mm",
         "Zeile 2, p_12: \"-1\" ist keine Länge von 0 bis 10000 mm"},
        {"an id of 0", "1\n0 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4 6\n",
         "line 2, id: \"0\" is not within 1 to 2147483647",
         "Zeile 2, laufende Nr.: \"0\" liegt nicht zwischen 1 und 2147483647"},
        {"an id of 2^32 + 5",
         "1\n4294967301 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4 6\n",
         "line 2, id: \"4294967301\" is not within 1 to 2147483647",
         "Zeile 2, laufende Nr.: \"4294967301\" liegt nicht zwischen 1 und 2147483647"},
        {"a decimal id", "1\n5.5 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4 6\n",
         "line 2, id: \"5.5\" is not a whole number",
         "Zeile 2, laufende Nr.: \"5.5\" ist keine ganze Zahl"},
        {"a count of 2^32 + 1", "4294967297\n" + entry2,
         "line 1, count: \"4294967297\" is not within 1 to 2147483647",
         "Zeile 1, Anzahl: \"4294967297\" liegt nicht zwischen 1 und 2147483647"},
        {"a count glued to a word", "1x\n" + entry2, "line 1, count: \"1x\" is not a whole number",
         "Zeile 1, Anzahl: \"1x\" ist keine ganze Zahl"},
        {"an empty file", "\n", "line 1, count is missing", "Zeile 1, Anzahl fehlt"},
        // A word after the count is the first entry's id: the entry is shifted by one word. The
        // word too long for its field is quoted as written.
        {"a word after the count", "1 2\n" + entry2,
         "line 2, type: \"HEA300\" is longer than 5 characters",
         "Zeile 2, Anschlusstyp: \"HEA300\" ist länger als 5 Zeichen"},
        {"a profile of 41 characters",
         "1\n" + Entry_Text(5, std::string(41, 'P').c_str(), "IH3.1", "M20"),
         "line 2, profile: \"PPPPPPPPPPPPPPPPPPPP...\" is longer than 39 characters",
         "Zeile 2, Trägerprofil: \"PPPPPPPPPPPPPPPPPPPP...\" ist länger als 39 Zeichen"},
        {"a bolt size of 6 characters", "1\n" + Entry_Text(5, "IPE300", "IH3.1", "M20000"),
         "line 2, bolt size: \"M20000\" is longer than 5 characters",
         "Zeile 2, Schraubengröße: \"M20000\" ist länger als 5 Zeichen"},
        {"a DOS end-of-file byte inside the last entry",
         "1\n5 IPE300 IH3.1 M20 20 150 380 30 85 200 65 65 15 80 0 35 4\x1a 6\n",
         "line 2, a_f is missing", "Zeile 2, a_f fehlt"},
        {"fewer entries than the count", "2\n" + entry2, "the file ends after 1 of its 2 entries",
         "die Datei endet nach 1 ihrer 2 Einträge"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Load(Entry_Text(1, "IPE200", "IH1.1", "M16", 100), 1);
        unlink(Path().c_str());
        if (!c.content.empty())
            Write(c.content);
        EXPECT_EQ(Read_Connection_Catalogue(), 1);
        EXPECT_EQ(std::string(Get_Catalogue_Read_Failure()), c.reason);
        char german[240];
        Get_Catalogue_Read_Reason(german, sizeof german);
        EXPECT_EQ(std::string(german), c.german);
        Catalogue_Entry entry;
        Clear_Catalogue_Entry(&entry);
        entry.id = 1;
        EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
        EXPECT_EQ(entry.h_p, 102);
    }
}

// The catalogue is values separated by white space, read until its count of entries: the
// same two entries read alike whether each stands on one line, over the seven lines of the
// format's groups, all in one stream, with Windows line ends, with words or a DOS
// end-of-file byte after the last entry.
TEST_F(Catalogue_File, Line_Breaks_Are_Free_And_Nothing_After_The_Last_Entry_Is_Read) {
    const std::string one_a_line = "2\n" + Entry_Text(4, "IPE300", "IH3.1", "M20", 10) +
                                   Entry_Text(9, "HEA240", "IH1.1", "M16", 40);
    auto groups = [](int id, const char *words, int base) {
        // id / profile, type, bolt / t_p b_p h_p / e_1 p_11 p_12 e_1n / u_1 u_1n / w p_2 e_2 /
        // a_w a_f
        const int sizes[5] = {3, 4, 2, 3, 2};
        std::string text = std::to_string(id) + "\n" + words + "\n";
        int value = base;
        for (int g = 0; g < 5; g++) {
            for (int i = 0; i < sizes[g]; i++)
                text += (i ? " " : "") + std::to_string(value++);
            text += "\n";
        }
        return text;
    };
    std::string stream = one_a_line;
    for (char &c : stream)
        if (c == '\n')
            c = ' ';
    std::string crlf;
    for (char c : one_a_line)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const struct {
        const char *what;
        std::string content;
    } forms[] = {
        {"one entry a line", one_a_line},
        {"each group on its own line",
         "2\n" + groups(4, "IPE300 IH3.1 M20", 10) + groups(9, "HEA240 IH1.1 M16", 40)},
        {"all values in one stream without a line end", stream},
        {"Windows line ends", crlf},
        {"words after the last entry", one_a_line + "Stand 2009, geprüft\n17 x\n"},
        {"a DOS end-of-file byte after the last line", one_a_line + "\x1a"},
        {"a DOS end-of-file byte and a remnant after it", crlf + std::string("\x1a\0\0zz", 6)},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.what);
        Write(form.content);
        ASSERT_EQ(Read_Connection_Catalogue(), 0) << Get_Catalogue_Read_Failure();
        Catalogue_Entry entry;
        Clear_Catalogue_Entry(&entry);
        entry.id = 9;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
        EXPECT_STREQ(entry.profile_name, "HEA240");
        EXPECT_STREQ(entry.bolt_size, "M16");
        EXPECT_EQ(entry.t_p, 40);
        EXPECT_EQ(entry.a_f, 53);
        entry.id = 4;
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
        EXPECT_STREQ(entry.connection_type, "IH3.1");
        EXPECT_EQ(entry.e_1, 13);
        EXPECT_EQ(entry.a_f, 23);
        entry.id = 17; // the words after the last entry are no entry
        EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 1);
    }
}

TEST_F(Catalogue_File, Words_Filling_Their_Fields_Exactly_Are_Read) {
    const std::string name(39, 'N');
    Load(Entry_Text(5, name.c_str(), "IH4.1", "M30.5"), 1);
    Catalogue_Entry entry;
    Clear_Catalogue_Entry(&entry);
    entry.id = 5;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
    EXPECT_EQ(std::string(entry.profile_name), name);
    EXPECT_STREQ(entry.connection_type, "IH4.1");
    EXPECT_STREQ(entry.bolt_size, "M30.5");
}

TEST_F(Catalogue_File, Private_Directory_Missing_Or_Too_Long_Gives_No_Catalogue) {
    Load(Entry_Text(1, "IPE200", "IH1.1", "M16"), 1);
    unsetenv("YRD_PRIVAT_DATAPATH");
    EXPECT_EQ(Read_Connection_Catalogue(), 1);

    // A readable catalogue whose path exceeds 260 characters: refused, not cut.
    std::string deep = directory + "/" + std::string(255 - directory.size(), 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    test_files::Write_File(deep + "/EC3_TypV.dat", "1\n" + Entry_Text(2, "HEA300", "IH1.1", "M24"));
    setenv("YRD_PRIVAT_DATAPATH", deep.c_str(), 1);
    EXPECT_EQ(Read_Connection_Catalogue(), 1);
}

// A refresh compares one entry: the entry of the id sought, or without an id the first of
// the designation (lower case in the file as the catalogue holds it), is the one entry held;
// one sought that the file lacks holds none, and the catalogue counts as read all the same.
// A damage before the entry or behind it refuses the file as the whole read does, with the
// same reason, and the catalogue read before stays.
TEST_F(Catalogue_File, Read_Until_The_Entry_Sought_Holds_It_Alone_And_Checks_The_Whole_File) {
    const std::string sound = "4\n" + Entry_Text(1, "IPE200", "IH1.1", "M16", 100) +
                              Entry_Text(2, "hea300", "ih1.1", "m24", 200) +
                              Entry_Text(3, "HEA300", "IH1.1", "M24", 300) +
                              Entry_Text(4, "HEA300", "IH1.1", "M24", 400);
    struct Case {
        const char *what;
        Catalogue_Entry sought;
        int held; // the one id held after the read, 0 for none
    } cases[] = {
        {"by id", Pattern(""), 2},
        {"by designation", Pattern("HEA300", "IH1.1", "M24"), 2},
        {"by id, the first entry", Pattern(""), 1},
        {"by id, the last entry", Pattern(""), 4},
        {"an id the file lacks", Pattern(""), 0},
        {"a designation the file lacks", Pattern("HEA300", "IH3.1", "M24"), 0},
    };
    cases[0].sought.id = 2;
    cases[2].sought.id = 1;
    cases[3].sought.id = 4;
    cases[4].sought.id = 9;
    // One value of the first entry and of the last made a word: line 2 and line 5.
    const struct {
        const char *what;
        std::string content, reason;
    } damages[] = {
        {"a damage before the entry",
         "4\n1 IPE200 IH1.1 M16 100 101 102 103 104 x 106 107 108 109 110 111 112 113\n" +
             sound.substr(sound.find("2 hea300")),
         "line 2, p_12: \"x\" is not a finite number"},
        {"a damage behind the entry",
         sound.substr(0, sound.find("4 HEA300")) +
             "4 HEA300 IH1.1 M24 400 401 402 403 404 405 406 407 408 409 410 411 412 0\n",
         "line 5, a_f: \"0\" is not a length above 0 up to 10000 mm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Catalogue();
        Write(sound);
        EXPECT_EQ(Read_Connection_Catalogue_Until(&c.sought), 0) << Get_Catalogue_Read_Failure();
        EXPECT_EQ(Get_Catalogue_State(), CATALOGUE_HELD);
        EXPECT_STREQ(Get_Catalogue_Read_Failure(), "");
        for (int id = 1; id <= 4; id++) {
            Catalogue_Entry entry;
            Clear_Catalogue_Entry(&entry);
            entry.id = id;
            EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), id == c.held ? 0 : 1) << id;
            if (id == 2 && id == c.held) {
                EXPECT_STREQ(entry.profile_name, "HEA300");
                EXPECT_STREQ(entry.connection_type, "IH1.1");
                EXPECT_STREQ(entry.bolt_size, "M24");
                EXPECT_EQ(entry.t_p, 200);
                EXPECT_EQ(entry.a_f, 213);
            }
        }
        for (const auto &damage : damages) {
            SCOPED_TRACE(damage.what);
            Load(Entry_Text(7, "IPE200", "IH1.1", "M16", 700), 1);
            Write(damage.content);
            EXPECT_EQ(Read_Connection_Catalogue_Until(&c.sought), 1);
            EXPECT_EQ(std::string(Get_Catalogue_Read_Failure()), damage.reason);
            EXPECT_EQ(Get_Catalogue_State(), CATALOGUE_HELD); // the catalogue read before
            Catalogue_Entry entry;
            Clear_Catalogue_Entry(&entry);
            entry.id = 7;
            EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
            EXPECT_EQ(entry.t_p, 700);
            Reset_Catalogue();
            EXPECT_EQ(Read_Connection_Catalogue_Until(&c.sought), 1);
            EXPECT_EQ(Get_Catalogue_State(), CATALOGUE_UNREADABLE);
            EXPECT_EQ(Read_Connection_Catalogue(), 1); // the window's whole read says the same
            EXPECT_EQ(std::string(Get_Catalogue_Read_Failure()), damage.reason);
        }
    }
}

// An id given twice is a damage: where an id picks the entry, the second would be taken for
// the first, or the first for a stored second, and saved so. The whole read and the read up
// to one entry refuse it alike, naming the line of the first repetition in the file and the
// line of the id's first entry; the catalogue read before stays. Ids from 2^16 up, and ids
// written with leading zeros, count as well; distinct ones are read.
TEST_F(Catalogue_File, Repeated_Id_Is_Refused_By_Both_Reads) {
    struct Case {
        const char *what;
        std::vector<std::string> ids; // of the entries in file order, from line 2
        std::string reason;           // "" for a sound file
        std::string german;
    } cases[] = {
        {"entry 4 given id 2",
         {"1", "2", "3", "2", "5"},
         "line 5, id: \"2\" is the id of line 3 already",
         "Zeile 5, laufende Nr.: \"2\" ist schon die laufende Nr. der Zeile 3"},
        {"ids from 2^16 up",
         {"70000", "80000", "70000"},
         "line 4, id: \"70000\" is the id of line 2 already",
         "Zeile 4, laufende Nr.: \"70000\" ist schon die laufende Nr. der Zeile 2"},
        {"one id three times: its first repetition",
         {"5", "6", "5", "5"},
         "line 4, id: \"5\" is the id of line 2 already",
         "Zeile 4, laufende Nr.: \"5\" ist schon die laufende Nr. der Zeile 2"},
        {"two large pairs: the earlier repetition",
         {"90000", "70001", "70001", "90000"},
         "line 4, id: \"70001\" is the id of line 3 already",
         "Zeile 4, laufende Nr.: \"70001\" ist schon die laufende Nr. der Zeile 3"},
        {"a large pair before a small one",
         {"70001", "3", "70001", "3"},
         "line 4, id: \"70001\" is the id of line 2 already",
         "Zeile 4, laufende Nr.: \"70001\" ist schon die laufende Nr. der Zeile 2"},
        {"a small pair before a large one",
         {"70001", "3", "3", "70001"},
         "line 4, id: \"3\" is the id of line 3 already",
         "Zeile 4, laufende Nr.: \"3\" ist schon die laufende Nr. der Zeile 3"},
        {"leading zeros",
         {"9", "10", "009"},
         "line 4, id: \"9\" is the id of line 2 already",
         "Zeile 4, laufende Nr.: \"9\" ist schon die laufende Nr. der Zeile 2"},
        {"the largest ids, each once", {"2147483647", "65535", "65536", "1", "2147483646"}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string content = std::to_string(c.ids.size()) + "\n";
        for (size_t i = 0; i < c.ids.size(); i++)
            content += Entry_Text(1, "HEA300", "IH1.1", i % 2 ? "M24" : "M20", 10 * (int)i + 10)
                           .replace(0, 1, c.ids[i]);
        Catalogue_Entry by_id = Pattern(""), by_designation = Pattern("HEA300", "IH1.1", "M24");
        by_id.id = atoi(c.ids.back().c_str());
        const Catalogue_Entry *const reads[] = {nullptr, &by_id, &by_designation};
        for (const Catalogue_Entry *sought : reads) {
            SCOPED_TRACE(sought ? (sought->id ? "up to an id" : "up to a designation") : "whole");
            Load(Entry_Text(7, "IPE200", "IH1.1", "M16", 700), 1);
            Write(content);
            const int result = Read_Connection_Catalogue_Until(sought);
            EXPECT_EQ(std::string(Get_Catalogue_Read_Failure()), c.reason);
            EXPECT_EQ(result, c.reason.empty() ? 0 : 1);
            // In German whole: it ended in "... der Zeile 3 already".
            char german[240];
            Get_Catalogue_Read_Reason(german, sizeof german);
            EXPECT_EQ(std::string(german), c.german);
            Catalogue_Entry entry;
            Clear_Catalogue_Entry(&entry);
            entry.id = 7;
            EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), c.reason.empty() ? 1 : 0);
        }
    }
}

// Whether two entries hold the same id, names and dimensions.
bool Same_Entry(const Catalogue_Entry &a, const Catalogue_Entry &b) {
    const double *da = &a.t_p, *db = &b.t_p;
    for (int i = 0; i < 14; i++)
        if (da[i] != db[i])
            return false;
    return a.id == b.id && strcmp(a.profile_name, b.profile_name) == 0 &&
           strcmp(a.connection_type, b.connection_type) == 0 &&
           strcmp(a.bolt_size, b.bolt_size) == 0;
}

// The read up to one entry refuses what the whole read refuses, with the same reason, and
// takes what it takes, wherever the entry stands: the shipped catalogue with one word changed
// at a time, on the count's line, on entry 433's (the 12th, the default connection) and on
// the last one's, into damages, into forms of a value the catalogue is not written in but the
// reader takes (a sign, leading zeros, an exponent, a point without digits on one side,
// 10000 itself, four decimals) and into the edges of its own forms (9999.999, 0.001, 0.000
// where 0 is allowed and where it is not).
TEST_F(Catalogue_File, Read_Until_An_Entry_Refuses_And_Takes_What_The_Whole_Read_Does) {
    const std::string shipped =
        test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/data/private/EC3_TypV.dat");
    // For the numbers; the names' words take the last five, and a DOS end-of-file byte.
    const std::vector<std::string> numbers = {
        "",
        "x",
        "0",
        "-1",
        "+5",
        "5.",
        ".5",
        "007",
        "1e3",
        "0.000",
        "0.001",
        "10000",
        "10000.5",
        "9999.999",
        "9999.9999",
        "0.000001",
        "5x",
        "2147483648",
        "1" + std::string(24, '0'),
    };
    const std::vector<std::string> names = {
        "",
        "x",
        std::string(40, 'N'),
        "IH1.10",
        std::string("IPE\0"
                    "300",
                    7),
        "\x1a",
    };
    Catalogue_Entry by_433 = Pattern(""), by_last = Pattern(""),
                    by_designation = Pattern("IPEV500", "IH3.1", "M30");
    by_433.id = 433;
    by_last.id = 249;
    std::vector<size_t> line_starts = {0};
    for (size_t at = shipped.find('\n'); at != std::string::npos; at = shipped.find('\n', at + 1))
        line_starts.push_back(at + 1);
    int damages = 0, refused = 0;
    for (int line : {1, 13, 251}) {
        const size_t begin = line_starts[line - 1], end = line_starts[line] - 1;
        for (size_t at = begin; at < end;) {
            if (shipped[at] == ' ') {
                at++;
                continue;
            }
            const size_t word_end = std::min(shipped.find(' ', at), end);
            const bool name = shipped[at] >= 'A' && shipped[at] <= 'Z';
            for (const std::string &variant : name ? names : numbers) {
                std::string changed = shipped;
                changed.replace(at, word_end - at, variant);
                SCOPED_TRACE("line " + std::to_string(line) + ", \"" +
                             shipped.substr(at, word_end - at) + "\" as \"" + variant + "\"");
                damages++;
                Write(changed);
                Reset_Catalogue();
                const int whole = Read_Connection_Catalogue();
                const std::string reason = Get_Catalogue_Read_Failure();
                refused += whole;
                const Catalogue_Entry *sought[3] = {&by_433, &by_last, &by_designation};
                Catalogue_Entry expected[3];
                int listed[3];
                for (int k = 0; k < 3; k++) {
                    Clear_Catalogue_Entry(&expected[k]);
                    expected[k].id = sought[k]->id ? sought[k]->id : Find_Catalogue_Id(sought[k]);
                    listed[k] = whole == 0 ? Copy_Catalogue_Entry_By_Id(&expected[k]) : 1;
                }
                // A refused file is read again as words whatever is sought: one of the three
                // in turn.
                for (int k = 0; k < 3; k++) {
                    if (whole != 0 && k != damages % 3)
                        continue;
                    SCOPED_TRACE(k);
                    Reset_Catalogue();
                    ASSERT_EQ(Read_Connection_Catalogue_Until(sought[k]), whole);
                    ASSERT_EQ(Get_Catalogue_Read_Failure(), reason);
                    Catalogue_Entry entry;
                    Clear_Catalogue_Entry(&entry);
                    entry.id = expected[k].id;
                    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), listed[k]);
                    if (listed[k] == 0) {
                        ASSERT_TRUE(Same_Entry(entry, expected[k]));
                    }
                }
            }
            at = word_end;
        }
    }
    // Both kinds are there: damages refused, and other forms taken.
    EXPECT_GT(refused, damages / 4);
    EXPECT_GT(damages - refused, damages / 4);
}

TEST_F(Catalogue_File, Copy_By_Id_Clears_The_Entry_First) {
    Load(Entry_Text(1, "IPE200", "IH1.1", "M16", 100), 1);
    Catalogue_Entry entry;
    Clear_Catalogue_Entry(&entry);
    snprintf(entry.profile_name, sizeof entry.profile_name, "HEB300");
    entry.t_p = 25;

    entry.id = 0; // no connection chosen: cleared, failure
    EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 1);
    EXPECT_EQ(entry.id, 0);
    EXPECT_STREQ(entry.profile_name, "");
    EXPECT_EQ(entry.t_p, 0);

    entry.id = 99; // unknown id: kept, everything else cleared
    entry.t_p = 25;
    EXPECT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 1);
    EXPECT_EQ(entry.id, 99);
    EXPECT_EQ(entry.t_p, 0);

    EXPECT_EQ(Copy_Catalogue_Entry_By_Id(nullptr), 1);
    Clear_Catalogue_Entry(nullptr); // ignored
}

TEST_F(Catalogue_File, Search_Filters_By_Type_And_Bolt_In_Catalogue_Order) {
    Load(Entry_Text(10, "HEA300", "IH1.1", "M20") + Entry_Text(11, "HEB300", "IH1.1", "M20") +
             Entry_Text(12, "HEA300", "IH3.1", "M20") + Entry_Text(13, "HEA300", "IH1.1", "M24") +
             Entry_Text(14, "HEA300", "IH3.1", "M24"),
         5);
    Catalogue_Entry pattern = Pattern("HEA300", "IH3.1", "M24");
    EXPECT_EQ(Hits(Find_Catalogue_Entries(&pattern, 0)), (std::vector<int>{10, 12, 13, 14}));
    EXPECT_EQ(Hits(Find_Catalogue_Entries(&pattern, 1)), (std::vector<int>{12, 14}));
    EXPECT_EQ(Hits(Find_Catalogue_Entries(&pattern, 3)), (std::vector<int>{14}));

    // The profile exists, but not with this type and bolt size.
    Catalogue_Entry missing = Pattern("HEA300", "IH2.1", "M24");
    EXPECT_EQ(Find_Catalogue_Entries(&missing, 3), nullptr);
    EXPECT_EQ(Find_Catalogue_Entries(&missing, 0)[0], 10);
    // The stored names are upper case; the comparison itself is exact.
    Catalogue_Entry lower = Pattern("hea300");
    EXPECT_EQ(Find_Catalogue_Entries(&lower, 0), nullptr);
    EXPECT_EQ(Find_Catalogue_Entries(nullptr, 0), nullptr);
}

TEST_F(Catalogue_File, Long_Catalogue_Is_Read_Whole) {
    std::string entries;
    for (int id = 1; id <= 600; id++)
        entries += Entry_Text(id, "HEB300", "IH2.1", "M24", id);
    Load(entries, 600);
    Catalogue_Entry entry;
    Clear_Catalogue_Entry(&entry);
    entry.id = 600;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
    EXPECT_EQ(entry.a_f, 613);
    entry.id = 257;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&entry), 0);
    EXPECT_EQ(entry.t_p, 257);
}

// Only the first 100 entries of a profile are collected: the 101st is never taken, even when
// it is the only one that passes the filter.
TEST_F(Catalogue_File, Search_Collects_At_Most_100_Ids_Before_Filtering) {
    std::string entries;
    for (int id = 1; id <= 100; id++)
        entries += Entry_Text(id, "IPE600", "IH1.1", "M30");
    entries += Entry_Text(101, "IPE600", "IH3.1", "M30");
    Load(entries, 101);

    Catalogue_Entry pattern = Pattern("IPE600", "IH3.1", "M30");
    const int *hits = Find_Catalogue_Entries(&pattern, 0);
    ASSERT_NE(hits, nullptr);
    for (int slot = 0; slot < CATALOGUE_HIT_SLOTS; slot++)
        ASSERT_EQ(hits[slot], slot + 1);
    EXPECT_EQ(Find_Catalogue_Entries(&pattern, 1), nullptr);
}

// The catalogue the program ships: our own sample, read by the program's reader and held to
// the detailing rules it was made by.
TEST(Sample_Catalogue, Holds_Every_Series_And_Type_With_Entry_433_And_Keeps_The_Rules) {
    setenv("YRD_PRIVAT_DATAPATH", STAHL_SOURCE_DIR "/data/private", 1);
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    unsetenv("YRD_PRIVAT_DATAPATH");
    FILE *file = fopen(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat", "r");
    ASSERT_NE(file, nullptr);
    int count = 0;
    ASSERT_EQ(fscanf(file, "%d", &count), 1);
    fclose(file);

    // Hole diameters d0 of the bolt sizes.
    const std::map<std::string, double> hole = {{"M16", 18}, {"M20", 22}, {"M22", 24},
                                                {"M24", 26}, {"M27", 30}, {"M30", 33}};
    std::set<std::string> series_types;
    int found = 0;
    for (int id = 1; id <= 1000; id++) {
        Catalogue_Entry e;
        Clear_Catalogue_Entry(&e);
        e.id = id;
        if (Copy_Catalogue_Entry_By_Id(&e))
            continue;
        found++;
        SCOPED_TRACE(std::to_string(id) + " " + e.profile_name + " " + e.connection_type + " " +
                     e.bolt_size);
        ASSERT_EQ(strlen(e.connection_type), 5u);
        ASSERT_EQ(strncmp(e.connection_type, "IH", 2), 0);
        const int digit = e.connection_type[2] - '0';
        ASSERT_TRUE(digit >= 1 && digit <= 4);
        ASSERT_EQ(hole.count(e.bolt_size), 1u);
        const double d0 = hole.at(e.bolt_size);
        const bool three_rows = digit >= 3, four_bolts = digit % 2 == 0;

        series_types.insert(std::string(e.profile_name, strcspn(e.profile_name, "0123456789")) +
                            " " + e.connection_type);
        EXPECT_EQ(e.p_12 > 0, three_rows);
        EXPECT_EQ(e.u_1 > e.e_1, three_rows); // the extended plate holds the first row
        EXPECT_EQ(e.p_2 > 0, four_bolts);
        EXPECT_NEAR(e.e_1 + e.p_11 + e.p_12 + e.e_1n, e.h_p, 0.05);
        EXPECT_NEAR(2 * e.e_2 + 2 * e.p_2 + e.w, e.b_p, 1e-9);
        // Table 3.3 of EN 1993-1-8: edge distances and pitches.
        for (double edge : {e.e_1, e.e_1n, e.e_2}) {
            EXPECT_GE(edge, 1.2 * d0);
            EXPECT_LE(edge, 4 * e.t_p + 40);
        }
        EXPECT_GE(e.p_11, 2.2 * d0);
        EXPECT_GE(e.w, 2.4 * d0);
        if (three_rows) {
            EXPECT_GE(e.p_12, 2.2 * d0);
        }
        if (four_bolts) {
            EXPECT_GE(e.p_2, 2.4 * d0);
        }
        EXPECT_GE(e.a_w, 3);
        EXPECT_GE(e.a_f, e.a_w);
    }
    EXPECT_EQ(found, count);
    EXPECT_EQ(series_types.size(), 32u); // eight series, four types each

    // Old input files (version -1) stand for connection 433.
    Catalogue_Entry e;
    Clear_Catalogue_Entry(&e);
    e.id = 433;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&e), 0);
    EXPECT_STREQ(e.connection_type, "IH3.1");
}

} // namespace
