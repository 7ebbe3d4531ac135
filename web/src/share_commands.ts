// File ▸ Share..., File ▸ Open Link... and a page opened with #zq614=: the
// link's coding (a module of its own) and the dialogs wait in later/ and
// load the first time they are needed (share_page.ts).
import type { CommandContext } from './command_context';
import { Later } from './later_scripts';
import type { SharePage, SharedOpener } from './share_page';
import { kTextShareTitle } from './texts';

export class ShareCommands {
  private readonly page: Later<SharePage>;

  constructor(
    private readonly context: CommandContext,
    opener: SharedOpener,
  ) {
    this.page = new Later('share', kTextShareTitle, () => globalThis.zq614Share?.(context, opener));
  }

  // A page opened with a link (`ask` false: its document is the one it has
  // just made), or given one in its address bar: the link leaves the address
  // at once, so that a reload does not open it again.
  openAddressLink(ask: boolean): void {
    const link = location.href;
    if (!location.hash.startsWith('#zq614=')) return;
    history.replaceState(null, '', location.pathname + location.search);
    void this.run((page) => page.openLink(link, ask));
  }

  // Runs `action` once sharing is loaded; a failed load is told.
  async run(action: (page: SharePage) => Promise<void>): Promise<void> {
    const page = await this.page.load(this.context);
    if (page) await action(page);
  }
}
