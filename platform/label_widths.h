// The room a drawing's label takes on the page in the face the list layout sets it in.
#pragma once

#include <string_view>

// A text of code page 850 at size (its em, in cm): its ink's left, top, right and bottom
// from its pen on the baseline (top negative: above it; all 0 without ink), in ink; returns
// its advance.
double Label_Ink(std::string_view cp850, double size, double ink[4]);
