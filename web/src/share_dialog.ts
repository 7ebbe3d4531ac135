// File ▸ Share... and File ▸ Open Link... as the page loads them
// (later/share.js), with the QR code's drawing, so that a first visit does
// not download them.
import QRCode from 'qrcode';
import { buttonRow, createButton, runDialog } from './dialogs';
import { baseName, download, type FileKind } from './files';
import { kTextCancel, kTextCopyLink, kTextLinkCopied, kTextOk, kTextOpenLinkLabel, kTextOpenLinkTitle, kTextQrTooLong, kTextSaveQrPng, kTextScanToOpen, kTextShareLinkLabel, kTextShareTitle, type Texts } from './texts';

const kPngFile: FileKind = { description: 'PNG', extension: '.png', mime: 'image/png' };

// The link, its Copy button, its QR code (error correction M) and the
// code's PNG named after the document.
export async function showShare(texts: Texts, link: string, documentName: string): Promise<void> {
  const code = document.createElement('canvas');
  code.className = 'share-code';
  let drawn = true;
  try {
    await QRCode.toCanvas(code, link, { errorCorrectionLevel: 'M', margin: 4, scale: 4 });
  } catch {
    drawn = false;
  }
  await runDialog<void>(
    texts.table(kTextShareTitle),
    'share-dialog',
    (body, finish) => {
      const label = document.createElement('label');
      label.textContent = texts.table(kTextShareLinkLabel);
      const field = document.createElement('textarea');
      field.className = 'share-link';
      field.readOnly = true;
      field.rows = 3;
      field.style.width = '100%';
      field.value = link;
      label.append(field);
      const status = document.createElement('p');
      status.className = 'share-status';
      status.setAttribute('role', 'status');
      const copy = createButton(texts.table(kTextCopyLink), () => {
        navigator.clipboard.writeText(link).then(
          () => (status.textContent = texts.table(kTextLinkCopied)),
          (error: unknown) => (status.textContent = error instanceof Error ? error.message : String(error)),
        );
      });
      copy.dataset.button = 'copy';
      const picture = document.createElement('figure');
      const caption = document.createElement('figcaption');
      caption.textContent = texts.table(drawn ? kTextScanToOpen : kTextQrTooLong);
      if (drawn) picture.append(code);
      picture.append(caption);
      const buttons = buttonRow();
      if (drawn) {
        const save = createButton(texts.table(kTextSaveQrPng).replace('...', ''), () => {
          code.toBlob((png) => {
            if (png) void png.arrayBuffer().then((bytes) => download(pngName(documentName), new Uint8Array(bytes), kPngFile));
          }, 'image/png');
        });
        save.dataset.button = 'savePng';
        buttons.append(save);
      }
      const ok = createButton(texts.table(kTextOk), () => finish());
      ok.dataset.button = 'ok';
      buttons.append(ok);
      body.append(label, copy, picture, status, buttons);
      return copy;
    },
    undefined,
  );
}

// The document's name with .png in place of .dat.
function pngName(documentName: string): string {
  return `${baseName(documentName).replace(/\.dat$/i, '')}.png`;
}

// The link the user pastes; undefined when cancelled or left empty.
export function askForLink(texts: Texts): Promise<string | undefined> {
  return runDialog<string | undefined>(
    texts.table(kTextOpenLinkTitle),
    'open-link-dialog',
    (body, finish) => {
      const label = document.createElement('label');
      label.textContent = texts.table(kTextOpenLinkLabel);
      const field = document.createElement('input');
      field.type = 'text';
      field.className = 'open-link';
      field.style.width = '100%';
      label.append(field);
      const take = () => finish(field.value.trim() || undefined);
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') take();
      });
      const ok = createButton(texts.table(kTextOk), take);
      ok.dataset.button = 'ok';
      const cancel = createButton(texts.table(kTextCancel), () => finish(undefined));
      cancel.dataset.button = 'cancel';
      body.append(label, buttonRow(ok, cancel));
      return field;
    },
    undefined,
  );
}
