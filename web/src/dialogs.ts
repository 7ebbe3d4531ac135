// Modal dialogs: real <dialog> elements shown with showModal(), so the rest
// of the page is inert and the focus stays inside. A message box answers with
// the button chosen; Escape counts as its cancelling button.
import { rememberFocus } from './focus';
import { setCaption } from './texts';

export type MessageIcon = 'information' | 'warning' | 'critical' | 'question';

export interface MessageButton<T extends string> {
  id: T;
  caption: string; // "&" marks the access key
}

export interface MessageRequest<T extends string> {
  title: string;
  text: string;
  icon: MessageIcon;
  buttons: MessageButton<T>[];
  defaultButton: T;
  escapeButton: T;
}

const kIconSymbols: Readonly<Record<MessageIcon, string>> = {
  information: 'i',
  warning: '!',
  critical: '×',
  question: '?',
};

// A dialog with its title bar; `body` receives the content.
export function createDialog(title: string, className: string): { dialog: HTMLDialogElement; body: HTMLElement } {
  const dialog = document.createElement('dialog');
  dialog.className = `dialog ${className}`;
  const heading = document.createElement('h2');
  heading.className = 'dialog-title';
  heading.id = unusedId('dialog-title');
  heading.textContent = title;
  dialog.setAttribute('aria-labelledby', heading.id);
  const body = document.createElement('div');
  body.className = 'dialog-body';
  dialog.append(heading, body);
  document.body.append(dialog);
  return { dialog, body };
}

// `prefix-N` with the smallest N that no element of the page has as its id.
function unusedId(prefix: string): string {
  let number = 1;
  while (document.getElementById(`${prefix}-${number}`)) ++number;
  return `${prefix}-${number}`;
}

export function createButton(caption: string, onClick?: () => void): HTMLButtonElement {
  const button = document.createElement('button');
  button.type = 'button';
  setCaption(button, caption);
  if (onClick) button.addEventListener('click', onClick);
  return button;
}

// A dialog's row of buttons.
export function buttonRow(...buttons: HTMLButtonElement[]): HTMLElement {
  const row = document.createElement('div');
  row.className = 'dialog-buttons';
  row.append(...buttons);
  return row;
}

// Alt + the underlined letter presses a dialog's button.
export function bindAccessKeys(dialog: HTMLDialogElement): void {
  dialog.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey) return;
    for (const underline of dialog.querySelectorAll('button u')) {
      if (underline.textContent?.toLowerCase() === event.key.toLowerCase()) {
        event.preventDefault();
        (underline.closest('button') as HTMLButtonElement).click();
        return;
      }
    }
  });
}

// Shows a dialog and resolves with what `finish` was called with; Escape
// resolves with `escape`. `fill` puts in the content and answers the
// control that gets the focus.
export function runDialog<T>(
  title: string,
  className: string,
  fill: (body: HTMLElement, finish: (value: T) => void, dialog: HTMLDialogElement) => HTMLElement | undefined,
  escape: T,
): Promise<T> {
  return new Promise((resolve) => {
    const { dialog, body } = createDialog(title, className);
    let done = false;
    const finish = (value: T) => {
      if (done) return;
      done = true;
      dialog.close();
      dialog.remove();
      resolve(value);
    };
    const first = fill(body, finish, dialog);
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      finish(escape);
    });
    bindAccessKeys(dialog);
    const returnFocus = rememberFocus();
    dialog.addEventListener('close', returnFocus, { once: true });
    dialog.showModal();
    first?.focus();
  });
}

// Shows a message box and answers the id of the button chosen.
export function askUser<T extends string>(request: MessageRequest<T>): Promise<T> {
  return runDialog<T>(
    request.title,
    'message-box',
    (body, finish, dialog) => {
      dialog.setAttribute('role', 'alertdialog');
      const icon = document.createElement('div');
      icon.className = `message-icon message-icon-${request.icon}`;
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = kIconSymbols[request.icon];
      const text = document.createElement('p');
      text.className = 'message-text';
      text.id = `${dialog.getAttribute('aria-labelledby')}-text`;
      text.textContent = request.text;
      dialog.setAttribute('aria-describedby', text.id);
      const row = document.createElement('div');
      row.className = 'message-row';
      row.append(icon, text);
      const buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      let focus: HTMLButtonElement | undefined;
      for (const button of request.buttons) {
        const element = createButton(button.caption, () => finish(button.id));
        element.dataset.button = button.id;
        if (button.id === request.defaultButton) focus = element;
        buttons.append(element);
      }
      body.append(row, buttons);
      return focus;
    },
    request.escapeButton,
  );
}

export function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
