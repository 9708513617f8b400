// Print of a joint's design internal forces in the output list: heading by the way the
// forces are stated, sign-convention picture, one line group per combination (up to four)
// or one table (five or more), in kN and kNm.
#pragma once
#include <cstdio>

#include "joint/joint_record.h"

// detail: result detail of the print options (3 "tabellarisch" leaves the names out of the
// line form). Nothing without list or joint or with a single all-zero combination.
void Print_Load_Table(const Joint_Record *joint, FILE *list, int detail);
