// Program entry and run modes.
//
// A run: the command line is read, the position's file names are formed, the
// environment must name a program directory (EXEC) and a private data directory,
// then one of two roads runs. The refresh road reads the input file, writes the
// output list and ends with status 1, as the environment expects of a refresh (also
// when the input cannot be read; then no list is written). The interactive road needs
// the window toolkit, which is not part of the program yet: it says so and ends with
// status 0, as a run left without saving.
#include "frame/program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/run_mode.h"
#include "base/safe_save.h"
#include "base/text_stream.h"
#include "drawing/joint_drawing.h"
#include "frame/computation.h"
#include "material/nad_active.h"
#include "oli/list_file.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"
#include "widgets/view_area.h"

namespace {

struct Program_State {
    char component_id[COMPONENT_ID_MAX + 1];
    int icon_id; // read and not used
    int file_number;
    int position_number;
    char input_suffix[24];
    char list_suffix[24];
    char text_suffix[24];
    char sketch_name[COMPONENT_ID_MAX + 1];
    char program_directory[288];
    char private_directory[264];
    Typified_Connection record;
};

Program_State program;

const char usage_format[] = "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n";

} // namespace

Typified_Connection *Get_Position_Record(void) {
    return &program.record;
}
const char *Get_Input_File_Suffix(void) {
    return program.input_suffix;
}
const char *Get_Output_List_Suffix(void) {
    return program.list_suffix;
}
const char *Get_Sketch_File_Name(void) {
    return program.sketch_name;
}
const char *Get_Program_Directory(void) {
    return program.program_directory;
}

void Release_Program_State(void) {
    Free_Typified_Connection(&program.record);
}

// The fifth argument counts when its first word is "-refresh".
static bool _Is_Refresh_Argument(const char *argument) {
    const char *word = argument + strspn(argument, " \t\n\v\f\r");
    size_t length = strcspn(word, " \t\n\v\f\r");
    return length == 8 && strncmp(word, "-refresh", 8) == 0;
}

// The suffixes and the sketch file name. 1 when a file name of the position would
// not fit in a path buffer: such a name would be cut and name another file.
static int _Form_File_Names(void) {
    Program_State &p = program;
    snprintf(p.input_suffix, sizeof p.input_suffix, "_%02d.INP", p.file_number);
    snprintf(p.list_suffix, sizeof p.list_suffix, "_%02d.OLI", p.file_number);
    snprintf(p.text_suffix, sizeof p.text_suffix, "_%02d.TXT", p.file_number);
    int length = snprintf(p.sketch_name, sizeof p.sketch_name, "%s%04d.SPF", p.component_id,
                          p.position_number);
    if (length < 0 || length > COMPONENT_ID_MAX)
        return 1;
    size_t id_length = strlen(p.component_id);
    const char *suffixes[] = {p.input_suffix, p.list_suffix, p.text_suffix};
    for (const char *suffix : suffixes)
        if (id_length + strlen(suffix) > COMPONENT_ID_MAX)
            return 1;
    return 0;
}

// Copies an environment directory; false when it would not fit.
static bool _Keep_Directory(char *buffer, size_t size, const char *value) {
    if (strlen(value) >= size)
        return false;
    strcpy(buffer, value);
    return true;
}

static void _Show_Read_Error(void) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

// Without an input file the position is new and takes the defaults; the national
// annex is then left alone. A file that cannot be read resets the record (with a
// message), except in a refresh, which must not produce a list from it. A file that
// is there but cannot be opened (no permission, a loop of links) counts as one that
// cannot be read: taken for a new position, its defaults would replace the list and,
// once saved, the user's input.
int Read_Input_File(void) {
    Typified_Connection *record = &program.record;
    errno = 0;
    FILE *file = Open_Component_File(program.input_suffix, "r");
    if (!file) {
        if (errno == 0 || errno == ENOENT) {
            Set_Typified_Connection_Defaults(record);
            return 0;
        }
        if (Refresh_Mode)
            return 1;
        _Show_Read_Error();
        Reset_Typified_Connection(record);
        return 0;
    }
    if (Read_Typified_Connection(file, record) != 0) {
        if (Refresh_Mode) {
            fclose(file);
            return 1;
        }
        _Show_Read_Error();
        Reset_Typified_Connection(record);
    }
    if (Read_Old_EC2_NAD(file))
        Select_Active_NAD(Get_Old_EC2_NAD_Name());
    else
        Read_Active_NAD_Name(file);
    fclose(file);
    return 0;
}

