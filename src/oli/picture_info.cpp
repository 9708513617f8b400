// Picture information file and the environment's picture-information tool.
#include "oli/picture_info.h"

#include <cstdio>
#include <cstring>

#include "base/component_files.h"
#include "platform/files.h"
#include "platform/ruvowin.h"

static const char marker_word[] = "OLI_GRAPHIC_Picture_Info";
static_assert(sizeof marker_word == 25, "the reader scans the word with %25s");

// The tool, in the program directory named by EXEC. It is called as
//   <tool> <picture file> <answer file>
// and writes its answer as Write_Picture_Info_File does.
static const char picture_info_tool[] = "picinfo";

static const Oli_Picture_Info default_info = {"???", 0, 0, 300, 0.0, 0.0};

void Set_Oli_Picture_Info_Defaults(Oli_Picture_Info *info) {
    if (info)
        *info = default_info;
}

/*
 * The marker line, the name in guillemets, the two pixel sizes, the resolution and the two
 * printed sizes, one group per line. The name is written as the record holds it (at most 20
 * characters).
 */
int Write_Picture_Info_File(const char *path, const Oli_Picture_Info *info) {
    if (!path || !info)
        return 1;
    FILE *file = fopen(path, "w");
    if (!file)
        return 1;
    int written =
        fprintf(file, "%s\n«%.20s»\n%d %d\n%d\n%.4f %.4f\n", marker_word, info->name,
                info->pixel_width, info->pixel_height, info->resolution, info->width, info->height);
    int closed = fclose(file);
    return written < 0 || closed != 0 ? 1 : 0;
}

// Reads «name» after white space into name (21 bytes). A name of more than 20 characters or
// one without its closing guillemet is a read error (1), never cut.
static int _Read_Picture_Name(FILE *file, char *name) {
    int c;
    do
        c = fgetc(file);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (c != (unsigned char)'\xAE')
        return 1;
    int length = 0;
    while ((c = fgetc(file)) != EOF && c != (unsigned char)'\xAF') {
        if (length == 20)
            return 1;
        name[length++] = (char)c;
    }
    name[length] = '\0';
    return c == EOF ? 1 : 0;
}

/*
 * Reads the answer file: the marker word first, then every value. The record is changed only
 * when all of them were read, so a caller's defaults survive a malformed or short file.
 */
int Read_Picture_Info_File(const char *path, Oli_Picture_Info *info) {
    if (!path || !info)
        return 1;
    FILE *file = OS_Open_Regular_File(path);
    if (!file)
        return 1;
    Oli_Picture_Info read = default_info;
    char word[sizeof marker_word + 1];
    int result = 1;
    if (fscanf(file, "%25s", word) == 1 && strcmp(word, marker_word) == 0 &&
        _Read_Picture_Name(file, read.name) == 0 &&
        fscanf(file, "%d %d %d %lf %lf", &read.pixel_width, &read.pixel_height, &read.resolution,
               &read.width, &read.height) == 5) {
        *info = read;
        result = 0;
    }
    fclose(file);
    return result;
}

/*
 * Runs the picture-information tool of the program directory (EXEC) on the picture with a
 * fresh temporary answer file, reads the answer and deletes the file. The tool gets its
 * arguments as a vector, never through a shell, so a picture name cannot change the command;
 * a picture path or tool path over 260 characters is refused rather than cut. Whatever fails,
 * info holds the defaults and the result is non-zero.
 */
int Get_Picture_Info(const char *picture_path, Oli_Picture_Info *info) {
    if (!info)
        return 1;
    *info = default_info;
    if (!picture_path || !*picture_path || strlen(picture_path) > Component_Path_Max)
        return 1;
    const char *exec = YRDGetEnv("EXEC");
    if (!exec || !*exec)
        return 1;
    char tool[Component_Path_Max + 1];
    if (Join_Path(tool, sizeof tool, exec, picture_info_tool) != 0)
        return 1;
    char answer[Component_Path_Max + 1];
    if (!Make_Temp_File_Name(answer))
        return 1;

    const char *const argv[] = {tool, picture_path, answer, nullptr};
    YRDSpawnv(0, tool, argv); // a tool that fails leaves no valid answer; the read tells
    int result = Read_Picture_Info_File(answer, info);
    YRDRemoveFile(answer);
    return result;
}
