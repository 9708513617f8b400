// Triangular ribs and the haunch triangles of an F32 column part in the elevation, drawn at
// 1:1 so that the list's coordinates are millimetres.
#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

void Set_Rib(Beam_Side_Data *s, double l, double b, double a, double c) {
    s->rib = 1;
    s->rib_plate.t = 10;
    s->rib_plate.l = l;
    s->rib_plate.b = b;
    s->a_R = a;
    s->c_R = c;
}

// The column example's beam end: its upper face corner P0 at (320, 165) (column face 300
// plus the 20 mm end plate), the lower one P1 at (320, 465). Both end-plate overhangs are
// 15, so the ribs stand on the plate's face.
TEST(BeamForms, RibsAtBothFlangesOfABeamToColumnJoint) {
    struct Case {
        double b_R, a_R, c_R;
        const char *upper, *lower;
    } cases[] = {
        // No recess given: 1.5 * sqrt(2) * 4 = 8.485281; no b_R: isosceles, legs 100.
        {0, 4, 0,
         " 18 4 320.000000 156.514719 320.000000 65.000000 420.000000 165.000000 328.485281 "
         "165.000000",
         " 18 4 320.000000 473.485281 320.000000 565.000000 420.000000 465.000000 328.485281 "
         "465.000000"},
        {80, 4, 12,
         " 18 4 320.000000 153.000000 320.000000 65.000000 400.000000 165.000000 332.000000 "
         "165.000000",
         " 18 4 320.000000 477.000000 320.000000 565.000000 400.000000 465.000000 332.000000 "
         "465.000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b_R);
        Joint_Fixture f;
        f.Column_Joint();
        Set_Rib(&f.joint.geometry.side[0], 100, c.b_R, c.a_R, c.c_R);
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        ASSERT_DOUBLE_EQ(r, 1.0);
        EXPECT_EQ(Count(text, c.upper), 1);
        EXPECT_EQ(Count(text, c.lower), 1);
    }
}

// The recess edge of a rib stays open: the outline after the rib's plate has three lines,
// none from P7 back to P4.
TEST(BeamForms, RibOutlineLeavesTheRecessOpen) {
    Joint_Fixture f;
    f.Column_Joint();
    Set_Rib(&f.joint.geometry.side[0], 100, 0, 4, 0);
    double r = 0;
    std::string text = f.Draw(&r, 0, 0.1);
    size_t at = text.find(" 18 4 320.000000 156.514719");
    ASSERT_NE(at, std::string::npos);
    size_t end = text.find(" 18 ", at + 1);
    std::string outline = text.substr(at, end - at);
    EXPECT_EQ(Count(outline, "\n 1  "), 3);
    EXPECT_TRUE(Contains(outline, " 1  320.000000 156.514719 320.000000 65.000000\n"));
    EXPECT_TRUE(Contains(outline, " 1  320.000000 65.000000 420.000000 165.000000\n"));
    EXPECT_TRUE(Contains(outline, " 1  420.000000 165.000000 328.485281 165.000000\n"));
}

// Away from a column only the rib at the lower flange is drawn, on both beam ends of a
// splice drawn from side 0 (legs 100: its plate record has a leg to 100 below the flange
// face). A haunched or inclined member, or flange angles, have no rib in the elevation.
TEST(BeamForms, RibsOfOtherJointsAndMembers) {
    struct Case {
        int haunched, inclined, cs;
        int ribs;
    } cases[] = {{0, 0, CONNECTION_END_PLATE, 2},
                 {1, 0, CONNECTION_END_PLATE, 0},
                 {0, 1, CONNECTION_END_PLATE, 0},
                 {0, 0, CONNECTION_FLANGE_CLEATS, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.haunched << c.inclined << c.cs);
        Joint_Fixture f;
        f.Beam_Splice();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        Set_Rib(s, 100, 0, 4, 0);
        s->member.haunched = c.haunched;
        s->member.L_v = 300;
        s->member.alpha_v = 10;
        s->member.inclined = c.inclined;
        s->member.alpha_b = c.inclined ? 5 : 0;
        s->connection_type = c.cs;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        // A rib's plate at the lower flange: its first corner 8.485281 below the face.
        int n = 0;
        for (size_t at = text.find("50 224 224 224\n 20  26\n 18 4 "); at != std::string::npos;
             at = text.find("50 224 224 224\n 20  26\n 18 4 ", at + 1)) {
            std::string record = text.substr(at, text.find('\n', at + 24) - at);
            if (Contains(record, ".485281") || Contains(record, ".514719"))
                n++;
        }
        EXPECT_EQ(n, c.ribs);
        EXPECT_FALSE(Contains(text, "nan"));
    }
}

} // namespace

