// The output list laid out as a PDF. The layout and cairo with its libraries live in a
// module beside the program (stahl_ec3_layout.so), loaded the first time a PDF is asked for:
// a refresh that writes none never maps them, which is most of its start-up.
#pragma once

#include <string>

// Lays out the list file as a PDF, at pdf_path or, when that is null or empty, beside the
// list with the extension ".pdf". 0 when the PDF was written whole; *pdf_written names it.
// -1 otherwise, *error says why (the module missing included); no partial PDF is left.
int Write_List_Pdf(const char *list_path, const char *pdf_path, std::string *pdf_written,
                   std::string *error);
