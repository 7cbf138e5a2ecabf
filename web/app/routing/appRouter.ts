import { createBrowserRouter } from 'react-router';
import { appRoutes } from './routes';

// The one router of the page; it starts at the path of the page's address.
export const appRouter = createBrowserRouter(appRoutes);
