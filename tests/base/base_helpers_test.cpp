/*
 * Exercises a mixed set of helpers, from optional output, timing and German number words to list
 * text, date tails, text replacement and periodic callbacks. Tests that touch the disk run in a
 * fixture that gives each of them its own directory and removes it afterwards. Several helpers
 * keep process-wide state, such as the debug and timing switches, the list text, the callback
 * stack and the space limit for saving. The tests therefore clear or restore that state
 * themselves, and within a test the order of the calls matters.
 */
#include "base/base_helpers.h"
#include "base/safe_save.h"
#include "material/nad_concrete_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

namespace {

// A fresh directory under /tmp, removed with its files afterwards.
class Temp_Dir : public ::testing::Test {
  protected:
    // Empty until SetUp succeeds; the path has no trailing slash, so users add one.
    std::string dir;

    // GoogleTest calls TearDown even after a failed assertion here. The directory name is then
    // still empty, and opendir and rmdir merely fail on it.
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/base_helpers_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { Remove_Tree(dir); }

    // Works depth first, because rmdir removes only empty directories.
    static void Remove_Tree(const std::string &path) {
        if (DIR *d = opendir(path.c_str())) {
            while (dirent *e = readdir(d)) {
                // Following these two entries would recurse without end or climb into /tmp.
                if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
                    continue;
                std::string sub = path + "/" + e->d_name;
                struct stat st;
                // lstat does not follow links, so a symbolic link to a directory is unlinked and
                // its target keeps its contents.
                if (lstat(sub.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                    Remove_Tree(sub);
                else
                    unlink(sub.c_str());
            }
            closedir(d);
        }
        rmdir(path.c_str());
    }

    // Creates or overwrites a file and returns its full path. The name may include a subfolder,
    // which must already exist. The check is EXPECT because the fatal ASSERT macros work only in
    // functions returning void.
    std::string Write(const std::string &name, const std::string &content) {
        std::string path = dir + "/" + name;
        FILE *f = fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            fwrite(content.data(), 1, content.size(), f);
            fclose(f);
        }
        return path;
    }

    // Gives an empty text for a file that cannot be opened, so a comparison with non-empty content
    // fails in that case too.
    static std::string Read(const std::string &path) {
        std::string content;
        if (FILE *f = fopen(path.c_str(), "rb")) {
            char buf[4096];
            size_t got;
            while ((got = fread(buf, 1, sizeof buf, f)) > 0)
                content.append(buf, got);
            fclose(f);
        }
        return content;
    }

    // Counts names directly in the directory, subfolders included but not their contents. Tests
    // use it to notice a working file left behind.
    int Entries() const {
        int count = 0;
        if (DIR *d = opendir(dir.c_str())) {
            while (dirent *e = readdir(d))
                if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                    count++;
            closedir(d);
        }
        return count;
    }
};

// ---------------------------------------------------------------------------
// Optional and debug output

using Optional_File = Temp_Dir;

TEST_F(Optional_File, Null_Stream_Writes_Nothing_A_Stream_Gets_The_Text) {
    EXPECT_EQ(Print_To_Optional_File(nullptr, " %d %s\n", 7, "abc"), 0);

    std::string path = dir + "/out.txt";
    FILE *f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The result is the number of characters written: blank, 7, blank, a, b, c and line feed make
    // 7. That it equals the argument 7 is a coincidence.
    EXPECT_EQ(Print_To_Optional_File(f, " %d %s\n", 7, "abc"), 7);
    // Closing flushes the stdio buffer; before that, Read could find an empty file.
    fclose(f);
    EXPECT_EQ(Read(path), " 7 abc\n");
}

TEST(Debug_Printf, Prints_Until_Switched_Off) {
    // Only the address is used, as a non-null value that turns the output on.
    static int on;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Debug_Printf("a%d", 1), 2);
    EXPECT_EQ(Set_Debug_Output(nullptr), nullptr);
    EXPECT_EQ(Debug_Printf("b%d", 2), 0);
    // The setter returns the new pointer: the previous one was null at this point. This call also
    // leaves the output on for later tests.
    EXPECT_EQ(Set_Debug_Output(&on), &on);
    EXPECT_EQ(Debug_Printf("c"), 1);
    // The text b2 is absent because it was printed while the output was off.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1c");
}

// ---------------------------------------------------------------------------
// Run-time measurement

void Burn_Processor_Time(double seconds) {
    // Spins on clock() because sleeping would use hardly any processor time. The volatile sink
    // keeps the compiler from removing the additions.
    clock_t start = clock();
    volatile double sink = 0;
    while ((double)(clock() - start) < seconds * CLOCKS_PER_SEC)
        for (int i = 0; i < 1000; i++)
            sink = sink + i;
}

TEST(Timer, Prints_Seconds_Of_Processor_Time) {
    testing::internal::CaptureStdout();
    Start_Timer(3); // timing still off: nothing
    Stop_Timer(3, nullptr);
    Set_Timing(1);
    // Number 100 must leave no line even with timing on, while 42 below is accepted.
    Start_Timer(100);
    Stop_Timer(100, "x");
    Start_Timer(3);
    Burn_Processor_Time(0.2);
    Stop_Timer(3, nullptr);
    Start_Timer(42);
    Stop_Timer(42, "Bauteil");
    Set_Timing(0);
    Set_Timing(0); // already off: silent
    std::string out = testing::internal::GetCapturedStdout();

    const char *head = "\n>> Rechenzeitmessung aktiviert\n";
    // The heading must be the very first output, which also shows that the start and stop before
    // Set_Timing printed nothing.
    ASSERT_EQ(out.compare(0, strlen(head), head), 0) << out;
    double seconds = -1;
    // Parsing starts right behind the heading, so a line from timer 100 would make it fail. A
    // blank in a sscanf format matches a run of blanks of any length.
    ASSERT_EQ(sscanf(out.c_str() + strlen(head), ">> Rechenzeit  3: %lf sec\n", &seconds), 1)
        << out;
    // Processor ticks are not milliseconds: 0.2 s must not print as 200 s.
    EXPECT_GE(seconds, 0.19);
    // The upper limit is generous for a slow machine, yet far below the 200 that a wrong tick unit
    // would give.
    EXPECT_LT(seconds, 5.0);
    EXPECT_NE(out.find("\n>> Rechenzeit 42:       0.00 sec (Bauteil)\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Rechenzeit 100"), std::string::npos);
    const char *tail = "\n>> Rechenzeitmessung deaktiviert\n";
    ASSERT_GE(out.size(), strlen(tail));
    EXPECT_EQ(out.substr(out.size() - strlen(tail)), tail);
    // find returns the first occurrence. If that is also the one at the end, the second
    // Set_Timing(0) added no other.
    EXPECT_EQ(out.find(tail), out.size() - strlen(tail)); // once only
}

// ---------------------------------------------------------------------------
// German number words

TEST(German_Number_Words, Words_Of_Each_Range) {
    // The flag decides how a final one is written: 1 gives the free-standing eins, 0 the form ein
    // that can take a further word behind it.
    EXPECT_STREQ(German_Word_Below_20(1, 1), "eins");
    EXPECT_STREQ(German_Word_Below_20(1, 0), "ein");
    EXPECT_STREQ(German_Word_Below_20(12, 0), "zwölf");
    EXPECT_STREQ(German_Word_Below_20(0, 1), "-Fehler-");
    EXPECT_STREQ(German_Word_Below_20(20, 1), "-Fehler-");
    EXPECT_STREQ(German_Tens_Word(57), "fünfzig");
    EXPECT_STREQ(German_Tens_Word(19), "-Fehler-");

    // The flag does not reach a one in front of und: 21 starts with ein although the flag is 1.
    EXPECT_STREQ(German_Word_Below_100(21, 1), "einundzwanzig");
    EXPECT_STREQ(German_Word_Below_100(30, 1), "dreissig");
    EXPECT_STREQ(German_Word_Below_100(16, 1), "sechszehn");
    EXPECT_STREQ(German_Word_Below_100(43, 0), "dreiundvierzig");
    EXPECT_STREQ(German_Word_Below_100(0, 1), "-Fehler-");

    EXPECT_STREQ(German_Word_Below_1000(101, 1), "einhunderteins");
    EXPECT_STREQ(German_Word_Below_1000(101, 0), "einhundertein");
    EXPECT_STREQ(German_Word_Below_1000(345, 1), "dreihundertfünfundvierzig");
    EXPECT_STREQ(German_Word_Below_1000(100, 1), "einhundert");
    // Values above 999 are accepted here: 1999 splits into 19 hundreds and 99, so the hundreds use
    // a word below 20.
    EXPECT_STREQ(German_Word_Below_1000(1999, 1), "neunzehnhundertneunundneunzig");

    // 2001 splits into 2 thousands and a rest of 1; the missing hundreds and tens add no word.
    EXPECT_STREQ(German_Word_Below_Million(2001), "zweitausendeins");
    EXPECT_STREQ(German_Word_Below_Million(1000), "eintausend");
    EXPECT_STREQ(German_Word_Below_Million(999999),
                 "neunhundertneunundneunzigtausendneunhundertneunundneunzig");

    // One million takes the singular einemillion, three take millionen; the thousands and the rest
    // follow without a blank.
    EXPECT_STREQ(German_Word_Below_Billion(1000001), "einemillioneins");
    EXPECT_STREQ(German_Word_Below_Billion(3200000), "dreimillionenzweihunderttausend");

    EXPECT_STREQ(German_Number_Words(1000000), "einemillion");
    EXPECT_STREQ(German_Number_Words(2000000), "zweimillionen");
    EXPECT_STREQ(German_Number_Words(1000000000u), "einemilliarde");
    // The largest 32-bit unsigned value splits into 4, 294, 967 and 295. As a signed 32-bit number
    // it would be negative.
    EXPECT_STREQ(German_Number_Words(4294967295u),
                 "viermilliardenzweihundertvierundneunzigmillionen"
                 "neunhundertsiebenundsechzigtausendzweihundertfünfundneunzig");

    // Zero has a word here, whereas German_Word_Below_20 and German_Word_Below_100 report it as an
    // error.
    EXPECT_STREQ(German_Number_Words_Capital(0), "Null");
    EXPECT_STREQ(German_Number_Words_Capital(7), "Sieben");
    EXPECT_STREQ(German_Number_Words_Capital(2001), "Zweitausendeins");
}

TEST(German_Number_Words, Literals_Are_Code_Page_850) {
    // ü is 0x81 and ö is 0x94 in the list's code page.
    EXPECT_STREQ(German_Word_Below_20(5, 1), "f\x81nf");
    // A hex escape runs on over every hex digit that follows. These end where intended because n
    // and l are not hex digits; a following letter from a to f would need a split literal.
    EXPECT_STREQ(German_Word_Below_20(12, 1), "zw\x94lf");
}

TEST(German_Number_Words, Count_Words) {
    EXPECT_STREQ(Get_German_Count_Word(0), "keiner");
    EXPECT_STREQ(Get_German_Count_Word(1), "einer");
    EXPECT_STREQ(Get_German_Count_Word(5), "fünf");
    EXPECT_STREQ(Get_German_Count_Word(9), "neun");
    // Numbers without a count word come back as digits, negative ones with their sign.
    EXPECT_STREQ(Get_German_Count_Word(12), "12");
    EXPECT_STREQ(Get_German_Count_Word(-3), "-3");
}

// ---------------------------------------------------------------------------
// Enumeration text

TEST(List_Text, Items_And_Last_Item) {
    // The list text is shared by the whole process, so each test starts by clearing what an
    // earlier one may have left.
    Clear_List_Text();
    Add_List_Number(1);
    Add_List_Number(2);
    Add_Last_List_Number(3);
    // An added item brings its own comma and blank; the last-item call ends the list with und in
    // place of the final comma.
    EXPECT_STREQ(Get_List_Text(), "1, 2 und 3");

    Clear_List_Text();
    Add_List_Item("Stirnblech");
    Add_Last_List_Item("Schrauben");
    EXPECT_STREQ(Get_List_Text(), "Stirnblech und Schrauben");

    Clear_List_Text();
    // With no item before it, the last item gets no und.
    Add_Last_List_Item("allein");
    EXPECT_STREQ(Get_List_Text(), "allein");

    Clear_List_Text();
    EXPECT_STREQ(Get_List_Text(), "");
}

TEST(List_Text, Full_List_Keeps_Leading_Items_And_Stays_Terminated) {
    Clear_List_Text();
    char item[16];
    std::string expected;
    for (int i = 1; i <= 37; i++) { // 37 items of 8 bytes: 296 of the 300
        snprintf(item, sizeof item, "item%02d", i);
        Add_List_Item(item);
        expected += std::string(item) + ", ";
    }
    EXPECT_EQ(Get_List_Text(), expected);
    // The list holds 296 bytes and this item needs 8 more, which passes 300.
    Add_List_Item("item38"); // does not fit: the list is full
    // Three bytes and the terminator would exactly fill the 300. The item is still refused, so the
    // text stays a gapless beginning of the list.
    Add_List_Item("x");      // would fit, but nothing is added after a dropped item
    Add_Last_List_Item("y");
    EXPECT_EQ(Get_List_Text(), expected);
    EXPECT_LT(strlen(Get_List_Text()), 300u);

    // One item larger than the whole text.
    Clear_List_Text();
    std::string huge(400, 'a');
    Add_List_Item(huge.c_str());
    EXPECT_STREQ(Get_List_Text(), "");
    Clear_List_Text(); // clearing makes room again
    Add_List_Item("a");
    EXPECT_STREQ(Get_List_Text(), "a, ");
}

TEST(List_Text, Number_Ranges) {
    // clang-format off
    struct {
        // Runs are joined by bis, but in a list of several numbers the last one is split off for
        // the und. So 1, 2, 3 gives "1 bis 2 und 3", and a pair alone gives "1 und 2".
        std::vector<int> values;
        const char *expected;
    } cases[] = {
        {{1, 2, 3, 5}, "1 bis 3 und 5"},
        {{1, 2, 4, 5}, "1 bis 2, 4 und 5"},
        {{7}, "7"},
        {{1, 3}, "1 und 3"},
        {{1, 2}, "1 und 2"},
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{1, 3, 4, 5, 7}, "1, 3 bis 5 und 7"},
        {{2, 4, 6}, "2, 4 und 6"},
        {{}, ""},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_STREQ(Build_Number_Ranges((int)c.values.size(), c.values.data()), c.expected)
            << c.expected;
    // The last case has no values, and the shared list text is empty after it. For an empty vector
    // data() may be null, so a count of 0 must not read the array.
    EXPECT_STREQ(Get_List_Text(), "");
}

TEST(List_Text, Number_Ranges_That_Run_Full) {
    // Every second number: "1000, 1002, ..." -- 6 bytes each, 49 fit.
    std::vector<int> values;
    // Steps of 2 prevent runs, so each number takes four digits, a comma and a blank.
    for (int i = 0; i < 80; i++)
        values.push_back(1000 + 2 * i);
    const char *text = Build_Number_Ranges((int)values.size(), values.data());
    EXPECT_LT(strlen(text), 300u);
    EXPECT_EQ(strncmp(text, "1000, 1002, ", 12), 0);
    EXPECT_EQ(strstr(text, " und "), nullptr); // an incomplete list does not end as one
    // 49 items take 294 bytes and end at 1000 + 2 * 48 = 1096. A fiftieth would make 300 and leave
    // no room for the terminator.
    EXPECT_EQ(strcmp(text + strlen(text) - 6, "1096, "), 0) << text;
}

// ---------------------------------------------------------------------------
// Trailing date field

TEST(Date_Tail, Parse) {
    // Starting at -1 lets a written 0 be told from a variable that was not touched.
    int first = -1, second = -1;
    char tail[4];
    Parse_Date_Tail("Stand 21.07.2023", &first, &second, tail);
    EXPECT_EQ(first, 21);
    EXPECT_EQ(second, 7);
    // Four characters fill the tail completely and leave no terminator, so it is compared with
    // memcmp. Shorter tails are terminated and can be compared as strings.
    EXPECT_EQ(memcmp(tail, "2023", 4), 0);

    // Without a blank in front of the date no field is found: both numbers become 0 and the tail
    // shows question marks.
    Parse_Date_Tail("Stand21.07.2023", &first, &second, tail);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(tail, "???");

    // A blank at the very end or start does not count.
    Parse_Date_Tail(" 3.4.99 ", &first, &second, tail);
    EXPECT_EQ(first, 0);
    EXPECT_STREQ(tail, "???");

    Parse_Date_Tail("Version 3.4.99", &first, &second, tail);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    EXPECT_STREQ(tail, "99");

    // Only four characters of the tail, and numbers without overflow.
    char guarded[8];
    // The filler shows any byte written behind the fourth.
    memset(guarded, 'Z', sizeof guarded);
    // Both number pointers may be null when only the tail is wanted.
    Parse_Date_Tail("x 1.2.123456789", nullptr, nullptr, guarded);
    EXPECT_EQ(memcmp(guarded, "1234ZZZZ", 8), 0);
    Parse_Date_Tail("x 12345678901.5.2023", &first, &second, tail);
    EXPECT_EQ(first, 123456789); // the tenth digit is taken as the separator
    // After nine digits the 0 is skipped as a separator, leaving "1.5.2023". That gives 1 here and
    // "5.20" as the first four characters of the tail.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(memcmp(tail, "5.20", 4), 0);

    Parse_Date_Tail("", &first, &second, tail);
    EXPECT_EQ(first, 0);
    EXPECT_STREQ(tail, "???");
}

TEST(Date_Tail, Compare_By_Second_Then_First_Then_Tail) {
    // clang-format off
    struct {
        // The text in front of the date plays no part. A text without a date counts as 0 and 0, so
        // it sorts before 1.1.1.
        const char *a, *b;
        int sign;
    } cases[] = {
        {"Stand 01.08.2020", "Stand 31.07.2023", 1},
        {"Stand 31.07.2023", "Stand 01.08.2020", -1},
        {"Stand 22.07.2020", "Stand 21.07.2023", 1},
        {"Stand 21.07.2024", "Stand 21.07.2023", 1},
        {"Stand 21.07.2023", "Stand 21.07.2023", 0},
        {"A 21.07.2023", "B 21.07.2023", 0},
        {"ohne", "Stand 1.1.1", -1},
    };
    // clang-format on
    for (const auto &c : cases) {
        int r = Compare_Date_Tails(c.a, c.b);
        // Only the sign of the result is compared; the expression turns any int into -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

// ---------------------------------------------------------------------------
// Text files

using Replace_File = Temp_Dir;

TEST_F(Replace_File, Replacement_Containing_The_Pattern_Counts_Each_Once) {
    std::string path = Write("a.txt", "ab ab\nxab\nnone\nab");
    // The search must go on behind the inserted text, or the pattern inside abab would match
    // again. The last line has no line feed and must not gain one.
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "ab", "abab"), 4);
    EXPECT_EQ(Read(path), "abab abab\nxabab\nnone\nabab");
    EXPECT_EQ(Entries(), 1); // no working file left behind
}

TEST_F(Replace_File, Long_Lines_Are_Neither_Split_Nor_Corrupted) {
    // The pattern straddles byte 254, where fixed pieces would cut it.
    std::string line = std::string(250, 'x') + "MUSTER" + std::string(600, 'y') + "MUSTER\n";
    // The first pattern covers bytes 250 to 255. Two matches in the long line and one in the short
    // line make 3.
    std::string path = Write("long.txt", line + "kurz MUSTER\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "MUSTER", "Neu"), 3);
    EXPECT_EQ(Read(path),
              std::string(250, 'x') + "Neu" + std::string(600, 'y') + "Neu\n" + "kurz Neu\n");
}

TEST_F(Replace_File, No_Match_Keeps_Content_And_Permissions) {
    std::string path = Write("p.txt", "eins\nzwei\n");
    // Set explicitly, because the mode of a new file depends on the umask.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "drei", "vier"), 0);
    EXPECT_EQ(Read(path), "eins\nzwei\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "zwei", "vier"), 1);
    EXPECT_EQ(Read(path), "eins\nvier\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions, which must survive the rewrite
    // through a working file.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Replace_File, Failures_Leave_The_Original_Untouched) {
    // A missing file gives 0, the same result as no match, and must not be created.
    EXPECT_EQ(Replace_In_Text_File((dir + "/missing.txt").c_str(), "a", "b"), 0);
    EXPECT_EQ(Entries(), 0);

    std::string path = Write("e.txt", "aaa\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "", "b"), 0); // empty pattern
    EXPECT_EQ(Read(path), "aaa\n");

    // A name over 260 characters is refused; one of 260 is changed (its working
    // file may have a longer name).
    std::string base(260 - dir.size(), 'n');
    // The name fills 260 less the folder's length, and the slash adds one, making 261.
    std::string long_path = Write(base, "aaa\n");
    ASSERT_EQ(long_path.size(), 261u);
    EXPECT_EQ(Replace_In_Text_File(long_path.c_str(), "a", "b"), 0);
    EXPECT_EQ(Read(long_path), "aaa\n");
    std::string fitting = Write(base.substr(1), "aaa\n");
    ASSERT_EQ(fitting.size(), 260u);
    EXPECT_EQ(Replace_In_Text_File(fitting.c_str(), "a", "b"), 3);
    EXPECT_EQ(Read(fitting), "bbb\n");
    // The three test files only: neither the refusal nor the change left a working file.
    EXPECT_EQ(Entries(), 3);

    // Without a writable folder the working file cannot be made.
    EXPECT_EQ(Replace_In_Text_File("/proc/self/status", "a", "b"), 0);

    // A disk that runs full halfway through the rewrite.
    std::string text = std::string(3 * BUFSIZ, 'a') + "\n";
    std::string full = Write("full.txt", text);
    // Lets saving run out after one buffer, while the text needs three buffers and a line feed.
    Set_Safe_Save_Space(BUFSIZ);
    EXPECT_EQ(Replace_In_Text_File(full.c_str(), "a", "b"), 0);
    // The limit is process-wide; -1 lifts it again so that later saves are not cut short.
    Set_Safe_Save_Space(-1);
    EXPECT_EQ(Read(full), text);
    EXPECT_EQ(Entries(), 4);
}

// ---------------------------------------------------------------------------
// Periodic callbacks

void Call_A(void) {}
// The tests compare only the addresses of these two functions and never call them.
void Call_B(void) {}

TEST(Call_Sometimes, Stack_Registers_The_Innermost) {
    Clear_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    Pop_Call_Sometimes(); // empty: stays empty
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Push_Call_Sometimes(Call_A);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_A);
    Pop_Call_Sometimes(); // the count stayed at 0: one pop empties it again
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);

    Push_Call_Sometimes(Call_A);
    Push_Call_Sometimes(Call_B);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_B);
    // Suspending registers no callback but keeps the stack, so resuming brings back the innermost
    // entry, Call_B.
    Suspend_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Resume_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_B);
    Pop_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_A);
    Clear_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    // Resuming after a clear finds no entry and must not bring an old callback back.
    Resume_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST(Call_Sometimes, Grows_Beyond_Ten_Entries) {
    Clear_Call_Sometimes();
    for (int i = 0; i < 25; i++)
        Push_Call_Sometimes(i % 2 ? Call_B : Call_A);
    // Even entries hold Call_A, so both the top entry 24 and the bottom entry 0 show it.
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_A); // entry 24
    for (int i = 0; i < 24; i++)
        Pop_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Call_A); // entry 0
    Clear_Call_Sometimes();
}

