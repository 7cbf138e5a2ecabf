// A statement of a batch failed: the ones before it ran, the ones after it did not. Both back-ends reject with
// this text, so the error reads the same on the desktop and in a browser.
export class BatchError extends Error {
  constructor(
    readonly index: number, // of the failed statement, from 0
    readonly count: number,
    readonly sqliteMessage: string,
  ) {
    super(`statement ${index + 1} of ${count} in the batch failed: ${sqliteMessage}`);
    this.name = 'BatchError';
  }
}

const batchFailure = /^statement (\d+) of (\d+) in the batch failed: ([\s\S]*)$/;

// The error a back-end's failure text stands for.
export function batchErrorOf(message: string): Error {
  const failed = batchFailure.exec(message);
  return failed ? new BatchError(Number(failed[1]) - 1, Number(failed[2]), failed[3]) : new Error(message);
}
