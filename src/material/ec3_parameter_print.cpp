#include "material/ec3_parameter_print.h"

static int Print_Rows[EC3_PRINT_ROW_COUNT];

void Set_EC3_Print_Rows(void) {
    for (int &row : Print_Rows) row = 0;
}

int Get_EC3_Print_Row(int row) {
    return row >= 0 && row < EC3_PRINT_ROW_COUNT ? Print_Rows[row] : 0;
}

int Print_EC3_1_Parameters(FILE *list) { return list ? 0 : 1; }
int Print_EC3_1_5_Parameters(FILE *list) { return list ? 0 : 1; }

void Reset_EC3_Print_Rows(void) {
    for (int &row : Print_Rows) row = 0;
}
