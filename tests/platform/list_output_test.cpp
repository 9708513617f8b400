// The written list previewed and printed: the viewer gets the laid-out pages and the outline;
// printing hands the PDF beside the list to lp as one argument when a spooler is configured
// (stub lpstat and lp on PATH record what they were given), names the PDF otherwise, and
// reports a failed print or a PDF that cannot be written; headless only the PDF is written.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/layout/page_layout.h"
#include "platform/list_pdf.h"
#include "platform/presenter.h"
#include "platform/recording.h"
#include "platform/ruvowin.h"
#include "tests/support/test_files.h"

namespace {

int Open(int, int, const char *) {
    return 0;
}
void Close(void) {}
void Title(const char *) {}
// The user answers every box with Enter.
int Next_Input(Input_Event *event, int) {
    *event = Input_Event{INPUT_KEY, 0, 0, 13, "", 0};
    return 1;
}
int Shot(const char *) {
    return 1;
}
void Clip(int, int, int, int) {}
void Rect(int, int, int, int, int) {}
void Line(int, int, int, int, int, int) {}
void Text(int, int, const char *, int, int, int, int) {}
void Mask(int, int, int, int, const unsigned char *, int, int) {}
void Bitmap(const char *, int, int, int, int, int, int, int, int, int) {}
void Buffer(int) {}
int Save(int, int, int, int) {
    return 1;
}
void Restore(int) {}
void Flush(void) {}

// What the viewer was shown.
struct Shown_Book {
    // wait starts at -1 because the tests expect 0 or 1; a view that never set it cannot pass by
    // chance.
    int views = 0, pages = 0, inked = 0, wait = -1;
    std::string title;
    std::vector<Page_Book_Mark> marks;
    // One title per mark in the same order, as long as View has run once since shown was reset:
    // View appends here but replaces marks.
    std::vector<std::string> mark_titles;
} shown;

// Draws the book's first page at 30 dpi and counts the pixels that are not white.
void View(const char *title, const Page_Book *book) {
    shown.views++;
    shown.title = title;
    shown.pages = book->pages;
    shown.wait = book->wait;
    shown.marks.assign(book->mark, book->mark + book->marks);
    for (const Page_Book_Mark &mark : shown.marks)
        shown.mark_titles.push_back(mark.title);
    // The book's size is in points, 72 to the inch. An A4 page of 595 x 842 points gives 247 x 350
    // pixels, the fractions cut off.
    int width = int(book->width * 30 / 72), height = int(book->height * 30 / 72);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(surface);
    // Lets the book draw in its own points while the surface counts pixels.
    cairo_scale(cr, 30.0 / 72, 30.0 / 72);
    book->draw(book->data, 1, cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    const unsigned char *data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may be more than width * 4, so each row is reached through the
    // byte pointer before the cast to 32-bit pixels.
    int stride = cairo_image_surface_get_stride(surface);
    shown.inked = 0;
    // In RGB24 the top byte of a pixel is unused, so it is masked off before the comparison with
    // white. A new surface is black, so an area the book leaves unpainted counts as inked too.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            shown.inked +=
                (reinterpret_cast<const uint32_t *>(data + y * stride)[x] & 0xFFFFFF) != 0xFFFFFF;
    cairo_surface_destroy(surface);
}

// The entries go by position, so their order must follow Window_Presenter. The object is not const
// because a test takes out view_pages, the last entry; SetUp puts it back.
Window_Presenter fake = {Open,  Close,   Title,   Next_Input, Shot,   Clip, Rect,
                         Line,  Text,    Mask,    Bitmap,     Buffer, Save, Restore,
                         Flush, nullptr, nullptr, nullptr,    View};

// True for a regular file only; a folder of that name counts as absent.
bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Gives each test its own folder with a copy of the example list and a bin folder as the whole
// PATH. The environment, shown and fake belong to the process, so SetUp and TearDown must reset
// them or one test would change the next.
class List_Output : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *path = getenv("PATH");
        // Copied at once, since the setenv below may invalidate the string getenv returned.
        saved_path = path ? path : "";
        // A name with blanks and a ';' stays one argument.
        list = directory.File("Pos 1; Rahmen_01.OLI");
        pdf = directory.File("Pos 1; Rahmen_01.pdf");
        test_files::Write_File(list, test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                                           "/tests/frame/data/"
                                                           "example_column_joint.oli"));
        // PATH is replaced, not extended, so an lp or lpstat installed on the machine is not found
        // and nothing is really printed. The stub scripts can therefore use only what the shell
        // has built in.
        bin = directory.File("bin");
        mkdir(bin.c_str(), 0755);
        setenv("PATH", bin.c_str(), 1);
        shown = Shown_Book();
        fake.view_pages = View;
    }
    // Only PATH gets its former value back; DISPLAY is removed and YRD_GUI set to headless
    // whatever they were before.
    void TearDown() override {
        Exit_Grafik_Mode();
        Install_Window_Presenter(nullptr);
        unsetenv("DISPLAY");
        setenv("YRD_GUI", "headless", 1);
        setenv("PATH", saved_path.c_str(), 1);
        Reset_Platform_State();
    }
    // The environment and the presenter must be set before Init_Grafik_Mode, as the assertion
    // after it expects fake to be in use. The recorded calls are cleared last, so a test sees only
    // its own.
    void Open_Window() {
        setenv("DISPLAY", ":99", 1);
        setenv("YRD_GUI", "window", 1);
        Install_Window_Presenter(&fake);
        Init_Grafik_Mode();
        ASSERT_EQ(Active_Window_Presenter(), &fake);
        Clear_Platform_Calls();
    }
    // Puts an executable shell script into bin; a written file is not executable until chmod makes
    // it so.
    void Program(const std::string &name, const std::string &body) {
        std::string file = bin + "/" + name;
        test_files::Write_File(file, "#!/bin/sh\n" + body);
        chmod(file.c_str(), 0755);
    }
    // lpstat answering -d and -r; lp writing its arguments one a line and ending with status.
    void Spooler(const char *default_answer, const char *scheduler_answer, int lp_status) {
        // A null default_answer means no lpstat, and scheduler_answer is then not read. Both
        // answers land between single quotes in the script, so they must not contain one.
        if (default_answer)
            Program("lpstat", std::string("case \"$1\" in\n-d) printf '%s\\n' '") + default_answer +
                                  "' ;;\n-r) printf '%s\\n' '" + scheduler_answer +
                                  "' ;;\nesac\nexit 0\n");
        // The quoted "$@" keeps each argument whole: a path with blanks gives one line, while a
        // path split at its blanks would give several. A negative status means no lp.
        if (lp_status >= 0)
            Program("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + Lp_Arguments() +
                              "'\nexit " + std::to_string(lp_status) + "\n");
    }
    std::string Lp_Arguments() const { return directory.File("lp-arguments"); }
    // The text starts after the 14 characters of Fill_Message(" and ends before the closing quote
    // and bracket, 16 characters in all. Fill_Message("PDF") has 19, which leaves 3.
    static std::vector<std::string> Box_Lines() {
        std::vector<std::string> lines;
        for (const std::string &call : Platform_Calls())
            if (call.rfind("Fill_Message(\"", 0) == 0)
                lines.push_back(call.substr(14, call.size() - 16));
        return lines;
    }

    test_files::Temp_Directory directory;
    std::string saved_path, list, pdf, bin;
};