// Opens the list, computes into it and closes it. A list that cannot be opened is
// not computed and not reported.
void Write_Output_List_File(void) {
    Typified_Connection *record = &program.record;
    double head_space = record->options.print_graphics ? 16.0 : 6.0;
    FILE *list = Open_Output_List(Current_Position_Text.position_number,
                                  Current_Position_Text.position_title, 1, head_space,
                                  record->options.suppress_numbering);
    if (!list)
        return;
    Calc_Typified_Connection(record, list);
    Close_Output_List(list);
}

static void _Report_Save_Failure(void) {
    if (Refresh_Mode)
        return;
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message("Die Eingabedaten konnten nicht gespeichert werden!");
    Fill_Message("Die bisherige Eingabedatei bleibt unverändert.");
    Draw_Message();
}

// The record and the national-annex section go through a safe save: a failed save
// never leaves a truncated or half-written input file behind.
int Save_Input_File(void) {
    char name[COMPONENT_ID_MAX + 1];
    Safe_Save save;
    FILE *file = nullptr;
    if (Build_Component_File_Name(name, program.input_suffix, sizeof name))
        file = Begin_Safe_Save(&save, name);
    if (!file) {
        _Report_Save_Failure();
        return 1;
    }
    if (Write_Typified_Connection(file, &program.record) != 0)
        save.failed = 1;
    else
        Save_Active_NAD_Name(file, 0);
    if (Finish_Safe_Save(&save) != 0) {
        _Report_Save_Failure();
        return 1;
    }
    return 0;
}

int Confirm_Close_Window(void) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1))
        return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 32768;
}

// Reads the command line into the state; 0 to go on, 1 when the run ends here.
static int _Read_Command_Line(int argc, const char *const argv[]) {
    Program_State &p = program;
    const char *id = argv[1] ? argv[1] : "";
    size_t id_length = strlen(id);
    if (id_length > COMPONENT_ID_MAX) {
        fprintf(stderr,
                "stahl_ec3: the component id has %zu characters; at most %d are allowed, the "
                "position is not opened\n",
                id_length, (int)COMPONENT_ID_MAX);
        return 1;
    }
    memcpy(p.component_id, id, id_length + 1);
    p.icon_id = p.file_number = p.position_number = 0;
    sscanf(argv[2] ? argv[2] : "", "%d", &p.icon_id);
    sscanf(argv[3] ? argv[3] : "", "%d", &p.file_number);
    sscanf(argv[4] ? argv[4] : "", "%d", &p.position_number);
    if (argc > 5 && argv[5] && _Is_Refresh_Argument(argv[5]))
        Refresh_Mode = 1;
    Set_Component_Path(p.component_id);
    if (_Form_File_Names() != 0) {
        fprintf(stderr,
                "stahl_ec3: the file names of the position would be longer than %d characters; "
                "the position is not opened\n",
                (int)COMPONENT_ID_MAX);
        return 1;
    }
    // The joint drawing writes the sketch file; it does not know the frame.
    Set_Joint_Sketch_File_Name(p.sketch_name);
    return 0;
}

int Run_Stahl_Ec3(int argc, const char *const argv[]) {
    Refresh_Mode = 0;
    if (argc <= 4) {
        printf(usage_format, argc > 0 && argv[0] ? argv[0] : "stahl_ec3");
        return 0;
    }
    if (_Read_Command_Line(argc, argv) != 0)
        return 0;
    Set_Position_File_Number(program.file_number);
    Read_Position_Text(program.component_id);

    const char *exec = getenv("EXEC");
    if (!exec)
        return 0;
    if (!_Keep_Directory(program.program_directory, sizeof program.program_directory, exec)) {
        fprintf(stderr, "stahl_ec3: the directory in EXEC is too long\n");
        return 0;
    }
    const char *private_directory = CurOb_Privat_Datapath();
    if (!private_directory)
        return 0;
    if (!_Keep_Directory(program.private_directory, sizeof program.private_directory,
                         private_directory)) {
        fprintf(stderr, "stahl_ec3: the private data directory is too long\n");
        return 0;
    }
    Start_Sheet_Input_Services();
    Init_RFont();

    if (!Refresh_Mode) {
        printf("stahl_ec3: the interactive mode is not available yet; start with -refresh\n");
        return 0;
    }
    int status = 1;
    if (Read_Input_File() != 0) {
        char name[COMPONENT_ID_MAX + 1];
        if (!Build_Component_File_Name(name, program.input_suffix, sizeof name))
            name[0] = '\0';
        fprintf(stderr, "stahl_ec3: cannot read the input file %s; no output list written\n", name);
    } else {
        Write_Output_List_File();
    }
    Release_Program_State();
    return status;
}

// Test support: the record given back and every name and setting as at program start.
void Reset_Program_State(void) {
    Free_Typified_Connection(&program.record);
    program = Program_State{};
}
