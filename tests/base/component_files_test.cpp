/*
 * Checks how file names are built from a stored stem plus a suffix, the file calls on such names,
 * temporary files, readers for lines of numbers, and path joining. The stem, the program directory
 * and the temp-file slots are kept between calls, so a test that leaves them changed can alter a
 * later one. File tests act through the helpers and then look at the directory with plain C calls,
 * so that a wrongly built name shows up. The platform layer records its calls and can be told to
 * fail.
 */
#include "base/component_files.h"

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"

namespace {

std::string Current_Directory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

bool Exists(const std::string &name) {
    struct stat info;
    return stat(name.c_str(), &info) == 0;
}

// ASSERT_NE needs a void function, and on failure it leaves just this helper; the calling test
// carries on.
void Write_File(const std::string &name, const char *text) {
    FILE *file = fopen(name.c_str(), "w");
    ASSERT_NE(file, nullptr) << name;
    fputs(text, file);
    fclose(file);
}

// A file that cannot be opened reads as an empty string, so a test expecting emptiness must check
// existence separately.
std::string Read_File(const std::string &name) {
    std::string text;
    if (FILE *file = fopen(name.c_str(), "r")) {
        int c;
        while ((c = fgetc(file)) != EOF)
            text += (char)c;
        fclose(file);
    }
    return text;
}

// Sorted because readdir promises no order, so callers can compare with a fixed list. An
// unreadable directory gives an empty list.
std::vector<std::string> List_Directory(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *entry = readdir(d))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

using test_files::Text_Stream;

// Every test runs on a fresh directory under /tmp with the stem <dir>/wall and
// TEMP pointing into the directory.
class Component_Files : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array, not a literal.
        char name[] = "/tmp/files_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        stem = dir + "/wall";
        Set_Component_Path(stem.c_str());
        const char *temp = getenv("TEMP");
        // An unset TEMP and an empty one must be told apart for TearDown. The value is copied
        // because the setenv below may invalidate the pointer from getenv.
        had_temp = temp != nullptr;
        if (temp)
            old_temp = temp;
        setenv("TEMP", dir.c_str(), 1);
    }
    void TearDown() override {
        if (had_temp)
            setenv("TEMP", old_temp.c_str(), 1);
        else
            unsetenv("TEMP");
        Set_Component_Path(nullptr);
        // FTW_DEPTH hands over the contents before their directory, which remove needs because it
        // refuses a directory that is not empty. FTW_PHYS keeps the walk from following links out
        // of the tree.
        nftw(dir.c_str(), Remove_Entry, 8, FTW_DEPTH | FTW_PHYS);
    }
    static int Remove_Entry(const char *path, const struct stat *, int, struct FTW *) {
        return remove(path);
    }
    // A stem of the given total length inside the test directory.
    std::string Stem_Of_Length(size_t length) const {
        // The length must not be below that of the directory and its slash, or the unsigned
        // subtraction wraps. The directory has 17 characters, so 255 gives 18 + 237 letters.
        std::string s = dir + "/";
        return s + std::string(length - s.size(), 'w');
    }

    std::string dir, stem, old_temp;
    bool had_temp = false;
};

struct Path_Case {
    const char *id;
    const char *directory; // null: the working directory
};

// Either slash counts as a separator and the later one wins. The separator is dropped but a colon
// stays, so C:wall gives C: with its colon. An id with none of them, even an empty one, gives the
// working directory.
TEST(Component_Path, Directory_Is_Cut_At_The_Last_Separator_Else_After_The_Colon) {
    const Path_Case cases[] = {
        {"wall", nullptr},
        {"C:wall", "C:"},
        {"C:\\proj\\wall", "C:\\proj"},
        {"\\\\srv\\share\\x\\wall", "\\\\srv\\share\\x"},
        {"/home/u/proj/wall", "/home/u/proj"},
        {"proj/sub\\wall", "proj/sub"},
        {"proj\\sub/wall", "proj\\sub"},
        {"C:/proj/wall", "C:/proj"},
        {"", nullptr},
    };
    for (const Path_Case &c : cases) {
        EXPECT_STREQ(Set_Component_Path(c.id), c.id);
        EXPECT_STREQ(Get_Component_Path(), c.id);
        std::string expected = c.directory ? c.directory : Current_Directory();
        EXPECT_EQ(Get_Component_Directory(), expected) << c.id;
    }
}

