// The keyboard focus: the window's Tab order of the panels and the grid, and
// the way back to where the focus was before a menu or a dialog took it.

// Moves the focus from `from` to the next control of the panels and the grid,
// the grid leading back to the first list as in the window.
export function focusNext(from: HTMLElement): void {
  const controls = [...document.querySelectorAll<HTMLElement>('#Picture1 select, #Picture1 input, #Channelgrid')].filter(
    (control) => !(control as HTMLInputElement).disabled && control.offsetParent !== null,
  );
  const index = controls.indexOf(from);
  controls[(index + 1) % controls.length]?.focus();
}

// Answers what gives the focus back to `element` (the focused element by
// default). When `element` is gone by then (a grid cell's editor closed on
// the way), the focusable element that held it takes the focus. The page
// does not scroll: it stays where the user left it.
export function rememberFocus(element: Element | null = document.activeElement): () => void {
  const target = element instanceof HTMLElement && element !== document.body ? element : null;
  const holder = target?.parentElement?.closest<HTMLElement>('[tabindex]') ?? null;
  return () => {
    if (target?.isConnected) target.focus({ preventScroll: true });
    else if (holder?.isConnected) holder.focus({ preventScroll: true });
  };
}
