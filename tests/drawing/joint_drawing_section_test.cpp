// Section view and detail views of the column example, derived by hand: r 83.6, section
// room from x_A 770, W' 300, axis x_S 920, reference line y_T 165, plate edge y_P 150;
// the end-plate detail view at r 45 (150 x 330 in a 3.33 x 9 cm box).
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/joint_drawing_internal.h"
#include "tests/drawing/joint_figures_support.h"

using namespace figures;

namespace {

class SectionView : public ::testing::Test, public Joint_Fixture {};

// A text record (9) or a dimension's text record (10) at a model point.
std::string At(double x, double y, double r, int record = 9) {
    char text[64];
    snprintf(text, sizeof text, " %d %f %f %f %f ", record, x / r, y / r, x / r, y / r);
    return text;
}

// The dimension texts of a vertical chain on x, in order from the top.
std::string Texts_In_Order(const std::string &list, const std::vector<std::string> &texts) {
    std::string found;
    size_t at = 0;
    for (const std::string &t : texts) {
        size_t next = list.find("\xae" + t + "\xaf", at);
        if (next == std::string::npos)
            return found + " missing " + t;
        found += t + " ";
        at = next + 1;
    }
    return found;
}

TEST_F(SectionView, ColumnExampleHeadingRowsAndChains) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    ASSERT_NEAR(83.6, r, 1e-9);
    EXPECT_TRUE(Contains(list, At(920, -0.4 * r, r) + "202 \xaeSchnitt A-A\xaf\n")) << list;
    // Row numbers a gap of 0.2 cm left of the plate (920 - 75 - 16.72) at 150 + 61, + 208.
    EXPECT_TRUE(Contains(list, At(828.28, 211, r) + "210 \xae"
                                                    "1\xaf\n"));
    EXPECT_TRUE(Contains(list, At(828.28, 419, r) + "210 \xae"
                                                    "2\xaf\n"));
    std::string section = list.substr(list.find("Schnitt A-A"));
    EXPECT_EQ("75 150 75 300 ", Texts_In_Order(section, {"75", "150", "75", "300"}));
    // Decimals are raised digits of their own: 10.7 shows as "10" and a raised 7.
    EXPECT_EQ("10 35 208 35 10 300 15 15 ",
              Texts_In_Order(section, {"10", "35", "208", "35", "10", "300", "15", "15"}));
    // On the height line 0.6 cm beyond the column flange (920 + 150 + 50.16), texts stand
    // 0.16 cm inside it: the flange 10.7, too short for its text, beyond its upper end
    // (165 - 16.72), and the distance 208 between the rows centred at 315.
    EXPECT_TRUE(Contains(section, At(1120.16 - 0.16 * r, 148.28, r, 10) + "210 \xae"
                                                                          "10\xaf\n"));
    EXPECT_TRUE(Contains(section, At(1120.16 - 0.16 * r, 315, r, 10) + "210 \xae"
                                                                       "208\xaf\n"));
    EXPECT_FALSE(Contains(list, "nan"));
    EXPECT_FALSE(Contains(list, "inf"));
}

TEST_F(SectionView, DetailsAfterTheElevation) {
    Column_Joint();
    double r = 0;
    std::string list = Draw(&r, 0, 0);
    size_t end = list.find(" -1\n");
    ASSERT_NE(std::string::npos, end);
    std::string after = list.substr(end);
    EXPECT_TRUE(Contains(after, "#OLI reserveSpaceCM 10.333")) << after;
    EXPECT_TRUE(Contains(after, "Details \xceS(Schnitt A - A)"));
    EXPECT_TRUE(Contains(after, "50 30 30 255\n 9 -0.150000 1.355556 -0.150000 1.355556 210 \xae"
                                "1\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 -0.150000 5.977778 -0.150000 5.977778 210 \xae"
                                "2\xaf\n"));
    EXPECT_TRUE(Contains(after, "50 255 50 50\n 9 3.483333 1.355556 3.483333 1.355556 210 \xae"
                                "2\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 3.483333 5.977778 3.483333 5.977778 210 \xae"
                                "1\xaf\n"));
    EXPECT_TRUE(
        Contains(after, " 9 -0.150000 -0.050000 -0.150000 -0.050000 225 \xaeoben Zug\xaf\n"));
    EXPECT_TRUE(Contains(after, " 9 3.483333 7.383333 3.483333 7.383333 204 \xaeunten Zug\xaf\n"));
    EXPECT_TRUE(Contains(after, "#OLI setMarginsCM 1 5.733 0.000"));
    // Minimal detail: the elevation alone.
    std::string minimal = Draw(&r, 0, 0, 0, 0);
    EXPECT_EQ(minimal.size(), minimal.find(" -1\n") + 4) << minimal.substr(minimal.find(" -1\n"));
}

} // namespace

