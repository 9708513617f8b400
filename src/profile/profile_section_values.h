// Section values of a profile computed on the thin-walled section model (flat and round
// bars in closed form), the switch that makes that computation also give the plastic
// moduli, and the "Querschnittswerte" line of a member section with holes.
#pragma once
#include <cstdio>

struct Profile_Record;
struct Stiffener_Layout;
struct Plate_Holes;
struct Section_Stress_Point;
struct Member_Section_Record;

// Switch of the plastic moduli: process-wide, 0 at start. PLASTIC_MODULUS_Y_ONLY asks for
// W_pl,y alone (W_pl,z stays 0 but for the flat and round bars), with the same W_pl,y.
enum { PLASTIC_MODULUS_Y_ONLY = 2 };
void Set_Plastic_Moduli_Flag(int on);
int Get_Plastic_Moduli_Flag(void);

// Section values of a profile from its model with the plates' holes and stiffeners
// (layouts, holes: three each or null; mirror: angles only). Stress points in use get the id
// of the line they lie on; they must come with line id 0. 0 on success; non-zero when the
// model fails, its area is below 0.001 cm2, the plastic values fail, or a point in use lies
// on no line.
int Calc_Profile_Section_Values(Profile_Record *rec, const Stiffener_Layout *layouts,
                                const Plate_Holes *holes, int mirror, int n_points,
                                Section_Stress_Point *points);
// As above; a profile of kind 2 is left untouched and gives 0.
int Update_Profile_Section_Values(Profile_Record *rec, const Stiffener_Layout *layouts,
                                  const Plate_Holes *holes, int mirror, int n_points,
                                  Section_Stress_Point *points);
// The net section's values into the profile and their line (mode 1 on one line, other modes
// > 0 under a heading); 0 on success, Prepare_Profile's result, or 1.
int Write_Profile_Section_Values(Member_Section_Record *sec, Profile_Record *rec, FILE *out,
                                 int mode, int plastic);

// Memory of whole profiles' values (no layouts, holes, mirror or stress points): on, a profile
// computed before with the same model fields, plastic switch and engine switches gets the stored
// values without a new model (the engine keeps the section built last). For a stretch in which
// nobody reads the engine expecting the section of the profile just prepared, e.g. one run of
// the joint checks. Switched on it starts empty, switched on again while on it keeps what it
// holds (a caller may hold it over a longer stretch), switched off it empties. Off at start.
void Set_Profile_Values_Memory(int on);
// Profiles held by the memory (tests).
int Get_Profile_Values_Memory_Size(void);
// Tests only: 0 keeps the memory off whatever the runs ask for (no value may change), 1 as
// usual; either empties it. Reset_Profile_Section_Values allows it again.
void Allow_Profile_Values_Memory(int allowed);
// Profiles given their values from the memory since the last reset (tests).
unsigned Get_Profile_Values_Memory_Hits(void);

// Back to a fresh process: the switch and the memory off, the memory allowed, no hits. Test
// fixtures call it.
void Reset_Profile_Section_Values(void);
