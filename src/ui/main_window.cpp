#include "main_window.h"

#include "about_dialog.h"
#include "cable_identity.h"
#include "channel_table.h"
#include "channel_table_model.h"
#include "channel_view.h"
#include "fleet_dialog.h"
#include "link/port_names.h"
#include "link_dialogs.h"
#include "main_bar.h"
#include "message_dialog.h"
#include "model_panel.h"
#include "qt_language.h"
#include "reg_keys.h"
#include "setting_panel.h"
#include "twips.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {

// The client area: the frames keep their places, the area follows the window.
constexpr int kPictureWidth = 11895;
constexpr int kPictureHeight = 2160 + 5772 + 120;
constexpr int kWindowWidth = 12075;
constexpr int kWindowHeight = 9120;

} // namespace

MainWindow::MainWindow(
    UserPrompts& prompts, LinkDialogs& link, Language language, int port, QWidget* parent)
    : QMainWindow(parent)
    , m_language(language)
    , m_port(port)
    , m_prompts(prompts)
    , m_link(link)
    , m_mainBar(new MainBar(*this))
    , m_portPanel(new QLabel(this))
    , m_picture(new QWidget(this))
    , m_modelPanel(new ModelPanel(m_picture))
    , m_settingPanel(new SettingPanel(m_document, m_picture))
    , m_channelTable(new ChannelTable(
          m_document.Get().Profile().band, [this] { WarnOutOfBand(); }, m_picture))
    , m_channelModel(new ChannelTableModel(m_document, m_channelTable))
    , m_verifyTransfers(StoredVerifyTransfers())
    , m_showChangesFirst(StoredShowChangesFirst())
    , m_markChanges(StoredMarkChanges())
    , m_lastFolder(QDir::currentPath())
    , m_context { m_document, m_prompts, *this, m_language, m_lastFolder,
        [this] { CommitPendingEdits(); } }
    , m_documentCommands(m_context)
    , m_compareCommands(m_context, m_documentCommands)
    , m_rowCommands(m_context, m_channelTable->View())
    , m_exportCommands(m_context, *statusBar())
    , m_planCommands(m_context, m_documentCommands, *m_channelModel)
    , m_shareCommands(m_context, m_documentCommands)
{
    setObjectName(QStringLiteral("frmMain"));
    m_picture->setObjectName(QStringLiteral("Picture1"));
    setCentralWidget(m_picture);
    m_channelModel->SetMarkChanges(m_markChanges);
    m_channelTable->SetModel(*m_channelModel);
    // The optional features frame grows where its captions need room; the
    // channel frame below it and the window grow with it.
    const int growth = m_settingPanel->geometry().right() - m_channelTable->geometry().right();
    m_channelTable->resize(m_channelTable->width() + growth, m_channelTable->height());
    m_picture->setMinimumSize(Twips(kPictureWidth) + growth, Twips(kPictureHeight));

    m_portPanel->setObjectName(QStringLiteral("msBarPanel1"));
    statusBar()->setObjectName(QStringLiteral("msBar"));
    statusBar()->setFixedHeight(Twips(375));
    statusBar()->addWidget(m_portPanel);
    connect(m_mainBar, &MainBar::ToolClick, this, &MainWindow::RunTool);
    resize(Twips(kWindowWidth) + growth, Twips(kWindowHeight));

    SetupParts();
    setWindowTitle(WindowCaption(m_document.Get()));
    connect(&m_document, &EditedDocument::Changed, this, &MainWindow::ShowChanges);
    connect(&m_document, &EditedDocument::HistoryChanged, this, &MainWindow::UpdateUndoTools);
    connect(&m_channelTable->View(), &QWidget::customContextMenuRequested, this,
        [this](const QPoint& position) {
            QList<QAction*> clipboardTools;
            for (const char* tool : { "miECut", "miECopy", "miEPaste" })
                if (QAction* action = m_mainBar->Tool(QString::fromLatin1(tool)))
                    clipboardTools << action;
            m_rowCommands.ShowMenu(position, clipboardTools);
        });
}

// The panels and editors are destroyed while the document still lives: a
// focus change on the way may still enter what was being edited.
MainWindow::~MainWindow() { delete takeCentralWidget(); }

