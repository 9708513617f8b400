// Lists laid out as PDFs, read back with poppler's tools: the text a reader checks, the page
// count, the outline, page breaks and keep-together, and no PDF from a damaged list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/drawing_labels.h"
#include "platform/layout/list_reader.h"
#include "platform/layout/page_layout.h"
#include "platform/layout/page_render.h"
#include "platform/layout/symbol_drawings.h"
#include "tests/support/test_files.h"

namespace {

using namespace oli_layout;

std::string U8(const char8_t *text) { return reinterpret_cast<const char *>(text); }

std::string Output_Of(const std::string &command) {
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The text of the PDF, or of its pages first to last.
std::string Pdf_Text(const std::string &pdf, int first = 0, int last = 0) {
    std::string pages = first > 0 ? " -f " + std::to_string(first) + " -l " + std::to_string(last)
                                  : "";
    return Output_Of("pdftotext -enc UTF-8" + pages + " '" + pdf + "' - 2>'" + pdf + ".err'");
}

int Pdf_Pages(const std::string &pdf) {
    std::string info = Output_Of("pdfinfo '" + pdf + "' 2>'" + pdf + ".err'");
    size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : atoi(info.c_str() + at + 6);
}

// The outline's titles in UTF-8, as cairo writes them (a literal or UTF-16 in hexadecimal),
// each opening its item's dictionary; the document's title stands behind its producer.
std::vector<std::string> Outline_Titles(const std::string &pdf) {
    std::string bytes = test_files::Read_File(pdf);
    std::vector<std::string> titles;
    for (size_t at = bytes.find("<< /Title "); at != std::string::npos;
         at = bytes.find("<< /Title ", at + 1)) {
        size_t start = at + 10;
        std::string title;
        if (bytes[start] == '(') {
            title = bytes.substr(start + 1, bytes.find(')', start) - start - 1);
        } else if (bytes.compare(start, 5, "<FEFF") == 0) {
            size_t end = bytes.find('>', start);
            for (size_t i = start + 5; i + 4 <= end; i += 4) {
                char32_t c = char32_t(std::stoul(bytes.substr(i, 4), nullptr, 16));
                if (c < 0x80) {
                    title += char(c);
                } else if (c < 0x800) {
                    title += char(0xC0 | (c >> 6));
                    title += char(0x80 | (c & 0x3F));
                } else {
                    title += char(0xE0 | (c >> 12));
                    title += char(0x80 | ((c >> 6) & 0x3F));
                    title += char(0x80 | (c & 0x3F));
                }
            }
        }
        titles.push_back(title);
    }
    return titles;
}

bool Has(const std::vector<std::string> &titles, const std::string &title) {
    for (const std::string &t : titles)
        if (t == title)
            return true;
    return false;
}

// Where a word stands on its page, in cm from the page's top left corner (pdftotext's boxes).
struct Box {
    double left = -1, top = -1;
};
Box Word_Box(const std::string &pdf, const std::string &word) {
    std::string html = Output_Of("pdftotext -bbox '" + pdf + "' - 2>'" + pdf + ".err'");
    size_t at = html.find(">" + word + "</word>");
    if (at == std::string::npos)
        return {};
    size_t start = html.rfind("<word", at);
    auto value = [&](const char *name) {
        size_t v = html.find(std::string(name) + "=\"", start);
        return v == std::string::npos || v > at ? -1.0 : atof(html.c_str() + v + strlen(name) + 2);
    };
    return {value("xMin") * 2.54 / 72, value("yMin") * 2.54 / 72};
}

class Layout_Pdf_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(Output_Of("command -v pdftotext pdfinfo"), "")
            << "poppler-utils missing (scripts/setup-deps installs them)";
    }
    std::string Lay_Out(const std::string &list, const char *name = "list.pdf") {
        std::string pdf = directory.File(name);
        Layout_Result result;
        EXPECT_EQ(Layout_List_Text(list, pdf, &result), 0) << result.error;
        EXPECT_EQ(Pdf_Pages(pdf), result.pages);
        return pdf;
    }
    test_files::Temp_Directory directory;
};

std::string Example_List(const char *name) {
    return std::string(STAHL_SOURCE_DIR) + "/tests/frame/data/" + name + ".oli";
}

// The three shipped examples: what a reader checks first is in the PDF as text.
TEST_F(Layout_Pdf_Test, ExampleListsBecomeSearchablePdfs) {
    struct Case {
        const char *list;
        int min_pages, max_pages;
        std::vector<const char8_t *> lines;
        std::vector<const char8_t *> outline;
    } cases[] = {
        {"example_column_joint", 5, 20,
         {u8"POS. 12a: Rahmenecke Achse B: Riegel IPE 300 an HE 300 B",
          u8"Träger-Stützenverbindung,  Stahlgüte S235", u8"max U = 1.914 > 1 nicht ok !!",
          u8"Q-Klasse 3 ≤ 3 ok", u8"Endergebnis", u8"Seite 2", u8"HE300B"},
         {u8"POS. 12a: Rahmenecke Achse B: Riegel IPE 300 an HE 300 B",
          u8"1. Lk 1: LK 1 Eigengewicht + Schnee", u8"1.1. Bemessungsgrößen"}},
        {"example_beam_splice", 5, 25,
         {u8"Trägerstoß,  Stahlgüte S355", u8"max U = 0.920", u8"Endergebnis",
          u8"Neigungswinkel:", u8"αb = α = αv = 0°", u8"LK 2 Volllast Feld 2",
          u8"Sj,Rd = Sj,ini / μ = 103003.9 kNm/rad", u8"φj,Ed = Mj,Ed / Sj,Rd = 0.065°"},
         {u8"1. Lk 1: LK 1"}},
        {"example_resistances", 1, 10,
         {u8"Mj,Rd = 109.8 kNm", u8"Vj,Rd = 301.6 kN", u8"Endergebnis"}, {}},
    };
    for (const Case &c : cases) {
        std::string pdf = directory.File(std::string(c.list) + ".pdf");
        Layout_Result result;
        ASSERT_EQ(Layout_List_File(Example_List(c.list), pdf, &result), 0) << result.error;
        int pages = Pdf_Pages(pdf);
        EXPECT_EQ(pages, result.pages) << c.list;
        EXPECT_GE(pages, c.min_pages) << c.list;
        EXPECT_LE(pages, c.max_pages) << c.list;
        std::string text = Pdf_Text(pdf);
        // pdftotext puts one blank where the list has several, except where it keeps columns.
        for (const char8_t *line : c.lines) {
            std::string wanted = U8(line);
            std::string single;
            for (char ch : wanted)
                if (!(ch == ' ' && !single.empty() && single.back() == ' '))
                    single += ch;
            EXPECT_TRUE(text.find(wanted) != std::string::npos ||
                        text.find(single) != std::string::npos)
                << c.list << ": " << wanted;
        }
        std::vector<std::string> titles = Outline_Titles(pdf);
        for (const char8_t *title : c.outline)
            EXPECT_TRUE(Has(titles, U8(title))) << c.list << ": " << U8(title);
    }
}

// Every chapter heading of a list is an entry of the outline.
TEST_F(Layout_Pdf_Test, OutlineHoldsEveryChapter) {
    std::string list = test_files::Read_File(Example_List("example_column_joint"));
    std::string pdf = Lay_Out(list);
    std::vector<std::string> titles = Outline_Titles(pdf);
    size_t bookmarks = 0;
    for (size_t at = list.find("#OLI setBookmark "); at != std::string::npos;
         at = list.find("#OLI setBookmark ", at + 1)) {
        char code = list[at + 17];
        bookmarks += (code == '0' || (code == '1' && list[at + 18] == '6'));
    }
    EXPECT_EQ(titles.size(), bookmarks + 1); // and the position
    for (int chapter = 1; chapter <= 3; ++chapter) {
        bool found = false;
        for (const std::string &t : titles)
            found = found || t.rfind(std::to_string(chapter) + ". Lk " + std::to_string(chapter), 0) == 0;
        EXPECT_TRUE(found) << chapter;
    }
    EXPECT_TRUE(Has(titles, "Endergebnis") || Has(titles, "4. Endergebnis"));
}

std::string Paragraph(const std::string &lines, int flags = 0, int end_word = 0) {
    char head[64], end[64];
    snprintf(head, sizeof head, "\n#SHOWPARA\n0x%x\n4\n-1\n", flags);
    snprintf(end, sizeof end, "#END_OF_TEXT\n0x%x\n-1\n", end_word);
    return head + lines + end;
}

std::string Graphic(double width, double height, const char *label) {
    char text[200];
    snprintf(text, sizeof text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g %g 0\n 24  0 0 %g %g\n"
             " 2 0.2 0.2 \xae%s\xaf\n -1\n", width, height, width, height, label);
    return text;
}

// The PDF names the position as its title, what it holds and the program whose list it is;
// every page head counts the pages, the contents page's too.
TEST_F(Layout_Pdf_Test, DocumentInfoAndPageHeadsNameThePositionAndThePageCount) {
    std::string pdf = Lay_Out(test_files::Read_File(Example_List("example_column_joint")));
    std::string info = Output_Of("pdfinfo -enc UTF-8 '" + pdf + "' 2>'" + pdf + ".err'");
    EXPECT_NE(info.find("Title:           POS. 12a: Rahmenecke Achse B: Riegel IPE 300 an HE 300 B\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Subject:         Ausgabeliste nach EN 1993-1-8\n"), std::string::npos);
    EXPECT_NE(info.find("Creator:         stahl_ec3\n"), std::string::npos);
    int pages = Pdf_Pages(pdf);
    ASSERT_GE(pages, 5);
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(Pdf_Text(pdf, page, page).find("Seite " + std::to_string(page) + " von " +
                                                 std::to_string(pages) + "\n"),
                  std::string::npos)
            << page;
    // A list that names no position gives a PDF without a title.
    std::string untitled = Lay_Out(Paragraph(" eins\n"), "untitled.pdf");
    EXPECT_EQ(Output_Of("pdfinfo '" + untitled + "' 2>'" + untitled + ".err'").find("Title:"),
              std::string::npos);
    EXPECT_NE(Pdf_Text(untitled).find("Seite 1 von 1\n"), std::string::npos);
}

