// The main window: the bar with its menus and toolbar, the model, optional
// features and channel panels, and the status bar with the serial port. Every
// command arrives as a tool id of the bar and is dispatched here.
//
// The grid and the panels are the working copy of the document (the image
// gbytE2prom): RefreshData shows the image, UpdateE2prom stores the working
// copy back. The snapshot gbytE2promCopy marks the image as it was last
// created, opened or written to a file, so that the question before Open can
// offer to save what would otherwise be lost. The question at exit is asked
// only when the user changed the document since it was created, opened, read
// or saved: storing an untouched display may change the image by itself.
//
// Every action of the user that changes the document is one step of the undo
// history, New, Open and a read from the radio included; the history lasts as
// long as the window.
#pragma once

#include "backups.h"
#include "channel_table.h"
#include "main_bar.h"
#include "model_panel.h"
#include "reg_keys.h"
#include "setting_panel.h"

#include "core/undo_history.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CellEditors;
class LinkDialogs;
class QLabel;
class QMenu;
class QPrinter;
struct ChannelSheet;
class UserPrompts;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and its first document (the load order of the
    // program's start): bar, panels, default image, refresh, name, caption.
    frmMain(UserPrompts& prompts, LinkDialogs& link, QWidget* parent = nullptr);
    ~frmMain() override;

    // The ids of the tools that carry a command.
    static QStringList CommandTools();

    // Runs the command of a tool id; any other id does nothing.
    void MainBar_ToolClick(const QString& id);

    // Opens the data file `path` in place of the new document the window
    // starts with. A file that cannot be read or is no data file gets the
    // message Open gives, and the new document stays.
    void OpenAtStart(const QString& path);

    // Image -> grid and panel.
    void RefreshData();
    // Grid and panel -> image; an edit still open in the grid or the panel
    // counts as entered. The snapshot stays: only a file write, an Open or a
    // new document retakes it.
    void UpdateE2prom();
    // The window caption; drops a trailing "\" from gstrFileName first.
    QString ModifyCaption();

    MainBar& Bar() { return *m_mainBar; }
    QLabel& PortPanel() { return *m_portPanel; }

    ModelPanel* fraModel;
    SettingPanel* fraSetting;
    ChannelTable* fraChannel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The name of a new document, which has no file of its own yet.
    static inline const QString kUntitled = QStringLiteral("Untitled.dat");

    using Command = void (frmMain::*)();
    struct ToolCommand {
        const char* tool;
        Command run;
    };
    static const std::array<ToolCommand, 24>& Commands();

    void InitForm();
    void SetupMainBar();
    void ShowPort();
    void NamePortDevice();
    ProgrammedChannels Programmed() const;

    // Commands.
    void NewFile();
    void OpenFile();
    void SaveCommand();
    void SaveAsCommand();
    void ReadCommand();
    void WriteCommand();
    void VerifyCommand();
    void MessageCommand();
    void PortCommand();
    void AboutCommand();
    void ChineseCommand();
    void EnglishCommand();
    void ExitCommand();
    void ImportCsvCommand();
    void ExportCsvCommand();
    void PrintCommand();
    void PrintPreviewCommand();
    void ExportPdfCommand();
    void BackupsFolderCommand();
    void UndoCommand();
    void RedoCommand();
    void CutCommand();
    void CopyCommand();
    void PasteCommand();

    void SwitchLanguage(std::uint8_t language);

    // Undo history. The display stored into a copy of the image: the state
    // of the document as the user sees it.
    E2prom DisplayedImage();
    // Stores the grid and the panel into `image`; open editors stay open.
    void StoreDisplay(E2prom& image);
    // Makes what the document now is an undo step when it changed.
    void RecordEdit();
    // The document's name and saved content, as they are now.
    struct DocumentIdentity {
        E2prom saved {};
        E2prom savedDisplay {};
        std::string fileName;
        bool nameFromRadio = false;
    };
    DocumentIdentity CurrentIdentity() const;
    // Around replacing the document by another one (New, Open, a read).
    void LeaveDocument();
    void EnterNewDocument();
    // What the display shows now counts as saved; the question at exit
    // compares with it.
    void MarkDisplaySaved();
    // Shows a state of the history, with its document's name and caption.
    void ShowState(const DocumentState& state);
    void UpdateUndoTools();

    // Row commands of the grid's context menu, each one undo step.
    void ShowChannelMenu(const QPoint& position);
    void AddColumnMenu(QMenu& menu, int column);
    void ChooseToneForSelected(int column);
    void ClearSelectedChannels();
    void MoveSelectedChannels(int step);
    void SetSelectedColumn(int column, const QString& text);
    // Runs a change of the channels on the image: pending edits are stored
    // first, the display shows the result and the change is one undo step.
    void ChangeChannels(const std::function<void(E2prom&)>& change);

    // False while the document has no file of its own (a new one, or one read
    // from the radio): saving it goes through the Save As dialog.
    bool HasOwnFile() const;
    // Reads a data file for Open; says why when it cannot.
    std::optional<E2prom> ReadDocumentFile(const QString& path);
    // Shows an opened file's image as the document named by its path.
    void ShowOpenedFile(const E2prom& image, const QString& path);
    // File commands; each returns true when the image was written.
    bool SaveFile();
    bool SaveFileAs();
    bool WriteDocument(const QString& path);
    // Asks whether to save a changed document before it is replaced or the
    // window closes. False when the user cancels or the save did not happen.
    bool SaveChangesFirst();

    // The channel sheet of the document, pending edits stored first.
    ChannelSheet CurrentSheet();
    // Names the print job and proposes the PDF file after the document.
    void NamePrintJob(QPrinter& printer) const;
    // Prints the sheet; a printer that cannot start is reported.
    void PrintSheet(QPrinter& printer, const ChannelSheet& sheet);
    // Keeps the image of a completed transfer in the backups folder; a
    // failure shows in the status bar.
    void BackUpTransfer(BackupKind kind);
    // Says in the status bar, for a while, what a command did.
    void Confirm(const QString& text);

    UserPrompts& m_prompts;
    LinkDialogs& m_link;
    MainBar* m_mainBar;
    QLabel* m_portPanel;
    CellEditors* m_cellEditors;
    // The name was given by a read from the radio and names no chosen file yet.
    bool m_nameFromRadio = false;
    // The display as the document was last created, opened, read or saved.
    E2prom m_savedDisplay {};
    // Transfers read the radio again and compare ("Verify transfers").
    bool m_verifyTransfers = StoredVerifyTransfers();
    bool m_painted = false;
    // Folder in which the file dialogs open: the folder of the last file used.
    QString m_lastFolder;
    UndoHistory m_history { DocumentState {} };
    // Every document the history holds states of, by the states' number.
    std::vector<DocumentIdentity> m_documents;
    std::size_t m_document = 0;
};
