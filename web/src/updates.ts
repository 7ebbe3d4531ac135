// The page's side of updates: registers the service worker, has it look for
// a new version of the site now and then, and when one is installed says so
// with a Reload button; the service worker lets the new version take over on
// that reload.
import { pageText } from './texts';

// An open page looks again each hour, and whenever it is shown again.
const kCheckEveryMs = 60 * 60 * 1000;

export function keepUpToDate(): void {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').then(watch, () => undefined);
}

function watch(registration: ServiceWorkerRegistration): void {
  const check = () => void registration.update().catch(() => undefined);
  setInterval(check, kCheckEveryMs);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') check();
  });
  // A worker installed while another controls the page is a new version;
  // the first one is not.
  const look = () => {
    if (registration.waiting && navigator.serviceWorker.controller) showNotice();
  };
  registration.addEventListener('updatefound', () => registration.installing?.addEventListener('statechange', look));
  look();
}

function showNotice(): void {
  if (document.getElementById('update-notice')) return;
  const notice = document.createElement('p');
  notice.id = 'update-notice';
  notice.setAttribute('role', 'status');
  const text = document.createElement('span');
  const reload = document.createElement('button');
  reload.type = 'button';
  reload.addEventListener('click', () => location.reload());
  notice.append(text, ' ', reload);
  // In the page's language, also after it is switched.
  const word = () => {
    const language = document.documentElement.lang.startsWith('zh') ? 'zh' : 'en';
    text.textContent = pageText(language, 'updateReady');
    reload.textContent = pageText(language, 'updateReload');
  };
  word();
  new MutationObserver(word).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  document.body.append(notice);
}
