// How a drawing's labels read, seen from its graphic block as written: the block's texts in
// the face and at the size the layout sets them (platform/label_widths), placed apart by the
// labels' placer (platform/drawing_labels) as the layout places them, and counted where they
// still cover or touch another, lie outside the drawing's space or the page's text width, or
// have a line of another figure through their ink.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drawing/joint_drawing_internal.h"
#include "platform/drawing_labels.h"
#include "platform/label_widths.h"

namespace {

using oli_layout::Drawing_Label;
using oli_layout::Drawing_Segment;

// How far labels may stand off the block's window, in cm (as the layout gives them room).
const double Label_Room = 0.5;
// The least size the layout sets a reduced drawing's labels at, over the list's.
const double Legible_Labels = 0.85;

// The numbers of a record line before its text, and the text between its guillemets.
void _Split_Record(const std::string &line, std::vector<double> *values, std::string *text) {
    values->clear();
    text->clear();
    std::string numbers = line;
    const size_t open = line.find('\xae');
    if (open != std::string::npos) {
        const size_t close = line.find('\xaf', open + 1);
        *text = line.substr(open + 1,
                            close == std::string::npos ? std::string::npos : close - open - 1);
        numbers = line.substr(0, open);
    }
    const char *p = numbers.c_str();
    for (;;) {
        char *end = nullptr;
        const double v = strtod(p, &end);
        if (end == p)
            break;
        values->push_back(v);
        p = end;
    }
}

} // namespace

Drawing_Reading _Read_Drawing_Block(const std::string &block, double page_width,
                                    oli_layout::Painted_Drawing *placed) {
    Drawing_Reading reading;
    const size_t head = block.find("#SHOWGRAFIC\n");
    if (head == std::string::npos)
        return reading;
    std::vector<std::string> lines;
    for (size_t at = head; at < block.size();) {
        size_t end = block.find('\n', at);
        if (end == std::string::npos)
            end = block.size();
        lines.push_back(block.substr(at, end - at));
        at = end + 1;
    }
    // The captions' flags and captions, the mode line, the window (sheet cm).
    size_t i = 1;
    for (int group = 0; group < 2 && i < lines.size(); ++group) {
        int flags[3] = {0, 0, 0};
        sscanf(lines[i++].c_str(), "%d %d %d", &flags[0], &flags[1], &flags[2]);
        i += size_t(flags[0] != 0) + size_t(flags[1] != 0) + size_t(flags[2] != 0);
    }
    ++i;
    if (i >= lines.size())
        return reading;
    double w[4];
    if (sscanf(lines[i++].c_str(), "%lf %lf %lf %lf", &w[0], &w[1], &w[2], &w[3]) != 4)
        return reading;
    // The block's records, the end record last.
    std::vector<std::vector<double>> values;
    std::vector<std::string> texts;
    std::vector<int> kinds;
    std::vector<double> v;
    std::string text;
    for (; i < lines.size(); ++i) {
        _Split_Record(lines[i], &v, &text);
        if (v.empty())
            continue;
        const int kind = int(v[0]);
        if (kind == -1)
            break;
        kinds.push_back(kind);
        values.emplace_back(v.begin() + 1, v.end());
        texts.push_back(text);
    }
    std::vector<oli_layout::Drawing_Record> records;
    for (size_t k = 0; k < kinds.size(); ++k)
        records.push_back({kinds[k], values[k], texts[k]});
    // The block at the page's left edge of the text, its top at 0, its labels in the
    // layout's face. As the layout sets it: at the size the list gives, or reduced to the
    // text width with its labels (to no less than a legible size), its labels then within it.
    const double width = std::fabs(w[1] - w[0]), height = std::fabs(w[3] - w[2]);
    const double scale = width > page_width ? page_width / width : 1.0;
    const double factor = std::max(scale, Legible_Labels);
    oli_layout::Drawing_Block_Labels read =
        oli_layout::Read_Drawing_Labels(records, w, 0, 0, scale, factor, Label_Ink);
    const std::vector<Drawing_Label> &labels = read.labels;
    const std::vector<Drawing_Segment> &segments = read.lines;
    // The drawing's space: its window and the labels' room around it, within the text width.
    const double clip[4] = {-Label_Room, -Label_Room, width * scale + Label_Room,
                            height * scale + Label_Room};
    const std::vector<oli_layout::Label_Place> places =
        oli_layout::Place_Drawing_Labels(labels, segments, clip);
    oli_layout::Painted_Drawing painted;
    std::copy(clip, clip + 4, painted.space);
    painted.label_factor = factor;
    for (size_t k = 0; k < places.size(); ++k) {
        painted.labels.push_back({{}, labels[k].text, places[k].group});
        std::copy(places[k].box, places[k].box + 4, painted.labels.back().box);
        if (places[k].twice)
            continue;
        ++reading.labels;
        const std::vector<int> &own = labels[k].own;
        for (size_t n = 0; n < segments.size(); ++n)
            if (std::find(own.begin(), own.end(), int(n)) == own.end() &&
                oli_layout::Segment_Crosses_Box(segments[n], places[k].box, 0)) {
                ++reading.crossed;
                break;
            }
    }
    reading.covering = oli_layout::Labels_Covering(painted);
    reading.outside = oli_layout::Labels_Outside(painted);
    if (placed)
        *placed = std::move(painted);
    return reading;
}

bool _Reads_As_Well(const Drawing_Reading &reading, const Drawing_Reading &reference) {
    return reading.covering <= reference.covering && reading.outside <= reference.outside &&
           reading.crossed <= reference.crossed;
}
