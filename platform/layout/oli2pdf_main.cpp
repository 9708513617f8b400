// stahl_oli2pdf <list> [<pdf>]: lays an output list out on A4 pages as a PDF (by default
// beside the list, its extension replaced by .pdf).
#include "platform/files.h"
#include "platform/layout/oli2pdf_command.h"

int main(int argc, char **argv) {
    // A PDF written into a FIFO whose reader leaves early is a failed write, told.
    OS_Report_Broken_Pipes();
    return Run_Oli2pdf_Command(argc, argv);
}
