import { Check } from 'lucide-react';
import { useState } from 'react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useProfile } from '../../hooks/sections/useProfile';
import { DeleteAccountDialog } from '../data/DeleteAccountDialog';
import { SettingsCard } from '../SettingsCard';

const DOTS = '••••••••';

function AccountCard() {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  return (
    <SettingsCard id="account" title={t('settings.account.delete.title', 'Delete account')} description={t('settings.account.delete.cardDescription', 'Your account and its data on the server are deleted for good')}>
      <Button variant="outline" className="self-start border-error/50 text-error" onClick={() => setOpen(true)}>
        {t('settings.account.delete.button', 'Delete account')}
      </Button>
      {open && <DeleteAccountDialog open onClose={() => setOpen(false)} />}
    </SettingsCard>
  );
}

export function ProfileSection() {
  const t = useTranslate();
  const profile = useProfile();
  const savedMark = (
    <>
      <Check className="size-4" aria-hidden />
      {t('common.saved', 'Saved')}
    </>
  );
  return (
    <>
      <SettingsCard id="profile" title={t('settings.profile.title', 'Profile')} description={t('settings.profile.subtitle', 'Your name on documents and operations')}>
        <div className="min-w-0 rounded-lg bg-subtle p-3">
          <p className="break-words text-[14px] font-medium text-fg">{profile.user ? profile.user.name : profile.localName}</p>
          <p className="break-all text-[13px] text-fg-secondary">
            {profile.user ? profile.user.email : `${t('settings.profile.userId', 'User ID')}: ${profile.localUserId}`}
          </p>
        </div>
        <form
          className="flex flex-col gap-3"
          onSubmit={(e) => {
            e.preventDefault();
            profile.save();
          }}
        >
          <Input
            id="profile-name"
            label={t('settings.profile.displayName', 'Display name')}
            placeholder={profile.user ? undefined : t('settings.profile.displayName.placeholder', 'For example, John Smith')}
            value={profile.name}
            onChange={(e) => profile.setName(e.target.value)}
          />
          {profile.user && (
            <>
              <Input id="profile-email" label={t('login.email', 'E-mail')} type="email" value={profile.email} onChange={(e) => profile.setEmail(e.target.value)} />
              <div className="grid gap-3 sm:grid-cols-2">
                <Input id="profile-current-password" label={t('login.password', 'Password')} type="password" autoComplete="current-password" placeholder={DOTS} value={profile.currentPassword} onChange={(e) => profile.setCurrentPassword(e.target.value)} />
                <Input id="profile-new-password" label={t('settings.profile.newPassword', 'New password')} type="password" autoComplete="new-password" placeholder={DOTS} value={profile.newPassword} onChange={(e) => profile.setNewPassword(e.target.value)} />
              </div>
            </>
          )}
          {profile.error && (
            <p role="alert" className="break-words text-[13px] text-error">
              {profile.error}
            </p>
          )}
          <Button type="submit" className="self-start" disabled={!profile.canSave} loading={profile.saving}>
            {profile.saved ? savedMark : t('settings.profile.saveName', 'Save')}
          </Button>
        </form>
      </SettingsCard>
      {profile.user && <AccountCard />}
    </>
  );
}
