// The compression zone of the thermal separation layer: compressed length h_m and mean
// pressure under the characteristic forces and the bolt forces, the permissible mean
// pressure of the pad from its form factor, and the bolts in the compression zone as pins
// bent over the layer thickness.
#include <cmath>

#include "component/component_internal.h"
#include "component/thermal_layer.h"
#include "fastener/bolted_connection.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"

// Turns the forces on the elastic pad into a linear stress over its depth, finds the compressed
// edge and the bolt rows in tension, and gets the effective length h_m from the equilibrium of a
// uniform pressure block. The mean pressure of that block is compared with a limit that depends on
// the form factor, and a failed pad check ends the calculation before the bolts are looked at.
// Utilisations and the permissible pressure go into the record, while h_m is the return value,
// with -1.0 for a failed check. The limit (S²+S+1)/0.7 reaches its cap of 30 N/mm² at S = 4.
double Calc_Pad_Permissible_Pressure(double S) {
    double p = (S * S + S + 1.0) * 1.4285714285714286;
    return p > 30.0 ? 30.0 : p;
}

namespace {

// The bolt check of step 16; h_m on success, -1.0 on failure.
double Check_Zone_Bolts(Thermal_Layer_Record *r, FILE *list, int L, int n_d, double h_m) {
    // Without shear the bolts have nothing to carry: h_m goes back unchanged and r->U_b is not
    // written.
    if (fabs(r->V_Ed) <= 0.001)
        return h_m;
    const char *D = Oli_Multiplication_Dot;
    double t_e = r->layer.t;
    FILE *full = list && L >= 2 ? list : nullptr;
    if (list) {
        Write_Oli_Text(list, "%s╬HNachweis der Schrauben:\n", "");
        _Indent_Up(full);
        if (r->F_p_C > 0.1 && L >= 1)
            Write_Oli_Text(
                list,
                "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht "
                "berücksichtigt.\n",
                "");
        if (full)
            Write_Oli_Text(full, "%sBemessungsgröße V╬\\Ed╬r = %.2lf kN\n", "", r->V_Ed * 0.001);
    }
    // The list was indented on `full` above, so every return from here on goes through this lambda
    // to restore the indent.
    auto leave = [&](double value) {
        _Indent_Down(full);
        return value;
    };
    // With no bolt in the compression zone the check still runs, with the whole shear on one bolt.
    // This also keeps n_d from being a zero divisor below. A negative count fails at once.
    if (n_d == 0) {
        n_d = 1;
        if (full)
            Write_Oli_Text(
                full,
                "%skeine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = %d "
                "Schraubenreihe.\n",
                "", 1);
    } else if (n_d < 0) {
        if (list)
            Write_Oli_Text(
                list,
                "%s╬HDie Querkraft kann nicht übertragen werden (0 Schrauben im Druckbereich) %s\n",
                "", Get_Red_Exclamation_Mark());
        return leave(-1.0);
    }
    const Fastener &bolt = r->fastener;
    // Each bolt takes an equal share of the shear, and its lever arm is the full pad thickness.
    // V_Ed = 40 kN on 4 bolts with t_e = 10 mm gives F_Ed = 10 kN and M_Ed = 100000 Nmm, printed
    // as 0.10 kNm.
    double F_Ed = fabs(r->V_Ed) / n_d;
    double M_Ed = F_Ed * t_e;
    // Diameter of the circle that has the stress area, because the thread may lie in the shear
    // plane: A_s = 157 mm² gives 14.14 mm.
    double d_s = 2.0 * sqrt(bolt.A_s / M_PI);
    double d_h = bolt.d + bolt.delta_d;
    // The record is static and shared by successive calls, so it has to be initialised each time;
    // otherwise values of the previous check would carry over.
    static Bolted_Connection K;
    Init_Bolted_Connection(&K);
    Partial_Factors factors;
    Init_Partial_Factors(&factors);
    factors.use_nad = 0;
    factors.gamma_M0 = r->gamma_M0;
    factors.gamma_M2 = r->gamma_M2;
    // K now points to a local object. The pointer holds for this call only, so K must not be used
    // after the return.
    K.factors = &factors;
    Init_Fastener(&K.fastener);
    K.fastener.kind = FASTENER_PIN;
    K.fastener.pin_replaceable = 0;
    K.fastener.pin_d = d_s;
    K.fastener.d0_rivet_pin = d_h;
    K.fastener.grade_index = bolt.grade_index;
    K.fastener.user_strengths = bolt.user_strengths;
    K.fastener.derived_grade_index = bolt.derived_grade_index;
    K.fastener.material_index = 2;
    Reset_Steel_Material(&K.fastener.material);
    K.fastener.material.user_values = 1;
    // The bolt strengths are entered for each thickness range alike, so the result does not depend
    // on the range into which the pin diameter falls.
    K.fastener.material.fy_40 = K.fastener.material.fy_80 = K.fastener.material.fy_over_80 =
        bolt.f_yb;
    K.fastener.material.fu_40 = K.fastener.material.fu_80 = K.fastener.material.fu_over_80 =
        bolt.f_ub;
    K.plate_1.t = t_e;
    K.plate_2.t = r->t_p;
    K.n = 1;
    K.check_shear = 1;
    K.forces_given = 1;
    K.F_v_Ed = F_Ed;
    // From N·mm to N·m; the printed value below is converted separately to kNm.
    K.M_Ed = M_Ed * 0.001;
    K.options =
        BOLTED_PLATE_2_UNCHECKED | BOLTED_NO_BEARING | BOLTED_PIN_MOMENT_GIVEN | BOLTED_PIN_IS_BOLT;
    if (list && L >= 1) {
        Write_Oli_Text(list, "%sAbscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = %.1lf kN\n", "",
                       F_Ed * 0.001);
        Write_Oli_Text(list, "%sBiegemoment:  M╬\\Ed╬r = V╬\\Ed╬r %s t╬\\e╬r / n╬\\d╬r = %.2lf kNm",
                       "", D, M_Ed * 1e-6);
        if (full)
            Write_Oli_Text(full, ", t╬\\e╬r = %.1lf mm, n╬\\d╬r = %d", t_e, n_d);
        Write_Oli_Text(list, "\n");
        if (full) {
            Write_Oli_Text(full, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n",
                           "");
            Write_Oli_Text(
                full,
                "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/╔)╬/1/2╬r = %.2lf mm\n",
                "", D, d_s);
        }
    }
    int failed = Check_Bolted_Connection(&K, list, L);
    // Stored before the outcome is evaluated, so a failed check leaves its utilisation in the
    // record too.
    r->U_b = K.results.U_max;
    return leave(failed ? -1.0 : h_m);
}

} // namespace

