// Page side of the browser benchmarks' reference worker: runs phases of statements there, answers milliseconds.
import type { Statement } from './statements';
import type { ReferenceRequest } from './wasmReference.worker';

let worker: Worker | undefined;
let nextId = 0;

export function runInReferenceWorker(setup: string[], phases: Statement[][]): Promise<number[]> {
  worker ??= new Worker(new URL('./wasmReference.worker.ts', import.meta.url), { type: 'module' });
  const id = (nextId += 1);
  const running = worker;
  return new Promise((resolve, reject) => {
    const answer = (event: MessageEvent<{ id: number; ms?: number[]; error?: string }>) => {
      if (event.data.id !== id) return;
      running.removeEventListener('message', answer);
      if (event.data.ms) resolve(event.data.ms);
      else reject(new Error(event.data.error));
    };
    running.addEventListener('message', answer);
    running.postMessage({ id, setup, phases } satisfies ReferenceRequest);
  });
}
