/*
 * Checks how material laws are made from given parameters or from the table of named lines, and
 * which stress and tangent they return. Parameters come first; Build_Material_Law turns them into
 * strain segments, and Evaluate_Material_Law answers from the segment a strain falls into. A
 * change of parameters or options therefore needs a new build before the next evaluation.
 * Compression is negative and strains are in mm/m. Links between lines are tracked by reference
 * counts on the linked line.
 */
#include "section/mask_laws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The law must have been built. The return value is not looked at and the outputs start at 0, so a
// strain in an empty segment reads as stress 0.
double Stress_At(const Stress_Strain_Line *line, double eps) {
    double sigma = 0., et = 0.;
    Evaluate_Material_Law(&line->law, eps, &sigma, &et);
    return sigma;
}

double Tangent_At(const Stress_Strain_Line *line, double eps) {
    double sigma = 0., et = 0.;
    Evaluate_Material_Law(&line->law, eps, &sigma, &et);
    return et;
}

// Works on a duplicate, since the line found belongs to the table; the caller deletes the result.
Stress_Strain_Line *Prepared_Named(const char *name, const Law_Options *options = nullptr) {
    Stress_Strain_Line *line = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line(name));
    EXPECT_NE(line, nullptr);
    EXPECT_EQ(Build_Material_Law(line, options), 1);
    return line;
}

TEST(Stress_Strain_Line, Bilinear_Steel_Parameters) {
    struct Case {
        double E, fy, eu, slope;
        double betaD, epsD, epsu, steigung;
    };
    // ey = 1000 fy / E; a limit strain too small for the strength raises E.
    const Case cases[] = {
        {210000, 235, 0, 0, 235000, -1.1190476190476, 150, 0},
        {210000, 235, -3, 0, 235000, -1.1190476190476, 150, 0},
        {300000, 400, 1, 0, 400000, -1, 1, 0},
        {500000, 400, 1, 0, 400000, -0.8, 1, 0},
        {210000, 235, 0, 1e9, 0, 0, 150, 0.9999 * 210000},
        {210000, 235, 0, -5, 235000, -1.1190476190476, 150, 0},
    };
    for (const Case &c : cases) {
        Stress_Strain_Parameters p;
        ASSERT_EQ(Make_Bilinear_Steel_Parameters(c.E, c.fy, c.eu, c.slope, &p), 1);
        EXPECT_NEAR(p.epsu, c.epsu, 1e-12);
        EXPECT_NEAR(p.steigung, c.steigung, 1e-6);
        EXPECT_EQ(p.epsZ, -p.epsD);
        EXPECT_EQ(p.betaZ, p.betaD);
        EXPECT_EQ(p.exponent, 1.);
        EXPECT_EQ(p.epsV, 0.);
        // A betaD of 0 in the table marks the case with the limited slope, whose strength is
        // checked after the loop.
        if (c.betaD != 0.) {
            EXPECT_NEAR(p.betaD, c.betaD, 1e-6);
            EXPECT_NEAR(p.epsD, c.epsD, 1e-10);
        }
    }
    // Hardening limited to 0.9999 E: ey = (B - eu L)/(E - L), the line through (eu, B).
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 1e9, &p);
    EXPECT_NEAR(p.betaD + (150 - p.epsZ) * p.steigung, 235000, 1e-6);
    EXPECT_EQ(Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, nullptr), 0);
}

