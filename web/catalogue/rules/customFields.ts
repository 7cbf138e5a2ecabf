// Attribute values keyed by the attribute's system name. The objects have no prototype, so a name such as
// "__proto__" or "constructor" is a plain key like any other.
export type CustomFieldValue = string | number | boolean | string[] | null;
export type CustomFields = Record<string, CustomFieldValue>;

export function emptyCustomFields(): CustomFields {
  return Object.create(null) as CustomFields;
}

export function toCustomFields(source: unknown): CustomFields {
  const fields = emptyCustomFields();
  if (source === null || typeof source !== 'object' || Array.isArray(source)) return fields;
  for (const [name, value] of Object.entries(source)) fields[name] = value as CustomFieldValue;
  return fields;
}

export function withCustomField(fields: CustomFields, name: string, value: CustomFieldValue): CustomFields {
  const next = toCustomFields(fields);
  next[name] = value;
  return next;
}
