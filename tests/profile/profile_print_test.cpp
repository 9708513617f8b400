/*
 * Prints profile records into a captured list and compares the German text, in short and long
 * form, with and without section values and material. Print is the common path: it resets the
 * paragraph writer, prints, closes the paragraph and reduces the capture to its text lines, while
 * the raw capture serves the golden files and the check for block syntax. Dimensions are entered
 * in mm and section values appear in cm units, so expected numbers differ from the fields by
 * powers of ten. Tests of catalogue profiles need the shipped tables in place before they set up a
 * record.
 */
#include "profile/profile_print.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <string>

#include "tests/oli/paragraph_capture.h"
#include "tests/support/profile_tables.h"
#include "profile/profile_defaults.h"
#include "profile/profile_prepare.h"

namespace {

using oli_test::List_Capture;

// The text lines of the paragraph blocks (each written behind one blank), joined by
// line feeds; the block syntax around them is dropped.
std::string Text_Lines(const std::string &list) {
    std::string text;
    size_t start = 0;
    while (start < list.size()) {
        // A last line without a line feed runs to the end of the list; start then passes the size
        // and ends the loop.
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        if (list[start] == ' ')
            text += list.substr(start + 1, end - start - 1) + "\n";
        start = end + 1;
    }
    return text;
}

// Takes the record by value: printing with values derives it first, and the caller's record must
// stay as it was for a second print.
std::string Print(Profile_Record rec, int long_form, int with_values, int options,
                  std::string *raw = nullptr) {
    oli_test::Reset_Paragraph_Writer();
    List_Capture capture;
    Print_Profile_Parameters(&rec, capture.list, long_form, with_values, options);
    Close_Oli_Paragraph(capture.list);
    if (raw)
        *raw = capture.Text();
    return Text_Lines(capture.Text());
}

// An I-section 300 x 150 mm with equal flanges. It gets either the root radius or the two weld
// throats, never both, so the printed line shows which construction was recognised.
Profile_Record I_Section(int rolled) {
    Profile_Record rec;
    Init_Profile_Record(&rec);
    rec.type = 4;
    rec.h = 300.0;
    rec.t_w = 7.1;
    rec.b_fo = rec.b_fu = 150.0;
    rec.t_fo = rec.t_fu = 10.7;
    rec.rolled = rolled;
    if (rolled)
        rec.r = 15.0;
    else
        rec.a_o = rec.a_u = 5.0;
    return rec;
}

TEST(ProfilePrint, CatalogueColumnPrintsOnlyItsName) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record column;
    Init_Profile_HE280A(&column);
    std::string raw;
    // A catalogue profile in short form is identified by its name alone, so no heading with a type
    // and no dimensions may appear.
    EXPECT_EQ(Print(column, 0, 0, 0, &raw), "Profil  HE280A\n");
    EXPECT_EQ(raw.find("0x20"), std::string::npos); // no indent change
}

TEST(ProfilePrint, ShortFormOfWeldedISections) {
    Profile_Record equal = I_Section(0);
    // Equal flanges are printed once, as b_f and t_f, and equal welds as one throat a on a line of
    // its own.
    EXPECT_EQ(Print(equal, 0, 0, 0),
              "Profilparameter (I-Profil):\n"
              "h = 300.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 10.7 mm\n"
              "Kehlnaht a = 5.0 mm\n");

    Profile_Record unequal = I_Section(0);
    // Once the flanges differ, both are written out completely, even the thickness of 10.7 that
    // they still share, and the two welds follow on the same line.
    unequal.b_fu = 120.0;
    unequal.a_u = 4.0;
    EXPECT_EQ(Print(unequal, 0, 0, 0),
              "Profilparameter (I-Profil):\n"
              "h = 300.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\fo╬r = 150.0 mm,  t╬\\fo╬r = 10.7 mm,  "
              "b╬\\fu╬r = 120.0 mm,  t╬\\fu╬r = 10.7 mm,  oben Kehlnaht a╬\\o╬r = 5.0 mm,  "
              "unten Kehlnaht a╬\\u╬r = 4.0 mm\n");

    Profile_Record rolled = I_Section(1);
    EXPECT_EQ(Print(rolled, 0, 0, 0),
              "Profilparameter (I-Profil):\n"
              "h = 300.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 10.7 mm,  "
              "r = 15.0 mm\n");
}

