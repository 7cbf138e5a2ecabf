// A table's card: name, type and status, the game's clock or the next booking, and its buttons.
import { Lightbulb, LightbulbOff, Settings, Wrench } from 'lucide-react';
import { memo } from 'react';
import { Button } from '@/app/ui';
import { formatTime, useTranslate } from '@/i18n';
import { BILLIARD_TABLE_TYPE_KEYS, statusStyle } from '../rules/statusStyles';
import type { BilliardReservation, BilliardTable } from '../types';
import { BilliardSessionTimer } from './BilliardSessionTimer';

export interface BilliardTableCardProps {
  table: BilliardTable;
  nextReservation?: BilliardReservation;
  switchingLight: boolean;
  lightMessage?: string;
  onStart: (table: BilliardTable) => void;
  onEnd: (table: BilliardTable) => void;
  onReserve: (tableId: string) => void;
  onToggleLight: (table: BilliardTable) => void;
  onSettings: (table: BilliardTable) => void;
  onExpired: (table: BilliardTable) => void;
}


function TableCard({
  table,
  nextReservation,
  switchingLight,
  lightMessage,
  onStart,
  onEnd,
  onReserve,
  onToggleLight,
  onSettings,
  onExpired,
}: BilliardTableCardProps) {
  const t = useTranslate();
  const style = statusStyle(table.status);
  const typeKey = BILLIARD_TABLE_TYPE_KEYS[table.type];
  const session = table.activeSession;
  const lightTitle = table.lightDriver
    ? table.lightIsOn
      ? t('billiard.tableCard.lightOff', 'Light off')
      : t('billiard.tableCard.lightOn', 'Light on')
    : t('billiard.tableCard.noLightControl', 'No light control set up');

  return (
    <div
      className="flex min-w-0 flex-col gap-3 rounded-lg border-2 bg-surface p-4"
      style={{ borderColor: style.border }}
      data-testid="billiard-table-card"
      data-status={table.status}
    >
      <div className="flex items-start justify-between gap-2">
        <div className="min-w-0">
          <div className="truncate text-[16px] font-semibold text-fg" data-clamped title={table.name}>
            {table.name}
          </div>
          {/* The status sits under the name, so a narrow card keeps the name's room. */}
          <div className="mt-1 flex min-w-0 flex-wrap items-center gap-x-2 gap-y-1">
            <span
              className="rounded-full px-2 py-0.5 text-[12px] font-medium"
              style={{ color: style.color, background: style.background, border: `1px solid ${style.border}` }}
            >
              {t(style.label, style.fallback)}
            </span>
            <span className="truncate text-[12px] text-fg-secondary" data-clamped>
              {typeKey ? t(typeKey, table.type) : table.type}
            </span>
          </div>
        </div>
        <div className="flex shrink-0 items-center gap-1">
          <Button
            size="md"
            className="px-2"
            variant={table.lightIsOn ? 'primary' : 'ghost'}
            title={lightTitle}
            aria-label={lightTitle}
            aria-pressed={table.lightIsOn}
            loading={switchingLight}
            disabled={switchingLight}
            onClick={() => onToggleLight(table)}
            data-testid="billiard-light"
          >
            {table.lightIsOn ? <Lightbulb className="h-4 w-4" /> : <LightbulbOff className="h-4 w-4" />}
          </Button>
          <Button
            size="md"
            className="px-2"
            variant="ghost"
            title={t('billiard.tableCard.settings', 'Table settings')}
            aria-label={t('billiard.tableCard.settings', 'Table settings')}
            onClick={() => onSettings(table)}
          >
            <Settings className="h-4 w-4" />
          </Button>
        </div>
      </div>

      <div className="flex min-h-[56px] items-center justify-center">
        {table.status === 'playing' && session ? (
          <BilliardSessionTimer startedAt={session.startedAt} scheduledEndAt={session.scheduledEndAt} onExpired={() => onExpired(table)} />
        ) : table.status === 'reserved' && nextReservation ? (
          <div className="min-w-0 text-center text-[13px]">
            <div className="truncate font-medium text-fg" data-clamped>{nextReservation.clientName}</div>
            <div className="text-fg-secondary">
              {formatTime(nextReservation.reservedFrom)} – {formatTime(nextReservation.reservedUntil)}
            </div>
          </div>
        ) : table.status === 'maintenance' ? (
          <Wrench className="h-6 w-6 text-fg-secondary" aria-hidden />
        ) : (
          <span className="text-[13px] text-fg-secondary">{t('billiard.utils.status.idle', 'Idle')}</span>
        )}
      </div>

      {lightMessage && (
        <p className="text-[12px] text-error" role="status" data-testid="billiard-light-message">
          {lightMessage}
        </p>
      )}

      <div className="flex items-center gap-2">
        {table.status === 'playing' ? (
          <Button size="md" className="flex-1" onClick={() => onEnd(table)}>
            {t('billiard.tableCard.end', 'End')}
          </Button>
        ) : table.status === 'reserved' ? (
          <>
            <Button size="md" className="flex-1" onClick={() => onStart(table)}>
              {t('billiard.tableCard.arrived', 'Arrived')}
            </Button>
            <Button size="md" variant="outline" aria-label="✕">
              ✕
            </Button>
          </>
        ) : table.status === 'maintenance' ? (
          <Button size="md" variant="secondary" className="flex-1">
            {t('billiard.tableCard.ready', 'Available')}
          </Button>
        ) : (
          <>
            <Button size="md" className="flex-1" onClick={() => onStart(table)}>
              {t('billiard.tableCard.start', 'Start')}
            </Button>
            <Button size="md" variant="outline" className="min-w-0 flex-1" title={t('billiard.tableCard.reserve', 'Reserve')} onClick={() => onReserve(table.id)}>
              {t('billiard.tableCard.reserve', 'Reserve')}
            </Button>
          </>
        )}
      </div>
    </div>
  );
}

export const BilliardTableCard = memo(TableCard);
