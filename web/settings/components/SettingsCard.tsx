import type { ReactNode } from 'react';
import { Card, SectionHeader } from '@/app/ui';

// One section of the settings screen: its header over its content.
export function SettingsCard({ id, title, description, action, children }: { id: string; title: string; description?: string; action?: ReactNode; children?: ReactNode }) {
  return (
    <Card data-testid={`settings-${id}`} className="flex min-w-0 flex-col gap-4">
      <SectionHeader title={title} description={description} action={action} />
      {children}
    </Card>
  );
}
