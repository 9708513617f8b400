// Weld-connection page and preview: the blocks by weld kind and method, the load forms and
// their units, the example page as reviewed item dumps, and the preview's extents by hand.
#include "pages/weld_connection_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pages/page_states.h"
#include "pages/single_check_pages.h"
#include "single_check_page_fixture.h"

namespace {

using namespace single_check_pages_test;

// Builds the weld-connection page from a record and checks which blocks and units appear. Page
// choices sit in two places, the record k and the shared Weld_Page_State, and Build may write back
// to the record when a load form does not suit the weld or the method. Values set directly on k
// after SetUp are in page form; stored values go between Store and Load. The preview tests paint
// from the same record and compare the recorded drawing calls with hand calculations or golden
// logs.
struct WeldConnectionPage : Single_Check_Page {
    Weld_Connection *k = &record.weld;
    void SetUp() override {
        Single_Check_Page::SetUp();
        Load_Weld_Connection_Page_State(k);
    }
    int Build(int editable) {
        Clear();
        int y = 10;
        return Build_Weld_Connection_Page(k, slot, 0, &y, 22, 16, 950, editable);
    }
    // Finds the unit printed beside a field: the first text that comes later in the item list and
    // has the same y. Without the field, or without such a text, the result is empty.
    std::string Unit_Of(const double *bound) {
        View_Item *field = Field(bound);
        if (!field)
            return "";
        // The search starts behind the field, so a label placed before it in the same row is not
        // taken for the unit.
        for (View_Item *i = field->next; i; i = i->next)
            if (i->kind == KIND_TEXT && i->y == field->y)
                return i->text;
        return "";
    }
};

TEST_F(WeldConnectionPage, ExampleItemDumps) {
    struct Case {
        int editable, loads, form;
        const char *golden;
    } cases[] = {{1, 1, WELD_LOAD_FORCES, "weld_page_forces.txt"},
                 {1, 1, WELD_LOAD_PER_LENGTH, "weld_page_root_forces.txt"},
                 {1, 1, WELD_LOAD_STRESSES, "weld_page_stresses.txt"},
                 {0, 1, WELD_LOAD_FORCES, "weld_page_read_only.txt"},
                 {1, 0, WELD_LOAD_FORCES, "weld_page_no_loads.txt"}};
    for (const Case &c : cases) {
        // The member named checks is what switches the loads block on and off here.
        k->checks = c.loads;
        // Set again for each case, because Build can change the load form in the record.
        k->load_kind = c.form;
        Single_Check_Preview_Height = 0;
        int y = Build(c.editable);
        test_files::Expect_Golden(c.golden,
                                  Dump_View_Items(slot) + "end " + std::to_string(y) + "\n");
    }
}

// Follows one load form through the weld kinds. Packing belongs to the fillet weld alone, the
// second plate to fillet and butt welds, and the plug weld has no choice of method; with its loads
// off it says that no parameters are needed.
TEST_F(WeldConnectionPage, BlocksByWeldKind) {
    struct Case {
        int kind, loads;
        bool sides, plate_2, packing, no_parameters, methods, forces;
    } cases[] = {
        // The weld-root form is chosen: a plug weld is turned to the internal forces.
        {WELD_FILLET, 1, true, true, true, false, true, false},
        {WELD_BUTT, 1, true, true, false, false, true, false},
        {WELD_SLOT, 1, false, false, false, false, true, false},
        {WELD_PLUG, 0, false, false, false, true, false, false},
        {WELD_PLUG, 1, false, false, false, false, false, true},
    };
    for (const Case &c : cases) {
        k->weld.kind = c.kind;
        k->checks = c.loads;
        // Must be restored on each pass: building a plug weld with loads overwrites it with the
        // internal forces.
        k->load_kind = WELD_LOAD_PER_LENGTH;
        k->weld.l_w = 100.0;
        Build(1);
        EXPECT_EQ(Find("beidseitige Schweißnaht") != nullptr, c.sides) << c.kind;
        EXPECT_EQ(Field(&k->plate_2.t) != nullptr, c.plate_2) << c.kind;
        EXPECT_EQ(Find("Futterblech") != nullptr, c.packing) << c.kind;
        EXPECT_EQ(Find("keine Parameter erforderlich") != nullptr, c.no_parameters) << c.kind;
        EXPECT_EQ(Find("Vereinfachtes Verfahren") != nullptr, c.methods) << c.kind;
        // The field for N_Ed stands for the internal-forces block, so it shows only where the form
        // was turned.
        EXPECT_EQ(Field(&k->N_Ed) != nullptr, c.forces) << c.kind;
        if (c.kind == WELD_PLUG && c.loads) {
            EXPECT_EQ(k->load_kind, WELD_LOAD_FORCES);
        }
    }
}

// Stresses can be entered only with the directional method. The first build shows that they are
// kept there, the second that switching the method changes the record itself and not just the
// visible fields.
TEST_F(WeldConnectionPage, SimplifiedMethodTurnsStressesIntoRootForces) {
    k->load_kind = WELD_LOAD_STRESSES;
    Weld_Page_State.directional = 1;
    Build(1);
    EXPECT_EQ(k->load_kind, WELD_LOAD_STRESSES);
    EXPECT_NE(Field(&k->sigma_perp), nullptr);
    // Only the method changes between the two builds, so the new load form follows from it alone.
    Weld_Page_State.directional = 0;
    Build(1);
    EXPECT_EQ(k->load_kind, WELD_LOAD_PER_LENGTH);
    EXPECT_EQ(Field(&k->sigma_perp), nullptr);
    EXPECT_NE(Field(&k->F_w_Ed_given), nullptr);
}

// A fillet weld of 100 mm over its full length: 1e5 N/m (1 kN/cm) is 10 kN in total; the
// field shows the total in kN whenever the length is known.
TEST_F(WeldConnectionPage, RootForcesPerLengthOrTotal) {
    // The force below is given in N/m, the stored form, so the page form of SetUp is undone first.
    Store_Weld_Connection_Page_State(k);
    k->weld.kind = WELD_FILLET;
    k->weld.full_length = 1;
    k->load_kind = WELD_LOAD_PER_LENGTH;
    k->method = 0;
    k->F_w_Ed_given = 1e5;
    struct Case {
        double l_w, shown;
        const char *unit;
    } cases[] = {{100.0, 10.0, "kN"}, {0.0, 1.0, "kN/cm"}};
    for (const Case &c : cases) {
        // The length has to be set before Load, which decides by it between total and force per
        // length: 100 mm gives 1e5 N/m * 0.1 m = 10 kN, zero length leaves 1 kN/cm.
        k->weld.l_w = c.l_w;
        Load_Weld_Connection_Page_State(k);
        Build(1);
        EXPECT_NEAR(k->F_w_Ed_given, c.shown, 1e-9) << c.l_w;
        EXPECT_EQ(Unit_Of(&k->F_w_Ed_given), c.unit) << c.l_w;
        // Store must take the same branch as Load to get back to 1e5. It also leaves the record in
        // stored form, which the next pass starts from.
        Store_Weld_Connection_Page_State(k);
        EXPECT_NEAR(k->F_w_Ed_given, 1e5, 1e-6) << c.l_w;
    }
}

TEST_F(WeldConnectionPage, ZeroLengthShowsNoCheckLine) {
    k->load_kind = WELD_LOAD_FORCES;
    k->weld.l_w = 0.0;
    Build(1);
    // The blank after \x88 also ends the escape; a hex digit in that place would be read as part
    // of it.
    ASSERT_NE(Find("Schweißnahtlänge l  = 0  \x88  kein Nachweis !!"), nullptr);
    EXPECT_EQ(Find("Schweißnahtlänge l  = 0  \x88  kein Nachweis !!")->colour, Screen_Colours.red);
    // A length alone removes the line again; the load form stays as it was.
    k->weld.l_w = 100.0;
    Build(1);
    EXPECT_EQ(Find("Schweißnahtlänge l  = 0  \x88  kein Nachweis !!"), nullptr);
}

// Two conditions overlap here. The box needs a weld that is not two-sided (sides other than 0) and
// the directional method; the note needs only such a weld and goes once the eccentricity is taken
// into account. Hence sides 2 with the simplified method has the note without the box.
TEST_F(WeldConnectionPage, OneSidedWeldNoteAndEccentricity) {
    const char *note = "beidseitige Schweißnaht, Nachweisführung nur für eine Seite";
    const char *box = "Zusatzspannungen aus Lastexzentrizität berücksichtigen";
    struct Case {
        int sides, directional, eccentricity;
        bool box, note;
    } cases[] = {{0, 1, 0, false, false},
                 {1, 1, 0, true, true},
                 {1, 1, 1, true, false},
                 {2, 0, 0, false, true}};
    for (const Case &c : cases) {
        k->load_kind = WELD_LOAD_FORCES;
        k->sides = c.sides;
        Weld_Page_State.directional = c.directional;
        Weld_Page_State.eccentricity = c.eccentricity;
        Build(1);
        EXPECT_EQ(Find(box) != nullptr, c.box) << c.sides << c.directional << c.eccentricity;
        EXPECT_EQ(Find(note) != nullptr, c.note) << c.sides << c.directional << c.eccentricity;
    }
}

// The internal forces are necessary for the picture but not enough: a plug weld has them and still
// shows none.
TEST_F(WeldConnectionPage, ForcePictureOnlyWithInternalForces) {
    struct Case {
        int kind, form;
        bool picture;
    } cases[] = {{WELD_FILLET, WELD_LOAD_FORCES, true},
                 {WELD_BUTT, WELD_LOAD_FORCES, true},
                 {WELD_FILLET, WELD_LOAD_PER_LENGTH, false},
                 {WELD_PLUG, WELD_LOAD_FORCES, false}};
    for (const Case &c : cases) {
        k->weld.kind = c.kind;
        k->load_kind = c.form;
        Build(1);
        // Find compares item texts, so the bitmap item is found by its file name.
        EXPECT_EQ(Find("schweisslast.bmp") != nullptr, c.picture) << c.kind << c.form;
    }
}

// Preview.

struct WeldConnectionPreview : WeldConnectionPage {
    void SetUp() override {
        WeldConnectionPage::SetUp();
        Clear_Platform_Calls();
    }
};

TEST_F(WeldConnectionPreview, ExampleDrawLogAndPageFormKept) {
    // Set without Store and Load, because the record already holds page units at this point.
    k->N_Ed = 120.0; // kN, page form
    Paint_Weld_Connection_Preview(492, 100, 940, 300, k);
    // The painter gets the page's own record and must leave it in page form; a force left
    // converted would show up in the field afterwards.
    EXPECT_DOUBLE_EQ(k->N_Ed, 120.0);
    EXPECT_GT(Single_Check_Preview_Height, 0);
    Expect_Preview_Golden("weld_preview_fillet.log");
}

// Fillet weld a 4, theta 90, both sides, t_1 10, t_2 16: k = 1/cos 45 = 1.4142, leg 5.657;
// u = max(1.2 * 5.657, 15) = 15; H = 10 + 15 = 25, W = 2 * 15 + 16 = 46. Into (0, 0, 480, 200)
// the height governs: s = 180 / 25 = 7.2, x2 = 46 * 7.2 + 20 = 351.2 -> 351, height 200.
TEST_F(WeldConnectionPreview, FilletExtentsByHand) {
    Store_Weld_Connection_Page_State(k);
    k->weld.kind = WELD_FILLET;
    k->weld.a = 4.0;
    k->weld.theta = 90.0;
    // Zero means welds on both sides, hence the two triangles checked at the end.
    k->sides = 0;
    k->plate_1.t = 10.0;
    k->plate_2.t = 16.0;
    k->packing = 0;
    Load_Weld_Connection_Page_State(k);
    // The width would allow (480 - 20) / 46 = 10 px per mm, so the 7.2 of the height is the
    // smaller scale and counts.
    Paint_Weld_Connection_Preview(0, 0, 480, 200, k);
    EXPECT_EQ(Single_Check_Preview_Height, 200);
    EXPECT_TRUE(Called("pxTkLn(0, 200, 351, 200, 1)")); // the frame's bottom edge ends at x2
    // The weld legs: 5.657 * 7.2 = 40.7 -> 41 px at the feet of plate 2 (centre 175,
    // 16 * 7.2 = 115 px wide), on plate 1's top face at 200 - 72 - 10 = 118.
    // The plate's half width 57.6 px rounds to 58 (5/9 rounds up): faces at 117 and 232.
    EXPECT_TRUE(Called("pxFill(3, [117 118, 76 118, 117 77])"));
    // Mirror image of the left weld: 232 + 41 = 273 along the plate and 118 - 41 = 77 up the web.
    EXPECT_TRUE(Called("pxFill(3, [232 118, 273 118, 232 77])"));
}

TEST_F(WeldConnectionPreview, ThickPackingLiftsTheWeld) {
    // A thin weld over a 10 mm packing: v = sin 90 * 4 * 1.414 = 5.66 < 10, shifted by 8 mm:
    // u = 15 + 8 = 23, H = 10 + 10 + 23 = 43 against 33 without the shift.
    Store_Weld_Connection_Page_State(k);
    k->weld.kind = WELD_FILLET;
    k->weld.a = 4.0;
    k->weld.theta = 90.0;
    k->plate_1.t = 10.0;
    k->packing = 1;
    k->t_p = 10.0;
    Load_Weld_Connection_Page_State(k);
    // With 2000 px of width the height governs at 180 / 43 = 4.19 px per mm for any second plate
    // up to about 427 mm, so the test need not set that thickness.
    Paint_Weld_Connection_Preview(0, 0, 2000, 200, k);
    EXPECT_EQ(Single_Check_Preview_Height, 200); // height governs
    // W = 2 * 23 + t_2: x2 = (46 + t_2) * 180 / 43 + 20.
    int x2 = (int)((46.0 + k->plate_2.t) * 180.0 / 43.0 + 20.0);
    // The frame's end is computed because plate 2 comes from the example. For 16 mm it would be 62
    // * 180 / 43 + 20 = 279, against 46 * 180 / 33 + 20 = 270 without the shift.
    char frame[64];
    snprintf(frame, sizeof frame, "pxTkLn(0, 200, %d, 200, 1)", x2);
    EXPECT_TRUE(Called(frame)) << frame;
}

TEST_F(WeldConnectionPreview, KindsDrawInSectionOrPlan) {
    struct Case {
        int kind, full, sides;
        double theta, d, l, a;
        const char *golden;
    } cases[] = {{WELD_BUTT, 1, 0, 0.0, 0, 0, 4.0, "weld_preview_butt_in_line.log"},
                 {WELD_BUTT, 0, 2, 60.0, 0, 0, 4.0, "weld_preview_butt_right.log"},
                 {WELD_FILLET, 0, 2, 60.0, 0, 0, 4.0, "weld_preview_fillet_right.log"},
                 // d at least 4 t_1; a plug weld's a = t_1 up to 16 mm
                 {WELD_SLOT, 0, 0, 90.0, 45.0, 120.0, 4.0, "weld_preview_slot.log"},
                 {WELD_PLUG, 0, 0, 90.0, 20.0, 20.0, 10.0, "weld_preview_plug.log"}};
    for (const Case &c : cases) {
        // Each pass begins by returning to stored form, since the pass before ended with a Load.
        Store_Weld_Connection_Page_State(k);
        k->weld.kind = c.kind;
        k->weld.full_penetration = c.full;
        k->weld.theta = c.theta;
        // Written for all kinds, with zeros for those that have no hole or slot, so no size is
        // carried over from one case to the next.
        k->weld.d = c.d;
        k->weld.l = c.l;
        k->weld.a = c.a;
        k->sides = c.sides;
        Load_Weld_Connection_Page_State(k);
        Clean_Canvas();
        Paint_Weld_Connection_Preview(0, 0, 460, 200, k);
        Expect_Preview_Golden(c.golden);
        EXPECT_GT(Single_Check_Preview_Height, 0) << c.kind;
        // Rules out the message for rejected input, which also leaves a height above zero.
        EXPECT_NE(Single_Check_Preview_Height, 60) << c.kind;
        EXPECT_GT(Count_Platform_Calls("pxFill"), 2) << c.kind;
    }
}

TEST_F(WeldConnectionPreview, RejectedInputAndTinyBoxes) {
    Store_Weld_Connection_Page_State(k);
    // A first plate without thickness is refused with a message and a height of 60, and nothing is
    // filled.
    k->plate_1.t = 0.0;
    Load_Weld_Connection_Page_State(k);
    Paint_Weld_Connection_Preview(10, 0, 460, 200, k);
    EXPECT_EQ(Single_Check_Preview_Height, 60);
    EXPECT_TRUE(Called_Starting("pxText(40, 30, \"Fehler in den Eingabedaten\""));
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    Store_Weld_Connection_Page_State(k);
    k->plate_1.t = 10.0;
    Load_Weld_Connection_Page_State(k);
    Clear_Platform_Calls();
    // The margins take 20 px of the height, as in the 180 px used by the hand calculations, so a
    // box 20 px high leaves nothing to scale into. The height must go from 60 to 0, not keep its
    // old value.
    Paint_Weld_Connection_Preview(0, 0, 460, 20, k);
    EXPECT_EQ(Single_Check_Preview_Height, 0);
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
}

} // namespace
