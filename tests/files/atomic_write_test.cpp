#include "files/atomic_write.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kOld(3000, 0x11);
const Bytes kNew = { 0x22, 0x33, 0x44 };

mode_t Mode(const std::string& path)
{
    struct stat info { };
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Root may write anything, so permission failures cannot be provoked.
bool RunningAsRoot() { return geteuid() == 0; }

class AtomicWrite : public ::testing::Test {
protected:
    TempFolder m_folder;
    const std::string m_path = m_folder.File("radio.dat");
};

TEST_F(AtomicWrite, NewFileGetsTheUsualPermissions)
{
    const mode_t oldMask = umask(022);
    const std::string error = ReplaceFileAtomically(m_path, kNew);
    umask(oldMask);

    ASSERT_EQ(error, "");
    EXPECT_EQ(ReadFile(m_path), kNew);
    EXPECT_EQ(Mode(m_path), 0644u);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, ReplacesALongerFileAndKeepsItsPermissions)
{
    WriteFile(m_path, kOld);
    chmod(m_path.c_str(), 0604);

    ASSERT_EQ(ReplaceFileAtomically(m_path, kNew), "");
    EXPECT_EQ(ReadFile(m_path), kNew);
    EXPECT_EQ(Mode(m_path), 0604u);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, WritesThroughASymbolicLink)
{
    const std::string link = m_folder.File("link.dat");
    WriteFile(m_path, kOld);
    ASSERT_EQ(symlink(m_path.c_str(), link.c_str()), 0);

    ASSERT_EQ(ReplaceFileAtomically(link, kNew), "");
    struct stat info { };
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(m_path), kNew);
}

// Runs the replace in a child whose files may not grow beyond 100 bytes, as
// a full disk would stop it halfway; returns the child's error text.
std::string ReplaceUnderFileSizeLimit(const std::string& path, const Bytes& bytes)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        close(pipeEnds[0]);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 100, 100 };
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = ReplaceFileAtomically(path, bytes);
        const bool sent
            = write(pipeEnds[1], error.data(), error.size()) == static_cast<ssize_t>(error.size());
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string error;
    char chunk[256];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        error.append(chunk, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return error;
}

TEST_F(AtomicWrite, WriteCutShortLeavesTheOldFileAndNoScratch)
{
    WriteFile(m_path, kOld);
    EXPECT_EQ(ReplaceUnderFileSizeLimit(m_path, Bytes(5000, 0x22)),
        "cannot write " + m_path + ": File too large");
    EXPECT_EQ(ReadFile(m_path), kOld);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, FolderInThePlaceOfTheFileIsNotReplaced)
{
    ASSERT_EQ(mkdir(m_path.c_str(), 0755), 0);
    EXPECT_EQ(ReplaceFileAtomically(m_path, kNew), "cannot replace " + m_path + ": Is a directory");
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, MissingFolderIsReported)
{
    const std::string path = m_folder.File("missing/radio.dat");
    EXPECT_EQ(
        ReplaceFileAtomically(path, kNew), "cannot create " + path + ": No such file or directory");
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(AtomicWrite, ReadOnlyFolderLeavesTheOldFile)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    WriteFile(m_path, kOld);
    chmod(m_folder.Path().c_str(), 0555);

    EXPECT_EQ(
        ReplaceFileAtomically(m_path, kNew), "cannot create " + m_path + ": Permission denied");
    EXPECT_EQ(ReadFile(m_path), kOld);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, ReadOnlyFileIsNotReplaced)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes read-only files";
    WriteFile(m_path, kOld);
    chmod(m_path.c_str(), 0444);

    EXPECT_EQ(
        ReplaceFileAtomically(m_path, kNew), "cannot write " + m_path + ": Permission denied");
    EXPECT_EQ(ReadFile(m_path), kOld);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

} // namespace
