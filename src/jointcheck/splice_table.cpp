#include "jointcheck/splice_table.h"

void Print_Splice_Utilisation_Table(const Joint_Record *, FILE *) {}
