// The benchmarks' position: the catalogue's IH1.1 entry 433 on a stiffened HE 280 A column,
// S355 and bolts 10.9, with the given number of load combinations (moments of 20 to 100 kNm
// alternating in sign, shear 10 to 100 kN), written as <stem>_01.INP with its text
// <stem>_01.TXT. The result detail is tabular unless given (2 prints every combination in full).
// Also the environment a refresh of that position runs in.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frame/catalogue.h"
#include "frame/position.h"
#include "material/nad_active.h"
#include "profile/profile_defaults.h"

namespace bench {

// The environment a refresh of the program runs in, as scripts/run-example gives it: the
// shipped data under source, the working folders under work.
inline void Set_Refresh_Environment(const std::string &source, const std::string &work) {
    std::filesystem::create_directories(work + "/temp");
    std::filesystem::create_directories(work + "/dram");
    setenv("EXEC", (source + "/data/exec").c_str(), 1);
    setenv("DATA", (source + "/data").c_str(), 1);
    setenv("DRAM", (work + "/dram").c_str(), 1);
    setenv("TEMP", (work + "/temp").c_str(), 1);
    setenv("YRD_PRIVAT_DATAPATH", (source + "/data/private").c_str(), 1);
    setenv("YRD_MESSAGE_LOG", (work + "/messages.log").c_str(), 1);
    unsetenv("YRD_EVENT_SCRIPT");
}

// 0 on success.
inline int Write_Bench_Position(const std::string &stem, int combinations, const char *title,
                                int result_detail = 3) {
    static Typified_Connection record;
    Free_Typified_Connection(&record);
    memset(&record, 0, sizeof record);
    Set_Typified_Connection_Defaults(&record);
    if (Read_Connection_Catalogue() != 0)
        return 1;
    record.entry.id = 433;
    if (Copy_Catalogue_Entry_By_Id(&record.entry) != 0)
        return 1;
    record.kind = JOINT_BEAM_TO_COLUMN;
    record.steel_grade = 2;
    record.bolt_class = 6;
    record.column_stiffeners = 1;
    Init_Profile_HE280A(&record.column);
    Resize_Load_Table(&record.loads, combinations, LOAD_KIND_FACE_EC3);
    for (int i = 0; i < combinations; ++i) {
        Load_Record *c = &record.loads.face_loads_ec3[i];
        snprintf(c->name, sizeof c->name, "Kombination %d", i + 1);
        const double size = 20.0 + 80.0 * std::fabs(std::sin(0.37 * i)); // kNm
        c->values[M_b1] = (i % 2 ? -size : size) * 1e6;
        c->values[V_b1] = (10.0 + 90.0 * std::fabs(std::cos(0.23 * i))) * 1e3;
    }
    record.options.result_detail = result_detail;
    FILE *file = fopen((stem + "_01.INP").c_str(), "wb");
    if (!file)
        return 1;
    int failed = Write_Typified_Connection(file, &record);
    Save_Active_NAD_Name(file, 0);
    failed |= fclose(file) != 0;
    FILE *text = fopen((stem + "_01.TXT").c_str(), "wb");
    if (!text)
        return 1;
    fprintf(text, "Position\n99\n%s\n", title);
    failed |= fclose(text) != 0;
    return failed;
}

} // namespace bench
