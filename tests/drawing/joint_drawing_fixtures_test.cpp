// The library of joint forms as fixtures in the joint's text form, written by the joint
// writer: each text is a reviewed golden; the record read back from it is drawn at every
// detail level with the elevation, its section and the views under it, without nan or inf,
// and its text is the same after the drawing as before. (The reader completes values the text
// does not carry, so a record read back need not draw exactly as the one written.)
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "base/application_numbers.h"
#include "joint/joint_text.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

void Haunch(Joint_Record *j, double L_v, double alpha_v, int rolled) {
    Beam_Member_Data *m = &j->geometry.side[0].member;
    m->haunched = 1;
    m->L_v = L_v;
    m->alpha_v = alpha_v;
    m->t_w_v = 7.1;
    m->b_f_v = 150;
    m->t_f_v = 10.7;
    m->rolled_haunch = rolled;
    m->r_v = rolled ? 15 : 0;
    m->a_v = rolled ? 0 : 4;
    m->profile.rolled = rolled;
    if (!rolled) {
        m->profile.a_o = m->profile.a_u = 4;
        m->profile.r = 0;
    }
    m->joint_profile = m->profile;
    m->joint_profile.h = 300 + L_v * std::tan(alpha_v * M_PI / 180);
    j->geometry.side[0].end_plate.l = m->joint_profile.h + 30;
}

void Form(Joint_Record *j, int kind, int variant) {
    j->geometry.kind = kind;
    j->geometry.corner_variant = variant;
}

struct Fixture_Case {
    const char *file;
    bool splice;
    int selection;
    std::function<void(Joint_Record *)> build;
};

