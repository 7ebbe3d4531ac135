// Starts the page: the module, then the window; the service worker keeps the
// site's files for visits without a network.
import { App } from './app';
import { loadModule } from './module';
import { keepUpToDate } from './updates';

async function start(): Promise<void> {
  const root = document.getElementById('app');
  if (!root) return;
  try {
    const module = await loadModule();
    const app = new App(module, root);
    root.setAttribute('aria-busy', 'false');
    performance.mark('zq614-usable');
    app.grid.focus();
    (window as Window & { zq614?: App }).zq614 = app;
  } catch (error) {
    root.setAttribute('aria-busy', 'false');
    root.textContent = `The program could not start in this browser: ${error instanceof Error ? error.message : String(error)}. A browser with WebAssembly is needed (Chrome, Edge, Firefox, Safari).`;
    return;
  }
  keepUpToDate();
}

void start();
