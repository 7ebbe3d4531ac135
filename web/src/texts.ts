// The texts of the page: those of the program's text table come from the
// module by number; the few that only the page has stand here in both
// languages.
import type { Language, Zq614Module } from './module';

// Numbers of the text table that the page shows.
export const TextId = {
  channelInformation: 1100,
  optionalFeatures: 1101,
  embeddedMessage: 1107,
  about: 1118,
  close: 1135,
  modelInformation: 1153,
  modelType: 1154,
  frequency: 1155,
  ok: 1156,
  cancel: 1157,
  readCaption: 1246,
  writeCaption: 1247,
  communicationPort: 1248,
  incorrectFile: 1319,
  saveChanges: 1320,
  outOfRange: 1321,
  clearAll: 1322,
  version: 1336,
  released: 1337,
  product: 1430,
  printed: 1500,
  noChannels: 1501,
  rejectedRows: 1504,
  adjustedRows: 1505,
  line: 1506,
  moreLines: 1507,
  importChoice: 1508,
  nothingToImport: 1509,
  tooLarge: 1510,
  backupSaved: 1511,
  backupFailed: 1512,
  clearChannels: 1514,
  moveUp: 1515,
  moveDown: 1516,
  setColumn: 1517,
  chooseForSelected: 1518,
  pastedText: 1519,
  pasteChoice: 1520,
  nothingToPaste: 1521,
  notOffered: 1522,
  verifying: 1560,
  portNotFound: 1580,
  portInUse: 1583,
  portOtherFailure: 1584,
  readingCompleted: 1640,
  writingCompleted: 1641,
  errorTitle: 1642,
  checkConnections: 1643,
} as const;

const kPageTexts = {
  yes: ['&Yes', '是(&Y)'],
  no: ['&No', '否(&N)'],
  retry: ['&Retry', '重试(&R)'],
  // The port: a cable through the browser, or the virtual radio.
  portCable: ['USB programming cable (Web Serial)', 'USB 写频线（Web Serial）'],
  portVirtual: ['Virtual radio: try without a radio', '虚拟对讲机：无需对讲机即可试用'],
  portStatusCable: ['Port: USB programming cable', '端口：USB 写频线'],
  portStatusCableNamed: ['Port: USB programming cable %1', '端口：USB 写频线 %1'],
  portStatusVirtual: ['Port: virtual radio', '端口：虚拟对讲机'],
  noSerial: [
    'This browser cannot talk to the radio: reading and writing need Chrome, Edge, Opera or another Chromium browser on Windows, macOS, Linux or ChromeOS. Files, editing, CSV, printing and the virtual radio work here too.',
    '此浏览器无法与对讲机通信：读写对讲机需要 Windows、macOS、Linux 或 ChromeOS 上的 Chrome、Edge、Opera 或其他 Chromium 浏览器。文件、编辑、CSV、打印和虚拟对讲机在此浏览器中同样可用。',
  ],
  // How messages name a port without USB ids of its own.
  cablePortName: ['USB programming cable', 'USB 写频线'],
  virtualPortName: ['virtual radio', '虚拟对讲机'],
  // Why a port cannot be used, where the window has no such case.
  portNotChosen: [
    'No port was chosen. Plug in the programming cable, choose it in the list the browser shows, or choose the virtual radio under Setup ▸ Communication Port.',
    '未选择端口。请插入写频线并在浏览器显示的列表中选择它，或在“设置 ▸ 通信端口”中选择虚拟对讲机。',
  ],
  portBlocked: [
    "port %1: the browser does not let this page use serial ports — allow them for this site in the browser's settings and try again",
    '端口 %1：浏览器不允许此页面使用串口——请在浏览器设置中允许此网站使用串口后重试',
  ],
  // Files and backups.
  writeFailed: ['%1 could not be saved: %2', '无法保存 %1：%2'],
  backups: ['Backups', '备份'],
  backupsMenu: ['&Backups...', '备份(&B)...'],
  backupsNone: ['No backups yet: every completed read and write keeps one here.', '尚无备份：每次完成读取和写入都会在此保存一份。'],
  backupRead: ['read from the radio', '从对讲机读取'],
  backupWrite: ['written to the radio', '写入对讲机'],
  backupOpen: ['Open', '打开'],
  backupDownload: ['Download', '下载'],
  backupsKept: ['The newest %1 are kept in this browser.', '此浏览器中保留最近的 %1 份。'],
  // A new version of the site, installed by the service worker.
  updateReady: ['A new version is ready —', '新版本已就绪——'],
  updateReload: ['Reload', '重新加载'],
} as const;

export type PageTextKey = keyof typeof kPageTexts;

// A text of the page's own, with %1, %2… replaced by the arguments.
export function pageText(language: Language, key: PageTextKey, ...args: string[]): string {
  let text: string = kPageTexts[key][language === 'zh' ? 1 : 0];
  args.forEach((arg, index) => {
    text = text.split(`%${index + 1}`).join(arg);
  });
  return text;
}

// Texts in one language: the table's by number, the page's own by name.
export class Texts {
  constructor(
    private readonly module: Zq614Module,
    readonly language: Language,
  ) {}

  table(base: number, ...args: string[]): string {
    return args.length ? this.module.formatText(base, this.language, args) : this.module.text(base, this.language);
  }

  page(key: PageTextKey, ...args: string[]): string {
    return pageText(this.language, key, ...args);
  }

  column(field: number): string {
    return this.module.columnLabel(field, this.language);
  }
}

// A caption with "&" before its access key: the text shown, and the key.
export function splitAccessKey(caption: string): { text: string; key: string; index: number } {
  const index = caption.indexOf('&');
  if (index < 0 || index + 1 >= caption.length) return { text: caption, key: '', index: -1 };
  const text = caption.slice(0, index) + caption.slice(index + 1);
  return { text, key: text[index].toLowerCase(), index };
}

// Fills an element with a caption, its access key underlined.
export function setCaption(element: HTMLElement, caption: string): string {
  const { text, index } = splitAccessKey(caption);
  element.textContent = '';
  if (index < 0) {
    element.textContent = text;
  } else {
    const key = document.createElement('u');
    key.textContent = text[index];
    element.append(text.slice(0, index), key, text.slice(index + 1));
  }
  return text;
}

const kLanguageKey = 'zq614.language';

// The stored choice, or on the first visit the browser's language.
export function initialLanguage(): Language {
  const stored = localStorage.getItem(kLanguageKey);
  if (stored === 'en' || stored === 'zh') return stored;
  return (navigator.language || '').toLowerCase().startsWith('zh') ? 'zh' : 'en';
}

export function storeLanguage(language: Language): void {
  localStorage.setItem(kLanguageKey, language);
}
