// Joint preview entry: the once-only colour preparation, the refusal of a profile the joint
// cannot have, the fit of the model into the page's box, and the shipped examples' boxes.
#include "screen/joint_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "frame/catalogue.h"
#include "frame/picture_model.h"
#include "joint/joint_example.h"
#include "joint/joint_record.h"
#include "joint/splice_plate.h"
#include "tests/screen/screen_test_support.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

// A drawing's pixel calls against a reviewed golden trace (code page 850); regenerating also
// saves the canvas, which holds this drawing alone, for the review.
void Expect_Preview_Golden(const std::vector<std::string> &calls, const std::string &golden) {
    std::string trace;
    for (const std::string &call : calls)
        if (call.rfind("px", 0) == 0 || call.rfind("Pop_RFont", 0) == 0 ||
            call.rfind("Push_RFont", 0) == 0 || call.rfind("GetYRDColor", 0) == 0)
            trace += call + "\n";
    test_files::Expect_Golden(golden, trace);
    const char *regen = getenv("STAHL_REGEN_GOLDEN");
    if (regen && std::string(regen) == "1") {
        const std::string image = std::string(STAHL_SOURCE_DIR) + "/build/" + golden + ".ppm";
        EXPECT_EQ(Write_Window_Image(image.c_str()), 0);
    }
}

class JointPreview : public ScreenPicture {
  protected:
    void SetUp() override {
        ScreenPicture::SetUp();
        Reset_Joint_Preview();
        memset(&joint, 0, sizeof joint);
        Init_Joint(&joint);
    }
    void TearDown() override { Release_Joint(&joint); }
    // A welded beam splice of a parametrised I-beam h x h on side 0.
    void Welded_Splice(double h) {
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = 0;
        Beam_Side_Data *side = &g->side[0];
        side->connection_type = CONNECTION_WELDED;
        Profile_Record *p = &side->member.profile;
        Init_Profile_Record(p);
        p->type = 4;
        p->rolled = 1;
        p->h = h;
        p->b_fo = p->b_fu = h;
        p->t_w = 0.1 * h;
        p->t_fo = p->t_fu = 0.1 * h;
        side->top_weld.a = side->bottom_weld.a = 0;
        side->weld_sides = 0; // fillet welds: the flanges' butt welds add nothing below
    }
    Joint_Record joint;
};

TEST_F(JointPreview, ColoursArePreparedOnceAndTheSelectionIsKept) {
    auto first = Calls([] { EXPECT_EQ(Prepare_Joint_Preview(0, 2), 2); });
    EXPECT_FALSE(Only(first, "Nearest_RGB_Color(").empty());
    EXPECT_EQ(Preview_Colours_Ready, 1);
    auto second = Calls([] { EXPECT_EQ(Prepare_Joint_Preview(1, 0), 0); });
    EXPECT_TRUE(Only(second, "Nearest_RGB_Color(").empty());
    EXPECT_EQ(Preview_Owner_Flag, 1);
    EXPECT_EQ(Preview_Side_Selection, 0);
}

TEST_F(JointPreview, AngleColumnRefusesThePictureWithItsName) {
    Prepare_Joint_Preview(0, 0);
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->sides = 0;
    g->side[0].connection_type = CONNECTION_WELDED;
    Profile_Record *c = &g->column.profile;
    Init_Profile_Record(c);
    c->kind = PROFILE_KIND_CATALOGUE;
    c->type = 3;
    snprintf(c->name, sizeof c->name, "%-39s", "L100X10");
    std::vector<std::string> calls;
    for (const std::string &c :
         Calls([&] { EXPECT_EQ(Draw_Joint_Preview(5, 6, 300, 200, 0.0, g), 0); }))
        if (c.rfind("px", 0) == 0 || c.rfind("Pop_", 0) == 0 || c.rfind("Push_", 0) == 0)
            calls.push_back(c);
    const std::vector<std::string> expected = {
        "Pop_RFont(4097)", "pxFgc(" + std::to_string(Screen_Colours.red) + ")",
        "pxBTxt(5, 6, 300, 200, \"Der Anschluss kann mit diesem Profil nicht ausgef\x81hrt "
        "werden\", 60, 192)",
        "pxBTxt(5, 46, 300, 200, \"L100X10\", 7, 192)", "Push_RFont()"};
    EXPECT_EQ(calls, expected);
    EXPECT_STREQ(Preview_Text_Buffer,
                 "Der Anschluss kann mit diesem Profil nicht ausgef\x81hrt werden");
}

TEST_F(JointPreview, RefusedNamesOfTwoLongProfilesAreNotCut) {
    Prepare_Joint_Preview(0, 2);
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_BEAM_SPLICE;
    g->sides = 2;
    const std::string long_name(39, 'X');
    for (int k = 0; k < 2; ++k) {
        g->side[k].connection_type = CONNECTION_END_PLATE;
        Profile_Record *p = &g->side[k].member.profile;
        Init_Profile_Record(p);
        p->kind = PROFILE_KIND_CATALOGUE;
        p->type = 9;
        memcpy(p->name, long_name.c_str(), 39);
        p->name[39] = 0;
    }
    auto calls = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 300, 200, 0.0, g), 0); });
    const std::string names = long_name + ", " + long_name;
    EXPECT_EQ(Only(calls, "pxBTxt(0, 40, ")[0],
              "pxBTxt(0, 40, 300, 200, \"" + names + "\", 80, 192)");
}

TEST_F(JointPreview, FitKeepsTenPixelMarginsAndShrinksTheBox) {
    // Without end views a welded splice of a 100 mm beam is 2 x 100 wide and 100 high: in a
    // 420 x 300 box sx = 400/200 = 2.0, sy = 280/100 = 2.8, so s = 2 and the bottom moves to
    // 0 + 200 + 20.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(100);
    Joint_Geometry *g = &joint.geometry;
    auto calls =
        Only(Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 420, 300, 0.0, g), 220); }), "pxRect(");
    EXPECT_EQ(calls, std::vector<std::string>{"pxRect(0, 0, 420, 220)"});
    // A caller's scale keeps the box.
    auto given =
        Only(Calls([&] { EXPECT_EQ(Draw_Joint_Preview(3, 4, 420, 300, 2.0, g), 296); }), "pxRect(");
    EXPECT_EQ(given, std::vector<std::string>{"pxRect(3, 4, 420, 300)"});
    // Butt welds through the flanges (weld form 1) count with the flange thickness 10 below
    // the beam: 100 + 1.4142 * 10 = 114.1 mm high, s still 2, bottom 228 + 20.
    g->side[0].weld_sides = 1;
    EXPECT_EQ(Draw_Joint_Preview(0, 0, 420, 300, 0.0, g), 248);
}

TEST_F(JointPreview, ModelsAndBoxesWithoutRoomDrawNothing) {
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(0.5);
    Joint_Geometry *g = &joint.geometry;
    auto tiny = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 420, 300, 0.0, g), 0); });
    EXPECT_TRUE(Only(tiny, "px").empty());
    // A model whose sizes are not numbers is not fitted either.
    Welded_Splice(std::nan(""));
    auto not_a_number = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 420, 300, 0.0, g), 0); });
    EXPECT_TRUE(Only(not_a_number, "px").empty());
    Welded_Splice(100);
    for (int size : {20, 10}) {
        auto calls = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, size, 300, 0.0, g), 0); });
        EXPECT_TRUE(Only(calls, "px").empty()) << size;
    }
    EXPECT_EQ(Draw_Joint_Preview(0, 0, 300, 300, 0.0, nullptr), 0);
}

TEST_F(JointPreview, WeldedSpliceButtWeldsAndIntermediatePlate) {
    // Scale 1 from x 400: the joint axis at 410, the beam's top at 10, flanges 10, depth 100.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(100);
    Joint_Geometry *g = &joint.geometry;
    Beam_Side_Data *side = &g->side[0];
    side->top_weld.a = side->bottom_weld.a = 6;
    side->weld_sides = 1;
    auto welds = [&] {
        return Only(Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, g); }), "pxFill(3, ");
    };
    // Form 1: half-size symbols (legs 3) into both beams at all four flange faces.
    const std::vector<std::string> half = {
        "pxFill(3, [410 10, 410 13, 413 10])",    "pxFill(3, [410 10, 410 13, 407 10])",
        "pxFill(3, [410 20, 413 20, 410 17])",    "pxFill(3, [410 20, 407 20, 410 17])",
        "pxFill(3, [410 110, 413 110, 410 107])", "pxFill(3, [410 110, 407 110, 410 107])",
        "pxFill(3, [410 100, 410 103, 413 100])", "pxFill(3, [410 100, 410 103, 407 100])"};
    EXPECT_EQ(welds(), half);
    // Form 0: full legs 6 at the outer faces only.
    side->weld_sides = 0;
    const std::vector<std::string> full = {
        "pxFill(3, [410 10, 410 16, 416 10])", "pxFill(3, [410 10, 410 16, 404 10])",
        "pxFill(3, [410 110, 416 110, 410 104])", "pxFill(3, [410 110, 404 110, 410 104])"};
    EXPECT_EQ(welds(), full);
    // A 20 mm intermediate plate 140 long from 20 above the beam: 10 px either side of the
    // axis, fillet welds of leg 6 / cos 45 = 8.5 -> 9 at each face's four flange corners.
    g->intermediate_plate.t = 20;
    g->intermediate_plate.l = 140;
    g->h_zw_o = 20;
    auto calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, g); });
    EXPECT_EQ(Only(calls, "pxFill(4, [400 -10, 420 -10, 420 130, 400 130])").size(), 1u);
    auto plate_welds = Only(calls, "pxFill(3, ");
    ASSERT_EQ(plate_welds.size(), 8u);
    EXPECT_EQ(plate_welds[0], "pxFill(3, [420 10, 429 10, 420 1])");
    EXPECT_EQ(plate_welds[4], "pxFill(3, [400 10, 391 10, 400 1])");
}

// A cover-plate splice of two I-beams 200 deep (flanges 100 x 10, web 6) with a 10 mm gap:
// flange plates 400 x 100 x 10 with two bolts per beam end 40 from the plate's ends and 70
// apart, a web plate 300 x 120 x 8 with two columns of two bolts.
class PreviewCoverSplice : public JointPreview {
  protected:
    void SetUp() override {
        JointPreview::SetUp();
        Prepare_Joint_Preview(0, 0);
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = 0;
        g->side[0].connection_type = CONNECTION_COVER_PLATES;
        for (int k = 0; k < 2; ++k) {
            Profile_Record *p = &g->side[k].member.profile;
            Init_Profile_Record(p);
            p->type = 4;
            p->rolled = 1;
            p->h = 200;
            p->b_fo = p->b_fu = 100;
            p->t_w = 6;
            p->t_fo = p->t_fu = 10;
            p->z_s = 100;
        }
        g->delta_s = 10;
        for (int k = 0; k < 3; ++k) {
            Splice_Plate_Set *set = &g->splice[k];
            Clear_Splice_Plate_Set(set);
            set->has_outer_plate = 1;
            const int web = k == SPLICE_WEB;
            set->outer_plate.t = web ? 8 : 10;
            set->outer_plate.b = web ? 120 : 100;
            set->outer_plate.l = web ? 300 : 400;
            for (Splice_Bolt_Group *b : {&set->left_bolts, &set->right_bolts}) {
                b->row_count = 2;
                b->bolts_per_row = web ? 2 : 1;
                b->e1 = 40;
                b->p1 = web ? 60 : 70;
                b->e2 = web ? 30 : 25;
                b->p2 = 60;
                b->fastener.d = 16;
                b->fastener.d_e = 26;
                b->fastener.d_p = 30;
                b->fastener.t_k = 10;
                b->fastener.t_m = 13;
                b->fastener.t_p = 3;
            }
        }
    }
    std::vector<std::string> Fit(int *result) {
        return Calls([&] { *result = Draw_Joint_Preview(0, 0, 820, 400, 0.0, &joint.geometry); });
    }
    static int Count(const std::vector<std::string> &calls, const std::string &call) {
        return (int)std::count(calls.begin(), calls.end(), call);
    }
};

TEST_F(PreviewCoverSplice, BeamsPlatesBoltsAndPlans) {
    // Stub 1.5 x 200 (the longest plate half): W = 2 x 300, G 100, E 100, Wm 800; H = 200 plus
    // both flange plates 220. In 820 x 400: s = 1, bottom 220 + 20, the axis at 10 + 300.
    int result = 0;
    auto calls = Fit(&result);
    EXPECT_EQ(result, 240);
    Expect_Preview_Golden(calls, "preview_cover_splice.trace");
    // The second beam right of the gap under the top plate, the first beam left of it.
    EXPECT_EQ(Count(calls, "pxFill(4, [315 20, 315 220, 615 220, 615 20])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [305 20, 305 220, 5 220, 5 20])"), 1);
    // Flange plates 400 long edge-on; the bottom one ends on the picture's lower margin 230.
    EXPECT_EQ(Count(calls, "pxFill(4, [110 10, 110 20, 510 20, 510 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [110 220, 110 230, 510 230, 510 220])"), 1);
    // The web plate face-on, centred on the beams' mid-depth 120.
    EXPECT_EQ(Count(calls, "pxFill(4, [160 60, 160 180, 460 180, 460 60])"), 1);
    // Web bolts end-on (washers of radius 15 start below their centres): the right beam's from
    // 460 - 40 leftward, the left beam's from 160 + 40, rows 60 + 30 and 60 lower.
    std::vector<std::string> washers;
    for (const std::string &fill : Only(calls, "pxFill(16, [")) {
        int x = 0, y = 0;
        if (sscanf(fill.c_str(), "pxFill(16, [%d %d", &x, &y) == 2 && y < 200)
            washers.push_back(std::to_string(x) + " " + std::to_string(y - 15));
    }
    const std::vector<std::string> web = {"420 90", "420 150", "360 90", "360 150",
                                          "200 90", "200 150", "260 90", "260 150"};
    EXPECT_EQ(washers, web);
    // Top flange bolts from the plate's top through plate and flange: shanks 16 wide.
    for (int x : {470, 400, 150, 220})
        EXPECT_EQ(Only(calls, "pxRect(" + std::to_string(x - 8) + ", 10, ").size(), 1u) << x;
    // Equal flange sets: one plan below the picture, captioned for both.
    auto texts = Only(calls, "pxBTxt(");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("\"Obergurtlasche\""), std::string::npos);
    EXPECT_NE(texts[1].find("\"= Untergurtlasche\""), std::string::npos);
    // The plan centred on the joint axis 310 from y2 + 30: 400 long, 100 wide.
    EXPECT_EQ(Count(calls, "pxFill(4, [110 270, 510 270, 510 370, 110 370])"), 1);
    // A wider bottom plate gets its own plan, 10 below the first plan's edge.
    joint.geometry.splice[SPLICE_LOWER_FLANGE].outer_plate.b = 120;
    calls = Fit(&result);
    texts = Only(calls, "pxBTxt(");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[1].find("\"Untergurtlasche\""), std::string::npos);
    EXPECT_EQ(Count(calls, "pxFill(4, [110 400, 510 400, 510 520, 110 520])"), 1);
}

TEST_F(PreviewCoverSplice, ContactPieceInTheGapWithoutATopPlate) {
    // Without the top plate the beams' tops lie at y_ref 10 (H = 210, s 1); with contact and a
    // 10 mm gap a piece 5 px either side of the axis fills the gap over the flange's 10 mm.
    Joint_Geometry *g = &joint.geometry;
    g->splice[SPLICE_UPPER_FLANGE].has_outer_plate = 0;
    g->contact_compression = 1;
    int result = 0;
    auto calls = Fit(&result);
    EXPECT_EQ(result, 230);
    EXPECT_EQ(Count(calls, "pxFill(4, [305 10, 305 20, 315 20, 315 10])"), 1);
    // No contact, or a gap of 0.1 mm: the gap stays empty.
    g->contact_compression = 0;
    EXPECT_EQ(Count(Fit(&result), "pxFill(4, [305 10, 305 20, 315 20, 315 10])"), 0);
}

