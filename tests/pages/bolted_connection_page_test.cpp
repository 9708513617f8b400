// Bolted-connection page and preview: the blocks each fastener kind shows, the enable rules
// of the shear category, the tension category's page values, the example page as a reviewed
// item dump, and the preview's hand-worked geometry, error text and grey plates.
#include "pages/bolted_connection_page.h"

#include <gtest/gtest.h>

#include "pages/page_states.h"
#include "pages/single_check_pages.h"
#include "screen/pixel_primitives.h"
#include "single_check_page_fixture.h"
#include "../support/test_files.h"

namespace {

using namespace single_check_pages_test;

struct BoltedPage : Single_Check_Page {
    Bolted_Connection *c = &record.bolted;
    // Clears what an earlier build left and starts again at y = 10, so one test can build the page
    // for several cases. The result is the y below the last row.
    int Build(int editable) {
        Clear();
        int y = 10;
        return Build_Bolted_Connection_Page(c, slot, 0, &y, 22, 16, 950, editable);
    }
};

TEST_F(BoltedPage, ExampleItemDumps) {
    // Brings the record from its stored form into the form the page edits. This comes before the
    // build because the fields bind directly to the record and to Bolted_Page_State.
    Load_Bolted_Connection_Page_State(c);
    struct Case {
        int editable, loads;
        const char *golden;
    } cases[] = {{1, 1, "bolted_page_editable_loads.txt"},
                 {0, 1, "bolted_page_read_only.txt"},
                 {1, 0, "bolted_page_no_loads.txt"}};
    for (const Case &k : cases) {
        c->forces_given = k.loads;
        // The height is a global left over from earlier previews. Zero gives each dump the same
        // starting point.
        Single_Check_Preview_Height = 0;
        int y = Build(k.editable);
        test_files::Expect_Golden(k.golden, Dump_View_Items(slot) + "end " +
                                                std::to_string(y) + "\n");
    }
}

TEST_F(BoltedPage, ShearCategoryNoneDisablesItsBlocks) {
    Load_Bolted_Connection_Page_State(c);
    // The columns after the category are the expected enable states. Category 1 opens the thread
    // and spacing fields, 2 adds friction and the serviceability force, and 3 has friction, the
    // net area and the force sum but not the serviceability force.
    struct Case {
        int category;
        int thread, spacing, friction, net, forces_ser, sum;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0}, {2, 1, 1, 1, 0, 1, 0}, {3, 1, 1, 1, 1, 0, 1}};
    for (const Case &k : cases) {
        c->shear_category = k.category;
        Build(1);
        EXPECT_EQ(Enabled(&Bolted_Page_State.thread_in_shear_plane), k.thread) << k.category;
        EXPECT_EQ(Enabled(&c->e_11), k.spacing) << k.category;
        EXPECT_EQ(Enabled(&c->no_spacing_check), k.spacing) << k.category;
        EXPECT_EQ(Enabled(&c->slip_class), k.friction) << k.category;
        EXPECT_EQ(Enabled(&c->A_net), k.net) << k.category;
        EXPECT_EQ(Enabled(&c->F_v_Ed_ser), k.forces_ser) << k.category;
        EXPECT_EQ(Enabled(&c->sum_F_v_Ed), k.sum) << k.category;
        // The heading has to exist before its colour is read. It turns grey together with the
        // spacing fields below it, so a disabled block looks disabled as a whole.
        ASSERT_NE(Find("In Kraftrichtung:"), nullptr);
        EXPECT_EQ(Find("In Kraftrichtung:")->colour,
                  k.spacing ? Screen_Colours.brown : Screen_Colours.grey);
    }
}

TEST_F(BoltedPage, SingleRowBoxOnlyForSingleShearWithoutSpacing) {
    Load_Bolted_Connection_Page_State(c);
    // The box can be used only with n = 1 and a spacing p_1 that counts as not given. The limit is
    // 0.001: 0.0009 still passes as zero, while 0.001 is already a spacing.
    struct Case {
        int n;
        double p_1;
        int enabled;
    } cases[] = {{1, 0.0, 1}, {1, 0.0009, 1}, {1, 0.001, 0}, {2, 0.0, 0}, {1, 70.0, 0}};
    for (const Case &k : cases) {
        c->n = k.n;
        c->p_1 = k.p_1;
        Build(1);
        EXPECT_EQ(Enabled(&Bolted_Page_State.single_row), k.enabled) << k.n << " " << k.p_1;
    }
}

