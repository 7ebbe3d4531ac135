// The row commands of the channel grid: its context menu (clearing the
// selected channels, moving them up or down a row, setting one column for
// every selected programmed channel) and the clipboard. The copy, cut and
// paste events carry both forms of the rows (CHIRP CSV with tabs, and the
// program's own records); the menu's commands go through them, or the
// clipboard API for Paste.
import type { CommandContext } from './command_context';
import type { MenuEntry, PopupMenus } from './menu';
import { isError, type ChannelField, type ChannelMenuColumn, type ChannelMenuTone } from './module';
import { chooseAndConfirm } from './rows_report';
import {
  kTextChannelInformation,
  kTextChooseForSelected,
  kTextClearChannels,
  kTextMoveDown,
  kTextMoveUp,
  kTextNothingToPaste,
  kTextNotOffered,
  kTextPasteChoice,
  kTextPastedText,
  kTextPasteTooLarge,
  kTextSetColumn,
} from './texts';
import { chooseTone } from './windows';

const kRecordsType = 'application/x-zq614-channels';

export class RowCommands {
  constructor(
    private readonly context: CommandContext,
    // The menus open at a time, which the context menu joins.
    private readonly menus: PopupMenus,
    // Runs a tool of the bar: the context menu's clipboard items.
    private readonly runTool: (id: string) => void,
  ) {}

  // The clipboard's events, outside text boxes and dialogs.
  bindPageEvents(): void {
    document.addEventListener('copy', (event) => {
      if (inTextBox() || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      this.copyRows(event.clipboardData);
    });
    document.addEventListener('cut', (event) => {
      if (inTextBox() || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      const copied = this.copyRows(event.clipboardData);
      if (copied.length) this.context.apply(this.context.document.clearChannels(copied, this.context.texts().language));
    });
    document.addEventListener('paste', (event) => {
      if (inTextBox() || document.querySelector('dialog[open]')) return;
      event.preventDefault();
      void this.pasteRows(event.clipboardData?.getData('text/plain') ?? '', event.clipboardData?.getData(kRecordsType) ?? '');
    });
  }

  copy(): void {
    this.context.grid.focus();
    document.execCommand('copy');
  }

  cut(): void {
    this.context.grid.focus();
    document.execCommand('cut');
  }

  async paste(): Promise<void> {
    let text: string;
    try {
      text = await navigator.clipboard.readText();
    } catch {
      await this.context.inform('information', this.context.texts().page('clipboardDenied'));
      return;
    }
    await this.pasteRows(text, '');
  }

  // The grid's context menu: the row commands for the selected channels.
  openMenu(at: { x: number; y: number }): void {
    const { document: radioDocument, grid } = this.context;
    this.menus.closeAll();
    const channels = grid.selectedChannels();
    const texts = this.context.texts();
    // What the menu offers comes from the session (src/session/channel_menu.h).
    const offers = radioDocument.channelMenu(channels, texts.language);
    const setColumn = ({ field, items }: ChannelMenuColumn): MenuEntry => ({
      caption: texts.table(kTextSetColumn, texts.column(field)),
      enabled: items.length > 0,
      submenu: items.map((item, position) => ({ caption: item.replace(/&/g, '&&'), action: () => void this.setSelected(field, position, item) })),
    });
    const chooseToneFor = ({ field, offered }: ChannelMenuTone): MenuEntry => {
      const header = texts.column(field).replace(/\.$/, '');
      return {
        caption: `${texts.table(kTextSetColumn, header)}...`,
        enabled: offered,
        action: () => void this.chooseToneForSelected(field),
      };
    };
    const clipboard = (id: string): MenuEntry => ({ caption: this.context.toolCaption(id), tool: id, action: () => this.runTool(id) });
    const entries: MenuEntry[] = [
      { caption: texts.table(kTextClearChannels), action: () => this.context.apply(radioDocument.clearChannels(channels, this.context.texts().language)) },
      'separator',
      { caption: texts.table(kTextMoveUp), enabled: offers.moveUp, action: () => void this.moveSelected(-1) },
      { caption: texts.table(kTextMoveDown), enabled: offers.moveDown, action: () => void this.moveSelected(1) },
      'separator',
      ...offers.columns.map(setColumn),
      ...offers.tones.map(chooseToneFor),
      'separator',
      clipboard('miECut'),
      clipboard('miECopy'),
      clipboard('miEPaste'),
    ];
    const menu = this.menus.open(entries, at, { label: texts.table(kTextChannelInformation), onClose: () => undefined });
    menu.element.id = 'mnuChannel';
    (menu.element.querySelector('[role=menuitem]:not([aria-disabled=true])') as HTMLElement | null)?.focus();
  }

  // The selected rows move as a block; the rows they pass take their places.
  async moveSelected(step: number): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const channels = grid.selectedChannels();
    const answer = radioDocument.moveChannels(channels, step, this.context.texts().language);
    if (isError(answer)) return;
    this.context.refresh(answer);
    if (answer.channels.length) grid.selectChannels(channels.map((channel) => channel + step));
  }

  private copyRows(data: DataTransfer | null): number[] {
    const rows = this.context.document.copyRows(this.context.grid.selectedChannels());
    data?.setData('text/plain', rows.text);
    data?.setData(kRecordsType, rows.records);
    return rows.channels;
  }

  // A text larger than a CSV file may be is refused before it is read.
  private async pasteRows(text: string, records: string): Promise<void> {
    const { profile, document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const texts = this.context.texts();
    if (largerThan(profile.maxFileSize, text, records)) {
      await this.context.inform('warning', texts.table(kTextPasteTooLarge));
      return;
    }
    const first = grid.selectedChannels()[0];
    radioDocument.readPastedRows(text, records, first);
    const question = radioDocument.rowsQuestion(
      texts.table(kTextPastedText),
      texts.table(kTextNothingToPaste),
      texts.table(kTextPasteChoice, String(first)),
      texts.language,
    );
    if (!(await chooseAndConfirm(texts, question))) return;
    const answer = radioDocument.applyRows(this.context.texts().language);
    this.context.apply(answer);
    if (!isError(answer) && answer.placed) grid.selectChannels(answer.placed);
  }

  // Chooses `item` for every selected programmed channel that offers it and
  // names the others.
  private async setSelected(field: ChannelField, position: number, item: string): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const answer = radioDocument.choose(grid.selectedChannels(), field, position, this.context.texts().language);
    this.context.apply(answer);
    if (!isError(answer) && answer.notOffered?.length)
      await this.context.inform('information', this.context.texts().table(kTextNotOffered, item, answer.notOffered.join(', ')));
  }

  private async chooseToneForSelected(field: ChannelField): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    const texts = this.context.texts();
    const channels = grid.selectedChannels();
    const { items, selected } = radioDocument.cellItems(channels, field, texts.language);
    const header = texts.column(field);
    const position = await chooseTone(texts, texts.table(kTextChooseForSelected, header), items, selected);
    if (position !== undefined) await this.setSelected(field, position, items[position]);
    grid.focus();
  }
}

function inTextBox(): boolean {
  const active = document.activeElement;
  return !!active && active.matches('input, textarea, select') && !active.matches('[type=file]');
}

// Whether the texts take more than `limit` bytes in UTF-8; more UTF-16
// units than that do in any case and are not measured.
function largerThan(limit: number, ...texts: string[]): boolean {
  const units = texts.reduce((sum, text) => sum + text.length, 0);
  return units > limit || new Blob(texts).size > limit;
}