TEST_F(PreviewCoverSplice, ContactPieceAtTheBottomFlangeOfBeamsOfTwoDepths) {
    // Scale 1 given: the axis at 410, the top plate from 10 to 20. No bottom plate, contact, a
    // 2 mm gap, the second beam 210 deep: the piece 1 px either side of the axis spans from the
    // higher bottom flange's inner face 20 + min(200 - 10, 210 - 10) down to the lower bottom
    // edge 20 + max(200, 210).
    Joint_Geometry *g = &joint.geometry;
    g->splice[SPLICE_LOWER_FLANGE].has_outer_plate = 0;
    g->contact_compression = 1;
    g->delta_s = 2;
    g->side[1].member.profile.h = 210;
    auto draw = [&] {
        return Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    };
    auto calls = draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [409 210, 409 230, 411 230, 411 210])"), 1);
    // The top plate and its four bolts (40 from the plate's ends, 70 apart) as usual.
    EXPECT_EQ(Count(calls, "pxFill(4, [210 10, 210 20, 610 20, 610 10])"), 1);
    for (int x : {570, 500, 250, 320})
        EXPECT_EQ(Only(calls, "pxRect(" + std::to_string(x - 8) + ", 10, ").size(), 1u) << x;
    // A gap of 0.1 mm, or no contact: nothing in the gap.
    g->delta_s = 0.1;
    EXPECT_TRUE(Only(draw(), "pxFill(4, [410 210, ").empty());
    g->delta_s = 2;
    g->contact_compression = 0;
    EXPECT_EQ(Count(draw(), "pxFill(4, [409 210, 409 230, 411 230, 411 210])"), 0);
}

TEST_F(JointPreview, SpliceMarksOneRowTheLayerAndTheInclination) {
    // A splice at scale 1 from x 400 (axis 410, top 10; the given scale leaves the end views'
    // room 0, so the chain's columns stand at 410 - 90, +30, +60): plate 10 x 100 flush with the
    // 100 mm beam, one bolt row 50 below its top, a 20 mm layer 80 high 10 below the plate's
    // top, the beam inclined by 10 degrees. No "e'1" in a splice, whatever the record holds.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(100);
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->connection_type = CONNECTION_END_PLATE;
    side->end_plate.t = 10;
    side->end_plate.l = 100;
    side->thermal_layer = 1;
    side->layer_plate.t = 20;
    side->layer_plate.l = 80;
    side->u_e = 10;
    side->bolt_rows = 1;
    side->e_o = side->e_u = 50;
    side->e_1_column = 60;
    side->member.inclined = 1;
    side->member.alpha_b = 10;
    auto calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    const std::vector<std::string> texts = {
        "pxText(324, 7, \"u1\", 2)",       "pxText(324, 120, \"u1n\", 3)", // overhangs of 0: outside
        "pxText(354, 38, \"e1\", 2)",      "pxText(354, 88, \"e1n\", 3)",  // no pitch
        "pxText(384, 63, \"hp\", 2)",                                      //
        "pxText(425, 128, \"\", 0)",       "pxText(400, 128, \"tp\", 2)",  // from x_L 410 + 10
        "pxText(504, 63, \"le\", 2)",                                      // 410 + 90, from 20
        "pxText(410, 138, \"\", 0)",       "pxText(385, 138, \"te\", 2)",  // 420 leftward 20
        "pxText(442, 18, \"\xBA\x62\", 2)"}; // 0xBA "b" from x_t 420, under the flange
    EXPECT_EQ(Only(calls, "pxText("), texts);
    EXPECT_EQ(Only(calls, "pxTkLn(420, 20, 440, 20, 1)").size(), 1u);
    // System points: the blue disc stays on the contact face at the axis' depth, measured
    // vertically 50 / cos 10 = 50.8 -> 51 below the top; the red one lies the plate's
    // thickness times the slope lower, 10 tan 10 = 1.76 -> 2 px.
    side->member.profile.z_s = 50;
    calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    std::vector<std::string> discs;
    const std::string blue = "pxFgc(" + std::to_string(Screen_Colours.blue) + ")";
    const std::string red = "pxFgc(" + std::to_string(Screen_Colours.red) + ")";
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i + 1].rfind("pxMask(", 0) == 0 && (calls[i] == blue || calls[i] == red))
            discs.push_back(calls[i] + " " + calls[i + 1]);
    EXPECT_EQ(discs,
              (std::vector<std::string>{blue + " pxMask(408, 59, 412, 63, 70 F8 F8 F8 70, 1)",
                                        red + " pxMask(408, 61, 412, 65, 70 F8 F8 F8 70, 1)"}));
}

TEST_F(PreviewCoverSplice, PackingsOfAShallowerLeftBeamStandAtTheLeftHalfOnly) {
    // The first (left) beam 190 deep, the second 200: the flange plates' outer faces lie 5 mm
    // off the left beam (packings -5). At scale 1 (axis 410, gap 10) grey boxes run from the
    // left beam's end 405 over the plate's half length less the half gap (200 - 5) to 210:
    // under the top plate (20 to 25) and under the left beam's bottom edge 25 + 190.
    Joint_Geometry *g = &joint.geometry;
    g->side[0].member.profile.h = 190;
    g->splice[SPLICE_UPPER_FLANGE].face_offset_outer = -5;
    g->splice[SPLICE_LOWER_FLANGE].face_offset_outer = -5;
    auto calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    EXPECT_EQ(Count(calls, "pxFill(4, [210 20, 210 25, 405 25, 405 20])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [210 215, 210 220, 405 220, 405 215])"), 1);
    for (const std::string &fill : Only(calls, "pxFill(4, [415 "))
        EXPECT_EQ(fill.find(", 610 "), std::string::npos) << fill;
}

TEST_F(JointPreview, WeldedSideMarksItsHaunch) {
    // A welded splice at scale 1 (axis 410, top 10, depth 100) with a 30 degree haunch 100
    // long: the length from the axis on y_D + 30 = 140, the angle mark at the section's edge.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(100);
    Beam_Member_Data *m = &joint.geometry.side[0].member;
    m->haunched = 1;
    m->alpha_v = 30;
    m->L_v = 100;
    auto calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    auto lines = Only(calls, "pxTkLn(");
    for (const char *line : {"pxTkLn(410, 130, 410, 150, 1)", "pxTkLn(510, 130, 510, 150, 1)",
                             "pxTkLn(410, 140, 510, 140, 1)", "pxTkLn(410, 110, 430, 110, 1)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    EXPECT_EQ(Only(calls, "pxText(432, 108, \"\xBAv\", 2)").size(), 1u);
    EXPECT_EQ(Only(calls, "pxText(").size(), 2u); // "Lv" and the angle
}

// The shipped examples as the connection page maps them.
struct Example_Box {
    const char *folder, *file, *golden;
    int right, bottom, result;
    const char *rect;
};

TEST_F(JointPreview, ShippedExamplesFitTheirBoxes) {
    // Column joint: Wm = 620 + 150 + 300 = 1070, Hm = 165 + 315 + 150 = 630, s = 535/1070
    // = 0.5, bottom 315 + 20. Beam splice: s = 0.5, 235 high plus the label row of 40.
    const Example_Box cases[] = {{"ih-column-joint", "POS1_01.INP", "preview_ih_column_joint.trace",
                                  555, 400, 335, "pxRect(0, 0, 555, 335)"},
                                 {"beam-splice", "POS2_01.INP", "preview_beam_splice.trace", 660,
                                  500, 275, "pxRect(0, 0, 660, 275)"}};
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable private_data{"YRD_PRIVAT_DATAPATH",
                                                  STAHL_SOURCE_DIR "/data/private"};
    for (const Example_Box &c : cases) {
        std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/" +
                                                  c.folder + "/" + c.file);
        ASSERT_FALSE(input.empty()) << c.folder;
        test_files::Text_Stream in(input);
        Typified_Connection record = {};
        ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0) << c.folder;
        Release_Joint(&joint);
        memset(&joint, 0, sizeof joint);
        ASSERT_EQ(Map_Connection_To_Picture_Model(&record, &joint, 0), 0) << c.folder;
        Preview_Mirrored_Flag = record.mirrored;
        Prepare_Joint_Preview(0, 0);
        Reset_Platform_State(); // a fresh canvas for the review image
        auto calls = Calls([&] {
            EXPECT_EQ(Draw_Joint_Preview(0, 0, c.right, c.bottom, 0.0, &joint.geometry), c.result)
                << c.folder;
        });
        ASSERT_FALSE(Only(calls, "pxRect(").empty()) << c.folder;
        EXPECT_EQ(Only(calls, "pxRect(")[0], c.rect) << c.folder;
        if (c.result == 335) {
            // HE300B at s 0.5: x_ref 10 + 150, y_ref 10 + Round_To_Pixel(82.5) = 93; the
            // column runs on from the top margin to 10 above the bottom. The upper stiffener
            // (12 mm) starts at the flange's inner face 160 - Round_To_Pixel(9.5) = 150 and
            // spans the clear web 262 mm = 131 px, at 93 + Round_To_Pixel(5.35 / 2) = 96.
            auto fills = Only(calls, "pxFill(4, ");
            ASSERT_GE(fills.size(), 2u);
            EXPECT_EQ(fills[0], "pxFill(4, [160 10, 160 325, 10 325, 10 10])");
            EXPECT_EQ(fills[1], "pxFill(4, [150 93, 150 99, 19 99, 19 93])");
            // IPE300 behind the 20 mm plate: from 160 + 10, 150 px deep and L = 300 mm long,
            // with its 10.7 mm flanges as 5 px strips.
            for (const char *part : {"pxFill(4, [170 93, 170 243, 320 243, 320 93])",
                                     "pxFill(4, [170 93, 170 98, 320 98, 320 93])",
                                     "pxFill(4, [170 243, 320 243, 320 238, 170 238])"})
                EXPECT_EQ(std::count(fills.begin(), fills.end(), part), 1) << part;
        }
        // End views: the bolts' washer circles start straight below their centres.
        std::vector<int> bolt_x;
        for (const std::string &fill : Only(calls, "pxFill(16, ["))
            bolt_x.push_back(atoi(fill.c_str() + strlen("pxFill(16, [")));
        auto lines = Only(calls, "pxTkLn(");
        auto has_line = [&](const char *line) {
            return std::count(lines.begin(), lines.end(), line) >= 1;
        };
        if (c.result == 335) {
            // Centre 10 + 385 + 75 = 470; bolts 470 -+ (150 - 70)/4 = 450 and 490. Marks on
            // y2 - 35 = 300: "e2" 432-450 and 508-490, "w" 450-490; "bp" 432-507 on 320.
            EXPECT_EQ(bolt_x, (std::vector<int>{450, 490, 450, 490}));
            for (const char *mark :
                 {"pxTkLn(432, 300, 450, 300, 1)", "pxTkLn(508, 300, 490, 300, 1)",
                  "pxTkLn(450, 300, 490, 300, 1)", "pxTkLn(432, 320, 507, 320, 1)"})
                EXPECT_TRUE(has_line(mark)) << mark;
        } else {
            // Four bolts per row: inner and outer bolt on each half, two rows.
            EXPECT_EQ(bolt_x, (std::vector<int>{572, 544, 608, 636, 572, 544, 608, 636}));
        }
        // System points: blue where the beam's axis (IPE300: 150 mm, 75 px down) meets the
        // face, red on the column's axis 75 px further (HE300B: 150 mm); a splice has both on
        // its contact face.
        auto disc_after = [&](int colour, const std::string &mask) {
            const std::string fgc = "pxFgc(" + std::to_string(colour) + ")";
            for (size_t i = 0; i + 1 < calls.size(); ++i)
                if (calls[i] == fgc && calls[i + 1] == mask)
                    return true;
            return false;
        };
        const std::string blue = c.result == 335 ? "pxMask(158, 166, 162, 170, 70 F8 F8 F8 70, 1)"
                                                 : "pxMask(218, 116, 222, 120, 70 F8 F8 F8 70, 1)";
        const std::string red = c.result == 335 ? "pxMask(83, 166, 87, 170, 70 F8 F8 F8 70, 1)"
                                                : "pxMask(218, 116, 222, 120, 70 F8 F8 F8 70, 1)";
        EXPECT_TRUE(disc_after(Screen_Colours.blue, blue)) << c.folder;
        EXPECT_TRUE(disc_after(Screen_Colours.red, red)) << c.folder;
        // The whole drawing, reviewed; regenerating also saves its picture for the review.
        std::string trace;
        for (const std::string &call : calls)
            if (call.rfind("px", 0) == 0 || call.rfind("Pop_RFont", 0) == 0 ||
                call.rfind("Push_RFont", 0) == 0 || call.rfind("GetYRDColor", 0) == 0)
                trace += call + "\n";
        test_files::Expect_Golden(c.golden, trace);
        const char *regen = getenv("STAHL_REGEN_GOLDEN");
        if (regen && std::string(regen) == "1") {
            const std::string image = std::string(STAHL_SOURCE_DIR) + "/build/" + c.golden + ".ppm";
            EXPECT_EQ(Write_Window_Image(image.c_str()), 0);
        }
        if (getenv("SHOW_PREVIEW_CALLS"))
            for (const std::string &call : calls)
                printf("%s\n", call.c_str());
        Free_Typified_Connection(&record);
    }
}

TEST_F(JointPreview, UpperStiffenerWeldUnderAShortOverhangUsesTheThroat) {
    // Scale 1 given: x_ref 410, y_ref 10. Column 300 deep with 20 mm flanges, stiffeners 10 mm
    // thick at 20 and 220 mm below the beam's top, flange welds a = 10: leg 14.1 mm.
    Prepare_Joint_Preview(0, 0);
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->sides = 0;
    Profile_Record *c = &g->column.profile;
    Init_Profile_Record(c);
    c->type = 4;
    c->rolled = 1;
    c->h = 300;
    c->b_fo = c->b_fu = 300;
    c->t_w = 11;
    c->t_fo = c->t_fu = 20;
    c->r = 27;
    g->column.stiffeners = 1;
    g->column.stiffener.t = 10;
    g->column.stiffener.l = 0;
    g->column.a_st_f = 10;
    g->column.stiffener_level = 20;
    g->column.d_st = 200;
    g->side[0].connection_type = CONNECTION_END_PLATE;
    const struct {
        double overhang;
        std::vector<std::string> upper_welds;
    } cases[] = {
        // 14.1 > 12.001: the throat 10 as leg, pointing into the stiffener (quadrant 2).
        {12,
         {"pxFill(3, [390 25, 380 25, 390 35])", "pxFill(3, [390 35, 380 35, 390 45])",
          "pxFill(3, [390 225, 390 215, 380 225])", "pxFill(3, [390 235, 380 235, 390 245])"}},
        // 14.1 fits under 20: legs of 14 outside the stiffener (quadrants 1 and 2).
        {20,
         {"pxFill(3, [390 25, 390 11, 376 25])", "pxFill(3, [390 35, 376 35, 390 49])",
          "pxFill(3, [390 225, 390 211, 376 225])", "pxFill(3, [390 235, 376 235, 390 249])"}}};
    for (const auto &c : cases) {
        g->side[0].h_p_o = c.overhang;
        auto calls = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(400, 0, 800, 400, 1.0, g), 400); });
        // The stiffener welds come before the end plate's (here of throat 0: points).
        auto welds = Only(calls, "pxFill(3, ");
        ASSERT_GE(welds.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(welds.begin(), welds.begin() + 4), c.upper_welds)
            << c.overhang;
        // Stiffeners from the flange's inner face 390 across the clear web of 260.
        EXPECT_EQ(Only(calls, "pxFill(4, [390 25, 390 35, 130 35, 130 25])").size(), 1u);
    }
}

