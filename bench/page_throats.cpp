// The weld throats of a printed page struck by a drawn stroke, read from the page itself: the
// page rendered twice without smoothing (ghostscript), once without its text in colour (the
// strokes and fills) and once with its text alone in grey (the glyphs' ink), and the words of
// the page with their boxes (pdftotext -bbox). A throat is a word "a" followed by digits ("a4",
// "a12"); its glyphs' ink is the tight box of the dark pixels of the text image inside the
// word's box, and a stroke pixel inside that ink box (its outer ring of tolerance pixels aside)
// strikes it. A fill is no stroke: a colour that covers wider areas round the throat than the
// drawing's widest line (0.5 mm) is a fill's, wherever it shows (Classify).
// scripts/check-page-throats renders the pages and runs this.
//   page_throats --pages <words.html>
//       the pages (1-based) that hold a throat, one a line: the ones to render;
//   page_throats --fixture <pdf>
//       writes a page of five throats whose answer is known (scripts/check-page-throats
//       --self-test): two struck, three clear;
//   page_throats [--name <text>] [--tolerance <px>] [--crops <folder>] <words.html> <dpi> <folder>
//       reads <folder>/strokes-<page>.ppm (or .pgm: a colour told by its grey) and
//       <folder>/text-<page>.pgm at dpi for each such page; prints a line per struck throat ("<name> page <p> <text> at <x> <y> mm: <n>
//       stroke pixels", the place the ink box's centre from the page's top left corner) and
//       the line "throats <n> struck <m>". --crops writes a PNG of each struck throat's
//       surroundings into the folder (strokes in their colours, fills paler, glyphs cyan,
//       the struck pixels red, the ink box framed green). Exit status 1 where a throat is struck, 2 where the
//       input cannot be read.
#include <cairo-pdf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An image mapped from its file (a page is large, a throat's surroundings small): a colour
// 0xRRGGBB a pixel, a grey one's grey in all three.
struct Page_Image {
    int width = 0, height = 0, channels = 1;
    const unsigned char *pixels = nullptr;
    void *mapped = nullptr;
    size_t mapped_size = 0;
    uint32_t at(int x, int y) const {
        const unsigned char *p = pixels + (size_t(y) * width + x) * channels;
        return channels == 1 ? p[0] * 0x010101u : uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
    }
    ~Page_Image() { release(); }
    void release() {
        if (mapped)
            munmap(mapped, mapped_size);
        mapped = nullptr;
    }
};

