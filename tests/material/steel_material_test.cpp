/*
 * Checks how a steel material record is initialised, prepared for a plate thickness, copied,
 * compared and kept as text. Preparation is the centre: by kind, grade and user_values it takes
 * strengths from a table or from the user's bands, derives fy, fu, G and ec_grade for the
 * thickness, and returns 1 when it replaced a negative grade or a check failed. Its reports go to
 * a list file and, on request, to a message box that the tests read back from the recorded
 * platform calls. Reading a text form ends with a preparation too, and needs the kind set
 * beforehand.
 */
#include "material/steel_material.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "material/ec3_grades.h"
#include "nad_test_env.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"

namespace {

// Every test runs in a fresh annex environment without annex files (the block
// defaults, variant 0) unless it installs the shipped sets (German annex, variant 1).
class SteelMaterial : public Nad_Environment {
  protected:
    // The base set-up runs first and may itself record platform calls; clearing afterwards lets a
    // test count only its own message boxes.
    void SetUp() override {
        Nad_Environment::SetUp();
        Clear_Platform_Calls();
    }
    static Steel_Material Material(int kind, int grade) {
        Steel_Material m;
        Init_Steel_Material(&m);
        m.kind = kind;
        m.grade = grade;
        return m;
    }
    // The upper bands get fixed, distinct pairs, so the derived fy shows which band was used: 280
    // for 40 to 80 mm, 260 above.
    static Steel_Material User_Material(int kind, double fy_40, double fu_40) {
        Steel_Material m = Material(kind, 0);
        m.user_values = 1;
        m.fy_40 = fy_40;
        m.fu_40 = fu_40;
        m.fy_80 = 280;
        m.fu_80 = 380;
        m.fy_over_80 = 260;
        m.fu_over_80 = 370;
        return m;
    }
};

TEST_F(SteelMaterial, InitAndResetDefaults) {
    Steel_Material m;
    // The two fill patterns, 0x55 here and 0xAA below, differ in every bit, so a byte that the
    // initialisation skips would show in the comparison.
    std::memset(&m, 0x55, sizeof m);
    EXPECT_EQ(0, Init_Steel_Material(&m));
    EXPECT_EQ(0, m.kind);
    EXPECT_EQ(0, m.grade);
    EXPECT_EQ(0, m.user_values);
    EXPECT_EQ(std::string(25, ' '), m.name);
    EXPECT_DOUBLE_EQ(0.8, m.beta_w);
    EXPECT_DOUBLE_EQ(210000.0, m.E);
    EXPECT_DOUBLE_EQ(1.2, m.alpha_T);
    EXPECT_DOUBLE_EQ(0.3, m.nu);
    // E / (2 x (1 + nu)) = 210000 / 2.6.
    EXPECT_DOUBLE_EQ(80769.23076923077, m.G);
    EXPECT_DOUBLE_EQ(0.0, m.fy);
    EXPECT_EQ(0, Init_Steel_Material(nullptr));
    // Records are compared by their bytes (the keys of the run's result memories): initialised,
    // two records agree in every byte, padding too, whatever either held before.
    Steel_Material other;
    std::memset(&other, 0xAA, sizeof other);
    Init_Steel_Material(&other);
    EXPECT_EQ(0, std::memcmp(&m, &other, sizeof m));
    other.fy = 355.0;
    other.name[0] = 'S';
    Init_Steel_Material(&other);
    EXPECT_EQ(0, std::memcmp(&m, &other, sizeof m));

    Reset_Steel_Material(&m);
    EXPECT_DOUBLE_EQ(235.0, m.fy_40);
    EXPECT_DOUBLE_EQ(360.0, m.fu_40);
    EXPECT_DOUBLE_EQ(215.0, m.fy_80);
    EXPECT_DOUBLE_EQ(215.0, m.fy_over_80);
    EXPECT_DOUBLE_EQ(360.0, m.fu_80);
    EXPECT_DOUBLE_EQ(360.0, m.fu_over_80);
    EXPECT_DOUBLE_EQ(235.0, m.fy);
    EXPECT_DOUBLE_EQ(360.0, m.fu);
    EXPECT_DOUBLE_EQ(0.8, m.beta_w);
    EXPECT_EQ(0, m.ec_grade);
    Reset_Steel_Material(nullptr);
}

TEST_F(SteelMaterial, Kind0FromTheTableByThickness) {
    Steel_Material m = Material(MATERIAL_KIND_EC3, 2);
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 50.0, nullptr, 0, nullptr));
    EXPECT_DOUBLE_EQ(335.0, m.fy);
    EXPECT_DOUBLE_EQ(470.0, m.fu);
    EXPECT_DOUBLE_EQ(0.9, m.beta_w);
    EXPECT_DOUBLE_EQ(210000.0, m.E);
    EXPECT_DOUBLE_EQ(210000.0 / 2.6, m.G);
    EXPECT_EQ(2, m.ec_grade);
    // The band limit: 40.0009 is still the thin band, 40.001 is not.
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 40.0009, nullptr, 0, nullptr));
    EXPECT_DOUBLE_EQ(355.0, m.fy);
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 40.001, nullptr, 0, nullptr));
    EXPECT_DOUBLE_EQ(335.0, m.fy);
}

