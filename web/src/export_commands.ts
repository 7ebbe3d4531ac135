// The export commands of the page: channels exchanged with CHIRP CSV files,
// the channel sheet printed, and the backups kept after every completed
// transfer with the dialog that lists them.
import { backupName, keepBackup, listBackups, type Backup, type StoredBackups } from './backups';
import type { CloneDirection } from './clone_dialog';
import type { BackupKind } from './module';
import { tellWriteFailed, type CommandContext } from './command_context';
import { chooseSaveFile, download, fileInput, kCsvFile, kDataFile, readBytes, saveFilePicker, withExtension, writeFile, type FileKind } from './files';
import { chooseAndConfirm } from './rows_report';
import { buildSheet } from './sheet';
import { kTextBackupFailed, kTextBackupSaved, kTextCsvExported, kTextImportChoice, kTextNothingToImport, kTextTooLarge } from './texts';
import { backupReason, showBackups } from './windows';

export class ExportCommands {
  private readonly csvInput: HTMLInputElement;

  constructor(
    private readonly context: CommandContext,
    // Where the channel sheet is built for printing.
    private readonly sheet: HTMLElement,
    // Opens a backup as the document, asking first as Open does.
    private readonly openBackup: (file: File) => void,
  ) {
    this.csvInput = fileInput('miFImportCsv', '.csv,text/csv', 'Import CSV');
    this.csvInput.addEventListener('change', () => {
      const file = this.csvInput.files?.[0];
      this.csvInput.value = '';
      if (file) void this.readCsv(file);
    });
  }

  // Words the file input for the window's language.
  setup(): void {
    this.csvInput.setAttribute('aria-label', this.context.toolCaption('miFImportCsv'));
  }

  async importCsv(): Promise<void> {
    await this.context.grid.commitOpenEditor();
    this.csvInput.click();
  }

  async exportCsv(): Promise<void> {
    const { document: radioDocument } = this.context;
    await this.context.grid.commitOpenEditor();
    const written = await this.saveText(withExtension(radioDocument.fileName(), '.csv'), radioDocument.exportCsv(), kCsvFile);
    if (written) this.context.showStatus(this.context.texts().table(kTextCsvExported, String(radioDocument.programmedChannels().length), written));
  }

  async print(): Promise<void> {
    const { document: radioDocument } = this.context;
    await this.context.grid.commitOpenEditor();
    buildSheet(this.sheet, radioDocument, this.context.texts(), radioDocument.caption(), new Date());
    window.print();
  }

  // Keeps the document after a completed transfer.
  backUpTransfer(direction: CloneDirection): Promise<void> {
    return this.keep(direction, this.context.document.fileBytes());
  }

  // Keeps what the radio held, as read before a write shown first.
  async backUpRadio(radio: Uint8Array): Promise<void> {
    const file = this.context.module.backupFile(radio);
    if (file) await this.keep('before-write', file);
  }

  // A failure is only told: the transfer goes on, or has completed, all the
  // same.
  private async keep(kind: BackupKind, file: Uint8Array): Promise<void> {
    const { module } = this.context;
    const backup = { kind, date: new Date().toISOString() };
    try {
      await keepBackup(module, kind, file, new Date(backup.date));
      this.context.showStatus(this.context.texts().table(kTextBackupSaved, backupName(module, backup)));
    } catch (error) {
      const texts = this.context.texts();
      this.context.showStatus(texts.table(kTextBackupFailed, backupReason(texts, error, this.context.preferences.blocked())));
    }
  }

  async showBackups(): Promise<void> {
    const { module } = this.context;
    let stored: StoredBackups | { failure: unknown; storageBlocked: boolean };
    try {
      stored = await listBackups();
    } catch (failure) {
      stored = { failure, storageBlocked: this.context.preferences.blocked() };
    }
    const name = (backup: Backup) => backupName(module, backup);
    await showBackups(this.context.texts(), stored, name, module.keptBackups, {
      open: (backup) => this.openBackup(new File([backup.file as BlobPart], name(backup))),
      download: (backup) => download(name(backup), backup.file, kDataFile),
    });
  }

  // The rows of a CSV file replace the channels of their Location; when some
  // rows cannot be represented, or values were adjusted, the user sees them
  // first and may cancel.
  private async readCsv(file: File): Promise<void> {
    const { profile, document: radioDocument } = this.context;
    const bytes = await readBytes(file, profile.maxFileSize).catch(() => undefined);
    const texts = this.context.texts();
    if (!bytes) {
      await this.context.inform('warning', texts.table(kTextTooLarge, file.name));
      return;
    }
    radioDocument.readCsvRows(new TextDecoder().decode(bytes));
    const question = radioDocument.rowsQuestion(file.name, texts.table(kTextNothingToImport, file.name), texts.table(kTextImportChoice), texts.language);
    if (await chooseAndConfirm(texts, question)) this.context.apply(radioDocument.applyRows(this.context.texts().language));
  }

  // Saves a text as a download or where the user chooses; answers how
  // messages name the file written, or nothing.
  private async saveText(name: string, text: string, kind: FileKind): Promise<string | undefined> {
    if (!saveFilePicker()) {
      download(name, text, kind);
      return this.context.texts().page('downloadedName', name);
    }
    try {
      const handle = await chooseSaveFile(name, kind);
      if (!handle) return undefined;
      await writeFile(handle, text);
      return handle.name;
    } catch (error) {
      await tellWriteFailed(this.context, name, error);
      return undefined;
    }
  }
}
