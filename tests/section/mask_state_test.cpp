/*
 * Checks that a mask's derived data follow its settings: the local system, lines, law options and
 * warping planes are set first, and Update_Mask turns them into node coordinates, strain limits,
 * laws and state bits, which are then read back. The strain plane conversions and the resultant
 * factors are tested without a mask. The mode word and the resultant factors are set without
 * naming a mask, so they outlive one, and the fixture resets the settings around each test.
 */
#include "section/mask_laws.h"
#include "section/mask_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Mask_State : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Mask_Settings(); }
    // Needed after a test such as Warping_Needs_The_Mode_Word, which ends with the warping mode
    // still switched on.
    void TearDown() override { Reset_Mask_Settings(); }
};

// Returns a copy because a line added to a mask is freed with it and has its law rebuilt by it;
// the shared named line must stay as it is.
Stress_Strain_Line *Named(const char *name) {
    return Duplicate_Stress_Strain_Line(Find_Named_Stress_Strain_Line(name));
}

TEST_F(Mask_State, Local_System_And_Its_Inverse) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    // The last argument 1 stores the inverse of the given system: y0 = -(1 cos 0.5 + 2 sin 0.5) =
    // -1.8364 and z0 = -(2 cos 0.5 - 1 sin 0.5) = -1.2757, with the angle negated.
    Set_Mask_Local_System(mask, 1, 2, 0.5, 1);
    EXPECT_NEAR(mask->local.y0, -1.8364336, 1e-7);
    EXPECT_NEAR(mask->local.z0, -1.2757396, 1e-7);
    EXPECT_EQ(mask->local.phi, -0.5);
    Set_Mask_Local_System(mask, 0, 0, 0.25, 1);
    EXPECT_EQ(mask->local.y0, 0.);
    EXPECT_EQ(mask->local.z0, 0.);
    EXPECT_EQ(mask->local.phi, -0.25);
    // Inverting in place, twice, gives the system back.
    Mask_Local_System s = {1, 2, 0.5};
    // Source and target are the same object, and each new origin coordinate needs both old ones,
    // so the old values must be read before any is overwritten.
    Copy_Local_System(&s, &s, 1);
    Copy_Local_System(&s, &s, 1);
    EXPECT_NEAR(s.y0, 1., 1e-15);
    EXPECT_NEAR(s.z0, 2., 1e-15);
    Delete_Mask(mask);
}

TEST_F(Mask_State, Update_Transforms_Nodes_Only_When_The_System_Changed) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Mask_Node *node = New_Mask_Node(1, 2, 1);
    Add_Mask_Node(mask, node);
    Set_Mask_Local_System(mask, 1, 1, M_PI / 2, 0);
    ASSERT_EQ(Update_Mask(mask, 0), 1);
    // (2, 1) relative to (1, 1) is (1, 0); turned by 90 degrees: u 0, v -1.
    EXPECT_NEAR(node->u, 0., 1e-15);
    EXPECT_NEAR(node->v, -1., 1e-15);
    // applied holds the system that the stored u and v belong to.
    EXPECT_EQ(mask->applied.phi, M_PI / 2);
    // The same system again: coordinates untouched (a moved node keeps its old u, v).
    Set_Mask_Node_Coordinates(node, 5, 5);
    Set_Mask_Local_System(mask, 1, 1, M_PI / 2, 0);
    Update_Mask(mask, 0);
    EXPECT_NEAR(node->v, -1., 1e-15);
    // The second argument names state bits to treat as no longer valid, which forces the
    // transformation: (5, 5) relative to (1, 1) is (4, 4), turned by 90 degrees u 4, v -4.
    Update_Mask(mask, MASK_NODES_VALID);
    EXPECT_NEAR(node->u, 4., 1e-15);
    EXPECT_NEAR(node->v, -4., 1e-15);
    Delete_Mask(mask);
}

