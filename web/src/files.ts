// Files of the page: opening through the file input or a drop, saving
// through the File System Access API where the browser has it (a file chosen
// once is saved again without asking) and otherwise as a download.

interface SaveFilePickerOptions {
  suggestedName?: string;
  types?: { description: string; accept: Record<string, string[]> }[];
}

type SaveFilePicker = (options?: SaveFilePickerOptions) => Promise<FileSystemFileHandle>;

export function saveFilePicker(): SaveFilePicker | undefined {
  return (window as Window & { showSaveFilePicker?: SaveFilePicker }).showSaveFilePicker;
}

export interface FileKind {
  description: string;
  extension: string; // ".dat", ".csv"
  mime: string;
}

export const kDataFile: FileKind = { description: 'KZV Data Files (*.dat)', extension: '.dat', mime: 'application/octet-stream' };
export const kCsvFile: FileKind = { description: 'CSV Files (*.csv)', extension: '.csv', mime: 'text/csv' };

// Asks where to save; nothing when the user cancels.
export async function chooseSaveFile(name: string, kind: FileKind): Promise<FileSystemFileHandle | undefined> {
  const picker = saveFilePicker();
  if (!picker) return undefined;
  try {
    return await picker({
      suggestedName: name,
      types: [{ description: kind.description, accept: { [kind.mime]: [kind.extension] } }],
    });
  } catch (error) {
    if (error instanceof DOMException && error.name === 'AbortError') return undefined;
    throw error;
  }
}

// Replaces the file's content; the old content stays if writing fails.
export async function writeFile(handle: FileSystemFileHandle, bytes: Uint8Array | string): Promise<void> {
  const writable = await handle.createWritable();
  try {
    await writable.write(typeof bytes === 'string' ? bytes : new Blob([bytes as BlobPart]));
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => undefined);
    throw error;
  }
}

export function download(name: string, bytes: Uint8Array | string, kind: FileKind): void {
  const blob = new Blob([bytes as BlobPart], { type: kind.mime });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// The last part of a path or name: what a download is called.
export function baseName(name: string): string {
  return name.split(/[\\/]/).pop() || name;
}

// The document's name with another extension ("Untitled.dat" -> "Untitled.csv").
export function withExtension(name: string, extension: string): string {
  const base = baseName(name);
  const dot = base.lastIndexOf('.');
  return (dot > 0 ? base.slice(0, dot) : base) + extension;
}

// A hidden file input for one command; the tests find it by its tool id.
export function fileInput(tool: string, accept: string, label: string): HTMLInputElement {
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = accept;
  input.hidden = true;
  input.dataset.fileFor = tool;
  input.setAttribute('aria-label', label);
  document.body.append(input);
  return input;
}

// Reads at most `limit` bytes of a file; undefined when it is larger.
export async function readBytes(file: Blob, limit: number): Promise<Uint8Array | undefined> {
  if (file.size > limit) return undefined;
  return new Uint8Array(await file.arrayBuffer());
}
