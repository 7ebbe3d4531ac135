// Why a port cannot be used, in the user's words: "port NAME: what failed —
// what to do", from the text table where the window has the text, and on
// Linux, where a port the user may not use fails to open as one in use does,
// how to be let in.
import { askUser } from './dialogs';
import { PortError, type PortProblem } from './serial';
import { kTextOk, kTextPortNoSuchDevice, kTextPortOtherFailure, type Texts } from './texts';

export function portProblemText(texts: Texts, problem: PortProblem, port: string): string {
  switch (problem.kind) {
    case 'notChosen':
      return texts.page('portNotChosen');
    case 'blocked':
      return texts.page('portBlocked', port);
    case 'notFound':
      return texts.table(kTextPortNoSuchDevice, port);
    case 'inUse':
      return texts.page('portInUse', port);
    case 'other':
      return texts.table(kTextPortOtherFailure, port, problem.detail);
  }
}

function onLinux(): boolean {
  const platform = (navigator as Navigator & { userAgentData?: { platform: string } }).userAgentData?.platform;
  if (platform !== undefined) return platform === 'Linux';
  return /Linux/.test(navigator.userAgent) && !/Android/.test(navigator.userAgent);
}

// How to be let in to a port that would not open, on Linux; nothing
// elsewhere or for a port that is gone, not chosen or refused by the browser.
export function portAccessHint(texts: Texts, problem: PortProblem): string | undefined {
  return (problem.kind === 'inUse' || problem.kind === 'other') && onLinux() ? texts.page('linuxPortAccess') : undefined;
}

export function problemOfFailure(error: unknown): PortProblem {
  return error instanceof PortError ? error.problem : { kind: 'other', detail: String(error) };
}

export function showPortProblem(texts: Texts, problem: PortProblem, port: string): Promise<string> {
  const hint = portAccessHint(texts, problem);
  return askUser({
    title: texts.modelName(),
    text: [portProblemText(texts, problem, port), ...(hint ? [hint] : [])].join('\n\n'),
    icon: 'critical',
    buttons: [{ id: 'ok', caption: texts.table(kTextOk) }],
    defaultButton: 'ok',
    escapeButton: 'ok',
  });
}
