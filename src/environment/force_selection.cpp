// Internal-force selection. The answer file stays in TEMP after every import, so it is read
// only when the tool wrote it during this run of the tool: a cancelled selection must not
// import the rows of the previous one. An archived component is unpacked into a folder made
// for this import, which no other program of the family writes into, and both are removed
// once the tool has closed.
#include "environment/force_selection.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "base/memory.h"
#include "base/small_services.h"
#include "environment/archive_unpack.h"
#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/tool_start.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"
#include "widgets/text_block.h"

// Runs the external selection tool on a component's export file and keeps the rows it answers with
// in the one static _state. Both import forms meet in _Import, which drops the old rows, settles
// the component, builds the argument list, waits for the tool and hands a fresh answer file to the
// matching reader. The readers set valid once the rows have been read, and the getters at the end
// refuse to serve anything while it is 0. Pointers from the getters belong to _state, so callers
// must copy what they need before the selection is freed or imported again.
const char *const Force_Answer_File = "schnittgroessenauswahl.res";
const char *const Unpacked_Export_File = "AAAA.EX2";

static Force_Selection_State _state;

int Has_Force_Selection_Tool(void) {
    char path[TOOL_PATH_SIZE];
    return Get_Tool_Program_Path(Force_Selection_Tool.program, path) && _access(path, 1) == 0;
}

// Freeing.

static void _Free_Text(char *&text) {
    if (text)
        Mem_Free(__FILE__, __LINE__, "selection", text);
    // The parameter is a reference, so this clears the owner's field and a second call finds null
    // instead of a freed block.
    text = nullptr;
}

void Free_Selected_Results(void) {
    if (_state.rows) {
        // After a read that stopped halfway, the later rows are still zeroed from Mem_Calloc, so
        // each pointer is tested before it is freed.
        for (int i = 0; i < _state.row_count; i++) {
            Force_Selection_Row &row = _state.rows[i];
            if (row.values)
                Mem_Free(__FILE__, __LINE__, "selection", row.values);
            _Free_Text(row.name);
            _Free_Text(row.comment);
            for (char *&info : row.info)
                _Free_Text(info);
        }
        Mem_Free(__FILE__, __LINE__, "selection", _state.rows);
    }
    _state.rows = nullptr;
    _state.row_count = 0;
    // last_component and the member objects stay; Free_Selected_Members releases the objects,
    // Reset_Force_Selection also forgets the component.
    _state.valid = 0;
}

void Free_Selected_Members(void) {
    Free_Selected_Results();
    // Goes through all ten slots, not just section_count: an import of two sections after one of
    // four leaves slots 2 and 3 filled from the earlier answer.
    for (int i = 0; i < FORCE_SELECTION_MAX_SECTIONS; i++) {
        Free_Export_Object(_state.members[i]);
        _state.members[i] = nullptr;
        _state.section_rows[i] = 0;
    }
    _state.values_per_row = 0;
    _state.section_count = 0;
}

void Reset_Force_Selection(void) {
    Free_Selected_Members();
    // Just the reference is dropped here; the component itself is not freed by this module.
    _state.last_component = nullptr;
}

// Reading.

// One «» string: 1 with *text a copy (null for «»), 0 when it is missing.
static int _Read_Text(FILE *file, char **text) {
    char buffer[LONG_QUOTED_STRING_LENGTH + 1];
    int n = Read_Long_Quoted_String(file, buffer);
    // A negative length means no string was found, which differs from an empty «» with length 0.
    if (n < 0)
        return 0;
    *text = n > 0 ? Mem_Strdup(__FILE__, __LINE__, "selection", buffer) : nullptr;
    return 1;
}

