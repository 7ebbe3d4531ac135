// The page's port link under node: what it delivers, and what a discard
// drops.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { importPageSource } from './page_source.mjs';

let PortLink;

before(async () => {
  ({ PortLink } = await importPageSource('serial.ts'));
});

// A port as the browser gives it: what arrives waits in the port's buffer
// until it is moved into the stream being read, a moment later; cancelling
// that stream flushes the buffer, and a new stream follows. `answer` gives
// the bytes that arrive for each write.
class TestPort extends EventTarget {
  constructor(answer) {
    super();
    this.answer = answer;
    this.opened = false;
    this.stream = null;
    this.controller = undefined;
    this.buffer = [];
    this.written = [];
  }

  get readable() {
    if (!this.opened) return null;
    this.stream ??= new ReadableStream({
      start: (controller) => (this.controller = controller),
      cancel: () => {
        this.stream = null;
        this.controller = undefined;
        this.buffer = [];
      },
    });
    return this.stream;
  }

  arrive(...bytes) {
    this.buffer.push(Uint8Array.from(bytes));
    setTimeout(() => {
      if (!this.readable) return;
      while (this.buffer.length) this.controller.enqueue(this.buffer.shift());
    });
  }

  async open() {
    this.opened = true;
    this.writable = new WritableStream({
      write: (chunk) => {
        this.written.push([...chunk]);
        this.arrive(...this.answer(chunk));
      },
    });
  }

  async close() {
    this.opened = false;
  }

  getInfo() {
    return {};
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

test('a discard drops what was received and not delivered, never the answer to the next write', async () => {
  const port = new TestPort(() => [0x06]);
  const received = [];
  const link = await PortLink.open(port, { baudRate: 9600 }, { data: (bytes) => received.push([...bytes]), lost: assert.fail });
  await settle();
  port.arrive(0x57);
  await settle();
  assert.deepEqual(received, [[0x57]]);

  // Stale once the discard is asked for: a chunk the reader already has,
  // one queued in the stream, and one still in the port's buffer.
  port.controller.enqueue(Uint8Array.of(0x57, 0x00));
  port.controller.enqueue(Uint8Array.of(0x06));
  port.arrive(0x15);
  void link.discardInput();
  await link.write(Uint8Array.of(0x45));
  await settle();
  assert.deepEqual(port.written, [[0x45]]);
  assert.deepEqual(received, [[0x57], [0x06]]);

  port.arrive(0x02);
  await settle();
  assert.deepEqual(received, [[0x57], [0x06], [0x02]]);
  await link.close();
});
