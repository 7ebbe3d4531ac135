#include "csv_problem.h"

#include "core/text_ids.h"
#include "core/texts.h"

namespace {

int TextOf(CsvProblemCode code)
{
    switch (code) {
    case CsvProblemCode::kLocationEmpty:
        return kTextCsvLocationEmpty;
    case CsvProblemCode::kLocationNotNumber:
        return kTextCsvLocationNotNumber;
    case CsvProblemCode::kLocationOutside:
        return kTextCsvLocationOutside;
    case CsvProblemCode::kOffRaster:
        return kTextCsvOffRaster;
    case CsvProblemCode::kTxOffRaster:
        return kTextCsvTxOffRaster;
    case CsvProblemCode::kFrequencyEmpty:
        return kTextCsvFrequencyEmpty;
    case CsvProblemCode::kFrequencyNotNumber:
        return kTextCsvFrequencyNotNumber;
    case CsvProblemCode::kFrequencyOutside:
        return kTextCsvFrequencyOutside;
    case CsvProblemCode::kDuplexUnknown:
        return kTextCsvDuplexUnknown;
    case CsvProblemCode::kSplitNeedsOffset:
        return kTextCsvSplitNeedsOffset;
    case CsvProblemCode::kOffsetNotNumber:
        return kTextCsvOffsetNotNumber;
    case CsvProblemCode::kSplitOutside:
        return kTextCsvSplitOutside;
    case CsvProblemCode::kDuplexOutside:
        return kTextCsvDuplexOutside;
    case CsvProblemCode::kCrossModeUnknown:
        return kTextCsvCrossModeUnknown;
    case CsvProblemCode::kReverseTone:
        return kTextCsvReverseTone;
    case CsvProblemCode::kToneUnknown:
        return kTextCsvToneUnknown;
    case CsvProblemCode::kPolarityUnknown:
        return kTextCsvPolarityUnknown;
    case CsvProblemCode::kToneValueEmpty:
        return kTextCsvToneValueEmpty;
    case CsvProblemCode::kCtcssNotListed:
        return kTextCsvCtcssNotListed;
    case CsvProblemCode::kDcsNotListed:
        return kTextCsvDcsNotListed;
    case CsvProblemCode::kModeUnknown:
        return kTextCsvModeUnknown;
    case CsvProblemCode::kSkipPriority:
        return kTextCsvSkipPriority;
    case CsvProblemCode::kSkipUnknown:
        return kTextCsvSkipUnknown;
    case CsvProblemCode::kPowerUnknown:
        return kTextCsvPowerUnknown;
    case CsvProblemCode::kNoHeader:
        return kTextCsvNoHeader;
    case CsvProblemCode::kHeaderLacks:
        return kTextCsvHeaderLacks;
    case CsvProblemCode::kLocationRepeated:
        return kTextCsvLocationRepeated;
    case CsvProblemCode::kQuoteOpen:
        return kTextCsvQuoteOpen;
    case CsvProblemCode::kNoChannelLeft:
        return kTextNoChannelLeft;
    }
    return 0;
}

} // namespace

bool CsvProblem::Rejects() const
{
    return code != CsvProblemCode::kOffRaster && code != CsvProblemCode::kTxOffRaster
        && code != CsvProblemCode::kSkipPriority;
}

bool operator==(const CsvProblem& left, const CsvProblem& right)
{
    return left.line == right.line && left.code == right.code && left.details == right.details;
}

std::string CsvProblemText(const CsvProblem& problem, Language language)
{
    return FormatText(TextOf(problem.code), language, problem.details);
}
