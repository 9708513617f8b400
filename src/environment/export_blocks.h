// Export blocks of the environment: section markers, the block header object naming the
// exporting program and object, the terminator object, parameter objects (a key of seven
// integers and a parameter list behind a "<YXP" line), result objects with their tables
// of result names, and the searches for a parameter object by type and ID.
#pragma once
#include <cstdint>
#include <cstdio>

#include "base/pointer_array.h"
#include "environment/export_objects.h"

// Section numbers.
enum {
    EXPORT_SECTION_HEADER = 1,
    EXPORT_SECTION_EINWNCHW = 2,
    EXPORT_SECTION_OBJECTS = 3,
    EXPORT_SECTION_PARAM = 4
};

// Fields of a parameter object's key (index into key[]); -1 means not set and, in a
// pattern, any value.
enum { PARAM_KEY_TYPE = 0, PARAM_KEY_ID = 2, PARAM_KEY_RESULT_KIND = 6, PARAM_KEY_FIELDS = 7 };

struct Export_Param_Obj {
    int32_t key[PARAM_KEY_FIELDS];
    Export_Param_List params;
};

// One result name: its position in the table is the index of its value among the
// result object's doubles.
struct Result_Name_Entry {
    const char *name;
    const char *unit;
    int id;
};

struct Result_Name_Table {
    int columns; // 2
    int count;   // 13
    const Result_Name_Entry *entries;
};

// A parameter object carrying results; names, when set, replaces the table chosen by the
// result kind (key field 7).
struct Result_Obj {
    Export_Param_Obj base;
    int32_t reserved[3];
    const Result_Name_Table *names;
};

// The block as the searches see it: its parameter objects (Export_Param_Obj *).
struct Export_Block {
    Pointer_Array param_objects;
};

// Key of the searches: ID first, then type.
struct Export_Param_Key {
    int32_t id;
    int32_t type;
};

// Sections.
const char *Get_Export_Section_Marker(int number);
int Write_Export_Section_Marker(FILE *file, int number);
int Find_Export_Section_Marker(FILE *file, int number, int from_start);

// Block header and terminator.
Export_Object *Create_Export_Header_Object(void);
int Write_Export_Header_Object(FILE *file, const Export_Object *object);
Export_Object *Read_Export_Header_Object(FILE *file);
int Write_Export_Block_End(FILE *file, int id);

// Parameter objects.
int Init_Param_Obj(Export_Param_Obj *object);
int Resize_Param_Obj_List(Export_Param_Obj *object, int ints, int doubles, int strings);
int Free_Param_Obj_List(Export_Param_Obj *object);
int Get_Param_Obj_Int(const Export_Param_Obj *object, int index);
double Get_Param_Obj_Double(const Export_Param_Obj *object, int index);
const char *Get_Param_Obj_String(const Export_Param_Obj *object, int index);
int Get_Param_Obj_Key_Field(const int32_t *key, int number);
int Match_Param_Obj_Key(const int32_t *key, const int32_t *pattern);
int Write_Param_Obj_Marker(FILE *file);
int Write_Param_Obj_Key(FILE *file, const int32_t *key);
int Write_Param_Obj(FILE *file, const Export_Param_Obj *object);
int Find_Param_Obj_Marker(FILE *file, int from_start);
int Read_Param_Obj_Key(FILE *file, int32_t *key);
int Read_Param_Obj(FILE *file, const int32_t *pattern, Export_Param_Obj *object);

// Result objects.
Result_Obj *Create_Result_Obj(void);
int Init_Result_Obj(Result_Obj *object);
void Free_Result_Obj(Result_Obj *object);
const Result_Name_Table *Get_Result_Name_Table(int kind);
const Result_Name_Table *Get_Result_Obj_Name_Table(const Result_Obj *object);
int Find_Result_Name_Index(const Result_Name_Table *table, int id);
const Result_Name_Entry *Find_Result_Name_Entry(const Result_Name_Table *table, int id);
int Get_Result_Obj_Values(const Result_Obj *object, const int *ids, int count, double *values);
double Get_Result_Obj_Kmod(const Result_Obj *object);
int Get_Result_Obj_First_Int(const Result_Obj *object);

// Searches.
int Is_Param_Obj_Match(const void *object, const void *key);
Export_Param_Obj *Find_YRDExportParam_Obj(const Export_Param_Key *key, const Export_Block *block);
Export_Param_Obj *Find_Param_Obj_By_Type_And_ID(int type, int id, const Export_Block *block);

// Test support: the terminator object freed, as at program start.
void Reset_Export_Blocks(void);
