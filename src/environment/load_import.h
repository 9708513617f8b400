// Load import from the environment's export into the active grid of the load pages: the
// internal-force selection of a frame analysis for the cuts that describe the joint, turned
// into the joint's plane frame. The load pages reach it through the service the frame
// registers (Load_Page_Services.import_from_export).
#pragma once

// Imports into the active grid; 1 when combinations were read.
int Import_Loads_From_Export(void);

// Text callbacks of the import's boxes; parameters as the import passes them.
int Draw_Export_Import_Help(int area, int x, int *y, void *parameters);
int Draw_Joint_Geometry_Warning(int area, int x, int *y, void *parameters);
int Draw_Space_Frame_Import_Note(int area, int x, int *y, void *parameters);
