// Lists of positions that are not verified, written by a refresh and by the window (headless,
// by an event script): a connection that could not be computed says so in its final result, in
// red, with the reason; an overloaded weld is a failed verification with its utilisation,
// counted in the maximum utilisation, never a calculation error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/frame/program_process.h"

namespace {

const char Click_View[] = "click 815 27\nwait 0\n";
// "Ende", "speichern und beenden" (the dialog's first choice).
const char Save_And_End[] = "click 994 27\nwait 0\nkey Enter\n";

// The red colour group of the list's mark-up, as the result marks write it.
const char Red[] = "╬{C 1 230 0 0}";

// An input file with its catalogue entry replaced: the id, the three words and the fourteen
// dimensions (t_p b_p h_p e_1 p_11 p_12 e_1n, u_1 u_1n w p_2 e_2 a_w a_f).
std::string With_Entry(std::string input, const std::string &profile_now, int id,
                       const std::string &profile, const std::string &type, const std::string &bolt,
                       const double (&dimensions)[14]) {
    const size_t word_line = input.find("\n " + profile_now + "~");
    EXPECT_NE(word_line, std::string::npos) << profile_now;
    if (word_line == std::string::npos)
        return input;
    const size_t id_line = input.rfind('\n', word_line - 1);
    size_t end = word_line;
    for (int line = 0; line < 3; line++)
        end = input.find('\n', end + 1);
    auto padded = [](std::string word, size_t width) {
        word.resize(width, '~');
        return word;
    };
    std::string entry = "\n " + std::to_string(id) + "\n " + padded(profile, 39) + " " +
                        padded(type, 5) + " " + padded(bolt, 4) + "\n";
    char line[200];
    for (int half = 0; half < 2; half++) {
        const double *d = dimensions + 7 * half;
        snprintf(line, sizeof line, " %lf %lf %lf %lf %lf %lf %lf", d[0], d[1], d[2], d[3], d[4],
                 d[5], d[6]);
        entry += line;
        if (half == 0)
            entry += "\n";
    }
    return input.replace(id_line, end - id_line, entry);
}

std::string Example(const char *name, const char *position) {
    return test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/" + name + "/" +
                                 position + "_01.INP");
}

class Unverified_Lists : public program_process::Program_Process {
  protected:
    std::string File(const char *suffix) const { return work + "/POS1" + suffix; }
    void Position(const std::string &input) {
        remove(File("_01.OLI").c_str());
        test_files::Write_File(File("_01.INP"), input);
    }
    std::string List() const { return test_files::Read_File(File("_01.OLI")); }
    int Refresh() { return Run({"-refresh"}, {"YRD_GUI=headless"}); }
    int Window(const std::string &events) {
        const std::string script = directory.File("run.events");
        test_files::Write_File(script, events);
        return Run({}, {"YRD_GUI=headless", "YRD_EVENT_SCRIPT=" + script});
    }
    // The list of each road: the refresh, "speichern und beenden", and "Vorschau" before it.
    template <class Check> void On_Every_Road(const std::string &input, Check check) {
        Position(input);
        ASSERT_EQ(Refresh(), 1) << Stderr();
        check("refresh", List());
        for (const std::string &events :
             {std::string(Save_And_End), std::string(Click_View) + Save_And_End}) {
            Position(input);
            ASSERT_EQ(Window(events), 1) << Stderr();
            check(events.size() > sizeof Save_And_End ? "Vorschau, saved" : "saved", List());
        }
    }
};

// The final result chapter of a list and what follows it.
std::string Final_Result(const std::string &list) {
    const size_t at = list.rfind("Endergebnis");
    return at == std::string::npos ? std::string() : list.substr(at);
}

bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The list's final result says in red that nothing was verified, and why.
void Expect_Not_Computed(const char *road, const std::string &list, const std::string &why) {
    const std::string result = Final_Result(list);
    ASSERT_FALSE(result.empty()) << road << "\n" << list;
    EXPECT_TRUE(Has(result, std::string(Red) + "╬HNicht nachgewiesen: der Anschluss wurde "
                                               "nicht berechnet !!"))
        << road << "\n"
        << result;
    EXPECT_TRUE(Has(result, std::string(Red) + why)) << road << "\n" << result;
}

} // namespace

