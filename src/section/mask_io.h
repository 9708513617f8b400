// Text form and listing of the cross-section mask. The text form holds the four
// element lists with their headers, references as internal numbers (always pointing
// backwards in the stream); the listing is a readable dump for diagnosis. Code page 850.
#pragma once

#include "section/mask.h"

#include <cstdio>

// Whole mask: 1 written / the new mask read (null on any failure).
int Write_Mask(FILE *stream, const Cross_Section_Mask *mask);
Cross_Section_Mask *Read_Mask(FILE *stream);
void Dump_Mask(FILE *stream, const Cross_Section_Mask *mask);

// Element headers: "tag number internal-number".
int Write_Element_Header(FILE *stream, const void *element);
// Reads a header of the expected type into element (references 0); 1 or 0.
int Read_Element_Header(FILE *stream, void *element, const Mask_Element_Type *type);
void Print_Element_Header(FILE *stream, const void *element);

// Elements: write 1 or 0.
int Write_Mask_Node(FILE *stream, const Mask_Node *node);
int Write_Mask_Edge(FILE *stream, const Mask_Edge *edge);
int Write_Stress_Strain_Line(FILE *stream, const Stress_Strain_Line *line);
int Write_Mask_Group(FILE *stream, const Mask_Group *group);
// Elements: read and add to the mask; null on failure. A node, or a line without
// link, read with a null mask is returned without being added.
Mask_Node *Read_Mask_Node(FILE *stream, Cross_Section_Mask *mask);
Mask_Edge *Read_Mask_Edge(FILE *stream, Cross_Section_Mask *mask);
Stress_Strain_Line *Read_Stress_Strain_Line(FILE *stream, Cross_Section_Mask *mask);
Mask_Group *Read_Mask_Group(FILE *stream, Cross_Section_Mask *mask);
// Elements: listing blocks.
void Print_Mask_Node(FILE *stream, const Mask_Node *node);
void Print_Mask_Edge(FILE *stream, const Mask_Edge *edge);
void Print_Stress_Strain_Line(FILE *stream, const Stress_Strain_Line *line);
void Print_Mask_Group(FILE *stream, const Mask_Group *group);
