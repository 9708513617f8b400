// Fuzz target of the component readers: the first byte chooses the reader; a record
// read in full is checked and written again.
#include <cstdint>
#include <cstdio>

#include "base/run_mode.h"
#include "component/beam_components.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/end_plate.h"
#include "component/flange_cleat.h"
#include "component/haunched_beam.h"
#include "component/plate_bolt_components.h"
#include "component/thermal_layer.h"
#include "component/tstub.h"
#include "component/tstub_compression.h"
#include "component/weld_component.h"
#include "fuzz_files.h"

namespace {

// The input's first byte picks one of 17 record types, and the remaining bytes become a read-only
// stream for that type's reader. Run holds the shared sequence of init, read and write, with the
// three functions passed in by the chosen case. Each instantiation keeps its own static record
// from one input to the next, so init must come before the read. A record is written only when the
// reader returns 0, and Run leaves the stream open for its caller to close.
template <typename Record, typename Init, typename Read, typename Write>
void Run(FILE *file, Init init, Read read, Write write) {
    static Record r;
    init(&r);
    if (read(file, &r) == 0) {
        // Without a sink the write is skipped and the input still counts as handled. Closing the
        // sink sends on what its buffer still holds.
        FILE *sink = Discarding_Stream();
        if (sink) {
            write(sink, &r);
            fclose(sink);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Refresh_Mode = 1; // no message boxes
    // An empty input has no selector byte, and size - 1 would wrap round to the largest size_t.
    if (size < 1)
        return 0;
    // Starting at data + 1 keeps the selector out of the record. The cast only satisfies
    // fmemopen's signature, as mode "r" does not write to the buffer.
    FILE *file = fmemopen(const_cast<uint8_t *>(data + 1), size - 1, "r");
    if (!file)
        return 0;
    // A byte of 18 leaves 1 and goes to Tstub_Compression; 0 to 15 have their own cases and only
    // 16 falls to the default. A new case needs a larger divisor, which also sends stored inputs
    // whose first byte is 17 or more to other readers.
    switch (data[0] % 17) {
    case 0:
        // Record has to be named because no parameter of Run carries it, while the function types
        // are deduced. A function that takes another record's pointer does not compile.
        Run<Tstub>(file, Init_Tstub, Read_Tstub, Write_Tstub);
        break;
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
                                           Read_Column_Web_Panel_Shear,
                                           Write_Column_Web_Panel_Shear);
        break;
    case 5:
        Run<Column_Web_Compression_Record>(file, Init_Column_Web_Compression,
                                           Read_Column_Web_Compression,
                                           Write_Column_Web_Compression);
        break;
    case 6:
        Run<Column_Web_Tension_Record>(file, Init_Column_Web_Tension, Read_Column_Web_Tension,
                                       Write_Column_Web_Tension);
        break;
    case 7:
        Run<Flange_Cleat_Bending_Record>(file, Init_Flange_Cleat_Bending, Read_Flange_Cleat_Bending,
                                         Write_Flange_Cleat_Bending);
        break;
    case 8:
        Run<Beam_Flange_Web_Compression_Record>(file, Init_Beam_Flange_Web_Compression,
                                                Read_Beam_Flange_Web_Compression,
                                                Write_Beam_Flange_Web_Compression);
        break;
    case 9:
        Run<Beam_Web_Tension_Record>(file, Init_Beam_Web_Tension, Read_Beam_Web_Tension,
                                     Write_Beam_Web_Tension);
        break;
    case 10:
        Run<Plate_Tension_Compression_Record>(file, Init_Plate_Tension_Compression,
                                              Read_Plate_Tension_Compression,
                                              Write_Plate_Tension_Compression);
        break;
    case 11:
        Run<Bolts_Tension_Record>(file, Init_Bolts_Tension, Read_Bolts_Tension,
                                  Write_Bolts_Tension);
        break;
    case 12:
        Run<Bolts_Shear_Record>(file, Init_Bolts_Shear, Read_Bolts_Shear, Write_Bolts_Shear);
        break;
    case 13:
        Run<Plate_Bearing_Record>(file, Init_Plate_Bearing, Read_Plate_Bearing,
                                  Write_Plate_Bearing);
        break;
    case 14:
        Run<Haunched_Beam_Record>(file, Init_Haunched_Beam, Read_Haunched_Beam,
                                  Write_Haunched_Beam);
        break;
    case 15:
        Run<Thermal_Layer_Record>(file, Init_Thermal_Layer, Read_Thermal_Layer,
                                  Write_Thermal_Layer);
        break;
    default:
        Run<Weld_Component_Record>(file, Init_Weld_Component, Read_Weld_Component,
                                   Write_Weld_Component);
        break;
    }
    fclose(file);
    return 0;
}
