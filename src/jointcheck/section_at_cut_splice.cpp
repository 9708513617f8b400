// The splice form of the section check at the cut: the spliced beam's own profile under the
// moment at the splice (M + V * ds / 2, stored by the splice check in the beam's area), N and
// V of the beam's force block. The two utilisations go into the beam's area only; the splice
// check takes them into the beam's governing value.
#include "jointcheck/section_at_cut_splice.h"
#include "joint/joint_options.h"

#include <cmath>

#include "jointcheck/section_at_cut.h"
#include "jointcheck/splice_internal.h"
#include "member/section_check.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_prepare.h"

int Check_Section_At_Cut(const Joint_Record *joint, Splice_Beam which, Load_Case_Result *result,
                         FILE *list, int detail) {
    if (!joint || !result)
        return 1;
    const int beam = static_cast<int>(which);
    Splice_Result *area = _Splice_Area(result, beam);
    // The right beam's forces are those of the right connection (first block).
    const Side_Result *forces = &result->side[beam == 1 ? 0 : 1];
    Profile_Record profile;
    Copy_Profile_Record(&joint->geometry.side[beam == 1 ? 1 : 0].member.profile, &profile);
    if (!(profile.A > 0.001))
        Prepare_Profile(&profile, nullptr, 0, "");
    area->U_sigma_cut = area->U_ct_cut = 0.0;
    if (detail > 2)
        detail = 2;
    if (list) {
        const double at = 8.0;
        Set_Oli_Tab_Stops(2, nullptr, &at, 1);
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        Write_Chapter_Heading(list, _Splice_Chapter_Level(),
                              "Querschnittstragfähigkeit im Anschnitt");
        Add_Oli_Vertical_Space(0.3);
    }
    const double N = -forces->N_d, M = -area->M_cut, V = forces->V_d;
    if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001 && std::fabs(V) <= 0.001)
        return 0;
    double slots[8] = {};
    double *out[8];
    for (int i = 0; i < 8; i++)
        out[i] = &slots[i];
    const Section_Setup_Window keep_setup;
    const int code =
        Check_Member_Section(&profile, joint->factors.gamma_M0, 0, 0, joint->checks_active,
                             Joint_Section_Check_Method(joint), N * 0.001, M * 1e-6, 0.0, 0.0,
                             V * 0.001, 0.0, 0.0, 0.0, out, list, detail);
    if (list)
        Add_Oli_Vertical_Space(0.3);
    if (!(code & 0x100)) {
        Write_Oli_Text(list,
                       code & 0x80000 ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt "
                                        "werden %s\n"
                                      : "%sDer Nachweis kann nicht geführt werden %s\n",
                       Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        area->U_sigma_cut = area->U_ct_cut = -1.0;
        return 1;
    }
    if ((code & 0x8000) || (Joint_Section_Check_Method(joint) == 1 && !(code & 0x4000))) {
        area->U_sigma_cut = area->U_ct_cut = -1.0;
        return 1;
    }
    if (!joint->checks_active)
        return 0;
    double U = slots[1], U_ct = slots[2];
    if (!std::isfinite(U) || !std::isfinite(U_ct)) {
        area->U_sigma_cut = area->U_ct_cut = -1.0;
        return 1;
    }
    if (slots[0] < 1.001) {
        if (U > 1.0 && U < 1.001)
            U = 1.0;
        if (U_ct > 1.0 && U_ct < 1.001)
            U_ct = 1.0;
    }
    if (U < -0.001 || U_ct < -0.001) {
        area->U_sigma_cut = area->U_ct_cut = -1.0;
        return 1;
    }
    area->U_sigma_cut = U;
    area->U_ct_cut = U_ct;
    return 0;
}
