// Speed of the mask engine on an I-section (IPE 300 of EN 10365 as three rectangles, in m,
// bilinear S235): one limit state under (N, My, Mz) = (300 kN, 100 kNm, 10 kNm) and one
// resultant tangent. Counts the heap calls made by the searches: they must take none.
#include "section/mask_integrate.h"
#include "section/mask_laws.h"
#include "section/mask_limit.h"
#include "section/mask_state.h"
#include "bench/bench_timer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Every heap call of the process passes here.
static long Heap_Calls = 0;
// glibc's own entry points to its allocator. The replacements below forward to these, since
// calling malloc from within malloc would recurse without end.
extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
// Defined in the program itself, this takes the place of the C library's malloc, so library code
// that allocates, such as operator new, is counted too. free needs no counterpart: the blocks
// still come from glibc's allocator. The counter is a plain long, so counts are exact only while
// one thread allocates.
extern "C" void *malloc(size_t n) {
    Heap_Calls++;
    return __libc_malloc(n);
}
extern "C" void *calloc(size_t n, size_t s) {
    Heap_Calls++;
    return __libc_calloc(n, s);
}
// Counts one call even where the block grows in place or p is null.
extern "C" void *realloc(void *p, size_t n) {
    Heap_Calls++;
    return __libc_realloc(p, n);
}

namespace {

// IPE 300 (EN 10365:2017): h 300, b 150, tw 7.1, tf 10.7 mm.
const double H = 0.300, B = 0.150, TW = 0.0071, TF = 0.0107;

// Adds a b by h rectangle centred at (yc, zc) as an area of its own: four nodes, four edges and
// the group that ties them to the material line. Node and edge numbers restart at 0 for each
// rectangle, and touching rectangles share no nodes.
void Rectangle(Cross_Section_Mask *mask, Stress_Strain_Line *line, double yc, double zc, double b,
               double h, int number) {
    Mask_Group *g = New_Mask_Area(number, line);
    const double yz[4][2] = {{yc - b / 2, zc - h / 2},
                             {yc + b / 2, zc - h / 2},
                             {yc + b / 2, zc + h / 2},
                             {yc - b / 2, zc + h / 2}};
    Mask_Node *n[4];
    for (int i = 0; i < 4; i++) {
        n[i] = New_Mask_Node(i, yz[i][0], yz[i][1]);
        Add_Mask_Node(mask, n[i]);
    }
    for (int i = 0; i < 4; i++) {
        // The modulo closes the outline: edge 3 runs from node 3 back to node 0. The corners run
        // counterclockwise with y to the right and z up.
        Mask_Edge *e = New_Mask_Edge(i, n[i], n[(i + 1) % 4], 0);
        Add_Mask_Edge(mask, e);
        Add_Group_Edge(g, e);
    }
    Add_Mask_Group(mask, g);
}

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    Cross_Section_Mask *mask = New_Mask(1, 0);
    Stress_Strain_Parameters p;
    Make_Bilinear_Steel_Parameters(210000, 235, 0, 0, &p);
    Stress_Strain_Line *line = New_Stress_Strain_Line(1, 2, "S235", &p);
    Add_Mask_Material(mask, line);
    // The flange's centre lies at (0.300 - 0.0107) / 2 = 0.14465 m, so its outer face is at 0.150
    // m and its inner one at 0.1393 m, where the web of height 0.2786 m ends: the three areas
    // touch without overlapping.
    Rectangle(mask, line, 0, (H - TF) / 2, B, TF, 1);
    Rectangle(mask, line, 0, -(H - TF) / 2, B, TF, 2);
    Rectangle(mask, line, 0, 0, TW, H - 2 * TF, 3);

    const double F[4] = {300, 100, 10, 0};
    Mask_Limit_Result r = {};
    Calc_Mask_Limit_State(mask, F, 1., nullptr, &r, 0); // warm up, laws prepared

    const int limit_runs = 2000;
    // Read after the warm-up call, so that allocations of the set-up stay out of the difference.
    long heap = Heap_Calls;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < limit_runs; i++) {
        r = Mask_Limit_Result{};
        Calc_Mask_Limit_State(mask, F, 1., nullptr, &r, 0);
    }
    const double limit_us = Seconds_Since(start) / limit_runs * 1e6;
    bench::Measured(r.status == 0 && r.load_factor > 0.0, "Calc_Mask_Limit_State");
    const long limit_heap = Heap_Calls - heap;

    const Polar_Strain_Plane plane = {1.3, -0.5, 12., 0.};
    Stress_Resultants t;
    const int tangent_runs = 200000;
    heap = Heap_Calls;
    start = std::chrono::steady_clock::now();
    double sink = 0.;
    for (int i = 0; i < tangent_runs; i++) {
        Calc_Mask_Resultants_Tangent(mask, &plane, 1., &t);
        // Summing a result keeps the compiler from dropping the loop as unused work.
        sink += t.v[4];
    }
    const double tangent_us = Seconds_Since(start) / tangent_runs * 1e6;
    bench::Measured(sink != 0.0, "Calc_Mask_Resultants_Tangent");
    const long tangent_heap = Heap_Calls - heap;

    // The solver alone (through the equilibrium search) and the equilibrium plane.
    Equilibrium_Plane_Result e = {};
    const double G[4] = {300, 100, 10, 0};
    // A single call, counted but not timed.
    heap = Heap_Calls;
    Find_Mask_Equilibrium_Plane_Safe(mask, G, 1., nullptr, &e, 0);
    const long equilibrium_heap = Heap_Calls - heap;

    printf("IPE 300, S235, (N, My, Mz) = (300 kN, 100 kNm, 10 kNm)\n");
    printf("limit state: load factor %.4f, status %d, %d iterations\n", r.load_factor, r.status,
           r.iterations);
    // Written as !(x < target) so that a NaN time is marked as well.
    printf("Calc_Mask_Limit_State:        %8.2f us per call (target < 200 us)%s\n", limit_us,
           bench::Over_Mark(!(limit_us < 200)));
    printf("  its heap calls              %8ld (target 0)%s\n", limit_heap,
           bench::Over_Mark(limit_heap != 0));
    printf("Calc_Mask_Resultants_Tangent: %8.3f us per call (target < 2 us)%s\n", tangent_us,
           bench::Over_Mark(!(tangent_us < 2)));
    printf("  its heap calls              %8ld (target 0)%s\n", tangent_heap,
           bench::Over_Mark(tangent_heap != 0));
    printf("Find_Mask_Equilibrium_Plane_Safe: status %d, heap calls %ld (target 0)%s\n", e.status,
           equilibrium_heap, bench::Over_Mark(equilibrium_heap != 0));
    Delete_Mask(mask);
    return bench::Exit_Status(sink == 12345.);
}