namespace {

// Rows of d = 90, 90 are numbered at y_P + e_o, + 90, + 180; a row without bolts keeps its
// place but gets no number; a spacing of 0 after a numbered row ends the numbering.
TEST_F(SectionView, RowNumbersByRow) {
    struct Case {
        int bolts[3];
        double p[2];
        bool numbered[3];
    } cases[] = {{{2, 2, 2}, {90, 90}, {true, true, true}},
                 {{2, 0, 2}, {90, 90}, {true, false, true}},
                 {{2, 2, 2}, {90, 0}, {true, true, false}}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->bolt_rows = 3;
        for (int i = 0; i < 3; i++)
            s->bolts_in_row[i] = c.bolts[i];
        s->p[0] = c.p[0];
        s->p[1] = c.p[1];
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        section = section.substr(0, section.find(" -1\n"));
        for (int k = 0; k < 3; k++) {
            char label[16];
            snprintf(label, sizeof label, "210 \xae%d\xaf\n", k + 1);
            // x_n = 920 - 75 - 0.2 r, y_P = 150.
            std::string expect = At(920 - 75 - 20, 211 + 90 * k, r) + label;
            EXPECT_EQ(c.numbered[k], Contains(section, expect))
                << k + 1 << " " << c.bolts[1] << " " << c.p[1];
        }
    }
}

// The outer weld at the first flange needs room in the plate's projection: a leg of 6 mm
// (throat 6/sqrt 2) is not drawn with a projection of 5 mm, and drawn with 6 mm, as the
// grey band x_S +- 75 from y_T - 6 to y_T.
TEST_F(SectionView, OuterFlangeWeldNeedsTheProjection) {
    for (double u_o : {5.0, 6.0}) {
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->top_weld.a = 6 / 1.4142135623730951;
        s->h_p_o = u_o;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        std::string section = list.substr(list.find("Schnitt A-A"));
        double y_T = 150 + u_o; // e_top: h_c/2 and the projection
        char band[160];
        snprintf(band, sizeof band, " 18 4 %f %f %f %f %f %f %f %f \n", 845 / r, (y_T - 6) / r,
                 845 / r, y_T / r, 995 / r, y_T / r, 995 / r, (y_T - 6) / r);
        EXPECT_EQ(u_o >= 6.0, Contains(section, band)) << u_o << section;
    }
}

// Which weld seams the section shows (grey strips), on the column example at 1:10 (x_S 920,
// flanges 150 wide, plate edge 150, beam face y_T 165): with its end plate one outer and two
// inner strips per flange and two beside the web, 8. A throat of exactly 0.1 draws nothing;
// a plate ending 15 above the lower flange face (l_p 300) ends the web strips at the plate's
// end 150 + 300, from below the upper flange and its root radius (165 + 10.7 + 15), and has
// no welds at the lower flange; a fixed flange-weld width of 0.0005 is ignored (150 wide, the
// outer strip 6·√2 = 8.485281 high), one of 100 is used.
std::string Seam(double x1, double y1, double x2, double y2, double r) {
    char text[160];
    snprintf(text, sizeof text, " 18 4 %f %f %f %f %f %f %f %f \n", x1 / r, y1 / r, x1 / r, y2 / r,
             x2 / r, y2 / r, x2 / r, y1 / r);
    return text;
}

TEST_F(SectionView, WeldSeamsOfAnEndPlateSide) {
    const double r = 100, leg = 6 * 1.4142135623730951, w = 4 * 1.4142135623730951;
    struct Case {
        double a_1, a_w, l_p, l_w;
        int welds;
        double outer_left, outer_right; // the first flange's outer strip, or none
        double web_end;                 // the web strips' lower end, or none
    } cases[] = {
        {6, 4, 330, 0, 8, 845, 995, 165 + 300 - 10.7 - 15},
        {0.1, 4, 330, 0, 5, 0, 0, 165 + 300 - 10.7 - 15},
        {6, 0.1, 330, 0, 6, 845, 995, 0},
        {6, 4, 300, 0, 5, 845, 995, 450},
        {6, 4, 330, 0.0005, 8, 845, 995, 0},
        {6, 4, 330, 100, 8, 870, 970, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a_1 << " " << c.a_w << " " << c.l_p << " " << c.l_w);
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->top_weld.a = c.a_1;
        s->web_weld.a = c.a_w;
        s->end_plate.l = c.l_p;
        s->h_p_u = c.l_p - 300 - 15;
        s->top_weld.l_w = c.l_w;
        double r_d = 0;
        std::string list = f.Draw(&r_d, 0, 10);
        ASSERT_DOUBLE_EQ(r, r_d);
        std::string section = list.substr(list.find("Schnitt A-A"));
        section = section.substr(0, section.find(" -1\n"));
        EXPECT_EQ(c.welds, Count(section, "50 110 110 110\n 20  59\n 18 4 "));
        if (c.outer_left > 0) {
            EXPECT_TRUE(Contains(section, Seam(c.outer_left, 165 - leg, c.outer_right, 165, r)))
                << section;
        }
        if (c.web_end > 0) {
            EXPECT_TRUE(Contains(section, Seam(920 + 3.55, 190.7, 920 + 3.55 + w, c.web_end, r)));
        }
    }
}

// A welded beam splice shows no weld seams in its section without a gap plate; with one
// (gap 10 > 0.1, plate 200 x 440 flush with the upper flange) the plate filled and outlined
// (besides the elevation's own), its two dimensions 440 and 200, and seven seams: no outer
// one at the upper flange (no projection for its leg 7·√2), the lower one inside the flange,
// two inner ones per flange, two beside the web. A frame corner's weld under the beam (F32
// welded) needs only a throat above 0.001.
TEST_F(SectionView, WeldSeamsOfSplicesAndFrameCorners) {
    const char *seam = "50 110 110 110\n 20  59\n 18 4 ";
    const char *plate = "50 72 69 126\n 20  43\n 18 4 ";
    for (double gap : {0.0, 10.0}) {
        Joint_Fixture f;
        f.Beam_Splice();
        Joint_Geometry *g = &f.joint.geometry;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->intermediate_plate.t = gap;
        g->intermediate_plate.b = 200;
        g->intermediate_plate.l = 440;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        std::string block = list.substr(0, list.find(" -1\n"));
        EXPECT_EQ(gap > 0 ? 7 : 0, Count(block, seam)) << gap;
        EXPECT_EQ(gap > 0 ? 2 : 0, Count(block, plate)) << gap;
        EXPECT_EQ(gap > 0, Contains(block, "\xae"
                                           "440\xaf") &&
                               Contains(block, "\xae"
                                               "200\xaf"))
            << gap;
    }
    for (double a_2 : {0.0005, 0.05}) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_CORNER_HEAD;
        g->corner_variant = 2;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->side[0].bottom_weld.a = a_2;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        std::string section = list.substr(list.find("Schnitt A-A"));
        section = section.substr(0, section.find(" -1\n"));
        EXPECT_EQ(a_2 > 0.001 ? 1 : 0, Count(section, seam)) << a_2;
    }
}

} // namespace