// One grade with its expected factor under both rule sets, so the two tests below share a single
// table.
struct Beta_Case {
    int grade;
    double recommended; // variant 0
    double annex;       // variant other than 0
};

const Beta_Case kBetaCases[] = {
    {0, 0.8, 0.8},   {2, 0.9, 0.9},   {6, 1.0, 0.88},  {10, 1.0, 0.88}, {20, 1.0, 0.88},
    {24, 1.0, 0.88}, {3, 1.0, 0.85},  {7, 1.0, 0.85},  {11, 1.0, 0.85}, {14, 1.0, 0.85},
    {21, 1.0, 0.85}, {25, 1.0, 0.85}, {1, 0.85, 0.85}, {13, 0.9, 0.9},
};

TEST_F(SteelMaterial, WeldCorrelationFactorOfTheRecommendedRules) {
    // The recommended column holds only without an annex variant; in a different environment the
    // cases would fail for the wrong reason, so the test stops here.
    ASSERT_EQ(0, Get_EC3_Parameters()->variant);
    for (const Beta_Case &c : kBetaCases) {
        Steel_Material m = Material(MATERIAL_KIND_EC3, c.grade);
        Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(c.recommended, m.beta_w) << "grade " << c.grade;
    }
}

TEST_F(SteelMaterial, WeldCorrelationFactorUnderAnAnnexVariant) {
    // Installed before the materials are prepared, since the preparation takes the factor by the
    // variant then in force.
    Install_Shipped_Sets(); // "Deutschland" has variant 1
    ASSERT_NE(0, Get_EC3_Parameters()->variant);
    for (const Beta_Case &c : kBetaCases) {
        Steel_Material m = Material(MATERIAL_KIND_EC3, c.grade);
        Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(c.annex, m.beta_w) << "grade " << c.grade;
    }
}

TEST_F(SteelMaterial, ThickKind0PartAsksToCheckTheValues) {
    Steel_Material m = Material(MATERIAL_KIND_EC3, 0);
    // The request to check the values is only a notice: the return stays 0 and fy is the table's
    // 215.
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 100.0, nullptr, 1, "Stirnblech: "));
    EXPECT_DOUBLE_EQ(215.0, m.fy);
    // The string is split after \x81 because a hexadecimal escape takes in every hex digit that
    // follows, and the b and f of the next letters would count as such.
    EXPECT_EQ("Material|Stirnblech: Stahldicke t = 100.0 mm > 80 mm: "
              "Materialparameter \x81"
              "berpr\x81"
              "fen (ggf. vorgeben)",
              test_files::Last_Message_Box("Material"));
    Clear_Platform_Calls();
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 80.05, nullptr, 1, nullptr));
    EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size());
    // Without show_messages nothing is shown either.
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 100.0, nullptr, 0, nullptr));
    EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size());
}

