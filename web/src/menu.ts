// Popup menus: the bar's menus and the grid's context menu. A menu is a
// role=menu list of menu items; the arrow keys move through it and open or
// close a submenu, Enter chooses, Escape closes, a letter chooses the item
// whose access key it is. Closing a menu with Escape or a choice gives the
// focus back to where it was when the menu opened. The page's PopupMenus
// holds the menus open at a time; a click outside them closes them.
import { rememberFocus } from './focus';
import { setCaption, splitAccessKey } from './texts';

export interface MenuItem {
  caption: string; // "&" marks the access key
  tool?: string; // the tool id of the window's layout files
  enabled?: boolean;
  checked?: boolean;
  shortcut?: string;
  action?: () => void;
  submenu?: MenuEntry[];
}
export type MenuEntry = MenuItem | 'separator';

export interface OpenMenu {
  element: HTMLElement;
  parent?: OpenMenu;
  close(restoreFocus?: boolean): void;
  // Gives the focus back to where it was when the menu opened.
  returnFocus(): void;
}

export interface MenuOptions {
  label: string;
  // Left and right arrows on a top-level menu go to the bar's neighbours.
  onSideKey?: (key: 'ArrowLeft' | 'ArrowRight') => void;
  onClose?: () => void;
  parent?: OpenMenu;
  // Where closing gives the focus back to, when not to the focused element.
  returnFocus?: () => void;
}

function items(menu: HTMLElement): HTMLElement[] {
  return [...menu.querySelectorAll<HTMLElement>(':scope > [role=menuitem], :scope > [role=menuitemcheckbox]')];
}

// A menu without an item to choose takes the focus itself, so that Escape
// and the arrow keys still reach it.
function moveFocus(menu: HTMLElement, step: number): void {
  const list = items(menu).filter((item) => item.getAttribute('aria-disabled') !== 'true');
  if (!list.length) {
    menu.tabIndex = -1;
    menu.focus();
    return;
  }
  const index = list.indexOf(document.activeElement as HTMLElement);
  list[(index + step + list.length) % list.length].focus();
}

export class PopupMenus {
  private openMenus: OpenMenu[] = [];

  constructor() {
    document.addEventListener('mousedown', (event) => {
      if (!this.openMenus.length) return;
      if (this.openMenus.some((menu) => menu.element.contains(event.target as Node))) return;
      this.closeAll();
    });
  }

  closeAll(restoreFocus = false): void {
    for (const menu of [...this.openMenus].reverse()) menu.close(restoreFocus);
    this.openMenus = [];
  }

  // Opens a menu at a point (a context menu) or below an element (the bar).
  open(entries: MenuEntry[], at: { x: number; y: number }, options: MenuOptions): OpenMenu {
    const returnFocus = options.returnFocus ?? rememberFocus();
    const element = document.createElement('div');
    element.className = 'popup-menu';
    element.setAttribute('role', 'menu');
    element.setAttribute('aria-label', options.label);
    const menu: OpenMenu = {
      element,
      parent: options.parent,
      returnFocus,
      close: (restoreFocus = false) => {
        if (!element.isConnected) return;
        for (const child of this.openMenus.filter((open) => open.parent === menu)) child.close();
        // The focus leaves from the menu, before the menu goes.
        if (restoreFocus) returnFocus();
        element.remove();
        this.openMenus = this.openMenus.filter((open) => open !== menu);
        options.onClose?.();
      },
    };

    const openSubmenu = (item: HTMLElement, entry: MenuItem) => {
      const box = item.getBoundingClientRect();
      const sub = this.open(entry.submenu ?? [], { x: box.right - 2, y: box.top }, {
        label: splitAccessKey(entry.caption).text,
        parent: menu,
        onClose: () => item.setAttribute('aria-expanded', 'false'),
      });
      // Without room on the right, the submenu opens on the left of its menu.
      const width = sub.element.getBoundingClientRect().width;
      if (box.right - 2 + width > window.innerWidth && box.left + 2 - width >= 0) sub.element.style.left = `${box.left + 2 - width}px`;
      item.setAttribute('aria-expanded', 'true');
      moveFocus(sub.element, 1);
    };

    for (const entry of entries) {
      if (entry === 'separator') {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        line.className = 'menu-separator';
        element.append(line);
        continue;
      }
      const item = document.createElement('div');
      item.className = 'menu-item';
      item.tabIndex = -1;
      item.setAttribute('role', entry.checked === undefined ? 'menuitem' : 'menuitemcheckbox');
      if (entry.checked !== undefined) item.setAttribute('aria-checked', String(entry.checked));
      if (entry.tool) item.dataset.tool = entry.tool;
      const label = document.createElement('span');
      label.className = 'menu-caption';
      const text = setCaption(label, entry.caption);
      item.setAttribute('aria-label', text);
      item.append(label);
      if (entry.shortcut) {
        const keys = document.createElement('span');
        keys.className = 'menu-shortcut';
        keys.textContent = entry.shortcut;
        keys.setAttribute('aria-hidden', 'true');
        item.append(keys);
      }
      if (entry.enabled === false) item.setAttribute('aria-disabled', 'true');
      if (entry.submenu) {
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
      }
      const choose = () => {
        if (entry.enabled === false) return;
        if (entry.submenu) {
          openSubmenu(item, entry);
          return;
        }
        this.closeAll(true);
        entry.action?.();
      };
      item.addEventListener('click', (event) => {
        event.stopPropagation();
        choose();
      });
      item.addEventListener('mouseenter', () => item.focus());
      item.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          choose();
        } else if (event.key === 'ArrowRight' && entry.submenu) {
          event.preventDefault();
          choose();
        }
      });
      element.append(item);
    }

    element.addEventListener('keydown', (event) => {
      const key = event.key;
      if (key === 'ArrowDown' || key === 'ArrowUp') {
        event.preventDefault();
        event.stopPropagation();
        moveFocus(element, key === 'ArrowDown' ? 1 : -1);
      } else if (key === 'Home' || key === 'End') {
        event.preventDefault();
        const list = items(element).filter((item) => item.getAttribute('aria-disabled') !== 'true');
        (key === 'Home' ? list[0] : list[list.length - 1])?.focus();
      } else if (key === 'Escape' || (key === 'ArrowLeft' && options.parent)) {
        event.preventDefault();
        event.stopPropagation();
        menu.close(true);
      } else if ((key === 'ArrowLeft' || key === 'ArrowRight') && options.onSideKey) {
        event.preventDefault();
        event.stopPropagation();
        options.onSideKey(key);
      } else if (key === 'Tab') {
        event.preventDefault();
        this.closeAll(true);
      } else if (key.length === 1 && !event.ctrlKey && !event.metaKey) {
        const found = items(element).find((item) => item.querySelector('u')?.textContent?.toLowerCase() === key.toLowerCase());
        if (found) {
          event.preventDefault();
          event.stopPropagation();
          found.click();
        }
      }
    });

    document.body.append(element);
    // Keep the menu on the screen.
    const box = element.getBoundingClientRect();
    element.style.left = `${Math.max(0, Math.min(at.x, window.innerWidth - box.width))}px`;
    element.style.top = `${Math.max(0, Math.min(at.y, window.innerHeight - box.height))}px`;
    this.openMenus.push(menu);
    return menu;
  }
}

export function focusFirstItem(menu: OpenMenu): void {
  moveFocus(menu.element, 1);
}
