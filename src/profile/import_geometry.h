// Geometry of imported sections: the nodes and plate lines of one thin-walled and the
// polygons (arc edges divided into chords) of one thick-walled imported section, kept
// ready for edge normals, plate corners and polygon corners. Coordinates in cm about the
// section's centroid.
#pragma once

struct Imported_Section;

// Line cache: the line count, 0 when the geometry cannot be read.
int Cache_Import_Geometry(const Imported_Section *section);
int Get_Import_Line_Sides(const Imported_Section *section, int line);
// out and the points and directions are {flag, y, z}.
int Get_Import_Line_Normal(const Imported_Section *section, int line, int side, void *reserved,
                           double *out);
int Get_Import_Line_Corner(const Imported_Section *section, int line, int corner, void *reserved,
                           int *found, double *point, double *direction);

// Polygon cache: the number of polygons, 0 when none or on failure.
int Build_Import_Polygons(const Imported_Section *section);
int Get_Import_Polygon_Size(const Imported_Section *section, int polygon);
int Get_Import_Polygon_Edge_Normal(const Imported_Section *section, int polygon, int edge,
                                   void *reserved, double *out);
// Vertex y, z of a cached polygon (for tests and drawings); 0 outside the range.
int Get_Import_Polygon_Vertex(const Imported_Section *section, int polygon, int vertex, double *y,
                              double *z);
int Get_Import_Polygon_Corner(const Imported_Section *section, int polygon, int corner,
                              void *reserved, int *turn, double *point, double *direction);

// Back to the state of a fresh process: both caches freed. Test fixtures call it.
void Reset_Import_Geometry(void);