// A beam-to-column joint with an end plate at scale 1 in the box from x 400: x_ref 410,
// y_ref 10; column 300 deep with 20 mm flanges, IPE300-like beam, plate 20 x 340, M20 bolts.
class PreviewEndPlate : public JointPreview {
  protected:
    void SetUp() override {
        JointPreview::SetUp();
        Prepare_Joint_Preview(0, 0);
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = 0;
        Profile_Record *c = &g->column.profile;
        Init_Profile_Record(c);
        c->type = 4;
        c->rolled = 1;
        c->h = 300;
        c->b_fo = c->b_fu = 300;
        c->t_w = 11;
        c->t_fo = c->t_fu = 20;
        c->r = 27;
        Beam_Side_Data *side = &g->side[0];
        side->connection_type = CONNECTION_END_PLATE;
        Profile_Record *b = &side->member.profile;
        Init_Profile_Record(b);
        b->type = 4;
        b->rolled = 1;
        b->h = 300;
        b->b_fo = b->b_fu = 150;
        b->t_w = 7.1;
        b->t_fo = b->t_fu = 10.7;
        b->r = 15;
        side->end_plate.t = 20;
        side->end_plate.l = 340;
        side->h_p_o = side->h_p_u = 20;
        side->top_weld.a = side->bottom_weld.a = 5;
        Fastener *f = &side->fastener;
        f->d = 20;
        f->d_e = 37.3;
        f->t_k = 13;
        f->t_m = 16;
        f->t_p = 4;
        f->d_p = 37;
        f->washers = 1;
        side->bolt_rows = 3;
        side->e_o = 50;
        side->p[0] = side->p[1] = 80;
    }
    std::vector<std::string> Draw() {
        return Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    }
};

TEST_F(PreviewEndPlate, PlateAndUpperFlangeWeldByTheOverhang) {
    // Plate from the column face 410 to 430, from 10 - 20 down 340.
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [410 -10, 430 -10, 430 330, 410 330])").size(), 1u);
    // a_o 5: leg 5 / cos 45 = 7.07 fits under the 20 mm overhang: legs 7 right and up.
    auto welds = Only(calls, "pxFill(3, ");
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0], "pxFill(3, [430 10, 437 10, 430 3])");
    EXPECT_EQ(welds[1], "pxFill(3, [430 21, 430 28, 437 21])"); // under the 10.7 flange
    // A flush plate: the throat 5 as leg, down the plate and along the flange.
    joint.geometry.side[0].h_p_o = 0;
    EXPECT_EQ(Only(Draw(), "pxFill(3, ")[0], "pxFill(3, [430 10, 430 15, 435 10])");
}

TEST_F(PreviewEndPlate, IntermediateStiffenerBetweenTheLevelsAndWeldsTooThinToDraw) {
    // Stiffeners 10 thick from the flange's inner face 390 across the clear web 260: the upper
    // 20 below the beam's top (y 30), the side's intermediate one 80 below it (110), the lower
    // one 300 below it (330). A throat of 0.05 gives a leg of 0.07 mm: no weld triangles.
    Joint_Geometry *g = &joint.geometry;
    g->column.stiffeners = 1;
    g->column.stiffener.t = 10;
    g->column.stiffener_level = 20;
    g->column.d_st = 300;
    g->column.a_st_f = 0.05;
    Beam_Side_Data *side = &g->side[0];
    side->intermediate_stiffeners = 1;
    side->d_st_z = 80;
    auto boxes = [](const std::vector<std::string> &calls) {
        std::vector<std::string> out;
        for (const std::string &c : Only(calls, "pxFill(4, [390 "))
            out.push_back(c);
        return out;
    };
    auto calls = Draw();
    EXPECT_EQ(boxes(calls),
              (std::vector<std::string>{"pxFill(4, [390 25, 390 35, 130 35, 130 25])",
                                        "pxFill(4, [390 105, 390 115, 130 115, 130 105])",
                                        "pxFill(4, [390 325, 390 335, 130 335, 130 325])"}));
    EXPECT_TRUE(Only(calls, "pxFill(3, [390 ").empty());
    // Its own length 100 and thickness 20.
    side->l_st_z = 100;
    side->t_st_z = 20;
    EXPECT_EQ(boxes(Draw())[1], "pxFill(4, [390 100, 390 120, 290 120, 290 100])");
    // Below the lower level plus half a thickness (300 + 5) it is left out.
    side->d_st_z = 306;
    EXPECT_EQ(boxes(Draw()).size(), 2u);
}

TEST_F(PreviewEndPlate, BeamTopOffsetOfATwoSidedJointLowersTheLeftSide) {
    // Both sides alike, without end views: T = 150 + 20, D = 300 + 20, B = 150, so H = 640;
    // Wm = (20 + 300 + 300) + (20 + 300) = 940. In 960 x 1000 s = 1: bottom 640 + 20. With the
    // left beam's top 30 lower, T_1 = 200 and Hm = 670: bottom 690. Side 0's face lies at
    // 10 + 620 (its plate from 180 - 20), side 1's at 630 - 300 (its plate from 210 - 20).
    Joint_Geometry *g = &joint.geometry;
    g->sides = 2;
    Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
    Prepare_Joint_Preview(1, 2);
    EXPECT_EQ(Draw_Joint_Preview(0, 0, 960, 1000, 0.0, g), 660);
    g->side_offset = 30;
    auto calls = Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 960, 1000, 0.0, g), 690); });
    EXPECT_EQ(Only(calls, "pxFill(4, [630 160, 650 160, 650 500, 630 500])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [330 190, 310 190, 310 530, 330 530])").size(), 1u);
}

TEST_F(JointPreview, PlateOverhangsCountAboveFromATenthAndBelowFromZero) {
    // A 2 mm splice with a plate of no thickness, without end views: Wm = 2 x 2, Hm = 2; in
    // 420 x 1000 s = 100, so a twentieth of a millimetre is 5 pixels. Bottom 200 + 20 and the
    // label row of 40.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(2);
    Joint_Geometry *g = &joint.geometry;
    Beam_Side_Data *side = &g->side[0];
    side->connection_type = CONNECTION_END_PLATE;
    side->end_plate.t = 0;
    const struct {
        double above, below;
        int result;
    } cases[] = {{0, 0, 260}, {0.05, 0, 260}, {0.2, 0, 280}, {0, 0.05, 265}};
    for (const auto &c : cases) {
        side->h_p_o = c.above;
        side->h_p_u = c.below;
        EXPECT_EQ(Draw_Joint_Preview(0, 0, 420, 1000, 0.0, g), c.result)
            << c.above << " " << c.below;
    }
}

TEST_F(PreviewEndPlate, BoltRowsAndTheirNumbers) {
    // Rows at 10 - 20 + 50 = 40, then 80 lower twice; numbers two head heights (2 x 13)
    // right of the plate's outer face 430, in green.
    auto calls = Draw();
    const std::vector<std::string> numbers = {"pxBTxt(456, 40, 456, 40, \"1\", 1, 17)",
                                              "pxBTxt(456, 120, 456, 120, \"2\", 1, 17)",
                                              "pxBTxt(456, 200, 456, 200, \"3\", 1, 17)"};
    EXPECT_EQ(Only(calls, "pxBTxt("), numbers);
    // Shanks from the nut's washer at the flange's inner face 390 - 4 to the plate's face.
    EXPECT_EQ(Only(calls, "pxRect(430, 30, 386, 50)").size(), 1u);
    // Twelve rows: twelve bolts (head and nut each), numbers 1 to 9 only.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->bolt_rows = 12;
    for (int i = 0; i < 11; ++i)
        side->p[i] = 20;
    auto many = Draw();
    EXPECT_EQ(Only(many, "pxFill(8, ").size(), 24u);
    EXPECT_EQ(Only(many, "pxBTxt(").size(), 9u);
    // Counts beyond the row arrays draw at most 20 rows; none below 1.
    side->bolt_rows = 1000;
    EXPECT_EQ(Only(Draw(), "pxFill(8, ").size(), 40u);
    side->bolt_rows = -3;
    EXPECT_TRUE(Only(Draw(), "pxFill(8, ").empty());
}

TEST_F(PreviewEndPlate, PlateEndingInsideTheBeamDepth) {
    // h_p,o = -10: the plate from 10 + 10 = 20; the upper weld (leg 7.07 does not fit) takes
    // the throat 5 on the plate's top edge, up and back over the plate; the weld under the
    // 10.7 flange stays (-10 > -10.7) and goes with a 9 mm flange.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->h_p_o = -10;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [410 20, 430 20, 430 360, 410 360])").size(), 1u);
    auto welds = Only(calls, "pxFill(3, ");
    ASSERT_GE(welds.size(), 2u);
    EXPECT_EQ(welds[0], "pxFill(3, [430 20, 430 15, 425 20])");
    EXPECT_EQ(welds[1].rfind("pxFill(3, [430 21, ", 0), 0u) << welds[1];
    side->member.profile.t_fo = 9;
    welds = Only(Draw(), "pxFill(3, ");
    EXPECT_EQ(welds.size(), 3u);
    EXPECT_TRUE(Only(welds, "pxFill(3, [430 19, ").empty());
}

TEST_F(PreviewEndPlate, BackingPlateBehindTheColumnFlangeFromATenth) {
    // Backing plates 10 x 60 behind the flange's inner face 390: the box 390 to 380 around the
    // first row (40); the shank reaches the nut's washer at 380 - 4. A plate of 0.1 mm is
    // neither drawn nor counted.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->packing = 1;
    side->packing_plate.t = 10;
    side->packing_plate.l = 60;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [390 10, 390 70, 380 70, 380 10])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxRect(430, 30, 376, 50)").size(), 1u);
    side->packing_plate.t = 0.1;
    calls = Draw();
    EXPECT_TRUE(Only(calls, "pxFill(4, [390 10, ").empty());
    EXPECT_EQ(Only(calls, "pxRect(430, 30, 386, 50)").size(), 1u);
}

TEST_F(PreviewEndPlate, LeftHandSideHeadsAndNumbersLeftOfThePlate) {
    // Side 1 alone at the given scale: the plate from 410 to 390, the column's top flange
    // (20) right of the face; shanks from the nut's washer 430 + 4 to the plate's face 390;
    // numbers two head heights left of it, right-aligned: 390 - 26 - 6.
    Joint_Geometry *g = &joint.geometry;
    g->sides = 1;
    Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxRect(434, 30, 390, 50)").size(), 1u);
    const std::vector<std::string> numbers = {"pxBTxt(358, 40, 358, 40, \"1\", 1, 17)",
                                              "pxBTxt(358, 120, 358, 120, \"2\", 1, 17)",
                                              "pxBTxt(358, 200, 358, 200, \"3\", 1, 17)"};
    EXPECT_EQ(Only(calls, "pxBTxt("), numbers);
}

TEST_F(JointPreview, SpliceEndPlatesMirroredAboutTheLayer) {
    // Splice of a 100 mm beam at scale 1 from x 400 (joint axis 410, beam top 10): plates 10
    // thick with a 10 mm layer: contact faces 405 and 415, outer faces 395 and 425; the layer
    // 10 below the plates' top, 80 long; the bolt from the right plate's outer face 425 to
    // the left one's 395.
    Prepare_Joint_Preview(1, 0);
    Welded_Splice(100);
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->connection_type = CONNECTION_END_PLATE;
    side->end_plate.t = 10;
    side->end_plate.l = 100;
    side->thermal_layer = 1;
    side->layer_plate.t = 10;
    side->layer_plate.l = 80;
    side->u_e = 10;
    side->top_weld.a = side->bottom_weld.a = 5;
    side->bolt_rows = 1;
    side->e_o = 50;
    auto calls = Calls([&] { Draw_Joint_Preview(400, 0, 1000, 500, 1.0, &joint.geometry); });
    EXPECT_EQ(Only(calls, "pxFill(4, [415 10, 425 10, 425 110, 415 110])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [405 10, 395 10, 395 110, 405 110])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [405 20, 405 100, 415 100, 415 20])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxRect(425, 60, 395, 60)").size(), 1u);
    // Every weld of the left plate is the right one's mirror image about x 410.
    std::vector<std::string> right, left;
    for (const std::string &fill : Only(calls, "pxFill(3, [")) {
        int x[3], y[3];
        ASSERT_EQ(sscanf(fill.c_str(), "pxFill(3, [%d %d, %d %d, %d %d])", &x[0], &y[0], &x[1],
                         &y[1], &x[2], &y[2]),
                  6)
            << fill;
        char mirrored[80];
        snprintf(mirrored, sizeof mirrored, "pxFill(3, [%d %d, %d %d, %d %d])", 820 - x[0], y[0],
                 820 - x[1], y[1], 820 - x[2], y[2]);
        (x[0] > 410 ? right : left).push_back(x[0] > 410 ? fill : std::string(mirrored));
    }
    EXPECT_EQ(right.size(), 4u);
    EXPECT_EQ(left, right);
}

TEST_F(JointPreview, MirroredConnectionCountsItsRowChainFromTheBottom) {
    // Entry 433 (IH3.1, e1 30, p 81 and 208, e1n 61, u1 65, u1n 15) mirrored on the column
    // example: Hm = 680, s = 0.5, result 340 + 20; the chain reads from the top u1n 15,
    // e1n 61, p1,2 208, p1,1 81, e1 30 and u1 65 below the beam.
    test_files::Shipped_Profile_Tables tables;
    test_files::Environment_Variable private_data{"YRD_PRIVAT_DATAPATH",
                                                  STAHL_SOURCE_DIR "/data/private"};
    std::string input = test_files::Read_File(std::string(STAHL_SOURCE_DIR) +
                                              "/examples/ih-column-joint/POS1_01.INP");
    test_files::Text_Stream in(input);
    Typified_Connection record = {};
    ASSERT_EQ(Read_Typified_Connection(in.file, &record), 0);
    ASSERT_EQ(Read_Connection_Catalogue(), 0);
    record.entry.id = 433;
    ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
    record.mirrored = 1;
    Release_Joint(&joint);
    memset(&joint, 0, sizeof joint);
    ASSERT_EQ(Map_Connection_To_Picture_Model(&record, &joint, 0), 0);
    Preview_Mirrored_Flag = record.mirrored;
    Prepare_Joint_Preview(0, 0);
    auto calls =
        Calls([&] { EXPECT_EQ(Draw_Joint_Preview(0, 0, 555, 400, 0.0, &joint.geometry), 360); });
    auto lines = Only(calls, "pxTkLn(");
    for (const char *mark : {"pxTkLn(305, 85, 305, 93, 1)", "pxTkLn(305, 243, 305, 276, 1)",
                             "pxTkLn(335, 85, 335, 116, 1)", "pxTkLn(335, 116, 335, 220, 1)",
                             "pxTkLn(335, 220, 335, 261, 1)", "pxTkLn(335, 261, 335, 276, 1)",
                             "pxTkLn(365, 85, 365, 275, 1)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), mark), 1) << mark;
    std::vector<std::string> labels;
    for (const std::string &text : Only(calls, "pxText("))
        labels.push_back(text.substr(text.find('"')));
    const std::vector<std::string> chain = {"\"u1n\", 3)",  "\"u1\", 2)",   "\"e1n\", 3)",
                                            "\"p1,2\", 4)", "\"p1,1\", 4)", "\"e1\", 2)",
                                            "\"hp\", 2)"};
    ASSERT_GE(labels.size(), chain.size());
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 7), chain);
    Free_Typified_Connection(&record);
}

