// Fuzz target of the joint record reader (text form 18/43 with its splice sets): any bytes;
// the reader never reads or writes outside the record, and a record it accepts has its
// bolt rows within the arrays.
#include <cstdint>
#include <cstdio>

#include "fuzz_files.h"
#include "joint/joint_record.h"
#include "joint/joint_text.h"
#include "material/nad_record.h"
#include "platform/recording.h"
#include "profile/profile_section_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A user folder whose old annex list counts as converted: no conversion per input.
    static const bool ready = [] {
        std::filesystem::create_directories(Fuzz_Folder() + "/NADS");
        // The data check prepares each side's profile, and the section model is 70 % of a
        // run; the values memory gives a profile seen before the very values a new model
        // would, so the fuzzer spends its time on the reader. A mutated dimension is a new
        // profile and still goes through the model.
        Set_Profile_Values_Memory(1);
        return setenv("DRAM", Fuzz_Folder().c_str(), 1) == 0;
    }();
    (void)ready;
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    static Joint_Record record = {};
    Init_Joint(&record);
    const int result = Read_Joint_Record(file, &record);
    fclose(file);
    if (result == 0 && (record.geometry.side[0].bolt_rows > JOINT_MAX_BOLT_ROWS ||
                        record.geometry.side[1].bolt_rows > JOINT_MAX_BOLT_ROWS))
        __builtin_trap();
    Reset_NAD_State();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