// The friction column stands for both the slip class row and the net area field, which appear for
// the same kinds. The pin_rows column works both ways: a pin shows the gap field and loses the
// "Futterblech" row, and the other kinds have it the other way round.
TEST_F(BoltedPage, BlocksByFastenerKind) {
    struct Case {
        int kind;
        const char *plate, *loads;
        bool friction, tension, closing_line, pin_rows;
    } cases[] = {
        {FASTENER_BOLT, "Blech 1:", "Belastung je Schraube", true, true, true, false},
        {FASTENER_RIVET, "Blech 1:", "Belastung je Niet", false, true, false, false},
        {FASTENER_INJECTION_BOLT, "Blech 1:", "Belastung je Schraube", true, false, false, false},
        {FASTENER_PIN, "Augenstab 1:", "Belastung je Bolzen", false, false, true, true},
    };
    for (const Case &k : cases) {
        c->fastener.kind = k.kind;
        Build(1);
        EXPECT_NE(Find(k.plate), nullptr) << k.kind;
        EXPECT_NE(Find(k.loads), nullptr) << k.kind;
        EXPECT_EQ(Find("Gleitflächenklasse") != nullptr, k.friction) << k.kind;
        EXPECT_EQ(Field(&c->A_net) != nullptr, k.friction) << k.kind;
        EXPECT_EQ(Find("Kategorie der Zugverbindungen") != nullptr, k.tension) << k.kind;
        EXPECT_EQ(Field(&c->gap_c) != nullptr, k.pin_rows) << k.kind;
        EXPECT_EQ(Find("Futterblech") == nullptr, k.pin_rows) << k.kind;
        // The grey line closing the tension or requirement block at x + 492.
        int lines = 0;
        // Lines are recognised by their end points, x from 492 to 940. A bolt gives two such
        // lines, one for the block and one for the utilisation, and a rivet only the latter.
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->kind == KIND_LINE && i->x == 492 && i->style_or_x2 == 940)
                lines++;
        // One more closes the utilisation line.
        EXPECT_EQ(lines, (k.closing_line ? 1 : 0) + 1) << k.kind;
    }
}

TEST_F(BoltedPage, PinForcesAndRequirements) {
    c->fastener.kind = FASTENER_PIN;
    // The three inputs act independently: the loads flag brings in the force fields, a replaceable
    // pin enables the serviceability force, and a requirement other than 0 brings in the
    // distances.
    struct Case {
        int loads, replaceable, requirement;
        bool forces, ser_enabled, distances;
    } cases[] = {{0, 0, 0, false, false, false},
                 {0, 0, 1, false, false, true},
                 {1, 0, 0, true, false, false},
                 {1, 1, 2, true, true, true}};
    for (const Case &k : cases) {
        c->forces_given = k.loads;
        c->fastener.pin_replaceable = k.replaceable;
        c->geometry_type = k.requirement;
        // The two end distances start out different in each case, so that the check below can tell
        // whether this build copied e_11 to e_12. With a requirement, 40 and 0 become 40 and 40.
        c->e_11 = 40.0;
        c->e_12 = 0.0;
        Build(1);
        EXPECT_EQ(Field(&c->F_v_Ed) != nullptr, k.forces) << k.loads;
        // The enable state is asked for only where the field was built.
        if (k.forces) {
            EXPECT_EQ(Enabled(&c->F_v_Ed_ser), k.ser_enabled ? 1 : 0);
        }
        EXPECT_EQ(Field(&c->e_11) != nullptr, k.distances);
        EXPECT_EQ(Field(&c->e_2) != nullptr, k.distances);
        if (k.distances) {
            EXPECT_DOUBLE_EQ(c->e_12, 40.0);
        }
    }
}

