// Descriptions of a host's member check: material (long and short), cross-section with its
// values, proof method with its parameters, and the headline of the elastic proof. They
// complement the numbers of the member check and go to a description stream the host sets.
//
// The host hands its member's section over through the section-check hook
// (member/check_data.h) as a member shape, its values record and a name record; the writers
// take the key record at mid-length from the shape (profile/section_shape.h,
// Get_Section_At_Position), as the section check at a joint cut does, and read the type
// code, catalogue count and grade from it.
//
// Stored check bits of the elastic headline: this system stores the elastic-check options of
// a section in the option words of its values record, each a single-precision number whose
// upper 16 bits hold the value for Eurocode checks and whose lower 16 bits hold the one for
// other codes (DIN 18800). The headline therefore takes the stress-proof word and the limit
// word, the upper halves for the Eurocode kinds 211 to 214 and the lower halves for every
// other kind, and turns them into check bits as the check mask does: stress-proof values 1, 2
// and 4 give 0x4 (sigma), 0x8 (tau) and 0x10 (von Mises); a limit of local plastification
// (limit values 1, 2, 4, DIN El. 747, 749, 750) asks for all three (0x31C).
#pragma once
#include <cstdint>
#include <cstdio>

struct Section_Shape;
struct Section_Check_Values;
struct Check_Name_Record;
struct Member_Check_Data;

// Process-wide streams of the writers, all null at start: the description stream, the
// section file of user sections and the builder's message stream.
void Set_Check_Description_Stream(FILE *stream);
FILE *Get_Check_Description_Stream(void);
void Set_Check_Description_Section_File(FILE *file);
void Set_Check_Description_Messages(FILE *messages);

// Each returns the count of the last print (0 when nothing was written).
// The section description returns the builder's failure value (> 0) when the section cannot
// be built.
int Write_Check_Section_Description(const int32_t *selector, void *host, const Section_Shape *shape,
                                    const Section_Check_Values *values,
                                    const Check_Name_Record *name, int spatial);
int Write_Check_Material(const int32_t *selector, void *host, int spatial);
int Write_Check_Material_Short(const int32_t *selector, void *host);
int Write_Check_Method(void *host, const Member_Check_Data *check, double unused_1, double unused_2,
                       double unused_3, int spatial);
// The check object must be given (0 otherwise, nothing written).
int Write_Elastic_Check_Headline(void *host, const Member_Check_Data *check);

// The check bits of the elastic headline from a values record (see the header comment).
int Get_Stored_Elastic_Check_Bits(const Section_Check_Values *values, int eurocode);

// Back to a fresh process (no streams); tests call it.
void Reset_Check_Descriptions(void);
