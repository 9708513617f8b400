// Profile transfer: starts the environment's profile manager in its transfer mode, waits for
// it behind a message box and takes the chosen profile name from its answer file.
#pragma once

// The chosen name (at most 39 characters); unchanged when nothing was chosen.
extern char Chosen_Profile_Name[40];

// The profile manager's program file in the program directory.
extern const char *const Profile_Transfer_Program;

// 1 when a name was chosen and read, else 0 (no answer, an empty answer, a path too long).
int Run_Profile_Transfer_Tool(void);
// Takes the first word of the answer file at path as the chosen name: 1 when there was one,
// 0 for an empty answer, -1 when the file cannot be opened.
int Read_Profile_Transfer_Answer(const char *path);

// Empty name, as at program start.
void Reset_Profile_Transfer(void);
