#include "error.h"

#include "texts.h"

namespace {

constexpr int kTextNoSuchChannel = 1552;
constexpr int kTextNoSuchItem = 1553;
constexpr int kTextOutOfRange = 1554;
constexpr int kTextNotLatin1 = 1555;
constexpr int kTextIncorrectFile = 1319;
constexpr int kTextFileUnreadable = 1600;
constexpr int kTextCannotCreate = 1601;
constexpr int kTextCannotWrite = 1602;
constexpr int kTextCannotReplace = 1603;
constexpr int kTextCannotOpen = 1604;
constexpr int kTextNotRegularFile = 1605;
constexpr int kTextCloneHandshakeUnanswered = 1644;
constexpr int kTextCloneHandshakeWrong = 1645;
constexpr int kTextCloneEnquiryUnanswered = 1646;
constexpr int kTextCloneEnquiryShort = 1647;
constexpr int kTextCloneBlockUnanswered = 1648;
constexpr int kTextCloneBlockShort = 1649;
constexpr int kTextCloneBlockRefused = 1650;
constexpr int kTextCloneBlockAnswerWrong = 1651;
constexpr int kTextClonePortStopped = 1652;
constexpr int kTextClonePortCannotSend = 1653;
constexpr int kTextClonePortClosed = 1654;
constexpr int kTextCloneWrittenDiffers = 1655;
constexpr int kTextCloneReadDiffers = 1656;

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
    case ErrorCode::kFileUnreadable:
        return kTextFileUnreadable;
    case ErrorCode::kNotDataFile:
        return kTextIncorrectFile;
    case ErrorCode::kCannotCreate:
        return kTextCannotCreate;
    case ErrorCode::kCannotWrite:
        return kTextCannotWrite;
    case ErrorCode::kCannotReplace:
        return kTextCannotReplace;
    case ErrorCode::kCannotOpen:
        return kTextCannotOpen;
    case ErrorCode::kNotRegularFile:
        return kTextNotRegularFile;
    case ErrorCode::kCloneHandshakeUnanswered:
        return kTextCloneHandshakeUnanswered;
    case ErrorCode::kCloneHandshakeWrong:
        return kTextCloneHandshakeWrong;
    case ErrorCode::kCloneEnquiryUnanswered:
        return kTextCloneEnquiryUnanswered;
    case ErrorCode::kCloneEnquiryShort:
        return kTextCloneEnquiryShort;
    case ErrorCode::kCloneBlockUnanswered:
        return kTextCloneBlockUnanswered;
    case ErrorCode::kCloneBlockShort:
        return kTextCloneBlockShort;
    case ErrorCode::kCloneBlockRefused:
        return kTextCloneBlockRefused;
    case ErrorCode::kCloneBlockAnswerWrong:
        return kTextCloneBlockAnswerWrong;
    case ErrorCode::kClonePortStopped:
        return kTextClonePortStopped;
    case ErrorCode::kClonePortCannotSend:
        return kTextClonePortCannotSend;
    case ErrorCode::kClonePortClosed:
        return kTextClonePortClosed;
    case ErrorCode::kCloneWrittenDiffers:
        return kTextCloneWrittenDiffers;
    case ErrorCode::kCloneReadDiffers:
        return kTextCloneReadDiffers;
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
