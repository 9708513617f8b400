// Every joint form with the figures of the elevation, its section and its detail views:
// angles that make divisors vanish skip their figures instead of writing nan or inf, and
// the joint record is never written (an F23 side's section is cut from a copy).
#include <cmath>

#include <gtest/gtest.h>

#include "joint/joint_text.h"
#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

struct Form {
    int kind, variant;
};

std::string Record_Text(Joint_Record *joint) {
    return test_files::Written([&](FILE *f) { Write_Joint_Record(f, joint); });
}

TEST(JointForms, NoNanOrInfAndTheRecordStaysAsItIs) {
    const Form forms[] = {{JOINT_KIND_BEAM_TO_COLUMN, 0}, {JOINT_KIND_FRAME_CORNER, 1},
                          {JOINT_KIND_FRAME_CORNER, 2},   {JOINT_KIND_FRAME_CORNER, 3},
                          {JOINT_KIND_CORNER_HEAD, 1},    {JOINT_KIND_CORNER_HEAD, 2}};
    struct Angles {
        int inclined;
        double alpha_b, alpha_v, a_d;
        int haunched, double_sided;
    } angles[] = {{0, 0, 0, 0, 0, 0},     {1, 10, 0, 30, 0, 0}, {1, 90, 0, 90, 0, 0},
                  {1, -90, 0, -90, 0, 0}, {1, 5, 20, 0, 1, 1},  {1, 0, 15, 0, 1, 0},
                  {0, 0, 90, 90, 1, 1},   {1, 45, 45, 45, 1, 0}};
    for (const Form &form : forms) {
        for (const Angles &a : angles) {
            for (int cs : {CONNECTION_END_PLATE, CONNECTION_WELDED}) {
                Joint_Fixture f;
                f.Column_Joint();
                Joint_Geometry *g = &f.joint.geometry;
                g->kind = form.kind;
                g->corner_variant = form.variant;
                g->column.web_plates = 2;
                g->column.web_plate.t = 8;
                g->column.a_s = 4;
                Beam_Side_Data *s = &g->side[0];
                s->connection_type = cs;
                s->rib = 1;
                s->rib_plate.t = 10;
                s->rib_plate.l = 100;
                s->rib_plate.b = 80;
                s->a_R = 4;
                s->corner_angle = a.a_d;
                s->end_plate.t = 20;
                Beam_Member_Data *m = &s->member;
                m->inclined = a.inclined;
                m->alpha_b = a.alpha_b;
                m->alpha_v = a.alpha_v;
                m->haunched = a.haunched;
                m->double_sided_haunch = a.double_sided;
                m->L_v = 700;
                m->t_w_v = 7;
                m->b_f_v = 150;
                m->t_f_v = 10;
                const std::string before = Record_Text(&f.joint);
                for (int detail : {0, 1, 2}) {
                    double r = 0;
                    std::string list = f.Draw(&r, 0, 0, 1, detail);
                    SCOPED_TRACE(testing::Message()
                                 << form.kind << "/" << form.variant << " cs " << cs << " alpha_b "
                                 << a.alpha_b << " alpha_v " << a.alpha_v);
                    EXPECT_TRUE(std::isfinite(r));
                    for (const char *bad : {"nan", "inf", "NAN", "INF"})
                        EXPECT_FALSE(Contains(list, bad));
                }
                EXPECT_EQ(before, Record_Text(&f.joint));
            }
        }
    }
}

} // namespace

namespace {

// A row count beyond the record's 20 rows reads no further: the section numbers 20 rows,
// the end-plate view numbers 20 from each end, and a haunched side's row dimensions stay
// within the record.
TEST(JointForms, BoltRowsStopAtTwenty) {
    Joint_Fixture f;
    f.Column_Joint();
    Beam_Side_Data *s = &f.joint.geometry.side[0];
    s->bolt_rows = 25;
    s->end_plate.l = 330 + 19 * 10;
    for (int i = 0; i < JOINT_MAX_BOLT_ROWS; i++) {
        s->bolts_in_row[i] = 2;
        s->p[i] = 10;
    }
    s->member.haunched = 1;
    s->member.alpha_v = 10;
    s->member.L_v = 300;
    double r = 0;
    std::string list = f.Draw(&r, 0, 0);
    EXPECT_FALSE(Contains(list, "\xae"
                                "21\xaf"));
    EXPECT_TRUE(Contains(list, " 210 \xae"
                               "20\xaf"));
    EXPECT_FALSE(Contains(list, "nan"));
}

} // namespace

namespace {

// The F23 section is cut square to the inclined plate: a plate angle that makes tan(gamma
// + a_b) or sin(a_b + gamma) vanish leaves the side without its section view.
TEST(JointForms, F23SectionNeedsAnInclinedCut) {
    struct Case {
        double angle;
        bool section;
    } cases[] = {{0.0, false}, {0.05, false}, {30.0, true}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 3;
        g->side[0].corner_angle = c.angle;
        const std::string before = Record_Text(&f.joint);
        double r = 0;
        std::string list = f.Draw(&r, 0, 0, 0, 1);
        EXPECT_EQ(c.section, Contains(list, "\xaeSchnitt A-A\xaf")) << c.angle;
        EXPECT_FALSE(Contains(list, "nan"));
        EXPECT_EQ(before, Record_Text(&f.joint));
    }
}

} // namespace
