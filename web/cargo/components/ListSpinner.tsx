import { Spinner } from '@/app/ui';

// Stands for a list or tab while its rows load.
export function ListSpinner() {
  return (
    <div className="flex justify-center py-10">
      <Spinner />
    </div>
  );
}
