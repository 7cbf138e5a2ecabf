import { toast } from '@/app/ui/toast';
import type { DbHandle } from '@/db/types';
import { translate } from '@/i18n';

export const DATA_NOT_KEPT_TOAST_MS = 15_000;

// A browser without the origin-private file system (or a second tab) runs on a database in memory:
// say so at start, before anything is typed that a reload would lose.
export function warnWhenDataIsNotKept(db: DbHandle): void {
  if (db.persistent) return;
  toast.warning(
    translate('startup.dataNotKept', 'This browser keeps no local storage for the app: data entered now is lost on reload.'),
    DATA_NOT_KEPT_TOAST_MS,
  );
}
