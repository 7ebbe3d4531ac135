// The WebAssembly module: the C++ core, file layer, clone protocol and
// virtual radio, as the page sees them through the binding.

// The channel row's fields under their C++ names (src/core/channel_edits.h).
import type { ChannelField } from './generated/channel_fields';
export { ChannelField, kChannelFieldCount } from './generated/channel_fields';

export type Language = 'en' | 'zh';

export interface Changes {
  channels: number[];
  settings: boolean;
  message: boolean;
  document: boolean;
}

// What an edit answers: what changed, or why nothing did.
export type EditAnswer = (Changes & { notOffered?: number[]; placed?: number[] }) | { error: string };

export interface CellItems {
  items: string[];
  selected: number; // -1: none
}

export interface SettingList {
  label: string;
  items: string[];
  selected: number; // -1: none
  enabled: boolean;
}

export interface TimerView {
  label: string;
  seconds: number;
  maximum: number;
}

// What to show before read rows go in: nothing ('none'), a warning with
// OK ('inform', nothing to take) or a question with OK and Cancel ('ask').
export interface RowsQuestion {
  prompt: 'none' | 'inform' | 'ask';
  text: string;
  defaultButton: 'ok' | 'cancel';
  escapeButton: 'ok' | 'cancel';
}

export interface ClipboardRows {
  text: string;
  records: string;
  channels: number[];
}

// What a key or a click on the grid does (the session's grid rules).
export type GridAction = 'passOn' | 'ignore' | 'move' | 'openEditor' | 'moveChannels' | 'contextMenu';

export interface GridOutcome {
  action: GridAction;
  row: number; // the cell to go to (move, openEditor)
  col: number;
  extend: boolean; // move: the selection grows to the cell
  typed?: string; // openEditor: the frequency editor's text in place of the cell's
  step: number; // moveChannels: -1 up, 1 down
}

// What a key in an open editor does.
export type EditorAction = 'passOn' | 'refuse' | 'commitAndMoveOn' | 'revert' | 'commitAndLeave';

// The keydown fields the grid rules read.
export type GridKeyEvent = Pick<KeyboardEvent, 'key' | 'shiftKey' | 'ctrlKey' | 'altKey' | 'metaKey'>;

// The grid's context menu for the selected channels: its column submenus'
// items and whether the tone choices are offered (src/session/channel_menu.h).
export interface ChannelMenuColumn {
  field: ChannelField;
  items: string[];
}

export interface ChannelMenuTone {
  field: ChannelField;
  offered: boolean;
}

export interface ChannelMenuOffers {
  moveUp: boolean;
  moveDown: boolean;
  columns: ChannelMenuColumn[];
  tones: ChannelMenuTone[];
}

// The channel sheet printing gives (src/session/channel_sheet.h): the
// features in two halves side by side, control characters of the message
// lines as "?".
export interface SheetFeature {
  caption: string;
  value: string;
}

export interface ChannelSheet {
  caption: string;
  printed: string; // "Printed: " and the date
  channelsTitle: string;
  headers: string[]; // "CH." and the grid's column captions
  channels: string[][]; // a row per programmed channel: its number and its cells
  noChannels: string; // in place of the table when no channel is programmed
  featuresTitle: string;
  features: { left: SheetFeature; right: SheetFeature }[];
  messageTitle: string;
  message: string[];
}

// One difference of two programmings as the window shows them: `channel` is
// 0 for what is not a channel; `key` a channel field's JSON key ("rx") or
// "programmed", a setting's English name, or "message1"/"message2"; `where`
// ("CH 3", "TOT[s]"), `field` ("Rx Freq", or empty) and both sides as shown.
export interface DifferenceRow {
  channel: number;
  key: string;
  where: string;
  field: string;
  a: string;
  b: string;
}

// A grid cell whose text differs from the document's reference image: the
// text it showed there and its tooltip.
export interface ChangedCell {
  channel: number;
  field: number;
  before: string;
  tip: string;
}

export type DifferencesAnswer = 'write' | 'cancel' | 'close';

