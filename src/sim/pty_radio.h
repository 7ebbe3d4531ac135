// The virtual radio on a pseudo-terminal: the program opens the terminal's
// device path as its serial port, and Serve answers it with a RadioModel,
// optionally as slowly as a 9600-baud line with 11-bit bytes would.
#pragma once

#include "sim/radio_model.h"

#include <chrono>
#include <mutex>
#include <string>

class PtyRadio {
public:
    PtyRadio(RadioModel model, bool baudEmulate);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Opens a new pseudo-terminal (closing the one before). Returns the empty
    // text, or why no terminal could be opened.
    std::string Open();
    // The device path the program opens, e.g. /dev/pts/3.
    const std::string& DevicePath() const { return m_devicePath; }

    enum class End { kStopped, kHungUp, kFailed };
    // Answers the program until RequestStop or a hang-up fault (which closes
    // the terminal: its device path is gone until Open is called again).
    End Serve();
    // Ends Serve from another thread or a signal handler.
    void RequestStop();

    // Everything the program has sent so far, in order.
    RadioBytes Received() const;
    MemoryImage Memory() const;
    int EndedSessions() const;

    // Line time of one byte at 9600 baud with start, 8 data and 2 stop bits.
    static constexpr std::chrono::nanoseconds kByteTime { 11 * 1000000000LL / 9600 };

private:
    void CloseTerminal();

    RadioModel m_model;
    const bool m_baudEmulate;
    int m_master = -1;
    int m_slave = -1; // held open so the terminal outlives the program's closing it
    int m_stopPipe[2] = { -1, -1 };
    std::string m_devicePath;
    mutable std::mutex m_mutex; // guards m_model and m_received
    RadioBytes m_received;
};
