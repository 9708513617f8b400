// Mapping of a catalogue connection onto the general joint model.
#include "frame/joint_mapping.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/memory.h"
#include "fastener/fastener_prepare.h"
#include "joint/joint_check.h"
#include "joint/joint_prepare.h"
#include "material/partial_factors.h"
#include "oli/output_options.h"
#include "profile/profile_defaults.h"
#include "profile/profile_table.h"

namespace {

struct Type_Row {
    const char *name;
    int rows, bolts_per_row;
};

const Type_Row Connection_Types[] = {
    {"IH1.1", 2, 2}, {"IH2.1", 2, 4}, {"IH3.1", 3, 2}, {"IH4.1", 3, 4}};

// Whether two words are the same in any letter case: the catalogue writes its texts in upper
// case, a hand-edited input file may not.
bool _Same_Word_Any_Case(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper((unsigned char)*a) != std::toupper((unsigned char)*b))
            return false;
    return *a == *b;
}

const Type_Row *_Find_Type(const char *type) {
    if (!type)
        return nullptr;
    for (const Type_Row &row : Connection_Types)
        if (_Same_Word_Any_Case(type, row.name))
            return &row;
    return nullptr;
}

// Header, joint steel and the joint's bolt.
void _Map_Header(const Typified_Connection *record, Joint_Record *joint, int size_index,
                 int messages) {
    joint->advanced_settings = 1;
    joint->factors.use_nad = 1;
    double f[9];
    if (Get_Partial_Factors(joint->factors.source, f)) {
        double *to[9] = {
            &joint->factors.gamma_M0,     &joint->factors.gamma_M1, &joint->factors.gamma_M2,
            &joint->factors.gamma_M3,     &joint->factors.gamma_M4, &joint->factors.gamma_M5,
            &joint->factors.gamma_M6_ser, &joint->factors.gamma_M7, &joint->factors.gamma_M3_ser};
        for (int i = 0; i < 9; i++)
            *to[i] = f[i];
    }
    Refresh_Partial_Factors(&joint->factors);
    joint->uniform_steel = 1;

    Init_Steel_Material(&joint->steel);
    joint->steel.grade = record->steel_grade;
    Prepare_Steel_Material(&joint->steel, 0.0, nullptr, messages, nullptr);

    joint->uniform_fastener = 1;
    Fastener *bolt = &joint->fastener;
    bolt->kind = FASTENER_BOLT;
    bolt->size_index = size_index;
    bolt->grade_index = record->bolt_class;
    bolt->hole_type = HOLE_NORMAL;
    bolt->hv = 1;
    bolt->fitted = 0;
    bolt->slip_resistant = 0;
    Prepare_Fastener(bolt, nullptr, messages);
}

// The calculation options: the basic components of the component method and which
// checks run; the switches not set here keep their defaults.
void _Map_Options(Joint_Record *joint) {
    joint->component_set = Default_Component_Set;
    joint->switch_8 = 1; // load cases verified (0 again for resistances only)
    joint->switch_9 = 1;
    joint->switch_11 = 1;
    joint->switch_12 = 1;
    joint->weld_check = 1;
    joint->bolts_shear_bearing = 1;
    joint->partial_forces = 0;
    joint->switch_16 = 1;
    joint->haunch_check = 0;
    joint->stiffener_check = 1;
    joint->buckling_check = 0;
    joint->switch_20 = 0;
    joint->shear_field_check = 0;
    joint->column_web_panel = 1;
    joint->switch_23 = 0;
    joint->weld_component = 0;
    joint->manual_components = 0;
    joint->switch_27 = 1;
}

// The geometry's switches: rows taken individually (every row may carry tension or shear),
// no automatic groups (the components form one group of the rows in tension, which still
// limits the rows), the T-stub and end-plate methods; the others keep their defaults.
void _Map_Geometry_Switches(Joint_Geometry *g) {
    g->all_rows_individually = 1;
    g->tension_bolts_elastic = 0;
    g->automatic_groups = 0;
    g->bolt_arrangement_check = 0;
    g->weld_check = 0;
    g->end_plate_method = 0; // the AIF method for four bolts per row
    g->limit_bolt_resistance = 0;
    g->tstub_welds = 0;
    g->tstub_alternative = 1;
    g->shear_all_rows = 0;
    g->mnv_interaction = 0;
    g->no_block_tearing = 1;
    g->end_plate_shear_check = 0;
}