TEST_F(SteelMaterial, NegativeGradeBecomesS235) {
    Steel_Material m = Material(MATERIAL_KIND_EC3, -1);
    // A factor that none of the grades above has, so the 0.8 afterwards shows that it follows the
    // replaced grade.
    m.beta_w = 0.5;
    EXPECT_EQ(1, Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr));
    EXPECT_EQ(0, m.grade);
    EXPECT_EQ(0, m.ec_grade);
    EXPECT_DOUBLE_EQ(235.0, m.fy);
    EXPECT_DOUBLE_EQ(0.8, m.beta_w);

    Steel_Material lib = Material(MATERIAL_KIND_LIBRARY, -4);
    EXPECT_EQ(1, Prepare_Steel_Material(&lib, 10.0, nullptr, 0, nullptr));
    EXPECT_EQ(0, lib.grade);
    EXPECT_DOUBLE_EQ(240.0, lib.fy); // old-standard S235
}

// Tabulated zero strengths (cold-formed hollow sections above 40 mm,
// stainless steels without user values) were taken silently.
TEST_F(SteelMaterial, ZeroTabulatedStrengthIsReported) {
    const struct {
        int kind, grade;
        double t;
    } cases[] = {
        {MATERIAL_KIND_EC3, 24, 50.0},     {MATERIAL_KIND_EC3, 22, 41.0},
        {MATERIAL_KIND_EC3, 27, 10.0},     {MATERIAL_KIND_EC3, 30, 50.0},
        {MATERIAL_KIND_LIBRARY, 12, 10.0}, // beyond the mapped grades
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " grade " << c.grade);
        Clear_Platform_Calls();
        List_File list;
        Steel_Material m = Material(c.kind, c.grade);
        EXPECT_EQ(1, Prepare_Steel_Material(&m, c.t, list.f, 1, "Blech: "));
        EXPECT_DOUBLE_EQ(0.0, m.fy);
        EXPECT_DOUBLE_EQ(0.0, m.fu);
        // The list line wraps the index of f in control characters and ends with the not-ok mark;
        // the message box gets plain fy and no mark.
        std::string line =
            std::string("Blech: Streckgrenze f\xCE\\y\xCEr = 0.0 N/mm\xFD < 1 N/mm\xFD  ") +
            Get_Not_Ok_Mark();
        EXPECT_NE(std::string::npos, list.Text().find(line)) << list.Text();
        EXPECT_EQ("Material|Blech: Streckgrenze fy = 0.0 N/mm\xFD < 1 N/mm\xFD",
                  test_files::Last_Message_Box("Material"));
    }
    // The same grades where the table has values: nothing reported.
    Steel_Material m = Material(MATERIAL_KIND_EC3, 24);
    List_File list;
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 30.0, list.f, 0, nullptr));
    EXPECT_DOUBLE_EQ(420.0, m.fy);
    EXPECT_EQ("", list.Text());
}

TEST_F(SteelMaterial, Kind1FromTheOldStandardTable) {
    Steel_Material m = Material(MATERIAL_KIND_LIBRARY, 3);
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr));
    EXPECT_EQ(2, m.grade); // S450 is not in the table: S355 instead
    EXPECT_EQ(2, m.ec_grade);
    EXPECT_DOUBLE_EQ(360.0, m.fy_40);
    EXPECT_DOUBLE_EQ(335.0, m.fy_80);
    EXPECT_DOUBLE_EQ(335.0, m.fy_over_80);
    EXPECT_DOUBLE_EQ(360.0, m.fy);
    EXPECT_DOUBLE_EQ(490.0, m.fu);
    EXPECT_DOUBLE_EQ(490.0, m.fu_over_80);
    EXPECT_DOUBLE_EQ(0.8, m.beta_w);
    // Library thickness limit 40 mm; at 100 mm the thickness counts as 80.
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 100.0, nullptr, 1, nullptr));
    EXPECT_DOUBLE_EQ(335.0, m.fy);
    // Messages were requested, yet none is shown: this kind counts the thickness as 80 mm, so the
    // notice that kind 0 gives does not arise.
    EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size());
}

