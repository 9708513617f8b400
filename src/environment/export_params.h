// Export object headers and parameter lists: the two smallest pieces of the environment's
// export blocks. A header record opens every export object (type, ID, flags, name and an
// optional header comment); a parameter list carries an object's integers, doubles and
// strings. Operations return 1 for success and 0 for failure (the export-block rule).
#pragma once
#include <cstdint>
#include <cstdio>

// Object types the system uses; other values are carried through.
enum {
    EXPORT_TYPE_TERMINATOR = 1,
    EXPORT_TYPE_BLOCK_HEADER = 2,
    EXPORT_TYPE_MEMBER = 3,
    EXPORT_TYPE_FRAME = 4
};

// Opens every export object; the record owns name and comment.
struct Export_Object_Header {
    int32_t type;         // object type
    int32_t id;           // identifier within the type
    int32_t flags;        // carried through unchanged
    char *name;           // copy, or null
    char *header_comment; // a text block's text, or null
};

// Typed values of an object; a zeroed record is an empty list. An array is present exactly
// when its count is above 0; the list owns every string.
struct Export_Param_List {
    int32_t int_count;
    int32_t double_count;
    int32_t string_count;
    int32_t *ints;
    double *doubles;
    char **strings; // entries may be null
};

// Largest count a parameter list read from a file may declare.
constexpr int32_t EXPORT_PARAM_MAX_COUNT = 1000000;

// The process-wide empty string the getters hand out when there is no string to give.
extern const char Export_Empty_String[1];

// Header record.
int Init_Export_Object_Header(Export_Object_Header *header);
int Set_Export_Object_Header(Export_Object_Header *header, int type, int id, int flags,
                             const char *name);
void Free_Export_Object_Header(Export_Object_Header *header);
int Set_Export_Header_Comment(char *text, Export_Object_Header *header);
int Write_Export_Object_Header(FILE *file, const Export_Object_Header *header);
int Read_Export_Object_Header(FILE *file, Export_Object_Header *header);

// Parameter list: init, size, free.
int Init_Param_List(Export_Param_List *list);
int Resize_Param_List(Export_Param_List *list, int ints, int doubles, int strings);
void Free_Param_List(Export_Param_List *list);
void Clear_Param_List(Export_Param_List *list);
int Has_Param_Values(const Export_Param_List *list);
int Copy_Param_List(Export_Param_List *dst, const Export_Param_List *src);

// Parameter list: values.
int Get_Param_Int(const Export_Param_List *list, int index);
double Get_Param_Double(const Export_Param_List *list, int index);
const char *Get_Param_String(const Export_Param_List *list, int index);
int Get_Param_Arrays(const Export_Param_List *list, int *ints, const int *int_defaults, int n_ints,
                     double *doubles, const double *double_defaults, int n_doubles,
                     const char **strings, const char *const *string_defaults, int n_strings);
int Put_Param_Values(Export_Param_List *list, const int *ints, const int *int_source_map,
                     int n_ints, const int *int_target_map, const double *doubles,
                     const int *double_source_map, int n_doubles, const int *double_target_map,
                     const char *const *strings, const int *string_source_map, int n_strings,
                     const int *string_target_map);

// Parameter list: text form. Reading fails on a missing count, a short run of integers or
// doubles, or a file that ends before its count's strings; a string whose place holds no
// « is empty.
int Write_Param_List(FILE *file, const Export_Param_List *list);
int Read_Param_List(FILE *file, int wanted_ints, int wanted_doubles, int wanted_strings,
                    Export_Param_List *list, int take_file_counts);
