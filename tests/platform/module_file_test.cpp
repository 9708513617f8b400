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
    struct Case {
        size_t length;
        const char *reason; // the start of the reason
    } cases[] = {
        {0, "cut short: 0 bytes, less than an ELF header"},
        {16, "cut short: 16 bytes"},
        {sizeof(ElfW(Ehdr)), "its program headers do not lie within"},
        {header.e_phoff + sizeof(ElfW(Phdr)) + 3, "its program headers do not lie within"},
        {segments_end / 4, "cut short: segment "},
        {segments_end / 2, "cut short: segment "},
        {segments_end - 1, "cut short: segment "},
        {segments_end, "cut short: its section headers"},
        {segments_end + ((size_t)header.e_shoff - segments_end) / 2,
         "cut short: its section headers"},
        {(size_t)header.e_shoff + 1, "cut short: its section headers"},
        {whole.size() - 1, "cut short: its section headers end at byte"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        std::string file = Cut(c.length, "cut" + std::to_string(c.length) + ".so");
        std::string why;
        EXPECT_EQ(Check_Module_File(file.c_str(), &why), -1);
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
        // Loaded all the same, such a copy ended the process.
        why.clear();
        EXPECT_EQ(Open_Module_File(file.c_str(), &why), nullptr);
        EXPECT_EQ(why.rfind(file + ": damaged module: " + c.reason, 0), 0u) << why;
    }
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
        std::string why;
        EXPECT_EQ(Open_Module_File(file.c_str(), &why), nullptr) << c.name;
        EXPECT_EQ(why, file + ": damaged module: " + c.reason);
    }
    std::string why;
    EXPECT_EQ(Check_Module_File(directory.Path().c_str(), &why), -1);
    EXPECT_EQ(why, "not a regular file");
    std::string missing = directory.File("missing.so");
    EXPECT_EQ(Open_Module_File(missing.c_str(), &why), nullptr);
    EXPECT_NE(why.find("missing.so: cannot open shared object file"), std::string::npos) << why;
}

} // namespace