TEST(Component_Path, Null_Id_Gives_An_Empty_Stem_And_Names_Of_The_Suffix_Alone) {
    // A stem is set first so that the empty results below prove that the null id cleared it.
    Set_Component_Path("C:\\old\\stem");
    EXPECT_STREQ(Set_Component_Path(nullptr), "");
    EXPECT_EQ(Get_Component_Directory(), Current_Directory());
    char name[Component_Path_Max + 1];
    EXPECT_STREQ(Build_Component_File_Name(name, "_01.INP", sizeof name), "_01.INP");
    EXPECT_STREQ(Get_Component_File_Name(".EXP"), ".EXP");
    EXPECT_STREQ(Get_Component_File_Name(nullptr), "");
}

// The argument is the pointer the getter returned, so source and target may be the same memory.
// Clearing the stem before copying would lose the text.
TEST(Component_Path, Setting_The_Stem_Again_From_Itself_Keeps_It) {
    Set_Component_Path("/proj/wall");
    EXPECT_STREQ(Set_Component_Path(Get_Component_Path()), "/proj/wall");
    EXPECT_STREQ(Get_Component_Directory(), "/proj");
    Set_Component_Path(nullptr);
}

TEST(Component_Path, Long_Id_Is_Cut_To_260_And_The_Directory_Taken_From_The_Cut_Stem) {
    // The last separator of the whole id lies beyond the cut.
    std::string id =
        "/" + std::string(100, 'a') + "/" + std::string(178, 'b') + "/" + std::string(19, 'c');
    // 1 + 100 + 1 + 178 + 1 + 19 = 300, with separators at offsets 0, 101 and 280. The cut at 260
    // drops the last, so the directory ends before offset 101.
    ASSERT_EQ(id.size(), 300u);
    Set_Component_Path(id.c_str());
    EXPECT_EQ(Get_Component_Path(), id.substr(0, 260));
    EXPECT_EQ(Get_Component_Directory(), "/" + std::string(100, 'a'));
    Set_Component_Path(nullptr);
}

TEST(Component_Path, Build_Name_Accepts_Size_Minus_One_Characters_And_Refuses_More) {
    char name[260];
    std::string stem(252, 'x'); // + "_01.INP" = 259 characters
    Set_Component_Path(stem.c_str());
    EXPECT_EQ(Build_Component_File_Name(name, "_01.INP", 260), name);
    EXPECT_EQ(name, stem + "_01.INP");

    std::string longer(253, 'x'); // 260 characters in all
    Set_Component_Path(longer.c_str());
    // The fill leaves no zero byte, so the terminator read below must come from the refused call,
    // which stores the first 259 characters although it returns null.
    memset(name, '?', sizeof name);
    EXPECT_EQ(Build_Component_File_Name(name, "_01.INP", 260), nullptr);
    EXPECT_EQ(std::string(name), (longer + "_01.INP").substr(0, 259));

    EXPECT_EQ(Build_Component_File_Name(nullptr, "_01.INP", 260), nullptr);
    EXPECT_EQ(Build_Component_File_Name(name, "_01.INP", 0), nullptr);
    EXPECT_STREQ(Build_Component_File_Name(name, nullptr, 260), longer.c_str());
    Set_Component_Path(nullptr);
}

// The shared buffer takes one character more than the caller's array above: 253 + 7 = 260 fits
// here, while there the terminator has to share the 260 bytes.
TEST(Component_Path, Name_Buffer_Takes_260_Characters_And_Keeps_Them_On_Refusal) {
    std::string stem(253, 's');
    Set_Component_Path(stem.c_str());
    char *buffer = Get_Component_File_Name("_01.INP"); // 260 characters: fits
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(buffer), stem + "_01.INP");

    EXPECT_EQ(Get_Component_File_Name("_01.INPX"), nullptr);
    EXPECT_EQ(std::string(buffer), stem + "_01.INP"); // the first 260 of 261
    Set_Component_Path(nullptr);
}

