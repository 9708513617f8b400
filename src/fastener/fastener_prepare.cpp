// Fastener derivation, spacing checks, tension resistance and preloads.
//
// Prepare_Fastener is idempotent and reports every inadmissible choice in a fixed
// order, then goes on: the caller decides from the result whether to compute. The
// national annex is asked only where its variant decides something, so preparing a
// plain bolt never loads an annex set.
#include "fastener/fastener_prepare.h"

#include <cmath>
#include <cstring>

#include "fastener/fastener_internal.h"
#include "material/ec3_grades.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// A null parameter set counts as variant 0, that is, as not German. Callers put this call last in
// their conditions, so short-circuiting keeps the annex from being asked until everything else
// already holds.
static int _German_Annex(void) {
    const EC3_Parameters *ec3 = Get_EC3_Parameters();
    return ec3 && ec3->variant != 0;
}

// The format must hold exactly one %s, and the finished text is cut at 199 bytes. It is passed on
// as an argument of "%s", so a percent sign in it is not interpreted again.
static int _Error_Format(FILE *list, int show_box, const char *format, const char *value) {
    char text[200];
    snprintf(text, sizeof text, format, value);
    return _Fastener_Error(list, show_box, text);
}

// Same contract as _Error_Format, but the one conversion must take a double.
static int _Error_Value(FILE *list, int show_box, const char *format, double value) {
    char text[200];
    snprintf(text, sizeof text, format, value);
    return _Fastener_Error(list, show_box, text);
}

