// A shell whose page starts signed in to a business on the fake sync server, and what a failed test keeps of it.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { artifactDir } from './browser';
import { shellOrigin, type ShellDriver, type ShellSession } from './shellDriver';
import { shown } from './shellPage';

export const SHELL_DB = 'sqlite:velmar.db';

// Stores the entries in the page's origin and starts the page again with them; answers once the menu and the
// database are there.
export async function startSignedInShell(driver: ShellDriver, entries: Record<string, string>, onSession: (session: ShellSession) => void): Promise<ShellSession> {
  const session = await driver.newSession();
  onSession(session);
  await session.waitFor('return document.readyState === "complete"');
  await session.setLocalStorage(entries);
  await session.navigate(`${shellOrigin}/`);
  await openedSignedIn(session);
  return session;
}

export async function openedSignedIn(session: ShellSession): Promise<void> {
  await session.waitFor(shown('[data-testid="nav-products"]'), 60_000);
  await session.waitForDatabase(SHELL_DB);
}

// The window's picture in test-artifacts, and the page's address, text and outbox in the log.
export async function keepFailedShell(session: ShellSession, name: string): Promise<void> {
  try {
    writeFileSync(join(artifactDir(), `${name}.png`), Buffer.from(await session.screenshot(), 'base64'));
    console.log(await session.execute('return location.href + " | " + document.body.innerText.replace(/\\s+/g, " ").slice(0, 400)'));
    console.log('outbox', JSON.stringify(await session.select({ db: SHELL_DB, query: 'SELECT seq, entity, entity_id, operation FROM sync_outbox' })));
  } catch (error) {
    console.log(`the failed shell could not be looked at: ${String(error)}`);
  }
}
