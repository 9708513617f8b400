/*
 * Pins down the small text file that carries a picture's name, pixel size, resolution and
 * dimensions, and the call that obtains such a file from an external tool. Two tests write and
 * read the file directly, byte for byte and with malformed input. The fixture's tests go through
 * Get_Picture_Info, which starts the script found in EXEC with the picture path and an answer
 * file, and must leave TEMP empty whether the tool answers well, badly or is missing. Failures
 * there give a nonzero result and the defaults, while the plain reader leaves the caller's struct
 * alone.
 */
#include "oli/picture_info.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "paragraph_capture.h"
#include "platform/recording.h"

using oli_test::Temp_Dir;
using test_files::Read_File;
using test_files::Write_File;

namespace {

void Expect_Same_Info(const Oli_Picture_Info &a, const Oli_Picture_Info &b) {
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.pixel_width, b.pixel_width);
    EXPECT_EQ(a.pixel_height, b.pixel_height);
    EXPECT_EQ(a.resolution, b.resolution);
    EXPECT_DOUBLE_EQ(a.width, b.width);
    EXPECT_DOUBLE_EQ(a.height, b.height);
}

TEST(Picture_Info_File, Write_Read_Write_Gives_The_Same_Bytes) {
    Temp_Dir dir;
    // Width and height are stored with four decimals, so 17.3355 and 13.0048 come back as the same
    // numbers and the second file can match the first; 17.33551 would lose its last digit.
    Oli_Picture_Info info = {"Stirnplatte-12345678", 1024, 768, 150, 17.3355, 13.0048};
    ASSERT_EQ(Write_Picture_Info_File(dir.File("a.inf").c_str(), &info), 0);
    EXPECT_EQ(Read_File(dir.File("a.inf")), "OLI_GRAPHIC_Picture_Info\n"
                                            "«Stirnplatte-12345678»\n"
                                            "1024 768\n150\n17.3355 13.0048\n");
    Oli_Picture_Info read;
    Set_Oli_Picture_Info_Defaults(&read);
    ASSERT_EQ(Read_Picture_Info_File(dir.File("a.inf").c_str(), &read), 0);
    Expect_Same_Info(read, info);
    ASSERT_EQ(Write_Picture_Info_File(dir.File("b.inf").c_str(), &read), 0);
    EXPECT_EQ(Read_File(dir.File("b.inf")), Read_File(dir.File("a.inf")));

    Oli_Picture_Info defaults;
    Set_Oli_Picture_Info_Defaults(&defaults);
    Write_Picture_Info_File(dir.File("c.inf").c_str(), &defaults);
    EXPECT_EQ(Read_File(dir.File("c.inf")),
              "OLI_GRAPHIC_Picture_Info\n«???»\n0 0\n300\n0.0000 0.0000\n");
}

