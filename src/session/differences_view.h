// What the differences dialog shows, the same in the window and the page:
// its title, the table's columns and rows or the sentence in its place, the
// note on what was compared, and its buttons. Comparing, it only closes.
// Before a write it asks Write or Cancel; when nothing differs the radio
// already holds the programming, and the write happens only when the user
// insists (Write anyway, with Cancel the default).
#pragma once

#include "core/language.h"
#include "core/shown_comparison.h"

#include <optional>
#include <string>
#include <vector>

enum class DifferencesMode { kCompare, kWritePreview };

enum class DifferencesAnswer { kClose, kWrite, kCancel };

struct DifferencesButton {
    DifferencesAnswer answer;
    std::string caption; // with its access key ("&")
};

struct DifferencesView {
    std::string title;
    // Where, the field, this document, the other side.
    std::vector<std::string> columns;
    std::vector<DifferenceRow> rows; // none when nothing differs
    std::string sentence; // in place of the table when nothing differs
    std::string note;
    std::vector<DifferencesButton> buttons;
    DifferencesAnswer defaultAnswer = DifferencesAnswer::kClose;
    DifferencesAnswer escapeAnswer = DifferencesAnswer::kClose; // Escape, the close box
};

// The other side is the data file named `otherFile`, or the radio when none.
DifferencesView ViewDifferences(const ShownDifferences& differences, Language language,
    const std::optional<std::string>& otherFile, DifferencesMode mode);
