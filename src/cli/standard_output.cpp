#include "standard_output.h"

#include "cli_common.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kStandardOutput = 1;

long WriteSome(const char* data, std::size_t size)
{
#ifdef _WIN32
    return _write(kStandardOutput, data, static_cast<unsigned>(size));
#else
    return static_cast<long>(::write(kStandardOutput, data, size));
#endif
}

} // namespace

StandardOutputBuffer::StandardOutputBuffer()
    : m_previous(std::cout.rdbuf(this))
{
    setp(m_buffer, m_buffer + sizeof m_buffer);
}

StandardOutputBuffer::~StandardOutputBuffer()
{
    Drain();
    std::cout.rdbuf(m_previous);
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutputBuffer::sync() { return Drain() ? 0 : -1; }

bool StandardOutputBuffer::Drain()
{
    const char* data = pbase();
    std::size_t size = static_cast<std::size_t>(pptr() - pbase());
    while (size > 0 && m_error == 0) {
        const long written = WriteSome(data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_error = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    setp(m_buffer, m_buffer + sizeof m_buffer);
    return m_error == 0;
}

bool FlushStandardOutput()
{
    std::cout.flush();
    const auto* buffer = dynamic_cast<const StandardOutputBuffer*>(std::cout.rdbuf());
    const int error = buffer ? buffer->Error() : 0;
    if (std::cout && error == 0)
        return true;
    PrintError(std::string("cannot write to standard output")
        + (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
        + " — check the free space and where the output goes");
    return false;
}
