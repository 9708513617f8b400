// End plate with thermal separation layer (Gk 15): record, check, text form, print and
// the resistance under the compression flange.
#include "component/thermal_layer.h"

#include <cmath>
#include <cstring>

#include "component/component_internal.h"
#include "fastener/fastener_prepare.h"
#include "material/material_print.h"
#include "material/partial_factors.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Clears just the five result fields and leaves the input alone. The same pointer comes back, null
// included, so the call can be nested in an expression.
Thermal_Layer_Record *Reset_Thermal_Layer_Result(Thermal_Layer_Record *r) {
    if (r)
        r->A_eff = r->f_e = r->F_c_e_Rd = r->U_e = r->U_b = 0.0;
    return r;
}

// Brings a record of unknown content to a defined empty state: everything the lines below do not
// set, such as a_p, zone_only, the rows and the results, is zero afterwards.
void Init_Thermal_Layer(Thermal_Layer_Record *r) {
    if (!r)
        return;
    // Has to come first: it also wipes the nested plate and fastener, whose own Init calls then
    // build on the zeroed bytes.
    memset(static_cast<void *>(r), 0, sizeof *r);
    r->standard_factors = 1;
    Init_Steel_Plate(&r->layer);
    r->uniform_forces = 1;
    Init_Fastener(&r->fastener);
}

// Overwrites gamma_M0 and gamma_M2 with entries 0 and 2 of the steel factors, but only while
// standard_factors is set; user-defined values stay. gamma_Me is not touched in either case.
void Apply_Thermal_Layer_Factors(Thermal_Layer_Record *r) {
    if (!r || !r->standard_factors)
        return;
    double f[9] = {0};
    Get_Partial_Factors(PARTIAL_FACTORS_STEEL, f);
    r->gamma_M0 = f[0];
    r->gamma_M2 = f[2];
}

// Fills in a complete example in N and mm: N = 20 kN, M = -30 kNm, 80 kN preload. The layer
// reaches 160 mm to each side of the system axis and the beam 150 mm, so the layer projects 10 mm
// at both ends, which equals u_e. a_p stays 0 from Init.
void Set_Thermal_Layer_Defaults(Thermal_Layer_Record *r) {
    if (!r)
        return;
    Init_Thermal_Layer(r);
    // Works only after Init, which sets standard_factors to 1; with 0 the call would leave both
    // factors at zero.
    Apply_Thermal_Layer_Factors(r);
    r->n_sr = 2;
    r->n_s = 2;
    r->uniform_forces = 1;
    r->layer.b = 130;
    r->layer.l = 320;
    r->layer.t = 10;
    r->gamma_Me = 1.0;
    r->z_se = 160;
    r->t_p = 20;
    r->t_fb = 10.7;
    r->h_b = 300;
    r->z_sb = 150;
    r->u_e = 10;
    r->F_r[0] = r->F_r[1] = 22000;
    r->z_r[0] = -105;
    r->z_r[1] = 105;
    Set_Default_Fastener(&r->fastener);
    r->F_p_C = 80000;
    r->N = 20000;
    r->M = -3e7;
    r->V_Ed = 0;
}

