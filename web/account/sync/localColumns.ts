// Columns named local_* are this device's own, computed from the row's other columns (a sort key): they are
// never sent and never taken from a peer. Payload keys may be column names or their camel-case form.
const LOCAL = /^local(_|[A-Z])/;

export const isLocalColumn = (key: string) => LOCAL.test(key);

export function withoutLocalColumns(payload: Record<string, unknown>): Record<string, unknown> {
  if (!Object.keys(payload).some(isLocalColumn)) return payload;
  return Object.fromEntries(Object.entries(payload).filter(([key]) => !isLocalColumn(key)));
}
