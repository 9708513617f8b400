// Fastener page: the unit pair with the slot length, the rows each kind, class and option
// shows, the fields the page forces while it is built, and the four-bolt note.
#include "pages/fastener_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fastener/fastener.h"
#include "fastener/fastener_prepare.h"
#include "platform/ruvowin.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Builds the fastener page into a scrollable view area and checks it through the area's item list.
// A typical test starts from the default M20 10.9 HV fastener, changes a few fields and calls
// Build; Items and Find then pick the resulting items out by kind or by exact text. Building also
// writes to the fastener, so several tests read f afterwards for values the page forced. Fields
// and lists are bound to the addresses of f's members, which is how a test recognises a particular
// one.
struct FastenerPage : ::testing::Test {
    int slot = -1;
    Fastener f;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
        Set_Default_Fastener(&f); // M20 10.9 HV
    }
    void TearDown() override { Release_View_Area(slot); }
    // Clears the view area and the field table first, because several tests build more than once
    // and a text left from the previous build would still be found.
    int Build(int flags = 0, int preload = 1, int editable = 1) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 10;
        return Edit_Fastener_Page(&f, slot, 0, &y, 22, 16, 0, editable, flags, preload);
    }
    // Keeps the order of the area's list, so a test may pick an item by index. The pointers are
    // meant for use only until the next Build.
    std::vector<View_Item *> Items(unsigned kind) {
        std::vector<View_Item *> found;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == kind)
                found.push_back(item);
        return found;
    }
    // Compares the whole text, so "vorgespannt" does not match "nicht vorgespannt". Gives the
    // first match or nullptr; a test that reads ->x or ->y directly relies on the text being
    // shown.
    View_Item *Find(const char *text) {
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->text && strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
};

// Areas are divided by 100 for the page and the preload by 1000. A is set by hand, while A_s is
// the default bolt's own 245, shown as 2.45.
TEST_F(FastenerPage, UnitPairConvertsAreasPreloadAndSlot) {
    f.A = 314.16;
    f.F_pC_given = 171500.0;
    Fastener_To_Page_Units(&f);
    EXPECT_NEAR(f.A, 3.1416, 1e-9);
    EXPECT_NEAR(f.A_s, 2.45, 1e-9);
    EXPECT_NEAR(f.F_pC_given, 171.5, 1e-9);
    Fastener_From_Page_Units(&f);
    EXPECT_NEAR(f.A_s, 245.0, 1e-9);
    EXPECT_NEAR(f.F_pC_given, 171500.0, 1e-6);
}

// The clearance is the total length less the 22 mm hole of the M20: 30 - 22 = 8. Lengths of 20 and
// 0 would give a negative clearance and end at 0.
TEST_F(FastenerPage, SlotLengthToClearance) {
    struct Case {
        double length, clearance;
    } cases[] = {{30.0, 8.0}, {22.0, 0.0}, {20.0, 0.0}, {0.0, 0.0}};
    for (const Case &c : cases) {
        // Starts afresh for each case, as the conversion scales areas and preload in place and a
        // repeated call would scale them again.
        Set_Default_Fastener(&f);
        f.hole_type = 2;
        Page_Slot_Length = c.length;
        Fastener_From_Page_Units(&f);
        EXPECT_DOUBLE_EQ(f.hole_allowance, c.clearance) << c.length;
    }
    // The page shows the total length of a stored slot.
    Set_Default_Fastener(&f);
    f.hole_type = 3;
    f.hole_allowance = 8.0;
    Fastener_To_Page_Units(&f);
    EXPECT_DOUBLE_EQ(Page_Slot_Length, 30.0);
}

TEST_F(FastenerPage, UserSizeShowsTheNearestSizeGreyed) {
    f.non_standard = 1;
    f.d = 19.5;
    Prepare_Fastener(&f, nullptr, 0);
    // Index 0 is M5, far from 19.5 mm, so the equality below needs the conversion to replace it
    // with the derived index.
    f.size_index = 0;
    Fastener_To_Page_Units(&f);
    EXPECT_EQ(f.size_index, f.derived_size_index);
    Build();
    View_Item *size = Items(KIND_DROP_DOWN)[1];
    EXPECT_EQ(size->value, &f.size_index);
    EXPECT_EQ(*size->enabled, 0);
    EXPECT_NE(Find("Schaftdurchmesser"), nullptr);
}

