// The virtual radio behind the shape of a Web Serial port, so that Read and
// Write run the same clone exchange without a radio. It paces both
// directions like the profile's line: an answer arrives when the request's
// last byte has crossed the line and its own last byte has come back. It
// holds the sample programming of the window's demo radio until something is
// written to it; what is written is kept across visits.
import sampleRadio from '../../src/sim/demo/demo-radio.dat';
import type { VirtualRadio, Zq614Module } from './module';
import { PreciseTimer } from './precise_timer';
import type { SerialOptions, SerialPortInfo, SerialPortLike } from './serial';

// After a hang-up the line stays dead this long, as a pulled cable would.
const kHangUpMs = 300;

// Where the radio's memory is kept between visits.
export interface RadioMemoryStore {
  virtualRadio(size: number): Uint8Array | undefined;
  setVirtualRadio(memory: Uint8Array): void;
  forgetVirtualRadio(): void;
}

// The sample's memory image, as the data file layer reads it.
function sampleMemory(module: Zq614Module): Uint8Array {
  const document = new module.Document();
  document.open(sampleRadio, 'demo-radio.dat');
  const image = document.image();
  document.delete();
  return image;
}

function sameBytes(left: Uint8Array, right: Uint8Array): boolean {
  return left.length === right.length && left.every((byte, index) => byte === right[index]);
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
  private kept: Uint8Array; // the memory as the store holds it, or the sample
  private readonly baudRate: number;
  private readonly byteMs: number; // a start bit, 8 data bits and the stop bits

  constructor(
    private readonly module: Zq614Module,
    private readonly store: RadioMemoryStore,
  ) {
    super();
    const profile = module.profile();
    this.baudRate = profile.baudRate;
    this.byteMs = ((1 + 8 + profile.stopBits) * 1000) / profile.baudRate;
    this.kept = store.virtualRadio(profile.imageSize) ?? sampleMemory(module);
    this.radio = new module.VirtualRadio(this.kept);
  }

  // Puts the sample programming back in place of what was written.
  restoreSample(): void {
    this.store.forgetVirtualRadio();
    this.kept = sampleMemory(this.module);
    this.radio.delete();
    this.radio = new this.module.VirtualRadio(this.kept);
    this.sessions = 0;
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
    if (options.baudRate !== this.baudRate) throw new DOMException(`The radio answers at ${this.baudRate} baud only.`, 'NetworkError');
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
    this.sendFreeAt = Math.max(now, this.sendFreeAt) + chunk.length * this.byteMs;
    for (const reply of this.radio.feed(chunk.slice())) {
      this.answerFreeAt = Math.max(this.sendFreeAt, this.answerFreeAt) + reply.bytes.length * this.byteMs;
      this.later(this.answerFreeAt - now, () => {
        this.arrive(reply.bytes);
        if (reply.hangUp) this.hangUp();
      });
    }
    if (this.radio.endedSessions() !== this.sessions) {
      this.sessions = this.radio.endedSessions();
      this.keepMemory();
    }
  }

  // A write that changed the memory is kept; a read leaves the store alone.
  private keepMemory(): void {
    const memory = this.radio.memory();
    if (sameBytes(memory, this.kept)) return;
    this.kept = memory;
    this.store.setVirtualRadio(memory);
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