TEST_F(PreviewEndPlate, ColumnEndingAtTheJointStartsAboveTheFirstRow) {
    // e'1 50 above the first row (e_1 40 below the plate's edge, 20 above the beam): the
    // column and its axis start at 10 - 50 + 40 - 20 = -20; the axis 150 left of the face.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->e_1_column = 50;
    side->e_o = 40;
    auto calls = Draw();
    auto lines = Only(calls, "pxTkLn(");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pxTkLn(260, -20, 260, 490, 2)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pxTkLn(410, -20, 110, -20, 1)"), 1);
    EXPECT_EQ(Only(calls, "pxFill(4, [410 -20, 410 490, 110 490, 110 -20])").size(), 1u);
    // A column that runs on has no top edge.
    side->e_1_column = 0;
    auto on = Only(Draw(), "pxTkLn(410, 10, 110, 10, 1)");
    EXPECT_TRUE(on.empty());
}

TEST_F(PreviewEndPlate, EndViewOfFourBoltRowsWithInnerAndOuterPlaces) {
    // Plate 300 wide centred on 410 (the given scale leaves the end view's offsets 0): edges
    // 260 and 560, outer bolts e_2 = 30 inside them, inner bolts w_2 = 60 further in.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->end_plate.b = 300;
    side->bolts_per_row = 4;
    side->e_2 = 30;
    side->w_2 = 60;
    side->bolts_in_row[0] = 4;
    side->bolts_in_row[1] = side->bolts_in_row[2] = 2;
    side->bolt_kind[1] = 1; // the inner place
    side->bolt_kind[2] = 0;
    auto bolt_x = [](const std::vector<std::string> &calls) {
        std::vector<int> xs;
        for (const std::string &fill : Only(calls, "pxFill(16, ["))
            xs.push_back(atoi(fill.c_str() + strlen("pxFill(16, [")));
        return xs;
    };
    auto calls = Draw();
    EXPECT_EQ(bolt_x(calls), (std::vector<int>{350, 290, 470, 530, 350, 470, 290, 530}));
    // Marks on y2 - 35 = 465: e2 and p2 from each edge, w between the inner bolts; bp below.
    auto lines = Only(calls, "pxTkLn(");
    for (const char *mark : {"pxTkLn(260, 465, 290, 465, 1)", "pxTkLn(290, 465, 350, 465, 1)",
                             "pxTkLn(560, 465, 530, 465, 1)", "pxTkLn(530, 465, 470, 465, 1)",
                             "pxTkLn(350, 465, 470, 465, 1)", "pxTkLn(260, 485, 560, 485, 1)"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), mark), 1) << mark;
    // Two bolts per row with a w_2 left over: every bolt e_2 inside the edges, whatever the
    // row's inner flag says.
    side->bolts_per_row = 2;
    EXPECT_EQ(bolt_x(Draw()), (std::vector<int>{290, 530, 290, 530, 290, 530}));
}

// The end-plate fixture turned into a flange-angle side: L100x10 angles (legs 100, 10 thick),
// two bolts along the horizontal leg 30 from its tip and 40 apart, the vertical leg's bolt 50
// below its end, the beam set off 10 from the column.
class PreviewFlangeAngles : public PreviewEndPlate {
  protected:
    void SetUp() override {
        PreviewEndPlate::SetUp();
        Beam_Side_Data *side = &joint.geometry.side[0];
        side->connection_type = CONNECTION_FLANGE_CLEATS;
        Profile_Record *a = &side->cleat_angle;
        Init_Profile_Record(a);
        a->type = 3;
        a->rolled = 1;
        a->h = a->b_fo = 100;
        a->t_w = a->t_fo = 10;
        a->r = 12;
        side->g_a = 10;
        side->b_a = 150;
        side->e_2 = 35;
        side->cleat_rows = 2;
        side->e_t = 30;
        side->p_t = 40;
        side->top_weld.a = side->bottom_weld.a = 0;
    }
    static int Count(const std::vector<std::string> &calls, const std::string &call) {
        return (int)std::count(calls.begin(), calls.end(), call);
    }
};

TEST_F(PreviewFlangeAngles, AnglesBoltsAndMarksInElevation) {
    auto calls = Draw();
    // The upper angle's heel on the reference point (410, 10), its vertical leg up the column
    // face; the lower one hangs from the section's lower edge 310.
    auto angles = Only(calls, "pxFill(18, [");
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(angles[0].rfind("pxFill(18, [410 -90, 410 10, 510 10, ", 0), 0u) << angles[0];
    EXPECT_EQ(angles[1].rfind("pxFill(18, [410 410, 410 310, 510 310, ", 0), 0u) << angles[1];
    // Vertical-leg bolts 50 from the legs' ends: shanks from the leg's face 420 to the
    // column flange's inner face 390 less the washer 4.
    EXPECT_EQ(Count(calls, "pxRect(420, -50, 386, -30)"), 1);
    EXPECT_EQ(Count(calls, "pxRect(420, 350, 386, 370)"), 1);
    // The beam starts at the set-off; marks: "eo" at 410 + 10 + 13 + 40 = 473 from the leg's
    // end, the set-off below the lower angle (310 + 100 + 20), the bolts along the leg from
    // its tip 510: et 30, pt 40.
    EXPECT_EQ(Only(calls, "pxFill(4, [420 10, 420 310, ").size(), 1u);
    EXPECT_EQ(Count(calls, "pxTkLn(473, -90, 473, -40, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(410, 430, 420, 430, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxText(425, 428, \"ga\", 2)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(510, 410, 480, 410, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(480, 410, 440, 410, 1)"), 1);
    // The legs' names: from the vertical leg's middle (415, -40) and the horizontal leg's
    // (460, 5), 10 across and 15 up.
    EXPECT_EQ(Count(calls, "pxTkLn(415, -40, 425, -55, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxText(425, -57, \"Schenkel 2\", 10)"), 1);
    EXPECT_EQ(Count(calls, "pxText(420, -12, \"Schenkel 1\", 10)"), 1);
    // End view: the vertical legs 150 wide centred on 410, their bolts e_2 = 35 inside the
    // ends, the marks below the lower angle.
    EXPECT_EQ(Count(calls, "pxFill(4, [335 -90, 335 10, 485 10, 485 -90])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 310, 335 410, 485 410, 485 310])"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(335, 430, 370, 430, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(450, 430, 485, 430, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(335, 450, 485, 450, 1)"), 1);
    // No bolts along the legs: the angles and the two vertical-leg bolts remain.
    joint.geometry.side[0].cleat_rows = 0;
    auto plain = Draw();
    EXPECT_EQ(Only(plain, "pxFill(18, [").size(), 2u);
    EXPECT_TRUE(Only(plain, "pxTkLn(510, 410, 480, 410, 1)").empty());
}

TEST_F(PreviewFlangeAngles, BothAnglesUseTheFlangeOfTheirSide) {
    // The column's far (top) flange 30 thick, its near one 20: both vertical-leg bolts end at
    // the near flange's inner face 390 less the washer 4, as with equal flanges.
    joint.geometry.column.profile.t_fo = 30;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxRect(420, -50, 386, -30)"), 1);
    EXPECT_EQ(Count(calls, "pxRect(420, 350, 386, 370)"), 1);
    EXPECT_TRUE(Only(calls, "pxRect(420, -50, 376, ").empty());
}

TEST_F(PreviewFlangeAngles, UnequalLegsAndAVerticalLegBoltBeyondTheLegsEnd) {
    // L120x80x10: leg 1 (120) lies on the beam flange, leg 2 (80) stands against the column.
    // e_1 = 90 > l_2: the upper vertical-leg bolt lies at 10 - 80 + 90 = 20, below the beam's
    // top edge, and is drawn there (shank 20 wide from the leg's face 420 to 390 less the
    // washer 4); the lower one at 310 + 80 - 90 = 300. Leg bolts 30 from the tip 530 and 40
    // apart (500, 460): from the leg's top 0 through the 10.7 flange (11) and the washer 4 to
    // 25; under the beam from the flange's top 299 less the washer to below the leg, 320.
    Profile_Record *a = &joint.geometry.side[0].cleat_angle;
    a->h = 120, a->b_fo = 80;
    joint.geometry.side[0].e_o = 90;
    auto calls = Draw();
    auto angles = Only(calls, "pxFill(18, [");
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(angles[0].rfind("pxFill(18, [410 -70, 410 10, 530 10, 530 0, ", 0), 0u) << angles[0];
    EXPECT_EQ(angles[1].rfind("pxFill(18, [410 390, 410 310, 530 310, 530 320, ", 0), 0u)
        << angles[1];
    for (const char *shank : {"pxRect(420, 10, 386, 30)", "pxRect(420, 290, 386, 310)",
                              "pxRect(490, 0, 510, 25)", "pxRect(450, 0, 470, 25)",
                              "pxRect(490, 295, 510, 320)", "pxRect(450, 295, 470, 320)"})
        EXPECT_EQ(Count(calls, shank), 1) << shank;
}

TEST_F(PreviewFlangeAngles, ColumnEndingAtTheJointIsMeasuredFromTheBoltRow) {
    // e'1 = 60 above the vertical leg's bolt (50 below the leg's end, 100 above the beam): the
    // column and its axis start at 10 - 60 + 50 - 100 = -100; the "e'1" mark beside the leg
    // ends at the bolt row -40, the "eo" mark moves 30 further out.
    joint.geometry.side[0].e_1_column = 60;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [410 -100, 410 490, 110 490, 110 -100])"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(473, -100, 473, -40, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(503, -90, 503, -40, 1)"), 1);
}

TEST_F(PreviewFlangeAngles, FittedPictureMatchesItsReviewedTrace) {
    // L = max(300, l_1 100) = 300, T = 150 + 100, B = 150, D = 300 + 100: Hm = 800; Wm =
    // (300 + 300) + 150 + max(300, b_a 150) = 1050. In 900 x 500: s = 480 / 800 = 0.6, the
    // right edge 630 + 20.
    joint.geometry.column.profile.z_s = 150;
    joint.geometry.side[0].member.profile.z_s = 150;
    int result = 0;
    auto calls = Calls([&] { result = Draw_Joint_Preview(0, 0, 900, 500, 0.0, &joint.geometry); });
    EXPECT_EQ(result, 500);
    EXPECT_EQ(Only(calls, "pxRect(")[0], "pxRect(0, 0, 650, 500)");
    Expect_Preview_Golden(calls, "preview_flange_angles.trace");
}

TEST_F(PreviewFlangeAngles, LeftHandSideIsMirrored) {
    // Side 1 alone: the angle's legs run left, the heads on the left (leg face 400), the nuts
    // at the column's top flange 20 thick right of the face; leg bolts at 410 - 100 + 30.
    Joint_Geometry *g = &joint.geometry;
    g->sides = 1;
    g->side[1] = g->side[0];
    auto calls = Draw();
    auto angles = Only(calls, "pxFill(18, [");
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(angles[0].rfind("pxFill(18, [410 -90, 410 10, 310 10, ", 0), 0u) << angles[0];
    EXPECT_EQ(Count(calls, "pxTkLn(310, 410, 340, 410, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(340, 410, 380, 410, 1)"), 1);
}

// The beam of the end-plate fixture made symmetric (centroids at mid-depth), fitted into a box.
class PreviewBeamShapes : public PreviewEndPlate {
  protected:
    void SetUp() override {
        PreviewEndPlate::SetUp();
        joint.geometry.column.profile.z_s = 150;
        joint.geometry.side[0].member.profile.z_s = 150;
    }
    std::vector<std::string> Fit(int right, int *result) {
        return Calls([&] { *result = Draw_Joint_Preview(0, 0, right, 400, 0.0, &joint.geometry); });
    }
    static int Count(const std::vector<std::string> &calls, const std::string &call) {
        return (int)std::count(calls.begin(), calls.end(), call);
    }
};

TEST_F(PreviewBeamShapes, TriangularRibsAgainstThePlate) {
    // Ribs 100 high with their length from the height and the chamfer from the flange weld
    // (1.5 * 1.4142 * 5 = 10.6 -> 11): above the beam from (430, 10), below from (430, 310).
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->rib = 1;
    side->rib_plate.t = 10;
    side->rib_plate.l = 100;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [430 -1, 430 -90, 530 10, 441 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [430 321, 430 410, 530 310, 441 310])"), 1);
    // A plate flush with the top flange: the upper rib stands on the column face; a given
    // length 60 and chamfer 20.
    side->h_p_o = 0;
    side->rib_plate.b = 60;
    side->c_R = 20;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [410 -10, 410 -90, 470 10, 430 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [430 330, 430 410, 490 310, 450 310])"), 1);
    // Beside a splice no upper rib; an inclined beam has none.
    joint.geometry.kind = JOINT_KIND_BEAM_SPLICE;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [410 -10, 410 -90, 470 10, 430 10])"), 0);
    EXPECT_GE(Count(calls, "pxFill(4, [430 330, 430 410, 490 310, 450 310])"), 1);
    joint.geometry.kind = JOINT_KIND_BEAM_TO_COLUMN;
    side->member.inclined = 1;
    side->member.alpha_b = 5;
    EXPECT_TRUE(Only(Draw(), "pxFill(4, [430 330, ").empty());
}

TEST_F(PreviewBeamShapes, HaunchWithFlangeWebStiffenerAndItsWelds) {
    // alpha_v 30, L_v 200: h_v = 200 tan 30 = 115.47 (116 px: 4/9 rounds up) under the beam's
    // bottom edge at 310.
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    member->t_f_v = 10;
    member->stiffeners = 1;
    member->stiffener.t = 10;
    member->a_st_f = 4;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(3, [430 310, 430 426, 630 310])"), 1);
    // The haunch flange: t_fv / cos 30 = 11.5 -> 12 px deep at the plate and at its end.
    EXPECT_EQ(Count(calls, "pxFill(4, [430 426, 630 310, 630 298, 430 414])"), 1);
    // The stub cut square 150 + 200 from the plate; its bottom flange from the haunch end.
    EXPECT_EQ(Count(calls, "pxFill(4, [430 10, 430 310, 780 310, 780 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [630 310, 780 310, 780 299, 630 299])"), 1);
    // The haunch flange closed at its end: t_fv / sin 30 = 20 back along the bottom edge.
    EXPECT_EQ(Count(calls, "pxFill(3, [630 310, 630 298, 610 310])"), 1);
    // The bottom edge grey under the haunch, black beyond it.
    const std::string grey = "pxFgc(" + std::to_string(Screen_Colours.grey_180) + ")";
    auto edge = std::find(calls.begin(), calls.end(), "pxTkLn(430, 310, 780, 310, 1)");
    ASSERT_NE(edge, calls.end());
    EXPECT_EQ(*(edge - 1), grey);
    EXPECT_EQ(Count(calls, "pxTkLn(630, 310, 780, 310, 1)"), 1);
    // Web stiffener at the haunch end across the clear web 278.6 -> 279, welds of leg
    // 4 * 1.4142 = 5.66 -> 6 at its foot.
    EXPECT_EQ(Count(calls, "pxFill(4, [630 299, 640 299, 640 20, 630 20])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [630 299, 630 293, 624 299])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [640 299, 646 299, 640 293])"), 1);
    // A 30 degree haunch (beyond 18) takes the throat 5 as the leg at the plate, along the
    // haunch flange (5 cos 30, 5 sin 30) = (4.3, 2.5) -> (4, 3) and up the plate; the weld
    // above the haunch flange (12 px up) has legs 5 / cos 30 = 5.8 -> 6.
    EXPECT_EQ(Count(calls, "pxFill(3, [430 310, 434 307, 430 305])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [430 298, 435 295, 430 292])"), 1);
    // Its length along the plate's lower edge and its angle at the section's lower edge.
    EXPECT_EQ(Count(calls, "pxTkLn(430, 350, 630, 350, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(430, 310, 450, 310, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxText(452, 308, \"\xBAv\", 2)"), 1);
    // The same angle as the beam: no haunch drawn, no mark.
    member->haunched = 0;
    calls = Draw();
    EXPECT_TRUE(Only(calls, "pxFill(3, [430 310, 430 426").empty());
    EXPECT_EQ(Count(calls, "pxTkLn(430, 350, 630, 350, 1)"), 0);
}

