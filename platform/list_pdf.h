// The output list laid out as a PDF or as pages for the viewer. The layout and cairo with its
// libraries live in a module beside the program (stahl_ec3_layout.so), loaded the first time
// a list is laid out: a refresh that writes no PDF never maps them, which was most of its
// start-up.
#pragma once

#include <string>

struct Page_Book;

// Lays out the list file as a PDF, at pdf_path or, when that is null or empty, beside the
// list with the extension ".pdf". 0 when the PDF was written whole; *pdf_written names it,
// *folder_error (when given) is the errno of the flush to disk of its folder's names, 0 when
// they were written. -1 otherwise, *error says why (the module missing included) and
// *system_error (when given) is the errno of that reason: ELIBACC for a layout module that
// cannot be loaded, 0 for a reason that is none of the system's; no partial PDF is left.
// *module_german (when given) names, for a layout module that cannot be loaded, the module and
// what is wrong with it in German as a box gives it ("" otherwise): *error is in English.
int Write_List_Pdf(const char *list_path, const char *pdf_path, std::string *pdf_written,
                   std::string *error, int *system_error = nullptr, int *folder_error = nullptr,
                   std::string *module_german = nullptr);

// The German of a reason Write_List_Pdf or Open_List_Book gives without a system code (the
// layout's own: a damaged list, pages that cannot be laid out, a PDF that would be the list
// itself), as a box gives it: "die Liste ist beschädigt (Zeile 12)"; the system's reason in
// German where system_error is one.
std::string List_Layout_German_Reason(int system_error, const std::string &error);

// Lays out the list file into pages for the viewer, keeping at most kept of them in memory
// (0: all), and fills the book but its wait flag: 0 when laid out, -1 with *error otherwise,
// and *module_german as Write_List_Pdf gives it. A book opened so is closed with
// Close_List_Book.
int Open_List_Book(const char *list_path, int kept, Page_Book *book, std::string *error,
                   std::string *module_german = nullptr);
void Close_List_Book(Page_Book *book);
