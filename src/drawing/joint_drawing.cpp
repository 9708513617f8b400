// Joint drawing driver: derives the geometry, decides the scale (at a scale asked for, with the
// elevation's block and the views' under it written in memory first and their labels' reading
// counted), opens the elevation block (and the sketch file through a safe save joined to the
// open list, so that a failed write keeps the old sketch and the old list), draws the figures
// of every drawn side in their fixed order and closes both.
#include "drawing/joint_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/base_helpers.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/safe_save.h"
#include "drawing/joint_drawing_internal.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/lines.h"
#include "oli/list_file.h"
#include "oli/paragraph.h"
#include "oli/plot_file.h"
#include "oli/result_marks.h"
#include "oli/sketch_palette.h"
#include "oli/texts.h"
#include "platform/drawing_labels.h"
#include "profile/profile_sketch.h"

Joint_Drawing_Style_Pair Joint_Drawing_Style[JOINT_DRAWING_STYLE_SIZE];

namespace {

char sketch_file_name[Component_Path_Max + 1];

void _Set_Refs(const Drawing_Geometry *geo, int s, double sg, Side_Refs *ref) {
    const Drawing_Side *d = &geo->side[s];
    memset(ref, 0, sizeof *ref);
    ref->s = s;
    ref->sg = sg;
    ref->x_j = geo->x_0;
    if (s == 1 && geo->column && geo->selection == JOINT_SIDE_BOTH)
        ref->x_j = geo->x_0 - geo->h_c;
    ref->w_j = d->G;
    ref->y_t = d->e_top - d->t_s;
    ref->x_cut = ref->x_j + sg * (d->w_s - geo->h_c);
}

// A beam end with its figures; name_now: the profile name belongs to the outline.
void _Draw_Beam_End_Figures(Drawing_Geometry *geo, Side_Refs *ref) {
    _Draw_Beam_End(geo, ref);
    _Draw_Beam_Stiffeners(geo, ref);
    _Draw_Haunch_Triangles(geo, ref);
    if (geo->side[ref->s].cs == CONNECTION_COVER_PLATES)
        _Draw_Cover_Splice_Packings(geo, ref);
    else
        _Draw_Beam_Flanges(geo, ref);
    _Draw_Beam_Outline_And_Name(geo, ref, ref->sg > 0);
    _Draw_End_Plate_Splice(geo, ref);
    if (ref->sg < 0) {
        _Sketch_Pen(geo, 2, 0);
        _Draw_Beam_Name(geo, ref);
    }
}

void _Draw_Side(Drawing_Geometry *geo, int s, bool column_drawn) {
    const Drawing_Side *d = &geo->side[s];
    Side_Refs ref;
    double sg = s == 0 ? 1.0 : -1.0;
    _Set_Refs(geo, s, sg, &ref);
    _Sketch_Pen(geo, 0, 2);
    if (geo->column && !column_drawn)
        _Draw_Column(geo, &ref);
    _Draw_Column_Plates(geo, &ref);
    _Draw_Plates_Across_Column(geo, &ref);
    if (!geo->column && s == 1 && d->cs == CONNECTION_WELDED) {
        // Side 1's chain comes before its beam end, beyond the stub end drawn next.
        Side_Refs stub = ref;
        double packing[4];
        _Beam_End_Corners(geo, &stub, packing);
        _Draw_Welded_Dimension_Chain(geo, &stub);
    }
    _Draw_Beam_End_Figures(geo, &ref);
    if (!geo->column && s == 0) {
        if (d->cs == CONNECTION_WELDED)
            _Draw_Welded_Dimension_Chain(geo, &ref);
        Side_Refs left;
        _Set_Refs(geo, 0, -1.0, &left);
        _Draw_Beam_End_Figures(geo, &left);
    }
    _Draw_Frame_Corner_Web_Plates(geo, &ref);
    _Sketch_Pen(geo, 0, 2);
    switch (d->cs) {
    case CONNECTION_END_PLATE:
        if (geo->F22 || geo->F32 || geo->F23) {
            _Draw_Frame_Corner_End_Plate(geo, &ref);
        } else {
            if (s == 0)
                _Draw_End_Plate(geo, &ref);
            if (!geo->column || s == 1) {
                Side_Refs mirrored = ref;
                mirrored.sg = -1.0;
                _Draw_End_Plate(geo, &mirrored);
            }
        }
        _Draw_Layer_And_Bolts(geo, &ref);
        break;
    case CONNECTION_WELDED:
        if (geo->F23 && geo->gap > 0.1)
            _Draw_Frame_Corner_End_Plate(geo, &ref); // the two half plates across the gap
        _Draw_Welded_Connection(geo, &ref);
        break;
    case CONNECTION_FLANGE_CLEATS:
        _Draw_Flange_Angles(geo, &ref);
        if (geo->selection == 2)
            return; // the angles alone
        break;
    case CONNECTION_COVER_PLATES:
        _Draw_Cover_Splice(geo, &ref);
        break;
    default:
        break;
    }
    _Draw_Connection_Label(geo, &ref);
    _Draw_Section_Axes(geo, &ref);
    _Draw_System_Lines(geo, &ref);
    _Draw_Dimensions_And_Labels(geo, &ref);
    _Draw_Force_Reference(geo, &ref);
}

// The beam's section in place of a joint that cannot be drawn.
double _Draw_Profile_Instead(const Joint_Record *joint, int s, FILE *stream) {
    const Beam_Side_Data *b = &joint->geometry.side[s];
    Write_Oli_Text(stream, "%sTr\x84gerprofil:\n", Oli_Line_Prefix);
    Close_Oli_Paragraph(stream);
    Profile_Record profile = b->member.profile; // the joint record stays as it is
    Profile_Sketch_Request request;
    Clear_Profile_Sketch_Request(&request);
    request.fill_slot = Joint_Drawing_Style[6].slot;
    request.outline_pen = 2;
    request.outline_slot = 0;
    request.profile = &profile;
    request.web_plate = b->member.web_plates;
    request.web_plate_record = &b->member.web_plate;
    request.web_plate_weld_size = b->member.a_s;
    return Draw_Sketch_Profile(&request, stream, 1, 1, 1);
}

bool _Finite(double v) {
    return std::isfinite(v);
}

// The scales of the usual series a drawing is drawn at when the one asked for cannot be
// (denominators; the next decades follow).
const double Drawn_Scales[] = {1, 2, 2.5, 5};
// The page's text width and the height a drawing may take on it, in cm: the page the scale
// is decided for, the labels' room included.
const double Sheet_Width = oli_layout::Page_Text_Width,
             Sheet_Height = oli_layout::Page_Drawing_Height;

// The scale of the usual series next coarser than 1:n.
double _Series_Coarser(double n) {
    for (double decade = 1; decade < 1e9; decade *= 10)
        for (double d : Drawn_Scales)
            if (d * decade > n * (1 + 1e-9))
                return d * decade;
    return n;
}

// Why a drawing is drawn at another scale than the one asked for.
enum Scale_Reason { SCALE_AS_ASKED, SCALE_TOO_LARGE, SCALE_TOO_SMALL };

// The scale a drawing is drawn at, the one asked for and why: the scale line's words are made
// from these, here alone ("Maßstab 1:20.0 (gewählt 1:50.0, zu klein für die Beschriftung)").
// Drawn finer for its labels, the line says what was read: that the scale chosen is too small
// for them where it was read so, else the scale next coarser than the one drawn at that was
// read so, else how far they were read (see _Legible_Threshold).
struct Drawing_Scale {
    double drawn = 0, chosen = 0;
    Scale_Reason reason = SCALE_AS_ASKED;
    bool chosen_read = false; // the scale chosen was read, and its labels do not read there
    double refused = 0;       // the next coarser scale read, where its labels do not read
    // Drawn at the scale chosen (or the page's) though its labels were read not to read
    // there ("Beschriftung gedrängt": the placer found no room there that it found at a
    // coarser scale); reads_at, a coarser scale read where they read (0: none).
    bool crowded = false;
    double reads_at = 0;
};

void _Scale_Line_Words(const Drawing_Scale &scale, char *line, size_t size) {
    const char *too_small = "zu klein f\x81r die Beschriftung";
    // Drawn where its labels were read not to read: said so, and where they read.
    char crowded[48] = "";
    if (scale.crowded && scale.reads_at > 0)
        snprintf(crowded, sizeof crowded, "Beschriftung gedr\x84ngt, lesbar bei 1:%.1lf",
                 scale.reads_at);
    else if (scale.crowded)
        snprintf(crowded, sizeof crowded, "Beschriftung gedr\x84ngt");
    if (scale.reason == SCALE_AS_ASKED && scale.crowded)
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (%s)", scale.drawn, crowded);
    else if (scale.reason == SCALE_AS_ASKED)
        snprintf(line, size, "Ma\xe1stab 1:%.1lf", scale.drawn);
    else if (scale.reason == SCALE_TOO_LARGE && scale.crowded)
        // Short enough for the page beside the drawing: the page's reason first.
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (gew\x84hlt 1:%.1lf, passt nicht auf die Seite; "
                 "Beschriftung gedr\x84ngt)", scale.drawn, scale.chosen);
    else if (scale.reason == SCALE_TOO_LARGE)
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (gew\x84hlt 1:%.1lf, passt nicht auf die Seite)",
                 scale.drawn, scale.chosen);
    else if (scale.chosen_read)
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (gew\x84hlt 1:%.1lf, %s)", scale.drawn,
                 scale.chosen, too_small);
    else if (scale.refused > 0)
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (gew\x84hlt 1:%.1lf, bei 1:%.1lf %s)",
                 scale.drawn, scale.chosen, scale.refused, too_small);
    else
        snprintf(line, size, "Ma\xe1stab 1:%.1lf (gew\x84hlt 1:%.1lf, Beschriftung bis 1:%.1lf "
                 "gepr\x81" "ft)", scale.drawn, scale.chosen, scale.drawn);
}

