// Bolted connection record: init, copy, input check, text form and print of the input.
//
// The input check corrects what it can (categories of rivets, n of pins, the
// preparation of fastener and plates) and reports every error up to the distance
// checks before it stops, so the user sees all of them at once.
#include "fastener/bolted_connection.h"

#include <cmath>
#include <cstring>

#include "base/run_mode.h"
#include "fastener/fastener_internal.h"
#include "fastener/fastener_prepare.h"
#include "material/ec3_grades.h"
#include "material/material_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "widgets/message.h"

// Puts a record into its starting state. The wipe has to come first, because run after the three
// nested initialisers it would erase the defaults they set. Fields not named below start at zero,
// so block tearing and the angle check are off, no distance counts as given, and bolts_per_row
// stays 0 until the input check raises it to 1.
void Init_Bolted_Connection(Bolted_Connection *c) {
    if (!c)
        return;
    std::memset(static_cast<void *>(c), 0, sizeof *c);
    Init_Fastener(&c->fastener);
    Init_Steel_Plate(&c->plate_1);
    Init_Steel_Plate(&c->plate_2);
    c->shear_category = SHEAR_CATEGORY_A;
    c->tension_category = TENSION_CATEGORY_D;
    c->n = 1;
    c->slip_class = 0;
    c->check_punching = c->check_shear = c->check_bearing = 1;
    c->check_slip = c->check_net_section = c->check_tension = 1;
}

// Resets dst and then copies one field after the other, so a field added to the record needs its
// own line here. A null src leaves dst freshly initialised rather than untouched. Copying a record
// onto itself returns at once, since the reset would otherwise destroy the source before it is
// read.
void Copy_Bolted_Connection(const Bolted_Connection *src, Bolted_Connection *dst) {
    if (!dst || src == dst)
        return;
    Init_Bolted_Connection(dst);
    if (!src)
        return;
    Copy_Fastener(&src->fastener, &dst->fastener);
    Copy_Steel_Plate(&src->plate_1, &dst->plate_1);
    Copy_Steel_Plate(&src->plate_2, &dst->plate_2);
    dst->packing = src->packing;
    dst->t_p = src->t_p;
    dst->shear_category = src->shear_category;
    dst->tension_category = src->tension_category;
    dst->options = src->options;
    dst->e_11 = src->e_11;
    dst->e_12 = src->e_12;
    dst->e_2 = src->e_2;
    dst->p_1 = src->p_1;
    dst->p_2 = src->p_2;
    dst->no_spacing_check = src->no_spacing_check;
    dst->A_net = src->A_net;
    dst->n = src->n;
    dst->slip_class = src->slip_class;
    dst->gap_c = src->gap_c;
    dst->geometry_type = src->geometry_type;
    dst->check_punching = src->check_punching;
    dst->check_shear = src->check_shear;
    dst->check_bearing = src->check_bearing;
    dst->check_slip = src->check_slip;
    dst->check_net_section = src->check_net_section;
    dst->check_tension = src->check_tension;
    dst->check_block_tearing = src->check_block_tearing;
    dst->A_nt = src->A_nt;
    dst->A_nv = src->A_nv;
    dst->check_angle = src->check_angle;
    dst->bolts_per_row = src->bolts_per_row;
    dst->A_net_L = src->A_net_L;
    dst->L_j = src->L_j;
    dst->slot_bearing_share = src->slot_bearing_share;
    dst->F_v_Ed = src->F_v_Ed;
    dst->F_v_Ed_ser = src->F_v_Ed_ser;
    dst->sum_F_v_Ed = src->sum_F_v_Ed;
    dst->F_t_Ed = src->F_t_Ed;
    dst->F_t_Ed_ser = src->F_t_Ed_ser;
    dst->V_eff_Ed = src->V_eff_Ed;
    dst->N_Ed = src->N_Ed;
}

// The class the categories test: the stored index, or the derived one of user strengths.
static bool _Class_In(const Fastener *f, int first, int last) {
    // Both bounds are inclusive and refer to the position in the grade table, not to the strength
    // itself. With first = 5 and last = 9, index 5 passes and index 4 fails.
    int g = f->user_strengths ? f->derived_grade_index : f->grade_index;
    return g >= first && g <= last;
}

