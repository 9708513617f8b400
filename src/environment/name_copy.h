// Name helpers of the environment integration: a trimmed and a blank-padded copy of a
// name, each in a static buffer of its own that the next call of the same helper
// overwrites.
#pragma once

// The name without leading and trailing blanks (at most 511 characters are copied).
const char *Trim_Name_Copy(const char *name);
// The first length characters of the name (length at most 511), filled with blanks up to
// length characters.
const char *Pad_Name_Copy(const char *name, int length);
