// stahl_oli2pdf <list> [<pdf>]: lays an output list out on A4 pages as a PDF (by default
// beside the list, its extension replaced by .pdf).
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/layout/page_layout.h"

int main(int argc, char **argv) {
    // A PDF written into a FIFO whose reader leaves early is a failed write, told.
    OS_Report_Broken_Pipes();
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: stahl_oli2pdf <list> [<pdf>]\n");
        return 2;
    }
    std::string list = argv[1];
    std::string pdf = argc == 3 ? argv[2] : oli_layout::Pdf_Name_For_List(list);
    oli_layout::Layout_Result result;
    if (oli_layout::Layout_List_File(list, pdf, &result) != 0) {
        fprintf(stderr, "stahl_oli2pdf: %s: %s\n", list.c_str(), result.error.c_str());
        return 1;
    }
    printf("%s: %d %s\n", pdf.c_str(), result.pages, result.pages == 1 ? "page" : "pages");
    if (result.folder_error)
        fprintf(stderr,
                "stahl_oli2pdf: %s is written, but its folder could not be written to disk: %s; "
                "a crash may still bring the older PDF back\n",
                pdf.c_str(), strerror(result.folder_error));
    return 0;
}