TEST_F(List_Output, PrintGoesToTheSpoolerOrNamesThePdf) {
    struct Case {
        const char *what;
        const char *default_answer, *scheduler_answer; // null: no lpstat
        int lp_status;                                 // -1: no lp
        // Whether lp was started, not whether it succeeded: the case ending with status 3 is true
        // as well.
        bool printed;
        std::vector<std::string> box; // its lines; the PDF's path stands for "PDF"
    } cases[] = {
        {"default destination", "system default destination: Laser", "", 0, true, {}},
        {"scheduler, no default",
         "no system default destination",
         "scheduler is running",
         0,
         true,
         {}},
        {"lp fails",
         "system default destination: Laser",
         "",
         3,
         true,
         {"Die Liste konnte nicht gedruckt werden:", "PDF", "lp endete mit dem Status 3."}},
        {"scheduler down",
         "no system default destination",
         "scheduler is not running",
         0,
         false,
         {"Die Liste wurde als PDF geschrieben:", "PDF"}},
        {"lpstat without lp",
         "no system default destination",
         "scheduler is running",
         -1,
         false,
         {"Die Liste wurde als PDF geschrieben:", "PDF"}},
        {"no spooler",
         nullptr,
         nullptr,
         -1,
         false,
         {"Die Liste wurde als PDF geschrieben:", "PDF"}},
    };
    Open_Window();
    for (const Case &c : cases) {
        // Spooler writes only the programs a case has, so those of the case before must go first;
        // otherwise "no spooler" would still find an lpstat. The old PDF and argument file would
        // likewise pass for new ones.
        remove((bin + "/lpstat").c_str());
        remove((bin + "/lp").c_str());
        remove(Lp_Arguments().c_str());
        remove(pdf.c_str());
        Spooler(c.default_answer, c.scheduler_answer, c.lp_status);
        Clear_Platform_Calls();
        Quick_OLI_Print("IH0001", list.c_str());
        EXPECT_TRUE(Exists(pdf)) << c.what;
        if (c.printed)
            EXPECT_EQ(test_files::Read_File(Lp_Arguments()), pdf + "\n") << c.what;
        else
            EXPECT_FALSE(Exists(Lp_Arguments())) << c.what;
        // A copy, since the case is const and the path is known only at run time.
        std::vector<std::string> box = c.box;
        for (std::string &line : box)
            if (line == "PDF")
                line = pdf;
        EXPECT_EQ(Box_Lines(), box) << c.what;
        EXPECT_EQ(Count_Platform_Calls("Draw_Message"), box.empty() ? 0 : 1) << c.what;
    }
    EXPECT_EQ(test_files::Read_File(pdf).rfind("%PDF-", 0), 0u);
}

