// The reinforced-concrete material set as two tables of the output list, the
// concrete on the left and the reinforcement beside it, with their legends.
#include <cstdio>
#include <cstring>

#include "material/rc_material.h"
#include "material/rc_material_internal.h"
#include "oli/paragraph.h"
#include "platform/ruvogrft.h"

// Glyphs of the list font.
static const char kAlpha[] = "\xBA";
// A hex escape in a C++ literal takes in every hex digit that follows it. Where such a byte is
// written straight into a longer text, as with \xBA below, the next character must not be 0-9 or
// a-f; passing the glyph as a %s argument avoids the question.
static const char kGamma[] = "\xC0";
static const char kBeta[] = "\xBB";
static const char kEpsilon[] = "\xBE";
static const char kRho[] = "\xCB";
static const char kPerMille[] = "\x89";

// The vertical position both tables start from.
enum { TABLE_TOP_SLOT = 8 };

// A block of legend or note lines; every line begins with a blank.
static void _Text_Block(FILE *stream, int count, const char *const *lines) {
    // Each table and text block is opened by this call first, so that the block header does not
    // land inside an open paragraph.
    End_Oli_Paragraph_Before_Block(stream);
    // The header announces the number of lines, so count must equal the entries of lines, and each
    // entry must carry exactly one newline at its end; nothing is added or checked here.
    std::fprintf(stream, "#SHOWTABLE\n0 0 %d\n", count);
    for (int i = 0; i < count; i++)
        std::fputs(lines[i], stream);
    std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", stream);
}

// The row name of a concrete: a lightweight class carries its LC name.
static const char *_Concrete_Row_Name(const RC_Concrete &con) {
    const char *light = _RC_Lightweight_Name(con.class_index);
    // Both conditions are needed: the lookup knows LC names only for classes 5..15, so a
    // lightweight concrete of class 20 or 30 falls back to the name stored in the entry.
    return con.lightweight && light ? light : con.name;
}

