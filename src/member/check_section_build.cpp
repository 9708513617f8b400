// Check-section builder. The key of a request holds everything the section depends on; it
// is stored before the build, so a failed build is not retried for the same request (the
// tables keep section kind 0) until the key changes or the cache is invalidated.
#include "member/check_section_build.h"

#include <cmath>
#include <cstring>

#include "base/text_stream.h"
#include "section/check_section_tables.h"
#include "member/parametric_values.h"
#include "section/section_cache.h"
#include "member/solid_sections.h"
#include "member/standard_models.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_outline.h"
#include "profile/profile_table.h"
#include "section/dwqb_model.h"
#include "section/dwqb_results.h"
#include "section/stress_points.h"

// Each bit read below lets one group of given values stand in for computed ones. The start value
// 0x1E sets 0x2, 0x4, 0x8 and 0x10, which concern catalogue profiles; the bits 0x2000 to 0x10000
// for sections given by dimensions are off. The options are not part of the key, so a change
// reaches the section held only after the cache is invalidated.
int32_t Check_Section_Value_Options = 0x1E;

namespace {

// The two line bounds count characters without the line end; the reader's callers add 2 for the
// line feed and the terminating zero.
enum { KEY_DIMS = 36, KEY_NAME = 36, PROFA_LINE = 100, PROFA_DETAIL_LINE = 200 };

// The fixed part of the key behind its type word; zeroed as a whole so that its padding
// compares equal.
struct Key_Body {
    int32_t count;
    // Stays 0 for a missing placement and for one of three zeros, so that both make the same key.
    int32_t placed;
    // The meaning depends on the source: section values for a type below 0, the catalogue record
    // for a profile, dimensions for the other types.
    float dims[KEY_DIMS];
    double dy, dz, angle;
    char name[KEY_NAME];
    char turn;
};
// The body is copied into the key as raw bytes, so a field added to it must still fit there.
static_assert(sizeof(Key_Body) <= DWQB_KEY_DATA, "key body fits the key");

void _Message(FILE *messages, const char *text) {
    if (messages)
        fprintf(messages, " %s\n", text);
}

// Name of the request from its fifth character, without leading and trailing blanks.
void _Key_Name(const char *record, char *out) {
    // The array is cleared in full because it is compared bytewise, including what lies behind the
    // name. A record shorter than four characters has no fifth position to start from and gives an
    // empty name. Otherwise a minus, three blanks and "HEB 200 " give "HEB 200".
    memset(out, 0, KEY_NAME);
    if (!record || strlen(record) < 4)
        return;
    const char *s = record + 4;
    while (*s == ' ')
        s++;
    size_t n = strnlen(s, KEY_NAME - 1);
    while (n > 0 && s[n - 1] == ' ')
        n--;
    memcpy(out, s, n);
}

// Computes the closed values of a rectangle (type 11) or a round bar and arranges them as the
// value table expects them in the key. The map lists the source index for each target, so dims[1]
// comes from o[8]. Entries 13 to 16 are stored as differences from values 11 and 12.
void _Solid_Dims(int type, const float *p, float *dims) {
    double o[17];
    Calc_Solid_Section_Values(type == 11 ? 1 : 4, p, o, 17);
    memset(dims, 0, KEY_DIMS * sizeof(float));
    const int map[11] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10};
    for (int k = 0; k < 11; k++)
        dims[k] = (float)o[map[k]];
    dims[13] = (float)(o[13] - o[11]);
    dims[14] = (float)(o[14] - o[11]);
    dims[15] = (float)(o[15] - o[12]);
    dims[16] = (float)(o[16] - o[12]);
}

// An unknown name is only reported here, not returned as a failure; the values the look-up left
// are copied in either case.
void _Look_Up(const char *name, float *dims, FILE *messages) {
    memset(dims, 0, KEY_DIMS * sizeof(float));
    char code[8] = "";
    float v[PROFILE_TABLE_VALUES] = {};
    Lookup_Profile_Values(name, v, code);
    if (code[0] == 'E')
        _Message(messages, "Profil nicht bekannt.");
    for (int k = 0; k < PROFILE_TABLE_VALUES; k++)
        dims[k] = v[k];
}

// Moves the definition's nodes by (dy, dz) and turns them by angle.
void _Move_Definition(double dy, double dz, double angle) {
    // The shift comes before the turn, so the angle turns about the new origin. The node (3, 1)
    // moved by (-1, -1) and turned by 90 degrees lands on (0, 2).
    const double c = cos(angle), s = sin(angle);
    for (int i = 0; i < DWQB_Definition.n_nodes && i < DWQB_MAX_DEF; i++) {
        double y = DWQB_Definition.node_y[i] + dy, z = DWQB_Definition.node_z[i] + dz;
        DWQB_Definition.node_y[i] = (float)(y * c - z * s);
        DWQB_Definition.node_z[i] = (float)(y * s + z * c);
    }
}

