/*
 * Lays a list out into cairo recordings, one for each page, and replays them for a viewer. A first
 * run only counts the pages, so that the second can name the total in the page heads while it
 * hands over pages and outline entries. The source is remembered after that, which lets draw
 * repeat the layout when it needs a page outside the kept window. Dropped pages stay as null
 * entries, so page numbers and the count hold.
 */
#include "platform/layout/page_render.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/files.h"
#include "platform/layout/list_reader.h"

namespace oli_layout {

// Centimetres to points at 72 to the inch: 21 cm gives about 595.3, 29.7 cm about 841.9.
const double Page_Width_Points = 21.0 / 2.54 * 72.0;
const double Page_Height_Points = 29.7 / 2.54 * 72.0;

// The recording is drawn as the source of a paint: cairo replays it through the context's
// transform, so the texts and lines stay sharp at every zoom.
int List_Pages::draw(int page, cairo_t *cr) {
    if (page < 1 || page > count() || !cr)
        return -1;
    if (!pages_[size_t(page - 1)] && !source_.empty()) {
        // The pages around it, half of those kept before it.
        first_kept_ = std::max(1, page - kept_ / 2);
        int status = lay_out_again();
        // The count is checked again because a file may have changed and now fill fewer pages.
        if (status != 0 || page > count())
            return -1;
    }
    cairo_surface_t *recording = pages_[size_t(page - 1)];
    if (!recording)
        return -1;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, Page_Width_Points, Page_Height_Points);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return 0;
}

int List_Pages::lay_out_again() {
    // Laying out starts from no pages and no source; the page count stays that of before.
    const std::string source = source_;
    // The copy above also backs the reader's string_view, which must outlive the clearing of
    // source_.
    const bool is_text = source_is_text_;
    const int total = count();
    int status;
    if (is_text) {
        List_Reader reader{std::string_view(source)};
        status = Lay_Out_Pages(reader, this, nullptr, total);
    } else {
        FILE *file = OS_Open_Regular_File(source.c_str());
        if (!file)
            return -1;
        List_Reader reader(file);
        status = Lay_Out_Pages(reader, this, nullptr, total, List_Folder(source));
        fclose(file);
    }
    // Restored even after a failed layout, so that a later draw can try again.
    set_source(source, is_text);
    return status;
}

int List_Pages::kept() const {
    int n = 0;
    for (cairo_surface_t *page : pages_)
        n += page != nullptr;
    return n;
}

void List_Pages::add_page(cairo_surface_t *page) {
    int number = count() + 1;
    // With kept_ 5 and page 10 drawn, first_kept_ is 8 and pages 8 to 12 stay.
    if (kept_ > 0 && (number < first_kept_ || number >= first_kept_ + kept_)) {
        cairo_surface_destroy(page);
        page = nullptr;
    }
    pages_.push_back(page);
}

int List_Pages::add_outline(int parent, const std::string &title, int page, double y) {
    Outline_Entry entry;
    // Ids are indexes plus one: a child of entry 1 at level 0 gets level 1, and an unknown parent
    // leaves level 0.
    if (parent >= 1 && size_t(parent) <= outline_.size())
        entry.level = outline_[size_t(parent - 1)].level + 1;
    entry.title = title;
    entry.page = page;
    entry.y = y;
    outline_.push_back(std::move(entry));
    return int(outline_.size());
}

void List_Pages::set_source(const std::string &list, bool is_text) {
    source_ = list;
    source_is_text_ = is_text;
}

// first_kept_ is left alone: draw sets it before the layout that clears the pages and then fills
// them by it.
void List_Pages::clear() {
    for (cairo_surface_t *page : pages_)
        if (page)
            cairo_surface_destroy(page);
    pages_.clear();
    outline_.clear();
    source_.clear();
}

int Layout_List_Pages(const std::string &list_path, List_Pages *pages, Layout_Result *result) {
    FILE *file = OS_Open_Regular_File(list_path.c_str());
    if (!file) {
        pages->clear();
        if (result)
            result->error = "cannot read " + list_path + ": " + OS_Read_Error_Text(errno);
        return -1;
    }
    // The page heads name the page count: the list is laid out twice, first only counted.
    Layout_Result counted;
    int status;
    {
        List_Reader counting(file);
        status = Count_List_Pages(counting, &counted);
    }
    // Counting has read the file through, so it is rewound for the second reader.
    if (status == 0 && fseek(file, 0, SEEK_SET) == 0) {
        List_Reader reader(file);
        status = Lay_Out_Pages(reader, pages, result, counted.pages, List_Folder(list_path));
    } else {
        pages->clear();
        if (result)
            *result = counted;
        // The count succeeded but the rewind failed, so counted holds no error text to pass on.
        if (status == 0 && result)
            result->error = "cannot read " + list_path;
        status = -1;
    }
    fclose(file);
    if (status == 0)
        pages->set_source(list_path, false);
    return status;
}

int Layout_List_Text_Pages(std::string_view list, List_Pages *pages, Layout_Result *result) {
    Layout_Result counted;
    List_Reader counting(list);
    if (Count_List_Pages(counting, &counted) != 0) {
        pages->clear();
        if (result)
            *result = counted;
        return -1;
    }
    List_Reader reader(list);
    int status = Lay_Out_Pages(reader, pages, result, counted.pages);
    // Set only after the layout, since clearing the pages empties the source too.
    if (status == 0)
        pages->set_source(std::string(list), true);
    return status;
}

} // namespace oli_layout
