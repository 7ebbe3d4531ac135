// Transfer ▸ Program Many Radios on the page: loads the fleet's module and
// dialog the first time (later/, which a first visit does not download),
// lists the cables this page may use, and keeps the radios' memories as
// backups and the run's log beside them.
import { backupName, keepBackup } from './backups';
import type { CommandContext } from './command_context';
import type { showFleet } from './fleet_dialog';
import { keepFleetLog } from './fleet_logs';
import { loadScript } from './later_scripts';
import type { FleetModule } from './module';
import { webSerial, type SerialPortLike } from './serial';
import { kTextFleetTitle } from './texts';

const kFleetScripts = ['later/zq614_fleet.js', 'later/fleet.js'];

interface Fleet {
  module: FleetModule;
  show: typeof showFleet;
}

export class FleetCommands {
  private fleet: Promise<Fleet> | undefined;

  constructor(private readonly context: CommandContext) {}

  async programManyRadios(): Promise<void> {
    const { module, document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const serial = webSerial();
    const texts = this.context.texts();
    if (!serial) {
      await this.context.inform('warning', texts.page('noSerial'));
      return;
    }
    let fleet: Fleet;
    try {
      fleet = await this.load();
    } catch (error) {
      await this.context.inform('critical', texts.page('notLoaded', texts.table(kTextFleetTitle), error instanceof Error ? error.message : String(error)));
      return;
    }
    const ports = await serial.getPorts().catch(() => [] as SerialPortLike[]);
    const name = (port: SerialPortLike, chip: boolean) => {
      const { usbVendorId, usbProductId } = port.getInfo();
      if (usbVendorId === undefined || usbProductId === undefined) return chip ? '' : texts.page('cablePortName');
      return chip ? module.usbChipName(usbVendorId, usbProductId) : module.usbAdapterName(usbVendorId, usbProductId);
    };
    // The run's log: one record, put again as each radio ends.
    let logId: number | undefined;
    let logDate: string | undefined;
    await fleet.show(
      {
        module: fleet.module,
        texts,
        serial,
        documentName: radioDocument.fileName(),
        programming: radioDocument.image(),
        adapterName: (port) => name(port, false),
        chipName: (port) => name(port, true),
        keepBackup: async (radio) => {
          const file = module.backupFile(radio);
          if (!file) throw new Error('no whole memory image');
          const date = new Date();
          await keepBackup(module, 'read', file, date);
          return backupName(module, { kind: 'read', date: date.toISOString() });
        },
        keepLog: async (logName, text) => {
          logDate ??= new Date().toISOString();
          logId = await keepFleetLog({ id: logId, name: logName, date: logDate, text });
        },
      },
      ports,
    );
  }

  // The fleet's module and dialog, loaded once; a failed load is tried
  // again next time.
  private load(): Promise<Fleet> {
    this.fleet ??= Promise.all(kFleetScripts.map(loadScript))
      .then(async () => {
        const create = globalThis.createZq614FleetModule;
        const show = globalThis.zq614ShowFleet;
        if (!create || !show) throw new Error(`${kFleetScripts.join(', ')} define no fleet`);
        return { module: await create(), show };
      })
      .catch((error: unknown) => {
        this.fleet = undefined;
        throw error;
      });
    return this.fleet;
  }
}