// The program directory takes 287 characters; a longer one is refused and the kept one stays.
TEST(Program_Directory, Takes_287_Characters_And_Keeps_The_Old_One_On_Refusal) {
    EXPECT_STREQ(Get_Program_Directory(), "");
    EXPECT_EQ(Set_Program_Directory("/opt/q9"), 0);
    EXPECT_STREQ(Get_Program_Directory(), "/opt/q9");
    const std::string longest = "/" + std::string(286, 'd');
    EXPECT_EQ(Set_Program_Directory((longest + "d").c_str()), 1);
    EXPECT_STREQ(Get_Program_Directory(), "/opt/q9");
    EXPECT_EQ(Set_Program_Directory(longest.c_str()), 0);
    EXPECT_EQ(std::string(Get_Program_Directory()), longest);
    Reset_Component_Files();
    EXPECT_STREQ(Get_Program_Directory(), "");
}

TEST_F(Component_Files, Overlong_Name_Is_Refused_Before_Any_File_Call) {
    // The stem of 255 characters fits, but the 7 of the suffix make 262. The last path part has
    // 237 + 7 = 244 characters, which the file system accepts, so a helper without the length
    // check would reach a real file.
    std::string long_stem = Stem_Of_Length(255);
    Set_Component_Path(long_stem.c_str());
    std::string joined = long_stem + "_01.INP"; // 262 characters, a valid file name here
    Write_File(joined, "keep");

    EXPECT_EQ(Open_Component_File("_01.INP", "w"), nullptr);
    EXPECT_EQ(Open_Component_File("_01.INP", "r"), nullptr);
    EXPECT_EQ(Component_File_Exists("_01.INP"), 0);
    EXPECT_EQ(Remove_Component_File("_01.INP"), 1);
    // The empty suffix names the stem itself, which fits, so source and target are each tested as
    // the overlong side.
    EXPECT_EQ(Copy_Component_File("_01.INP", "", 0), 0);
    EXPECT_EQ(Copy_Component_File("", "_01.INP", 0), 0);
    EXPECT_EQ(Rename_Component_File("_01.INP", "x"), 0);
    EXPECT_EQ(Rename_Component_File("x", "_01.INP"), 0);
    // Refusal is -1 here because 0 is a valid count of deleted files.
    EXPECT_EQ(Delete_Component_Files("_01.IN*"), -1);
    EXPECT_EQ(Get_Component_File_Name("_01.INP"), nullptr);

    // Neither the file nor its cut names were touched or made.
    EXPECT_EQ(Read_File(joined), "keep");
    EXPECT_EQ(List_Directory(dir), std::vector<std::string>{joined.substr(dir.size() + 1)});
}

TEST_F(Component_Files, Open_Test_Copy_Rename_And_Remove) {
    FILE *file = Open_Component_File("_01.INP", "w");
    ASSERT_NE(file, nullptr);
    fputs("Position 1\n", file);
    fclose(file);
    EXPECT_EQ(Read_File(stem + "_01.INP"), "Position 1\n");
    EXPECT_EQ(Component_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Component_File_Exists("_02.INP"), 0);

    // The 7 must reach the platform call unchanged; a flag reduced to 0 or 1 would fail the next
    // check.
    EXPECT_EQ(Copy_Component_File("_01.INP", "_01.BAK", 7), 1);
    EXPECT_EQ(Last_Platform_Call("YRDCopyFile"),
              "YRDCopyFile(\"" + stem + "_01.INP\", \"" + stem + "_01.BAK\", 7)");
    EXPECT_EQ(Read_File(stem + "_01.BAK"), "Position 1\n");
    EXPECT_EQ(Copy_Component_File("_09.INP", "_09.BAK", 0), 0);

    EXPECT_EQ(Rename_Component_File("_01.BAK", "_02.BAK"), 1);
    EXPECT_EQ(Component_File_Exists("_01.BAK"), 0);
    EXPECT_EQ(Read_File(stem + "_02.BAK"), "Position 1\n");
    EXPECT_EQ(Rename_Component_File("_01.BAK", "_03.BAK"), 0);

    // Success is 0 for a removal but 1 for a copy or rename. The second removal gives 1 because
    // the file is gone.
    EXPECT_EQ(Remove_Component_File("_02.BAK"), 0);
    EXPECT_EQ(Component_File_Exists("_02.BAK"), 0);
    EXPECT_EQ(Remove_Component_File("_02.BAK"), 1);

    file = Open_Component_File("_01.INP", "r");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_EQ(Open_Component_File("_07.INP", "r"), nullptr);
}

