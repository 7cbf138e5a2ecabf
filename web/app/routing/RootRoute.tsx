import { Outlet } from 'react-router';
import { OAuthCallbackListener } from '@/account/social';

export function RootRoute() {
  return (
    <>
      <OAuthCallbackListener />
      <Outlet />
    </>
  );
}