// What the differences dialog shows (the window's dialog too): the rows, or
// the sentence in their place when nothing differs; the buttons with their
// access keys, the default's answer and Escape's.
export interface DifferencesView {
  title: string;
  columns: string[]; // where, field, this document, the other side
  rows: DifferenceRow[];
  sentence: string;
  note: string;
  buttons: { answer: DifferencesAnswer; caption: string }[];
  defaultAnswer: DifferencesAnswer;
  escapeAnswer: DifferencesAnswer;
}

// A channel plan as the plan dialogs show it: region, rule and date worded,
// and a choice per position a new programming may start at.
export interface PlanView {
  name: string;
  region: string;
  rule: string;
  date: string;
  caveat: string;
  channels: string[];
  builtIn: boolean;
}

// What a check against a plan found: a finding per problem, with the grid's
// cell it is about.
export interface PlanFinding {
  channel: number;
  kind: 'not-in-plan' | 'duplex' | 'wide' | 'power' | 'receive-only';
  field: number;
  text: string;
}

export interface PlanCheck {
  summary: string; // "No findings against ..." or how many there are
  findings: PlanFinding[];
}

export interface ModuleObject {
  delete(): void;
}

export interface RadioDocument extends ModuleObject {
  fileName(): string;
  caption(): string; // the window's caption for the document
  needsSaveAs(): boolean;
  differsFromSaved(): boolean;
  hasUnsavedEdits(): boolean;
  canUndo(): boolean;
  canRedo(): boolean;
  image(): Uint8Array;
  fileBytes(): Uint8Array;
  programmedChannels(): number[];
  rowTexts(channel: number, language: Language): string[];
  // The cells changed since the document was created, opened, read, saved or written.
  changedCells(language: Language): ChangedCell[];
  cellItems(channels: number[], field: number, language: Language): CellItems;
  channelMenu(channels: number[], language: Language): ChannelMenuOffers;
  choose(channels: number[], field: number, position: number, language: Language): EditAnswer;
  outOfBand(text: string): boolean;
  // The grid's rules: cells by channel and column (1-8; 0 the channel number).
  cellEditor(row: number, col: number): 'none' | 'frequency' | 'list';
  gridKey(row: number, col: number, event: GridKeyEvent): GridOutcome;
  gridClick(row: number, col: number): GridOutcome;
  nextCell(row: number, col: number): { row: number; col: number };
  enterFrequency(channel: number, field: number, text: string, language: Language): EditAnswer;
  clearChannels(channels: number[], language: Language): EditAnswer;
  moveChannels(channels: number[], step: number, language: Language): EditAnswer;
  settingLists(language: Language): SettingList[];
  timers(language: Language): TimerView[];
  chooseSetting(list: number, position: number, language: Language): EditAnswer;
  setTimer(timer: number, seconds: number, language: Language): EditAnswer;
  messageLines(): string[];
  setMessage(first: string, second: string, language: Language): EditAnswer;
  // The sheet dated year-month-day (month 1-12).
  channelSheet(language: Language, caption: string, year: number, month: number, day: number): ChannelSheet;
  newDocument(): Changes;
  // New with a whole memory image as its content; null for any other length.
  newDocumentFrom(content: Uint8Array): Changes | null;
  open(bytes: Uint8Array, name: string): Changes | null;
  // The data file a link held becomes "Shared programming", saved nowhere
  // yet; null when the bytes are no data file.
  openShared(bytes: Uint8Array): Changes | null;
  takeRead(image: Uint8Array): Changes | null;
  saved(name: string): void;
  // After a completed write to the radio: the grid's reference becomes the image.
  noteWritten(): void;
  undo(): Changes;
  redo(): Changes;
  exportCsv(): string;
  copyRows(channels: number[]): ClipboardRows;
  // Rows read for an import or a paste, kept for rowsQuestion and applyRows.
  readCsvRows(text: string): void;
  readPastedRows(text: string, records: string, first: number): void;
  rowsQuestion(source: string, nothing: string, choice: string, language: Language): RowsQuestion;
  applyRows(language: Language): EditAnswer;
}

