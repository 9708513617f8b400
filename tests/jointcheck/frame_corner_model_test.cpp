// Frame corners and T-joints in the joint check driver: the member ends each variant uses,
// the description of the calculation model with its drawings, and the second model (the
// end-plate splice in a welded corner's beam, the column's half of a diagonal corner) whose
// utilisation reaches the joint's results. The corners are fixture texts of the joint writer.
#include "jointcheck/frame_corner_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <cstdlib>
#include <string>

#include "base/application_numbers.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/joint_checks.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "tests/jointcheck/typified_joint.h"
#include "tests/oli/paragraph_capture.h"
#include "tests/support/fresh_process.h"
#include "tests/support/profile_tables.h"
#include "tests/support/test_files.h"

namespace {

using namespace driver_test;

// Combinations perpendicular to the connection plane. Beam 1 carries the joint; the other
// member ends hold values that only some variants read (cleared for the others).
const Combination Corner_Combinations[2] = {{"Rahmen innen", 0.0, 30e6, 20e3},
                                            {"Rahmen außen", 0.0, -20e6, 10e3}};

void Set_Corner_Loads(Joint_Record *r) {
    Set_Combinations(r, LOAD_KIND_FACE_EC3, Corner_Combinations, 2);
    for (int i = 0; i < 2; i++) {
        double *v = r->loads.face_loads_ec3[i].values;
        v[M_b2] = 2e6;
        v[V_b2] = 3e3;
        v[N_b2] = 5e3;
        v[N_c1] = 7e3;
        v[M_c1] = 4e6;
        v[V_c1] = 2e3;
        v[N_c2] = 6e3;
        v[M_c2] = 1e6;
        v[V_c2] = 1e3;
    }
}

// IPE 300 on an HE 300 B column (the IH1.1 end plate), turned into a frame corner.
void Build_Corner(Joint_Record *r, int variant, int welded) {
    Build_Typified_Joint(r, Entry_9(), JOINT_KIND_BEAM_TO_COLUMN, 0, 6, 0);
    Joint_Geometry *g = &r->geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = variant;
    Beam_Side_Data *s = &g->side[0];
    if (welded) {
        s->connection_type = CONNECTION_WELDED;
        for (Weld *w : {&s->top_weld, &s->web_weld, &s->bottom_weld})
            w->a = 7.0;
    }
    if (variant == 1 && welded) {
        // The bolted end-plate splice in the beam, 500 mm from the column.
        Beam_Member_Data *m = &s->member;
        m->end_plate_splice = 1;
        m->L_v = 500.0;
        m->splice_plate.t = 20.0;
        m->splice_plate.b = 150.0;
        m->splice_plate.l = 300.0;
        m->splice_e_2 = 35.0;
        m->splice_e_o = 60.0;
        m->splice_p = 180.0;
    }
    if (variant == 3) {
        s->member.alpha_b = 45.0;
        g->intermediate_plate.t = 10.0;
        g->intermediate_plate.b = 200.0;
        g->intermediate_plate.l = 480.0;
        g->h_zw_o = g->h_zw_u = 20.0;
    }
    Check_Joint_Data(g, variant == 2, nullptr, 0, 0);
    Set_Corner_Loads(r);
    r->options.result_detail = 1;
}

void Build_V1_Welded(Joint_Record *r) {
    Build_Corner(r, 1, 1);
}
void Build_V2_End_Plate(Joint_Record *r) {
    Build_Corner(r, 2, 0);
}
void Build_V3_Welded(Joint_Record *r) {
    Build_Corner(r, 3, 1);
}
// A flatter diagonal splice with end plates (the IH1.1 plate).
void Build_V3_End_Plate(Joint_Record *r) {
    Build_Corner(r, 3, 0);
    r->geometry.side[0].member.alpha_b = 15.0;
    Check_Joint_Data(&r->geometry, 0, nullptr, 0, 0);
}

struct Fixture_File {
    const char *file;
    void (*build)(Joint_Record *);
};
const Fixture_File Corner_Fixtures[] = {{"frame_corner_v1_welded.joint", Build_V1_Welded},
                                        {"frame_corner_v2_end_plate.joint", Build_V2_End_Plate},
                                        {"frame_corner_v3_welded.joint", Build_V3_Welded},
                                        {"frame_corner_v3_end_plate.joint", Build_V3_End_Plate}};

bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

void Expect_Finite_List(const std::string &list) {
    static const std::regex number(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))");
    EXPECT_FALSE(std::regex_search(list, number)) << "nan or inf in the list";
}

class CornerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Process_State();
        oli_test::Reset_Paragraph_Writer();
    }
    void TearDown() override {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        test_support::Reset_Process_State();
    }
    void Load(const char *file) { ASSERT_EQ(0, Read_Fixture(file, &record)) << file; }
    std::string Run() {
        oli_test::List_Capture capture;
        Run_Joint_Checks(&record, capture.list);
        Close_Oli_Paragraph(capture.list);
        return capture.Text();
    }
    test_files::Shipped_Profile_Tables tables;
    Joint_Record record = {};
};

// The joint reader keeps frame corners only in the frame-corner program.
class FrameCorner : public CornerRun {
  protected:
    test_files::Environment_Variable program{"YRD_APPLICATION_NUMBER",
                                             std::to_string(Frame_Corner_Application_Number)};
};

TEST_F(FrameCorner, FixtureTextsRoundTrip) {
    for (const Fixture_File &f : Corner_Fixtures) {
        Joint_Record built = {}, back = {}, again = {};
        f.build(&built);
        const std::string first = Joint_Text(&built);
        Init_Joint(&back);
        {
            test_files::Text_Stream stream(first);
            ASSERT_EQ(0, Read_Joint_Record(stream.file, &back)) << f.file;
        }
        const std::string text = Joint_Text(&back);
        test_files::Expect_Golden(f.file, text);
        ASSERT_EQ(0, Read_Fixture(f.file, &again)) << f.file;
        EXPECT_TRUE(text == Joint_Text(&again)) << f.file;
        EXPECT_EQ(0, Check_Joint_Data(&again.geometry, 0, nullptr, 0, 0)) << f.file;
        Release_Joint(&again);
        Release_Joint(&back);
        Release_Joint(&built);
    }
}

// Which member ends of a load record each joint form keeps: beam 1, beam 2 (N, M, V),
// column below, column above.
TEST_F(FrameCorner, VariantKeepsTheMemberEndsItUses) {
    struct Case {
        int kind, variant, sides;
        bool beam_1, beam_2_N, beam_2_MV, column_below, column_above;
    };
    const Case cases[] = {
        {JOINT_KIND_FRAME_CORNER, 1, JOINT_SIDE_RIGHT, true, false, true, false, false},
        {JOINT_KIND_FRAME_CORNER, 2, JOINT_SIDE_RIGHT, true, false, true, false, true},
        {JOINT_KIND_FRAME_CORNER, 3, JOINT_SIDE_RIGHT, true, false, false, false, false},
        {JOINT_KIND_CORNER_HEAD, 1, JOINT_SIDE_BOTH, true, true, true, true, false},
        {JOINT_KIND_CORNER_HEAD, 2, JOINT_SIDE_RIGHT, true, false, false, true, false},
        // Other joint kinds are left to the driver's own rule.
        {JOINT_KIND_BEAM_TO_COLUMN, 1, JOINT_SIDE_RIGHT, true, true, true, true, true},
    };
    for (const Case &c : cases) {
        Joint_Record r = {};
        Init_Joint(&r);
        r.geometry.kind = c.kind;
        r.geometry.corner_variant = c.variant;
        r.geometry.sides = c.sides;
        Resize_Load_Table(&r.loads, 2, LOAD_KIND_NODE);
        for (Load_Record *a :
             {r.loads.face_loads_system, r.loads.node_loads, r.loads.face_loads_ec3})
            for (int i = 0; i < 2; i++)
                for (int k = 0; k < LOAD_VALUE_COUNT; k++)
                    a[i].values[k] = 1000.0 * (k + 1);
        Corner_Model m;
        Set_Corner_Model(&r, &m);
        Clear_Corner_Loads(&r, &m);
        const bool kept[LOAD_VALUE_COUNT] = {c.beam_1,       c.beam_1,       c.beam_1,
                                             c.beam_2_N,     c.beam_2_MV,    c.beam_2_MV,
                                             c.column_below, c.column_below, c.column_below,
                                             c.column_above, c.column_above, c.column_above};
        for (const Load_Record *a :
             {r.loads.face_loads_system, r.loads.node_loads, r.loads.face_loads_ec3})
            for (int i = 0; i < 2; i++)
                for (int k = 0; k < LOAD_VALUE_COUNT; k++)
                    EXPECT_EQ(kept[k] ? 1000.0 * (k + 1) : 0.0, a[i].values[k])
                        << "kind " << c.kind << " variant " << c.variant << " value " << k;
        Release_Joint(&r);
    }
}

