// Files the bundler brings in: the bar's layout files as data, icons as text,
// data files as bytes.
declare module '*.tb3' {
  const layout: import('./bar').BarLayout;
  export default layout;
}
declare module '*.svg' {
  const markup: string;
  export default markup;
}
declare module '*.dat' {
  const bytes: Uint8Array;
  export default bytes;
}
