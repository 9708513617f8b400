// Web splice of a cover-plate splice: the beam web and the two web plates under the web
// forces of the load sharing (each plate takes half), then the web bolts: their forces as a
// bolt group under eccentric load, shear, bearing in both directions at every bolt, and the
// shear in the middle of the bolt pattern. A failed input check of a component makes the
// beam not computable: a skipped check must not read as a passed one.
#include "jointcheck/splice_web.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "component/plate_bolt_components.h"
#include "fastener/bolt_group.h"
#include "jointcheck/splice_flange.h"
#include "material/material_print.h"
#include "member/classification.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "platform/ruvogrft.h"

namespace {

const char *_Mark(double u) {
    return u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

void _Result_Tab() {
    const double at = 9.0;
    Set_Oli_Tab_Stops(2, nullptr, &at, 1);
}

// Utilisation of a force, with -1 as the mark for not computable. The negated comparison also
// turns away a resistance that is not a number. 90000 N against 120000 N gives 0.75 before
// rounding.
double _Ratio(double force, double resistance) {
    if (!(resistance > 0.001) || !std::isfinite(force))
        return -1.0;
    return _Splice_Round_Utilisation(force / resistance);
}

// Keeps the larger value. A -1 cannot lower a field that already holds a result, so a caller that
// must record a failure has to store it directly.
void _Raise(double *field, double value) {
    if (value > *field)
        *field = value;
}

// The web-heading name: the beam itself when it is a flat bar.
const char *_Web_Name(const Splice_Beam_State *st) {
    return st->flat_bar ? "Träger" : "Steg";
}

// The moment of the web bolts and plates: M' of the bending case, else M_y,w.
struct Web_Case {
    int kind; // 0 bending, 1 compression, 2 tension, 3 shear only
    double M_bolts;
};

// Stress block of the beam web or the plates: the three utilisations and their lines.
double _Stress_Block(FILE *list, const Splice_Beam_State *st, double sigma, double tau,
                     double sigma_Rd, double tau_Rd, const char *tau_text, double *U_sx,
                     double *U_t, double *U_sv) {
    // The equivalent stress is formed only when both parts are present: 100 and 50 N/mm² give
    // sqrt(10000 + 7500) = 132.3. With one part missing it stays zero and its line is not printed,
    // since it would only repeat the other check.
    const double sigma_v =
        sigma > 0.001 && tau > 0.001 ? std::sqrt(sigma * sigma + 3.0 * tau * tau) : 0.0;
    *U_sx = sigma_Rd > 0.001 ? sigma / sigma_Rd : -1.0;
    *U_t = tau_Rd > 0.001 ? tau / tau_Rd : -1.0;
    *U_sv = sigma_Rd > 0.001 ? sigma_v / sigma_Rd : -1.0;
    // The largest of the three ratios governs. A missing resistance forces the total to -1, as the
    // maximum alone would let a valid ratio hide the failed one.
    double U = std::max(*U_sx, std::max(*U_t, *U_sv));
    if (*U_sx < -0.001 || *U_t < -0.001)
        U = -1.0;
    U = _Splice_Round_Utilisation(U);
    // The ratios are already written back here, so a run without a list yields the same numbers as
    // a printed one.
    if (!list)
        return U;
    // A null tau_text marks the call for the beam web: its normal stress is referred to as given
    // above and its shear stress is shown with the area A_vz. The plates pass their own formula
    // text.
    if (st->texts) {
        Write_Oli_Text(list, "%smaximale Normal%sspannung:  ╠╬\\x╬r = %.2lf N/mm²", Oli_Line_Prefix,
                       *U_t > 0.001 ? "-, Schub" : "", sigma);
        if (tau_text == nullptr)
            Write_Oli_Text(list, " (s.o.)");
        if (*U_t > 0.001)
            Write_Oli_Text(list, ",  Í = %s = %.2lf N/mm²", tau_text ? tau_text : "|V|/A╬\\vz╬r",
                           tau);
        Write_Oli_Text(list, "\n");
    }
    if (st->full_texts && (*U_t > 0.001 || U > 0.001)) {
        Write_Oli_Text(list, "%szulässige Normal%s%sspannung: ╠╬\\Rd╬r = %.2lf N/mm²",
                       Oli_Line_Prefix, *U_sv > 0.001 ? "-, Vergleichs" : "",
                       *U_t > 0.001 ? "-, Schub" : "", sigma_Rd);
        if (*U_t > 0.001)
            Write_Oli_Text(list, ", Í╬\\Rd╬r = %.2lf N/mm²", tau_Rd);
        Write_Oli_Text(list, "\n");
    }
    _Result_Tab();
    Write_Oli_Text(list, "%sNachweis: ", Oli_Line_Prefix);
    if (st->texts) {
        if (*U_sx > 0.001)
            Write_Oli_Text(list,
                           "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = "
                           "%.3lf  %s  1  %s\n",
                           sigma, Get_Comparison_Sign(sigma, sigma_Rd), sigma_Rd, *U_sx,
                           Get_Comparison_Sign(*U_sx, 1.0), _Mark(*U_sx));
        if (*U_t > 0.001)
            Write_Oli_Text(list,
                           "╬tÍ = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  "
                           "%s  1  %s\n",
                           tau, Get_Comparison_Sign(tau, tau_Rd), tau_Rd, *U_t,
                           Get_Comparison_Sign(*U_t, 1.0), _Mark(*U_t));
        if (*U_sv > 0.001)
            Write_Oli_Text(list,
                           "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  "
                           "%s  1  %s\n",
                           sigma_v, Get_Comparison_Sign(sigma_v, sigma_Rd), sigma_Rd,
                           st->detail == 1 ? "" : "╬\\╠v╬r", *U_sv, Get_Comparison_Sign(*U_sv, 1.0),
                           _Mark(*U_sv));
    }
    // The total is printed when the single lines are left out, or when an equivalent stress makes
    // several ratios compete for the maximum.
    if (!st->texts || (st->full_texts && *U_sv > 0.001))
        Write_Oli_Text(list, "╬tGesamt: max U = %.3lf  %s  1  %s\n", U, Get_Comparison_Sign(U, 1.0),
                       _Mark(U));
    if (st->full_texts)
        Add_Oli_Vertical_Space(0.3);
    return U;
}

// One part (a web plate or the beam web) by the plate component. Adds its utilisations to
// the web-plate field; 1 when the input check failed. The plates' check shows their sketch.
int _Plate_Component(Splice_Beam_State *st, Plate_Tension_Compression_Record *rec, double N_w,
                     double V_z_w, bool plates) {
    FILE *list = st->list;
    Splice_Result *area = &st->block->splice;
    // A rejected input is reported by the return value, because the utilisation field would
    // otherwise keep its former value and look like a result.
    if (Check_Plate_Tension_Compression_Input(rec, list, st->input_note, st->message_boxes) != 0) {
        Write_Data_Check_Error_Line(list, "");
        return 1;
    }
    if (list && st->sketches && plates)
        _Draw_Splice_Sketch(list, rec, Calc_Sketch_Extents_Gk9, Draw_Sketch_Gk9,
                            Splice_Sketch_Plate, 0.0);
    if (list && st->full_texts && rec->tension && plates && rec->b_net > 0.1)
        Write_Oli_Text(list,
                       "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  "
                       "mit  úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n",
                       Oli_Line_Prefix, rec->b_net, rec->t, Oli_Multiplication_Dot,
                       rec->b - rec->b_net);
    if (Calc_Plate_Tension_Compression(rec, st->detail >= 1 ? list : nullptr, st->detail >= 2) != 0)
        return 0;
    if (!st->utilisation)
        return 0;
    // The whole web force is compared with the resistance of both plates together. With 300 kN and
    // 200 kN per plate the ratio is 300 / 400 = 0.75; the beam web counts once.
    const double factor = plates ? 2.0 : 1.0;
    struct Line {
        bool present;
        double F, R;
        const char *text;
    };
    // N_w is positive in tension, so compression enters with its sign reversed and shear by its
    // magnitude. Each line therefore compares a positive force with a positive resistance.
    const Line lines[3] = {
        {rec->tension != 0, N_w, factor * rec->N_t_Rd,
         plates
             ? "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"
             : "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"},
        {rec->compression != 0, -N_w, factor * rec->N_c_Rd,
         plates
             ? "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"
             : "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"},
        {rec->shear != 0, std::fabs(V_z_w), factor * rec->V_Rd,
         plates
             ? "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"
             : "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"},
    };
    bool first = true;
    if (list)
        _Result_Tab();
    for (const Line &l : lines) {
        if (!l.present)
            continue;
        const double U = _Ratio(l.F, l.R);
        if (list) {
            Write_Oli_Text(list, first ? "%sNachweis: " : "%s          ", Oli_Line_Prefix);
            Write_Oli_Text(list, l.text, l.F * 0.001, Get_Comparison_Sign(l.F, l.R), l.R * 0.001, U,
                           Get_Comparison_Sign(U, 1.0), _Mark(U));
        }
        first = false;
        // The -1 is stored directly and then sticks, as a later valid ratio is only taken while
        // the field is not negative. The calls for the plates and for the beam web share this
        // field, so it ends up with the worst of both.
        if (U < -0.001)
            area->w_U_plate = -1.0;
        else if (area->w_U_plate >= -0.001)
            _Raise(&area->w_U_plate, U);
    }
    return 0;
}

} // namespace

// Chooses a governing case from N, M and V, then checks the beam web and the two plates for it.
// Returns 0 when done, 1 when a needed value cannot be computed, and 2 when a component refused
// its input. It also leaves the moment for the bolts in st->M_web_bolts, so it has to run before
// _Check_Splice_Web_Bolts. The web forces and st->stresses must be filled beforehand.
int _Check_Splice_Web(Splice_Beam_State *st) {
    Splice_Result *area = &st->block->splice;
    const Joint_Geometry *g = st->geometry;
    const Splice_Plate_Set *web = &g->splice[SPLICE_WEB];
    const Splice_Bolt_Group *group = st->bolts[SPLICE_WEB];
    const Profile_Record *p = st->profile;
    FILE *list = st->list;
    const double N_w = area->N_w, M_y_w = area->M_y_w, V_z_w = area->V_z_w;
    const double h_p = web->outer_plate.b, t_p = web->outer_plate.t;
    const char *name = _Web_Name(st);

    // Heading.
    if (st->texts && !st->flat_bar)
        Add_Oli_Vertical_Space(0.3);
    // Detail 0 gets a plain title line. Higher levels get a numbered chapter with the web forces,
    // where forces up to 0.001 are left out and the flag any sets the commas between the remaining
    // ones.
    if (list) {
        Close_Oli_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        if (st->detail == 0) {
            Write_Oli_Text(list, "%s╬H╬_%s\n", Oli_Line_Prefix, name);
        } else {
            Write_Chapter_Heading(list, _Splice_Chapter_Level(), "%s", name);
            Add_Oli_Vertical_Space(0.3);
            Write_Oli_Text(list, "%sSchnittgrößen im %s:", Oli_Line_Prefix, name);
            bool any = false;
            if (std::fabs(N_w) > 0.001) {
                Write_Oli_Text(list, " N = N╬\\w╬r = %.2lf kN", N_w * 0.001);
                any = true;
            }
            if (std::fabs(M_y_w) > 0.001) {
                Write_Oli_Text(list, "%s M = M╬\\y,w╬r = %.2lf kNm", any ? "," : "", M_y_w * 1e-6);
                any = true;
            }
            if (std::fabs(V_z_w) > 0.001)
                Write_Oli_Text(list, "%s V = V╬\\z,w╬r = %.2lf kN", any ? "," : "", V_z_w * 0.001);
            Write_Oli_Text(list, "\n");
            Write_Oli_Text(list, "%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n", Oli_Line_Prefix,
                           50.0);
            Add_Oli_Vertical_Space(0.3);
        }
    }

    // Which case governs the plates.
    int kind = 3;
    // Bending governs when there is no normal force or when the eccentricity M/N exceeds a tenth
    // of the plate height. For h_p = 200 mm the limit is 20 mm: 3 kNm with 100 kN gives 30 mm and
    // counts as bending, 1 kNm gives 10 mm and is treated as tension or compression. The test of
    // N_w comes first and keeps the division away from zero.
    if (std::fabs(M_y_w) > 0.001 && (std::fabs(N_w) < 0.001 || std::fabs(M_y_w / N_w) > 0.1 * h_p))
        kind = 0;
    else if (N_w < -0.001)
        kind = 1;
    else if (N_w > 0.001)
        kind = 2;
    // This is the value for compression, tension and pure shear. The bending case replaces it
    // below with the moment about the plates' centre.
    st->M_web_bolts = M_y_w;
    const bool shear = std::fabs(V_z_w) > 0.001;

    Steel_Material steel;
    Set_Steel_Material_For_Thickness(&p->material, &steel, p->t_w);
    // Pure shear has no normal stress to check here; the plate component further down covers the
    // shear of the beam web.
    if (kind != 3) {
        // Beam-web stresses at the net section.
        if (list) {
            Write_Oli_Text(list, "%s╬HTräger\n", Oli_Line_Prefix);
            if (st->full_texts) {
                Write_Oli_Text(list, "%s╬_%s%s\n", Oli_Line_Prefix,
                               kind == 0   ? "Biegung"
                               : kind == 2 ? "Zug (Netto)"
                                           : "Druck",
                               shear ? " und Schub" : "");
                if (kind != 1)
                    Write_Oli_Text(list, "%sLochabzug wird berücksichtigt.\n", Oli_Line_Prefix);
            }
        }
        const double sigma_Rd = Divide_By_Factor(steel.fy, st->gamma_M0);
        const double tau_Rd = Calc_Shear_From_Product(steel.fy, st->gamma_M0);
        // The magnitude is taken, so tension and compression are held against the same limit.
        const double sigma = std::fabs(st->stresses[0]);
        const double tau = p->A_vz > 0.001 ? std::fabs(V_z_w) / p->A_vz : 0.0;
        // A shear force without a shear area has no stress that could be checked, so the function
        // stops instead of going on with the zero set above. Without shear that zero is correct.
        if (shear && !(p->A_vz > 0.001))
            return 1;
        const double U = _Stress_Block(list, st, sigma, tau, sigma_Rd, tau_Rd, nullptr,
                                       &area->w_U_sigma_x, &area->w_U_tau, &area->w_U_sigma_v);
        area->w_U_stress_max = U;
        if (list)
            Write_Oli_Text(list, "%s╬HLaschen\n", Oli_Line_Prefix);
    } else if (list) {
        Write_Oli_Text(list, "%s╬HLaschen\n", Oli_Line_Prefix);
    }

    if (kind == 0) {
        // Web plates in bending: the moment about the plates' centre, at the innermost row.
        if (list && st->texts)
            Write_Oli_Text(list, "%s╬_Biegung%s\n", Oli_Line_Prefix, shear ? " und Schub" : "");
        const double e = g->delta_z_Lw;
        // The moment is moved by the normal force times its lever arm, in N and mm. For beam 0, 5
        // kNm with 100 kN and e = 10 mm gives 5e6 - 1e6 = 4e6 Nmm. Beam 1 also sees the height
        // offset: with 4 mm it becomes 5e6 + 100000 * (4 - 10) = 4.4e6 Nmm.
        const double M_1 = st->beam == 1 ? M_y_w + N_w * (g->height_offset - e) : M_y_w - N_w * e;
        // The bolts are designed for this moment at the joint's centre, not for M_r, because the
        // bolt group accounts for the lever arm of the shear force itself.
        st->M_web_bolts = M_1;
        if (list && st->full_texts) {
            Write_Oli_Text(list, "%sLochabzug wird berücksichtigt.\n", Oli_Line_Prefix);
            if (st->point_section)
                Write_Oli_Text(list,
                               "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n",
                               Oli_Line_Prefix, N_w * 0.001, M_1 * 1e-6, V_z_w * 0.001);
        }
        // The innermost bolt row lies half of w1 away from the joint's centre, on opposite sides
        // for the two beams. With w1 = 80 mm and V = 50 kN the moment changes by 40 mm * 50 kN = 2
        // kNm, with the sign set by the beam and by V.
        const double a_r = st->beam == 1 ? web->w1 / 2.0 : -web->w1 / 2.0;
        const double M_r = M_1 + a_r * V_z_w;
        if (list && st->texts && st->point_section)
            Write_Oli_Text(
                list,
                "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = M+a╬\\r╬r%sV = "
                "%.2lf kNm\n",
                Oli_Line_Prefix, a_r, Oli_Multiplication_Dot, M_r * 1e-6);
        double s[3] = {0.0, 0.0, 0.0};
        // Half of N and M goes in, as the section is that of a single plate. The first of the
        // returned stresses is the one used for the check.
        if (Calc_Splice_Net_Section(g, st->beam, s, N_w / 2.0, M_r / 2.0, 1, list, st->detail,
                                    st->point_section) != 0)
            return 1;
        Steel_Material plate_steel;
        Set_Steel_Material_For_Thickness(&web->outer_plate.material, &plate_steel, t_p);
        const double sigma = std::fabs(s[0]);
        // Half the shear force acts on the gross area of one plate: 60 kN on 200 x 6 mm gives
        // 30000 / 1200 = 25 N/mm². The -1 marks a plate without area and leads to the return
        // below.
        const double tau = h_p * t_p > 0.001 ? std::fabs(V_z_w / 2.0) / (h_p * t_p) : -1.0;
        if (tau < 0.0)
            return 1;
        double U_sx, U_t, U_sv;
        const double U = _Stress_Block(
            list, st, sigma, tau, Divide_By_Factor(plate_steel.fy, st->gamma_M0),
            Calc_Shear_From_Product(plate_steel.fy, st->gamma_M0), "|V|/A", &U_sx, &U_t, &U_sv);
        // Only the governing value is kept for the plates; the three single ratios are local,
        // unlike those of the beam web, which have their own fields.
        area->w_U_plate = U;
        return U < -0.001 ? 1 : 0;
    }

    // Plates and beam web by the plate component (compression, tension, shear only).
    const double d_0 = group->fastener.d + group->fastener.delta_d;
    // One record serves both parts. The plates are set up first, and the beam web then overwrites
    // only what differs, so load flags and partial factors carry over from here.
    Plate_Tension_Compression_Record rec;
    Init_Plate_Tension_Compression(&rec);
    rec.standard_factors = 0;
    rec.gamma_M0 = st->gamma_M0;
    rec.gamma_M2 = st->gamma_M2;
    Copy_Steel_Material(&web->outer_plate.material, &rec.material);
    rec.t = t_p;
    rec.b = h_p;
    rec.l = 2.0 * h_p;
    rec.tension = N_w > 0.001;
    // In tension one hole per bolt of a row is taken off: 200 mm with two bolts and d_0 = 22 mm
    // leaves 156 mm. In compression and pure shear the field stays zero.
    rec.b_net = rec.tension ? h_p - group->bolts_per_row * d_0 : 0.0;
    rec.compression = N_w < -0.001;
    rec.section_class = 1;
    rec.shear = shear;
    if (list && st->texts) {
        Write_Oli_Text(list, "%s╬_%s%s%s\n", Oli_Line_Prefix,
                       rec.tension       ? "Zug"
                       : rec.compression ? "Druck"
                                         : "",
                       (rec.tension || rec.compression) && shear ? " und " : "",
                       shear ? "Schub" : "");
    }
    // The beam web is checked only if the plates' input was accepted, since one refusal already
    // decides the return value.
    int input_failed = _Plate_Component(st, &rec, N_w, V_z_w, true);
    if (!input_failed) {
        Copy_Steel_Material(&p->material, &rec.material);
        rec.t = p->t_w;
        rec.b = h_p;
        rec.l = 2.0 * h_p;
        // The beam web is taken with its gross width here. In tension the holes were already
        // covered by the stress check at the net section above.
        rec.b_net = 0.0;
        // The section class matters for compression only; otherwise class 1 from the plates' setup
        // remains. The force is handed over with its sign reversed, so compression is positive.
        if (rec.compression) {
            rec.section_class =
                Check_Plate_c_t_Ratio(0, h_p, p->t_w, steel.fy, -N_w, st->gamma_M0, nullptr, 0);
            if (rec.section_class == 4)
                rec.b_eff = h_p;
        }
        if (list) {
            if (st->full_texts) {
                Add_Oli_Vertical_Space(0.3);
                Write_Oli_Text(list, "%s╬HTräger", Oli_Line_Prefix);
                if (std::fabs(h_p - p->d_w) > 0.1)
                    Write_Oli_Text(list, "╬r (Modellannahme: b = %.1lf mm)\n", h_p);
                Write_Oli_Text(list, "\n");
                Write_Oli_Text(list, "%s╬_%s%s%s\n", Oli_Line_Prefix,
                               rec.tension       ? "Zug (Brutto)"
                               : rec.compression ? "Druck"
                                                 : "",
                               (rec.tension || rec.compression) && shear ? " und " : "",
                               shear ? "Schub" : "");
            } else {
                Write_Oli_Text(list, "%s╬HTräger\n", Oli_Line_Prefix);
            }
        }
        input_failed = _Plate_Component(st, &rec, N_w, V_z_w, false);
    }
    // The bolts follow; a skipped component check leaves the beam not computable.
    return input_failed ? 2 : 0;
}

// Numbers the bolts row by row outwards from the joint gap, and within a row by rising z. Beam 1
// gets negative y. With w1 = 80, p1 = 70, e2 = 40 and p2 = 60, two rows of two bolts give y = 40,
// 40, 110, 110 and z = 40, 100, 40, 100. Returns the number of bolts, 0 for an empty group and -1
// if they do not fit. The bearing check derives row and place from this order, so both must change
// together.
int _Splice_Web_Bolt_Positions(const Splice_Plate_Set *web, const Splice_Bolt_Group *group,
                               int beam, double y[], double z[], int capacity) {
    const int n_1 = group->row_count, n_2 = group->bolts_per_row;
    if (n_1 < 1 || n_2 < 1)
        return 0;
    // The test comes before the first write, so nothing is stored beyond the arrays. The product
    // is formed as long.
    if ((long)n_1 * n_2 > capacity)
        return -1;
    const double g = beam == 1 ? -1.0 : 1.0;
    int i = 0;
    for (int r = 0; r < n_1; r++)
        for (int k = 0; k < n_2; k++, i++) {
            y[i] = g * (web->w1 / 2.0 + r * group->p1);
            z[i] = group->e2 + k * group->p2;
        }
    return i;
}

// Web-bolt tables of the beam last verified.
static double _web_y[SPLICE_WEB_MAX_BOLTS], _web_z[SPLICE_WEB_MAX_BOLTS];
// Force components of each bolt in N, by the same index as the positions. Bearing needs the two
// directions separately.
static double _web_T_y[SPLICE_WEB_MAX_BOLTS], _web_T_z[SPLICE_WEB_MAX_BOLTS];
// Resultant force of each bolt, used for the shear of the bolts.
static double _web_T[SPLICE_WEB_MAX_BOLTS];

// Clears the whole arrays, not just the bolts in use: a beam with fewer bolts would otherwise
// leave entries of the previous one behind.
void Reset_Splice_Web_Tables(void) {
    memset(_web_y, 0, sizeof _web_y);
    memset(_web_z, 0, sizeof _web_z);
    memset(_web_T_y, 0, sizeof _web_T_y);
    memset(_web_T_z, 0, sizeof _web_T_z);
    memset(_web_T, 0, sizeof _web_T);
}

// Distributes the web forces over the bolts, then checks bolt shear, bearing and the shear within
// the pattern in that order, all from the same force tables. It relies on st->M_web_bolts from
// _Check_Splice_Web. Returns 1 if some check could not be computed. Refused input for shear or
// bearing is only noted at first, so the later checks still run and print.
int _Check_Splice_Web_Bolts(Splice_Beam_State *st) {
    Splice_Result *area = &st->block->splice;
    const Joint_Geometry *g = st->geometry;
    const Splice_Plate_Set *web = &g->splice[SPLICE_WEB];
    const Splice_Bolt_Group *group = st->bolts[SPLICE_WEB];
    const Profile_Record *p = st->profile;
    FILE *list = st->list;
    const double N_w = area->N_w, V_z_w = area->V_z_w, M = st->M_web_bolts;
    const double h_p = web->outer_plate.b, t_p = web->outer_plate.t;
    const int n_1 = group->row_count, n_2 = group->bolts_per_row;
    const double g_sign = st->beam == 1 ? -1.0 : 1.0;
    const bool listed = list && st->texts && st->point_section;

    if (list) {
        if (st->full_texts)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬HSchrauben\n", Oli_Line_Prefix);
    }
    // Distance from the centroid to the mid-height of the web between the flanges. It is zero for
    // equal flanges: h = 300, both flanges 10 and z_s = 150 give 140 - 150 + 10 = 0. Beam 1 adds
    // the height offset.
    const double a_I = st->beam == 1
                           ? (p->h - p->t_fo - p->t_fu) / 2.0 - p->z_s + p->t_fo + g->height_offset
                           : (p->h - p->t_fo - p->t_fu) / 2.0 + p->t_fo - p->z_s;
    // Gives a height on the same scale as the bolts' z values: h_p = 200 mm without shifts leads
    // to 100 mm, the middle of the plate.
    const double z_0 = h_p / 2.0 - g->delta_z_Lw + a_I;
    // The indent on entry is kept so that the indented blocks below can put it back.
    const double indent = Get_Oli_Left_Indent();
    if (listed) {
        const double stops[5] = {12.0, 25.0, 38.0, 53.0, 68.0};
        Set_Oli_Tab_Stops(2, nullptr, stops, 5);
        Write_Oli_Text(list, "%s╬_Punktequerschnitt\n", Oli_Line_Prefix);
        if (st->full_texts) {
            Set_Oli_Left_Indent(indent + 0.3);
            Write_Oli_Text(list, "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n",
                           Oli_Line_Prefix, N_w * 0.001, M * 1e-6, V_z_w * 0.001);
        }
    }
    Reset_Splice_Web_Tables();
    const int n =
        _Splice_Web_Bolt_Positions(web, group, st->beam, _web_y, _web_z, SPLICE_WEB_MAX_BOLTS);
    // Only a pattern larger than the tables gives a negative count. No forces exist then, so there
    // is nothing for the later checks to use.
    if (n < 0) {
        Write_Calculation_Error_Line(list, "");
        return 1;
    }
    // Each call looks at the whole group but returns the force of bolt i alone, hence the loop.
    // The sign factor mirrors the loads for beam 1, whose bolts lie at negative y. The last
    // argument is set for the first bolt only.
    for (int i = 0; i < n; i++)
        _web_T[i] = Calc_Bolt_Group_Eccentric_Shear(
            n, _web_y, _web_z, nullptr, -g_sign * N_w, g_sign * V_z_w, g_sign * M, 0.0, z_0, i, 0,
            &_web_T_y[i], &_web_T_z[i], nullptr, listed ? list : nullptr,
            i == 0 && st->detail >= 2);
    if (listed && st->full_texts)
        Set_Oli_Left_Indent(indent);

    // Bolts in shear.
    if (list) {
        if (listed && st->sketches)
            Add_Oli_Vertical_Space(0.3);
        Write_Oli_Text(list, "%s╬_Abscheren\n", Oli_Line_Prefix);
        if (st->full_texts)
            Set_Oli_Left_Indent(indent + 0.3);
    }
    // The sign of the face offset tells which beam needs the packing: 3 mm gives beam 1 a packing
    // of 3 and beam 0 none, -3 mm the reverse. Bolt shear and bearing both use this thickness.
    double packing = 0.0;
    if (st->beam == 1 && web->face_offset_outer > 0.001)
        packing = web->face_offset_outer;
    else if (st->beam == 0 && web->face_offset_outer < -0.001)
        packing = -web->face_offset_outer;
    Bolts_Shear_Record shear;
    Init_Bolts_Shear(&shear);
    shear.standard_factors = 0;
    shear.gamma_M2 = st->gamma_M2;
    shear.gamma_M3 = st->gamma_M3;
    shear.options = group->thread_in_shear_plane ? 4 : 0;
    Copy_Fastener(&group->fastener, &shear.fastener);
    shear.m = 2;
    // Length between the first and the last bolt row: half the plate without the gap, less both
    // end distances. A 310 mm plate with a 10 mm gap and 40 mm at each end gives 150 - 80 = 70 mm.
    shear.L_j = (web->outer_plate.l - g->delta_s) / 2.0 - group->e1 - group->e11;
    shear.t_p = packing;
    shear.n_s = 1;
    int failed = 0;
    if (Check_Bolts_Shear_Input(&shear, list, st->input_note, 0) != 0) {
        Write_Data_Check_Error_Line(list, "");
        failed = 1; // the shear check is skipped: the beam cannot count as verified
    } else {
        if (list && st->sketches)
            _Draw_Splice_Sketch(list, &shear, Calc_Sketch_Extents_Gk11, Draw_Sketch_Gk11,
                                Splice_Sketch_Bolt_Shear, 0.0);
        else if (list && st->detail == 1)
            Write_Oli_Text(list, "%sAbschertragfähigkeit ", Oli_Line_Prefix);
        // A failed calculation leaves no resistance to compare with, so the function ends here.
        // The indent is put back first, as it would otherwise carry over into the text that
        // follows.
        if (Calc_Bolts_Shear(&shear, st->detail >= 1 ? list : nullptr, st->detail >= 2) != 0) {
            if (st->full_texts)
                Set_Oli_Left_Indent(indent);
            return 1;
        }
        if (st->utilisation && n > 0) {
            // The strict comparison keeps the first of equal forces. For 40, 55, 55 and 30 kN
            // index 1 governs, printed as bolt 2.
            int governing = 0;
            for (int i = 1; i < n; i++)
                if (_web_T[i] > _web_T[governing])
                    governing = i;
            const double F_Ed = _web_T[governing];
            const double U = _Ratio(F_Ed, shear.F_v_Rd);
            if (list) {
                _Result_Tab();
                Write_Oli_Text(list, "%sNachweis: ╬tF╬\\Ed╬r", Oli_Line_Prefix);
                if (listed)
                    Write_Oli_Text(list, " = T╬\\%d╬r", governing + 1);
                Write_Oli_Text(
                    list, " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n\n",
                    F_Ed * 0.001, Get_Comparison_Sign(F_Ed, shear.F_v_Rd), shear.F_v_Rd * 0.001, U,
                    Get_Comparison_Sign(U, 1.0), _Mark(U));
            }
            // The field only rises, so a higher value found earlier survives. The shear check of
            // the pattern below raises the same field.
            if (U > area->w_U_bolt_shear)
                area->w_U_bolt_shear = U;
            else if (U < -0.001) {
                if (st->full_texts)
                    Set_Oli_Left_Indent(indent);
                return 1;
            }
        }
    }
    if (st->full_texts)
        Set_Oli_Left_Indent(indent);

    // Bearing of the beam web and the plates, at every bolt in both directions.
    if (list) {
        if (st->sketches && st->detail >= 1)
            Add_Oli_Vertical_Space(0.3);
        _Result_Tab();
        Write_Oli_Text(list, "%s╬_Lochleibung╬r%s\n", Oli_Line_Prefix,
                       st->detail >= 2 ? " (getrennt nach den Richtungen)" : "");
        if (st->full_texts)
            Set_Oli_Left_Indent(indent + 0.3);
    }
    Steel_Material steel;
    Set_Steel_Material_For_Thickness(&p->material, &steel, p->t_w);
    bool bearing_failed = false;
    // The bearing sketches of one bolt row share a scale; each row starts automatic.
    double sketch_scale = 0.0;
    // Checks bolt i against the smallest bearing resistance of beam web and plates in each
    // direction, and raises area->w_U_bearing. Returns false if the bolt is not computable. A
    // second call for the same bolt, made for printing, changes no result because the field only
    // takes larger values.
    auto bolt = [&](int i, FILE *out, bool print) -> bool {
        // Inverts the numbering of _Splice_Web_Bolt_Positions: with two bolts per row, i = 3 is
        // row 1, place 1.
        const int r = i / n_2, k = i % n_2;
        // Row 0 lies next to the joint gap: the beam web's end distance e11 belongs to it, the
        // plates' free end e1 to the outermost row.
        const bool gap_row = r == 0, end_row = r == n_1 - 1;
        const bool first_bolt = k == 0, last_bolt = k == n_2 - 1;
        // Only bolts at a plate edge have an edge distance; those in between keep zero. A single
        // bolt per row has both edges beside it, so the smaller counts: 35 for 40 and 35 mm.
        double e2_plate = 0.0;
        if (n_2 == 1)
            e2_plate = std::min(group->e2, group->e22);
        else if (first_bolt)
            e2_plate = group->e2;
        else if (last_bolt)
            e2_plate = group->e22;
        // Input of one bearing calculation. The distances are given relative to the force: e1 and
        // p1 along it, e2 and p2 across it.
        struct Computation {
            const char *label;
            const Steel_Material *material;
            double t;
            int code;
            double e1, e2, p1, p2;
            bool horizontal;
            // Number of equal parts sharing the force: 1 for the beam web, 2 for the plates.
            double factor;
        };
        // With a single row or a single bolt per row there is no neighbour, so the spacing is
        // passed as zero whatever the group holds.
        const double p1 = n_1 > 1 ? group->p1 : 0.0, p2 = n_2 > 1 ? group->p2 : 0.0;
        // The vertical case swaps the distances of the horizontal one. In the gap row e11 is the
        // end distance for a horizontal force but the edge distance for a vertical one. The web
        // plates likewise trade e1 for their edge distance.
        const Computation parts[4] = {
            {"horizontal", &p->material, p->t_w, 2, gap_row ? group->e11 : 0.0, 0.0, p1, p2, true,
             1.0},
            {"vertikal", &p->material, p->t_w, 2, 0.0, gap_row ? group->e11 : 0.0, p2, p1, false,
             1.0},
            {"horizontal", &web->outer_plate.material, t_p, 1, end_row ? group->e1 : 0.0, e2_plate,
             p1, p2, true, 2.0},
            {"vertikal", &web->outer_plate.material, t_p, 1, e2_plate, end_row ? group->e1 : 0.0,
             p2, p1, false, 2.0},
        };
        double min_h = 0.0, min_v = 0.0;
        bool failed_bolt = false;
        FILE *pl = print ? out : nullptr;
        // Below detail 2 just one bolt is printed, and it may sit anywhere in its row, so the
        // scale is reset for it as well.
        if (pl && (k == 0 || st->detail < 2))
            sketch_scale = 0.0;
        if (pl) {
            if (st->detail >= 2)
                Write_Oli_Text(pl, "%sSchraube %d:  ", Oli_Line_Prefix, i + 1);
            if (st->detail >= 1)
                Write_Oli_Text(pl, "\n%s%s\n", Oli_Line_Prefix, _Web_Name(st));
        }
        for (int c = 0; c < 4; c++) {
            const Computation &cp = parts[c];
            if (pl && c == 2 && st->detail >= 1)
                Write_Oli_Text(pl, "%sje Lasche\n", Oli_Line_Prefix);
            // A fresh record for each part keeps the distances and results of the previous one out
            // of the calculation.
            Plate_Bearing_Record rec;
            Init_Plate_Bearing(&rec);
            rec.standard_factors = 0;
            rec.gamma_M2 = st->gamma_M2;
            Copy_Fastener(&group->fastener, &rec.fastener);
            rec.n_s1 = rec.n_s2 = 1;
            rec.single_lap = 0;
            rec.label = cp.code;
            Copy_Steel_Material(cp.material, &rec.plate.material);
            rec.plate.t = cp.t;
            rec.plate.b = h_p;
            rec.plate.l = web->outer_plate.l;
            rec.t_p = packing;
            rec.e1 = cp.e1;
            rec.e2 = cp.e2;
            rec.p1 = cp.p1;
            rec.p2 = cp.p2;
            // The sketch goes before the label: the component's text follows the label on
            // its line.
            if (pl && st->sketches)
                sketch_scale =
                    0.1 * _Draw_Splice_Sketch(pl, &rec, Calc_Sketch_Extents_Gk12, Draw_Sketch_Gk12,
                                              Splice_Sketch_Bearing, sketch_scale);
            if (pl && (c != 0 || st->detail >= 1))
                Write_Oli_Text(pl, "%s%s: ╬t", Oli_Line_Prefix, cp.label);
            // Stays at -1 unless the calculation succeeds, so a failure passes into the minimum
            // below.
            double F = -1.0;
            if (Check_Plate_Bearing_Input(&rec, pl, st->input_note, 0) != 0) {
                Write_Data_Check_Error_Line(pl, "");
                failed_bolt = true;
            } else {
                if (pl && st->detail == 1)
                    Write_Oli_Text(pl, "%sLochleibungstragfähigkeit ", Oli_Line_Prefix);
                if (Calc_Plate_Bearing(&rec, st->detail >= 1 ? pl : nullptr, st->detail >= 2) != 0)
                    failed_bolt = true;
                else
                    F = cp.factor * rec.F_b_Rd;
            }
            double *minimum = cp.horizontal ? &min_h : &min_v;
            // Zero means that no value is stored yet. A -1 replaces a valid value and is then
            // kept, so one failed part spoils its direction. Otherwise the smaller counts: 120 kN
            // for the web and 2 * 50 kN for the plates give 100 kN.
            if (std::fabs(*minimum) < 0.001 || (*minimum > -0.1 && *minimum > F))
                *minimum = F;
        }
        // The negated comparisons also reject a minimum that is not a number.
        if (failed_bolt || !(min_h > 0.001) || !(min_v > 0.001))
            return false;
        if (pl && st->detail >= 1)
            Write_Oli_Text(pl,
                           "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  "
                           "min F╬\\b,v,Rd╬r = %.2lf kN\n",
                           Oli_Line_Prefix, min_h * 0.001, min_v * 0.001);
        // Without utilisations the resistances are all that is wanted, so the bolt counts as done.
        if (!st->utilisation)
            return true;
        // The resistances were found without regard to which way the force points, so only its
        // size is compared.
        const double T_y = std::fabs(_web_T_y[i]), T_z = std::fabs(_web_T_z[i]);
        const double U_h = _Ratio(T_y, min_h), U_v = _Ratio(T_z, min_v);
        if (pl) {
            _Result_Tab();
            Write_Oli_Text(pl, "%sNachweis: ", Oli_Line_Prefix);
            struct Out {
                double U, T, R;
                const char *axis;
            };
            const Out outs[2] = {{U_h, T_y, min_h, "y"}, {U_v, T_z, min_v, "z"}};
            for (const Out &o : outs) {
                // A direction without force has nothing to prove, and a failed one has no number
                // to show; both are left out.
                if (!(o.U > 0.001))
                    continue;
                Write_Oli_Text(pl, "╬tF╬\\Ed╬r");
                if (listed)
                    Write_Oli_Text(pl, " = |T╬\\%s,%d╬r|", o.axis, i + 1);
                Write_Oli_Text(pl,
                               " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
                               o.T * 0.001, Get_Comparison_Sign(o.T, o.R), o.R * 0.001, o.U,
                               Get_Comparison_Sign(o.U, 1.0), _Mark(o.U));
            }
            Write_Oli_Text(pl, "\n");
        }
        // The field is raised before a failure is noticed, so a valid horizontal ratio stays
        // recorded even if the vertical one fails.
        for (double U : {U_h, U_v}) {
            if (U > area->w_U_bearing)
                area->w_U_bearing = U;
            else if (U < -0.001)
                return false;
        }
        return true;
    };
    // From detail 2 on each bolt is calculated and printed in one pass. Otherwise a silent pass
    // finds the governing bolt, which is then run again with output.
    if (list && st->detail >= 2) {
        for (int i = 0; i < n; i++)
            if (!bolt(i, list, true))
                bearing_failed = true;
    } else {
        // The governing bolt: the first that fails, else the first with the largest value.
        double recorded = 0.0;
        int governing = -1;
        bool settled = false;
        for (int i = 0; i < n; i++) {
            const bool ok = bolt(i, nullptr, false);
            if (!ok)
                bearing_failed = true;
            // The choice is fixed by the first failing bolt, but the loop goes on so that the
            // field still collects the largest ratio of the remaining bolts.
            if (settled)
                continue;
            if (!ok) {
                governing = i;
                settled = true;
            } else if (area->w_U_bearing > recorded) {
                recorded = area->w_U_bearing;
                governing = i;
            }
        }
        if (list && governing >= 0)
            bolt(governing, list, true);
    }
    if (st->full_texts)
        Set_Oli_Left_Indent(indent);

    // Shear in the middle of the bolt pattern.
    if (n_1 > 1) {
        // Half the sum of the bolt forces, taken without regard to their directions. This is never
        // less than half of their vector sum. Four bolts of 40 kN each give 80 kN.
        double V_Ed = 0.0;
        for (int i = 0; i < n; i++)
            V_Ed += std::sqrt(_web_T_y[i] * _web_T_y[i] + _web_T_z[i] * _web_T_z[i]) / 2.0;
        FILE *pl = st->detail >= 1 ? list : nullptr;
        if (list) {
            _Result_Tab();
            Write_Oli_Text(list, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n",
                           Oli_Line_Prefix);
            if (st->full_texts) {
                Write_Oli_Text(list,
                               "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf "
                               "mm\n",
                               Oli_Line_Prefix, h_p);
                Set_Oli_Left_Indent(indent + 0.3);
            }
            Write_Oli_Text(list, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n",
                           Oli_Line_Prefix, V_Ed * 0.001);
        }
        // The strength depends on the thickness, so the plates need their own value beside that of
        // the beam web.
        Steel_Material plate_steel;
        Set_Steel_Material_For_Thickness(&web->outer_plate.material, &plate_steel, t_p);
        if (pl)
            Write_Oli_Text(pl, "%s%s: ╬t", Oli_Line_Prefix, _Web_Name(st));
        // The beam web is taken with the plate height h_p as its width, the same as for the
        // plates, so both resistances refer to the same section. The value is needed even when
        // nothing is printed.
        const double V_web = Print_Plate_Shear_Resistance(
            steel.fy, 0.0, p->t_w, h_p, 0.0, st->gamma_M0, 0.0, pl, st->detail, nullptr);
        if (pl)
            Write_Oli_Text(pl, "%sje Lasche: ╬t", Oli_Line_Prefix);
        const double V_plate = Print_Plate_Shear_Resistance(
            plate_steel.fy, 0.0, t_p, h_p, 0.0, st->gamma_M0, 0.0, pl, st->detail, nullptr);
        // Either the web or both plates together can govern: 300 kN for the web and 140 kN per
        // plate give min(300, 280) = 280 kN.
        const double V_Rd = std::min(V_web, 2.0 * V_plate);
        if (pl)
            Write_Oli_Text(pl,
                           "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = "
                           "%.2lf kN\n",
                           Oli_Line_Prefix, V_web * 0.001, Oli_Multiplication_Dot, V_plate * 0.001,
                           V_Rd * 0.001);
        if (st->full_texts)
            Set_Oli_Left_Indent(indent);
        if (st->utilisation) {
            const double U = _Ratio(V_Ed, V_Rd);
            if (list) {
                _Result_Tab();
                Write_Oli_Text(
                    list,
                    "%sNachweis: ╬tmax V╬\\Ed╬r = %.2lf kN  %s  min V╬\\Rd╬r = %.2lf kN  "
                    "ê  U = %.3lf  %s  1  %s\n\n",
                    Oli_Line_Prefix, V_Ed * 0.001, Get_Comparison_Sign(V_Ed, V_Rd), V_Rd * 0.001, U,
                    Get_Comparison_Sign(U, 1.0), _Mark(U));
            }
            // Written to the same field as the shear of the bolts, which therefore holds the
            // larger of the two checks.
            if (U > area->w_U_bolt_shear)
                area->w_U_bolt_shear = U;
            else if (U < -0.001)
                return 1;
        }
    }
    // Failures noted along the way take effect only here, after the remaining checks have been run
    // and listed.
    if (bearing_failed || failed)
        return 1;
    if (st->sketches && st->detail >= 1) {
        Add_Oli_Vertical_Space(0.3);
        Add_Oli_Vertical_Space(0.3);
    } else if (st->texts) {
        Add_Oli_Vertical_Space(0.3);
    }
    return 0;
}
