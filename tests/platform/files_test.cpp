#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/support/test_files.h"

namespace {

using test_files::Read_File;
using test_files::Write_File;

TEST(Files, Probes) {
    test_files::Temp_Directory dir;
    std::string file = dir.File("f"), script = dir.File("s"), link = dir.File("l");
    Write_File(file, "x");
    Write_File(script, "#!/bin/sh\n");
    chmod(script.c_str(), 0755);
    ASSERT_EQ(symlink(dir.File("missing").c_str(), link.c_str()), 0);
    struct Case {
        std::string path;
        int exists, is_file, is_directory, executable;
    } cases[] = {
        {file, 1, 1, 0, 0},
        {script, 1, 1, 0, 1},
        {dir.Path(), 1, 0, 1, 0},
        {link, 0, 0, 0, 0}, // a dangling link
        {dir.File("missing"), 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OS_Path_Exists(c.path.c_str()) != 0, c.exists != 0) << c.path;
        EXPECT_EQ(OS_Is_File(c.path.c_str()) != 0, c.is_file != 0) << c.path;
        EXPECT_EQ(OS_Is_Directory(c.path.c_str()) != 0, c.is_directory != 0) << c.path;
        EXPECT_EQ(OS_Is_Executable_File(c.path.c_str()) != 0, c.executable != 0) << c.path;
    }
    EXPECT_EQ(OS_Path_Exists(nullptr), 0);
    EXPECT_EQ(OS_Is_Directory(nullptr), 0);
}

TEST(Files, Directories) {
    test_files::Temp_Directory dir;
    EXPECT_EQ(OS_Make_Directory(dir.File("NADS").c_str()), 0);
    EXPECT_NE(OS_Make_Directory(dir.File("NADS").c_str()), 0); // there already
    EXPECT_NE(OS_Make_Directory(dir.File("a/b").c_str()), 0);
    char found[16];
    EXPECT_NE(OS_Find_Entry_Ignoring_Case(dir.Path().c_str(), "nads", found, sizeof found), 0);
    EXPECT_STREQ(found, "NADS");
    EXPECT_EQ(OS_Find_Entry_Ignoring_Case(dir.Path().c_str(), "nad", found, sizeof found), 0);
    EXPECT_EQ(OS_Find_Entry_Ignoring_Case(dir.Path().c_str(), "nads", found, 4), 0); // no room
    EXPECT_EQ(OS_Find_Entry_Ignoring_Case(dir.File("missing").c_str(), "x", found, 16), 0);

    char cwd[4096];
    ASSERT_EQ(OS_Working_Directory(cwd, sizeof cwd), 0);
    EXPECT_EQ(cwd[0], '/');
    char tiny[2] = "x";
    EXPECT_NE(OS_Working_Directory(tiny, sizeof tiny), 0);
    EXPECT_STREQ(tiny, "");
}

TEST(Files, UniqueFilesAndModes) {
    test_files::Temp_Directory dir;
    char a[300], b[300];
    FILE *fa = OS_Create_Unique_File(dir.Path().c_str(), ".x.", 0640, -1, a, sizeof a);
    FILE *fb = OS_Create_Unique_File(dir.Path().c_str(), ".x.", 0600, -1, b, sizeof b);
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(dir.Path() + "/.x.", 0), 0u) << a;
    fputs("hello", fa);
    EXPECT_EQ(OS_Sync_File(fa), 0);
    fclose(fa);
    fclose(fb);
    EXPECT_EQ(Read_File(a), "hello");
    unsigned mode = 0;
    ASSERT_EQ(OS_File_Mode(a, &mode), 0);
    EXPECT_EQ(mode, 0640u);
    EXPECT_NE(OS_File_Mode(dir.File("missing").c_str(), &mode), 0);
    EXPECT_EQ(OS_Sync_Directory(dir.Path().c_str()), 0);

    // The full-disk hook: five bytes go in, the rest fails and the stream says so.
    char c[300];
    FILE *fc = OS_Create_Unique_File(dir.Path().c_str(), "y", 0600, 5, c, sizeof c);
    ASSERT_NE(fc, nullptr);
    fputs("0123456789", fc);
    EXPECT_NE(OS_Sync_File(fc), 0);
    EXPECT_NE(ferror(fc), 0);
    fclose(fc);
    EXPECT_EQ(Read_File(c), "01234");

    char small[8];
    EXPECT_EQ(OS_Create_Unique_File(dir.Path().c_str(), "z", 0600, -1, small, sizeof small),
              nullptr);
    EXPECT_EQ(OS_Create_Unique_File(dir.File("missing").c_str(), "z", 0600, -1, c, sizeof c),
              nullptr);

