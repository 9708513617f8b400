// Weld pictures of the weld pages: one weld triangle with its throat, the seam of a fillet or
// butt weld at the foot of a plate, and the two connected plates (in line, or one standing on
// the other at an angle, with an optional packing plate), in window pixels.
#pragma once

// Weld triangle with its corner at (x, y) between a surface running towards side (-1 left,
// +1 right) and a face rising at face_angle (radians from +x, counter-clockwise on screen).
// Fillet weld (kind 0): legs of leg px outside the face; butt weld (kind 2): the groove of
// depth leg px cut into the plate behind the face. Other kinds draw nothing. With the
// dimension flag the throat is marked "a".
void Draw_Preview_Weld_Triangle(int x, int y, int leg, double face_angle, int side, int kind,
                                int full_penetration, int line_width, int dimension);

// The welds at the foot of a plate of thickness t_2 px standing at theta (degrees) on a
// surface at y, centred at x: sides 0 both, 1 left, 2 right. depth and leg in px; a butt weld
// without an opening angle is a square groove of depth px through the joint at x.
void Draw_Butt_Weld_Preview(int x, int y, int t_2, int depth, int leg, double theta, int sides,
                            int kind, int full_penetration, int line_width, int dimension);

// Plate 1 (t_1 px thick, l_1 px long) and plate 2 (t_2, l_2). In line: side by side with
// their bottoms at y, plate 1 left of x; the numbers n_1, n_2 at their centres, or with the
// dimension flag their thicknesses marked. Else plate 1 lies below y and plate 2 stands on
// it at theta degrees on a packing plate of t_p px (drawn when above 0).
void Draw_Weld_Preview(int x, int y, int t_1, int l_1, int t_2, int l_2, int t_p, int n_1,
                       int n_2, double theta, int line_width, int in_line, int dimension);
