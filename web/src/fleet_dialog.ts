// Transfer ▸ Program Many Radios: the document's programming into many
// radios, one per cable, all cables at once, round after round. The ports
// this page may use are listed with their adapters (Add cable asks the
// browser for another); Verify and Audit only; a bar per port; a row per
// radio as it ends (data-unit, data-port, data-result); the log kept in the
// browser beside the backups and offered as a download; Start, Next round,
// Finish. What each stage allows is the session's (module.fleetControls).
import { askUser, createButton, runDialog } from './dialogs';
import { download, kCsvFile } from './files';
import { runFleetUnit, type FleetUnitEnd } from './fleet_port';
import type { FleetModule, FleetStage } from './module';
import type { SerialLike, SerialPortLike } from './serial';
import {
  kTextFleetAddCable,
  kTextFleetAudit,
  kTextFleetChanges,
  kTextFleetDetail,
  kTextFleetDownloadLog,
  kTextFleetFinish,
  kTextFleetIdentity,
  kTextFleetLogKept,
  kTextFleetLogNotKept,
  kTextFleetNextRound,
  kTextFleetNoCables,
  kTextFleetPort,
  kTextFleetPorts,
  kTextFleetProgramming,
  kTextFleetResult,
  kTextFleetRoundEnded,
  kTextFleetRoundRunning,
  kTextFleetSeconds,
  kTextFleetStart,
  kTextFleetTitle,
  kTextFleetUnit,
  kTextFleetVerify,
  kTextOk,
  splitAccessKey,
  type Texts,
} from './texts';

export interface FleetRequest {
  module: FleetModule;
  texts: Texts;
  serial: SerialLike;
  documentName: string;
  programming: Uint8Array;
  // A port as the page names its adapter ("WCH CH340 (1a86:7523)"), and its chip.
  adapterName(port: SerialPortLike): string;
  chipName(port: SerialPortLike): string;
  // Keeps what a radio held as a backup and answers its name.
  keepBackup(radio: Uint8Array): Promise<string>;
  // Keeps the run's log; a failure throws its reason.
  keepLog(name: string, text: string): Promise<void>;
}

interface PortRow {
  port: SerialPortLike;
  number: number;
  name: string;
  choice: HTMLInputElement;
  bar: HTMLProgressElement;
}

// The local clock's [year, month, day, hour, minute, second, minutes east of UTC].
function localTime(date: Date): number[] {
  return [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(), date.getMinutes(), date.getSeconds(), -date.getTimezoneOffset()];
}

function checkbox(caption: string, checked: boolean): { label: HTMLLabelElement; input: HTMLInputElement } {
  const label = document.createElement('label');
  const input = document.createElement('input');
  input.type = 'checkbox';
  input.checked = checked;
  const text = document.createElement('span');
  text.textContent = splitAccessKey(caption).text;
  label.append(input, text);
  return { label, input };
}

