// BMP reading and the bitmap search.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/support/test_files.h"

namespace {

// Writes the low byte first whatever the machine's own byte order, as BMP headers need it: 200
// becomes C8 00 00 00. The buffer must already reach to at + 3.
void Put32(std::vector<unsigned char> &b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++)
        b[at + i] = (unsigned char)(v >> (8 * i));
}

// A 24-bit bottom-up BMP of w x h with pixel (x, y) = (x, y, 7) in red, green, blue.
std::vector<unsigned char> Make_BMP(int w, int h, int bits = 24) {
    // BMP rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 15 bytes and take
    // 16, 3 pixels of 8 bits take 4.
    int row = ((w * bits + 31) / 32) * 4;
    int palette = bits == 8 ? 256 * 4 : 0;
    std::vector<unsigned char> b(54 + palette + (size_t)row * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, (uint32_t)b.size());
    // The pixels follow the 14-byte file header, the 40-byte info header and, for 8 bits, the
    // palette of 256 entries of four bytes.
    Put32(b, 10, 54 + palette);
    Put32(b, 14, 40);
    Put32(b, 18, (uint32_t)w);
    Put32(b, 22, (uint32_t)h);
    b[26] = 1;
    b[28] = (unsigned char)bits;
    // The test for 8 bits is part of the loop condition; a 24-bit buffer has no room reserved for
    // a palette.
    for (int i = 0; bits == 8 && i < 256; i++) {
        b[54 + 4 * i] = (unsigned char)i;             // blue
        b[54 + 4 * i + 1] = (unsigned char)(255 - i); // green
        b[54 + 4 * i + 2] = 9;                        // red
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Rows are stored from the bottom up, so y = 0 goes to the last row of the buffer.
            unsigned char *p = &b[54 + palette + (size_t)(h - 1 - y) * row + x * (bits / 8)];
            if (bits == 24) {
                p[0] = 7;
                p[1] = (unsigned char)y;
                p[2] = (unsigned char)x;
            } else {
                // One byte per pixel, an index into the palette: pixel (2, 1) gets 3.
                p[0] = (unsigned char)(x + y);
            }
        }
    return b;
}

// Red is the lowest byte: (4, 2, 7) gives 4 + 512 + 458752 = 459268.
uint32_t Rgb(int r, int g, int b) {
    return (uint32_t)(r + 256 * g + 65536 * b);
}

TEST(Bitmap, ReadsBottomUpRowsAndPalettes) {
    std::vector<unsigned char> b = Make_BMP(5, 3);
    Bitmap_Image image;
    ASSERT_EQ(Read_BMP_Bytes(b.data(), b.size(), &image), 0);
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.pixels[0], Rgb(0, 0, 7));
    // The last pixel of the 5 x 3 picture. A wrong row order would change its green, a missed
    // padding byte its colours.
    EXPECT_EQ(image.pixels[2 * 5 + 4], Rgb(4, 2, 7));
    b = Make_BMP(3, 2, 8);
    ASSERT_EQ(Read_BMP_Bytes(b.data(), b.size(), &image), 0);
    EXPECT_EQ(image.pixels[1 * 3 + 2], Rgb(9, 252, 3)); // index 3
}

// Starts from a good file and damages one header field per case, so a refusal can only come from
// that field. The good file has 54 + 4 * 12 = 102 bytes, which puts a pixel offset of 200 beyond
// its end.
TEST(Bitmap, BadHeadersGiveNoPicture) {
    std::vector<unsigned char> good = Make_BMP(4, 4);
    struct Case {
        const char *what;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"pixels beyond the end", 10, 200},  {"width zero", 18, 0}, {"width too large", 18, 8193},
        {"height too large", 22, 100000},    {"compressed", 30, 1}, {"odd bits", 28, 5},
        {"header beyond the end", 14, 4000},
    };
    Bitmap_Image image;
    for (const Case &c : cases) {
        std::vector<unsigned char> b = good;
        // The bit count is two bytes long; a 32-bit write at 28 would run into the compression
        // field at 30.
        if (c.at == 28)
            b[28] = (unsigned char)c.value;
        else
            Put32(b, c.at, c.value);
        EXPECT_NE(Read_BMP_Bytes(b.data(), b.size(), &image), 0) << c.what;
        // A refused file must leave no pixels at all, not a partly filled picture.
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
    EXPECT_NE(Read_BMP_Bytes(good.data(), good.size() - 1, &image), 0); // one byte short
    EXPECT_NE(Read_BMP_Bytes(good.data(), 20, &image), 0);
    EXPECT_NE(Read_BMP_File("/nonexistent/x.bmp", &image), 0);
}

