// The main window's frame as HTML: the caption, the menu bar and toolbar,
// the model and optional features panels, the channel grid and the status
// line, as they show a new document. The site's build writes it into
// index.html in each language, so the page is drawn before the module is
// ready; the App and its views then take these elements over and bind them,
// and build none of them again.
import chineseLayout from '../../src/ui/layouts/ToolC.tb3';
import englishLayout from '../../src/ui/layouts/ToolE.tb3';
import type { BarLayout } from './bar';
import { kToolbarIcons } from './icons';
import { kChannelFieldCount, type Language, type Profile, type RadioDocument, type Zq614Module } from './module';
import { kTextChannelInformation, kTextFrequency, kTextModelInformation, kTextModelType, kTextOptionalFeatures, splitAccessKey, Texts } from './texts';

// Commands of the window that a page does not have: it is closed as a tab.
export const kAbsentTools = new Set(['miFExit']);

// The frame's element with that id, for a view to take over.
export function framePart<T extends HTMLElement = HTMLElement>(root: ParentNode, id: string): T {
  const part = root.querySelector<T>(`#${id}`);
  if (!part) throw new Error(`the page's HTML lacks the window's #${id}; build the site again`);
  return part;
}

type Attributes = Record<string, string | number | boolean | undefined>;

const kEscapes: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

function escape(text: string): string {
  return text.replace(/[&<>"]/g, (character) => kEscapes[character]);
}

// An element with its attributes (true: present without a value; false or
// undefined: absent) around content that is markup already.
function element(tag: string, attributes: Attributes, content = ''): string {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined && value !== false)
    .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escape(String(value))}"`))
    .join('');
  return tag === 'input' ? `<input${written}>` : `<${tag}${written}>${content}</${tag}>`;
}

// A caption with its access key underlined, as setCaption shows it.
function captionMarkup(caption: string): string {
  const { text, index } = splitAccessKey(caption);
  if (index < 0) return escape(text);
  return `${escape(text.slice(0, index))}<u>${escape(text[index])}</u>${escape(text.slice(index + 1))}`;
}

function bar(layout: BarLayout, document: RadioDocument): string {
  const tool = (id: string) => layout.tools.find((candidate) => candidate.id === id);
  const menubar = layout.bands.find((band) => band.type === 'menubar')?.tools ?? [];
  const menus = menubar.map((id, index) => {
    const caption = tool(id)?.caption ?? id;
    const attributes = { type: 'button', class: 'menubar-item', role: 'menuitem', 'aria-haspopup': 'menu', 'aria-expanded': 'false' };
    return element('button', { ...attributes, tabindex: index === 0 ? 0 : -1, 'data-tool': id, 'aria-label': splitAccessKey(caption).text }, captionMarkup(caption));
  });
  // A new document has nothing to undo or redo.
  const disabled: Record<string, boolean> = { miEUndo: !document.canUndo(), miERedo: !document.canRedo() };
  const toolbar = layout.bands.find((band) => band.type === 'toolbar')?.tools ?? [];
  const buttons = toolbar.map((id) => {
    if (id === '-') return element('span', { class: 'toolbar-separator', role: 'separator' });
    const found = tool(id);
    if (!found || kAbsentTools.has(id)) return '';
    const text = splitAccessKey(found.caption).text;
    const icon = found.icon ? (kToolbarIcons[found.icon] ?? '').replace('<svg', '<svg aria-hidden="true"') : '';
    const title = found.shortcut ? `${text} (${found.shortcut})` : text;
    return element('button', { type: 'button', class: 'tool-button', 'data-tool': id, 'aria-label': text, title, disabled: disabled[id] }, icon);
  });
  return element('nav', { id: 'MainBar', role: 'menubar' }, menus.join('')) + element('div', { id: 'barStandard', role: 'toolbar' }, buttons.join(''));
}

function frame(id: string, caption: string, body: string): string {
  return element('section', { id, class: 'frame', 'aria-labelledby': `${id}-caption` }, element('h2', { id: `${id}-caption` }, escape(caption)) + element('div', { class: 'frame-body' }, body));
}

function field(id: string, label: string, control: string): string {
  return element('div', { class: 'field' }, element('label', { for: id, id: `${id}-label` }, escape(label)) + control);
}

function list(id: string, items: string[], selected: number, enabled = true): string {
  const options = items.map((item, index) => element('option', { value: item, selected: index === selected }, escape(item)));
  return element('select', { id, disabled: !enabled }, options.join(''));
}