// A corner of the left beam only computes the record's beam 2; beam 1 is its cantilever.
TEST_F(FrameCorner, LeftCornerKeepsItsOwnBeam) {
    Joint_Record r = {};
    Init_Joint(&r);
    r.geometry.kind = JOINT_KIND_FRAME_CORNER;
    r.geometry.corner_variant = 1;
    r.geometry.sides = JOINT_SIDE_LEFT;
    Resize_Load_Table(&r.loads, 1, LOAD_KIND_NODE);
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
        r.loads.node_loads[0].values[k] = 1.0 + k;
    Corner_Model m;
    Set_Corner_Model(&r, &m);
    Clear_Corner_Loads(&r, &m);
    const double *v = r.loads.node_loads[0].values;
    EXPECT_EQ(0.0, v[N_b1]);
    EXPECT_EQ(2.0, v[M_b1]);
    EXPECT_EQ(3.0, v[V_b1]);
    EXPECT_EQ(4.0, v[N_b2]);
    EXPECT_EQ(5.0, v[M_b2]);
    EXPECT_EQ(6.0, v[V_b2]);
    Release_Joint(&r);
}

// The corner's column below follows from the beam and its cantilever alone (the record's
// column values and the cantilever's axial force are cleared). By hand for combination 1,
// e1 = e5 = 150 mm: N_c = V_d + V_d2 = 20 + 3 = 23 kN, V_c = N_d - N_d2 = 0,
// M_c = e1 V_d + M_d - M_d2 - e5 V_d2 = 3 + 30 - 2 - 0.45 = 30.55 kNm.
TEST_F(FrameCorner, ColumnCutFromBeamAndCantilever) {
    Load("frame_corner_v1_welded.joint");
    const std::string list = Run();
    EXPECT_EQ(2, Count(list, "Anschnitt Stütze (unten, berechnet)\n"));
    const std::string lower =
        std::string(Oli_Line_Prefix) + "N╬\\c╬r = 23.00 kN,  M╬\\c╬r = 30.55 kNm\n";
    EXPECT_EQ(1, Count(list, lower));
}

