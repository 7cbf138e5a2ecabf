import { Button, Input, ResponsiveDialog } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { useDeleteAccount } from '../../hooks/data/useDeleteAccount';
import { DELETION_WORD } from '../../rules/accountDeletion';

export function DeleteAccountDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const t = useTranslate();
  const dialog = useDeleteAccount(open, onClose);
  return (
    <ResponsiveDialog
      open={open}
      onClose={dialog.close}
      title={t('settings.account.delete.title', 'Delete account')}
      description={t('settings.account.delete.warning', 'This action cannot be undone')}
      footer={
        <div className="flex flex-wrap justify-end gap-2">
          <Button variant="secondary" onClick={dialog.close} disabled={dialog.deleting}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button variant="danger" onClick={dialog.confirm} disabled={!dialog.canConfirm} loading={dialog.deleting}>
            {t('settings.account.delete.confirmBtn', 'Permanently delete account')}
          </Button>
        </div>
      }
    >
      <form
        className="flex flex-col gap-3"
        onSubmit={(e) => {
          e.preventDefault();
          dialog.confirm();
        }}
      >
        <p className="text-[13px] text-fg-secondary">{t('settings.account.delete.description', 'Your account and your business data on the server will be deleted.')}</p>
        {dialog.unsent > 0 && (
          <p className="text-[13px] text-warning-text" data-testid="unsent-warning">
            {fillPlaceholders(t('settings.account.delete.unsent', '{count} changes have not reached the server and will be lost.'), { count: String(dialog.unsent) })}
          </p>
        )}
        <Input
          id="delete-account-password"
          label={t('login.password', 'Password')}
          type="password"
          autoComplete="current-password"
          placeholder={t('settings.account.delete.passwordPlaceholder', 'Leave empty if you sign in with Google or Apple')}
          value={dialog.password}
          onChange={(e) => dialog.setPassword(e.target.value)}
        />
        <Input
          id="delete-account-word"
          label={fillPlaceholders(t('settings.account.delete.confirmLabel', 'Type {word} to confirm'), { word: DELETION_WORD })}
          placeholder={DELETION_WORD}
          autoComplete="off"
          value={dialog.word}
          onChange={(e) => dialog.setWord(e.target.value)}
        />
        {dialog.error && (
          <p role="alert" className="break-words text-[13px] text-error" data-testid="delete-account-error">
            {dialog.error}
          </p>
        )}
        <button type="submit" hidden />
      </form>
    </ResponsiveDialog>
  );
}
