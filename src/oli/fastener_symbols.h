// Fastener symbols of fixed proportions: a head with washer cut lengthwise,
// a hexagon seen along the axis, a side view of the shank, and a position
// mark, some with a small flag. Drawn as one group of the open graphic block.
#pragma once

// type 0 to 7 (another type draws only the group); size Q, reference point
// (x, y) and the extra length E of the side views (types 4 and 5) are model
// lengths. The first argument has no effect.
void Draw_Fastener_Symbol(int unused, int type, double q, double x, double y, double e);
