// A complete output list of the components as the joint will write them: the list head,
// then per component its "Gk %d: %s" line and its level-2 block. Gk 1, 2 and 3 with their
// defaults, Gk 4 with its defaults (both rows given two bolts) and Gk 5 for the IH2.1 end
// plate of the beam splice.
#include <gtest/gtest.h>

#include <string>

#include "base/component_files.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/component_frame.h"
#include "component/end_plate.h"
#include "oli/list_file.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Component_List_Test : public Component_Fixture {
  protected:
    // Built with the fixture object, so the profile tables are set up before the test body asks
    // for defaults or for the IPE400 of the end plate.
    test_files::Shipped_Profile_Tables tables;
    test_files::Temp_Directory dir;
};

TEST_F(Component_List_Test, FiveComponentsInOneList) {
    const char *old_exec = getenv("EXEC");
    // Copied into a string because the pointer from getenv need not stay valid once the
    // environment is changed.
    std::string saved = old_exec ? old_exec : "";
    unsetenv("EXEC"); // no program label
    // Path and position number together give the file name: the prefix KOMP with number 1 becomes
    // KOMP_01.OLI, read back below. Both must be set before the list is opened.
    Set_Component_Path((dir.Path() + "/KOMP").c_str());
    Set_Position_File_Number(1);
    FILE *list = Open_Output_List("1", "Grundkomponenten", 1, 6.0, 0);
    ASSERT_NE(nullptr, list);
    // Writes the title line in the long form of the name. It comes before the input check, so a
    // message from the check would stand under its own component.
    auto head = [&](int number) {
        Write_Oli_Text(list, "%sGk %d: %s\n", "", number, Get_Component_Name(number, 0));
    };
    head(1);
    Column_Web_Panel_Shear_Record gk1;
    Set_Column_Web_Panel_Shear_Defaults(&gk1);
    // Each record goes through its input check before the calculation. A refused input ends the
    // test here, whereas a failed calculation is noted and the remaining components are still
    // written.
    ASSERT_EQ(0, Check_Column_Web_Panel_Shear_Input(&gk1, list, 0, 0));
    EXPECT_EQ(0, Calc_Column_Web_Panel_Shear(&gk1, list, 2));
    head(2);
    Column_Web_Compression_Record gk2;
    Set_Column_Web_Compression_Defaults(&gk2);
    ASSERT_EQ(0, Check_Column_Web_Compression_Input(&gk2, list, 0, 0));
    EXPECT_EQ(0, Calc_Column_Web_Compression(&gk2, list, 2));
    head(3);
    Column_Web_Tension_Record gk3;
    Set_Column_Web_Tension_Defaults(&gk3);
    ASSERT_EQ(0, Check_Column_Web_Tension_Input(&gk3, list, 0, 0));
    EXPECT_EQ(0, Calc_Column_Web_Tension(&gk3, list, 2));
    head(4);
    Column_Flange_Bending_Record gk4;
    Set_Column_Flange_Bending_Defaults(&gk4);
    gk4.row_bolts[0] = gk4.row_bolts[1] = 2;
    ASSERT_EQ(0, Check_Column_Flange_Bending_Input(&gk4, list, 0, 0));
    EXPECT_EQ(0, Calc_Column_Flange_Bending(&gk4, list, 2));
    head(5);
    End_Plate_Bending_Record gk5 = IH2_1_End_Plate();
    ASSERT_EQ(0, Check_End_Plate_Bending_Input(&gk5, list, 0, 0));
    EXPECT_EQ(0, Calc_End_Plate_Bending(&gk5, list, 2));
    // The list must be closed before the file is read, or text still buffered could be absent from
    // the comparison.
    Close_Output_List(list);
    Set_Position_File_Number(0);
    // If EXEC was not set at the start it simply stays unset; an empty but set value is put back
    // as empty.
    if (old_exec)
        setenv("EXEC", saved.c_str(), 1);
    std::string text = test_files::Read_File(dir.File("KOMP_01.OLI"));
    // These searches pick out single titles, notes and results, so a failure names the piece that
    // is gone. They do not stop the test, and the comparison at the end runs in any case.
    EXPECT_TRUE(Contains(text, "Gk 1: Stützenstegfeld mit Schubbeanspruchung")) << text;
    EXPECT_TRUE(Contains(text, "IH2-Anschluss: ")) << text;
    EXPECT_TRUE(Contains(text, "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 "
                               "╬_nicht╬r behandelt."));
    EXPECT_TRUE(
        Contains(text, "Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059."));
    EXPECT_TRUE(Contains(text, "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):"));
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,1╬r"));
    EXPECT_TRUE(Contains(text, "F╬\\ep,Rd,2╬r"));
    EXPECT_TRUE(Contains(text, " = 387.6 kN"));
    EXPECT_TRUE(Contains(text, " = 279.72 kN"));
    EXPECT_TRUE(Contains(text, " = 180.7 kN"));
    // Compares the complete text, so a change of wording, format or digits in any of the five
    // blocks shows up here even when the searches above still pass.
    test_files::Expect_Golden("component_list.oli", text);
}
