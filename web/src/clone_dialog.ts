// The clone dialog: reads the radio's memory or writes the image to the
// radio through a port, with a progress bar, the failure question (Retry or
// Cancel) and the completion message. The protocol and the dialog's flow run
// in the module; this dialog feeds the transfer the port's bytes and the
// expiry of its two timers, both browser timers, and carries out what the
// transfer and the flow answer.
import { askUser, bindAccessKeys, createButton, createDialog, pause } from './dialogs';
import type { CloneAction, CloneFlow, CloneStep, Transfer, Zq614Module } from './module';
import { PreciseTimer } from './precise_timer';
import { cloneLine, PortError, PortLink, type PortProblem, type SerialPortLike } from './serial';
import { kTextCancel, kTextOk, kTextPortInUse, kTextPortNoSuchDevice, kTextPortOtherFailure, kTextVerifying, type Texts } from './texts';

export type CloneDirection = 'read' | 'write';

export interface WritePreview {
  keep(radio: Uint8Array): Promise<void>;
  confirm(radio: Uint8Array): Promise<boolean>;
}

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
  // A write shown first: what happens to the radio's memory as read before
  // it (kept as the backup of what it held; its changes shown, true to
  // write them). None for a plain transfer.
  preview?: WritePreview;
  // The port to use: remembered, asked for, or the virtual radio.
  acquirePort(): Promise<SerialPortLike>;
  // The remembered port if it is there now, without asking.
  findPort(): Promise<SerialPortLike | undefined>;
  // How messages name a port, or the port that would be used.
  portName(port?: SerialPortLike): string;
}

