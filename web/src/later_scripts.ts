// What only a dialog or a link needs waits in the site's later/ folder,
// which a first visit does not download: scripts loaded the first time they
// are needed.
import { errorText, type CommandContext } from './command_context';

// Runs a script of the site; rejects when it cannot be loaded.
function loadScript(src: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.append(script);
  });
}

// What `make` builds once later/zq614_NAME.js (a module) and later/NAME.js
// have run, loaded once; a failed load is told, as the loading of the
// command `title` names, and tried again next time.
export class Later<T> {
  private part: Promise<T> | undefined;

  constructor(
    private readonly name: string,
    private readonly title: number,
    private readonly make: () => Promise<T> | undefined,
  ) {}

  async load(context: CommandContext): Promise<T | undefined> {
    const script = `later/${this.name}.js`;
    this.part ??= Promise.all([`later/zq614_${this.name}.js`, script].map(loadScript)).then(() => this.make() ?? Promise.reject(new Error(`${script} defines no ${this.name}`)));
    try {
      return await this.part;
    } catch (error) {
      this.part = undefined;
      const texts = context.texts();
      await context.inform('critical', texts.page('notLoaded', texts.table(this.title), errorText(error)));
      return undefined;
    }
  }
}
