// Runs a script of the site's later/ folder, which a first visit does not
// download: what only a dialog or a link needs.

// Resolves once the script has run; rejects when it cannot be loaded.
export function loadScript(src: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.append(script);
  });
}
