// Transfer ▸ Program Many Radios on the page: loads the fleet's module and
// its run (fleet_run.ts) the first time, from later/, which a first visit
// does not download.
import type { CommandContext } from './command_context';
import { Later } from './later_scripts';
import { webSerial } from './serial';
import { kTextFleetTitle } from './texts';

export class FleetCommands {
  // The fleet's module and dialog.
  private readonly fleet = new Later('fleet', kTextFleetTitle, () => globalThis.zq614Fleet?.());

  constructor(private readonly context: CommandContext) {}

  async programManyRadios(): Promise<void> {
    await this.context.grid.commitOpenEditor();
    const serial = webSerial();
    if (!serial) {
      await this.context.inform('warning', this.context.texts().page('noSerial'));
      return;
    }
    const run = await this.fleet.load(this.context);
    await run?.(this.context, serial);
  }
}
