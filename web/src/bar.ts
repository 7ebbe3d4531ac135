// The menu bar and the toolbar, built from the window's layout files
// (ToolE.tb3, ToolC.tb3): the same menus, captions, icons, shortcuts and tool
// ids. Every command carries its tool id as data-tool. A tool the page has
// no command for is shown disabled, as in the window. As the window's bars,
// neither takes the focus on a click; leaving the menu bar (Escape, or a
// command chosen from it) gives the focus back to where it was before.
import { rememberFocus } from './focus';
import { framePart } from './frame';
import { focusFirstItem, type MenuEntry, type OpenMenu, type PopupMenus } from './menu';
import { setCaption, splitAccessKey } from './texts';

export interface BarTool {
  id: string;
  caption: string;
  icon?: string;
  shortcut?: string;
  band?: string;
  checkable?: boolean;
}

export interface BarBand {
  name: string;
  type: 'menubar' | 'menu' | 'toolbar';
  caption: string;
  tools: string[];
}

export interface BarLayout {
  tools: BarTool[];
  bands: BarBand[];
}

export interface Command {
  run(): void;
  enabled?(): boolean;
  checked?(): boolean;
}

export class MainBar {
  private readonly menubar: HTMLElement;
  private readonly toolbar: HTMLElement;
  private layout: BarLayout | undefined;
  // The open menu; `fromBar` when the bar's button had the focus.
  private open: { menu: OpenMenu; index: number; fromBar: boolean } | undefined;
  // Gives the focus back to where it was before the menu bar took it.
  private returnFocus: (() => void) | undefined;

  constructor(
    container: HTMLElement,
    private readonly menus: PopupMenus,
    private readonly commands: Map<string, Command>,
    // Tool ids the page leaves out (commands a page does not have).
    private readonly absent: Set<string>,
    // Captions the page words its own way.
    private captionFor: (tool: BarTool) => string,
  ) {
    // The bars' buttons are the page's HTML (frame.ts); load() words them.
    this.menubar = framePart(container, 'MainBar');
    this.toolbar = framePart(container, 'barStandard');
    this.buttons().forEach((button, index) => {
      button.addEventListener('click', () => this.openBandMenu(index));
      button.addEventListener('keydown', (event) => this.onMenubarKey(event, index));
    });
    for (const button of this.toolButtons()) button.addEventListener('click', () => this.run(button.dataset.tool ?? ''));
    document.addEventListener('keydown', (event) => this.onKey(event));
    this.menubar.addEventListener('focusin', (event) => {
      const from = event.relatedTarget;
      if (from instanceof Element && (this.menubar.contains(from) || from.closest('.popup-menu'))) return;
      this.returnFocus = rememberFocus(from instanceof Element ? from : null);
    });
    for (const bar of [this.menubar, this.toolbar]) bar.addEventListener('mousedown', (event) => event.preventDefault());
  }

  load(layout: BarLayout, captionFor: (tool: BarTool) => string): void {
    this.layout = layout;
    this.captionFor = captionFor;
    this.menus.closeAll();
    for (const button of this.buttons()) {
      const tool = this.tool(button.dataset.tool ?? '');
      if (tool) button.setAttribute('aria-label', setCaption(button, this.captionFor(tool)));
    }
    for (const button of this.toolButtons()) {
      const tool = this.tool(button.dataset.tool ?? '');
      if (!tool) continue;
      const text = splitAccessKey(this.captionFor(tool)).text;
      button.setAttribute('aria-label', text);
      button.title = tool.shortcut ? `${text} (${tool.shortcut})` : text;
    }
    this.refresh();
  }

  // Enables the toolbar's buttons as their commands allow.
  refresh(): void {
    for (const button of this.toolButtons()) button.disabled = !this.enabled(button.dataset.tool ?? '');
  }

  run(id: string): void {
    const command = this.commands.get(id);
    if (command && this.enabled(id)) command.run();
  }

  private tool(id: string): BarTool | undefined {
    return this.layout?.tools.find((tool) => tool.id === id);
  }

  private enabled(id: string): boolean {
    const command = this.commands.get(id);
    return !!command && (command.enabled?.() ?? true);
  }

