// Joint preview: the live picture of the joint on the connection page, drawn in window pixels
// from a Joint_Geometry: the profile check that refuses a picture, the extents of the model,
// its fit into the page's box and the background; the process-wide preview state.
#pragma once

struct Joint_Geometry;

enum { PREVIEW_POINT_COUNT = 12, PREVIEW_TEXT_SIZE = 64 };

// Process-wide preview state.
extern int Preview_Owner_Flag;     // 0 the connection page (elevations and end views)
extern int Preview_Side_Selection; // two-sided joints: 0 side 0, 1 side 1, 2 both; -1 at start
extern int Preview_Mirrored_Flag;  // the typified connection's mirrored flag
extern int Preview_Colours_Ready;  // the screen colours were computed by the preview
extern int Preview_Points_X[PREVIEW_POINT_COUNT], Preview_Points_Y[PREVIEW_POINT_COUNT];
extern char Preview_Text_Buffer[PREVIEW_TEXT_SIZE];

// Computes the screen colours the first time; stores owner and side selection. Returns the
// side selection.
int Prepare_Joint_Preview(int owner, int side_selection);
// Draws the preview into the box (x1, y1)-(x2, y2); scale in pixels per mm, below 0.001 fitted.
// The height of the box after fitting (with a label row where one is added), or 0 when the
// picture is refused or the model is too small, not finite or the box has no room.
int Draw_Joint_Preview(int x1, int y1, int x2, int y2, double scale, Joint_Geometry *geometry);
// Draw_Joint_Preview fitted (scale 0) and clipped to the frame it draws, for a picture with
// fields beside it: a dimension typed wrong that the model's extents leave out would draw past
// the frame over them. Draw_Joint_Preview itself keeps its caller's clip: a cover-plate
// splice draws its plates' plan views below the frame.
int Draw_Joint_Preview_In_Frame(int x1, int y1, int x2, int y2, Joint_Geometry *geometry);

// Test support: the state as at program start.
void Reset_Joint_Preview(void);
