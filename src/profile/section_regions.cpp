// Section regions: side lists of an outline joined into loops, loop areas with arc
// segments, holes sorted into regions, fed loops, the bar circle and the list drawing.
#include "profile/section_regions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "profile/profile_outline.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"
#include "section/stress_points.h"

// Turns the outline of a profile, a round bar or point lists fed by a caller into closed loops,
// and sorts them by the sign of their area into regions with holes. For an outline, each line gets
// two side lists, which a walk around the nodes joins into loops; fed loops pass through begin,
// next, add point and end, and a finish call then forms the regions. Both paths fill the one
// static _set, which the accessors and the drawing read, so a new build replaces the previous
// result. Counterclockwise loops in the y-z plane have positive area and are outer loops, and
// negative ones are holes.
static const double Arc_Middle = 1.0; // marker in the bulge of a point in the middle of an arc

static struct {
    // Slot 2*a holds one side of line a and slot 2*a+1 the other. The last pointers let a side be
    // appended to without walking it. The slots own their points until the walk moves a chain into
    // a loop.
    Loop_Point **slot_first, **slot_last;
    int slot_count;
    // Owner of the loops and their point chains. Regions and next_hole links only point into it,
    // so each loop is freed once, through this array.
    Section_Loop **loops;
    int loop_count;
    Section_Region *regions;
    int region_count;
    // Net area: outer loops positive, holes added with their negative area.
    double total_area;
    double y_min, y_max, z_min, z_max;
    int feed; // 1-based loop being fed, negative once closed
    int mode;
} _set;

// ---------------------------------------------------------------- points and lists

static Loop_Point *_New_Point(double y, double z, double bulge) {
    Loop_Point *p = (Loop_Point *)Mem_Calloc(__FILE__, __LINE__, "regions", 1, sizeof *p);
    if (p) {
        p->y = y;
        p->z = z;
        p->bulge = bulge;
    }
    return p;
}

static void _Free_Chain(Loop_Point *p) {
    while (p) {
        Loop_Point *next = p->next;
        Mem_Free(__FILE__, __LINE__, "regions", p);
        p = next;
    }
}

// The count goes back to 0 with the pointers, so a second call finds no slots to walk, and
// Build_Section_Regions refuses to run until the lists are built again.
static void _Free_Slots(void) {
    for (int s = 0; s < _set.slot_count; ++s)
        _Free_Chain(_set.slot_first[s]);
    Mem_Free(__FILE__, __LINE__, "regions", _set.slot_first);
    Mem_Free(__FILE__, __LINE__, "regions", _set.slot_last);
    _set.slot_first = _set.slot_last = nullptr;
    _set.slot_count = 0;
}

// Frees loops, regions and slots but leaves the extents and the mode as they were. The extents
// can't be read in that state, because their accessor first asks for a region.
void Free_Section_Regions(void) {
    for (int i = 0; i < _set.loop_count; ++i) {
        if (_set.loops[i])
            _Free_Chain(_set.loops[i]->first);
        Mem_Free(__FILE__, __LINE__, "regions", _set.loops[i]);
    }
    Mem_Free(__FILE__, __LINE__, "regions", _set.loops);
    Mem_Free(__FILE__, __LINE__, "regions", _set.regions);
    _Free_Slots();
    _set.loops = nullptr;
    _set.loop_count = 0;
    _set.regions = nullptr;
    _set.region_count = 0;
    _set.total_area = 0;
    _set.feed = 0;
}

void Reset_Section_Regions(void) {
    Free_Section_Regions();
    _set.y_min = _set.y_max = _set.z_min = _set.z_max = 0;
    _set.mode = 0;
}

static Loop_Point *_Last(Loop_Point *p) {
    while (p && p->next)
        p = p->next;
    return p;
}

// ---------------------------------------------------------------- area and inside test

