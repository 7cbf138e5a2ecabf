import { Plus, Users } from 'lucide-react';
import { lazy, Suspense } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { PageLayout, usePermission, useShortcuts } from '@/app/screenKit';
import { CardGrid, EmptyState } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { CounterpartyFormDialog } from '@/stock';
import { ClientCard } from '../components/ClientCard';
import { CrmTiles } from '../components/CrmTiles';
import { CrmToolbar } from '../components/CrmToolbar';
import { useCrmPage } from '../hooks/useCrmPage';
import { ClientPanelView } from './ClientPanelView';

const CustomerInvite = lazy(() => import('./CustomerInvite'));

export default function CrmPage() {
  const t = useTranslate();
  const page = useCrmPage();
  const signedIn = useAuthStore((s) => s.accessToken !== null || s.refreshToken !== null);
  const canInvite = usePermission('crm.edit') && signedIn;
  const newClient = t('crm.newClient', 'New client');
  useShortcuts([{ key: 'n', label: 'N', description: newClient, handler: page.openNewClient }]);

  const filtered = page.search.trim() !== '' || page.tag !== null;
  return (
    <PageLayout title={t('crm.title', 'Clients')} description={t('crm.description', 'Clients, orders, debts and reminders')} actions={[{ label: newClient, icon: <Plus size={16} />, onClick: page.openNewClient }]}>
      <div className="flex min-w-0 flex-col gap-4" data-testid="crm-page">
        {!page.isLoading && !page.isError && <CrmTiles tiles={page.tiles} />}
        <CrmToolbar search={page.search} onSearch={page.setSearch} tags={page.tags} tag={page.tag} onTag={page.toggleTag} onClearTag={page.clearTag} />
        {page.isError ? (
          <EmptyState title={t('common.loadError', 'Could not load the data')} action={{ label: t('errorBoundary.retry', 'Try again'), onClick: page.retry }} />
        ) : !page.isLoading && page.shown.length === 0 ? (
          filtered ? (
            <EmptyState icon={<Users size={28} />} title={t('crm.clients.notFound', 'Nothing found')} />
          ) : (
            <EmptyState
              icon={<Users size={28} />}
              title={t('crm.clients.empty.title', 'No clients yet')}
              description={t('crm.clients.empty.description', 'Add clients to keep their orders, debts and prices')}
              action={{ label: newClient, onClick: page.openNewClient }}
            />
          )
        ) : (
          <CardGrid items={page.shown} isLoading={page.isLoading} placeholders={6} placeholderClassName="h-32" estimatedRowHeight={140} card={(client) => <ClientCard key={client.id} client={client} onOpen={page.openClient} />} />
        )}
      </div>
      {page.selected && (
        <ClientPanelView
          businessId={page.businessId}
          client={page.selected}
          tab={page.tab}
          onTab={page.setTab}
          onInvite={canInvite ? () => page.openInvite(page.selected!.id) : undefined}
          onClose={page.closeClient}
        />
      )}
      {page.invited && (
        <Suspense fallback={null}>
          <CustomerInvite key={page.invited.id} clientId={page.invited.id} clientName={page.invited.name} onClose={page.closeInvite} />
        </Suspense>
      )}
      <CounterpartyFormDialog open={page.newClientOpen} onClose={page.closeNewClient} onSave={page.createClient} defaultKind="client" businessId={page.businessId} isSaving={page.isCreating} />
    </PageLayout>
  );
}
