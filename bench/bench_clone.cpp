// A read, a write and a write shown first (a read, then the write and its
// verification) through a terminal against the virtual radio, which answers
// as slowly as a 9600-baud line with 11-bit bytes would. The transfers are
// driven as the program's session drives them, without Qt: a poll loop feeds
// the transfer the line's bytes and fires its two timers. Prints each one's
// time and its ratio to the floor: the line time of every byte of the
// exchanges plus the exchanges' own fixed waits.
//
//   bench_clone [RUNS]   (default 5 runs of each; the median counts)
#include "link/clone_transfer.h"
#include "sim/pty_radio.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Handshake, enquiry and its answer, the end byte; then per block the
// request and its answer.
constexpr int kFixedBytes = 7 + 1 + 1 + 5 + 1;
constexpr int kReadBlockBytes = 4 + 20;
constexpr int kWriteBlockBytes = 20 + 1;

// Start -> handshake, handshake answer -> read, -> enquiry, -> first block,
// 48 gaps between blocks, -> end byte, end byte -> completed.
constexpr int kBlockCount = kZq614.clone.blockCount;
constexpr double kFixedWaitsMs = kStartDelayMs + kHandshakeReadDelayMs + kEnquiryDelayMs
    + kFirstBlockDelayMs + (kBlockCount - 1) * kNextBlockDelayMs + kEndDelayMs + kEndSettleMs;

using Clock = std::chrono::steady_clock;

double FloorMs(CloneDirection direction)
{
    const int bytes = kFixedBytes
        + kBlockCount * (direction == CloneDirection::kRead ? kReadBlockBytes : kWriteBlockBytes);
    const double byteMs = std::chrono::duration<double, std::milli>(PtyRadio::kByteTime).count();
    return bytes * byteMs + kFixedWaitsMs;
}

// Opens the terminal as the program opens its serial port: raw, 9600 baud,
// 8 data bits, 2 stop bits, no flow control. -1 with errno set on failure.
int OpenLine(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios settings {};
    if (::tcgetattr(fd, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B9600);
    ::cfsetospeed(&settings, B9600);
    settings.c_cflag |= CSTOPB | CLOCAL | CREAD;
    settings.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    ::tcflush(fd, TCIOFLUSH);
    return fd;
}

// Carries out the transfer's actions on the line until it is over.
class LineDriver {
public:
    explicit LineDriver(int fd)
        : m_fd(fd)
    {
    }

    // True when the transfer completed.
    bool Run(CloneDirection direction, const MemoryImage& image, bool verify)
    {
        m_outcome.reset();
        Apply(m_transfer.Start(direction, image, verify));
        while (!m_outcome) {
            const std::optional<Clock::time_point> due = NextDue();
            if (!due)
                break;
            const auto wait = std::max(Clock::duration::zero(), *due - Clock::now());
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
            const timespec timeout { static_cast<time_t>(seconds.count()),
                static_cast<long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count()) };
            pollfd line { m_fd, POLLIN, 0 };
            const int ready = ::ppoll(&line, 1, &timeout, nullptr);
            if (ready > 0 && (line.revents & POLLIN) != 0)
                Receive();
            else if (ready == 0)
                FireDue();
            else if (ready < 0 && errno != EINTR)
                break;
        }
        return m_outcome == CloneAction::Kind::kCompleted;
    }

    const CloneTransfer& Transfer() const { return m_transfer; }

private:
    std::optional<Clock::time_point> NextDue() const
    {
        if (m_step && m_failure)
            return std::min(*m_step, *m_failure);
        return m_step ? m_step : m_failure;
    }

    void Receive()
    {
        std::uint8_t buffer[256];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got > 0)
            Apply(m_transfer.OnReceived(buffer, static_cast<std::size_t>(got)));
    }

    void FireDue()
    {
        const Clock::time_point now = Clock::now();
        if (m_step && *m_step <= now && (!m_failure || *m_step <= *m_failure)) {
            m_step.reset();
            Apply(m_transfer.OnStepTimer());
        } else if (m_failure && *m_failure <= now) {
            m_failure.reset();
            Apply(m_transfer.OnFailureTimer());
        }
    }

    void Apply(const CloneActions& actions)
    {
        for (const CloneAction& action : actions) {
            const auto in = std::chrono::milliseconds(action.value);
            switch (action.kind) {
            case CloneAction::Kind::kDiscardInput:
                ::tcflush(m_fd, TCIFLUSH);
                break;
            case CloneAction::Kind::kSend:
                if (::write(m_fd, action.bytes.data(), action.bytes.size())
                    != static_cast<ssize_t>(action.bytes.size()))
                    Apply(m_transfer.OnPortError({ ErrorCode::kClonePortCannotSend, {} }));
                break;
            case CloneAction::Kind::kArmStepTimer:
                m_step = Clock::now() + in;
                break;
            case CloneAction::Kind::kStopStepTimer:
                m_step.reset();
                break;
            case CloneAction::Kind::kArmFailureTimer:
                m_failure = Clock::now() + in;
                break;
            case CloneAction::Kind::kStopFailureTimer:
                m_failure.reset();
                break;
            case CloneAction::Kind::kProgress:
            case CloneAction::Kind::kVerifying:
                break;
            case CloneAction::Kind::kCompleted:
                m_outcome = action.kind;
                break;
            case CloneAction::Kind::kFailed:
                m_outcome = action.kind;
                std::fprintf(stderr, "bench_clone: %s\n",
                    CloneErrorText(*action.failure, Language::kEnglish).c_str());
                break;
            }
        }
    }

    int m_fd;
    CloneTransfer m_transfer { kZq614 };
    std::optional<Clock::time_point> m_step;
    std::optional<Clock::time_point> m_failure;
    std::optional<CloneAction::Kind> m_outcome;
};

