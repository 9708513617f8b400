// Test support: a scope in which profile look-ups read the shipped tables (DATA points
// at data/; EXEC is left alone, so no profile manager is found unless a test installs
// one), every profile module starting as in a fresh process. DATA is restored at the end.
#pragma once
#include <cstdlib>
#include <string>

#include "profile/profile_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/profile_section_values.h"
#include "profile/profile_table.h"
#include "profile/profile_text.h"
#include "section/dwqb_switches.h"

namespace test_files {

inline void Reset_Profile_Modules() {
    Reset_Profile_Catalogue();
    Reset_Profile_Table();
    Reset_Profile_Key_Table();
    Reset_Profile_Text_Notices();
    Reset_Profile_Section_Values();
    Reset_DWQB_Switches();
}

class Environment_Variable {
  public:
    Environment_Variable(const char *name, const std::string &value) : name_(name) {
        const char *old = getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Environment_Variable() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    Environment_Variable(const Environment_Variable &) = delete;
    Environment_Variable &operator=(const Environment_Variable &) = delete;

  private:
    const char *name_;
    bool had_ = false;
    std::string old_;
};

class Shipped_Profile_Tables {
  public:
    Shipped_Profile_Tables() : data_("DATA", std::string(STAHL_SOURCE_DIR) + "/data") {
        Reset_Profile_Modules();
    }
    ~Shipped_Profile_Tables() { Reset_Profile_Modules(); }

  private:
    Environment_Variable data_;
};

} // namespace test_files
