import { ChevronDown, ChevronRight, Folder, Pencil, Plus, Tag, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { Button, EmptyState } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Category } from '../../repositories/categoryRepository';
import type { CategoryNode } from '../../rules/categoryTree';

interface NodeActions {
  onEdit(category: Category): void;
  onDelete(id: string): void;
  onAddChild(parentId: string): void;
}

export function CategoryTreeNode({ node, depth, ...actions }: NodeActions & { node: CategoryNode; depth: number }) {
  const t = useTranslate();
  const [expanded, setExpanded] = useState(true);
  const hasChildren = node.children.length > 0;
  const remove = () => {
    if (window.confirm(`${t('categories.confirmDelete', 'Delete')} "${node.name}"?`)) actions.onDelete(node.id);
  };
  const iconButton = 'flex size-6 items-center justify-center rounded text-fg-tertiary hover:bg-inset hover:text-fg';
  return (
    <li>
      <div className="group flex h-8 items-center gap-1 rounded-md pr-1 hover:bg-subtle" style={{ paddingLeft: 4 + depth * 16 }}>
        <button
          type="button"
          className={`${iconButton} ${hasChildren ? '' : 'invisible'}`}
          aria-label={node.name}
          aria-expanded={hasChildren ? expanded : undefined}
          onClick={() => setExpanded(!expanded)}
        >
          {expanded ? <ChevronDown className="size-3.5" /> : <ChevronRight className="size-3.5" />}
        </button>
        {hasChildren ? <Folder aria-hidden className="size-4 shrink-0 text-fg-tertiary" /> : <Tag aria-hidden className="size-4 shrink-0 text-fg-tertiary" />}
        <span className="min-w-0 flex-1 truncate text-[13px] text-fg">{node.name}</span>
        <span className="hidden items-center group-focus-within:flex group-hover:flex">
          <button type="button" className={iconButton} title={t('categories.addChild', 'Add subcategory')} onClick={() => actions.onAddChild(node.id)}>
            <Plus className="size-3.5" />
          </button>
          <button type="button" className={iconButton} title={t('categories.rename', 'Rename')} onClick={() => actions.onEdit(node)}>
            <Pencil className="size-3.5" />
          </button>
          <button type="button" className={iconButton} title={t('categories.delete', 'Delete')} onClick={remove}>
            <Trash2 className="size-3.5" />
          </button>
        </span>
      </div>
      {hasChildren && expanded && (
        <ul>
          {node.children.map((child) => (
            <CategoryTreeNode key={child.id} node={child} depth={depth + 1} {...actions} />
          ))}
        </ul>
      )}
    </li>
  );
}

export interface CategoryTreePanelProps extends NodeActions {
  tree: CategoryNode[];
  onAddRoot(): void;
}

export function CategoryTreePanel({ tree, onAddRoot, ...actions }: CategoryTreePanelProps) {
  const t = useTranslate();
  return (
    <section aria-label={t('categories.title', 'Categories')} className="flex flex-col gap-2">
      <div className="flex flex-wrap items-center justify-between gap-x-2">
        <h2 className="text-[13px] font-semibold uppercase tracking-wide text-fg-secondary">{t('categories.title', 'Categories')}</h2>
        <Button variant="ghost" size="sm" leftIcon={<Plus className="size-3.5" />} onClick={onAddRoot}>
          {t('categories.add', 'Add')}
        </Button>
      </div>
      {tree.length === 0 ? (
        <div className="rounded-lg border border-line bg-base">
          <EmptyState
            title={t('categories.empty.title', 'No categories')}
            description={t('categories.empty.description', 'Create categories to filter products conveniently')}
            action={{ label: t('categories.create', 'Create'), onClick: onAddRoot }}
          />
        </div>
      ) : (
        <ul className="rounded-lg border border-line bg-base p-1">
          {tree.map((node) => (
            <CategoryTreeNode key={node.id} node={node} depth={0} {...actions} />
          ))}
        </ul>
      )}
    </section>
  );
}