TEST_F(Layout_Pdf_Test, PageBreaks) {
    std::string some = Paragraph(" eins\n zwei\n");
    struct Case {
        const char *name;
        std::string list;
        int pages;
    } cases[] = {
        {"one page", some, 1},
        {"a new page", some + "#NEWPAGE\n" + some, 2},
        {"the list head's new page in a paragraph", Paragraph(" a\n #NEWPAGE\n b\n"), 2},
        {"no empty page from two in a row", some + "#NEWPAGE\n#NEWPAGE\n" + some, 2},
        {"no empty page at the start", "#NEWPAGE\n" + some, 1},
        {"space that does not fit", some + "#OLI reserveSpaceCM 26.000\n" + some, 2},
        {"space that fits", some + "#OLI reserveSpaceCM 20.000\n" + some, 1},
        {"a move past the page end", some + "#OLI setYPositionCM 1 30.000\n" + some, 2},
        {"an empty list", "", 1},
        {"a title alone, no contents page", "#CONTENTS\n POS. 1: Titel\n" + some, 1},
        {"a title and a chapter, a contents page",
         "#CONTENTS\n POS. 1: Titel\n#OLI setBookmark 16 «╬@1. Kapitel»\n" + some, 2},
    };
    for (const Case &c : cases) {
        std::string pdf = directory.File("breaks.pdf");
        Layout_Result result;
        ASSERT_EQ(Layout_List_Text(c.list, pdf, &result), 0) << c.name << ": " << result.error;
        EXPECT_EQ(Pdf_Pages(pdf), c.pages) << c.name;
    }
    // 200 lines at 0.337 cm run over three pages, and every line is there.
    std::string lines;
    for (int i = 1; i <= 200; ++i)
        lines += " Zeile " + std::to_string(i) + "\n";
    std::string pdf = Lay_Out(Paragraph(lines));
    EXPECT_EQ(Pdf_Pages(pdf), 3);
    std::string text = Pdf_Text(pdf);
    for (int i : {1, 77, 78, 154, 155, 200})
        EXPECT_NE(text.find("Zeile " + std::to_string(i) + "\n"), std::string::npos) << i;
}

// A paragraph with the block flag (in its format, or in its end word as the writer sets it
// while the paragraph is open) that does not fit below goes whole to the next page; one
// without it is split.
TEST_F(Layout_Pdf_Test, BlockFlagKeepsAParagraphTogether) {
    std::string filler;
    for (int i = 0; i < 72; ++i) // 77 lines of 0.337 cm fit on a page
        filler += " Fuellzeile\n";
    std::string block = " Block A\n Block B\n Block C\n Block D\n Block E\n Block F\n Block G\n";
    for (int flag : {0, 1, 2}) {
        std::string pdf = Lay_Out(Paragraph(filler) +
                                  Paragraph(block, flag == 1 ? 0x2000 : 0, flag == 2 ? 0x2000 : 0));
        ASSERT_EQ(Pdf_Pages(pdf), 2) << flag;
        std::string second = Pdf_Text(pdf, 2, 2);
        EXPECT_EQ(second.find("Block A") != std::string::npos, flag != 0) << flag;
        EXPECT_NE(second.find("Block G"), std::string::npos) << flag;
    }
}

// A heading at the foot of a page goes with the lines after it onto the next page, whether
// they follow in its paragraph, after a format change, in the next paragraph or as a table's
// rows, and so does a chain of headings (a chapter's and its first section's, as the writers
// set them with their reserves) and a caption written as a table without rows; an emphasised
// line with a value is no heading, and a heading with nothing after it stays where it is.
TEST_F(Layout_Pdf_Test, HeadingKeepsWithTheLinesAfterIt) {
    auto filler = [](int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) // 77 lines of 0.337 cm fit on a page
            text += " Fuellzeile\n";
        return Paragraph(text);
    };
    const std::string values = " Wert = 1\n Wert = 2\n";
    struct Case {
        const char *name;
        std::string list;
        bool moves;
    } cases[] = {
        {"in its paragraph", filler(76) + Paragraph(" ╬HUeberschrift\n" + values), true},
        {"with its own words after it", filler(76) + Paragraph(" ╬HUeberschrift╬r (Zug)\n" + values),
         true},
        {"underlined", filler(76) + Paragraph(" ╬_Ueberschrift\n" + values), true},
        {"before a format change",
         filler(76) + "\n#SHOWPARA\n0x0\n4\n-1\n ╬HUeberschrift\n#END_OF_TEXT\n0x4\n0x40\n4\n"
                      "0x0 1\n2 7\n-1\n" + values + "#END_OF_TEXT\n0x0\n-1\n",
         true},
        {"a chapter heading before the next paragraph",
         filler(75) + "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1.3. Ueberschrift\n#END_OF_TEXT\n0x0\n-1\n"
                      "#OLI setMarginsCM 1 0.000 0.000\n" + Paragraph(values),
         true},
        {"a table's title", filler(76) + "#SHOWTABLE\n1 0 0\n Ueberschrift\n1 0 -1 -1 1\n 6\n"
                                          " Lk   Wert\n 1    10\n 2    20\n#END_OF_TEXT\n",
         true},
        {"a drawing", filler(70) + Paragraph(" ╬HUeberschrift\n") + Graphic(6, 5, "Skizze"), true},
        {"blocks side by side",
         filler(70) + Paragraph(" ╬HUeberschrift\n") + "#OLI storeYPosition 1\n" +
             Graphic(3, 5, "links") + "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 4 0\n" +
             Graphic(3, 5, "rechts") + "#OLI setMarginsCM 1 0 0\n#OLI setYPositionCM 4 0\n",
         true},
        {"a chapter heading and its section's before a table",
         filler(72) + "\n#SHOWPARA\n0x0\n5\n-1\n ╬@2. Ueberschrift\n#END_OF_TEXT\n0x0\n-1\n"
                      "#OLI setBookmark 0 «╬@2.1. Abschnitt»\n" +
             Paragraph(" ╬H╬@2.1. Abschnitt╬r\n") +
             "#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 6\n Lk   Wert\n 1    10\n 2    20\n#END_OF_TEXT\n",
         true},
        {"a chapter heading, then a section heading reserving more than is left",
         filler(64) + "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3.000\n"
                      "\n#SHOWPARA\n0x0\n5\n-1\n ╬@3. Ueberschrift\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                      "#OLI setYPositionCM 1 0.100\n#OLI setYPositionCM 1 -0.190\n"
                      "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3.000\n" +
             Paragraph(" ╬H╬@3.1. Abschnitt╬r\n") + "#OLI reserveSpaceCM 5.000\n" + Paragraph(values),
         true},
        {"a caption without rows before its table",
         filler(75) + "#SHOWTABLE\n0 0 1\n Ueberschrift\n0 0 -1 -1\n#END_OF_TEXT\n"
                      "#OLI setYPositionCM 1 -0.500\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 6\n"
                      " Lk   Wert\n 1    10\n 2    20\n#END_OF_TEXT\n",
         true},
        {"an emphasised value line", filler(76) + Paragraph(" ╬HUeberschrift:╬r ╬tmax U = 0.9\n" + values),
         false},
        {"at the end of the list", filler(76) + Paragraph(" ╬HUeberschrift\n"), false},
    };
    for (const Case &c : cases) {
        std::string pdf = Lay_Out(c.list);
        ASSERT_GE(Pdf_Pages(pdf), c.moves ? 2 : 1) << c.name;
        EXPECT_EQ(Pdf_Text(pdf, 1, 1).find("Ueberschrift") == std::string::npos, c.moves) << c.name;
        if (c.moves) {
            EXPECT_NE(Pdf_Text(pdf, 2, 2).find("Ueberschrift"), std::string::npos) << c.name;
            EXPECT_NE(Pdf_Text(pdf, 1, 1).find("Fuellzeile"), std::string::npos) << c.name;
        }
        // The layout's own count says the same.
        Overlap_Count count;
        ASSERT_EQ(Count_List_Overlaps(c.list, &count), 0);
        EXPECT_EQ(count.headings_at_page_foot, 0) << c.name;
    }
    Overlap_Count count; // a heading the list goes on after on the next page, by a page break
    ASSERT_EQ(Count_List_Overlaps(Paragraph(" ╬HUeberschrift\n") + "#NEWPAGE\n" + Paragraph(values),
                                  &count),
              0);
    EXPECT_EQ(count.headings_at_page_foot, 1);
}

