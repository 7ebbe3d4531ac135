// What the page remembers between visits, in the browser's localStorage: the
// language, the port, Verify transfers, Mark changes and the virtual radio's
// memory.
// Storage may be blocked (touching it throws), full (writing throws) or hold
// a value this page did not write: nothing here throws, a value that cannot
// be read counts as absent and is replaced at the next write, and the first
// failure of each kind waits to be told once.
import type { Language } from './module';
import type { SerialPortInfo } from './serial';
import type { PortKind } from './port_dialog';

export type StorageProblem = 'blocked' | 'full';

const kLanguageKey = 'zq614.language';
const kPortKindKey = 'zq614.port';
const kPortInfoKey = 'zq614.portInfo';
const kVerifyKey = 'zq614.verifyTransfers';
const kShowChangesFirstKey = 'zq614.showChangesFirst';
const kMarkChangesKey = 'zq614.markChanges';
const kVirtualRadioKey = 'zq614.virtualRadio';

function isUsbId(value: unknown): value is number {
  return Number.isInteger(value) && (value as number) >= 0 && (value as number) <= 0xffff;
}

function asLanguage(stored: string | null): Language | undefined {
  return stored === 'en' || stored === 'zh' ? stored : undefined;
}

// The language chosen before, for the page's head, which reads it before
// anything else loads; none when storage is blocked.
export function chosenLanguage(): Language | undefined {
  try {
    return asLanguage(localStorage.getItem(kLanguageKey));
  } catch {
    return undefined;
  }
}

export class Preferences {
  private readonly storage: Storage | undefined;
  private readonly problems = new Set<StorageProblem>();
  private readonly told = new Set<StorageProblem>();

  constructor() {
    try {
      this.storage = window.localStorage;
      this.storage.getItem(kLanguageKey);
    } catch {
      this.storage = undefined;
      this.problems.add('blocked');
    }
  }

  blocked(): boolean {
    return this.problems.has('blocked');
  }

  // A failure not told yet, which counts as told from now on.
  untoldProblem(): StorageProblem | undefined {
    for (const problem of this.problems) {
      if (this.told.has(problem)) continue;
      this.told.add(problem);
      return problem;
    }
    return undefined;
  }

  language(): Language | undefined {
    return asLanguage(this.read(kLanguageKey));
  }

  setLanguage(language: Language): void {
    this.write(kLanguageKey, language);
  }

  portKind(): PortKind | undefined {
    const stored = this.read(kPortKindKey);
    return stored === 'cable' || stored === 'virtual' ? stored : undefined;
  }

  setPortKind(kind: PortKind): void {
    this.write(kPortKindKey, kind);
  }

  // The USB ids of the cable's port used last, when both are stored.
  portInfo(): SerialPortInfo | undefined {
    let info: unknown;
    try {
      info = JSON.parse(this.read(kPortInfoKey) ?? 'null');
    } catch {
      return undefined;
    }
    if (typeof info !== 'object' || info === null) return undefined;
    const { usbVendorId, usbProductId } = info as Record<string, unknown>;
    return isUsbId(usbVendorId) && isUsbId(usbProductId) ? { usbVendorId, usbProductId } : undefined;
  }

  setPortInfo(info: SerialPortInfo): void {
    this.write(kPortInfoKey, JSON.stringify({ usbVendorId: info.usbVendorId, usbProductId: info.usbProductId }));
  }

  // Transfers are verified unless the user turned it off.
  verifyTransfers(): boolean {
    return this.read(kVerifyKey) !== 'off';
  }

  setVerifyTransfers(verify: boolean): void {
    this.write(kVerifyKey, verify ? 'on' : 'off');
  }

  // Writes show their changes first unless the user turned it off.
  showChangesFirst(): boolean {
    return this.read(kShowChangesFirstKey) !== 'off';
  }

  setShowChangesFirst(show: boolean): void {
    this.write(kShowChangesFirstKey, show ? 'on' : 'off');
  }

  // The grid marks changed cells unless the user turned it off.
  markChanges(): boolean {
    return this.read(kMarkChangesKey) !== 'off';
  }

  setMarkChanges(mark: boolean): void {
    this.write(kMarkChangesKey, mark ? 'on' : 'off');
  }

  // The virtual radio's memory as written to it, when it has `size` bytes.
  virtualRadio(size: number): Uint8Array | undefined {
    const stored = this.read(kVirtualRadioKey);
    if (!stored) return undefined;
    let text: string;
    try {
      text = atob(stored);
    } catch {
      return undefined;
    }
    return text.length === size ? Uint8Array.from(text, (c) => c.charCodeAt(0)) : undefined;
  }

  setVirtualRadio(memory: Uint8Array): void {
    let text = '';
    memory.forEach((byte) => (text += String.fromCharCode(byte)));
    this.write(kVirtualRadioKey, btoa(text));
  }

  forgetVirtualRadio(): void {
    try {
      this.storage?.removeItem(kVirtualRadioKey);
    } catch {
      this.problems.add('blocked');
    }
  }

  private read(key: string): string | null {
    try {
      return this.storage?.getItem(key) ?? null;
    } catch {
      this.problems.add('blocked');
      return null;
    }
  }

  private write(key: string, value: string): void {
    if (!this.storage) return;
    try {
      this.storage.setItem(key, value);
    } catch (error) {
      this.problems.add(error instanceof DOMException && error.name === 'QuotaExceededError' ? 'full' : 'blocked');
    }
  }
}