TEST_F(PreviewBeamShapes, WebStiffenerWeldsFromTwoThousandthsAndItsTopLineOnlyWhenShort) {
    // The haunched side above: the web stiffener at the haunch end spans the clear web (S3 at
    // 630, 20) without a line across its top; its welds need a throat above 0.001 mm (0.002
    // gives legs of 0 px, drawn as points).
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    member->t_f_v = 10;
    member->stiffeners = 1;
    member->stiffener.t = 10;
    member->a_st_f = 0.001;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [630 299, 640 299, 640 20, 630 20])"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(640, 20, 630, 20, 1)"), 0);
    EXPECT_TRUE(Only(calls, "pxFill(3, [630 299, ").empty());
    EXPECT_TRUE(Only(calls, "pxFill(3, [640 299, ").empty());
    member->a_st_f = 0.002;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(3, [630 299, 630 299, 630 299])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [640 299, 640 299, 640 299])"), 1);
    // A stiffener 100 long ends at 199 with a line across its top.
    member->stiffener.l = 100;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [630 299, 640 299, 640 199, 630 199])"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(640, 199, 630, 199, 1)"), 1);
}

TEST_F(PreviewBeamShapes, HaunchAtTheBeamsOwnAngleAndFlangesOfNoThickness) {
    // Fitted as without a haunch: Wm = (20 + 300 + 300) + 150 + 300 = 1070, Hm = 170 + 320 +
    // 150 = 640; in 555 x 400 s = 0.5: the face at 10 + 150, the beam's top at 10 + 85, the
    // stub from 170 to 320 and 150 px deep, its flanges 10.7 -> 5 px.
    // A haunch whose flange runs at the beam's angle has no height: it is not drawn (no
    // triangle ending 200 mm = 100 px along the bottom edge), the stub keeps its plain end and
    // its black bottom edge, and the web stiffener, which stands at a haunch's end, is left out.
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->haunched = 1;
    member->alpha_v = 0;
    member->L_v = 200;
    member->t_f_v = 10;
    member->stiffeners = 1;
    member->stiffener.t = 10;
    int result = 0;
    auto calls = Fit(555, &result);
    EXPECT_EQ(result, 340);
    EXPECT_EQ(Count(calls, "pxFill(4, [170 95, 170 245, 320 245, 320 95])"), 1);
    for (const std::string &fill : Only(calls, "pxFill(3, "))
        EXPECT_EQ(fill.find(", 270 245])"), std::string::npos) << fill;
    auto edge = std::find(calls.begin(), calls.end(), "pxTkLn(170, 245, 320, 245, 1)");
    ASSERT_NE(edge, calls.end());
    EXPECT_EQ(*(edge - 1), "pxFgc(" + std::to_string(Screen_Colours.black) + ")");
    EXPECT_TRUE(Only(calls, "pxFill(4, [270 ").empty());
    // The flange strips and their inner lines; none for flanges of thickness 0.
    member->haunched = 0;
    calls = Fit(555, &result);
    EXPECT_EQ(Count(calls, "pxFill(4, [170 95, 170 100, 320 100, 320 95])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [170 245, 320 245, 320 240, 170 240])"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(170, 100, 320, 100, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(320, 240, 170, 240, 1)"), 1);
    member->profile.t_fo = member->profile.t_fu = 0;
    calls = Fit(555, &result);
    EXPECT_EQ(Count(calls, "pxFill(4, [170 95, 170 245, 320 245, 320 95])"), 1);
    EXPECT_EQ(Only(calls, "pxFill(4, [170 95, 170 95, ").size(), 0u);
    EXPECT_EQ(Only(calls, "pxFill(4, [170 245, 320 245, ").size(), 0u);
    EXPECT_EQ(Count(calls, "pxTkLn(170, 95, 320, 95, 1)"), 1); // the top edge stays
    EXPECT_EQ(Only(calls, "pxTkLn(320, 245, 170, 245, 1)").size(), 0u);
}

TEST_F(PreviewBeamShapes, HaunchDoublesTheGapAndLowersTheAxisAtTheFace) {
    // G = L_init = 300 and S = L_v + h_b / 2 = 350: Wm = (20 + 350 + 300) + 300 + 300 = 1270,
    // Hm = 170 + 320 + 150 = 640; in 655 x 400: s = 635 / 1270 = 0.5, result 320 + 20.
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    int result = 0;
    auto calls = Fit(655, &result);
    EXPECT_EQ(result, 340);
    EXPECT_EQ(Count(calls, "pxFill(3, [170 245, 170 303, 270 245])"), 1);
    // The axis at the face lies 150 tan 15 = 40.2 mm lower; at the mean slope of 15 degrees
    // it meets the beam's own axis (95 + 75 = 170) 150 mm beyond the plate's face 170, then
    // runs on to the stub length 300.
    EXPECT_EQ(Count(calls, "pxTkLn(85, 190, 245, 170, 2)"), 1);
    EXPECT_EQ(Count(calls, "pxTkLn(245, 170, 320, 170, 2)"), 1);
    // The haunch's side of that break: the beam's own axis, thin and grey, from the plate's
    // face to the break.
    const std::string grey = "pxFgc(" + std::to_string(Screen_Colours.grey_180) + ")";
    const std::string own_axis = "pxTkLn(170, 170, 245, 170, 1)";
    const auto at = std::find(calls.begin(), calls.end(), own_axis);
    ASSERT_NE(at, calls.end());
    EXPECT_EQ(*(at - 1), grey);
    // Without a haunch the system line is not broken and nothing is grey on the axis.
    member->haunched = 0;
    calls = Fit(655, &result);
    // (refitted without the haunch's room: the axis in one piece from the column's axis).
    EXPECT_EQ(Count(calls, "pxTkLn(170, 170, 245, 170, 1)"), 0);
    const auto line = std::find(calls.begin(), calls.end(), "pxTkLn(99, 200, 378, 200, 2)");
    ASSERT_NE(line, calls.end());
    EXPECT_EQ(std::find(line - 3, line, grey), line);
}

TEST_F(PreviewBeamShapes, HaunchedSideMatchesItsReviewedTrace) {
    // A 30 degree haunch 200 long (h_v 115.5) with a 150 x 10 flange and a 7 mm web, the
    // section at the cut 415.5 deep, the plate 20 beyond it at both ends: T = 170, D = 435.5,
    // B = 150, Hm = 755.5; Wm = 1270 with the doubled gap: s = 0.5, bottom 378 + 20.
    Beam_Side_Data *side = &joint.geometry.side[0];
    Beam_Member_Data *member = &side->member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    member->t_f_v = 10;
    member->b_f_v = 150;
    member->t_w_v = 7;
    member->a_v = 5;
    member->joint_profile = member->profile;
    member->joint_profile.h = 415.47;
    side->end_plate.l = 455.47;
    side->end_plate.b = 200;
    side->e_2 = 50;
    int result = 0;
    auto calls = Fit(655, &result);
    EXPECT_EQ(result, 398);
    Expect_Preview_Golden(calls, "preview_haunch.trace");
}

TEST_F(PreviewBeamShapes, InclinedBeamRisesToTheTopMarginWithItsMarks) {
    // 30 degrees: T = max(170, 300 tan 30 = 173.2), B = 173.2, Hm = 666.4, s = 0.5, result
    // Round_To_Pixel(333.2) + 20; the beam's end rises 87 px to the top margin 10.
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->inclined = 1;
    member->alpha_b = 30;
    int result = 0;
    auto calls = Fit(555, &result);
    EXPECT_EQ(result, 353);
    Expect_Preview_Golden(calls, "preview_inclined.trace");
    EXPECT_EQ(Count(calls, "pxFill(4, [170 97, 170 270, 320 183, 320 10])"), 1);
    // The top flange weld in the 60 degree corner: legs 5 / cos 30 = 5.8 mm -> 3 px.
    EXPECT_EQ(Count(calls, "pxFill(3, [170 97, 173 95, 170 94])"), 1);
    // The inclination mark under the top flange at the plate's outer face.
    EXPECT_EQ(Count(calls, "pxTkLn(170, 102, 190, 102, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxText(192, 100, \"\xBA"
                           "b\", 2)"),
              1);
    // Axis 150 / cos 30 = 173.2 mm down; the blue disc at the plate's outer face 20 tan 30
    // lower, the red one on the column axis a further 150 tan 30 = 86.6 mm (43 px) lower.
    EXPECT_EQ(Count(calls, "pxMask(158, 188, 162, 192, 70 F8 F8 F8 70, 1)"), 1);
    EXPECT_EQ(Count(calls, "pxMask(83, 231, 87, 235, 70 F8 F8 F8 70, 1)"), 1);
    // A falling beam: the mark at the top edge, its label below the line.
    member->alpha_b = -10;
    calls = Fit(555, &result);
    EXPECT_EQ(Only(calls, "pxText(192, ").size(), 1u);
}

TEST_F(PreviewBeamShapes, EndViewSeamsOfASlopingBeamAndRibs) {
    // End view centred on 410 (given scale); plate 200 wide, so the flange seams are the
    // flange's 150 wide. Horizontal beam: every seam a * 1.4142 = 7.07 -> 7 px high; the inner
    // seams stop at the web's root radius, 410 - 4 - 15 = 391.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->end_plate.b = 200;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [335 3, 335 10, 485 10, 485 3])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 21, 335 28, 391 28, 391 21])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 310, 335 317, 485 317, 485 310])"), 1);
    // Above the bottom flange the same 7 px (not a corner of half a turn).
    EXPECT_EQ(Count(calls, "pxFill(4, [335 292, 335 299, 391 299, 391 292])"), 1);
    // Rising 30 degrees: the top flange meets the plate at 60 degrees above it (legs
    // 5 / cos 30 = 5.8 -> 6) and 120 under it (5 / cos 60 = 10); the bottom one the other way.
    side->member.inclined = 1;
    side->member.alpha_b = 30;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [335 4, 335 10, 485 10, 485 4])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 21, 335 31, 391 31, 391 21])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 310, 335 320, 485 320, 485 310])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 293, 335 299, 391 299, 391 293])"), 1);
    // Ribs 10 thick and 100 high with welds of 4: the rib 5 px either side of the centre,
    // weld seams 6 wide from the snipe 11 up, weld triangles of 6 at its foot.
    side->member.inclined = 0;
    side->member.alpha_b = 0;
    side->rib = 1;
    side->rib_plate.t = 10;
    side->rib_plate.l = 100;
    side->a_R = 4;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [405 10, 405 -90, 415 -90, 415 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [399 -1, 399 -90, 405 -90, 405 -1])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [405 10, 405 4, 399 10])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [405 310, 405 410, 415 410, 415 310])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [415 310, 415 316, 421 310])"), 1);
}

TEST_F(PreviewBeamShapes, EndViewOuterSeamsNeedTheOverhangInnerSeamsStay) {
    // Overhangs of 5 mm (5 px) under seams 7 px high: the outer seams above the top flange and
    // below the bottom flange are left out, the inner seams beside the web stay.
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->end_plate.b = 200;
    side->h_p_o = side->h_p_u = 5;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [335 3, 335 10, 485 10, 485 3])"), 0);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 310, 335 317, 485 317, 485 310])"), 0);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 21, 335 28, 391 28, 391 21])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 292, 335 299, 391 299, 391 292])"), 1);
    // From 7 mm they fit again.
    side->h_p_o = side->h_p_u = 7;
    calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(4, [335 3, 335 10, 485 10, 485 3])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [335 310, 335 317, 485 317, 485 310])"), 1);
}

TEST_F(PreviewBeamShapes, EndViewOfAHaunchedSideShowsTheHaunchTee) {
    // The section at the cut 300 + 115.5 deep: the beam from the top, the haunch's T (flange
    // 150 x 10, web 7) upside down from the section's lower edge 10 + 416 (415.47: 4/9 rounds
    // up) up to the beam.
    Beam_Side_Data *side = &joint.geometry.side[0];
    Beam_Member_Data *member = &side->member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    member->t_f_v = 10;
    member->b_f_v = 150;
    member->t_w_v = 7;
    member->rolled_haunch = 1;
    member->joint_profile = member->profile;
    member->joint_profile.h = 415.47;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(44, [335 10, ").size(), 1u);
    auto tee = Only(calls, "pxFill(24, [335 426, 335 416, ");
    ASSERT_EQ(tee.size(), 1u);
    // Its web ends at the beam's bottom edge: 426 - 116 = 310 (115.47 -> 116).
    EXPECT_NE(tee[0].find(", 406 310, 414 310, "), std::string::npos) << tee[0];
}

TEST_F(PreviewBeamShapes, OneSideOfATwoSidedJointKeepsItsLowerStiffenerInThePicture) {
    // Stiffeners 20 and 520 below the beams' tops, beams 300 deep: drawn alone, a side's B
    // grows to 300 / 8 + (520 - 300) = 257.5, so Hm = 170 + 320 + 257.5 = 747.5 and in
    // 940 x 800 (Wm = 620 + 320 + 2 x 450 = 1840, s = 0.5) the bottom lies at 374 + 20; the
    // lower stiffener at 95 + 10 + 250 = 355 stays above the margin 384. Both sides drawn: 340.
    Joint_Geometry *g = &joint.geometry;
    g->sides = 2;
    g->side[1] = g->side[0];
    g->column.stiffeners = 1;
    g->column.stiffener.t = 10;
    g->column.stiffener_level = 20;
    g->column.d_st = 500;
    for (int selection : {1, 0}) {
        Prepare_Joint_Preview(0, selection);
        EXPECT_EQ(Draw_Joint_Preview(0, 0, 940, 800, 0.0, g), 394) << selection;
    }
    Prepare_Joint_Preview(0, 2);
    EXPECT_EQ(Draw_Joint_Preview(0, 0, 940, 800, 0.0, g), 340);
}

TEST_F(PreviewBeamShapes, ExtremeShapesStayFiniteAndBounded) {
    // Steep, degenerate and non-numeric inputs: every recorded coordinate stays a plain
    // integer of bounded size (the sanitizers catch a double that does not fit an int).
    struct Case {
        const char *name;
        std::function<void(Joint_Geometry *)> set;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"steep beam",
         [](Joint_Geometry *g) {
             g->side[0].member.inclined = 1, g->side[0].member.alpha_b = 89.99;
         }},
        {"haunch at 90",
         [](Joint_Geometry *g) {
             Beam_Member_Data *m = &g->side[0].member;
             m->haunched = 1, m->alpha_v = 90, m->L_v = 200, m->t_f_v = 10;
         }},
        {"haunch at the beam's slope",
         [](Joint_Geometry *g) {
             Beam_Member_Data *m = &g->side[0].member;
             m->inclined = m->haunched = 1, m->alpha_b = 20, m->alpha_v = 20.0000001, m->L_v = 200,
             m->t_f_v = 10;
         }},
        {"huge haunch",
         [](Joint_Geometry *g) {
             Beam_Member_Data *m = &g->side[0].member;
             m->haunched = 1, m->alpha_v = 45, m->L_v = 1e12, m->t_f_v = 1e12, m->stiffeners = 1,
             m->stiffener.t = 10, m->a_st_f = 4;
         }},
        {"not a number",
         [nan](Joint_Geometry *g) {
             g->side[0].h_p_o = nan, g->side[0].member.alpha_b = nan,
             g->side[0].member.inclined = 1;
             g->side[0].rib = 1, g->side[0].rib_plate.l = nan;
         }},
        {"negative sizes",
         [](Joint_Geometry *g) {
             g->side[0].end_plate.t = -20, g->side[0].h_p_u = -500, g->side[0].top_weld.a = -3;
             g->side[0].rib = 1, g->side[0].rib_plate.l = -100;
         }},
    };
    bool first = true;
    for (const Case &c : cases) {
        if (!first) {
            TearDown(); // a fresh fixture per case
            SetUp();
        }
        first = false;
        c.set(&joint.geometry);
        for (double scale : {0.0, 1.0}) {
            auto calls = Calls([&] { Draw_Joint_Preview(0, 0, 800, 600, scale, &joint.geometry); });
            for (const std::string &call : calls) {
                if (call.rfind("pxFgc(", 0) == 0 || call.rfind("GetYRDColor(", 0) == 0)
                    continue; // colours, not coordinates
                EXPECT_EQ(call.find("nan"), std::string::npos) << c.name << ": " << call;
                EXPECT_EQ(call.find("inf"), std::string::npos) << c.name << ": " << call;
                const char *p = call.c_str();
                while (*p) {
                    if ((*p == '-' && isdigit((unsigned char)p[1])) || isdigit((unsigned char)*p)) {
                        char *end = nullptr;
                        const long v = strtol(p, &end, 10);
                        EXPECT_LE(std::labs(v), 4000000L) << c.name << ": " << call;
                        p = end;
                    } else {
                        ++p;
                    }
                }
            }
        }
    }
}

TEST_F(PreviewBeamShapes, LeftHandSideHaunchHangsToTheLeft) {
    // Side 1 alone at scale 1: its plate runs left of the face 410 (20 thick), the haunch
    // from 390 under the beam's bottom edge 310 down 116 and 200 to the left; the plate's
    // weld along the haunch flange mirrored: (-4, -3).
    Joint_Geometry *g = &joint.geometry;
    g->sides = 1;
    g->side[1] = g->side[0];
    Beam_Member_Data *member = &g->side[1].member;
    member->haunched = 1;
    member->alpha_v = 30;
    member->L_v = 200;
    member->t_f_v = 10;
    auto calls = Draw();
    EXPECT_EQ(Count(calls, "pxFill(3, [390 310, 390 426, 190 310])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(4, [390 426, 190 310, 190 298, 390 414])"), 1);
    EXPECT_EQ(Count(calls, "pxFill(3, [390 310, 386 307, 390 305])"), 1);
    // Its length mark runs left from the plate's outer face.
    EXPECT_EQ(Count(calls, "pxTkLn(390, 350, 190, 350, 1)"), 1);
}

} // namespace

