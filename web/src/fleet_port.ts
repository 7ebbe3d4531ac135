// One port of Program Many Radios: the radio on it as a unit of the
// module's fleet (FleetUnit), whose steps are carried out with a
// TransferDriver over the port: read (again, while a silent radio is given
// its time), keep the backup, write, finish. The port is opened for the
// unit and closed when it ends.
import type { FleetModule, FleetReport, FleetStep, FleetUnit, Language, Transfer } from './module';
import { portProblemText, problemOfFailure } from './port_problems';
import type { SerialPortLike } from './serial';
import { kTextFleetBackupFailed, type Texts } from './texts';
import { TransferDriver } from './transfer_driver';

export interface FleetOptions {
  audit: boolean;
  verify: boolean;
}

// How a unit ended, for the table and the log.
export interface FleetUnitEnd {
  report: FleetReport;
  seconds: number;
  backup: string; // the backup's name, empty when nothing was read
  // The log line once the unit has its number.
  logLine(unit: number, ended: number[]): string;
}

export interface FleetPortSetup {
  module: FleetModule;
  texts: Texts;
  port: SerialPortLike;
  name: string; // as the table, the log and the failures name it
  chip: string;
  programming: Uint8Array;
  options: FleetOptions;
  // Keeps what the radio held and answers the backup's name; a failure
  // throws its reason in words.
  keepBackup(radio: Uint8Array): Promise<string>;
  // Blocks done of the unit's whole work.
  progress(done: number, total: number): void;
}

// The blocks a unit moves: a read, a write and its verifying read.
export function blocksOfUnit(module: FleetModule, options: FleetOptions): number {
  const pass = module.profile().blockCount;
  return options.audit ? pass : pass * (options.verify ? 3 : 2);
}

export async function runFleetUnit(setup: FleetPortSetup): Promise<FleetUnitEnd> {
  const { module, texts, options } = setup;
  const language: Language = texts.language;
  const pass = module.profile().blockCount;
  const total = blocksOfUnit(module, options);
  const started = performance.now();
  const unit: FleetUnit = new module.FleetUnit(setup.programming, options.audit, options.verify, setup.name, setup.chip, language);
  let blocksBefore = 0;
  let writing = false;
  let backup = '';
  let ended: () => void = () => undefined;
  const end = new Promise<void>((resolve) => (ended = resolve));

  const driver = new TransferDriver(module, {
    progress: (blocks) => setup.progress(Math.min(total, blocksBefore + blocks), total),
    verifying: () => (blocksBefore = 2 * pass),
    completed: (transfer) => transferEnded(transfer, true),
    failed: (transfer) => transferEnded(transfer, false),
  });
  // The next steps are taken once the driver is done with the transfer
  // that ended.
  const transferEnded = (transfer: Transfer, completed: boolean) => {
    const steps = writing ? unit.writeEnded(transfer, completed) : unit.readEnded(transfer, completed);
    setTimeout(() => void carry(steps));
  };
  const carry = async (steps: FleetStep[]) => {
    for (const step of steps) {
      switch (step.kind) {
        case 'read':
          blocksBefore = 0;
          driver.start('read', new Uint8Array(module.profile().imageSize), false);
          break;
        case 'keepBackup':
          try {
            backup = await setup.keepBackup(step.image ?? new Uint8Array());
          } catch (error) {
            // Without a backup the radio is not written.
            unit.fail(texts.table(kTextFleetBackupFailed, error instanceof Error ? error.message : String(error)));
            ended();
            return;
          }
          break;
        case 'write':
          writing = true;
          blocksBefore = pass;
          driver.start('write', step.image ?? new Uint8Array(), step.verify);
          break;
        case 'finish':
          ended();
          break;
      }
    }
  };

  try {
    await driver.open(setup.port);
    await carry(unit.start());
    await end;
  } catch (error) {
    unit.fail(portProblemText(texts, problemOfFailure(error), setup.name));
  }
  await driver.finish();
  setup.progress(total, total);
  const seconds = (performance.now() - started) / 1000;
  const report = unit.report();
  return {
    report,
    seconds,
    backup,
    logLine: (number, time) => {
      const line = unit.logLine(number, setup.name, seconds, backup, time);
      unit.delete();
      return line;
    },
  };
}
