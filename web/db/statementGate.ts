// Orders statements against one database: ordinary statements may overlap each other, an exclusive task
// (a transaction) waits for those issued before it and holds back everything issued after it until it ends.
// Tasks start in the order they were issued.
type Waiter = { exclusive: boolean; start: () => void };

export class StatementGate {
  private running = 0;
  private exclusiveRunning = false;
  private readonly waiting: Waiter[] = [];

  shared<T>(task: () => T | Promise<T>): Promise<T> {
    return this.enqueue(false, task);
  }

  exclusive<T>(task: () => T | Promise<T>): Promise<T> {
    return this.enqueue(true, task);
  }

  private enqueue<T>(exclusive: boolean, task: () => T | Promise<T>): Promise<T> {
    return new Promise<T>((resolve, reject) => {
      const start = () => {
        let result: Promise<T>;
        try {
          result = Promise.resolve(task());
        } catch (error) {
          result = Promise.reject(error);
        }
        result.then(resolve, reject).finally(() => this.finish(exclusive));
      };
      this.waiting.push({ exclusive, start });
      this.pump();
    });
  }

  private finish(exclusive: boolean): void {
    if (exclusive) this.exclusiveRunning = false;
    else this.running -= 1;
    this.pump();
  }

  private pump(): void {
    while (this.waiting.length > 0 && !this.exclusiveRunning) {
      const next = this.waiting[0];
      if (next.exclusive && this.running > 0) return;
      this.waiting.shift();
      if (next.exclusive) this.exclusiveRunning = true;
      else this.running += 1;
      next.start();
    }
  }
}
