// Limit load factor of the cross-section mask and the searches behind it.
#include "section/mask_internal.h"

void _Reset_Mask_Search_State(void) {}