TEST_F(FrameCorner, CalculationModelLines) {
    const std::string p = Oli_Line_Prefix;
    struct Case {
        const char *file;
        std::string model;       // the description's line, byte for byte
        std::string second_line; // the second model's line in it, or empty
        const char *own;         // chapter of the joint's own model per load case, or null
        const char *second;      // chapter of the second model per load case, or null
    };
    const Case cases[] = {
        {"frame_corner_v1_welded.joint", p + "╬HBerechnungsmodell\n", p + "╬HStirnblechstoß\n",
         "geschweißter Anschluss", "Stirnblechstoß"},
        {"frame_corner_v2_end_plate.joint",
         p + "╬HBerechnungsmodell:╬r vertikaler Stützen-Träger-Anschluss\n", "", nullptr, nullptr},
        {"frame_corner_v3_welded.joint",
         p + "╬HBerechnungsmodell:╬r Trägerstoß mit einer Neigung von 45.00° gegen die "
             "Horizontale\n",
         p + "╬HStützenstoß\n", nullptr, "Stützenstoß"},
        {"frame_corner_v3_end_plate.joint",
         p + "╬HBerechnungsmodell:╬r Trägerstoß mit einer Neigung von 15.00° gegen die "
             "Horizontale\n",
         p + "╬HStirnblechstoß (Stütze)\n", nullptr, "Stirnblechstoß (Stütze)"},
    };
    for (const Case &c : cases) {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
        Load(c.file);
        const std::string list = Run();
        EXPECT_EQ(1, Count(list, c.model)) << c.file;
        if (!c.second_line.empty()) {
            EXPECT_EQ(1, Count(list, c.second_line)) << c.file;
            EXPECT_LT(list.find(c.model), list.find(c.second_line));
        }
        EXPECT_EQ(1, Count(list, "Berechnungsmodell")) << c.file;
        for (const char *chapter : {c.own, c.second}) {
            if (chapter) {
                EXPECT_EQ(2, Count(list, std::string("╬t") + chapter + "╬r")) << chapter;
            }
        }
        Expect_Finite_List(list);
    }
}

// The description of the calculation model belongs to frame corners and T-joints alone.
TEST_F(CornerRun, OrdinaryJointHasNoModelDescription) {
    Load("ih31_no_stiffeners.joint");
    record.options.print_graphics = record.options.print_sketches = 1;
    record.options.graphics_scale = 9.0;
    const std::string list = Run();
    EXPECT_FALSE(Has(list, "Berechnungsmodell"));
    // The joint's drawing alone, drawn at the scale chosen, which its page takes (its own: at
    // 1:10 the section's "10.7" is led across the "35"'s leader, at 1:15 a throat stands struck
    // through by its mark, at 1:20 one is led across another weld's mark).
    EXPECT_EQ(1, Count(list, "Maßstab 1:"));
    EXPECT_EQ(1, Count(list, "Maßstab 1:9.0\xaf"));
}

// The second model's loads are the joint's forces at its cut: at the beam splice 500 mm
// from the column M - V * 0.5 m; at the diagonal splice the forces of the plane itself.
TEST_F(FrameCorner, SecondModelCarriesTheForcesAtItsCut) {
    struct Case {
        const char *file;
        double M[2]; // Nmm, per combination
    };
    const Case cases[] = {{"frame_corner_v1_welded.joint", {20e6, -25e6}},
                          {"frame_corner_v3_welded.joint", {30e6, -20e6}},
                          {"frame_corner_v3_end_plate.joint", {30e6, -20e6}}};
    for (const Case &c : cases) {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
        Load(c.file);
        Run_Joint_Checks(&record, nullptr);
        const Joint_Record &second = Joint_Check_Copy_Second;
        ASSERT_EQ(JOINT_KIND_BEAM_SPLICE, second.geometry.kind) << c.file;
        ASSERT_EQ(LOAD_KIND_FACE_EC3, second.loads.kind);
        ASSERT_EQ(2, second.loads.count);
        for (int lc = 0; lc < 2; lc++) {
            const double *v = second.loads.face_loads_ec3[lc].values;
            EXPECT_NEAR(0.0, v[N_b1], 1e-6) << c.file;
            EXPECT_NEAR(c.M[lc], v[M_b1], 1e-3) << c.file << " lc " << lc;
            EXPECT_NEAR(Corner_Combinations[lc].V, v[V_b1], 1e-6) << c.file;
            for (int k = N_b2; k < LOAD_VALUE_COUNT; k++)
                EXPECT_EQ(0.0, v[k]);
        }
    }
}