// r rows of v values, number, factor, name and comment; 1 when all were read. The counts are
// checked before anything is allocated.
static int _Read_Rows(FILE *file, int r, int v) {
    // Both counts come from the answer file, so they are bounded before they size an allocation.
    if (r < 1 || r > FORCE_SELECTION_MAX_ROWS || v < 1 || v > FORCE_SELECTION_MAX_VALUES)
        return 0;
    // Overwrites rows without freeing it, so Free_Selected_Results must have run before either
    // answer reader is called; _Import does that first.
    _state.rows = (Force_Selection_Row *)Require_Block(
        Mem_Calloc(__FILE__, __LINE__, "selection", (size_t)r, sizeof(Force_Selection_Row)));
    // Set before the rows are filled, so that freeing after a failed read reaches every row of the
    // block.
    _state.row_count = r;
    _state.values_per_row = v;
    for (int i = 0; i < r; i++) {
        Force_Selection_Row &row = _state.rows[i];
        row.values = (float *)Require_Block(
            Mem_Calloc(__FILE__, __LINE__, "selection", (size_t)v, sizeof(float)));
        // A number that cannot be read becomes 0 and the read goes on; a missing name or comment
        // is what makes the row, and with it the whole answer, fail.
        for (int j = 0; j < v; j++)
            if (fscanf(file, "%f", &row.values[j]) != 1)
                row.values[j] = 0.0f;
        if (fscanf(file, "%d", &row.number) != 1)
            row.number = 0;
        if (fscanf(file, "%f", &row.factor) != 1)
            row.factor = 0.0f;
        if (!_Read_Text(file, &row.name) || !_Read_Text(file, &row.comment))
            return 0;
    }
    return 1;
}

int Read_Single_Section_Answer(FILE *file) {
    int version, r, v;
    // Expected layout: "V:" with a number, the row and value counts, the rows, then optionally the
    // row count again with the word Info and five strings per row.
    if (!file || fscanf(file, " V:%d", &version) != 1 || fscanf(file, "%d%d", &r, &v) != 2)
        return 0;
    if (!_Read_Rows(file, r, v))
        return 0;
    // Set before the info block is tried, because that block is optional: if it is absent or
    // breaks off, the rows still count and the info texts not read stay null.
    _state.valid = 1;
    int again;
    char word[8];
    // %7s leaves room for the terminator in word[8]. The repeated count must equal r, since the
    // loop below indexes the rows already allocated.
    if (fscanf(file, "%d %7s", &again, word) != 2 || again != r || strcmp(word, "Info") != 0)
        return 1;
    for (int i = 0; i < r; i++)
        for (char *&info : _state.rows[i].info)
            if (!_Read_Text(file, &info))
                return 1;
    return 1;
}

int Read_Multi_Section_Answer(FILE *file, int n) {
    if (!file || n < 1 || n > FORCE_SELECTION_MAX_SECTIONS)
        return 0;
    int count;
    // The answer must hold exactly the number of sections asked for; otherwise members and
    // sections could not be matched by index.
    if (!Find_Keyword_Line("MULTICUT", file, nullptr) || fscanf(file, "%d", &count) != 1 ||
        count != n)
        return 0;
    _state.section_count = n;
    for (int i = 0; i < n; i++) {
        // The slot may still hold an object of an earlier import, which Free_Selected_Results does
        // not touch.
        Free_Export_Object(_state.members[i]);
        _state.members[i] = Read_Export_Object(file);
    }
    if (!Find_Keyword_Line("RESULTS", file, nullptr))
        return 0;
    int total = 0;
    for (int i = 0; i < n; i++) {
        // A single section may have 0 rows; only the total must be at least 1.
        if (fscanf(file, "%d", &_state.section_rows[i]) != 1 || _state.section_rows[i] < 0 ||
            _state.section_rows[i] > FORCE_SELECTION_MAX_ROWS)
            return 0;
        total += _state.section_rows[i];
        // Checked inside the loop, so total never goes beyond twice the row limit before the read
        // is refused.
        if (total > FORCE_SELECTION_MAX_ROWS)
            return 0;
    }
    // Each row carries six values per section: three sections give 18, and the largest number,
    // ten, gives 60, which is exactly FORCE_SELECTION_MAX_VALUES.
    if (total < 1 || !_Read_Rows(file, total, 6 * n))
        return 0;
    _state.valid = 1;
    return 1;
}

// Importing.

