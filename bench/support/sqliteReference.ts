// The shell benchmarks' reference: one build/sqliteReference process (SQLite's C API with the SQL plugin's settings
// and value binding) on a database file for a whole benchmark, taking phases of statements over its standard input.
// It keeps its prepared statements and page cache between requests and runs each request's phases once, rolled
// back, before it times them, so every round of the reference is warm.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import type { PhasedWork, ReferenceFigures } from './statements';

const binary = fileURLToPath(new URL('../../build/sqliteReference', import.meta.url));

// A request that does not finish stops the tool.
const REQUEST_MS = 180_000;

export interface SqliteReference {
  run(work: PhasedWork): Promise<ReferenceFigures>;
}

function openSqliteReference(file: string): SqliteReference & { close(): Promise<void> } {
  const tool = spawn(binary, [file], { stdio: ['pipe', 'pipe', 'pipe'] });
  let stderr = '';
  tool.stderr.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
  tool.on('error', (error) => (stderr += String(error)));
  const lines = createInterface({ input: tool.stdout })[Symbol.asyncIterator]();
  const ended = new Promise<void>((resolve) => tool.once('close', () => resolve()));
  const failure = (what: string) => new Error(`sqliteReference ${what}${stderr ? `: ${stderr.trim()}` : ''} (built by the C++ build in build/)`);
  let queue = Promise.resolve();

  async function request(work: PhasedWork): Promise<ReferenceFigures> {
    tool.stdin.write(`${JSON.stringify({ setup: work.setup, phases: work.phases })}\n`);
    let timer: NodeJS.Timeout | undefined;
    const timedOut = new Promise<never>((_, reject) => {
      timer = setTimeout(() => {
        tool.kill('SIGKILL');
        reject(failure(`did not answer within ${REQUEST_MS / 1000} s`));
      }, REQUEST_MS);
    });
    try {
      const line = await Promise.race([lines.next(), timedOut]);
      if (line.done) throw failure('ended');
      const answer = JSON.parse(line.value) as ReferenceFigures | { error: string };
      if ('error' in answer) throw failure(`failed: ${answer.error}`);
      return answer;
    } finally {
      clearTimeout(timer);
    }
  }

  return {
    // One request at a time: answers come back in order.
    run(work) {
      const answer = queue.then(() => request(work));
      queue = answer.then(() => undefined, () => undefined);
      return answer;
    },
    async close() {
      tool.stdin.end();
      await ended;
    },
  };
}

// Runs `use` with a reference on `file`, ended after it.
export async function withSqliteReference<T>(file: string, use: (reference: SqliteReference) => Promise<T>): Promise<T> {
  const reference = openSqliteReference(file);
  try {
    return await use(reference);
  } finally {
    await reference.close();
  }
}
