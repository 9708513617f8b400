// The load import road end to end with fake tools and the real 7za: the component tool
// names an archived component, its member export file is unpacked into a folder of this
// import, the force tool gets its argument vector and answers with the beam and the column
// of a knee, and their forces reach the joint frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "environment/export_objects.h"
#include "environment/force_selection.h"
#include "environment/member_frames.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"
#include "tests/environment/tool_support.h"

using test_files::Read_File;
using test_files::Write_File;
using tool_support::Tool_Environment;

namespace {

// Runs one import from the choice of a component to forces turned into the joint's axes, with
// shell scripts in place of the two selection tools. An archive is packed first, the component
// script names it, and the force script answers only if it is given the unpacked file and the
// expected arguments. The import leaves rows and member objects in a shared selection. The test
// derives the joint geometry and the member frames from these objects, and the selection must stay
// alive until that is done.
TEST(ForceImport, ArchivedComponentToJointFrame) {
    const char *real = access("/usr/bin/7za", X_OK) == 0 ? "/usr/bin/7za" : nullptr;
    if (!real)
        GTEST_SKIP() << "7za (Debian's p7zip-full) is not installed";
    Tool_Environment env;
    Init_Grafik_Mode();
    // The link puts the real archiver into the environment's exec folder; the test packs its
    // archive through the same link.
    ASSERT_EQ(symlink(real, (env.exec + "/7za").c_str()), 0);

    // The component's archive holds its member export file.
    std::string pack = env.dir.File("pack"), archive = env.dir.File("Rahmen.7z");
    test_files::Make_Directories(pack);
    Write_File(pack + "/AAAA.EX2", "component export\n");
    std::string program = env.exec + "/7za", member = pack + "/AAAA.EX2";
    const char *argv[] = {program.c_str(), "a", archive.c_str(), member.c_str(), nullptr};
    ASSERT_EQ(Run_Program_To_File(program.c_str(), argv, env.dir.File("pack.txt").c_str()), 0);

    // The 1 near the end goes with the archive path that follows it. A component without an
    // archive ends in 0.
    env.Tool("bauteilauswahl", "YRD - Bauteilauswahl",
             "printf '%s' '3 0 «Rahmen» «» «berechnet» «/p/RAHMEN» «» «» 1 «" + archive +
                 "»' > \"" + env.temp + "/bauteilauswahl.tmp\"");

    std::string data = STAHL_TEST_DATA;
    // Each result row has twelve numbers, six for the beam and then six for the column, in the
    // order of the two member objects above.
    std::string answer = "head line\nMULTICUT 2\n2\n" + Read_File(data + "/beam.ex2") +
                         Read_File(data + "/column.ex2") +
                         "\nRESULTS\n1 1\n"
                         "10 2 3 4 5 6 10 2 3 4 5 6 1 1.35 «LK 1» «»\n"
                         "1 0 0 0 0 0 0 0 0 0 0 1 2 1.0 «LK 2» «Wind»\n";
    Write_File(env.temp + "/answer.src", answer);
    // The script checks the folder pattern, the content of the unpacked file and the eight
    // arguments. A mismatch leaves ok at 0 and no result file is written, so it shows up as a
    // failed import and not as a message.
    env.Tool("schnittgroessenauswahl",
             "YRD - Schnittgr\xF6\xDF"
             "enauswahl",
             "ok=1\n"
             "case \"$1\" in \"" +
                 env.temp +
                 "\"/yrdimp*/AAAA.EX2) ;; *) ok=0 ;; esac\n"
                 "[ \"$(cat \"$1\")\" = 'component export' ] || ok=0\n"
                 "[ $# -eq 8 ] && [ \"$2 $3 $4 $5 $6 $7 $8\" = '1 2 3 4 2 0.05 0.9' ] || ok=0\n"
                 "echo \"$1\" > \"" +
                 env.temp +
                 "/export\"\n"
                 "if [ $ok = 1 ]; then cp \"" +
                 env.temp + "/answer.src\" \"" + env.temp + "/schnittgroessenauswahl.res\"; fi\n");

    const char *sections[] = {"0.05", "0.9"};
    ASSERT_EQ(Import_BeamCutMultiResults_Prompted(1, 2, 3, 4, 2, sections), 2);
    EXPECT_STREQ(Get_Last_Component_Path(), "/p/RAHMEN");
    EXPECT_STREQ(Get_Selected_Result_Comment(1), "Wind");
    std::string unpacked = Read_File(env.temp + "/export");
    // Drops the line end that echo added, since access() needs the bare path.
    unpacked.pop_back();
    EXPECT_NE(access(unpacked.c_str(), F_OK), 0); // file and folder are gone
    // Cutting 9 characters, the length of "/AAAA.EX2", leaves the folder made for this import.
    EXPECT_NE(access(unpacked.substr(0, unpacked.size() - 9).c_str(), F_OK), 0);
    EXPECT_NE(access((env.temp + "/bauteilauswahl.tmp").c_str(), F_OK), 0);

    Export_Object *members[] = {Get_Selected_Member_Object(0), Get_Selected_Member_Object(1)};
    ASSERT_NE(members[0], nullptr);
    ASSERT_NE(members[1], nullptr);
    Axis_Frame joint;
    // Starts at -1 so that the zero expected below can only come from the call.
    double deviation = -1;
    ASSERT_EQ(Derive_Joint_Geometry(members, 2, 0, &joint, &deviation), 1);
    const double origin[3] = {0, 0, 3000};
    const double axes[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(joint.origin[i], origin[i], 1e-9);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(joint.axis[i][j], axes[i][j], 1e-12);
    }
    EXPECT_NEAR(deviation, 0.0, 1e-9);

    Member_Frame_Set *set = nullptr;
    int flags[] = {0, 0};
    ASSERT_EQ(Build_Member_Frames(&joint, members, flags, 2, 0, &set, nullptr, nullptr), 1);
    float row[12];
    ASSERT_EQ(Get_Selected_Result_Values(0, row), 1);
    double values[12], turned[12];
    for (int i = 0; i < 12; i++)
        values[i] = row[i];
    ASSERT_EQ(Transform_Member_End_Vectors(set, values, turned), 1);
    // Beam and column have the same six input values in the first row, so differing signs come
    // from their frames alone: the beam's y and z parts both change sign, the column's only in z.
    const double expected[12] = {10, -2, -3, 4, -5, -6, 10, 2, -3, 4, 5, -6};
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(turned[i], expected[i], 1e-9) << i;
    Free_Member_Frames(&set);
    // The member objects belong to the selection, so they are released through it and only after
    // their last use.
    Free_Selected_Members();
}

} // namespace
