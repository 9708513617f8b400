// Print of imported sections into the output list (directives, graphic records and
// tables written as plain text) and their picture on the screen.
#include "profile/import_print.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "oli/paragraph.h"
#include "platform/ruvowin.h"
#include "profile/profile_outline.h"
#include "profile/section_import.h"
#include "profile/section_sketch.h"

// Multiplied by width and height of the sheet picture to give its size entry: 7 by 7 gives 83790.
// Reset_Import_Print repeats this starting value, so the two must agree.
static int _scale = 1710;

void Set_Import_Print_Scale(int factor) {
    _scale = factor;
}

void Reset_Import_Print(void) {
    _scale = 1710;
}

// Imported sections are numbered from 1.
void Clear_Import_Print_Marks(void) {
    for (int p = 1; p <= Count_Imported_Sections(); ++p)
        Get_Imported_Section(p)->print_mark = 0;
}

void Mark_Import_For_Print(Imported_Section *section) {
    if (section)
        section->print_mark = 1;
}

// ---------------------------------------------------------------- blocks

namespace {

// Coordinates as they stand in the text, in cm and not reduced by the centroid.
struct Node {
    int id;
    double y, z;
};
struct Plate {
    int id, a, e; // a, e: node indices
    double t;
};

// Lines left from the cursor on.
int Lines_Left(void) {
    // Leaves the shared line cursor at the end, so callers look up their block again before
    // reading.
    int n = 0;
    while (Next_Imported_Section_Line())
        ++n;
    return n;
}

// The NODES and LINES blocks; 0 when one is missing, shorter than its count (refused before
// anything is allocated), unreadable or names a missing node.
int Read_Plates(const Imported_Section *s, Node **nodes, int *n, Plate **plates, int *m) {
    *nodes = nullptr;
    *plates = nullptr;
    if (!Find_Imported_Section_Block(s, "NODES", n) || *n < 0 || *n > Lines_Left() ||
        !Find_Imported_Section_Block(s, "LINES", m) || *m < 0 || *m > Lines_Left())
        return 0;
    *nodes = (Node *)Mem_Calloc(__FILE__, __LINE__, "print", (size_t)*n + 1, sizeof(Node));
    *plates = (Plate *)Mem_Calloc(__FILE__, __LINE__, "print", (size_t)*m + 1, sizeof(Plate));
    // From here on ok carries the first failure through both loops, so that one place below frees
    // the arrays.
    bool ok = *nodes && *plates;
    char b[256];
    Find_Imported_Section_Block(s, "NODES", nullptr);
    for (int i = 0; ok && i < *n; ++i)
        ok = Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) &&
             sscanf(b, "%d%lf%lf", &(*nodes)[i].id, &(*nodes)[i].y, &(*nodes)[i].z) == 3;
    Find_Imported_Section_Block(s, "LINES", nullptr);
    for (int i = 0; ok && i < *m; ++i) {
        int a, e;
        Plate *p = &(*plates)[i];
        ok = Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) &&
             sscanf(b, "%d%d%d%lf", &p->id, &a, &e, &p->t) == 4;
        p->a = p->e = -1;
        // The search does not stop at a match, so of several nodes with the same id the last one
        // counts. An id without a node leaves -1, and the read fails.
        for (int k = 0; ok && k < *n; ++k) {
            if ((*nodes)[k].id == a)
                p->a = k;
            if ((*nodes)[k].id == e)
                p->e = k;
        }
        ok = ok && p->a >= 0 && p->e >= 0;
    }
    // On failure the caller gets two null pointers and frees nothing. On success both arrays
    // belong to the caller.
    if (!ok) {
        Mem_Free(__FILE__, __LINE__, "print", *nodes);
        Mem_Free(__FILE__, __LINE__, "print", *plates);
        *nodes = nullptr;
        *plates = nullptr;
    }
    return ok ? 1 : 0;
}

// The result is set to 0 before the lookup, so a caller that ignores the return value starts from
// 0.
bool Value(const Imported_Section *s, const char *key, double *v) {
    *v = 0;
    return Get_Imported_Section_Value(s, key, v) == 1;
}

