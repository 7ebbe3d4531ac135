// Modal dialogs: real <dialog> elements shown with showModal(), so the rest
// of the page is inert and the focus stays inside. A message box answers with
// the button chosen; Escape counts as its cancelling button.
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

const kIconSymbols: Record<MessageIcon, string> = {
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
  heading.id = `dialog-title-${++dialogCount}`;
  heading.textContent = title;
  dialog.setAttribute('aria-labelledby', heading.id);
  const body = document.createElement('div');
  body.className = 'dialog-body';
  dialog.append(heading, body);
  document.body.append(dialog);
  return { dialog, body };
}
let dialogCount = 0;

export function createButton(caption: string, onClick?: () => void): HTMLButtonElement {
  const button = document.createElement('button');
  button.type = 'button';
  setCaption(button, caption);
  if (onClick) button.addEventListener('click', onClick);
  return button;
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

// Shows a message box and answers the id of the button chosen.
export function askUser<T extends string>(request: MessageRequest<T>): Promise<T> {
  return new Promise((resolve) => {
    const { dialog, body } = createDialog(request.title, 'message-box');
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
    let answered = false;
    const answer = (id: T) => {
      if (answered) return;
      answered = true;
      dialog.close();
      dialog.remove();
      resolve(id);
    };
    let focus: HTMLButtonElement | undefined;
    for (const button of request.buttons) {
      const element = createButton(button.caption, () => answer(button.id));
      element.dataset.button = button.id;
      if (button.id === request.defaultButton) focus = element;
      buttons.append(element);
    }
    body.append(row, buttons);
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      answer(request.escapeButton);
    });
    bindAccessKeys(dialog);
    const returnFocus = document.activeElement as HTMLElement | null;
    dialog.showModal();
    focus?.focus();
    dialog.addEventListener('close', () => returnFocus?.focus?.(), { once: true });
  });
}

export function pause(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
