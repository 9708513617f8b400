// Golden files of the material prints live in tests/material/data (code page 850).
// Regenerate them after a reviewed change with
//   STAHL_REGEN_GOLDEN=1 build/<dir>/material_test --gtest_filter='MaterialPrint*'
// and read the diff (iconv -f cp850) before committing.
#include "material/material_print.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/test_files.h"

#include "nad_test_env.h"
#include "oli/paragraph.h"

namespace {

// Runs the prints into a fresh list with the default paragraph format and
// returns everything written, the last paragraph closed.
std::string Printed(const std::function<void(FILE *)> &prints) {
    // The paragraph state lives outside the list, as this call without a file shows. A paragraph
    // left open by an earlier test is therefore ended, and the format reset, before the new list
    // exists; otherwise the output could depend on the order of the tests.
    Close_Oli_Paragraph(nullptr);
    Reset_Oli_Paragraph_Format();
    FILE *list = tmpfile();
    prints(list);
    // Has to come before Text_Of, or whatever closing the last paragraph writes would be missing
    // from the returned text.
    Close_Oli_Paragraph(list);
    std::string text = Text_Of(list);
    fclose(list);
    return text;
}

using test_files::Expect_Golden;

// Builds steels and plates ready for printing. Material and User_Steel both end with
// Prepare_Steel_Material, so a test that changes the kind, grade or strengths afterwards prepares
// the record again before it prints.
class MaterialPrint : public Nad_Environment {
  protected:
    static Steel_Material Material(int kind, int grade, const char *name = "") {
        Steel_Material m;
        Init_Steel_Material(&m);
        m.kind = kind;
        m.grade = grade;
        std::strcpy(m.name, name);
        Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
        return m;
    }
    // Sets user_values so that the strengths come from these fields. The three bands differ in
    // both values, 300/420, 280/410 and 260/400, so a swapped or repeated band shows in the
    // printed text.
    static Steel_Material User_Steel(const char *name) {
        Steel_Material m;
        Init_Steel_Material(&m);
        m.user_values = 1;
        m.fy_40 = 300;
        m.fu_40 = 420;
        m.fy_80 = 280;
        m.fu_80 = 410;
        m.fy_over_80 = 260;
        m.fu_over_80 = 400;
        m.beta_w = 0.85;
        std::strcpy(m.name, name);
        Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
        return m;
    }
    static Steel_Plate Plate(const Steel_Material &m, double t, double b, double l) {
        Steel_Plate p;
        // Initialise first, then fill: the assignments below replace the defaults, and the plate
        // gets its own copy of the prepared material.
        Init_Steel_Plate(&p);
        p.material = m;
        p.t = t;
        p.b = b;
        p.l = l;
        return p;
    }
};

// The prints share one list, so their order is part of the golden file. They vary the bit mask,
// the flag after it and the index string over table, user, stainless and library steels.
TEST_F(MaterialPrint, SteelMaterials) {
    std::string text = Printed([](FILE *list) {
        Steel_Material s235 = Material(MATERIAL_KIND_EC3, 0);
        Print_Material_Parameters(&s235, list, 0, 0, "");
        Steel_Material s355 = Material(MATERIAL_KIND_EC3, 2, "Riegel");
        Print_Material_Parameters(&s355, list, 0x86, 1, "p");
        Steel_Material user = User_Steel("Kopfplatte");
        Print_Material_Parameters(&user, list, 0x06, 0, "1");
        Steel_Material one = User_Steel("X"); // one character: no name shown
        Print_Material_Parameters(&one, list, 0, 0, "");
        Steel_Material stainless = Material(MATERIAL_KIND_EC3, 26, "1.4301");
        // Switched on just for the preparation, so that 210 and 520 are taken from the fields. It
        // goes back to 0 after Prepare_Steel_Material, not before, or the two values would not
        // count as the user's.
        stainless.user_values = 1;
        stainless.fy_40 = 210;
        stainless.fu_40 = 520;
        Prepare_Steel_Material(&stainless, 10.0, nullptr, 0, nullptr);
        stainless.user_values = 0; // as a tabulated stainless grade prints
        Print_Material_Parameters(&stainless, list, 0x04, 1, "");
        Steel_Material library = Material(MATERIAL_KIND_LIBRARY, 1);
        Print_Material_Parameters(&library, list, 0x02, 1, "st");
    });
    Expect_Golden("material_print_steel.txt", text);
}

TEST_F(MaterialPrint, ThicknessBands) {
    std::string text = Printed([](FILE *list) {
        Steel_Material s355 = Material(MATERIAL_KIND_EC3, 2);
        Print_Material_Thickness_Bands(&s355, list, 0x06, 1, "f");
        Steel_Material library = Material(MATERIAL_KIND_LIBRARY, 2);
        Print_Material_Thickness_Bands(&library, list, 0, 1, "");
        Steel_Material user = User_Steel("Stirnblech");
        Print_Material_Thickness_Bands(&user, list, 0x02, 0, "");
        Steel_Material stainless = User_Steel("1.4401");
        // User_Steel has already prepared the record under its initial grade, so after this change
        // it is prepared once more to bring the derived values in line with grade 27.
        stainless.grade = 27;
        Prepare_Steel_Material(&stainless, 10.0, nullptr, 0, nullptr);
        Print_Material_Thickness_Bands(&stainless, list, 0, 0, "");
        Steel_Material s235 = Material(MATERIAL_KIND_EC3, 0);
        Print_Material_Thickness_Bands(&s235, list, 0, 0, ""); // grade only
    });
    Expect_Golden("material_print_bands.txt", text);
}

// A library steel with user values and a negative grade has no table row: its
// own three bands are printed, not the derived pair three times.
TEST_F(MaterialPrint, ThicknessBandsOfALibrarySteelWithoutTableRow) {
    std::string text = Printed([](FILE *list) {
        Steel_Material m = User_Steel("Laschen");
        m.kind = MATERIAL_KIND_LIBRARY;
        m.grade = -1;
        Prepare_Steel_Material(&m, 10.0, nullptr, 0, nullptr);
        Print_Material_Thickness_Bands(&m, list, 0, 0, "");
    });
    // The literal is split after \xF3 because a hex escape takes in as many hex digits as follow
    // it: joined, the 40 and 80 of the thicknesses would become part of the character.
    EXPECT_NE(std::string::npos, text.find("char. Streckgrenze f\xCE\\y,t\xF3"
                                           "40mm\xCEr = 300.0 N/mm\xFD,  "
                                           "f\xCE\\y,t\xF3"
                                           "80mm\xCEr = 280.0 N/mm\xFD,  "
                                           "f\xCE\\y,t>80mm\xCEr = 260.0 N/mm\xFD\n"))
        << text;
    // A search of its own, so the test pins the three tensile strengths but not where they stand
    // relative to the yield strengths.
    EXPECT_NE(std::string::npos, text.find("char. Zugfestigkeit f\xCE\\u,t\xF3"
                                           "40mm\xCEr = 420.0 N/mm\xFD,  "
                                           "f\xCE\\u,t\xF3"
                                           "80mm\xCEr = 410.0 N/mm\xFD,  "
                                           "f\xCE\\u,t>80mm\xCEr = 400.0 N/mm\xFD\n"))
        << text;
}

TEST_F(MaterialPrint, Aluminium) {
    std::string text = Printed([](FILE *list) {
        Steel_Material alloy = Material(MATERIAL_KIND_ALUMINIUM, 42, "Gurt");
        Print_Material_Parameters(&alloy, list, 0x84, 1, "1");
        Print_Material_Parameters(&alloy, list, 0, 0, "");
        Steel_Material user = Material(MATERIAL_KIND_ALUMINIUM, 0, "AW-6060");
        user.user_values = 1;
        // Unlike User_Steel, this fills just the first band and E; the 80 mm bands are not set
        // here. The second preparation runs with 5.0 instead of the 10.0 used in Material.
        user.fy_40 = 150;
        user.fu_40 = 190;
        user.E = 70000;
        Prepare_Steel_Material(&user, 5.0, nullptr, 0, nullptr);
        Print_Material_Thickness_Bands(&user, list, 0x04, 0, "");
    });
    Expect_Golden("material_print_aluminium.txt", text);
}

TEST_F(MaterialPrint, Plates) {
    std::string line = Printed([](FILE *list) {
        // The mask 0x61 is 0x40 + 0x20 + 0x01. Bit 0x01 brings the material, as the print with
        // 0x01 alone further down shows, and the other two bring thickness and breadth.
        Steel_Plate p = Plate(Material(MATERIAL_KIND_EC3, 0), 10, 100, 200);
        EXPECT_EQ(0, Print_Steel_Plate(&p, list, 0x61, 0, ""));
    });
    // One line: thickness, breadth and grade, separated by a comma and two blanks.
    EXPECT_NE(std::string::npos,
              line.find("Dicke t\xCE\\\xCEr = 10.0 mm,  Breite b\xCE\\\xCEr = 100.0 mm,  "
                        "Stahlg\x81te S235\n"))
        << line;

    std::string text = Printed([](FILE *list) {
        Steel_Plate p = Plate(Material(MATERIAL_KIND_EC3, 2, "Steife"), 12, 150, 300);
        Print_Steel_Plate(&p, list, 0x61, 0, "s");
        Print_Steel_Plate(&p, list, 0x77, 1, "s");
        Print_Steel_Plate(&p, list, 0x30, 0, "");
        Steel_Plate user = Plate(User_Steel("Futter"), 20, 0, 0);
        Print_Steel_Plate(&user, list, 0x41, 0, "");
        Print_Steel_Plate(&user, list, 0x01, 0, ""); // the material alone
    });
    Expect_Golden("material_print_plates.txt", text);

    Steel_Plate p = Plate(Material(MATERIAL_KIND_EC3, 0), 10, 100, 200);
    // An empty mask selects nothing: the list stays empty and the result is 1, where a print that
    // wrote its line returned 0.
    EXPECT_EQ("",
              Printed([&](FILE *list) { EXPECT_EQ(1, Print_Steel_Plate(&p, list, 0, 1, "")); }));
    // A null list or a null plate is accepted and also gives 0, so 0 alone does not prove that
    // something was written.
    EXPECT_EQ(0, Print_Steel_Plate(&p, nullptr, 0x61, 1, ""));
    EXPECT_EQ(0, Print_Steel_Plate(nullptr, nullptr, 0x61, 1, ""));
}

TEST_F(MaterialPrint, ShearResistanceOfAPlate) {
    double V_Rd = 0;
    std::string text = Printed([&](FILE *list) {
        // Printed runs the lambda before it returns, so V_Rd, captured by reference, holds the
        // result when it is checked below.
        V_Rd = Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, list, 2, "h");
        Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, list, 1, "b");
        Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, list, 0, "xx");
        // A partial factor of 0 leaves its check out, here that of the gross section; the call
        // also shows that the index string may be null.
        Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 1.25, list, 2, nullptr);
        Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 0.0, list, 2, "l");
    });
    // Net section: 10 · 150 · 360 / √3 / 1.25 = 249415.3 N. Gross section: 10 · 200 · 235 / √3 /
    // 1.0 = 271354.6 N. The smaller one is returned.
    EXPECT_NEAR(249415.3, V_Rd, 0.05); // the net section governs
    // With the second factor 0 the net section drops out and the gross value is left. Without a
    // list the function still calculates and returns its result.
    EXPECT_NEAR(271354.6,
                Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 0.0, nullptr, 2, "h"),
                0.05);
    // With both factors 0 no check remains, and the result is 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(0.0,
                     Print_Plate_Shear_Resistance(235, 360, 10, 200, 150, 0, 0, nullptr, 2, "h"));
    Expect_Golden("material_print_shear.txt", text);
}