// Returns 1 when the input is refused and 0 when it passes; a null record also gives 0. Failures
// are collected instead of ending the check, so one run reports them all. The record is changed on
// the way: plate and fastener are prepared and u_e is limited.
int Check_Thermal_Layer_Input(Thermal_Layer_Record *r, FILE *list, int option, int show_box) {
    (void)option;
    if (!r)
        return 0;
    const char *red = Get_Red_Exclamation_Mark();
    int failed = 0;
    // Refused only when force, moment and preload are all practically zero; preload alone counts
    // as a load. F_p_C is compared without its absolute value, so a negative preload counts as
    // none.
    if (fabs(r->N) < 0.001 && fabs(r->M) < 0.001 && r->F_p_C < 0.001) {
        if (list)
            Write_Oli_Text(list,
                           "%skeine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar %s\n",
                           "", red);
        failed = 1;
    }
    if (Prepare_Steel_Plate(&r->layer, list, show_box, 112, "Trennschicht: "))
        failed = 1;
    if (Prepare_Fastener(&r->fastener, list, show_box))
        failed = 1;
    // Divisors and basic dimensions must be clearly positive. gamma_M0 and gamma_M2 are required
    // even when V_Ed is zero.
    if (r->gamma_Me < 0.01 || r->gamma_M0 < 0.01 || r->gamma_M2 < 0.01 || r->z_sb < 0.01 ||
        r->z_se < 0.01 || r->t_p < 0.01 || r->t_fb < 0.01 || r->h_b < 0.01)
        failed = 1;
    if (r->n_sr != 2 && r->n_sr != 4)
        failed = 1;
    // The row arrays hold 20 rows.
    if (r->n_s < 0 || r->n_s > THERMAL_LAYER_MAX_ROWS)
        failed = 1;
    // Taken only after Prepare_Steel_Plate, which works on the plate through a non-const pointer.
    double t_e = r->layer.t, l_e = r->layer.l;
    // u_e is forced into the range 0 to t_e in the record itself, without a message: with t_e =
    // 10, an entry of 15 becomes 10 and is printed and saved as 10.
    if (r->u_e < 0.0)
        r->u_e = 0.0;
    if (r->u_e > t_e)
        r->u_e = t_e;
    if (t_e > r->t_p + 0.001) {
        if (list)
            Write_Oli_Text(list, "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n",
                           "", red);
        failed = 1;
    }
    if (r->z_se < r->z_sb - 0.001 || l_e - r->z_se < (r->h_b - r->z_sb) - 0.001) {
        double v = r->z_se + r->u_e - r->z_sb;
        double w = (l_e - r->z_se) - (r->h_b - r->z_sb) + r->u_e;
        if (r->z_se < r->z_sb - 0.001 + fmin(v, 0.0) ||
            l_e - r->z_se < r->h_b - r->z_sb - 0.001 + fmin(w, 0.0)) {
            if (list)
                Write_Oli_Text(list,
                               "%sDie Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab %s\n",
                               "", red);
            failed = 1;
        }
    }
    // The limit comes from the bolt's f_ub and A_s, so the fastener has to be prepared first. A
    // preload equal to the limit passes.
    if (r->F_p_C > 0.01) {
        double allowed = Calc_Preload_Fp_C(r->fastener.f_ub, r->fastener.A_s, 0.0, nullptr, 0);
        if (r->F_p_C > allowed + 0.001) {
            if (list)
                Write_Oli_Text(
                    list,
                    "%sVorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > zul "
                    "F╬\\p,C╬r = %.1lf kN) %s\n",
                    "", r->F_p_C * 0.001, allowed * 0.001, red);
            failed = 1;
        }
    }
    return failed;
}

// The target is initialised before the source is read, so the two must be different records. A
// null source leaves an initialised target.
void Copy_Thermal_Layer(const Thermal_Layer_Record *src, Thermal_Layer_Record *dst) {
    if (!dst)
        return;
    Init_Thermal_Layer(dst);
    if (!src)
        return;
    *dst = *src;
    Copy_Steel_Plate(&src->layer, &dst->layer);
    Copy_Fastener(&src->fastener, &dst->fastener);
    // A copy starts as a full calculation without results, even when the source was set to stop
    // after the compression zone.
    dst->zone_only = 0;
    Reset_Thermal_Layer_Result(dst);
}

// Returns 0 on success and 1 on failure. The order of the fields is the file format and must match
// Read_Thermal_Layer item by item. zone_only and the results are not saved, and %lf rounds each
// value to six decimals.
int Write_Thermal_Layer(FILE *file, const Thermal_Layer_Record *r) {
    if (!file || !r || r->n_s < 0 || r->n_s > THERMAL_LAYER_MAX_ROWS)
        return 1;
    if (fprintf(file, " %d\n", THERMAL_LAYER_VERSION) < 0 ||
        fprintf(file, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n",
                r->gamma_Me, r->standard_factors, r->gamma_M0, r->gamma_M2, r->uniform_forces,
                r->n_sr, r->n_s, r->F_p_C, r->N, r->M, r->V_Ed, r->z_se, r->t_p, r->t_fb, r->h_b,
                r->u_e, r->z_sb) < 0)
        return 1;
    if (r->n_s > 0) {
        for (int i = 0; i < r->n_s; ++i)
            if (fprintf(file, " %lf %lf", r->F_r[i], r->z_r[i]) < 0)
                return 1;
        if (fprintf(file, "\n") < 0)
            return 1;
    }
    if (Write_Steel_Plate(file, &r->layer) || Write_Fastener(file, &r->fastener))
        return 1;
    // a_p stands at the very end, behind plate and fastener, because the reader expects it there
    // from version 1 on.
    return fprintf(file, " %lf\n", r->a_p) < 0 ? 1 : 0;
}

