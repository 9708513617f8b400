// Small joint records for the tests of the forces at the cut, the side preparation, the
// design forces and the flange forces: a column HE 300 (h 300, z_s 150, so e1 = 150 mm) and
// a beam of 300 mm with 20 mm flanges (z = 280 mm, 140 mm from the centroid to each flange
// centre). Section values are set by hand, so no catalogue is needed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "joint/joint_record.h"
#include "joint/load_case_result.h"
#include "jointcheck/calc_model.h"
#include "oli/paragraph.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_files.h"

namespace force_fixture {

inline void Set_Profile(Profile_Record *p, double h, double b, double t_w, double t_f) {
    p->type = 4;
    p->rolled = 1;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = t_w;
    p->t_fo = p->t_fu = t_f;
    p->z_s = h / 2.0;
    p->A = 2.0 * b * t_f + (h - 2.0 * t_f) * t_w;
    p->I_y =
        b * h * h * h / 12.0 - (b - t_w) * (h - 2 * t_f) * (h - 2 * t_f) * (h - 2 * t_f) / 12.0;
    p->material.fy = 235.0;
    p->material.fu = 360.0;
    p->material.E = 210000.0;
}

// Owns a joint record with its load table and results array, and a work record per load case
// for the steps that compute one case.
struct Joint {
    std::unique_ptr<Joint_Record> record{new Joint_Record()};
    Joint() {
        Init_Joint(record.get());
        Joint_Geometry *g = &record->geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        Set_Profile(&g->column.profile, 300.0, 300.0, 11.0, 19.0);
        g->column.d_st = 250.0;
        g->column.stiffener_level = 25.0;
        record->factors.gamma_M0 = 1.0;
        for (Beam_Side_Data &s : g->side) {
            s.connection_type = CONNECTION_WELDED;
            Set_Profile(&s.member.profile, 300.0, 150.0, 10.0, 20.0);
            s.member.joint_profile = s.member.profile;
        }
        Loads(LOAD_KIND_FACE_EC3, 1);
    }
    ~Joint() {
        Free_Load_Case_Results(record.get());
        Release_Joint(record.get());
    }
    Joint_Record *operator->() { return record.get(); }
    Joint_Record *get() { return record.get(); }
    Beam_Side_Data &Side(int s) { return record->geometry.side[s]; }
    Load_Case_Result *Work() { return work.data(); }
    Side_Result &Result(int lc, int s) { return work[lc].side[s]; }

    // count combinations of the given kind, all zero, a fresh results array and zeroed work
    // records.
    void Loads(int kind, int count) {
        Resize_Load_Table(&record->loads, count, kind);
        Renew_Load_Case_Results(record.get());
        work.assign((size_t)record->loads.count, Load_Case_Result{});
    }
    std::vector<Load_Case_Result> work;
    // The twelve forces of combination lc in the array of the table's kind (kN, kNm).
    void Set(int lc, int index, double value_kN) {
        Load_Table *t = &record->loads;
        Load_Record *a = t->kind == LOAD_KIND_NODE       ? t->node_loads
                         : t->kind == LOAD_KIND_FACE_EC3 ? t->face_loads_ec3
                                                         : t->face_loads_system;
        const bool moment = index % 3 == 1;
        a[lc].values[index] = value_kN * (moment ? 1e6 : 1e3);
    }
    // An end plate on side s: rows with the given pitches, 15 mm plate, 2 bolts per row.
    void End_Plate(int s, int rows, double e_o, double pitch, double h_po, double h_pu) {
        Beam_Side_Data &b = Side(s);
        b.connection_type = CONNECTION_END_PLATE;
        b.end_plate.t = 15.0;
        b.bolts_per_row = 2;
        b.bolt_rows = rows;
        b.e_o = e_o;
        b.h_p_o = h_po;
        b.h_p_u = h_pu;
        for (int i = 0; i < rows; i++) {
            b.p[i] = i + 1 < rows ? pitch : 0.0;
            b.bolts_in_row[i] = 2;
        }
        b.e_u = b.member.joint_profile.h + h_po + h_pu - e_o - pitch * (rows - 1);
        b.tension_rows_top = b.tension_rows_bottom = rows;
        b.shear_rows_top = b.shear_rows_bottom = 1;
    }
};

// Everything a step writes into a memory list, in the list writer's layout.
template <typename Fn> std::string Listing(Fn write) {
    return test_files::Written([&](FILE *f) {
        write(f);
        Close_Oli_Paragraph(f);
    });
}

} // namespace force_fixture
