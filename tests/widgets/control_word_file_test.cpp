// Control-word text files: the block reader on streams and on files chosen in the dialog,
// the writers and the fixed-length line reader.
#include "widgets/control_word_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

namespace {

using test_files::Read_File;
using test_files::Temp_Directory;
using test_files::Text_Stream;
using test_files::Write_File;

enum { Field = 14, Cancel = 15, Ok = 16, Browse = 17 };

struct Block {
    int result, count;
    std::vector<double> x, y, z;
};

Block Read_Block(const std::string &text, int n, int limit, char letter = 'S') {
    Text_Stream in(text);
    size_t size = limit > 64 ? (size_t)limit : 64;
    Block b{0, -1, std::vector<double>(size, -99), std::vector<double>(size, -99),
            std::vector<double>(size, -99)};
    b.result = Read_Control_Word_Block(in.file, b.x.data(), b.y.data(), b.z.data(), n, &b.count,
                                       limit, letter);
    return b;
}

class Control_Word_Dialog : public ::testing::Test {
  protected:
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
    }
    // The next dialog chooses path with its browse button and confirms.
    static void Choose(const std::string &path) {
        Push_Scripted_Event(Browse);
        Push_Scripted_File(path.c_str());
        Push_Scripted_Event(Ok);
    }
    Temp_Directory dir;
};

TEST(Control_Word_Block, Records_Of_The_Block) {
    struct Case {
        const char *what;
        std::string text;
        int n, limit;
        int result, count;
        std::vector<double> x, y, z; // the records read
    } cases[] = {
        {"blanks, semicolons, decimal comma", "#S\n1,5 2 3\n4;5;6\n", 3, 10, 1, 2, {1.5, 4},
         {2, 5}, {3, 6}},
        {"a record over two lines", "#S\n1 2\n3\n", 3, 10, 1, 1, {1}, {2}, {3}},
        {"a word ends the reading", "#S\n1 2 x 4\n", 2, 10, 1, 1, {1}, {2}, {}},
        {"limit 3 reads two records", "#S\n1 1\n2 2\n3 3\n4 4\n", 2, 3, 1, 2, {1, 2}, {1, 2}, {}},
        {"other blocks and lines before any block are skipped",
         "9 9\n#Kommentar 1 2\n8 8\n#S Lasten\n1 2\n", 2, 10, 1, 1, {1}, {2}, {}},
        {"only the first block of the letter", "#S\n1 2\n#K\n7 7\n#S\n3 4\n", 2, 10, 1, 1, {1},
         {2}, {}},
        {"an incomplete record does not count", "#S\n1 2\n3\n", 2, 10, 1, 1, {1}, {2}, {}},
        {"line ends of another system", "#S\r\n1 2\r\n3 4\r\n", 2, 10, 1, 2, {1, 3}, {2, 4}, {}},
        {"values beyond the third are dropped", "#S\n1 2 3 4\n", 4, 10, 1, 1, {1}, {2}, {3}},
        {"no such block", "#K\n1 2\n", 2, 10, 0, 0, {}, {}, {}},
        {"n 0", "#S\n1 2\n", 0, 10, 0, 0, {}, {}, {}},
        {"n 21", "#S\n1 2\n", 21, 10, 0, 0, {}, {}, {}},
        {"limit 1", "#S\n1 2\n", 2, 1, 0, 0, {}, {}, {}},
        // More values than the buffer holds read nothing instead of writing past it.
        {"n x limit beyond the buffer", "#S\n1 2\n", 3, 10001, 0, 0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        Block b = Read_Block(c.text, c.n, c.limit);
        EXPECT_EQ(b.result, c.result) << c.what;
        ASSERT_EQ(b.count, c.count) << c.what;
        for (size_t k = 0; k < c.x.size(); k++)
            EXPECT_DOUBLE_EQ(b.x[k], c.x[k]) << c.what << " record " << k;
        for (size_t k = 0; k < c.y.size(); k++)
            EXPECT_DOUBLE_EQ(b.y[k], c.y[k]) << c.what << " record " << k;
        for (size_t k = 0; k < c.z.size(); k++)
            EXPECT_DOUBLE_EQ(b.z[k], c.z[k]) << c.what << " record " << k;
        EXPECT_EQ(b.x[c.count], -99) << c.what; // nothing beyond the records
    }
}

// Values are single-precision as the file format has always read them.
TEST(Control_Word_Block, Values_Are_Read_As_Floats) {
    Block b = Read_Block("#S\n0,1\n", 1, 10);
    ASSERT_EQ(b.count, 1);
    EXPECT_EQ(b.x[0], (double)0.1f);
}

TEST(Control_Word_Block, The_Stream_Stands_At_The_Next_Control_Word) {
    Text_Stream in("#S\n1 2\n3 4\n#K\n5 6\n");
    double x[8], y[8];
    int count = 0;
    EXPECT_EQ(Read_Control_Word_Block(in.file, x, y, nullptr, 2, &count, 8, 'S'), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(in.Rest(), "#K\n5 6\n");
}

// Lines are read in pieces of 255 characters: a number across the boundary stays one number,
// and a long control-word line does not turn its rest into data.
TEST(Control_Word_Block, Long_Lines) {
    std::string ones;
    for (int i = 0; i < 126; i++)
        ones += "1 "; // 252 characters
    Block cut = Read_Block("#S\n" + ones + "12345 7\n", 1, 200);
    ASSERT_EQ(cut.count, 128);
    EXPECT_EQ(cut.x[125], 1);
    EXPECT_EQ(cut.x[126], 12345);
    EXPECT_EQ(cut.x[127], 7);

    std::string comment = "#S " + std::string(300, 'a') + " 5 5\n";
    Block head = Read_Block(comment + "1 2\n", 2, 10);
    ASSERT_EQ(head.count, 1);
    EXPECT_EQ(head.x[0], 1);
    EXPECT_EQ(head.y[0], 2);
}

TEST_F(Control_Word_Dialog, Values_And_Names_From_The_Chosen_File) {
    std::string file = dir.File("lasten.txt");
    Write_File(file, "#Kommentar\nx y\n#S\n10 20 Lastfall 1\n30;40;  LK 2\n50\n60\n\n#K\n1 1\n");
    Choose(file);
    double values[3 * 10];
    char names[10 * 41];
    int count = -1;
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 3, 10, names, 41, 'S'), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[1], 20);
    EXPECT_EQ(values[3], 30);
    EXPECT_EQ(values[4], 40);
    EXPECT_EQ(values[6], 50);
    EXPECT_EQ(values[7], 60);
    EXPECT_STREQ(names, "Lastfall 1");
    EXPECT_STREQ(names + 41, "LK 2");
    EXPECT_STREQ(names + 82, ""); // an empty rest gives an empty name
    EXPECT_NE(Last_Platform_Call("Define_Prop_Sheet").find("DATEI \x99" "FFNEN ZUM LESEN"),
              std::string::npos);
}