TEST(Stress_Strain_Line, Named_Lines) {
    struct Case {
        const char *name;
        int number;
        unsigned type;
        double beta, epsu;
    };
    // Named lines carry negative numbers. The limit strain is negative for concrete and positive
    // for steel; BSt 500 S and BSt 500 SB share type and strength but end at 5 and 25.
    const Case cases[] = {
        {"B15", -15, 0x8001, 10500, -3.5},          {"C30/37", -3037, 0x8001, 17500, -3.5},
        {"C100/115", -100115, 0x8001, 30000, -2.2}, {"BSt 500 S", -500, 0x8002, 500000, 5},
        {"BSt 500 SB", -5002, 0x8002, 500000, 25},  {"BSt 220/340", -220, 0x8002, 220000, 5},
    };
    for (const Case &c : cases) {
        const Stress_Strain_Line *line = Find_Named_Stress_Strain_Line(c.name);
        ASSERT_NE(line, nullptr) << c.name;
        EXPECT_EQ(Get_Element_Number(line), c.number);
        EXPECT_EQ(Get_Element_References(line), 1);
        EXPECT_EQ(line->type_word, c.type);
        EXPECT_EQ(line->p.betaD, c.beta);
        EXPECT_EQ(line->p.betaZ, c.beta);
        EXPECT_EQ(line->p.epsu, c.epsu);
    }
    EXPECT_EQ(Find_Named_Stress_Strain_Line("C30/38"), nullptr);
    EXPECT_EQ(Find_Named_Stress_Strain_Line("c30/37"), nullptr);
    EXPECT_EQ(Find_Named_Stress_Strain_Line(nullptr), nullptr);
}

TEST(Stress_Strain_Line, Concrete_Law) {
    Stress_Strain_Line *line = Prepared_Named("C30/37");
    // The bounds -2 and 0 split the strains into full strength, parabola and no tension. Strain 0
    // still belongs to the parabola, which is why the tangent there is not 0.
    ASSERT_EQ(line->law.count, 3);
    EXPECT_EQ(line->law.segments[0].kind, LAW_CONSTANT);
    EXPECT_EQ(line->law.segments[0].upper, -2.);
    EXPECT_EQ(line->law.segments[1].kind, LAW_PARABOLA);
    EXPECT_EQ(line->law.segments[1].upper, 0.);
    EXPECT_EQ(line->law.segments[2].kind, LAW_EMPTY);
    // 0.85 fck / 1.5 parabola: w = 0.5 gives 0.75 of the strength.
    EXPECT_DOUBLE_EQ(Stress_At(line, -1.), -13125.);
    EXPECT_DOUBLE_EQ(Stress_At(line, -2.), -17500.);
    EXPECT_DOUBLE_EQ(Stress_At(line, -3.), -17500.);
    // Past the limit strain of -3.5 the stress stays at full strength, as long as no extension is
    // asked for.
    EXPECT_DOUBLE_EQ(Stress_At(line, -10.), -17500.);
    EXPECT_EQ(Stress_At(line, 0.5), 0.);
    // Tangent at the origin: 2 fcd / 2 mm/m.
    EXPECT_DOUBLE_EQ(Tangent_At(line, 0.), 17500.);
    EXPECT_EQ(Evaluate_Material_Law(&line->law, 1., nullptr, nullptr), 0);
    Delete_Stress_Strain_Line(line);

    // A power curve for exponents other than 1 and 2.
    line = Prepared_Named("C60/75");
    EXPECT_EQ(line->law.segments[1].kind, LAW_POWER);
    // Strain -1.03 is half the peak strain, so the power term is 0.5^1.9 = 0.268 and the stress
    // about -21962.
    EXPECT_NEAR(Stress_At(line, -1.03), -30000. * (1 - pow(0.5, 1.9)), 1e-8);
    Delete_Stress_Strain_Line(line);
}

