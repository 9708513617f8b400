#include "profile/profile_text.h"

#include <gtest/gtest.h>

#include "tests/support/profile_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "platform/recording.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_files.h"

namespace {

using test_files::Text_Stream;

using test_files::Written;

std::string Default_Material_Text() {
    Steel_Material steel;
    Init_Steel_Material(&steel);
    return Written([&](FILE *f) { Write_Steel_Material(f, &steel); });
}

// A welded I section with every input field set.
Profile_Record Full_Record() {
    Profile_Record rec;
    Init_Profile_Record(&rec);
    rec.kind = PROFILE_KIND_PARAMETRISED;
    rec.type = 4;
    rec.h = 310.5;
    rec.t_w = 9.25;
    rec.b_fo = 210.0;
    rec.t_fo = 14.5;
    rec.b_fu = 180.0;
    rec.t_fu = 12.0;
    rec.b_uo = 1.5;
    rec.b_uu = 2.5;
    rec.rolled = 0;
    rec.r = 0.0;
    rec.r2 = 3.0;
    rec.a_o = 5.0;
    rec.a_u = 4.5;
    rec.butt_o = 2;
    rec.butt_u = 0;
    rec.hot_formed = 1;
    rec.material.grade = 2;
    Prepare_Steel_Material(&rec.material, 0.0, nullptr, 0, nullptr);
    snprintf(rec.name, sizeof rec.name, "%-39s", "Geschw. Träger");
    return rec;
}

TEST(ProfileText, WriteReadWriteIsByteIdentical) {
    Profile_Record rec = Full_Record();
    std::string first = Written([&](FILE *f) { EXPECT_EQ(Write_Profile_Record(f, &rec), 0); });
    Text_Stream in(first);
    Profile_Record back;
    ASSERT_EQ(Read_Profile_Record(in.file, &back), 0);
    EXPECT_TRUE(Compare_Profile_Record(&rec, &back));
    EXPECT_EQ(back.b_uo, 1.5);
    EXPECT_EQ(back.hot_formed, 1);
    std::string second = Written([&](FILE *f) { Write_Profile_Record(f, &back); });
    EXPECT_EQ(first, second);
    // The name goes out as one word and the record keeps its blanks.
    EXPECT_NE(first.find(" Geschw.~Träger~~~~~~~~~~~~~~~~~~~~~~~~~\n"), std::string::npos);
    EXPECT_EQ(std::string(rec.name).substr(0, 15), "Geschw. Träger ");
    EXPECT_EQ(first.substr(0, 4), " 10\n");
}

TEST(ProfileText, FlatBarRoundTripsEqual) {
    Profile_Record flat;
    Init_Profile_Record(&flat);
    flat.type = 1;
    flat.h = 100.0;
    flat.t_w = 10.0;
    flat.rolled = 1;
    Reset_Steel_Material(&flat.material); // the reader prepares the material it reads
    std::string text = Written([&](FILE *f) { Write_Profile_Record(f, &flat); });
    Text_Stream in(text);
    Profile_Record back;
    ASSERT_EQ(Read_Profile_Record(in.file, &back), 0);
    EXPECT_TRUE(Compare_Profile_Record(&flat, &back));
}

TEST(ProfileText, BlankAndShortNamesAreWrittenAsOneFullWord) {
    Profile_Record rec;
    Init_Profile_Record(&rec);
    std::string text = Written([&](FILE *f) { Write_Profile_Record(f, &rec); });
    EXPECT_NE(text.find("\n " + std::string(39, '~') + "\n"), std::string::npos);
    Text_Stream in(text);
    Profile_Record back;
    ASSERT_EQ(Read_Profile_Record(in.file, &back), 0);
    EXPECT_EQ(std::string(back.name), std::string(39, ' '));

    // A name without its filling (as the default column carries it) still makes a
    // word of 39 characters, so the next write is the same.
    test_files::Shipped_Profile_Tables tables;
    Init_Profile_HE280A(&rec);
    std::string first = Written([&](FILE *f) { Write_Profile_Record(f, &rec); });
    EXPECT_NE(first.find("\n HE280A" + std::string(33, '~') + "\n"), std::string::npos);
    Text_Stream again(first);
    ASSERT_EQ(Read_Profile_Record(again.file, &back), 0);
    EXPECT_EQ(first, Written([&](FILE *f) { Write_Profile_Record(f, &back); }));
}

// Older versions: only the groups they hold are read, the rest keeps 0.
TEST(ProfileText, OlderVersionsKeepDefaultsForMissingGroups) {
    std::string material = Default_Material_Text();
    std::string v5 = " 5\n 0 4 300 10 200 15 200 15 1 24 0 0\n IPE~300" + std::string(32, '~') +
                     "\n" + material + " 12.5 0\n 7 8\n";
    Text_Stream in5(v5 + " 1 1\n");
    Profile_Record rec;
    ASSERT_EQ(Read_Profile_Record(in5.file, &rec), 0);
    EXPECT_EQ(rec.r2, 12.5);
    EXPECT_EQ(rec.b_uo, 7.0);
    EXPECT_EQ(rec.b_uu, 8.0);
    EXPECT_EQ(rec.butt_o, 0);
    EXPECT_EQ(rec.butt_u, 0);
    EXPECT_EQ(rec.hot_formed, 0);
    EXPECT_EQ(in5.Rest(), "\n 1 1\n"); // a version-5 group ends before them

    struct Case {
        int stored_type, read_type;
    } cases[] = {{3, 4}, {1, 1}, {2, 3}, {0, 0}};
    for (const Case &c : cases) {
        std::string v1 = " 1\n 0 " + std::to_string(c.stored_type) + " 100 10 0 0 0 0 1 0 0 0\n X" +
                         std::string(38, '~') + "\n" + material;
        Text_Stream in1(v1);
        ASSERT_EQ(Read_Profile_Record(in1.file, &rec), 0);
        EXPECT_EQ(rec.type, c.read_type) << c.stored_type;
        EXPECT_EQ(rec.r2, 0.0);
    }

    std::string v0 = " 0\n 0 3 100 10 0 0 0 0 1 0 0 0\n" + material;
    Text_Stream in0(v0);
    ASSERT_EQ(Read_Profile_Record(in0.file, &rec), 0);
    EXPECT_EQ(rec.type, 4);
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));

    // A catalogue record of those versions is not renumbered: its type comes from the
    // catalogue name, never from the stored code raised by one.
    for (const char *version : {" 0\n", " 1\n"}) {
        std::string old = std::string(version) + " 1 3 300 10 150 10 150 10 1 15 0 0\n" +
                          (version[1] == '1' ? " IPE~300" + std::string(32, '~') + "\n" : "") +
                          material;
        Text_Stream in(old);
        ASSERT_EQ(Read_Profile_Record(in.file, &rec), 0) << version;
        EXPECT_EQ(rec.kind, PROFILE_KIND_CATALOGUE) << version;
        EXPECT_NE(rec.type, 4) << version;
    }
}

