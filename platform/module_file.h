// The program's shared modules (the list layout, the window presenter) checked whole before
// they are loaded: the dynamic loader maps a cut file's missing pages all the same, and the
// first touch of one ends the process by SIGBUS, without a word and with the user's edits.
#pragma once

#include <string>

// 0 when the file at path is a whole shared object of this machine (its ELF header, its
// program headers and the file range of every segment, and its section headers, all within
// the file's size). -1 otherwise, *why saying what is wrong (for a file that cannot be
// opened, the system's reason), and *german (when given) the same in German, as a box says it.
int Check_Module_File(const char *path, std::string *why, std::string *german = nullptr);

// The module checked, then loaded with RTLD_NOW | RTLD_LOCAL and kept to the end of the
// process. Null when it is missing, damaged or cannot be loaded, *why then one line naming
// the file and the reason, and *german (when given) the file and the reason in German
// ("<file>: nicht vorhanden", "<file>: abgeschnitten: Segment 2 endet bei Byte ..."); a module
// the loader itself refuses is named with the loader's own words quoted.
void *Open_Module_File(const char *path, std::string *why, std::string *german = nullptr);
