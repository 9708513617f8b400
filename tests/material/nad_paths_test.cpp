// The national-annex module's paths: a name is found in whatever case the file system
// spells it, and a path found as spelled comes back as given, its doubled separators made one.
#include <gtest/gtest.h>

#include <string>

#include "base/run_mode.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_record.h"
#include "nad_test_env.h"

namespace {

using NadPaths = Nad_Environment;

struct Path_Case {
    const char *given, *resolved, *what;
};

// Under the environment's root: DATA/NAD/Deutschland.NAD and DRAM/NADS/1.NAD exist.
const Path_Case Path_Cases[] = {
    {"DATA/NAD/Deutschland.NAD", "DATA/NAD/Deutschland.NAD", "found as spelled"},
    {"DATA//NAD///Deutschland.NAD", "DATA/NAD/Deutschland.NAD", "doubled separators"},
    {"DATA/NAD/", "DATA/NAD/", "a directory with its separator"},
    {"DATA/NAD//", "DATA/NAD/", "a directory with two separators"},
    {"data/nad/deutschland.nad", "DATA/NAD/Deutschland.NAD", "every name in another case"},
    {"DATA/NAD/deutschland.nad", "DATA/NAD/Deutschland.NAD", "only the file in another case"},
    {"DATA/nad/Deutschland.NAD", "DATA/NAD/Deutschland.NAD", "only a directory in another case"},
    {"DATA/NAD/Fehlt.val", "DATA/NAD/Fehlt.val", "a missing file in a directory as spelled"},
    {"data/Nad/Fehlt.val", "DATA/NAD/Fehlt.val", "a missing file in a directory in another case"},
    {"DATA/fehlt/nad/deutschland.nad", "DATA/fehlt/nad/deutschland.nad",
     "past a missing directory the rest as given"},
    {"DRAM/nads/1.nad", "DRAM/NADS/1.NAD", "a user set in another case"},
    {"DRAM/NADS/2.NAD", "DRAM/NADS/2.NAD", "a missing user set"},
};

TEST_F(NadPaths, NamesAreFoundInAnyCaseAndExistingPathsComeBackAsGiven) {
    Install_Shipped_Sets();
    Write_User_Set(1, 3, "Klein");
    for (const Path_Case &c : Path_Cases) {
        char out[NAD_PATH_SIZE];
        ASSERT_EQ(_NAD_Resolve_Path((root + "/" + c.given).c_str(), out), 0) << c.what;
        EXPECT_EQ(std::string(out), root + "/" + c.resolved) << c.what;
    }
}

// A path of 260 characters (the limit) is refused, one of 259 taken, also when it reaches
// 259 only once a doubled separator is made one; the same whether it exists or not.
TEST_F(NadPaths, ThePathLimitHoldsForFoundAndMissingFiles) {
    std::string folder = root + "/DATA";
    while (folder.size() < 240)
        folder += "/abcdefghij";
    Make_Directory(folder);
    for (const bool exists : {true, false}) {
        for (const size_t length : {258u, 259u, 260u}) {
            std::string path = folder + "/" + std::string(length - folder.size() - 1, 'x');
            ASSERT_EQ(path.size(), length);
            if (exists)
                Write_File(path.substr(root.size() + 1), "x");
            char out[NAD_PATH_SIZE];
            const int refused = length >= 260;
            EXPECT_EQ(_NAD_Resolve_Path(path.c_str(), out), refused) << length << " " << exists;
            EXPECT_EQ(std::string(out), refused ? "" : path) << length << " " << exists;
            // One more separator: 261 characters given, 260 once made one.
            std::string doubled = folder + "/" + path.substr(folder.size());
            const int doubled_refused = length + 1 >= 261 ? 1 : refused;
            EXPECT_EQ(_NAD_Resolve_Path(doubled.c_str(), out), doubled_refused)
                << length << " " << exists;
            EXPECT_EQ(std::string(out), doubled_refused ? "" : path) << length << " " << exists;
            if (exists)
                remove(path.c_str());
        }
    }
}

// A refresh looks for a name without regard to case once; what the module writes itself, and
// everything after its reset, is found anew. A run with a window sees what others write.
TEST_F(NadPaths, NamesFoundOnceInARefreshAreFoundAnewAfterTheModulesOwnWrites) {
    Install_Shipped_Sets();
    Make_Directory(root + "/DRAM/NADS");
    struct Step {
        int refresh;
        const char *what;
    } steps[] = {{1, "refresh"}, {0, "window"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        Reset_NAD_State();
        test_files::Remove_Tree(root + "/DRAM/NADS");
        Make_Directory(root + "/DRAM/NADS");
        Refresh_Mode = step.refresh;
        Load_NAD_List();
        ASSERT_EQ(Get_NAD_List()->count, 2); // 1.NAD looked for, not there
        // Saved by the module: listed at once, in either mode.
        static NAD_Record set;
        Init_NAD_Record(&set);
        set.number = 3;
        snprintf(set.name, sizeof set.name, "%s", "Eigen");
        ASSERT_EQ(Save_NAD(1, &set), 1);
        Load_NAD_List();
        ASSERT_EQ(Get_NAD_List()->count, 3);
        EXPECT_STREQ(Get_NAD_List()->entries[2].name, "Eigen");
        // Deleted by the module: gone at once.
        ASSERT_EQ(Save_NAD(1, nullptr), 1);
        Load_NAD_List();
        EXPECT_EQ(Get_NAD_List()->count, 2);
        // Written by another in another case: a window sees it, a refresh after the reset.
        Write_File("DRAM/NADS/1.nad", "NAD/Version 1\n\n 3 \xAE"
                                      "Fremd\xAF 0\n");
        Load_NAD_List();
        EXPECT_EQ(Get_NAD_List()->count, step.refresh ? 2 : 3);
        Reset_NAD_State();
        Refresh_Mode = step.refresh;
        Load_NAD_List();
        ASSERT_EQ(Get_NAD_List()->count, 3);
        EXPECT_STREQ(Get_NAD_List()->entries[2].name, "Fremd");
        remove((root + "/DRAM/NADS/1.nad").c_str());
    }
}

} // namespace
