#include "differences_dialog.h"

#include "ui/title_width.h"
#include "ui_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The rows a table shows before it scrolls.
constexpr int kVisibleRows = 18;
// Room between a cell's text and the next column, in pixels.
constexpr int kCellPadding = 8;
// Resizable, with a close button but without minimise and maximise.
constexpr Qt::WindowFlags kDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The differences, read-only, one row each, as large as its cells up to
// kVisibleRows rows (no wider than most of the screen); a longer table scrolls.
class DifferenceTable : public QTableWidget {
public:
    DifferenceTable(const std::vector<DifferenceRow>& rows, Language language,
        const QString& otherColumn, QWidget* parent)
        : QTableWidget(static_cast<int>(rows.size()), 4, parent)
    {
        setObjectName(QStringLiteral("DifferenceTable"));
        setHorizontalHeaderLabels(
            { QtText(kTextColumnWhere, language), QtText(kTextColumnField, language),
                QtText(kTextColumnThisDocument, language), otherColumn });
        int row = 0;
        for (const DifferenceRow& difference : rows) {
            int column = 0;
            for (const std::string* text :
                { &difference.where, &difference.field, &difference.a, &difference.b })
                setItem(row, column++, new QTableWidgetItem(QString::fromStdString(*text)));
            ++row;
        }
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setWordWrap(false);
        verticalHeader()->hide();
        horizontalHeader()->setSectionsClickable(false);
        resizeColumnsToContents();
        for (int column = 0; column < columnCount(); ++column)
            setColumnWidth(column, columnWidth(column) + kCellPadding);
        resizeRowsToContents();

        const int frame = 2 * frameWidth();
        const int shownRows = std::min(rowCount(), kVisibleRows);
        int width = frame + horizontalHeader()->length();
        if (rowCount() > shownRows)
            width += verticalScrollBar()->sizeHint().width();
        if (const QScreen* screen = this->screen())
            width = std::min(width, screen->availableGeometry().width() * 3 / 4);
        int height = frame + horizontalHeader()->sizeHint().height();
        for (int shown = 0; shown < shownRows; ++shown)
            height += rowHeight(shown);
        m_fitted = QSize(width, height);
        setMinimumSize(m_fitted);
        // Set once the columns have their widths: a stretched last column
        // is not sized to its cells.
        horizontalHeader()->setStretchLastSection(true);
    }

    QSize sizeHint() const override { return m_fitted; }

private:
    QSize m_fitted;
};

} // namespace

DifferencesDialog::DifferencesDialog(const ShownDifferences& differences, Language language,
    const QString& otherColumn, DifferencesMode mode, QWidget* parent)
    : QDialog(parent, kDialogFlags)
{
    setObjectName(QStringLiteral("Differences"));
    setWindowTitle(
        QtText(mode == DifferencesMode::kCompare ? kTextDifferencesTitle : kTextWriteChangesTitle,
            language));
    auto* layout = new QVBoxLayout(this);
    // Before a write that changes nothing the radio already holds it: the
    // write happens only when the user insists.
    const bool holds = mode == DifferencesMode::kWritePreview && differences.Same();

    if (differences.Same()) {
        auto* same
            = new QLabel(QtText(holds ? kTextRadioHoldsThis : kTextNoDifferences, language), this);
        same->setObjectName(QStringLiteral("NoDifferences"));
        same->setTextFormat(Qt::PlainText);
        layout->addWidget(same);
    } else {
        auto* table = new DifferenceTable(
            DifferenceRows(differences, language), language, otherColumn, this);
        table->setAccessibleName(windowTitle());
        layout->addWidget(table);
    }

    auto* note = new QLabel(QtText(kTextComparedAsShown, language), this);
    note->setObjectName(QStringLiteral("ComparedAsShown"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    if (mode == DifferencesMode::kCompare) {
        QPushButton* close
            = buttons->addButton(QtText(kTextCloseButton, language), QDialogButtonBox::RejectRole);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setDefault(true);
    } else {
        QPushButton* write
            = buttons->addButton(QtText(holds ? kTextWriteAnyway : kTextWriteButton, language),
                QDialogButtonBox::AcceptRole);
        write->setObjectName(QStringLiteral("WriteButton"));
        QPushButton* cancel
            = buttons->addButton(QtText(kTextCancel, language), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("CancelButton"));
        (holds ? cancel : write)->setDefault(true);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->addItem(TitleSpacer(windowTitle(), *layout));
}