// Rivets and pins: material from the table or the embedded steel; the annex restricts
// the grades.
static int _Prepare_Rivet_Or_Pin(Fastener *f, FILE *list, int show_box) {
    // Errors are collected rather than returned at once, so a bad grade and a bad diameter are
    // both reported in one run.
    int errors = 0, note = 0;
    bool rivet = f->kind == FASTENER_RIVET;
    // Bolt-only choices are reset because the hole type is read later for every kind: a slot left
    // over from a bolt would raise the minimum end distance from 1.2 to 1.5 d0.
    f->hole_type = HOLE_NORMAL;
    f->fitted = 0;
    f->countersunk = 0;
    Steel_Material *m = &f->material;
    if (f->material_index == 2) {
        // The material preparation gets a thickness, for which a rivet uses its hole diameter and
        // a pin its own diameter.
        double t = rivet ? f->d0_rivet_pin : f->pin_d;
        if (Prepare_Steel_Material(m, t, list, show_box, nullptr))
            errors = 1;
        // This must come after Prepare_Steel_Material, so that the 400 N/mm² replace whatever fu
        // the preparation left there. Strengths entered by the user are kept.
        if (rivet && !m->user_values && Is_Grade_S235(m->ec_grade))
            m->fu = 400.0;
        // Rivets admit S235 only, pins S235 or S355. The restriction applies to steels without
        // user values and only under the German annex.
        bool admitted = rivet ? Is_Grade_S235(m->ec_grade)
                              : Is_Grade_S235(m->ec_grade) || Is_Grade_S355(m->ec_grade);
        if (!m->user_values && !admitted && _German_Annex()) {
            char text[120];
            snprintf(text, sizeof text, "NA-DE: Stahlgüte %s nicht zugelassen",
                     Get_EC_Grade_Name(0, m->ec_grade));
            if (list)
                Write_Oli_Text(list, "%s%s %s\n", Oli_Line_Prefix, text,
                               Get_Red_Exclamation_Mark());
            if (show_box)
                Show_Box_Message(rivet ? "%s" : "%s\n", text);
            errors = 1;
        }
    } else {
        // Outside the German annex the list states that the table material follows it. This is a
        // note, not an error, and only requests the closing gap below.
        if (list && !_German_Annex()) {
            Write_Oli_Text(list, "%s%s entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n",
                           Oli_Line_Prefix, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff");
            note = 1;
        }
        // Any other index leaves fy and fu as stored, since neither table has an entry for it.
        if (f->material_index == 0 || f->material_index == 1) {
            m->fy = rivet ? Get_Rivet_Yield_Strength(f->material_index, m->fy)
                          : Get_Pin_Yield_Strength(f->material_index, m->fy);
            m->fu = rivet ? Get_Rivet_Tensile_Strength(f->material_index, m->fu)
                          : Get_Pin_Tensile_Strength(f->material_index, m->fu);
        }
    }
    if (rivet) {
        if (f->d0_rivet_pin < 0.001)
            errors |=
                _Error_Value(list, show_box, "Nietlochdurchmesser = %.1lf mm", f->d0_rivet_pin);
    } else {
        if (f->pin_d < 0.001)
            errors |= _Error_Value(list, show_box, "Bolzendurchmesser = %.1lf mm", f->pin_d);
        // A pin hole is never smaller than its pin: pin_d = 30 with a hole of 0 gives a hole of 30
        // mm.
        if (f->d0_rivet_pin < f->pin_d)
            f->d0_rivet_pin = f->pin_d;
    }
    // The gap comes last so that a diameter error still stands directly under the material note.
    if (note)
        Add_Oli_Vertical_Space(0.3);
    return errors;
}

// Overwrites the dimensions d to t_m with table values. The flags hv and fitted and the hole type
// must be settled before the call, because they select the columns and the washer count.
static void _Take_Standard_Size(Fastener *f) {
    int i = f->size_index;
    f->d = Get_Bolt_Diameter(i, f->d, f->fitted);
    f->delta_d = Get_Bolt_Hole_Clearance(i, f->delta_d, f->fitted);
    f->A = Get_Bolt_Shank_Area(i, f->A, f->fitted);
    f->A_s = Get_Bolt_Stress_Area(i, f->A_s);
    f->d_s = Get_Bolt_Width_Across_Flats(i, f->d_s, f->hv);
    f->d_e = Get_Bolt_Width_Across_Corners(i, f->d_e, f->hv);
    f->t_p = Get_Washer_Thickness(i, f->t_p, f->hv);
    f->d_p = Get_Washer_Diameter(i, f->d_p, f->hv);
    f->t_k = Get_Bolt_Head_Height(i, f->t_k, f->hv);
    f->t_m = Get_Nut_Height(i, f->t_m, f->hv);
    // The count starts again at one washer on each run and is raised to two for any hole other
    // than a normal one. Step 8 of _Prepare_Bolt may raise it later for a preloaded bolt.
    f->washers = 1;
    // Given countersunk heights replace the table heights, so these lines must follow the table
    // look-up. A height of 0 keeps the ordinary head or nut.
    if (f->countersunk && f->t_ks > 0.001)
        f->t_k = f->t_ks;
    if (f->countersunk && f->t_ms > 0.001)
        f->t_m = f->t_ms;
    if (f->hole_type > HOLE_NORMAL)
        f->washers = 2;
}

// The class whose f_ub lies nearest; the earlier on a tie.
static int _Nearest_Grade(int stored, double f_ub) {
    // Classes 1 and 3 are left out and can never be the result. The stored index only chooses the
    // family, so a stainless bolt stays stainless whatever its f_ub.
    static const int carbon[] = {0, 2, 4, 5, 6};
    static const int stainless[] = {7, 8, 9};
    const int *list = stored > 6 ? stainless : carbon;
    int count = stored > 6 ? 3 : 5;
    int best = list[0];
    // The strict comparison keeps the earlier class on a tie. With 800 and 1000 N/mm² for 8.8 and
    // 10.9, an f_ub of 880 picks 8.8, being 80 away instead of 120.
    for (int k = 1; k < count; k++)
        if (std::fabs(Bolt_Grade_Table.f_ub[list[k]] - f_ub) <
            std::fabs(Bolt_Grade_Table.f_ub[best] - f_ub))
            best = list[k];
    return best;
}

// The size whose diameter lies nearest to d; the smaller on a tie.
static int _Nearest_Size(double d) {
    // Diameters beyond the table end at its first or last size: d = 50 gives index 11, M36.
    int best = 0;
    for (int k = 1; k < BOLT_SIZE_COUNT; k++)
        if (std::fabs(Bolt_Size_Table.d[k] - d) < std::fabs(Bolt_Size_Table.d[best] - d))
            best = k;
    return best;
}

// The numbered steps build on each other: the kind rules fix hv, fitted and the hole type before
// the size is looked up, the size supplies d and delta_d to steps 3 and 4, and the strengths must
// stand before the preload state. An inadmissible choice sets errors, but the remaining steps
// still run.
static int _Prepare_Bolt(Fastener *f, FILE *list, int show_box) {
    int errors = 0;
    bool injection = f->kind == FASTENER_INJECTION_BOLT;
    // 1. kind rules
    if (injection) {
        // An injection bolt takes its dimensions from the HV columns, which hold 0 below index 4;
        // step 2 therefore reports smaller sizes. Slotted holes fall back to oversize.
        f->hv = 1;
        f->fitted = 0;
        f->countersunk = 0;
        if (f->hole_type > HOLE_OVERSIZE)
            f->hole_type = HOLE_OVERSIZE;
    } else {
        // The order matters: a non-standard bolt loses the fitted flag first, so its hole type is
        // not forced to normal by the next test.
        if (f->non_standard)
            f->fitted = 0;
        if (f->fitted)
            f->hole_type = HOLE_NORMAL;
        // Without the slip-resistant flag only the two short-slot codes are used, where they mean
        // horizontal and vertical. Long slots are mapped to the short slot of the same direction.
        if (!f->slip_resistant && f->hole_type == HOLE_LONG_SLOT_PERPENDICULAR)
            f->hole_type = HOLE_SHORT_SLOT_PERPENDICULAR;
        if (!f->slip_resistant && f->hole_type == HOLE_LONG_SLOT_PARALLEL)
            f->hole_type = HOLE_SHORT_SLOT_PARALLEL;
        if (f->countersunk)
            f->hole_type = HOLE_NORMAL;
    }
    // 2. size
    if (!f->non_standard) {
        if (injection && f->size_index < 4) {
            const char *size = Get_Bolt_Size_Text(f->size_index);
            char text[80];
            snprintf(text, sizeof text, "Schraubengröße %s nicht zugelassen", size);
            // The helper writes only the list line here, because the box text differs by a
            // trailing newline and is shown separately.
            _Fastener_Error_Box(list, 0, text, text);
            if (show_box)
                Show_Box_Message("%s\n", text);
            errors = 1;
        }
        // An index outside the table leaves the stored dimensions untouched.
        if (f->size_index >= 0 && f->size_index < BOLT_SIZE_COUNT)
            _Take_Standard_Size(f);
    }
    // 3. hole allowance
    if (f->hole_type == HOLE_OVERSIZE && f->hole_allowance < f->delta_d)
        f->hole_allowance = f->delta_d;
    // For a slot the allowance is extra length, so 0 is valid and only negative values are raised.
    // For an oversize hole it is the clearance itself and may not fall below delta_d: 1 mm becomes
    // 2 mm when delta_d is 2.
    if (f->hole_type > HOLE_OVERSIZE && f->hole_allowance < 0.0)
        f->hole_allowance = 0.0;
    // 4. countersunk head
    if (f->countersunk && f->countersunk_head_d < f->d + f->delta_d)
        f->countersunk_head_d = (f->d_s + f->d_e) / 2.0;
    // 5. and 6. strengths
    if (f->user_strengths) {
        // An excess below 0.1 N/mm² is levelled to f_ub: 640.05 against 640 becomes 640. A larger
        // excess is reported and both values stay as entered.
        if (f->f_yb > f->f_ub) {
            if (f->f_yb - f->f_ub < 0.1)
                f->f_yb = f->f_ub;
            else
                errors |= _Fastener_Error(list, show_box, "Streckgrenze > Zugfestigkeit");
        }
    } else {
        int g = f->grade_index;
        if (!injection) {
            if ((g == 1 || g == 3 || g == 4) && _German_Annex())
                errors |=
                    _Error_Format(list, show_box, "NA-DE: Schraubenklasse %s nicht zugelassen",
                                  Get_Bolt_Grade_Text(g));
            if (g >= BOLT_GRADE_FIRST_STAINLESS)
                f->countersunk = 0;
        } else if (g != BOLT_GRADE_8_8 && g != BOLT_GRADE_10_9) {
            errors |= _Error_Format(list, show_box, "Schraubenklasse %s nicht zugelassen",
                                    Get_Bolt_Grade_Text(g));
        }
        // An index outside the table keeps the stored strengths. The elongation is not taken for
        // stainless classes, whose table entry is 0, so the stored value survives.
        if (g >= 0 && g < BOLT_GRADE_COUNT) {
            f->f_yb = Bolt_Grade_Table.f_yb[g];
            f->f_ub = Bolt_Grade_Table.f_ub[g];
            if (g < BOLT_GRADE_FIRST_STAINLESS)
                f->elongation = Bolt_Grade_Table.elongation[g];
        }
        // 7. stainless sizes
        static const double largest[3] = {39.1, 24.1, 20.1};
        // The limits lie 0.1 above whole diameters, so that the limiting size itself passes: for
        // index 9 a bolt of 20 mm is accepted and one of 22 mm reported.
        if (!injection && g >= BOLT_GRADE_FIRST_STAINLESS && g < BOLT_GRADE_COUNT &&
            f->d > largest[g - BOLT_GRADE_FIRST_STAINLESS]) {
            char size[32], grade[16], text[120];
            snprintf(grade, sizeof grade, "%s", Get_Bolt_Grade_Text(g));
            if (f->non_standard)
                snprintf(size, sizeof size, "d = %.1lf mm", f->d);
            else
                snprintf(size, sizeof size, "M%.0lf", f->d);
            snprintf(text, sizeof text, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen",
                     grade, size);
            errors |= _Fastener_Error(list, show_box, text);
        }
    }
    // 8. preload state
    int g = f->grade_index;
    // Preloading needs an HV set and either class index 5, 6 or 9 or a user f_ub above 700.1, so a
    // strength of exactly 700 does not qualify.
    bool can_preload =
        f->hv && (f->user_strengths ? f->f_ub > 700.1 : (g == 5 || g == 6 || g == 9));
    // Clearing slip_resistant here also keeps Calc_Bolt_Tension_Resistance from limiting the
    // resistance to a preload.
    if (!can_preload) {
        f->preloadable = 0;
        f->slip_resistant = 0;
    } else if (f->countersunk) {
        // This message does not count as an error. Because hv is cleared with it, preparing the
        // same record again takes the branch above and does not repeat the message.
        const char *text = "Senkschraube: Vorspannung der Schraube nicht möglich";
        if (list)
            Write_Oli_Text(list, "%s%s\n", Oli_Line_Prefix, text);
        if (show_box)
            Show_Box_Message("%s", text);
        f->hv = 0;
        f->preloadable = 0;
        f->slip_resistant = 0;
    } else {
        f->preloadable = 1;
        // A preloaded bolt has washers on both sides; with user dimensions the user's count
        // stands.
        if (!f->non_standard)
            f->washers = 2;
    }
    // 9. and 10. derived indexes
    if (f->user_strengths)
        f->grade_index = _Nearest_Grade(f->grade_index, f->f_ub);
    // With user strengths the nearest class has just replaced the stored grade_index, so both
    // indexes agree in either case.
    f->derived_grade_index = f->grade_index;
    if (f->non_standard)
        f->size_index = _Nearest_Size(f->d);
    // Likewise, for user dimensions size_index now names the nearest standard size, which later
    // table look-ups by size rely on.
    f->derived_size_index = f->size_index;
    return errors;
}

// Changes the record in place and reduces the outcome to 0 or 1. A null record or an unknown kind
// also gives 0, so 0 alone does not prove that anything was prepared.
int Prepare_Fastener(Fastener *f, FILE *list, int show_box) {
    if (!f)
        return 0;
    if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN)
        return _Prepare_Rivet_Or_Pin(f, list, show_box) ? 1 : 0;
    if (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT)
        return _Prepare_Bolt(f, list, show_box) ? 1 : 0;
    return 0;
}