TEST_F(SteelMaterial, UserValuesAreCheckedAndBanded) {
    Steel_Material m = User_Material(MATERIAL_KIND_EC3, 300, 299.9995);
    List_File list;
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 10.0, list.f, 0, nullptr));
    EXPECT_DOUBLE_EQ(300.0, m.fu); // within 0.001: raised to f_y
    EXPECT_EQ("", list.Text());

    m = User_Material(MATERIAL_KIND_EC3, 300, 290);
    EXPECT_EQ(1, Prepare_Steel_Material(&m, 10.0, list.f, 1, nullptr));
    // The failing value is reported but kept: fu stays at 290 and is not raised to 300.
    EXPECT_DOUBLE_EQ(290.0, m.fu);
    std::string line =
        std::string("Zugfestigkeit f\xCE\\u\xCEr = 290.0 N/mm\xFD < Streckgrenze f\xCE\\y\xCEr = "
                    "300.0 N/mm\xFD  ") +
        Get_Not_Ok_Mark();
    EXPECT_NE(std::string::npos, list.Text().find(line)) << list.Text();
    EXPECT_EQ("Material|Zugfestigkeit fu = 290.0 N/mm\xFD < Streckgrenze fy = 300.0 "
              "N/mm\xFD",
              test_files::Last_Message_Box("Material"));

    // Bands: kind 0 keeps a thickness above 80.1 mm; kind 1 counts it as 80 mm.
    m = User_Material(MATERIAL_KIND_EC3, 300, 400);
    Prepare_Steel_Material(&m, 100.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(260.0, m.fy);
    EXPECT_DOUBLE_EQ(370.0, m.fu);
    m = User_Material(MATERIAL_KIND_LIBRARY, 300, 400);
    Prepare_Steel_Material(&m, 100.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(280.0, m.fy);
    Prepare_Steel_Material(&m, 50.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(280.0, m.fy);
    // A stainless grade always uses its first band.
    m = User_Material(MATERIAL_KIND_EC3, 300, 400);
    m.grade = 27;
    Prepare_Steel_Material(&m, 100.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(300.0, m.fy);
    // A stainless grade also keeps its own number as ec_grade, where other user values are matched
    // to the nearest tabulated strength.
    EXPECT_EQ(27, m.ec_grade);
    // User values are not overwritten by the table, nor E, beta_w and alpha_T.
    m = User_Material(MATERIAL_KIND_EC3, 300, 400);
    m.beta_w = 0.7;
    m.alpha_T = 1.0;
    m.E = 200000;
    Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(0.7, m.beta_w);
    EXPECT_DOUBLE_EQ(1.0, m.alpha_T);
    // G is still derived, from the user's E: 200000 / 2.6 = 76923.
    EXPECT_DOUBLE_EQ(200000.0 / 2.6, m.G);
}

TEST_F(SteelMaterial, UserValuesFailingChecks) {
    List_File list;
    Steel_Material m = User_Material(MATERIAL_KIND_EC3, 0.5, 360);
    // Both fy and E are now below 1, and the list has to hold both lines, so the first failed
    // check may not end the preparation.
    m.E = 0.5;
    EXPECT_EQ(1, Prepare_Steel_Material(&m, 10.0, list.f, 0, "X: "));
    std::string text = list.Text();
    EXPECT_NE(std::string::npos,
              text.find("X: Streckgrenze f\xCE\\y\xCEr = 0.5 N/mm\xFD < 1 N/mm\xFD  "));
    EXPECT_NE(std::string::npos, text.find("X: E-Modul E = 0.5 N/mm\xFD < 1.0 N/mm\xFD  "));
}

struct Nearest_Case {
    double fy, t;
    int ec_grade;
};

// The derived fy is compared with the strength column for the thickness and the smallest
// difference wins. 270 is 5 from S275 and 35 from S235, hence index 1; on a tie the lower index
// stays.
TEST_F(SteelMaterial, UserValuesGetTheNearestECGrade) {
    const Nearest_Case cases[] = {
        {350, 10, 2}, // S355 is nearest; indices 5, 9, 13 ... tie with it
        {240, 10, 0}, //
        {270, 10, 1}, //
        {440, 10, 3}, // S450
        {450, 10, 3}, // 440 (index 3) and 460 (index 7) are both 10 away: the lower index
        {335, 50, 2}, // the 40-80 mm column
        {10, 50, 22}, // the zero column of 22..25 is nearest
    };
    for (const Nearest_Case &c : cases) {
        Steel_Material m = User_Material(MATERIAL_KIND_EC3, c.fy, 600);
        // The 40 to 80 mm band gets the same strength, so the cases at 50 mm search with c.fy too;
        // fu = 600 keeps the tensile check quiet.
        m.fy_80 = c.fy;
        m.fu_80 = 600;
        Prepare_Steel_Material(&m, c.t, nullptr, 0, nullptr);
        EXPECT_EQ(c.ec_grade, m.ec_grade) << c.fy << " at " << c.t;
    }
}

// Aluminium has one pair for all thicknesses, so the upper bands and the derived values read 260
// and 310, and beta_w becomes 0.
TEST_F(SteelMaterial, Aluminium) {
    Steel_Material m = Material(MATERIAL_KIND_ALUMINIUM, 42);
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 5.0, nullptr, 0, nullptr));
    EXPECT_DOUBLE_EQ(260.0, m.fy);
    EXPECT_DOUBLE_EQ(310.0, m.fu);
    EXPECT_DOUBLE_EQ(260.0, m.fy_over_80);
    EXPECT_DOUBLE_EQ(310.0, m.fu_80);
    EXPECT_DOUBLE_EQ(0.0, m.beta_w);
    EXPECT_DOUBLE_EQ(70000.0, m.E);
    EXPECT_DOUBLE_EQ(70000.0 / 2.6, m.G);
    EXPECT_DOUBLE_EQ(2.3, m.alpha_T);
    EXPECT_EQ(42, m.ec_grade);

    List_File list;
    // The margin is 1 N/mm² for this kind against 0.001 for kind 0: 0.5 short is raised, 1.5 short
    // is reported.
    m = User_Material(MATERIAL_KIND_ALUMINIUM, 200, 199.5);
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 5.0, list.f, 0, nullptr));
    EXPECT_DOUBLE_EQ(200.0, m.fu); // within 1 N/mm²: raised without a report
    m = User_Material(MATERIAL_KIND_ALUMINIUM, 200, 198.5);
    EXPECT_EQ(1, Prepare_Steel_Material(&m, 5.0, list.f, 0, nullptr));
    m = User_Material(MATERIAL_KIND_ALUMINIUM, 0.0, 198.5);
    EXPECT_EQ(1, Prepare_Steel_Material(&m, 5.0, list.f, 0, nullptr));
    std::string text = list.Text();
    EXPECT_NE(
        std::string::npos,
        text.find("Zugfestigkeit f\xCE\\u\xCEr = 198.5 N/mm\xFD < f\xCE\\o\xCEr = 200 N/mm\xFD"));
    EXPECT_NE(std::string::npos,
              text.find("0,2%-Dehngrenze f\xCE\\o\xCEr = 0.0 N/mm\xFD < 1 N/mm\xFD"));
}

