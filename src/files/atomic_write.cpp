#include "atomic_write.h"

#include <chrono>
#include <cstdint>
#include <random>

#ifdef _WIN32
#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

constexpr int kNameAttempts = 100;
constexpr char kScratchPrefix[] = ".zq614-";
constexpr std::size_t kScratchSuffixLength = 8;

// A fresh candidate name for the scratch file; creation with an exclusive
// flag makes it unique, and a clash just draws another.
std::string ScratchName(const std::string& folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string name = folder + kScratchPrefix;
    for (std::size_t i = 0; i < kScratchSuffixLength; ++i)
        name += kLetters[generator() % (sizeof kLetters - 1)];
    return name;
}

#ifdef _WIN32

Error Describe(ErrorCode what, const std::string& path, DWORD error)
{
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, text, sizeof text, nullptr);
    std::string description(text, length);
    while (!description.empty()
        && (description.back() == '\n' || description.back() == '\r' || description.back() == '.'))
        description.pop_back();
    return { what, { path, description } };
}

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// The scratch file: deleted again unless it has been renamed into place.
class ScratchFile {
public:
    ~ScratchFile()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        if (!m_name.empty())
            DeleteFileA(m_name.c_str());
    }

    bool Create(const std::string& folder)
    {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string name = ScratchName(folder);
            m_handle = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (m_handle != INVALID_HANDLE_VALUE) {
                m_name = name;
                return true;
            }
            if (GetLastError() != ERROR_FILE_EXISTS)
                return false;
        }
        return false;
    }

    bool Write(const std::vector<std::uint8_t>& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const DWORD chunk
                = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
            DWORD written = 0;
            if (!WriteFile(m_handle, bytes.data() + done, chunk, &written, nullptr))
                return false;
            done += written;
        }
        return true;
    }

    bool Sync() { return FlushFileBuffers(m_handle) != 0; }

    bool Close()
    {
        const BOOL closed = CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed != 0;
    }

    bool MoveOver(const std::string& target)
    {
        if (!MoveFileExA(
                m_name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        m_name.clear();
        return true;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    std::string m_name;
};

} // namespace

Result<void> ReplaceFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // A read-only file makes the move fail with "Access is denied".
    ScratchFile scratch;
    if (!scratch.Create(FolderOf(path)))
        return Describe(ErrorCode::kCannotCreate, path, GetLastError());
    if (!scratch.Write(bytes) || !scratch.Sync() || !scratch.Close())
        return Describe(ErrorCode::kCannotWrite, path, GetLastError());
    if (!scratch.MoveOver(path))
        return Describe(ErrorCode::kCannotReplace, path, GetLastError());
    return {};
}

#else

Error Describe(ErrorCode what, const std::string& path, int error)
{
    return { what, { path, std::strerror(error) } };
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows a symbolic link to the file it names, so that replacing the file
// keeps the link. A dangling link is replaced itself.
std::string ResolveLink(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// Writes all of `bytes`; false with errno set when the system stops short.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The scratch file: removed again unless it has been renamed into place.
class ScratchFile {
public:
    ~ScratchFile()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_name.empty())
            unlink(m_name.c_str());
    }

    // Created with 0666 so the umask gives the permissions of a new file.
    bool Create(const std::string& folder)
    {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const std::string name = ScratchName(folder);
            m_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_name = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    bool SetMode(mode_t mode) { return fchmod(m_fd, mode) == 0; }

    bool Write(const std::vector<std::uint8_t>& bytes) { return WriteAll(m_fd, bytes); }

    bool Sync() { return fsync(m_fd) == 0; }

    bool Close()
    {
        const int closed = close(m_fd);
        m_fd = -1;
        return closed == 0;
    }

    bool MoveOver(const std::string& target)
    {
        if (rename(m_name.c_str(), target.c_str()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    int m_fd = -1;
    std::string m_name;
};

// Makes the rename itself durable. Best effort: the file has been replaced
// by then, and some file systems cannot sync a folder.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Keeps SIGPIPE from ending the program while it writes to a FIFO or a
// socket whose reader has gone: the write then fails with EPIPE, which is
// reported like any other write error.
class SigpipeHeldBack {
public:
    SigpipeHeldBack()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeldBack()
    {
        // A SIGPIPE raised by our own write is taken off before the mask is
        // restored; one that was already pending stays.
        if (!m_wasPending) {
            const timespec noWait {};
            while (sigtimedwait(&m_pipe, nullptr, &noWait) < 0 && errno == EINTR) { }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// Opens the listening end of a local socket for writing. -1 with errno set
// when it cannot be reached.
int ConnectSocket(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// A character device, a FIFO or a socket is written directly: renaming a
// file over it would put a regular file in its place and the bytes would
// never reach it. Anything else that is not a regular file is refused.
Result<void> WriteThrough(
    const std::string& path, mode_t type, const std::vector<std::uint8_t>& bytes)
{
    if (S_ISDIR(type))
        return Describe(ErrorCode::kCannotReplace, path, EISDIR);
    if (!S_ISCHR(type) && !S_ISFIFO(type) && !S_ISSOCK(type))
        return Error { ErrorCode::kNotRegularFile, { path } };
    // A FIFO is opened as any writer opens one: once a reader has it open.
    const int fd = S_ISSOCK(type) ? ConnectSocket(path)
                                  : open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Describe(ErrorCode::kCannotOpen, path, errno);
    int error = 0;
    {
        const SigpipeHeldBack heldBack;
        if (!WriteAll(fd, bytes))
            error = errno;
    }
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        return Describe(ErrorCode::kCannotWrite, path, error);
    return {};
}

} // namespace

Result<void> ReplaceFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return WriteThrough(path, existing.st_mode, bytes);

    const std::string target = ResolveLink(path);
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    // The rename would succeed over a file the user may not write.
    if (replacing && S_ISREG(old.st_mode) && access(target.c_str(), W_OK) != 0)
        return Describe(ErrorCode::kCannotWrite, path, errno);

    const std::string folder = FolderOf(target);
    ScratchFile scratch;
    if (!scratch.Create(folder))
        return Describe(ErrorCode::kCannotCreate, path, errno);
    if ((replacing && S_ISREG(old.st_mode) && !scratch.SetMode(old.st_mode & 0777))
        || !scratch.Write(bytes) || !scratch.Sync() || !scratch.Close())
        return Describe(ErrorCode::kCannotWrite, path, errno);
    if (!scratch.MoveOver(target))
        return Describe(ErrorCode::kCannotReplace, path, errno);
    SyncFolder(folder);
    return {};
}

#endif
