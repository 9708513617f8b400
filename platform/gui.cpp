// GUI library, headless: property sheets, the window, drawing, colours and fonts.
#include "platform/ruvowin.h"
#include "platform/platform_internal.h"

static PS_Call_Sometimes_Fct _call_sometimes = nullptr;

void Set_CallSometimesFunc_to_PS(PS_Call_Sometimes_Fct fn)
{
    Record_Platform_Call("Set_CallSometimesFunc_to_PS", "%s", fn ? "function" : "null");
    _call_sometimes = fn;
}

PS_Call_Sometimes_Fct Get_CallSometimesFunc_of_PS(void) { return _call_sometimes; }