TEST(Stress_Strain_Line, Reinforcing_Steel_Law) {
    Stress_Strain_Line *line = Prepared_Named("BSt 500 S");
    ASSERT_EQ(line->law.count, 3);
    EXPECT_NEAR(Stress_At(line, 1.), 209995.80, 0.005);
    EXPECT_DOUBLE_EQ(Stress_At(line, 4.), 500000.);
    EXPECT_DOUBLE_EQ(Stress_At(line, -10.), -500000.);
    EXPECT_DOUBLE_EQ(Stress_At(line, 10.), 500000.);
    EXPECT_NEAR(Tangent_At(line, -1.), 500000. / 2.381, 1e-6);
    Delete_Stress_Strain_Line(line);

    // Extensions with 0.1 of the secant modulus 1e6 / 4.762 beyond -5 and 5.
    Law_Options extend = {0x1, 0.1};
    line = Prepared_Named("BSt 500 S", &extend);
    EXPECT_NEAR(Tangent_At(line, 6.), 20999.58, 0.005);
    EXPECT_NEAR(Tangent_At(line, -6.), 20999.58, 0.005);
    // The extension starts at the limit strain, not at yield: 6 lies 1 beyond it and -7 lies 2
    // beyond, while strain 4 is still on the flat plateau.
    EXPECT_NEAR(Stress_At(line, 6.), 500000. + 20999.58, 0.01);
    EXPECT_NEAR(Stress_At(line, -7.), -500000. - 2 * 20999.58, 0.01);
    EXPECT_EQ(Tangent_At(line, 4.), 0.);
    Delete_Stress_Strain_Line(line);

    // Two-sided lines excluded: no extension.
    Law_Options excluded = {0x5, 0.1};
    line = Prepared_Named("BSt 500 S", &excluded);
    EXPECT_EQ(line->law.count, 3);
    EXPECT_EQ(Tangent_At(line, 6.), 0.);
    Delete_Stress_Strain_Line(line);

    // Compression-only lines excluded: steel still extended, concrete not.
    Law_Options steel_only = {0x3, 0.1};
    line = Prepared_Named("BSt 500 S", &steel_only);
    EXPECT_GT(Tangent_At(line, 6.), 0.);
    Delete_Stress_Strain_Line(line);
    line = Prepared_Named("C30/37", &steel_only);
    EXPECT_EQ(Tangent_At(line, -4.), 0.);
    Delete_Stress_Strain_Line(line);
    Law_Options all = {0x1, 0.1};
    line = Prepared_Named("C30/37", &all);
    // Below -3.5 the concrete stress grows on.
    EXPECT_NEAR(Tangent_At(line, -4.), 1750., 1e-9); // 0.1 (17500 + 17500) / 2
    Delete_Stress_Strain_Line(line);
}

TEST(Stress_Strain_Line, Bilinear_Steel_Law_With_Hardening) {
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 20, 2100, &p);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "DWQB", &p);
    Build_Material_Law(line, nullptr);
    // Hardening moves the yield point down: ey = (235000 - 20 * 2100) / (210000 - 2100) = 0.928,
    // with betaZ about 194950. Strain 10 then gives 214000, and 235000 is reached at 20.
    const double ey = p.epsZ;
    // Elastic below ey, then the hardening line up to 20 mm/m, then constant.
    EXPECT_NEAR(Stress_At(line, 0.5 * ey), 0.5 * p.betaZ, 1e-6);
    EXPECT_NEAR(Stress_At(line, 10.), p.betaZ + 2100 * (10 - ey), 1e-6);
    EXPECT_NEAR(Stress_At(line, -10.), -p.betaZ - 2100 * (10 - ey), 1e-6);
    EXPECT_NEAR(Stress_At(line, 20.), 235000., 1e-6);
    EXPECT_NEAR(Stress_At(line, 30.), 235000., 1e-6);
    EXPECT_NEAR(Stress_At(line, -30.), -235000., 1e-6);
    Delete_Stress_Strain_Line(line);
}

TEST(Stress_Strain_Line, Rigid_Plastic_And_Own_Plane) {
    Stress_Strain_Parameters p = {1000, 400, -2, 2, 5, 0.3, 10000, 0, 0.2, 1.0};
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, nullptr, &p);
    Build_Material_Law(line, nullptr);
    // Two constant segments meet at 0 with a jump from -1000 to 400; strain 0 itself belongs to
    // the lower one.
    ASSERT_EQ(line->law.count, 2);
    EXPECT_EQ(Stress_At(line, -0.001), -1000.);
    EXPECT_EQ(Stress_At(line, 0.), -1000.);
    EXPECT_EQ(Stress_At(line, 0.001), 400.);
    EXPECT_EQ(line->law.own.eps0, 0.3);
    EXPECT_EQ(line->law.own.kappa, 0.2);
    EXPECT_EQ(line->law.own.theta, 1.0);
    // Option 0x1000 leaves the line's own strain plane out, and the rebuild clears the one stored
    // before.
    Law_Options no_own = {0x1000, 0};
    Build_Material_Law(line, &no_own);
    EXPECT_EQ(line->law.own.eps0, 0.);
    EXPECT_EQ(line->law.own.kappa, 0.);

    p.betaZ = 0;
    Set_Stress_Strain_Parameters(nullptr, line, &p);
    // The new parameters reach the law through this rebuild. With betaZ 0 the tension side has no
    // stress and evaluation returns 0.
    Build_Material_Law(line, nullptr);
    EXPECT_EQ(Evaluate_Material_Law(&line->law, 1., nullptr, nullptr), 0);
    Delete_Stress_Strain_Line(line);
}