// Frame corners and corner heads on the end-plate fixture (scale 1: x_ref 410, y_ref 10,
// column faces at 410 and 110, beam 300 deep, plate 20 x 340 with 20 mm overhangs).
class PreviewCorner : public PreviewEndPlate {
  protected:
    void Kind(int kind, int variant) {
        joint.geometry.kind = kind;
        joint.geometry.corner_variant = variant;
    }
};

TEST_F(PreviewCorner, CrossPlateUnderTheBeamWithItsWeldsLabelsAndBolts) {
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    auto calls = Draw();
    // The beam runs over the column to the plate's far end 410 - 300 - 20 = 90.
    EXPECT_EQ(Only(calls, "pxFill(4, [90 10, 90 310, 410 310, 410 10])").size(), 1u);
    // Plate under the beam from 90 to 430 (20 beyond each column face), 310 to 330.
    EXPECT_EQ(Only(calls, "pxFill(4, [430 310, 430 330, 90 330, 90 310])").size(), 1u);
    // The column's flanges welded to the plate's lower face: legs 5 / cos 45 = 7 along the
    // plate and down the far face 110 and the near face 410, and inside both 20 mm flanges.
    const std::vector<std::string> welds = {
        "pxFill(3, [110 330, 103 330, 110 337])", "pxFill(3, [130 330, 130 337, 137 330])",
        "pxFill(3, [410 330, 410 337, 417 330])", "pxFill(3, [390 330, 383 330, 390 337])"};
    EXPECT_EQ(Only(calls, "pxFill(3, "), welds);
    // The column's faces named at the plate's ends.
    EXPECT_EQ(Only(calls, "pxBTxt(70, 336, ").size(), 1u);
    EXPECT_EQ(Only(calls, "pxBTxt(430, 336, ").size(), 1u);
    // Rows 50 and 80 from the plate's far end: heads at x 140, 220, 300 on its lower face;
    // numbers below the heads (washer 4 + head 13 + 10 steps of one pixel).
    auto numbers = Only(calls, "pxRTxt(");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].rfind("pxRTxt(140, 357, \"1\", 1, 34)", 0), 0u) << numbers[0];
    EXPECT_EQ(Only(calls, "pxBTxt(220, 357, 220, 357, \"2\", 1, 10)").size(), 1u);
    EXPECT_EQ(Only(calls, "pxBTxt(300, 357, 300, 357, \"3\", 1, 10)").size(), 1u);
    // A 3 mm overhang is too short for the leg: the throat 5, under the plate over the flange.
    joint.geometry.side[0].h_p_o = 3;
    EXPECT_EQ(Only(Draw(), "pxFill(3, ")[0], "pxFill(3, [93 330, 93 335, 98 330])");
}

TEST_F(PreviewCorner, CornerHeadBeamReachesBeyondTheFarFace) {
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    auto calls = Draw();
    // Stub length 0 at a given scale: the body spans the column from 110 to 410, and the
    // plate lies under it as on a frame corner.
    EXPECT_EQ(Only(calls, "pxFill(4, [110 10, 110 310, 410 310, 410 10])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [430 310, 430 330, 90 330, 90 310])").size(), 1u);
    // Its flanges have no end lines at the far face; the body none either.
    EXPECT_TRUE(Only(calls, "pxTkLn(110, 10, 110, 21, 1)").empty());
    EXPECT_TRUE(Only(calls, "pxTkLn(110, 10, 110, 310, 1)").empty());
}

TEST_F(PreviewCorner, DiagonalCutPlateBoltsAndDashedLines) {
    Kind(JOINT_KIND_FRAME_CORNER, 3);
    joint.geometry.side[0].corner_angle = 45;
    auto calls = Draw();
    // Cut line from the far face's top less the 20 mm overhang: (110 - 14, 10 - 14), 340 mm
    // along 45 degrees (240 px each way); the copies 20 mm (14 px each way) to either side.
    EXPECT_EQ(Only(calls, "pxFill(4, [96 -4, 110 -18, 350 222, 336 236])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [96 -4, 82 10, 322 250, 336 236])").size(), 1u);
    // The first row 50 mm along the cut (35 px each way) on the beam's copy: head at
    // (96 + 35 + 14, -4 + 35 - 14); rows 80 mm apart (57 px each way).
    auto numbers = Only(calls, "pxRTxt(");
    ASSERT_EQ(numbers.size(), 3u);
    // Numbers beyond the head: washer 3, head 9, 20 steps of 1 px along the axis.
    EXPECT_EQ(numbers[0].rfind("pxRTxt(177, -15, \"1\", 1, 18)", 0), 0u) << numbers[0];
    EXPECT_EQ(numbers[1].rfind("pxRTxt(234, 42, \"2\", 1, 18)", 0), 0u) << numbers[1];
    // Welds: the beam's top edge meets the beam-side copy's face at (138, 10) (leg
    // 5 / cos 67.5 = 13 along the edge); the column's far face meets the column-side copy's
    // face at (110, 38).
    auto welds = Only(calls, "pxFill(3, ");
    ASSERT_EQ(welds.size(), 8u);
    EXPECT_EQ(welds[0].rfind("pxFill(3, [138 10, 151 10, ", 0), 0u) << welds[0];
    EXPECT_EQ(welds[4].rfind("pxFill(3, [110 38, ", 0), 0u) << welds[4];
    // Dashed: the near face from the beam's bottom down to the margin, the far face up to
    // the cut, the beam's edges over the column; then solid lines again.
    const std::vector<std::string> dashed = {"pxSLn(2)",
                                             "pxTkLn(410, 310, 410, 490, 1)",
                                             "pxTkLn(110, 490, 110, 10, 1)",
                                             "pxTkLn(110, 10, 410, 10, 1)",
                                             "pxTkLn(410, 310, 410, 310, 1)",
                                             "pxSLn(0)"};
    auto at = std::find(calls.begin(), calls.end(), "pxSLn(2)");
    ASSERT_NE(at, calls.end());
    std::vector<std::string> run;
    for (auto it = at; it != calls.end() && run.size() < dashed.size(); ++it)
        if (it->rfind("pxFgc(", 0) != 0)
            run.push_back(*it);
    EXPECT_EQ(run, dashed);
}

TEST_F(PreviewCorner, WeldedFrameCornerTensionPlateAndItsWelds) {
    // Welded frame corner 2/2: the tension plate takes the column's far flange thickness 20
    // when none is given; it continues that flange from under the beam's top flange (10 +
    // 10.7 -> 21) to the beam's lower edge 310, x 110 to 130. Its 5 mm welds at its upper
    // inner corner: leg 5 sqrt 2 = 7 against the flange's end (up and left), leg 5 / cos 45 =
    // 7 into the beam (down and right). The far flange (20, not thicker than the plate) gets
    // a triangle of its own thickness up the plate from the beam's lower edge; the near face
    // and the near flange's inner face the beam's usual flange welds, and the faces' labels.
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    joint.geometry.a_z_f = 5;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [130 21, 110 21, 110 310, 130 310])").size(), 1u);
    const std::vector<std::string> welds = {
        "pxFill(3, [130 21, 130 14, 123 21])",  "pxFill(3, [130 21, 130 28, 137 21])",
        "pxFill(3, [110 310, 130 310, 110 290])", "pxFill(3, [410 310, 410 317, 417 310])",
        "pxFill(3, [390 310, 390 317, 383 310])"};
    EXPECT_EQ(Only(calls, "pxFill(3, "), welds);
    EXPECT_EQ(Only(calls, "pxBTxt(112, 318, 112, 318, \"links\"").size(), 1u);
    EXPECT_EQ(Only(calls, "pxBTxt(412, 318, 412, 318, \"rechts\"").size(), 1u);
    // A 25 mm plate is thicker than the far flange: the triangle there keeps the flange's 20,
    // turned down and along the beam's lower edge.
    joint.geometry.tension_plate.t = 25;
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [135 21, 110 21, 110 310, 135 310])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(3, ")[2], "pxFill(3, [110 310, 110 330, 130 310])");
    // Without a weld throat the plate stays, unwelded, and the far face gets no triangle.
    joint.geometry.a_z_f = 0;
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [135 21, 110 21, 110 310, 135 310])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(3, "), (std::vector<std::string>{welds[3], welds[4]}));
}

TEST_F(PreviewCorner, WeldedCornersTensionPlateAndFlangeWelds) {
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    auto calls = Draw();
    // Column flanges welded to the beam's lower edge 310: at the far face 110 (legs 7 along
    // the beam and down), inside the far flange at 130, at the near face 410 and inside the
    // near flange at 390.
    const std::vector<std::string> welds = {
        "pxFill(3, [110 310, 103 310, 110 317])", "pxFill(3, [130 310, 130 317, 137 310])",
        "pxFill(3, [410 310, 410 317, 417 310])", "pxFill(3, [390 310, 390 317, 383 310])"};
    EXPECT_EQ(Only(calls, "pxFill(3, "), welds);
    EXPECT_EQ(Only(calls, "pxBTxt(112, 318, ").size(), 1u); // "links" at the far face
    EXPECT_EQ(Only(calls, "pxBTxt(412, 318, ").size(), 1u); // "rechts" at the near face
}

// The shipped example's joint turned into each frame corner and corner head, with an end
// plate or welded, one side or both, fitted into the connection page's box.
class PreviewLibraryKinds : public JointPreview {
  protected:
    test_files::Shipped_Profile_Tables tables;
    void Set(int kind, int variant, int type, int sides) {
        TearDown();
        JointPreview::SetUp();
        Prepare_Joint_Preview(0, 2);
        Set_Example_Joint(&joint);
        Joint_Geometry *g = &joint.geometry;
        g->kind = kind;
        g->corner_variant = variant;
        g->sides = sides;
        if (sides == 2)
            Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
        for (int k = 0; k < 2; ++k) {
            g->side[k].connection_type = type;
            g->side[k].corner_angle = 40;
        }
    }
};

// Every coordinate of the drawn shapes (not the texts) inside the fitted box.
void Expect_Inside(const std::vector<std::string> &calls, int x2, int y2, const std::string &name) {
    for (const std::string &call : calls) {
        if (call.rfind("pxFill(", 0) != 0 && call.rfind("pxTkLn(", 0) != 0 &&
            call.rfind("pxRect(", 0) != 0)
            continue;
        EXPECT_EQ(call.find("nan"), std::string::npos) << name << ": " << call;
        std::vector<long> v;
        const char *p = strchr(call.c_str(), '(') + 1;
        if (call.rfind("pxFill(", 0) == 0)
            p = strchr(p, '['); // skip the point count
        while (*p) {
            if ((*p == '-' && isdigit((unsigned char)p[1])) || isdigit((unsigned char)*p)) {
                char *end = nullptr;
                v.push_back(strtol(p, &end, 10));
                p = end;
            } else {
                ++p;
            }
        }
        if (call.rfind("pxTkLn(", 0) == 0)
            v.pop_back(); // the thickness
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            EXPECT_TRUE(v[i] >= 0 && v[i] <= x2) << name << ": " << call;
            EXPECT_TRUE(v[i + 1] >= 0 && v[i + 1] <= y2) << name << ": " << call;
        }
    }
}

TEST_F(PreviewLibraryKinds, EveryKindFitsItsBox) {
    struct Case {
        int kind, variant;
    } kinds[] = {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}};
    for (const Case &c : kinds)
        for (int type : {CONNECTION_END_PLATE, CONNECTION_WELDED})
            for (int sides : {0, 2})
                for (int extras : {0, 1}) {
                Set(c.kind, c.variant, type, sides);
                if (extras) {
                    // Diagonal column stiffener, haunched and rising beams with web plates.
                    Column_Data *col = &joint.geometry.column;
                    col->stiffeners = 2, col->stiffener.t = 10, col->a_st_f = 5;
                    col->d_st = 200, col->alpha_d = 30, col->diagonal.t = 10;
                    for (int k = 0; k < 2; ++k) {
                        Beam_Member_Data *m = &joint.geometry.side[k].member;
                        m->inclined = 1, m->alpha_b = 5;
                        m->haunched = 1, m->alpha_v = 20, m->L_v = 150;
                        m->web_plates = 1, m->a_s = 4;
                        m->web_plate.t = 10, m->web_plate.b = 100, m->web_plate.l = 150;
                        m->end_plate_splice = 1, m->splice_plate.t = 15;
                        m->splice_e_o = 60, m->splice_p = 150;
                    }
                }
                int h = 0;
                auto calls =
                    Calls([&] { h = Draw_Joint_Preview(0, 0, 555, 400, 0.0, &joint.geometry); });
                const std::string name = std::to_string(c.kind) + "/" + std::to_string(c.variant) +
                                         " type " + std::to_string(type) + " sides " +
                                         std::to_string(sides) + " extras " +
                                         std::to_string(extras);
                ASSERT_GT(h, 0) << name;
                auto rect = Only(calls, "pxRect(0, 0, ");
                ASSERT_FALSE(rect.empty()) << name;
                int x2 = 0, y2 = 0;
                sscanf(rect[0].c_str(), "pxRect(0, 0, %d, %d)", &x2, &y2);
                Expect_Inside(calls, x2, y2, name);
            }
}

