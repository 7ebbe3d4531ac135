// The differences between this document and another programming, as the
// window shows both: one read-only row per difference (where, the field,
// this document's side, the other side), or a plain sentence when there is
// none, and a note on what was compared. It changes nothing.
//
// Comparing, it only closes (Close or Escape). Before a write it shows the
// changes the write makes and asks: Write accepts, Cancel or Escape rejects;
// when there are none it says the radio already holds the programming and
// offers Write anyway, with Cancel the default.
#pragma once

#include "core/language.h"
#include "core/shown_comparison.h"

#include <QDialog>
#include <QString>

enum class DifferencesMode { kCompare, kWritePreview };

class DifferencesDialog : public QDialog {
    Q_OBJECT

public:
    // `otherColumn`: the caption of the other side's column (the file's name,
    // or kTextColumnRadio's text).
    DifferencesDialog(const ShownDifferences& differences, Language language,
        const QString& otherColumn, DifferencesMode mode, QWidget* parent = nullptr);
};
