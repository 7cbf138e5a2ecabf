import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import { StatTile } from '@/stock';
import type { CrmTiles as Tiles } from '../rules/clientList';

export function CrmTiles({ tiles }: { tiles: Tiles }) {
  const t = useTranslate();
  return (
    <div className="grid grid-cols-3 gap-2" data-testid="crm-tiles">
      <StatTile label={t('crm.stats.clients', 'Clients')} value={formatNumber(tiles.clients)} />
      <StatTile label={t('crm.stats.totalDebt', 'Total debt')} value={formatMoney(tiles.totalDebt)} tone={tiles.totalDebt > 0 ? 'danger' : undefined} />
      <StatTile label={t('crm.stats.overdue', 'Overdue')} value={formatNumber(tiles.overdue)} tone={tiles.overdue > 0 ? 'danger' : undefined} />
    </div>
  );
}
