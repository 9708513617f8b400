// Output-list library: the layout commands that go into an open output list between
// paragraph blocks, and the printed length of a marked-up text. Every OLI_ command writes
// one directive line into the list (syntax in docs/output-list-format.md); a null list
// stream writes nothing.
#pragma once
#include <cstdio>

// Printed length.
// Printed length of a marked-up text: 0xCE and its command letter print nothing, and a whole
// 0xCE '{' ... '}' group prints nothing; a null text has length 0.
int MT_String_Length(const char *text);
