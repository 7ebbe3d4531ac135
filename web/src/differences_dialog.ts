// The differences between this document and another programming, as the
// window shows both: a row per difference (where, the field, this document's
// side, the other side), or a plain sentence when there is none, and a note
// on what was compared. It changes nothing.
//
// Comparing, it only closes (Close or Escape). Before a write it shows the
// changes the write makes and asks: Write, or Cancel (Escape).
import { createButton, runDialog } from './dialogs';
import type { Comparison, DifferenceRow } from './module';
import { kTextCancel, kTextCloseButton, kTextColumnField, kTextColumnThisDocument, kTextColumnWhere, kTextComparedAsShown, kTextDifferencesTitle, kTextNoDifferences, kTextRadioHoldsThis, kTextWriteAnyway, kTextWriteButton, kTextWriteChangesTitle, type Texts } from './texts';

export type DifferencesMode = 'compare' | 'writePreview';

type Answer = 'write' | 'cancel' | 'close';

function paragraph(className: string, text: string): HTMLParagraphElement {
  const element = document.createElement('p');
  element.className = className;
  element.textContent = text;
  return element;
}

// The rows in a table that scrolls when they are many; each row names its
// channel (empty for a setting or a message line) and its key.
function differenceTable(texts: Texts, rows: DifferenceRow[], otherColumn: string, labelledBy: string): HTMLElement {
  const table = document.createElement('table');
  table.className = 'difference-list';
  table.setAttribute('aria-labelledby', labelledBy);
  const header = table.createTHead().insertRow();
  for (const caption of [texts.table(kTextColumnWhere), texts.table(kTextColumnField), texts.table(kTextColumnThisDocument), otherColumn]) {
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

export function showDifferences(
  texts: Texts,
  comparison: Comparison,
  options: { mode: DifferencesMode; otherColumn: string },
): Promise<'write' | 'cancel' | 'close'> {
  const preview = options.mode === 'writePreview';
  return runDialog<Answer>(
    texts.table(preview ? kTextWriteChangesTitle : kTextDifferencesTitle),
    'differences-dialog',
    (body, finish, dialog) => {
      const title = dialog.getAttribute('aria-labelledby') ?? '';
      // Before a write that changes nothing the radio already holds it: the
      // write happens only when the user insists.
      const holds = preview && comparison.same;
      body.append(
        comparison.same
          ? paragraph('no-differences', texts.table(holds ? kTextRadioHoldsThis : kTextNoDifferences))
          : differenceTable(texts, comparison.rows, options.otherColumn, title),
        paragraph('compared-as-shown', texts.table(kTextComparedAsShown)),
      );
      const buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      const answers: [Answer, string][] = preview
        ? [
            ['write', texts.table(holds ? kTextWriteAnyway : kTextWriteButton)],
            ['cancel', texts.table(kTextCancel)],
          ]
        : [['close', texts.table(kTextCloseButton)]];
      const made = answers.map(([answer, caption]) => {
        const button = createButton(caption, () => finish(answer));
        button.dataset.button = answer;
        return button;
      });
      buttons.append(...made);
      body.append(buttons);
      // Write (Cancel when the radio already holds it), or Close: the
      // dialog's default button.
      return holds ? made[1] : made[0];
    },
    preview ? 'cancel' : 'close',
  );
}
