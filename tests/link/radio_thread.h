// A virtual radio serving on its own thread for the length of a test.
#pragma once

#include "sim/pty_radio.h"

#include <QString>

#include <memory>
#include <thread>

class RadioThread {
public:
    explicit RadioThread(
        const MemoryImage& memory, std::vector<RadioFault> faults = {}, bool baudEmulate = false);
    ~RadioThread();
    RadioThread(const RadioThread&) = delete;
    RadioThread& operator=(const RadioThread&) = delete;

    // Empty when the pseudo-terminal could not be opened.
    QString DevicePath() const { return m_device; }
    const std::string& Error() const { return m_error; }
    PtyRadio& Radio() { return m_radio; }
    // Waits for the radio to stop after a hang-up fault.
    void WaitForHangUp();

private:
    PtyRadio m_radio;
    QString m_device;
    std::string m_error;
    std::thread m_thread;
};