// The pattern is joined to the stem, giving wall_?.TMP. The question mark stands for one
// character, so _a, _b and _1 match but _ab does not. Even a lone star becomes wall*, which leaves
// other_a.TMP in place.
TEST_F(Component_Files, Delete_Counts_The_Files_Removed) {
    for (const char *suffix : {"_a.TMP", "_b.TMP", "_1.TMP", "_c.DAT", "_ab.TMP"})
        Write_File(stem + suffix, "x");
    Write_File(dir + "/other_a.TMP", "x");

    EXPECT_EQ(Delete_Component_Files("_?.TMP"), 3);
    EXPECT_EQ(List_Directory(dir),
              (std::vector<std::string>{"other_a.TMP", "wall_ab.TMP", "wall_c.DAT"}));
    EXPECT_EQ(Delete_Component_Files("_?.TMP"), 0);
    EXPECT_EQ(Delete_Component_Files("*.XYZ"), 0);
    EXPECT_EQ(Delete_Component_Files("*"), 2);
    EXPECT_EQ(List_Directory(dir), std::vector<std::string>{"other_a.TMP"});
}

TEST_F(Component_Files, Delete_Ends_The_Search_Also_When_Nothing_Matches) {
    Write_File(stem + "_a.TMP", "x");
    for (const char *pattern : {"*.XYZ", "_a.TMP"}) {
        Clear_Platform_Calls();
        Delete_Component_Files(pattern);
        EXPECT_EQ(Count_Platform_Calls("DOSFindFirstFile"), 1) << pattern;
        EXPECT_EQ(Count_Platform_Calls("DOSFindClose"), 1) << pattern;
    }
}

// The short pattern finds both files, but the long name with its directory has 17 + 1 + 254 = 272
// characters. It is skipped and not counted; deleting a cut name could hit another file.
TEST_F(Component_Files, Delete_Leaves_A_Found_Name_That_Would_Not_Fit) {
    std::string short_stem = dir + "/w";
    Set_Component_Path(short_stem.c_str());
    std::string long_name = "w" + std::string(249, 'x') + ".TMP"; // valid, but too long with dir
    ASSERT_GT(dir.size() + 1 + long_name.size(), (size_t)Component_Path_Max);
    Write_File(dir + "/" + long_name, "x");
    Write_File(dir + "/w1.TMP", "x");

    EXPECT_EQ(Delete_Component_Files("*.TMP"), 1);
    EXPECT_EQ(List_Directory(dir), std::vector<std::string>{long_name});
}

TEST_F(Component_Files, Delete_Does_Not_Count_A_Failed_Removal) {
    for (const char *suffix : {"_a.TMP", "_b.TMP", "_c.TMP"})
        Write_File(stem + suffix, "x");
    // The first removal fails and the search goes on, giving 2 of 3. The expected survivor shows
    // that wall_a.TMP is found first.
    Fail_Next_Platform_Calls("YRDRemoveFile", 1);
    EXPECT_EQ(Delete_Component_Files("_?.TMP"), 2);
    EXPECT_EQ(List_Directory(dir), std::vector<std::string>{"wall_a.TMP"});
}

