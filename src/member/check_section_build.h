// The member check's check-section builder: the section of a request (catalogue profile,
// parametrised shape, solid bar, user section of the cross-section program or a section
// given by values) built on the thin-walled engine or as a small table of points, centred,
// turned and placed, and its stress points and parts filled into the check tables. A key
// of the request is kept: the same request again costs nothing.
#pragma once
#include <cstdint>
#include <cstdio>

struct Profile_Outline;

enum { CHECK_KEY_WORDS = 7, CHECK_SLOT_COUNT = 28, CHECK_NAME_SIZE = 40 };
// Words of the request (key record): grade, catalogue count (the look-up's table record)
// and section type code; the builder's value k is slot 20 + k of the values.
enum { CHECK_KEY_GRADE = 1, CHECK_KEY_COUNT = 3, CHECK_KEY_TYPE = 5, CHECK_VALUE_FIRST = 20 };

// Option word of the builder: 0x1E at start (catalogue values taken over for principal
// values 0x2, torsion 0x4, warping 0x8, plastic moduli 0x10; the same shifted by 12 for
// the closed forms of parametrised shapes).
extern int32_t Check_Section_Value_Options;

// placement: dy, dz (cm), angle (rad) or null; request: seven words; name: first character
// '-' turned by 90 degrees, the name from its fifth character; values: slots (value k at
// 20 + k); kind: section kind of the tables; section_file: user sections (type 99);
// messages: one line per input error. Below 1 on success.
int Build_Check_Section(const double *placement, const int32_t *request, const char *name,
                        const float *values, int kind, FILE *section_file, FILE *messages);
int Prepare_Check_Section(const int32_t *request, const char *name, const float *values,
                          int kind, FILE *section_file, FILE *messages);
// Dimensions of a parametrised type into key_dims (from values, value k at index k), and
// its model name into key_name; the number taken.
int Set_Parametric_Section_Dims(int type, float *key_dims, const float *values, char *key_name);
// Model of a catalogue outline by its family letter ('D', 'L', 'R', 'T', 'U', 'Z'), shifted
// by (-dim1, -dim0); 1 when made, 0 when the outline does not fit the letter's table.
int Build_Check_Outline_Model(const Profile_Outline *outline, int letter, const float *dims);

// While on, the inputs of the last request whose key the builder found stored (or stored) are
// kept: the same inputs again, with the engine's section unchanged, skip forming the key. They
// are forgotten when the epoch changes; the catalogue must not change within one epoch.
void Keep_Check_Section_Keys(int on, unsigned epoch);
// Back to the state of a fresh process (options 0x1E); tests call it.
void Reset_Check_Section_Build(void);
