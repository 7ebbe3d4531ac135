// The channel sheet that printing gives, as the window prints it: the
// module's sheet (caption, date, programmed channels, optional features,
// message lines) put into the section that only the print stylesheet shows.
import type { RadioDocument } from './module';
import type { Texts } from './texts';

// A table whose cells in `captionColumns` are header cells.
function table(className: string, rows: string[][], captionColumns: number[], headers?: string[]): HTMLTableElement {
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
      const cell = captionColumns.includes(index) ? line.appendChild(document.createElement('th')) : line.insertCell();
      cell.textContent = text;
    });
  }
  return element;
}

function textElement(tag: 'h1' | 'h2' | 'p', text: string): HTMLElement {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

export function buildSheet(target: HTMLElement, document_: RadioDocument, texts: Texts, caption: string, date: Date): void {
  const sheet = document_.channelSheet(texts.language, caption, date.getFullYear(), date.getMonth() + 1, date.getDate());
  target.textContent = '';
  target.append(textElement('h1', sheet.caption), textElement('p', sheet.printed), textElement('h2', sheet.channelsTitle));
  target.append(sheet.channels.length ? table('sheet-channels', sheet.channels, [0], sheet.headers) : textElement('p', sheet.noChannels));

  target.append(textElement('h2', sheet.featuresTitle));
  const features = sheet.features.map(({ left, right }) => [left.caption, left.value, right.caption, right.value]);
  target.append(table('sheet-features', features, [0, 2]));

  target.append(textElement('h2', sheet.messageTitle));
  const lines = sheet.message.map((line, index) => [String(index + 1), line]);
  target.append(table('sheet-message', lines, [0]));
}
