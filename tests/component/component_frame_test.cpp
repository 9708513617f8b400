/*
 * Checks the helpers the components share: the name lookup, a limits test, the running sum of
 * positions and the two T-stub failure lines. The tests do not depend on each other, as the
 * fixture resets the process state around each one. Only the failure lines need an output list;
 * Listed captures it and closes the paragraph before the text is compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "component/component_frame.h"
#include "tests/component/component_fixture.h"

class Component_Frame_Test : public Component_Fixture {};

TEST_F(Component_Frame_Test, NamesInShortAndLongForm) {
    // Numbers without a name of their own, here 13, 0 and -7, fall back to "Grundkomponente" and
    // the number. The two forms may coincide, as for 4, or differ, as for 9.
    struct Case {
        int number, short_form;
        const char *name;
    } cases[] = {
        {13, 1, "Grundkomponente 13"},
        {0, 0, "Grundkomponente 0"},
        {4, 0, "Stützenflansch mit Biegung"},
        {4, 1, "Stützenflansch mit Biegung"},
        {9, 1, "Blech mit Zug, Druck oder Schub"},
        {9, 0, "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
        {1, 0, "Stützenstegfeld mit Schubbeanspruchung"},
        {15, 0, "Stirnblech mit thermischer Trennschicht"},
        {19, 1, "Schweißnaht"},
        {20, 1, "Gevouteter Träger mit Druck"},
        {-7, 1, "Grundkomponente -7"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(std::string(c.name), Get_Component_Name(c.number, c.short_form)) << c.number;
}

TEST_F(Component_Frame_Test, BetweenLimitsIsStrictOnBothSides) {
    EXPECT_EQ(1, Is_Between_Limits(0.0011));
    EXPECT_EQ(1, Is_Between_Limits(2.0));
    EXPECT_EQ(1, Is_Between_Limits(2.49));
    EXPECT_EQ(0, Is_Between_Limits(0.001));
    EXPECT_EQ(0, Is_Between_Limits(2.5));
    // The upper limit has a margin: 2.4995 is refused although it lies below 2.5, while 2.49 still
    // passes.
    EXPECT_EQ(0, Is_Between_Limits(2.4995));
    EXPECT_EQ(0, Is_Between_Limits(0.0));
    EXPECT_EQ(0, Is_Between_Limits(-1.0));
}

TEST_F(Component_Frame_Test, CumulativePositions) {
    double spacings[2] = {80.0, 90.0};
    double positions[4] = {-1, -1, -1, -1};
    // Three positions use two spacings: 50, 50 + 80 = 130, 130 + 90 = 220. The fourth element
    // keeps its -1, which shows that nothing is written past the count.
    Calc_Cumulative_Positions(3, positions, 50.0, spacings);
    EXPECT_DOUBLE_EQ(50.0, positions[0]);
    EXPECT_DOUBLE_EQ(130.0, positions[1]);
    EXPECT_DOUBLE_EQ(220.0, positions[2]);
    EXPECT_DOUBLE_EQ(-1.0, positions[3]);
    double one[1] = {-1};
    Calc_Cumulative_Positions(1, one, 50.0, nullptr); // reads no spacing
    EXPECT_DOUBLE_EQ(50.0, one[0]);
    // A count of zero writes nothing, not even the start value: the 50 of the call before stays
    // and 70 does not appear.
    Calc_Cumulative_Positions(0, one, 70.0, spacings);
    EXPECT_DOUBLE_EQ(50.0, one[0]);
}

TEST_F(Component_Frame_Test, TstubFailureLines) {
    std::string text = Listed([](FILE *list) {
        Report_Tstub_Length_Failure(list);
        Report_Tstub_Resistance_Failure(list);
    });
    EXPECT_TRUE(Contains(text, "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"));
    EXPECT_TRUE(Contains(text, "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"));
    // A null list must be accepted; the test passes here by returning from the call.
    Report_Tstub_Length_Failure(nullptr);
}
