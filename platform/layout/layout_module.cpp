// The entries the program reaches the layout through when it is built as a module beside the
// program (stahl_ec3_layout.so): C types only, so nothing of the library's own state or
// types crosses the boundary.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/layout/page_layout.h"
#include "platform/layout/page_render.h"
#include "platform/presenter.h"

namespace {

void Copy_Text(const std::string &text, char *out, size_t size) {
    if (!out || size == 0)
        return;
    snprintf(out, size, "%s", text.c_str());
}

// What a book handed to the viewer holds: the pages, which may be laid out again, and the
// outline's own copy (laying pages out again renews the pages' outline).
struct Module_Book {
    explicit Module_Book(int kept) : pages(kept) {}
    oli_layout::List_Pages pages;
    std::vector<oli_layout::Outline_Entry> outline;
    std::vector<Page_Book_Mark> marks;
};

void Draw_Book_Page(const void *data, int page, void *cairo) {
    auto *book = const_cast<Module_Book *>(static_cast<const Module_Book *>(data));
    book->pages.draw(page, static_cast<cairo_t *>(cairo));
}

} // namespace

// The PDF written: 0, and *folder_error the errno of the flush to disk of its folder's names
// (0 when they were written). Not written: -1 with the reason in error and its errno in
// *system_error (0 when it is none of the system's).
extern "C" __attribute__((visibility("default"))) int
Layout_Module_Save_Pdf(const char *list_path, const char *pdf_path, char *pdf_written,
                       size_t pdf_written_size, char *error, size_t error_size, int *system_error,
                       int *folder_error) {
    *system_error = *folder_error = 0;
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
        *system_error = result.system_error;
        return -1;
    }
    Copy_Text("", error, error_size);
    *folder_error = result.folder_error;
    return 0;
}

// Lays the list out into pages for a viewer and fills the book (all but its wait flag);
// 0 when laid out. A book opened here is closed here.
extern "C" __attribute__((visibility("default"))) int
Layout_Module_Open_Book(const char *list_path, int kept, Page_Book *book, char *error,
                        size_t error_size) {
    *book = Page_Book{};
    auto *data = new (std::nothrow) Module_Book(kept);
    if (!data) {
        Copy_Text("out of memory", error, error_size);
        return -1;
    }
    oli_layout::Layout_Result result;
    if (oli_layout::Layout_List_Pages(list_path ? list_path : "", &data->pages, &result) != 0) {
        Copy_Text(result.error, error, error_size);
        delete data;
        return -1;
    }
    data->outline = data->pages.outline();
    for (const oli_layout::Outline_Entry &entry : data->outline)
        data->marks.push_back({entry.level, entry.title.c_str(), entry.page, entry.y});
    book->pages = data->pages.count();
    book->width = oli_layout::Page_Width_Points;
    book->height = oli_layout::Page_Height_Points;
    book->draw = Draw_Book_Page;
    book->data = data;
    book->marks = int(data->marks.size());
    book->mark = data->marks.data();
    Copy_Text("", error, error_size);
    return 0;
}

extern "C" __attribute__((visibility("default"))) void Layout_Module_Close_Book(Page_Book *book) {
    if (book && book->draw == Draw_Book_Page)
        delete static_cast<const Module_Book *>(book->data);
    if (book)
        *book = Page_Book{};
}