namespace {

// F32 on the column example: column part from x 230 to 530, the beam's lower face at y 300,
// the end plate 20 below it (overhang 15). Haunches 400 long at 10 degrees: height
// 400 tan 10 = 70.530792; a 10 mm haunch flange ends 10 / sin 10 = 57.587705 short of the
// tip and 10 / cos 10 = 10.154266 below the heel.
TEST(BeamForms, HaunchTrianglesOfAnF32ColumnPart) {
    struct Case {
        double t_fv;
        bool bands;
    } cases[] = {{10, true}, {0.001, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_fv);
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_CORNER_HEAD;
        g->corner_variant = 2;
        Beam_Member_Data *m = &g->side[0].member;
        m->haunched = 1;
        m->L_v = 400;
        m->alpha_v = 10;
        m->t_f_v = c.t_fv;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        ASSERT_DOUBLE_EQ(r, 1.0);
        EXPECT_EQ(Count(text, " 18 3 530.000000 320.000000 530.000000 390.530792 930.000000 "
                              "320.000000 \n"),
                  1);
        EXPECT_EQ(Count(text, " 18 3 230.000000 320.000000 230.000000 390.530792 -170.000000 "
                              "320.000000 \n"),
                  1);
        EXPECT_EQ(Count(text, " 18 4 530.000000 390.530792 930.000000 320.000000 872.412295 "
                              "320.000000 530.000000 380.376526 \n"),
                  c.bands ? 1 : 0);
        EXPECT_EQ(Count(text, " 18 4 230.000000 390.530792 -170.000000 320.000000 -112.412295 "
                              "320.000000 230.000000 380.376526 \n"),
                  c.bands ? 1 : 0);
        // The haunch length is dimensioned once, 0.6 r under the elevation (H 470).
        EXPECT_EQ(Count(text, " 1  930.100000 470.600000 529.900000 470.600000\n"), 1);
        EXPECT_FALSE(Contains(text, "-70.100000 470.600000"));
        EXPECT_FALSE(Contains(text, "nan"));
    }
}

} // namespace

namespace {

// The splice example (IPE 400, flanges 13.5) welded with a 10 mm gap: the right-hand stub
// runs from the face 410 to 810, so the chain stands at 810.6 (0.6 r at 1:1). A dimension's
// line overruns its ends by 0.1.
TEST(BeamForms, DimensionChainOfAWeldedSplice) {
    const char *first = " 1  810.600000 -0.100000 810.600000 13.600000\n";
    const char *web = " 1  810.600000 13.400000 810.600000 386.600000\n";
    const char *second = " 1  810.600000 386.400000 810.600000 400.100000\n";
    struct Case {
        int cs;
        double t_f;
        const char *present[3];
        const char *absent;
    } cases[] = {
        {CONNECTION_WELDED, 13.5, {first, web, second}, nullptr},
        {CONNECTION_END_PLATE, 13.5, {nullptr, nullptr, nullptr}, "810.600000 13.400000"},
        // No upper flange: the zero-length flange dimension is handed to the primitive, which
        // draws nothing; the web runs from the face.
        {CONNECTION_WELDED,
         0,
         {" 1  810.600000 -0.100000 810.600000 386.600000\n", second, nullptr},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cs << " " << c.t_f);
        Joint_Fixture f;
        f.Beam_Splice();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->connection_type = c.cs;
        s->member.profile.t_fo = s->member.joint_profile.t_fo = c.t_f;
        f.joint.geometry.intermediate_plate.t = 10;
        double r = 0;
        std::string text = f.Draw(&r, 0, 0.1);
        ASSERT_DOUBLE_EQ(r, 1.0);
        for (const char *p : c.present)
            if (p) {
                EXPECT_EQ(Count(text, p), 1) << p;
            }
        if (c.absent) {
            EXPECT_FALSE(Contains(text, c.absent));
        }
        EXPECT_FALSE(Contains(text, "nan"));
    }
}

} // namespace