double Calc_Loop_Area(const Loop_Point *first) {
    double sum = 0;
    for (const Loop_Point *p = first; p; p = p->next) {
        const Loop_Point *q = p->next ? p->next : first;
        sum += p->y * q->z - p->z * q->y;
        double s = p->bulge;
        double dy = q->y - p->y, dz = q->z - p->z, c2 = dy * dy + dz * dz;
        // Also skips the closing point, which lies on the first one and therefore has a chord of
        // length zero; the divisions by c below would fail on it.
        if (s == 0 || c2 < 0.00000001)
            continue;
        double c = sqrt(c2), k = s < 0 ? 1 : -1, as = fabs(s);
        // A half circle has a chord of twice its height. With c = 2 and s = -1 the term is 2 *
        // 1.5708 = 3.1416, halved at the end to 1.5708, the area of a unit half circle. Taking it
        // apart keeps rounding from pushing the argument of asin above 1.
        if (fabs(c - 2 * as) / c < 0.0001) {
            sum += k * 2 * 1.570796327 * s * s;
            continue;
        }
        // Radius from chord and height: c = 8 and s = 2 give (16 + 4) / 4 = 5. S is the smaller
        // segment, sector minus triangle; an arc higher than half its chord takes the rest of the
        // full circle instead.
        double R = (c2 / 4 + s * s) / (2 * as);
        double S = R * R * asin(c / (2 * R)) - c / 2 * sqrt(fmax(R * R - c2 / 4, 0.0));
        sum += c > 2 * as ? 2 * k * S : 2 * k * (3.141592654 * R * R - S);
    }
    return sum / 2;
}

// Counts the edges crossed by a ray from the point towards smaller y; an odd count means inside.
// Coordinates are cut to whole thousandths, and a point within one such unit of a loop point in
// both directions counts as outside. Edges are run straight from point to point.
int Is_Point_In_Loop(const Loop_Point *first, double y, double z) {
    if (!first)
        return 0;
    const long Y = (long)(y * 1000), Z = (long)(z * 1000);
    for (const Loop_Point *p = first; p; p = p->next)
        if (labs((long)(p->y * 1000) - Y) <= 1 && labs((long)(p->z * 1000) - Z) <= 1)
            return 0;
    // The half unit puts the ray between the whole-number levels of the loop points, so it can't
    // pass through a corner and count it twice, and an edge at constant z is never crossed.
    const double zz = Z + 0.5;
    int count = 0;
    for (const Loop_Point *p = first; p; p = p->next) {
        const Loop_Point *q = p->next ? p->next : first;
        double pz = (double)(long)(p->z * 1000), qz = (double)(long)(q->z * 1000);
        double py = (double)(long)(p->y * 1000), qy = (double)(long)(q->y * 1000);
        if ((zz > pz && zz < qz) || (zz < pz && zz > qz)) {
            double cross = py + (qy - py) * (zz - pz) / (qz - pz);
            if (Y > cross)
                ++count;
        }
    }
    return count % 2;
}

// ---------------------------------------------------------------- regions from loops

static void _Extents_Of_Loops(void) {
    bool first = true;
    for (int i = 0; i < _set.loop_count; ++i)
        for (const Loop_Point *p = _set.loops[i]->first; p; p = p->next) {
            if (first) {
                _set.y_min = _set.y_max = p->y;
                _set.z_min = _set.z_max = p->z;
                first = false;
            }
            _set.y_min = fmin(_set.y_min, p->y);
            _set.y_max = fmax(_set.y_max, p->y);
            _set.z_min = fmin(_set.z_min, p->z);
            _set.z_max = fmax(_set.z_max, p->z);
        }
}