// Slotted holes need 1.5 d0, others 1.2 d0: with d0 = 22 mm that is 33 or 26.4 mm.
// Check_Fastener_Spacing repeats these factors, so both places must change together.
double Calc_Min_End_Distance(const Fastener *f) {
    double d0 = Get_Fastener_Hole_Diameter(f);
    return (f && f->hole_type > HOLE_OVERSIZE ? 1.5 : 1.2) * d0;
}
double Calc_Min_Edge_Distance(const Fastener *f) {
    return Calc_Min_End_Distance(f);
}
// Keeps the factor 1.2 for slotted holes as well, unlike Calc_Min_Edge_Distance.
double Calc_Min_Edge_Distance_Plain(const Fastener *f) {
    return 1.2 * Get_Fastener_Hole_Diameter(f);
}
// For d0 = 22 mm this gives 48.4 mm, and the P2 rule below 52.8 mm. Check_Fastener_Spacing holds
// the same two factors.
double Calc_Min_Spacing_P1(const Fastener *f) {
    return 2.2 * Get_Fastener_Hole_Diameter(f);
}
double Calc_Min_Spacing_P2(const Fastener *f) {
    return 2.4 * Get_Fastener_Hole_Diameter(f);
}

// One distance: the minimum, then the maximum on the same line.
static int _Check_Distance(bool edge, double value, double min_factor, double d0, double limit,
                           const char *max_text, const char *label, const char *index,
                           bool test_max, FILE *list, int show_box, int report_always) {
    // Returns bit 1 for a value below the minimum and bit 2 for one above the maximum. The format
    // max_text must take label, index, value, comparison sign, multiplication dot and limit in
    // that order.
    const char *D = Oli_Multiplication_Dot;
    int bits = 0;
    const char *letter = edge ? "e" : "p";
    double minimum = min_factor * d0;
    // The tolerance of 0.001 mm lets a distance equal to its limit pass despite rounding.
    bool below = value < minimum - 0.001;
    bool begun = false;
    if (below || report_always) {
        if (list) {
            Write_Oli_Text(list, "%s%s╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", label,
                           letter, index, value, Get_Lower_Limit_Sign(value, minimum), min_factor,
                           D, minimum);
            begun = true;
        }
        // From here the label is only a separator, so the maximum continues the line that the
        // minimum began.
        label = ",  ";
    }
    if (below) {
        bits |= 1;
        if (show_box)
            Show_Box_Message("%s%s%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", letter, index,
                             min_factor, minimum);
    }
    // An exceeded maximum never opens a box, and its text appears only with report_always;
    // otherwise the returned bit is its only trace.
    if (test_max) {
        bool above = value > limit + 0.001;
        if (above)
            bits |= 2;
        if (report_always && list)
            Write_Oli_Text(list, max_text, label, index, value, Get_Comparison_Sign(value, limit),
                           D, limit);
    }
    // The line is closed once for both parts, and the red mark of a missed minimum takes
    // precedence over the blue one for the maximum.
    if (begun) {
        if (bits & 1)
            Write_Oli_Text(list, "  %s\n", Get_Red_Exclamation_Mark());
        else if (bits & 2)
            Write_Oli_Text(list, "  %s\n", Get_Blue_Exclamation_Mark());
        else
            Write_Oli_Text(list, "\n");
    }
    return bits;
}