namespace {

std::string Strip(double x1, double y1, double x2, double y2, double r) {
    char text[160];
    snprintf(text, sizeof text, " 18 4 %f %f %f %f %f %f %f %f \n", x1 / r, y1 / r, x1 / r, y2 / r,
             x2 / r, y2 / r, x2 / r, y1 / r);
    return text;
}

// The beam-end weld view beside the end-plate view, at r 45 with the plate's upper edge at
// y 0 and the flange face at 15: a beam square to the plate gives strips a * sqrt 2 wide
// (the 6 mm throat's outer strip from 15 - 8.485 to 15 over the flange's 150); a plate that
// stops 20 mm above the lower flange face ends the web strips at its edge (295) and has no
// lower flange strips.
TEST_F(SectionView, BeamEndWeldView) {
    struct Case {
        double u_u;
        bool lower_outer;
        double web_end;
    } cases[] = {{15, true, 315 - 10.7 - 15}, {-20, false, 295}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->h_p_u = c.u_u;
        s->end_plate.l = 300 + 15 + c.u_u;
        double r = 0;
        std::string list = f.Draw(&r, 0, 0);
        size_t at = list.find("#OLI setMarginsCM 1 5.733 0.000");
        ASSERT_NE(std::string::npos, at) << list.substr(list.find(" -1\n"));
        std::string view = list.substr(at);
        const double k = 45, a = 6 * 1.4142135623730951;
        EXPECT_TRUE(Contains(view, Strip(0, 15 - a, 150, 15, k))) << c.u_u;
        EXPECT_EQ(c.lower_outer, Contains(view, Strip(0, 315, 150, 315 + a, k))) << c.u_u;
        // Web strips: 4 mm throat, 5.657 wide beside the 7.1 web, from below the upper
        // flange and its root radius (15 + 10.7 + 15) to the web's end.
        double w = 4 * 1.4142135623730951, top = 40.7;
        EXPECT_TRUE(Contains(view, Strip(75 + 3.55, top, 75 + 3.55 + w, c.web_end, k)))
            << c.u_u << view;
        EXPECT_FALSE(Contains(view, "nan"));
    }
}

} // namespace

namespace {

// A welded frame-corner side whose beam is spliced by end plates: the splice plate 200 x 300
// with e 50, e_1 60 and p 180 in its own view, W = max(150, b_c 300) wide.
TEST_F(SectionView, EndPlateSpliceView) {
    Joint_Fixture f;
    f.Column_Joint();
    Joint_Geometry *g = &f.joint.geometry;
    g->kind = JOINT_KIND_FRAME_CORNER;
    g->corner_variant = 1;
    Beam_Side_Data *s = &g->side[0];
    s->connection_type = CONNECTION_WELDED;
    Beam_Member_Data *m = &s->member;
    m->end_plate_splice = 1;
    m->splice_plate.b = 200;
    m->splice_plate.l = 300;
    m->splice_plate.t = 20;
    m->splice_e_2 = 50;
    m->splice_e_o = 60;
    m->splice_p = 180;
    double r = 0;
    std::string list = f.Draw(&r, 0, 0);
    size_t at = list.find("Stirnblechsto\xe1");
    ASSERT_NE(std::string::npos, at) << list;
    std::string view = list.substr(list.rfind("#SHOWGRAFIC", at));
    // Across: 50 | 100 | 50 and 200; along: 60 | 180 | 60 and 300.
    size_t from = 0;
    for (const char *t : {"50", "100", "50", "200"}) {
        char label[16];
        snprintf(label, sizeof label, "\xae%s\xaf", t);
        from = view.find(label, from);
        ASSERT_NE(std::string::npos, from) << t << view;
    }
    from = 0;
    for (const char *t : {"60", "180", "60", "300"}) {
        char label[16];
        snprintf(label, sizeof label, "\xae%s\xaf", t);
        from = view.find(label, from);
        ASSERT_NE(std::string::npos, from) << t;
    }
    EXPECT_TRUE(Contains(view, " 210 \xaeStirnblechsto\xe1\xaf\n"));
    EXPECT_FALSE(Contains(list, "nan"));
    // Only the frame corner's first variant has the splice in the beam; an end-plate side has
    // no splice of its own either.
    g->corner_variant = 2;
    EXPECT_FALSE(Contains(f.Draw(&r, 0, 0), "Stirnblechsto\xe1"));
    g->corner_variant = 1;
    s->connection_type = CONNECTION_END_PLATE;
    EXPECT_FALSE(Contains(f.Draw(&r, 0, 0), "Stirnblechsto\xe1"));
}

} // namespace