// The load import's case: a block of two values per combination with names.
TEST_F(Control_Word_Dialog, Import_Of_Two_Combinations) {
    std::string file = dir.File("import.txt");
    Write_File(file, "#S\n120 45 LK1\n-80;30\n");
    Choose(file);
    double values[2 * 10];
    char names[10 * 41];
    int count = 0;
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 2, 10, names, 41, 'S'), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(values[0], 120);
    EXPECT_EQ(values[1], 45);
    EXPECT_STREQ(names, "LK1");
    EXPECT_EQ(values[2], -80);
    EXPECT_EQ(values[3], 30);
    EXPECT_STREQ(names + 41, "");
}

// A long name is cut to its slot; at most limit - 1 records, so 9,999 combinations of the
// load import's 10,000.
TEST_F(Control_Word_Dialog, Name_Slots_And_Record_Limit) {
    std::string file = dir.File("viele.txt");
    std::string text = "#S\n1 2 " + std::string(60, 'n') + "\n";
    for (int i = 0; i < 10005; i++)
        text += "3;4;LK\n";
    Write_File(file, text);
    Choose(file);
    std::vector<double> values(7 * 10000, 0);
    std::vector<char> names(10000 * 41, 'q');
    int count = 0;
    EXPECT_EQ(Read_Control_Word_Values(values.data(), &count, 2, 7, 10000, names.data(), 41, 'S'),
              1);
    EXPECT_EQ(count, 9999);
    EXPECT_EQ(std::string(names.data()), std::string(40, 'n'));
    EXPECT_STREQ(names.data() + 9998 * 41, "LK");
    EXPECT_EQ(values[9998 * 7], 3);
    EXPECT_EQ(values[9999 * 7], 0);
}

