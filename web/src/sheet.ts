// The channel sheet that printing gives, as the window prints it: the
// caption, the date, every programmed channel, the optional features with
// the values the panel shows, and the two message lines. It is built into a
// section that only the print stylesheet shows.
import { kChannelFieldCount, type RadioDocument } from './module';
import { kTextChannelInformation, kTextEmbeddedMessage, kTextNoChannels, kTextOptionalFeatures, kTextPrinted, type Texts } from './texts';

function table(rows: string[][], headers?: string[], className = ''): HTMLTableElement {
  const element = document.createElement('table');
  element.className = className;
  if (headers) {
    const head = element.createTHead().insertRow();
    for (const header of headers) {
      const cell = document.createElement('th');
      cell.textContent = header;
      head.append(cell);
    }
  }
  const body = element.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    row.forEach((text, index) => {
      const cell = index === 0 || (className === 'sheet-features' && index === 2) ? document.createElement('th') : line.insertCell();
      cell.textContent = text;
      if (cell.tagName === 'TH') line.append(cell);
    });
  }
  return element;
}

function heading(text: string): HTMLElement {
  const element = document.createElement('h2');
  element.textContent = text;
  return element;
}

// Control characters of the message show as "?".
function printable(line: string): string {
  return line.replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');
}

export function buildSheet(target: HTMLElement, document_: RadioDocument, texts: Texts, caption: string, date: Date): void {
  target.textContent = '';
  const title = document.createElement('h1');
  title.textContent = caption;
  const printed = document.createElement('p');
  const two = (value: number) => String(value).padStart(2, '0');
  printed.textContent = texts.table(kTextPrinted) + `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
  target.append(title, printed, heading(texts.table(kTextChannelInformation)));

  const channels = document_.programmedChannels();
  if (channels.length) {
    const headers = Array.from({ length: kChannelFieldCount + 1 }, (_, index) => texts.column(index - 1));
    const rows = channels.map((channel) => [String(channel), ...document_.rowTexts(channel, texts.language)]);
    target.append(table(rows, headers, 'sheet-channels'));
  } else {
    const none = document.createElement('p');
    none.textContent = texts.table(kTextNoChannels);
    target.append(none);
  }

  target.append(heading(texts.table(kTextOptionalFeatures)));
  const features: [string, string][] = [
    ...document_.settingLists(texts.language).map((list): [string, string] => [list.label, list.items[list.selected] ?? '']),
    ...document_.timers(texts.language).map((timer): [string, string] => [timer.label, String(timer.seconds)]),
  ];
  const half = Math.ceil(features.length / 2);
  const rows = features.slice(0, half).map((left, index) => [...left, ...(features[index + half] ?? ['', ''])]);
  target.append(table(rows, undefined, 'sheet-features'));

  target.append(heading(texts.table(kTextEmbeddedMessage)));
  const lines = document_.messageLines().map((line, index) => [String(index + 1), printable(line)]);
  target.append(table(lines, undefined, 'sheet-message'));
}
