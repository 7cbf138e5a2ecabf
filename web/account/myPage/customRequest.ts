export const CUSTOM_PAGE_OPTIONS = ['unique_design', 'online_shop', 'booking', 'multilingual', 'custom_domain', 'seo', 'integrations', 'other'] as const;

// Options offered only while their parent is chosen, right after it.
export const CUSTOM_OPTION_CHILDREN: Readonly<Record<string, readonly string[]>> = { online_shop: ['mobile_app'] };

export const CUSTOM_DESCRIPTION_MIN = 10;
export const CUSTOM_DESCRIPTION_MAX = 4000;
export const CUSTOM_CONTACT_MAX = 200;

export type CustomRequestStatus = 'new' | 'in_progress' | 'done' | 'rejected';

// The check boxes to show for the chosen options.
export function visibleCustomOptions(chosen: readonly string[]): string[] {
  return CUSTOM_PAGE_OPTIONS.flatMap((option) => [option, ...(chosen.includes(option) ? (CUSTOM_OPTION_CHILDREN[option] ?? []) : [])]);
}

// Choosing adds the option; unchoosing removes it and its dependent options.
export function toggleCustomOption(chosen: readonly string[], option: string): string[] {
  if (!chosen.includes(option)) return [...chosen, option];
  const dropped = new Set([option, ...(CUSTOM_OPTION_CHILDREN[option] ?? [])]);
  return chosen.filter((entry) => !dropped.has(entry));
}

export function descriptionTooShort(description: string): boolean {
  const length = description.trim().length;
  return length > 0 && length < CUSTOM_DESCRIPTION_MIN;
}

export function canSendCustomRequest(description: string, sending: boolean): boolean {
  return !sending && description.trim().length >= CUSTOM_DESCRIPTION_MIN;
}

export function customRequestBody(options: readonly string[], description: string, contact: string): { options: string[]; description: string; contact?: string } {
  const trimmedContact = contact.trim();
  return { options: [...options], description: description.trim(), ...(trimmedContact ? { contact: trimmedContact } : {}) };
}

// A request still being worked on blocks a new one.
export function isPendingRequest(status: unknown): boolean {
  return status === 'new' || status === 'in_progress';
}
