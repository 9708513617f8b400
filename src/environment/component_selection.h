// Component selection: runs the environment's component selection tool and reads its answer
// into the one Component_Selection record of the process (name, path stem of the member
// export file, last action, archive path).
#pragma once

enum { COMPONENT_TEXT_SIZE = 40, COMPONENT_PATH_SIZE = 260 };

struct Component_Selection {
    int number1;      // kept, not interpreted
    int number2;      // kept, not interpreted
    int archive_flag; // non-zero: the component is stored in an archive
    char name[COMPONENT_TEXT_SIZE];
    char text2[COMPONENT_TEXT_SIZE];
    char last_action[COMPONENT_TEXT_SIZE];
    char path_stem[COMPONENT_PATH_SIZE]; // the export file is this and ".EX2"
    char text5[COMPONENT_TEXT_SIZE];
    char text6[COMPONENT_TEXT_SIZE];
    char archive_path[COMPONENT_PATH_SIZE];
};

// Answer file of the tool in TEMP.
extern const char *const Component_Answer_File;

// Runs the tool with the argument kind (the program passes 3) and reads its answer; the
// record, or null when the tool was refused, EXEC or TEMP is unset, or no answer was written
// (the record then keeps the previous selection). The answer file is deleted after reading.
Component_Selection *Select_Component(int kind);
// Reads an answer file into the record, every field cleared first; 0 when it cannot be opened.
int Read_Component_Answer(const char *path, Component_Selection *selection);

// An empty record, as at program start.
void Reset_Component_Selection(void);