TEST_F(Component_Files, Temp_File_Name_Is_Unique_And_Stays_Reserved) {
    char first[Component_Path_Max + 1];
    char second[Component_Path_Max + 1];
    ASSERT_EQ(Make_Temp_File_Name(first), first);
    ASSERT_EQ(Make_Temp_File_Name(second), second);
    EXPECT_STRNE(first, second);
    EXPECT_EQ(std::string(first).rfind(dir + "/", 0), 0u) << first;
    // The name is kept reserved by its empty file until the caller uses it.
    EXPECT_TRUE(Exists(first));
    EXPECT_EQ(Read_File(first), "");
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
}

TEST_F(Component_Files, Temp_File_Name_Fails_Without_A_Usable_Directory) {
    std::string missing = dir + "/missing";
    setenv("TEMP", missing.c_str(), 1);
    char name[Component_Path_Max + 1];
    EXPECT_EQ(Make_Temp_File_Name(name), nullptr);
    EXPECT_EQ(Open_Temp_File("w"), nullptr);
    EXPECT_TRUE(List_Directory(dir).empty());

    // No fallback to a racy name when the system call fails.
    setenv("TEMP", dir.c_str(), 1);
    // Two failures are armed, one for each of the next two calls, since Open_Temp_File gets its
    // name through the same platform call. The open after them succeeds.
    Fail_Next_Platform_Calls("GetTempFileNameA", 2);
    EXPECT_EQ(Make_Temp_File_Name(name), nullptr);
    EXPECT_EQ(Open_Temp_File("w"), nullptr);
    EXPECT_TRUE(List_Directory(dir).empty());
    FILE *file = Open_Temp_File("w"); // the failed open took no slot
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Close_Temp_File(file), 1);
}

TEST_F(Component_Files, Five_Temp_Files_At_Most_And_Closing_Deletes_Them) {
    FILE *files[5];
    for (FILE *&file : files) {
        file = Open_Temp_File("w+");
        ASSERT_NE(file, nullptr);
        EXPECT_GE(fputs("data", file), 0);
    }
    EXPECT_EQ(List_Directory(dir).size(), 5u);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);

    // Closing one from the middle shows that a slot is freed by its own stream, whatever the order
    // of opening.
    EXPECT_EQ(Close_Temp_File(files[2]), 1);
    EXPECT_EQ(List_Directory(dir).size(), 4u);
    files[2] = Open_Temp_File("w"); // the slot is free again
    ASSERT_NE(files[2], nullptr);

    for (FILE *file : files)
        EXPECT_EQ(Close_Temp_File(file), 1);
    EXPECT_TRUE(List_Directory(dir).empty());
}

TEST_F(Component_Files, Closing_A_Foreign_Stream_Leaves_It_Open) {
    std::string name = dir + "/foreign.txt";
    FILE *foreign = fopen(name.c_str(), "w");
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(Close_Temp_File(foreign), 0);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
    EXPECT_GE(fputs("still open", foreign), 0);
    EXPECT_EQ(fclose(foreign), 0);
    EXPECT_EQ(Read_File(name), "still open");
}

struct Int_Line_Case {
    const char *text;
    int n;
    std::vector<int> values;
};

// A number is read as far as it goes and the rest of its token is dropped: 12abc gives 12 and 1,5
// gives 1, and parsing goes on. A token without a leading number ends it and leaves zeros, so the
// 5 after abc is not stored. The prefixes 0x and 0 turn 0x10 into 16 and 010 into 8.
TEST(Read_Int_Line, Parses_Tokens_In_Any_Notation_Until_One_Is_No_Number) {
    const Int_Line_Case cases[] = {
        {"7 0x10 010 abc 5\n", 5, {7, 16, 8, 0, 0}},
        {"12abc 5\n", 3, {12, 5, 0}},
        {"1,5 2\n", 2, {1, 2}},
        {"\t -3  +4\n", 3, {-3, 4, 0}},
        {"1 2 3 4\n", 2, {1, 2}},
        {"\n", 2, {0, 0}},
        {"-x 4\n", 2, {0, 0}},
    };
    for (const Int_Line_Case &c : cases) {
        Text_Stream in(c.text);
        std::vector<int> values(c.n, -99);
        EXPECT_EQ(Read_Int_Line(in.file, values.data(), c.n), 1) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(fgetc(in.file), EOF) << c.text; // the whole line was consumed
    }
}

