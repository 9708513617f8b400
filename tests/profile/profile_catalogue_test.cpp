#include "profile/profile_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/memory.h"
#include "profile/profile_table.h"
#include "section/dwqb_switches.h"
#include "tests/profile/profile_fixture.h"

namespace {

using profile_test::Catalogue_Record;
using profile_test::Profil_Record;
using profile_test::Profile_Data_Test;

class ProfileCatalogue : public Profile_Data_Test {
  protected:
    // Four I sections sorted by primary name, the third known to the older table by a
    // different alternative name; rotation counts vary by record.
    void Write_Small_Catalogue() {
        std::vector<float> he{27.0f, 28.0f, 0.8f, 1.3f, 97.26f};
        Write_Data("PROFKAT", Catalogue_Record(0, 0, "HE260A", "HE260A") +
                                  Catalogue_Record(0, 3, "HE280A", "HE280A", he, 8) +
                                  Catalogue_Record(0, 5, "I 300 Sonder", "ISO300") +
                                  Catalogue_Record(0, 7, "IPE300", "IPE300"));
    }
};

TEST_F(ProfileCatalogue, LinkDecidesOnceAndSwitchesTheEngine) {
    Profile_Handle handle;
    memcpy(handle.name, "X", 2);
    handle.record = (Profile_Value_Record *)&handle;
    EXPECT_EQ(Init_Profile_Manager_Link(&handle), 0); // no manager program in EXEC
    EXPECT_EQ(handle.name[0], '\0');
    EXPECT_EQ(handle.record, nullptr);
    EXPECT_EQ(DWQB_Full_Values_Switch, 1);
    EXPECT_EQ(DWQB_Flag0_Values_Switch, 1);
    Install_Manager();
    EXPECT_EQ(Init_Profile_Manager_Link(nullptr), 0); // decided at the first call
    EXPECT_EQ(Profile_Manager_Available(), 0);

    test_files::Reset_Profile_Modules();
    EXPECT_EQ(Init_Profile_Manager_Link(nullptr), 1);
    EXPECT_EQ(Is_Profile_Manager_Usable(), 1);
}

TEST_F(ProfileCatalogue, SectionProgramAndModellerTests) {
    EXPECT_EQ(Is_Section_Program_Available(), 0); // switch off
    Init_Profile_Manager_Link(nullptr);
    EXPECT_EQ(Is_Section_Modeller_Available(), 0);
    EXPECT_EQ(Is_Section_Program_Available(), 0);
    EXPECT_EQ(mkdir(exec.File("Q9-PROFA").c_str(), 0755), 0);
    for (const char *file : {Section_Program_File, Section_Modeller_File}) {
        test_files::Write_File(exec.File(file), "#!/bin/sh\n");
        chmod(exec.File(file).c_str(), 0755);
    }
    EXPECT_EQ(Check_Section_Program_Installed(), 1);
    EXPECT_EQ(Is_Section_Program_Available(), 0); // remembered
    test_files::Reset_Profile_Modules();
    Enable_Section_Program_Use();
    EXPECT_EQ(Is_Section_Program_Available(), 1);
    EXPECT_EQ(Is_Section_Modeller_Available(), 1);
}

// Primary names by bisection, alternative names by the final scan, then from the cache.
TEST_F(ProfileCatalogue, PrimaryAndAlternativeNames) {
    Write_Small_Catalogue();
    Catalogue_Profile *he = Find_Profile_In_Catalogue("he280a");
    ASSERT_NE(he, nullptr);
    EXPECT_STREQ(he->name, "HE280A");
    EXPECT_EQ(he->family, 'D');
    EXPECT_EQ(he->series, 8);
    EXPECT_FLOAT_EQ(he->values[4], 97.26f);

    Catalogue_Profile *special = Find_Profile_In_Catalogue("ISO300");
    ASSERT_NE(special, nullptr);
    EXPECT_STREQ(special->name, "I 300 Sonder");
    std::remove(data.File("PROFKAT").c_str());
    EXPECT_EQ(Find_Profile_In_Catalogue("iso300"), special);
    EXPECT_EQ(Find_Profile_In_Catalogue("I 300 SONDER"), special);
    EXPECT_EQ(Find_Profile_In_Catalogue("HE280A"), he);
    EXPECT_EQ(Find_Profile_In_Catalogue("IPE300"), nullptr); // never read
}

TEST_F(ProfileCatalogue, EveryRecordOfASmallFileIsFound) {
    Write_Small_Catalogue();
    for (const char *name : {"HE260A", "HE280A", "I 300 Sonder", "IPE300", "ISO300"}) {
        Catalogue_Profile *found = Read_Catalogue_Profile(name);
        EXPECT_NE(found, nullptr) << name;
        Free_Catalogue_Profile(found);
    }
    Write_Data("PROFKAT", Catalogue_Record(3, 1, "L 100 X 10", "L100X10"));
    Catalogue_Profile *one = Read_Catalogue_Profile("L100X10");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->family, 'L');
    Free_Catalogue_Profile(one);
    EXPECT_EQ(Read_Catalogue_Profile("L120X10"), nullptr);
}

