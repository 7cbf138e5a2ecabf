// The failure of a dialog's write, shown in the dialog that stays open.
export function DialogError({ message }: { message: string | null }) {
  if (!message) return null;
  return (
    <p className="rounded-md bg-error-subtle px-3 py-2 text-[13px] text-error-text" role="alert" data-testid="billiard-dialog-error">
      {message}
    </p>
  );
}
