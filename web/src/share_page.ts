// Sharing on the page once its module and dialogs are loaded: File ▸
// Share..., File ▸ Open Link... and a link the page was opened with.
import type { CommandContext } from './command_context';
import type { ShareModule } from './module';
import { askForLink, showShare } from './share_dialog';
import { kTextOpenedFromLink } from './texts';

// Asks first as Open does; false when the user cancelled or the save did
// not happen.
export interface SharedOpener {
  mayGoOn(command: 'open'): Promise<boolean>;
}

export class SharePage {
  constructor(
    private readonly context: CommandContext,
    private readonly module: ShareModule,
    private readonly opener: SharedOpener,
  ) {}

  // The data file a link holds as "Shared programming", saved nowhere yet;
  // asks first as Open does when `ask` (not for the document a page opened
  // with the link has just made). A refused link is told in the words of its
  // refusal and leaves the document as it was.
  async openLink(link: string, ask: boolean): Promise<void> {
    const { document: radioDocument, texts } = this.context;
    const dataFile = this.module.dataFileOfLink(link, texts().language);
    if ('error' in dataFile) {
      await this.context.inform('critical', dataFile.error, 'Error');
      return;
    }
    if (ask && !(await this.opener.mayGoOn('open'))) return;
    const changes = radioDocument.openShared(dataFile.bytes);
    if (!changes) return;
    this.context.refresh(changes);
    this.context.showStatus(texts().table(kTextOpenedFromLink));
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