TEST_F(ProfileCatalogue, ReadingConversions) {
    std::vector<float> values(39, 0.0f);
    values[1] = 5.0f;
    values[2] = 0.6f;
    values[12] = 40.0f;
    values[13] = 20.0f;
    Write_Data("PROFKAT", Catalogue_Record(6, 2, "Z 100", "Z100", values));
    Catalogue_Profile *z = Find_Profile_In_Catalogue("Z100");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->family, 'Z');
    EXPECT_FLOAT_EQ(z->values[1], 9.4f); // 2 * 5 - 0.6
    EXPECT_FLOAT_EQ(z->values[12], 4.0f);
    EXPECT_FLOAT_EQ(z->values[13], 2.0f);
}

// Records outside the format match nothing, the search goes on; an alternative name
// longer than the value record's 18 characters is cut; the last record is the last
// whole one; a record cut short is not read.
TEST_F(ProfileCatalogue, DamagedRecords) {
    Install_Manager();
    Init_Profile_Manager_Link(nullptr);
    std::string bad_lengths = Catalogue_Record(0, 0, "AAA", "BBB", {}, 0, 30, 20);
    std::string no_primary = Catalogue_Record(0, 0, "", "CCC", {}, 0, 0, 3);
    std::string long_alt = Catalogue_Record(0, 1, "HE 1", "ABCDEFGHIJKLMNOPQRSTUV");
    std::string last = Catalogue_Record(0, 4, "ZZ9", "LAST");
    Write_Data("PROFKAT", bad_lengths + no_primary + long_alt + last + last.substr(0, 150));
    EXPECT_EQ(Find_Profile_In_Catalogue("AAA"), nullptr);
    EXPECT_EQ(Find_Profile_In_Catalogue("CCC"), nullptr);
    EXPECT_NE(Find_Profile_In_Catalogue("ZZ9"), nullptr);
    EXPECT_NE(Find_Profile_In_Catalogue("LAST"), nullptr);
    Profile_Value_Record *rec = Lookup_Profile_Value_Record("HE 1");
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ(rec->name, "ABCDEFGHIJKLMNOPQR");

    // The floats of a record cut short are a failed read.
    FILE *file = fopen(data.File("PROFKAT").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Catalogue_Profile record{};
    int whole = 0;
    while (Read_Catalogue_Record(file, &record))
        ++whole;
    EXPECT_EQ(whole, 4);
    fclose(file);
    Mem_Free(__FILE__, __LINE__, "test", record.name);
    Mem_Free(__FILE__, __LINE__, "test", record.alt_name);
}

// A table of many records: each found where it stands, whatever its place in the file, its
// values its own; the first of two that begin alike wins; a part of a record at the end is
// no record.
TEST_F(ProfileCatalogue, OlderTableFoundAtAnyPlace) {
    std::string table;
    for (int i = 0; i < 75; ++i) {
        char name[8];
        snprintf(name, sizeof name, i % 2 ? "R%03d" : "r%03d", i);
        table += Profil_Record(name, {(float)i});
    }
    table += Profil_Record("R0101", {101.0f}) + Profil_Record("R010", {200.0f});
    table += Profil_Record("TAIL", {1.0f}).substr(0, 150);
    Write_Data("PROFIL", table);
    const struct {
        const char *key;
        float h; // -1: none found
    } keys[] = {{"R000", 0.0f},  {"r023", 23.0f}, {"R024", 24.0f}, {"R047", 47.0f},
                {"R048", 48.0f}, {"R074", 74.0f}, {"R0101", 101.0f}, {"R010", 10.0f},
                {"TAIL", -1.0f}, {"S000", -1.0f}};
    for (const auto &k : keys) {
        Profile_Value_Record *rec = Lookup_Profile_Value_Record(k.key);
        if (k.h < 0) {
            EXPECT_EQ(rec, nullptr) << k.key;
            continue;
        }
        ASSERT_NE(rec, nullptr) << k.key;
        EXPECT_EQ(rec->values[0], k.h) << k.key;
    }
}

TEST_F(ProfileCatalogue, ValueRecordsOfBothRoads) {
    std::vector<float> c(39, 0.0f);
    for (int k = 0; k < 39; ++k)
        c[k] = (float)k;
    Write_Data("PROFKAT", Catalogue_Record(0, 0, "NEU 1", "", c));
    std::vector<float> v(35, 0.0f);
    v[0] = 27.0f;
    Write_Data("PROFIL", Profil_Record("HE260A", v) + Profil_Record("HE280A", v, "   X") +
                             Profil_Record("ipe300", v, "   Y") + Profil_Record("IPE300", v, "   Z"));

    // Without the manager: the older table, the first name that begins with the key, both
    // compared in upper case.
    Profile_Value_Record *rec = Lookup_Profile_Value_Record("he280");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->family, 'X');
    EXPECT_STREQ(rec->name, "HE280          ");
    EXPECT_EQ(Lookup_Profile_Value_Record("NEU 1"), nullptr);
    const struct {
        const char *key;
        char family; // 0: none found
    } keys[] = {{"IPE300", 'Y'}, {"ipe3", 'Y'}, {"IPE", 'Y'}, {"HE2", 'D'}, {"IPE300A", 0}};
    for (const auto &k : keys) {
        rec = Lookup_Profile_Value_Record(k.key);
        if (k.family == 0) {
            EXPECT_EQ(rec, nullptr) << k.key;
            continue;
        }
        ASSERT_NE(rec, nullptr) << k.key;
        EXPECT_EQ(rec->family, k.family) << k.key;
    }

    test_files::Reset_Profile_Modules();
    Install_Manager();
    Init_Profile_Manager_Link(nullptr);
    rec = Lookup_Profile_Value_Record("neu 1");
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ(rec->name, "neues Profil   ");
    EXPECT_EQ(rec->values[8], 8.0f);
    EXPECT_EQ(rec->values[9], 10.0f); // catalogue value 9 is not carried
    EXPECT_EQ(rec->values[26], 27.0f);
    EXPECT_EQ(Lookup_Profile_Value_Record("HE280A"), nullptr); // not in the catalogue
    EXPECT_EQ(Lookup_Profile_Value_Record(nullptr), nullptr);

    float values[35];
    char code[8];
    EXPECT_EQ(Lookup_Profile_Values("NEU 1", values, code), PROFILE_CATALOGUE_RESULT);
    EXPECT_STREQ(code, "0   ");
    EXPECT_EQ(values[9], 10.0f);
    EXPECT_EQ(values[23], 24.0f);
    EXPECT_EQ(values[27], 29.0f);
    EXPECT_EQ(values[28], 0.0f);
    EXPECT_EQ(values[33], 34.0f);
    EXPECT_EQ(values[34], 0.0f);
    EXPECT_EQ(Lookup_Profile_Values("HE280A", values, code), 0); // PROFIL is not asked
    EXPECT_STREQ(code, "ERR");
}

