// The model information panel and the optional features panel. The lists
// show what the Document says; a choice goes back to it as a position, a
// number box as seconds.
import { focusNext } from './focus';
import type { RadioDocument } from './module';
import type { Texts } from './texts';

export interface PanelHost {
  document(): RadioDocument;
  texts(): Texts;
  chooseSetting(list: number, position: number): void;
  setTimer(timer: number, seconds: number): void;
}

// Enter moves on to the next control, as Tab does.
function enterMovesOn(control: HTMLElement): void {
  control.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    focusNext(control);
  });
}

function frame(id: string, container: HTMLElement): { section: HTMLElement; caption: HTMLElement; body: HTMLElement } {
  const section = document.createElement('section');
  section.id = id;
  section.className = 'frame';
  const caption = document.createElement('h2');
  caption.id = `${id}-caption`;
  section.setAttribute('aria-labelledby', caption.id);
  const body = document.createElement('div');
  body.className = 'frame-body';
  section.append(caption, body);
  container.append(section);
  return { section, caption, body };
}

function labelled(body: HTMLElement, id: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement('label');
  label.htmlFor = id;
  label.id = `${id}-label`;
  control.id = id;
  const cell = document.createElement('div');
  cell.className = 'field';
  cell.append(label, control);
  body.append(cell);
  return label;
}

export class ModelPanel {
  private readonly caption: HTMLElement;
  private readonly labels: HTMLLabelElement[] = [];

  constructor(container: HTMLElement, modelName: string, bandLow: number, bandHigh: number) {
    const { caption, body } = frame('fraModel', container);
    this.caption = caption;
    [modelName, `${bandLow}-${bandHigh} MHz`].forEach((item, index) => {
      const list = document.createElement('select');
      list.add(new Option(item, item, true, true));
      enterMovesOn(list);
      this.labels.push(labelled(body, `CboModel${index}`, list));
    });
  }

  setup(texts: Texts): void {
    this.caption.textContent = texts.table(1153);
    this.labels[0].textContent = texts.table(1154);
    this.labels[1].textContent = texts.table(1155);
  }
}

// The panel's places: four columns of lists, then the two timers.
const kListColumns = [
  [0, 1, 2, 4], // TOT, SQ Level, Beep, Battery Save
  [3, 6, 7, 8], // TOT Pre-Alert, VOX Gain Level, VOX Delay Time, VOX inhibit on Receive
  [5, 9, 10, 11], // Voice Announce, Priority, Priority CH., Revert CH.
];

export class SettingPanel {
  private readonly caption: HTMLElement;
  private readonly lists: HTMLSelectElement[] = [];
  private readonly listLabels: HTMLLabelElement[] = [];
  private readonly boxes: HTMLInputElement[] = [];
  private readonly boxLabels: HTMLLabelElement[] = [];
  private readonly oldTexts: string[] = ['', ''];

  constructor(
    container: HTMLElement,
    private readonly host: PanelHost,
  ) {
    const { caption, body } = frame('fraSetting', container);
    this.caption = caption;
    for (let index = 0; index < 12; ++index) this.lists.push(document.createElement('select'));
    for (const column of kListColumns) {
      const part = document.createElement('div');
      part.className = 'setting-column';
      for (const index of column) {
        const list = this.lists[index];
        this.listLabels[index] = labelled(part, `CboSetting${index}`, list);
        list.addEventListener('change', () => this.host.chooseSetting(index, list.selectedIndex));
        enterMovesOn(list);
      }
      body.append(part);
    }
    const timers = document.createElement('div');
    timers.className = 'setting-column timers';
    for (let index = 0; index < 2; ++index) {
      const box = document.createElement('input');
      box.type = 'text';
      box.inputMode = 'numeric';
      box.maxLength = 3;
      box.autocomplete = 'off';
      box.setAttribute('role', 'spinbutton');
      this.boxLabels.push(labelled(timers, `txtSetting${index}`, box));
      this.boxes.push(box);
      this.bindNumberBox(box, index);
    }
    body.append(timers);
  }

  setup(texts: Texts): void {
    this.caption.textContent = texts.table(1101);
    this.refresh();
  }

  // Labels, items and selections as the Document shows them.
  refresh(): void {
    const texts = this.host.texts();
    const document = this.host.document();
    document.settingLists(texts.language).forEach((view, index) => {
      const list = this.lists[index];
      this.listLabels[index].textContent = view.label;
      const same = list.options.length === view.items.length && view.items.every((item, at) => list.options[at].text === item);
      if (!same) {
        list.textContent = '';
        for (const item of view.items) list.add(new Option(item, item));
      }
      list.selectedIndex = view.selected;
      list.disabled = !view.enabled;
    });
    document.timers(texts.language).forEach((timer, index) => {
      this.boxLabels[index].textContent = timer.label;
      const box = this.boxes[index];
      box.value = String(timer.seconds);
      box.setAttribute('aria-valuemin', '0');
      box.setAttribute('aria-valuemax', String(timer.maximum));
      box.setAttribute('aria-valuenow', String(timer.seconds));
    });
  }

  // Digits only, at most 3; Escape takes back the text the box had on
  // getting the focus; leaving it stores the leading number, at most 300.
  // The arrow keys step the value as the window's spinners do.
  private bindNumberBox(box: HTMLInputElement, index: number): void {
    box.addEventListener('focus', () => {
      this.oldTexts[index] = box.value;
      box.select();
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        box.value = this.oldTexts[index];
      } else if (event.key === 'Enter') {
        event.preventDefault();
        focusNext(box);
      } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        const value = Number(box.getAttribute('aria-valuenow')) + (event.key === 'ArrowUp' ? 1 : -1);
        this.host.setTimer(index, Math.min(Math.max(value, 0), 300));
        box.select();
      } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !/[0-9]/.test(event.key)) {
        event.preventDefault();
      }
    });
    box.addEventListener('input', () => {
      const digits = box.value.replace(/[^0-9]/g, '').slice(0, 3);
      if (digits !== box.value) box.value = digits;
    });
    box.addEventListener('blur', () => {
      const leading = /^[0-9]*/.exec(box.value)?.[0] ?? '';
      const seconds = Math.min(leading === '' ? 0 : Number(leading), 300);
      this.host.setTimer(index, seconds);
    });
  }
}
