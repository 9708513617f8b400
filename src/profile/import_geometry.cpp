// Geometry caches of imported sections. A cache knows its section by address; the list
// of imported sections drops a cache whenever it frees or refills that section, so an
// answer never comes from a section that no longer exists.
#include "profile/import_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "profile/import_internal.h"
#include "profile/section_import.h"

// Size of the two polygon arrays and so the most polygons one section can keep.
enum { IMPORT_MAX_POLYGONS = 100 };

// y and z are already reduced by the centroid when the cache is complete.
struct _Cache_Node {
    int id;
    double y, z;
};
// start and end are positions in _nodes, not the node ids of the text, so they hold only as long
// as that array.
struct _Cache_Line {
    int id;
    double t;
    int start, end; // node indices
};
// h belongs to the edge from this vertex to the next one: 0 is a straight edge, otherwise it is
// the rise of the arc divided by its chord. The last vertex has a null next, and readers close the
// polygon by going back to the first.
struct _Vertex {
    double y, z, h;
    _Vertex *next;
};

// The section pointer is the key of the line cache and is set only after a complete read. Null
// means that nothing is cached.
static const Imported_Section *_line_section;
static int _node_count, _line_count;
static _Cache_Node *_nodes;
static _Cache_Line *_lines;

// The polygon cache has its own key, so the two caches can hold different sections at the same
// time.
static const Imported_Section *_poly_section;
static int _poly_count;
static int _poly_size[IMPORT_MAX_POLYGONS];
static _Vertex *_poly_first[IMPORT_MAX_POLYGONS];

static void _Free_Lines(void) {
    Mem_Free(__FILE__, __LINE__, "geometry", _nodes);
    Mem_Free(__FILE__, __LINE__, "geometry", _lines);
    _nodes = nullptr;
    _lines = nullptr;
    _node_count = _line_count = 0;
    _line_section = nullptr;
}

// Goes through every slot and not just up to _poly_count, because a polygon whose reading breaks
// off already has vertices in its slot but is not counted yet.
static void _Free_Polygons(void) {
    for (int p = 0; p < IMPORT_MAX_POLYGONS; ++p) {
        _Vertex *v = _poly_first[p];
        while (v) {
            _Vertex *next = v->next;
            Mem_Free(__FILE__, __LINE__, "geometry", v);
            v = next;
        }
        _poly_first[p] = nullptr;
        _poly_size[p] = 0;
    }
    _poly_count = 0;
    _poly_section = nullptr;
}

// Null is excluded first, since it would equal the key of an empty cache.
void _Drop_Import_Geometry(const Imported_Section *section) {
    if (section && section == _line_section)
        _Free_Lines();
    if (section && section == _poly_section)
        _Free_Polygons();
}

void Reset_Import_Geometry(void) {
    _Free_Lines();
    _Free_Polygons();
}

// A missing centroid value counts as 0, which leaves that coordinate as it stands in the text.
static void _Centroid(const Imported_Section *s, double *ey, double *ez) {
    *ey = *ez = 0;
    if (!Get_Imported_Section_Value(s, ".EY_", ey))
        *ey = 0;
    if (!Get_Imported_Section_Value(s, ".EZ_", ez))
        *ez = 0;
}

// Lines left in the text from the cursor on.
static int _Lines_Left(void) {
    // This uses up the shared line cursor, so a block has to be found again before its lines can
    // be read.
    int n = 0;
    while (Next_Imported_Section_Line())
        ++n;
    return n;
}

// Gives the first node with this id, or -1. It searches only the nodes counted in _node_count, so
// all nodes must be read before the lines are resolved.
static int _Node_Index(int id) {
    for (int i = 0; i < _node_count; ++i)
        if (_nodes[i].id == id)
            return i;
    return -1;
}

