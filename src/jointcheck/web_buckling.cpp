#include "jointcheck/web_buckling.h"

int Check_Web_Buckling_Stiffeners(Joint_Record *joint, int side, Load_Case_Result *result,
                                  FILE *stream, int level) {
    (void)joint, (void)side, (void)result, (void)stream, (void)level;
    return 0;
}
