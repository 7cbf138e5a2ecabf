// A product's name with its SKU below, in a report table. Its least width keeps a narrow window from breaking the
// name mid-word: the table scrolls sideways instead.
export function ProductCell({ name, sku }: { name: string; sku: string | null }) {
  return (
    <div className="min-w-[160px]">
      <p className="break-words">{name}</p>
      {sku && <p className="text-[12px] text-fg-tertiary">{sku}</p>}
    </div>
  );
}
