/*
 * Checks the bolt, rivet and pin tables with their accessors, then what happens to a fastener
 * record: default values, copy, comparison, writing and reading as text, and the printed
 * description. The two large tables are compared with rows from data files below STAHL_TEST_DATA.
 * A stored record runs from its version number through the leading values and the later additions
 * to the material, and the reader must cope with older versions while refusing newer or damaged
 * ones. Tests on records use the fixture, because reading, preparing and printing depend on
 * process state that it resets.
 */
#include "fastener/fastener.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "fastener/fastener_prepare.h"
#include "fastener_fixture.h"
#include "tests/material/grade_rows.h"

namespace {

using test_files::Text_Stream;
using test_files::Written;

// GoogleTest ties a suite name to one fixture class, so the table tests, which use plain TEST,
// need suite names of their own.
class FastenerRecord : public Fastener_Fixture {};

TEST(BoltSizeTable, EveryRowHoldsTheStandardValues) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/bolt_size_rows.txt");
    ASSERT_EQ(15u, rows.size());
    const Bolt_Size_Tables &t = Bolt_Size_Table;
    // Rows are matched by position, so this order must be that of the data file. The name check in
    // the loop stops the test when the two differ. The stress area is held in cm² here, while a
    // record has it in mm².
    const struct {
        const char *name;
        const double *row;
    } rows_of_table[] = {{"d", t.d},           {"delta_d", t.delta_d}, {"A_s", t.A_s_cm2},
                         {"d_s", t.d_s},       {"d_e", t.d_e},         {"t_p", t.t_p},
                         {"d_p", t.d_p},       {"t_k", t.t_k},         {"t_m", t.t_m},
                         {"hv_d_s", t.hv_d_s}, {"hv_d_e", t.hv_d_e},   {"hv_t_p", t.hv_t_p},
                         {"hv_d_p", t.hv_d_p}, {"hv_t_k", t.hv_t_k},   {"hv_t_m", t.hv_t_m}};
    for (size_t r = 0; r < rows.size(); r++) {
        SCOPED_TRACE(rows[r][0]);
        ASSERT_EQ(rows_of_table[r].name, rows[r][0]);
        // One name and twelve sizes, the last index 11 being M36.
        ASSERT_EQ(13u, rows[r].size());
        // A dash marks a size without a value in the data file. What the table holds there is not
        // checked.
        for (int i = 0; i < BOLT_SIZE_COUNT; i++)
            if (rows[r][i + 1] != "-") {
                EXPECT_DOUBLE_EQ(grade_rows::Number(rows[r][i + 1]), rows_of_table[r].row[i])
                    << "size " << i;
            }
    }
    // The slip factors do not belong to a bolt size, so they are compared here and not through the
    // data file.
    EXPECT_DOUBLE_EQ(0.5, t.mu[0]);
    EXPECT_DOUBLE_EQ(0.4, t.mu[1]);
    EXPECT_DOUBLE_EQ(0.3, t.mu[2]);
    EXPECT_DOUBLE_EQ(0.2, t.mu[3]);
}

TEST(BoltGradeTable, EveryRowHoldsTheStandardValues) {
    auto rows = grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/bolt_grade_rows.txt");
    ASSERT_EQ(10u, rows.size());
    for (const auto &cells : rows) {
        // The first cell carries the table index, so the rows may stand in a different order. The
        // second serves twice: as the text "10.9" and as the number 10.9.
        int i = std::atoi(cells[0].c_str());
        SCOPED_TRACE(cells[1]);
        EXPECT_STREQ(cells[1].c_str(), Get_Bolt_Grade_Text(i));
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[1]), Get_Bolt_Grade_Value(i, -1.0));
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[2]), Get_Bolt_Yield_Strength(i, -1.0));
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[3]), Get_Bolt_Tensile_Strength(i, -1.0));
        // Classes marked with a dash have no fixed elongation. For stainless bolts it depends on
        // the length, which is passed as 0 here.
        if (cells[4] != "-") {
            EXPECT_DOUBLE_EQ(grade_rows::Number(cells[4]), Get_Bolt_Elongation(i, 20, 0, -1.0));
        }
    }
}