TEST(ProfilePrint, LongFormConstructionLine) {
    Profile_Record rolled = I_Section(1);
    // A radius of 0.1 mm counts as none: the line about the rolled profile and its radius is left
    // out altogether.
    rolled.r = 0.1;
    EXPECT_EQ(Print(rolled, 1, 0, 0),
              "Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 7.1 mm\n"
              "Flanschbreite b╬\\f╬r = 150.0 mm,  Flanschdicke t╬\\f╬r = 10.7 mm\n");

    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.type = 3;
    angle.h = 100.0;
    angle.b_fo = 80.0;
    angle.t_w = angle.t_fo = 10.0;
    angle.rolled = 1;
    angle.r = 12.0;
    angle.r2 = 6.0;
    std::string both = Print(angle, 1, 0, 0);
    EXPECT_NE(both.find("gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"),
              std::string::npos)
        << both;
    // Without the second radius the wording changes from the plural to the singular, and r_2
    // disappears.
    angle.r2 = 0.0;
    std::string one = Print(angle, 1, 0, 0);
    EXPECT_NE(one.find("gewalztes Profil, Ausrundungsradius r = 12.0 mm\n"), std::string::npos)
        << one;

    Profile_Record welded = I_Section(0);
    // The butt weld replaces the upper throat in the text, although a_o is still 5.0 in the
    // record; the lower weld remains a fillet.
    welded.butt_o = 2;
    std::string butt = Print(welded, 1, 0, 0);
    EXPECT_NE(butt.find("geschweißtes Profil: oben durchgeschweißt (DHV-Naht), unten Kehlnaht "
                        "a╬\\u╬r = 5.0 mm\n"),
              std::string::npos)
        << butt;
}

TEST(ProfilePrint, TypeWithoutRowIsNotPossible) {
    Profile_Record none;
    Init_Profile_Record(&none);
    std::string raw;
    std::string text = Print(none, 1, 0, PROFILE_PRINT_MATERIAL, &raw);
    // 26 characters of heading, the line feed and the mark make 28, so the mark counts as a single
    // byte in the encoding of these strings.
    EXPECT_EQ(text.substr(0, 28), "Profilparameter (Default):\n╬");
    EXPECT_NE(text.find("╬HProfil nicht möglich "), std::string::npos);
    EXPECT_EQ(text.find("Stahl"), std::string::npos); // no material
}

// With values the profile is derived first: IPE 300 dimensions give the published
// A 53.81 cm², U 1.16 m²/m, I_y 8356 cm⁴, I_z 603.8 cm⁴, A_vz 25.68 cm². Torsion and plastic
// moduli come from the thin-walled model: published W_pl,y 628.4, W_pl,z 125.2 cm³ (1 %),
// I_T 20.12 cm⁴ (2 %, through the rolled factor).
static double Number_After(const std::string &text, const std::string &label) {
    // A missing label gives -1, which no expected value comes near, so the comparison fails
    // instead of reading some other number. atof stops at the blank before the unit.
    size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : atof(text.c_str() + at + label.size());
}

TEST(ProfilePrint, SectionValuesLongForm) {
    Profile_Record rec = I_Section(1);
    std::string text = Print(rec, 1, 1, 0);
    // Can be checked by hand in mm: d_w = 300 - 2·10.7 - 2·15 = 248.6 and c_f = (150 - 7.1 - 2·15)
    // / 2 = 56.45, printed as 56.5.
    EXPECT_NE(text.find("Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 248.6 mm\n"
                        "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 56.5 mm\n"
                        "Schwerpunktabstand von oben z╬\\s╬r = 150.0 mm\n"
                        "Querschnittsfläche A = 53.81 cm²,  Umfang U = 116.00 cm\n"
                        "Flächenträgheitsmomente I╬\\y╬r = 8355.96 cm╬/4╬r,  I╬\\z╬r = 603.63 "
                        "cm╬/4╬r\n"
                        "plastische Widerstandsmomente W╬\\pl,y╬r = "),
              std::string::npos)
        << text;
    EXPECT_NEAR(Number_After(text, "W╬\\pl,y╬r = "), 628.4, 6.28);
    EXPECT_NEAR(Number_After(text, "W╬\\pl,z╬r = "), 125.2, 1.25);
    // A_vy is the area of both flanges: 2·150·10.7 = 3210 mm², or 32.10 cm².
    EXPECT_NE(text.find("wirksame Schubflächen A╬\\vy╬r = 32.10 cm²,  A╬\\vz╬r = 25.68 cm²\n"
                        "Torsionsträgheitsmoment I╬\\T╬r = "),
              std::string::npos)
        << text;
    EXPECT_NEAR(Number_After(text, "Torsionsträgheitsmoment I╬\\T╬r = "), 20.12, 0.40);

    // An angle has a product moment; with a principal angle the principal moments follow.
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.type = 3;
    angle.h = angle.b_fo = 100.0;
    angle.t_w = angle.t_fo = 10.0;
    angle.rolled = 1;
    angle.r = 12.0;
    angle.r2 = 6.0;
    // The angle is entered here because this record does not come from the tables. The line with
    // the principal moments is expected because of it.
    angle.alpha = 45.0;
    text = Print(angle, 1, 1, 0);
    // Just the leading digits are fixed, for the product moment and for the principal moment
    // below; the sign of I_yz is part of the check.
    EXPECT_NE(text.find(",  I╬\\yz╬r = -10"), std::string::npos) << text;
    EXPECT_NE(text.find(" cm╬/4╬r\nHauptträgheitsmomente I╬\\┴╬r = 280."), std::string::npos)
        << text;
    EXPECT_NE(text.find("Hauptachsendrehwinkel ║ = 45.00°\n"), std::string::npos);
}