// Outer loops become regions; each hole goes to the first region whose outer loop holds
// its first point.
static int _Form_Regions(void) {
    // The old region array goes first, so the function can return early with a count of 0 and
    // nothing stale. It expects the next_hole links of the loops to be empty, as they are after
    // allocation. Loops of area exactly 0 become neither regions nor holes.
    Mem_Free(__FILE__, __LINE__, "regions", _set.regions);
    _set.regions = nullptr;
    _set.region_count = 0;
    _set.total_area = 0;
    int outer = 0;
    for (int i = 0; i < _set.loop_count; ++i)
        outer += _set.loops[i]->area > 0;
    if (!outer)
        return 0;
    _set.regions = (Section_Region *)Mem_Calloc(__FILE__, __LINE__, "regions", (size_t)outer,
                                                sizeof *_set.regions);
    if (!_set.regions)
        return 0;
    for (int i = 0; i < _set.loop_count; ++i) {
        Section_Loop *l = _set.loops[i];
        if (l->area > 0) {
            _set.regions[_set.region_count++] = {0, l->area, l};
            _set.total_area += l->area;
        }
    }
    for (int r = 0; r < _set.region_count; ++r) {
        Section_Region *region = &_set.regions[r];
        for (int i = 0; i < _set.loop_count; ++i) {
            Section_Loop *hole = _set.loops[i];
            if (!(hole->area < 0) || !hole->first)
                continue;
            bool taken = false;
            // next_hole is a single link, so a loop can hang in only one chain. Searching the
            // chains of all regions keeps a hole that lies inside two outer loops from being
            // linked and subtracted twice.
            for (int k = 0; k < _set.region_count && !taken; ++k)
                for (Section_Loop *h = _set.regions[k].outer->next_hole; h; h = h->next_hole)
                    taken = taken || h == hole;
            if (taken || !Is_Point_In_Loop(region->outer->first, hole->first->y, hole->first->z))
                continue;
            Section_Loop **end = &region->outer->next_hole;
            while (*end)
                end = &(*end)->next_hole;
            *end = hole;
            region->hole_count++;
            // The hole's area is negative, so adding it subtracts: an outer loop of 100 with a
            // hole of -20 leaves 80.
            region->area += hole->area;
            _set.total_area += hole->area;
        }
    }
    return _set.region_count;
}

// ---------------------------------------------------------------- side lists

int Build_Outline_Side_Lists(const Profile_Outline *o, int mode) {
    if (!o || !Load_Outline_Into_Engine(o))
        return 0;
    DWQB_Section_Summary summary;
    if (!Get_DWQB_Section_Summary(&summary))
        return 0;
    _Free_Slots();
    if (o->line_count < 1)
        return 0;
    int n = 2 * o->line_count;
    _set.slot_first =
        (Loop_Point **)Mem_Calloc(__FILE__, __LINE__, "regions", (size_t)n, sizeof(Loop_Point *));
    _set.slot_last =
        (Loop_Point **)Mem_Calloc(__FILE__, __LINE__, "regions", (size_t)n, sizeof(Loop_Point *));
    if (!_set.slot_first || !_set.slot_last) {
        _Free_Slots();
        return 0;
    }
    // Set only after both arrays exist, so that the cleanup above doesn't walk a null array.
    _set.slot_count = n;
    for (int a = 0; a < o->line_count; ++a) {
        const DWQB_Outline_Segment *seg = Find_DWQB_Line_Outline(a);
        if (!seg)
            continue;
        // Segments 1 to 4 go to the first side of the line and 6 to 9 to the second; entries 0 and
        // 5 are passed over.
        for (int k = 1; k < 10; ++k) {
            if (k == 5)
                continue;
            const DWQB_Outline_Segment *s = &seg[k];
            if (!(s->flags & 0x10000000u) || (s->flags & 0x80000000u))
                continue;
            int count = 1;
            // Points are taken at parameters from -1 upwards, and the end at +1 is left out
            // because the next segment or side supplies it. A straight segment thus gives just its
            // start.
            double step = 2;
            if ((s->flags & 0x20000000u) && s->n_sub >= 2) {
                int m = s->n_sub;
                if (k == 2 || k == 7) {
                    // In mode 2 the six points lie at -1, -2/3, -1/3, 0, 1/3 and 2/3. Every second
                    // one is marked as an arc middle, which makes three arcs. Mode 1 takes twice
                    // as many points as mode 0: for m = 4, eight at steps of 0.25 instead of four
                    // at steps of 0.5.
                    count = mode == 1 ? 2 * m : mode == 2 ? 6 : m;
                    step = mode == 2 ? 1.0 / 3 : 2.0 / count;
                } else if (mode == 0 || mode == 2) {
                    count = 2, step = 1;
                } else {
                    count = m, step = 2.0 / m;
                }
            }
            int slot = k < 5 ? 2 * a : 2 * a + 1;
            for (int j = 0; j < count; ++j) {
                double y, z;
                Get_DWQB_Outline_Points(-1 + j * step, s, &y, &z);
                Loop_Point *p = _New_Point(y - summary.y_c, z - summary.z_c,
                                           mode == 2 && j % 2 ? Arc_Middle : 0);
                if (!p)
                    return 0;
                p->prev = _set.slot_last[slot];
                if (p->prev)
                    p->prev->next = p;
                else
                    _set.slot_first[slot] = p;
                _set.slot_last[slot] = p;
            }
        }
    }
    return n;
}