// A word of the page: its page (1-based), its text and its box in points from the top left.
struct Page_Word {
    int page = 0;
    std::string text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A channel darker than this is ink or stroke: the renderings have no smoothing, so a pixel is
// the paper's white or a drawn colour; the lightest colours a drawing uses still count.
const int Paper = 250;

bool Dark(uint32_t colour) {
    return (colour >> 16 & 255) < Paper || (colour >> 8 & 255) < Paper || (colour & 255) < Paper;
}

// Maps a binary PGM (P5) or PPM (P6), 8 bit; false where it is neither.
bool Read_Image(const std::string &path, Page_Image *image) {
    image->release();
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && st.st_size > 16;
    if (ok) {
        image->mapped_size = size_t(st.st_size);
        image->mapped = mmap(nullptr, image->mapped_size, PROT_READ, MAP_PRIVATE, fd, 0);
        ok = image->mapped != MAP_FAILED;
        if (!ok)
            image->mapped = nullptr;
    }
    close(fd);
    if (!ok)
        return false;
    const char *bytes = static_cast<const char *>(image->mapped);
    const char *end = bytes + image->mapped_size;
    ok = bytes[0] == 'P' && (bytes[1] == '5' || bytes[1] == '6');
    image->channels = bytes[1] == '6' ? 3 : 1;
    const char *at = bytes + 2;
    // The header's three numbers, comments between them.
    int numbers[3] = {0, 0, 0};
    for (int &n : numbers) {
        while (ok && at < end && (isspace(*at) || *at == '#'))
            if (*at == '#')
                while (at < end && *at != '\n')
                    ++at;
            else
                ++at;
        ok = ok && at < end && isdigit(*at);
        while (ok && at < end && isdigit(*at))
            n = n * 10 + (*at++ - '0');
    }
    image->width = numbers[0];
    image->height = numbers[1];
    ++at; // the one white space before the pixels
    ok = ok && numbers[2] > 0 && numbers[2] < 256 && image->width > 0 && image->height > 0 &&
         size_t(end - at) >= size_t(image->width) * image->height * image->channels;
    image->pixels = reinterpret_cast<const unsigned char *>(at);
    if (!ok)
        image->release();
    return ok;
}

// Whether a word is a throat: "a" and digits.
bool Throat_Text(const std::string &t) {
    return t.size() >= 2 && t[0] == 'a' &&
           std::all_of(t.begin() + 1, t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words of pdftotext -bbox's XHTML that are throats, with their pages.
std::vector<Page_Word> Read_Throats(const std::string &path, bool *read) {
    std::ifstream in(path);
    *read = bool(in);
    std::vector<Page_Word> throats;
    std::string line;
    int page = 0;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos)
            ++page;
        const size_t at = line.find("<word ");
        if (at == std::string::npos)
            continue;
        const size_t open = line.find('>', at), close = line.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        Page_Word w;
        w.page = page;
        w.text = line.substr(open + 1, close - open - 1);
        if (Throat_Text(w.text) &&
            sscanf(line.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                   &w.x0, &w.y0, &w.x1, &w.y1) == 4)
            throats.push_back(w);
    }
    return throats;
}

// A box of pixels, inclusive; empty where x1 < x0.
struct Pixel_Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The tight box of the text image's dark pixels inside the word's box (widened by a pixel
// for the rounding of its edges). A throat has no descender: its glyphs are the tallest run of
// rows with ink in the box, and the tops or feet of the texts above and below it, which the
// word's box (the font's ascent and descent) may reach, are left out.
Pixel_Box Ink_Box(const Page_Image &text, const Page_Word &w, double dpi) {
    const double k = dpi / 72.0;
    const int x0 = std::max(0, int(w.x0 * k) - 1);
    int y0 = std::max(0, int(w.y0 * k) - 1);
    const int x1 = std::min(text.width - 1, int(w.x1 * k) + 1);
    int y1 = std::min(text.height - 1, int(w.y1 * k) + 1);
    int run_from = y0, best_from = y0, best_to = y0 - 1;
    for (int y = y0; y <= y1 + 1; ++y) {
        bool inked = false;
        for (int x = x0; y <= y1 && x <= x1 && !inked; ++x)
            inked = Dark(text.at(x, y));
        if (!inked) {
            if (y - run_from > best_to - best_from + 1) {
                best_from = run_from;
                best_to = y - 1;
            }
            run_from = y + 1;
        }
    }
    if (best_to >= best_from) {
        y0 = best_from;
        y1 = best_to;
    }
    Pixel_Box ink{text.width, text.height, -1, -1};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Dark(text.at(x, y))) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

enum Pixel_Kind : unsigned char { Blank, Stroke, Fill };

// The pixels of the strokes image in region, each a stroke, a fill or blank. A dark pixel in a
// square of side pixels of its colour is a fill (no line is that wide), and so is every pixel
// of a fill's colour: one whose squares cover at least four squares' area of the region (a
// narrow bit of a fill between lines, or what the white rim round glyphs on a fill leaves of
// it between them, is no stroke). Black is no fill's colour: where black lines meet, they
// may cover that much. Every other dark pixel is a stroke.
std::vector<Pixel_Kind> Classify(const Page_Image &strokes, const Pixel_Box &region, int side) {
    const int w = region.x1 - region.x0 + 1, h = region.y1 - region.y0 + 1;
    auto colour = [&](int x, int y) { return strokes.at(region.x0 + x, region.y0 + y); };
    auto index = [&](int x, int y) { return size_t(y) * w + x; };
    // How many pixels of its colour run from each to the right and downwards.
    std::vector<int> right(size_t(w) * h, 1), down(size_t(w) * h, 1);
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            if (x + 1 < w && colour(x + 1, y) == colour(x, y))
                right[index(x, y)] = right[index(x + 1, y)] + 1;
            if (y + 1 < h && colour(x, y + 1) == colour(x, y))
                down[index(x, y)] = down[index(x, y + 1)] + 1;
        }
    // Each dark square of one colour's corner, summed (from the top left) to find the pixels
    // a square covers.
    std::vector<int> corners(size_t(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool square = Dark(colour(x, y)) && right[index(x, y)] >= side &&
                          down[index(x, y)] >= side;
            for (int k = 1; k < side && square; ++k)
                square = right[index(x, y + k)] >= side && colour(x, y + k) == colour(x, y);
            corners[size_t(y + 1) * (w + 1) + x + 1] =
                square + corners[size_t(y) * (w + 1) + x + 1] +
                corners[size_t(y + 1) * (w + 1) + x] - corners[size_t(y) * (w + 1) + x];
        }
    auto covered = [&](int x, int y) {
        const int x0 = std::max(0, x - side + 1), y0 = std::max(0, y - side + 1);
        return corners[size_t(y + 1) * (w + 1) + x + 1] - corners[size_t(y0) * (w + 1) + x + 1] -
                   corners[size_t(y + 1) * (w + 1) + x0] + corners[size_t(y0) * (w + 1) + x0] >
               0;
    };
    std::map<uint32_t, int> wide; // the area squares cover, by colour
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Dark(colour(x, y)) && covered(x, y))
                ++wide[colour(x, y)];
    std::vector<Pixel_Kind> kind(size_t(w) * h, Blank);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Dark(colour(x, y))) {
                const auto found = wide.find(colour(x, y));
                const bool fill_colour = colour(x, y) != 0 && found != wide.end() &&
                                         found->second >= 4 * side * side;
                kind[index(x, y)] = fill_colour || covered(x, y) ? Fill : Stroke;
            }
    return kind;
}

