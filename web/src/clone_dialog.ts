// The clone dialog: reads the radio's memory or writes the image to the
// radio through a port, with a progress bar, the failure question (Retry or
// Cancel) and the completion message. The protocol runs in the module; this
// dialog feeds it the port's bytes and the expiry of its two timers, both
// browser timers, and carries out what it answers.
import { askUser, bindAccessKeys, createButton, createDialog, pause } from './dialogs';
import type { CloneAction, Transfer, Zq614Module } from './module';
import { PortError, PortLink, type PortProblem, type SerialPortLike } from './serial';
import { TextId, type Texts } from './texts';

export type CloneDirection = 'read' | 'write';

export interface CloneOutcome {
  completed: boolean;
  image?: Uint8Array; // after a completed read: the radio's memory
}

export interface CloneRequest {
  module: Zq614Module;
  texts: Texts;
  direction: CloneDirection;
  image: Uint8Array;
  // The port to use: remembered, asked for, or the virtual radio.
  acquirePort(): Promise<SerialPortLike>;
}

const kQuestionPauseMs = 100; // failure -> question
const kCompletionPauseMs = 20; // port closed -> completion message
const kCancelSettleMs = 30; // end byte after Cancel -> dialog closed

// The message that says what to check about a port that cannot be used.
export function portProblemText(texts: Texts, problem: PortProblem): string {
  switch (problem.kind) {
    case 'busy':
      return texts.page('portBusy');
    case 'denied':
      return texts.page('portDenied');
    case 'notChosen':
      return texts.page('portNotChosen');
    case 'failed':
      return texts.page('portFailed', problem.detail);
  }
}

export function showPortProblem(texts: Texts, problem: PortProblem): Promise<string> {
  return askUser({
    title: 'ZQ-614',
    text: portProblemText(texts, problem),
    icon: 'critical',
    buttons: [{ id: 'ok', caption: texts.table(TextId.ok) }],
    defaultButton: 'ok',
    escapeButton: 'ok',
  });
}

export function runClone(request: CloneRequest): Promise<CloneOutcome> {
  return new Promise((resolve) => new CloneDialog(request, resolve).show());
}

class CloneDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly ok: HTMLButtonElement;
  private readonly cancel: HTMLButtonElement;
  private readonly progress: HTMLProgressElement;
  private transfer: Transfer | undefined;
  private port: SerialPortLike | undefined;
  private link: PortLink | undefined;
  private linkLost = false;
  private stepTimer: ReturnType<typeof setTimeout> | undefined;
  private failureTimer: ReturnType<typeof setTimeout> | undefined;
  private running = false;
  private finished = false;
  // While the failure question is open the radio is not listened to, so a
  // late answer cannot move the transfer on before the user has chosen.
  private listening = false;

  constructor(
    private readonly request: CloneRequest,
    private readonly resolve: (outcome: CloneOutcome) => void,
  ) {
    const { texts, direction } = request;
    const caption = texts.table(direction === 'read' ? TextId.readCaption : TextId.writeCaption);
    const { dialog, body } = createDialog(caption, 'clone-dialog');
    this.dialog = dialog;
    dialog.id = 'frmClone';
    this.ok = createButton(texts.table(TextId.ok), () => void this.start());
    this.ok.id = 'cmdOK';
    this.cancel = createButton(texts.table(TextId.cancel), () => this.finish({ completed: false }));
    this.cancel.id = 'cmdCancel';
    const buttons = document.createElement('div');
    buttons.className = 'dialog-buttons';
    buttons.append(this.ok, this.cancel);
    this.progress = document.createElement('progress');
    this.progress.id = 'PrgValue';
    this.progress.max = request.module.profile().blockCount;
    this.progress.value = 0;
    this.progress.setAttribute('aria-label', caption);
    body.append(buttons, this.progress);
    // Closing is refused while a transfer runs.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      if (!this.running || this.finished) this.finish({ completed: false });
    });
    bindAccessKeys(dialog);
  }

  show(): void {
    this.dialog.showModal();
    this.ok.focus();
  }

  private async start(): Promise<void> {
    this.ok.disabled = true;
    this.cancel.disabled = true;
    try {
      this.port = await this.request.acquirePort();
      await this.openLink();
    } catch (error) {
      // Nothing was sent; the user may choose OK again or Cancel.
      this.ok.disabled = false;
      this.cancel.disabled = false;
      await showPortProblem(this.request.texts, error instanceof PortError ? error.problem : { kind: 'failed', detail: String(error) });
      this.ok.focus();
      return;
    }
    this.running = true;
    this.begin();
  }

  private async openLink(): Promise<void> {
    if (!this.port) return;
    this.link = await PortLink.open(this.port, {
      data: (bytes) => {
        if (this.listening && this.transfer) this.follow(this.transfer.received(bytes));
      },
      lost: (description) => {
        this.linkLost = true;
        if (this.listening && this.transfer) this.follow(this.transfer.portError(description));
      },
    });
    this.linkLost = false;
  }

  private begin(): void {
    this.transfer?.delete();
    this.transfer = new this.request.module.Transfer();
    this.progress.value = 0;
    this.listening = true;
    performance.mark('zq614-transfer-start');
    this.follow(this.transfer.start(this.request.direction, this.request.image));
  }

  private follow(actions: CloneAction[]): void {
    for (const action of actions) {
      switch (action.kind) {
        case 'send':
          void this.link?.write(action.bytes ?? new Uint8Array());
          break;
        case 'armStep':
          clearTimeout(this.stepTimer);
          this.stepTimer = setTimeout(() => this.transfer && this.follow(this.transfer.stepTimer()), action.value);
          break;
        case 'stopStep':
          clearTimeout(this.stepTimer);
          break;
        case 'armFailure':
          clearTimeout(this.failureTimer);
          this.failureTimer = setTimeout(
            () => this.transfer && this.follow(this.transfer.failureTimer()),
            action.value,
          );
          break;
        case 'stopFailure':
          clearTimeout(this.failureTimer);
          break;
        case 'progress':
          this.progress.value = Math.min(action.value, this.progress.max);
          break;
        case 'completed':
          performance.mark('zq614-transfer-completed');
          this.listening = false;
          void this.completed();
          break;
        case 'failed':
          this.listening = false;
          void this.failed();
          break;
      }
    }
  }

  private stopTimers(): void {
    clearTimeout(this.stepTimer);
    clearTimeout(this.failureTimer);
  }

  private async completed(): Promise<void> {
    this.stopTimers();
    const image = this.request.direction === 'read' ? this.transfer?.image() : undefined;
    await this.link?.close();
    await pause(kCompletionPauseMs);
    const { texts } = this.request;
    await askUser({
      title: 'ZQ-614',
      text: texts.page(this.request.direction === 'read' ? 'readingCompleted' : 'writingCompleted'),
      icon: 'information',
      buttons: [{ id: 'ok', caption: texts.table(TextId.ok) }],
      defaultButton: 'ok',
      escapeButton: 'ok',
    });
    this.finish({ completed: true, image });
  }

  private async failed(): Promise<void> {
    this.stopTimers();
    await pause(kQuestionPauseMs);
    const { texts } = this.request;
    const answer = await askUser({
      title: texts.page('errorTitle'),
      text: texts.page('checkConnections'),
      icon: 'critical',
      buttons: [
        { id: 'retry', caption: texts.page('retry') },
        { id: 'cancel', caption: texts.table(TextId.cancel) },
      ],
      defaultButton: 'retry',
      escapeButton: 'cancel',
    });
    if (answer === 'cancel') {
      if (this.transfer) this.follow(this.transfer.cancel());
      await pause(kCancelSettleMs);
      this.finish({ completed: false });
      return;
    }
    // A port that went away (a pulled cable) may be back by now.
    if (this.linkLost) {
      await this.link?.close();
      try {
        await this.openLink();
      } catch (error) {
        await showPortProblem(texts, error instanceof PortError ? error.problem : { kind: 'failed', detail: String(error) });
        // The transfer is over without completing: the dialog may be closed.
        this.finished = true;
        this.cancel.disabled = false;
        this.cancel.focus();
        return;
      }
    }
    this.begin();
  }

  private finish(outcome: CloneOutcome): void {
    this.finished = true;
    this.stopTimers();
    this.transfer?.delete();
    this.transfer = undefined;
    void this.link?.close();
    this.dialog.close();
    this.dialog.remove();
    this.resolve(outcome);
  }
}
