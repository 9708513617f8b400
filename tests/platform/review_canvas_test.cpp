// Review canvas of the screen pictures: what the drawing calls paint, what a negative colour
// and clipping leave alone, and the PPM the image is saved as; the switches that keep the
// canvas and the call log (off in the program, on in every test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

namespace {

// The RGB bytes of pixel (x, y) of a saved image.
std::string Pixel(const std::string &image, int x, int y) {
    const std::string header = "P6\n1024 768\n255\n";
    return image.substr(header.size() + 3 * ((size_t)y * 1024 + x), 3);
}

TEST(ReviewCanvas, DrawingCallsPaintAndTextsAndNegativeColoursDoNot) {
    Reset_Platform_State();
    const int red = 255, blue = 255 << 16;
    pxFgc(red);
    pxRect(10, 10, 12, 12);
    const int xs[3] = {100, 120, 100}, ys[3] = {100, 100, 120};
    pxFgc(blue);
    pxFill(3, xs, ys);
    pxTkLn(0, 50, 20, 50, 1);
    pxText(200, 200, "XXXX", 4);
    pxFgc(-1);
    pxRect(11, 11, 11, 11);
    pxRect(-50, -50, 5000, -10); // wholly outside: nothing, no fault
    test_files::Temp_Directory dir;
    ASSERT_EQ(Write_Window_Image(dir.File("w.ppm").c_str()), 0);
    const std::string image = test_files::Read_File(dir.File("w.ppm"));
    ASSERT_EQ(image.size(), std::string("P6\n1024 768\n255\n").size() + 3u * 1024 * 768);
    EXPECT_EQ(image.rfind("P6\n1024 768\n255\n", 0), 0u);
    EXPECT_EQ(Pixel(image, 11, 11), std::string("\xFF\x00\x00", 3));
    EXPECT_EQ(Pixel(image, 102, 102), std::string("\x00\x00\xFF", 3));
    EXPECT_EQ(Pixel(image, 10, 50), std::string("\x00\x00\xFF", 3));
    EXPECT_EQ(Pixel(image, 201, 199), std::string("\xFF\xFF\xFF", 3)); // texts are not painted
    EXPECT_EQ(Pixel(image, 13, 13), std::string("\xFF\xFF\xFF", 3));
    // A reset gives a white canvas again; an unwritable path fails.
    Reset_Platform_State();
    ASSERT_EQ(Write_Window_Image(dir.File("w.ppm").c_str()), 0);
    EXPECT_EQ(Pixel(test_files::Read_File(dir.File("w.ppm")), 11, 11), "\xFF\xFF\xFF");
    EXPECT_NE(Write_Window_Image(dir.File("no/such/dir.ppm").c_str()), 0);
}

// Switched off, drawing keeps nothing: no canvas to save, no record; switched on again, the
// canvas starts white (nothing painted while off shows) and records are kept again.
TEST(ReviewCanvas, SwitchedOffNothingIsKeptAndSwitchedOnAgainStartsClean) {
    test_files::Temp_Directory dir;
    ASSERT_EQ(Count_Platform_Calls("pxRect"), 0); // the test support switched both on
    pxFgc(255);
    pxRect(10, 10, 12, 12);
    ASSERT_EQ(Count_Platform_Calls("pxRect"), 1);
    Keep_Platform_Calls(0);
    EXPECT_TRUE(Platform_Calls().empty()); // switching off drops the records
    Keep_Review_Canvas(0);
    pxRect(20, 20, 22, 22);
    pxTkLn(0, 50, 20, 50, 1);
    EXPECT_TRUE(Platform_Calls().empty());
    EXPECT_EQ(Count_Platform_Calls("pxRect"), 0);
    EXPECT_NE(Write_Window_Image(dir.File("off.ppm").c_str()), 0);
    Keep_Review_Canvas(1);
    Keep_Platform_Calls(1);
    pxRect(30, 30, 32, 32);
    EXPECT_EQ(Platform_Calls(), std::vector<std::string>{"pxRect(30, 30, 32, 32)"});
    ASSERT_EQ(Write_Window_Image(dir.File("on.ppm").c_str()), 0);
    const std::string image = test_files::Read_File(dir.File("on.ppm"));
    EXPECT_EQ(Pixel(image, 11, 11), "\xFF\xFF\xFF");
    EXPECT_EQ(Pixel(image, 21, 21), "\xFF\xFF\xFF");
    EXPECT_EQ(Pixel(image, 10, 50), "\xFF\xFF\xFF");
    EXPECT_EQ(Pixel(image, 31, 31), std::string("\xFF\x00\x00", 3));
}

} // namespace
