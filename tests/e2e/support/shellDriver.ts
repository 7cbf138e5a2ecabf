// Drives the real desktop shell through Debian's WebKitWebDriver (W3C WebDriver). The shell runs with
// "--automation" and an isolated set of XDG folders, so tests never touch the user's data.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readlinkSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { rowObjects, type RowSet } from '@/db/rowSet';

const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));

export const shellOrigin = 'velmar-app://localhost';

// build/velmar, or the binary named by VELMAR_SHELL_BINARY.
export function shellBinary(): string {
  return process.env.VELMAR_SHELL_BINARY ?? join(projectRoot, 'build', 'velmar');
}

// Process ids of the running shells (this binary).
export function shellPids(): number[] {
  const binary = realpathSync(shellBinary());
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .filter((pid) => {
      try {
        return readlinkSync(`/proc/${pid}/exe`) === binary;
      } catch {
        return false;
      }
    })
    .map(Number);
}

// One user's folders: data (the database, web storage), configuration, cache and downloads.
export interface ShellProfile {
  root: string;
  dataHome: string;
  configHome: string;
  cacheHome: string;
  downloads: string;
  remove(): void;
}

export function newProfile(): ShellProfile {
  const root = mkdtempSync(join(tmpdir(), 'velmar-shell-'));
  const profile = {
    root,
    dataHome: join(root, 'data'),
    configHome: join(root, 'config'),
    cacheHome: join(root, 'cache'),
    downloads: join(root, 'Downloads'),
    remove: () => removeProfile(root),
  };
  for (const dir of [profile.dataHome, profile.configHome, profile.cacheHome, profile.downloads]) {
    mkdirSync(dir, { recursive: true });
  }
  writeFileSync(join(profile.configHome, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${profile.downloads}"\n`);
  return profile;
}

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolve(address.port) : reject(new Error('no port'))));
    });
  });
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// WebKit's helper processes may still write their caches for a moment after the shell ends; a scratch folder
// that cannot be emptied within a few seconds is left to the system's temporary-file cleaning.
function removeProfile(root: string): void {
  for (let attempt = 0; attempt < 30; attempt++) {
    try {
      rmSync(root, { recursive: true, force: true });
      return;
    } catch {
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
    }
  }
  console.warn(`could not remove the scratch profile ${root}`);
}

export class WebDriverError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(`${code}: ${message}`);
  }
}

async function request<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? undefined : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  const parsed = text ? (JSON.parse(text) as { value: unknown }) : { value: null };
  if (!response.ok) {
    const value = parsed.value as { error?: string; message?: string } | null;
    throw new WebDriverError(value?.error ?? String(response.status), value?.message ?? text);
  }
  return parsed.value as T;
}

// The driver process; each session it opens starts one shell process.
export class ShellDriver {
  private log = '';

  private constructor(
    private readonly child: ChildProcess,
    readonly base: string,
    readonly profile: ShellProfile,
  ) {
    child.stdout?.on('data', (chunk) => (this.log += chunk));
    child.stderr?.on('data', (chunk) => (this.log += chunk));
  }

  // `env`: more environment for the driver and the shells it starts.
  static async start(profile: ShellProfile = newProfile(), env: Record<string, string> = {}): Promise<ShellDriver> {
    const port = await freePort();
    const child = spawn('WebKitWebDriver', [`--port=${port}`, '--replace-on-new-session'], {
      env: {
        ...process.env,
        ...env,
        XDG_DATA_HOME: profile.dataHome,
        XDG_CONFIG_HOME: profile.configHome,
        XDG_CACHE_HOME: profile.cacheHome,
      },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const driver = new ShellDriver(child, `http://127.0.0.1:${port}`, profile);
    const deadline = Date.now() + 15_000;
    while (Date.now() < deadline) {
      try {
        const status = await request<{ ready: boolean }>(driver.base, 'GET', '/status');
        if (status.ready) return driver;
      } catch {
        // not listening yet
      }
      await sleep(50);
    }
    child.kill();
    throw new Error(`WebKitWebDriver did not start:\n${driver.log}`);
  }

  // What the driver and the shell have printed so far.
  output(): string {
    return this.log;
  }

  async newSession(args: string[] = [], binary = shellBinary()): Promise<ShellSession> {
    const created = await request<{ sessionId: string }>(this.base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] },
        },
      },
    });
    const session = new ShellSession(this.base, created.sessionId);
    await session.setScriptTimeout(30_000);
    return session;
  }

  async stop(): Promise<void> {
    if (this.child.exitCode !== null) return;
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.kill('SIGTERM');
    await Promise.race([exited, sleep(5000)]);
    if (this.child.exitCode === null) this.child.kill('SIGKILL');
  }
}

// The script that answers true once the page has rendered into its root.
export const pageRendered = 'return document.querySelector("#root")?.childElementCount > 0';

// A driver with one shell whose page has rendered; a start that fails leaves nothing behind.
export async function startRenderedShell(
  profile: ShellProfile = newProfile(),
  binary = shellBinary(),
): Promise<{ driver: ShellDriver; shell: ShellSession }> {
  let driver: ShellDriver | undefined;
  let shell: ShellSession | undefined;
  try {
    driver = await ShellDriver.start(profile);
    shell = await driver.newSession([], binary);
    await shell.waitFor(pageRendered);
    return { driver, shell };
  } catch (error) {
    await stopShell(driver, shell);
    profile.remove();
    throw error;
  }
}

