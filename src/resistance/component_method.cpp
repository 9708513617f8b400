// Component method driver: one basic component of one joint side and load case.
#include "resistance/component_method.h"

int Calc_Basic_Components(int, const Joint_Record *, int, Load_Case_Result *, FILE *, int, int)
{
    return 0;
}

void Prepare_Shared_Side_Quantities(int, const Joint_Record *, int, Load_Case_Result *, FILE *, int)
{
}

double Calc_Transformation_Parameter(const Joint_Record *, int, const Load_Case_Result *, FILE *,
                                     int)
{
    return 0.0;
}

int Select_Basic_Components(const Joint_Record *, int, FILE *, int)
{
    return 0;
}

int Print_Component_Needed_Note(FILE *, int)
{
    return 0;
}

int Print_Component_Not_Required_Note(FILE *)
{
    return 0;
}

void Clear_Joint_Side_Extension(Beam_Side_Data *)
{
}