TEST_F(PreviewLibraryKinds, FittedPicturesMatchTheirReviewedTraces) {
    struct Case {
        int kind, variant, type, sides;
        const char *golden;
    } cases[] = {
        {2, 2, CONNECTION_END_PLATE, 0, "preview_frame_corner_cross_plate.trace"},
        {2, 3, CONNECTION_END_PLATE, 0, "preview_frame_corner_cut.trace"},
        {3, 2, CONNECTION_WELDED, 2, "preview_corner_head_welded.trace"},
        {2, 1, CONNECTION_END_PLATE, 0, "preview_frame_corner_diagonal.trace"},
        {2, 2, CONNECTION_END_PLATE, 0, "preview_frame_corner_haunch.trace"},
        {2, 1, CONNECTION_WELDED, 0, "preview_frame_corner_beam_splice.trace"},
    };
    for (const Case &c : cases) {
        Set(c.kind, c.variant, c.type, c.sides);
        Column_Data *col = &joint.geometry.column;
        Beam_Member_Data *m = &joint.geometry.side[0].member;
        if (strstr(c.golden, "beam_splice")) {
            m->inclined = 1, m->alpha_b = 5;
            m->end_plate_splice = 1, m->L_v = 120, m->splice_plate.t = 15;
            m->splice_e_o = 60, m->splice_p = 150;
        } else if (c.kind == 2 && c.variant == 1) {
            col->stiffeners = 2, col->stiffener.t = 10, col->a_st_f = 5;
            col->d_st = 200, col->alpha_d = 30, col->diagonal.t = 10;
        } else if (c.kind == 2 && c.variant == 2 && strstr(c.golden, "haunch")) {
            m->inclined = 1, m->alpha_b = 5;
            m->haunched = 1, m->alpha_v = 20, m->L_v = 150;
            m->web_plates = 1, m->a_s = 4;
            m->web_plate.t = 10, m->web_plate.b = 100, m->web_plate.l = 150;
        }
        auto calls = Calls([&] { Draw_Joint_Preview(0, 0, 555, 400, 0.0, &joint.geometry); });
        Expect_Preview_Golden(calls, c.golden);
    }
}

// Distance in pixels from (x, y) to the segment (ax, ay)-(bx, by).
double Distance_To_Segment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, n = dx * dx + dy * dy;
    const double t = n > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / n, 0.0, 1.0) : 0.0;
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

TEST_F(PreviewLibraryKinds, HaunchedFrameCornerPointsLieOnTheirSystemLines) {
    // A fitted haunched frame corner, horizontal or rising: the blue point at the face and
    // the red one at the column's axis each lie on a sloping dashed system line (width 2; the
    // column's vertical axis does not count), within a pixel of rounding. A steep haunch
    // puts the red point far below the beam: the picture still holds it and its line.
    struct Case {
        int inclined;
        double alpha_b, alpha_v, L_v;
    } cases[] = {{0, 0, 30, 200}, {1, 5, 20, 150}, {1, -5, 15, 300}, {0, 0, 60, 100}};
    for (const Case &c : cases) {
        Set(2, 2, CONNECTION_END_PLATE, 0);
        Beam_Member_Data *m = &joint.geometry.side[0].member;
        m->inclined = c.inclined, m->alpha_b = c.alpha_b;
        m->haunched = 1, m->alpha_v = c.alpha_v, m->L_v = c.L_v;
        auto calls = Calls([&] { Draw_Joint_Preview(0, 0, 555, 400, 0.0, &joint.geometry); });
        std::vector<std::array<int, 4>> lines;
        std::vector<std::array<int, 2>> points;
        int colour = -1;
        for (const std::string &call : calls) {
            int v[5];
            if (call.rfind("pxFgc(", 0) == 0)
                colour = atoi(call.c_str() + 6);
            else if (sscanf(call.c_str(), "pxTkLn(%d, %d, %d, %d, %d)", &v[0], &v[1], &v[2], &v[3],
                            &v[4]) == 5 &&
                     v[4] == 2 && v[0] != v[2])
                lines.push_back({v[0], v[1], v[2], v[3]});
            else if (sscanf(call.c_str(), "pxMask(%d, %d, %d, %d, ", &v[0], &v[1], &v[2], &v[3]) ==
                         4 &&
                     (colour == Screen_Colours.blue || colour == Screen_Colours.red))
                points.push_back({(v[0] + v[2]) / 2, (v[1] + v[3]) / 2});
        }
        ASSERT_EQ(points.size(), 2u) << c.alpha_v;
        auto rect = Only(calls, "pxRect(0, 0, ");
        ASSERT_FALSE(rect.empty());
        int x2 = 0, y2 = 0;
        sscanf(rect[0].c_str(), "pxRect(0, 0, %d, %d)", &x2, &y2);
        Expect_Inside(calls, x2, y2, "alpha_v " + std::to_string(c.alpha_v));
        for (const auto &p : points)
            EXPECT_TRUE(p[0] >= 2 && p[0] <= x2 - 2 && p[1] >= 2 && p[1] <= y2 - 2)
                << "alpha_v " << c.alpha_v << ": point " << p[0] << ", " << p[1];
        for (const auto &p : points) {
            double d = 1e9;
            for (const auto &l : lines)
                d = std::min(d, Distance_To_Segment(p[0], p[1], l[0], l[1], l[2], l[3]));
            EXPECT_LE(d, 1.0) << "alpha_v " << c.alpha_v << ": point " << p[0] << ", " << p[1];
        }
    }
}

TEST_F(PreviewCorner, CornerHeadStiffenersOverTheFlangesOrAtTheHaunchesEnds) {
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->stiffeners = 1;
    member->stiffener.t = 10;
    member->stiffener.l = 0; // the clear web 300 - 2 x 10.7 = 278.6
    struct Case {
        int haunched;
        std::vector<std::string> stiffeners;
    } cases[] = {
        // Centred over the 20 mm flanges at 120 and 400, from the bottom flange's inner face.
        {0,
         {"pxFill(4, [115 299, 125 299, 125 20, 115 20])",
          "pxFill(4, [395 299, 405 299, 405 20, 395 20])"}},
        // At the haunches' ends: 100 mm from the faces, less the half flange 10 / (2 sin 45),
        // 20 mm further out for the plate (t_p / tan 45).
        {1,
         {"pxFill(4, [-8 299, 2 299, 2 20, -8 20])",
          "pxFill(4, [518 299, 528 299, 528 20, 518 20])"}},
    };
    for (const Case &c : cases) {
        member->haunched = c.haunched;
        member->alpha_v = 45, member->L_v = 100, member->t_f_v = 10;
        auto calls = Draw();
        for (const std::string &s : c.stiffeners)
            EXPECT_EQ(Only(calls, s).size(), 1u) << s;
    }
    // The haunches hang from the beam's bottom edge under the plate (300 + 20) at both faces,
    // 100 long and 100 high; the flange 10 / cos 45 = 14 thick.
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(3, [410 330, 410 430, 510 330])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(3, [110 330, 110 430, 10 330])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [410 430, 510 330, 496 330, 410 416])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [110 430, 10 330, 24 330, 110 416])").size(), 1u);
}

TEST_F(PreviewCorner, BeamWebPlateOverTheColumn) {
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->web_plates = 1;
    member->web_plate.t = 10;
    member->web_plate.b = 150;
    member->web_plate.l = 200;
    member->a_s = 4; // leg 4 sqrt 2 = 5.66 takes 11.31 off the rolled beam's breadth: 138.69
    member->profile.d_w = 248.6; // 300 - 2 x 10.7 - 2 x 15: the plate centred on the web
    // Corner head: centred between the flanges, (410 - 150, 10 + 300 - 150); half length
    // 100, half breadth 69.34; the weld border 5.66 wider all round.
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [366 85, 366 235, 154 235, 154 85])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [360 91, 360 229, 160 229, 160 91])").size(), 1u);
    // Frame corner, beam without stiffeners: c = 300 - (20 + 20)/2 - (0 - 20)/2 = 290 from the
    // near face; the plate would pass the end plate's overhang 20 beyond the far face, so it
    // is pushed to x 90 (its 200 + 2 x 6 px keep their length); 2 x 6 + 139 px high.
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [302 85, 90 85, 90 236, 302 236])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [296 91, 96 91, 96 230, 296 230])").size(), 1u);
    // Corner head again: a throat as thick as the plate (above t - 0.001) gives no border and
    // keeps the full breadth 150.
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    member->a_s = 10;
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [360 85, 360 235, 160 235, 160 85])").size(), 1u);
    EXPECT_TRUE(Only(calls, "pxFill(4, [366 ").empty());
    // A welded beam (no root radius, weld legs 0 here) keeps the full breadth under its border
    // of 5.66: centre 10 + 300 - (124.3 + 10.7) = 175, half breadth 75, border 80.66 -> 81.
    member->a_s = 4;
    member->profile.rolled = 0;
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [366 94, 366 256, 154 256, 154 94])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [360 100, 360 250, 160 250, 160 100])").size(), 1u);
}

TEST_F(PreviewCorner, FrameCornerStiffenerInLineWithTheBeamsTopFlange) {
    // Frame corner 2/1 with column stiffeners 10 thick: no stiffener at the upper level; the
    // band across the clear web (20 to 280 from the face) centred on the 10.7 top flange:
    // 10.7/2 + 10/2 down from the top edge, 10 high; grey triangles of leg 10 close it
    // against the flanges.
    Kind(JOINT_KIND_FRAME_CORNER, 1);
    Column_Data *c = &joint.geometry.column;
    c->stiffeners = 1;
    c->stiffener.t = 10;
    c->stiffener_level = 5.35;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [390 20, 130 20, 130 10, 390 10])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(3, [390 10, 380 10, 390 20])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(3, [130 10, 130 20, 140 10])").size(), 1u);
    // The upper level's box of the plain joint is not drawn (y 10 + 5 +- 5).
    for (const std::string &call : Only(calls, "pxRect("))
        EXPECT_EQ(call.find(", 10, "), std::string::npos) << call;
}

TEST_F(PreviewCorner, CornerHeadMarksItsLowerStiffenerLevelOnTheColumnAxis) {
    Column_Data *c = &joint.geometry.column;
    c->profile.z_s = 150;
    c->stiffener_level = 50, c->d_st = 200;
    // Only the lower level, 250 below the beam's top edge, on the column's axis 110 + 150.
    Kind(JOINT_KIND_CORNER_HEAD, 1);
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxMask(258, 258, 262, 262, ").size(), 1u);
    EXPECT_TRUE(Only(calls, "pxMask(258, 58, 262, 62, ").empty());
    // A plain joint of the library's numbering marks neither.
    Kind(JOINT_KIND_BEAM_TO_COLUMN, 1);
    EXPECT_TRUE(Only(Draw(), "pxMask(258, 258, ").empty());
}

TEST_F(PreviewCorner, FarFlangeStiffenerWeldTurnsByTheOverhangWithEachSidesTolerance) {
    // Frame corner with a beam web stiffener over the far flange, weld leg 4 sqrt 2 = 5.657
    // and an overhang of 5.7: within 0.1 of the leg the right-hand drawing takes the triangle
    // of a short overhang (legs up and to the right), the left-hand one (tolerance 0.001) the
    // other form, mirrored (legs up and, in its own frame, to the left: +x on the screen).
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    Joint_Geometry *g = &joint.geometry;
    Beam_Member_Data *member = &g->side[0].member;
    member->stiffeners = 1, member->stiffener.t = 10, member->a_st_f = 4;
    g->side[0].h_p_o = 5.7;
    // Side 0: stiffener 280 - 300 + 10 from the face 410 (115 to 125), lower corner at the
    // bottom flange's inner face 10 + 11 + 279.
    EXPECT_EQ(Only(Draw(), "pxFill(3, [115 300, ").at(0), "pxFill(3, [115 300, 115 294, 121 300])");
    // Side 1 alone, mirrored about the face: stiffener from 705 to 695.
    Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
    g->sides = 1;
    EXPECT_EQ(Only(Draw(), "pxFill(3, [705 300, ").at(0), "pxFill(3, [705 300, 705 294, 711 300])");
}

TEST_F(PreviewCorner, CornerHeadColumnWebPlateCentredInTheClearWeb) {
    // Corner head 3/1 with one side (no joint inclination) and no stiffener band: the web
    // plate 200 wide and 150 high centred on the clear web (260), from the beam's top edge.
    Kind(JOINT_KIND_CORNER_HEAD, 1);
    Column_Data *c = &joint.geometry.column;
    c->web_plates = 1;
    c->web_plate.t = 10, c->web_plate.b = 200, c->web_plate.l = 150;
    c->a_s = 0;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [360 10, 160 10, 160 160, 360 160])").size(), 1u);
    // A 4 mm seam (leg 6) round it; the plate lowered by the leg.
    c->a_s = 4;
    calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [366 10, 154 10, 154 172, 366 172])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [360 16, 160 16, 160 166, 360 166])").size(), 1u);
}

TEST_F(PreviewCorner, FrameCornerDiagonalStiffenerAboveTheLastStiffener) {
    // Frame corner 2/1, stiffeners 10 thick 200 apart (the lower one at y 15 + 200 across
    // 390..130), a diagonal 10 x 300 at 30 degrees: centre (260, 215 - 100); the vertical
    // 10 x 300 box turned by 60 degrees, corners e.g. 260 + 5 cos 60 + 150 sin 60 = 392.4,
    // 115 - 5 sin 60 + 150 cos 60 = 185.7.
    Kind(JOINT_KIND_FRAME_CORNER, 1);
    Column_Data *c = &joint.geometry.column;
    c->stiffeners = 2;
    c->stiffener.t = 10;
    c->stiffener_level = 5.35, c->d_st = 200;
    c->diagonal.t = 10, c->diagonal.l = 300;
    c->alpha_d = 30;
    c->a_st_f = 5;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [392 186, 133 36, 128 44, 387 194])").size(), 1u);
    // Welds of throat 5 in the corners against the flanges: 120 degree corners, legs
    // 5 / cos 60 = 10; 60 degree corners, legs 5 / cos 30 = 5.8.
    const std::vector<std::string> welds = {
        "pxFill(3, [133 36, 142 41, 133 26])", "pxFill(3, [128 44, 128 50, 133 47])",
        "pxFill(3, [392 186, 392 180, 387 183])", "pxFill(3, [387 194, 378 189, 387 204])"};
    for (const std::string &w : welds)
        EXPECT_EQ(Only(calls, w).size(), 1u) << w;
    struct Case {
        const char *name;
        int stiffeners;
        double a, l;
        const char *expected; // the diagonal's fill, or "" when none is drawn
        size_t welds;
    } cases[] = {
        {"transverse stiffeners only", 1, 5, 300, "", 0},
        {"throat 0.1 draws no welds", 2, 0.1, 300, "pxFill(4, [392 186, 133 36, 128 44, 387 194])",
         0},
        // No derived length: the clear web 260 / cos 30 = 300.2, half 150.
        {"length spans the clear web", 2, 0.1, 0, "pxFill(4, [392 186, 133 36, 128 44, 387 194])",
         0},
    };
    for (const Case &k : cases) {
        c->stiffeners = k.stiffeners, c->a_st_f = k.a, c->diagonal.l = k.l;
        calls = Draw();
        if (*k.expected)
            EXPECT_EQ(Only(calls, k.expected).size(), 1u) << k.name;
        else
            EXPECT_TRUE(Only(calls, "pxFill(4, [392 186").empty()) << k.name;
        size_t n = 0;
        for (const std::string &w : welds)
            n += Only(calls, w).size();
        EXPECT_EQ(n, k.welds) << k.name;
    }
}

