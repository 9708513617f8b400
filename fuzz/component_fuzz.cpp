// Fuzz target of the component readers: the first byte chooses the reader; a record
// read in full is checked and written again.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/end_plate.h"
#include "component/tstub.h"
#include "component/tstub_compression.h"

namespace {

template <typename Record, typename Init, typename Read, typename Write>
void Run(FILE *file, Init init, Read read, Write write) {
    static Record r;
    init(&r);
    if (read(file, &r) == 0) {
        FILE *sink = fopen("/dev/null", "w");
        if (sink) {
            write(sink, &r);
            fclose(sink);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    if (size < 1)
        return 0;
    FILE *file = fmemopen(const_cast<uint8_t *>(data + 1), size - 1, "r");
    if (!file)
        return 0;
    switch (data[0] % 7) {
    case 0: Run<Tstub>(file, Init_Tstub, Read_Tstub, Write_Tstub); break;
    case 1:
        Run<Tstub_Compression>(file, Init_Tstub_Compression, Read_Tstub_Compression,
                               Write_Tstub_Compression);
        break;
    case 2:
        Run<Column_Flange_Bending_Record>(file, Init_Column_Flange_Bending,
                                          Read_Column_Flange_Bending, Write_Column_Flange_Bending);
        break;
    case 3:
        Run<End_Plate_Bending_Record>(file, Init_End_Plate_Bending, Read_End_Plate_Bending,
                                      Write_End_Plate_Bending);
        break;
    case 4:
        Run<Column_Web_Panel_Shear_Record>(file, Init_Column_Web_Panel_Shear,
                                           Read_Column_Web_Panel_Shear, Write_Column_Web_Panel_Shear);
        break;
    case 5:
        Run<Column_Web_Compression_Record>(file, Init_Column_Web_Compression,
                                           Read_Column_Web_Compression, Write_Column_Web_Compression);
        break;
    default:
        Run<Column_Web_Tension_Record>(file, Init_Column_Web_Tension, Read_Column_Web_Tension,
                                       Write_Column_Web_Tension);
        break;
    }
    fclose(file);
    return 0;
}
