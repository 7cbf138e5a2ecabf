// The type of a table, chosen among the six a table may take.
import { Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { TABLE_TYPES } from '../rules/statusStyles';

export function TableTypeSelect({ value, onChange }: { value: string; onChange: (type: string) => void }) {
  const t = useTranslate();
  return (
    <Select
      label={t('billiard.createTable.typeLabel', 'Table type')}
      value={value}
      onChange={(event) => onChange(event.target.value)}
      options={TABLE_TYPES.map((type) => ({ value: type, label: t(`billiard.tableType.${type}`, type) }))}
    />
  );
}
