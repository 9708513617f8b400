// The input prints of the components: each names its parts, ends with the line of its
// partial factors and leaves the indent where it found it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/beam_components.h"
#include "component/column_flange.h"
#include "component/column_web_compression.h"
#include "component/column_web_shear.h"
#include "component/column_web_tension.h"
#include "component/end_plate.h"
#include "component/flange_cleat.h"
#include "component/haunched_beam.h"
#include "component/plate_bolt_components.h"
#include "component/thermal_layer.h"
#include "component/weld_component.h"
#include "tests/component/component_fixture.h"
#include "tests/support/profile_tables.h"

class Component_Print_Test : public Component_Fixture {
  protected:
    test_files::Shipped_Profile_Tables tables;
};

TEST_F(Component_Print_Test, InputPrints) {
    // The name only labels a failure and is not looked for in the output; part is the text the
    // print has to contain.
    struct Case {
        const char *name, *part;
        std::function<void(FILE *)> print;
    };
    // Static, so the lambdas in the table can use the records without capturing them. The setters
    // below fill them again on each run of the test.
    static Column_Web_Panel_Shear_Record g1;
    static Column_Web_Compression_Record g2;
    static Column_Web_Tension_Record g3;
    static Column_Flange_Bending_Record g4;
    static End_Plate_Bending_Record g5;
    static Flange_Cleat_Bending_Record g6;
    static Beam_Flange_Web_Compression_Record g7;
    static Beam_Web_Tension_Record g8;
    static Plate_Tension_Compression_Record g9;
    static Bolts_Tension_Record g10;
    static Bolts_Shear_Record g11;
    static Plate_Bearing_Record g12;
    static Thermal_Layer_Record g15;
    static Weld_Component_Record g19;
    static Haunched_Beam_Record g20;
    Set_Column_Web_Panel_Shear_Defaults(&g1);
    Set_Column_Web_Compression_Defaults(&g2);
    Set_Column_Web_Tension_Defaults(&g3);
    Set_Column_Flange_Bending_Defaults(&g4);
    Set_End_Plate_Bending_Defaults(&g5);
    Set_Flange_Cleat_Bending_Defaults(&g6);
    Set_Beam_Flange_Web_Compression_Defaults(&g7);
    Set_Beam_Web_Tension_Defaults(&g8);
    Set_Plate_Tension_Compression_Defaults(&g9);
    Set_Bolts_Tension_Defaults(&g10);
    Set_Bolts_Shear_Defaults(&g11);
    Set_Plate_Bearing_Defaults(&g12);
    Set_Thermal_Layer_Defaults(&g15);
    Set_Weld_Component_Defaults(&g19);
    Set_Haunched_Beam_Defaults(&g20);
    // Three stiffeners have two spacings between them, 100 and 200. The two outer ones leave one
    // in between, which is the "davon 1 Zwischensteife" expected of Gk 4.
    g4.stiffeners = 1;
    g4.n_st = 3;
    g4.p_st[0] = 100;
    g4.p_st[1] = 200;
    // The second row departs from the four bolts per row, so the print has to name it separately.
    // Index 1 appears as "Reihe 2", with its 2 inner bolts.
    g5.bolts_per_row = 4;
    g5.row_bolts[1] = 2;
    // The loop expects the factor line of every component, so the thermal layer needs a shear
    // force for its print to include it.
    g15.V_Ed = 10e3; // the factor line belongs to the bolt check
    // Each entry binds one record to its print call, because the print functions differ in their
    // arguments: Gk 1 and Gk 3 take one more than the others. A new component needs its record,
    // its defaults and an entry here.
    const Case cases[] = {
        {"Gk 1", "Stütze:", [](FILE *l) { Print_Column_Web_Panel_Shear_Input(&g1, l, 1, 1); }},
        {"Gk 2", "Übertragungsparameter",
         [](FILE *l) { Print_Column_Web_Compression_Input(&g2, l, 1); }},
        {"Gk 3", "geschraubte Verbindung",
         [](FILE *l) { Print_Column_Web_Tension_Input(&g3, l, 1, 0); }},
        {"Gk 4", "Insgesamt 3 Steifen, davon 1 Zwischensteife",
         [](FILE *l) { Print_Column_Flange_Bending_Input(&g4, l, 0); }},
        {"Gk 5", "Reihe 2: 2 Innenschrauben",
         [](FILE *l) { Print_End_Plate_Bending_Input(&g5, l, 0); }},
        {"Gk 6", "Flanschwinkel:", [](FILE *l) { Print_Flange_Cleat_Bending_Input(&g6, l, 0); }},
        {"Gk 7", "Querschnittsklasse 1",
         [](FILE *l) { Print_Beam_Flange_Web_Compression_Input(&g7, l, 0); }},
        {"Gk 8", "Grundkomponente 5", [](FILE *l) { Print_Beam_Web_Tension_Input(&g8, l, 0); }},
        {"Gk 9", "Netto-Breite", [](FILE *l) { Print_Plate_Tension_Compression_Input(&g9, l, 0); }},
        {"Gk 10", "Anschlussblech:", [](FILE *l) { Print_Bolts_Tension_Input(&g10, l, 0); }},
        {"Gk 11", "1-schnittige Verbindung", [](FILE *l) { Print_Bolts_Shear_Input(&g11, l, 0); }},
        {"Gk 12", "Lochleibung in Kraftrichtung",
         [](FILE *l) { Print_Plate_Bearing_Input(&g12, l, 0); }},
        {"Gk 15",
         "Thermische Trennschicht:", [](FILE *l) { Print_Thermal_Layer_Input(&g15, l, 0); }},
        {"Gk 19", "vereinfachtes Verfahren",
         [](FILE *l) { Print_Weld_Component_Input(&g19, l, 0); }},
        {"Gk 20", "Voute:", [](FILE *l) { Print_Haunched_Beam_Input(&g20, l, 0); }},
    };
    for (const Case &c : cases) {
        // Listed resets the paragraph format before each print, so no case starts with the format
        // left by the one before, and closes the last paragraph so that its text is in the result.
        std::string text = Listed(c.print);
        EXPECT_TRUE(Contains(text, c.part)) << c.name << "\n" << text;
        // Looks for the mark of the partial factor line, which every print in the table has to end
        // with. The expectations are not fatal, so one faulty print does not hide the results of
        // the rest.
        EXPECT_TRUE(Contains(text, "(genormt)")) << c.name;
        // Listed does not reset the format after the print, so an indent that was raised and not
        // taken back would still be seen here.
        EXPECT_DOUBLE_EQ(0.0, Get_Oli_Left_Indent()) << c.name;
    }
}
