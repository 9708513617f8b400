// The examples' pages as pictures, compared with the reference pictures reviewed by eye once
// (tests/layout/data/<list>_page<N>.png, 40 dpi grey): the list head with the joint drawing
// and the sign rule's picture, pages of formulas (a heading carried over to the next page),
// the table, the final result with its wrapped rotation. STAHL_REGEN_GOLDEN=1 rewrites them
// (look at every rewritten picture before committing it).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/layout/page_layout.h"
#include "tests/support/test_files.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> grey;
};

// A PNG read through cairo, as one grey value a pixel.
bool Read_Png(const std::string &path, Picture &picture) {
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        cairo_format_t format = cairo_image_surface_get_format(surface);
        picture.grey.resize(size_t(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                unsigned char value;
                if (format == CAIRO_FORMAT_A8) {
                    value = data[y * stride + x];
                } else {
                    uint32_t pixel = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
                    value = uint8_t((((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) +
                                     (pixel & 0xFF)) / 3);
                }
                picture.grey[size_t(y) * picture.width + x] = value;
            }
    }
    cairo_surface_destroy(surface);
    return ok;
}

// Pixels whose grey differs by more than a quarter of the range: anti-aliasing and font
// rasterising may move a few, a moved line or block moves hundreds.
const int Grey_Step = 64;
const double Pixel_Tolerance = 0.002;

TEST(Layout_Pictures, ExamplePagesMatchTheirReferences) {
    struct Case {
        const char *list;
        std::vector<int> pages;
    } cases[] = {
        {"example_column_joint", {1, 2, 3, 10}},
        {"example_beam_splice", {1, 2, 6, 12}},
        {"example_resistances", {1, 2}},
    };
    const bool regenerate = getenv("STAHL_REGEN_GOLDEN") != nullptr;
    test_files::Temp_Directory directory;
    for (const Case &c : cases) {
        std::string pdf = directory.File(std::string(c.list) + ".pdf");
        oli_layout::Layout_Result result;
        ASSERT_EQ(oli_layout::Layout_List_File(std::string(STAHL_SOURCE_DIR) +
                                                   "/tests/frame/data/" + c.list + ".oli",
                                               pdf, &result),
                  0)
            << result.error;
        for (int page : c.pages) {
            std::string name = std::string(c.list) + "_page" + std::to_string(page);
            std::string rendered = directory.File(name);
            std::string command = "pdftoppm -r 40 -gray -png -singlefile -f " +
                                  std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                  pdf + "' '" + rendered + "'";
            ASSERT_EQ(system(command.c_str()), 0) << command;
            rendered += ".png";
            std::string reference = std::string(STAHL_TEST_DATA) + "/" + name + ".png";
            if (regenerate)
                test_files::Write_File(reference, test_files::Read_File(rendered));
            Picture want, got;
            ASSERT_TRUE(Read_Png(reference, want)) << reference;
            ASSERT_TRUE(Read_Png(rendered, got)) << rendered;
            ASSERT_EQ(got.width, want.width) << name;
            ASSERT_EQ(got.height, want.height) << name;
            size_t differing = 0;
            for (size_t i = 0; i < got.grey.size(); ++i)
                differing += abs(int(got.grey[i]) - int(want.grey[i])) > Grey_Step;
            EXPECT_LE(double(differing), Pixel_Tolerance * double(got.grey.size()))
                << name << ": " << differing << " pixels differ";
        }
    }
}

} // namespace