// The same mapping as in _Move_Definition for a single point in place. Both sums are taken before
// either coordinate is overwritten.
void _Rotate(double *y, double *z, double dy, double dz, double angle) {
    double a = *y + dy, b = *z + dz;
    *y = a * cos(angle) - b * sin(angle);
    *z = a * sin(angle) + b * cos(angle);
}

// Turn of given values by +90 degrees: centroid (-z, y), principal moments swapped, moduli
// (W1, W2, W3, W4) to (-W4, -W3, W1, W2).
void _Turn_Principal(double *v) {
    // Both coordinates are read first because each one is written from the other: (2, 5) becomes
    // (-5, 2). The principal angle stays as it is, since the exchanged moments already express the
    // quarter turn. The minus signs keep the maximum moduli positive and the minimum moduli
    // negative.
    double y = v[DWQB_V_YC], z = v[DWQB_V_ZC];
    v[DWQB_V_YC] = -z;
    v[DWQB_V_ZC] = y;
    std::swap(v[DWQB_V_I1], v[DWQB_V_I2]);
    double W1 = v[DWQB_V_W1_MAX], W2 = v[DWQB_V_W1_MIN], W3 = v[DWQB_V_W2_MAX],
           W4 = v[DWQB_V_W2_MIN];
    v[DWQB_V_W1_MAX] = -W4;
    v[DWQB_V_W1_MIN] = -W3;
    v[DWQB_V_W2_MAX] = W1;
    v[DWQB_V_W2_MIN] = W2;
}

// Reads one line of at most size - 1 characters; 0 at the end or when the line is longer.
int _Read_Line(FILE *f, char *buf, int size) {
    if (!fgets(buf, size, f))
        return 0;
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n')
        return 1;
    // No line end within the bound: a longer line unless the file ends here.
    int c = fgetc(f);
    if (c == EOF)
        return 1;
    return 0;
}

