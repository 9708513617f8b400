// The modules checked whole before they are loaded: copies of the built layout module cut at
// lengths that lose its headers, a segment or its section headers, and other files, are
// refused with a reason instead of being mapped (a cut module loaded ended the process by
// SIGBUS); the whole module passes and loads.
#include "platform/module_file.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/test_files.h"

namespace {

// The layout module built beside the test binary (every test binary depends on it).
std::string Built_Layout_Module(void) {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "";
    path[n] = 0;
    std::string folder(path);
    return folder.substr(0, folder.rfind('/') + 1) + "stahl_ec3_layout.so";
}

class Module_File : public ::testing::Test {
  protected:
    void SetUp() override {
        whole = test_files::Read_File(Built_Layout_Module());
        ASSERT_GT(whole.size(), sizeof(ElfW(Ehdr)));
        memcpy(&header, whole.data(), sizeof header);
    }
    // A copy of the first length bytes of the module.
    std::string Cut(size_t length, const std::string &name) {
        std::string file = directory.File(name);
        test_files::Write_File(file, whole.substr(0, length));
        return file;
    }
    test_files::Temp_Directory directory;
    std::string whole;
    ElfW(Ehdr) header;
};

TEST_F(Module_File, CutCopiesAreRefusedAndTheWholeModuleLoads) {
    // The end of the last segment's bytes in the file: the section headers lie behind it,
    // after the debug information where the build keeps it. The cuts are placed by these
    // ends, not by the file's size, so that they fall where they are meant to in any build.
    size_t segments_end = 0;
    for (int i = 0; i < header.e_phnum; i++) {
        ElfW(Phdr) p;
        memcpy(&p, whole.data() + header.e_phoff + i * sizeof p, sizeof p);
        segments_end = std::max(segments_end, (size_t)(p.p_offset + p.p_filesz));
    }
    ASSERT_GT(header.e_shoff, 0u);
    ASSERT_LE(segments_end, (size_t)header.e_shoff);
    const std::string segment = "cut short: segment ", segment_de = "abgeschnitten: Segment ";
    const std::string sections = "cut short: its section headers",
                      sections_de = "abgeschnitten: seine Abschnittsköpfe";
    struct Case {
        size_t length;
        std::string reason, german; // the start of the reason, in English and in German
    } cases[] = {
        {0, "cut short: 0 bytes, less than an ELF header",
         "abgeschnitten: 0 Bytes, weniger als ein ELF-Kopf"},
        {16, "cut short: 16 bytes", "abgeschnitten: 16 Bytes"},
        {sizeof(ElfW(Ehdr)), "its program headers do not lie within",
         "seine Programmköpfe liegen nicht innerhalb"},
        {header.e_phoff + sizeof(ElfW(Phdr)) + 3, "its program headers do not lie within",
         "seine Programmköpfe liegen nicht innerhalb"},
        {segments_end / 4, segment, segment_de},
        {segments_end / 2, segment, segment_de},
        {segments_end - 1, segment, segment_de},
        {segments_end, sections, sections_de},
        {segments_end + ((size_t)header.e_shoff - segments_end) / 2, sections, sections_de},
        {(size_t)header.e_shoff + 1, sections, sections_de},
        {whole.size() - 1, "cut short: its section headers end at byte",
         "abgeschnitten: seine Abschnittsköpfe enden bei Byte"},
    };
    int segments_told = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        std::string file = Cut(c.length, "cut" + std::to_string(c.length) + ".so");
        std::string why, german;
        EXPECT_EQ(Check_Module_File(file.c_str(), &why, &german), -1);
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
        EXPECT_EQ(german.rfind(c.german, 0), 0u) << german;
        // Loaded all the same, such a copy ended the process. The boxes name it in German.
        why.clear();
        german.clear();
        EXPECT_EQ(Open_Module_File(file.c_str(), &why, &german), nullptr);
        EXPECT_EQ(why.rfind(file + ": damaged module: " + c.reason, 0), 0u) << why;
        EXPECT_EQ(german.rfind(file + ": " + c.german, 0), 0u) << german;
        // Both from the same values: where the segment ends, and the file's size.
        unsigned long number = 0, end = 0, size = 0;
        if (sscanf(why.c_str() + file.size(),
                   ": damaged module: cut short: segment %lu ends at byte %lu, beyond its %lu "
                   "bytes",
                   &number, &end, &size) == 3) {
            EXPECT_EQ(german, file + ": abgeschnitten: Segment " + std::to_string(number) +
                                  " endet bei Byte " + std::to_string(end) + ", hinter seinen " +
                                  std::to_string(size) + " Bytes");
            segments_told++;
        }
    }
    EXPECT_EQ(segments_told, 3);
    std::string file = Cut(whole.size(), "whole.so");
    std::string why;
    EXPECT_EQ(Check_Module_File(file.c_str(), &why), 0) << why;
    void *handle = Open_Module_File(file.c_str(), &why);
    ASSERT_NE(handle, nullptr) << why;
    EXPECT_NE(dlsym(handle, "Layout_Module_Save_Pdf"), nullptr);
    dlclose(handle);
}

// Files that are no module of this machine; a missing one is told by the loader as before.
TEST_F(Module_File, OtherFilesAreNoModules) {
    std::string garbage(70000, '\0');
    srand(63);
    for (char &c : garbage)
        c = (char)(rand() & 0xFF);
    std::string foreign = whole;
    ElfW(Ehdr) changed = header;
    changed.e_machine = header.e_machine == EM_SPARC ? EM_MIPS : EM_SPARC;
    memcpy(foreign.data(), &changed, sizeof changed);
    const char *const foreign_de = "keine gemeinsam genutzte Bibliothek für diesen Rechner";
    struct Case {
        const char *name;
        std::string bytes;
        const char *reason;
    } cases[] = {
        {"garbage.so", garbage, "not a shared object of this machine"},
        {"text.so", "INPUT(libc.so.6)\n" + std::string(100, ' '),
         "not a shared object of this machine"},
        {"foreign.so", foreign, "not a shared object of this machine"},
    };
    for (const Case &c : cases) {
        std::string file = directory.File(c.name);
        test_files::Write_File(file, c.bytes);
        std::string why, german;
        EXPECT_EQ(Open_Module_File(file.c_str(), &why, &german), nullptr) << c.name;
        EXPECT_EQ(why, file + ": damaged module: " + c.reason);
        EXPECT_EQ(german, file + ": " + foreign_de);
    }
    std::string why, german;
    EXPECT_EQ(Check_Module_File(directory.Path().c_str(), &why, &german), -1);
    EXPECT_EQ(why, "not a regular file");
    EXPECT_EQ(german, "keine gewöhnliche Datei");
    EXPECT_EQ(Open_Module_File(directory.Path().c_str(), &why, &german), nullptr);
    EXPECT_EQ(german, directory.Path() + ": keine gewöhnliche Datei");
    // The loader's words in English; in German the open's reason.
    std::string missing = directory.File("missing.so");
    EXPECT_EQ(Open_Module_File(missing.c_str(), &why, &german), nullptr);
    EXPECT_NE(why.find("missing.so: cannot open shared object file"), std::string::npos) << why;
    EXPECT_EQ(german, missing + ": nicht vorhanden");
}

} // namespace
