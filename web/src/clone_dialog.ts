// The clone dialog: reads the radio's memory or writes the image to the
// radio through a port, with a progress bar, the failure question (Retry or
// Cancel) and the completion message. The protocol runs in the module; this
// dialog feeds it the port's bytes and the expiry of its two timers, both
// browser timers, and carries out what it answers.
import { askUser, bindAccessKeys, createButton, createDialog, pause } from './dialogs';
import type { CloneAction, Transfer, Zq614Module } from './module';
import { PreciseTimer } from './precise_timer';
import { PortError, PortLink, type PortProblem, type SerialPortLike } from './serial';
import {
  kTextCancel,
  kTextCheckConnections,
  kTextError,
  kTextOk,
  kTextPortInUse,
  kTextPortNoSuchDevice,
  kTextPortOtherFailure,
  kTextReadCaption,
  kTextReadingCompleted,
  kTextVerifying,
  kTextWriteCaption,
  kTextWritingCompleted,
  type Texts,
} from './texts';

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
  // After a completed write the radio is read back, after a read read again.
  verify: boolean;
  // The port to use: remembered, asked for, or the virtual radio.
  acquirePort(): Promise<SerialPortLike>;
  // The remembered port if it is there now, without asking.
  findPort(): Promise<SerialPortLike | undefined>;
  // How messages name a port, or the port that would be used.
  portName(port?: SerialPortLike): string;
}

const kQuestionPauseMs = 100; // failure -> question
const kCompletionPauseMs = 20; // port closed -> completion message
const kCancelSettleMs = 30; // end byte after Cancel -> dialog closed
// A port that went away (a USB adapter that dropped out) usually comes back
// within a moment; Retry waits this long for it, trying every kReopenStepMs.
const kPortReturnMs = 5000;
const kReopenStepMs = 100;

// "port NAME: what failed — what to do", from the text table where the
// window has the text.
export function portProblemText(texts: Texts, problem: PortProblem, port: string): string {
  switch (problem.kind) {
    case 'notChosen':
      return texts.page('portNotChosen');
    case 'blocked':
      return texts.page('portBlocked', port);
    case 'notFound':
      return texts.table(kTextPortNoSuchDevice, port);
    case 'inUse':
      return texts.table(kTextPortInUse, port);
    case 'other':
      return texts.table(kTextPortOtherFailure, port, problem.detail);
  }
}

export function showPortProblem(texts: Texts, problem: PortProblem, port: string): Promise<string> {
  return askUser({
    title: texts.modelName(),
    text: portProblemText(texts, problem, port),
    icon: 'critical',
    buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
    defaultButton: 'ok',
    escapeButton: 'ok',
  });
}

function problemOfFailure(error: unknown): PortProblem {
  return error instanceof PortError ? error.problem : { kind: 'other', detail: String(error) };
}

export function runClone(request: CloneRequest): Promise<CloneOutcome> {
  return new Promise((resolve) => new CloneDialog(request, resolve).show());
}

class CloneDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly ok: HTMLButtonElement;
  private readonly cancel: HTMLButtonElement;
  private readonly progress: HTMLProgressElement;
  private readonly progressText: HTMLElement;
  private transfer: Transfer | undefined;
  private port: SerialPortLike | undefined;
  private link: PortLink | undefined;
  private linkLost = false;
  // The pauses between requests, a few milliseconds each, set the pace.
  private readonly stepTimer = new PreciseTimer();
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
    const caption = texts.table(direction === 'read' ? kTextReadCaption : kTextWriteCaption);
    const { dialog, body } = createDialog(caption, 'clone-dialog');
    this.dialog = dialog;
    dialog.id = 'frmClone';
    this.ok = createButton(texts.table(kTextOk), () => void this.start());
    this.ok.id = 'cmdOK';
    this.cancel = createButton(texts.table(kTextCancel), () => this.finish({ completed: false }));
    this.cancel.id = 'cmdCancel';
    const buttons = document.createElement('div');
    buttons.className = 'dialog-buttons';
    buttons.append(this.ok, this.cancel);
    // A verified transfer runs the bar through both passes, the second
    // with "Verifying..." on it.
    const strip = document.createElement('div');
    strip.id = 'Picture2';
    this.progress = document.createElement('progress');
    this.progress.id = 'PrgValue';
    this.progress.max = request.module.profile().blockCount;
    this.progress.value = 0;
    this.progress.setAttribute('aria-label', caption);
    this.progressText = document.createElement('span');
    this.progressText.id = 'PrgText';
    this.progressText.textContent = texts.table(kTextVerifying);
    this.progressText.hidden = true;
    strip.append(this.progress, this.progressText);
    body.append(buttons, strip);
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
      await showPortProblem(this.request.texts, problemOfFailure(error), this.request.portName(this.port));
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
      lost: () => {
        this.linkLost = true;
        if (this.listening && this.transfer) this.follow(this.transfer.portError());
      },
    });
    this.linkLost = false;
  }

  // Opens the port again once it is back, trying for up to kPortReturnMs;
  // the problem of the last try when it does not come back.
  private async reopenLink(): Promise<PortProblem | undefined> {
    await this.link?.close();
    const deadline = performance.now() + kPortReturnMs;
    for (;;) {
      let problem: PortProblem = { kind: 'notFound' };
      try {
        // A port that comes back may be a new object under the same ids.
        const port = await this.request.findPort();
        if (port) {
          this.port = port;
          await this.openLink();
          return undefined;
        }
      } catch (error) {
        problem = problemOfFailure(error);
      }
      if (performance.now() + kReopenStepMs > deadline) return problem;
      await pause(kReopenStepMs);
    }
  }

  private begin(): void {
    this.transfer?.delete();
    this.transfer = new this.request.module.Transfer();
    this.progress.value = 0;
    this.progressText.hidden = true;
    this.listening = true;
    performance.mark('zq614-transfer-start');
    const actions = this.transfer.start(this.request.direction, this.request.image, this.request.verify);
    this.progress.max = this.transfer.totalBlocks();
    this.follow(actions);
  }

  private follow(actions: CloneAction[]): void {
    for (const action of actions) {
      switch (action.kind) {
        case 'discardInput':
          void this.link?.discardInput();
          break;
        case 'send':
          void this.link?.write(action.bytes ?? new Uint8Array());
          break;
        case 'armStep':
          this.stepTimer.start(action.value, () => this.transfer && this.follow(this.transfer.stepTimer()));
          break;
        case 'stopStep':
          this.stepTimer.stop();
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
        case 'verifying':
          this.progressText.hidden = false;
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
    this.stepTimer.stop();
    clearTimeout(this.failureTimer);
  }

  private async completed(): Promise<void> {
    this.stopTimers();
    const image = this.request.direction === 'read' ? this.transfer?.image() : undefined;
    await this.link?.close();
    await pause(kCompletionPauseMs);
    const { texts } = this.request;
    await askUser({
      title: texts.modelName(),
      text: texts.table(this.request.direction === 'read' ? kTextReadingCompleted : kTextWritingCompleted),
      icon: 'information',
      buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
      defaultButton: 'ok',
      escapeButton: 'ok',
    });
    this.finish({ completed: true, image });
  }

  private async failed(): Promise<void> {
    this.stopTimers();
    await pause(kQuestionPauseMs);
    const { texts } = this.request;
    // A verification that found different bytes names the first address.
    const difference = this.transfer?.difference(texts.language) ?? '';
    const answer = await askUser({
      title: texts.table(kTextError),
      text: difference || texts.table(kTextCheckConnections),
      icon: 'critical',
      buttons: [
        { id: 'retry', caption: texts.page('retry') },
        { id: 'cancel', caption: texts.table(kTextCancel) },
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
    // A port that went away (a pulled cable) may be back by now, or soon.
    const problem = this.linkLost ? await this.reopenLink() : undefined;
    if (problem) {
      await showPortProblem(texts, problem, this.request.portName(this.port));
      // The transfer is over without completing: the dialog may be closed.
      this.finished = true;
      this.cancel.disabled = false;
      this.cancel.focus();
      return;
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
