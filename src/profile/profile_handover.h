// Hand-over of a profile to the section engine: the engine grade of the profile's steel
// (a user grade "frei" for the user's own values), the process's one section shape filled
// from the profile, the member check's section built from it, and the extreme stresses of
// a profile under given internal forces.
#pragma once

struct Profile_Record;
struct Section_Shape;
struct Steel_Material;

int Get_Profile_Grade_Id(const Steel_Material *material);
// The hand-over shape, or null when the profile cannot be handed over. Variants 2 and 3
// hand a flat bar over as a closed rectangle of two walls.
Section_Shape *Set_Section_Engine_Profile(const Profile_Record *rec, int variant);
// 0, or 1 when the hand-over fails; out1..out4: largest and smallest normal stress, largest
// shear stress (each × 10) and the first stress of the stress-point table.
int Calc_Profile_Engine_Values(const Profile_Record *rec, double f1, double f2, double f3,
                               double f4, double f5, double f6, double f7, double f8, double *out1,
                               double *out2, double *out3, double *out4);

// Back to the state of a fresh process: the shape uninitialised, no user grade registered. Test
// fixtures call it.
void Reset_Profile_Handover(void);
