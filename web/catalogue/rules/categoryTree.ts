import type { Category } from '../repositories/categoryRepository';

export interface CategoryNode extends Category {
  children: CategoryNode[];
}

// A category whose parent is not in the list belongs nowhere and is not shown.
export function buildCategoryTree(categories: readonly Category[]): CategoryNode[] {
  const nodes = new Map(categories.map((c) => [c.id, { ...c, children: [] as CategoryNode[] }]));
  const roots: CategoryNode[] = [];
  for (const category of categories) {
    const node = nodes.get(category.id) as CategoryNode;
    if (category.parentId === null) roots.push(node);
    else nodes.get(category.parentId)?.children.push(node);
  }
  return roots;
}