const Fixture_Case Cases[] = {
    {"column_example.joint", false, 0, [](Joint_Record *) {}},
    {"splice_example.joint", true, 0, [](Joint_Record *) {}},
    {"two_sides_dz.joint", false, JOINT_SIDE_BOTH,
     [](Joint_Record *j) {
         j->geometry.sides = JOINT_SIDE_BOTH;
         j->geometry.side[1] = j->geometry.side[0];
         j->geometry.side_offset = 40;
     }},
    {"web_plate_one_sided.joint", false, 0,
     [](Joint_Record *j) {
         j->geometry.column.web_plates = 1;
         j->geometry.column.web_plate.t = 8;
         j->geometry.column.a_s = 5;
     }},
    {"web_plate_two_sided.joint", false, 0,
     [](Joint_Record *j) {
         j->geometry.column.web_plates = 2;
         j->geometry.column.web_plate.t = 8;
         j->geometry.column.a_s = 5;
     }},
    {"haunch_cut_rolled.joint", false, 0,
     [](Joint_Record *j) {
         j->geometry.column.stiffeners = 0;
         Haunch(j, 900, 10, 1);
     }},
    {"haunch_uncut_welded.joint", false, 0, [](Joint_Record *j) { Haunch(j, 300, 15, 0); }},
    {"welded_ribs.joint", false, 0,
     [](Joint_Record *j) {
         Beam_Side_Data *s = &j->geometry.side[0];
         s->connection_type = CONNECTION_WELDED;
         s->rib = 1;
         s->rib_plate.t = 10;
         s->rib_plate.b = 100;
         s->rib_plate.l = 100;
         s->a_R = 4;
     }},
    {"welded_splice.joint", true, 0,
     [](Joint_Record *j) { j->geometry.side[0].connection_type = CONNECTION_WELDED; }},
    {"welded_splice_gap_plate.joint", true, 0,
     [](Joint_Record *j) {
         j->geometry.side[0].connection_type = CONNECTION_WELDED;
         j->geometry.intermediate_plate.t = 20;
         j->geometry.intermediate_plate.b = 200;
         j->geometry.intermediate_plate.l = 440;
         j->geometry.h_zw_o = j->geometry.h_zw_u = 20;
     }},
    {"flange_angles.joint", false, 0,
     [](Joint_Record *j) {
         Beam_Side_Data *s = &j->geometry.side[0];
         s->connection_type = CONNECTION_FLANGE_CLEATS;
         Profile_Record *L = &s->cleat_angle;
         Init_Profile_Record(L);
         L->kind = PROFILE_KIND_CATALOGUE;
         L->type = 3;
         L->h = 120;
         L->t_w = 12;
         L->b_fo = 80;
         L->t_fo = 10;
         s->b_a = 150;
         s->g_a = 10;
         s->e_o = 35;
         s->cleat_rows = 2;
         s->e_t = 30;
         s->p_t = 50;
     }},
    {"F21.joint", false, 0, [](Joint_Record *j) { Form(j, JOINT_KIND_FRAME_CORNER, 1); }},
    {"F22.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_FRAME_CORNER, 2);
         Haunch(j, 600, 10, 1);
     }},
    {"F23.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_FRAME_CORNER, 3);
         j->geometry.side[0].corner_angle = 30;
     }},
    {"F22_web_plates_stiffeners.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_FRAME_CORNER, 2);
         j->geometry.column.web_plates = 1;
         j->geometry.column.web_plate.t = 12;
         j->geometry.column.a_s = 5;
         Beam_Member_Data *m = &j->geometry.side[0].member;
         m->web_plates = 1;
         m->web_plate.t = 12;
         m->web_plate.b = 200;
         m->web_plate.l = 250;
         m->a_s = 5;
         m->stiffeners = 1;
         m->stiffener.t = 10;
         m->a_st_f = 5;
         m->a_st_w = 4;
         j->geometry.side[0].packing = 1;
         j->geometry.side[0].packing_plate.t = 10;
         j->geometry.side[0].packing_plate.l = 60;
     }},
    {"F23_welded_gap.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_FRAME_CORNER, 3);
         j->geometry.side[0].connection_type = CONNECTION_WELDED;
         j->geometry.side[0].corner_angle = 45;
         j->geometry.intermediate_plate.t = 10;
         j->geometry.intermediate_plate.l = 500;
     }},
    {"F21_end_plate_in_beam.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_FRAME_CORNER, 1);
         Beam_Side_Data *s = &j->geometry.side[0];
         s->connection_type = CONNECTION_WELDED;
         s->member.end_plate_splice = 1;
         s->member.L_v = 500;
         s->member.splice_plate.t = 20;
         s->member.splice_plate.l = 360;
         s->member.splice_e_o = 50;
         s->member.splice_p = 200;
     }},
    {"F32_stiffeners.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_CORNER_HEAD, 2);
         Beam_Member_Data *m = &j->geometry.side[0].member;
         m->stiffeners = 1;
         m->stiffener.t = 10;
         m->a_st_f = 5;
         m->a_st_w = 4;
     }},
    {"F31.joint", false, 0, [](Joint_Record *j) { Form(j, JOINT_KIND_CORNER_HEAD, 1); }},
    {"F32.joint", false, 0,
     [](Joint_Record *j) {
         Form(j, JOINT_KIND_CORNER_HEAD, 2);
         j->geometry.side[0].connection_type = CONNECTION_WELDED;
         Haunch(j, 300, 30, 1);
     }},
};

// Inside a graphic block every line starts with a record number, and a " 7" record holds
// exactly one value (a record glued onto it would show as more).
void Expect_Graphic_Records(const std::string &list) {
    bool inside = false;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        std::string line = list.substr(start, end - start);
        start = end + 1;
        if (line.rfind("#SHOWGRAFIC", 0) == 0) {
            inside = true;
            continue;
        }
        if (line.rfind("#", 0) == 0)
            inside = false;
        if (!inside)
            continue;
        size_t at = line.find_first_not_of(' ');
        ASSERT_TRUE(at != std::string::npos &&
                    (isdigit((unsigned char)line[at]) || (line[at] == '-' && at + 1 < line.size())))
            << line;
        int value = 0;
        char rest = 0;
        if (line.rfind(" 7 ", 0) == 0) {
            EXPECT_EQ(sscanf(line.c_str(), " 7 %d %c", &value, &rest), 1) << line;
        }
    }
}

