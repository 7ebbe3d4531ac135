// The page's main window: the bar, the model, optional features and channel
// panels, the status line, and the command groups the bar's tool ids run
// (the document, the grid's rows, export and print, the radio link). Every
// edit goes to the Document in the module; the views show what it says.
import chineseLayout from '../../src/ui/layouts/ToolC.tb3';
import englishLayout from '../../src/ui/layouts/ToolE.tb3';
import { MainBar, type BarTool, type Command } from './bar';
import type { CommandContext } from './command_context';
import { askUser, type MessageIcon } from './dialogs';
import { DocumentCommands } from './document_commands';
import { ExportCommands } from './export_commands';
import { FleetCommands } from './fleet_commands';
import { framePart, kAbsentTools } from './frame';
import { ChannelGrid } from './grid';
import { LinkCommands } from './link_commands';
import { PopupMenus } from './menu';
import { PlanCommands } from './plan_commands';
import { isError, type Changes, type EditAnswer, type Language, type RadioDocument, type Zq614Module } from './module';
import { ModelPanel, SettingPanel } from './panels';
import { Preferences } from './preferences';
import { RowCommands } from './row_commands';
import { ShareCommands } from './share_commands';
import { webSerial } from './serial';
import { initialLanguage, kTextOk, kTextOutOfRange, languageTag, Texts } from './texts';
import { editMessage, showAbout } from './windows';

export class App {
  readonly document: RadioDocument;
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
  private readonly messageStatus: HTMLElement;
  private readonly preferences = new Preferences();
  // The grid marks the cells changed since the document was opened, read,
  // saved or written ("Mark changes").
  private markChanges = this.preferences.markChanges();
  private readonly documents: DocumentCommands;
  private readonly rows: RowCommands;
  private readonly exports: ExportCommands;
  private readonly link: LinkCommands;
  private readonly plans: PlanCommands;
  private readonly fleet: FleetCommands;
  private readonly share: ShareCommands;

  constructor(
    private readonly module: Zq614Module,
    root: HTMLElement,
  ) {
    this.profile = module.profile();
    this.document = new module.Document();
    this.texts_ = new Texts(module, initialLanguage(this.preferences.language()));

    // The views take over the frame that index.html draws (frame.ts).
    this.captionElement = framePart(root, 'frmMain-caption');
    this.bar = new MainBar(framePart(root, 'frmMain-bar'), this.menus, this.buildCommands(), kAbsentTools, (tool) => this.toolCaption(tool));
    // The note on a browser without Web Serial shows by the page's style.
    this.banner = framePart(root, 'no-serial');
    document.documentElement.classList.toggle('no-serial', !webSerial());

    const picture = framePart(root, 'Picture1');
    this.model = new ModelPanel(picture);
    this.settings = new SettingPanel(picture, {
      document: () => this.document,
      texts: () => this.texts_,
      chooseSetting: (list, position) => this.apply(this.document.chooseSetting(list, position, this.language)),
      setTimer: (timer, seconds) => this.apply(this.document.setTimer(timer, seconds, this.language)),
    });
    this.grid = new ChannelGrid(
      picture,
      {
        document: () => this.document,
        texts: () => this.texts_,
        editorRules: () => this.module,
        warnOutOfBand: () => this.inform('warning', this.texts_.table(kTextOutOfRange)),
        enterFrequency: (channel, field, text) => this.apply(this.document.enterFrequency(channel, field, text, this.language)),
        choose: (channel, field, position) => this.apply(this.document.choose([channel], field, position, this.language)),
        openContextMenu: (at) => this.rows.openMenu(at),
        moveSelected: (step) => void this.rows.moveSelected(step),
        markingChanges: () => this.markChanges,
        planFindings: () => this.plans?.findings() ?? [],
      },
      this.profile.channelCount,
    );
    const portStatus = framePart(root, 'msBarPanel1');
    this.messageStatus = framePart(root, 'msBarPanel2');

    const sheet = document.createElement('section');
    sheet.id = 'channel-sheet';
    document.body.append(sheet);

    const context = this.commandContext();
    this.documents = new DocumentCommands(context);
    this.exports = new ExportCommands(context, sheet, (file) => void this.documents.openAfterAsking(file));
    this.rows = new RowCommands(context, this.menus, (id) => this.bar.run(id));
    this.plans = new PlanCommands(context, (content) => this.documents.newFrom(content));
    this.fleet = new FleetCommands(context);
    this.share = new ShareCommands(context, this.documents);
    this.link = new LinkCommands(
      context,
      portStatus,
      (direction) => this.exports.backUpTransfer(direction),
      (radio) => this.exports.backUpRadio(radio),
    );

    this.rows.bindPageEvents();
    this.documents.bindPageEvents();
    this.setupLanguage();
    this.tellStorageProblem();
    this.share.openAddressLink(false);
    window.addEventListener('hashchange', () => this.share.openAddressLink(true));
  }

