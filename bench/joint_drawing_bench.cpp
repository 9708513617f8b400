// Joint drawing time per call (release build): the elevation of the example column joint
// (HE 300 B column with stiffeners, IPE 300 beam with end plate, two bolt rows) with its
// section view and the detail views under it, into a list stream and its sketch file in a
// temporary folder.                                              target < 5 ms (5000 us)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_timer.h"

#include "drawing/joint_drawing.h"
#include "joint/joint_record.h"
#include "oli/list_file.h"

using bench::Microseconds_Per_Call;
using bench::Report;

namespace {

void Set_Double_T(Profile_Record *p, const char *name, double h, double b, double t_w, double t_f) {
    Init_Profile_Record(p);
    p->kind = PROFILE_KIND_CATALOGUE;
    p->type = 5;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b;
    p->t_fo = p->t_fu = t_f;
    p->rolled = 1;
    p->z_s = h / 2;
    memset(p->name, ' ', sizeof p->name - 1);
    p->name[sizeof p->name - 1] = 0;
    memcpy(p->name, name, strlen(name));
}

} // namespace

int main() {
    bench::Use_Private_Data_Folder();
    static Joint_Record joint;
    Init_Joint(&joint);
    Joint_Geometry *g = &joint.geometry;
    g->kind = JOINT_KIND_BEAM_TO_COLUMN;
    g->sides = JOINT_SIDE_RIGHT;
    Set_Double_T(&g->column.profile, "HE300B", 300, 300, 11, 19);
    Beam_Side_Data *s = &g->side[0];
    Set_Double_T(&s->member.profile, "IPE300", 300, 150, 7.1, 10.7);
    s->member.joint_profile = s->member.profile;
    s->connection_type = CONNECTION_END_PLATE;
    s->end_plate.t = 20;
    s->end_plate.b = 150;
    s->end_plate.l = 330;
    s->h_p_o = s->h_p_u = 15;
    s->top_weld.a = s->bottom_weld.a = 6;
    s->web_weld.a = 4;
    s->e_o = 61;
    s->bolt_rows = 2;
    s->bolts_in_row[0] = s->bolts_in_row[1] = 2;
    s->p[0] = 208;
    s->fastener.size_index = 6;
    s->fastener.grade_index = 6;
    s->e_2 = 40;
    // The column's stiffeners at the beam flanges, as in the example.
    g->column.stiffeners = 1;
    g->column.stiffener.t = 10.7;
    g->column.a_st_f = 6;
    g->column.a_st_w = 4;
    g->column.stiffener_level = 5.35;
    g->column.d_st = 289.3;
    joint.uniform_steel = 1;
    char folder[] = "/tmp/joint_drawing_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::string sketch = std::string(folder) + "/POS10001.SPF";
    Set_Joint_Sketch_File_Name(sketch.c_str());
    strcpy(Current_Position_Text.position_number, "12a");
    strcpy(Current_Position_Text.position_title, "Rahmenecke Achse B");
    FILE *list = bench::Discarding_Stream();
    volatile double sink = 0;
    double us = Microseconds_Per_Call(200, [&](int) {
        const double scale = Draw_Joint_Sketch(&joint, 0, nullptr, 0, 0, list, 1, 1);
        bench::Measured(scale > 0.0, "Draw_Joint_Sketch");
        sink = sink + scale;
    });
    Report("Draw_Joint_Sketch with its sketch file", us, 5000.0);
    double plain = Microseconds_Per_Call(200, [&](int) {
        const double scale = Draw_Joint_Sketch(&joint, 0, nullptr, 0, 0, list, 1, 0);
        bench::Measured(scale > 0.0, "Draw_Joint_Sketch");
        sink = sink + scale;
    });
    Report("Draw_Joint_Sketch without sketch file", plain, 5000.0);
    fclose(list);
    remove(sketch.c_str());
    remove(folder);
    Release_Joint(&joint);
    return bench::Exit_Status();
}
