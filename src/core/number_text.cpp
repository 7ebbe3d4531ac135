#include "number_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of `s` ([sign] digits [. digits]
// [e [sign] digits]); 0 when there is none. A lone "." counts as a number.
std::size_t ScanDecimal(const std::string& s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    bool point = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        point = true;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0 && !point)
        return 0;
    if (digits > 0 && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Value of an already validated span, read in the "C" locale whatever the
// process locale says about the decimal point (the window's toolkit sets the
// user's). Too large gives infinity, too small 0. No stream is used, so the
// browser's module carries no stream library.
double ToDouble(const std::string& span)
{
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    errno = 0;
    const double value = strtod_l(span.c_str(), nullptr, kCLocale);
    if (errno == ERANGE)
        return std::fabs(value) >= 1.0 ? value * HUGE_VAL : 0.0;
    return value;
}

} // namespace

std::optional<double> ParseNumber(const std::string& text)
{
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    const std::string trimmed = text.substr(begin, end - begin);
    const std::size_t length = ScanDecimal(trimmed);
    if (length == 0 || length != trimmed.size())
        return std::nullopt;
    // A lone "." or sign is no number.
    bool hasDigit = false;
    for (char c : trimmed)
        hasDigit = hasDigit || IsDigit(c);
    if (!hasDigit)
        return std::nullopt;
    const double value = ToDouble(trimmed);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string SecondsText(double seconds)
{
    const long tenths = std::lround(std::max(0.0, seconds) * 10);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}