// The right end of the elevation's content at r (model mm per sheet cm): the reserves for
// the label rows grow with r.
double _Right_End(const Drawing_Geometry *geo, double r, int n_x) {
    double X_r = geo->W + std::fmax(geo->R, (geo->cover_splice ? 1.2 : 0.6) * r);
    if (geo->cover_splice && !geo->symmetric)
        X_r += 0.6 * r;
    if (geo->kind == JOINT_KIND_BEAM_SPLICE)
        X_r += 0.6 * r;
    if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN && n_x == 6)
        X_r += (n_x - 4) * 0.6 * r;
    return X_r;
}

// Whether the elevation at the scale 1:n, and the views under it at the same scale, fit the
// page: the elevation's content with its margin and the first row of labels beside it (the
// rows its block keeps beyond that stay empty where the drawing has fewer chains), the
// views' widest row within the text width. With width false, all but the elevation's width.
bool _Fits_The_Page(const Drawing_Geometry *geo, double n, int n_x, int n_y, bool width = true) {
    const double r = 10 * n, k = 0.1 / n;
    const double wide = (_Right_End(geo, r, n_x) + 1.0 * r) * k;
    const double height = (geo->H + (2.4 + 0.6 * (n_y - 2)) * r) * k;
    return (!width || wide <= Sheet_Width + 1e-9) && height <= Sheet_Height + 1e-9 &&
           (!geo->scale_given || _Views_Width_At(geo, n) <= Sheet_Width + 1e-9);
}

// The elevation's frame at k (sheet cm per model mm): the reserves of the label rows beside
// and under the joint grow with r = 1 / k.
void _Set_Scale(Drawing_Geometry *geo, double k, int n_x) {
    const double r = 1.0 / k;
    geo->r = r;
    geo->R = std::fmax(geo->R, (geo->cover_splice ? 1.2 : 0.6) * r);
    geo->X_r = geo->W + geo->R;
    if (geo->cover_splice && !geo->symmetric) {
        geo->X_r += 0.6 * r;
        geo->x_0 += 0.6 * r;
        geo->x_A += 0.6 * r;
    }
    if (geo->kind == JOINT_KIND_BEAM_SPLICE)
        geo->X_r += 0.6 * r;
    if (geo->kind == JOINT_KIND_BEAM_TO_COLUMN && n_x == 6) {
        double add = (n_x - 4) * 0.6 * r;
        geo->R += add;
        geo->X_r += add;
        geo->x_0 += add;
        geo->x_A += add;
    }
}