// User section of the cross-section program behind its marker line; 0 or 99.
int _Read_User_Section(FILE *f, const char *marker, FILE *messages) {
    // Format errors end in 99 and may leave the definition half filled, which is why the caller
    // then sets section kind 0. The engine gets its nodes and lines only at the end, when the
    // whole section has been read.
    if (!f || !Find_Marker_Line(f, marker, 1))
        return 99;
    DWQB_Section_Definition *def = &DWQB_Definition;
    snprintf(def->name, sizeof def->name, " ?????");
    char line[PROFA_DETAIL_LINE + 2];
    int header = 0, ext = 0;
    if (!_Read_Line(f, line, PROFA_LINE + 2))
        return 99;
    int got = sscanf(line, " %i %i", &header, &ext);
    if (got < 1)
        return 99;
    if (got < 2)
        ext = 0;
    def->header[0] = header;
    if (!_Read_Line(f, line, PROFA_LINE + 2))
        return 99;
    // The name stands between apostrophes. Without the closing one it runs to the line end, beyond
    // 27 characters it is cut, and without an opening one the placeholder set above stays.
    if (const char *q = strchr(line, '\'')) {
        const char *e = strpbrk(q + 1, "'\n");
        size_t n = e ? (size_t)(e - q - 1) : strlen(q + 1);
        if (n > 27)
            n = 27;
        memcpy(def->name, q + 1, n);
        def->name[n] = 0;
    }
    int n_nodes = 0;
    if (!_Read_Line(f, line, PROFA_LINE + 2) || sscanf(line, " %d", &n_nodes) != 1 || n_nodes < 0)
        return 99;
    // The definition's arrays have a fixed size, so the count is tested before the first node is
    // stored.
    if (n_nodes > DWQB_MAX_DEF) {
        _Message(messages, "Es sind zuviele Knoten im Q9-PROFA-Profil vorhanden.");
        return 99;
    }
    for (int i = 0; i < n_nodes; i++) {
        int id;
        float y, z;
        if (!_Read_Line(f, line, PROFA_LINE + 2) || sscanf(line, " %d%f%f", &id, &y, &z) != 3)
            return 99;
        def->node_id[i] = id;
        def->node_y[i] = y;
        def->node_z[i] = z;
    }
    def->n_nodes = n_nodes;
    int n_edges = 0;
    if (!_Read_Line(f, line, PROFA_LINE + 2) || sscanf(line, " %d", &n_edges) != 1 || n_edges < 0)
        return 99;
    if (n_edges > DWQB_MAX_DEF) {
        _Message(messages, "Es sind zuviele Kanten im Q9-PROFA-Profil vorhanden.");
        return 99;
    }
    // Static, so the reader cannot run twice at once. The entries in use are set anew for each
    // edge below and hold nothing from an earlier section.
    static Line_Plate_Data plates[DWQB_MAX_DEF];
    static int kinds[DWQB_MAX_DEF];
    for (int i = 0; i < n_edges; i++) {
        int id, a, b;
        float t;
        if (!_Read_Line(f, line, PROFA_LINE + 2) || sscanf(line, " %d%d%d%f", &id, &a, &b, &t) != 4)
            return 99;
        int ia = -1, ib = -1;
        // The file names end nodes by their numbers, while the definition stores indices. If a
        // number occurs twice the first node counts; an unknown number rejects the section.
        for (int k = 0; k < n_nodes; k++) {
            if (def->node_id[k] == a && ia < 0)
                ia = k;
            if (def->node_id[k] == b && ib < 0)
                ib = k;
        }
        if (ia < 0 || ib < 0)
            return 99;
        def->line_id[i] = id;
        def->line_start[i] = ia;
        def->line_end[i] = ib;
        def->line_t[i] = t;
        // The default is a straight plate of constant thickness and kind 0; the extended part
        // below replaces it for the edges it lists.
        plates[i] = Line_Plate_Data{};
        plates[i].t_start = plates[i].t_end = t;
        kinds[i] = 0;
    }
    def->n_lines = n_edges;
    double *v = DWQB_Values.value;
    // The extended part is read only if the header's second number is positive and the section
    // program is available. Otherwise the plain plates stand.
    if (ext > 0 && Is_Section_Program_Available()) {
        int n_detail = 0;
        if (!_Read_Line(f, line, PROFA_LINE + 2) || sscanf(line, " %d", &n_detail) != 1)
            return 99;
        if (n_detail > n_edges)
            n_detail = n_edges;
        for (int i = 0; i < n_detail; i++) {
            int k, x1, x2, x3;
            double p[9];
            if (!_Read_Line(f, line, PROFA_DETAIL_LINE + 2) ||
                sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &k, &x1, &x2, &x3,
                       &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7], &p[8]) != 13)
                return 99;
            kinds[i] = k;
            plates[i] = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]};
        }
        int flags = 0;
        double w[8];
        if (!_Read_Line(f, line, PROFA_LINE + 2))
            return 99;
        // A given value needs both its bit and its field. Flags of 0xC followed by two numbers
        // give the torsion and the warping value, while bit 0x20 counts only when all eight
        // numbers are present.
        int fields = sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &w[0], &w[1],
                            &w[2], &w[3], &w[4], &w[5], &w[6], &w[7]);
        if (fields < 1)
            return 99;
        if ((flags & 4) && fields >= 2) {
            v[DWQB_V_IT] = w[0];
            def->flags |= DWQB_DEF_GIVEN_IT;
        }
        if ((flags & 8) && fields >= 3) {
            v[DWQB_V_IW] = w[1];
            def->flags |= DWQB_DEF_GIVEN_IW;
        }
        if ((flags & 0x20) && fields == 9) {
            def->flags |= DWQB_DEF_GIVEN_SHEAR_CENTRE;
            v[DWQB_V_YM] = w[3];
            v[DWQB_V_ZM] = w[4];
            v[DWQB_V_IZW] = w[2];
            v[DWQB_V_IYW] = w[5];
            v[DWQB_V_IW_CENTROID] = w[6];
            v[DWQB_V_IW] = w[7];
        }
    }
    // Nodes go in before lines, because the lines refer to them by number.
    for (int i = 0; i < n_nodes; i++)
        Add_DWQB_Node(def->node_id[i], def->node_y[i], def->node_z[i]);
    for (int i = 0; i < n_edges; i++)
        Add_DWQB_Line(def->line_id[i], kinds[i], def->node_id[def->line_start[i]],
                      def->node_id[def->line_end[i]], &plates[i]);
    return 0;
}

// The inputs of the last key found equal to the stored one (or stored), with the engine's
// generation then: while it stays, the same inputs make the same key, which is still the stored
// one. Taken and used only while a run switches it on, and forgotten when another run begins
// (the catalogue, which names and some keys read, stays within a run); only for builds without
// a message stream (a look-up may write to it).
struct Key_Memory {
    int on = 0;
    unsigned epoch = 0;
    int valid = 0;
    unsigned generation = 0;
    int32_t type = 0, count = 0;
    char name[64] = {};
    // Eight values are the most a key takes from the record. A section type that reads more would
    // need a longer array here, or a changed value would go unnoticed.
    float val[8] = {};
    // The kind asked for and the kind that came out of it. They differ for solid sections, where 1
    // becomes 5 and 2 becomes 6, so a hit must return the second one.
    int kind_in = 0, kind_out = 0;
};

Key_Memory _key_memory;

// Whether the request's inputs fit the memory's record (a name of up to 63 characters). A
// held name is padded with zeros, so a name equal to it within 64 characters is the same.
bool _Key_Inputs_Fit(const char *name_record) {
    return !name_record || strnlen(name_record, 64) < 64;
}

