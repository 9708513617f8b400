// Section values of profiles on the thin-walled model against published catalogue values and
// hand calculations, and the models of the profile types as the engine receives them.
#include "profile/profile_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <functional>
#include <vector>

#include "profile/member_section.h"
#include "profile/profile_record.h"
#include "section/dwqb_model.h"
#include "section/dwqb_switches.h"
#include "section/section_cache.h"
#include "tests/support/test_files.h"

namespace {

class Section_Values : public ::testing::Test {
  protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
    static void Reset_All() {
        Reset_Profile_Section_Values();
        Reset_Member_Section();
        Reset_DWQB_Engine();
        Reset_DWQB_Switches();
        Reset_Section_Cache();
    }
};

Profile_Record I_Profile(double h, double b, double tw, double tf, double r, int rolled) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = 4;
    p.h = h;
    p.t_w = tw;
    p.b_fo = p.b_fu = b;
    p.t_fo = p.t_fu = tf;
    p.rolled = rolled;
    p.r = r;
    return p;
}

Profile_Record Simple_Profile(int type, double d1, double d2) {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.kind = PROFILE_KIND_PARAMETRISED;
    p.type = type;
    p.h = d1;
    p.t_w = d2;
    return p;
}

struct Node_Pos {
    double y, z;
};
std::vector<Node_Pos> Model_Nodes_mm() {
    std::vector<Node_Pos> v;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        v.push_back({n->y * 10, n->z * 10});
    return v;
}
int Model_Line_Count() {
    int n = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        n++;
    return n;
}

// Published values of rolled sections (tolerance 1 %).
struct Rolled_Case {
    const char *name;
    double h, b, tw, tf, r;
    double A_cm2, Iy_cm4, Iz_cm4, Wply_cm3;
};

