// Position backups: writing, comparing, removing and the offer of a temporary backup at
// opening, with the caller's reader and writer.
#include "base/position_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/memory.h"
#include "base/safe_save.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

namespace {

// What the registered writer writes, and what the reader saw.
std::string current_data = "Position 1\n";
std::string read_data;
// What Read_Data reports after it has read everything, so a test can make a load fail although the
// text did arrive.
int reader_result = 0;

int Write_Data(FILE *f) {
    return fputs(current_data.c_str(), f) < 0 ? 1 : 0;
}
// Returns 7 so that a test can tell a writer's own result, handed on, from the plain 1 of other
// failures.
int Failing_Writer(FILE *) {
    return 7;
}
// Starts from empty text on each call and leaves the stream open; whoever opened it closes it.
int Read_Data(FILE *f) {
    read_data.clear();
    // An int, not a char: EOF must stay distinct from each byte value a file can hold.
    int c;
    while ((c = fgetc(f)) != EOF)
        read_data += (char)c;
    return reader_result;
}

// For the reads that hand the stream over: the function closes it.
int Read_And_Close(FILE *f) {
    int result = Read_Data(f);
    fclose(f);
    return result;
}

// The registration and the recorded platform calls are global, so both are cleared before and
// after each test. The files lie in a temporary folder of the test's own.
struct PositionBackup : ::testing::Test {
    test_files::Temp_Directory dir;
    std::string bak, clc, cmp;
    void SetUp() override {
        Reset_Position_Backup();
        Reset_Platform_State();
        current_data = "Position 1\n";
        read_data.clear();
        reader_result = 0;
        // The names are appended to the prefix as it stands, so it has to end in a slash.
        std::string prefix = dir.Path() + "/";
        // A fatal failure here keeps the test body from running with names that were not
        // registered.
        ASSERT_EQ(Init_Position_Backup(Read_Data, Write_Data, prefix.c_str(), "POS1",
                                       (prefix + "POS1.dat").c_str(), nullptr),
                  0);
        bak = dir.File("POS1.bak");
        clc = dir.File("POS1.clcbak");
        cmp = dir.File("POS1.cmp");
    }
    void TearDown() override {
        Reset_Position_Backup();
        Reset_Platform_State();
    }
    bool Exists(const std::string &name) { return Path_Exists(name.c_str()) == 1; }
};

TEST_F(PositionBackup, WritesAndReadsTheBackups) {
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Write_Temporary_Backup(), 0);
    EXPECT_EQ(Write_Clc_Backup(), 0);
    EXPECT_EQ(test_files::Read_File(bak), "Position 1\n");
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(Read_Clc_Backup_With(Read_And_Close), 0);
    EXPECT_EQ(read_data, "Position 1\n");
    EXPECT_EQ(Position_Differs_From_Temporary_Backup(), 0);
    EXPECT_EQ(Position_Differs_From_Clc_Backup(), 0);
    // Only the text in memory changes; the backup on disk keeps "Position 1", so the comparison
    // has to ask the writer again.
    current_data = "Position 1 changed\n";
    EXPECT_EQ(Position_Differs_From_Temporary_Backup(), 1);
    // No source file yet: no comparison possible.
    EXPECT_EQ(Position_Differs_From_Source(), 1);
    test_files::Write_File(dir.File("POS1.dat"), current_data);
    EXPECT_EQ(Position_Differs_From_Source(), 0);
    EXPECT_EQ(Remove_Backup_Files(), 0);
    EXPECT_FALSE(Exists(bak) || Exists(clc) || Exists(cmp));
}

TEST_F(PositionBackup, WriteFailures) {
    // SetUp has already registered a writer, so the unregistered state must be made here.
    Reset_Position_Backup(); // no writer registered
    EXPECT_EQ(Write_Position_To_File(dir.File("x").c_str()), 1);
    Init_Position_Backup(Read_Data, Failing_Writer, (dir.Path() + "/").c_str(), "POS1", nullptr,
                         nullptr);
    EXPECT_EQ(Write_Temporary_Backup(), 7);
    // A comparison that cannot be made counts as a difference, and gives 1 rather than the
    // writer's 7.
    EXPECT_EQ(Position_Differs_From_Temporary_Backup(), 1);
    // The folder does not exist. The result is 1 and not 7, so the failure does not come from
    // Failing_Writer.
    EXPECT_EQ(Write_Position_To_File(dir.File("no/such/dir").c_str()), 1);
}