TEST_F(BoltedPage, TensionCategoryPageValues) {
    // The drop-down counts its entries from 0, while the record stores 4 and 5 for the entries 1
    // and 2. Zero is the same in both forms.
    struct Case {
        int stored, page;
    } cases[] = {{4, 1}, {5, 2}, {0, 0}};
    for (const Case &k : cases) {
        c->tension_category = k.stored;
        Load_Bolted_Connection_Page_State(c);
        Build(1);
        View_Item *drop = nullptr;
        // The drop-down is found by the address it is bound to, so the check on its value below
        // reads the record field itself, in page form.
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->kind == KIND_DROP_DOWN && i->value == &c->tension_category)
                drop = i;
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(*drop->value, k.page);
        // Storing must undo loading exactly, or the category would change just by opening and
        // leaving the page.
        Store_Bolted_Connection_Page_State(c);
        EXPECT_EQ(c->tension_category, k.stored);
    }
}

// The page sets the failure modes it shows; for bolts it switches off block tearing and the
// angle connected by one leg, whose areas it does not ask for.
TEST_F(BoltedPage, FailureModeSwitches) {
    struct Case {
        int kind;
        int block_tearing;
    } cases[] = {{FASTENER_BOLT, 0}, {FASTENER_RIVET, 1}};
    for (const Case &k : cases) {
        c->fastener.kind = k.kind;
        // The flags are set to the opposite of what a bolt page should leave: the first six off,
        // the last two on. A flag the build does not touch would therefore be noticed. For rivets
        // the last two have to stay on.
        c->check_shear = c->check_bearing = c->check_slip = c->check_net_section = 0;
        c->check_punching = c->check_tension = 0;
        c->check_block_tearing = c->check_angle = 1;
        Build(1);
        for (int on : {c->check_shear, c->check_bearing, c->check_slip, c->check_net_section,
                       c->check_punching, c->check_tension})
            EXPECT_EQ(on, 1) << k.kind;
        EXPECT_EQ(c->check_block_tearing, k.block_tearing) << k.kind;
        EXPECT_EQ(c->check_angle, k.block_tearing) << k.kind;
    }
}

TEST_F(BoltedPage, GeometryFailureShownInRed) {
    Load_Bolted_Connection_Page_State(c);
    Build(1);
    EXPECT_EQ(Find("Geometrie !!"), nullptr);
    // The message depends on the status at the time of building, so the page is built again after
    // the change.
    c->status = BOLTED_GEOMETRY_FAILED;
    Build(1);
    ASSERT_NE(Find("Geometrie !!"), nullptr);
    EXPECT_EQ(Find("Geometrie !!")->colour, Screen_Colours.red);
}

// Preview.

struct BoltedPreview : BoltedPage {
    // Loading needs the record set up by the base class, so that comes first. Clearing the log
    // last leaves only the preview's own calls in it. A test that changes stored values goes back
    // with Store, changes them, and loads again.
    void SetUp() override {
        BoltedPage::SetUp();
        Load_Bolted_Connection_Page_State(c);
        Clear_Platform_Calls();
    }
};

TEST_F(BoltedPreview, ExampleDrawLogAndPageFormKept) {
    // The preview must hand the record back in page form. The force, the net area and the tension
    // category are compared after painting because a conversion left standing would show up in the
    // fields.
    c->F_v_Ed = 50.0; // page form, kN
    double A_net = c->A_net;
    Paint_Bolted_Connection_Preview(492, 100, 940, 300, c);
    EXPECT_GT(Single_Check_Preview_Height, 0);
    EXPECT_DOUBLE_EQ(c->F_v_Ed, 50.0);
    EXPECT_DOUBLE_EQ(c->A_net, A_net);
    EXPECT_EQ(c->tension_category, 2); // E, large width across flats
    Expect_Preview_Golden("bolted_preview.log");
}

