// The channel grid: an ARIA grid of the 16 channels, the in-place editors
// laid into a cell, and the grid rules the window obeys too, which the
// module's session decides (src/session/grid_entry.h): the grid asks the
// Document what a key or a click does and does it. An edit goes to the
// Document through the host; the grid shows what the Document then says.
//
//   click          an empty channel is edited from Rx Freq, Enc. of a channel
//                  without Tx Freq from Tx Freq; the cell's editor opens
//   Enter          Rx/Tx Freq: one cell right; the lists: open the editor
//                  (an empty channel goes to Rx Freq)
//   0-9 .          on Rx/Tx Freq: the frequency editor with that character
//   Alt+Up/Down    move the selected channels
//   editor Enter   commit, one cell right (after BCL the next row's Rx Freq)
//   editor Escape  the frequency editor takes back the text it opened with
//   editor Tab     commit; the focus goes on to the first list of the panels,
//                  Shift+Tab gives it to the grid (the window's Tab order)
import { focusNext } from './focus';
import { framePart } from './frame';
import type { GridOutcome, Language, PlanFinding, RadioDocument, Zq614Module } from './module';
import { ChannelField, kChannelFieldCount } from './module';
import { kTextChannelInformation, type Texts } from './texts';

// The module's rules for the editors' keys and text.
export type EditorRules = Pick<Zq614Module, 'frequencyEditorKey' | 'listEditorKey' | 'frequencyEditorText' | 'maxFrequencyLength'>;

export interface GridHost {
  document(): RadioDocument;
  texts(): Texts;
  editorRules(): EditorRules;
  // Shows "Frequency is out of range." and waits for OK.
  warnOutOfBand(): Promise<void>;
  // Enters a typed frequency or a list choice and refreshes the views.
  enterFrequency(channel: number, field: ChannelField, text: string): void;
  choose(channel: number, field: ChannelField, position: number): void;
  openContextMenu(at: { x: number; y: number }): void;
  moveSelected(step: number): void;
  // Whether the cells changed since the document's reference are marked.
  markingChanges(): boolean;
  // The findings of the last check against a plan, while the document is
  // as it was checked.
  planFindings(): PlanFinding[];
}

const kColumns = kChannelFieldCount; // Rx Freq to BCL; column n is field n - 1

export class ChannelGrid {
  readonly frame: HTMLElement;
  readonly table: HTMLTableElement;
  private readonly caption: HTMLElement;
  private readonly headers: HTMLTableCellElement[] = [];
  private readonly cells: HTMLTableCellElement[][] = []; // [row][col]: row 0 the headers, then channel n
  private readonly rowElements: HTMLTableRowElement[] = [];
  private readonly frequencyEditor: HTMLInputElement;
  private readonly listEditor: HTMLSelectElement;
  private readonly channelCount: number;
  private row = 1;
  private col = 1;
  private selection = new Set<number>();
  private anchor = 1;
  private dragging = false;
  // The cell an editor was opened on, and the text the frequency editor had.
  private editRow = 1;
  private editCol = 1;
  private oldText = '';
  private committing = false;

  constructor(
    container: HTMLElement,
    private readonly host: GridHost,
    channelCount: number,
  ) {
    this.channelCount = channelCount;
    // The frame, the table and its rows are the page's HTML (frame.ts).
    this.frame = framePart(container, 'fraChannel');
    this.caption = framePart(container, 'fraChannel-caption');
    this.table = framePart<HTMLTableElement>(container, 'Channelgrid');
    const wrap = this.table.parentElement as HTMLElement;
    // Row 0 is the header row; row n is channel n.
    for (const tr of this.table.rows) {
      this.rowElements.push(tr);
      this.cells.push([...tr.cells]);
    }
    this.headers.push(...this.cells[0]);
    // Says on which sides more of the grid lies beyond its frame's edges,
    // for the narrow layout to show that the grid scrolls.
    const showScroll = () => {
      wrap.classList.toggle('more-left', wrap.scrollLeft > 0);
      wrap.classList.toggle('more-right', wrap.scrollLeft + wrap.clientWidth < wrap.scrollWidth - 1);
    };
    wrap.addEventListener('scroll', showScroll, { passive: true });
    new ResizeObserver(showScroll).observe(wrap);

    this.frequencyEditor = document.createElement('input');
    this.frequencyEditor.id = 'txtChannel';
    this.frequencyEditor.className = 'cell-editor';
    this.frequencyEditor.maxLength = host.editorRules().maxFrequencyLength;
    this.frequencyEditor.inputMode = 'decimal';
    this.frequencyEditor.autocomplete = 'off';
    this.listEditor = document.createElement('select');
    this.listEditor.id = 'CboChannel';
    this.listEditor.className = 'cell-editor';

    this.table.addEventListener('keydown', (event) => this.onGridKey(event));
    this.table.addEventListener('mousedown', (event) => this.onMouseDown(event));
    this.table.addEventListener('mousemove', (event) => this.onMouseMove(event));
    document.addEventListener('mouseup', (event) => this.onMouseUp(event));
    this.table.addEventListener('contextmenu', (event) => this.onContextMenu(event));
    this.frequencyEditor.addEventListener('keydown', (event) => this.onFrequencyKey(event));
    // Pasted or dropped text obeys the key filter too.
    this.frequencyEditor.addEventListener('input', () => {
      const filtered = this.host.editorRules().frequencyEditorText(this.frequencyEditor.value);
      if (filtered !== this.frequencyEditor.value) this.frequencyEditor.value = filtered;
    });
    this.frequencyEditor.addEventListener('blur', () => void this.commitFrequency());
    this.listEditor.addEventListener('keydown', (event) => this.onListKey(event));
    this.listEditor.addEventListener('blur', () => this.commitList());
    // The frame marks channel 1's Rx Freq current, where the grid starts,
    // and no channel selected.
  }

