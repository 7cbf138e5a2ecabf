import { classNames } from './classNames';

export interface TabItem {
  key: string;
  label: string;
  // A count shown beside the label (none when absent or 0).
  badge?: number;
}

export interface TabsProps {
  tabs: TabItem[];
  activeKey: string;
  onChange: (key: string) => void;
  className?: string;
}

export function Tabs({ tabs, activeKey, onChange, className }: TabsProps) {
  return (
    <div role="tablist" className={classNames('inline-flex max-w-full gap-1 overflow-x-auto rounded-lg bg-inset p-1', className)}>
      {tabs.map((tab) => {
        const active = tab.key === activeKey;
        return (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={active}
            onClick={() => onChange(tab.key)}
            className={classNames(
              'h-8 shrink-0 whitespace-nowrap rounded-md px-3 text-[13px] font-medium transition-colors duration-[var(--duration-fast)]',
              'focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
              active ? 'bg-primary text-on-primary shadow-[var(--shadow-sm)]' : 'text-fg-secondary hover:bg-base hover:text-fg',
            )}
          >
            {tab.label}
            {tab.badge ? (
              <span className="ml-1.5 inline-flex min-w-5 justify-center rounded-full bg-warning px-1.5 text-[11px] font-semibold leading-5 text-white">
                {tab.badge}
              </span>
            ) : null}
          </button>
        );
      })}
    </div>
  );
}