// Writes the one-row concrete table for sets with a nonzero code, then its legend if wanted. The
// column after f_ck changes its meaning: f_cm with nonlinear_columns, otherwise tau_d for ÖNORM
// sets and alpha_cc for the rest. Heading, unit, value and legend choose separately, so a change
// to one case has to be made in all four places.
static void _Print_Newer_Concrete(FILE *stream, const RC_Material_Set *set, const RC_Concrete &con,
                                  int nonlinear_columns, int legend) {
    bool oenorm = _RC_Type_Of(set) == RC_TYPE_OENORM;
    // The density column appears only where the class name does not settle the value. The flag
    // steers heading, unit, number and legend alike; testing it in only some of them would shift
    // E_cm and f_ctm under the wrong headings.
    bool density = con.lightweight || con.class_index == RC_FREE_CLASS;
    char second_head[32], second_unit[32];
    // These two texts serve only the table without nonlinear columns; with them, the f_cm heading
    // and its unit are used instead, even for an ÖNORM set.
    std::snprintf(second_head, sizeof second_head, "%s", oenorm ? "Í╬\\d╬r" : "\xBA ");
    std::snprintf(second_unit, sizeof second_unit, "%s", oenorm ? "MN/m╬/2╬r" : " -   ");

    End_Oli_Paragraph_Before_Block(stream);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n", stream);
    if (nonlinear_columns)
        std::fprintf(stream, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ",
                     kEpsilon, kEpsilon);
    else
        std::fprintf(stream, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ",
                     second_head, kEpsilon, kEpsilon);
    if (density)
        std::fprintf(stream, "  %s╬\\c╬r ", kRho);
    std::fputs("    E╬\\cm╬r   f╬\\ctm╬r \n", stream);
    std::fprintf(stream, "         N/mm╬/2╬r %s  %s    %s     -  ",
                 nonlinear_columns ? "N/mm╬/2╬r" : second_unit, kPerMille, kPerMille);
    if (density)
        std::fputs(" kg/m╬/3╬r", stream);
    std::fputs("  N/mm╬/2╬r N/mm╬/2╬r\n", stream);

    // nonlinear_columns is tested first and so wins over the ÖNORM case.
    double second = nonlinear_columns
                        ? con.f_cm
                        : (oenorm ? Get_RC_Tau_d(con.class_index, con.f_ck) : con.alpha_cc);
    // The two formats differ only in the decimals of the second value and keep its width of six:
    // an f_cm of 28 prints as "  28.0", an alpha_cc of 0.85 as " 0.850". The exponent arrives as
    // ready text in a static buffer, which is used up before another call can overwrite it.
    if (nonlinear_columns)
        std::fprintf(stream, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", _Concrete_Row_Name(con), con.f_ck,
                     second, con.eps_a, con.eps_b, Format_RC_Exponent(con.n));
    else
        std::fprintf(stream, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", _Concrete_Row_Name(con), con.f_ck,
                     second, con.eps_a, con.eps_b, Format_RC_Exponent(con.n));
    if (density)
        std::fprintf(stream, "%5.0lf", con.rho);
    std::fprintf(stream, "%9.1lf%6.3lf\n", con.E_cm, con.f_ctm);
    std::fputs("#END_OF_TEXT\n", stream);
    if (!legend)
        return;

    char strength[160], strains[160], modulus[200];
    if (nonlinear_columns)
        std::snprintf(strength, sizeof strength,
                      " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
                      "Zylinderdruckfestigkeit f╬\\cm╬r\n");
    else
        std::snprintf(
            strength, sizeof strength,
            " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
            oenorm ? "" : "\xBA╬\\c╬r ", kGamma);
    std::snprintf(
        strains, sizeof strains,
        " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n",
        kEpsilon, kEpsilon);
    std::snprintf(
        modulus, sizeof modulus,
        " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r%s\n",
        density ? ", Rohdichte \xCB╬\\c╬r" : "");
    const char *law = nonlinear_columns
                          ? " Spannungs-Dehnungs-Linie für nichtlineare Verfahren (Mittelwerte)\n"
                          : " Spannungs-Dehnungs-Linie: Parabel-Rechteck-Diagramm mit dem "
                            "Exponenten n╬\\c╬r\n";
    // Room for the longest legend: four lines are always entered and ÖNORM sets add the shear
    // stress line, which makes five. A further line needs a larger array.
    const char *lines[5];
    int count = 0;
    lines[count++] = strength;
    if (oenorm)
        lines[count++] = "  Rechenwert der Schubspannungen Í╬\\d╬r\n";
    lines[count++] = strains;
    lines[count++] = law;
    lines[count++] = modulus;
    _Text_Block(stream, count, lines);
}

// The table for sets with code 0. The cube strength is not stored in the entry, so it is looked up
// by class index, while the calculation strength beta_R is taken from f_cd, and the strain and
// exponent from eps_a and n.
static void _Print_Old_Concrete(FILE *stream, const RC_Concrete &con, int legend) {
    End_Oli_Paragraph_Before_Block(stream);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n", stream);
    std::fprintf(stream, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", kBeta,
                 kBeta, kEpsilon);
    std::fprintf(stream, "         N/mm╬/2╬r N/mm╬/2╬r  %s      -     N/mm╬/2╬r\n", kPerMille);
    std::fprintf(stream, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", con.name,
                 Get_RC_Class_Strength(0, con.class_index), con.f_cd, con.eps_a, con.n, con.E_cm);
    std::fputs("#END_OF_TEXT\n", stream);
    if (!legend)
        return;
    char first[160], second[160];
    std::snprintf(first, sizeof first,
                  "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit "
                  "%s╬\\R╬r\n",
                  kBeta, kBeta);
    std::snprintf(second, sizeof second,
                  "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul "
                  "E╬\\b╬r\n",
                  kEpsilon);
    const char *lines[3] = {first, second,
                            "  Spannungs-Dehnungs-Linie: Parabel-Rechteck-Diagramm\n"};
    _Text_Block(stream, 3, lines);
}

