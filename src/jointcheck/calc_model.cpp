#include "jointcheck/calc_model.h"

Joint_Record Joint_Check_Copy;
Joint_Record Joint_Check_Copy_Second;

Load_Case_Result *Copy_Joint_Record_For_Checks(const Joint_Record *, Joint_Record *) {
    return nullptr;
}
Load_Case_Result *Renew_Load_Case_Results(Joint_Record *) { return nullptr; }
void Reset_Joint_Result_Fields(Joint_Record *) {}
void Free_Load_Case_Results(Joint_Record *) {}
void Hand_Back_Joint_Results(const Joint_Record *, Joint_Record *) {}
int Joint_Uses_Equilibrium(const Joint_Record *joint) { return joint->switch_28 != 0; }
int Joint_Ignores_Upper_Column(const Joint_Record *joint) { return joint->switch_27 != 0; }
int Joint_Uses_Component_Method(const Joint_Record *joint) { return joint->switch_12 != 0; }
void Set_Joint_Component_Method(Joint_Record *joint, int on) { joint->switch_12 = on ? 1 : 0; }
int Joint_Elastic_Tension_Zone(const Joint_Record *joint) {
    return joint->geometry.tension_bolts_elastic != 0;
}
double Get_Splice_Offset(const Joint_Geometry *) { return 0.0; }
void Reset_Calc_Model(void) {}
