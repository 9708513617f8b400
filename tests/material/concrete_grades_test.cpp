/*
 * Checks concrete and reinforcing steel grades: the class table against a data file, the formulas,
 * the conversion of old DIN 1045 grades, and the text records in data files. Stresses are in
 * kN/m², so f_ck 30000 means 30 N/mm², and concrete strains are negative. The record functions
 * take no file argument: they work on the file last passed to Write_Data_Version or
 * Read_Data_Version, so one of these calls must come before any record is written or read.
 */
#include "material/concrete_grades.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/versioned_file.h"
#include "grade_rows.h"

namespace {

// The position is the class index used by the tests: 4 is C30/37 and 9 is C55/67.
const char *const kNormalNames[CONCRETE_CLASS_COUNT] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",  "C40/50",  "C45/55",
    "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
// Uses the same index as kNormalNames, so 4 is LC30/33 here.
const char *const kLightNames[CONCRETE_CLASS_COUNT] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38", "LC40/44", "LC45/50",
    "LC50/55", "LC55/60", "LC60/66", "",        "",        "",        ""};

TEST(ConcreteGrade, ClassTableHoldsThePublishedValues) {
    auto rows =
        grade_rows::Read_Rows(std::string(STAHL_TEST_DATA) + "/concrete_grades_classes.txt");
    ASSERT_EQ(CONCRETE_CLASS_COUNT, static_cast<int>(rows.size()));
    for (const auto &cells : rows) {
        ASSERT_EQ(7u, cells.size());
        // The first cell must lie between 0 and CONCRETE_CLASS_COUNT - 1, because it also indexes
        // the name arrays.
        int index = std::atoi(cells[0].c_str());
        SCOPED_TRACE(kNormalNames[index]);
        Concrete_Grade g{};
        // For normal weight the density argument has no effect: 0.0 is passed and rho still
        // becomes 2200.
        Init_Concrete_Grade(&g, index, 0, 0.0);
        EXPECT_STREQ(kNormalNames[index], g.name);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[1]), g.f_ck);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[2]), g.eps_c1);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[3]), g.eps_c1u);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[4]), g.eps_c2);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[5]), g.eps_c2u);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[6]), g.n);
        EXPECT_DOUBLE_EQ(0.85, g.alpha);
        EXPECT_DOUBLE_EQ(2200.0, g.rho);
        EXPECT_EQ(0, g.lightweight);
        EXPECT_EQ(1, g.marker);
        // The modulus has no cell in the data file; it is derived from f_ck.
        EXPECT_DOUBLE_EQ(Calc_Concrete_E_cm(g.f_ck), g.E_cm);

        Concrete_Grade lc{};
        // The lightweight variant of the same class takes its density from the argument and has
        // alpha 0.80, but shares eps_c2 with the normal one. Its eps_c1 is calculated and is
        // checked in LightweightStrainsAndModulus.
        Init_Concrete_Grade(&lc, index, 1, 1800.0);
        EXPECT_STREQ(kLightNames[index], lc.name);
        EXPECT_DOUBLE_EQ(0.80, lc.alpha);
        EXPECT_DOUBLE_EQ(1800.0, lc.rho);
        EXPECT_DOUBLE_EQ(grade_rows::Number(cells[4]), lc.eps_c2);
    }
}

TEST(ConcreteGrade, C30_37Moduli) {
    // f_cm 38 N/mm², alpha_i 0.8864, E_c0m 31938.8 N/mm².
    EXPECT_NEAR(31938800.0, Calc_Concrete_E_c0m(30000), 100.0);
    // The quotient isolates alpha_i = 0.8 + 0.2 · 38 / 88 = 0.8864.
    EXPECT_NEAR(0.8864, Calc_Concrete_E_cm(30000) / Calc_Concrete_E_c0m(30000), 5e-5);
    Concrete_Grade g{};
    Init_Concrete_Grade(&g, 4, 0, 0.0);
    EXPECT_NEAR(28309361.0, g.E_cm, 1.0);
    // From f_cm 88 N/mm² on (f_ck 80000) alpha_i is 1.
    EXPECT_DOUBLE_EQ(Calc_Concrete_E_c0m(80000), Calc_Concrete_E_cm(80000));
}