// The second model's governing utilisation is each side's U_second and enters U_max,
// U_gov and the hand-back; a null list gives the same numbers.
TEST_F(FrameCorner, SecondModelReachesTheGoverningValues) {
    for (const char *file : {"frame_corner_v1_welded.joint", "frame_corner_v3_welded.joint",
                             "frame_corner_v3_end_plate.joint"}) {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
        Load(file);
        const std::string list = Run();
        ASSERT_EQ(0, record.check_failed) << file;
        const Joint_Record &second = Joint_Check_Copy_Second;
        double largest = 0.0;
        bool second_governs = false;
        for (int lc = 0; lc < 2; lc++) {
            const Load_Case_Summary &r = record.results[lc];
            const double U_second = second.results[lc].U_max;
            EXPECT_GT(U_second, 0.001) << file;
            EXPECT_EQ(U_second, r.side[0].U_second) << file;
            EXPECT_EQ(0.0, r.side[1].U_second) << "a one-sided corner has no left block";
            EXPECT_GE(r.U_max, U_second);
            EXPECT_GE(r.U_max, r.side[0].U);
            if (r.U_max == U_second && U_second > r.side[0].U)
                second_governs = true;
            largest = std::fmax(largest, r.U_max);
        }
        // In the welded corner the splice's two bolt rows govern the first combination.
        if (file == std::string("frame_corner_v1_welded.joint")) {
            EXPECT_TRUE(second_governs) << "no combination where the second model governs";
        }
        EXPECT_EQ(largest, record.U_gov) << file;
        char line[64];
        snprintf(line, sizeof line, "max U = %.3lf", largest);
        EXPECT_TRUE(Has(list, line)) << file;

        double U_second[2] = {record.results[0].side[0].U_second,
                              record.results[1].side[0].U_second};
        const double U_gov = record.U_gov;
        Run_Joint_Checks(&record, nullptr);
        EXPECT_EQ(U_gov, record.U_gov);
        for (int lc = 0; lc < 2; lc++)
            EXPECT_EQ(U_second[lc], record.results[lc].side[0].U_second);
    }
}

// The diagonal corner: the column's half gives the column's section values; the
// intermediate plate is checked once per combination between the two models.
TEST_F(FrameCorner, DiagonalCornerTakesTheColumnHalf) {
    Load("frame_corner_v3_welded.joint");
    const std::string list = Run();
    const Joint_Record &second = Joint_Check_Copy_Second;
    EXPECT_EQ(2, Count(list, "╬tNachweis des Zwischenblechs"));
    for (int lc = 0; lc < 2; lc++) {
        const Side_Summary &own = record.results[lc].side[0];
        const Side_Summary &column = second.results[lc].side[0];
        EXPECT_GT(column.U_sigma_b, 0.001);
        EXPECT_EQ(column.U_sigma_b, own.U_sigma_c);
        EXPECT_EQ(column.U_ct_b, own.U_ct_c);
        EXPECT_GT(own.U_local, 0.001);
        EXPECT_GE(record.results[lc].U_max, own.U_local);
        EXPECT_GE(own.U_second, column.U_local) << "the plate check is part of the column half";
    }
}

// The diagonal corner with end plates: both halves have a stiffness, and each combination
// keeps the softer one, so the minimum covers the column's half too.
TEST_F(FrameCorner, DiagonalCornerKeepsTheSofterStiffness) {
    Load("frame_corner_v3_end_plate.joint");
    Run();
    const Joint_Record &second = Joint_Check_Copy_Second;
    double column_minimum = 0.0;
    for (int lc = 0; lc < 2; lc++) {
        const double column = second.results[lc].side[0].S_j;
        ASSERT_GT(column, 0.001);
        EXPECT_LE(record.results[lc].side[0].S_j, column);
        EXPECT_GT(record.results[lc].side[0].S_j, 0.001);
        column_minimum = lc == 0 ? column : std::fmin(column_minimum, column);
    }
    EXPECT_GT(record.S_j_min[0], 0.001);
    EXPECT_LE(record.S_j_min[0], column_minimum);
}

