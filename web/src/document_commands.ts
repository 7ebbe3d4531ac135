// The document commands of the page: New, Open (through the file input, or
// a file dropped on the page), Compare with File, Save and Save As, the
// question to save first before them and before leaving the page, Undo and
// Redo.
import { askUser } from './dialogs';
import { showDifferences } from './differences_dialog';
import { baseName, chooseSaveFile, download, fileInput, kDataFile, readBytes, saveFilePicker, writeFile } from './files';
import { errorText, tellWriteFailed, type CommandContext } from './command_context';
import type { SaveFirstAnswer } from './module';
import { kTextCancel, kTextCannotOpen, kTextClearAll, kTextIncorrectFile, kTextOk, kTextSaveChanges } from './texts';

export class DocumentCommands {
  private readonly openInput: HTMLInputElement;
  private readonly compareInput: HTMLInputElement;
  // Files chosen through the File System Access API, by document name.
  private readonly handles = new Map<string, FileSystemFileHandle>();

  constructor(private readonly context: CommandContext) {
    this.openInput = fileInput('miFOpen', '.dat', 'Open');
    this.openInput.addEventListener('change', () => {
      const file = this.openInput.files?.[0];
      this.openInput.value = '';
      if (file) void this.openFile(file);
    });
    this.compareInput = fileInput('miFCompare', '.dat', 'Compare');
    this.compareInput.addEventListener('change', () => {
      const file = this.compareInput.files?.[0];
      this.compareInput.value = '';
      if (file) void this.compareFile(file);
    });
  }

  // Words the file input for the window's language.
  setup(): void {
    this.openInput.setAttribute('aria-label', this.context.toolCaption('miFOpen'));
    this.compareInput.setAttribute('aria-label', this.context.toolCaption('miFCompare'));
  }

  // Drops of files on the page, and leaving it with unsaved edits.
  bindPageEvents(): void {
    document.addEventListener('dragover', (event) => {
      if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
      const item = event.dataTransfer?.items[0];
      const file = event.dataTransfer?.files[0];
      if (!file) return;
      event.preventDefault();
      const withHandle = item as DataTransferItem & { getAsFileSystemHandle?: () => Promise<FileSystemHandle | null> };
      const handle = withHandle?.getAsFileSystemHandle?.().catch(() => null) ?? Promise.resolve(null);
      void handle.then((found) => this.openAfterAsking(file, found?.kind === 'file' ? (found as FileSystemFileHandle) : undefined));
    });
    window.addEventListener('beforeunload', (event) => {
      const { module, document: radioDocument } = this.context;
      if (module.saveFirstQuestion('close', radioDocument.differsFromSaved(), radioDocument.hasUnsavedEdits()) === 'none') return;
      event.preventDefault();
      event.returnValue = '';
    });
  }

  async newFile(): Promise<void> {
    if (await this.mayGoOn('new')) this.context.refresh(this.context.document.newDocument());
  }

  // New with a whole memory image as its content (a channel plan's), one
  // step that Undo takes back; asks first as New does.
  async newFrom(content: Uint8Array): Promise<void> {
    if (!(await this.mayGoOn('new'))) return;
    const changes = this.context.document.newDocumentFrom(content);
    if (changes) this.context.refresh(changes);
  }

  async open(): Promise<void> {
    if (await this.mayGoOn('open')) this.openInput.click();
  }

  // A dropped file, or a backup to open: asks first as Open does.
  async openAfterAsking(file: File, handle?: FileSystemFileHandle): Promise<void> {
    if (await this.mayGoOn('open')) await this.openFile(file, handle);
  }

  async compare(): Promise<void> {
    await this.context.grid.commitOpenEditor();
    this.compareInput.click();
  }

  // Save: a document without a file of its own goes through Save As; a file
  // chosen before is written again without asking.
  async save(): Promise<boolean> {
    await this.context.grid.commitOpenEditor();
    if (this.context.document.needsSaveAs()) return this.saveAs();
    const name = this.context.document.fileName();
    const handle = this.handles.get(name);
    if (handle) return this.writeDocument(handle, name);
    return this.saveAs(true);
  }