// Direction of line L leaving node.
static double _Leaving_Angle(const Profile_Outline *o, int L, int node) {
    const Outline_Line *l = &o->lines[L];
    const Outline_Node *a = &o->nodes[l->start], *e = &o->nodes[l->end];
    double dy = e->y - a->y, dz = e->z - a->z, c = hypot(dy, dz);
    // Half the central angle of the arc, which is the angle between chord and end tangent. A half
    // circle with c = 2 and sagitta 1 gives 2 * atan(1), or 90 degrees. The tangent turns by +phi
    // at the start and by -phi at the end, where it is also negated so that it points away from
    // the node.
    double phi = c > 0 && l->sagitta != 0 ? 2 * atan(2 * l->sagitta / c) : 0;
    double ty, tz;
    if (l->start == node) {
        ty = dy * cos(phi) - dz * sin(phi);
        tz = dy * sin(phi) + dz * cos(phi);
    } else {
        ty = -(dy * cos(-phi) - dz * sin(-phi));
        tz = -(dy * sin(-phi) + dz * cos(-phi));
    }
    return atan2(tz, ty);
}

struct _Entry {
    int line;
    double angle;
};

static int _Compare_Entries(const void *a, const void *b) {
    double x = ((const _Entry *)a)->angle, y = ((const _Entry *)b)->angle;
    return x < y ? -1 : x > y ? 1 : 0;
}

// The slot after the side of slot s at its far node.
static int _Next_Slot(const Profile_Outline *o, int s) {
    // An even slot runs from start to end and an odd one from end to start. At the node reached,
    // the lines are sorted by leaving angle, and the walk goes on along the next one
    // counterclockwise.
    int L = s / 2;
    int node = s % 2 == 0 ? o->lines[L].end : o->lines[L].start;
    _Entry entries[64];
    int n = 0, at = -1;
    for (int i = 0; i < o->line_count && n < 64; ++i) {
        const Outline_Line *l = &o->lines[i];
        if (l->start != node && l->end != node)
            continue;
        if (i == L)
            at = n;
        entries[n++] = {i, _Leaving_Angle(o, i, node)};
    }
    if (n == 0 || at < 0)
        return 0;
    // Sorting moves the entries, so the arriving line is remembered by its number and looked up
    // again afterwards.
    int arriving = entries[at].line;
    qsort(entries, (size_t)n, sizeof entries[0], _Compare_Entries);
    for (int i = 0; i < n; ++i)
        if (entries[i].line == arriving)
            at = i;
    // The step wraps from the largest angle to the smallest. At a free end the only entry is the
    // arriving line, so the walk turns round onto its other side: slot 2L is followed by 2L+1.
    int M = entries[(at + 1) % n].line;
    return o->lines[M].start == node ? 2 * M : 2 * M + 1;
}

static double _Distance2(const Loop_Point *a, const Loop_Point *b) {
    return (a->y - b->y) * (a->y - b->y) + (a->z - b->z) * (a->z - b->z);
}

// Appends a loop that takes over the chain. On null the chain still belongs to the caller, who
// must free it.
static Section_Loop *_New_Loop(Loop_Point *first) {
    Section_Loop *l = (Section_Loop *)Mem_Calloc(__FILE__, __LINE__, "regions", 1, sizeof *l);
    if (!l)
        return nullptr;
    void *grown = Mem_Realloc(__FILE__, __LINE__, "regions", _set.loops,
                              sizeof(Section_Loop *) * (size_t)(_set.loop_count + 1));
    if (!grown) {
        Mem_Free(__FILE__, __LINE__, "regions", l);
        return nullptr;
    }
    _set.loops = (Section_Loop **)grown;
    _set.loops[_set.loop_count++] = l;
    l->first = first;
    int n = 0;
    for (Loop_Point *p = first; p; p = p->next)
        ++n;
    // The chain ends with a repeat of its first point, which is not counted: a rectangle has five
    // chained points and a count of 4.
    l->point_count = n > 0 ? n - 1 : 0;
    l->area = Calc_Loop_Area(first);
    return l;
}

