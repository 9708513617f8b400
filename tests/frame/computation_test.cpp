#include "frame/computation.h"
#include "frame/computation_internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "component/result_memory.h"
#include "drawing/joint_drawing.h"
#include "frame/joint_mapping.h"
#include "oli/result_marks.h"
#include "profile/profile_section_values.h"
#include "tests/frame/frame_fixture.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"

namespace {

using frame_test::Frame_Test;
using oli_test::Expect_Golden;
using oli_test::List_Capture;

class Computation : public Frame_Test {
  protected:
    // The list frame of the record as the computation writes it.
    std::string List_Of() {
        oli_test::Reset_Paragraph_Writer();
        List_Capture capture;
        Calc_Typified_Connection(&record, capture.list);
        return capture.Text();
    }
    // The frame alone, as the computation writes it before the joint checks.
    std::string Frame_Of() {
        oli_test::Reset_Paragraph_Writer();
        List_Capture capture;
        _Print_List_Frame(capture.list, &record);
        return capture.Text();
    }
    // A beam-to-column joint with catalogue entry 17 (HEA200 IH1.1 M16).
    void Beam_To_Column() {
        Set_Typified_Connection_Defaults(&record);
        record.entry.id = 17;
        ASSERT_EQ(Read_Connection_Catalogue(), 0);
        ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
        record.kind = JOINT_BEAM_TO_COLUMN;
        record.steel_grade = 2;
        record.bolt_class = 6;
        record.column_stiffeners = 1;
        record.options.result_detail = 1;
        Init_Profile_HE280A(&record.column);
    }
    void Set_Combinations(int kind, int count, double moment_kNm, double shear_kN) {
        Resize_Load_Table(&record.loads, count, kind);
        Load_Record *arrays[] = {record.loads.face_loads_system, record.loads.node_loads,
                                 record.loads.face_loads_ec3};
        for (Load_Record *array : arrays)
            for (int i = 0; i < count; ++i) {
                snprintf(array[i].name, sizeof array[i].name, "Kombination %d", i + 1);
                array[i].values[M_b1] = moment_kNm * 1e6 * (i + 1);
                array[i].values[V_b1] = shear_kN * 1e3 * (i + 1);
            }
    }
};

// Whole lists of three distinct roads, compared byte for byte (code page 850).
// Regenerate with STAHL_REGEN_GOLDEN=1 and read every diff before committing it.
TEST_F(Computation, GoldenBeamToColumnWithLoadLines) {
    Beam_To_Column();
    Set_Combinations(LOAD_KIND_FACE_EC3, 3, 45.5, 60.0);
    record.loads.face_loads_ec3[2].values[M_b1] = 0.0; // shear only
    record.options.result_detail = 1;
    record.options.remarks = strdup("Anschluss an Achse B");
    Expect_Golden("beam_column_lines.oli", List_Of());
}

TEST_F(Computation, GoldenMirroredSpliceWithLoadTable) {
    Set_Typified_Connection_Defaults(&record);
    Catalogue_Entry &e = record.entry;
    e.id = 250;
    strcpy(e.profile_name, "IPE400");
    strcpy(e.connection_type, "IH2.1");
    strcpy(e.bolt_size, "M24");
    e.t_p = 25;
    e.b_p = 220;
    e.h_p = 480;
    e.e_1 = 40;
    e.p_11 = 90;
    e.p_12 = 0;
    e.e_1n = 40;
    e.u_1 = 40;
    e.u_1n = 40;
    e.w = 100;
    e.p_2 = 60;
    e.e_2 = 30;
    e.a_w = 5;
    e.a_f = 8;
    record.mirrored = 1;
    Set_Combinations(LOAD_KIND_NODE, 6, 120.0, 0.0);
    Expect_Golden("splice_load_table.oli", List_Of());
}

TEST_F(Computation, GoldenFrameOnlyWithoutConnection) {
    Set_Typified_Connection_Defaults(&record);
    Expect_Golden("frame_only.oli", List_Of());
}

// The web welds limit the beam web in tension of a typified joint: computed for its
// resistances alone it runs no weld check that would. Beam splice IPE 400 IH2.1 M20 in S355
// (t_w 8.6, t_f 13.5 mm; plate 20 x 240 x 430, e_1 64, u_1 15, w 70, a_f 7) with web welds of
// 4 mm. By hand, the inner bolts' T-stub of the first row (EN 1993-1-8 6.2.6.5):
//   m = w/2 - t_w/2 - 0.8 sqrt(2) a_w = 35 - 4.3 - 4.53 = 26.17 mm, e = 240/2 - 35 = 85 mm,
//   m_2 = e_1 - u_1 - t_f - 0.8 sqrt(2) a_f = 64 - 15 - 13.5 - 7.92 = 27.58 mm,
//   lambda_1 = 26.17 / 111.17 = 0.235, lambda_2 = 27.58 / 111.17 = 0.248: alpha = 8 (Fig. 6.11),
//   b_eff,t,wb = l_eff,nc = alpha m = 209.4 mm (below 4 pi m = 328.9 mm).
// Web (6.2.6.8): 209.4 * 8.6 * 355 / 1.0 = 639.3 kN. Welds, directional method (4.5.3.2) with
// the S355 row's f_u 490 N/mm2, beta_w 0.9, gamma_M2 1.25: two fillets across their throat
// carry sqrt(2) * 490 / (0.9 * 1.25) = 616.0 N/mm2 per mm, 4 * 209.4 * 616.0 = 515.9 kN.
TEST_F(Computation, WebWeldsLimitTheBeamWebInTensionOfTheResistances) {
    Set_Typified_Connection_Defaults(&record);
    record.kind = JOINT_BEAM_SPLICE;
    record.steel_grade = 2;
    record.bolt_class = 5;
    Catalogue_Entry &e = record.entry;
    e.id = 17;
    strcpy(e.profile_name, "IPE400");
    strcpy(e.connection_type, "IH2.1");
    strcpy(e.bolt_size, "M20");
    e.t_p = 20;
    e.b_p = 240;
    e.h_p = 430;
    e.e_1 = e.e_1n = 64;
    e.p_11 = 302;
    e.u_1 = e.u_1n = 15;
    e.w = 70;
    e.p_2 = 55;
    e.e_2 = 30;
    e.a_w = 4;
    e.a_f = 7;
    Resize_Load_Table(&record.loads, 1, LOAD_KIND_RESISTANCES_ONLY);
    record.options.result_detail = 2;
    record.options.print_intermediate_results = 1;
    record.options.print_graphics = record.options.print_sketches = 0;
    const std::string list = List_Of();
    for (const char *line :
         {"b╬\\eff,t,wb╬r = 209.4 mm", "f╬\\y,wb╬r / └╬\\M0╬r = 639.3 kN",
          "Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 515.93 kN"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
}

// Shear rows in an end-plate projection bear toward the plate's edge, also where the load case
// drops them from the lever arms: resistances only, beam splices in S235 with bolts 10.9, the
// lines of the list computed by hand from EN 1993-1-8 Table 3.4 (k_1 = 2.5 throughout:
// 2.8 e_2 / d_0 - 1.7 > 2.5).
//  1. A stored IPE300 IH1.1 M20, h_p 385, e_1 61, p_1 288, e_1n 36, u_1 15, u_1n 70, w 80,
//     e_2 35, a 12 mm end plate. Under the positive moment row 2 (36 mm above the lower edge,
//     in the 70 mm projection) is the shear row; d_0 = 22: alpha_d = 36 / 66 = 0.545,
//     F_b,Rd = 2.5 x 0.5455 x 360 x 20 x 12 / 1.25 = 94.25 kN a bolt, 188.51 kN the row, below
//     F_v,Rd = 2 x 0.6 x 1000 x 314.16 / 1.25 = 301.6 kN. Under the negative moment the shear
//     row lies between the flanges: 301.6 kN. V_j,Rd = 188.5 kN (taken as if it had no end
//     distance: 172.80 kN a bolt and 301.6 kN).
//  2. Catalogue entry 26, IPE500 IH3.1 M27 (t_p 25, h_p 605, e_1 40, p 106 and 378, e_1n 81,
//     u_1 85, u_1n 20, w 100, e_2 50). Under the negative moment the model is mirrored: shear
//     rows 2 and 3, row 3 40 mm from the plate's edge in the 85 mm projection; d_0 = 30,
//     F_v,Rd = 0.6 x 1000 x 572.56 / 1.25 = 274.83 kN a bolt. Row 3: alpha_d = 40 / 90 =
//     0.444, F_b,Rd = 2.5 x 0.4444 x 360 x 27 x 25 / 1.25 = 216.0 kN a bolt, 432.0 kN; row 2
//     behind it: alpha_d = 106 / 90 - 1/4 = 0.928, 451.0 kN a bolt, so F_v,Rd holds:
//     549.7 kN. V_j,Rd = 981.7 kN (taken without the edge: 1099.3 kN). Under the positive
//     moment the one shear row lies between the flanges: 549.7 kN, the final value.
TEST_F(Computation, ShearRowsInAProjectionBearTowardThePlatesEdge) {
    const struct {
        const char *designation[3];
        double v[14]; // t_p b_p h_p e_1 p_11 p_12 e_1n u_1 u_1n w p_2 e_2 a_w a_f
        std::vector<const char *> lines;
    } cases[] = {
        {{"IPE300", "IH1.1", "M20"},
         {12, 150, 385, 61, 288, 0, 36, 15, 70, 80, 0, 35, 4, 6},
         {"Reihe 2\n Stirnblech ╬S(für V╬\\b╬r╬S > 0)╬r\n Schraube 1: \n in Kraftrichtung "
          "wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.55  (am Rand liegende Schraube)\n",
          "= 94.25 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 12.0 mm,  d = 20.0 mm",
          "Lochleibungstragfähigkeit für 1x2 Schrauben:  ▓F╬\\b,Rd╬r = 188.51 kN",
          "Reihe 2: ╬tF╬\\vr,Rd╬r = 188.5 kN", "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 188.5 kN",
          "Querkrafttragfähigkeit:╬r ╬tV╬\\j,Rd╬r ╬t= 188.5 kN"}},
        {{"IPE500", "IH3.1", "M27"},
         {25, 200, 605, 40, 106, 378, 81, 85, 20, 100, 0, 50, 6, 8},
         {"Reihe 3\n Stirnblech ╬S(für V╬\\b╬r╬S > 0)╬r\n Schraube 1: \n in Kraftrichtung "
          "wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.44  (am Rand liegende Schraube)\n",
          "= 216.00 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 25.0 mm,  d = 27.0 mm",
          "Reihe 2: ╬tF╬\\vr,Rd╬r = 549.7 kN\n Reihe 3: ╬tF╬\\vr,Rd╬r = 432.0 kN\n",
          "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 981.7 kN", "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 549.7 kN",
          "Querkrafttragfähigkeit:╬r ╬tV╬\\j,Rd╬r ╬t= 549.7 kN"}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.designation[0]);
        Free_Typified_Connection(&record);
        Set_Typified_Connection_Defaults(&record);
        record.kind = JOINT_BEAM_SPLICE;
        record.steel_grade = 0;
        record.bolt_class = 6;
        Catalogue_Entry &e = record.entry;
        e.id = 17;
        strcpy(e.profile_name, k.designation[0]);
        strcpy(e.connection_type, k.designation[1]);
        strcpy(e.bolt_size, k.designation[2]);
        double *fields[] = {&e.t_p, &e.b_p,  &e.h_p, &e.e_1, &e.p_11, &e.p_12, &e.e_1n,
                            &e.u_1, &e.u_1n, &e.w,   &e.p_2, &e.e_2,  &e.a_w,  &e.a_f};
        for (int i = 0; i < 14; ++i)
            *fields[i] = k.v[i];
        Resize_Load_Table(&record.loads, 1, LOAD_KIND_RESISTANCES_ONLY);
        record.options.result_detail = 2;
        record.options.print_intermediate_results = 1;
        record.options.print_graphics = record.options.print_sketches = 0;
        const std::string list = List_Of();
        for (const char *line : k.lines)
            EXPECT_NE(list.find(line), std::string::npos) << line;
    }
}

// Without a connection the results are cleared, nothing is computed, and the position is
// marked failed: nothing is verified.
TEST_F(Computation, ResultsAreClearedAndNothingIsComputed) {
    Beam_To_Column();
    Set_Combinations(LOAD_KIND_FACE_EC3, 3, 45.5, 60.0);
    record.entry.id = 0;
    record.governing_combination = 2;
    record.M_j1_Rd = 100.0;
    record.failure_flag = 0;
    Calc_Typified_Connection(&record, nullptr);
    EXPECT_EQ(record.result_count, 3);
    EXPECT_EQ(record.governing_combination, -1);
    EXPECT_EQ(record.failure_flag, 1);
    EXPECT_EQ(record.M_j1_Rd, 0.0);
    EXPECT_EQ(record.results[2].u_bending, 0.0);
}

// A list whose connection was not computed ends in a final result that says so in red, with
// the reason, and the position is marked failed.
TEST_F(Computation, NotComputedListSaysWhyInItsFinalResult) {
    struct Case {
        const char *what;
        int id, kind;
        const char *profile, *type, *bolt;
        const char *reason;
    } cases[] = {
        {"no catalogue entry", 0, JOINT_BEAM_SPLICE, "HEB260", "IH4.1", "M20",
         "Der Katalog der typisierten Anschlüsse enthält für das Trägerprofil HEB260, den "
         "Anschlusstyp IH4.1 und die Schraubengröße M20 keinen Eintrag."},
        {"nothing chosen", 0, JOINT_BEAM_SPLICE, "", "", "",
         "Es ist kein Anschluss aus dem Katalog der typisierten Anschlüsse gewählt."},
        // Written without its id: the catalogue holds it, and the reason says under which id.
        {"a catalogue designation without its id", 0, JOINT_BEAM_SPLICE, "IPE300", "IH3.1", "M20",
         "Es ist kein Anschluss aus dem Katalog der typisierten Anschlüsse gewählt (laufende Nr. "
         "0), obwohl der Katalog das Trägerprofil IPE300, den Anschlusstyp IH3.1 und die "
         "Schraubengröße M20 als Eintrag 433 enthält."},
        {"four bolts a row at a column", 17, JOINT_BEAM_TO_COLUMN, "HEA200", "IH2.1", "M16",
         "Der Anschlusstyp IH2.1 (4 Schrauben je Reihe) kann nicht als "
         "Träger-Stützenverbindung ausgeführt werden, nur als Trägerstoß."},
    };
    for (const Case &c : cases) {
        Beam_To_Column();
        Set_Combinations(LOAD_KIND_FACE_EC3, 2, 45.5, 60.0);
        record.kind = c.kind;
        record.entry.id = c.id;
        snprintf(record.entry.profile_name, sizeof record.entry.profile_name, "%s", c.profile);
        snprintf(record.entry.connection_type, sizeof record.entry.connection_type, "%s", c.type);
        snprintf(record.entry.bolt_size, sizeof record.entry.bolt_size, "%s", c.bolt);
        record.failure_flag = 0;
        const std::string list = List_Of();
        EXPECT_EQ(record.failure_flag, 1) << c.what;
        EXPECT_EQ(record.checks_run, 0) << c.what;
        const size_t at = list.find("Endergebnis");
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << list;
        const std::string red = Get_Red_Colour_Mark(), reset = Get_Colour_Reset_Mark();
        const std::string verdict = " ╬B" + red +
                                    "╬HNicht nachgewiesen: der Anschluss wurde nicht berechnet !!" +
                                    reset + "\n " + red + c.reason + reset + "\n";
        EXPECT_NE(list.find(verdict, at), std::string::npos) << c.what << "\n" << list.substr(at);
    }
}

TEST_F(Computation, BoltPatternItemsFollowTheType) {
    Beam_To_Column();
    record.entry.p_12 = 0.0;
    record.entry.p_2 = 60.0;
    std::string list = Frame_Of();
    EXPECT_NE(list.find(",  p╬\\2╬r = 60 mm"), std::string::npos);
    EXPECT_EQ(list.find("p╬\\1,2╬r"), std::string::npos);

    record.entry.p_12 = 70.0;
    record.entry.p_2 = 0.0;
    list = Frame_Of();
    EXPECT_NE(list.find(",  p╬\\1,2╬r = 70 mm"), std::string::npos);
    EXPECT_EQ(list.find("p╬\\2╬r"), std::string::npos);
}

TEST_F(Computation, CombinationLinesAndTables) {
    Beam_To_Column();
    struct Case {
        const char *what;
        int count;
        double moment, shear;
        const char *present, *absent;
    } cases[] = {
        {"four as lines", 4, 10.0, 5.0, "Lk 4: ╬t", "#SHOWTABLE"},
        {"five as table", 5, 10.0, 5.0, "#SHOWTABLE\n0 0 1\n", "Lk 1:"},
        {"table without shear column", 5, 10.0, 0.0001,
         " M╬\\d1╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n1 1 -1 -1 3\n"
         "4.4 4.6 14.5\n",
         "V╬\\d1╬r"},
        {"table without columns", 5, 0.0, 0.0, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 4.5\n",
         "kNm"},
    };
    for (const Case &c : cases) {
        Set_Combinations(LOAD_KIND_FACE_EC3, c.count, c.moment, c.shear);
        std::string list = Frame_Of();
        EXPECT_NE(list.find(c.present), std::string::npos) << c.what << "\n" << list;
        EXPECT_EQ(list.find(c.absent), std::string::npos) << c.what;
    }
}

TEST_F(Computation, AxialForceOnlyEndsTheLineAfterTheColon) {
    Beam_To_Column();
    Set_Combinations(LOAD_KIND_FACE_EC3, 2, 0.0, 0.0);
    record.loads.face_loads_ec3[0].values[N_b2] = 5000.0;
    record.options.result_detail = 3; // tabular: no names in the lines
    std::string list = Frame_Of();
    EXPECT_NE(list.find(" Lk 1:\n"), std::string::npos) << list;
}

TEST_F(Computation, SingleEmptyCombinationPrintsNoLoads) {
    Beam_To_Column();
    Set_Combinations(LOAD_KIND_FACE_EC3, 1, 0.0, 0.0);
    EXPECT_EQ(Frame_Of().find("Schnittgrößen"), std::string::npos);
    Set_Combinations(LOAD_KIND_FACE_EC3, 1, 1.0, 0.0);
    EXPECT_NE(Frame_Of().find("Schnittgrößen im Anschnitt der Verbindung (EC3-KoS):"),
              std::string::npos);
    Set_Combinations(LOAD_KIND_RESISTANCES_ONLY, 3, 1.0, 1.0);
    EXPECT_EQ(Frame_Of().find("Schnittgrößen"), std::string::npos);
}

TEST_F(Computation, SpliceShowsNoColumn) {
    Beam_To_Column();
    record.kind = JOINT_BEAM_SPLICE;
    std::string list = Frame_Of();
    EXPECT_EQ(list.find("Stütze"), std::string::npos);
    EXPECT_NE(list.find("Trägerstoß,  Stahlgüte S355,  Festigkeitsklasse der Schrauben 10.9"),
              std::string::npos);
}

// The reader's fallback of load kind 0 to 2 is said in the list, next to the combinations
// it changed the meaning of.
TEST_F(Computation, LoadKindFallbackIsSaidInTheList) {
    Beam_To_Column();
    Set_Combinations(LOAD_KIND_FACE_EC3, 2, 10.0, 5.0);
    const char *line = "Die Schnittgrößenart 0 der Eingabedatei wird als Schnittgrößen im "
                       "Anschnitt der Verbindung (EC3-KoS) gerechnet.\n";
    EXPECT_EQ(Frame_Of().find(line), std::string::npos);
    record.load_kind_fallback = 1;
    std::string list = Frame_Of();
    size_t at = list.find(line);
    ASSERT_NE(at, std::string::npos) << list;
    EXPECT_LT(at, list.find("Schnittgrößen im Anschnitt der Verbindung (EC3-KoS):"));
}

// The joint Get_Drawn_Joint hands out is the one the computation draws its list's drawing of:
// drawn alone as the checks draw it, its drawing stands in the list byte for byte. Of
// resistances only, the checks take two unit combinations of another load kind than the
// position's, and the force reference mark follows the kind: the joint as mapped, drawn with
// the position's kind, is not what the list holds.
TEST_F(Computation, TheDrawnJointIsTheJointTheListDraws) {
    for (int kind : {LOAD_KIND_FACE_EC3, LOAD_KIND_RESISTANCES_ONLY}) {
        SCOPED_TRACE(kind);
        Free_Typified_Connection(&record);
        memset(&record, 0, sizeof record);
        Beam_To_Column();
        Set_Combinations(kind, 1, 50.0, 20.0);
        record.options.print_graphics = 1;
        record.options.graphics_scale = 20;
        const std::string list = List_Of();
        const Joint_Record *drawn = Get_Drawn_Joint(&record);
        ASSERT_NE(drawn, nullptr);
        const std::string drawing = test_files::Written([&](FILE *f) {
            Draw_Fitted_Joint_Sketch(drawn, drawn->geometry.sides, 20, drawn->loads.kind, f,
                                     drawn->options.result_detail, 0);
        });
        ASSERT_NE(drawing.find("Ma\xe1stab 1:"), std::string::npos);
        EXPECT_NE(list.find(drawing), std::string::npos);
        if (kind != LOAD_KIND_RESISTANCES_ONLY)
            continue;
        Joint_Record mapped = {};
        Init_Joint(&mapped);
        ASSERT_EQ(Map_Connection_To_Joint(&record, &mapped, 0), 0);
        const std::string as_mapped = test_files::Written([&](FILE *f) {
            Draw_Fitted_Joint_Sketch(&mapped, mapped.geometry.sides, 20, record.loads.kind, f,
                                     drawn->options.result_detail, 0);
        });
        EXPECT_NE(as_mapped, drawing);
        Release_Joint(&mapped);
    }
}

// Without DATA no profile can be looked up: the list says the profile table is missing,
// not that only I-profiles are allowed (the beam's type is unknown, not wrong).
TEST_F(Computation, MissingProfileTableIsNamedInTheList) {
    Beam_To_Column();
    record.kind = JOINT_BEAM_SPLICE;
    {
        test_files::Environment_Variable data("DATA", directory.File("no-such-folder"));
        test_files::Reset_Profile_Modules();
        std::string list = List_Of();
        EXPECT_NE(list.find("Die Profiltabelle fehlt (DATA nicht gesetzt oder PROFIL nicht "
                            "lesbar): das Trägerprofil HEA200 kann nicht gelesen werden!"),
                  std::string::npos)
            << list;
        EXPECT_EQ(list.find("Doppel-T-Profile"), std::string::npos) << list;
        unsetenv("DATA");
        test_files::Reset_Profile_Modules();
        EXPECT_NE(List_Of().find("Die Profiltabelle fehlt"), std::string::npos);
        EXPECT_EQ(record.failure_flag, 1);
    }
    test_files::Reset_Profile_Modules();
    EXPECT_EQ(List_Of().find("Die Profiltabelle fehlt"), std::string::npos);
}

} // namespace

namespace {

// Entry 433 as the shipped catalogue holds it (the benchmarks read that one), beside entry 17.
// The fixture's sample entry 433 puts its first row at the beam's tension flange, where the
// column flange's check rightly refuses every positive moment.
const char Catalogue_Shipped_433[] =
    "2\n17 hea200 ih1.1 m16 15 200 230 35 70 0 35 0 0 110 0 45 4 6\n"
    "433 IPE300 IH3.1 M20  20 150 380  30 81 208 61  65 15  80 0 35  4 6\n";

// The benchmarks' position (entry 433 on the stiffened HE 280 A column, S355, bolts 10.9) with
// 2,000 varied combinations (400 where every combination is printed): moments of both signs and
// sizes that recur, shear forces in and beyond the range where they reduce nothing, axial forces in
// tension and compression, zero forces. Computed with and without the result memory of the
// components and the memory of profile values at every print option, the lists agree byte for
// byte and the results in every value.
TEST_F(Computation, ComponentMemoryChangesNoListByte) {
    struct Outcome {
        std::string list;
        std::vector<Combination_Result> results;
        double governing_utilisation = 0.0, governing_stiffness = 0.0;
        int governing_combination = 0, failure_flag = 0;
        unsigned hits = 0, profile_hits = 0;
    };
    const struct {
        int detail, combination_detail, intermediate;
    } prints[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 0}, {3, 1, 1}, {4, 0, 0}, {5, -77, 1}};
    for (const auto &p : prints) {
        const int count = p.detail < 3 ? 400 : 2000;
        Outcome outcome[2];
        for (int memory : {0, 1}) {
            // Each run as in a fresh process: the list's numbering goes on from run to run.
            Free_Typified_Connection(&record);
            memset(&record, 0, sizeof record);
            test_support::Reset_Process_State();
            Refresh_Mode = 1;
            test_files::Write_File(directory.File("EC3_TypV.dat"), Catalogue_Shipped_433);
            Beam_To_Column();
            record.entry.id = 433;
            ASSERT_EQ(Copy_Catalogue_Entry_By_Id(&record.entry), 0);
            Resize_Load_Table(&record.loads, count, LOAD_KIND_FACE_EC3);
            for (int i = 0; i < count; ++i) {
                Load_Record *c = &record.loads.face_loads_ec3[i];
                snprintf(c->name, sizeof c->name, "Kombination %d", i + 1);
                if (i % 17 == 5)
                    continue;
                const double M = 20.0 + 20.0 * (i % 5); // kNm
                c->values[M_b1] = (i % 2 ? -M : M) * 1e6;
                c->values[V_b1] = (i % 9 == 0 ? 0.0 : 30.0 * (i % 8) - 60.0) * 1e3;
                c->values[N_b1] = (i % 6 == 1 ? 15.0 : i % 6 == 4 ? -10.0 : 0.0) * 1e3;
            }
            record.options.result_detail = p.detail;
            record.options.combination_detail = p.combination_detail;
            record.options.print_intermediate_results = p.intermediate;
            record.options.print_graphics = record.options.print_sketches = 0;
            Allow_Component_Result_Memory(memory);
            // Without it every combination builds its sections anew: only the shorter runs.
            Allow_Profile_Values_Memory(memory || count > 400);
            Outcome &o = outcome[memory];
            const unsigned hits = Component_Result_Memory_Hits();
            const unsigned profile_hits = Get_Profile_Values_Memory_Hits();
            o.list = List_Of();
            o.hits = Component_Result_Memory_Hits() - hits;
            o.profile_hits = Get_Profile_Values_Memory_Hits() - profile_hits;
            Allow_Component_Result_Memory(1);
            Allow_Profile_Values_Memory(1);
            if (record.results)
                o.results.assign(record.results, record.results + record.result_count);
            o.governing_utilisation = record.governing_utilisation;
            o.governing_stiffness = record.governing_stiffness;
            o.governing_combination = record.governing_combination;
            o.failure_flag = record.failure_flag;
        }
        const std::string where = "detail " + std::to_string(p.detail) + "/" +
                                  std::to_string(p.combination_detail) + ", components " +
                                  std::to_string(p.intermediate);
        ASSERT_FALSE(outcome[0].list.empty()) << where;
        EXPECT_TRUE(outcome[0].list == outcome[1].list) << where;

        EXPECT_EQ(outcome[0].governing_utilisation, outcome[1].governing_utilisation) << where;
        EXPECT_EQ(outcome[0].governing_stiffness, outcome[1].governing_stiffness) << where;
        EXPECT_EQ(outcome[0].governing_combination, outcome[1].governing_combination) << where;
        EXPECT_EQ(outcome[0].failure_flag, outcome[1].failure_flag) << where;
        ASSERT_EQ(outcome[0].results.size(), outcome[1].results.size()) << where;
        ASSERT_EQ((size_t)count, outcome[0].results.size()) << where;
        // The memory served the combinations, and many are verified.
        EXPECT_EQ(0u, outcome[0].hits) << where;
        // The profiles that the mapping prepared and the checks prepare again came from the
        // memory.
        if (count <= 400) {
            EXPECT_EQ(0u, outcome[0].profile_hits) << where;
        }
        // (The run's other memories spare most combinations the preparation itself.)
        EXPECT_GT(outcome[1].profile_hits, 0u) << where;
        // Components printed into the list are computed every time.
        if (p.detail >= 3 || !p.intermediate) {
            EXPECT_GT(outcome[1].hits, (unsigned)count) << where;
        } else {
            EXPECT_EQ(0u, outcome[1].hits) << where;
        }
        int verified = 0;
        for (const Combination_Result &r : outcome[0].results)
            if (r.u_joint_components > 0.01 && r.M_j_Rd > 1e6)
                verified++;
        EXPECT_GT(verified, count / 4) << where;
        // Moments of both signs without an axial force are verified: the positive ones too,
        // with a row on either side of the column's top stiffener.
        for (int i = 0; i < count; i++) {
            const Combination_Result &r = outcome[0].results[i];
            if (i % 17 != 5 && i % 6 != 1 && i % 6 != 4) {
                EXPECT_TRUE(r.u_joint_components > 0.01 && r.M_j_Rd > 1e6)
                    << where << ", combination " << i + 1;
            }
        }
        for (size_t i = 0; i < outcome[0].results.size(); i++)
            EXPECT_EQ(0, memcmp(&outcome[0].results[i], &outcome[1].results[i],
                                sizeof(Combination_Result)))
                << where << ", combination " << i + 1;
    }
}

} // namespace
