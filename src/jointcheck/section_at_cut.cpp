// Sections at the cut of one joint side: column bottom and top (not in a beam splice), the
// beam in the connection plane and, with a haunch, the plain beam at the haunch's end. Each
// goes through the member-section check; a failure stops only the column part, so every
// message of the side is written.
#include "jointcheck/section_at_cut.h"
#include "joint/joint_options.h"

#include <cmath>

#include "component/result_memory.h"
#include "member/section_check.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_record.h"

namespace {

// Values of one verified section.
struct Section_Values {
    double U, U_ct, M_c_Rd; // M_c_Rd in Nmm
};

// Runs the member-section check of one section. Returns 1 with the values filled, 0 when the
// section is not verifiable. A filled value below -0.001 still makes it not verifiable once stored.
int Check_One(const Joint_Record *joint, const Profile_Record *section, double N, double M,
              double V, FILE *list, int detail, Section_Values *v) {
    // The check reads the profile only: a copy of it would differ only in the catalogue's flag,
    // so the joint's own record serves where that flag is already the one a copy takes.
    Profile_Record copy;
    const Profile_Record *profile = section;
    if (section->pm_available != Init_Profile_Manager_Link(nullptr)) {
        Copy_Profile_Record(section, &copy);
        profile = &copy;
    }
    double slots[8] = {};
    double *out[8];
    for (int i = 0; i < 8; i++)
        out[i] = &slots[i];
    const int method = Joint_Section_Check_Method(joint);
    const int code = Check_Member_Section(profile, joint->factors.gamma_M0, 0, 0,
                                          joint->checks_active, method, N * 0.001, M * 1e-6, 0.0,
                                          0.0, V * 0.001, 0.0, 0.0, 0.0, out, list, detail);
    if (!(code & 0x100)) {
        if (list)
            Write_Oli_Text(list,
                           code & 0x80000
                               ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                               : "%sDer Nachweis kann nicht geführt werden %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        return 0;
    }
    if ((code & 0x8000) || (method == 1 && !(code & 0x4000)))
        return 0;
    double total = slots[0], U = slots[1], U_ct = slots[2];
    if (!joint->checks_active)
        total = U = U_ct = 0.0;
    // A NaN from the check must not pass as a small utilisation.
    if (!std::isfinite(total) || !std::isfinite(U) || !std::isfinite(U_ct) ||
        !std::isfinite(slots[7]))
        return 0;
    if (total < 1.001) {
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        if (U_ct > 1.0 && U_ct < 1.001)
            U_ct = 1.0;
    }
    v->U = U;
    v->U_ct = U_ct;
    v->M_c_Rd = slots[7] * 1e6;
    return 1;
}

int Loaded(double N, double M, double V) {
    return std::fabs(N) > 0.001 || std::fabs(M) > 0.001 || std::fabs(V) > 0.001;
}

void Sub_Title(FILE *list, int detail, const char *name) {
    if (!list)
        return;
    if (detail == 0)
        Write_Oli_Text(list, "%s%s:\n", Oli_Line_Prefix, name);
    else if (detail == 1)
        Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, name);
    else
        Write_Oli_Text(list, "%s╬H%s\n", Oli_Line_Prefix, name);
}

} // namespace

Section_Setup_Window::Section_Setup_Window() {
    Keep_Section_Check_Setup(Component_Result_Memory_On(), Component_Result_Memory_Epoch());
}

Section_Setup_Window::~Section_Setup_Window() {
    Keep_Section_Check_Setup(0, Component_Result_Memory_Epoch());
}

