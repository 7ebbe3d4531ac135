#include "save_first.h"

SaveFirstQuestion SaveFirstQuestionFor(
    SaveFirstCommand command, bool differsFromSaved, bool hasUnsavedEdits)
{
    switch (command) {
    case SaveFirstCommand::kNew:
        return SaveFirstQuestion::kClearAll;
    case SaveFirstCommand::kOpen:
        return differsFromSaved ? SaveFirstQuestion::kSaveChanges : SaveFirstQuestion::kNone;
    case SaveFirstCommand::kClose:
        return hasUnsavedEdits ? SaveFirstQuestion::kSaveChanges : SaveFirstQuestion::kNone;
    }
    return SaveFirstQuestion::kNone;
}

SaveFirstStep SaveFirstStepAfter(SaveFirstQuestion question, SaveFirstAnswer answer)
{
    switch (question) {
    case SaveFirstQuestion::kNone:
        return SaveFirstStep::kGoOn;
    case SaveFirstQuestion::kClearAll:
        return answer == SaveFirstAnswer::kOk ? SaveFirstStep::kGoOn : SaveFirstStep::kStop;
    case SaveFirstQuestion::kSaveChanges:
        if (answer == SaveFirstAnswer::kYes)
            return SaveFirstStep::kSaveThenGoOn;
        return answer == SaveFirstAnswer::kNo ? SaveFirstStep::kGoOn : SaveFirstStep::kStop;
    }
    return SaveFirstStep::kStop;
}