    mode_t old = umask(022);
    EXPECT_EQ(OS_New_File_Mode(), 0644u);
    umask(old);
}

// Only a regular file is opened for reading, and nothing is waited on: a FIFO without a writer
// (whose plain open waits for one), a device, a folder are refused with their own errno; a
// link to a regular file is followed.
TEST(Files, OpensOnlyRegularFilesForReading) {
    test_files::Temp_Directory dir;
    const std::string file = dir.File("file.txt"), fifo = dir.File("fifo");
    test_files::Write_File(file, "text\n");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(symlink("file.txt", dir.File("link").c_str()), 0);
    struct Case {
        std::string path;
        int error; // 0: opened
    } cases[] = {
        {file, 0},
        {dir.File("link"), 0},
        {fifo, OS_NOT_REGULAR_FILE},
        {"/dev/null", OS_NOT_REGULAR_FILE},
        {dir.Path(), EISDIR},
        {dir.File("missing"), ENOENT},
    };
    for (const Case &c : cases) {
        errno = 0;
        FILE *opened = OS_Open_Regular_File(c.path.c_str());
        EXPECT_EQ(opened != nullptr, c.error == 0) << c.path;
        if (opened) {
            char line[16] = "";
            EXPECT_NE(fgets(line, sizeof line, opened), nullptr);
            EXPECT_STREQ(line, "text\n");
            fclose(opened);
        } else {
            EXPECT_EQ(errno, c.error) << c.path;
        }
    }
    EXPECT_STREQ(OS_Read_Error_Text(OS_NOT_REGULAR_FILE), "not a regular file");
    EXPECT_STREQ(OS_Read_Error_Text(ENOENT), strerror(ENOENT));
}

// The boxes' reasons: every error number has a German text in the code page of the window and
// the list, never the system's English one (a FIFO without reader was told "No such device or
// address"). The letters above ASCII are the umlauts and the sharp s of code page 850, so that
// no UTF-8 text stands in a box; the file roads' numbers each have a text of their own.
TEST(Files, EveryErrorNumberHasAGermanText) {
    const std::string cp850_letters = "\x84\x94\x81\x8e\x99\x9a\xe1"; // äöüÄÖÜß
    for (int error = 1; error <= 133; error++) {
        const std::string text = OS_German_Error_Text(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_NE(text, strerror(error)) << error;
        for (unsigned char c : text)
            EXPECT_TRUE(c >= 0x20 && (c < 0x80 || cp850_letters.find((char)c) != std::string::npos))
                << error << ": " << text;
    }
    EXPECT_STREQ(OS_German_Error_Text(100000), "Systemfehler Nr. 100000");
    const int file_roads[] = {ENXIO,   ENOENT,  EACCES,    EPERM,        EROFS,  ENOSPC,
                              EDQUOT,  EISDIR,  ENOTDIR,   ELOOP,        EEXIST, EXDEV,
                              EBUSY,   ETXTBSY, EMFILE,    ENFILE,       EIO,    EFBIG,
                              EINTR,   EAGAIN,  ENOMEM,    EINVAL,       EBADF,  EPIPE,
                              ESPIPE,  ENODEV,  EOVERFLOW, ESTALE,       EMLINK, ENOTEMPTY,
                              ENOLCK,  ENOSYS,  ECANCELED, ENAMETOOLONG, EOPNOTSUPP};
    for (int error : file_roads)
        EXPECT_EQ(std::string(OS_German_Error_Text(error)).find("Systemfehler"), std::string::npos)
            << error << " " << strerror(error);
    EXPECT_STREQ(OS_German_Error_Text(ENXIO),
                 "kein Ger\x84t und kein lesendes Programm an diesem Namen");
}

// The kernel's rule for protected links, from the folder's bits and owners alone: a link in a
// folder that is sticky and that every user may write into is followed only where its owner is
// the folder's owner or the process's user; in any other folder every link is.
TEST(Files, LinkInASharedStickyFolderIsFollowedOnlyAsTheKernelWould) {
    struct Case {
        unsigned folder_mode, folder_owner, link_owner, user;
        int followed;
    } cases[] = {
        {041777, 0, 1000, 0, 0},    // /tmp, a user's link, followed by the superuser
        {041777, 0, 1000, 2000, 0}, // ... by another user
        {041777, 0, 1000, 1000, 1}, // ... by its owner
        {041777, 0, 0, 2000, 1},    // the folder's owner's link
        {041777, 1000, 1000, 0, 1}, // a user's own shared folder, the user's link
        {041770, 0, 1000, 0, 1},    // sticky, but only the group may write into it
        {040777, 0, 1000, 0, 1},    // writable by all, but not sticky
        {040755, 0, 1000, 2000, 1}, // a folder of the superuser's
        {041002, 0, 1000, 0, 0},    // only the two bits count
    };
    for (const Case &c : cases)
        EXPECT_EQ(OS_Link_May_Be_Followed(c.folder_mode, c.folder_owner, c.link_owner, c.user),
                  c.followed)
            << std::oct << c.folder_mode << std::dec << " " << c.folder_owner << " " << c.link_owner
            << " " << c.user;
}

// The resolution of links applies the rule to every link of a chain, in the folder each stands
// in: one planted by another user in a shared folder is refused (OS_UNSAFE_LINK, told in
// English and German), the same link of the process's user is followed.
TEST(Files, ResolvingRefusesALinkPlantedInASharedFolder) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be made only by the superuser (lchown)";
    test_files::Temp_Directory dir;
    const std::string shared = dir.File("shared"), file = dir.File("file");
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    test_files::Write_File(file, "x");
    // A chain: a link of the process's own in the private folder leads to the shared one's.
    const std::string first = dir.File("first"), planted = shared + "/planted";
    ASSERT_EQ(symlink(planted.c_str(), first.c_str()), 0);
    ASSERT_EQ(symlink(file.c_str(), planted.c_str()), 0);
    char out[300];
    EXPECT_EQ(OS_Resolve_Links(first.c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), file);
    ASSERT_EQ(lchown(planted.c_str(), 12345, 12345), 0);
    EXPECT_EQ(OS_Resolve_Links(first.c_str(), out, sizeof out), OS_UNSAFE_LINK);
    EXPECT_EQ(OS_Resolve_Links(planted.c_str(), out, sizeof out), OS_UNSAFE_LINK);
    EXPECT_STREQ(OS_Read_Error_Text(OS_UNSAFE_LINK),
                 "a symbolic link in a folder that every user may write into (sticky), owned "
                 "neither by the folder's owner nor by this user");
    EXPECT_STREQ(OS_German_Error_Text(OS_UNSAFE_LINK),
                 "ein Verweis eines anderen Benutzers in einem gemeinsamen Ordner (Sticky-Bit)");
    // Not sticky, or the folder the planter's: followed.
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    EXPECT_EQ(OS_Resolve_Links(first.c_str(), out, sizeof out), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), 12345, 12345), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    EXPECT_EQ(OS_Resolve_Links(first.c_str(), out, sizeof out), 0);
}

