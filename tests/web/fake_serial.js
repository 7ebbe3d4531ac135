// Put in place of navigator.serial before the page's scripts run: one port
// (or zq614FakePortCount ports, each its own line) whose bytes go to the
// test, where a virtual radio answers them. The test
// decides whether opening fails and when the line hangs up. As a browser's
// port, it offers a new readable stream once one has been cancelled, and
// what the old one had queued is gone. A test's earlier script may give the
// port other USB ids (zq614FakePortInfo) and have it allowed from the start,
// as on a later visit (zq614FakePortAllowed).
(() => {
  class FakePort extends EventTarget {
    constructor(index) {
      super();
      this.index = index;
      this.opened = false;
      this.stream = null;
      this.writable = null;
      this.controller = undefined;
    }

    getInfo() {
      return window.zq614FakePortInfo ?? { usbVendorId: 0x1a86, usbProductId: 0x7523 };
    }

    get readable() {
      if (!this.opened) return null;
      if (!this.stream) {
        const stream = new ReadableStream({
          start: (controller) => (this.controller = controller),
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

    async open(options) {
      if (this.opened) throw new DOMException('The port is already open.', 'InvalidStateError');
      const refused = await window.zq614FakeOpen(options, this.index);
      if (refused) throw new DOMException(refused, 'NetworkError');
      this.opened = true;
      this.writable = new WritableStream({
        write: async (chunk) => {
          if (!this.opened) throw new DOMException('The device has been lost.', 'NetworkError');
          for (const reply of await window.zq614FakeFeed(Array.from(chunk), this.index)) {
            if (reply.bytes.length && this.readable) this.controller?.enqueue(new Uint8Array(reply.bytes));
            if (reply.hangUp) this.hangUp();
          }
        },
      });
    }

    hangUp() {
      const controller = this.controller;
      this.controller = undefined;
      this.stream = null;
      this.opened = false;
      this.writable = null;
      controller?.error(new DOMException('The device has been lost.', 'NetworkError'));
      this.dispatchEvent(new Event('disconnect'));
    }

    async close() {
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
  }

  // Made when first asked for, after a test's earlier scripts have run.
  let ports;
  const allPorts = () => (ports ??= Array.from({ length: window.zq614FakePortCount ?? 1 }, (_, index) => new FakePort(index)));
  const serial = new EventTarget();
  // A request grants the next port not granted yet, the last one again
  // once all are.
  let granted = 0;
  serial.requestPort = async () => {
    granted = Math.min(granted + 1, allPorts().length);
    window.zq614PortRequests = (window.zq614PortRequests ?? 0) + 1;
    return allPorts()[granted - 1];
  };
  serial.getPorts = async () => (window.zq614FakePortAllowed ? allPorts() : allPorts().slice(0, granted));
  Object.defineProperty(Navigator.prototype, 'serial', { get: () => serial, configurable: true });
})();
