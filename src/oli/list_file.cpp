// Output-list file: head, items, utilisation cells, position text and error list.
//
// Everything here except the paragraph text goes straight into the file with the run-time
// library's formatted output: the blocks written here end a paragraph still open before them
// (End_Oli_Paragraph_Before_Block); the cells go into a table the caller has opened.
#include "oli/list_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/safe_save.h"
#include "oli/headings.h"
#include "oli/paragraph.h"
#include "oli/text_format.h"
#include "oli/result_marks.h"
#include "oli/version_text.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvogrft.h"
#include "platform/ruvowin.h"

Position_Text Current_Position_Text = {"", ""};

static int position_file_number = 0;

// Set once the table colours have been given their values.
static bool table_colours_set = false;

/*
 * The list is written through a safe save. A file written while the list is open and
 * joined to it (the sketch file) is prepared whole on disk and renamed just before the
 * list, only when the list too was written whole and both targets can still be replaced:
 * after any failure both stay as they were. The joined file goes first, so a new list never
 * stands beside an old sketch; its old file is kept until the list is in place and put back
 * when the list's rename fails. Only a kill between the two renames, or an old sketch that
 * cannot be put back, leaves a new sketch beside the old list (and the report says so).
 * A list written without it (no drawing) takes the joined file's old file away in the same
 * way, so that no sketch of an earlier design stays beside the new list.
 */
static Safe_Save list_save;
static bool list_open = false;
static Safe_Save joined_save;
static bool joined = false;      // joined_save is written and waits for the list
static bool joined_failed = false;
// The file that goes with the list ("" for none) and, after a list closed without it, the
// record of its old file taken away.
static char joined_file_name[Component_Path_Max + 1];
static Safe_Save gone_save;
// The file that kept the last list from being written and why; both empty after success.
static char failed_file[Component_Path_Max + 1];
static char failure_reason[Component_Path_Max + 40];
static char failure_german[Component_Path_Max + 40]; // the same in German, as boxes give it
static int failure_error; // its errno
// The joined file that stayed new beside the old list after a failure; "" when none did.
static char new_joined_file[Component_Path_Max + 1];
// Where the old joined file stays then ("" when none was there).
static char old_joined_file[Component_Path_Max + 24];
// Whether that joined file was one taken away (it is gone, not new).
static bool joined_file_gone = false;
// Whether the file that failed is the joined one.
static bool failure_of_joined = false;
// After a Close that put both files in place: the folder whose names could not be written to
// disk and why; both empty when they were.
static char unsynced_folder[Component_Path_Max + 1];
static char unsynced_reason[160];

// The program's directory under EXEC; its version text is the label of the list head.
static const char program_directory[] = "Q9-TV817";
// The stderr line told last of a version file that cannot be read: the window's lists tell
// one failure once.
static char told_version_failure[400];

// A version file that is there but cannot be read: the head says so in red where the version
// stands, and standard error in one line.
static void _Write_Version_Failure(FILE *list, const Version_File_Failure &failure) {
    char line[sizeof told_version_failure];
    snprintf(line, sizeof line,
             "program version file %s cannot be read: %s; the list is written without the "
             "program version",
             failure.path, OS_Read_Error_Text(failure.error));
    if (strcmp(line, told_version_failure) != 0) {
        snprintf(told_version_failure, sizeof told_version_failure, "%s", line);
        fprintf(stderr, "%s\n", line);
    }
    char text[sizeof failure.path + 120];
    snprintf(text, sizeof text,
             "Die Programmversion fehlt: die Datei %s kann nicht gelesen werden (%s)", failure.path,
             OS_German_Error_Text(failure.error));
    Write_Red_Warning_Line(list, text);
    Close_Oli_Paragraph(list);
}

void Set_Position_File_Number(int file_number) {
    position_file_number = file_number;
}

void Set_Output_List_Joined_File(const char *path) {
    joined_file_name[0] = '\0';
    if (path && strlen(path) < sizeof joined_file_name)
        strcpy(joined_file_name, path);
}

static void _File_Suffix(char *suffix, size_t size, const char *extension) {
    snprintf(suffix, size, "_%02d.%s", position_file_number, extension);
}