// A repeated call for the cached section returns at once without touching the text. 0 can also
// mean a section that was read properly but has no lines.
int Cache_Import_Geometry(const Imported_Section *section) {
    if (!section)
        return 0;
    if (section == _line_section)
        return _line_count;
    // The old cache goes before the new section is read, so after a failure no section is cached.
    _Free_Lines();
    double ey, ez;
    _Centroid(section, &ey, &ez);
    int n = 0, m = 0;
    // A count beyond the lines left in the text is refused before anything is allocated.
    if (!Find_Imported_Section_Block(section, "NODES", &n) || n < 0 || n > _Lines_Left() ||
        !Find_Imported_Section_Block(section, "LINES", &m) || m < 0 || m > _Lines_Left())
        return 0;
    // One element more than needed keeps the request above zero for an empty block, so a null
    // result means that memory ran out.
    _nodes =
        (_Cache_Node *)Mem_Calloc(__FILE__, __LINE__, "geometry", (size_t)n + 1, sizeof *_nodes);
    _lines =
        (_Cache_Line *)Mem_Calloc(__FILE__, __LINE__, "geometry", (size_t)m + 1, sizeof *_lines);
    if (!_nodes || !_lines) {
        _Free_Lines();
        return 0;
    }
    // Counting the lines left moved the cursor away, so the block is looked up again.
    Find_Imported_Section_Block(section, "NODES", nullptr);
    for (int i = 0; i < n; ++i) {
        char b[256];
        if (!Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) ||
            sscanf(b, "%d%lf%lf", &_nodes[i].id, &_nodes[i].y, &_nodes[i].z) != 3) {
            _Free_Lines();
            return 0;
        }
        _nodes[i].y -= ey;
        _nodes[i].z -= ez;
        _node_count = i + 1;
    }
    Find_Imported_Section_Block(section, "LINES", nullptr);
    for (int i = 0; i < m; ++i) {
        char b[256];
        int a, e;
        // Node ids become positions here: with nodes 10 and 20 read in this order, the line "1 10
        // 20 0.5" gets start 0 and end 1. A line naming an unknown node makes the whole read fail.
        if (!Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) ||
            sscanf(b, "%d%d%d%lf", &_lines[i].id, &a, &e, &_lines[i].t) != 4 ||
            (_lines[i].start = _Node_Index(a)) < 0 || (_lines[i].end = _Node_Index(e)) < 0) {
            _Free_Lines();
            return 0;
        }
    }
    // Count and key are set last, so the getters never see a half-read section.
    _line_count = m;
    _line_section = section;
    return m;
}

// The validity test for the line getters: the section must be the one cached last, so
// Cache_Import_Geometry has to be called first. A plate counts four sides.
int Get_Import_Line_Sides(const Imported_Section *section, int line) {
    return section && section == _line_section && line >= 0 && line < _line_count ? 4 : 0;
}

// d and L of a valid line of positive length.
static int _Line_Frame(const Imported_Section *s, int line, double *dy, double *dz, double *L) {
    if (!Get_Import_Line_Sides(s, line))
        return 0;
    const _Cache_Line *l = &_lines[line];
    *dy = _nodes[l->end].y - _nodes[l->start].y;
    *dz = _nodes[l->end].z - _nodes[l->start].z;
    *L = std::sqrt(*dy * *dy + *dz * *dz);
    // A plate of zero length has no direction, and the callers divide by L.
    return *L > 0;
}

int Get_Import_Line_Normal(const Imported_Section *section, int line, int side, void *,
                           double *out) {
    double dy, dz, L;
    if (!out || side < 0 || side > 4 || !_Line_Frame(section, line, &dy, &dz, &L))
        return 0;
    // Sides run round the plate: 0 along one face, 1 at the end node, 2 along the other face, 3 at
    // the start node, and 4 repeats 0 so that a loop can close. A line along +y gives (0, -1), (1,
    // 0), (0, 1), (-1, 0).
    const double v[5][2] = {{dz, -dy}, {dy, dz}, {-dz, dy}, {-dy, -dz}, {dz, -dy}};
    out[0] = 0;
    out[1] = v[side][0] / L;
    out[2] = v[side][1] / L;
    return 1;
}

int Get_Import_Line_Corner(const Imported_Section *section, int line, int corner, void *,
                           int *found, double *point, double *direction) {
    double dy, dz, L;
    if (corner < 0 || corner > 4 || !_Line_Frame(section, line, &dy, &dz, &L))
        return 0;
    const _Cache_Line *l = &_lines[line];
    const _Cache_Node *A = &_nodes[l->start], *E = &_nodes[l->end];
    // Half the thickness along the normal of side 0, which leads from the centre line to the face.
    const double ny = l->t / 2 * dz / L, nz = l->t / 2 * -dy / L;
    // The directions below are sums of two perpendicular vectors of length L, so their length is L
    // times the root of 2. Multiplying by w / L makes them unit vectors.
    const double w = 0.7071067811865475;
    double py, pz, qy, qz;
    // Corner k lies between sides k - 1 and k, and its direction halves their two normals. For a
    // line from (0, 0) to (10, 0) with t = 2, corner 1 is (10, -1) with direction (0.707, -0.707).
    switch (corner) {
    case 1:
        py = E->y + ny, pz = E->z + nz, qy = dy + dz, qz = dz - dy;
        break;
    case 2:
        py = E->y - ny, pz = E->z - nz, qy = dy - dz, qz = dy + dz;
        break;
    case 3:
        py = A->y - ny, pz = A->z - nz, qy = -(dy + dz), qz = dy - dz;
        break;
    // Corners 0 and 4 are the same point, between sides 3 and 0.
    default:
        py = A->y + ny, pz = A->z + nz, qy = dz - dy, qz = -(dy + dz);
        break;
    }
    if (found)
        *found = 1;
    if (point) {
        point[0] = 0;
        point[1] = py;
        point[2] = pz;
    }
    if (direction) {
        direction[0] = 0;
        direction[1] = w * qy / L;
        direction[2] = w * qz / L;
    }
    return 1;
}

