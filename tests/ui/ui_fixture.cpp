#include "ui_fixture.h"

#include "core/app_state.h"
#include "core/freq_codec.h"
#include "core/tone_codec.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>

QMessageBox::StandardButton FakePrompts::Ask(QWidget*, const MessageRequest& request)
{
    asked.append(request);
    if (request.buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    if (answers.isEmpty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected question: ") + request.text), __FILE__, __LINE__);
        return QMessageBox::Cancel;
    }
    return answers.takeFirst();
}

QString FakePrompts::GetOpenFileName(QWidget*, const QString&, const QString& filter)
{
    ++openDialogs;
    filters.append(filter);
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakePrompts::GetSaveFileName(QWidget*, const QString& proposedPath, const QString& filter)
{
    saveProposals.append(proposedPath);
    filters.append(filter);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

int FakePrompts::RunDialog(QDialog& dialog)
{
    dialogsRun.append(dialog.objectName());
    return dialogAnswer ? dialogAnswer(dialog) : QDialog::Rejected;
}

bool FakeLink::RunClone(E2prom& image, bool verify, QWidget*)
{
    modes.append(gbytCloneMode);
    verified.append(verify);
    if (gbytCloneMode == kCloneWrite) {
        written = image;
        return true;
    }
    if (!radioImage)
        return false;
    image = *radioImage;
    return true;
}

void FakeLink::RunPortDialog(QLabel* portPanel, QWidget*)
{
    gbytCommPort = 3;
    portPanel->setText(QStringLiteral("COM3"));
}

WindowFixture::WindowFixture(LinkDialogs* radioLink)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // The language stored at exit goes to the fixture's folder, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
        dataHome.filePath(QStringLiteral("settings")));
    gbytLanguage = kChinese;
    gbytCommPort = 1;
    InitBand();
    window = std::make_unique<frmMain>(prompts, radioLink ? *radioLink : link);
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::Click(const char* tool)
{
    QAction* action = window->Bar().Tool(QString::fromLatin1(tool));
    QVERIFY2(action, tool);
    action->trigger();
}

void ChooseItem(QComboBox& list, int position)
{
    while (list.currentIndex() < position)
        QTest::keyClick(&list, Qt::Key_Down);
    while (list.currentIndex() > position)
        QTest::keyClick(&list, Qt::Key_Up);
}

E2prom SampleImage()
{
    E2prom image;
    FillDefaultContent(image);
    SetFreq(image, 1, "Rx", "439.12500");
    SetFreq(image, 1, "Tx", "439.12500");
    SetTone(image, 1, "Dec", "67.0");
    SetTone(image, 1, "Enc", "D023N");
    image[RecordAddress(1, kFlags1Byte)] = 0x00;
    image[RecordAddress(1, kFlags2Byte)] = 0x30;
    image[kVoiceAnnounceAddr] = 2;
    image[kVoxGainAddr] = 1; // the default 5 cannot be shown, so it would not survive a store
    return image;
}

QStringList GridTexts(const ChannelTable& table)
{
    QStringList texts;
    for (int row = 1; row < ChannelTable::kRows; ++row)
        for (int col = 1; col < ChannelTable::kColumns; ++col)
            texts << table.TextMatrix(row, col);
    return texts;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
