// A refused billiard write, its message for the user.
export class BilliardError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'BilliardError';
  }
}
