// The texts of the page: those of the program's text table come from the
// module by id (the C++ names, written from src/core/text_ids.h); the few
// that only the page has stand here in both languages.
import type { Language, Zq614Module } from './module';

// The text table's ids, under the names the C++ gives them.
export * from './generated/text_ids';

const kPageTexts = {
  yes: ['&Yes', '是(&Y)'],
  no: ['&No', '否(&N)'],
  retry: ['&Retry', '重试(&R)'],
  // The port: a cable through the browser, or the virtual radio.
  portCable: ['USB programming cable (Web Serial)', 'USB 写频线（Web Serial）'],
  portVirtual: ['Virtual radio: try without a radio', '虚拟对讲机：无需对讲机即可试用'],
  // The status line's port: %1 names it, %2 the ports the page may use or
  // the cable used before.
  portStatus: ['Port: %1', '端口：%1'],
  portStatusOfSeveral: ['Port: %1, chosen of the %2 ports this page may use', '端口：%1，从此页面可用的 %2 个端口中选出'],
  portStatusInstead: ['Port: %1, in place of %2 used before, which is not plugged in', '端口：%1，代替之前使用、现未插入的 %2'],
  cableNamed: ['USB programming cable %1', 'USB 写频线 %1'],
  portStatusVirtual: ['Port: virtual radio', '端口：虚拟对讲机'],
  // Where Web Serial is: caniuse.com/web-serial and MDN's browser-compat-data
  // (api.Navigator.serial: Chrome 89, Edge 89, Opera 75); the cable is
  // offered wherever navigator.serial is, whatever the browser's name.
  noSerial: [
    'This browser gives this page no serial ports, so it cannot read or write the radio. Chrome, Edge and Opera on Windows, macOS, Linux and ChromeOS have them. Files, editing, CSV, printing and the virtual radio work here too.',
    '此浏览器不向此页面提供串口，因此无法读写对讲机。Windows、macOS、Linux 和 ChromeOS 上的 Chrome、Edge 和 Opera 提供串口。文件、编辑、CSV、打印和虚拟对讲机在此浏览器中同样可用。',
  ],
  // How messages name a port without USB ids of its own.
  cablePortName: ['USB programming cable', 'USB 写频线'],
  virtualPortName: ['virtual radio', '虚拟对讲机'],
  // Why a port cannot be used, where the window has no such case.
  portNotChosen: [
    'No port was chosen. Plug in the programming cable, choose it in the list the browser shows, or choose the virtual radio under Setup ▸ Communication Port.',
    '未选择端口。请插入写频线并在浏览器显示的列表中选择它，或在“设置 ▸ 通信端口”中选择虚拟对讲机。',
  ],
  portInUse: [
    'port %1: in use by another program or by another tab of this page — close it and try again',
    '端口 %1：正被另一个程序或此页面的另一个标签页使用——请关闭它后重试',
  ],
  // Added to an opening failure on Linux, where a port the user may not use
  // fails to open as one in use does.
  linuxPortAccess: [
    "On Linux only the members of the port's group, usually dialout, may use it: add yourself with the command sudo usermod -aG dialout $USER, then log out and in again. A Chromium installed as a snap also needs the command snap connect chromium:raw-usb.",
    '在 Linux 上，只有端口所属用户组（通常是 dialout）的成员才能使用它：请用命令 sudo usermod -aG dialout $USER 把自己加入该组，然后注销并重新登录。以 snap 安装的 Chromium 还需要执行命令 snap connect chromium:raw-usb。',
  ],
  portBlocked: [
    "port %1: the browser does not let this page use serial ports — allow them for this site in the browser's settings and try again",
    '端口 %1：浏览器不允许此页面使用串口——请在浏览器设置中允许此网站使用串口后重试',
  ],
  // A dialog whose part in later/ did not load: %1 the dialog, %2 why.
  notLoaded: ['%1 could not be loaded (%2): check the connection to this site and try again.', '无法加载“%1”（%2）：请检查与此网站的连接后重试。'],
  // Files and backups.
  writeFailed: ['%1 could not be saved: %2', '无法保存 %1：%2'],
  backups: ['Backups', '备份'],
  backupsMenu: ['&Backups...', '备份(&B)...'],
  backupsNone: ['No backups yet: every completed read and write keeps one here.', '尚无备份：每次完成读取和写入都会在此保存一份。'],
  backupRead: ['read from the radio', '从对讲机读取'],
  backupWrite: ['written to the radio', '写入对讲机'],
  backupBeforeWrite: ['held by the radio before a write', '写入前对讲机中的内容'],
  backupOpen: ['Open', '打开'],
  backupDownload: ['Download', '下载'],
  backupsKept: ['This browser keeps the backups of the last year, and the newest %1 for longer.', '此浏览器保留最近一年的备份，最近的 %1 份保留更久。'],
  backupsSkipped: ['Damaged backups, not shown: %1.', '已损坏、未显示的备份：%1 份。'],
  backupsUnreadable: ['The backups kept in this browser could not be read: %1.', '无法读取此浏览器中保存的备份：%1。'],
  // Why backups could not be kept or read.
  storeFull: [
    "the browser's storage for this site is full — free space by clearing other sites' data, or this site's (which removes its backups)",
    '浏览器为此网站提供的存储空间已满——请清除其他网站的数据以腾出空间，或清除此网站的数据（其备份也会被删除）',
  ],
  storeBlocked: [
    "the browser keeps no data for this site — allow site data for it in the browser's settings",
    '浏览器不为此网站保存数据——请在浏览器设置中允许此网站保存数据',
  ],
  storeNewer: [
    'a newer version of this page has changed how they are stored — reload the page to get that version',
    '此页面的较新版本已更改了备份的存储方式——请重新加载页面以使用该版本',
  ],
  storeDamaged: [
    "the browser's database of this site is damaged — clearing this site's data in the browser's settings repairs it, and removes the backups",
    '浏览器中此网站的数据库已损坏——在浏览器设置中清除此网站的数据即可修复，但备份也会被删除',
  ],
  // What the page remembers between visits.
  storageBlocked: [
    'This browser keeps no data for this page, so the language, the port, Verify transfers and the virtual radio are forgotten when it closes. Allow site data for it to have them remembered.',
    '此浏览器不为此页面保存数据，关闭页面后语言、端口、传输校验和虚拟对讲机的内容都不会保留。允许此网站保存数据即可记住它们。',
  ],
  storageFull: [
    "This choice applies now, but the browser's storage for this site is full, so it is forgotten when the page closes. Clearing other sites' data makes room.",
    '此选择现已生效，但浏览器为此网站提供的存储空间已满，关闭页面后不会保留。清除其他网站的数据可腾出空间。',
  ],
  // Files written, and the clipboard.
  savedAs: ['Saved as %1', '已保存为 %1'],
  downloadedName: ['%1 in your downloads', '下载内容中的 %1'],
  clipboardDenied: [
    "The browser did not let this page read the clipboard, so nothing was pasted. Press Ctrl+V (⌘V on a Mac) to paste, or allow clipboard access for this site in the browser's settings.",
    '浏览器不允许此页面读取剪贴板，因此未粘贴任何内容。请按 Ctrl+V（Mac 上按 ⌘V）粘贴，或在浏览器设置中允许此网站访问剪贴板。',
  ],
  // The virtual radio's sample programming.
  restoreSample: ['Put the &sample channels back', '恢复示例信道(&S)'],
  sampleRestored: [
    'The virtual radio holds the sample channels again; Transfer ▸ Read shows them.',
    '虚拟对讲机已恢复示例信道；“传输 ▸ 读取”即可显示。',
  ],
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

  // The radio's model, the title of the program's messages.
  modelName(): string {
    return this.module.profile().modelName;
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

// The document's lang attribute for a language.
export function languageTag(language: Language): string {
  return language === 'zh' ? 'zh-CN' : 'en';
}

// The language chosen before, or on the first visit the browser's.
export function initialLanguage(chosen: Language | undefined): Language {
  return chosen ?? ((navigator.language || '').toLowerCase().startsWith('zh') ? 'zh' : 'en');
}
