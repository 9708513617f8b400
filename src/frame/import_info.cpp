// Import-information file "<stem>.EXP".
#include "frame/import_info.h"

#include <cstring>

#include "base/component_files.h"
#include "widgets/screen_colours.h"
#include "widgets/view_items.h"

// Opens, removes, counts and draws the component's import-information file, found through one
// suffix. Counting and drawing share one reader and one buffer size, so for an unchanged file the
// count equals the rows drawn below the heading. Both open the file for themselves and close it
// again; a file handed out by the open functions is the caller's to close.
static const char _SUFFIX[] = ".EXP";

const char *Get_Import_Info_Base_Name(void) {
    return "";
}

FILE *Open_Import_Info_File(void) {
    return Open_Component_File(_SUFFIX, "r");
}

FILE *Access_Import_Info_File(int delete_it, int read) {
    if (delete_it) {
        Remove_Component_File(_SUFFIX);
        return nullptr;
    }
    return Open_Component_File(_SUFFIX, read ? "r" : "a+");
}

// Reads one line in pieces of the reader's 199 characters; 0 at the end of the file.
static int _Read_Line(FILE *file, char *line, int size) {
    return fgets(line, size, file) != nullptr;
}

int Count_Import_Info_Lines(void) {
    FILE *file = Open_Import_Info_File();
    if (!file)
        return 0;
    char line[200];
    int count = 0;
    // Counts pieces, not lines: 250 characters in one line arrive as 199 and the rest, which makes
    // 2.
    while (_Read_Line(file, line, sizeof line))
        count++;
    fclose(file);
    return count;
}

int Draw_Import_Info(int area, int x, int *y, void *) {
    FILE *file = Open_Import_Info_File();
    // An open file must still be closed when only y is missing.
    if (!file || !y) {
        if (file)
            fclose(file);
        return y ? *y : 0;
    }
    Add_Text_to_View_Area(area, x, *y,
                          "Schnittgrößenimport: Informationen zum exportierenden Bauteil:",
                          Sheet_Style_B, Screen_Colours.black, 0);
    *y += 22;
    char line[200];
    while (_Read_Line(file, line, sizeof line)) {
        // The last line may end without a line feed: only a line feed is dropped.
        size_t length = strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[length - 1] = '\0';
        Add_Text_to_View_Area(area, x, *y, line, Sheet_Style_C, Screen_Colours.black, 0);
        *y += 18;
    }
    fclose(file);
    return *y;
}