void _Map_Column(const Typified_Connection *record, Joint_Geometry *g) {
    Column_Data *c = &g->column;
    if (record->kind != JOINT_BEAM_TO_COLUMN) {
        Init_Profile_HE280A(&c->profile);
        return;
    }
    Copy_Profile_Record(&record->column, &c->profile);
    c->stiffeners = record->column_stiffeners;
    c->stiffener.t = c->stiffener.b = c->stiffener.l = 0.0;
    c->a_st_f = record->entry.a_f;
    c->a_st_w = record->entry.a_w;
    if (c->stiffeners) {
        const Profile_Record *beam = &g->side[0].member.profile;
        const Profile_Record *column = &c->profile;
        c->stiffener.t = beam->t_fu;
        c->stiffener.b = std::max((column->b_fu - column->t_w) / 2.0 - 2.0 * record->entry.a_f,
                                  (beam->b_fu - column->t_w) / 2.0);
    }
}

// Beam side: welds, end plate and the bolt pattern of the type.
void _Map_Beam_Side(const Typified_Connection *record, Beam_Side_Data *s, const Type_Row *type) {
    const Catalogue_Entry &e = record->entry;
    Weld *welds[3] = {&s->top_weld, &s->web_weld, &s->bottom_weld};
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

    s->bolts_per_row = type->bolts_per_row;
    s->bolt_rows = type->rows;
    s->e_2 = e.e_2;
    s->w_2 = e.p_2;
    s->e_1_column = 0.0;
    s->e_o = e.e_1;
    s->p[0] = e.p_11;
    s->p[1] = e.p_12;
    for (int i = 0; i < s->bolt_rows; i++) {
        s->bolts_in_row[i] = s->bolts_per_row;
        s->bolt_kind[i] = 1;
    }
    // The first row in the plate's projection forms a group of its own at the top.
    const int first_in_projection = e.u_1 > e.e_1 ? 2 : 1;
    s->tension_rows_top = first_in_projection;
    s->shear_rows_bottom = first_in_projection;
}

// The beam side turned upside down. The pitches and rows are reversed within the rows
// the type has: slots beyond them would bring a zero pitch to the front.
void _Mirror_Beam_Side(Beam_Side_Data *s) {
    Profile_Record *p = &s->member.profile;
    std::swap(p->b_fo, p->b_fu);
    std::swap(p->t_fo, p->t_fu);
    std::swap(p->a_o, p->a_u);
    Prepare_Member_Data(s, 0, 0, nullptr, nullptr, 0, 0);

    std::swap(s->h_p_o, s->h_p_u);
    std::swap(s->e_o, s->e_u);
    const int n = std::clamp(s->bolt_rows, 0, (int)JOINT_MAX_BOLT_ROWS);
    if (n > 1)
        std::reverse(s->p, s->p + n - 1);
    std::reverse(s->bolts_in_row, s->bolts_in_row + n);
    std::reverse(s->bolt_kind, s->bolt_kind + n);
    std::swap(s->tension_rows_top, s->tension_rows_bottom);
    std::swap(s->shear_rows_top, s->shear_rows_bottom);
    std::swap(s->top_weld.a, s->bottom_weld.a);
}

} // namespace

int Get_Connection_Type_Rows(const char *type) {
    const Type_Row *row = _Find_Type(type);
    return row ? row->rows : -1;
}

int Get_Connection_Type_Bolts_Per_Row(const char *type) {
    const Type_Row *row = _Find_Type(type);
    return row ? row->bolts_per_row : -1;
}

bool Is_Four_Bolt_Column_Joint(const Typified_Connection *record) {
    return record && record->kind == JOINT_BEAM_TO_COLUMN &&
           Get_Connection_Type_Bolts_Per_Row(record->entry.connection_type) == 4;
}

int Get_Connection_Bolt_Size_Index(const char *size) {
    static const char *const Sizes[] = {"M16", "M20", "M22", "M24", "M27", "M30"};
    if (!size)
        return -1;
    for (int i = 0; i < 6; i++)
        if (_Same_Word_Any_Case(size, Sizes[i]))
            return 5 + i;
    return -1;
}

