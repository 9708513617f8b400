// Stand-ins for the pages, the finish dialog, the info box and the load-table window while
// their modules are being written: weak, so the real definitions replace them at link time.
// The finish asks yes (save) or no (leave without saving); the info box asks yes or no.
#include "frame/finish_dialog.h"
#include "frame/main_pages.h"
#include "joint/load_pages.h"
#include "platform/ruvowin.h"

#define PENDING __attribute__((weak))

PENDING int Connection_Choice, Bolt_Choice, Steel_Choice;
PENDING void Load_Editor_Fields(Typified_Connection *) {}
PENDING void Store_Editor_Fields(Typified_Connection *) {}
PENDING void Apply_Page_Edit(Typified_Connection *) {}
PENDING int Build_System_Page(int, int, int y, int, int) {
    return y;
}
PENDING int Build_Connection_Page(int, int, int y, int, int) {
    return y;
}
PENDING int Build_Empty_Page(int, int, int y, int, int) {
    return y;
}
PENDING int Build_Internal_Forces_Page(int, int, int y, int, int) {
    return y;
}
PENDING int Build_Results_Page(int, int, int y, int, int) {
    return y;
}
PENDING int Show_Finish_Dialog(void) {
    Init_Message();
    Set_Message_Title("BEARBEITUNG BEENDEN");
    Fill_Message("speichern und beenden?");
    return Answer_is_Yes(1) ? FINISH_SAVE : FINISH_NO_SAVE;
}
PENDING int Show_Info_Box(int kind, int, int, const char *, void *, Info_Box_Draw_Fct) {
    Init_Message();
    Set_Message_Title(kind < 0 ? "Info" : "Nachfrage");
    return kind < 0 ? (Draw_Message(), 0) : Answer_is_Yes(kind);
}
PENDING int Open_Load_Table_Window(void) {
    return 0;
}