const std::array<MainWindow::ToolCommand, 34>& MainWindow::Commands()
{
    static const std::array<ToolCommand, 34> kCommands = { {
        { "miFNew", &MainWindow::NewFile },
        { "miFNewPlan", &MainWindow::NewFromPlanCommand },
        { "miFOpen", &MainWindow::OpenFile },
        { "miFOpenLink", &MainWindow::OpenLinkCommand },
        { "miFCompare", &MainWindow::CompareFileCommand },
        { "miFSave", &MainWindow::SaveCommand },
        { "miFSaveAs", &MainWindow::SaveAsCommand },
        { "miFShare", &MainWindow::ShareCommand },
        { "miTRead", &MainWindow::ReadCommand },
        { "miTWrite", &MainWindow::WriteCommand },
        { "miTCompare", &MainWindow::CompareRadioCommand },
        { "miTFleet", &MainWindow::FleetCommand },
        { "miTVerify", &MainWindow::VerifyCommand },
        { "miTPreview", &MainWindow::ShowChangesFirstCommand },
        { "miSMarkChanges", &MainWindow::MarkChangesCommand },
        { "miSLinkAddress", &MainWindow::LinkAddressCommand },
        { "mipMessage", &MainWindow::MessageCommand },
        { "miPCheckPlan", &MainWindow::CheckPlanCommand },
        { "miSPort", &MainWindow::PortCommand },
        { "miHAbout", &MainWindow::AboutCommand },
        { "miLChinese", &MainWindow::ChineseCommand },
        { "miLEnglish", &MainWindow::EnglishCommand },
        { "miFExit", &MainWindow::ExitCommand },
        { "miFImportCsv", &MainWindow::ImportCsvCommand },
        { "miFExportCsv", &MainWindow::ExportCsvCommand },
        { "miFPrint", &MainWindow::PrintCommand },
        { "miFPrintPreview", &MainWindow::PrintPreviewCommand },
        { "miFExportPdf", &MainWindow::ExportPdfCommand },
        { "miFBackups", &MainWindow::BackupsFolderCommand },
        { "miEUndo", &MainWindow::UndoCommand },
        { "miERedo", &MainWindow::RedoCommand },
        { "miECut", &MainWindow::CutCommand },
        { "miECopy", &MainWindow::CopyCommand },
        { "miEPaste", &MainWindow::PasteCommand },
    } };
    return kCommands;
}

QStringList MainWindow::CommandTools()
{
    QStringList tools;
    for (const ToolCommand& command : Commands())
        tools << QString::fromLatin1(command.tool);
    return tools;
}

void MainWindow::RunTool(const QString& id)
{
    for (const ToolCommand& command : Commands())
        if (id == QLatin1String(command.tool)) {
            CommitPendingEdits();
            (this->*command.run)();
            return;
        }
}

void MainWindow::OpenAtStart(const QString& path) { m_documentCommands.OpenAtStart(path); }

void MainWindow::CommitPendingEdits()
{
    m_channelTable->View().CommitOpenEditor();
    m_settingPanel->CommitTimers();
}

// The entry is not refused: it is fitted into the band.
void MainWindow::WarnOutOfBand()
{
    m_prompts.Inform(this, QMessageBox::Warning, kAppTitle, QtText(kTextOutOfRange, m_language));
}

void MainWindow::SetupParts()
{
    SetupMainBar();
    m_modelPanel->Setup(m_language);
    m_channelModel->SetLanguage(m_language);
    m_channelTable->Setup(m_language);
    m_settingPanel->Setup(m_language);
}

void MainWindow::SetupMainBar()
{
    const QStringList tools = CommandTools();
    m_mainBar->Load(LoadBarLayout(QCoreApplication::applicationDirPath(), m_language, tools),
        QSet<QString>(tools.begin(), tools.end()));
    m_mainBar->SetChecked(QStringLiteral("miLChinese"), m_language == Language::kChinese);
    m_mainBar->SetChecked(QStringLiteral("miLEnglish"), m_language == Language::kEnglish);
    m_mainBar->SetChecked(QStringLiteral("miTVerify"), m_verifyTransfers);
    m_mainBar->SetChecked(QStringLiteral("miTPreview"), m_showChangesFirst);
    m_mainBar->SetChecked(QStringLiteral("miSMarkChanges"), m_markChanges);
    ShowPort();
    UpdateUndoTools();
}

// The panel shows the port number at once; which device the port names
// takes a look at the system's serial ports, slow enough to delay the
// window, so the device is added once the window has been painted.
void MainWindow::ShowPort()
{
    m_portPanel->setText(QtText(kTextPortPrefix, m_language) + QString::number(m_port));
    if (m_painted)
        QTimer::singleShot(0, this, &MainWindow::NamePortDevice);
}

void MainWindow::NamePortDevice()
{
    const QString prefix = QtText(kTextPortPrefix, m_language);
    // The port dialog may have named the port meanwhile.
    if (m_portPanel->text() == prefix + QString::number(m_port))
        m_portPanel->setText(PortPanelText(prefix, m_port));
}

// A transfer goes to the cable chosen with the port dialog, also when the
// system has given it another device since (see PortOfCable); the panel then
// names the port it went to.
void MainWindow::FollowCable()
{
    if (!m_cable)
        return;
    const int port = PortOfCable(*m_cable, m_port, PresentCables());
    if (port == m_port)
        return;
    m_port = port;
    m_portPanel->setText(PortPanelText(QtText(kTextPortPrefix, m_language), m_port));
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &MainWindow::NamePortDevice);
    }
}

void MainWindow::ShowChanges(const DocumentChanges& changes)
{
    if (changes.document)
        setWindowTitle(WindowCaption(m_document.Get()));
}

