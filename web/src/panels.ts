// The model information panel and the optional features panel. The lists
// show what the Document says; a choice goes back to it as a position, a
// number box as seconds. Both take over their frames from the page's HTML
// (frame.ts).
import { focusNext } from './focus';
import { framePart } from './frame';
import type { RadioDocument } from './module';
import { kTextFrequency, kTextModelInformation, kTextModelType, kTextOptionalFeatures, type Texts } from './texts';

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

export class ModelPanel {
  private readonly caption: HTMLElement;
  private readonly labels: HTMLLabelElement[] = [];

  constructor(container: HTMLElement) {
    this.caption = framePart(container, 'fraModel-caption');
    for (let index = 0; index < 2; ++index) {
      enterMovesOn(framePart(container, `CboModel${index}`));
      this.labels.push(framePart(container, `CboModel${index}-label`));
    }
  }

  setup(texts: Texts): void {
    this.caption.textContent = texts.table(kTextModelInformation);
    this.labels[0].textContent = texts.table(kTextModelType);
    this.labels[1].textContent = texts.table(kTextFrequency);
  }
}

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
    this.caption = framePart(container, 'fraSetting-caption');
    // The frame holds the lists where the module's layout puts them, each
    // named after its position in the Document's setting lists.
    const section = framePart(container, 'fraSetting');
    for (const list of section.querySelectorAll<HTMLSelectElement>('select[id^="CboSetting"]')) {
      const index = Number(list.id.slice('CboSetting'.length));
      this.lists[index] = list;
      this.listLabels[index] = framePart(container, `CboSetting${index}-label`);
      list.addEventListener('change', () => this.host.chooseSetting(index, list.selectedIndex));
      enterMovesOn(list);
    }
    section.querySelectorAll<HTMLInputElement>('input[id^="txtSetting"]').forEach((box, index) => {
      this.boxLabels.push(framePart(container, `txtSetting${index}-label`));
      this.boxes.push(box);
      this.bindNumberBox(box, index);
    });
  }

  setup(texts: Texts): void {
    this.caption.textContent = texts.table(kTextOptionalFeatures);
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

  // Digits only, no more than the maximum has; Escape takes back the text the
  // box had on getting the focus; leaving it stores the leading number, at
  // most the maximum. The arrow keys step the value as the window's spinners
  // do.
  private bindNumberBox(box: HTMLInputElement, index: number): void {
    // The Document's maximum, which the box shows as aria-valuemax.
    const maximum = () => Number(box.getAttribute('aria-valuemax'));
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
        this.host.setTimer(index, Math.min(Math.max(value, 0), maximum()));
        box.select();
      } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !/[0-9]/.test(event.key)) {
        event.preventDefault();
      }
    });
    box.addEventListener('input', () => {
      const digits = box.value.replace(/[^0-9]/g, '').slice(0, String(maximum()).length);
      if (digits !== box.value) box.value = digits;
    });
    box.addEventListener('blur', () => {
      const leading = /^[0-9]*/.exec(box.value)?.[0] ?? '';
      const seconds = Math.min(leading === '' ? 0 : Number(leading), maximum());
      this.host.setTimer(index, seconds);
    });
  }
}
