// The page's main window: the bar, the model, optional features and channel
// panels, the status line, and the commands the bar's tool ids run. Every
// edit goes to the Document in the module; the views show what it says.
import chineseLayout from '../../src/ui/layouts/ToolC.tb3';
import englishLayout from '../../src/ui/layouts/ToolE.tb3';
import { MainBar, type BarTool, type Command } from './bar';
import { runClone, showPortProblem, type CloneDirection } from './clone_dialog';
import type { CommandContext } from './command_context';
import { askUser, type MessageIcon } from './dialogs';
import { DocumentCommands } from './document_commands';
import { ExportCommands } from './export_commands';
import { framePart, kAbsentTools } from './frame';
import { ChannelGrid } from './grid';
import { PopupMenus } from './menu';
import { isError, type Changes, type EditAnswer, type Language, type RadioDocument, type Zq614Module } from './module';
import { ModelPanel, SettingPanel } from './panels';
import { PortError, problemOf, usbIds, webSerial, type SerialPortInfo, type SerialPortLike } from './serial';
import { Preferences } from './preferences';
import { RowCommands } from './row_commands';
import { initialLanguage, kTextOk, kTextOutOfRange, languageTag, Texts } from './texts';
import { VirtualSerialPort } from './virtual_port';
import { choosePort, editMessage, showAbout, type PortKind } from './windows';

export class App {
  private document_: RadioDocument;
  private texts_: Texts;
  private readonly profile;
  private readonly bar: MainBar;
  // The menus open at a time: the bar's and the grid's context menu.
  private readonly menus = new PopupMenus();
  private readonly model: ModelPanel;
  private readonly settings: SettingPanel;
  readonly grid: ChannelGrid;
  private readonly captionElement: HTMLElement;
  private readonly banner: HTMLElement;
  private readonly portStatus: HTMLElement;
  private readonly messageStatus: HTMLElement;
  private portKind: PortKind;
  private virtualPort: VirtualSerialPort | undefined;
  private readonly preferences = new Preferences();
  private verifyTransfers = this.preferences.verifyTransfers();
  private readonly documents: DocumentCommands;
  private readonly rows: RowCommands;
  private readonly exports: ExportCommands;

  constructor(
    private readonly module: Zq614Module,
    root: HTMLElement,
  ) {
    this.profile = module.profile();
    this.document_ = new module.Document();
    this.texts_ = new Texts(module, initialLanguage(this.preferences.language()));
    this.portKind = webSerial() && this.preferences.portKind() !== 'virtual' ? 'cable' : 'virtual';

    // The views take over the frame that index.html draws (frame.ts).
    this.captionElement = framePart(root, 'frmMain-caption');
    this.bar = new MainBar(framePart(root, 'frmMain-bar'), this.menus, this.buildCommands(), kAbsentTools, (tool) => this.toolCaption(tool));
    // The note on a browser without Web Serial shows by the page's style.
    this.banner = framePart(root, 'no-serial');
    document.documentElement.classList.toggle('no-serial', !webSerial());

    const picture = framePart(root, 'Picture1');
    this.model = new ModelPanel(picture);
    this.settings = new SettingPanel(picture, {
      document: () => this.document_,
      texts: () => this.texts_,
      chooseSetting: (list, position) => this.apply(this.document_.chooseSetting(list, position, this.language)),
      setTimer: (timer, seconds) => this.apply(this.document_.setTimer(timer, seconds, this.language)),
    });
    this.grid = new ChannelGrid(
      picture,
      {
        document: () => this.document_,
        texts: () => this.texts_,
        editorRules: () => this.module,
        warnOutOfBand: () => this.inform('warning', this.texts_.table(kTextOutOfRange)),
        enterFrequency: (channel, field, text) => this.apply(this.document_.enterFrequency(channel, field, text, this.language)),
        choose: (channel, field, position) => this.apply(this.document_.choose([channel], field, position, this.language)),
        openContextMenu: (at) => this.rows.openMenu(at),
        moveSelected: (step) => void this.rows.moveSelected(step),
      },
      this.profile.channelCount,
    );
    this.portStatus = framePart(root, 'msBarPanel1');
    this.messageStatus = framePart(root, 'msBarPanel2');

    const sheet = document.createElement('section');
    sheet.id = 'channel-sheet';
    document.body.append(sheet);

    this.documents = new DocumentCommands(this.commandContext());
    this.exports = new ExportCommands(this.commandContext(), sheet, (file) => void this.documents.openAfterAsking(file));
    this.rows = new RowCommands(this.commandContext(), this.menus, (id) => this.bar.run(id));

    this.rows.bindPageEvents();
    this.documents.bindPageEvents();
    this.setupLanguage();
    this.tellStorageProblem();
  }

  get language(): Language {
    return this.texts_.language;
  }

  get document(): RadioDocument {
    return this.document_;
  }

