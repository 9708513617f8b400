// The program as the environment starts it for one position.
#include "drawing/component_sketch.h"
#include "environment/force_selection.h"
#include "frame/program.h"
#include "material/nad_designations.h"
#include "oli/version_text.h"
#include "platform/files.h"
#include "platform/memory_pages.h"
#include "platform/presenter.h"
#include "resistance/component_method.h"
#include "widgets/hover_buttons.h"
#include "widgets/message.h"

// The program's records of zero-initialised data lie behind this mark, which the first
// object of the link puts on a huge page's boundary: from here on they can be backed by huge
// pages, asked for before the first constructor touches them. Release builds only: the
// boundary gives that data a segment of its own, whose symbols valgrind cannot read.
#if STAHL_HUGE_DATA_PAGES
alignas(2 << 20) static char huge_data_mark;

__attribute__((constructor(101))) static void Advise_Huge_Data_Pages(void) {
    OS_Advise_Huge_Data_Pages(&huge_data_mark);
}
#endif

int main(int argc, char *argv[]) {
    OS_Keep_Heap_Memory();
    // A list or PDF written into a FIFO whose reader leaves early is a failed write, told.
    OS_Report_Broken_Pipes();
    // The foundation and the output-list writer report through the message router.
    Register_Message_Router();
    // The list head's version text comes from the annex's reader of the VERSION file.
    Set_Version_Text_Reader(Read_Version_File);
    // The joint resistance draws its component sketches through the drawing's sketch frame.
    Set_Component_Sketch_Drawer(Draw_Component_Sketch);
    // The load pages' import button asks the environment whether its selection tool is there.
    Set_Selection_Tool_Check(Has_Force_Selection_Tool);
    // Only named here, loaded when Init_Grafik_Mode opens the window: a refresh never loads
    // the toolkit. CMakeLists.txt builds the module beside the program under this name.
    Install_Window_Module("stahl_ec3_window.so");
    return Run_Stahl_Ec3(argc, argv);
}
