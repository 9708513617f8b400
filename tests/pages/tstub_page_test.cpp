// T-stub page and preview: the row count and its rows, the kinds, given effective lengths and
// four bolts per row, the loads block, the example page as reviewed item dumps, and the
// preview's picture by kind, its dimension chain and its hand-worked extents.
#include "pages/tstub_page.h"

#include <gtest/gtest.h>

#include "pages/page_states.h"
#include "pages/single_check_pages.h"
#include "screen/pixel_primitives.h"
#include "single_check_page_fixture.h"

namespace {

using namespace single_check_pages_test;

// Builds the T-stub page for a record into an empty view area and inspects the items it leaves. A
// test changes the record through t or the shared Tstub_State, calls Build and then looks items up
// by their text or by the address of the value they are bound to. SetUp leaves the record in page
// form, so stored values are set between a Store and a Load call. The preview tests skip Build and
// call the painter directly, then read the recorded platform calls.
struct TstubPage : Single_Check_Page {
    Tstub *t = &record.tstub;
    void SetUp() override {
        Single_Check_Page::SetUp();
        // Load turns the record into page form: a stored row force of 50000 N then reads 50. Store
        // is its reverse, so the two must alternate; a second Load without a Store between them
        // would convert twice.
        Load_Tstub_Page_State(t);
    }
    int Build(int editable) {
        // Emptied first because many tests build repeatedly; otherwise an item of an earlier build
        // would still be found where a test expects none.
        Clear();
        int y = 10;
        return Build_Tstub_Page(t, slot, 0, &y, 22, 16, 950, editable);
    }
    // Counts exact matches among text items only. Find tells whether a text occurs at all, but
    // repeated load rows carry the same label and need a number.
    int Count_Texts(const char *text) {
        int n = 0;
        // Items without a text are skipped before strcmp, which must not get a null pointer.
        for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
            if (i->kind == KIND_TEXT && i->text && strcmp(i->text, text) == 0)
                n++;
        return n;
    }
};

TEST_F(TstubPage, ExampleItemDumps) {
    struct Case {
        int editable, loads, four;
        const char *golden;
    } cases[] = {{1, 1, 0, "tstub_page_editable_loads.txt"},
                 {0, 1, 0, "tstub_page_read_only.txt"},
                 {1, 0, 0, "tstub_page_no_loads.txt"},
                 {1, 1, 1, "tstub_page_four_bolts.txt"}};
    for (const Case &c : cases) {
        // Both switches are set for each case because the record and the state keep their values
        // from one pass to the next.
        t->forces_switch = c.loads;
        Tstub_State.four_bolts = c.four;
        // The painters write this shared height, so it is put back to the same start value before
        // each build; the dump then does not hang on what was painted before.
        Single_Check_Preview_Height = 0;
        int y = Build(c.editable);
        // The y that Build returns is added as a last line, so a page that ends at another height
        // fails even if the items are the same.
        test_files::Expect_Golden(c.golden,
                                  Dump_View_Items(slot) + "end " + std::to_string(y) + "\n");
    }
}

TEST_F(TstubPage, RowCountFieldAndItsRows) {
    // The kept count lies in 1 to 20, but the page switches at two different points. The label
    // already says group at 1.5, while the inner/outer choice stays and there is still one load
    // row; at 3.0 both have changed. 1.05 still counts as a single row.
    struct Case {
        double typed, kept;
        const char *text;
        bool inner_outer;
        int load_rows;
    } cases[] = {{0.0, 1.0, "= 1: Schraubenreihe einzeln", true, 1},
                 {25.0, 20.0, "> 1: Schraubengruppe", false, 20},
                 {1.05, 1.05, "= 1: Schraubenreihe einzeln", true, 1},
                 {1.5, 1.5, "> 1: Schraubengruppe", true, 1},
                 {3.0, 3.0, "> 1: Schraubengruppe", false, 3}};
    for (const Case &c : cases) {
        Tstub_State.rows = c.typed;
        // The check works in place on the value it is given, so it can be called without a field:
        // 25 becomes 20, 0 becomes 1, and 1.5 stays a fraction.
        Clamp_Bolt_Row_Count(0, &Tstub_State.rows);
        EXPECT_DOUBLE_EQ(Tstub_State.rows, c.kept) << c.typed;
        Build(1);
        EXPECT_NE(Find(c.text), nullptr) << c.typed;
        EXPECT_EQ(Find("innere Schraubenreihe") != nullptr, c.inner_outer) << c.typed;
        EXPECT_EQ(Find("l     für: Schraubenreihe einzeln betrachtet") != nullptr,
                  !c.inner_outer)
            << c.typed;
        // One such label stands in each load row, so a count of 20 proves 20 rows. The row
        // numbering and the field for p come only with more than one row.
        EXPECT_EQ(Count_Texts("Bemessungswert der Zugkraft"), c.load_rows) << c.typed;
        EXPECT_EQ(Find("in Reihe 1") != nullptr, c.load_rows > 1) << c.typed;
        EXPECT_EQ(Field(&t->p) != nullptr, c.load_rows > 1) << c.typed;
    }
}

// Raising the count from 1 to 2 and typing 50 kN into the new row: the check gets 50 kN.
TEST_F(TstubPage, ForceTypedIntoANewRowIsStoredInNewtons) {
    // Precondition of the test: with one row stored, the second force is new and was not among the
    // counted rows at loading.
    ASSERT_EQ(t->n_rows, 1);
    Tstub_State.rows = 2.0;
    Build(1);
    // Found by address, so this is the field of the second row whatever its label or position.
    View_Item *row_2 = Field(&t->row_forces[1]);
    ASSERT_NE(row_2, nullptr);
    *row_2->number = 50.0;
    // Store has to take over the new count and convert the new row as well: 50 kN * 1000 = 50000
    // N. Converting by the old count of one row would hand 50 N to the check.
    Store_Tstub_Page_State(t);
    EXPECT_EQ(t->n_rows, 2);
    EXPECT_DOUBLE_EQ(t->row_forces[1], 50000.0);
    Load_Tstub_Page_State(t);
    EXPECT_DOUBLE_EQ(t->row_forces[1], 50.0);
}

// An extension and given effective lengths both leave one load row and no field for the row count,
// although three rows are asked for.
TEST_F(TstubPage, KindsAndGivenLengths) {
    struct Case {
        int kind, given;
        bool kind_choice, row_count, m, e1, m1, outer_note, l_stub;
        int load_rows;
    } cases[] = {
        {TSTUB_COLUMN_FLANGE, 0, true, true, true, true, false, false, false, 3},
        {TSTUB_END_PLATE, 0, true, true, true, true, false, false, false, 3},
        {TSTUB_EXTENSION, 0, true, false, false, true, true, true, true, 1},
        {TSTUB_COLUMN_FLANGE, 1, false, false, true, false, false, false, true, 1},
    };
    for (const Case &c : cases) {
        t->kind = c.kind;
        t->leff_given = c.given;
        // Set to three for each case, so a single load row in the last two cases comes from the
        // kind or the given lengths and not from the count.
        Tstub_State.rows = 3.0;
        Build(1);
        EXPECT_EQ(Find("Tragfähigkeit des Stützenflanschs") != nullptr, c.kind_choice) << c.kind;
        EXPECT_EQ(Field(&Tstub_State.rows) != nullptr, c.row_count) << c.kind;
        EXPECT_EQ(Field(&t->m) != nullptr, c.m) << c.kind;
        EXPECT_EQ(Field(&t->e1) != nullptr, c.e1) << c.kind;
        // The table's column m1 stands for the field bound to m_x, which shows for the extension
        // only; there it takes the place of the field for m.
        EXPECT_EQ(Field(&t->m_x) != nullptr, c.m1) << c.kind;
        EXPECT_EQ(Field(&t->p) != nullptr, c.load_rows > 1) << c.kind;
        EXPECT_EQ(Find("nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch") != nullptr,
                  c.outer_note)
            << c.kind;
        EXPECT_EQ(Find("Berechnung als L-Stummel (reduzierter T-Stummel)") != nullptr, c.l_stub)
            << c.kind;
        EXPECT_EQ(Field(&t->l_eff_1) != nullptr, c.given == 1) << c.kind;
        EXPECT_EQ(Count_Texts("Bemessungswert der Zugkraft"), c.load_rows) << c.kind;
    }
}

// The rules behind the table: the field for m2 follows next_to_stiffener alone; the IH2 choice
// needs four bolts, an inner row and the stiffener together; the row beside the flange is offered
// only for an end plate with an inner row.
TEST_F(TstubPage, RowBesideAFlangeOrStiffener) {
    const char *beside = "eine (innere) Schraubenreihe neben dem Trägerzugflansch";
    const char *ih2 = "IH2-Anschluss (ohne Überstand)";
    struct Case {
        int kind, four, inner, next;
        double rows;
        bool beside_box, beside_note, ih2, m2;
    } cases[] = {
        {TSTUB_COLUMN_FLANGE, 0, 1, 1, 1.0, false, false, false, true},
        {TSTUB_COLUMN_FLANGE, 1, 1, 1, 1.0, false, false, true, true},
        {TSTUB_COLUMN_FLANGE, 1, 0, 1, 1.0, false, false, false, true},
        {TSTUB_COLUMN_FLANGE, 0, 1, 0, 1.0, false, false, false, false},
        {TSTUB_END_PLATE, 0, 1, 0, 1.0, true, false, false, false},
        {TSTUB_END_PLATE, 0, 0, 0, 1.0, false, false, false, false},
        {TSTUB_END_PLATE, 0, 1, 1, 2.0, false, true, false, true},
        {TSTUB_END_PLATE, 1, 1, 1, 1.0, true, false, true, true},
    };
    for (const Case &c : cases) {
        t->kind = c.kind;
        Tstub_State.four_bolts = c.four;
        t->inner_row = c.inner;
        t->next_to_stiffener = c.next;
        Tstub_State.rows = c.rows;
        Build(1);
        View_Item *item = Find(beside);
        // The same words serve as a check box with one row and as a plain note with two, so the
        // item's kind has to be compared too. The null test covers the cases in which neither is
        // there.
        EXPECT_EQ(item && item->kind == KIND_CHECK, c.beside_box) << c.kind << c.four << c.rows;
        EXPECT_EQ(item && item->kind == KIND_TEXT, c.beside_note) << c.kind << c.four << c.rows;
        EXPECT_EQ(Find(ih2) != nullptr, c.ih2) << c.kind << c.four << c.inner << c.next;
        EXPECT_EQ(Field(&t->m2) != nullptr, c.m2) << c.kind << c.four << c.next;
    }
}

// Kind and method change together from case to case, so a failing line does not tell by itself
// which of the two decides.
TEST_F(TstubPage, FourBoltsPerRow) {
    struct Case {
        int kind, method;
        bool procedure, flange_length, t_w, a_st;
    } cases[] = {{TSTUB_COLUMN_FLANGE, 0, false, false, true, false},
                 {TSTUB_END_PLATE, 1, true, true, true, false},
                 {TSTUB_EXTENSION, 2, false, true, false, true}};
    for (const Case &c : cases) {
        t->kind = c.kind;
        t->four_bolt_method = c.method;
        Tstub_State.four_bolts = 1;
        // Two different lengths, so that b_p, which Build sets, shows which plate it was taken
        // from.
        t->flange_plate.l = 300.0;
        t->stiffener_plate.l = 250.0;
        Build(1);
        EXPECT_NE(Find("Zugsteife"), nullptr) << c.kind;
        EXPECT_NE(Field(&t->w2), nullptr) << c.kind;
        EXPECT_NE(Find("Berechnungsmethode"), nullptr) << c.kind;
        EXPECT_EQ(Find("Verfahren") != nullptr, c.procedure) << c.kind;
        EXPECT_EQ(Field(&t->flange_plate.l) != nullptr, c.flange_length) << c.kind;
        EXPECT_EQ(Field(&t->t_w) != nullptr, c.t_w) << c.kind;
        EXPECT_EQ(Field(&t->a_st) != nullptr, c.a_st) << c.kind;
        // The T-stub's length: the flange's for a column flange, else the stiffener's.
        EXPECT_DOUBLE_EQ(t->b_p, c.kind == TSTUB_COLUMN_FLANGE ? 300.0 : 250.0) << c.kind;
    }
    // Back to two bolts: the tension stiffener goes, and the procedure and reinforcement texts
    // show for a column flange. The method still has the value 2 of the last case.
    Tstub_State.four_bolts = 0;
    t->kind = TSTUB_COLUMN_FLANGE;
    Build(1);
    EXPECT_EQ(Find("Zugsteife"), nullptr);
    EXPECT_NE(Find("Verfahren"), nullptr);
    EXPECT_NE(Find("Verstärkung"), nullptr);
}

// Turning the loads off must remove their heading and put the preview level with the parameter
// heading. Its y is compared with the heading's own y, so the test does not fix the height of what
// stands above.
TEST_F(TstubPage, WithoutLoadsThePreviewLeadsTheRightColumn) {
    t->forces_switch = 0;
    Build(1);
    EXPECT_EQ(Find("Belastung"), nullptr);
    View_Item *heading = Find("Nachweisparameter");
    ASSERT_NE(heading, nullptr);
    for (View_Item *i = _View_Area_Slot(slot)->first; i; i = i->next)
        if (i->kind == KIND_PAINTER) {
            EXPECT_EQ(i->x, 492);
            EXPECT_EQ(i->y, heading->y);
        }
}

TEST_F(TstubPage, NotesAfterAComputedCheck) {
    const char *note = "- eines Flanschwinkels mit Biegebeanspruchung";
    // A U_max of zero stands for a check not yet computed, and the notes stay away; any result
    // above it, here 0.5, brings them.
    t->U_max = 0.0;
    Build(1);
    EXPECT_EQ(Find(note), nullptr);
    t->U_max = 0.5;
    Build(1);
    ASSERT_NE(Find(note), nullptr);
    EXPECT_EQ(Find(note)->colour, Screen_Colours.blue);
    EXPECT_EQ(Find("Randbedingungen durchgeführt."), nullptr);
    // U_max is still 0.5, so the further note appears because of the four bolts alone.
    Tstub_State.four_bolts = 1;
    Build(1);
    EXPECT_NE(Find("Randbedingungen durchgeführt."), nullptr);
}

// Preview.

struct TstubPreview : TstubPage {
    void SetUp() override {
        TstubPage::SetUp();
        Clear_Platform_Calls();
    }
    bool Label(const char *text) {
        // The quotes belong to the search text, so a label matches only as a whole: "m" is not
        // found in a call that draws "m1".
        std::string quoted = std::string("\"") + text + "\"";
        for (const std::string &s : Platform_Calls())
            if (s.rfind("pxText(", 0) == 0 && s.find(quoted) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TstubPreview, KindsDrawLogsAndChains) {
    struct Case {
        int kind, four;
        const char *golden;
        const char *labels[4];
    } cases[] = {
        {TSTUB_COLUMN_FLANGE, 0, "tstub_preview_column_flange.log", {"e", "m", "tf", nullptr}},
        {TSTUB_END_PLATE, 1, "tstub_preview_end_plate_four.log", {"e", "w", "m", "tw"}},
        {TSTUB_EXTENSION, 0, "tstub_preview_extension.log", {"e1", "m1", "tst", nullptr}},
    };
    for (const Case &c : cases) {
        // Undoes the Load of SetUp or of the previous pass; the values below are set in stored
        // form and the Load after them brings them into the form the painter expects.
        Store_Tstub_Page_State(t);
        t->kind = c.kind;
        t->bolts_per_row = c.four ? 4 : 2;
        t->m_x = 30.0;
        t->w2 = 40.0;
        t->t_w = 10.0;
        t->flange_plate.l = 300.0;
        t->stiffener_plate.t = 12.0;
        t->stiffener_plate.l = 300.0;
        t->a_st = 5.0;
        Load_Tstub_Page_State(t);
        // Needed for each pass, since Label searches the whole log: the "w" of the four-bolt case
        // would otherwise still be found for the extension.
        Clean_Canvas();
        Paint_Tstub_Preview(0, 0, 460, 200, t);
        EXPECT_GT(Single_Check_Preview_Height, 0) << c.kind;
        // 60 is the height left by the message for rejected input, so the test stops here if the
        // values set above were refused.
        ASSERT_NE(Single_Check_Preview_Height, 60) << c.kind;
        for (const char *label : c.labels)
            if (label) {
                EXPECT_TRUE(Label(label)) << c.kind << " " << label;
            }
        EXPECT_EQ(Label("w"), c.four == 1) << c.kind;
        Expect_Preview_Golden(c.golden);
    }
}

// The example (kind 0, two bolts, M20 large width: washer 4, head 12.5; t_f 20, e 50, m 30):
// r = min(20 / 3, 30 / 6) = 5, web h = 2 (20 - 5) = 30; W = 2 (4 + 50 + 30) + 30 = 198,
// H = 2 (4 + 12.5) + 20 = 53. Into (0, 0, 500, 200): s = min(475 / 198, 175 / 53) = 2.399,
// the width governs: y2 = 25 + 53 s = 152.2 -> 152.
TEST_F(TstubPreview, ExampleExtentsByHand) {
    // Checks the two washer and head sizes on which the hand calculation rests; a change in the
    // fastener data then shows here and not as an unexplained height.
    ASSERT_DOUBLE_EQ(t->fastener.t_k, 12.5);
    ASSERT_DOUBLE_EQ(t->fastener.t_p, 4.0);
    Paint_Tstub_Preview(0, 0, 500, 200, t);
    EXPECT_EQ(Single_Check_Preview_Height, 152);
    // Root fillets of a rolled column flange, no weld triangles.
    EXPECT_EQ(Count_Platform_Calls("pxTri"), 0);
    // "tp" is the label of the backing plates, which the example does not have; the next test
    // turns them on.
    EXPECT_TRUE(Label("tf"));
    EXPECT_FALSE(Label("tp"));
}

TEST_F(TstubPreview, ThinWebFallsBackAndBackingPlatesShow) {
    Store_Tstub_Page_State(t);
    t->bolts_per_row = 4;
    t->kind = TSTUB_END_PLATE;
    t->w2 = 40.0;
    t->t_w = 0.1; // not above 0.1: 2 (t_f - r) = 30
    t->flange_plate.l = 300.0;
    t->stiffener_plate.t = 12.0;
    t->stiffener_plate.l = 300.0;
    Load_Tstub_Page_State(t);
    // The box is made wide on purpose: the width would allow 975 / 278 = 3.51, more than the 175 /
    // 53 = 3.30 of the height.
    Paint_Tstub_Preview(0, 0, 1000, 200, t);
    // W = 2 (4 + 40 + 50 + 30) + 30 = 278, H = 53: the height governs, s = 175 / 53;
    // x2 = 25 + 278 s = 942.9 -> 942.
    EXPECT_TRUE(Called("pxTkLn(0, 200, 942, 200, 1)"));
    EXPECT_EQ(Count_Platform_Calls("pxTri"), 2); // the web's weld triangles

    Store_Tstub_Page_State(t);
    t->bolts_per_row = 2;
    t->kind = TSTUB_COLUMN_FLANGE;
    t->backing_plates = 1;
    t->t_bp = 8.0;
    Load_Tstub_Page_State(t);
    // Drops the calls of the end plate, so the label and the colour below can only come from the
    // second painting.
    Clear_Platform_Calls();
    Paint_Tstub_Preview(0, 0, 500, 200, t);
    EXPECT_TRUE(Label("tp"));
    std::string orange = "pxFgc(" + std::to_string(Screen_Colours.pale_orange) + ")";
    EXPECT_TRUE(Called(orange));
}

TEST_F(TstubPreview, RejectedInputAndTinyBoxes) {
    Store_Tstub_Page_State(t);
    // A flange without thickness is refused: the message takes the place of the picture, nothing
    // is filled, and the height is 60.
    t->flange_plate.t = 0.0;
    Load_Tstub_Page_State(t);
    Paint_Tstub_Preview(10, 0, 460, 200, t);
    EXPECT_EQ(Single_Check_Preview_Height, 60);
    EXPECT_TRUE(Called_Starting("pxText(40, 50, \"siehe Druckliste\""));
    EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    Store_Tstub_Page_State(t);
    t->flange_plate.t = 20.0;
    Load_Tstub_Page_State(t);
    // The margins take 25 px of the width, as in 500 - 25 = 475 above, so these boxes leave 0 and
    // -15 px to draw in. The height still reads 60 from the refused input, so the 0 shows that the
    // painter resets it.
    for (int size : {25, 10}) {
        Clear_Platform_Calls();
        Paint_Tstub_Preview(0, 0, size, 200, t);
        EXPECT_EQ(Single_Check_Preview_Height, 0);
        EXPECT_EQ(Count_Platform_Calls("pxFill"), 0);
    }
}

} // namespace