// A table's legend keeps with the table: where it does not fit below it, the table's last row
// goes with it to the next page, under the table's head again. The legend as the result
// tables write it (in the notes' style, its last line beginning with an emphasised mark, a
// chapter heading after it) is no heading: its last line stays with the rest of it and the
// table wherever the page ends, and the chapter heading goes on alone.
TEST_F(Layout_Pdf_Test, LegendKeepsWithItsTable) {
    const std::string plain = Paragraph(" U: Ausnutzung der Verbindung\n *) maximale Ausnutzung\n");
    const std::string written = "\n#SHOWPARA\n0x0\n3\n-1\n U: Ausnutzung der Verbindung\n"
                                " ╬H*╬r) maximale Ausnutzung\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"
                                "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3.000\n"
                                "\n#SHOWPARA\n0x0\n5\n-1\n ╬@3. Endergebnis\n#END_OF_TEXT\n0x0\n-1\n" +
                                Paragraph(" Maximale Ausnutzung:  ╬tmax U = 0.920\n Zeile danach\n");
    auto list_of = [](int filler, const std::string &legend) {
        std::string list;
        for (int i = 0; i < filler; ++i)
            list += " Fuellzeile\n";
        list = Paragraph(list) + "#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 8\n Lk     Kopf\n";
        for (int i = 1; i <= 14; ++i)
            list += " Zeile" + std::to_string(i) + " 0.5\n";
        return list + "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.500\n#OLI setFlags 896\n" + legend;
    };
    // 60 lines: the table ends 0.2 cm above the page's foot; 57: the legend's first line is the
    // page's last but one.
    for (int filler : {40, 57, 60}) {
        for (const std::string *legend : {&plain, &written}) {
            SCOPED_TRACE(std::to_string(filler) + (legend == &plain ? ", plain" : ", as written"));
            const std::string list = list_of(filler, *legend);
            std::string pdf = Lay_Out(list);
            const bool moves = filler == 60;
            ASSERT_GE(Pdf_Pages(pdf), moves ? 2 : 1);
            const std::string first = Pdf_Text(pdf, 1, 1);
            EXPECT_NE(first.find("Zeile13 "), std::string::npos);
            const std::string with_legend = Pdf_Text(pdf, moves ? 2 : 1, moves ? 2 : 1);
            EXPECT_NE(with_legend.find("Ausnutzung der Verbindung"), std::string::npos);
            EXPECT_NE(with_legend.find("*) maximale Ausnutzung"), std::string::npos);
            EXPECT_NE(with_legend.find("Zeile14 "), std::string::npos);
            EXPECT_NE(with_legend.find("Kopf"), std::string::npos);
            Overlap_Count count;
            ASSERT_EQ(Count_List_Overlaps(list, &count), 0);
            EXPECT_EQ(count.text_over_text + count.text_over_table, 0);
            EXPECT_EQ(count.legend_lines_apart + count.headings_at_page_foot, 0);
        }
    }
    // Wherever the page ends, as the layout counts.
    for (int filler = 40; filler <= 64; ++filler) {
        Overlap_Count count;
        ASSERT_EQ(Count_List_Overlaps(list_of(filler, written), &count), 0);
        EXPECT_EQ(count.legend_lines_apart + count.headings_at_page_foot, 0) << filler;
    }
}

// A drawing stays on the page of what stands above it for it: its caption after a reserve
// that began the page (the writer reserves caption and drawing together, here more than a
// page holds), or a heading at the page's top. A drawing taller than the room below them is
// shrunk to that room, so that no page holds only a caption; one that fits keeps its size.
TEST_F(Layout_Pdf_Test, CaptionsAndHeadingsStayWithTheirDrawing) {
    struct Case {
        const char *name;
        std::string above;
        double height; // the drawing's, at its scale
        bool shrunk;
    } cases[] = {
        {"a caption after a reserve beyond the page",
         "#OLI reserveSpaceCM 26.760\n" + Paragraph(" Details ╬S(Schnitt A - A)\n") +
             "#OLI storeYPosition 1\n",
         25.76, true},
        {"a heading at the page's top",
         "#OLI reserveSpaceCM 26.000\n" + Paragraph(" ╬HDetails\n"), 25.9, true},
        {"a caption before a drawing that fits below it",
         "#OLI reserveSpaceCM 26.000\n" + Paragraph(" Details\n"), 20.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = Paragraph(" Fuellzeile\n Fuellzeile\n") + c.above +
                                 Graphic(10, c.height, "Zeichnung");
        std::string pdf = Lay_Out(list);
        EXPECT_EQ(Pdf_Pages(pdf), 2);
        const std::string second = Pdf_Text(pdf, 2, 2);
        EXPECT_NE(second.find("Details"), std::string::npos);
        EXPECT_NE(second.find("Zeichnung"), std::string::npos);
        std::vector<Painted_Drawing> drawings;
        ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
        ASSERT_EQ(drawings.size(), 1u);
        EXPECT_EQ(drawings[0].page, 2);
        const double drawn = drawings[0].space[3] - drawings[0].space[1] - 1.0; // less margins
        if (c.shrunk) {
            // On the page's body of 26 cm, below the caption's line.
            EXPECT_LT(drawn, 26.0 - 0.3 - 1.0);
            EXPECT_GT(drawn, 0.9 * c.height);
        } else {
            EXPECT_NEAR(drawn, c.height, 1e-6);
        }
        Overlap_Count count;
        ASSERT_EQ(Count_List_Overlaps(list, &count), 0);
        EXPECT_EQ(count.text_over_text + count.text_over_drawing, 0);
    }
    // A heading set low on a page with nothing above it, before a drawing that the room below
    // it cannot take at half its size: the drawing goes whole to the next page, not past the
    // page's foot.
    const std::string low =
        "#OLI setYPositionCM 1 20.000\n" + Paragraph(" ╬HDetails\n") + Graphic(10, 10, "Zeichnung");
    std::vector<Painted_Drawing> drawings;
    ASSERT_EQ(Painted_Drawings_Of_List(low, &drawings), 0);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].page, 2);
    EXPECT_NEAR(drawings[0].space[3] - drawings[0].space[1] - 1.0, 10.0, 1e-6);
}

// A table longer than a page goes on on the next one with its head rows again.
TEST_F(Layout_Pdf_Test, LongTableRepeatsItsHead) {
    std::string table = "#SHOWTABLE\n1 0 0\n Lastfalltabelle\n1 1 -1 -1 2\n 6 16\n"
                        " Lk    Kopfzeile\n --    kNm\n";
    for (int i = 1; i <= 150; ++i)
        table += " " + std::to_string(i) + "     " + std::to_string(i * 10) + ".00\n";
    table += "#END_OF_TEXT\n";
    std::string pdf = Lay_Out(table);
    int pages = Pdf_Pages(pdf);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(Pdf_Text(pdf, page, page).find("Kopfzeile"), std::string::npos) << page;
    EXPECT_NE(Pdf_Text(pdf).find("1500.00"), std::string::npos);
}

// Every entry of the contents and the outline names the page its heading stands on (also where
// the heading goes to the next page with what follows it) and nests at its chapter's level,
// with numbers or without: the writers close a chapter's bookmark group before its last
// sections and leave the group of a chapter before another one open.
TEST(Layout_Contents, EntriesNameTheirHeadingsPageAndLevel) {
    for (bool numbered : {true, false}) {
        int chapter = 0, section = 0;
        auto bookmark = [&](int code, int level, const char *title) {
            if (level == 1) {
                ++chapter;
                section = 0;
            } else {
                ++section;
            }
            std::string number = std::to_string(chapter) + "." +
                                 (level == 1 ? "" : std::to_string(section) + ".");
            std::string text = numbered ? "╬@" + number + " " + title : std::string(title);
            std::string heading =
                level == 1 ? "\n#SHOWPARA\n0x0\n5\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n"
                           : Paragraph(" ╬H" + text + "╬r\n");
            return "#OLI setYPositionCM 1 0.254\n#OLI reserveSpaceCM 3.000\n#OLI setBookmark " +
                   std::to_string(code) + " «" + text + "»\n" + heading;
        };
        std::string filler;
        for (int i = 0; i < 55; ++i)
            filler += " Fuellzeile = " + std::to_string(i) + "\n";
        const std::string close = "#OLI setBookmark 17\n";
        std::string list = "#CONTENTS\n POS. 1: Probe\n";
        list += bookmark(16, 1, "Eingabe") + Paragraph(filler) + close;
        list += bookmark(16, 1, "Lk 1");
        list += bookmark(0, 2, "Bemessung") + Paragraph(" Wert = 1\n");
        list += bookmark(16, 2, "Grundkomponenten") + Graphic(6, 8, "Skizze") + close;
        list += bookmark(0, 2, "Anschluss") + Paragraph(" Wert = 2\n") + close;
        list += bookmark(16, 2, "Nachweise") + Paragraph(" Wert = 3\n") + close;
        list += bookmark(0, 2, "Rotation") + Paragraph(" Wert = 4\n") + "#OLI setBookmark 19\n";
        list += bookmark(16, 1, "Lk 2");
        list += bookmark(0, 2, "Bemessung") + Paragraph(" Wert = 5\n");
        SCOPED_TRACE(numbered ? "numbered" : "not numbered");
        Overlap_Count count;
        ASSERT_EQ(Count_List_Overlaps(list, &count), 0);
        EXPECT_EQ(count.entries_off_their_page, 0);
        std::vector<int> levels;
        for (const auto &entry : count.entries)
            levels.push_back(entry.first);
        EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2, 1, 2}));
        // The outline as the window shows it: the same levels, "Grundkomponenten" on page 2
        // with its drawing, the entries before it on page 1.
        List_Pages pages;
        Layout_Result laid;
        List_Reader reader(list);
        ASSERT_EQ(Lay_Out_Pages(reader, &pages, &laid, 0, ""), 0) << laid.error;
        ASSERT_EQ(pages.outline().size(), levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(pages.outline()[i].level, levels[i]) << pages.outline()[i].title;
            EXPECT_EQ(pages.outline()[i].page, i < 4 ? 1 : 2) << pages.outline()[i].title;
        }
    }
}