TEST_F(List_Output, PrintReportsAPdfThatCannotBeWritten) {
    Spooler("system default destination: Laser", "", 0);
    // A folder in the way stops the writing even for root, whom missing write permission would not
    // stop.
    mkdir(pdf.c_str(), 0755); // a folder where the PDF would go
    Open_Window();
    Quick_OLI_Print("IH0001", list.c_str());
    EXPECT_FALSE(Exists(Lp_Arguments()));
    std::vector<std::string> lines = Box_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Die Liste kann nicht als PDF geschrieben werden:");
    EXPECT_EQ(lines[1], pdf);
    EXPECT_FALSE(lines[2].empty());

    // A damaged list neither.
    Clear_Platform_Calls();
    // The text breaks off in its seventh line, counting the empty first one, hence the "Zeile 7"
    // expected below.
    std::string damaged = directory.File("damaged_01.OLI");
    test_files::Write_File(damaged, "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0");
    Quick_OLI_Print("IH0001", damaged.c_str());
    EXPECT_FALSE(Exists(Lp_Arguments()));
    EXPECT_FALSE(Exists(directory.File("damaged_01.pdf")));
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 1);
    // Told in German, as every line of the box: the layout's own reason has no system code.
    EXPECT_EQ(Box_Lines(),
              (std::vector<std::string>{"Die Liste kann nicht als PDF geschrieben werden:",
                                        directory.File("damaged_01.pdf"),
                                        "die Liste ist beschädigt (Zeile 7)"}));
}

// The layout's own reasons, without a system code, in German; the system's by its code.
TEST(List_Layout_Reasons, AreGivenInGerman) {
    const struct {
        int system_error;
        const char *error, *german;
    } cases[] = {
        {0, "line 12: no text style", "die Liste ist beschädigt (Zeile 12)"},
        {0, "line x", "die Liste ist beschädigt"},
        {0, "cannot lay out the pages", "die Seiten können nicht gesetzt werden"},
        {0, "the PDF /w/A.pdf would replace the list itself",
         "die PDF-Datei ist die Liste selbst unter einem anderen Namen"},
        {0, "cannot read /w/A.OLI", "die Liste kann nicht gelesen werden"},
        {0, "cannot write /w/A.pdf: out of memory",
         "die PDF-Datei kann nicht geschrieben werden (Fehler der Grafikbibliothek)"},
        {0, "something new", "Fehler des Layouts der Liste"},
        {ENOSPC, "cannot write /w/A.pdf: No space left on device", OS_German_Error_Text(ENOSPC)},
    };
    // With a system code the text is ignored and the code alone gives the reason. Without one the
    // English text is matched: a line number is carried over if there is one, paths are dropped,
    // and an unknown text gets the general reason.
    for (const auto &c : cases)
        EXPECT_EQ(List_Layout_German_Reason(c.system_error, c.error), c.german) << c.error;
}