namespace {

// Ribs at the flanges in the section: without a cut-out of their own the strips start
// 1.5 sqrt 2 times the flange weld (5 mm: 10.607) from the flange; a beam-to-column joint
// has the rib at both flanges, a splice only at the lower one.
TEST_F(SectionView, RibStripsStartBeyondTheFlangeWeld) {
    for (int kind : {JOINT_KIND_BEAM_TO_COLUMN, JOINT_KIND_BEAM_SPLICE}) {
        Joint_Fixture f;
        if (kind == JOINT_KIND_BEAM_TO_COLUMN) {
            f.Column_Joint();
            f.joint.geometry.column.stiffeners = 0; // their bands share the ribs' style
        } else {
            f.Beam_Splice();
        }
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->rib = 1;
        s->rib_plate.t = 10;
        s->rib_plate.l = 100;
        s->rib_plate.b = 80;
        s->a_R = 4;
        s->top_weld.a = s->bottom_weld.a = 5;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10, 0, 0);
        ASSERT_DOUBLE_EQ(100.0, r);
        const double w = 4 * 1.4142135623730951, c_R = 1.5 * 1.4142135623730951 * 5;
        if (kind == JOINT_KIND_BEAM_TO_COLUMN) {
            // Upper rib of the column example's section: x_S 920, y_T 165.
            char strip[160];
            snprintf(strip, sizeof strip, " 18 4 %f %f %f %f ", (915 - w) / r, (165 - c_R) / r,
                     (915 - w) / r, 65 / r);
            EXPECT_TRUE(Contains(list, strip)) << list;
        }
        // Rib bodies in pair 5: one per flange that carries a rib, besides the elevation's
        // ribs (two at the column face, one at each splice beam end's lower flange).
        int bodies = Count(list, "50 224 224 224\n 20  26\n 18 4 ");
        EXPECT_EQ(kind == JOINT_KIND_BEAM_TO_COLUMN ? 2 + 2 : 1 + 2, bodies) << kind;
    }
}

} // namespace

namespace {

// The left side drawn alone heads its section "Schnitt A-A"; selection 1 of a two-sided
// joint draws the left side's section "Schnitt B-B" and its detail views.
TEST_F(SectionView, HeadingByTheDrawnSide) {
    Joint_Fixture f;
    f.Column_Joint();
    Joint_Geometry *g = &f.joint.geometry;
    g->side[1] = g->side[0];
    g->sides = JOINT_SIDE_LEFT;
    double r = 0;
    std::string alone = f.Draw(&r, JOINT_SIDE_LEFT, 0);
    EXPECT_TRUE(Contains(alone, "\xaeSchnitt A-A\xaf")) << alone;
    EXPECT_TRUE(Contains(alone, "Details \xceS(Schnitt A - A)"));
    g->sides = JOINT_SIDE_BOTH;
    std::string left = f.Draw(&r, JOINT_SIDE_LEFT, 0);
    EXPECT_TRUE(Contains(left, "\xaeSchnitt B-B\xaf"));
    EXPECT_FALSE(Contains(left, "\xaeSchnitt A-A\xaf"));
    EXPECT_TRUE(Contains(left, "Details \xceS(Schnitt B - B)"));
    std::string both = f.Draw(&r, JOINT_SIDE_BOTH, 0);
    EXPECT_FALSE(Contains(both, "Details")); // no detail views with both sides
    for (const std::string *list : {&alone, &left, &both})
        EXPECT_FALSE(Contains(*list, "nan"));
}

} // namespace

