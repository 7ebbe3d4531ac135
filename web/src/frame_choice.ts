// Runs inline right after the window's frame in index.html, which is in
// English: in a Chinese document (the head set its language) the Chinese
// frame takes its place; then the frame may be drawn (the style holds it back
// while it is read). The Chinese frame comes as a string, which costs an
// English page next to nothing, where markup would be parsed.
import { languageTag } from './texts';

declare const kChineseFrame: string;

const root = document.getElementById('app');
if (root && document.documentElement.lang === languageTag('zh')) root.innerHTML = kChineseFrame;
root?.classList.remove('frame-pending');
