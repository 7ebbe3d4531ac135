// Sharing as the page loads it with the share module (later/share.js), so
// that a first visit does not download it.
import type { CommandContext } from './command_context';
import { SharePage, type SharedOpener } from './share_page';

declare global {
  // Defined by later/share.js once a link or Share has loaded it: sharing
  // with the share module (later/zq614_share.js) instantiated.
  var zq614Share: ((context: CommandContext, opener: SharedOpener) => Promise<SharePage>) | undefined;
}

globalThis.zq614Share = async (context, opener) => {
  const create = globalThis.createZq614ShareModule;
  if (!create) throw new Error('later/zq614_share.js defines no module');
  return new SharePage(context, await create(), opener);
};