// " POS. <number>: <title>", or " <title>" without a number, cut to 255 characters.
static void _Contents_Line(char *line, size_t size, const char *number, const char *title) {
    if (!number)
        number = "";
    if (!title)
        title = "";
    if (*number)
        snprintf(line, size, " POS. %s: %s", number, title);
    else if (*title)
        snprintf(line, size, " %s", title);
    else
        line[0] = '\0';
}

// Whether two saves' targets lie in one folder (then one write of its names serves both).
static bool _Same_Folder(const Safe_Save *a, const Safe_Save *b) {
    char first[Component_Path_Max + 1], second[Component_Path_Max + 1];
    return Path_Directory(first, sizeof first, a->target) == 0 &&
           Path_Directory(second, sizeof second, b->target) == 0 && strcmp(first, second) == 0;
}

static void _Note_Failure(const Safe_Save *save, const char *fallback_name) {
    failure_of_joined = save != &list_save;
    snprintf(failed_file, sizeof failed_file, "%s",
             save->target[0] ? save->target : (fallback_name ? fallback_name : ""));
    const char *reason = Safe_Save_Reason(save);
    snprintf(failure_reason, sizeof failure_reason, "%s", *reason ? reason : strerror(EIO));
    failure_error = save->error ? save->error : EIO;
    Safe_Save_German_Reason(save, failure_german, sizeof failure_german);
    if (!failure_german[0])
        snprintf(failure_german, sizeof failure_german, "%s", OS_German_Error_Text(EIO));
}

// Gives up an open list and whatever joined it.
static void _Cancel_List(void) {
    if (list_open)
        Cancel_Safe_Save(&list_save);
    if (joined)
        Cancel_Safe_Save(&joined_save);
    list_open = joined = joined_failed = false;
}

// A file that failed before either took its place (its working file is gone already): the
// failure noted and the other working file given up, so that both old files stay.
static int _Fail_Before_Rename(const Safe_Save *failed) {
    _Note_Failure(failed, nullptr);
    if (failed != &list_save)
        Cancel_Safe_Save(&list_save);
    else if (joined)
        Cancel_Safe_Save(&joined_save);
    joined = false;
    return 1;
}

// Begins the list's safe save; the stream, or nullptr with the failure noted.
static FILE *_Open_List_File(void) {
    _Cancel_List();
    failed_file[0] = failure_reason[0] = failure_german[0] = new_joined_file[0] = '\0';
    old_joined_file[0] = unsynced_folder[0] = unsynced_reason[0] = '\0';
    joined_file_gone = false;
    failure_of_joined = false;
    failure_error = 0;
    char suffix[32];
    _File_Suffix(suffix, sizeof suffix, "OLI");
    char name[Component_Path_Max + 1];
    memset(&list_save, 0, sizeof list_save);
    list_save.hold = list_save.kept_hold = -1;
    if (!Build_Component_File_Name(name, suffix, sizeof name)) {
        list_save.error = ENAMETOOLONG;
        _Note_Failure(&list_save, suffix);
        return nullptr;
    }
    FILE *list = Begin_Safe_Save(&list_save, name);
    if (!list) {
        _Note_Failure(&list_save, name);
        return nullptr;
    }
    // A full-form list is hundreds of megabytes: the stream's own buffer of a page would
    // take it to the system in some 60,000 writes. One list is open at a time.
    static char list_buffer[1 << 16];
    setvbuf(list, list_buffer, _IOFBF, sizeof list_buffer);
    list_open = true;
    return list;
}

/*
 * Opens the list for writing and writes its head: the heading numbering is reset, the page
 * space reserved, the contents line written, and the program label (the version text with its
 * seventh and eighth characters replaced by "IH") placed right of it at 13 cm. Without a
 * version text the head ends after the contents line.
 */
