#include "jointcheck/web_panel_buckling.h"

int Check_Shear_Buckling_Effective_Area(Profile_Record *section, int n, int P, double t_s, double a,
                                        double N, double M, double V, double gamma_M0,
                                        double gamma_M1, int S, double *U, FILE *stream, int level,
                                        int sketch_option) {
    (void)section, (void)n, (void)P, (void)t_s, (void)a, (void)N, (void)M, (void)V;
    (void)gamma_M0, (void)gamma_M1, (void)S, (void)stream, (void)level, (void)sketch_option;
    if (U) *U = 0.0;
    return 0;
}

int Check_Reduced_Stress_Method(Profile_Record *section, int n, int P, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1,
                                int S, double *U, FILE *stream, int level) {
    (void)section, (void)n, (void)P, (void)t_s, (void)a, (void)N, (void)M, (void)V;
    (void)gamma_M0, (void)gamma_M1, (void)S, (void)stream, (void)level;
    if (U) *U = 0.0;
    return 0;
}
