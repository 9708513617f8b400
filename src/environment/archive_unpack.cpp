// Archive unpacking. 7za is run with an argument vector, never through a shell: the archive
// path comes from a tool's answer and may hold any character. 7za ends with status 0 also
// when the member is not in the archive, so success is the member's file in the target.
#include "environment/archive_unpack.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "environment/tool_start.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/ruvowin.h"

static int _Fits(const char *path) {
    return path && *path && strlen(path) < TOOL_PATH_SIZE;
}

int Unpack_Component_Archive(const char *archive, const char *member, const char *target) {
    if (!_Fits(archive) || _access(archive, 4) != 0)
        return UNPACK_NO_ARCHIVE;
    if (!_Fits(target) || _access(target, 2) != 0)
        return UNPACK_NO_TARGET;
    char program[TOOL_PATH_SIZE], protocol[TOOL_PATH_SIZE];
    if (!Get_Tool_Program_Path("7za", program))
        return UNPACK_NO_EXEC;
    if (!Get_Temp_File_Path("7zprot.txt", protocol))
        return UNPACK_NO_TEMP;
    // A member name 7za would take for a switch cannot be named safely.
    if (!member || !*member || member[0] == '-' || strchr(member, OS_PATH_SEPARATOR))
        return UNPACK_FAILED;

    std::string extracted = std::string(target) + (char)OS_PATH_SEPARATOR + member;
    if (OS_Path_Exists(extracted.c_str()) && !DeleteFileA(extracted.c_str()))
        return UNPACK_FAILED;
    // An archive path starting with '-' would be read as a switch.
    std::string archive_argument = archive[0] == '-' ? std::string("./") + archive : archive;
    std::string output_switch = std::string("-o") + target;
    const char *argv[] = {program, "e",    archive_argument.c_str(), member, output_switch.c_str(),
                          "-y",    nullptr};

    int cursor = currentMouseCursor();
    setMouseCursor(6);
    int status = Run_Program_To_File(program, argv, protocol);
    setMouseCursor(cursor);
    if (status != 0 || !OS_Is_File(extracted.c_str()))
        return UNPACK_FAILED;
    return UNPACK_DONE;
}
