// Bolted connection sketch: a section along the force through one row of two fasteners of a
// single bolted, riveted or pinned connection with the connected plates, and for a pin with
// eye bars the section A-A through the eye bar, in a graphic block of its own. Model mm.
#pragma once
#include <cstdio>

#include "fastener/bolted_connection.h"

// scale 1:n; below 0.001 chosen to fit. Nothing at all when the input check fails.
void Draw_Bolt_Connection_Sketch(const Bolted_Connection *connection, FILE *list, double scale);
