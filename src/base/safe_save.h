// The safe save lives beside the file-system calls (platform/safe_save.h), so that the list's
// PDF, which the layout in platform/ writes, is saved through the same helper as every other
// file; src/ keeps including it under this name.
#pragma once
#include "base/component_files.h"
#include "platform/safe_save.h"

static_assert((int)Safe_Save_Path_Max == (int)Component_Path_Max,
              "a saved file's path fits the buffers the component paths are formed in");
