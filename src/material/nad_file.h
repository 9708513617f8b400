// National-annex files: the container of a set ("NAD/Version 1", the header with
// number, «name» and variant, one section per Eurocode), the loading and saving
// of a set, the forward section search of the block readers, and the one-time
// conversion of the old list of user sets into numbered files.
#pragma once
#include <cstdio>

struct NAD_Record;

// Whole files.
int Write_NAD_File(FILE *file, const NAD_Record *record);
int Read_NAD_File(FILE *file, NAD_Record *record);
// Why the last Read_NAD_File refused a set (no version line, a header that cannot be read
// or whose name does not fit, a value not finite named with its line, a partial factor out
// of range named with its value); empty after a sound read. Three forms of one reason: for
// standard error, for a message box and for the output list (with the list's mark-up).
// open_error: the system's reason when the file could not be opened at all (then the texts
// name it), 0 when its content was refused.
struct NAD_Read_Failure_Texts {
    char english[200];
    char german[200];
    char list[240];
    int open_error;
};
const NAD_Read_Failure_Texts *Get_NAD_Read_Failure_Texts(void);
const char *Get_NAD_Read_Failure(void); // the English form

// Sets by file number (0: the built-in set of the local name in %DATA%/NAD). A set that
// cannot be opened (missing, a folder, a FIFO, no permission) or is damaged fills the
// failure texts; in both cases the record stays as it was. Get_NAD_Load_Path: the path of
// the last load.
int Load_NAD(int file_number, const char *local_name, NAD_Record *record);
const char *Get_NAD_Load_Path(void);
int Save_NAD(int file_number, const NAD_Record *record);
int Export_Active_NAD(const char *path_stem);

// Conversion of the old list into %DRAM%/NADS (once per user directory).
int Safeguard_Proper_Version(void);

// Searches forward for a line beginning with key, stopping at a line beginning
// with stop_key: 1 found (position after it, an integer after the key into out),
// 2 stop key reached, 0 end of file (both with the position restored).
int Find_Section_Line(FILE *file, const char *key, const char *stop_key, int *out);
