// Before a command puts another document in place of the current one (New,
// Open, closing the window): which question comes first and what each answer
// does. The front ends word and show the question.
#pragma once

enum class SaveFirstCommand { kNew, kOpen, kClose };

enum class SaveFirstQuestion {
    kNone, // go on without asking
    kClearAll, // OK or Cancel: New clears every channel whatever was saved
    kSaveChanges, // Yes, No or Cancel: save the edits first?
};

enum class SaveFirstAnswer { kOk, kYes, kNo, kCancel };

enum class SaveFirstStep { kGoOn, kSaveThenGoOn, kStop };

// Open asks when the image differs from the one last saved; closing asks
// when the document holds edits since it was created, opened, read or saved.
SaveFirstQuestion SaveFirstQuestionFor(
    SaveFirstCommand command, bool differsFromSaved, bool hasUnsavedEdits);

// A failed or cancelled save after kSaveThenGoOn stops the command too.
SaveFirstStep SaveFirstStepAfter(SaveFirstQuestion question, SaveFirstAnswer answer);