// The results table of the second model follows the joint's at result detail 3.
TEST_F(FrameCorner, SecondResultsTable) {
    Load("frame_corner_v1_welded.joint");
    record.options.result_detail = 3;
    const std::string list = Run();
    EXPECT_EQ(1, Count(list, "╬tErgebnistabelle"));
    EXPECT_EQ(2, Count(list, "╬HAusnutzung"));
    EXPECT_TRUE(std::regex_search(list, std::regex("╬HAusnutzung(/Rotation)? Stirnblechstoß\n")))
        << "the second table's title";
    Expect_Finite_List(list);
}

// The combination shown in detail after the table holds both models, and its numbers are
// those of the loop.
TEST_F(FrameCorner, CaseInDetailHoldsBothModels) {
    Load("frame_corner_v1_welded.joint");
    record.options.result_detail = 3;
    record.options.combination_detail = -1; // load case 1
    const std::string list = Run();
    EXPECT_EQ(1, Count(list, "╬tgeschweißter Anschluss╬r"));
    EXPECT_EQ(1, Count(list, "╬tStirnblechstoß╬r"));
    const double U_second = record.results[0].side[0].U_second;
    EXPECT_GT(U_second, 0.001);
    char line[64];
    snprintf(line, sizeof line, "Maximale Ausnutzung: max U = %.3lf", U_second);
    EXPECT_EQ(1, Count(list, line)) << "the splice's result in the detailed case";
    Expect_Finite_List(list);
}

// The drawings of the calculation model (Grafik and Erläuterungsskizzen): the model and the
// second model at the scale the user fixed, 1:11, the joint's own (from 1:15 on a throat "a7"
// of the end-plate splice's view stands struck through by its mark's arrow); neither without
// the sketches switch.
TEST_F(FrameCorner, CalculationModelDrawings) {
    struct Case {
        int sketches;
        double scale;
        int labels;  // "Maßstab 1:11.0"
        int columns; // elevations with the column's name: the joint's and the model's
    };
    const Case cases[] = {{1, 11.0, 3, 2}, {0, 11.0, 1, 1}, {1, 0.0, 0, 2}};
    for (const Case &c : cases) {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
        Load("frame_corner_v1_welded.joint");
        record.options.print_graphics = 1;
        record.options.print_sketches = c.sketches;
        record.options.graphics_scale = c.scale;
        const std::string list = Run();
        EXPECT_EQ(c.labels, Count(list, "Maßstab 1:11.0"))
            << "sketches " << c.sketches << " scale " << c.scale;
        EXPECT_EQ(c.columns, Count(list, "«HE300B»"))
            << "sketches " << c.sketches << " scale " << c.scale;
        Expect_Finite_List(list);
    }
}

// A scale too coarse for the joint drawing's labels: the list's first drawing is drawn finer
// and says both scales, and the calculation model's drawings follow the scale drawn, not the
// one asked for.
TEST_F(FrameCorner, CalculationModelDrawingsFollowTheScaleDrawn) {
    Load("frame_corner_v1_welded.joint");
    record.options.print_graphics = 1;
    record.options.print_sketches = 1;
    record.options.graphics_scale = 200.0;
    const std::string list = Run();
    const std::string head = "«Maßstab 1:";
    const size_t at = list.find(head);
    ASSERT_NE(at, std::string::npos);
    const size_t end = list.find("»", at);
    const std::string first = list.substr(at, end - at);
    // Drawn finer for its labels; 1:200 was not read (beyond the usual scales its labels are
    // read at), the line names the one read too small.
    const std::string chosen = " (gewählt 1:200.0, ", tail = " zu klein für die Beschriftung)";
    const size_t words = first.find(chosen);
    ASSERT_NE(words, std::string::npos) << first;
    EXPECT_EQ(first.substr(first.size() - tail.size()), tail) << first;
    EXPECT_EQ(first.compare(words + chosen.size(), 6, "bei 1:"), 0) << first;
    const std::string drawn = first.substr(head.size(), words - head.size());
    EXPECT_LT(atof(drawn.c_str()), 200.0) << first;
    EXPECT_EQ(2, Count(list, head + drawn + "»")) << first;
    EXPECT_EQ(0, Count(list, "«Maßstab 1:200.0»"));
    Expect_Finite_List(list);
}