// Divides the arc edges of one polygon into chords; 0 when memory runs out.
static int _Divide_Arcs(int p) {
    _Vertex *first = _poly_first[p];
    // The following original vertex is remembered before points are inserted, so the loop does not
    // visit the new ones.
    for (_Vertex *P = first; P;) {
        _Vertex *Q = P->next ? P->next : first;
        _Vertex *after = P->next;
        if (P->h != 0) {
            double dy = Q->y - P->y, dz = Q->z - P->z;
            double c = std::sqrt(dy * dy + dz * dz);
            if (c > 0) {
                // f is the signed rise of the arc over its chord. It is kept at 1e-5 of the chord
                // or more, because the next step divides by it.
                double f = P->h * c;
                if (std::fabs(f) < 1e-5 * c)
                    f = f < 0 ? -1e-5 * c : 1e-5 * c;
                // -g is the distance of the centre from the chord. Chord 2 with h = 0.5 gives f =
                // 1 and g = 0, a half circle about the chord's midpoint.
                double g = f / 2 - c * c / (8 * f);
                double my = (P->y + Q->y) / 2, mz = (P->z + Q->z) / 2;
                double cy = my - g * dz / c, cz = mz - g * -dy / c;
                // theta is the full opening angle. Beyond a half circle the second argument turns
                // negative and atan2 yields more than pi/2 for the half angle.
                double theta = f > 0 ? 2 * std::atan2(c, -2 * g) : 2 * std::atan2(c, 2 * g);
                // m points make m + 1 chords, and m + 1 exceeds 5 theta, so neighbouring chords
                // bend by less than 0.2 rad. Get_Import_Polygon_Corner relies on this to report
                // turn 0 inside an arc. The half circle gives m = 15.
                int m = (int)(5 * theta);
                if (m < 3)
                    m = 3;
                double delta = f > 0 ? -theta / (m + 1) : theta / (m + 1);
                double ay = P->y - cy, az = P->z - cz;
                _Vertex *prev = P;
                for (int j = 1; j <= m; ++j) {
                    _Vertex *v =
                        (_Vertex *)Mem_Calloc(__FILE__, __LINE__, "geometry", 1, sizeof *v);
                    if (!v)
                        return 0;
                    // Each point is turned from the start vertex by its full angle, so rounding
                    // does not add up. The end vertex is already in the list and is not made
                    // again.
                    double a = j * delta;
                    v->y = cy + ay * std::cos(a) - az * std::sin(a);
                    v->z = cz + ay * std::sin(a) + az * std::cos(a);
                    v->next = prev->next;
                    prev->next = v;
                    prev = v;
                }
                _poly_size[p] += m;
            }
        }
        P = after;
    }
    return 1;
}

int Build_Import_Polygons(const Imported_Section *section) {
    if (!section)
        return 0;
    if (section == _poly_section)
        return _poly_count;
    _Free_Polygons();
    double ey, ez;
    _Centroid(section, &ey, &ez);
    int n = 0;
    if (!Find_Imported_Section_Block(section, "POLYS", &n))
        return 0;
    // The count is the index of the last polygon, so a negative one is a valid section without
    // polygons and is cached as such.
    if (n < 0) {
        _poly_section = section;
        return 0;
    }
    // The loop below includes n, so the last index allowed is 99, and polygons after that are not
    // read.
    if (n >= IMPORT_MAX_POLYGONS)
        n = IMPORT_MAX_POLYGONS - 1;
    for (int p = 0; p <= n; ++p) {
        char b[256];
        int k = 0;
        if (!Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) ||
            sscanf(b, "%d", &k) != 1 || k < 0) {
            _Free_Polygons();
            return 0;
        }
        _Vertex *last = nullptr;
        for (int i = 0; i < k; ++i) {
            int id;
            double y, z, h;
            // A polygon whose vertex lines end before its count is refused: count and
            // vertices must agree.
            if (!Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) ||
                sscanf(b, "%d%lf%lf%lf", &id, &y, &z, &h) != 4) {
                _Free_Polygons();
                return 0;
            }
            _Vertex *v = (_Vertex *)Mem_Calloc(__FILE__, __LINE__, "geometry", 1, sizeof *v);
            if (!v) {
                _Free_Polygons();
                return 0;
            }
            v->y = y - ey;
            v->z = z - ez;
            v->h = h;
            // Appending at the end keeps the order of the text, which fixes the direction of the
            // edge normals.
            if (last)
                last->next = v;
            else
                _poly_first[p] = v;
            last = v;
            _poly_size[p] = i + 1;
        }
        _poly_count = p + 1;
    }
    // Arcs are divided before the key is set. Running out of memory drops everything, including
    // polygons already divided.
    for (int p = 0; p < _poly_count; ++p)
        if (!_Divide_Arcs(p)) {
            _Free_Polygons();
            return 0;
        }
    _poly_section = section;
    return _poly_count;
}