  // Captions and every row in `language`.
  setup(texts: Texts): void {
    this.caption.textContent = texts.table(kTextChannelInformation);
    for (let col = 0; col <= kColumns; ++col) this.headers[col].textContent = texts.column(col - 1);
    this.refreshRows();
  }

  refreshRows(channels?: number[]): void {
    const document = this.host.document();
    const language: Language = this.host.texts().language;
    for (const row of channels ?? this.allChannels()) {
      const texts = document.rowTexts(row, language);
      for (let col = 1; col <= kColumns; ++col) {
        const cell = this.cells[row][col];
        (cell.querySelector('.cell-text') as HTMLElement).textContent = texts[col - 1] ?? '';
      }
    }
    this.refreshMarks();
  }

  // Tints the cells whose text differs from the document's reference, with
  // the text they showed there in their tooltip, while marking is on; and
  // the cells a check against a plan found, with its findings' texts.
  refreshMarks(): void {
    const key = (channel: number, field: number) => channel * (kColumns + 1) + field + 1;
    const tips = new Map<number, string>();
    if (this.host.markingChanges())
      for (const changed of this.host.document().changedCells(this.host.texts().language)) tips.set(key(changed.channel, changed.field), changed.tip);
    const findings = new Map<number, string[]>();
    for (const finding of this.host.planFindings()) {
      const at = key(finding.channel, finding.field);
      findings.set(at, [...(findings.get(at) ?? []), finding.text]);
    }
    for (let row = 1; row <= this.channelCount; ++row)
      for (let col = 1; col <= kColumns; ++col) {
        const cell = this.cells[row][col];
        const tip = tips.get(row * (kColumns + 1) + col);
        const found = findings.get(row * (kColumns + 1) + col);
        cell.classList.toggle('changed', tip !== undefined);
        cell.classList.toggle('plan-finding', found !== undefined);
        const title = [...(found ?? []), ...(tip === undefined ? [] : [tip])].join('\n');
        if (title) cell.title = title;
        else cell.removeAttribute('title');
      }
  }

  // The selected channels, or the current one when none is selected.
  selectedChannels(): number[] {
    const selected = [...this.selection].sort((a, b) => a - b);
    return selected.length ? selected : [this.row];
  }

  selectChannels(channels: number[]): void {
    if (!channels.length) return;
    this.selection = new Set(channels);
    this.anchor = channels[0];
    this.setCurrent(channels[0], this.col);
  }

  // Commits an open editor, as leaving it would: a typed value is never lost
  // when a command uses the document.
  async commitOpenEditor(): Promise<void> {
    await this.commitFrequency();
    this.commitList();
  }

  // Without scrolling the page: on a narrow screen the grid lies below the
  // panels, and the page stays where the user left it.
  focus(): void {
    this.table.focus({ preventScroll: true });
  }

  private cellText(row: number, col: number): string {
    return (this.cells[row]?.[col]?.querySelector('.cell-text') as HTMLElement | null)?.textContent ?? '';
  }

  currentCell(): { row: number; col: number } {
    return { row: this.row, col: this.col };
  }

  cellBox(row: number, col: number): DOMRect {
    return this.cells[row][col].getBoundingClientRect();
  }

