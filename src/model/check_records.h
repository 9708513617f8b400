// Check records of the section engine's plastic checks as the member check keeps them:
// the packed profile key and the block behind it, and the grade key of a material.
#pragma once
#include <cstdint>

// Partial-internal-forces check of a profile.
struct TSV_Check_Record {
    float p[8];     // parametric dimensions p0..p7
    int32_t key;    // 0 no model; kind | tag << 4 | 0x1000000
    float dims[16]; // y0 z0 yo zo yw zw yu zu bo to hs ts bu tu alpha_pl_y alpha_pl_z
};

// Settings of the plastic limit state by strain iteration.
struct PLO_Check_Settings {
    float on;        // 1 when the check applies
    float second;    // 1
    float tolerance; // 0.001
    float eps_limit; // limit strain, per mille: 150
    float hardening; // 0.001
    float target;    // target utilisation: 1.0
};
struct PLO_Check_Record {
    int32_t key;
    PLO_Check_Settings settings;
};

// Partial internal forces of line sections.
struct Line_TSV_Check_Record {
    int32_t key;
    float settings[2]; // both 1.0 once the check applies
};

// Key accessors; the context is the caller's and is not read; the record must be given.
void Set_TSV_Profile_Key(const void *context, TSV_Check_Record *record, int32_t key);
int32_t Get_TSV_Profile_Key(const void *context, const TSV_Check_Record *record);
float *Get_TSV_Profile_Dims(const void *context, TSV_Check_Record *record);
void Set_PLO_Profile_Key(const void *context, PLO_Check_Record *record, int32_t key);
int32_t Get_PLO_Profile_Key(const void *context, const PLO_Check_Record *record);
PLO_Check_Settings *Get_PLO_Profile_Dims(const void *context, PLO_Check_Record *record);
void Set_Line_TSV_Profile_Key(const void *context, Line_TSV_Check_Record *record, int32_t key);
int32_t Get_Line_TSV_Profile_Key(const void *context, const Line_TSV_Check_Record *record);
float *Get_Line_TSV_Profile_Dims(const void *context, Line_TSV_Check_Record *record);

// Material record of a member: kind 1 Eurocode steel, 2 aluminium.
struct Member_Material_Record {
    int32_t kind;
};
// The grade id's low 16 bits, bit 16 set (Eurocode table) without a record or for kind 1.
int Make_Grade_Key(const Member_Material_Record *material, int grade_id);