  async saveAs(keepName = false): Promise<boolean> {
    const { document: radioDocument, texts } = this.context;
    await this.context.grid.commitOpenEditor();
    const name = radioDocument.fileName();
    if (!saveFilePicker()) {
      download(baseName(name), radioDocument.fileBytes(), kDataFile);
      radioDocument.saved(name);
      this.context.refresh({ channels: [], settings: false, message: false, document: true });
      this.context.showStatus(texts().page('savedAs', texts().page('downloadedName', baseName(name))));
      return true;
    }
    let handle: FileSystemFileHandle | undefined;
    try {
      handle = await chooseSaveFile(baseName(name), kDataFile);
    } catch (error) {
      await tellWriteFailed(this.context, name, error);
      return false;
    }
    if (!handle) return false;
    this.handles.set(handle.name, handle);
    return this.writeDocument(handle, keepName ? name : handle.name);
  }

  async undo(back: boolean): Promise<void> {
    await this.context.grid.commitOpenEditor();
    this.context.refresh(back ? this.context.document.undo() : this.context.document.redo());
  }

  // The question before New, Open, a dropped file or a link, if any, as the
  // window asks it (the session's decision); false when the user cancels or
  // the save did not happen.
  async mayGoOn(command: 'new' | 'open'): Promise<boolean> {
    const { module, document: radioDocument } = this.context;
    await this.context.grid.commitOpenEditor();
    const texts = this.context.texts();
    const question = module.saveFirstQuestion(command, radioDocument.differsFromSaved(), radioDocument.hasUnsavedEdits());
    if (question === 'none') return true;
    const answer = await askUser<SaveFirstAnswer>(
      question === 'clearAll'
        ? {
            title: 'Alert!',
            text: texts.table(kTextClearAll),
            icon: 'warning',
            buttons: [
              { id: 'ok', caption: texts.table(kTextOk) },
              { id: 'cancel', caption: texts.table(kTextCancel) },
            ],
            defaultButton: 'cancel',
            escapeButton: 'cancel',
          }
        : {
            title: texts.modelName(),
            text: texts.table(kTextSaveChanges),
            icon: 'warning',
            buttons: [
              { id: 'yes', caption: texts.page('yes') },
              { id: 'no', caption: texts.page('no') },
              { id: 'cancel', caption: texts.table(kTextCancel) },
            ],
            defaultButton: 'yes',
            escapeButton: 'cancel',
          },
    );
    const step = module.saveFirstStep(question, answer);
    return step === 'goOn' || (step === 'saveThenGoOn' && (await this.save()));
  }

  // A data file becomes the document; anything else, an empty file too, is
  // refused and the document stays as it was.
  private async openFile(file: File, handle?: FileSystemFileHandle): Promise<void> {
    const changes = await this.acceptFile(file, (bytes) => this.context.document.open(bytes, file.name));
    if (!changes) return;
    if (handle) this.handles.set(file.name, handle);
    else this.handles.delete(file.name);
    this.context.refresh(changes);
  }

  // The document against a data file Open would accept, the file's name over
  // its column; the document stays as it was.
  private async compareFile(file: File): Promise<void> {
    const { module, document: radioDocument } = this.context;
    const image = await this.acceptFile(file, (bytes) => module.dataFileImage(bytes));
    if (!image) return;
    const view = module.differencesView(radioDocument.image(), image, this.context.texts().language, file.name, 'compare');
    if (view) await showDifferences(view);
  }

  // Reads a chosen file and hands its bytes to `accept`, as Open takes a
  // file: a file that cannot be read, an empty one or one `accept` refuses
  // is told and gives null.
  private async acceptFile<T>(file: File, accept: (bytes: Uint8Array) => T | null): Promise<T | null> {
    const { profile, texts } = this.context;
    let bytes: Uint8Array | undefined;
    try {
      bytes = await readBytes(file, profile.maxFileSize);
    } catch (error) {
      await this.context.inform('critical', texts().table(kTextCannotOpen, file.name, errorText(error)), 'Error');
      return null;
    }
    const accepted = bytes?.length ? accept(bytes) : null;
    if (!accepted) await this.context.inform('critical', texts().table(kTextIncorrectFile), 'Error');
    return accepted;
  }

  private async writeDocument(handle: FileSystemFileHandle, name: string): Promise<boolean> {
    const { document: radioDocument, texts } = this.context;
    try {
      await writeFile(handle, radioDocument.fileBytes());
    } catch (error) {
      await tellWriteFailed(this.context, handle.name, error);
      return false;
    }
    this.handles.set(name, handle);
    radioDocument.saved(name);
    this.context.refresh({ channels: [], settings: false, message: false, document: true });
    this.context.showStatus(texts().page('savedAs', handle.name));
    return true;
  }
}
