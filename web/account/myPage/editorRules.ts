// What the editor shows and allows, from the enabled modules, the address and its check.
export type PageSection = 'page' | 'shop';

export type SlugState = 'idle' | 'checking' | 'available' | 'taken' | 'reserved' | 'format';

export type SlugProblem = 'empty' | 'taken' | 'reserved' | 'format';

export interface EditorSections {
  page: boolean;
  shop: boolean;
  // Sent with every save.
  publicModules: string[];
}

// The server's modules and the locally enabled ones together decide the sections.
export function editorSections(serverModules: readonly string[], localModules: readonly string[]): EditorSections {
  const enabled = new Set([...serverModules, ...localModules]);
  const page = enabled.has('business_page');
  const shop = enabled.has('online_shop');
  return { page, shop, publicModules: [...(page ? ['business_page'] : []), ...(shop ? ['online_shop'] : [])] };
}

export function initialSection(sections: Pick<EditorSections, 'page' | 'shop'>): PageSection {
  return sections.page || !sections.shop ? 'page' : 'shop';
}

// An availability answer as a check state; a reason this version does not know counts as taken.
export function slugStateOf(answer: { available?: unknown; reason?: unknown }): SlugState {
  if (answer.available === true) return 'available';
  return answer.reason === 'reserved' || answer.reason === 'format' ? answer.reason : 'taken';
}

export function slugProblem(slug: string, state: SlugState): SlugProblem | null {
  if (slug.trim() === '') return 'empty';
  return state === 'taken' || state === 'reserved' || state === 'format' ? state : null;
}

export function canSave(options: { problem: SlugProblem | null; dirty: boolean; exists: boolean; saving: boolean }): boolean {
  return options.problem === null && !options.saving && (options.dirty || !options.exists);
}

// Publishing needs at least one public module; without one the save is refused.
export function publishRefused(published: boolean, publicModules: readonly string[]): boolean {
  return published && publicModules.length === 0;
}

// The public address of the page: the server's origin and the slug.
export function publicPageUrl(origin: string, slug: string): string {
  return `${origin.replace(/\/+$/, '')}/${encodeURIComponent(slug.trim())}`;
}
