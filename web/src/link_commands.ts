// The radio link's commands: Read, Write and Compare with Radio through the
// clone dialog, Verify transfers, Show changes before writing, and the port:
// the virtual radio or the cable's port, which the status line names.
import { runClone, type CloneDirection, type CloneOutcome, type WritePreview } from './clone_dialog';
import type { CommandContext } from './command_context';
import { showDifferences } from './differences_dialog';
import { choosePort, type PortKind } from './port_dialog';
import { showPortProblem } from './port_problems';
import { testPort, type PortTestOutcome, type PortTestProgress } from './port_test';
import { PortError, problemOf, webSerial, type SerialPortInfo, type SerialPortLike } from './serial';
import { VirtualSerialPort } from './virtual_port';

// How the port was chosen among those the page may use: the status line
// says so when there were several, or when the cable used before is not
// there.
type PortChoice = { kind: 'only' } | { kind: 'ofSeveral'; count: number } | { kind: 'instead'; before: SerialPortInfo };

export class LinkCommands {
  private portKind: PortKind;
  private virtualPort: VirtualSerialPort | undefined;
  private verifyTransfers: boolean;
  private showChangesFirst: boolean;

  constructor(
    private readonly context: CommandContext,
    // The status line's part that names the port.
    private readonly portStatus: HTMLElement,
    // Keeps the document after a completed transfer.
    private readonly backUp: (direction: CloneDirection) => Promise<void>,
    // Keeps what the radio held, as read before a write shown first.
    private readonly backUpRadio: (radio: Uint8Array) => Promise<void>,
  ) {
    const { preferences } = context;
    this.verifyTransfers = preferences.verifyTransfers();
    this.showChangesFirst = preferences.showChangesFirst();
    this.portKind = webSerial() && preferences.portKind() !== 'virtual' ? 'cable' : 'virtual';
  }

  verifying(): boolean {
    return this.verifyTransfers;
  }

