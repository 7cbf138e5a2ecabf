import { PageLayout, usePresearch, useShortcuts } from '@/app/screenKit';
import { Building2, Pencil, Search, Trash2, User } from 'lucide-react';
import { useEffect } from 'react';
import { Badge, Button, DataTable, EmptyState, Input, Select, useConfirm, type TableColumn } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { CounterpartyFormDialog } from '../components/CounterpartyFormDialog';
import type { Counterparty, CounterpartyKind } from '../types';
import { useCounterparties } from '../hooks/useCounterparties';

export default function CounterpartiesPage() {
  const t = useTranslate();
  const confirm = useConfirm();
  const list = useCounterparties('all');
  const presearch = usePresearch();
  const { setSearch } = list;
  useEffect(() => {
    if (presearch) setSearch(presearch);
  }, [presearch, setSearch]);

  useShortcuts([{ key: 'n', label: 'N', description: t('cp.addSupplier', 'Add supplier'), handler: () => list.openCreate('supplier') }]);

  const askDelete = async (counterparty: Counterparty) => {
    const yes = await confirm({
      title: t('action.delete', 'Delete'),
      message: `Удалить «${counterparty.name}»?`,
      confirmLabel: t('action.delete', 'Delete'),
      variant: 'danger',
    });
    if (yes) list.remove.mutate(counterparty.id);
  };

  const columns: TableColumn<Counterparty>[] = [
    {
      key: 'name',
      header: t('cp.name', 'Name'),
      render: (c) => (
        <div className="flex min-w-0 items-center gap-2">
          {c.kind === 'supplier' ? <Building2 size={16} className="shrink-0 text-fg-tertiary" /> : <User size={16} className="shrink-0 text-fg-tertiary" />}
          <div className="min-w-0">
            <div className="truncate font-medium text-fg">{c.name}</div>
            {c.note && <div className="truncate text-[12px] text-fg-tertiary">{c.note}</div>}
          </div>
        </div>
      ),
    },
    { key: 'kind', header: t('cp.type', 'Type'), render: (c) => <Badge variant={c.kind === 'supplier' ? 'info' : 'success'}>{c.kind === 'supplier' ? t('cp.supplier', 'Supplier') : t('cp.client', 'Client')}</Badge> },
    {
      key: 'phone',
      header: t('cp.phone', 'Phone'),
      render: (c) => (c.phone ? <a className="whitespace-nowrap text-primary-text hover:underline" href={`tel:${c.phone}`} onClick={(e) => e.stopPropagation()}>{c.phone}</a> : '—'),
    },
    {
      key: 'email',
      header: t('cp.email', 'E-mail'),
      render: (c) => (c.email ? <a className="text-primary-text hover:underline" href={`mailto:${c.email}`} onClick={(e) => e.stopPropagation()}>{c.email}</a> : '—'),
    },
    {
      key: 'actions',
      header: '',
      align: 'right',
      render: (c) => (
        <div className="flex justify-end gap-1">
          <Button size="sm" variant="ghost" aria-label={t('action.edit', 'Edit')} onClick={(e) => { e.stopPropagation(); list.openEdit(c); }}>
            <Pencil size={14} />
          </Button>
          <Button size="sm" variant="ghost" aria-label={t('action.delete', 'Delete')} onClick={(e) => { e.stopPropagation(); void askDelete(c); }}>
            <Trash2 size={14} />
          </Button>
        </div>
      ),
    },
  ];

  const searching = list.search.trim() !== '';
  return (
    <PageLayout title={t('cp.title', 'Counterparties')} description={t('cp.description', 'Suppliers and clients')}>
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-end gap-2">
          <Button size="sm" onClick={() => list.openCreate('supplier')}>+ {t('cp.supplier', 'Supplier')}</Button>
          <Button size="sm" variant="outline" onClick={() => list.openCreate('client')}>+ {t('cp.client', 'Client')}</Button>
          <Input
            containerClassName="min-w-[200px] flex-1"
            leftAddon={<Search size={14} />}
            placeholder={t('cp.search', 'Search by name')}
            aria-label={t('cp.search', 'Search by name')}
            value={list.search}
            onChange={(event) => list.setSearch(event.target.value)}
          />
          <Select
            aria-label={t('cp.type', 'Type')}
            value={list.kind}
            onChange={(event) => list.setKind(event.target.value as CounterpartyKind | 'all')}
            options={[
              { value: 'all', label: t('cp.all', 'All') },
              { value: 'supplier', label: t('cp.supplier', 'Supplier') },
              { value: 'client', label: t('cp.client', 'Client') },
            ]}
          />
        </div>
        {list.isError ? (
          <EmptyState title={t('common.loadError', 'Could not load the data')} />
        ) : !list.isLoading && list.counterparties.length === 0 ? (
          searching ? (
            <EmptyState title="Ничего не найдено" description={`По запросу «${list.search}» контрагентов не найдено`} />
          ) : (
            <EmptyState
              title={t('cp.empty.title', 'No counterparties yet')}
              description={t('cp.empty.description', 'Add suppliers and clients to name them in documents')}
              action={{ label: t('cp.addSupplier', 'Add supplier'), onClick: () => list.openCreate('supplier') }}
            />
          )
        ) : (
          <DataTable columns={columns} rows={list.counterparties} rowKey={(c) => c.id} isLoading={list.isLoading} onRowClick={list.openEdit} virtual={list.counterparties.length > 50} />
        )}
      </div>
      <CounterpartyFormDialog
        open={list.formOpen}
        onClose={list.closeForm}
        onSave={(data) => list.create.mutate(data)}
        onUpdate={(change) => list.update.mutate(change)}
        editing={list.editing}
        defaultKind={list.formKind}
        businessId={list.businessId}
        isSaving={list.isSaving}
      />
    </PageLayout>
  );
}