// Each number accessor takes a fallback that comes back unchanged, even a negative one, when the
// index is outside the table; text accessors give an empty string. The fallbacks differ from the
// table values, so a wrong bounds check shows up.
TEST(FastenerTables, AccessorsAnswerTheGivenValueOutsideTheirTable) {
    EXPECT_STREQ("4.6", Get_Bolt_Grade_Text(0));
    EXPECT_STREQ("10.9", Get_Bolt_Grade_Text(6));
    EXPECT_STREQ("50", Get_Bolt_Grade_Text(7));
    EXPECT_STREQ("", Get_Bolt_Grade_Text(-1));
    EXPECT_STREQ("", Get_Bolt_Grade_Text(10));
    EXPECT_STREQ("M36", Get_Bolt_Size_Text(11));
    EXPECT_STREQ("", Get_Bolt_Size_Text(12));
    // The trailing blank belongs to the stored name.
    EXPECT_STREQ("RSt 38 ", Get_Rivet_Steel_Name(1));
    EXPECT_STREQ("", Get_Rivet_Steel_Name(2));
    EXPECT_STREQ("Festigkeitsklasse 4.8", Get_Pin_Steel_Name(0));
    EXPECT_STREQ("", Get_Pin_Steel_Name(-1));
    for (int bad : {-1, 10, 1000})
        EXPECT_DOUBLE_EQ(7.5, Get_Bolt_Grade_Value(bad, 7.5));
    EXPECT_DOUBLE_EQ(7.5, Get_Bolt_Diameter(12, 7.5, 1));
    EXPECT_DOUBLE_EQ(7.5, Get_Nut_Height(-1, 7.5, 0));
    EXPECT_DOUBLE_EQ(7.5, Get_Slip_Factor(4, 7.5));
    EXPECT_DOUBLE_EQ(205, Get_Rivet_Yield_Strength(0, 0));
    EXPECT_DOUBLE_EQ(370, Get_Rivet_Tensile_Strength(1, 0));
    EXPECT_DOUBLE_EQ(350, Get_Pin_Yield_Strength(1, 0));
    EXPECT_DOUBLE_EQ(420, Get_Pin_Tensile_Strength(0, 0));
    EXPECT_DOUBLE_EQ(-3, Get_Pin_Tensile_Strength(2, -3));
}

TEST(FastenerTables, HvRowsOnlyFromM12) {
    // The last argument asks for the HV row, but index 3 lies below M12 and still gets the normal
    // nut height. From index 4 the flag matters: 10.0 against 12.2.
    EXPECT_DOUBLE_EQ(9.5, Get_Nut_Height(3, 0, 1)); // M10 HV: the normal row
    EXPECT_DOUBLE_EQ(10.0, Get_Nut_Height(4, 0, 1));
    EXPECT_DOUBLE_EQ(12.2, Get_Nut_Height(4, 0, 0));
    EXPECT_DOUBLE_EQ(32.0, Get_Bolt_Width_Across_Flats(6, 0, 1));
    EXPECT_DOUBLE_EQ(35.03, Get_Bolt_Width_Across_Corners(6, 0, 1));
    EXPECT_DOUBLE_EQ(4.0, Get_Washer_Thickness(6, 0, 1));
    // For shank area, hole clearance and diameter the last argument means fitted, not HV. An M20
    // then has a 21 mm shank and no clearance.
    EXPECT_DOUBLE_EQ(M_PI * 21 * 21 / 4, Get_Bolt_Shank_Area(6, 0, 1));
    EXPECT_DOUBLE_EQ(245.0, Get_Bolt_Stress_Area(6, 0));
    EXPECT_DOUBLE_EQ(0.0, Get_Bolt_Hole_Clearance(6, 5, 1));
    EXPECT_DOUBLE_EQ(21.0, Get_Bolt_Diameter(6, 0, 1));
}

// The percentage is a share of the diameter over the length, with 0.6, 0.4 and 0.3 for the classes
// 50, 70 and 80. For class 50, d 20 and length 100 it is 0.6 x 20 / 100 x 100 = 12.
TEST(FastenerTables, StainlessElongationFollowsTheLength) {
    EXPECT_DOUBLE_EQ(0.6 * 20 / 100 * 100, Get_Bolt_Elongation(7, 20, 100, -1));
    EXPECT_DOUBLE_EQ(0.4 * 20 / 80 * 100, Get_Bolt_Elongation(8, 20, 80, -1));
    EXPECT_DOUBLE_EQ(0.3 * 16 / 50 * 100, Get_Bolt_Elongation(9, 16, 50, -1));
    // Without a length the formula would divide by zero, so the fallback is returned.
    EXPECT_DOUBLE_EQ(-1, Get_Bolt_Elongation(9, 16, 0, -1)); // no length
    EXPECT_DOUBLE_EQ(-1, Get_Bolt_Elongation(10, 16, 50, -1));
}

