// A list laid out into memory for a viewer: each page is kept as a drawing that can be drawn
// again at any scale onto any cairo context (a window, an image), and the outline tells where
// the chapters start. The layout is the one the PDF gets, page for page.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/layout/page_layout.h"

namespace oli_layout {

class List_Reader;

// The A4 page in points, the unit a page is drawn in.
extern const double Page_Width_Points;
extern const double Page_Height_Points;

struct Outline_Entry {
    int level = 0;     // 0 the position, 1 its chapters, 2 their sections
    std::string title; // UTF-8
    int page = 1;
    double y = 0; // points from the page's top edge
};

// A page is about half a megabyte in memory: of a long list only the pages around the one
// drawn last are kept, the others are laid out again when they are drawn.
class List_Pages {
  public:
    // kept: pages kept at most (0: all).
    explicit List_Pages(int kept = 0) : kept_(kept) {}
    List_Pages(const List_Pages &) = delete;
    List_Pages &operator=(const List_Pages &) = delete;
    ~List_Pages() { clear(); }

    int count() const { return int(pages_.size()); }
    int kept() const;
    const std::vector<Outline_Entry> &outline() const { return outline_; }

    // Draws page number page (from 1) onto cr at its current transform: the page from the
    // origin, Page_Width_Points x Page_Height_Points, white under the list's drawing. 0 when
    // drawn, -1 when there is no such page (or the list can no longer be laid out).
    int draw(int page, cairo_t *cr);

    // What the layout fills in: a finished page (a recording surface, taken over), and an
    // outline entry under parent (0 for none) giving the new entry's id.
    void add_page(cairo_surface_t *page);
    int add_outline(int parent, const std::string &title, int page, double y);
    void clear();
    // The list the pages come from, laid out again for pages not kept (the path of a file,
    // or the text of a list held in memory).
    void set_source(const std::string &list, bool is_text);

  private:
    int lay_out_again();

    int kept_ = 0;
    int first_kept_ = 1;
    std::string source_;
    bool source_is_text_ = false;
    std::vector<cairo_surface_t *> pages_; // null: not kept
    std::vector<Outline_Entry> outline_;
};

// Lays out the list file (or a list held in memory) into pages: 0 when laid out, -1 when the
// list could not be read or is damaged (result->error says which; pages is then empty).
int Layout_List_Pages(const std::string &list_path, List_Pages *pages, Layout_Result *result);
int Layout_List_Text_Pages(std::string_view list, List_Pages *pages, Layout_Result *result);
// The layout's own part of both; total_pages, the count a layout before found, goes into the
// page heads (0: "Seite n" alone); pictures named by the list are taken from picture_folder.
int Lay_Out_Pages(List_Reader &reader, List_Pages *pages, Layout_Result *result,
                  int total_pages = 0, const std::string &picture_folder = "");
// The pages the list fills and its position (result->pages, result->position), from a layout
// that draws nothing: 0, or -1 as Lay_Out_Pages.
int Count_List_Pages(List_Reader &reader, Layout_Result *result);

} // namespace oli_layout
