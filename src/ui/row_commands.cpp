#include "row_commands.h"

#include "channel_view.h"
#include "core/channel_texts.h"
#include "core/tone.h"
#include "csv_channel_rows.h"
#include "csv_problem_report.h"
#include "edited_document.h"
#include "files/channel_clipboard.h"
#include "files/file_size_limit.h"
#include "session/channel_menu.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

RowCommands::RowCommands(const CommandContext& context, ChannelView& grid)
    : m_context(context)
    , m_grid(grid)
{
    QObject::connect(&grid, &ChannelView::MoveChannelsRequested, &grid,
        [this](int step) { MoveSelected(step); });
}

QString RowCommands::Header(ChannelField field) const
{
    return QString::fromStdString(ChannelFieldLabel(field, m_context.language));
}

std::vector<int> RowCommands::SelectedProgrammed() const
{
    std::vector<int> programmed;
    for (int channel : m_grid.SelectedChannels())
        if (m_context.document.Get().ChannelAt(channel).Programmed())
            programmed.push_back(channel);
    return programmed;
}

void RowCommands::ShowMenu(const QPoint& position, const QList<QAction*>& clipboardTools)
{
    const Language language = m_context.language;
    const ChannelMenuOffers offers
        = ChannelMenuFor(m_context.document.Get(), m_grid.SelectedChannels());
    QMenu menu(&m_context.window);
    menu.setObjectName(QStringLiteral("mnuChannel"));
    menu.addAction(QtText(kTextClearChannels, language), [this] { ClearSelected(); });
    menu.addSeparator();
    menu.addAction(QtText(kTextMoveUp, language), [this] { MoveSelected(-1); })
        ->setEnabled(offers.moveUp);
    menu.addAction(QtText(kTextMoveDown, language), [this] { MoveSelected(1); })
        ->setEnabled(offers.moveDown);
    menu.addSeparator();
    for (const ChannelMenuOffers::Column& column : offers.columns)
        AddColumnMenu(menu, column.field, column.items);
    // These open a dialog: "...", which takes the place of a header's own point.
    for (const ChannelMenuOffers::ToneChoice& tone : offers.tones) {
        QString header = Header(tone.field);
        if (header.endsWith(QLatin1Char('.')))
            header.chop(1);
        const ChannelField field = tone.field;
        menu.addAction(QtText(kTextSetColumn, language).arg(header) + QStringLiteral("..."),
                [this, field] { ChooseToneForSelected(field); })
            ->setEnabled(tone.offered);
    }
    menu.addSeparator();
    menu.addActions(clipboardTools);
    menu.exec(m_grid.viewport()->mapToGlobal(position));
}

// A submenu with the column's list items (ChannelMenuFor); QT/DQT is offered
// when a selected channel has a decode tone.
void RowCommands::AddColumnMenu(
    QMenu& menu, ChannelField field, const std::vector<ChannelItem>& items)
{
    QMenu* submenu = menu.addMenu(QtText(kTextSetColumn, m_context.language).arg(Header(field)));
    submenu->setEnabled(!items.empty());
    for (const ChannelItem& item : items)
        submenu->addAction(QString::fromStdString(ChannelItemText(item, m_context.language)),
            [this, field, item] { SetSelectedColumn(field, item); });
}

