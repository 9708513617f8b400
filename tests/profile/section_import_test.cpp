// Import of user cross-sections: file names, reading answers, the list, the conversion
// file, the exports, the text access and the exchange file.
#include "profile/section_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/safe_save.h"
#include "platform/recording.h"
#include "tests/profile/import_fixture.h"

using profile_test::Answer_Text;
using profile_test::Import_Test;
using test_files::Read_File;
using test_files::Write_File;

namespace {

// A thin-walled answer whose text differs by its node count line.
std::string Small_Answer(const char *name, int nodes) {
    // The precision in the format cuts a longer name to 24 characters and the width fills a
    // shorter one with spaces, so "Erster" gets 18 spaces and the field between the marks has the
    // fixed length the reader expects. The cut also keeps the text well inside the 256 bytes.
    char text[256];
    snprintf(text, sizeof text, "\nOBJECT\n1 1000 1001\n«%-24.24s»\n\nNODES %d\n1 0 0\n", name,
             nodes);
    return text;
}

// Tests by opening for reading, which creates nothing, so asking about an absent file leaves it
// absent.
bool Exists(const std::string &path) {
    FILE *f = fopen(path.c_str(), "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

} // namespace

TEST_F(Import_Test, FileNamesTakeFourCharactersOfTheBaseNameInItsFolder) {
    char path[300];
    // The path functions return 0 on success and anything else on refusal.
    ASSERT_EQ(Get_Answer_File_Path(path, sizeof path), 0);
    EXPECT_EQ(std::string(path), position.File("POS1XPRT.TMP"));
    // A number of -1 adds nothing to the name; other numbers follow the four characters directly,
    // so "POS1" with 3 gives "POS13.FQZ", which reads like thirteen but is not.
    ASSERT_EQ(Get_Conversion_File_Path(path, sizeof path, -1), 0);
    EXPECT_EQ(std::string(path), position.File("POS1.FQZ"));
    ASSERT_EQ(Get_Conversion_File_Path(path, sizeof path, 3), 0);
    EXPECT_EQ(std::string(path), position.File("POS13.FQZ"));
    // Four characters of "POSITION_LONG" are "POSI", and "XPRT.TMP" after them gives
    // "POSIXPRT.TMP". Two components in one folder whose names share their first four characters
    // would therefore share this file name.
    Set_Component_Path(position.File("POSITION_LONG").c_str());
    ASSERT_EQ(Get_Answer_File_Path(path, sizeof path), 0);
    EXPECT_EQ(std::string(path), position.File("POSIXPRT.TMP"));
    // The exchange file takes the whole stem.
    Set_Component_Path(Stem().c_str());
    // Opening for writing already creates the file, so nothing has to be written before the check
    // for its name.
    FILE *f = Open_Exchange_File("w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(Exists(position.File("POS1PROFA.EIN")));
}

TEST_F(Import_Test, ANameBeyondThePathLimitIsRefused) {
    // A stem of 258 characters: the answer file's name would have 266.
    std::string folder = position.Path() + "/" + std::string(258 - position.Path().size() - 6, 'd');
    // The folder has 253 characters whatever the length of the test folder is, and "/POS1" brings
    // the stem to 258. The answer name swaps "POS1" for the twelve characters of "POS1XPRT.TMP",
    // hence 266.
    Set_Component_Path((folder + "/POS1").c_str());
    ASSERT_EQ(strlen(Get_Component_Path()), 258u);
    // The buffer would hold 266 characters, so the refusal comes from the path limit and not from
    // the size passed in. On refusal the caller gets an empty string, not a shortened path.
    char path[300];
    EXPECT_NE(Get_Answer_File_Path(path, sizeof path), 0);
    EXPECT_STREQ(path, "");
}

TEST_F(Import_Test, ReadsAnAnswerFileWhole) {
    Imported_Section *s = Import("answer_thin_full.txt");
    std::string text = Answer_Text("answer_thin_full.txt");
    EXPECT_EQ(s->kind, 1);
    // The name keeps the padding of its field: 13 characters and 11 spaces. Code that compares
    // names has to allow for these spaces.
    EXPECT_STREQ(s->name, "Winkel 100x50           ");
    // The length counts the terminating zero, which is why it is one more than the text. The
    // conversion file stores the same number.
    EXPECT_EQ(s->length, (int)text.size() + 1);
    EXPECT_EQ(std::string(s->text), text);
    EXPECT_EQ(s->references, 0);
    EXPECT_EQ(s->print_mark, 0);
}

TEST_F(Import_Test, AFaultyAnswerLeavesAnEmptyRecord) {
    const char *cases[] = {
        "\nOBJECT\n1 1000 1001\n«Name mit 23 Zeichen....»\n",  // 23 characters
        "\nOBJEKT\n1 1000 1001\n«Winkel 100x50           »\n", // no OBJECT line
        "\nOBJECT\n1 1000\n«Winkel 100x50           »\n",      // two integers
    };
    for (const char *answer : cases) {
        // Starting from a filled record shows that a failed read clears the old kind, length, text
        // and name; a fresh record would pass the checks below even if the read had touched
        // nothing.
        Imported_Section *s = Import(std::string("answer_thin_full.txt"));
        ASSERT_EQ(s->kind, 1);
        Write_File(Answer_Path(), answer);
        Read_Imported_Section(s);
        EXPECT_EQ(s->kind, 0) << answer;
        EXPECT_EQ(s->length, 0);
        EXPECT_EQ(s->text, nullptr);
        EXPECT_STREQ(s->name, "");
    }
    // A missing answer file counts as a faulty answer too: the read returns with the record still
    // empty.
    remove(Answer_Path().c_str());
    Imported_Section *s = New_Imported_Section();
    Read_Imported_Section(s);
    EXPECT_EQ(s->kind, 0);
}

TEST_F(Import_Test, ListPositionsAndAccessors) {
    // Positions start at 1, so 0 is outside the list just as 4 is with three records.
    EXPECT_EQ(Get_Imported_Section(0), nullptr);
    Imported_Section *a = New_Imported_Section();
    Imported_Section *b = New_Imported_Section();
    Imported_Section *c = New_Imported_Section();
    EXPECT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(Get_Imported_Section(1), a);
    EXPECT_EQ(Get_Imported_Section(3), c);
    EXPECT_EQ(Get_Imported_Section(4), nullptr);
    EXPECT_EQ(Get_Imported_Section_Index(b), 2);
    // The change of references hands back its argument, null included, so that it can be wrapped
    // round an import in one expression.
    EXPECT_EQ(Add_Imported_Section_Refs(b, 2), b);
    EXPECT_EQ(b->references, 2);
    EXPECT_EQ(Add_Imported_Section_Refs(nullptr, 1), nullptr);
    EXPECT_EQ(Get_Imported_Section_Kind(nullptr), 0);
    EXPECT_EQ(Get_Imported_Section_Name(nullptr), nullptr);
    // Freeing closes the gap: c moves from position 3 to 2. A position kept from before is
    // therefore stale after a free, while the pointer c stays good.
    Free_Imported_Section(b);
    EXPECT_EQ(Get_Imported_Section_Index(c), 2);
    // The purge drops records without references; a and c have none, so the list ends up empty.
    Purge_Imported_Sections();
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(Import_Test, TwoImportsOfTheSameTextMergeWithTheirReferences) {
    Imported_Section *a = Add_Imported_Section_Refs(Import("answer_thin_full.txt"), 2);
    Imported_Section *b = Add_Imported_Section_Refs(Import("answer_thin_full.txt"), 3);
    Imported_Section *other = Import("answer_thin_plain.txt");
    EXPECT_EQ(Compare_Imported_Sections(a, b), 0);
    EXPECT_EQ(Compare_Imported_Sections(a, other), 1);
    // The merge looks for an equal record, moves the references over (2 + 3 = 5) and takes b off
    // the list, leaving a and other. The caller must go on with the returned pointer and not with
    // b.
    EXPECT_EQ(Merge_Imported_Section(b), a);
    EXPECT_EQ(a->references, 5);
    EXPECT_EQ(Count_Imported_Sections(), 2);
    // With no equal record in the list the argument itself comes back, so the result can be used
    // without asking whether a merge took place.
    EXPECT_EQ(Merge_Imported_Section(other), other);
    EXPECT_EQ(Merge_Imported_Section(nullptr), nullptr);
    // A duplicate starts without references and merges back into its original.
    Imported_Section *copy = Duplicate_Imported_Section(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->references, 0);
    EXPECT_EQ(Compare_Imported_Sections(copy, a), 0);
    // Equal contents at different addresses: the copy owns its text, so renaming or freeing one
    // record cannot disturb the other.
    EXPECT_NE(copy->text, a->text);
    EXPECT_EQ(Merge_Imported_Section(copy), a);
    // The copy brought 0 references with it, so the sum stays 5.
    EXPECT_EQ(a->references, 5);
}

TEST_F(Import_Test, ValuesAreFoundOnlyBelowTheValuesLine) {
    Imported_Section *s = Import_Text("\nOBJECT\n1 1000 1001\n«Werte                   »\n"
                                      ".B__ 3\nVALUES\n.A__ 12.5\n.C__\n7\n");
    double v = 0;
    EXPECT_EQ(Get_Imported_Section_Value(s, ".A__", &v), 1);
    EXPECT_DOUBLE_EQ(v, 12.5);
    // The key .B__ does have a number, but it stands above the VALUES line, where the search does
    // not look.
    EXPECT_EQ(Get_Imported_Section_Value(s, ".B__", &v), 0);
    // A key without its number on the line is not read from the next line.
    EXPECT_EQ(Get_Imported_Section_Value(s, ".C__", &v), 0);
    EXPECT_EQ(Get_Imported_Section_Value(nullptr, ".A__", &v), 0);
}

TEST_F(Import_Test, BlocksAndTheTextCursor) {
    Imported_Section *s = Import("answer_thin_full.txt");
    // A start value that no block count would have, so the 2 below must have been written by the
    // search.
    int n = -5;
    ASSERT_EQ(Find_Imported_Section_Block(s, "LINES", &n), 1);
    EXPECT_EQ(n, 2);
    char line[64];
    // The search leaves a cursor behind it, and the calls for the next line take no section: they
    // go on from the last block found. Another search in between moves the cursor, so read a block
    // to its end first.
    Copy_Import_Line(Next_Imported_Section_Line(), line, sizeof line);
    EXPECT_STREQ(line, "1 1 2 1");
    Copy_Import_Line(Next_Imported_Section_Line(), line, sizeof line);
    EXPECT_STREQ(line, "2 2 3 0.8");
    EXPECT_EQ(Find_Imported_Section_Block(s, "POLYS", &n), 0);
    // The last line of the text: the cursor then runs out.
    ASSERT_EQ(Find_Imported_Section_Block(s, "10 0 10 5", nullptr), 1);
    EXPECT_EQ(Next_Imported_Section_Line(), nullptr);
    // A word on the first line of a text is not found.
    Imported_Section *t = Import_Text("NODES 1\nOBJECT\n1 1 1\n«Erste Zeile             »\n");
    EXPECT_EQ(Find_Imported_Section_Block(t, "NODES", &n), 0);
}

TEST_F(Import_Test, RenameKeepsTheFieldWidth) {
    Imported_Section *s = Import("answer_thin_full.txt");
    // The new name has 30 characters and is cut to 24, both in the record and between the marks in
    // the text.
    EXPECT_EQ(Rename_Imported_Section(s, "Ein Name mit dreissig Zeichen!"), 1);
    EXPECT_STREQ(s->name, "Ein Name mit dreissig Ze");
    EXPECT_NE(strstr(s->text, "«Ein Name mit dreissig Ze»\n"), nullptr);
    EXPECT_EQ(Rename_Imported_Section(s, "Kurz"), 1);
    EXPECT_NE(strstr(s->text, "«Kurz                    »"), nullptr);
    // Four letters and 20 spaces fill the same 24 places, so the text keeps its size and the
    // stored length still holds.
    EXPECT_EQ((int)strlen(s->text) + 1, s->length);
    // Here the closing mark stands on the line after the opening one, so there is no complete name
    // field to write into and the rename answers 0.
    Imported_Section *open = Import_Text("\nOBJECT\n1 1 1\n«Offen\n»\n");
    EXPECT_EQ(Rename_Imported_Section(open, "X"), 0);
}

TEST_F(Import_Test, ConversionFileRoundTrip) {
    Imported_Section *a = Import("answer_thin_full.txt");
    New_Imported_Section(); // an empty record keeps its position
    Imported_Section *c = Import("answer_thick_polys.txt");
    // The texts are copied because the records behind a and c do not outlast the reset below.
    std::string text_a = a->text, text_c = c->text;
    Save_Conversion_File(-1);
    std::string file = Read_File(position.File("POS1.FQZ"));
    // Searching backwards from position 0 can match at position 0 alone, which makes this a test
    // for the start of the file.
    EXPECT_EQ(file.rfind("FENUK-PROFA-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u);
    // The empty record is written with kind 0, length 0 and no name. It has to take up number 2,
    // or the third section would come back in second place and positions stored elsewhere would
    // point to the wrong section.
    EXPECT_NE(file.find("\n@SYNC2@\n0 0 «»\n"), std::string::npos);
    Reset_Section_Import();
    // The file name is built from the component path, so the path is set again between the reset
    // and the load.
    Set_Component_Path(Stem().c_str());
    Load_Conversion_File(-1);
    ASSERT_EQ(Count_Imported_Sections(), 3);
    EXPECT_EQ(std::string(Get_Imported_Section(1)->text), text_a);
    EXPECT_EQ(Get_Imported_Section(2)->kind, 0);
    EXPECT_EQ(Get_Imported_Section(2)->text, nullptr);
    EXPECT_EQ(std::string(Get_Imported_Section(3)->text), text_c);
    EXPECT_STREQ(Get_Imported_Section(3)->name, "Vollplatte mit Loch     ");
    EXPECT_EQ(Get_Imported_Section(3)->references, 0);
}

TEST_F(Import_Test, SavingAnEmptyListDeletesTheFile) {
    // An old file has to be there first, otherwise its absence after the save would prove nothing.
    Write_File(position.File("POS1.FQZ"), "alt");
    Save_Conversion_File(-1);
    EXPECT_FALSE(Exists(position.File("POS1.FQZ")));
    Import("answer_thin_plain.txt");
    // With a number the save goes to "POS1" + "7" + ".FQZ", a file separate from the one without a
    // number.
    Save_Conversion_File(7);
    EXPECT_TRUE(Exists(position.File("POS17.FQZ")));
}

TEST_F(Import_Test, LoadingStopsAtAGapInTheNumbers) {
    // Different node counts make the two texts differ, so the check of the second record cannot be
    // met by the text of the first.
    std::string a = Small_Answer("Erster", 1), b = Small_Answer("Zweiter", 2);
    std::string file = "FENUK-PROFA-ConversionFile V.1\n";
    file +=
        "\n@SYNC1@\n1 " + std::to_string(a.size() + 1) + " «Erster                  »" + a + "\n";
    file +=
        "\n@SYNC2@\n1 " + std::to_string(b.size() + 1) + " «Zweiter                 »" + b + "\n";
    // Number 4 follows number 2. The loader expects 3 and stops, so two records remain although
    // the third one is complete in itself.
    file +=
        "\n@SYNC4@\n1 " + std::to_string(b.size() + 1) + " «Vierter                 »" + b + "\n";
    Write_File(position.File("POS1.FQZ"), file);
    Load_Conversion_File(-1);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    EXPECT_EQ(std::string(Get_Imported_Section(2)->text), b);
}

TEST_F(Import_Test, FaultyRecordLengthsEndTheLoadingThere) {
    std::string a = Small_Answer("Erster", 1);
    std::string head = "FENUK-PROFA-ConversionFile V.1\n\n@SYNC1@\n1 " +
                       std::to_string(a.size() + 1) + " «Erster                  »" + a + "\n";
    // Both numbers fit a 32-bit int, so reading them succeeds; it is the value that must be
    // refused, before it is used as a size to allocate or read.
    const char *second[] = {"\n@SYNC2@\n1 -5 «Negativ                 »xyz\n",
                            "\n@SYNC2@\n1 2000000000 «Riesig                  »xyz\n"};
    for (const char *record : second) {
        Reset_Section_Import();
        Set_Component_Path(Stem().c_str());
        Write_File(position.File("POS1.FQZ"), head + record);
        Load_Conversion_File(-1);
        // The sound record read before the faulty one stays in the list.
        EXPECT_EQ(Count_Imported_Sections(), 1) << record;
        EXPECT_EQ(std::string(Get_Imported_Section(1)->text), a);
    }
}

TEST_F(Import_Test, LoadingLeavesAListThatShapesStillHold) {
    Imported_Section *held = Add_Imported_Section_Refs(Import("answer_thin_full.txt"), 1);
    // This file holds a header and no records, so a load that did go ahead would leave an empty
    // list. One record left means the load did nothing.
    Write_File(position.File("POS1.FQZ"), "FENUK-PROFA-ConversionFile V.1\n");
    Load_Conversion_File(-1);
    ASSERT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Get_Imported_Section(1), held);
    // This brings the count from 1 back to 0. With no holder left, the same load now replaces the
    // list, here with nothing.
    Add_Imported_Section_Refs(held, -1);
    Load_Conversion_File(-1);
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

namespace {

// Passed to the callbacks as user data. The line callback fails at the index given here; -1
// matches no index, so by default it succeeds throughout.
struct Plain_Data {
    int fail_line = -1;
};

// The exporter counts from 0 while the ids start at 1: index 1 gives node 2 at (10, 0.5). A result
// of 1 means the node was delivered.
int Plain_Node(int index, int *id, double *y, double *z, void *) {
    *id = index + 1;
    *y = 10.0 * index;
    *z = 0.5;
    return 1;
}

// Line index 0 joins nodes 1 and 2, matching the ids that Plain_Node gives out. A result of 0 is
// the failure, returned before the outputs are set.
int Plain_Line(int index, int *id, int *start, int *end, double *t, void *user) {
    if (((Plain_Data *)user)->fail_line == index)
        return 0;
    *id = index + 1;
    *start = index + 1;
    *end = index + 2;
    *t = 1.25;
    return 1;
}

} // namespace

TEST_F(Import_Test, ExportWithoutNameOrIdWritesTheDefaults) {
    Plain_Data data;
    Export_Line_Request r{nullptr, 0, 2, 1, Plain_Node, Plain_Line, &data};
    Imported_Section *s = Export_Line_Section(&r);
    ASSERT_NE(s, nullptr);
    // With id 0 the object line takes the numbers 1000 and 1001. A given id is written as id - 1
    // and id, so 7 becomes "6 7" further down.
    EXPECT_EQ(std::string(s->text), "\nOBJECT\n1 1000 1001\n«QImport                 »\n"
                                    "\nNODES 2\n1 0 0.5\n2 10 0.5\n\nLINES 1\n1 1 2 1.25\n");
    EXPECT_EQ(s->kind, 1);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    // The current object's basic name stands in for a missing name.
    test_files::Environment_Variable basic("YRD_BASICNAME", "Stuetze");
    r.id = 7;
    s = Export_Line_Section(&r);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::string(s->text).rfind("\nOBJECT\n1 6 7\n«Stuetze                 »\n", 0), 0u);
}

TEST_F(Import_Test, AFailedExportCallbackGivesNone) {
    Plain_Data data;
    // The first line fails after both nodes were delivered, so the export has to give up a text
    // that is already begun.
    data.fail_line = 0;
    Export_Line_Request r{"Teil", 5, 2, 1, Plain_Node, Plain_Line, &data};
    EXPECT_EQ(Export_Line_Section(&r), nullptr);
    Export_Line_Request empty{"Teil", 5, 0, 1, Plain_Node, Plain_Line, &data};
    EXPECT_EQ(Export_Line_Section(&empty), nullptr);
    // Neither the failed export nor the one without nodes leaves a half-made record in the list.
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(Import_Test, ExportOfASectionRecordWritesExtendedLinesAndValues) {
    Export_Node_Record nodes[] = {{1, 0, 0}, {2, 10, 0}};
    // The thicknesses at the two ends are 1 and 2. The plain LINES block has room for one
    // thickness and gets their mean, 1.5, while NEWLINES keeps both.
    Export_Line_Record lines[] = {{1, 1, 2, 0, 1, 2, 0.5, 0, 90, 0.1, 0.2, 0.3, 0.4}};
    Export_Values_Record values{2, {3.5, 4.5}};
    Export_Section_Data record{"Blech", 12, 2, 1, nodes, lines, &values};
    Imported_Section *s = Export_Section_Record(&record);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::string(s->text), "\nOBJECT\n1 11 12\n«Blech                   »\n"
                                    "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1.5\n"
                                    "\nNEWLINES\n1 1 2 0 0 1 2 0.5 0 0.1 0.2 0.3 0.4 1 0 90 0\n"
                                    " -1\n2 3.5 4.5\n");
    // The exchange file reads back what the export wrote.
    Install_Program("");
    Write_Exchange_File();
    std::string exchange = Read_File(position.File("POS1PROFA.EIN"));
    // The angle of 90 degrees in the record appears here in radians, as 1.570796.
    EXPECT_NE(exchange.find(" 0 1 1 2 1.000000 2.000000 0.500000 0.100000 0.200000 0.300000 "
                            "0.400000 0.000000 1.570796 /\n"),
              std::string::npos)
        << exchange;
}

// ---------------------------------------------------------------- exchange file

TEST_F(Import_Test, ExchangeFileOfAnEmptyListIsEmpty) {
    // Unlike the conversion file, which is deleted for an empty list, the exchange file stays and
    // is emptied, so old contents must not survive.
    Write_File(position.File("POS1PROFA.EIN"), "alt");
    EXPECT_EQ(Write_Exchange_File(), 0);
    EXPECT_EQ(Read_File(position.File("POS1PROFA.EIN")), "");
}

TEST_F(Import_Test, ExchangeFileWithTheProgramInstalled) {
    Install_Program("");
    Import("answer_thin_full.txt");
    Import("answer_thick_polys.txt");
    Write_Exchange_File();
    // Sections are numbered by list position with six digits, and the counts stand before their
    // blocks. In the thick-walled section the hole's nodes continue the numbering of the outer
    // ones, 5 to 8 after 1 to 4.
    EXPECT_EQ(Read_File(position.File("POS1PROFA.EIN")),
              "\n#Q000001\n 1 1 /\n 'Winkel 100x50           ' /\n"
              " 3 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n 3 10.000000 5.000000 /\n"
              " 2 /\n 1 1 2 1.000000 /\n 2 2 3 0.800000 /\n"
              " 2 /\n"
              " 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
              "0.523599 0.000000 /\n"
              " 0 2 2 3 0.800000 0.800000 0.000000 0.500000 0.000000 0.000000 0.000000 "
              "0.000000 0.000000 /\n"
              " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"
              "\n#Q000002\n 2 1 /\n 'Vollplatte mit Loch     ' /\n"
              " 1 /\n"
              " 4 /\n 1 0.000000 0.000000 0.000000 /\n 2 10.000000 0.000000 -0.500000 /\n"
              " 3 10.000000 10.000000 0.000000 /\n 4 0.000000 10.000000 0.000000 /\n"
              " 4 /\n 5 3.000000 3.000000 0.000000 /\n 6 3.000000 7.000000 0.000000 /\n"
              " 7 7.000000 7.000000 0.000000 /\n 8 7.000000 3.000000 0.000000 /\n");
}

TEST_F(Import_Test, ExchangeFileWithoutTheProgramLeavesOutTheExtendedLines) {
    Import("answer_thin_full.txt");
    Write_Exchange_File();
    std::string file = Read_File(position.File("POS1PROFA.EIN"));
    // The second number is 0 here and 1 when the program is installed; it goes together with the
    // extended lines and the values, which are written in that case alone.
    EXPECT_NE(file.find(" 1 0 /\n"), std::string::npos);
    const std::string tail = " 2 /\n 1 1 2 1.000000 /\n 2 2 3 0.800000 /\n";
    // Sizes are unsigned, so the subtraction below would wrap round for a file shorter than the
    // tail.
    ASSERT_GE(file.size(), tail.size());
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
    EXPECT_EQ(file.find(" 44 "), std::string::npos);
}

TEST_F(Import_Test, FiniteElementValuesByTheirCount) {
    Install_Program("");
    // One value is written under 4 and two under 12. A count of 10 is also written as 12 with its
    // first two values, and a count without its value falls back to 0.
    struct Case {
        const char *line;
        const char *written;
    } cases[] = {
        {"1 2.5", " 4 2.500000 0.000000"},
        {"2 2.5 3.5", " 12 2.500000 3.500000 0.000000"},
        {"10 1 2 3 4 5 6 7 8 9", " 12 1.000000 2.000000 0.000000"},
        {"1", " 0 0.000000"},
    };
    for (const Case &c : cases) {
        // Without the reset the sections of earlier rounds would still be in the file, and their
        // values could satisfy the search for this one.
        Reset_Section_Import();
        Set_Component_Path(Stem().c_str());
        Import_Text(std::string("\nOBJECT\n1 1 1\n«FEM                     »\nNODES 1\n1 0 0\n"
                                "LINES 0\nNEWLINES\n -1\nFEMVALUES\n") +
                    c.line + "\n");
        Write_Exchange_File();
        std::string file = Read_File(position.File("POS1PROFA.EIN"));
        EXPECT_NE(file.find(c.written), std::string::npos) << c.line << "\n" << file;
    }
}

TEST_F(Import_Test, ExchangeFileWithoutLinesEndsAfterTheNodes) {
    Install_Program("");
    // The text has a NEWLINES block but no LINES block. The -1 closes the section straight after
    // the nodes, and the extended line is not written even though the program is installed.
    Import_Text("\nOBJECT\n1 1 1\n«Nur Knoten              »\nNODES 1\n1 2 3\nNEWLINES\n"
                "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n");
    Write_Exchange_File();
    EXPECT_EQ(Read_File(position.File("POS1PROFA.EIN")),
              "\n#Q000001\n 1 1 /\n 'Nur Knoten              ' /\n"
              " 1 /\n 1 2.000000 3.000000 /\n -1\n");
}

TEST_F(Import_Test, ABlockShorterThanItsCountWritesTheLinesItHas) {
    // NODES promises five lines and has two before the next heading, LINES promises three and has
    // one. The exchange file gets the counts 2 and 1, so its numbers agree with the lines that
    // follow.
    Import_Text("\nOBJECT\n1 1 1\n«Kurz                    »\nNODES 5\n1 0 0\n2 1 0\n"
                "LINES 3\n1 1 2 0.5\n");
    Write_Exchange_File();
    EXPECT_EQ(Read_File(position.File("POS1PROFA.EIN")),
              "\n#Q000001\n 1 0 /\n 'Kurz                    ' /\n"
              " 2 /\n 1 0.000000 0.000000 /\n 2 1.000000 0.000000 /\n"
              " 1 /\n 1 1 2 0.500000 /\n");
}

TEST_F(Import_Test, ExchangeFileThatCannotBeMadeShowsAMessage) {
    // Opening a file for writing does not create folders, so a stem in a missing folder makes the
    // opening fail.
    Set_Component_Path((position.Path() + "/fehlt/POS1").c_str());
    Clear_Platform_Calls();
    EXPECT_NE(Write_Exchange_File(), 0);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
}

// ---------------------------------------------------------------- program run

TEST_F(Import_Test, WithoutTheProgramTheInstallationMessageComes) {
    Clear_Platform_Calls();
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    // The check for the program comes before the start, so no process is launched.
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
}

TEST_F(Import_Test, TheProgramAnswersIntoANewRecord) {
    Install_Program("answer_thin_full.txt");
    Clear_Platform_Calls();
    Imported_Section *s = Run_Section_Program(1, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, 1);
    EXPECT_EQ(std::string(s->text), Answer_Text("answer_thin_full.txt"));
    std::string spawn = Last_Platform_Call("YRDSpawnv");
    EXPECT_NE(spawn.find("Q9-PROFA/Q9-PROFA"), std::string::npos) << spawn;
    EXPECT_NE(spawn.find("POS1XPRT.TMP"), std::string::npos) << spawn;
    EXPECT_NE(spawn.find("Q9-SPATIO"), std::string::npos) << spawn;
    // The notice is put up once and taken down once; a run that left it standing would show up as
    // unequal counts.
    EXPECT_EQ(Count_Platform_Calls("Show_Message"), 1);
    EXPECT_EQ(Count_Platform_Calls("Quit_Message"), 1);
}

TEST_F(Import_Test, ACancelledRunLeavesTheSectionAsItWas) {
    Install_Program("");
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    // A thick-walled section is not handed to the program in mode 1: the answer file
    // stays deleted, so the section comes back unchanged.
    Imported_Section *thick = Import("answer_thick_polys.txt");
    // A copy is needed because the run hands back the same record, whose text would otherwise be
    // compared with itself.
    std::string before = thick->text;
    EXPECT_EQ(Run_Section_Program(1, thick), thick);
    EXPECT_EQ(std::string(thick->text), before);
    EXPECT_FALSE(Exists(Answer_Path()));
}

TEST_F(Import_Test, AFailedWriteKeepsTheFilesOfTheLastSave) {
    Import("answer_thin_full.txt");
    Save_Imported_Sections(); // nothing referenced: purged, the files emptied
    Add_Imported_Section_Refs(Import("answer_thin_full.txt"), 1);
    ASSERT_EQ(Write_Exchange_File(), 0);
    Save_Conversion_File(-1);
    std::string exchange = Read_File(position.File("POS1PROFA.EIN"));
    std::string conversion = Read_File(position.File("POS1.FQZ"));
    // If the saved file were empty, the comparison at the end would say little about whether its
    // contents were kept.
    ASSERT_FALSE(exchange.empty());
    // The list must differ from what was saved, or a successful rewrite would look the same as an
    // untouched file.
    Import("answer_thick_polys.txt");
    // Ten bytes are too few for either file, so both writes break off part way. The old files must
    // be replaced only after a complete write for them to survive this.
    Set_Safe_Save_Space(10); // a full disk
    Clear_Platform_Calls();
    EXPECT_NE(Write_Exchange_File(), 0);
    Save_Conversion_File(-1);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1); // the conversion file's message
    EXPECT_EQ(Read_File(position.File("POS1PROFA.EIN")), exchange);
    EXPECT_EQ(Read_File(position.File("POS1.FQZ")), conversion);
}
