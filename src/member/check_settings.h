// Settings of the member cross-section check (section-building mode, kept results, symbol
// set, the EN 1999 constant), grade look-ups by grade key, the flexural buckling curve of a
// profile and the check mask: the proofs a check makes for a section and its options.
#pragma once
#include <cstdint>

struct Member_Material_Record;
struct Section_Check_Values;
struct Member_Check_Data;
struct Host_Member_Record;

enum { SECTION_BUILD_MODE_AUTO = 4096 };

int Set_Section_Build_Mode(int mode);
int Get_Section_Build_Mode(void);
int Resolve_Section_Build_Mode(int section_type, int spatial);
int Set_Keep_Check_Results(int flag);
int Get_Keep_Check_Results(void);
void **Get_Kept_Check_Results(void);
int Set_Check_Symbol_Flag(int value);
int Get_Check_Symbol_Flag(void);
double Set_Alu_Constant_C(double value);
double Get_Alu_Constant_C(void);

int Make_Grade_Key_From_Kind(int kind, int grade_id);
double Get_Grade_fy(const Member_Material_Record *material, int grade_key, double t);
double Get_Grade_E(const Member_Material_Record *material, int grade_key, double *G);
const char *Get_Grade_Name(const Member_Material_Record *material, int grade_key);

// Curve 0..4 (a0, a, b, c, d) of EN 1993-1-1 Table 6.2, or -1. t in mm.
int Select_Buckling_Curve(int turned, int grade_key, int family, double h_b, double t,
                          int catalogue_count);

// Design-code selector of a host's check object (member/check_data.h): the first integer
// (code 1 EN 1993, 2 for the kinds 26x, bit 16 when options apply, bits 17 and 18 from the
// option record), and both integers (the second 0x10000 for kind 214).
int Get_Check_Code_Selector(const Member_Check_Data *data);
int Get_Member_Check_Code_Selector(const Host_Member_Record *host);
void Get_Check_Code_Selector_Pair(const Member_Check_Data *data, int32_t pair[2]);
void Get_Member_Check_Code_Selector_Pair(const Host_Member_Record *host, int32_t pair[2]);

// Check mask of a section: selector (two integers, or null), request words, name record,
// values and the spatial flag.
int Get_Section_Check_Mask(const int32_t *selector, const int32_t *request, const char *name,
                           const Section_Check_Values *values, int spatial);

// While on, the family of the profile name asked last and the mask of the request asked last
// are kept and given again for the same inputs; a new epoch forgets them. The catalogue must
// not change within one epoch.
void Keep_Check_Mask_Memory(int on, unsigned epoch);
// Get_Profile_Family through that memory.
int Get_Check_Profile_Family(const char *name);

// Back to a fresh process; tests call it.
void Reset_Check_Settings(void);
