// The binding of the main window: the image shown in the grid and the
// optional features panel, and stored back from them. The field rules are the
// core's; here the texts move between them and the widgets.
#include "frm_main.h"

#include "cell_editors.h"
#include "core/channel_binding.h"
#include "core/e2prom.h"

void frmMain::RefreshData()
{
    fraChannel->SetRedraw(false);
    ProgrammedChannels programmed {};
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        fraChannel->mbytRow = static_cast<std::uint8_t>(channel);
        const ChannelCells cells = ReadChannelCells(gbytE2prom, channel);
        for (int col = kColRxFreq; col < kChannelColumns; ++col)
            fraChannel->SetTextMatrix(
                channel, col, QString::fromStdString(cells[static_cast<std::size_t>(col)]));
        programmed[static_cast<std::size_t>(channel)] = !cells[kColRxFreq].empty();
    }
    fraSetting->Refresh(gbytE2prom, programmed);
    fraChannel->SetRedraw(true);
}

void frmMain::UpdateE2prom()
{
    m_cellEditors->CommitOpenEditor();
    StoreDisplay(gbytE2prom);
}

void frmMain::StoreDisplay(E2prom& image)
{
    fraSetting->Store(image);
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        fraChannel->mbytRow = static_cast<std::uint8_t>(channel);
        ChannelCells cells;
        cells[kColChannel] = std::to_string(channel);
        for (int col = kColRxFreq; col < kChannelColumns; ++col)
            cells[static_cast<std::size_t>(col)]
                = fraChannel->TextMatrix(channel, col).toStdString();
        StoreChannelCells(image, channel, cells);
    }
}

// A channel is programmed when its "Rx Freq" cell holds a frequency.
ProgrammedChannels frmMain::Programmed() const
{
    ProgrammedChannels programmed {};
    for (int channel = 1; channel <= kChannelCount; ++channel)
        programmed[static_cast<std::size_t>(channel)]
            = !fraChannel->TextMatrix(channel, kColRxFreq).isEmpty();
    return programmed;
}
