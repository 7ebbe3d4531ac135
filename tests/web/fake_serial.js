// Put in place of navigator.serial before the page's scripts run: one port
// whose bytes go to the test, where a virtual radio answers them. The test
// decides whether opening fails and when the line hangs up.
(() => {
  class FakePort extends EventTarget {
    constructor() {
      super();
      this.readable = null;
      this.writable = null;
      this.controller = undefined;
    }

    getInfo() {
      return { usbVendorId: 0x1a86, usbProductId: 0x7523 };
    }

    async open(options) {
      if (this.readable) throw new DOMException('The port is already open.', 'InvalidStateError');
      const refused = await window.zq614FakeOpen(options);
      if (refused) throw new DOMException(refused, 'NetworkError');
      this.readable = new ReadableStream({ start: (controller) => (this.controller = controller) });
      this.writable = new WritableStream({
        write: async (chunk) => {
          if (!this.controller) throw new DOMException('The device has been lost.', 'NetworkError');
          for (const reply of await window.zq614FakeFeed(Array.from(chunk))) {
            if (reply.bytes.length) this.controller?.enqueue(new Uint8Array(reply.bytes));
            if (reply.hangUp) this.hangUp();
          }
        },
      });
    }

    hangUp() {
      const controller = this.controller;
      this.controller = undefined;
      this.readable = null;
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
      this.readable = null;
      this.writable = null;
    }
  }

  const port = new FakePort();
  const serial = new EventTarget();
  let granted = false;
  serial.requestPort = async () => {
    granted = true;
    window.zq614PortRequests = (window.zq614PortRequests ?? 0) + 1;
    return port;
  };
  serial.getPorts = async () => (granted ? [port] : []);
  Object.defineProperty(Navigator.prototype, 'serial', { get: () => serial, configurable: true });
})();
