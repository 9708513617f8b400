// The product codes of the running program by its application number.
#include "oli/list_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/component_files.h"
#include "oli/list_file.h"
#include "paragraph_capture.h"
#include "tests/support/test_files.h"

namespace {

std::string Codes() {
    return std::string(Get_Product_Code_1()) + "|" + Get_Product_Code_2() + "|" +
           Get_Product_Code_3() + "|" + Get_Product_Code_4();
}

// This program's number gives its folder in four pairs; no number, another program of the
// family (whose row the table does not hold) or a number outside the family give "??".
TEST(Product_Codes, By_Application_Number) {
    const struct {
        const char *number;
        const char *codes;
    } cases[] = {
        {nullptr, "??|??|??|??"},
        {"14", "Q9|-T|V8|17"},
        {"15", "??|??|??|??"},
        {"462", "??|??|??|??"},
    };
    // The environment is put back after every test (tests/support/fresh_process.cpp).
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number ? c.number : "unset");
        if (c.number)
            setenv("YRD_APPLICATION_NUMBER", c.number, 1);
        else
            unsetenv("YRD_APPLICATION_NUMBER");
        EXPECT_EQ(Codes(), c.codes);
    }
}

// The four pairs name the folder whose version text the list head shows as its label.
TEST(Product_Codes, Name_The_Folder_Of_The_List_Label) {
    setenv("YRD_APPLICATION_NUMBER", "14", 1);
    test_files::Temp_Directory exec;
    const std::string folder = std::string(Get_Product_Code_1()) + Get_Product_Code_2() +
                               Get_Product_Code_3() + Get_Product_Code_4();
    ASSERT_TRUE(std::filesystem::create_directory(exec.File(folder)));
    test_files::Write_File(exec.File(folder + "/VERSION"), "Q9-TV ?? 1.0\n");
    setenv("EXEC", exec.Path().c_str(), 1);
    oli_test::Reset_Paragraph_Writer();
    Set_Component_Path((exec.Path() + "/POS").c_str());
    Set_Position_File_Number(1);
    FILE *list = Open_Output_List("1", "T", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Close_Output_List(list), 0);
    Set_Position_File_Number(0);
    oli_test::Reset_Paragraph_Writer();
    const std::string text = test_files::Read_File(exec.File("POS_01.OLI"));
    EXPECT_NE(text.find(" ╬SQ9-TV IH 1.0\n"), std::string::npos) << text;
}

} // namespace