TEST(Read_Int_Line, End_Of_File_Or_Null_File_Gives_Zeros_And_0) {
    Text_Stream in("7 0x10 010 abc 5\n");
    int values[5];
    ASSERT_EQ(Read_Int_Line(in.file, values, 5), 1);
    for (int &v : values)
        v = -1;
    EXPECT_EQ(Read_Int_Line(in.file, values, 5), 0);
    for (int v : values)
        EXPECT_EQ(v, 0);

    values[0] = -1;
    EXPECT_EQ(Read_Int_Line(nullptr, values, 1), 0);
    EXPECT_EQ(values[0], 0);
}

TEST(Read_Int_Line, Without_Values_The_Line_Is_Only_Consumed) {
    Text_Stream in("1 2\n3\n");
    EXPECT_EQ(Read_Int_Line(in.file, nullptr, 0), 1);
    int value = 0;
    EXPECT_EQ(Read_Int_Line(in.file, &value, 1), 1);
    EXPECT_EQ(value, 3);
}

TEST(Read_Int_Line, Long_Line_Is_Read_In_Pieces_Of_199_Characters) {
    // The first piece ends inside the number 23.
    std::string line = "1" + std::string(197, ' ') + "23 4\n";
    // The 1, 197 blanks and the 2 make 199 characters, so the first call gets 1 and 2. The
    // remaining "3 4" acts as a line of its own for the second call.
    Text_Stream in(line);
    int values[2];
    EXPECT_EQ(Read_Int_Line(in.file, values, 2), 1);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(Read_Int_Line(in.file, values, 2), 1);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[1], 4);
    EXPECT_EQ(Read_Int_Line(in.file, values, 2), 0);
}

TEST(Read_Double_Line, Stops_At_A_Comma_Decimal_And_At_Text) {
    Text_Stream in("1.5 -2e3 1,5 x 9\n0.25\n");
    double values[5];
    EXPECT_EQ(Read_Double_Line(in.file, values, 5), 1);
    EXPECT_DOUBLE_EQ(values[0], 1.5);
    EXPECT_DOUBLE_EQ(values[1], -2000.0);
    EXPECT_DOUBLE_EQ(values[2], 1.0);
    EXPECT_DOUBLE_EQ(values[3], 0.0);
    EXPECT_DOUBLE_EQ(values[4], 0.0);
    EXPECT_EQ(Read_Double_Line(in.file, values, 2), 1);
    EXPECT_DOUBLE_EQ(values[0], 0.25);
    EXPECT_DOUBLE_EQ(values[1], 0.0);
    EXPECT_EQ(Read_Double_Line(in.file, values, 2), 0);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
}

TEST(Scan_Numbers, Read_Across_Lines_And_Zero_The_Slots_Not_Read) {
    Text_Stream ints("1\n\n  2\n");
    int values[4] = {-1, -1, -1, -1};
    // The result counts the numbers read, and line breaks are plain white space here, so the blank
    // line is passed over.
    EXPECT_EQ(Scan_Ints(ints.file, values, 4), 2);
    EXPECT_EQ(std::vector<int>(values, values + 4), (std::vector<int>{1, 2, 0, 0}));

    Text_Stream doubles("1.5\n0x10 2.5e1 x 7");
    double d[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Scan_Doubles(doubles.file, d, 4), 3);
    EXPECT_DOUBLE_EQ(d[0], 1.5);
    EXPECT_DOUBLE_EQ(d[1], 16.0);
    EXPECT_DOUBLE_EQ(d[2], 25.0);
    EXPECT_DOUBLE_EQ(d[3], 0.0);
}

