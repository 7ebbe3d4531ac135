// The clone dialog: reads the radio's memory or writes the image to the
// radio through a port, with a progress bar, the failure question (Retry or
// Cancel) and the completion message. The protocol and the dialog's flow run
// in the module; the transfer runs over the port through a TransferDriver,
// and this dialog carries out what the flow answers.
import { askUser, bindAccessKeys, createButton, createDialog, pause } from './dialogs';
import type { CloneFlow, CloneStep, Zq614Module } from './module';
import { problemOfFailure, showPortProblem } from './port_problems';
import type { PortProblem, SerialPortLike } from './serial';
import { kTextCancel, kTextOk, kTextVerifying, type Texts } from './texts';
import { TransferDriver } from './transfer_driver';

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
  // The chip of the port's USB adapter ("WCH CH340"), "" where unknown.
  portChip(port: SerialPortLike): string;
}

// Retry waits for a port that went away, trying every kReopenStepMs.
const kReopenStepMs = 100;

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
  private readonly driver: TransferDriver;
  private port: SerialPortLike | undefined;
  // Why the port could not be opened, for the message that says so.
  private portProblem: PortProblem = { kind: 'notFound' };
  // After a completed read: the radio's memory.
  private image: Uint8Array | undefined;

  constructor(
    private readonly request: CloneRequest,
    private readonly resolve: (outcome: CloneOutcome) => void,
  ) {
    const { texts, direction } = request;
    this.flow = new request.module.CloneFlow(direction, request.verify, request.preview !== undefined, texts.language);
    this.driver = new TransferDriver(request.module, {
      progress: (blocks) => void this.carry(this.flow.progress(blocks)),
      verifying: () => void this.carry(this.flow.verifying()),
      completed: () => void this.carry(this.flow.transferCompleted()),
      failed: (transfer) => void this.carry(this.flow.transferFailed(transfer)),
    });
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
        this.image = this.driver.image();
        break;
      case 'keepRadioImage': {
        const radio = this.driver.image();
        if (radio) await this.request.preview?.keep(radio);
        break;
      }
      case 'confirmWrite': {
        const radio = this.driver.image();
        const write = radio !== undefined && (await this.request.preview?.confirm(radio)) === true;
        await this.carry(this.flow.confirmAnswered(write));
        break;
      }
      case 'closePort':
        await this.driver.closePort();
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
        this.driver.cancel();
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
      await this.driver.open(this.port);
    } catch (error) {
      // Nothing was sent; the user may choose OK again or Cancel.
      this.portProblem = problemOfFailure(error);
      return this.flow.portFailed();
    }
    return this.portOpened(this.port);
  }

  // The flow told where the transfer runs: the port as messages name it and
  // its adapter's chip.
  private portOpened(port: SerialPortLike): CloneStep[] {
    return this.flow.portOpened(this.request.portName(port), this.request.portChip(port));
  }

  // A port that went away (a pulled cable) may be back by now, or soon: it
  // is opened again once it is back, trying for up to `waitMs`.
  private async reopenLostPort(waitMs: number): Promise<CloneStep[]> {
    if (this.port && !this.driver.portLost()) return this.portOpened(this.port);
    await this.driver.closePort();
    const deadline = performance.now() + waitMs;
    for (;;) {
      this.portProblem = { kind: 'notFound' };
      try {
        // A port that comes back may be a new object under the same ids.
        const port = await this.request.findPort();
        if (port) {
          this.port = port;
          await this.driver.open(port);
          return this.portOpened(port);
        }
      } catch (error) {
        this.portProblem = problemOfFailure(error);
      }
      if (performance.now() + kReopenStepMs > deadline) return this.flow.portFailed();
      await pause(kReopenStepMs);
    }
  }

  private begin(step: CloneStep): void {
    this.progress.value = step.value;
    this.progressText.hidden = true;
    this.driver.start(step.direction, this.request.image, step.verify);
  }

  private finish(outcome: CloneOutcome): void {
    void this.driver.finish();
    this.flow.delete();
    this.dialog.close();
    this.dialog.remove();
    this.resolve(outcome);
  }
}