void MainWindow::UpdateUndoTools()
{
    if (QAction* undo = m_mainBar->Tool(QStringLiteral("miEUndo")))
        undo->setEnabled(m_document.Get().CanUndo());
    if (QAction* redo = m_mainBar->Tool(QStringLiteral("miERedo")))
        redo->setEnabled(m_document.Get().CanRedo());
}

// Only a completed read replaces the document: a cancelled or failed transfer
// leaves it as it was. The backup keeps the image as the radio sent it.
void MainWindow::ReadCommand()
{
    FollowCable();
    MemoryImage image = m_document.Get().Image();
    if (!m_link.RunClone(CloneDirection::kRead, m_port, image, m_verifyTransfers, m_language, this))
        return;
    m_document.Edit([&](Document& document) { return document.TakeRead(image); });
    m_exportCommands.BackUpTransfer(BackupKind::kRead, image);
}

// A completed write makes what was written the grid's reference: its marks go.
void MainWindow::WriteCommand()
{
    FollowCable();
    MemoryImage image = m_document.Get().Image();
    if (!m_showChangesFirst) {
        if (m_link.RunClone(
                CloneDirection::kWrite, m_port, image, m_verifyTransfers, m_language, this)) {
            m_document.NoteWritten();
            m_exportCommands.BackUpTransfer(BackupKind::kWrite, image);
        }
        return;
    }
    // What the radio held is kept before anything is written to it.
    const WritePreview preview {
        [this](const MemoryImage& radio) {
            m_exportCommands.BackUpTransfer(BackupKind::kBeforeWrite, radio);
        },
        [this](const MemoryImage& radio) { return m_compareCommands.ConfirmWrite(radio); },
    };
    if (m_link.RunShownWrite(m_port, image, m_verifyTransfers, preview, m_language, this)) {
        m_document.NoteWritten();
        m_exportCommands.BackUpTransfer(BackupKind::kWrite, image);
    }
}

// The radio is read as Read reads it, into a copy of the document's image:
// the document stays as it was and nothing is backed up.
void MainWindow::CompareRadioCommand()
{
    FollowCable();
    MemoryImage radio = m_document.Get().Image();
    if (m_link.RunClone(CloneDirection::kRead, m_port, radio, m_verifyTransfers, m_language, this))
        m_compareCommands.CompareWithRadio(radio);
}

// The programming is the image as shown; the folder of the run's log is the
// folder last used.
void MainWindow::FleetCommand()
{
    FleetDialog dialog(FleetRequestOf(m_document.Get(), m_lastFolder, m_language), this);
    m_prompts.RunDialog(dialog);
    if (!dialog.LogPath().isEmpty())
        m_lastFolder = QFileInfo(dialog.LogPath()).absolutePath();
}

// The choice holds for every later transfer and for later runs.
void MainWindow::VerifyCommand()
{
    m_verifyTransfers = !m_verifyTransfers;
    m_mainBar->SetChecked(QStringLiteral("miTVerify"), m_verifyTransfers);
    StoreVerifyTransfers(m_verifyTransfers);
}

// As Verify transfers, the choice holds for later writes and later runs.
void MainWindow::ShowChangesFirstCommand()
{
    m_showChangesFirst = !m_showChangesFirst;
    m_mainBar->SetChecked(QStringLiteral("miTPreview"), m_showChangesFirst);
    StoreShowChangesFirst(m_showChangesFirst);
}

// As Verify transfers, the choice holds for later runs.
void MainWindow::MarkChangesCommand()
{
    m_markChanges = !m_markChanges;
    m_mainBar->SetChecked(QStringLiteral("miSMarkChanges"), m_markChanges);
    m_channelModel->SetMarkChanges(m_markChanges);
    StoreMarkChanges(m_markChanges);
}

// What the dialog stored is one step, however it was closed; nothing when no
// line was edited.
void MainWindow::MessageCommand()
{
    MessageDialog dialog(m_document.Get().Message(), m_language, this);
    m_prompts.RunDialog(dialog);
    m_document.Edit([&](Document& document) { return document.EnterMessage(dialog.Lines()); });
}

void MainWindow::PortCommand()
{
    const std::optional<int> port = m_link.RunPortDialog(m_port, m_language, this);
    if (!port)
        return;
    m_port = *port;
    m_cable = CableIdentityOf(PortDeviceName(m_port));
    m_portPanel->setText(PortPanelText(QStringLiteral("COM"), m_port));
}

void MainWindow::AboutCommand()
{
    AboutDialog dialog(m_language, this);
    m_prompts.RunDialog(dialog);
}

// Re-words the window in `language`, also when it is the current one; the
// document stays as it is.
void MainWindow::SwitchLanguage(Language language)
{
    m_language = language;
    ApplyQtLanguage(language);
    SetupParts();
}

// Offers to save the document when the user changed it since it was
// created, opened, read or saved; Cancel keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    CommitPendingEdits();
    if (!m_documentCommands.MayClose()) {
        event->ignore();
        return;
    }
    StoreLanguage(m_language);
    event->accept();
}
