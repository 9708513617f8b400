// Starting the environment's tools (internal-force selection, component selection, plan
// editing, picture viewer) from the EXEC directory with argument vectors: the common
// start-and-wait procedure with its wait box, the plan-editing hand-over and the viewer.
#pragma once

// One tool: its window title (code page 1252), the bytes of it compared, its program file in
// EXEC, the wait text, the wait text's x offset from the screen centre and the three lines
// of the refusal when its window is already open.
struct Tool_Entry {
    const char *title;
    int compared;
    const char *program;
    const char *wait_text;
    int wait_x;
    const char *refusal[3];
};

extern const Tool_Entry Force_Selection_Tool;
extern const Tool_Entry Component_Selection_Tool;
extern const Tool_Entry Plan_Editing_Tool;
// Program file of the picture viewer in EXEC, and its name in the installation message.
extern const char *const Picture_Viewer_Program;

// Longest path formed from EXEC or TEMP and a file name; longer values count as unset.
enum { TOOL_PATH_SIZE = 260 };

// The program file of name in the EXEC directory into path (TOOL_PATH_SIZE bytes); 0 when
// EXEC is unset or the path would be too long.
int Get_Tool_Program_Path(const char *name, char *path);
// The file name in the TEMP directory into path (TOOL_PATH_SIZE bytes); 0 when TEMP is unset
// or the path would be too long.
int Get_Temp_File_Path(const char *name, char *path);

// 1 when the tool's program file in EXEC may be run, else 0 (also when EXEC is unset).
int Is_Tool_Installed(const Tool_Entry *tool);

// Starts the tool with argv (argv[0] is set to the program path here; null-terminated),
// shows the wait box while its window is open and returns 1 once it has closed. 0 when its
// window was already open (after the refusal message), EXEC is unset, or it did not start.
int Run_Tool_And_Wait(const Tool_Entry *tool, const char **argv);

// The plan-editing tool on file (and second, left out when null); 1 after its window closed.
int Run_Plan_Editor(const char *file, const char *second);
int Hand_Over_To_Plan_Editor(const char *file);

// Starts the picture viewer on file, or brings a running one to the front: the process id
// (or ShowYRDProcessWindow's result); 0 after an installation message, -1 when it did not
// start.
int Show_Picture_In_Viewer(const char *file);

// No viewer started, as at program start.
void Reset_Tool_Start(void);
