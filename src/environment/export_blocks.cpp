// Export blocks: section markers, block header and terminator, parameter and result
// objects, searches.
//
// The order of the sections in a block is the writer's choice; a reader finds each
// section by its marker line. The terminator is one process-wide object made on first use
// whose ID is set anew for each block end.
#include "environment/export_blocks.h"

#include "base/memory.h"
#include "base/text_stream.h"
#include "platform/ruvowin.h"

namespace {

const char Param_Obj_Marker[] = "<YXP";

// Result names. Position = index among the result object's doubles. The bytes 0x89, 0xC1
// and 0xD3 are glyphs of the output-list font.
const Result_Name_Entry Member_Result_Entries[] = {
    {"ul", "mm", 0},    {"um", "mm", 1},   {"un", "mm", 2},       {"vl", "\x89", 3},
    {"vm", "\x89", 4},  {"vn", "\x89", 5}, {"N", "kN", 6},        {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8}, {"T", "kN/m", 9},  {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
const Result_Name_Entry Support_Result_Entries[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
const Result_Name_Table Member_Result_Names = {2, 13, Member_Result_Entries};
const Result_Name_Table Support_Result_Names = {2, 13, Support_Result_Entries};

// Block header: content version 1, three integers and six strings.
const int Header_Version = 1;
const int Header_Ints = 3;
const int Header_Strings = 6;

Export_Object *Terminator = nullptr;

// Sizes the header object's list to exactly its three integers and six strings.
int _Size_Header_List(Export_Object *object) {
    return Resize_Param_List(&object->params, Header_Ints, 0, Header_Strings);
}

} // namespace

// Sections.

const char *Get_Export_Section_Marker(int number) {
    switch (number) {
    case EXPORT_SECTION_HEADER:
        return "#YXP_HEADER";
    case EXPORT_SECTION_EINWNCHW:
        return "#YXP_EINWNCHW";
    case EXPORT_SECTION_OBJECTS:
        return "#YXP_OBJECTS";
    case EXPORT_SECTION_PARAM:
        return "#YXP_PARAM";
    default:
        return "#YXP_??????";
    }
}

int Write_Export_Section_Marker(FILE *file, int number) {
    if (!file)
        return 0;
    return fprintf(file, "\n%s\n", Get_Export_Section_Marker(number)) >= 0 ? 1 : 0;
}

// Positions the file on the line after the next marker line; non-zero when found.
int Find_Export_Section_Marker(FILE *file, int number, int from_start) {
    return Find_Marker_Line(file, Get_Export_Section_Marker(number), from_start);
}

// Block header and terminator.

// Type 2, ID 1, the program and object of the current object. A current-object text
// whose copy fails is left absent.
Export_Object *Create_Export_Header_Object(void) {
    Export_Object *object =
        Create_Export_Object(EXPORT_TYPE_BLOCK_HEADER, 1, 0, "YRDExportObject_Header", 0, nullptr);
    if (!object)
        return nullptr;
    if (!_Size_Header_List(object)) {
        Free_Export_Object(object);
        return nullptr;
    }
    object->params.ints[0] = Header_Version;
    object->params.ints[1] = CurOb_Application_Number();
    object->params.ints[2] = CurOb_Object_Id();
    const char *texts[Header_Strings] = {CurOb_Filername(),     CurOb_Basicname(),
                                         CurOb_Suffixname(),    CurOb_Programname(),
                                         CurOb_Programstring(), CurOb_Versionstring()};
    for (int i = 0; i < Header_Strings; i++)
        object->params.strings[i] =
            texts[i] ? Mem_Strdup(__FILE__, __LINE__, "export", texts[i]) : nullptr;
    return object;
}

// Writes the object given, or a fresh header object.
int Write_Export_Header_Object(FILE *file, const Export_Object *object) {
    if (!file)
        return 0;
    if (object)
        return Write_Export_Object(file, object);
    Export_Object *fresh = Create_Export_Header_Object();
    if (!fresh)
        return 0;
    int result = Write_Export_Object(file, fresh);
    Free_Export_Object(fresh);
    return result;
}

// An object of type 2 with its list sized to three integers and six strings; null for any
// other type or a failing read.
Export_Object *Read_Export_Header_Object(FILE *file) {
    Export_Object *object = Read_Export_Object(file);
    if (!object)
        return nullptr;
    if (object->header.type != EXPORT_TYPE_BLOCK_HEADER || !_Size_Header_List(object)) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

// The terminator with this ID. It is made on first use (a failure gives 0, and the next
// call tries again); the ID is set even without a file.
int Write_Export_Block_End(FILE *file, int id) {
    if (!Terminator) {
        Terminator = Create_Export_Object(EXPORT_TYPE_TERMINATOR, 0, -1, "End_Of_YRDExportBlock", 0,
                                          nullptr);
        if (!Terminator)
            return 0;
    }
    Terminator->header.id = id;
    if (!file)
        return 0;
    return Write_Export_Object(file, Terminator);
}

// Parameter objects.

int Init_Param_Obj(Export_Param_Obj *object) {
    if (!object)
        return 0;
    for (int32_t &field : object->key)
        field = -1;
    return Init_Param_List(&object->params);
}

int Resize_Param_Obj_List(Export_Param_Obj *object, int ints, int doubles, int strings) {
    return object ? Resize_Param_List(&object->params, ints, doubles, strings) : 0;
}

int Free_Param_Obj_List(Export_Param_Obj *object) {
    if (!object)
        return 0;
    Free_Param_List(&object->params);
    return 1;
}

int Get_Param_Obj_Int(const Export_Param_Obj *object, int index) {
    return object ? Get_Param_Int(&object->params, index) : 0;
}

double Get_Param_Obj_Double(const Export_Param_Obj *object, int index) {
    return object ? Get_Param_Double(&object->params, index) : 0.0;
}

const char *Get_Param_Obj_String(const Export_Param_Obj *object, int index) {
    return object ? Get_Param_String(&object->params, index) : Export_Empty_String;
}

// Key field number + 1 (number 0 to 6), else 0.
int Get_Param_Obj_Key_Field(const int32_t *key, int number) {
    if (!key || number < 0 || number >= PARAM_KEY_FIELDS)
        return 0;
    return key[number];
}

// 1 when every pattern field is -1 or equals the key's field.
int Match_Param_Obj_Key(const int32_t *key, const int32_t *pattern) {
    if (!key)
        return 0;
    if (!pattern)
        return 1;
    for (int i = 0; i < PARAM_KEY_FIELDS; i++)
        if (pattern[i] != -1 && pattern[i] != key[i])
            return 0;
    return 1;
}

int Write_Param_Obj_Marker(FILE *file) {
    if (!file)
        return 0;
    return fprintf(file, "\n%s\n", Param_Obj_Marker) > 0 ? 1 : 0;
}

// "3|-1|12|-1|-1|-1|0": the seven fields in decimal, separated by '|'.
int Write_Param_Obj_Key(FILE *file, const int32_t *key) {
    if (!file || !key)
        return 0;
    for (int i = 0; i < PARAM_KEY_FIELDS; i++)
        if (fprintf(file, "%s%d", i == 0 ? "" : "|", key[i]) < 1)
            return 0;
    return fprintf(file, "\n") == 1 ? 1 : 0;
}

int Write_Param_Obj(FILE *file, const Export_Param_Obj *object) {
    if (!file || !object)
        return 0;
    return Write_Param_Obj_Marker(file) && Write_Param_Obj_Key(file, object->key) &&
                   Write_Param_List(file, &object->params)
               ? 1
               : 0;
}

int Find_Param_Obj_Marker(FILE *file, int from_start) {
    return Find_Marker_Line(file, Param_Obj_Marker, from_start);
}

// Integers each followed by '|' or a line feed; fields not read stay -1. After the seventh
// field a '|' drops the rest of the line. Any other character behind a number fails.
int Read_Param_Obj_Key(FILE *file, int32_t *key) {
    if (!file || !key)
        return 0;
    for (int i = 0; i < PARAM_KEY_FIELDS; i++)
        key[i] = -1;
    for (int i = 0; i < PARAM_KEY_FIELDS; i++) {
        int value;
        char behind;
        if (fscanf(file, "%d%c", &value, &behind) != 2)
            return 0;
        key[i] = value;
        if (behind == '\n')
            return 1;
        if (behind != '|')
            return 0;
        if (i == PARAM_KEY_FIELDS - 1) {
            Skip_Rest_Of_Line(file);
            return 1;
        }
    }
    return 1;
}

// The next parameter object from the current position whose key matches the pattern (any
// object without pattern); 0 when none follows or its key line or list fails.
int Read_Param_Obj(FILE *file, const int32_t *pattern, Export_Param_Obj *object) {
    if (!file || !object)
        return 0;
    for (;;) {
        if (!Find_Marker_Line(file, Param_Obj_Marker, 0))
            return 0;
        if (!Read_Param_Obj_Key(file, object->key))
            return 0;
        if (Match_Param_Obj_Key(object->key, pattern))
            break;
    }
    return Read_Param_List(file, 0, 0, 0, &object->params, 1);
}

// Result objects.

int Init_Result_Obj(Result_Obj *object) {
    if (!object)
        return 0;
    Init_Param_Obj(&object->base);
    for (int32_t &field : object->reserved)
        field = 0;
    object->names = nullptr;
    return 1;
}

Result_Obj *Create_Result_Obj(void) {
    Result_Obj *object =
        (Result_Obj *)Mem_Malloc(__FILE__, __LINE__, "result object", sizeof(Result_Obj));
    if (object)
        Init_Result_Obj(object);
    return object;
}

void Free_Result_Obj(Result_Obj *object) {
    if (!object)
        return;
    Free_Param_Obj_List(&object->base);
    Mem_Free(__FILE__, __LINE__, "result object", object);
}

// Member results for kinds 0 and 2, support results for kinds 1 and 3.
const Result_Name_Table *Get_Result_Name_Table(int kind) {
    if (kind == 0 || kind == 2)
        return &Member_Result_Names;
    if (kind == 1 || kind == 3)
        return &Support_Result_Names;
    return nullptr;
}

const Result_Name_Table *Get_Result_Obj_Name_Table(const Result_Obj *object) {
    return object ? Get_Result_Name_Table(object->base.key[PARAM_KEY_RESULT_KIND]) : nullptr;
}

int Find_Result_Name_Index(const Result_Name_Table *table, int id) {
    if (!table)
        return -1;
    for (int i = 0; i < table->count; i++)
        if (table->entries[i].id == id)
            return i;
    return -1;
}

const Result_Name_Entry *Find_Result_Name_Entry(const Result_Name_Table *table, int id) {
    int index = Find_Result_Name_Index(table, id);
    return index < 0 ? nullptr : &table->entries[index];
}

// Without ids the first count doubles; with ids the double at each id's position in the
// name table (0.0 for an id not in it or a position beyond the list).
int Get_Result_Obj_Values(const Result_Obj *object, const int *ids, int count, double *values) {
    if (!values)
        return 0;
    if (!object) {
        for (int j = 0; j < count; j++)
            values[j] = 0.0;
        return 0;
    }
    const Result_Name_Table *table =
        object->names ? object->names : Get_Result_Obj_Name_Table(object);
    if (!table && ids) {
        for (int j = 0; j < count; j++)
            values[j] = 0.0;
        return 0;
    }
    for (int j = 0; j < count; j++) {
        int position = ids ? Find_Result_Name_Index(table, ids[j]) : j;
        values[j] = position < 0 ? 0.0 : Get_Param_Double(&object->base.params, position);
    }
    return 1;
}

static int _Has_Kmod(const Result_Obj *object) {
    int kind = object ? object->base.key[PARAM_KEY_RESULT_KIND] : -1;
    return kind == 2 || kind == 3;
}

double Get_Result_Obj_Kmod(const Result_Obj *object) {
    return _Has_Kmod(object) ? Get_Param_Double(&object->base.params, 12) : 0.0;
}

int Get_Result_Obj_First_Int(const Result_Obj *object) {
    return _Has_Kmod(object) ? Get_Param_Int(&object->base.params, 0) : 0;
}

// Searches.

// Key field 1 equals the key's type and key field 3 its ID.
int Is_Param_Obj_Match(const void *object, const void *key) {
    const Export_Param_Obj *o = (const Export_Param_Obj *)object;
    const Export_Param_Key *k = (const Export_Param_Key *)key;
    return o && k && o->key[PARAM_KEY_TYPE] == k->type && o->key[PARAM_KEY_ID] == k->id;
}

Export_Param_Obj *Find_YRDExportParam_Obj(const Export_Param_Key *key, const Export_Block *block) {
    if (!key || !block)
        return nullptr;
    int index;
    Export_Param_Obj *found = (Export_Param_Obj *)Find_Pointer_Array_Match(
        &block->param_objects, key, Is_Param_Obj_Match, &index);
    if (!found)
        printf("Find_YRDExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key->type, key->id);
    return found;
}

Export_Param_Obj *Find_Param_Obj_By_Type_And_ID(int type, int id, const Export_Block *block) {
    if (!block)
        return nullptr;
    Export_Param_Key key = {id, type};
    int index;
    return (Export_Param_Obj *)Find_Pointer_Array_Match(&block->param_objects, &key,
                                                        Is_Param_Obj_Match, &index);
}

void Reset_Export_Blocks(void) {
    Free_Export_Object(Terminator);
    Terminator = nullptr;
}
