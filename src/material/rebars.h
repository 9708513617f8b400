// Reinforcing bars: the standard bar diameters, the number of bars or their spacing
// for a required steel area, the area of a set of bars, and bars on a line or on a
// circle. Lengths and diameters are in metres, areas in m² (per metre where a spacing
// is involved).
#pragma once

enum { BAR_DIAMETER_COUNT = 10 };

// Standard diameters 6 .. 32 mm in metres, ascending.
extern const double Bar_Diameters[BAR_DIAMETER_COUNT];

// Diameters.
double Get_Smaller_Bar_Diameter(double d);
double Calc_Bar_Axis_Distance(double cover, double stirrup_d, int bars_per_bundle, double bar_d);

// Counts and diameters for a required area.
int Calc_Bar_Count(double area, double d);
int Calc_Bundle_Count(double area, double d, int bars_per_bundle, double area_present);
int Find_Bar_Diameter_Index(double area, int n, int layers);
int Find_Bar_Count_And_Diameter(double area, int n, int first_index, int last_index, int layers,
                                int *count, int *index);

// Areas and spacings.
double Calc_Bar_Area(int n, double d);
double Calc_Bundle_Area(int bundles, int bars_per_bundle, double d);
double Calc_Bar_Spacing(double area_per_m, double d);
double Calc_Bar_Spacing_Rounded(double area_per_m, double d);

// Bars on a line or a circle.
int Calc_Bars_On_Length(double length, double spacing);
int Calc_Bar_Spaces(double width, double cover, double clear_spacing, double d);
double Calc_Spacing_On_Circle(int n, double radius);
double Calc_Spacing_On_Length(int n, double length);
int Calc_Bars_On_Circle(double spacing, double radius);
