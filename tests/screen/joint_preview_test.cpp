// Joint preview entry: the once-only colour preparation, the refusal of a profile the joint
// cannot have, the fit of the model into the page's box, and the shipped examples' boxes.
#include "screen/joint_preview.h"

#include <cmath>
#include <cstring>
#include <string>

#include "frame/picture_model.h"
#include "joint/joint_record.h"
#include "tests/screen/screen_test_support.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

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

// The shipped examples as the connection page maps them.
struct Example_Box {
    const char *folder, *file;
    int right, bottom, result;
    const char *rect;
};

TEST_F(JointPreview, ShippedExamplesFitTheirBoxes) {
    // Column joint: Wm = 620 + 150 + 300 = 1070, Hm = 165 + 315 + 150 = 630, s = 535/1070
    // = 0.5, bottom 315 + 20. Beam splice: s = 0.5, 235 high plus the label row of 40.
    const Example_Box cases[] = {
        {"ih-column-joint", "POS1_01.INP", 555, 400, 335, "pxRect(0, 0, 555, 335)"},
        {"beam-splice", "POS2_01.INP", 660, 500, 275, "pxRect(0, 0, 660, 275)"}};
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
        auto calls = Calls([&] {
            EXPECT_EQ(Draw_Joint_Preview(0, 0, c.right, c.bottom, 0.0, &joint.geometry), c.result)
                << c.folder;
        });
        EXPECT_EQ(Only(calls, "pxRect("), std::vector<std::string>{c.rect}) << c.folder;
        Free_Typified_Connection(&record);
    }
}

} // namespace
