// Preview of a fastener in section through its clamped plates: bolt or injection bolt with
// washers, head and nut (hexagons or countersunk), a rivet with its round heads, or a pin,
// drawn with the GUI library's pixel calls beside the pages that edit a fastener.
#pragma once

struct Fastener;

// Side view of a hexagon head or nut: straight height c, top chamfer d, bottom chamfer e,
// width w, centred on x0 with its base at y0; filled and outlined in black.
void Draw_Preview_Hexagon_Side_View(int x0, int y0, int c, int d, int e, int w, int fill);

// The fastener at axis x. Pixel thicknesses of the clamped package: plate 1 above the
// reference y, the gap (a packing or backing plate) and plate 2 below it; offset is a further
// clearance below the gap (pins: the clearance between the eye bars, on both sides of plate
// 1). The fastener's own sizes (mm) are scaled by scale.
void Draw_Fastener_Preview(int x, int y, const Fastener *f, double scale, int t_1, int t_2,
                           int gap, int offset);
void Draw_Fastener_Preview_At(int x, int y, double scale, const Fastener *f, int t_1, int t_2,
                              int gap, int offset);
