// Unpacking one file of a component's archive with the environment's 7za (in EXEC) into a
// target directory; the program's output goes into 7zprot.txt in TEMP.
#pragma once

// Results of Unpack_Component_Archive.
enum {
    UNPACK_DONE = 0,       // the member is in the target directory
    UNPACK_NO_ARCHIVE = 1, // archive not readable (or its path too long)
    UNPACK_NO_TARGET = 2,  // target not writable (or its path too long)
    UNPACK_NO_EXEC = 3,    // EXEC unset (or too long)
    UNPACK_NO_TEMP = 4,    // TEMP unset (or too long)
    UNPACK_FAILED = 5      // 7za did not run, failed or left no member
};

// Extracts member from archive into target; a code of the table. A member file already in
// the target is removed first, so only a fresh extraction counts.
int Unpack_Component_Archive(const char *archive, const char *member, const char *target);
