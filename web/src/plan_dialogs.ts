// The channel plan dialogs: File ▸ New from Channel Plan (a plan with its
// region, rule, date, caveat and channels, the first plan channel, a tone) and Program ▸ Check Against Plan (a plan, then what the
// check found by channel). Both offer Open Plan for a plan file of the
// user's own. What a plan gives and what a check finds come from the module.
import { buttonRow, createButton, runDialog } from './dialogs';
import type { PlanBook, PlanCheck, PlanView } from './module';
import {
  kTextCancel,
  kTextCheckPlan,
  kTextCheckPlanTitle,
  kTextClose,
  kTextFindingChannelColumn,
  kTextFindingColumn,
  kTextNewFromPlanTitle,
  kTextOk,
  kTextOpenPlanButton,
  kTextPlanChoice,
  kTextPlanFirstChannel,
  kTextPlanMhzColumn,
  kTextPlanNameColumn,
  kTextPlanNumberColumn,
  kTextPlanPowerColumn,
  kTextPlanToneChoice,
  kTextPlanWidthColumn,
  setCaption,
  type Texts,
} from './texts';

export interface NewFromPlanChoice {
  plan: number;
  from: number; // 1: the plan's first channel
  tone: number; // a position of the module's tone list
}

// What the dialogs need of the page: the plans, the texts, the grid's tone
// list, and a plan file read into the book (the position of its plan, or
// undefined when it was refused and told).
export interface PlanDialogHost {
  book: PlanBook;
  texts: Texts;
  tones: string[];
  openPlanFile(): Promise<number | undefined>;
}

function labelled(caption: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement('label');
  label.className = 'plan-field';
  const text = document.createElement('span');
  setCaption(text, caption);
  label.append(text, control);
  return label;
}

function fillSelect(select: HTMLSelectElement, items: string[], selected = 0): void {
  select.replaceChildren(...items.map((item, index) => new Option(item, String(index), false, index === selected)));
}

function table(className: string, headers: string[], rows: string[][], rowData?: (row: HTMLTableRowElement, index: number) => void): HTMLElement {
  const element = document.createElement('table');
  element.className = `difference-list ${className}`;
  const head = element.createTHead().insertRow();
  for (const caption of headers) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = caption;
    head.append(cell);
  }
  const body = element.createTBody();
  rows.forEach((texts, index) => {
    const row = body.insertRow();
    rowData?.(row, index);
    for (const text of texts) row.insertCell().textContent = text;
  });
  const scroller = document.createElement('div');
  scroller.className = 'difference-scroller';
  scroller.tabIndex = 0;
  scroller.append(element);
  return scroller;
}

// The plan list with Open Plan beside it; `changed` runs when the plan shown changes.
function planPicker(host: PlanDialogHost, changed: () => void): { element: HTMLElement; plan: () => number; plans: () => PlanView[] } {
  const { texts } = host;
  const select = document.createElement('select');
  select.name = 'plan';
  let plans = host.book.list(texts.language);
  const fill = (selected: number) => {
    plans = host.book.list(texts.language);
    fillSelect(
      select,
      plans.map((plan) => plan.name),
      selected,
    );
  };
  fill(0);
  select.addEventListener('change', changed);
  const open = createButton(texts.table(kTextOpenPlanButton), () => {
    void host.openPlanFile().then((index) => {
      if (index === undefined) return;
      fill(index);
      changed();
    });
  });
  open.dataset.button = 'openPlan';
  const row = document.createElement('div');
  row.className = 'plan-choice';
  row.append(labelled(texts.table(kTextPlanChoice), select), open);
  return { element: row, plan: () => Number(select.value), plans: () => plans };
}

function paragraph(className: string): HTMLParagraphElement {
  const element = document.createElement('p');
  element.className = className;
  return element;
}

// Answers the plan, its first channel and the tone chosen; undefined for Cancel.
export function chooseNewFromPlan(host: PlanDialogHost): Promise<NewFromPlanChoice | undefined> {
  const { texts, book } = host;
  return runDialog<NewFromPlanChoice | undefined>(
    texts.table(kTextNewFromPlanTitle),
    'plan-dialog',
    (body, finish) => {
      const about = paragraph('plan-about');
      const caveat = paragraph('plan-caveat');
      const from = document.createElement('select');
      from.name = 'from';
      const tone = document.createElement('select');
      tone.name = 'tone';
      fillSelect(tone, host.tones);
      const preview = document.createElement('div');
      preview.className = 'plan-preview';
      const headers = [kTextPlanNumberColumn, kTextPlanNameColumn, kTextPlanMhzColumn, kTextPlanWidthColumn, kTextPlanPowerColumn].map((text) => texts.table(text));
      const showPreview = () => {
        preview.replaceChildren(table('plan-channels', headers, book.preview(picker.plan(), texts.language)));
      };
      const showPlan = () => {
        const plan = picker.plans()[picker.plan()];
        about.textContent = [plan.region, plan.rule, plan.date].join('\n');
        caveat.textContent = plan.caveat;
        fillSelect(from, plan.channels);
        showPreview();
      };
      const picker = planPicker(host, showPlan);
      showPlan();
      const ok = createButton(texts.table(kTextOk), () => finish({ plan: picker.plan(), from: Number(from.value) + 1, tone: Number(tone.value) }));
      ok.dataset.button = 'ok';
      const cancel = createButton(texts.table(kTextCancel), () => finish(undefined));
      cancel.dataset.button = 'cancel';
      body.append(picker.element, about, caveat, labelled(texts.table(kTextPlanFirstChannel), from), labelled(texts.table(kTextPlanToneChoice), tone), preview, buttonRow(ok, cancel));
      return ok;
    },
    undefined,
  );
}

// Checks the document against the plan chosen each time Check is pressed
// (`check` also has the page mark the findings) and lists what it found.
export function showCheckAgainstPlan(host: PlanDialogHost, check: (plan: number) => PlanCheck | null): Promise<void> {
  const { texts } = host;
  return runDialog<void>(
    texts.table(kTextCheckPlanTitle),
    'plan-dialog',
    (body, finish) => {
      const picker = planPicker(host, () => results.replaceChildren());
      const results = document.createElement('div');
      results.className = 'plan-findings';
      results.setAttribute('aria-live', 'polite');
      const run = createButton(texts.table(kTextCheckPlan), () => {
        const found = check(picker.plan());
        if (!found) return;
        const summary = paragraph('plan-summary');
        summary.textContent = found.summary;
        results.replaceChildren(summary);
        if (found.findings.length)
          results.append(
            table(
              'plan-finding-list',
              [texts.table(kTextFindingChannelColumn), texts.table(kTextFindingColumn)],
              found.findings.map((finding) => [String(finding.channel), finding.text]),
              (row, index) => {
                row.dataset.channel = String(found.findings[index].channel);
                row.dataset.kind = found.findings[index].kind;
              },
            ),
          );
      });
      run.dataset.button = 'check';
      const close = createButton(texts.table(kTextClose), () => finish());
      close.dataset.button = 'close';
      body.append(picker.element, results, buttonRow(run, close));
      return run;
    },
    undefined,
  );
}