TEST(Scan_Numbers, Bad_Arguments_Read_And_Write_Nothing) {
    Text_Stream in("5 6");
    int values[2] = {-1, -1};
    // Bad arguments leave the values alone, whereas Read_Int_Line clears them for a null file. The
    // final scan still finds both numbers, so the refused calls consumed no input.
    EXPECT_EQ(Scan_Ints(nullptr, values, 2), 0);
    EXPECT_EQ(Scan_Ints(in.file, nullptr, 2), 0);
    EXPECT_EQ(Scan_Ints(in.file, values, 0), 0);
    EXPECT_EQ(values[0], -1);
    EXPECT_EQ(values[1], -1);
    double d = -1;
    EXPECT_EQ(Scan_Doubles(nullptr, &d, 1), 0);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(Scan_Ints(in.file, values, 2), 2); // the stream was left alone
    EXPECT_EQ(values[0], 5);
}


// Directory of the environment joined with a file name, within the 260-character limit.
TEST(ComponentFiles, JoinPathName) {
    // Larger than the limit, so the refusal below comes from the 260 rule and not the array: 253 +
    // 1 + 6 = 260 passes.
    char path[300];
    EXPECT_STREQ(Join_Path_Name(path, sizeof path, "/data", "PROFIL"), "/data/PROFIL");
    EXPECT_STREQ(Join_Path_Name(path, sizeof path, "/data/", "PROFIL"), "/data/PROFIL");
    EXPECT_EQ(Join_Path_Name(path, sizeof path, nullptr, "PROFIL"), nullptr);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(Join_Path_Name(path, sizeof path, "", "PROFIL"), nullptr);
    std::string dir(253, 'd');
    EXPECT_NE(Join_Path_Name(path, sizeof path, dir.c_str(), "PROFIL"), nullptr); // 260
    EXPECT_EQ(Join_Path_Name(path, sizeof path, dir.c_str(), "PROFILX"), nullptr); // 261
    char small[8];
    EXPECT_EQ(Join_Path_Name(small, sizeof small, "/d", "PROFIL"), nullptr);
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Paths in general

TEST(Paths, Join_Puts_One_Separator_And_Refuses_What_Does_Not_Fit) {
    // Room for 15 characters and the terminator: 9 + 1 + 5 = 15 fits, one letter more does not.
    char out[16];
    EXPECT_EQ(Join_Path(out, sizeof out, "/data", "NAD"), 0);
    EXPECT_STREQ(out, "/data/NAD");
    EXPECT_EQ(Join_Path(out, sizeof out, "/data/", "NAD"), 0);
    EXPECT_STREQ(out, "/data/NAD");
    // An empty directory still gets its separator here, while Join_Path_Name refuses one. Success
    // is 0 here, the path pointer there.
    EXPECT_EQ(Join_Path(out, sizeof out, "", "NAD"), 0);
    EXPECT_STREQ(out, "/NAD");
    EXPECT_EQ(Join_Path(out, sizeof out, "/abcdefgh", "ijklm"), 0); // 15 characters
    EXPECT_STREQ(out, "/abcdefgh/ijklm");
    EXPECT_NE(Join_Path(out, sizeof out, "/abcdefgh", "ijklmn"), 0);
    EXPECT_STREQ(out, "");
    EXPECT_NE(Join_Path(out, sizeof out, nullptr, "x"), 0);
    EXPECT_NE(Join_Path(out, 0, "a", "b"), 0);
}

// The directory loses its separator except in the root, where / stays. A path without one gives a
// dot, and a trailing one gives an empty name.
TEST(Paths, File_Name_And_Directory) {
    struct Case {
        const char *path, *name, *directory;
    } cases[] = {
        {"/home/u/POS1_01.INP", "POS1_01.INP", "/home/u"},
        {"POS1_01.INP", "POS1_01.INP", "."},
        {"/POS1_01.INP", "POS1_01.INP", "/"},
        {"dir/", "", "dir"},
        {"a/b/c", "c", "a/b"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(Path_File_Name(c.path), c.name) << c.path;
        char directory[32];
        EXPECT_EQ(Path_Directory(directory, sizeof directory, c.path), 0) << c.path;
        EXPECT_STREQ(directory, c.directory) << c.path;
    }
    char small[4];
    EXPECT_NE(Path_Directory(small, sizeof small, "/home/u/x"), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(Path_File_Name(nullptr), nullptr);
}

} // namespace
