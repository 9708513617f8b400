#include "jointcheck/web_panel_buckling.h"

#include <cmath>

#include "member/classification.h"
#include "member/profile_section_values.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"
#include "profile/profile_prepare.h"
#include "resistance/plate_buckling.h"

namespace {

// Normal stress (compression positive) at depth z below the top edge of a derived section;
// 0 for a section without area or stiffness, so that no NaN reaches a result.
double _Sigma(const Profile_Record *s, double N, double M, double z) {
    if (s->A <= 0.001 || s->I_y <= 0.001)
        return 0.0;
    return N / s->A + M / s->I_y * (z - s->z_s);
}

double _Tau(const Profile_Record *s, double V) { return s->A_vz > 0.001 ? std::fabs(V) / s->A_vz : 0.0; }

// Corner zones between web and flanges: the root radius or the weld's leg.
void _Corner_Zones(const Profile_Record *s, double *r_o, double *r_u) {
    if (s->rolled) {
        *r_o = *r_u = s->r;
    } else {
        *r_o = s->a_o * std::sqrt(2.0);
        *r_u = s->a_u * std::sqrt(2.0);
    }
}

// Web plates add half their thickness each to the web for plate buckling.
void _Add_Web_Plates(Profile_Record *s, int n, double t_s, FILE *stream, int level) {
    if (n < 1)
        return;
    if (t_s < 0.001)
        t_s = s->t_w;
    s->t_w += n * t_s / 2.0;
    Prepare_Profile(s, nullptr, 0, nullptr);
    if (stream && level >= 2)
        Write_Oli_Text(stream,
                       "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf "
                       "t╬\\w╬r = %.1lf mm (analog Gk 2: út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
                       Oli_Line_Prefix, n, s->t_w, Oli_Multiplication_Dot);
}

// The stress screen shared by both methods; true when the panel is free of buckling.
bool _Free_Of_Buckling(double sigma_o, double sigma_u, double tau, FILE *stream, int level) {
    if (sigma_o >= 0.001 || sigma_u >= 0.001 || tau >= 0.001)
        return false;
    if (stream) {
        Write_Oli_Text(stream,
                       "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf "
                       "N/mm²  ê  keine Beulgefahr %s\n",
                       Oli_Line_Prefix, sigma_o, sigma_u, tau, Get_Blue_Exclamation_Mark());
        if (level >= 1)
            Add_Oli_Vertical_Space(0.3);
    }
    return true;
}

Steel_Plate _Panel(const Profile_Record *s, double t, double b, double l) {
    Steel_Plate plate;
    Init_Steel_Plate(&plate);
    Copy_Steel_Material(&s->material, &plate.material);
    plate.t = t;
    plate.b = b;
    plate.l = l;
    return plate;
}

} // namespace

int Check_Reduced_Stress_Method(Profile_Record *section, int n, int P, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1,
                                int S, double *U, FILE *stream, int level) {
    if (!U)
        return 1;
    *U = 0.0;
    if (!section)
        return 1;
    Profile_Record given;
    Copy_Profile_Record(section, &given);
    double r_o, r_u;
    _Corner_Zones(section, &r_o, &r_u);
    if (stream && level >= 2)
        Write_Oli_Text(stream, "%s╬HMethode der reduzierten Spannungen\n", Oli_Line_Prefix);
    _Add_Web_Plates(section, n, t_s, stream, level);
    double h = section->h, t_fo = section->t_fo, t_fu = section->t_fu;
    double tau = _Tau(section, V);
    if (!_Free_Of_Buckling(_Sigma(section, N, M, t_fo / 2.0), _Sigma(section, N, M, h - t_fu / 2.0),
                           tau, stream, level)) {
        if (stream && level >= 2)
            Write_Oli_Text(stream, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n",
                           Oli_Line_Prefix);
        double c_w = section->d_w, h_w = h - t_fo - t_fu;
        Steel_Plate web = _Panel(section, section->t_w, c_w, a);
        double sigma_top = _Sigma(section, N, M, t_fo + r_o);
        double sigma_bot = _Sigma(section, N, M, h - t_fu - r_u);
        if (tau > 0.001 || sigma_top > 0.001 || sigma_bot > 0.001) {
            if (!P)
                sigma_top = sigma_bot = 0.0;
            if (!S)
                tau = 0.0;
            int column_like = c_w > 0.001 && a / c_w < 0.999;
            double u = Check_Reduced_Stress_Buckling(&web, h_w, 1, sigma_top, sigma_bot, tau,
                                                     column_like, gamma_M0, gamma_M1, stream,
                                                     level);
            if (u > *U)
                *U = u;
        }
    }
    Copy_Profile_Record(&given, section);
    return *U < -0.001 ? 1 : 0;
}