// The size counts the points added on arcs, so vertex indices here can differ from those in the
// text.
int Get_Import_Polygon_Size(const Imported_Section *section, int polygon) {
    if (!section || section != _poly_section || polygon < 0 || polygon >= _poly_count)
        return 0;
    return _poly_size[polygon];
}

static const _Vertex *_Vertex_At(int p, int i) {
    const _Vertex *v = _poly_first[p];
    while (v && i-- > 0)
        v = v->next;
    return v;
}

int Get_Import_Polygon_Vertex(const Imported_Section *section, int polygon, int vertex, double *y,
                              double *z) {
    int n = Get_Import_Polygon_Size(section, polygon);
    if (vertex < 0 || vertex >= n)
        return 0;
    const _Vertex *v = _Vertex_At(polygon, vertex);
    if (y)
        *y = v->y;
    if (z)
        *z = v->z;
    return 1;
}

int Get_Import_Polygon_Edge_Normal(const Imported_Section *section, int polygon, int edge, void *,
                                   double *out) {
    int n = Get_Import_Polygon_Size(section, polygon);
    if (!out || edge < 0 || edge >= n)
        return 0;
    const _Vertex *p = _Vertex_At(polygon, edge);
    // The last edge closes the polygon. The normal (dz, -dy) points outwards for the order (0, 0),
    // (4, 0), (4, 3), (0, 3), where the first edge gives (0, -1), and inwards for the reverse
    // order.
    const _Vertex *q = p->next ? p->next : _poly_first[polygon];
    double dy = q->y - p->y, dz = q->z - p->z, L = std::sqrt(dy * dy + dz * dz);
    if (!(L > 0))
        return 0;
    out[0] = 0;
    out[1] = dz / L;
    out[2] = -dy / L;
    return 1;
}

int Get_Import_Polygon_Corner(const Imported_Section *section, int polygon, int corner, void *,
                              int *turn, double *point, double *direction) {
    int n = Get_Import_Polygon_Size(section, polygon);
    if (n < 1 || corner < 0 || corner > n)
        return 0;
    // Corner n repeats corner 0, so a loop can run once round and close.
    int j = corner == n ? 0 : corner;
    const _Vertex *r = _Vertex_At(polygon, j);
    const _Vertex *q = _Vertex_At(polygon, j == 0 ? n - 1 : j - 1);
    const _Vertex *s = r->next ? r->next : _poly_first[polygon];
    if (point) {
        point[0] = 0;
        point[1] = r->y;
        point[2] = r->z;
    }
    double l1 = std::hypot(r->y - q->y, r->z - q->z), l2 = std::hypot(r->y - s->y, r->z - s->z);
    int t = 0;
    if (direction)
        direction[0] = 0;
    if (l1 > 0 && l2 > 0) {
        // Both unit vectors point at the corner, one from each neighbour, so their sum halves the
        // angle on the convex side.
        double u1y = (r->y - q->y) / l1, u1z = (r->z - q->z) / l1;
        double u2y = (r->y - s->y) / l2, u2z = (r->z - s->z) / l2;
        double by = u1y + u2y, bz = u1z + u2z;
        // The sign of the cross product tells the bend. In the rectangle (0, 0), (4, 0), (4, 3),
        // (0, 3) corner 1 has the vectors (1, 0) and (0, -1) and gets turn 1, a re-entrant corner
        // gets -1.
        t = bz * (u1y - u2y) - by * (u1z - u2z) > 0 ? -1 : 1;
        double b2 = by * by + bz * bz;
        // A sum shorter than 0.2 means a nearly straight corner, which gets turn 0 and keeps the
        // sum without scaling. Otherwise dividing by t as well flips a re-entrant corner's
        // direction to the side the edge normals point to.
        if (b2 > 0.04) {
            double b = std::sqrt(b2);
            by /= t * b;
            bz /= t * b;
        } else {
            t = 0;
        }
        if (direction) {
            direction[1] = by;
            direction[2] = bz;
        }
    }
    if (turn)
        *turn = t;
    return 1;
}
