/*
 * Serves a RadioModel over a pseudo-terminal. Open creates the terminal and keeps both ends open.
 * Serve loops on ppoll over the master and a stop pipe, and feeds bytes read from the master to
 * the model under m_mutex. Each reply is queued with the time it falls due, either at once or
 * after the emulated line time, and is written once due. Received, Memory and EndedSessions take
 * the same lock, so they can run on other threads while Serve runs.
 */
#include "pty_radio.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A reply waiting in Serve's queue. Entries are appended with non-decreasing due times, so only
// the front ever needs checking.
struct Scheduled {
    Clock::time_point due;
    RadioModel::Reply reply;
};

// Loops over partial writes until every byte is sent. EINTR retries at once. EAGAIN on the
// nonblocking master waits up to 10 ms for room, then retries. Any other error returns false with
// the rest unsent.
bool WriteAll(int fd, const RadioBytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd writable { fd, POLLOUT, 0 };
                ::poll(&writable, 1, 10);
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Splits a non-negative wait into whole seconds and nanoseconds for ppoll; 1.5 s gives tv_sec 1
// and tv_nsec 500000000.
timespec ToTimespec(Clock::duration wait)
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    timespec interval {};
    interval.tv_sec = static_cast<time_t>(ns / 1000000000);
    interval.tv_nsec = static_cast<long>(ns % 1000000000);
    return interval;
}

} // namespace

PtyRadio::PtyRadio(RadioModel model, bool baudEmulate)
    : m_model(std::move(model))
    , m_baudEmulate(baudEmulate)
{
    // A failed pipe leaves both ends at -1, which Open then reports and the destructor skips.
    if (::pipe2(m_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        m_stopPipe[0] = m_stopPipe[1] = -1;
}

PtyRadio::~PtyRadio()
{
    CloseTerminal();
    for (int fd : m_stopPipe)
        if (fd >= 0)
            ::close(fd);
}

void PtyRadio::CloseTerminal()
{
    for (int* fd : { &m_slave, &m_master }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    m_devicePath.clear();
}

std::string PtyRadio::Open()
{
    // Any earlier terminal is discarded first, so the device path always names the newest one.
    CloseTerminal();
    if (m_stopPipe[0] < 0)
        return "cannot make a pipe: " + std::string(std::strerror(errno));
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return "cannot open a pseudo-terminal: " + std::string(std::strerror(errno));
    const char* name = nullptr;
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0
        || (name = ::ptsname(m_master)) == nullptr) {
        const std::string error = std::strerror(errno);
        CloseTerminal();
        return "cannot set up the pseudo-terminal: " + error;
    }
    m_devicePath = name;
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        const std::string error = std::strerror(errno);
        CloseTerminal();
        return "cannot open " + std::string(name) + ": " + error;
    }
    // Raw bytes both ways: no echo of the radio's answers, no line editing.
    termios settings {};
    if (::tcgetattr(m_slave, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slave, TCSANOW, &settings);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // The master was made nonblocking just above, so Serve's reads and WriteAll never block
    // indefinitely; an empty string means success.
    return {};
}

void PtyRadio::RequestStop()
{
    const char stop = 's';
    // Only async-signal-safe calls here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t ignored = ::write(m_stopPipe[1], &stop, 1);
}

PtyRadio::End PtyRadio::Serve()
{
    if (m_master < 0)
        return End::kFailed;
    std::deque<Scheduled> queue;
    // When the emulated line finishes its last scheduled traffic; later replies queue behind it
    // back to back.
    Clock::time_point lineFree = Clock::now();
    std::uint8_t buffer[512];
    for (;;) {
        pollfd fds[2] = { { m_stopPipe[0], POLLIN, 0 }, { m_master, POLLIN, 0 } };
        timespec wait {};
        const timespec* timeout = nullptr;
        // With nothing queued ppoll waits without limit; otherwise it wakes at the front reply's
        // due time, clamped to zero when already late.
        if (!queue.empty()) {
            wait = ToTimespec(std::max(queue.front().due - Clock::now(), Clock::duration::zero()));
            timeout = &wait;
        }
        if (::ppoll(fds, 2, timeout, nullptr) < 0 && errno != EINTR)
            return End::kFailed;
        // The stop pipe is checked before input, so a stop wins over pending bytes; draining it
        // keeps a later Serve from stopping at once.
        if (fds[0].revents & POLLIN) {
            while (::read(m_stopPipe[0], buffer, sizeof buffer) > 0) { }
            return End::kStopped;
        }
        if (fds[1].revents & (POLLERR | POLLNVAL))
            return End::kFailed;
        // Bytes are logged and fed to the model under the lock, because the const readers touch
        // the same state from other threads.
        if (fds[1].revents & POLLIN) {
            const ssize_t got = ::read(m_master, buffer, sizeof buffer);
            if (got > 0) {
                const Clock::time_point now = Clock::now();
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.insert(m_received.end(), buffer, buffer + got);
                for (RadioModel::Reply& reply :
                    m_model.Feed(buffer, static_cast<std::size_t>(got))) {
                    Clock::time_point due = now;
                    if (m_baudEmulate) {
                        // The request crosses the line, then the answer does.
                        const auto lineBytes
                            = static_cast<long>(reply.requestSize + reply.bytes.size());
                        // Example: a 4-byte read request answered with 20 bytes takes 24 byte
                        // times, about 27.5 ms at 1145833 ns each, counted from now or from when
                        // the line frees, whichever is later.
                        due = std::max(now, lineFree) + kByteTime * lineBytes;
                        lineFree = due;
                    }
                    queue.push_back({ due, std::move(reply) });
                }
            }
        }
        // Every reply already due is written in order; a hang-up reply closes both ends after its
        // bytes and drops whatever else is queued.
        while (!queue.empty() && queue.front().due <= Clock::now()) {
            const Scheduled next = std::move(queue.front());
            queue.pop_front();
            if (!WriteAll(m_master, next.reply.bytes))
                return End::kFailed;
            if (next.reply.hangUp) {
                CloseTerminal();
                return End::kHungUp;
            }
        }
    }
}

// Returns a copy taken under the lock, so it can be called while Serve runs.
RadioBytes PtyRadio::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

MemoryImage PtyRadio::Memory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.Memory();
}

int PtyRadio::EndedSessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_model.EndedSessions();
}
