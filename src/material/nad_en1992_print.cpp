/*
 * Prints the concrete design parameters of the active national annex as German text tables,
 * limited to the rows that matter to the running program. Set_EC2_Relevance_Flags first fills one
 * shared array of flags, from the application's option strings or from a built-in table of
 * programs; the row functions then read it through F. Print_EC2_NAD_Parameters writes a title,
 * lets Print_EC2_Parameters write the main table and adds the fire and bridge tables if their
 * flags are set. The row functions expect current flags and a text block opened by _Rows_Head,
 * which the printing function closes with "#END_OF_TEXT".
 */
#include "material/nad_en1992_print.h"

#include "base/application_numbers.h"
#include "material/nad_application.h"
#include "material/nad_designations.h"
#include "material/nad_en1992.h"
#include "material/nad_record.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"

namespace {

// One set for the whole process, all zero until Set_EC2_Relevance_Flags has run. The index is the
// number of a group of rows, and a non-zero entry shows the group. Each print function refreshes
// the set, so values from an earlier application do not linger.
int flags[EC2_RELEVANCE_FLAG_COUNT];

// Concrete programs whose application entry gives a plain mask: the groups each adds to the
// partial factors and the compressive strength factor every one of them shows.
struct Concrete_Program {
    int application;
    // 64 bits are needed, since group 32 (the imperfection row) lies beyond a 32-bit mask.
    unsigned long long groups; // bit k: flag k
    // Non-zero also makes _Partial_Factors take the bridge arrays, because that choice hangs on
    // the building flag.
    int bridges_only;          // the building rows off
};
constexpr unsigned long long Bit(int k) {
    // The shifted 1 must be unsigned long long: with a plain int, a shift by 32 would be
    // undefined.
    return 1ull << k;
}
// Groups 0 and 2 do not appear in the masks because they are switched on for every program. Some
// groups work only together: the flanges (15) and joints (16) are printed inside the shear group
// (10), so a mask with one of them needs bit 10 too. A program without an entry keeps just the
// common groups.
const Concrete_Program Concrete_Programs[] = {
    {Concrete_Beam_Application_Number,
     Bit(1) | Bit(3) | Bit(6) | Bit(7) | Bit(10) | Bit(11) | Bit(15) | Bit(17) | Bit(18) | Bit(19) |
         Bit(20) | Bit(21) | Bit(22) | Bit(23) | Bit(24),
     0},
    {Concrete_Column_Application_Number,
     Bit(1) | Bit(6) | Bit(8) | Bit(9) | Bit(10) | Bit(25) | Bit(26) | Bit(27) | Bit(28) | Bit(32),
     0},
    {Concrete_Bridge_Application_Number, Bit(1) | Bit(3) | Bit(10) | Bit(17) | Bit(31), 1},
    {Concrete_Bridge_Pier_Application_Number, Bit(1) | Bit(10) | Bit(25) | Bit(31), 1},
    {Concrete_Frame_Application_Number, Bit(6) | Bit(10) | Bit(19) | Bit(25) | Bit(31), 0},
    {Concrete_Slab_Application_Number, Bit(6) | Bit(10) | Bit(16) | Bit(19) | Bit(31), 0},
};

// Short read-only view of the flags for the row functions; writing goes through the array itself.
const int *F = flags;

// The text goes out unformatted, so a percent sign in it would be harmless, and no line end is
// added.
void _Put(FILE *list, const char *text) {
    std::fputs(text, list);
}

// One of two alternatives by a mode switch (1 the value, 2 the formula's coefficient).
void _Mode(FILE *list, int mode, const char *mode_1, const char *mode_2, double value) {
    std::fprintf(list, mode == 2 ? mode_2 : mode_1, value);
}

// The three forms of a parameter that the German annex defines by its own rule: the value,
// the formula's coefficient, or "s. NA-DE" under a non-zero variant.
void _Mode_Or_Annex(FILE *list, const EC2_Parameters *p, int mode, const char *mode_1,
                    const char *mode_2, const char *annex, double value) {
    // The mode is tested before the variant: a directly given value is printed under the German
    // annex too. Only a formula under a non-zero variant is replaced by the reference, as one
    // coefficient would not describe that rule. The annex text is no format and shows no number.
    if (mode != 2)
        std::fprintf(list, mode_1, value);
    else if (p->variant == 0)
        std::fprintf(list, mode_2, value);
    else
        _Put(list, annex);
}

void _Table_Head(FILE *list, int standard, int with_annex_name) {
    // An open paragraph has to be ended before a table block starts; _Rows_Head does the same for
    // its own block.
    End_Oli_Paragraph_Before_Block(list);
    _Put(list, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(list, " %s", Get_Standard_Designation(standard, 0, 0));
    // The annex name is added for the main table; the fire and bridge tables show the designation
    // of their standard alone.
    if (with_annex_name)
        std::fprintf(list, ", NA %s", Get_Active_NAD_Name());
    _Put(list, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
}

// Opens the block and leaves it open, so that the row functions can write straight into it. The
// caller must end it with "#END_OF_TEXT". The column titles set the positions that the blanks in
// every row text are counted for.
void _Rows_Head(FILE *list) {
    End_Oli_Paragraph_Before_Block(list);
    _Put(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    _Put(list, " Kapitel      Wert                          Bedeutung\n");
}

void _Partial_Factors(FILE *list, const EC2_Parameters *p) {
    _Put(list, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und "
               "Betonstahl\n");
    // The building flag alone decides. If buildings and bridges are both relevant, the building
    // factors are shown; the bridge factors appear when the building rows are off.
    const double *gc = F[EC2_FLAG_BUILDINGS] ? p->gamma_c : p->gamma_c_bridge;
    const double *gs = F[EC2_FLAG_BUILDINGS] ? p->gamma_s : p->gamma_s_bridge;
    // One format for all four situations keeps the columns aligned. It takes the concrete factor,
    // the steel factor and the text, in this order.
    const char *row = "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n";
    std::fprintf(list, row, gc[0], gs[0], "ständige und vorübergehende Bemessungssituation");
    if (F[EC2_FLAG_FURTHER_SITUATIONS]) {
        std::fprintf(list, row, gc[1], gs[1], "Bemessungssituation für Ermüdung");
        std::fprintf(list, row, gc[2], gs[2], "Bemessungssituation für Erdbeben");
        std::fprintf(list, row, gc[3], gs[3], "außergewöhnliche Bemessungssituation");
    }
    std::fprintf(list,
                 " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der "
                 "Gebrauchstauglichkeit\n",
                 p->gamma_c_sls, p->gamma_s_sls);
    // Index 0 is the pair for immediate or no bond, index 1 the pair for subsequent bond. With
    // 1.05 and 0.95, the prestressing force is taken 5 percent higher or lower.
    if (F[EC2_FLAG_BRIDGES]) {
        _Put(list, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        std::fprintf(list,
                     "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder "
                     "ohne Verbund\n",
                     p->r_sup[0], p->r_inf[0]);
        std::fprintf(list,
                     "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher "
                     "Verbund\n",
                     p->r_sup[1], p->r_inf[1]);
    }
}

void _Cover(FILE *list, const EC2_Parameters *p) {
    // The table of exposure classes shares its lines with the explanations: the first two classes
    // carry the texts of the two clauses in the meaning column. Both numbers of a row are lengths
    // in cm, and the safety element is listed next to the minimum cover it belongs to.
    _Put(list, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
               "Abhängigkeit von der\n");
    std::fprintf(list,
                 "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r "
                 "[cm]\n",
                 p->exposure_class_names[0], p->c_min_dur[0], p->delta_c_dur_gamma[0]);
    std::fprintf(list,
                 " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                 "Sicherheitselement úc╬\\dur,└╬r [cm]\n",
                 p->exposure_class_names[1], p->c_min_dur[1], p->delta_c_dur_gamma[1]);
    // Starts at 2 because classes 0 and 1 have been printed with the texts above.
    for (int i = 2; i < 12; i++)
        std::fprintf(list, "              %5s      %-5.2lf     %-5.2lf    \n",
                     p->exposure_class_names[i], p->c_min_dur[i], p->delta_c_dur_gamma[i]);
    std::fprintf(list,
                 " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: "
                 "Verwendung von rostfreiem Stahl [cm]\n",
                 p->delta_c_dur_st);
    std::fprintf(list,
                 " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton "
                 "mit zusätzlichem Schutz [cm]\n",
                 p->delta_c_dur_add);
    std::fprintf(list,
                 " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die "
                 "Betondeckung [cm]\n",
                 p->delta_c_dev);
}

void _Redistribution(FILE *list, const EC2_Parameters *p) {
    // The array counts from 0 and the clause from 1, so k[0] is printed as k1 and k[5] as k6. Only
    // k2 and k4 have a mode switch.
    const double *k = p->k_redistribution;
    std::fprintf(list,
                 " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur "
                 "Ermittlung des erlaubten\n",
                 k[0]);
    // In mode 2 the number is multiplied by the bracket. At an ultimate strain of 0.0035 the
    // bracket is 0.6 + 0.0014 / 0.0035 = 1.0, so a coefficient of 1.25 then means k2 = 1.25; a
    // smaller strain gives a larger k2.
    _Mode(list, p->k2_mode, "              k╬\\2╬r = %-5.2lf                    ",
          "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", k[1]);
    _Put(list, "            Umlagerungsverhältnisses\n");
    std::fprintf(list, "              k╬\\3╬r = %-5.2lf                                \n", k[2]);
    _Mode(list, p->k4_mode, "              k╬\\4╬r = %-5.2lf                    ",
          "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", k[3]);
    _Put(list, "            \n");
    std::fprintf(list, "              k╬\\5╬r = %-5.2lf                                \n", k[4]);
    std::fprintf(list, "              k╬\\6╬r = %-5.2lf                                \n", k[5]);
}

void _Shear(FILE *list, const EC2_Parameters *p) {
    bool buildings = F[EC2_FLAG_BUILDINGS] != 0;
    // For a program with bridges only, these rows are left out, and the bridge table brings its
    // own under 6.2.2(101). The strength reduction factor below has no bridge counterpart in the
    // block and is printed in both cases.
    if (buildings) {
        std::fprintf(list,
                     " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur "
                     "Ermittlung des Querkraftwiderstandes\n",
                     p->c_rd_c);
        // The coefficient gets four decimals, the direct value three: a coefficient such as 0.0525
        // would lose its last digit otherwise.
        _Mode(list, p->v_min_mode, "              Ã╬\\min╬r = %-5.3lf                  \n",
              "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", p->v_min);
        std::fprintf(list, "              k╬\\1╬r = %-5.2lf                    \n", p->k1_shear);
    }
    // With mode 2, a coefficient of 0.6 and a strength of 25 give 0.6 * (1 - 25 / 250) = 0.54.
    // With mode 1 the printed number is used as it stands.
    _Mode(list, p->nu_mode, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ",
          " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_shear);
    _Put(list, "Festigkeitsabminderungsbeiwert für Querkraft\n");
}

void _Torsion(FILE *list, const EC2_Parameters *p) {
    // Torsion has a value of its own but shares nu_mode with shear, so both rows change between
    // value and formula together.
    _Mode(list, p->nu_mode, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ",
          " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_torsion);
    _Put(list, "Festigkeitsabminderungsbeiwert für Torsion\n");
}

void _Shear_Reinforced(FILE *list, const EC2_Parameters *p) {
    // The strut limits and web factors exist separately for bridges, and _Bridge_Rows prints
    // those.
    if (!F[EC2_FLAG_BUILDINGS])
        return;
    std::fprintf(list,
                 " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                 "Druckstrebenneigung\n",
                 p->cot_theta_min);
    std::fprintf(list,
                 "              max cot ░ = %-5.2lf             obere Grenze der "
                 "Druckstrebenneigung\n",
                 p->cot_theta_max);
    std::fprintf(list,
                 " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung "
                 "des Spannungszustands im Druckgurt\n",
                 p->alpha_cw);
    // nu_1 has its own switch, independent of nu_mode, so it can be a fixed value while the factor
    // of 6.2.2(6) is a formula.
    _Mode(list, p->nu_1_mode, "              Ã╬\\1╬r = %-5.3lf                    ",
          "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_1);
    _Put(list, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

void _Flanges(FILE *list, const EC2_Parameters *p) {
    std::fprintf(list,
                 " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: "
                 "Druckstrebenneigung für Zuggurte\n",
                 p->cot_theta_f_tension);
    std::fprintf(list,
                 "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: "
                 "Druckstrebenneigung für Druckgurte\n",
                 p->cot_theta_f_compression);
    std::fprintf(list,
                 " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die "
                 "aufnehmbare Zugspannung ohne\n",
                 p->k_flange);
    _Put(list, "                                                        Anschlussbewehrung\n");
}

void _Joints(FILE *list, const EC2_Parameters *p) {
    // The format appends an "e" to the surface name to inflect the German adjective: a stored
    // "glatt" would be printed as "glatte Fugen". The names must therefore be kept without ending.
    // The first category is printed apart because its row carries the clause number.
    std::fprintf(list,
                 " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte "
                 "für %se Fugen\n",
                 p->joint_c[0], p->joint_mu[0], p->joint_nu[0], p->joint_surface_names[0]);
    for (int i = 1; i < 4; i++)
        std::fprintf(list,
                     "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
                     p->joint_c[i], p->joint_mu[i], p->joint_nu[i], p->joint_surface_names[i]);
}

// 9.5.2(2) of the building or the bridge table.
void _Columns(FILE *list, int mode, double value, double lower) {
    // Serves the building and the bridge table, so mode, value and lower bound come as arguments.
    // Neither alternative ends the line, since the lower bound or the meaning follows.
    _Mode(list, mode, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ",
          " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", value);
    // A bound of zero means there is none, and the meaning then follows on the same line. With
    // 0.15, mode 2 and a bound of 0.003, the rows read 0.150 N_Ed/f_yd and, on a second line, at
    // least 0.003 A_c.
    if (lower > 0.0001)
        std::fprintf(list, "\n                     ‗ %-5.3lf A╬\\c╬r     ", lower);
    _Put(list, "        Mindestbewehrung für Stützen [cm²]\n");
}

void _Building_Rows(FILE *list, const EC2_Parameters *p) {
    // The groups are tested in the order of the clauses, not of their numbers, and this order is
    // the order of the printed table. A new row belongs where its clause stands.
    if (F[0])
        _Partial_Factors(list, p);
    // The two strength factors also need the building flag, because bridges have separate values
    // that the bridge table shows under 3.1.6(101) and 3.1.6(102).
    if (F[EC2_FLAG_BUILDINGS] && F[2])
        std::fprintf(list,
                     " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für "
                     "die Betondruckfestigkeit\n",
                     p->alpha_cc);
    if (F[EC2_FLAG_BUILDINGS] && F[3])
        std::fprintf(list,
                     " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für "
                     "die Betonzugfestigkeit\n",
                     p->alpha_ct);
    if (F[6])
        _Cover(list, p);
    // The block stores the denominator, so 200 is printed as 1/200; the format rounds it to a
    // whole number.
    if (F[32])
        std::fprintf(list,
                     " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert "
                     "der Schiefstellung\n",
                     p->theta_0_denominator);
    if (F[7])
        _Redistribution(list, p);
    if (F[8]) {
        // In mode 2 the coefficient is divided by the square root of n: 16 at n = 0.25 stands for
        // a limit of 16 / 0.5 = 32.
        _Mode_Or_Annex(list, p, p->lambda_lim_mode,
                       " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
                       " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ",
                       " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ", p->lambda_lim);
        _Put(list, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (F[9]) {
        std::fprintf(list,
                     " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert "
                     "für den E-Modul beim Nachweis\n",
                     p->gamma_cE);
        _Put(list, "                                            der Knicksicherheit (Th. II. O. im "
                   "Zust. 2)\n");
    }
    // Shear, then torsion, then (still under shear) 6.2.3, the flanges and the joints.
    if (F[10])
        _Shear(list, p);
    if (F[11])
        _Torsion(list, p);
    // Group 10 is tested a second time so that torsion keeps its place between the shear rows.
    // Flanges and joints depend on it as well: their own flags have no effect while group 10 is
    // off.
    if (F[10]) {
        _Shear_Reinforced(list, p);
        if (F[15])
            _Flanges(list, p);
        if (F[16])
            _Joints(list, p);
    }
    if (F[17]) {
        std::fprintf(list,
                     " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: "
                     "Sicherheitsbeiwert für die Einwirkungen\n",
                     p->gamma_F_fat);
        // The load factor above holds for both kinds of structure, but k1 differs, and the bridge
        // value is printed with 6.8.7(101).
        if (F[EC2_FLAG_BUILDINGS]) {
            std::fprintf(list,
                         " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert "
                         "zur Ermittlung der Bemessungsfestigkeit des\n",
                         p->k1_fatigue);
            _Put(list, "                                                      Betons\n");
        }
    }
    if (F[18]) {
        // The second text line is the same for k3 and k4. Its leading blanks place it under the
        // meaning column.
        const char *more = "                                                   abgeschlossenem "
                           "Rissbild\n";
        std::fprintf(list,
                     " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur "
                     "Ermittlung des maximalen Rissabstands bei\n",
                     p->k3_crack);
        _Put(list, more);
        std::fprintf(list,
                     "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur "
                     "Ermittlung des maximalen Rissabstands bei\n",
                     p->k4_crack);
        _Put(list, more);
    }
    if (F[19]) {
        // The 11.11 pads shorter names and cuts longer ones to 11 bytes, so the value starts in
        // the same column for each system.
        std::fprintf(list,
                     " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte "
                     "Berechnung (Biegeschlankheit):\n",
                     "Einfeld", p->K_system[0]);
        std::fprintf(list,
                     "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur "
                     "Berücksichtigung des statischen Systems\n",
                     "Endfeld", p->K_system[1]);
        const char *names[3] = {"Mittelfeld", "Flachdecke", "Kragträger"};
        // The first two systems were printed above with the explanation, hence the offset 2: the
        // array order is single span, end span, inner span, flat slab, cantilever.
        for (int i = 0; i < 3; i++)
            std::fprintf(list, "              K╬\\%-11.11s╬r = %-5.2lf\n", names[i],
                         p->K_system[2 + i]);
    }
    if (F[20]) {
        std::fprintf(list,
                     " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für "
                     "den lichten Abstand zwischen\n",
                     p->k1_bar_spacing);
        _Put(list, "                                                          parallelen "
                   "Betonstählen oder Stahllagen\n");
    }
    if (F[21]) {
        // The same three cases as in _Mode_Or_Annex, written out because the formula takes two
        // lines. A mode other than 2 gives an area in cm², mode 2 a coefficient of the strength
        // ratio times b_t d, and a non-zero variant a reference to the annex.
        if (p->as_min_beam_mode != 2)
            std::fprintf(list, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                         p->as_min_beam);
        else if (p->variant == 0) {
            std::fprintf(list, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                         p->as_min_beam);
            _Put(list, "                     ‗ 0.0013 b╬\\t╬r d          ");
        } else
            _Put(list, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        _Put(list, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (F[22]) {
        std::fprintf(list,
                     " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an "
                     "gelenkigen Endauflagern:\n",
                     p->beta_1);
        _Put(list, "                                            Anteil des größten Feldmoments "
                   "am Stützmoment\n");
    }
    if (F[23]) {
        std::fprintf(list,
                     " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren "
                     "Bewehrung an Endauflagern:\n",
                     p->beta_2);
        _Put(list, "                                            Mindestanteil der größten "
                   "Feldbewehrung an der unteren Bew.\n");
    }
    if (F[24]) {
        // In mode 2 the coefficient is multiplied by the root of the concrete strength and divided
        // by the steel strength: 0.08 with 25 and 500 gives 0.08 * 5 / 500 = 0.0008.
        _Mode_Or_Annex(list, p, p->rho_w_min_mode,
                       " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
                       " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ",
                       " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ", p->rho_w_min);
        _Put(list, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (F[25] && F[EC2_FLAG_BUILDINGS])
        _Columns(list, p->as_min_column_mode, p->as_min_column, p->as_min_column_lower);
    if (F[26]) {
        // The two numeric forms differ in kind: mode 1 holds an area in cm², mode 2 a share of the
        // concrete section. Changing the mode without the value would turn 0.002 of the section
        // into 0.002 cm².
        _Mode_Or_Annex(list, p, p->as_vmin_wall_mode,
                       " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                       " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ",
                       " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ", p->as_vmin_wall);
        _Put(list, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
    if (F[4]) {
        std::fprintf(list,
                     " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: "
                     "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_lcc);
        std::fprintf(list,
                     " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: "
                     "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_lct);
    }
    if (F[14]) {
        std::fprintf(
            list,
            " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte "
            "zur Ermittlung des Querkraftwiderstandes\n",
            p->c_lrd_c);
        _Mode(list, p->v_l_min_mode, "              Ã╬\\l,min╬r = %-5.3lf                ",
              "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", p->v_l_min);
        _Put(list, "             \n");
        std::fprintf(list, "              k╬\\l1╬r = %4.2lf                                 \n",
                     p->k_l1);
        // nu_l_mode governs this row and the torsion row of group 12, just as nu_mode does for
        // normal concrete.
        _Mode(list, p->nu_l_mode, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ",
              " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_shear);
        _Put(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (F[12]) {
        _Mode(list, p->nu_l_mode, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ",
              "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_torsion);
        _Put(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    // Group 14 comes back after the torsion row, which keeps clause 11.6.2 behind 11.6.1. Merging
    // both parts of the group would change the order of the table.
    if (F[14]) {
        _Mode(list, p->nu_1l_mode, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ",
              " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", p->nu_1l);
        _Put(list, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        _Put(list, "                                                         "
                   "Querkrafttragfähigkeit\n");
    }
    if (F[5]) {
        std::fprintf(list,
                     " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: "
                     "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_cc_pl);
        std::fprintf(list,
                     "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: "
                     "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_ct_pl);
    }
    if (F[13]) {
        // There is no mode switch for this parameter, so the variant alone decides between the
        // number and the reference to the annex. Under a non-zero variant the stored k_p is not
        // shown.
        if (p->variant == 0)
            std::fprintf(list,
                         " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert "
                         "zur Ermittlung der Bemessungsspannung\n",
                         p->k_p);
        else
            _Put(list, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur "
                       "Ermittlung der Bemessungsspannung\n");
        _Put(list, "                                                         bei der "
                   "Querkraftbemessung\n");
    }
}

void _Fire_Rows(FILE *list, const EC2_Parameters *p) {
    // Class 1 is printed as X, any other value as N. Both texts are 16 characters long, which fits
    // the width in the format.
    std::fprintf(list,
                 " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                 "Spannungs-Dehnungs-\n",
                 p->fire_steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    _Put(list, "                                            beziehung bei erhöhten "
               "Temperaturen\n");
    // The coefficient interpolates between the two limits: 0 gives the lower one, 1 the upper one,
    // 0.5 the middle. In any other mode one of the limits applies, and the row refers to the
    // design options for the choice.
    if (p->thermal_conductivity_mode == 2) {
        std::fprintf(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                     p->thermal_conductivity_coefficient);
        _Put(list, "thermische Leitfähigkeit des Betons\n");
        _Put(list, "                                            ┼╬\\co╬r oberer Grenzwert, "
                   "┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        _Put(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        _Put(list, "thermische Leitfähigkeit des Betons\n");
        _Put(list, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, "
                   "┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
    }
    std::fprintf(list,
                 " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse "
                 "zur Beschreibung der\n",
                 p->hsc_fire_class);
    _Put(list, "                                                              "
               "Festigkeitsreduktion\n");
    // The rows above appear whenever the fire table is printed. The two high-strength factors have
    // groups of their own, as they concern particular kinds of member.
    if (F[28])
        std::fprintf(list,
                     " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für "
                     "die Querschnittsreduktion\n",
                     p->k_hsc_column);
    if (F[29]) {
        std::fprintf(list,
                     " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert "
                     "für die Momententragfähigkeit\n",
                     p->k_m_hsc);
        _Put(list, "                                                              bei "
                   "Brandbeanspruchung in der Zugzone\n");
    }
}

void _Bridge_Rows(FILE *list, const EC2_Parameters *p) {
    // The group numbers are those of the main table, but the values come from the bridge fields
    // and no building flag is tested. One flag can thus show a parameter in both tables, each time
    // with its own number.
    if (F[2])
        std::fprintf(list,
                     " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für "
                     "die Betondruckfestigkeit\n",
                     p->alpha_cc_bridge);
    if (F[3])
        std::fprintf(list,
                     " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für "
                     "die Betonzugfestigkeit\n",
                     p->alpha_ct_bridge);
    if (F[10]) {
        std::fprintf(list,
                     " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur "
                     "Ermittlung des Querkraftwiderstandes\n",
                     p->c_rd_c_bridge);
        // Uses the bridge mode, which is independent of v_min_mode: a building value and a bridge
        // formula can stand side by side.
        _Mode(list, p->v_min_mode_bridge, "              Ã╬\\min╬r = %-5.3lf                  \n",
              "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
              p->v_min_bridge);
        std::fprintf(list, "              k╬\\1╬r = %-5.2lf                    \n",
                     p->k1_shear_bridge);
        std::fprintf(list,
                     " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                     "Druckstrebenneigung\n",
                     p->cot_theta_min_bridge);
        std::fprintf(list,
                     "              max cot ░ = %-5.2lf             obere Grenze der "
                     "Druckstrebenneigung\n",
                     p->cot_theta_max_bridge);
        std::fprintf(list,
                     " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur "
                     "Berücksichtigung des Spannungszustands im Druckgurt\n",
                     p->alpha_cw_bridge);
        _Mode(list, p->nu_1_mode_bridge, "              Ã╬\\1╬r = %-5.3lf                    ",
              "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_1_bridge);
        _Put(list, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
    }
    if (F[17]) {
        std::fprintf(list,
                     " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur "
                     "Ermittlung der Bemessungsfestigkeit des\n",
                     p->k1_fatigue_bridge);
        _Put(list, "                                                      Betons\n");
    }
    // The stress limits have no group of their own and follow the one for the compressive strength
    // factor. They are printed here, apart from that factor, to keep the order of the clauses.
    // k[0] is k1 of the clause.
    if (F[2]) {
        const double *k = p->k_stress;
        std::fprintf(list,
                     " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung "
                     "der zul. Betondruckspannung\n",
                     k[0]);
        std::fprintf(list,
                     " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung "
                     "der Betondruckspannung für\n",
                     k[1]);
        _Put(list, "                                                        lineares Kriechen\n");
        std::fprintf(list,
                     " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung "
                     "der Stahlspannung\n",
                     k[2]);
        std::fprintf(list,
                     " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung "
                     "der Stahlspannung für\n",
                     k[3]);
        _Put(list, "                                                        indirekte "
                   "Einwirkungen\n");
        std::fprintf(list,
                     " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung "
                     "der Spannstahlspannung\n",
                     k[4]);
    }
    if (F[25])
        _Columns(list, p->as_min_column_mode_bridge, p->as_min_column_bridge,
                 p->as_min_column_lower_bridge);
}

} // namespace

void Set_EC2_Relevance_Flags(void) {
    // Everything is cleared first, because the branches below mostly switch flags on and would
    // otherwise add to the previous application's set.
    for (int &flag : flags)
        flag = 0;
    // Option strings take precedence: if the application has them, neither the program table nor
    // all_rules is consulted.
    if (Application_Has_Option_Strings()) {
        for (int k = 0; k < EC2_RELEVANCE_FLAG_COUNT; k++)
            flags[k] = Application_Uses_Option(2, k) != 0;
        // If the strings name neither kind of structure, buildings are assumed. Otherwise the rows
        // tied to the building flag would vanish and the partial factors would come from the
        // bridge arrays.
        if (!flags[EC2_FLAG_BUILDINGS] && !flags[EC2_FLAG_BRIDGES])
            flags[EC2_FLAG_BUILDINGS] = 1;
        return;
    }
    // The common start for applications without option strings: building rows, partial factors and
    // the compressive strength factor.
    flags[EC2_FLAG_BUILDINGS] = flags[2] = flags[0] = 1;
    flags[EC2_FLAG_BRIDGES] = 0;
    int application = Get_Current_Application();
    for (const Concrete_Program &program : Concrete_Programs) {
        if (program.application != application)
            continue;
        for (int k = 0; k < EC2_RELEVANCE_FLAG_COUNT; k++)
            if (program.groups & Bit(k))
                flags[k] = 1;
        // Done after the mask, so the building flag ends at 0 whatever the mask contains.
        if (program.bridges_only)
            flags[EC2_FLAG_BUILDINGS] = 0;
    }
    // Comes last so that it overrides the selection, including a building flag just cleared. A
    // bridge program then also gets the building rows and building partial factors.
    if (Get_Application_State()->all_rules)
        for (int &flag : flags)
            flag = 1;
}

int Get_EC2_Relevance_Flag(int flag) {
    // A number outside the array gives 0, the same answer as for a group that is not shown. Before
    // the first call of Set_EC2_Relevance_Flags every answer is 0.
    return flag >= 0 && flag < EC2_RELEVANCE_FLAG_COUNT ? flags[flag] : 0;
}

void Reset_EC2_Relevance_Flags(void) {
    for (int &flag : flags)
        flag = 0;
}

int Print_EC2_Parameters(FILE *list) {
    if (!list)
        return 1;
    // The flags are set here too, so the function can be called alone, without
    // Print_EC2_NAD_Parameters.
    Set_EC2_Relevance_Flags();
    const EC2_Parameters *p = Get_EC2_Parameters();
    // Without a parameter block nothing is written, and this still counts as success; 1 is
    // returned for a missing list only.
    if (!p)
        return 0;
    _Table_Head(list, 4, 1);
    _Rows_Head(list);
    _Building_Rows(list, p);
    _Put(list, "#END_OF_TEXT\n");
    return 0;
}

int Print_EC2_NAD_Parameters(FILE *list) {
    if (!list)
        return 1;
    OLI_setFlags(list, 0x380);
    OLI_reserveSpaceCM(list, 6.0f);
    End_Oli_Paragraph_Before_Block(list);
    _Put(list, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    std::fprintf(list, " %s\n", Get_Active_NAD_Name());
    _Put(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    Set_EC2_Relevance_Flags();
    // Writes its own table head and closes its block, so the output stands between blocks
    // afterwards. Its return value is not needed: the list was tested above, and a missing
    // parameter block is tested again below.
    Print_EC2_Parameters(list);
    const EC2_Parameters *p = Get_EC2_Parameters();
    // The title has been written by now, so without a parameter block it stands alone.
    if (!p)
        return 0;
    // The fire table depends on its flag alone. The head with the standard's designation must come
    // before _Rows_Head, as each writes a block of its own, and the rows go into the second.
    if (F[EC2_FLAG_FIRE]) {
        OLI_reserveSpaceCM(list, 4.0f);
        _Table_Head(list, 10, 0);
        OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
        _Rows_Head(list);
        _Fire_Rows(list, p);
        _Put(list, "#END_OF_TEXT\n");
    }
    // The same sequence as for fire. If the building flag is set too, the bridge values follow the
    // building values of the main table; in a program with bridges only, they supply the rows left
    // out there.
    if (F[EC2_FLAG_BRIDGES]) {
        OLI_reserveSpaceCM(list, 4.0f);
        _Table_Head(list, 21, 0);
        OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
        _Rows_Head(list);
        _Bridge_Rows(list, p);
        _Put(list, "#END_OF_TEXT\n");
    }
    return 0;
}
