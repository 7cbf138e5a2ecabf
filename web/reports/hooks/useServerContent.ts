import { useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect, useSyncExternalStore } from 'react';
import { contentApi, membersApi, warningsApi } from '@/account/api/endpoints';
import { useAuthStore } from '@/account/session/useAuthStore';
import { ADMIN_WARNING_EVENT } from '@/account/sync';
import { EMPTY_ADMIN_WARNING, toAdminWarning, toFeaturedItems, toNewsItems, toTeamMembers, warningVisible } from '../rules/serverContent';
import type { AdminWarning } from '../types';
import { reportsKeys } from './reportsKeys';

function subscribeOnline(onChange: () => void): () => void {
  window.addEventListener('online', onChange);
  window.addEventListener('offline', onChange);
  return () => {
    window.removeEventListener('online', onChange);
    window.removeEventListener('offline', onChange);
  };
}

// Signed in and the browser online: the server's sections are asked for only then.
export function useSignedInOnline(): { signedIn: boolean; online: boolean } {
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const online = useSyncExternalStore(subscribeOnline, () => navigator.onLine !== false);
  return { signedIn, online: signedIn && online };
}

export function useDashboardContent(show: { news: boolean; featured: boolean }) {
  const { signedIn, online } = useSignedInOnline();
  const news = useQuery({
    queryKey: reportsKeys.news(),
    queryFn: async () => toNewsItems((await contentApi.news(20)).data),
    enabled: online && show.news,
    staleTime: 300_000,
    retry: false,
  });
  const featured = useQuery({
    queryKey: reportsKeys.featured(),
    queryFn: async () => toFeaturedItems((await contentApi.featured()).data),
    enabled: online && show.featured,
    staleTime: 300_000,
    retry: false,
  });
  const members = useQuery({
    queryKey: reportsKeys.members(),
    queryFn: async () => toTeamMembers((await membersApi.list()).data),
    enabled: online,
    staleTime: 60_000,
  });
  return {
    signedIn,
    news: news.data ?? [],
    featured: featured.data ?? [],
    hasActiveTeammate: (members.data ?? []).some((member) => !member.isSelf && member.isActive),
  };
}

// The service's active warning: asked for once, then replaced by every announcement on the channel.
export function useAdminWarning(): { warning: AdminWarning; visible: boolean } {
  const client = useQueryClient();
  const { signedIn } = useSignedInOnline();
  const query = useQuery({
    queryKey: reportsKeys.warning(),
    queryFn: async () => {
      try {
        return toAdminWarning((await warningsApi.active()).data);
      } catch {
        return EMPTY_ADMIN_WARNING;
      }
    },
    enabled: signedIn,
    staleTime: Infinity,
  });
  useEffect(() => {
    const replace = (event: Event) => client.setQueryData(reportsKeys.warning(), toAdminWarning((event as CustomEvent).detail));
    window.addEventListener(ADMIN_WARNING_EVENT, replace);
    return () => window.removeEventListener(ADMIN_WARNING_EVENT, replace);
  }, [client]);
  const warning = query.data ?? EMPTY_ADMIN_WARNING;
  return { warning, visible: warningVisible(warning) };
}