bool Same_Connection_Word(const char *a, const char *b) {
    return a && b && _Same_Word_Any_Case(a, b);
}

void Get_Computed_Connection(const Typified_Connection *record, const Joint_Record *joint,
                             Catalogue_Entry *computed) {
    *computed = record->entry;
    const Beam_Side_Data &s = joint->geometry.side[0];
    const int n = std::clamp(s.bolt_rows, 0, (int)JOINT_MAX_BOLT_ROWS);
    // Upside down the pitches run the other way and the edges change places.
    const bool m = record->mirrored != 0;
    computed->t_p = s.end_plate.t;
    computed->b_p = s.end_plate.b;
    computed->h_p = s.end_plate.l;
    computed->e_1 = m ? s.e_u : s.e_o;
    computed->e_1n = m ? s.e_o : s.e_u;
    computed->p_11 = n > 1 ? s.p[m ? n - 2 : 0] : 0.0;
    computed->p_12 = n > 2 ? s.p[m ? n - 3 : 1] : 0.0;
    computed->u_1 = m ? s.h_p_u : s.h_p_o;
    computed->u_1n = m ? s.h_p_o : s.h_p_u;
    computed->w = s.inner_gauge;
    computed->p_2 = s.bolts_per_row == 4 ? s.w_2 : 0.0;
    computed->e_2 = s.e_2;
    computed->a_w = s.web_weld.a;
    computed->a_f = s.top_weld.a;
}

// A joint that is not mapped, or fails its data check, computes nothing: the load table of
// an earlier mapping goes with it, so that nothing takes its combinations for this one's.
static int _Failed(Joint_Record *joint) {
    Load_Table *loads = &joint->loads;
    Mem_Free(__FILE__, __LINE__, "joint loads", loads->face_loads_system);
    Mem_Free(__FILE__, __LINE__, "joint loads", loads->node_loads);
    Mem_Free(__FILE__, __LINE__, "joint loads", loads->face_loads_ec3);
    loads->face_loads_system = loads->node_loads = loads->face_loads_ec3 = nullptr;
    loads->count = 0;
    return 1;
}

int Map_Connection_To_Joint(const Typified_Connection *record, Joint_Record *joint, int messages) {
    if (!joint)
        return 1;
    Init_Joint(joint);
    if (!record || record->entry.id == 0)
        return _Failed(joint);
    // A type or size outside the tables would map a negative row count, or leave the
    // default bolt's dimensions under another name: such a joint is not mapped at all.
    const Type_Row *type = _Find_Type(record->entry.connection_type);
    const int size_index = Get_Connection_Bolt_Size_Index(record->entry.bolt_size);
    if (!type || size_index < 0)
        return _Failed(joint);

    _Map_Header(record, joint, size_index, messages);
    _Map_Options(joint);

    Joint_Geometry *g = &joint->geometry;
    Init_Joint_Geometry_If_Given(g);
    _Map_Geometry_Switches(g);
    g->kind =
        record->kind == JOINT_BEAM_TO_COLUMN ? JOINT_KIND_BEAM_TO_COLUMN : JOINT_KIND_BEAM_SPLICE;
    g->sides = JOINT_SIDE_RIGHT;
    Beam_Side_Data *s = &g->side[0];
    s->connection_type = CONNECTION_END_PLATE;

    char name[sizeof record->entry.profile_name];
    snprintf(name, sizeof name, "%s", record->entry.profile_name);
    Normalize_Profile_Name(name);
    s->member.profile.material.grade = record->steel_grade;
    // A beam that an unreadable profile table could not give fails the data check for want of
    // its values; the caller names the table instead of the check's findings.
    const bool unread =
        Set_Profile_From_Name(&s->member.profile, name) != 0 && *Get_Profile_Table_Failure();

    _Map_Column(record, g);
    _Map_Beam_Side(record, s, type);

    Prepare_Joint_Materials(joint);
    int result = Check_Joint_Data(g, 0, nullptr, 0, unread ? 0 : messages);
    if (record->mirrored) {
        _Mirror_Beam_Side(s);
        result = Check_Joint_Data(g, 0, nullptr, 0, 0);
    }
    Copy_Output_Options(&record->options, &joint->options);
    if (result != 0)
        _Failed(joint);
    return result;
}