// The second point gives only the direction, its distance does not matter. r turns section units
// into those of the drawing, and s is the length in the drawing that prints as one sheet unit.
void Print_Axis_Arrow(FILE *f, double y0, double z0, double y1, double z1, const char *label,
                      double y_left, double y_right, double z_bottom, double z_top, double r,
                      double s) {
    // The shaft takes half the distance to the nearest edge of the drawing, so it stays inside
    // whichever way it points. An origin 10 from the sides and 6 from top and bottom gives u = 3,
    // with r = 10 a shaft of 30.
    double u = fmin(fmin(fabs(y0 - y_left), fabs(y0 - y_right)),
                    fmin(fabs(z0 - z_bottom), fabs(z0 - z_top))) /
               2;
    double L = hypot(y1 - y0, z1 - z0);
    double dy = L > 0 ? (y1 - y0) / L : 0, dz = L > 0 ? (z1 - z0) / L : 0;
    double ty = r * (y0 + u * dy), tz = r * (z0 + u * dz);
    fprintf(f, " 6 0.04\n");
    fprintf(f, " 1 %f %f %f %f\n", r * y0, r * z0, ty, tz);
    fprintf(f, " 6 0.01\n");
    fprintf(f, " 20 10\n");
    // The head is a triangle with its tip 0.3 s beyond the shaft and its base corners 0.1 s to
    // either side, so it prints in the same size for large and small sections.
    fprintf(f, "18 3 %f %f %f %f %f %f\n", ty + 0.3 * s * dy, tz + 0.3 * s * dz, ty + 0.1 * s * dz,
            tz - 0.1 * s * dy, ty - 0.1 * s * dz, tz + 0.1 * s * dy);
    fprintf(f, " 7 5\n");
    fprintf(f, " 23 0 0\n");
    // The label sits 0.6 s beyond the shaft. Dividing by r cancels the factor applied to the whole
    // bracket.
    double ly = r * (y0 + (u + 0.6 * s / r) * dy), lz = r * (z0 + (u + 0.6 * s / r) * dz);
    fprintf(f, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label);
}

// Meant for thin-walled sections, as the type is part of the text. Without a heading a line of
// zeros takes its place, so the callers go on in the same way in both cases.
void Heading(FILE *f, const Imported_Section *s, int options) {
    if (options & IMPORT_PRINT_NO_HEADING) {
        fprintf(f, "0 0 0\n");
        return;
    }
    fprintf(f, "1 0 1\n");
    fprintf(f, " Sonderquerschnitt: %s\n", s->name);
    fprintf(f, " importiert aus dem Programm ╬H╬_Q9-PROFA╬r,  Typ: dünnwandig\n");
}

} // namespace

