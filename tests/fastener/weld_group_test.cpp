// Weld groups: the lines of the profile types, the section values, the distribution of
// the design forces, the stresses at the end points, the weld checks and the report.
// The golden list of the HE400A example lives in tests/fastener/data (code page 850).
#include "fastener/weld_group.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "fastener/weld.h"
#include "fastener_fixture.h"
#include "profile/profile_prepare.h"
#include "tests/support/profile_tables.h"

namespace {

using test_files::Expect_Golden;

class WeldGroup : public Fastener_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
    Weld_Group_Check g{};

    void SetUp() override {
        Fastener_Fixture::SetUp();
        Init_Weld_Group_Check(&g);
    }

    std::string Checked(int level, int expected, int limits = 1, int sketch = 0, int detail = 1) {
        return Listed([&](FILE *list) {
            EXPECT_EQ(expected, Check_Weld_Group(&g, list, level, limits, sketch, detail));
        });
    }
};

TEST_F(WeldGroup, Dump) {
    ASSERT_EQ(0, Init_Weld_Group_Check_Example(&g));
    std::string text = Checked(2, 0, 1, 1, 1);
    test_files::Write_File("/tmp/wg_example.oli", text);
}

} // namespace
