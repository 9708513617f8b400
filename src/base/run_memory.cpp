// The run's memory switch: whether the work of one run of the joint checks that does not
// depend on a combination's forces may be kept for its next combinations, and since when.
#include "base/run_memory.h"

namespace {

struct Result_Memory_Switch {
    int on = 0;
    int allowed = 1;
    unsigned epoch = 1; // a memory starts at epoch 0: out of date at once
    unsigned hits = 0;
};

Result_Memory_Switch result_memory;

} // namespace

void Set_Component_Result_Memory(int on) {
    result_memory.on = on && result_memory.allowed ? 1 : 0;
    result_memory.epoch++;
}

int Component_Result_Memory_On(void) {
    return result_memory.on;
}

void Allow_Component_Result_Memory(int allowed) {
    result_memory.allowed = allowed ? 1 : 0;
    Set_Component_Result_Memory(0);
}

void Reset_Component_Result_Memory(void) {
    result_memory.allowed = 1;
    result_memory.hits = 0;
    Set_Component_Result_Memory(0);
}

unsigned Component_Result_Memory_Epoch(void) {
    return result_memory.epoch;
}

unsigned Component_Result_Memory_Hits(void) {
    return result_memory.hits;
}

void Count_Component_Result_Memory_Hit(void) {
    result_memory.hits++;
}