// Reads the plates, fits a drawing frame round them and writes the picture, the table of points
// and the table of plates. Nothing is written until the section has been read and has an extent,
// so a section that cannot be printed leaves the output as it was.
void Print_Thin_Walled_Import(FILE *f, const Imported_Section *s, int options) {
    if (!f || !s || !s->text)
        return;
    Node *nodes;
    Plate *plates;
    int n, m;
    if (!Read_Plates(s, &nodes, &n, &plates, &m))
        return;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0, t_max = 0;
    // The first node sets all four limits. Starting from 0 would draw the origin into a section
    // that lies away from it.
    for (int i = 0; i < n; ++i) {
        if (i == 0 || nodes[i].y < y_min)
            y_min = nodes[i].y;
        if (i == 0 || nodes[i].y > y_max)
            y_max = nodes[i].y;
        if (i == 0 || nodes[i].z < z_min)
            z_min = nodes[i].z;
        if (i == 0 || nodes[i].z > z_max)
            z_max = nodes[i].z;
    }
    for (int i = 0; i < m; ++i)
        t_max = fmax(t_max, plates[i].t);
    // Nodes lie on the plates' centre lines, so half the largest thickness is added on every side.
    double W0 = y_max - y_min + (m > 0 ? t_max : 0), H0 = z_max - z_min + (m > 0 ? t_max : 0);
    // Z solves (W0 + Z) * (H0 + Z) = 1.5 * W0 * H0, a frame with one and a half times the area of
    // the section. For 10 by 10 Z is 2.247, and 12.247 squared is 150.
    double Z = sqrt((W0 + H0) * (W0 + H0) / 4 + W0 * H0 / 2) - (W0 + H0) / 2;
    double W = W0 + Z, H = H0 + Z;
    // A section without extent has no drawing to scale.
    if (!(W > 0) || !(H > 0)) {
        Mem_Free(__FILE__, __LINE__, "print", nodes);
        Mem_Free(__FILE__, __LINE__, "print", plates);
        return;
    }
    double sheet_w, sheet_h, margin;
    // The picture fits into 7 by 9 sheet units, and its shape decides which side is used up. 14 by
    // 14 becomes 7 by 7 with margin 8.5, and 7 by 14 becomes 4.5 by 9 with margin 6. The margin is
    // the picture's width plus 1.5 in both cases.
    if (W / H > 7.0 / 9.0) {
        sheet_w = 7, sheet_h = 7 * H / W, margin = 8.5;
    } else {
        sheet_h = 9, sheet_w = 9 * W / H, margin = sheet_w + 1.5;
    }
    int size = (int)(_scale * sheet_w * sheet_h);
    // Drawing units in mm for one sheet unit: W = 14 cm on 7 units gives 20. Offsets given as
    // multiples of sc print at a constant size.
    double sc = 10 * W / sheet_w;
    double yc = (y_min + y_max) / 2, zc = (z_min + z_max) / 2;
    fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
    fprintf(f, "#SETYPOS\n%d 1\n", 768);
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWGRAFIC\n");
    Heading(f, s, options);
    fprintf(f, "0 0 0\n%d\n", size);
    // The limits are in mm, ten times the section's cm. The larger y comes first, as y runs to the
    // left in the picture.
    fprintf(f, "%f %f %f %f\n", (yc + W / 2) * 10, (yc - W / 2) * 10, (zc + H / 2) * 10,
            (zc - H / 2) * 10);
    // Plates.
    fprintf(f, "20 11\n");
    // The plate areas are written in a loop of their own, so the outlines, centre lines and
    // numbers of the next loop come after all of them and are not covered by a neighbouring plate.
    for (int i = 0; i < m; ++i) {
        const Node &a = nodes[plates[i].a], &e = nodes[plates[i].e];
        double dy = e.y - a.y, dz = e.z - a.z, L = hypot(dy, dz);
        // A plate of zero length has no direction to set its thickness off from. It is left out of
        // the picture but still appears in the table.
        if (!(L > 0))
            continue;
        // Half the thickness at right angles to the plate. From (0, 0) to (10, 0) with t = 1 the
        // offset is (0, -0.5), which puts the faces at z = -5 and 5 mm.
        double ny = plates[i].t / 2 * dz / L, nz = plates[i].t / 2 * -dy / L;
        fprintf(f, "18 4\n%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", (a.y - ny) * 10,
                (a.z - nz) * 10, (a.y + ny) * 10, (a.z + nz) * 10, (e.y + ny) * 10, (e.z + nz) * 10,
                (e.y - ny) * 10, (e.z - nz) * 10);
    }
    fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (int i = 0; i < m; ++i) {
        const Node &a = nodes[plates[i].a], &e = nodes[plates[i].e];
        double dy = e.y - a.y, dz = e.z - a.z, L = hypot(dy, dz);
        if (!(L > 0))
            continue;
        double ny = plates[i].t / 2 * dz / L, nz = plates[i].t / 2 * -dy / L;
        const double cy[4] = {a.y - ny, a.y + ny, e.y + ny, e.y - ny};
        const double cz[4] = {a.z - nz, a.z + nz, e.z + nz, e.z - nz};
        fprintf(f, " 6 0.01\n");
        for (int k = 0; k < 4; ++k)
            fprintf(f, " 1 %f %f %f %f\n", cy[k] * 10, cz[k] * 10, cy[(k + 1) % 4] * 10,
                    cz[(k + 1) % 4] * 10);
        fprintf(f, " 6 0.03\n");
        fprintf(f, " 1 %f %f %f %f\n", a.y * 10, a.z * 10, e.y * 10, e.z * 10);
        fprintf(f, " 4 1\n");
        // The midpoint is half the sum, and the factor 10 for mm turns the half into 5.
        double my = (a.y + e.y) * 5, mz = (a.z + e.z) * 5;
        fprintf(f, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, plates[i].id);
    }
    fprintf(f, " 7 2\n");
    for (int i = 0; i < n; ++i) {
        double y = nodes[i].y * 10, z = nodes[i].z * 10;
        fprintf(f, " 34 %f %f Global_Node_Mask\n", y, z);
        fprintf(f, " 9 %f %f %f %f 210 « %d  »\n", y - 0.2 * sc, z - 0.1 * sc, y - 0.2 * sc,
                z - 0.1 * sc, nodes[i].id);
    }
    double ey, ez;
    // The axes need both centroid coordinates, and a section lacking one gets neither arrows nor
    // the point S. The 1000 added below only gives the arrows a direction.
    if (Value(s, ".EY_", &ey) && Value(s, ".EZ_", &ez)) {
        double yl = yc + W / 2, yr = yc - W / 2, zb = zc + H / 2, zt = zc - H / 2;
        Print_Axis_Arrow(f, ey, ez, ey + 1000, ez, "m", yl, yr, zb, zt, 10, sc);
        Print_Axis_Arrow(f, ey, ez, ey, ez + 1000, "n", yl, yr, zb, zt, 10, sc);
        fprintf(f, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        fprintf(f, " 9 %f %f %f %f 210 «S»\n", ey * 10 - 0.3 * sc, ez * 10 - 0.1 * sc,
                ey * 10 - 0.3 * sc, ez * 10 - 0.1 * sc);
    }
    fprintf(f, "-1\n\n");
    // This margin holds for both tables and is set back to 0 after them.
    fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, margin);
    fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    if (!(options & IMPORT_PRINT_NO_HEADING))
        fprintf(f, "#SETYPOS\n%d 1.0\n", 256);
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n");
    fprintf(f, "   Nr.      y       z\n    -      mm      mm\n");
    for (int i = 0; i < n; ++i)
        fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n", nodes[i].id, nodes[i].y * 10, nodes[i].z * 10);
    fprintf(f, "#END_OF_TEXT\n");
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n");
    fprintf(f, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // The plates hold node positions, so the ids shown in the table are fetched back from the
    // nodes.
    for (int i = 0; i < m; ++i)
        fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n", plates[i].id, nodes[plates[i].a].id,
                nodes[plates[i].e].id, plates[i].t * 10);
    fprintf(f, "#END_OF_TEXT\n");
    fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    fprintf(f, "#SETYPOS\n%d 0\n", 4);
    Mem_Free(__FILE__, __LINE__, "print", nodes);
    Mem_Free(__FILE__, __LINE__, "print", plates);
}

