#include "joint/joint_check.h"

#include <cmath>
#include <cstring>

#include "component/component_frame.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "profile/profile_prepare.h"
#include "widgets/message.h"

namespace {

// One run of the check: where findings go and what was found.
struct Check_Run {
    FILE *list;
    int detail;
    int messages;
    int result;
};

void _Clamp(double *value, double low, double high) {
    if (*value < low)
        *value = low;
    if (*value > high)
        *value = high;
}

bool _Side_Used(const Joint_Geometry *g, int i) {
    return !((i == 0 && g->sides == JOINT_SIDE_LEFT) || (i == 1 && g->sides == JOINT_SIDE_RIGHT));
}

// Stiffener plates thinner than 2.5 mm count as an input slip: no stiffeners.
void _Beam_Stiffener_Rule(Beam_Side_Data *s) {
    if (s->connection_type <= CONNECTION_FLANGE_CLEATS && Is_Between_Limits(s->member.stiffener.t))
        s->member.stiffeners = 0;
}

void _Intermediate_Stiffener_Rule(const Joint_Geometry *g, Beam_Side_Data *s) {
    if (!(g->column.stiffeners != 0 && g->column.web_plates == 0 && g->sides <= 1))
        s->intermediate_stiffeners = 0;
}

void _Normalize_By_Kind(Joint_Geometry *g, int model) {
    if (g->group_reference == 1)
        g->group_reference = 2;
    switch (g->kind) {
    case JOINT_KIND_BEAM_SPLICE: {
        Beam_Side_Data *s = &g->side[0];
        g->sides = JOINT_SIDE_RIGHT;
        s->member.end_plate_splice = 0;
        _Clamp(&s->member.alpha_b, -70.0, 70.0);
        s->rib = 0;
        if (s->connection_type == CONNECTION_FLANGE_CLEATS)
            s->connection_type = CONNECTION_END_PLATE;
        if (s->connection_type == CONNECTION_COVER_PLATES) {
            s->member.web_plates = 0;
            s->member.stiffeners = 0;
            s->member.alpha_v = 0.0;
            s->member.alpha_b = 0.0;
            g->intermediate_plate.t = 0.0;
        }
        if (s->connection_type == CONNECTION_END_PLATE)
            g->intermediate_plate.t = 0.0;
        _Beam_Stiffener_Rule(s);
        s->beta_j = 0.0;
        break;
    }
    case JOINT_KIND_BEAM_TO_COLUMN:
        if (g->column.stiffeners > 1)
            g->column.stiffeners = 1;
        for (int i = 0; i < 2; i++) {
            if (!_Side_Used(g, i))
                continue;
            Beam_Side_Data *s = &g->side[i];
            s->member.end_plate_splice = 0;
            _Clamp(&s->member.alpha_b, -70.0, 70.0);
            s->thermal_layer = 0;
            if (s->connection_type == CONNECTION_END_PLATE && g->t_pz < 0.1)
                g->head_plate_effective = 0;
            _Beam_Stiffener_Rule(s);
            _Intermediate_Stiffener_Rule(g, s);
        }
        g->intermediate_plate.t = 0.0;
        break;
    case JOINT_KIND_FRAME_CORNER: {
        if (g->sides == JOINT_SIDE_BOTH)
            g->sides = JOINT_SIDE_RIGHT;
        if (g->corner_variant < 1)
            g->corner_variant = 1;
        if (g->corner_variant > 3)
            g->corner_variant = 3;
        if (g->column.stiffeners > 0) {
            g->column.stiffener.l = 0.0;
            if (model && g->corner_variant == 1)
                g->column.stiffener_level_mode = 1;
        }
        const int used = g->sides == JOINT_SIDE_LEFT ? 1 : 0;
        Beam_Side_Data *s = &g->side[used];
        s->bolts_per_row = 2;
        s->thermal_layer = 0;
        if (s->connection_type > CONNECTION_END_PLATE)
            s->connection_type = CONNECTION_END_PLATE;
        if (s->connection_type == CONNECTION_END_PLATE)
            s->member.end_plate_splice = 0;
        if (g->corner_variant == 2) {
            _Clamp(&s->member.alpha_b, 0.0, 70.0);
            if (s->connection_type == CONNECTION_WELDED)
                s->member.alpha_v = s->member.alpha_b;
            g->head_plate_effective = 0;
            g->intermediate_plate.t = 0.0;
        } else if (g->corner_variant == 3) {
            _Clamp(&s->member.alpha_b, 0.0, 70.0);
            s->member.alpha_v = s->member.alpha_b;
            g->head_plate_effective = 0;
            if (s->connection_type == CONNECTION_WELDED) {
                s->weld_sides = 2;
                if (g->intermediate_plate.t < 0.1)
                    g->intermediate_plate.t = s->member.profile.t_w;
            } else {
                g->intermediate_plate.t = 0.0;
            }
        } else {
            if (!(g->t_pz > 0.1 && s->connection_type == CONNECTION_END_PLATE))
                g->head_plate_effective = 0;
            g->intermediate_plate.t = 0.0;
        }
        _Beam_Stiffener_Rule(s);
        _Intermediate_Stiffener_Rule(g, s);
        s->beta_j = 0.0;
        Copy_Beam_Side_Data(s, &g->side[1 - used]);
        break;
    }
    case JOINT_KIND_CORNER_HEAD:
        if (g->corner_variant >= 3)
            g->corner_variant = 1;
        g->sides = g->corner_variant == 1 ? JOINT_SIDE_BOTH : JOINT_SIDE_RIGHT;
        for (int i = 0; i < 2; i++) {
            if (!_Side_Used(g, i))
                continue;
            Beam_Side_Data *s = &g->side[i];
            s->bolts_per_row = 2;
            s->thermal_layer = 0;
            if (s->connection_type == CONNECTION_FLANGE_CLEATS)
                s->connection_type = CONNECTION_END_PLATE;
            s->member.end_plate_splice = 0;
            if (g->corner_variant == 2) {
                _Clamp(&s->member.alpha_b, -70.0, 70.0);
                if (std::fabs(s->member.alpha_b) > 0.001)
                    s->member.alpha_v = s->member.alpha_b;
                else
                    s->member.double_sided_haunch = 1;
            }
            if (!(g->corner_variant == 1 && g->t_pz > 0.1 &&
                  s->connection_type == CONNECTION_END_PLATE))
                g->head_plate_effective = 0;
            _Beam_Stiffener_Rule(s);
            _Intermediate_Stiffener_Rule(g, s);
            s->beta_j = 0.0;
        }
        if (g->corner_variant == 2)
            g->t_pz = 0.0;
        g->intermediate_plate.t = 0.0;
        break;
    default:
        break;
    }
    if (g->kind != JOINT_KIND_BEAM_SPLICE && g->column.web_plates > 0 && g->column.stiffeners == 2)
        g->column.stiffeners = 1;
}

void _Heading(Check_Run *run) {
    if (run->list && run->detail > 0)
        Write_Oli_Text(run->list, "%s╬HDatencheck\n", Oli_Line_Prefix);
}

void _Ok_Line(Check_Run *run) {
    if (run->list && run->detail > 0)
        Write_Oli_Text(run->list, "%s%s\n", Oli_Line_Prefix, Get_Ok_Mark());
}

const char *_Group_Name(int group) {
    switch (group) {
    case 4:
        return "Doppel-T-Profile";
    case 3:
        return "L-Profile";
    case 1:
        return "Flachstähle";
    default:
        return "";
    }
}

// The bolt-row count bounds every row loop of a side.
bool _Rows_Checked(Check_Run *run, const Beam_Side_Data *s) {
    if (s->bolt_rows >= 0 && s->bolt_rows <= JOINT_MAX_BOLT_ROWS)
        return true;
    if (run->list)
        Write_Oli_Text(run->list, "%sAnzahl der Schraubenreihen %d unzulässig (0 bis 20)!%s\n",
                       Oli_Line_Prefix, s->bolt_rows, Get_Red_Exclamation_Mark());
    if (run->messages)
        Show_Box_Message("%s", "Anzahl der Schraubenreihen unzulässig!");
    run->result = 1;
    return false;
}

const int Double_T_Groups[] = {4, -1};
const int Splice_Beam_Groups[] = {4, 1, -1};
const int Angle_Groups[] = {3, -1};

void _Check_Profile(Check_Run *run, Profile_Record *p, const int *groups, const char *label) {
    if (_Check_Profile_Type_Allowed(p, groups, run->list, run->messages, label) != 0)
        run->result = 1;
}

} // namespace

