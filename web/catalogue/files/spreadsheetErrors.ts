// What reading a spreadsheet can fail with. The worker answers with the problem, not a text: the page names it in
// the interface language (spreadsheetProblemText).
export type SpreadsheetProblem = 'readFailed' | 'emptyFile' | 'missingColumns' | 'tooLarge' | 'tooManyRows' | 'tooManyColumns' | 'tooSlow';

export class SpreadsheetReadError extends Error {
  constructor(readonly problem: SpreadsheetProblem) {
    super(problem);
    this.name = 'SpreadsheetReadError';
  }
}