TEST_F(ProfileCatalogue, NegativeCatalogueValuesAreCleared) {
    std::vector<float> c(39, 0.0f);
    c[25] = -3.0f; // warping constant (value 24 of the table layout)
    c[30] = -1.0f;
    Write_Data("PROFKAT", Catalogue_Record(0, 0, "W 1", "W1", c));
    Install_Manager();
    Init_Profile_Manager_Link(nullptr);
    float values[35];
    char code[8];
    ASSERT_EQ(Lookup_Profile_Values("W1", values, code), PROFILE_CATALOGUE_RESULT);
    EXPECT_EQ(values[24], 0.0f);
    EXPECT_EQ(values[29], 0.0f);
}

TEST_F(ProfileCatalogue, FillFromHandle) {
    std::vector<float> v(35, 0.0f);
    v[0] = 10.0f; // h
    v[1] = 10.0f; // b
    v[2] = 1.0f;  // t_w
    v[3] = 1.0f;  // t_f
    v[4] = 19.0f; // A
    v[6] = 2.8f;  // centroid from the lower edge
    v[7] = 2.8f;  // from the left edge
    v[8] = 1.0f;  // tan 45°
    v[9] = v[10] = 177.0f;
    v[13] = 280.0f;
    v[18] = 73.0f;
    v[16] = 62.0f;
    v[21] = 32.0f;
    v[23] = 6.3f;
    v[24] = 2.0f;
    v[25] = 0.0f; // no root radius: the flange thickness stands in
    v[26] = -0.5f;
    Write_Data("PROFIL", Profil_Record("L100X10", v, "   L"));
    Profile_Handle handle;
    Init_Profile_Manager_Link(&handle);
    Find_Catalogue_Profile(&handle, "  L100X10 ");
    Profile_Record rec;
    Init_Profile_Record(&rec);
    Fill_Profile_From_Catalogue(&handle, &rec);
    EXPECT_EQ(std::string(rec.name), "L100X10" + std::string(32, ' '));
    EXPECT_NEAR(rec.h, 100.0, 1e-4);
    EXPECT_NEAR(rec.t_fu, 10.0, 1e-4);
    EXPECT_EQ(rec.rolled, 1);
    EXPECT_NEAR(rec.r, 10.0, 1e-4);
    EXPECT_EQ(rec.r2, 0.0);
    EXPECT_NEAR(rec.A, 1900.0, 1e-3);
    EXPECT_NEAR(rec.y_s, -28.0, 1e-4);
    EXPECT_NEAR(rec.z_s, 72.0, 1e-4);
    EXPECT_NEAR(rec.alpha, 45.0, 1e-9);
    EXPECT_NEAR(rec.I_yz, -(280.0 - 73.0) / 2.0 * 1e4, 1e-2); // back from the principal moments
    EXPECT_NEAR(rec.I_T, 6.3e4, 1e-2);
    EXPECT_NEAR(rec.I_w, 2.0e6, 1e-1);
    EXPECT_NEAR(rec.W_pl_y, 62000.0, 1e-2);
    EXPECT_EQ(rec.kind, 0); // kind and type are the caller's
    EXPECT_EQ(rec.type, 0);

    // A name found nowhere: "???", dimensions and section values 0, other fields kept.
    rec.U = 5.0;
    rec.b_uo = 3.0;
    Profile_Handle unknown;
    Init_Profile_Manager_Link(&unknown);
    Find_Catalogue_Profile(&unknown, "L999");
    Fill_Profile_From_Catalogue(&unknown, &rec);
    EXPECT_EQ(std::string(rec.name), "???" + std::string(36, ' '));
    EXPECT_EQ(rec.rolled, 0);
    EXPECT_EQ(rec.h, 0.0);
    EXPECT_EQ(rec.A, 0.0);
    EXPECT_EQ(rec.I_yz, 0.0);
    EXPECT_EQ(rec.U, 5.0);
    EXPECT_EQ(rec.b_uo, 3.0);
}


