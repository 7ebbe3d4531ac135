// The report of CSV or pasted rows before they go in: the rows that cannot
// be represented and the values adjusted, listed by line; OK takes the
// others, Cancel changes nothing.
import { askUser } from './dialogs';
import type { RowsReport } from './module';
import { kTextAdjustedRows, kTextCancel, kTextLine, kTextMoreLines, kTextOk, kTextRejectedRows, type Texts } from './texts';

// Lines listed per kind of problem; a long list ends in a count of the rest.
const kListedProblems = 15;

function problemList(texts: Texts, report: RowsReport, rejected: boolean): string {
  const lines: string[] = [];
  let unlisted = 0;
  for (const problem of report.problems) {
    if (problem.rejected !== rejected) continue;
    if (lines.length === kListedProblems) {
      ++unlisted;
      continue;
    }
    lines.push(texts.table(kTextLine, String(problem.line), problem.reason));
  }
  if (unlisted > 0) lines.push(texts.table(kTextMoreLines, String(unlisted)));
  return lines.join('\n');
}

export function problemReport(texts: Texts, report: RowsReport, source: string): string {
  const sections: string[] = [];
  const rejected = problemList(texts, report, true);
  if (rejected) sections.push(`${texts.table(kTextRejectedRows, source)}\n${rejected}`);
  const adjusted = problemList(texts, report, false);
  if (adjusted) sections.push(`${texts.table(kTextAdjustedRows)}\n${adjusted}`);
  return sections.join('\n\n');
}

// True when the rows may go in.
export async function chooseAndConfirm(texts: Texts, report: RowsReport, source: string, nothing: string, choice: string): Promise<boolean> {
  const text = problemReport(texts, report, source);
  const ok = { id: 'ok' as const, caption: texts.table(kTextOk) };
  if (report.rows === 0) {
    await askUser({ title: texts.modelName(), text: text ? `${nothing}\n\n${text}` : nothing, icon: 'warning', buttons: [ok], defaultButton: 'ok', escapeButton: 'ok' });
    return false;
  }
  if (!text) return true;
  const rejected = report.problems.some((problem) => problem.rejected);
  const answer = await askUser({
    title: texts.modelName(),
    text: `${text}\n\n${choice}`,
    icon: 'warning',
    buttons: [ok, { id: 'cancel' as const, caption: texts.table(kTextCancel) }],
    defaultButton: rejected ? 'cancel' : 'ok',
    escapeButton: 'cancel',
  });
  return answer === 'ok';
}
