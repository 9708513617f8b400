// Active national annex of a position and its selection by name.
//
// When the program (src/frame/program.cpp) has read the position record from its input
// file, it settles the annex in this order: Read_Old_EC2_NAD and, when that found the old
// section, Select_Active_NAD (Get_Old_EC2_NAD_Name ()); otherwise Read_Active_NAD_Name.
#include "material/nad_active.h"

#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "base/small_services.h"
#include "base/text_stream.h"
#include "material/nad_internal.h"
#include "material/nad_old_list.h"
#include "material/nad_record.h"
#include "material/nad_selection.h"

static const char Local_Definitions[] = "lokale Definitionen";

int Write_Active_NAD_Name(FILE *f) {
    if (!f)
        return 1;
    Ensure_Active_NAD();
    if (fprintf(f, "\n\nACTIV_NADNAME\n") < 0 ||
        fprintf(f, "«%s»\n", Get_NAD_List()->active_name) < 0)
        return 1;
    return 0;
}

int Save_Active_NAD_Name(FILE *f, int unused) {
    (void)unused;
    return Write_Active_NAD_Name(f);
}

static int _Activate_Deutschland(void) {
    Load_NAD_List();
    Set_Active_NAD_Name("Deutschland");
    _NAD_Trace("\nSET: Preparing %s ...\n", Get_NAD_List()->active_name);
    return Activate_NAD();
}

// Activates the set named in the section; without the section, or with an empty
// name, "Deutschland".
int Read_Active_NAD_Name(FILE *f) {
    char name[100];
    if (f && Find_Keyword_Line("ACTIV_NADNAME", f, nullptr) && Read_Quoted_String(f, name) > 0)
        return Select_Active_NAD(name);
    return _Activate_Deutschland();
}

static void _Ensure_Old_List(void) {
    if (!Get_Old_NAD_List()->loaded)
        Load_Old_NAD_List();
}

int Read_Old_EC2_NAD(FILE *f) {
    _Ensure_Old_List();
    if (!f || !Find_Keyword_Line("ACTIV_NAD_EC2", f, nullptr))
        return 0;
    Read_Old_Local_NAD(f);
    return 1;
}

const char *Get_Old_EC2_NAD_Name(void) {
    _Ensure_Old_List();
    const Old_NAD_Entry *e = Get_Old_NAD_List()->current;
    return e ? e->name : "*** unbekannt ***";
}

// Makes the named set active. The name of an old position's own parameter set
// activates "Deutschland" without a message. A set that does not exist falls
// back to "Deutschland" (Activate_NAD, which notes it for the list and tells it on standard
// error) with the warning sheet, never in the refresh: a batch run must not wait for an
// answer. Returns 0 unless the local definitions were
// asked for, which give the activation's result, or the user chose another set from the
// warning (the selection's result).
int Select_Active_NAD(const char *name) {
    Load_NAD_List();
    Set_Active_NAD_Name(nullptr);
    if (!name || !*name)
        return _Activate_Deutschland();
    int local = strcmp(name, Local_Definitions) == 0;
    Set_Active_NAD_Name(local ? "Deutschland" : name);
    _NAD_Trace("\nSET: Preparing %s ...\n", Get_NAD_List()->active_name);
    int result = Activate_NAD();
    if (local)
        return result;
    if (strcmp(Get_NAD_List()->active_name, name) == 0 || Refresh_Mode)
        return 0;
    std::string requested = name; // the name may be the list's, which the sheets reload
    std::string active = Get_NAD_List()->active_name;
    return Show_Missing_NAD_Warning(requested.c_str(), active.c_str());
}
