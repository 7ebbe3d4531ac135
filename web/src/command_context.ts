// What the page's command groups share: the module and its Document, the
// grid, the remembered preferences, the texts in the window's language, and
// the window's ways of showing what changed and of telling the user.
import type { MessageIcon } from './dialogs';
import { baseName } from './files';
import type { ChannelGrid } from './grid';
import type { Changes, EditAnswer, Profile, RadioDocument, Zq614Module } from './module';
import type { Preferences } from './preferences';
import type { Texts } from './texts';

export interface CommandContext {
  readonly module: Zq614Module;
  readonly profile: Profile;
  readonly document: RadioDocument;
  // Enters what is still being edited (commitOpenEditor) before a command
  // reads or changes the document; knows the selected channels.
  readonly grid: ChannelGrid;
  readonly preferences: Preferences;
  // The window's, which a language switch replaces.
  texts(): Texts;
  // A tool's caption without its access key mark, as the bar shows it.
  toolCaption(id: string): string;
  // Shows what changed: the rows, the panel, the caption; the undo tools.
  refresh(changes?: Changes): void;
  // Shows what an edit changed, or warns why nothing did.
  apply(answer: EditAnswer | Changes | null): void;
  // A message box with OK, titled with the model's name unless `title` is given.
  inform(icon: MessageIcon, text: string, title?: string): Promise<void>;
  // Says on the status line what a command did.
  showStatus(text: string): void;
  // Says once that nothing is remembered, or that a choice is not.
  tellStorageProblem(): void;
}

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// The warning when a file the page saves could not be written.
export function tellWriteFailed(context: CommandContext, name: string, error: unknown): Promise<void> {
  return context.inform('warning', context.texts().page('writeFailed', baseName(name), errorText(error)));
}