TEST(ConcreteGrade, LightweightStrainsAndModulus) {
    Concrete_Grade g{};
    Init_Concrete_Grade(&g, 4, 1, 1800.0);
    double f_cm = 38.0;
    double E_c0m = 9500.0 * std::cbrt(f_cm); // N/mm²
    // In numbers: -1.2 · 38 / 31938.8 = -0.001428. Both stresses are in N/mm², so the units
    // cancel.
    EXPECT_NEAR(-1.2 * f_cm / E_c0m, g.eps_c1, 1e-12);
    EXPECT_DOUBLE_EQ(g.eps_c1, g.eps_c1u);
    // The normal-weight modulus is scaled by the square of the density ratio: 0.8182² = 0.669,
    // which gives about 18.95 million kN/m².
    EXPECT_NEAR(28309361.0 * (1800.0 / 2200.0) * (1800.0 / 2200.0), g.E_cm, 1.0);
}

TEST(ConcreteGrade, IndexBeyondTheTableOnlySetsTheDensity) {
    Concrete_Grade g{};
    // An arbitrary mark: if it is still 7 after the call, the class values were not written.
    g.f_ck = 7;
    // 15 is the first index past the fifteen classes. The flag and the density are still set.
    Init_Concrete_Grade(&g, 15, 1, 1500.0);
    EXPECT_EQ(1, g.lightweight);
    EXPECT_DOUBLE_EQ(1500.0, g.rho);
    EXPECT_DOUBLE_EQ(7.0, g.f_ck);
    // With the lightweight flag at 0 the 1500 is ignored, even for an invalid index.
    Init_Concrete_Grade(&g, -1, 0, 1500.0);
    EXPECT_DOUBLE_EQ(2200.0, g.rho);
    EXPECT_DOUBLE_EQ(7.0, g.f_ck);
}

// One f_ck in kN/m² with the two strains expected for it.
struct Strain_Case {
    double f_ck, eps_c1, eps_c1u;
};

TEST(ConcreteGrade, InterpolatedStrains) {
    // Between two classes the strain is linear: 22500 lies midway between 20000 with -0.0021 and
    // 25000 with -0.0022, which gives -0.00215. Outside the table the value of the nearest class
    // is kept and not extrapolated.
    const Strain_Case cases[] = {
        {5000, -0.0018, -0.0035},     // below the first class
        {12000, -0.0018, -0.0035},    //
        {22500, -0.00215, -0.0035},   // halfway between C20/25 and C25/30
        {25000, -0.0022, -0.0035},    // on a class
        {57500, -0.002675, -0.00335}, // halfway between C55/67 and C60/75
        {100000, -0.003, -0.003},     //
        {120000, -0.003, -0.003},     // above the last class
    };
    for (const Strain_Case &c : cases) {
        double e1 = 0, e1u = 0;
        Interpolate_Concrete_Strains(c.f_ck, &e1, &e1u);
        EXPECT_NEAR(c.eps_c1, e1, 1e-12) << c.f_ck;
        EXPECT_NEAR(c.eps_c1u, e1u, 1e-12) << c.f_ck;
    }
}

TEST(ConcreteGrade, OldClassesAndTheirConversion) {
    DIN1045_Concrete old{};
    EXPECT_EQ(7, Init_DIN1045_Concrete(&old, 2));
    EXPECT_STREQ("B35", old.name);
    EXPECT_DOUBLE_EQ(23000.0, old.beta_R);
    EXPECT_DOUBLE_EQ(34000000.0, old.E_b);
    // Leaves B55 in the object, so the B25 found further down must come from
    // Define_Free_DIN1045_Concrete.
    Init_DIN1045_Concrete(&old, 9);
    EXPECT_STREQ("B55", old.name);
    EXPECT_DOUBLE_EQ(1500.0, old.tau_1_II);
    // The function reports on stdout, so the output is captured and compared byte for byte; \x81
    // and \x94 are ü and ö in code page 850.
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, Define_Free_DIN1045_Concrete(&old));
    EXPECT_EQ("Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.",
              testing::internal::GetCapturedStdout());
    EXPECT_STREQ("B25", old.name);
    EXPECT_EQ(1, Check_DIN1045_Concrete(&old));

    Concrete_Grade g{};
    Convert_DIN1045_Concrete(&g, 1); // B25
    EXPECT_STREQ("B25 (nicht mehr genormt!)", g.name);
    // This equals 25000 / 1.28 and lies between the classes with 16000 and 20000, so no table row
    // fits it exactly.
    EXPECT_DOUBLE_EQ(19531.25, g.f_ck);
    EXPECT_DOUBLE_EQ(30000000.0, g.E_cm);
    EXPECT_DOUBLE_EQ(0.85, g.alpha);
    EXPECT_DOUBLE_EQ(-0.002, g.eps_c2);
    EXPECT_DOUBLE_EQ(2.0, g.n);
    EXPECT_EQ(1, g.marker);
    double e1 = 0;
    // The converted grade takes eps_c1 from the interpolation at its own f_ck. A null pointer
    // leaves out the output that is not wanted.
    Interpolate_Concrete_Strains(19531.25, &e1, nullptr);
    EXPECT_DOUBLE_EQ(e1, g.eps_c1);
}