TEST_F(PositionBackup, FilesDiffer) {
    // The third and fourth pairs differ only by one more byte at the end, once in each file: a
    // comparison that stopped at the end of the shorter file would call them equal.
    struct Case {
        const char *a, *b;
        int differ;
    } cases[] = {
        {"abc\n", "abc\n", 0},   {"abc\n", "abd\n", 1}, {"abc\n", "abc\n\n", 1},
        {"abc\n\n", "abc\n", 1}, {"", "", 0},
    };
    for (const Case &c : cases) {
        test_files::Write_File(dir.File("a"), c.a);
        test_files::Write_File(dir.File("b"), c.b);
        EXPECT_EQ(Files_Differ(dir.File("a").c_str(), dir.File("b").c_str()), c.differ)
            << c.a << "|" << c.b;
    }
    // The last case left "a" empty, so this also shows that a missing file is not taken for an
    // empty one.
    EXPECT_EQ(Files_Differ(dir.File("a").c_str(), dir.File("missing").c_str()), 1);
}

TEST_F(PositionBackup, ReferenceMustExistForTheClcComparison) {
    std::string prefix = dir.Path() + "/";
    // Source and reference are given as bare names here and are looked for under the prefix; in
    // SetUp the source name carries its folder.
    Init_Position_Backup_Relative(Read_Data, Write_Data, prefix.c_str(), "POS1", "POS1.dat", "REF");
    ASSERT_EQ(Write_Clc_Backup(), 0);
    // The data equals the backup just written, so the 1 comes from the absent reference alone.
    EXPECT_EQ(Position_Differs_From_Clc_Backup(), 1);
    EXPECT_FALSE(Exists(cmp)); // nothing written without the reference
    // The content does not matter: "x" has nothing in common with the position, and the comparison
    // still finds no difference.
    test_files::Write_File(dir.File("REF"), "x");
    EXPECT_EQ(Position_Differs_From_Clc_Backup(), 0);
}

TEST_F(PositionBackup, SwitchedOff) {
    ASSERT_EQ(Write_Temporary_Backup(), 0);
    test_files::Write_File(clc, "Position 1\n");
    Disable_Position_Backup();
    EXPECT_EQ(Write_Temporary_Backup(), 1);
    EXPECT_EQ(Write_Clc_Backup(), 1);
    EXPECT_EQ(Position_Differs_From_Temporary_Backup(), 1);
    // A file compared with itself would be equal; the 1 is the answer of the switched-off state.
    EXPECT_EQ(Files_Differ(bak.c_str(), bak.c_str()), 1);
    EXPECT_EQ(Open_Temporary_Backup(), nullptr);
    // The results of the three removals are left open; what counts is that both files are still
    // there afterwards.
    Remove_Backup_Files();
    Remove_Temporary_Backup();
    Remove_Clc_Backup();
    EXPECT_TRUE(Exists(bak) && Exists(clc));
    // Reading does not look at the switch.
    EXPECT_EQ(Read_Temporary_Backup_With(Read_And_Close), 0);
    EXPECT_EQ(read_data, "Position 1\n");
}

TEST_F(PositionBackup, OfferWithoutBackupAsksNothing) {
    // The clc backup differs from the current data, yet without a temporary backup it neither
    // raises the question nor is cleared away.
    test_files::Write_File(clc, "old");
    EXPECT_EQ(Offer_Temporary_Backup(), 0);
    EXPECT_EQ(Count_Platform_Calls("Answer_is_Yes"), 0);
    EXPECT_TRUE(Exists(clc));
}

// A temporary backup that matches the current data holds nothing to rescue, so no question is
// asked and both backups go.
TEST_F(PositionBackup, OfferOfAnEqualBackupRemovesTheFiles) {
    ASSERT_EQ(Write_Temporary_Backup(), 0);
    ASSERT_EQ(Write_Clc_Backup(), 0);
    EXPECT_EQ(Offer_Temporary_Backup(), 0);
    EXPECT_EQ(Count_Platform_Calls("Answer_is_Yes"), 0);
    EXPECT_FALSE(Exists(bak) || Exists(clc) || Exists(cmp));
}