// The writers move up after a block by the space the layout leaves below it: what follows
// stands below the block, a note moved up beside its sketch stands beside it, and nothing is
// set over anything else. A line moved up onto the line before it is counted.
TEST(Layout_Overlaps, WritersMovesUpLandBelowTheirBlocks) {
    const std::string move_up = "#OLI setYPositionCM 1 -0.500\n";
    const std::string after = Paragraph(" Folgezeile mit Werten g = 1.00\n");
    const std::string rows = " 1    0.618\n 2    0.447\n 3    1.914*\n#END_OF_TEXT\n";
    struct Case {
        const char *name;
        std::string list;
        int over; // texts over texts expected
    } cases[] = {
        {"a result table and its legend",
         "#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 6\n Lk   U\n" + rows + move_up +
             Paragraph(" *) maximale Ausnutzung\n"),
         0},
        {"an annex caption above its table",
         "#SHOWTABLE\n0 0 1\n DIN EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n"
         "#END_OF_TEXT\n" + move_up +
             "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert\n" + rows,
         0},
        {"a note beside its sketch",
         Paragraph(" Zeile über der Skizze = 1.00\n") + Graphic(6, 5, "208") + move_up +
             "#OLI storeYPosition 1\n#OLI setYPositionCM 1 -5.000\n"
             "#OLI setMarginsCM 1 6.500 0.000\n" +
             Paragraph(" In der Skizze sind nur die wesentlichen Abmessungen\n angegeben.\n") +
             "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 -8.000 0.000\n" + after,
         0},
        {"the text below a sketch with a table",
         "#OLI storeYPosition 1\n" + Graphic(3, 4, "0") + move_up + "#OLI restoreYPosition 1\n" +
             Graphic(3, 4, "1") + "#OLI setYPositionCM 1 0.500\n" +
             Paragraph(" Naht 1: a = 6.0 mm\n Naht 2: a = 6.0 mm\n Naht 8: a = 6.0 mm\n") +
             "#OLI setYPositionCM 4 0.000\n" + move_up + after,
         0},
        {"free text above a drawing",
         "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Teilschnittgrößen\n#END_OF_TEXT\n"
         "#OLI setYPositionCM 1 -0.600\n" + Graphic(4, 3, "Vd") + move_up + after,
         0},
        {"one-line blocks and a title line",
         "#SHOWTABLE\n 1 0 0\n Titelzeile\n 0 0 0 0\n#OLI setYPositionCM 1 -0.900\n"
         "#SHOWTABLE\n 0 0 1\n Zeile 1 gq\n 0 0 0 0\n#OLI setYPositionCM 1 -0.850\n"
         "#SHOWTABLE\n 0 0 1\n Zeile 2 Äg\n 0 0 0 0\n#OLI setYPositionCM 1 -0.850\n" + after,
         0},
        {"a table with its footnotes",
         "#OLI setYPositionCM 1 0.100\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 1\n 6\n Lk   U\n" + rows +
             "#OLI setYPositionCM 1 -0.400\n#OLI setYPositionCM 1 -0.114\n" +
             Paragraph(" 1) Fußnote\n") + "#OLI setYPositionCM 1 0.228\n" + after,
         0},
        {"a dimension below its drawing's window, its end lines cut by the margin",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 5 0\n 24  0 0 6 5\n 1  0 -0.4 6 -0.4\n"
         " 1  0 -1.0 0 0\n 1  6 -1.0 6 0\n 2 2.8 -0.3 \xae" "262\xaf\n -1\n" +
             move_up + after,
         0},
        {"a line moved up onto the one before",
         Paragraph(" Erste Zeile = 1\n") + "#OLI setYPositionCM 1 -0.300\n" + after, 1},
    };
    for (const Case &c : cases) {
        Overlap_Count count;
        ASSERT_EQ(Count_List_Overlaps(c.list, &count), 0) << c.name;
        std::string examples;
        for (const std::string &example : count.examples)
            examples += "\n  " + example;
        EXPECT_EQ(count.text_over_text, c.over) << c.name << examples;
        EXPECT_EQ(count.text_over_table, 0) << c.name << examples;
        EXPECT_EQ(count.text_over_drawing, 0) << c.name << examples;
        EXPECT_EQ(count.labels_over_labels, 0) << c.name << examples;
    }
}

// Positions: margins, tab stops in cm (unit code 1) from the margin, graphics side by side,
// and the move below both of them.
TEST_F(Layout_Pdf_Test, MarginsTabsAndPositions) {
    std::string list =
        "#OLI storeYPosition 1\n#OLI setMarginsCM 1 13.000 0.000\n" + Paragraph(" Rechts\n") +
        "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 0.000 0.000\n" +
        Paragraph(" Links\n") + "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 4\n1 9.5\n-1\n"
        " a╬tStoppA╬tStoppB\n#END_OF_TEXT\n0x0\n-1\n" +
        "#OLI storeYPosition 2\n" + Graphic(5, 6, "Hoch") + "#OLI restoreYPosition 2\n" +
        "#OLI setMarginsCM 1 8.000 0.000\n" + Graphic(5, 2, "Flach") +
        "#OLI setMarginsCM 1 0.000 0.000\n#OLI setYPositionCM 4 0.000\n" +
        Paragraph(" Darunter\n");
    std::string pdf = Lay_Out(list);
    const double left = 2.5; // the text area's left edge on the page
    Box right = Word_Box(pdf, "Rechts"), links = Word_Box(pdf, "Links");
    EXPECT_NEAR(right.left, left + 13, 0.05);
    EXPECT_NEAR(links.left, left, 0.05);
    EXPECT_NEAR(links.top, right.top, 0.02); // restored: the same line
    EXPECT_NEAR(Word_Box(pdf, "StoppA").left, left + 4, 0.05);
    EXPECT_NEAR(Word_Box(pdf, "StoppB").left, left + 9.5, 0.05);
    Box high = Word_Box(pdf, "Hoch"), flat = Word_Box(pdf, "Flach");
    EXPECT_NEAR(flat.left - high.left, 8, 0.05);
    // Both graphics begin at the same height; "Hoch" stands 0.2 cm above its bottom edge.
    EXPECT_NEAR(high.top - flat.top, 4, 0.05);
    Box below = Word_Box(pdf, "Darunter");
    EXPECT_GT(below.top, high.top + 0.2);
    EXPECT_LT(below.top, high.top + 1.0);
}

// Tab stops by their unit codes: code 2 counts tab units of 0.3 cm (the value columns of the
// lists: a stop at 13 stands at 3.9 cm), code 1 centimetres unless a stop lies past the line
// (the weld tables' 8, 14, 28); every stop and spacing counts from the margin, not from the
// paragraph's indent, and stops given out of order still apply nearest first.
TEST_F(Layout_Pdf_Test, TabStopUnits) {
    struct Case {
        const char *name;
        const char *format; // flag word to the tab-stop group
        double a, b;        // where StoppA and StoppB begin, cm from the margin
    } cases[] = {
        {"tab units", "0x40\n4\n0x0 2\n2 13\n2 27\n", 3.9, 8.1},
        {"centimetres and tab units", "0x40\n4\n0x0 2\n1 2\n2 20\n", 2.0, 6.0},
        {"centimetres past the line", "0x40\n4\n0x0 3\n1 8\n1 14\n1 28\n", 2.4, 4.2},
        {"out of order", "0x40\n4\n0x0 2\n2 20\n2 5\n", 1.5, 6.0},
        {"a spacing in tab units", "0x40\n4\n0x2\n2 10\n", 3.0, 6.0},
        {"a spacing in centimetres", "0x40\n4\n0x2\n1 2.5\n", 2.5, 5.0},
        {"indented", "0x60\n4\n2 1 2 0\n0x0 2\n2 10\n2 20\n", 3.0, 6.0},
    };
    const double left = 2.5;
    for (const Case &c : cases) {
        std::string pdf = Lay_Out(std::string("\n#SHOWPARA\n") + c.format +
                                  "-1\n a╬tStoppA╬tStoppB\n#END_OF_TEXT\n0x0\n-1\n");
        EXPECT_NEAR(Word_Box(pdf, "StoppA").left, left + c.a, 0.05) << c.name;
        EXPECT_NEAR(Word_Box(pdf, "StoppB").left, left + c.b, 0.05) << c.name;
    }
}

// The words of a PDF's first page where they stand (cm from the page's top left corner), in
// the order pdftotext reads them.
struct Placed_Word {
    std::string text;
    double left = 0, top = 0;
};
std::vector<Placed_Word> Words(const std::string &pdf) {
    std::string html = Output_Of("pdftotext -f 1 -l 1 -bbox '" + pdf + "' - 2>'" + pdf + ".err'");
    std::vector<Placed_Word> words;
    for (size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
        size_t open = html.find('>', at), close = html.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos)
            break;
        auto value = [&](const char *name) {
            size_t v = html.find(std::string(name) + "=\"", at);
            return v == std::string::npos || v > open ? -1.0
                                                      : atof(html.c_str() + v + strlen(name) + 2);
        };
        words.push_back({html.substr(open + 1, close - open - 1), value("xMin") * 2.54 / 72,
                         value("yMin") * 2.54 / 72});
    }
    return words;
}

