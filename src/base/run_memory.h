// The switch of the memories a run of the joint checks keeps: the components' results, the
// sides' preparation, the weld groups and the rib checks. Below every folder that keeps one.
#pragma once

// On: the quiet calculations of the components (Quiet_... in the components' headers) keep
// their results and give a record equal to one computed before the stored outcome, and the
// preparation of a joint side for a combination keeps what does not depend on its forces; on
// or off, every memory starts empty. For one run of the joint checks, in which the catalogue, the
// partial factors, the materials and the national annex stay. Off at start.
void Set_Component_Result_Memory(int on);
int Component_Result_Memory_On(void);
// Tests only: 0 keeps the memory off whatever the runs ask for (the results must not change).
void Allow_Component_Result_Memory(int allowed);
// Back to a fresh process: off, empty and allowed. Test fixtures call it.
void Reset_Component_Result_Memory(void);
// Number of switches so far: a memory made under an older one is out of date.
unsigned Component_Result_Memory_Epoch(void);
// Results given from a memory since the last reset (tests); the quiet calculations count each
// result they give from their memory.
unsigned Component_Result_Memory_Hits(void);
void Count_Component_Result_Memory_Hit(void);

// The bookkeeping every memory of a run shares: usable while the switch is on, emptied when
// the switch has been set since it was last used (another run); its slots are taken in turn,
// the oldest given again once all are used.
struct Run_Memory_Slots {
    unsigned epoch = 0;
    int used = 0, next = 0;

    // False while the switch is off; empties the memory of an earlier run.
    bool Usable() {
        if (!Component_Result_Memory_On())
            return false;
        if (epoch != Component_Result_Memory_Epoch()) {
            epoch = Component_Result_Memory_Epoch();
            used = next = 0;
        }
        return true;
    }
    // The slot to fill next of slots.
    int Take_Slot(int slots) {
        int at = used;
        if (used < slots) {
            used++;
        } else {
            at = next;
            next = (next + 1) % slots;
        }
        return at;
    }
};
