// Sharing as the page loads it with the share module (later/share.js), so
// that a first visit does not download it.
import { SharePage } from './share_page';

declare global {
  // Defined by later/share.js once a link or Share has loaded it.
  var zq614SharePage: typeof SharePage | undefined;
}

globalThis.zq614SharePage = SharePage;
