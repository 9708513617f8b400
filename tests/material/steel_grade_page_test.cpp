// Steel-grade page: the rows and their places, the enable entries, the choice lists and
// their colours, the band form and the one-pair form.
#include "material/steel_grade_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/text_stream.h"
#include "material/ec3_grades.h"
#include "material/steel_material.h"
#include "platform/ruvowin.h"
#include "widgets/dialog_helpers.h"
#include "widgets/screen_colours.h"
#include "widgets/view_area.h"
#include "widgets/view_internal.h"

namespace {

// Gives each test a sheet with one view area and an EC3 material of grade 2 with user values.
// Build lays the page out again; Items and Text then search the view's item list, so the tests
// compare positions, colours and pointers of the placed items.
struct Page : ::testing::Test {
    int slot = -1;
    Steel_Material m;
    void SetUp() override {
        Init_Grafik_Mode();
        Init_Prop_Sheets();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "Test", 50, 1);
        slot = Create_Scrollable_View_Area(0, 0, 800, 700, 0, 1);
        // Initialising rewrites the whole record, so it has to come before the assignments. Only
        // the first band's pair is given here; tests that need the other two bands set them.
        Init_Steel_Material(&m);
        m.kind = MATERIAL_KIND_EC3;
        m.grade = 2;
        m.user_values = 1;
        m.fy_40 = 355;
        m.fu_40 = 490;
        m.fy = 355;
        m.fu = 490;
        m.E = 210000;
        m.beta_w = 0.9;
    }
    void TearDown() override { Release_View_Area(slot); }
    // Lays the page out from y = 30 and returns the y below its last row. The view and the field
    // table are emptied first, because items and enable entries would otherwise add up from one
    // build to the next and the tests' counts and indexes would shift.
    int Build(int editable = 1, int flags = 0x86, int bands = 0) {
        Clear_View_Area(slot);
        Reset_Sheet_Field_Table();
        int y = 30;
        int *result = bands ? Edit_Steel_Grade_Page_With_Bands(&m, slot, 10, &y, 22, 8, 0, editable,
                                                               Screen_Colours.black, flags)
                            : Edit_Steel_Grade_Page(&m, slot, 10, &y, 22, 8, 0, editable,
                                                    Screen_Colours.black, flags);
        EXPECT_EQ(result, &y);
        return y;
    }
    std::vector<View_Item *> Items(unsigned kind) {
        std::vector<View_Item *> found;
        for (View_Item *item = _View_Area_Slot(slot)->first; item; item = item->next)
            if (item->kind == kind)
                found.push_back(item);
        return found;
    }
    // The match is exact and the first one wins, so a label that occurs more than once yields the
    // item that stands first in the list; without a match the result is null.
    View_Item *Text(const char *text) {
        for (View_Item *item : Items(KIND_TEXT))
            if (strcmp(item->text, text) == 0)
                return item;
        return nullptr;
    }
    // Copies the first n enable entries. n is not checked against the table; Sheet_Fields.current
    // is the index of the last used entry, so n = current + 1 takes them all.
    std::vector<int> Entries(int n) {
        return std::vector<int>(Sheet_Fields.state, Sheet_Fields.state + n);
    }
};