void RowCommands::ChooseToneForSelected(ChannelField field)
{
    const Language language = m_context.language;
    QInputDialog dialog(&m_context.window);
    dialog.setObjectName(QStringLiteral("ToneChoice"));
    dialog.setWindowTitle(kAppTitle);
    dialog.setLabelText(QtText(kTextChooseForSelected, language).arg(Header(field)));
    QStringList tones;
    for (const Tone& tone : ToneList())
        tones << QString::fromStdString(ToneText(tone, language));
    dialog.setComboBoxItems(tones);
    dialog.setComboBoxEditable(false);
    const Channel first = m_context.document.Get().ChannelAt(m_grid.SelectedChannels().front());
    if (const std::optional<ChannelItem> shown = ShownItem(first, field))
        dialog.setTextValue(QString::fromStdString(ChannelItemText(*shown, language)));
    if (m_context.prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    const auto position = tones.indexOf(dialog.textValue());
    if (position >= 0)
        SetSelectedColumn(field, ToneList()[static_cast<std::size_t>(position)]);
}

void RowCommands::ClearSelected()
{
    m_context.commitPendingEdits();
    const std::vector<int> channels = m_grid.SelectedChannels();
    m_context.document.Edit([&](Document& document) { return document.ClearChannels(channels); });
}

void RowCommands::MoveSelected(int step)
{
    m_context.commitPendingEdits();
    std::vector<int> channels = m_grid.SelectedChannels();
    const int channelCount = m_context.document.Get().Profile().channelCount;
    if ((step < 0 && channels.front() == 1) || (step > 0 && channels.back() == channelCount))
        return;
    m_context.document.Edit(
        [&](Document& document) { return document.MoveChannels(channels, step); });
    for (int& channel : channels)
        channel += step;
    m_grid.SelectChannels(channels);
}

void RowCommands::SetSelectedColumn(ChannelField field, const ChannelItem& item)
{
    m_context.commitPendingEdits();
    const std::vector<int> channels = m_grid.SelectedChannels();
    const Result<ChoiceOutcome> outcome = m_context.document.Edit(
        [&](Document& document) { return document.ChooseForChannels(channels, field, item); });
    if (!outcome || outcome.Value().notOffered.empty())
        return;
    QStringList numbers;
    for (int channel : outcome.Value().notOffered)
        numbers << QString::number(channel);
    m_context.prompts.Inform(&m_context.window, QMessageBox::Information, kAppTitle,
        QtText(kTextNotOffered, m_context.language)
            .arg(QString::fromStdString(ChannelItemText(item, m_context.language)),
                numbers.join(QStringLiteral(", "))));
}

void RowCommands::Copy()
{
    const Document& document = m_context.document.Get();
    const CopiedRows copied
        = CopyChannelRows(document.Image(), SelectedProgrammed(), document.Profile());
    auto* mimeData = new QMimeData;
    mimeData->setText(QString::fromStdString(copied.text));
    mimeData->setData(
        QString::fromLatin1(kChannelRecordsMimeType), QByteArray::fromStdString(copied.records));
    QGuiApplication::clipboard()->setMimeData(mimeData);
}

void RowCommands::Cut()
{
    Copy();
    const std::vector<int> copied = SelectedProgrammed();
    m_context.document.Edit([&](Document& document) { return document.ClearChannels(copied); });
}

void RowCommands::Paste()
{
    const Language language = m_context.language;
    const int first = m_grid.SelectedChannels().front();
    const RadioProfile& profile = m_context.document.Get().Profile();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const QString mimeType = QString::fromLatin1(kChannelRecordsMimeType);
    const QByteArray ownRows
        = clipboard && clipboard->hasFormat(mimeType) ? clipboard->data(mimeType) : QByteArray();
    const QString text = clipboard ? clipboard->text() : QString();
    // Refused before anything is read; a UTF-16 unit is at least one byte of
    // UTF-8, so the text's length bounds its size from below.
    if (static_cast<std::size_t>(ownRows.size()) > kMaxFileSize
        || static_cast<std::size_t>(text.size()) > kMaxFileSize
        || static_cast<std::size_t>(text.toUtf8().size()) > kMaxFileSize) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextPasteTooLarge, language));
        return;
    }
    std::optional<std::vector<RawChannel>> records;
    if (!ownRows.isEmpty())
        records = ReadChannelRecords(ownRows.toStdString());

    PlacedRecords placedRecords;
    CsvRead read;
    if (records) {
        placedRecords = PlaceChannelRecords(*records, first, profile);
        read.problems = placedRecords.problems;
    } else {
        read = ReadPastedChannels(text.toStdString(), profile);
        PlacePastedChannels(read, first, profile);
    }

    if (!ConfirmCsvRows(m_context.prompts, &m_context.window, language, read,
            !read.channels.empty() || !placedRecords.records.empty(),
            QtText(kTextPastedText, language), QtText(kTextNothingToPaste, language),
            QtText(kTextPasteChoice, language).arg(first)))
        return;
    std::vector<int> pasted;
    if (records) {
        m_context.document.Edit(
            [&](Document& document) { return document.PutRawChannels(placedRecords.records); });
        for (const auto& placed : placedRecords.records)
            pasted.push_back(placed.first);
    } else {
        m_context.document.Edit([&](Document& document) {
            return document.ImportChannels(ChannelsByLocation(read.channels));
        });
        for (const CsvChannel& channel : read.channels)
            pasted.push_back(channel.location);
    }
    m_grid.SelectChannels(pasted);
}
