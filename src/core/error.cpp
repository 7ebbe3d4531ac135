#include "error.h"

#include "text_ids.h"
#include "texts.h"

#include <cstdlib>

namespace {

int TextOf(ErrorCode code)
{
    switch (code) {
    case ErrorCode::kNoSuchChannel:
        return kTextNoSuchChannel;
    case ErrorCode::kNoSuchItem:
        return kTextNoSuchItem;
    case ErrorCode::kOutOfRange:
        return kTextValueOutside;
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
    case ErrorCode::kJsonInvalid:
        return kTextJsonInvalid;
    case ErrorCode::kPlanInvalid:
        return kTextPlanInvalid;
    case ErrorCode::kLinkInvalid:
        return kTextLinkInvalid;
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
    if (error.code != ErrorCode::kJsonInvalid && error.code != ErrorCode::kPlanInvalid
        && error.code != ErrorCode::kLinkInvalid)
        return FormatText(TextOf(error.code), language, error.details);
    // The reason is a text of its own, in the same language.
    std::vector<std::string> details = error.details;
    if (!details.empty())
        details.back() = Text(std::atoi(details.back().c_str()), language);
    return FormatText(TextOf(error.code), language, details);
}
