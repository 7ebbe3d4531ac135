// The serial port of a transfer: the Web Serial API's port, or an object of
// the same shape (the virtual radio, a test's fake port). A PortLink opens
// it with the clone line's settings, delivers what it receives and reports
// a port that goes away.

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

// 9600 baud, 8 data bits, no parity, 2 stop bits, no flow control.
export const kCloneLine: SerialOptions = {
  baudRate: 9600,
  dataBits: 8,
  stopBits: 2,
  parity: 'none',
  flowControl: 'none',
  bufferSize: 1024,
};

// Why a port could not be used, as the page words it.
export type PortProblem =
  | { kind: 'busy' }
  | { kind: 'denied' }
  | { kind: 'notChosen' }
  | { kind: 'failed'; detail: string };

export class PortError extends Error {
  constructor(readonly problem: PortProblem) {
    super(problem.kind);
  }
}

export function problemOf(error: unknown): PortProblem {
  const name = error instanceof DOMException || error instanceof Error ? error.name : '';
  const detail = error instanceof Error ? error.message : String(error);
  // An open port of another tab or program: the browser reports a network
  // error ("Failed to open serial port"), or an invalid state for our own.
  if (name === 'NetworkError' || name === 'InvalidStateError') return { kind: 'busy' };
  if (name === 'SecurityError' || name === 'NotAllowedError') return { kind: 'denied' };
  if (name === 'NotFoundError' || name === 'AbortError') return { kind: 'notChosen' };
  return { kind: 'failed', detail };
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
  private readonly onDisconnect = () => this.fail('the port was disconnected');

  private constructor(
    private readonly port: SerialPortLike,
    private readonly handlers: LinkHandlers,
  ) {}

  // Opens the port; a port that cannot be opened throws a PortError.
  static async open(port: SerialPortLike, handlers: LinkHandlers): Promise<PortLink> {
    try {
      await port.open(kCloneLine);
    } catch (error) {
      throw new PortError(problemOf(error));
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

  // Reads until the port closes. A framing or parity error ends one stream
  // and the port offers the next; a port without one has gone away.
  private async readLoop(): Promise<void> {
    while (!this.closing && this.port.readable) {
      this.reader = this.port.readable.getReader();
      try {
        for (;;) {
          const { value, done } = await this.reader.read();
          if (done) {
            this.fail('the port was closed');
            return;
          }
          if (value && value.length && !this.closing) this.handlers.data(value);
        }
      } catch (error) {
        if (!this.port.readable) {
          this.fail(error instanceof Error ? error.message : String(error));
          return;
        }
      } finally {
        this.reader.releaseLock();
      }
    }
    this.fail('the port was closed');
  }
}