  private allChannels(): number[] {
    return Array.from({ length: this.channelCount }, (_, index) => index + 1);
  }

  private setCurrent(row: number, col: number): void {
    this.cells[this.row]?.[this.col]?.classList.remove('current');
    this.row = Math.min(Math.max(row, 1), this.channelCount);
    this.col = Math.min(Math.max(col, 1), kColumns);
    const cell = this.cells[this.row][this.col];
    cell.classList.add('current');
    this.table.setAttribute('aria-activedescendant', cell.id);
    cell.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    for (let channel = 1; channel <= this.channelCount; ++channel) {
      const selected = this.selection.has(channel);
      this.rowElements[channel].setAttribute('aria-selected', String(selected));
      this.rowElements[channel].classList.toggle('selected', selected);
    }
  }

  // After an editor's Enter: the next cell (after BCL the next row's Rx Freq).
  private moveRight(): void {
    const { row, col } = this.host.document().nextCell(this.row, this.col);
    this.selectOnly(row);
    this.setCurrent(row, col);
  }

  private selectOnly(row: number): void {
    this.selection = new Set([row]);
    this.anchor = row;
  }

  private selectRange(row: number): void {
    this.selection = new Set();
    for (let channel = Math.min(this.anchor, row); channel <= Math.max(this.anchor, row); ++channel)
      this.selection.add(channel);
  }

  private onGridKey(event: KeyboardEvent): void {
    if (event.target !== this.table) return;
    const outcome = this.host.document().gridKey(this.row, this.col, event);
    if (outcome.action === 'passOn') return;
    event.preventDefault();
    switch (outcome.action) {
      case 'move':
        if (outcome.extend) this.selectRange(outcome.row);
        else this.selectOnly(outcome.row);
        this.setCurrent(outcome.row, outcome.col);
        break;
      case 'openEditor':
        this.openEditor(outcome);
        break;
      case 'moveChannels':
        this.host.moveSelected(outcome.step);
        break;
      case 'contextMenu': {
        const box = this.cellBox(this.row, this.col);
        this.host.openContextMenu({ x: box.left + box.width / 2, y: box.bottom });
        break;
      }
      case 'ignore':
        break;
    }
  }

  // The cell the grid rules chose becomes current and its editor opens, the
  // frequency editor with the character typed, the caret after it.
  private openEditor(outcome: GridOutcome): void {
    if (outcome.row !== this.row || outcome.col !== this.col) this.setCurrent(outcome.row, outcome.col);
    this.showCellEditor();
    if (outcome.typed !== undefined && this.frequencyEditor.isConnected) {
      this.frequencyEditor.value = outcome.typed;
      this.frequencyEditor.setSelectionRange(outcome.typed.length, outcome.typed.length);
    }
  }

  private cellAt(event: MouseEvent): { row: number; col: number } | undefined {
    const target = (event.target as HTMLElement).closest<HTMLElement>('td[data-row], th[data-row], tr[data-row] > th');
    const rowElement = (event.target as HTMLElement).closest<HTMLElement>('tr[data-row]');
    if (!target || !rowElement) return undefined;
    return { row: Number(rowElement.dataset.row), col: Number(target.dataset.col ?? 0) };
  }

  private onMouseDown(event: MouseEvent): void {
    const at = this.cellAt(event);
    if (!at || event.target === this.frequencyEditor || event.target === this.listEditor) return;
    if (event.button !== 0 && this.selection.has(at.row)) return;
    event.preventDefault(); // no text selection; the grid takes the focus itself
    void this.commitOpenEditor().then(() => this.table.focus());
    if (event.shiftKey) this.selectRange(at.row);
    else if (event.ctrlKey || event.metaKey) {
      if (this.selection.has(at.row)) this.selection.delete(at.row);
      else this.selection.add(at.row);
      this.anchor = at.row;
    } else this.selectOnly(at.row);
    this.setCurrent(at.row, at.col || this.col);
    this.dragging = event.button === 0;
  }

  private onMouseMove(event: MouseEvent): void {
    if (!this.dragging || !(event.buttons & 1)) return;
    const at = this.cellAt(event);
    if (!at || at.row === this.row) return;
    this.selectRange(at.row);
    this.setCurrent(at.row, this.col);
  }

  // A left click without Shift or Ctrl on a cell opens its editor; the
  // number column and a click that ended in a message box open none.
  private onMouseUp(event: MouseEvent): void {
    const wasDragging = this.dragging;
    this.dragging = false;
    if (!wasDragging || event.button !== 0 || event.shiftKey || event.ctrlKey || event.metaKey) return;
    const at = this.cellAt(event);
    if (!at || at.col === 0 || at.row !== this.row || document.querySelector('dialog[open]')) return;
    const outcome = this.host.document().gridClick(this.row, this.col);
    if (outcome.action === 'openEditor') this.openEditor(outcome);
    else if (outcome.action === 'move') this.setCurrent(outcome.row, outcome.col);
  }