  // What the command groups share of the window.
  private commandContext(): CommandContext {
    return {
      module: this.module,
      profile: this.profile,
      document: this.document_,
      grid: this.grid,
      preferences: this.preferences,
      texts: () => this.texts_,
      toolCaption: (id) => this.captionText(id),
      refresh: (changes) => this.refresh(changes),
      apply: (answer) => this.apply(answer),
      inform: (icon, text, title) => this.inform(icon, text, title),
      showStatus: (text) => this.showStatus(text),
      tellStorageProblem: () => this.tellStorageProblem(),
    };
  }

  // Words every language-dependent part again, the document as it is.
  private setupLanguage(): void {
    // Setting the same language again would restyle the whole window.
    const tag = languageTag(this.language);
    if (document.documentElement.lang !== tag) document.documentElement.lang = tag;
    this.bar.load(this.language === 'zh' ? chineseLayout : englishLayout, (tool) => this.toolCaption(tool));
    this.model.setup(this.texts_);
    this.grid.setup(this.texts_);
    this.settings.setup(this.texts_);
    this.banner.textContent = this.texts_.page('noSerial');
    this.documents.setup();
    this.exports.setup();
    this.showCaption();
    this.showPort();
  }

  private toolCaption(tool: BarTool): string {
    return tool.id === 'miFBackups' ? this.texts_.page('backupsMenu') : tool.caption;
  }

  private captionText(id: string): string {
    const layout = this.language === 'zh' ? chineseLayout : englishLayout;
    const tool = layout.tools.find((candidate) => candidate.id === id);
    return tool ? this.toolCaption(tool).replace('&', '') : id;
  }

  private showCaption(): void {
    const caption = this.document_.caption();
    document.title = caption;
    this.captionElement.textContent = caption;
  }

  private showPort(info?: SerialPortInfo): void {
    if (this.portKind === 'virtual') {
      this.portStatus.textContent = this.texts_.page('portStatusVirtual');
      return;
    }
    const known = info ?? this.preferences.portInfo();
    this.portStatus.textContent =
      known?.usbVendorId !== undefined && known.usbProductId !== undefined
        ? this.texts_.page('portStatusCableNamed', usbIds(known.usbVendorId, known.usbProductId))
        : this.texts_.page('portStatusCable');
  }

  private showStatus(text: string): void {
    this.messageStatus.textContent = text;
  }

  // Says once that nothing is remembered, or that a choice is not.
  private tellStorageProblem(): void {
    const problem = this.preferences.untoldProblem();
    if (problem) this.showStatus(this.texts_.page(problem === 'blocked' ? 'storageBlocked' : 'storageFull'));
  }

  // Shows what changed: the rows, the panel, the caption; the undo tools.
  refresh(changes?: Changes): void {
    if (!changes || changes.document) this.showCaption();
    if (!changes || changes.document) this.grid.refreshRows();
    else if (changes.channels.length) this.grid.refreshRows(changes.channels);
    if (!changes || changes.settings || changes.document) this.settings.refresh();
    this.bar.refresh();
  }

  private apply(answer: EditAnswer | Changes | null): void {
    if (!answer) return;
    if ('error' in answer) {
      void this.inform('warning', answer.error);
      return;
    }
    this.refresh(answer);
  }

  private inform(icon: MessageIcon, text: string, title = this.texts_.modelName()): Promise<void> {
    return askUser({
      title,
      text,
      icon,
      buttons: [{ id: 'ok', caption: this.texts_.table(kTextOk) }],
      defaultButton: 'ok',
      escapeButton: 'ok',
    }).then(() => undefined);
  }

  private buildCommands(): Map<string, Command> {
    const run = (action: () => unknown): Command => ({ run: () => void action() });
    const commands = new Map<string, Command>([
      ['miFNew', run(() => this.documents.newFile())],
      ['miFOpen', run(() => this.documents.open())],
      ['miFSave', run(() => this.documents.save())],
      ['miFSaveAs', run(() => this.documents.saveAs())],
      ['miFImportCsv', run(() => this.exports.importCsv())],
      ['miFExportCsv', run(() => this.exports.exportCsv())],
      ['miFPrint', run(() => this.exports.print())],
      ['miFPrintPreview', run(() => this.exports.print())],
      ['miFExportPdf', run(() => this.exports.print())],
      ['miFBackups', run(() => this.exports.showBackups())],
      ['miTRead', run(() => this.transfer('read'))],
      ['miTWrite', run(() => this.transfer('write'))],
      ['miTVerify', { run: () => this.toggleVerify(), checked: () => this.verifyTransfers }],
      ['mipMessage', run(() => this.messageCommand())],
      ['miSPort', run(() => this.portCommand())],
      ['miHAbout', run(() => showAbout(this.texts_, this.profile.modelName))],
      ['miLChinese', { run: () => void this.switchLanguage('zh'), checked: () => this.language === 'zh' }],
      ['miLEnglish', { run: () => void this.switchLanguage('en'), checked: () => this.language === 'en' }],
      ['miEUndo', { run: () => void this.documents.undo(true), enabled: () => this.document_.canUndo() }],
      ['miERedo', { run: () => void this.documents.undo(false), enabled: () => this.document_.canRedo() }],
      ['miECut', run(() => this.rows.cut())],
      ['miECopy', run(() => this.rows.copy())],
      ['miEPaste', run(() => this.rows.paste())],
    ]);
    return commands;
  }

