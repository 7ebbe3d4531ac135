// A read and a write through a real serial port against the virtual radio,
// which answers as slowly as a 9600-baud line with 11-bit bytes would. Prints
// each transfer's time and its ratio to the floor: the line time of every
// byte of the exchange plus the exchange's own fixed waits.
//
//   bench_clone [RUNS]   (default 5 runs of each direction; the median counts)
#include "core/app_state.h"
#include "link/clone_session.h"
#include "link/serial_open.h"
#include "sim/pty_radio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Handshake, enquiry and its answer, the end byte; then per block the
// request and its answer.
constexpr int kFixedBytes = 7 + 1 + 1 + 5 + 1;
constexpr int kReadBlockBytes = 4 + 20;
constexpr int kWriteBlockBytes = 20 + 1;

// Start -> handshake, handshake answer -> read, -> enquiry, -> first block,
// 48 gaps between blocks, -> end byte, end byte -> completed.
constexpr double kFixedWaitsMs = kStartDelayMs + kHandshakeReadDelayMs + kEnquiryDelayMs
    + kFirstBlockDelayMs + (kCloneBlockCount - 1) * kNextBlockDelayMs + kEndDelayMs + kEndSettleMs;

double FloorMs(CloneDirection direction)
{
    const int bytes = kFixedBytes
        + kCloneBlockCount
            * (direction == CloneDirection::kRead ? kReadBlockBytes : kWriteBlockBytes);
    const double byteMs = std::chrono::duration<double, std::milli>(PtyRadio::kByteTime).count();
    return bytes * byteMs + kFixedWaitsMs;
}

// One transfer; returns its time in milliseconds, or a negative value when
// it did not complete.
double TimeTransfer(CloneDirection direction)
{
    E2prom memory;
    memory.fill(0x5A);
    PtyRadio radio(RadioModel(memory), true);
    const std::string error = radio.Open();
    if (!error.empty()) {
        std::fprintf(stderr, "bench_clone: %s\n", error.c_str());
        return -1;
    }
    std::thread server([&] { radio.Serve(); });
    QSerialPort port;
    double elapsedMs = -1;
    const PortProblem openProblem
        = OpenSerialPort(port, QString::fromStdString(radio.DevicePath()), kCloneLine);
    if (!openProblem.Failed()) {
        CloneSession session(port);
        QEventLoop loop;
        QElapsedTimer clock;
        QObject::connect(&session, &CloneSession::Completed, &loop, [&] {
            elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        });
        QObject::connect(&session, &CloneSession::Failed, &loop, [&](const QString& reason) {
            std::fprintf(stderr, "bench_clone: %s\n", qPrintable(reason));
            loop.quit();
        });
        clock.start();
        session.Start(direction, memory);
        loop.exec();
    } else {
        std::fprintf(
            stderr, "bench_clone: %s\n", qPrintable(DescribePortProblem(openProblem, kEnglish)));
    }
    radio.RequestStop();
    server.join();
    return elapsedMs;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    for (const CloneDirection direction : { CloneDirection::kRead, CloneDirection::kWrite }) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const double ms = TimeTransfer(direction);
            if (ms < 0)
                return 1;
            times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const double floor = FloorMs(direction);
        const double ratio = median / floor;
        std::printf(
            "%-5s median %7.1f ms  best %7.1f ms  worst %7.1f ms  floor %7.1f ms  ratio %.3f  %s\n",
            direction == CloneDirection::kRead ? "read" : "write", median, times.front(),
            times.back(), floor, ratio, ratio <= 1.05 ? "(within 5 %)" : "(over 5 %)");
    }
    return 0;
}