// Removes points closer than 0.00001 to their predecessor.
static void _Clean(Loop_Point *first) {
    for (Loop_Point *p = first ? first->next : nullptr; p;) {
        Loop_Point *next = p->next;
        // The limit is the square of 0.00001. The next point's prev is already relinked when one
        // is removed, so a run of near-equal points is measured against the one that stays. The
        // first point is never removed, which keeps the caller's pointer valid.
        if (_Distance2(p, p->prev) < 0.0000000001) {
            p->prev->next = next;
            if (next)
                next->prev = p->prev;
            Mem_Free(__FILE__, __LINE__, "regions", p);
        }
        p = next;
    }
}

// Arc middles become the bulge of their predecessor.
static void _Fold_Arc_Middles(Loop_Point *first) {
    for (Loop_Point *p = first ? first->next : nullptr; p;) {
        Loop_Point *next = p->next;
        if (p->bulge == Arc_Middle && p->prev && next) {
            Loop_Point *a = p->prev;
            double dy = next->y - a->y, dz = next->z - a->z, c = hypot(dy, dz);
            // Signed distance of the middle from the chord, positive on its left. From (0,0) to
            // (2,0) with the middle at (1,1) this is (2 * 1 - 0) / 2 = 1. The walk has already
            // passed the point that receives it, so a height that happens to equal the marker
            // isn't folded again.
            a->bulge = c > 0 ? (dy * (p->z - a->z) - dz * (p->y - a->y)) / c : 0;
            a->next = next;
            next->prev = a;
            Mem_Free(__FILE__, __LINE__, "regions", p);
        }
        p = next;
    }
}

// Uses up the side lists made for the same outline and returns the number of regions. A side is
// taken out of its slot when a walk reaches it, so it belongs to one loop only and later starts
// pass it by. Chains of walks that don't return to their start are freed.
int Build_Section_Regions(const Profile_Outline *o, int mode) {
    if (!o || _set.slot_count != 2 * o->line_count)
        return 0;
    for (int s = 0; s <= _set.slot_count - 2; ++s) {
        if (!_set.slot_first[s])
            continue;
        Loop_Point *first = _set.slot_first[s], *last = _set.slot_last[s];
        _set.slot_first[s] = _set.slot_last[s] = nullptr;
        int cur = s;
        bool closed = false;
        // Every step passes a side; a walk longer than the slots never closes.
        for (int steps = 0; steps <= _set.slot_count && !closed; ++steps) {
            int next = _Next_Slot(o, cur);
            if (next == s) {
                // Within 0.001 the last point itself serves as the closing point; otherwise a copy
                // of the first is added. The copy also gives an arc middle at the end of the chain
                // the following point that folding needs.
                if (_Distance2(last, first) >= 0.000001) {
                    Loop_Point *copy = _New_Point(first->y, first->z, 0);
                    if (!copy)
                        break;
                    copy->prev = last;
                    last->next = copy;
                    last = copy;
                }
                closed = true;
                break;
            }
            cur = next;
            Loop_Point *side = _set.slot_first[next];
            if (!side)
                continue;
            Loop_Point *side_last = _set.slot_last[next];
            _set.slot_first[next] = _set.slot_last[next] = nullptr;
            // The first point of the new side is dropped when it repeats the current end. If it
            // was the side's only point, side_last has gone with it, so last must stay where it
            // is.
            if (_Distance2(last, side) < 0.000001) {
                Loop_Point *rest = side->next;
                Mem_Free(__FILE__, __LINE__, "regions", side);
                if (!rest)
                    continue;
                side = rest;
            }
            side->prev = last;
            last->next = side;
            last = side_last;
        }
        if (!closed) {
            _Free_Chain(first);
            continue;
        }
        _Clean(first);
        // Folding has to come before _New_Loop, whose area reads each bulge as an arc height and
        // would take the marker for one.
        if (mode == 2)
            _Fold_Arc_Middles(first);
        if (!_New_Loop(first)) {
            _Free_Chain(first);
            break;
        }
    }
    _Extents_Of_Loops();
    int n = _Form_Regions();
    _Free_Slots();
    return n;
}

int Make_Section_Regions(const Profile_Outline *o, int mode) {
    Free_Section_Regions();
    if (!o)
        return 0;
    _set.mode = mode;
    // A failed build may leave partly filled lists, so they are freed here.
    if (!Build_Outline_Side_Lists(o, mode)) {
        _Free_Slots();
        return 0;
    }
    return Build_Section_Regions(o, mode);
}

