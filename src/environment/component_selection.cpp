// Component selection. Every field is cleared once the answer has opened, so a string the
// tool leaves out never carries the path of an earlier component into this one (its forces
// would be imported from the wrong member).
#include "environment/component_selection.h"

#include <cstdio>
#include <cstring>

#include "environment/tool_start.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"

const char *const Component_Answer_File = "bauteilauswahl.tmp";

static Component_Selection _selection;

enum { _OPEN = 0xAE, _CLOSE = 0xAF, _MAX_STRING = 255 };

// One «» string into field (size bytes): white space skipped; without « the byte is taken and
// the field stays; else up to 255 bytes up to » are read, the field keeps size - 1 of them and
// the rest of a longer string is passed over.
static void _Read_Field(FILE *file, char *field, int size) {
    int c;
    do
        c = fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != _OPEN)
        return;
    int read = 0, kept = 0;
    while ((c = fgetc(file)) != EOF && c != _CLOSE) {
        if (read < _MAX_STRING && kept < size - 1)
            field[kept++] = (char)c;
        read++;
    }
    field[kept] = '\0';
}

int Read_Component_Answer(const char *path, Component_Selection *selection) {
    FILE *file = path ? fopen(path, "rb") : nullptr;
    if (!file)
        return 0;
    *selection = Component_Selection{};
    if (fscanf(file, "%d%d", &selection->number1, &selection->number2) == 2) {
        _Read_Field(file, selection->name, sizeof selection->name);
        _Read_Field(file, selection->text2, sizeof selection->text2);
        _Read_Field(file, selection->last_action, sizeof selection->last_action);
        _Read_Field(file, selection->path_stem, sizeof selection->path_stem);
        _Read_Field(file, selection->text5, sizeof selection->text5);
        _Read_Field(file, selection->text6, sizeof selection->text6);
        if (fscanf(file, "%d", &selection->archive_flag) == 1 && selection->archive_flag)
            _Read_Field(file, selection->archive_path, sizeof selection->archive_path);
    }
    fclose(file);
    return 1;
}

Component_Selection *Select_Component(int kind) {
    char number[16];
    snprintf(number, sizeof number, "%d", kind);
    const char *argv[] = {nullptr, number, nullptr};
    if (!Run_Tool_And_Wait(&Component_Selection_Tool, argv))
        return nullptr;
    char path[TOOL_PATH_SIZE];
    if (!Get_Temp_File_Path(Component_Answer_File, path))
        return nullptr;
    Component_Selection read;
    if (!Read_Component_Answer(path, &read))
        return nullptr;
    _selection = read;
    DeleteFileA(path);
    return &_selection;
}

void Reset_Component_Selection(void) {
    _selection = Component_Selection{};
}
