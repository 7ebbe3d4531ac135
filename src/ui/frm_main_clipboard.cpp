// The clipboard commands of the main window. Copied channel rows go to the
// clipboard as CHIRP CSV text with tabs, for spreadsheets and CHIRP, and as
// the program's own rows, which paste back byte for byte. A paste fills the
// selected rows and those after them; rows that cannot be represented on this
// radio are listed before anything changes.
#include "frm_main.h"

#include "cell_editors.h"
#include "core/channel_binding.h"
#include "core/channel_operations.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "csv_problem_report.h"
#include "files/channel_clipboard.h"
#include "ui_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The selected channels that are programmed.
std::vector<int> ProgrammedAmong(const E2prom& image, const std::vector<int>& channels)
{
    std::vector<int> programmed;
    for (int channel : channels)
        if (!ReadChannelCells(image, channel)[kColRxFreq].empty())
            programmed.push_back(channel);
    return programmed;
}

// The program's own rows as the paste places them: a CsvRead whose rows are
// numbered as they were copied, so that a row left over is reported by it.
CsvRead PlaceRecords(const std::vector<ChannelRecord>& records, int first,
    std::vector<std::pair<int, ChannelRecord>>& placed)
{
    CsvRead read;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const int channel = first + static_cast<int>(index);
        if (channel <= kChannelCount)
            placed.emplace_back(channel, records[index]);
        else
            read.problems.push_back(
                { static_cast<int>(index) + 1, GetText(kTextNoChannelLeft), true });
    }
    return read;
}

} // namespace

void frmMain::CopyCommand()
{
    UpdateE2prom();
    std::vector<ChannelCells> cells;
    std::vector<ChannelRecord> records;
    for (int channel : ProgrammedAmong(gbytE2prom, fraChannel->SelectedChannels())) {
        cells.push_back(ReadChannelCells(gbytE2prom, channel));
        records.push_back(TakeChannelRecord(gbytE2prom, channel));
    }
    auto* copied = new QMimeData;
    copied->setText(QString::fromStdString(WriteChirpCsv(cells, kCsvTab)));
    copied->setData(QString::fromLatin1(kChannelRecordsMimeType),
        QByteArray::fromStdString(WriteChannelRecords(records)));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void frmMain::CutCommand()
{
    CopyCommand();
    const std::vector<int> copied = ProgrammedAmong(gbytE2prom, fraChannel->SelectedChannels());
    ChangeChannels([&copied](E2prom& image) { ClearChannels(image, copied); });
}

void frmMain::PasteCommand()
{
    m_cellEditors->CommitOpenEditor();
    const int first = fraChannel->SelectedChannels().front();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const QString mimeType = QString::fromLatin1(kChannelRecordsMimeType);
    std::optional<std::vector<ChannelRecord>> records;
    if (clipboard && clipboard->hasFormat(mimeType))
        records = ReadChannelRecords(clipboard->data(mimeType).toStdString());

    std::vector<std::pair<int, ChannelRecord>> placedRecords;
    CsvRead read;
    if (records) {
        read = PlaceRecords(*records, first, placedRecords);
    } else {
        read = ReadPastedChannels(clipboard ? clipboard->text().toStdString() : std::string());
        PlacePastedChannels(read, first);
    }

    if (!ConfirmCsvRows(m_prompts, this, read, !read.channels.empty() || !placedRecords.empty(),
            QtText(kTextPastedText), QtText(kTextNothingToPaste),
            QtText(kTextPasteChoice).arg(first)))
        return;
    std::vector<int> pasted;
    ChangeChannels([&](E2prom& image) {
        for (const auto& [channel, record] : placedRecords) {
            PutChannelRecord(image, channel, record);
            pasted.push_back(channel);
        }
        ImportCsvChannels(image, read.channels);
        for (const CsvChannel& channel : read.channels)
            pasted.push_back(channel.location);
    });
    fraChannel->SelectChannels(pasted);
}