void Make_Circular_Bar_Region(double D, int mode) {
    Free_Section_Regions();
    _set.mode = mode;
    double R = D / 2;
    // Mode 2 describes the circle by two half circles of bulge -R, which curve outwards on this
    // counterclockwise loop; the other modes use 60 or 24 straight pieces. The last point is set
    // to exactly (R, 0) so that the loop closes without rounding.
    int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    Loop_Point *first = nullptr, *last = nullptr;
    for (int i = 0; i <= n; ++i) {
        double a = 6.283185307 * (i % n) / n;
        Loop_Point *p =
            _New_Point(i == n ? R : R * cos(a), i == n ? 0 : R * sin(a), mode == 2 ? -R : 0);
        if (!p) {
            _Free_Chain(first);
            return;
        }
        p->prev = last;
        if (last)
            last->next = p;
        else
            first = p;
        last = p;
    }
    Section_Loop *loop = _New_Loop(first);
    if (!loop) {
        _Free_Chain(first);
        return;
    }
    // Replaces the polygon's area by that of the circle, so the result doesn't depend on the mode:
    // D = 20 gives 314.1592.
    loop->area = D * D * 0.785398;
    _set.regions =
        (Section_Region *)Mem_Calloc(__FILE__, __LINE__, "regions", 1, sizeof *_set.regions);
    if (!_set.regions)
        return;
    _set.regions[0] = {0, loop->area, loop};
    _set.region_count = 1;
    _set.total_area = loop->area;
    // The extents come from the radius, since the points of mode 2 all lie on the y axis and would
    // give no height.
    _set.y_min = _set.z_min = -R;
    _set.y_max = _set.z_max = R;
}

// ---------------------------------------------------------------- fed loops

int Begin_Section_Loops(int count, int mode) {
    Free_Section_Regions();
    if (count < 0)
        return 0;
    // The extra entry keeps the request above zero bytes when count is 0.
    _set.loops = (Section_Loop **)Mem_Calloc(__FILE__, __LINE__, "regions", (size_t)count + 1,
                                             sizeof(Section_Loop *));
    if (!_set.loops)
        return 0;
    for (int i = 0; i < count; ++i) {
        _set.loops[i] =
            (Section_Loop *)Mem_Calloc(__FILE__, __LINE__, "regions", 1, sizeof(Section_Loop));
        if (!_set.loops[i]) {
            Free_Section_Regions();
            return 0;
        }
        // Raised loop by loop, so that a failed allocation frees just the loops that exist.
        _set.loop_count = i + 1;
    }
    _set.feed = 0;
    _set.mode = mode;
    return 1;
}

int Next_Section_Loop(void) {
    // End_Section_Loop negates the number, so after loop 2 the feed is -2 and the next is 3. The
    // number may run past the prepared loops; adding a point then returns null.
    _set.feed = abs(_set.feed) + 1;
    return _set.feed;
}

Loop_Point *Add_Section_Loop_Point(double y, double z, double bulge) {
    if (_set.feed < 1 || _set.feed > _set.loop_count)
        return nullptr;
    Section_Loop *l = _set.loops[_set.feed - 1];
    Loop_Point *p = _New_Point(y, z, bulge);
    if (!p)
        return nullptr;
    Loop_Point *last = _Last(l->first);
    p->prev = last;
    if (last)
        last->next = p;
    else
        l->first = p;
    return p;
}