// The example: M20 (d_e 37.29, t_k 13, t_m 16, washer 4), t_1 10, t_2 16, e_1 50 / 50,
// p_1 70, single shear. W = 1.5 (50 + 50) + 70 = 220; H = 0 + 10 + t_m + t_k / 2 + 16 + t_k +
// 2 t_washer + 0.15 d. Into (0, 0, 460, 400) the width governs: s = 440 / 220 = 2; the
// first axis at 10 + 2 (25 + 50) = 160, the second 140 px on at 300; e1 over 100 px, p1 140.
TEST_F(BoltedPreview, AxesAndDistancesByHand) {
    const Fastener &f = c->fastener;
    // With the values above, H = 10 + 16 + 6.5 + 16 + 13 + 8 + 3 = 72.5. The height would allow a
    // scale of 380 / 72.5 = 5.2, so the width's 2 is the smaller one and the preview becomes 20 +
    // 145 = 165 px high.
    double H = 10 + f.t_m + 0.5 * f.t_k + 16 + f.t_k + 2 * f.t_p + 0.15 * f.d;
    ASSERT_LT(440.0 / 220.0, 380.0 / H); // the width governs
    Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
    EXPECT_EQ(Single_Check_Preview_Height, (int)(20 + H * 2.0));
    // This is the joint between the two plates: 10 + 2 (13 + 4 + 10) = 64. The dimension lines run
    // through the middle of the plates, 10 px above it at 54 for the 10 mm plate and 16 px below
    // it at 80 for the 16 mm plate.
    int y_ref = 10 + Round_To_Pixel(2.0 * (f.t_k + f.t_p + 10.0));
    int mid_1 = y_ref - 10;
    char call[96];
    snprintf(call, sizeof call, "pxTkLn(60, %d, 160, %d, 1)", mid_1, mid_1); // e1
    EXPECT_TRUE(Called(call)) << call;
    int mid_2 = y_ref + 16;
    snprintf(call, sizeof call, "pxTkLn(160, %d, 300, %d, 1)", mid_2, mid_2); // p1
    EXPECT_TRUE(Called(call)) << call;
    snprintf(call, sizeof call, "pxTkLn(300, %d, 400, %d, 1)", mid_2, mid_2); // e2
    EXPECT_TRUE(Called(call)) << call;
}

// A pin of 20 mm in holes of 21 mm, eye bars 10 and 16 mm, 2 mm apart, no requirement stored:
// e_1 = 1.5 d_0 = 31.5, W = 2 (1.5 e_1 + 3 * 2 + 10) = 126.5, H = 2 (16 + 2) + 2 * 3 + 20 + 10
// = 72. Into (0, 0, 460, 400) the width governs: s = 440 / 126.5 = 3.478, y2 = 20 + 72 s =
// 270.4 -> 270.
TEST_F(BoltedPreview, PinByHand) {
    // The new values are meant in stored form, so the record leaves the page form first and is
    // loaded again once they are set.
    Store_Bolted_Connection_Page_State(c);
    c->fastener.kind = FASTENER_PIN;
    c->fastener.d0_rivet_pin = 21.0;
    c->fastener.pin_d = 20.0;
    c->gap_c = 2.0;
    c->geometry_type = 0;
    Load_Bolted_Connection_Page_State(c);
    Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
    // 60 is the height of the error text, so this tells a refused pin from a wrongly scaled
    // drawing.
    ASSERT_NE(Single_Check_Preview_Height, 60) << "the pin was refused";
    EXPECT_EQ(Single_Check_Preview_Height, 270);
    bool e1 = false, d0 = false, delta_t = false;
    for (const std::string &s : Platform_Calls()) {
        e1 = e1 || s.find("\"e1\"") != std::string::npos;
        d0 = d0 || s.find("\"d0\"") != std::string::npos;
        // The hex escape ends before the t, which is no hex digit, so this literal needs no split.
        delta_t = delta_t || s.find("\"\xA3t\"") != std::string::npos;
    }
    EXPECT_FALSE(e1); // no requirement stored
    EXPECT_TRUE(d0);
    EXPECT_TRUE(delta_t);
}

