/*
 * Exercises what surrounds the strength check of a connection: defaults, copying, the input check,
 * the printed input and the stored text form with its older versions. The tests change a few
 * values of the connection in c and look at the return value, the fields afterwards, and the
 * listed text or message box. The input check also corrects its argument, resetting categories and
 * clamping the slip class, so fields are compared after the call. Reader tests take a record from
 * Stored and append the tail that belongs to its version.
 */
#include "fastener/bolted_connection.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bolted_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

using test_files::Text_Stream;
using test_files::Written;

class BoltedConnection : public Bolted_Fixture {
  protected:
    // Returns the text listed at detail 1 and compares the return value on the way: 0 accepts the
    // input, even with notes, and 1 refuses it.
    std::string Input_Check(int expected) {
        return Listed(
            [&](FILE *list) { EXPECT_EQ(expected, Check_Bolted_Connection_Input(&c, list, 1)); });
    }
};

TEST_F(BoltedConnection, InitSetsTheDefaults) {
    Init_Bolted_Connection(&c);
    EXPECT_EQ(SHEAR_CATEGORY_A, c.shear_category);
    EXPECT_EQ(TENSION_CATEGORY_D, c.tension_category);
    EXPECT_EQ(1, c.n);
    // Six switches minus 5 gives 1 when all six are on, as each is 0 or 1.
    EXPECT_EQ(1, c.check_punching + c.check_shear + c.check_bearing + c.check_slip +
                     c.check_net_section + c.check_tension - 5);
    EXPECT_EQ(0, c.check_block_tearing + c.check_angle);
    // No partial factors are attached, so the pointer has to be set before a calculation that uses
    // them.
    EXPECT_EQ(nullptr, c.factors);
}

// M_Ed, status and results come out of a check; copying them would make an unchecked connection
// look checked. The factors pointer is not taken over either, so the copy needs its own.
TEST_F(BoltedConnection, CopyTakesTheInputOnly) {
    c.M_Ed = 5;
    c.status = 3;
    c.results.F_v_Rd = 9;
    c.F_v_Ed = 1234;
    c.L_j = 400;
    c.slot_bearing_share = 40;
    Bolted_Connection d;
    Copy_Bolted_Connection(&c, &d);
    EXPECT_DOUBLE_EQ(1234, d.F_v_Ed);
    EXPECT_DOUBLE_EQ(400, d.L_j);
    EXPECT_DOUBLE_EQ(40, d.slot_bearing_share);
    EXPECT_DOUBLE_EQ(0, d.M_Ed);
    EXPECT_EQ(0, d.status);
    EXPECT_DOUBLE_EQ(0, d.results.F_v_Rd);
    EXPECT_EQ(nullptr, d.factors);
    EXPECT_TRUE(Compare_Fastener(&c.fastener, &d.fastener));
}