namespace {

// Beam splice, "Profilreihe" HEB, "Nennhöhe" 260, IH4.1 M20: the catalogue holds no such entry
// (the window's choice keeps the designation with id 0). The list ends in its final result:
// not verified, in red, and why.
TEST_F(Unverified_Lists, ConnectionWithoutCatalogueEntrySaysSoInItsFinalResult) {
    const double none[14] = {};
    const std::string input =
        With_Entry(Example("beam-splice", "POS2"), "IPE400", 0, "HEB260", "IH4.1", "M20", none);
    On_Every_Road(input, [](const char *road, const std::string &list) {
        Expect_Not_Computed(road, list,
                            "Der Katalog der typisierten Anschlüsse enthält für das "
                            "Trägerprofil HEB260, den Anschlusstyp IH4.1 und die "
                            "Schraubengröße M20 keinen Eintrag.");
    });
}

// IH4.1 at a column: refused by the data check (the window's box answered), the list gives
// the reason in its final result, in red.
TEST_F(Unverified_Lists, FourBoltsAtAColumnSayWhyInTheFinalResult) {
    const double entry_13[14] = {15, 200, 370, 25, 71, 218, 56, 55, 15, 60, 45, 25, 4, 6};
    const std::string input = With_Entry(Example("ih-column-joint", "POS1"), "IPE300", 13, "IPE300",
                                         "IH4.1", "M16", entry_13);
    On_Every_Road(input, [](const char *road, const std::string &list) {
        EXPECT_TRUE(Has(list, "4 Schrauben je Reihe können nur für einen geschraubten "
                              "Stirnblechstoß nachgewiesen werden!"))
            << road;
        Expect_Not_Computed(road, list,
                            "Der Anschlusstyp IH4.1 (4 Schrauben je Reihe) kann nicht "
                            "als Träger-Stützenverbindung ausgeführt werden, nur als "
                            "Trägerstoß.");
    });
}

// Beam splice IPE300 IH4.1 M16 (entry 13, S355) with 200 kNm in combination 4: the welds of
// the beam end are overloaded. By hand, the line section of the welds at the faces of the
// IPE 300 (b 150, t_f 10.7, t_w 7.1, r 15; a_f 6, a_w 4, the flanges' inner welds
// (150 - 7.1 - 30)/2 = 56.45 mm, the webs' 300 - 21.4 - 30 = 248.6 mm long):
//   I_w,y = 2 x 150 x 6 x 150² + 4 x 56.45 x 6 x 139.3² + 2 x 4 x 248.6³/12 = 7703.2 cm⁴,
//   sigma_w,x = 200e6 x 150 / 7703.2e4 = 389.45 N/mm² at the tension flange's outer weld,
//   sigma_perp = tau_perp = 389.45 / 2^1/2, sigma_1 = 2^1/2 x 389.45 = 550.8 N/mm² against
//   f_u / (beta_w gamma_M2) = 490 / (0.9 x 1.25) = 435.56 N/mm² (EN 1993-1-8 4.5.3.2):
//   U_w = 1.2645.
// A failed verification with its U, in the maximum utilisation; no calculation error.
TEST_F(Unverified_Lists, OverloadedWeldIsAFailedVerificationWithItsUtilisation) {
    const double entry_13[14] = {15, 200, 370, 25, 71, 218, 56, 55, 15, 60, 45, 25, 4, 6};
    std::string input = With_Entry(Example("beam-splice", "POS2"), "IPE400", 13, "IPE300", "IH4.1",
                                   "M16", entry_13);
    const std::string moment = " 117740000.000000 ";
    int replaced = 0;
    for (size_t at; (at = input.find(moment)) != std::string::npos; replaced++)
        input.replace(at, moment.size(), " 200000000.000000 ");
    ASSERT_EQ(replaced, 3);
    On_Every_Road(input, [](const char *road, const std::string &list) {
        EXPECT_FALSE(Has(list, "Fehler bei Berechnung der Schweißnähte")) << road;
        const std::string line = "Versagen beim Nachweis der Schweißnähte: U = ";
        const size_t at = list.find(line);
        ASSERT_NE(at, std::string::npos) << road;
        EXPECT_NEAR(atof(list.c_str() + at + line.size()), 1.2645, 0.001) << road;
        const std::string result = Final_Result(list);
        EXPECT_TRUE(Has(result, "Maximale Ausnutzung [Lk 4]:╬r ╬tmax U = ")) << road << result;
        EXPECT_FALSE(Has(result, "Der Nachweis konnte nicht erbracht werden")) << road << result;
    });
}

// The column example with a first combination the joint cannot take (M = -1000 kNm,
// V = 500 kN: a basic component fails). Every road gives the same final result: the failure
// verdict naming Lk 1, and no maximum of the two computed combinations as if the position
// were verified by it.
TEST_F(Unverified_Lists, CombinationNotComputedIsNamedUnderTheFailureVerdict) {
    std::string input = Example("ih-column-joint", "POS1");
    const std::string first = " 0.000000 -85400000.000000 71200.000000 ";
    int replaced = 0;
    for (size_t at; (at = input.find(first)) != std::string::npos; replaced++)
        input.replace(at, first.size(), " 0.000000 -1000000000.000000 500000.000000 ");
    ASSERT_EQ(replaced, 3);
    On_Every_Road(input, [](const char *road, const std::string &list) {
        const std::string result = Final_Result(list);
        const size_t verdict = result.find("Tragfähigkeit nicht gewährleistet !!");
        const size_t named =
            result.find("Der Nachweis konnte nicht erbracht werden, s. Lk 1 ");
        EXPECT_EQ(result.find("Maximale Ausnutzung"), std::string::npos) << road << "\n" << result;
        EXPECT_NE(verdict, std::string::npos) << road << "\n" << result;
        EXPECT_NE(named, std::string::npos) << road << "\n" << result;
        EXPECT_LT(verdict, named) << road;
    });
}

} // namespace
