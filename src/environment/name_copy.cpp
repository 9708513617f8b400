// Name helpers with static result buffers.
#include "environment/name_copy.h"

#include <cstring>

// Both helpers clip the name to the buffer, edit the copy in place and return a pointer into it,
// so the caller must not free the result.
enum { NAME_BUFFER_SIZE = 512 };

// A missing name counts as empty.
const char *Trim_Name_Copy(const char *name) {
    static char buffer[NAME_BUFFER_SIZE];
    size_t length = name ? strnlen(name, NAME_BUFFER_SIZE - 1) : 0;
    memcpy(buffer, name ? name : "", length);
    buffer[length] = '\0';
    // An all-blank name becomes empty here, so the leading skip stops at the terminator.
    while (length > 0 && buffer[length - 1] == ' ')
        buffer[--length] = '\0';
    const char *start = buffer;
    while (*start == ' ')
        ++start;
    return start;
}

const char *Pad_Name_Copy(const char *name, int length) {
    static char buffer[NAME_BUFFER_SIZE];
    if (length < 0)
        length = 0;
    if (length > NAME_BUFFER_SIZE - 1)
        length = NAME_BUFFER_SIZE - 1;
    // "AB" with length 5 gives used 2 and three blanks.
    size_t used = name ? strnlen(name, (size_t)length) : 0;
    memcpy(buffer, name ? name : "", used);
    memset(buffer + used, ' ', (size_t)length - used);
    buffer[length] = '\0';
    return buffer;
}
