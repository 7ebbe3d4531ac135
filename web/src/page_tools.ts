// The page's commands that the window's layout files do not hold yet, added
// to their menus: each after a tool of the window's, with its caption from
// the text table. A tool the layout already has stays as the layout has it.
import type { BarLayout } from './bar';
import { kTextCheckAgainstPlan, kTextNewFromPlan, type Texts } from './texts';

interface PageTool {
  id: string;
  caption: number;
  band: string;
  after: string;
}

const kPageTools: readonly PageTool[] = [
  { id: 'miFNewPlan', caption: kTextNewFromPlan, band: 'mnuFile', after: 'miFNew' },
  { id: 'miPCheckPlan', caption: kTextCheckAgainstPlan, band: 'mnuProgram', after: 'mipMessage' },
];

export function withPageTools(layout: BarLayout, texts: Texts): BarLayout {
  const tools = [...layout.tools];
  const bands = layout.bands.map((band) => ({ ...band, tools: [...band.tools] }));
  for (const tool of kPageTools) {
    if (tools.some((known) => known.id === tool.id)) continue;
    const band = bands.find((candidate) => candidate.name === tool.band);
    if (!band) continue;
    tools.push({ id: tool.id, caption: texts.table(tool.caption) });
    band.tools.splice(band.tools.indexOf(tool.after) + 1, 0, tool.id);
  }
  return { tools, bands };
}
