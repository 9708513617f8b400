// Test support of the import tests: a position folder with the component path dir/POS1,
// an EXEC folder into which a test can put a fake cross-section program, and the
// answer files of tests/profile/data.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "base/component_files.h"
#include "profile/section_import.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace profile_test {

inline std::string Answer_Text(const std::string &name) {
    return test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + name);
}

class Import_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        unsetenv("YRD_BASICNAME");
        Set_Component_Path(Stem().c_str());
    }
    std::string Stem() const { return position.File("POS1"); }
    std::string Answer_Path() const { return position.File("POS1XPRT.TMP"); }

    // Puts the answer file where the program would leave it and reads it into a new record.
    Imported_Section *Import(const std::string &answer) {
        test_files::Write_File(Answer_Path(), Answer_Text(answer));
        Imported_Section *s = New_Imported_Section();
        Read_Imported_Section(s);
        return s;
    }
    Imported_Section *Import_Text(const std::string &text) {
        test_files::Write_File(Answer_Path(), text);
        Imported_Section *s = New_Imported_Section();
        Read_Imported_Section(s);
        return s;
    }
    // A fake program in EXEC/Q9-PROFA that copies answer (none: writes nothing) to its
    // second argument, and the modelling tool beside it.
    void Install_Program(const std::string &answer) {
        test_files::Make_Directories(exec.File("Q9-PROFA"));
        std::string script = "#!/bin/sh\n";
        if (!answer.empty())
            script += "cp '" + std::string(STAHL_TEST_DATA) + "/" + answer + "' \"$2\"\n";
        script += "exit 0\n";
        std::string program = exec.File("Q9-PROFA/Q9-PROFA");
        test_files::Write_File(program, script);
        chmod(program.c_str(), 0755);
        std::string modeller = exec.File("Q9-PROFA/PROFAMOD");
        test_files::Write_File(modeller, "#!/bin/sh\n");
        chmod(modeller.c_str(), 0755);
    }

    test_files::Temp_Directory position;
    test_files::Temp_Directory exec;
    test_files::Environment_Variable exec_variable{"EXEC", exec.Path()};
};

} // namespace profile_test