// A kind without rules is no error: the return is 0, the strengths and nu stay as they were, and
// ec_grade takes over the grade.
TEST_F(SteelMaterial, OtherKindsDeriveNothing) {
    Steel_Material m = Material(7, 3);
    m.nu = 0.25;
    EXPECT_EQ(0, Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr));
    EXPECT_DOUBLE_EQ(0.0, m.fy);
    EXPECT_DOUBLE_EQ(0.25, m.nu);
    EXPECT_EQ(3, m.ec_grade);
    EXPECT_EQ(0, Prepare_Steel_Material(nullptr, 10.0, nullptr, 0, nullptr));
}

TEST_F(SteelMaterial, NameIsPadded) {
    Steel_Material m = Material(MATERIAL_KIND_EC3, 0);
    std::strcpy(m.name, "Riegel");
    Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
    // 6 letters + 19 blanks = 25, the fixed width of the name.
    EXPECT_EQ("Riegel" + std::string(19, ' '), m.name);
    std::memset(m.name, 'x', sizeof m.name); // unterminated: cut to 25
    Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
    EXPECT_EQ(std::string(25, 'x'), m.name);
}

TEST_F(SteelMaterial, CopyCompareAndThickness) {
    Steel_Material a;
    Reset_Steel_Material(&a);
    Steel_Material b;
    Copy_Steel_Material(&a, &b);
    EXPECT_EQ(1, Compare_Steel_Material(&a, &b));
    Copy_Steel_Material(nullptr, &b);
    EXPECT_DOUBLE_EQ(0.0, b.fy); // initialised only
    Copy_Steel_Material(&a, &b);

    // 1 means equal here. The first step of 0.01 is within the tolerance, the second, 0.02 in all,
    // is not.
    b.fy += 0.01;
    EXPECT_EQ(1, Compare_Steel_Material(&a, &b));
    b.fy += 0.01;
    EXPECT_EQ(0, Compare_Steel_Material(&a, &b));
    Copy_Steel_Material(&a, &b);
    std::strcpy(b.name, "anders");
    b.ec_grade = 9;
    EXPECT_EQ(1, Compare_Steel_Material(&a, &b)); // name and ec_grade are not compared
    b.fy_80 = 100;                                // band values count only with user values
    EXPECT_EQ(1, Compare_Steel_Material(&a, &b));
    a.user_values = b.user_values = 1;
    EXPECT_EQ(0, Compare_Steel_Material(&a, &b));
    EXPECT_EQ(0, Compare_Steel_Material(&a, nullptr));

    Steel_Material c;
    Reset_Steel_Material(&a);
    // Around the limits: 40.0009 still gives the first band, 80.0 the second and 80.001 already
    // the third.
    Set_Steel_Material_For_Thickness(&a, &c, 40.0009);
    EXPECT_DOUBLE_EQ(235.0, c.fy);
    Set_Steel_Material_For_Thickness(&a, &c, 80.0);
    EXPECT_DOUBLE_EQ(215.0, c.fy);
    // Reset leaves the third band at 215 and 360 like the second, so it needs a pair of its own
    // before the limit at 80 can be seen.
    a.fy_over_80 = 195;
    a.fu_over_80 = 350;
    Set_Steel_Material_For_Thickness(&a, &c, 80.001);
    EXPECT_DOUBLE_EQ(195.0, c.fy);
    EXPECT_DOUBLE_EQ(350.0, c.fu);
}