// The component of this import: the given one, the last one again, or a new choice.
static Component_Selection *_Choose_Component(Component_Selection *given) {
    // A given component also becomes the last one, so a later prompted import offers it again.
    if (given) {
        _state.last_component = given;
        return given;
    }
    if (_state.last_component) {
        char line[COMPONENT_TEXT_SIZE + 8];
        snprintf(line, sizeof line, "(%s)", _state.last_component->name);
        Init_Message();
        Set_Message_Title("Lagergrößen importieren");
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return _state.last_component;
    }
    Component_Selection *chosen = Select_Component(3);
    // A cancelled choice leaves the previous component remembered.
    if (chosen)
        _state.last_component = chosen;
    return chosen;
}

static int _Import(Component_Selection *selection, int p1, int p2, int p3, int p4, int multi, int n,
                   const char *const *sections) {
    // Done before any check, so an import that fails or is cancelled leaves no rows of the
    // previous one to be read.
    Free_Selected_Results();
    // This bound also protects argv below, which has room for ten section names.
    if (multi && n > FORCE_SELECTION_MAX_SECTIONS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    if (multi && (n < 0 || (n > 0 && !sections)))
        return 0;
    char answer[TOOL_PATH_SIZE], temp[TOOL_PATH_SIZE];
    if (!Get_Temp_File_Path(Force_Answer_File, answer) || !Get_Temp_File_Path("", temp))
        return 0;
    temp[strlen(temp) - 1] = '\0'; // TEMP itself, without the separator
    Component_Selection *component = _Choose_Component(selection);
    if (!component)
        return 0;

    // folder stays empty unless a directory was really made; that is the later sign that there is
    // something to clean up.
    char folder[TOOL_PATH_SIZE] = "", export_file[TOOL_PATH_SIZE] = "";
    if (component->archive_flag) {
        if (OS_Make_Unique_Directory(temp, "yrdimp", folder, sizeof folder) == 0) {
            std::string path = std::string(folder) + (char)OS_PATH_SEPARATOR + Unpacked_Export_File;
            // The path is copied only if it fits together with its terminator.
            if (path.size() < sizeof export_file)
                memcpy(export_file, path.c_str(), path.size() + 1);
            Unpack_Component_Archive(component->archive_path, Unpacked_Export_File, folder);
        }
    } else {
        if (!component->path_stem[0])
            return 0; // no component: an empty stem names no export file
        // A stem "part" gives "part.EX2". snprintf returns the full length needed, so a result of
        // the buffer size or more means the path was cut off, and the import stops.
        int length = snprintf(export_file, sizeof export_file, "%s.EX2", component->path_stem);
        if (length < 0 || length >= (int)sizeof export_file)
            return 0;
    }

    char numbers[5][16];
    const int values[5] = {p1, p2, p3, p4, n};
    for (int i = 0; i < 5; i++)
        snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
    // Room for slot 0 and the export file, four parameters and n, ten section names and the
    // closing null: 18 in all.
    const char *argv[2 + 5 + FORCE_SELECTION_MAX_SECTIONS + 1] = {nullptr, export_file};
    int argc = 2;
    for (int i = 0; i < 4; i++)
        argv[argc++] = numbers[i];
    // A null section name is passed as an empty argument, so that the names after it keep their
    // positions.
    if (multi && n > 0) {
        argv[argc++] = numbers[4];
        for (int i = 0; i < n; i++)
            argv[argc++] = sections[i] ? sections[i] : "";
    }
    argv[argc] = nullptr;

    // Taken before the tool starts, in whole seconds: an answer written in the same second is
    // accepted, one from an earlier second is refused as left over.
    long long started = (long long)time(nullptr);
    int ran = Run_Tool_And_Wait(&Force_Selection_Tool, argv);
    // Stands before the test of ran, so the unpacked file and its folder are also removed when the
    // tool could not be run.
    if (folder[0]) {
        if (OS_Path_Exists(export_file))
            DeleteFileA(export_file);
        OS_Remove_Directory(folder);
    }
    if (!ran)
        return 0;
    long long written;
    if (OS_File_Modified_Time(answer, &written) != 0 || written < started)
        return 0;
    FILE *file = fopen(answer, "rb");
    if (!file)
        return 0;
    int valid = multi ? Read_Multi_Section_Answer(file, n) : Read_Single_Section_Answer(file);
    fclose(file);
    // After a failed read, rows may be partly filled, but valid is still 0 and the getters give
    // nothing.
    return valid ? _state.row_count : 0;
}

int Import_BeamCutResults(Component_Selection *selection, int p1, int p2, int p3, int p4) {
    return _Import(selection, p1, p2, p3, p4, 0, 0, nullptr);
}

int Import_BeamCutMultiResults0(Component_Selection *selection, int p1, int p2, int p3, int p4,
                                int n, const char *const *sections) {
    return _Import(selection, p1, p2, p3, p4, 1, n, sections);
}

int Import_BeamCutResults_Prompted(int p1, int p2, int p3, int p4) {
    // The null component makes _Choose_Component offer the last one or open the choice.
    return Import_BeamCutResults(nullptr, p1, p2, p3, p4);
}

int Import_BeamCutMultiResults_Prompted(int p1, int p2, int p3, int p4, int n,
                                        const char *const *sections) {
    return Import_BeamCutMultiResults0(nullptr, p1, p2, p3, p4, n, sections);
}

// Readers.

static const Force_Selection_Row *_Row(int row) {
    // The one check behind all row getters; the pointer returned is valid until the rows are
    // freed.
    if (!_state.valid || !_state.rows || row < 0 || row >= _state.row_count)
        return nullptr;
    return &_state.rows[row];
}

int Get_Selected_Result_Values(int row, float *values) {
    const Force_Selection_Row *r = _Row(row);
    if (!r || !values)
        return 0;
    // The caller's array must hold values_per_row floats; FORCE_SELECTION_MAX_VALUES is enough for
    // any answer. On failure the array is left untouched.
    memcpy(values, r->values, sizeof(float) * (size_t)_state.values_per_row);
    return 1;
}

int Get_Selected_Result_Number(int row) {
    const Force_Selection_Row *r = _Row(row);
    return r ? r->number : 0;
}

float Get_Selected_Result_Factor(int row) {
    const Force_Selection_Row *r = _Row(row);
    return r ? r->factor : 0.0f;
}

const char *Get_Selected_Result_Name(int row) {
    const Force_Selection_Row *r = _Row(row);
    // Null can also mean a valid row whose text was empty, as _Read_Text stores no copy for «».
    return r ? r->name : nullptr;
}

const char *Get_Selected_Result_Comment(int row) {
    const Force_Selection_Row *r = _Row(row);
    return r ? r->comment : nullptr;
}

static const char *_Info(int row, int k) {
    const Force_Selection_Row *r = _Row(row);
    // k is not checked here; the five callers pass 0 to 4.
    return r ? r->info[k] : nullptr;
}

const char *Get_Selected_Result_Info(int row) {
    return _Info(row, 0);
}
const char *Get_Selected_Result_Info2(int row) {
    return _Info(row, 1);
}
const char *Get_Selected_Result_Info3(int row) {
    return _Info(row, 2);
}
const char *Get_Selected_Result_Info4(int row) {
    return _Info(row, 3);
}
const char *Get_Selected_Result_Info5(int row) {
    return _Info(row, 4);
}

Export_Object *Get_Selected_Member_Object(int section) {
    if (!_state.valid || section < 0 || section >= _state.section_count)
        return nullptr;
    // The object stays owned by the selection, so callers must not free it.
    return _state.members[section];
}

int Get_Selected_Section_Row_Count(int section) {
    if (!_state.valid || section < 0 || section >= _state.section_count)
        return 0;
    return _state.section_rows[section];
}

int Get_Selected_Values_Per_Row(void) {
    return _state.valid ? _state.values_per_row : 0;
}

const char *Get_Last_Component_Path(void) {
    const Component_Selection *last = _state.last_component;
    return last && last->path_stem[0] ? last->path_stem : nullptr;
}
