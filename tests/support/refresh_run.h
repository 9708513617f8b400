// A refresh of a position run in a test's own folder, as the desktop starts it for a list.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/program.h"
#include "tests/support/test_files.h"

namespace test_files {

// The list the refresh of stem writes from input (the input file's bytes, its description
// file a single line), an old list removed first: "" where it writes none. The refresh's
// status is checked (1: the list written).
inline std::string Refreshed_List_Of(const std::string &stem, const std::string &input) {
    Write_File(stem + "_01.INP", input);
    Write_File(stem + "_01.TXT", "1:Anschluss\n");
    remove((stem + "_01.OLI").c_str());
    std::vector<const char *> argv = {"stahl_ec3", stem.c_str(), "0", "1", "1", "-refresh",
                                      nullptr};
    EXPECT_EQ(Run_Stahl_Ec3(6, argv.data()), 1) << stem;
    return Read_File(stem + "_01.OLI");
}

} // namespace test_files
