// The port dialog's test: the radio's memory read once on a port (no retry,
// no verification, kept nowhere) and the session's report of what it found,
// step by step, ending with its verdict.
import { pause } from './dialogs';
import type { CheckupReport, Transfer, Zq614Module } from './module';
import { portAccessHint, portProblemText, problemOfFailure } from './port_problems';
import type { SerialPortLike } from './serial';
import type { Texts } from './texts';
import { TransferDriver } from './transfer_driver';

// Lets the end byte after a failed read leave before the port closes.
const kEndByteSettleMs = 30;

// What the dialog shows while the test runs: the port being opened and
// read, and the blocks of the read done.
export interface PortTestProgress {
  testing(port: string): void;
  progress(blocks: number): void;
}

export interface PortTestRequest extends PortTestProgress {
  module: Zq614Module;
  texts: Texts;
  // The port to test: remembered, asked for, or the virtual radio.
  acquirePort(): Promise<SerialPortLike>;
  // How messages name a port, or the port that would be used.
  portName(port?: SerialPortLike): string;
}

// The report, with how to be let in to a port that did not open where the
// system asks for it.
export interface PortTestOutcome extends CheckupReport {
  hint?: string;
}

// The port's USB ids as the report takes them.
function idsOf(port: SerialPortLike | undefined): { vendor?: number; product?: number } {
  const info = port?.getInfo();
  return { vendor: info?.usbVendorId, product: info?.usbProductId };
}

export async function testPort(request: PortTestRequest): Promise<PortTestOutcome> {
  const { module, texts } = request;
  let blocksRead = 0;
  let ended: (transfer: Transfer) => void = () => undefined;
  const end = new Promise<Transfer>((resolve) => (ended = resolve));
  const driver = new TransferDriver(module, {
    progress: (blocks) => {
      blocksRead = blocks;
      request.progress(blocks);
    },
    verifying: () => undefined,
    completed: (transfer) => ended(transfer),
    failed: (transfer) => ended(transfer),
  });
  let port: SerialPortLike | undefined;
  try {
    port = await request.acquirePort();
    request.testing(request.portName(port));
    await driver.open(port);
  } catch (error) {
    const problem = problemOfFailure(error);
    const name = request.portName(port);
    const findings = { port: name, ...idsOf(port), openProblem: portProblemText(texts, problem, name), blocksRead: 0, seconds: 0 };
    return { ...module.portCheckup(findings, null, texts.language), hint: portAccessHint(texts, problem) };
  }
  const started = performance.now();
  driver.start('read', new Uint8Array(module.profile().imageSize), false);
  const transfer = await end;
  const seconds = (performance.now() - started) / 1000;
  const findings = { port: request.portName(port), ...idsOf(port), openProblem: '', blocksRead, seconds };
  const report = module.portCheckup(findings, transfer, texts.language);
  if (!report.passed) {
    driver.cancel();
    await pause(kEndByteSettleMs);
  }
  await driver.finish();
  return report;
}
