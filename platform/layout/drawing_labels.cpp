// The texts of a graphic block kept apart. Each text's ink as the page shows it, and where it
// would cover one placed before it (or come closer to it than 0.3 mm), the nearest place
// across its baseline or along it where it covers none (squeezed to four fifths when there
// is none at its width). A raised decimal that follows its dimension's number close by (a
// turned text) moves with it, and a text drawn twice at one place is one.
#include "platform/layout/drawing_labels.h"

#include <algorithm>
#include <cmath>

namespace oli_layout {

namespace {

// The box on the page of a label's ink, moved by (mx, my), squeezed by k.
void _Box_Of(const Drawing_Label &l, double mx, double my, double k, double b[4]) {
    double a = l.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    b[0] = b[1] = 1e9;
    b[2] = b[3] = -1e9;
    for (double u : {l.x1 * k, l.x2 * k})
        for (double w : {l.y1, l.y2}) {
            double px = l.x + mx + u * c - w * s, py = l.y + my + u * s + w * c;
            b[0] = std::min(b[0], px);
            b[1] = std::min(b[1], py);
            b[2] = std::max(b[2], px);
            b[3] = std::max(b[3], py);
        }
}

// Ink closer than this reads as one text.
const double Clearance = 0.03;

bool _Apart(const double a[4], const double b[4]) {
    return a[2] + Clearance <= b[0] || b[2] + Clearance <= a[0] || a[3] + Clearance <= b[1] ||
           b[3] + Clearance <= a[1];
}

} // namespace

std::vector<Label_Place> Place_Drawing_Labels(const std::vector<Drawing_Label> &labels,
                                              const double clip[4]) {
    std::vector<Label_Place> places;
    places.reserve(labels.size());
    for (size_t i = 0; i < labels.size();) {
        // A group: the label and those that follow it close by.
        size_t end = i + 1;
        double first[4];
        _Box_Of(labels[i], 0, 0, 1, first);
        double group[4] = {first[0], first[1], first[2], first[3]};
        while (end < labels.size()) {
            double next[4];
            _Box_Of(labels[end], 0, 0, 1, next);
            if (_Apart(group, next))
                break;
            // Two texts of the same words at the same place are one (drawn twice).
            bool again = labels[end].text == labels[end - 1].text &&
                         std::fabs(next[0] - group[0]) < 0.02 &&
                         std::fabs(next[1] - group[1]) < 0.02;
            if (!again && labels[end].record->kind != 3)
                break;
            for (int k = 0; k < 2; ++k) {
                group[k] = std::min(group[k], next[k]);
                group[k + 2] = std::max(group[k + 2], next[k + 2]);
            }
            ++end;
        }
        auto free_at = [&](const double b[4]) {
            for (const Label_Place &p : places)
                if (!_Apart(b, p.box))
                    return false;
            return true;
        };
        auto inside = [&](const double b[4]) {
            return b[0] >= clip[0] && b[1] >= clip[1] && b[2] <= clip[2] && b[3] <= clip[3];
        };
        const Drawing_Label &lead = labels[i];
        double a = lead.angle * M_PI / 180;
        double along[2] = {std::cos(a), std::sin(a)}, across[2] = {std::sin(a), -std::cos(a)};
        double long_step = 0.25 * (lead.x2 - lead.x1);
        double cross_step = 0.5 * (lead.y2 - lead.y1);
        Label_Place best;
        bool found = free_at(group);
        for (double k : {1.0, 0.8}) {
            if (found || (k < 1 && end - i > 1))
                break;
            struct Candidate {
                double dx, dy, distance;
            };
            std::vector<Candidate> candidates;
            for (int m = -4; m <= 4; ++m)
                for (int n = -3; n <= 3; ++n) {
                    double dx = m * long_step * along[0] + n * cross_step * across[0];
                    double dy = m * long_step * along[1] + n * cross_step * across[1];
                    // Across the baseline first: along it a label leaves its mark.
                    candidates.push_back({dx, dy, std::hypot(2 * m * long_step,
                                                             n * cross_step)});
                }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate &p, const Candidate &q) {
                                 return p.distance < q.distance;
                             });
            for (const Candidate &c : candidates) {
                double b[4];
                if (end - i == 1) {
                    _Box_Of(lead, c.dx, c.dy, k, b);
                } else {
                    b[0] = group[0] + c.dx;
                    b[1] = group[1] + c.dy;
                    b[2] = group[2] + c.dx;
                    b[3] = group[3] + c.dy;
                }
                if ((c.distance > 0 || k < 1) && !inside(b))
                    continue;
                if (free_at(b)) {
                    best.dx = c.dx;
                    best.dy = c.dy;
                    best.squeeze = k;
                    found = true;
                    break;
                }
            }
        }
        for (size_t k = i; k < end; ++k) {
            Label_Place p = best;
            _Box_Of(labels[k], best.dx, best.dy, best.squeeze, p.box);
            places.push_back(p);
        }
        i = end;
    }
    return places;
}

} // namespace oli_layout
