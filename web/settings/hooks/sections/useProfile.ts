import { useState } from 'react';
import { usersApi } from '@/account/api/endpoints';
import { getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useLocalUserStore } from '@/app/stores/useLocalUserStore';
import { SAVED_MARK_MS } from './useBusinessProfile';

// Only what changed goes to the server; the current password only with a new one.
export function profileChanges(account: { name: string; email: string }, form: { name: string; email: string; currentPassword: string; newPassword: string }) {
  return {
    ...(form.name.trim() !== account.name ? { name: form.name.trim() } : {}),
    ...(form.email.trim() !== account.email ? { email: form.email.trim() } : {}),
    ...(form.newPassword ? { newPassword: form.newPassword, ...(form.currentPassword ? { currentPassword: form.currentPassword } : {}) } : {}),
  };
}

export function useProfile() {
  const user = useAuthStore((s) => (s.accessToken !== null ? s.user : null));
  const local = useLocalUserStore();
  const [name, setName] = useState(user?.name ?? local.displayName);
  const [email, setEmail] = useState(user?.email ?? '');
  const [currentPassword, setCurrentPassword] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState(false);

  const markSaved = () => {
    setSaved(true);
    setTimeout(() => setSaved(false), SAVED_MARK_MS);
  };

  const canSave = user
    ? name.trim() !== '' && (name.trim() !== user.name || email.trim() !== user.email || newPassword !== '') && !saving
    : name.trim() !== '' && name.trim() !== local.displayName;

  const save = async () => {
    if (!user) {
      if (name.trim() === '') return;
      local.setUser(local.userId, name.trim());
      markSaved();
      return;
    }
    if (!canSave) return;
    setError(null);
    setSaving(true);
    try {
      const answer = (await usersApi.updateMe(profileChanges(user, { name, email, currentPassword, newPassword }))).data;
      useAuthStore.getState().setUser({ ...user, name: answer.name, email: answer.email });
      local.setUser(local.userId, answer.name);
      setCurrentPassword('');
      setNewPassword('');
      markSaved();
    } catch (failure) {
      setError(getApiErrorMessage(failure, String(failure)));
    } finally {
      setSaving(false);
    }
  };

  return {
    user,
    localName: local.displayName,
    localUserId: local.userId,
    name,
    setName,
    email,
    setEmail,
    currentPassword,
    setCurrentPassword,
    newPassword,
    setNewPassword,
    error,
    saving,
    saved,
    canSave,
    save: () => void save(),
  };
}
