#include "differences_view.h"

#include "core/text_ids.h"
#include "core/texts.h"

DifferencesView ViewDifferences(const ShownDifferences& differences, Language language,
    const std::optional<std::string>& otherFile, DifferencesMode mode)
{
    const bool preview = mode == DifferencesMode::kWritePreview;
    const bool holds = preview && differences.Same();
    DifferencesView view;
    view.title = Text(preview ? kTextWriteChangesTitle : kTextDifferencesTitle, language);
    view.columns = { Text(kTextColumnWhere, language), Text(kTextColumnField, language),
        Text(kTextColumnThisDocument, language),
        otherFile ? *otherFile : Text(kTextColumnRadio, language) };
    view.rows = DifferenceRows(differences, language);
    if (differences.Same())
        view.sentence = Text(holds ? kTextRadioHoldsThis : kTextNoDifferences, language);
    view.note = Text(kTextComparedAsShown, language);
    if (preview) {
        view.buttons = { { DifferencesAnswer::kWrite,
                             Text(holds ? kTextWriteAnyway : kTextWriteButton, language) },
            { DifferencesAnswer::kCancel, Text(kTextCancel, language) } };
        view.defaultAnswer = holds ? DifferencesAnswer::kCancel : DifferencesAnswer::kWrite;
        view.escapeAnswer = DifferencesAnswer::kCancel;
    } else {
        view.buttons = { { DifferencesAnswer::kClose, Text(kTextCloseButton, language) } };
    }
    return view;
}
