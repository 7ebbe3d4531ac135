// Program Many Radios once its module and dialog are loaded (later/fleet.js):
// lists the cables this page may use, and keeps the radios' memories as
// backups and the run's log beside them.
import { backupName, keepBackup } from './backups';
import type { CommandContext } from './command_context';
import { showFleet } from './fleet_dialog';
import { keepFleetLog } from './fleet_logs';
import type { FleetModule } from './module';
import type { SerialLike, SerialPortLike } from './serial';

export async function runFleet(context: CommandContext, fleetModule: FleetModule, serial: SerialLike): Promise<void> {
  const { module, document: radioDocument } = context;
  const texts = context.texts();
  const ports = await serial.getPorts().catch(() => [] as SerialPortLike[]);
  const name = (port: SerialPortLike, chip: boolean) => {
    const { usbVendorId, usbProductId } = port.getInfo();
    if (usbVendorId === undefined || usbProductId === undefined) return chip ? '' : texts.page('cablePortName');
    return chip ? module.usbChipName(usbVendorId, usbProductId) : module.usbAdapterName(usbVendorId, usbProductId);
  };
  // The run's log: one record, put again as each radio ends.
  let logId: number | undefined;
  let logDate: string | undefined;
  await showFleet(
    {
      module: fleetModule,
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
