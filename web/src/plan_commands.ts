// The channel plan commands: File ▸ New from Channel Plan and Program ▸
// Check Against Plan, the plan files the user opens for them, and the
// findings of the last check, which the grid marks while the document is
// as it was checked.
import { errorText, type CommandContext } from './command_context';
import { fileInput } from './files';
import type { PlanBook, PlanFinding } from './module';
import { kTextPlanFileUnreadable } from './texts';
import { chooseNewFromPlan, showCheckAgainstPlan, type PlanDialogHost } from './plan_dialogs';

function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  return a.length === b.length && a.every((byte, index) => byte === b[index]);
}

export class PlanCommands {
  // Made when a plan dialog first opens; plan files opened stay for the visit.
  private book: PlanBook | undefined;
  private readonly planInput: HTMLInputElement;
  private receiveFile: ((file: File | undefined) => void) | undefined;
  private marks: { image: Uint8Array; findings: PlanFinding[] } | undefined;

  constructor(
    private readonly context: CommandContext,
    // New with this content, asking first to save as New does.
    private readonly startDocument: (content: Uint8Array) => Promise<void>,
  ) {
    this.planInput = fileInput('openPlan', '.json,application/json', 'Open Plan');
    const receive = () => {
      const file = this.planInput.files?.[0];
      this.planInput.value = '';
      this.receiveFile?.(file);
      this.receiveFile = undefined;
    };
    this.planInput.addEventListener('change', receive);
    this.planInput.addEventListener('cancel', receive);
  }

  async newFromPlan(): Promise<void> {
    await this.context.grid.commitOpenEditor();
    const choice = await chooseNewFromPlan(this.dialogHost());
    if (!choice) return;
    const content = this.plans().content(choice.plan, choice.from, choice.tone);
    if (content) await this.startDocument(content);
  }

  async checkAgainstPlan(): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    await showCheckAgainstPlan(this.dialogHost(), (plan) => {
      const image = radioDocument.image();
      const found = this.plans().check(plan, image, this.context.texts().language);
      this.marks = found ? { image, findings: found.findings } : undefined;
      grid.refreshMarks();
      return found;
    });
  }

  // The findings of the last check while the document is as it was
  // checked; once it has changed they are gone for good.
  findings(): PlanFinding[] {
    if (this.marks && !sameBytes(this.marks.image, this.context.document.image())) this.marks = undefined;
    return this.marks?.findings ?? [];
  }

  private plans(): PlanBook {
    this.book ??= new this.context.module.PlanBook();
    return this.book;
  }

  private dialogHost(): PlanDialogHost {
    const texts = this.context.texts();
    return {
      book: this.plans(),
      texts,
      tones: this.context.module.PlanBook.tones(texts.language),
      openPlanFile: () => this.openPlanFile(),
    };
  }

  // A plan file the user chooses, read into the book; a file that cannot be
  // read or is no plan is told, and nothing changes.
  private async openPlanFile(): Promise<number | undefined> {
    const file = await new Promise<File | undefined>((resolve) => {
      this.receiveFile = resolve;
      this.planInput.click();
    });
    if (!file) return undefined;
    const texts = this.context.texts();
    let text: string;
    try {
      text = await file.text();
    } catch (error) {
      await this.context.inform('critical', texts.table(kTextPlanFileUnreadable, file.name, errorText(error)), 'Error');
      return undefined;
    }
    const loaded = this.plans().load(text, file.name, texts.language);
    if ('index' in loaded) return loaded.index;
    await this.context.inform('critical', loaded.error, 'Error');
    return undefined;
  }
}