// The environment's names come in any case: an exact name wins, else the first folder holding
// the name in another case.
TEST(Bitmap, NamesAreFoundRegardlessOfCase) {
    test_files::Temp_Directory dir;
    std::string own = dir.Path() + "/own", data = dir.Path() + "/data";
    for (const std::string &d : {own, data})
        mkdir(d.c_str(), 0755);
    // One letter is enough as content, since the search goes by name and does not read the
    // picture.
    test_files::Write_File(data + "/TextButtonBg.bmp", "x");
    setenv("YRD_BITMAP_DIR", own.c_str(), 1);
    setenv("DATA", data.c_str(), 1);
    EXPECT_EQ(Find_Bitmap_File("textbuttonbg.bmp"), data + "/TextButtonBg.bmp");
    EXPECT_EQ(Find_Bitmap_File("TEXTBUTTONBG.BMP"), data + "/TextButtonBg.bmp");
    // Only case may differ: a longer name that begins the same is no match.
    EXPECT_EQ(Find_Bitmap_File("textbuttonbg_ro.bmp"), "");
    test_files::Write_File(own + "/textbuttonbg.bmp", "x");
    EXPECT_EQ(Find_Bitmap_File("textbuttonbg.bmp"), own + "/textbuttonbg.bmp");
    // The environment belongs to the whole process, so later tests would otherwise search the
    // folders of this one.
    unsetenv("YRD_BITMAP_DIR");
    unsetenv("DATA");
}

TEST(Bitmap, NamesAreSearchedInOrderAndMayNotClimb) {
    test_files::Temp_Directory dir;
    std::string own = dir.Path() + "/own", privat = dir.Path() + "/privat",
                data = dir.Path() + "/data";
    // The order matters: mkdir creates one level only, so data has to exist before data/NAD.
    for (const std::string &d : {own, privat, data, data + "/NAD"})
        mkdir(d.c_str(), 0755);
    test_files::Write_File(privat + "/Pos.bmp", "x");
    test_files::Write_File(data + "/Pos.bmp", "x");
    test_files::Write_File(data + "/NAD/EuroFlags.bmp", "x");
    setenv("YRD_BITMAP_DIR", own.c_str(), 1);
    setenv("YRD_PRIVAT_DATAPATH", privat.c_str(), 1);
    setenv("DATA", data.c_str(), 1);
    // The name exists in two folders and the first one is still without it, so this shows that
    // privat comes before data.
    EXPECT_EQ(Find_Bitmap_File("Pos.bmp"), privat + "/Pos.bmp");
    // A backslash counts as a folder separator, so names written the Windows way are found as
    // well.
    EXPECT_EQ(Find_Bitmap_File("NAD\\EuroFlags.bmp"), data + "/NAD/EuroFlags.bmp");
    // Both climbing names would lead to an existing Pos.bmp, so the empty result comes from the
    // ".." and not from a missing file.
    EXPECT_EQ(Find_Bitmap_File("..\\data\\Pos.bmp"), "");
    EXPECT_EQ(Find_Bitmap_File("NAD/../Pos.bmp"), "");
    EXPECT_EQ(Find_Bitmap_File("Missing.bmp"), "");
    test_files::Write_File(own + "/Pos.bmp", "x");
    EXPECT_EQ(Find_Bitmap_File("Pos.bmp"), own + "/Pos.bmp");
    unsetenv("YRD_BITMAP_DIR");
    // With the first folder unset, bitmaps below EXEC is used and still comes before privat, which
    // also holds a Pos.bmp.
    setenv("EXEC", dir.Path().c_str(), 1);
    mkdir((dir.Path() + "/bitmaps").c_str(), 0755);
    test_files::Write_File(dir.Path() + "/bitmaps/Pos.bmp", "x");
    EXPECT_EQ(Find_Bitmap_File("Pos.bmp"), dir.Path() + "/bitmaps/Pos.bmp");
}

} // namespace
