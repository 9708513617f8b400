// Transfer export: the connection as a general joint record in the TEMP folder.
#include "frame/transfer_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/component_files.h"
#include "base/message_sink.h"
#include "base/safe_save.h"
#include "frame/joint_mapping.h"
#include "frame/main_pages.h"
#include "frame/program.h"
#include "joint/joint_text.h"
#include "material/nad_active.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

static Joint_Record _export_joint;

static const char _TRANSFER_NAME[] = "Q9-MERTA#export.dat";

int Write_Connection_Export(FILE *file, const Typified_Connection *record) {
    Release_Joint(&_export_joint);
    memset(&_export_joint, 0, sizeof _export_joint);
    Init_Joint(&_export_joint);
    if (!record)
        return Write_Joint_Record(file, &_export_joint);
    // Invalid data do not stop the export: the receiving program checks them itself.
    if (record->entry.id != 0)
        Map_Connection_To_Joint(record, &_export_joint, 0);
    if (record->loads.kind == LOAD_KIND_RESISTANCES_ONLY)
        _export_joint.switch_8 = 0;
    else
        Copy_Load_Table(&record->loads, &_export_joint.loads);
    return Write_Joint_Record(file, &_export_joint);
}

// The export's box: its title, the line, the file when there is one and why (null: nothing).
static void _Show_Export_Box(const char *first, const char *file, const char *why) {
    Init_Message();
    Set_Message_Title("Datenexport");
    Fill_Message(first);
    if (file) {
        char line[Component_Path_Max + 16];
        snprintf(line, sizeof line, "Datei: %s", file);
        Fill_Message(line);
    }
    if (why)
        Fill_Message(why);
    Draw_Message();
}

void Export_Connection_Data(void) {
    Typified_Connection *record = Get_Position_Record();
    Store_Editor_Fields(record);
    const char *temp = YRDGetEnv("TEMP");
    char path[Component_Path_Max + 1];
    // Without TEMP, or with one too long for a path of the platform, there is no place to
    // write to.
    if (!temp || !temp[0]) {
        _Show_Export_Box("Die Daten können nicht exportiert werden!", nullptr,
                         "Die Umgebungsvariable TEMP ist nicht gesetzt.");
    } else if (Join_Path(path, sizeof path, temp, _TRANSFER_NAME) != 0) {
        _Show_Export_Box("Die Daten können nicht exportiert werden!", nullptr,
                         "Der Ordner in TEMP hat einen zu langen Namen.");
    } else {
        Safe_Save save;
        FILE *file = Begin_Safe_Save(&save, path);
        int failed = 1;
        if (file) {
            if (Write_Connection_Export(file, record) != 0 || Save_Active_NAD_Name(file, 0) != 0)
                save.failed = 1;
            failed = Finish_Safe_Save(&save);
        }
        // A file that could not be written completely is no export: say so, and why, in
        // German as the other file boxes do. The box names the file, so that the receiving
        // program can be pointed at it.
        if (failed) {
            char why[Component_Path_Max + 80];
            Safe_Save_German_Reason(&save, why, sizeof why);
            _Show_Export_Box("Die Daten können nicht exportiert werden!", path,
                             why[0] ? why : OS_German_Error_Text(EIO));
        } else {
            _Show_Export_Box("Die Daten wurden exportiert.", path, nullptr);
        }
    }
    Load_Editor_Fields(record);
}

void Show_No_Import_Notice(void) {
    Show_Titled_Box("Datenimport", "In dieses Programm können keine Daten importiert werden!");
}

void Reset_Transfer_Export(void) {
    Release_Joint(&_export_joint);
    memset(&_export_joint, 0, sizeof _export_joint);
}
