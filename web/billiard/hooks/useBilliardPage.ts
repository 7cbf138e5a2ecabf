// The billiard screen's state: the tab, the open dialog, the four lists and the figures, and every write with
// the refresh it needs. Writes report the tables they changed; the feature's invalidation does the rest.
import { useMutation, useQuery } from '@tanstack/react-query';
import { useCallback, useEffect, useRef, useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useLatest } from '@/app/ui/useLatest';
import { fillPlaceholders, translate } from '@/i18n';
import { lightSecretOf, useLightSecrets } from '../light/lightSecrets';
import { lightsSwitchHere, toggleTableLight } from '../light/toggleTableLight';
import { endBilliardSession, listBilliardHistory, startBilliardSession } from '../repositories/sessions';
import { getBilliardDashboardStats } from '../repositories/stats';
import { createBilliardReservation, listBilliardReservations, updateBilliardReservation } from '../repositories/reservations';
import { createBilliardTable, listBilliardTables, updateBilliardTable } from '../repositories/tables';
import { deleteBilliardTariff, listBilliardTariffs, saveBilliardTariff } from '../repositories/tariffs';
import { hasRunOut, scheduledEnd } from '../rules/sessionEnd';
import type {
  BilliardLightDriver,
  BilliardReservation,
  BilliardReservationPatch,
  BilliardTable,
  BilliardTariffInput,
  EndSessionInput,
  NewBilliardReservation,
} from '../types';
import { billiardKeys, SESSION_TABLES } from './billiardKeys';

export type BilliardTab = 'tables' | 'reservations' | 'history' | 'settings';
export type BilliardDialog = 'start' | 'end' | 'reservation' | 'tableSettings' | 'createTable' | null;

// A timed game gives its minutes; its end is set when the start is written.
export interface StartDialogResult {
  tableId: string;
  tariffId: string | null;
  timedMinutes: number | null;
  note?: string;
}
export type EndDialogResult = { sessionId: string; tableId: string } & Omit<EndSessionInput, 'businessId' | 'tableName' | 'endedAt'>;
export interface TableSettingsResult {
  name: string;
  type: string;
  sortOrder: number;
  lightDriver: BilliardLightDriver | null;
  lightConfig: string | null;
  secretKey: string | null;
}

