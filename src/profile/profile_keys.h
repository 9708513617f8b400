// Profile key table: a catalogue profile registered once by name and afterwards known
// by a small integer key, with its family code and the 35 values of its look-up; plus
// counted forms of the operations for callers that pass names as characters with a
// length and take every result through an address.
#pragma once

enum { PROFILE_KEY_BASE = 131072, PROFILE_KEY_NAME_SIZE = 36 };

// Registration and queries; a key is 0 when there is none.
int Register_Profile_Key(const char *name);
int Get_Profile_Key_By_Name(const char *name, float *values, int count, int *family);
int Get_Profile_Key_Entry(int key, char *name, int name_size, float *values, int count,
                          int *family);

// Counted forms: the result goes through the first argument.
void Lookup_Profile_Values_Counted(int *result, float *values, const char *characters,
                                   const int *length);
void Register_Profile_Key_Counted(int *result, const char *characters, const int *length);
void Get_Profile_Key_By_Name_Counted(int *result, float *values, const int *count, int *family,
                                     const char *characters, const int *length);
void Get_Profile_Key_Entry_Counted(int *result, const int *key, float *values, const int *count,
                                   int *family, char *name_field, const int *field_length);

// Back to a fresh process: the table empty and its storage freed. Test fixtures call it.
void Reset_Profile_Key_Table(void);