// Returns 0 on success and 1 on failure. The record is not initialised here: zone_only, old
// results and rows beyond n_s keep what they held, and a failed read leaves the record partly
// filled.
int Read_Thermal_Layer(FILE *file, Thermal_Layer_Record *r) {
    if (!file || !r)
        return 1;
    int v = 0;
    if (fscanf(file, "%d", &v) != 1 || !Check_File_Version(v, THERMAL_LAYER_VERSION, 0))
        return 1;
    if (fscanf(file, "%lf%d%lf%lf%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->gamma_Me,
               &r->standard_factors, &r->gamma_M0, &r->gamma_M2, &r->uniform_forces, &r->n_sr,
               &r->n_s, &r->F_p_C, &r->N, &r->M, &r->V_Ed, &r->z_se, &r->t_p, &r->t_fb, &r->h_b,
               &r->u_e, &r->z_sb) != 17)
        return 1;
    // The rows fill arrays of 20: any other count is a broken file.
    if (r->n_s < 0 || r->n_s > THERMAL_LAYER_MAX_ROWS)
        return 1;
    for (int i = 0; i < r->n_s; ++i)
        if (fscanf(file, "%lf%lf", &r->F_r[i], &r->z_r[i]) != 2)
            return 1;
    if (Read_Steel_Plate(file, &r->layer) || Read_Fastener(file, &r->fastener))
        return 1;
    // Version 0 carries no a_p; the record then keeps the value it came with.
    if (v >= 1 && fscanf(file, "%lf", &r->a_p) != 1)
        return 1;
    return 0;
}