TEST_F(Section_Values, Rolled_I_Sections_Match_The_Published_Tables) {
    const Rolled_Case cases[] = {
        {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8, 628.4},
        {"HE 300 B", 300, 300, 11, 19, 27, 149.1, 25170, 8563, 1869},
    };
    for (const Rolled_Case &c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Record p = I_Profile(c.h, c.b, c.tw, c.tf, c.r, 1);
        Set_Plastic_Moduli_Flag(1);
        ASSERT_EQ(Update_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        Set_Plastic_Moduli_Flag(0);
        EXPECT_NEAR(p.A * 0.01, c.A_cm2, 0.01 * c.A_cm2);
        EXPECT_NEAR(p.I_y * 1e-4, c.Iy_cm4, 0.01 * c.Iy_cm4);
        EXPECT_NEAR(p.I_z * 1e-4, c.Iz_cm4, 0.01 * c.Iz_cm4);
        EXPECT_NEAR(p.W_pl_y * 1e-3, c.Wply_cm3, 0.01 * c.Wply_cm3);
        EXPECT_NEAR(p.z_s, c.h / 2, 0.01);
        EXPECT_NEAR(p.y_s, -c.b / 2, 0.01);
        EXPECT_EQ(p.I_yz, 0.0);
        EXPECT_EQ(p.y_M, 0.0);
        EXPECT_EQ(p.z_M, 0.0);
    }
}

// W_pl,y asked for alone is the W_pl,y of the full request to the bit, whichever comes first,
// and every other value is the same; W_pl,z stays 0. IPE 300: published W_pl,y 628.4 cm3.
TEST_F(Section_Values, Y_Only_Plastic_Modulus_Equals_The_Full_Requests_To_The_Bit) {
    Profile_Record asymmetric = I_Profile(450, 200, 9, 14, 0, 0);
    asymmetric.b_fu = 300;
    asymmetric.t_fu = 20;
    Profile_Record deep_thin_web = I_Profile(800, 300, 0.2 * 14, 26, 0, 0);
    Profile_Record no_top_flange = I_Profile(300, 150, 7.1, 10.7, 15, 0);
    no_top_flange.b_fo = 0;
    const struct {
        const char *what;
        Profile_Record profile;
    } cases[] = {{"IPE 300", I_Profile(300, 150, 7.1, 10.7, 15, 1)},
                 {"HE 300 B", I_Profile(300, 300, 11, 19, 27, 1)},
                 {"welded, unequal flanges", asymmetric},
                 {"web reduced to a fifth", deep_thin_web},
                 {"without top flange", no_top_flange}};
    for (const auto &c : cases) {
        for (const bool y_only_first : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (y_only_first ? ", y only first" : ", full first"));
            Reset_All();
            Profile_Record full = c.profile, y_only = c.profile;
            for (int round = 0; round < 2; round++) {
                const bool y = (round == 0) == y_only_first;
                Set_Plastic_Moduli_Flag(y ? PLASTIC_MODULUS_Y_ONLY : 1);
                ASSERT_EQ(Update_Profile_Section_Values(y ? &y_only : &full, nullptr, nullptr, 0, 0,
                                                        nullptr),
                          0);
            }
            Set_Plastic_Moduli_Flag(0);
            EXPECT_GT(full.W_pl_z, 0.0);
            EXPECT_EQ(y_only.W_pl_z, 0.0);
            y_only.W_pl_z = full.W_pl_z;
            EXPECT_EQ(memcmp(&y_only, &full, sizeof full), 0) << y_only.W_pl_y << " " << full.W_pl_y;
        }
    }
    Profile_Record ipe = cases[0].profile;
    Set_Plastic_Moduli_Flag(PLASTIC_MODULUS_Y_ONLY);
    ASSERT_EQ(Update_Profile_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    Set_Plastic_Moduli_Flag(0);
    EXPECT_NEAR(ipe.W_pl_y * 1e-3, 628.4, 0.01 * 628.4);
}

// IPE 300: published I_T 20.12 cm4, reached through the rolled factor 1.3; the welded twin
// keeps the engine's value without fillets.
TEST_F(Section_Values, Rolled_Torsion_Constant_Takes_The_Fillet_Factor) {
    Profile_Record rolled = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    ASSERT_EQ(Update_Profile_Section_Values(&rolled, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(rolled.I_T * 1e-4, 20.12, 0.02 * 20.12);
    EXPECT_EQ(rolled.W_pl_y, 0.0); // plastic switch off

    Profile_Record welded = I_Profile(300, 150, 7.1, 10.7, 15, 0);
    ASSERT_EQ(Update_Profile_Section_Values(&welded, nullptr, nullptr, 0, 0, nullptr), 0);
    // Open thin-walled section by hand: sum b t^3 / 3 over the plates' mid-line lengths.
    double hand = (2 * 150 * pow(10.7, 3) + (300 - 10.7) * pow(7.1, 3)) / 3;
    EXPECT_NEAR(welded.I_T, hand, 0.03 * hand);
    EXPECT_LT(welded.A, rolled.A); // no fillets
}

TEST_F(Section_Values, Rolled_I_Model_Has_Its_Nodes_Lines_And_Web_Fillets) {
    Profile_Record p = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    const Node_Pos expected[] = {{75, 5.35},   {0, 5.35},   {-75, 5.35},
                                 {75, 294.65}, {0, 294.65}, {-75, 294.65}};
    std::vector<Node_Pos> nodes = Model_Nodes_mm();
    ASSERT_EQ(nodes.size(), 6u);
    for (size_t i = 0; i < 6; i++) {
        EXPECT_NEAR(nodes[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(nodes[i].z, expected[i].z, 1e-9) << i;
    }
    ASSERT_EQ(Model_Line_Count(), 5);
    DWQB_Line *web = Find_DWQB_Line(5);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->start->id, 2);
    EXPECT_EQ(web->end->id, 5);
    EXPECT_DOUBLE_EQ(web->r_left_start, 1.5);
    EXPECT_DOUBLE_EQ(web->r_right_start, 1.5);
    EXPECT_DOUBLE_EQ(web->r_left_end, 1.5);
    EXPECT_DOUBLE_EQ(web->r_right_end, 1.5);
    // The flange halves carry the fillet on the side of the web.
    EXPECT_DOUBLE_EQ(Find_DWQB_Line(1)->r_right_end, 1.5);
    EXPECT_DOUBLE_EQ(Find_DWQB_Line(2)->r_left_end, 1.5);

    Profile_Record w = I_Profile(300, 150, 7.1, 10.7, 15, 0);
    ASSERT_EQ(Calc_Profile_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(Model_Nodes_mm().size(), 6u);
    EXPECT_EQ(Find_DWQB_Line(5)->r_left_start, 0.0);

    // Without a top flange the web starts at (0, t_fo/2): three lines.
    Profile_Record t = I_Profile(300, 150, 7.1, 10.7, 15, 0);
    t.b_fo = 0;
    ASSERT_EQ(Calc_Profile_Section_Values(&t, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(Model_Line_Count(), 3);
    EXPECT_NEAR(Model_Nodes_mm()[0].z, 5.35, 1e-9);
}

// Closed forms of the bars: b h^3 / 12, t h^2 / 4, pi r^4 / 4 and / 2, 4 r^3 / 3.
TEST_F(Section_Values, Flat_And_Round_Bars_Take_Closed_Forms) {
    Profile_Record flat = Simple_Profile(1, 200, 10);
    Set_Plastic_Moduli_Flag(1);
    EXPECT_EQ(Update_Profile_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(flat.A, 2000, 1e-9);
    EXPECT_NEAR(flat.z_s, 100, 1e-9);
    EXPECT_NEAR(flat.y_s, -5, 1e-9);
    EXPECT_NEAR(flat.I_y, 6666666.7, 0.05);
    EXPECT_NEAR(flat.I_z, 16666.7, 0.05);
    EXPECT_NEAR(flat.W_pl_y, 100000, 1e-6);
    EXPECT_NEAR(flat.W_pl_z, 5000, 1e-6);

    Profile_Record round = Simple_Profile(2, 40, 0);
    EXPECT_EQ(Update_Profile_Section_Values(&round, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(round.A, 1256.6, 0.05);
    EXPECT_NEAR(round.y_s, -20, 1e-9);
    EXPECT_NEAR(round.z_s, 20, 1e-9);
    EXPECT_NEAR(round.I_y, 125663.7, 0.05);
    EXPECT_NEAR(round.I_z, 125663.7, 0.05);
    EXPECT_NEAR(round.I_T, 251327.4, 0.05);
    EXPECT_NEAR(round.W_pl_y, 4 * 8000 / 3.0, 1e-6);
    // The ring fills the disc: radius d/4, thickness d/2, 32 lines.
    EXPECT_EQ(Model_Line_Count(), 32);
    EXPECT_NEAR(Model_Nodes_mm()[0].z, 10, 1e-9);
}

TEST_F(Section_Values, Inert_Profile_Is_Left_Untouched) {
    Profile_Record p = Simple_Profile(1, 200, 10);
    p.kind = PROFILE_KIND_INERT;
    p.A = 123;
    p.I_y = 456;
    EXPECT_EQ(Update_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(p.A, 123);
    EXPECT_EQ(p.I_y, 456);
}

TEST_F(Section_Values, Missing_Profile_Or_Dimensions_Fail_With_Zero_Values) {
    Profile_Record none = Simple_Profile(0, 200, 10);
    none.A = 5;
    EXPECT_NE(Update_Profile_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(none.A, 0.0);
    Profile_Record empty = I_Profile(0, 0, 0, 0, 0, 0);
    EXPECT_NE(Update_Profile_Section_Values(&empty, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(empty.I_y, 0.0);
    EXPECT_NE(Update_Profile_Section_Values(nullptr, nullptr, nullptr, 0, 0, nullptr), 0);
}

// Further types against hand values of their thin-walled models.
TEST_F(Section_Values, Other_Types_Give_Their_Centroid_And_Moments) {
    // Rectangular hollow section 200 x 100 x 10 without corner radii: exact rectangle
    // difference 200*100 - 180*80.
    Profile_Record rhs = Simple_Profile(8, 200, 10);
    rhs.b_fo = 100;
    rhs.t_fo = 10;
    ASSERT_EQ(Update_Profile_Section_Values(&rhs, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(rhs.A, 200 * 100 - 180 * 80, 0.01 * 5600);
    double iy = (100 * pow(200, 3) - 80 * pow(180, 3)) / 12;
    EXPECT_NEAR(rhs.I_y, iy, 0.01 * iy);
    EXPECT_NEAR(rhs.y_s, -50, 0.01);
    EXPECT_NEAR(rhs.z_s, 100, 0.01);

    // Welded tee 200 x 10 web, flange 150 x 20: A 150*20 + 180*10, centroid from the top.
    Profile_Record tee = Simple_Profile(11, 200, 10);
    tee.b_fo = 150;
    tee.t_fo = 20;
    ASSERT_EQ(Update_Profile_Section_Values(&tee, nullptr, nullptr, 0, 0, nullptr), 0);
    double a = 3000 + 1800, zs = (3000 * 10 + 1800 * 110) / a;
    EXPECT_NEAR(tee.A, a, 0.01 * a);
    EXPECT_NEAR(tee.z_s, zs, 0.01 * zs);
    EXPECT_NEAR(tee.y_s, -75, 0.01);

    // Angle 100 x 100 x 10 (welded, no radii): centroid 28.2 mm from the back of each leg.
    Profile_Record angle = Simple_Profile(3, 100, 10);
    angle.b_fo = 100;
    angle.t_fo = 10;
    ASSERT_EQ(Update_Profile_Section_Values(&angle, nullptr, nullptr, 0, 0, nullptr), 0);
    double e = (90 * 10 * 55 + 100 * 10 * 5) / 1900.0; // from the bottom
    EXPECT_NEAR(angle.A, 1900, 19);
    EXPECT_NEAR(angle.z_s, 100 - e, 0.3);
    EXPECT_NEAR(angle.y_s, -e, 0.3); // the vertical leg on the right: centroid left of it
    EXPECT_GT(std::fabs(angle.I_yz), 1.0);
    Profile_Record mirrored = angle;
    ASSERT_EQ(Update_Profile_Section_Values(&mirrored, nullptr, nullptr, 1, 0, nullptr), 0);
    EXPECT_NEAR(Model_Nodes_mm()[0].y, -45, 1e-9);
    EXPECT_NEAR(mirrored.I_y, angle.I_y, 1e-6 * angle.I_y);
    EXPECT_NEAR(mirrored.I_yz, -angle.I_yz, 1e-6 * std::fabs(angle.I_yz));
}

// Welded channel 200 x 80, web 8, flanges 10 (no radii): A = 2 x 80 x 10 + 180 x 8 = 3040 mm2,
// I_y = (80 x 200^3 - 72 x 180^3) / 12 = 18.34e6 mm4; the centroid 100 mm down and, from the
// back of the web, (1440 x 4 + 1600 x 40) / 3040 = 22.95 mm (the web on the +y side, the
// flanges towards -y). A welded Z 200 x 8, flanges 10 thick, overall width 100 (each flange
// reaches 50 from the web's centre line): A = 2 x 54 x 10 + 180 x 8 = 2520 mm2; it is
// point-symmetric: centroid at mid-height and mid-width, I_yz not zero.
TEST_F(Section_Values, Channel_And_Z_Against_Hand_Values) {
    Profile_Record u = Simple_Profile(12, 200, 8);
    u.b_fo = 80;
    u.t_fo = 10;
    ASSERT_EQ(Update_Profile_Section_Values(&u, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(u.A, 3040, 0.01 * 3040);
    const double iy = (80 * pow(200, 3) - 72 * pow(180, 3)) / 12;
    EXPECT_NEAR(u.I_y, iy, 0.01 * iy);
    EXPECT_NEAR(u.z_s, 100, 0.01);
    EXPECT_NEAR(u.y_s, -22.95, 0.3);
    EXPECT_NEAR(u.I_yz, 0, 1e-6 * iy);

    Profile_Record z = Simple_Profile(14, 200, 8);
    z.b_fo = 100;
    z.t_fo = 10;
    ASSERT_EQ(Update_Profile_Section_Values(&z, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(z.A, 2 * 54 * 10 + 180 * 8, 0.01 * 2520);
    EXPECT_NEAR(z.z_s, 100, 0.01);
    EXPECT_NEAR(z.y_s, -50, 0.01);
    EXPECT_GT(std::fabs(z.I_yz), 0.01 * z.I_y);
}

} // namespace

namespace {

// The values that matter of a profile, bit for bit.
void Expect_Same_Values(const Profile_Record &a, const Profile_Record &b) {
    const double Profile_Record::*fields[] = {
        &Profile_Record::A,     &Profile_Record::y_s,   &Profile_Record::z_s,
        &Profile_Record::y_M,   &Profile_Record::z_M,   &Profile_Record::I_y,
        &Profile_Record::I_z,   &Profile_Record::I_yz,  &Profile_Record::I_T,
        &Profile_Record::I_w,   &Profile_Record::alpha, &Profile_Record::W_pl_y,
        &Profile_Record::W_pl_z};
    for (auto f : fields)
        EXPECT_EQ(a.*f, b.*f);
}

// While the memory is on, a profile met again gets the values a new model gives, and a profile
// that differs in any model field or in the plastic switch is computed anew: the memory never
// hands one profile's values to another. Off, it holds nothing.
TEST_F(Section_Values, Memory_Gives_Each_Profile_Its_Own_Values) {
    const Profile_Record ipe = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    Profile_Record turned = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    turned.t_fu = 14.6; // an unequal flange: the centroid moves
    Profile_Record welded = I_Profile(300, 150, 7.1, 10.7, 15, 0);
    welded.a_o = welded.a_u = 5.0;
    const struct {
        const char *name;
        Profile_Record profile;
        int plastic;
    } cases[] = {
        {"IPE 300", ipe, 0},
        {"IPE 300 with moduli", ipe, 1},
        {"unequal flanges", turned, 1},
        {"welded twin", welded, 1},
        {"IPE 300 again", ipe, 0},
        {"flat bar", Simple_Profile(1, 200, 10), 1},
    };
    // Every profile without the memory: the values it must get.
    std::vector<Profile_Record> fresh;
    for (const auto &c : cases) {
        Profile_Record p = c.profile;
        Set_Plastic_Moduli_Flag(c.plastic);
        ASSERT_EQ(0, Update_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr)) << c.name;
        fresh.push_back(p);
    }
    Set_Profile_Values_Memory(1);
    for (int round = 0; round < 2; round++)
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
            SCOPED_TRACE(cases[i].name);
            Profile_Record p = cases[i].profile;
            Set_Plastic_Moduli_Flag(cases[i].plastic);
            EXPECT_EQ(0, Update_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
            Expect_Same_Values(fresh[i], p);
        }
    // Five different profiles and switches, the sixth case repeats the first.
    EXPECT_EQ(5, Get_Profile_Values_Memory_Size());
    EXPECT_NE(fresh[1].z_s, fresh[2].z_s);
    EXPECT_NE(fresh[0].W_pl_y, fresh[1].W_pl_y);
    Set_Plastic_Moduli_Flag(0);
    Set_Profile_Values_Memory(0);
    EXPECT_EQ(0, Get_Profile_Values_Memory_Size());
}

// The memory's key is what the model reads. A profile that differs from the stored one in such a
// field by a hair is computed anew; one that differs only in fields set after the values (shear
// areas, perimeter, symmetry: an earlier preparation's numbers), in its name, its kind (other
// than inert) or its material gets the stored values. Either way it gets the values a new model
// gives it. Switched on again while on, the memory keeps what it holds.
TEST_F(Section_Values, Memory_Key_Is_What_The_Model_Reads) {
    const Profile_Record rolled = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    Profile_Record welded = I_Profile(300, 150, 7.1, 10.7, 0, 0);
    welded.a_o = welded.a_u = 4.0;
    Profile_Record box = Simple_Profile(16, 400, 10);
    box.b_fo = box.b_fu = 300;
    box.t_fo = box.t_fu = 20;
    box.b_uo = box.b_uu = 20;
    const struct {
        const char *name;
        Profile_Record start;
        std::function<void(Profile_Record &)> change;
        bool computed; // a new model, not the stored values
    } cases[] = {
        {"height", rolled, [](Profile_Record &p) { p.h = std::nextafter(p.h, 1e9); }, true},
        {"web", rolled, [](Profile_Record &p) { p.t_w += 1e-9; }, true},
        {"top flange width", rolled, [](Profile_Record &p) { p.b_fo += 1e-9; }, true},
        {"top flange", rolled, [](Profile_Record &p) { p.t_fo += 1e-9; }, true},
        {"bottom flange width", rolled, [](Profile_Record &p) { p.b_fu += 1e-9; }, true},
        {"bottom flange", rolled, [](Profile_Record &p) { p.t_fu += 1e-9; }, true},
        {"root radius", rolled, [](Profile_Record &p) { p.r += 1e-9; }, true},
        {"welded", rolled, [](Profile_Record &p) { p.rolled = 0; }, true},
        {"type", rolled, [](Profile_Record &p) { p.type = 5; }, true},
        {"top throat", welded, [](Profile_Record &p) { p.a_o = 5.0; }, true},
        {"bottom throat", welded, [](Profile_Record &p) { p.a_u = 5.0; }, true},
        {"top butt weld", welded, [](Profile_Record &p) { p.butt_o = 1; }, true},
        {"bottom butt weld", welded, [](Profile_Record &p) { p.butt_u = 1; }, true},
        {"top overhang", box, [](Profile_Record &p) { p.b_uo = 10; }, true},
        {"bottom overhang", box, [](Profile_Record &p) { p.b_uu = 10; }, true},
        {"shear areas", rolled, [](Profile_Record &p) { p.A_vy = 3210.0, p.A_vz = 2568.2; }, false},
        {"perimeter", rolled, [](Profile_Record &p) { p.U = 1160.0; }, false},
        {"symmetry", rolled, [](Profile_Record &p) { p.symmetric = 1; }, false},
        {"web depth", rolled, [](Profile_Record &p) { p.d_w = 248.6; }, false},
        {"name", rolled, [](Profile_Record &p) { snprintf(p.name, sizeof p.name, "IPE300"); },
         false},
        {"kind", rolled, [](Profile_Record &p) { p.kind = PROFILE_KIND_CATALOGUE; }, false},
        {"material", rolled, [](Profile_Record &p) { p.material.grade = 3; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Record changed = c.start;
        c.change(changed);
        Profile_Record fresh = changed;
        ASSERT_EQ(0, Update_Profile_Section_Values(&fresh, nullptr, nullptr, 0, 0, nullptr));
        Set_Profile_Values_Memory(1);
        Profile_Record first = c.start;
        ASSERT_EQ(0, Update_Profile_Section_Values(&first, nullptr, nullptr, 0, 0, nullptr));
        Set_Profile_Values_Memory(1); // a second switch-on keeps the stored profile
        ASSERT_EQ(1, Get_Profile_Values_Memory_Size());
        Profile_Record second = changed;
        EXPECT_EQ(0, Update_Profile_Section_Values(&second, nullptr, nullptr, 0, 0, nullptr));
        EXPECT_EQ(c.computed ? 2 : 1, Get_Profile_Values_Memory_Size());
        Expect_Same_Values(fresh, second);
        Set_Profile_Values_Memory(0);
        EXPECT_EQ(0, Get_Profile_Values_Memory_Size());
    }
}

// A mirrored profile or one with stress points (like one with holes or stiffeners) is computed
// as before, never from the memory: the points need the model.
TEST_F(Section_Values, Memory_Leaves_Mirrored_Profiles_And_Stress_Points_Alone) {
    Set_Profile_Values_Memory(1);
    Profile_Record p = I_Profile(300, 150, 7.1, 10.7, 15, 1);
    ASSERT_EQ(0, Update_Profile_Section_Values(&p, nullptr, nullptr, 1, 0, nullptr));
    Section_Stress_Point point = {};
    point.id = 1;
    Update_Profile_Section_Values(&p, nullptr, nullptr, 0, 1, &point);
    EXPECT_EQ(0, Get_Profile_Values_Memory_Size());
    Reset_Profile_Section_Values();
    EXPECT_EQ(0, Get_Profile_Values_Memory_Size());
}

} // namespace