TEST_F(Mask_State, Strain_Limits_From_The_Lines) {
    struct Case {
        const char *lines[2];
        double limits[4];
    };
    // The limits are two pairs, the first from concrete and the second from steel. If just one
    // kind is present its pair fills both places, and a mask without lines gets zeros.
    const Case cases[] = {
        {{"C30/37", "BSt 500 S"}, {-3.5, -2, -5, 5}},
        {{"C30/37", nullptr}, {-3.5, -2, -3.5, -2}},
        {{"BSt 500 S", nullptr}, {-5, 5, -5, 5}},
        {{nullptr, nullptr}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        Cross_Section_Mask *mask = New_Mask(1, 0);
        for (const char *name : c.lines)
            if (name)
                Add_Mask_Material(mask, Named(name));
        ASSERT_EQ(Update_Mask(mask, 0), 1);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(mask->limits[i], c.limits[i]) << (c.lines[0] ? c.lines[0] : "empty");
        EXPECT_EQ(mask->state & 0x10007u, 0x10007u);
        Delete_Mask(mask);
    }
}

TEST_F(Mask_State, Law_Options_Invalidate_Only_When_Changed) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Add_Mask_Material(mask, Named("BSt 500 S"));
    Law_Options o = {0x1, 0.1};
    Set_Mask_Law_Options(mask, &o);
    Update_Mask(mask, 0);
    // Setting equal options again must not cost a rebuild, so the valid bit stays; below, a change
    // of the value alone clears it.
    Set_Mask_Law_Options(mask, &o);
    EXPECT_TRUE(mask->state & MASK_LAWS_VALID);
    o.value = 0.2;
    Set_Mask_Law_Options(mask, &o);
    EXPECT_FALSE(mask->state & MASK_LAWS_VALID);
    Update_Mask(mask, 0);
    double sigma, et;
    Evaluate_Material_Law(&Get_Mask_Material(mask, 0)->law, 6., &sigma, &et);
    // Strain 6 lies beyond the yield strain 2.381, where the tangent is the option value times the
    // elastic slope: 0.2 * 500000 / 2.381 = 41999.16. The old value 0.1 would give half of that.
    EXPECT_NEAR(et, 2 * 20999.58, 0.01);

    // The setter returns the previous mode, so a caller can restore it later.
    EXPECT_EQ(Set_Mask_Hull_Mode(mask, 1), 0);
    EXPECT_EQ(Set_Mask_Hull_Mode(mask, 0), 1);
    Delete_Mask(mask);
}

TEST_F(Mask_State, Cut_Laws) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Line *steel = Named("BSt 500 S");
    Add_Mask_Material(mask, steel);
    double sigma;
    // The two cuts complement each other at the strains tried here: cut 2 keeps the stress at -10
    // and is zero at -1 and 4, cut 1 the other way round.
    Build_Mask_Laws_Cut(mask, 2);
    Evaluate_Material_Law(&steel->law, -10, &sigma, nullptr);
    EXPECT_EQ(sigma, -500000.);
    for (double eps : {-1., 1., 4.}) {
        Evaluate_Material_Law(&steel->law, eps, &sigma, nullptr);
        EXPECT_EQ(sigma, 0.) << eps;
    }
    // The second cut is built from the full law and not from the one already cut, or the stress at
    // -1 would stay zero.
    Build_Mask_Laws_Cut(mask, 1);
    Evaluate_Material_Law(&steel->law, -10, &sigma, nullptr);
    EXPECT_EQ(sigma, 0.);
    Evaluate_Material_Law(&steel->law, -1, &sigma, nullptr);
    EXPECT_NEAR(sigma, -500000. / 2.381, 1e-6);
    Evaluate_Material_Law(&steel->law, 4, &sigma, nullptr);
    EXPECT_EQ(sigma, 500000.);
    Delete_Mask(mask);
}

TEST_F(Mask_State, Polar_Conversions) {
    struct Case {
        Strain_Plane plane;
        Polar_Strain_Plane polar;
    };
    // The angle lies in 0 to 2 pi, so kz = -2 alone gives 3 pi / 2 instead of -pi / 2. A plane
    // without curvature gets angle 0.
    const Case cases[] = {
        {{1, 0, -2, 0}, {3 * M_PI / 2, 1, 2, 0}},
        {{1, 0, 0, 0.5}, {0, 1, 0, 0.5}},
        {{0, -1, 0, 0}, {M_PI, 0, 1, 0}},
        {{0, 3, 4, 0}, {atan2(4, 3), 0, 5, 0}},
    };
    for (const Case &c : cases) {
        Polar_Strain_Plane p;
        ASSERT_EQ(Strain_Plane_To_Polar(&c.plane, &p), 1);
        EXPECT_NEAR(p.theta, c.polar.theta, 1e-15);
        EXPECT_EQ(p.eps0, c.polar.eps0);
        EXPECT_NEAR(p.kappa, c.polar.kappa, 1e-15);
        EXPECT_EQ(p.w, c.polar.w);
        Strain_Plane back;
        Polar_To_Strain_Plane(&p, &back);
        EXPECT_NEAR(back.ky, c.plane.ky, 1e-15);
        EXPECT_NEAR(back.kz, c.plane.kz, 1e-15);
    }
    Polar_Strain_Plane sum, a = {M_PI, 0, 1, 0}, b = {3 * M_PI / 2, 0, 1, 0};
    Add_Polar_Strain_Planes(&a, nullptr, &sum);
    EXPECT_NEAR(sum.theta, M_PI, 1e-15);
    // A sum has its angle in -pi to pi, unlike Strain_Plane_To_Polar: 3 pi / 2 comes back as -pi /
    // 2. A null operand counts as a zero plane.
    Add_Polar_Strain_Planes(&b, nullptr, &sum);
    EXPECT_NEAR(sum.theta, -M_PI / 2, 1e-15);
    Add_Polar_Strain_Planes(&a, &a, &sum);
    EXPECT_NEAR(sum.kappa, 2., 1e-15);
    Add_Polar_Strain_Planes(nullptr, nullptr, &sum);
    EXPECT_EQ(sum.theta, 0.);

    Strain_Plane w = {1, 2, 0, 7};
    Polar_Strain_Plane scaled;
    // The plane is multiplied by minus the factor: eps0 1 becomes -0.5 and ky 2 becomes -1, which
    // is kappa 1 at angle pi. The warping part 7 is dropped.
    Scaled_Strain_Plane_To_Polar(&w, 0.5, &scaled);
    EXPECT_NEAR(scaled.theta, M_PI, 1e-15);
    EXPECT_EQ(scaled.eps0, -0.5);
    EXPECT_EQ(scaled.kappa, 1.);
    EXPECT_EQ(scaled.w, 0.);

    Strain_Plane local;
    // eps0 becomes the strain at the new origin, 1 + 2 * 1 + 0 * 2 = 3, and the curvature turns
    // with the axes.
    Strain_Plane_To_Local(&w, 1, 2, M_PI / 2, &local);
    EXPECT_EQ(local.eps0, 3.);
    EXPECT_NEAR(local.ky, 0., 1e-15);
    EXPECT_NEAR(local.kz, -2., 1e-15);
    // A null plane is reported by 0, yet the output is still overwritten with zeros.
    EXPECT_EQ(Strain_Plane_To_Local(nullptr, 1, 2, 0, &local), 0);
    EXPECT_EQ(local.eps0, 0.);
}