// A principal angle within 0.01 degrees of zero carries no product moment, however far apart
// the principal moments stand; just above it the product moment is taken from them.
TEST_F(ProfileCatalogue, NearZeroPrincipalAngleHasNoProductMoment) {
    struct Case {
        double alpha_deg;
        double I_yz; // mm^4: sin(-2 alpha) (I_1 - I_2) / 2
    } cases[] = {{0.005, 0.0}, {-0.009, 0.0}, {0.02, -std::sin(0.04 * M_PI / 180.0) * 100.0e4}};
    for (const Case &c : cases) {
        std::vector<float> v(35, 0.0f);
        v[0] = 20.0f, v[1] = 10.0f, v[2] = 1.0f, v[3] = 1.0f;
        v[8] = (float)std::tan(c.alpha_deg * M_PI / 180.0);
        v[13] = 300.0f; // principal moments, cm^4
        v[18] = 100.0f;
        Write_Data("PROFIL", Profil_Record("X200", v, "   D"));
        test_files::Reset_Profile_Modules();
        Profile_Handle handle;
        Init_Profile_Manager_Link(&handle);
        Find_Catalogue_Profile(&handle, "X200");
        Profile_Record rec;
        Init_Profile_Record(&rec);
        Fill_Profile_From_Catalogue(&handle, &rec);
        EXPECT_NEAR(rec.alpha, c.alpha_deg, 1e-5) << c.alpha_deg;
        EXPECT_NEAR(rec.I_yz, c.I_yz, 1.0) << c.alpha_deg;
    }
}

} // namespace