TEST(Picture_Info_File, Accepted_And_Malformed_Answers) {
    // A name of 20 characters is the longest accepted; 21 are refused, not cut short. The 5000
    // characters serve once as the first word and once as the name. The cases point into name20,
    // so it has to outlive them.
    const std::string name21(21, 'n'), name20(20, 'n'), huge(5000, 'x');
    struct Case {
        std::string bytes;
        int result;
        // Null for refused answers; it is read only when result is 0.
        const char *name;
    } cases[] = {
        {"OLI_GRAPHIC_Picture_Info\n«bild»\n1 2\n3\n4.5 6\n", 0, "bild"},
        {"OLI_GRAPHIC_Picture_Info «bild» 1 2 3 4.5 6", 0, "bild"}, // one line
        {"OLI_GRAPHIC_Picture_Info\r\n«bild»\r\n1 2\r\n3\r\n4.5 6\r\n", 0, "bild"},
        {"OLI_GRAPHIC_Picture_Info\n«»\n1 2\n3\n4.5 6\n", 0, ""}, // empty name
        {"OLI_GRAPHIC_Picture_Info\n«" + name20 + "»\n1 2\n3\n4.5 6\n", 0, name20.c_str()},
        {"", 1, nullptr},
        {"«bild»\n1 2\n3\n4.5 6\n", 1, nullptr}, // no marker word
        {"OLI_GRAPHIC_Picture\n«bild»\n1 2\n3\n4.5 6\n", 1, nullptr},
        {"OLI_GRAPHIC_Picture_Infos\n«bild»\n1 2\n3\n4.5 6\n", 1, nullptr},
        {huge + "\n«bild»\n1 2\n3\n4.5 6\n", 1, nullptr},                 // long first word
        {"OLI_GRAPHIC_Picture_Info\nbild\n1 2\n3\n4.5 6\n", 1, nullptr},  // no guillemets
        {"OLI_GRAPHIC_Picture_Info\n«bild\n1 2\n3\n4.5 6\n", 1, nullptr}, // unclosed name
        {"OLI_GRAPHIC_Picture_Info\n«" + name21 + "»\n1 2\n3\n4.5 6\n", 1, nullptr},
        {"OLI_GRAPHIC_Picture_Info\n«" + huge + "»\n1 2\n3\n4.5 6\n", 1, nullptr},
        {"OLI_GRAPHIC_Picture_Info\n«bild»\n", 1, nullptr},
        {"OLI_GRAPHIC_Picture_Info\n«bild»\n1 2\n3\n4.5\n", 1, nullptr}, // one value short
        {"OLI_GRAPHIC_Picture_Info\n«bild»\n1 x\n3\n4.5 6\n", 1, nullptr},
    };
    Temp_Dir dir;
    for (const Case &c : cases) {
        std::string path = dir.File("answer.inf");
        Write_File(path, c.bytes);
        // No case contains these values, so a reader that stored the first fields and then failed
        // on a later one, as at "1 x", would differ from untouched below.
        Oli_Picture_Info info = {"vorher", -1, -2, -3, -4, -5};
        EXPECT_EQ(Read_Picture_Info_File(path.c_str(), &info), c.result) << c.bytes.substr(0, 80);
        if (c.result == 0) {
            Oli_Picture_Info expected = {"", 1, 2, 3, 4.5, 6};
            snprintf(expected.name, sizeof expected.name, "%s", c.name);
            Expect_Same_Info(info, expected);
        } else {
            Oli_Picture_Info untouched = {"vorher", -1, -2, -3, -4, -5};
            Expect_Same_Info(info, untouched);
        }
    }
    Oli_Picture_Info info;
    EXPECT_NE(Read_Picture_Info_File(dir.File("fehlt.inf").c_str(), &info), 0);
    EXPECT_NE(Read_Picture_Info_File(nullptr, &info), 0);
    // No directory kein is made, so the file cannot be opened for writing.
    EXPECT_NE(Write_Picture_Info_File(dir.File("kein/ordner.inf").c_str(), &info), 0);
}

// EXEC and TEMP pointing at fresh directories, restored afterwards.
class Picture_Tool : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so a tool installed by one test is not
    // found by the next.
    Temp_Dir exec, temp, pictures;
    void SetUp() override {
        // The old values must be taken before setenv replaces them, or TearDown would put back the
        // paths of the test directories.
        Save("EXEC");
        Save("TEMP");
        setenv("EXEC", exec.path.c_str(), 1);
        setenv("TEMP", temp.path.c_str(), 1);
        Clear_Platform_Calls();
    }
    void TearDown() override {
        for (const Saved &s : saved) {
            // A variable that was unset before is removed again: an empty value would still make
            // getenv return a string instead of null.
            if (s.had)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
    }
    // A tool script in EXEC that runs the given shell lines; $1 picture, $2 answer file.
    void Install_Tool(const std::string &lines) {
        std::string tool = exec.File("picinfo");
        Write_File(tool, "#!/bin/sh\n" + lines);
        // Without the execute bit the script could not be started.
        chmod(tool.c_str(), 0755);
    }
    bool Temp_Is_Empty() const { return std::filesystem::is_empty(temp.path); }

  private:
    struct Saved {
        const char *name;
        bool had;
        // A copy, because a later setenv may invalidate the string getenv returned; for the name a
        // pointer is enough, as Save is given literals.
        std::string value;
    };
    std::vector<Saved> saved;
    void Save(const char *name) {
        const char *value = getenv(name);
        saved.push_back({name, value != nullptr, value ? value : ""});
    }
};

