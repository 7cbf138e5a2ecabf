import { useState } from 'react';
import { Button, Textarea } from '@/app/ui';
import { formatDateTime, useTranslate } from '@/i18n';
import type { ClientComment } from '../types';
import { TabRows } from './TabRows';

export interface ClientCommentsTabProps {
  comments: ClientComment[] | undefined;
  isLoading: boolean;
  isError: boolean;
  onAdd: (body: string) => void;
  onDelete: (comment: ClientComment) => void;
}

export function ClientCommentsTab({ comments, isLoading, isError, onAdd, onDelete }: ClientCommentsTabProps) {
  const t = useTranslate();
  const [body, setBody] = useState('');
  const submit = () => {
    if (!body.trim()) return;
    onAdd(body.trim());
    setBody('');
  };
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-col gap-2">
        <Textarea rows={3} aria-label={t('crm.comments.placeholder', 'Write a comment…')} placeholder={t('crm.comments.placeholder', 'Write a comment…')} value={body} onChange={(event) => setBody(event.target.value)} />
        <Button size="sm" className="self-start" disabled={!body.trim()} onClick={submit}>
          {t('common.add', 'Add')}
        </Button>
      </div>
      <TabRows
        rows={comments}
        isLoading={isLoading}
        isError={isError}
        empty={{ title: t('crm.comments.empty', 'No comments yet') }}
        rowKey={(comment) => comment.id}
        onDelete={onDelete}
        row={(comment) => (
          <div className="flex min-w-0 flex-col gap-0.5">
            <p className="whitespace-pre-wrap break-words text-[14px] text-fg">{comment.body}</p>
            <span className="text-[12px] text-fg-tertiary">{formatDateTime(comment.createdAt)}</span>
          </div>
        )}
      />
    </div>
  );
}
