// Standard output of the command-line tool, written so that a failure is
// noticed and its reason kept: a run whose output did not get out (a full
// disk, a closed pipe) must fail rather than leave a script an empty file.
#pragma once

#include <streambuf>

// The buffer of std::cout while the tool runs: it writes to file descriptor 1
// and keeps the system's reason for the first write that failed. Once a write
// has failed, everything after it is dropped.
class StandardOutputBuffer : public std::streambuf {
public:
    StandardOutputBuffer();
    ~StandardOutputBuffer() override;
    StandardOutputBuffer(const StandardOutputBuffer&) = delete;
    StandardOutputBuffer& operator=(const StandardOutputBuffer&) = delete;

    // The errno of the first failed write; 0 while all went out.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    std::streambuf* m_previous;
    int m_error = 0;
    char m_buffer[8192];
};

// Sends what is buffered for std::cout on its way. False, with the reason
// printed, when any of the output could not be written.
bool FlushStandardOutput();
