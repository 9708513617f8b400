// Program entry: the command line, the names of the position's files, the checks of
// the environment's directories and the two roads (the refresh road recomputes the
// stored position and rewrites its output list without a window). The state here is
// process-wide and lives for the whole run.
#pragma once
#include <string>
#include <vector>

#include "frame/position.h"

// Longest component id; every file name of a position must fit in this as well.
enum { COMPONENT_ID_MAX = 260 };

// Entry: the exit status of a run with this argument vector: 1 after a refresh and after
// saving, 0 after leaving without saving, REFRESH_LIST_NOT_WRITTEN when a refresh could not
// replace the list (the old list and sketch file kept, one line on standard error).
enum { REFRESH_LIST_NOT_WRITTEN = 2 };
int Run_Stahl_Ec3(int argc, const char *const argv[]);

// The roads' steps. Read_Input_File: 0, or 1 when a refresh cannot read its input.
int Read_Input_File(void);
// 0 when the list (and the sketch file written with it) took its place; 1 when the old
// ones were kept (a refresh says why on standard error).
int Write_Output_List_File(void);
// The window, the main loop and the finish: 1 saved, 0 left without saving.
int Run_Interactive_Road(void);
// Text callback of the notice before listing many load combinations: five lines from
// (x, *y); *y ends on the last, which is also returned.
int Draw_Many_Load_Cases_Notice(int area, int x, int *y, void *context);

// Saving the position: 0 when the input file was replaced as a whole, 1 when
// nothing was saved (the old file stays as it was; the failure is reported).
int Save_Input_File(void);

// Close callback of the frame window: 0 keeps the window, 32768 leaves it.
int Confirm_Close_Window(void);

// The lines of the boxes that tell a failed list or PDF, from what was found at the files'
// names: each line says only what was checked.
struct List_Failure_Facts {
    const char *failed_file; // the file that could not be written
    const char *reason;      // why, in German
    int old_list;            // a list file lay at the list's name (and stays as it was)
    const char *new_joined;  // "" or the sketch file that could not be put back
    int joined_gone;         // that sketch file is taken away (else it is the new one)
    const char *old_joined;  // "" or where its old file is kept
    int joined_failed;       // the failed file is the sketch file written with the list
    int input_saved;         // the save wrote the input file before the list failed
};
std::vector<std::string> List_Failure_Lines(const List_Failure_Facts &facts);
struct List_Pdf_Failure_Facts {
    const char *pdf;    // the PDF's name beside the list
    const char *reason; // why it cannot be written, in German
    const char *detail; // "" or a second line (which module, what is wrong with it; German)
    int older_pdf;      // a PDF file lies there, laid out from an earlier list
};
std::vector<std::string> List_Pdf_Failure_Lines(const List_Pdf_Failure_Facts &facts);

// The files beside the saved input that are not written from it, each with what the held
// copies and marks tell of it: written from edits not saved, as before those edits (of an
// earlier input), or not known which.
enum Left_File_State { LEFT_FILE_UNKNOWN, LEFT_FILE_OF_EDITS, LEFT_FILE_EARLIER };
struct Left_File {
    std::string name;
    int state;
};
// The lines that name them, grouped by state, and say that the next save writes them; none
// when there are none.
std::vector<std::string> Left_Files_Lines(const std::vector<Left_File> &files);

// State of the run.
Typified_Connection *Get_Position_Record(void);
const char *Get_Input_File_Suffix(void);
const char *Get_Output_List_Suffix(void);
const char *Get_Sketch_File_Name(void);
void Release_Program_State(void);
// Test support: the record and the run's names and settings as at program start.
void Reset_Program_State(void);