// A line too long for the text width wraps at a blank, but never between a value and its
// sign or unit ("Wert5 = 5.5 kNm" stays on one line wherever the line runs out), and goes on
// at the tab stop its text stood at, or at the paragraph's indent without a tab.
TEST_F(Layout_Pdf_Test, WrappedLinesKeepValuesWholeAndGoOnAtTheirTabStop) {
    const int variants = 40;
    for (bool tabbed : {false, true}) {
        // One tab stop at 20 tab units: 6 cm from the margin.
        std::string list = tabbed ? "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 20\n-1\n" : "\n#SHOWPARA\n0x0\n4\n-1\n";
        for (int k = 0; k < variants; ++k) {
            std::string line = tabbed ? " Stirnplatte: ╬t" : " ";
            for (int i = 0; i < 12 + k / 2; ++i)
                line += k % 2 ? "abc " : "ab ";
            list += line + "Wert" + std::to_string(k) + " = " + std::to_string(k) + ".5 kNm,  x\n";
        }
        list += "#END_OF_TEXT\n0x0\n-1\n";
        std::vector<Placed_Word> words = Words(Lay_Out(list, tabbed ? "tabbed.pdf" : "plain.pdf"));
        const double left = 2.5, stop = left + 6.0;
        int wrapped = 0;
        for (int k = 0; k < variants; ++k) {
            std::string marker = "Wert" + std::to_string(k);
            size_t at = 0;
            while (at < words.size() && words[at].text != marker)
                ++at;
            ASSERT_LT(at + 3, words.size()) << marker;
            EXPECT_EQ(words[at + 1].text, "=");
            EXPECT_EQ(words[at + 2].text, std::to_string(k) + ".5");
            for (int i = 1; i <= 3; ++i)
                EXPECT_NEAR(words[at + i].top, words[at].top, 0.05)
                    << (tabbed ? "tabbed " : "") << marker << " parted from " << words[at + i].text;
            // A marker on a line of its own begins that line: at the stop or the indent.
            if (words[at - 1].top < words[at].top - 0.1) {
                ++wrapped;
                EXPECT_NEAR(words[at].left, tabbed ? stop : left, 0.05)
                    << (tabbed ? "tabbed " : "") << marker;
            }
        }
        EXPECT_GE(wrapped, 3) << tabbed;
    }
}

// The printed table of contents after the list: every chapter of the example with the page
// it begins on, checked against the page that really holds the heading.
TEST_F(Layout_Pdf_Test, ContentsPageNamesThePagesOfTheChapters) {
    std::string pdf = Lay_Out(test_files::Read_File(Example_List("example_column_joint")));
    int pages = Pdf_Pages(pdf);
    std::string contents = Output_Of("pdftotext -enc UTF-8 -layout -f " + std::to_string(pages) +
                                     " -l " + std::to_string(pages) + " '" + pdf + "' - ");
    ASSERT_NE(contents.find("Inhaltsverzeichnis"), std::string::npos);
    EXPECT_EQ(Pdf_Text(pdf, 1, pages - 1).find("Inhaltsverzeichnis"), std::string::npos);
    // "    1.4. Nachweise ........ 3": the title, then the page number at the end.
    int entries = 0, later = 0;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        start = end + 1;
        size_t digits = line.find_last_not_of("0123456789 ");
        size_t title_start = line.find_first_not_of(' ');
        if (digits == std::string::npos || title_start == std::string::npos ||
            !(line[title_start] >= '1' && line[title_start] <= '9'))
            continue; // the heading, the position line, blank lines
        std::string title = line.substr(title_start, digits + 1 - title_start);
        int page = atoi(line.c_str() + digits + 1);
        ASSERT_GE(page, 1) << line;
        ASSERT_LT(page, pages) << line;
        ++entries;
        later += page > 1;
        EXPECT_NE(Pdf_Text(pdf, page, page).find(title), std::string::npos)
            << title << " not on page " << page;
    }
    EXPECT_EQ(entries, 19); // three load cases of five chapters each and the final result
    EXPECT_GE(later, 18);
    EXPECT_NE(contents.find("4. Endergebnis"), std::string::npos);
    EXPECT_NE(contents.find("POS. 12a: Rahmenecke Achse B"), std::string::npos);
}

// A title too long for its contents line is cut and marked.
TEST_F(Layout_Pdf_Test, ContentsLineOfALongTitleIsCut) {
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "Wort" + std::to_string(i) + " ";
    std::string pdf = Lay_Out("#CONTENTS\n POS. 1: Titel\n#OLI setBookmark 16 «╬@1. " + words +
                              "»\n" + Paragraph(" Text\n"));
    ASSERT_EQ(Pdf_Pages(pdf), 2);
    std::string contents = Pdf_Text(pdf, 2, 2);
    EXPECT_NE(contents.find("1. Wort0 Wort1"), std::string::npos);
    EXPECT_EQ(contents.find("Wort59"), std::string::npos);
    EXPECT_NE(contents.find("\xE2\x80\xA6"), std::string::npos); // the ellipsis
}

// A BMP of 2 x 1 pixels (24 bits: a blue and a red one), as the list carries it in hex.
std::string Tiny_Bmp_Hex() {
    const unsigned char bmp[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file head
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // info head
        255, 0, 0, 0, 0, 255, 0, 0, // blue, red (BGR), row padded to 8 bytes
    };
    std::string hex;
    char pair[3];
    for (unsigned char b : bmp) {
        snprintf(pair, sizeof pair, "%.2x", b);
        hex += pair;
    }
    return hex;
}

// The pictures of a PDF as pdfimages lists them: "width height x-ppi" per picture.
std::vector<std::string> Pdf_Pictures(const std::string &pdf) {
    std::string list = Output_Of("pdfimages -list '" + pdf + "' 2>'" + pdf + ".err'");
    std::vector<std::string> pictures;
    size_t start = list.find('\n', list.find("-----"));
    while (start != std::string::npos && start + 1 < list.size()) {
        size_t end = list.find('\n', start + 1);
        std::string line = list.substr(start + 1, end - start - 1);
        start = end;
        char type[32];
        int page, number, width, height, x_ppi;
        if (sscanf(line.c_str(), "%d %d %31s %d %d %*s %*s %*s %*s %*s %*s %*s %d", &page,
                   &number, type, &width, &height, &x_ppi) == 6)
            pictures.push_back(std::to_string(width) + " " + std::to_string(height) + " " +
                               std::to_string(x_ppi));
    }
    return pictures;
}

// Symbols and pictures of graphic blocks: the diameter sign as text, a symbol file that is
// not here as a frame named after it, a picture from the list's bytes or from the program's
// bitmaps at the size the record gives (2 pixels over 5.08 cm: 1 pixel an inch), and a
// picture that cannot be had as a frame with its name instead.
TEST_F(Layout_Pdf_Test, SymbolAndPictureRecords) {
    test_files::Temp_Directory bitmaps;
    std::string hex = Tiny_Bmp_Hex();
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    test_files::Write_File(bitmaps.File("probe.bmp"), bytes);
    struct Case {
        const char *name;
        std::string records;
        const char *text;                  // in the PDF's text, UTF-8
        std::vector<std::string> pictures; // pdfimages: width height x-ppi
    } cases[] = {
        {"diameter sign", " 13 0.3\n 27 1 1 %FONT%\\DURCHM.OCM\n", "\xE2\x8C\x80", {}},
        {"a symbol file not here", "27 0 3.5 %FONT%\\unbekannt.ocm\n", "unbekannt", {}},
        {"a symbol drawing of ours", "27 0 3.5 %FONT%\\schnittgr_ec3.ocm\n", "EC3-KoS", {}},
        {"bytes in the list", "75 4098 1 1 5.08 2.54 \xae.bmp\xaf\n{" + hex + "}\n", "", {"2 1 1"}},
        {"bytes over lines", "75 4098 1 1 5.08 2.54 \xae.bmp\xaf\n{\n" + hex.substr(0, 64) +
                                 "\n" + hex.substr(64) + "\n}\n", "", {"2 1 1"}},
        {"a bitmap of the program", "75 2 1 1 5.08 2.54 \xaeprobe.bmp\xaf\n", "", {"2 1 1"}},
        {"at its resolution", "75 48 1 1 2 \xaeprobe.bmp\xaf\n", "", {"2 1 2"}},
        {"a bitmap not here", "75 2 1 1 5 2 \xaemissing.bmp\xaf\n", "missing.bmp", {}},
    };
    const char *old = getenv("YRD_BITMAP_DIR");
    std::string saved = old ? old : "";
    setenv("YRD_BITMAP_DIR", bitmaps.Path().c_str(), 1);
    for (const Case &c : cases) {
        std::string pdf = Lay_Out("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n" + c.records +
                                  " -1\n");
        EXPECT_NE(Pdf_Text(pdf).find(c.text), std::string::npos) << c.name;
        EXPECT_EQ(Pdf_Pictures(pdf), c.pictures) << c.name;
    }
    if (old)
        setenv("YRD_BITMAP_DIR", saved.c_str(), 1);
    else
        unsetenv("YRD_BITMAP_DIR");
}

