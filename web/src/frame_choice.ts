// Runs inline right after the window's frame in index.html, which is drawn
// in English: in a Chinese document (the head set its language) the Chinese
// frame takes its place, before the first paint. It comes as a string, which
// costs an English page next to nothing, where markup would be parsed.
import { languageTag } from './texts';

declare const kChineseFrame: string;

const root = document.getElementById('app');
if (root && document.documentElement.lang === languageTag('zh')) root.innerHTML = kChineseFrame;
// The parts shown stay when the App switches the language.
root?.querySelectorAll(':scope > .frame-en, :scope > .frame-zh').forEach((part) => part.classList.remove('frame-en', 'frame-zh'));
