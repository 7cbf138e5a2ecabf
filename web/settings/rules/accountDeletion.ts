export const DELETION_WORD = 'DELETE';

// The word counts in any case and with spaces around it.
export function isDeletionConfirmed(typed: string): boolean {
  return typed.trim().toUpperCase() === DELETION_WORD;
}
