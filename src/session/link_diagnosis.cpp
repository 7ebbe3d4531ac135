#include "link_diagnosis.h"

#include "core/text_ids.h"
#include "core/texts.h"

LinkFault FaultOf(const CloneError& failure)
{
    switch (failure.error.code) {
    case ErrorCode::kCloneHandshakeUnanswered:
        return LinkFault::kSilent;
    case ErrorCode::kCloneHandshakeWrong:
    case ErrorCode::kCloneEnquiryUnanswered:
    case ErrorCode::kCloneEnquiryShort:
        return LinkFault::kForeign;
    case ErrorCode::kClonePortStopped:
    case ErrorCode::kClonePortCannotSend:
    case ErrorCode::kClonePortClosed:
        return LinkFault::kPortLost;
    case ErrorCode::kCloneWrittenDiffers:
    case ErrorCode::kCloneReadDiffers:
        return LinkFault::kDiffers;
    default:
        return LinkFault::kStopped;
    }
}

std::vector<std::string> DiagnosisLines(const CloneError& failure, CloneDirection direction,
    const LinkPlace& place, const RadioProfile& profile, Language language)
{
    const bool writing = direction == CloneDirection::kWrite;
    const std::string what = CloneErrorText(failure, language);
    switch (FaultOf(failure)) {
    case LinkFault::kSilent:
        return { FormatText(kTextRadioSilent, language, { place.port }),
            Text(kTextCheckSwitchedOn, language), Text(kTextCheckPlug, language),
            place.chip.empty()
                ? FormatText(kTextCheckPort, language, { place.port })
                : FormatText(kTextCheckPortWithChip, language, { place.port, place.chip }),
            Text(kTextCheckKnobs, language) };
    case LinkFault::kForeign:
        return { FormatText(
            kTextForeignAnswer, language, { place.port, profile.modelName, what }) };
    case LinkFault::kStopped:
        return { FormatText(
            writing ? kTextStoppedWriting : kTextStoppedReading, language, { what }) };
    case LinkFault::kPortLost:
        return { FormatText(
            writing ? kTextPortLostWriting : kTextPortLostReading, language, { place.port }) };
    case LinkFault::kDiffers:
        // The details are the byte found, its address and the byte expected.
        return { FormatText(
            writing ? kTextWriteDiffers : kTextReadDiffers, language, failure.error.details) };
    }
    return { what };
}

std::string DiagnosisText(const CloneError& failure, CloneDirection direction,
    const LinkPlace& place, const RadioProfile& profile, Language language)
{
    std::string text;
    for (const std::string& line : DiagnosisLines(failure, direction, place, profile, language)) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}
