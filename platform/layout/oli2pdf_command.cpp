// The command stahl_oli2pdf. Built into the command and the tests, never into the layout's
// module: the calls it makes of the safe save are the command's own.
#include "platform/layout/oli2pdf_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/layout/page_layout.h"
#include "platform/safe_save.h"

int Run_Oli2pdf_Command(int argc, const char *const *argv) {
    if (argc < 2 || argc > 3) {
        fprintf(stderr, "usage: stahl_oli2pdf <list> [<pdf>]\n");
        return 2;
    }
    const std::string list = argv[1];
    const std::string pdf = argc == 3 ? argv[2] : oli_layout::Pdf_Name_For_List(list);
    // The PDF is the command's output: through a link at its name it replaces only an older
    // PDF, never the position's input or text or any other file the link leads to.
    const char *const files[] = {"", list.c_str(), pdf.c_str()};
    const char *const heads[] = {nullptr, nullptr, "%PDF-"};
    Set_Safe_Save_Run_Files(files, 3, heads);
    oli_layout::Layout_Result result;
    const int failed = oli_layout::Layout_List_File(list, pdf, &result);
    Set_Safe_Save_Run_Files(nullptr, 0);
    Safe_Save_Unkept_Attributes unkept[Safe_Save_Unkept_Max];
    const int unkept_count = Take_Safe_Save_Unkept_Attributes(unkept, Safe_Save_Unkept_Max);
    if (failed != 0) {
        fprintf(stderr, "stahl_oli2pdf: %s: %s\n", list.c_str(), result.error.c_str());
        return 1;
    }
    printf("%s: %d %s\n", pdf.c_str(), result.pages, result.pages == 1 ? "page" : "pages");
    fflush(stdout);
    // Written all the same, but without an attribute of the older PDF (the ACL that gives a
    // colleague rights, say): said, as the program says it of its files.
    for (int k = 0; k < unkept_count; k++)
        if (unkept[k].attribute[0])
            fprintf(stderr,
                    "stahl_oli2pdf: %s is written, but the extended attribute %s of its old file "
                    "(an ACL is one) could not be kept: %s\n",
                    unkept[k].file, unkept[k].attribute, OS_Read_Error_Text(unkept[k].error));
        else
            fprintf(stderr,
                    "stahl_oli2pdf: %s is written, but the extended attributes of its old file "
                    "(an ACL is one) could not be listed, and none is kept: %s\n",
                    unkept[k].file, OS_Read_Error_Text(unkept[k].error));
    if (result.folder_error)
        fprintf(stderr,
                "stahl_oli2pdf: %s is written, but its folder could not be written to disk: %s; "
                "a crash may still bring the older PDF back\n",
                pdf.c_str(), strerror(result.folder_error));
    return 0;
}