// The region round the throat as a PNG, enlarged by zoom: the strokes in their colours, the
// fills paler, the glyphs cyan over them, the stroke pixels that strike the throat red and a
// green frame round its ink box.
bool Write_Crop(const std::string &path, const Page_Image &strokes, const Page_Image &text,
                const Pixel_Box &region, const std::vector<Pixel_Kind> &kind,
                const Pixel_Box &ink, const Pixel_Box &inner, int zoom) {
    const int rw = region.x1 - region.x0 + 1, rh = region.y1 - region.y0 + 1;
    const int w = rw * zoom, h = rh * zoom;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(surface);
    unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const Pixel_Box frame{ink.x0 - 1, ink.y0 - 1, ink.x1 + 1, ink.y1 + 1};
    auto paler = [](uint32_t c) {
        uint32_t out = 0;
        for (int shift : {0, 8, 16})
            out |= ((c >> shift & 255) + 3 * 255) / 4 << shift;
        return out;
    };
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x) {
            const int px = region.x0 + x, py = region.y0 + y;
            const Pixel_Kind k = kind[size_t(y) * rw + x];
            const bool edge = frame.holds(px, py) && !ink.holds(px, py);
            const uint32_t colour = k == Stroke && inner.holds(px, py) ? 0xff0000
                                    : Dark(text.at(px, py))            ? 0x00c8ff
                                    : edge                             ? 0x00b000
                                    : k == Fill ? paler(strokes.at(px, py))
                                                : strokes.at(px, py);
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx)
                    *reinterpret_cast<uint32_t *>(data + size_t(y * zoom + dy) * stride +
                                                  (x * zoom + dx) * 4) = colour;
        }
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

// A page of throats whose answer is known, each 2.5 mm high: struck are an "a5" 50 mm from the
// top with a thin line through its digit and an "a7" 110 mm from the top under a line along
// its top; clear are an "a5" alone, an "a5" on a fill, and an "a12" a line passes 0.3 mm below.
bool Write_Fixture(const char *path) {
    const double mm = 72 / 25.4;
    cairo_surface_t *surface = cairo_pdf_surface_create(path, 210 * mm, 297 * mm);
    cairo_t *cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 3.5 * mm);
    cairo_set_line_width(cr, 0.18 * mm);
    auto text = [&](double x, double y, const char *t) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, x * mm, y * mm);
        cairo_show_text(cr, t);
    };
    auto line = [&](double x0, double y0, double x1, double y1) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, x0 * mm, y0 * mm);
        cairo_line_to(cr, x1 * mm, y1 * mm);
        cairo_stroke(cr);
    };
    text(30, 30, "a5"); // clear
    text(30, 50, "a5"); // struck through its digit
    line(31.5, 52, 35, 45);
    // On a light blue fill reaching 1 mm beyond it: clear.
    cairo_set_source_rgb(cr, 0.49, 0.49, 1);
    cairo_rectangle(cr, 25 * mm, 65 * mm, 15 * mm, 8 * mm);
    cairo_fill(cr);
    text(29, 70, "a5");
    // A line 0.3 mm under its baseline (half the line's width above it): clear.
    text(30, 90, "a12");
    line(25, 90.39, 45, 90.39);
    // A line along the top of its glyphs: struck.
    text(30, 110, "a7");
    cairo_text_extents_t e;
    cairo_text_extents(cr, "a7", &e);
    line(25, 110 + e.y_bearing / mm + 0.05, 45, 110 + e.y_bearing / mm + 0.05);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

