export function FormError({ message }: { message: string | null }) {
  if (!message) return null;
  return (
    <p role="alert" className="rounded-md bg-error-subtle px-3 py-2 text-[13px] text-error-text">
      {message}
    </p>
  );
}