// A file that cannot be opened is named with why, in German, as the other file boxes say it
// (the box said only "Die Datei: <name> kann nicht geöffnet werden."); a folder, opened and read
// as an empty file, took the count to 0 without a word, and a FIFO waited for ever.
TEST_F(Control_Word_Dialog, Cancel_Or_Unreadable_File_Leave_The_Count) {
    double values[20];
    int count = 7;
    Push_Scripted_Event(Cancel);
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 2, 10, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 7);

    const std::string folder = dir.File("Ordner"), fifo = dir.File("fifo");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string name;
        const char *reason;
    } unreadable[] = {{dir.File("fehlt.txt"), "nicht vorhanden"},
                      {folder, "ein Verzeichnis"},
                      {fifo, "keine gewöhnliche Datei"}};
    for (const auto &c : unreadable) {
        SCOPED_TRACE(c.name);
        Choose(c.name);
        EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 2, 10, nullptr, 0, 'S'), 1);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(test_files::Last_Message_Box(),
                  "Lesefehler|Die Datei kann nicht geöffnet werden:|" + c.name + "|" + c.reason);
    }
    // A file to write into likewise.
    Choose(folder);
    EXPECT_EQ(Write_Ring_Section_Template(50, 0, 5, 4, 1, 4), 0);
    EXPECT_EQ(test_files::Last_Message_Box(),
              "Schreibfehler|Die Datei kann nicht geöffnet werden:|" + folder + "|ein Verzeichnis");

    // Bad arguments read nothing and ask for no file.
    Clear_Platform_Calls();
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 21, 21, 10, nullptr, 0, 'S'), 0);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 2, 1, nullptr, 0, 'S'), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Count_Platform_Calls("Define_Prop_Sheet"), 0);
}

// The browse dialog starts in the working directory; the name stays for the next dialog.
TEST_F(Control_Word_Dialog, Remembers_Name_And_Folder) {
    Temp_Directory sub;
    std::string file = sub.File("a.txt");
    Write_File(file, "#S\n1\n");
    char cwd[512];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    Choose(file);
    FILE *f = Choose_Control_Word_File(0);
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_NE(Last_Platform_Call("InitYRDGetFileNameEx").find(cwd), std::string::npos);
    EXPECT_NE(Last_Platform_Call("InitYRDGetFileNameEx").find("4105"), std::string::npos);

    Push_Scripted_Event(Ok); // the remembered name as it stands
    f = Choose_Control_Word_File(0);
    ASSERT_NE(f, nullptr);
    fclose(f);

    Push_Scripted_Event(Browse);
    Push_Scripted_File(nullptr);
    Push_Scripted_Event(Ok);
    f = Choose_Control_Word_File(0); // a cancelled search keeps the name
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(Count_Platform_Calls("InitYRDGetFileNameEx"), 1); // prepared once
}

