/*
 * Builds and runs the scrollable sheet on which the EN 1992 parameters of the national annex are
 * shown and, if allowed, edited. Show_EC2_Parameter_Sheet opens the window and, after each
 * reported change, calls Edit_EC2_Parameters, which clears the area and builds it anew from the
 * parameter block, the relevance flags and the fold state. A Sheet carries the running y downwards
 * while the panel functions add their rows, so the order of calls in a panel is the order on the
 * screen. Fields and buttons are given the addresses of the block's members, not copies. The
 * enable flags and the fold state are file variables because their addresses are handed over too
 * and must outlive a single build.
 */
#include "material/nad_en1992_sheet.h"

#include "material/nad_en1992.h"
#include "material/nad_en1992_print.h"
#include "material/nad_record.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"
#include "widgets/view_edit.h"
#include "widgets/view_items.h"

namespace {

// Rows are 18 pixels apart; their texts stand on a baseline 9 pixels below the row's y.
enum { Font = 4096, Small = 4098, Bold = 0x11000, Row = 18, Baseline = 9 };

// Fold state of the three panels in the order buildings, fire, bridges; 1 is open. It is kept
// between builds and between openings of the sheet until Reset_EC2_Sheet.
int open_flags[3] = {1, 1, 1};
// Separate from editable_flag, so that the panels can still be opened and folded on a read-only
// sheet.
int title_enable = 1;
// Set anew on each build from the caller's argument. Items get its address, so it is the common
// switch of the fields and buttons that name no other flag.
int editable_flag = 0;
int display_only = 0; // items that must not react
// A negative value means not fetched yet; the colours are looked up on first use and then kept.
int row_colour = -1, title_colour = -1, rule_colour = -1;

// Builds the rows from top to bottom on one area.
struct Sheet {
    // The three members are filled by position in Edit_EC2_Parameters, so their order matters
    // there.
    int area;
    // Top of the next free row. Each method that adds a row moves it on; Sub and Field leave it
    // alone and work on a baseline handed to them.
    int y;
    // Belongs to the caller; the sheet reads it and hands out addresses into it, so it must
    // outlive the items on the area.
    EC2_Parameters *b;

    // Any variant other than 0 counts as an annex with rules of its own; the variants are not told
    // apart here.
    bool Annex(void) const { return b->variant != 0; }

