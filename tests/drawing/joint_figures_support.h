// Joints of the figure tests: the column example (IPE 300 on HE 300 B with a flush end plate
// and stiffeners at the beam flanges) and the splice example (IPE 400 end plates), built
// field by field, and a drawing call that returns the list text.
#pragma once
#include <cstring>
#include <string>

#include "drawing/joint_drawing.h"
#include "joint/joint_record.h"
#include "oli/list_file.h"
#include "tests/support/test_files.h"

namespace figures {

inline bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// The search resumes one character after each hit, so overlapping matches count as well: "aa" is
// found three times in "aaaa".
inline int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

// Builds a doubly symmetric rolled section: one breadth and one thickness serve both flanges, so
// z_s is h / 2. The name is filled with blanks to the full field and terminated before the text is
// copied over its start; name may have at most sizeof p->name - 1 characters.
inline void Set_Double_T(Profile_Record *p, const char *name, double h, double b, double t_w,
                         double t_f, double r) {
    Init_Profile_Record(p);
    p->kind = PROFILE_KIND_CATALOGUE;
    p->type = 5;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b;
    p->t_fo = p->t_fu = t_f;
    p->rolled = 1;
    p->r = r;
    p->z_s = h / 2;
    memset(p->name, ' ', sizeof p->name - 1);
    p->name[sizeof p->name - 1] = 0;
    memcpy(p->name, name, strlen(name));
}

// The plate is 30 longer than the beam is high, shared as 15 above and 15 below, so an IPE 300
// gets l = 330. Fields not listed here keep what the joint had before.
inline void Set_End_Plate_Side(Beam_Side_Data *s, const char *beam, double h, double b, double t_w,
                               double t_f, double r, double t_p, double b_p, double a_f, double a_w,
                               double e_o, double p) {
    Set_Double_T(&s->member.profile, beam, h, b, t_w, t_f, r);
    s->member.joint_profile = s->member.profile;
    s->connection_type = CONNECTION_END_PLATE;
    s->end_plate.t = t_p;
    s->end_plate.b = b_p;
    s->end_plate.l = h + 30;
    s->h_p_o = s->h_p_u = 15;
    s->top_weld.a = s->bottom_weld.a = a_f;
    s->web_weld.a = a_w;
    s->e_1_column = 0;
    s->e_o = e_o;
    s->bolt_rows = 2;
    s->bolts_per_row = 2;
    s->bolts_in_row[0] = s->bolts_in_row[1] = 2;
    s->p[0] = p;
    s->e_2 = 40;
    s->fastener.size_index = 6; // M20
}

class Joint_Fixture {
  public:
    // Zeroing comes before Init_Joint, so a field that neither it nor the builders set starts at
    // zero in each test. The position text is global and is reset, or one left by an earlier test
    // would still be set here.
    Joint_Fixture() {
        memset(&joint, 0, sizeof joint);
        Init_Joint(&joint);
        Current_Position_Text = Position_Text{};
    }
    ~Joint_Fixture() { Release_Joint(&joint); }

    // Stiffeners 10.7 thick at the beam flanges' mid-planes, welds C9 6 and C10 4.
    void Column_Joint() {
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_TO_COLUMN;
        g->sides = JOINT_SIDE_RIGHT;
        Set_Double_T(&g->column.profile, "HE300B", 300, 300, 11, 19, 27);
        Set_End_Plate_Side(&g->side[0], "IPE300", 300, 150, 7.1, 10.7, 15, 20, 150, 6, 4, 61, 208);
        Column_Data *c = &g->column;
        c->stiffeners = 1;
        c->stiffener.t = 10.7;
        c->a_st_f = 6;
        c->a_st_w = 4;
        // Half the flange thickness, 10.7 / 2, puts the stiffener on the flange's mid-plane; d_st
        // is the distance between both mid-planes, 300 - 10.7 = 289.3.
        c->stiffener_level = 5.35;
        c->d_st = 289.3;
        joint.uniform_steel = 1;
        joint.steel.grade = 0;
        g->side[0].fastener.grade_index = 6;
        g->side[0].fastener.preloadable = 1;
    }
    void Beam_Splice() {
        Joint_Geometry *g = &joint.geometry;
        g->kind = JOINT_KIND_BEAM_SPLICE;
        g->sides = JOINT_SIDE_RIGHT;
        Set_End_Plate_Side(&g->side[0], "IPE400", 400, 180, 8.6, 13.5, 21, 20, 240, 7, 5, 70, 260);
        // Must follow Set_End_Plate_Side, which sets e_2 to 40.
        g->side[0].e_2 = 55;
        joint.uniform_steel = 1;
        joint.steel.grade = 2;
        g->side[0].fastener.grade_index = 5;
        g->side[0].fastener.preloadable = 1;
    }
    // Returns the list text and stores the drawing call's own result in *r, so r must not be null.
    std::string Draw(double *r, int selection, double scale, int load_kind = 0, int detail = 1) {
        return test_files::Written([&](FILE *list) {
            *r = Draw_Joint_Sketch(&joint, selection, nullptr, scale, load_kind, list, detail, 0);
        });
    }
    Joint_Record joint;
};

} // namespace figures
