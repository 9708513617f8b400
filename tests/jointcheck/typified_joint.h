// Test support of the joint check driver: the joint record of a typified end-plate connection
// built from a catalogue entry as the computation of a position builds it (options, steel,
// bolts, beam, column, welds, end plate, bolt pattern), and the fixtures' joint texts.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "fastener/fastener_prepare.h"
#include "frame/catalogue.h"
#include "joint/joint_check.h"
#include "joint/joint_prepare.h"
#include "joint/joint_record.h"
#include "joint/joint_text.h"
#include "joint/load_table.h"
#include "material/partial_factors.h"
#include "material/steel_material.h"
#include "profile/profile_defaults.h"
#include "profile/profile_record.h"
#include "tests/support/test_files.h"

namespace driver_test {

// Catalogue entries of the fixtures (values of the shipped catalogue).
inline Catalogue_Entry Entry(int id, const char *profile, const char *type, const char *bolt,
                             const double v[14]) {
    // Zeroing first leaves every field that the parameters do not cover at zero; snprintf with the
    // field's size cuts an overlong name and still terminates it.
    Catalogue_Entry e = {};
    e.id = id;
    snprintf(e.profile_name, sizeof e.profile_name, "%s", profile);
    snprintf(e.connection_type, sizeof e.connection_type, "%s", type);
    snprintf(e.bolt_size, sizeof e.bolt_size, "%s", bolt);
    // The order of this list is the contract for v: each value lands in the field at its own
    // position. For entry 9, v[3] = 61 becomes e_1, v[4] = 208 becomes p_11 and v[7] = 15 becomes
    // u_1. Reordering the list means reordering the numbers of every entry.
    double *fields[] = {&e.t_p, &e.b_p, &e.h_p, &e.e_1, &e.p_11, &e.p_12, &e.e_1n,
                        &e.u_1, &e.u_1n, &e.w, &e.p_2, &e.e_2, &e.a_w, &e.a_f};
    for (int i = 0; i < 14; i++)
        *fields[i] = v[i];
    return e;
}

// 9: IPE300 IH1.1 M20; 433: IPE300 IH3.1 M20; 11: IPE300 IH2.1 M16.
inline Catalogue_Entry Entry_9() {
    const double v[14] = {20, 150, 330, 61, 208, 0, 61, 15, 15, 80, 0, 35, 4, 6};
    return Entry(9, "IPE300", "IH1.1", "M20", v);
}
inline Catalogue_Entry Entry_433() {
    // Heights add up over the rows: 30 + 81 + 208 + 61 = 380 = h_p. With two rows p_12 is 0, as in
    // entry 9: 61 + 208 + 61 = 330.
    const double v[14] = {20, 150, 380, 30, 81, 208, 61, 65, 15, 80, 0, 35, 4, 6};
    return Entry(433, "IPE300", "IH3.1", "M20", v);
}
inline Catalogue_Entry Entry_11() {
    // Four bolts per row, so p_2 is not zero and the width adds up as w + 2 p_2 + 2 e_2 = 60 + 90
    // + 50 = 200 = b_p.
    const double v[14] = {15, 200, 330, 56, 218, 0, 56, 15, 15, 60, 45, 25, 4, 6};
    return Entry(11, "IPE300", "IH2.1", "M16", v);
}

inline int Bolt_Size_Index(const char *size) {
    const struct {
        const char *name;
        int index;
    } sizes[] = {{"M16", 5}, {"M20", 6}, {"M22", 7}, {"M24", 8}, {"M27", 9}, {"M30", 10}};
    for (const auto &s : sizes)
        if (strcmp(size, s.name) == 0)
            return s.index;
    // The comparison is exact, so a size missing from the table, such as "M12", gives -1.
    return -1;
}

// The joint of a typified connection: kind 0 beam-to-column (column HE300B), 1 beam splice.
// steel: EC grade index; bolt_class: strength-class index. Loads are left to the caller.
inline void Build_Typified_Joint(Joint_Record *r, const Catalogue_Entry &e, int kind, int steel,
                                 int bolt_class, int stiffeners) {
    // Initialisation has to come first because everything below overwrites single fields of the
    // record; loads and options set before this call do not belong to the joint being built.
    Init_Joint(r);
    r->advanced_settings = 1;
    r->factors.use_nad = 1;
    Refresh_Partial_Factors(&r->factors);
    r->uniform_steel = 1;
    Init_Steel_Material(&r->steel);
    r->steel.grade = steel;
    Prepare_Steel_Material(&r->steel, 0.0, nullptr, 1, nullptr);

    r->uniform_fastener = 1;
    Fastener *f = &r->fastener;
    f->kind = 0;
    f->size_index = Bolt_Size_Index(e.bolt_size);
    f->grade_index = bolt_class;
    f->hole_type = 0;
    f->hv = 1;
    f->fitted = 0;
    f->slip_resistant = 0;
    Prepare_Fastener(f, nullptr, 1);

    // The option words of a typified connection's computation.
    r->component_set = 0xC0EFF;
    // Callers that need another setting change it after the build, as Build_IH11_Resistances does
    // with switch_8.
    r->switch_8 = r->switch_9 = r->switch_11 = r->switch_12 = r->weld_check = 1;
    r->bolts_shear_bearing = r->switch_16 = r->stiffener_check = r->column_web_panel = 1;
    r->switch_27 = 1;
    r->partial_forces = r->haunch_check = r->buckling_check = r->switch_20 = 0;
    r->shear_field_check = r->switch_23 = r->weld_component = r->manual_components = 0;

    Joint_Geometry *g = &r->geometry;
    Init_Joint_Geometry_If_Given(g);
    g->kind = kind;
    g->sides = 0;
    Beam_Side_Data *s = &g->side[0];
    // Normalising works in place, so it gets a local copy and the const catalogue entry stays as
    // it is.
    char name[40];
    snprintf(name, sizeof name, "%s", e.profile_name);
    Normalize_Profile_Name(name);
    s->member.profile.material.grade = steel;
    Set_Profile_From_Name(&s->member.profile, name);

    // A splice has no column to design, yet the column profile is still filled with a valid
    // section; the stiffeners argument is not read in this branch.
    if (kind == JOINT_KIND_BEAM_SPLICE) {
        Init_Profile_HE280A(&g->column.profile);
    } else {
        Set_Profile_From_Name(&g->column.profile, "HE300B");
        g->column.stiffeners = stiffeners;
        g->column.stiffener.t = g->column.stiffener.b = g->column.stiffener.l = 0.0;
        g->column.a_st_f = e.a_f;
        g->column.a_st_w = e.a_w;
        if (stiffeners) {
            const Profile_Record &c = g->column.profile;
            const Profile_Record &b = s->member.profile;
            g->column.stiffener.t = b.t_fu;
            // Stiffener width is the larger of two outstands: the column flange's less two weld
            // throats, and the beam flange's. For HE300B with IPE300 and a_f = 6: (300 - 11)/2 -
            // 12 = 132.5 against (150 - 11)/2 = 69.5, so 132.5 mm.
            const double w1 = (c.b_fu - c.t_w) / 2.0 - 2.0 * e.a_f;
            const double w2 = (b.b_fu - c.t_w) / 2.0;
            g->column.stiffener.b = w1 > w2 ? w1 : w2;
        }
    }

    s->connection_type = CONNECTION_END_PLATE;
    Weld *welds[3] = {&s->top_weld, &s->web_weld, &s->bottom_weld};
    // Same order as the welds above: both flanges take a_f, the web between them a_w.
    const double throats[3] = {e.a_f, e.a_w, e.a_f};
    for (int i = 0; i < 3; i++) {
        welds[i]->kind = 0;
        welds[i]->a = throats[i];
    }
    s->side_value_5 = 0.0;
    s->end_plate.t = e.t_p;
    s->end_plate.b = e.b_p;
    s->h_p_o = e.u_1;
    s->h_p_u = e.u_1n;

    // The third character of the type sets the bolt pattern: IH1.1 gives 2 rows of 2, IH2.1 2 rows
    // of 4, IH3.1 3 rows of 2. A digit other than 1 or 2 means 3 rows.
    const char digit = e.connection_type[2];
    const int rows = digit == '1' || digit == '2' ? 2 : 3;
    const int per_row = digit == '2' || digit == '4' ? 4 : 2;
    s->bolts_per_row = per_row;
    s->bolt_rows = rows;
    s->e_2 = e.e_2;
    s->w_2 = e.p_2;
    s->e_1_column = 0.0;
    s->e_o = e.e_1;
    s->p[0] = e.p_11;
    s->p[1] = e.p_12;
    for (int i = 0; i < rows; i++) {
        s->bolts_in_row[i] = per_row;
        s->bolt_kind[i] = 1;
    }
    // A projection larger than the first edge distance puts a row above the beam flange, which
    // adds a second tension row. Entry 433: 65 > 30 gives 2; entry 9: 15 < 61 gives 1.
    const int in_projection = e.u_1 > e.e_1 ? 2 : 1;
    s->tension_rows_top = in_projection;
    s->shear_rows_bottom = in_projection;

    g->all_rows_individually = 1;
    g->tension_bolts_elastic = 0;
    g->automatic_groups = 0;
    g->bolt_arrangement_check = 0;
    // Separate from the record's own weld_check, which was set to 1 above.
    g->weld_check = 0;
    g->end_plate_method = 0;
    g->limit_bolt_resistance = 0;
    g->tstub_welds = 0;
    g->tstub_alternative = 1;
    g->shear_all_rows = 0;
    g->mnv_interaction = 0;
    g->no_block_tearing = 1;
    g->end_plate_shear_check = 0;

    // These two run last because they work on the finished geometry and materials; a field changed
    // after the build has not passed through them.
    Prepare_Joint_Materials(r);
    Check_Joint_Data(g, 0, nullptr, 0, 0);
}

// Combinations at the connection face (EN 1993-1-8 signs) of beam 1: name, N, M (Nmm), V (N).
struct Combination {
    // Initialisers rely on the order N, M, V: {50e3, 60e6, 30e3} is 50 kN, 60 kNm and 30 kN.
    const char *name;
    double N, M, V;
};

inline void Set_Combinations(Joint_Record *r, int kind, const Combination *c, int count) {
    // Resizing precedes the array lookup, since pointers read earlier could be stale afterwards.
    Resize_Load_Table(&r->loads, count, kind);
    Load_Record *arrays[] = {r->loads.face_loads_system, r->loads.node_loads,
                             r->loads.face_loads_ec3};
    // Any kind other than node or EC3 face falls to the system-axes array.
    Load_Record *loads = arrays[kind == LOAD_KIND_NODE ? 1 : kind == LOAD_KIND_FACE_EC3 ? 2 : 0];
    for (int i = 0; i < count; i++) {
        snprintf(loads[i].name, sizeof loads[i].name, "%s", c[i].name);
        loads[i].values[N_b1] = c[i].N;
        loads[i].values[M_b1] = c[i].M;
        loads[i].values[V_b1] = c[i].V;
    }
}

// The three combinations of the example position (connection face, system axes).
inline const Combination Example_Combinations[3] = {
    {"LK 1 Eigengewicht + Schnee", 0.0, -85.4e6, 71.2e3},
    {"LK 2 Eigengewicht + Wind", 0.0, -62.0e6, 48.9e3},
    {"LK 3 Schnee + Wind", 0.0, -97.5e6, 80.3e3},
};

// The fixture joints, as the joint texts in the test data hold them.
inline void Build_IH11(Joint_Record *r) {
    Build_Typified_Joint(r, Entry_9(), JOINT_KIND_BEAM_TO_COLUMN, 0, 6, 1);
    // Combinations and options follow the build, which starts by initialising the whole record.
    Set_Combinations(r, LOAD_KIND_FACE_SYSTEM, Example_Combinations, 3);
    r->options.result_detail = 2;
}

inline void Build_IH31(Joint_Record *r) {
    Build_Typified_Joint(r, Entry_433(), JOINT_KIND_BEAM_TO_COLUMN, 0, 6, 0);
    // Moments of opposite sign load the end plate in both directions.
    const Combination c[2] = {{"Biegung", 0.0, 60e6, 50e3}, {"Gegenbiegung", 0.0, -40e6, 30e3}};
    Set_Combinations(r, LOAD_KIND_FACE_EC3, c, 2);
    r->options.result_detail = 1;
}

inline void Build_IH21_Splice(Joint_Record *r) {
    Build_Typified_Joint(r, Entry_11(), JOINT_KIND_BEAM_SPLICE, 2, 5, 0);
    const Combination c[2] = {{"Biegung", 0.0, 80e6, 40e3}, {"Biegung mit Druck", 50e3, 60e6, 30e3}};
    Set_Combinations(r, LOAD_KIND_FACE_EC3, c, 2);
    r->options.result_detail = 1;
}

// Resistances only: two fixed combinations of +-10000 Nmm and 10 N, load cases not verified.
inline void Build_IH11_Resistances(Joint_Record *r) {
    Build_Typified_Joint(r, Entry_9(), JOINT_KIND_BEAM_TO_COLUMN, 0, 6, 0);
    const Combination c[2] = {{"pos. Biegemoment", 0.0, 10000.0, 10.0},
                              {"neg. Biegemoment", 0.0, -10000.0, 10.0}};
    Set_Combinations(r, LOAD_KIND_FACE_EC3, c, 2);
    // Has to follow the build, which sets this switch to 1.
    r->switch_8 = 0;
    r->options.print_design_values = 0;
    r->options.result_detail = 1;
}

inline std::string Joint_Text(Joint_Record *r) {
    return test_files::Written([&](FILE *f) { Write_Joint_Record(f, r); });
}

// Reads a fixture of the test data into a fresh record; 0 on success.
inline int Read_Fixture(const char *file, Joint_Record *r) {
    Init_Joint(r);
    const std::string text = test_files::Read_File(std::string(STAHL_TEST_DATA) + "/" + file);
    // An empty text ends here with the record initialised but unread; otherwise the reader's own
    // return code is passed on.
    if (text.empty())
        return 1;
    test_files::Text_Stream stream(text);
    return Read_Joint_Record(stream.file, r);
}

} // namespace driver_test
