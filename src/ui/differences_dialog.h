// The differences dialog as the session's view of a comparison words it: a
// read-only row per difference (where, the field, this document's side, the
// other side), or the view's sentence when there is none, the note on what
// was compared, and the view's buttons. Write accepts; Close, Cancel and
// Escape reject. It changes nothing.
#pragma once

#include "session/differences_view.h"

#include <QDialog>

class DifferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit DifferencesDialog(const DifferencesView& view, QWidget* parent = nullptr);
};
