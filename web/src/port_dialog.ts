// The port dialog: the cable or the virtual radio, the virtual radio's
// sample programming put back, and the port test on the port chosen here
// with its progress and its report.
import { buttonRow, createButton, runDialog } from './dialogs';
import type { PortTestOutcome, PortTestProgress } from './port_test';
import { kTextCancel, kTextCommunicationPort, kTextOk, kTextTestButton, kTextTestingPort, type Texts } from './texts';

export type PortKind = 'cable' | 'virtual';

export interface PortDialogActions {
  restoreSample(): void;
  // Tests the port of `kind`, telling `shown` which port and how far.
  test(kind: PortKind, shown: PortTestProgress): Promise<PortTestOutcome>;
}

export function choosePort(
  texts: Texts,
  current: PortKind,
  cableAvailable: boolean,
  blockCount: number,
  actions: PortDialogActions,
): Promise<PortKind | undefined> {
  return runDialog<PortKind | undefined>(
    texts.table(kTextCommunicationPort),
    'port-dialog',
    (body, finish, dialog) => {
      const group = document.createElement('fieldset');
      group.id = 'fraPort';
      const legend = document.createElement('legend');
      legend.textContent = texts.table(kTextCommunicationPort);
      group.append(legend);
      const options: HTMLInputElement[] = [];
      for (const [kind, caption] of [
        ['cable', texts.page('portCable')],
        ['virtual', texts.page('portVirtual')],
      ] as const) {
        const label = document.createElement('label');
        const option = document.createElement('input');
        option.type = 'radio';
        option.name = 'port';
        option.value = kind;
        option.checked = kind === current;
        option.disabled = kind === 'cable' && !cableAvailable;
        label.append(option, ` ${caption}`);
        group.append(label);
        options.push(option);
      }
      const chosen = () => options.find((option) => option.checked)?.value as PortKind | undefined;
      const sample = document.createElement('div');
      sample.className = 'port-sample';
      const restored = document.createElement('p');
      restored.setAttribute('role', 'status');
      restored.hidden = true;
      const restore = createButton(texts.page('restoreSample'), () => {
        actions.restoreSample();
        restored.textContent = texts.page('sampleRestored');
        restored.hidden = false;
      });
      restore.id = 'CmdSample';
      sample.append(restore, restored);
      group.append(sample);

      // The test's progress, then its report in place of it.
      const testArea = document.createElement('div');
      testArea.id = 'PortTest';
      testArea.setAttribute('aria-live', 'polite');
      testArea.hidden = true;
      const testing = document.createElement('p');
      const bar = document.createElement('progress');
      bar.max = blockCount;
      const report = document.createElement('p');
      report.id = 'PortTestReport';
      testArea.append(testing, bar, report);

      const ok = createButton(texts.table(kTextOk), () => finish(chosen()));
      const cancel = createButton(texts.table(kTextCancel), () => finish(undefined));
      const test = createButton(texts.table(kTextTestButton), () => void runTest());
      test.id = 'CmdTest';
      // While the test holds the port the dialog stays: it closes neither by
      // its buttons nor by Escape.
      let busy = false;
      const hold = (holding: boolean) => {
        busy = holding;
        for (const control of [restore, test, ok, cancel]) control.disabled = holding;
        for (const option of options) option.disabled = holding || (option.value === 'cable' && !cableAvailable);
      };
      dialog.addEventListener('cancel', (event) => {
        if (!busy) return;
        event.preventDefault();
        event.stopImmediatePropagation();
      });
      const runTest = async () => {
        const kind = chosen();
        if (!kind) return;
        hold(true);
        testArea.hidden = false;
        testing.hidden = bar.hidden = true;
        report.hidden = true;
        bar.value = 0;
        try {
          const outcome = await actions.test(kind, {
            testing: (port) => {
              testing.textContent = texts.table(kTextTestingPort, port);
              testing.hidden = bar.hidden = false;
            },
            progress: (blocks) => (bar.value = blocks),
          });
          report.textContent = [outcome.lines.join('\n'), ...(outcome.hint ? [outcome.hint] : [])].join('\n\n');
          report.classList.toggle('port-test-passed', outcome.passed);
          report.hidden = false;
        } finally {
          testing.hidden = bar.hidden = true;
          hold(false);
          test.focus();
        }
      };
      // OK is the default button: Enter on a choice is OK.
      for (const option of options)
        option.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;
          event.preventDefault();
          ok.click();
        });
      body.append(group, testArea, buttonRow(test, ok, cancel));
      return options.find((option) => option.checked) ?? ok;
    },
    undefined,
  );
}
