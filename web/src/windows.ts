// The page's small dialogs: the about box, the embedded message, the
// backups and the tone for the selected channels.
import { askUser, buttonRow, createButton, runDialog } from './dialogs';
import { backupProblem, type Backup, type StoredBackups } from './backups';
import type { BackupKind } from './module';
import { kTextAbout, kTextCancel, kTextClose, kTextEmbeddedMessage, kTextOk, kTextProduct, kTextReleased, kTextVersion, type PageTextKey, type Texts } from './texts';
import appIcon from '../../src/ui/icons/zq614.svg';

// How the backups dialog names what a backup holds.
const kBackupKindTexts: Record<BackupKind, PageTextKey> = {
  read: 'backupRead',
  write: 'backupWrite',
  'before-write': 'backupBeforeWrite',
};

export function showAbout(texts: Texts, modelName: string): Promise<void> {
  const product = texts.table(kTextProduct);
  const title = `${texts.table(kTextAbout)} ${modelName} ${product}`;
  return runDialog<void>(
    title,
    'about-box',
    (body, finish) => {
      const icon = document.createElement('div');
      icon.className = 'about-icon';
      icon.innerHTML = appIcon;
      icon.querySelector('svg')?.setAttribute('aria-hidden', 'true');
      const label = document.createElement('p');
      label.id = 'LblAbout';
      const released = new Date(2010, 10, 26).toLocaleDateString(texts.language === 'zh' ? 'zh-CN' : undefined);
      label.textContent = [
        `  ${modelName} ${product}`,
        `   ${texts.table(kTextVersion)}1.00`,
        '',
        `   ${texts.table(kTextReleased)} ${released}`,
      ].join('\n');
      const row = document.createElement('div');
      row.className = 'message-row';
      row.append(icon, label);
      const close = createButton(texts.table(kTextOk), () => finish());
      close.id = 'CmdClose';
      body.append(row, buttonRow(close));
      return close;
    },
    undefined,
  );
}

// The two lines of the embedded message; Close answers them, Escape
// answers nothing. At most 32 characters a line.
export function editMessage(texts: Texts, lines: string[], check: (first: string, second: string) => string | undefined): Promise<string[] | undefined> {
  return runDialog<string[] | undefined>(
    texts.table(kTextEmbeddedMessage),
    'message-dialog',
    (body, finish) => {
      const boxes = lines.map((line, index) => {
        const box = document.createElement('input');
        box.type = 'text';
        box.id = `txtMsg${index}`;
        box.maxLength = 32;
        box.value = line;
        box.spellcheck = false;
        box.setAttribute('aria-label', `${texts.table(kTextEmbeddedMessage)} ${index + 1}`);
        box.addEventListener('focus', () => box.select());
        return box;
      });
      // An <input> drops line breaks from what it is given: a box still
      // holding what it made of its line answers the line as it was, so an
      // unedited line keeps its bytes.
      const given = boxes.map((box) => box.value);
      const answer = (): string[] =>
        boxes.map((box, index) => (box.value === given[index] ? lines[index] : box.value));
      const close = createButton(texts.table(kTextClose), async () => {
        const [first, second] = answer();
        const problem = check(first, second);
        if (problem === undefined) {
          finish([first, second]);
          return;
        }
        await askUser({
          title: texts.modelName(),
          text: problem,
          icon: 'warning',
          buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
          defaultButton: 'ok',
          escapeButton: 'ok',
        });
      });
      close.id = 'CmdClose';
      // Enter moves on to the next control, as Tab does.
      const order: HTMLElement[] = [...boxes, close];
      boxes.forEach((box, index) =>
        box.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;
          event.preventDefault();
          order[index + 1].focus();
        }),
      );
      body.append(...boxes, buttonRow(close));
      return boxes[0];
    },
    undefined,
  );
}

export interface BackupActions {
  open(backup: Backup): void;
  download(backup: Backup): void;
}

// Why backups could not be kept or read, in the user's words.
export function backupReason(texts: Texts, error: unknown, storageBlocked: boolean): string {
  const problem = backupProblem(error, storageBlocked);
  switch (problem.kind) {
    case 'full':
      return texts.page('storeFull');
    case 'blocked':
      return texts.page('storeBlocked');
    case 'newer':
      return texts.page('storeNewer');
    case 'damaged':
      return texts.page('storeDamaged');
    case 'other':
      return problem.detail;
  }
}

// The backups kept, or why they could not be read; records that are no
// backup are counted, not shown.
export function showBackups(
  texts: Texts,
  stored: StoredBackups | { failure: unknown; storageBlocked: boolean },
  names: (backup: Backup) => string,
  kept: number,
  actions: BackupActions,
): Promise<void> {
  const backups = 'backups' in stored ? stored.backups : [];
  return runDialog<void>(
    texts.page('backups'),
    'backups-dialog',
    (body, finish) => {
      const note = document.createElement('p');
      if ('failure' in stored) note.textContent = texts.page('backupsUnreadable', backupReason(texts, stored.failure, stored.storageBlocked));
      else note.textContent = backups.length ? texts.page('backupsKept', String(kept)) : texts.page('backupsNone');
      body.append(note);
      if ('skipped' in stored && stored.skipped) {
        const skipped = document.createElement('p');
        skipped.textContent = texts.page('backupsSkipped', String(stored.skipped));
        body.append(skipped);
      }
      let first: HTMLElement | undefined;
      if (backups.length) {
        const list = document.createElement('table');
        list.className = 'backup-list';
        const rows = list.createTBody();
        for (const backup of backups) {
          const row = rows.insertRow();
          row.insertCell().textContent = new Date(backup.date).toLocaleString(texts.language === 'zh' ? 'zh-CN' : undefined);
          row.insertCell().textContent = texts.page(kBackupKindTexts[backup.kind]);
          row.insertCell().textContent = names(backup);
          const open = createButton(texts.page('backupOpen'), () => {
            finish();
            actions.open(backup);
          });
          open.setAttribute('aria-label', `${texts.page('backupOpen')} ${names(backup)}`);
          const save = createButton(texts.page('backupDownload'), () => actions.download(backup));
          save.setAttribute('aria-label', `${texts.page('backupDownload')} ${names(backup)}`);
          row.insertCell().append(open, save);
          first ??= open;
        }
        body.append(list);
      }
      const close = createButton(texts.table(kTextClose), () => finish());
      body.append(buttonRow(close));
      return first ?? close;
    },
    undefined,
  );
}

// A tone for the selected channels: the position in `items`, or nothing.
export function chooseTone(texts: Texts, label: string, items: string[], selected: number): Promise<number | undefined> {
  return runDialog<number | undefined>(
    texts.modelName(),
    'tone-choice',
    (body, finish) => {
      const caption = document.createElement('label');
      caption.htmlFor = 'ToneChoice';
      caption.textContent = label;
      const list = document.createElement('select');
      list.id = 'ToneChoice';
      for (const item of items) list.add(new Option(item, item));
      list.selectedIndex = Math.max(selected, 0);
      const ok = createButton(texts.table(kTextOk), () => finish(list.selectedIndex));
      const cancel = createButton(texts.table(kTextCancel), () => finish(undefined));
      list.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          finish(list.selectedIndex);
        }
      });
      body.append(caption, list, buttonRow(ok, cancel));
      return list;
    },
    undefined,
  );
}
