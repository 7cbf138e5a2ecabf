// Reading the text of a failed statement, whichever back-end raised it.
export function sqlErrorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function isMissingTable(error: unknown): boolean {
  return sqlErrorMessage(error).includes('no such table');
}