TEST_F(BoltedConnection, RivetRules) {
    c.fastener.kind = FASTENER_RIVET;
    c.fastener.material_index = 0;
    c.fastener.d0_rivet_pin = 21;
    // p_1 = 0 stands for a single rivet, which is refused in single shear.
    c.p_1 = 0;
    std::string text = Input_Check(1);
    EXPECT_TRUE(
        Contains(text, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden"));
    EXPECT_TRUE(
        Contains(text, "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt"));
    EXPECT_EQ("Eingabeprüfung|Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!",
              test_files::Last_Message_Box());
    // With a spacing the rivet is accepted. Categories C and E do not fit it, and the input check
    // writes A and D into c instead of returning an error.
    c.p_1 = 70;
    c.shear_category = SHEAR_CATEGORY_C;
    c.tension_category = TENSION_CATEGORY_E;
    EXPECT_EQ(0, Check_Bolted_Connection_Input(&c, nullptr, 0));
    EXPECT_EQ(SHEAR_CATEGORY_A, c.shear_category);
    EXPECT_EQ(TENSION_CATEGORY_D, c.tension_category);
}

TEST_F(BoltedConnection, CategoryBRefusesAClass46Twice) {
    // Grade index 0 is class 4.6. Its class and its absent preload are separate errors, and the
    // check lists both instead of stopping at the first.
    Make_Connection(6, 0);
    c.shear_category = SHEAR_CATEGORY_B;
    c.slip_class = 7;
    std::string text = Input_Check(1);
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler Festigkeitsklasse"));
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"));
    EXPECT_EQ(3, c.slip_class); // clamped into the table
}

// The errors and notes of the input check that a connection of the fixture (M20 8.8 in
// S235 plates of 10 mm, category A and D) runs into when one value is changed.
TEST_F(BoltedConnection, ErrorsAndNotesOfTheInputCheck) {
    const std::string red = Get_Red_Exclamation_Mark(), blue = Get_Blue_Exclamation_Mark();
    // Each row changes one freshly built connection and names a line that the list must then
    // contain. A red mark goes with refused input, a blue one with a note that still returns 0.
    const struct {
        const char *what;
        std::function<void(Bolted_Connection &)> change;
        int expected;
        std::string line;
    } cases[] = {
        {"fitted bolt with the thread in the shear plane",
         [](Bolted_Connection &b) {
             b.fastener.fitted = 1;
             b.options |= BOLTED_THREAD_IN_SHEAR_PLANE;
         },
         1, "Bei Passschrauben liegt der Schaft in der Scherfuge " + red},
        {"category E with class 4.6",
         [](Bolted_Connection &b) {
             b.fastener.grade_index = 0;
             b.tension_category = TENSION_CATEGORY_E;
         },
         1, "Kategorie E: Fehler Festigkeitsklasse " + red},
        {"category E without preload",
         [](Bolted_Connection &b) { b.tension_category = TENSION_CATEGORY_E; }, 1,
         "Kategorie E: Fehler - Schraube nicht vorgespannt " + red},
        {"slip-resistant bolt in category A",
         [](Bolted_Connection &b) {
             b.fastener.hv = b.fastener.slip_resistant = b.fastener.preloadable = 1;
             b.tension_category = 0;
         },
         0,
         "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich " + blue},
        {"preloaded bolt in category D",
         [](Bolted_Connection &b) { b.fastener.hv = b.fastener.preloadable = 1; }, 0,
         "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich " + blue},
        {"plate below 1 mm", [](Bolted_Connection &b) { b.plate_2.t = 0.9; }, 1,
         "Fehler in den Blechdicken\n"},
        {"no distance at all",
         [](Bolted_Connection &b) { b.e_11 = b.e_12 = b.p_1 = b.e_2 = b.p_2 = 0; }, 1,
         "Fehler bei den Schraubenabständen " + red},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        // Rebuilt for every row, so that no change carries over from the row before.
        Make_Connection(6, 5);
        k.change(c);
        std::string text = Input_Check(k.expected);
        EXPECT_TRUE(Contains(text, k.line)) << text;
        // The closing error line must appear exactly when the input is refused; a note must not
        // bring it along.
        EXPECT_EQ(k.expected == 1,
                  Contains(text, "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht"));
    }
    // a preloaded HV bolt of class 10.9 meets category E
    Make_Connection(6, 6, 1);
    c.tension_category = TENSION_CATEGORY_E;
    EXPECT_EQ(0, Check_Bolted_Connection_Input(&c, nullptr, 0));
}

// The plate must be at least 1 mm thicker than t_ks: 10 > 10.5 - 1 is true and refused, 10 > 11 -
// 1 is false, so equality passes.
TEST_F(BoltedConnection, CountersunkBoltNeedsItsPlate) {
    c.fastener.countersunk = 1;
    c.fastener.t_ks = 10;
    c.plate_1.t = 10.5;
    EXPECT_TRUE(Contains(Input_Check(1), "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm"));
    c.plate_1.t = 11;
    EXPECT_EQ(0, Check_Bolted_Connection_Input(&c, nullptr, 0));
}

TEST_F(BoltedConnection, EndDistanceMinimumAndMaxima) {
    // d_0 22: 1.2 d_0 = 26.4 mm
    c.p_1 = 0;
    c.e_11 = c.e_12 = 26.4;
    EXPECT_EQ(0, Check_Bolted_Connection_Input(&c, nullptr, 0));
    // The exact minimum passes and 0.0011 mm less fails, so the tolerance is smaller than that.
    c.e_11 = c.e_12 = 26.4 - 0.0011;
    std::string text = Input_Check(1);
    EXPECT_TRUE(Contains(text, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"));
    EXPECT_EQ("Eingabeprüfung|Schraubenabstand e1 < 1.2 d0 = 26.4 mm",
              test_files::Last_Message_Box());
    // slotted: 1.5 d_0 and no maximum
    c.fastener.hole_type = HOLE_SHORT_SLOT_PARALLEL;
    // The minimum is 1.5 x 22 = 33 mm here, so 32.9 mm falls short although it would do for a
    // normal hole.
    c.e_11 = c.e_12 = 32.9;
    EXPECT_EQ(1, Check_Bolted_Connection_Input(&c, nullptr, 0));
    c.e_11 = c.e_12 = 500;
    text = Input_Check(0);
    EXPECT_FALSE(Contains(text, "Maximale Rand- und Lochabstände"));
    // t_1 10, t_2 12 and e_1,1 = e_1,2: both end distances, each with its maximum
    c.fastener.hole_type = HOLE_NORMAL;
    c.plate_2.t = 12;
    c.e_11 = c.e_12 = 30;
    text = Input_Check(0);
    EXPECT_TRUE(Contains(text, "4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm\n"));
    EXPECT_TRUE(Contains(text, "4╬/.╬rt╬\\2╬r + 40 mm = 88.0 mm\n"));
}

// 14 x 20 = 280 mm, so the bound of 200 mm decides, and p_1 sits exactly on it without a note. One
// plate of weathering steel lowers the bound to 175 mm. The note then appears, but the return
// value stays 0: exceeding a maximum is no error, unlike falling below a minimum.
TEST_F(BoltedConnection, SpacingMaximumByThicknessAndWeathering) {
    c.plate_1.t = c.plate_2.t = 20;
    c.p_1 = 200;
    std::string text = Input_Check(0);
    EXPECT_TRUE(Contains(text, "min(14╬/.╬rt╬\\min╬r, 200 mm) = 200.0 mm\n"));
    EXPECT_FALSE(Contains(text, "Maximale Rand- und Lochabstände"));
    c.plate_1.material.grade = c.plate_1.material.ec_grade = 12; // S235 W
    text = Input_Check(0);
    EXPECT_TRUE(Contains(text, "min(14╬/.╬rt╬\\min╬r, 175 mm) = 175.0 mm  " +
                                   std::string(Get_Blue_Exclamation_Mark())));
    EXPECT_TRUE(Contains(text, "Maximale Rand- und Lochabstände sollten zur Vermeidung"));
}

// Writing, reading and writing again must give the same text. That would not reveal a field which
// writer and reader both leave out, so a few fields are compared directly at the end. e_11 and
// e_12 differ so that a swap shows.
TEST_F(BoltedConnection, TextFormRoundTripIsByteIdentical) {
    c.shear_category = SHEAR_CATEGORY_B;
    c.tension_category = TENSION_CATEGORY_E;
    c.F_v_Ed = 100000.5;
    c.F_v_Ed_ser = 70000;
    c.sum_F_v_Ed = 400000;
    c.F_t_Ed = 50000;
    c.F_t_Ed_ser = 30000;
    c.V_eff_Ed = 200000;
    c.options = BOLTED_THREAD_IN_SHEAR_PLANE | BOLTED_SYMMETRIC_GROUP;
    c.e_11 = 31;
    c.e_12 = 32;
    c.e_2 = 40;
    c.p_2 = 60;
    c.A_net = 1500;
    c.n = 2;
    c.slip_class = 2;
    c.check_block_tearing = 1;
    c.A_nt = 500;
    c.A_nv = 1000;
    c.check_angle = 1;
    c.bolts_per_row = 3;
    c.N_Ed = 150000;
    c.A_net_L = 900;
    c.gap_c = 1;
    c.geometry_type = 2;
    c.check_punching = 0;
    c.no_spacing_check = 1;
    c.check_slip = 0;
    c.packing = 1;
    c.t_p = 8;
    c.L_j = 350;
    std::string first = Written([&](FILE *f) { EXPECT_EQ(0, Write_Bolted_Connection(f, &c)); });
    Text_Stream in(first);
    Bolted_Connection d;
    ASSERT_EQ(0, Read_Bolted_Connection(in.file, &d, 0));
    std::string second = Written([&](FILE *f) { Write_Bolted_Connection(f, &d); });
    EXPECT_EQ(first, second);
    EXPECT_DOUBLE_EQ(350, d.L_j);
    EXPECT_DOUBLE_EQ(32, d.e_12);
    EXPECT_DOUBLE_EQ(8, d.t_p);
    EXPECT_EQ(0, d.check_slip);
}

// The stored form of the connection up to the version's own values.
std::string Stored(const Bolted_Connection &c, int version, int n, double e_11) {
    // Callers append the rest: nothing for version 0, the switches for 3, then e_12 for 4 and L_j
    // for 5. The packing is stored as a whole plate, of which the test needs the thickness 5.
    std::string parts = Written([&](FILE *f) {
        fprintf(f, " %d\n", version);
        Write_Fastener(f, &c.fastener);
        Write_Steel_Plate(f, &c.plate_1);
        Write_Steel_Plate(f, &c.plate_2);
        Steel_Plate packing;
        Init_Steel_Plate(&packing);
        packing.t = 5;
        Write_Steel_Plate(f, &packing);
        // The order of these numbers is the file format.
        // ReaderRefusesNewerShortAndOutOfTableRecords searches the second row for a run of them,
        // so a change here affects that test too.
        fprintf(f,
                " 1 4 1000.0 0.0 0.0 0.0 0.0 0.0 0 %lf 0.0 70.0 0.0\n 0 0.0 %d 0 0 0.0 0.0 0 1 0.0 "
                "0.0 0.0 0 1",
                e_11, n);
    });
    return parts;
}

TEST_F(BoltedConnection, OlderVersions) {
    // A version 0 record with n = 2 has its plate 2 thickness halved on reading; with n = 1 it
    // stays 10. Switches that the record does not contain become 1, and e_12 takes the value of
    // e_11.
    Text_Stream v0(Stored(c, 0, 2, 30));
    Bolted_Connection d;
    ASSERT_EQ(0, Read_Bolted_Connection(v0.file, &d, 1));
    EXPECT_DOUBLE_EQ(5, d.plate_2.t); // double shear: 10 halved
    EXPECT_EQ(1, d.check_shear + d.check_bearing + d.check_slip + d.check_net_section +
                     d.check_tension - 4);
    EXPECT_EQ(1, d.packing); // t_p 5 > 0.1
    EXPECT_DOUBLE_EQ(30, d.e_12);
    EXPECT_EQ(1, Boxes()); // the notice
    // Refresh_Mode holds back the notice, so the count of boxes stays at 1. It is set back before
    // the next records are read.
    Refresh_Mode = 1;
    Text_Stream again(Stored(c, 0, 2, 30));
    ASSERT_EQ(0, Read_Bolted_Connection(again.file, &d, 1));
    EXPECT_EQ(1, Boxes()); // none during a refresh
    Refresh_Mode = 0;

    Text_Stream single(Stored(c, 0, 1, 30));
    ASSERT_EQ(0, Read_Bolted_Connection(single.file, &d, 1));
    EXPECT_DOUBLE_EQ(10, d.plate_2.t);

    // Version 3 adds the check switches, the third being check_slip, but no e_12, which again
    // comes from e_11 = 33. Version 4 ends with its own e_12 = 35, and L_j is read as 0.
    Text_Stream v3(Stored(c, 3, 1, 33) + " 0\n 1 1 0 1 1 0");
    ASSERT_EQ(0, Read_Bolted_Connection(v3.file, &d, 0));
    EXPECT_DOUBLE_EQ(33, d.e_12);
    EXPECT_EQ(0, d.check_slip);
    Text_Stream v4(Stored(c, 4, 1, 33) + " 0\n 1 1 1 1 1 0 35.0");
    ASSERT_EQ(0, Read_Bolted_Connection(v4.file, &d, 0));
    EXPECT_DOUBLE_EQ(35, d.e_12);
    EXPECT_DOUBLE_EQ(0, d.L_j);
}

TEST_F(BoltedConnection, ReaderRefusesNewerShortAndOutOfTableRecords) {
    Refresh_Mode = 1;
    // A complete version 5 record, ending with e_12 and L_j. It is itself the first case, so a
    // refusal of its altered copies can be put down to the alteration.
    std::string good = Stored(c, 5, 1, 30) + " 0\n 1 1 1 1 1 0 30.0 0.0";
    std::string bad_class = good;
    size_t at = bad_class.find(" 0 0.0 1 0 0");
    // Stops here if Stored no longer yields this run of numbers, since replace would throw at
    // npos.
    ASSERT_NE(std::string::npos, at);
    // Sets the slip class to 4, one past the last entry. The reader refuses it, whereas the input
    // check clamps such a value.
    bad_class.replace(at, 12, " 0 0.0 1 4 0");
    // The newer record swaps the leading version 5 for 6. The short one loses its last 8
    // characters, which are e_12 and L_j together.
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"good", good},
        {"newer", " 6" + good.substr(2)},
        {"slip class outside the table", bad_class},
        {"short", good.substr(0, good.size() - 8)},
        {"empty", ""},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        Text_Stream in(k.text);
        Bolted_Connection d;
        EXPECT_EQ(std::string(k.what) == "good" ? 0 : 1, Read_Bolted_Connection(in.file, &d, 0));
    }
}

TEST_F(BoltedConnection, InputPrintShowsTheSlipClassOnlyFromTheTable) {
    c.shear_category = SHEAR_CATEGORY_B;
    c.forces_given = 1;
    c.F_v_Ed = 80000;
    c.F_v_Ed_ser = 60000;
    c.slip_class = 1;
    std::string text = Listed([&](FILE *list) { Print_Bolted_Connection_Input(&c, list, 1); });
    EXPECT_TRUE(Contains(
        text, "Scherverbindung Kategorie B (Abscheren, Lochleibungsversagen, Gleiten):\n"));
    EXPECT_TRUE(Contains(text, "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)\n"));
    EXPECT_TRUE(Contains(text, "je Schraube F╬\\v,Ed,ser╬r = 60.0 kN\n"));
    // the tension forces carry the same symbols as the checks that use them
    c.F_t_Ed = 30000;
    c.F_t_Ed_ser = 20000;
    text = Listed([&](FILE *list) { Print_Bolted_Connection_Input(&c, list, 1); });
    EXPECT_TRUE(Contains(text, "Zugkraft je Schraube F╬\\t,Ed╬r = 30.0 kN\n"));
    EXPECT_TRUE(Contains(text, "Zugkraft (GZG) je Schraube F╬\\t,Ed,ser╬r = 20.0 kN\n"));
    // 9 lies outside the table, so the whole line has to vanish. Clamping as in the input check
    // would print a class that was not entered.
    c.slip_class = 9;
    text = Listed([&](FILE *list) { Print_Bolted_Connection_Input(&c, list, 1); });
    EXPECT_FALSE(Contains(text, "Gleitflächenklasse"));
    c.fastener.kind = 7; // a damaged kind names no row
    EXPECT_NO_FATAL_FAILURE(
        Listed([&](FILE *list) { Print_Bolted_Connection_Input(&c, list, 2); }));
}

} // namespace
