// Output-list file of a position: opens the list ("<stem>_NN.OLI") and writes its head (the
// contents line and the program label), closes it, writes small items (a symbol of a symbol
// font, run-on list items, utilisation and value cells of "#SHOWTABLE" tables), and reads the
// position text file with the position number and title. Beside them an error list shown in
// a sheet, the message boxes for read, write and data errors, and a position's picture.
#pragma once
#include <cstdio>

// Position number and title of the run; both empty when the position text file is missing.
struct Position_Text {
    char position_number[7]; // at most 6 characters
    char position_title[51]; // at most 50 characters
};
extern Position_Text Current_Position_Text;

// The file number NN of the position's files (command line); set before the list is opened.
void Set_Position_File_Number(int file_number);
// The file that goes with the list (the sketch file, "" or null for none): written while the
// list is open, it joins the list (Join_Output_List); a list closed without it takes its old
// file away with the same care, so that a list never stands beside the joined file of an
// earlier one.
void Set_Output_List_Joined_File(const char *path);

// The list, written through a safe save: the old list stays until the new one is whole.
// Open gives nullptr when the list cannot be begun (say, it is read-only); Close gives 0
// when the list (and the file that joined it) took its place, non-zero when the old files
// were kept. A list opened here is closed only by Close_Output_List. Get_Output_List_Failed_File and _Reason then say which file failed and why.
FILE *Open_Output_List(const char *position_number, const char *title, int no_new_page,
                       double reserve_cm, int numbering_switch);
int Close_Output_List(FILE *list);
FILE *Write_Oli_List_Head(const char *position_number, const char *title, int no_new_page);
const char *Get_Output_List_Failed_File(void);
const char *Get_Output_List_Failure_Reason(void);
// The same reason as its errno; 0 after success.
int Get_Output_List_Failure_Error(void);
// The same reason in German, as the boxes give it ("" after success).
const char *Get_Output_List_Failure_German_Reason(void);
// Non-zero when the file that failed is the one that joined the list (the sketch file), not
// the list itself.
int Get_Output_List_Failure_Of_Joined_File(void);
// After a failed Close: the file that joined the list and stayed new beside the old list
// (its old file could not be put back); "" when every old file was kept.
const char *Get_Output_List_New_Joined_File(void);
// Then where its old file is kept ("<file>.old", see Restore_Safe_Save); "" when there was
// none.
const char *Get_Output_List_Old_Joined_File(void);
// Non-zero when that joined file is not new but gone: its old file was taken away with a
// list written without it.
int Get_Output_List_Joined_File_Gone(void);
// After a Close that put the files in place: the folder whose new names could not be written
// to disk (a crash may still bring the old files back) and the system's reason; "" when
// they were.
const char *Get_Output_List_Unsynced_Folder(void);
const char *Get_Output_List_Unsynced_Reason(void);
// A file saved while the list is open (the sketch file) joins the list: both take their
// places together or both stay old. 1 when no list is open (the caller finishes the save).
struct Safe_Save;
int Join_Output_List(Safe_Save *save);

// Position text file: 0, or 1 when it is missing or too short; 2 when it is there but cannot
// be opened (errno says why: OS_NOT_REGULAR_FILE for a FIFO, which is never waited on).
int Read_Position_Text(const char *component_id);
int Read_Position_Text_File(const char *path, Position_Text *text);

// Items and cells.
void Write_Font_Symbol_Graphic(FILE *list, const char *name, double width_cm, double height_cm);
int Write_List_Item(FILE *list, int index, int items_per_line, const char *item);
void Write_Utilisation_Value(FILE *list, double governing, double value);
void Write_Ratio_Value(FILE *list, double governing, double value);
void Write_Marked_Value_2(FILE *list, double value, double smallest, double largest);
void Write_Marked_Value_3(FILE *list, double value, double smallest, double largest);
void Write_Value_6_1(FILE *list, double value);
void Write_Value_4_1(FILE *list, double value);
void Write_Value_7_1(FILE *list, double value);
void Write_Value_9_2(FILE *list, double value);

// Message boxes, titled "Meldung", "Lesefehler", "Schreibfehler", "Datenfehler"; the error
// codes 101, 102, 103.
void Show_Message_Text(const char *text);
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);

// Error list: a "#SHOWTABLE" file next to the position, shown in a sheet or copied into the list.
void Init_Oli_Table_Colours(void);
FILE *Open_Error_List(const char *suffix);
int Add_Error_List_Line(FILE *error_list, const char *text, int code);
void Show_Error_List(FILE *error_list);
int Copy_Error_List(FILE *error_list, FILE *list);
void Write_Check_Failed_Block(FILE *list, FILE *error_list);

// Picture of a position in the window: its bitmap from the private data directory, else
// its picture file drawn by the environment at (x, y).
void Draw_Position_Picture(const char *name, int x, int y);

// Small file helpers.
int Read_Guillemet_Field(FILE *file, char *buffer);
int Write_Guillemet_Line(FILE *file, const char *text);
const char *Get_Path_Folder(const char *path);
int Copy_Text_File(const char *from, const char *to);

// Test support: position text, file number, the once-per-run table colours and the list's
// save (an open one given up) as at program start.
void Reset_List_File(void);