// Forces are in N and moments in Nmm. N is positive in compression and stresses are positive in
// tension. The coordinate z runs downwards from the pad axis, from -l/2 at the top edge (so) to
// +l/2 at the bottom edge (su), and a positive moment puts the top in tension. The signs of z0, z,
// the row positions and h_m all rest on this convention.
double Calc_Thermal_Layer_Compression_Zone(Thermal_Layer_Record *r, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    const int L = detail;
    FILE *out = list && L >= 1 ? list : nullptr;
    FILE *full = list && L > 1 ? list : nullptr;
    double b = r->layer.b, l = r->layer.l, t_e = r->layer.t;
    // An unloaded pad returns 0.0 without a check; the result fields of the record stay as they
    // were.
    if (fabs(r->N) < 0.001 && fabs(r->M) < 0.001 && r->F_p_C < 0.001)
        return 0.0;
    // The count is limited to the size of zr; a negative one counts as no rows.
    int n_s = r->n_s < 0 ? 0 : r->n_s > THERMAL_LAYER_MAX_ROWS ? THERMAL_LAYER_MAX_ROWS : r->n_s;
    // e moves the reference point of the given forces to the pad axis. The moment gains N·e, and
    // the row positions below are shifted by the same e, so both refer to one axis.
    double e = r->z_se - 0.5 * l;
    double M_e = r->N * e + r->M;
    double zr[THERMAL_LAYER_MAX_ROWS] = {0};
    for (int i = 0; i < n_s; ++i)
        zr[i] = r->z_r[i] + e;
    // Preload of all bolts together; it presses on the pad like an additional compressive force.
    double P = r->n_sr * n_s * r->F_p_C;
    double N_tot = r->N + P;
    // A pad without area gets zero stresses instead of a division by zero, and so ends in the
    // branch without compression.
    double s0 = b > 0.0 && l > 0.0 ? -N_tot / (b * l) : 0.0;
    double k = b > 0.0 && l > 0.0 ? M_e / (b * l * l * l / 12.0) : 0.0;
    double so = s0 + k * 0.5 * l, su = s0 - k * 0.5 * l;
    bool uniform = false;
    // Edge stresses less than 0.01 N/mm² apart count as constant. Both are set to their mean, so
    // the zero line is not sought in an almost flat stress line, where it would lie far outside
    // the pad.
    if (fabs(su - so) < 0.01) {
        so = su = 0.5 * (so + su);
        uniform = true;
    }
    double h_m = 0.0;
    int n_d = n_s;
    auto no_zone = [&](const char *why) {
        if (out) {
            Write_Oli_Text(out, "%sTrennschicht überzogen:", "");
            Write_Oli_Text(out, "%s", why);
            Write_Oli_Text(out, " effektive Trennschichtlänge h╬\\m╬r = 0\n");
        }
    };
    // Neither edge is compressed. The bolts must still carry the shear, and if they pass, the 0.0
    // handed over comes back as h_m.
    if (so > -0.001 && su > -0.001) {
        no_zone(" nur Zugspannungen vorhanden  ê ");
        return Check_Zone_Bolts(r, list, L, n_d * r->n_sr > 0 ? n_s : 0, 0.0);
    }
    // Zero point of the line from so at -l/2 to su at +l/2. For b = l = 200 mm, N = 100 kN and M_e
    // = 5 kNm, so = 1.25 and su = -6.25 N/mm², hence z0 = 1.25/7.5·200 - 100 = -66.7 mm. Constant
    // stress has no zero point and takes +l/2, which makes the whole length compressed.
    double z0 = fabs(so - su) > 0.001 ? so / (so - su) * l - 0.5 * l : 0.5 * l;
    // z is the coordinate of the edge opposite the compressed one, and lc is the distance from the
    // compressed edge to z0.
    double z, lc;
    if (uniform) {
        z = z0;
        lc = 0.5 * l + z0;
    } else if (so <= su) {
        z = 0.5 * l;
        lc = 0.5 * l + z0;
    } else {
        z = -0.5 * l;
        lc = 0.5 * l - z0;
    }
    // If z0 lies outside the pad, lc is longer than the pad or negative, so h0 is kept between 0
    // and l. It is the upper limit for h_m further down.
    double h0 = lc < 0.0 ? 0.0 : lc > l ? l : lc;
    if (h0 < 0.001) {
        no_zone(" keine Druckzone vorhanden  ê ");
        return Check_Zone_Bolts(r, list, L, n_s, 0.0);
    }
    // Bolt forces of the tension zone.
    bool bottom_compressed = su + 0.001 < so, top_compressed = so < su - 0.001;
    auto on_tension_side = [&](double zi) {
        if (bottom_compressed)
            return zi < z0;
        if (top_compressed)
            return zi > z0;
        return false;
    };
    double sum_F = 0.0, sum_Fz = 0.0, M_P = 0.0, F = 0.0;
    int n_t = 0;
    bool preload_moment = true;
    // Either the given row forces are summed over the tension side, or the tension is taken from
    // the elastic stresses and spread evenly over the rows there.
    if (!r->uniform_forces) {
        for (int i = 0; i < n_s; ++i)
            if (on_tension_side(zr[i]) && r->F_r[i] > 0.001) {
                sum_F += r->F_r[i];
                sum_Fz += r->F_r[i] * zr[i];
                ++n_t;
            }
    } else {
        // Integral of the elastic stress times the breadth between z0 and the edge z, where b
        // cancels out. In the example above it is 16667 - 20833 = -4167 N, which the change of
        // sign turns into 4167 N. The triangle 0.5·1.25·33.3·200 gives the same.
        F = (z0 - z) * N_tot / l + 6.0 * M_e * (z0 * z0 - z * z) / (l * l * l);
        if (bottom_compressed)
            F = -F;
        // Constant stress has z0 = z and therefore F = 0; the moment of the preload is then left
        // out as well.
        if (F <= 0.001 || n_s < 1) {
            preload_moment = false;
        } else {
            double mean = 0.0;
            for (int i = 0; i < n_s; ++i)
                if (on_tension_side(zr[i])) {
                    mean += zr[i];
                    ++n_t;
                }
            // For a fully compressed pad z0 lies outside, and F can still be positive from the
            // extended stress line. No row inside the pad lies beyond z0 then, so n_t = 0 keeps
            // sum_F at zero.
            if (n_t > 0) {
                sum_F = F;
                // Equal forces in the rows put the resultant at their mean position.
                sum_Fz = F * mean / n_t;
            }
        }
    }
    if (preload_moment) {
        double sum_z = 0.0;
        for (int i = 0; i < n_s; ++i)
            sum_z += zr[i];
        // Rows placed symmetrically about the axis cancel out, so the preload adds a moment only
        // when the rows are off centre.
        if (fabs(sum_z) > 0.1)
            M_P = r->n_sr * r->F_p_C * sum_z;
    }
    double M_F = sum_Fz + M_P;
    if (full) {
        Write_Oli_Text(full, "%s╬Heffektive Trennschichtlänge:\n", "");
        _Indent_Up(full);
        if (r->uniform_forces && n_t > 0)
            Write_Oli_Text(full, "%sAnnahme: Schraubenkräfte gleichmäßig verteilt\n", "");
        if (fabs(r->N) > 0.001 || fabs(M_e) > 0.001) {
            Write_Oli_Text(
                full,
                "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) ", "",
                e);
            if (fabs(r->N) > 0.001) {
                Write_Oli_Text(full, "N = %.2lf kN", r->N * 0.001);
                if (fabs(M_e) > 0.001)
                    Write_Oli_Text(full, ",  ");
            }
            if (fabs(M_e) > 0.001)
                Write_Oli_Text(full, "M = %.2lf kNm", M_e * 1e-6);
            Write_Oli_Text(full, "\n");
        }
    }
    // The pressure block balances the outer force, the preload and the bolt tension, since bolts
    // in tension press the pad together.
    double N_prime = N_tot + sum_F;
    bool zero_load = fabs(r->N) <= 0.001 && fabs(M_e) <= 0.001 && r->F_p_C <= 0.001;
    if (zero_load) {
        _Indent_Down(full);
        return Check_Zone_Bolts(r, list, L, n_s, 0.0);
    }
    // The centre of the block must lie at (M_e+M_F)/N', and its length is twice the distance from
    // there to the compressed edge. In the example without bolt forces this is -2·(-100 + 50) =
    // 100 mm. The change of sign belongs to compression at the bottom, where z = -l/2.
    h_m = fabs(N_prime) > 0.001 ? 2.0 * (z + (M_e + M_F) / N_prime) : h0;
    if (su < so)
        h_m = -h_m;
    if (full) {
        if (!r->uniform_forces) {
            Write_Oli_Text(
                full,
                "%sSchraubenzugkraft ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n",
                "", sum_F * 0.001, D, sum_Fz * 1e-6);
        } else {
            Write_Oli_Text(full,
                           "%selastische Spannungen%s oben/unten ╠╬\\o╬r = %.2lf N/mm²,  ╠╬\\u╬r = "
                           "%.2lf N/mm²\n",
                           "", fabs(r->F_p_C) > 0.001 ? " (einschl. Vorspannung)" : "", so, su);
            Write_Oli_Text(full, "%sNulldurchgang z╬\\0╬r = %.1lf mm", "", z0);
            if (z0 > 0.5 * l - 0.001)
                Write_Oli_Text(full, "  ‗  %.1lf mm  (überdrückt)", 0.5 * l);
            else if (z0 < -0.5 * l - 0.001)
                Write_Oli_Text(full, "  ¾  %.1lf mm  (überdrückt)", -0.5 * l);
            Write_Oli_Text(full, "\n");
            Write_Oli_Text(full,
                           "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) "
                           "▓F╬\\r,i╬r = %.1lf kN,  "
                           "▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf kNm\n",
                           "", n_t, n_t != 1 ? "n" : "", sum_F * 0.001, D, sum_Fz * 1e-6);
        }
        if (r->F_p_C > 0.001) {
            Write_Oli_Text(full,
                           "%sVorspannkraft insgesamt ▓F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN", "",
                           D, r->n_sr, D, P * 0.001);
            if (fabs(M_P) > 0.001)
                Write_Oli_Text(full, ",  %d%sF╬\\p,C╬r%s▓z╬\\r,i╬r = %.1lf kNm", r->n_sr, D, D,
                               M_P * 1e-6);
            Write_Oli_Text(full, "\n");
        }
        Write_Oli_Text(full, "%seffektive Trennschichtlänge h╬\\m╬r", "");
        Write_Oli_Text(full, " = %s2%s(z + (M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)", su < so ? "-" : "", D, D);
        if (fabs(M_P) > 0.001)
            Write_Oli_Text(full, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r", r->n_sr, D, D);
        Write_Oli_Text(full, ")/(N+▓F╬\\r,i╬r");
        if (r->F_p_C > 0.001)
            Write_Oli_Text(full, "+▓F╬\\p,C╬r");
        Write_Oli_Text(full, "))");
        Write_Oli_Text(full, " = %.1lf mm", h_m);
        Write_Oli_Text(full, ",  z = %.1lf mm", z);
        Write_Oli_Text(full, "\n");
    } else if (out) {
        Write_Oli_Text(out, "%seffektive Trennschichtlänge h╬\\m╬r", "");
        Write_Oli_Text(out, " = %.1lf mm", h_m);
        Write_Oli_Text(out, "\n");
    }
    // This prints the limit; the value itself is cut below, after the test for a missing zone.
    if (h_m > h0 + 0.01 && list)
        Write_Oli_Text(list, "%sh╬\\m╬r > h╬\\0╬r  ê  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n", "", h0);
    // The resultant lies on or beyond the edge of the pad, so no block can balance it.
    if (h_m < 0.001) {
        if (list)
            Write_Oli_Text(list, "%sh╬\\m╬r ¾ 0  ê  Fehler: kein Druckbereich vorhanden %s\n", "",
                           Get_Red_Exclamation_Mark());
        _Indent_Down(full);
        return -1.0;
    }
    h_m = fmin(h_m, h0);
    // N'²/Dm is N'/(b·h_m) with the equilibrium formula for h_m written out, hence the same change
    // of sign. The example gives 1e10/2e9 = 5 N/mm², equal to 100000/(200·100).
    double Dm = 2.0 * b * (M_e + M_F + z * N_prime);
    double sigma_m = fabs(Dm) > 0.001 ? N_prime * N_prime / Dm : 0.0;
    if (su < so)
        sigma_m = -sigma_m;
    if (out) {
        Write_Oli_Text(out, "%smittlere Druckspannung ╠╬\\m╬r", "");
        if (L == 1) {
            Write_Oli_Text(out, " = %.2lf N/mm²\n", sigma_m);
        } else {
            Write_Oli_Text(out, " = %s(N+▓F╬\\r,i╬r", su < so ? "-" : "");
            if (r->F_p_C > 0.001)
                Write_Oli_Text(out, "+▓F╬\\p,C╬r");
            Write_Oli_Text(out, ")² / (b╬\\e╬r%s[2%sz%s(N+▓F╬\\r,i╬r", D, D, D);
            if (r->F_p_C > 0.001)
                Write_Oli_Text(out, "+▓F╬\\p,C╬r");
            Write_Oli_Text(out, ") + 2%s(M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)", D, D);
            if (fabs(M_P) > 0.001)
                Write_Oli_Text(out, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r", r->n_sr, D, D);
            Write_Oli_Text(out, ")])");
            Write_Oli_Text(out, " = %.2lf N/mm²\n", sigma_m);
        }
    }
    _Indent_Down(full);
    // Bolts in the effective compression zone.
    int rows = 0;
    // A row counts if it lies within h_m from the compressed edge, or within h_m/2 on either side
    // of the axis under constant pressure. The 0.001 mm leaves out a row lying exactly on the
    // limit.
    for (int i = 0; i < n_s; ++i) {
        double zi = zr[i];
        bool in;
        if (so < su - 0.001)
            in = zi < h_m - 0.5 * l - 0.001;
        else if (so < -0.001 && su < -0.001 && so <= su + 0.001)
            in = -0.5 * h_m + 0.001 < zi && zi < 0.5 * h_m - 0.001;
        else if (so > su + 0.001)
            in = zi > 0.5 * l + 0.001 - h_m;
        else
            in = false;
        if (in)
            ++rows;
    }
    n_d = rows * r->n_sr;
    // Form factor and permissible pressure.
    double d_h = r->fastener.d + r->fastener.delta_d;
    double A_s = M_PI * d_h * d_h / 4.0, U_s = M_PI * d_h;
    // S is the pressed area less the bolt holes, divided by the free side faces including the hole
    // walls. For h_m = 100, b = 200 and t_e = 10 mm without bolts, S = 20000/6000 = 3.33 and the
    // limit is 22.06 N/mm², so 5 N/mm² uses 0.227 of it.
    double den = t_e * (2.0 * (h_m + b) + n_d * U_s);
    double S = fabs(den) > 0.001 ? (h_m * b - n_d * A_s) / den : 0.0;
    double unlimited = (S * S + S + 1.0) * 1.4285714285714286;
    double zul = Calc_Pad_Permissible_Pressure(S);
    r->f_e = zul;
    double U = zul > 0.0 ? sigma_m / zul : 0.0;
    // An excess below 0.1 % is treated as rounding and passes.
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    r->U_e = U;
    if (out) {
        Write_Oli_Text(out, "%s╬HNachweis der Trennschicht:\n", "");
        _Indent_Up(full);
    }
    if (full) {
        Write_Oli_Text(
            full,
            "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n╬\\d╬r = %d\n",
            "", rows, rows == 1 ? "" : "n", n_d);
        Write_Oli_Text(full, "%sFormfaktor S", "");
        Write_Oli_Text(full,
                       " = (h╬\\m╬r%sb╬\\e╬r-n╬\\d╬r%sA╬\\s╬r) / "
                       "(t╬\\e╬r%s(2%s(h╬\\m╬r+b╬\\e╬r)+n╬\\d╬r%sU╬\\s╬r))",
                       D, D, D, D, D);
        Write_Oli_Text(full, " = %.3lf", S);
        Write_Oli_Text(full,
                       ",  A╬\\s╬r = ╔%s(d+úd)²/4 = %.1lf mm²,  U╬\\s╬r = ╔%s(d+úd) = %.1lf mm", D,
                       A_s, D, U_s);
        Write_Oli_Text(full, "\n");
        Write_Oli_Text(full, "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r", "");
        Write_Oli_Text(full, " = (S²+S+1)/0.7 = %.2lf N/mm²  %s  30 N/mm²", unlimited,
                       Get_Comparison_Sign(unlimited, 30.0));
        if (unlimited > 30.0)
            Write_Oli_Text(full, "  ê  ╠╬\\m,zul╬r = %.2lf N/mm²", zul);
        Write_Oli_Text(full, "\n");
        Write_Oli_Text(full, "%sAuslastung der Trennschicht", "");
        Write_Oli_Text(full, " ╠╬\\m╬r/╠╬\\m,zul╬r =");
    } else if (out) {
        Write_Oli_Text(out, "%sFormfaktor S", "");
        Write_Oli_Text(out, " = %.3lf", S);
        Write_Oli_Text(out, " für %d Schrauben im Druckbereich", n_d);
        Write_Oli_Text(out, "\n");
        Write_Oli_Text(out, "%szulässige mittlere Druckspannung ╠╬\\m,zul╬r", "");
        Write_Oli_Text(out, " = %.2lf N/mm²", zul);
        Write_Oli_Text(out, "\n");
        Write_Oli_Text(out, "%sAuslastung der Trennschicht", "");
    } else if (list) {
        Write_Oli_Text(list, " ╠╬\\m╬r/╠╬\\m,zul╬r =");
    }
    // Completes the line that each of the branches above leaves open, whatever the level of
    // detail.
    if (list)
        Write_Oli_Text(list, " %.3lf  %s  1  %s\n", U, Get_Comparison_Sign(U, 1.0),
                       U > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    _Indent_Down(full);
    // With the pad overloaded the bolts are not checked, and r->U_b is not updated.
    if (U > 1.0)
        return -1.0;
    return Check_Zone_Bolts(r, list, L, n_d, h_m);
}