FILE *Open_Output_List(const char *position_number, const char *title, int no_new_page,
                       double reserve_cm, int numbering_switch) {
    FILE *list = _Open_List_File();
    if (!list)
        return nullptr;

    Init_Chapter_Headings(0, 0, numbering_switch ? 3 : 1);
    Set_Bookmark_Depth(6);
    Set_Bookmark_Close_Depth(1);
    if (!no_new_page)
        Write_Oli_Text(list, "#NEWPAGE\n");
    Close_Oli_Paragraph(list);
    Reset_Oli_Paragraph_Format();
    OLI_reserveSpaceCM(list, (float)reserve_cm);

    char line[256];
    _Contents_Line(line, sizeof line, position_number, title);
    Print_List_Text(list, "#CONTENTS\n%s\n", line);

    Version_File_Failure failure;
    const char *version = Read_Version_Text(program_directory, &failure);
    if (!version && failure.error)
        _Write_Version_Failure(list, failure);
    if (!version)
        return list;
    char label[256];
    snprintf(label, sizeof label, "%s", version);
    size_t length = strlen(label);
    if (length > 6)
        label[6] = 'I';
    if (length > 7)
        label[7] = 'H';
    OLI_storeYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 13.0f, 0.0f);
    Print_List_Text(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", label);
    OLI_restoreYPosition(list, 1);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    return list;
}

/*
 * Closes the paragraph and puts the list, and the file that joined it, in place: 0 when
 * both took their places. A failure of either keeps both old files (see above) and notes
 * the file and the reason for Get_Output_List_Failure. A stream that is not the open list
 * is closed as it is.
 */
int Close_Output_List(FILE *list) {
    if (!list)
        return 0;
    Close_Oli_Paragraph(list);
    if (!list_open || list != list_save.file)
        return fclose(list);
    list_open = false;
    if (joined_failed) {
        Cancel_Safe_Save(&list_save);
        joined_failed = false;
        return 1; // the joined file's failure is noted already
    }
    // Both files' writing to disk is under way before either flush to disk waits for it: the
    // waits then overlap, and one write of the folder's names serves both renames.
    Start_Safe_Save_Writeback(&list_save);
    if (joined && Prepare_Safe_Save(&joined_save) != 0)
        return _Fail_Before_Rename(&joined_save);
    if (Prepare_Safe_Save(&list_save) != 0)
        return _Fail_Before_Rename(&list_save);
    // Every target is checked before the first rename (a folder put in the list's place while
    // it was computed would otherwise fail it only after the sketch had been replaced).
    if (joined && Check_Safe_Save_Target(&joined_save) != 0)
        return _Fail_Before_Rename(&joined_save);
    if (Check_Safe_Save_Target(&list_save) != 0)
        return _Fail_Before_Rename(&list_save);
    Safe_Save *renamed = nullptr; // the joined file, once in place or taken away
    if (joined) {
        if (Rename_Safe_Save_Keeping_Old(&joined_save) != 0)
            return _Fail_Before_Rename(&joined_save);
        joined = false;
        renamed = &joined_save;
    } else if (joined_file_name[0]) {
        if (Remove_Safe_Save_Target_Keeping_Old(&gone_save, joined_file_name) != 0)
            return _Fail_Before_Rename(&gone_save);
        if (gone_save.replaced)
            renamed = &gone_save;
    }
    const int failed = Rename_Safe_Save(&list_save);
    if (failed) {
        _Note_Failure(&list_save, nullptr);
        if (renamed && Restore_Safe_Save(renamed) != 0) {
            snprintf(new_joined_file, sizeof new_joined_file, "%s", renamed->target);
            snprintf(old_joined_file, sizeof old_joined_file, "%s", renamed->old_file);
            joined_file_gone = renamed == &gone_save;
        }
    } else if (renamed) {
        Drop_Safe_Save_Old(renamed);
    }
    // The folders' new names on disk; the first that could not be written is told.
    Safe_Save *synced[2] = {nullptr, nullptr};
    if (renamed && (failed || !_Same_Folder(renamed, &list_save)))
        synced[0] = renamed;
    if (!failed)
        synced[1] = &list_save;
    for (Safe_Save *save : synced) {
        int error = save ? Sync_Safe_Save_Folder(save) : 0;
        if (error != 0 && !failed && !unsynced_folder[0]) {
            if (Path_Directory(unsynced_folder, sizeof unsynced_folder, save->target) != 0)
                snprintf(unsynced_folder, sizeof unsynced_folder, "%s", save->target);
            snprintf(unsynced_reason, sizeof unsynced_reason, "%s", strerror(error));
        }
    }
    return failed ? 1 : 0;
}

