// Pages laid out into memory and drawn onto image surfaces, as the viewer draws them: the
// same pages as the PDF (the count, the reference pictures of the PDF's pages), an outline
// whose entries lead to the pages that carry their headings, and a damaged list refused.
#include <gtest/gtest.h>

#include <cairo.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/layout/list_reader.h"
#include "platform/layout/page_render.h"
#include "tests/support/test_files.h"

namespace {

using namespace oli_layout;

extern "C" char **environ;

// What a program writes on its standard output, run with an argument vector.
std::string Output_Of(const std::vector<std::string> &arguments) {
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid;
    int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while (started == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(out[0]);
    if (started == 0)
        waitpid(pid, nullptr, 0);
    return text;
}

std::string Example_List(const std::string &name) {
    return std::string(STAHL_SOURCE_DIR) + "/tests/frame/data/" + name + ".oli";
}

// The page drawn at dpi on white, as one grey value a pixel (luminance, as poppler's grey).
std::vector<unsigned char> Draw_Grey(List_Pages &pages, int page, int width, int height,
                                     double dpi, int *status = nullptr) {
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    int drawn = pages.draw(page, cr);
    if (status)
        *status = drawn;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<unsigned char> grey(size_t(width) * size_t(height));
    const unsigned char *data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
            grey[size_t(y) * width + x] =
                uint8_t(std::lround(0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) +
                                    0.114 * (pixel & 0xFF)));
        }
    cairo_surface_destroy(surface);
    return grey;
}

