// Versioned data files: text files whose content grows from one program version
// to the next. The file starts with its data version, nested structures carry
// their own versions, and every value is read with the version from which files
// contain it, so that older files read with defaults and newer files are refused.
// One process-wide reader state and one writer state.
#pragma once
#include <cstdio>

enum { DATA_VERSION_DEPTH = 20, DATA_WORD_SIZE = 300 };

struct Versioned_Data_File {
    FILE *read_stream;                   // set by Read_Data_Version
    FILE *write_stream;                  // set by Write_Data_Version
    int depth;                           // 0 after Read_Data_Version, +1 per open structure
    double versions[DATA_VERSION_DEPTH]; // 0: the file's data version; k: structure k
};

// Reading: versions and structures (0 success, 1 no number, 2 newer than the program).
int Read_Data_Version(FILE *file, double program_version);
int Read_Structure_Version(double program_structure_version);
void End_Structure_Version(void);
double Get_Current_Data_Version(void);
void Set_Current_Data_Version(double version);

// Reading: values. Text destinations ('c', 's', 't') hold DATA_WORD_SIZE bytes;
// a longer word is a failed read.
int Read_Versioned_Value(void *destination, char type, double since, double default_value);
int Skip_Versioned_Value(char type, double since);
int Skip_Data_Value(char type);
int Read_Versioned_Text(char *destination, double since, const char *default_text);
int Read_Versioned_Long_Text(char **text, double since, const char *default_text);
int Read_Int_Value(void);
int Read_Versioned_Int(double since, double default_value);

// Streams and positions.
long Get_Data_File_Position(void);
void Set_Data_File_Position(long offset);
FILE *Get_Data_Read_File(void);
FILE *Get_Data_Write_File(void);

// Blanks of texts (byte 0x8C in the file).
int Decode_Text_Blanks(char *text);
int Encode_Text_Blanks(char *text);

// Writing (0 success, 1 failure).
int Write_Data_Version(FILE *file, double version);
int Write_Structure_Version(double version);
void End_Write_Structure(void);
int Write_Data_Comment(const char *text);
int Write_Typed_Value(const void *source, char type);
int Write_Placeholder_Value(char type);
int Write_Value_Line_End(void);
int Write_Long_Text(char **text);

// Test support: the reader and writer state as at program start.
void Reset_Versioned_File(void);