TEST(Stress_Strain_Line, Strain_Range_By_Type) {
    struct Case {
        unsigned type;
        double epsu;
        int side;
        double lower, upper;
    };
    // The result counts the limited sides. Type 1 is limited in compression whatever the sign of
    // epsu, type 2 on both sides, and type 3 follows the sign: 5 limits both sides, -5 compression
    // alone. Bit 0x8000 makes no difference.
    const Case cases[] = {
        {1, 3.5, 1, -3.5, MASK_OPEN_STRAIN},
        {2, -5, 2, -5, 5},
        {3, 5, 2, -5, 5},
        {3, -5, 1, -5, MASK_OPEN_STRAIN},
        {0x8001, -3.5, 1, -3.5, MASK_OPEN_STRAIN},
    };
    for (const Case &c : cases) {
        Stress_Strain_Parameters p = {};
        p.epsu = c.epsu;
        Stress_Strain_Line *line = New_Stress_Strain_Line(1, c.type, "x", &p);
        double lower, upper;
        EXPECT_EQ(Get_Material_Strain_Range(line, &lower, &upper), c.side);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
        Delete_Stress_Strain_Line(line);
    }
    double lower, upper;
    EXPECT_EQ(Get_Material_Strain_Range(nullptr, &lower, &upper), 0);
}

TEST(Stress_Strain_Line, Copy_Link_Duplicate) {
    Stress_Strain_Line *base = Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line("B25"));
    // Set before linking, because the link records the internal number of its target.
    Set_Internal_Number(base, 4);
    Stress_Strain_Parameters p = {};
    Stress_Strain_Line *line = New_Stress_Strain_Line(9, 2, "own", &p);
    EXPECT_EQ(line->link_factor, -1.0);
    EXPECT_EQ(Set_Stress_Strain_Link(line, base, 0.25), 1);
    EXPECT_EQ(line->linked_internal_number, 4);
    EXPECT_EQ(Get_Element_References(base), 2);

    Stress_Strain_Line *copy = New_Stress_Strain_Line(3, 1, nullptr, &p);
    EXPECT_EQ(Copy_Stress_Strain_Line(copy, line), 1);
    EXPECT_STREQ(copy->name, "own");
    // The copy has its own name string and keeps its number 3, but shares the linked line. A
    // duplicate, as made below, takes over the number as well.
    EXPECT_NE(copy->name, line->name);
    EXPECT_EQ(copy->linked, base);
    EXPECT_EQ(copy->link_factor, 0.25);
    EXPECT_EQ(Get_Element_Number(copy), 3);
    EXPECT_EQ(Get_Element_References(base), 3);

    Stress_Strain_Line *twin = Duplicate_Stress_Strain_Line(line);
    EXPECT_EQ(Get_Element_Number(twin), 9);
    EXPECT_EQ(Get_Element_References(base), 4);

    Set_Stress_Strain_Link(copy, nullptr, 0.5);
    EXPECT_EQ(copy->linked, nullptr);
    EXPECT_EQ(copy->linked_internal_number, 0);
    // The test's own reference plus those of line, copy and twin made 4. Unlinking copy leaves 3,
    // and deleting twin and line brings the count back to 1.
    EXPECT_EQ(Get_Element_References(base), 3);
    Delete_Stress_Strain_Line(twin);
    Delete_Stress_Strain_Line(copy);
    Delete_Stress_Strain_Line(line);
    EXPECT_EQ(Get_Element_References(base), 1);
    Delete_Stress_Strain_Line(base);
}

} // namespace