TEST_F(PositionBackup, OfferOfADifferingBackup) {
    struct Case {
        int yes, reader_result, result, kept;
        std::string read;
    } cases[] = {
        {0, 0, 0, 0, ""},                  // no: the backups go
        {1, 0, 0, 0, "Position edited\n"}, // yes: loaded, then removed
        {1, 3, 1, 1, "Position edited\n"}, // yes, unreadable: the only copy of the edits stays
    };
    for (const Case &c : cases) {
        // Clears the recorded calls of the previous round; otherwise the count of one question
        // below would hold only for the first case.
        Reset_Platform_State();
        // Both files are written anew in each round because the first two cases end with their
        // removal.
        test_files::Write_File(bak, "Position edited\n");
        test_files::Write_File(clc, "Position 1\n");
        reader_result = c.reader_result;
        read_data.clear();
        // The answer has to be queued before the offer, which takes it when it asks.
        Push_Scripted_Answer(c.yes);
        EXPECT_EQ(Offer_Temporary_Backup(), c.result);
        EXPECT_EQ(Count_Platform_Calls("Answer_is_Yes"), 1);
        const std::vector<std::string> boxes = test_files::Shown_Message_Boxes();
        // Must be fatal: boxes[0] on an empty vector is undefined.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0], "Temporäre Sicherung"
                            "|Es existiert noch eine temporäre Sicherung, die während"
                            "|der letzten Bearbeitung der Position angelegt wurde."
                            "|Dies läßt auf einen irregulären Abbruch schließen.|"
                            "|Soll die temporäre Sicherung anstelle der"
                            "|älteren regulären Sicherung geladen werden?");
        // Empty after a "no", as the reader was not called. In the third case the text is complete
        // although the load failed, because Read_Data reads to the end before it returns 3; the
        // offer turns that 3 into 1.
        EXPECT_EQ(read_data, c.read);
        EXPECT_EQ(Exists(bak), c.kept == 1) << c.yes << c.reader_result;
        EXPECT_EQ(Exists(clc), c.kept == 1);
        bool reported = false;
        // Searches for a part of the message, so the rest of the recorded call may vary.
        for (const std::string &call : Platform_Calls())
            if (call.find("Datensatz der temporären Sicherung nicht lesbar") != std::string::npos)
                reported = true;
        EXPECT_EQ(reported, c.result == 1);
    }
}

TEST_F(PositionBackup, OfferWhenSwitchedOffAlwaysAsks) {
    ASSERT_EQ(Write_Temporary_Backup(), 0); // equal to the data, but off: asked anyway
    Disable_Position_Backup();
    Push_Scripted_Answer(1);
    EXPECT_EQ(Offer_Temporary_Backup(), 1); // cannot be read while off
    EXPECT_EQ(Count_Platform_Calls("Answer_is_Yes"), 1);
    EXPECT_TRUE(Exists(bak));
}

TEST_F(PositionBackup, OverlongNamesAreRefusedNotCut) {
    // The directory has 302 characters whatever the temporary path's length: for a path of 20 that
    // is 20 + 1 + 280 + 1.
    std::string directory = dir.Path() + "/" + std::string(300 - dir.Path().size(), 'd') + "/";
    EXPECT_EQ(
        Init_Position_Backup(Read_Data, Write_Data, directory.c_str(), "POS1", nullptr, nullptr),
        1);
    // The refused name is not used in shortened form: nothing is written and no backup is found.
    EXPECT_EQ(Write_Temporary_Backup(), 1);
    EXPECT_EQ(Backup_Exists(), 0);
    // 287 characters in all still fit: a deep directory (no part over the file system's
    // name limit) that leaves room for "POS1.bak" and not for "POS1.clcbak".
    std::string deep = dir.Path();
    // Adds folders of at most 40 letters until the path has 278 characters, which with a slash and
    // the 8 of "POS1.bak" makes 287. From a path of 30, six rounds of 41 reach 276; the seventh
    // takes min(40, 277 - 276) = 1 letter and its slash, giving 278. "POS1.clcbak" has 11
    // characters and would need 290.
    while (deep.size() + 1 + 8 < 287)
        deep += "/" + std::string(std::min<size_t>(40, 287 - 8 - deep.size() - 2), 'd');
    ASSERT_EQ(deep.size() + 1 + 8, 287u);
    ASSERT_TRUE(test_files::Make_Directories(deep + "/"));
    EXPECT_EQ(
        Init_Position_Backup(Read_Data, Write_Data, (deep + "/").c_str(), "POS1", nullptr, nullptr),
        1); // ".clcbak" is longer than ".bak": that one is refused
    // The registration returned 1, but the name that did fit stays usable.
    EXPECT_EQ(Write_Temporary_Backup(), 0);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(Write_Clc_Backup(), 1);
}

