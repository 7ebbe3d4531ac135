#include "frm_main.h"

#include "cell_editors.h"
#include "core/app_state.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "embed_info_form.h"
#include "frm_about.h"
#include "link/port_names.h"
#include "link_dialogs.h"
#include "qt_language.h"
#include "reg_keys.h"
#include "twips.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {

const QString kAlertTitle = QStringLiteral("Alert!");

// The client area: the frames keep their places, the area follows the window.
constexpr int kPictureWidth = 11895;
constexpr int kPictureHeight = 2160 + 5772 + 120;
constexpr int kWindowWidth = 12075;
constexpr int kWindowHeight = 9120;

// How long the status bar says what a command did.
constexpr int kConfirmationShownMs = 10000;

} // namespace

frmMain::frmMain(UserPrompts& prompts, LinkDialogs& link, QWidget* parent)
    : QMainWindow(parent)
    , m_prompts(prompts)
    , m_link(link)
    , m_mainBar(new MainBar(*this))
    , m_portPanel(new QLabel(this))
    , m_lastFolder(QDir::currentPath())
{
    setObjectName(QStringLiteral("frmMain"));
    auto* Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setCentralWidget(Picture1);
    // Created in tab order: model, optional features, channels.
    fraModel = new ModelPanel(Picture1);
    fraSetting = new SettingPanel(Picture1);
    fraChannel = new ChannelTable(Picture1);
    // The optional features frame grows where its captions need room; the
    // channel frame below it and the window grow with it.
    const int growth = fraSetting->geometry().right() - fraChannel->geometry().right();
    fraChannel->resize(fraChannel->width() + growth, fraChannel->height());
    Picture1->setMinimumSize(Twips(kPictureWidth) + growth, Twips(kPictureHeight));
    m_cellEditors = new CellEditors(*fraChannel, *fraSetting, m_prompts, this);

    m_portPanel->setObjectName(QStringLiteral("msBarPanel1"));
    statusBar()->setObjectName(QStringLiteral("msBar"));
    statusBar()->setFixedHeight(Twips(375));
    statusBar()->addWidget(m_portPanel);
    connect(m_mainBar, &MainBar::ToolClick, this, &frmMain::MainBar_ToolClick);
    resize(Twips(kWindowWidth) + growth, Twips(kWindowHeight));

    // Load: build the parts, then the first document.
    InitForm();
    InitE2prom();
    RefreshData();
    gstrFileName = kUntitled.toStdString();
    setWindowTitle(ModifyCaption());

    // The first document is where the undo history starts.
    MarkDisplaySaved();
    m_documents.push_back(CurrentIdentity());
    m_history.Amend({ DisplayedImage(), m_document });
    UpdateUndoTools();
    connect(m_cellEditors, &CellEditors::CellsEdited, this, &frmMain::RecordEdit);
    connect(fraSetting, &SettingPanel::Edited, this, &frmMain::RecordEdit);
    connect(fraChannel->Channelgrid, &QWidget::customContextMenuRequested, this,
        &frmMain::ShowChannelMenu);
}

// The panels and editors outlive the window's own members: a focus change
// while they are destroyed must not record an edit any more.
frmMain::~frmMain()
{
    disconnect(m_cellEditors, nullptr, this, nullptr);
    disconnect(fraSetting, nullptr, this, nullptr);
}

const std::array<frmMain::ToolCommand, 24>& frmMain::Commands()
{
    static const std::array<ToolCommand, 24> kCommands = { {
        { "miFNew", &frmMain::NewFile },
        { "miFOpen", &frmMain::OpenFile },
        { "miFSave", &frmMain::SaveCommand },
        { "miFSaveAs", &frmMain::SaveAsCommand },
        { "miTRead", &frmMain::ReadCommand },
        { "miTWrite", &frmMain::WriteCommand },
        { "miTVerify", &frmMain::VerifyCommand },
        { "mipMessage", &frmMain::MessageCommand },
        { "miSPort", &frmMain::PortCommand },
        { "miHAbout", &frmMain::AboutCommand },
        { "miLChinese", &frmMain::ChineseCommand },
        { "miLEnglish", &frmMain::EnglishCommand },
        { "miFExit", &frmMain::ExitCommand },
        { "miFImportCsv", &frmMain::ImportCsvCommand },
        { "miFExportCsv", &frmMain::ExportCsvCommand },
        { "miFPrint", &frmMain::PrintCommand },
        { "miFPrintPreview", &frmMain::PrintPreviewCommand },
        { "miFExportPdf", &frmMain::ExportPdfCommand },
        { "miFBackups", &frmMain::BackupsFolderCommand },
        { "miEUndo", &frmMain::UndoCommand },
        { "miERedo", &frmMain::RedoCommand },
        { "miECut", &frmMain::CutCommand },
        { "miECopy", &frmMain::CopyCommand },
        { "miEPaste", &frmMain::PasteCommand },
    } };
    return kCommands;
}

QStringList frmMain::CommandTools()
{
    QStringList tools;
    for (const ToolCommand& command : Commands())
        tools << QString::fromLatin1(command.tool);
    return tools;
}

// A command that changes the document is one undo step; what was entered
// before it (a number still in its box) is a step of its own.
void frmMain::MainBar_ToolClick(const QString& id)
{
    for (const ToolCommand& command : Commands())
        if (id == QLatin1String(command.tool)) {
            RecordEdit();
            (this->*command.run)();
            RecordEdit();
            return;
        }
}

