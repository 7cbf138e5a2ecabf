import { CustomerInviteDialog } from '../components/CustomerInviteDialog';
import { useCustomerInvite } from '../hooks/useCustomerInvite';

// Loaded with the first invitation opened, so the code's drawing comes only then.
export default function CustomerInvite({ clientId, clientName, onClose }: { clientId: string; clientName: string; onClose: () => void }) {
  const invite = useCustomerInvite(clientId);
  return (
    <CustomerInviteDialog
      clientName={clientName}
      invite={invite.invite}
      failed={invite.failed}
      firstLoad={invite.firstLoad}
      pending={invite.pending}
      appUrl={invite.appUrl}
      onNewCode={invite.regenerate}
      onClose={onClose}
    />
  );
}
