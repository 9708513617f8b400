// Steel plate record: a plate of a joint (end plate, stiffener, web, backing or
// cover plate, fastener plate) with its material, thickness, breadth and length.
// The material is prepared for the plate's own thickness; the text form is part of
// the joint record's.
#pragma once
#include <cstdio>

#include "material/steel_material.h"

enum { STEEL_PLATE_VERSION = 0 };

// Check flags of Prepare_Steel_Plate; the same bits choose what Print_Steel_Plate prints.
enum {
    PLATE_CHECK_MATERIAL = 0x01, // report the material checks
    PLATE_CHECK_LENGTH = 0x10,   // l >= 1 mm
    PLATE_CHECK_BREADTH = 0x20,  // b >= 1 mm
    PLATE_CHECK_THICKNESS = 0x40 // t >= 1 mm
};

struct Steel_Plate {
    Steel_Material material; // the plate's material
    double t;                // thickness, mm
    double b;                // breadth, mm
    double l;                // length, mm
};

// Init, copy, compare (1 when equal within 0.01).
void Init_Steel_Plate(Steel_Plate *p);
void Copy_Steel_Plate(const Steel_Plate *src, Steel_Plate *dst);
int Compare_Steel_Plate(const Steel_Plate *a, const Steel_Plate *b);

// Check the dimensions chosen by flags and prepare the material for t; 1 when a
// reported check failed or a reported correction was made.
int Prepare_Steel_Plate(Steel_Plate *p, FILE *list, int show_messages, unsigned flags,
                        const char *prefix);
int Limit_Plate_Thickness(Steel_Plate *p, const char *prefix, int show_messages);

// Text form: 0 on success.
int Write_Steel_Plate(FILE *f, const Steel_Plate *p);
int Read_Steel_Plate(FILE *f, Steel_Plate *p);
