// The program's shared modules (the list layout, the window presenter) checked whole before
// they are loaded: the dynamic loader maps a cut file's missing pages all the same, and the
// first touch of one ends the process by SIGBUS, without a word and with the user's edits.
#pragma once

#include <string>

// 0 when the file at path is a whole shared object of this machine (its ELF header, its
// program headers and the file range of every segment, and its section headers, all within
// the file's size). -1 otherwise, *why saying what is wrong (for a file that cannot be
// opened, the system's reason).
int Check_Module_File(const char *path, std::string *why);

// The module checked, then loaded with RTLD_NOW | RTLD_LOCAL and kept to the end of the
// process. Null when it is missing, damaged or cannot be loaded, *why then one line naming
// the file and the reason.
void *Open_Module_File(const char *path, std::string *why);