    // A row of texts; the baseline of its texts, to which the row's other items align.
    int Text_Row(const char *clause, const char *symbol, const char *explanation,
                 int height = Row) {
        // Taken before y moves on: a row starting at y 100 returns 109 and leaves y at 118.
        int baseline = y + Baseline;
        // This first call adds the coloured boxes together with clause and symbol. The second one
        // passes height 0, which adds no boxes, so nothing is laid over the texts already placed.
        Add_EC2_Sheet_Row(area, y, height, clause, symbol, nullptr, Font);
        // Explanations stand in the small font.
        Add_EC2_Sheet_Row(area, y, 0, nullptr, nullptr, explanation, Small);
        y += height;
        return baseline;
    }
    // A second explanation line in the small font, as a row of its own.
    void Explanation(const char *text) {
        // With all texts null this adds just the boxes of the row. The text follows separately at
        // x 206, the same column in which Add_EC2_Sheet_Row puts explanations.
        Add_EC2_Sheet_Row(area, y, Row, nullptr, nullptr, nullptr, Font);
        Add_Text_to_View_Area(area, 206, y + Baseline, text, Small, BLACK_CI, 0);
        y += Row;
    }
    // row_y is the baseline returned by Text_Row, not the top of the row; the subscript stands 2
    // pixels below it.
    void Sub(int x, int row_y, const char *text) {
        Add_Text_to_View_Area(area, x, row_y + 2, text, Small, BLACK_CI, 0);
    }
    // row_y is again a baseline, and the field starts 12 pixels above it. Without an enable
    // pointer the field follows editable_flag; a caller that wants it fixed passes the address of
    // display_only.
    void Field(int x, int row_y, double *value, const char *format = "%5.2f",
               int *enable = nullptr) {
        Add_Float_Field_to_View_Area(area, x, row_y - 12, value, format, Font, BLACK_CI,
                                     enable ? enable : &editable_flag);
    }
    // A value row: the symbol with its subscript and the field at x 136.
    void Value(const char *clause, const char *symbol, const char *sub, double *value,
               const char *explanation, const char *format = "%5.2f", int x = 136) {
        // The parameter x moves the field alone. Rows with a long symbol such as "min  cot" pass
        // 142 so that the label does not run into the field.
        int r = Text_Row(clause, symbol, explanation);
        if (sub)
            Sub(75, r, sub);
        Field(x, r, value, format);
    }
    // A parameter with a mode switch: value 1 on the first line, the formula's coefficient
    // (value 2) on the second; the formula's picture in the explanation column. With the
    // annex's own rule (annex_rule and a non-zero variant) mode 2 shows "s. NA-DE".
    void Switch_Pair(const char *clause, const char *symbol, const char *sub, double *value,
                     const char *format, int *mode, const char *bitmap, bool annex_rule,
                     bool reacts = true) {
        // This choice concerns the two radio buttons only. The field below still follows
        // editable_flag, so a pair with reacts false keeps an editable value while its mode is
        // shown but cannot be switched.
        int *enable = reacts ? &editable_flag : &display_only;
        // Both rows are added without an explanation, because the picture takes that column over
        // the height of the two.
        int r1 = Text_Row(clause, nullptr, nullptr);
        Add_Radio_Button_to_View_Area(area, 55, r1, symbol, Font, BLACK_CI, 1, mode, enable);
        if (sub)
            Sub(75, r1, sub);
        int r2 = Text_Row(nullptr, nullptr, nullptr);
        Add_Radio_Button_to_View_Area(area, 55, r2, "   mit x =", Font, BLACK_CI, 2, mode, enable);
        bool annex = annex_rule && Annex();
        // The mode decides where the one value is shown, so a changed mode needs a new build of
        // the sheet before the field moves. Any mode other than 2 is laid out like mode 1: field
        // on the first line, note that the function is ignored on the second. In mode 2 the field
        // moves to the second line, or gives way to "s. NA-DE" if the annex has its own rule.
        if (*mode == 2) {
            Add_Text_to_View_Area(area, 100, r1,
                                  annex ? "(Fkt. wird ignoriert)" : "= Funktion von x", Font,
                                  BLACK_CI, 0);
            if (annex)
                Add_Text_to_View_Area(area, 136, r2, "s. NA-DE", Font, BLACK_CI, 0);
            else
                Field(136, r2, value, format);
        } else {
            Field(136, r1, value, format);
            Add_Text_to_View_Area(area, 100, r2, "   x", Font, BLACK_CI, 0);
            Add_Text_to_View_Area(area, 136, r2, "(Funktion wird ignoriert)", Small, BLACK_CI, 0);
        }
        // The picture reaches from 12 above the first baseline to 5 below the second. For a pair
        // starting at y 100 the baselines are 109 and 127, so it covers y 97 to 132.
        if (bitmap)
            Add_Bitmap_to_View_Area(area, bitmap, 206, r1 - 12, 381, r2 + 5, WHITE_CI);
    }
    // A pair of partial factors (x 76 and 136).
    void Pair(const char *text, double *left, double *right) {
        // The symbols over the two columns come from an earlier row of the caller; this row has
        // just the explanation and the two fields.
        int r = Text_Row(nullptr, nullptr, text);
        Field(76, r, left);
        Field(136, r, right);
    }
    // open points into open_flags. The title only shows and switches the state; the caller tests
    // the flag afterwards and decides whether the panel's rows are built.
    void Title(const char *title, int *open) {
        Add_Box_to_View_Area(area, 4, y, 382, y + 19, title_colour);
        Add_Check_Box_to_View_Area(area, 26, y + 13, title, Bold, BLACK_CI, open, &title_enable);
        y += 24;
    }
    // Unlike in the rows, y itself serves as the baseline here. On the first panel y is 31 after
    // the title, the heads stand at 42, the line at 48 and the first row starts at 66.
    void Heads(void) {
        y += 11; // empty row
        Add_Text_to_View_Area(area, 10, y, "Kapitel", Bold, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 67, y, "Parameter", Bold, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 206, y, "Erläuterung", Bold, BLACK_CI, 0);
        Add_Line_to_View_Area(area, 4, y + 6, 382, y + 6, BLACK_CI);
        y += 24;
    }
};

// Reads the flags as last computed, so Set_EC2_Relevance_Flags must have run before a panel is
// built; Edit_EC2_Parameters does this first.
int F(int k) {
    return Get_EC2_Relevance_Flag(k);
}

// Shared by the buildings and the bridge panel. Both arrays need four elements in the order
// permanent and transient, fatigue, earthquake, accidental. The serviceability factors are not
// passed in but read from the block's single pair, which is why the bridge panel switches them
// off.
void _Partial_Factors(Sheet &s, double *gamma_c, double *gamma_s, bool serviceability,
                      const char *heading_2) {
    s.Text_Row("2.4.2.4", nullptr, "Teilsicherheitsbeiwerte für");
    s.Explanation(heading_2);
    int r = s.Text_Row("(1)", "\xC0", "im Grenzzustand der Tragfähigkeit");
    s.Sub(75, r, "c");
    Add_Text_to_View_Area(s.area, 127, r, "\xC0", Font, BLACK_CI, 0);
    s.Sub(135, r, "s");
    s.Explanation("Bemessungssituation:");
    s.Pair("ständig und vorübergehend", &gamma_c[0], &gamma_s[0]);
    // Without this flag just element 0 is shown; the other three situations keep their values in
    // the block unseen.
    if (F(EC2_FLAG_FURTHER_SITUATIONS)) {
        s.Pair("Ermüdung", &gamma_c[1], &gamma_s[1]);
        s.Pair("Erdbeben", &gamma_c[2], &gamma_s[2]);
        s.Pair("außergewöhnlich", &gamma_c[3], &gamma_s[3]);
    }
    if (serviceability) {
        s.Text_Row("(2)", nullptr, "im Grenzzustand der");
        // Recovers the baseline of the row just added, the value Text_Row has returned: for a row
        // at y 100, s.y is now 118, and 118 - 18 + 9 gives 109.
        int r2 = s.y - Row + Baseline;
        s.Field(76, r2, &s.b->gamma_c_sls);
        s.Field(136, r2, &s.b->gamma_s_sls);
        s.Explanation("Gebrauchstauglichkeit");
    }
}

// The heading is added without a test, so callers check that flag 2 or flag 3 is set; otherwise it
// would stand there with no value below it.
void _Strength_Factors(Sheet &s, const char *clause_1, const char *clause_2, double *cc,
                       double *ct) {
    s.Text_Row("3.1.6", nullptr, "Bemessungswerte der Betondruck-");
    s.Explanation("und Betonzugfestigkeit");
    if (F(2)) {
        s.Value(clause_1, "\xE0", "   cc", cc, "Abminderungsbeiwert für die");
        s.Explanation("Betondruckfestigkeit");
    }
    if (F(3)) {
        s.Value(clause_2, "\xE0", "   ct", ct, "Abminderungsbeiwert für die");
        s.Explanation("Betonzugfestigkeit");
    }
}

// Used for buildings and bridges with different members of the block. The switched pair gives the
// minimum itself; the row after it gives the lower bound as a multiple of the area whose symbol
// stands to the right of the field. The annex rule is off, so the coefficient of mode 2 stays
// visible under any variant.
void _Columns(Sheet &s, double *value, double *lower, int *mode) {
    s.Text_Row("9.5.2", nullptr, "Mindestbewehrung für Stützen [cm²]");
    s.Switch_Pair("(2)", "A", "s,min", value, "%5.3f", mode, "NAD\\NAD_Func3a.bmp", false);
    int r = s.Text_Row(nullptr, "   min A", nullptr);
    s.Sub(123, r, "s,min");
    s.Field(136, r, lower, "%5.3f");
    Add_Text_to_View_Area(s.area, 185, r, "A", Font, BLACK_CI, 0);
    s.Sub(193, r, "c");
}

// Each block of rows depends on its flag alone, or on flag 10 together with a second one for the
// shear topics. Rows that have a counterpart with separate values in the bridge panel also ask for
// flag 30, the buildings flag. A block left out takes no space, as y moves only when rows are
// added.
void _First_Panel(Sheet &s) {
    EC2_Parameters *b = s.b;
    if (F(0))
        _Partial_Factors(s, b->gamma_c, b->gamma_s, true, "Beton und Betonstahl");
    // Tests flags 2 and 3 ahead of the call because _Strength_Factors adds its heading in any
    // case.
    if (F(EC2_FLAG_BUILDINGS) && (F(2) || F(3)))
        _Strength_Factors(s, "(1)P", "(2)P", &b->alpha_cc, &b->alpha_ct);
    if (F(4)) {
        s.Text_Row("11.3.5", nullptr, "Bemessungswerte der Betondruck-");
        s.Explanation("und Betonzugfestigkeit");
        s.Value("(1)", "\xE0", "   lcc", &b->alpha_lcc, "Betondruckfestigkeit bei");
        s.Explanation("Leichtbeton");
        s.Value("(2)", "\xE0", "   lct", &b->alpha_lct, "Betonzugfestigkeit bei");
        s.Explanation("Leichtbeton");
    }
    if (F(5)) {
        s.Text_Row("12.3.1", nullptr, "Bemessungswerte der Betondruck-");
        s.Explanation("und Betonzugfestigkeit");
        s.Value("(1)", "\xE0", "   cc,pl", &b->alpha_cc_pl, "Betondruckfestigkeit bei");
        s.Explanation("unbewehrtem Beton");
        s.Value(nullptr, "\xE0", "   ct,pl", &b->alpha_ct_pl, "Betonzugfestigkeit bei");
        s.Explanation("unbewehrtem Beton");
    }
    if (F(6)) {
        s.Text_Row("4.4.1.2", nullptr, "Mindestbetondeckung");
        int r = s.Text_Row("(5)", "Exp.", "Mindestbetondeckung in Abhängig-");
        Add_Text_to_View_Area(s.area, 94, r, "C", Font, BLACK_CI, 0);
        s.Sub(102, r, "min,dur");
        // The string is split in two because "c" is a hexadecimal digit: written in one piece, the
        // escape would swallow it and no longer be a single byte code. The same holds for the
        // other strings split in this way, including those followed by "1".
        Add_Text_to_View_Area(s.area, 150, r,
                              "\xA3"
                              "c",
                              Font, BLACK_CI, 0);
        s.Sub(166, r, "dur,\xC0");
        s.Explanation("keit von der Expositionsklasse [cm]");
        // The reference to the standard's table appears on the read-only sheet alone, which is
        // therefore two rows longer here than the editable one.
        if (!editable_flag) {
            s.Explanation("für die Anforderungsklasse S4");
            s.Explanation("(vgl. Tabelle 4.4N)");
        }
        // The names and the two value arrays run in parallel: entry i of each belongs to the same
        // exposure class, so a change of order or length must be made in all three.
        for (int i = 0; i < 12; i++) {
            int ri = s.Text_Row(nullptr, b->exposure_class_names[i], nullptr);
            s.Field(94, ri, &b->c_min_dur[i]);
            s.Field(150, ri, &b->delta_c_dur_gamma[i]);
        }
        s.Text_Row("(6)", nullptr, "Mindestbetondeckung: additives");
        s.Explanation("Sicherheitselement [cm]");
        s.Value("(7)",
                "\xA3"
                "c",
                "     dur,st", &b->delta_c_dur_st, "Mindestbetondeckung: Verwendung");
        s.Explanation("von rostfreiem Stahl [cm]");
        s.Value("(8)",
                "\xA3"
                "c",
                "     dur,add", &b->delta_c_dur_add, "Mindestbetondeckung: Beton mit");
        s.Explanation("zusätzlichem Schutz [cm]");
        s.Text_Row("4.4.1.3", nullptr, "Vorhaltemaß");
        s.Value("(1)P",
                "\xA3"
                "c",
                "     dev", &b->delta_c_dev, "Vorhaltemaß für die");
        s.Explanation("Betondeckung [cm]");
    }
    if (F(32)) {
        s.Text_Row("5.2", nullptr, "Imperfektionen");
        int r = s.Text_Row("(5)", "\xB0", "Grundwert der Schiefstellung");
        s.Sub(75, r, "   0");
        // The block holds the denominator, not the inclination: a stored 200 is read on the sheet
        // as 1/ 200. The format therefore shows no decimals.
        Add_Text_to_View_Area(s.area, 125, r, "1/", Font, BLACK_CI, 0);
        s.Field(141, r, &b->theta_0_denominator, "%5.0f");
    }
    if (F(7)) {
        s.Text_Row("5.5", nullptr, "Linear-elastische Berechnung mit");
        s.Explanation("begrenzter Umlagerung");
        // The printed index is one higher than the array index: k 1 is element 0 and k 6 is
        // element 5. Elements 1 and 3 have a mode of their own and so take two rows each.
        double *k = b->k_redistribution;
        s.Value("(4)", "k", "1", &k[0], "begrenzter Umlagerung: Beiwerte");
        s.Explanation("zur Ermittlung des erlaubten");
        s.Explanation("Umlagerungsverhältnisses");
        s.Switch_Pair(nullptr, "k", "2", &k[1], "%5.2f", &b->k2_mode, "NAD\\NAD_Func1.bmp", false);
        s.Value(nullptr, "k", "3", &k[2], nullptr);
        s.Switch_Pair(nullptr, "k", "4", &k[3], "%5.2f", &b->k4_mode, "NAD\\NAD_Func1.bmp", false);
        s.Value(nullptr, "k", "5", &k[4], nullptr);
        s.Value(nullptr, "k", "6", &k[5], nullptr);
    }
    if (F(8)) {
        s.Text_Row("5.8.3.1", nullptr, "Grenzwerte der Schlankheit für");
        s.Explanation("Einzeldruckglieder");
        if (s.Annex()) {
            // The annex's own rule: no switch, no value.
            int r = s.Text_Row("(1)", "\xC5", nullptr);
            s.Sub(75, r, "lim");
            Add_Text_to_View_Area(s.area, 136, r, "s. NA-DE", Font, BLACK_CI, 0);
        } else {
            s.Switch_Pair("(1)", "\xC5", "lim", &b->lambda_lim, "%5.2f", &b->lambda_lim_mode,
                          "NAD\\NAD_Func8.bmp", false);
        }
    }
    if (F(9)) {
        s.Text_Row("5.8.6", nullptr, "Allgemeines Verfahren zur Ermittlung");
        s.Explanation("der Knicksicherheit (Th.II.O. im Zust.2)");
        s.Value("(3)", "\xC0", "   cE", &b->gamma_cE, "Sicherheitsbeiwert für den E-Modul");
        s.Explanation("zur Berechnung von Formänderungen");
    }
    if (F(10)) {
        s.Text_Row("6.2.2", nullptr, "Querkraftbemesung, Bauteile ohne");
        s.Explanation("erforderliche Querkraftbewehrung");
        // The three values in this branch exist a second time for bridges and are shown there from
        // other members. The reduction factor that follows has no such twin in the bridge panel
        // and appears without the buildings flag too.
        if (F(30)) {
            int r = s.Text_Row("(1)", "C", "Beiwerte zur Ermittlung des");
            s.Sub(75, r, "   Rd,c");
            s.Field(121, r, &b->c_rd_c);
            Add_Text_to_View_Area(s.area, 165, r, "/\xC0", Font, BLACK_CI, 0);
            s.Sub(181, r, "c");
            s.Explanation("Querkraftwiderstandes");
            // In mode 2 the member holds the formula's coefficient, which needs a fourth decimal:
            // 0.0375 would lose its last digit with "%5.3f". The format is picked during the
            // build, so it changes with the rebuild after a mode switch.
            s.Switch_Pair(nullptr, "v", "min", &b->v_min, b->v_min_mode == 2 ? "%6.4f" : "%5.3f",
                          &b->v_min_mode, "NAD\\NAD_Func2a.bmp", false);
            s.Value(nullptr, "k", "   1", &b->k1_shear, nullptr);
        }
        s.Text_Row("(6)", nullptr, "Festigkeitsabminderungsbeiwert");
        s.Explanation("für Querkraft");
        s.Switch_Pair(nullptr, "\xC7", nullptr, &b->nu_shear, "%5.3f", &b->nu_mode,
                      "NAD\\NAD_Func2b.bmp", false);
    }
    // Shear and torsion have separate values but share nu_mode. Flag 10 is required here as well,
    // so that the rows with the working switch stand above these.
    if (F(10) && F(11)) {
        s.Text_Row("6.3.2(4)", nullptr, "Festigkeitsabminderungsbeiwert");
        s.Explanation("für Torsion");
        // The switch is set in the shear rows; these buttons only show it.
        s.Switch_Pair(nullptr, "\xC7", nullptr, &b->nu_torsion, "%5.3f", &b->nu_mode,
                      "NAD\\NAD_Func2b.bmp", false, false);
    }
    if (F(10) && F(14)) {
        s.Text_Row("11.6.1", nullptr, "Querkraftbemesung, Bauteile ohne");
        s.Explanation("erforderliche Querkraftbewehrung");
        int r = s.Text_Row("(1)", "C", "Beiwerte zur Ermittlung des Quer-");
        s.Sub(75, r, "   lRd,c");
        s.Field(121, r, &b->c_lrd_c);
        s.Explanation("kraftwiderstandes bei Leichtbeton");
        s.Switch_Pair(nullptr, "v", "l,min", &b->v_l_min, "%5.3f", &b->v_l_min_mode,
                      "NAD\\NAD_Func2c.bmp", false);
        s.Value(nullptr, "k", "   l1", &b->k_l1, nullptr);
        s.Text_Row("(2)", nullptr, "Festigkeitsabminderungsbeiwert");
        s.Explanation("bei Leichtbeton für Querkraft");
        s.Switch_Pair(nullptr, "\xC7", "l", &b->nu_l_shear, "%5.3f", &b->nu_l_mode,
                      "NAD\\NAD_Func2d.bmp", false);
        // In mode 1 the value is multiplied by a further factor, whose symbol goes to the right of
        // the field. After the pair s.y lies two rows below its start: for a start at 200 it is
        // 236, and 236 - 36 + 9 gives 209, the first baseline. In mode 2 the field is on the
        // second line, and the symbol is left out.
        if (b->nu_l_mode != 2)
            Add_Text_to_View_Area(s.area, 185, s.y - 2 * Row + Baseline,
                                  "\xC1"
                                  "1",
                                  Font, BLACK_CI, 0);
    }
    if (F(10) && F(12)) {
        s.Text_Row(nullptr, nullptr, "Festigkeitsabminderungsbeiwert");
        s.Explanation("bei Leichtbeton für Torsion");
        s.Switch_Pair(nullptr, "\xC7", "l", &b->nu_l_torsion, "%5.3f", &b->nu_l_mode,
                      "NAD\\NAD_Func2d.bmp", false, false);
    }
    if (F(10) && F(13)) {
        s.Text_Row("12.6.3", nullptr, "Querkraftbemesung, Bauteile aus");
        s.Explanation("unbewehrtem Beton");
        int r = s.Text_Row("(2)", "k", "Beiwert für die Bemessungs-");
        s.Sub(75, r, "   p");
        // Under an annex the row stays, but a reference replaces the field, so k_p cannot be
        // changed from this sheet then.
        if (s.Annex())
            Add_Text_to_View_Area(s.area, 121, r, "s. NA-DE", Font, BLACK_CI, 0);
        else
            s.Field(121, r, &b->k_p);
        s.Explanation("spannung");
    }
    if (F(10) && F(30)) {
        s.Text_Row("6.2.3", nullptr, "Querkraftbemesung, Bauteile mit");
        s.Explanation("erforderlicher Querkraftbewehrung");
        s.Text_Row("(2)", nullptr, "Grenzen für die Druckstrebenneigung");
        s.Value(nullptr, "min  cot \xB0", nullptr, &b->cot_theta_min, "untere Grenze", "%5.2f",
                142);
        s.Value(nullptr, "max cot \xB0", nullptr, &b->cot_theta_max, "obere Grenze", "%5.2f", 142);
        s.Text_Row("(3)", nullptr, "Beiwerte zur Ermittlung der maximalen");
        s.Explanation("Querkrafttragfähigkeit");
        s.Value(nullptr, "\xE0", "   cw", &b->alpha_cw, "Beiwert zur Berücksichtigung des");
        s.Explanation("Spannungszustands im Druckgurt");
        s.Text_Row(nullptr, nullptr, "Festigkeitsabminderungsbeiwert für");
        s.Explanation("unter Querkraft gerissenem Beton");
        s.Switch_Pair(nullptr, "\xC7", "1", &b->nu_1, "%5.3f", &b->nu_1_mode, "NAD\\NAD_Func7a.bmp",
                      false);
    }
    if (F(10) && F(14)) {
        s.Text_Row("11.6.2", nullptr, "Querkraftbemesung, Bauteile mit");
        s.Explanation("erforderlicher Querkraftbewehrung");
        s.Text_Row("(1)", nullptr, "Festigkeitsabminderungsbeiwert für");
        s.Explanation("unter Querkraft geriss. Leichtbeton");
        s.Switch_Pair(nullptr, "\xC7", "1l", &b->nu_1l, "%5.3f", &b->nu_1l_mode,
                      "NAD\\NAD_Func7b.bmp", false);
        // Placed as in the lightweight shear rows above: first baseline of the pair just added,
        // and just while the field stands on that line.
        if (b->nu_1l_mode != 2)
            Add_Text_to_View_Area(s.area, 185, s.y - 2 * Row + Baseline,
                                  "\xC1"
                                  "1",
                                  Font, BLACK_CI, 0);
    }
    if (F(10) && F(15)) {
        s.Text_Row("6.2.4", nullptr, "Schubkräfte zwischen Balkensteg");
        s.Explanation("und Gurten (Plattenbalken, Doppel-T)");
        s.Text_Row("(4)", nullptr, "Druckstrebenneigung für Zuggurte");
        s.Value(nullptr, "cot \xB0", "      fz", &b->cot_theta_f_tension, nullptr);
        s.Value(nullptr, "cot \xB0", "      fd", &b->cot_theta_f_compression,
                "Druckstrebenneigung für Druckgurte");
        s.Value("(6)", "k", nullptr, &b->k_flange, "Beiwert für die aufnehmbare Zug-");
        s.Explanation("spannung ohne Anschlussbewehrung");
    }
    if (F(10) && F(16)) {
        s.Text_Row("6.2.5", nullptr, "Schubkraftübertragung in Fugen");
        s.Text_Row("(1)", nullptr, "Rauhigkeitsbeiwerte c, \xC6 und \xC7");
        s.Explanation("in Abhängigkeit von der");
        // This row doubles as the table head. Each symbol stands 5 pixels to the right of the left
        // edge of its column of fields: 67, 115 and 163 over 62, 110 and 158.
        int r = s.Text_Row(nullptr, nullptr, "Oberflächenkategorie");
        Add_Text_to_View_Area(s.area, 67, r, "c", Font, BLACK_CI, 0);
        Add_Text_to_View_Area(s.area, 115, r, "\xC6", Font, BLACK_CI, 0);
        Add_Text_to_View_Area(s.area, 163, r, "\xC7", Font, BLACK_CI, 0);
        // The line stays between x 60 and 198, the strip that the coloured boxes of the rows leave
        // free, so the boxes of the next row do not cover it. The fields of that row start at r +
        // 6, just below the line.
        Add_Line_to_View_Area(s.area, 60, r + 4, 198, r + 4, rule_colour);
        for (int i = 0; i < 4; i++) {
            int ri = s.Text_Row(nullptr, nullptr, b->joint_surface_names[i]);
            s.Field(62, ri, &b->joint_c[i], "%4.2f");
            s.Field(110, ri, &b->joint_mu[i], "%4.2f");
            s.Field(158, ri, &b->joint_nu[i], "%4.2f");
        }
    }
    if (F(17)) {
        s.Text_Row("6.8.4", nullptr, "Nachweis gegen Ermüdung für");
        s.Explanation("Beton- und Spannstahl");
        s.Value("(1)", "\xC0", "   F,fat", &b->gamma_F_fat, "Sicherheitsbeiwert für die");
        s.Explanation("Einwirkungen");
        // For bridges this coefficient is a member of its own and is shown in the bridge panel;
        // the load factor above has no bridge version on the sheet.
        if (F(30)) {
            s.Text_Row("6.8.7", nullptr, "Nachweis gegen Ermüdung des");
            s.Explanation("Betons unter Druck- oder");
            s.Explanation("Querkraftbeanspruchung");
            s.Value("(1)", "k", "   1", &b->k1_fatigue, "Beiwert zur Ermittlung der");
            s.Explanation("Bemessungsfestigkeit des Betons");
        }
    }
    if (F(18)) {
        s.Text_Row("7.3.4", nullptr, "Berechnung der Rissbreite");
        s.Text_Row("(3)", nullptr, "Beiwerte zur Ermittlung des maximalen");
        s.Explanation("Rissabstands bei abgeschlossenem");
        s.Explanation("Rissbild");
        s.Value(nullptr, "k", "3", &b->k3_crack, nullptr, "%5.3f");
        s.Value(nullptr, "k", "4", &b->k4_crack, nullptr, "%5.3f");
    }
    if (F(19)) {
        s.Text_Row("7.4.2", nullptr, "Begrenzung der Verformungen");
        s.Explanation("ohne direkte Berechnung");
        s.Text_Row("(2)", nullptr, "Biegeschlankheit:");
        s.Explanation("Beiwert zur Berücksichtigung des");
        s.Explanation("statischen Systems");
        if (!editable_flag)
            s.Explanation("(vgl. Tabelle 7.4N)");
        // The order must match that of K_system, since the index alone links a label to its value.
        const char *systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        for (int i = 0; i < 5; i++)
            s.Value(nullptr, "K", nullptr, &b->K_system[i], systems[i], "%5.2f", 141);
    }
    if (F(20)) {
        s.Text_Row("8.2", nullptr, "Stababstände von Betonstählen");
        s.Text_Row("(2)", nullptr, "Beiwert für den lichten Abstand zw.");
        s.Explanation("parellelen Einzelstählen od. Stahllagen");
        s.Value(nullptr, "k", "   1", &b->k1_bar_spacing, nullptr);
    }
    if (F(21)) {
        s.Text_Row("9.2.1.1", nullptr, "Mindestbewehrung für Balken [cm²]");
        // One of the three pairs that pass annex_rule as true, besides the shear reinforcement
        // ratio and the walls: with a non-zero variant, mode 2 shows the reference to the annex
        // and no field.
        s.Switch_Pair("(1)", "A", "s,min", &b->as_min_beam, "%5.2f", &b->as_min_beam_mode,
                      "NAD\\NAD_Func5.bmp", true);
    }
    if (F(22)) {
        s.Text_Row("9.2.1.2", nullptr, "Mindeststützmomente");
        s.Explanation("an gelenkigen Endauflagern");
        s.Value("(1)", "\xBB", "   1", &b->beta_1, "Anteil des größten Feldmoments", "%5.3f");
        s.Explanation("am Stützmoment");
    }
    if (F(23)) {
        s.Text_Row("9.2.1.4", nullptr, "Verankerung der unteren");
        s.Explanation("Bewehrung an Endauflagern");
        s.Value("(1)", "\xBB", "   2", &b->beta_2, "Mindestanteil der Feldbewehrung", "%5.3f");
        s.Explanation("an der unteren Bewehrung");
    }
    if (F(24)) {
        s.Text_Row("9.2.2", nullptr, "Querkraftbewehrung");
        s.Text_Row("(5)", nullptr, "Mindestbewehrungsgrad der");
        s.Explanation("Querkraftbewehrung");
        s.Switch_Pair(nullptr, "\xCB", "w,min", &b->rho_w_min, "%5.3f", &b->rho_w_min_mode,
                      "NAD\\NAD_Func6.bmp", true);
    }
    // Flag 30 keeps the buildings values off the sheet for a pure bridge application; the bridge
    // panel shows its own set on flag 25 alone.
    if (F(25) && F(30))
        _Columns(s, &b->as_min_column, &b->as_min_column_lower, &b->as_min_column_mode);
    if (F(26)) {
        s.Text_Row("9.6.2", nullptr, "Vertikale Mindestbewehrung");
        s.Explanation("für Wände [cm²]");
        s.Switch_Pair("(1)", "A", "s,vmin", &b->as_vmin_wall, "%5.2f", &b->as_vmin_wall_mode,
                      "NAD\\NAD_Func3b.bmp", true);
    }
}

// Called only while the fire flag is set and the panel is open. Most rows are then unconditional;
// just the two coefficients for high-strength concrete have flags of their own.
void _Fire_Panel(Sheet &s) {
    EC2_Parameters *b = s.b;
    s.Text_Row("3.2.3", nullptr, "Betonstahl");
    int r = s.Text_Row("(5)", "Klasse", "Betonstahl-Klasse");
    // This choice is stored as 0 or 1, unlike the mode switches and the concrete classes, which
    // count from 1.
    Add_Radio_Button_to_View_Area(s.area, 132, r, "N", Font, BLACK_CI, 0, &b->fire_steel_class,
                                  &editable_flag);
    Add_Radio_Button_to_View_Area(s.area, 182, r, "X", Font, BLACK_CI, 1, &b->fire_steel_class,
                                  &editable_flag);
    s.Text_Row("3.3.3", nullptr, "thermische Leitfähigkeit des Betons");
    int r1 = s.Text_Row("(1)", nullptr, nullptr);
    Add_Radio_Button_to_View_Area(s.area, 55, r1, "\xC5", Font, BLACK_CI, 1,
                                  &b->thermal_conductivity_mode, &editable_flag);
    s.Sub(75, r1, "c");
    int r2 = s.Text_Row(nullptr, nullptr, nullptr);
    Add_Radio_Button_to_View_Area(s.area, 55, r2, "   mit x =", Font, BLACK_CI, 2,
                                  &b->thermal_conductivity_mode, &editable_flag);
    // Built by hand rather than with Switch_Pair, because mode 1 has no value to enter: it names a
    // limit curve, so a text takes the place of the field.
    if (b->thermal_conductivity_mode == 2)
        s.Field(136, r2, &b->thermal_conductivity_coefficient, "%5.3f");
    else
        Add_Text_to_View_Area(s.area, 100, r1, "=  Grenzwert", Font, BLACK_CI, 0);
    Add_Bitmap_to_View_Area(s.area, "NAD\\NAD_Func4.bmp", 206, r1 - 12, 381, r2 + 5, WHITE_CI);
    s.Text_Row("6.1", nullptr, "Hochfester Beton");
    int r3 = s.Text_Row("(5)", "Klasse", "Beton-Klasse für hochfesten Beton");
    const char *classes[3] = {"1", "2", "3"};
    // Buttons at x 127, 157 and 187 write 1, 2 and 3 into the same member.
    for (int i = 0; i < 3; i++)
        Add_Radio_Button_to_View_Area(s.area, 127 + 30 * i, r3, classes[i], Font, BLACK_CI, i + 1,
                                      &b->hsc_fire_class, &editable_flag);
    if (F(28)) {
        s.Text_Row("6.4.2.1", nullptr, "Stützen und Wände");
        int r4 = s.Text_Row("(3)", "   k     ", "Beiwert für die Querschnittsreduktion");
        // Under an annex the field gets display_only, since Edit_EC2_Parameters has set the
        // coefficient to 1.0 and would overwrite an entry on the next build. The null pointer
        // otherwise makes Field fall back to editable_flag.
        s.Field(136, r4, &b->k_hsc_column, "%5.3f", b->variant ? &display_only : nullptr);
        s.Explanation("bei hochfestem Beton");
    }
    if (F(29)) {
        s.Text_Row("6.4.2.2", nullptr, "Balken und Platten");
        int r5 = s.Text_Row("(2)", "k", "Beiwert für die Momententragfähigkeit");
        s.Sub(75, r5, "m");
        s.Field(136, r5, &b->k_m_hsc, "%5.3f", b->variant ? &display_only : nullptr);
        s.Explanation("bei hochfestem Beton");
    }
}

// Follows the buildings panel topic by topic but works on the members kept separately for bridges.
// A new row here needs a bridge member, or an edit would also change the buildings value.
void _Bridge_Panel(Sheet &s) {
    EC2_Parameters *b = s.b;
    if (F(0)) {
        _Partial_Factors(s, b->gamma_c_bridge, b->gamma_s_bridge, false,
                         "Beton und Betonstahl nach Tab. 2.1DE");
        s.Text_Row("5.10.9", nullptr, "Streuung der Vorspannkraft");
        s.Explanation("im Grenzz. d. Gebrauchstauglichkeit");
        int r = s.Text_Row("(1)P", "r", "und der Ermüdung");
        s.Sub(75, r, "sup");
        Add_Text_to_View_Area(s.area, 127, r, "r", Font, BLACK_CI, 0);
        s.Sub(135, r, "inf");
        Add_Line_to_View_Area(s.area, 60, r + 4, 198, r + 4, rule_colour);
        // Element 0 holds the pair for pre-tensioning or no bond, element 1 the one for
        // post-tensioning with bond, which appears on flag 1 like the further design situations.
        s.Pair("sofortiger oder ohne Verbund", &b->r_sup[0], &b->r_inf[0]);
        if (F(1))
            s.Pair("Nachträglicher Verbund", &b->r_sup[1], &b->r_inf[1]);
    }
    if (F(2) || F(3))
        _Strength_Factors(s, "(101)P", "(102)P", &b->alpha_cc_bridge, &b->alpha_ct_bridge);
    if (F(10)) {
        s.Text_Row("6.2.2", nullptr, "Querkraftbemesung, Bauteile ohne");
        s.Explanation("erforderliche Querkraftbewehrung");
        int r = s.Text_Row("(101)", "C", "Beiwerte zur Ermittlung des");
        s.Sub(75, r, "   Rd,c");
        s.Field(121, r, &b->c_rd_c_bridge);
        Add_Text_to_View_Area(s.area, 165, r, "/\xC0", Font, BLACK_CI, 0);
        s.Sub(181, r, "c");
        s.Explanation("Querkraftwiderstandes");
        // As for buildings, mode 2 gets a fourth decimal, here chosen by the bridge mode.
        s.Switch_Pair(nullptr, "v", "min", &b->v_min_bridge,
                      b->v_min_mode_bridge == 2 ? "%6.4f" : "%5.3f", &b->v_min_mode_bridge,
                      "NAD\\NAD_Func2a.bmp", false);
        s.Value(nullptr, "k", "   1", &b->k1_shear_bridge, nullptr);
        s.Text_Row("6.2.3", nullptr, "Querkraftbemesung, Bauteile mit");
        s.Explanation("erforderlicher Querkraftbewehrung");
        s.Text_Row("(2)", nullptr, "Grenzen für die Druckstrebenneigung");
        s.Value(nullptr, "min  cot \xB0", nullptr, &b->cot_theta_min_bridge, "untere Grenze",
                "%5.2f", 142);
        s.Value(nullptr, "max cot \xB0", nullptr, &b->cot_theta_max_bridge, "obere Grenze", "%5.2f",
                142);
        s.Value("(103)", "\xE0", "   cw", &b->alpha_cw_bridge, "Beiwert zur Berücksichtigung des");
        s.Explanation("Spannungszustands im Druckgurt");
        s.Switch_Pair(nullptr, "\xC7", "1", &b->nu_1_bridge, "%5.3f", &b->nu_1_mode_bridge,
                      "NAD\\NAD_Func7a.bmp", false);
    }
    if (F(17)) {
        s.Text_Row("6.8.7", nullptr, "Nachweis gegen Ermüdung des");
        s.Explanation("Betons unter Druck- oder");
        s.Explanation("Querkraftbeanspruchung");
        s.Value("(101)", "k", "   1", &b->k1_fatigue_bridge, "Beiwert zur Ermittlung der");
        s.Explanation("Bemessungsfestigkeit des Betons");
    }
    // The stress limits hang on flag 2, the same flag as the compressive strength factor. Printed
    // indices 1 to 5 are elements 0 to 4.
    if (F(2)) {
        double *k = b->k_stress;
        s.Text_Row("7.2", nullptr, "Begrenzung der Spannungen");
        s.Value("(102)", "k", "   1", &k[0], "Faktor für zulässige");
        s.Explanation("Betondruckspannung");
        s.Value("(3)", "k", "   2", &k[1], "Faktor fü Betondruckspannung");
        s.Explanation("(lineares Kriechen)");
        s.Value("(5)", "k", "   3", &k[2], "Faktor fü Stahlspannung");
        s.Value("(5)", "k", "   4", &k[3], "Faktor fü Stahlspannung");
        s.Explanation("(infolge indirekter Einwirkung)");
        s.Value("(5)", "k", "   5", &k[4], "Faktor fü Spannstahlspannung");
    }
    if (F(25))
        _Columns(s, &b->as_min_column_bridge, &b->as_min_column_lower_bridge,
                 &b->as_min_column_mode_bridge);
}

} // namespace

