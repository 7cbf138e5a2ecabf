// A shell whose page opens on a local business with its modules on, and whose database holds the given rows.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import type { BusinessRecord } from '@/db/business';
import { seedDatabaseFile, type SeedStatement } from './seedStatements';
import type { ShellDriver, ShellSession } from './shellDriver';
import { shown } from './shellPage';
import { storedBusinessEntries } from './storedBusiness';

export function shellDatabaseFile(driver: ShellDriver): string {
  return join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Stores the business, lets a first start migrate the database and write the business row, writes the rows
// into the file while no shell runs, and starts the shell again. `onSession` learns each session as it
// opens, so the caller can end it after a failure.
export async function startShellWithRows(
  driver: ShellDriver,
  business: BusinessRecord,
  modules: string[],
  statements: readonly SeedStatement[],
  onSession: (session: ShellSession) => void,
): Promise<ShellSession> {
  const file = shellDatabaseFile(driver);
  const open = async () => {
    const session = await driver.newSession();
    onSession(session);
    return session;
  };
  let session = await open();
  await session.setLocalStorage(storedBusinessEntries(business, modules));
  await session.close();
  session = await open();
  await session.waitFor(shown('[data-testid="app-layout"]'), 30_000);
  const query = `SELECT COUNT(*) FROM businesses WHERE id = '${business.id.replace(/'/g, "''")}'`;
  const migrated = () => {
    try {
      return existsSync(file) && execFileSync('sqlite3', [file, query], { stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim() === '1';
    } catch {
      return false;
    }
  };
  for (let waited = 0; !migrated(); waited += 200) {
    if (waited > 60_000) throw new Error(`the page did not migrate ${file} and store its business within 60 s`);
    await sleep(200);
  }
  await session.close();
  seedDatabaseFile(file, statements);
  session = await open();
  await session.waitFor(shown('[data-testid="app-layout"]'), 30_000);
  return session;
}
