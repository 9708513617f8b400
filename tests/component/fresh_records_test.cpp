// Fresh component records: whatever the memory held before and whatever was done to an
// earlier fresh record, a fresh record has the same bytes (padding too: the result memories
// compare records byte for byte), and its profile knows whether the catalogue manager is
// there as the process finds it at that moment, not as it found it for the first record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "component/beam_components.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "tests/component/component_fixture.h"
#include "component/end_plate.h"
#include "component/plate_bolt_components.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_record.h"
#include "tests/environment/tool_support.h"

namespace {

// One kind of record: its size, its initialisation on raw memory and where its profile's
// manager flag lies (-1: no profile).
struct Record_Kind {
    const char *name;
    size_t size;
    std::function<void(void *)> init;
    long pm_offset;
};

template <class Record> Record_Kind Kind(const char *name, void (*init)(Record *),
                                         const Profile_Record Record::*profile) {
    long offset = -1;
    if (profile) {
        static Record probe;
        offset = (const char *)&(probe.*profile).pm_available - (const char *)&probe;
    }
    return {name, sizeof(Record), [init](void *r) { init(static_cast<Record *>(r)); }, offset};
}

std::vector<Record_Kind> Kinds() {
    return {
        Kind<Column_Web_Tension_Record>("column web tension", Init_Column_Web_Tension,
                                        &Column_Web_Tension_Record::column),
        Kind<Column_Web_Compression_Record>("column web compression",
                                            Init_Column_Web_Compression,
                                            &Column_Web_Compression_Record::column),
        Kind<Column_Web_Panel_Shear_Record>("column web panel", Init_Column_Web_Panel_Shear,
                                            &Column_Web_Panel_Shear_Record::column),
        Kind<End_Plate_Bending_Record>("end plate", Init_End_Plate_Bending,
                                       &End_Plate_Bending_Record::beam),
        Kind<Beam_Flange_Web_Compression_Record>("beam flange and web",
                                                 Init_Beam_Flange_Web_Compression,
                                                 &Beam_Flange_Web_Compression_Record::beam),
        Kind<Beam_Web_Tension_Record>("beam web tension", Init_Beam_Web_Tension, nullptr),
        Kind<Plate_Bearing_Record>("plate bearing", Init_Plate_Bearing, nullptr),
        Kind<Bolts_Tension_Record>("bolts in tension", Init_Bolts_Tension, nullptr),
        Kind<Bolts_Shear_Record>("bolts in shear", Init_Bolts_Shear, nullptr),
    };
}

class FreshRecords : public Component_Fixture {};

TEST_F(FreshRecords, SameBytesWhateverCameBefore) {
    for (const Record_Kind &k : Kinds()) {
        std::vector<unsigned char> first(k.size, 0x00), second(k.size, 0xA5), third(k.size, 0x5A);
        k.init(first.data());
        // The fresh record is used and scribbled over, as a set-up does with its record.
        std::memset(first.data(), 0xFF, k.size);
        k.init(first.data());
        k.init(second.data());
        EXPECT_EQ(0, std::memcmp(first.data(), second.data(), k.size)) << k.name;
        k.init(third.data());
        EXPECT_EQ(0, std::memcmp(second.data(), third.data(), k.size)) << k.name;
        // Fresh means cleared: a record is not a copy of raw memory that happened to be zero.
        size_t set = 0;
        for (unsigned char byte : third)
            set += byte != 0;
        EXPECT_GT(set, 0u) << k.name << ": the defaults (factors switch, blank names) are set";
        EXPECT_LT(set, k.size / 2) << k.name;
    }
}

TEST_F(FreshRecords, ProfileAsksForTheManagerAtEveryRecord) {
    // Without the manager first: the first record of each kind is made in this state.
    tool_support::Tool_Environment env;
    Reset_Profile_Catalogue();
    for (const Record_Kind &k : Kinds()) {
        if (k.pm_offset < 0)
            continue;
        std::vector<unsigned char> r(k.size, 0x5A);
        k.init(r.data());
        int flag;
        std::memcpy(&flag, r.data() + k.pm_offset, sizeof flag);
        EXPECT_EQ(0, flag) << k.name << ", without the manager";
    }
    env.Program(Profile_Manager_Program, "exit 0\n");
    Reset_Profile_Catalogue(); // the process decides again, now with the manager present
    ASSERT_EQ(1, Profile_Manager_Available());
    Reset_Profile_Catalogue();
    for (const Record_Kind &k : Kinds()) {
        if (k.pm_offset < 0)
            continue;
        std::vector<unsigned char> r(k.size, 0x00);
        k.init(r.data());
        int flag;
        std::memcpy(&flag, r.data() + k.pm_offset, sizeof flag);
        EXPECT_EQ(1, flag) << k.name << ", with the manager";
    }
}

} // namespace
