#include "differences_dialog.h"

#include "ui/title_width.h"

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
    DifferenceTable(const DifferencesView& view, QWidget* parent)
        : QTableWidget(
            static_cast<int>(view.rows.size()), static_cast<int>(view.columns.size()), parent)
    {
        setObjectName(QStringLiteral("DifferenceTable"));
        QStringList captions;
        for (const std::string& caption : view.columns)
            captions << QString::fromStdString(caption);
        setHorizontalHeaderLabels(captions);
        int row = 0;
        for (const DifferenceRow& difference : view.rows) {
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

// The button's object name, by which tests find it.
QString ButtonName(DifferencesAnswer answer)
{
    switch (answer) {
    case DifferencesAnswer::kWrite:
        return QStringLiteral("WriteButton");
    case DifferencesAnswer::kCancel:
        return QStringLiteral("CancelButton");
    case DifferencesAnswer::kClose:
        break;
    }
    return QStringLiteral("CloseButton");
}

} // namespace

DifferencesDialog::DifferencesDialog(const DifferencesView& view, QWidget* parent)
    : QDialog(parent, kDialogFlags)
{
    setObjectName(QStringLiteral("Differences"));
    setWindowTitle(QString::fromStdString(view.title));
    auto* layout = new QVBoxLayout(this);

    if (view.rows.empty()) {
        auto* same = new QLabel(QString::fromStdString(view.sentence), this);
        same->setObjectName(QStringLiteral("NoDifferences"));
        same->setTextFormat(Qt::PlainText);
        layout->addWidget(same);
    } else {
        auto* table = new DifferenceTable(view, this);
        table->setAccessibleName(windowTitle());
        layout->addWidget(table);
    }

    auto* note = new QLabel(QString::fromStdString(view.note), this);
    note->setObjectName(QStringLiteral("ComparedAsShown"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    for (const DifferencesButton& button : view.buttons) {
        QPushButton* pushButton = buttons->addButton(QString::fromStdString(button.caption),
            button.answer == DifferencesAnswer::kWrite ? QDialogButtonBox::AcceptRole
                                                       : QDialogButtonBox::RejectRole);
        pushButton->setObjectName(ButtonName(button.answer));
        pushButton->setDefault(button.answer == view.defaultAnswer);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->addItem(TitleSpacer(windowTitle(), *layout));
}
