import { Search } from 'lucide-react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { TagChips } from './TagChips';

export interface CrmToolbarProps {
  search: string;
  onSearch: (text: string) => void;
  tags: readonly string[];
  tag: string | null;
  onTag: (tag: string) => void;
  onClearTag: () => void;
}

export function CrmToolbar({ search, onSearch, tags, tag, onTag, onClearTag }: CrmToolbarProps) {
  const t = useTranslate();
  const placeholder = t('crm.search.placeholder', 'Search by name, phone or tag');
  return (
    <div className="flex flex-col gap-2">
      <Input containerClassName="w-full" leftAddon={<Search size={14} />} placeholder={placeholder} aria-label={placeholder} value={search} onChange={(event) => onSearch(event.target.value)} />
      {tags.length > 0 && (
        <div className="flex flex-wrap items-center gap-2">
          <TagChips tags={tags} active={tag} onPress={onTag} />
          {tag !== null && (
            <Button size="sm" variant="ghost" onClick={onClearTag}>
              {t('warehouseDetail.resetStockFilters', 'Reset filters')}
            </Button>
          )}
        </div>
      )}
    </div>
  );
}
