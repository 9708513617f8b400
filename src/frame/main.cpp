// The program as the environment starts it for one position.
#include "frame/program.h"
#include "platform/window/gtk_window.h"

int main(int argc, char *argv[]) {
    // Only made available here: the window opens with Init_Grafik_Mode, never in a refresh.
    Install_GTK_Window_Presenter();
    return Run_Stahl_Ec3(argc, argv);
}
