#include "session/differences_view.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The view in one line: "title | sentence | other column | buttons, the
// default starred | Escape's answer".
std::string Written(const DifferencesView& view)
{
    const auto name = [](DifferencesAnswer answer) {
        return answer == DifferencesAnswer::kWrite ? "write"
            : answer == DifferencesAnswer::kCancel ? "cancel"
                                                   : "close";
    };
    std::ostringstream out;
    out << view.title << " | " << view.sentence << " | " << view.columns.back() << " |";
    for (const DifferencesButton& button : view.buttons)
        out << ' ' << button.caption << (button.answer == view.defaultAnswer ? "*" : "");
    out << " | " << name(view.escapeAnswer);
    return out.str();
}

TEST(DifferencesViewTest, TitlesSentenceAndButtonsFollowTheModeAndTheDifferences)
{
    ShownDifferences differ;
    differ.message.push_back({ 1, "", "HELLO" });
    const ShownDifferences same;
    const struct {
        const ShownDifferences& differences;
        std::optional<std::string> otherFile;
        DifferencesMode mode;
        std::string view;
    } kCases[] = {
        { differ, "club.dat", DifferencesMode::kCompare,
            "Differences |  | club.dat | C&lose* | close" },
        { same, std::nullopt, DifferencesMode::kCompare,
            "Differences | No differences: both hold the same programming as shown. | The radio "
            "| C&lose* | close" },
        { differ, std::nullopt, DifferencesMode::kWritePreview,
            "Changes the write makes to the radio |  | The radio | &Write* &Cancel | cancel" },
        { same, std::nullopt, DifferencesMode::kWritePreview,
            "Changes the write makes to the radio | The radio already holds this programming. | "
            "The radio | Write &anyway &Cancel* | cancel" },
    };
    for (const auto& test : kCases)
        EXPECT_EQ(Written(ViewDifferences(
                      test.differences, Language::kEnglish, test.otherFile, test.mode)),
            test.view);
}

} // namespace