// Replaces the arc edge from P by straight pieces.
static int _Divide_Arc(Section_Loop *l, Loop_Point *P, double f) {
    Loop_Point *Q = P->next;
    double s = P->bulge, dy = Q->y - P->y, dz = Q->z - P->z, c = hypot(dy, dz);
    if (c == 0)
        return 1;
    // The radius carries the sign of the bulge, so s - R along the left normal leads from the
    // chord's middle to the centre on either side. For negative s the angle found is that of the
    // rest of the circle and is taken from a full turn.
    double R = (4 * s * s + c * c) / (8 * s);
    double my = (P->y + Q->y) / 2, mz = (P->z + Q->z) / 2;
    double ny = -dz / c, nz = dy / c; // left normal
    double cy = my + (s - R) * ny, cz = mz + (s - R) * nz;
    double theta = 2 * atan2(c / 2, R - s);
    if (s < 0)
        theta = 6.283185307178 - theta;
    // Number of points put between P and Q. An arc of 100 degrees gets 100 / 15 + 1, cut to 7, in
    // mode 0, hence 8 pieces of 12.5 degrees; mode 1 divides by 6 and gets 17.
    int k = (int)(theta * 57.295779516178975 * f + 1);
    if (k < 1)
        k = 1;
    double phi = theta / (k + 1);
    // An arc on the left of its chord runs clockwise from P to Q.
    if (s > 0)
        phi = -phi;
    // Moves the new points slightly outwards to make up for the area that chords cut off. Area
    // grows with the square of the radius, so half the excess of phi / sin(phi) is enough: pieces
    // of 12.5 degrees give 1.0080 and a stretch of 1.0040. P and Q stay in place.
    double stretch = (phi / sin(phi) - 1) * 0.5 + 1;
    double vy = (P->y - cy) * stretch, vz = (P->z - cz) * stretch;
    Loop_Point *prev = P;
    for (int i = 0; i < k; ++i) {
        double y = vy * cos(phi) - vz * sin(phi), z = vy * sin(phi) + vz * cos(phi);
        vy = y, vz = z;
        Loop_Point *p = _New_Point(cy + vy, cz + vz, 0);
        if (!p)
            return 0;
        p->prev = prev;
        p->next = prev->next;
        prev->next->prev = p;
        prev->next = p;
        prev = p;
    }
    P->bulge = 0;
    l->point_count += k;
    return 1;
}

void End_Section_Loop(int orientation) {
    if (_set.feed < 1 || _set.feed > _set.loop_count)
        return;
    Section_Loop *l = _set.loops[_set.feed - 1];
    // Closes the loop to further points and makes a second call do nothing, while its number is
    // kept for Next_Section_Loop.
    _set.feed = -_set.feed;
    if (!l->first)
        return;
    Loop_Point *last = _Last(l->first);
    Loop_Point *close = _New_Point(l->first->y, l->first->z, l->first->bulge);
    if (!close)
        return;
    close->prev = last;
    last->next = close;
    // Taken while the arcs still have their bulges; the later division into pieces leaves this
    // area unchanged.
    l->area = Calc_Loop_Area(l->first);
    int n = 0;
    for (Loop_Point *p = l->first->next; p; p = p->next)
        ++n;
    l->point_count = n;
    if ((orientation > 0 && l->area < 0) || (orientation < 0 && l->area > 0)) {
        // Reverse: the edge that now starts at a point is the old edge that ended there,
        // run the other way; the closing point repeats the new first point's edge.
        Loop_Point *p = l->first, *new_first = nullptr;
        while (p) {
            Loop_Point *next = p->next;
            p->next = p->prev;
            p->prev = next;
            new_first = p;
            p = next;
        }
        Loop_Point *q = new_first;
        // With bulges 1, 0, 2 on A, B, C and 1 on the closing point, the reversed order is closing
        // point, C, B, A with -2, 0, -1, -2. Going forward reads each old value before it is
        // overwritten, and the sign changes because left and right swap.
        for (; q->next; q = q->next)
            q->bulge = -q->next->bulge;
        q->bulge = new_first->bulge;
        l->first = new_first;
        l->area = -l->area;
    }
    if (_set.mode == 0 || _set.mode == 1) {
        double f = _set.mode == 0 ? 0.06666666666666667 : 0.16666666666666669;
        for (Loop_Point *p = l->first; p && p->next;) {
            // Fetched before dividing, so the walk continues behind the inserted points.
            Loop_Point *next = p->next;
            if (p->bulge != 0 && !_Divide_Arc(l, p, f))
                return;
            p = next;
        }
    }
}

// Call it after the last loop has been ended: a loop that wasn't has area 0 and joins no region,
// though its points still count in the extents.
int Finish_Section_Regions(void) {
    if (_set.loop_count < 1)
        return 0;
    _Extents_Of_Loops();
    int n = _Form_Regions();
    _Free_Slots();
    return n;
}

// ---------------------------------------------------------------- accessors