TEST_F(Picture_Tool, Missing_Tool_Gives_The_Defaults_And_Leaves_No_Answer_File) {
    Oli_Picture_Info info = {"alt", 1, 2, 3, 4, 5};
    // EXEC is a directory without the tool here, so one start is tried and fails.
    EXPECT_NE(Get_Picture_Info(pictures.File("a.bmp").c_str(), &info), 0);
    Oli_Picture_Info defaults = {"???", 0, 0, 300, 0, 0};
    Expect_Same_Info(info, defaults);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 1);
    EXPECT_TRUE(Temp_Is_Empty());

    // Without EXEC no start is tried, so the count stays at 1 from the call above. The 7 is
    // planted so that 300 proves the defaults are written on this path too.
    unsetenv("EXEC");
    info.resolution = 7;
    EXPECT_NE(Get_Picture_Info(pictures.File("a.bmp").c_str(), &info), 0);
    EXPECT_EQ(info.resolution, 300);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 1);
}

TEST_F(Picture_Tool, Tool_Answer_Is_Read_And_Its_File_Removed) {
    // The tool echoes its arguments beside the answer: the picture name, blanks and ';'
    // included, reaches it as one argument, never through a shell.
    Install_Tool("printf '%s|' \"$#\" \"$1\" > \"" + exec.File("args") +
                 "\"\n"
                 "printf 'OLI_GRAPHIC_Picture_Info\\n\\256Skizze 1\\257\\n640 480\\n96\\n"
                 "16.9333 12.7000\\n' > \"$2\"\n");
    // The picture is never created: only its path is handed on.
    std::string picture = pictures.File("Skizze 1;rm -rf x.bmp");
    Oli_Picture_Info info;
    ASSERT_EQ(Get_Picture_Info(picture.c_str(), &info), 0);
    Oli_Picture_Info expected = {"Skizze 1", 640, 480, 96, 16.9333, 12.7};
    Expect_Same_Info(info, expected);
    // The shell's printf repeats '%s|' for each argument, giving the argument count and then the
    // path. A path split at its blank would raise the 2.
    EXPECT_EQ(Read_File(exec.File("args")), "2|" + picture + "|");
    EXPECT_TRUE(Temp_Is_Empty());
}

TEST_F(Picture_Tool, Bad_Answer_Long_Path_And_Failed_Start_Give_The_Defaults) {
    // The answer lacks the marker word and the exit status is 3; the answer file must be removed
    // all the same.
    Install_Tool("echo Fehler > \"$2\"\nexit 3\n");
    Oli_Picture_Info info;
    EXPECT_NE(Get_Picture_Info(pictures.File("a.bmp").c_str(), &info), 0);
    EXPECT_STREQ(info.name, "???");
    EXPECT_TRUE(Temp_Is_Empty());

    Clear_Platform_Calls();
    // 261 characters in all, refused before any start. The calls are cleared first because the bad
    // tool above was started.
    std::string long_path = "/" + std::string(260, 'p');
    EXPECT_NE(Get_Picture_Info(long_path.c_str(), &info), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);

    // The tool is still installed, so a count of 0 shows that the temporary file name is obtained
    // before the start and that its failure ends the call.
    Fail_Next_Platform_Calls("GetTempFileNameA", 1);
    EXPECT_NE(Get_Picture_Info(pictures.File("a.bmp").c_str(), &info), 0);
    EXPECT_EQ(Count_Platform_Calls("YRDSpawnv"), 0);
    EXPECT_EQ(info.resolution, 300);
}

} // namespace
