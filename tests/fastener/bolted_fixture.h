// A bolted connection of two S235 plates with the usual partial factors, for the tests of
// the resistances and the checks.
#pragma once
#include "fastener/bolted_connection.h"
#include "fastener/fastener_prepare.h"
#include "fastener_fixture.h"

class Bolted_Fixture : public Fastener_Fixture {
  protected:
    Partial_Factors factors{};
    Bolted_Connection c{};

    void SetUp() override {
        Fastener_Fixture::SetUp();
        Init_Partial_Factors(&factors);
        factors.gamma_M0 = 1.0;
        factors.gamma_M1 = 1.1;
        factors.gamma_M2 = 1.25;
        factors.gamma_M3 = 1.25;
        factors.gamma_M4 = 1.25;
        factors.gamma_M6_ser = 1.0;
        factors.gamma_M7 = 1.1;
        factors.gamma_M3_ser = 1.1;
        Make_Connection(6, 5);
    }

    // Category A, D; M-size and class by index; plates S235 10 mm; e_1 30, p_1 70.
    void Make_Connection(int size, int grade, int hv = 0) {
        Init_Bolted_Connection(&c);
        c.factors = &factors;
        c.fastener.kind = FASTENER_BOLT;
        c.fastener.size_index = size;
        c.fastener.grade_index = grade;
        c.fastener.hv = hv;
        Reset_Steel_Material(&c.fastener.material); // as a read record holds it
        Prepare_Fastener(&c.fastener, nullptr, 0);
        c.plate_1.t = 10;
        c.plate_2.t = 10;
        Prepare_Steel_Plate(&c.plate_1, nullptr, 0, 65, nullptr);
        Prepare_Steel_Plate(&c.plate_2, nullptr, 0, 65, nullptr);
        c.e_11 = c.e_12 = 30;
        c.p_1 = 70;
    }
};
