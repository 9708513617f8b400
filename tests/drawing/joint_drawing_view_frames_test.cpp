// The views under the elevation and the width the scale decision takes for them: at a scale
// given, every view's block as the list holds it (its left margin and its window at that
// scale) is the frame the decision reads, view for view, and the decision's width is how far
// the written blocks reach with the room their rows keep after them. Joints: the column
// example (end plate), the splice example, a welded beam ("Details" view), a welded splice
// with its intermediate plate, flange angles (two views side by side), an F21 corner with an
// end-plate splice in the beam and a bolted cover-plate splice (a row of plate views).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/application_numbers.h"
#include "drawing/joint_drawing_internal.h"
#include "joint/joint_text.h"
#include "tests/drawing/joint_figures_support.h"
#include "tests/jointcheck/splice_fixture.h"
#include "tests/support/profile_tables.h"

using namespace figures;

namespace {

// A block as the list holds it: the left margin in effect (cm) and its window (sheet cm).
struct Written_Block {
    double left, x1, x2, y1, y2;
};

// The graphic blocks of a list after the first (the elevation's), in the order written.
std::vector<Written_Block> Blocks_Under_The_Elevation(const std::string &list) {
    std::vector<Written_Block> blocks;
    double left = 0.0;
    bool elevation = true;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(at, end - at);
        double l = 0, right = 0;
        int mode = 0;
        if (sscanf(line.c_str(), "#OLI setMarginsCM %d %lf %lf", &mode, &l, &right) == 3 &&
            mode == 1) {
            left = l;
        } else if (line == "#SHOWGRAFIC") {
            // Two caption groups, the end of the captions, then the window.
            size_t window = end + 1;
            for (int i = 0; i < 3 && window < list.size(); i++)
                window = list.find('\n', window) + 1;
            Written_Block b{left, 0, 0, 0, 0};
            EXPECT_EQ(4,
                      sscanf(list.c_str() + window, "%lf %lf %lf %lf", &b.x1, &b.x2, &b.y1, &b.y2))
                << list.substr(at, 120);
            if (!elevation)
                blocks.push_back(b);
            elevation = false;
        }
        at = end + 1;
    }
    return blocks;
}

struct Joint_Case {
    const char *name;
    int program; // the application number the joint is read as
    std::function<void(Joint_Record *)> build;
};

void Read_Fixture(Joint_Record *joint, const char *file) {
    test_files::Text_Stream stream(
        test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + file));
    ASSERT_EQ(0, Read_Joint_Record(stream.file, joint));
}

std::function<void(Joint_Record *)> Fixture(const char *file) {
    return [file](Joint_Record *joint) { Read_Fixture(joint, file); };
}

void Cover_Splice(Joint_Record *joint) {
    splice_test::Set_Splice_Joint(joint, splice_test::HEB260());
    ASSERT_EQ(0, splice_test::Derive_Splice(&joint->geometry));
    for (Beam_Side_Data &s : joint->geometry.side)
        s.member.joint_profile = s.member.profile;
}

const Joint_Case Joints[] = {
    {"column_example.joint", 0, Fixture("column_example.joint")},
    {"splice_example.joint", 0, Fixture("splice_example.joint")},
    {"welded_ribs.joint", 0, Fixture("welded_ribs.joint")},
    {"welded_splice_gap_plate.joint", 0, Fixture("welded_splice_gap_plate.joint")},
    {"flange_angles.joint", 0, Fixture("flange_angles.joint")},
    {"F21_end_plate_in_beam.joint", Frame_Corner_Application_Number,
     Fixture("F21_end_plate_in_beam.joint")},
    {"cover splice HEB 260", Cover_Plate_Application_Number, Cover_Splice},
};

// The frames the decision reads for the right-hand side's views at 1:n (as _Decide_Scale
// derives the drawing: a list open, the views asked for) and its width.
int Decided_Frames(const Joint_Record *joint, double n, int detail, View_Frame *frames,
                   double *width) {
    int count = 0;
    test_files::Written([&](FILE *list) {
        Drawing_Geometry geo{};
        int profile_side = 0;
        ASSERT_EQ(0, _Derive_Joint_Drawing(joint, JOINT_SIDE_RIGHT, &geo, &profile_side));
        geo.stream = list;
        geo.detail = detail;
        geo.scale_given = true;
        count = _Views_Row_Frames(&geo, 0, 10 * n, frames);
        *width = _Views_Width_At(&geo, n);
    });
    return count;
}

TEST(ViewFrames, TheWidthDecidedIsTheWidthOfTheBlocksWritten) {
    test_files::Shipped_Profile_Tables tables;
    int kinds_of_row[4] = {}; // rows of 1, 2 and 3 views, views with room after them
    for (const Joint_Case &c : Joints) {
        SCOPED_TRACE(c.name);
        test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                                 std::to_string(c.program)};
        Joint_Record joint = {};
        Init_Joint(&joint);
        c.build(&joint);
        for (int detail : {1, 2}) {
            for (double n : {2.5, 5.0, 10.0, 20.0}) {
                SCOPED_TRACE(testing::Message() << "detail " << detail << ", 1:" << n);
                const std::string list = test_files::Written([&](FILE *f) {
                    Draw_Joint_Sketch(&joint, JOINT_SIDE_RIGHT, nullptr, n, 0, f, detail, 0);
                });
                const std::vector<Written_Block> blocks = Blocks_Under_The_Elevation(list);
                View_Frame frames[Row_View_Count];
                double width = -1;
                const int count = Decided_Frames(&joint, n, detail, frames, &width);
                ASSERT_EQ((int)blocks.size(), count);
                ASSERT_GT(count, 0);
                kinds_of_row[std::min(count, 3) - 1]++;
                // View for view: the block stands where its frame says, its window is the
                // frame's at 1:n (the list writes margins to 3 places, windows to 6).
                double reach = 0.0;
                for (int i = 0; i < count; i++) {
                    SCOPED_TRACE(i);
                    const View_Frame &f = frames[i];
                    const Written_Block &b = blocks[i];
                    EXPECT_DOUBLE_EQ(f.k, 0.1 / n);
                    EXPECT_NEAR(b.left, f.left, 6e-4);
                    EXPECT_NEAR(b.x1, f.x1 * f.k, 2e-6);
                    EXPECT_NEAR(b.x2, f.x2 * f.k, 2e-6);
                    EXPECT_NEAR(b.y1, f.y1 * f.k, 2e-6);
                    EXPECT_NEAR(b.y2, f.y2 * f.k, 2e-6);
                    reach = std::max(reach, b.left + (b.x2 - b.x1) + f.gap);
                    kinds_of_row[3] += f.gap > 0.0;
                }
                // The page-fit check reads the row as far as the list draws it.
                EXPECT_NEAR(width, reach, 1e-3);
            }
        }
        Release_Joint(&joint);
    }
    // The joints give rows of one view, of two and three side by side, and views that keep a
    // room after them in their rows.
    for (int kind = 0; kind < 4; kind++)
        EXPECT_GT(kinds_of_row[kind], 0) << kind;
}

} // namespace