// The built-in channel plans and the plan files opened, by position.
export interface PlanBook extends ModuleObject {
  list(language: Language): PlanView[];
  // A plan file's text: the position of the plan it adds, or why it is refused.
  load(text: string, fileName: string, language: Language): { index: number } | { error: string };
  // The plan's channels: [number, name, MHz, width, power limit] each.
  preview(index: number, language: Language): string[][];
  // The memory image of a new programming from the plan; `tone` is a position of tones().
  content(index: number, from: number, tone: number): Uint8Array | null;
  check(index: number, image: Uint8Array, language: Language): PlanCheck | null;
}

export type CloneActionKind =
  | 'discardInput'
  | 'send'
  | 'armStep'
  | 'stopStep'
  | 'armFailure'
  | 'stopFailure'
  | 'progress'
  | 'verifying'
  | 'completed'
  | 'failed';

export interface CloneAction {
  kind: CloneActionKind;
  value: number;
  bytes?: Uint8Array;
}

export interface Transfer extends ModuleObject {
  start(direction: 'read' | 'write', image: Uint8Array, verify: boolean): CloneAction[];
  received(bytes: Uint8Array): CloneAction[];
  stepTimer(): CloneAction[];
  failureTimer(): CloneAction[];
  portError(): CloneAction[];
  cancel(): CloneAction[];
  image(): Uint8Array;
}

export type CloneStepKind =
  | 'setButtons'
  | 'focus'
  | 'openPort'
  | 'showPortProblem'
  | 'startTransfer'
  | 'showProgress'
  | 'showVerifying'
  | 'takeImage'
  | 'keepRadioImage'
  | 'confirmWrite'
  | 'closePort'
  | 'pause'
  | 'askRetry'
  | 'cancelTransfer'
  | 'reopenLostPort'
  | 'showCompletion'
  | 'close';

// What the clone dialog's view does next: `value` is a time in ms or a
// number of blocks; `title` and `text` those of a message.
export interface CloneStep {
  kind: CloneStepKind;
  value: number;
  title: string;
  text: string;
  okEnabled: boolean;
  cancelEnabled: boolean;
  focus: 'ok' | 'cancel';
  completed: boolean;
  // A transfer to start: its direction, and whether it is verified.
  direction: 'read' | 'write';
  verify: boolean;
}

// The clone dialog's flow: each event answers the steps its view takes.
export interface CloneFlow extends ModuleObject {
  caption(): string;
  totalBlocks(): number;
  okChosen(): CloneStep[];
  portOpened(port: string, chip: string): CloneStep[];
  portFailed(): CloneStep[];
  progress(blocks: number): CloneStep[];
  verifying(): CloneStep[];
  transferCompleted(): CloneStep[];
  transferFailed(transfer: Transfer): CloneStep[];
  answered(retry: boolean): CloneStep[];
  confirmAnswered(write: boolean): CloneStep[];
  completionShown(): CloneStep[];
  closeAsked(): CloneStep[];
}

// What one radio of Program Many Radios has its driver do next.
export interface FleetStep {
  kind: 'read' | 'keepBackup' | 'write' | 'finish';
  image?: Uint8Array; // keepBackup: what the radio held; write: what to write
  verify: boolean;
}

// How a unit ended: `result` in the log's words, `resultText` as the table
// shows it, the radio's identity in hex, the failure and what to do.
export interface FleetReport {
  result: 'written' | 'same' | 'failed' | 'matches' | 'differs';
  resultText: string;
  changes: number;
  verified: boolean;
  identity: string;
  detail: string;
}

// One radio of Program Many Radios (the session's FleetUnit), fed with the
// ends of its transfers. Times are the local clock's [year, month, day,
// hour, minute, second, minutes east of UTC].
export interface FleetUnit extends ModuleObject {
  start(): FleetStep[];
  readEnded(transfer: Transfer, completed: boolean): FleetStep[];
  writeEnded(transfer: Transfer, completed: boolean): FleetStep[];
  // The unit failed outside its transfers; `detail` says why.
  fail(detail: string): void;
  report(): FleetReport;
  logLine(unit: number, port: string, seconds: number, backup: string, ended: number[]): string;
}

