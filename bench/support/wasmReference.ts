// Page side of the browser benchmarks' reference worker: runs phases of statements there.
import type { PhasedWork, ReferenceFigures } from './statements';
import type { ReferenceAnswer, ReferenceRequest } from './wasmReference.worker';

let worker: Worker | undefined;
let nextId = 0;

export function runInReferenceWorker(work: PhasedWork): Promise<ReferenceFigures> {
  worker ??= new Worker(new URL('./wasmReference.worker.ts', import.meta.url), { type: 'module', name: 'velmar-bench-reference' });
  const id = (nextId += 1);
  const running = worker;
  return new Promise((resolve, reject) => {
    const answer = ({ data }: MessageEvent<ReferenceAnswer>) => {
      if (data.id !== id) return;
      running.removeEventListener('message', answer);
      running.removeEventListener('error', failed);
      if ('figures' in data) resolve(data.figures);
      else reject(new Error(data.error));
    };
    const failed = (event: ErrorEvent) => {
      running.removeEventListener('message', answer);
      running.removeEventListener('error', failed);
      reject(new Error(event.message || 'the reference worker failed'));
    };
    running.addEventListener('message', answer);
    running.addEventListener('error', failed);
    running.postMessage({ id, ...work } satisfies ReferenceRequest);
  });
}
