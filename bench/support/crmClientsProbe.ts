// Entry of the client-list benchmark's script sent into the shell's page: the app's own listCrmClients over the
// page's desktop handle, timed in the page.
import { listCrmClients } from '@/crm/repositories/clients';

const crmClientsBench = {
  async listRound(businessId: string, today: string, expected: number): Promise<number[]> {
    const started = performance.now();
    const clients = await listCrmClients(businessId, today);
    const ms = performance.now() - started;
    if (clients.length !== expected) throw new Error(`the list has ${clients.length} clients`);
    return [ms];
  },
};

declare global {
  interface Window {
    crmClientsBench?: typeof crmClientsBench;
  }
}

window.crmClientsBench = crmClientsBench;