export interface RadioReply {
  bytes: Uint8Array;
  hangUp: boolean;
}

export interface VirtualRadio extends ModuleObject {
  setFaults(faults: string[]): string;
  feed(bytes: Uint8Array): RadioReply[];
  memory(): Uint8Array;
  endedSessions(): number;
}

// What the port test found: the port as messages name it, its USB ids
// (none for a port that is no USB adapter), why it did not open (worded;
// empty when it opened), and how far the read got.
export interface CheckupFindings {
  port: string;
  vendor?: number;
  product?: number;
  openProblem: string;
  blocksRead: number;
  seconds: number;
}

// The port test's steps, then its verdict and what to do.
export interface CheckupReport {
  lines: string[];
  passed: boolean;
}

export interface Profile {
  modelName: string;
  bandLowMhz: number;
  bandHighMhz: number;
  channelCount: number;
  imageSize: number;
  blockCount: number;
  // The clone exchange's line: baud, 8 data bits, no parity, stop bits.
  baudRate: number;
  stopBits: number;
  maxFileSize: number; // the largest file or pasted text read, in bytes
}

// What a backup holds: what a read brought, what a write sent, or what the
// radio held before a write shown first.
export type BackupKind = 'read' | 'write' | 'before-write';

export type SaveFirstQuestion = 'none' | 'clearAll' | 'saveChanges';
export type SaveFirstAnswer = 'ok' | 'yes' | 'no' | 'cancel';

export interface Zq614Module {
  Document: new () => RadioDocument;
  Transfer: new () => Transfer;
  CloneFlow: new (direction: 'read' | 'write', verify: boolean, showChangesFirst: boolean, language: Language) => CloneFlow;
  VirtualRadio: new (memory: Uint8Array) => VirtualRadio;
  PlanBook: { new (): PlanBook; tones(language: Language): string[] };
  text(base: number, language: Language): string;
  formatText(base: number, language: Language, args: string[]): string;
  columnLabel(field: number, language: Language): string;
  profile(): Profile;
  // The optional features panel's columns of lists, by their position in
  // settingLists(), top to bottom.
  settingColumns(): number[][];
  // The frequency editor's keys, holding `text` with `selected` characters selected.
  frequencyEditorKey(event: GridKeyEvent, text: string, selected: number): EditorAction;
  listEditorKey(event: GridKeyEvent): EditorAction;
  // Pasted text as the frequency editor keeps it.
  frequencyEditorText(text: string): string;
  maxFrequencyLength: number;
  // The backups' policy, the window's too: times are the local clock's
  // [year, month, day, hour, minute, second].
  backupName(kind: BackupKind, made: number[]): string;
  // Positions in `made` (oldest first) of the backups to drop at `now`.
  backupsToDrop(made: number[][], now: number[]): number[];
  // The data file a backup of a memory image keeps; null for no whole image.
  backupFile(image: Uint8Array): Uint8Array | null;
  keptBackups: number; // the newest, kept whatever their age
  // The question before New, Open or closing, and what an answer does (the
  // window's decision too).
  saveFirstQuestion(command: 'new' | 'open' | 'close', differsFromSaved: boolean, hasUnsavedEdits: boolean): SaveFirstQuestion;
  saveFirstStep(question: SaveFirstQuestion, answer: SaveFirstAnswer): 'goOn' | 'saveThenGoOn' | 'stop';
  // What the differences dialog shows of what `other` shows differently from
  // `document`, the other side a data file's name or the radio (null); null
  // when either is not a whole memory image.
  differencesView(document: Uint8Array, other: Uint8Array, language: Language, otherFile: string | null, mode: 'compare' | 'writePreview'): DifferencesView | null;
  // A data file's memory image as Open accepts the file; null when Open
  // refuses it.
  dataFileImage(bytes: Uint8Array): Uint8Array | null;
  // A USB serial adapter's chip by its ids ("WCH CH340"), and the adapter
  // as it names a port ("WCH CH340 (1a86:7523)").
  usbChipName(vendor: number, product: number): string;
  usbAdapterName(vendor: number, product: number): string;
  // The port test's report of a trial read (`transfer`, null when the port
  // did not open).
  portCheckup(findings: CheckupFindings, transfer: Transfer | null, language: Language): CheckupReport;
}

