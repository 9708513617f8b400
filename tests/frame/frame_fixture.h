// Test support of the frame tests: a private data directory with a small catalogue of
// typified connections, memory streams, and a fully populated position record.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/run_mode.h"
#include "frame/position.h"
#include "frame/program.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace frame_test {

// Catalogue entries 433 (IPE300 IH3.1 M20) and 17 (HEA200 IH1.1 M16).
inline const char Sample_Catalogue[] =
    "2\n"
    "17 hea200 ih1.1 m16 15 200 230 35 70 0 35 0 0 110 0 45 4 6\n"
    "433 IPE300 IH3.1 M20 20 160 380 40 70 70 40 40 40 90 0 35 4 6\n";

using test_files::Written;

// A private data directory holding the sample catalogue; refresh mode on (no
// message boxes) unless a test switches it off.
class Frame_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Write_File(directory.File("EC3_TypV.dat"), Sample_Catalogue);
        setenv("YRD_PRIVAT_DATAPATH", directory.Path().c_str(), 1);
        Refresh_Mode = 1;
        memset(&record, 0, sizeof record);
    }
    void TearDown() override {
        Free_Typified_Connection(&record);
        unsetenv("YRD_PRIVAT_DATAPATH");
        Refresh_Mode = 0;
    }
    test_files::Shipped_Profile_Tables profile_tables; // the default column is looked up
    test_files::Temp_Directory directory;
    Typified_Connection record;
};

// The shipped data and program folders, with a fresh folder for the position's files and the
// program's temporary files; window mode (message boxes) unless a test switches it.
class Shipped_Data_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        test_files::Set_Shipped_Environment(directory.Path(), true);
        Refresh_Mode = 0;
    }
    void TearDown() override {
        Release_Program_State();
        test_files::Clear_Shipped_Environment(true);
        Refresh_Mode = 0;
    }
    test_files::Temp_Directory directory;
};

// A beam-to-column joint with every stored field away from its default.
inline void Fill_Record(Typified_Connection *r) {
    Set_Typified_Connection_Defaults(r);
    r->kind = JOINT_BEAM_TO_COLUMN;
    r->bolt_class = 6;
    r->steel_grade = 2;
    r->mirrored = 1;
    r->column_stiffeners = 1;
    Catalogue_Entry &e = r->entry;
    e.id = 433;
    strcpy(e.profile_name, "IPE 300");
    strcpy(e.connection_type, "IH3.1");
    strcpy(e.bolt_size, "M20");
    double *dims[] = {&e.t_p, &e.b_p,  &e.h_p, &e.e_1, &e.p_11, &e.p_12, &e.e_1n,
                      &e.u_1, &e.u_1n, &e.w,   &e.p_2, &e.e_2,  &e.a_w,  &e.a_f};
    for (int i = 0; i < 14; ++i)
        *dims[i] = 10.0 + i + 0.25;
    Profile_Record &c = r->column;
    c.kind = PROFILE_KIND_PARAMETRISED;
    c.type = 5;
    c.h = 270.0;
    c.t_w = 8.0;
    c.b_fo = c.b_fu = 280.0;
    c.t_fo = c.t_fu = 13.0;
    c.rolled = 1;
    c.r = 24.0;
    snprintf(c.name, sizeof c.name, "%-39s", "Stütze A");
    Reset_Steel_Material(&c.material); // prepared, as every profile is before it is saved
    Resize_Load_Table(&r->loads, 3, LOAD_KIND_FACE_EC3);
    for (int i = 0; i < 3; ++i) {
        snprintf(r->loads.face_loads_ec3[i].name, sizeof r->loads.face_loads_ec3[i].name, "LK %d",
                 i + 1);
        r->loads.face_loads_ec3[i].values[M_b1] = 1.0e8 * (i + 1);
        r->loads.face_loads_ec3[i].values[V_b1] = 5.0e4 * (i + 1);
    }
    r->options.result_detail = 1;
    r->options.print_sketches = 1;
    r->options.remarks = strdup("Vorbemerkung zur Position");
}

// A data directory "data" in the given one: the shipped sets of the national annex, the
// German one with each text of `sound` replaced by the text of `damaged` beside it, and the
// shipped folders linked. Its path.
inline std::string
Data_With_German_Set(const test_files::Temp_Directory &directory,
                     const std::vector<std::pair<std::string, std::string>> &replacements) {
    const std::string data = directory.File("data");
    const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/data";
    EXPECT_TRUE(test_files::Make_Directories(data + "/NAD"));
    for (const char *name : {"PROFIL", "PROFKAT", "en10365", "exec"})
        EXPECT_EQ(symlink((shipped + "/" + name).c_str(), (data + "/" + name).c_str()), 0);
    std::string german = test_files::Read_File(shipped + "/NAD/Deutschland.NAD");
    for (const auto &[sound, damaged] : replacements) {
        const size_t at = german.find(sound);
        EXPECT_NE(at, std::string::npos) << sound;
        if (at != std::string::npos)
            german.replace(at, sound.size(), damaged);
    }
    test_files::Write_File(data + "/NAD/Deutschland.NAD", german);
    test_files::Write_File(data + "/NAD/Standard.NAD",
                           test_files::Read_File(shipped + "/NAD/Standard.NAD"));
    return data;
}

// Copies of the shipped data files in the given folder, the environment pointed at them
// (YRD_PRIVAT_DATAPATH, DATA; the program folder stays the shipped one): the catalogue
// ("private/EC3_TypV.dat"), the profile tables and the annex sets ("data/PROFIL",
// "data/NAD/Deutschland.NAD", ...), which a test may lead a link to without the source tree's
// files at stake.
inline void Use_Copied_Data(const test_files::Temp_Directory &directory) {
    const std::string shipped = std::string(STAHL_SOURCE_DIR) + "/data";
    const std::string data = directory.File("data"), private_data = directory.File("private");
    EXPECT_TRUE(test_files::Make_Directories(data + "/NAD"));
    EXPECT_TRUE(test_files::Make_Directories(private_data));
    for (const char *name : {"PROFIL", "PROFKAT", "NAD/Deutschland.NAD", "NAD/Standard.NAD",
                             "NAD/EuroFlags.bmp"})
        test_files::Write_File(data + "/" + name, test_files::Read_File(shipped + "/" + name));
    for (const char *name : {"en10365", "exec"})
        EXPECT_EQ(symlink((shipped + "/" + name).c_str(), (data + "/" + name).c_str()), 0);
    test_files::Write_File(private_data + "/EC3_TypV.dat",
                           test_files::Read_File(shipped + "/private/EC3_TypV.dat"));
    setenv("DATA", data.c_str(), 1);
    setenv("YRD_PRIVAT_DATAPATH", private_data.c_str(), 1);
}

} // namespace frame_test
