// List text of the plastic limit state by strain iteration: zero line and twist of the limit
// strains, the extreme limit strains and stresses of the section and of every line on the
// nodes of the outline triangulation, the load factors and the utilisation.
#pragma once
#include <cstdio>

#include "section/dwqb_triangulation.h"
#include "section/plo.h"

struct Mask_Group;

// Limit strain (per mille) and (sigma, tau, sigma_v) in kN/cm2 at a node; 0 (outputs zero)
// when an input is missing or the evaluation fails.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(
    const Triangulation_Node *node, Cross_Section_Mask *mask, const Mask_Group *group,
    const PLO_Result *result, const PLO_Line_Result_List *lines, double *strain, double *triple);
int Calc_DWQB_Node_PLO_Result(const Triangulation_Node *node, const PLO_Result *result,
                              const PLO_Line_Result_List *lines, double *strain, double *triple);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation *t,
                                                           const PLO_Result *result,
                                                           const PLO_Line_Result_List *lines,
                                                           double *eps_min, double *eps_max,
                                                           double *minima, double *maxima);
int Calc_DWQB_OUTLINE_TRIANGULATION_KEY_PLO_Result_MinMax(const DWQB_Triangulation *t, int key,
                                                          const PLO_Result *result,
                                                          const PLO_Line_Result_List *lines,
                                                          double *eps_min, double *eps_max,
                                                          double *minima, double *maxima);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation *t, int line,
                                                              const PLO_Result *result,
                                                              const PLO_Line_Result_List *lines,
                                                              double *eps_min, double *eps_max,
                                                              double *minima, double *maxima);

// 0 without a file or a result, else 1.
int Write_DWQB_PLO_Result(FILE *file, int unused, const char *prefix, const PLO_Forces *forces,
                          const PLO_Result *result, const PLO_Line_Result_List *lines);