TEST(ProfilePrint, SectionValuesShortFormBreakAfterFiveItems) {
    // Five items on the first line (the model's I_T and y_s among them), then a break.
    Profile_Record rec = I_Section(1);
    std::string text = Print(rec, 0, 1, 0);
    // z_s is the sixth item and opens the second line. The centroid lies at half the width and
    // half the height: 150 / 2 = 75 with a negative sign for y_s, and 300 / 2 = 150 for z_s.
    EXPECT_NE(text.find("A = 53.81 cm²,  I╬\\y╬r = 8355.96 cm╬/4╬r,  I╬\\z╬r = 603.63 cm╬/4╬r,  "
                        "I╬\\T╬r = 20.41 cm╬/4╬r,  y╬\\s╬r = -75.0 mm\n"
                        "z╬\\s╬r = 150.0 mm\n"),
              std::string::npos)
        << text;

    // A welded angle 100 x 10: its shear centre lies at the crossing of the legs' centre lines,
    // e - t/2 = 28.7 - 5 = 23.7 mm from the centroid in both directions, on its own line.
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.type = 3;
    angle.h = angle.b_fo = 100.0;
    angle.t_w = angle.t_fo = 10.0;
    text = Print(angle, 0, 1, 0);
    EXPECT_NE(text.find("\ny╬\\M╬r = 23.7 mm,  z╬\\M╬r = 23.7 mm"), std::string::npos) << text;
}

TEST(ProfilePrint, OtherTypesShortForm) {
    struct Case {
        // The same fields print under other names by type: h is d for a round bar or a tube, b_fo
        // is l for a channel, and b_fu is b for a trough. The box prints its overhang even when it
        // is 0.
        int type;
        double h, t_w, b_fo, t_fo, b_fu;
        int rolled, hot;
        const char *line;
    } cases[] = {
        {2, 30, 0, 0, 0, 0, 1, 0, "d = 30.0 mm\n"},
        {9, 88.9, 5, 0, 0, 0, 1, 1, "d = 88.9 mm,  t = 5.0 mm,  warmgefertigt\n"},
        {12, 200, 8.5, 75, 11.5, 0, 0, 0,
         "h = 200.0 mm,  t╬\\w╬r = 8.5 mm,  l = 75.0 mm,  t╬\\f╬r = 11.5 mm\n"},
        {16, 500, 10, 300, 20, 300, 0, 0,
         "h = 500.0 mm,  t╬\\w╬r = 10.0 mm (2x),  b╬\\f╬r = 300.0 mm,  b╬\\ü╬r = 0.0 mm,  "
         "t╬\\f╬r = 20.0 mm\n"},
        {17, 150, 8, 10, 8, 160, 0, 0,
         "h = 150.0 mm,  b╬\\f╬r = 10.0 mm,  t = 8.0 mm,  b = 160.0 mm\n"},
    };
    for (const Case &c : cases) {
        Profile_Record rec;
        Init_Profile_Record(&rec);
        rec.type = c.type;
        rec.h = c.h;
        rec.t_w = c.t_w;
        rec.b_fo = c.b_fo;
        rec.t_fo = c.t_fo;
        rec.b_fu = c.b_fu;
        // The box alone gets a lower flange thickness, equal to the upper one, to match the single
        // t_f in its expected line.
        rec.t_fu = c.type == 16 ? c.t_fo : 0.0;
        rec.rolled = c.rolled;
        rec.hot_formed = c.hot;
        std::string text = Print(rec, 0, 0, 0);
        // The heading names the type and differs from row to row, so the comparison starts behind
        // the first line feed.
        size_t heading = text.find('\n');
        EXPECT_EQ(text.substr(heading + 1), c.line) << c.type;
    }
}

// The material follows on the heading's or the flat bar's line.
TEST(ProfilePrint, MaterialContinuesTheLine) {
    Profile_Record flat;
    Init_Profile_Record(&flat);
    flat.type = 1;
    flat.h = 100.0;
    flat.t_w = 10.0;
    Reset_Steel_Material(&flat.material);
    std::string text = Print(flat, 0, 0, PROFILE_PRINT_MATERIAL);
    // The heading with its line feed takes 30 characters, so the search from 30 finds the end of
    // the second line, the one with the dimensions and the material.
    EXPECT_EQ(text.substr(0, text.find('\n', 30)),
              "Profilparameter (Flachstahl):\nh = 100.0 mm,  t = 10.0 mm,  Stahlgüte S235")
        << text;

    test_files::Shipped_Profile_Tables tables;
    Profile_Record column;
    Init_Profile_HE280A(&column);
    text = Print(column, 0, 0, PROFILE_PRINT_MATERIAL);
    // 31 characters reach to the end of the steel grade; whatever the material adds after it is
    // not compared here.
    EXPECT_EQ(text.substr(0, 31), "Profil  HE280A,  Stahlgüte S235") << text;
}