TEST_F(Page, OnePairRowsAndOptionalRows) {
    // Values that are plainly not strengths: the one-pair form has to replace both by 355 from
    // fy_40.
    m.fy_80 = m.fy_over_80 = 1;
    // Seven rows of 22 pixels from y = 30: 30 + 7 x 22 = 184.
    EXPECT_EQ(Build(), 184);
    EXPECT_EQ(Sheet_Fields.current, 4);
    // Entry 1 belongs to the drop-down. It is 0 here because user values are on, which leaves the
    // grade without a choice.
    EXPECT_EQ(Entries(5), (std::vector<int>{1, 0, 1, 1, 1}));
    std::vector<View_Item *> choice = Items(KIND_DROP_DOWN);
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0]->x, 90);
    EXPECT_EQ(choice[0]->y, 30);
    EXPECT_EQ(choice[0]->extra, 26);
    EXPECT_EQ(choice[0]->colour, 12); // width in characters
    EXPECT_EQ(choice[0]->enabled, &Sheet_Fields.state[1]);
    ASSERT_EQ(Items(KIND_CHECK).size(), 1u);
    EXPECT_EQ(Items(KIND_CHECK)[0]->x, 252);
    EXPECT_EQ(Text("Kennung")->y, 52);

    struct Row {
        const char *label;
        int y;
    } rows[] = {{"char. Streckgrenze", 74},
                {"char. Zugfestigkeit", 96},
                {"E-Modul", 118},
                {"Korrelationsbeiwert", 140},
                {"Temperaturkoeffizient", 162}};
    for (const Row &r : rows) {
        ASSERT_NE(Text(r.label), nullptr) << r.label;
        EXPECT_EQ(Text(r.label)->y, r.y);
        EXPECT_EQ(Text(r.label)->x, 30);
    }
    EXPECT_EQ(Text("y")->x, 161);
    EXPECT_EQ(Text("y")->y, 76); // the subscript two pixels lower
    EXPECT_EQ(Text("f")->x, 155);
    EXPECT_EQ(Text("-5")->x, 268);
    EXPECT_EQ(Text("-5")->y, 156);
    EXPECT_EQ(Text("10   1/K")->colour, Screen_Colours.grey_160);
    std::vector<View_Item *> fields = Items(KIND_NUMBER);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0]->x, 190);
    EXPECT_EQ(fields[0]->number, &m.fy_40);
    EXPECT_EQ(fields[1]->number, &m.fu_40);
    EXPECT_EQ(fields[2]->x, 174); // E
    EXPECT_EQ(fields[3]->on_change, Clamp_To_Unit_Range);
    // One pair: every band and the derived values hold the first band's pair.
    EXPECT_EQ(m.fy_80, 355);
    EXPECT_EQ(m.fy_over_80, 355);
    EXPECT_EQ(m.fy, 355);
    EXPECT_EQ(m.fu_over_80, 490);
    EXPECT_EQ(m.fu, 490);
    EXPECT_NE(fields[1]->colour, Screen_Colours.red);
    // The warning colour follows the derived values of the last preparation.
    m.fy = 600;
    // While the page is laid out fy is still 600, so fu = 490 lies below it and turns red; the
    // preparation in the same call then brings fy back to 355 from fy_40.
    Build();
    EXPECT_EQ(Items(KIND_NUMBER)[1]->colour, Screen_Colours.red);
    EXPECT_EQ(m.fy, 355);
}

// Every number field of the page, typed beyond what the material's reader takes, holds the
// value to it as the widget's edit hands it over: the material written then reads back.
// Before, the strengths, E and alpha_T were held to 0 or more only ("999999" fits a field of
// six places), and "nan" stayed in every field.
TEST_F(Page, FieldsHoldWhatTheReaderTakes) {
    // The last entry matters because a comparison with NAN is false: a clamp made only of
    // less-than and greater-than tests would let it through.
    const double typed[] = {99999.0, 1.0e7, 1.0e300, HUGE_VAL, -5.0, NAN};
    for (int bands : {0, 1}) {
        Build(1, 0x86, bands);
        const size_t count = Items(KIND_NUMBER).size();
        // Three bands with two strengths each plus E, the correlation factor and the temperature
        // coefficient give 9 fields; one pair plus the same three gives 5.
        ASSERT_EQ(count, bands ? 9u : 5u);
        for (size_t field = 0; field < count; field++) {
            for (double value : typed) {
                // Kept so that the record can be put back at the end of the pass; otherwise one
                // field's clamped value would carry over into the check of the next.
                Steel_Material edited = m;
                Build(1, 0x86, bands);
                View_Item *item = Items(KIND_NUMBER)[field];
                *item->number = value;
                ASSERT_NE(item->on_change, nullptr);
                item->on_change(0, item->number);
                std::string text;
                {
                    char *buffer = nullptr;
                    size_t size = 0;
                    FILE *out = open_memstream(&buffer, &size);
                    ASSERT_NE(out, nullptr);
                    EXPECT_EQ(Write_Steel_Material(out, &m), 0);
                    // The buffer and size of open_memstream are valid only after a flush or close,
                    // so the stream is closed before the text is taken. The buffer then belongs to
                    // the caller, who frees it.
                    fclose(out);
                    text.assign(buffer, size);
                    free(buffer);
                }
                FILE *in = fmemopen(text.data(), text.size(), "r");
                ASSERT_NE(in, nullptr);
                Steel_Material read;
                Init_Steel_Material(&read);
                // The kind is not part of the written text, so the reader has to be given it
                // beforehand.
                read.kind = m.kind;
                Read_Reason reason;
                EXPECT_EQ(Read_Steel_Material_Reporting(in, &read, &reason), 0)
                    << "field " << field << " typed " << value << ": " << reason.english;
                fclose(in);
                m = edited;
            }
        }
    }
}

