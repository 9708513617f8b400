// Private helpers of the outline modules: the closed walls shared by the catalogue tubes and
// the welded tube. Not for use outside src/profile/.
#pragma once

struct Profile_Outline;

// Circular tube of outer diameter D and wall t: two half circles of the midline.
Profile_Outline *_Build_Circle_Outline(double D, double t);
// Elliptical tube h × b of wall t: four circular arcs meeting tangentially.
Profile_Outline *_Build_Oval_Outline(double h, double b, double t);
