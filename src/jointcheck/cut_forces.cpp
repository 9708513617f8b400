#include "jointcheck/cut_forces.h"

Cut_Forces Cut_Forces_Result;

void Clear_Cut_Forces(Cut_Forces *forces) { *forces = Cut_Forces{}; }
void Reset_Cut_Forces(void) { Clear_Cut_Forces(&Cut_Forces_Result); }
void Calc_Forces_At_Cut(const Joint_Record *, int, int, FILE *, int, int, int, int) {}
