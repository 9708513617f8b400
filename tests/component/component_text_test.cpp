// The text form of every component written from its defaults, read, written again and
// read once more: the second and third texts are byte-identical (the first one may
// differ where a reader derives values, e.g. the material strengths).
#include <gtest/gtest.h>

#include <string>

#include "component/beam_components.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/end_plate.h"
#include "component/flange_cleat.h"
#include "component/haunched_beam.h"
#include "component/plate_bolt_components.h"
#include "component/thermal_layer.h"
#include "component/weld_component.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

// Checks the text form of component records through their free functions for initialising, default
// setting, copying, writing and reading. The fixture holds two templates that take these functions
// as arguments, so one procedure serves many record types; the tests below only list the
// combinations. Records are compared through the text they write rather than field by field, so a
// field that the writer leaves out goes unnoticed. The name passed along serves only to identify
// the component in a failure message.
class Component_Text_Test : public Component_Fixture {
  protected:
    // gtest builds a new fixture for each test, so this member exists before the first record is
    // set up and lasts until the test body has ended.
    test_files::Shipped_Profile_Tables tables;

    // Only Record has to be named by the caller; the function types are deduced. A failed ASSERT
    // returns from this helper alone, so the test goes on with the next component.
    template <typename Record, typename Defaults, typename Init, typename Write, typename Read>
    void Round_Trip(const char *name, Defaults defaults, Init init, Write write, Read read) {
        // Static records keep their contents between calls of the same instantiation, which is why
        // each one is initialised before use.
        static Record r, once, twice;
        init(&r);
        defaults(&r);
        init(&once);
        init(&twice);
        std::string first =
            test_files::Written([&](FILE *f) { EXPECT_EQ(0, write(f, &r)) << name; });
        {
            test_files::Text_Stream in(first);
            ASSERT_EQ(0, read(in.file, &once)) << name;
        }
        // The comparison starts from this text: values derived while reading the first one are
        // already in it, so another read and write must change nothing.
        std::string second = test_files::Written([&](FILE *f) { write(f, &once); });
        {
            test_files::Text_Stream in(second);
            ASSERT_EQ(0, read(in.file, &twice)) << name;
        }
        EXPECT_EQ(second, test_files::Written([&](FILE *f) { write(f, &twice); })) << name;
        // A text cut in the middle is a short read.
        test_files::Text_Stream cut(second.substr(0, second.size() / 2));
        // A separate target keeps whatever the short read stores before failing away from the
        // compared records.
        static Record broken;
        init(&broken);
        EXPECT_EQ(1, read(cut.file, &broken)) << name;
    }

    // A copy from no record leaves the target as freshly initialised; a stored version 0
    // reads nothing more, succeeds and leaves the record as it was (not for a record whose
    // first format was version 0, zero_is_empty 0).
    template <typename Record, typename Defaults, typename Init, typename Copy, typename Write,
              typename Read>
    void Null_Copy_And_Version_Zero(const char *name, Defaults defaults, Init init, Copy copy,
                                    Write write, Read read, int zero_is_empty = 1) {
        // The version 0 read must come before the null copy: only on a record filled with defaults
        // can "left as it was" be told from "reset".
        static Record fresh, dirty;
        init(&fresh);
        init(&dirty);
        defaults(&dirty);
        std::string filled = test_files::Written([&](FILE *f) { write(f, &dirty); });
        if (zero_is_empty) {
            test_files::Text_Stream zero(" 0\n");
            EXPECT_EQ(0, read(zero.file, &dirty)) << name;
        }
        // With zero_is_empty 0 nothing was read in between, so this only shows that writing twice
        // gives the same text.
        EXPECT_EQ(filled, test_files::Written([&](FILE *f) { write(f, &dirty); })) << name;
        copy(nullptr, &dirty);
        EXPECT_EQ(test_files::Written([&](FILE *f) { write(f, &fresh); }),
                  test_files::Written([&](FILE *f) { write(f, &dirty); }))
            << name;
    }
};