namespace {

// The filled web zone of the section belongs to an inclined beam: 0.1 degree is not
// inclined enough, 0.2 is.
TEST_F(SectionView, WebZoneOnlyAboveATenthOfADegree) {
    for (double alpha_b : {0.1, 0.2}) {
        Joint_Fixture f;
        f.Column_Joint();
        f.joint.geometry.side[0].member.inclined = 1;
        f.joint.geometry.side[0].member.alpha_b = alpha_b;
        double r = 0;
        std::string list = f.Draw(&r, 0, 0, 0, 0);
        std::string section = list.substr(list.find("Schnitt A-A"));
        EXPECT_EQ(alpha_b > 0.1 ? 1 : 0, Count(section, "50 125 125 255\n 20  26\n 18 4 "))
            << alpha_b;
    }
}

// The column band behind the section of the column example at 1:10 (first row e_o 61 below
// the plate's edge, plate overhang 15, so the beam's face y_T lies at 15): a column running
// through (e_1' 0) starts at the room's top, y 0; one ending 0.05 or 0.11 beyond the first
// row starts at its end, 15 - e_1' + 61 - 15, but only from 0.11 its end edge is drawn (the
// band's cross edge then twice, in the body colour and in black). Without a plate overhang
// (0.1) the beam's face is y 0 and the band starts at 0 - 0.11 + 61.
TEST_F(SectionView, ColumnBandStartsAtTheColumnsEnd) {
    struct Case {
        double e_1, h_po, y_1;
        int cross_edges;
    } cases[] = {{0, 15, 0, 1}, {0.05, 15, 60.95, 1}, {0.11, 15, 60.89, 2}, {0.11, 0.1, 60.89, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.e_1 << " " << c.h_po);
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->e_1_column = c.e_1;
        s->h_p_o = c.h_po;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        const char *band = "50 125 125 255\n 20  34\n 18 4 ";
        size_t at = section.find(band);
        ASSERT_NE(std::string::npos, at);
        double q[8];
        ASSERT_EQ(8, sscanf(section.c_str() + at + strlen(band), "%lf %lf %lf %lf %lf %lf %lf %lf",
                            &q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7]));
        EXPECT_NEAR(c.y_1, q[1] * r, 1e-4);
        EXPECT_NEAR(300, (q[4] - q[0]) * r, 1e-4); // the column's flange width
        char edge[96];
        snprintf(edge, sizeof edge, " 1  %f %f %f %f\n", q[4], q[1], q[0], q[1]);
        EXPECT_EQ(c.cross_edges, Count(section, edge));
    }
}

// A welded F22 side shows its plate A (the tension plate) in the section: 19 thick (the
// column flange's, by default) up to the beam's second flange face, as wide as the plate, by
// default the column flange's 300, else its own breadth; not the beam flange's 150.
TEST_F(SectionView, WeldedF22ShowsPlateAAsWideAsItIs) {
    for (double b : {0.0, 250.0}) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 2;
        g->side[0].connection_type = CONNECTION_WELDED;
        g->tension_plate.b = b;
        double r = 0;
        std::string list = f.Draw(&r, 0, 20);
        ASSERT_DOUBLE_EQ(200.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        const char *style = "50 125 125 255\n 20  26\n 18 4 ";
        size_t at = section.find(style);
        ASSERT_NE(std::string::npos, at) << b;
        double q[8];
        ASSERT_EQ(8, sscanf(section.c_str() + at + strlen(style), "%lf %lf %lf %lf %lf %lf %lf %lf",
                            &q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7]));
        EXPECT_NEAR(b > 0 ? b : 300, (q[4] - q[0]) * r, 1e-4) << b;
        EXPECT_NEAR(19, std::fabs(q[3] - q[1]) * r, 1e-4) << b;
    }
}

// The beam's web plates in its section (two of 8 mm): their fillet welds, marked at both ends
// of each plate, take the web plates' throat a_s only while 0.001 < a_s < 8 - 0.001 (legs
// a_s·√2: 4 → 5.656854, 7.998 → 11.310821), else the plate's own 8/√2 (legs 8); with beam
// stiffeners the web plates are left out of the section (not inclined).
TEST_F(SectionView, WebPlatesOfTheBeamInTheSection) {
    struct Case {
        double a_s;
        int stiffeners;
        double leg;
        int marks;
    } cases[] = {{4, 0, 5.656854, 4}, {7.998, 0, 11.310821, 4}, {7.9995, 0, 8, 4}, {4, 1, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a_s << " " << c.stiffeners);
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Member_Data *m = &f.joint.geometry.side[0].member;
        m->web_plates = 2;
        m->web_plate.t = 8;
        m->a_s = c.a_s;
        m->stiffeners = c.stiffeners;
        m->stiffener.t = 10;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        section = section.substr(0, section.find(" -1\n"));
        int found = 0, any = 0;
        for (size_t at = section.find(" 18 3 "); at != std::string::npos;
             at = section.find(" 18 3 ", at + 1)) {
            double q[6];
            if (sscanf(section.c_str() + at, " 18 3 %lf %lf %lf %lf %lf %lf", &q[0], &q[1], &q[2],
                       &q[3], &q[4], &q[5]) != 6)
                continue;
            double l1 = std::hypot(q[2] - q[0], q[3] - q[1]) * r;
            double l2 = std::hypot(q[4] - q[0], q[5] - q[1]) * r;
            if (std::fabs(l1 - l2) > 1e-4)
                continue;
            for (double leg : {5.656854, 11.310821, 8.0})
                if (std::fabs(l1 - leg) < 1e-4)
                    any++;
            if (std::fabs(l1 - c.leg) < 1e-4)
                found++;
        }
        EXPECT_EQ(c.marks, found);
        EXPECT_EQ(c.marks, any); // no marks of the other throats
    }
}