bool _Same_Key_Inputs(const Key_Memory &m, int32_t type, int32_t count, const char *name_record,
                      const float *val, int kind) {
    const char *name = name_record ? name_record : "";
    // The floats are compared as bytes, so 0 and -0 count as different. That only costs the longer
    // way over the key and cannot give a false match.
    return m.type == type && m.count == count && m.kind_in == kind &&
           memcmp(m.val, val, sizeof m.val) == 0 && strncmp(m.name, name, sizeof m.name) == 0;
}

void _Keep_Key_Inputs(int32_t type, int32_t count, const char *name_record, const float *val,
                      int kind_in, int kind_out) {
    Key_Memory &m = _key_memory;
    // Cleared first, so that inputs which are not kept cannot leave an older entry valid.
    m.valid = 0;
    if (!m.on || !_Key_Inputs_Fit(name_record))
        return;
    m.type = type;
    m.count = count;
    memset(m.name, 0, sizeof m.name);
    if (name_record)
        memcpy(m.name, name_record, strlen(name_record));
    memcpy(m.val, val, sizeof m.val);
    m.kind_in = kind_in;
    m.kind_out = kind_out;
    m.generation = Section_Cache_Generation();
    m.valid = 1;
}

// Outline tables by family letter: node order and line order (negative: reversed).
struct Outline_Map {
    int letter, nodes, lines;
    int node[6];
    int line[5];
};
const Outline_Map outline_maps[] = {
    {'D', 6, 5, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
    {'L', 3, 2, {1, 2, 3}, {1, -2}},
    {'R', 4, 4, {3, 4, 1, 2}, {-4, -3, 1, 2}},
    {'T', 4, 3, {1, 2, 3, 4}, {1, 2, -3}},
    {'U', 4, 3, {1, 2, 3, 4}, {1, 2, 3}},
    {'Z', 4, 3, {1, 2, 3, 4}, {1, 2, -3}},
};

} // namespace

// Fills the engine's model and the definition side by side from a catalogue outline. A family
// without a table, or an outline with other counts than its table, returns 0 before anything is
// added, so the caller can fall back on the standard model. The definition's node and line numbers
// are left to the caller.
int Build_Check_Outline_Model(const Profile_Outline *o, int letter, const float *dims) {
    if (!o || !dims)
        return 0;
    const Outline_Map *map = nullptr;
    for (const Outline_Map &m : outline_maps)
        if (m.letter == letter)
            map = &m;
    if (!map || o->node_count != map->nodes || o->line_count != map->lines)
        return 0;
    DWQB_Section_Definition *def = &DWQB_Definition;
    int model_of_outline[6] = {};
    for (int j = 0; j < map->nodes; j++) {
        const Outline_Node *n = &o->nodes[map->node[j] - 1];
        // The outline's origin moves to a point given by the catalogue values; dims[1] goes with y
        // and dims[0] with z.
        double y = n->y - dims[1], z = n->z - dims[0];
        Add_DWQB_Node(j + 1, y, z);
        def->node_y[j] = (float)y;
        def->node_z[j] = (float)z;
        // The inverse of the node table, needed because the outline's lines name their ends by
        // outline index. For R the outline index 2 leads to model node 1.
        model_of_outline[map->node[j] - 1] = j + 1;
    }
    const double rad = M_PI / 180;
    for (int k = 0; k < map->lines; k++) {
        int entry = map->line[k], reversed = entry < 0;
        const Outline_Line *l = &o->lines[abs(entry) - 1];
        Line_Plate_Data p = {l->t_start,       l->t_end,         l->sagitta,
                             l->angle_start * rad, l->angle_end * rad, l->r_left_start,
                             l->r_right_start, l->r_left_end,    l->r_right_end};
        int a = model_of_outline[l->start], b = model_of_outline[l->end];
        // Running a plate backwards exchanges its ends and its sides together. The radius at the
        // left of the start therefore becomes the one at the right of the end, and the bow changes
        // its sign.
        if (reversed) {
            std::swap(p.t_start, p.t_end);
            std::swap(p.rot_start, p.rot_end);
            std::swap(p.r_left_start, p.r_right_end);
            std::swap(p.r_right_start, p.r_left_end);
            p.sagitta = -p.sagitta;
            std::swap(a, b);
        }
        Add_DWQB_Line(k + 1, 0, a, b, &p);
        // The definition counts nodes from 0, the engine from 1.
        def->line_start[k] = a - 1;
        def->line_end[k] = b - 1;
        // The definition has one thickness per line, so a tapered plate enters with its mean: 1.0
        // and 1.4 give 1.2.
        def->line_t[k] = (float)((p.t_start + p.t_end) / 2);
    }
    def->n_nodes = map->nodes;
    def->n_lines = map->lines;
    return 1;
}