int Usage() {
    fprintf(stderr, "usage: page_throats --pages <words.html>\n"
                    "       page_throats --fixture <pdf>\n"
                    "       page_throats [--name <text>] [--tolerance <px>] [--crops <folder>] "
                    "<words.html> <dpi> <folder>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string name, crops;
    int tolerance = 1;
    bool pages = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pages")
            pages = true;
        else if (a == "--fixture" && i + 1 < argc)
            return Write_Fixture(argv[i + 1]) ? 0 : 2;
        else if (a == "--name" && i + 1 < argc)
            name = argv[++i];
        else if (a == "--tolerance" && i + 1 < argc)
            tolerance = atoi(argv[++i]);
        else if (a == "--crops" && i + 1 < argc)
            crops = argv[++i];
        else
            rest.push_back(a);
    }
    if (rest.size() != (pages ? 1u : 3u) || tolerance < 0)
        return Usage();
    bool read = false;
    const std::vector<Page_Word> throats = Read_Throats(rest[0], &read);
    if (!read) {
        fprintf(stderr, "page_throats: cannot read %s\n", rest[0].c_str());
        return 2;
    }
    if (pages) {
        std::set<int> held;
        for (const Page_Word &w : throats)
            held.insert(w.page);
        for (int p : held)
            printf("%d\n", p);
        return 0;
    }
    const double dpi = atof(rest[1].c_str());
    if (dpi <= 0)
        return Usage();
    if (name.empty())
        name = rest[0];
    const double mm = 25.4 / dpi;
    // No line of a drawing is wider than 0.5 mm: a piece of one colour as wide as 0.6 mm is
    // a fill. The region looked at round each throat reaches 3 mm beyond its ink.
    const int side = std::max(2, int(std::ceil(0.6 / mm))), margin = int(3 / mm);
    int page = 0, struck = 0, made = 0;
    Page_Image strokes, text;
    for (const Page_Word &w : throats) {
        if (w.page != page) {
            page = w.page;
            const std::string n = std::to_string(page);
            if ((!Read_Image(rest[2] + "/strokes-" + n + ".ppm", &strokes) &&
                 !Read_Image(rest[2] + "/strokes-" + n + ".pgm", &strokes)) ||
                !Read_Image(rest[2] + "/text-" + n + ".pgm", &text) ||
                strokes.width != text.width || strokes.height != text.height) {
                fprintf(stderr, "page_throats: no renderings of page %d in %s\n", page,
                        rest[2].c_str());
                return 2;
            }
        }
        const Pixel_Box ink = Ink_Box(text, w, dpi);
        if (ink.x1 < ink.x0) {
            fprintf(stderr, "page_throats: %s page %d \"%s\" has no ink\n", name.c_str(), page,
                    w.text.c_str());
            return 2;
        }
        const Pixel_Box inner{ink.x0 + tolerance, ink.y0 + tolerance, ink.x1 - tolerance,
                              ink.y1 - tolerance};
        const Pixel_Box region{std::max(0, ink.x0 - margin), std::max(0, ink.y0 - margin),
                               std::min(text.width - 1, ink.x1 + margin),
                               std::min(text.height - 1, ink.y1 + margin)};
        const std::vector<Pixel_Kind> kind = Classify(strokes, region, side);
        const int rw = region.x1 - region.x0 + 1;
        int count = 0;
        for (int y = inner.y0; y <= inner.y1; ++y)
            for (int x = inner.x0; x <= inner.x1; ++x)
                count += kind[size_t(y - region.y0) * rw + x - region.x0] == Stroke;
        if (count == 0)
            continue;
        ++struck;
        printf("%s page %d %s at %.1f %.1f mm: %d stroke pixels\n", name.c_str(), page,
               w.text.c_str(), (ink.x0 + ink.x1 + 1) / 2.0 * mm, (ink.y0 + ink.y1 + 1) / 2.0 * mm,
               count);
        if (!crops.empty()) {
            // The picture named after the file (its folders' slashes as dashes), drawn at some
            // 2,400 dpi.
            std::string stem = name;
            std::replace(stem.begin(), stem.end(), '/', '-');
            stem = stem.substr(0, stem.find_last_of('.'));
            while (!stem.empty() && (stem[0] == '-' || stem[0] == '.'))
                stem.erase(0, 1);
            char file[64];
            snprintf(file, sizeof file, "-p%d-%d-%s.png", page, ++made, w.text.c_str());
            if (!Write_Crop(crops + "/" + stem + file, strokes, text, region, kind, ink, inner,
                            std::max(1, int(2400 / dpi))))
                fprintf(stderr, "page_throats: cannot write the picture %s%s\n", stem.c_str(),
                        file);
        }
    }
    printf("throats %zu struck %d\n", throats.size(), struck);
    return struck > 0;
}
