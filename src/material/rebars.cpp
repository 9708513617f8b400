#include "material/rebars.h"

#include <cmath>

#include "base/numeric.h"

const double Bar_Diameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                  0.016, 0.020, 0.025, 0.028, 0.032};

static const double kQuarterPi = 0.785398163397448279;

// Area of one bar, m².
static double _One_Bar(double d) {
    return kQuarterPi * d * d;
}

double Get_Smaller_Bar_Diameter(double d) {
    for (int i = BAR_DIAMETER_COUNT - 1; i >= 0; i--)
        if (Bar_Diameters[i] < d)
            return Bar_Diameters[i];
    return -1.0;
}

double Calc_Bar_Axis_Distance(double cover, double stirrup_d, int bars_per_bundle, double bar_d) {
    if (bars_per_bundle >= 2)
        return cover + stirrup_d + bar_d;
    return cover + stirrup_d + bar_d / 2.0;
}

int Calc_Bar_Count(double area, double d) {
    return static_cast<int>(std::ceil(area / _One_Bar(d)));
}

int Calc_Bundle_Count(double area, double d, int bars_per_bundle, double area_present) {
    return static_cast<int>(
        std::ceil((area - area_present) / (_One_Bar(d) * std::abs(bars_per_bundle))));
}

int Find_Bar_Diameter_Index(double area, int n, int layers) {
    for (int i = 0; i < BAR_DIAMETER_COUNT; i++) {
        double bars = Round_To_Decimals(n * _One_Bar(Bar_Diameters[i]), 6);
        if (Round_To_Decimals(bars * layers - area, 6) >= 0.0)
            return i;
    }
    return -1;
}

// Tries n, n + 1, ... bars in each of the layers with the diameters from the
// first to the last index until the area is reached. The search is bounded: with
// no layer, an empty or invalid index range, or an area that is not a finite
// number it could never end. The count needed with the smallest diameter of the
// range is an upper bound of the search. Returns 1 when found (count and index
// stored), else 0 with count 0 and index -1.
int Find_Bar_Count_And_Diameter(double area, int n, int first_index, int last_index, int layers,
                                int *count, int *index) {
    if (count)
        *count = 0;
    if (index)
        *index = -1;
    if (layers <= 0 || first_index < 0 || last_index >= BAR_DIAMETER_COUNT ||
        first_index > last_index || !std::isfinite(area))
        return 0;
    double smallest = _One_Bar(Bar_Diameters[first_index]) * layers;
    double needed = area > 0.0 ? std::ceil(area / smallest) : 0.0;
    double last_n = std::fmax(static_cast<double>(n), needed) + 2.0;
    if (last_n > 1e9)
        return 0;
    for (long long bars = n; bars <= static_cast<long long>(last_n); bars++) {
        for (int i = first_index; i <= last_index; i++) {
            if (area <= layers * Round_To_Decimals(bars * _One_Bar(Bar_Diameters[i]), 6)) {
                if (count)
                    *count = static_cast<int>(bars);
                if (index)
                    *index = i;
                return 1;
            }
        }
    }
    return 0;
}

double Calc_Bar_Area(int n, double d) {
    return Round_To_Decimals(n * _One_Bar(d), 6);
}

double Calc_Bundle_Area(int bundles, int bars_per_bundle, double d) {
    double equivalent = d * std::sqrt(static_cast<double>(bars_per_bundle));
    double area = bundles * kQuarterPi * equivalent * equivalent;
    return area > 0.0 ? area : 0.0;
}

double Calc_Bar_Spacing(double area_per_m, double d) {
    if (std::fabs(area_per_m) < 1e-8)
        return 0.0;
    return Round_To_Decimals(_One_Bar(d) / area_per_m, 6);
}

// The spacing in cm is rounded down to a multiple of 0.5 cm; the half step counts
// from a remainder of 0.4999 cm so that 12.5 computed as 12.49999... stays 12.5.
double Calc_Bar_Spacing_Rounded(double area_per_m, double d) {
    if (std::fabs(area_per_m) < 1e-8)
        return 0.0;
    double cm = _One_Bar(d) / area_per_m * 100.0;
    double whole = std::floor(cm);
    if (cm - whole > 0.4999)
        whole += 0.5;
    return whole / 100.0;
}

int Calc_Bars_On_Length(double length, double spacing) {
    int n = static_cast<int>(length / spacing + 1.0);
    return n > 2 ? n : 2;
}

int Calc_Bar_Spaces(double width, double cover, double clear_spacing, double d) {
    double free_width = width - 2.0 * cover - d;
    if (d + clear_spacing > free_width)
        return 0;
    return static_cast<int>(free_width / (clear_spacing + d));
}

double Calc_Spacing_On_Circle(int n, double radius) {
    if (n < 1)
        return 1e100;
    return 2.0 * radius * std::sin(M_PI / n);
}

double Calc_Spacing_On_Length(int n, double length) {
    if (n < 2)
        return 1e100;
    return length / (n - 1);
}

int Calc_Bars_On_Circle(double spacing, double radius) {
    return static_cast<int>(M_PI / std::asin(spacing / (2.0 * radius)));
}
