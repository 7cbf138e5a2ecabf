// What is wrong with input a repository refuses before it writes anything.
export interface InputProblem {
  // The field at fault, by its name in the input.
  field: string;
  // The document line at fault, counted from 1.
  line?: number;
  message: string;
}

// Input refused with its problems; the message names them all, `field` and `line` are the first one's.
export class InputError<P extends InputProblem = InputProblem> extends Error {
  readonly problems: readonly P[];

  constructor(problems: P | readonly P[]) {
    const list: readonly P[] = Array.isArray(problems) ? problems : [problems as P];
    super(list.map((problem) => problem.message).join('; '));
    this.name = 'InputError';
    this.problems = list;
  }

  get field(): string {
    return this.problems[0]?.field ?? '';
  }

  get line(): number | undefined {
    return this.problems[0]?.line;
  }
}
