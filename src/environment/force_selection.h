// Internal-force selection: runs the environment's selection tool on a member of another
// component (chosen by the component selection, unpacked from its archive when needed) and
// reads the selected result rows, and in the multi-section form the member objects, into the
// one selection of the process, which the load import then reads row by row.
#pragma once
#include <cstdio>

struct Component_Selection;
struct Export_Object;

enum {
    FORCE_SELECTION_MAX_SECTIONS = 10,
    FORCE_SELECTION_MAX_ROWS = 10000,
    FORCE_SELECTION_MAX_VALUES = 60
};

// One selected result row; owns its texts and values (null until read).
struct Force_Selection_Row {
    int number;
    float factor;
    float *values; // values per row of the selection
    char *name;
    char *comment;
    char *info[5];
};

struct Force_Selection_State {
    int section_count;                   // of the last multi-section answer
    Component_Selection *last_component; // survives every import
    Force_Selection_Row *rows;
    int valid;
    int values_per_row;
    int row_count;
    Export_Object *members[FORCE_SELECTION_MAX_SECTIONS];
    int section_rows[FORCE_SELECTION_MAX_SECTIONS];
};

// Answer file of the tool in TEMP, and the export file unpacked from an archive.
extern const char *const Force_Answer_File;
extern const char *const Unpacked_Export_File;

// 1 when EXEC is set and the tool's program file may be run.
int Has_Force_Selection_Tool(void);

// Single-section form: p1 to p4 go to the tool unchanged. The row count when an answer was
// read completely, else 0.
int Import_BeamCutResults(Component_Selection *selection, int p1, int p2, int p3, int p4);
// Multi-section form for n sections (at most 10) named by sections; the total row count.
int Import_BeamCutMultiResults0(Component_Selection *selection, int p1, int p2, int p3, int p4,
                                int n, const char *const *sections);
int Import_BeamCutResults_Prompted(int p1, int p2, int p3, int p4);
int Import_BeamCutMultiResults_Prompted(int p1, int p2, int p3, int p4, int n,
                                        const char *const *sections);

// Readers of the answer files (the tool's part of the imports), for the open answer; 1 when
// the selection became valid.
int Read_Single_Section_Answer(FILE *file);
int Read_Multi_Section_Answer(FILE *file, int n);

// Readers of the selection: 0, 0.0 or null when it is not valid or the index is out of range.
int Get_Selected_Result_Values(int row, float *values);
int Get_Selected_Result_Number(int row);
float Get_Selected_Result_Factor(int row);
const char *Get_Selected_Result_Name(int row);
const char *Get_Selected_Result_Comment(int row);
const char *Get_Selected_Result_Info(int row);
const char *Get_Selected_Result_Info2(int row);
const char *Get_Selected_Result_Info3(int row);
const char *Get_Selected_Result_Info4(int row);
const char *Get_Selected_Result_Info5(int row);
Export_Object *Get_Selected_Member_Object(int section);
int Get_Selected_Section_Row_Count(int section);
int Get_Selected_Values_Per_Row(void);
// Path stem of the last component; null without one or for an empty stem.
const char *Get_Last_Component_Path(void);

// Frees the rows; then also the member objects, and the counts become 0.
void Free_Selected_Results(void);
void Free_Selected_Members(void);

// The selection as at program start (everything freed, no last component).
void Reset_Force_Selection(void);