const TABLES_POLL_MS = 30_000;
const RESERVATIONS_POLL_MS = 60_000;
const HISTORY_LIMIT = 100;

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useBilliardPage() {
  const { businessId, ready } = useBusinessReady();
  const [tab, setTab] = useState<BilliardTab>('tables');
  const [dialog, setDialog] = useState<BilliardDialog>(null);
  const [selectedTableId, setSelectedTableId] = useState<string | null>(null);
  const [editingReservation, setEditingReservation] = useState<BilliardReservation | null>(null);
  const [dialogError, setDialogError] = useState<string | null>(null);
  // Per table: a light switch under way, and the text of the last failed one.
  const [switchingLights, setSwitchingLights] = useState<ReadonlySet<string>>(new Set());
  const [lightMessages, setLightMessages] = useState<Readonly<Record<string, string>>>({});
  const setSecret = useLightSecrets((state) => state.setSecret);

  const tables = useQuery({
    queryKey: billiardKeys.tables(businessId),
    queryFn: () => listBilliardTables(businessId),
    enabled: ready,
    refetchInterval: TABLES_POLL_MS,
    refetchOnMount: 'always',
  });
  const tariffs = useQuery({ queryKey: billiardKeys.tariffs(businessId), queryFn: () => listBilliardTariffs(businessId), enabled: ready });
  const history = useQuery({
    queryKey: billiardKeys.sessions(businessId),
    queryFn: () => listBilliardHistory(businessId, HISTORY_LIMIT),
    enabled: ready,
  });
  const reservations = useQuery({
    queryKey: billiardKeys.reservations(businessId),
    queryFn: () => listBilliardReservations(businessId),
    enabled: ready,
    refetchInterval: RESERVATIONS_POLL_MS,
    refetchOnMount: 'always',
  });
  const stats = useQuery({
    queryKey: billiardKeys.dashboard(businessId),
    queryFn: () => getBilliardDashboardStats(businessId),
    enabled: ready,
    refetchInterval: TABLES_POLL_MS,
    refetchOnMount: 'always',
  });

  const closeDialog = useCallback(() => {
    setDialog(null);
    setSelectedTableId(null);
    setEditingReservation(null);
    setDialogError(null);
  }, []);

  const open = useCallback((next: BilliardDialog, tableId: string | null = null, reservation: BilliardReservation | null = null) => {
    setDialogError(null);
    setSelectedTableId(tableId);
    setEditingReservation(reservation);
    setDialog(next);
  }, []);

  const failInDialog = (error: unknown) => setDialogError(messageOf(error));

  const startSession = useMutation({
    mutationFn: ({ tableId, tariffId, timedMinutes, note }: StartDialogResult) =>
      startBilliardSession({
        businessId,
        tableId,
        tariffId,
        note,
        isUnlimited: timedMinutes === null,
        scheduledEndAt: timedMinutes === null ? null : new Date(Date.now() + timedMinutes * 60_000).toISOString(),
      }),
    onSuccess: closeDialog,
    onError: failInDialog,
    onSettled: () => tablesChanged(SESSION_TABLES),
  });

  const tableName = (tableId: string) => tables.data?.find((table) => table.id === tableId)?.name || tableId;

  const endSession = useMutation({
    mutationFn: ({ sessionId, tableId, ...rest }: EndDialogResult) =>
      endBilliardSession(sessionId, tableId, { businessId, tableName: tableName(tableId), ...rest }),
    onSuccess: closeDialog,
    onError: failInDialog,
    onSettled: () => tablesChanged(SESSION_TABLES),
  });

  // Sessions being ended automatically, so that each is ended once however often the timer asks.
  const autoEnding = useRef(new Set<string>());
  const latestTariffs = useLatest(tariffs.data);
  const autoEndSession = useCallback(
    async (table: BilliardTable) => {
      const session = table.activeSession;
      if (!session || !hasRunOut(session) || autoEnding.current.has(session.id) || !latestTariffs.current) return;
      autoEnding.current.add(session.id);
      try {
        const end = scheduledEnd(session, latestTariffs.current);
        await endBilliardSession(session.id, table.id, {
          businessId,
          tableName: table.name,
          paymentMethod: 'cash',
          note: session.note ?? undefined,
          ...end,
        });
      } catch {
        autoEnding.current.delete(session.id);
      } finally {
        await tablesChanged(SESSION_TABLES);
      }
    },
    [businessId, latestTariffs],
  );

  // A timed game that ran out while the screen was closed (or before the tariffs were read) ends once both
  // lists are here; one that runs out on screen is ended by its timer.
  useEffect(() => {
    if (tab !== 'tables' || !tariffs.data) return;
    for (const table of tables.data ?? []) {
      if (table.activeSession && hasRunOut(table.activeSession)) void autoEndSession(table);
    }
  }, [tab, tables.data, tariffs.data, autoEndSession]);

  const toggleLight = useCallback(
    async (table: BilliardTable) => {
      if (switchingLights.has(table.id)) return;
      if (table.lightDriver && !lightsSwitchHere()) {
        setLightMessages((all) => ({ ...all, [table.id]: translate('billiard.tableCard.lightDesktopOnly', 'Lights are switched from the desktop program.') }));
        return;
      }
      setSwitchingLights((all) => new Set(all).add(table.id));
      setLightMessages(({ [table.id]: _dropped, ...rest }) => rest);
      try {
        const on = !table.lightIsOn;
        await toggleTableLight(table.lightDriver, table.lightConfig, on, lightSecretOf(table.id));
        await updateBilliardTable(table.id, { lightIsOn: on });
        await tablesChanged(['billiard_tables']);
      } catch (error) {
        setLightMessages((all) => ({ ...all, [table.id]: messageOf(error) }));
      } finally {
        setSwitchingLights((all) => {
          const next = new Set(all);
          next.delete(table.id);
          return next;
        });
      }
    },
    [switchingLights],
  );

  const createTable = useMutation({
    mutationFn: (input: { name: string; type: string }) => createBilliardTable({ businessId, ...input }),
    onSuccess: async () => {
      closeDialog();
      await tablesChanged(['billiard_tables']);
    },
    onError: failInDialog,
  });

  const updateTable = useMutation({
    mutationFn: async ({ id, settings }: { id: string; settings: TableSettingsResult }) => {
      const { secretKey, ...patch } = settings;
      await updateBilliardTable(id, patch);
      setSecret(id, secretKey);
    },
    onSuccess: async () => {
      closeDialog();
      await tablesChanged(['billiard_tables']);
    },
    onError: failInDialog,
  });

  const upsertTariff = useMutation({
    mutationFn: (tariff: BilliardTariffInput) => saveBilliardTariff(tariff),
    onSuccess: () => tablesChanged(['billiard_tariffs']),
    onError: (error) => {
      console.error('[upsertTariff]', error);
      window.alert(fillPlaceholders(translate('billiard.alert.tariffSaveError', 'Error saving tariff: {error}'), { error: messageOf(error) }));
    },
  });

  const deleteTariff = useMutation({
    mutationFn: (id: string) => deleteBilliardTariff(id),
    onSuccess: () => tablesChanged(['billiard_tariffs']),
    onError: (error) => {
      console.error('[deleteTariff]', error);
      window.alert(fillPlaceholders(translate('billiard.alert.tariffDeleteError', 'Error deleting tariff: {error}'), { error: messageOf(error) }));
    },
  });

  const createReservation = useMutation({
    mutationFn: (input: Omit<NewBilliardReservation, 'businessId'>) => createBilliardReservation({ businessId, ...input }),
    onSuccess: async () => {
      closeDialog();
      await tablesChanged(['billiard_reservations']);
    },
    onError: failInDialog,
  });

  const updateReservation = useMutation({
    mutationFn: ({ id, patch }: { id: string; patch: BilliardReservationPatch; fromDialog?: boolean }) => updateBilliardReservation(id, patch),
    onSuccess: async (_nothing, { fromDialog }) => {
      if (fromDialog) closeDialog();
      await tablesChanged(['billiard_reservations']);
    },
    onError: (error, { fromDialog }) => {
      if (fromDialog) failInDialog(error);
    },
  });

  const cancelReservation = useCallback((id: string) => updateReservation.mutate({ id, patch: { status: 'cancelled' } }), [updateReservation]);

  const tableList = tables.data ?? [];
  const selectedTable = tableList.find((table) => table.id === selectedTableId) ?? null;

  return {
    businessId,
    ready,
    tab,
    setTab,
    dialog,
    dialogError,
    selectedTable,
    editingReservation,
    tables: tableList,
    tariffs: tariffs.data ?? [],
    history: history.data ?? [],
    reservations: reservations.data ?? [],
    stats: stats.data,
    tablesLoading: tables.isPending && ready,
    tablesError: tables.error ? messageOf(tables.error) : null,
    historyLoading: history.isPending && ready,
    refetchTables: tables.refetch,
    switchingLights,
    lightMessages,
    lightsSwitchHere: lightsSwitchHere(),
    secretOf: lightSecretOf,
    testLight: (driver: BilliardLightDriver, config: string | null, secret: string | null) => toggleTableLight(driver, config, true, secret),
    openStart: useCallback((table: BilliardTable) => open('start', table.id), [open]),
    openEnd: useCallback((table: BilliardTable) => open('end', table.id), [open]),
    openTableSettings: useCallback((table: BilliardTable) => open('tableSettings', table.id), [open]),
    openCreateTable: useCallback(() => open('createTable'), [open]),
    openReservation: useCallback(
      (tableId: string | null = null, reservation: BilliardReservation | null = null) => open('reservation', tableId, reservation),
      [open],
    ),
    closeDialog,
    autoEndSession,
    toggleLight,
    startSession,
    endSession,
    createTable,
    updateTable,
    upsertTariff,
    deleteTariff,
    createReservation,
    updateReservation,
    cancelReservation,
  };
}

export type BilliardPageState = ReturnType<typeof useBilliardPage>;