export function showFleet(request: FleetRequest, initialPorts: SerialPortLike[]): Promise<void> {
  const { module, texts } = request;
  return runDialog<void>(
    texts.table(kTextFleetTitle),
    'fleet-dialog',
    (body, finish, dialog) => {
      dialog.id = 'frmFleet';
      const programming = document.createElement('p');
      programming.textContent = texts.table(kTextFleetProgramming, request.documentName);

      const ports = document.createElement('fieldset');
      ports.className = 'fleet-ports';
      const legend = document.createElement('legend');
      legend.textContent = texts.table(kTextFleetPorts);
      const portList = document.createElement('div');
      portList.className = 'fleet-port-list';
      const rows: PortRow[] = [];
      const addPort = (port: SerialPortLike) => {
        if (rows.some((row) => row.port === port)) return;
        const number = rows.length + 1;
        const name = `${number}: ${request.adapterName(port)}`;
        const { label, input } = checkbox(name, true);
        input.dataset.port = String(number);
        input.addEventListener('change', showControls);
        const bar = document.createElement('progress');
        bar.className = 'fleet-bar';
        bar.dataset.port = String(number);
        bar.setAttribute('aria-label', name);
        bar.value = 0;
        bar.hidden = true;
        const line = document.createElement('div');
        line.className = 'fleet-port';
        line.append(label, bar);
        portList.append(line);
        rows.push({ port, number, name, choice: input, bar });
      };
      const addCable = createButton(texts.table(kTextFleetAddCable), () => {
        request.serial.requestPort().then(
          (port) => {
            addPort(port);
            showControls();
          },
          () => undefined, // the browser's list closed without a port
        );
      });
      addCable.dataset.button = 'addCable';
      ports.append(legend, portList, addCable);

      const verify = checkbox(texts.table(kTextFleetVerify), true);
      verify.input.name = 'verify';
      const audit = checkbox(texts.table(kTextFleetAudit), false);
      audit.input.name = 'audit';
      audit.input.addEventListener('change', showControls);
      const options = document.createElement('div');
      options.className = 'fleet-options';
      options.append(verify.label, audit.label);

      const logLine = document.createElement('p');
      logLine.className = 'fleet-log';
      const downloadLog = createButton(texts.table(kTextFleetDownloadLog), () => download(logName, logText, kCsvFile));
      downloadLog.dataset.button = 'downloadLog';
      downloadLog.disabled = true;
      const logRow = document.createElement('div');
      logRow.className = 'fleet-log-row';
      logRow.append(logLine, downloadLog);

      const table = document.createElement('table');
      table.className = 'difference-list fleet-units';
      const head = table.createTHead().insertRow();
      for (const text of [kTextFleetUnit, kTextFleetPort, kTextFleetIdentity, kTextFleetResult, kTextFleetChanges, kTextFleetSeconds, kTextFleetDetail]) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = texts.table(text);
        head.append(cell);
      }
      const units = table.createTBody();
      const scroller = document.createElement('div');
      scroller.className = 'difference-scroller';
      scroller.tabIndex = 0;
      scroller.append(table);

      const status = document.createElement('p');
      status.className = 'fleet-status';
      status.setAttribute('aria-live', 'polite');

      const start = createButton(texts.table(kTextFleetStart), () => void startRun());
      start.dataset.button = 'start';
      const nextRound = createButton(texts.table(kTextFleetNextRound), () => void runRound());
      nextRound.dataset.button = 'nextRound';
      const finishButton = createButton(texts.table(kTextFleetFinish), () => void finishRun());
      finishButton.dataset.button = 'finish';
      const buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      buttons.append(start, nextRound, finishButton);
      body.append(programming, ports, options, logRow, scroller, status, buttons);

      let stage: FleetStage = 'choosing';
      let round = 0;
      let unitCount = 0;
      let runStarted = 0;
      let runPorts: PortRow[] = [];
      const results: string[] = [];
      let logName = '';
      let logText = '';
      // Escape finishes too, once the stage allows it.
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        event.stopImmediatePropagation();
        if (module.fleetControls(stage, 0, false, false).finish) void finishRun();
      });

      function showControls(): void {
        const chosen = rows.filter((row) => row.choice.checked).length;
        const controls = module.fleetControls(stage, chosen, true, audit.input.checked);
        for (const row of rows) row.choice.disabled = !controls.choose;
        addCable.disabled = !controls.choose;
        audit.input.disabled = !controls.choose;
        verify.input.disabled = !controls.verify;
        start.disabled = !controls.start;
        nextRound.disabled = !controls.nextRound;
        finishButton.disabled = !controls.finish;
        if (stage === 'choosing') status.textContent = rows.length ? '' : texts.table(kTextFleetNoCables);
      }

      async function keepLog(): Promise<void> {
        try {
          await request.keepLog(logName, logText);
        } catch (error) {
          status.textContent = texts.table(kTextFleetLogNotKept, logName, error instanceof Error ? error.message : String(error));
        }
      }

      async function startRun(): Promise<void> {
        runPorts = rows.filter((row) => row.choice.checked);
        runStarted = performance.now();
        logName = module.fleetLogName(localTime(new Date()));
        logText = `${module.fleetLogHeader()}\n`;
        logLine.textContent = texts.table(kTextFleetLogKept, logName);
        downloadLog.disabled = false;
        await keepLog();
        await runRound();
      }

      function addRow(row: PortRow, end: FleetUnitEnd, unit: number): void {
        const line = units.insertRow();
        line.dataset.unit = String(unit);
        line.dataset.port = String(row.number);
        line.dataset.result = end.report.result;
        const cells = [String(unit), row.name, end.report.identity, end.report.resultText, String(end.report.changes), end.seconds.toFixed(1), end.report.detail];
        for (const text of cells) line.insertCell().textContent = text;
        line.cells[6].title = end.report.detail;
        line.scrollIntoView({ block: 'nearest' });
      }

      async function runRound(): Promise<void> {
        ++round;
        stage = 'running';
        status.textContent = texts.table(kTextFleetRoundRunning, String(round), String(runPorts.length));
        showControls();
        const options = { audit: audit.input.checked, verify: verify.input.checked };
        await Promise.all(
          runPorts.map(async (row) => {
            row.bar.hidden = false;
            row.bar.value = 0;
            const end = await runFleetUnit({
              module,
              texts,
              port: row.port,
              name: row.name,
              chip: request.chipName(row.port),
              programming: request.programming,
              options,
              keepBackup: (radio) => request.keepBackup(radio),
              progress: (done, total) => {
                row.bar.max = total;
                row.bar.value = done;
              },
            });
            const unit = ++unitCount;
            results.push(end.report.result);
            logText += `${end.logLine(unit, localTime(new Date()))}\n`;
            addRow(row, end, unit);
            await keepLog();
          }),
        );
        stage = 'betweenRounds';
        status.textContent = texts.table(kTextFleetRoundEnded, String(round));
        showControls();
      }

      async function finishRun(): Promise<void> {
        if (stage !== 'choosing') {
          const seconds = (performance.now() - runStarted) / 1000;
          await askUser({
            title: texts.table(kTextFleetTitle),
            text: module.fleetSummary(results, audit.input.checked, seconds, texts.language),
            icon: 'information',
            buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
            defaultButton: 'ok',
            escapeButton: 'ok',
          });
        }
        finish();
      }

      for (const port of initialPorts) addPort(port);
      showControls();
      return start.disabled ? addCable : start;
    },
    undefined,
  );
}
