#include "ui_fixture.h"

#include "core/channel_texts.h"
#include "core/memory_map.h"
#include "ui/channel_view.h"
#include "ui/main_bar.h"
#include "ui/reg_keys.h"
#include "ui/setting_spin_box.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QSettings>
#include <QTest>

#include <cmath>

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

bool FakeLink::RunClone(
    CloneDirection direction, int port, MemoryImage& image, bool verify, Language, QWidget*)
{
    directions.append(direction);
    ports.append(port);
    verified.append(verify);
    if (direction == CloneDirection::kWrite) {
        written = image;
        return true;
    }
    if (!radioImage)
        return false;
    image = *radioImage;
    return true;
}

bool FakeLink::RunShownWrite(int port, const MemoryImage& image, bool verify,
    const WritePreview& preview, Language language, QWidget* parent)
{
    if (!radioImage)
        return false;
    preview.keep(*radioImage);
    if (!preview.confirm(*radioImage))
        return false;
    MemoryImage sent = image;
    return RunClone(CloneDirection::kWrite, port, sent, verify, language, parent);
}

std::optional<int> FakeLink::RunPortDialog(int, Language, QWidget*) { return 3; }

WindowFixture::WindowFixture(LinkDialogs* radioLink)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // The language stored at exit goes to the fixture's folder, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
        dataHome.filePath(QStringLiteral("settings")));
    // Writes go straight to the radio unless a test turns the preview on.
    StoreShowChangesFirst(false);
    window = std::make_unique<MainWindow>(
        prompts, radioLink ? *radioLink : link, Language::kChinese, 1);
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::Click(const char* tool)
{
    QAction* action = window->Bar().Tool(QString::fromLatin1(tool));
    QVERIFY2(action, tool);
    action->trigger();
}

void WindowFixture::Put(const MemoryImage& image)
{
    window->Edited().Edit([&](Document& document) { return document.PutImage(image); });
}

void WindowFixture::PutChannel(int number, const Channel& channel)
{
    MemoryImage image = Shown().Image();
    WriteChannel(image, number, channel);
    Put(image);
}

namespace {

template <typename T> T& Named(const MainWindow& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s in the window", qPrintable(name));
    return *found;
}

} // namespace

ChannelView& Grid(const MainWindow& window)
{
    return Named<ChannelView>(window, QStringLiteral("Channelgrid"));
}

QGroupBox& ChannelFrame(const MainWindow& window)
{
    return Named<QGroupBox>(window, QStringLiteral("fraChannel"));
}

QGroupBox& SettingFrame(const MainWindow& window)
{
    return Named<QGroupBox>(window, QStringLiteral("fraSetting"));
}

QComboBox& SettingList(const MainWindow& window, Settings::List list)
{
    return Named<QComboBox>(window, QStringLiteral("CboSetting%1").arg(static_cast<int>(list)));
}

SettingSpinBox& TimerBox(const MainWindow& window, int index)
{
    return Named<SettingSpinBox>(window, QStringLiteral("updSetting%1").arg(index));
}

QComboBox& ModelList(const MainWindow& window, int index)
{
    return Named<QComboBox>(window, QStringLiteral("CboModel%1").arg(index));
}

QString CellText(const MainWindow& window, int row, int col)
{
    const QAbstractItemModel& model = *Grid(window).model();
    if (row == 0 && col == 0)
        return QString::fromStdString(ChannelNumberLabel(window.CurrentLanguage()));
    if (row == 0)
        return model.headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0)
        return model.headerData(row - 1, Qt::Vertical).toString();
    return model.index(row - 1, col - 1).data().toString();
}

QStringList RowTexts(const MainWindow& window, int channel)
{
    QStringList texts;
    for (int col = 1; col <= kChannelFieldCount; ++col)
        texts << CellText(window, channel, col);
    return texts;
}

QStringList GridTexts(const MainWindow& window)
{
    QStringList texts;
    for (int channel = 1; channel <= kZq614.channelCount; ++channel)
        texts << RowTexts(window, channel);
    return texts;
}

void ChooseItem(QComboBox& list, int position)
{
    while (list.currentIndex() < position)
        QTest::keyClick(&list, Qt::Key_Down);
    while (list.currentIndex() > position)
        QTest::keyClick(&list, Qt::Key_Up);
}

Frequency Mhz(double megahertz) { return { std::llround(megahertz * 100000) }; }

Channel MakeChannel(
    double rx, std::optional<double> tx, Tone decode, Tone encode, BusyLockout lockout)
{
    Channel channel = NewChannel(Mhz(rx));
    channel.tx = tx ? std::optional<Frequency>(Mhz(*tx)) : std::nullopt;
    channel.decode = decode;
    channel.encode = tx ? encode : Tone::None();
    channel.busyLockout = lockout;
    return channel;
}

std::string RxText(const MemoryImage& image, int channel)
{
    return ChannelTexts(ReadChannel(image, channel, kZq614.band), Language::kEnglish)[0];
}

MemoryImage SampleImage()
{
    MemoryImage image = DefaultImage();
    Channel first = MakeChannel(439.125, 439.125, Tone::Ctcss(670), Tone::Dcs(023, false));
    first.scanAdd = ScanAdd::kNo;
    WriteChannel(image, 1, first);
    image[kVoiceAnnounceAddress] = 2;
    image[kVoxGainAddress] = 1; // the default 5 cannot be shown, so it would not survive a store
    return image;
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
