// Name helpers of the environment integration: a trimmed and a blank-padded copy of a name.
// They live with the other small services; this header stays for the profile code.
#pragma once
#include "base/small_services.h"