// The end plate and the haunched beam are not listed here; their own tests make the round trip.
TEST_F(Component_Text_Test, EveryComponentReadsBackWhatItWrote) {
    Round_Trip<Flange_Cleat_Bending_Record>("Gk 6", Set_Flange_Cleat_Bending_Defaults,
                                            Init_Flange_Cleat_Bending, Write_Flange_Cleat_Bending,
                                            Read_Flange_Cleat_Bending);
    Round_Trip<Beam_Web_Tension_Record>("Gk 8", Set_Beam_Web_Tension_Defaults,
                                        Init_Beam_Web_Tension, Write_Beam_Web_Tension,
                                        Read_Beam_Web_Tension);
    Round_Trip<Plate_Tension_Compression_Record>(
        "Gk 9", Set_Plate_Tension_Compression_Defaults, Init_Plate_Tension_Compression,
        Write_Plate_Tension_Compression, Read_Plate_Tension_Compression);
    Round_Trip<Bolts_Tension_Record>("Gk 10", Set_Bolts_Tension_Defaults, Init_Bolts_Tension,
                                     Write_Bolts_Tension, Read_Bolts_Tension);
    Round_Trip<Bolts_Shear_Record>("Gk 11", Set_Bolts_Shear_Defaults, Init_Bolts_Shear,
                                   Write_Bolts_Shear, Read_Bolts_Shear);
    Round_Trip<Plate_Bearing_Record>("Gk 12", Set_Plate_Bearing_Defaults, Init_Plate_Bearing,
                                     Write_Plate_Bearing, Read_Plate_Bearing);
    Round_Trip<Thermal_Layer_Record>("Gk 15", Set_Thermal_Layer_Defaults, Init_Thermal_Layer,
                                     Write_Thermal_Layer, Read_Thermal_Layer);
    Round_Trip<Weld_Component_Record>("Gk 19", Set_Weld_Component_Defaults, Init_Weld_Component,
                                      Write_Weld_Component, Read_Weld_Component);
}

TEST_F(Component_Text_Test, NullCopyAndVersionZero) {
// Pastes the stem into the record type and its five functions: Bolts_Shear gives
// Bolts_Shear_Record, Set_Bolts_Shear_Defaults, Init_Bolts_Shear and so on. __VA_OPT__ adds the
// comma only if a further argument follows, so zero_is_empty otherwise keeps its default of 1.
#define COMPONENT_CASE(name, stem, ...)                                                            \
    Null_Copy_And_Version_Zero<stem##_Record>(name, Set_##stem##_Defaults, Init_##stem,            \
                                              Copy_##stem, Write_##stem,                           \
                                              Read_##stem __VA_OPT__(, ) __VA_ARGS__)
    COMPONENT_CASE("Gk 1", Column_Web_Panel_Shear);
    COMPONENT_CASE("Gk 2", Column_Web_Compression);
    COMPONENT_CASE("Gk 3", Column_Web_Tension);
    COMPONENT_CASE("Gk 4", Column_Flange_Bending);
    COMPONENT_CASE("Gk 5", End_Plate_Bending);
    COMPONENT_CASE("Gk 6", Flange_Cleat_Bending);
    COMPONENT_CASE("Gk 7", Beam_Flange_Web_Compression);
    COMPONENT_CASE("Gk 8", Beam_Web_Tension);
    COMPONENT_CASE("Gk 9", Plate_Tension_Compression);
    COMPONENT_CASE("Gk 10", Bolts_Tension);
    COMPONENT_CASE("Gk 11", Bolts_Shear);
    COMPONENT_CASE("Gk 12", Plate_Bearing);
    COMPONENT_CASE("Gk 15", Thermal_Layer, 0); // version 0 holds all but a_p
    COMPONENT_CASE("Gk 19", Weld_Component);
    COMPONENT_CASE("Gk 20", Haunched_Beam);
#undef COMPONENT_CASE
}