// Retry waits for a port that went away, trying every kReopenStepMs.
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
  private readonly flow: CloneFlow;
  private readonly dialog: HTMLDialogElement;
  private readonly ok: HTMLButtonElement;
  private readonly cancel: HTMLButtonElement;
  private readonly progress: HTMLProgressElement;
  private readonly progressText: HTMLElement;
  private transfer: Transfer | undefined;
  private port: SerialPortLike | undefined;
  private link: PortLink | undefined;
  private linkLost = false;
  // Why the port could not be opened, for the message that says so.
  private portProblem: PortProblem = { kind: 'notFound' };
  // After a completed read: the radio's memory.
  private image: Uint8Array | undefined;
  // The pauses between requests, a few milliseconds each, set the pace.
  private readonly stepTimer = new PreciseTimer();
  private failureTimer: ReturnType<typeof setTimeout> | undefined;
  // While the failure question is open the radio is not listened to, so a
  // late answer cannot move the transfer on before the user has chosen.
  private listening = false;

  constructor(
    private readonly request: CloneRequest,
    private readonly resolve: (outcome: CloneOutcome) => void,
  ) {
    const { texts, direction } = request;
    this.flow = new request.module.CloneFlow(direction, request.verify, request.preview !== undefined, texts.language);
    const caption = this.flow.caption();
    const { dialog, body } = createDialog(caption, 'clone-dialog');
    this.dialog = dialog;
    dialog.id = 'frmClone';
    this.ok = createButton(texts.table(kTextOk), () => void this.carry(this.flow.okChosen()));
    this.ok.id = 'cmdOK';
    this.cancel = createButton(texts.table(kTextCancel), () => void this.carry(this.flow.closeAsked()));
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
    this.progress.max = this.flow.totalBlocks();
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
      void this.carry(this.flow.closeAsked());
    });
    bindAccessKeys(dialog);
  }

  show(): void {
    this.dialog.showModal();
    this.ok.focus();
  }

  // Carries out the flow's steps in order; a step that waits reports its
  // outcome to the flow and carries out the steps that answer it.
  private async carry(steps: CloneStep[]): Promise<void> {
    for (const step of steps) await this.carryStep(step);
  }

  private async carryStep(step: CloneStep): Promise<void> {
    const { texts } = this.request;
    switch (step.kind) {
      case 'setButtons':
        this.ok.disabled = !step.okEnabled;
        this.cancel.disabled = !step.cancelEnabled;
        break;
      case 'focus':
        (step.focus === 'ok' ? this.ok : this.cancel).focus();
        break;
      case 'openPort':
        await this.carry(await this.openPort());
        break;
      case 'showPortProblem':
        await showPortProblem(texts, this.portProblem, this.request.portName(this.port));
        break;
      case 'startTransfer':
        this.begin(step);
        break;
      case 'showProgress':
        this.progress.value = step.value;
        break;
      case 'showVerifying':
        this.progressText.hidden = false;
        break;
      case 'takeImage':
        this.image = this.transfer?.image();
        break;
      case 'keepRadioImage':
        if (this.transfer) await this.request.preview?.keep(this.transfer.image());
        break;
      case 'confirmWrite': {
        const radio = this.transfer?.image();
        const write = radio !== undefined && (await this.request.preview?.confirm(radio)) === true;
        await this.carry(this.flow.confirmAnswered(write));
        break;
      }
      case 'closePort':
        await this.link?.close();
        break;
      case 'pause':
        await pause(step.value);
        break;
      case 'askRetry': {
        const answer = await askUser({
          title: step.title,
          text: step.text,
          icon: 'critical',
          buttons: [
            { id: 'retry', caption: texts.page('retry') },
            { id: 'cancel', caption: texts.table(kTextCancel) },
          ],
          defaultButton: 'retry',
          escapeButton: 'cancel',
        });
        await this.carry(this.flow.answered(answer === 'retry'));
        break;
      }
      case 'cancelTransfer':
        if (this.transfer) this.follow(this.transfer.cancel());
        break;
      case 'reopenLostPort':
        await this.carry(await this.reopenLostPort(step.value));
        break;
      case 'showCompletion':
        await askUser({
          title: step.title,
          text: step.text,
          icon: 'information',
          buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
          defaultButton: 'ok',
          escapeButton: 'ok',
        });
        await this.carry(this.flow.completionShown());
        break;
      case 'close':
        this.finish({ completed: step.completed, image: this.image });
        break;
    }
  }

  private async openPort(): Promise<CloneStep[]> {
    try {
      this.port = await this.request.acquirePort();
      await this.openLink();
    } catch (error) {
      // Nothing was sent; the user may choose OK again or Cancel.
      this.portProblem = problemOfFailure(error);
      return this.flow.portFailed();
    }
    return this.flow.portOpened(this.request.portName(this.port), '');
  }

  private async openLink(): Promise<void> {
    if (!this.port) return;
    this.link = await PortLink.open(this.port, cloneLine(this.request.module.profile()), {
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

  // A port that went away (a pulled cable) may be back by now, or soon: it
  // is opened again once it is back, trying for up to `waitMs`.
  private async reopenLostPort(waitMs: number): Promise<CloneStep[]> {
    if (!this.linkLost) return this.flow.portOpened(this.request.portName(this.port), '');
    await this.link?.close();
    const deadline = performance.now() + waitMs;
    for (;;) {
      this.portProblem = { kind: 'notFound' };
      try {
        // A port that comes back may be a new object under the same ids.
        const port = await this.request.findPort();
        if (port) {
          this.port = port;
          await this.openLink();
          return this.flow.portOpened(this.request.portName(this.port), '');
        }
      } catch (error) {
        this.portProblem = problemOfFailure(error);
      }
      if (performance.now() + kReopenStepMs > deadline) return this.flow.portFailed();
      await pause(kReopenStepMs);
    }
  }

  private begin(step: CloneStep): void {
    this.transfer?.delete();
    this.transfer = new this.request.module.Transfer();
    this.progress.value = step.value;
    this.progressText.hidden = true;
    this.listening = true;
    performance.mark('zq614-transfer-start');
    this.follow(this.transfer.start(step.direction, this.request.image, step.verify));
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
          void this.carry(this.flow.progress(action.value));
          break;
        case 'verifying':
          void this.carry(this.flow.verifying());
          break;
        case 'completed':
          performance.mark('zq614-transfer-completed');
          this.listening = false;
          this.stopTimers();
          void this.carry(this.flow.transferCompleted());
          break;
        case 'failed':
          this.listening = false;
          this.stopTimers();
          if (this.transfer) void this.carry(this.flow.transferFailed(this.transfer));
          break;
      }
    }
  }

  private stopTimers(): void {
    this.stepTimer.stop();
    clearTimeout(this.failureTimer);
  }

  private finish(outcome: CloneOutcome): void {
    this.stopTimers();
    this.transfer?.delete();
    this.transfer = undefined;
    this.flow.delete();
    void this.link?.close();
    this.dialog.close();
    this.dialog.remove();
    this.resolve(outcome);
  }
}