TEST_F(PreviewCorner, FrameCornerHaunchIsMeasuredBelowItsLowerEnd) {
    // Frame corner 2/2 with a haunch of 200 at 30 degrees under the 20 mm plate: the haunch
    // from 10 + 300 + 20 = 330 down h_v = 200 tan 30 = 115.5 (116 px) to 446; "Lv" 20 below
    // that, from the face 410 to 610, the angle mark at its lower end.
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->haunched = 1, member->alpha_v = 30, member->L_v = 200;
    auto calls = Draw();
    ASSERT_EQ((int)Only(calls, "pxFill(3, [410 330, 410 446, 610 330])").size(), 1);
    EXPECT_EQ((int)Only(calls, "pxTkLn(410, 456, 410, 476, 1)").size(), 1);
    EXPECT_EQ((int)Only(calls, "pxTkLn(610, 456, 610, 476, 1)").size(), 1);
    EXPECT_EQ(Only(calls, "pxTkLn(410, 446, 430, 446, 1)").size(), 1u);
    EXPECT_EQ(Only(calls, "pxText(432, 444, ").size(), 1u);
    // A haunch parallel to the beam, or a corner head's haunches at the column: no such marks.
    member->alpha_v = 0;
    EXPECT_TRUE(Only(Draw(), "pxTkLn(410, 456, ").empty());
    member->alpha_v = 30;
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    EXPECT_TRUE(Only(Draw(), "pxTkLn(410, 456, ").empty());
}

TEST_F(PreviewCorner, HaunchedCornerAxesMeetInAnInclinedJoint) {
    // Frame corner 2/2 at scale 1 (face x 410, beam top y 10, column axis 410 - 150 = 260;
    // a given scale draws no stub), beam 300 deep with its axis 150 down, the haunch under
    // the 20 mm plate: the haunch flange's centre line meets the face (h + t_p) -
    // t_fv / (2 cos a_v) + L_v tan a_v below the top edge (blue) and runs down at a_v to the
    // column's axis (red), the further segment joining the two. Pixels round up from .4444.
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    joint.geometry.column.profile.z_s = 150;
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->profile.z_s = 150;
    member->haunched = 1;
    struct Case {
        double alpha_v, L_v, t_fv;
        const char *blue, *red, *segment;
    } cases[] = {
        // 30 degrees, 200 long, flange 0: 320 + 115.47 = 435.47, 436 px: y 446; to the axis
        // 150 tan 30 = 86.60 lower: y 532.60, 533.
        {30, 200, 0, "pxMask(408, 444, 412, 448, ", "pxMask(258, 531, 262, 535, ",
         "pxTkLn(260, 533, 410, 446, 2)"},
        // 60 degrees, 100 long, flange 12: 320 - 6 / 0.5 + 173.21 = 481.21, 481 px: y 491;
        // 150 tan 60 = 259.81 lower: 750.81, 751.
        {60, 100, 12, "pxMask(408, 489, 412, 493, ", "pxMask(258, 749, 262, 753, ",
         "pxTkLn(260, 751, 410, 491, 2)"},
    };
    for (const Case &c : cases) {
        member->alpha_v = c.alpha_v, member->L_v = c.L_v, member->t_f_v = c.t_fv;
        auto calls = Draw();
        EXPECT_EQ(Only(calls, c.blue).size(), 1u) << c.blue;
        EXPECT_EQ(Only(calls, c.red).size(), 1u) << c.red;
        EXPECT_EQ(Only(calls, c.segment).size(), 1u) << c.segment;
        // No system line starts on the beam's own axis at the face any more.
        EXPECT_TRUE(Only(calls, "pxTkLn(410, 160, ").empty()) << c.alpha_v;
    }
    // Side 1 alone, mirrored about the face 410: the column's axis z_c = 150 to the right, at
    // x 560; the same depths (30 degrees: y 446 at the face, 533 on the axis).
    member->alpha_v = 30, member->L_v = 200, member->t_f_v = 0;
    Copy_Beam_Side_Data(&joint.geometry.side[0], &joint.geometry.side[1]);
    joint.geometry.sides = 1;
    auto mirrored = Draw();
    EXPECT_EQ(Only(mirrored, "pxMask(408, 444, 412, 448, ").size(), 1u);
    EXPECT_EQ(Only(mirrored, "pxMask(558, 531, 562, 535, ").size(), 1u);
    EXPECT_EQ(Only(mirrored, "pxTkLn(560, 533, 410, 446, 2)").size(), 1u);
    joint.geometry.sides = 0;
    // A corner head with its haunches: a further blue point at the far face 410 - 300 on the
    // second haunch's flange line, which hangs under the plate that reaches over that face:
    // 300 + 20 + 115.47 = 435.47, y 446, the haunch's lower corner; without that overhang
    // the haunch hangs from the beam itself: 415.47, y 426. A plain corner head has none.
    member->alpha_v = 30, member->L_v = 200, member->t_f_v = 0;
    Kind(JOINT_KIND_CORNER_HEAD, 2);
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxMask(108, 444, 112, 448, ").size(), 1u);
    EXPECT_EQ(Only(calls, "pxTkLn(110, 330, 110, 446, 1)").size(), 1u); // the haunch's face
    joint.geometry.side[0].h_p_o = 0;
    EXPECT_EQ(Only(Draw(), "pxMask(108, 424, 112, 428, ").size(), 1u);
    member->haunched = 0;
    calls = Draw();
    EXPECT_TRUE(Only(calls, "pxMask(108, 424, ").empty());
    EXPECT_TRUE(Only(calls, "pxMask(108, 444, ").empty());
}

TEST_F(PreviewCorner, HaunchedFrameCornerBeamWebPlateTurnsWithTheBeam) {
    // Frame corner with a haunch under a beam rising at 10 degrees: the web plate 200 long
    // and 138.7 across (150 less the rolled beam's two 5.66 legs), its seam 5.66 wider all
    // round, becomes a rectangle along and across the beam: edges 200 (cos 10, -sin 10) =
    // (197.0, -34.7) and 138.7 (sin 10, cos 10) = (24.1, 136.6); the seam's 211.3 and 150.0.
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    Beam_Member_Data *member = &joint.geometry.side[0].member;
    member->web_plates = 1;
    member->web_plate.t = 10, member->web_plate.b = 150, member->web_plate.l = 200;
    member->a_s = 4;
    member->profile.d_w = 248.6;
    member->inclined = 1, member->alpha_b = 10;
    member->haunched = 1, member->alpha_v = 30, member->L_v = 200;
    const auto calls = Draw();
    struct Edge {
        int colour;
        double along_x, along_y, across_x, across_y;
    } edges[] = {{Screen_Colours.lavender, 196.96, -34.73, 24.08, 136.58},
                 {Screen_Colours.grey, 208.11, -36.70, 26.05, 147.73}};
    for (const Edge &e : edges) {
        // The quadrilateral of that colour whose first edge runs back along the beam.
        int found = 0, colour = -1;
        for (const std::string &c : calls) {
            if (c.rfind("pxFgc(", 0) == 0)
                colour = atoi(c.c_str() + 6);
            int x[4], y[4];
            if (colour != e.colour ||
                sscanf(c.c_str(), "pxFill(4, [%d %d, %d %d, %d %d, %d %d])", &x[0], &y[0], &x[1],
                       &y[1], &x[2], &y[2], &x[3], &y[3]) != 8)
                continue;
            if (std::abs(x[0] - x[1] - e.along_x) > 2 || std::abs(y[0] - y[1] - e.along_y) > 2)
                continue;
            ++found;
            EXPECT_NEAR(x[3] - x[0], e.across_x, 2) << c;
            EXPECT_NEAR(y[3] - y[0], e.across_y, 2) << c;
            EXPECT_NEAR(x[2] - x[3], -e.along_x, 2) << c;
            EXPECT_NEAR(y[2] - y[3], -e.along_y, 2) << c;
        }
        EXPECT_EQ(found, 1) << e.colour;
    }
}

TEST_F(PreviewCorner, PlatePairOfAnInclinedBeamKeepsItsFlangeWeldsOnThePlateFaces) {
    // The welded frame corner's splice plates 200 along a beam inclined by 10 degrees (sin
    // 0.1736, cos 0.9848, tan 0.1763), at scale 1 from x_ref 410, y_ref 10. Bottom edge at the
    // face 10 + 300 / cos = 315; F = (410 + 200, 315 - 35) = (610, 280); a 15 mm plate is
    // (15, -3) thick and (-52, -295) high: plates F (610 280) .. (558 -15) and (625 277) ..
    // (573 -18), square to the beam axis.
    Kind(JOINT_KIND_FRAME_CORNER, 1);
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->connection_type = CONNECTION_WELDED;
    Beam_Member_Data *member = &side->member;
    member->end_plate_splice = 1;
    member->L_v = 200;
    member->splice_plate.t = 15, member->splice_plate.l = 300;
    member->splice_e_o = 60, member->splice_p = 180;
    member->inclined = 1;
    member->alpha_b = 10;
    auto calls = Draw();
    // The beam ends half its depth beyond the plates, cut square to its axis: P2 = (410 +
    // 350, 315 - 350 tan = 253), P3 = P2 - (300 sin, 300 cos) = (708, -42), on the top edge
    // (10 - 298 tan = -42.5). Its flanges 10.7 / cos = 11 at the face and (2, 11) square to the
    // axis at the end.
    EXPECT_EQ(Only(calls, "pxFill(4, [410 10, 410 315, 760 253, 708 -42])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [410 10, 410 21, 710 -31, 708 -42])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [410 315, 760 253, 758 242, 410 304])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [610 280, 625 277, 573 -18, 558 -15])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [625 277, 640 274, 588 -21, 573 -18])").size(), 1u);
    // Top welds at the top edge, u = 200 - 300 sin = 147.9 along: (558, -16) at the first
    // plate's near face and (588, -22) at the second's far face; the leg-long ones at the
    // flange's inner face lie 10.7 further down each face: (+2, +11). Bottom welds at F and
    // F + 2 plates (640, 274), those at the flange's inner face 10.7 up the faces: (-2, -11).
    // The face through (610, 280) and (558, -15) passes y -5 at x 559.8 and y 269 at 608.1.
    auto corners = Only(calls, "pxFill(3, [");
    std::vector<std::string> starts;
    for (const std::string &c : corners)
        starts.push_back(c.substr(0, c.find(',', c.find(' ', 10) + 1)));
    const std::vector<std::string> expected = {
        "pxFill(3, [558 -16", "pxFill(3, [588 -22", "pxFill(3, [560 -5", "pxFill(3, [590 -11",
        "pxFill(3, [610 280", "pxFill(3, [640 274", "pxFill(3, [608 269", "pxFill(3, [638 263"};
    EXPECT_EQ(starts, expected);
}

TEST_F(PreviewCorner, SplicePlatesTakeThePlaceOfTheHaunchEndStiffener) {
    // A haunched welded frame corner 2/1 whose beam has a 10 mm web stiffener: at the haunch
    // end 100 from the face it stands on the bottom flange's inner face, 310 - 11 = 299, up the
    // clear web 300 - 2 x 10.7 = 279 (to 20), 10 thick. With the bolted splice plates at that
    // distance the stiffener is not drawn.
    Kind(JOINT_KIND_FRAME_CORNER, 1);
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->connection_type = CONNECTION_WELDED;
    Beam_Member_Data *member = &side->member;
    member->haunched = 1, member->alpha_v = 30, member->L_v = 100;
    member->stiffeners = 1, member->stiffener.t = 10;
    const std::string stiffener = "pxFill(4, [510 299, 520 299, 520 20, 510 20])";
    EXPECT_EQ(Only(Draw(), stiffener).size(), 1u);
    member->end_plate_splice = 1;
    member->splice_plate.t = 15, member->splice_plate.l = 300;
    member->splice_e_o = 60, member->splice_p = 180;
    auto calls = Draw();
    EXPECT_TRUE(Only(calls, stiffener).empty());
    EXPECT_EQ(Only(calls, "pxFill(4, [510 310, 525 310, 525 10, 510 10])").size(), 1u);
}

TEST_F(PreviewCorner, WeldedFrameCornerBeamSplicePlatesBoltsAndWelds) {
    // Welded frame corner 2/1 whose beam has a bolted splice 100 from the face: two 15 mm
    // plates across the 300 beam from x 510 to 525 and 525 to 540; bolts 60 and 60 + 180
    // below the top edge through both (30 long, head side at the second plate's far face);
    // 5 mm welds of the flanges to the plates' outer faces: throat 5 at the edges, leg
    // 5 sqrt 2 = 7.1 at the flanges' inner faces (10 + 10.7, 310 - 10.7).
    Kind(JOINT_KIND_FRAME_CORNER, 1);
    Beam_Side_Data *side = &joint.geometry.side[0];
    side->connection_type = CONNECTION_WELDED;
    Beam_Member_Data *member = &side->member;
    member->end_plate_splice = 1;
    member->L_v = 100;
    member->splice_plate.t = 15, member->splice_plate.l = 300;
    member->splice_e_o = 60, member->splice_p = 180;
    auto calls = Draw();
    EXPECT_EQ(Only(calls, "pxFill(4, [510 310, 525 310, 525 10, 510 10])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [525 310, 540 310, 540 10, 525 10])").size(), 1u);
    const std::vector<std::string> welds = {
        "pxFill(3, [510 10, 505 10, 510 15])",   "pxFill(3, [540 10, 540 15, 545 10])",
        "pxFill(3, [510 21, 503 21, 510 28])",   "pxFill(3, [540 21, 540 28, 547 21])",
        "pxFill(3, [510 310, 510 305, 505 310])", "pxFill(3, [540 310, 545 310, 540 305])",
        "pxFill(3, [510 299, 510 292, 503 299])", "pxFill(3, [540 299, 547 299, 540 292])"};
    for (const std::string &w : welds)
        EXPECT_EQ(Only(calls, w).size(), 1u) << w;
    // Shanks 20 wide from the head side at 540 through both plates and the 4 mm washer.
    EXPECT_EQ(Only(calls, "pxFill(4, [540 60, 506 60, 506 80, 540 80])").size(), 1u);
    EXPECT_EQ(Only(calls, "pxFill(4, [540 240, 506 240, 506 260, 540 260])").size(), 1u);
    // A row spacing of 0.1 leaves one bolt; an end-plate side or a frame corner over the
    // column has no such splice.
    // (0.2 draws the second bolt over the first at this scale.)
    const std::string first = "pxFill(4, [540 60, 506 60, 506 80, 540 80])";
    member->splice_p = 0.1;
    EXPECT_EQ(Only(Draw(), first).size(), 1u);
    member->splice_p = 0.2;
    EXPECT_EQ(Only(Draw(), first).size(), 2u);
    side->connection_type = CONNECTION_END_PLATE;
    EXPECT_TRUE(Only(Draw(), "pxFill(4, [510 310, 525 310, ").empty());
    side->connection_type = CONNECTION_WELDED;
    Kind(JOINT_KIND_FRAME_CORNER, 2);
    EXPECT_TRUE(Only(Draw(), "pxFill(4, [510 310, 525 310, ").empty());
}