int Get_Section_Region_Count(void) {
    return _set.region_count;
}

double Get_Section_Regions_Area(void) {
    return _set.total_area;
}

int Get_Section_Region_Extents(double *y_min, double *y_max, double *z_min, double *z_max) {
    if (_set.region_count < 1)
        return 0;
    if (y_min)
        *y_min = _set.y_min;
    if (y_max)
        *y_max = _set.y_max;
    if (z_min)
        *z_min = _set.z_min;
    if (z_max)
        *z_max = _set.z_max;
    return 1;
}

int Get_Region_Hole_Count(int region) {
    return region >= 0 && region < _set.region_count ? _set.regions[region].hole_count : 0;
}

double Get_Region_Area(int region) {
    return region >= 0 && region < _set.region_count ? _set.regions[region].area : 0;
}

// Loop 0 is the outer loop and 1 to hole_count are its holes in the order they were linked, which
// is why loop may equal hole_count.
static const Section_Loop *_Region_Loop(int region, int loop) {
    if (region < 0 || region >= _set.region_count || loop < 0 ||
        loop > _set.regions[region].hole_count)
        return nullptr;
    const Section_Loop *l = _set.regions[region].outer;
    for (int i = 0; l && i < loop; ++i)
        l = l->next_hole;
    return l;
}

int Get_Region_Loop_Point_Count(int region, int loop) {
    const Section_Loop *l = _Region_Loop(region, loop);
    return l ? l->point_count : 0;
}

// Returns 1 and fills the outputs that aren't null, or returns 0 and leaves them alone. The
// closing point is out of range. Each call walks the chain from its start.
int Get_Region_Loop_Point(int region, int loop, int point, double *y, double *z, double *bulge) {
    const Section_Loop *l = _Region_Loop(region, loop);
    if (!l || point < 0 || point >= l->point_count)
        return 0;
    const Loop_Point *p = l->first;
    for (int i = 0; p && i < point; ++i)
        p = p->next;
    if (!p)
        return 0;
    if (y)
        *y = p->y;
    if (z)
        *z = p->z;
    if (bulge)
        *bulge = p->bulge;
    return 1;
}

// ---------------------------------------------------------------- drawing

void Write_Section_Regions_Graphic(FILE *f, double x0, double y0, double x1, double y1) {
    double W = _set.y_max - _set.y_min, H = _set.z_max - _set.z_min;
    if (!f || _set.region_count < 1 || !(W > 0) || !(H > 0))
        return;
    fprintf(f, " 4 2\n");
    // One scale for both directions keeps the proportions: 200 by 100 in a box of 100 by 100 gives
    // 0.5. Both axes are mirrored, so the largest y lands at x0 and the largest z at y0.
    double scale = fmin((x1 - x0) / W, (y1 - y0) / H);
    auto X = [&](double y) { return x0 + scale * (_set.y_max - y); };
    auto Y = [&](double z) { return y0 + scale * (_set.z_max - z); };
    for (int r = 0; r < _set.region_count; ++r) {
        for (int k = 0; k <= _set.regions[r].hole_count; ++k) {
            const Section_Loop *l = _Region_Loop(r, k);
            fprintf(f, " 61\n%s 59\n%s 60\n", k == 0 ? " 50 104 156 104\n" : " 50 255 255 255\n",
                    k == 0 ? " 20 33\n" : " 20  0\n");
            if (!l) {
                fprintf(f, " 18 %d\n 61\n 50 0 0 0\n 60\n", 0);
                continue;
            }
            int n = l->point_count;
            fprintf(f, " 18 %d\n", n);
            const Loop_Point *p = l->first;
            for (int i = 0; p && i < n; ++i, p = p->next)
                fprintf(f, " %f %f\n", X(p->y), Y(p->z));
            fprintf(f, " 61\n 50 0 0 0\n 60\n");
            p = l->first;
            for (int i = 0; p && i < n; ++i, p = p->next) {
                // The last edge returns to the first point, since the closing point isn't among
                // the n points. Arc edges are drawn as their chords.
                const Loop_Point *q = i + 1 < n && p->next ? p->next : l->first;
                fprintf(f, "1 %f %f", X(p->y), Y(p->z));
                fprintf(f, " %f %f\n", X(q->y), Y(q->z));
            }
        }
    }
}
