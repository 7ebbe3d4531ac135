// The main window "frmMain": the bar with its menus and toolbar, the model,
// optional features and channel panels, and the status bar with the serial
// port. It owns the document and the window's language; every command
// arrives as a tool id of the bar and is handed to the command group that
// does the work. The grid and the panels are views of the document: an edit
// is an operation on it, and each view refreshes what the operation changed.
//
// Every action of the user that changes the document is one step of the undo
// history, New, Open and a read from the radio included; the history lasts as
// long as the window.
#pragma once

#include "command_context.h"
#include "compare_commands.h"
#include "document_commands.h"
#include "edited_document.h"
#include "export_commands.h"
#include "main_bar.h"
#include "plan_commands.h"
#include "row_commands.h"
#include "session/cable_port.h"
#include "share_commands.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <optional>

class ChannelTable;
class ChannelTableModel;
class LinkDialogs;
class ModelPanel;
class QLabel;
class SettingPanel;
class UserPrompts;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window in `language` with its first document, a new one, and
    // the serial port `port` (1-20).
    MainWindow(UserPrompts& prompts, LinkDialogs& link, Language language, int port,
        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The ids of the tools that carry a command.
    static QStringList CommandTools();

    // Runs the command of a tool id; any other id does nothing. What was
    // still being entered is entered first, as a step of its own.
    void RunTool(const QString& id);

    // Opens the data file `path` in place of the new document the window
    // starts with (zq614-gui FILE.dat).
    void OpenAtStart(const QString& path);

    EditedDocument& Edited() { return m_document; }
    Language CurrentLanguage() const { return m_language; }
    MainBar& Bar() { return *m_mainBar; }
    QLabel& PortPanel() { return *m_portPanel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using Command = void (MainWindow::*)();
    struct ToolCommand {
        const char* tool;
        Command run;
    };
    static const std::array<ToolCommand, 34>& Commands();

    // Words every part in the window's language from the document.
    void SetupParts();
    void SetupMainBar();
    void ShowPort();
    void NamePortDevice();
    void FollowCable();
    void ShowChanges(const DocumentChanges& changes);
    void UpdateUndoTools();
    void CommitPendingEdits();
    void WarnOutOfBand();

    // Commands that stay with the window: the transfers, the dialogs, the
    // language and the end.
    void NewFile() { m_documentCommands.New(); }
    void NewFromPlanCommand() { m_planCommands.NewFromPlan(); }
    void OpenFile() { m_documentCommands.Open(); }
    void OpenLinkCommand() { m_shareCommands.OpenLink(); }
    void ShareCommand() { m_shareCommands.Share(); }
    void LinkAddressCommand() { m_shareCommands.SetLinkAddress(); }
    void CompareFileCommand() { m_compareCommands.CompareWithFile(); }
    void SaveCommand() { m_documentCommands.Save(); }
    void SaveAsCommand() { m_documentCommands.SaveAs(); }
    void ReadCommand();
    void WriteCommand();
    void CompareRadioCommand();
    void FleetCommand();
    void VerifyCommand();
    void ShowChangesFirstCommand();
    void MarkChangesCommand();
    void MessageCommand();
    void CheckPlanCommand() { m_planCommands.CheckAgainstPlan(); }
    void PortCommand();
    void AboutCommand();
    void ChineseCommand() { SwitchLanguage(Language::kChinese); }
    void EnglishCommand() { SwitchLanguage(Language::kEnglish); }
    void ExitCommand() { close(); }
    void ImportCsvCommand() { m_exportCommands.ImportCsv(); }
    void ExportCsvCommand() { m_exportCommands.ExportCsv(); }
    void PrintCommand() { m_exportCommands.Print(); }
    void PrintPreviewCommand() { m_exportCommands.PrintPreview(); }
    void ExportPdfCommand() { m_exportCommands.ExportPdf(); }
    void BackupsFolderCommand() { m_exportCommands.OpenBackupsFolder(); }
    void UndoCommand() { m_documentCommands.Undo(); }
    void RedoCommand() { m_documentCommands.Redo(); }
    void CutCommand() { m_rowCommands.Cut(); }
    void CopyCommand() { m_rowCommands.Copy(); }
    void PasteCommand() { m_rowCommands.Paste(); }

    void SwitchLanguage(Language language);

    // Declared first: the views and command groups below refer to it.
    EditedDocument m_document;
    Language m_language;
    int m_port;
    // The USB identity of the port chosen with the port dialog, for this run
    // only: transfers follow the cable when the system moves it.
    std::optional<CableIdentity> m_cable;
    UserPrompts& m_prompts;
    LinkDialogs& m_link;
    MainBar* m_mainBar;
    QLabel* m_portPanel;
    // The client area; the panels are created in tab order.
    QWidget* m_picture;
    ModelPanel* m_modelPanel;
    SettingPanel* m_settingPanel;
    ChannelTable* m_channelTable;
    ChannelTableModel* m_channelModel;
    // Transfers read the radio again and compare ("Verify transfers").
    bool m_verifyTransfers;
    // Writes read the radio first and show their changes ("Show changes
    // before writing").
    bool m_showChangesFirst;
    // The grid marks the cells changed since the document was opened, read,
    // saved or written ("Mark changes").
    bool m_markChanges;
    bool m_painted = false;
    QString m_lastFolder;
    CommandContext m_context;
    DocumentCommands m_documentCommands;
    CompareCommands m_compareCommands;
    RowCommands m_rowCommands;
    ExportCommands m_exportCommands;
    PlanCommands m_planCommands;
    ShareCommands m_shareCommands;
};