TEST_F(Page, WithoutUserValuesTheGradeIsChosen) {
    m.user_values = 0;
    // Only the grade row and the Kennung row are left: 30 + 2 x 22 = 74.
    EXPECT_EQ(Build(), 74);
    EXPECT_EQ(Entries(4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(Sheet_Fields.current, 3);
    EXPECT_EQ(Text("E-Modul"), nullptr);
    EXPECT_TRUE(Items(KIND_NUMBER).empty());
    m.grade = 28; // a stainless steel the list does not offer
    // The list holds grades 0 to 25. For 28 the page writes 0 back into the material itself
    // instead of only showing another entry.
    Build();
    EXPECT_EQ(m.grade, 0);
}

TEST_F(Page, BandsOfThePlateThickness) {
    m.fy_80 = 335;
    m.fu_80 = 470;
    m.fy_over_80 = 355;
    m.fu_over_80 = 355.0005; // within the margin: not red
    // Two rows reach 74, three bands of 42 pixels (22 + 20) reach 200, and three rows of 22 reach
    // 266.
    EXPECT_EQ(Build(1, 0x86, 1), 266);
    EXPECT_EQ(Steel_Grade_Band_Switch, 0);
    const char *notes[] = {"für Blechdicke max t \xF3 40 mm",
                           "für Blechdicke 40 mm < max t \xF3 80 mm",
                           "für Blechdicke max t > 80 mm"};
    const int note_y[] = {108, 150, 192};
    for (int band = 0; band < 3; band++) {
        ASSERT_NE(Text(notes[band]), nullptr);
        EXPECT_EQ(Text(notes[band])->y, note_y[band]);
        EXPECT_EQ(Text(notes[band])->colour, Screen_Colours.blue);
    }
    EXPECT_EQ(Text("y,80")->y, 118);
    EXPECT_EQ(Text("u,\xEC")->y, 182);
    EXPECT_EQ(Text("E-Modul")->y, 200);
    std::vector<View_Item *> fields = Items(KIND_NUMBER);
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[5]->number, &m.fu_over_80);
    EXPECT_NE(fields[5]->colour, Screen_Colours.red);
    EXPECT_EQ(m.fy_80, 335); // the bands keep their own values
    // Just below fy_80 = 335, so the second band's fu, the fourth field, turns red.
    m.fu_80 = 334.9;
    Build(1, 0, 1);
    EXPECT_EQ(Items(KIND_NUMBER)[3]->colour, Screen_Colours.red);
    // Aluminium has one pair even in the band form.
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.grade = 3;
    Build(1, 0, 1);
    EXPECT_EQ(Items(KIND_NUMBER).size(), 2u);
}

TEST_F(Page, NotEditableIsGreyAndReadOnly) {
    EXPECT_EQ(Build(0), 184);
    EXPECT_EQ(Entries(5), (std::vector<int>{0, 0, 0, 0, 0}));
    const Drop_Down_Entry *list = (const Drop_Down_Entry *)Items(KIND_DROP_DOWN)[0]->target;
    for (int i = 0; i < 26; i++)
        EXPECT_EQ(list[i].colour, Screen_Colours.silver);
    EXPECT_EQ(Text("Stahlsorte")->colour, Screen_Colours.silver);
    EXPECT_EQ(Text("Kennung")->colour, Screen_Colours.silver);
    EXPECT_EQ(Items(KIND_CHECK)[0]->colour, Screen_Colours.silver);
    EXPECT_EQ(Text("char. Streckgrenze")->colour, Screen_Colours.grey);
    EXPECT_EQ(Items(KIND_NUMBER)[0]->colour, Screen_Colours.grey);
    EXPECT_EQ(Text("N/mm\xFD")->colour, Screen_Colours.silver);
}

TEST_F(Page, ChoiceListsOfTheThreeKinds) {
    Build();
    const Drop_Down_Entry *ec = (const Drop_Down_Entry *)Items(KIND_DROP_DOWN)[0]->target;
    EXPECT_STREQ(ec[0].text, "S235           ");
    EXPECT_STREQ(ec[25].text, "S460 MH/MLH    ");
    for (int id = 0; id < 26; id++) {
        bool brown = (id >= 4 && id <= 7) || (id >= 12 && id <= 14) || (id >= 18 && id <= 21);
        EXPECT_EQ(ec[id].colour, brown ? Screen_Colours.brown : Screen_Colours.green) << id;
    }

    Fill_Grade_Name_Matrix();
    m.kind = MATERIAL_KIND_LIBRARY;
    m.grade = 3;
    Build();
    std::vector<View_Item *> choice = Items(KIND_DROP_DOWN);
    // Nine grades in three groups with a separator at 3 and at 7: 3 + 1 + 3 + 1 + 3 = 11.
    EXPECT_EQ(choice[0]->extra, 11);
    EXPECT_EQ(m.grade, 3); // a separator can be chosen
    const Drop_Down_Entry *table = (const Drop_Down_Entry *)choice[0]->target;
    EXPECT_STREQ(table[0].text, "S235 (St37)");
    EXPECT_STREQ(table[3].text, "---");
    EXPECT_STREQ(table[10].text, "S460 M/ML");
    const int colours[] = {0, 0, 0, 2, 1, 1, 1, 2, 0, 0, 0}; // green, brown, red
    for (int i = 0; i < 11; i++)
        EXPECT_EQ(table[i].colour, colours[i] == 0   ? Screen_Colours.green
                                   : colours[i] == 1 ? Screen_Colours.brown
                                                     : Screen_Colours.red)
            << i;

    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.grade = 96;
    Build();
    choice = Items(KIND_DROP_DOWN);
    EXPECT_EQ(choice[0]->extra, 97);
    EXPECT_EQ(choice[0]->colour, 16);
    // The aluminium choice is 16 characters wide instead of 12, which moves the check box from 252
    // to 275.
    EXPECT_EQ(Items(KIND_CHECK)[0]->x, 275);
    ASSERT_NE(Text("Legierung"), nullptr);
    ASSERT_NE(Text("0,2%-Dehngrenze"), nullptr);
    EXPECT_EQ(Text("o")->x, 161);
    const Drop_Down_Entry *alu = (const Drop_Down_Entry *)choice[0]->target;
    EXPECT_EQ(alu[0].colour, Screen_Colours.green);
    EXPECT_EQ(alu[54].colour, Screen_Colours.brown);
    EXPECT_EQ(alu[55].colour, Screen_Colours.green);
    EXPECT_EQ(alu[94].colour, Screen_Colours.brown);

    m.kind = 7; // no list, no choice field
    Build();
    EXPECT_TRUE(Items(KIND_DROP_DOWN).empty());
}

} // namespace