TEST_F(FastenerRecord, DefaultIsAnHvM20OfClass109) {
    Fastener f;
    // Stray values that the default must overwrite. The second record below starts without them
    // and has to come out equal.
    f.washers = 7;
    f.kind = 3;
    Set_Default_Fastener(&f);
    EXPECT_EQ(FASTENER_BOLT, f.kind);
    EXPECT_DOUBLE_EQ(900, f.f_yb);
    EXPECT_DOUBLE_EQ(1000, f.f_ub);
    EXPECT_DOUBLE_EQ(9, f.elongation);
    EXPECT_EQ(2, f.washers);
    EXPECT_EQ(1, f.preloadable);
    EXPECT_EQ(6, f.derived_grade_index);
    EXPECT_EQ(6, f.derived_size_index);
    EXPECT_DOUBLE_EQ(245, f.A_s);
    EXPECT_DOUBLE_EQ(150, f.f_b_resin);
    EXPECT_EQ(0, Boxes());
    Fastener again;
    Set_Default_Fastener(&again);
    EXPECT_TRUE(Compare_Fastener(&f, &again));
    EXPECT_EQ(again.washers, f.washers);
}

// Gives most stored fields a value of their own, so that one skipped or swapped in the text form
// shows up. The combination is not a consistent bolt: Prepare_Fastener would change it, for
// example by clearing hv for the countersunk head, so it must not run before a comparison.
Fastener Populated() {
    Fastener f;
    Set_Default_Fastener(&f);
    f.kind = FASTENER_BOLT;
    f.grade_index = 5;
    f.slip_resistant = 1;
    f.hole_type = HOLE_OVERSIZE;
    f.t_ks = 5.5;
    f.countersunk = 1;
    f.t_ms = 4.25;
    f.countersunk_head_d = 33.5;
    f.hole_allowance = 3.5;
    f.pin_d = 30.125;
    f.d0_rivet_pin = 31.5;
    f.pin_replaceable = 1;
    f.material_index = 1;
    f.elongation = 11.5;
    f.F_pC_given = 123456.75;
    f.washers = 1;
    f.user_strengths = 1;
    f.f_yb = 650.5;
    f.f_ub = 810.25;
    Reset_Steel_Material(&f.material); // as a read material holds its band strengths
    return f;
}

TEST_F(FastenerRecord, TextFormRoundTripIsByteIdentical) {
    Fastener f = Populated();
    std::string first = Written([&](FILE *file) { EXPECT_EQ(0, Write_Fastener(file, &f)); });
    // The text opens with the version number on a line of its own, and the writer puts out version
    // 5.
    ASSERT_EQ(" 5\n", first.substr(0, 3));
    Text_Stream in(first);
    Fastener g;
    Init_Fastener(&g);
    ASSERT_EQ(0, Read_Fastener(in.file, &g));
    EXPECT_TRUE(Compare_Fastener(&f, &g));
    EXPECT_EQ(f.washers, g.washers);
    // Writing the read record again covers every written field, including those Compare_Fastener
    // leaves out.
    std::string second = Written([&](FILE *file) { Write_Fastener(file, &g); });
    EXPECT_EQ(first, second);
}

TEST_F(FastenerRecord, CompareIgnoresWashersAndDerivedFieldsOnly) {
    Fastener a = Populated(), b = Populated();
    b.washers = 2;
    b.derived_grade_index = 0;
    b.preloadable = 0;
    EXPECT_TRUE(Compare_Fastener(&a, &b));
    // A difference of 0.02 N is already enough to make the records unequal.
    b.F_pC_given += 0.02;
    EXPECT_FALSE(Compare_Fastener(&a, &b));
    // Takes back the previous change, so that the next comparison fails because of the fitted flag
    // alone.
    b = a;
    b.fitted = 1;
    EXPECT_FALSE(Compare_Fastener(&a, &b));
    b = a;
    b.material.grade = 2;
    EXPECT_FALSE(Compare_Fastener(&a, &b));
    Fastener c;
    Copy_Fastener(&a, &c);
    EXPECT_TRUE(Compare_Fastener(&a, &c));
    // A null record is accepted with a return of 0, unlike in the reader and writer, which answer
    // null with 1.
    EXPECT_EQ(0, Copy_Fastener(nullptr, &c));
    EXPECT_EQ(0, Init_Fastener(nullptr));
}