TEST_F(FastenerPage, BoltsOnlyOptions) {
    // Flags 1 and 2 hide both rows; 0x101 hides the kind row as 1 does but keeps the hole row.
    struct Case {
        int flags;
        bool kind_row, hole_row;
    } cases[] = {{0, true, true}, {1, false, false}, {2, false, false}, {0x101, false, true}};
    for (const Case &c : cases) {
        Set_Default_Fastener(&f);
        // An injection bolt, so that a page without the kind row has something to force back to a
        // plain bolt.
        f.kind = FASTENER_INJECTION_BOLT;
        Build(c.flags);
        EXPECT_EQ(Find("Verbindungsmittel") != nullptr, c.kind_row) << c.flags;
        EXPECT_EQ(Find("normales Lochspiel") != nullptr, c.hole_row) << c.flags;
        if (!c.kind_row) {
            EXPECT_EQ(f.kind, FASTENER_BOLT);
        }
    }
}

// Size index 6 is M20. hv is cleared for size 3, where the wide flats are not offered, but
// survives with grade 0 and with stainless steel. The slip-resistant option is missing for grade
// 0, without hv and for stainless steel.
TEST_F(FastenerPage, WidthAcrossFlatsAndPreloadNotes) {
    struct Case {
        int size, grade, hv, slip;
        const char *present[2];
        const char *absent;
        int hv_after;
    } cases[] = {
        {3, BOLT_GRADE_10_9, 1, 0, {nullptr, nullptr}, "große Schlüsselweite", 0},
        {6, 0, 1, 0, {"vorgespannt", nullptr}, "gleitfeste Verbindung", 1},
        {6, BOLT_GRADE_10_9, 1, 1,
         {"FK 8.8 oder 10.9: HV-Schraube", "kontrolliert voll vorgespannt"}, nullptr, 1},
        {6, BOLT_GRADE_10_9, 0, 0, {"nicht vorgespannt", nullptr}, "gleitfeste Verbindung", 0},
        {6, 9, 1, 0, {"Edelstahl A80: HV-Schraube", nullptr}, "gleitfeste Verbindung", 1},
    };
    for (const Case &c : cases) {
        Set_Default_Fastener(&f);
        f.size_index = c.size;
        f.grade_index = c.grade;
        f.hv = c.hv;
        f.slip_resistant = c.slip;
        Build();
        for (const char *p : c.present) {
            if (p) {
                EXPECT_NE(Find(p), nullptr) << c.size << " " << c.grade << ": " << p;
            }
        }
        if (c.absent) {
            EXPECT_EQ(Find(c.absent), nullptr) << c.size << " " << c.grade << ": " << c.absent;
        }
        EXPECT_EQ(f.hv, c.hv_after);
    }
}

TEST_F(FastenerPage, SlipResistantPreloadField) {
    f.slip_resistant = 1;
    Build();
    View_Item *field = nullptr;
    for (View_Item *item : Items(KIND_NUMBER))
        if (item->number == &f.F_pC_given)
            field = item;
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x, 225);
    EXPECT_NE(Find("kN"), nullptr);
    EXPECT_NE(Find("= 0: volle Vorspannung"), nullptr);
    // The slotted holes of a slip-resistant connection.
    EXPECT_NE(Find("großes Langloch \x86 Kraftrichtung."), nullptr);
}

TEST_F(FastenerPage, StainlessClassOffersNoFittedSlipOrCountersunk) {
    f.grade_index = 9;
    // Both start switched on: a hidden option must also be cleared, or it would stay set with no
    // field to switch it off.
    f.fitted = f.slip_resistant = 1;
    Build();
    EXPECT_EQ(Find("Passschraube"), nullptr);
    EXPECT_EQ(Find("gleitfeste Verbindung"), nullptr);
    EXPECT_EQ(Find("Senkschraube"), nullptr);
    EXPECT_NE(Find("Edelstahl"), nullptr);
    EXPECT_EQ(f.fitted, 0);
    EXPECT_EQ(f.slip_resistant, 0);
}

