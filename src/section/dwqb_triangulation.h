// Net of nodes and triangles over the outline of every line of the thin-walled model; each
// node is a stress point, so that stresses and limit strains can be reported over the
// whole area of the section and not only at its stress points.
#pragma once
#include <cstdint>

struct Triangulation_Node {
    int32_t number; // index in the node array
    int32_t key;    // index of the line in the section definition
    int32_t line;   // the model's line number
    double y, z;    // cm
    double omega;
    double s, r; // along (-1 first end .. 1) and across the line
    double c_N, c_My, c_Mz, c_Vy, c_Vz, c_T, c_B, c_Tw;
};
struct Triangulation_Triangle {
    int32_t number, key, line;
    int32_t node[3];
};
struct DWQB_Triangulation {
    int32_t n_nodes, n_triangles;
    Triangulation_Node *nodes;
    Triangulation_Triangle *triangles;
    int32_t node_capacity, triangle_capacity;
};
struct Triangulation_Options {
    int32_t side_min, side_max;     // divisions of the long sides: 10, 20
    int32_t fillet_min, fillet_max; // divisions of the fillets: 1, 10
    int32_t level;                  // refinement level: 1
    int32_t flags;                  // 0x1 include lines of kind 1
};

// The stress-point options (p0 kind, y0, z0, angle kind, beta, p1 kind, y1, z1) go to every
// node. Null while the engine is off, a line or outline is missing, or memory runs out.
DWQB_Triangulation *Triangulate_DWQB_Outlines(int type, double d, double e, int f, double value,
                                              int kind, double g, double h,
                                              const Triangulation_Options *options);
void Free_DWQB_Triangulation(DWQB_Triangulation *t);

// Stress-point forces: N, M_y, M_z, V_y, V_z, T, B, T_w; out sigma, tau, sigma_v.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const Triangulation_Node *node,
                                                  const double *forces, double *out);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQB_Triangulation *t,
                                                         const double *forces, double *minima,
                                                         double *maxima);
int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_Stresses_MinMax(const DWQB_Triangulation *t, int key,
                                                        const double *forces, double *minima,
                                                        double *maxima);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQB_Triangulation *t, int line,
                                                            const double *forces, double *minima,
                                                            double *maxima);
int _Node_Has_Key(const Triangulation_Node *node, int value);
int _Node_Has_Line_Number(const Triangulation_Node *node, int value);