void Print_Import_Plain(FILE *f, const Imported_Section *s) {
    Print_Thin_Walled_Import(f, s, 0);
}

// ---------------------------------------------------------------- outline form

// The outline of the kind-0 extended lines about the centroid; null when it cannot be made.
static Profile_Outline *_Import_Outline(const Imported_Section *s, double ey, double ez) {
    // Goes through the NEWLINES block twice, first to count the lines of kind 0 for the
    // allocation, then to fill them in. The nodes are read in between, because the lines refer to
    // them.
    int n = 0, lines = 0;
    char b[512];
    if (!Find_Imported_Section_Block(s, "NEWLINES", nullptr))
        return nullptr;
    for (const char *line; (line = Next_Imported_Section_Line());) {
        int id, kind;
        Copy_Import_Line(line, b, sizeof b);
        // The block ends at the first line that does not start with a number of 0 or more.
        if (sscanf(b, "%d", &id) != 1 || id < 0)
            break;
        // The kind is the ninth column, so eight values are skipped.
        if (sscanf(b, "%*d%*d%*d%*d%*d%*f%*f%*f%d", &kind) == 1 && kind == 0)
            ++lines;
    }
    if (!Find_Imported_Section_Block(s, "NODES", &n) || n < 0)
        return nullptr;
    int left = 0;
    // A node count larger than the text can hold is refused before memory is requested.
    while (Next_Imported_Section_Line())
        ++left;
    if (n > left)
        return nullptr;
    Profile_Outline *o = New_Profile_Outline(n, lines);
    if (!o)
        return nullptr;
    int *ids = (int *)Mem_Calloc(__FILE__, __LINE__, "print", (size_t)n + 1, sizeof(int));
    if (!ids) {
        Free_Profile_Outline(o);
        return nullptr;
    }
    Find_Imported_Section_Block(s, "NODES", nullptr);
    for (int i = 0; i < n; ++i) {
        double y = 0, z = 0;
        Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b);
        // An unreadable node line gets id 0 but keeps its slot, so later nodes stay at their
        // positions.
        if (sscanf(b, "%d%lf%lf", &ids[i], &y, &z) != 3)
            ids[i] = 0;
        Set_Outline_Node(o, i, y - ey, z - ez);
    }
    // Gives the position of the last node with this id, and position 0 when there is none.
    auto index_of = [&](int id) {
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (ids[i] == id)
                k = i;
        return k;
    };
    Find_Imported_Section_Block(s, "NEWLINES", nullptr);
    int k = 0;
    // The limit on k keeps the second pass within the number of lines the outline was made for.
    for (const char *line; k < lines && (line = Next_Imported_Section_Line());) {
        int id, a, e, kind;
        double ts, te, sag, ls, rs, le, re, as, ae;
        Copy_Import_Line(line, b, sizeof b);
        // Thirteen values are needed here. The starred columns are read over, and the kind stands
        // in the middle, before the four lengths and the two angles.
        if (sscanf(b, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &id, &a, &e, &ts, &te, &sag,
                   &kind, &ls, &rs, &le, &re, &as, &ae) != 13 ||
            id < 0)
            break;
        if (kind != 0)
            continue;
        // The order changes here: the text gives ls, rs, le, re, the outline takes ls, le, rs, re,
        // and sag moves ahead of the two thicknesses.
        Set_Outline_Line(o, k++, index_of(a), index_of(e), sag, ts, te, as, ae, ls, le, rs, re);
    }
    // The ids serve only to translate node numbers. The outline passes to the caller, who frees
    // it.
    Mem_Free(__FILE__, __LINE__, "print", ids);
    return o;
}

