// Fuzz target: any bytes as a position's input file, read as the program reads it: the
// typified connection (with the sample catalogue in the private directory), then the
// annex section of an old or a current file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "base/run_mode.h"
#include "frame/catalogue.h"
#include "frame/position.h"
#include "fuzz_files.h"
#include "material/nad_active.h"
#include "material/nad_record.h"
#include "platform/recording.h"

static void _Set_Up(void) {
    const std::string &folder = Fuzz_Folder();
    // The catalogue is read with every input: its first twelve entries (the defaults' entry
    // 433 among them) take the reader through the same paths as all 250 at a tenth of the
    // cost.
    std::ifstream shipped(STAHL_SOURCE_DIR "/data/private/EC3_TypV.dat");
    std::ofstream sample(folder + "/EC3_TypV.dat");
    std::string line;
    std::getline(shipped, line);
    sample << "12\n";
    for (int i = 0; i < 12 && std::getline(shipped, line); i++)
        sample << line << '\n';
    if (!sample.flush())
        abort();
    // An existing NADS folder: the old annex list counts as converted.
    std::filesystem::create_directories(folder + "/NADS");
    setenv("YRD_PRIVAT_DATAPATH", folder.c_str(), 1);
    setenv("DRAM", folder.c_str(), 1);
    // The shipped data, but the annex sets cut to their header and EN 1993 section: every
    // input activates a set anew, and the input reader's paths do not depend on the other
    // sections (the annex file has its own target).
    const std::filesystem::path data = folder + "/data", shipped_data = STAHL_SOURCE_DIR "/data";
    std::filesystem::create_directories(data / "NAD");
    for (const auto &entry : std::filesystem::directory_iterator(shipped_data))
        if (entry.path().filename() != "NAD")
            std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename());
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"}) {
        std::ifstream set(shipped_data / "NAD" / name);
        std::ofstream cut(data / "NAD" / name);
        bool keep = true;
        while (std::getline(set, line)) {
            if (line.rfind("#EC", 0) == 0)
                keep = line == "#EC3";
            if (keep)
                cut << line << '\n';
        }
        if (!cut.flush())
            abort();
    }
    setenv("DATA", data.c_str(), 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool ready = (_Set_Up(), true);
    (void)ready;
    Refresh_Mode = 1; // no message boxes
    FILE *file = fmemopen((void *)data, size, "r");
    if (!file)
        return 0;
    Typified_Connection record = {};
    if (Read_Typified_Connection(file, &record) == 0) {
        // What was read is what the joint is computed from: header values the program
        // knows (none wrapped round from a longer number), finite numbers only.
        if ((record.kind != 0 && record.kind != 1) ||
            (record.bolt_class != 5 && record.bolt_class != 6) ||
            (record.steel_grade != 0 && record.steel_grade != 2) ||
            (record.column_stiffeners != 0 && record.column_stiffeners != 1) ||
            (record.mirrored != 0 && record.mirrored != 1) || record.entry.id < 0 ||
            record.loads.count < 1 || record.loads.count > LOAD_TABLE_MAX_COUNT)
            __builtin_trap();
        const Catalogue_Entry &e = record.entry;
        for (double value : {e.t_p, e.b_p, e.h_p, e.e_1, e.p_11, e.p_12, e.e_1n, e.u_1, e.u_1n, e.w,
                             e.p_2, e.e_2, e.a_w, e.a_f, record.column.h, record.column.t_w,
                             record.column.material.fy_40, record.options.graphics_scale})
            if (!std::isfinite(value))
                __builtin_trap();
        for (int i = 0; i < record.loads.count; i++)
            for (double value : record.loads.face_loads_ec3[i].values)
                if (!std::isfinite(value))
                    __builtin_trap();
    } else if (!Get_Position_Read_Failure()[0] || !Get_Position_Read_Reason()[0]) {
        __builtin_trap(); // a refusal always says why, in both languages
    }
    if (Read_Old_EC2_NAD(file))
        Select_Active_NAD(Get_Old_EC2_NAD_Name());
    else
        Read_Active_NAD_Name(file);
    fclose(file);
    Free_Typified_Connection(&record);
    Reset_NAD_State();
    Reset_Catalogue();
    Clear_Platform_Calls(); // the stand-in's call log
    return 0;
}