// Opens the elevation's block on stream at k. A drawing at a scale asked for whose label rows
// would reach beyond the text width ends there: its rows beyond the first stay empty where it
// has fewer chains, and the page takes it as it is, at its scale.
void _Open_Elevation(const Drawing_Geometry *geo, double k, int n_x, int n_y, FILE *stream) {
    const double r = geo->r;
    double right = geo->X_r + (0.4 + 0.6 * n_x) * r;
    if (geo->scale_given && (right + 0.4 * r) * k > Sheet_Width)
        right = Sheet_Width / k - 0.4 * r;
    Open_Graphic_Block(stream, -0.4 * r, geo->H + 1.8 * r, right, -(0.6 + 0.6 * (n_y - 2)) * r,
                       k, k, 0.0, nullptr);
    Set_Extended_Graphic_Mode(1);
    Begin_Graphic_Group();
}

} // namespace

void _Begin_Block_Records(void) {
    FILE *block = Plot_Writer->block;
    Print_To_Optional_File(block, " 8 %d\n", 6);
    Print_To_Optional_File(block, " 7 %d\n", 9);
    Print_To_Optional_File(block, " 4 %d\n", 1);
    Print_To_Optional_File(block, " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_Style(8);
    Set_Sketch_Colour(0);
}

namespace {

// The elevation's first records: the block's, and the sketch file's pens.
void _Begin_Elevation_Records(const Drawing_Geometry *geo) {
    _Begin_Block_Records();
    if (geo->sketch_open) {
        Set_Plot_Font(0);
        Set_Plot_Layer(0);
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(-1);
    }
}

// The figures of every drawn side, then their sections; the block closed.
void _Draw_Elevation_Figures(Drawing_Geometry *geo) {
    bool column_drawn = false;
    for (int s = 0; s < 2; s++) {
        if (!geo->side[s].drawn)
            continue;
        _Draw_Side(geo, s, column_drawn);
        column_drawn = true;
    }
    for (int s = 0; s < 2; s++) {
        if (!geo->side[s].drawn)
            continue;
        Side_Refs ref;
        _Set_Refs(geo, s, s == 0 ? 1.0 : -1.0, &ref);
        _Draw_Section_View(geo, &ref);
        _Draw_Splice_Sections(geo, &ref);
    }
    End_Graphic_Group();
    Print_To_Optional_File(Plot_Writer->block, " -1\n");
}

// The text width a block's margins leave it on the page.
double _Width_For(const Graphic_Block_Value &block) {
    return std::fmax(Sheet_Width - std::fmax(block.margins[0], 0.0) -
                         std::fmax(block.margins[1], 0.0),
                     0.0);
}

// How the labels of the elevation and of the views under it read at k, block by block: the
// blocks kept as values, nothing else written (no sketch file, no list, the drawing state as it
// was), and their labels placed as the layout places them, each block within the text width
// its margins leave, at the left edge of that. With until_unread, the reading ends at the
// first block that does not read (its placing stopped at its first group of labels that does
// not): nothing after it can make the drawing read. With beyond_text_ends, it ends too at the
// first block that cannot be within the text width (see _Read_Drawing_Block).
// A drawing's elevation as read: its reading, its labels as placed and its lines.
struct Elevation_Read {
    Drawing_Reading reading;
    oli_layout::Painted_Drawing placed;
    std::vector<oli_layout::Drawing_Segment> lines;
};
std::vector<Drawing_Reading> _Read_Blocks(const std::vector<Graphic_Block_Value> &blocks,
                                          std::optional<Elevation_Read> elevation,
                                          bool until_unread,
                                          std::vector<oli_layout::Painted_Drawing> *placed_out,
                                          bool beyond_text_ends = false);

// The room the blocks of the last drawing in memory took, and some more: the next is mostly
// the same drawing at another scale.
std::vector<Graphic_Block_Room> Drawn_Rooms;

void _Keep_Rooms(const std::vector<Graphic_Block_Value> &blocks) {
    if (Drawn_Rooms.size() < blocks.size())
        Drawn_Rooms.resize(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Graphic_Block_Value &b = blocks[i];
        Drawn_Rooms[i] = {b.values.size() + b.values.size() / 8,
                          b.records.size() + b.records.size() / 8,
                          b.texts.size() + b.texts.size() / 8};
    }
}

std::vector<Drawing_Reading> _Readings_At(const Drawing_Geometry *derived, double k, int n_x,
                                          int n_y, bool until_unread = false,
                                          std::vector<oli_layout::Painted_Drawing> *placed_out =
                                              nullptr,
                                          bool beyond_text_ends = false) {
    std::vector<Drawing_Reading> readings;
    Graphic_Value_Sink sink;
    if (Open_Graphic_Value_Sink(&sink) != 0)
        return readings;
    sink.rooms = Drawn_Rooms;
    Drawing_Geometry *geo =
        (Drawing_Geometry *)Mem_Calloc(__FILE__, __LINE__, "drawing", 1, sizeof(Drawing_Geometry));
    if (!geo)
        Exit_Out_Of_Memory();
    *geo = *derived;
    geo->stream = sink.stream;
    geo->sketch_open = false;
    _Set_Scale(geo, k, n_x);
    _Open_Elevation(geo, k, n_x, n_y, sink.stream);
    _Begin_Elevation_Records(geo);
    _Draw_Elevation_Figures(geo);
    // The elevation read before the views are drawn: where it does not read (until_unread),
    // or cannot be within the text width (beyond_text_ends), nothing of them can make the
    // drawing read or fit, and they are not drawn.
    std::optional<Elevation_Read> elevation;
    if ((until_unread || beyond_text_ends) && sink.blocks.size() == 1 && sink.blocks[0].ended) {
        const Graphic_Block_Value &block = sink.blocks[0];
        elevation.emplace();
        elevation->reading = _Read_Drawing_Block(block, _Width_For(block), &elevation->placed,
                                                 block.margins[0], until_unread, nullptr,
                                                 &elevation->lines, nullptr, beyond_text_ends);
    }
    if (!elevation || (until_unread ? _Reads(elevation->reading)
                                    : !elevation->reading.beyond_text))
        for (int s = 0; s < 2; s++)
            if (geo->side[s].drawn)
                _Draw_Views_After_Elevation(geo, s);
    Mem_Free(__FILE__, __LINE__, "drawing", geo);
    Close_Graphic_Value_Sink(&sink);
    _Keep_Rooms(sink.blocks);
    return _Read_Blocks(sink.blocks, std::move(elevation), until_unread, placed_out,
                        beyond_text_ends);
}

// The blocks of a drawing (its elevation, then the views under it) read, each within the
// text width its margins leave, at the left edge of that; elevation: the first one's reading
// where made already. until_unread and placed_out as _Readings_At takes them.
std::vector<Drawing_Reading> _Read_Blocks(const std::vector<Graphic_Block_Value> &blocks,
                                          std::optional<Elevation_Read> elevation,
                                          bool until_unread,
                                          std::vector<oli_layout::Painted_Drawing> *placed_out,
                                          bool beyond_text_ends) {
    std::vector<Drawing_Reading> readings;
    // A view set beside the ones before it (at the position they began at) stands at their
    // top, each as far down as it reaches above it (see Drawing_Reading's above). The page
    // places its labels before it sets it down so, at the position the row began at, clear of
    // the labels and lines of the ones before it where they stand: so are they read. Its lines,
    // drawn after their labels are placed, may run through them, and those are crossed as by
    // their own drawing's lines (a view read again with the lines beside it only gains crossed
    // labels).
    struct Set_Beside {
        size_t reading;
        const Graphic_Block_Value *block;
        double width, left, above;
        std::vector<oli_layout::Drawing_Segment> beside;
        std::vector<oli_layout::Painted_Label> labels;
        std::vector<oli_layout::Drawing_Segment> lines; // its own, and its labels' leaders
        Views_Before before;
    };
    std::vector<Set_Beside> row;
    for (const Graphic_Block_Value &block : blocks) {
        const double left = block.margins[0], width = _Width_For(block);
        if (block.new_row || !block.set_beside)
            row.clear();
        // The ones before it in its row where it is placed: at the row's top, their own tops
        // down by how far they reach above them.
        Views_Before before;
        for (const Set_Beside &b : row) {
            const double dx = b.left - left, dy = b.above;
            for (const oli_layout::Painted_Label &l : b.labels)
                before.labels.push_back(
                    {{l.box[0] + dx, l.box[1] + dy, l.box[2] + dx, l.box[3] + dy}});
            for (const oli_layout::Drawing_Segment &l : b.lines)
                before.lines.push_back({l.x1 + dx, l.y1 + dy, l.x2 + dx, l.y2 + dy});
        }
        oli_layout::Painted_Drawing placed;
        std::vector<oli_layout::Drawing_Segment> lines;
        if (readings.empty() && elevation) {
            readings.push_back(elevation->reading);
            placed = std::move(elevation->placed);
            lines = std::move(elevation->lines);
        } else {
            readings.push_back(_Read_Drawing_Block(block, width, &placed, left, until_unread,
                                                   nullptr, &lines,
                                                   row.empty() ? nullptr : &before,
                                                   beyond_text_ends));
        }
        if (placed_out)
            placed_out->push_back(placed);
        if ((until_unread && !_Reads(readings.back())) || readings.back().beyond_text)
            break;
        const double above = readings.back().above;
        bool unread = false;
        for (Set_Beside &b : row) {
            // Read again only where a line of this one reaches one of its labels.
            bool reaches = false;
            // A line beyond all of its labels' boxes on one side, by more than the crossing's
            // roundings could take it, crosses none of them.
            double all[4] = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
            bool finite = true;
            for (const oli_layout::Painted_Label &t : b.labels) {
                for (int c = 0; c < 4; ++c)
                    finite = finite && std::isfinite(t.box[c]);
                all[0] = std::min(all[0], t.box[0]);
                all[1] = std::min(all[1], t.box[1]);
                all[2] = std::max(all[2], t.box[2]);
                all[3] = std::max(all[3], t.box[3]);
            }
            const double all_size = std::max({std::fabs(all[0]), std::fabs(all[1]),
                                              std::fabs(all[2]), std::fabs(all[3])});
            for (const oli_layout::Drawing_Segment &l : lines) {
                const oli_layout::Drawing_Segment at{l.x1 + left - b.left, l.y1 + above - b.above,
                                                     l.x2 + left - b.left, l.y2 + above - b.above};
                b.beside.push_back(at);
                if (reaches)
                    continue;
                if (finite && !b.labels.empty()) {
                    const double x0 = std::min(at.x1, at.x2), x1 = std::max(at.x1, at.x2);
                    const double y0 = std::min(at.y1, at.y2), y1 = std::max(at.y1, at.y2);
                    const double d = 1e-6 * (1 + std::max({all_size, std::fabs(x0), std::fabs(x1),
                                                           std::fabs(y0), std::fabs(y1)}));
                    if (x1 < all[0] - d || x0 > all[2] + d || y1 < all[1] - d || y0 > all[3] + d)
                        continue;
                }
                for (size_t k = 0; k < b.labels.size() && !reaches; ++k)
                    reaches = oli_layout::Segment_Crosses_Box(at, b.labels[k].box, 0);
            }
            if (reaches) {
                readings[b.reading] =
                    _Read_Drawing_Block(*b.block, b.width, nullptr, b.left, false, &b.beside,
                                        nullptr, &b.before);
                unread = unread || !_Reads(readings[b.reading]);
            }
        }
        if (until_unread && unread)
            break;
        row.push_back({readings.size() - 1, &block, width, left, above, {},
                       std::move(placed.labels), std::move(lines), std::move(before)});
    }
    return readings;
}

// The readings one decision of a drawing's scale made, by scale: a scale is read once while
// it lasts. The page's reading of a scale it takes only by its ink is every block's reading
// there, whole, and serves the reading of its labels too.
struct Decision_Readings {
    const Drawing_Geometry *geo = nullptr;
    std::vector<std::pair<double, std::vector<Drawing_Reading>>> whole; // the page's, that fit
    std::vector<std::pair<double, int>> answers;                        // _Reading_At's, settled
};
Decision_Readings *Deciding = nullptr;

// Held while a decision lasts: its readings kept, and dropped at its end (those of a decision
// around it kept again).
struct Deciding_Scope {
    Decision_Readings readings;
    Decision_Readings *around = Deciding;
    explicit Deciding_Scope(const Drawing_Geometry *geo) {
        readings.geo = geo;
        Deciding = &readings;
    }
    ~Deciding_Scope() { Deciding = around; }
    Deciding_Scope(const Deciding_Scope &) = delete;
    Deciding_Scope &operator=(const Deciding_Scope &) = delete;
};

const std::vector<Drawing_Reading> *_Whole_Reading_Kept(const Drawing_Geometry *geo, double n) {
    if (!Deciding || Deciding->geo != geo)
        return nullptr;
    for (const auto &w : Deciding->whole)
        if (w.first == n)
            return &w.second;
    return nullptr;
}

// Whether the drawing at 1:n fits the page: by the room its frame keeps for its labels, or,
// where that reaches beyond the text width, by its ink as drawn (the labels of a splice, say,
// need not take the room kept beside it): every block set at its scale, its lines and its
// labels as placed within the text width. blocks: their readings where they were read.
bool _Fits_With_Its_Labels(const Drawing_Geometry *geo, double n, int n_x, int n_y,
                           std::vector<Drawing_Reading> *blocks) {
    blocks->clear();
    if (_Fits_The_Page(geo, n, n_x, n_y))
        return true;
    if (!_Fits_The_Page(geo, n, n_x, n_y, false))
        return false;
    if (const std::vector<Drawing_Reading> *kept = _Whole_Reading_Kept(geo, n)) {
        *blocks = *kept;
        return true;
    }
    // A block that cannot be within the text width ends the reading: the page does not take
    // the drawing, however the blocks after it read.
    *blocks = _Readings_At(geo, 0.1 / n, n_x, n_y, false, nullptr, true);
    for (const Drawing_Reading &b : *blocks)
        if (!b.within_text)
            return false;
    if (blocks->empty())
        return false;
    if (Deciding && Deciding->geo == geo)
        Deciding->whole.emplace_back(n, *blocks);
    return true;
}

// The scale the elevation asked for at 1:wanted is drawn at by the page: the one asked for
// where the page takes it, else the first of the usual series beyond it that the page takes.
double _Page_Scale(const Drawing_Geometry *geo, double wanted, int n_x, int n_y) {
    std::vector<Drawing_Reading> blocks;
    if (_Fits_With_Its_Labels(geo, wanted, n_x, n_y, &blocks))
        return wanted;
    for (double d = _Series_Coarser(wanted); d < 1e8; d = _Series_Coarser(d))
        if (_Fits_With_Its_Labels(geo, d, n_x, n_y, &blocks))
            return d;
    return wanted;
}

// Whether the drawing at 1:n fits the page, and its blocks' readings there (until_unread: as
// far as they read, see _Readings_At).
bool _Read_At(const Drawing_Geometry *geo, double n, int n_x, int n_y, bool until_unread,
              std::vector<Drawing_Reading> *blocks) {
    if (!_Fits_With_Its_Labels(geo, n, n_x, n_y, blocks))
        return false;
    if (blocks->empty())
        *blocks = _Readings_At(geo, 0.1 / n, n_x, n_y, until_unread);
    return true;
}

// Whether the labels of every one of the blocks read (none read: no).
bool _All_Read(const std::vector<Drawing_Reading> &blocks) {
    return !blocks.empty() && std::all_of(blocks.begin(), blocks.end(), _Reads);
}


// The scale a drawing's labels are read down from: the program's own (0.1 / k_own) to the
// next whole scale, where the page takes it, else the first of the usual series beyond it
// that the page takes. The page may take a finer one (the program's own keeps room for labels
// the drawing need not take): read where no scale above it reads (_Legible_Threshold).
double _Base_Scale(const Drawing_Geometry *geo, double k_own, int n_x, int n_y) {
    // The whole scale next to the program's own: the scale line names it as drawn.
    return _Page_Scale(geo, std::ceil(0.1 / k_own * (1 - 1e-9)), n_x, n_y);
}

// The scales a drawing is drawn at for its labels (denominators; the next decades follow):
// the usual scales of a drawing (1:10, 1:15, 1:20, 1:25, 1:30, 1:40, 1:50, 1:75, 1:100 ...),
// so that a drawing drawn finer than asked is drawn at one a scale rule measures.
const double Threshold_Net[] = {1, 1.5, 2, 2.5, 3, 4, 5, 7.5};
// Scales coarser than this many times a drawing's base scale are not read (its figures take a
// 16th of the page they fill at the base, with as many labels as there): the threshold lies
// below. The catalogue's connections read at most some 3.6 times as coarse as their base (the
// splices of entries 186 and 187: 1:25 over 1:7); each scale read beyond costs a drawing in
// memory and its labels placed.
const double Coarsest_Over_Base = 4;

// The scales of the net above base, up to the coarsest a drawing of that base may read at
// (at least the first of them), rising.
std::vector<double> _Net_Above(double base) {
    std::vector<double> net;
    for (double decade = 1; decade < 1e7; decade *= 10)
        for (double d : Threshold_Net) {
            const double n = d * decade;
            if (n > base * (1 + 1e-9) &&
                (net.empty() || n <= Coarsest_Over_Base * base * (1 + 1e-9)))
                net.push_back(n);
        }
    return net;
}

// The threshold of a drawing's labels: the coarsest scale it is drawn at as asked for, and the
// scale it is drawn at where asked for a coarser one. Found from the drawing alone, whatever
// scale is asked for: the coarsest scale of the net above the base (see _Net_Above) at which
// its labels read; where none does, the coarsest whole scale from the base down that the page
// takes and its labels read at (the base is the program's own scale made whole: the page may
// take a finer one, where a crowded drawing reads); the base where none does.
// Asked at a scale coarser than the base, the search reads the net from that scale up first,
// and stops at the first that reads: the scale asked for lies at or below the threshold.
// Where none does, it reads the net below that scale down to the first that reads, the
// threshold, and where none does, the whole scales from the base down. Asked at the base or
// finer, at a whole scale, it reads that one first, and stops where it reads; else it reads
// the net from its finest up, and stops at the first that reads; where none does, the whole
// scales from the base down to the first that reads. The scales it reads and
// their order depend on the scale asked for, what it finds does not. So every scale asked for
// up to the threshold is drawn as asked and every one beyond it at the threshold: a scale
// finer than one drawn as asked is never "zu klein", whatever the placer makes of the scales
// between; and a scale of the net whose labels read is drawn as asked.
struct Scale_Threshold {
    double threshold = 0; // where found; 0 where the scale asked for lies at or below it
    bool at_most = false; // the scale asked for lies at or below it
    // Where found: whether the scale asked for was read (its labels do not read there), and
    // the scale read next coarser than the threshold (0 where there is none: the threshold is
    // the coarsest read). Every scale of the net from that one to the coarsest was read, and
    // its labels do not read there, and so every whole scale from the base down to it.
    bool asked_read = false;
    double refused = 0;
    // Where the scale asked for lies at or below it: a scale read whose labels read, at or
    // coarser than the one asked for (0 where none was read so).
    double reads_at = 0;
};

// Whether the drawing at 1:n fits the page and its labels read there: -1 where the page does
// not take it, else 1 where every block reads, 0 where one does not. Unsettled: where the page
// takes it only by its ink as drawn (see _Fits_With_Its_Labels), the reading stops at the
// first block that does not read, or that cannot be within the text width (-1), and answers
// Taken_Left where its labels do not read: whether the page takes it would ask for every
// block's labels placed whole.
// Within a decision, a scale's answer is given again where its frame keeps room for its
// labels, and a scale the page took by its ink answers from the page's reading of it: whole,
// it reads where every block does, else is Taken_Left (or 0, settled: the page takes it).
const int Taken_Left = 2;
int _Reading_Made_At(const Drawing_Geometry *geo, double n, int n_x, int n_y, bool unsettled);
int _Reading_At(const Drawing_Geometry *geo, double n, int n_x, int n_y, bool unsettled = false) {
    const bool kept = Deciding && Deciding->geo == geo;
    if (kept)
        for (const auto &a : Deciding->answers)
            if (a.first == n)
                return a.second;
    int reads;
    const std::vector<Drawing_Reading> *whole = _Whole_Reading_Kept(geo, n);
    if (whole)
        reads = _All_Read(*whole) ? 1 : unsettled ? Taken_Left : 0;
    else
        reads = _Reading_Made_At(geo, n, n_x, n_y, unsettled);
    // Where its frame keeps room for its labels, the answer is the same however asked.
    if (kept && (reads == 0 || reads == 1) && _Fits_The_Page(geo, n, n_x, n_y))
        Deciding->answers.emplace_back(n, reads);
    return reads;
}

int _Reading_Made_At(const Drawing_Geometry *geo, double n, int n_x, int n_y, bool unsettled) {
    if (unsettled && !_Fits_The_Page(geo, n, n_x, n_y) &&
        _Fits_The_Page(geo, n, n_x, n_y, false)) {
        const std::vector<Drawing_Reading> blocks =
            _Readings_At(geo, 0.1 / n, n_x, n_y, true, nullptr, true);
        if (blocks.empty() || blocks.back().beyond_text)
            return -1;
        if (!_All_Read(blocks))
            return Taken_Left;
        // Read whole: their places tell whether the page takes them.
        for (const Drawing_Reading &b : blocks)
            if (!b.within_text)
                return -1;
        return 1;
    }
    std::vector<Drawing_Reading> blocks;
    if (!_Read_At(geo, n, n_x, n_y, true, &blocks))
        return -1;
    return _All_Read(blocks) ? 1 : 0;
}

// Whether the drawing at 1:n fits the page and its labels read there (every block).
bool _Reads_At(const Drawing_Geometry *geo, double n, int n_x, int n_y) {
    return _Reading_At(geo, n, n_x, n_y, true) == 1;
}

Scale_Threshold _Legible_Threshold(const Drawing_Geometry *geo, double base, double asked,
                                   int n_x, int n_y) {
    Scale_Threshold found;
    const std::vector<double> net = _Net_Above(base);
    const bool at_base = asked > 0 && asked <= base * (1 + 1e-9);
    size_t from = 0;
    if (at_base) {
        // Asked at a whole scale whose labels read, it is drawn as asked: the threshold is a
        // scale of the net above the base, else a whole scale from the base down no finer
        // than the one asked for, or the base.
        if (asked == std::floor(asked) && _Reads_At(geo, asked, n_x, n_y)) {
            found.at_most = true;
            found.reads_at = asked;
            return found;
        }
        // The threshold lies above the base where any scale of the net reads; the finest
        // first, the likeliest to.
        for (double n : net)
            if (_Reads_At(geo, n, n_x, n_y)) {
                found.at_most = true;
                found.reads_at = n;
                return found;
            }
    } else {
        while (from < net.size() && (asked <= 0 || net[from] < asked * (1 - 1e-9)))
            ++from;
        for (size_t i = from; i < net.size(); ++i)
            if (_Reads_At(geo, net[i], n_x, n_y)) {
                found.at_most = true;
                found.reads_at = net[i];
                return found;
            }
        found.asked_read = from < net.size() && net[from] <= asked * (1 + 1e-9);
        for (size_t i = from; i-- > 0;)
            if (_Reads_At(geo, net[i], n_x, n_y)) {
                found.threshold = net[i];
                found.refused = i + 1 < net.size() ? net[i + 1] : 0;
                return found;
            }
    }
    // No scale of the net reads: the whole scales from the base down, as far as the page
    // takes them.
    found.threshold = base;
    found.refused = net.empty() ? 0 : net[0];
    double refused = found.refused;
    bool asked_read = found.asked_read;
    // The scales read before whose labels do not read and where whether the page takes them
    // was left: told only where a finer one reads (one it does not take ends the search).
    std::vector<double> left;
    double read_so = 0; // the threshold, where its labels were read to read there
    for (double n = base; n >= 1; n = std::ceil(n * (1 - 1e-9)) - 1) {
        const int reads = _Reading_At(geo, n, n_x, n_y, true);
        if (reads < 0)
            break;
        if (reads == 1) {
            if (std::none_of(left.begin(), left.end(), [&](double m) {
                    return _Reading_At(geo, m, n_x, n_y) < 0;
                })) {
                found.threshold = n;
                found.refused = refused;
                found.asked_read = asked_read;
                read_so = n;
            }
            break;
        }
        if (reads == Taken_Left)
            left.push_back(n);
        refused = n;
        asked_read = asked_read || std::fabs(n - asked) <= 1e-9 * n;
    }
    // Asked at the base or finer: as asked where the threshold lies there or above (none
    // read: the base).
    if (at_base && (found.threshold >= asked * (1 - 1e-9) || found.threshold == base)) {
        Scale_Threshold as_asked;
        as_asked.at_most = true;
        as_asked.reads_at = read_so;
        return as_asked;
    }
    return found;
}

// The scale a drawing asked for at 1:wanted is drawn at. The page decides first: too large,
// the first scale of the usual series beyond it that the page takes. Then its labels: up to
// the drawing's threshold (see _Legible_Threshold) as the page gives it, beyond it at the
// threshold.
Drawing_Scale _Decide_Scale(const Drawing_Geometry *geo, double wanted, double k_own, int n_x,
                            int n_y) {
    Deciding_Scope readings(geo);
    Drawing_Scale scale;
    scale.chosen = wanted;
    scale.drawn = _Page_Scale(geo, wanted, n_x, n_y);
    scale.reason = scale.drawn == wanted ? SCALE_AS_ASKED : SCALE_TOO_LARGE;
    if (!(k_own > 0))
        return scale;
    const double base = _Base_Scale(geo, k_own, n_x, n_y);
    const Scale_Threshold t = _Legible_Threshold(geo, base, scale.drawn, n_x, n_y);
    if (t.at_most) {
        // Drawn at or below its threshold, where the placer may find no room that it found at
        // a coarser scale: whether its labels read there (most often read in the search
        // already), the line saying so where not.
        if (t.reads_at != scale.drawn && _Reading_At(geo, scale.drawn, n_x, n_y) != 1) {
            scale.crowded = true;
            scale.reads_at = t.reads_at;
        }
        return scale;
    }
    // Asked for finer than the page takes, the threshold lies between the two: drawn there,
    // and the page is the reason.
    if (scale.reason == SCALE_AS_ASKED)
        scale.reason = SCALE_TOO_SMALL;
    scale.drawn = t.threshold;
    scale.chosen_read = t.asked_read;
    scale.refused = t.refused;
    return scale;
}

} // namespace

void Fill_Joint_Drawing_Style(void) {
    Init_Sketch_Palette();
    const Joint_Drawing_Style_Pair pairs[JOINT_DRAWING_STYLE_SIZE] = {
        {Sketch_Fill_3, Sketch_Brown},      {SKETCH_MARK_FILL, Sketch_Grey},
        {Sketch_Fill_4, Sketch_Green},      {Sketch_Fill_2, Sketch_Slate},
        {Sketch_Fill_3, Sketch_Light_Grey}, {Sketch_Fill_3, Sketch_Blue},
        {Sketch_Fill_1, Sketch_Light_Blue}};
    for (int i = 0; i < JOINT_DRAWING_STYLE_SIZE; i++)
        Joint_Drawing_Style[i] = pairs[i];
}

void Set_Joint_Sketch_File_Name(const char *name) {
    sketch_file_name[0] = 0;
    if (name && strlen(name) < sizeof sketch_file_name)
        strcpy(sketch_file_name, name);
}

const char *Get_Joint_Sketch_File_Name(void) {
    return sketch_file_name;
}

void Reset_Joint_Drawing(void) {
    memset(Joint_Drawing_Style, 0, sizeof Joint_Drawing_Style);
    sketch_file_name[0] = 0;
    Drawn_Rooms.clear();
}

namespace {

// The drawing's geometry for a joint, drawn on stream at the scale asked for (0.001 or less:
// its own), with its label rows and its own scale's factor: 0 where it is drawn as a joint,
// 1 where the profile of side *profile_side is sketched instead, -1 where nothing is drawn.
// Where not 0, *geo is freed and null.
int _Derive_For_Drawing(const Joint_Record *joint, int side_selection, double scale,
                        int load_kind, FILE *stream, int detail, Drawing_Geometry **made,
                        int *profile_side, int *n_x, int *n_y, double *k_own) {
    Drawing_Geometry *geo =
        (Drawing_Geometry *)Mem_Calloc(__FILE__, __LINE__, "drawing", 1, sizeof(Drawing_Geometry));
    if (!geo)
        Exit_Out_Of_Memory();
    *made = nullptr;
    *profile_side = 0;
    int derived = _Derive_Joint_Drawing(joint, side_selection, geo, profile_side);
    if (derived != 0) {
        Mem_Free(__FILE__, __LINE__, "drawing", geo);
        return derived == 1 ? 1 : -1;
    }
    double W = geo->W, H = geo->H;
    if (!_Finite(W) || !_Finite(H) || W < 0.001 || H < 0.001) {
        Mem_Free(__FILE__, __LINE__, "drawing", geo);
        return -1;
    }
    geo->stream = stream;
    geo->detail = detail;
    geo->load_kind = load_kind;
    geo->scale_given = scale > 0.1;
    if (geo->cover_splice) {
        *n_y = 3;
        *n_x = 4;
    } else {
        *n_y = 2;
        *n_x =
            (side_selection == 1 || side_selection == 2) && geo->sides == JOINT_SIDE_BOTH ? 6 : 4;
    }
    *k_own = Choose_Drawing_Scale(W, H, 15.2 - 0.6 * *n_x, 20.8 - 0.6 * *n_y, 1);
    *made = geo;
    return 0;
}

double _Draw_Joint(const Joint_Record *joint, int side_selection, double scale, int load_kind,
                   FILE *stream, int detail, int sketch_file, bool fitted) {
    if (!joint)
        return 0.0;
    // The style first, so that the profile sketch below looks the same in every run.
    Fill_Joint_Drawing_Style();
    Drawing_Geometry *geo = nullptr;
    int profile_side = 0, n_x = 4, n_y = 2;
    double k_own = 0;
    const int derived = _Derive_For_Drawing(joint, side_selection, scale, load_kind, stream,
                                            detail, &geo, &profile_side, &n_x, &n_y, &k_own);
    if (derived != 0)
        return derived == 1 ? _Draw_Profile_Instead(joint, profile_side, stream) : 0.0;
    bool scale_given = scale > 0.001;
    // A scale asked for is drawn where the page takes the drawing and up to the threshold of
    // its labels; elsewhere at the threshold, or at the first scale of the usual series the
    // page takes, and the scale line names both and why. Decided here, once, before anything
    // is written.
    Drawing_Scale decided;
    decided.drawn = decided.chosen = scale;
    if (scale_given && fitted)
        decided = _Decide_Scale(geo, scale, k_own, n_x, n_y);
    const double drawn = decided.drawn;
    double k = scale_given ? 0.1 / drawn : k_own;
    if (!_Finite(k) || k <= 0.0) {
        Mem_Free(__FILE__, __LINE__, "drawing", geo);
        return 0.0;
    }
    _Set_Scale(geo, k, n_x);
    const double r = geo->r, X_r = geo->X_r, H = geo->H;
    _Open_Elevation(geo, k, n_x, n_y, stream);
    Safe_Save save;
    memset(&save, 0, sizeof save);
    save.hold = -1;
    FILE *plot = nullptr;
    if (sketch_file && sketch_file_name[0]) {
        plot = Begin_Safe_Save(&save, sketch_file_name);
        if (plot) {
            char title[80];
            snprintf(title, sizeof title, "%s: %s", Current_Position_Text.position_number,
                     Current_Position_Text.position_title);
            if (Open_Plot_File(plot, -0.4 * r, H + 1.8 * r, X_r + 2.8 * r, -0.6 * r, k, 0.0, "%s",
                               title) != 0) {
                End_Plot_File();
                save.failed = 1;
                plot = nullptr;
            }
        }
        // A sketch file that cannot be written fails the open list too (both stay old).
        if (!plot && Join_Output_List(&save) != 0)
            Cancel_Safe_Save(&save);
    }
    geo->sketch_open = plot != nullptr;
    _Begin_Elevation_Records(geo);
    if (scale_given) {
        char line[128];
        _Scale_Line_Words(decided, line, sizeof line);
        Set_Sketch_Colour(10);
        if (geo->cover_splice)
            Print_Aligned_Text(-0.4 * r, -(n_y - 2) * 0.6 * r, 2, 3, "%s", line);
        else if (side_selection == 0 && decided.reason == SCALE_AS_ASKED)
            Print_Aligned_Text(-0.4 * r, -0.4 * r, 0, 3, "%s", line);
        else if (side_selection == 0)
            // Naming both scales and why, the line runs under the section's heading beside
            // it: a row lower, clear of it.
            Print_Aligned_Text(-0.4 * r, -0.7 * r, 0, 3, "%s", line);
        else if (side_selection == 1)
            Print_Aligned_Text(X_r + 0.4 * r, -0.4 * r, 0, 1, "%s", line);
        else
            Print_Aligned_Text(0.5 * X_r, -0.4 * r, 0, 4, "%s", line);
        Set_Sketch_Colour(0);
    }
    _Draw_Elevation_Figures(geo);
    if (plot) {
        // The old file is replaced only by a sketch that was written, flushed to disk and
        // closed whole: with the list when one is open (both new or both old), else alone.
        if (End_Plot_File() != 0)
            save.failed = 1;
        if (Join_Output_List(&save) != 0)
            Finish_Safe_Save(&save);
    }
    for (int s = 0; s < 2; s++)
        if (geo->side[s].drawn)
            _Draw_Views_After_Elevation(geo, s);
    Mem_Free(__FILE__, __LINE__, "drawing", geo);
    return r;
}

} // namespace

double Draw_Joint_Sketch(const Joint_Record *joint, int side_selection, const Side_Result *second,
                         double scale, int load_kind, FILE *stream, int detail, int sketch_file) {
    (void)second; // no caller hands a record; its use is not settled
    return _Draw_Joint(joint, side_selection, scale, load_kind, stream, detail, sketch_file,
                       false);
}

double Draw_Fitted_Joint_Sketch(const Joint_Record *joint, int side_selection, double scale,
                                int load_kind, FILE *stream, int detail, int sketch_file) {
    return _Draw_Joint(joint, side_selection, scale, load_kind, stream, detail, sketch_file,
                       true);
}

namespace {

// The drawing's geometry as a drawing on the list asked for at some scale derives it; null
// where the joint is not drawn as one.
Drawing_Geometry *_Geometry_For_Scale(const Joint_Record *joint, int side_selection,
                                      int load_kind, int detail, int *n_x, int *n_y,
                                      double *k_own) {
    if (!joint)
        return nullptr;
    Fill_Joint_Drawing_Style();
    Drawing_Geometry *geo = nullptr;
    int profile_side = 0;
    // A list for the views to be drawn on (they are drawn only on one); the readings draw on
    // their own sinks, and nothing is written on it.
    if (_Derive_For_Drawing(joint, side_selection, 1, load_kind, stdout, detail, &geo,
                            &profile_side, n_x, n_y, k_own) != 0)
        return nullptr;
    return geo;
}

} // namespace

double Joint_Drawing_Scale_Threshold(const Joint_Record *joint, int side_selection,
                                     int load_kind, int detail, double *base) {
    if (base)
        *base = 0;
    int n_x = 4, n_y = 2;
    double k_own = 0;
    Drawing_Geometry *geo =
        _Geometry_For_Scale(joint, side_selection, load_kind, detail, &n_x, &n_y, &k_own);
    if (!geo)
        return 0;
    double threshold = 0;
    if (k_own > 0) {
        Deciding_Scope readings(geo);
        const double finest = _Base_Scale(geo, k_own, n_x, n_y);
        threshold = _Legible_Threshold(geo, finest, 0, n_x, n_y).threshold;
        if (base)
            *base = finest;
    }
    Mem_Free(__FILE__, __LINE__, "drawing", geo);
    return threshold;
}

int Read_Joint_Drawing_Blocks(const std::vector<Graphic_Block_Value> &blocks,
                              std::vector<oli_layout::Painted_Drawing> *placed) {
    if (placed)
        placed->clear();
    return _All_Read(_Read_Blocks(blocks, std::nullopt, false, placed));
}

int Joint_Drawing_Reads_At(const Joint_Record *joint, int side_selection, double n,
                           int load_kind, int detail, char *counts, size_t size,
                           std::vector<oli_layout::Painted_Drawing> *placed) {
    if (placed)
        placed->clear();
    if (counts && size)
        counts[0] = 0;
    if (!(n > 0))
        return -1;
    int n_x = 4, n_y = 2;
    double k_own = 0;
    Drawing_Geometry *geo =
        _Geometry_For_Scale(joint, side_selection, load_kind, detail, &n_x, &n_y, &k_own);
    if (!geo)
        return -1;
    std::vector<Drawing_Reading> blocks;
    int reads = 0;
    if (_Read_At(geo, n, n_x, n_y, false, &blocks)) {
        if (placed)
            blocks = _Readings_At(geo, 0.1 / n, n_x, n_y, false, placed);
        reads = _All_Read(blocks);
        if (counts && size)
            _Print_Reading_Counts(blocks, counts, size);
    } else if (counts && size) {
        snprintf(counts, size, "does not fit the page");
    }
    Mem_Free(__FILE__, __LINE__, "drawing", geo);
    return reads;
}