// Component records are filled from copies and then compared byte for byte by the result
// memories: a copy must be its source in every byte, whatever the target held before, and the
// thickness band may change nothing but f_y and f_u.
TEST_F(SteelMaterial, CopyIsTheSourceByteForByte) {
    Steel_Material a;
    // The fill reaches the padding, which belongs to no field, so a copy made field by field could
    // fail the comparison.
    std::memset(static_cast<void *>(&a), 0xa5, sizeof a); // padding too
    a.grade = 7;
    std::strcpy(a.name, "Blech");
    a.user_values = 1;
    a.fy_40 = 355.0, a.fu_40 = 490.0, a.fy_80 = 335.0, a.fu_80 = 470.0;
    a.fy_over_80 = 315.0, a.fu_over_80 = 450.0;
    a.E = 205000.0, a.beta_w = 0.9, a.ec_grade = 5, a.kind = MATERIAL_KIND_LIBRARY;
    a.fy = 1.5, a.fu = 2.5, a.G = 79000.0, a.nu = 0.28, a.alpha_T = 1.1;
    Steel_Material b;
    std::memset(static_cast<void *>(&b), 0x3c, sizeof b);
    Copy_Steel_Material(&a, &b);
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));

    const struct {
        double t, fy, fu;
    } bands[] = {{12.0, 355.0, 490.0}, {40.0, 355.0, 490.0}, {60.0, 335.0, 470.0},
                 {80.0, 335.0, 470.0}, {120.0, 315.0, 450.0}};
    for (const auto &band : bands) {
        Steel_Material c;
        std::memset(static_cast<void *>(&c), 0x3c, sizeof c);
        Set_Steel_Material_For_Thickness(&a, &c, band.t);
        EXPECT_EQ(band.fy, c.fy) << band.t;
        EXPECT_EQ(band.fu, c.fu) << band.t;
        // fy and fu are set back to the source's values because they alone may differ; after that
        // the whole record has to match byte for byte.
        c.fy = a.fy;
        c.fu = a.fu;
        EXPECT_EQ(0, std::memcmp(&a, &c, sizeof a)) << band.t;
    }
}

