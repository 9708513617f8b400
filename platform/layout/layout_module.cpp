// The entry the program reaches the layout through when it is built as a module beside the
// program (stahl_ec3_layout.so): C types only, so nothing of the library's own state or
// types crosses the boundary.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/layout/page_layout.h"

namespace {

void Copy_Text(const std::string &text, char *out, size_t size) {
    if (!out || size == 0)
        return;
    snprintf(out, size, "%s", text.c_str());
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
Layout_Module_Write_Pdf(const char *list_path, const char *pdf_path, char *pdf_written,
                        size_t pdf_written_size, char *error, size_t error_size) {
    const std::string list = list_path ? list_path : "";
    const std::string pdf =
        pdf_path && *pdf_path ? std::string(pdf_path) : oli_layout::Pdf_Name_For_List(list);
    // A path that would be cut on the way back is refused rather than reported wrongly.
    if (pdf.size() + 1 > pdf_written_size) {
        Copy_Text("the PDF's path is too long", error, error_size);
        return -1;
    }
    Copy_Text(pdf, pdf_written, pdf_written_size);
    oli_layout::Layout_Result result;
    if (oli_layout::Layout_List_File(list, pdf, &result) != 0) {
        Copy_Text(result.error, error, error_size);
        return -1;
    }
    Copy_Text("", error, error_size);
    return 0;
}
