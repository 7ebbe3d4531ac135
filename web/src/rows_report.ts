// The question before CSV or pasted rows go in, as the session words it:
// the rows that cannot be represented and the values adjusted, listed by
// line; OK takes the others, Cancel changes nothing.
import { askUser, type MessageButton } from './dialogs';
import type { RowsQuestion } from './module';
import { kTextCancel, kTextOk, type Texts } from './texts';

// True when the rows may go in.
export async function chooseAndConfirm(texts: Texts, question: RowsQuestion): Promise<boolean> {
  if (question.prompt === 'none') return true;
  const buttons: MessageButton<'ok' | 'cancel'>[] = [{ id: 'ok', caption: texts.table(kTextOk) }];
  if (question.prompt === 'ask') buttons.push({ id: 'cancel', caption: texts.table(kTextCancel) });
  const answer = await askUser({
    title: texts.modelName(),
    text: question.text,
    icon: 'warning',
    buttons,
    defaultButton: question.defaultButton,
    escapeButton: question.escapeButton,
  });
  return question.prompt === 'ask' && answer === 'ok';
}