// The version-2 text form of a reset S235 material.
const char kResetS235Text[] =
    " 2\n"
    " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
    " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
    " ~~~~~~~~~~~~~~~~~~~~~~~~~\n";

// Writing, reading and writing again has to give the same text, so nothing that the format holds
// is lost or rounded further by a second pass.
TEST_F(SteelMaterial, WriteReadWriteGivesTheSameText) {
    Steel_Material m;
    Reset_Steel_Material(&m);
    FILE *f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Material(f, &m));
    EXPECT_EQ(kResetS235Text, Text_Of(f));
    // A stream opened for update needs a reposition between writing and reading; rewind also puts
    // the reader at the version number.
    rewind(f);
    Steel_Material back;
    Init_Steel_Material(&back);
    back.fy = 99; // replaced by the preparation after reading
    EXPECT_EQ(0, Read_Steel_Material(f, &back));
    EXPECT_EQ(1, Compare_Steel_Material(&m, &back));
    fclose(f);

    // A fully populated record with user values and a name with a blank.
    Steel_Material u = User_Material(MATERIAL_KIND_LIBRARY, 301.5, 402.25);
    u.grade = 5;
    u.beta_w = 0.77;
    u.E = 205000;
    u.alpha_T = 1.1;
    std::strcpy(u.name, "A B");
    // The reader prepares the record it fills, so this one is prepared as well; otherwise derived
    // values such as fy would differ in the comparison. Thickness 0 falls into the first band.
    Prepare_Steel_Material(&u, 0.0, nullptr, 0, nullptr);
    f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Material(f, &u));
    std::string first = Text_Of(f);
    // The name is read as a single word, so blanks are written as tildes: A~B plus 22 tildes is 25
    // characters.
    EXPECT_NE(std::string::npos, first.find(" A~B" + std::string(22, '~') + "\n"));
    rewind(f);
    // The kind is not in the text and has to be set before reading; otherwise the values would be
    // prepared by the rules of kind 0.
    Steel_Material v = Material(MATERIAL_KIND_LIBRARY, 0);
    EXPECT_EQ(0, Read_Steel_Material(f, &v));
    fclose(f);
    EXPECT_EQ(1, Compare_Steel_Material(&u, &v));
    EXPECT_EQ("A B" + std::string(22, ' '), v.name);
    f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Material(f, &v));
    EXPECT_EQ(first, Text_Of(f));
    fclose(f);
}

TEST_F(SteelMaterial, EmptyNameIsWrittenAsAWord) {
    Steel_Material m;
    Reset_Steel_Material(&m);
    // An empty name has to leave a word in the text, because the reader refuses a version 2 record
    // without one; it comes back as 25 blanks.
    m.name[0] = '\0';
    FILE *f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Material(f, &m));
    rewind(f);
    Steel_Material back;
    Init_Steel_Material(&back);
    EXPECT_EQ(0, Read_Steel_Material(f, &back));
    EXPECT_EQ(std::string(25, ' '), back.name);
    fclose(f);
}

