/*
 * Checks the text that Print_Load_Table writes for a joint's load combinations, by searching it
 * for expected fragments. A test sizes the load table, fills single values through Records(), then
 * captures the output with Printed(). Up to four combinations are expected as running lines, five
 * or more as a #SHOWTABLE block. Values go in as N and Nmm and are expected as kN and kNm.
 */
#include "joint/joint_load_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "joint/load_case_result.h"
#include "oli/paragraph.h"
#include "tests/support/test_files.h"

namespace {

class LoadPrint : public ::testing::Test {
  protected:
    Joint_Record joint = {};
    std::vector<Load_Case_Summary> results;

    void SetUp() override { Init_Joint(&joint); }
    void TearDown() override { Release_Joint(&joint); }

    // The table's kind decides which array is in use; kinds other than 1 and 2, such as the 4 used
    // below, fall to the system-axis array. Call it again after each Resize instead of keeping the
    // pointer.
    Load_Record *Records() {
        switch (joint.loads.kind) {
        case 1:
            return joint.loads.node_loads;
        case 2:
            return joint.loads.face_loads_ec3;
        default:
            return joint.loads.face_loads_system;
        }
    }
    void Resize(int count, int kind) { Resize_Load_Table(&joint.loads, count, kind); }
    // Closing with nullptr and resetting the format first keeps paragraph state from an earlier
    // print out of this capture. The second close runs inside the callback, while the list file is
    // still at hand, so that a paragraph left open by the print ends up in the returned text.
    std::string Printed(int detail = 1) {
        Close_Oli_Paragraph(nullptr);
        Reset_Oli_Paragraph_Format();
        return test_files::Written([&](FILE *list) {
            Print_Load_Table(&joint, list, detail);
            Close_Oli_Paragraph(list);
        });
    }
    static bool Has(const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(LoadPrint, NothingForASingleEmptyCombination) {
    Resize(1, 1);
    EXPECT_EQ("", Printed());
    // Passes simply by returning: a null joint must be tolerated.
    Print_Load_Table(nullptr, stdout, 1);
}

TEST_F(LoadPrint, LineFormWithNamesAndAnEmptyCombination) {
    Resize(2, 4);
    std::strcpy(Records()[0].name, "  Wind  ");
    Records()[0].values[M_b1] = 45.5e6;
    Records()[0].values[V_b1] = 120e3;
    std::strcpy(Records()[1].name, "Leer");
    const std::string text = Printed();
    EXPECT_TRUE(Has(text, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die "
                          "Systemachsen"))
        << text;
    EXPECT_TRUE(Has(text, "Lk 1")) << text;
    EXPECT_TRUE(Has(text, "Wind")) << text;
    // 45.5e6 / 1e6 gives 45.50 kNm and 120e3 / 1e3 gives 120.00 kN.
    EXPECT_TRUE(Has(text, "M╬\\b,Ed╬r = 45.50 kNm  V╬\\b,Ed╬r = 120.00 kN  ")) << text;
    // N_b1 was never set, and a zero component is left out of the line.
    EXPECT_FALSE(Has(text, "N╬\\b,Ed")) << text;
    EXPECT_TRUE(Has(text, "kos_lasten1_1")) << text;
    // Detail 3 leaves the names out.
    const std::string tabular = Printed(3);
    EXPECT_FALSE(Has(tabular, "Wind")) << tabular;
    EXPECT_TRUE(Has(tabular, "Lk 1:")) << tabular;
}

TEST_F(LoadPrint, UtilisationEndsTheBeamLineOfASplice) {
    joint.geometry.kind = JOINT_KIND_BEAM_SPLICE;
    Resize(1, 1);
    Records()[0].values[M_b1] = 100e6;
    results.assign(1, Load_Case_Summary{});
    results[0].U_max = 0.8734;
    joint.results = results.data();
    const std::string text = Printed();
    EXPECT_TRUE(Has(text, "M╬\\j,b,Ed╬r = 100.00 kNm  U = 0.873")) << text;
    // The joint only borrows the vector's buffer, so the pointer is cleared before TearDown hands
    // the joint to Release_Joint.
    joint.results = nullptr;
}

TEST_F(LoadPrint, FiveCombinationsMakeATable) {
    Resize(4, 4);
    Records()[0].values[M_b1] = 1e6;
    EXPECT_FALSE(Has(Printed(), "#SHOWTABLE"));
    Resize(5, 4);
    Records()[0].values[M_b1] = 1e6;
    Records()[0].values[V_b1] = 2e3;
    std::strcpy(Records()[2].name, " G+Q ");
    const std::string text = Printed();
    EXPECT_TRUE(Has(text, "schweissnaht_2")) << text;
    EXPECT_LT(text.find("schweissnaht_2"), text.find("#SHOWTABLE"));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 1\n")) << text;
    // Two columns: every group end at 10 x 2 + 4.5.
    EXPECT_TRUE(Has(text, "1 1 -1 -1 8\n4.4 4.6 24.5 24.5 24.5 24.5 24.5 24.5\n")) << text;
    EXPECT_TRUE(Has(text, " 1        1.00      2.00 \n")) << text;
    // A combination without values keeps its row, with dashes in place of zeros.
    EXPECT_TRUE(Has(text, " 2        ---       ---  \n")) << text;
    EXPECT_TRUE(Has(text, "  G+Q\n")) << text;
    EXPECT_TRUE(Has(text, "Vorzeichenregel der Statik")) << text;
    EXPECT_TRUE(Has(text, "#END_OF_TEXT\n")) << text;
}

TEST_F(LoadPrint, LongTablesGetTheWideningAddition) {
    Resize(21, 1);
    Records()[0].values[N_b1] = 1e3;
    EXPECT_TRUE(Has(Printed(), "1 1 -1 -1 8 0 0 0 0 0 0 0 2\n"));
    Resize(20, 1);
    Records()[0].values[N_b1] = 1e3;
    // The newline right after the 8 matters: with 20 rows the header must stop there, while 21
    // rows append further numbers.
    EXPECT_TRUE(Has(Printed(), "1 1 -1 -1 8\n"));
}

// Without "Erläuterungsskizzen" the line form has no sign-convention symbol; the table form
// keeps its own symbol beside the table.
TEST_F(LoadPrint, SketchSwitchOffLeavesOnlyTheTableSymbol) {
    joint.options.print_sketches = 0;
    Resize(3, 4);
    Records()[0].values[M_b1] = 1e6;
    std::string text = Printed();
    EXPECT_FALSE(Has(text, "kos_lasten")) << text;
    EXPECT_FALSE(Has(text, "schweissnaht_")) << text;
    Resize(5, 4);
    Records()[0].values[M_b1] = 1e6;
    text = Printed();
    EXPECT_FALSE(Has(text, "kos_lasten")) << text;
    EXPECT_TRUE(Has(text, "schweissnaht_2")) << text;
}

} // namespace