TEST(ConcreteGrade, SteelsOldAndNew) {
    DIN1045_Steel old{};
    Init_DIN1045_Steel(&old, 0);
    EXPECT_STREQ("BSt 220/340", old.name);
    EXPECT_DOUBLE_EQ(1.01, old.factor);
    Init_DIN1045_Steel(&old, 3);
    EXPECT_STREQ("BSt 500 S", old.name);
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, Define_Free_DIN1045_Steel(&old));
    EXPECT_EQ("Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit "
              "BSt 500 S.",
              testing::internal::GetCapturedStdout());

    Reinforcing_Steel s{};
    Convert_DIN1045_Steel(&s, 0);
    EXPECT_STREQ("BSt 220/340 (nicht mehr genormt!)", s.name);
    // The 220/340 of the name are N/mm² and become 220000 and 340000 kN/m².
    EXPECT_DOUBLE_EQ(220000.0, s.f_yk);
    EXPECT_DOUBLE_EQ(340000.0, s.f_tk);
    EXPECT_DOUBLE_EQ(0.005, s.eps_su);
    EXPECT_DOUBLE_EQ(210000000.0, s.E_s);

    // Returns the name on success and null for an index outside the table, so callers can test the
    // result. The f_tk of 525000 is 1.05 · 500000.
    EXPECT_STREQ("BSt 500 (B)", Init_Reinforcing_Steel(&s, 1));
    EXPECT_DOUBLE_EQ(525000.0, s.f_tk);
    EXPECT_DOUBLE_EQ(0.025, s.eps_su);
    EXPECT_DOUBLE_EQ(200000000.0, s.E_s);
    EXPECT_EQ(nullptr, Init_Reinforcing_Steel(&s, 2));
    EXPECT_EQ(nullptr, Init_Reinforcing_Steel(&s, -1));
}

TEST(ConcreteGrade, CopyCutsTheNameAt49Characters) {
    Concrete_Grade a{}, b{};
    Init_Concrete_Grade(&a, 3, 0, 0);
    std::string long_name(55, 'x');
    // The limit of sizeof keeps the source terminated whatever the size of its array. The source
    // must hold more than 49 characters for the cut to show.
    std::snprintf(a.name, sizeof a.name, "%s", long_name.c_str());
    Copy_Concrete_Grade(&b, &a);
    EXPECT_EQ(std::string(49, 'x'), b.name);
    EXPECT_DOUBLE_EQ(a.f_ck, b.f_ck);
    EXPECT_DOUBLE_EQ(a.E_cm, b.E_cm);
}

TEST(ConcreteFormulas, TensileStrengthDevelopmentAndFactors) {
    // C30/37: 0.30 · 30^(2/3) = 2.896 -> 2.9 N/mm²; normal weight eta_1 = 1.
    EXPECT_NEAR(2900.0, Calc_Concrete_f_lctm(30000, 2200), 1e-9);
    // The lower value is 0.7 times the mean: 0.7 · 2900 = 2030.
    EXPECT_NEAR(2030.0, Calc_Concrete_f_lctk(30000, 2200), 1e-9);
    // C60/75: 2.12 ln(1 + 6.8) = 4.354 -> 4.4; eta_1(1800) = 0.8909.
    EXPECT_NEAR(4.4 * (0.4 + 0.6 * 1800.0 / 2200.0) * 1000.0, Calc_Concrete_f_lctm(60000, 1800),
                1e-9);
    EXPECT_DOUBLE_EQ(1.0, Calc_Lightweight_Eta1(2200));

    // With 1 as second argument the strength already counts in full after one day.
    EXPECT_DOUBLE_EQ(1.0, Calc_Concrete_Beta_cc(1.0, 1));
    EXPECT_DOUBLE_EQ(1.0, Calc_Concrete_Beta_cc(28.0, 2));
    // At 7 days the root is sqrt(28 / 7) = 2, so the exponent is -0.25 and the factor 0.779. The
    // second argument selects the coefficient: 9 gives 0.21 and a factor of 0.811.
    EXPECT_NEAR(std::exp(0.25 * (1 - std::sqrt(4.0))), Calc_Concrete_Beta_cc(7.0, 2), 1e-15);
    EXPECT_NEAR(std::exp(0.21 * (1 - std::sqrt(4.0))), Calc_Concrete_Beta_cc(7.0, 9), 1e-15);

    // High strength raises the factor: 1.5 / (1.1 - 80 / 500) = 1.596. For 30 N/mm² the same
    // quotient would drop below 1.5, and the result stays at 1.5.
    EXPECT_NEAR(1.596, Get_Concrete_Gamma_c(80000, 0), 5e-4);
    EXPECT_DOUBLE_EQ(1.5, Get_Concrete_Gamma_c(30000, 0));
    EXPECT_DOUBLE_EQ(1.3, Get_Concrete_Gamma_c(30000, 1));
    EXPECT_DOUBLE_EQ(1.0, Get_Concrete_Gamma_c(30000, 4));
    EXPECT_DOUBLE_EQ(1.0, Get_Steel_Gamma_s(1));
    EXPECT_DOUBLE_EQ(1.15, Get_Steel_Gamma_s(0));

    EXPECT_DOUBLE_EQ(-3.0, Calc_Negative_Ratio(2, 3, 2));
    // A last argument this close to zero gives 0 instead of a huge quotient.
    EXPECT_DOUBLE_EQ(0.0, Calc_Negative_Ratio(2, 3, 0.000009));
}

