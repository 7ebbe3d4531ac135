// What the window tests share: prompts and link dialogs that answer from a
// script, a window started as the program starts it, and small helpers that
// reach the real widgets by their object names and the document through the
// window.
#pragma once

#include "core/channel.h"
#include "core/settings.h"
#include "ui/link_dialogs.h"
#include "ui/main_window.h"
#include "ui/user_prompts.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class ChannelView;
class QComboBox;
class QGroupBox;
class SettingSpinBox;

// Answers message boxes and file dialogs from queues; records what was asked.
// A question without a queued answer fails the running test.
class FakePrompts : public UserPrompts {
public:
    QMessageBox::StandardButton Ask(QWidget* parent, const MessageRequest& request) override;
    QString GetOpenFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(
        QWidget* parent, const QString& proposedPath, const QString& filter) override;
    int RunDialog(QDialog& dialog) override;

    QList<QMessageBox::StandardButton> answers;
    QStringList openAnswers; // "" cancels the dialog
    QStringList saveAnswers;
    std::function<int(QDialog&)> dialogAnswer; // runs in place of the modal loop

    QList<MessageRequest> asked;
    QStringList saveProposals;
    QStringList filters;
    int openDialogs = 0;
    QStringList dialogsRun; // object names
};

// A read delivers `radioImage` when it is set and fails otherwise; a write
// records the image it would send. The port dialog chooses port 3.
class FakeLink : public LinkDialogs {
public:
    bool RunClone(CloneDirection direction, int port, MemoryImage& image, bool verify,
        Language language, QWidget* parent) override;
    // The read before the write delivers `radioImage` (fails without one).
    bool RunShownWrite(int port, const MemoryImage& image, bool verify,
        const WritePreview& preview, Language language, QWidget* parent) override;
    std::optional<int> RunPortDialog(int port, Language language, QWidget* parent) override;

    std::optional<MemoryImage> radioImage;
    std::optional<MemoryImage> written;
    QList<CloneDirection> directions; // at each opening
    QList<int> ports;
    QList<bool> verified; // whether each transfer was to be verified
};

struct WindowFixture {
    // Builds the window as the program starts it (Chinese, port 1) on
    // `radioLink`, or on the scripted `link` when none is given. The user's
    // data folder (automatic backups) and settings are in a fresh temporary
    // folder.
    explicit WindowFixture(LinkDialogs* radioLink = nullptr);
    ~WindowFixture();

    void Click(const char* tool);

    // The document as the window shows it.
    const Document& Shown() const { return window->Edited().Get(); }
    // Puts `image` in as one edit, as an edit of the user would.
    void Put(const MemoryImage& image);
    // Puts `channel` into the document's image as one edit.
    void PutChannel(int number, const Channel& channel);

    QTemporaryDir dataHome;
    FakePrompts prompts;
    FakeLink link;
    std::unique_ptr<MainWindow> window;
};

// The window's parts by their object names.
ChannelView& Grid(const MainWindow& window);
QGroupBox& ChannelFrame(const MainWindow& window);
QGroupBox& SettingFrame(const MainWindow& window);
QComboBox& SettingList(const MainWindow& window, Settings::List list);
SettingSpinBox& TimerBox(const MainWindow& window, int index);
QComboBox& ModelList(const MainWindow& window, int index);

// A cell as the window numbers them: row 0 the headers ("CH." at column 0),
// rows 1-16 the channels, column 0 the channel numbers, columns 1-8 the
// fields.
QString CellText(const MainWindow& window, int row, int col);
// The 16 x 8 channel cells as the grid shows them.
QStringList GridTexts(const MainWindow& window);
// The cells of a channel's row, Rx Freq to BCL.
QStringList RowTexts(const MainWindow& window, int channel);

// Chooses an item with the keyboard, as a user does.
void ChooseItem(QComboBox& list, int position);

// A frequency in megahertz.
Frequency Mhz(double megahertz);
// A programmed channel: high power, wide, scanned; no transmit frequency and
// no encode tone for a receive-only one.
Channel MakeChannel(double rx, std::optional<double> tx, Tone decode = Tone::None(),
    Tone encode = Tone::None(), BusyLockout lockout = BusyLockout::kOff);
// The receive frequency of a channel of `image` as the grid shows it; empty
// when the channel is not programmed.
std::string RxText(const MemoryImage& image, int channel);

// An image that the window shows as it is: channel 1 programmed
// (439.12500 MHz, 67.0 Hz decode, D023N encode, high power, wide, not
// scanned), Voice
// Announce English, VOX Gain Level 1.
MemoryImage SampleImage();

// Whole-file helpers for the tests' fixtures.
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