function modelPanel(texts: Texts, profile: Profile): string {
  const items = [profile.modelName, `${profile.bandLowMhz}-${profile.bandHighMhz} MHz`];
  const labels = [texts.table(kTextModelType), texts.table(kTextFrequency)];
  return frame('fraModel', texts.table(kTextModelInformation), items.map((item, index) => field(`CboModel${index}`, labels[index], list(`CboModel${index}`, [item], 0))).join(''));
}

// The columns of lists as the module arranges them; the two timers follow.
function settingPanel(texts: Texts, document: RadioDocument, listColumns: number[][]): string {
  const lists = document.settingLists(texts.language);
  const columns = listColumns.map((column) =>
    element(
      'div',
      { class: 'setting-column' },
      column.map((index) => field(`CboSetting${index}`, lists[index].label, list(`CboSetting${index}`, lists[index].items, lists[index].selected, lists[index].enabled))).join(''),
    ),
  );
  const timers = document.timers(texts.language).map((timer, index) => {
    const id = `txtSetting${index}`;
    const box = element('input', {
      type: 'text',
      inputmode: 'numeric',
      maxlength: String(timer.maximum).length,
      autocomplete: 'off',
      role: 'spinbutton',
      id,
      value: timer.seconds,
      'aria-valuemin': 0,
      'aria-valuemax': timer.maximum,
      'aria-valuenow': timer.seconds,
    });
    return field(id, timer.label, box);
  });
  return frame('fraSetting', texts.table(kTextOptionalFeatures), columns.join('') + element('div', { class: 'setting-column timers' }, timers.join('')));
}

function grid(texts: Texts, document: RadioDocument, channelCount: number): string {
  const headers = Array.from({ length: kChannelFieldCount + 1 }, (_, col) => element('th', { role: 'columnheader', scope: 'col' }, escape(texts.column(col - 1))));
  const rows = Array.from({ length: channelCount }, (_, index) => {
    const row = index + 1;
    const cells = document.rowTexts(row, texts.language).map((text, field) => {
      const col = field + 1;
      const attributes = { role: 'gridcell', id: `cell-${row}-${col}`, class: row === 1 && col === 1 ? 'current' : undefined, 'data-row': row, 'data-col': col };
      return element('td', attributes, element('span', { class: 'cell-text' }, escape(text)));
    });
    const number = element('th', { role: 'rowheader', scope: 'row' }, String(row));
    return element('tr', { role: 'row', 'aria-rowindex': row + 1, 'aria-selected': 'false', 'data-row': row }, number + cells.join(''));
  });
  const table = element(
    'table',
    {
      id: 'Channelgrid',
      role: 'grid',
      'aria-labelledby': 'fraChannel-caption',
      'aria-multiselectable': 'true',
      'aria-rowcount': channelCount + 1,
      'aria-colcount': kChannelFieldCount + 1,
      tabindex: 0,
      'aria-activedescendant': 'cell-1-1',
    },
    element('thead', {}, element('tr', { role: 'row' }, headers.join(''))) + element('tbody', {}, rows.join('')),
  );
  const caption = element('h2', { id: 'fraChannel-caption' }, escape(texts.table(kTextChannelInformation)));
  return element('section', { id: 'fraChannel', class: 'frame' }, caption + element('div', { class: 'grid-wrap' }, table));
}

// The frame in one language.
export function frameMarkup(module: Zq614Module, language: Language): string {
  const layout = language === 'zh' ? chineseLayout : englishLayout;
  const texts = new Texts(module, language);
  const profile = module.profile();
  const document = new module.Document();
  try {
    const caption = element('h1', { id: 'frmMain-caption' }, escape(document.caption()));
    const header = element('header', { id: 'frmMain-bar' }, caption + bar(layout, document));
    const banner = element('p', { id: 'no-serial', role: 'note' }, escape(texts.page('noSerial')));
    const panels = element('div', { class: 'panels' }, modelPanel(texts, profile) + settingPanel(texts, document, module.settingColumns()));
    const picture = element('main', { id: 'Picture1' }, panels + grid(texts, document, profile.channelCount));
    const status = element('footer', { id: 'msBar' }, element('span', { id: 'msBarPanel1' }) + element('span', { id: 'msBarPanel2', role: 'status' }));
    return [header, banner, picture, status].join('\n');
  } finally {
    document.delete();
  }
}