// The name typed into the dialog's field (its text at (311, 396) with the dialog at the
// window's centre) is opened.
TEST_F(Control_Word_Dialog, Typed_Name) {
    std::string file = dir.File("getippt.txt");
    Write_File(file, "#S\n5 6\n");
    ASSERT_EQ(Push_Scripted_Line("click 315 393"), 0);
    ASSERT_EQ(Push_Scripted_Line("wait 0"), 0);
    ASSERT_EQ(Push_Scripted_Line(("type " + file).c_str()), 0);
    ASSERT_EQ(Push_Scripted_Line("key Enter"), 0);
    Push_Scripted_Event(Ok);
    double values[4];
    int count = 0;
    EXPECT_EQ(Read_Control_Word_Values(values, &count, 2, 2, 2, nullptr, 0, 'S'), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(values[1], 6);
}

TEST(Control_Word_Write, Blocks) {
    const double x[] = {1, 3}, y[] = {2, 4.25};
    std::string two = test_files::Written(
        [&](FILE *f) { EXPECT_EQ(Write_Control_Word_Block(f, x, y, nullptr, 2, 2, "S"), 1); });
    EXPECT_EQ(two, "#S\n 1.000000 2.000000\n 3.000000 4.250000\n\n");
    // What is written reads back.
    Block back = Read_Block(two, 2, 10);
    ASSERT_EQ(back.count, 2);
    EXPECT_EQ(back.y[1], 4.25);

    std::string empty = test_files::Written(
        [&](FILE *f) { EXPECT_EQ(Write_Control_Word_Block(f, x, y, nullptr, 2, 0, "Leer"), 1); });
    EXPECT_EQ(empty, "#Leer\n\n");
    EXPECT_EQ(Write_Control_Word_Block(nullptr, x, y, nullptr, 2, 2, "S"), 0);
    test_files::Written([&](FILE *f) {
        EXPECT_EQ(Write_Control_Word_Block(f, x, y, nullptr, 0, 2, "S"), 0);
        EXPECT_EQ(Write_Control_Word_Block(f, x, y, nullptr, 3, 2, "S"), 0); // no z values
    });
    // A stream every write fails on: a file opened for reading.
    Temp_Directory dir;
    test_files::Write_File(dir.File("read-only"), "");
    FILE *refusing = fopen(dir.File("read-only").c_str(), "r");
    ASSERT_NE(refusing, nullptr);
    EXPECT_EQ(Write_Control_Word_Block(refusing, x, y, nullptr, 2, 2, "S"), 0);
    fclose(refusing);
}

TEST_F(Control_Word_Dialog, Ring_Section_Template) {
    std::string file = dir.File("ring.txt");
    Choose(file);
    EXPECT_EQ(Write_Ring_Section_Template(50, 0, 5, 4, 1, 4), 1);
    std::string text = Read_File(file);
    EXPECT_NE(text.find(" In den folgenden Zeilen k\xF6nnen bis zu 6"), std::string::npos);
    EXPECT_NE(text.find("bis zum n\xE4" "chsten Steuerwort gelesen.\n\n#Berandung"),
              std::string::npos);
    EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
    EXPECT_EQ(text.find("bewehrungszug 2"), std::string::npos);

    // The boundary points read back as (R, 0), (0, R), (-R, 0), (0, -R).
    Text_Stream in(text);
    double x[8], y[8];
    int count = 0;
    EXPECT_EQ(Read_Control_Word_Block(in.file, x, y, nullptr, 2, &count, 8, 'B'), 1);
    ASSERT_EQ(count, 4);
    const double want_x[] = {50, 0, -50, 0}, want_y[] = {0, 50, 0, -50};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(x[k], want_x[k], 1e-5) << k;
        EXPECT_NEAR(y[k], want_y[k], 1e-5) << k;
    }
    EXPECT_EQ(Read_Control_Word_Block(in.file, x, y, nullptr, 2, &count, 8, 'L'), 1);
    EXPECT_NEAR(x[0], 45, 1e-5); // the reinforcement inside the cover

    // A hole adds its boundary and the second layer; m below 1 gives 32 points.
    Choose(file);
    EXPECT_EQ(Write_Ring_Section_Template(50, 20, 5, 4, 0, 0), 1);
    text = Read_File(file);
    EXPECT_NE(text.find("#Einzelbewehrungsgruppe 1 (je 2"), std::string::npos);
    Text_Stream hole(text);
    double hx[40], hy[40];
    EXPECT_EQ(Read_Control_Word_Block(hole.file, hx, hy, nullptr, 2, &count, 40, 'E'), 1);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(Read_Control_Word_Block(hole.file, hx, hy, nullptr, 2, &count, 40, 'A'), 1);
    EXPECT_NEAR(hx[8], 0, 1e-5);
    EXPECT_NEAR(hy[8], 20, 1e-5);
    EXPECT_EQ(Read_Control_Word_Block(hole.file, hx, hy, nullptr, 2, &count, 40, 'E'), 1);
    EXPECT_NEAR(hx[0], 24, 1e-5);

    Push_Scripted_Event(Cancel);
    EXPECT_EQ(Write_Ring_Section_Template(50, 0, 5, 4, 1, 4), 0);
}

TEST(Control_Word_Lines, Fixed_Length_Reads) {
    Text_Stream in("abc   \nlang genug\n" + std::string(300, 'z') + "\n");
    EXPECT_STREQ(Read_Fixed_Line(in.file, 10), "abc");
    EXPECT_STREQ(Read_Fixed_Line(in.file, 4), "lang");
    EXPECT_STREQ(Read_Fixed_Line(in.file, 40), " genug");
    EXPECT_EQ(std::string(Read_Fixed_Line(in.file, 1000)), std::string(255, 'z'));
    EXPECT_EQ(in.Rest(), std::string(45, 'z') + "\n");
    EXPECT_STREQ(Read_Fixed_Line(in.file, 10), "");
}

TEST(Control_Word_Lines, Reading_Unavailable) {
    Report_Reading_Unavailable();
    EXPECT_NE(test_files::Last_Message_Box().find("Lesen z.Zt. nicht m"), std::string::npos);
}

} // namespace
