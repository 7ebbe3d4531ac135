// One clone transfer of the module driven over a port: what the port
// receives goes to the transfer, its step and failure timers are the
// browser's, and what it answers is sent, discarded or told to `events`.
// The clone dialog and the port test drive their transfers with it.
import type { CloneAction, Transfer, Zq614Module } from './module';
import { PreciseTimer } from './precise_timer';
import { cloneLine, PortLink, type SerialPortLike } from './serial';

export interface TransferEvents {
  progress(blocks: number): void;
  verifying(): void;
  completed(transfer: Transfer): void;
  failed(transfer: Transfer): void;
}

export class TransferDriver {
  private transfer: Transfer | undefined;
  private link: PortLink | undefined;
  private lost = false;
  // The pauses between requests, a few milliseconds each, set the pace.
  private readonly stepTimer = new PreciseTimer();
  private failureTimer: ReturnType<typeof setTimeout> | undefined;
  // Once a transfer has ended the radio is not listened to, so that a late
  // answer cannot move it on (while the failure question is open, say).
  private listening = false;

  constructor(
    // The page's module, or Program Many Radios' own.
    private readonly module: Pick<Zq614Module, 'Transfer' | 'profile'>,
    private readonly events: TransferEvents,
  ) {}

  // Opens `port` with the clone line; one that cannot be opened throws a
  // PortError.
  async open(port: SerialPortLike): Promise<void> {
    this.link = await PortLink.open(port, cloneLine(this.module.profile()), {
      data: (bytes) => {
        if (this.listening && this.transfer) this.follow(this.transfer.received(bytes));
      },
      lost: () => {
        this.lost = true;
        if (this.listening && this.transfer) this.follow(this.transfer.portError());
      },
    });
    this.lost = false;
  }

  // Whether the port went away after it was opened.
  portLost(): boolean {
    return this.lost;
  }

  async closePort(): Promise<void> {
    await this.link?.close();
  }

  // A new transfer in place of the one before.
  start(direction: 'read' | 'write', image: Uint8Array, verify: boolean): void {
    this.transfer?.delete();
    this.transfer = new this.module.Transfer();
    this.listening = true;
    performance.mark('zq614-transfer-start');
    this.follow(this.transfer.start(direction, image, verify));
  }

  // Ends the transfer, telling the radio so where it is due.
  cancel(): void {
    if (this.transfer) this.follow(this.transfer.cancel());
  }

  // The transfer's image: after a completed read, the radio's memory.
  image(): Uint8Array | undefined {
    return this.transfer?.image();
  }

  // Stops the timers, lets the transfer go and closes the port.
  async finish(): Promise<void> {
    this.listening = false;
    this.stopTimers();
    this.transfer?.delete();
    this.transfer = undefined;
    await this.link?.close();
  }

  private follow(actions: CloneAction[]): void {
    const transfer = this.transfer;
    if (!transfer) return;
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
          this.failureTimer = setTimeout(() => this.transfer && this.follow(this.transfer.failureTimer()), action.value);
          break;
        case 'stopFailure':
          clearTimeout(this.failureTimer);
          break;
        case 'progress':
          this.events.progress(action.value);
          break;
        case 'verifying':
          this.events.verifying();
          break;
        case 'completed':
          performance.mark('zq614-transfer-completed');
          this.listening = false;
          this.stopTimers();
          this.events.completed(transfer);
          break;
        case 'failed':
          this.listening = false;
          this.stopTimers();
          this.events.failed(transfer);
          break;
      }
    }
  }

  private stopTimers(): void {
    this.stepTimer.stop();
    clearTimeout(this.failureTimer);
  }
}
