// The serial port of a transfer: the Web Serial API's port, or an object of
// the same shape (the virtual radio, a test's fake port). A PortLink opens
// it with the clone line's settings, delivers what it receives and reports
// a port that goes away.
import type { Profile } from './module';

export interface SerialPortInfo {
  usbVendorId?: number;
  usbProductId?: number;
}

export interface SerialOptions {
  baudRate: number;
  dataBits?: number;
  stopBits?: number;
  parity?: 'none' | 'even' | 'odd';
  bufferSize?: number;
  flowControl?: 'none' | 'hardware';
}

export interface SerialPortLike extends EventTarget {
  readonly readable: ReadableStream<Uint8Array> | null;
  readonly writable: WritableStream<Uint8Array> | null;
  open(options: SerialOptions): Promise<void>;
  close(): Promise<void>;
  getInfo(): SerialPortInfo;
}

export interface SerialLike extends EventTarget {
  requestPort(options?: object): Promise<SerialPortLike>;
  getPorts(): Promise<SerialPortLike[]>;
}

export function webSerial(): SerialLike | undefined {
  return (navigator as Navigator & { serial?: SerialLike }).serial;
}

// The clone exchange's line as the profile gives it: 8 data bits, no
// parity, no flow control.
export function cloneLine(profile: Profile): SerialOptions {
  return {
    baudRate: profile.baudRate,
    dataBits: 8,
    stopBits: profile.stopBits,
    parity: 'none',
    flowControl: 'none',
    bufferSize: 1024,
  };
}

// Why a port cannot be used: what failed, and the system's words where
// nothing more specific fits. The page words it, naming the port.
export type PortProblem =
  | { kind: 'notChosen' } // the browser's list was closed without a port
  | { kind: 'blocked' } // the browser does not let the page use serial ports
  | { kind: 'notFound' } // the device is gone
  | { kind: 'inUse' } // held by another program or tab
  | { kind: 'other'; detail: string };

export class PortError extends Error {
  constructor(readonly problem: PortProblem) {
    super(problem.kind);
  }
}

// Choosing a port (requestPort, getPorts) or opening the one chosen.
export type PortStep = 'choose' | 'open';

export function problemOf(error: unknown, step: PortStep): PortProblem {
  const name = error instanceof DOMException || error instanceof Error ? error.name : '';
  const detail = error instanceof Error ? error.message : String(error);
  // The browser reports a port that another program or tab holds as a
  // network error ("Failed to open serial port"), one this page holds as an
  // invalid state.
  if (name === 'NetworkError' || name === 'InvalidStateError') return { kind: 'inUse' };
  if (name === 'SecurityError' || name === 'NotAllowedError') return { kind: 'blocked' };
  if (name === 'NotFoundError' || name === 'AbortError') return step === 'choose' ? { kind: 'notChosen' } : { kind: 'notFound' };
  return { kind: 'other', detail };
}

export interface LinkHandlers {
  data(bytes: Uint8Array): void;
  // The port went away or failed while open.
  lost(description: string): void;
}

export class PortLink {
  private reader: ReadableStreamDefaultReader<Uint8Array> | undefined;
  private writer: WritableStreamDefaultWriter<Uint8Array> | undefined;
  private closing = false;
  private writes: Promise<void> = Promise.resolve();
  // From a discard until the port's buffers are flushed, nothing received
  // is delivered; `discarding` is the cancel of the reader that flushes them.
  private dropping = false;
  private discarding: Promise<void> | undefined;
  private readonly onDisconnect = () => this.fail('the port was disconnected');

  private constructor(
    private readonly port: SerialPortLike,
    private readonly handlers: LinkHandlers,
  ) {}

  // Opens the port with `line`; a port that cannot be opened throws a
  // PortError.
  static async open(port: SerialPortLike, line: SerialOptions, handlers: LinkHandlers): Promise<PortLink> {
    try {
      await port.open(line);
    } catch (error) {
      throw new PortError(problemOf(error, 'open'));
    }
    const link = new PortLink(port, handlers);
    port.addEventListener('disconnect', link.onDisconnect);
    link.writer = port.writable?.getWriter();
    void link.readLoop();
    return link;
  }

  // Writes go out in order; a failed write reports the port as lost.
  write(bytes: Uint8Array): Promise<void> {
    this.writes = this.writes.then(async () => {
      if (this.closing || !this.writer) return;
      try {
        await this.writer.write(bytes);
      } catch (error) {
        this.fail(error instanceof Error ? error.message : String(error));
      }
    });
    return this.writes;
  }

  // Drops whatever has been received and not yet delivered: chunks the
  // reader holds at once, and by cancelling the stream what it has queued
  // and what the port's buffers hold (the browser flushes them). Writes
  // after it wait until it is done, so that no answer to them is dropped.
  discardInput(): Promise<void> {
    this.dropping = true;
    this.writes = this.writes.then(async () => {
      const reader = this.reader;
      if (reader && !this.closing) {
        this.discarding = reader.cancel().catch(() => undefined);
        await this.discarding;
      }
      this.dropping = false;
    });
    return this.writes;
  }

  async close(): Promise<void> {
    if (this.closing) return;
    this.closing = true;
    this.port.removeEventListener('disconnect', this.onDisconnect);
    await this.writes;
    try {
      await this.reader?.cancel();
    } catch {
      // A port that went away has nothing left to cancel.
    }
    try {
      this.writer?.releaseLock();
      await this.port.close();
    } catch {
      // Closing a port that is gone fails; it is closed all the same.
    }
  }

  get open(): boolean {
    return !this.closing;
  }

  private fail(description: string): void {
    if (this.closing) return;
    this.handlers.lost(description);
  }

  // Reads until the port closes. A discard, or a framing or parity error,
  // ends one stream and the port offers the next; a port without one has
  // gone away.
  private async readLoop(): Promise<void> {
    while (!this.closing && this.port.readable) {
      const reader = this.port.readable.getReader();
      this.reader = reader;
      let ended = false;
      try {
        for (;;) {
          const { value, done } = await reader.read();
          if (done) break;
          if (value && value.length && !this.closing && !this.dropping) this.handlers.data(value);
        }
        ended = true;
      } catch (error) {
        if (!this.port.readable) {
          this.fail(error instanceof Error ? error.message : String(error));
          return;
        }
      } finally {
        this.reader = undefined;
        reader.releaseLock();
      }
      if (ended && !this.discarding) break;
      // The stream after a discard is there once its flush is done.
      await this.discarding;
      this.discarding = undefined;
    }
    this.fail('the port was closed');
  }
}
