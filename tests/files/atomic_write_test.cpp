#include "files/atomic_write.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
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

// "" when the file was written, else the failure as the command line and the
// window word it.
std::string Outcome(const Result<void>& result)
{
    return result ? std::string() : ErrorText(result.Failure(), Language::kEnglish);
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
    const std::string error = Outcome(ReplaceFileAtomically(m_path, kNew));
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

    ASSERT_EQ(Outcome(ReplaceFileAtomically(m_path, kNew)), "");
    EXPECT_EQ(ReadFile(m_path), kNew);
    EXPECT_EQ(Mode(m_path), 0604u);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, WritesThroughASymbolicLink)
{
    const std::string link = m_folder.File("link.dat");
    WriteFile(m_path, kOld);
    ASSERT_EQ(symlink(m_path.c_str(), link.c_str()), 0);

    ASSERT_EQ(Outcome(ReplaceFileAtomically(link, kNew)), "");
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
        const std::string error = Outcome(ReplaceFileAtomically(path, bytes));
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
    EXPECT_EQ(Outcome(ReplaceFileAtomically(m_path, kNew)),
        "cannot replace " + m_path + ": Is a directory");
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, MissingFolderIsReported)
{
    const std::string path = m_folder.File("missing/radio.dat");
    EXPECT_EQ(Outcome(ReplaceFileAtomically(path, kNew)),
        "cannot create " + path + ": No such file or directory");
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(AtomicWrite, ReadOnlyFolderLeavesTheOldFile)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    WriteFile(m_path, kOld);
    chmod(m_folder.Path().c_str(), 0555);

    EXPECT_EQ(Outcome(ReplaceFileAtomically(m_path, kNew)),
        "cannot create " + m_path + ": Permission denied");
    EXPECT_EQ(ReadFile(m_path), kOld);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, ReadOnlyFileIsNotReplaced)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes read-only files";
    WriteFile(m_path, kOld);
    chmod(m_path.c_str(), 0444);

    EXPECT_EQ(Outcome(ReplaceFileAtomically(m_path, kNew)),
        "cannot write " + m_path + ": Permission denied");
    EXPECT_EQ(ReadFile(m_path), kOld);
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

mode_t Type(const std::string& path)
{
    struct stat info { };
    lstat(path.c_str(), &info);
    return info.st_mode & S_IFMT;
}

// Reads up to `limit` bytes from `fd` until its writer closes it, or until
// nothing has come for ten seconds (a writer that never opened it).
Bytes ReadToEnd(int fd, std::size_t limit = SIZE_MAX)
{
    Bytes got;
    std::uint8_t chunk[4096];
    while (got.size() < limit) {
        pollfd readable { fd, POLLIN, 0 };
        if (poll(&readable, 1, 10000) <= 0)
            break;
        const ssize_t n = read(fd, chunk, std::min(sizeof chunk, limit - got.size()));
        if (n < 0 && errno == EAGAIN)
            continue;
        if (n <= 0)
            break;
        got.insert(got.end(), chunk, chunk + n);
    }
    return got;
}

// The reading end of a FIFO, opened without waiting for a writer.
int OpenFifoReader(const std::string& path) { return open(path.c_str(), O_RDONLY | O_NONBLOCK); }

struct DeviceCase {
    const char* name;
    mode_t type;
    unsigned major;
    unsigned minor;
    const char* error; // after "<path>: "; empty for success
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class AtomicWriteDevice : public AtomicWrite, public testing::WithParamInterface<DeviceCase> { };

// A device node stays what it is: a character device takes the bytes and
// reports its errors, anything else is refused.
TEST_P(AtomicWriteDevice, IsWrittenThroughOrRefusedButNeverReplaced)
{
    const DeviceCase& c = GetParam();
    const std::string node = m_folder.File("node");
    if (mknod(node.c_str(), c.type | 0666, makedev(c.major, c.minor)) != 0)
        GTEST_SKIP() << "only root may make device nodes";
    const std::string link = m_folder.File("link");
    ASSERT_EQ(symlink(node.c_str(), link.c_str()), 0);

    for (const std::string& path : { node, link }) {
        const std::string error = Outcome(ReplaceFileAtomically(path, kNew));
        EXPECT_EQ(error, *c.error ? "cannot write " + path + ": " + c.error : "") << path;
    }
    EXPECT_EQ(Type(node), c.type);
    EXPECT_EQ(Type(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(m_folder.Entries(), (std::vector<std::string> { "link", "node" }));
}

INSTANTIATE_TEST_SUITE_P(Nodes, AtomicWriteDevice,
    testing::Values(DeviceCase { "Null", S_IFCHR, 1, 3, "" },
        DeviceCase { "Full", S_IFCHR, 1, 7, "No space left on device" },
        DeviceCase { "Block", S_IFBLK, 7, 0,
            "it is not a regular file, a character device, a FIFO or a socket; choose a file to "
            "save into" }),
    [](const testing::TestParamInfo<DeviceCase>& test) { return test.param.name; });

TEST_F(AtomicWrite, FifoHandsTheBytesToItsReader)
{
    ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
    const int fd = OpenFifoReader(m_path);
    Bytes got;
    std::thread reader([&] { got = ReadToEnd(fd); });
    const std::string error = Outcome(ReplaceFileAtomically(m_path, kNew));
    reader.join();
    close(fd);
    EXPECT_EQ(error, "");
    EXPECT_EQ(got, kNew);
    EXPECT_EQ(Type(m_path), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string> { "radio.dat" });
}

TEST_F(AtomicWrite, FifoWhoseReaderLeavesReportsTheBrokenPipe)
{
    ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
    const int fd = OpenFifoReader(m_path);
    std::thread reader([&] {
        // One byte, then gone: more than the pipe holds is still to come.
        ReadToEnd(fd, 1);
        close(fd);
    });
    const std::string error = Outcome(ReplaceFileAtomically(m_path, Bytes(1 << 20, 0x5A)));
    reader.join();
    EXPECT_EQ(error, "cannot write " + m_path + ": Broken pipe");
    EXPECT_EQ(Type(m_path), static_cast<mode_t>(S_IFIFO));
}

TEST_F(AtomicWrite, SocketHandsTheBytesToItsListener)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(m_path.size(), sizeof address.sun_path);
    m_path.copy(address.sun_path, m_path.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    Bytes got;
    std::thread server([&] {
        pollfd pending { listener, POLLIN, 0 };
        if (poll(&pending, 1, 10000) != 1)
            return;
        const int connection = accept(listener, nullptr, nullptr);
        got = ReadToEnd(connection);
        close(connection);
    });
    const std::string error = Outcome(ReplaceFileAtomically(m_path, kNew));
    server.join();
    close(listener);
    EXPECT_EQ(error, "");
    EXPECT_EQ(got, kNew);
    EXPECT_EQ(Type(m_path), static_cast<mode_t>(S_IFSOCK));
}

} // namespace
