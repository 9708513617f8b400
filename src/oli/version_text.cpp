// The registered reader of the program version text.
#include "oli/version_text.h"

// Keeps one registered reader function and forwards version text requests to it, clearing the
// caller's failure record first, even when no reader is set.
static Version_Text_Reader Registered_Reader = nullptr;

void Set_Version_Text_Reader(Version_Text_Reader reader) {
    Registered_Reader = reader;
}

const char *Read_Version_Text(const char *directory, Version_File_Failure *failure) {
    if (failure) {
        failure->path[0] = '\0';
        failure->error = 0;
    }
    return Registered_Reader ? Registered_Reader(directory, failure) : nullptr;
}