TEST_F(BoltedPreview, MissingDistancesDrawnWithDefaultsFieldsKeepZero) {
    // Without a spacing p_1 there is only one fastener to draw. The preview takes default
    // distances for its drawing but must not write them into the record, where the page would show
    // them as if entered.
    c->e_11 = c->e_12 = c->p_1 = 0.0;
    c->no_spacing_check = 1;
    Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
    EXPECT_GT(Single_Check_Preview_Height, 0);
    EXPECT_DOUBLE_EQ(c->e_11, 0.0);
    EXPECT_DOUBLE_EQ(c->p_1, 0.0);
    // One fastener: one dashed axis only.
    EXPECT_EQ(Count_Platform_Calls("pxSLn"), 2);
    // With a single fastener there is no spacing to measure, so the label must be missing too.
    bool p1 = false;
    for (const std::string &s : Platform_Calls())
        if (s.find("\"p1\"") != std::string::npos)
            p1 = true;
    EXPECT_FALSE(p1);
}

TEST_F(BoltedPreview, UncheckedPlatesAreGrey) {
    // The expected call is put together at run time because the colour number comes from the
    // screen colour table.
    std::string grey = "pxFgc(" + std::to_string(Screen_Colours.light_grey) + ")";
    Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
    EXPECT_FALSE(Called(grey));
    Bolted_Page_State.plate_2_unchecked = 1;
    // The log is emptied between the two drawings, so the grey found afterwards can only come from
    // the second one.
    Clear_Platform_Calls();
    Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
    EXPECT_TRUE(Called(grey));
}

TEST_F(BoltedPreview, DoubleShearAndKindsDraw) {
    // Covers what the example leaves out, double shear and the other fastener kinds. A height that
    // is neither 0 nor 60 rules out the empty box and the error text, and more than three filled
    // shapes show that a real drawing was made.
    struct Case {
        int kind, n;
    } cases[] = {{FASTENER_BOLT, 2}, {FASTENER_RIVET, 1}, {FASTENER_INJECTION_BOLT, 1},
                 {FASTENER_PIN, 1}};
    for (const Case &k : cases) {
        Store_Bolted_Connection_Page_State(c);
        c->fastener.kind = k.kind;
        c->n = k.n;
        // Rivets and pins take their hole diameter from a field of their own, so 21 mm is set here
        // along with a pin diameter of 20 mm.
        if (k.kind == FASTENER_RIVET || k.kind == FASTENER_PIN) {
            c->fastener.d0_rivet_pin = 21.0;
            c->fastener.pin_d = 20.0;
        }
        Load_Bolted_Connection_Page_State(c);
        Clear_Platform_Calls();
        Paint_Bolted_Connection_Preview(0, 0, 460, 400, c);
        EXPECT_GT(Single_Check_Preview_Height, 0) << k.kind;
        EXPECT_NE(Single_Check_Preview_Height, 60) << k.kind;
        EXPECT_GT(Count_Platform_Calls("pxFill"), 3) << k.kind;
    }
}

TEST_F(BoltedPreview, RejectedInputAndTinyBoxes) {
    Store_Bolted_Connection_Page_State(c);
    // A plate without thickness is refused, and only the two lines of error text are drawn, with
    // no filled shape.
    c->plate_1.t = 0.0;
    Load_Bolted_Connection_Page_State(c);
    Paint_Bolted_Connection_Preview(10, 0, 460, 400, c);
    EXPECT_EQ(Single_Check_Preview_Height, 60);
    EXPECT_TRUE(Called("pxSFnt(4097)"));
    EXPECT_TRUE(Called_Starting("pxText(40, 30, \"Fehler in den Eingabedaten\""));
    EXPECT_TRUE(Called_Starting("pxText(40, 50, \"siehe Druckliste\""));
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);

    Store_Bolted_Connection_Page_State(c);
    // The thickness is put back so that the empty drawings below are due to the box and not to
    // refused input.
    c->plate_1.t = 10.0;
    Load_Bolted_Connection_Page_State(c);
    // The margins of 10 px on each side use up a width of 20 completely, and a width of 5 would
    // even leave a negative one. Both must give height 0 rather than the 60 of the error text.
    for (int size : {20, 5}) {
        Clear_Platform_Calls();
        Paint_Bolted_Connection_Preview(0, 0, size, 400, c);
        EXPECT_EQ(Single_Check_Preview_Height, 0);
        EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    }
}

} // namespace
