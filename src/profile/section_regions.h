// Section regions: the connected pieces of a cross-section's material as closed loops
// (outer boundary and holes, edges straight or circular arcs), made from a profile outline
// by joining the outlines of its lines at the nodes, as the circle of a solid bar, or from
// loops a caller feeds point by point. One set per process; the output-list drawing and the
// solid export read it.
#pragma once
#include <cstdint>
#include <cstdio>

struct Profile_Outline;

struct Loop_Point {
    double y, z;
    double bulge; // signed sagitta of the edge to the next point, + to the left; 0 straight
    Loop_Point *prev, *next;
};

struct Section_Loop {
    int32_t point_count; // distinct points; the list repeats the first at its end
    double area;         // + outer boundary, - hole
    Loop_Point *first;
    Section_Loop *next_hole;
};

struct Section_Region {
    int32_t hole_count;
    double area;
    Section_Loop *outer; // its next_hole chain lists the holes
};

// Subdivision modes: 0 coarse, 1 fine, 2 arcs kept as bulges.
int Make_Section_Regions(const Profile_Outline *outline, int mode);
int Build_Outline_Side_Lists(const Profile_Outline *outline, int mode);
int Build_Section_Regions(const Profile_Outline *outline, int mode);
void Make_Circular_Bar_Region(double diameter, int mode);

int Begin_Section_Loops(int count, int mode);
int Next_Section_Loop(void);
Loop_Point *Add_Section_Loop_Point(double y, double z, double bulge);
void End_Section_Loop(int orientation);
int Finish_Section_Regions(void);

int Get_Section_Region_Count(void);
double Get_Section_Regions_Area(void);
int Get_Section_Region_Extents(double *y_min, double *y_max, double *z_min, double *z_max);
int Get_Region_Hole_Count(int region);
double Get_Region_Area(int region);
int Get_Region_Loop_Point_Count(int region, int loop);
int Get_Region_Loop_Point(int region, int loop, int point, double *y, double *z, double *bulge);
void Free_Section_Regions(void);
void Write_Section_Regions_Graphic(FILE *stream, double x0, double y0, double x1, double y1);
int Is_Point_In_Loop(const Loop_Point *first, double y, double z);

// The signed area of the loop from first (its closing point included), arc segments counted.
double Calc_Loop_Area(const Loop_Point *first);

// Back to the state of a fresh process: the set freed. Test fixtures call it.
void Reset_Section_Regions(void);