bool Read_Grey_Png(const std::string &path, int *width, int *height,
                   std::vector<unsigned char> *grey) {
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(surface);
        *width = cairo_image_surface_get_width(surface);
        *height = cairo_image_surface_get_height(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        bool a8 = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
        grey->resize(size_t(*width) * size_t(*height));
        for (int y = 0; y < *height; ++y)
            for (int x = 0; x < *width; ++x) {
                uint32_t pixel = reinterpret_cast<const uint32_t *>(data + y * stride)[x];
                (*grey)[size_t(y) * *width + x] =
                    a8 ? data[y * stride + x]
                       : uint8_t((((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) /
                                 3);
            }
    }
    cairo_surface_destroy(surface);
    return ok;
}

// Blocks of 6 x 6 pixels (4 mm at 40 dpi) whose mean grey differs by more than an eighth of
// the range: the rasterisers draw small text differently pixel by pixel, but a moved line,
// a missing drawing or a page at another scale moves many blocks.
double Differing_Blocks(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b,
                        int width, int height) {
    const int size = 6;
    int differing = 0, blocks = 0;
    for (int by = 0; by + size <= height; by += size)
        for (int bx = 0; bx + size <= width; bx += size) {
            int sum_a = 0, sum_b = 0;
            for (int y = by; y < by + size; ++y)
                for (int x = bx; x < bx + size; ++x) {
                    sum_a += a[size_t(y) * width + x];
                    sum_b += b[size_t(y) * width + x];
                }
            ++blocks;
            differing += abs(sum_a - sum_b) > 32 * size * size;
        }
    return double(differing) / blocks;
}

// The pages drawn from memory are the PDF's pages: the same count, and the pictures of the
// PDF's pages reviewed once (the layout tests' references, made by poppler) but for a small
// share of blocks; the page before each differs from it in many more.
TEST(List_Pages_Test, PagesAreThePdfsPages) {
    struct Case {
        const char *list;
        std::vector<int> pages;
    } cases[] = {
        {"example_column_joint", {1, 3, 10}},
        {"example_beam_splice", {1, 2, 6}},
        {"example_resistances", {1, 2}},
    };
    test_files::Temp_Directory directory;
    for (const Case &c : cases) {
        Layout_Result pdf;
        ASSERT_EQ(Layout_List_File(Example_List(c.list), directory.File("list.pdf"), &pdf), 0);
        List_Pages pages;
        Layout_Result laid;
        ASSERT_EQ(Layout_List_Pages(Example_List(c.list), &pages, &laid), 0) << laid.error;
        EXPECT_EQ(pages.count(), pdf.pages) << c.list;
        EXPECT_EQ(laid.pages, pdf.pages) << c.list;
        for (int page : c.pages) {
            std::string name = std::string(c.list) + "_page" + std::to_string(page);
            int width = 0, height = 0;
            std::vector<unsigned char> want;
            ASSERT_TRUE(
                Read_Grey_Png(std::string(STAHL_SOURCE_DIR) + "/tests/layout/data/" + name + ".png",
                              &width, &height, &want))
                << name;
            std::vector<unsigned char> got = Draw_Grey(pages, page, width, height, 40);
            EXPECT_LE(Differing_Blocks(got, want, width, height), 0.025) << name;
            int other = page == 1 ? 2 : page - 1;
            EXPECT_GE(
                Differing_Blocks(Draw_Grey(pages, other, width, height, 40), want, width, height),
                0.08)
                << name << " against page " << other;
            size_t inked = 0;
            for (unsigned char g : got)
                inked += g < 192;
            // Neither blank nor flooded.
            EXPECT_GT(inked, got.size() / 100) << name;
            EXPECT_LT(inked, got.size() / 3) << name;
        }
    }
}

// The page heads' count comes from a layout that only measures (nothing drawn, no picture
// read): it finds the pages and the position of the layout that draws, for lists with
// drawings, pictures, tables running over page ends and a contents page, and for a list of
// many pages.
TEST(List_Pages_Test, CountingFindsThePagesOfTheDrawnLayout) {
    std::vector<std::string> lists;
    for (const char *name : {"example_column_joint", "example_beam_splice", "example_resistances",
                             "beam_column_lines", "splice_load_table", "final_result"})
        lists.push_back(test_files::Read_File(Example_List(name)));
    std::string many = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 1; i <= 2000; ++i)
        many += " Zeile " + std::to_string(i) + "\n";
    lists.push_back(many + "#END_OF_TEXT\n0x0\n-1\n");
    std::string table = "#SHOWTABLE\n1 0 0\n Lastfalltabelle\n1 1 -1 -1 2\n 6 16\n"
                        " Lk    Kopfzeile\n --    kNm\n";
    for (int i = 1; i <= 400; ++i)
        table += " " + std::to_string(i) + "     " + std::to_string(i * 10) + ".00\n";
    lists.push_back(table + "#END_OF_TEXT\n");
    for (size_t i = 0; i < lists.size(); ++i) {
        List_Reader counting(lists[i]);
        Layout_Result counted;
        ASSERT_EQ(Count_List_Pages(counting, &counted), 0) << i << ": " << counted.error;
        List_Reader drawing(lists[i]);
        List_Pages pages(1);
        Layout_Result laid;
        ASSERT_EQ(Lay_Out_Pages(drawing, &pages, &laid), 0) << i << ": " << laid.error;
        EXPECT_GE(counted.pages, 1) << i;
        EXPECT_EQ(counted.pages, laid.pages) << i;
        EXPECT_EQ(pages.count(), laid.pages) << i;
        EXPECT_EQ(counted.position, laid.position) << i;
    }
}

// Each outline entry leads to the page whose text carries its heading, and the entries run
// in page order: the position first, its chapters below it.
TEST(List_Pages_Test, OutlineLeadsToTheHeadings) {
    const std::string list = Example_List("example_column_joint");
    test_files::Temp_Directory directory;
    std::string pdf = directory.File("list.pdf");
    ASSERT_EQ(Layout_List_File(list, pdf, nullptr), 0);
    List_Pages pages;
    ASSERT_EQ(Layout_List_Pages(list, &pages, nullptr), 0);
    const std::vector<Outline_Entry> &outline = pages.outline();
    ASSERT_GE(outline.size(), 4u);
    EXPECT_EQ(outline[0].level, 0);
    EXPECT_EQ(outline[0].page, 1);
    int last_page = 1, chapters = 0;
    for (size_t i = 1; i < outline.size(); ++i) {
        const Outline_Entry &entry = outline[i];
        EXPECT_GE(entry.level, 1) << entry.title;
        EXPECT_GE(entry.page, last_page) << entry.title;
        EXPECT_LE(entry.page, pages.count()) << entry.title;
        EXPECT_GE(entry.y, 0) << entry.title;
        EXPECT_LT(entry.y, Page_Height_Points) << entry.title;
        last_page = entry.page;
        chapters += entry.level == 1;
        // pdftotext of the entry's page holds the heading's first words.
        std::string words = entry.title.substr(0, entry.title.find(' ', 8));
        std::string text =
            Output_Of({"pdftotext", "-enc", "UTF-8", "-f", std::to_string(entry.page), "-l",
                       std::to_string(entry.page), pdf, "-"});
        EXPECT_NE(text.find(words), std::string::npos)
            << entry.title << " not on page " << entry.page;
    }
    EXPECT_GE(chapters, 3);
}

// Of a long list only the pages around the one drawn last stay in memory; a page not kept is
// laid out again when drawn, the same as when all are kept.
TEST(List_Pages_Test, LongListKeepsOnlyPagesAroundTheOneDrawn) {
    std::string one = test_files::Read_File(Example_List("example_column_joint"));
    std::string list;
    for (int i = 0; i < 4; ++i)
        list += one;
    List_Pages all, some(6);
    ASSERT_EQ(Layout_List_Text_Pages(list, &all, nullptr), 0);
    ASSERT_EQ(Layout_List_Text_Pages(list, &some, nullptr), 0);
    ASSERT_GE(all.count(), 30);
    EXPECT_EQ(some.count(), all.count());
    EXPECT_EQ(all.kept(), all.count());
    EXPECT_EQ(some.kept(), 6);
    ASSERT_EQ(some.outline().size(), all.outline().size());
    for (size_t i = 0; i < all.outline().size(); ++i) {
        EXPECT_EQ(some.outline()[i].title, all.outline()[i].title);
        EXPECT_EQ(some.outline()[i].page, all.outline()[i].page);
    }
    for (int page : {1, 23, all.count(), 24, 2}) {
        int status = -1;
        std::vector<unsigned char> want = Draw_Grey(all, page, 120, 170, 20);
        std::vector<unsigned char> got = Draw_Grey(some, page, 120, 170, 20, &status);
        EXPECT_EQ(status, 0) << page;
        EXPECT_TRUE(got == want) << page;
        EXPECT_LE(some.kept(), 6) << page;
        EXPECT_EQ(some.count(), all.count()) << page;
    }
}

TEST(List_Pages_Test, OnlyExistingPagesAreDrawnAndDamagedListsRefused) {
    List_Pages pages;
    ASSERT_EQ(Layout_List_Pages(Example_List("example_resistances"), &pages, nullptr), 0);
    ASSERT_GE(pages.count(), 2);
    for (int page : {0, -1, pages.count() + 1}) {
        int status = 0;
        std::vector<unsigned char> grey = Draw_Grey(pages, page, 60, 80, 8, &status);
        EXPECT_EQ(status, -1) << page;
        size_t inked = 0;
        for (unsigned char g : grey)
            inked += g < 250;
        EXPECT_EQ(inked, 0u) << page;
    }

    Layout_Result result;
    EXPECT_EQ(Layout_List_Text_Pages("\n#SHOWPARA\n0x0\n4\n-1\n ok\n#END_OF_TEXT\n0x0\n-1\n"
                                     "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0",
                                     &pages, &result),
              -1);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(pages.count(), 0);
    EXPECT_TRUE(pages.outline().empty());
    EXPECT_EQ(Layout_List_Pages("/nonexistent/list.oli", &pages, &result), -1);
    EXPECT_EQ(pages.count(), 0);
}

} // namespace
