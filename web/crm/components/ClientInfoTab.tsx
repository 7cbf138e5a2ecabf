import { Plus } from 'lucide-react';
import { useState } from 'react';
import { Button, Input, classNames } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { addTag, removeTag, sameTags } from '../rules/tagEditor';
import type { CrmClient } from '../types';
import { TagChips } from './TagChips';

export interface ClientInfoTabProps {
  client: CrmClient;
  onSaveTags: (tags: string[]) => void;
  isSavingTags: boolean;
}

function InfoLine({ label, value }: { label: string; value: string | null }) {
  return (
    <div className="flex min-w-0 flex-col gap-0.5">
      <dt className="text-[12px] text-fg-tertiary">{label}</dt>
      <dd className="break-words text-[14px] text-fg">{value || '—'}</dd>
    </div>
  );
}

export function ClientInfoTab({ client, onSaveTags, isSavingTags }: ClientInfoTabProps) {
  const t = useTranslate();
  // The edited list starts from the client's and is kept when a save fails.
  const [tags, setTags] = useState<string[]>(client.tags);
  const [text, setText] = useState('');
  const add = () => {
    setTags((current) => addTag(current, text));
    setText('');
  };
  return (
    <div className="flex flex-col gap-4">
      <dl className="grid grid-cols-1 gap-3 sm:grid-cols-2">
        <InfoLine label={t('cp.phone', 'Phone')} value={client.phone} />
        <InfoLine label="Email" value={client.email} />
        {client.note && <InfoLine label={t('cp.note', 'Note')} value={client.note} />}
      </dl>
      <section className="flex flex-col gap-2">
        <h3 className="text-[13px] font-semibold text-fg">{t('crm.tags', 'Tags')}</h3>
        {tags.length > 0 && <TagChips tags={tags} onRemove={(tag) => setTags((current) => removeTag(current, tag))} removeLabel={t('action.delete', 'Delete')} />}
        <div className="flex gap-2">
          <Input
            containerClassName="min-w-0 flex-1"
            aria-label={t('crm.tags.placeholder', 'Add a tag and press Enter')}
            placeholder={t('crm.tags.placeholder', 'Add a tag and press Enter')}
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter' || event.key === ',') {
                event.preventDefault();
                add();
              }
            }}
          />
          <Button variant="outline" aria-label={t('common.add', 'Add')} onClick={add}>
            <Plus size={16} />
          </Button>
        </div>
        {!sameTags(tags, client.tags) && (
          <Button className="self-start" size="sm" loading={isSavingTags} onClick={() => onSaveTags(tags)}>
            {t('crm.tags.save', 'Save tags')}
          </Button>
        )}
      </section>
      <dl className="grid grid-cols-1 gap-2 rounded-lg bg-inset p-3 min-[420px]:grid-cols-3">
        <div>
          <dt className="text-[12px] text-fg-tertiary">{t('crm.totalPurchases', 'Total purchases')}</dt>
          <dd className="font-semibold tabular-nums text-fg">{formatMoney(client.totalPurchases)}</dd>
        </div>
        <div>
          <dt className="text-[12px] text-fg-tertiary">{t('crm.totalPaid', 'Total paid')}</dt>
          <dd className="font-semibold tabular-nums text-fg">{formatMoney(client.totalPaid)}</dd>
        </div>
        <div>
          <dt className="text-[12px] text-fg-tertiary">{t('supplier.debt', 'Debt')}</dt>
          <dd className={classNames('font-semibold tabular-nums', client.debt > 0 ? 'text-error-text' : 'text-fg')} data-testid="crm-panel-debt">
            {formatMoney(client.debt)}
          </dd>
        </div>
      </dl>
    </div>
  );
}