// A data file in memory: written with data version 1.0, then read from its start.
struct Data_File {
    // The object owns the stream, and fclose also deletes the temporary file. A copied object
    // would close it twice, so From_Text hands out a pointer.
    FILE *f = tmpfile();
    // Besides writing the first line, this makes f the file that the following record writes go
    // to.
    Data_File() { Write_Data_Version(f, 1.0); }
    ~Data_File() { fclose(f); }
    // Returns 0 when the version line could be read. The rewind is also what C requires between
    // writing to and reading from the same stream.
    int Start_Reading() {
        rewind(f);
        return Read_Data_Version(f, 1.0);
    }
    // Gives the whole file, version line included. It leaves the position at the end, so
    // Start_Reading must be called before any record is read.
    std::string Text() {
        fflush(f);
        std::string text;
        rewind(f);
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        return text;
    }
};

// Puts a hand-written body behind a valid version line. The caller owns the result; the tests hold
// it in a unique_ptr.
static Data_File *From_Text(const std::string &body) {
    Data_File *file = new Data_File;
    fputs(body.c_str(), file->f);
    return file;
}

TEST(ConcreteStorage, WriteReadWriteGivesTheSameText) {
    Concrete_Grade lc{};
    Init_Concrete_Grade(&lc, 4, 1, 1800.0);
    Concrete_Grade nc{};
    Init_Concrete_Grade(&nc, 9, 0, 0.0);
    Reinforcing_Steel st{};
    Init_Reinforcing_Steel(&st, 1);
    Data_File file;
    ASSERT_EQ(0, Write_Concrete_Grade(&lc));
    ASSERT_EQ(0, Write_Reinforcing_Steel(&st));
    ASSERT_EQ(0, Write_Concrete_Grade(&nc));
    std::string first = file.Text();
    // Each record opens with its own structure version, 1.2 for concrete and 1.0 for steel,
    // independent of the version of the file.
    EXPECT_NE(std::string::npos, first.find(" 1.200000 # Strukturversionsnummer\n LC30/33 "));
    // Blanks inside a name are stored as \x8C, so the name stays one word in a record separated by
    // blanks. The literal is split because the digits of 500 would otherwise be taken into the hex
    // escape.
    EXPECT_NE(std::string::npos, first.find(" 1.000000 # Strukturversionsnummer\n BSt\x8C"
                                            "500\x8C(B) "));

    ASSERT_EQ(0, file.Start_Reading());
    Concrete_Grade lc_back{}, nc_back{};
    Reinforcing_Steel st_back{};
    ASSERT_EQ(0, Read_Concrete_Grade(&lc_back));
    ASSERT_EQ(0, Read_Reinforcing_Steel(&st_back));
    ASSERT_EQ(0, Read_Concrete_Grade(&nc_back));
    EXPECT_STREQ("LC30/33", lc_back.name);
    EXPECT_EQ(1, lc_back.lightweight);
    EXPECT_DOUBLE_EQ(1800.0, lc_back.rho); // a lightweight density survives
    // The text keeps a limited number of digits, hence a tolerance relative to the size of the
    // value.
    EXPECT_NEAR(lc.E_cm, lc_back.E_cm, 1e-6 * lc.E_cm);
    EXPECT_EQ(1, lc_back.marker);
    EXPECT_STREQ("BSt 500 (B)", st_back.name);
    EXPECT_NEAR(525000.0, st_back.f_tk, 1e-6);
    EXPECT_STREQ("C55/67", nc_back.name);
    EXPECT_NEAR(nc.f_ck, nc_back.f_ck, 1e-6);
    EXPECT_DOUBLE_EQ(2200.0, nc_back.rho);

    // Constructing the second file redirects the writes to it. Equal texts then show that reading
    // and writing again loses no further digits.
    Data_File again;
    Write_Concrete_Grade(&lc_back);
    Write_Reinforcing_Steel(&st_back);
    Write_Concrete_Grade(&nc_back);
    EXPECT_EQ(first, again.Text());
}