std::string Text_Of(Joint_Record *joint) {
    return test_files::Written([&](FILE *f) { EXPECT_EQ(0, Write_Joint_Record(f, joint)); });
}

TEST(JointDrawingFixtures, TextFormsDrawAsTheRecords) {
    for (const Fixture_Case &c : Cases) {
        SCOPED_TRACE(c.file);
        Joint_Fixture f;
        if (c.splice)
            f.Beam_Splice();
        else
            f.Column_Joint();
        c.build(&f.joint);
        const std::string text = Text_Of(&f.joint);
        test_files::Expect_Golden(c.file, text);
        // The frame-corner forms read back as that program reads them; elsewhere they fall
        // back to a plain beam-to-column joint.
        const bool corner = f.joint.geometry.kind == JOINT_KIND_FRAME_CORNER ||
                            f.joint.geometry.kind == JOINT_KIND_CORNER_HEAD;
        test_files::Environment_Variable program{
            "YRD_APPLICATION_NUMBER", std::to_string(corner ? Frame_Corner_Application_Number : 0)};
        Joint_Record back = {};
        Init_Joint(&back);
        {
            test_files::Text_Stream stream(
                test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + c.file));
            ASSERT_EQ(0, Read_Joint_Record(stream.file, &back));
        }
        EXPECT_EQ(f.joint.geometry.kind, back.geometry.kind);
        const std::string read_text = Text_Of(&back);
        for (int detail : {0, 1, 2}) {
            double r = 0;
            std::string read = test_files::Written([&](FILE *list) {
                r = Draw_Joint_Sketch(&back, c.selection, nullptr, 0, 0, list, detail, 0);
            });
            EXPECT_GT(r, 0.0) << detail;
            EXPECT_TRUE(Contains(read, "#SHOWGRAFIC")) << detail;
            EXPECT_FALSE(Contains(read, "nan") || Contains(read, "inf")) << detail;
            Expect_Graphic_Records(read);
            // Views under the elevation for a side drawn alone, from detail level 1.
            int views = Count(read, "#SHOWGRAFIC") - 1;
            EXPECT_EQ(detail > 0 && c.selection != JOINT_SIDE_BOTH, views > 0) << detail;
        }
        EXPECT_EQ(read_text, Text_Of(&back)) << "the drawing leaves the record as it was";
        Release_Joint(&back);
    }
}

} // namespace

namespace {

// F22 with web plates in the column and in the beam: the column's plate of a frame corner
// of this form is no web plate of the panel, so the label line is the beam's (12 mm, not the
// column's), written by the corner figure and again by the elevation's labels: two identical
// lines on the label line (0, H + 1.8 r), each between its own " 7 7" and " 7 9".
TEST(JointDrawingFixtures, F22WebPlateLabelOfTheBeam) {
    // Read as the frame-corner program reads it: elsewhere the form falls back to a plain
    // beam-to-column joint.
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Frame_Corner_Application_Number)};
    Joint_Record joint = {};
    Init_Joint(&joint);
    {
        test_files::Text_Stream stream(test_files::Read_File(std::string(STAHL_TEST_DATA) +
                                                             "/F22_web_plates_stiffeners.joint"));
        ASSERT_EQ(0, Read_Joint_Record(stream.file, &joint));
    }
    std::string list = test_files::Written(
        [&](FILE *f) { EXPECT_GT(Draw_Joint_Sketch(&joint, 0, nullptr, 0, 0, f, 0, 0), 0.0); });
    EXPECT_EQ(Count(list, "Stegblechverst\x84rkung"), 2);
    EXPECT_EQ(Count(list, " 7 7\n 2 0.000000 "), 2);
    EXPECT_EQ(Count(list, "\xaeStegblechverst\x84rkung (einseitig), t = 12.0 mm\xaf\n 7 9\n"), 2);
    Release_Joint(&joint);
}

} // namespace
