// A module is checked against the headers it carries: a file cut anywhere (a copy broken
// off, a full disk) loses either its headers or the end of a segment or of the section
// header table, which the linker writes last.
#include "platform/module_file.h"

#include "platform/files.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

// Reads size bytes at offset; false when the file holds fewer.
bool Read_At(int fd, uint64_t offset, void *buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pread(fd, (char *)buffer + done, size - done, (off_t)(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += (size_t)n;
    }
    return true;
}

// count entries of size bytes from offset lie within the file (no sum wraps round).
bool Within(uint64_t offset, uint64_t count, uint64_t size, uint64_t file_size) {
    if (offset > file_size || (size && count > (file_size - offset) / size))
        return false;
    return true;
}

// The machine the running program was built for, from its own ELF header; EM_NONE unknown.
int Own_Machine(void) {
    static const int machine = [] {
        Ehdr own;
        int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return (int)EM_NONE;
        bool read = Read_At(fd, 0, &own, sizeof own);
        close(fd);
        return read ? (int)own.e_machine : (int)EM_NONE;
    }();
    return machine;
}

// Says why, in English and in German (either null), from the same values; -1.
int Damaged(std::string *why, std::string *german, const std::string &english,
            const std::string &in_german) {
    if (why)
        *why = english;
    if (german)
        *german = in_german;
    return -1;
}

int Check_Open_File(int fd, std::string *why, std::string *german) {
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        return Damaged(why, german, strerror(error), OS_German_Error_Text(error));
    }
    if (!S_ISREG(st.st_mode))
        return Damaged(why, german, OS_Read_Error_Text(OS_NOT_REGULAR_FILE),
                       OS_German_Error_Text(OS_NOT_REGULAR_FILE));
    const uint64_t size = (uint64_t)st.st_size;
    const std::string bytes = std::to_string(size) + " bytes";
    const std::string within = "innerhalb seiner " + std::to_string(size) + " Bytes",
                      beyond = "hinter seinen " + std::to_string(size) + " Bytes";
    Ehdr header;
    if (size < sizeof header || !Read_At(fd, 0, &header, sizeof header))
        return Damaged(why, german, "cut short: " + bytes + ", less than an ELF header",
                       "abgeschnitten: " + std::to_string(size) +
                           " Bytes, weniger als ein ELF-Kopf");
    const bool little = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_ident[EI_DATA] != (little ? ELFDATA2LSB : ELFDATA2MSB) ||
        header.e_ident[EI_VERSION] != EV_CURRENT || header.e_type != ET_DYN ||
        (Own_Machine() != EM_NONE && header.e_machine != Own_Machine()))
        return Damaged(why, german, "not a shared object of this machine",
                       "keine gemeinsam genutzte Bibliothek für diesen Rechner");
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 ||
        !Within(header.e_phoff, header.e_phnum, sizeof(Phdr), size))
        return Damaged(why, german, "its program headers do not lie within its " + bytes,
                       "seine Programmköpfe liegen nicht " + within);
    std::vector<Phdr> segments(header.e_phnum);
    if (!Read_At(fd, header.e_phoff, segments.data(), segments.size() * sizeof(Phdr)))
        return Damaged(why, german, "its program headers cannot be read",
                       "seine Programmköpfe können nicht gelesen werden");
    int loaded = 0;
    for (size_t i = 0; i < segments.size(); i++) {
        const Phdr &p = segments[i];
        loaded += p.p_type == PT_LOAD;
        const std::string segment = std::to_string(i);
        if (!Within(p.p_offset, 1, p.p_filesz, size)) {
            const std::string end = std::to_string((uint64_t)p.p_offset + p.p_filesz);
            return Damaged(
                why, german,
                "cut short: segment " + segment + " ends at byte " + end + ", beyond its " + bytes,
                "abgeschnitten: Segment " + segment + " endet bei Byte " + end + ", " + beyond);
        }
        if (p.p_type == PT_LOAD && p.p_filesz > p.p_memsz)
            return Damaged(why, german, "segment " + segment + " holds more than it maps",
                           "Segment " + segment + " enthält mehr, als es in den Speicher legt");
    }
    if (loaded == 0)
        return Damaged(why, german, "no segment to load", "kein Segment zu laden");
    // The section header table comes last in the file: a cut shows there first. An
    // extended count stands in the first entry's size.
    if (header.e_shoff != 0) {
        uint64_t count = header.e_shnum;
        if (header.e_shentsize != sizeof(Shdr) || !Within(header.e_shoff, 1, sizeof(Shdr), size))
            return Damaged(why, german, "cut short: its section headers lie beyond its " + bytes,
                           "abgeschnitten: seine Abschnittsköpfe liegen " + beyond);
        if (count == 0) {
            Shdr first;
            if (!Read_At(fd, header.e_shoff, &first, sizeof first))
                return Damaged(why, german, "its section headers cannot be read",
                               "seine Abschnittsköpfe können nicht gelesen werden");
            count = first.sh_size;
        }
        if (!Within(header.e_shoff, count, sizeof(Shdr), size)) {
            const std::string end = std::to_string(header.e_shoff + count * sizeof(Shdr));
            return Damaged(
                why, german,
                "cut short: its section headers end at byte " + end + ", beyond its " + bytes,
                "abgeschnitten: seine Abschnittsköpfe enden bei Byte " + end + ", " + beyond);
        }
    }
    return 0;
}

} // namespace

int Check_Module_File(const char *path, std::string *why, std::string *german) {
    int fd = path ? OS_Open_Regular_Descriptor(path) : -1;
    if (fd < 0) {
        const int error = !path ? 0 : errno == EISDIR ? OS_NOT_REGULAR_FILE : errno;
        return Damaged(why, german, error ? OS_Read_Error_Text(error) : "no file",
                       error ? OS_German_Error_Text(error) : "keine Datei");
    }
    int result = Check_Open_File(fd, why, german);
    close(fd);
    return result;
}

void *Open_Module_File(const char *path, std::string *why, std::string *german) {
    if (!path)
        return nullptr;
    const std::string file = path;
    int fd = OS_Open_Regular_Descriptor(path);
    const int open_error = fd < 0 ? errno : 0;
    // The loader would wait on a FIFO for ever, as an open does: such a file is refused here.
    if (fd < 0 && (open_error == OS_NOT_REGULAR_FILE || open_error == EISDIR)) {
        Damaged(why, german, file + ": " + OS_Read_Error_Text(OS_NOT_REGULAR_FILE),
                file + ": " + OS_German_Error_Text(OS_NOT_REGULAR_FILE));
        return nullptr;
    }
    if (fd >= 0) {
        std::string reason, in_german;
        int result = Check_Open_File(fd, &reason, &in_german);
        close(fd);
        if (result != 0) {
            Damaged(why, german, file + ": damaged module: " + reason, file + ": " + in_german);
            return nullptr;
        }
    }
    // A file that cannot be opened is told by the loader, in its own words as before; in
    // German by the open's reason. A whole module the loader refuses (a library it needs
    // missing) is told in the loader's words, which name what it lacks.
    void *handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *error = dlerror();
        const std::string loader = error ? error : file + ": cannot be loaded";
        Damaged(why, german, loader,
                open_error ? file + ": " + OS_German_Error_Text(open_error)
                           : file + ": vom Systemlader nicht zu laden (\"" + loader + "\")");
    }
    return handle;
}