// Every symbol file that the kept lists name (the sign rules of the forces, the places where
// they are taken, the remarks' mark) is drawn, never a dashed frame with its name; so are
// those of the examples.
TEST_F(Layout_Pdf_Test, EverySymbolTheListsNameIsDrawn) {
    std::set<std::string> stems;
    for (const auto &folder :
         std::filesystem::directory_iterator(std::string(STAHL_SOURCE_DIR) + "/tests")) {
        std::filesystem::path data = folder.path() / "data";
        if (!std::filesystem::is_directory(data))
            continue;
        for (const auto &file : std::filesystem::directory_iterator(data)) {
            if (file.path().extension() != ".oli")
                continue;
            std::string list = test_files::Read_File(file.path().string());
            for (size_t at = list.find("%FONT%\\"); at != std::string::npos;
                 at = list.find("%FONT%\\", at + 1)) {
                size_t start = at + 7, end = list.find_first_of(".\n", start);
                std::string stem = list.substr(start, end - start);
                for (char &c : stem)
                    c = char(tolower((unsigned char)c));
                if (stem != "durchm")
                    stems.insert(stem);
            }
        }
    }
    ASSERT_GE(stems.size(), 10u);
    // The writers' names that no kept list holds: the other load kinds and joints.
    for (const char *stem : {"schnittgr_statik_2", "schweissnaht_2", "schnittgroessen_1t",
                             "schnittgroessen_52"})
        stems.insert(stem);
    for (const char *joint : {"", "1", "1a", "1b", "2", "2a", "3", "3a"})
        for (const char *rule : {"_0", "_1"})
            stems.insert(std::string("kos_lasten") + joint + rule);
    std::string list;
    for (const std::string &stem : stems) {
        Symbol_Drawing drawing;
        EXPECT_TRUE(Symbol_Drawing_Of(stem, &drawing)) << stem;
        list += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4.0 0 3.5\n27 0 3.5 %FONT%\\" + stem +
                ".ocm\n-1\n";
    }
    std::string text = Pdf_Text(Lay_Out(list));
    for (const std::string &stem : stems)
        EXPECT_EQ(text.find(stem), std::string::npos) << stem << " shown as a frame";
    struct Example {
        const char *list, *rule;
    } examples[] = {{"example_column_joint", "EC3-KoS"}, {"example_beam_splice", "Statik-KoS"}};
    for (const Example &e : examples) {
        std::string pdf = Lay_Out(test_files::Read_File(Example_List(e.list)), "example.pdf");
        std::string first = Pdf_Text(pdf, 1, 1);
        EXPECT_NE(first.find(e.rule), std::string::npos) << e.list;
        EXPECT_EQ(first.find("schnittgr"), std::string::npos) << e.list;
    }
}

bool Boxes_Overlap(const Drawing_Text &a, const Drawing_Text &b) {
    return a.page == b.page && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The gap between two texts' ink boxes (0 where they touch or overlap): the larger of the gaps
// across and along, as a reader sees two words apart.
double Gap_Between(const Drawing_Text &a, const Drawing_Text &b) {
    const double across = std::max(a.x1 - b.x2, b.x1 - a.x2);
    const double along = std::max(a.y1 - b.y2, b.y1 - a.y2);
    return std::max({0.0, across, along});
}

// Whether a line runs through a text's ink box (a touch of its edge within 0.1 mm not counted).
bool Line_Crosses(const Drawing_Line &l, const Drawing_Text &t) {
    const double left = t.x1 + 0.01, right = t.x2 - 0.01, top = t.y1 + 0.01,
                 bottom = t.y2 - 0.01;
    // Walked in steps of 0.05 mm: fine enough for a text at least 1 mm high.
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    const int steps = std::max(1, int(length / 0.005));
    for (int i = 0; i <= steps; ++i) {
        const double x = l.x1 + (l.x2 - l.x1) * i / steps, y = l.y1 + (l.y2 - l.y1) * i / steps;
        if (x > left && x < right && y > top && y < bottom)
            return true;
    }
    return false;
}

// The texts of the examples' drawings (the joint drawing's dimensions, weld marks, section
// marks and labels) keep the width of a character from each other (closer, "10.7" and "35.3"
// of a dimension chain read as one number), and no line but a text's own (its dimension's,
// its leader) runs through it. The few the drawing leaves no free place for (the 35.3 between
// 10.7 and 208 of the end plate's bolt chain, in a gap of its own height; in the beam splice
// the end plates' "20", written where the upper right throat now stands over its reference
// line, 0.7 mm under the materials' line above it) are counted, not let grow.
TEST(Layout_Drawings, TextsOfTheExamplesDrawingsLieApartAndOffLines) {
    struct Example {
        const char *name;
        int close_pairs, crossed; // what no place within reach of the text avoids
    } examples[] = {{"example_column_joint", 0, 1},
                    {"example_beam_splice", 1, 1},
                    {"example_resistances", 0, 1}};
    for (const Example &e : examples) {
        std::vector<Drawing_Text> texts;
        std::vector<Drawing_Line> lines;
        ASSERT_EQ(Drawing_Texts_Of_List(test_files::Read_File(Example_List(e.name)), &texts,
                                        &lines),
                  0);
        EXPECT_GE(texts.size(), 30u) << e.name;
        EXPECT_GE(lines.size(), 500u) << e.name;
        int close_pairs = 0, crossed = 0;
        std::string faults;
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Drawing_Text &a = texts[i], &b = texts[j];
                EXPECT_FALSE(Boxes_Overlap(a, b))
                    << e.name << ": \"" << a.text << "\" over \"" << b.text << "\"";
                // A raised decimal stands close by its number: one text.
                const bool decimal = a.text.size() + b.text.size() <= 4 && j == i + 1 &&
                                     Gap_Between(a, b) < 0.03;
                if (a.page == b.page && !decimal &&
                    Gap_Between(a, b) < std::max(a.character, b.character) - 1e-6) {
                    ++close_pairs;
                    faults += "\"" + a.text + "\" and \"" + b.text + "\" " +
                              std::to_string(Gap_Between(a, b) * 10) + " mm apart\n";
                }
            }
        for (const Drawing_Text &t : texts)
            for (size_t n = 0; n < lines.size(); ++n)
                if (lines[n].page == t.page &&
                    std::find(t.own.begin(), t.own.end(), int(n)) == t.own.end() &&
                    Line_Crosses(lines[n], t)) {
                    ++crossed;
                    faults += "a line through \"" + t.text + "\" on page " +
                              std::to_string(t.page) + "\n";
                    break;
                }
        EXPECT_LE(close_pairs, e.close_pairs) << e.name << ":\n" << faults;
        EXPECT_LE(crossed, e.crossed) << e.name << ":\n" << faults;
    }
}

