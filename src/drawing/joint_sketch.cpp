/*
 * Reads none of its arguments, so every call gives 0 alike.
 */
#include "drawing/joint_sketch.h"

int Draw_Joint_Sketch(const Joint_Record *, int, int, double, int, FILE *, int, int) { return 0; }