/*
 * A save begun while the list is open joins it: written out now, flushed to disk and renamed
 * with the list. A save that failed (not begun, given up, or failing to be written) fails the list, which then keeps
 * its old file too. 1 when no list is open: the caller finishes or gives up the save itself.
 * Only one save joins a list; a second one replaces the first, which is given up.
 */
int Join_Output_List(Safe_Save *save) {
    if (!list_open || !save)
        return 1;
    if (joined) {
        Cancel_Safe_Save(&joined_save);
        joined = false;
    }
    if (!joined_failed) {
        // Its writing to disk starts now; the list's close waits for it.
        if (save->file && Write_Out_Safe_Save(save) == 0) {
            joined_save = *save; // closed: nothing refers to its place any more
            joined = true;
            memset(save, 0, sizeof *save);
            save->hold = save->kept_hold = -1;
            return 0;
        }
        if (save->error == 0)
            save->error = EIO;
        _Note_Failure(save, nullptr);
        joined_failed = true; // the first failure is the one reported
    }
    Cancel_Safe_Save(save);
    return 0;
}

const char *Get_Output_List_Failed_File(void) {
    return failed_file;
}

int Get_Output_List_Failure_Of_Joined_File(void) {
    return failure_of_joined ? 1 : 0;
}

const char *Get_Output_List_Failure_Reason(void) {
    return failure_reason;
}

const char *Get_Output_List_Failure_German_Reason(void) {
    return failure_german;
}

int Get_Output_List_Failure_Error(void) {
    return failure_error;
}

const char *Get_Output_List_New_Joined_File(void) {
    return new_joined_file;
}

const char *Get_Output_List_Old_Joined_File(void) {
    return old_joined_file;
}

int Get_Output_List_Joined_File_Gone(void) {
    return joined_file_gone;
}

const char *Get_Output_List_Unsynced_Folder(void) {
    return unsynced_folder;
}

const char *Get_Output_List_Unsynced_Reason(void) {
    return unsynced_reason;
}

// The older list head: new page and layout commands written directly.
FILE *Write_Oli_List_Head(const char *position_number, const char *title, int no_new_page) {
    FILE *list = _Open_List_File();
    if (!list)
        return nullptr;
    if (!no_new_page)
        Print_List_Text(list, "#NEWPAGE\n");
    OLI_setFlags(list, 896);
    OLI_setLayout(list, 4115);
    Print_List_Text(list, "#CONTENTS\n POS. %s: %s\n", position_number ? position_number : "",
            title ? title : "");
    return list;
}

// A position text holds a number of 6 and a title of 50 characters, on at most three
// lines: the file is read no further than its first POSITION_TEXT_READ_MAX bytes, so that a
// huge file (a 300 MB line took 600 MB and 6 s) costs no more than a sound one. A line cut
// by that limit ends there.
enum { POSITION_TEXT_READ_MAX = 4096 };

struct Bounded_Text {
    FILE *file;
    size_t left; // bytes still to be read
};