// The end plate of a frame corner (F32) under the section: 200 wide with the bolts 40 from its
// edges, so 60 either side of the axis; each bolt's backing plate (40 x 5) centred on it.
TEST_F(SectionView, FrameCornerEndPlateBoltsStandSixtyFromTheAxis) {
    Joint_Fixture f;
    f.Column_Joint();
    Joint_Geometry *g = &f.joint.geometry;
    g->kind = JOINT_KIND_CORNER_HEAD;
    g->corner_variant = 2;
    Beam_Side_Data *s = &g->side[0];
    s->end_plate.b = 200;
    s->e_2 = 40;
    s->packing = 1;
    s->packing_plate.t = 5;
    s->packing_plate.b = 40;
    double r = 0;
    std::string list = f.Draw(&r, 0, 10);
    ASSERT_DOUBLE_EQ(100.0, r);
    std::string section = list.substr(list.find("Schnitt A-A"));
    section = section.substr(0, section.find(" -1\n"));
    const char *plate = "50 72 69 126\n 20  43\n 18 4 ";
    size_t at = section.find(plate);
    ASSERT_NE(std::string::npos, at);
    double p[4];
    ASSERT_EQ(4, sscanf(section.c_str() + at + strlen(plate), "%lf %lf %lf %lf", &p[0], &p[1],
                        &p[2], &p[3]));
    EXPECT_NEAR(200, (p[2] - p[0]) * r, 1e-4);
    double x_S = (p[0] + p[2]) / 2 * r;
    std::vector<double> centres;
    const char *grey = "50 110 110 110\n 20  59\n 18 4 ";
    for (at = section.find(grey); at != std::string::npos; at = section.find(grey, at + 1)) {
        double q[8];
        if (sscanf(section.c_str() + at + strlen(grey), "%lf %lf %lf %lf %lf %lf %lf %lf", &q[0],
                   &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7]) == 8 &&
            std::fabs((q[4] - q[0]) * r - 40) < 1e-4 &&
            std::fabs(std::fabs(q[3] - q[1]) * r - 5) < 1e-4)
            centres.push_back((q[0] + q[4]) / 2 * r);
    }
    ASSERT_EQ(2u, centres.size()) << section;
    EXPECT_NEAR(x_S - 60, centres[0], 1e-4);
    EXPECT_NEAR(x_S + 60, centres[1], 1e-4);
}

// F21 shows its column-side plates across the section: a welded side its plate A (the
// tension plate, by default as the beam's flange: 150 x 10.7) under the beam's first flange,
// an end-plate side its plate B (the column's stiffener 10.7 thick, by default as broad as
// the flange beside the web, (300 - 11) / 2 = 144.5) where the column band starts.
TEST_F(SectionView, F21ShowsItsColumnSidePlates) {
    struct Case {
        int cs;
        double b, t;
    } cases[] = {{CONNECTION_WELDED, 150, 10.7}, {CONNECTION_END_PLATE, 144.5, 10.7}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 1;
        g->side[0].connection_type = c.cs;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        section = section.substr(0, section.find(" -1\n"));
        // The band's top edge: its first corner's y.
        const char *band = "50 125 125 255\n 20  34\n 18 4 ";
        size_t at = section.find(band);
        ASSERT_NE(std::string::npos, at) << c.cs;
        double bx, by;
        ASSERT_EQ(2, sscanf(section.c_str() + at + strlen(band), "%lf %lf", &bx, &by));
        const char *style = "50 30 30 255\n 20  26\n 18 4 ";
        int found = 0;
        for (at = section.find(style); at != std::string::npos; at = section.find(style, at + 1)) {
            double q[8];
            if (sscanf(section.c_str() + at + strlen(style), "%lf %lf %lf %lf %lf %lf %lf %lf",
                       &q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7]) != 8)
                continue;
            if (std::fabs((q[4] - q[0]) * r - c.b) < 1e-4 &&
                std::fabs((q[3] - q[1]) * r - c.t) < 1e-4) {
                found++;
                if (c.cs != CONNECTION_WELDED) {
                    EXPECT_NEAR(by, q[1], 1e-6); // at the band's start
                }
            }
        }
        EXPECT_EQ(1, found) << c.cs << section;
    }
}

// F22 (the beam over the column's end) with an end plate, the beam inclined at 10° and a head
// plate t_k of 12: the cut meets the column face inside the web, so the filled web zone ends
// tan 10°·300 (h_c) + sin 10°·15 (u_o) + (1 - cos² 10°)·300 (h) = 64.548924 below the first
// flange's inner face; from there the head plate behind the end plate reaches to the second
// flange's mid-plane, 300 - 10.7 - 64.548924 - 10.7/2 = 219.401076; both as wide as the
// flange, 150. Level, the zone is not drawn but the head plate is, 300 - 10.7 - 5.35 high.
TEST_F(SectionView, F22WebZoneEndsAtTheColumnFace) {
    struct Case {
        double alpha_b, zone, plate;
    } cases[] = {{10, 64.548924, 219.401076}, {0, -1, 283.95}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_FRAME_CORNER;
        g->corner_variant = 2;
        g->t_pz = 12;
        g->side[0].member.inclined = c.alpha_b > 0;
        g->side[0].member.alpha_b = c.alpha_b;
        double r = 0;
        std::string list = f.Draw(&r, 0, 20);
        ASSERT_DOUBLE_EQ(200.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        auto rectangle = [&](const char *style, double *q) {
            size_t at = section.find(style);
            if (at == std::string::npos)
                return false;
            const char *t = section.c_str() + at + strlen(style);
            return sscanf(t, "%lf %lf %lf %lf %lf %lf %lf %lf", &q[0], &q[1], &q[2], &q[3], &q[4],
                          &q[5], &q[6], &q[7]) == 8;
        };
        double zone[8], plate[8];
        ASSERT_TRUE(rectangle("50 224 224 224\n 20  26\n 18 4 ", plate)) << c.alpha_b;
        EXPECT_NEAR(c.plate, (plate[3] - plate[1]) * r, 1e-4) << c.alpha_b;
        EXPECT_NEAR(150, (plate[4] - plate[0]) * r, 1e-4);
        bool drawn = rectangle("50 125 125 255\n 20  26\n 18 4 ", zone);
        EXPECT_EQ(c.zone > 0, drawn) << c.alpha_b;
        if (drawn) {
            EXPECT_NEAR(c.zone, (zone[3] - zone[1]) * r, 1e-4);
            EXPECT_NEAR(zone[3], plate[1], 1e-6); // the plate starts where the zone ends
        }
        EXPECT_FALSE(Contains(list, "nan"));
    }
}

} // namespace