  async transfer(direction: CloneDirection): Promise<void> {
    const { document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const preview = direction === 'write' && this.showChangesFirst ? this.writePreview() : undefined;
    const outcome = await this.clone(direction, radioDocument.image(), preview);
    if (!outcome.completed) return;
    if (direction === 'read' && outcome.image) this.context.refresh(radioDocument.takeRead(outcome.image) ?? undefined);
    // What was written becomes the grid's reference: its marks go.
    if (direction === 'write') {
      radioDocument.noteWritten();
      grid.refreshMarks();
    }
    await this.backUp(direction);
  }

  // The radio is read as Read reads it, into a copy of the document's image:
  // the document stays as it was and nothing is backed up.
  async compareWithRadio(): Promise<void> {
    const { module, document: radioDocument, grid } = this.context;
    await grid.commitOpenEditor();
    const outcome = await this.clone('read', radioDocument.image());
    if (!outcome.completed || !outcome.image) return;
    const view = module.differencesView(radioDocument.image(), outcome.image, this.context.texts().language, null, 'compare');
    if (view) await showDifferences(view);
  }

  showingChangesFirst(): boolean {
    return this.showChangesFirst;
  }

  toggleShowChangesFirst(): void {
    this.showChangesFirst = !this.showChangesFirst;
    this.context.preferences.setShowChangesFirst(this.showChangesFirst);
    this.context.tellStorageProblem();
  }

  // A write shown first keeps what the radio held, then shows the changes
  // the write makes to it and writes only on Write.
  private writePreview(): WritePreview {
    return {
      keep: (radio) => this.backUpRadio(radio),
      confirm: async (radio) => {
        const { module, document: radioDocument } = this.context;
        const view = module.differencesView(radioDocument.image(), radio, this.context.texts().language, null, 'writePreview');
        return view !== null && (await showDifferences(view)) === 'write';
      },
    };
  }

  toggleVerify(): void {
    this.verifyTransfers = !this.verifyTransfers;
    this.context.preferences.setVerifyTransfers(this.verifyTransfers);
    this.context.tellStorageProblem();
  }

  async choosePort(): Promise<void> {
    const serial = webSerial();
    // A test of the cable in the dialog has asked the browser for its port.
    let cableTested = false;
    const kind = await choosePort(this.context.texts(), this.portKind, !!serial, this.context.module.profile().blockCount, {
      restoreSample: () => this.theVirtualPort().restoreSample(),
      test: (tested, shown) => {
        cableTested ||= tested === 'cable';
        return this.testPort(tested, shown);
      },
    });
    if (!kind) return;
    this.portKind = kind;
    this.context.preferences.setPortKind(kind);
    this.showPort();
    this.context.tellStorageProblem();
    if (kind !== 'cable' || !serial || cableTested) return;
    // Choosing the cable asks the browser for its port now (OK is the
    // user's gesture the browser wants); the next transfer uses it.
    try {
      await this.requestPort();
    } catch (error) {
      const problem = error instanceof PortError ? error.problem : problemOf(error, 'choose');
      if (problem.kind !== 'notChosen') await showPortProblem(this.context.texts(), problem, this.portName());
    }
  }

  // The port test on the port of `kind` (Test is the user's gesture the
  // browser wants, should it have to ask for the cable's port).
  private testPort(kind: PortKind, shown: PortTestProgress): Promise<PortTestOutcome> {
    return testPort({
      module: this.context.module,
      texts: this.context.texts(),
      acquirePort: () => this.acquirePort(kind),
      portName: (port) => this.portName(port, kind),
      testing: (port) => shown.testing(port),
      progress: (blocks) => shown.progress(blocks),
    });
  }

  // Names the port on the status line: the virtual radio, or the cable by
  // its adapter's chip and USB ids where they are known, and how it was
  // chosen when the page had to choose.
  showPort(info?: SerialPortInfo, choice: PortChoice = { kind: 'only' }): void {
    const texts = this.context.texts();
    if (this.portKind === 'virtual') {
      this.portStatus.textContent = texts.page('portStatusVirtual');
      return;
    }
    const cable = this.cableName(info ?? this.context.preferences.portInfo());
    switch (choice.kind) {
      case 'only':
        this.portStatus.textContent = texts.page('portStatus', cable);
        break;
      case 'ofSeveral':
        this.portStatus.textContent = texts.page('portStatusOfSeveral', cable, String(choice.count));
        break;
      case 'instead':
        this.portStatus.textContent = texts.page('portStatusInstead', cable, this.adapterName(choice.before) ?? '');
        break;
    }
  }

  // A transfer through the clone dialog on the chosen port, with the Verify
  // setting; the grid has the focus again after it.
  private async clone(direction: CloneDirection, image: Uint8Array, preview?: WritePreview): Promise<CloneOutcome> {
    const outcome = await runClone({
      module: this.context.module,
      texts: this.context.texts(),
      direction,
      image,
      verify: this.verifyTransfers,
      preview,
      acquirePort: () => this.acquirePort(this.portKind),
      findPort: () => this.knownPort(this.portKind),
      portName: (port) => this.portName(port),
      portChip: (port) => this.portChip(port),
    });
    this.context.grid.focus();
    return outcome;
  }

  // The virtual radio, or the cable's port: the one used last, else the one
  // the user chooses in the browser's list.
  private async acquirePort(kind: PortKind): Promise<SerialPortLike> {
    return (await this.knownPort(kind)) ?? this.requestPort();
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
  // the one used last if it is plugged in (by its USB ids), else the first.
  private async knownPort(kind: PortKind): Promise<SerialPortLike | undefined> {
    const serial = webSerial();
    if (kind === 'virtual' || !serial) {
      return this.theVirtualPort();
    }
    let ports: SerialPortLike[];
    try {
      ports = await serial.getPorts();
    } catch (error) {
      throw new PortError(problemOf(error, 'choose'));
    }
    const known = this.context.preferences.portInfo();
    const same = (info: SerialPortInfo) =>
      !!known && info.usbVendorId === known.usbVendorId && info.usbProductId === known.usbProductId;
    const port = ports.find((candidate) => same(candidate.getInfo())) ?? ports[0];
    if (!port) return undefined;
    const info = port.getInfo();
    const choice: PortChoice =
      known && this.adapterName(known) !== undefined && !same(info)
        ? { kind: 'instead', before: known }
        : ports.length > 1
          ? { kind: 'ofSeveral', count: ports.length }
          : { kind: 'only' };
    this.rememberPort(info, choice);
    return port;
  }

  private theVirtualPort(): VirtualSerialPort {
    this.virtualPort ??= new VirtualSerialPort(this.context.module, this.context.preferences);
    return this.virtualPort;
  }

  // How messages name a port: the virtual radio, or a cable's by its
  // adapter ("WCH CH340 (1a86:7523)") where it has USB ids.
  private portName(port?: SerialPortLike, kind = this.portKind): string {
    const texts = this.context.texts();
    if (kind === 'virtual' || !webSerial()) return texts.page('virtualPortName');
    return this.adapterName(port?.getInfo() ?? this.context.preferences.portInfo()) ?? texts.page('cablePortName');
  }

  // The chip of a port's USB adapter, "" for a port without USB ids.
  private portChip(port: SerialPortLike): string {
    const { usbVendorId, usbProductId } = port.getInfo();
    return usbVendorId !== undefined && usbProductId !== undefined ? this.context.module.usbChipName(usbVendorId, usbProductId) : '';
  }

  private adapterName(info: SerialPortInfo | undefined): string | undefined {
    return info?.usbVendorId !== undefined && info.usbProductId !== undefined
      ? this.context.module.usbAdapterName(info.usbVendorId, info.usbProductId)
      : undefined;
  }

  // The cable as the status line names it.
  private cableName(info: SerialPortInfo | undefined): string {
    const texts = this.context.texts();
    const adapter = this.adapterName(info);
    return adapter !== undefined ? texts.page('cableNamed', adapter) : texts.page('cablePortName');
  }

  private rememberPort(info: SerialPortInfo, choice?: PortChoice): void {
    this.context.preferences.setPortInfo(info);
    this.showPort(info, choice);
    this.context.tellStorageProblem();
  }
}