TEST_F(Mask_State, Warping_Needs_The_Mode_Word) {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Mask_Group *group = New_Mask_Area(1, Find_Named_Stress_Strain_Line("B25"));
    Add_Mask_Group(mask, group);
    const Group_Warping_Plane plane = {0, 1, 0, WARPING_PLANE_PRESENT};
    EXPECT_EQ(Is_Warping_Plane_Active(&plane), 0);
    // With the mode off the group does not take the plane over, so it has to be set again once the
    // mode is on.
    Set_Group_Warping_Plane(group, &plane);
    EXPECT_EQ(group->warping.flags, 0u);
    Set_Mask_Mode(MASK_MODE_WARPING);
    EXPECT_EQ(Is_Warping_Plane_Active(&plane), 1);
    EXPECT_EQ(Get_Warping_Strain_At(&plane, 2, 3), 2.);
    Set_Group_Warping_Plane(group, &plane);
    Set_Mask_Mode(0);
    // The scan looks with warping on, whatever the mode word says; the answer needs it.
    Update_Mask(mask, 0);
    EXPECT_TRUE(mask->state & MASK_HAS_WARPING);
    EXPECT_EQ(Has_Mask_Warping(mask), 0);
    EXPECT_EQ(Get_Mask_Mode(), 0u);
    // No new update is needed: the state bit was found by the scan before, and the mode word
    // merely gates the answer.
    Set_Mask_Mode(MASK_MODE_WARPING);
    EXPECT_EQ(Has_Mask_Warping(mask), 1);
    const Group_Warping_Plane absent = {0, 1, 0, 0};
    EXPECT_EQ(Is_Warping_Plane_Active(&absent), 0);

    Group_Weight out, heavy = {1, 2.5};
    // Without a new weight the exchange just reads; with one, out receives the old weight and the
    // group keeps the new.
    Exchange_Group_Weight(&out, group, nullptr);
    EXPECT_EQ(out.factor, 1.0);
    EXPECT_EQ(group->weight.factor, 1.0);
    Exchange_Group_Weight(&out, group, &heavy);
    EXPECT_EQ(out.factor, 1.0);
    Get_Group_Weight(&out, group);
    EXPECT_EQ(out.factor, 2.5);
    EXPECT_EQ(out.selection, 1);
    Get_Group_Weight(&out, nullptr);
    EXPECT_EQ(out.factor, 1.0);

    Stress_Strain_Parameters p;
    Get_Group_Material_Parameters(&p, nullptr);
    EXPECT_EQ(p.betaD, 23000.);
    Delete_Mask(mask);
}

TEST_F(Mask_State, Resultant_Factors) {
    EXPECT_EQ(Get_Resultant_Factors(nullptr), nullptr);
    double v[4] = {1, 2, 3, 4};
    Apply_Resultant_Factors(v);
    EXPECT_EQ(v[3], 4.);
    const double f[4] = {1, 1, 0, 2};
    Set_Resultant_Factors(f);
    double out[4];
    EXPECT_EQ(Get_Resultant_Factors(out), out);
    EXPECT_EQ(out[3], 2.);
    // The factors act in place and one by one: {1, 2, 3, 4} times {1, 1, 0, 2} is {1, 2, 0, 8}.
    Apply_Resultant_Factors(v);
    EXPECT_EQ(v[2], 0.);
    EXPECT_EQ(v[3], 8.);
    Set_Resultant_Factors(nullptr);
    EXPECT_EQ(Get_Resultant_Factors(out), nullptr);
}

} // namespace