// Without a window: the PDF only, no spooler and no box, the calls recorded as before.
TEST_F(List_Output, HeadlessWritesOnlyThePdf) {
    // A working spooler is offered on purpose, so that a missing argument file shows it was not
    // asked to print.
    Spooler("system default destination: Laser", "", 0);
    Init_Grafik_Mode();
    ASSERT_EQ(Active_Window_Presenter(), nullptr);
    Clear_Platform_Calls();
    Quick_OLI_Print("IH0001", list.c_str());
    EXPECT_TRUE(Exists(pdf));
    // Removed so that the next check proves the view wrote the PDF itself.
    remove(pdf.c_str());
    Quick_OLI_View("IH0001", list.c_str());
    EXPECT_TRUE(Exists(pdf));
    EXPECT_FALSE(Exists(Lp_Arguments()));
    EXPECT_EQ(shown.views, 0);
    EXPECT_EQ(Platform_Calls(),
              (std::vector<std::string>{"Quick_OLI_Print(\"IH0001\", \"" + list + "\")",
                                        "Quick_OLI_View(\"IH0001\", \"" + list + "\")"}));
}

TEST_F(List_Output, ViewShowsThePagesAndTheOutline) {
    Open_Window();
    Quick_OLI_View("IH0001", list.c_str());
    ASSERT_EQ(shown.views, 1);
    // A second layout of the same list supplies the expected page count. It writes to check.pdf,
    // so the check that no PDF lies beside the list still holds.
    oli_layout::Layout_Result result;
    ASSERT_EQ(oli_layout::Layout_List_File(list, directory.File("check.pdf"), &result), 0);
    EXPECT_EQ(shown.pages, result.pages);
    EXPECT_EQ(shown.title, "Vorschau - Pos 1; Rahmen_01.OLI");
    // Page 1 drawn: the head, the texts and the joint drawing, on white.
    EXPECT_GT(shown.inked, 2000);
    // Catches a page whose background was not painted: on A4 nearly all of the 247 x 350 = 86450
    // pixels would then count.
    EXPECT_LT(shown.inked, 60000);
    ASSERT_GE(shown.marks.size(), 4u);
    EXPECT_EQ(shown.marks[0].level, 0);
    EXPECT_EQ(shown.marks[0].page, 1);
    int chapters = 0;
    for (size_t i = 0; i < shown.marks.size(); i++) {
        chapters += shown.marks[i].level == 1;
        // The outline follows the pages: no mark points before the one ahead of it, and the first
        // is on page 1 or later.
        EXPECT_GE(shown.marks[i].page, i ? shown.marks[i - 1].page : 1) << shown.mark_titles[i];
        EXPECT_LE(shown.marks[i].page, shown.pages) << shown.mark_titles[i];
    }
    EXPECT_GE(chapters, 3);
    EXPECT_EQ(Count_Platform_Calls("Draw_Message"), 0);
    EXPECT_FALSE(Exists(pdf)); // the viewer needs no file
    EXPECT_EQ(shown.wait, 1);

    // While an event script still runs, the viewer does not wait for the user.
    Push_Scripted_Line("key Enter");
    Quick_OLI_View("IH0001", list.c_str());
    EXPECT_EQ(shown.views, 2);
    EXPECT_EQ(shown.wait, 0);
}

TEST_F(List_Output, ViewWithoutViewerOrListSaysSoInABox) {
    // Without this entry the window has no viewer, and the view falls back to writing the PDF and
    // naming it in a box.
    fake.view_pages = nullptr;
    Open_Window();
    Quick_OLI_View("IH0001", list.c_str());
    EXPECT_TRUE(Exists(pdf));
    EXPECT_EQ(Box_Lines(), (std::vector<std::string>{"Die Liste wurde als PDF geschrieben:", pdf}));
    // The window is closed and opened again with the viewer back; Open_Window also clears the
    // calls, so the box of the first half is not counted below.
    Exit_Grafik_Mode();

    fake.view_pages = View;
    Open_Window();
    std::string missing = directory.File("missing_01.OLI");
    Quick_OLI_View("IH0001", missing.c_str());
    // The viewer is not called for a list that cannot be read; the box names the list, not a PDF.
    EXPECT_EQ(shown.views, 0);
    std::vector<std::string> lines = Box_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Die Liste kann nicht angezeigt werden:");
    EXPECT_EQ(lines[1], missing);
}

} // namespace