  private entries(bandName: string): MenuEntry[] {
    const band = this.layout?.bands.find((candidate) => candidate.name === bandName);
    const entries: MenuEntry[] = [];
    for (const id of band?.tools ?? []) {
      if (id === '-') {
        if (entries.length && entries[entries.length - 1] !== 'separator') entries.push('separator');
        continue;
      }
      const tool = this.tool(id);
      if (!tool || this.absent.has(id)) continue;
      const command = this.commands.get(id);
      entries.push({
        caption: this.captionFor(tool),
        tool: id,
        shortcut: tool.shortcut,
        checked: tool.checkable ? command?.checked?.() ?? false : undefined,
        enabled: tool.band ? true : this.enabled(id),
        submenu: tool.band ? this.entries(tool.band) : undefined,
        action: () => {
          if (this.menubar.contains(document.activeElement)) this.returnFocus?.();
          this.run(id);
        },
      });
    }
    while (entries[entries.length - 1] === 'separator') entries.pop();
    return entries;
  }

  private buttons(): HTMLButtonElement[] {
    return [...this.menubar.querySelectorAll<HTMLButtonElement>('.menubar-item')];
  }

  private toolButtons(): HTMLButtonElement[] {
    return [...this.toolbar.querySelectorAll<HTMLButtonElement>('button[data-tool]')];
  }

  private openBandMenu(index: number, focus = true): void {
    const buttons = this.buttons();
    const count = buttons.length;
    index = (index + count) % count;
    const button = buttons[index];
    const tool = this.tool(button.dataset.tool ?? '');
    // A menu opened from its neighbour gives the focus back as that one
    // would: to the bar (its own button) or to where the focus was before.
    const previous = this.open;
    const fromBar = previous ? previous.fromBar : this.menubar.contains(document.activeElement);
    if (this.open) {
      const sameMenu = this.open.index === index;
      this.open.menu.close();
      if (sameMenu && !focus) return;
    }
    if (!tool?.band) return;
    const box = button.getBoundingClientRect();
    const menu = this.menus.open(this.entries(tool.band), { x: box.left, y: box.bottom }, {
      label: splitAccessKey(this.captionFor(tool)).text,
      returnFocus: fromBar ? () => button.focus() : previous?.menu.returnFocus,
      onSideKey: (key) => this.openBandMenu(index + (key === 'ArrowRight' ? 1 : -1)),
      onClose: () => {
        button.setAttribute('aria-expanded', 'false');
        if (this.open?.menu === menu) this.open = undefined;
      },
    });
    button.setAttribute('aria-expanded', 'true');
    this.open = { menu, index, fromBar };
    buttons.forEach((other) => (other.tabIndex = other === button ? 0 : -1));
    if (focus) focusFirstItem(menu);
  }

  private onMenubarKey(event: KeyboardEvent, index: number): void {
    const buttons = this.buttons();
    if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      event.preventDefault();
      const next = buttons[(index + (event.key === 'ArrowRight' ? 1 : -1) + buttons.length) % buttons.length];
      buttons.forEach((button) => (button.tabIndex = button === next ? 0 : -1));
      next.focus();
    } else if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.openBandMenu(index);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      this.returnFocus?.();
    }
  }

  // Alt + an access key opens its menu; F10 goes to the menu bar; the
  // layout's shortcuts run their commands. Nothing while a dialog is open.
  private onKey(event: KeyboardEvent): void {
    if (document.querySelector('dialog[open]')) return;
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      const index = this.buttons().findIndex(
        (button) => button.querySelector('u')?.textContent?.toLowerCase() === event.key.toLowerCase(),
      );
      if (index >= 0) {
        event.preventDefault();
        this.openBandMenu(index);
      }
      return;
    }
    if (event.key === 'F10' && !event.shiftKey) {
      event.preventDefault();
      this.buttons()[0]?.focus();
      return;
    }
    const pressed = shortcutOf(event);
    if (!pressed || !this.layout) return;
    for (const tool of this.layout.tools) {
      if (tool.shortcut !== pressed || this.absent.has(tool.id)) continue;
      // The clipboard goes through the copy, cut and paste events, and a
      // text box keeps its own undo.
      if (['miECopy', 'miECut', 'miEPaste'].includes(tool.id)) return;
      const target = event.target as HTMLElement;
      if (['miEUndo', 'miERedo'].includes(tool.id) && target.matches('input, textarea')) return;
      event.preventDefault();
      this.run(tool.id);
      return;
    }
  }
}

// "Ctrl+Shift+S" for the key event, as the layout files write shortcuts.
function shortcutOf(event: KeyboardEvent): string | undefined {
  if (!event.ctrlKey && !event.metaKey) return undefined;
  if (event.key.length !== 1) return undefined;
  return `Ctrl+${event.shiftKey ? 'Shift+' : ''}${event.key.toUpperCase()}`;
}
