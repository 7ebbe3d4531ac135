#include "error.h"

#include "texts.h"

namespace {

constexpr int kTextNoSuchChannel = 1552;
constexpr int kTextNoSuchItem = 1553;
constexpr int kTextOutOfRange = 1554;
constexpr int kTextNotLatin1 = 1555;

int TextOf(ErrorCode code)
{
    switch (code) {
    case ErrorCode::kNoSuchChannel:
        return kTextNoSuchChannel;
    case ErrorCode::kNoSuchItem:
        return kTextNoSuchItem;
    case ErrorCode::kOutOfRange:
        return kTextOutOfRange;
    case ErrorCode::kNotLatin1:
        return kTextNotLatin1;
    }
    return 0;
}

} // namespace

bool operator==(const Error& left, const Error& right)
{
    return left.code == right.code && left.details == right.details;
}

std::string ErrorText(const Error& error, Language language)
{
    return FormatText(TextOf(error.code), language, error.details);
}