// One pass of a measurement: a transfer, verified or not.
struct Pass {
    CloneDirection direction;
    bool verify;
};

struct Measurement {
    const char* name;
    std::vector<Pass> passes;
};

// Transfers one after the other on one line; returns their time in
// milliseconds, or a negative value when one did not complete.
double TimeTransfers(const std::vector<Pass>& passes)
{
    MemoryImage memory;
    memory.fill(0x5A);
    PtyRadio radio(RadioModel(kZq614, memory), true);
    const std::string error = radio.Open();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_clone: %s\n", error.c_str());
        return -1;
    }
    std::thread server([&] { radio.Serve(); });
    double elapsedMs = -1;
    const int fd = OpenLine(radio.DevicePath());
    if (fd >= 0) {
        LineDriver driver(fd);
        const Clock::time_point start = Clock::now();
        const bool completed = std::all_of(passes.begin(), passes.end(),
            [&](const Pass& pass) { return driver.Run(pass.direction, memory, pass.verify); });
        if (completed)
            elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ::close(fd);
    } else {
        std::fprintf(
            stderr, "bench_clone: %s: %s\n", radio.DevicePath().c_str(), std::strerror(errno));
    }
    radio.RequestStop();
    server.join();
    return elapsedMs;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr CloneDirection kRead = CloneDirection::kRead;
    constexpr CloneDirection kWrite = CloneDirection::kWrite;
    const Measurement measurements[] = {
        { "read", { { kRead, false } } },
        { "write", { { kWrite, false } } },
        // Show changes before writing with Verify transfers: the read before
        // the write, the write, and the read that verifies it.
        { "shown verified write", { { kRead, false }, { kWrite, true } } },
    };
    for (const Measurement& measurement : measurements) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const double ms = TimeTransfers(measurement.passes);
            if (ms < 0)
                return 1;
            times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        double floor = 0;
        for (const Pass& pass : measurement.passes)
            floor += FloorMs(pass.direction) + (pass.verify ? FloorMs(kRead) : 0);
        const double ratio = median / floor;
        std::printf("%-20s median %7.1f ms  best %7.1f ms  worst %7.1f ms  floor %7.1f ms  ratio "
                    "%.3f  %s\n",
            measurement.name, median, times.front(), times.back(), floor, ratio,
            ratio <= 1.05 ? "(within 5 %)" : "(over 5 %)");
    }
    return 0;
}
