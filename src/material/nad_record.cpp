// The national-annex parameter set of the process and the list of sets.
//
// State: at start the record's number is -1, the list is empty and no name is
// active. Every getter runs a prologue: the application table is loaded once;
// when no name is active, the list is built, "Deutschland" becomes active and is
// activated; when the record's number is negative (not activated, or a file
// header with a negative number), every block is set to its defaults.
// Activation reloads the record completely: defaults, then the set's file.
#include "material/nad_record.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/text_stream.h"
#include "material/nad_application.h"
#include "material/nad_fallback.h"
#include "material/nad_file.h"
#include "material/nad_internal.h"
#include "material/nad_old_list.h"

#define NAD_MODULE "material/nad_record"

static NAD_Record Record = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
static NAD_List List;
static int EC1_File_Pending = 1; // the EN 1991 definitions are not loaded yet
static char Title_Buffer[64];

static const char *const Builtin_Names[2] = {"EC-Standardparameter", "Deutschland"};
static const char *const Builtin_Files[2] = {"Standard", "Deutschland"};
static const int Builtin_Numbers[2] = {19, 18};

const NAD_List *Get_NAD_List(void) {
    return &List;
}
NAD_Record *Get_NAD_Record(void) {
    return &Record;
}

// Sets every block but the EN 1991 tables to its defaults.
static void _Set_Block_Defaults(NAD_Record *r) {
    Set_EC0_Defaults(&r->ec0);
    Init_EC2_Parameters(&r->ec2);
    Init_EC3_Parameters(&r->ec3);
    Init_EC5_Parameters(&r->ec5);
    Init_EC6_Parameters(&r->ec6);
    Init_EC9_Parameters(&r->ec9);
}

void Init_NAD_Record(NAD_Record *r) {
    if (!r)
        return;
    Free_EC1_Tables(&r->ec1);
    memset(r, 0, sizeof *r);
    r->number = 19;
    r->user_flag = 0;
    r->variant = 0;
    snprintf(r->name, sizeof r->name, "%s", "EC-Standard");
    r->ec1.data_1 = 2;
    r->ec1.data_2 = 2;
    _Set_Block_Defaults(r);
}

void Set_Active_NAD_Name(const char *name) {
    char *copy = name ? Mem_Strdup(NAD_MODULE, __LINE__, "null", name) : nullptr;
    Mem_Free(NAD_MODULE, __LINE__, "null", List.active_name);
    List.active_name = copy;
}

// Appends the user file <n> when its header can be read; 0 when the file does not open.
static int _Add_User_Entry(const char *dram, int n) {
    char path[NAD_PATH_SIZE];
    char leaf[NAD_PATH_SIZE];
    if (_NAD_Format_Path(leaf, "%d.NAD", n) != 0 || _NAD_Join_Path(path, dram, "NADS", leaf) != 0)
        return 0;
    FILE *f = _NAD_Open_File(path, "r");
    if (!f)
        return 0;
    char line[200], name[100], word[24];
    long long number;
    // The number as one whole word within an int, as the set's reader takes it: 2^32 + 18
    // is no 18 (the German flag) in the list.
    if (_NAD_Read_Line(f, line, sizeof line) &&
        Read_Whole_Number(f, &number, word, sizeof word) == NUMBER_READ && number >= -INT_MAX &&
        number <= INT_MAX && Read_Quoted_String(f, name) > 0 && List.count < NAD_LIST_CAPACITY) {
        NAD_List_Entry &e = List.entries[List.count];
        e.file_number = n;
        e.number = (int)number;
        e.name = Mem_Strdup(NAD_MODULE, __LINE__, "null", name);
        if (e.name)
            List.count++;
    }
    fclose(f);
    return 1;
}

// Builds the list afresh: the two built-in sets, then the user's files
// NADS/1.NAD, 2.NAD, ... up to the first number that does not open (a missing
// number hides every later file).
void Load_NAD_List(void) {
    Safeguard_Proper_Version();
    if (List.count == 0) {
        for (int i = 0; i < 2; i++) {
            List.entries[i].file_number = 0;
            List.entries[i].number = Builtin_Numbers[i];
            List.entries[i].name = Mem_Strdup(NAD_MODULE, __LINE__, "null", Builtin_Names[i]);
        }
    } else {
        for (int i = 2; i < List.count; i++) {
            Mem_Free(NAD_MODULE, __LINE__, "null", List.entries[i].name);
            List.entries[i].name = nullptr;
        }
    }
    List.count = 2;
    const char *dram = getenv("DRAM");
    if (dram)
        for (int n = 1; List.count < NAD_LIST_CAPACITY && _Add_User_Entry(dram, n); n++) {
        }
    if (!List.active_name)
        Set_Active_NAD_Name("Deutschland");
}

// Steps of the activation that need no file: the EN 1991 definitions once, then
// the defaults of every block.
static void _Set_Record_Defaults(void) {
    if (EC1_File_Pending)
        Load_EC1_Table_Definitions(&Record.ec1);
    Record.number = 19;
    Record.user_flag = 0;
    Record.variant = 0;
    snprintf(Record.name, sizeof Record.name, "%s", "EC-Standard");
    Set_EC0_Defaults(&Record.ec0);
    Set_EC1_Defaults(&Record.ec1);
    Init_EC2_Parameters(&Record.ec2);
    Init_EC3_Parameters(&Record.ec3);
    Init_EC5_Parameters(&Record.ec5);
    Init_EC6_Parameters(&Record.ec6);
    Init_EC9_Parameters(&Record.ec9);
    EC1_File_Pending = 0;
}

