// Hand-over of a profile to the section engine: the engine grade of the profile's steel
// (a user grade "frei" for the user's own values), the process's one section shape filled
// from the profile, the member check's section built from it, and the extreme stresses of
// a profile under given internal forces.
#pragma once
#include <cstdint>

struct Profile_Record;
struct Section_Shape;
struct Steel_Material;

int Get_Profile_Grade_Id(const Steel_Material *material);
// The hand-over shape, or null when the profile cannot be handed over. Variants 2 and 3
// hand a flat bar over as a closed rectangle of two walls.
Section_Shape *Set_Section_Engine_Profile(const Profile_Record *rec, int variant);
// The same hand-over once more, without deriving the shape and its section key anew: when rec
// is the profile handed over last (every value the same to the bit, the same variant), whose
// section the engine still holds unchanged (Section_Cache_Generation), it does what the full
// hand-over would do then and gives its shape. Null, with nothing done, when that cannot be
// shown (the caller hands over in full). Only while the catalogue stays, as in one run of the
// joint checks.
// known_stamp: a stamp of Handed_Over_Profile_Is under which rec's bytes were shown to be those
// handed over; while no hand-over has come since, rec's bytes need not be compared again.
// 0 (no stamp, or a stale one): they are compared.
Section_Shape *Repeat_Section_Engine_Profile(const Profile_Record *rec, int variant,
                                             uint64_t known_stamp = 0);
// Whether rec holds, byte for byte, the profile handed over last (none NaN); then *stamp is
// that hand-over's stamp (never 0), which the next hand-over changes.
bool Handed_Over_Profile_Is(const Profile_Record *rec, uint64_t *stamp);
// Every value of the two profiles the same to the bit (none NaN), names, kinds and flags equal.
bool Same_Profile_Bits(const Profile_Record *a, const Profile_Record *b);
// The same, quicker, for a profile a known to hold no NaN (Same_Profile_Bits(a, a)): every byte
// equal. A difference in padding only answers false.
bool Same_Profile_Bytes(const Profile_Record *a, bool a_without_nan, const Profile_Record *b);
// The member check's section built from a shape's check-section description at x (0 start,
// 1 end of a tapered shape) or from a description given (profile/section_shape.h), shifted
// by offset (dy, dz in cm, angle in rad) or not; mode: the section kind of the check tables.
// An imported section is read from the exchange file. 1 when built.
int Build_Check_Section_From_Shape(const Section_Shape *shape, double x, const double *offset,
                                   int mode);
int Build_Check_Section_From_Description(const double *offset, const int32_t *key,
                                         const float *slots, const char *name, int mode);
// 0, or 1 when the hand-over fails; out1..out4: largest and smallest normal stress, largest
// shear stress (each × 10) and the first stress of the stress-point table.
int Calc_Profile_Engine_Values(const Profile_Record *rec, double f1, double f2, double f3,
                               double f4, double f5, double f6, double f7, double f8, double *out1,
                               double *out2, double *out3, double *out4);

// Back to the state of a fresh process: the shape uninitialised, no user grade registered. Test
// fixtures call it.
void Reset_Profile_Handover(void);