// Returns 0 on success and 1 on failure. It does not run the input check itself, so the caller
// needs a checked, non-null record. The compression zone comes first because it supplies f_e for
// the resistance; without a list the same numbers are computed silently.
int Calc_Thermal_Layer(Thermal_Layer_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    Reset_Thermal_Layer_Result(r);
    double t_e = r->layer.t, b_e = r->layer.b, l_e = r->layer.l;
    if (list) {
        Write_Oli_Text(list,
                       "%sDie Berechnung erfolgt für Baulager nach Art des Kerncompactlagers der "
                       "Calenberg Ingenieure GmbH.\n",
                       "");
        Write_Oli_Text(
            list,
            "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an "
            "eine Stahlbetonstütze.\n",
            "");
        // The advice on the edge distance appears only when u_e is smaller than the layer
        // thickness.
        if (t_e - 0.001 > r->u_e) {
            double stop = 5.5;
            Set_Oli_Tab_Stops(2, nullptr, &stop, 1);
            Write_Oli_Text(
                list,
                "%sü╬\\e╬r ╬H<╬r t╬\\e╬r: ╬tCalenberg Ingenieure GmbH empfiehlt, einen allseitigen "
                "Randabstand mit der Dicke der\n",
                "");
            Write_Oli_Text(list, "╬tthermischen Trennschicht zu verwenden %s\n",
                           Get_Blue_Exclamation_Mark());
        }
        if (r->F_p_C > 0.1)
            Write_Oli_Text(list,
                           "%sBei der Berechnung wird eine Vorspannkraft der Schrauben von "
                           "F╬\\p,C╬r = %.1lf kN "
                           "berücksichtigt.\n",
                           "", r->F_p_C * 0.001);
        Add_Oli_Vertical_Space(0.1);
    }
    // Three outcomes: a negative value means the layer or the bolts fail, practically zero means
    // nothing is compressed, and a positive value lets the calculation go on.
    double h_m = Calc_Thermal_Layer_Compression_Zone(r, list, L);
    if (h_m < -0.001)
        return 1;
    if (h_m < 0.001) {
        r->F_c_e_Rd = r->A_eff = 0.0;
        if (list)
            Write_Oli_Text(list, "%sTrennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n", "");
        // An unloaded layer counts as success although F_c_e_Rd is 0, unlike a resistance of zero
        // further down.
        return 0;
    }
    // Callers that want only the zone get f_e, U_e and U_b here; A_eff and F_c_e_Rd are still zero
    // from the reset.
    if (r->zone_only)
        return 0;
    // Leg length of a fillet weld with throat a_p.
    double s = sqrt(2.0) * r->a_p;
    // Spread of the flange force to one side through weld, end plate and half the layer. With a_p
    // = 0, t_p = 20 and t_e = 10: m = 0 + 25 + 5 = 30 mm.
    double m = s + 1.25 * r->t_p + 0.5 * t_e;
    // Overhang of the layer past the beam's lower edge, both measured from the system axis: (320 -
    // 160) - (300 - 150) = 10 mm.
    double u_b = (l_e - r->z_se) - (r->h_b - r->z_sb);
    // Towards the beam's inside the full spread counts, towards the outside no more than the
    // overhang: 10.7 + 30 + min(10, 30) = 50.7 mm. With b_e = 130 this gives A_eff = 6591 mm²,
    // printed as 65.91 cm².
    double b_eff = r->t_fb + m + fmin(u_b, m);
    r->A_eff = b_e * b_eff;
    r->F_c_e_Rd = r->gamma_Me > 0.0 ? r->A_eff * r->f_e / r->gamma_Me : 0.0;
    // Without a list the status is decided here; with one it comes from _Resistance_Status after
    // printing.
    if (!list)
        return r->F_c_e_Rd < 0.001 ? 1 : 0;
    Write_Oli_Text(list, "%s╬HTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n",
                   "");
    // Indentation depends on the detail level; the same pointer goes to _Indent_Down at the end so
    // that both calls match.
    FILE *out = L >= 1 ? list : nullptr;
    _Indent_Up(out);
    // Shared by all three layouts. It leaves the line open, so each branch adds its own values and
    // the line end.
    auto F_line = [&]() {
        Write_Oli_Text(list, "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN", "", D,
                       r->F_c_e_Rd * 0.001);
    };
    if (L < 1) {
        F_line();
        Write_Oli_Text(list, "\n");
    } else if (L == 1) {
        F_line();
        Write_Oli_Text(list, ",  A╬\\eff╬r = %.2lf cm²", r->A_eff * 0.01);
        Write_Oli_Text(list, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²", r->f_e);
        Write_Oli_Text(list, ",  └╬\\Me╬r = %.2lf", r->gamma_Me);
        Write_Oli_Text(list, "\n");
    } else {
        Write_Oli_Text(list, "%seffektive Breite der Trennschicht b╬\\eff╬r = t╬\\fb╬r", "");
        // Has to mirror the fmin above: with the overhang governing, the spread enters once plus
        // ü_b; otherwise it enters twice, which doubles 1.25 t_p to 2.5 t_p and t_e/2 to t_e. The
        // weld term is left out when there is no weld.
        if (m > u_b) {
            if (s > 0.001)
                Write_Oli_Text(list, " + 2╬/1/2╬r%sa╬\\p╬r", D);
            Write_Oli_Text(list, " + 1.25%st╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r", D);
            Write_Oli_Text(list, " = %.1lf mm", b_eff);
            Write_Oli_Text(list, ",  ü╬\\b╬r = %.1lf mm", u_b);
        } else {
            if (s > 0.001)
                Write_Oli_Text(list, " + 2%s2╬/1/2╬r%sa╬\\p╬r", D, D);
            Write_Oli_Text(list, " + 2.5%st╬\\p╬r + t╬\\e╬r", D);
            Write_Oli_Text(list, " = %.1lf mm", b_eff);
        }
        if (s > 0.001)
            Write_Oli_Text(list, ",  a╬\\p╬r = %.1lf mm", r->a_p);
        Write_Oli_Text(list, "\n");
        Write_Oli_Text(list, "%seffektive Fläche der Trennschicht A╬\\eff╬r", "");
        Write_Oli_Text(list, " = b╬\\e╬r%sb╬\\eff╬r", D);
        Write_Oli_Text(list, " = %.2lf cm²\n", r->A_eff * 0.01);
        F_line();
        Write_Oli_Text(list, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²", r->f_e);
        Write_Oli_Text(list, ",  └╬\\Me╬r = %.2lf", r->gamma_Me);
        Write_Oli_Text(list, "\n");
    }
    int status = _Resistance_Status(list, r->F_c_e_Rd);
    _Indent_Down(out);
    return status;
}

// Prints the input in kN, mm and kNm from the stored N, mm and Nmm; nothing is calculated or
// checked.
void Print_Thermal_Layer_Input(Thermal_Layer_Record *r, FILE *list, int detail) {
    if (!r || !list)
        return;
    Write_Oli_Text(list, "%sThermische Trennschicht:\n", "");
    _Indent_Up(list);
    Print_Steel_Plate(&r->layer, list, 112, 0, "e");
    Write_Oli_Text(list, "%sMaterialsicherheitsbeiwert └╬\\Me╬r = %.2lf\n", "", r->gamma_Me);
    _Indent_Down(list);
    Write_Oli_Text(list, "%sTräger:  ", "");
    Write_Oli_Text(list, "Höhe h╬\\b╬r = %.1lf mm,  Flanschdicke t╬\\fb╬r = %.1lf mm\n", r->h_b,
                   r->t_fb);
    Write_Oli_Text(list, "%sStirnblech:  ", "");
    Write_Oli_Text(list, "Blechdicke t╬\\p╬r = %.1lf mm", r->t_p);
    if (r->a_p > 0.1)
        Write_Oli_Text(list, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm", r->a_p);
    Write_Oli_Text(list, "\n");
    Write_Oli_Text(list, "%sVerbindungsmittel:\n", "");
    _Indent_Up(list);
    Print_Fastener(&r->fastener, -1, 14, list, detail);
    Write_Oli_Text(list, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n",
                   "", r->n_s, r->n_sr);
    // With uniform forces only the common preload is shown; the individual F_r and z_r appear
    // otherwise.
    if (r->uniform_forces) {
        Write_Oli_Text(list, "%seinheitliche Schraubenkräfte\n", "");
        Write_Oli_Text(list, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n", "",
                       r->F_p_C * 0.001);
    } else {
        Write_Oli_Text(list, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n", "");
        // The second bound keeps the loop inside the arrays even when n_s has not been checked.
        for (int i = 0; i < r->n_s && i < THERMAL_LAYER_MAX_ROWS; ++i)
            Write_Oli_Text(list, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n",
                           "", i + 1, i + 1, r->F_r[i] * 0.001, i + 1, r->z_r[i]);
    }
    // gamma_M0 and gamma_M2 are listed only when there is a shear force, the same condition under
    // which V_Ed is printed below.
    if (r->V_Ed > 0.001) {
        Write_Oli_Text(list, "%sMaterialsicherheitsbeiwerte └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf",
                       "", r->gamma_M0, r->gamma_M2);
        Write_Oli_Text(list, "%s\n", r->standard_factors ? "  (genormt)" : "  (benutzerdefiniert)");
    }
    _Indent_Down(list);
    Write_Oli_Text(list, "%sSchnittgrößen:\n", "");
    _Indent_Up(list);
    Write_Oli_Text(list,
                   "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n", "",
                   r->z_se);
    Write_Oli_Text(list,
                   "%scharakteristische Normalkraft, Biegemoment in der Systemachse N = %.1lf kN,  "
                   "M = %.1lf kNm\n",
                   "", r->N * 0.001, r->M * 1e-6);
    if (r->V_Ed > 0.001)
        Write_Oli_Text(list, "%sQuerkraft am Stirnblech V╬\\Ed╬r = %.1lf kN\n", "",
                       r->V_Ed * 0.001);
    _Indent_Down(list);
}