// One distance against its minimum and, where one applies, its maximum. Bits 1 and 2.
static int _Check_Distance_Row(FILE *list, int show_box, const char *head, const char *symbol,
                               double value, double factor, double d0, bool has_max, double limit,
                               const char *max_format, const char *box_format) {
    const char *D = Oli_Multiplication_Dot;
    // The minimum scales with the hole: factor 1.2 and d0 = 22 mm give 26.4 mm.
    double minimum = factor * d0;
    int bits = 0;
    // The tolerance of 0.001 mm keeps a distance entered exactly at the limit from failing through
    // rounding of the product. It works the same way for the maximum below.
    if (value < minimum - 0.001)
        bits |= 1;
    if (has_max && value > limit + 0.001)
        bits |= 2;
    if (list) {
        Write_Oli_Text(list, "%s%s╬t%s = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", Oli_Line_Prefix,
                       head, symbol, value, Get_Lower_Limit_Sign(value, minimum), factor, D,
                       minimum);
        // max_format is itself a format string and must take exactly these arguments in this
        // order: separator text, value, comparison sign, multiplication dot, limit. A new caller
        // with another order of placeholders would make the output call read wrong argument types.
        if (has_max)
            Write_Oli_Text(list, max_format, ",  ", value, Get_Comparison_Sign(value, limit), D,
                           limit);
        // One mark per row: falling short of the minimum wins with red, and exceeding the maximum
        // shows blue only when the minimum is met. The returned bits still carry both results.
        if (bits & 1)
            Write_Oli_Text(list, "  %s\n", Get_Red_Exclamation_Mark());
        else if (bits & 2)
            Write_Oli_Text(list, "  %s\n", Get_Blue_Exclamation_Mark());
        else
            Write_Oli_Text(list, "\n");
    }
    // Only a violated minimum opens a message box, because the caller treats an exceeded maximum
    // as advice and not as an error. box_format must take a string and two doubles.
    if ((bits & 1) && show_box)
        Show_Box_Message(box_format, "Schraubenabstand ", factor, minimum);
    return bits;
}

// EN 1993-1-8 Table 3.3 for every given distance.
static int _Check_Distances(Bolted_Connection *c, FILE *list, int show_box) {
    // Runs one row for each distance that is given, where 0.001 mm or less means not given, and
    // returns the union of the row bits. The plates and the fastener must already be prepared, as
    // hole diameter and thicknesses enter every limit.
    const Fastener *f = &c->fastener;
    double d0 = Get_Fastener_Hole_Diameter(f);
    double t1 = c->plate_1.t, t2 = c->plate_2.t, t_min = std::fmin(t1, t2);
    // One plate of weathering steel is enough to switch the maxima for both plates.
    bool weathering = Is_Weathering_Grade(c->plate_1.material.ec_grade) ||
                      Is_Weathering_Grade(c->plate_2.material.ec_grade);
    // This relies on the order of the hole type values: whatever sorts after HOLE_OVERSIZE is
    // treated as slotted. Slotted holes raise the minimum edge distance from 1.2 d0 to 1.5 d0 and
    // drop the maximum for the edge distances, while the spacings keep theirs.
    bool slotted = f->hole_type > HOLE_OVERSIZE;
    double e_factor = slotted ? 1.5 : 1.2;
    if (list)
        Set_Oli_Tab_Spacing(2, 3.0);
    const char *edge = "Randabstand: ", *spacing = "Lochabstand: ";
    int bits = 0;
    // For t = 10 mm the edge limit is 4 * 10 + 40 = 80 mm, or max(80, 125) = 125 mm for weathering
    // steel. The fixed value governs there up to t = 15.6 mm.
    auto e_max = [&](double t) { return weathering ? std::fmax(8 * t, 125.0) : 4 * t + 40.0; };
    // For t = 10 mm the spacing limit is 14 * 10 = 140 mm. For t = 20 mm the product of 280 mm is
    // cut to 200 mm, or to 175 mm for weathering steel.
    auto p_max = [&](double t) { return std::fmin(14 * t, weathering ? 175.0 : 200.0); };
    if (c->e_11 > 0.001)
        bits |= _Check_Distance_Row(
            list, show_box, edge, "e╬\\1╬r", c->e_11, e_factor, d0, !slotted, e_max(t1),
            weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"
                       : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm",
            "%se1 < %.1lf d0 = %.1lf mm");
    // The second plate gets its own row only if it can give a different result, that is if its
    // edge distance or its thickness differs from plate 1 by more than 0.1 mm. Otherwise the list
    // would show the same line twice. If e_11 is not given, the difference itself lets e_12
    // through.
    if (c->e_12 > 0.001 && (std::fabs(c->e_12 - c->e_11) > 0.1 || std::fabs(t2 - t1) > 0.1))
        bits |= _Check_Distance_Row(
            list, show_box, edge, "e╬\\1╬r", c->e_12, e_factor, d0, !slotted, e_max(t2),
            weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"
                       : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm",
            "%se1 < %.1lf d0 = %.1lf mm");
    // Spacings are shared by both plates, so the thinner one sets the maximum. The same holds for
    // e_2 and p_2 below, which are stored once for the whole connection.
    if (c->p_1 > 0.001)
        bits |= _Check_Distance_Row(
            list, show_box, spacing, "p╬\\1╬r", c->p_1, 2.2, d0, true, p_max(t_min),
            weathering ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                       : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm",
            "%sp1 < %.1lf d0 = %.1lf mm");
    if (c->e_2 > 0.001)
        bits |= _Check_Distance_Row(
            list, show_box, edge, "e╬\\2╬r", c->e_2, e_factor, d0, !slotted, e_max(t_min),
            weathering ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"
                       : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm",
            "%se2 < %.1lf d0 = %.1lf mm");
    if (c->p_2 > 0.001)
        bits |= _Check_Distance_Row(
            list, show_box, spacing, "p╬\\2╬r", c->p_2, 2.4, d0, true, p_max(t_min),
            weathering ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                       : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm",
            "%sp2 < %.1lf d0 = %.1lf mm");
    return bits;
}