TEST(ConcreteStorage, RecordWithoutStructureVersionIsVersion0) {
    // Name first: no marker and no E_cm in the file.
    std::unique_ptr<Data_File> file(
        From_Text(" C30/37 3.000000e+04 8.5e-01 -2e-03 -3.5e-03 2 0 2200 0\n"
                  " 1.200000 # Strukturversionsnummer\n C20/25 2e4 0.85 -2e-3 -3.5e-3 2 1 1500 0 "
                  "7 1e7\n"));
    // The reader has to tell the two forms apart by how a record begins: the first starts with the
    // name, the second with a structure version. The first must not use up anything of the second.
    ASSERT_EQ(0, file->Start_Reading());
    Concrete_Grade g{};
    ASSERT_EQ(0, Read_Concrete_Grade(&g));
    EXPECT_STREQ("C30/37", g.name);
    // Without a marker in the file, the same 1 is set that Init_Concrete_Grade gives.
    EXPECT_EQ(1, g.marker);
    EXPECT_NEAR(28309361.0, g.E_cm, 1.0);              // computed from f_ck
    EXPECT_DOUBLE_EQ(1.0, Get_Current_Data_Version()); // no structure left open
    ASSERT_EQ(0, Read_Concrete_Grade(&g));
    EXPECT_EQ(7, g.marker);
    // A modulus found in the file is kept as it is; 1e7 is far from what f_ck 20000 would give.
    EXPECT_DOUBLE_EQ(1e7, g.E_cm);
    EXPECT_DOUBLE_EQ(1500.0, g.rho);
    EXPECT_DOUBLE_EQ(1.0, Get_Current_Data_Version());
}

TEST(ConcreteStorage, MalformedRecords) {
    const struct {
        const char *body;
        const char *what;
    } cases[] = {
        {"", "nothing"},
        {" 1.300000 # Strukturversionsnummer\n C20/25 2e4 0.85 -2e-3 -3.5e-3 2 0 2200 0 1 1e7\n",
         "newer structure"},
        {" 1.200000 # Strukturversionsnummer\n C20/25 2e4 0.85 -2e-3\n", "short record"},
        {" 1.200000 # Strukturversionsnummer\n C20/25 2e4 0.85 -2e-3 -3.5e-3 2 0 2200 0 1\n",
         "missing E_cm"},
        {" 1.200000 # Strukturversionsnummer\n "
         "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdef 2e4 0.85 -2e-3 -3.5e-3 2 0 "
         "2200 0 1 1e7\n",
         "name of 56 characters"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<Data_File> file(From_Text(c.body));
        // The version line is valid in each case, so the failure expected below comes from the
        // record alone.
        ASSERT_EQ(0, file->Start_Reading()) << c.what;
        Concrete_Grade g{};
        EXPECT_EQ(1, Read_Concrete_Grade(&g)) << c.what;
        // A failed read must also close the structure it opened, which brings the current version
        // back to the 1.0 of the file.
        EXPECT_DOUBLE_EQ(1.0, Get_Current_Data_Version()) << c.what;
    }
    // The steel record breaks off before all its values are there.
    std::unique_ptr<Data_File> file(From_Text(" 1.000000 # Strukturversionsnummer\n BSt 500\n"));
    ASSERT_EQ(0, file->Start_Reading());
    Reinforcing_Steel s{};
    EXPECT_EQ(1, Read_Reinforcing_Steel(&s));
    EXPECT_EQ(1, Read_Reinforcing_Steel(nullptr));
    EXPECT_EQ(1, Write_Concrete_Grade(nullptr));
}

} // namespace
