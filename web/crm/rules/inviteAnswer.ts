import type { CustomerInvite } from '../types';

// The server's answer to an invitation request; one without a code text is no invitation.
export function readInviteAnswer(answer: unknown): CustomerInvite | null {
  if (typeof answer !== 'object' || answer === null) return null;
  const { code, claimed } = answer as Record<string, unknown>;
  if (typeof code !== 'string' || code.trim() === '') return null;
  return { code, claimed: claimed === true };
}
