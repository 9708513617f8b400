#include "jointcheck/result_tables.h"

void Print_Utilisation_Table(const Joint_Record *, FILE *, const char *) {}
void Print_Stiffness_Table(const Joint_Record *, FILE *) {}