// Writes a table of dimensions, the outline picture and a table of section properties. Without a
// usable outline it hands over to Print_Thin_Walled_Import before anything has been written.
void Print_Import_With_Outline(FILE *f, const Imported_Section *s, int options) {
    if (!f || !s)
        return;
    double ey, ez;
    Value(s, ".EY_", &ey);
    Value(s, ".EZ_", &ez);
    Profile_Outline *o = s->text ? _Import_Outline(s, ey, ez) : nullptr;
    // The extents read next come from this calculation, so it has to run first.
    if (o)
        Calc_Profile_Outline_Points(o);
    double b = o ? o->y_max - o->y_min : 0, h = o ? o->z_max - o->z_min : 0;
    if (!o || !(b > 0) || !(h > 0)) {
        Free_Profile_Outline(o);
        Print_Thin_Walled_Import(f, s, options);
        return;
    }
    double v[9];
    // The order fixes the indices used below: 0 to 3 are the limits, 4 and 5 the centroid, 6 and 7
    // the shear centre, 8 the angle of the principal axes.
    const char *keys[9] = {".YMN", ".YMX", ".ZMN", ".ZMX", ".EY_", ".EZ_", ".YM_", ".ZM_", ".ALF"};
    for (int k = 0; k < 9; ++k)
        Value(s, keys[k], &v[k]);
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWTABLE\n");
    Heading(f, s, options);
    fprintf(f, " 0 0 -1 -1 0\n");
    // From radians to degrees: 0.5 prints as 28.65.
    const double alpha = v[8] * 57.29577951308232;
    // The choice of unit concerns only this table of lengths. The properties further down are
    // printed in powers of cm either way.
    if (options & IMPORT_PRINT_MM) {
        fprintf(f,
                " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, "
                "z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n",
                v[0] * 10, v[1] * 10, v[2] * 10, v[3] * 10);
        fprintf(f, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n", b * 10, h * 10);
        fprintf(f,
                " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, "
                "║ = %.2f °\n",
                v[4] * 10, v[5] * 10, alpha);
        // The shear centre is stored from the section's origin like the centroid, so its distance
        // from the centroid is the difference of the two.
        if (options & IMPORT_PRINT_MORE)
            fprintf(f,
                    " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, "
                    "z╬\\SM╬r = %.1f mm\n",
                    (v[6] - v[4]) * 10, (v[7] - v[5]) * 10);
    } else {
        fprintf(f,
                " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, "
                "z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n",
                v[0], v[1], v[2], v[3]);
        fprintf(f, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n", b, h);
        fprintf(f,
                " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, "
                "║ = %.2f °\n",
                v[4], v[5], alpha);
        if (options & IMPORT_PRINT_MORE)
            fprintf(f,
                    " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, "
                    "z╬\\SM╬r = %.2f cm\n",
                    v[6] - v[4], v[7] - v[5]);
    }
    fprintf(f, "#END_OF_TEXT\n");
    fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
    fprintf(f, "#SETYPOS\n%d 1\n", 768);
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
    double w, hh;
    // The picture fits into 6 by 4.5 units without distortion: 20 by 10 cm becomes 6 by 3, and 10
    // by 10 cm becomes 4.5 by 4.5.
    if (b / h > 4.0 / 3.0)
        w = 6, hh = 6 * h / b;
    else
        w = 4.5 * b / h, hh = 4.5;
    fprintf(f, "%f %f %f %f\n", 0.0, w, 0.0, hh);
    Write_Profile_Outline_Graphic(f, o, 0, 0, w, hh);
    fprintf(f, "%d\n", -1);
    // The outline is needed up to the graphic above. What follows reads the section's own values.
    Free_Profile_Outline(o);
    fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    fprintf(f, "#SETYPOS\n%d -0.25\n", 256);
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    // One row per property: more marks rows printed only with IMPORT_PRINT_MORE, absolute those
    // printed without their sign. A format holds one number, or a text placeholder followed by one
    // number.
    struct Line_Of {
        const char *key, *format;
        bool more, absolute;
    } lines[] = {
        {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false, false},
        {".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false, false},
        {".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false, false},
        {".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", false, true},
        {".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", false, true},
        {".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", false, true},
        {".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", false, true},
        {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", false, false},
        {".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n", true, false},
        {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", true, false},
        {".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n", true, false},
        {".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n", true, false},
        {".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n", true, false},
    };
    for (const Line_Of &l : lines) {
        double x;
        // A property the section does not hold leaves out its row instead of printing 0.
        if ((l.more && !(options & IMPORT_PRINT_MORE)) || !Value(s, l.key, &x))
            continue;
        // A modulus stored with a minus sign prints as a positive amount: -12.5 appears as 12.50.
        if (l.absolute)
            x = fabs(x);
        // A format with a text placeholder needs the symbol as an additional argument before the
        // number, so the two calls must stay apart.
        if (strstr(l.format, "%s"))
            fprintf(f, l.format, "ð", x);
        else
            fprintf(f, l.format, x);
    }
    fprintf(f, "#END_OF_TEXT\n");
    fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

// Writes a single table and no picture. It has its own heading, because Heading names the
// thin-walled type.
void Print_Thick_Walled_Import(FILE *f, const Imported_Section *s) {
    if (!f || !s)
        return;
    End_Oli_Paragraph_Before_Block(f);
    fprintf(f, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: %s\n", s->name);
    fprintf(f, " importiert aus dem Programm ╬H╬_Q9-PROFA╬r,  Typ: dickwandig (ohne Abbildung)\n");
    fprintf(f, " 1 0 -1 -1 0\n Kennwerte\n");
    struct Line_Of {
        const char *key, *format;
        bool absolute;
    } lines[] = {
        {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false},
        {".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n", false},
        {".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false},
        {".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false},
        {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true},
        {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true},
        {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true},
        {".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true},
    };
    for (const Line_Of &l : lines) {
        double x;
        // Values the section lacks are skipped here too.
        if (Value(s, l.key, &x))
            fprintf(f, l.format, l.absolute ? fabs(x) : x);
    }
    fprintf(f, "#END_OF_TEXT\n");
}

// Kind 1 goes to the thin-walled print with the caller's options, any other kind to the
// thick-walled table. The marks stay set, so a second call prints the same sections until
// Clear_Import_Print_Marks is called.
void Print_Marked_Imports(FILE *f, int options) {
    for (int p = 1; p <= Count_Imported_Sections(); ++p) {
        const Imported_Section *s = Get_Imported_Section(p);
        if (!s->print_mark)
            continue;
        if (s->kind == 1)
            Print_Imported_Section(f, s, options);
        else
            Print_Thick_Walled_Import(f, s);
    }
}

// Options 0 gives every thin-walled section its heading and the plate picture, never the outline
// form.
void Print_Marked_Imports_Plain(FILE *f) {
    for (int p = 1; p <= Count_Imported_Sections(); ++p) {
        const Imported_Section *s = Get_Imported_Section(p);
        if (!s->print_mark)
            continue;
        if (s->kind == 1)
            Print_Thin_Walled_Import(f, s, 0);
        else
            Print_Thick_Walled_Import(f, s);
    }
}

// ---------------------------------------------------------------- picture

void Draw_Imported_Section_Picture(const Imported_Section *s, int x0, int y0, int x1, int y1,
                                   int margin, int kind_filter) {
    // The background is painted before the section is checked, so a null or filtered section still
    // clears the rectangle of an earlier picture.
    int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x0, y0, x1, y1);
    int n = 0;
    // Filter 3 lets every kind pass, other values only the kind they name.
    if (!s || !s->text || (kind_filter != 3 && kind_filter != s->kind) ||
        !Find_Imported_Section_Block(s, "PICTURE", &n))
        return;
    // A span of 1 in the picture's coordinates fills the shorter side inside the margins, with 0
    // in the middle. In a field of 200 by 100 with margin 10 the scale is 80, so y = 0.5 lies 40
    // px right of the centre.
    int w = x1 - x0 - 2 * margin, h = y1 - y0 - 2 * margin;
    double scale = w < h ? w : h;
    int cx = x0 + margin + w / 2, cy = y0 + margin + h / 2;
    auto X = [&](double y) { return (int)(scale * y + cx); };
    auto Y = [&](double z) { return (int)(scale * z + cy); };
    int vx0, vy0, vx1, vy1;
    // The current view is kept and put back in the last line. The code between leaves its loops
    // with break and does not return, so that line is always reached.
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    char b[256];
    if (s->kind == 1) {
        int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
        for (int i = 0; i < n; ++i) {
            double ya, za, ye, ze, t;
            // An unreadable line ends the drawing, and the plates drawn so far stay.
            if (!Copy_Import_Line(Next_Imported_Section_Line(), b, sizeof b) ||
                sscanf(b, "%lf%lf%lf%lf%lf", &ya, &za, &ye, &ze, &t) != 5)
                break;
            double dy = ye - ya, dz = ze - za, L = hypot(dy, dz);
            if (!(L > 0))
                continue;
            // The thickness uses the same scaled coordinates as the end points, so it goes through
            // X and Y with them.
            double ny = t / 2 * dz / L, nz = t / 2 * -dy / L;
            int xs[4] = {X(ya - ny), X(ya + ny), X(ye + ny), X(ye - ny)};
            int ys[4] = {Y(za - nz), Y(za + nz), Y(ze + nz), Y(ze - nz)};
            pxFgc(fill);
            pxFill(4, xs, ys);
            pxFgc(edge);
            for (int k = 0; k < 4; ++k)
                pxLine(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4]);
        }
    } else if (s->kind == 2) {
        // Polygons 0 to n: the first filled, the further ones (holes) in the background, then
        // every edge in black. The text is walked twice, once per pass.
        const char *first = Next_Imported_Section_Line();
        // Edges wait for the second pass, because filling a hole in the background colour would
        // cover edges already drawn.
        for (int pass = 0; pass < 2; ++pass) {
            const char *line = first;
            // Returns the current line and moves on within the text, without the shared cursor, so
            // that the second pass can start from the same line. A line break at the very end of
            // the text does not produce one more, empty line.
            auto next = [&]() {
                const char *l = line;
                if (l) {
                    const char *e = strchr(l, '\n');
                    line = e && e[1] ? e + 1 : nullptr;
                }
                return l;
            };
            // n is the index of the last polygon, so n = 0 still draws one.
            for (int p = 0; p <= n; ++p) {
                int k = 0;
                if (!Copy_Import_Line(next(), b, sizeof b) || sscanf(b, "%d", &k) != 1 || k < 1)
                    break;
                // A count beyond the lines left is refused before anything is allocated.
                int left = 0;
                // Counting stops as soon as k lines are found, so a long text is not walked to its
                // end for each polygon.
                for (const char *l = line; l && left < k; ++left) {
                    const char *e = strchr(l, '\n');
                    l = e && e[1] ? e + 1 : nullptr;
                }
                if (k > left)
                    break;
                int *xs = (int *)Mem_Malloc(__FILE__, __LINE__, "picture", sizeof(int) * k);
                int *ys = (int *)Mem_Malloc(__FILE__, __LINE__, "picture", sizeof(int) * k);
                int got = 0;
                // If either allocation failed the loop does not run and got stays 0. Nothing is
                // drawn, and the pass ends below.
                for (int i = 0; xs && ys && i < k; ++i) {
                    double y, z;
                    if (!Copy_Import_Line(next(), b, sizeof b) || sscanf(b, "%lf%lf", &y, &z) != 2)
                        break;
                    xs[got] = X(y);
                    ys[got++] = Y(z);
                }
                // got is the number of points read, so a polygon that breaks off is still drawn
                // from the points it has.
                if (got > 0 && pass == 0) {
                    pxFgc(p == 0 ? Nearest_Color_Index(200, 200, 170) : background);
                    pxFill(got, xs, ys);
                } else if (got > 0) {
                    pxFgc(BLACK_CI);
                    // The remainder leads from the last point back to the first and closes the
                    // outline.
                    for (int i = 0; i < got; ++i)
                        pxLine(xs[i], ys[i], xs[(i + 1) % got], ys[(i + 1) % got]);
                }
                Mem_Free(__FILE__, __LINE__, "picture", xs);
                Mem_Free(__FILE__, __LINE__, "picture", ys);
                // After an incomplete polygon the next line need not be a vertex count, so this
                // pass stops.
                if (got < k)
                    break;
            }
        }
    }
    pxView(vx0, vy0, vx1, vy1);
}
// Chooses the form of the thin-walled print from the outline option. The outline form can still
// end in the other one when no outline can be made.
void Print_Imported_Section(FILE *f, const Imported_Section *s, int options) {
    if (options & IMPORT_PRINT_OUTLINE)
        Print_Import_With_Outline(f, s, options);
    else
        Print_Thin_Walled_Import(f, s, options);
}