// The 28 leading values of a stored record: kind .. material index.
std::string Leading(int kind, int size, int hole = 0) {
    // The text holds the hole type before the size, while the parameters come in the order kind,
    // size, hole type.
    char text[400];
    snprintf(text, sizeof text,
             " %d 6 0 %d 0.0 1 0 %d 0 0 900.0 1000.0 20.0 2.0 0.0 314.16 245.0 32.0 35.03 4.0"
             " 37.0 12.5 16.0 150.0 0.0 0.0 0 0\n",
             kind, hole, size);
    return text;
}

// The material closes a record in every version used here. Without it the reader returns 1.
std::string Material_Form() {
    Steel_Material m;
    Reset_Steel_Material(&m);
    return Written([&](FILE *file) { Write_Steel_Material(file, &m); });
}

// The reader leaves fields that a version lacks untouched, so the caller has to initialise the
// record first. The preset values below make that visible: they must survive the reading.
TEST_F(FastenerRecord, OlderVersionsKeepWhatTheyLack) {
    Fastener f;
    Init_Fastener(&f);
    f.countersunk = 1;
    f.t_ms = 3;
    f.countersunk_head_d = 30;
    f.elongation = 7;
    f.F_pC_given = 5;
    f.washers = 2;
    // In version 1 the material follows directly after the leading values.
    Text_Stream v1(" 1\n" + Leading(0, 6) + Material_Form());
    ASSERT_EQ(0, Read_Fastener(v1.file, &f));
    EXPECT_EQ(1, f.countersunk);
    EXPECT_DOUBLE_EQ(3, f.t_ms);
    EXPECT_DOUBLE_EQ(30, f.countersunk_head_d);
    EXPECT_DOUBLE_EQ(7, f.elongation);
    EXPECT_DOUBLE_EQ(5, f.F_pC_given);
    EXPECT_EQ(2, f.washers);
    EXPECT_EQ(6, f.size_index);

    // Index 2 counted from M12 becomes 2 + 4 = 6, which is M20 in the present table.
    Text_Stream v0(" 0\n" + Leading(0, 2) + Material_Form());
    ASSERT_EQ(0, Read_Fastener(v0.file, &f));
    EXPECT_EQ(6, f.size_index); // version 0 counted from M12

    // Version 3 adds four values, the elongation last, but neither preload nor washer count. The
    // 12 therefore replaces the 7, while the preload of 5 from the start is kept.
    Text_Stream v3(" 3\n" + Leading(0, 6) + " 0 0.0 0.0 12.0\n" + Material_Form());
    ASSERT_EQ(0, Read_Fastener(v3.file, &f));
    EXPECT_DOUBLE_EQ(12, f.elongation);
    EXPECT_DOUBLE_EQ(5, f.F_pC_given);
}

TEST_F(FastenerRecord, ReaderRefusesNewerDamagedAndOutOfTableRecords) {
    // Apart from the truncated ones, each text is a full record with a single wrong value, so the
    // refusal can be traced to that value.
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"newer version", " 6\n" + Leading(0, 6) + " 0 0 0 0 0 2\n" + Material_Form()},
        {"short leading values", " 5\n 0 6 0 0 0.0 1\n"},
        {"kind above the table", " 1\n" + Leading(4, 6) + Material_Form()},
        {"negative kind", " 1\n" + Leading(-1, 6) + Material_Form()},
        {"hole type above the table", " 1\n" + Leading(0, 6, 6) + Material_Form()},
        {"negative hole type", " 1\n" + Leading(0, 6, -1) + Material_Form()},
        // Version 0 counted sizes from M12: a size at the end of the int range has no next.
        {"old size beyond the int range", " 0\n" + Leading(0, 2147483647) + Material_Form()},
        {"missing washer count", " 5\n" + Leading(0, 6) + " 0 0 0 0 0"},
        {"missing material", " 1\n" + Leading(0, 6)},
        {"empty", ""},
    };
    Refresh_Mode = 1; // no box for the newer version
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Text_Stream in(c.text);
        // A new record for each case, so nothing read from one damaged text reaches the next.
        Fastener f;
        Init_Fastener(&f);
        EXPECT_EQ(1, Read_Fastener(in.file, &f));
    }
    EXPECT_EQ(1, Read_Fastener(nullptr, nullptr));
    EXPECT_EQ(1, Write_Fastener(nullptr, nullptr));
}