TEST_F(PositionBackup, CopyByCharacters) {
    test_files::Write_File(dir.File("src"), "eins\nzwei\n");
    test_files::Write_File(dir.File("dst"), "alt\n");
    // The target comes first, the source second; the target's old text is replaced, not extended.
    EXPECT_EQ(Copy_File_By_Characters(dir.File("dst").c_str(), dir.File("src").c_str()), 0);
    EXPECT_EQ(test_files::Read_File(dir.File("dst")), "eins\nzwei\n");
    EXPECT_EQ(Copy_File_By_Characters(dir.File("dst").c_str(), dir.File("none").c_str()), 1);
    // A write that fails (a full disk) is a failure and leaves the old target.
    test_files::Write_File(dir.File("dst"), "alt\n");
    // Room for 3 of the source's 10 bytes, so the write breaks off partway.
    Set_Safe_Save_Space(3);
    EXPECT_EQ(Copy_File_By_Characters(dir.File("dst").c_str(), dir.File("src").c_str()), 1);
    // TearDown does not lift the limit, so it must be lifted here or it would meet later saves.
    Reset_Safe_Save();
    EXPECT_EQ(test_files::Read_File(dir.File("dst")), "alt\n");
}

TEST_F(PositionBackup, CopyComponentFiles) {
    Reset_Component_Files();
    // The path is a stem without extension; the copy appends ".NEU" or ".ALT" to it directly.
    Set_Component_Path((dir.Path() + "/POS10001").c_str());
    test_files::Write_File(dir.File("POS10001.ALT"), "Daten\n");
    EXPECT_EQ(Copy_Component_File_By_Characters(".NEU", ".ALT"), 0);
    EXPECT_EQ(test_files::Read_File(dir.File("POS10001.NEU")), "Daten\n");
    EXPECT_EQ(Copy_Component_File_By_Characters(".X", ".FEHLT"), 1);
    // The fixture does not reset the component path, so the test does it itself.
    Reset_Component_Files();
}

// The copy names are tracked blocks: each copy gives the previous two back, so the tracked
// layer counts only the two names held now.
TEST_F(PositionBackup, CopyNamesAreGivenBackThroughTheTrackedLayer) {
    Reset_Component_Files();
    Set_Component_Path((dir.Path() + "/POS10001").c_str());
    test_files::Write_File(dir.File("POS10001.ALT"), "Daten\n");
    // Counting starts after the path is set, so that only blocks taken by the copies are seen.
    Reset_Allocation_Count();
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(Copy_Component_File_By_Characters(".NEU", ".ALT"), 0);
    // Three copies with two names each would leave 6 if the earlier names were not given back.
    EXPECT_EQ(Get_Allocation_Count(), 2);
    // The names of the last copy are held until this reset, which brings the count to 0.
    Reset_Position_Backup();
    EXPECT_EQ(Get_Allocation_Count(), 0);
    Reset_Component_Files();
}

} // namespace

namespace {

// Records the name it was handed instead of the content, and judges the file by its first byte; an
// empty file gives 4 as well. It owns the stream and closes it.
int Read_Named(FILE *f, const char *name) {
    read_data = name;
    int c = fgetc(f);
    fclose(f);
    return c == 'P' ? 0 : 4;
}

TEST_F(PositionBackup, ReadFileWithHandsStreamAndName) {
    // Read_Named can return only 0 or 4, so this 1 comes from Read_File_With itself.
    EXPECT_EQ(Read_File_With(Read_Named, dir.File("none").c_str()), 1);
    test_files::Write_File(dir.File("POS1.dat"), "Position\n");
    EXPECT_EQ(Read_File_With(Read_Named, dir.File("POS1.dat").c_str()), 0);
    EXPECT_EQ(read_data, dir.File("POS1.dat"));
    test_files::Write_File(dir.File("POS1.dat"), "x");
    EXPECT_EQ(Read_File_With(Read_Named, dir.File("POS1.dat").c_str()), 4);
    // The temporary backup opened for the caller.
    ASSERT_EQ(Write_Temporary_Backup(), 0);
    // The stream belongs to the caller, who has to close it.
    FILE *f = Open_Temporary_Backup();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fgetc(f), 'P');
    fclose(f);
}

} // namespace