TEST(ProfilePrint, NothingWithoutStreamOrProfile) {
    Profile_Record rec = I_Section(1);
    // The first call has no list to inspect; returning without a crash is what it checks. The
    // second shows that a null profile writes nothing, not even a heading.
    Print_Profile_Parameters(&rec, nullptr, 1, 1, 1);
    List_Capture capture;
    Print_Profile_Parameters(nullptr, capture.list, 1, 1, 1);
    EXPECT_EQ(capture.Text(), "");
}


// The default column with its values from the table, and an equal-leg angle of the
// catalogue (principal angle 45° from the table): the whole list as written.
TEST(ProfilePrint, GoldenCatalogueProfilesWithValues) {
    test_files::Shipped_Profile_Tables tables;
    Profile_Record column;
    ASSERT_EQ(Init_Profile_HE280A(&column), 0);
    std::string raw;
    std::string text = Print(column, 1, 1, PROFILE_PRINT_MATERIAL, &raw);
    // The golden file holds the raw list, so the block syntax and the order of paragraphs are
    // compared as well as the text. The searches below name single values, which makes a changed
    // number easier to find.
    test_files::Expect_Golden("print_he280a.oli", raw);
    EXPECT_NE(text.find("Querschnittsfläche A = 97.26 cm²,  Umfang U = 160.28 cm\n"),
              std::string::npos);
    EXPECT_NE(text.find("I╬\\y╬r = 13672.30 cm╬/4╬r,  I╬\\z╬r = 4761.64 cm╬/4╬r"),
              std::string::npos);
    EXPECT_NE(text.find("A╬\\vy╬r = 72.80 cm²,  A╬\\vz╬r = 31.74 cm²"), std::string::npos);

    Profile_Record angle;
    // Unlike the hand-made angle in the test of the long form, this one brings its principal angle
    // of 45° along from the tables.
    ASSERT_EQ(Init_Profile_L100X10(&angle), 0);
    text = Print(angle, 1, 1, 0, &raw);
    test_files::Expect_Golden("print_l100x10.oli", raw);
    EXPECT_NE(text.find("Hauptträgheitsmomente I╬\\┴╬r = 280.33 cm╬/4╬r,  I╬\\Ë╬r = 73.00 "
                        "cm╬/4╬r,  Hauptachsendrehwinkel ║ = 45.00°\n"),
              std::string::npos)
        << text;
}

// Equal-leg angle (L 100 x 10: I_y = I_z = 176.68 cm⁴, I_yz = -103.66 cm⁴): I_y - I_z
// is a rounding residue of either sign; the principal moments keep their order, major
// first, whichever sign it has.
TEST(ProfilePrint, EqualLegAnglePrincipalMomentsInOrder) {
    Profile_Record angle;
    Init_Profile_Record(&angle);
    angle.I_y = 176.68e4;
    angle.I_yz = -103.66e4;
    // The residue is small but real: near 1.77e6 doubles are about 2.3e-10 apart, so adding 1e-7
    // does change I_z. The third pass covers a difference of exactly 0.
    for (double residue : {1e-7, -1e-7, 0.0}) {
        angle.I_z = angle.I_y + residue;
        double i1, i2;
        Calc_Profile_Principal_Moments(&angle, &i1, &i2);
        // With equal moments the principal ones are I_y plus and minus the amount of I_yz: 176.68
        // + 103.66 = 280.34 and 176.68 - 103.66 = 73.02, in 1e4 mm⁴.
        EXPECT_NEAR(i1, 280.34e4, 1.0) << residue;
        EXPECT_NEAR(i2, 73.02e4, 1.0) << residue;
    }
    angle.I_z = 100.0e4; // a real difference: the usual formula
    double i1, i2;
    Calc_Profile_Principal_Moments(&angle, &i1, &i2);
    double mean = (angle.I_y + angle.I_z) / 2.0;
    // Radius of Mohr's circle. In 1e4 mm⁴ the mean is 138.34 and the half difference 38.34, so the
    // radius is sqrt(38.34² + 103.66²) = 110.52 and the moments are about 248.86 and 27.82.
    double radius = std::hypot((angle.I_y - angle.I_z) / 2.0, angle.I_yz);
    EXPECT_NEAR(i1, mean + radius, 1e-6);
    EXPECT_NEAR(i2, mean - radius, 1e-6);
}
} // namespace
