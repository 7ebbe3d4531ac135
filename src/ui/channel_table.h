// The channel frame "fraChannel": its caption and the channel grid, with the
// grid's headers, column widths and the corner over the channel numbers.
#pragma once

#include "core/frequency.h"
#include "core/language.h"

#include <QGroupBox>
#include <QString>

#include <functional>

class ChannelTableModel;
class ChannelView;
class QAbstractButton;

class ChannelTable : public QGroupBox {
    Q_OBJECT

public:
    ChannelTable(const Band& band, std::function<void()> warnOutOfBand, QWidget* parent);

    void SetModel(ChannelTableModel& model);
    // Caption, corner and column widths in `language`; the current cell
    // becomes channel 1's Rx Freq.
    void Setup(Language language);

    ChannelView& View() const { return *m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChannelView* m_view;
    QAbstractButton* m_cornerButton = nullptr;
    QString m_cornerText;
};