// Two labels at one point: the second moves beside the first, not far; a dimension's number
// moved from under a label takes its raised decimal along.
TEST(Layout_Drawings, OverlappingLabelsMoveApart) {
    auto block = [](const std::string &records) {
        return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" + records + "-1\n";
    };
    std::vector<Drawing_Text> texts;
    ASSERT_EQ(Drawing_Texts_Of_List(block(" 9 3 2 3 2 210 «Erster»\n"
                                          " 9 3 2 3 2 210 «Zweiter»\n"),
                                    &texts),
              0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(Boxes_Overlap(texts[0], texts[1]));
    EXPECT_LT(std::fabs((texts[1].y1 + texts[1].y2) - (texts[0].y1 + texts[0].y2)) / 2, 0.6);
    EXPECT_LT(std::fabs((texts[1].x1 + texts[1].x2) - (texts[0].x1 + texts[0].x2)) / 2, 0.6);

    std::vector<Drawing_Text> alone, crowded;
    const std::string number = " 13 0.21\n 10 5 2 5 2 210 «35»\n 13 0.15\n 3 5.15 1.95 «3»\n";
    ASSERT_EQ(Drawing_Texts_Of_List(block(number), &alone), 0);
    ASSERT_EQ(Drawing_Texts_Of_List(block(" 9 5 2 5 2 210 «Material»\n" + number), &crowded), 0);
    ASSERT_EQ(alone.size(), 2u);
    ASSERT_EQ(crowded.size(), 3u);
    EXPECT_FALSE(Boxes_Overlap(crowded[0], crowded[1]));
    EXPECT_FALSE(Boxes_Overlap(crowded[0], crowded[2]));
    double moved_x = crowded[1].x1 - alone[0].x1, moved_y = crowded[1].y1 - alone[0].y1;
    EXPECT_GT(std::hypot(moved_x, moved_y), 0.05);
    EXPECT_NEAR(crowded[2].x1 - alone[1].x1, moved_x, 1e-6);
    EXPECT_NEAR(crowded[2].y1 - alone[1].y1, moved_y, 1e-6);
}

// A label a line of another figure runs through moves off it; a number its own dimension's line
// (the lines of the bracket of saved state it stands in) runs along the foot of stays, another
// text (a throat on its reference line) moves off it, and one its own line runs through the
// middle of moves off it (it would read struck through). Two numbers of a chain end to end move
// a character's width apart.
TEST(Layout_Drawings, LabelsMoveOffForeignLinesAndApartByACharacter) {
    auto block = [](const std::string &records) {
        return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" + records + "-1\n";
    };
    struct Case {
        const char *name, *records;
        bool moved;
    } cases[] = {
        {"a line of another figure", " 1 0 2 10 2\n 9 3 2 3 2 210 «Label»\n", true},
        {"a number, its own dimension's line at its foot",
         " 30\n 1 0 2 10 2\n 9 3 2 3 2 200 «38»\n 31\n", false},
        {"a text, its own line at its foot", " 30\n 1 0 2 10 2\n 9 3 2 3 2 200 «Label»\n 31\n",
         true},
        {"its own line through its middle", " 30\n 1 0 2 10 2\n 9 3 2 3 2 210 «Label»\n 31\n",
         true},
        {"a figure's line, the label after it",
         " 30\n 1 0 2 10 2\n 31\n 9 3 2 3 2 210 «Label»\n", true},
    };
    for (const Case &c : cases) {
        std::vector<Drawing_Text> texts;
        std::vector<Drawing_Line> lines;
        ASSERT_EQ(Drawing_Texts_Of_List(block(c.records), &texts, &lines), 0) << c.name;
        ASSERT_EQ(texts.size(), 1u) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        const Drawing_Text &t = texts[0];
        // Where it was written: the same text alone in the block.
        std::vector<Drawing_Text> alone;
        const char *written = strstr(c.records, " 9 ");
        const std::string text(written, strchr(written, '\n') + 1);
        ASSERT_EQ(Drawing_Texts_Of_List(block(text), &alone), 0) << c.name;
        ASSERT_EQ(alone.size(), 1u);
        const bool moved = std::fabs(alone[0].x1 - t.x1) + std::fabs(alone[0].y1 - t.y1) > 1e-6;
        EXPECT_EQ(moved, c.moved) << c.name;
        EXPECT_EQ(t.own.size(), strstr(c.records, "\xaf\n 31") ? 1u : 0u) << c.name;
        if (c.moved) {
            EXPECT_GT(std::min(std::fabs(lines[0].y1 - t.y1), std::fabs(lines[0].y1 - t.y2)), 0.02)
                << c.name << ": close by the line";
        }
    }
    std::vector<Drawing_Text> chain;
    ASSERT_EQ(Drawing_Texts_Of_List(block(" 9 3 2 3 2 210 «107»\n"
                                          " 9 3.5 2 3.5 2 210 «353»\n"),
                                    &chain),
              0);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_GT(chain[0].character, 0.1);
    EXPECT_GE(Gap_Between(chain[0], chain[1]), chain[0].character - 1e-6);
}

// A dimension's number keeps over its own span: where lines of another figure run all over
// the span and the places across it, it does not wander along to the next span's place (there
// it reads as that dimension's number) without a leader back to its point; where there is room
// across its baseline it takes that, beside its line, with no leader. The dimension: a line
// from x 2 to 4 at y 2 with its extension lines, the number "55" at its middle, 0.4 above.
TEST(Layout_Drawings, AMovedDimensionsNumberStaysOverItsSpanOrGetsALeader) {
    struct Case {
        const char *name;
        double from_y, to_y; // the foreign lines: upright, at x 2.8 to 3.2
        bool leader;
    } cases[] = {
        {"other lines all over its span", 1.4, 3.4, true},
        {"other lines through its place only", 2.3, 2.5, false},
    };
    for (const Case &c : cases) {
        std::string records = " 30\n 1 2 2 4 2\n 1 2 1.8 2 2.2\n 1 4 1.8 4 2.2\n"
                              " 9 3 2.4 3 2.4 210 \xae" "55\xaf\n 31\n";
        for (int k = 0; k <= 4; ++k) {
            const double x = 2.8 + 0.1 * k;
            records += " 1 " + std::to_string(x) + " " + std::to_string(c.from_y) + " " +
                       std::to_string(x) + " " + std::to_string(c.to_y) + "\n";
        }
        std::vector<Drawing_Text> texts;
        std::vector<Drawing_Line> lines;
        ASSERT_EQ(Drawing_Texts_Of_List("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" + records +
                                            "-1\n",
                                        &texts, &lines),
                  0)
            << c.name;
        ASSERT_EQ(texts.size(), 1u) << c.name;
        const Drawing_Text &t = texts[0];
        ASSERT_GE(t.own.size(), 3u) << c.name;
        // The span's middle on the page: the middle of the dimension line (the first line).
        const double middle = (lines[0].x1 + lines[0].x2) / 2;
        const bool over = t.x1 - t.character <= middle && middle <= t.x2 + t.character;
        // A leader: a line of its own beyond its dimension's three, from its ink to its point.
        bool leader = false;
        for (int n : t.own) {
            if (n < 3)
                continue;
            const Drawing_Line &l = lines[size_t(n)];
            const bool from_ink = l.x1 >= t.x1 - 1e-6 && l.x1 <= t.x2 + 1e-6 &&
                                  l.y1 >= t.y1 - 1e-6 && l.y1 <= t.y2 + 1e-6;
            leader = leader || (from_ink && std::fabs(l.x2 - middle) < 1e-6);
        }
        EXPECT_TRUE(over || leader) << c.name << ": \"55\" from " << t.x1 << " to " << t.x2
                                    << ", its span's middle at " << middle;
        EXPECT_EQ(leader, c.leader) << c.name;
        EXPECT_NE(over, c.leader) << c.name;
    }
}

// A dimension's number the list writes 5.6 mm below its line, where lines of another figure
// run all over its span: its leader ends on its dimension line, within its span, not at the
// point it was written at (where a reader sees no figure).
TEST(Layout_Drawings, ALeaderEndsOnItsFiguresLineNotWhereTheNumberWasWritten) {
    std::string records = " 30\n 1 2 2 4 2\n 1 2 1.8 2 2.2\n 1 4 1.8 4 2.2\n"
                          " 9 3 2.56 3 2.56 210 \xae" "55\xaf\n 31\n";
    for (int k = 0; k <= 4; ++k) {
        const double x = 2.8 + 0.1 * k;
        records += " 1 " + std::to_string(x) + " 1.4 " + std::to_string(x) + " 3.4\n";
    }
    std::vector<Drawing_Text> texts;
    std::vector<Drawing_Line> lines;
    ASSERT_EQ(Drawing_Texts_Of_List("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" + records + "-1\n",
                                    &texts, &lines),
              0);
    ASSERT_EQ(texts.size(), 1u);
    const Drawing_Text &t = texts[0];
    const Drawing_Line &dimension = lines[0];
    int leaders = 0;
    for (int n : t.own) {
        if (n < 3)
            continue;
        const Drawing_Line &l = lines[size_t(n)];
        ++leaders;
        EXPECT_NEAR(l.y2, dimension.y1, 1e-6) << "its leader ends off its dimension line";
        EXPECT_GT(l.x2, std::min(dimension.x1, dimension.x2));
        EXPECT_LT(l.x2, std::max(dimension.x1, dimension.x2));
        EXPECT_GT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 0.05) << "too short to be seen";
    }
    EXPECT_EQ(leaders, 1) << "\"55\" from " << t.x1 << " to " << t.x2 << ", " << t.y1 << " to "
                          << t.y2;
}

// A fill moves no text: the texts are drawn over the block's fills, so a text stands where it
// stands with the same shapes outlined only, whether the plate is filled after it, before it
// or is its own figure's. (The drawing's own reading of a block, which decides its scale,
// knows no fills: the page must place its texts as that reading does.) The plate: 1.2 by
// 0.4 cm, its edges clear of the text "70" written at its middle.
TEST(Layout_Drawings, AFillMovesNoText) {
    const std::string text = " 9 2.6 1.2 2.6 1.2 210 \xae" "70\xaf\n";
    // Filled dark, or outlined (no pattern set: shapes are outlined).
    auto plate = [](bool filled) {
        return std::string(filled ? " 20 1\n" : "") + " 51 70 70 120\n 24 2 1 3.2 1.4\n";
    };
    struct Case {
        const char *name;
        std::string records[2]; // the plate filled, and outlined only
    } cases[] = {
        {"the plate filled after it", {text + plate(true), text + plate(false)}},
        {"the plate filled before it", {plate(true) + text, plate(false) + text}},
        {"its own figure's", {" 30\n" + text + plate(true) + " 31\n",
                               " 30\n" + text + plate(false) + " 31\n"}},
        {"a filled polygon over it and a second text",
         {text + " 20 1\n 18 4 2.4 1.1 2.8 1.1 2.8 1.3 2.4 1.3\n" +
              " 9 2.6 1.6 2.6 1.6 210 \xae" "A\xaf\n",
          text + " 18 4 2.4 1.1 2.8 1.1 2.8 1.3 2.4 1.3\n" +
              " 9 2.6 1.6 2.6 1.6 210 \xae" "A\xaf\n"}},
    };
    for (const Case &c : cases) {
        std::vector<Drawing_Text> texts[2];
        for (int k = 0; k < 2; ++k)
            ASSERT_EQ(Drawing_Texts_Of_List("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" +
                                                c.records[k] + "-1\n",
                                            &texts[k]),
                      0)
                << c.name;
        ASSERT_EQ(texts[0].size(), texts[1].size()) << c.name;
        ASSERT_GE(texts[0].size(), 1u) << c.name;
        for (size_t i = 0; i < texts[0].size(); ++i) {
            const Drawing_Text &filled = texts[0][i], &outlined = texts[1][i];
            EXPECT_NEAR(filled.x1, outlined.x1, 1e-9) << c.name << ": \"" << filled.text << "\"";
            EXPECT_NEAR(filled.y1, outlined.y1, 1e-9) << c.name << ": \"" << filled.text << "\"";
            EXPECT_NEAR(filled.x2, outlined.x2, 1e-9) << c.name << ": \"" << filled.text << "\"";
            EXPECT_NEAR(filled.y2, outlined.y2, 1e-9) << c.name << ": \"" << filled.text << "\"";
        }
    }
}