TEST_F(FrameCorner, WeldedCornerGolden) {
    Load("frame_corner_v1_welded.joint");
    const std::string list = Run();
    test_files::Expect_Golden("frame_corner_v1_welded.oli", list);
    Expect_Finite_List(list);
}

} // namespace

namespace {

// Two one-sided records of one load case each, with results arrays.
struct Two_Models {
    Joint_Record first = {}, second = {};
    Two_Models() {
        for (Joint_Record *r : {&first, &second}) {
            Init_Joint(r);
            r->geometry.sides = JOINT_SIDE_RIGHT;
            Resize_Load_Table(&r->loads, 1, LOAD_KIND_FACE_EC3);
            Renew_Load_Case_Results(r);
        }
    }
    ~Two_Models() {
        for (Joint_Record *r : {&first, &second}) {
            Free_Load_Case_Results(r);
            Release_Joint(r);
        }
    }
};

// The second model's U enters U_second and U_max by the rule of every governing value: a
// value that cannot be computed (-1) wins and stays.
TEST(CornerFold, SecondModelFoldsLikeEveryGoverningValue) {
    struct Case {
        double own_U_max, second_U_max;
        double U_max, U_second;
    };
    const Case cases[] = {
        {0.5, 0.7, 0.7, 0.7},   {0.8, 0.7, 0.8, 0.7}, {0.5, -1.0, -1.0, -1.0},
        {-1.0, 0.7, -1.0, 0.7}, {0.0, 0.0, 0.0, 0.0}, {0.5, -0.0005, 0.5, -0.0005},
    };
    for (const Case &c : cases) {
        Two_Models m;
        Load_Case_Result own = {}, second = {};
        own.U_max = c.own_U_max;
        second.U_max = c.second_U_max;
        Fold_Second_Model(&m.first, &own, &second);
        EXPECT_EQ(c.U_max, own.U_max) << c.own_U_max << " " << c.second_U_max;
        EXPECT_EQ(c.U_second, own.side[0].U_second);
        EXPECT_EQ(0.0, own.side[1].U_second) << "no left side";
    }
}

// The diagonal corner's stiffness per load case is the softer of its two halves (Nmm/rad);
// a half without stiffness (0) gives way, one that cannot be computed (-1) stays.
TEST(CornerFold, DiagonalCornerTakesTheSofterHalf) {
    struct Case {
        double own, column, expected;
    };
    const Case cases[] = {{4.0e10, 3.0e10, 3.0e10}, {2.0e10, 3.0e10, 2.0e10}, {0.0, 3.0e10, 3.0e10},
                          {2.0e10, 0.0, 2.0e10},    {2.0e10, -1.0, -1.0},     {-1.0, 3.0e10, -1.0}};
    for (const Case &c : cases) {
        Two_Models m;
        Side_Summary &own = m.first.results[0].side[0];
        Side_Summary &column = m.second.results[0].side[0];
        own.S_j = c.own;
        own.S_j_ini = 2.0 * c.own;
        column.S_j = c.column;
        column.S_j_ini = 2.0 * c.column;
        column.phi_j = 0.001;
        column.U_sigma_b = 0.42;
        column.U_ct_b = 0.31;
        column.M_c_Rd = 250e6;
        Take_Over_Column_Sections(&m.first, &m.second);
        Take_Over_Column_Stiffness(&m.first, &m.second);
        EXPECT_EQ(c.expected, own.S_j) << c.own << " " << c.column;
        EXPECT_EQ(2.0 * c.expected, own.S_j_ini);
        EXPECT_EQ(0.42, own.U_sigma_c);
        EXPECT_EQ(0.31, own.U_ct_c);
        EXPECT_EQ(250e6, own.M_c_Rd_c);
    }
}

} // namespace
namespace {

// A splice whose bolts do not fit its plate cannot be computed: the joint is not verified,
// however well the corner itself passes.
TEST_F(FrameCorner, SecondModelThatCannotBeComputedFailsTheJoint) {
    Build_V1_Welded(&record);
    record.geometry.side[0].member.splice_e_2 = 100.0;
    const std::string list = Run();
    EXPECT_EQ(1, record.check_failed);
    EXPECT_EQ(1, record.governing_case);
    for (int lc = 0; lc < 2; lc++) {
        EXPECT_EQ(-1.0, record.results[lc].side[0].U_second);
        EXPECT_EQ(-1.0, record.results[lc].U_max);
        EXPECT_GT(record.results[lc].side[0].U, 0.001) << "the corner itself computes";
    }
    EXPECT_TRUE(Has(list, Get_Check_Failed_Text()));
    EXPECT_TRUE(Has(list, "Lk 1, Lk 2"));
    EXPECT_FALSE(Has(list, "Maximale Ausnutzung ["));
}

} // namespace
namespace {

// The corner's own data check does not see the splice; the splice's bolt too close to the
// plate edge (the bolt arrangement checked) refuses the second model, and with it the joint.
TEST_F(FrameCorner, RefusedSecondModelFailsEveryLoadCase) {
    Build_V1_Welded(&record);
    record.geometry.bolt_arrangement_check = 1;
    record.geometry.side[0].member.splice_e_o = 5.0;
    const std::string list = Run();
    const std::string refused = std::string(Oli_Line_Prefix) + "╬H" + Get_Red_Colour_Mark() +
                                "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!";
    ASSERT_EQ(1, Count(list, refused));
    EXPECT_LT(list.find("Berechnungsmodell"), list.find(refused));
    EXPECT_FALSE(Has(list, "╬tStirnblechstoß╬r")) << "no chapter of a refused model";
    EXPECT_EQ(1, record.check_failed);
    for (int lc = 0; lc < 2; lc++) {
        EXPECT_EQ(-1.0, record.results[lc].side[0].U_second);
        EXPECT_EQ(-1.0, record.results[lc].U_max);
    }
    EXPECT_TRUE(Has(list, Get_Check_Failed_Text()));
    Expect_Finite_List(list);
}

} // namespace
namespace {

// Column heads: the model line of the variant; two beams are computed side by side, no
// second model.
TEST_F(FrameCorner, ColumnHeadsDescribeTheirModel) {
    const std::string p = Oli_Line_Prefix;
    struct Case {
        int variant, sides;
        std::string model;
    };
    const Case cases[] = {
        {1, JOINT_SIDE_BOTH, p + "╬HBerechnungsmodell\n"},
        {2, JOINT_SIDE_RIGHT, p + "╬HBerechnungsmodell:╬r vertikaler Stützen-Träger-Anschluss\n"}};
    for (const Case &c : cases) {
        Free_Load_Case_Results(&record);
        Release_Joint(&record);
        record = {};
        Build_Typified_Joint(&record, Entry_9(), JOINT_KIND_BEAM_TO_COLUMN, 0, 6, 0);
        Joint_Geometry *g = &record.geometry;
        g->kind = JOINT_KIND_CORNER_HEAD;
        g->corner_variant = c.variant;
        g->sides = c.sides;
        Copy_Beam_Side_Data(&g->side[0], &g->side[1]);
        Check_Joint_Data(g, 0, nullptr, 0, 0);
        Set_Corner_Loads(&record);
        // The end plates carry no axial force.
        for (int i = 0; i < 2; i++)
            record.loads.face_loads_ec3[i].values[N_b2] = 0.0;
        record.options.result_detail = 1;
        const std::string list = Run();
        EXPECT_EQ(1, Count(list, c.model)) << c.variant;
        EXPECT_EQ(1, Count(list, "Berechnungsmodell")) << c.variant;
        EXPECT_EQ(0, record.check_failed) << c.variant;
        EXPECT_GT(record.U_gov, 0.001) << c.variant;
        EXPECT_EQ(0.0, record.results[0].side[0].U_second) << c.variant;
        Expect_Finite_List(list);
    }
}

} // namespace
