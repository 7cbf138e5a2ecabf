import { Input } from '@/app/ui';

export function SearchField({ label, value, onChange, className }: { label: string; value: string; onChange: (value: string) => void; className?: string }) {
  return <Input type="search" containerClassName={className} aria-label={label} placeholder={label} value={value} onChange={(event) => onChange(event.target.value)} />;
}
