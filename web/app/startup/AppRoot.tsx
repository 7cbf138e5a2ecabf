import { RouterProvider } from 'react-router';
import { appRouter } from '@/app/routing/appRouter';
import { AppProviders } from './AppProviders';
import { ErrorBoundary } from './ErrorBoundary';

export function AppRoot() {
  return (
    <ErrorBoundary>
      <AppProviders>
        <RouterProvider router={appRouter} />
      </AppProviders>
    </ErrorBoundary>
  );
}