// Adds one row from optional parts: null or empty texts are skipped, and height 0 leaves out the
// boxes, so that texts can be added to an existing row. The boxes cover the clause and explanation
// columns and leave x 56 to 200 free for symbols and fields. The return value is the top of the
// next row; Sheet does not use it and advances its own y.
int Add_EC2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font) {
    // Fetched here as well, because this function can be called before Edit_EC2_Parameters has set
    // up the colours.
    if (row_colour < 0)
        row_colour = Nearest_RGB_Color(234, 255, 251);
    if (height != 0) {
        Add_Box_to_View_Area(area, 4, y - 5, 56, y + height, row_colour);
        Add_Box_to_View_Area(area, 200, y - 5, 382, y + height, row_colour);
    }
    const char *texts[3] = {clause, symbol, explanation};
    const int xs[3] = {10, 67, 206};
    for (int i = 0; i < 3; i++)
        if (texts[i] && texts[i][0])
            Add_Text_to_View_Area(area, xs[i], y + Baseline, texts[i], font, BLACK_CI, 0);
    return y + height;
}

// Builds the whole sheet from scratch; called for the first display and again after each reported
// change. The relevance flags are recomputed first because the panels read them. With a null block
// the area is left cleared and Show_View_Area is not called. The result is 0 in either case, so it
// does not tell the caller whether anything was built.
int Edit_EC2_Parameters(int area, EC2_Parameters *block, int editable) {
    Set_EC2_Relevance_Flags();
    // Tests title_colour and not row_colour: Add_EC2_Sheet_Row may already have fetched the latter
    // alone, and the other two would then stay at -1.
    if (title_colour < 0) {
        row_colour = Nearest_RGB_Color(234, 255, 251);
        title_colour = Nearest_RGB_Color(205, 254, 244);
        rule_colour = Nearest_RGB_Color(130, 130, 130);
    }
    editable_flag = editable != 0;
    Clear_View_Area(area);
    if (!block)
        return 0;
    // Under the annex's rules the two fire coefficients are fixed.
    if (block->variant != 0)
        block->k_hsc_column = block->k_m_hsc = 1.0;
    Sheet s{area, 7, block};
    s.Title("EN 1992-1-1 (Eurocode 2, Hochbau)", &open_flags[0]);
    bool last_open = open_flags[0] != 0;
    if (last_open) {
        s.Heads();
        _First_Panel(s);
    }
    if (F(EC2_FLAG_FIRE)) {
        // An open panel is followed by a gap of 17 pixels, a folded one by none. With the first
        // panel folded its title runs from y 7 and the next one starts at 31.
        s.y += last_open ? 17 : 0;
        s.Title("EN 1992-1-2 (Eurocode 2, Brandfall)", &open_flags[1]);
        last_open = open_flags[1] != 0;
        if (last_open) {
            s.Heads();
            _Fire_Panel(s);
        }
    }
    if (F(EC2_FLAG_BRIDGES)) {
        // last_open describes the panel drawn last, whichever it was: without the fire flag it
        // still holds the state of the buildings panel.
        s.y += last_open ? 17 : 0;
        s.Title("EN 1992-2 (Eurocode 2, Betonbrücken)", &open_flags[2]);
        if (open_flags[2]) {
            s.Heads();
            _Bridge_Panel(s);
        }
    }
    Show_View_Area(area);
    return 0;
}