// ---------------------------------------------------------------------------
// Small routines

TEST(Trim_Trailing_Blanks, Cases) {
    // clang-format off
    struct {
        // The number is the index of the last character that is neither blank nor line feed, or -1
        // if there is none. It ignores a line feed that stays: "abc\n" gives 2.
        const char *in, *out;
        int last;
    } cases[] = {
        {"abc  ", "abc", 2},
        {"abc\n", "abc\n", 2}, // a line feed without blanks before it stays
        {"abc  \n", "abc", 2},
        {"a b \n \n", "a b", 2},
        {"   ", "", -1},
        {"\n", "\n", -1},
        {"", "", -1},
        {" x", " x", 1},
    };
    // clang-format on
    for (const auto &c : cases) {
        // Trimming works in place, so the literal is copied into a writable buffer.
        char text[32];
        strcpy(text, c.in);
        EXPECT_EQ(Trim_Trailing_Blanks(text), c.last) << '"' << c.in << '"';
        EXPECT_STREQ(text, c.out) << '"' << c.in << '"';
    }
}

TEST(Printed_String_Length, Is_The_Output_List_Length) {
    // Texts with the \xCE byte are checked only for agreement with MT_String_Length, so both
    // functions must treat its sequences alike. The plain text is also checked against a fixed
    // number.
    const char *texts[] = {"", "abc",
                           "M"
                           "\xCE"
                           "\\c,Rd"
                           "\xCE"
                           "r",
                           "a"
                           "\xCE"
                           "{xyz}b"};
    for (const char *t : texts)
        EXPECT_EQ(Printed_String_Length(t), MT_String_Length(t)) << t;
    EXPECT_EQ(Printed_String_Length("abc"), 3);
}