// Makes the active name's set the content of the record: 1 when its file was
// read, 0 when the defaults stay. An unknown name falls back to "Deutschland". A set whose
// file is there but is not used is noted, so that the user is told (material/nad_fallback).
int Activate_NAD(void) {
    int index = -1;
    for (int i = 0; i < List.count; i++)
        if (List.active_name && List.entries[i].name &&
            strcmp(List.entries[i].name, List.active_name) == 0) {
            index = i;
            break;
        }
    // The name as asked for when there is no set of it (the list's copy is replaced below).
    std::string missing;
    if (index < 0) {
        _NAD_Trace("Can't find %s, taking Deutschland instead\n",
                   List.active_name ? List.active_name : "");
        missing = List.active_name ? List.active_name : "";
        Set_Active_NAD_Name("Deutschland");
        index = 1;
    }
    int file_number = 0;
    const char *local_name = Builtin_Files[1];
    List.active_number = Builtin_Numbers[1];
    if (index < List.count) {
        file_number = List.entries[index].file_number;
        List.active_number = List.entries[index].number;
        if (file_number == 0)
            local_name = Builtin_Files[index == 0 ? 0 : 1];
    }
    _Set_Record_Defaults();
    const int result = Load_NAD(file_number, local_name, &Record);
    // A negative number leaves the set to the getters' defaults: not used either.
    NAD_Read_Failure_Texts negative = {};
    if (result == 1 && Record.number < 0) {
        snprintf(negative.english, sizeof negative.english, "the header's number %d is negative",
                 Record.number);
        snprintf(negative.german, sizeof negative.german, "die Nummer %d im Kopf ist negativ",
                 Record.number);
        snprintf(negative.list, sizeof negative.list, "%s", negative.german);
    }
    Note_NAD_Activation(List.active_name, Get_NAD_Load_Path(),
                        result == 1 ? &negative : Get_NAD_Read_Failure_Texts());
    if (!missing.empty())
        Note_Missing_NAD(missing.c_str(), List.active_name);
    return result;
}

void Ensure_Active_NAD(void) {
    if (List.active_name)
        return;
    Load_NAD_List();
    Set_Active_NAD_Name("Deutschland");
    _NAD_Trace("\nSET: Preparing %s ...\n", List.active_name);
    Activate_NAD();
}

static void _Prologue(void) {
    Load_Application_Table();
    Ensure_Active_NAD();
    if (Record.number < 0)
        _Set_Record_Defaults();
}

EC0_Parameters *Get_EC0_Parameters(void) {
    _Prologue();
    return &Record.ec0;
}

EC1_Tables *Get_EC1_Tables(void) {
    _Prologue();
    return &Record.ec1;
}

EC2_Parameters *Get_EC2_Parameters(void) {
    _Prologue();
    return &Record.ec2;
}

EC3_Parameters *Get_EC3_Parameters(void) {
    _Prologue();
    return &Record.ec3;
}

EC5_Parameters *Get_EC5_Parameters(void) {
    _Prologue();
    return &Record.ec5;
}

EC6_Parameters *Get_EC6_Parameters(void) {
    _Prologue();
    return &Record.ec6;
}

EC9_Parameters *Get_EC9_Parameters(void) {
    _Prologue();
    return &Record.ec9;
}

int Get_NAD_Variant(void) {
    _Prologue();
    return Record.variant;
}

const char *Get_Active_NAD_Name(void) {
    Load_Application_Table();
    Ensure_Active_NAD();
    return List.active_name;
}

// The active name for headings; a set other than the two built-in ones is a user
// set and says so. A name too long for the heading buffer is cut before the suffix.
const char *Get_Active_NAD_Title(void) {
    const char *name = Get_Active_NAD_Name();
    if (strcmp(name, "Deutschland") == 0 || strcmp(name, "EC-Standardparameter") == 0)
        return name;
    static const char suffix[] = " (benutzerdefiniert)";
    int room = (int)sizeof Title_Buffer - (int)sizeof suffix;
    snprintf(Title_Buffer, sizeof Title_Buffer, "%.*s%s", room, name, suffix);
    return Title_Buffer;
}

int Get_Active_NAD_Number(void) {
    Load_Application_Table();
    Ensure_Active_NAD();
    return List.active_number;
}

void Reset_NAD_State(void) {
    for (int i = 0; i < List.count; i++) {
        Mem_Free(NAD_MODULE, __LINE__, "null", List.entries[i].name);
        List.entries[i].name = nullptr;
    }
    List.count = 0;
    Set_Active_NAD_Name(nullptr);
    List.active_number = 0;
    Free_EC1_Tables(&Record.ec1);
    memset(&Record, 0, sizeof Record);
    Record.number = -1;
    Record.user_flag = -1;
    Record.variant = -1;
    EC1_File_Pending = 1;
    Reset_Application_Table();
    Free_Old_NAD_List();
    _Reset_German_EC2_Block();
    _Reset_EC2_Factor_Cache();
    _Forget_NAD_Read_Memory();
    Reset_NAD_Fallback();
    Title_Buffer[0] = '\0';
    NAD_Trace = 0;
    _NAD_Forget_Found_Names();
}