  private get language(): Language {
    return this.texts_.language;
  }

  // What the command groups share of the window.
  private commandContext(): CommandContext {
    return {
      module: this.module,
      profile: this.profile,
      document: this.document,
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
    this.link.showPort();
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
    const caption = this.document.caption();
    document.title = caption;
    this.captionElement.textContent = caption;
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
  private refresh(changes?: Changes): void {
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
      ['miFNewPlan', run(() => this.plans.newFromPlan())],
      ['miPCheckPlan', run(() => this.plans.checkAgainstPlan())],
      ['miFOpen', run(() => this.documents.open())],
      ['miFOpenLink', run(() => this.share.run((page) => page.openLinkAsked()))],
      ['miFShare', run(() => this.share.run((page) => page.showShare()))],
      ['miFCompare', run(() => this.documents.compare())],
      ['miFSave', run(() => this.documents.save())],
      ['miFSaveAs', run(() => this.documents.saveAs())],
      ['miFImportCsv', run(() => this.exports.importCsv())],
      ['miFExportCsv', run(() => this.exports.exportCsv())],
      ['miFPrint', run(() => this.exports.print())],
      ['miFPrintPreview', run(() => this.exports.print())],
      ['miFExportPdf', run(() => this.exports.print())],
      ['miFBackups', run(() => this.exports.showBackups())],
      ['miTRead', run(() => this.link.transfer('read'))],
      ['miTWrite', run(() => this.link.transfer('write'))],
      ['miTCompare', run(() => this.link.compareWithRadio())],
      ['miTFleet', run(() => this.fleet.programManyRadios())],
      ['miTVerify', { run: () => this.link.toggleVerify(), checked: () => this.link.verifying() }],
      ['miTPreview', { run: () => this.link.toggleShowChangesFirst(), checked: () => this.link.showingChangesFirst() }],
      ['mipMessage', run(() => this.messageCommand())],
      ['miSPort', run(() => this.link.choosePort())],
      ['miSMarkChanges', { run: () => this.toggleMarkChanges(), checked: () => this.markChanges }],
      ['miHAbout', run(() => showAbout(this.texts_, this.profile.modelName))],
      ['miLChinese', { run: () => void this.switchLanguage('zh'), checked: () => this.language === 'zh' }],
      ['miLEnglish', { run: () => void this.switchLanguage('en'), checked: () => this.language === 'en' }],
      ['miEUndo', { run: () => void this.documents.undo(true), enabled: () => this.document.canUndo() }],
      ['miERedo', { run: () => void this.documents.undo(false), enabled: () => this.document.canRedo() }],
      ['miECut', run(() => this.rows.cut())],
      ['miECopy', run(() => this.rows.copy())],
      ['miEPaste', run(() => this.rows.paste())],
    ]);
    return commands;
  }

  // As Verify transfers, the choice holds for later visits.
  private toggleMarkChanges(): void {
    this.markChanges = !this.markChanges;
    this.preferences.setMarkChanges(this.markChanges);
    this.grid.refreshMarks();
    this.tellStorageProblem();
  }

  private async messageCommand(): Promise<void> {
    await this.grid.commitOpenEditor();
    await editMessage(this.texts_, this.document.messageLines(), (first, second) => {
      const answer = this.document.setMessage(first, second, this.language);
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