// Builds every language-dependent part, in this order: the grid and the
// panels must have their lists before a refresh selects in them.
void frmMain::InitForm()
{
    SetupMainBar();
    fraModel->SetupModelPanel();
    fraChannel->SetupChannelGrid();
    fraSetting->SetupSettingPanel(Programmed());
}

void frmMain::SetupMainBar()
{
    const QStringList tools = CommandTools();
    m_mainBar->Load(LoadBarLayout(QCoreApplication::applicationDirPath(), gbytLanguage, tools),
        QSet<QString>(tools.begin(), tools.end()));
    m_mainBar->SetChecked(QStringLiteral("miLChinese"), gbytLanguage == kChinese);
    m_mainBar->SetChecked(QStringLiteral("miLEnglish"), gbytLanguage == kEnglish);
    m_mainBar->SetChecked(QStringLiteral("miTVerify"), m_verifyTransfers);
    ShowPort();
    UpdateUndoTools();
}

// The panel shows the port number at once; which device the port names
// takes a look at the system's serial ports, slow enough to delay the
// window, so the device is added once the window has been painted.
void frmMain::ShowPort()
{
    m_portPanel->setText(QtText(kTextPortPrefix) + QString::number(gbytCommPort));
    if (m_painted)
        QTimer::singleShot(0, this, &frmMain::NamePortDevice);
}

void frmMain::NamePortDevice()
{
    const QString prefix = QtText(kTextPortPrefix);
    // The port dialog may have named the port meanwhile.
    if (m_portPanel->text() == prefix + QString::number(gbytCommPort))
        m_portPanel->setText(PortPanelText(prefix, gbytCommPort));
}

void frmMain::Confirm(const QString& text) { statusBar()->showMessage(text, kConfirmationShownMs); }

void frmMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &frmMain::NamePortDevice);
    }
}

QString frmMain::ModifyCaption()
{
    if (!gstrFileName.empty() && gstrFileName.back() == '\\')
        gstrFileName.pop_back();
    return QStringLiteral("ZQ-614[%1 - %2 MHz][FileName: %3]")
        .arg(QString::number(gintBandLow), QString::number(gintBandHigh),
            QString::fromStdString(gstrFileName));
}

// New and a read replace the grid without storing it: an open editor is
// committed first, so that a Cancel or a failed read keeps what was typed.
void frmMain::NewFile()
{
    m_cellEditors->CommitOpenEditor();
    const MessageRequest question { QMessageBox::Warning, kAlertTitle, QtText(kTextClearAll),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel };
    if (m_prompts.Ask(this, question) == QMessageBox::Cancel)
        return;
    LeaveDocument();
    InitE2prom();
    RefreshData();
    EnterNewDocument();
}

void frmMain::SaveCommand()
{
    UpdateE2prom();
    SaveFile();
}

void frmMain::SaveAsCommand()
{
    UpdateE2prom();
    SaveFileAs();
}

// Only a completed read replaces the document: a cancelled or failed transfer
// leaves the image, its name and the display as they were.
void frmMain::ReadCommand()
{
    m_cellEditors->CommitOpenEditor();
    gbytCloneMode = kCloneRead;
    if (!m_link.RunClone(gbytE2prom, m_verifyTransfers, this))
        return;
    LeaveDocument();
    RefreshData();
    gstrFileName = "ZQ-614.dat";
    m_nameFromRadio = true;
    setWindowTitle(ModifyCaption());
    EnterNewDocument();
    BackUpTransfer(BackupKind::kRead);
}

void frmMain::WriteCommand()
{
    UpdateE2prom();
    gbytCloneMode = kCloneWrite;
    if (m_link.RunClone(gbytE2prom, m_verifyTransfers, this))
        BackUpTransfer(BackupKind::kWrite);
}

// The choice holds for every later transfer and for later runs.
void frmMain::VerifyCommand()
{
    m_verifyTransfers = !m_verifyTransfers;
    m_mainBar->SetChecked(QStringLiteral("miTVerify"), m_verifyTransfers);
    StoreVerifyTransfers(m_verifyTransfers);
}

void frmMain::MessageCommand()
{
    EmbedInfoForm dialog(gbytE2prom, this);
    m_prompts.RunDialog(dialog);
}

void frmMain::PortCommand() { m_link.RunPortDialog(m_portPanel, this); }

void frmMain::AboutCommand()
{
    frmAbout dialog(this);
    m_prompts.RunDialog(dialog);
}

void frmMain::ChineseCommand() { SwitchLanguage(kChinese); }
void frmMain::EnglishCommand() { SwitchLanguage(kEnglish); }
void frmMain::ExitCommand() { close(); }

// Rebuilds the window in `language`, also when it is the current one; the
// document goes through the image, so the lists keep their positions.
void frmMain::SwitchLanguage(std::uint8_t language)
{
    UpdateE2prom();
    gbytLanguage = language;
    ApplyQtLanguage(language);
    InitForm();
    RefreshData();
}

// Stores the pending edits and, when the user changed the document since it
// was created, opened, read or saved, offers to save it; Cancel keeps the
// window open.
void frmMain::closeEvent(QCloseEvent* event)
{
    UpdateE2prom();
    if (DisplayedImage() != m_savedDisplay && !SaveChangesFirst()) {
        event->ignore();
        return;
    }
    StoreLanguage(gbytLanguage);
    event->accept();
}