int _Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                                int messages, const char *prefix) {
    for (const int *g = groups; *g >= 0; g++) {
        if (Is_Profile_Type_In_Group(*g, profile->type)) {
            Prepare_Profile(profile, nullptr, 0, "");
            return 0;
        }
    }
    if (list || messages) {
        char notice[160];
        std::snprintf(notice, sizeof notice, "%sEs sind nur ", prefix ? prefix : "");
        for (const int *g = groups; *g >= 0; g++)
            std::strncat(notice, _Group_Name(*g), sizeof notice - std::strlen(notice) - 1);
        std::strncat(notice, " zugelassen!", sizeof notice - std::strlen(notice) - 1);
        if (list)
            Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, notice);
        if (!list || messages)
            Show_Box_Message("%s", notice);
    }
    return 1;
}

int Check_Profile_Type_Allowed(Profile_Record *profile, const int *groups, FILE *list,
                               int messages, const char *prefix) {
    if (!profile || !groups || groups[0] < 0)
        return 0;
    return _Check_Profile_Type_Allowed(profile, groups, list, messages, prefix);
}

int Check_Joint_Data(Joint_Geometry *g, int model, FILE *list, int detail, int messages) {
    if (!g)
        return 0;
    Check_Run run = {list, detail, messages, 0};
    _Normalize_By_Kind(g, model);
    const bool cover = g->kind == JOINT_KIND_BEAM_SPLICE &&
                       g->side[0].connection_type == CONNECTION_COVER_PLATES;
    const bool column = g->kind != JOINT_KIND_BEAM_SPLICE;
    if (g->sides < 2)
        g->side_offset = 0.0;
    _Heading(&run);
    if (cover) {
        _Check_Profile(&run, &g->side[0].member.profile, Splice_Beam_Groups, "Trägerprofil: ");
        _Check_Profile(&run, &g->side[1].member.profile, Splice_Beam_Groups,
                       "Trägerprofil rechts: ");
    } else if (column) {
        _Check_Profile(&run, &g->column.profile, Double_T_Groups, "Stützenprofil: ");
    }
    for (int i = 0; i < 2; i++) {
        if (!_Side_Used(g, i))
            continue;
        Beam_Side_Data *s = &g->side[i];
        if (!_Rows_Checked(&run, s))
            continue;
        if (!cover)
            _Check_Profile(&run, &s->member.profile, Double_T_Groups, "Trägerprofil: ");
        if (s->connection_type == CONNECTION_FLANGE_CLEATS)
            _Check_Profile(&run, &s->cleat_angle, Angle_Groups, "Winkelprofil: ");
    }
    if (run.result == 0)
        _Ok_Line(&run);
    return run.result;
}