// Ends the session, then the driver, and removes the driver's profile; each may be missing after a failed start.
export async function stopShell(driver: ShellDriver | undefined, shell?: ShellSession): Promise<void> {
  await shell?.close().catch(() => {});
  await driver?.stop();
  for (let waited = 0; shellPids().length > 0 && waited < 5_000; waited += 100) await sleep(100);
  driver?.profile.remove();
}

// The key a web element reference carries in WebDriver's JSON.
const webElementKey = 'element-6066-11e4-a52e-4f735466cecf';

export type InvokeOutcome = { ok: unknown } | { error: string };

export class ShellSession {
  constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  private call<T>(method: string, path: string, body?: unknown): Promise<T> {
    return request<T>(this.base, method, `/session/${this.id}${path}`, body);
  }

  setScriptTimeout(ms: number): Promise<void> {
    return this.call('POST', '/timeouts', { script: ms });
  }

  execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.call<T>('POST', '/execute/sync', { script, args });
  }

  // The script's last argument is the callback that finishes it.
  executeAsync<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.call<T>('POST', '/execute/async', { script, args });
  }

  // One invoke through the page's bridge, as the page's own code makes it.
  invoke(command: string, args: Record<string, unknown> = {}): Promise<InvokeOutcome> {
    return this.executeAsync<InvokeOutcome>(
      `const [command, args, done] = arguments;
       window.__VELMAR__.invoke(command, args).then(
         (ok) => done({ ok: ok === undefined ? null : ok }),
         (error) => done({ error: String(error) }));`,
      [command, args],
    );
  }

  // A select through the SQL plugin, its rows ({columns, rows} on the wire) as the row objects the page makes.
  async select(args: { db: string; query: string; values?: unknown[]; transaction?: string }): Promise<InvokeOutcome> {
    const outcome = await this.invoke('plugin:sql|select', { values: [], ...args });
    return 'ok' in outcome ? { ok: rowObjects(outcome.ok as RowSet) } : outcome;
  }

  // The rows of a select through the SQL plugin; a failure throws with the plugin's message.
  async rows<T>(db: string, query: string): Promise<T[]> {
    const outcome = await this.select({ db, query });
    if (!('ok' in outcome)) throw new Error(`${query}: ${outcome.error}`);
    return outcome.ok as T[];
  }

  // Waits until the page has loaded the database, so the test can read it by its name: a "load" from the page's
  // window would count as a reload of the page and end the transactions the page holds.
  async waitForDatabase(db: string, timeoutMs = 30_000): Promise<void> {
    for (const started = Date.now(); !('ok' in (await this.select({ db, query: 'SELECT 1' }))); ) {
      if (Date.now() - started > timeoutMs) throw new Error(`the page did not load ${db}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // Writes local-storage entries (key → text) in the page's origin.
  async setLocalStorage(entries: Record<string, string>): Promise<void> {
    await this.execute('for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, value)', [entries]);
  }

  url(): Promise<string> {
    return this.call<string>('GET', '/url');
  }

  navigate(url: string): Promise<void> {
    return this.call('POST', '/url', { url });
  }

  title(): Promise<string> {
    return this.call<string>('GET', '/title');
  }

  async findElement(css: string): Promise<string> {
    const found = await this.call<Record<string, string>>('POST', '/element', { using: 'css selector', value: css });
    return Object.values(found)[0];
  }

  // The element's text as the page renders it. The driver's own element text leaves out any text whose box
  // clips its overflow (every truncated label), so this asks the page instead.
  elementText(element: string): Promise<string> {
    return this.execute<string>('return arguments[0].innerText.trim()', [{ [webElementKey]: element }]);
  }

  click(element: string): Promise<void> {
    return this.call('POST', `/element/${element}/click`, {});
  }

  windowHandle(): Promise<string> {
    return this.call<string>('GET', '/window');
  }

  windowHandles(): Promise<string[]> {
    return this.call<string[]>('GET', '/window/handles');
  }

  switchToWindow(handle: string): Promise<void> {
    return this.call('POST', '/window', { handle });
  }

  windowRect(): Promise<{ x: number; y: number; width: number; height: number }> {
    return this.call('GET', '/window/rect');
  }

  setWindowRect(rect: { width: number; height: number; x?: number; y?: number }): Promise<{ x: number; y: number; width: number; height: number }> {
    return this.call('POST', '/window/rect', rect);
  }

  // Base64 PNG of the window.
  screenshot(): Promise<string> {
    return this.call<string>('GET', '/screenshot');
  }

  // Base64 PNG of one element.
  elementScreenshot(element: string): Promise<string> {
    return this.call<string>('GET', `/element/${element}/screenshot`);
  }

  // Polls the script until it answers something truthy.
  async waitFor<T>(script: string, timeoutMs = 15_000): Promise<T> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.execute<T>(script);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
      await sleep(50);
    }
  }

  // Ends the session; the driver closes the shell.
  async close(): Promise<void> {
    await request(this.base, 'DELETE', `/session/${this.id}`);
  }
}