TEST_F(MaterialPrint, TensionAndTorsionResistanceOfAPlate) {
    double N_u = 0, N_pl = 0, M_Rd = 0;
    std::string text = Printed([&](FILE *list) {
        Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, list, 0);
        Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, list, 1);
        Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, list, 2);
        // Each of these two calls switches off one check by its factor 0, so N_u is the net
        // section alone and N_pl the gross section alone.
        N_u = Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.0, 1.25, list, 2);
        N_pl = Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 0.0, list, 2);
        Print_Plate_Tension_Resistance(235, 360, 10, 100, 78, 0.0, 0.0, list, 2); // nothing
        M_Rd = Print_Plate_Torsion_Resistance(235, 10, 120, 1.0, list, 2, "h");
        Print_Plate_Torsion_Resistance(235, 10, 120, 1.0, list, 0, "h"); // nothing
    });
    // The net width 78 times 10 gives 780 mm², so N_u is 202176 N, the 202.18 kN searched for in
    // the text below. The gross section gives 10 · 100 · 235 = 235000 N.
    EXPECT_NEAR(0.9 * 360 * 780 / 1.25, N_u, 1e-9);
    EXPECT_NEAR(235000.0, N_pl, 1e-9);
    // W_t = 10 · 120² / 6 = 24000 mm³ times 235/√3.
    EXPECT_NEAR(24000 * 235 / std::sqrt(3.0), M_Rd, 1e-6);
    EXPECT_DOUBLE_EQ(0.0, Print_Plate_Torsion_Resistance(235, 10, 120, 0.0, nullptr, 2, "h"));
    Expect_Golden("material_print_tension.txt", text);
    // With gamma_M0 = 0 only the net-section line, labelled gamma_Mu.
    EXPECT_NE(std::string::npos, text.find("/ \xC0\xCE\\Mu\xCEr = 202.18 kN,  "));
}

TEST_F(MaterialPrint, SmallFormulas) {
    // The product is divided by the second argument and by √3: 200 / 2 / √3 is about 57.74.
    EXPECT_NEAR(100.0 / std::sqrt(3.0), Calc_Shear_From_Product(200, 2), 1e-12);
    EXPECT_DOUBLE_EQ(2.5, Divide_By_Factor(5, 2));
}

} // namespace
