// Masks stored by hand in the text form: read, searched and listed like masks built in
// memory.
#include "section/mask_io.h"
#include "section/mask_laws.h"
#include "section/mask_limit.h"
#include "section/mask_state.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The mask settings are global, so they are reset before and after each test.
class Mask_Files : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    void TearDown() override { Reset_Mask_Settings(); }
};

// The caller owns the mask and must delete it. A missing file is reported with EXPECT, because
// ASSERT cannot be used in a function that returns a value; the null result then stops the test at
// its own ASSERT_NE.
Cross_Section_Mask *Read_Data(const char *name) {
    const std::string path = std::string(STAHL_TEST_DATA) + "/" + name;
    FILE *f = fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    if (!f)
        return nullptr;
    Cross_Section_Mask *mask = Read_Mask(f);
    fclose(f);
    return mask;
}

// Adds a b x h rectangle centred at the origin, its corners counter-clockwise. It uses node and
// edge numbers 1 to 4 and group number 1, so Concrete_In_Memory goes on with node 5 and group 2.
Mask_Group *Rectangle(Cross_Section_Mask *mask, Stress_Strain_Line *line, double b, double h) {
    Mask_Group *g = New_Mask_Area(1, line);
    const double yz[4][2] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
    Mask_Node *n[4];
    for (int i = 0; i < 4; i++) {
        n[i] = New_Mask_Node(i + 1, yz[i][0], yz[i][1]);
        Add_Mask_Node(mask, n[i]);
    }
    for (int i = 0; i < 4; i++) {
        // The modulo closes the outline: the last edge runs from n[3] back to n[0].
        Mask_Edge *e = New_Mask_Edge(i + 1, n[i], n[(i + 1) % 4], 0);
        Add_Mask_Edge(mask, e);
        Add_Group_Edge(g, e);
    }
    Add_Mask_Group(mask, g);
    return g;
}

Cross_Section_Mask *Steel_In_Memory() {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "S235", &p);
    Add_Mask_Material(mask, line);
    Rectangle(mask, line, 0.1, 0.2);
    return mask;
}

Cross_Section_Mask *Concrete_In_Memory() {
    Cross_Section_Mask *mask = New_Mask(2, 0);
    // Duplicates go into the mask, so it does not share the named lines that the lookup returns.
    Stress_Strain_Line *c = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("C30/37"));
    Stress_Strain_Line *s =
        Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("BSt 500 S"));
    Add_Mask_Material(mask, c);
    Add_Mask_Material(mask, s);
    Rectangle(mask, c, 0.3, 0.5);
    Mask_Group *bars = New_Mask_Point_Group(2, s);
    // Each bar lies 0.05 m inside both nearest edges: 0.15 - 0.1 and 0.25 - 0.2.
    const double at[4][2] = {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}};
    for (int i = 0; i < 4; i++) {
        Mask_Node *n = New_Mask_Node(5 + i, at[i][0], at[i][1]);
        Add_Mask_Node(mask, n);
        // Area in m^2 of a bar of 20 mm diameter: pi * 0.01^2.
        Add_Group_Point(bars, n, 0.000314159);
    }
    Add_Mask_Group(mask, bars);
    return mask;
}

struct Load_Case {
    double F[4];
};

// Rounded for the listing; adding 0 turns a negative zero into 0.
double Rounded(double v, double unit) {
    // For example, -0.0004 with unit 0.001 rounds to -0, which would be printed as "-0.000" and
    // upset the golden comparison.
    return std::round(v / unit) * unit + 0.;
}

// Dump of the mask, then one line per load: load factor and limit plane (eps0, ky, kz).
std::string Listing(Cross_Section_Mask *mask, const Load_Case *loads, int n, double *factors) {
    // The load factors are a second result, stored while the text is written; factors must have
    // room for n values.
    return test_files::Written([&](FILE *f) {
        Dump_Mask(f, mask);
        for (int i = 0; i < n; i++) {
            Mask_Limit_Result r = {};
            const int ok = Calc_Mask_Limit_State(mask, loads[i].F, 1., nullptr, &r, 0);
            factors[i] = r.load_factor;
            fprintf(f, " Last (%g, %g, %g, %g): %s, Faktor %.3f, Ebene (%.3f, %.2f, %.2f)\n",
                    loads[i].F[0], loads[i].F[1], loads[i].F[2], loads[i].F[3],
                    ok ? "gefunden" : "nicht gefunden", r.load_factor, Rounded(r.plane.eps0, 0.001),
                    Rounded(r.plane.kappa * cos(r.plane.theta), 0.01),
                    Rounded(r.plane.kappa * sin(r.plane.theta), 0.01));
        }
    });
}

TEST_F(Mask_Files, Steel_Rectangle_From_Its_File) {
    Cross_Section_Mask *read = Read_Data("steel_rectangle.msk");
    ASSERT_NE(read, nullptr);
    Cross_Section_Mask *built = Steel_In_Memory();
    // The second load lies on the plastic limit. The full section carries N = 0.1 * 0.2 * 235000 =
    // 4700 kN and M = 0.1 * 0.2^2 / 4 * 235000 = 235 kNm. At half of N the moment left is (1 -
    // 0.5^2) * 235 = 176.25 kNm, hence the load factor 1 expected below.
    const Load_Case loads[] = {{{0, 1, 0, 0}}, {{2350, 176.25, 0, 0}}, {{0, 0, -1, 0}}};
    double from_file[3], in_memory[3];
    test_files::Expect_Golden("steel_rectangle_listing.txt", Listing(read, loads, 3, from_file));
    // Called only to fill in_memory; its text is dropped, as the golden file is compared with the
    // mask that was read.
    Listing(built, loads, 3, in_memory);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(from_file[i], in_memory[i], 1e-6 * fabs(in_memory[i])) << i;
    EXPECT_NEAR(in_memory[1], 1., 0.0005);
    Delete_Mask(read);
    Delete_Mask(built);
}

TEST_F(Mask_Files, Reinforced_Concrete_From_Its_File) {
    Cross_Section_Mask *read = Read_Data("rc_rectangle.msk");
    ASSERT_NE(read, nullptr);
    Cross_Section_Mask *built = Concrete_In_Memory();
    // Compression is negative. The first load is a unit force, so its load factor is the squash
    // load itself in kN.
    const Load_Case loads[] = {{{-1, 0, 0, 0}}, {{-1000, 200, 0, 0}}, {{-500, 100, 40, 0}}};
    double from_file[3], in_memory[3];
    test_files::Expect_Golden("rc_rectangle_listing.txt", Listing(read, loads, 3, from_file));
    Listing(built, loads, 3, in_memory);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(from_file[i], in_memory[i], 1e-9 * fabs(in_memory[i])) << i;
    // Uniform compression at eps_c2 = -2 mm/m: the whole concrete at fcd, the bars at
    // 2 / 2.381 of the steel strength.
    const double squash = 17500. * 0.15 + 4 * 0.000314159 * 500000. * 2. / 2.381;
    // The concrete gives 2625 kN and the bars about 528 kN, together about 3153 kN; the tolerance
    // is about 1.6 kN.
    EXPECT_NEAR(in_memory[0], squash, 0.0005 * squash);
    Delete_Mask(read);
    Delete_Mask(built);
}

} // namespace
