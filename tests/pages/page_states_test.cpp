// Page forms of the single-connection records: every conversion there and back, the option
// bits through the page states, and the T-stub rows that come into use on the page.
#include "pages/page_states.h"

#include <gtest/gtest.h>

#include <cmath>

#include "component/tstub.h"
#include "component/tstub_compression.h"
#include "fastener/bolted_connection.h"
#include "fastener/weld_connection.h"

namespace {

// Load rewrites the record itself into page units and Store writes it back, so the same fields
// mean different things between the two calls: A_net 1234 mm² reads 12.34 cm² on the page and
// F_v_Ed 50000 N reads 50 kN.
TEST(PageStates, BoltedConnectionThereAndBack) {
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Set_Default_Fastener(&c.fastener);
    // The tension category is renumbered both ways: 4 and 5 are stored, 1 and 2 are shown, and 0
    // stays 0.
    struct Case {
        int stored, page;
    } categories[] = {{4, 1}, {5, 2}, {0, 0}};
    for (const Case &k : categories) {
        c.tension_category = k.stored;
        c.A_net = 1234.0;
        c.F_v_Ed = 50000.0;
        c.N_Ed = 2000.0;
        c.bolts_per_row = 7;
        // Only 0x8 and 0x40 survive the round trip here. 0x10000 is dropped because the default
        // fastener is not a pin, and 0x2000 is not written back.
        c.options = 0x8 | 0x40 | 0x10000 | 0x2000;
        c.geometry_type = 0;
        Load_Bolted_Connection_Page_State(&c);
        EXPECT_EQ(c.tension_category, k.page);
        EXPECT_DOUBLE_EQ(c.A_net, 12.34);
        EXPECT_DOUBLE_EQ(c.F_v_Ed, 50.0);
        EXPECT_DOUBLE_EQ(c.N_Ed, 2.0);
        EXPECT_DOUBLE_EQ(Bolted_Page_State.carried, 7.0);
        EXPECT_EQ(Bolted_Page_State.thread_in_shear_plane, 1);
        EXPECT_EQ(Bolted_Page_State.carried_bit_6, 1);
        EXPECT_EQ(Bolted_Page_State.eye_bar_1_unchecked, 0); // only for pins
        EXPECT_EQ(Bolted_Page_State.requirement_option, 1);
        Store_Bolted_Connection_Page_State(&c);
        EXPECT_EQ(c.tension_category, k.stored);
        EXPECT_NEAR(c.A_net, 1234.0, 1e-9);
        EXPECT_NEAR(c.F_v_Ed, 50000.0, 1e-9);
        EXPECT_EQ(c.bolts_per_row, 7);
        EXPECT_EQ(c.options, 0x8 | 0x40); // other bits cleared
    }
    // With a pin, 0x10000 does reach the page state and returns from Store.
    c.fastener.kind = FASTENER_PIN;
    c.options = 0x10000;
    c.geometry_type = 2;
    Load_Bolted_Connection_Page_State(&c);
    EXPECT_EQ(Bolted_Page_State.eye_bar_1_unchecked, 1);
    EXPECT_EQ(Bolted_Page_State.requirements_on, 1);
    EXPECT_EQ(Bolted_Page_State.requirement_option, 2);
    // The switch wins over the choice: requirement_option still holds 2, yet Store writes
    // geometry_type 0.
    Bolted_Page_State.requirements_on = 0;
    Store_Bolted_Connection_Page_State(&c);
    EXPECT_EQ(c.options, 0x10000);
    EXPECT_EQ(c.geometry_type, 0);
}

// The record keeps the force per length in N/m, while the page shows kN/cm without a weld length
// and a total in kN with one. 1e5 N/m over 100 mm gives 10 kN. The 9.2 case depends on the default
// throat of 4 mm: 100 - 2 * 4 = 92 mm.
TEST(PageStates, WeldRootForcesPerLengthOrTotals) {
    struct Case {
        int kind;
        double l_w;
        int full_length;
        double page; // F_sigma_perp on the page
    } cases[] = {
        {WELD_FILLET, 0.0, 1, 1.0},   // per length: 1e5 N/m = 1 kN/cm
        {WELD_FILLET, 100.0, 1, 10.0}, // total over 100 mm
        {WELD_FILLET, 100.0, 0, 9.2},  // total over 100 - 2 a
        {WELD_SLOT, 100.0, 1, 1.0},
    };
    for (const Case &c : cases) {
        Weld_Connection k;
        Init_Weld_Connection(&k);
        Set_Default_Weld(&k.weld);
        k.weld.kind = c.kind;
        k.weld.l_w = c.l_w;
        k.weld.full_length = c.full_length;
        // A slot weld is described by d and l. Its l_w of 100 is ignored, so the page value stays
        // per length at 1.0.
        if (c.kind == WELD_SLOT) {
            k.weld.d = 20.0;
            k.weld.l = 60.0;
        }
        k.F_sigma_perp = 1e5;
        k.N_Ed = 30000.0;
        k.sigma_perp = 120.0;
        // 0x04 goes in to show that Store rebuilds the method from the page state: only 0x28 comes
        // back.
        k.method = 0x28 | 0x04;
        Load_Weld_Connection_Page_State(&k);
        EXPECT_NEAR(k.F_sigma_perp, c.page, 1e-9) << c.kind << " " << c.l_w;
        EXPECT_DOUBLE_EQ(k.N_Ed, 30.0);
        EXPECT_DOUBLE_EQ(k.sigma_perp, 12.0);
        EXPECT_EQ(Weld_Page_State.directional, 1);
        EXPECT_EQ(Weld_Page_State.eccentricity, 1);
        // Store has to make the same choice of length as Load, otherwise a total of 10 kN would
        // not return to 1e5 N/m.
        Store_Weld_Connection_Page_State(&k);
        EXPECT_NEAR(k.F_sigma_perp, 1e5, 1e-6) << c.kind << " " << c.l_w;
        EXPECT_NEAR(k.N_Ed, 30000.0, 1e-9);
        EXPECT_EQ(k.method, 0x28);
    }
}

// Both checks change the value in place and return the pointer they were given. The throat loses
// its sign, whereas an angle outside 0 to 179 becomes 0 instead of the nearest limit: 179 stays,
// 179.5 gives 0.
TEST(PageStates, WeldPageChecks) {
    struct Case {
        double in, throat, angle;
    } cases[] = {{-4.0, 4.0, 0.0}, {4.0, 4.0, 4.0}, {179.0, 179.0, 179.0}, {179.5, 179.5, 0.0}};
    for (const Case &c : cases) {
        double a = c.in, theta = c.in;
        EXPECT_EQ(Take_Throat_Absolute_Value(&a), &a);
        EXPECT_DOUBLE_EQ(a, c.throat);
        EXPECT_EQ(Check_Opening_Angle(&theta), &theta);
        EXPECT_DOUBLE_EQ(theta, c.angle);
    }
    EXPECT_EQ(Take_Throat_Absolute_Value(nullptr), nullptr);
}

// A row that comes into use on the page holds kN like the others: Store converts all rows.
TEST(PageStates, TstubRowsAddedOnThePageAreStoredInNewton) {
    Tstub t;
    Init_Tstub(&t);
    Set_Default_Fastener(&t.fastener);
    t.n_rows = 1;
    t.row_forces[0] = 30000.0;
    Load_Tstub_Page_State(&t);
    EXPECT_DOUBLE_EQ(t.row_forces[0], 30.0);
    EXPECT_DOUBLE_EQ(Tstub_State.rows, 1.0);
    Tstub_State.rows = 2.0;
    t.row_forces[1] = 50.0; // typed in kN
    // Converting only the single row counted at load would leave 50 N in the second row instead of
    // 50000 N.
    Store_Tstub_Page_State(&t);
    EXPECT_EQ(t.n_rows, 2);
    EXPECT_NEAR(t.row_forces[0], 30000.0, 1e-9);
    EXPECT_NEAR(t.row_forces[1], 50000.0, 1e-9);
    Load_Tstub_Page_State(&t);
    EXPECT_NEAR(t.row_forces[1], 50.0, 1e-12);
}

// The page holds the row count as a double. Store cuts fractions off except just below a whole
// number (1.85 gives 1, 1.95 gives 2) and limits the result to 1 to 20.
TEST(PageStates, TstubRowCountAndBoltsPerRow) {
    struct Case {
        double rows;
        int four, n_rows, bolts;
    } cases[] = {{0.0, 0, 1, 2}, {1.85, 1, 1, 4}, {1.95, 1, 2, 4}, {2.0, 1, 2, 4}, {25.0, 0, 20, 2}, {-3.0, 0, 1, 2}};
    for (const Case &c : cases) {
        Tstub t;
        Init_Tstub(&t);
        Load_Tstub_Page_State(&t);
        // Set after Load, which fills the page state from the record and would overwrite these
        // values.
        Tstub_State.rows = c.rows;
        Tstub_State.four_bolts = c.four;
        Store_Tstub_Page_State(&t);
        EXPECT_EQ(t.n_rows, c.n_rows) << c.rows;
        EXPECT_EQ(t.bolts_per_row, c.bolts) << c.rows;
    }
}

// The field callback limits the range but keeps fractions such as 1.05; a whole number is made
// only by Store.
TEST(PageStates, RowCountField) {
    struct Case {
        double in, out;
    } cases[] = {{0.0, 1.0}, {-2.0, 1.0}, {1.05, 1.05}, {1.5, 1.5}, {20.0, 20.0}, {25.0, 20.0}};
    for (const Case &c : cases) {
        double v = c.in;
        Clamp_Bolt_Row_Count(0, &v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
    // NaN compares false with both limits, so plain "below 1" and "above 20" tests would let it
    // through. It has to end as 1 row.
    double nan = std::nan("");
    Clamp_Bolt_Row_Count(0, &nan);
    EXPECT_DOUBLE_EQ(nan, 1.0);
}

// Between Load and Store the record holds 500, so code reading F_C_Ed as newtons in that span
// would be wrong by a factor of 1000.
TEST(PageStates, BasePlateForceInKilonewton) {
    Tstub_Compression c;
    Init_Tstub_Compression(&c);
    c.F_C_Ed = 500000.0;
    Load_Base_Plate_Page_State(&c);
    EXPECT_DOUBLE_EQ(c.F_C_Ed, 500.0);
    Store_Base_Plate_Page_State(&c);
    EXPECT_DOUBLE_EQ(c.F_C_Ed, 500000.0);
}

} // namespace