namespace {

// A welded side of the column example gets the "Details" view: the beam's section on the
// column's band of 300, 75 | 150 | 75 and 300 across; at a scale giving H k = 12.4 cm
// (H = 75 + 300 + 75 = 450 at r 450 / 12.4) it reserves 15.4 cm.
TEST_F(SectionView, DetailsViewOfAWeldedSide) {
    Joint_Fixture f;
    f.Column_Joint();
    f.joint.geometry.side[0].connection_type = CONNECTION_WELDED;
    double r = 0;
    std::string list = f.Draw(&r, 0, 45.0 / 12.4);
    std::string after = list.substr(list.find(" -1\n"));
    EXPECT_TRUE(Contains(after, "#OLI reserveSpaceCM 15.400")) << after.substr(0, 400);
    EXPECT_TRUE(Contains(after, "Details \xceS(Schnitt A - A)"));
    size_t from = after.find("#SHOWGRAFIC");
    for (const char *t : {"75", "150", "75", "300"}) {
        char label[16];
        snprintf(label, sizeof label, "\xae%s\xaf", t);
        from = after.find(label, from);
        ASSERT_NE(std::string::npos, from) << t;
    }
    EXPECT_FALSE(Contains(list, "nan"));
    f.joint.geometry.kind = JOINT_KIND_FRAME_CORNER;
    f.joint.geometry.corner_variant = 2;
    std::string corner = f.Draw(&r, 0, 0);
    EXPECT_TRUE(Contains(corner, "Details \xceS(Schnitt B-B)"));
    EXPECT_FALSE(Contains(corner, "nan"));
}

// The widths above the "Details" view: a column flange (100) narrower than the beam's (150)
// gives the overhangs and the column's breadth, 25 | 100 | 25, and 100 once more above them,
// with the column's zone filled; a splice has no supporting zone: only the beam flange's 180,
// no zone.
TEST_F(SectionView, DetailsViewWidthsAndZone) {
    const char *zone = "50 125 125 255\n 20  34\n 18 4 ";
    struct Case {
        bool splice;
        std::vector<std::string> texts;
        int zones;
    } cases[] = {{false, {"25", "100", "25", "100"}, 1}, {true, {"180"}, 0}};
    for (const Case &c : cases) {
        Joint_Fixture f;
        if (c.splice) {
            f.Beam_Splice();
        } else {
            f.Column_Joint();
            Profile_Record *col = &f.joint.geometry.column.profile;
            col->b_fo = col->b_fu = 100;
        }
        f.joint.geometry.side[0].connection_type = CONNECTION_WELDED;
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        size_t at = list.find("Details \xceS");
        ASSERT_NE(std::string::npos, at) << c.splice;
        std::string view = list.substr(at, list.find(" -1\n", at) - at);
        std::string widths = view.substr(0, view.find(zone));
        std::string expected;
        for (const std::string &t : c.texts)
            expected += t + " ";
        EXPECT_EQ(expected, Texts_In_Order(widths, c.texts)) << c.splice;
        EXPECT_EQ(c.zones, Count(view, zone)) << c.splice;
        if (c.splice) {
            EXPECT_FALSE(Contains(widths, "\xae"
                                          "0\xaf"));
        }
    }
}

// An end plate wider than the column flange (320 > 300): the section dimensions the column's
// web, 11, in place of the plate's overhangs; 300 still stands on the second line. (The
// plate of 150 gives 75 | 150 | 75 there, ColumnExampleHeadingRowsAndChains.)
TEST_F(SectionView, WidePlateDimensionsTheColumnWeb) {
    Joint_Fixture f;
    f.Column_Joint();
    f.joint.geometry.side[0].end_plate.b = 320;
    double r = 0;
    std::string list = f.Draw(&r, 0, 10);
    std::string section = list.substr(list.find("Schnitt A-A"));
    section = section.substr(0, section.find(" -1\n"));
    EXPECT_EQ("11 300 ", Texts_In_Order(section, {"11", "300"}));
    EXPECT_FALSE(Contains(section, "\xae"
                                   "75\xaf")); // nor the flange's (300 - 150) / 2
}

// An inclined end-plate side of F31 cuts the beam t_b·t_p = tan 10°·20 = 3.526540 nearer to
// y 0 than the room above it: the first row's number stands at e_top - 3.526540 - 15 + 61
// (the plate's edge 15 above the face, the row 61 below the edge); level, at e_top + 46.
TEST_F(SectionView, InclinedF31EndPlateRaisesTheReferenceLine) {
    for (double alpha_b : {0.0, 10.0}) {
        Joint_Fixture f;
        f.Column_Joint();
        Joint_Geometry *g = &f.joint.geometry;
        g->kind = JOINT_KIND_CORNER_HEAD;
        g->corner_variant = 1;
        g->side[0].member.inclined = alpha_b > 0;
        g->side[0].member.alpha_b = alpha_b;
        Drawing_Geometry geo{};
        int side = -1;
        ASSERT_EQ(0, _Derive_Joint_Drawing(&f.joint, 0, &geo, &side));
        double r = 0;
        std::string list = f.Draw(&r, 0, 10);
        ASSERT_DOUBLE_EQ(100.0, r);
        std::string section = list.substr(list.find("Schnitt A-A"));
        size_t at = section.find("210 \xae"
                                 "1\xaf\n");
        ASSERT_NE(std::string::npos, at) << alpha_b;
        size_t start = section.rfind(" 9 ", at);
        double x, y;
        ASSERT_EQ(2, sscanf(section.c_str() + start, " 9 %lf %lf", &x, &y));
        double delta = alpha_b > 0 ? 3.526540 : 0.0;
        EXPECT_NEAR(geo.side[0].e_top - delta - 15 + 61, y * r, 1e-4) << alpha_b;
    }
}

// Haunch connected on both sides: at 20 degrees (above pi/10) neither flange gets its
// outer weld in the Details view, at 15 degrees both do.
TEST_F(SectionView, SteepHaunchSuppressesTheOuterWelds) {
    int welds[2] = {0, 0};
    const double angles[2] = {15, 20};
    for (int i = 0; i < 2; i++) {
        Joint_Fixture f;
        f.Column_Joint();
        Beam_Side_Data *s = &f.joint.geometry.side[0];
        s->connection_type = CONNECTION_WELDED;
        s->e_1_column = 0;
        Beam_Member_Data *m = &s->member;
        m->haunched = 1;
        m->double_sided_haunch = 1;
        m->alpha_v = angles[i];
        m->L_v = 200;
        m->t_w_v = 7.1;
        m->b_f_v = 150;
        m->t_f_v = 10.7;
        double r = 0;
        std::string list = f.Draw(&r, 0, 0);
        size_t at = list.find("Details \xceS");
        ASSERT_NE(std::string::npos, at);
        std::string view = list.substr(at, list.find(" -1\n", at) - at);
        welds[i] = Count(view, "50 110 110 110\n 20  59\n 18 4 ");
        EXPECT_FALSE(Contains(view, "nan"));
    }
    EXPECT_EQ(welds[0] - 2, welds[1]);
}

} // namespace

