// A shell whose page starts signed in to a business on the fake sync server, what a failed test keeps of it, and
// the fake server and shells of a test file.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll } from 'vitest';
import { startFakeSyncServer, type FakeSyncServer } from '../../fake-sync-server/server';
import { artifactDir } from './browser';
import { ShellDriver, shellOrigin, shellPids, stopShell, type ShellSession } from './shellDriver';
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

// The fake sync server of a test file, started before its tests, and the shell each test starts: stopped after
// the test (looked at first when it failed), with the server up again for the next.
export function shellsOnFakeServer(failedName: string) {
  let sync: FakeSyncServer | undefined;
  let driver: ShellDriver | undefined;
  let shell: ShellSession | undefined;
  beforeAll(async () => {
    sync = await startFakeSyncServer();
  });
  afterAll(async () => {
    await sync?.close();
  });
  afterEach(async (test) => {
    if (test.task.result?.state === 'fail' && shell) await keepFailedShell(shell, failedName);
    await stopShell(driver, shell);
    shell = driver = undefined;
    await sync?.comeUp();
  });
  return {
    get sync(): FakeSyncServer {
      if (!sync) throw new Error('the fake sync server starts before the tests');
      return sync;
    },
    async startSignedIn(entries: Record<string, string>): Promise<ShellSession> {
      driver = await ShellDriver.start();
      return startSignedInShell(driver, entries, (opened) => (shell = opened));
    },
    // The shell started again after it ended, on the same profile.
    async restart(): Promise<ShellSession> {
      const session = (shell = await driver!.newSession());
      await openedSignedIn(session);
      return session;
    },
  };
}

// Kills the one running shell with SIGKILL, as a crash or a power cut ends it.
export async function killShell(): Promise<void> {
  const pids = shellPids();
  if (pids.length !== 1) throw new Error(`${pids.length} shells run, not one`);
  process.kill(pids[0], 'SIGKILL');
  for (let waited = 0; shellPids().length > 0; waited += 50) {
    if (waited > 10_000) throw new Error('the killed shell is still there');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