// A weld's throat written across its mark's arrow (a line of its own figure at 45 degrees
// through its ink) moves off it where a place near by is free, and stays within 3.5 mm of
// where it was written; it takes no place a text after it stands at (with texts after it all
// round it finds one between them). With its own line through the middle of its characters,
// along its baseline, it moves off it too (a line along its foot leaves it
// where it is, as a dimension's number on its line).
TEST(Layout_Drawings, AThroatMovesOffItsMarksArrowWhereThereIsRoom) {
    const std::string mark =
        " 30\n 1 2 2 4 2\n 1 3 1.7 3.4 2.1\n 9 3.2 1.9 3.2 1.9 210 \xae" "a7\xaf\n 31\n";
    struct Case {
        const char *name;
        std::string records;
        bool moved;
    } cases[] = {
        {"the arrow across it, room near by", mark, true},
        {"texts after it all round", mark + " 9 3.2 1.55 3.2 1.55 210 \xae" "A\xaf\n" +
                                         " 9 3.2 2.25 3.2 2.25 210 \xae" "B\xaf\n" +
                                         " 9 2.75 1.9 2.75 1.9 210 \xae" "C\xaf\n" +
                                         " 9 3.65 1.9 3.65 1.9 210 \xae" "D\xaf\n",
         true},
        {"its line through its middle",
         " 30\n 1 2 1.9 4 1.9\n 9 3.2 1.9 3.2 1.9 210 \xae" "a7\xaf\n 31\n", true},
    };
    for (const Case &c : cases) {
        std::vector<Drawing_Text> texts;
        std::vector<Drawing_Line> lines;
        ASSERT_EQ(Drawing_Texts_Of_List("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" + c.records +
                                            "-1\n",
                                        &texts, &lines),
                  0)
            << c.name;
        ASSERT_GE(texts.size(), 1u) << c.name;
        const Drawing_Text &t = texts[0];
        // Where it was written: its ink's middle at the point (centred, middle).
        const double written_x = (t.x1 + t.x2) / 2, written_y = (t.y1 + t.y2) / 2;
        std::vector<Drawing_Text> alone;
        ASSERT_EQ(Drawing_Texts_Of_List("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n"
                                        " 9 3.2 1.9 3.2 1.9 210 \xae" "a7\xaf\n-1\n",
                                        &alone),
                  0);
        const double dx = written_x - (alone[0].x1 + alone[0].x2) / 2,
                     dy = written_y - (alone[0].y1 + alone[0].y2) / 2;
        const bool moved = std::hypot(dx, dy) > 1e-6;
        EXPECT_EQ(moved, c.moved) << c.name;
        EXPECT_LE(std::hypot(dx, dy), 0.35 + 1e-6) << c.name;
        const double box[4] = {t.x1, t.y1, t.x2, t.y2};
        if (c.moved) {
            for (const Drawing_Line &l : lines)
                EXPECT_FALSE(Segment_Crosses_Box({l.x1, l.y1, l.x2, l.y2}, box, 0))
                    << c.name << ": a line through it";
        }
        for (size_t k = 1; k < texts.size(); ++k)
            EXPECT_GE(Gap_Between(t, texts[k]), 0.05)
                << c.name << ": by \"" << texts[k].text << "\"";
    }
}

// Two weld marks of one throat that meet head to head (a stiffener welded at both ends, short
// beside its marks) write their throat at one place, the one text ending where the other
// begins: within 0.2 mm it is one text and is drawn once, not twice over itself (bold), so
// its page shows the ink of one. Apart by a millimetre they are two texts, moved apart, both
// drawn. (The dark pixels of the page at 200 dpi; pdftotext drops a character drawn over
// itself, so it cannot tell.)
TEST_F(Layout_Pdf_Test, ATextDrawnTwiceAtOnePlaceIsDrawnOnce) {
    auto ink = [&](const std::string &texts) {
        const std::string list =
            std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n") + texts + "-1\n";
        const std::string pdf = Lay_Out(list);
        const std::string grey =
            Output_Of("pdftoppm -r 200 -gray -f 1 -l 1 '" + pdf + "' 2>'" + pdf + ".err'");
        // A PGM: "P5", width, height, 255, then a byte a pixel.
        size_t at = 0;
        for (int fields = 0; fields < 4 && at < grey.size(); ++fields) {
            while (at < grey.size() && isspace((unsigned char)grey[at]))
                ++at;
            while (at < grey.size() && !isspace((unsigned char)grey[at]))
                ++at;
        }
        int dark = 0;
        for (size_t i = at + 1; i < grey.size(); ++i)
            dark += (unsigned char)grey[i] < 128;
        return dark;
    };
    const std::string first = " 9 3 2 3 2 201 \xae" "a10\xaf\n";
    const int page = ink(""), one = ink(first) - page; // the page's own rules and head
    ASSERT_GT(one, 50);
    EXPECT_EQ(ink(first + " 9 3.01 2 3.01 2 201 \xae" "a10\xaf\n") - page, one) << "0.1 mm apart";
    EXPECT_EQ(ink(first + first) - page, one) << "at the same point";
    EXPECT_GT(ink(first + " 9 3.1 2 3.1 2 201 \xae" "a10\xaf\n") - page, 3 * one / 2)
        << "a millimetre apart";
}

// A drawing's labels belong to its block: one standing above the window's top and one
// hanging below its bottom push the block down and the text after it, which begins below
// the lowest label; neither comes over the line before.
TEST_F(Layout_Pdf_Test, TextAfterADrawingBeginsBelowItsLowestLabel) {
    const std::string list = Paragraph(" Oben\n") +
                             "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 2\n"
                             " 1 0 1 10 1\n"
                             " 9 5 0 5 0 202 «Hoch»\n"
                             " 9 5 2 5 2 226 «Unten»\n"
                             "-1\n" +
                             Paragraph(" Danach\n");
    std::vector<Painted_Drawing> drawings;
    ASSERT_EQ(Painted_Drawings_Of_List(list, &drawings), 0);
    ASSERT_EQ(drawings.size(), 1u);
    ASSERT_EQ(drawings[0].labels.size(), 2u);
    const double *high = drawings[0].labels[0].box, *low = drawings[0].labels[1].box;
    EXPECT_EQ(Labels_Outside(drawings[0]), 0);
    const std::string pdf = Lay_Out(list);
    const Box above = Word_Box(pdf, "Oben"), after = Word_Box(pdf, "Danach");
    ASSERT_GT(above.top, 0);
    ASSERT_GT(after.top, 0);
    // A line of the list's text is 3.4 mm high; its font's box reaches 0.1 mm above it.
    EXPECT_GE(high[1], above.top + 0.3);
    EXPECT_GE(after.top, low[3] - 0.01);
}

// A damaged list leaves no PDF, and an older PDF of the same name stays as it was.
TEST_F(Layout_Pdf_Test, DamagedListGivesAnErrorAndNoPdf) {
    std::string pdf = directory.File("damaged.pdf");
    Layout_Result result;
    EXPECT_EQ(Layout_List_Text(Paragraph(" ok\n") + "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0",
                               pdf, &result),
              -1);
    EXPECT_NE(result.error.find("line 15:"), std::string::npos) << result.error;
    struct stat st;
    EXPECT_NE(stat(pdf.c_str(), &st), 0);
    EXPECT_NE(stat((pdf + ".part").c_str(), &st), 0);
    test_files::Write_File(pdf, "older");
    EXPECT_EQ(Layout_List_Text("#SHOWPARA\n0x0\n", pdf, &result), -1);
    EXPECT_EQ(test_files::Read_File(pdf), "older");
    EXPECT_EQ(Layout_List_File(directory.File("missing.OLI"), pdf, &result), -1);
    EXPECT_NE(result.error.find("cannot read"), std::string::npos);
}

// The example list with decimal values set to extremes here and there: laid out or refused
// with an error, never a crash, a cairo error or a run without end.
TEST_F(Layout_Pdf_Test, ExtremeValuesAreLaidOutOrRefused) {
    const std::string list = test_files::Read_File(Example_List("example_column_joint"));
    const char *extremes[] = {"1e9", "-1e9", "0", "-1", "99999", "1e-9", "4000", "-0.5"};
    unsigned state = 12345;
    auto random = [&]() { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    int laid_out = 0;
    for (int variant = 0; variant < 12; ++variant) {
        std::string changed;
        size_t i = 0;
        while (i < list.size()) {
            bool number_start = (list[i] >= '0' && list[i] <= '9') &&
                                (i == 0 || list[i - 1] == ' ' || list[i - 1] == '\n');
            if (!number_start) {
                changed += list[i++];
                continue;
            }
            size_t end = i;
            while (end < list.size() && list[end] != ' ' && list[end] != '\n')
                ++end;
            // Decimal values only (lengths, coordinates, spaces), not the counts and flag
            // words that make up the blocks.
            std::string word = list.substr(i, end - i);
            if (word.find('.') != std::string::npos && random() % 30 == 0)
                changed += extremes[random() % 8];
            else
                changed += word;
            i = end;
        }
        std::string pdf = directory.File("extreme.pdf");
        Layout_Result result;
        int status = Layout_List_Text(changed, pdf, &result);
        if (status == 0) {
            ++laid_out;
            EXPECT_GE(Pdf_Pages(pdf), 1) << variant;
        } else {
            EXPECT_EQ(result.error.rfind("line ", 0), 0u) << variant << ": " << result.error;
        }
    }
    EXPECT_GE(laid_out, 4); // most variants reach the layout
}

TEST(Layout_Pdf_Name, BesideTheList) {
    EXPECT_EQ(Pdf_Name_For_List("/a/b/POS1_01.OLI"), "/a/b/POS1_01.pdf");
    EXPECT_EQ(Pdf_Name_For_List("/a.b/POS1"), "/a.b/POS1.pdf");
}

} // namespace
