#include "platform/layout/page_render.h"

#include <cstdio>

#include "platform/layout/list_reader.h"

namespace oli_layout {

const double Page_Width_Points = 21.0 / 2.54 * 72.0;
const double Page_Height_Points = 29.7 / 2.54 * 72.0;

// The recording is drawn as the source of a paint: cairo replays it through the context's
// transform, so the texts and lines stay sharp at every zoom.
int List_Pages::draw(int page, cairo_t *cr) const {
    if (page < 1 || page > count() || !cr)
        return -1;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, Page_Width_Points, Page_Height_Points);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, pages_[size_t(page - 1)], 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return 0;
}

void List_Pages::add_page(cairo_surface_t *page) {
    pages_.push_back(page);
}

int List_Pages::add_outline(int parent, const std::string &title, int page, double y) {
    Outline_Entry entry;
    if (parent >= 1 && size_t(parent) <= outline_.size())
        entry.level = outline_[size_t(parent - 1)].level + 1;
    entry.title = title;
    entry.page = page;
    entry.y = y;
    outline_.push_back(std::move(entry));
    return int(outline_.size());
}

void List_Pages::clear() {
    for (cairo_surface_t *page : pages_)
        cairo_surface_destroy(page);
    pages_.clear();
    outline_.clear();
}

int Layout_List_Pages(const std::string &list_path, List_Pages *pages, Layout_Result *result) {
    FILE *file = fopen(list_path.c_str(), "rb");
    if (!file) {
        pages->clear();
        if (result)
            result->error = "cannot read " + list_path;
        return -1;
    }
    List_Reader reader(file);
    int status = Lay_Out_Pages(reader, pages, result);
    fclose(file);
    return status;
}

int Layout_List_Text_Pages(std::string_view list, List_Pages *pages, Layout_Result *result) {
    List_Reader reader(list);
    return Lay_Out_Pages(reader, pages, result);
}

} // namespace oli_layout