// Reads one line without its line end (and without the carriage return of a file written
// on Windows); 0 at the end of the file or of the bytes to be read.
static int _Read_Line(Bounded_Text *text, std::string *line) {
    line->clear();
    int c;
    bool any = false;
    while (text->left > 0 && (c = fgetc(text->file)) != EOF) {
        text->left--;
        any = true;
        if (c == '\n')
            break;
        line->push_back((char)c);
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

static void _Copy_Cut(char *target, size_t size, const std::string &text) {
    snprintf(target, size, "%.*s", (int)(size - 1 < text.size() ? size - 1 : text.size()),
             text.c_str());
}

/*
 * Two layouts: three lines (the second gives the number, the third the title) or one line
 * "number:title". The number keeps 6 characters, the title 50; a leading blank of the title
 * stays.
 */
int Read_Position_Text_File(const char *path, Position_Text *text) {
    if (!text)
        return 1;
    text->position_number[0] = '\0';
    text->position_title[0] = '\0';
    errno = 0;
    FILE *file = path ? OS_Open_Regular_File(path) : nullptr;
    if (!file)
        return !path || errno == ENOENT ? 1 : 2;
    Bounded_Text bounded = {file, POSITION_TEXT_READ_MAX};
    std::string first, second, third;
    int result = 0;
    if (!_Read_Line(&bounded, &first)) {
        result = 1;
    } else if (_Read_Line(&bounded, &second)) {
        _Copy_Cut(text->position_number, sizeof text->position_number, second);
        if (_Read_Line(&bounded, &third))
            _Copy_Cut(text->position_title, sizeof text->position_title, third);
        else
            result = 1;
    } else {
        size_t colon = first.find(':');
        _Copy_Cut(text->position_number, sizeof text->position_number, first.substr(0, colon));
        if (colon != std::string::npos)
            _Copy_Cut(text->position_title, sizeof text->position_title, first.substr(colon + 1));
    }
    fclose(file);
    return result;
}

/*
 * The position text file is named by the first four characters of the component id and the
 * file number. The four characters are taken from the id's base name and the file lies in the
 * id's directory; for an id without a directory this is the plain rule. A name that would not
 * fit a path buffer is refused.
 */
int Read_Position_Text(const char *component_id) {
    Current_Position_Text.position_number[0] = '\0';
    Current_Position_Text.position_title[0] = '\0';
    if (!component_id)
        return 1;
    const char *base = component_id;
    for (const char *p = component_id; *p; p++)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    char suffix[32];
    _File_Suffix(suffix, sizeof suffix, "TXT");
    char name[Component_Path_Max + 1];
    int length = snprintf(name, sizeof name, "%.*s%.4s%s", (int)(base - component_id), component_id,
                          base, suffix);
    if (length < 0 || length >= (int)sizeof name)
        return 1;
    return Read_Position_Text_File(name, &Current_Position_Text);
}

void Write_Font_Symbol_Graphic(FILE *list, const char *name, double width_cm, double height_cm) {
    if (!list || !name || !*name || width_cm < 1.0 || height_cm < 0.5)
        return;
    End_Oli_Paragraph_Before_Block(list);
    Print_List_Text(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Print_List_Text(list, "-1\n");
    Print_List_Text(list, "0 %lf 0 %lf\n", width_cm, height_cm);
    Print_List_Text(list, "27 0 %lf %%FONT%%\\%s.ocm\n", height_cm, name);
    Print_List_Text(list, "-1\n");
}

// One item of a run-on list; the item is text, never a format.
int Write_List_Item(FILE *list, int index, int items_per_line, const char *item) {
    if (!list)
        return index;
    if (items_per_line < 1)
        items_per_line = 3;
    const char *separator = "";
    if (index > 0)
        separator = index % items_per_line == 0 ? "\n" : ";  ";
    // The item is written as text, never used as the format: a per cent sign in a name would
    // start a conversion without its value.
    return Write_Oli_Text(list, "%s%s", separator, item ? item : "");
}

// A cell's number alone, and with its marks around it (colour, underline, the number, end
// of underline, end of colour): a table of ten thousand rows writes each cell in one piece.
struct Cell_Form {
    const char *plain, *marked;
    bool red;
    const char *zero;
};

static const Cell_Form Utilisation_Cell = {" %7.3lf", " %s%s%7.3lf%s%s", true, "   ---  "};
static const Cell_Form Ratio_Cell = {" %7.2lf", " %s%s%7.2lf%s%s", false, "    --- "};

static void _Write_Cell(FILE *list, double governing, double value, const Cell_Form &form) {
    if (!list)
        return;
    if (governing < -1.1) {
        Print_List_Text(list, form.plain, value);
        return;
    }
    if (value > 0.0001) {
        const bool over = form.red && value > 1.001;
        const bool governs = fabs(value - governing) <= 0.0001;
        if (!over && !governs)
            Print_List_Text(list, form.plain, value);
        else
            Print_List_Text(list, form.marked, over ? Get_Red_Colour_Mark() : "",
                            governs ? "╬u" : "", value, governs ? "╬r" : "",
                            over ? Get_Colour_Reset_Mark() : "");
    } else if (value >= -0.0001) {
        Print_List_Text(list, "%s", form.zero);
    } else {
        Print_List_Text(list, "%s  Fehler%s", Get_Red_Colour_Mark(), Get_Colour_Reset_Mark());
    }
}

/*
 * One cell of a utilisation table, straight into the open "#SHOWTABLE" block: the governing
 * value of the column underlined, values above 1.001 red, "---" for zero and a red "Fehler"
 * for a negative (failed) value. A governing value below -1.1 switches the marking off.
 */
void Write_Utilisation_Value(FILE *list, double governing, double value) {
    _Write_Cell(list, governing, value, Utilisation_Cell);
}

void Write_Ratio_Value(FILE *list, double governing, double value) {
    _Write_Cell(list, governing, value, Ratio_Cell);
}

static void _Write_Marked(FILE *list, double value, double smallest, double largest,
                          const char *format, double tolerance) {
    if (!list)
        return;
    double low = smallest < largest ? smallest : largest;
    double high = smallest < largest ? largest : smallest;
    bool marked = fabs(value - low) <= tolerance || fabs(value - high) <= tolerance;
    Print_List_Text(list, " ");
    if (marked)
        Print_List_Text(list, "╬u");
    Print_List_Text(list, format, value);
    if (marked)
        Print_List_Text(list, "╬r");
}

void Write_Marked_Value_2(FILE *list, double value, double smallest, double largest) {
    _Write_Marked(list, value, smallest, largest, "%8.2lf", 0.001);
}

void Write_Marked_Value_3(FILE *list, double value, double smallest, double largest) {
    _Write_Marked(list, value, smallest, largest, "%8.3lf", 0.0001);
}

void Write_Value_6_1(FILE *list, double value) {
    if (list)
        Print_List_Text(list, " %6.1lf", value);
}

void Write_Value_4_1(FILE *list, double value) {
    if (list)
        Print_List_Text(list, " %4.1lf", value);
}

void Write_Value_7_1(FILE *list, double value) {
    if (list)
        Print_List_Text(list, " %7.1lf", value);
}

void Write_Value_9_2(FILE *list, double value) {
    if (list)
        Print_List_Text(list, " %9.2lf", value);
}

// One line under its title.
static void _Show_Titled_Text(const char *title, const char *text) {
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(text ? text : "");
    Draw_Message();
}

void Show_Message_Text(const char *text) {
    _Show_Titled_Text("Meldung", text);
}

int Show_Read_Error(void) {
    _Show_Titled_Text("Lesefehler", "Lesefehler !!!");
    return 101;
}

int Show_Write_Error(void) {
    _Show_Titled_Text("Schreibfehler", "Schreibfehler !!!");
    return 102;
}

int Show_Data_Error(void) {
    _Show_Titled_Text("Datenfehler", "Datenfehler !!!");
    return 103;
}

// Once per run: light grey for the first two table colours, the button colour for the fifth.
void Init_Oli_Table_Colours(void) {
    if (table_colours_set)
        return;
    table_colours_set = true;
    int colours[OLI_TABLE_COLOUR_COUNT];
    getOLITableColours(colours);
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
    colours[4] = BUTTON_CI;
    setOLITableColours(colours);
}

FILE *Open_Error_List(const char *suffix) {
    FILE *file = Open_Component_File(suffix, "w+");
    if (file)
        fprintf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return file;
}

int Add_Error_List_Line(FILE *error_list, const char *text, int code) {
    if (error_list)
        fprintf(error_list, " %s\n", text ? text : "");
    return code;
}

// Ends the error list's table, reads it back and shows it in the sheet "Fehlermeldungen".
void Show_Error_List(FILE *error_list) {
    if (!error_list)
        return;
    Init_Oli_Table_Colours();
    fprintf(error_list, "#END_OF_TEXT\n");
    rewind(error_list);
    OLI_Table *table = readOLITableFromFILE(error_list);
    if (!table)
        return;
    const int layout[11] = {
        512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, 0,
        0,   0, 0};
    OLITablePropSheet(table, "Fehlermeldungen", layout);
    deleteOLITable(table);
}

// Copies the error list from its start into the list and ends the table block there.
int Copy_Error_List(FILE *error_list, FILE *list) {
    if (!error_list || !list)
        return 1;
    End_Oli_Paragraph_Before_Block(list);
    rewind(error_list);
    char piece[200];
    while (fgets(piece, sizeof piece, error_list))
        fputs(piece, list);
    Print_List_Text(list, "#END_OF_TEXT\n");
    return 0;
}

void Write_Check_Failed_Block(FILE *list, FILE *error_list) {
    if (!list)
        return;
    Print_List_Text(list, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    Print_List_Text(list, "#END_OF_TEXT\n");
    if (error_list)
        Copy_Error_List(error_list, list);
}

// A «»-quoted field of at most 100 characters. REQUIRES: buffer holds 101 bytes.
int Read_Guillemet_Field(FILE *file, char *buffer) {
    if (!file || !buffer)
        return 1;
    return fscanf(file, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Line(FILE *file, const char *text) {
    if (!file)
        return 1;
    return fprintf(file, "«%s»\n", text ? text : "") < 0 ? 1 : 0;
}

// Drive and directory of the full path (with its final separator); empty for no path or one
// whose full form does not fit 260 characters.
const char *Get_Path_Folder(const char *path) {
    static char folder[Component_Path_Max + 1];
    folder[0] = '\0';
    if (!path || !*path)
        return folder;
    if (!_fullpath(folder, path, sizeof folder)) {
        folder[0] = '\0';
        return folder;
    }
    char *last = strrchr(folder, OS_PATH_SEPARATOR);
    if (last)
        last[1] = '\0';
    else
        folder[0] = '\0';
    return folder;
}

int Copy_Text_File(const char *from, const char *to) {
    FILE *in = from ? OS_Open_Regular_File(from) : nullptr;
    if (!in)
        return 1;
    FILE *out = to ? fopen(to, "w") : nullptr;
    if (!out) {
        fclose(in);
        return 1;
    }
    int c;
    while ((c = fgetc(in)) != EOF)
        fputc(c, out);
    fclose(in);
    fclose(out);
    return 0;
}

// Whether name (no directory) is a regular file of the private data directory; a path that
// would not fit 260 characters counts as missing.
static bool _Private_Data_File_Exists(const char *name) {
    const char *directory = CurOb_Privat_Datapath();
    if (!directory)
        return false;
    char path[Component_Path_Max + 1];
    return Join_Path(path, sizeof path, directory, name) == 0 && OS_Is_File(path);
}

/*
 * Draws the picture of a position into the window: a pale green frame, inside it the bitmap
 * "<name>.BMP" of the private data directory (its grey 210 kept transparent) when there is
 * one, else the picture file "<name>.RPC" at (x, y); the name itself in grey at the lower
 * right. A name that would not fit 260 characters with its extension draws no picture; a
 * null name draws nothing.
 */
void Draw_Position_Picture(const char *name, int x, int y) {
    if (!name)
        return;
    int width = NPIXEL_X, height = NPIXEL_Y;
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, width - 8, height - 8);
    char picture[Component_Path_Max + 1];
    int length = snprintf(picture, sizeof picture, "%s.BMP", name);
    bool fits = length >= 0 && length < (int)sizeof picture;
    if (fits && _Private_Data_File_Exists(picture)) {
        pxDrawTransparentDIB(picture, 5, 40, width - 6, height - 6, 201, -1, 210, 210, 210);
    } else if (fits) {
        snprintf(picture, sizeof picture, "%s.RPC", name);
        Draw_RPC_File(picture, x, y);
    }
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(width - 71, height - 10, name, -1);
}

// Test support: no position text or file number, table colours not yet set.
void Reset_List_File(void) {
    _Cancel_List();
    failed_file[0] = failure_reason[0] = failure_german[0] = new_joined_file[0] = '\0';
    old_joined_file[0] = unsynced_folder[0] = unsynced_reason[0] = '\0';
    joined_file_gone = false;
    joined_file_name[0] = '\0';
    failure_error = 0;
    told_version_failure[0] = '\0';
    Current_Position_Text = Position_Text{"", ""};
    position_file_number = 0;
    table_colours_set = false;
}
