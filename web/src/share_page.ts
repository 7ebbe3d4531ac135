// Sharing on the page once its module and dialogs are loaded: File ▸
// Share..., File ▸ Open Link... and a link the page was opened with.
import type { CommandContext } from './command_context';
import type { ShareModule } from './module';
import { askForLink, showShare } from './share_dialog';
import { kTextOpenedFromLink } from './texts';

export class SharePage {
  // `openShared` opens the data file's bytes, asking first as Open does
  // when `ask`.
  constructor(
    private readonly context: CommandContext,
    private readonly module: ShareModule,
    private readonly openShared: (dataFile: Uint8Array, ask: boolean) => Promise<boolean>,
  ) {}

  // The data file a link holds as "Shared programming"; a refused link is
  // told in the words of its refusal and leaves the document as it was.
  async openLink(link: string, ask: boolean): Promise<void> {
    const texts = this.context.texts();
    const dataFile = this.module.dataFileOfLink(link, texts.language);
    if ('error' in dataFile) {
      await this.context.inform('critical', dataFile.error, 'Error');
      return;
    }
    if (await this.openShared(dataFile.bytes, ask)) this.context.showStatus(texts.table(kTextOpenedFromLink));
  }

  async openLinkAsked(): Promise<void> {
    const link = await askForLink(this.context.texts());
    if (link) await this.openLink(link, true);
  }

  // The document's link with the page's own address as its base.
  async showShare(): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const link = this.module.shareLink(radioDocument.fileBytes(), location.origin + location.pathname);
    await showShare(this.context.texts(), link, radioDocument.fileName());
  }
}