TEST_F(FastenerRecord, PrintNamesTheKindAndItsMaterial) {
    Fastener pin;
    Init_Fastener(&pin);
    pin.kind = FASTENER_PIN;
    pin.pin_replaceable = 1;
    pin.material_index = 1;
    pin.pin_d = 30;
    pin.d0_rivet_pin = 31;
    // The pin is printed without having been prepared: its name comes from the material index and
    // the hole diameter from the field as set.
    std::string text = Listed([&](FILE *list) { Print_Fastener(&pin, -1, 0, list, 0); });
    EXPECT_TRUE(Contains(text, "Bolzen, austauschbar: Bolzenwerkstoff: S235J2 + C450"));
    EXPECT_TRUE(Contains(text, "Durchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n"));

    // A kind outside the known ones prints nothing at all, even with the highest print level used
    // here.
    pin.kind = 4;
    EXPECT_EQ("", Listed([&](FILE *list) { Print_Fastener(&pin, -1, 0, list, 2); }));
    pin.kind = -1;
    EXPECT_EQ("", Listed([&](FILE *list) { Print_Fastener(&pin, -1, 0, list, 2); }));
}

TEST_F(FastenerRecord, PrintOfAnHvBoltWithItsPreload) {
    Fastener f;
    Set_Default_Fastener(&f);
    // The second argument places the shear plane: 1 prints the thread, 0 the shank. The preload
    // shown is 0.7 x 900 x 245 = 154.35 kN, taken from the yield strength.
    std::string text = Listed([&](FILE *list) { Print_Fastener(&f, 1, 0, list, 0); });
    EXPECT_TRUE(Contains(text, "Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n "));
    EXPECT_TRUE(Contains(text, "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: "
                               "Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = "
                               "154.4 kN)\n"));
    EXPECT_TRUE(Contains(text, "Gewinde in der Scherfuge\n"));

    // Without hv the text offers half the preload against loosening, 77.2 kN. The preparation has
    // to run again so that the dimensions and preloadable follow the changed flag.
    f.hv = 0;
    Prepare_Fastener(&f, nullptr, 0);
    text = Listed([&](FILE *list) { Print_Fastener(&f, 0, 0, list, 0); });
    EXPECT_TRUE(Contains(text, "normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern "
                               "0.5╬/.╬rF╬\\p,C╬r* = 77.2 kN"));
    EXPECT_TRUE(Contains(text, "Schaft in der Scherfuge\n"));
}

TEST_F(FastenerRecord, PrintWordsThePreloadByTheRunningProgram) {
    Fastener f;
    Set_Default_Fastener(&f);
    setenv("YRD_APPLICATION_NUMBER", "15", 1);
    std::string text = Listed([&](FILE *list) { Print_Fastener(&f, -1, 0, list, 0); });
    // The fixture does not reset the environment, so the variable must go before anything else
    // prints. The second print below also shows that the number is read anew each time and not
    // kept.
    unsetenv("YRD_APPLICATION_NUMBER");
    EXPECT_TRUE(Contains(text, "(HV-Schraube), vorgespannt (s. Parameter zur thermischen "
                               "Trennschicht)\n"));
    text = Listed([&](FILE *list) { Print_Fastener(&f, -1, 0, list, 0); });
    EXPECT_FALSE(Contains(text, "thermischen"));
}

TEST_F(FastenerRecord, PrintOfAGivenPreloadComparesItWithTheStandardValue) {
    Fastener f;
    Set_Default_Fastener(&f);
    f.slip_resistant = 1;
    // The limit for a given preload uses the tensile strength, 0.7 x 1000 x 245 = 171.5 kN, not
    // the yield strength as in the standard preload of 154.4 kN. At 180 kN the comparison ends
    // with the not-ok mark.
    f.F_pC_given = 180000; // above 0.7 f_ub A_s = 171.5 kN
    std::string text = Listed([&](FILE *list) { Print_Fastener(&f, -1, 0, list, 0); });
    EXPECT_TRUE(Contains(text, "gleitfeste Verbindung (kontrolliert vorgespannt)\n "
                               "Vorspannkraft je Schraube F╬\\p,C╬r = 180.0 kN  >  zul F╬\\p,C╬r = "
                               "0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN  " +
                                   std::string(Get_Not_Ok_Mark())));
}

} // namespace
