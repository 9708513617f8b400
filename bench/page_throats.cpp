// The weld throats of a printed page struck by a drawn stroke, read from the page itself: the
// page rendered twice without smoothing (ghostscript), once without its text in colour (the
// strokes and fills) and once with its text alone in grey (the glyphs' ink), and the words of
// the page with their boxes (pdftotext -bbox). A throat is a word "a" followed by digits ("a4",
// "a12"); its glyphs' ink is the tight box of the dark pixels of the text image inside the
// word's box, and a stroke pixel inside that ink box (its outer ring of tolerance pixels aside)
// strikes it. A stroke is a piece of one colour thinner than the drawing's widest line (0.5 mm)
// everywhere: a fill the label stands on is no stroke, nor the bits of a fill its white rim
// leaves between its glyphs (a piece of one colour that lies inside the ink box alone).
// scripts/check-page-throats renders the pages and runs this.
//   page_throats --pages <words.html>
//       the pages (1-based) that hold a throat, one a line: the ones to render;
//   page_throats [--name <text>] [--tolerance <px>] [--crops <folder>] <words.html> <dpi> <folder>
//       reads <folder>/strokes-<page>.ppm and <folder>/text-<page>.pgm at dpi for each such
//       page; prints a line per struck throat ("<name> page <p> <text> at <x> <y> mm: <n>
//       stroke pixels", the place the ink box's centre from the page's top left corner) and
//       the line "throats <n> struck <m>". --crops writes a PNG of each struck throat's
//       surroundings into the folder (strokes in their colours, fills paler, glyphs cyan,
//       the struck pixels red, the ink box framed green). Exit status 1 where a throat is struck, 2 where the
//       input cannot be read.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An image, a colour 0xRRGGBB a pixel (a grey one's grey in all three).
struct Page_Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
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

// Reads a binary PGM (P5) or PPM (P6), 8 bit; false where it is neither.
bool Read_Image(const std::string &path, Page_Image *image) {
    FILE *in = fopen(path.c_str(), "rb");
    if (!in)
        return false;
    char magic[3] = "";
    int maxval = 0;
    bool ok = fscanf(in, "%2s", magic) == 1 && (!strcmp(magic, "P5") || !strcmp(magic, "P6"));
    const int channels = magic[1] == '6' ? 3 : 1;
    // Comments may stand between the header's numbers.
    auto number = [&](int *value) {
        int c;
        while ((c = fgetc(in)) != EOF) {
            if (c == '#') {
                while ((c = fgetc(in)) != EOF && c != '\n') {
                }
            } else if (!isspace(c)) {
                ungetc(c, in);
                break;
            }
        }
        return fscanf(in, "%d", value) == 1;
    };
    ok = ok && number(&image->width) && number(&image->height) && number(&maxval) &&
         maxval > 0 && maxval < 256 && image->width > 0 && image->height > 0;
    if (ok) {
        fgetc(in); // the one white space before the pixels
        const size_t count = size_t(image->width) * image->height;
        std::vector<unsigned char> bytes(count * channels);
        ok = fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
        image->pixels.resize(count);
        for (size_t i = 0; ok && i < count; ++i)
            image->pixels[i] = channels == 1
                                   ? bytes[i] * 0x010101u
                                   : uint32_t(bytes[3 * i]) << 16 | bytes[3 * i + 1] << 8 |
                                         bytes[3 * i + 2];
    }
    fclose(in);
    return ok;
}

// The words of pdftotext -bbox's XHTML that are throats, with their pages.
std::vector<Page_Word> Read_Throats(const std::string &path, bool *read) {
    std::ifstream in(path);
    *read = bool(in);
    std::vector<Page_Word> throats;
    const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(a[0-9]+)</word>)re");
    std::string line;
    int page = 0;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos)
            ++page;
        std::smatch m;
        if (line.find(">a") == std::string::npos || !std::regex_search(line, m, word))
            continue;
        Page_Word w;
        w.page = page;
        w.text = m[5].str();
        w.x0 = atof(m[1].str().c_str());
        w.y0 = atof(m[2].str().c_str());
        w.x1 = atof(m[3].str().c_str());
        w.y1 = atof(m[4].str().c_str());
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
// for the rounding of its edges).
Pixel_Box Ink_Box(const Page_Image &text, const Page_Word &w, double dpi) {
    const double k = dpi / 72.0;
    const int x0 = std::max(0, int(w.x0 * k) - 1), y0 = std::max(0, int(w.y0 * k) - 1);
    const int x1 = std::min(text.width - 1, int(w.x1 * k) + 1);
    const int y1 = std::min(text.height - 1, int(w.y1 * k) + 1);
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

// The pixels of the strokes image in region, each a stroke, a fill or blank: the dark pixels
// fall into pieces of one colour (touching at a side or a corner); a piece is a fill where a
// square of side pixels of its colour lies in it (no line is that wide), or where it lies
// inside the ink box alone (a fill's bit between glyphs the rim left).
std::vector<Pixel_Kind> Classify(const Page_Image &strokes, const Pixel_Box &region,
                                 const Pixel_Box &ink, int side) {
    const int w = region.x1 - region.x0 + 1, h = region.y1 - region.y0 + 1;
    auto colour = [&](int x, int y) { return strokes.at(region.x0 + x, region.y0 + y); };
    // How many pixels of its colour run from each to the right.
    std::vector<int> run(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w - 1; x >= 0; --x)
            run[size_t(y) * w + x] =
                x + 1 < w && colour(x + 1, y) == colour(x, y) ? run[size_t(y) * w + x + 1] + 1 : 1;
    std::vector<int> piece(size_t(w) * h, -1);
    std::vector<Pixel_Kind> kind(size_t(w) * h, Blank);
    std::vector<int> stack, members;
    int pieces = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (piece[size_t(y) * w + x] >= 0 || !Dark(colour(x, y)))
                continue;
            const uint32_t c = colour(x, y);
            bool wide = false, outside = false;
            members.clear();
            stack.assign(1, y * w + x);
            piece[size_t(y) * w + x] = pieces;
            while (!stack.empty()) {
                const int at = stack.back(), px = at % w, py = at / w;
                stack.pop_back();
                members.push_back(at);
                outside = outside || !ink.holds(region.x0 + px, region.y0 + py);
                if (!wide && run[at] >= side && py + side <= h) {
                    bool square = true;
                    for (int k = 1; k < side && square; ++k)
                        square = colour(px, py + k) == c && run[size_t(py + k) * w + px] >= side;
                    wide = square;
                }
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                            piece[size_t(ny) * w + nx] >= 0 || colour(nx, ny) != c)
                            continue;
                        piece[size_t(ny) * w + nx] = pieces;
                        stack.push_back(ny * w + nx);
                    }
            }
            for (int at : members)
                kind[at] = wide || !outside ? Fill : Stroke;
            ++pieces;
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

int Usage() {
    fprintf(stderr, "usage: page_throats --pages <words.html>\n"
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
            if (!Read_Image(rest[2] + "/strokes-" + n + ".ppm", &strokes) ||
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
        const std::vector<Pixel_Kind> kind = Classify(strokes, region, ink, side);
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
