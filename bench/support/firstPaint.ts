// Page-script text that times a screen's first paint in the shell: from the click on its menu entry to the first
// time `drawn()` holds, with `held()` read then (what the page holds of the list); then back to the dashboard,
// so the next paint starts from another screen. Answers { painted, held } or { error }.
import { pageUntil } from './pageUntil';

export const firstPaintScript = (menuEntry: string, drawn: string, held = '() => 0') => `
  const done = arguments[arguments.length - 1];
  ${pageUntil(120000)}
  (async () => {
    const drawn = ${drawn};
    const started = performance.now();
    document.querySelector('[data-testid="nav-${menuEntry}"]').click();
    const painted = (await until(drawn)) - started;
    const held = (${held})();
    document.querySelector('[data-testid="nav-dashboard"]').click();
    await until(() => !drawn());
    return { painted, held };
  })().then(done, (error) => done({ error: String(error) }));`;