TEST_F(SteelMaterial, OlderVersions) {
    // Version 0: one pair of strengths for every band, no name.
    FILE *f = Stream_Of(" 0\n 0 1 300.0 420.0 0.85 210000 0.3 80000 1.2\n");
    Steel_Material m = Material(MATERIAL_KIND_EC3, 0);
    // Version 0 has no name, so the one already in the record survives the reading and is padded.
    std::strcpy(m.name, "alt");
    EXPECT_EQ(0, Read_Steel_Material(f, &m));
    fclose(f);
    EXPECT_EQ(1, m.user_values);
    EXPECT_DOUBLE_EQ(300.0, m.fy_80);
    EXPECT_DOUBLE_EQ(420.0, m.fu_over_80);
    EXPECT_DOUBLE_EQ(0.85, m.beta_w);
    EXPECT_EQ("alt" + std::string(22, ' '), m.name);
    // Version 1: six band values, no name.
    f = Stream_Of(" 1\n 2 0 0 0 0.9 210000 0.3 80000 1.2 1 2 3 4 5 6\n next");
    m = Material(MATERIAL_KIND_EC3, 0);
    EXPECT_EQ(0, Read_Steel_Material(f, &m));
    char rest[8];
    EXPECT_EQ(1, fscanf(f, "%7s", rest));
    EXPECT_STREQ("next", rest); // nothing beyond the record was read
    fclose(f);
    EXPECT_EQ(2, m.grade);
    // user_values is 0 in this text, so the band values 1 to 6 give no strength and grade 2 in its
    // first band yields 355.
    EXPECT_DOUBLE_EQ(355.0, m.fy); // prepared from the table
}

TEST_F(SteelMaterial, MalformedTextForms) {
    Refresh_Mode = 1; // no message box for the newer version
    const struct {
        const char *text;
        const char *what;
    } cases[] = {
        {"", "no version"},
        {" x", "version not a number"},
        {" 3\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3 4 5 6\n abc\n", "newer version"},
        {" 2\n 0 0 0 0", "short header"},
        {" 2\n 0 0 0 0 0.8 210000 0.3", "short constants"},
        {" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3", "short bands"},
        {" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3 4 5 6\n", "missing name"},
        // The name word was read without a width.
        {" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3 4 5 6\n abcdefghijklmnopqrstuvwxyz\n",
         "name of 26 characters"},
        // Values that are no finite numbers would reach every resistance of the part.
        {" 0\n 0 1 nan 420.0 0.85 210000 0.3 80000 1.2\n", "version 0 strength not a number"},
        {" 2\n 0 0 0 0 0.8 inf 0.3 80000 1.2 1 2 3 4 5 6\n abc\n", "infinite modulus"},
        {" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 -INFINITY 4 5 6\n abc\n",
         "infinite band strength"},
        {" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3 4 5 1e400\n abc\n",
         "band strength beyond a double"},
    };
    // The scanf family accepts nan, inf and infinity as numbers, so counting the converted values
    // does not catch them; they have to be tested for being finite. Each case starts from an
    // initialised record.
    for (const auto &c : cases) {
        FILE *f = Stream_Of(c.text);
        Steel_Material m;
        Init_Steel_Material(&m);
        EXPECT_EQ(1, Read_Steel_Material(f, &m)) << c.what;
        fclose(f);
    }
    // The longest name that fits: 25 letters are read whole, while the 26 letters in the table
    // above are refused.
    FILE *f = Stream_Of(" 2\n 0 0 0 0 0.8 210000 0.3 80000 1.2 1 2 3 4 5 6\n "
                        "abcdefghijklmnopqrstuvwxy\n");
    Steel_Material m;
    Init_Steel_Material(&m);
    EXPECT_EQ(0, Read_Steel_Material(f, &m)) << "name of 25 characters";
    EXPECT_STREQ("abcdefghijklmnopqrstuvwxy", m.name);
    fclose(f);
    // A missing stream is reported by 1, in contrast to the null record that preparation and
    // initialisation accept with 0.
    EXPECT_EQ(1, Read_Steel_Material(nullptr, &m));
    EXPECT_EQ(1, Write_Steel_Material(nullptr, &m));
}

} // namespace
