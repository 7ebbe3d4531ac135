// A one-shot timer for the clone exchange's short waits. A browser runs a
// timeout's callback up to a few milliseconds after its delay, and a
// transfer waits twice a block (the pause before the next request, and the
// line's time for an answer); over 49 blocks that adds up. So the timeout
// ends a little early and message events, which run as soon as they are
// posted, wait out the rest. It never fires before its delay.
const kEarlyMs = 2;

export class PreciseTimer {
  private timeout: ReturnType<typeof setTimeout> | undefined;
  // Counts starts and stops, so that a check of an earlier start does nothing.
  private generation = 0;
  // The message events' channel, open only while a check waits on it.
  private channel: MessageChannel | undefined;
  private readonly queued: (() => void)[] = [];

  start(ms: number, callback: () => void): void {
    this.stop();
    const generation = this.generation;
    const due = performance.now() + ms;
    const check = () => {
      if (generation !== this.generation) return;
      if (performance.now() < due) {
        this.nextMessage(check);
        return;
      }
      ++this.generation;
      callback();
    };
    if (ms > kEarlyMs) this.timeout = setTimeout(check, ms - kEarlyMs);
    else this.nextMessage(check);
  }

  stop(): void {
    clearTimeout(this.timeout);
    this.timeout = undefined;
    ++this.generation;
  }

  // Runs `task` in a message event of its own, after those posted before.
  private nextMessage(task: () => void): void {
    if (!this.channel) {
      this.channel = new MessageChannel();
      this.channel.port1.onmessage = () => this.runNext();
    }
    this.queued.push(task);
    this.channel.port2.postMessage(null);
  }

  private runNext(): void {
    this.queued.shift()?.();
    // Nothing is kept listening between waits.
    if (!this.queued.length) {
      this.channel?.port1.close();
      this.channel = undefined;
    }
  }
}