  private async transfer(direction: CloneDirection): Promise<void> {
    await this.grid.commitOpenEditor();
    const outcome = await runClone({
      module: this.module,
      texts: this.texts_,
      direction,
      image: this.document_.image(),
      verify: this.verifyTransfers,
      acquirePort: () => this.acquirePort(),
      findPort: () => this.knownPort(),
      portName: (port) => this.portName(port),
    });
    this.grid.focus();
    if (!outcome.completed) return;
    if (direction === 'read' && outcome.image) this.refresh(this.document_.takeRead(outcome.image) ?? undefined);
    await this.exports.backUpTransfer(direction);
  }

  private toggleVerify(): void {
    this.verifyTransfers = !this.verifyTransfers;
    this.preferences.setVerifyTransfers(this.verifyTransfers);
    this.tellStorageProblem();
  }

  // The virtual radio, or the cable's port: the one used last, else the one
  // the user chooses in the browser's list.
  private async acquirePort(): Promise<SerialPortLike> {
    return (await this.knownPort()) ?? this.requestPort();
  }

  // Asks for a port in the browser's list (a click of the user must have
  // led here) and remembers it.
  private async requestPort(): Promise<SerialPortLike> {
    const serial = webSerial();
    if (!serial) throw new PortError({ kind: 'notChosen' });
    let port: SerialPortLike;
    try {
      port = await serial.requestPort();
    } catch (error) {
      throw new PortError(problemOf(error, 'choose'));
    }
    this.rememberPort(port.getInfo());
    return port;
  }

  // The virtual radio, or a cable's port the page may use without asking:
  // the one used last if it is plugged in, else any.
  private async knownPort(): Promise<SerialPortLike | undefined> {
    const serial = webSerial();
    if (this.portKind === 'virtual' || !serial) {
      return this.theVirtualPort();
    }
    let ports: SerialPortLike[];
    try {
      ports = await serial.getPorts();
    } catch (error) {
      throw new PortError(problemOf(error, 'choose'));
    }
    const known = this.preferences.portInfo();
    const same = (info: SerialPortInfo) =>
      !!known && info.usbVendorId === known.usbVendorId && info.usbProductId === known.usbProductId;
    const port = ports.find((candidate) => same(candidate.getInfo())) ?? ports[0];
    if (port) this.rememberPort(port.getInfo());
    return port;
  }

  private theVirtualPort(): VirtualSerialPort {
    this.virtualPort ??= new VirtualSerialPort(this.module, this.preferences);
    return this.virtualPort;
  }

  // A cable's port by its USB ids ("USB 1a86:7523") where it has them.
  private portName(port?: SerialPortLike): string {
    if (this.portKind === 'virtual' || !webSerial()) return this.texts_.page('virtualPortName');
    const info = port?.getInfo() ?? this.preferences.portInfo();
    return info?.usbVendorId !== undefined && info.usbProductId !== undefined
      ? `USB ${usbIds(info.usbVendorId, info.usbProductId)}`
      : this.texts_.page('cablePortName');
  }

  private rememberPort(info: SerialPortInfo): void {
    this.preferences.setPortInfo(info);
    this.showPort(info);
    this.tellStorageProblem();
  }

  private async portCommand(): Promise<void> {
    const serial = webSerial();
    const kind = await choosePort(this.texts_, this.portKind, !!serial, () => this.theVirtualPort().restoreSample());
    if (!kind) return;
    this.portKind = kind;
    this.preferences.setPortKind(kind);
    this.showPort();
    this.tellStorageProblem();
    if (kind !== 'cable' || !serial) return;
    // Choosing the cable asks the browser for its port now (OK is the
    // user's gesture the browser wants); the next transfer uses it.
    try {
      await this.requestPort();
    } catch (error) {
      const problem = error instanceof PortError ? error.problem : problemOf(error, 'choose');
      if (problem.kind !== 'notChosen') await showPortProblem(this.texts_, problem, this.portName());
    }
  }

  private async messageCommand(): Promise<void> {
    await this.grid.commitOpenEditor();
    await editMessage(this.texts_, this.document_.messageLines(), (first, second) => {
      const answer = this.document_.setMessage(first, second, this.language);
      if (isError(answer)) return answer.error;
      this.refresh(answer);
      return undefined;
    });
  }

  private async switchLanguage(language: Language): Promise<void> {
    await this.grid.commitOpenEditor();
    this.preferences.setLanguage(language);
    this.texts_ = new Texts(this.module, language);
    this.setupLanguage();
    this.tellStorageProblem();
    this.grid.focus();
  }

}
