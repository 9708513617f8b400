// Test driver of the drawing modules: a graphic block on the window
// (0, 0)-(10, 5) at scale 1 with a plot file open, both written into memory,
// and the comparison of what was drawn with reviewed golden files.
//
// Golden files live in tests/oli/data/ and hold code-page-850 bytes. After a
// deliberate change of the output, regenerate them with
//     STAHL_REGEN_GOLDEN=1 build/<dir>/oli_test
// and read every diff before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "oli/graphic_block.h"
#include "tests/support/test_files.h"
#include "oli/plot_file.h"

// A stream that collects what is written into it.
struct Memory_Stream {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream = nullptr;

    Memory_Stream() { stream = open_memstream(&buffer, &size); }
    ~Memory_Stream() {
        if (stream)
            fclose(stream);
        free(buffer);
    }
    std::string Text() {
        if (stream)
            fflush(stream);
        return std::string(buffer ? buffer : "", size);
    }
    // For streams that a writer closes itself (Close_Plot_File).
    FILE *Hand_Over() {
        FILE *f = stream;
        stream = nullptr;
        return f;
    }
};

using test_files::Expect_Golden;

// The drawing state reset, a block on (0, 0)-(10, 5) at scale 1 and, unless
// told otherwise, a plot file on the same window with unit factor 1.
class Drawing_Test : public ::testing::Test {
  protected:
    Memory_Stream block;
    Memory_Stream plot;
    bool plot_closed = false;

    void SetUp() override {
        Init_Plot_Writer_State(Plot_Writer);
        Open_Graphic_Block(block.stream, 0, 0, 10, 5, 1, 1, 0, nullptr);
        Open_Plot_File(plot.stream, 0, 0, 10, 5, 1, 0, "%s", "Test");
    }
    void TearDown() override {
        if (!plot_closed)
            Close_Plot_File_Into_Memory();
        Init_Plot_Writer_State(Plot_Writer);
    }

    // Ends the plot file; its stream is closed by Close_Plot_File.
    std::string Close_Plot_File_Into_Memory() {
        if (plot_closed)
            return plot_text;
        plot.Hand_Over();
        Close_Plot_File();
        plot_closed = true;
        plot_text = std::string(plot.buffer ? plot.buffer : "", plot.size);
        return plot_text;
    }

    // Block text written since the header.
    std::string Block_Records() {
        std::string text = block.Text();
        size_t header = text.find('\n', text.find("\n-1\n") + 4);
        return text.substr(header + 1);
    }

    // Plot text of the entities written since the opening.
    std::string Plot_Entities() {
        std::string text = plot_closed ? plot_text : plot.Text();
        size_t start = text.find("-setlayer 0\n");
        return text.substr(start + 12);
    }

    // Ends the block and the plot file and compares both with golden files.
    void Expect_Golden_Drawing(const std::string &stem) {
        Print_To_Block(" -1\n");
        Expect_Golden(stem + ".oli", block.Text());
        Expect_Golden(stem + ".plt", Close_Plot_File_Into_Memory());
    }

    static void Print_To_Block(const char *text) { fputs(text, Plot_Writer->block); }

  private:
    std::string plot_text;
};

// Text helpers of the drawing tests.

// How often what stands in text.
inline int Count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        n++;
    return n;
}

// The texts between « and » in order.
inline std::vector<std::string> Texts_Of(const std::string &text) {
    std::vector<std::string> texts;
    size_t p = 0;
    while ((p = text.find('\xAE', p)) != std::string::npos) {
        size_t e = text.find('\xAF', p);
        texts.push_back(text.substr(p + 1, e - p - 1));
        p = e;
    }
    return texts;
}

// The records 1 (lines) of a block text as their four numbers.
inline std::vector<std::vector<double>> Lines_Of(const std::string &text) {
    std::vector<std::vector<double>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        double a, b, c, d;
        if (line.compare(0, 4, " 1  ") == 0 &&
            sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &a, &b, &c, &d) == 4)
            lines.push_back({a, b, c, d});
    }
    return lines;
}
