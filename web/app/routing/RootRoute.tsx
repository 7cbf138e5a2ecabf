import { Outlet } from 'react-router';
import { OAuthCallbackListener } from '@/app/standins/OAuthCallbackListener';

export function RootRoute() {
  return (
    <>
      <OAuthCallbackListener />
      <Outlet />
    </>
  );
}
