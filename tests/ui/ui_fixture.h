// What the window tests share: prompts and link dialogs that answer from a
// script, a window started as the program starts it, and small helpers that
// drive the real widgets.
#pragma once

#include "core/e2prom.h"
#include "ui/frm_main.h"
#include "ui/link_dialogs.h"
#include "ui/user_prompts.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;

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
// records the image it would send.
class FakeLink : public LinkDialogs {
public:
    bool RunClone(E2prom& image, bool verify, QWidget* parent) override;
    void RunPortDialog(QLabel* portPanel, QWidget* parent) override;

    std::optional<E2prom> radioImage;
    std::optional<E2prom> written;
    QList<int> modes; // gbytCloneMode at each opening
    QList<bool> verified; // whether each transfer was to be verified
};

struct WindowFixture {
    // Sets the state every run starts with, then builds the window on
    // `radioLink`, or on the scripted `link` when none is given. The user's
    // data folder (automatic backups) and settings are in a fresh temporary
    // folder.
    explicit WindowFixture(LinkDialogs* radioLink = nullptr);
    ~WindowFixture();

    void Click(const char* tool);

    QTemporaryDir dataHome;
    FakePrompts prompts;
    FakeLink link;
    std::unique_ptr<frmMain> window;
};

// Chooses an item with the keyboard, as a user does.
void ChooseItem(QComboBox& list, int position);

// An image that a refresh and a store leave as it is: channel 1 programmed
// (439.12500 MHz, 67.0 Hz decode, high power, wide), Voice Announce English.
E2prom SampleImage();

// The 16 x 8 channel cells as the grid shows them.
QStringList GridTexts(const ChannelTable& table);

// Whole-file helpers for the tests' fixtures.
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