// Program Many Radios' module, which the page loads when the dialog first
// opens: its own transfers, texts and profile, the fleet's units, log and
// the dialog's controls at each stage.
export type FleetStage = 'choosing' | 'running' | 'betweenRounds';

export interface FleetControls {
  choose: boolean; // the ports and the options
  verify: boolean;
  start: boolean;
  nextRound: boolean;
  finish: boolean;
}

export interface FleetModule extends Pick<Zq614Module, 'Transfer' | 'profile'> {
  FleetUnit: new (programming: Uint8Array, audit: boolean, verify: boolean, port: string, chip: string, language: Language) => FleetUnit;
  fleetLogHeader(): string;
  fleetLogName(time: number[]): string;
  // "3 written, 1 same, 0 failed in 52.3 s" for the units' results.
  fleetSummary(results: string[], audit: boolean, seconds: number, language: Language): string;
  fleetControls(stage: FleetStage, chosenPorts: number, logNamed: boolean, audit: boolean): FleetControls;
}

// Sharing as a link (later/zq614_share.js).
export interface ShareModule {
  // BASE#zq614=1.DATA.SUM for a data file's bytes.
  shareLink(dataFile: Uint8Array, base: string): string;
  // The data file a link holds, or why it was refused, in `language`.
  dataFileOfLink(link: string, language: Language): { bytes: Uint8Array } | { error: string };
}

export interface ModuleOptions {
  wasmBinary?: ArrayBuffer | Uint8Array;
  // Instantiates the module for the glue, which passes its imports and
  // takes the instance; answers the instance's exports, or {} when they
  // come later.
  instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
}

export type ModuleFactory = (options?: ModuleOptions) => Promise<Zq614Module>;

declare global {
  // Defined by zq614.js, which the page loads before its own script.
  var createZq614Module: ModuleFactory | undefined;
  // Defined by later/zq614_fleet.js once Program Many Radios has loaded it.
  var createZq614FleetModule: (() => Promise<FleetModule>) | undefined;
  // Defined by later/zq614_share.js once a link or Share has loaded it.
  var createZq614ShareModule: (() => Promise<ShareModule>) | undefined;
  // The module's compilation, begun by the page's head (boot.ts) while the
  // scripts load.
  var zq614Compiling: Promise<WebAssembly.Module> | undefined;
  // Holds back input to the frame the HTML draws until aborted (boot.ts).
  var zq614HoldingInput: AbortController | undefined;
}

// The module, instantiated from the compilation the head began; without
// one, or when it failed (a server that does not send application/wasm), the
// glue fetches and compiles the module itself. A compiled module is
// instantiated at once rather than in a task of its own, so that the App
// takes the frame over without the browser drawing in between.
export async function loadModule(): Promise<Zq614Module> {
  const create = globalThis.createZq614Module;
  if (!create) throw new Error('zq614.js is not loaded');
  const compiled = await globalThis.zq614Compiling?.catch(() => undefined);
  if (!compiled) return create();
  return new Promise((resolve, reject) => {
    const instantiateWasm: ModuleOptions['instantiateWasm'] = (imports, receive) => {
      try {
        const instance = new WebAssembly.Instance(compiled, imports);
        receive(instance, compiled);
        return instance.exports;
      } catch (error) {
        reject(error);
        return {};
      }
    };
    create({ instantiateWasm }).then(resolve, reject);
  });
}


export function isError(answer: EditAnswer): answer is { error: string } {
  return 'error' in answer;
}
