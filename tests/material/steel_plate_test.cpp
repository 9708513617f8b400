/*
 * Checks a steel plate record: dimension checks, thickness limit, copying, comparing and a round
 * trip through text. Most tests build a plate with Plate(), hand it to Prepare_Steel_Plate, which
 * runs the checks chosen by the flags and derives the material values, and then look at the
 * result, the list text or the recorded message boxes. In the round trip the order matters: a
 * plate read back equals the original only after it has been prepared again.
 */
#include "material/steel_plate.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "nad_test_env.h"
#include "oli/result_marks.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"

namespace {

class SteelPlate : public Nad_Environment {
  protected:
    void SetUp() override {
        Nad_Environment::SetUp();
        Clear_Platform_Calls();
    }
    static Steel_Plate Plate(double t, double b, double l) {
        Steel_Plate p;
        Init_Steel_Plate(&p);
        p.t = t;
        p.b = b;
        p.l = l;
        return p;
    }
};

TEST_F(SteelPlate, DimensionChecksChosenByFlags) {
    // Bit 0x40 selects the thickness check, 0x20 the breadth and 0x10 the length; 0x71 runs all
    // three plus the material check of 0x01. The second and third rows hold the same plate: b = 0
    // passes with 0x10 and fails with 0x20.
    const struct {
        double t, b, l;
        unsigned flags;
        int result;
        const char *report; // the start of the expected list line, or "" for none
    } cases[] = {
        {0.5, 100, 200, 0x41, 1, "P: Blechdicke t = 0.5 mm < 1 mm  "},
        {10, 0, 200, 0x10, 0, ""}, // breadth not checked
        {10, 0, 200, 0x20, 1, "P: Blechbreite b = 0.0 mm < 1 mm  "},
        {10, 100, 0.2, 0x10, 1, "P: Blechl\x84nge l = 0.2 mm < 1 mm  "},
        {10, 100, 200, 0x71, 0, ""},
    };
    for (const auto &c : cases) {
        List_File list;
        Steel_Plate p = Plate(c.t, c.b, c.l);
        EXPECT_EQ(c.result, Prepare_Steel_Plate(&p, list.f, 0, c.flags, "P: "))
            << c.t << " " << c.b << " " << c.l << " flags " << c.flags;
        if (*c.report)
            EXPECT_NE(std::string::npos,
                      list.Text().find(std::string(c.report) + Get_Not_Ok_Mark()))
                << list.Text();
        else
            EXPECT_EQ("", list.Text());
        EXPECT_DOUBLE_EQ(c.t < 40.001 ? 235.0 : 215.0, p.material.fy); // always prepared
    }
}

TEST_F(SteelPlate, MessageBoxesOfTheDimensionChecks) {
    Steel_Plate p = Plate(0.5, 100, 200);
    EXPECT_EQ(1, Prepare_Steel_Plate(&p, nullptr, 1, 0x40, nullptr));
    EXPECT_EQ("Blech|Blechdicke t = 0.5 mm < 1 mm", test_files::Last_Message_Box("Blech"));
}

TEST_F(SteelPlate, MaterialReportsOnlyWithTheMaterialFlag) {
    // t = 30 takes the values for up to 40 mm, so fy becomes fy_40 = 200.
    Steel_Plate p = Plate(30, 100, 200);
    p.material.user_values = 1;
    p.material.fy_40 = 200;
    p.material.fu_40 = 150;
    List_File list;
    EXPECT_EQ(0, Prepare_Steel_Plate(&p, list.f, 1, 0x00, nullptr));
    EXPECT_EQ("", list.Text());
    EXPECT_EQ(0, (int)test_files::Shown_Message_Boxes().size());
    EXPECT_DOUBLE_EQ(200.0, p.material.fy); // derived all the same
    // Only flag 0x01 differs from the first call, and fu_40 = 150 now gives a failure, a list line
    // and one box.
    EXPECT_EQ(1, Prepare_Steel_Plate(&p, list.f, 1, 0x01, nullptr));
    EXPECT_NE(std::string::npos, list.Text().find("Zugfestigkeit f\xCE\\u\xCEr = 150.0 N/mm\xFD"));
    EXPECT_EQ(1, (int)test_files::Shown_Message_Boxes().size());
    EXPECT_EQ(0, Prepare_Steel_Plate(nullptr, list.f, 1, 0x71, nullptr));
}

TEST_F(SteelPlate, ThickPlateNeedsUserValues) {
    Steel_Plate p = Plate(100, 100, 200);
    // Above 80 mm without user values the call fails, sets user_values and keeps t = 100; the
    // second call finds user_values set, cuts t to 80 and succeeds.
    EXPECT_EQ(1, Limit_Plate_Thickness(&p, "Rippe: ", 1));
    EXPECT_EQ(1, p.material.user_values);
    EXPECT_DOUBLE_EQ(100.0, p.t);
    EXPECT_EQ("Blech|Rippe: Blechdicke t = 100.0 mm > 80 mm -> Vorgabe der "
              "Stahlparameter notwendig",
              test_files::Last_Message_Box("Blech"));
    // With user values the thickness is limited to 80 mm.
    EXPECT_EQ(0, Limit_Plate_Thickness(&p, nullptr, 1));
    EXPECT_DOUBLE_EQ(80.0, p.t);
    // 80.05 lies within a tolerance: it is cut to 80 with no failure and without switching to user
    // values.
    p = Plate(80.05, 100, 200);
    EXPECT_EQ(0, Limit_Plate_Thickness(&p, nullptr, 1));
    EXPECT_DOUBLE_EQ(80.0, p.t);
    EXPECT_EQ(0, p.material.user_values);
}

TEST_F(SteelPlate, CopyAndCompare) {
    Steel_Plate a = Plate(10, 100, 200);
    Prepare_Steel_Plate(&a, nullptr, 0, 0, nullptr);
    Steel_Plate b;
    Copy_Steel_Plate(&a, &b);
    EXPECT_EQ(1, Compare_Steel_Plate(&a, &b));
    b.l += 0.011;
    EXPECT_EQ(0, Compare_Steel_Plate(&a, &b));
    Copy_Steel_Plate(&a, &b);
    b.material.grade = 2;
    EXPECT_EQ(0, Compare_Steel_Plate(&a, &b));
    // A null source resets the target's thickness to 0; comparing with null still says different.
    Copy_Steel_Plate(nullptr, &b);
    EXPECT_DOUBLE_EQ(0.0, b.t);
    EXPECT_EQ(0, Compare_Steel_Plate(nullptr, &b));
}

TEST_F(SteelPlate, WriteReadWriteGivesTheSameText) {
    Steel_Plate p = Plate(50, 120.5, 300.25);
    p.material.grade = 2;
    std::strcpy(p.material.name, "Kopfplatte");
    Prepare_Steel_Plate(&p, nullptr, 0, 0x71, nullptr);
    EXPECT_DOUBLE_EQ(335.0, p.material.fy);
    FILE *f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Plate(f, &p));
    std::string first = Text_Of(f);
    EXPECT_EQ(0u, first.find(" 0\n 50.000000 120.500000 300.250000\n 2\n 2 0 "));
    rewind(f);
    Steel_Plate back;
    Init_Steel_Plate(&back);
    EXPECT_EQ(0, Read_Steel_Plate(f, &back));
    fclose(f);
    // The reader prepares the material for thickness 0: the t <= 40 mm values.
    EXPECT_DOUBLE_EQ(355.0, back.material.fy);
    // The dimensions agree, but fy is 355 against 335 until preparing with t = 50 derives the same
    // values again.
    EXPECT_EQ(0, Compare_Steel_Plate(&p, &back));
    Prepare_Steel_Plate(&back, nullptr, 0, 0, nullptr);
    EXPECT_EQ(1, Compare_Steel_Plate(&p, &back));
    f = tmpfile();
    EXPECT_EQ(0, Write_Steel_Plate(f, &back));
    EXPECT_EQ(first, Text_Of(f));
    fclose(f);
}

TEST_F(SteelPlate, MalformedTextForms) {
    Refresh_Mode = 1;
    // The texts fail in turn by being empty, by starting with 1 where the writer puts 0, by
    // lacking the third dimension and by ending inside the material values.
    for (const char *text : {"", " 1\n 10 100 200\n", " 0\n 10 100", " 0\n 10 100 200\n 2\n 0 0"}) {
        FILE *f = Stream_Of(text);
        Steel_Plate p;
        Init_Steel_Plate(&p);
        EXPECT_EQ(1, Read_Steel_Plate(f, &p)) << text;
        fclose(f);
    }
    Steel_Plate p;
    Init_Steel_Plate(&p);
    EXPECT_EQ(1, Read_Steel_Plate(nullptr, &p));
    EXPECT_NE(0, Write_Steel_Plate(nullptr, &p));
}

} // namespace
