// Memory of the results of a basic component computed without a list: the input check and the
// calculation of one component record, kept for the records of one run of the joint checks.
#pragma once
#include <cstring>

#include "base/run_memory.h"

// Why a record's bytes are the key: a component's input check and calculation read nothing but
// their record, their detail level and option, the plastic-moduli switch (part of the key) and
// the tables named above; without a list and without message boxes (the check is asked for
// none, and the T-stubs show none on the refresh road, the only road that switches the memory
// on) they write nothing but their record and that switch (which the caller of a hit sets as
// the calculation leaves it). The profile values memory and the section engine they may fill
// are left as a hit of the profile values memory leaves them; the T-stubs' message prefixes
// are set anew by every check that reads them. The records hold no pointers. Equal bytes (a
// -0.0 and a 0.0 stay apart) therefore give equal results; a record that differs only in
// padding is merely computed again. Refusals and failed calculations are not kept. A side's
// rows and orientations give a component a few dozen records at most: they are compared in
// turn, each up to its first differing byte.
template <class Record, int Slots> struct Component_Result_Memory : Run_Memory_Slots {
    struct Slot {
        Record in;  // the record as it came in
        Record out; // the record after the check and, when it passed, the calculation
        int option, level, plastic;
        int input_status, calc_status; // calc_status 0 when the check refused
    };
    Slot slot[Slots];
    int last_found = -1; // slot of the last record found

    // The stored slot for record in, or null (also when the memory is off). plastic: the
    // plastic-moduli switch as the call found it (profiles prepared in the check read it).
    const Slot *Find(const Record &in, int option, int level, int plastic) {
        if (!Usable())
            return nullptr;
        // A combination asks for its records in the order the first one stored them: the
        // search starts after the last one found, so it mostly compares one record in full.
        // Stored keys are distinct, so where it starts changes only how long it takes.
        int i = last_found + 1 < used ? last_found + 1 : 0;
        for (int tried = 0; tried < used; tried++, i = i + 1 < used ? i + 1 : 0)
            if (slot[i].option == option && slot[i].level == level && slot[i].plastic == plastic &&
                std::memcmp(&slot[i].in, &in, sizeof in) == 0) {
                last_found = i;
                return &slot[i];
            }
        return nullptr;
    }

    void Store(const Record &in, const Record &out, int option, int level, int plastic,
               int input_status, int calc_status) {
        if (!Usable())
            return;
        const int at = Take_Slot(Slots);
        Slot *s = &slot[at];
        std::memcpy(static_cast<void *>(&s->in), &in, sizeof in);
        std::memcpy(static_cast<void *>(&s->out), &out, sizeof out);
        s->option = option;
        s->level = level;
        s->plastic = plastic;
        s->input_status = input_status;
        s->calc_status = calc_status;
    }
};
