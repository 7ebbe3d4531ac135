// The virtual radio behind the shape of a Web Serial port, so that Read and
// Write run the same clone exchange without a radio. It paces both
// directions like a 9600-baud line with 11-bit bytes: an answer arrives when
// the request's last byte has crossed the line and its own last byte has come
// back. Its memory keeps what is written to it, also
// across visits.
import type { VirtualRadio, Zq614Module } from './module';
import { PreciseTimer } from './precise_timer';
import type { SerialOptions, SerialPortInfo, SerialPortLike } from './serial';

export const kByteMs = (11 * 1000) / 9600;
// After a hang-up the line stays dead this long, as a pulled cable would.
const kHangUpMs = 300;
const kMemoryKey = 'zq614.virtualRadio';

function loadMemory(module: Zq614Module): Uint8Array {
  const stored = localStorage.getItem(kMemoryKey);
  if (stored) {
    const bytes = Uint8Array.from(atob(stored), (c) => c.charCodeAt(0));
    if (bytes.length === module.profile().imageSize) return bytes;
  }
  const document = new module.Document();
  const image = document.image();
  document.delete();
  return image;
}

function storeMemory(memory: Uint8Array): void {
  let text = '';
  memory.forEach((byte) => (text += String.fromCharCode(byte)));
  try {
    localStorage.setItem(kMemoryKey, btoa(text));
  } catch {
    // Without storage the radio forgets at the next visit, as a new one would.
  }
}

export class VirtualSerialPort extends EventTarget implements SerialPortLike {
  writable: WritableStream<Uint8Array> | null = null;
  private opened = false;
  private stream: ReadableStream<Uint8Array> | null = null;
  private radio: VirtualRadio;
  private controller: ReadableStreamDefaultController<Uint8Array> | undefined;
  private sendFreeAt = 0; // when the line towards the radio is free
  private answerFreeAt = 0; // when the line back is free
  private timers = new Set<PreciseTimer>();
  private deadUntil = 0;
  private sessions = 0;

  constructor(
    module: Zq614Module,
    memory?: Uint8Array,
    private readonly keepMemory = memory === undefined,
  ) {
    super();
    this.radio = new module.VirtualRadio(memory ?? loadMemory(module));
  }

  // Faults for the next transfers ("no-handshake", "bad-block:3", ...).
  setFaults(faults: string[]): string {
    return this.radio.setFaults(faults);
  }

  memory(): Uint8Array {
    return this.radio.memory();
  }

  getInfo(): SerialPortInfo {
    return {};
  }

  // As a serial port's: a stream that was cancelled is followed by a new
  // one, and what the old one had queued is gone.
  get readable(): ReadableStream<Uint8Array> | null {
    return this.opened ? this.readStream() : null;
  }

  private readStream(): ReadableStream<Uint8Array> {
    if (!this.stream) {
      const stream: ReadableStream<Uint8Array> = new ReadableStream<Uint8Array>({
        start: (controller) => {
          this.controller = controller;
        },
        cancel: () => {
          if (this.stream !== stream) return;
          this.stream = null;
          this.controller = undefined;
        },
      });
      this.stream = stream;
    }
    return this.stream;
  }

  // Bytes that arrive while no stream is read wait in the next one.
  private arrive(bytes: Uint8Array): void {
    if (!this.opened || !bytes.length) return;
    this.readStream();
    this.controller?.enqueue(bytes);
  }

  async open(options: SerialOptions): Promise<void> {
    if (this.opened) throw new DOMException('The port is already open.', 'InvalidStateError');
    if (performance.now() < this.deadUntil) throw new DOMException('The device has been lost.', 'NotFoundError');
    if (options.baudRate !== 9600) throw new DOMException('The radio answers at 9600 baud only.', 'NetworkError');
    this.opened = true;
    this.writable = new WritableStream<Uint8Array>({
      write: (chunk) => this.send(chunk),
    });
  }

  async close(): Promise<void> {
    this.stopTimers();
    try {
      this.controller?.close();
    } catch {
      // Already ended by a hang-up.
    }
    this.controller = undefined;
    this.stream = null;
    this.opened = false;
    this.writable = null;
  }

  // The radio's answers are known as soon as the request is: each arrives
  // when the request has crossed the line and the answer has come back. One
  // timer per answer, set when the request is sent, keeps the browser's
  // timer clamping out of the pace.
  private send(chunk: Uint8Array): void {
    if (!this.opened) throw new DOMException('The device has been lost.', 'NetworkError');
    const now = performance.now();
    this.sendFreeAt = Math.max(now, this.sendFreeAt) + chunk.length * kByteMs;
    for (const reply of this.radio.feed(chunk.slice())) {
      this.answerFreeAt = Math.max(this.sendFreeAt, this.answerFreeAt) + reply.bytes.length * kByteMs;
      this.later(this.answerFreeAt - now, () => {
        this.arrive(reply.bytes);
        if (reply.hangUp) this.hangUp();
      });
    }
    if (this.keepMemory && this.radio.endedSessions() !== this.sessions) {
      this.sessions = this.radio.endedSessions();
      storeMemory(this.radio.memory());
    }
  }

  private hangUp(): void {
    this.stopTimers();
    this.deadUntil = performance.now() + kHangUpMs;
    const controller = this.controller;
    this.controller = undefined;
    this.stream = null;
    this.opened = false;
    this.writable = null;
    controller?.error(new DOMException('The device has been lost.', 'NetworkError'));
    this.dispatchEvent(new Event('disconnect'));
  }

  private later(ms: number, action: () => void): void {
    const timer = new PreciseTimer();
    this.timers.add(timer);
    timer.start(Math.max(0, ms), () => {
      this.timers.delete(timer);
      action();
    });
  }

  private stopTimers(): void {
    this.timers.forEach((timer) => timer.stop());
    this.timers.clear();
  }
}