namespace {

void Set_Flange_Angles(Joint_Fixture *f) {
    f->Column_Joint();
    Beam_Side_Data *s = &f->joint.geometry.side[0];
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    Profile_Record *L = &s->cleat_angle;
    Init_Profile_Record(L);
    L->kind = PROFILE_KIND_CATALOGUE;
    L->type = 3;
    L->h = 120; // leg 1, on the beam flange
    L->t_w = 12;
    L->b_fo = 80; // leg 2, on the column flange
    L->t_fo = 10;
    s->b_a = 150;
    s->g_a = 10;
}

// Angles 120 x 80 (12 and 10 thick) on the column example, the beam's upper face at y 300 on
// the column face x 300: leg 2 ends at (310, 220), leg 1 at (420, 288); the leaders run
// 0.3 r along and 0.6 r up, "Schenkel 1" is right-centred (code 212) at its leader's x. With
// side selection 2 the angles stand alone.
TEST(BeamForms, FlangeAngleLegLabels) {
    const char *labels[] = {
        " 1  310.000000 220.000000 310.300000 219.400000\n",
        " 2 310.300000 219.300000 \xaeSchenkel 2\xaf\n",
        " 1  420.000000 288.000000 420.300000 287.400000\n",
        " 9 420.300000 287.300000 420.300000 287.300000 212 \xaeSchenkel 1\xaf\n"};
    for (int selection : {0, 2}) {
        SCOPED_TRACE(selection);
        Joint_Fixture f;
        Set_Flange_Angles(&f);
        double r = 0;
        std::string text = f.Draw(&r, selection, 0.1);
        ASSERT_DOUBLE_EQ(r, 1.0);
        for (const char *label : labels)
            EXPECT_EQ(Count(text, label), selection == 2 ? 0 : 1) << label;
        EXPECT_EQ(Count(text, "Schenkel"), selection == 2 ? 0 : 2);
    }
}

// Side 1 alone: the face x_j 750 with the column right of it, so both leaders run left. Leg 2
// ends at (750 - 10, 300 - 80), its leader to (-0.3, -0.6) r from there and "Schenkel 2" 1.7 r
// left of and 0.5 r off its start, at (738.3, 219.5); leg 1 ends at (750 - 120, 300 - 12) and
// "Schenkel 1" stands right-aligned at its leader's x 629.7, 0.1 r beyond the leader's end.
TEST(BeamForms, FlangeAngleLegLabelsOfTheLeftSide) {
    Joint_Fixture f;
    Set_Flange_Angles(&f);
    Joint_Geometry *g = &f.joint.geometry;
    g->sides = JOINT_SIDE_LEFT;
    g->side[1] = g->side[0];
    double r = 0;
    std::string text = f.Draw(&r, JOINT_SIDE_LEFT, 0.1);
    ASSERT_DOUBLE_EQ(r, 1.0);
    const char *labels[] = {
        " 1  740.000000 220.000000 739.700000 219.400000\n",
        " 2 738.300000 219.500000 \xaeSchenkel 2\xaf\n",
        " 1  630.000000 288.000000 629.700000 287.400000\n",
        " 9 629.700000 287.300000 629.700000 287.300000 212 \xaeSchenkel 1\xaf\n"};
    for (const char *label : labels)
        EXPECT_EQ(Count(text, label), 1) << label << text;
}

// A welded splice carrying both sides, drawn together at 1:1: side 0's right-hand stub ends at
// 1190, its chain stands 0.6 right of it; side 1's left-hand stub runs from its face 780 to
// 380, its chain stands 0.6 left of that end (379.4), outside the beam, not inside it at 380.6.
TEST(BeamForms, DimensionChainsOfBothWeldedSpliceSidesStandBeyondTheirStubs) {
    Joint_Fixture f;
    f.Beam_Splice();
    Joint_Geometry *g = &f.joint.geometry;
    g->side[0].connection_type = CONNECTION_WELDED;
    g->intermediate_plate.t = 10;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    double r = 0;
    std::string text = f.Draw(&r, JOINT_SIDE_BOTH, 0.1);
    ASSERT_DOUBLE_EQ(r, 1.0);
    for (double x : {1190.6, 379.4}) {
        char first[80];
        snprintf(first, sizeof first, " 1  %f -0.100000 %f 13.600000\n", x, x);
        EXPECT_EQ(1, Count(text, first)) << x << text;
    }
    EXPECT_EQ(0, Count(text, " 1  380.600000 -0.100000 380.600000 13.600000\n"));
}

// Side 1's chain is drawn before side 1's own beam end (its outline, 780 to 380, drawn last
// of the two outlines there: side 0 draws the left-hand half of the splice first), at the
// stub end that beam end then draws.
TEST(BeamForms, ChainOfWeldedSpliceSideOneComesBeforeItsBeamEnd) {
    Joint_Fixture f;
    f.Beam_Splice();
    Joint_Geometry *g = &f.joint.geometry;
    g->side[0].connection_type = CONNECTION_WELDED;
    g->intermediate_plate.t = 10;
    g->sides = JOINT_SIDE_BOTH;
    g->side[1] = g->side[0];
    double r = 0;
    const std::string text = f.Draw(&r, JOINT_SIDE_BOTH, 0.1);
    const size_t chain = text.find(" 1  379.400000 -0.100000 379.400000 13.600000\n");
    const size_t outline = text.rfind(
        " 18 4 780.000000 0.000000 780.000000 400.000000 380.000000 400.000000 380.000000");
    ASSERT_NE(std::string::npos, chain) << text;
    ASSERT_NE(std::string::npos, outline) << text;
    EXPECT_EQ(2, Count(text, " 18 4 780.000000 0.000000 780.000000 400.000000 380.000000 "
                             "400.000000 380.000000"));
    EXPECT_LT(chain, outline);
}

} // namespace