int Check_Fastener_Spacing(const Fastener *f, double t, double e, double p, int direction,
                           int weathering, const char *label, FILE *list, int show_box,
                           int report_always, int check_maxima) {
    if (!f)
        return 0;
    double d0 = Get_Fastener_Hole_Diameter(f);
    if (list)
        Set_Oli_Tab_Spacing(2, 3.0);
    const char *index = direction ? "1" : "2";
    char edge_label[160], spacing_label[160];
    if (!label) {
        snprintf(edge_label, sizeof edge_label, "%sRandabstand: ╬t", Oli_Line_Prefix);
        snprintf(spacing_label, sizeof spacing_label, "%sLochabstand: ╬t", Oli_Line_Prefix);
    } else if (label[0] == '\0') {
        // An empty label stands for the bare line prefix and drops the index too, while a null
        // label selects the standard wording.
        snprintf(edge_label, sizeof edge_label, "%s", Oli_Line_Prefix);
        snprintf(spacing_label, sizeof spacing_label, "%s", Oli_Line_Prefix);
        index = "";
    } else {
        snprintf(edge_label, sizeof edge_label, "%s%s ╬t", Oli_Line_Prefix, label);
        snprintf(spacing_label, sizeof spacing_label, "%s%s ╬t", Oli_Line_Prefix, label);
    }
    int bits = 0;
    if (std::fabs(e) > 0.01) {
        double factor = f->hole_type > HOLE_OVERSIZE ? 1.5 : 1.2;
        // For t = 10 mm the limit is 125 mm with weathering and 80 mm without; for t = 20 mm it is
        // 160 and 120 mm.
        double e_max = weathering ? std::fmax(8.0 * t, 125.0) : 4.0 * t + 40.0;
        const char *max_text = weathering
                                   ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"
                                   : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm";
        // The maximum edge distance is not tested for slotted holes, whereas the spacing maximum
        // below is tested for every hole type.
        bits |= _Check_Distance(true, e, factor, d0, e_max, max_text, edge_label, index,
                                check_maxima && f->hole_type <= HOLE_OVERSIZE, list, show_box,
                                report_always);
    }
    if (std::fabs(p) > 0.01) {
        double factor = direction ? 2.2 : 2.4;
        // For t = 10 mm the limit is 140 mm either way; for t = 20 mm the caps of 175 or 200 mm
        // govern.
        double p_max = std::fmin(14.0 * t, weathering ? 175.0 : 200.0);
        const char *max_text = weathering
                                   ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"
                                   : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm";
        bits |= _Check_Distance(false, p, factor, d0, p_max, max_text, spacing_label, index,
                                check_maxima != 0, list, show_box, report_always);
    }
    return bits;
}

