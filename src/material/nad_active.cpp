// Active national annex of a position and its selection by name.
//
// When the program (src/frame/program.cpp) has read the position record from its input
// file, it settles the annex in this order: Read_Old_EC2_NAD and, when that found the old
// section, Select_Active_NAD (Get_Old_EC2_NAD_Name ()); otherwise Read_Position_NAD_Name.
#include "material/nad_active.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/run_mode.h"
#include "base/small_services.h"
#include "base/text_stream.h"
#include "material/nad_fallback.h"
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
    return Read_Position_NAD_Name(f, 0);
}

// What stands after the keyword line when it holds no «name»: its first line without the
// blanks around it, at most 40 characters.
static void _Unquoted_Text(FILE *f, long at, char *text, size_t size) {
    text[0] = '\0';
    if (at < 0 || fseek(f, at, SEEK_SET) != 0)
        return;
    int c;
    while ((c = fgetc(f)) == ' ' || c == '\t' || c == '\n' || c == '\r') {
    }
    size_t n = 0;
    for (; c != EOF && c != '\n' && c != '\r'; c = fgetc(f))
        if (n + 1 < size && n < 40)
            text[n++] = (char)c;
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t'))
        --n;
    text[n] = '\0';
}

// "Deutschland" stands in for a section that names no set; a file whose writer always
// writes the section (section_written) has lost it, and a section that is there but names
// nothing is damaged. Both are said, since the values may not be the ones the file was
// computed with.
int Read_Position_NAD_Name(FILE *f, int section_written) {
    char name[100];
    if (!f)
        return _Activate_Deutschland();
    if (!Find_Keyword_Line("ACTIV_NADNAME", f, nullptr)) {
        const int result = _Activate_Deutschland();
        if (section_written)
            Note_Unnamed_NAD("the section ACTIV_NADNAME is missing",
                             "der Abschnitt ACTIV_NADNAME fehlt", Get_NAD_List()->active_name);
        return result;
    }
    const long at = ftell(f);
    if (Read_Quoted_String(f, name) > 0)
        return Select_Active_NAD(name);
    char text[48];
    _Unquoted_Text(f, at, text, sizeof text);
    const int result = _Activate_Deutschland();
    if (!text[0] || strncmp(text, "«»", 2) == 0) {
        Note_Unnamed_NAD("the name after ACTIV_NADNAME is empty",
                         "der Name nach ACTIV_NADNAME ist leer", Get_NAD_List()->active_name);
        return result;
    }
    char english[100], german[100];
    snprintf(english, sizeof english, "the name %s after ACTIV_NADNAME is not within «»", text);
    snprintf(german, sizeof german, "der Name %s nach ACTIV_NADNAME steht nicht in «»", text);
    Note_Unnamed_NAD(english, german, Get_NAD_List()->active_name);
    return result;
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
