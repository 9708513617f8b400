// Fastener pictures: one bolt, injection bolt, rivet or pin of a Fastener record, cut along
// its axis through the plates (side view) or seen from its head end (top view), with its
// size label and dimensions, into the open graphic block. The plates are the caller's.
#pragma once

#include "fastener/fastener.h"

// On (1, at start): thick outlines and the size label; off: thin outlines, no label.
extern int Fastener_Emphasis;
int Set_Fastener_Emphasis(int on);

// x the axis, y the joint plane: plate 1 (t1) below, a packing layer t3 and the outer plate
// t2 above; t2 <= 0.001: no nut side. t4: pins only. thread_in_plate1: bolts only.
void Draw_Fastener_Side_View(double s, double x, double y, const Fastener *fastener, double t1,
                             double t2, double t3, double t4, int thread_in_plate1);
void Draw_Fastener_Top_View(double s, double x, double y, const Fastener *fastener,
                            int with_dimensions);

// Test support: the switch as at program start.
void Reset_Fastener_Pictures(void);