// Common exit for input errors: writes the closing line to the list, if there is one, and returns
// 1 so that the caller can pass the result straight on.
static int _Input_Failed(FILE *list) {
    if (list)
        Write_Oli_Text(list,
                       "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                       "werden %s\n",
                       Oli_Line_Prefix, Get_Red_Exclamation_Mark());
    return 1;
}

// Returns 0 when the connection can be calculated and 1 otherwise, also for a null record. The
// record is changed on the way: corrections first, then the category tests that depend on them,
// then the preparation of fastener and plates, and the distances last. Both list and show_box are
// optional outputs and do not affect the result.
int Check_Bolted_Connection_Input(Bolted_Connection *c, FILE *list, int show_box) {
    if (!c)
        return 1;
    Fastener *f = &c->fastener;
    int errors = 0;
    if (c->bolts_per_row < 1)
        c->bolts_per_row = 1;
    // The categories are lowered silently: B and C become A, and E becomes D. The preload tests
    // further down are therefore never needed for rivets, and they are skipped for them.
    if (f->kind == FASTENER_RIVET) {
        if (c->shear_category == SHEAR_CATEGORY_B || c->shear_category == SHEAR_CATEGORY_C)
            c->shear_category = SHEAR_CATEGORY_A;
        if (c->tension_category == TENSION_CATEGORY_E)
            c->tension_category = TENSION_CATEGORY_D;
        // A lone rivet is recognised by the absence of both spacings. With n = 1 and either p_1 or
        // p_2 above 0.001 mm there is more than one rivet and the connection is accepted.
        if (c->n == 1 && c->p_1 <= 0.001 && c->p_2 <= 0.001)
            errors |= _Fastener_Error_Box(
                list, show_box,
                "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden",
                "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
    }
    bool pin = f->kind == FASTENER_PIN;
    // Only the thread bit is cleared, and the other option bits stay as entered.
    if (f->kind == FASTENER_INJECTION_BOLT)
        c->options &= ~BOLTED_THREAD_IN_SHEAR_PLANE;
    // A pin is always calculated with two shear planes, whatever n was entered.
    if (pin)
        c->n = 2;
    if (f->kind == FASTENER_BOLT) {
        if (f->fitted && (c->options & BOLTED_THREAD_IN_SHEAR_PLANE))
            errors |= _Fastener_Error_Box(list, show_box,
                                          "Bei Passschrauben liegt der Schaft in der Scherfuge",
                                          "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        // This and the next note only write to the list. They do not touch errors, so the check
        // goes on and can still succeed.
        if (f->slip_resistant && c->shear_category == SHEAR_CATEGORY_A)
            _Fastener_Note(list, "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder "
                                 "C erforderlich");
        if ((f->preloadable || c->shear_category == SHEAR_CATEGORY_B ||
             c->shear_category == SHEAR_CATEGORY_C) &&
            c->tension_category == TENSION_CATEGORY_D)
            _Fastener_Note(list, "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E "
                                 "erforderlich");
        // The plate has to be at least 1 mm thicker than the countersunk part: t_ks = 8 mm needs
        // t_1 of 9 mm or more. The test is left out while either value is still missing, and a
        // missing plate thickness is reported further down instead.
        if (f->countersunk) {
            if (f->t_ks > 0.001 && c->plate_1.t > 0.001 && c->plate_1.t < f->t_ks + 1.0)
                errors |=
                    _Fastener_Error_Box(list, show_box, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm",
                                        "Senkschraube: tk,s > t1 - 1 mm !!");
            if (f->t_ms > 0.001 && c->plate_2.t > 0.001 && c->plate_2.t < f->t_ms + 1.0)
                errors |=
                    _Fastener_Error_Box(list, show_box, "Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm",
                                        "Senkschraube: tm,s > t2 - 1 mm !!");
        }
    }
    // The grade tests apply to bolts and injection bolts alone, since rivets and pins have no such
    // categories to satisfy here. The bounds 0 to 9 and 5 to 9 are table positions, so reordering
    // the grade table would change what is accepted.
    if (!pin && (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT)) {
        int s = c->shear_category, t = c->tension_category;
        if (s == SHEAR_CATEGORY_A && !_Class_In(f, 0, 9))
            errors |= _Fastener_Error_Box(list, show_box, "Kategorie A: Fehler Festigkeitsklasse",
                                          "Kategorie A: Fehler Festigkeitsklasse !!");
        if (s == SHEAR_CATEGORY_B || s == SHEAR_CATEGORY_C) {
            if (!_Class_In(f, 5, 9))
                errors |=
                    _Fastener_Error_Box(list, show_box, "Kategorie B/C: Fehler Festigkeitsklasse",
                                        "Kategorie B/C: Fehler Festigkeitsklasse !!");
            // Both properties are required together. A bolt that is preloadable but not slip
            // resistant fails just as one that has neither.
            if (!(f->preloadable && f->slip_resistant))
                errors |= _Fastener_Error_Box(
                    list, show_box, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
                    "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
            // An out-of-range class is moved to the nearest valid one instead of being reported,
            // because it serves as an index into the friction table. This happens only for B and
            // C, so with category A the stored value may still be out of range.
            if (c->slip_class < 0)
                c->slip_class = 0;
            if (c->slip_class >= SLIP_CLASS_COUNT)
                c->slip_class = SLIP_CLASS_COUNT - 1;
        }
        if (t == TENSION_CATEGORY_D && !_Class_In(f, 0, 9))
            errors |= _Fastener_Error_Box(list, show_box, "Kategorie D: Fehler Festigkeitsklasse",
                                          "Kategorie D: Fehler Festigkeitsklasse !!");
        if (t == TENSION_CATEGORY_E) {
            if (!_Class_In(f, 5, 9))
                errors |=
                    _Fastener_Error_Box(list, show_box, "Kategorie E: Fehler Festigkeitsklasse",
                                        "Kategorie E: Fehler Festigkeitsklasse !!");
            if (!f->preloadable)
                errors |= _Fastener_Error_Box(
                    list, show_box, "Kategorie E: Fehler - Schraube nicht vorgespannt",
                    "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
        }
    }
    // Preparation runs even if errors were found above, so that its own messages appear in the
    // same pass. The result is set to 1 and not merged, as the return value is only tested for
    // being nonzero.
    if (Prepare_Fastener(f, list, show_box))
        errors = 1;
    if (Prepare_Steel_Plate(&c->plate_1, list, show_box, 65, "Blech 1: "))
        errors = 1;
    if (Prepare_Steel_Plate(&c->plate_2, list, show_box, 65, "Blech 2: "))
        errors = 1;
    // Either plate thinner than 1 mm is an error, which also catches a thickness that was never
    // entered.
    if (c->plate_1.t < 1.0 || c->plate_2.t < 1.0) {
        if (list)
            Write_Oli_Text(list, "%sFehler in den Blechdicken\n", Oli_Line_Prefix);
        if (show_box)
            Show_Box_Message("Fehler in den Blechdicken");
        errors = 1;
    }
    // Distances matter only for a shear connection that is not a pin. A pure tension connection,
    // with shear category 0, needs none.
    bool distances = !pin && c->shear_category != 0;
    // One given distance is enough to pass here. This applies even when the spacing check is
    // switched off, because that switch is only looked at afterwards.
    if (distances && c->e_11 <= 0.001 && c->e_12 <= 0.001 && c->p_1 <= 0.001 && c->e_2 <= 0.001 &&
        c->p_2 <= 0.001)
        errors |= _Fastener_Error_Box(list, show_box, "Fehler bei den Schraubenabständen",
                                      "Fehler bei den Schraubenabständen !!");
    // All errors collected so far end the check here, before the distances are compared with
    // limits that would rest on faulty diameters or thicknesses.
    if (errors)
        return _Input_Failed(list);
    if (!distances || c->no_spacing_check)
        return 0;
    int bits = _Check_Distances(c, list, show_box);
    // Exceeding a maximum adds advice to the list and the connection stays valid. Falling below a
    // minimum, tested next, rejects it.
    if (list && (bits & 2))
        Write_Oli_Text(list,
                       "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                       "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                       Oli_Line_Prefix);
    if (bits & 1) {
        if (list)
            Write_Oli_Text(list,
                           "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten "
                           "werden %s\n",
                           Oli_Line_Prefix, Get_Red_Exclamation_Mark());
        return _Input_Failed(list);
    }
    if (list)
        Add_Oli_Vertical_Space(0.3);
    return 0;
}

// Writes the record in exactly the order Read_Bolted_Connection expects, and returns 1 at the
// first write that fails. New values must go at the end together with a higher version number, as
// the reader finds fields by position alone. Lengths, areas and forces are written with the six
// decimals of the plain format.
int Write_Bolted_Connection(FILE *file, const Bolted_Connection *c) {
    if (!file || !c)
        return 1;
    if (fprintf(file, " %d\n", BOLTED_CONNECTION_VERSION) < 0)
        return 1;
    if (Write_Fastener(file, &c->fastener) || Write_Steel_Plate(file, &c->plate_1) ||
        Write_Steel_Plate(file, &c->plate_2))
        return 1;
    // The packing occupies the place of a complete plate record although only its thickness
    // matters. A temporary plate with default values carries t_p, and the reader takes the
    // thickness back out of it.
    Steel_Plate packing;
    Init_Steel_Plate(&packing);
    packing.t = c->t_p;
    if (Write_Steel_Plate(file, &packing))
        return 1;
    // These 27 values are common to all file versions. The literal 0 in fourteenth place fills a
    // position the reader consumes and ignores, so it cannot be dropped without shifting
    // everything after it.
    if (fprintf(file,
                " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d"
                " %lf %lf %lf %d %d",
                c->shear_category, c->tension_category, c->F_v_Ed, c->F_v_Ed_ser, c->sum_F_v_Ed,
                c->F_t_Ed, c->F_t_Ed_ser, c->V_eff_Ed, c->options, c->e_11, c->e_2, c->p_1, c->p_2,
                0, c->A_net, c->n, c->slip_class, c->check_block_tearing, c->A_nt, c->A_nv,
                c->check_angle, c->bolts_per_row, c->N_Ed, c->A_net_L, c->gap_c, c->geometry_type,
                c->check_punching) < 0)
        return 1;
    // From here on the values were added by version: the spacing switch belongs to version 1, the
    // five check switches to 2, packing to 3, e_12 to 4 and L_j to 5. The two statements below
    // each span two versions, which the reader takes apart again.
    if (fprintf(file, " %d\n", c->no_spacing_check) < 0)
        return 1;
    if (fprintf(file, " %d %d %d %d %d %d", c->check_shear, c->check_bearing, c->check_slip,
                c->check_net_section, c->check_tension, c->packing) < 0)
        return 1;
    if (fprintf(file, " %lf %lf", c->e_12, c->L_j) < 0)
        return 1;
    return 0;
}

// Version 0 stored the whole thickness of the outer plates of a double-shear
// connection (and of a pin's outer eye bars); the governing thickness is one of them.
static void _Halve_Old_Plate_2(Bolted_Connection *c, int notices) {
    // Pins are halved regardless of n, other fasteners only when they are in double shear. A
    // stored 20 mm becomes 10 mm. It must run once per file read, as a second call would halve the
    // thickness again.
    bool pin = c->fastener.kind == FASTENER_PIN;
    if (!pin && c->n != 2)
        return;
    c->plate_2.t /= 2.0;
    // The message is a courtesy only. The thickness has already been converted, whether or not
    // notices are wanted or a refresh is running.
    if (notices && !Refresh_Mode)
        Show_Box_Message(
            "%s", pin ? "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                        "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 "
                        "wird halbiert"
                      : "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                        "Änderung in der Eingabe der Dicke von Blech 2:\nIm Anschlussschnitt sind "
                        "zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert");
}

// Reads any supported version and brings it to the present layout. It returns 1 on a null
// argument, a rejected version, a short file or an invalid slip class. After a failure beyond the
// version test the record may be partly filled, so the caller must not use it.
int Read_Bolted_Connection(FILE *file, Bolted_Connection *c, int notices) {
    if (!file || !c)
        return 1;
    int version;
    if (fscanf(file, "%d", &version) != 1)
        return 1;
    if (!Check_File_Version(version, BOLTED_CONNECTION_VERSION, 0))
        return 1;
    // Resetting only after the version test leaves the caller's record unchanged when the version
    // is rejected. It also supplies the values of fields an older file lacks.
    Init_Bolted_Connection(c);
    Steel_Plate packing;
    Init_Steel_Plate(&packing);
    if (Read_Fastener(file, &c->fastener) || Read_Steel_Plate(file, &c->plate_1) ||
        Read_Steel_Plate(file, &c->plate_2) || Read_Steel_Plate(file, &packing))
        return 1;
    c->t_p = packing.t;
    // Takes the unused fourteenth value, so that the values behind it land in their proper fields.
    int zero;
    if (fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf%lf%d%lf%d%d%d%lf%lf%d%d%lf%lf%lf%d%d",
               &c->shear_category, &c->tension_category, &c->F_v_Ed, &c->F_v_Ed_ser, &c->sum_F_v_Ed,
               &c->F_t_Ed, &c->F_t_Ed_ser, &c->V_eff_Ed, &c->options, &c->e_11, &c->e_2, &c->p_1,
               &c->p_2, &zero, &c->A_net, &c->n, &c->slip_class, &c->check_block_tearing, &c->A_nt,
               &c->A_nv, &c->check_angle, &c->bolts_per_row, &c->N_Ed, &c->A_net_L, &c->gap_c,
               &c->geometry_type, &c->check_punching) != 27)
        return 1;
    // The slip-surface class selects the friction coefficient of a table of four.
    if (c->slip_class < 0 || c->slip_class >= SLIP_CLASS_COUNT)
        return 1;
    // The conversion needs the fastener kind, n and the thickness of plate 2, so it can run only
    // after the common block has been read.
    if (version < 1) {
        c->no_spacing_check = 0;
        _Halve_Old_Plate_2(c, notices);
    } else if (fscanf(file, "%d", &c->no_spacing_check) != 1) {
        return 1;
    }
    // Files before version 2 had no switches for the single checks, so all five are turned on.
    if (version < 2) {
        c->check_shear = c->check_bearing = c->check_slip = 1;
        c->check_net_section = c->check_tension = 1;
    } else if (fscanf(file, "%d%d%d%d%d", &c->check_shear, &c->check_bearing, &c->check_slip,
                      &c->check_net_section, &c->check_tension) != 5) {
        return 1;
    }
    // Older files carry no packing switch, and it is derived from the thickness: t_p = 5 mm turns
    // it on, 0 mm leaves it off.
    if (version < 3)
        c->packing = c->t_p > 0.1 ? 1 : 0;
    else if (fscanf(file, "%d", &c->packing) != 1)
        return 1;
    // Older files have one edge distance for both plates. With e_12 equal to e_11 and plates of
    // equal thickness, the distance check prints a single row for them.
    if (version < 4)
        c->e_12 = c->e_11;
    else if (fscanf(file, "%lf", &c->e_12) != 1)
        return 1;
    // For files before version 5 L_j keeps the 0 from the reset, which the printout takes as no
    // long joint.
    if (version >= 5 && fscanf(file, "%lf", &c->L_j) != 1)
        return 1;
    return 0;
}

// The shift is relative and outlives the call, so every positive shift needs its negative
// counterpart on all paths out of a function. Otherwise the rest of the list stays indented.
static void _Indent(double cm) {
    _Shift_Oli_Indent(cm);
}

static void _Print_Plates(const Bolted_Connection *c, FILE *list, int detail) {
    const char *P = Oli_Line_Prefix;
    const Fastener *f = &c->fastener;
    bool pin = f->kind == FASTENER_PIN;
    Write_Oli_Text(list, "%s╬HAnschlussbleche\n", P);
    _Indent(0.3);
    // The two flag words differ only in the lowest bit, which is set when no separate thickness
    // bands are printed below the plates.
    unsigned flags = c->print_material_bands ? 68 : 69;
    for (int k = 1; k <= 2; k++) {
        Write_Oli_Text(list, pin ? "%sAugenstab %d" : "%sBlech %d", P, k);
        // Each plate has its own option bit that exempts it from the checks. The list says so, to
        // keep a reader from expecting a result for it.
        int unchecked = k == 1 ? BOLTED_PLATE_1_UNCHECKED : BOLTED_PLATE_2_UNCHECKED;
        if (c->options & unchecked)
            Write_Oli_Text(list, " (ohne Nachweis)");
        Write_Oli_Text(list, " mit ");
        Print_Steel_Plate(k == 1 ? &c->plate_1 : &c->plate_2, list, flags, detail,
                          k == 1 ? "1" : "2");
    }
    if (c->print_material_bands)
        Print_Material_Thickness_Bands(&c->plate_1.material, list, 0, detail,
                                       pin                         ? "p"
                                       : f->kind == FASTENER_RIVET ? "r"
                                                                   : "");
    if (pin) {
        Write_Oli_Text(list, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n", P,
                       c->gap_c);
        // For a pin e_11 and e_2 are measured from the pin axis to the edges, and they are shown
        // only when a geometry check was chosen. The packing line is for the other fasteners.
        if (c->geometry_type > 0) {
            Write_Oli_Text(list,
                           "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n",
                           P, c->e_11);
            Write_Oli_Text(list,
                           "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf "
                           "mm\n",
                           P, c->e_2);
        }
    } else if (c->packing) {
        Write_Oli_Text(list, "%sFutterblech mit ", P);
        Write_Oli_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n", c->t_p);
    }
    _Indent(-0.3);
}

// Expects a shear category from A to C, which the caller has tested. It prints the checks that
// will be made, then the forces and the geometry each of them uses, and leaves the indent as it
// found it.
static void _Print_Shear_Category(const Bolted_Connection *c, FILE *list, const char *name) {
    const char *P = Oli_Line_Prefix;
    const Fastener *f = &c->fastener;
    int s = c->shear_category;
    // The categories are numbered from 1, so the value 2 gives 'A' + 2 - 1 = 'B'. A value of 0
    // would print a character before 'A'.
    Write_Oli_Text(list, "%sScherverbindung Kategorie %c", P, 'A' + s - 1);
    // There is room for the four names that can be added below. A further check needs a larger
    // array.
    const char *checks[4];
    int count = 0;
    if (c->check_shear)
        checks[count++] = "Abscheren";
    if (c->check_bearing)
        checks[count++] = "Lochleibungsversagen";
    // Slip applies to B and C, the net section to C only. A switch left on for a category without
    // that check is therefore not listed.
    if (s >= SHEAR_CATEGORY_B && c->check_slip)
        checks[count++] = "Gleiten";
    if (s == SHEAR_CATEGORY_C && c->check_net_section)
        checks[count++] = "Querschnittsversagen";
    if (count) {
        Write_Oli_Text(list, " (");
        for (int i = 0; i < count; i++)
            Write_Oli_Text(list, "%s%s", i ? ", " : "", checks[i]);
        Write_Oli_Text(list, ")");
    }
    Write_Oli_Text(list, ":\n");
    _Indent(0.3);
    // Forces are held in N and shown in kN, so 12500 prints as 12.5. Without given forces the
    // description is limited to the connection itself.
    if (c->forces_given) {
        Write_Oli_Text(list,
                       "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n",
                       P, name, c->F_v_Ed / 1000.0);
        if (s == SHEAR_CATEGORY_B)
            Write_Oli_Text(
                list,
                "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r "
                "= %.1lf kN\n",
                P, name, c->F_v_Ed_ser / 1000.0);
        if (s == SHEAR_CATEGORY_C)
            Write_Oli_Text(list,
                           "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n", P,
                           name, c->sum_F_v_Ed / 1000.0);
    }
    if (f->kind == FASTENER_BOLT)
        Write_Oli_Text(list,
                       (c->options & BOLTED_THREAD_IN_SHEAR_PLANE)
                           ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                           : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                       P);
    if (c->L_j > 0.001)
        Write_Oli_Text(list, "%sAbscheren:  Langer Anschluss mit L╬\\j╬r = %.1lf mm\n", P, c->L_j);
    if (c->e_11 > 0.001 || c->e_12 > 0.001 || c->p_1 > 0.001) {
        Write_Oli_Text(list, "%sLochleibung in Kraftrichtung", P);
        Write_Oli_Text(list, ":\n");
        _Indent(0.3);
        // The line prefix is written once, and the distances follow on the same line. Separators
        // depend on what has been written before, so each distance can be missing without leaving
        // a stray comma.
        Write_Oli_Text(list, "%s", P);
        bool any = false;
        if (c->e_11 > 0.001 || c->e_12 > 0.001) {
            Write_Oli_Text(list, "Randabstand ");
            if (c->e_11 > 0.001)
                Write_Oli_Text(list, "e╬\\1,1╬r = %.1lf mm", c->e_11);
            if (c->e_11 > 0.001 && c->e_12 > 0.001)
                Write_Oli_Text(list, ", ");
            if (c->e_12 > 0.001)
                Write_Oli_Text(list, "e╬\\1,2╬r = %.1lf mm", c->e_12);
            any = true;
        }
        if (c->p_1 > 0.001)
            Write_Oli_Text(list, "%sLochabstand p╬\\1╬r = %.1lf mm", any ? ",  " : "", c->p_1);
        Write_Oli_Text(list, "\n");
        _Indent(-0.3);
    }
    if (c->e_2 > 0.001 || c->p_2 > 0.001) {
        Write_Oli_Text(list, "%sLochleibung quer zur Kraftrichtung", P);
        Write_Oli_Text(list, ":\n");
        _Indent(0.3);
        Write_Oli_Text(list, "%s", P);
        if (c->e_2 > 0.001)
            Write_Oli_Text(list, "Randabstand e╬\\2╬r = %.1lf mm", c->e_2);
        if (c->p_2 > 0.001)
            Write_Oli_Text(list, "%sLochabstand p╬\\2╬r = %.1lf mm", c->e_2 > 0.001 ? ",  " : "",
                           c->p_2);
        Write_Oli_Text(list, "\n");
        _Indent(-0.3);
    }
    // A missing p_2 is read as a single row of bolts in the direction of the force. This is the
    // case of single shear that is called out for bearing.
    if (c->n == 1 && c->p_2 <= 0.001)
        Write_Oli_Text(list,
                       "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe "
                       "in Kraftrichtung\n",
                       P);
    // Only a class of the table has a friction coefficient to show.
    if (s >= SHEAR_CATEGORY_B && c->slip_class >= 0 && c->slip_class < SLIP_CLASS_COUNT) {
        // The class is a number from 0, so 0 shows as A and 1 as B. The terminating zero is needed
        // because the letter is printed as a string.
        char letter[2] = {static_cast<char>('A' + c->slip_class), '\0'};
        Write_Oli_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", P,
                       letter, Bolt_Size_Table.mu[c->slip_class]);
    }
    // Stored in mm² and shown in cm²: 1234 mm² prints as 12.340 cm². The areas for block tearing
    // and angles further down stay in mm².
    if (s == SHEAR_CATEGORY_C && c->A_net > 0.1)
        Write_Oli_Text(list,
                       "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher "
                       "A╬\\net╬r = %.3lf cm²\n",
                       P, c->A_net / 100.0);
    if (c->no_spacing_check)
        Write_Oli_Text(list, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n");
    _Indent(-0.3);
}

// Prints the input as it stands and changes nothing in the record. It does not rely on a
// successful input check, which is why it tests ranges itself before using a value as an index or
// a letter. A pin has its own short section and leaves early.
void Print_Bolted_Connection_Input(const Bolted_Connection *c, FILE *list, int detail) {
    if (!c || !list)
        return;
    const char *P = Oli_Line_Prefix;
    const Fastener *f = &c->fastener;
    // An unknown kind falls back to entry 0 for the name, which keeps the table access within
    // bounds. The later branches still test the stored kind.
    int kind = f->kind >= 0 && f->kind < FASTENER_KIND_COUNT ? f->kind : 0;
    const char *name = Fastener_Kind_Names[kind];
    Write_Oli_Text(list, "%s╬HVerbindungsmittel\n", P);
    _Indent(0.3);
    Print_Fastener(f, -1, 0, list, detail);
    _Indent(-0.3);
    _Print_Plates(c, list, detail);
    if (f->kind == FASTENER_PIN) {
        // For a pin the section holds little but forces, so without them it is left out
        // altogether. The indent has already been restored at this point, so the early return
        // leaves nothing open.
        if (!c->forces_given)
            return;
        Write_Oli_Text(list, "%s╬HNachweise\n", P);
        _Indent(0.3);
        Write_Oli_Text(list,
                       "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = "
                       "%.1lf kN\n",
                       P, name, c->F_v_Ed / 1000.0);
        // The serviceability force is only of interest for a pin that is meant to be replaceable.
        if (f->pin_replaceable)
            Write_Oli_Text(list,
                           "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s "
                           "F╬\\Ed,ser╬r = %.1lf kN\n",
                           P, name, c->F_v_Ed_ser / 1000.0);
        if (c->geometry_type > 0) {
            Write_Oli_Text(list, "%sGeometrische Anforderungen an Augenstäbe mit ", P);
            Write_Oli_Text(list, c->geometry_type == 1
                                     ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                     : "Möglichkeit B: Geometrie ist vorgegeben");
            Write_Oli_Text(list, "\n");
        }
        _Indent(-0.3);
        return;
    }
    Write_Oli_Text(list, "%s╬HNachweise\n", P);
    _Indent(0.3);
    Write_Oli_Text(list,
                   c->n == 2 ? "%szweischnittiger Anschluss\n" : "%seinschnittiger Anschluss\n", P);
    // The range test protects the category letter and also skips connections without shear.
    if (c->shear_category >= SHEAR_CATEGORY_A && c->shear_category <= SHEAR_CATEGORY_C)
        _Print_Shear_Category(c, list, name);
    // Injection bolts leave out not only the tension category but, through the nesting, block
    // tearing and the angle check as well.
    if (f->kind != FASTENER_INJECTION_BOLT) {
        int t = c->tension_category;
        if (t == TENSION_CATEGORY_D || t == TENSION_CATEGORY_E) {
            Write_Oli_Text(list, "%sZugverbindung Kategorie %c", P,
                           t == TENSION_CATEGORY_D ? 'D' : 'E');
            // With forces the heading ends in a colon and an indented block follows. Without them
            // the line is simply closed, and the list of checks in brackets is dropped too.
            if (c->forces_given) {
                if (c->check_punching)
                    Write_Oli_Text(list, " (Zug, Durchstanzen)");
                Write_Oli_Text(list, ":\n");
                _Indent(0.3);
                Write_Oli_Text(list,
                               "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Ed╬r = "
                               "%.1lf kN\n",
                               P, name, c->F_t_Ed / 1000.0);
                // The serviceability tension is shown together with shear category B, just as the
                // serviceability shear force is above.
                if (c->shear_category == SHEAR_CATEGORY_B)
                    Write_Oli_Text(list,
                                   "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s "
                                   "F╬\\t,Ed,ser╬r = %.1lf kN\n",
                                   P, name, c->F_t_Ed_ser / 1000.0);
                _Indent(-0.3);
            } else {
                Write_Oli_Text(list, "\n");
            }
        }
        // Rivets stop after the tension category. Block tearing and the angle connection are
        // printed for bolts only, each under its own switch.
        if (f->kind != FASTENER_RIVET) {
            if (c->check_block_tearing) {
                Write_Oli_Text(list, "%sBlockversagen von Schraubengruppen:\n", P);
                if (c->forces_given)
                    Write_Oli_Text(list,
                                   "%sBemessungswert der einwirkenden Schubkraft je %s "
                                   "V╬\\eff,Ed╬r = %.1lf kN\n",
                                   P, name, c->V_eff_Ed / 1000.0);
                Write_Oli_Text(list,
                               "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n", P,
                               c->A_nt);
                Write_Oli_Text(list,
                               "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n",
                               P, c->A_nv);
                // The option bit decides between the concentric and the eccentric wording. Both
                // formats take the prefix as their only argument.
                Write_Oli_Text(list,
                               (c->options & BOLTED_SYMMETRIC_GROUP)
                                   ? "%ssymmetrisch angeordnete Schraubengruppe unter "
                                     "zentrischer Belastung\n"
                                   : "%sSchraubengruppe unter exzentrischer Belastung\n",
                               P);
            }
            if (c->check_angle) {
                Write_Oli_Text(list, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", P);
                if (c->forces_given)
                    Write_Oli_Text(list,
                                   "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = "
                                   "%.1lf kN\n",
                                   P, name, c->N_Ed / 1000.0);
                Write_Oli_Text(list, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", P,
                               c->bolts_per_row);
                Write_Oli_Text(list, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", P,
                               c->A_net_L);
            }
        }
    }
    _Indent(-0.3);
}