// With f_ub = 1000 and A_s = 245 the preload is 171500 N, and gamma_M7 = 1.1 reduces it to about
// 155909 N. A factor up to 0.001 means the undivided value, printed without the index d. The
// output line is left open for the caller.
double Calc_Preload_Fp_C(double f_ub, double A_s, double gamma_M7, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    double F = 0.7 * f_ub * A_s;
    bool design = gamma_M7 > 0.001;
    if (design)
        F /= gamma_M7;
    if (list) {
        Write_Oli_Text(list, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", design ? "d" : "", D, D);
        if (design)
            Write_Oli_Text(list, " / └╬\\M7╬r");
        Write_Oli_Text(list, " = %.1lf kN", F / 1000.0);
        if (detail > 1)
            Write_Oli_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_ub, A_s);
    }
    return F;
}

// Based on the yield strength and never divided by a partial factor: 900 N/mm² and 245 mm² give
// 154350 N.
double Calc_Preload_Fp_C_Star(double f_yb, double A_s, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    double F = 0.7 * f_yb * A_s;
    if (list) {
        Write_Oli_Text(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", D, D);
        Write_Oli_Text(list, " = %.1lf kN", F / 1000.0);
        if (detail > 1)
            Write_Oli_Text(list, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_yb, A_s);
    }
    return F;
}

// Returns half of the value from Calc_Preload_Fp_C_Star; any detail above 0 adds a second line
// with the full preload.
double Calc_Half_Preload_Fp_C_Star(double f_yb, double A_s, FILE *list, int detail) {
    const char *D = Oli_Multiplication_Dot;
    double F_star = 0.7 * f_yb * A_s;
    double F = 0.5 * F_star;
    if (list) {
        Write_Oli_Text(list, "0.5%sF╬\\p,C╬r*", D);
        Write_Oli_Text(list, " = %.1lf kN", F / 1000.0);
        if (detail > 0) {
            Write_Oli_Text(list, "\n%s  ", Oli_Line_Prefix);
            Write_Oli_Text(list, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", D, D);
            Write_Oli_Text(list, " = %.1lf kN", F_star / 1000.0);
        }
    }
    return F;
}

// Returns 0 for a null record or a gamma_M2 too small to divide by, so callers must not divide by
// the result unchecked. The record must have been prepared, since preloadable and the strengths
// are read as they stand.
double Calc_Bolt_Tension_Resistance(const Fastener *f, int rupture, double gamma_M2,
                                    double gamma_M7, FILE *list, int detail) {
    if (!f || gamma_M2 < 0.001)
        return 0.0;
    const char *D = Oli_Multiplication_Dot;
    bool rivet = f->kind == FASTENER_RIVET;
    double F, k2 = 0.0, A_0 = 0.0;
    if (rivet) {
        // A rivet is calculated with the area of its hole, not of a shank.
        A_0 = M_PI * f->d0_rivet_pin * f->d0_rivet_pin / 4.0;
        F = 0.6 * f->material.fu * A_0 / gamma_M2;
    } else {
        // Rupture takes precedence over the countersunk reduction. For f_ub = 1000, A_s = 245 and
        // gamma_M2 = 1.25, k2 = 0.9 gives 176400 N and 0.63 gives 123480 N.
        k2 = rupture ? 1.0 : f->countersunk ? 0.63 : 0.9;
        F = k2 * f->f_ub * f->A_s / gamma_M2;
    }
    // For slip-resistant bolts, but not injection bolts, a smaller design preload replaces the
    // resistance: 155909 N against 176400 N returns 155909 N. A preload given by the user is
    // divided by gamma_M7 as well.
    if (f->kind == FASTENER_BOLT && f->preloadable && f->slip_resistant && gamma_M7 > 0.01) {
        bool given = f->F_pC_given > 0.01;
        double F_p = given ? f->F_pC_given / gamma_M7
                           : Calc_Preload_Fp_C(f->f_ub, f->A_s, gamma_M7, nullptr, 0);
        if (F_p > 0.001 && F_p < F - 0.001) {
            if (list) {
                Write_Oli_Text(list, "F╬\\t,Rd╬r = ");
                if (given) {
                    Write_Oli_Text(list, "F╬\\p,C%s╬r = %.1lf", gamma_M7 > 0.1 ? "d" : "",
                                   f->F_pC_given / 1000.0);
                    if (gamma_M7 > 0.1)
                        Write_Oli_Text(list, " / └╬\\M7╬r");
                    Write_Oli_Text(list, " = %.1lf kN", F_p / 1000.0);
                } else {
                    Calc_Preload_Fp_C(f->f_ub, f->A_s, gamma_M7, list, detail);
                }
            }
            return F_p;
        }
    }
    if (!list)
        return F;
    // A gamma_M2 of 1 yields the characteristic value, so the label changes to Rk and the division
    // is left out of the formula.
    bool characteristic = std::fabs(gamma_M2 - 1.0) <= 0.001;
    Write_Oli_Text(list, characteristic ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
    if (detail <= 0) {
        Write_Oli_Text(list, "%.2lf kN", F / 1000.0);
        return F;
    }
    if (rivet) {
        Write_Oli_Text(list,
                       characteristic ? "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"
                                      : "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN",
                       D, D, F / 1000.0);
        // Detail is at least 1 here, so this test means 2 or more.
        if (detail != 1)
            Write_Oli_Text(list, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", f->material.fu,
                           A_0);
    } else if (rupture) {
        Write_Oli_Text(list,
                       characteristic ? "f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"
                                      : "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN",
                       D, F / 1000.0);
        if (detail != 1)
            Write_Oli_Text(list, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", f->f_ub);
    } else {
        Write_Oli_Text(list,
                       characteristic ? "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"
                                      : "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN",
                       D, D, F / 1000.0);
        Write_Oli_Text(list, ",  k╬\\2╬r = %.2lf", k2);
        if (detail != 1) {
            if (f->countersunk)
                Write_Oli_Text(list, " (Senkschraube)");
            Write_Oli_Text(list, ",  f╬\\ub╬r = %.1lf N/mm²", f->f_ub);
        }
    }
    return F;
}

// The clamped length runs from the middle of the head to the middle of the nut. With t_ges = 30,
// two washers of 3, t_k = 13 and t_m = 16 it is 30 + 6 + 14.5 = 50.5 mm.
double Calc_Bolt_Elongation_Length(const Fastener *f, double t_ges, FILE *list, int detail) {
    if (!f)
        return 0.0;
    const char *D = Oli_Multiplication_Dot;
    double t_p = Get_Washer_Thickness(f->size_index, f->t_p, f->hv);
    bool both = f->washers == 2;
    bool text = list && detail >= 1;
    double L_b;
    if (!f->countersunk) {
        L_b = t_ges + (both ? 2.0 * t_p : t_p) + (f->t_k + f->t_m) / 2.0;
        if (text) {
            if (detail != 1)
                Write_Oli_Text(list, "%sDehnlänge einer Schraube ", Oli_Line_Prefix);
            char washer[16];
            snprintf(washer, sizeof washer, "%s%s", both ? "2" : "", both ? D : "");
            Write_Oli_Text(list, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm",
                           washer, L_b);
            Write_Oli_Text(list, ",  t╬\\ges╬r = %.1lf mm", t_ges);
            if (detail != 1)
                Write_Oli_Text(list, "\n");
        }
        return L_b;
    }
    L_b = t_ges;
    // A side with a countersunk height adds nothing to the length. An ordinary nut adds half its
    // height and a washer, an ordinary head its half height and a washer only when there are two.
    // With t_ges = 30, a sunk head, t_m = 16 and t_p = 3 the result is 41 mm.
    bool head = f->t_ks < 0.001, nut = f->t_ms < 0.001;
    if (head)
        L_b += f->t_k / 2.0 + (both ? t_p : 0.0);
    if (nut)
        L_b += f->t_m / 2.0 + t_p;
    if (text) {
        if (detail != 1)
            Write_Oli_Text(list, "%sDehnlänge einer Senkschraube ", Oli_Line_Prefix);
        Write_Oli_Text(list, "L╬\\b╬r = t╬\\ges╬r");
        // The printed terms follow the same flags as the sum above and must be changed along with
        // it.
        if (head) {
            Write_Oli_Text(list, " + t╬\\k╬r/2");
            if (both)
                Write_Oli_Text(list, " + t╬\\p╬r");
        }
        if (nut)
            Write_Oli_Text(list, " + t╬\\p╬r + t╬\\m╬r/2");
        Write_Oli_Text(list, " = %.1lf mm", L_b);
        Write_Oli_Text(list, ",  t╬\\ges╬r = %.1lf mm", t_ges);
        if (detail != 1)
            Write_Oli_Text(list, "\n");
    }
    return L_b;
}
