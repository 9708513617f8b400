// Import of user cross-sections made in the family's cross-section program Q9-PROFA:
// the process's list of imported sections with their answer-file texts, the run of the
// program, the conversion file that keeps the list of a position, the export of a line
// section in the answer-file form, the access to the blocks of a section's text, and the
// section exchange file from which the member check reads the sections.
#pragma once
#include <cstdint>
#include <cstdio>

enum { IMPORT_NAME_LENGTH = 24, IMPORT_SETTING_MAX = 99 };

struct Imported_Section {
    int32_t kind;       // 1 thin-walled, 2 thick-walled, 0 empty
    int32_t length;     // text characters + 1; 0 without text
    int32_t references; // section shapes that use the section
    int32_t print_mark; // 1: printed by Print_Marked_Imports
    char name[IMPORT_NAME_LENGTH + 1];
    char *text; // the answer file's whole text, owned
    Imported_Section *prev, *next;
};

// Settings (at most 99 characters; a null text changes nothing).
void Set_Exchange_File_Name(const char *suffix);
void Set_Conversion_File_Extension(const char *extension);
void Set_Caller_Program_Name(const char *name);
void Set_Answer_File_Name(const char *name);

// File names of the position: the answer file, the conversion file (number -1 for none)
// and the exchange file. 0 and the name in out (at least 261 bytes); 1 when the name would
// be longer than 260 characters (out empty).
int Get_Answer_File_Path(char *out, int size);
int Get_Conversion_File_Path(char *out, int size, int number);
FILE *Open_Exchange_File(const char *mode);

// Records. New, duplicate and run append to the list; null when memory is exhausted.
Imported_Section *New_Imported_Section(void);
void Free_Imported_Section(Imported_Section *section);
Imported_Section *Duplicate_Imported_Section(const Imported_Section *section);
void Read_Imported_Section(Imported_Section *section);
Imported_Section *Run_Section_Program(int mode, Imported_Section *section);
Imported_Section *Merge_Imported_Section(Imported_Section *section);
void Purge_Imported_Sections(void);
// 0 when equal (kind, length, name and text), else 1.
int Compare_Imported_Sections(const Imported_Section *a, const Imported_Section *b);
int Rename_Imported_Section(Imported_Section *section, const char *name);

// Conversion file and the list of a position.
void Save_Conversion_File(int number);
void Load_Conversion_File(int number);
int Load_Imported_Sections(void);
int Save_Imported_Sections(void);

// Exports of a line section in the answer-file form; the new record, or null.
struct Export_Node_Record {
    int32_t id;
    double y, z;
};
struct Export_Line_Record {
    int32_t id, start, end, kind;
    double t_start, t_end, sagitta, angle_start, angle_end; // angles in degrees
    double r_left_start, r_right_start, r_left_end, r_right_end;
};
struct Export_Values_Record {
    int32_t count;
    double values[10];
};
struct Export_Line_Request {
    const char *name;
    int id;
    int node_count, line_count;
    int (*node)(int index, int *id, double *y, double *z, void *user);
    int (*line)(int index, int *id, int *start, int *end, double *t, void *user);
    void *user;
};
struct Export_Line_Request_Extended {
    const char *name;
    int id;
    int node_count, line_count;
    int (*node)(int index, Export_Node_Record *node, void *user);
    int (*line)(int index, Export_Line_Record *line, void *user);
    int (*values)(Export_Values_Record *values, void *user); // or null
    void *user;
};
struct Export_Section_Data {
    const char *name;
    int id;
    int node_count, line_count;
    const Export_Node_Record *nodes;
    const Export_Line_Record *lines;
    const Export_Values_Record *values; // or null
};
Imported_Section *Export_Line_Section(const Export_Line_Request *request);
Imported_Section *Export_Line_Section_Extended(const Export_Line_Request_Extended *request);
Imported_Section *Export_Section_Record(const Export_Section_Data *record);

// Accessors.
Imported_Section *Add_Imported_Section_Refs(Imported_Section *section, int delta);
int Get_Imported_Section_Kind(const Imported_Section *section);
const char *Get_Imported_Section_Name(const Imported_Section *section);
int Get_Imported_Section_Index(const Imported_Section *section);
Imported_Section *Get_Imported_Section(int position);
int Count_Imported_Sections(void);

// Text access. The cursor is one per process.
int Find_Imported_Section_Block(const Imported_Section *section, const char *word, int *count);
const char *Next_Imported_Section_Line(void);
int Get_Imported_Section_Value(const Imported_Section *section, const char *key, double *value);
// The line at text (up to its line break) into buffer of size bytes; 0 for no line.
int Copy_Import_Line(const char *text, char *buffer, int size);

// Exchange file: rewritten from the list; the closing result, or 1 when it cannot be made.
int Write_Exchange_File(void);

// Back to the state of a fresh process: the list freed (references ignored), the settings
// and the cursor as at start. Test fixtures call it.
void Reset_Section_Import(void);