// Returns how many dimensions were taken: 8 for types 8, 9 and 10, 6 for type 13 and 4 otherwise.
// Types with a name of their own overwrite the one from the request, and key_name then needs room
// for 16 characters. Missing values give zeros.
int Set_Parametric_Section_Dims(int type, float *key_dims, const float *values, char *key_name) {
    int n = 4;
    const char *name = nullptr;
    switch (type) {
    case 1:
    case 14:
        name = "I-Querschnitt  ";
        break;
    case 2:
        name = "T-Querschnitt  ";
        break;
    case 3:
        name = "U-Querschnitt  ";
        break;
    case 4:
        name = "M-Querschnitt  ";
        break;
    case 5:
        name = "L-Querschnitt  ";
        break;
    case 6:
        name = "Z-Querschnitt  ";
        break;
    case 7:
        name = "R-Querschnitt  ";
        break;
    case 8:
        n = 8, name = "Q31";
        break;
    case 9:
        n = 8, name = "Q23";
        break;
    case 10:
        n = 8, name = "Q24";
        break;
    case 13:
        n = 6, name = "Q22";
        break;
    default:
        break;
    }
    for (int k = 0; k < n; k++)
        key_dims[k] = values ? values[k] : 0.0f;
    // The key holds the overall width of the Z, whose two flanges overlap in the web. A flange of
    // 10 with a web of 1 gives 19.
    if (type == 6)
        key_dims[1] = 2 * key_dims[1] - key_dims[2];
    if (name && key_name)
        memcpy(key_name, name, strlen(name) + 1);
    return n;
}