// A folder's link on the way to the file is judged as the file's own link is, as the kernel
// judges every link of its walk: the list's link, in the user's own folder, leads to
// shared/dl/secret, where dl is a folder link that another user planted in a shared sticky
// folder. Refused through the list's link, and where the path itself passes through dl;
// followed where the rule lets it be (the link the process's user's, or the folder the
// planter's).
TEST(Files, ResolvingRefusesAFolderLinkPlantedOnTheWay) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user can be made only by the superuser (lchown)";
    test_files::Temp_Directory dir;
    const std::string shared = dir.File("shared"), guarded = dir.File("guarded");
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(guarded.c_str(), 0700), 0);
    test_files::Write_File(guarded + "/secret", "x");
    const std::string planted = shared + "/dl", list = dir.File("list");
    ASSERT_EQ(symlink(guarded.c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), 12345, 12345), 0);
    ASSERT_EQ(symlink("shared/dl/secret", list.c_str()), 0);
    // A relative way through it, back up and down again, in a second link's text.
    const std::string roundabout = dir.File("roundabout");
    ASSERT_EQ(symlink("guarded/../shared/./dl//secret", roundabout.c_str()), 0);
    char out[300];
    for (const std::string &path : {list, roundabout, planted + "/secret"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(OS_Resolve_Links(path.c_str(), out, sizeof out), OS_UNSAFE_LINK);
    }
    // Links elsewhere in the walk are followed: the folder of the process's user.
    ASSERT_EQ(lchown(planted.c_str(), 0, 0), 0);
    EXPECT_EQ(OS_Resolve_Links(list.c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), dir.File("shared/dl/secret"));
    ASSERT_EQ(lchown(planted.c_str(), 12345, 12345), 0);
    ASSERT_EQ(chown(shared.c_str(), 12345, 12345), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    EXPECT_EQ(OS_Resolve_Links(roundabout.c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), dir.File("guarded/../shared/./dl//secret"));
    ASSERT_EQ(chown(shared.c_str(), 0, 0), 0);
}

} // namespace