namespace {

// A flange-angle side shows both angles in its section, each with its two legs, and the
// section's chain takes the angle length against the column flange.
TEST_F(SectionView, FlangeAnglesInTheSection) {
    Joint_Fixture f;
    f.Column_Joint();
    Beam_Side_Data *s = &f.joint.geometry.side[0];
    s->connection_type = CONNECTION_FLANGE_CLEATS;
    Set_Double_T(&s->cleat_angle, "L100x10", 100, 100, 10, 10, 12);
    s->cleat_angle.type = 3;
    s->b_a = 150;
    s->g_a = 10;
    s->e_2 = 35;
    s->e_o = 55;
    s->cleat_rows = 1;
    s->e_t = 50;
    double r = 0;
    std::string list = f.Draw(&r, 0, 0, 0, 0);
    size_t at = list.find("Schnitt A-A");
    ASSERT_NE(std::string::npos, at) << list;
    std::string section = list.substr(at);
    EXPECT_EQ(4, Count(section, "50 72 69 126\n 20  43\n 18 4 ")) << section;
    EXPECT_FALSE(Contains(list, "nan"));
}

} // namespace

namespace {

// The sketch file holds the elevation with its section view and nothing of the views
// under it.
TEST_F(SectionView, SketchFileHoldsTheSectionButNoDetails) {
    Joint_Fixture f;
    f.Column_Joint();
    test_files::Temp_Directory dir;
    std::string path = dir.File("POS10001.SPF");
    Set_Joint_Sketch_File_Name(path.c_str());
    std::string list = test_files::Written(
        [&](FILE *stream) { Draw_Joint_Sketch(&f.joint, 0, nullptr, 0, 0, stream, 1, 1); });
    std::string sketch = test_files::Read_File(path);
    EXPECT_TRUE(Contains(list, "oben Zug"));
    EXPECT_TRUE(Contains(sketch, "Schnitt A-A")) << sketch.substr(0, 300);
    EXPECT_FALSE(Contains(sketch, "oben Zug"));
    EXPECT_FALSE(Contains(sketch, "nan"));
    Set_Joint_Sketch_File_Name("");
}

} // namespace
