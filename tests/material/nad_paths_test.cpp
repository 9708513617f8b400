// The national-annex module's paths: a name is found in whatever case the file system
// spells it, and a path found as spelled comes back as given, its doubled separators made one.
#include <gtest/gtest.h>

#include <string>

#include "material/nad_internal.h"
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

} // namespace
