// File ▸ Share..., File ▸ Open Link... and a page opened with #zq614=: the
// link's coding (a module of its own) and the dialogs wait in later/ and
// load the first time they are needed (share_page.ts).
import { errorText, type CommandContext } from './command_context';
import { loadScript } from './later_scripts';
import type { SharePage } from './share_page';
import { kTextShareTitle } from './texts';

const kShareScripts = ['later/zq614_share.js', 'later/share.js'];

export class ShareCommands {
  private share: Promise<SharePage> | undefined;

  // `openShared` opens the data file's bytes, asking first as Open does
  // when `ask`.
  constructor(
    private readonly context: CommandContext,
    private readonly openShared: (dataFile: Uint8Array, ask: boolean) => Promise<boolean>,
  ) {}

  // A page opened with a link (`ask` false: its document is the one it has
  // just made), or given one in its address bar: the link leaves the address
  // at once, so that a reload does not open it again.
  async openAddressLink(ask: boolean): Promise<void> {
    if (!location.hash.startsWith('#zq614=')) return;
    const link = location.href;
    history.replaceState(history.state, '', location.pathname + location.search);
    await (await this.loaded())?.openLink(link, ask);
  }

  async openLinkAsked(): Promise<void> {
    await (await this.loaded())?.openLinkAsked();
  }

  async showShare(): Promise<void> {
    await (await this.loaded())?.showShare();
  }

  // Loaded once; a failed load is told, and tried again next time.
  private async loaded(): Promise<SharePage | undefined> {
    this.share ??= Promise.all(kShareScripts.map(loadScript)).then(async () => {
      const create = globalThis.createZq614ShareModule;
      const Page = globalThis.zq614SharePage;
      if (!create || !Page) throw new Error(`${kShareScripts.join(', ')} define no sharing`);
      return new Page(this.context, await create(), this.openShared);
    });
    try {
      return await this.share;
    } catch (error) {
      this.share = undefined;
      const texts = this.context.texts();
      await this.context.inform('critical', texts.page('notLoaded', texts.table(kTextShareTitle), errorText(error)));
      return undefined;
    }
  }
}
