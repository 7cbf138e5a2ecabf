// The billiard club: tables with their games, reservations, the history of games and the tariffs.
import { useCallback, useMemo } from 'react';
import { PageLayout, type PageAction } from '@/app/screenKit';
import { EmptyState, Spinner, Tabs } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { StatTile } from '@/stock';
import { BilliardHistoryTab } from '../components/BilliardHistoryTab';
import { BilliardTableCard } from '../components/BilliardTableCard';
import { BilliardTariffList } from '../components/BilliardTariffList';
import { CreateTableDialog } from '../components/CreateTableDialog';
import { EndSessionDialog } from '../components/EndSessionDialog';
import { ReservationDialog } from '../components/ReservationDialog';
import { ReservationsTab } from '../components/ReservationsTab';
import { StartSessionDialog } from '../components/StartSessionDialog';
import { TableSettingsDialog } from '../components/TableSettingsDialog';
import { useBilliardPage, type BilliardTab } from '../hooks/useBilliardPage';
import { nextReservationOf } from '../rules/tables';

const TABS: { key: BilliardTab; label: string; fallback: string }[] = [
  { key: 'tables', label: 'billiard.tabs.tables', fallback: 'Tables' },
  { key: 'reservations', label: 'billiard.tabs.reservations', fallback: 'Reservations' },
  { key: 'history', label: 'billiard.tabs.history', fallback: 'History' },
  { key: 'settings', label: 'billiard.tabs.settings', fallback: 'Settings' },
];

export default function BilliardPage() {
  const t = useTranslate();
  const page = useBilliardPage();
  const { tab, tables, reservations, updateReservation } = page;
  const playing = tables.filter((table) => table.status === 'playing').length;

  const actions: PageAction[] =
    tab === 'tables'
      ? [{ label: t('billiard.page.addTable', '+ Table'), onClick: page.openCreateTable }]
      : tab === 'reservations'
        ? [{ label: t('billiard.page.addReservation', '+ Reservation'), onClick: () => page.openReservation() }]
        : [];

  const nextReservations = useMemo(() => new Map(tables.map((table) => [table.id, nextReservationOf(table.id, reservations)])), [tables, reservations]);
  const onReserve = useCallback((tableId: string) => page.openReservation(tableId), [page.openReservation]); // eslint-disable-line react-hooks/exhaustive-deps
  const setStatus = (status: 'confirmed' | 'arrived') => (id: string) => updateReservation.mutate({ id, patch: { status } });

  return (
    <PageLayout title={t('billiard.page.title', 'Billiard')} description={t('billiard.page.description', 'Tables, game sessions, tariffs and reservations')} actions={actions}>
      <div className="flex flex-col gap-4" data-testid="billiard-page">
        <Tabs
          className="self-start"
          tabs={TABS.map((item) => ({ key: item.key, label: t(item.label, item.fallback), badge: item.key === 'tables' ? playing : undefined }))}
          activeKey={tab}
          onChange={(key) => page.setTab(key as BilliardTab)}
        />

        {tab === 'tables' && (
          <>
            <div className="grid grid-cols-1 gap-3 sm:grid-cols-3" data-testid="billiard-figures">
              <StatTile label={t('billiard.page.stats.activeTables', 'Tables in play')} value={playing} />
              <StatTile label={t('billiard.page.stats.todayRevenue', 'Revenue today')} value={formatMoney(page.stats?.todayRevenue ?? 0)} />
              <StatTile label={t('billiard.page.stats.upcomingReservations', 'Upcoming reservations')} value={reservations.length} />
            </div>
            {page.tablesLoading ? (
              <Spinner className="m-8" />
            ) : page.tablesError ? (
              <EmptyState title={page.tablesError} action={{ label: t('errorBoundary.retry', 'Try again'), onClick: () => void page.refetchTables() }} />
            ) : tables.length === 0 ? (
              <EmptyState
                icon={<span className="text-[32px]">🎱</span>}
                title={t('billiard.grid.noTables', 'No tables yet')}
                action={{ label: t('billiard.grid.addTable', 'Add table'), onClick: page.openCreateTable }}
              />
            ) : (
              <div className="grid grid-cols-1 gap-3 sm:grid-cols-2 xl:grid-cols-3 2xl:grid-cols-4" data-testid="billiard-tables">
                {tables.map((table) => (
                  <BilliardTableCard
                    key={table.id}
                    table={table}
                    nextReservation={nextReservations.get(table.id)}
                    switchingLight={page.switchingLights.has(table.id)}
                    lightMessage={page.lightMessages[table.id]}
                    onStart={page.openStart}
                    onEnd={page.openEnd}
                    onReserve={onReserve}
                    onToggleLight={page.toggleLight}
                    onSettings={page.openTableSettings}
                    onExpired={page.autoEndSession}
                  />
                ))}
              </div>
            )}
          </>
        )}

        {tab === 'reservations' && (
          <ReservationsTab
            reservations={reservations}
            onEdit={(reservation) => page.openReservation(reservation.tableId, reservation)}
            onConfirm={setStatus('confirmed')}
            onArrived={setStatus('arrived')}
            onCancel={page.cancelReservation}
            onAdd={() => page.openReservation()}
          />
        )}

        {tab === 'history' && <BilliardHistoryTab sessions={page.history} loading={page.historyLoading} />}

        {tab === 'settings' && (
          <BilliardTariffList businessId={page.businessId} tariffs={page.tariffs} onUpsert={page.upsertTariff.mutate} onDelete={page.deleteTariff.mutate} />
        )}
      </div>

      <StartSessionDialog
        open={page.dialog === 'start'}
        table={page.selectedTable}
        tariffs={page.tariffs}
        loading={page.startSession.isPending}
        error={page.dialogError}
        onStart={page.startSession.mutate}
        onClose={page.closeDialog}
      />
      <EndSessionDialog
        open={page.dialog === 'end'}
        table={page.selectedTable}
        tariffs={page.tariffs}
        loading={page.endSession.isPending}
        error={page.dialogError}
        onEnd={page.endSession.mutate}
        onClose={page.closeDialog}
      />
      <CreateTableDialog
        open={page.dialog === 'createTable'}
        loading={page.createTable.isPending}
        error={page.dialogError}
        onCreate={page.createTable.mutate}
        onClose={page.closeDialog}
      />
      <TableSettingsDialog
        open={page.dialog === 'tableSettings'}
        table={page.selectedTable}
        secretKey={page.selectedTable ? page.secretOf(page.selectedTable.id) : null}
        lightsSwitchHere={page.lightsSwitchHere}
        loading={page.updateTable.isPending}
        error={page.dialogError}
        onTestLight={page.testLight}
        onSave={(id, settings) => page.updateTable.mutate({ id, settings })}
        onClose={page.closeDialog}
      />
      <ReservationDialog
        open={page.dialog === 'reservation'}
        tables={tables}
        tariffs={page.tariffs}
        existing={page.editingReservation}
        defaultTableId={page.selectedTable?.id ?? null}
        loading={page.createReservation.isPending || updateReservation.isPending}
        error={page.dialogError}
        onSave={(form, existingId) =>
          existingId ? updateReservation.mutate({ id: existingId, patch: form, fromDialog: true }) : page.createReservation.mutate(form)
        }
        onClose={page.closeDialog}
      />
    </PageLayout>
  );
}