using Cross_Section_Program = Temp_Dir;

// The probe is made once per run, so this is the only test that calls it.
TEST_F(Cross_Section_Program, Found_In_Its_Folder_And_Probed_Once) {
    std::string folder = dir + "/querschnitt";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::string exe = Write("querschnitt/querschnitt", "#!/bin/sh\n");
    // fopen creates files without execute permission, so it is added here.
    ASSERT_EQ(chmod(exe.c_str(), 0755), 0);
    const char *old = getenv("EXEC");
    // Copied because a later setenv may invalidate the pointer from getenv. The pointer itself
    // still tells an unset variable from an empty one when restoring.
    std::string saved = old ? old : "";
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(Cross_Section_Program_Installed(), 1);
    unlink(exe.c_str());
    EXPECT_EQ(Cross_Section_Program_Installed(), 1); // not probed again
    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
}

} // namespace

TEST(Base_Helpers, Refreshing_The_Concrete_Factor_Cache_Gives_The_Active_Block)
{
    // Refreshing first means the cached value read below does not depend on what ran earlier.
    EC2_Parameters *block = Refresh_EC2_Factor_Cache();
    ASSERT_NE(block, nullptr);
    EXPECT_DOUBLE_EQ(Get_Cached_Gamma_C(0), 1.5);
}
