// Runs inline in the page's head, before the page's scripts arrive: starts
// compiling the module as it downloads, so that it is ready about when the
// scripts are; sets what the frame drawn by the HTML shows before them: the
// document's language, which chooses the frame's language, and whether the
// browser lacks Web Serial, which shows the note about it; and holds back
// input to the frame until the App has taken it over.
import { chosenLanguage } from './preferences';
import { webSerial } from './serial';
import { initialLanguage, languageTag } from './texts';

if (typeof WebAssembly === 'object' && typeof WebAssembly.compileStreaming === 'function') {
  const compiling = WebAssembly.compileStreaming(fetch('zq614.wasm'));
  // A failure (a server that does not send application/wasm) is loadModule's
  // to handle: the glue then fetches the module itself.
  compiling.catch(() => undefined);
  globalThis.zq614Compiling = compiling;
}

document.documentElement.lang = languageTag(initialLanguage(chosenLanguage()));
document.documentElement.classList.toggle('no-serial', !webSerial());

// A click or a key in the frame would open a list or take the focus in a
// window that cannot answer yet. (inert would do this too, but lifting it
// restyles every element of the window as it starts.)
const holding = new AbortController();
for (const type of ['pointerdown', 'mousedown', 'click', 'keydown']) {
  const hold = (event: Event) => {
    if (!(event.target instanceof Element) || !event.target.closest('#app')) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  };
  addEventListener(type, hold, { capture: true, signal: holding.signal });
}
globalThis.zq614HoldingInput = holding;
