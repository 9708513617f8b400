// Pictures a list names (record 75) are taken by plain name only, from the list's folder and
// the program's bitmaps: a list may come from anywhere, and a name with a path would put any
// readable picture of the disk into its PDF.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/bitmap.h"
#include "platform/layout/page_layout.h"
#include "tests/support/test_files.h"

namespace {

using namespace oli_layout;
using test_files::Write_File;

// A BMP of width x 1 pixels, 24 bits.
std::string Bmp(int width) {
    const int row = (width * 3 + 3) / 4 * 4;
    const int size = 54 + row;
    std::string b(size, '\0');
    auto u32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; i++)
            b[at + i] = char(v >> (8 * i) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, size);
    u32(10, 54);
    u32(14, 40);
    u32(18, width);
    u32(22, 1);
    b[26] = 1;  // planes
    b[28] = 24; // bits a pixel
    for (int x = 0; x < width * 3; x++)
        b[54 + x] = char(0x80);
    return b;
}

// pdfimages' count of the pictures in the PDF.
int Pictures_In(const std::string &pdf) {
    FILE *pipe = popen(("pdfimages -list '" + pdf + "' 2>'" + pdf + ".err'").c_str(), "r");
    if (!pipe)
        return -1;
    int lines = 0, c;
    while ((c = fgetc(pipe)) != EOF)
        lines += c == '\n';
    pclose(pipe);
    return lines - 2; // the head and its rule
}

class List_Pictures_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const std::string &d : {Position(), Position() + "/sub", Bitmaps(), Elsewhere()})
            ASSERT_TRUE(test_files::Make_Directories(d)) << d;
        Write_File(Position() + "/Own.bmp", Bmp(3));
        Write_File(Position() + "/sub/own.bmp", Bmp(3));
        Write_File(Bitmaps() + "/probe.bmp", Bmp(2));
        Write_File(Elsewhere() + "/secret.bmp", Bmp(4));
        setenv("YRD_BITMAP_DIR", Bitmaps().c_str(), 1);
    }
    std::string Position() const { return directory.File("position"); }
    std::string Bitmaps() const { return directory.File("bitmaps"); }
    std::string Elsewhere() const { return directory.File("elsewhere"); }

    // The PDF of a list in the position's folder holding one picture record of the name.
    std::string Lay_Out(const std::string &name) {
        const std::string list = Position() + "/POS1_01.OLI";
        Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n75 2 1 1 5 2 \xae" + name +
                             "\xaf\n -1\n");
        const std::string pdf = directory.File("list.pdf");
        Layout_Result result;
        EXPECT_EQ(Layout_List_File(list, pdf, &result), 0) << name << ": " << result.error;
        return pdf;
    }

    test_files::Temp_Directory directory;
};

TEST_F(List_Pictures_Test, OnlyPlainNamesOfTheListsFolderAndTheProgramsBitmaps) {
    struct Case {
        std::string name;
        int pictures;
    } cases[] = {
        {"Own.bmp", 1},   // beside the list
        {"OWN.BMP", 1},   // there in another case
        {"probe.bmp", 1}, // among the program's bitmaps
        {Elsewhere() + "/secret.bmp", 0},
        {"../elsewhere/secret.bmp", 0},
        {"..\\elsewhere\\secret.bmp", 0},
        {"sub/own.bmp", 0},
        {"sub\\own.bmp", 0},
        {Position() + "/Own.bmp", 0}, // a path, even to the list's own folder
        {"..", 0},
        {"missing.bmp", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Pictures_In(Lay_Out(c.name)), c.pictures) << c.name;
}

// The lookup itself: the list's folder first, a list in memory (no folder) only among the
// program's bitmaps; a list's folder from its path.
TEST_F(List_Pictures_Test, LookupAndTheListsFolder) {
    EXPECT_EQ(Find_List_Picture_File("Own.bmp", Position().c_str()), Position() + "/Own.bmp");
    EXPECT_EQ(Find_List_Picture_File("Own.bmp", ""), "");
    EXPECT_EQ(Find_List_Picture_File("probe.bmp", nullptr), Bitmaps() + "/probe.bmp");
    Write_File(Position() + "/probe.bmp", Bmp(5));
    EXPECT_EQ(Find_List_Picture_File("probe.bmp", Position().c_str()), Position() + "/probe.bmp");
    EXPECT_EQ(List_Folder(Position() + "/POS1_01.OLI"), Position());
    EXPECT_EQ(List_Folder("POS1_01.OLI"), ".");
    EXPECT_EQ(List_Folder("/POS1_01.OLI"), "/");
}

} // namespace