int Check_Section_At_Cut(Joint_Record *joint, int side, Load_Case_Result *result, FILE *list,
                         int detail) {
    if (!joint || !result || side < 0 || side > 1)
        return 1;
    const Section_Setup_Window keep_setup;
    if (detail > 2)
        detail = 2;
    const Joint_Geometry *g = &joint->geometry;
    Side_Result *r = &result->side[side];
    const Beam_Side_Data *bs = &g->side[side];

    const int with_column = Joint_Checks_Column_Section(joint) && g->kind != JOINT_KIND_BEAM_SPLICE;
    int with_haunch = r->member.haunched && joint->haunch_check;
    if (with_haunch && g->kind == JOINT_KIND_FRAME_CORNER && g->corner_variant == 1 &&
        bs->connection_type == CONNECTION_WELDED && r->member.stiffeners)
        with_haunch = 0;

    if (list) {
        const double at = 8.0;
        Set_Oli_Tab_Stops(2, nullptr, &at, 1);
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, Chapter_Level, "Querschnittstragfähigkeit im Anschnitt");
        Add_Oli_Vertical_Space(0.3);
    }

    int all_verified = 1, column_written = 0;
    const double indent = Get_Oli_Left_Indent();
    auto open = [&](const char *name, int title) {
        if (title)
            Sub_Title(list, detail, name);
        if (list && detail >= 1)
            Set_Oli_Left_Indent(indent + 0.3);
    };
    auto close = [&] {
        if (list && detail >= 1)
            Set_Oli_Left_Indent(indent);
    };

    if (with_column) {
        struct {
            const char *name;
            double N, M, V;
        } ends[2] = {{"Stütze unten", -r->N_c, -r->M_c, -r->V_c},
                     {"Stütze oben", -r->N_c2, -r->M_c2, r->V_c2}};
        int stored = 0;
        for (int e = 0; e < 2; e++) {
            if (!Loaded(ends[e].N, ends[e].M, ends[e].V))
                continue;
            open(ends[e].name, 1);
            Section_Values v = {};
            const int ok = Check_One(joint, &g->column.profile, ends[e].N, ends[e].M, ends[e].V,
                                     list, detail, &v);
            close();
            column_written = 1;
            if (!ok) {
                all_verified = 0;
                break; // a bottom that cannot be verified ends the column part
            }
            if (!stored) {
                r->U_sigma_c = v.U;
                r->U_ct_c = v.U_ct;
                r->M_c_Rd_c = v.M_c_Rd;
                stored = 1;
            } else {
                if (v.U < -0.1 || v.U > r->U_sigma_c)
                    r->U_sigma_c = v.U;
                if (v.U_ct < -0.1 || v.U_ct > r->U_ct_c)
                    r->U_ct_c = v.U_ct;
                if (std::fabs(v.M_c_Rd) > std::fabs(r->M_c_Rd_c))
                    r->M_c_Rd_c = v.M_c_Rd;
            }
            if (r->U_sigma_c < -0.001 || r->U_ct_c < -0.001) {
                all_verified = 0;
                break;
            }
        }
    }

    const double N_b = -r->N_d, M_b = -r->M_d_face, V_b = r->V_d;
    if (Loaded(N_b, M_b, V_b)) {
        open("Träger", column_written || with_haunch);
        Section_Values v = {};
        if (Check_One(joint, &r->member.joint_profile, N_b, M_b, V_b, list, detail, &v)) {
            r->U_sigma_b = v.U;
            r->U_ct_b = v.U_ct;
            r->M_c_Rd = v.M_c_Rd;
            if (v.U < -0.001 || v.U_ct < -0.001)
                all_verified = 0;
        } else {
            all_verified = 0;
        }
        close();
    }

    if (with_haunch) {
        const double N_v = -r->N_vd, M_v = -r->M_vd, V_v = r->V_vd;
        if (Loaded(N_v, M_v, V_v)) {
            open("Träger am Anschnitt Voute-Träger", 1);
            Section_Values v = {};
            if (Check_One(joint, &r->member.profile, N_v, M_v, V_v, list, detail, &v)) {
                r->U_sigma_v = v.U;
                r->U_ct_v = v.U_ct;
                r->M_c_Rd_v = v.M_c_Rd;
                if (v.U < -0.001 || v.U_ct < -0.001)
                    all_verified = 0;
            } else {
                all_verified = 0;
            }
            close();
        }
    }
    if (list)
        Add_Oli_Vertical_Space(0.3);

    if (!all_verified) {
        r->U = -1.0;
        result->U_max = -1.0;
        return 1;
    }
    for (double u : {r->U_sigma_b, r->U_sigma_c, r->U_sigma_v}) {
        Fold_Governing_Value(&r->U, u);
        Fold_Governing_Value(&result->U_max, u);
    }
    return 0;
}
