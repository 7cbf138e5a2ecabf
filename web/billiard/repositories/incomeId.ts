// The income record of a session has an id derived from the session's, so devices that both end the same
// session write one finance row (a name-based UUID, version 5).
const NAMESPACE = '6f1c2b0e-5d0a-4c9a-9f3e-2b7d8c1a4e55';

const toBytes = (uuid: string): Uint8Array => Uint8Array.from(uuid.replace(/-/g, '').match(/../g) ?? [], (pair) => parseInt(pair, 16));

export async function incomeIdOfSession(sessionId: string): Promise<string> {
  const name = new TextEncoder().encode(sessionId);
  const input = new Uint8Array(16 + name.length);
  input.set(toBytes(NAMESPACE));
  input.set(name, 16);
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-1', input)).slice(0, 16);
  hash[6] = (hash[6] & 0x0f) | 0x50;
  hash[8] = (hash[8] & 0x3f) | 0x80;
  const hex = Array.from(hash, (byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
