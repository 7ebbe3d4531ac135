// The radio link's commands: Read, Write and Compare with Radio through the
// clone dialog, Verify transfers, Show changes before writing, and the port:
// the virtual radio or the cable's port, which the status line names.
import { runClone, showPortProblem, type CloneDirection, type CloneOutcome, type WritePreview } from './clone_dialog';
import type { CommandContext } from './command_context';
import { showDifferences } from './differences_dialog';
import { PortError, problemOf, usbIds, webSerial, type SerialPortInfo, type SerialPortLike } from './serial';
import { VirtualSerialPort } from './virtual_port';
import { choosePort, type PortKind } from './windows';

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
    const kind = await choosePort(this.context.texts(), this.portKind, !!serial, () => this.theVirtualPort().restoreSample());
    if (!kind) return;
    this.portKind = kind;
    this.context.preferences.setPortKind(kind);
    this.showPort();
    this.context.tellStorageProblem();
    if (kind !== 'cable' || !serial) return;
    // Choosing the cable asks the browser for its port now (OK is the
    // user's gesture the browser wants); the next transfer uses it.
    try {
      await this.requestPort();
    } catch (error) {
      const problem = error instanceof PortError ? error.problem : problemOf(error, 'choose');
      if (problem.kind !== 'notChosen') await showPortProblem(this.context.texts(), problem, this.portName());
    }
  }

  // Names the port on the status line: the virtual radio, or the cable with
  // the USB ids of its port where they are known.
  showPort(info?: SerialPortInfo): void {
    const texts = this.context.texts();
    if (this.portKind === 'virtual') {
      this.portStatus.textContent = texts.page('portStatusVirtual');
      return;
    }
    const known = info ?? this.context.preferences.portInfo();
    this.portStatus.textContent =
      known?.usbVendorId !== undefined && known.usbProductId !== undefined
        ? texts.page('portStatusCableNamed', usbIds(known.usbVendorId, known.usbProductId))
        : texts.page('portStatusCable');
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
      acquirePort: () => this.acquirePort(),
      findPort: () => this.knownPort(),
      portName: (port) => this.portName(port),
    });
    this.context.grid.focus();
    return outcome;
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
    const known = this.context.preferences.portInfo();
    const same = (info: SerialPortInfo) =>
      !!known && info.usbVendorId === known.usbVendorId && info.usbProductId === known.usbProductId;
    const port = ports.find((candidate) => same(candidate.getInfo())) ?? ports[0];
    if (port) this.rememberPort(port.getInfo());
    return port;
  }

  private theVirtualPort(): VirtualSerialPort {
    this.virtualPort ??= new VirtualSerialPort(this.context.module, this.context.preferences);
    return this.virtualPort;
  }

  // A cable's port by its USB ids ("USB 1a86:7523") where it has them.
  private portName(port?: SerialPortLike): string {
    if (this.portKind === 'virtual' || !webSerial()) return this.context.texts().page('virtualPortName');
    const info = port?.getInfo() ?? this.context.preferences.portInfo();
    return info?.usbVendorId !== undefined && info.usbProductId !== undefined
      ? `USB ${usbIds(info.usbVendorId, info.usbProductId)}`
      : this.context.texts().page('cablePortName');
  }

  private rememberPort(info: SerialPortInfo): void {
    this.context.preferences.setPortInfo(info);
    this.showPort(info);
    this.context.tellStorageProblem();
  }
}
