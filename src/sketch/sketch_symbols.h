// Sketch symbols: fillet-weld marks with their throat label, radius labels, and bolts seen
// along their axis or from the side through the clamped plates (also at any angle), drawn
// with the sketch primitives in palette slots. Model values of the open graphic block.
#pragma once

// Weld marks; type 0..3 chooses the leader's quadrant (+x-y, -x-y, -x+y, +x+y), s the size
// (unit 0.1 s). Pen < 0: the label alone. Nothing for a throat below 0.001.
void Draw_Fillet_Weld_Section(double x, double y, double a, int type, double s, int fill_slot,
                              int pen, int colour_slot);
void Draw_Double_Fillet_Weld_Section(double x, double y, double a, int type, double s,
                                     int fill_slot, int pen, int colour_slot);
// The label "r<r>" where a weld mark's leader would end; fill slot and pen are not used.
void Draw_Radius_Mark(double x, double y, double r, int type, double s, int fill_slot, int pen,
                      int colour_slot);

// A bolt seen along its axis: washer circle, hexagon and dashed shank circle, each drawn
// only when its radius exceeds 0.1.
void Draw_Bolt_Symbol(double x, double y, double shank_radius, double hexagon_radius,
                      double washer_radius, int fill_slot, int fill_pattern, int outline_slot,
                      int pen);
void Draw_Bolt_Symbol_Outline(double x, double y, double inner_radius, double hexagon_radius,
                              double outer_radius, int pen, int outline_slot);

// A bolt from the side: (x1, y1) and (x2, y2) on the faces of the clamped plates; e half
// the shank width, f half the width of head and nut, g head and h nut height, l and m the
// washers under head and nut, o half the washer width. Orientation 0 and 2 along x (head
// on +x, or on -x), 1 and 3 along y (head on -y, or on +y). Style switch < 0: everything in
// the fill slot; else black outlines and brown washers.
void Draw_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double f, double g,
                         double h, double l, double m, double o, int orientation, int fill_slot,
                         int fill_pattern, int style);
void Draw_Hexagon_Side_View(int orientation, double x, double y, double height, double chamfer_1,
                            double chamfer_2, double width, int fill_slot, int fill_pattern,
                            int style);
void Draw_Bolt_Shank_Side(int orientation, double x, double y, double width, double length,
                          int fill_slot, int fill_pattern, int style);
// The side view for a bolt axis at any angle (radians) about (x, y), the point of the axis
// on the head-side plate face; p the clamped thickness, the bolt's axis along -x at angle 0.
void Draw_Bolt_Side_View_Rotated(double x, double y, double p, double e, double f, double g,
                                 double h, double l, double m, double o, double angle,
                                 int fill_slot, int fill_pattern, int style);
// A slotted hole: half circles of radius a centred b apart, turned by the angle (degrees).
void Draw_Sketch_Slot(double x, double y, double a, double b, double angle, int fill_slot,
                      int fill_pattern, int pen, int outline_slot);