// There are three ways to answer: by the remembered inputs, by an equal stored key, or by a full
// build. A result of 0 or less is a success. A build that fails returns the value of the failing
// step, but a repeated request for the same key then gets 1.
int Build_Check_Section(const double *placement, const int32_t *request, const char *name_record,
                        const float *values, int kind, FILE *section_file, FILE *messages) {
    if (!request)
        return 1;
    const float *val = values ? values + CHECK_VALUE_FIRST : nullptr;
    static const float zeros[KEY_DIMS] = {};
    // A request without values reads zeros, so the steps below need no null tests.
    if (!val)
        val = zeros;
    // Taken before solid sections change type, count and kind, because the memory compares the
    // inputs as they came.
    const int32_t given_type = request[CHECK_KEY_TYPE], given_count = request[CHECK_KEY_COUNT];
    const int given_kind = kind;
    const bool unplaced = !placement || (placement[0] == 0 && placement[1] == 0 && placement[2] == 0);
    // The memory has no fields for a placement, so a placed section must not use it; it would
    // match the same section placed elsewhere.
    const bool memo = _key_memory.on && unplaced && !messages;
    if (memo && _key_memory.valid && _key_memory.generation == Section_Cache_Generation() &&
        _Same_Key_Inputs(_key_memory, given_type, given_count, name_record, val, kind)) {
        // The key of step 1 to 3 would be the stored one again.
        Check_Section_Tables *T = &Check_Tables;
        if (T->section_kind != 0) {
            T->section_kind = _key_memory.kind_out;
            return 0;
        }
        return 1;
    }
    // 1. The key.
    DWQB_Section_Key key;
    memset(&key, 0, sizeof key);
    Key_Body body;
    memset(&body, 0, sizeof body);
    int type = request[CHECK_KEY_TYPE];
    body.count = request[CHECK_KEY_COUNT];
    body.turn = ' ';
    if (placement && (placement[0] != 0 || placement[1] != 0 || placement[2] != 0)) {
        body.placed = 1;
        body.dy = placement[0];
        body.dz = placement[1];
        body.angle = placement[2];
    }
    _Key_Name(name_record, body.name);
    if (name_record && name_record[0])
        body.turn = name_record[0];
    // 2. Its dimensions.
    const DWQB_Section_Key *stored = Get_Stored_Section_Key();
    Key_Body stored_body;
    memcpy(&stored_body, stored->key_data, sizeof stored_body);
    int solid = 0;
    float solid_p[2] = {0, 0};
    if (type < 0) {
        // The values come in metres and are kept in centimetres: an area of 0.005 becomes 50. The
        // two moduli are forced to opposite signs, plus for val[3] and minus for val[2], whatever
        // signs they came with.
        body.dims[0] = 1e4f * val[0];
        body.dims[1] = 1e8f * val[1];
        body.dims[2] = fabsf(1e6f * val[3]);
        body.dims[3] = -fabsf(1e6f * val[2]);
    } else if (type == 99) {
        // No dimensions: the section file holds the section.
    } else if (body.count > 0) {
        int family = Get_Profile_Family(body.name);
        if (family == 11 || family == 12) {
            float cat[KEY_DIMS];
            _Look_Up(body.name, cat, messages);
            solid = 1;
            if (family == 11) {
                type = 11;
                // The width goes first and the height second. A turned flat takes them the other
                // way round, so its turn is settled here and nothing has to be turned later.
                solid_p[0] = body.turn == '-' ? cat[0] : cat[1];
                solid_p[1] = body.turn == '-' ? cat[1] : cat[0];
            } else {
                type = 12;
                solid_p[0] = cat[0];
            }
        } else {
            // The request's type code is dropped for a catalogue profile. Step 11 recognises it by
            // type 0 together with a count above 0.
            type = 0;
            if (stored->first == 0 && stored_body.count == body.count &&
                memcmp(stored_body.name, body.name, KEY_NAME) == 0) {
                memcpy(body.dims, stored_body.dims, sizeof body.dims);
                body.turn = stored_body.turn;
            } else {
                _Look_Up(body.name, body.dims, messages);
            }
        }
    } else if (type == 11 || type == 12) {
        solid = 1;
        solid_p[0] = val[0];
        solid_p[1] = val[1];
    } else {
        Set_Parametric_Section_Dims(type, body.dims, val, body.name);
        // Type 14 takes the dimensions and name of type 1 and differs only by the quarter turn
        // made in step 9.
        if (type == 14)
            body.turn = '-';
    }
    const int turned = body.turn == '-';
    if (solid) {
        if (type == 11) {
            // The rectangle's width is value 1, its height value 0.
            float p[2] = {body.count > 0 ? solid_p[0] : val[1], body.count > 0 ? solid_p[1] : val[0]};
            _Solid_Dims(11, p, body.dims);
        } else {
            _Solid_Dims(12, solid_p, body.dims);
        }
        // From here on a solid counts as a section given by its values. It leaves in step 5 and
        // never reaches the engine's plate model.
        type = -1;
        body.count = 0;
        if (kind == 1)
            kind = 5;
        else if (kind == 2)
            kind = 6;
    }
    key.first = type;
    memcpy(key.key_data, &body, sizeof body);

    // 3. Unchanged: the tables stay.
    Check_Section_Tables *T = &Check_Tables;
    if (Compare_DWQB_Section_Key(&key, stored) == 0) {
        // These inputs led to the stored key by the longer way. Keeping them lets the next
        // identical request skip the key altogether.
        if (memo)
            _Keep_Key_Inputs(given_type, given_count, name_record, val, given_kind, kind);
        if (T->section_kind != 0) {
            T->section_kind = kind;
            return 0;
        }
        return 1;
    }
    // 4. Stored before the build; the section held so far is gone from here on.
    Invalidate_Section_Cache();
    // Cleared even while the memory is switched off, since an old entry would describe a key that
    // is no longer stored.
    _key_memory.valid = 0;
    if (!Copy_DWQB_Section_Key(Get_Stored_Section_Key(), &key)) {
        T->section_kind = 0;
        return 1;
    }
    if (memo)
        _Keep_Key_Inputs(given_type, given_count, name_record, val, given_kind, kind);
    // The build below only adds nodes and lines, so what the last section left has to go first.
    Reset_DWQB_Section();
    Clear_Check_Section_Tables();
    double *v = DWQB_Values.value;
    DWQB_Section_Definition *def = &DWQB_Definition;
    const double dy = body.dy, dz = body.dz, angle = body.angle;

    // 5. A section given by its values.
    if (type < 0) {
        Fill_Check_Value_Table(kind, body.dims);
        if (body.placed) {
            _Rotate(&v[DWQB_V_YC], &v[DWQB_V_ZC], dy, dz, angle);
            _Rotate(&v[DWQB_V_YM], &v[DWQB_V_ZM], dy, dz, angle);
            double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
            for (int i = 0; i < T->n_points; i++) {
                // The box is taken from the moved points, because after a turn the old box's
                // corners no longer bound the section tightly. The first point sets the four
                // limits.
                _Rotate(&T->point_y[i], &T->point_z[i], dy, dz, angle);
                if (i == 0 || T->point_y[i] < y_min)
                    y_min = T->point_y[i];
                if (i == 0 || T->point_y[i] > y_max)
                    y_max = T->point_y[i];
                if (i == 0 || T->point_z[i] < z_min)
                    z_min = T->point_z[i];
                if (i == 0 || T->point_z[i] > z_max)
                    z_max = T->point_z[i];
            }
            v[DWQB_V_Y_MIN] = y_min, v[DWQB_V_Y_MAX] = y_max;
            v[DWQB_V_Z_MIN] = z_min, v[DWQB_V_Z_MAX] = z_max;
        }
        T->section_kind = kind;
        return 0;
    }

    // Both centre offsets stay 0 for a user section, which keeps its own origin and its own
    // numbers. The part flag is handed to the standard model builder and decides where the part
    // ends come from.
    int part_table = 0;
    double m_y = 0, m_z = 0;
    if (type == 99) {
        char marker[KEY_NAME + 1];
        memcpy(marker, body.name, KEY_NAME);
        marker[KEY_NAME] = 0;
        // The name of the request serves as the marker line that is looked for in the section
        // file.
        if (_Read_User_Section(section_file, marker, messages) != 0) {
            T->section_kind = 0;
            return 99;
        }
    } else {
        def->header[0] = 0;
        int built = 0;
        // The outline from the catalogue is tried first. If there is no profile, no outline or no
        // matching table, the standard model is built from the values in the key.
        if (body.count > 0 && Is_Profile_Manager_Usable()) {
            Catalogue_Profile *cp = Find_Profile_In_Catalogue(body.name);
            Profile_Outline *o = cp ? Build_Profile_Outline(cp) : nullptr;
            if (o) {
                built = Build_Check_Outline_Model(o, cp->family, body.dims);
                Free_Profile_Outline(o);
            }
            // Anything the attempt left behind must not mix with the standard model.
            if (!built)
                Reset_DWQB_Section();
        }
        if (!built) {
            int r = Build_Standard_Profile_Model(body.count, body.name, body.dims, &part_table);
            if (r > 0) {
                T->section_kind = 0;
                return r;
            }
        }
        // 8. Numbering.
        for (int i = 0; i < def->n_nodes && i < DWQB_MAX_DEF; i++)
            def->node_id[i] = i + 1;
        for (int i = 0; i < def->n_lines && i < DWQB_MAX_DEF; i++) {
            def->line_id[i] = i + 1;
            if (part_table && i < CHECK_MAX_PARTS) {
                // Each part takes a stretch of 33 numbers with its ends 30 apart: i = 2 gives 66
                // and 96.
                T->part_ends[i][0] = 33 * i;
                T->part_ends[i][1] = 33 * i + 30;
            }
        }
        snprintf(def->name, sizeof def->name, "%.27s", body.name);
        // 9. Centred on the outline box, turned by +90 degrees when asked.
        double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
        Calc_DWQB_Outline_Extents(&y0, &z0, &y1, &z1);
        // The centre of the box becomes the origin, so the quarter turn acts about it. A box from
        // -2 to 10 has its centre at 4 and moves by -4.
        m_y = (y0 + y1) / 2;
        m_z = (z0 + z1) / 2;
        if (turned) {
            DWQB_Transform t = {-m_y, -m_z, M_PI / 2};
            Transform_DWQB_Model(&t);
            // The definition keeps its own copy of the nodes and has to make the same move as the
            // engine's model; otherwise the two would drift apart.
            _Move_Definition(-m_y, -m_z, M_PI / 2);
        } else if (m_y != 0 || m_z != 0) {
            DWQB_Transform t = {-m_y, -m_z, 0};
            Transform_DWQB_Model(&t);
            _Move_Definition(-m_y, -m_z, 0);
        }
    }
    // 10. Placement.
    if (body.placed) {
        // The placement follows the centring, so dy and dz shift the box centre, or a user
        // section's own origin, before the angle turns it.
        DWQB_Transform t = {dy, dz, angle};
        Transform_DWQB_Model(&t);
        _Move_Definition(dy, dz, angle);
    }
    // 11. Values given by the catalogue or the closed forms.
    const int32_t opt = Check_Section_Value_Options;
    if (body.count > 0 && type == 0) {
        const float *c = body.dims;
        int flags = 0;
        if (opt & 0x2) {
            flags |= DWQB_DEF_GIVEN_PRINCIPAL;
            v[DWQB_V_A] = c[4];
            // The record's centroid has the opposite sign and does not know the centring, so it is
            // negated and moved by the same offsets as the nodes. With c[7] = 1 and a centre at 4
            // the result is -5.
            v[DWQB_V_YC] = -c[7] - m_y;
            v[DWQB_V_ZC] = -c[6] - m_z;
            // The record holds the tangent of the angle.
            v[DWQB_V_PHI] = atan(c[8]);
            v[DWQB_V_I1] = c[13];
            v[DWQB_V_I2] = c[18];
            // The signs are set here, plus for the maximum and minus for the minimum, and
            // _Turn_Principal relies on that.
            v[DWQB_V_W1_MAX] = fabs(c[15]);
            v[DWQB_V_W1_MIN] = -fabs(c[14]);
            v[DWQB_V_W2_MAX] = fabs(c[20]);
            v[DWQB_V_W2_MIN] = -fabs(c[19]);
        }
        // The plastic moduli stand at values 16 and 21 of the catalogue record.
        if ((opt & 0x10) && c[16] > 0 && c[21] > 0) {
            v[DWQB_V_WPL_Y] = c[16];
            v[DWQB_V_WPL_Z] = c[21];
            flags |= DWQB_DEF_GIVEN_WPL;
        }
        // A zero counts as not listed and sets no flag; the same holds for the warping value
        // below.
        if ((opt & 0x4) && c[23] > 0) {
            v[DWQB_V_IT] = c[23];
            flags |= DWQB_DEF_GIVEN_IT;
        }
        if ((opt & 0x8) && c[24] > 0) {
            v[DWQB_V_IW] = c[24];
            flags |= DWQB_DEF_GIVEN_IW;
        }
        if (turned) {
            // The record describes the upright profile, so its values are turned here, before the
            // placement of step 12 is applied to them.
            if (flags & DWQB_DEF_GIVEN_PRINCIPAL)
                _Turn_Principal(v);
            if ((flags & DWQB_DEF_GIVEN_WPL) && (!body.placed || angle == 0))
                std::swap(v[DWQB_V_WPL_Y], v[DWQB_V_WPL_Z]);
        }
        def->flags |= flags;
    }
    // User sections bring their own values and solids have already left, so only sections given by
    // dimensions come here. The option bits are translated into the groups to ask for; the flags
    // that come back decide which groups are taken over.
    if (body.count <= 0 && type >= 1 && type <= 98) {
        int asked = 0;
        if (opt & 0x2000)
            asked |= DWQB_DEF_GIVEN_PRINCIPAL;
        if (opt & 0x4000)
            asked |= DWQB_DEF_GIVEN_IT;
        if (opt & 0x8000)
            asked |= DWQB_DEF_GIVEN_IW;
        if (opt & 0x10000)
            asked |= DWQB_DEF_GIVEN_WPL;
        Parametric_Section_Values pv;
        if (asked && Calc_Parametric_Section_Values(type, body.dims, asked, &pv)) {
            const double *q = pv.slot;
            if (pv.flags & 0x2) {
                v[DWQB_V_PL_AXIS_Y] = q[1];
                v[DWQB_V_PL_AXIS_Z] = q[2];
                v[DWQB_V_A] = q[3];
                v[DWQB_V_YC] = q[4];
                v[DWQB_V_ZC] = q[5];
                v[DWQB_V_PHI] = q[7];
                v[DWQB_V_I1] = q[8];
                v[DWQB_V_I2] = q[9];
                v[DWQB_V_W1_MAX] = q[10];
                v[DWQB_V_W1_MIN] = q[11];
                v[DWQB_V_W2_MAX] = q[12];
                v[DWQB_V_W2_MIN] = q[13];
                def->flags |= DWQB_DEF_GIVEN_PRINCIPAL;
                if (turned)
                    _Turn_Principal(v);
            }
            if (pv.flags & 0x10) {
                v[DWQB_V_WPL_Y] = q[14];
                v[DWQB_V_WPL_Z] = q[15];
                def->flags |= DWQB_DEF_GIVEN_WPL;
                if (turned)
                    std::swap(v[DWQB_V_WPL_Y], v[DWQB_V_WPL_Z]);
            }
            if (pv.flags & 0x4) {
                v[DWQB_V_IT] = q[6];
                def->flags |= DWQB_DEF_GIVEN_IT;
            }
            if (pv.flags & 0x8) {
                v[DWQB_V_IW] = q[16];
                def->flags |= DWQB_DEF_GIVEN_IW;
            }
        }
    }
    // 12. Given values follow the placement.
    if (body.placed) {
        // The given values must follow the nodes: the angle, in radians, adds to the principal
        // angle, and the centroid makes the same move. The moments and moduli refer to the
        // principal axes and stay unchanged.
        if (def->flags & DWQB_DEF_GIVEN_PRINCIPAL) {
            v[DWQB_V_PHI] += angle;
            _Rotate(&v[DWQB_V_YC], &v[DWQB_V_ZC], dy, dz, angle);
        }
        if (def->flags & DWQB_DEF_GIVEN_SHEAR_CENTRE)
            _Rotate(&v[DWQB_V_YM], &v[DWQB_V_ZM], dy, dz, angle);
    }
    // 13. The engine's section and the tables.
    int r = Calc_DWQB_Section();
    if (r > 0) {
        T->section_kind = 0;
        return r;
    }
    r = Fill_Check_Stress_Point_Table();
    if (r > 0) {
        T->section_kind = 0;
        return r;
    }
    // The part ends were already written during the numbering in step 8, so the general part table
    // must not be filled over them.
    if (part_table) {
        T->n_parts = def->n_lines;
        T->section_kind = kind;
        return r;
    }
    r = Fill_Check_Part_Table();
    T->section_kind = r < 1 ? kind : 0;
    return r;
}

// The form for a section without placement, which is also the case in which the remembered inputs
// can be used.
int Prepare_Check_Section(const int32_t *request, const char *name, const float *values,
                          int kind, FILE *section_file, FILE *messages) {
    return Build_Check_Section(nullptr, request, name, values, kind, section_file, messages);
}

// A new epoch forgets the remembered inputs; switching off and on within one epoch does not. That
// is sound because a real build in between clears the entry itself.
void Keep_Check_Section_Keys(int on, unsigned epoch) {
    if (epoch != _key_memory.epoch) {
        _key_memory.epoch = epoch;
        _key_memory.valid = 0;
    }
    _key_memory.on = on ? 1 : 0;
}

// Restores the options and forgets the remembered inputs. The stored key and the tables are not
// touched here.
void Reset_Check_Section_Build(void) {
    Check_Section_Value_Options = 0x1E;
    _key_memory = Key_Memory{};
}