// Where the profile manager is not usable, a catalogue profile saved while it was
// turns parametrised; the notice comes once per run.
TEST(ProfileText, CatalogueProfileWithoutManagerTurnsParametrised) {
    ASSERT_EQ(Profile_Manager_Available(), 0);
    std::string material = Default_Material_Text();
    std::string group = " 6\n 1 5 270 8 280 13 280 13 1 24 0 0\n HE280A" + std::string(33, '~') +
                        "\n" + material + " 0 1\n 0 0 0 0\n";
    Text_Stream in(group + group);
    Clear_Platform_Calls();
    Refresh_Mode = 0;
    Profile_Record first, second;
    ASSERT_EQ(Read_Profile_Record(in.file, &first), 0);
    ASSERT_EQ(Read_Profile_Record(in.file, &second), 0);
    EXPECT_EQ(first.kind, PROFILE_KIND_PARAMETRISED);
    EXPECT_EQ(second.kind, PROFILE_KIND_PARAMETRISED);
    EXPECT_EQ(first.h, 270.0);
    EXPECT_EQ(first.pm_available, 0);
    EXPECT_EQ((int)test_files::Shown_Message_Boxes().size(), 1);
    EXPECT_EQ(test_files::Last_Message_Box(),
              "Verovididuvuv|!! ACHTUNG !!|Der neue Verovididuvuv ist nicht verfügbar."
              "|Die betroffenen Profile werden parametrisiert angezeigt.");

    // Saved without the manager: stays a catalogue profile.
    std::string kept = " 6\n 1 5 0 0 0 0 0 0 1 0 0 0\n HE280A" + std::string(33, '~') + "\n" +
                       material + " 0 0\n 0 0 0 0\n";
    Text_Stream in_kept(kept);
    ASSERT_EQ(Read_Profile_Record(in_kept.file, &first), 0);
    EXPECT_EQ(first.kind, PROFILE_KIND_CATALOGUE);
}

// A version 10 record: the dimension line, the name, the default steel, the second radius
// with the manager flag, the lower flange widths with the butt flags, hot formed.
std::string Version_10(const std::string &dimensions, const std::string &r2_and_flag,
                       const std::string &widths_and_butts) {
    return " 10\n" + dimensions + "\n X" + std::string(38, '~') + "\n" + Default_Material_Text() +
           r2_and_flag + "\n" + widths_and_butts + "\n 0\n";
}

