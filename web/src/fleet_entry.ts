// Program Many Radios' run and dialog as the page loads them with the
// fleet's module (later/fleet.js), so that a first visit does not download
// them.
import type { CommandContext } from './command_context';
import { runFleet } from './fleet_run';
import type { SerialLike } from './serial';

declare global {
  // Defined by later/fleet.js once Program Many Radios has loaded it: the
  // run with the fleet's module (later/zq614_fleet.js) instantiated.
  var zq614Fleet: (() => Promise<(context: CommandContext, serial: SerialLike) => Promise<void>>) | undefined;
}

globalThis.zq614Fleet = async () => {
  const create = globalThis.createZq614FleetModule;
  if (!create) throw new Error('later/zq614_fleet.js defines no module');
  const module = await create();
  return (context, serial) => runFleet(context, module, serial);
};
