// The answer file is removed before the start, so a tool that does not start cannot leave an
// earlier run's answer to be taken as this one's; and after reading, so no later call sees it.
#include "pages/profile_transfer.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/component_files.h"
#include "platform/ruvowin.h"

char Chosen_Profile_Name[40] = "";
const char *const Profile_Transfer_Program = "profilmanager";

void Reset_Profile_Transfer(void) {
    memset(Chosen_Profile_Name, 0, sizeof Chosen_Profile_Name);
}

// The first blank-free word, cut at the buffer's size; 0 when there is none.
static int _Read_First_Word(FILE *file, char *word, int size) {
    int ch;
    do
        ch = fgetc(file);
    while (ch != EOF && isspace(ch));
    int n = 0;
    while (ch != EOF && !isspace(ch)) {
        if (n < size - 1)
            word[n++] = (char)ch;
        ch = fgetc(file);
    }
    word[n] = '\0';
    return n;
}

int Run_Profile_Transfer_Tool(void) {
    const char *directory = Get_Program_Directory();
    const char *temp = YRDGetEnv("TEMP");
    if (!directory || !*directory || !temp || !*temp)
        return 0;
    char program[Component_Path_Max + 1], answer[Component_Path_Max + 1];
    if (Join_Path(program, sizeof program, directory, Profile_Transfer_Program) != 0 ||
        Join_Path(answer, sizeof answer, temp, "PROFIL") != 0)
        return 0;
    YRDRemoveFile(answer);

    Init_Message();
    Set_Message_Title("Verovididuvuv");
    Fill_Message("    Warte auf");
    Fill_Message("    Verovididuvuv");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    pxFlsh();
    const char *const argv[] = {program, "TRANSFER", nullptr};
    YRDSpawnv(0, program, argv);
    Quit_Message();
    pxFlsh();

    int chosen = Read_Profile_Transfer_Answer(answer);
    if (chosen >= 0)
        YRDRemoveFile(answer);
    return chosen > 0;
}

int Read_Profile_Transfer_Answer(const char *path) {
    FILE *file = path ? fopen(path, "r") : nullptr;
    if (!file)
        return -1;
    char word[sizeof Chosen_Profile_Name];
    int found = _Read_First_Word(file, word, sizeof word);
    fclose(file);
    if (!found)
        return 0; // an empty answer chooses nothing
    memcpy(Chosen_Profile_Name, word, sizeof word);
    return 1;
}
