// Stand-in: the internal-force selection tool is not there.
#include "environment/force_selection_tool.h"

int Has_Force_Selection_Tool(void) {
    return 0;
}