TEST(ProfileText, MalformedGroupsFail) {
    Profile_Record rec = Full_Record();
    std::string good = Written([&](FILE *f) { Write_Profile_Record(f, &rec); });
    std::string material = Default_Material_Text();
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no version", " x\n"},
        {"newer version", " 11\n 0 1 100 10 0 0 0 0 1 0 0 0\n X" + std::string(38, '~') + "\n" +
                              material + " 0 0\n 0 0 0 0\n 0\n"},
        {"eleven values", " 10\n 0 1 100 10 0 0 0 0 1 0 0\n"},
        {"name of 40 characters", " 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n " + std::string(40, 'N') +
                                      "\n" + material + " 0 0\n 0 0 0 0\n 0\n"},
        {"missing hot_formed", good.substr(0, good.rfind(" 1\n"))},
        {"missing butt flags", good.substr(0, good.rfind(" 2 0\n"))},
        // Dimensions that are no finite numbers would reach every section value.
        {"height not a number", Version_10(" 0 1 nan 10 0 0 0 0 1 0 0 0", " 0 0", " 0 0 0 0")},
        {"infinite root radius", Version_10(" 0 1 100 10 0 0 0 0 1 -inf 0 0", " 0 0", " 0 0 0 0")},
        {"second radius beyond a double",
         Version_10(" 0 1 100 10 0 0 0 0 1 0 0 0", " 1e999 0", " 0 0 0 0")},
        {"lower flange width not a number",
         Version_10(" 0 1 100 10 0 0 0 0 1 0 0 0", " 0 0", " 0 NaN 0 0")},
    };
    Refresh_Mode = 1; // no notices
    for (const Case &c : cases) {
        Text_Stream in(c.text);
        EXPECT_EQ(Read_Profile_Record(in.file, &rec), 1) << c.what;
    }
    Text_Stream valid(Version_10(" 0 1 100 10 0 0 0 0 1 0 0 0", " 0 0", " 0 0 0 0"));
    EXPECT_EQ(Read_Profile_Record(valid.file, &rec), 0) << "the cases' valid form";
    Refresh_Mode = 0;
    EXPECT_EQ(Read_Profile_Record(nullptr, &rec), 1);
    EXPECT_EQ(Write_Profile_Record(nullptr, &rec), 1);
}


// Versions 0 and 1 numbered the types without the solid bar; their catalogue profiles
// are filled again from the tables by name, the steel kept, and derived.
TEST(ProfileText, VersionOneCatalogueProfileIsRebuilt) {
    test_files::Shipped_Profile_Tables tables;
    Steel_Material steel;
    Init_Steel_Material(&steel);
    steel.grade = 2;
    Prepare_Steel_Material(&steel, 0.0, nullptr, 0, nullptr);
    std::string material = Written([&](FILE *f) { Write_Steel_Material(f, &steel); });
    std::string v1 = " 1\n 1 4 0 0 0 0 0 0 0 0 0 0\n HE300B" + std::string(33, '~') + "\n" + material;
    Text_Stream in(v1);
    Profile_Record rec;
    ASSERT_EQ(Read_Profile_Record(in.file, &rec), 0);
    EXPECT_EQ(rec.kind, PROFILE_KIND_CATALOGUE);
    EXPECT_EQ(rec.type, 5);
    EXPECT_NEAR(rec.h, 300.0, 1e-4);
    EXPECT_NEAR(rec.t_w, 11.0, 1e-4);
    EXPECT_NEAR(rec.b_fo, 300.0, 1e-4);
    EXPECT_NEAR(rec.t_fo, 19.0, 1e-4);
    EXPECT_NEAR(rec.r, 27.0, 1e-4);
    EXPECT_EQ(rec.material.grade, 2);
    EXPECT_NEAR(rec.A, 14907.78, 0.005); // 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r²

    std::string first = Written([&](FILE *f) { EXPECT_EQ(Write_Profile_Record(f, &rec), 0); });
    Text_Stream again(first);
    Profile_Record back;
    ASSERT_EQ(Read_Profile_Record(again.file, &back), 0);
    EXPECT_EQ(first, Written([&](FILE *f) { Write_Profile_Record(f, &back); }));

    // A name the tables do not know stays as the look-up left it, with fresh steel.
    std::string unknown = " 1\n 1 4 0 0 0 0 0 0 0 0 0 0\n XY12" + std::string(35, '~') + "\n" + material;
    Text_Stream in2(unknown);
    ASSERT_EQ(Read_Profile_Record(in2.file, &rec), 0);
    EXPECT_EQ(std::string(rec.name), "???" + std::string(36, ' '));
    EXPECT_EQ(rec.material.grade, 0);
}

} // namespace
