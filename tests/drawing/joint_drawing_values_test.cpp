// The drawings the scale decision reads, kept as values on a value sink, against the same
// drawings printed into a list and read back: the shipped examples at their own scale and at
// the scales a decision tries, and connections of the catalogue at the column example's HE300B
// and as the beam splice example's splice. Every record the same, every number bit for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/joint_drawing.h"
#include "frame/catalogue.h"
#include "frame/joint_mapping.h"
#include "frame/position.h"
#include "joint/joint_record.h"
#include "material/nad_active.h"
#include "oli/graphic_value.h"
#include "tests/support/list_blocks.h"
#include "tests/support/test_files.h"

namespace {

class Joint_Drawing_Values : public ::testing::Test {
  protected:
    void SetUp() override { test_files::Set_Shipped_Environment(folder.Path()); }
    void TearDown() override {
        Free_Typified_Connection(&record);
        test_files::Clear_Shipped_Environment();
    }

    // The example's position (folder, stem), with the catalogue's entry id where not 0; false
    // where the catalogue has no such entry or it maps onto no joint (nothing held then).
    bool Take(const char *example, const char *stem, int id, Joint_Record *joint) {
        Free_Typified_Connection(&record);
        *joint = {};
        const std::string input =
            std::string(STAHL_SOURCE_DIR) + "/examples/" + example + "/" + stem + "_01.INP";
        test_files::Text_Stream in(test_files::Read_File(input));
        EXPECT_EQ(Read_Typified_Connection(in.file, &record), 0) << input;
        EXPECT_EQ(Read_Old_EC2_NAD(in.file), 0);
        Read_Active_NAD_Name(in.file);
        if (id) {
            EXPECT_EQ(Read_Connection_Catalogue(), 0);
            record.entry.id = id;
            if (Copy_Catalogue_Entry_By_Id(&record.entry) != 0)
                return false;
        }
        if (Map_Connection_To_Joint(&record, joint, 0) == 0)
            return true;
        Release_Joint(joint); // the mapping's start holds the joint's load table
        return false;
    }

    // The joint drawn at 1:scale (0: its own scale) into a list and onto a sink: the same
    // blocks. The count of records compared.
    size_t Expect_Same_Drawing(const Joint_Record &joint, double scale) {
        const int sides = joint.geometry.sides, detail = record.options.result_detail;
        const std::string list = test_files::Written([&](FILE *f) {
            Draw_Joint_Sketch(&joint, sides, nullptr, scale, joint.loads.kind, f, detail, 0);
        });
        Graphic_Value_Sink sink;
        EXPECT_EQ(Open_Graphic_Value_Sink(&sink), 0);
        Draw_Joint_Sketch(&joint, sides, nullptr, scale, joint.loads.kind, sink.stream, detail, 0);
        Close_Graphic_Value_Sink(&sink);
        EXPECT_EQ(sink.stray_bytes, 0);
        const ::testing::AssertionResult same = list_blocks::Same_Blocks(sink.blocks, list);
        EXPECT_TRUE(same);
        size_t records = 0;
        for (const Graphic_Block_Value &block : sink.blocks)
            records += block.records.size();
        return records;
    }

    test_files::Temp_Directory folder;
    Typified_Connection record = {};
};

TEST_F(Joint_Drawing_Values, TheExamplesDrawingsKeptAsTheListReadsThem) {
    const struct {
        const char *folder, *stem;
    } examples[] = {
        {"ih-column-joint", "POS1"}, {"beam-splice", "POS2"}, {"ih-resistances", "POS3"}};
    for (const auto &e : examples) {
        Joint_Record joint;
        ASSERT_TRUE(Take(e.folder, e.stem, 0, &joint)) << e.folder;
        for (double scale : {(double)record.options.graphics_scale, 5.0, 7.5, 10.0, 20.0, 25.0,
                             30.0, 40.0, 50.0, 100.0, 200.0}) {
            SCOPED_TRACE(std::string(e.folder) + " 1:" + std::to_string(scale));
            EXPECT_GT(Expect_Same_Drawing(joint, scale), 100u);
        }
        Release_Joint(&joint);
    }
}

// Connections of the catalogue: among them the finest and the dearest to decide, stiffened
// columns, splices with cover plates, the catalogue's last entry.
TEST_F(Joint_Drawing_Values, CatalogueConnectionsDrawingsKeptAsTheListReadsThem) {
    const int ids[] = {1, 4, 30, 57, 61, 66, 109, 145, 202, 217, 223, 227, 241, 248, 249};
    int drawn = 0;
    for (const char *host : {"column", "splice"}) {
        const bool splice = host[0] == 's';
        for (int id : ids) {
            Joint_Record joint;
            if (!Take(splice ? "beam-splice" : "ih-column-joint", splice ? "POS2" : "POS1", id,
                      &joint))
                continue;
            for (double scale : {10.0, 20.0, 50.0}) {
                SCOPED_TRACE(std::string(host) + " " + std::to_string(id) +
                             " 1:" + std::to_string(scale));
                Expect_Same_Drawing(joint, scale);
            }
            Release_Joint(&joint);
            ++drawn;
        }
    }
    EXPECT_GE(drawn, 20); // 25 of the 30 map onto a joint
}

// Catalogue entries 102 and 103 (IPEV600 IH1.1) at the column example's HE300B, chosen at 1:25
// to 1:28, where a coarser scale reads and they are drawn as chosen, "gedrängt": near its
// point, the top right "a14" has no clear place but on its own weld symbol, whose triangle
// runs through its "4" (read as another throat). It takes a place farther off where a text
// after it stands at its point instead, and that one moves: crowded still, the drawing has no
// throat struck.
TEST_F(Joint_Drawing_Values, AThroatStruckByItsOwnMarkTakesAPlaceALaterTextStandsAt) {
    for (int id : {102, 103}) {
        Joint_Record joint;
        ASSERT_TRUE(Take("ih-column-joint", "POS1", id, &joint)) << id;
        for (double scale : {25.0, 26.0, 27.0, 28.0}) {
            SCOPED_TRACE(std::to_string(id) + " 1:" + std::to_string(scale));
            char counts[512] = "";
            const int reads =
                Joint_Drawing_Reads_At(&joint, joint.geometry.sides, scale, joint.loads.kind,
                                       record.options.result_detail, counts, sizeof counts);
            EXPECT_EQ(reads, 0) << counts;
            const char *struck = strstr(counts, "struck ");
            ASSERT_NE(struck, nullptr) << counts;
            EXPECT_EQ(atoi(struck + 7), 0) << counts;
        }
        Release_Joint(&joint);
    }
}

} // namespace
