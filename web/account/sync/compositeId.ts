import { COMPOSITE_KEYS } from '@/db/tables';

export { COMPOSITE_KEYS };

export function keyColumnsOf(table: string): readonly string[] {
  return COMPOSITE_KEYS[table] ?? ['id'];
}

// Each part URI-encoded, so a ":" inside a part survives the round trip.
// Takes the parts as arguments or as one list.
export function compositeEntityId(...parts: Array<string | number | readonly (string | number)[]>): string {
  return parts
    .flat()
    .map((part) => encodeURIComponent(String(part)))
    .join(':');
}

export function splitCompositeId(id: string): string[] {
  return id.split(':').map((part) => decodeURIComponent(part));
}
