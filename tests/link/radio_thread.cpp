/*
 * Opens the virtual radio's pseudo-terminal and serves it on its own thread until the test ends.
 */
#include "radio_thread.h"

RadioThread::RadioThread(
    const MemoryImage& memory, std::vector<RadioFault> faults, bool baudEmulate)
    : m_radio(RadioModel(kZq614, memory, std::move(faults)), baudEmulate)
{
    m_error = m_radio.Open();
    // On failure the error is kept, the device path stays empty and no thread starts.
    if (!m_error.empty())
        return;
    m_device = QString::fromStdString(m_radio.DevicePath());
    m_thread = std::thread([this] { m_radio.Serve(); });
}

RadioThread::~RadioThread()
{
    // Asks the radio to stop before joining its thread.
    m_radio.RequestStop();
    if (m_thread.joinable())
        m_thread.join();
}

void RadioThread::WaitForHangUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
