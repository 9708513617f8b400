// The national-annex parameter set of the process and the list of sets.
#include "material/nad_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/memory.h"
#include "material/nad_internal.h"

static NAD_List List;
static char Title_Buffer[64];

static const char *const Builtin_Names[2] = {"EC-Standardparameter", "Deutschland"};
static const int Builtin_Numbers[2] = {19, 18};

const NAD_List *Get_NAD_List(void) { return &List; }

void Set_Active_NAD_Name(const char *name)
{
    Mem_Free("material/nad_record", __LINE__, "null", List.active_name);
    List.active_name = name ? Mem_Strdup("material/nad_record", __LINE__, "null", name) : nullptr;
}

// Builds the list afresh: the two built-in sets, then the user's files
// NADS/1.NAD, 2.NAD, ... up to the first number that does not open.
void Load_NAD_List(void)
{
    if (List.count == 0) {
        for (int i = 0; i < 2; i++) {
            List.entries[i].file_number = 0;
            List.entries[i].number = Builtin_Numbers[i];
            List.entries[i].name = Mem_Strdup("material/nad_record", __LINE__, "null", Builtin_Names[i]);
        }
    } else {
        for (int i = 2; i < List.count; i++) {
            Mem_Free("material/nad_record", __LINE__, "null", List.entries[i].name);
            List.entries[i].name = nullptr;
        }
    }
    List.count = 2;
    if (!List.active_name)
        Set_Active_NAD_Name("Deutschland");
}

// Looks the active name up in the list; an unknown name falls back to "Deutschland".
int Activate_NAD(void)
{
    int index = -1;
    for (int i = 0; i < List.count; i++)
        if (List.active_name && List.entries[i].name && strcmp(List.entries[i].name, List.active_name) == 0) {
            index = i;
            break;
        }
    if (index < 0) {
        _NAD_Trace("Can't find %s, taking Deutschland instead\n", List.active_name ? List.active_name : "");
        Set_Active_NAD_Name("Deutschland");
        index = 1;
    }
    List.active_number = index < List.count ? List.entries[index].number : 18;
    return 0;
}

void Ensure_Active_NAD(void)
{
    if (List.active_name)
        return;
    Load_NAD_List();
    Set_Active_NAD_Name("Deutschland");
    _NAD_Trace("\nSET: Preparing %s ...\n", List.active_name);
    Activate_NAD();
}

const char *Get_Active_NAD_Name(void)
{
    Ensure_Active_NAD();
    return List.active_name;
}

// The active name for headings; a set other than the two built-in ones is a
// user set and says so. A long user name is cut to fit the heading buffer.
const char *Get_Active_NAD_Title(void)
{
    const char *name = Get_Active_NAD_Name();
    if (strcmp(name, "Deutschland") == 0 || strcmp(name, "EC-Standardparameter") == 0)
        return name;
    static const char suffix[] = " (benutzerdefiniert)";
    int room = (int)sizeof Title_Buffer - (int)sizeof suffix;
    snprintf(Title_Buffer, sizeof Title_Buffer, "%.*s%s", room, name, suffix);
    return Title_Buffer;
}

int Get_Active_NAD_Number(void)
{
    Ensure_Active_NAD();
    return List.active_number;
}
