// Starts the page. Its HTML has drawn the window's frame in the document's
// language (taking no input until the module is in), and its head began
// compiling the module; the App takes the frame over once it is ready. The
// service worker, which keeps the site's files for visits without a
// network, is registered last.
import { App } from './app';
import { loadModule } from './module';
import { keepUpToDate } from './updates';

async function start(): Promise<void> {
  const root = document.getElementById('app');
  if (!root) return;
  try {
    const module = await loadModule();
    const app = new App(module, root);
    globalThis.zq614HoldingInput?.abort();
    root.setAttribute('aria-busy', 'false');
    app.grid.focus();
    performance.mark('zq614-usable');
    (window as Window & { zq614?: App }).zq614 = app;
  } catch (error) {
    globalThis.zq614HoldingInput?.abort();
    root.setAttribute('aria-busy', 'false');
    root.textContent = `The program could not start in this browser: ${error instanceof Error ? error.message : String(error)}. A browser with WebAssembly is needed (Chrome, Edge, Firefox, Safari).`;
    return;
  }
  // The worker's first install fetches every file of the site: not before
  // the page's own files are in.
  if (document.readyState === 'complete') keepUpToDate();
  else window.addEventListener('load', () => keepUpToDate(), { once: true });
}

void start();