TEST_F(FastenerPage, PreloadedOnlyClampsTheClass) {
    // Grade 0 rises to 8.8, and index 8, listed after 10.9, falls back to 10.9.
    struct Case {
        int grade, after;
    } cases[] = {{0, BOLT_GRADE_8_8}, {BOLT_GRADE_10_9, BOLT_GRADE_10_9}, {8, BOLT_GRADE_10_9}};
    for (const Case &c : cases) {
        Set_Default_Fastener(&f);
        f.grade_index = c.grade;
        f.hv = 0;
        Build(FASTENER_PAGE_PRELOADED_ONLY);
        EXPECT_EQ(f.grade_index, c.after);
        EXPECT_EQ(f.hv, 1);
    }
    // Strengths typed by the user are raised to the 8.8 values, 800 and 0.8 * 800 = 640, although
    // the class still stands at 10.9 from the last case.
    f.user_strengths = 1;
    f.f_yb = 300.0;
    f.f_ub = 400.0;
    Build(FASTENER_PAGE_PRELOADED_ONLY);
    EXPECT_DOUBLE_EQ(f.f_yb, 640.0);
    EXPECT_DOUBLE_EQ(f.f_ub, 800.0);
}

TEST_F(FastenerPage, RivetAndPinRows) {
    f.kind = FASTENER_RIVET;
    f.material_index = 0;
    Build();
    EXPECT_NE(Find("Nietlochdurchmesser"), nullptr);
    EXPECT_EQ(Find("s. NA-DE")->x, 225);
    EXPECT_EQ(Find("Festigkeitsklasse"), nullptr);
    f.kind = FASTENER_PIN;
    f.material_index = 2;
    int y = Build();
    EXPECT_NE(Find("Stahlsorte"), nullptr);
    EXPECT_NE(Find("Bolzen austauschbar"), nullptr);
    EXPECT_GT(y, 10 + 4 * 22);
}

TEST_F(FastenerPage, NextYNeverAboveStartAndEntriesBracketThePage) {
    int y = Build(0, 0, 0);
    EXPECT_GT(y, 10);
    EXPECT_EQ(Sheet_Fields.state[0], 0);
    EXPECT_EQ(Sheet_Fields.state[Sheet_Fields.current], 0);
}

// The page continues 98 below the start, at 198. The last text, at 176, sits one row of 22 above
// that.
TEST_F(FastenerPage, FourBoltRowNote) {
    int y = 100;
    EXPECT_EQ(Add_Four_Bolt_Row_Note(slot, 5, &y, 22, Screen_Colours.blue), 100 + 22 + 18 + 22 + 36);
    EXPECT_EQ(Find("zwei Schrauben je Schraubenreihe beschrieben.")->y, 118);
    EXPECT_EQ(Find("Randbedingungen durchgeführt.")->y, 140 + 36);
}

} // namespace

namespace {

// Each entry of the size, class and rivet lists keeps its own text: the M20 10.9 bolt shows
// "M20" and "10.9", not the last entry of each list.
TEST_F(FastenerPage, ListEntriesShowTheirOwnTexts) {
    Build();
    struct Case {
        const int *bound;
        int index;
        const char *first, *chosen, *last;
    } cases[] = {{&f.size_index, 6, "M5", "M20", "M36"}, {&f.grade_index, 6, "4.6", "10.9", "80"}};
    for (const Case &c : cases) {
        View_Item *drop = nullptr;
        for (View_Item *item : Items(KIND_DROP_DOWN))
            if (item->value == c.bound)
                drop = item;
        ASSERT_NE(drop, nullptr) << c.chosen;
        // target is untyped, and extra holds the number of entries, so extra - 1 is the last one.
        const Drop_Down_Entry *entries = (const Drop_Down_Entry *)drop->target;
        EXPECT_EQ(*drop->value, c.index);
        EXPECT_STREQ(entries[0].text, c.first);
        EXPECT_STREQ(entries[c.index].text, c.chosen);
        EXPECT_STREQ(entries[drop->extra - 1].text, c.last);
    }
    // The new build replaces the items, so the rivet list has to be looked up again.
    f.kind = FASTENER_RIVET;
    Build();
    View_Item *rivets = nullptr;
    for (View_Item *item : Items(KIND_DROP_DOWN))
        if (item->value == &f.material_index)
            rivets = item;
    ASSERT_NE(rivets, nullptr);
    const Drop_Down_Entry *entries = (const Drop_Down_Entry *)rivets->target;
    EXPECT_STREQ(entries[0].text, "USt 36 "); // as the table pads them
    EXPECT_STREQ(entries[1].text, "RSt 38 ");
}

} // namespace