  // An open editor is committed first and the grid takes the focus: the
  // menu's commands see the value entered, and closing the menu gives the
  // focus back to the grid.
  private onContextMenu(event: MouseEvent): void {
    event.preventDefault();
    const at = this.cellAt(event);
    const point = { x: event.clientX, y: event.clientY };
    void this.commitOpenEditor().then(() => {
      this.table.focus();
      if (at && !this.selection.has(at.row)) {
        this.selectOnly(at.row);
        this.setCurrent(at.row, at.col || this.col);
      }
      this.host.openContextMenu(point);
    });
  }

  private showCellEditor(): void {
    const { row, col } = this;
    const editor = this.host.document().cellEditor(row, col);
    if (editor === 'none') return;
    const text = this.cellText(row, col);
    this.editRow = row;
    this.editCol = col;
    const cell = this.cells[row][col];
    const label = this.headers[col].textContent ?? '';
    if (editor === 'frequency') {
      this.frequencyEditor.value = text;
      this.frequencyEditor.setAttribute('aria-label', label);
      cell.append(this.frequencyEditor);
      this.oldText = text;
      this.frequencyEditor.focus();
      this.frequencyEditor.select();
      return;
    }
    const { items, selected } = this.host.document().cellItems([row], col - 1, this.host.texts().language);
    this.listEditor.textContent = '';
    for (const item of items) this.listEditor.add(new Option(item, item));
    this.listEditor.selectedIndex = selected;
    this.listEditor.setAttribute('aria-label', label);
    cell.append(this.listEditor);
    this.listEditor.focus();
  }

  private onFrequencyKey(event: KeyboardEvent): void {
    const editor = this.frequencyEditor;
    const selected = (editor.selectionEnd ?? 0) - (editor.selectionStart ?? 0);
    const action = this.host.editorRules().frequencyEditorKey(event, editor.value, selected);
    if (action === 'passOn') return;
    event.preventDefault();
    if (action === 'commitAndMoveOn') {
      void this.commitFrequency().then(() => {
        this.table.focus();
        this.moveRight();
      });
    } else if (action === 'revert') {
      editor.value = this.oldText;
    } else if (action === 'commitAndLeave') {
      void this.commitFrequency().then(() => this.leaveEditor(event.shiftKey));
    }
  }

  private onListKey(event: KeyboardEvent): void {
    const action = this.host.editorRules().listEditorKey(event);
    if (action === 'passOn') return;
    event.preventDefault();
    if (action === 'commitAndLeave') {
      this.commitList();
      this.leaveEditor(event.shiftKey);
    } else if (action === 'commitAndMoveOn') {
      this.commitList();
      this.table.focus();
      this.moveRight();
    }
  }

  // Tab from an editor goes where the window's goes: the editor follows the
  // grid in the Tab order and the grid is the last control, so Tab goes round
  // to the first list and Shift+Tab back to the grid.
  private leaveEditor(back: boolean): void {
    if (back) this.table.focus();
    else focusNext(this.table);
  }

  // Runs on Enter and when the editor loses the focus; the second of the two
  // finds the editor closed and does nothing.
  private async commitFrequency(): Promise<void> {
    const editor = this.frequencyEditor;
    if (!editor.isConnected || this.committing) return;
    this.committing = true;
    try {
      const text = editor.value;
      const hadFocus = document.activeElement === editor;
      editor.remove();
      if (hadFocus) this.table.focus();
      if (text === this.oldText) return;
      if (text !== '' && this.host.document().outOfBand(text)) await this.host.warnOutOfBand();
      this.host.enterFrequency(this.editRow, this.editCol - 1, text);
    } finally {
      this.committing = false;
    }
  }

  // A list without a selection (its cell held a text the list lacks) leaves
  // the cell as it was.
  private commitList(): void {
    const editor = this.listEditor;
    if (!editor.isConnected || this.committing) return;
    const position = editor.selectedIndex;
    const hadFocus = document.activeElement === editor;
    // Taking the editor out moves the focus, which would commit again.
    this.committing = true;
    editor.remove();
    this.committing = false;
    if (hadFocus) this.table.focus();
    if (position >= 0) this.host.choose(this.editRow, this.editCol - 1, position);
  }
}