// Runs the sheet until Edit_Prop_Sheet returns something other than 1. Edits go straight into the
// block from Get_EC2_Parameters; no copy is kept here, so leaving the sheet does not take them
// back.
int Show_EC2_Parameter_Sheet(int editable) {
    int x1 = 20, y1 = 20, x2 = x1 + 419, y2 = y1 + 639;
    // The corners are passed by address and may come back changed, so the areas below are derived
    // from them only after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationaler Anhang: EN 1992", 10, 1);
    int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 30, x2 - 5, y2 - 5, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Create_Scrollable_View_Area(x1 + 5, y1 + 30, x2 - 5, y2 - 5, 0, 1);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    EC2_Parameters *block = Get_EC2_Parameters();
    // The first build comes after the sheet is activated; the later ones in the loop reuse the
    // same area and block.
    Edit_EC2_Parameters(area, block, editable);
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event != 1)
            break;
        // A non-zero result leads to a full rebuild, which is what makes a switched mode move its
        // field and a clicked title open or fold its panel.
        if (Edit_View_Area(area))
            Edit_EC2_Parameters(area, block, editable);
    }
    // The area is released while the sheet it was created on still exists.
    Release_View_Area(area);
    Undefine_Prop_Sheet();
    return 0;
}

// Restores the state at program start except for the colours, which stay as fetched. An open sheet
// is not rebuilt by this.
void Reset_EC2_Sheet(void) {
    for (int &open : open_flags)
        open = 1;
    title_enable = 1;
    editable_flag = 0;
    display_only = 0;
}
