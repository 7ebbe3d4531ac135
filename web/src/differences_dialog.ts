// The differences dialog as the session's view of a comparison words it
// (module.differencesView): a row per difference (where, the field, this
// document's side, the other side), or the view's sentence when there is
// none, the note on what was compared, and the view's buttons. It changes
// nothing.
import { createButton, runDialog } from './dialogs';
import type { DifferenceRow, DifferencesAnswer, DifferencesView } from './module';

function paragraph(className: string, text: string): HTMLParagraphElement {
  const element = document.createElement('p');
  element.className = className;
  element.textContent = text;
  return element;
}

// The rows in a table that scrolls when they are many; each row names its
// channel (empty for a setting or a message line) and its key.
function differenceTable(columns: string[], rows: DifferenceRow[], labelledBy: string): HTMLElement {
  const table = document.createElement('table');
  table.className = 'difference-list';
  table.setAttribute('aria-labelledby', labelledBy);
  const header = table.createTHead().insertRow();
  for (const caption of columns) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = caption;
    header.append(cell);
  }
  const body = table.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    line.dataset.channel = row.channel ? String(row.channel) : '';
    line.dataset.field = row.key;
    for (const text of [row.where, row.field, row.a, row.b]) line.insertCell().textContent = text;
  }
  // Many rows scroll: the keyboard reaches them too.
  const scroller = document.createElement('div');
  scroller.className = 'difference-scroller';
  scroller.tabIndex = 0;
  scroller.append(table);
  return scroller;
}

export function showDifferences(view: DifferencesView): Promise<DifferencesAnswer> {
  return runDialog<DifferencesAnswer>(
    view.title,
    'differences-dialog',
    (body, finish, dialog) => {
      const title = dialog.getAttribute('aria-labelledby') ?? '';
      body.append(
        view.rows.length ? differenceTable(view.columns, view.rows, title) : paragraph('no-differences', view.sentence),
        paragraph('compared-as-shown', view.note),
      );
      const buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      let first: HTMLButtonElement | undefined;
      for (const { answer, caption } of view.buttons) {
        const button = createButton(caption, () => finish(answer));
        button.dataset.button = answer;
        buttons.append(button);
        if (answer === view.defaultAnswer) first = button;
      }
      body.append(buttons);
      return first;
    },
    view.escapeAnswer,
  );
}