// One reinforcement row; a free grade printed for two layers names its layer.
static void _Steel_Row(FILE *stream, bool newer, const char *name, const char *layer, double f_yk,
                       double f_tk, double eps_uk, double E_s) {
    // The suffix is joined to the name before padding, so that the 13-character field covers both.
    // The two layer suffixes have the same length, the upper one through its trailing blank, which
    // keeps the numbers of both rows in line when the names are equally long.
    char text[64];
    std::snprintf(text, sizeof text, "%s%s", name, layer);
    // The older layout has no columns for tensile strength and ultimate strain, so f_tk and eps_uk
    // are ignored there; f_yk stands under the beta_S heading.
    if (newer)
        std::fprintf(stream, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", text, f_yk, f_tk, eps_uk, E_s);
    else
        std::fprintf(stream, "%-13s %6.1lf%9.1lf\n", text, f_yk, E_s);
}

// Decides whether a second row would tell the reader anything new. For table grades the index is
// enough. Two free steels are compared by the four values a row can show, exactly and without
// tolerance; name, f_y0 and eps_ud do not count, so steels differing only in these share the first
// one's row.
static bool _Same_Steel(const RC_Steel &a, const RC_Steel &b) {
    if (a.grade_index != b.grade_index)
        return false;
    if (a.grade_index != RC_FREE_GRADE)
        return true;
    return a.f_yk == b.f_yk && a.f_tk == b.f_tk && a.eps_uk == b.eps_uk && a.E_s == b.E_s;
}

// The reinforcement table: the first steel, the second when two layers differ,
// and an extra grade of the table when it is neither. Returns the grades shown
// through *uses (bit 0 ComBAR GFK, bit 1 Gitterträger).
static void _Print_Steels(FILE *stream, const RC_Material_Set *set, int extra_grade, int two_layers,
                          int legend, int *uses) {
    bool newer = set->code != 0;
    End_Oli_Paragraph_Before_Block(stream);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n", stream);
    if (newer) {
        std::fprintf(stream, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n",
                     kEpsilon);
        std::fprintf(stream, "              N/mm╬/2╬r N/mm╬/2╬r  %s    N/mm╬/2╬r\n", kPerMille);
    } else {
        std::fprintf(stream, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", kBeta);
        std::fputs("               N/mm╬/2╬r  N/mm╬/2╬r\n", stream);
    }
    *uses = 0;
    const RC_Steel *first = set->steel_count > 0 ? &set->steels[0] : nullptr;
    const RC_Steel *second = set->steel_count > 1 ? &set->steels[1] : nullptr;
    // The second steel is dropped when only one layer is asked for, when the set holds fewer than
    // two steels, or when both would print alike.
    bool show_second = two_layers && first && second && !_Same_Steel(*first, *second);
    // Called only for rows really printed, so a steel left out of the table cannot bring in its
    // explanatory note.
    auto note_use = [uses](int grade) {
        if (grade == RC_GRADE_COMBAR)
            *uses |= 1;
        if (grade == RC_GRADE_LATTICE)
            *uses |= 2;
    };
    if (first) {
        // Layer names are given only when two rows appear, and only to free steels. With a free
        // first steel and a B500B second one, the first is marked as the lower layer and the
        // second stays unmarked.
        bool layer = show_second && first->grade_index == RC_FREE_GRADE;
        _Steel_Row(stream, newer, first->name, layer ? " ╬T(unten)╬r" : "", first->f_yk,
                   first->f_tk, first->eps_uk, first->E_s);
        note_use(first->grade_index);
    }
    if (show_second) {
        bool layer = second->grade_index == RC_FREE_GRADE;
        _Steel_Row(stream, newer, second->name, layer ? " ╬T(oben)╬r " : "", second->f_yk,
                   second->f_tk, second->eps_uk, second->E_s);
        note_use(second->grade_index);
    }
    // An index outside 0..12 yields null here, so a caller can pass -1 to get no extra row.
    const RC_Grade_Row *extra = _RC_Grade(extra_grade);
    // Only printed rows are compared. If the first steel has grade 4 and the second grade 6 with
    // two_layers off, an extra grade of 6 is still added, because the second steel has no row.
    if (extra && (!first || first->grade_index != extra_grade) &&
        (!show_second || second->grade_index != extra_grade)) {
        double eps_uk = 0.0;
        // The call also fills eps_uk, so it stands in its own statement: inside the argument list
        // of the row call, the order of evaluation would not guarantee that eps_uk is set before
        // it is read.
        double f_tk = Get_RC_Steel_f_tk(extra_grade, extra->f_yk, &eps_uk);
        _Steel_Row(stream, newer, extra->name, "", extra->f_yk, f_tk, eps_uk, extra->E_s);
        note_use(extra_grade);
    }
    std::fputs("#END_OF_TEXT\n", stream);
    if (!legend)
        return;
    char yd[120], td[120], su[120], s[80];
    if (newer) {
        std::snprintf(yd, sizeof yd,
                      " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", kGamma);
        std::snprintf(td, sizeof td,
                      " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", kGamma);
        std::snprintf(su, sizeof su, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n",
                      kEpsilon);
        const char *lines[3] = {yd, td, su};
        _Text_Block(stream, 3, lines);
    } else {
        std::snprintf(s, sizeof s, " Streckgrenze der Bewehrung %s╬\\S╬r\n", kBeta);
        const char *lines[2] = {s, " Elastizitätsmodul E╬\\s╬r\n"};
        _Text_Block(stream, 2, lines);
    }
}

// The concrete table stands at the given character margin, the reinforcement
// table beside it at the given margin in cm; both start at the same height.
void Print_RC_Material_Set(FILE *stream, const RC_Material_Set *set, int extra_grade,
                           int two_layers, int nonlinear_columns, int legend, double margin_cm,
                           int margin_chars) {
    if (!stream || !set)
        return;
    // The order from here on matters: the margin and the reserved space come before the position
    // is stored, so that the stored height is the one at which the concrete table really begins.
    Close_Oli_Paragraph(stream);
    OLI_setMarginsChar(stream, 1, margin_chars, 0);
    OLI_reserveSpaceCM(stream, 3.5f);
    OLI_storeYPosition(stream, TABLE_TOP_SLOT);
    if (set->concrete_count > 0 && set->concretes) {
        const RC_Concrete &con = set->concretes[0];
        if (set->code != 0)
            _Print_Newer_Concrete(stream, set, con, nonlinear_columns, legend);
        else
            _Print_Old_Concrete(stream, con, legend);
    }
    // Goes back up to the stored height; without this the reinforcement would start below the
    // concrete table and its legend. The position is stored even when the set has no concrete, so
    // the slot is always filled by this point.
    OLI_restoreYPosition(stream, TABLE_TOP_SLOT);
    OLI_setMarginsCM(stream, 1, static_cast<float>(margin_cm), 0.0f);
    int uses = 0;
    _Print_Steels(stream, set, extra_grade, two_layers, legend, &uses);
    // The notes on special reinforcement depend only on the grades shown, not on legend, and are
    // written while the reinforcement margin is still in force, so they stand beneath that table.
    if (uses & 1) {
        const char *lines[1] = {" ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von "
                                "Schöck Bauteile GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n"};
        _Text_Block(stream, 1, lines);
    }
    if (uses & 2) {
        const char *lines[1] = {" Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r "
                                "(weitere Informationen s. Handbuch)\n"};
        _Text_Block(stream, 1, lines);
    }
    // Brings back the character margin set at the start, so that later output does not continue at
    // the reinforcement's margin.
    OLI_setMarginsChar(stream, 1, margin_chars, 0);
}
